// The reserved stock under stations at work at once, each on its own connection, over the same
// five products, a fixed number of rounds each (bounded by count, not by time): one saves its
// order (lines served in the reverse of product order, then the order's reservation, then the
// company's after the commit); one invoices its order as the invoicing does (the orders' and
// stock rows locked first, the movements item by item in the reverse of product order, the
// order's status and reservation, the company's after the commit); one recomputes the company
// again and again, as the windows that open do. With one lock order everywhere none meets a
// deadlock, and afterwards every product's reservation is the figure of its definition. And
// what marks a product for the company's recompute.
#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "support/BancoTeste.h"

#include <atomic>
#include <thread>
#include <vector>

namespace {

constexpr int kEmpresaConcorrencia = 9590;
constexpr int kRodadas = 150;

class ReservaConcorrenciaTest : public TesteComBanco {
protected:
    static void Comando(TBancoDados *banco, const QString &sql)
    {
        TConsulta q(sql, banco);
        q.executar();
    }
};

TEST_F(ReservaConcorrenciaTest, TresEstacoesNosMesmosCincoProdutosSemDeadlock)
{
    for (const QString &sql : {
        QStringLiteral("insert into opnf (opnfcod, opnfsta) values (95901, 'GC') on conflict do nothing"),
        QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estqtderes) select 9590, p, 100000, 0 from generate_series(95901, 95905) p "
                       "on conflict do nothing"),
        // the order saved (95910) and the order invoiced (95911), five lines each, the higher
        // products on the first lines
        QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod) values (95910, 9590, 'AA', 95901), (95911, 9590, 'MP', 95901)"),
        QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviuvemult) "
                       "select o, 9590, 95906 - s, 1, s, 2, 2, 1 from generate_series(1, 5) s cross join (values (95910), (95911)) v (o)"),
        QStringLiteral("select f_tratar_reserva(9590)"),
         })
        ExecutarComando(sql);
    // a step: its statements, in one transaction when there are several
    using Passo = QStringList;
    const Passo reservaEmpresa{QStringLiteral("select f_tratar_reserva(9590)")};
    // the order's save: its row, its products' stock rows, its lines served in line order, its
    // reservation inside
    const QString linha = QStringLiteral("update pvi set pviqtdeate = case when pviqtdeate = 2 then 3 else 2 end where pvipvcod = 95910 and pviseq = %1");
    const Passo gravarPedido{
        QStringLiteral("select 1 from pv where pvcod = 95910 for update"),
        QStringLiteral("select 1 from est where estempparcod = 9590 and estprocod in (select pviprocod from pvi where pvipvcod = 95910) "
                       "order by estprocod for update"),
        linha.arg(1), linha.arg(3), linha.arg(5),
        QStringLiteral("select f_tratar_reserva(9590, 95910)"),
    };
    // the invoice and its return to the cash desk: rows first, the movements line by line, the
    // order's status and reservation inside
    const QString movimento = QStringLiteral("select f_insert_estmv(9590, pviprocod, 1, 'UN', 'UN', 1, '%1', 'GC', 1, 'TESTE', 'FATURAMENTO', 95911, 0) "
                                             "from pvi where pvipvcod = 95911 order by pviseq");
    const Passo faturarPedido{
        QStringLiteral("select f_travar_estoque_pedidos(array[95911])"),
        movimento.arg(QStringLiteral("S")),
        QStringLiteral("update pv set pvsta = 'FT' where pvcod = 95911"),
        QStringLiteral("select f_tratar_reserva(9590, 95911)"),
        movimento.arg(QStringLiteral("E")),
        QStringLiteral("update pv set pvsta = 'MP' where pvcod = 95911"),
        QStringLiteral("select f_tratar_reserva(9590, 95911)"),
    };
    const std::vector<std::vector<Passo>> estacoes{
        {gravarPedido, reservaEmpresa},
        {faturarPedido, reservaEmpresa},
        {reservaEmpresa, Passo{QStringLiteral("select f_corrige_res(9590)")}},
    };
    std::atomic<int> prontas{0};
    std::vector<QStringList> erros(estacoes.size());
    std::vector<std::thread> threads;
    for (size_t e = 0; e < estacoes.size(); ++e)
        threads.emplace_back([&, e] {
            auto banco = BancoTeste::novaConexao(QStringLiteral("estacao_reserva_%1").arg(e + 1));
            ++prontas;
            while (prontas < int(estacoes.size())) std::this_thread::yield();
            for (int i = 0; i < kRodadas; ++i)
                for (const Passo &passo : estacoes[e]) {
                    const bool transacao = passo.size() > 1;
                    try {
                        if (transacao) banco->iniciarTransacao();
                        for (const QString &sql : passo) Comando(banco.get(), sql);
                        if (transacao) banco->confirmarTransacao();
                    } catch (const Excecao &x) {
                        erros[e] << x.mensagem();
                        try {
                            if (transacao) banco->cancelarTransacao();
                        } catch (...) {
                        }
                    }
                }
        });
    for (auto &t : threads) t.join();
    for (size_t e = 0; e < estacoes.size(); ++e) EXPECT_TRUE(erros[e].isEmpty()) << "estacao " << e + 1 << ": " << erros[e].join(u'\n').toStdString();

    // every product's figure as its definition as the stations left it (each save recomputed its
    // products under their rows), and again after one more call, with nothing left to recompute
    const QString errados = QStringLiteral(
        "select count(*) from est e where e.estempparcod = 9590 and e.estqtderes is distinct from coalesce((select sum(i.pviqtdeate * i.pviuvemult) "
        "from pvi i join pv p on p.pvcod = i.pvipvcod where i.pvipvempparcod = 9590 and i.pviprocod = e.estprocod "
        "and p.pvsta in ('AA', 'AB', 'MP', 'MT', 'FN')), 0)");
    EXPECT_EQ(Contar(errados), 0);
    ExecutarComando(reservaEmpresa.first());
    EXPECT_EQ(Contar(errados), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from est_reserva_pendente where erpempparcod = 9590")), 0);
    // and every stock row as its movements left it
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from est where estempparcod = 9590 and estqtde <> 100000")), 0);
}

// What marks a product for the company's recompute, a table of changes made on another
// station's connection, committed or rolled back, each followed by the company's call: the
// figure after it (product 95921, 5 units reserved by order 95920 at the start; each change
// builds on the ones before), and whether
// the call made on this station while the change was still open already saw it (never: an
// open change's marks are out of sight, and they are not lost).
TEST_F(ReservaConcorrenciaTest, MarcasDasMudancasLevamAoRecalculo)
{
    const struct {
        const char *caso;
        std::vector<const char *> mudanca;
        bool confirma;
        int esperado;
    } casos[] = {
        {"linha nova de um pedido que reserva", {"insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtdeate, pviuvemult) "
                                                 "values (95920, 9592, 95921, 1, 2, 3, 1)"}, true, 8},
        {"linha nova desfeita", {"insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtdeate, pviuvemult) "
                                 "values (95920, 9592, 95921, 1, 2, 3, 1)"}, false, 8},
        {"quantidade atendida e multiplicador", {"update pvi set pviqtdeate = 2, pviuvemult = 6 where pvipvcod = 95920"}, true, 24},
        {"pedido faturado", {"update pv set pvsta = 'FT' where pvcod = 95920"}, true, 0},
        {"pedido de volta ao caixa", {"update pv set pvsta = 'MP' where pvcod = 95920"}, true, 24},
        {"operacao que passa a ser so fiscal", {"update opnf set opnfsta = 'C' where opnfcod = 95920"}, true, 0},
        {"operacao de volta a comercial", {"update opnf set opnfsta = 'GC' where opnfcod = 95920"}, true, 24},
        {"linha excluida", {"delete from pvi where pvipvcod = 95920"}, true, 0},
        {"ordem de producao aberta com materia-prima", {"insert into op (opcod, opempparcod, opsta) values (95920, 9592, 'AA')",
                                                       "insert into opi (opiopcod, opiprocod, opiqtde, opiqtdeate, opiqtdeperda) values (95920, 95929, 4, 0, 0)",
                                                       "insert into opimp (opimpopiopcod, opimpopiprocod, opimpprocod, opimpqtde) values (95920, 95929, 95921, 2)"},
         true, 8},
        {"ordem parcialmente produzida", {"update opi set opiqtdeate = 1, opiqtdeperda = 1 where opiopcod = 95920"}, true, 4},
        {"ordem produzida", {"update op set opsta = 'PD' where opcod = 95920"}, true, 0},
    };
    for (const QString &sql : {QStringLiteral("insert into opnf (opnfcod, opnfsta) values (95920, 'GC') on conflict do nothing"),
                               QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estqtderes) values (9592, 95921, 100, 0)"),
                               QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod) values (95920, 9592, 'MP', 95920)"),
                               QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtdeate, pviuvemult) "
                                              "values (95920, 9592, 95921, 1, 1, 5, 1)"),
                               QStringLiteral("select f_tratar_reserva(9592)")})
        ExecutarComando(sql);
    const QString reservado = QStringLiteral("select cast(estqtderes as integer) from est where estempparcod = 9592 and estprocod = 95921");
    ASSERT_EQ(Contar(reservado), 5);
    auto outra = BancoTeste::novaConexao(QStringLiteral("outra_estacao_marcas"));
    for (const auto &c : casos) {
        const int antes = Contar(reservado);
        outra->iniciarTransacao();
        for (const char *sql : c.mudanca) Comando(outra.get(), QString::fromUtf8(sql));
        // this station's call while the change is open: nothing of it yet
        ExecutarComando(QStringLiteral("select f_tratar_reserva(9592)"));
        EXPECT_EQ(Contar(reservado), antes) << c.caso;
        if (c.confirma) outra->confirmarTransacao();
        else outra->cancelarTransacao();
        ExecutarComando(QStringLiteral("select f_tratar_reserva(9592)"));
        EXPECT_EQ(Contar(reservado), c.esperado) << c.caso;
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from est_reserva_pendente where erpempparcod = 9592")), 0) << c.caso;
    }
    // a stock row created after an order reserves its product takes the figure at the next call
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtdeate, pviuvemult) "
                                   "values (95920, 9592, 95922, 1, 3, 7, 1)"));
    ExecutarComando(QStringLiteral("select f_tratar_reserva(9592)"));
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde) values (9592, 95922, 100)"));
    ExecutarComando(QStringLiteral("select f_tratar_reserva(9592)"));
    EXPECT_EQ(Contar(QStringLiteral("select cast(estqtderes as integer) from est where estempparcod = 9592 and estprocod = 95922")), 7);
    // a figure written by hand marks nothing: the company's call leaves it, the correction's
    // whole pass (f_corrige_res) sets it back
    ExecutarComando(QStringLiteral("update est set estqtderes = 99 where estempparcod = 9592 and estprocod = 95922"));
    ExecutarComando(QStringLiteral("select f_tratar_reserva(9592)"));
    EXPECT_EQ(Contar(QStringLiteral("select cast(estqtderes as integer) from est where estempparcod = 9592 and estprocod = 95922")), 99);
    ExecutarComando(QStringLiteral("select f_corrige_res(9592)"));
    EXPECT_EQ(Contar(QStringLiteral("select cast(estqtderes as integer) from est where estempparcod = 9592 and estprocod = 95922")), 7);
}


// What the reserving orders were served, kept as it changes (est_servido_pedido): after each
// change of a table (each building on the ones before) the kept sum of every product, per
// typing flag, is the sum of its lines; the order's reservation reads it; a kept row made
// wrong by hand is rebuilt by the correction's whole pass once the figure shows it.
TEST_F(ReservaConcorrenciaTest, SomaGuardadaDosPedidosIgualAsLinhas)
{
    for (const QString &sql : {QStringLiteral("insert into opnf (opnfcod, opnfsta) values (95930, 'GC') on conflict do nothing"),
                               QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estqtderes) select 9593, p, 100, 0 "
                                              "from generate_series(95931, 95933) p"),
                               QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvsit, pvopnfcod) values (95930, 9593, 'AA', 'APROVADO', 95930), "
                                              "(95931, 9593, 'AA', 'DIGITANDO', 95930)")})
        ExecutarComando(sql);
    const struct {
        const char *caso;
        const char *mudanca;
    } casos[] = {
        {"linhas novas", "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtdeate, pviuvemult) values "
                         "(95930, 9593, 95931, 1, 1, 5, 1), (95930, 9593, 95932, 1, 2, 2, 6), (95931, 9593, 95931, 1, 1, 3, 1)"},
        {"quantidade e multiplicador", "update pvi set pviqtdeate = 4, pviuvemult = 2 where pvipvcod = 95930 and pviseq = 1"},
        {"linha passa a outro produto", "update pvi set pviprocod = 95933 where pvipvcod = 95930 and pviseq = 2"},
        {"pedido sai da digitacao", "update pv set pvsit = 'APROVADO' where pvcod = 95931"},
        {"pedido volta a digitacao", "update pv set pvsit = 'DIGITANDO' where pvcod = 95931"},
        {"pedido faturado", "update pv set pvsta = 'FT' where pvcod = 95930"},
        {"pedido de volta ao caixa", "update pv set pvsta = 'MP' where pvcod = 95930"},
        {"operacao so fiscal", "update opnf set opnfsta = 'C' where opnfcod = 95930"},
        {"operacao comercial", "update opnf set opnfsta = 'GC' where opnfcod = 95930"},
        {"linha excluida", "delete from pvi where pvipvcod = 95930 and pviseq = 1"},
        {"pedido excluido com as linhas", "delete from pv where pvcod = 95931"},
    };
    // products whose kept sum (per flag) differs from the lines of the reserving orders
    const QString diferentes = QStringLiteral(
        "select count(*) from (select i.pviprocod as procod, coalesce(p.pvsit, '') = 'DIGITANDO' as dig, sum(i.pviqtdeate * i.pviuvemult) as q "
        "from pvi i join pv p on p.pvcod = i.pvipvcod and p.pvempparcod = i.pvipvempparcod where i.pvipvempparcod = 9593 "
        "and f_reserva_pedido_reserva(p.pvsta, p.pvopnfcod) group by 1, 2) l full join (select espprocod as procod, espdigitando as dig, "
        "sum(espqtde) as q from est_servido_pedido where espempparcod = 9593 group by 1, 2) k on k.procod = l.procod and k.dig = l.dig "
        "where coalesce(l.q, 0) <> coalesce(k.q, 0)");
    const QString reservaErrada = QStringLiteral(
        "select count(*) from est e where e.estempparcod = 9593 and e.estqtderes <> coalesce((select sum(i.pviqtdeate * i.pviuvemult) from pvi i "
        "join pv p on p.pvcod = i.pvipvcod where i.pvipvempparcod = 9593 and i.pviprocod = e.estprocod and f_reserva_pedido_reserva(p.pvsta, p.pvopnfcod)), 0)");
    for (const auto &c : casos) {
        ExecutarComando(QString::fromUtf8(c.mudanca));
        EXPECT_EQ(Contar(diferentes), 0) << c.caso;
        ExecutarComando(QStringLiteral("select f_tratar_reserva(9593)"));
        EXPECT_EQ(Contar(reservaErrada), 0) << c.caso;
        EXPECT_EQ(Contar(diferentes), 0) << c.caso << " (depois de somar)";
    }
    EXPECT_EQ(Contar(QStringLiteral("select cast(estqtderes as integer) from est where estempparcod = 9593 and estprocod = 95933")), 12);
    // a kept row wrong by hand reaches the figure at the product's next recompute; the
    // correction's whole pass then finds the figure wrong and rebuilds the kept rows from the
    // lines
    ExecutarComando(QStringLiteral("insert into est_servido_pedido (espempparcod, espprocod, espdigitando, espqtde) values (9593, 95933, false, 40)"));
    ExecutarComando(QStringLiteral("select f_tratar_reserva(9593, null, null, array[95933])"));
    EXPECT_EQ(Contar(QStringLiteral("select cast(estqtderes as integer) from est where estempparcod = 9593 and estprocod = 95933")), 52);
    ExecutarComando(QStringLiteral("select f_corrige_res(9593)"));
    EXPECT_EQ(Contar(diferentes), 0);
    EXPECT_EQ(Contar(reservaErrada), 0);
    EXPECT_EQ(Contar(QStringLiteral("select cast(estqtderes as integer) from est where estempparcod = 9593 and estprocod = 95933")), 12);
}


// A save waiting for a stock row another station holds keeps none of its other rows meanwhile
// (f_travar_estoque): while B waits for the second product, a third station takes the first at
// once; when the holder commits, B has both.
TEST_F(ReservaConcorrenciaTest, QuemEsperaUmaLinhaNaoPrendeAsOutras)
{
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde) select 9594, p, 10 from generate_series(95941, 95942) p"));
    auto a = BancoTeste::novaConexao(QStringLiteral("estacao_a_linha"));
    a->iniciarTransacao();
    Comando(a.get(), QStringLiteral("select 1 from est where estempparcod = 9594 and estprocod = 95942 for update"));
    std::atomic<int> pidB{0};
    std::atomic<bool> terminouB{false};
    QString erroB;
    std::thread b([&] {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_b_linha"));
        TConsulta pid(QStringLiteral("select pg_backend_pid()"), conexao.get());
        pid.abrir();
        pidB = pid.valor(0).toInt();
        try {
            conexao->iniciarTransacao();
            Comando(conexao.get(), QStringLiteral("select f_travar_estoque(9594, array[95941, 95942])"));
            // both rows held by B now: nobody else takes them
            auto c2 = BancoTeste::novaConexao(QStringLiteral("estacao_d_linha"));
            TConsulta tenta(QStringLiteral("select count(*) from (select 1 from est where estempparcod = 9594 for update skip locked) x"), c2.get());
            tenta.abrir();
            if (tenta.valor(0).toInt() != 0) erroB = QStringLiteral("linhas livres depois de presas");
            conexao->confirmarTransacao();
        } catch (const Excecao &e) {
            erroB = e.mensagem();
        }
        terminouB = true;
    });
    ASSERT_TRUE(BancoTeste::aguardarBloqueio(pidB));
    // B waits for 95942 and holds nothing: a third station takes 95941 without waiting
    auto c = BancoTeste::novaConexao(QStringLiteral("estacao_c_linha"));
    c->iniciarTransacao();
    EXPECT_NO_THROW(Comando(c.get(), QStringLiteral("select 1 from est where estempparcod = 9594 and estprocod = 95941 for update nowait")));
    c->cancelarTransacao();
    EXPECT_FALSE(terminouB);
    a->confirmarTransacao();
    b.join();
    EXPECT_TRUE(erroB.isEmpty()) << erroB.toStdString();
}

// An order's save serves its lines first without the stock rows and confirms the serving under
// them as its last statement: what another save took and committed in between is no longer
// free. Order A (10 units asked of a product with 10) is served whole at first; order B takes 8
// and commits; A's confirmation serves 2 and writes its totals again; the company's recompute
// after the commits (as every save ends) reserves what was served.
TEST_F(ReservaConcorrenciaTest, AtendimentoConfirmadoSobALinhaDeEstoque)
{
    for (const QString &sql : {
             QStringLiteral("insert into opnf (opnfcod, opnfsta) values (95961, 'G') on conflict do nothing"),
             QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estqtderes) values (9596, 95961, 10, 0)"),
             QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvvlfrete) values (95960, 9596, 'AA', 95961, 0), (95962, 9596, 'AA', 95961, 0)"),
             QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviuvemult, pvivlven, pvivltab) "
                            "values (95960, 9596, 95961, 1, 1, 10, 0, 1, 3, 3), (95962, 9596, 95961, 1, 1, 8, 0, 1, 3, 3)"),
         })
        ExecutarComando(sql);
    auto a = BancoTeste::novaConexao(QStringLiteral("estacao_a_confirma"));
    a->iniciarTransacao();
    Comando(a.get(), QStringLiteral("select f_atender_itens_pedido(9596, 95960, 0, false, true, false)"));
    Comando(a.get(), QStringLiteral("select f_pv_totais(95960)"));
    {
        TConsulta q(QStringLiteral("select pviqtdeate::integer from pvi where pvipvcod = 95960"), a.get());
        q.abrir();
        EXPECT_EQ(q.valor(0).toInt(), 10);
    }
    // B saves whole meanwhile: A holds no stock row yet, so B neither waits nor sees A
    ExecutarComando(QStringLiteral("select f_confirmar_atendimento_pedido(9596, 95962, 0, false, true, true)"));
    EXPECT_EQ(Contar(QStringLiteral("select pviqtdeate::integer from pvi where pvipvcod = 95962")), 8);
    Comando(a.get(), QStringLiteral("select f_confirmar_atendimento_pedido(9596, 95960, 0, false, true, true)"));
    a->confirmarTransacao();
    EXPECT_EQ(Contar(QStringLiteral("select pviqtdeate::integer from pvi where pvipvcod = 95960")), 2);
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvvltotalate from pv where pvcod = 95960"))), Decimal(6));
    ExecutarComando(QStringLiteral("select f_tratar_reserva(9596)"));
    EXPECT_EQ(Contar(QStringLiteral("select estqtderes::integer from est where estempparcod = 9596 and estprocod = 95961")), 10);
}

} // namespace

namespace {

// An invoice deletes its products' marks before it takes their stock rows
// (f_reservar_diferenca_antes): the company's recompute after another save's commit, which takes
// a free stock row of those products meanwhile, leaves those marks to it instead of waiting for
// them (the invoice then waits for that row: waiting on each other would be a deadlock). The
// invoice then counts under the row what is not yet counted, and the figure is its definition.
TEST_F(ReservaConcorrenciaTest, MarcasQueANotaApagaNaoPrendemORecalculo)
{
    for (const QString &sql : {QStringLiteral("insert into opnf (opnfcod, opnfsta) values (95970, 'GC') on conflict do nothing"),
                               QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estqtderes) values (9597, 95971, 100, 0)"),
                               QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod) values (95970, 9597, 'MP', 95970)"),
                               QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtdeate, pviuvemult) "
                                              "values (95970, 9597, 95971, 1, 1, 5, 1)")})
        ExecutarComando(sql);
    ASSERT_GT(Contar(QStringLiteral("select count(*) from est_reserva_pendente where erpempparcod = 9597")), 0);
    auto nota = BancoTeste::novaConexao(QStringLiteral("estacao_nota_marcas"));
    nota->iniciarTransacao();
    Comando(nota.get(), QStringLiteral("select f_reservar_diferenca_antes(9597, array[95971])"));
    // the recompute after another commit: the row is free, the marks held by the invoice
    auto recalculo = BancoTeste::novaConexao(QStringLiteral("estacao_recalculo_marcas"));
    Comando(recalculo.get(), QStringLiteral("set lock_timeout = '3s'"));
    EXPECT_NO_THROW(Comando(recalculo.get(), QStringLiteral("select f_tratar_reserva(9597)")));
    EXPECT_EQ(Contar(QStringLiteral("select cast(estqtderes as integer) from est where estempparcod = 9597 and estprocod = 95971")), 5);
    // the invoice goes on under the row: nothing left to count, the figure stays
    Comando(nota.get(), QStringLiteral("select 1 from est where estempparcod = 9597 and estprocod = 95971 for update"));
    Comando(nota.get(), QStringLiteral("select f_reservar_diferenca(9597, array[95971])"));
    nota->confirmarTransacao();
    ExecutarComando(QStringLiteral("select f_tratar_reserva(9597)"));
    EXPECT_EQ(Contar(QStringLiteral("select cast(estqtderes as integer) from est where estempparcod = 9597 and estprocod = 95971")), 5);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from est_reserva_pendente where erpempparcod = 9597")), 0);
}

} // namespace

namespace {

// The company's call after a commit: one runs at a time, one waits for it, a third returns at
// once; the one waiting reads the marks of the saves committed before it started, so the
// figure ends as its definition. A call inside a transaction that has written never waits.
TEST_F(ReservaConcorrenciaTest, UmaChamadaDaEmpresaDeCadaVezEUmaEsperando)
{
    for (const QString &sql : {QStringLiteral("insert into opnf (opnfcod, opnfsta) values (95980, 'GC') on conflict do nothing"),
                               QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estqtderes) values (9598, 95981, 100, 0)"),
                               QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod) values (95980, 9598, 'MP', 95980)"),
                               QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtdeate, pviuvemult) "
                                              "values (95980, 9598, 95981, 1, 1, 5, 1)")})
        ExecutarComando(sql);
    const QString reservado = QStringLiteral("select cast(estqtderes as integer) from est where estempparcod = 9598 and estprocod = 95981");
    // A: a call running, its transaction still open
    auto a = BancoTeste::novaConexao(QStringLiteral("reserva_empresa_a"));
    a->iniciarTransacao();
    Comando(a.get(), QStringLiteral("select f_tratar_reserva(9598)"));
    // B: waits for it
    std::atomic<int> pidB{0};
    QString erroB;
    std::thread b([&] {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("reserva_empresa_b"));
        TConsulta pid(QStringLiteral("select pg_backend_pid()"), conexao.get());
        pid.abrir();
        pidB = pid.valor(0).toInt();
        try {
            Comando(conexao.get(), QStringLiteral("select f_tratar_reserva(9598)"));
        } catch (const Excecao &e) {
            erroB = e.mensagem();
        }
    });
    ASSERT_TRUE(BancoTeste::aguardarBloqueio(pidB));
    // C: a save committed, then its call: returns at once (lock timeout never reached)
    auto c = BancoTeste::novaConexao(QStringLiteral("reserva_empresa_c"));
    Comando(c.get(), QStringLiteral("set lock_timeout = '2s'"));
    Comando(c.get(), QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtdeate, pviuvemult) "
                                    "values (95980, 9598, 95981, 1, 2, 3, 1)"));
    EXPECT_NO_THROW(Comando(c.get(), QStringLiteral("select f_tratar_reserva(9598)")));
    // D: inside a transaction that has written, runs at once
    c->iniciarTransacao();
    Comando(c.get(), QStringLiteral("update pv set pvobs = 'x' where pvcod = 95980"));
    EXPECT_NO_THROW(Comando(c.get(), QStringLiteral("select f_tratar_reserva(9598)")));
    c->cancelarTransacao();
    a->confirmarTransacao();
    b.join();
    EXPECT_TRUE(erroB.isEmpty()) << erroB.toStdString();
    EXPECT_EQ(Contar(reservado), 8);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from est_reserva_pendente where erpempparcod = 9598")), 0);
}

} // namespace
