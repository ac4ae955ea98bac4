#pragma once
// The party and vehicle codes the loadings and transports write: a driver is an active party
// in `mot`, a carrier an active "TR" supplier, a checker an active party in `conferente`, a
// vehicle a row of `vei`. A code that is none of these is refused before anything is written,
// with the framework's message for an inexistent code.
#include "framework/search/RotinasCadastroPesquisa.h"

#include <QString>

enum class TCodigoLogistica { Motorista, Transportadora, Veiculo, Conferente };

// The statement answering one row when the code (":0") is valid.
QString SQLCodigoLogistica(TCodigoLogistica tipo);


// The label of the field of each kind: "Motorista", "Transportadora", "Veículo", "Conferente".
QString RotuloCodigoLogistica(TCodigoLogistica tipo);

// On the program's connection: true for 0 (no code) or a valid code.
bool CodigoLogisticaValido(TCodigoLogistica tipo, int codigo);

// Raises Excecao with the message of the kind's label when a code above 0 is not valid.
void ExigirCodigoLogistica(TCodigoLogistica tipo, int codigo);
