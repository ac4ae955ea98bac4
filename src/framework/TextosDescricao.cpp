/*
 * Reads and writes the text of several kinds of control through one pair of routines, and uses
 * them to keep a group's texts while a code is changed. Texts are remembered by position, so
 * saving and restoring must pass the controls in the same order.
 */
#include "framework/TextosDescricao.h"

#include "framework/GlobaisCadastro.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

QString TextoControle(const QWidget *controle)
{
    if (auto *e = qobject_cast<const QLineEdit *>(controle)) return e->text();
    if (auto *l = qobject_cast<const QLabel *>(controle)) return l->text();
    if (auto *c = qobject_cast<const QComboBox *>(controle)) return c->currentText();
    if (auto *p = qobject_cast<const QPlainTextEdit *>(controle)) return p->toPlainText();
    if (auto *t = qobject_cast<const QTextEdit *>(controle)) return t->toPlainText();
    return {};
}

void DefinirTextoControle(QWidget *controle, const QString &texto)
{
    if (auto *e = qobject_cast<QLineEdit *>(controle)) e->setText(texto);
    else if (auto *l = qobject_cast<QLabel *>(controle)) l->setText(texto);
    else if (auto *c = qobject_cast<QComboBox *>(controle)) {
        if (c->isEditable()) c->setEditText(texto);
        else c->setCurrentIndex(c->findText(texto));
    } else if (auto *p = qobject_cast<QPlainTextEdit *>(controle)) p->setPlainText(texto);
    else if (auto *t = qobject_cast<QTextEdit *>(controle)) t->setPlainText(texto);
}

void GuardarTextosDescricao(const QList<QWidget *> &controles, const QString &modo)
{
    // With no remembered code even a restore only forgets the texts and leaves the controls as
    // they are.
    const QString m = CodigoMemorizado.isEmpty() ? QStringLiteral("l") : modo;
    // Makes every index below valid. A group of another size drops the old texts: after saving
    // two, a restore on three controls writes three empty texts.
    if (TextosDescricaoGuardados.size() != controles.size()) TextosDescricaoGuardados = QStringList(controles.size());
    if (m == QLatin1String("l")) {
        for (QString &t : TextosDescricaoGuardados) t.clear();
    } else if (m == QLatin1String("r")) {
        for (int i = 0; i < controles.size(); ++i) TextosDescricaoGuardados[i] = TextoControle(controles[i]);
    } else if (m == QLatin1String("p")) {
        for (int i = 0; i < controles.size(); ++i) DefinirTextoControle(controles[i], TextosDescricaoGuardados[i]);
        // Texts are restored once; a second restore would write empty ones.
        TextosDescricaoGuardados.clear();
    }
}
