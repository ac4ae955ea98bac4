#pragma once
// What the two removal windows (orders and invoices taken out of a loading) share: the toolbar
// with "&Retirar", the loading's code box with its description labels, and the grid whose
// first column holds the tick ("X") of the rows to take out.
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QProgressBar;
class QTableWidget;
class QToolButton;
class TConsulta;
class TFormBase;

struct TPainelRetirada {
    QLineEdit *EditCarregamento = nullptr;
    QLabel *LabelCodigo = nullptr, *LabelStatus = nullptr, *LabelTransportadora = nullptr, *LabelMotorista = nullptr, *LabelVeiculo = nullptr;
    QTableWidget *Grade = nullptr;
    QToolButton *tbRetirar = nullptr;
    QProgressBar *Progresso = nullptr;   // of marking all, when the window has one
};

// What a window adds to the shared parts: a click on another title searches that column
// (the box's title and the not-found notice), and a progress bar under the grid for marking all.
struct TOpcoesRetirada {
    QString tituloBusca;
    QString naoEncontrado;
    bool progresso = false;
};

// Builds the window's parts in its body (the grid named nomeGrade with the titles, the column
// colunaLarga stretched); "&Buscar", "&Retirar" and "&Sair" and Enter in the code box are bound
// to the window's handlers. The tick column marks as every mark list does: a double click on a
// row or Space flips it, a click on its title ticks all. "&Retirar" alters the loading: it stays
// disabled without the alter right.
TPainelRetirada MontarJanelaRetirada(TFormBase *janela, const char *dicaRetirar, const char *nomeGrade, const QStringList &titulos,
                                     int colunaLarga, const TOpcoesRetirada &opcoes = {});

// Shows the loading opened (carcod above 0, its row in q: carsta, transcod, transdes, mcod, mdes,
// veides) or none: the code box holds the code, the code panel "000000"; a carrier or driver the
// loading has not is shown blank.
void MostrarCarregamentoRetirada(const TPainelRetirada &p, int carcod, const TConsulta *q);

void AlternarMarcaRetirada(QTableWidget *grade, int linha);
// Ticks every row, or unticks every row when the title already reads "X"; the bar advances
// by 100 / rows (rounded) a row, then the first row becomes current.
void MarcarTodosRetirada(QTableWidget *grade, QProgressBar *progresso = nullptr);
bool LinhaMarcadaRetirada(const QTableWidget *grade, int linha);
