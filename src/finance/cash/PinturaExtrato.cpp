/*
 * Chooses the font and background colours of grid cells and leaves the drawing itself to
 * PintarCelulaGrade. Each delegate's paint asks its own CorFonte, which reads the dataset at the
 * row number of the view's index, so view rows must line up with dataset positions. A closed
 * dataset or a missing field gives a black font instead of an error. Two of the delegates keep a
 * reference to a dataset they do not own, which must therefore outlive them. The free functions
 * hold the colour rules, apart from any widget.
 */
#include "finance/cash/PinturaExtrato.h"

#include "framework/core/Decimal.h"
#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/grid/PintorGrade.h"

#include <QAbstractItemView>

// Trimming lets a value padded with blanks match. The comparison is case-sensitive, and any text
// other than DEBITO is black.
QColor CorFonteMovimentoExtrato(const QString &natureza)
{
    return natureza.trimmed() == QLatin1String("DEBITO") ? CorDebitoExtrato : QColor(Qt::black);
}

TPintorExtrato::TPintorExtrato(TDataSet &ds, Tipo tipo, QObject *pai) : QStyledItemDelegate(pai), m_ds(ds), m_tipo(tipo) {}

QColor TPintorExtrato::CorFonte(int linha) const
{
    // A repaint can ask for a row the dataset does not hold, for instance while it is closed, so
    // the range is checked before any value is read.
    if (!m_ds.ativo() || linha < 0 || linha >= m_ds.quantidadeRegistros()) return Qt::black;
    if (m_tipo == Movimentos) {
        const TCampo *tipo = m_ds.localizarCampo(QStringLiteral("tipo"));
        return CorFonteMovimentoExtrato(tipo ? m_ds.valorNaPosicao(linha, *tipo).toString() : QString());
    }
    const TCampo *diferenca = m_ds.localizarCampo(QStringLiteral("diferenca"));
    if (!diferenca) return Qt::black;
    const QVariant v = m_ds.valorNaPosicao(linha, *diferenca);
    // Null is tested before the conversion. A difference of zero stays black; -0.01 is already
    // maroon.
    return v.isValid() && !v.isNull() && v.value<Decimal>() < Decimal(0) ? CorDebitoExtrato : QColor(Qt::black);
}

// The grid is found through the delegate's parent, so the delegate must be created with the view
// as its parent. With another parent, or a model that is not a TModeloDataSet, no column is
// highlighted and every cell gets the hint colour.
QColor TPintorExtrato::CorFundo(int coluna) const
{
    const auto *grade = qobject_cast<const QAbstractItemView *>(parent());
    const auto *modelo = grade ? qobject_cast<const TModeloDataSet *>(grade->model()) : nullptr;
    const QString destaque = m_tipo == Movimentos ? QStringLiteral("acumulado") : QStringLiteral("diferenca");
    const TCampo *campo = modelo ? modelo->campoDaColuna(coluna) : nullptr;
    if (campo && campo->nome() == destaque) return CorDestaqueExtrato;
    return CorFundoExtrato;
}

void TPintorExtrato::paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const
{
    QStyleOptionViewItem o(opcao);
    // The option arrives const, so the background goes into a copy; the caller's palette is not
    // changed.
    o.palette.setColor(QPalette::Base, CorFundo(indice.column()));
    PintarCelulaGrade(pintor, o, indice, CorFonte(indice.row()));
}

QColor CorFonteLinhaOfx(const QString &campo, const QVariant &valor)
{
    // Null, zero and negative amounts are not positive, so they end in black even in the two
    // coloured columns.
    const bool positivo = valor.isValid() && !valor.isNull() && valor.value<Decimal>() > Decimal(0);
    if (positivo && campo == QLatin1String("conciliado")) return CorConciliadoOfx;
    if (positivo && campo == QLatin1String("restante")) return CorRestanteOfx;
    return Qt::black;
}

QColor TPintorLinhasOfx::CorFonte(const QModelIndex &indice) const
{
    // The dataset is reached through the index's model and its source, so this delegate needs no
    // dataset at construction. An index from any other model class is drawn black.
    const auto *modelo = qobject_cast<const TModeloDataSet *>(indice.model());
    const TCampo *campo = modelo ? modelo->campoDaColuna(indice.column()) : nullptr;
    const TDataSet *ds = modelo && modelo->fonte() ? modelo->fonte()->dataSet() : nullptr;
    if (!campo || !ds || !ds->ativo()) return Qt::black;
    return CorFonteLinhaOfx(campo->nome(), ds->valorNaPosicao(indice.row(), *campo));
}

void TPintorLinhasOfx::paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const
{
    PintarCelulaGrade(pintor, opcao, indice, CorFonte(indice));
}

TPintorPorLinha::TPintorPorLinha(TDataSet &ds, TCorLinha cor, QObject *pai) : QStyledItemDelegate(pai), m_ds(ds), m_cor(std::move(cor)) {}

QColor TPintorPorLinha::CorFonte(int linha) const
{
    // The callback is tested too, because calling an empty std::function throws.
    if (!m_ds.ativo() || linha < 0 || linha >= m_ds.quantidadeRegistros() || !m_cor) return Qt::black;
    return m_cor(m_ds, linha);
}

void TPintorPorLinha::paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const
{
    PintarCelulaGrade(pintor, opcao, indice, CorFonte(indice.row()));
}

// The value goes through two-decimal text before the comparison, so the colour agrees with an
// amount shown in cents: -0.004 becomes zero and stays black, while -0.01 is red.
QColor CorValorBalanco(const QVariant &valor)
{
    if (!valor.isValid() || valor.isNull()) return Qt::black;
    // negative once rounded to cents
    return Decimal::deTexto(ValorDecimal(valor).paraTexto(2)) < Decimal(0) ? CorNegativoBalanco : QColor(Qt::black);
}

// The limits are inclusive: 30 is red, 31 and 60 are green, 61 is orange. Zero and negative days
// also fall in the first branch, so the caller decides whether the document is overdue at all.
QColor CorAtrasoBalanco(int dias)
{
    if (dias <= 30) return CorNegativoBalanco;
    if (dias <= 60) return CorAtraso60Balanco;
    return CorAtrasoMaiorBalanco;
}
