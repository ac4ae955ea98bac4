#pragma once
// One confrontation run: the office's listing (which gives the month), the company's invoices
// of that month, the comparison and the critique file.
#include "books/confrontation/ComparacaoConfronto.h"

// The run of a button ("Entradas" or "Saidas") and a layout index; false when the pair runs
// nothing (outputs without a layout).
bool TipoConfronto(bool entradas, int layout, TTipoConfronto &tipo);

// The message for an empty listing path.
QString MensagemArquivoConfrontoVazio();

// Reads, compares and writes the critique on the desktop (opened in the editor); returns its
// path. A listing that cannot be read or has no month ends with a message before any query.
// The outputs RTF runs report their phases ("Lendo Arquivo..." ...) and the warnings of the
// listing ("Caso não tratado!").
using TAvisoTextoConfronto = std::function<void(const QString &texto)>;
QString ExecutarConfronto(TTipoConfronto tipo, const QString &caminho, int empresa,
                          const TAvisoNumeroConfronto &aviso = {}, const TAvisoTextoConfronto &fase = {},
                          const TAvisoTextoConfronto &advertencia = {});
