// DANFE drawing cost per page: a note of 400 items (many pages) against a one-page note,
// measured in one run. The target: the long note costs at most 1.2x per page what the short
// one costs (counter razao_por_pagina of the case Nosso_Danfe400Itens).
//
//   bench_danfe [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, every case once on its smallest size, no timing asserted (fumaca.h).
#include "fumaca.h"

#include "edocs/nfe/DanfeNFe.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <chrono>

namespace {

TNotaNFe notaDeItens(int itens)
{
    TNotaNFe n;
    n.Id = QStringLiteral("NFe35261211222333000181550010000028011234567890");
    n.ide.nNF = 2801;
    n.ide.serie = 1;
    n.ide.natOp = QStringLiteral("VENDA DE MERCADORIA");
    n.ide.dhEmi = QDateTime(QDate(2026, 12, 10), QTime(9, 30));
    n.emitente.xNome = QStringLiteral("DISTRIBUIDORA NORMAL LTDA");
    n.emitente.CNPJ = QStringLiteral("11222333000181");
    n.dest.xNome = QStringLiteral("CLIENTE ATACADO SA");
    for (int i = 1; i <= itens; ++i) {
        TItemNFe it;
        it.nItem = i;
        it.cProd = QString::number(27100 + i);
        it.xProd = QStringLiteral("PRODUTO DE TESTE NUMERO %1").arg(i);
        it.NCM = QStringLiteral("22021000");
        it.CFOP = QStringLiteral("5102");
        it.uCom = QStringLiteral("UN");
        it.qCom = Decimal::deTexto(u"2");
        it.vUnCom = Decimal::deTexto(u"10.5");
        it.vProd = Decimal::deTexto(u"21");
        n.det << it;
    }
    return n;
}

// Microseconds per page of drawing the note once.
double usPorPagina(const TNotaNFe &n, int *paginas)
{
    QBuffer destino;
    destino.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&destino);
    pdf.setResolution(150);
    const auto t0 = std::chrono::steady_clock::now();
    *paginas = DesenharDanfe(pdf, n, TDadosDanfe());
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / *paginas;
}

void Danfe(benchmark::State &s)
{
    const TNotaNFe curta = notaDeItens(10), longa = notaDeItens(int(s.range(0)));
    double curtaUs = 0, longaUs = 0;
    int paginasLonga = 0;
    for (auto _ : s) {
        int p = 0;
        curtaUs += usPorPagina(curta, &p);
        longaUs += usPorPagina(longa, &paginasLonga);
    }
    s.counters["paginas"] = paginasLonga;
    s.counters["curta_us_pagina"] = curtaUs / double(s.iterations());
    s.counters["longa_us_pagina"] = longaUs / double(s.iterations());
    s.counters["razao_por_pagina"] = longaUs / curtaUs;
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    for (int64_t n : zvbench::Tamanhos({400}))
        zvbench::Caso("Nosso_Danfe400Itens", Danfe)->Arg(n)->Unit(benchmark::kMillisecond);
    int status = zvbench::Executar(argc, argv);
    if (!zvbench::Alvo("por página, 400 itens / uma página", zvbench::Contador("Nosso_Danfe400Itens/400", "razao_por_pagina"), 1.2)) status = 1;
    return zvbench::Concluir(status);
}
