/*
 * Asks for a text and moves the grid to the first match in one column. A QTableWidget is scanned
 * cell by cell, while another view leaves the search to the dataset bound to it. Cancelling the
 * question ends the search without a notice.
 */
#include "framework/grid/BuscaColuna.h"

#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/grid/GradeDados.h"
#include "framework/forms/Mensagem.h"

#include <QInputDialog>
#include <QTableView>
#include <QTableWidget>

void BuscarNaColuna(QTableView *grade, int coluna, const QString &titulo, const QString &naoEncontrado)
{
    // a grid of plain cells searches its texts
    if (auto *tabela = qobject_cast<QTableWidget *>(grade)) {
        BuscarNaColunaTabela(tabela, coluna, titulo, naoEncontrado);
        return;
    }
    TCampo *c = CampoDaColunaGrade(grade, coluna);
    TDataSet *ds = DataSetDaGrade(grade);
    // The dataset searches by field name, so without a field that is not calculated and an active
    // dataset the question is not even asked.
    if (!c || !ds || c->calculado() || !ds->ativo()) return;
    // the field's label; a field given none is named by the title its column shows, never by its
    // raw name
    QString rotulo = c->rotulo();
    const QString cabecalho = grade->model() ? grade->model()->headerData(coluna, Qt::Horizontal).toString().trimmed() : QString();
    // A label equal to the field's name counts as none given; the header text replaces it unless
    // that is blank.
    if (rotulo == c->nome() && !cabecalho.isEmpty()) rotulo = cabecalho;
    bool ok = false;
    const QString texto = QInputDialog::getText(grade->window(), titulo,
                                                QStringLiteral("Informe (o/a) ") + rotulo + u'.', QLineEdit::Normal, QString(), &ok);
    if (!ok) return;
    if (!ds->localizar(c->nome(), texto, true, true)) MostrarMensagem(naoEncontrado, tmInformacao);
}

void BuscarNaColunaTabela(QTableWidget *grade, int coluna, const QString &titulo, const QString &naoEncontrado)
{
    // A column out of range or a grid without rows ends here, with neither question nor notice.
    if (coluna < 0 || coluna >= grade->columnCount() || grade->rowCount() == 0) return;
    const QTableWidgetItem *cabecalho = grade->horizontalHeaderItem(coluna);
    bool ok = false;
    const QString texto = QInputDialog::getText(grade->window(), titulo,
                                                QStringLiteral("Informe (o/a) ") + (cabecalho ? cabecalho->text() : QString()) + u'.',
                                                QLineEdit::Normal, QString(), &ok)
                              .trimmed();
    if (!ok) return;
    for (int l = 0; l < grade->rowCount(); ++l) {
        const QTableWidgetItem *celula = grade->item(l, coluna);
        // Both sides are trimmed, so typing "ana " finds a cell holding " Ana Maria"; a position
        // without an item is skipped.
        if (celula && celula->text().trimmed().startsWith(texto, Qt::CaseInsensitive)) {
            grade->setCurrentCell(l, coluna);
            return;
        }
    }
    MostrarMensagem(naoEncontrado, tmInformacao);
}
