#pragma once
// The small registers products point to, each a declaration run by the declared-register
// window: units, families, brands, groupings, departments, sections, categories,
// sub-categories, applications and distributions.
#include "registers/parties/simple/DefinicaoCadastro.h"

TDefinicaoCadastro DefinicaoUnidade();
TDefinicaoCadastro DefinicaoFamilia();
TDefinicaoCadastro DefinicaoMarca();
TDefinicaoCadastro DefinicaoAgrupamento();
TDefinicaoCadastro DefinicaoDepartamento();
TDefinicaoCadastro DefinicaoSecao();
TDefinicaoCadastro DefinicaoCategoria();
TDefinicaoCadastro DefinicaoSubCategoria();
TDefinicaoCadastro DefinicaoAplicacao();
TDefinicaoCadastro DefinicaoDistribuicao();

// Each declaration under its menu key ("formunidade", "formfam" ...).
void RegistrarCadastrosProduto();
