/*
 * Loads one cash movement by code and company and saves it, keeping its note and status history in
 * step. A post stamps the logged employee on the row and raises m_historicoPendente. Once the
 * updates are applied, AposAplicarAtualizacoes writes cxmvobs with a statement of its own, and
 * RegistrarHistorico ends the open cxmvs row and starts another. The flag is the state that links
 * these steps: without a post since the last history, the extra writes are skipped.
 */
#include "finance/titles/model/DMCxmv.h"

#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

namespace {

// Every column of cxmv but the loading and the conciliation check, which other windows write.
const QStringList &ColunasCxmv()
{
    static const QStringList colunas{
        QStringLiteral("cxmvcod"),        QStringLiteral("cxmvempparcod"), QStringLiteral("cxmvtcxmvcod"),  QStringLiteral("cxmvnumdoc"),
        QStringLiteral("cxmvsta"),        QStringLiteral("cxmvtipo"),      QStringLiteral("cxmvcxcod"),     QStringLiteral("cxmvdlanc"),
        QStringLiteral("cxmvv"),          QStringLiteral("cxmvfunparcod"), QStringLiteral("cxmvobs"),       QStringLiteral("cxmvdsis"),
        QStringLiteral("cxmvtmecod"),     QStringLiteral("cxmvdoccod"),    QStringLiteral("cxmv_aceite"),   QStringLiteral("cxmv_conta_id"),
        QStringLiteral("cxmv_cc_id"),     QStringLiteral("cxmv_d_conc"),   QStringLiteral("cxmv_cheq_id_transf"),
        QStringLiteral("cxmvtccod"),      QStringLiteral("cxmv_legado")};
    return colunas;
}

TAtualizacaoSQL AtualizacaoCxmv()
{
    // This is a copy of the shared list, so dropping the note here leaves it in the select, and
    // the row still loads it for AposAplicarAtualizacoes to write.
    QStringList gravadas = ColunasCxmv();
    gravadas.removeAll(QStringLiteral("cxmvobs"));   // the note is written by its own statement
    return AtualizacaoTabela(QStringLiteral("cxmv"), {QStringLiteral("cxmvempparcod"), QStringLiteral("cxmvcod")}, gravadas);
}

} // namespace

TDMCxmv::TDMCxmv(QObject *dono)
    : TDataModuleBase(dono,
                      QStringLiteral("select ") + ColunasCxmv().join(u',') + QStringLiteral(" from cxmv where cxmvcod = :0 and cxmvempparcod = :1"),
                      AtualizacaoCxmv())
{
    CampoChave = QStringLiteral("cxmvcod");
    CampoDescricao = QStringLiteral("cxmvnumdoc");
    ConfigurarTabela();
}

void TDMCxmv::AbrirMovimento(int codigo) { Abrir(QVariantList{codigo, EmpresaAtual}); }

void TDMCxmv::QBeforePost(TDataSet &ds)
{
    TDataModuleBase::QBeforePost(ds);
    ds.campo(QStringLiteral("cxmvfunparcod")).definirValor(ParceiroUsuarioLogado);
}

void TDMCxmv::QAfterPost(TDataSet &ds)
{
    m_historicoPendente = true;
    TDataModuleBase::QAfterPost(ds);
}

void TDMCxmv::AposAplicarAtualizacoes()
{
    // The flag falls only after both writes below have gone through, so an exception in either
    // leaves the history still pending.
    if (!m_historicoPendente) return;
    ExecutarComando(QStringLiteral("update cxmv  set cxmvobs = :0 where cxmvempparcod =:1 and cxmvcod =:2"),
                    {Q.campo(QStringLiteral("cxmvobs")).valor(), Q.campo(QStringLiteral("cxmvempparcod")).valor(),
                     Q.campo(QStringLiteral("cxmvcod")).valor()});
    RegistrarHistorico();
    m_historicoPendente = false;
}

void TDMCxmv::RegistrarHistorico()
{
    // One clock reading ends the old history row and starts the new one, so the two periods meet
    // without a gap. The update has to come first, or it would also close the row just inserted,
    // whose cxmvsdhf is still null.
    const QDateTime agora = DataHoraServidor();
    const QVariant empresa = Q.campo(QStringLiteral("cxmvempparcod")).valor();
    const QVariant codigo = Q.campo(QStringLiteral("cxmvcod")).valor();
    ExecutarComando(QStringLiteral("update cxmvs set cxmvsdhf = :0 where cxmvscxmvempparcod = :1 and cxmvscxmvcod =:2 and cxmvsdhf is null "),
                    {agora, empresa, codigo});
    ExecutarComando(QStringLiteral("insert into cxmvs (cxmvscxmvempparcod,cxmvscxmvcod,cxmvscxmvsta,cxmvsdhi,cxmvsobs,cxmvsparcod) "
                                   "values (:0,:1,:2,:3,:4,:5)"),
                    {empresa, codigo, Q.campo(QStringLiteral("cxmvsta")).valor(), agora, Q.campo(QStringLiteral("cxmvobs")).valor(),
                     ParceiroUsuarioLogado});
}
