/*
 * Builds and runs the average price query, totals its rows and turns them into the printed
 * document. LerPrecoMedio takes the SQL and its bound values from SQLPrecoMedio, reads the rows
 * and adds them up with TotaisPrecoMedio. Printing takes another path: a TImpressaoPrecoMedio
 * object lends the rows through a file-level pointer, and DocumentoRelNFI reads them from there
 * while the heading and totals come in as report parameters. RegistrarRelatorioRelNFI ties that
 * document to the name "RelNFI".
 */
#include "reports/PrecoMedio.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/output/ImpressaoRAV.h"

#include <QFont>
#include <QLocale>
#include <QTextDocument>

namespace {

// Optional callback run by LerPrecoMedio between reading the rows and totalling them; when empty
// it is skipped.
std::function<void()> g_gancho;
// Borrowed, not owned: it points to the caller's list only while a TImpressaoPrecoMedio exists,
// and is null otherwise.
const QList<TLinhaPrecoMedio> *g_impressao = nullptr;

QString Num(const Decimal &d, int casas) { return d.paraTextoBR(casas, true); }

QString Html(QString t) { return t.toHtmlEscaped(); }

} // namespace

// The index of an item selects the row of the operacoes table in SQLPrecoMedio, so the two must
// keep the same order: item 0, "GC e C", filters on GC and C.
QStringList OperacoesPrecoMedio()
{
    return {QStringLiteral("GC e C"), QStringLiteral("GC e G"), QStringLiteral("G e C"), QStringLiteral("G"), QStringLiteral("GC"), QStringLiteral("C")};
}

// Same order as the ordens table in SQLPrecoMedio, which maps the index to a result column.
QStringList OrdensPrecoMedio()
{
    return {QStringLiteral("Codigo"), QStringLiteral("Descrição"), QStringLiteral("Qtde"), QStringLiteral("Valor"), QStringLiteral("Média")};
}

QStringList TiposDataPrecoMedio() { return {QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Emissão"), QStringLiteral("Dt. Saída")}; }

// The inner select filters and sums the note items by product and packaging; the outer one adds
// description, weight and classification to each group. The weight is a left join limited to one
// row, so a packaging without a weight still appears, with 0, and no group is repeated.
TFiltroSQL SQLPrecoMedio(const TFiltrosPrecoMedio &f)
{
    TFiltroSQL s;
    QVariantList &v = s.valores;
    QString juncoes, condicoes;
    // each placeholder appended in its own statement: the values bind in the order of the text
    auto p = [&v](const QVariant &valor) { return ParametroSQL(v, valor); };
    condicoes += QStringLiteral(" where nfempparcod = ") + p(f.empresa);
    condicoes += QStringLiteral(" and opnftopnfcod <> 'AJ' and nfsta <> 'EX' and opnfnat = ") + p(f.saida ? QStringLiteral("S") : QStringLiteral("E"));
    static const char *const operacoes[][2] = {{"GC", "C"}, {"GC", "G"}, {"G", "C"}, {"G", nullptr}, {"GC", nullptr}, {"C", nullptr}};
    // An index outside the table, such as the -1 of a combo with nothing selected, leaves the
    // operations unfiltered. A null second entry means a list of one value.
    if (f.operacoes >= 0 && f.operacoes < 6) {
        const auto &o = operacoes[f.operacoes];
        condicoes += QStringLiteral(" and opnfsta in (") + p(QString::fromLatin1(o[0]));
        if (o[1]) condicoes += QStringLiteral(", ") + p(QString::fromLatin1(o[1]));
        condicoes += u')';
    }
    const QString uf = f.uf.trimmed();
    // 1 keeps the given state, 2 keeps the others, and any other value ignores it. The joins go
    // through the customer for outgoing notes and through par for incoming ones. They are inner
    // joins, added only with this filter, so that notes without a municipality are not lost when
    // no state is asked for.
    if (!uf.isEmpty() && (f.comparacaoUF == 1 || f.comparacaoUF == 2)) {
        juncoes += f.saida ? QStringLiteral(" join cli on cliparcod = nfparcod join mun on climuncodent = muncod")
                           : QStringLiteral(" join par on parcod = nfparcod join mun on parmuncod = muncod");
        condicoes += QStringLiteral(" and munufsigla ") + (f.comparacaoUF == 1 ? QStringLiteral("= ") : QStringLiteral("<> ")) + p(uf);
    }
    if (!f.qualquerData) {
        static const char *const colunas[] = {"nfdlan", "nfdemi", "nfdsai"};
        // An index out of range falls to the nearest column: -1 reads nfdlan and 7 reads nfdsai.
        // The cast to date drops any time of day, so the whole last day is included.
        const QString coluna = QString::fromLatin1(colunas[qBound(0, f.tipoData, 2)]);
        condicoes += QStringLiteral(" and cast(%1 as date) between ").arg(coluna) + p(f.de);
        condicoes += QStringLiteral(" and ") + p(f.ate);
    }
    // Tested with exists and not joined, because several matching supplier rows would repeat the
    // item and inflate its sums. The alternative supplier below works the same way.
    if (f.fornecedor > 0)
        condicoes += QStringLiteral(" and exists (select 1 from fpe where fpeprocod = nfipprocod and fpeempparcod = nfempparcod and fpeforparcod = ")
                     + p(f.fornecedor) + u')';
    if (f.fornecedorAlternativo > 0)
        condicoes += QStringLiteral(" and exists (select 1 from fae where faeprocod = nfipprocod and faeempparcod = nfempparcod and faeforparcod = ")
                     + p(f.fornecedorAlternativo) + u')';
    // Product and packaging filter as a pair: without a product the packaging is ignored, and with
    // one it is compared even when it is 0.
    if (f.produto > 0) {
        condicoes += QStringLiteral(" and nfipprocod = ") + p(f.produto);
        condicoes += QStringLiteral(" and nfipuvessegcod = ") + p(f.embalagem);
    }
    // the product's classification, the packaging's weight and the description depend on the
    // product and packaging alone: read once per group of the sums, not once per item
    const QString empresaPeso = p(f.empresa);
    QString classificacao;
    // These values are bound after the weight's company because their conditions come last in the
    // SQL; moving them up would shift the values to the wrong placeholders. Each piece begins with
    // " and", the four characters that mid(4) cuts from the first one to put " where" in their
    // place.
    if (f.segmento > 0) classificacao += QStringLiteral(" and prosegcod = ") + p(f.segmento);
    if (f.subcategoria > 0) classificacao += QStringLiteral(" and scatcod = ") + p(f.subcategoria);
    if (f.categoria > 0) classificacao += QStringLiteral(" and catcod = ") + p(f.categoria);
    if (f.secao > 0) classificacao += QStringLiteral(" and secpcod = ") + p(f.secao);
    if (f.departamento > 0) classificacao += QStringLiteral(" and deppcod = ") + p(f.departamento);
    const bool porClassificacao = f.subcategoria > 0 || f.categoria > 0 || f.secao > 0 || f.departamento > 0;
    // The four levels hang from the product's subcategory, so filtering by any of them needs the
    // chain. It uses inner joins, which would drop products without a subcategory, so it is left
    // out otherwise; the segment is on the product itself and does not need it.
    const QString juncoesClassificacao =
        porClassificacao ? QStringLiteral(" join scat on scatcod = proscatcod join cat on catcod = scatcatcod join secp on secpcod = catsecpcod "
                                          "join depp on deppcod = secpdeppcod")
                         : QString();

    // The weight: the packaging's of the filtered company (the items' own, nfempparcod being
    // bound to it) times the group's quantity, the same exact sum as item by item.
    s.sql = QStringLiteral(
                "select g.nfipprocod, g.nfipuvessegcod, "
                "cast(trim(coalesce(segdes, '') || ' ' || coalesce(marcasdes, '') || ' ' || coalesce(ssegdes, '')) as varchar(254)) as prodes, "
                "g.qtde, g.valor, coalesce(g.valor / nullif(g.qtdebase, 0), 0) as media, "
                "coalesce(u.uvepesob, 0) * g.qtde as peso, g.qtdebase "
                "from (select nfipprocod, nfipuvessegcod, sum(nfiqtde) as qtde, sum(nfivt) as valor, sum(nfiqtde * nfipuvemult) as qtdebase "
                "from nf join opnf on opnfcod = nfopnfcod join nfi on nfinfcod = nfcod")
            + juncoes + condicoes
            + QStringLiteral(" group by nfipprocod, nfipuvessegcod) g "
                             "join pro on procod = g.nfipprocod")
            + juncoesClassificacao
            + QStringLiteral(" left join lateral (select uvepesob from uve where uveestprocod = g.nfipprocod and uvessegcod = g.nfipuvessegcod "
                             "and uveestempparcod = ")
            + empresaPeso
            + QStringLiteral(" limit 1) u on true "
                             "left join seg on segcod = prosegcod left join marcas on marcascod = promarcascod left join sseg on ssegcod = g.nfipuvessegcod")
            + (classificacao.isEmpty() ? QString() : QStringLiteral(" where") + classificacao.mid(4));
    // Product and packaging follow as tie-breakers, so rows with equal quantity or value keep a
    // fixed order. "desc" applies to the chosen column alone.
    static const char *const ordens[] = {"nfipprocod", "prodes", "qtde", "valor", "media"};
    if (f.ordem >= 0 && f.ordem < 5) {
        s.sql += QStringLiteral(" order by ") + QString::fromUtf8(ordens[f.ordem]) + (f.crescente ? QString() : QStringLiteral(" desc"));
        if (f.ordem != 0) s.sql += QStringLiteral(", nfipprocod, nfipuvessegcod");
        else s.sql += QStringLiteral(", nfipuvessegcod");
    }
    return s;
}

// Quantities are added in base units, since rows in different packagings cannot be summed as they
// are. Two packs of 12 for 48 and 6 units for 18 give 30 units, 66 in value and an average of
// 2.20, not the 2.50 that averaging the rows' own 2 and 3 would give.
TTotaisPrecoMedio TotaisPrecoMedio(const QList<TLinhaPrecoMedio> &linhas)
{
    TTotaisPrecoMedio t;
    for (const TLinhaPrecoMedio &l : linhas) {
        t.qtde += l.qtdeBase;
        t.valor += l.valor;
        t.peso += l.peso;
    }
    // With no rows, or quantities that cancel out, the average is 0 instead of a division by zero.
    t.media = t.qtde == Decimal(0) ? Decimal(0) : t.valor / t.qtde;
    return t;
}

TResultadoPrecoMedio LerPrecoMedio(const TFiltrosPrecoMedio &f)
{
    const TFiltroSQL s = SQLPrecoMedio(f);
    auto q = AbrirConsulta(s.sql, QVariant(s.valores));
    TResultadoPrecoMedio r;
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TLinhaPrecoMedio l;
        l.produto = q->inteiro(QStringLiteral("nfipprocod"));
        l.embalagem = q->inteiro(QStringLiteral("nfipuvessegcod"));
        l.descricao = q->texto(QStringLiteral("prodes"));
        l.qtde = q->decimal(QStringLiteral("qtde"));
        l.valor = q->decimal(QStringLiteral("valor"));
        l.media = q->decimal(QStringLiteral("media"));
        l.peso = q->decimal(QStringLiteral("peso"));
        l.qtdeBase = q->decimal(QStringLiteral("qtdebase"));
        r.linhas << l;
    }
    if (g_gancho) g_gancho();
    r.totais = TotaisPrecoMedio(r.linhas);
    return r;
}

void DefinirGanchoPrecoMedio(std::function<void()> gancho) { g_gancho = std::move(gancho); }

QString TextoTotaisPrecoMedio(const TTotaisPrecoMedio &t)
{
    // the base quantity as plain number text: no forced decimals, decimal comma ("42", "12,5")
    return QStringLiteral("Totais             Qtde: ") + t.qtde.paraTexto().replace(u'.', u',') + QStringLiteral("             Valor: ") + Num(t.valor, 2)
           + QStringLiteral("             Média: ") + Num(t.media, 2) + QStringLiteral("                  Peso: ") + Num(t.peso, 2);
}

// With any date allowed, both dates are ignored, whatever they hold.
QString TextoDataFiltroPrecoMedio(bool qualquerData, const QDate &de, const QDate &ate)
{
    if (qualquerData) return QStringLiteral("De Qualquer Data");
    return QStringLiteral("De: ") + de.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" até ") + ate.toString(QStringLiteral("dd/MM/yyyy"));
}

// Keeps the address of the list, which must outlive this object. Use one at a time: the destructor
// sets the pointer to null and does not restore an earlier list.
TImpressaoPrecoMedio::TImpressaoPrecoMedio(const QList<TLinhaPrecoMedio> &linhas) { g_impressao = &linhas; }
TImpressaoPrecoMedio::~TImpressaoPrecoMedio() { g_impressao = nullptr; }

std::unique_ptr<QTextDocument> DocumentoRelNFI(const TParametrosRAV &p)
{
    // Without lent rows, or with an empty list, there is no document and the caller gets null.
    if (!g_impressao || g_impressao->isEmpty()) return nullptr;
    // Passing all the texts in one arg call fills the markers together, so a "%2" inside a company
    // name is not taken for a marker.
    QString html = QStringLiteral("<p><b>%1</b></p><p>%2</p><p><b>RELATÓRIO DE PREÇO MÉDIO</b> &nbsp; %3</p>")
                       .arg(Html(p.Valor(QStringLiteral("EMPRESA"))), Html(p.Valor(QStringLiteral("Data"))), Html(p.Valor(QStringLiteral("DataFiltro"))));
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\"><tr><th align=\"left\">Cod.</th><th align=\"left\">Descrição</th>"
                           "<th align=\"right\">Qtde.</th><th align=\"right\">Valor</th><th align=\"right\">Média</th><th align=\"right\">Peso Total</th></tr>");
    for (const TLinhaPrecoMedio &l : *g_impressao)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td align=\"right\">%3</td><td align=\"right\">%4</td><td align=\"right\">%5</td>"
                               "<td align=\"right\">%6</td></tr>")
                    .arg(QString::number(l.produto), Html(l.descricao), l.qtde.paraTexto(), Num(l.valor, 2), Num(l.media, 2), Num(l.peso, 2));
    // The totals are not computed here: they are the texts given as parameters, so the caller must
    // take them from the same rows it lends.
    html += QStringLiteral("<tr><td colspan=\"6\"><hr/></td></tr><tr><td></td><td><b>Totais</b></td><td align=\"right\">%1</td>"
                           "<td align=\"right\">%2</td><td align=\"right\">%3</td><td align=\"right\">%4</td></tr></table>")
                .arg(Html(p.Valor(QStringLiteral("qtde"))), Html(p.Valor(QStringLiteral("valor"))), Html(p.Valor(QStringLiteral("media"))),
                     Html(p.Valor(QStringLiteral("peso"))));
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(QFont(QStringLiteral("Verdana"), 8));
    doc->setHtml(html);
    return doc;
}

void RegistrarRelatorioRelNFI()
{
    // Only the function is registered; the rows are looked up when the document is built, so this
    // can run before any query.
    RegistrarRelatorioRAV(QStringLiteral("RelNFI"), {QStringLiteral("Relatório de Preço Médio"), QPageLayout::Portrait, &DocumentoRelNFI});
}
