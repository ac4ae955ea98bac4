#pragma once
// The formula field of the windows that choose loadings by a selection formula ("?-4; 6;
// 12-20"): the label, the edit (255 characters; digits, blank, "-", ";", "?" and the editing
// keys; a blank opens the search), its search button, the two help lines and the hidden edit
// that receives the code chosen in the search.
#include <QString>
#include <QVariantList>

class QLineEdit;
class QToolButton;
class QVBoxLayout;
class QWidget;

struct TCampoFormulaCarregamentos {
    QLineEdit *EditCar = nullptr;
    QLineEdit *EditAux = nullptr;
    QToolButton *bbLCar = nullptr;
};

TCampoFormulaCarregamentos CriarCampoFormulaCarregamentos(QWidget *pai, QVBoxLayout *layout, const QString &rotulo);
// The search over the SELECT (":0" the pattern, then the parameters): the chosen code is
// appended to the formula as it is (the user types the ";" first) and the caret goes to the end.
void PesquisarCarregamentoFormula(const TCampoFormulaCarregamentos &campo, const QString &sql, const QVariantList &parametros = {});
