/*
 * Switches each control of a list on or off, trying the read-only route first. A grid over a
 * TModeloDataSet loses or regains its edit triggers, and a bound edit, memo or check box passes
 * the switch to its TVinculoCampo. Controls handled that way reach neither the colour nor the
 * setEnabled step.
 */
#include "framework/input/HabilitacaoControles.h"

#include "framework/grid/ModeloDataSet.h"
#include "framework/input/VinculoCampo.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

const char *const kGatilhos = "zv_gatilhos_edicao";

// A data-aware control that can only be made read-only; false for any other.
bool tornarSomenteLeitura(QWidget *c, bool habilitado)
{
    if (auto *grade = qobject_cast<QAbstractItemView *>(c); grade && qobject_cast<TModeloDataSet *>(grade->model())) {
        if (!habilitado) {
            // Saved only at the first switch-off: a second one in a row would find NoEditTriggers
            // and save that over the grid's own triggers.
            if (!grade->property(kGatilhos).isValid()) grade->setProperty(kGatilhos, int(grade->editTriggers()));
            grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
        } else if (grade->property(kGatilhos).isValid()) {
            grade->setEditTriggers(QAbstractItemView::EditTriggers(grade->property(kGatilhos).toInt()));
            // An invalid QVariant removes the dynamic property, so the next switch-off saves the
            // triggers afresh.
            grade->setProperty(kGatilhos, QVariant());
        }
        return true;
    }
    const bool ligavel = qobject_cast<QLineEdit *>(c) || qobject_cast<QPlainTextEdit *>(c) || qobject_cast<QCheckBox *>(c);
    TVinculoCampo *vinculo = ligavel ? VinculoDoControle(c) : nullptr;
    if (!vinculo) return false;
    vinculo->definirSomenteLeitura(!habilitado);
    return true;
}

void aplicar(const QList<QWidget *> &controles, bool habilitado, const QColor *cor)
{
    for (QWidget *c : controles) {
        if (!c) continue;
        if (tornarSomenteLeitura(c, habilitado)) continue;
        if (cor && qobject_cast<QLineEdit *>(c)) {
            QPalette p = c->palette();
            // The button colour comes from the edit's own palette, which this call leaves
            // unchanged for that role.
            p.setColor(QPalette::Base, habilitado ? *cor : p.color(QPalette::Button));
            c->setPalette(p);
        }
        c->setEnabled(habilitado);
    }
}

} // namespace

void HabilitarControles(const QList<QWidget *> &controles, bool habilitado) { aplicar(controles, habilitado, nullptr); }

void HabilitarControlesCor(const QList<QWidget *> &controles, bool habilitado, const QColor &cor) { aplicar(controles, habilitado, &cor); }
