/*
 * Builds the update, insert and delete statements of one table from its name, keys and columns.
 * For table T with key A and columns A, B the update is "update T set A = :A, B = :B where A =
 * :OLD_A". Both lists need at least one name, or the SQL is left incomplete.
 */
#include "framework/data/AtualizacaoSQL.h"

namespace {
QStringList atribuicoes(const QStringList &nomes, const QString &prefixo)
{
    QStringList r;
    for (const QString &n : nomes) r << n + QStringLiteral(" = :") + prefixo + n;
    return r;
}
} // namespace

TAtualizacaoSQL AtualizacaoTabela(const QString &tabela, const QStringList &chaves, const QStringList &colunas)
{
    // Matching on the old key values finds the stored row even when the update changes the key
    // itself.
    const QString onde = QStringLiteral(" where ") + atribuicoes(chaves, QStringLiteral("OLD_")).join(QStringLiteral(" and "));
    TAtualizacaoSQL a;
    a.sqlModificar = QStringLiteral("update ") + tabela + QStringLiteral(" set ") + atribuicoes(colunas, QString()).join(QStringLiteral(", ")) + onde;
    // The opening "(:" supplies the first colon and the separator the others: A, B gives "(:A,
    // :B)".
    a.sqlInserir = QStringLiteral("insert into ") + tabela + QStringLiteral(" (") + colunas.join(QStringLiteral(", ")) + QStringLiteral(") values (:") +
                   colunas.join(QStringLiteral(", :")) + QStringLiteral(")");
    a.sqlExcluir = QStringLiteral("delete from ") + tabela + onde;
    return a;
}
