/*
 * Asks for a text and moves the grid's dataset to a matching row, taking both field and dataset
 * from the grid's binding; an unbound column, calculated field or closed dataset ends it silently.
 */
#include "framework/BuscaColuna.h"

#include "framework/Campo.h"
#include "framework/DataSet.h"
#include "framework/GradeDados.h"
#include "framework/Mensagem.h"

#include <QInputDialog>
#include <QTableView>

void BuscarNaColuna(QTableView *grade, int coluna, const QString &titulo, const QString &naoEncontrado)
{
    TCampo *c = CampoDaColunaGrade(grade, coluna);
    TDataSet *ds = DataSetDaGrade(grade);
    if (!c || !ds || c->calculado() || !ds->ativo()) return;
    bool ok = false;
    const QString texto = QInputDialog::getText(grade->window(), titulo,
                                                QStringLiteral("Informe (o/a) ") + c->rotulo() + u'.', QLineEdit::Normal, QString(), &ok);
    // Cancelling gives no message; an empty text that was accepted is still searched.
    if (!ok) return;
    if (!ds->localizar(c->nome(), texto, true, true)) MostrarMensagem(naoEncontrado, tmInformacao);
}
