/*
 * Builds the product listing's statement from the filters and draws the printed report "RelPro".
 * The filters travel to the report as named text values and come back as numbers, which decide the
 * conditions added to the statement. When the report is drawn, rows held by a living TLinhasRelPro
 * come first; without them the statement is run for the current company. Both paths share the
 * heading and footer, and with no rows both show a message and answer no document. The handed-over
 * rows sit in one pointer for the whole program, so they must stay in place until the drawing
 * ends.
 */
#include "registers/products/records/ListagemProdutos.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/session/Sessao.h"

#include <QTextDocument>

namespace {

// NAME of each filter in the report's parameters.
const char *const kNomesFiltros[] = {"FORNECEDOR", "TIPOFORN", "DEPP", "SECP", "CAT", "SCAT", "FV", "CE", "APP", "FAM"};

// Text from the data passes through here before it enters the HTML, so "A < B & C" prints as
// written instead of being read as markup.
QString escaparHtml(const QString &t) { return t.toHtmlEscaped(); }

// Each inner list holds one row's cells in the order of titulos. The lengths are not compared, so
// whoever hands the rows over keeps them aligned.
struct LinhasEntregues {
    QStringList titulos;
    QList<QStringList> linhas;
};
// Null means that no rows were handed over and the report runs its own statement. The object is
// owned here: TLinhasRelPro creates it in its constructor and frees it in its destructor.
const LinhasEntregues *g_entregues = nullptr;

// The text ends inside the table's first row: the caller adds its heading cells and must close
// that row before adding others.
QString cabecalhoRelPro(const TParametrosRAV &par)
{
    return QStringLiteral("<h3>") + escaparHtml(par.Valor(QStringLiteral("EMPRESA"))) +
           QStringLiteral("</h3><h4>Relação de Produtos</h4><table border='1' cellspacing='0' cellpadding='2'><tr>");
}

// Closes the table that cabecalhoRelPro opened. A "Total" parameter, when there is one, is printed
// as given in place of the row count, even if the two differ.
QString rodapeRelPro(const TParametrosRAV &par, int linhas)
{
    return QStringLiteral("</table><p>Total: ") +
           escaparHtml(par.Contem(QStringLiteral("Total")) ? par.Valor(QStringLiteral("Total")) : QString::number(linhas)) +
           QStringLiteral("</p>");
}

// The rows handed over, exactly as given.
std::unique_ptr<QTextDocument> documentoEntregue(const TParametrosRAV &par, const LinhasEntregues &e)
{
    if (e.linhas.isEmpty()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return nullptr;
    }
    QString html = cabecalhoRelPro(par);
    for (const QString &t : e.titulos) html += QStringLiteral("<th>") + escaparHtml(t) + QStringLiteral("</th>");
    html += QStringLiteral("</tr>");
    for (const QStringList &linha : e.linhas) {
        html += QStringLiteral("<tr>");
        for (const QString &c : linha) html += QStringLiteral("<td>") + escaparHtml(c) + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    html += rodapeRelPro(par, int(e.linhas.size()));
    auto doc = std::make_unique<QTextDocument>();
    doc->setHtml(html);
    return doc;
}

} // namespace

TLinhasRelPro::TLinhasRelPro(const QStringList &titulos, const QList<QStringList> &linhas)
{
    // Only one set of rows is kept, so one left by another object is freed first. A second object
    // made while the first lives replaces the first one's rows.
    delete g_entregues;
    g_entregues = new LinhasEntregues{titulos, linhas};
}

TLinhasRelPro::~TLinhasRelPro()
{
    // Clears the rows whichever object put them there, so objects must not overlap. The pointer
    // has to go back to null, because the report tests it to choose its path.
    delete g_entregues;
    g_entregues = nullptr;
}

QStringList FiltrosListagemProdutos::nomes() const
{
    QStringList r;
    for (const char *n : kNomesFiltros) r << QString::fromLatin1(n);
    return r;
}

// The order must match kNomesFiltros position by position, since names and values are separate
// lists: the departamento is third here and goes with "DEPP". The two choices travel as their enum
// numbers, for instance Alternativo as "2".
QStringList FiltrosListagemProdutos::valores() const
{
    return {QString::number(fornecedor), QString::number(int(tipoFornecedor)), QString::number(departamento), QString::number(secao),
            QString::number(categoria), QString::number(subcategoria), QString::number(int(forcaVendas)),
            QString::number(categoriaComissao), QString::number(aplicacao), QString::number(familia)};
}

FiltrosListagemProdutos FiltrosListagemProdutos::DosParametros(const std::function<QString(const QString &)> &valor)
{
    // The index is the position in kNomesFiltros, so reordering the names means changing the calls
    // below too. toInt gives 0 for empty or non-numeric text, and 0 leaves that filter off.
    const auto n = [&](int i) { return valor(QString::fromLatin1(kNomesFiltros[i])).toInt(); };
    FiltrosListagemProdutos f;
    f.fornecedor = n(0);
    f.tipoFornecedor = TipoFornecedor(qBound(0, n(1), 2));
    f.departamento = n(2);
    f.secao = n(3);
    f.categoria = n(4);
    f.subcategoria = n(5);
    f.forcaVendas = ForcaVendas(qBound(0, n(6), 2));
    f.categoriaComissao = n(7);
    f.aplicacao = n(8);
    f.familia = n(9);
    return f;
}

QString SQLListagemProdutos(int empresa, const FiltrosListagemProdutos &f, QVariantList &args)
{
    // The placeholders are numbered by the size of the list, so it has to start empty for the
    // first one to be ":0".
    args.clear();
    // Appends the value and answers its placeholder, which keeps text and values in step. With
    // empresa 3, familia 12 and departamento 5 the statement gets ":0", ":1" and ":2" and the list
    // holds 3, 12, 5; filters that are off take no number.
    const auto p = [&](const QVariant &v) {
        args << v;
        return QStringLiteral(":") + QString::number(args.size() - 1);
    };
    // The join on fpe with type 'P' is an inner one, so a product without a principal supplier in
    // the company is not listed under any filter. Classification below the department and the tax
    // data are left joins and may be null. The state of the company's own party serves as both
    // origin and destination, and a tax group set for the product (tribpro) wins over the one of
    // its NCM (trib).
    QString sql = QStringLiteral(
        "select procod, prodes, uvedes, uveun, proembmaster, gt.gtcfopcod as cfop, gt.gtcstcod as csticms, "
        " round(gt.gtaliqicms, 2) as aliqicms, case when coalesce(gt.gtstiva, 0) > 0 then 'S' else 'N' end as st, "
        " deppcod, deppdes, secpcod, secpdes, catcod, catdes, scatcod, scatdes, proref, proncm, fpeforparcod, "
        " coalesce(nullif(trim(par.parfan), ''), par.pardes) as fornecedor "
        "from pro join marcas on marcascod = promarcascod "
        " join uve on uveprocod = procod and uvetipo = 'P' "
        " join est on estprocod = procod "
        " join depp on deppcod = prodeppcod "
        " join emp on empparcod = estempparcod "
        " join fpe on fpeprocod = procod and fpeempparcod = estempparcod and fpetipo = 'P' "
        " join par on parcod = fpeforparcod "
        " left join mun on muncod = (select pe.parmuncod from par pe where pe.parcod = empparcod) "
        " left join scat on scatcod = proscatcod left join cat on catcod = procatcod left join secp on secpcod = prosecpcod "
        " left join trib on tribncm = proncm and tribregtribcod = empregtribcod and tribuforig = upper(munufsigla) "
        "  and tribufdest = upper(munufsigla) "
        " left join tribpro on tribproprocod = procod and tribproregtribcod = empregtribcod and tribprouforig = upper(munufsigla) "
        "  and tribproufdest = upper(munufsigla) "
        " left join gt on gt.gtcod = coalesce(tribprogtcod, tribgtcod) "
        " left join ce on cecod = estcecod "
        "where estempparcod = ");
    sql += p(empresa);
    if (f.categoriaComissao > 0) sql += QStringLiteral(" and estcecod = ") + p(f.categoriaComissao);
    if (f.familia > 0) sql += QStringLiteral(" and profamcod = ") + p(f.familia);
    if (f.aplicacao > 0) sql += QStringLiteral(" and estappcod = ") + p(f.aplicacao);
    if (f.subcategoria > 0) sql += QStringLiteral(" and scatcod = ") + p(f.subcategoria);
    if (f.categoria > 0) sql += QStringLiteral(" and catcod = ") + p(f.categoria);
    if (f.secao > 0) sql += QStringLiteral(" and secpcod = ") + p(f.secao);
    if (f.departamento > 0) sql += QStringLiteral(" and deppcod = ") + p(f.departamento);
    // the supplier: the principal one, or any of the kind chosen
    switch (f.tipoFornecedor) {
    case FiltrosListagemProdutos::Todos:
        // A subquery is used because the joined fpe row is the principal supplier alone. This one
        // accepts a supplier of any type, and exists keeps the product to one row.
        if (f.fornecedor > 0)
            sql += QStringLiteral(" and exists (select 1 from fpe x where x.fpeprocod = procod and x.fpeempparcod = estempparcod "
                                  "and x.fpeforparcod = ") + p(f.fornecedor) + QStringLiteral(")");
        break;
    case FiltrosListagemProdutos::Principal:
        // The joined fpe row is already limited to type 'P', so comparing its supplier is enough.
        if (f.fornecedor > 0) sql += QStringLiteral(" and fpe.fpeforparcod = ") + p(f.fornecedor);
        break;
    case FiltrosListagemProdutos::Alternativo:
        // Without a supplier code this keeps the products that have at least one alternative
        // supplier. With a code, the condition is added before the parenthesis closes, so type and
        // supplier must match in the same fpe row.
        sql += QStringLiteral(" and exists (select 1 from fpe x where x.fpeprocod = procod and x.fpeempparcod = estempparcod "
                              "and x.fpetipo = 'A'");
        if (f.fornecedor > 0) sql += QStringLiteral(" and x.fpeforparcod = ") + p(f.fornecedor);
        sql += QStringLiteral(")");
        break;
    }
    // Indiferente matches neither test and leaves the flag out of the statement.
    if (f.forcaVendas == FiltrosListagemProdutos::Sim) sql += QStringLiteral(" and estdispfv = 'S' ");
    if (f.forcaVendas == FiltrosListagemProdutos::Nao) sql += QStringLiteral(" and estdispfv = 'N' ");
    sql += QStringLiteral(" order by prodes");
    return sql;
}

void RegistrarRelatorioRelPro()
{
    RegistrarRelatorioRAV(QStringLiteral("RelPro"), {QStringLiteral("Relação de Produtos"), QPageLayout::Landscape,
                                                     [](const TParametrosRAV &par) -> std::unique_ptr<QTextDocument> {
                                                         // Tested on each drawing, not at registration, so
                                                         // one registered report serves both the window's
                                                         // rows and its own statement.
                                                         if (g_entregues) return documentoEntregue(par, *g_entregues);
                                                         const FiltrosListagemProdutos f = FiltrosListagemProdutos::DosParametros(
                                                             [&](const QString &n) { return par.Valor(n); });
                                                         QVariantList args;
                                                         const QString sql = SQLListagemProdutos(EmpresaAtual, f, args);
                                                         const auto q = AbrirConsulta(sql, args);
                                                         if (q->eof()) {
                                                             MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."),
                                                                             tmInformacao);
                                                             return nullptr;
                                                         }
                                                         QString html = cabecalhoRelPro(par) +
                                                                        QStringLiteral("<th>Cod.Prod</th><th>Referência</th><th>Descrição</th>"
                                                                                       "<th>Embalagem</th><th>UND</th><th>Aliq.ICMS</th><th>ST</th>"
                                                                                       "<th>Departamento</th><th>NCM</th><th>Fornecedor</th></tr>");
                                                         int linhas = 0;
                                                         // The counter moves with the cursor, so at the end
                                                         // it holds the number of rows printed, which the
                                                         // footer shows when no "Total" was given.
                                                         for (; !q->eof(); q->proximo(), ++linhas) {
                                                             // Cells are found by column name, so the order of
                                                             // the select list may change, but a renamed column
                                                             // or alias must be changed here too.
                                                             const auto c = [&](const char *col) {
                                                                 return escaparHtml(ValorTexto(q->valor(q->indiceColuna(QString::fromLatin1(col)))));
                                                             };
                                                             html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td>"
                                                                                    "<td>%6</td><td>%7</td><td>%8</td><td>%9</td><td>%10</td></tr>")
                                                                         .arg(c("procod"), c("proref"), c("prodes"), c("uvedes"), c("uveun"),
                                                                              c("aliqicms"), c("st"), c("deppdes"), c("proncm"))
                                                                         .arg(c("fornecedor"));
                                                         }
                                                         html += rodapeRelPro(par, linhas);
                                                         auto doc = std::make_unique<QTextDocument>();
                                                         doc->setHtml(html);
                                                         return doc;
                                                     }});
}
