/*
 * Draws the price catalogue page by page and counts the rows printed. One drawing object holds the
 * position in the groups, and the page object holds the vertical position that every step moves
 * down. The main loop decides between a row, a group header and a new page; the text helper also
 * breaks the page by itself when the position has passed the limit. Rows must arrive sorted by
 * brand and subcategory, because a header is printed at each change of value.
 */
#include "pricing/queries/CatalogoPrecos.h"

#include "framework/data/FormatoCampo.h"
#include "framework/output/LayoutTexto.h"
#include "framework/output/PaginaDesenhada.h"
#include "framework/text/NomeMes.h"

namespace {
QString PrecoCatalogo(const Decimal &d) { return FormatarNumero(QStringLiteral("#,##0.00"), d); }

class TDesenhoCatalogo {
public:
    TDesenhoCatalogo(TPaginaDesenhada &p, const TCabecalhoCatalogo &c) : m_p(p), m_c(c) {}

    // An empty list still gives a page with header and totals, and returns 0. The first page is
    // not started here: the page object must be ready to draw on.
    int desenhar(const std::vector<TLinhaCatalogo> &linhas)
    {
        m_p.pagina = 1;
        m_p.linha = 0.3;
        m_p.limite = kLimiteCatalogo;
        // Prints the headers of the first group too, so the loop starts straight with a row, even
        // when the first brand is an empty text.
        cabecalho(linhas.empty() ? nullptr : &linhas.front());
        size_t i = 0;
        // A pass prints a row, prints a header or starts a page, and the index moves on just after
        // a row. After a header the same row is looked at again, now as part of the current group.
        while (i < linhas.size()) {
            const TLinhaCatalogo &l = linhas[i];
            const bool mesmoGrupo = l.marca == m_marca && l.subcategoria == m_subcategoria;
            // A row needs 2 cm of room below its start: with the limit at 30 it is printed at
            // 27.9, while at 28.0 a new page starts. So the cells of one row do not get split by
            // the limit check in texto.
            if (mesmoGrupo && m_p.linha + 2 < kLimiteCatalogo) {
                linha(l);
                ++i;
            } else if (!mesmoGrupo && m_p.linha < kLimiteCatalogo) {
                // A new brand prints its subcategory header as well, even if the subcategory has
                // the same name as the last one.
                if (l.marca != m_marca) cabecalhoMarca(l);
                else cabecalhoSubcategoria(l);
            } else {
                // The row is passed on so that the new page repeats its group headers, which also
                // makes it part of the current group in the next pass.
                novaPagina(&l);
            }
        }
        totais();
        return m_contador;
    }

private:
    double lh() const { return m_p.alturaLinha(); }
    void regua() { m_p.regua(0.3, 20.8, 2); }
    void reguaDupla()
    {
        m_p.tracar(0.3, 20.8, 2);
        m_p.linha += 0.05;
        m_p.tracar(0.3, 20.8, 2);
        m_p.linha += 0.07 + lh();
    }
    // any text that would start past the limit starts a new page first
    void texto(const QString &t, double x, bool negrito, bool avancar, QChar alinhamento = u'e')
    {
        // No row is known here, so the new page gets the page header without group headers.
        if (m_p.linha >= kLimiteCatalogo) novaPagina(nullptr);
        m_p.imprimir(t, x, negrito, avancar, alinhamento);
    }
    void novaPagina(const TLinhaCatalogo *atual)
    {
        regua();
        ++m_p.pagina;
        m_p.novaPagina();
        // The position must go back to the top before the header is drawn: the header writes
        // through texto, which would otherwise find the limit passed and start yet another page,
        // without end.
        m_p.linha = 0.3;
        cabecalho(atual);
    }
    void cabecalho(const TLinhaCatalogo *atual)
    {
        regua();
        m_p.desenharImagem(m_c.logo, 1.2, 0.3, 5.5, 1.3);
        texto(AlinharTexto(DataExtensoCatalogo(m_c.municipio, m_c.data), 40, QStringLiteral("d"), false), 21.3, false, true, u'd');
        texto(AlinharTexto(m_c.titulo, 30, QStringLiteral("e"), false), 8.3, true, true);
        // The page number is padded to four digits, as in "Pagina: 0001".
        texto(AlinharTexto(QStringLiteral("Pagina: ") + QStringLiteral("%1").arg(m_p.pagina, 4, 10, QLatin1Char('0')), 15, QStringLiteral("d"), false),
              20.8, false, true, u'd');
        texto(QStringLiteral("Livro de preço: "), 0.6, true, false);
        texto(AlinharTexto(QString::number(m_c.livro), 15, QStringLiteral("e"), false).trimmed() + QStringLiteral(" - ") + m_c.livroDescricao, 4.3,
              true, true);
        const std::pair<const char *, double> titulos[] = {{"Cód. Barra", 0.6}, {"Descrição", 2.8}, {"Cod. Pro.", 13.0},
                                                           {"Emb.", 15.1},      {"Preço Un.", 16.3}, {"Preço Cx", 18.3}};
        for (const auto &[t, x] : titulos) texto(QString::fromUtf8(t), x, true, false);
        m_p.linha += lh() - 0.3;
        reguaDupla();
        if (atual) cabecalhoMarca(*atual);
    }
    void cabecalhoMarca(const TLinhaCatalogo &l)
    {
        regua();
        m_p.linha += lh() - 0.2;
        const QString marca = AlinharTexto(l.marca, 20, QStringLiteral("e"), false);
        // Centres the text roughly around 10.3 cm by moving its start 0.1 cm left per character:
        // 10 characters start at 9.3. The trimmed length is used so that padding blanks do not
        // count.
        texto(marca, 10.3 - marca.trimmed().size() / 10.0, true, false);
        m_p.linha += lh() - 0.3;
        m_marca = l.marca;
        cabecalhoSubcategoria(l);
    }
    void cabecalhoSubcategoria(const TLinhaCatalogo &l)
    {
        regua();
        const QString sub = AlinharTexto(l.subcategoria, 20, QStringLiteral("e"), false);
        texto(sub, 10.3 - sub.trimmed().size() / 10.0, false, false);
        m_p.linha += lh() - 0.3;
        regua();
        m_subcategoria = l.subcategoria;
    }
    // The cells are written without advancing, so they share one line; the position moves once,
    // after the last of them. Long texts are cut to a fixed number of characters.
    void linha(const TLinhaCatalogo &l)
    {
        texto(l.codigoBarras.left(20), 0.6, false, false);
        texto(l.descricao.left(50), 3.5, false, false);
        texto(l.referencia.left(10), 13.0, false, false);
        texto(QString::number(l.multiplicador), 15.1, false, false);
        texto(PrecoCatalogo(l.precoUnitario), 16.3, false, false);
        texto(PrecoCatalogo(l.precoEmbalagem), 18.3, false, false);
        m_p.linha += lh();
        ++m_contador;
    }
    void totais()
    {
        // The totals block wants 3 cm: at 26.9 it stays on the page, at 27.0 it moves to a new
        // one.
        if (m_p.linha + 3 >= kLimiteCatalogo) novaPagina(nullptr);
        regua();
        m_p.linha += lh() - 0.2;
        texto(QStringLiteral("Totais:"), 0.6, true, false);
        texto(QString::number(m_contador) + QStringLiteral(" Ítens"), 2.3, true, false);
        m_p.linha += lh() - 0.3;
        regua();
    }

    // Both references belong to the caller and must outlive the drawing object.
    TPaginaDesenhada &m_p;
    const TCabecalhoCatalogo &m_c;
    // The group whose headers were printed last; the loop compares each row with it.
    QString m_marca, m_subcategoria;
    // Counts rows over all pages, not headers; it is both the printed total and the returned
    // value.
    int m_contador = 0;
};
} // namespace

// The day keeps its leading zero: the 5th is written "05".
QString DataExtensoCatalogo(const QString &municipio, const QDate &data)
{
    return municipio + QStringLiteral(", ") + data.toString(QStringLiteral("dd")) + QStringLiteral(" de ") + NomeMesMinusculo(data.month())
           + QStringLiteral(" de ") + QString::number(data.year());
}

// A new drawing object for each call, so the group and the counter start empty.
int DesenharCatalogo(TPaginaDesenhada &p, const TCabecalhoCatalogo &cabecalho, const std::vector<TLinhaCatalogo> &linhas)
{
    TDesenhoCatalogo d(p, cabecalho);
    return d.desenhar(linhas);
}
