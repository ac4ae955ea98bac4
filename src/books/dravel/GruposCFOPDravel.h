#pragma once
// The CFOP groups of the Dravel fiscal file: which item CFOPs are entries, outputs and
// substitution outputs. The lists are compiled into the program; queries bind them as integer
// arrays ("= any(:n::integer[])"), so a code standing twice changes no result.
#include <QList>

namespace GruposCFOPDravel {
QList<int> CFOPsEntradasInternas();
QList<int> CFOPsEntradasInterestaduais();
QList<int> CFOPsImportacao();
QList<int> CFOPsSaidasInternas();
QList<int> CFOPsSaidasInterestaduais();
QList<int> CFOPSubstituicaoInterna();
QList<int> CFOPSubstituicaoInterestadual();

// Entries: internal, interstate and import.
QList<int> CFOPsEntradas();
// Outputs: internal and interstate (5403 and 6403 are not in them).
QList<int> CFOPsSaidas();
// Substitution outputs: 6403, then 5403.
QList<int> CFOPsSubstituicao();
// Every CFOP the file takes: entries, substitution and outputs.
QList<int> ListaCFOPsAtoCotepe();
} // namespace GruposCFOPDravel
