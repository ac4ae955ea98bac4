#pragma once
// What the invoice cancellation window and the window that reverses a cancellation show alike:
// the invoice's read-only header fields, each after its label, its items' grid, and the
// invoice of a code opened. Each window keeps its own fields, SQL and buttons.
#include <QString>
#include <initializer_list>

class QGroupBox;
class QLineEdit;
class QTableView;
class TDataSet;
class TFonteDados;

// A header field: its edit's name and label (none when empty), where it stands on the grid and
// how many columns it spans.
struct TCampoNotaCancelamento {
    const char *nome, *rotulo;
    QLineEdit **edit;
    int linha, coluna, largura;
};
// The fields, read only, on a grid of the group; semFoco takes them out of the Tab order too.
void MontarCamposNotaCancelamento(QGroupBox *grupo, std::initializer_list<TCampoNotaCancelamento> campos, bool semFoco);

// "GridItens" in the group: the items' code, description, packaging, unit, quantity and total.
QTableView *GradeItensNotaCancelamento(QGroupBox *grupo, TFonteDados *fonte);

// The invoice of that code opened in the data set.
void AbrirNotaCancelamento(TDataSet &nf, int nfcod);

// A field of the invoice as text, empty when none is open.
QString TextoNotaCancelamento(TDataSet &nf, const char *campo);

// The header fields both windows show, filled from the invoice open (emptied without one):
// number, series, party, issue date, operation, products' value and total value.
struct TCamposNotaCancelamento {
    QLineEdit *numero, *serie, *parceiro, *emissao, *operacao, *valorProdutos, *valorTotal;
};
void MostrarCamposNotaCancelamento(TDataSet &nf, const TCamposNotaCancelamento &campos);
