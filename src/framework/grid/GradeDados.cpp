/*
 * Walks from a grid to its model, data source, dataset or field, giving null where a link of that
 * chain is missing.
 */
#include "framework/grid/GradeDados.h"

#include "framework/data/FonteDados.h"
#include "framework/grid/ModeloDataSet.h"

#include <QTableView>

TModeloDataSet *ModeloDaGrade(const QTableView *grade) { return grade ? qobject_cast<TModeloDataSet *>(grade->model()) : nullptr; }

TFonteDados *FonteDaGrade(const QTableView *grade)
{
    TModeloDataSet *m = ModeloDaGrade(grade);
    return m ? m->fonte() : nullptr;
}

TDataSet *DataSetDaGrade(const QTableView *grade)
{
    TFonteDados *f = FonteDaGrade(grade);
    return f ? f->dataSet() : nullptr;
}

int ColunaSelecionada(const QTableView *grade)
{
    return grade && grade->currentIndex().isValid() ? grade->currentIndex().column() : -1;
}

TCampo *CampoDaColunaGrade(const QTableView *grade, int coluna)
{
    TModeloDataSet *m = ModeloDaGrade(grade);
    if (!m) return nullptr;
    // A negative column means the selected one; with no selection, -1 goes on to campoDaColuna.
    return m->campoDaColuna(coluna < 0 ? ColunaSelecionada(grade) : coluna);
}

// A missing grid counts as read-only, so PesquisarCelula stops before using it.
bool GradeSomenteLeitura(const QTableView *grade) { return !grade || grade->editTriggers() == QAbstractItemView::NoEditTriggers; }
