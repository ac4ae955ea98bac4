// Server functions the orders call: reserved stock, save-as copy and freight share.
#include "support/BancoTeste.h"

#include <future>

namespace {

// The tests share no setup of their own beyond the base class: each inserts the rows it needs
// under its own order codes and then calls the server function on them.
class FuncoesPedidoTest : public TesteComBanco {
protected:
    static void executar(std::initializer_list<const char *> comandos)
    {
        for (const char *c : comandos) ExecutarComando(QString::fromUtf8(c));
    }
};

TEST_F(FuncoesPedidoTest, ReservaIgualADefinicaoPorCaso)
{
    // Traced by product: 95801 reserves 2 x 12 + 1 x 1 = 25 from order 95801 alone, 95802 goes
    // from 99 to 0 because its only order has the operation with status 'C', and 95803 reserves 3
    // x 2 = 6, since an order with a null operation still counts. The starting 99s show that the
    // call replaces the old figure instead of adding to it.
    executar({"insert into opnf (opnfcod, opnfsta) values (95801, 'GC'), (95802, 'C') on conflict do nothing",
              "insert into est (estempparcod, estprocod, estqtderes) values (9581, 95801, 99), (9581, 95802, 99), (9581, 95803, 0), (9582, 95801, 0) "
              "on conflict do nothing",
              // reserving statuses count; 'AP' and 'RE' do not; a fiscal-only operation does not; two lines add up
              "insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod) values (95801, 9581, 'AA', 95801), (95802, 9581, 'AP', 95801), "
              "(95803, 9581, 'RE', 95801), (95804, 9581, 'AB', 95802), (95805, 9582, 'AA', 95801), (95806, 9581, 'MP', null)",
              "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtdeate, pviuvemult) values "
              "(95801, 9581, 95801, 1, 2, 12), (95801, 9581, 95801, 2, 1, 1), (95802, 9581, 95801, 1, 5, 12), (95803, 9581, 95801, 1, 5, 1), "
              "(95804, 9581, 95802, 1, 3, 1), (95805, 9582, 95801, 1, 4, 1), (95806, 9581, 95803, 1, 3, 2)"});
    // two calls at once end with the same figures
    auto outra = std::async(std::launch::async, [] {
        // The second call needs its own connection to be a separate session on the server. It is
        // declared before the query that uses it, so it is destroyed after it.
        auto c = BancoTeste::novaConexao(QStringLiteral("reserva"));
        TConsulta q(QStringLiteral("select f_tratar_reserva(9581)"), c.get());
        q.executar();
    });
    ExecutarComando(QStringLiteral("select f_tratar_reserva(9581)"));
    // Waits for the other call before any figure is read, and rethrows here an exception raised in
    // its thread.
    outra.get();
    const struct {
        int produto;
        int esperado;
    } casos[] = {{95801, 25}, {95802, 0}, {95803, 6}};
    for (const auto &c : casos)
        EXPECT_EQ(Contar(QStringLiteral("select cast(estqtderes as integer) from est where estempparcod = 9581 and estprocod = :0"), c.produto),
                  c.esperado) << c.produto;
    // Order 95805 would reserve 4 units here, but it belongs to company 9582, which neither call
    // named, so the 0 stays.
    EXPECT_EQ(Contar(QStringLiteral("select cast(estqtderes as integer) from est where estempparcod = 9582 and estprocod = 95801")), 0);

    // the one-order form recomputes that order's products only
    executar({"update pvi set pviqtdeate = 4 where pvipvcod = 95806", "update est set estqtderes = 50 where estprocod = 95802 and estempparcod = 9581"});
    // Order 95806 holds only product 95803, now 4 x 2 = 8. The 50 written by hand on 95802 differs
    // from its definition of 0, so finding it intact proves that product was not recomputed.
    ExecutarComando(QStringLiteral("select f_tratar_reserva(9581, 95806)"));
    EXPECT_EQ(Contar(QStringLiteral("select cast(estqtderes as integer) from est where estempparcod = 9581 and estprocod = 95803")), 8);
    EXPECT_EQ(Contar(QStringLiteral("select cast(estqtderes as integer) from est where estempparcod = 9581 and estprocod = 95802")), 50);
}

TEST_F(FuncoesPedidoTest, SalvarComoCopiaUmaVez)
{
    // The source order has status 'FT' and two lines, so the copy can be checked both for its link
    // to the source and for its number of lines.
    executar({"insert into pv (pvcod, pvempparcod, pvsta) values (95901, 9581, 'FT')",
              "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviseq) values (95901, 9581, 1, 1, 2, 1), (95901, 9581, 2, 2, 3, 2)"});
    auto outra = std::async(std::launch::async, [] {
        auto c = BancoTeste::novaConexao(QStringLiteral("copia"));
        TConsulta q(QStringLiteral("select pvcod_novo from f_pedido_salvar_como(95901, 7)"), c.get());
        q.abrir();
        return q.valor(0).toInt();
    });
    const int minha = ValorInteiro(SelecionarValor(QStringLiteral("select pvcod_novo from f_pedido_salvar_como(95901, 7)")));
    const int dela = outra.get();
    // Exactly one of the two simultaneous calls may return a new order code. The inequality of the
    // two conditions fails both when neither copies and when both do.
    EXPECT_TRUE((minha > 0) != (dela > 0)) << minha << " " << dela;
    // The call that made no copy returned nothing above zero, so the larger value is the copy's
    // code.
    const int copia = std::max(minha, dela);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pv where pvrefpvcod = 95901")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select pvrefpvcod from pv where pvcod = :0"), copia), 95901);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0"), copia), 2);
    // Asking for a copy of the copy gives code 0 and a text saying why, so a caller has to test
    // the code before using it.
    const QVariantList r = SelecionarValor(QStringLiteral("select pvcod_novo, mensagem from f_pedido_salvar_como(:0, 7)"), copia).toList();
    EXPECT_EQ(ValorInteiro(r.value(0)), 0);
    EXPECT_FALSE(ValorTexto(r.value(1)).isEmpty());
}

TEST_F(FuncoesPedidoTest, FreteRateadoPeloValorAtendidoComCentavoNoPrimeiro)
{
    executar({"insert into pv (pvcod, pvempparcod, pvvlfrete) values (95911, 9581, 10.00)",
              "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtdeate, pvivlven, pviseq) values "
              "(95911, 9581, 1, 1, 1, 10, 1), (95911, 9581, 2, 2, 1, 10, 2), (95911, 9581, 3, 3, 1, 10, 3)"});
    ExecutarComando(QStringLiteral("select f_ratear_frete_pedido(95911)"));
    // 10.00 over three lines of equal value is 3.33 each, 9.99 in all, and the remaining 0.01 goes
    // to the line with the lowest pviseq. Ordering the aggregate by pviseq pins down which line
    // receives it.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(cast(pvivlfrete as text), ' ' order by pviseq) from pvi where pvipvcod = 95911"))),
              QStringLiteral("3.34 3.33 3.33"));
}

} // namespace
