/*
 * Makes the small widgets the order window's tabs are built from and fills their grid cells.
 * Edits, buttons and grids come out as children of the widget passed in, with an object name; the
 * row layout has no parent until the caller adds it to another. FocoForaDaJanelaPC is for exit
 * handlers, which ask it before acting.
 */
#pragma once
// Widget makers and formatting shared by the files of the purchase order window (FormPedCompra*.cpp).
#include "framework/core/Decimal.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QString>
#include <QTableWidget>

inline QString FormatoPC(const Decimal &d, int casas) { return d.paraTextoBR(casas); }

inline QLineEdit *EditPC(QWidget *pai, const char *nome, bool somenteLeitura = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(somenteLeitura);
    return e;
}

inline QPushButton *BotaoListaPC(QWidget *pai, const char *nome, const QString &texto = QStringLiteral("..."))
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    // In a QDialog an auto-default button would answer Enter typed in an edit.
    b->setAutoDefault(false);
    b->setFixedWidth(28);
    return b;
}

inline QTableWidget *GradePC(QWidget *pai, const char *nome, const QStringList &titulos)
{
    auto *g = new QTableWidget(0, titulos.size(), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    return g;
}

inline void CelulaPC(QTableWidget *g, int linha, int coluna, const QString &texto, bool direita = false)
{
    // The table takes ownership of the item and deletes the one it replaces, so a colour set on
    // the cell before is lost: colour after this call.
    auto *i = new QTableWidgetItem(texto);
    if (direita) i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->setItem(linha, coluna, i);
}

inline QHBoxLayout *LinhaCodigoPC(QLineEdit *codigo, QPushButton *botao, const QList<QLineEdit *> &descricoes)
{
    auto *h = new QHBoxLayout;
    codigo->setMaximumWidth(80);
    h->addWidget(codigo);
    h->addWidget(botao);
    for (QLineEdit *d : descricoes) {
        d->setReadOnly(true);
        h->addWidget(d, 1);
    }
    return h;
}

inline void SomenteDigitosPC(QLineEdit *e, const QString &padrao = QStringLiteral("[0-9]*"))
{
    // The pattern must match the whole text and limits typing, not setText. The edit owns the
    // validator.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(padrao), e));
}

// An edit left for another window (a message, a list) is not left by the user: its exit runs
// when the focus moves inside this window (or Enter stays in the edit).
inline bool FocoForaDaJanelaPC(const QWidget *janela)
{
    // No focus widget at all, as when another application is active, also counts as outside.
    const QWidget *foco = QApplication::focusWidget();
    return !foco || foco->window() != janela->window();
}

inline const QString kListaCobrancaPC = QStringLiteral(
    "select tccod as \"Código\", tcdes as \"Descrição\" from tc where tcdispcompra = 'S' and tcdes like :0 order by tcdes");
