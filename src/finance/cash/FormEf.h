#pragma once
// "Efetivação de Carregamento": the loadings back from their route, the documents of one
// loading with their summaries, the split of their open instalments into the documents the
// driver brought back ("Desdobramento") and the report of effectivations ("Consulta"). The
// window selects, checks and prepares; every write is one transaction of a settlement service.
// Opened by "formef" and "formefbl" (counter sales go through the loading of their invoice).
#include "finance/cash/DesdobramentoEfetivacao.h"
#include "finance/cash/ListaSelecao.h"
#include "finance/cash/ValidacaoEfetivacao.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class TCriadorLookupGrid;
class TFonteDados;

class TFormEf;
inline TFormEf *FormEf = nullptr;

class TFormEf : public TFormBase {
    Q_OBJECT
public:
    explicit TFormEf(QWidget *pai = nullptr);

    QLabel *PanelTitulo;
    QPushButton *tbSelecionar, *tbGravar, *tbImprimir, *tbSair;
    QLineEdit *EditCXCod, *EditCXDes;
    QToolButton *bbCx;
    QTabWidget *PageControl1;
    // page 0
    QComboBox *CBCarSituacao;
    QLineEdit *EditFCarEmpCod, *EditFCarEmpDes, *EdtNota, *EditFCarCliCod, *EditFCarCliDes;
    QTableView *DBGridCar;
    QLabel *StatusBar5[2];
    // page 1
    QLineEdit *EditCarCod, *EditTCCod, *EditTCTDoc, *EditTCDes;
    QToolButton *bbCar, *bbTC;
    QComboBox *CBSituacao, *cbTipo;
    QTableView *DBGrid3, *DBGridResCobOrig, *DBGridResCobEfet, *DBGridResOp;
    QLabel *LabelTotal, *LabelTotalEfet, *LabelTotalPendente;
    // page 2
    QTableView *DBGridCPRPG, *DBGridDoc;
    QPushButton *bbImprExtPro;
    QLabel *StatusBar2[3], *StatusBar3[4], *StatusBar4[3];
    // page 3
    QDateEdit *DTPDe, *DTPAte;
    QLineEdit *EditMotCod, *EditMotDes, *EditFiltroCarCod;
    QComboBox *cbGrupo, *CbFiltroSit;
    QPushButton *bbSelAb;

    TDataSet QueryCar;
    TListaSelecao QueryNF;
    TDataSet QueryNFResCobOrig, QueryNFResCobEfet, QueryNFResOp;
    TDesdobramentoEfetivacao Desdobramento;

    Decimal VlCarregamento, VlAbertoCarregamento;   // of the loading-list row, taken with page 1
    bool SomentePublicas = false;                   // only public charge types on page 1

    // Toolbar and page actions.
    void Selecionar();
    void Efetivar();
    void Imprimir();
    void SelecionarCarregamentos();
    void SelecionarDocumentos();
    void AbrirCarregamentoAtual();      // double click on the loading list
    void EfetivarDocumentos();          // "Efetivar" on page 1
    void AbrirDesdobramento();          // page 2 chosen by its tab
    void EfetivarParcelas();            // "Efetivar" on page 2
    // "&Inserir" (and the Insert key on the instalments, which also stores the new document)
    void InserirDocumento(bool gravar = false);
    // While the document grid has the focus the instalment list shows only the marked rows.
    void MostrarSoParcelasMarcadas(bool so);
    void MarcarParcela();
    void MarcarTodasParcelas();
    void Consultar();                   // "&Selecionar" of "Consulta"
    void AtualizarPaineis();

    TContextoValidacaoEfetivacao ContextoValidacao() const;
    // The loading's closing question is due.
    bool PerguntarAoFechar() const;

protected:
    void FormShow(QObject *sender) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void MudouPagina(int pagina);
    void ConfigurarDocumentos(TDataSet &ds);
    void CelulaDocumentoAlterada(TCampo &campo);
    void AtualizarBotaoImprimir();
    // "Total: ", "Total Efet: ", "Total Pendente: " of the loading whose documents are listed
    void MostrarTotaisCarregamento();
    // after an effectivation: the loading list read again, its cursor on the loading, and the
    // loading's documents listed with the figures just written
    void ListarAposEfetivacao();
    int Carregamento() const;

    TFonteDados *m_fonteCar = nullptr, *m_fonteNF = nullptr;
    TCriadorLookupGrid *m_lookupDocumentos = nullptr;
    TCriadorLookupGrid *m_lookupParcelas = nullptr;
    int m_paginaAnterior = 0;
    bool m_trocandoPagina = false;
    bool m_conferindo = false;
    bool m_tituloParcelas = false;
    bool m_tituloDocumentos = false;
    int m_carregamentoListado = 0;   // the loading whose documents the list holds
    TInstanciaJanela<TFormEf> m_instancia{FormEf, this};
};
