#pragma once
// The save and the exclusion of a purchase order, apart from any window, each in one
// transaction owned by the caller (TControleTransacao).
//
// Save: the checks (items, charge type, supplier, operation, plan, delivery date, products
// blocked for purchase, instalments due after today and adding to value + IPI), then the
// header (a new order draws its code from pc_pccod_seq only once the checks pass; a changed
// one is locked and refused when it is no longer "AA" or was saved by someone else since it
// was read), the nine sums and the weight worked out from the items, the items (kept by
// product), the instalments, and the quantity on order of the order's products.
// Exclusion: one conditional update ("AA" only) and the quantity on order.
#include "framework/core/Decimal.h"
#include "purchasing/orders/ItemPedidoCompra.h"

#include <QDate>
#include <QList>
#include <QString>

struct TItemPedidoGravar {
    int produto = 0;
    int embalagem = 0;
    QString descricaoEmbalagem, unidade;
    TItemPedidoCompra calculo;   // multiplier, values, quantity, components, costs
    // the ICMS the item dialog shows (rate, CST, base reduction in percent); written to the
    // item with the CFOP of the order's operation, and read by goods entry against the order
    bool tributosInformados = false;
    Decimal aliquotaICMS, reducaoBaseICMS;
    QString cst;
};

struct TParcelaPedido {
    int numero = 0;
    int cobranca = 0;
    Decimal valor;
    QDate vencimento;
};

struct TPedidoCompra {
    int codigo = 0;              // 0: new
    int versao = 0;              // pcversao as read
    int empresa = 0;
    int fornecedor = 0;
    int representante = 0;
    int operacao = 0;
    int plano = 0;
    int cobranca = 0;
    QDate dataProgramacao;
    QDate dataLancamento;        // new orders: today
    QString tipoFrete = QStringLiteral("F");
    Decimal qtdeDias;
    QString observacao;
    QList<TItemPedidoGravar> itens;
    QList<TParcelaPedido> parcelas;
};

// The describe SELECTs of the order's header codes as its lookups define them (":0" the code;
// the representative's ":1" the order's supplier): the window's lookups and the save's check
// under the transaction use the same ones.
inline const QString kSqlPedidoFornecedor = QStringLiteral(
    "select p.pardes from forn f join par p on p.parcod = f.forparcod where f.forparcod = :0 "
    "and f.fortforcod in ('RE', 'SE', 'CO') and coalesce(p.parsit, '') <> 'I'");
inline const QString kSqlPedidoOperacao = QStringLiteral(
    "select opnfdes || ' - ' || coalesce(opnfsta, '') from opnf where opnfcod = :0 and coalesce(opnfsit, '') <> 'I' and opnfnat = 'E' "
    "and opnftopnfcod in ('CO', 'BO', 'CI', 'MP', 'IN')");
inline const QString kSqlPedidoPlano = QStringLiteral("select plpgdes from plpg where plpgcod = :0 and plpgdisp = 'S'");
inline const QString kSqlPedidoCobranca = QStringLiteral("select tcdes from tc where tccod = :0 and tcdispcompra = 'S'");
inline const QString kSqlPedidoRepresentante = QStringLiteral(
    "select p.pardes, coalesce(p.pardddcel, '') || coalesce(p.parcel, ''), coalesce(p.pardddfone, '') || coalesce(p.parfone, ''), "
    "coalesce(p.paremail, '') from rep r join par p on p.parcod = r.repparcod join fornrep fr on fr.fornrep_repparcod = r.repparcod "
    "join forn f on f.forparcod = fr.fornrep_forparcod where r.repparcod = :0 and f.forparcod = :1 and coalesce(p.parsit, '') <> 'I'");

// The nine header sums of the items (each component's package value x quantity).
struct TTotaisPedido {
    Decimal total, frete, ipi, st, outrasDesp, despForn, desconto, icms, pisCofins;
    Decimal totalComIPI() const { return total + ipi; }
};
TTotaisPedido SomarTotaisPedido(const QList<TItemPedidoGravar> &itens);

// The plan's instalments of an amount, due from today by the plan's days, the charge type
// given on each.
QList<TParcelaPedido> GerarParcelasPedido(int plano, const Decimal &valor, int cobranca);

// Whether the instalments add to the amount at two decimals.
bool ParcelasConferem(const QList<TParcelaPedido> &parcelas, const Decimal &valor);

// The save's questions: the instalments' sum and the order's amount differing at two
// decimals (empty when they agree), and an amount below the supplier's minimum order (empty
// when the supplier has none or the amount reaches it).
QString PerguntaRecalculoParcelas(const QList<TParcelaPedido> &parcelas, const Decimal &valor);
QString PerguntaValorMinimo(int fornecedor, const Decimal &valor);

// One typed instalment: number, charge type, value, a due date after today (the first
// failure raised as the system's message).
void ValidarParcelaDigitada(const TParcelaPedido &p);

// Saves the order; returns its code (also left in pedido.codigo, with the new version).
int GravarPedidoCompra(TPedidoCompra &pedido, const void *dono);

// Sets an open order "EX" with its note; refuses one no longer "AA".
void ExcluirPedidoCompra(int codigo, int empresa, const void *dono);

inline const QString kObservacaoPedidoExcluido = QStringLiteral("Pedido Excluido na tela de Pedido de compra.");
