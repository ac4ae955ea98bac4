#pragma once
// What the order search windows (the counter's and the basket's) do alike: the orders listed in
// the grid in their status colour, the column entered, a key typed in the grid narrowing the
// list by that column, the row chosen, and the customer, loading and seller filter codes
// described or listed. Each window keeps its own filters, columns and captions.
#include "counter/BuscaPVBalcao.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QCheckBox;
class QKeyEvent;
class QLineEdit;
class QTableWidget;
class QWidget;
class TBarraStatus;

// A row's field (one of the columns' campo) as the grid shows it.
QString TextoCampoBuscaPV(const TLinhaBuscaPV &linha, const char *campo);

// The rows in the grid under the columns, the current cell on the first one in the column.
// With pretoDaGrade a black status keeps the grid's own text colour; otherwise every row gets
// its status colour.
void MostrarPedidosBuscaPV(QTableWidget *grade, const std::vector<TLinhaBuscaPV> &linhas, const std::vector<TColunaBuscaPV> &colunas,
                           int coluna, bool pretoDaGrade);

// The codes of the boxes ticked (a status, a class of operation), in the list's order.
QStringList CodigosMarcadosBuscaPV(std::initializer_list<std::pair<QCheckBox *, const char *>> caixas);

// The columns' titles, for the grid's header.
QStringList TitulosGradeBusca(const std::vector<TColunaBuscaPV> &colunas);

// Entering a column: its title in the first panel of the bar, the typed text emptied.
void EntrarColunaGradeBusca(TBarraStatus *barra, const std::vector<TColunaBuscaPV> &colunas, int coluna, int &atual, QString &digitado);

// A key in a search grid: Enter chooses, Esc gives up, a key the column takes searches with
// the text typed so far (Backspace takes one off, a blank only after some text); a key the
// column refuses is swallowed. False for a key that brings no printable character.
bool TeclaGradeBusca(QKeyEvent *k, const std::vector<TColunaBuscaPV> &colunas, int &coluna, QString &digitado, TBarraStatus *barra,
                     const std::function<void()> &escolher, const std::function<void()> &desistir,
                     const std::function<void(int, const QString &)> &pesquisar);

// The grid's current row handed to carregar (order and company); false when there is none.
bool EscolherPedidoBuscaPV(const QTableWidget *grade, const std::vector<TLinhaBuscaPV> &linhas,
                           const std::function<void(int, int)> &carregar);

// The filter edits of an order search: the customer's code and names, the loading's code and
// its driver, the seller's code and name.
struct TEdicoesFiltroBuscaPV {
    QLineEdit *cliente, *clienteNome, *clienteFantasia, *carregamento, *motorista, *rca, *rcaNome;
};
// A filter code: its field for SQLFiltroBuscaPV and the edits its names go to.
struct TCodigoFiltroBuscaPV {
    QString campo;
    QList<QWidget *> descricoes;
};
// The filter edits of a search window, by their names.
template <class Janela>
TEdicoesFiltroBuscaPV EdicoesFiltroBuscaPV(const Janela &j)
{
    return {j.EditDev, j.EditDevDes, j.EditDevFan, j.EditCarCod, j.EditCarMotDes, j.EditRca, j.EditRcaDes};
}
TCodigoFiltroBuscaPV CodigoFiltroBuscaPV(const TEdicoesFiltroBuscaPV &edicoes, const QLineEdit *codigo);
// A code left: its names, or the list when it names nothing; a loading without driver is found
// with empty names. True when a code was found or chosen.
bool DescreverCodigoBuscaPV(QLineEdit *codigo, const TCodigoFiltroBuscaPV &filtro);
// The list of the code's field; true when a row was chosen.
bool ListarCodigoBuscaPV(QLineEdit *codigo, const TCodigoFiltroBuscaPV &filtro);
// The code's names emptied.
void LimparDescricoesBuscaPV(const TCodigoFiltroBuscaPV &filtro);
