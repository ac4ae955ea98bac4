#pragma once
// What the stock windows' grids and filter rows share: the search in a column by its title,
// the even rows of report grids painted apart, and a filter code row (edit, list button,
// read-only description) bound to its lookup.
#include <QList>
#include <QString>

class QLineEdit;
class QTableView;
class QToolButton;
class QWidget;
class TCriadorLookup;

// Asks "Informe (o/a) <title>." in a box with the given title and makes current the first row
// whose cell of the column starts with the text, case ignored; the notice when none does.
void BuscarNaColunaGrade(QTableView *grade, int coluna, const QString &titulo, const QString &naoEncontrado);

// The title click of every column runs BuscarNaColunaGrade.
void LigarBuscaTitulosGrade(QTableView *grade, const QString &titulo, const QString &naoEncontrado);

// Rows whose number counted from 1 is even and that are not selected get the background
// RGB(204, 204, 153); the others keep the grid's colours.
void PintarLinhasParesGrade(QTableView *grade);

// A filter code: the edit (digits only), its list button and description; `linha` holds the
// three for a layout. The lookup is bound when both SELECTs are given (":0" the code, "like
// :0" for the list, the code column first).
struct TFiltroCodigoEstoque {
    QWidget *linha = nullptr;
    QLineEdit *codigo = nullptr;
    QToolButton *botao = nullptr;
    QLineEdit *descricao = nullptr;
    TCriadorLookup *lookup = nullptr;
};
TFiltroCodigoEstoque CriarFiltroCodigoEstoque(QWidget *pai, QLineEdit *codigo, const QString &sqlDescricao = QString(),
                                              const QString &sqlLista = QString());

// The four classification levels of a window tied together (Departamentalização lookups):
// each lists and describes only the children of the levels filled above it.
void LigarDepartamentalizacaoEstoque(QWidget *dono, const TFiltroCodigoEstoque &dep, const TFiltroCodigoEstoque &sec,
                                     const TFiltroCodigoEstoque &cat, const TFiltroCodigoEstoque &scat);
