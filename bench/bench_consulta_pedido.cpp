// Cost of the order query of one month (SQLConsultaPedido with its conditions bound) against
// the bare SELECT: the same statement with the values written in, sent through libpq, over 20 000 and 2 000 000
// order items spread over twelve months. Target: at most 2x the bare SELECT.
//
//   bench_consulta_pedido [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "sales/orders/ConsultaPedido.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <cstdio>

namespace {

constexpr int kEmpresaConsulta = 9870;
int64_t g_itensConsulta = -1;

// One order per 10 items, entry times spread over the last year.
void PrepararConsulta(int64_t itens)
{
    if (g_itensConsulta == itens) return;
    ExecutarComando(QStringLiteral("delete from pvi where pvipvempparcod = :0"), kEmpresaConsulta);
    ExecutarComando(QStringLiteral("delete from pv where pvempparcod = :0"), kEmpresaConsulta);
    const qlonglong pedidos = itens / 10;
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvnumped, pvempparcod, pvsta, pvcadhorario, pvvltotal, pvvltotalate) "
                                   "select 97000000 + g, 97000000 + g, :0, (array['AA','AB','MP','AP','FT'])[1 + g % 5], "
                                   "timestamp '2026-01-01' + make_interval(secs => (g * 31536000.0 / :1)), 100, 90 from generate_series(1, :2) g"),
                    {kEmpresaConsulta, pedidos, pedidos});
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviuvemult) "
                                   "select 97000000 + o, :0, k + 1, 97000001 + (o * 10 + k) % 5000, 1, 3, 2, 1 "
                                   "from generate_series(1, :1) o cross join generate_series(0, 9) k"),
                    {kEmpresaConsulta, pedidos});
    // visibility and statistics settled, so neither side pays for the fresh rows first
    ExecutarComando(QStringLiteral("vacuum analyze pv"));
    ExecutarComando(QStringLiteral("vacuum analyze pvi"));
    g_itensConsulta = itens;
}

FiltroConsultaPedido FiltroMes()
{
    FiltroConsultaPedido f;
    f.empresa = kEmpresaConsulta;
    f.qualquerData = false;
    f.de = QDate(2026, 3, 1);
    f.ate = QDate(2026, 3, 31);
    f.status = {QStringLiteral("AA"), QStringLiteral("AB"), QStringLiteral("MP")};
    return f;
}

void Nosso_ConsultaMes(benchmark::State &s)
{
    PrepararConsulta(s.range(0));
    const TFiltroSQL sql = SQLConsultaPedido(FiltroMes());
    for (auto _ : s) {
        try {
            auto q = AbrirConsulta(sql.sql, QVariant(sql.valores));
            benchmark::DoNotOptimize(q->quantidadeLinhas());
        } catch (const std::exception &e) {
            s.SkipWithError(e.what());
            break;
        }
    }
    s.SetItemsProcessed(s.iterations() * s.range(0));
}

// The statement with each ":n" replaced by its value as a literal (numbers, dates, quoted text).
QString SelectEscrito(const TFiltroSQL &f)
{
    static const QRegularExpression marca(QStringLiteral("(?<!:):(\\d+)\\b"));
    QList<QRegularExpressionMatch> marcas;
    for (auto it = marca.globalMatch(f.sql); it.hasNext();) marcas << it.next();
    QString texto = f.sql;
    // from the end, so the positions before stay valid
    for (auto m = marcas.crbegin(); m != marcas.crend(); ++m) {
        const QVariant v = f.valores.at(m->captured(1).toInt());
        QString literal = v.toString();
        if (v.typeId() == QMetaType::QDate) literal = u'\'' + v.toDate().toString(Qt::ISODate) + u'\'';
        else if (v.typeId() == QMetaType::QString) literal = u'\'' + literal.replace(u'\'', QStringLiteral("''")) + u'\'';
        texto.replace(m->capturedStart(), m->capturedLength(), literal);
    }
    return texto;
}

void Libpq_SelectNu(benchmark::State &s)
{
    PrepararConsulta(s.range(0));
    PGconn *c = TControleTransacao::ObterDatabase()->pg();
    const QByteArray texto = SelectEscrito(SQLConsultaPedido(FiltroMes())).toUtf8();
    const char *sql = texto.constData();
    for (auto _ : s) {
        PGresult *r = PQexec(c, sql);
        if (Falhou(s, r, PGRES_TUPLES_OK)) break;
        PQclear(r);
    }
    s.SetItemsProcessed(s.iterations() * s.range(0));
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        for (int64_t n : zvbench::Tamanhos({20000, 2000000})) {
            zvbench::Caso("Nosso_ConsultaMes", Nosso_ConsultaMes)->Arg(n)->Unit(benchmark::kMillisecond);
            zvbench::Caso("Libpq_SelectNu", Libpq_SelectNu)->Arg(n)->Unit(benchmark::kMillisecond);
        }
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("consulta do mês / select nu (2 000 000 itens)", "Nosso_ConsultaMes/2000000", "Libpq_SelectNu/2000000", 2.0)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_consulta_pedido: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
