// The reserved stock under stations at work at once, each on its own connection, over the same
// five products, a fixed number of rounds each (bounded by count, not by time): one saves its
// order (lines served in the reverse of product order, then the order's reservation, then the
// company's after the commit); one invoices its order as the invoicing does (the orders' and
// stock rows locked first, the movements item by item in the reverse of product order, the
// order's status and reservation, the company's after the commit); one recomputes the company
// again and again, as the windows that open do. With one lock order everywhere none meets a
// deadlock, and afterwards every product's reservation is the figure of its definition.
#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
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

    // every product's figure as its definition, and nothing left to recompute
    ExecutarComando(reservaEmpresa.first());
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(*) from est e where e.estempparcod = 9590 and e.estqtderes is distinct from coalesce((select sum(i.pviqtdeate * i.pviuvemult) "
                  "from pvi i join pv p on p.pvcod = i.pvipvcod where i.pvipvempparcod = 9590 and i.pviprocod = e.estprocod "
                  "and p.pvsta in ('AA', 'AB', 'MP', 'MT', 'FN')), 0)")),
              0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from est_reserva_pendente where erpempparcod = 9590")), 0);
    // and every stock row as its movements left it
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from est where estempparcod = 9590 and estqtde <> 100000")), 0);
}

} // namespace
