/*
 * Builds the edits, buttons and rows of these windows. The widgets get the parent passed in, so Qt
 * frees them with it. MontarBarraPedido hands each new button back through the pointer in its
 * description, which must therefore be valid.
 */
#include "sales/invoicing/MontagemJanelaPedido.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

QLineEdit *EdicaoPedido(const QString &nome, QWidget *pai, int largura, bool somenteLeitura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    if (largura > 0) e->setMaximumWidth(largura);
    if (somenteLeitura) {
        e->setReadOnly(true);
        // Clicking does not focus it either, not just Tab.
        e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
}

QToolButton *BotaoListaPedido(const QString &nome, QWidget *pai, const QString &texto)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(texto);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void MontarBarraPedido(QVBoxLayout *layout, QWidget *pai, std::initializer_list<TBotaoBarraPedido> botoes)
{
    auto *barra = new QHBoxLayout;
    for (const auto &b : botoes) {
        auto *botao = new QPushButton(b.texto, pai);
        botao->setObjectName(QString::fromLatin1(b.nome));
        // In a dialog, push buttons are auto-default, and Enter in an edit could press one of
        // them.
        botao->setAutoDefault(false);
        barra->addWidget(botao);
        *b.botao = botao;
    }
    barra->addStretch();
    layout->addLayout(barra);
}

void AdicionarRotulados(QBoxLayout *linha, QWidget *pai, std::initializer_list<std::pair<QString, QWidget *>> campos, int esticar)
{
    for (const auto &[rotulo, w] : campos) {
        // Labels get no stretch; only the widgets share the extra width.
        if (!rotulo.isEmpty()) linha->addWidget(new QLabel(rotulo, pai));
        linha->addWidget(w, esticar);
    }
}
