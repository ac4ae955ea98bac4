/*
 * Free functions with no state of their own, which reach a window's controls through the pointers
 * passed in or by object name. The lookups and actions return quietly on a null pointer or a
 * missing panel, so a window lacking one needs no check first.
 */
#include "framework/input/ControlesForm.h"

#include "framework/data/Campo.h"
#include "framework/data/FormatoCampo.h"
#include "framework/input/TextoControle.h"
#include "framework/text/TratamentoTexto.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QTabWidget>
#include <QWidget>

int IndiceCodigoCombo(const QComboBox *combo, const QString &codigo)
{
    if (!combo) return -1;
    // Codes compare as text, so "01" does not find an item coded "1"; with duplicates the lowest
    // index wins.
    for (int i = 0; i < combo->count(); ++i)
        if (CodigoDoTexto(combo->itemText(i)) == codigo) return i;
    return -1;
}

void MostrarCodigoPainel(QWidget *form, const QAbstractItemModel *modelo, int linha)
{
    if (!form || !modelo || modelo->columnCount() == 0) return;
    QWidget *painel = form->findChild<QWidget *>(QStringLiteral("PanelCodigo"));
    if (!painel) return;
    const QString codigo = modelo->data(modelo->index(linha, 0), Qt::DisplayRole).toString();
    DefinirTextoControle(painel, QStringLiteral(" Código => ") + codigo);
}

void MostrarCodigoPainel(QWidget *form, const TCampo *campo)
{
    if (!form || !campo) return;
    QWidget *painel = form->findChild<QWidget *>(QStringLiteral("PanelCodigo"));
    if (!painel) return;
    const int codigo = campo->inteiro();
    const QString texto = campo->formatoExibicao().isEmpty() ? QString::number(codigo) : FormatarNumero(campo->formatoExibicao(), Decimal(codigo));
    DefinirTextoControle(painel, QStringLiteral(" Código => ") + texto);
}

void FocarControle(QWidget *controle)
{
    if (!controle) return;
    // A page's parent is the tab widget's inner stack, hence the look two levels up. The climb
    // goes on to the top, so nested tabs all switch, before the focus is asked for: a control on a
    // hidden page could not take it yet.
    for (QWidget *filho = controle; filho; filho = filho->parentWidget()) {
        QWidget *pilha = filho->parentWidget();
        auto *abas = pilha ? qobject_cast<QTabWidget *>(pilha->parentWidget()) : nullptr;
        if (abas) {
            const int i = abas->indexOf(filho);
            // Children of the tab bar also have the tab widget two levels up, but are no pages:
            // indexOf gives -1.
            if (i >= 0) abas->setCurrentIndex(i);
        }
    }
    controle->setFocus(Qt::OtherFocusReason);
}

void ReativarControleAtivo(QWidget *form)
{
    if (!form) return;
    QWidget *ativo = form->window()->focusWidget();
    if (!ativo) return;
    // Setting the focus on a control that already has it sends no events, so it must be cleared
    // first.
    ativo->clearFocus();
    ativo->setFocus(Qt::OtherFocusReason);
}

void ExcluirTodosRegistros(QAbstractItemModel *modelo)
{
    if (!modelo) return;
    // The count is read again after each removal; without the break a refused row would keep it
    // above zero and loop forever.
    while (modelo->rowCount() > 0)
        if (!modelo->removeRow(0)) break;
}

QLineEdit *CriarEditNomeado(QWidget *pai, const QString &nome, int maximo)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    if (maximo > 0) e->setMaxLength(maximo);
    return e;
}

QComboBox *CriarComboNomeado(QWidget *pai, const char *nome, std::initializer_list<const char *> itens, int inicial)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    for (const char *i : itens) c->addItem(QString::fromUtf8(i));
    // Chosen after the items exist, since adding the first item to an empty combo selects index 0;
    // -1 leaves none selected.
    c->setCurrentIndex(inicial);
    return c;
}
