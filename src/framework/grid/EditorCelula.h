#pragma once
// The grids' one cell editor. A cell opened for typing (double click, a key, F2) shows its whole
// text selected, so what is typed replaces it (double click, 5, Return stores 5, never 0,50):
// the editor selects all when it takes the focus and the mouse gesture that opened it does not
// reach it as a word selection. Numeric columns take digits and one comma only; a typed point
// becomes the comma (and a minus sign where the column allows one).
//
// VincularGrade gives it to every grid it binds (columns numeric by their field's kind); other
// grids take it with UsarEditorCelula. Windows that paint cells derive their delegate from it.
// Editors made by any other delegate still open with all their text selected: TFormBase
// prepares every cell editor when it is polished (PrepararEditorCelula, ComportamentoEntrada.h).
#include <QSet>
#include <QStyledItemDelegate>

class QAbstractItemView;

class TEditorCelulaGrade : public QStyledItemDelegate {
public:
    explicit TEditorCelulaGrade(QObject *pai = nullptr);

    // Every column numeric (the pricing grids), with or without a minus sign.
    void definirTodasNumericas(bool numericas, bool negativo = false);
    // One column numeric, beside those whose field is numeric.
    void definirColunaNumerica(int coluna, bool negativo = false);
    // Whether the cell's editor takes only a number, and may it be negative.
    bool celulaNumerica(const QModelIndex &indice, bool *negativo = nullptr) const;

    QWidget *createEditor(QWidget *pai, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override;

private:
    bool m_todas = false;
    bool m_todasNegativo = false;
    QSet<int> m_colunas;
    QSet<int> m_colunasNegativo;
};

// The grid's delegate, made a TEditorCelulaGrade when it is Qt's plain one; null when the grid
// paints through a delegate of another kind (which then should derive from TEditorCelulaGrade).
TEditorCelulaGrade *UsarEditorCelula(QAbstractItemView *grade);

// A widget a grid opened on a cell (a child of the grid's viewport, not an index widget).
bool EhEditorCelula(const QWidget *w);
// The opening of a cell editor: all its text selected whenever it takes the focus, the mouse
// gesture that opened it (a double click) kept from it. Runs once per editor.
void PrepararEditorCelula(QWidget *editor);
// The edit to type numbers into: digits, one comma (a typed point becomes it), and a leading
// minus sign when allowed.
void RestringirEdicaoNumerica(class QLineEdit *edit, bool negativo);
