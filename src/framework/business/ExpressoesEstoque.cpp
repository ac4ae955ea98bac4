/*
 * Builds pieces of SQL text for the free stock; nothing is queried here. Prefixo checks each alias
 * before it enters the text, and Livre writes the subtraction that three of the four expressions
 * share. The fourth spells out its own, because each quantity needs its own coalesce.
 */
#include "framework/business/ExpressoesEstoque.h"

#include "framework/core/Excecao.h"

#include <QRegularExpression>

namespace {

// "e" becomes "e." and an empty alias leaves the columns unqualified. Upper case is refused: "Est"
// raises.
QString Prefixo(const QString &alias)
{
    if (alias.isEmpty()) return {};
    static const QRegularExpression nome(QStringLiteral("^[a-z_][a-z0-9_]*$"));
    if (!nome.match(alias).hasMatch()) throw Excecao(QStringLiteral("Nome de tabela inválido: ") + alias);
    return alias + u'.';
}

// With 100 in stock, 10 reserved, 5 blocked, 20 pending and 5 divergent, the result is 60, or 80
// when pendente is false. One null quantity makes the whole figure null.
QString Livre(const QString &est, bool pendente)
{
    const QString e = Prefixo(est);
    return QStringLiteral("(%1estqtde - %1estqtderes - %1estqtdebloq").arg(e) + (pendente ? QStringLiteral(" - %1estqtdepend").arg(e) : QString())
           + QStringLiteral(" - %1estqtdediverg)").arg(e);
}

} // namespace

QString ExpressaoEstoqueVenda(const QString &est, const QString &uve)
{
    return QStringLiteral("(") + Livre(est, true) + QStringLiteral(" / nullif(") + Prefixo(uve) + QStringLiteral("uvemult, 0)) ");
}

QString ExpressaoEstoqueDisponivel(const QString &est) { return QStringLiteral("(") + Livre(est, true) + QStringLiteral(") "); }

QString ExpressaoEstoqueSemPendente(const QString &est) { return QStringLiteral("(") + Livre(est, false) + QStringLiteral(") "); }

QString ExpressaoEstoqueVendaSemNulos(const QString &est, const QString &uve)
{
    const QString e = Prefixo(est);
    // nullif turns a multiplier of 0 into null and coalesce then turns null into 1, so 60 free
    // units give 5 with a multiplier of 12 and 60 with 0.
    return QStringLiteral("((coalesce(%1estqtde, 0) - coalesce(%1estqtderes, 0) - coalesce(%1estqtdebloq, 0) - coalesce(%1estqtdepend, 0) "
                          "- coalesce(%1estqtdediverg, 0)) / coalesce(nullif(%2uvemult, 0), 1)) ")
        .arg(e, Prefixo(uve));
}
