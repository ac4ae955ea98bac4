#pragma once
// The item grid of the goal windows: the rows of the member shown, the columns the window
// declares, editing only while the goal is inserted or edited. A typed cell is posted with
// the window's item rules; a refused row keeps what it had and the refusal is reported.
#include "commercial/goals/ItensMeta.h"

#include <QAbstractTableModel>
#include <functional>

struct TColunaItensMeta {
    QString titulo;
    int coluna;          // kColunaCodigo, kColunaDescricao or a ColunaItemMeta
    bool editavel = true;
};
inline constexpr int kColunaCodigo = -2;
inline constexpr int kColunaDescricao = -1;

class TModeloItensMeta : public QAbstractTableModel {
    Q_OBJECT
public:
    TModeloItensMeta(TItensMeta *itens, QList<TColunaItensMeta> colunas, QObject *pai = nullptr);

    void mostrarMembro(int grupo, bool carregar);   // carregar false: an empty grid
    void limpar();
    int membro() const { return m_grupo; }
    void definirEdicao(bool edicao);
    bool edicao() const { return m_edicao; }
    const QList<TColunaItensMeta> &colunas() const { return m_colunas; }
    // What the user is told when a row is refused.
    std::function<void(const QString &)> aoRecusar;
    // After every accepted change of a row (the history follows the selected item).
    void recarregar();

    int rowCount(const QModelIndex &pai = {}) const override;
    int columnCount(const QModelIndex &pai = {}) const override;
    QVariant data(const QModelIndex &indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &indice) const override;
    bool setData(const QModelIndex &indice, const QVariant &valor, int papel = Qt::EditRole) override;

    const TItemMeta *linha(int r) const;

private:
    TItensMeta *m_itens;
    QList<TColunaItensMeta> m_colunas;
    int m_grupo = 0;
    bool m_ativo = false;
    bool m_edicao = false;
};
