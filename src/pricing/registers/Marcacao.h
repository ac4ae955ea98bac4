#pragma once
// A check box of a register bound to an "S"/"N" field.
#include <QString>

class QCheckBox;
class TPainelCadastro;

QCheckBox *CriarMarcacao(TPainelCadastro *painel, const QString &nome, const QString &texto, const QString &campo);
