/*
 * Builds the register toolbar and later reaches its buttons by object name. Showing, hiding and
 * asking for visibility go from the button to the QAction the toolbar made for it, and an unknown
 * name is quietly ignored or counts as not visible. The rights check runs on each click, before
 * the window's handler.
 */
#include "framework/crud/BarraCadastro.h"

#include "framework/forms/FormBase.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>

QToolBar *CriarBarraCadastro(QWidget *janela, std::initializer_list<TBotaoBarra> botoes)
{
    auto *barra = new QToolBar(janela);
    barra->setObjectName(QStringLiteral("ToolBar1"));
    barra->setMovable(false);
    for (const TBotaoBarra &b : botoes) {
        if (!b.nome) {
            barra->addSeparator();
            continue;
        }
        auto *botao = new QToolButton(barra);
        botao->setObjectName(QString::fromLatin1(b.nome));
        botao->setText(QString::fromUtf8(b.legenda));
        if (b.dica) botao->setToolTip(QString::fromUtf8(b.dica));
        botao->setToolButtonStyle(Qt::ToolButtonTextOnly);
        botao->setAutoRaise(true);
        botao->setMinimumSize(48, 36);
        botao->setFocusPolicy(Qt::NoFocus);   // a click leaves the focus in the field being typed
        barra->addWidget(botao);
    }
    return barra;
}

QToolButton *BotaoBarra(QWidget *janela, const QString &nome) { return janela ? janela->findChild<QToolButton *>(nome) : nullptr; }

namespace {
QAction *acaoDoBotao(QWidget *janela, const QString &nome)
{
    QToolButton *botao = BotaoBarra(janela, nome);
    auto *barra = botao ? qobject_cast<QToolBar *>(botao->parentWidget()) : nullptr;
    if (!barra) return nullptr;
    // addWidget wraps each button in an action, and the toolbar's layout follows that action's
    // visibility, so hiding the button itself would not be lasting.
    for (QAction *a : barra->actions())
        if (barra->widgetForAction(a) == botao) return a;
    return nullptr;
}
} // namespace

void MostrarBotaoBarra(QWidget *janela, const QString &nome, bool visivel)
{
    if (QAction *a = acaoDoBotao(janela, nome)) a->setVisible(visivel);
}

bool BotaoBarraVisivel(QWidget *janela, const QString &nome)
{
    QAction *a = acaoDoBotao(janela, nome);
    return a && a->isVisible();
}

bool BotaoBarraPermitido(QWidget *janela, const char *nome)
{
    auto *f = qobject_cast<TFormBase *>(janela);
    if (!f) return true;
    const std::optional<TDireito> direito = DireitoBotaoPadrao(QString::fromLatin1(nome));
    // A button without a standard right passes without asking the window, as does any button of a
    // window that is not a TFormBase.
    return !direito || f->exigirDireito(*direito);
}
