/*
 * Appends optional conditions to a SELECT that already has its where clause, since the added
 * pieces begin with "and". Text and value list grow together, so the caller must pass the same
 * list it used for its earlier placeholders.
 */
#include "finance/titles/documents/CondicoesDocumentos.h"

#include "framework/db/FiltroSQL.h"
#include "framework/search/PadraoPesquisa.h"

namespace {

// The index is read after the append: with two values already in the list, the third gets ":2".
QString ParametroDocumentos(QVariantList &valores, const QVariant &v)
{
    valores << v;
    return QStringLiteral(":%1").arg(valores.size() - 1);
}

} // namespace

void AcrescentarPeriodoDocumentos(QString &sql, QVariantList &valores, const QString &coluna, const QDate &de, const QDate &ate)
{
    // A column name cannot be a bound value and is joined into the SQL as text, so it is checked
    // before use.
    ExigirColunaFiltro(coluna);
    // one call after the other: the placeholders follow the values' order
    const QString inicio = ParametroDocumentos(valores, de);
    // The upper limit is the day after ate, exclusive: with 31/03 as the last day, a row of 31/03
    // at 23:59 is still found.
    const QString fim = ParametroDocumentos(valores, ate);
    // whole days, written so a date index serves
    sql += QStringLiteral(" and (") + coluna + QStringLiteral(" >= cast(") + inicio + QStringLiteral(" as date) and ") + coluna + QStringLiteral(" < cast(") +
           fim + QStringLiteral(" as date) + 1)");
}

// Blank texts and codes of 0 add nothing. The caller's SELECT must join the customer group table
// for cg_codigo.
void AcrescentarCondicoesDocumentos(QString &sql, QVariantList &valores, const QString &notaFiscal, const QString &documento, int cliente,
                                    int grupo, int cobranca)
{
    const auto contem = [&](const char *coluna, const QString &texto) {
        if (!texto.trimmed().isEmpty())
            sql += QStringLiteral(" and %1 like ").arg(QString::fromLatin1(coluna)) +
                   ParametroDocumentos(valores, u'%' + EscaparLike(texto.trimmed()) + u'%');
    };
    const auto igual = [&](const char *coluna, int codigo) {
        if (codigo > 0) sql += QStringLiteral(" and %1 = ").arg(QString::fromLatin1(coluna)) + ParametroDocumentos(valores, codigo);
    };
    contem("doc_notafiscal", notaFiscal);
    contem("docnum", documento);
    igual("docdevparcod", cliente);
    igual("cg_codigo", grupo);
    igual("doctccod", cobranca);
}
