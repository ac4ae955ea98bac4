#pragma once
// "Caixa Varejo": the cashier marks invoices of counter orders with open instalments, checks
// or changes the payment documents proposed for them and saves the receipt
// (RecebimentoVarejo.h); the "Resumo" tab lists what was settled and what is still open in a
// period (ResumoCxVarejo.h). The window shows and asks.
#include "framework/forms/InstanciaJanela.h"
#include "counter/cxvarejo/RecebimentoVarejo.h"

#include <QDateTime>
#include "framework/forms/FormBase.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class TFrmCxVarejo;
inline TFrmCxVarejo *FrmCxVarejo = nullptr;

class TFrmCxVarejo : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmCxVarejo(QWidget *pai = nullptr);

    // Document grid columns.
    enum ColunaDoc { ColVenc, ColCob, ColCobranca, ColValor, ColNumero, ColBanco, ColBancoDes, ColAgencia, ColConta, ColunasDoc };

    void tbSelecionarClick();
    void tbReceberClick();
    // Saves the receipt; true when it was written.
    bool tbGravarClick();
    // Double click on an invoice: toggles its mark.
    void MarcarNota(int linha);
    // The first column's title: marks all, then unmarks all.
    void MarcarTodas();
    void CarregarParcelasSelecionadas();
    // Enter in "Desconto" / "Valor Pago".
    void DescontoEnter();
    void ValorPagoEnter();
    // A typed document (defaults from the last instalment), and the delete of the current one.
    void IncluirDocumento();
    void ExcluirDocumento();
    // "&Selecionar" of the "Resumo" tab, "&Imprimir", "Exportar".
    void BitBtn2Click();
    void BbResImprClick();
    void BitBtn4Click();

    QPushButton *tbSelecionar = nullptr, *tbReceber = nullptr, *tbGravar = nullptr, *tbSair = nullptr;
    QTabWidget *PageControl = nullptr;
    QTableWidget *DBGridCli = nullptr, *DBGridDoc = nullptr;
    QLineEdit *EditValor = nullptr, *EditValorLan = nullptr, *EditDesc = nullptr, *EditDif = nullptr, *EditValorPago = nullptr,
              *EditTroco = nullptr;
    QLineEdit *EditCxCod = nullptr, *EditCxDes = nullptr;
    QLineEdit *EditRCACod = nullptr, *EditResGCxCod = nullptr, *EditFunCod = nullptr;
    QLineEdit *EditRCADes = nullptr, *EditResGCxDes = nullptr, *EditFunDes = nullptr;
    QDateEdit *DTPI = nullptr, *DTPF = nullptr;
    QTableWidget *GridNef = nullptr, *GridEf = nullptr, *GridRes = nullptr;
    QLabel *LbResEf = nullptr, *LbResNef = nullptr, *LbTotal = nullptr;
    QPushButton *BitBtn2 = nullptr, *BbResImpr = nullptr, *BitBtn4 = nullptr;

    QList<TNotaVarejo> Notas;
    QList<bool> Marcas;
    QList<TParcelaVarejo> Parcelas;
    QList<TDocumentoVarejo> Documentos;
    QDateTime Recebimento;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

public:
    // A blank in the documents' "Cod.Cob" or "Cod.Banco" cell: the list of its codes; the
    // choice goes into the cell. True when one was chosen.
    bool PesquisarCelulaDocumento();
    // A filter code of the "Resumo" tab left: its description, or its list when it names
    // nothing; a blank in it opens the list. True when a code was found or chosen.
    bool BuscarFiltro(QLineEdit *codigo);
    bool ListarFiltro(QLineEdit *codigo);

private:
    void ModoSelecao();
    void ModoRecebimento();
    void MostrarNotas();
    void MostrarDocumentos();
    // coluna: the cell typed (-1: the whole row); a due date changed to before today asks first
    void LerDocumento(int linha, int coluna = -1);
    void AtualizarValores();
    void MostrarValores(const TValoresVarejo &v);
    TValoresVarejo ValoresDigitados() const;
    void LimparValores();
    void LerCaixa();

    bool m_gravando = false;
    bool m_mostrando = false;
    bool m_marcarTodas = true;
    TInstanciaJanela<TFrmCxVarejo> m_instancia{FrmCxVarejo, this};
};
