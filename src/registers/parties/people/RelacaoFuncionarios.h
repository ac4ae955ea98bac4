#pragma once
// The employee list of the employee register ("Relação de Funcionários"): its SELECT built
// from the filters, the chosen codes bound as parameters. The employee of code 100 (the
// system's own sender of notices) is never listed.
#include "registers/parties/party/ConsultaRelacao.h"

enum class TSituacaoFuncionarios { Todos, Ativos, Inativos };
enum class TOrdemFuncionarios { Funcionario, Login, DataAdmissao };

struct TFiltroFuncionarios {
    TSituacaoFuncionarios situacao = TSituacaoFuncionarios::Todos;
    int departamento = 0;   // 0: any
    int funcionario = 0;    // 0: any
    TOrdemFuncionarios ordem = TOrdemFuncionarios::Funcionario;
};

TConsultaRelacao ConsultaRelacaoFuncionarios(const TFiltroFuncionarios &filtro);
