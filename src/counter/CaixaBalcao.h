#pragma once
// The counter cashier without its window: the queue of orders at the cash desk ("MP") and of
// those waiting for a discount authorisation, the cashier's changes of an order (customer,
// charge type, plan, operation, repriced items), its return to the seller, the invoicing
// through f_realizar_faturamento (once, whatever two stations do) and the hand-off of the new
// invoice.
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

class TDataSet;

class ErroCaixaBalcao : public Excecao {
public:
    using Excecao::Excecao;
};

// One row of the queue, with what the cashier may change and what it was when loaded.
struct TPedidoCaixa {
    int pedido = 0;
    int empresa = 0;
    int cliente = 0;
    QString clienteNome;      // "Cliente": name typed on the order, else trade name, else name
    QString fantasia;
    QString rca;
    int rcaCodigo = 0;
    QString localidade, cidade, uf;   // the customer's locality, delivery municipality and its state
    QString status;
    QString canal;
    bool bloqueado = false;   // pvbloq "S"
    bool promocao = false;    // tempromocao
    int cobranca = 0;
    QString cobrancaDoc;      // tctdoc
    QString cobrancaDes;      // tcdes
    int plano = 0;
    QString planoDes;         // plpgdes
    int operacao = 0;
    QString operacaoDes;      // opnfdes
    QString opnfesp;          // trimmed
    QString opnfsta;          // trimmed
    QString cnpjCpf;          // the customer's document as loaded
    int funcionario = 0;      // pvcadusuparcod: the employee who typed the order
    QString funcionarioNome;
    int carregamento = 0;
    int prazoCliente = 0;     // clipz
    Decimal subtotal, frete, total, atendido, atendidoCarregamento, desconto;
    QDateTime cadastro;
    // the codes as loaded with the queue (GravarAlteracoesCaixa writes what differs)
    int clienteOriginal = 0, cobrancaOriginal = 0, planoOriginal = 0, operacaoOriginal = 0;
};

struct TItemCaixa {
    int produto = 0;
    int embalagem = 0;
    QString descricao;
    QString referencia, embalagemDescricao, unidade, codigoBarras;
    Decimal quantidade, atendida, tabela, venda, total, st, ipi;
    Decimal atendidaCarga, frete;    // pviqtdeatecar, pvivlfrete
    bool alterado = false;
};

// The cash desk's queue of the company (with outrasEmpresas every company's), through
// f_fila_caixa_balcao: the "FV" channel as the company's setting says, blocked orders too;
// highest code first.
std::vector<TPedidoCaixa> FilaCaixaBalcao(int empresa, bool outrasEmpresas);
// The cashier wizard's queue: the company's counter orders ("BL", "BR") at the cash desk
// ("MP"), with or without items, highest code first.
std::vector<TPedidoCaixa> FilaAssistenteCaixa(int empresa);
// The same queue opened into a dataset (the cashier's grid), and a row of it read back as
// loaded (its codes taken as the originals).
void AbrirFilaCaixaBalcao(TDataSet &fila, int empresa, bool outrasEmpresas);
TPedidoCaixa PedidoCaixaNaPosicao(const TDataSet &fila, int posicao);
// Orders of the "FV" channel reach the cash desk unless confusafvnocaixabalcao is "N".
bool CaixaBalcaoUsaFV(int empresa);
// Items of a queued order ("MP" only; a blocked "AA" order shows none).
std::vector<TItemCaixa> ItensPedidoCaixa(int pedido, int empresa);

// Font colour name of a queue row: "red" blocked, "purple" promotion, "green" NF, "blue" CF,
// "" black.
QString CorLinhaCaixa(const TPedidoCaixa &p);

// Whether the plan or the charge type of the order may change at the cashier: a promotional
// order only with confalterarcobplpgpedidopromocaocxbalcao "S".
void ValidarTrocaPlanoCobranca(const TPedidoCaixa &p, bool permitePromocao);

// New sale price keeping the seller's ratio of sale to table price; an old table price of 0
// gives the new table price. Halves go to the even cent.
Decimal VendaProporcional(const Decimal &tabelaAntiga, const Decimal &vendaAntiga, const Decimal &tabelaNova);
// Reprices every item for the row's customer, plan and charge type (f_preco), in memory; a
// product without a price row refuses naming it and nothing is repriced. The row's header
// totals follow.
void RecalcularPrecosPedido(TPedidoCaixa &p, std::vector<TItemCaixa> &itens);

// "&Devolver": "MP" -> "AA" in one conditional statement; False when the order had left the
// cash desk meanwhile. An invoiced order is refused.
bool DevolverPedidoCaixa(const TPedidoCaixa &p);

struct ResultadoFaturamentoCaixa {
    int notaFiscal = 0;   // 0: the invoicing ended silently (empty authorisation number)
    int numero = 0;
    QString especie;      // opnfesp of the invoice's operation, trimmed
};

// Double click on the queue: blocked, overdue titles, the cashier's changes (written only
// while the order is "MP"), the authorisation number (pedirNumero; empty ends silently), then
// one short transaction that holds the order, requires "MP" and not blocked, and invoices
// it. A refusal raises "Erro no faturamento: " + the reason; the changes written stay.
ResultadoFaturamentoCaixa FaturarPedidoCaixa(const TPedidoCaixa &p, const std::vector<TItemCaixa> &itens,
                                             const std::function<QString()> &pedirNumero);
// Only the last step: the order held, still "MP" and not blocked, invoiced by the server at
// the server's time; the company's reservation recomputed whatever the outcome.
ResultadoFaturamentoCaixa FaturarPedidoNoServidor(const TPedidoCaixa &p);
// The reason the cashier reads (after "Erro no faturamento: ") when the number drawn for the
// invoice is no longer this station's: nothing invoiced, the order still at the cash desk.
inline const QString kMensagemNumeroNotaPerdido =
    QStringLiteral("O número da nota fiscal reservado para este pedido não está mais disponível. Fature o pedido novamente.");

// The hand-off of a new invoice by its operation's kind: "NF" / "CF" start the issuing
// program unless it runs, "G" prints the draft through the print manager.
// (The programs' file names are those of the program folder; tests pass stubs.)
void EncaminharNotaFiscal(const QString &especie, int notaFiscal, const QString &programaNFe = QStringLiteral("nfe40"),
                          const QString &programaNFCe = QStringLiteral("nfce40"));
