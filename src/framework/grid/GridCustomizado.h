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
#include "framework/grid/GerenciadorTotais.h"

#include <QObject>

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
    TCampoTotal &AdicionarTotal(TCampo *campo, int tipo) { return Totais.Adicionar(campo, tipo); }
    void MarcarDesmarcar();
    void TratarTecla(QChar &tecla);
    void TratarDuploClique();
    void TratarCliqueTitulo(int coluna);
    // Asks "Atribuir para <label> o Valor: " in the input box "Mesmo valor" and writes the text
    // into that field of every row.
    void AtribuirValorColuna();
    void ZerarTotais();

private:
    bool marcacaoLivre() const;
    void marcarTodos(int coluna);
    void notificar();
    int m_colunaMarcacao = -1;
};
