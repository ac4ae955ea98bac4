#pragma once
// Sorting a search dialog by the column whose title was clicked: the search SELECT is
// rewritten to search and order by that column, descending when the same column is clicked
// again while it is ascending.
#include <QString>

class QTableView;
class TBarraStatus;
class TConsulta;
class TDataSet;

// Column of a search grid last used to search and sort.
inline int UltimaColunaPesquisa = 0;

// The searched expression of a field: the expression of its alias in the select list, or the field.
QString ExpressaoCampoPesquisa(const QString &sql, const QString &campo);
// Whether the SELECT is ordered first by the field, descending.
bool OrdenadoDescendentePor(const QString &sql, const QString &campo);
bool OrdenadoPor(const QString &sql, const QString &campo);
// Whether the first term of the SELECT's order is descending.
bool PrimeiraOrdemDescendente(const QString &sql);
// The SELECT searching (its "LIKE :0", else its last LIKE) and ordering by the field.
QString SQLOrdenadoPorCampo(const QString &sql, const QString &campo, bool descendente);
// The same, as a search dialog runs it: the rewritten text compares a typed pattern, which
// may find a few rows or the whole register, so it is planned with its values at every run
// (PlanejarComValores), never on a kept plan that ignores the pattern.
QString SQLBuscaNaColuna(const QString &sql, const QString &campo, bool descendente);

// Rewrites and reopens the search query with "%" (everything) as its first parameter; the
// status bar shows "Busca por <TITLE>:" and its second panel, emptied, is sized to the field
// (14 pixels a character). UltimaColunaPesquisa becomes the column.
void OrdenarPesquisaPorColuna(TConsulta &consulta, int coluna, const QString &campo, const QString &titulo,
                              int larguraCampo, TBarraStatus *barra);
void OrdenarPesquisaPorColuna(TDataSet &consulta, int coluna, const QString &campo, const QString &titulo,
                              int larguraCampo, TBarraStatus *barra);
// A search grid shown again is sorted by the column used last (its title click runs again).
void ReaplicarOrdenacaoPesquisa(QTableView *grade);
