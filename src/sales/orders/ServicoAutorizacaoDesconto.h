#pragma once
// Special-discount requests of orders (table descpv): filing, withdrawing and granting them
// from the order windows, and the supervisor's decision. The service keeps no state; every
// statement runs at once inside whatever transaction the caller holds.
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"

#include <QList>
#include <QString>

// 0 'P' (whole order), 1 'I' (one item line).
QString TipoSolicitacaoDescontoParaTexto(int tipo);

class TServicoAutorizacaoDesconto {
public:
    // Replaces the order's whole-order request; returns the new request's code.
    int SolicitarAutorizacaoPedido(int pedido, const Decimal &descontoPermitido, const Decimal &descontoSolicitado,
                                   const Decimal &valorReferencia, const Decimal &valorSolicitado) const;
    // Replaces the request of the item line; returns the new request's code.
    int SolicitarAutorizacaoItem(int pedido, int produto, int sequencia, const Decimal &descontoPermitido, const Decimal &descontoSolicitado) const;
    int InserirSolicitacao(int pedido, int produto, int sequencia, int tipo, const Decimal &descontoPermitido, const Decimal &descontoSolicitado,
                           const Decimal &valorReferencia, const Decimal &valorSolicitado) const;
    // The supervisor logged at the seller's desk grants the order's requests.
    void ConcederAutorizacao(int pedido, int supervisor) const;
    void ExcluirSolicitacao(int codigo) const;
    void ExcluirSolicitacoesItem(int pedido, int produto) const;
    void ExcluirSolicitacoesPedido(int pedido) const;
    // Code of the order's open (pending or denied) whole-order request; 0 when none.
    int SolicitacaoPedidoEmAberto(int pedido) const;
    bool ExisteSolicitacaoItemEmAberto(int pedido) const;
    // The two above as one SQL condition on the order in the caller's column (a fixed name of
    // the caller's statement, never typed input): true while a whole-order or an item request
    // is open, so a statement can set the order's block without reading first.
    static QString CondicaoSolicitacaoEmAberto(const QString &colunaPedido);
    // 2 a request is pending, else 1 one is denied, else 0 (item requests count only while
    // their product is on a line; an order without lines gives 0).
    int SituacaoAutorizacao(int pedido) const;
};

// A supervisor decision that cannot be recorded (missing note, request already decided).
class ErroParecerDesconto : public Excecao {
public:
    using Excecao::Excecao;
};

// Records the supervisor's opinion on the requests, in one transaction: the requests and
// their orders are locked, a request already decided is refused, then for every order
// concerned the block and its text are rewritten, an approved order ('AA') of the counter
// ('BL') goes to separation ('MP'), and the totals are recomputed.
void RegistrarParecer(const QList<int> &codigos, bool negar, const QString &observacao, int supervisor);
