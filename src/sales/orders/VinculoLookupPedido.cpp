/*
 * Connects a code edit and its list button to a lookup, and builds the small widgets of a header
 * line. Both the exit of the edit and the button run the search first, then hand the code now in
 * the edit to escolher; a refusal restores what atual reports. The order's own code is therefore
 * asked for each time and not remembered here. The last function opens the customer register
 * through the shell's routine registry.
 */
#include "sales/orders/VinculoLookupPedido.h"

#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/CriadorLookup.h"
#include "framework/session/ItemMenuAtual.h"
#include "shell/DespachoRotinas.h"
#include "shell/MenuClassico.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>

#include <memory>

// The three callbacks are kept by the handlers and run on later searches, exits and clicks, so
// whatever they capture must outlive this call.
TCriadorLookup *VincularLookupPedido(QWidget *janela, TCampoLookupPedido campo, QLineEdit *edit, QToolButton *botao, const QList<QWidget *> &descricoes,
                                     std::function<TContextoLookupPedido()> contexto, std::function<bool(int)> escolher, std::function<int()> atual)
{
    // the window runs the exit and the button itself, so a chosen code goes through its checks
    auto *lookup = new TCriadorLookup(edit, descricoes, nullptr, {});
    lookup->Botao = botao;
    // The context is asked for at every search, and parameters and SQL come from the same copy, so
    // they agree with each other and with the order's present values.
    lookup->ProvedorSQL = [campo, lookup, contexto](QWidget *, int tipo, QString &sql) {
        const TContextoLookupPedido c = contexto();
        lookup->ParametrosAdicionais = ParametrosLookupPedido(campo, c);
        sql = SQLLookupPedido(campo, tipo, c);
    };
    lookup->EntregarSaida();
    auto recusar = [edit, descricoes, atual] {
        const int codigo = atual();
        edit->setText(codigo > 0 ? QString::number(codigo) : QString());
        if (codigo <= 0)
            for (QWidget *d : descricoes)
                if (auto *e = qobject_cast<QLineEdit *>(d)) e->clear();
    };
    // a dialog the choice opens takes the focus and the edit finishes again: one choice at a time
    auto ocupado = std::make_shared<bool>(false);
    QObject::connect(edit, &QLineEdit::editingFinished, janela, [edit, lookup, escolher, atual, recusar, ocupado] {
        if (*ocupado || edit->isReadOnly() || !edit->isEnabled()) return;
        *ocupado = true;
        // Frees the flag on every way out, early returns and exceptions included; otherwise the
        // edit would ignore all later exits.
        const auto livre = qScopeGuard([ocupado] { *ocupado = false; });
        const int codigo = edit->text().trimmed().toInt();
        // Leaving the edit with the order's own code does not repeat the search or the choice.
        if (codigo == atual() && codigo > 0) return;
        if (codigo <= 0) return;
        try {
            // The text is read again after the search because a pick from the list may have
            // replaced the typed code. A search without result counts as a refusal here.
            if (!lookup->Pesquisar(edit) || !escolher(edit->text().trimmed().toInt())) recusar();
        } catch (const Excecao &e) {
            recusar();
            MostrarMensagem(e.mensagem(), tmAdvertencia);
        }
    });
    QObject::connect(botao, &QToolButton::clicked, janela, [edit, lookup, escolher, recusar] {
        try {
            // Unlike on exit, a list closed without a choice is no refusal, and the edit is left
            // alone.
            if (lookup->Pesquisar(lookup->Botao) && !escolher(edit->text().trimmed().toInt())) recusar();
        } catch (const Excecao &e) {
            // Restoring comes before the message: if the message makes the edit lose focus, the
            // exit handler finds the order's own code, or none, and stops.
            recusar();
            MostrarMensagem(e.mensagem(), tmAdvertencia);
        }
    });
    return lookup;
}

QLineEdit *editCodigoPV(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    // This cap also tells linhaPV that the edit is a code and must not stretch.
    e->setMaximumWidth(80);
    return e;
}

QLineEdit *editDescricaoPV(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

QToolButton *botaoListaPV(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    // Without focus of its own, a click on the button does not make the edit finish and run its
    // exit search first.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QWidget *linhaPV(const QList<QWidget *> &controles)
{
    auto *w = new QWidget;
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    // A line edit without a width cap keeps Qt's very large default maximum, so it passes 1000 and
    // gets stretch 1. A code edit capped at 80 and a button get 0.
    for (QWidget *c : controles) l->addWidget(c, qobject_cast<QLineEdit *>(c) && c->maximumWidth() > 1000 ? 1 : 0);
    return w;
}

bool AbrirCadastroClientesPedido(const QString &itemMenu)
{
    const QString chave = QStringLiteral("formcli");
    const RotinaRegistrada *rotina = LocalizarRotinaRegistrada(chave);
    // Looked up before opening, since afterwards the register would be visible in either case.
    const QWidget *aberta = rotina ? InstanciaFormulario(rotina->classe) : nullptr;
    const bool jaAberta = aberta && aberta->isVisible();
    try {
        // Set before the routine opens, so the register starts under this entry; an empty itemMenu
        // keeps the current one.
        if (!itemMenu.isEmpty()) ItemMenuAtual = itemMenu;
        if (!AbrirRotinaPorChave(chave)) {
            MostrarMensagem(MotivoRotinaIndisponivel(chave), tmInformacao);
            return false;
        }
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    // False covers both a register opened just now and one that could not open, so it does not
    // signal failure by itself.
    return jaAberta;
}
