#pragma once
// A customer's return of goods against a sale invoice, saved and cancelled without windows.
// Each save and each cancellation is one transaction owned by the service: the sale invoice
// is locked, the quantities still returnable (item by item and batch by batch) are read again
// under the lock, the number is drawn, the rows, the NF-e row, the stock movements and the
// sale invoice's return credit are written together; any failure leaves nothing behind.
#include "framework/core/Decimal.h"

#include <QString>
#include <functional>
#include <vector>

struct TItemDevolucaoCliente {
    int produto = 0;
    int embalagem = 0;
    Decimal qtde;             // returned
    Decimal qtdePendente;     // damaged, to pending stock
    Decimal qtdeReprocesso;   // to reprocessing stock
};

struct TLoteDevolucaoCliente {
    int produto = 0;
    int embalagem = 0;
    int lote = 0;
    Decimal qtde;
    Decimal qtdePendente;
};

struct TDadosDevolucaoCliente {
    int notaVenda = 0;
    int operacao = 0;          // the return operation (an entry)
    int motivo = 0;            // tdvnf_id
    QString chave;             // NF-e key of the customer's own return invoice (external issue)
    int numero = 0;            // number and series typed for an external issue
    QString serie;
    QString observacao;
    std::vector<TItemDevolucaoCliente> itens;
    std::vector<TLoteDevolucaoCliente> lotes;
    // Asked when the return operation's status differs from the sale's; no answer given
    // (empty) goes on.
    std::function<bool(const QString &)> confirmar;
    // Told when the return operation keeps stock pending (everything goes to pending stock).
    std::function<void(const QString &)> avisar;
};

// What is still returnable of one product and packaging of the sale invoice.
struct TRestanteDevolucao {
    int produto = 0;
    int embalagem = 0;
    int lote = 0;              // 0 for the item itself
    Decimal vendida;
    Decimal restante;
};

// The rows of a grouped query of what is left of an invoice's items or batches: columns p, u, l,
// vendida, restante; the invoice code bound twice (":0", ":1").
std::vector<TRestanteDevolucao> LerRestantesNota(const QString &sql, int nota);

// " A quantitdade devolvida do produto está inferior às somas das quantidades devolvidas nos
// lotes. ..." with the product, the batches' sum and the item's quantity: the refusal of every
// return whose batches do not add up to their item.
QString MensagemSomaLotesDevolucao(int produto, const Decimal &somaLotes, const Decimal &qtdeItem);

class TServicoDevolucaoCliente {
public:
    static constexpr const char *Titulo = "DEVOLUÇÃO DE CLIENTE [v26.01.09.01]";

    // Items (lote 0) and batches of the sale invoice with the quantities still returnable,
    // returns not cancelled subtracted; one grouped query each.
    static std::vector<TRestanteDevolucao> RestantesItens(int notaVenda);
    static std::vector<TRestanteDevolucao> RestantesLotes(int notaVenda);

    // Checks that need no lock (raise with the system's message, nothing written).
    static void ValidarEntrada(const TDadosDevolucaoCliente &dados);

    // The save; returns the return's nfcod.
    int Gravar(const TDadosDevolucaoCliente &dados);

    // Marks the return "EX", posts the opposite movements and takes back from the sale
    // invoice's credit exactly what the save added. Refuses a cancelled return and a credit
    // already consumed.
    void Cancelar(int nfcod);
};

// The line the return's observation starts with, naming the sale: " Nota de Devolução referente
// à nota: " number, " Serie:" series, " De:" issue date; for a fiscal coupon (species "CF")
// " Nota de Devolução referente ao Cupom Fiscal: " number, " PDV:" three characters of the
// series from the second, " De:" the date.
QString ReferenciaDevolucaoCliente(int notaVenda);

// The description of a return operation for the sale invoice given (":0" the operation): an
// active entry operation of the sale operation's status and of a return type that fits the
// sale ("DB" for a bonus, "SR" for a supplier return or replacement, else "DC", "DO", "SR" or
// "RM"); empty when it does not fit.
QString SqlOperacaoDevolucaoCliente(int notaVenda);
// The list of those operations ("like :0" on the description): code and description.
QString SqlListaOperacoesDevolucaoCliente(int notaVenda);
// The list of the return reasons ("like :0" on the description): code, description, penalty.
inline constexpr const char *SqlListaMotivosDevolucaoCliente =
    "select tdvnf_id,tdvnf_descricao,tdvnf_penalidade from tdvnf where tdvnf_descricao like :0 order by tdvnf_descricao";
