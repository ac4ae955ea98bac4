#pragma once
// The classification as a parent-restricted chain of four separate lookups (department,
// section, category, sub-category; parameters P_DEPP, P_SECP, P_CAT, P_SCAT): a level
// describes and lists only the rows under the code typed above it (that edit's text bound as
// ":1"; empty: every row), and a change of a level clears the level below, down the chain.
#include "reports/windows/ConstrucaoFiltros.h"

class TFormRelatorioParametros;

// The SELECTs of a child level (its table, code, description and parent columns), with the
// list's code column titled `tituloCodigo`.
ConstrucaoFiltros::TSQLLookup NivelRestritoPeloPai(const char *tabela, const char *codigo, const char *descricao, const char *pai,
                                                   const char *tituloCodigo = "Código");
// Binds the chain over the window's four filters.
void EncadearNiveisPeloPai(TFormRelatorioParametros *janela);
