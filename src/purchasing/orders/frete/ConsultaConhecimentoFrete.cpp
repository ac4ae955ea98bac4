/*
 * Builds the SQL text and the bound values for finding freight bills, and the fixed statements for
 * their invoices and instalments. Both builders start from a condition that is always present and
 * append " and ..." for each filter in use, so zero or blank inputs simply add nothing. Each typed
 * value is handed to ParametroSQL where its place in the text is written, which keeps text and
 * values in step. Nothing is executed here; the windows open the statements.
 */
#include "purchasing/orders/frete/ConsultaConhecimentoFrete.h"

#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"

namespace {

// the companies the user may access: the logged one and those of usuemp
QString empresasDoUsuarioFrete(QVariantList &valores)
{
    // The outer parentheses keep the "or" together; without them the conditions appended later
    // would bind only to the subselect half.
    QString s = QStringLiteral(" (cfrete_empparcod = ") + ParametroSQL(valores, EmpresaAtual);
    s += QStringLiteral(" or cfrete_empparcod in (select usuempempparcod from usuemp where usuempfunparcod = ");
    s += ParametroSQL(valores, ParceiroUsuarioLogado);
    s += QStringLiteral(")) ");
    return s;
}

} // namespace

const QList<QPair<QString, QString>> &ColunasBuscaCTE()
{
    // The order must match the select list of SQLBuscaCTE, because the search window fills its
    // cells by position.
    static const QList<QPair<QString, QString>> colunas{
        {QStringLiteral("cfrete_id"), QStringLiteral("Cód")},           {QStringLiteral("cfrete_empparcod"), QStringLiteral("Empresa")},
        {QStringLiteral("cfrete_conhecimento"), QStringLiteral("CTe")}, {QStringLiteral("cfrete_serie"), QStringLiteral("Serie")},
        {QStringLiteral("transp"), QStringLiteral("Fornecedor")},       {QStringLiteral("cfrete_dlan"), QStringLiteral("D.Lançamento")},
        {QStringLiteral("cfrete_demi"), QStringLiteral("D.Emissão")},   {QStringLiteral("cfrete_comp_totalserv"), QStringLiteral("Valor")}};
    return colunas;
}

TFiltroSQL SQLBuscaCTE(const TFiltroBuscaCTE &f)
{
    TFiltroSQL r;
    QVariantList &v = r.valores;
    QString &s = r.sql;
    s = QStringLiteral("select cfrete_id, cfrete_empparcod, cfrete_conhecimento, cfrete_serie, pardes as transp, cfrete_dlan, cfrete_demi, "
                       "cfrete_comp_totalserv from cfrete join par on cfrete_fornecedor_cod = parcod where cfrete_tipo = ");
    // Whatever is not "S" is searched as "E".
    s += ParametroSQL(v, f.tipo == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("E"));
    // A chosen company is still checked against the user's companies, so a code outside them finds
    // nothing.
    if (f.empresa > 0) {
        s += QStringLiteral(" and cfrete_empparcod = ");
        s += ParametroSQL(v, f.empresa);
        s += QStringLiteral(" and");
        s += empresasDoUsuarioFrete(v);
    } else {
        s += QStringLiteral(" and cfrete_empparcod = ");
        s += ParametroSQL(v, EmpresaAtual);
    }
    if (!f.qualquerData) {
        s += f.porEmissao ? QStringLiteral(" and cfrete_demi between ") : QStringLiteral(" and cfrete_dlan between ");
        s += ParametroSQL(v, f.inicio);
        s += QStringLiteral(" and ");
        s += ParametroSQL(v, f.fim);
    }
    if (f.cte > 0) {
        s += QStringLiteral(" and cfrete_conhecimento = ");
        s += ParametroSQL(v, f.cte);
    }
    // An exists instead of a join, so a bill with several matching invoices is listed once.
    if (f.nfe > 0) {
        s += QStringLiteral(" and exists (select 1 from nf where nfconhecfretecod = cfrete_id and nfnum = ");
        s += ParametroSQL(v, f.nfe);
        s += QStringLiteral(")");
    }
    if (!f.valor.trimmed().isEmpty()) {
        // An exact match on the total; the typed text is converted first, as "1.234,56" to
        // 1234.56.
        s += QStringLiteral(" and cfrete_comp_totalserv = ");
        s += ParametroSQL(v, QVariant::fromValue(TextoParaValor(f.valor)));
    }
    if (f.parceiro > 0) {
        s += QStringLiteral(" and cfrete_fornecedor_cod = ");
        s += ParametroSQL(v, f.parceiro);
    }
    QString ordem = QStringLiteral("cfrete_id desc");
    for (const auto &c : ColunasBuscaCTE()) {
        // The column is used only when it equals a name of the fixed list, so an unknown name adds
        // no condition and the order stays newest code first.
        if (c.first != f.colunaBusca || f.textoBusca.isEmpty()) continue;
        // "transp" is only an alias of the select, so the condition names the real column.
        const QString expr = c.first == QLatin1String("transp") ? QStringLiteral("pardes") : c.first;
        const bool texto = c.first == QLatin1String("transp") || c.first == QLatin1String("cfrete_serie");
        QString busca = f.textoBusca.toUpper();
        // Backslashes are doubled first; done later, the ones put before % and _ would be doubled
        // too.
        busca.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("\\%")).replace(QLatin1Char('_'), QStringLiteral("\\_"));
        // Blanks become wildcards after the escaping, otherwise these % would be escaped as well.
        // "ana lima" ends as "%ANA%LIMA%" in a text column.
        busca.replace(QLatin1Char(' '), QLatin1Char('%'));
        s += QStringLiteral(" and upper(cast(") + expr + QStringLiteral(" as varchar(254))) like ");
        // Text columns match anywhere, the others from the start: 12 finds 12 and 120 but not 312.
        s += ParametroSQL(v, (texto ? QStringLiteral("%") : QString()) + busca + QStringLiteral("%"));
        ordem = expr;
    }
    s += QStringLiteral(" order by ") + ordem;
    return r;
}

TFiltroSQL SQLConsultaCFrete(const TFiltroConsultaCFrete &f)
{
    TFiltroSQL r;
    QVariantList &v = r.valores;
    QString &s = r.sql;
    // The left join keeps bills without a registered sender; the carrier's join is an inner one
    // and drops bills whose carrier is not in par.
    s = QStringLiteral("select cfrete_id, cfrete_conhecimento, cfrete_dlan, cfrete_demi, cfrete_fornecedor_cod, t.pardes as t_pardes, "
                       "t.parfan as t_parfan, cfrete_remetente_cod, r.pardes as r_pardes, r.parfan as r_parfan, cfrete_valornotas "
                       "from cfrete join par t on t.parcod = cfrete_fornecedor_cod left join par r on r.parcod = cfrete_remetente_cod where");
    // This condition is always written, so the text after "where" is never empty and later filters
    // can begin with "and".
    s += empresasDoUsuarioFrete(v);
    if (!f.qualquerData) {
        s += f.porEmissao ? QStringLiteral(" and cfrete_demi between ") : QStringLiteral(" and cfrete_dlan between ");
        s += ParametroSQL(v, f.inicio);
        s += QStringLiteral(" and ");
        s += ParametroSQL(v, f.fim);
    }
    // Zero or less means the filter is not in use.
    const auto inteiro = [&](const char *coluna, int valor) {
        if (valor <= 0) return;
        s += QStringLiteral(" and ") + QLatin1String(coluna) + QStringLiteral(" = ");
        s += ParametroSQL(v, valor);
    };
    const auto texto = [&](const char *coluna, const QString &valor) {
        if (valor.trimmed().isEmpty()) return;
        s += QStringLiteral(" and ") + QLatin1String(coluna) + QStringLiteral(" = ");
        s += ParametroSQL(v, valor.trimmed());
    };
    inteiro("cfrete_conhecimento", f.numero);
    texto("cfrete_serie", f.serie);
    texto("cfrete_subserie", f.subserie);
    // s and v refer to the members of r, so joining to r continues the same statement.
    JuntarFiltroSQL(r, QString(), f.valorNotas);
    inteiro("cfrete_opnfcod", f.operacao);
    texto("cfrete_cfop", f.cfop);
    inteiro("cfrete_fornecedor_cod", f.fornecedor);
    inteiro("cfrete_remetente_cod", f.remetente);
    static const char *const ordens[] = {"cfrete_dlan", "cfrete_demi", "cfrete_conhecimento", "cfrete_valornotas"};
    // The index is held within 0 to 3: -1, a combo without a choice, sorts by launch date.
    s += QStringLiteral(" order by ") + QLatin1String(ordens[qBound(0, f.ordem, 3)]) + (f.crescente ? QString() : QStringLiteral(" desc"));
    return r;
}

QString SQLNotasConsultaCFrete()
{
    return QStringLiteral("select nfcod, nfnum, nfserie, nfparcod, pardes, nfempparcod, nfvl from nf join par on nfparcod = parcod "
                          "where nfconhecfretecod = :0 order by nfnum");
}

QString SQLParcelasConsultaCFrete()
{
    // The left join keeps an instalment whose collection type is not found in tc.
    return QStringLiteral("select cfpgcod, cfpgdvenc, cfpgtccod, tcdes, cfpgv from cfpg left join tc on tccod = cfpgtccod "
                          "where cfpg_cfrete_id = :0 order by cfpgcod");
}
