/*
 * Moves a cash movement, and the other half of a transfer, to status "X" while the rows and their
 * history stay in the tables. Estornar opens the transaction and calls EstornarMovimento once or
 * twice. EstornarMovimento does the locking, the refusals and the writes but opens no transaction
 * itself, so its row locks last only as long as the caller's transaction. ValidarMotivo stands
 * apart: neither of the other two calls it, so a caller that wants its rule runs it first.
 */
#include "finance/cash/ServicoEstornoLancamentoMovCaixa.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/business/RotinasCaixa.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

void TServicoEstornoLancamentoMovCaixa::ValidarMotivo(int motivo, const QString &observacao)
{
    if (motivo <= 0) throw Excecao(QStringLiteral("Informe o motivo da exclusão."));
    // The size is taken after trimming: 10 letters padded with spaces to 20 characters still count
    // as 10 and are refused.
    if (observacao.trimmed().size() < 15) throw Excecao(QStringLiteral("Informe a observação da exclusão com no mínimo 15 caracteres."));
}

int TServicoEstornoLancamentoMovCaixa::Estornar(int empresa, int movimento, const QString &observacao, int motivo)
{
    const TConexaoServico conexao(m_banco);
    TTransacaoServico transacao(conexao, this);
    EstornarMovimento(empresa, movimento, observacao, motivo);
    int estornados = 1;
    // Can be read after the first reversal because EstornarMovimento leaves cxmvtcxmvcod and
    // cxmvdoccod as they were.
    const auto par = conexao.abrir(QStringLiteral("select coalesce(tcxmvsigla, ''), coalesce(cxmvdoccod, 0) from cxmv"
                                                  " left join tcxmv on tcxmvcod = cxmvtcxmvcod where cxmvempparcod = :0 and cxmvcod = :1"),
                                   QVariantList{empresa, movimento});
    if (!par->vazia() && ValorTexto(par->valor(0)).trimmed() == QLatin1String("TR")) {
        const int outro = ValorInteiro(par->valor(1));
        if (outro > 0 && outro != movimento) {
            // Calls EstornarMovimento and not Estornar, so the other side's link back to this
            // movement is not followed. A refusal here leaves before confirmar and takes the first
            // reversal with it.
            EstornarMovimento(empresa, outro,
                              observacao + QStringLiteral(" Estornado automaticamente pelo estorno do movimento: ") + QString::number(movimento),
                              motivo);
            ++estornados;
        }
    }
    transacao.confirmar();
    return estornados;
}

void TServicoEstornoLancamentoMovCaixa::EstornarMovimento(int empresa, int movimento, const QString &observacao, int motivo)
{
    const TConexaoServico conexao(m_banco);
    // This read takes no lock and serves only to learn which box to lock; what decides the
    // reversal is read again below, under "for update".
    const int caixa = ValorInteiro(conexao.valor(QStringLiteral("select cxmvcxcod from cxmv where cxmvempparcod = :0 and cxmvcod = :1"),
                                                 QVariantList{empresa, movimento}));
    // the box first, then the movement: the order of the closing and every cash writer
    if (caixa > 0) conexao.executar(QStringLiteral("select cxcod from cx where cxcod = :0 for key share"), caixa);
    const auto mov = conexao.abrir(QStringLiteral("select cxmv_d_conc, cxmvsta, cxmvcxcod from cxmv where cxmvempparcod = :0 and cxmvcod = :1 for update"),
                                   QVariantList{empresa, movimento});
    if (mov->vazia()) throw Excecao(QStringLiteral("Movimento de caixa %1 não encontrado nesta empresa.").arg(movimento));
    const QString status = ValorTexto(mov->valor(1)).trimmed();
    if (status == QLatin1String("X")) throw Excecao(QStringLiteral("O movimento %1 já está estornado.").arg(movimento));
    const QDateTime ultimo = conexao
                                 .valor(QStringLiteral("select max(cxfdfech) from cxf where cxfcxempparcod = :0 and cxfcxcod = :1"),
                                        QVariantList{empresa, ValorInteiro(mov->valor(2))})
                                 .toDateTime();
    // A box with no closing gives a null max(), hence an invalid ultimo, and the test is skipped.
    if (ultimo.isValid() && DataBloqueadaPorFechamento(ultimo, mov->valor(0).toDate()))
        throw Excecao(QStringLiteral("Exclusão Rejeitada. Caixa fechado."));
    // Ends the history row of the status being left, found by the status read before the update
    // below. Rows that already have an end time keep it.
    conexao.executar(QStringLiteral("update cxmvs set cxmvsdhf = now() where cxmvscxmvempparcod = :0 and cxmvscxmvsta = :1 and cxmvscxmvcod = :2"
                                    " and cxmvsdhf is null"),
                     QVariantList{empresa, status, movimento});
    conexao.executar(QStringLiteral("update cxmv set cxmvtmecod = :0, cxmvsta = 'X', cxmvdsis = now() where cxmvempparcod = :1 and cxmvcod = :2"),
                     QVariantList{motivo > 0 ? QVariant(motivo) : QVariant(), empresa, movimento});
    // The "X" row starts and ends at the same instant, so it is never an open one. In PostgreSQL
    // now() is the start of the transaction, so both sides of a transfer get equal times.
    conexao.executar(QStringLiteral("insert into cxmvs (cxmvscxmvempparcod,cxmvscxmvcod,cxmvscxmvsta,cxmvsdhi,cxmvsdhf,cxmvsobs,cxmvsparcod)"
                                    " values (:0,:1,'X',now(),now(),:2,:3)"),
                     QVariantList{empresa, movimento, observacao, ParceiroUsuarioLogado});
}
