#include "sales/invoicing/MontagemJanelaPedido.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

void MontarBarraPedido(QVBoxLayout *layout, QWidget *pai, std::initializer_list<TBotaoBarraPedido> botoes)
{
    auto *barra = new QHBoxLayout;
    for (const auto &b : botoes) {
        auto *botao = new QPushButton(b.texto, pai);
        botao->setObjectName(QString::fromLatin1(b.nome));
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
        if (!rotulo.isEmpty()) linha->addWidget(new QLabel(rotulo, pai));
        linha->addWidget(w, esticar);
    }
}
