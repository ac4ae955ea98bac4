/*
 * Takes a snapshot of each column's read-only flag and colour on construction and reapplies it
 * when editing is switched on.
 */
#include "framework/grid/GradeAutoEdicao.h"

#include "framework/data/FonteDados.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/ModeloDataSet.h"

#include <QTableView>

TDBGridAutoEdit::TDBGridAutoEdit(QTableView *grade) : Grid(grade)
{
    TModeloDataSet *m = ModeloDaGrade(grade);
    if (!m) return;
    const QList<TColunaGrade> cs = m->colunas();
    for (int i = 0; i < cs.size(); ++i) Colunas << TInfoColuna{i, cs[i].somenteLeitura, m->corColuna(i)};
}

void TDBGridAutoEdit::DefinirEditavel(bool editavel)
{
    TModeloDataSet *m = ModeloDaGrade(Grid);
    if (!m) return;
    if (m->fonte()) m->fonte()->definirAutoEdicao(editavel);
    // A column captured as read-only stays so even with editavel true; columns added after
    // construction are not touched.
    for (const TInfoColuna &c : std::as_const(Colunas))
        m->definirColunaSomenteLeitura(c.Indice, !editavel || c.SomenteLeitura, editavel ? c.Cor : CorInfoBk);
}
