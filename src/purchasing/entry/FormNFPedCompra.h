#pragma once
// "Entrada de Mercadoria" against a purchase order: the order picked, the arriving quantities
// typed, "Calcular Nota", the header, instalments and lots completed, saved, searched,
// printed and deleted. The rules, the posting and the deletion are TEntradaPedidoCompra's,
// TServicoGravacaoEntradaPedido's and TServicoExclusaoEntradaPedido's; the window shows and
// collects.
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"
#include "purchasing/entry/EntradaPedidoCompra.h"

#include <QHash>
#include <memory>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTextBrowser;
class TFormNFPedCompra;
inline TFormNFPedCompra *FormNFPedCompra = nullptr;

class TFormNFPedCompra : public TFormBase {
    Q_OBJECT
public:
    explicit TFormNFPedCompra(QWidget *pai = nullptr);
    ~TFormNFPedCompra() override;

    QPushButton *tbNovo, *tbGravar, *tbExcluir, *tbCalcular, *tbCapturarXML, *tbBuscar, *tbImprimir, *tbAjuda, *tbSair;
    QLabel *PanelTitulo;
    QLineEdit *EditPed, *EditCNPJ, *EditForDes, *EditOpNFDes;
    QTabWidget *PageControl;
    QTableWidget *DBGridItensPedido, *DBGrid2, *DBGrid1, *DBGridCP, *DBGrid4;
    QHash<QString, QLineEdit *> Campos;   // header edits by column
    QComboBox *cbModelo, *cbTipoFrete;
    QPlainTextEdit *Mnfobs;
    QLineEdit *Edit1, *EditTCCod, *EditTCDes, *Edit2, *MkVenc;
    QPushButton *bbTC;
    // the other document's panel ("Despesas")
    QLineEdit *Edit3, *EditOpODDes, *Edit4, *EditForODDes, *Edit5, *Edit6, *MKDEmi, *MKDSaid, *Edit7, *Edit8, *Edit9, *EditTCODCod, *EditTCODDes, *MKVencDesp;
    QPushButton *bbOpOD, *bbForOD, *bbTCOD;
    QWidget *PainelDespesa;
    QGroupBox *GroupDadosLote;
    QGroupBox *GroupLotes;
    QLineEdit *EditLtNumero, *EditLtQtde, *DBEdit27, *DBEdit26;
    QDateEdit *DTPltValidade;
    QPushButton *bbEditar, *bbGravarLote, *bbCancelarLote;
    QTextBrowser *WebBrowser1;
    QProgressBar *pBImportar;

    TEntradaPedidoCompra &Entrada() { return *m_e; }
    // the order chosen (the list of tbNovo without the dialog)
    void NovoDoPedido(int pedido);
    void Novo();
    void Gravar();
    void Excluir();
    void Buscar();
    void Imprimir();
    void CalcularNota();
    // "Capturar XML": the operation checked, the file chosen, imported against the order
    void CapturarXML();
    bool ImportarArquivoXML(const QString &arquivo);
    QString PastaSchemas;   // the layout's schemas of the import (the program's "Schemas")
    void IncluirParcela();
    void IncluirLote();
    // leaving the other document's series: stored already, or one of the invoice's (question)
    void SairSerieDespesa();
    void LimparPainelDespesa();
    void CarregarNota(int numero, const QString &serie, int parceiro);
    void mostrar();

    void FormClose(QObject *sender, TAcaoFechar &acao) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormKeyPress(QObject *sender, QChar &tecla) override;

private:
    void lerCabecalho();
    void definirEstados();
    void focarCabecalho();
    void mostrarLotes();
    void qtdeAlterada(int linha, int coluna);
    void sairCampo(const QString &coluna);
    std::unique_ptr<TEntradaPedidoCompra> m_e;
    bool m_mostrando = false;
    bool m_gravando = false;   // the invoice's save is running
    QString m_loteEditado;
    QMetaObject::Connection m_foco;   // the focus leaving the lot's data or the other document's panel
    QString m_htmlMostrado;   // the report as the browser shows it: drawn again only when it changed
    TInstanciaJanela<TFormNFPedCompra> m_instancia{FormNFPedCompra, this};
};
