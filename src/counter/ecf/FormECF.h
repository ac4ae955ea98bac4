#pragma once
// "ECF - Emissor de Cupom Fiscal": the cash-and-carry order window under the fiscal-printer
// policy: its orders are invoiced with the origin "balcao_ecf" and never settled here (no
// settlement tab), and the toolbar adds "Lei. Fiscal", the fiscal-memory reading of a period
// the user chooses (the current month by default), its answer told in words. Its customer
// load, item entry and checks, search and print are its own (PedidoECF.h).
#include "counter/ecf/PedidoECF.h"
#include "counter/varejo/FormPVvarejo.h"

#include <QDate>
#include <QString>

class IImpressoraFiscal;
class QLineEdit;
class QPushButton;
class QToolButton;

// The politics of the fiscal-printer order window.
TPoliticaVarejo PoliticaECF();

// The answer of the fiscal-memory reading in words ("O Retorno foi: OK." ...).
QString TextoRetornoLeituraFiscal(int codigo);
// After an exclusion: the company's reserved and blocked stock recomputed on the server.
void CorrigirEstoqueECF(int empresa);
// Reads the fiscal memory of the period; the answer in words.
QString LeituraFiscalECF(IImpressoraFiscal &impressora, const QDate &inicio, const QDate &fim);

class TFormECF : public TFormPVvarejo {
    Q_OBJECT
public:
    explicit TFormECF(QWidget *pai = nullptr);

    // "Lei. Fiscal": asks the period, reads, tells the answer.
    void LeituraFiscal();
    // "&Excluir": the exclusion dialog, then the stock corrections in any case.
    bool Excluir() override;

    bool IncluirItem() override;
    // a representative chosen from the list starts the customer over: customer, charge type
    // and plan emptied
    bool ListarCodigo(QLineEdit *codigo) override;
    bool CarregarPedido(int pedido) override;
    // "+" of the customer: the customer register; a new order waits for the customer there
    void sbCliClick();
    // keeps the category discount of the order's representative
    void CarregarDescontoRCA();

    QToolButton *sbCli = nullptr;
    Decimal DescontoRCA;   // the order representative's category discount
    void Imprimir() override;

    QPushButton *ToolButton2 = nullptr;
    QLineEdit *EditLimDes = nullptr, *EditLimDispDes = nullptr, *EditFantDes = nullptr;

protected:
    TPedidoVarejo novoPedido() override;
    QString quantidadeInicial() const override { return QStringLiteral("0"); }
    // every value of the editor in 2 decimals, no suggested discount
    QString descontoDaVenda(bool saindo) const override;
    QString vendaDoDesconto(bool saindo) const override;
    void mostrarPrecosProduto(const TDadosProdutoECF &d) override;
    bool promocaoFixaPreco() const override { return false; }
    bool avisarEstoque() const override { return true; }
    QStringList titulosGrade() const override;
    QStringList textosLinhaGrade(const TItemVarejo &item) const override;
    void carregarCliente(int cliente) override;
    TFiltroSQL sqlBusca() const override;
    void pedidoBuscado() override;
    void mostrarDescricoes() override;
    void controlesAtualizados() override;
    void descontoValorSaiu() override;
    void descontoPercentualSaiu() override;
    // "% Desc" is the window's own (the header discount's routines)
    void mostrarPercentualDesconto() override {}
    void totaisAposExclusao() override {}
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void mostrarCliente(const TClienteECF &c);
    void limparCliente();
    bool m_carregandoCliente = false;
    bool m_quantidadeAtendida = false;   // "Qtde." shows the served quantity
    QString m_tipoImpressora;
    // the header discount's texts when their edits took the focus
    QString m_descontoAnterior, m_percentualAnterior;
};
