#pragma once
// Selection grids: a check column whose rows the user marks with a double click or the space
// bar in the first column (or all of them with a click on its title), running totals of the
// marked rows, a column search from the other titles and "same value for every row". The grid
// is a QTableView bound with VincularGrade; a row is marked when its check field holds "X". A
// QTableWidget (no dataset) gets the column search only.
//
// The helper takes the grid's double click, title click and key press only where the window
// has no handler of its own; a window that keeps its own calls TratarDuploClique,
// TratarCliqueTitulo and TratarTecla from it.
//
// Every mark column of the system goes through it, so marking reads the same in every window:
// a double click anywhere on a row, or Space on its mark cell (on any cell of a grid that
// selects whole rows), flips the row once; a click on the mark column's title marks all (and
// unmarks all when all are marked); no editor ever opens on the mark cell; after a flip the
// row and column that were current are current again (Down then Space marks the next row,
// even where the window shows its rows anew); a mark shown as a check box also flips with a
// click anywhere on its cell, and a double click there flips it once. A grid whose marks
// the window keeps (a QTableWidget, a model of its own, a list in memory, a selection with
// rules) gives its own row and "all" routines (DefinirColunaMarcacao with routines): the
// helper decides when, the window flips.
#include "framework/grid/GerenciadorTotais.h"

#include <QObject>
#include <functional>

class QTableView;
class TCampo;

class TGridCustomizado : public QObject {
    Q_OBJECT
public:
    explicit TGridCustomizado(QTableView *grade);   // belongs to the grid

    QTableView *Grid = nullptr;
    bool MarcacaoAtiva = false;
    TCampo *CampoMarcacao = nullptr;
    TGerenciadorTotais Totais;
    TEventoTotalizar OnTotalizar;

    // The column's field becomes the check field; its title is emptied.
    void DefinirColunaMarcacao(int coluna);
    // A mark column the window keeps: marcarLinha flips the row given, marcarTodos marks all
    // (or unmarks all). Without marcarTodos the title click marks every row through marcarLinha
    // (unmarks them all when all show "X" in the mark column).
    void DefinirColunaMarcacao(int coluna, std::function<void(int linha)> marcarLinha, std::function<void()> marcarTodos = {});
    // The helper of a grid, made when it has none.
    static TGridCustomizado *DaGrade(QTableView *grade);
    int colunaMarcacao() const { return m_colunaMarcacao; }
    TCampoTotal &AdicionarTotal(TCampo *campo, int tipo) { return Totais.Adicionar(campo, tipo); }
    void MarcarDesmarcar();
    void TratarTecla(QChar &tecla);
    void TratarDuploClique();
    void TratarCliqueTitulo(int coluna);
    // Asks "Atribuir para <label> o Valor: " in the input box "Mesmo valor" and writes the text
    // into that field of every row.
    void AtribuirValorColuna();
    void ZerarTotais();

protected:
    // A press on the mark cell makes it current, also where the cell's check box takes the
    // click (Qt's view then leaves the current cell where it was).
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    bool marcacaoLivre() const;
    void marcarTodos(int coluna);
    void notificar();
    void semEditorNaMarcacao();
    int m_colunaMarcacao = -1;
    bool m_duploNaCaixa = false;   // the double click under way is on a check box's cell
    std::function<void(int)> m_marcarLinha;
    std::function<void()> m_marcarTodos;
};
