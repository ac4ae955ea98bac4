/*
 * Builds the query behind the settlement tab's list of open instalments and loads its result into
 * the settlement model. The filter struct becomes a value list whose order mirrors the
 * placeholders of the statement, so the SQL and the value function have to change together. The
 * selection resets the model's own fields first, then reads the instalments, and opens the
 * document list last.
 */
#include "counter/ParcelasCaixaBalcao.h"

#include "finance/cash/ConsultasEfetivacao.h"
#include "finance/cash/DesdobramentoEfetivacao.h"
#include "finance/titles/model/OrigemEfetivacao.h"
#include "framework/db/AcessoServidor.h"
#include "counter/CaixaBalcao.h"

// The inner joins drop a title whose invoice, order or operation is missing, while the left join
// keeps an invoice without an NF-e, with a null protocol.
QString SQLParcelasCaixaBalcao()
{
    // the columns of the settlement's instalment list, and the invoice's loading, number,
    // operation status and special kind and its NF-e protocol
    return ColunasParcelasEfetivacao()
        + QStringLiteral(", n.nfcod as origem, coalesce(n.nfcarcod, 0) as nfcarcod, n.nfnum, o.opnfsta, o.opnfesp, e.nfe_infprot_nprot"
                         " from cpr c join cprpg p on p.cprpgcprcod = c.cprcod and p.cprpgcprempparcod = c.cprempparcod"
                         " join nf n on n.nfcod = c.cprnfcod"
                         " join pv v on v.pvcod = n.nfpvcod and v.pvempparcod = n.nfempparcod"
                         " join opnf o on o.opnfcod = n.nfopnfcod"
                         " left join nfe e on e.nfenfcod = n.nfcod")
        + DescricoesParcelasEfetivacao()
        + QStringLiteral(" where c.cprtipo in ('CRC', 'CRO') and p.cprpgsta = 'A'"
                         " and (v.pvcanal in ('BL', 'BR') or (v.pvcanal = 'FV' and cast(:0 as boolean)))"
                         " and (cast(:1 as boolean) or cast(c.cprdlan as date) between cast(:2 as date) and cast(:3 as date))"
                         " and (cast(:4 as integer) <= 0 or c.cprdevparcod = :5) and (cast(:6 as integer) <= 0 or n.nfcarcod = :7)"
                         " and (cast(:8 as integer) <= 0 or n.nfrcaparcod = :9) and (cast(:10 as integer) <= 0 or c.cprdocnum = :11)"
                         " order by c.cprdocnum, p.cprpgdvenc, p.cprpgcprcod, p.cprpgcod");
}

QVariantList ValoresParcelasCaixaBalcao(bool usaFV, const TFiltroParcelasCaixa &f)
{
    // These eight integers fill :4 to :11. With vendedor 0 the test "0 <= 0" holds and the
    // equality no longer matters; with 12 the test fails and nfrcaparcod must be 12. Swapping two
    // pairs would raise no error, only filter by the wrong column.
    return {usaFV, f.qualquerData, f.inicio, f.fim, f.cliente, f.cliente, f.carregamento, f.carregamento, f.vendedor, f.vendedor, f.nota, f.nota};
}

TFiltroParcelasCaixa FiltroParcelasCaixaPadrao(const QDate &hoje)
{
    TFiltroParcelasCaixa f;
    // The statement's between includes both ends: on the 15th the period starts on the 8th.
    f.inicio = hoje.addDays(-7);
    f.fim = hoje;
    return f;
}

void SelecionarParcelasCaixa(TDesdobramentoEfetivacao &d, int empresa, const TFiltroParcelasCaixa &f)
{
    // What an earlier selection left in the model is cleared before the new list arrives.
    d.Origem = OrigemNotaFiscal;
    d.ConfirmacaoRetorno = false;
    d.TotalDevolucao = Decimal();
    d.DocumentosSelecionados = 0;
    d.DataPagamento = DataHoraServidor();
    d.Parcelas.Selecionar(SQLParcelasCaixaBalcao(), ValoresParcelasCaixaBalcao(CaixaBalcaoUsaFV(empresa), f), TFiltroSQL{}, QString());
    d.AbrirDocumentos();
}
