/*
 * Stores an advance as a title (cpr) with a single instalment (cprpg), and from them issues a
 * document (doc), its link (cde) and a cash movement (cxmv). A change does not edit the document
 * or the movement: the old ones are cancelled with a history row and new ones issued from the
 * updated title. Gravar and Excluir each do their work in one transaction, through the private
 * steps that lock, cancel and issue. Gravar does not run Validar, so the caller has to call it
 * first and go on only when it returns true.
 */
#include "finance/titles/payroll/LancamentoVale.h"

#include "finance/titles/ExcecaoCaixaFechado.h"
#include "finance/titles/receivables/TituloReceber.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "registers/parties/people/SequenciasEmpresa.h"

namespace {

// QVariant has no constructor for Decimal, so the value is wrapped with fromValue to be bound
// without passing through a double.
QVariant ValorVale(const Decimal &d) { return QVariant::fromValue(d); }
// A code of 0 means "not filled in" on the screen side and must reach the database as null, not as
// a reference to a record 0. Abrir does the reverse with coalesce.
QVariant CodigoValeOuNulo(int c) { return c > 0 ? QVariant(c) : QVariant(); }

// A PostgreSQL array literal: it is bound as one text and cast to text[] in the query, so a status
// is added here without touching the SQL.
const QString kStatusBaixados = QStringLiteral("{AN,BA,CS}");
const QString kSemTipoVale = QStringLiteral("Não existe um tipo de movimentação com a sigla \"VL\".");

} // namespace

TLancamentoVale::TLancamentoVale(TBancoDados *banco) : m_conexao(banco) {}

int TLancamentoVale::ContaPadrao() const
{
    // The query has no company condition, so the default account is shared by all companies.
    return ValorInteiro(m_conexao.valor(QStringLiteral("select confcontavalecontacod from confconta limit 1")));
}

int TLancamentoVale::CentroCustoPadrao() const
{
    // The default cost centre belongs to the employee record of the logged user; a user without
    // such a record gives no row.
    return ValorInteiro(m_conexao.valor(QStringLiteral("select funcentrocustocod from fun where funparcod = :0 "), ParceiroUsuarioLogado));
}

// Loads an advance by walking from the title to its instalment, document and movement. The last
// links are left joins, so an advance whose document or movement is not found still opens, with
// box 0 and an invalid reconciliation date. Only the first row is read, which works because a
// change deletes the old links and leaves just the current document joined. When it returns false,
// v is unchanged.
bool TLancamentoVale::Abrir(int codigo, TVale &v) const
{
    const auto q = m_conexao.abrir(
        QStringLiteral("select cprcod, cprparcod, coalesce(cpr_conta_id, 0), coalesce(cpr_cc_id, 0), cprvt, cprobs, cprpgtccod, cprpgdvenc,"
                       " coalesce(cxmvcxcod, 0), cxmv_d_conc, doc_vale from cpr join cprpg on cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod"
                       " and cprpgcod = 1 left join cde on cdecprpgcprempparcod = cprempparcod and cdecprpgcprcod = cprcod and cdecprpgcod = 1"
                       " left join doc on doccod = cdedoccod and docempparcod = cprempparcod"
                       " left join cxmv on cxmvcod = doccxmvcod and cxmvempparcod = docempparcod"
                       " where cprempparcod = :0 and cprcod = :1 and cprtipo = 'CRV'"),
        QVariantList{EmpresaAtual, codigo});
    if (q->eof()) return false;
    // Columns are read by position, so the order of the select list and these numbers must change
    // together.
    v.codigo = ValorInteiro(q->valor(0));
    v.parceiro = ValorInteiro(q->valor(1));
    v.conta = ValorInteiro(q->valor(2));
    v.centroCusto = ValorInteiro(q->valor(3));
    v.valor = ValorDecimal(q->valor(4));
    v.obs = ValorTexto(q->valor(5));
    v.cobranca = ValorInteiro(q->valor(6));
    v.vencimento = q->valor(7).toDate();
    v.caixa = ValorInteiro(q->valor(8));
    v.conciliacao = q->valor(9).toDate();
    const QString grupo = ValorTexto(q->valor(10)).trimmed();
    // The group is kept in the document, not in the title. Anything other than "FUN" or "RCA" is
    // taken as "MOT", including an empty value: "RCA " is trimmed and stays "RCA", while null
    // becomes "MOT".
    v.grupo = grupo == QLatin1String("FUN") || grupo == QLatin1String("RCA") ? grupo : QStringLiteral("MOT");
    return true;
}

// Checks in a fixed order and throws at the first problem, so the user sees one message at a time.
// It returns false in a single case, when the user declines a due date in the past. It writes
// nothing.
bool TLancamentoVale::Validar(const TVale &v, const QDate &hoje, const PerguntaVale &pergunta) const
{
    if (v.caixa <= 0) throw Excecao(QStringLiteral("Informe o Caixa."));
    if (v.centroCusto <= 0) throw Excecao(QStringLiteral("Informe o Centro de custo."));
    if (!v.conciliacao.isValid()) throw Excecao(QStringLiteral("A data está incorreta."));
    VerificarCaixaFechado(v.caixa, QDateTime(v.conciliacao, QTime(0, 0)), m_conexao.banco());
    // The movement type is checked here so that a missing one is reported before anything is
    // written; LancarDocumento needs the same row.
    if (ValorInteiro(m_conexao.valor(QStringLiteral("Select tcxmvcod from tcxmv where tcxmvsigla = 'VL'"))) <= 0) throw Excecao(kSemTipoVale);
    if (v.cobranca <= 0) throw Excecao(QStringLiteral("Informe o tipo de cobrança da parcela."));
    if (v.valor <= Decimal(0)) throw Excecao(QStringLiteral("Valor deve ser maior que zero."));
    if (v.parceiro <= 0) throw Excecao(QStringLiteral("É obrigatório o preenchimento do campo \"Parceiro\""));
    if (!v.vencimento.isValid()) throw Excecao(QStringLiteral("A data está incorreta."));
    if (v.grupo != QLatin1String("FUN") && v.grupo != QLatin1String("RCA") && v.grupo != QLatin1String("MOT"))
        throw Excecao(QStringLiteral("Informe o Grupo."));
    // Only a date before today asks: with today the 10th, a due date on the 9th asks and one on
    // the 10th passes. Without a question callback the answer counts as No. It comes last, so the
    // user is not asked about data that would be refused anyway.
    if (v.vencimento < hoje && !(pergunta && pergunta(PerguntaVencimentoVale))) return false;
    return true;
}

// Locks the title row until the transaction ends, then looks for settled documents. The order
// matters: checking first would let another user's change slip in between the check and the lock.
// It must run inside a transaction, or the lock would end with the statement.
void TLancamentoVale::TravarTitulo(int codigo, const QString &mensagemBaixado) const
{
    if (m_conexao.valor(QStringLiteral("select cprcod from cpr where cprempparcod = :0 and cprcod = :1 and cprtipo = 'CRV' for update"),
                        QVariantList{EmpresaAtual, codigo})
            .isNull())
        throw Excecao(QStringLiteral("Vale não encontrado."));
    if (PossuiDocumentoBaixado(codigo)) throw Excecao(mensagemBaixado);
}

// Counts the title's linked documents in one of the kStatusBaixados states. Documents just issued
// ("LA") or cancelled ("EX") do not count, so they do not block a change.
bool TLancamentoVale::PossuiDocumentoBaixado(int codigo) const
{
    return ValorInteiro(m_conexao.valor(QStringLiteral("select count(*) from cde join doc on doccod = cdedoccod and docempparcod = cdecprpgcprempparcod"
                                                       " where cdecprpgcprempparcod = :0 and cdecprpgcprcod = :1 and docsta = any(cast(:2 as text[]))"),
                                        QVariantList{EmpresaAtual, codigo, kStatusBaixados})) > 0;
}

// Cancels what LancarDocumento issued, without deleting documents or movements. The movements are
// found through document and link, so the links can be removed only at the end. The obs text is
// appended to the document's note, with coalesce because joining text to null gives null in SQL.
// The history insert is fed by the rows the update returns, so a document already "EX" gets
// neither a second note nor a second history row.
void TLancamentoVale::CancelarDocumentos(int codigo, const QString &obs, bool excluirVinculos) const
{
    // the movements of the documents: refused on a closed day, else "X" with a history row
    const auto mov = m_conexao.abrir(
        QStringLiteral("select cxmvcod, cxmvcxcod, coalesce(cxmv_d_conc, cast(cxmvdlanc as date)) from cxmv where cxmvempparcod = :0 and cxmvsta <> 'X'"
                       " and cxmvcod in (select doccxmvcod from doc join cde on cdedoccod = doccod and cdecprpgcprempparcod = docempparcod"
                       " where cdecprpgcprempparcod = :1 and cdecprpgcprcod = :2) order by cxmvcxcod, cxmvcod"),
        QVariantList{EmpresaAtual, EmpresaAtual, codigo});
    // The day checked is the reconciliation date or, without one, the day the movement was
    // entered. A closed day throws, which also abandons the movements already cancelled in this
    // loop, as the caller has not confirmed its transaction.
    for (mov->primeiro(); !mov->eof(); mov->proximo()) {
        VerificarCaixaFechado(ValorInteiro(mov->valor(1)), QDateTime(mov->valor(2).toDate(), QTime(0, 0)), m_conexao.banco());
        m_conexao.executar(QStringLiteral("update cxmv set cxmvsta = 'X' where cxmvempparcod = :0 and cxmvcod = :1"),
                           QVariantList{EmpresaAtual, mov->valor(0)});
        // Ends the current history row before the "X" row is added, so that one row at most stays
        // open, the one with a null cxmvsdhf.
        m_conexao.executar(QStringLiteral("update cxmvs set cxmvsdhf = localtimestamp where cxmvscxmvempparcod = :0 and cxmvscxmvcod = :1"
                                          " and cxmvsdhf is null"),
                           QVariantList{EmpresaAtual, mov->valor(0)});
        m_conexao.executar(QStringLiteral("insert into cxmvs (cxmvscxmvempparcod, cxmvscxmvcod, cxmvscxmvsta, cxmvsdhi, cxmvsobs, cxmvsparcod)"
                                          " values (:0, :1, 'X', localtimestamp, :2, :3)"),
                           QVariantList{EmpresaAtual, mov->valor(0), QStringLiteral("Movimento cancelado com o Vale."), ParceiroUsuarioLogado});
    }
    // the documents not yet cancelled: "EX" with a history row
    m_conexao.executar(
        QStringLiteral("with d as (update doc set docsta = 'EX', docdsta = localtimestamp, docobs = coalesce(docobs, '') || :0"
                       " where docempparcod = :1 and docsta <> 'EX' and doccod in (select cdedoccod from cde where cdecprpgcprempparcod = :2"
                       " and cdecprpgcprcod = :3) returning docempparcod, doccod)"
                       " insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod)"
                       " select docempparcod, doccod, 'EX', localtimestamp, :4 from d"),
        QVariantList{obs, EmpresaAtual, EmpresaAtual, codigo, ParceiroUsuarioLogado});
    // With the links gone, Abrir and PossuiDocumentoBaixado no longer see the cancelled documents,
    // which stay in doc for the record.
    if (excluirVinculos)
        m_conexao.executar(QStringLiteral("delete from cde where cdecprpgcprempparcod = :0 and cdecprpgcprcod = :1"), QVariantList{EmpresaAtual, codigo});
}

// Copies value, dates, person, account and cost centre from the stored title and instalment, so
// both must be written before this runs; only the group, the box and the reconciliation date come
// from v. Inside the statement t feeds d, d feeds h, l and m, and m feeds s. The new codes pass
// along through "returning", since these parts cannot see each other's rows in the tables.
// PostgreSQL runs the inserting parts even when the final select does not use them.
void TLancamentoVale::LancarDocumento(int codigo, const TVale &v) const
{
    // document, history row, link, cash movement and its history row in one statement
    const int tipoMovimento = ValorInteiro(m_conexao.valor(QStringLiteral("Select tcxmvcod from tcxmv where tcxmvsigla = 'VL'")));
    // Stops before any insert, as the movement would otherwise carry a type that does not exist.
    if (tipoMovimento <= 0) throw Excecao(kSemTipoVale);
    // the document takes its movement in a second statement: the rows a statement inserts are not
    // visible to its own outer update
    const auto m = m_conexao.abrir(
        QStringLiteral(
            "with t as (select cprempparcod, cprcod, cprdlan, cprdemi, cprobs, cpr_cart_codigo, cpr_conta_id, cpr_cc_id, cpr_notafiscal, cprparcod,"
            " cprpgdvenc, cprpgdvenco, cprpg_d_competencia, cprpgv, cprpgtccod, cprpgdescv, cprpgmoradiav from cpr join cprpg"
            " on cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod and cprpgcod = 1 where cprempparcod = :0 and cprcod = :1),"
            " d as (insert into doc (doccod, docempparcod, doctipo, docsta, docdsta, docdlan, docfunparcod, docdvenc, docdvenco, doc_d_competencia,"
            " docv, doctccod, docdesc, docjuros, docdevparcod, docobs, doc_cart_codigo, doc_conta_id, doc_cc_id, doc_notafiscal, doc_vale, docdemi,"
            " docparc) select nextval('seq_doc'), cprempparcod, 'CRV', 'LA', cprdlan, cprdlan, :2, cprpgdvenc, cprpgdvenco, cprpg_d_competencia, cprpgv,"
            " cprpgtccod, cprpgdescv, cprpgmoradiav, cprparcod, cprobs, cpr_cart_codigo, cpr_conta_id, cpr_cc_id, cpr_notafiscal, :3, cprdemi, '1'"
            " from t returning doccod, docempparcod, docv, doc_conta_id, doc_cc_id, doctccod, docdlan),"
            " h as (insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod) select docempparcod, doccod, 'LA', docdlan, :4 from d),"
            " l as (insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod) select docempparcod, :5, 1, doccod from d),"
            " m as (insert into cxmv (cxmvempparcod, cxmvcod, cxmvtcxmvcod, cxmvnumdoc, cxmvtipo, cxmvcxcod, cxmvdlanc, cxmvdsis, cxmvv, cxmvfunparcod,"
            " cxmvsta, cxmv_conta_id, cxmv_cc_id, cxmvdoccod, cxmv_d_conc, cxmvtccod) select docempparcod, nextval('seq_cxmv'), :6, 0, 'D', :7,"
            " localtimestamp, localtimestamp, docv, :8, 'B', doc_conta_id, doc_cc_id, doccod, :9, doctccod from d"
            " returning cxmvempparcod, cxmvcod, cxmvdoccod),"
            " s as (insert into cxmvs (cxmvscxmvempparcod, cxmvscxmvcod, cxmvscxmvsta, cxmvsdhi, cxmvsdhf, cxmvsobs, cxmvsparcod)"
            " select cxmvempparcod, cxmvcod, 'B', localtimestamp, null, 'Movimento referente a lançamento de Vale.', :10 from m)"
            " select cxmvcod, cxmvdoccod from m"),
        QVariantList{EmpresaAtual, codigo, ParceiroUsuarioLogado, v.grupo, ParceiroUsuarioLogado, codigo, tipoMovimento, v.caixa, ParceiroUsuarioLogado,
                     v.conciliacao, ParceiroUsuarioLogado});
    // Closes the link in the other direction: the movement already holds the document's code, and
    // now the document holds the movement's. Abrir and CancelarDocumentos both go through
    // doccxmvcod; without it the box would show as 0 and a later cancellation would leave the
    // movement active.
    m_conexao.executar(QStringLiteral("update doc set doccxmvcod =:0  where doccod =:1 and docempparcod = :2"),
                       QVariantList{m->valor(0), m->valor(1), EmpresaAtual});
}

// Saves a new advance when v.codigo is 0 or less, otherwise changes the existing one, and returns
// the code in both cases. v itself is not altered, so the caller has to keep the returned code.
int TLancamentoVale::Gravar(const TVale &v)
{
    TTransacaoServico transacao(m_conexao, this);
    // the box first (the order of every cash writer), with its closed-day rule under the lock
    VerificarCaixaFechado(v.caixa, QDateTime(v.conciliacao, QTime(0, 0)), m_conexao.banco());
    int codigo = v.codigo;
    if (codigo <= 0) {
        // The number comes from a sequence of the current company. A sequence does not go back
        // when a transaction is undone, so a save that fails here leaves a gap in the numbering.
        codigo = ValorInteiro(m_conexao.valor(QStringLiteral("select nextval(cast(:0 as regclass))"),
                                              NomeSequenciaEmpresa(TSerieEmpresa::Titulo, EmpresaAtual)));
        // The person is stored twice, in cprparcod and cprdevparcod; the change branch below
        // updates both as well, so they stay equal.
        m_conexao.executar(QStringLiteral("insert into cpr (cprempparcod, cprcod, cprtipo, cprmodg, cprprev, cprnat, cprparcod, cprdevparcod, cprdemi,"
                                          " cprdlan, cprfunparcod, cprvt, cprobs, cprdocnum, cprdocserie, cpr_notafiscal, cpr_cart_codigo, cpr_conta_id,"
                                          " cpr_cc_id) values (:0, :1, 'CRV', 'MA', 'N', 'A', :2, :3, localtimestamp, localtimestamp, :4, :5, :6, 0, '0',"
                                          " '0', 1, :7, :8)"),
                           QVariantList{EmpresaAtual, codigo, v.parceiro, v.parceiro, ParceiroUsuarioLogado, ValorVale(v.valor), v.obs,
                                        CodigoValeOuNulo(v.conta), CodigoValeOuNulo(v.centroCusto)});
        // The single instalment always has the code 1, which Abrir and LancarDocumento rely on,
        // and carries the full value. An advance of 300.00 is thus 300.00 in cprvt, cprpgv, docv
        // and cxmvv.
        m_conexao.executar(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgv, cprpgdvenc, cprpgdvenco,"
                                          " cprpg_d_competencia, cprpgtccod, cprpgmoradiav, cprpgdescv, cprpgsta, cprpg_d_lanc, cprpgfunparcod, cprpgparc)"
                                          " values (:0, :1, 1, :2, :3, localtimestamp, localtimestamp, :4, 0, 0, 'E', localtimestamp, :5, '1')"),
                           QVariantList{EmpresaAtual, codigo, ValorVale(v.valor), v.vencimento, v.cobranca, ParceiroUsuarioLogado});
    } else {
        // Comes before the first update: an advance with a settled document is refused with
        // nothing changed.
        TravarTitulo(codigo, MensagemValeBaixado);
        // the person, the note and every value may change; the document and the movement are
        // issued again
        m_conexao.executar(QStringLiteral("update cpr set cprparcod = :0, cprdevparcod = :1, cprvt = :2, cprobs = :3, cpr_conta_id = :4, cpr_cc_id = :5"
                                          " where cprempparcod = :6 and cprcod = :7"),
                           QVariantList{v.parceiro, v.parceiro, ValorVale(v.valor), v.obs, CodigoValeOuNulo(v.conta), CodigoValeOuNulo(v.centroCusto),
                                        EmpresaAtual, codigo});
        // Must run before LancarDocumento, which adds a new link: called after it, this would
        // cancel the new document too.
        CancelarDocumentos(codigo, QStringLiteral(" - A Parcela deste documento foi excluída na tela de Conta"), true);
        // The instalment takes the new values before the document is issued from it. The title's
        // cprdlan is not updated, so the new document keeps the original entry date, while its
        // movement is dated now.
        m_conexao.executar(QStringLiteral("update cprpg set cprpgv = :0, cprpgdvenc = :1, cprpgdvenco = localtimestamp, cprpg_d_competencia = localtimestamp,"
                                          " cprpgtccod = :2, cprpgfunparcod = :3 where cprpgcprempparcod = :4 and cprpgcprcod = :5 and cprpgcod = 1"),
                           QVariantList{ValorVale(v.valor), v.vencimento, v.cobranca, ParceiroUsuarioLogado, EmpresaAtual, codigo});
    }
    // Shared by both branches: by now title and instalment hold the final values, whether inserted
    // or updated.
    LancarDocumento(codigo, v);
    transacao.confirmar();
    return codigo;
}

// Removes the title with its instalment and cost centre shares. Its documents and movements
// remain, marked "EX" and "X" with their history. The lock comes first, so a settled advance is
// refused before anything is cancelled.
void TLancamentoVale::Excluir(int codigo)
{
    TTransacaoServico transacao(m_conexao, this);
    TravarTitulo(codigo, MensagemExclusaoTituloBaixado);
    CancelarDocumentos(codigo, QStringLiteral(" * Documento excluído pela tela Manutenção de contas"), true);
    // The code is :0 and the company :1 here, the reverse of the other queries in this class; the
    // three deletes below are written for this order.
    const QVariantList chave{codigo, EmpresaAtual};
    // The dependent rows go first and the title last, so that no instalment or share is left
    // pointing to a title that is gone.
    m_conexao.executar(QStringLiteral("delete from cprpg where cprpgcprcod = :0 and cprpgcprempparcod = :1"), chave);
    m_conexao.executar(QStringLiteral("delete from rateio_conta where rc_cprcod = :0 and rc_cprempparcod = :1"), chave);
    m_conexao.executar(QStringLiteral("delete from cpr where cprcod = :0 and cprempparcod = :1"), chave);
    transacao.confirmar();
}
