#pragma once
// The counter's print keys: the counter order copy ("PEDIDO_BALCAO", P_PVCOD), the draft
// invoice of a counter invoice ("RASCUNHO_NF", P_NFCOD) and the counter cashier's day of
// settlements ("CAIXA_BALCAO", P_DT dd/MM/yyyy and P_EMP). Each key whose drawer is already
// registered by another module is left to it.
#include "framework/output/ImpressaoRAV.h"

#include <QTextDocument>
#include <memory>

// The documents the keys show (tests draw them without a preview).
std::unique_ptr<QTextDocument> DocumentoRascunhoNF(const TParametrosRAV &p);
std::unique_ptr<QTextDocument> DocumentoCaixaBalcao(const TParametrosRAV &p);

void RegistrarImpressoesBalcao();
