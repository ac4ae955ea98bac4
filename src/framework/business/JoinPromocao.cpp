#include "framework/business/JoinPromocao.h"

#include "framework/core/Excecao.h"
#include "framework/session/Sessao.h"
#include "framework/text/TratamentoTexto.h"

QString MontarJoinPromocao(const QString &canal, int plano, int cliente, int representante)
{
    // the fragment carries its values written in: the codes are integers and the channel
    // may hold only letters and digits, so nothing typed can change the statement
    if (canal.size() > 10 || ApenasAlfanumericos(canal) != canal.toUpper())
        throw Excecao(QStringLiteral("Canal de venda inválido: ") + canal);
    return QStringLiteral(" left join f_retorna_left_join_promocao('%1',%2,%3,%4,%5) as (popprocod integer ,"
                          "popcod integer,popprioridade integer ,valor_promo numeric,popdescricao varchar(254),"
                          "pop_tipo integer) on procod = popprocod ")
        .arg(canal)
        .arg(plano)
        .arg(cliente)
        .arg(representante)
        .arg(EmpresaAtual);
}
