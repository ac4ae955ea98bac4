/*
 * Turns the inputs into the SQL conditions that pick the invoices, and keeps in memory the item
 * sums that the blocks print. The constructor reads the operation codes once; filtroNotas binds
 * those codes into a statement built with TSqlDravel, and abrir runs it. resumoItens reads the
 * sums with one grouped statement on its first call and answers later calls from the kept list.
 * AjustesDravel runs no statement of its own: it adds those rows up by CFOP group and slips in the
 * credit amount typed by the user.
 */
#include "books/dravel/ContextoDravel.h"

#include "books/dravel/GruposCFOPDravel.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/text/TratamentoTexto.h"

#include <QSet>

TSqlDravel &TSqlDravel::t(const QString &texto)
{
    sql += texto;
    return *this;
}

// The text and the value list grow in the same call, so pieces must be appended in the order in
// which they stand in the statement.
TSqlDravel &TSqlDravel::p(const QVariant &valor)
{
    sql += ParametroSQL(valores, valor);
    return *this;
}

TSqlDravel &TSqlDravel::grupo(const QList<int> &cfops)
{
    sql += QStringLiteral("= any(") + ParametroSQL(valores, ArrayInteirosSQL(cfops)) + QStringLiteral("::integer[])");
    return *this;
}

QString TContextoDravel::origemNotas() { return QStringLiteral(" from nf join opnf on opnf.opnfcod = nf.nfopnfcod "); }

// Holds references to the parameters and the writer and a plain pointer to the connection, so all
// three must outlive the context.
TContextoDravel::TContextoDravel(const TParametrosDravel &parametros, TBancoDados *banco, TEscritorLFPD &escritor)
    : p(parametros), banco(banco), esc(escritor), tipos(TiposOperacaoDravel(parametros))
{
    TSqlDravel q;
    q.t(QStringLiteral("select opnf.opnfcod from opnf where opnf.opnfsta in ('GC', 'C') and coalesce(opnf.opnftopnfcod, '') <> 'AJ' "));
    // Nature 1 keeps the 'E' operations and 2 the 'S' ones; with another value both stay in.
    if (p.natureza == 1) q.t(QStringLiteral("and opnf.opnfnat = 'E' "));
    else if (p.natureza == 2) q.t(QStringLiteral("and opnf.opnfnat = 'S' "));
    q.t(QStringLiteral("and opnf.opnftopnfcod = any(cast(")).p(ArrayTextosSQL(tipos)).t(QStringLiteral(" as text[])) order by 1"));
    auto c = abrir(q);
    for (c->primeiro(); !c->eof(); c->proximo()) operacoes << ValorInteiro(c->valor(0));
}

void TContextoDravel::filtroNotas(TSqlDravel &q, bool comCanceladas, bool especieNF) const
{
    if (especieNF) q.t(QStringLiteral(" nf.nfespecie = 'NF' and"));
    q.t(QStringLiteral(" nf.nfopnfcod ")).grupo(operacoes);
    q.t(QStringLiteral(" and nf.nfempparcod = ")).p(p.empresa);
    // The cast to a day lets the last day count in full: an invoice registered on the 31st at
    // 18:40 passes a period that ends on the 31st.
    q.t(QStringLiteral(" and nf.nfcadhorario::date between ")).p(p.inicio).t(QStringLiteral(" and ")).p(p.fim).t(QStringLiteral(" "));
    // A null status counts as not cancelled; without coalesce the comparison would give null and
    // drop the invoice.
    if (!comCanceladas) q.t(QStringLiteral("and coalesce(nf.nfsta, '') <> 'EX' "));
}

// The column names go into the text as they stand and only the company and the dates are bound, so
// pass names fixed in the code.
void TContextoDravel::empresaPeriodo(TSqlDravel &q, const QString &colunaEmpresa, const QString &colunaData) const
{
    q.t(u' ' + colunaEmpresa + QStringLiteral(" = ")).p(p.empresa);
    q.t(QStringLiteral(" and ") + colunaData + QStringLiteral("::date between ")).p(p.inicio).t(QStringLiteral(" and ")).p(p.fim).t(QStringLiteral(" "));
}

// The caller owns the opened query and needs Consulta.h to destroy it, since the header only
// declares TConsulta.
std::unique_ptr<TConsulta> TContextoDravel::abrir(const TSqlDravel &q) const
{
    auto c = std::make_unique<TConsulta>(q.sql, banco);
    c->definirParametros(q.valores);
    c->abrir();
    return c;
}

void TContextoDravel::memo(const QString &linha) const
{
    if (p.progresso) p.progresso(linha);
}

namespace {

// an item's value rounded to cents, null as zero
QString CentavosItemDravel(const char *coluna)
{
    // Rounding comes before the sum: two items of 1.004 give 1.00 + 1.00 = 2.00, where rounding
    // their sum of 2.008 would give 2.01.
    return QStringLiteral("round(coalesce(nfi.") + QLatin1String(coluna) + QStringLiteral(", 0), 2)");
}

// the sum of a column of the summary rows that pass the test
template <typename Teste, typename Coluna>
Decimal SomaResumoDravel(const QList<TResumoItensDravel> &resumo, Teste teste, Coluna coluna)
{
    Decimal soma(0);
    for (const TResumoItensDravel &r : resumo)
        if (teste(r)) soma += coluna(r);
    return soma;
}

} // namespace

const QList<TResumoItensDravel> &TContextoDravel::resumoItens()
{
    // A flag, not an empty list, marks the read as done, so a period without items is not queried
    // again.
    if (m_resumoLido) return m_resumo;
    // A party with a customer row takes the delivery town's state even when that town is missing,
    // which gives an empty text and no fallback to the party's town.
    const QString uf = QStringLiteral("coalesce(case when cli.cliparcod is not null then mc.munufsigla else mp.munufsigla end, '')");
    TSqlDravel s;
    // The select order must match the column numbers read below, and the first four columns are
    // the grouping. The left joins keep invoices without a party; each must match at most one row,
    // or the items would be summed twice.
    s.t(QStringLiteral("select nfi.nficfopcod, ") + uf + QStringLiteral(", coalesce(nf.nfespecie = 'NF', false), par.parcod is not null, sum(")
        + CentavosItemDravel("nfivl") + u'-' + CentavosItemDravel("nfivldesc") + u'+' + CentavosItemDravel("nfivlicmsst") + u'+'
        + CentavosItemDravel("nfivlipi") + u'+' + CentavosItemDravel("nfivloutrasdesp") + u'+' + CentavosItemDravel("nfivlfrete") + u'+'
        + CentavosItemDravel("nfivlseguro") + QStringLiteral("), sum(") + CentavosItemDravel("nfibcicms") + QStringLiteral("), sum(")
        + CentavosItemDravel("nfivlicms") + QStringLiteral("), sum(") + CentavosItemDravel("nfivlicmsst") + QStringLiteral("), sum(")
        + CentavosItemDravel("nfivlisento") + u'+' + CentavosItemDravel("nfivloutros") + QStringLiteral(")") + origemNotas()
        + QStringLiteral("join nfi on nfi.nfinfcod = nf.nfcod and nfi.nfinfempparcod = nf.nfempparcod "
                         "left join cli on cli.cliparcod = nf.nfparcod left join mun mc on mc.muncod = cli.climuncodent "
                         "left join par on par.parcod = nf.nfparcod left join mun mp on mp.muncod = par.parmuncod "
                         "where"));
    filtroNotas(s, false, false);
    s.t(QStringLiteral("group by 1, 2, 3, 4"));
    auto c = abrir(s);
    for (c->primeiro(); !c->eof(); c->proximo()) {
        TResumoItensDravel r;
        // Keeps a missing CFOP apart from a real code: cfop is then 0 and means nothing, so test
        // semCfop first.
        r.semCfop = c->valor(0).isNull();
        r.cfop = r.semCfop ? 0 : ValorInteiro(c->valor(0));
        r.uf = ValorTexto(c->valor(1));
        r.especieNF = c->valor(2).toBool();
        r.comParticipante = c->valor(3).toBool();
        r.total = ValorDecimal(c->valor(4));
        r.base = ValorDecimal(c->valor(5));
        r.icms = ValorDecimal(c->valor(6));
        r.st = ValorDecimal(c->valor(7));
        r.isentoOutros = ValorDecimal(c->valor(8));
        m_resumo << r;
    }
    m_resumoLido = true;
    return m_resumo;
}

QList<TAjusteDravel> AjustesDravel(TContextoDravel &ctx, bool apuracao)
{
    using namespace GruposCFOPDravel;
    enum TValorAjuste { ajusteIcms, ajusteSt, ajusteIcmsComSt };
    struct TDef {
        const char *codigo;
        TValorAjuste valor;
        QList<int> grupo;
        const char *descricao0450;
        const char *descricaoE340;
    };
    // The order of the definitions is the order of the result. Each one is tested by itself, so a
    // row counts under every code whose group holds its CFOP. A null E340 text means the 0450 text
    // serves both.
    const QList<TDef> defs = {
        {"000", ajusteIcms, CFOPsSaidasInternas(), "Debito: saidas internas", "Debito: saídas internas"},
        {"001", ajusteIcms, CFOPsSaidasInterestaduais(), "Debito: saidas interestaduais", "Debito: saídas interestaduais"},
        {"002", ajusteSt, CFOPSubstituicaoInterna(), "Debito: saidas internas com ICMS da substituicao tributaria", nullptr},
        {"003", ajusteSt, CFOPSubstituicaoInterestadual(), "Debito: saidas interestaduais com ICMS da substituicao tributaria", nullptr},
        {"299", ajusteIcms, CFOPsEntradas(), "Outros estornos de creditos - Estorno das Entradas", nullptr},
        {"300", ajusteIcms, CFOPsEntradasInternas(), "Credito: entradas internas", nullptr},
        {"301", ajusteIcms, CFOPsEntradasInterestaduais() + CFOPsImportacao(), "Credito: entradas interestaduais", nullptr},
        {"599", apuracao ? ajusteIcms : ajusteIcmsComSt, CFOPsSaidas(), "Outros estornos de debitos - Estorno das Saidas", nullptr},
    };
    // one sum a code over the invoices of species NF, each item rounded to cents first
    const QList<TResumoItensDravel> &resumo = ctx.resumoItens();
    QList<TAjusteDravel> r;
    for (const TDef &d : defs) {
        // Code 499 exists only for E340 and is put in just before 599 to keep the code order: 301,
        // 499, 599.
        if (apuracao && QLatin1String(d.codigo) == QLatin1String("599"))
            r << TAjusteDravel{QStringLiteral("499"), LerValorDigitadoLFPD(ctx.p.outrosCreditos), QStringLiteral("Outros créditos")};
        const QSet<int> grupo(d.grupo.cbegin(), d.grupo.cend());
        // For 599 the lists differ: a row with ICMS 18 and ST 7 adds 25 to 0450 but 18 to E340.
        const Decimal valor = SomaResumoDravel(
            resumo, [&](const TResumoItensDravel &i) { return i.especieNF && !i.semCfop && grupo.contains(i.cfop); },
            [&](const TResumoItensDravel &i) { return d.valor == ajusteIcms ? i.icms : d.valor == ajusteSt ? i.st : i.icms + i.st; });
        const char *descricao = apuracao && d.descricaoE340 ? d.descricaoE340 : d.descricao0450;
        r << TAjusteDravel{QString::fromLatin1(d.codigo), valor, QString::fromUtf8(descricao)};
    }
    return r;
}

namespace CamposDravel {
QString T(const TConsulta &q, int coluna) { return ValorTexto(q.valor(coluna)); }
QString V(const TConsulta &q, int coluna) { return ValorLFPD(ValorDecimal(q.valor(coluna))); }
// Punctuation is dropped before the filling, so "12.345-6" becomes "0000123456"; a text without
// digits counts as "0" and gives ten zeros.
QString Codigo10(const QString &texto)
{
    const QString d = ApenasNumeros(texto);
    return CodigoTextoLFPD(d.isEmpty() ? QStringLiteral("0") : d, 10);
}
} // namespace CamposDravel
