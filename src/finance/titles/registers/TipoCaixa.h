#pragma once
// The kind of a cash box from its cxtipo text: "CAIXA" 0, "TEMPORARIO" 1, "BANCO" 2, without
// regard to case; any other text ("TRANSITORIO" included) is 0.
#include <QString>

enum class TipoCaixa { Caixa = 0, Temporario = 1, Banco = 2 };

TipoCaixa TextoParaTipoCaixa(const QString &texto);
