#include "finance/titles/model/MovimentoCaixaDocumento.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

int InserirMovimentoCaixaDocumento(const TConexaoServico &conexao, const TMovimentoCaixaDocumento &m)
{
    const QVariant quando = m.lancamento.isValid() ? QVariant(m.lancamento) : QVariant();
    // the movement and its first history row (a new movement has no earlier one to end) in one statement
    return ValorInteiro(conexao.valor(
        QStringLiteral("with m as (insert into cxmv (cxmvempparcod, cxmvcod, cxmvtcxmvcod, cxmvnumdoc, cxmvtipo, cxmvcxcod, cxmvdlanc, cxmvv,"
                       " cxmvfunparcod, cxmvdsis, cxmvsta, cxmv_conta_id, cxmv_cc_id, cxmvdoccod, cxmv_d_conc, cxmvtccod, cxmvobs)"
                       " values (:0, nextval('seq_cxmv'), :1, :2, :3, :4, coalesce(cast(:5 as timestamp), localtimestamp), round(cast(:6 as numeric), 4),"
                       " :7, coalesce(cast(:8 as timestamp), localtimestamp), :9, :10, :11, :12, :13, :14, :15)"
                       " returning cxmvempparcod, cxmvcod, cxmvsta, cxmvdlanc)"
                       " insert into cxmvs (cxmvscxmvempparcod, cxmvscxmvcod, cxmvscxmvsta, cxmvsdhi, cxmvsdhf, cxmvsobs, cxmvsparcod)"
                       " select cxmvempparcod, cxmvcod, cxmvsta, cxmvdlanc, case when :16 then null else cxmvdlanc end, :17, :18 from m"
                       " returning cxmvscxmvcod"),
        QVariantList{m.empresa, m.tipoMovimento, m.numeroDocumento, m.tipo, m.caixa, quando, QVariant::fromValue(m.valor), ParceiroUsuarioLogado,
                     quando, m.status, CodigoOuNulo(m.conta), CodigoOuNulo(m.centroCusto), CodigoOuNulo(m.documento), m.conciliacao,
                     CodigoOuNulo(m.cobranca), m.obs.isEmpty() ? QVariant() : QVariant(m.obs), m.historicoAberto, m.obsHistorico,
                     ParceiroUsuarioLogado}));
}

int TipoMovimentoSigla(const TConexaoServico &conexao, const QString &sigla)
{
    return ValorInteiro(conexao.valor(QStringLiteral("select tcxmvcod from tcxmv where tcxmvsigla = :0 order by tcxmvcod limit 1"), sigla));
}
