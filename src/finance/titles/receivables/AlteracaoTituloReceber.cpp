// The save of a changed receivable title: the documents follow their instalments. A changed
// instalment's open document becomes "RN" (with its history row) and a new "LA" document
// replaces it; a removed instalment's document is cancelled through TDMDoc (history kept,
// the cash it brought reversed under the closed-day rule) and loses its link; a settled
// document is never replaced or cancelled here. Everything in one transaction.
#include "finance/titles/model/DMDoc.h"
#include "finance/titles/receivables/TituloReceber.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

#include <QSet>

namespace {

QVariant ValorAlt(const Decimal &d) { return QVariant::fromValue(d); }
// A code of 0 or less is stored as NULL, which also clears a code the title had before.
QVariant CodigoAlt(int c) { return c > 0 ? QVariant(c) : QVariant(); }

const QString MensagemParcelaBaixadaAlterar = QStringLiteral("Esta parcela já foi baixada. Não poderá ser alterada.");
const QString MensagemParcelaBaixadaExcluir = QStringLiteral("Esta parcela já foi baixada. Não poderá ser excluída.");

// These statuses block both replacement and removal. The empty status that comes with no document
// is not among them, so an instalment without a document passes.
bool StatusDocLiquidado(const QString &status)
{
    return status == QLatin1String("BA") || status == QLatin1String("AN") || status == QLatin1String("CS");
}

// The live document of the instalment (not "RN" nor "EX"), locked; 0 when none.
std::pair<int, QString> DocumentoVivoParcela(const TConexaoServico &c, int empresa, int cprcod, int parcela)
{
    // Replaced documents keep their link to the instalment, so several can be found: RN and EX are
    // filtered out and the highest doccod wins. Only the doc row is locked, not the cde link.
    const auto q = c.abrir(QStringLiteral("select doccod, docsta from cde join doc on cdedoccod = doccod and cdecprpgcprempparcod = docempparcod"
                                          " where cdecprpgcprcod = :0 and cdecprpgcod = :1 and cdecprpgcprempparcod = :2"
                                          " and docsta not in ('RN','EX') order by doccod desc limit 1 for update of doc"),
                           QVariantList{cprcod, parcela, empresa});
    if (q->vazia()) return {0, QString()};
    return {q->inteiro(QStringLiteral("doccod")), q->texto(QStringLiteral("docsta")).trimmed()};
}

} // namespace

// Brings the stored title in line with the one passed in, in this order: head, party and notes of
// its documents, removed instalments, kept and new instalments, cost centre split. The refusals
// for settled instalments come up midway, after earlier writes, and rely on the transaction to
// undo those.
void TGravacaoTituloReceber::Alterar(int cprcod, const TTituloReceber &titulo)
{
    TTransacaoServico transacao(m_conexao, this);
    const int empresa = titulo.empresa;
    // The lock makes a second save of the same title wait until this one ends, and an empty result
    // doubles as the check that the title exists.
    if (m_conexao.abrir(QStringLiteral("select cprcod from cpr where cprempparcod = :0 and cprcod = :1 for update"), QVariantList{empresa, cprcod})->vazia())
        throw Excecao(QStringLiteral("Título %1 não encontrado.").arg(cprcod));
    // Read once from the server, so the RN status, its history row and the replacement document
    // all carry the same moment, whatever the workstation's clock says.
    const QDateTime t = m_conexao.dataHoraServidor();
    m_conexao.executar(QStringLiteral("update cpr set cprparcod = :0, cprdevparcod = :1, cprdocnum = :2, cprdocserie = :3, cpr_notafiscal = :4, cprobs = :5,"
                                      " cpr_conta_id = :6, cpr_cc_id = :7, cprvt = :8, cprdemi = :9 where cprempparcod = :10 and cprcod = :11"),
                       QVariantList{titulo.parceiro, titulo.parceiro, CodigoAlt(titulo.documento), titulo.serie, NotaFiscalTitulo(titulo), titulo.obs,
                                    CodigoAlt(titulo.conta), CodigoAlt(titulo.centroCusto), ValorAlt(titulo.total),
                                    QDateTime(titulo.emissao, QTime(0, 0)), empresa, cprcod});

    // party and notes of every document of the title
    m_conexao.executar(QStringLiteral("update doc set docdevparcod = :0, docobs = :1 from cde where cdedoccod = doccod and cdecprpgcprempparcod = docempparcod"
                                      " and cdecprpgcprempparcod = :2 and cdecprpgcprcod = :3"
                                      " and (docdevparcod is distinct from :4 or docobs is distinct from :5)"),
                       QVariantList{titulo.parceiro, titulo.obs, empresa, cprcod, titulo.parceiro, titulo.obs});

    // The numbers that survive. With 1, 2 and 3 stored and 1 and 3 passed in, only 2 goes through
    // the removal loop below.
    QSet<int> numeros;
    for (const auto &p : titulo.parcelas) numeros << p.numero;

    // removed instalments: their documents cancelled, their links and rows gone
    const auto guardadas = m_conexao.abrir(QStringLiteral("select cprpgcod from cprpg where cprpgcprempparcod = :0 and cprpgcprcod = :1"
                                                          " and cprpgsta not in ('D','X') order by cprpgcod"),
                                           QVariantList{empresa, cprcod});
    for (guardadas->primeiro(); !guardadas->eof(); guardadas->proximo()) {
        const int parcela = guardadas->inteiro(QStringLiteral("cprpgcod"));
        if (numeros.contains(parcela)) continue;
        const auto [doc, status] = DocumentoVivoParcela(m_conexao, empresa, cprcod, parcela);
        // Must come before the cancellation: a settled document refuses the whole save, including
        // the removal of other instalments already handled in this loop.
        if (StatusDocLiquidado(status)) throw Excecao(MensagemParcelaBaixadaExcluir);
        if (doc > 0) {
            // Works on this connection's database, so that the cancellation belongs to the same
            // transaction as the rest of the save.
            TDMDoc dm(nullptr, m_conexao.banco());
            dm.AbrirDocumento(doc, empresa);
            dm.CancelarDocumento();
            // Appends the reason to the existing note. The coalesce is needed because NULL joined
            // to text gives NULL in SQL and the reason would be lost.
            m_conexao.executar(QStringLiteral("update doc set docobs = coalesce(docobs, '') || ' - A Parcela deste documento foi excluída na tela de Conta'"
                                              " where doccod = :0 and docempparcod = :1"),
                               QVariantList{doc, empresa});
        }
        // Drops every link of the instalment, including those of documents replaced earlier. The
        // document rows themselves stay.
        m_conexao.executar(QStringLiteral("delete from cde where cdecprpgcprcod = :0 and cdecprpgcod = :1 and cdecprpgcprempparcod = :2"),
                           QVariantList{cprcod, parcela, empresa});
        m_conexao.executar(QStringLiteral("delete from cprpg where cprpgcprcod = :0 and cprpgcod = :1 and cprpgcprempparcod = :2"),
                           QVariantList{cprcod, parcela, empresa});
    }

    for (const auto &p : titulo.parcelas) {
        // Without a valid competence date the issue date stands in. The same value goes to the
        // instalment and into the comparison with the document.
        const QDate competencia = p.competencia.isValid() ? p.competencia : titulo.emissao;
        // The count of updated rows tells kept from new. Adding instalment 3 to a title with 1 and
        // 2 updates no row, so it is inserted below, has no live document yet and goes straight on
        // to get one.
        const int alteradas = m_conexao.executar(
            QStringLiteral("update cprpg set cprpgdvenc = :0, cprpgdvenco = :1, cprpgv = :2, cprpgmultav = :3, cprpgmoradiav = :4, cprpgdescv = :5,"
                           " cprpgtccod = :6, cprpg_d_competencia = :7 where cprpgcprempparcod = :8 and cprpgcprcod = :9 and cprpgcod = :10"),
            QVariantList{p.vencimento, p.vencimento, ValorAlt(p.valor), ValorAlt(p.multa), ValorAlt(p.juros), ValorAlt(p.desconto), p.cobranca, competencia,
                         empresa, cprcod, p.numero});
        if (alteradas == 0)
            m_conexao.executar(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgmultav, cprpgmoradiav,"
                                              " cprpgdescv, cprpgtccod, cprpgsta, cprpgfunparcod, cprpgdvenco, cprpg_d_lanc, cprpg_d_competencia, cprpgparc)"
                                              " values (:0, :1, :2, :3, :4, :5, :6, :7, :8, 'E', :9, :10, :11, :12, :13)"),
                               QVariantList{empresa, cprcod, p.numero, p.vencimento, ValorAlt(p.valor), ValorAlt(p.multa), ValorAlt(p.juros),
                                            ValorAlt(p.desconto), p.cobranca, ParceiroUsuarioLogado, p.vencimento, t, competencia,
                                            QString::number(p.numero)});
        const auto [doc, status] = DocumentoVivoParcela(m_conexao, empresa, cprcod, p.numero);
        if (doc > 0) {
            // Compares the document with the instalment as the database sees them: amounts at two
            // decimals, so 100.004 equals 100.00, dates without their time, and a missing interest
            // or discount as 0. The competence uses is not distinct from, because a plain equals
            // with NULL would give NULL instead of an answer.
            const auto d = m_conexao.abrir(QStringLiteral("select round(docv, 2) = round(cast(:0 as numeric), 2) and round(coalesce(docjuros, 0), 2) = round(cast(:1 as numeric), 2)"
                                                          " and round(coalesce(docdesc, 0), 2) = round(cast(:2 as numeric), 2) and cast(docdvenc as date) = :3"
                                                          " and cast(doc_d_competencia as date) is not distinct from :4 and doctccod = :5 as igual"
                                                          " from doc where doccod = :6 and docempparcod = :7"),
                                           QVariantList{ValorAlt(p.valor), ValorAlt(p.juros), ValorAlt(p.desconto), p.vencimento, competencia, p.cobranca,
                                                        doc, empresa});
            // An unchanged document is left alone, settled or not. This has to stand before the
            // settled check: the other way round, a title with one settled instalment could not be
            // saved even for a change to another instalment.
            if (d->logico(QStringLiteral("igual"))) continue;
            if (StatusDocLiquidado(status)) throw Excecao(MensagemParcelaBaixadaAlterar);
            // The old document is retired, not edited, so its former values stay readable. As RN
            // it no longer counts as live, and the document created below takes its place.
            m_conexao.executar(QStringLiteral("update doc set docsta = 'RN', docdsta = :0 where doccod = :1 and docempparcod = :2"), QVariantList{t, doc, empresa});
            m_conexao.executar(QStringLiteral("insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod) values (:0, :1, 'RN', :2, :3)"),
                               QVariantList{empresa, doc, t, ParceiroUsuarioLogado});
        }
        // an instalment without a live document gets one, or it could never be settled
        CriarDocumentoParcelaTitulo(m_conexao, titulo, cprcod, p.numero, p, t);
    }

    // The split is rebuilt from scratch instead of compared, so removed cost centres disappear and
    // the amounts follow the new total. A share of 33.33 on a total of 1000.00 is stored as
    // 333.30. An empty rateio leaves the title without a split.
    m_conexao.executar(QStringLiteral("delete from rateio_conta where rc_cprcod = :0 and rc_cprempparcod = :1"), QVariantList{cprcod, empresa});
    for (const auto &r : titulo.rateio)
        m_conexao.executar(QStringLiteral("insert into rateio_conta (rc_id, rc_cprcod, rc_cprempparcod, rc_conta_id, rc_cc_id, rc_perc, rc_vl)"
                                          " values (nextval('seq_rateio_conta'), :0, :1, :2, :3, :4, round(cast(:5 as numeric) * cast(:6 as numeric) / 100, 2))"),
                           QVariantList{cprcod, empresa, CodigoAlt(titulo.conta), CodigoAlt(r.centroCusto), ValorAlt(r.percentual), ValorAlt(r.percentual),
                                        ValorAlt(titulo.total)});
    // Nothing above is kept unless this line is reached.
    transacao.confirmar();
}
