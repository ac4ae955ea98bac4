/*
 * Builds and runs one statement over sd.vw_fat that returns accumulated sales by a chosen
 * dimension, followed by a total line. SQLVendasAcumuladas checks the filter and joins two copies
 * of the same block of amounts, one grouped and one not; ConsultarVendasAcumuladas runs the result
 * and copies its rows. The text and its list of values grow together, so each piece with a
 * parameter must be appended in the order it appears in the text. With a company the statement
 * carries 19 values, without one 13: the title, plus six copies of the conditions with three or
 * two values each.
 */
#include "production/baskets/VendasAcumuladas.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"

#include <iterator>

namespace {

// The dimension of each "Apresentação": its caption, its code and its description in the view.
struct DimensaoVendasAcumuladas {
    const char *titulo;
    const char *codigo;
    const char *descricao;
};
// The position in this table is the value of apresentacao in the filter and the order of the
// captions offered, so moving a row changes what an existing index selects. Code and description
// are pasted into the statement as SQL, not bound as values.
const DimensaoVendasAcumuladas kDimensoesVendasAcumuladas[] = {
    {"Data", "to_char(fat_nf_dtemi,'dd/mm/yyyy')", "to_char(fat_nf_dtemi,'dd/mm/yyyy')"},
    {"Vendedor", "fat_rca_cod", "substr(coalesce(fat_rca_fan,fat_rca_des),1,25)"},
    {"Localidade", "fat_loc_cod", "substr(fat_loc_des,1,25)"},
    {"Pl.Pagamento", "fat_plpg_cod", "substr(fat_plpg_des,1,25)"},
    {"Cobrança", "fat_tc_cod", "substr(fat_tc_des,1,25)"},
    {"Cliente", "fat_par_cod", "substr(coalesce(fat_par_fan,fat_par_des),1,25)"},
    {"Departamento", "fat_depp_cod", "substr(fat_depp_des,1,25)"},
    {"Seção", "fat_secp_cod", "substr(fat_secp_des,1,25)"},
    {"Categoria", "fat_cat_cod", "substr(fat_cat_des,1,25)"},
    {"SubCategoria", "fat_scat_cod", "substr(fat_scat_des,1,25)"},
    {"Fornecedor", "fat_forn_cod", "substr(coalesce(fat_forn_fan,fat_forn_des),1,25)"},
    {"Operação de Venda", "fat_opnf_tipo", "(select substr(topnfdes,1,25) from topnf where topnfcod=fat_opnf_tipo)"},
};

// The sum of a line value over the lines of a kind, each line rounded to two places first.
QString SomaVendasAcumuladas(const QString &condicao, const QString &valor)
{
    // Rounding each line first decides the result: two lines of 10.004 add up to 20.00, not 20.01.
    // Lines of another kind count as 0, and the outer coalesce turns the null sum of an empty
    // period into 0.
    return QStringLiteral("coalesce(sum(round(case when %1 then coalesce(%2,0) else 0 end,2)),0)").arg(condicao, valor);
}

// Used for both the sales amount and the divisor of the share, so the two always cover the same
// lines.
const QString kVendaAtivaAcumulada = QStringLiteral("fat_nf_sta<>'EX' and fat_opnf_tipo in ('VE','VV')");

// The period and company conditions, their values appended in the order of the text.
QString CondicoesVendasAcumuladas(const TFiltroVendasAcumuladas &f, int empresa, QVariantList &v)
{
    // one value a statement: the marks must follow the order of the values
    QString s = QStringLiteral(" where (fat_nf_dtemi between cast(");
    // C++ does not fix the order in which the operands of + are evaluated; two of these calls in
    // one expression could append the dates in the wrong order.
    s += ParametroSQL(v, f.de);
    s += QStringLiteral(" as date) and cast(");
    s += ParametroSQL(v, f.ate);
    s += QStringLiteral(" as date))");
    // Company 0 adds neither condition nor value, so the sums cover every company.
    if (empresa > 0) s += QStringLiteral(" and fat_emp_cod = ") + ParametroSQL(v, empresa);
    return s;
}

// The common block: shares and amounts, from the view, under the period and company.
QString BlocoVendasAcumuladas(const TFiltroVendasAcumuladas &f, int empresa, QVariantList &v)
{
    const QString vendas = SomaVendasAcumuladas(kVendaAtivaAcumulada, QStringLiteral("fat_vl"));
    QString s;
    // The same share is produced under two names, the second serving the sort. Each pass appends
    // its own conditions, because each subselect has its own parameters. The subselect is outside
    // the grouping, so it divides by the sales of the whole period: 250 out of 1000 gives 25.00.
    for (const char *alias : {"part", "part_classif"}) {
        // the share of the period's sales (excluded invoices apart); none when there are none
        s += QStringLiteral("coalesce(round(%1/nullif((select %1 from sd.vw_fat").arg(vendas);
        s += CondicoesVendasAcumuladas(f, empresa, v);
        s += QStringLiteral("),0)*100,2),0) as %1, ").arg(QString::fromLatin1(alias));
    }
    const QString devolucoes = SomaVendasAcumuladas(QStringLiteral("fat_nf_sta<>'EX' and fat_opnf_tipo='DC'"), QStringLiteral("fat_vl_dc"));
    s += vendas + QStringLiteral(" as vl_fat, ");
    s += SomaVendasAcumuladas(kVendaAtivaAcumulada, QStringLiteral("fat_custo")) + QStringLiteral(" as custo_fat, ");
    s += QStringLiteral("0.0000 as cmv, 0.0000 as marg, ");
    s += devolucoes + QStringLiteral(" as vl_dc, ");
    // Repeats both sums in full because a select list cannot refer to its own aliases: 1000.00
    // sold and 50.00 returned give 950.00.
    s += QStringLiteral("%1 - %2 as vl_ven_apurada, ").arg(vendas, devolucoes);
    s += QStringLiteral("0.0000 as marg_apurada, ");
    s += SomaVendasAcumuladas(QStringLiteral("fat_nf_sta<>'EX' and fat_opnf_tipo='BO'"), QStringLiteral("fat_vl")) + QStringLiteral(" as vl_bo, ");
    s += SomaVendasAcumuladas(QStringLiteral("fat_nf_sta<>'EX' and fat_opnf_tipo='TR'"), QStringLiteral("fat_vl")) + QStringLiteral(" as vl_tr, ");
    // The one amount taken from invoices with status 'EX'; the other sums leave them out, so it is
    // not contained in vl_fat.
    s += SomaVendasAcumuladas(QStringLiteral("fat_nf_sta='EX' and fat_opnf_tipo in ('VE','VV')"), QStringLiteral("fat_vl"))
         + QStringLiteral(" as vl_canc ");
    s += QStringLiteral("from sd.vw_fat");
    s += CondicoesVendasAcumuladas(f, empresa, v);
    return s;
}

} // namespace

QStringList ApresentacoesVendasProposta()
{
    QStringList r;
    for (const auto &d : kDimensoesVendasAcumuladas) r << QString::fromUtf8(d.titulo);
    return r;
}

// Empty text means no company filter and gives 0. A typed "0" is refused, so the caller can read 0
// as all companies.
int EmpresaFiltroVendas(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const int codigo = t.toInt(&ok);
    // toInt accepts a sign, so "+5" would pass without this loop. A number too large for an int
    // has already failed in toInt.
    for (QChar c : t)
        if (!c.isDigit()) ok = false;
    if (!ok || codigo <= 0) throw Excecao(QStringLiteral("Empresa inválida: ") + t);
    return codigo;
}

TFiltroSQL SQLVendasAcumuladas(const TFiltroVendasAcumuladas &f)
{
    // The index is checked before it is used on the table below.
    if (f.apresentacao < 0 || f.apresentacao >= int(std::size(kDimensoesVendasAcumuladas)))
        throw Excecao(QStringLiteral("Informe a apresentação."));
    if (!f.de.isValid() || !f.ate.isValid()) throw Excecao(QStringLiteral("Informe o período."));
    const int empresa = EmpresaFiltroVendas(f.empresa);
    const DimensaoVendasAcumuladas &d = kDimensoesVendasAcumuladas[f.apresentacao];
    TFiltroSQL r;
    // Both names refer to members of the result, so text and values are returned together.
    QVariantList &v = r.valores;
    QString &s = r.sql;
    // the detail lines, one per dimension value and company
    s = QStringLiteral("select cast('D' as varchar(1)) as tipo, cast(") + ParametroSQL(v, QString::fromUtf8(d.titulo))
        + QStringLiteral(" as varchar(20)) as aprtitulo, ");
    // The casts give every dimension, date or number, the same column types, which the union with
    // the total line needs.
    s += QStringLiteral("cast(%1 as varchar(20)) as aprcod, cast(%2 as varchar(200)) as aprdes, ")
             .arg(QString::fromUtf8(d.codigo), QString::fromUtf8(d.descricao));
    s += BlocoVendasAcumuladas(f, empresa, v);
    // The numbers stand for tipo, aprtitulo, aprcod and aprdes; grouping by position avoids a
    // second parameter for the title. The company columns split a customer who bought from two
    // companies into two lines.
    s += QStringLiteral(" group by 1,2,3,4,fat_emp_des,fat_emp_fan ");
    // the total line: always one, even over a period without sales
    s += QStringLiteral("union all select cast('T' as varchar(1)) as tipo, cast('Total' as varchar(20)) as aprtitulo, "
                        "cast('0' as varchar(20)) as aprcod, cast('Total' as varchar(200)) as aprdes, ");
    // Having no group by here is what makes this half return exactly one row.
    s += BlocoVendasAcumuladas(f, empresa, v);
    // 'D' sorts before 'T', which keeps the total last in both orders. Equal shares fall back to
    // description and code.
    s += f.maiorParticipacao ? QStringLiteral(" order by tipo, part_classif desc, aprdes, aprcod") : QStringLiteral(" order by tipo, aprdes, aprcod");
    return r;
}

// Rows keep the statement's order, so the last one is the total and the list has at least that
// line. A bad filter throws before any query runs.
QList<TLinhaVendaAcumulada> ConsultarVendasAcumuladas(const TFiltroVendasAcumuladas &f)
{
    const TFiltroSQL sql = SQLVendasAcumuladas(f);
    auto q = AbrirConsulta(sql.sql, QVariant(sql.valores));
    QList<TLinhaVendaAcumulada> linhas;
    for (; !q->eof(); q->proximo()) {
        TLinhaVendaAcumulada l;
        l.tipo = q->texto(QStringLiteral("tipo"));
        l.aprtitulo = q->texto(QStringLiteral("aprtitulo"));
        l.aprcod = q->texto(QStringLiteral("aprcod"));
        l.aprdes = q->texto(QStringLiteral("aprdes"));
        l.part = q->decimal(QStringLiteral("part"));
        l.part_classif = q->decimal(QStringLiteral("part_classif"));
        l.vl_fat = q->decimal(QStringLiteral("vl_fat"));
        l.custo_fat = q->decimal(QStringLiteral("custo_fat"));
        l.cmv = q->decimal(QStringLiteral("cmv"));
        l.marg = q->decimal(QStringLiteral("marg"));
        l.vl_dc = q->decimal(QStringLiteral("vl_dc"));
        l.vl_ven_apurada = q->decimal(QStringLiteral("vl_ven_apurada"));
        l.marg_apurada = q->decimal(QStringLiteral("marg_apurada"));
        l.vl_bo = q->decimal(QStringLiteral("vl_bo"));
        l.vl_tr = q->decimal(QStringLiteral("vl_tr"));
        l.vl_canc = q->decimal(QStringLiteral("vl_canc"));
        linhas << l;
    }
    return linhas;
}

// The join with emp accepts only codes registered as companies.
QString SQLDescricaoEmpresaVendas() { return QStringLiteral("select pardes from par join emp on empparcod = parcod where parcod=:0"); }

// The caller supplies the wildcards of the like pattern.
QString SQLListaEmpresaVendas()
{
    return QStringLiteral("select parcod as Código, pardes as Descrição from par join emp on empparcod = parcod "
                          "where pardes like :0 order by pardes ");
}
