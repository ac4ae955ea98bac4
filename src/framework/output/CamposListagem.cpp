/*
 * Looks a field up by name for its label and width, with a fallback when the source, its dataset
 * or the field is absent.
 */
#include "framework/output/CamposListagem.h"

#include "framework/data/FonteDados.h"

namespace {
TCampo *campoDaFonte(TFonteDados *fonte, const QString &nome)
{
    return fonte && fonte->dataSet() ? fonte->dataSet()->localizarCampo(nome) : nullptr;
}
} // namespace

QString TituloCampo(TFonteDados *fonte, const QString &nome)
{
    if (TCampo *c = campoDaFonte(fonte, nome)) return c->rotulo();
    QString t = nome;
    t.replace(u'_', u' ');
    // An empty name has no first character to capitalise and comes back empty.
    if (!t.isEmpty()) t[0] = t[0].toUpper();
    return t;
}

int LarguraCampo(TFonteDados *fonte, const QString &nome)
{
    TCampo *c = campoDaFonte(fonte, nome);
    return c ? c->larguraExibicao() : 0;
}

