/*
 * Stores a cash movement together with its first history row as a single PostgreSQL statement and
 * returns the code drawn from the sequence. When a legacy note is given, steps that retire the
 * document's earlier movements are put in front of the insert, so all of it is stored or none. The
 * values are listed in exactly the order in which their marks stand in the text. A second query
 * turns a movement type's sigla into its code.
 */
#include "finance/titles/model/MovimentoCaixaDocumento.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

// The steps of one statement all read the data as it stood before the statement began. So the
// legacy update does not reach the movement inserted beside it, nor does the closing update reach
// the history rows just opened. A document of 0 binds null, which matches no earlier movement.
int InserirMovimentoCaixaDocumento(const TConexaoServico &conexao, const TMovimentoCaixaDocumento &m)
{
    const QVariant quando = m.lancamento.isValid() ? QVariant(m.lancamento) : QVariant();
    // the document's earlier movements, marked legacy under its lock (the caller's), end their
    // open history row and start one of their own status with the note
    // (values go by position: the note, the document, its company, the note, the user)
    const QString legado = m.obsLegado.isEmpty()
        ? QString()
        : QStringLiteral("l as (update cxmv set cxmv_legado = 'S', cxmvobs = :obs where cxmvdoccod = :doc and cxmvempparcod = :emp"
                         " returning cxmvempparcod, cxmvcod, cxmvsta),"
                         " lf as (update cxmvs set cxmvsdhf = localtimestamp from l where cxmvscxmvempparcod = l.cxmvempparcod"
                         " and cxmvscxmvcod = l.cxmvcod and cxmvsdhf is null),"
                         " lh as (insert into cxmvs (cxmvscxmvempparcod, cxmvscxmvcod, cxmvscxmvsta, cxmvsdhi, cxmvsobs, cxmvsparcod)"
                         " select cxmvempparcod, cxmvcod, cxmvsta, localtimestamp, :obs2, :usu from l order by cxmvcod),");
    QVariantList valores;
    // These five come first because the legacy steps stand before the insert in the text.
    if (!legado.isEmpty()) valores << m.obsLegado << CodigoOuNulo(m.documento) << m.empresa << m.obsLegado << ParceiroUsuarioLogado;
    // the movement and its first history row (a new movement has no earlier one to end) in one statement
    valores << m.empresa << m.tipoMovimento << m.numeroDocumento << m.tipo << m.caixa << quando << QVariant::fromValue(m.valor)
            << ParceiroUsuarioLogado << quando << m.status << CodigoOuNulo(m.conta) << CodigoOuNulo(m.centroCusto) << CodigoOuNulo(m.documento)
            << m.conciliacao << CodigoOuNulo(m.cobranca) << (m.obs.isEmpty() ? QVariant() : QVariant(m.obs)) << m.historicoAberto
            << m.obsHistorico << ParceiroUsuarioLogado;
    // A value of 10.12345 is kept as 10.1235. With historicoAberto false the history row starts
    // and ends at the same cxmvdlanc.
    return ValorInteiro(conexao.valor(
        QStringLiteral("with ") + legado +
            QStringLiteral(" m as (insert into cxmv (cxmvempparcod, cxmvcod, cxmvtcxmvcod, cxmvnumdoc, cxmvtipo, cxmvcxcod, cxmvdlanc, cxmvv,"
                           " cxmvfunparcod, cxmvdsis, cxmvsta, cxmv_conta_id, cxmv_cc_id, cxmvdoccod, cxmv_d_conc, cxmvtccod, cxmvobs)"
                           " values (:0, nextval('seq_cxmv'), :1, :2, :3, :4, coalesce(cast(:5 as timestamp), localtimestamp), round(cast(:6 as numeric), 4),"
                           " :7, coalesce(cast(:8 as timestamp), localtimestamp), :9, :10, :11, :12, :13, :14, :15)"
                           " returning cxmvempparcod, cxmvcod, cxmvsta, cxmvdlanc)"
                           " insert into cxmvs (cxmvscxmvempparcod, cxmvscxmvcod, cxmvscxmvsta, cxmvsdhi, cxmvsdhf, cxmvsobs, cxmvsparcod)"
                           " select cxmvempparcod, cxmvcod, cxmvsta, cxmvdlanc, case when :16 then null else cxmvdlanc end, :17, :18 from m"
                           " returning cxmvscxmvcod"),
        QVariant(valores)));
}

int TipoMovimentoSigla(const TConexaoServico &conexao, const QString &sigla)
{
    // When types share a sigla the lowest code is taken, so repeated calls agree.
    return ValorInteiro(conexao.valor(QStringLiteral("select tcxmvcod from tcxmv where tcxmvsigla = :0 order by tcxmvcod limit 1"), sigla));
}
