/*
 * Builds the SQL shared by the Dravel blocks and runs it. A query gathers its text and its
 * parameter values side by side in a TSqlDravel, takes the common invoice conditions from the
 * context, and is then opened with both. Text and values must grow in the same order, because the
 * values are bound as one list. The adjustments' totals are worked out here too, for more than one
 * record, and the last helpers turn query columns into file fields.
 */
#include "fiscal/books/dravel/ContextoDravel.h"

#include "fiscal/books/dravel/GruposCFOPDravel.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/text/TratamentoTexto.h"

// Adds the text as it stands, with no space put in, so the caller supplies the separators.
// Returning the object lets text and parameters be chained in reading order.
TSqlDravel &TSqlDravel::t(const QString &texto)
{
    sql += texto;
    return *this;
}

// Takes one value a call, so the list of values keeps the order of the text.
TSqlDravel &TSqlDravel::p(const QVariant &valor)
{
    sql += ParametroSQL(valores, valor);
    return *this;
}

// Completes a condition whose column is already in the text. The whole list goes as one array
// parameter, however many CFOPs it has.
TSqlDravel &TSqlDravel::grupo(const QList<int> &cfops)
{
    sql += QStringLiteral("= any(") + ParametroSQL(valores, ArrayInteirosSQL(cfops)) + QStringLiteral("::integer[])");
    return *this;
}

// The filters below rely on the names nf and opnf set here. The spaces at both ends let it be
// spliced between other pieces.
QString TContextoDravel::origemNotas() { return QStringLiteral(" from nf join opnf on opnf.opnfcod = nf.nfopnfcod "); }

// Adds conditions only: the caller writes the "where" before it and may go on with "and" after it.
// A natureza other than 1 or 2 leaves entries and outputs together.
void TContextoDravel::filtroNotas(TSqlDravel &q, bool comCanceladas) const
{
    q.t(QStringLiteral(" nf.nfespecie = 'NF' and opnf.opnfsta in ('GC', 'C') and coalesce(opnf.opnftopnfcod, '') <> 'AJ' "));
    if (p.natureza == 1) q.t(QStringLiteral("and opnf.opnfnat = 'E' "));
    else if (p.natureza == 2) q.t(QStringLiteral("and opnf.opnfnat = 'S' "));
    q.t(QStringLiteral("and opnf.opnftopnfcod = any(cast(")).p(ArrayTextosSQL(tipos)).t(QStringLiteral(" as text[])) "));
    q.t(QStringLiteral("and nf.nfempparcod = ")).p(p.empresa);
    // The cast to date makes the last day count in full: an invoice entered at 18:00 on the final
    // day is still in the period.
    q.t(QStringLiteral(" and nf.nfcadhorario::date between ")).p(p.inicio).t(QStringLiteral(" and ")).p(p.fim).t(QStringLiteral(" "));
    // Without the coalesce, an invoice with a null status would fail the comparison and be lost.
    if (!comCanceladas) q.t(QStringLiteral("and coalesce(nf.nfsta, '') <> 'EX' "));
}

// The same company and period test for a query that names its own columns or cannot take all of
// filtroNotas.
void TContextoDravel::empresaPeriodo(TSqlDravel &q, const QString &colunaEmpresa, const QString &colunaData) const
{
    q.t(u' ' + colunaEmpresa + QStringLiteral(" = ")).p(p.empresa);
    q.t(QStringLiteral(" and ") + colunaData + QStringLiteral("::date between ")).p(p.inicio).t(QStringLiteral(" and ")).p(p.fim).t(QStringLiteral(" "));
}

// The values have to be set before the query opens. The caller owns the result and reads its rows
// from it.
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

// Returns a row for every code, zeros included; leaving them out is up to the caller. With
// apuracao the list has nine rows instead of eight, and code 599 and some descriptions change.
QList<TAjusteDravel> AjustesDravel(TContextoDravel &ctx, bool apuracao)
{
    using namespace GruposCFOPDravel;
    struct TDef {
        const char *codigo;
        const char *coluna;
        QList<int> grupo;
        const char *descricao0450;
        const char *descricaoE340;
    };
    // A definition's place is also its column in the query and its order in the result. A null
    // column marks the code whose sum depends on apuracao.
    const QList<TDef> defs = {
        {"000", "nfivlicms", CFOPsSaidasInternas(), "Debito: saidas internas", "Debito: saídas internas"},
        {"001", "nfivlicms", CFOPsSaidasInterestaduais(), "Debito: saidas interestaduais", "Debito: saídas interestaduais"},
        {"002", "nfivlicmsst", CFOPSubstituicaoInterna(), "Debito: saidas internas com ICMS da substituicao tributaria", nullptr},
        {"003", "nfivlicmsst", CFOPSubstituicaoInterestadual(), "Debito: saidas interestaduais com ICMS da substituicao tributaria", nullptr},
        {"299", "nfivlicms", CFOPsEntradas(), "Outros estornos de creditos - Estorno das Entradas", nullptr},
        {"300", "nfivlicms", CFOPsEntradasInternas(), "Credito: entradas internas", nullptr},
        {"301", "nfivlicms", CFOPsEntradasInterestaduais() + CFOPsImportacao(), "Credito: entradas interestaduais", nullptr},
        {"599", nullptr, CFOPsSaidas(), "Outros estornos de debitos - Estorno das Saidas", nullptr},
    };
    // one statement, one sum a code, each item rounded to cents first
    TSqlDravel q;
    q.t(QStringLiteral("select "));
    for (int i = 0; i < defs.size(); ++i) {
        const TDef &d = defs[i];
        // For an item with ICMS of 18.00 and substitution of 5.40, code 599 adds 18.00 under
        // apuracao and 23.40 otherwise.
        const QString valor = d.coluna ? QStringLiteral("round(coalesce(nfi.%1, 0), 2)").arg(QString::fromLatin1(d.coluna))
                              : apuracao ? QStringLiteral("round(coalesce(nfi.nfivlicms, 0), 2)")
                                         : QStringLiteral("round(coalesce(nfi.nfivlicms, 0), 2) + round(coalesce(nfi.nfivlicmsst, 0), 2)");
        if (i) q.t(QStringLiteral(", "));
        q.t(QStringLiteral("(select coalesce(sum(") + valor + QStringLiteral("), 0)") + TContextoDravel::origemNotas()
            + QStringLiteral("join nfi on nfi.nfinfcod = nf.nfcod and nfi.nfinfempparcod = nf.nfempparcod where"));
        ctx.filtroNotas(q, false);
        q.t(QStringLiteral("and nfi.nficfopcod ")).grupo(d.grupo).t(QStringLiteral(")"));
    }
    auto c = ctx.abrir(q);
    QList<TAjusteDravel> r;
    for (int i = 0; i < defs.size(); ++i) {
        const TDef &d = defs[i];
        // Code 499 comes from the typed credits, not from the query, so it is slipped in before
        // 599 without taking a column number.
        if (apuracao && QLatin1String(d.codigo) == QLatin1String("599"))
            r << TAjusteDravel{QStringLiteral("499"), LerValorDigitadoLFPD(ctx.p.outrosCreditos), QStringLiteral("Outros créditos")};
        const char *descricao = apuracao && d.descricaoE340 ? d.descricaoE340 : d.descricao0450;
        r << TAjusteDravel{QString::fromLatin1(d.codigo), ValorDecimal(c->valor(i)), QString::fromUtf8(descricao)};
    }
    return r;
}

namespace CamposDravel {
QString T(const TConsulta &q, int coluna) { return ValorTexto(q.valor(coluna)); }
QString V(const TConsulta &q, int coluna) { return ValorLFPD(ValorDecimal(q.valor(coluna))); }
// Text without a digit is coded as "0", so the field is never built from an empty code.
QString Codigo10(const QString &texto)
{
    const QString d = ApenasNumeros(texto);
    return CodigoTextoLFPD(d.isEmpty() ? QStringLiteral("0") : d, 10);
}
} // namespace CamposDravel
