#pragma once
// The required-field check of every save: a required field is missing when it is a text
// (or binary) field with empty text, or a field of another kind that is null.
#include <QList>
#include <QString>
#include <QStringList>

class TCampo;
class TDataSet;
class TFonteDados;

bool CampoObrigatorioVazio(const TCampo &campo);
// "É obrigatório o preenchimento do campo "<label>"".
QString MensagemCampoObrigatorio(const TCampo &campo);
// Every missing required field, in the dataset's order.
QList<TCampo *> CamposObrigatoriosVazios(const TDataSet &ds);

// The message of every missing required field (what is typed but not yet written counted);
// the first missing field is focused.
QStringList MensagensCamposObrigatorios(TDataSet &ds);

// Before-post step of the data modules: the first missing required field is focused and
// raised as a TExcecaoDataSet with its message, so the post does not happen.
void ValidarCamposObrigatorios(TFonteDados *fonte);
