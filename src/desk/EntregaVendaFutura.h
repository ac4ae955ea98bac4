#pragma once
// The delivery of a future sale, without windows: a future sale is an outgoing invoice whose
// goods leave later in delivery invoices ("SR") that name it (nfvendfutnfcod). The service
// builds the delivery's rows from the sale, chooses the delivery CFOP, checks what is typed and
// saves. The save is one transaction owned by the service: the sale invoice is locked, what is
// still to be delivered (item by item and lot by lot) is read again under the lock, the code
// and the number are drawn, and the header, items (values in proportion to the sale, to the
// cent), NF-e row, lots, the customer's pending stock and the stock and lot movements are
// written together; any failure leaves nothing behind and uses no number.
#include "framework/core/Decimal.h"
#include "sales/invoicing/DevolucaoCliente.h"

#include <QString>
#include <vector>

// One row of a delivery being typed: the sale item with what is left of it.
struct TItemEntregaVendaFutura {
    int produto = 0;
    int embalagem = 0;
    QString referencia, descricao, embalagemDes;
    Decimal vendida, restante;
    Decimal precoUnitario;    // the sale item's unit value
    int cfopVenda = 0;
    bool temLote = false;
    Decimal qtde;             // typed (or pre-filled in "Total")
    int cfop = 0;             // the delivery CFOP once a quantity is typed
};

struct TLoteEntregaVendaFutura {
    int produto = 0;
    int embalagem = 0;
    int lote = 0;
    QString loteDes;
    Decimal vendida, restante;
    Decimal qtde;
};

struct TCargaEntregaVendaFutura {
    std::vector<TItemEntregaVendaFutura> itens;
    std::vector<TLoteEntregaVendaFutura> lotes;
    QString observacao;       // the line naming the sale
};

struct TDadosEntregaVendaFutura {
    int notaVenda = 0;
    int operacao = 0;         // the delivery operation ("SR")
    QString observacao;       // the whole observation as typed
    std::vector<TItemEntregaVendaFutura> itens;
    std::vector<TLoteEntregaVendaFutura> lotes;
};

class TServicoEntregaVendaFutura {
public:
    static constexpr const char *Titulo = "ENTREGA DE VENDA FUTURA [v21.01.04.01]";
    static constexpr const char *Historico = "LANCAMENTO DE VENDA FUTURA";

    // Items (lote 0) and lots of the sale with what is still to be delivered, deliveries not
    // cancelled subtracted; one grouped query each.
    static std::vector<TRestanteDevolucao> RestantesItens(int notaVenda);
    static std::vector<TRestanteDevolucao> RestantesLotes(int notaVenda);

    // The rows of a new delivery of the sale; with total, every remaining quantity typed in
    // (and its CFOP chosen with the operation given, which may be 0).
    static TCargaEntregaVendaFutura Carregar(int notaVenda, bool total, int operacao = 0);

    // The delivery CFOP of a sale item (the operation's own CFOPs for the delivery's customer,
    // else the return CFOP of the sale's CFOP); raises the CFOP message when none.
    static int CfopEntrega(int notaVenda, int operacao, int cfopVenda);

    // Checks that need no lock (raise with the system's message, nothing written).
    static void ValidarEntrada(const TDadosEntregaVendaFutura &dados);

    // The save; returns the delivery's nfcod. f_tratar_bloqueada runs after the commit.
    int Gravar(const TDadosEntregaVendaFutura &dados);
};

// " Nota de venda futura referente à nota: " number " Serie:" series " De:" date; for a fiscal
// coupon (species "CF") " Nota de venda futura referente ao Cupom Fiscal: " number " PDV:" the
// series' characters 2 to 4 " De:" date.
QString ReferenciaVendaFutura(int notaVenda);

// The describe and list statements of the delivery operations (outgoing, active, "SR").
QString SqlOperacaoEntregaVendaFutura();
QString SqlListaOperacoesEntregaVendaFutura();
