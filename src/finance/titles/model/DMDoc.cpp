/*
 * Settles, reverses, cancels and re-activates financial documents together with the cash movements
 * that go with them. Each operation opens a transaction, locks the cash boxes and then the
 * document, reloads it into Q, tests its status again under the lock, and only then changes it and
 * posts or restores movements. A settlement batch keeps its box's last closing and the charge
 * types already read in m_lote, which lasts only for that batch. Each save also adds a docs
 * history row, and the reversals and re-activation read those rows to find the status to return
 * to.
 */
#include "finance/titles/model/DMDoc.h"

#include "finance/titles/ExcecaoCaixaFechado.h"
#include "finance/titles/model/DMCx.h"
#include "finance/titles/model/MovimentoCaixaDocumento.h"
#include "finance/titles/model/StatusDocumento.h"
#include "framework/business/RotinasCaixa.h"
#include "framework/core/Excecao.h"
#include "framework/data/ExcecaoDataSet.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "framework/text/Formatos.h"

#include <algorithm>

namespace {

// The document's columns the module reads and writes (the loading, effectivation, change,
// bank-slip print, guarantor, provision, renegotiation and anticipation columns belong to
// other windows).
const QStringList &ColunasDoc()
{
    // This one list builds the select, the update and the column scan of GravarBaixa, so a column
    // added here is loaded and saved by all three. The adjacent literals join into one string
    // before the split on blanks, so every piece but the last must end with a blank, or two names
    // would merge into one.
    static const QStringList colunas = QStringLiteral(
        "doccod docempparcod doctipo docsta docv docdvenc docdsta docfunparcod docdvenco docdesc docjuros doctdvchcod docobs docsit "
        "docdsit docnn docdescb docjurosb docmultab doc_d_competencia doc_conta_id doc_cc_id docimpresso docnominal doc_valor_protesto "
        "doc_orgao_protesto doc_arq_remessa docobsbol doc_sispag_tipo_pag doc_sispag_forma_pag doc_sispag_ban_fav doc_sispag_ag_fav "
        "doc_sispag_cc_fav doc_sispag_dac_fav doc_sispag_dvcb doc_sispag_fator_venc doc_sispag_campo_livre doc_pagdoc_id "
        "doc_bol_carteira doc_bol_ocorrencia doccxmvcod doc_numcontrato doclanccredcli docbaicredcli doccedparcod doccedbolagced "
        "doccedbolccced doccedboldvag doccedboldvcc docbordcod doc_vale doc_agrup doc_cx_ef docdonocxcod docdonousuparcod docdonodt "
        "doctaxacartao doctccod docnum docbancod docag doccc docdpag docdbai docdevparcod docdlan docdemi doc_notafiscal doc_cart_codigo "
        "docrcaparcod").split(u' ');
    return colunas;
}

const QString kLegado = QStringLiteral("Movimento marcado como legado na Baixa de Contas.");

// A column the dataset does not have reads as a null QVariant, so rows with fewer columns can be
// read without testing first. The caller can't tell a missing column from a null one; where that
// matters, localizarCampo is called directly.
QVariant CampoDe(const TDataSet &ds, const char *nome)
{
    const TCampo *c = ds.localizarCampo(QLatin1String(nome));
    return c ? c->valor() : QVariant();
}

// The 10% question is asked when the value is above a tenth of the document; a document of
// value 0 with any value asks (no division).
bool ExcedeDezPorCento(const Decimal &valor, const Decimal &documento)
{
    // The limit itself does not ask: 10.00 on a document of 100.00 gives exactly 10 and passes,
    // while 10.01 asks. Zero or negative values are let through before the document's value is
    // looked at.
    if (valor <= Decimal(0)) return false;
    if (documento <= Decimal(0)) return true;
    return valor * Decimal(100) / documento > Decimal(10);
}

bool Confirmar(const QString &texto) { return MostrarMensagem(texto, tmConfirmacao) == mrYes; }

} // namespace

TDMDoc::TDMDoc(QObject *dono, TBancoDados *banco)
    : TDataModuleBase(dono,
                      QStringLiteral("select ") + ColunasDoc().join(u',') + QStringLiteral(" from doc where doccod = :0 and docempparcod = :1"),
                      AtualizacaoTabela(QStringLiteral("doc"), {QStringLiteral("docempparcod"), QStringLiteral("doccod")}, ColunasDoc())),
      m_conexao(banco)
{
    // Q has to run on the connection that m_conexao uses. The row locks, the direct statements and
    // Q's own reads and updates belong to one transaction; on another connection, Q would wait for
    // the lock this module itself holds.
    Q.definirBanco(m_conexao.banco());
    CampoChave = QStringLiteral("doccod");
    CampoDescricao = QStringLiteral("docnum");
    ConfigurarTabela();
    NomeSequencia = QStringLiteral("seq_doc");
}

// The list follows the select's placeholders, code as :0 and company as :1, which is the reverse
// of the key order given to AtualizacaoTabela.
void TDMDoc::AbrirDocumento(int codigo, int empresa) { Abrir(QVariantList{codigo, empresa}); }

// ---------------------------------------------------------------- saving and history

void TDMDoc::QBeforePost(TDataSet &ds)
{
    TDataModuleBase::QBeforePost(ds);
    ds.campo(QStringLiteral("docfunparcod")).definirValor(ParceiroUsuarioLogado);
    TCampo &dsta = ds.campo(QStringLiteral("docdsta"));
    // A caller that put a new moment in docdsta keeps it, which is how a settlement batch gives
    // all its documents the same one. An inserted row, or an edit that left docdsta as it was,
    // gets the server's clock.
    if (ds.situacaoRegistro() == SituacaoRegistro::Inserido || dsta.valor() == dsta.valorAntigo())
        dsta.definirValor(m_conexao.dataHoraServidor());
}

void TDMDoc::QAfterPost(TDataSet &ds)
{
    m_historicoPendente = true;
    TDataModuleBase::QAfterPost(ds);
}

void TDMDoc::AposAplicarAtualizacoes()
{
    // The flag lets this be called more than once for the same save: the first call writes the
    // history row and later ones return at once. It falls after the insert, so a failed insert
    // leaves the history pending.
    if (!m_historicoPendente) return;
    RegistrarHistorico();
    m_historicoPendente = false;
}

void TDMDoc::RegistrarHistorico()
{
    // The row's docsd is the document's docdsta, not a new clock reading, so the history order
    // follows the status stamps. Q must still hold the saved document when this runs.
    m_conexao.executar(QStringLiteral("insert into docs (docsdocempparcod,docsdoccod,docsdocsta,docsd,docsfunparcod) values (:0,:1,:2,:3,:4)"),
                       QVariantList{CampoDe(Q, "docempparcod"), CampoDe(Q, "doccod"), CampoDe(Q, "docsta"), CampoDe(Q, "docdsta"),
                                    ParceiroUsuarioLogado});
}

// Posts the row, sends it and then writes its history. Callers hold a transaction open around it,
// so the document, its history row and any cash movement are committed together.
void TDMDoc::GravarDocumento()
{
    Q.gravar();
    Q.aplicarAtualizacoes();
    // the row is in the transaction now: the module reloads every document it changes
    Q.confirmarAtualizacoes();
    AposAplicarAtualizacoes();
}

// Saves a settlement in one round trip: the update of the changed columns and the insert of the
// docs row are a single statement, the insert being fed by what the update returns. It needs at
// least one changed column, or the set list would be empty; BaixarDocumento meets that by moving
// docsta to "BA" on a document that was not settled.
void TDMDoc::GravarBaixa()
{
    Q.gravar();   // the checks and stamps of any save of the document
    QStringList atribuicoes;
    QVariantList valores;
    for (const QString &coluna : ColunasDoc()) {
        const TCampo *c = Q.localizarCampo(coluna);
        // Only columns whose value differs from the loaded one enter the set list. The keys are
        // left out because they belong to the where clause.
        if (!c || coluna == QLatin1String("docempparcod") || coluna == QLatin1String("doccod") || c->valor() == c->valorAntigo()) continue;
        valores << c->valor();
        atribuicoes << coluna + QStringLiteral(" = :") + QString::number(valores.size() - 1);
    }
    // Appends a value and returns its placeholder, so the number always matches the position in
    // the list. If only docsta and docdsta had changed, they would be :0 and :1, the company :2,
    // the code :3 and the employee :4.
    const auto p = [&valores](const QVariant &v) {
        valores << v;
        return QStringLiteral(":") + QString::number(valores.size() - 1);
    };
    // The old key values identify the row as it was loaded. These three calls must come after the
    // loop, since each placeholder number depends on how many values are already in the list.
    const QString empresa = p(Q.campo(QStringLiteral("docempparcod")).valorAntigo());
    const QString codigo = p(Q.campo(QStringLiteral("doccod")).valorAntigo());
    const QString usuario = p(ParceiroUsuarioLogado);
    // The history takes docsta and docdsta from the returning clause, so it records what was
    // really stored. The cast gives the employee, a bare parameter in a select list, an explicit
    // integer type.
    const auto q = m_conexao.abrir(QStringLiteral("with u as (update doc set ") + atribuicoes.join(QStringLiteral(", ")) +
                                       QStringLiteral(" where docempparcod = ") + empresa + QStringLiteral(" and doccod = ") + codigo +
                                       QStringLiteral(" returning docempparcod, doccod, docsta, docdsta)"
                                                      " insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod)"
                                                      " select docempparcod, doccod, docsta, docdsta, cast(") +
                                       usuario + QStringLiteral(" as integer) from u returning docsdoccod"),
                                   QVariant(valores));
    // No returned row means that the update matched no document, and then no history row was
    // inserted either.
    if (q->vazia()) throw Excecao(QStringLiteral("Falha na gravação: o registro foi alterado ou excluído por outro usuário."));
    Q.confirmarAtualizacoes();
    // Q.gravar raised this flag through QAfterPost, but the history row is already written. Left
    // standing, it would make the next AposAplicarAtualizacoes write the same status a second
    // time.
    m_historicoPendente = false;
}

// Finds the latest history status that differs from the one now in Q. For a document that went LA,
// BA, EX and is now "EX", the answer is "BA". The result is empty when the history has no other
// status, and ReativarDocumento refuses to go on in that case.
QString TDMDoc::StatusAnterior()
{
    // of two rows written at the same moment (created settled: LA and BA) the one other than LA
    return ValorTexto(m_conexao.valor(
        QStringLiteral("select docsdocsta from docs where docsdoccod =:0 and docsdocempparcod =:1 and docsdocsta <> :2"
                       " order by docsd desc, case when docsdocsta = 'LA' then 1 else 0 end limit 1"),
        QVariantList{CampoDe(Q, "doccod"), CampoDe(Q, "docempparcod"), CampoDe(Q, "docsta")}))
        .trimmed();
}

// ---------------------------------------------------------------- locks

// A cash box held in key share: the movements and settlements on it go on side by side, the
// closing, its reversal, the conciliation and the adjustment (which take it for update) wait for
// them and they for those.
void TDMDoc::TravarCaixa(int caixa)
{
    // A code of zero or less stands for no box and locks nothing. The lock lasts until the
    // transaction ends, so a transaction must be open before the call for it to protect what
    // follows.
    if (caixa > 0) m_conexao.executar(QStringLiteral("select cxcod from cx where cxcod = :0 for key share"), caixa);
}

// Locks what an operation on one document needs and loads the document into Q, replacing the row
// held there. The boxes come first and the document last, the same order as in BaixarDocumentos;
// taking them the other way round could leave two transactions waiting for each other. Status
// tests made before this call have to be repeated after it, since the row may have changed until
// the lock was granted.
void TDMDoc::TravarECarregar(int codigo, int empresa, int caixaExtra)
{
    QList<int> caixas;
    // a settlement batch locked the boxes of all its documents' movements at its start
    if (!m_lote.caixasTravadas) {
        const auto q = m_conexao.abrir(QStringLiteral("select distinct cxmvcxcod from cxmv where cxmvdoccod = :0 and cxmvempparcod = :1"
                                                      " and cxmvcxcod > 0"),
                                       QVariantList{codigo, empresa});
        for (q->primeiro(); !q->eof(); q->proximo()) caixas << ValorInteiro(q->valor(0));
    }
    if (caixaExtra > 0 && !caixas.contains(caixaExtra)) caixas << caixaExtra;
    // Sorting gives every caller the same locking order. With movements in boxes 7 and 3 and an
    // extra box 5, the locks are taken as 3, 5, 7.
    std::sort(caixas.begin(), caixas.end());
    for (int caixa : caixas) TravarCaixa(caixa);
    // the document read and locked in one statement
    Q.definirSQL(SQLOriginal + QStringLiteral(" for update"));
    AbrirComParametros(QVariantList{codigo, empresa});
    if (Q.vazio()) throw Excecao(QStringLiteral("Documento %1 não encontrado.").arg(codigo));
}

bool TDMDoc::CaixaAbertoNaData(int caixa, const QDate &data) const
{
    // Box 0 counts as closed, so anything that needs an open box is refused without one. The last
    // closing is taken over all of the box's rows in cxf, with no filter by company. The answer
    // holds until the commit only if the caller has locked the box beforehand.
    if (caixa == 0) return false;
    const QDateTime ultimo = m_conexao.valor(QStringLiteral("select max(cxfdfech) from cxf where cxfcxcod=:0"), caixa).toDateTime();
    return !DataBloqueadaPorFechamento(ultimo, data);
}

int TDMDoc::TipoMovimento(const QString &sigla) const
{
    // the system's movement types never change while the module lives
    auto i = m_tiposMovimento.constFind(sigla);
    // Each code is looked up once per module and then served from the map, which spares a query
    // per document in a batch.
    if (i != m_tiposMovimento.constEnd()) return i.value();
    const int tipo = ValorInteiro(m_conexao.valor(QStringLiteral("Select tcxmvcod from tcxmv where tcxmvsigla = :0"), sigla));
    m_tiposMovimento.insert(sigla, tipo);
    return tipo;
}

// Types CPO, CPF and CPC are payable, and any other type, an empty one included, is receivable.
// CancelarDocumento uses this because no caller gives it the side.
QString TDMDoc::LadoDocumento() const
{
    const QString tipo = Q.campo(QStringLiteral("doctipo")).texto().trimmed();
    return tipo == QLatin1String("CPO") || tipo == QLatin1String("CPF") || tipo == QLatin1String("CPC") ? QStringLiteral("PAGAR")
                                                                                                        : QStringLiteral("RECEBER");
}

// ---------------------------------------------------------------- settlement

bool TDMDoc::ValidarBaixaDocumentos(TDataSet &ds, int caixa, bool agrupar, bool permitirCobrancasDistintas)
{
    // Walks the rows before any lock is taken and writes nothing. Missing or invalid data throws,
    // mostly with the field at fault, while a refused question or cash date returns false. The
    // questions belong here, since asking them inside BaixarDocumentos would keep rows locked
    // while the user decides. The status can still change afterwards, so BaixarDocumento tests it
    // again.
    ds.primeiro();
    // The first row's charge type is the reference for grouping: every later row is compared with
    // it, not with its neighbour.
    const int primeiraCobranca = ValorInteiro(CampoDe(ds, "doctccod"));
    for (; !ds.eof(); ds.proximo()) {
        const QString numero = ds.campo(QStringLiteral("docnum")).texto();
        const QString codigo = ds.campo(QStringLiteral("doccod")).texto();
        const QString devedor = ds.campo(QStringLiteral("pardes")).texto();
        const Decimal docv = ds.campo(QStringLiteral("docv")).decimal();
        if (ds.campo(QStringLiteral("valor_pag")).nulo() || ds.campo(QStringLiteral("valor_pag")).decimal() <= Decimal(0))
            throw TExcecaoDataSet(QStringLiteral("Informe o valor pago do documento ") + numero + u'.', &ds.campo(QStringLiteral("valor_pag")));
        if (ds.campo(QStringLiteral("doc_conta_id")).nulo() || ds.campo(QStringLiteral("doc_conta_id")).inteiro() <= 0)
            throw TExcecaoDataSet(QStringLiteral("informe a conta para o documento ") + numero + u'.', &ds.campo(QStringLiteral("doc_conta_id")));
        if (ds.campo(QStringLiteral("docdpag")).nulo())
            throw TExcecaoDataSet(QStringLiteral("Informe a data de pagamento do documento ") + numero, &ds.campo(QStringLiteral("docdpag")));
        // The status is read from the database, because the rows on screen may be older than a
        // settlement made at another workstation.
        const QString armazenado = ValorTexto(m_conexao.valor(QStringLiteral("select docsta from doc where doccod =:0 and docempparcod =:1 "),
                                                              QVariantList{CampoDe(ds, "doccod"), CampoDe(ds, "docempparcod")}))
                                       .trimmed();
        if (armazenado == QLatin1String("BA")) throw Excecao(QStringLiteral("O Documento: ") + numero + QStringLiteral(" já foi baixado anteriormente"));
        if (ExcedeDezPorCento(ds.campo(QStringLiteral("docdescb")).decimal(), docv) &&
            !Confirmar(QStringLiteral("Valor de descontos informado no documento ") + codigo + QStringLiteral(" - ") + devedor +
                       QStringLiteral(" excede a 10%. Deseja continuar?")))
            return false;
        // Grouped documents share one cash entry. Those in "AN" or "CS" are refused because
        // BaixarDocumento posts no movement for documents whose money came in earlier, so they
        // would add nothing to the group.
        if (agrupar) {
            const QString status = ds.campo(QStringLiteral("docsta")).texto().trimmed();
            if (status == QLatin1String("AN"))
                throw TExcecaoDataSet(QStringLiteral("O agrupamento não deve possuir título antecipado."), &ds.campo(QStringLiteral("docsta")));
            if (status == QLatin1String("CS"))
                throw TExcecaoDataSet(QStringLiteral("O agrupamento não deve possuir título em custódia."), &ds.campo(QStringLiteral("docsta")));
            const int cobranca = ds.campo(QStringLiteral("doctccod")).inteiro();
            if (!permitirCobrancasDistintas && cobranca != primeiraCobranca) {
                const auto descricao = [this](int tc) {
                    return ValorTexto(m_conexao.valor(QStringLiteral("select tcdes from tc where tccod = :0"), tc));
                };
                throw TExcecaoDataSet(QStringLiteral("Para se Agrupar o lançamento os documentos selecionados devem ser do mesmo Tipo de "
                                                     "Cobrança.\r\n") +
                                          descricao(primeiraCobranca) + QStringLiteral("\r\n") + descricao(cobranca),
                                      &ds.campo(QStringLiteral("doctccod")));
            }
        }
        if (ExcedeDezPorCento(ds.campo(QStringLiteral("docjurosb")).decimal(), docv) &&
            !Confirmar(QStringLiteral("Valor de juros informado no documento ") + codigo + QStringLiteral(" - ") + devedor +
                       QStringLiteral(" excede a 10%. Deseja continuar?")))
            return false;
        if (!TDMCx::ValidarDataCaixa(caixa, EmpresaAtual, ds.campo(QStringLiteral("docdpag")).dataHora())) return false;
    }
    // Each payment date was tested in the loop; this tests the present day as well, once for the
    // whole batch. The grouping question comes last, so it is asked only when everything else has
    // passed.
    if (!TDMCx::ValidarDataCaixa(caixa, EmpresaAtual, m_conexao.dataHoraServidor())) return false;
    if (agrupar && !Confirmar(QStringLiteral("Tem certeza que deseja Agrupar os Lançamentos selecionados em um mesmo Movimento de caixa?")))
        return false;
    return true;
}

// Settles all the rows in one transaction: an exception on any document leaves before the
// confirmation, so none of the batch is confirmed. The locks go from the target box to the other
// boxes and then to the documents, and the settling starts only when all of them are held.
bool TDMDoc::BaixarDocumentos(TDataSet &ds, int caixa, const QString &lado, bool descontoCheque, bool agrupar, bool semLancamentoCaixa)
{
    // Read once and used for docdbai, docdsta and docdonodt, so every document of the batch
    // carries the same moment.
    const QDateTime t = m_conexao.dataHoraServidor();
    TTransacaoServico transacao(m_conexao, this);
    TravarCaixa(caixa);
    // the box stays held (shared with the other settlements) until the end of the transaction
    // and the closing takes it whole: its last closing, read now, holds for the whole batch
    m_lote = TLoteBaixa{};
    // Without a box there is no closing to keep, so the batch stays inactive, and a document that
    // would post falls through to CaixaAbertoNaData, which refuses box 0.
    m_lote.ativo = caixa > 0;
    if (m_lote.ativo)
        m_lote.ultimoFechamento = m_conexao.valor(QStringLiteral("select max(cxfdfech) from cxf where cxfcxcod=:0"), caixa).toDateTime();
    // Clears the batch state on every way out, exceptions included. If caixasTravadas stayed true,
    // a later TravarECarregar outside a batch would skip the locks on the document's boxes, and
    // the old closing date would still be in use.
    struct FimLote {
        TLoteBaixa &l;
        ~FimLote() { l = TLoteBaixa{}; }
    } fimLote{m_lote};
    // the boxes of the documents' earlier movements, every one locked now in code order (before
    // any document), rather than looked up document by document
    {
        // The two lists run in parallel, one entry per row, and the unnest calls advance together
        // to rebuild the pairs: companies {1,1} and codes {10,12} give (1,10) and (1,12).
        QList<int> empresas, documentos;
        for (ds.primeiro(); !ds.eof(); ds.proximo()) {
            empresas << ds.campo(QStringLiteral("docempparcod")).inteiro();
            documentos << ds.campo(QStringLiteral("doccod")).inteiro();
        }
        // The target box is left out because it is already locked.
        const auto q = m_conexao.abrir(QStringLiteral("select distinct cxmvcxcod from cxmv"
                                                      " where (cxmvempparcod, cxmvdoccod) in (select unnest(cast(:0 as integer[])), unnest(cast(:1 as integer[])))"
                                                      " and cxmvcxcod > 0 and cxmvcxcod <> :2 order by cxmvcxcod"),
                                       QVariantList{ArrayInteirosSQL(empresas), ArrayInteirosSQL(documentos), caixa});
        for (q->primeiro(); !q->eof(); q->proximo()) TravarCaixa(ValorInteiro(q->valor(0)));
        m_lote.caixasTravadas = true;
        // then the documents, all of them in key order: the boxes are shared by the settlements
        // in course (only the closing takes them whole), so two batches over the same documents
        // meet at the first they share and take turns
        m_conexao.executar(QStringLiteral("select 1 from doc where (docempparcod, doccod) in "
                                          "(select unnest(cast(:0 as integer[])), unnest(cast(:1 as integer[]))) "
                                          "order by docempparcod, doccod for update"),
                           QVariantList{ArrayInteirosSQL(empresas), ArrayInteirosSQL(documentos)});
    }
    // The sequence is drawn only for a grouped batch. Zero stands for no group, and
    // BaixarDocumento writes doc_agrup only for a number above zero.
    const int agrupamento = agrupar ? ValorInteiro(m_conexao.valor(QStringLiteral("select nextval('seq_agrupdoc')"))) : 0;
    for (ds.primeiro(); !ds.eof(); ds.proximo()) BaixarDocumento(ds, caixa, lado, descontoCheque, agrupamento, semLancamentoCaixa, t);
    transacao.confirmar();
    return true;
}

// Settles one row: loads the document under lock, refuses it if it is no longer open, checks the
// box, copies the user's figures into Q, saves, and posts the movement when one is due. The user's
// values come from ds, while the status is taken from Q, which has just been read from the
// database.
void TDMDoc::BaixarDocumento(TDataSet &ds, int caixa, const QString &lado, bool descontoCheque, int agrupamento, bool semLancamentoCaixa,
                             const QDateTime &t)
{
    const int codigo = ds.campo(QStringLiteral("doccod")).inteiro();
    const int empresa = ds.campo(QStringLiteral("docempparcod")).inteiro();
    TravarECarregar(codigo, empresa);
    // under the lock: another workstation may have settled it since the check
    const QString statusAntes = Q.campo(QStringLiteral("docsta")).texto().trimmed();
    if (statusAntes == QLatin1String("BA"))
        throw Excecao(QStringLiteral("O Documento: ") + ds.campo(QStringLiteral("docnum")).texto() + QStringLiteral(" já foi baixado anteriormente"));
    // cancelled, renegotiated or returned for good meanwhile: no longer open
    if (statusAntes == QLatin1String("EX") || statusAntes == QLatin1String("RN") || statusAntes == QLatin1String("DD"))
        throw Excecao(QStringLiteral("O Documento: ") + ds.campo(QStringLiteral("docnum")).texto() + QStringLiteral(" não está mais em aberto (") +
                      statusAntes + QStringLiteral(")."));
    // The charge type comes from the user's row, not from the stored document, because docdctc may
    // be changed by this very settlement. Its tclancx is read once per type and kept in m_lote for
    // the rest of the batch.
    const int cobranca = ValorInteiro(CampoDe(ds, "doctccod"));
    if (!m_lote.lancaCaixa.contains(cobranca))
        m_lote.lancaCaixa.insert(cobranca, ValorTexto(m_conexao.valor(QStringLiteral("Select tclancx from tc where tccod = :0"), cobranca)));
    const QString lancaCaixa = m_lote.lancaCaixa.value(cobranca);
    // A movement is due only if the caller did not turn posting off, the charge type posts to cash
    // ("S") and the document was not anticipated or in custody, as that money is in the cash
    // already.
    const bool posta = !semLancamentoCaixa && lancaCaixa == QLatin1String("S") && !StatusDocAntecipadoOuCustodia(statusAntes);
    // The payment day decides whether the box is closed, and it also becomes the movement's
    // conciliation date. With box 0, a document that posts is refused, while one that does not
    // post skips the test.
    const QDate pagamento = ds.campo(QStringLiteral("docdpag")).data();
    // the box is locked: a closing committed meanwhile is seen here, whether the document posts or not
    if ((posta || caixa > 0) && (m_lote.ativo ? DataBloqueadaPorFechamento(m_lote.ultimoFechamento, pagamento) : !CaixaAbertoNaData(caixa, pagamento)))
        throw TExcecaoCaixaFechado::CriarComDatas(UltimoFechamentoCaixa(caixa, m_conexao.banco()), QDateTime(pagamento, QTime()));

    Editar();
    // Copies a column as it stands, null included, so a column absent from ds would blank the
    // stored value. That is why docmultab and docobs are first looked up in ds.
    const auto copiar = [&](const char *nome) { Q.campo(QLatin1String(nome)).definirValor(CampoDe(ds, nome)); };
    Q.campo(QStringLiteral("docdbai")).definirValor(t);
    for (const char *nome : {"docnum", "docdescb", "docjurosb", "docdpag", "docag", "doccc", "doc_conta_id", "doc_cc_id", "doctccod"})
        copiar(nome);
    // the fine charged at settlement, when the caller's rows carry it
    if (ds.localizarCampo(QStringLiteral("docmultab"))) copiar("docmultab");
    // The stored bank is replaced only by a real code; a null or zero in the row leaves it alone.
    if (ValorInteiro(CampoDe(ds, "docbancod")) > 0) copiar("docbancod");
    // Set here so that QBeforePost finds a changed value and keeps the batch's moment instead of
    // reading the clock again.
    Q.campo(QStringLiteral("docdsta")).definirValor(t);
    // These three fields record the box, the employee and the moment of the cash entry. A document
    // settled from anticipation or custody gets no new entry here, so the earlier values stay.
    if (!StatusDocAntecipadoOuCustodia(statusAntes)) {
        Q.campo(QStringLiteral("docdonocxcod")).definirValor(caixa);
        Q.campo(QStringLiteral("docdonousuparcod")).definirValor(ParceiroUsuarioLogado);
        Q.campo(QStringLiteral("docdonodt")).definirValor(t);
    }
    Q.campo(QStringLiteral("docsta")).definirValor(QStringLiteral("BA"));
    if (ds.localizarCampo(QStringLiteral("docobs")) && CampoDe(ds, "docobs") != Q.campo(QStringLiteral("docobs")).valor()) copiar("docobs");
    Q.campo(QStringLiteral("doc_cart_codigo")).definirValor(1);
    // The group number goes only to documents whose charge type posts to cash, even when the batch
    // is grouped.
    if (lancaCaixa == QLatin1String("S") && agrupamento > 0) Q.campo(QStringLiteral("doc_agrup")).definirValor(agrupamento);
    if (descontoCheque) {
        Q.campo(QStringLiteral("docsit")).definirValor(QStringLiteral("S"));
        Q.campo(QStringLiteral("docdsit")).definirValor(t);
    }
    // The document is saved before its movement is posted. The earlier status has to be passed
    // along, since Q already says "BA" by now.
    GravarBaixa();
    if (posta) LancarBaixaCaixa(caixa, lado, ds.campo(QStringLiteral("valor_pag")).decimal(), statusAntes, pagamento);
}

// Posts the cash side of a settlement: a receivable becomes a "BR" credit and a payable a "BP"
// debit. Receiving 150.00 posts a credit of 150.00, and paying the same amount posts a debit. The
// value is what was paid, not the document's face value.
void TDMDoc::LancarBaixaCaixa(int caixa, const QString &lado, const Decimal &valor, const QString &statusAntes, const QDate &conciliacao)
{
    if (StatusDocAntecipadoOuCustodia(statusAntes)) return;   // their money was posted already
    const bool receber = lado == QLatin1String("RECEBER");
    // the document's earlier movements become legacy (read under its lock by the statement that
    // posts the new one)
    LancarMovimentoCaixa(caixa, ValorInteiro(CampoDe(Q, "docempparcod")), TipoMovimento(receber ? QStringLiteral("BR") : QStringLiteral("BP")),
                         CampoDe(Q, "doc_conta_id"), QDateTime(), conciliacao, valor,
                         receber ? QStringLiteral("C") : QStringLiteral("D"), QStringLiteral("Movimento lançado referente à baixa"),
                         QStringLiteral("B"), kLegado);
}

// Fills a movement from the document in Q, which must therefore be the one being settled or
// reversed: the number, cost centre, code and charge type come from there and the rest from the
// caller. The same text serves as the movement's note and as that of its history row. Returns the
// result of InserirMovimentoCaixaDocumento.
int TDMDoc::LancarMovimentoCaixa(int caixa, int empresa, int tipoMovimento, const QVariant &conta, const QDateTime &lancamento,
                                 const QDate &conciliacao, const Decimal &valor, const QString &tipo, const QString &obs, const QString &status,
                                 const QString &obsLegado)
{
    // the loaded document's movement; its history row stays open for the next status change to end
    TMovimentoCaixaDocumento m;
    m.empresa = empresa;
    m.tipoMovimento = tipoMovimento;
    m.numeroDocumento = ValorTexto(CampoDe(Q, "docnum"));
    m.tipo = tipo;
    m.caixa = caixa;
    m.valor = valor;
    m.conta = conta;
    m.centroCusto = CampoDe(Q, "doc_cc_id");
    m.documento = CampoDe(Q, "doccod");
    m.cobranca = CampoDe(Q, "doctccod");
    m.conciliacao = conciliacao;
    m.obs = obs;
    m.obsHistorico = obs;
    m.status = status;
    m.lancamento = lancamento;
    m.historicoAberto = true;
    m.obsLegado = obsLegado;
    return InserirMovimentoCaixaDocumento(m_conexao, m);
}

// Ends the movement's open history row and starts the next at the same moment, so a movement has
// one open row at a time. The update must run first, because the row inserted after it also has a
// null end.
void TDMDoc::RegistrarHistoricoMovimento(const QVariant &empresa, const QVariant &codigo, const QString &status, const QString &obs)
{
    const QDateTime agora = m_conexao.dataHoraServidor();
    m_conexao.executar(QStringLiteral("update cxmvs set cxmvsdhf = :0 where cxmvscxmvempparcod = :1 and cxmvscxmvcod =:2 and cxmvsdhf is null "),
                       QVariantList{agora, empresa, codigo});
    m_conexao.executar(QStringLiteral("insert into cxmvs (cxmvscxmvempparcod,cxmvscxmvcod,cxmvscxmvsta,cxmvsdhi,cxmvsobs,cxmvsparcod)"
                                      " values (:0,:1,:2,:3,:4,:5)"),
                       QVariantList{empresa, codigo, status, agora, obs, ParceiroUsuarioLogado});
}

// ---------------------------------------------------------------- reversals

void TDMDoc::LancarEstornoCaixa(int tipo, bool usarDataMovimento, const Decimal &valor, const QString &lado, const QDateTime &data)
{
    // the movement still in force (not marked legacy by a later settlement), never a reversal;
    // a settlement's reversal takes only a settlement's movement (a custody or anticipation
    // movement of a document settled from "CS" or "AN" stays where it is)
    const QString somenteBaixa = tipo == EstornoBaixa ? QStringLiteral(" and tcxmvsigla in ('BR','BP','EF')") : QString();
    // Takes the newest movement that qualifies. The coalesce calls keep rows whose legacy mark or
    // type is null, which a plain <> would drop, since comparing with null is not true in SQL. For
    // a settlement's reversal the added type filter drops untyped ones again.
    const auto mov = m_conexao.abrir(
        QStringLiteral("select cxmvcod, cxmv_d_conc, cxmvcxcod from cxmv left join tcxmv on tcxmvcod = cxmvtcxmvcod"
                       " where cxmvdoccod = :0 and cxmvempparcod = :1 and cxmvsta = 'B' and coalesce(cxmv_legado, 'N') <> 'S'"
                       " and coalesce(tcxmvsigla, '') <> 'EL'") +
            somenteBaixa + QStringLiteral(" order by cxmvcod desc limit 1"),
        QVariantList{CampoDe(Q, "doccod"), CampoDe(Q, "docempparcod")});
    // A document settled without a cash entry has nothing to reverse. The caller still goes on to
    // change its status.
    if (mov->vazia()) return;
    // This day is used twice below: the box must be open on it, and it becomes the conciliation
    // date of the reversal.
    const QDate dia = usarDataMovimento ? mov->valor(1).toDate() : data.date();
    const int caixa = ValorInteiro(mov->valor(2));
    const QString notaFiscal = Q.campo(QStringLiteral("doc_notafiscal")).texto();
    const QVariant descricao = m_conexao.valor(QStringLiteral("select cxdes from cx where cxcod = :0"), caixa);
    // TravarCaixa does not tell whether the box exists, so that is asked separately. The lock
    // comes before the closing test; the other way round, a closing could be committed between the
    // test and the posting.
    if (!m_conexao.abrir(QStringLiteral("select cxcod from cx where cxcod = :0"), caixa)->vazia()) TravarCaixa(caixa);
    else
        throw Excecao(QStringLiteral("O código do caixa onde documento: ") + notaFiscal + QStringLiteral(" é :") + QString::number(caixa) +
                      QStringLiteral("\r\nMas não foi possível encontrá-lo"));
    if (!CaixaAbertoNaData(caixa, dia))
        throw Excecao(QStringLiteral("Estorno para o documento: ") + notaFiscal + QStringLiteral(" não permitido. \r\nCaixa ") +
                      QString::number(caixa) + QStringLiteral(" - ") + ValorTexto(descricao) + QStringLiteral(" está fechado \r\nDt. p/ Estorno: ") +
                      dia.toString(QStringLiteral("dd/MM/yyyy")));

    const bool receber = lado == QLatin1String("RECEBER");
    // Finds an account by its description and type. If several match, the lowest conta_id wins, so
    // the choice is stable from one call to the next.
    const auto contaSistema = [this](const char *descricao, const char *tipoConta) {
        return ValorInteiro(m_conexao.valor(QStringLiteral("select conta_id from conta where conta_descricao = :0 and conta_tipo = :1 "
                                                           "order by conta_id limit 1"),
                                            QVariantList{QString::fromUtf8(descricao), QString::fromLatin1(tipoConta)}));
    };
    // The reversal goes against the original entry. A receivable was credited, so it is reversed
    // by a debit on an account of type "S"; a payable was debited, so by a credit on one of type
    // "E". An anticipation is reversed by a debit whatever the side, on the account configured for
    // the document's company.
    int conta = 0;
    QString tipoMov = QStringLiteral("D");
    if (tipo == EstornoAntecipacao) {
        conta = ValorInteiro(m_conexao.valor(QStringLiteral("select confcontaestornoantecip from conf where confempparcod = :0"),
                                             CampoDe(Q, "docempparcod")));
        if (conta <= 0) throw Excecao(QStringLiteral("É necessário configurar a conta de Estorno de Antecipação."));
    } else {
        const bool baixa = tipo == EstornoBaixa;
        conta = contaSistema(baixa ? "ESTORNO BAIXA" : "ESTORNO DE CUSTODIA DE CHEQUE", receber ? "S" : "E");
        if (conta <= 0) {
            if (baixa)
                throw Excecao(receber ? QStringLiteral("É necessário configurar uma conta de saída 'ESTORNO BAIXA'.")
                                      : QStringLiteral("É necessário configurar uma conta de Entrada 'ESTORNO BAIXA'."));
            throw Excecao(receber ? QStringLiteral("É necessário configurar uma conta de Saída 'ESTORNO DE CUSTODIA DE CHEQUE'.")
                                  : QStringLiteral("É necessário configurar uma conta de Entrada 'ESTORNO DE CUSTODIA DE CHEQUE'."));
        }
        if (!receber) tipoMov = QStringLiteral("C");
    }
    const int tipoMovimento = TipoMovimento(QStringLiteral("EL"));
    // The value is tested only after a movement has been found, so a document with no cash entry
    // does not fail here for having a value of zero.
    if (valor <= Decimal(0)) throw Excecao(QStringLiteral("O valor do Estorno deve ser maior que zero."));
    LancarMovimentoCaixa(caixa, ValorInteiro(CampoDe(Q, "docempparcod")), tipoMovimento, conta, m_conexao.dataHoraServidor(), dia, valor,
                         tipoMov, QStringLiteral("Movimento lançado referente a estorno"), QStringLiteral("B"));
}

// Takes a document already loaded under lock by TravarECarregar, posts the reversal in cash and
// then puts the document back to an earlier open status. The caller owns the transaction, so if
// the status change fails the movement is not confirmed either.
void TDMDoc::EstornarDocumento(int tipo, bool usarDataMovimento, const Decimal &valor, const QString &lado, const QDateTime &data)
{
    // under the lock: a document reversed (or cancelled) by another workstation is not reversed twice
    const QString status = Q.campo(QStringLiteral("docsta")).texto().trimmed();
    if (!StatusDocBaixado(status))
        throw Excecao(QStringLiteral("O Documento: ") + Q.campo(QStringLiteral("docnum")).texto() + QStringLiteral(" não está baixado."));
    LancarEstornoCaixa(tipo, usarDataMovimento, valor, lado, data);
    // The latest status that is not settled, anticipated, cancelled or blank is the one restored,
    // with "LA" when there is none. A history of LA, CS, BA goes back to "CS", and LA, AN goes
    // back to "LA". The trim makes blank-padded statuses compare correctly.
    QString volta = ValorTexto(m_conexao.valor(QStringLiteral("select docsdocsta from docs where docsdoccod=:0 and docsdocempparcod=:1"
                                                              " and trim(docsdocsta) not in ('BA','AN','EX','') order by docsd desc limit 1"),
                                               QVariantList{CampoDe(Q, "doccod"), CampoDe(Q, "docempparcod")}))
                        .trimmed();
    if (volta.isEmpty()) volta = QStringLiteral("LA");
    Editar();
    Q.campo(QStringLiteral("docsta")).definirValor(volta);
    // The amounts charged or granted at settlement go away with its date. Since docdsta is not
    // touched here, QBeforePost stamps it with the server's clock.
    Q.campo(QStringLiteral("docdbai")).limpar();
    Q.campo(QStringLiteral("docjurosb")).definirValor(QVariant::fromValue(Decimal(0)));
    Q.campo(QStringLiteral("docdescb")).definirValor(QVariant::fromValue(Decimal(0)));
    Q.campo(QStringLiteral("docmultab")).definirValor(QVariant::fromValue(Decimal(0)));
    GravarDocumento();
}

// The reversal is dated by the given moment and not by the movement's own conciliation date, hence
// the fixed false.
void TDMDoc::EstornarBaixa(const QString &lado, const Decimal &valor, const QDateTime &data)
{
    EstornarDocumento(EstornoBaixa, false, valor, lado, data);
}

// The side is not needed, because LancarEstornoCaixa does not consult it when choosing the account
// and direction for an anticipation.
void TDMDoc::EstornarAntecipacao(bool usarDataMovimento, const Decimal &valor, const QDateTime &data)
{
    EstornarDocumento(EstornoAntecipacao, usarDataMovimento, valor, QString(), data);
}

// Reverses all the rows or none: an exception on one of them leaves before the confirmation at the
// end. Each document is locked and reloaded in turn, so its status is judged as stored at that
// moment, not as shown in ds.
bool TDMDoc::EstornarDocumentosMarcados(int tipo, TDataSet &ds, const QString &lado, const QDateTime &data, bool usarDataMovimento)
{
    TTransacaoServico transacao(m_conexao, this);
    for (ds.primeiro(); !ds.eof(); ds.proximo()) {
        TravarECarregar(ds.campo(QStringLiteral("doccod")).inteiro(), ds.campo(QStringLiteral("docempparcod")).inteiro());
        // under the lock: an anticipation reversed, settled or put into custody meanwhile is not reversed as one
        if (tipo == EstornoAntecipacao && Q.campo(QStringLiteral("docsta")).texto().trimmed() != QLatin1String("AN"))
            throw Excecao(QStringLiteral("O Documento: ") + Q.campo(QStringLiteral("docnum")).texto() + QStringLiteral(" não está mais antecipado."));
        const Decimal valor = ds.campo(QStringLiteral("valor_pag")).decimal();
        // A settlement is reversed on the dtconciliacao of its own row. The common date applies to
        // anticipations, and there only when the movement's date is not asked for.
        if (tipo == EstornoBaixa) EstornarBaixa(lado, valor, ds.campo(QStringLiteral("dtconciliacao")).dataHora());
        else if (tipo == EstornoAntecipacao) EstornarAntecipacao(usarDataMovimento, valor, data);
    }
    transacao.confirmar();
    return true;
}

bool TDMDoc::EstornarBaixaDocumentos(TDataSet &ds, const QString &lado)
{
    return EstornarDocumentosMarcados(EstornoBaixa, ds, lado, m_conexao.dataHoraServidor(), false);
}

bool TDMDoc::EstornarAntecipacaoDocumentos(TDataSet &ds, bool usarDataMovimento, const QDateTime &data)
{
    return EstornarDocumentosMarcados(EstornoAntecipacao, ds, QString(), data, usarDataMovimento);
}

// ---------------------------------------------------------------- cancellation and re-activation

bool TDMDoc::CancelarDocumento()
{
    // The document to cancel is the one open in Q. Its code and company are read from there, and
    // the row is then loaded again under lock, so the decisions below rest on what is stored now.
    TTransacaoServico transacao(m_conexao, this);
    TravarECarregar(Q.campo(QStringLiteral("doccod")).inteiro(), Q.campo(QStringLiteral("docempparcod")).inteiro());
    const QString status = Q.campo(QStringLiteral("docsta")).texto().trimmed();
    if (status == QLatin1String("EX")) {   // cancelled meanwhile by another workstation: nothing more to reverse
        // Nothing was changed, but the transaction is still ended here, which releases the locks
        // just taken.
        transacao.confirmar();
        return false;
    }
    const QString lado = LadoDocumento();
    const QDateTime agora = m_conexao.dataHoraServidor();
    // what the settlement posted is what is reversed
    const auto valorMovimento = [this] {
        // The movement's value can differ from docv through discount, interest or fine. A document
        // of 100.00 received with 5.00 off was posted as 95.00, and 95.00 is what has to leave the
        // cash.
        return ValorDecimal(m_conexao.valor(
            QStringLiteral("select cxmvv from cxmv left join tcxmv on tcxmvcod = cxmvtcxmvcod where cxmvdoccod = :0 and cxmvempparcod = :1"
                           " and cxmvsta = 'B' and coalesce(cxmv_legado, 'N') <> 'S' and coalesce(tcxmvsigla, '') <> 'EL'"
                           " order by cxmvcod desc limit 1"),
            QVariantList{CampoDe(Q, "doccod"), CampoDe(Q, "docempparcod")}));
    };
    // An anticipation is reversed by its face value on the movement's own conciliation date;
    // custody and settlement are reversed by the posted value as of now. Any other status, "LA"
    // for example, has no cash entry to undo and only changes to "EX".
    if (status == QLatin1String("AN"))
        LancarEstornoCaixa(EstornoAntecipacao, true, Q.campo(QStringLiteral("docv")).decimal(), QString(), agora);
    else if (status == QLatin1String("CS"))
        LancarEstornoCaixa(EstornoCustodia, false, valorMovimento(), lado, agora);
    else if (status == QLatin1String("BA"))
        LancarEstornoCaixa(EstornoBaixa, false, valorMovimento(), lado, agora);
    Editar();
    Q.campo(QStringLiteral("docsta")).definirValor(QStringLiteral("EX"));
    // The same moment dates the reversal and the status change. QBeforePost keeps it because it
    // differs from the stored one.
    Q.campo(QStringLiteral("docdsta")).definirValor(agora);
    GravarDocumento();
    transacao.confirmar();
    return true;
}

bool TDMDoc::ReativarDocumento()
{
    // A first look at the loaded row spares the transaction and the locks when the document is
    // plainly not cancelled. The test is repeated after the reload, where the answer counts.
    if (Q.campo(QStringLiteral("docsta")).texto().trimmed() != QLatin1String("EX")) return false;
    const QDateTime t = m_conexao.dataHoraServidor();
    TTransacaoServico transacao(m_conexao, this);
    TravarECarregar(Q.campo(QStringLiteral("doccod")).inteiro(), Q.campo(QStringLiteral("docempparcod")).inteiro());
    if (Q.campo(QStringLiteral("docsta")).texto().trimmed() != QLatin1String("EX")) {   // re-activated meanwhile
        transacao.confirmar();
        return false;
    }
    // The document is at "EX" here, so this gives the status it had when it was cancelled.
    const QString volta = StatusAnterior();
    if (volta.isEmpty()) throw Excecao(QStringLiteral("O Documento: ") + Q.campo(QStringLiteral("docnum")).texto() + QStringLiteral(" não possui status anterior."));
    Editar();
    Q.campo(QStringLiteral("docsta")).definirValor(volta);
    Q.campo(QStringLiteral("docdsta")).definirValor(t);
    Q.campo(QStringLiteral("docdbai")).definirValor(t);
    GravarDocumento();
    // Only a document that returns to a settled status gets its cash entries back; for the others,
    // the status change is the whole job.
    if (StatusDocBaixado(volta)) {
        // Skips movements marked as legacy or already at "X". The rest are the entries in force at
        // the cancellation, together with the reversals posted against them.
        const auto movs = m_conexao.abrir(
            QStringLiteral("select cxmvcod, cxmvcxcod, cxmv_d_conc, tcxmvsigla, cxmvempparcod from cxmv join tcxmv on cxmvtcxmvcod = tcxmvcod"
                           " where cxmvdoccod = :0 and cxmvempparcod = :1 and cxmv_legado is null and cxmvsta not in ('X') order by cxmvcod"),
            QVariantList{CampoDe(Q, "doccod"), CampoDe(Q, "docempparcod")});
        for (movs->primeiro(); !movs->eof(); movs->proximo()) {
            const int caixa = ValorInteiro(movs->valor(1));
            const QDate conciliacao = movs->valor(2).toDate();
            // TravarECarregar has locked these boxes, so a box found open stays open until the
            // commit. A closed one throws after the document was already saved, and as the
            // confirmation is not reached, that save is not confirmed.
            if (!CaixaAbertoNaData(caixa, conciliacao))
                throw Excecao(QStringLiteral("O Movimento: ") + movs->valor(0).toString() + QStringLiteral(", não pode ser estornado pois \r\n seu caixa: ") +
                              QString::number(caixa) + QStringLiteral(",  está fechado para a data de conciliação: ") +
                              conciliacao.toString(QStringLiteral("dd/MM/yyyy")) +
                              QStringLiteral("\r\nEstorno o fechamento (na data de conciliação informada) e tente estornar o cancelamento novamente."));
            // Restoring works by status, without new entries. If a "BR" movement was undone by an
            // "EL" one, the "BR" goes to "B" and counts again, while the "EL" goes to "X" and
            // drops out.
            const QString novo = ValorTexto(movs->valor(3)).trimmed() == QLatin1String("EL") ? QStringLiteral("X") : QStringLiteral("B");
            const QString obs = QStringLiteral("Movimento alterado para ") + novo + QStringLiteral(" no estorno de cancelamento do documento.");
            m_conexao.executar(QStringLiteral("update cxmv set cxmvsta = :0, cxmvobs = :1 where cxmvempparcod = :2 and cxmvcod = :3"),
                               QVariantList{novo, obs, movs->valor(4), movs->valor(0)});
            // The update above changes cxmv directly, outside its data module, so the history row
            // has to be written here for the change of status to be recorded.
            RegistrarHistoricoMovimento(movs->valor(4), movs->valor(0), novo, obs);
        }
    }
    transacao.confirmar();
    return true;
}
