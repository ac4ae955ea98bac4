/*
 * Finds and levels sale prices that differ between the channels and the book. The check and the
 * update share one condition, so the rows reported as differing are the rows the update addresses.
 */
#include "pricing/updates/AtualizacaoPrecosCanais.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"

namespace {
// Expects the company as :0 and the user as :1, in that order in both callers. A row qualifies as
// soon as one of the three channel prices differs.
const QString kDivergentes = QStringLiteral(
    "((tp_preco_venda <> tp_preco_venda_balcao) or (tp_preco_venda <> tp_preco_venda_forca) or (tp_preco_venda <> tp_preco_venda_telem)) "
    "and tp_lp_codigo in (select lpcod from lp where lpempparcod = :0 "
    "or lpempparcod in (select usuempempparcod from usuemp where usuempfunparcod = :1))");
}

bool PrecosCanaisDivergentes(int empresa, int usuario)
{
    return ExisteRegistro(QStringLiteral("select tp_lp_codigo,tp_pro_codigo from tabelas_preco where ") + kDivergentes + QStringLiteral(" limit 1"),
                          {empresa, usuario});
}

int AtualizarPrecosCanais(int empresa, int usuario)
{
    int linhas = 0;
    TControleTransacao::Executar(nullptr, [&] {
        linhas = ExecutarComando(QStringLiteral("Update tabelas_preco set tp_preco_venda_balcao = tp_preco_venda,tp_preco_venda_forca = tp_preco_venda,"
                                                "tp_preco_venda_telem = tp_preco_venda where ")
                                     + kDivergentes,
                                 {empresa, usuario});
    });
    return linhas;
}
