#pragma once
// Switches a grid bound with VincularGrade between editable and read-only, keeping each
// column's own read-only state and colour as they were when the switch was made.
#include <QColor>
#include <QList>

class QTableView;

struct TInfoColuna {
    int Indice = 0;
    bool SomenteLeitura = false;
    QColor Cor;
};

class TDBGridAutoEdit {
public:
    explicit TDBGridAutoEdit(QTableView *grade);
    // The data source edits automatically only when editable; every column is read-only when
    // not editable or when it was read-only at creation, and shows its own colour when
    // editable, the information colour otherwise.
    void DefinirEditavel(bool editavel);

    QTableView *Grid;
    QList<TInfoColuna> Colunas;
};

inline const QColor CorInfoBk = QColor(0xFF, 0xFF, 0xE1);
