#include "framework/grid/GradeEdicao.h"

#include "framework/data/CamposModelo.h"
#include "framework/grid/NavegacaoGrade.h"
#include "framework/input/TratamentoTeclas.h"

#include <QTableView>

namespace {
void Avancar(QTableView *grade, QChar &tecla, bool testarCampo)
{
    if (tecla != QChar(Tecla::Enter) || !grade || !grade->model()) return;
    QAbstractItemModel *m = grade->model();
    const int colunas = m->columnCount();
    if (colunas == 0 || m->rowCount() == 0) return;
    tecla = QChar();
    QModelIndex atual = grade->currentIndex();
    int linha = atual.isValid() ? atual.row() : 0;
    int coluna = atual.isValid() ? atual.column() : -1;
    // one full turn at most: a row without an editable column does not loop for ever
    for (int passos = 0; passos <= colunas; ++passos) {
        ++coluna;
        if (coluna >= colunas) {
            if (linha + 1 < m->rowCount()) ++linha;
            coluna = 0;
            // moving to the next row closes the editor and posts the row
            grade->setCurrentIndex(m->index(linha, grade->currentIndex().column()));
            m->submit();
        }
        if (testarCampo && NomeCampoColuna(m, coluna).isEmpty()) return;
        // the same editable columns as Tab's (NavegacaoGrade.h): shown, taking typing, no mark
        if (!ColunaEditavelGrade(grade, m->index(linha, coluna))) continue;
        grade->setCurrentIndex(m->index(linha, coluna));
        grade->setFocus(Qt::OtherFocusReason);
        return;
    }
}
} // namespace

void AvancarColunaGrade(QTableView *grade, QChar &tecla) { Avancar(grade, tecla, true); }
void AvancarColunaGradeSimples(QTableView *grade, QChar &tecla) { Avancar(grade, tecla, false); }
