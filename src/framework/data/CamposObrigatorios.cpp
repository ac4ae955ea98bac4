/*
 * Decides which required fields of the current row are missing and reports them either as a list
 * of messages or as an exception for the first one. Both ways rest on CampoObrigatorioVazio.
 */
#include "framework/data/CamposObrigatorios.h"

#include "framework/data/ExcecaoDataSet.h"
#include "framework/data/FonteDados.h"

bool CampoObrigatorioVazio(const TCampo &campo)
{
    if (!campo.obrigatorio() || campo.calculado()) return false;
    // A number 0 counts as filled, since only null is missing there. A text made of blanks counts
    // as filled too.
    return (campo.ehTexto() || campo.ehBinario()) ? campo.texto().isEmpty() : campo.nulo();
}

QString MensagemCampoObrigatorio(const TCampo &campo)
{
    return QStringLiteral("É obrigatório o preenchimento do campo \"") + campo.rotulo() + QStringLiteral("\"");
}

QList<TCampo *> CamposObrigatoriosVazios(const TDataSet &ds)
{
    QList<TCampo *> vazios;
    for (TCampo *c : ds.campos())
        if (CampoObrigatorioVazio(*c)) vazios << c;
    return vazios;
}

QStringList MensagensCamposObrigatorios(TDataSet &ds)
{
    QStringList mensagens;
    if (!ds.ativo()) return mensagens;
    // Has to come before the check, so that text still held by a control is in the row when the
    // row is examined.
    ds.atualizarRegistro();
    const QList<TCampo *> vazios = CamposObrigatoriosVazios(ds);
    for (TCampo *c : vazios) mensagens << MensagemCampoObrigatorio(*c);
    if (!vazios.isEmpty()) vazios.front()->focar();
    return mensagens;
}

void ValidarCamposObrigatorios(TFonteDados *fonte)
{
    TDataSet *ds = fonte ? fonte->dataSet() : nullptr;
    if (!ds) return;
    for (TCampo *c : ds->campos())
        if (CampoObrigatorioVazio(*c)) throw TExcecaoDataSet(MensagemCampoObrigatorio(*c), c, true);
}
