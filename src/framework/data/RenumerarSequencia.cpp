/*
 * Puts a model's rows in the order of one column and numbers another 1, 2, 3 to match. A first
 * pass looks for a row out of order or misnumbered, and without one the model is not touched.
 * Otherwise the rows are copied, sorted, appended as new rows, and the old ones removed.
 */
#include "framework/data/RenumerarSequencia.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/core/Excecao.h"

#include <QAbstractItemModel>
#include <algorithm>
#include <vector>

namespace {

// The destructor clears the flag on every way out, exceptions included.
struct MarcaRenumerando {
    MarcaRenumerando() { RenumerandoSequencia = true; }
    ~MarcaRenumerando() { RenumerandoSequencia = false; }
};

// A null value comes before any other.
bool menor(const QVariant &a, const QVariant &b)
{
    const bool na = !a.isValid() || a.isNull(), nb = !b.isValid() || b.isNull();
    // Two nulls compare as equal, which the sort needs for a consistent order.
    if (na || nb) return na && !nb;
    return QVariant::compare(a, b) == QPartialOrdering::Less;
}

int coluna(const QAbstractItemModel *m, const QString &campo)
{
    // Fields are found by the header's display text, ignoring case.
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().compare(campo, Qt::CaseInsensitive) == 0) return c;
    throw Excecao(QStringLiteral("Campo '%1' não encontrado.").arg(campo));
}

} // namespace

int RenumerarSequencia(QAbstractItemModel *modelo, const QString &campoSequencia, const QString &campoOrdem)
{
    if (!modelo) return 0;
    return RenumerarSequencia(modelo, coluna(modelo, campoSequencia), coluna(modelo, campoOrdem));
}

int RenumerarSequencia(QAbstractItemModel *modelo, int colunaSequencia, int colunaOrdem)
{
    if (!modelo) return 0;
    MarcaRenumerando marca;
    const int linhas = modelo->rowCount(), colunas = modelo->columnCount();
    auto valor = [modelo](int linha, int col) { return modelo->data(modelo->index(linha, col), Qt::EditRole); };

    bool renumerar = false;
    for (int i = 0; i < linhas && !renumerar; ++i) {
        if (i > 0 && menor(valor(i, colunaOrdem), valor(i - 1, colunaOrdem))) renumerar = true;
        // Numbers 1, 2, 4 fail at the third row, where 3 is expected, even when the order column
        // is already sorted.
        if (ValorInteiro(valor(i, colunaSequencia)) != i + 1) renumerar = true;
    }
    if (!renumerar) return linhas;

    // The values are copied out so that sorting does not depend on the model while its rows
    // change.
    std::vector<std::vector<QVariant>> copias(static_cast<size_t>(linhas), std::vector<QVariant>(static_cast<size_t>(colunas)));
    for (int i = 0; i < linhas; ++i)
        for (int c = 0; c < colunas; ++c) copias[size_t(i)][size_t(c)] = valor(i, c);
    // Stable, so rows with equal order values keep their relative places: orders 20, null, 10, 10
    // become null, 10, 10, 20, with both tens as they stood.
    std::stable_sort(copias.begin(), copias.end(), [colunaOrdem](const auto &a, const auto &b) {
        return menor(a[size_t(colunaOrdem)], b[size_t(colunaOrdem)]);
    });

    // the copies go in first, so a model that refuses a step loses no row
    if (!modelo->insertRows(linhas, linhas))
        throw Excecao(QStringLiteral("Não foi possível renumerar a sequência: a tabela não aceita novas linhas."));
    // With three rows the copies fill rows 3 to 5 and become 0 to 2 once the old ones go. The
    // sequence column takes its new number instead of the copied one.
    for (int i = 0; i < linhas; ++i)
        for (int c = 0; c < colunas; ++c)
            modelo->setData(modelo->index(linhas + i, c), c == colunaSequencia ? QVariant(i + 1) : copias[size_t(i)][size_t(c)], Qt::EditRole);
    if (!modelo->removeRows(0, linhas)) {
        // Takes the appended copies out again, since the old rows are still there and would
        // otherwise appear twice.
        modelo->removeRows(linhas, linhas);
        throw Excecao(QStringLiteral("Não foi possível renumerar a sequência: a tabela não aceita a exclusão de linhas."));
    }
    return linhas;
}
