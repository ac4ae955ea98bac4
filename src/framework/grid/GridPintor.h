#pragma once
// Paints, in a grid with the focus, every row of the same group as the current row (the
// payroll window groups its items by employee): navy behind white on the selected cell, teal
// behind yellow on the others. Other cells are drawn by the grid's previous painter.
#include <QObject>
#include <QPointer>
#include <functional>

class QAbstractItemDelegate;
class QTableView;
class TCampo;
class TDataSet;

class TGridPintor : public QObject {
    Q_OBJECT
public:
    // Takes over the grid's cell painting and the dataset's aposRolar, keeping the previous ones.
    TGridPintor(QTableView *grade, TDataSet *consulta);   // belongs to the grid

    QTableView *Grid = nullptr;
    TDataSet *Consulta = nullptr;
    bool AgruparAtivo = false;
    int ValorGrupo = -1;
    TCampo *CampoGrupo = nullptr;

    void DefinirCampoGrupo(TCampo *campo);
    // Whether a row is painted as the current row's group.
    bool LinhaDoGrupo(int linha) const;

private:
    QPointer<QAbstractItemDelegate> m_anterior;
};
