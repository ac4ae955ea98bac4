/*
 * Builds one SQL statement from the filter, reads its rows into memory and draws them page by page
 * with a running sum. SQLRelMetaFat appends text and values together, so each placeholder matches
 * its value's position, and LerRelMetaFat runs the result. DesenharRelMetaFat needs no database:
 * it takes the rows already read. Positions are written in inches and converted at each call, and
 * the vertical position is kept in the page's own "linha".
 */
#include "commercial/listings/RelMetaFat.h"

#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/LayoutTexto.h"
#include "framework/output/PaginaDesenhada.h"

namespace {

// "and (cast(pvsdhi as date) between :a and :b) " of a history period
QString PeriodoHistoricoMetaFat(QVariantList &v, bool qualquer, const QDate &de, const QDate &ate)
{
    // With any date allowed nothing is appended and nothing is bound, so the placeholders taken
    // later still match the list of values.
    if (qualquer) return QString();
    // one statement each: the marks must follow the order of the values
    QString r = QStringLiteral(" and (cast(pvsdhi as date) between ") + ParametroSQL(v, de);
    r += QStringLiteral(" and ") + ParametroSQL(v, ate) + QStringLiteral(") ");
    return r;
}

// inches of the old form to the page's centimetres
constexpr double PolMetaFat(double polegadas) { return polegadas * 2.54; }

// An order step without a valid date prints as an empty column instead of stopping the listing.
QString DataMetaFat(const QDateTime &d) { return d.isValid() ? d.date().toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// Draws the page heading and leaves the font at Verdana 8, which the rows rely on because the row
// loop sets no font itself.
void CabecalhoMetaFat(TPaginaDesenhada &p, const TCabecalhoRelMetaFat &c)
{
    p.definirFonte(QStringLiteral("Arial"), 10);
    p.linha = PolMetaFat(0.5);
    p.imprimir(c.empresa, PolMetaFat(0.05), true, false);
    p.imprimir(QStringLiteral("Pagina: ") + QString::number(p.pagina), PolMetaFat(5), true, false);
    p.linha = PolMetaFat(0.75);
    p.imprimir(QStringLiteral("META DE FATURAMENTO"), PolMetaFat(0.05), true, false);
    p.imprimir(c.data, PolMetaFat(5), true, false);
    if (c.comVendedor) {
        p.linha = PolMetaFat(1);
        p.imprimir(QStringLiteral("VENDENDOR:"), PolMetaFat(0.05), true, false);
        p.imprimir(c.vendedor, PolMetaFat(1), true, false);
    }
    // Relative to the last line printed: the rule falls at 0.85 in without a seller (0.75 + 0.1)
    // and at 1.1 in with one (1 + 0.1). Both stay above the column titles at 1.5 in.
    p.linha += PolMetaFat(0.1);
    p.tracar(PolMetaFat(0.05), PolMetaFat(8.2));
    p.linha = PolMetaFat(1.5);
    const QList<QPair<double, const char *>> titulos = {{0.05, "Cod."}, {0.7, "Cliente"}, {3.3, "Confirm."}, {4.2, "Aprov."},
                                                         {5.1, "Fat."},  {6, "NF"},        {6.5, "Ped"},      {7, "Valor"}};
    for (const auto &[x, t] : titulos) p.imprimir(QString::fromUtf8(t), PolMetaFat(x), true, false);
    p.definirFonte(QStringLiteral("Verdana"), 8);
}

} // namespace

// The join to the invoice items gives one row per item; "distinct" folds those of one order and
// invoice into a single row, so the order value is not repeated for each item.
TFiltroSQL SQLRelMetaFat(const TFiltroRelMetaFat &f)
{
    TFiltroSQL r;
    QVariantList &v = r.valores;
    r.sql = QStringLiteral("select distinct pvcod, clipar.parcod as clicod, clipar.pardes as clides, pvvt as valor, dlan, dap, dft, nfinfnum, "
                           "rcapar.parcod as rcacod, rcapar.pardes as rcades from pv "
                           "join (select pvspvcod as planpvcod, pvspvempparcod as planpvempparcod, pvsdhi as dlan from pvs where pvspvsta in ('AP') ");
    // The period goes inside the subselect, before its closing parenthesis, so it limits the date
    // of the "AP" history row and not a date of the order itself.
    r.sql += PeriodoHistoricoMetaFat(v, f.qualquerDataVenda, f.vendaDe, f.vendaAte);
    r.sql += QStringLiteral(" ) as plan on pvsta = 'FT' and pvcod = planpvcod and pvempparcod = planpvempparcod "
                            "join (select pvspvcod as pappvcod, pvspvempparcod as pappvempparcod, pvsdhi as dap from pvs where pvspvsta in ('AA')) as pap "
                            "on pvcod = pappvcod and pvempparcod = pappvempparcod "
                            "join (select pvspvcod as pftpvcod, pvspvempparcod as pftpvempparcod, pvsdhi as dft from pvs where pvspvsta in ('FT') ");
    r.sql += PeriodoHistoricoMetaFat(v, f.qualquerDataFaturamento, f.faturamentoDe, f.faturamentoAte);
    r.sql += QStringLiteral(") as pft on pvcod = pftpvcod and pvempparcod = pftpvempparcod "
                            "join nfi on nfippcod = pvcod and nfinfparcod = pvcliparcod and nfinfempparcod = pvempparcod "
                            "join par clipar on nfinfparcod = clipar.parcod join par rcapar on pvparcod = rcapar.parcod ");
    // The statement has no "where": this condition extends the "on" of the last join, which for an
    // inner join filters just the same. A seller of 0 or less means no filter.
    if (f.vendedor > 0) r.sql += QStringLiteral("and pvparcod = ") + ParametroSQL(v, f.vendedor) + u' ';
    // Indexed by the value of Ordem, so both lists must keep the same sequence. With "select
    // distinct" the sort columns must also be among those selected.
    static const char *const ordens[] = {"", "order by dlan", "order by dap", "order by dft", "order by clipar.pardes",
                                         "order by valor", "order by nfinfnum", "order by pvcod"};
    r.sql += QString::fromLatin1(ordens[int(f.ordem)]);
    return r;
}

QList<TLinhaRelMetaFat> LerRelMetaFat(const TFiltroRelMetaFat &filtro)
{
    const TFiltroSQL s = SQLRelMetaFat(filtro);
    auto q = AbrirConsulta(s.sql, s.valores);
    QList<TLinhaRelMetaFat> r;
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TLinhaRelMetaFat l;
        l.pvcod = q->inteiro(QStringLiteral("pvcod"));
        l.clicod = q->inteiro(QStringLiteral("clicod"));
        l.clides = q->texto(QStringLiteral("clides"));
        l.valor = q->decimal(QStringLiteral("valor"));
        l.dlan = q->dataHora(QStringLiteral("dlan"));
        l.dap = q->dataHora(QStringLiteral("dap"));
        l.dft = q->dataHora(QStringLiteral("dft"));
        l.nfinfnum = q->inteiro(QStringLiteral("nfinfnum"));
        l.rcacod = q->inteiro(QStringLiteral("rcacod"));
        l.rcades = q->texto(QStringLiteral("rcades"));
        r.append(l);
    }
    return r;
}

void DesenharRelMetaFat(TPaginaDesenhada &p, const TCabecalhoRelMetaFat &c, const QList<TLinhaRelMetaFat> &linhas)
{
    p.pagina = 1;
    CabecalhoMetaFat(p, c);
    int indice = kPrimeiraLinhaRelMetaFat;
    Decimal total;
    const auto novaPagina = [&] {
        p.novaPagina();
        ++p.pagina;
        CabecalhoMetaFat(p, c);
        indice = kPrimeiraLinhaRelMetaFat;
    };
    const auto campo = [](const QString &t, int largura) { return AlinharTexto(t, largura, QStringLiteral("e"), true); };
    for (const TLinhaRelMetaFat &l : linhas) {
        if (indice > kUltimaLinhaRelMetaFat) novaPagina();
        // Row 7 is drawn at 1.75 in (4.445 cm) and row 40 at 10 in.
        p.linha = PolMetaFat(indice * 0.25);
        p.imprimir(campo(QString::number(l.clicod), 10), PolMetaFat(0.05), false, false);
        p.imprimir(campo(l.clides, 33), PolMetaFat(0.7), false, false);
        p.imprimir(campo(DataMetaFat(l.dlan), 10), PolMetaFat(3.3), false, false);
        p.imprimir(campo(DataMetaFat(l.dap), 10), PolMetaFat(4.2), false, false);
        p.imprimir(campo(DataMetaFat(l.dft), 10), PolMetaFat(5.1), false, false);
        p.imprimir(campo(QString::number(l.nfinfnum), 7), PolMetaFat(6), false, false);
        p.imprimir(campo(QString::number(l.pvcod), 7), PolMetaFat(6.5), false, false);
        p.imprimir(campo(FormatarNumero(QStringLiteral("#,##0.00"), l.valor), 33), PolMetaFat(7), false, false);
        total += l.valor;
        ++indice;
    }
    // the rule, "Total:" and the sum stay together on a page
    if (indice > kUltimaLinhaRelMetaFat) novaPagina();
    // After a single row the index is 8: the rule is at 1.85 in, just under the row at 1.75, and
    // the total at 2.25 in. With no rows the index is still 7, giving a rule at 1.6 in and the
    // total at 2 in.
    p.linha = PolMetaFat((indice - 1) * 0.25 + 0.1);
    p.tracar(PolMetaFat(0.05), PolMetaFat(8.2));
    p.linha = PolMetaFat((indice + 1) * 0.25);
    p.definirFonte(QStringLiteral("Arial"), 10);
    p.imprimir(QStringLiteral("Total:"), PolMetaFat(6.5), true, false);
    p.definirFonte(QStringLiteral("Verdana"), 8);
    p.imprimir(FormatarNumero(QStringLiteral("#,##0.00"), total), PolMetaFat(7), false, false);
    p.linha += PolMetaFat(0.1);
    p.tracar(PolMetaFat(0.05), PolMetaFat(8.2));
}
