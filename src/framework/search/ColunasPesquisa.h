#pragma once
#include "framework/input/ControlesForm.h" // FocarControle
// What the lookup routines share: the grid columns of a search result, and the controls the
// chosen row is written into. A control is a plain edit (it receives text) or a data-aware
// edit (VincularCampo: it receives the value through its field).
#include "framework/grid/ModeloDataSet.h"

#include <QList>
#include <QString>
#include <QVariant>

class TCampo;
class TDataSet;
class TFonteDados;
class QWidget;

struct TOpcoesColunas {
    TFonteDados *fonte = nullptr;  // titles and widths of fields of the same name
    int larguraGrade = 0;          // the last column is widened to fill it (0: not)
    bool regraTamanho = false;     // without a width from the data source, a text size of 1..29 counts
    bool alinharEsquerda = false;
    int primeiraColuna = 0;        // fields before it are not laid out here
};

// One column per field of the open result: the title of the caller's field of that name (or
// TituloColunaPesquisa of the name), 7 pixels per character of its width.
QList<TColunaGrade> ColunasPesquisa(const TDataSet &resultado, const TOpcoesColunas &opcoes);
// The caption of a bare column name of a lookup's SELECT ("cliparcod": "Código", "tcdes":
// "Descrição", "pardes": "Nome"; a register's column its register's label, RegistrarTituloColuna);
// a quoted alias ("Cód.Cli") is kept as written, and an accented alias the server folded to
// lower case gets its capitals back ("descrição": "Descrição").
QString TituloColunaPesquisa(const QString &nome);
// The label a register gives its column ("tdvnf_penalidade": "% Penalidade"), shown as the title
// of that column in every list that selects it bare. The modules register their registers'
// labels at start-up.
void RegistrarTituloColuna(const QString &coluna, const QString &titulo);

// The field of a data-aware control, or nullptr for a plain control.
TCampo *CampoDoControle(const QWidget *controle);
// Writes the display text of the value into the control (a data-aware one through its field,
// putting its dataset into edit when its data source edits automatically).
void EscreverControle(QWidget *controle, const QVariant &valor);
// Empties the control (a data-aware one sets its field to null).
void LimparControle(QWidget *controle);
