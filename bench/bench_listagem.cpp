// The printed listing of "Visualizar Impressão" drawn to PDF, the three drawings of a size timed
// in turns, five times, medians compared:
//  - the listing (rows read through the grid's callback, cells fitted,
//    pages broken every 66 rows with their header) against drawing the same cell texts from
//    memory at the same places; target at most 2x;
//  - twice the rows against the rows; target at most 2.2x (linear).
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
#include <map>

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

// The drawings' own milliseconds (each measured by ms(), the PDF writer and the cells made
// before it), per size, one a run: the rows in memory, the listing, twice the rows. Each turn's
// ratio is taken and their median compared: one run that met a neighbour's burst moves it no
// more than another, and a turn's runs lie seconds apart.
struct Vezes {
    std::vector<double> memoria, listagem, dobro;
};
std::map<int64_t, Vezes> g_vezes;

// The three drawings of one size timed in turns (fumaca.h), several times: one run of each, a
// few seconds apart, gave the ratio of the two listings whatever the machine did meanwhile.
void CasoListagem(int64_t n)
{
    zvbench::CasoEmTurnos("Nosso_Listagem", n, [](int64_t) {},
                          {{"Memoria", [n] { g_vezes[n].memoria.push_back(msMemoria(int(n))); }},
                           {"Listagem", [n] { g_vezes[n].listagem.push_back(msListagem(int(n))); }},
                           {"Dobro", [n] { g_vezes[n].dobro.push_back(msListagem(int(2 * n))); }}})
        ->Iterations(zvbench::Fumaca() ? 1 : 5)
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    for (int64_t n : zvbench::Tamanhos({500, 100000})) CasoListagem(n);
    const int status = zvbench::Executar(argc, argv);
    const Vezes &t = g_vezes[100000];
    // each turn's ratio, their median (as Alvos.h's RazaoPareada)
    const auto razao = [](const std::vector<double> &a, const std::vector<double> &b) {
        const double r = zvbench::MedianaDasRazoes(a, b);
        return r > 0 ? r : -1.0;
    };
    zvbench::Alvo("listagem de 100 000 em PDF / as mesmas paginas da memoria", razao(t.listagem, t.memoria), 2.0);
    zvbench::Alvo("listagem de 200 000 / 100 000", razao(t.dobro, t.listagem), 2.2);
    return zvbench::Concluir(status);
}
