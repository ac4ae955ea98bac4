/*
 * Builds the selection-formula field and feeds it from a search. CriarCampoFormulaCarregamentos
 * hands back the three widgets that are used later; the labels stay reachable only through pai. A
 * search writes its code to the hidden EditAux, and PesquisarCarregamentoFormula then copies it to
 * the visible formula, so a search that returns false leaves the typed text as it was.
 */
#include "logistics/maps/CampoFormulaCarregamentos.h"

#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/search/MemoriaCodigo.h"
#include "framework/search/PesquisarCodigo.h"
#include "logistics/loadings/CarregamentoCompartilhado.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

TCampoFormulaCarregamentos CriarCampoFormulaCarregamentos(QWidget *pai, QVBoxLayout *layout, const QString &rotulo)
{
    TCampoFormulaCarregamentos c;
    layout->addWidget(new QLabel(rotulo, pai));
    auto *h = new QHBoxLayout;
    c.EditCar = new QLineEdit(pai);
    c.EditCar->setObjectName(QStringLiteral("EditCar"));
    c.EditCar->setMaxLength(255);
    c.bbLCar = new QToolButton(pai);
    c.bbLCar->setObjectName(QStringLiteral("bbLCar"));
    c.bbLCar->setText(QStringLiteral("..."));
    c.bbLCar->setToolTip(QStringLiteral("Listagem de Carregamentos"));
    h->addWidget(c.EditCar, 1);
    h->addWidget(c.bbLCar);
    layout->addLayout(h);
    layout->addWidget(new QLabel(QStringLiteral("Separe com ponto-e-vírgula os números e/ou intervalos a serem impressos. Ex.: ?-4; 6; 12-20; 25-?"), pai));
    layout->addWidget(new QLabel(QStringLiteral("Assim o sistema selecionará os menores que 4, igual a 6, entre 12 e 20 e os maiores que 25."), pai));
    c.EditAux = new QLineEdit(pai);
    c.EditAux->setObjectName(QStringLiteral("EditAux"));
    c.EditAux->setVisible(false);
    // The pointers are captured by value because c is a local that is gone once this function
    // returns. The search gets the key before the filter does.
    InstalarRotinaTecla(c.EditCar, [edit = c.EditCar, botao = c.bbLCar](QChar &tecla) {
        AbrirPesquisaComEspaco(edit, tecla, botao);
        FiltrarTeclaListaCodigos(tecla);
    });
    return c;
}

void PesquisarCarregamentoFormula(const TCampoFormulaCarregamentos &campo, const QString &sql, const QVariantList &parametros)
{
    campo.EditAux->clear();
    if (!PesquisarCodigo(&DMVenCarregamento().DsCar, {campo.EditAux}, {}, sql, false, true, true, parametros)) return;
    // No separator is added: "6;" with 12 chosen becomes "6;12", but "6" becomes "612".
    campo.EditCar->setText(campo.EditCar->text() + campo.EditAux->text());
    campo.EditCar->setFocus();
    campo.EditCar->end(false);
}
