/*
 * Loads the rows of a SELECT into a table and from then on uses the table itself as the only
 * state. Column 0 carries the mark as its text and the document's key under two user roles, while
 * the data columns sit one place to the right of their position in the column list. Marking, key
 * lookup and totals read these cells, so the table has to be filled first. A missing cell counts
 * as unmarked, as key 0/0 or as a zero value.
 */
#include "finance/titles/documents/GradeDocumentos.h"

#include "framework/forms/Mensagem.h"

#include <QInputDialog>
#include <QLineEdit>

#include "framework/db/Consulta.h"
#include "framework/text/TextoParaValor.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidget>

int PreencherGradeDocumentos(QTableWidget *grade, const QString &sql, const QVariantList &valores, const QList<TColunaDocumento> &colunas)
{
    // Held until return, so handlers connected to the table's signals don't run on half-filled
    // rows.
    const QSignalBlocker bloqueio(grade);
    TConsulta q(sql);
    q.definirParametros(valores);
    q.abrir();
    // Drops the old items and titles, marks included, but keeps the dimensions, which is why both
    // counts are set again below.
    grade->clear();
    grade->setColumnCount(int(colunas.size()) + 1);
    QStringList titulos{QStringLiteral(" ")};
    for (const auto &c : colunas) titulos << c.titulo;
    grade->setHorizontalHeaderLabels(titulos);
    grade->setRowCount(q.quantidadeLinhas());
    int l = 0;
    for (q.primeiro(); !q.eof(); q.proximo(), ++l) {
        auto *marca = new QTableWidgetItem;
        // No editable flag, so the user can't type into the mark cell.
        marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        marca->setData(Qt::UserRole, q.inteiro(QStringLiteral("doccod")));
        marca->setData(Qt::UserRole + 1, q.inteiro(QStringLiteral("docempparcod")));
        grade->setItem(l, 0, marca);
        for (int c = 0; c < colunas.size(); ++c) {
            const QVariant v = q.valor(colunas[c].campo);
            QString texto;
            // Money is cut to two decimals as text, and TotaisMarcados later adds these shown
            // figures rather than the stored ones.
            if (v.metaType() == QMetaType::fromType<Decimal>()) texto = v.value<Decimal>().paraTextoBR(2);
            else if (v.typeId() == QMetaType::QDate) texto = v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
            else if (v.typeId() == QMetaType::QDateTime) texto = v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
            else texto = v.toString();
            auto *item = new QTableWidgetItem(texto);
            item->setFlags(colunas[c].editavel ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            grade->setItem(l, c + 1, item);
        }
    }
    grade->setColumnWidth(0, 24);
    return grade->rowCount();
}

bool DocumentoMarcado(const QTableWidget *grade, int linha)
{
    const QTableWidgetItem *i = grade->item(linha, 0);
    return i && i->text() == QLatin1String("X");
}

void MarcarDocumento(QTableWidget *grade, int linha)
{
    if (QTableWidgetItem *i = grade->item(linha, 0)) i->setText(DocumentoMarcado(grade, linha) ? QString() : QStringLiteral("X"));
}

void MarcarTodosDocumentos(QTableWidget *grade)
{
    // Rows are cleared only if all were marked: with two of three marked, a click marks the third,
    // and the next click clears all three.
    bool todos = grade->rowCount() > 0;
    for (int l = 0; l < grade->rowCount(); ++l) todos = todos && DocumentoMarcado(grade, l);
    for (int l = 0; l < grade->rowCount(); ++l)
        if (QTableWidgetItem *i = grade->item(l, 0)) i->setText(todos ? QString() : QStringLiteral("X"));
    if (QTableWidgetItem *h = grade->horizontalHeaderItem(0)) h->setText(todos ? QStringLiteral(" ") : QStringLiteral("X"));
}

std::pair<int, int> ChaveDocumento(const QTableWidget *grade, int linha)
{
    const QTableWidgetItem *i = grade->item(linha, 0);
    return i ? std::pair{i->data(Qt::UserRole).toInt(), i->data(Qt::UserRole + 1).toInt()} : std::pair{0, 0};
}

Decimal ValorCelulaDocumento(const QTableWidget *grade, int linha, int coluna)
{
    const QTableWidgetItem *i = grade->item(linha, coluna);
    return i ? TextoParaValor(i->text()) : Decimal();
}

std::pair<int, Decimal> TotaisMarcados(const QTableWidget *grade, int colunaValor)
{
    int n = 0;
    Decimal soma;
    for (int l = 0; l < grade->rowCount(); ++l)
        if (DocumentoMarcado(grade, l)) {
            ++n;
            // Read from the cell's text, so a value typed into an editable column counts in the
            // sum.
            soma += ValorCelulaDocumento(grade, l, colunaValor);
        }
    return {n, soma};
}

void BuscarColunaDocumentos(QTableWidget *grade, int coluna)
{
    if (grade->rowCount() == 0 || coluna < 0 || coluna >= grade->columnCount()) return;
    const QString rotulo = grade->horizontalHeaderItem(coluna) ? grade->horizontalHeaderItem(coluna)->text() : QString();
    bool ok = false;
    const QString texto = QInputDialog::getText(grade->window(), QStringLiteral("Busca de Documentos"), QStringLiteral("Informe (o/a) ") + rotulo + u'.',
                                                QLineEdit::Normal, QString(), &ok)
                              .trimmed();
    if (!ok) return;
    // Every text starts with an empty string, so a blank answer that is confirmed lands on the
    // first row.
    for (int l = 0; l < grade->rowCount(); ++l)
        if (grade->item(l, coluna) && grade->item(l, coluna)->text().trimmed().startsWith(texto, Qt::CaseInsensitive)) {
            grade->setCurrentCell(l, coluna);
            return;
        }
    MostrarMensagem(QStringLiteral("Documento não encontrado."), tmInformacao);
}
