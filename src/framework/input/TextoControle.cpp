#include "framework/input/TextoControle.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>

QString TextoControle(const QWidget *controle)
{
    if (!controle) return {};
    if (auto *e = qobject_cast<const QLineEdit *>(controle)) return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(controle)) return c->currentText();
    if (auto *m = qobject_cast<const QPlainTextEdit *>(controle)) return m->toPlainText();
    if (auto *m = qobject_cast<const QTextEdit *>(controle)) return m->toPlainText();
    return controle->property("text").toString();
}

void DefinirTextoControle(QWidget *controle, const QString &texto)
{
    if (!controle) return;
    if (auto *e = qobject_cast<QLineEdit *>(controle)) e->setText(texto);
    else if (auto *c = qobject_cast<QComboBox *>(controle)) {
        if (c->isEditable()) c->setEditText(texto);
        else c->setCurrentIndex(c->findText(texto));
    } else if (auto *m = qobject_cast<QPlainTextEdit *>(controle)) m->setPlainText(texto);
    else if (auto *m = qobject_cast<QTextEdit *>(controle)) m->setPlainText(texto);
    else controle->setProperty("text", texto);
}
