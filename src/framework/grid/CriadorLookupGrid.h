#pragma once
// Codes typed into the cells of an editable grid: leaving a code cell describes the code and
// fills the row's other fields, or opens the list (TFormL) when it does not exist; a blank in
// a code cell opens the list. The grid is a QTableView bound with VincularGrade.
//
// The binder takes the grid's column enter/exit (the selection model's currentColumnChanged)
// and key press (a TRotinaTecla) only where the window has none of its own; it always chains
// the dataset's aposRolar.
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>

class QTableView;
class TCampo;
class TDataSet;

// The SQL of a code column: kind 1 the describe SELECT (":0" the code), kind 2 the list SELECT
// ("like :0"); empty for a column it does not know.
using TEventoSQLColuna = std::function<void(QTableView *sender, int coluna, int tipo, QString &sql)>;

struct TColunaLookup {
    int Coluna = -1;
    QList<TCampo *> CamposDestino;   // fields receiving the descriptions, in order
    TEventoSQLColuna ProvedorSQL;
    QVariantList Parametros;   // bound as ":1", ":2", ... in both SELECTs (the code is ":0")
};

class TCriadorLookupGrid : public QObject {
    Q_OBJECT
public:
    explicit TCriadorLookupGrid(QTableView *grade);   // belongs to the grid
    ~TCriadorLookupGrid() override;

    QTableView *Grid = nullptr;
    bool CelulaInalterada = false;   // a code cell was left unchanged
    TDataSet *DataSet = nullptr;
    QList<TColunaLookup> Colunas;

    TColunaLookup &AdicionarColuna(int coluna, const QList<TCampo *> &camposDestino, TEventoSQLColuna provedor);

    // The grid's handlers (also for windows that keep their own).
    void SairColuna(int coluna);
    void EntrarColuna(int coluna);
    void TratarTecla(QChar &tecla);

private:
    std::function<void(TDataSet &)> m_rolarAnterior;
};

// Leaving a code cell (coluna -1: the selected one): an empty code empties the target fields;
// a code found fills them; otherwise the list. Raises Abortar when the list is closed without
// a choice, so the user stays in the cell. True when a code was found or chosen.
bool SairCelulaCodigo(QTableView *grade, const QList<TCampo *> &campos, const QString &sqlDescricao, const QString &sqlLista,
                      bool primeirasColunas = true, int coluna = -1, const QVariantList &parametros = {});
// The list for a code cell: the chosen row's code goes into the cell's field and its other
// columns into the target fields; with avancarColuna the grid then moves on as on Enter.
// Nothing is shown for a read-only grid. True when the choice changed the code.
bool PesquisarCelula(QTableView *grade, const QList<TCampo *> &campos, const QString &sqlLista, bool avancarColuna = true,
                     bool primeirasColunas = true, int coluna = -1, const QVariantList &parametros = {});
