#pragma once
// The promotional prices of a sales context, as an SQL fragment appended to a product query
// that has a procod column; the query then reads popcod, popprioridade, valor_promo,
// popdescricao and pop_tipo (null for a product without promotion).
#include <QString>

// The channel is a sales-channel code ("TL", "BL", "OP" ...: letters and digits only, "" for
// none); plan, customer and sales representative are codes (0 for none). The company is the
// logged one. A channel with any other character raises an error and builds nothing.
QString MontarJoinPromocao(const QString &canal, int plano, int cliente, int representante);
