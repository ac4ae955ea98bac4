#include "finance/titles/JanelaTitulos.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QLabel *CabecalhoJanelaTitulos(QWidget *pai, QBoxLayout *layout, const QString &texto)
{
    auto *cabecalho = new QLabel(texto, pai);
    cabecalho->setObjectName(QStringLiteral("PanelTitulo"));
    layout->addWidget(cabecalho);
    return cabecalho;
}

QPushButton *BotaoJanelaTitulos(QWidget *pai, QBoxLayout *barra, const char *nome, const char *texto)
{
    auto *b = new QPushButton(QString::fromUtf8(texto), pai);
    b->setObjectName(QString::fromLatin1(nome));
    barra->addWidget(b);
    return b;
}

QLineEdit *EditJanelaTitulos(const QString &nome, QWidget *pai, bool somenteLeitura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setReadOnly(somenteLeitura);
    return e;
}
