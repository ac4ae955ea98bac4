// Reserved stock moved line by line on save: each case begins with the reservation the server
// function gives, takes the snapshot, changes the order as a window would, moves the stock in
// the saving transaction and checks the figure against the expected one and against what the
// server function computes from scratch.
#include "sales/orders/ReservaPedido.h"
#include "PedidoTeste.h"

#include "framework/db/TransacaoAtomica.h"

namespace {

// Two independent tests share this database fixture. The first walks a table: for each row it
// builds a company, product and order, lets f_tratar_reserva set the starting figure, takes two
// snapshots, then edits the order, moves the reserve and logs removed lines inside one
// TTransacaoAtomica before comparing. That order matters, because the lists must hold the state
// from before the edit. The second test works only on TListaReserva lists filled in memory and
// checks the free quantity derived from them.
class ReservaPedidoTest : public TesteComBanco {};

// The expected estqtderes is in single units, quantity times multiplier: lines of 2 and 1
// packagings of 12 reserve 36, and changing the second line to 3 gives 24 + 36 = 60.
TEST_F(ReservaPedidoTest, TabelaDeCasos)
{
    // The rows switch between these two operations: under 'G' an AA order reserves its lines,
    // under 'C' the same order is expected to reserve 0.
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfsta) values (5640, 'G'), (5641, 'C') on conflict do nothing"));
    const struct {
        const char *caso;
        const char *status;        // at the start
        int operacao;              // at the start
        const char *linhas;        // values of (seq, qtdeate, mult) of product 1 packaging 1 ("" none)
        QStringList mudanca;       // what the edit did (:p order, :e company)
        int operacaoDepois;
        int esperado;              // estqtderes of the product afterwards
        int removidos;             // lines logged in pvix
    } casos[] = {
        {"AP para AA reserva atendido x multiplicador", "AP", 5640, "(1, 2, 12)", {QStringLiteral("update pv set pvsta = 'AA' where pvcod = :p")}, 5640, 24, 0},
        {"AA para RE libera tudo", "AA", 5640, "(1, 2, 12)", {QStringLiteral("update pv set pvsta = 'RE' where pvcod = :p")}, 5640, 0, 0},
        {"troca para operacao C libera", "AA", 5640, "(1, 2, 12)", {QStringLiteral("update pv set pvopnfcod = 5641 where pvcod = :p")}, 5641, 0, 0},
        {"de operacao C para G reserva", "AA", 5641, "(1, 2, 12)", {QStringLiteral("update pv set pvopnfcod = 5640 where pvcod = :p")}, 5640, 24, 0},
        {"duas linhas do mesmo par contam", "AP", 5640, "(1, 2, 12), (2, 1, 12)", {QStringLiteral("update pv set pvsta = 'AA' where pvcod = :p")}, 5640, 36, 0},
        {"segunda linha do par muda", "AA", 5640, "(1, 2, 12), (2, 1, 12)",
         {QStringLiteral("update pvi set pviqtdeate = 3 where pvipvcod = :p and pviseq = 2")}, 5640, 60, 0},
        {"linha removida libera e fica no registro", "AA", 5640, "(1, 2, 12), (2, 1, 12)",
         {QStringLiteral("delete from pvi where pvipvcod = :p and pviseq = 2")}, 5640, 24, 1},
        {"diferenca abaixo de um centesimo nada move", "AA", 5640, "(1, 2, 1)",
         {QStringLiteral("update pvi set pviqtdeate = 2.004 where pvipvcod = :p and pviseq = 1")}, 5640, 2, 0},
    };
    int n = 0;
    for (const auto &c : casos) {
        ++n;
        // n starts at 1, so the first case uses company 5641 with order and product 56401;
        // separate codes keep one case's reserve out of another's figure.
        const int empresa = 5640 + n, pedido = 56400 + n, produto = 56400 + n;
        PrepararEmpresaPedido(empresa);
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtderes) values (:0, :1, 0)"), {empresa, produto});
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod) values (:0, :1, :2, :3)"),
                        {pedido, empresa, QString::fromLatin1(c.status), c.operacao});
        // The tuples go in as text through %1 because a list of rows cannot be bound as one value.
        // Ordered and served quantities start equal, and the price 10 is what the pvix count looks
        // for later.
        ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtdeate, pviqtde, pviuvemult, pvivlven) "
                                       "select :0, :1, :2, 1, v.seq, v.qtde, v.qtde, v.mult, 10 from (values %1) v(seq, qtde, mult)")
                            .arg(QString::fromLatin1(c.linhas)),
                        {pedido, empresa, produto});
        ExecutarComando(QStringLiteral("select f_tratar_reserva(:0)"), empresa);
        const QString opInicio = ValorTexto(SelecionarValor(QStringLiteral("select opnfsta from opnf where opnfcod = :0"), c.operacao));
        const QString opDepois = ValorTexto(SelecionarValor(QStringLiteral("select opnfsta from opnf where opnfcod = :0"), c.operacaoDepois));

        TListaReserva reserva, itens;
        // Both snapshots must precede the edit: once a line is deleted from pvi, these lists are
        // what still tells that it existed and how much it held.
        GuardarReservaPedido(reserva, empresa, pedido, opInicio);
        GuardarItensPedido(itens, empresa, pedido);
        {
            TTransacaoAtomica t;
            // sql is a copy because replace() changes the string in place and the table is const.
            for (QString sql : c.mudanca) ExecutarComando(sql.replace(QStringLiteral(":p"), QString::number(pedido)));
            // Must run after the edit, in the same transaction. Only the starting status is
            // passed, so the new one has to come from the stored order: AP to AA must add 24
            // although AA is not an argument.
            AtualizarReservaPedido(reserva, empresa, pedido, QString::fromLatin1(c.status), opDepois, opInicio);
            RegistrarItensRemovidos(itens, empresa, pedido, 77);
            t.confirmar();
        }
        const QString sqlReservado = QStringLiteral("select estqtderes from est where estempparcod = :0 and estprocod = :1");
        const Decimal movido = ValorDecimal(SelecionarValor(sqlReservado, {empresa, produto}));
        EXPECT_EQ(movido.arredondado(0), Decimal(c.esperado)) << c.caso << ": " << movido.paraTexto().toStdString();
        // This sets estqtderes anew from the stored lines, so movido has to be read before it.
        ExecutarComando(QStringLiteral("select f_tratar_reserva(:0)"), empresa);
        const Decimal definicao = ValorDecimal(SelecionarValor(sqlReservado, {empresa, produto}));
        if (QString::fromLatin1(c.caso).startsWith(QStringLiteral("diferenca")))
            EXPECT_EQ(movido, Decimal(2)) << c.caso;   // the server recomputes the 0,004 the rule leaves out
        else
            EXPECT_EQ(movido, definicao) << c.caso;
        // The one removed line had quantity 1 and price 10, and 77 is the user given to
        // RegistrarItensRemovidos; cases that delete nothing must count 0.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvix where pvixpvcod = :0 and pvixqtde = 1 and pvixvv = 10 and pvixfunparcod = 77"), pedido),
                  c.removidos)
            << c.caso;
    }
}

// The two calls differ only in the order's status. For the quotation the other line's 6 units cost
// half a packaging of 12, so 5 becomes 4.5, written as 45/10 to keep it an exact decimal.
TEST_F(ReservaPedidoTest, DisponivelDeUmaLinhaDevolveSuaReservaETiraAsOutras)
{
    TListaReserva reserva, atendimento;
    reserva.guardar({1, 1, 1, Decimal(24), Decimal()});
    reserva.guardar({1, 2, 2, Decimal(6), Decimal()});
    atendimento.guardar({1, 1, 1, Decimal(24), Decimal()});
    atendimento.guardar({1, 2, 2, Decimal(6), Decimal()});
    // reserving order: 5 free + (30 - 30 + 24) / 12 = 7 packagings for line 1
    EXPECT_EQ(QuantidadeDisponivelItem(QStringLiteral("G"), QStringLiteral("AA"), reserva, Decimal(5), Decimal(12), 1, 1, 1, atendimento), Decimal(7));
    // a quotation: 5 + (24 - 30) / 12
    EXPECT_EQ(QuantidadeDisponivelItem(QStringLiteral("G"), QStringLiteral("AP"), reserva, Decimal(5), Decimal(12), 1, 1, 1, atendimento),
              Decimal(45) / Decimal(10));
    // Clearing the second entry takes the product's sum from 30 to 24, so the first entry must
    // stay untouched.
    ZerarQuantidadeLista(atendimento, 1, 2, 2);
    EXPECT_EQ(atendimento.somaProduto(1), Decimal(24));
}

} // namespace
