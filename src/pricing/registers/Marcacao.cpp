/*
 * Creates a named check box and binds it to a register field, leaving its placement to the caller.
 */
#include "pricing/registers/Marcacao.h"

#include "framework/crud/PainelCadastro.h"

#include <QCheckBox>

QCheckBox *CriarMarcacao(TPainelCadastro *painel, const QString &nome, const QString &texto, const QString &campo)
{
    auto *c = new QCheckBox(texto, painel);
    c->setObjectName(nome);
    painel->vincular(c, campo);
    return c;
}
