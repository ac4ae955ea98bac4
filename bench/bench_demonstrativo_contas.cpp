// The statement of management accounts for one account group and one month, over generated
// cash movements: the statement as the window runs it (SelecionarDemonstrativoContas: the
// rows into the grid's dataset, count and total) against the bare filtered SELECT of the same
// rows through libpq on the same connection. Target, measured in one run: at most 2x at
// 5 000 000 movements, the two timed in the same turns.
//
// The movements go to company 77 (codes from 80 000 001), spread over 20 generated groups of
// 10 accounts each and five years of reconciliation dates, one in ten not settled. They are
// generated again whenever their count differs from the case's size.
//
//   bench_demonstrativo_contas [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, 20 000 movements, every case once, no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "CargaNotas.h"
#include "fumaca.h"

#include "finance/titles/registers/DemonstrativoContas.h"
#include "framework/data/DataSet.h"
#include "framework/db/ConsultasSQL.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <libpq-fe.h>
#include <memory>
#include <vector>
#include <stdexcept>

namespace {

constexpr int kEmpresa = 77;
constexpr int kPrimeiroMov = 80000000;
constexpr int kPrimeiroGrupo = 970000;
constexpr int kPrimeiraConta = 970000;
constexpr int kGrupo = kPrimeiroGrupo + 7;

FiltroDemContas filtroMes()
{
    FiltroDemContas f;
    f.grupo = kGrupo;
    f.inicio = QDate(2024, 3, 1);
    f.fim = QDate(2024, 3, 31);
    return f;
}

void GerarMovimentos(int64_t n)
{
    ExecutarComando(QStringLiteral("insert into grupo_conta (gc_id, gc_descricao, gc_codigo) "
                                   "select :0 + g, 'GRUPO BENCH ' || g, 'B' || g from generate_series(0, 19) as s(g) on conflict do nothing"),
                    kPrimeiroGrupo);
    ExecutarComando(QStringLiteral("insert into conta (conta_id, conta_descricao, conta_codigo, conta_tipo, conta_tipo_conta, conta_gc_id) "
                                   "select :0 + c, 'CONTA BENCH ' || c, 'B.' || c, 'D', 'V', :1 + c / 10 "
                                   "from generate_series(0, 199) as s(c) on conflict do nothing"),
                    {kPrimeiraConta, kPrimeiroGrupo});
    const int64_t existentes = ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from cxmv where cxmvempparcod = :0"), kEmpresa));
    if (existentes == n) return;
    ExecutarComando(QStringLiteral("delete from cxmv where cxmvempparcod = :0"), kEmpresa);
    // millions of rows: cxmv's indexes built again after the load (CargaNotas.h)
    EmTransacao([&] {
        CarregarComIndicesRefeitos(QStringLiteral("cxmv"), [&] {
            ExecutarComando(QStringLiteral("insert into cxmv (cxmvempparcod, cxmvcod, cxmvsta, cxmvv, cxmv_conta_id, cxmv_d_conc, cxmvobs) "
                                           "select :0, :1 + i, case when i % 10 = 0 then 'A' else 'B' end, ((cast(i as bigint) * 7919) % 100000) / 100.0, "
                                           ":2 + (i * 31) % 200, date '2021-01-01' + (i % 1826), 'MOV ' || i "
                                           "from generate_series(1, cast(:3 as integer)) as s(i)"),
                            {kEmpresa, kPrimeiroMov, kPrimeiraConta, qlonglong(n)});
        });
    });
    ExecutarComando(QStringLiteral("analyze cxmv"));
}

// The statement as the window runs it: into the grid's dataset, with its count and total.
std::unique_ptr<TDataSet> g_grade;   // the grid's dataset, kept from one run to the next as the window's

void Nosso_Demonstrativo()
{
    g_grade->fechar();
    const ResumoDemContas r = SelecionarDemonstrativoContas(*g_grade, filtroMes());
    benchmark::DoNotOptimize(r.quantidade);
}

// The same text through libpq's own placeholders and call, on the same connection.
class SelectFiltrado {
public:
    SelectFiltrado()
    {
        const ConsultaDemContas c = MontarDemonstrativoContas(filtroMes());
        QString sql = c.sql;
        for (int i = int(c.parametros.size()) - 1; i >= 0; --i)
            sql.replace(QStringLiteral(":") + QString::number(i), QStringLiteral("$") + QString::number(i + 1));
        m_texto = sql.toUtf8();
        m_valores = {QByteArray::number(kGrupo), filtroMes().inicio.toString(Qt::ISODate).toUtf8(),
                     filtroMes().fim.toString(Qt::ISODate).toUtf8()};
    }
    void operator()() const
    {
        const char *v[3] = {m_valores[0].constData(), m_valores[1].constData(), m_valores[2].constData()};
        PGresult *r = PQexecParams(TControleTransacao::ObterDatabase()->pg(), m_texto.constData(), 3, nullptr, v, nullptr, nullptr, 0);
        const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK;
        const QString erro = ok ? QString() : QString::fromUtf8(PQresultErrorMessage(r));
        benchmark::DoNotOptimize(PQntuples(r));
        PQclear(r);
        if (!ok) throw std::runtime_error(erro.toStdString());
    }

private:
    QByteArray m_texto;
    std::vector<QByteArray> m_valores;
};

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        // the two in turns at each size, the target on their ratio turn by turn (Alvos.h,
        // AlvoRazao): timed as cases apart, each met other neighbours (1.24x-2.07x in full runs)
        for (int64_t n : zvbench::Tamanhos({20000, 5000000}))
            zvbench::CasoEmTurnos("Demonstrativo", n,
                                  [](int64_t q) {
                                      GerarMovimentos(q);
                                      if (!g_grade) g_grade = std::make_unique<TDataSet>();
                                  },
                                  {{"Nosso_Demonstrativo", Nosso_Demonstrativo}, {"Libpq_SelectFiltrado", SelectFiltrado()}})
                ->Unit(benchmark::kMillisecond);
        status = zvbench::Executar(argc, argv);
        g_grade.reset();
        if (!zvbench::AlvoRazao("demonstrativo / select filtrado", "Nosso_Demonstrativo/5000000", "Libpq_SelectFiltrado/5000000", 2.0))
            status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_demonstrativo_contas: %s\n", e.what());
        status = 1;
    }
    g_grade.reset();
    return zvbench::Concluir(status);
}
