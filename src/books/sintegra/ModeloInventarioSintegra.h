#pragma once
// The inventory of the Sintegra window as a grid model over the rows kept in memory: code,
// reference, description, packaging, unit, unit value, quantity and the row's total. Only
// reference, packaging, unit value and quantity can be changed; rows are never inserted or
// removed, and nothing goes back to the database.
#include "books/sintegra/InventarioSintegra.h"

#include <QAbstractTableModel>

class TModeloInventarioSintegra : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Coluna { Codigo, Ref, Descricao, Embalagem, UN, ValorUnit, Qtde, ValorTotal, NumColunas };

    explicit TModeloInventarioSintegra(QObject *pai = nullptr);

    void definirInventario(TInventarioSintegra inventario);
    const TInventarioSintegra &inventario() const { return m_inventario; }

    int rowCount(const QModelIndex &pai = {}) const override;
    int columnCount(const QModelIndex &pai = {}) const override;
    QVariant data(const QModelIndex &indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &indice) const override;
    // A value that is no number (or a negative one) is refused and the row stays as it was.
    bool setData(const QModelIndex &indice, const QVariant &valor, int papel = Qt::EditRole) override;

signals:
    // A row was posted: its total before and after.
    void linhaAlterada(int linha, const Decimal &valorAnterior, const Decimal &valorNovo);

private:
    TInventarioSintegra m_inventario;
};
