/*
 * Keeps the code that a code edit held on entry, in state shared by the whole program, and empties
 * descriptions that no longer belong to the code shown. PodeMemorizar works as a latch: the
 * routines that remember a code switch it off, and nothing is remembered again until other code
 * switches it on.
 */
#include "framework/search/MemoriaCodigo.h"

#include "framework/input/DestaqueCampo.h"
#include "framework/input/TextoControle.h"
#include "framework/search/TextosDescricao.h"
#include "framework/text/TratamentoTexto.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QVariant>

void EntrarCampoCodigo(QLineEdit *edit, const QList<QWidget *> &descricoes)
{
    if (!edit) return;
    AplicarAparenciaNormal(edit);
    // While the latch is off, entering again keeps the code and descriptions already remembered.
    if (!PodeMemorizar) return;
    CodigoMemorizado = RetirarZerosEsquerda(edit->text());
    if (!descricoes.isEmpty() && descricoes.first())
        GuardarTextosDescricao(descricoes, CodigoMemorizado.isEmpty() ? u'l' : u'r');
    PodeMemorizar = false;
}

namespace {
void LimparDescricoes(const QList<QWidget *> &descricoes)
{
    // The first description stands for all: when it is empty, the others are left alone.
    if (descricoes.isEmpty() || TextoControle(descricoes.first()).isEmpty()) return;
    for (QWidget *d : descricoes) DefinirTextoControle(d, QString());
}
} // namespace

void LimparDescricoesCodigoAlterado(QLineEdit *edit, const QList<QWidget *> &descricoes, const QVariant &valorCampo)
{
    if (!edit) return;
    // A field value of "007" and a typed "7" compare equal, so the descriptions stay.
    if (RetirarZerosEsquerda(valorCampo.toString()) != RetirarZerosEsquerda(edit->text())) LimparDescricoes(descricoes);
}

void LimparDescricoesCodigoAlterado(QLineEdit *edit, const QList<QWidget *> &descricoes)
{
    if (edit) LimparDescricoes(descricoes);
}

void MemorizarTextoCampo(const QString &textoCampo)
{
    if (!PodeMemorizar) return;
    CodigoMemorizado = textoCampo;
    PodeMemorizar = false;
}

void FocarCampoNovoRegistro(QWidget *controleCampo)
{
    CodigoMemorizado.clear();
    if (controleCampo && controleCampo->isEnabled() && controleCampo->isVisible())
        controleCampo->setFocus(Qt::OtherFocusReason);
}

void AbrirPesquisaComEspaco(QLineEdit *edit, QChar &tecla, QAbstractButton *botaoPesquisa, bool emEdicao)
{
    if (tecla != u' ') return;
    // Done before the other conditions, so the blank is swallowed even when no search opens.
    tecla = QChar();
    if (edit && !edit->isReadOnly() && emEdicao && botaoPesquisa) botaoPesquisa->click();
}
