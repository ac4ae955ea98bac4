/*
 * Lays out a listing in columns and draws it page by page. DisporColunasListagem settles the
 * orientation, the start of each column and the labels left out; DesenharListagem draws from that
 * result, so both need the same column list. The header is drawn again on every page and leaves
 * the font at size 8 for the rows after it.
 */
#include "reports/ListagemImpressa.h"

#include "framework/output/LayoutTexto.h"
#include "framework/output/PaginaDesenhada.h"
#include "framework/text/Acentos.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

namespace {

constexpr double kInicio = 0.3;
constexpr double kIntervalo = 2.0;
constexpr double kLimiteRetrato = 15.0;
constexpr double kAcrescimoPaisagem = 29.7 - 21.0;

// The printed width, in centimetres, of a bold size-10 text.
double larguraCm(const QString &texto)
{
    // A one-pixel image at 1200 dpi is the measuring device, so widths do not depend on the
    // screen: an advance of 1200 is one inch, 2.54 cm.
    static const QImage referencia = [] {
        QImage i(1, 1, QImage::Format_Mono);
        i.setDotsPerMeterX(47244);   // 1200 dpi
        i.setDotsPerMeterY(47244);
        return i;
    }();
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPointSizeF(10);
    fonte.setBold(true);
    return QFontMetricsF(fonte, &referencia).horizontalAdvance(texto) / 1200.0 * 2.54;
}

QString tituloColuna(const TColunaListagem &c) { return AlinharTexto(RemoverAcentos(c.titulo).toUpper(), c.caracteres, QStringLiteral("e"), true); }

TDisposicaoListagem dispor(const QList<TColunaListagem> &colunas, double limite)
{
    TDisposicaoListagem d;
    double x = kInicio;
    for (const TColunaListagem &c : colunas) {
        // Only a column's start is tested, and x stops growing once past the limit, so the printed
        // columns are always the first ones of the list. With titles 3 cm wide the starts are 0.3,
        // 5.3, 10.3 and 15.3: in portrait the fourth is left out.
        if (x > limite) {
            d.omitidas << c.titulo;
            continue;
        }
        const QString t = tituloColuna(c);
        d.x << x;
        d.titulos << t;
        x += larguraCm(t) + kIntervalo;
    }
    return d;
}

void cabecalho(TPaginaDesenhada &p, const TListagemImpressa &l, const TDisposicaoListagem &d, int pagina)
{
    const double deslocamento = d.margemDireita - 20;
    p.linha = 0.5;
    p.definirFonte(QStringLiteral("Arial"), 10);
    p.imprimir(AlinharTexto(l.titulo, 80, QStringLiteral("e"), true), kInicio, true, false);
    p.imprimir(l.cidadeData, d.margemDireita, false, true, u'd');
    const QString numero = QStringLiteral("Pagina: ") + QStringLiteral("%1").arg(pagina, 4, 10, QLatin1Char('0'));
    if (!d.omitidas.isEmpty()) p.imprimir(QStringLiteral("Colunas não impressas: ") + d.omitidas.join(QStringLiteral(", ")), kInicio, false, false);
    // The 12 characters of "Pagina: 0001" put its position at 18 in portrait and 26.7 in
    // landscape.
    p.imprimir(numero, 30 + deslocamento - numero.size(), false, true);
    p.regua(kInicio, d.margemDireita);
    for (int c = 0; c < d.x.size(); ++c) p.imprimir(d.titulos.at(c), d.x.at(c), true, false);
    p.linhaEmBranco();
    p.linhaEmBranco();
    p.definirFonte(QStringLiteral("Arial"), 8);
}

} // namespace

TDisposicaoListagem DisporColunasListagem(const QList<TColunaListagem> &colunas)
{
    TDisposicaoListagem retrato = dispor(colunas, kLimiteRetrato);
    if (retrato.omitidas.isEmpty()) return retrato;
    TDisposicaoListagem paisagem = dispor(colunas, kLimiteRetrato + kAcrescimoPaisagem);
    paisagem.orientacao = QPageLayout::Landscape;
    paisagem.margemDireita = 20 + kAcrescimoPaisagem;
    return paisagem;
}

void DesenharListagem(TPaginaDesenhada &p, const TListagemImpressa &l, const TDisposicaoListagem &d)
{
    int pagina = 1;
    int contagem = 4;
    cabecalho(p, l, d, pagina);
    const int colunas = int(d.x.size());
    QList<int> caracteres;
    for (int c = 0; c < colunas; ++c) caracteres << l.colunas.at(c).caracteres;
    for (int r = 0; r < l.linhas; ++r) {
        // The count runs from 4 to 70, hence 66 rows. Testing before the row is drawn keeps a
        // listing of exactly 66 rows from opening an empty second page.
        if (contagem >= LinhasPorPaginaListagem + 4) {
            p.regua(kInicio, d.margemDireita);
            p.novaPagina();
            cabecalho(p, l, d, ++pagina);
            contagem = 4;
        }
        for (int c = 0; c < colunas; ++c)
            p.imprimir(AlinharTexto(l.valor(r, c), caracteres.at(c), QStringLiteral("e"), true), d.x.at(c), false, false);
        p.linhaEmBranco();
        ++contagem;
    }
    p.regua(kInicio, d.margemDireita);
    p.definirFonte(QStringLiteral("Arial"), 10);
    p.imprimir(QStringLiteral("Total de registros: ") + QString::number(l.linhas), kInicio, true, true);
    p.regua(kInicio, d.margemDireita);
}
