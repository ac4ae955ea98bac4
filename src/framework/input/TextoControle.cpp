/*
 * Reads and writes a control's text by trying the known widget classes in turn and falling back to
 * the "text" property. The measuring functions at the end ask the style for the frame and apply
 * the same margins, so the width one computes agrees with the fit the other tests.
 */
#include "framework/input/TextoControle.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextEdit>
#include <QVariant>

QString TextoControle(const QWidget *controle)
{
    if (!controle) return {};
    if (auto *e = qobject_cast<const QLineEdit *>(controle)) return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(controle)) return c->currentText();
    if (auto *m = qobject_cast<const QPlainTextEdit *>(controle)) return m->toPlainText();
    if (auto *m = qobject_cast<const QTextEdit *>(controle)) return m->toPlainText();
    // Serves labels, buttons and the like; a widget without this property gives an empty text.
    return controle->property("text").toString();
}

void MostrarInicioTexto(QLineEdit *edit)
{
    // An edit being typed in or holding the focus keeps its cursor, and one already at the start
    // is not touched, which spares a needless cursor change.
    if (!edit || !edit->isReadOnly() || edit->hasFocus() || edit->cursorPosition() == 0) return;
    // the edit inside a spin, date or combo box is its box's business
    if (qobject_cast<QAbstractSpinBox *>(edit->parentWidget()) || qobject_cast<QComboBox *>(edit->parentWidget())) return;
    edit->setCursorPosition(0);
}

void DefinirTextoControle(QWidget *controle, const QString &texto)
{
    if (!controle) return;
    if (auto *e = qobject_cast<QLineEdit *>(controle)) {
        e->setText(texto);
        MostrarInicioTexto(e);
    } else if (auto *c = qobject_cast<QComboBox *>(controle)) {
        // A fixed list can show only its own items: a text not among them gives index -1, which
        // leaves the box with nothing selected.
        if (c->isEditable()) c->setEditText(texto);
        else c->setCurrentIndex(c->findText(texto));
    } else if (auto *m = qobject_cast<QPlainTextEdit *>(controle)) m->setPlainText(texto);
    else if (auto *m = qobject_cast<QTextEdit *>(controle)) m->setPlainText(texto);
    else controle->setProperty("text", texto);
}

namespace {
// a line edit keeps this margin at each side of its text (QLineEdit's own)
constexpr int kMargemTextoEdit = 2;

QStyleOptionFrame OpcoesEdit(const QLineEdit *edit)
{
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    // Replaces the full rectangle set by initFrom, so the contents margins are already out when
    // TextoCabe measures.
    opt.rect = edit->contentsRect();
    opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    if (edit->isReadOnly()) opt.state |= QStyle::State_ReadOnly;
    return opt;
}
} // namespace

int LarguraParaTexto(const QLineEdit *edit, const QString &texto)
{
    const QMargins m = edit->textMargins() + edit->contentsMargins();
    // A text 100 pixels wide, with no extra margins, needs 100 + 1 + 4 = 105; the style then adds
    // its frame.
    const int w = edit->fontMetrics().horizontalAdvance(texto) + 1 + 2 * kMargemTextoEdit + m.left() + m.right();
    const QStyleOptionFrame opt = OpcoesEdit(edit);
    return edit->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(w, edit->fontMetrics().height()), edit).width();
}

bool TextoCabe(const QLineEdit *edit)
{
    const QStyleOptionFrame opt = OpcoesEdit(edit);
    const QRect r = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
    const QMargins m = edit->textMargins();
    const int disponivel = r.width() - m.left() - m.right() - 2 * kMargemTextoEdit;
    // The extra pixel mirrors LarguraParaTexto: contents 105 wide leave 101 available, and a text
    // of 100 just fits.
    return edit->fontMetrics().horizontalAdvance(edit->text()) + 1 <= disponivel;
}
