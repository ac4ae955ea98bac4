// The production term of the reserved stock: the raw materials still to be consumed by a
// company's open production orders ('AA', 'SP'), next to the sales orders' served quantities,
// for the whole company and for one production order's products; and the quantity rule of an
// order item (compositions x quantity per composition).
#include "framework/db/Consulta.h"
#include "framework/core/Decimal.h"
#include "production/orders/PoliticaProducao.h"
#include "support/BancoTeste.h"

#include <atomic>
#include <thread>

namespace {

class ReservaProducaoTest : public TesteComBanco {
protected:
    static Decimal Reservado(int empresa, int produto)
    {
        return ValorDecimal(SelecionarValor(QStringLiteral("select estqtderes from est where estempparcod = :0 and estprocod = :1"),
                                            {empresa, produto}));
    }
    // An order of `composicoes` of a product whose composition uses `porComposicao` of the
    // material, `produzidas` produced and `perdidas` lost so far.
    static void Ordem(int ordem, int empresa, const char *status, const char *composicoes, const char *produzidas, const char *perdidas,
                      int material, const char *porComposicao)
    {
        ExecutarComando(QStringLiteral("insert into op (opcod, opempparcod, opsta) values (:0, :1, :2)"), {ordem, empresa, QString::fromLatin1(status)});
        ExecutarComando(QStringLiteral("insert into opi (opiopcod, opiprocod, opiqtde, opiqtdeate, opiqtdeperda, opiproacabqtde) "
                                       "values (:0, 97999, cast(:1 as numeric), cast(:2 as numeric), cast(:3 as numeric), 12)"),
                        {ordem, QString::fromLatin1(composicoes), QString::fromLatin1(produzidas), QString::fromLatin1(perdidas)});
        ExecutarComando(QStringLiteral("insert into opimp (opimpopiopcod, opimpopiprocod, opimpprocod, opimpqtde) values (:0, 97999, :1, cast(:2 as numeric))"),
                        {ordem, material, QString::fromLatin1(porComposicao)});
    }
};

TEST_F(ReservaProducaoTest, PoliticaProducaoContaComposicoes)
{
    // 10 compositions of 12 units, 0.5 kg of flour each: 5 kg; 4 produced enter 48 units
    const TPoliticaProducao p(Decimal(12), Decimal(10), Decimal::deTexto(QStringLiteral("0.5")));
    EXPECT_EQ(p.CalcularQuantidadeFinal(), Decimal(5));
    EXPECT_EQ(p.UnidadesProduzidas(Decimal(4)), Decimal(48));
    EXPECT_EQ(TPoliticaProducao(Decimal(1), Decimal(4), Decimal::deTexto(QStringLiteral("0.5"))).CalcularQuantidadeFinal(), Decimal(2));
}

TEST_F(ReservaProducaoTest, TabelaDeCasos)
{
    const struct {
        const char *caso;
        const char *status;
        const char *composicoes, *produzidas, *perdidas, *porComposicao;
        int vendido;            // served quantity of a sales order 'AA' of the material (0: none)
        const char *esperado;
    } casos[] = {
        {"AA de 10 x 0,5 reserva 5", "AA", "10", "0", "0", "0.5", 0, "5"},
        {"AA com 4 produzidas reserva 3", "AA", "10", "4", "0", "0.5", 0, "3"},
        {"SP com 4 produzidas e 1 perdida", "SP", "10", "4", "1", "0.5", 0, "2.5"},
        {"PD nada reserva", "PD", "10", "0", "0", "0.5", 0, "0"},
        {"EX nada reserva", "EX", "10", "0", "0", "0.5", 0, "0"},
        {"produzido alem do pedido nao fica negativo", "AA", "10", "12", "0", "0.5", 0, "0"},
        {"pedido de venda soma ao da producao", "AA", "10", "0", "0", "0.5", 2, "7"},
        {"so o pedido de venda", "EX", "10", "0", "0", "0.5", 2, "2"},
    };
    int n = 0;
    for (const auto &c : casos) {
        ++n;
        const int empresa = 97100 + n, ordem = 97100 + n, material = 97100 + n;
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estqtderes) values (:0, :1, 100, 999)"), {empresa, material});
        Ordem(ordem, empresa, c.status, c.composicoes, c.produzidas, c.perdidas, material, c.porComposicao);
        if (c.vendido > 0) {
            ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta) values (:0, :1, 'AA')"), {ordem, empresa});
            ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtdeate, pviqtde, pviuvemult, pvivlven) "
                                           "values (:0, :1, :2, 1, 1, :3, :3, 1, 10)"),
                            {ordem, empresa, material, c.vendido, c.vendido});
        }
        const Decimal esperado = Decimal::deTexto(QString::fromLatin1(c.esperado));
        ExecutarComando(QStringLiteral("select f_tratar_reserva(:0)"), empresa);
        EXPECT_EQ(Reservado(empresa, material), esperado) << c.caso;
        // a second call changes nothing: the row is not even written
        const QString versao = ValorTexto(SelecionarValor(QStringLiteral("select xmin::text from est where estempparcod = :0 and estprocod = :1"),
                                                          {empresa, material}));
        ExecutarComando(QStringLiteral("select f_tratar_reserva(:0)"), empresa);
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select xmin::text from est where estempparcod = :0 and estprocod = :1"),
                                             {empresa, material})),
                  versao)
            << c.caso;
        // the production order's own form gives the same figure for its products
        ExecutarComando(QStringLiteral("update est set estqtderes = 999 where estempparcod = :0"), empresa);
        ExecutarComando(QStringLiteral("select f_tratar_reserva(:0, null, :1)"), {empresa, ordem});
        EXPECT_EQ(Reservado(empresa, material), esperado) << c.caso << " (ordem)";
        // and the sales order's form counts the production term too
        if (c.vendido > 0) {
            ExecutarComando(QStringLiteral("update est set estqtderes = 999 where estempparcod = :0"), empresa);
            ExecutarComando(QStringLiteral("select f_tratar_reserva(:0, :1)"), {empresa, ordem});
            EXPECT_EQ(Reservado(empresa, material), esperado) << c.caso << " (pedido)";
        }
    }
}

// An order's recompute counts the material of every open order of the company, not only its
// own, and none of the orders produced or excluded before, nor another company's.
TEST_F(ReservaProducaoTest, OrdemSomaAsAbertasDaEmpresa)
{
    const int empresa = 97300, outra = 97301, material = 97300;
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estqtderes) values (:0, :1, 100, 999)"), {empresa, material});
    Ordem(97300, empresa, "AA", "10", "0", "0", material, "0.5");   // 5
    Ordem(97301, empresa, "SP", "4", "0", "0", material, "0.5");    // 2
    Ordem(97302, empresa, "PD", "10", "10", "0", material, "0.5");
    Ordem(97303, empresa, "EX", "10", "0", "0", material, "0.5");
    Ordem(97304, outra, "AA", "10", "0", "0", material, "0.5");
    ExecutarComando(QStringLiteral("select f_tratar_reserva(:0, null, :1)"), {empresa, 97300});
    EXPECT_EQ(Reservado(empresa, material), Decimal(7));
}

// Two stations at once over one material, a table of what A holds while B runs the company's
// recompute: A's own recompute of the order (inside A's transaction, so A took the product's
// marks: B finds nothing left and returns at once, holding up nothing), or only the stock row
// with a change not yet recomputed (B takes the committed marks, skips A's held row and returns
// at once, leaving the product marked for A's own call after its commit). Neither waits; B
// leaves the figure A's recompute left, or the figure before it with the mark kept; the call A
// makes after its commit gives the figure of what A left, and a later call keeps it.
TEST_F(ReservaProducaoTest, DuasChamadasAoMesmoTempoTerminamCertas)
{
    const struct {
        const char *caso;
        const char *emA;   // what A runs after producing, before its commit
        int reservadoAposB;
        bool marcaFica;    // the product still marked once B returned and A committed
    } casos[] = {
        {"A recalcula a ordem", "select f_tratar_reserva(97200, null, 97200)", 3, false},
        {"A so prende a linha do estoque", "select 1 from est where estempparcod = 97200 and estprocod = 97200 for update", 0, true},
    };
    int n = 0;
    for (const auto &c : casos) {
        const int empresa = 97200, material = 97200;
        ExecutarComando(QStringLiteral("delete from opimp where opimpopiopcod = 97200"));
        ExecutarComando(QStringLiteral("delete from opi where opiopcod = 97200"));
        ExecutarComando(QStringLiteral("delete from op where opcod = 97200"));
        ExecutarComando(QStringLiteral("delete from est where estempparcod = :0"), empresa);
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estqtderes) values (:0, :1, 100, 0)"), {empresa, material});
        Ordem(97200, empresa, "AA", "10", "0", "0", material, "0.5");
        auto a = BancoTeste::novaConexao(QStringLiteral("estacao_a_%1").arg(++n));
        a->iniciarTransacao();
        TConsulta produz(QStringLiteral("update opi set opiqtdeate = 4 where opiopcod = 97200"), a.get());
        produz.executar();
        TConsulta emA(QString::fromLatin1(c.emA), a.get());
        emA.abrir();
        std::atomic<int> pidB{0};
        std::atomic<bool> terminouB{false};
        std::thread b([&] {
            auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_b_%1").arg(n));
            TConsulta pid(QStringLiteral("select pg_backend_pid()"), conexao.get());
            pid.abrir();
            pidB = pid.valor(0).toInt();
            TConsulta reservaB(QStringLiteral("select f_tratar_reserva(97200)"), conexao.get());
            reservaB.abrir();
            terminouB = true;
        });
        bool esperou = false;
        // B ends while A still holds the row, never waiting for it
        while (!terminouB && !esperou) esperou = BancoTeste::aguardarBloqueio(pidB, 200);
        a->confirmarTransacao();
        b.join();
        EXPECT_FALSE(esperou) << c.caso;
        EXPECT_EQ(Reservado(empresa, material), Decimal(c.reservadoAposB)) << c.caso;
        EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from est_reserva_pendente where erpempparcod = :0 and erpprocod = :1"),
                                               {empresa, material}))
                      > 0,
                  c.marcaFica)
            << c.caso;
        // A's own call after its commit
        ExecutarComando(QStringLiteral("select f_tratar_reserva(:0)"), empresa);
        EXPECT_EQ(Reservado(empresa, material), Decimal(3)) << c.caso << " (após a chamada de A)";
        ExecutarComando(QStringLiteral("select f_tratar_reserva(:0)"), empresa);
        EXPECT_EQ(Reservado(empresa, material), Decimal(3)) << c.caso << " (depois)";
    }
}

} // namespace
