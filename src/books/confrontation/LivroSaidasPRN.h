#pragma once
// The accounting office's outputs register as a printer file: its month and its entries.
#include "books/confrontation/LivroEntradasPRN.h"

#include <utility>

// Reads the listing's lines; a listing without a "FOLHA" line is refused with a message and
// nothing is looked up in the database.
TLivroEntradasLido InterpretarLivroSaidasPRN(const QStringList &linhas);

// The party and its CNPJ of an output invoice of the period (0 and "" when none).
using TLocalizarParceiroSaida = std::function<std::pair<int, QString>(int numero, const QString &serie,
                                                                      const TPeriodoConfronto &periodo)>;
// Among the period's output invoices of the logged company.
std::pair<int, QString> LocalizarParceiroSaida(int numero, const QString &serie, const TPeriodoConfronto &periodo);

TPeriodoConfronto LerLivroSaidasPRN(const QString &caminho, TListaLancamentos &lista, int empresa,
                                    const TLocalizarParceiroSaida &localizar = LocalizarParceiroSaida);
