/*
 * Asks for a reason and a note, then runs the exclusion that belongs to the caller's key.
 * ConfirmarExclusao sets the key and the document before the dialog is shown, because showEvent
 * prepares the reason lookup from that key. ToolButton5Click validates and runs the exclusion, and
 * m_excluido, set only after it succeeds, is the answer given to the caller.
 */
#include "sales/orders/FormExc.h"

#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/ControlesCodigo.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QToolButton *botaoExclusao(QToolBar *barra, const char *nome, const QString &texto, const QString &dica)
{
    auto *b = new QToolButton(barra);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolTip(dica);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra->addWidget(b);
    return b;
}
} // namespace

TFormExc::TFormExc(QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormExc"));
    setWindowTitle(QStringLiteral("Confirma Exclusão"));
    setModal(true);
    auto *v = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("ToolBar1"));
    ToolButton5 = botaoExclusao(barra, "ToolButton5", QStringLiteral("&Confirmar"), QStringLiteral("Confirma Exclusão"));
    botaoExclusao(barra, "tbAjuda", QStringLiteral("A&juda"), QStringLiteral("Conteúdo de Ajudas"));
    tbSair = botaoExclusao(barra, "tbSair", QStringLiteral("Cancela&r"), QStringLiteral("Cancela Exclusão"));
    v->addWidget(barra);
    auto *titulo = new QLabel(QStringLiteral("Confirmação de Exclusão [v25.09.17.01]"), this);
    titulo->setObjectName(QStringLiteral("LabelTitulo"));
    v->addWidget(titulo);
    auto *f = new QFormLayout;
    EditMot = new QLineEdit(this);
    EditMot->setObjectName(QStringLiteral("EditMot"));
    EditMot->setMaximumWidth(80);
    // Lets only digits in, but also an empty text, which is why ToolButton5Click tests for that.
    EditMot->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EditMot));
    bbMot = CriarBotaoLista(this, QStringLiteral("bbMot"));
    bbMot->setToolTip(QStringLiteral("Listagem de Motivos de Exclusão"));
    bbMot->setEnabled(true);
    EditMotDes = CriarEditDescricao(this, QStringLiteral("EditMotDes"));
    auto *linha = new QHBoxLayout;
    linha->addWidget(EditMot);
    linha->addWidget(bbMot);
    linha->addWidget(EditMotDes, 1);
    f->addRow(QStringLiteral("Motivo"), linha);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Tab leaves the note and moves on instead of writing a tab character into it.
    Memo1->setTabChangesFocus(true);
    f->addRow(QStringLiteral("Observação"), Memo1);
    v->addLayout(f);
    resize(520, 260);
    connect(ToolButton5, &QToolButton::clicked, this, [this] { ToolButton5Click(); });
    connect(tbSair, &QToolButton::clicked, this, [this] { tbSairClick(); });
}

// Runs at each showing, so a note or a result from an earlier use does not carry over.
void TFormExc::showEvent(QShowEvent *e)
{
    // Normalised once here, so the lookup and the exclusion use the same spelling: " PV " becomes
    // "pv".
    Chamador = Chamador.trimmed().toLower();
    Memo1->clear();
    m_excluido = false;
    // the reason list follows the key: a key nobody registered offers none
    if (m_chaveLookup != Chamador) {
        // Remembered so that showing the dialog again with the same key does not bind the lookup a
        // second time.
        m_chaveLookup = Chamador;
        const QString descricao = SQLDescricaoMotivo(Chamador);
        if (!descricao.isEmpty()) VincularLookupCodigo(EditMot, bbMot, descricao, SQLListaMotivos(Chamador), {EditMotDes});
    }
    QDialog::showEvent(e);
    // Comes after the base class has handled the event, so the reason is where typing starts.
    EditMot->setFocus();
}

bool TFormExc::ToolButton5Click()
{
    if (EditMot->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o motivo da exclusão."), tmAdvertencia);
        EditMot->setFocus();
        return false;
    }
    // A note of 14 characters is refused and one of 15 passes.
    if (Memo1->toPlainText().size() < 15) {
        MostrarMensagem(QStringLiteral("Informe a observação da exclusão com no mínimo 15 caracteres."), tmAdvertencia);
        Memo1->setFocus();
        return false;
    }
    try {
        // Reports failure by exception; the lines after the try run only when the exclusion went
        // through.
        ExecutarExclusao(Chamador, Documento, EditMot->text().trimmed().toInt(), Memo1->toPlainText(), ParceiroUsuarioLogado);
    } catch (const ErroExclusaoSemManipulador &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    } catch (const Excecao &e) {
        MostrarMensagem(QStringLiteral("Problema na exclusão!\r\n") + e.mensagem(), tmAdvertencia);
        return false;
    }
    // Set before accept(), because Executar reads it once the modal loop ends.
    m_excluido = true;
    MostrarMensagem(QStringLiteral("Exclusão efetuada."), tmInformacao);
    accept();
    return true;
}

void TFormExc::tbSairClick()
{
    // Calls the base version by name; a plain reject() would come back here through the override
    // and ask again without end.
    if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) QDialog::reject();
}

// Qt sends Esc and the window's close button through reject(), so both get the same question as
// "Cancela&r".
void TFormExc::reject() { tbSairClick(); }

// Enter and the arrows walk through the fields as in the other forms of typing, except in the
// note, where they belong to the text. Other keys, Esc among them, go on to QDialog.
void TFormExc::keyPressEvent(QKeyEvent *e)
{
    const bool noMemo = focusWidget() == Memo1;
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !noMemo) {
        focusNextChild();
        return;
    }
    if (e->key() == Qt::Key_Down && !noMemo) {
        focusNextChild();
        return;
    }
    if (e->key() == Qt::Key_Up && !noMemo) {
        focusPreviousChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TFormExc::Executar()
{
    exec();
    // Answers with the flag and not with the dialog code, so true always means an exclusion was
    // done.
    return m_excluido;
}

// The dialog lives only for this call, so each exclusion starts with an empty reason and note.
bool ConfirmarExclusao(QWidget *pai, const QString &chave, const DocumentoExclusao &documento)
{
    TFormExc dialogo(pai);
    dialogo.Chamador = chave;
    dialogo.Documento = documento;
    return dialogo.Executar();
}
