/*
 * Writes the rows the order tests start from, straight through SQL, with codes chosen by the
 * caller so that tests can keep apart. The company and the customer are prepared first, then
 * CriarPedidoComItens builds an order on their codes and ReservaProduto reads the reservation that
 * results. PrepararPrecosPedido7000 goes through the same two preparers and adds the price, plan
 * and tax rows around them. Most inserts leave an existing row as it is, so a repeated call does
 * not reset everything. Besides the database, the shared state touched is EmpresaAtual, which
 * follows the last company prepared.
 */
#pragma once
// Small fixtures of the order tests: a company with its settings, parties, an order.
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/DireitosTeste.h"

#include <QList>
#include <QStringList>
#include <utility>

// Runs the commands one by one in list order, so a later one can rely on rows written by an
// earlier one. Nothing is bound here: values must already be in the text.
inline void ExecutarTodos(const QStringList &comandos)
{
    for (const QString &c : comandos) ExecutarComando(c);
}

// Company (party and conf row) with the given quotation setting; becomes the current one.
inline void PrepararEmpresaPedido(int empresa, const QString &usaOrcamento = QStringLiteral("N"))
{
    // One arg() call fills both %1 marks: company 7000 gives (7000, 'EMPRESA 7000').
    ExecutarTodos({QStringLiteral("insert into par (parcod, pardes) values (%1, 'EMPRESA %1') on conflict do nothing").arg(empresa),
                   QStringLiteral("insert into emp (empparcod) values (%1) on conflict do nothing").arg(empresa),
                   QStringLiteral("insert into conf (confempparcod) values (%1) on conflict do nothing").arg(empresa)});
    // A separate update, because the insert above skips a conf row that already exists. This way
    // the setting is applied on each call, including the return to the default 'N'.
    ExecutarComando(QStringLiteral("update conf set conf_usa_pv_orc = :0 where confempparcod = :1"), {usaOrcamento, empresa});
    // Global to the program: after preparing two companies the second one is current, so prepare
    // last the one the test should run under.
    EmpresaAtual = empresa;
}

// A customer party with its document.
inline void PrepararClientePedido(int cliente, const QString &documento = QStringLiteral("12345678901"))
{
    // On a repeated code the document is replaced and the name kept, so a test can call this again
    // to turn the same customer from one document to another.
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parcnpjcpf) values (:0, :1, :2) on conflict (parcod) do update set parcnpjcpf = :2"),
                    {cliente, QStringLiteral("CLIENTE %1").arg(cliente), documento});
    ExecutarComando(QStringLiteral("insert into cli (cliparcod) values (:0) on conflict do nothing"), cliente);
}

// An order of the company for the customer in the status, one item line per product
// (ordered and served quantity, multiplier 1), under a commercial operation, with the
// company's reservation recomputed. Each product gets a stock row with the quantity.
inline int CriarPedidoComItens(int empresa, int cliente, const QString &status, const QList<std::pair<int, int>> &itens, int estoque = 100)
{
    // The operation takes the company's code as its own, and the order below refers to it by that
    // number. An operation already stored under this code keeps its status.
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfsta) values (:0, 'G') on conflict do nothing"), empresa);
    // The code is drawn from the sequence, so each call makes a new order even with equal
    // arguments. It serves as both pvcod and pvnumped.
    const int pedido = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('pv_pvcod_seq')")));
    // pvvltotal is written as 0 and is not brought up to date from the items here; a test that
    // needs a total must set it.
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvsta, pvsit, pvopnfcod, pvvltotal, pvbloq) "
                                   "values (:0, :1, :2, :3, :4, 'APROVADO', :5, 0, 'N')"),
                    {pedido, pedido, empresa, cliente, status, empresa});
    int seq = 0;
    for (const auto &[produto, qtde] : itens) {
        // estoque counts only where the product has no stock row in this company yet. A second
        // order for the same product keeps the first quantity instead of going back to 100.
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estqtderes) values (:0, :1, :2, 0) on conflict do nothing"),
                        {empresa, produto, estoque});
        ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviuvemult, pvivlven) "
                                       "values (:0, :1, :2, 1, :3, :4, :5, 1, 10)"),
                        {pedido, empresa, produto, ++seq, qtde, qtde});
    }
    // Must come after the loop: the recomputation works from what is stored, and lines inserted
    // later would not be in it.
    ExecutarComando(QStringLiteral("select f_tratar_reserva(:0)"), empresa);
    return pedido;
}

inline Decimal ReservaProduto(int empresa, int produto)
{
    // Needs the product's stock row in that company, which CriarPedidoComItens provides with
    // estqtderes starting at 0.
    return ValorDecimal(SelecionarValor(QStringLiteral("select estqtderes from est where estempparcod = :0 and estprocod = :1"), {empresa, produto}));
}

// Company 7000 in SP with book 7000; customer 7001 (book 7000, delivery in SP), rep 7002;
// boleto charge type 7010 (terms 0..60) and cash 7011; cash plan 7020 and plan 7021 that
// reads price column 70 (+20 %); operation 7030 'G' sale; product 7100 "PRODUTO P" in
// packaging 71001 "CX" at 12,50 (10 % allowed discount, 3 % increase), 8 units in stock;
// product 7101 without price.
inline void PrepararPrecosPedido7000()
{
    // Both calls come before the list because its updates of par, emp and cli change rows created
    // here; without them those updates would match nothing and raise no error. This also makes
    // 7000 the current company, with quotations set to 'N'.
    PrepararEmpresaPedido(7000);
    PrepararClientePedido(7001);
    // The tax rows only meet if their keys agree: regime 1 of the company, SP as origin and
    // destination, and NCM 34022000 on both products lead to tax group 7000, with 18 % and no ST.
    // Change one and the others must follow. Product 7101 has packaging and stock but no preco
    // row, which is what makes it the case without price. Allowed changes on 12.50 are 10 % down,
    // 11.25, and 3 % up, 12.875. The inserts skip existing rows, so a price altered earlier in the
    // same database stays altered.
    ExecutarTodos({
        QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (7000, 'SAO PAULO', 'SP') on conflict do nothing"),
        QStringLiteral("insert into regtrib (regtribcod) values (1) on conflict do nothing"),
        QStringLiteral("update par set parmuncod = 7000 where parcod = 7000"),
        QStringLiteral("update emp set empregtribcod = 1 where empparcod = 7000"),
        QStringLiteral("insert into par (parcod, pardes, parsit) values (7002, 'RCA', 'A'), (7009, 'USUARIO', 'A') on conflict do nothing"),
        QStringLiteral("insert into rca (rcaparcod) values (7002) on conflict do nothing"),
        QStringLiteral("insert into lp (lpcod, lpdes, lpuf, lpempparcod, lppercdesc, lpsta) values (7000, 'LIVRO SP', 'SP', 7000, 0, 'A') "
                       "on conflict do nothing"),
        QStringLiteral("update cli set clilpcod = 7000, climuncodent = 7000, clilim = 100000 where cliparcod = 7001"),
        QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tccom, tcpzmediomin, tcpzmediomax) values (7010, 'BOLETO', 'BO', 'S', 0, 60), "
                       "(7011, 'DINHEIRO', 'DH', 'S', 0, 0) on conflict do nothing"),
        QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgpzmedio, plpgnumparc, plpgdisp, plpgtipo) values "
                       "(7020, 'A VISTA', 0, 1, 'S', 'P'), (7021, 'PLANO COLUNA', 0, 1, 'S', 'P') on conflict do nothing"),
        QStringLiteral("insert into clp (clpcod, clpdes) values (70, 'COLUNA 70') on conflict do nothing"),
        QStringLiteral("insert into lpclp (lpclplpcod, lpclpclpcod, lpclpperc) values (7000, 70, 20) on conflict do nothing"),
        QStringLiteral("update pp set ppclpcod = 70 where ppcod = 7021"),
        QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta, opnfsit, opnfnat, opnftopnfcod) values (7030, 'VENDA', 'G', 'A', 'S', 'VE') "
                       "on conflict do nothing"),
        QStringLiteral("insert into pro (procod, prodes, proncm, proref) values (7100, 'PRODUTO P', '34022000', 'REF-P'), "
                       "(7101, 'SEM PRECO', '34022000', 'REF-S') on conflict do nothing"),
        QStringLiteral("insert into uve (uvecod, uveprocod, uvemult, uvepercdifpreco, uvedispven, uvedes, uveun, uvecodbar, uvepesobruto) values "
                       "(71001, 7100, 1, 0, 'S', 'CAIXA', 'CX', '7890000071001', 2.5), (71011, 7101, 1, 0, 'S', 'CAIXA', 'CX', null, 0) "
                       "on conflict do nothing"),
        QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estaliqipi, estcstpiscofinscod) values "
                       "(7000, 7100, 8, 0, 1), (7000, 7101, 8, 0, 1) on conflict do nothing"),
        QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual, precopercdesc, precopercaum) values "
                       "(7000, 7100, 12.50, 10, 3) on conflict do nothing"),
        QStringLiteral("insert into gt (gtcod, gtdes, gtaliqicms, gtstiva, gtstaliqicms) values (7000, 'SEM ST', 18, 0, 0) on conflict do nothing"),
        QStringLiteral("insert into trib (tribregtribcod, tribuforig, tribufdest, tribncm, tribgtcod) values (1, 'SP', 'SP', '34022000', 7000) "
                       "on conflict do nothing"),
    });
}
