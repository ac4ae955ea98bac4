#pragma once
// The accounting office's outputs register saved from RTF as text, one cell per line.
#include "books/confrontation/LivroSaidasPRN.h"

// The message of a period line without its "/".
QString MensagemPeriodoConfrontoNaoEncontrado();

// The month of the listing's period line (line 36, or the last of a shorter file); a line
// without "/" at character 3 is refused with "Periodo Não Encontrado.".
TPeriodoConfronto PeriodoLivroSaidasRTF(const QStringList &linhas);

// Whether a code is a registered CFOP.
using TCfopRegistrado = std::function<bool(int cfop)>;
bool CfopRegistradoConfronto(int cfop);
// Warnings of the reading ("Caso não tratado!"): the record is skipped, the reading goes on.
using TAvisoLeituraConfronto = std::function<void(const QString &aviso)>;

// One record of the listing: its values (party 0) and its range of invoice numbers.
struct TRegistroSaidaRTF {
    TLancamentoConfronto lancamento;
    int primeiro = 0;
    int ultimo = 0;
};

// The records of the listing, after its period is known.
std::vector<TRegistroSaidaRTF> RegistrosLivroSaidasRTF(const QStringList &linhas, const TCfopRegistrado &cfop,
                                                          const TAvisoLeituraConfronto &aviso);

TPeriodoConfronto LerLivroSaidasRTF(const QString &caminho, TListaLancamentos &lista, int empresa,
                                    const TAvisoLeituraConfronto &aviso,
                                    const TLocalizarParceiroSaida &localizar = LocalizarParceiroSaida,
                                    const TCfopRegistrado &cfop = CfopRegistradoConfronto);
