/*
 * Builds the news cards of the start page from the items listed for the logged user.
 * PreencherPainelNovidades replaces the scroll area's content with one card per item; each card
 * records its own dismissal and hides itself, without the list being read again.
 */
#include "shell/PainelNovidades.h"

#include "framework/session/Sessao.h"
#include "shell/ListaNovidades.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QWidget *cartao(const TNewsItem &item, QWidget *pai)
{
    auto *c = new QFrame(pai);
    c->setFrameShape(QFrame::StyledPanel);
    auto *linha = new QHBoxLayout(c);
    auto *barra = new QFrame(c);
    barra->setFixedWidth(6);
    // Without this the plain frame would not paint the palette colour set below.
    barra->setAutoFillBackground(true);
    QPalette p = barra->palette();
    p.setColor(QPalette::Window, CorPrioridadeNovidade(item.prioridade));
    barra->setPalette(p);
    linha->addWidget(barra);
    auto *textos = new QVBoxLayout;
    auto *titulo = new QLabel(DataNovidade(item.dataPublicacao.date()) + QStringLiteral(" - ") + item.titulo, c);
    // Plain text is forced because a label left on automatic detection would render markup found
    // in the title.
    titulo->setTextFormat(Qt::PlainText);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    auto *texto = new QLabel(TextoNovidade(item.mensagem), c);
    texto->setTextFormat(Qt::PlainText);
    texto->setWordWrap(true);
    textos->addWidget(titulo);
    textos->addWidget(texto);
    linha->addLayout(textos, 1);
    auto *dispensar = new QPushButton(QStringLiteral("Dispensar"), c);
    // Copied, because item refers to a list that is gone by the time the button is clicked.
    const int id = item.id;
    QPointer<QFrame> alvo(c);
    QObject::connect(dispensar, &QPushButton::clicked, c, [id, alvo] {
        DispensarNovidade(id, ParceiroUsuarioLogado);
        if (alvo) alvo->hide();
    });
    linha->addWidget(dispensar, 0, Qt::AlignTop);
    return c;
}

} // namespace

void PreencherPainelNovidades(QGroupBox *grupo, QScrollArea *caixa)
{
    const TNewsItemArray itens = ListarNovidades(ParceiroUsuarioLogado);
    auto *conteudo = new QWidget;
    auto *lista = new QVBoxLayout(conteudo);
    for (const TNewsItem &i : itens) lista->addWidget(cartao(i, conteudo));
    lista->addStretch(1);
    caixa->setWidgetResizable(true);
    // The scroll area takes ownership and deletes the content of an earlier call, so the panel can
    // be filled again.
    caixa->setWidget(conteudo);
    grupo->setVisible(!itens.isEmpty());
}
