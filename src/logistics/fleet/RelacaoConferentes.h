#pragma once
// The checker list ("Relação"): code, name, document, mobile phone and category of the checkers,
// narrowed by situation and category (bound, never pasted), in code order.
#include "registers/parties/party/ConsultaRelacao.h"

enum class TSituacaoConferentes { Todos, Ativo, Inativo };

struct TFiltroConferentes {
    TSituacaoConferentes situacao = TSituacaoConferentes::Todos;
    int categoria = 0;   // 0: any
};

TConsultaRelacao ConsultaRelacaoConferentes(const TFiltroConferentes &filtro);
