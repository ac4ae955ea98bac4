/*
 * Inserts a cash movement with its history row, and turns a sigla into the type code such a
 * movement carries.
 */
#include "finance/cash/MovimentoCaixaDocumento.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

int InserirMovimentoCaixaDocumento(const TConexaoServico &conexao, const TMovimentoCaixaDocumento &m)
{
    // One statement writes both rows: the CTE hands the company and the new sequence code to the
    // cxmvs insert, so neither row can exist without the other. Both start with status 'B' and
    // carry the logged user. An empty obs is stored as null, while obsHistorico is bound as it is.
    return ValorInteiro(conexao.valor(
        QStringLiteral("with m as (insert into cxmv (cxmvempparcod, cxmvcod, cxmvtcxmvcod, cxmvnumdoc, cxmvtipo, cxmvcxcod, cxmvdlanc, cxmvv,"
                       " cxmvfunparcod, cxmvdsis, cxmvsta, cxmv_conta_id, cxmv_cc_id, cxmvdoccod, cxmv_d_conc, cxmvtccod, cxmvobs)"
                       " values (:0, nextval('seq_cxmv'), :1, :2, :3, :4, localtimestamp, cast(:5 as numeric), :6, localtimestamp, 'B', :7, :8, :9,"
                       " :10, :11, :12) returning cxmvempparcod, cxmvcod)"
                       " insert into cxmvs (cxmvscxmvempparcod, cxmvscxmvcod, cxmvscxmvsta, cxmvsdhi, cxmvsdhf, cxmvsobs, cxmvsparcod)"
                       " select cxmvempparcod, cxmvcod, 'B', localtimestamp, localtimestamp, :13, :14 from m returning cxmvscxmvcod"),
        QVariantList{m.empresa, m.tipoMovimento, m.numeroDocumento, m.tipo, m.caixa, QVariant::fromValue(m.valor), ParceiroUsuarioLogado,
                     CodigoOuNulo(m.conta), CodigoOuNulo(m.centroCusto), CodigoOuNulo(m.documento), m.conciliacao, CodigoOuNulo(m.cobranca),
                     m.obs.isEmpty() ? QVariant() : QVariant(m.obs), m.obsHistorico, ParceiroUsuarioLogado}));
}

int TipoMovimentoSigla(const TConexaoServico &conexao, const QString &sigla)
{
    // The lowest code wins when several types share the sigla, which keeps the choice repeatable.
    return ValorInteiro(conexao.valor(QStringLiteral("select tcxmvcod from tcxmv where tcxmvsigla = :0 order by tcxmvcod limit 1"), sigla));
}
