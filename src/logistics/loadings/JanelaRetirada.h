#pragma once
// What the two removal windows (orders and invoices taken out of a loading) share: the toolbar
// with "&Retirar", the loading's code box with its description labels, and the grid whose
// first column holds the tick ("X") of the rows to take out.
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QTableWidget;
class QToolButton;
class TFormBase;

struct TPainelRetirada {
    QLineEdit *EditCarregamento = nullptr;
    QLabel *LabelCodigo = nullptr, *LabelStatus = nullptr, *LabelTransportadora = nullptr, *LabelMotorista = nullptr, *LabelVeiculo = nullptr;
    QTableWidget *Grade = nullptr;
    QToolButton *tbRetirar = nullptr;
};

// Builds the window's parts in its body (the grid named nomeGrade with the titles, the column
// colunaLarga stretched); "&Buscar", "&Retirar" and "&Sair", Enter in the code box, a double
// click and the tick column's title are bound to the window's handlers. "&Retirar" alters the
// loading: it stays disabled without the alter right.
TPainelRetirada MontarJanelaRetirada(TFormBase *janela, const char *dicaRetirar, const char *nomeGrade, const QStringList &titulos,
                                     int colunaLarga);

void AlternarMarcaRetirada(QTableWidget *grade, int linha);
// Ticks every row, or unticks every row when the title already reads "X".
void MarcarTodosRetirada(QTableWidget *grade);
bool LinhaMarcadaRetirada(const QTableWidget *grade, int linha);
