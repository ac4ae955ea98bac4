#include "sales/orders/GradeConsultaPedido.h"

#include "framework/db/ConsultasSQL.h"

#include <QHeaderView>
#include <QTableWidget>

int CarregarGradeConsulta(QTableWidget *grade, const QString &sql, const QVariant &argumentos, const QStringList &titulos)
{
    auto q = AbrirConsulta(sql, argumentos);
    grade->clear();
    grade->setColumnCount(int(titulos.size()));
    grade->setHorizontalHeaderLabels(titulos);
    grade->setRowCount(q->quantidadeLinhas());
    int linha = 0;
    for (q->primeiro(); !q->eof(); q->proximo(), ++linha)
        for (int c = 0; c < titulos.size(); ++c) {
            const QVariant v = q->valorOuVazio(c);
            auto *item = new QTableWidgetItem(v.toString());
            if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Double)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grade->setItem(linha, c, item);
        }
    if (grade->rowCount() > 0) grade->setCurrentCell(0, 0);
    return grade->rowCount();
}

QTableWidget *CriarGradeConsulta(QWidget *pai, const QString &nome)
{
    auto *g = new QTableWidget(pai);
    g->setObjectName(nome);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->setVisible(false);
    return g;
}
