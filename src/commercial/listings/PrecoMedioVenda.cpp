/*
 * Turns typed filters into one sales statement, reads its rows, sums them and draws them as an
 * HTML page. Data runs from ConferirFiltrosPrecoMedioVenda through SQLPrecoMedioVenda and
 * LerPrecoMedioVenda to a list of rows, which is the input of both the totals and the page.
 * DocumentoPrecoMedioVenda takes no rows as an argument: it finds them through a file-level
 * pointer that a TImpressaoPrecoMedioVenda object sets and clears. That object therefore has to
 * exist while the page is drawn, and the totals have to arrive as print parameters.
 */
#include "commercial/listings/PrecoMedioVenda.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/text/TextoParaValor.h"

#include <QFont>
#include <QTextDocument>

namespace {

// Borrowed, not owned: the registered drawing function receives nothing but the print parameters,
// so the rows reach it through here. Null until a TImpressaoPrecoMedioVenda is built and again
// once it is destroyed.
const QList<TLinhaPrecoMedioVenda> *g_linhasImpressaoPMV = nullptr;

// The order choices and their fixed fragments, in the combo's order.
struct TOrdemPMV {
    const char *titulo;
    // Names an output column of the outer select in SQLPrecoMedioVenda; a column renamed there has
    // to be renamed here too.
    const char *coluna;
};
// A row's position is the value of ordem, so inserting or moving a row changes what existing
// indexes mean. Row 0 also serves an index out of range.
constexpr TOrdemPMV kOrdensPMV[] = {{"Codigo", "nfipprocod"},    {"Descrição", "prodes"}, {"Operação", "nfopnfcod"},
                                    {"tipo de Operação", "opnftopnfcod"}, {"Qtde", "qtde"}, {"Valor", "valor"},
                                    {"Média", "media"}};

// Database text is placed inside markup, where an unescaped less-than sign in a description would
// open a tag.
QString HtmlPMV(const QString &t) { return t.toHtmlEscaped(); }

} // namespace

QStringList OrdensPrecoMedioVenda()
{
    QStringList r;
    for (const TOrdemPMV &o : kOrdensPMV) r << QString::fromUtf8(o.titulo);
    return r;
}

TFiltrosPrecoMedioVenda ConferirFiltrosPrecoMedioVenda(const TEntradaPrecoMedioVenda &e)
{
    TFiltrosPrecoMedioVenda f;
    f.de = e.de;
    f.ate = e.ate;
    f.produto = CodigoDigitado(e.produto, QStringLiteral("Produto"));
    // Without a product the typed packaging is dropped unread, so even letters in it raise no
    // error.
    f.embalagem = f.produto ? CodigoDigitado(e.embalagem, QStringLiteral("Embalagem")) : std::nullopt;
    f.fornecedor = CodigoDigitado(e.fornecedor, QStringLiteral("Fornecedor Principal"));
    f.fornecedorAlternativo = CodigoDigitado(e.fornecedorAlternativo, QStringLiteral("Fornecedor Alternativo"));
    f.departamento = CodigoDigitado(e.departamento, QStringLiteral("Departamento"));
    f.secao = CodigoDigitado(e.secao, QStringLiteral("Seção"));
    f.categoria = CodigoDigitado(e.categoria, QStringLiteral("Categoria"));
    f.subcategoria = CodigoDigitado(e.subcategoria, QStringLiteral("SubCategoria"));
    f.segmento = CodigoDigitado(e.segmento, QStringLiteral("Segmento"));
    // Taken over unchecked; SQLPrecoMedioVenda is where an index out of range is dealt with.
    f.ordem = e.ordem;
    f.crescente = e.crescente;
    return f;
}

TFiltroSQL SQLPrecoMedioVenda(const TFiltrosPrecoMedioVenda &f)
{
    TFiltroSQL r;
    QVariantList &v = r.valores;
    // the items are summed first, by operation and product, each item once: it counts when its
    // own packaging in the invoicing company is a commercial one; descriptions come after
    // (each value is added by a statement of its own, so its mark follows the ones before it)
    QString itens = QStringLiteral("select nfopnfcod, nfipprocod, sum(nfiqtde) as qtde, sum(nfivt) as valor from nf join nfi on nfinfcod = nfcod "
                                   "where nfdemi between ");
    // Between takes in both end days, so equal dates select a single day.
    itens += ParametroSQL(v, f.de);
    itens += QStringLiteral(" and ");
    itens += ParametroSQL(v, f.ate);
    itens += QStringLiteral(" and exists (select 1 from uve where uveestprocod = nfipprocod and uveestempparcod = nfempparcod "
                                     "and uvessegcod = nfipuvessegcod and uvecom = 'S')");
    if (f.produto) {
        itens += QStringLiteral(" and nfipprocod = ") + ParametroSQL(v, *f.produto);
        if (f.embalagem) itens += QStringLiteral(" and nfipuvessegcod = ") + ParametroSQL(v, *f.embalagem);
    }
    // Exists rather than a join: a product with two matching supplier rows would otherwise have
    // its items summed twice, 10 units becoming 20.
    if (f.fornecedor)
        itens += QStringLiteral(" and exists (select 1 from fpe where fpeprocod = nfipprocod and fpeforparcod = ") + ParametroSQL(v, *f.fornecedor)
                 + u')';
    if (f.fornecedorAlternativo)
        itens += QStringLiteral(" and exists (select 1 from fae where faeprocod = nfipprocod and faeforparcod = ")
                 + ParametroSQL(v, *f.fornecedorAlternativo) + u')';
    // the classification the product is registered under
    const std::pair<const std::optional<int> *, const char *> classes[] = {{&f.departamento, "prodeppcod"},
                                                                          {&f.secao, "prosecpcod"},
                                                                          {&f.categoria, "procatcod"},
                                                                          {&f.subcategoria, "proscatcod"},
                                                                          {&f.segmento, "prosegcod"}};
    // Gathers the product conditions first, so that pro is consulted inside the sum only when a
    // classification was typed.
    QString classificacao;
    for (const auto &[codigo, coluna] : classes)
        if (*codigo) classificacao += QStringLiteral(" and ") + QString::fromLatin1(coluna) + QStringLiteral(" = ") + ParametroSQL(v, **codigo);
    // The "where true" lets each condition start with " and ". Department 3 with category 7 gives
    // "where true and prodeppcod = " and its mark, then " and procatcod = " and its mark.
    if (!classificacao.isEmpty()) itens += QStringLiteral(" and nfipprocod in (select procod from pro where true") + classificacao + u')';
    itens += QStringLiteral(" group by nfopnfcod, nfipprocod");

    // The outer part adds no values, so the marks inside itens keep their numbering. Segment,
    // brand and subsegment are left joins with coalesce, because one missing part would otherwise
    // drop the row or turn the whole description null; nullif turns a zero quantity into a null
    // average instead of a division error.
    r.sql = QStringLiteral("select a.nfopnfcod, opnfdes, opnftopnfcod, a.nfipprocod, "
                           "cast(trim(coalesce(segdes, '') || ' ' || coalesce(marcasdes, '') || ' ' || coalesce(ssegdes, '')) as varchar(254)) as prodes, "
                           "a.qtde, a.valor, round(a.valor / nullif(a.qtde, 0), 4) as media from (")
            + itens
            + QStringLiteral(") a join opnf on opnfcod = a.nfopnfcod join pro on procod = a.nfipprocod left join seg on segcod = prosegcod "
                             "left join marcas on marcascod = promarcascod left join sseg on ssegcod = prossegcod");
    const int ordem = f.ordem >= 0 && f.ordem < int(std::size(kOrdensPMV)) ? f.ordem : 0;
    // With ordem 4 and crescente false this ends in "order by qtde desc nulls last, a.nfipprocod,
    // a.nfopnfcod". Rows without an average stay at the end in both directions, and product and
    // operation, the grouping key, settle ties.
    r.sql += QStringLiteral(" order by ") + QString::fromUtf8(kOrdensPMV[ordem].coluna) + (f.crescente ? QString() : QStringLiteral(" desc"))
             + QStringLiteral(" nulls last, a.nfipprocod, a.nfopnfcod");
    return r;
}

QList<TLinhaPrecoMedioVenda> LerPrecoMedioVenda(const TFiltrosPrecoMedioVenda &f)
{
    const TFiltroSQL s = SQLPrecoMedioVenda(f);
    auto q = AbrirConsulta(s.sql, QVariant(s.valores));
    QList<TLinhaPrecoMedioVenda> linhas;
    linhas.reserve(q->quantidadeLinhas());
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TLinhaPrecoMedioVenda l;
        l.produto = q->inteiro(QStringLiteral("nfipprocod"));
        l.descricao = q->texto(QStringLiteral("prodes"));
        l.operacao = q->inteiro(QStringLiteral("nfopnfcod"));
        l.operacaoDes = q->texto(QStringLiteral("opnfdes"));
        l.tipoOperacao = q->texto(QStringLiteral("opnftopnfcod"));
        l.qtde = q->decimal(QStringLiteral("qtde"));
        l.valor = q->decimal(QStringLiteral("valor"));
        // The null is tested first so that a missing average stays absent and prints blank, not as
        // a zero.
        if (!q->nulo(QStringLiteral("media"))) l.media = q->decimal(QStringLiteral("media"));
        linhas << l;
    }
    return linhas;
}

TTotaisPrecoMedioVenda TotaisPrecoMedioVenda(const QList<TLinhaPrecoMedioVenda> &linhas)
{
    TTotaisPrecoMedioVenda t;
    for (const TLinhaPrecoMedioVenda &l : linhas) {
        t.qtde += l.qtde;
        t.valor += l.valor;
    }
    // The average is weighted, not a mean of the row averages: 10 units for 100 and 30 units for
    // 150 give 250 / 40 = 6.25, while the averages 10 and 5 would give 7.5. A zero quantity leaves
    // it absent.
    if (!t.qtde.ehZero()) t.media = t.valor / t.qtde;
    return t;
}

QString TextoQtdePrecoMedioVenda(const Decimal &qtde) { return qtde.paraTexto().replace(u'.', u','); }

QString TextoMediaPrecoMedioVenda(const std::optional<Decimal> &media) { return media ? media->paraTextoBR(2) : QString(); }

QString TextoTotaisPrecoMedioVenda(const TTotaisPrecoMedioVenda &t)
{
    return QStringLiteral("Totais             Qtde: ") + TextoQtdePrecoMedioVenda(t.qtde) + QStringLiteral("             Valor: ")
           + t.valor.paraTextoBR(2) + QStringLiteral("             Média: ") + TextoMediaPrecoMedioVenda(t.media);
}

// The list order is fixed: quantity, value, average. Unlike in the totals label, the quantity is
// formatted without decimals.
QStringList ParametrosTotaisPrecoMedioVenda(const TTotaisPrecoMedioVenda &t)
{
    return {t.qtde.paraTextoBR(0), t.valor.paraTextoBR(2), TextoMediaPrecoMedioVenda(t.media)};
}

// Keeps the address of the caller's list, so the list has to outlive this object and a temporary
// must not be passed. One print at a time: a second object replaces the pointer, and whichever is
// destroyed first clears it.
TImpressaoPrecoMedioVenda::TImpressaoPrecoMedioVenda(const QList<TLinhaPrecoMedioVenda> &linhas) { g_linhasImpressaoPMV = &linhas; }
TImpressaoPrecoMedioVenda::~TImpressaoPrecoMedioVenda() { g_linhasImpressaoPMV = nullptr; }

std::unique_ptr<QTextDocument> DocumentoPrecoMedioVenda(const TParametrosRAV &p)
{
    // No page is produced without a live TImpressaoPrecoMedioVenda or with an empty list.
    if (!g_linhasImpressaoPMV || g_linhasImpressaoPMV->isEmpty()) return nullptr;
    QString html = QStringLiteral("<p><b>%1</b></p><p><b>RELATÓRIO DE PREÇO MÉDIO</b></p><p>%2</p>")
                       .arg(HtmlPMV(p.Valor(QStringLiteral("EMPRESA"))), HtmlPMV(p.Valor(QStringLiteral("Data"))));
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\"><tr><th align=\"left\">Produto</th>"
                           "<th align=\"left\">Descrição</th><th align=\"left\">Operação NF</th><th align=\"left\">.</th><th align=\"left\">tipo</th>"
                           "<th align=\"right\">Qtde</th><th align=\"right\">Valor</th><th align=\"right\">Média(Valor/Qtde)</th></tr>");
    // All eight marks are filled by a single arg call, so a "%1" inside a description is not taken
    // for a mark.
    for (const TLinhaPrecoMedioVenda &l : *g_linhasImpressaoPMV)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td align=\"right\">%6</td><td align=\"right\">%7</td>"
                               "<td align=\"right\">%8</td></tr>")
                    .arg(QString::number(l.produto), HtmlPMV(l.descricao), QString::number(l.operacao), HtmlPMV(l.operacaoDes),
                         HtmlPMV(l.tipoOperacao), TextoQtdePrecoMedioVenda(l.qtde), l.valor.paraTextoBR(2), TextoMediaPrecoMedioVenda(l.media));
    // The totals come from the parameters and are not summed again here, so the caller has to
    // compute them from the same rows it hands over.
    html += QStringLiteral("<tr><td colspan=\"8\"><hr/></td></tr><tr><td></td><td><b>Totais</b></td><td></td><td></td><td></td>"
                           "<td align=\"right\">%1</td><td align=\"right\">%2</td><td align=\"right\">%3</td></tr></table>")
                .arg(HtmlPMV(p.Valor(QStringLiteral("qtde"))), HtmlPMV(p.Valor(QStringLiteral("valor"))), HtmlPMV(p.Valor(QStringLiteral("media"))));
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(QFont(QStringLiteral("Verdana"), 8));
    doc->setHtml(html);
    return doc;
}

void RegistrarRelatorioPrecoMedioVenda()
{
    // The name is the key a print request uses, so this has to run before the first print;
    // landscape gives the eight columns room.
    RegistrarRelatorioRAV(QStringLiteral("PrecoMedio"), {QStringLiteral("Relatório de Preço Médio"), QPageLayout::Landscape, &DocumentoPrecoMedioVenda});
}
