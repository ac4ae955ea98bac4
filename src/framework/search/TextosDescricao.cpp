/*
 * Saves, restores or drops description texts in one shared list, matched to the controls by
 * position.
 */
#include "framework/search/TextosDescricao.h"

#include "framework/search/MemoriaCodigo.h"
#include "framework/input/TextoControle.h"

void GuardarTextosDescricao(const QList<QWidget *> &controles, QChar modo)
{
    if (CodigoMemorizado.isEmpty()) modo = u'l';
    // Keeps the stored texts that 'p' needs and pads with empty ones, so indexing by control stays
    // within range.
    TextosDescricaoGuardados.resize(controles.size());
    switch (modo.unicode()) {
    case u'l':
        for (QString &t : TextosDescricaoGuardados) t.clear();
        break;
    case u'r':
        for (qsizetype i = 0; i < controles.size(); ++i) TextosDescricaoGuardados[i] = TextoControle(controles[i]);
        break;
    case u'p':
        for (qsizetype i = 0; i < controles.size(); ++i) DefinirTextoControle(controles[i], TextosDescricaoGuardados[i]);
        TextosDescricaoGuardados.clear();
        break;
    default:
        break;
    }
}
