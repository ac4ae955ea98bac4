// The printed listing of "Visualizar Impressão" drawn to PDF, measured in one run:
//  - razao_pdf_memoria: the listing (rows read through the grid's callback, cells fitted,
//    pages broken every 66 rows with their header) against drawing the same cell texts from
//    memory at the same places; target at most 2x;
//  - razao_dobro: twice the rows against the rows; target at most 2.2x (linear).
//
//   bench_listagem [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, every case once on its smallest size, no timing asserted (fumaca.h).
#include "fumaca.h"

#include "framework/output/PaginaDesenhada.h"
#include "reports/ListagemImpressa.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <chrono>

namespace {

TListagemImpressa listagem(int linhas)
{
    TListagemImpressa l;
    l.titulo = QStringLiteral("Listagem de Clientes");
    l.cidadeData = QStringLiteral("SAO PAULO, 05 de março de 2024");
    l.colunas = {{QStringLiteral("Código"), 8}, {QStringLiteral("Nome"), 30}, {QStringLiteral("Cidade"), 20}};
    l.linhas = linhas;
    l.valor = [](int linha, int coluna) {
        return coluna == 0 ? QString::number(linha + 1) : coluna == 1 ? QStringLiteral("CLIENTE %1 LTDA").arg(linha + 1) : QStringLiteral("SAO PAULO");
    };
    return l;
}

template <class Desenho>
double ms(Desenho desenhar)
{
    QBuffer destino;
    destino.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&destino);
    pdf.setResolution(300);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    const auto t0 = std::chrono::steady_clock::now();
    QPainter pintor(&pdf);
    TPaginaDesenhada pagina(pintor, pdf);
    desenhar(pagina);
    pintor.end();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

double msListagem(int linhas)
{
    const TListagemImpressa l = listagem(linhas);
    const TDisposicaoListagem d = DisporColunasListagem(l.colunas);
    return ms([&](TPaginaDesenhada &p) { DesenharListagem(p, l, d); });
}

// The same cells, already fitted and held in memory, drawn at the same places.
double msMemoria(int linhas)
{
    const TListagemImpressa l = listagem(linhas);
    const TDisposicaoListagem d = DisporColunasListagem(l.colunas);
    QList<QStringList> celulas;
    celulas.reserve(linhas);
    for (int r = 0; r < linhas; ++r) {
        QStringList linha;
        for (int c = 0; c < l.colunas.size(); ++c) linha << l.valor(r, c).leftJustified(l.colunas.at(c).caracteres, u' ', true);
        celulas << linha;
    }
    return ms([&](TPaginaDesenhada &p) {
        p.definirFonte(QStringLiteral("Arial"), 8);
        p.linha = 2;
        for (int r = 0; r < linhas; ++r) {
            if (r > 0 && r % LinhasPorPaginaListagem == 0) {
                p.novaPagina();
                p.linha = 2;
            }
            for (int c = 0; c < celulas.at(r).size(); ++c) p.imprimir(celulas.at(r).at(c), d.x.at(c), false, false);
            p.linhaEmBranco();
        }
    });
}

void Listagem(benchmark::State &s)
{
    const int n = int(s.range(0));
    double listagemMs = 0, memoriaMs = 0, dobroMs = 0;
    for (auto _ : s) {
        memoriaMs += msMemoria(n);
        listagemMs += msListagem(n);
        dobroMs += msListagem(2 * n);
    }
    s.counters["listagem_ms"] = listagemMs / double(s.iterations());
    s.counters["memoria_ms"] = memoriaMs / double(s.iterations());
    s.counters["razao_pdf_memoria"] = listagemMs / memoriaMs;
    s.counters["razao_dobro"] = dobroMs / listagemMs;
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    for (int64_t n : zvbench::Tamanhos({500, 100000}))
        zvbench::Caso("Nosso_Listagem", Listagem)->Arg(n)->Iterations(1)->Unit(benchmark::kMillisecond);
    const int status = zvbench::Executar(argc, argv);
    zvbench::Alvo("listagem de 100 000 em PDF / as mesmas paginas da memoria", zvbench::Contador("Nosso_Listagem/100000", "razao_pdf_memoria"), 2.0);
    zvbench::Alvo("listagem de 200 000 / 100 000", zvbench::Contador("Nosso_Listagem/100000", "razao_dobro"), 2.2);
    return zvbench::Concluir(status);
}
