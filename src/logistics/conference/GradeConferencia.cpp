#include "logistics/conference/GradeConferencia.h"

#include <QHeaderView>
#include <QTableWidget>

QTableWidgetItem *CelulaConferencia(const QString &texto, bool editavel)
{
    auto *c = new QTableWidgetItem(texto);
    if (!editavel) c->setFlags(c->flags() & ~Qt::ItemIsEditable);
    return c;
}

QTableWidget *CriarGradeConferencia(QWidget *pai, const char *nome, const QStringList &titulos)
{
    auto *g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}
