/*
 * Undoes the settlement of one document by cancelling its cash movement and putting back the
 * status found in the docs history. The side chosen at construction decides whether a credit
 * (receivable) or a debit (payable) is looked for, and whether the document's other live movements
 * go too. Estornar runs in one transaction: find the movement, lock the box and the document, work
 * out the previous status, check the closing date, cancel, then write history and document. An
 * exception at any step leaves before confirmar.
 */
#include "finance/cash/EstornoBaixaLado.h"

#include "finance/cash/SelecaoBaixa.h"
#include "finance/titles/model/ConexaoServico.h"
#include "framework/business/RotinasCaixa.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

TEstornoBaixaLado::TEstornoBaixaLado(const QString &lado, TBancoDados *banco) : m_lado(lado), m_banco(banco) {}

void TEstornoBaixaLado::Estornar(int documento, int empresa)
{
    const TConexaoServico conexao(m_banco);
    const bool receber = LadoReceber(m_lado);
    TTransacaoServico transacao(conexao, this);
    // the settlement movement of the side still in force (never a reversal, never legacy)
    const auto mov = conexao.abrir(
        QStringLiteral("select cxmvcod, cxmvcxcod, cxmv_d_conc from cxmv left join tcxmv on tcxmvcod = cxmvtcxmvcod"
                       " where cxmvdoccod = :0 and cxmvempparcod = :1 and cxmvtipo = :2 and cxmvsta = 'B'"
                       " and coalesce(cxmv_legado, 'N') <> 'S' and coalesce(tcxmvsigla, '') <> 'EL' order by cxmvcod desc limit 1"),
        QVariantList{documento, empresa, receber ? QStringLiteral("C") : QStringLiteral("D")});
    // A document without a matching movement gives 0 in both: the box lock and the cancellation
    // are skipped, and the document is still reversed.
    const int movimento = mov->vazia() ? 0 : ValorInteiro(mov->valor(0));
    const int caixa = mov->vazia() ? 0 : ValorInteiro(mov->valor(1));
    // the box first, then the document (the order of every cash writer and of the closing)
    if (caixa > 0) conexao.executar(QStringLiteral("select cxcod from cx where cxcod = :0 for key share"), caixa);
    // The box was locked with "for key share", which lets other holders of the same lock work on
    // that box but conflicts with the "for update" of TEstornoFechamentoCaixa. The document's own
    // lock is exclusive, so a second reversal waits here and then fails the "BA" test below.
    const auto doc = conexao.abrir(QStringLiteral("select docsta, docnum from doc where doccod = :0 and docempparcod = :1 for update"),
                                   QVariantList{documento, empresa});
    if (doc->vazia()) throw Excecao(QStringLiteral("Documento %1 não encontrado.").arg(documento));
    if (ValorTexto(doc->valor(0)).trimmed() != QLatin1String("BA"))
        throw Excecao(QStringLiteral("O Documento: ") + ValorTexto(doc->valor(1)).trimmed() + QStringLiteral(" não está baixado."));
    // The latest history status other than "BA" or blank is the one to return to: a history of LA,
    // AN, BA gives "AN". Whatever changes docsta without adding a docs row would make this answer
    // stale.
    QString volta = ValorTexto(conexao.valor(QStringLiteral("select docsdocsta from docs where docsdoccod = :0 and docsdocempparcod = :1"
                                                            " and trim(docsdocsta) not in ('BA','') order by docsd desc limit 1"),
                                             QVariantList{documento, empresa}))
                        .trimmed();
    // Without any earlier status in the history, the document goes back as "LA".
    if (volta.isEmpty()) volta = QStringLiteral("LA");
    // an anticipated or custody document keeps its movement: its money entered the box then
    const bool cancelaMovimento = movimento > 0 && volta != QLatin1String("AN") && volta != QLatin1String("CS");
    if (cancelaMovimento) {
        // The closing is tested on the movement's conciliation date, against the latest closing of
        // that box in the company, and before the first write.
        const QDate conciliacao = mov->valor(2).toDate();
        const QDateTime ultimo = conexao.valor(QStringLiteral("select max(cxfdfech) from cxf where cxfcxcod=:0 and cxfcxempparcod=:1"),
                                               QVariantList{caixa, empresa})
                                      .toDateTime();
        if (DataBloqueadaPorFechamento(ultimo, conciliacao))
            throw Excecao(QStringLiteral("A baixa do documento: ") + QString::number(documento) +
                          QStringLiteral("  não pode ser estornada, o caixa deste movimento já está fechado."));
        const QDateTime agora = conexao.dataHoraServidor();
        // Cancelling has three parts that belong together: the movement turns "X", its open
        // history period (cxmvsdhf null) is ended, and an "X" row is added that starts and ends at
        // the same server time. Ending the open period must come before the insert, so that it
        // touches earlier rows only.
        const auto cancelar = [&](const QVariant &codigo) {
            conexao.executar(QStringLiteral("update cxmv set cxmvsta = 'X' where cxmvcod = :0 and cxmvempparcod = :1 "), QVariantList{codigo, empresa});
            conexao.executar(QStringLiteral("update cxmvs set cxmvsdhf = :0 where cxmvscxmvempparcod = :1 and cxmvscxmvcod = :2 and cxmvsdhf is null"),
                             QVariantList{agora, empresa, codigo});
            conexao.executar(QStringLiteral("insert into cxmvs (cxmvscxmvempparcod,cxmvscxmvcod,cxmvscxmvsta,cxmvsdhi,cxmvsdhf,cxmvsobs,cxmvsparcod)"
                                            " values (:0,:1,'X',:2,:3,'Movimento referente a Estorno no Caixa.',:4)"),
                             QVariantList{empresa, codigo, agora, agora, ParceiroUsuarioLogado});
        };
        cancelar(movimento);
        // The movement just cancelled is already "X", so the query below does not return it again.
        // Unlike the first search, this one filters neither type nor legacy mark. On the payable
        // side only the one movement is cancelled.
        if (receber) {
            // the receivable side cancels every other live movement of the document as well
            const auto outros = conexao.abrir(QStringLiteral("select cxmvcod, cxmvcxcod from cxmv where cxmvsta <> 'X' and cxmvdoccod = :0"
                                                             " and cxmvempparcod = :1 order by cxmvcod"),
                                              QVariantList{documento, empresa});
            for (outros->primeiro(); !outros->eof(); outros->proximo()) {
                const QDate dia = conexao.valor(QStringLiteral("select cxmv_d_conc from cxmv where cxmvcod = :0 and cxmvempparcod = :1"),
                                                QVariantList{outros->valor(0), empresa})
                                      .toDate();
                const int outroCaixa = ValorInteiro(outros->valor(1));
                // The first movement's box is already locked, so only a different box needs its
                // own lock.
                if (outroCaixa != caixa) conexao.executar(QStringLiteral("select cxcod from cx where cxcod = :0 for key share"), outroCaixa);
                // Each of these movements is judged by its own box and date. One that falls under
                // a closing refuses the whole reversal, including the cancellation already made
                // above.
                if (DataBloqueadaPorFechamento(conexao.valor(QStringLiteral("select max(cxfdfech) from cxf where cxfcxcod=:0 and cxfcxempparcod=:1"),
                                                             QVariantList{outroCaixa, empresa})
                                                   .toDateTime(),
                                               dia))
                    throw Excecao(QStringLiteral("A baixa do documento: ") + QString::number(documento) +
                                  QStringLiteral("  não pode ser estornada, o caixa deste movimento já está fechado."));
                cancelar(outros->valor(0));
            }
        }
    }
    conexao.executar(QStringLiteral("insert into docs (docsdocempparcod,docsdoccod,docsdocsta,docsd,docsfunparcod) values (:0,:1,:2,now(),:3)"),
                     QVariantList{empresa, documento, volta, ParceiroUsuarioLogado});
    // Interest, discount and fine of the settlement go back to 0 together with the dates, so a
    // later settlement starts without the old amounts.
    conexao.executar(QStringLiteral("update doc set docsta = :0, docdsta = now(), docfunparcod = :1, docdbai = null, docdpag = null,"
                                    " docjurosb = 0, docdescb = 0, docmultab = 0 where doccod = :2 and docempparcod = :3"),
                     QVariantList{volta, ParceiroUsuarioLogado, documento, empresa});
    transacao.confirmar();
}
