#pragma once
// The cashier wizard without its window ("Caixa Balcão TEF"): a second cash desk on the counter
// queue. Its three roads write the order's fiscal operation (211 printed invoice, 213 NF-e, 214
// fiscal coupon) only while the order is still at the cash desk ("MP"); the invoicing is the
// counter cashier's (FaturarPedidoCaixa: one invoice whichever station acts first); the coupon
// road hands the order to the point-of-sale program ("EP") only from "MP", so an order
// invoiced meanwhile is never handed over. The NF-e progress is kept as the HTML log the
// wizard shows.
#include "edocs/nfe/IObserverNFE.h"
#include "counter/CaixaBalcao.h"

#include <QString>
#include <QVariantList>
#include <QStringList>
#include <functional>
#include <optional>

constexpr int kOperacaoNotaImpressa = 211;
constexpr int kOperacaoNFe = 213;
constexpr int kOperacaoCupomFiscal = 214;

// "Dados da Venda": order, customer's and seller's trade names, plan.
struct TDadosVendaAssistente {
    int pedido = 0;
    QString cliente;
    QString vendedor;
    QString plano;
};
TDadosVendaAssistente DadosVendaAssistente(int pedido, int empresa);

// The operation of "1-&NF" / "2-&NFe"; false when the order is no longer at the cash desk.
bool DefinirOperacaoAssistente(int pedido, int empresa, int operacao);
// "3-&Cupom Fiscal": operation 214 and status "EP" in one conditional statement; false when the
// order had left the cash desk (invoiced or taken back) or is blocked meanwhile.
bool EntregarPedidoPDV(int pedido, int empresa);
// The invoicing of the queue row under the chosen operation (FaturarPedidoNoServidor: no
// overdue block, no authorisation number); a refusal raises "Erro no Faturamento do Pedido: "
// + order + " - " + the reason.
ResultadoFaturamentoCaixa FaturarPedidoAssistente(TPedidoCaixa p, int operacao);

// The operation typed in the queue's "Cód.Op" cell: one of the company's active outgoing
// operations the order may take (the statuses FiltroStatusOperacaoPedido gives for its current
// operation, with items) and, for a customer with a CPF, one sold to CPF. Nothing when the code
// does not qualify. Only the row shown takes it: the wizard writes its own operation.
struct TOperacaoFilaAssistente {
    int codigo = 0;
    QString nome;
    QString especie;   // opnfesp, trimmed
    QString status;    // opnfsta, trimmed
};
std::optional<TOperacaoFilaAssistente> OperacaoFilaAssistente(const TPedidoCaixa &p, int codigo);
// The list of the same operations for the queue's "Cód.Op" cell: code ("Código") and name
// ("Descrição") whose code as text is like :0, by code; parametros are bound from :1.
QString SQLListaOperacaoFilaAssistente(const TPedidoCaixa &p, QVariantList &parametros);

// Colour of a SEFAZ result block: "green" confirmed, "#FF9933" denied, "red" anything else.
QString CorResultadoNFe(const QString &resultado);

// The wizard's answers to the NF-e data module: the generation question (6) is answered yes and
// the count of generated notes (7) is not shown; other dialogs go to mostrar. Status, progress
// and log lines, and the result blocks, are appended to the HTML log.
class TProgressoNFeAssistente : public IObserverNFE {
public:
    explicit TProgressoNFeAssistente(std::function<int(const QString &, int)> mostrar = {}) : m_mostrar(std::move(mostrar)) {}

    int MostrarDialogo(const QString &mensagem, int tipo, int numero) override;
    void AdicionarMensagem(const QString &texto, int tipo) override;
    void MostrarNotaAtual(const QString &) override {}
    void AdicionarLog(const QString &texto, int tipo) override;
    void AdicionarRetornoDPEC(const QString &, const QString &, const QString &, const QString &) override {}
    void AdicionarRetornoEnvio(const QString &numero, const QString &chave, int codigoStatus, const QString &mensagem,
                               const QString &status) override;
    void AdicionarLogComponente(const QString &texto, int tipo) override;
    void AdicionarRetornoConsulta(const QString &numero, const QString &chave, const QString &resposta, const QString &dataRecebimento,
                                  const QString &protocolo, const QString &statusMensagem, const QString &status) override;

    void AdicionarLinhaProgresso(const QString &texto);
    void Limpar() { m_linhas.clear(); }
    QString html() const { return m_linhas.join(QString()); }
    QStringList dialogos() const { return m_dialogos; }   // texts shown through mostrar
    // called after each line (the window repaints and scrolls)
    std::function<void()> aoAdicionar;

private:
    void Bloco(const QStringList &rotulos, const QStringList &valores, const QString &resultado);
    std::function<int(const QString &, int)> m_mostrar;
    QStringList m_linhas;
    QStringList m_dialogos;
};
