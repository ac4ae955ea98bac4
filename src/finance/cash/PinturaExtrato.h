#pragma once
// The colours of the cash statement's grids: the running balance (and a summary's difference)
// on light blue, the other cells on the hint colour; debits, and summaries whose difference is
// negative, in maroon.
#include <QColor>
#include <QString>
#include <QStyledItemDelegate>
#include <functional>

class TDataSet;

inline const QColor CorDestaqueExtrato(166, 202, 240);   // light blue
inline const QColor CorFundoExtrato(255, 255, 225);      // the hint background
inline const QColor CorDebitoExtrato(128, 0, 0);         // maroon

// The font of a movement row by its nature ("CREDITO" / "DEBITO").
QColor CorFonteMovimentoExtrato(const QString &natureza);

// Paints a statement grid: the column `destaque` on light blue, the others on the hint
// colour; the font of each row from `fonte` (row of the dataset → colour).
class TPintorExtrato : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum Tipo { Movimentos, Resumo };
    TPintorExtrato(TDataSet &ds, Tipo tipo, QObject *pai);
    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override;
    // The font and background of a cell of the row and column (tests read them).
    QColor CorFonte(int linha) const;
    QColor CorFundo(int coluna) const;

private:
    TDataSet &m_ds;
    Tipo m_tipo;
};

// The statement-line summary of the reconciliation: a reconciled amount above 0 in green, what
// is left above 0 in navy, everything else black.
inline const QColor CorConciliadoOfx(0, 128, 0);
inline const QColor CorRestanteOfx(0, 0, 128);
QColor CorFonteLinhaOfx(const QString &campo, const QVariant &valor);

class TPintorLinhasOfx : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override;
    QColor CorFonte(const QModelIndex &indice) const;
};

// A grid whose rows take their font colour from the dataset row (the management balance).
class TPintorPorLinha : public QStyledItemDelegate {
    Q_OBJECT
public:
    using TCorLinha = std::function<QColor(const TDataSet &ds, int linha)>;
    TPintorPorLinha(TDataSet &ds, TCorLinha cor, QObject *pai);
    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override;
    QColor CorFonte(int linha) const;

private:
    TDataSet &m_ds;
    TCorLinha m_cor;
};

// The management balance: a negative balance or movement (in cents) in red; an overdue
// document up to 30 days late in red, 31 to 60 in green, more than 60 in orange.
inline const QColor CorNegativoBalanco(255, 0, 0);
inline const QColor CorAtraso60Balanco(0, 128, 0);
inline const QColor CorAtrasoMaiorBalanco(255, 128, 0);
QColor CorValorBalanco(const QVariant &valor);
QColor CorAtrasoBalanco(int dias);
