#include "framework/grid/BuscaColuna.h"

#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/grid/GradeDados.h"
#include "framework/forms/Mensagem.h"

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
    if (!ok) return;
    if (!ds->localizar(c->nome(), texto, true, true)) MostrarMensagem(naoEncontrado, tmInformacao);
}
