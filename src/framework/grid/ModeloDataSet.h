#pragma once
// Grids over a dataset: a table model whose rows are the dataset's rows and whose columns
// are chosen fields, and the binding of a QTableView that keeps the grid's current row and
// the dataset's current row together. Typing into a cell writes the field (putting the
// dataset into edit when its data source edits automatically).
#include "framework/data/FonteDados.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

class QTableView;

struct TColunaGrade {
    QString campo;
    QString titulo;                 // empty: the field's display label
    int largura = 0;                // pixels; 0: 7 pixels per display character of the field
    Qt::Alignment alinhamento = {}; // empty: the field's own
    bool somenteLeitura = false;
};

class TModeloDataSet : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TModeloDataSet(TFonteDados *fonte, QObject *pai = nullptr);

    TFonteDados *fonte() const { return m_fonte; }
    // The grid's columns; with none given, every visible field of the dataset.
    void definirColunas(const QList<TColunaGrade> &colunas);
    void limparColunas() { definirColunas({}); }
    void adicionarColuna(const TColunaGrade &coluna);
    void definirLarguraColuna(int coluna, int largura);
    // A column's title (an empty one stays blank), read-only state and background (the shown
    // columns become the model's own).
    void definirTituloColuna(int coluna, const QString &titulo);
    void definirColunaSomenteLeitura(int coluna, bool somenteLeitura, const QColor &cor);
    // Background of a column's cells; invalid: the grid's own.
    QColor corColuna(int coluna) const { return m_cores.value(coluna); }
    QList<TColunaGrade> colunas() const;   // as shown (titles and widths resolved)
    TCampo *campoDaColuna(int coluna) const;

    int rowCount(const QModelIndex &pai = {}) const override;
    int columnCount(const QModelIndex &pai = {}) const override;
    QVariant data(const QModelIndex &indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &indice) const override;
    bool setData(const QModelIndex &indice, const QVariant &valor, int papel = Qt::EditRole) override;

signals:
    void colunasMudaram();

private:
    void fixarColunas();   // the shown columns become the model's own
    TColunaGrade resolver(const TColunaGrade &c) const;
    QPointer<TFonteDados> m_fonte;
    QList<TColunaGrade> m_colunas;
    QHash<int, QColor> m_cores;
};

// Binds a grid to a data source: the model (owned by the grid), the column widths, the
// current row kept in step with the dataset's in both directions, and the framework's cell
// editor (TEditorCelulaGrade, EditorCelula.h) unless the grid has a delegate of its own.
TModeloDataSet *VincularGrade(QTableView *grade, TFonteDados *fonte, const QList<TColunaGrade> &colunas = {});
// Widens every column of a bound grid narrower than its title to the title's width, so that no
// title reads cut; the widths stay through the grid's later reloads.
void AlargarColunasAosTitulos(QTableView *grade, TModeloDataSet *modelo);
