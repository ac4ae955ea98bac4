#pragma once
// "Baixa de Títulos a Receber" / "a Pagar": open documents of one side are selected by
// filters, marked, given their paid value, discount, interest, fine, payment date, bank data,
// account and charge type, and settled into a cash box (GravarBaixaTitulos). A second tab
// lists settled documents, requests their receipts and opens the reversal by side.
//
// The side (TipoBaixa) comes from the opener: "formbairec" RECEBER, "formbaipag" PAGAR, or
// AbrirBaixaTitulos of the title windows with their filters preset.
#include "finance/cash/ListaSelecao.h"
#include "finance/titles/AberturaJanelasFinanceiro.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class TCriadorLookup;
class TCriadorLookupGrid;
class TFonteDados;

class TFormBaiRC;
inline TFormBaiRC *FormBaiRC = nullptr;

class TFormBaiRC : public TFormBase {
    Q_OBJECT
public:
    explicit TFormBaiRC(QWidget *pai = nullptr);

    // The side; the captions, account filters, cash-box rule, receipt and reversal follow it.
    void DefinirTipoBaixa(const QString &lado);
    QString TipoBaixa = QStringLiteral("RECEBER");
    // The filters of a title window, then the selection.
    void Predefinir(const TPredefinicaoBaixa &p);

    QLabel *PanelTitulo;
    QPushButton *tbGravar, *ToolButton3, *tbSair, *bbImprTitCob, *BitBtn1;
    QTabWidget *PageControl1;
    // tab "Baixar Documentos"
    QComboBox *ComboData, *ComboBoxSituacao;
    QDateEdit *DtIni, *DtFim;
    QCheckBox *CheckQualquerData, *CheckAgrupLanc, *CheckOutrasCob, *CBDescCheque;
    QLineEdit *EditTCCod, *EditTCDes, *EditNF, *EditDocCheque, *EditNN, *EditValor, *EditParCod, *EditParDes, *EditParFan;
    QLineEdit *EditCGCod, *EditCGDes, *EditContaCod, *EditContaDes, *EditObs, *EditObsBol, *EditCxCod, *EditCxDes;
    QToolButton *bbTC, *bbPar, *bbCG, *bbConta, *bbCx;
    QTableView *DBGrid1;
    QProgressBar *ProgressBar1;   // while every row is marked or unmarked
    QLabel *StatusLanc[6];
    // tab "Documentos Baixados"
    QComboBox *CBDataQui, *CBOrdQui;
    QDateEdit *DtIniQui, *DtFimQui;
    QCheckBox *CheckQualquerDataQui, *CheckCrescente;
    QLineEdit *EditTCQui, *EditTCQuiDes, *EditParQui, *EditParQuiDes, *EditCGQui, *EditCGQuiDes, *EditContaQui, *EditContaQuiDes;
    QLineEdit *EditNFQui, *EditDocQui, *EditNNQui, *EditArqQui, *EditValorQui;
    QTableView *DBGridDocqui;

    TListaSelecao Lista;      // QueryDoc
    TListaSelecao Quitados;   // QueryDocQui

    // The actions of the buttons and of the grid.
    void Selecionar();            // of the active tab
    void SelecionarAbertos();
    void SelecionarBaixados();
    void Gravar();
    void MarcarLinha();           // double click on the open grid
    void MarcarTodas();           // title click on its check column
    void MesmoValor(const QString &valor);   // F9 with the value given
    void ImprimirRecibo();
    void Estornar();
    void AtualizarTotais();

    bool SugerirJuros() const { return m_sugerirJuros; }

protected:
    void FormShow(QObject *sender) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

private:
    void ConfigurarCampos(TDataSet &ds);
    void CampoAlterado(TCampo &campo);
    QDate DataServidor() const;
    QString SQLContas(bool descricao) const;
    void AtualizarCaixa();

    TFonteDados *m_fonte = nullptr;
    TFonteDados *m_fonteQui = nullptr;
    TCriadorLookup *m_lookupCobranca = nullptr;
    TCriadorLookupGrid *m_lookupGrade = nullptr;
    bool m_sugerirJuros = false, m_sugerirVencPagar = false, m_sugerirVencReceber = false;
    bool m_recalculando = false;
    bool m_titulo = false;   // the check column's title is "X"
    TInstanciaJanela<TFormBaiRC> m_instancia{FormBaiRC, this};
};

// Opens the window of the side (one instance), as the menu keys and the title windows do.
TFormBaiRC *AbrirFormBaiRC(const QString &lado);
