/*
 * Builds the small widgets and rows that the customer pages are made of, giving the named ones an
 * object name to be found by. Names are read as Latin-1 and visible texts as UTF-8, so accented
 * captions belong in the text argument. Linha returns a bare layout that its caller must place,
 * while PainelLinha wraps the same layout in a widget that can be shown or hidden.
 */
#include "registers/parties/customers/FormCliControles.h"

#include "framework/search/CriadorLookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>

namespace FormCliControles {

QComboBox *Combo(QWidget *pai, const char *nome, std::initializer_list<std::pair<const char *, QVariant>> itens)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    for (const auto &[texto, dado] : itens) c->addItem(QString::fromUtf8(texto), dado);
    return c;
}

QCheckBox *Marcacao(QWidget *pai, const char *nome, const char *texto)
{
    auto *c = new QCheckBox(QString::fromUtf8(texto), pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

QGroupBox *Grupo(QWidget *pai, const char *nome, const char *titulo)
{
    auto *g = new QGroupBox(QString::fromUtf8(titulo), pai);
    g->setObjectName(QString::fromLatin1(nome));
    return g;
}

QHBoxLayout *Linha(std::initializer_list<QWidget *> controles)
{
    auto *l = new QHBoxLayout;
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : controles) l->addWidget(w, qobject_cast<QLineEdit *>(w) ? 1 : 0);
    return l;
}

// Looks only at direct children, so a lookup nested deeper does not count; a null edit gives
// false.
bool TemLookup(const QWidget *edit) { return edit && edit->findChild<TCriadorLookup *>(QString(), Qt::FindDirectChildrenOnly); }

QWidget *PainelLinha(QWidget *pai, const char *nome, std::initializer_list<QWidget *> controles)
{
    auto *p = new QWidget(pai);
    p->setObjectName(QString::fromLatin1(nome));
    QHBoxLayout *l = Linha(controles);
    p->setLayout(l);
    for (QWidget *w : controles) w->setParent(p);
    return p;
}

} // namespace FormCliControles
