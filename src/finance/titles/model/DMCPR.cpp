/*
 * Loads and saves one title and its instalments as two linked data modules, and cancels or
 * re-activates the whole title. The title module creates the instalment module on demand and
 * remembers which title its rows belong to. On a save the title's total is summed from the
 * instalments before the post, and the title's key is copied down to them after the title is
 * applied. Cancelling and re-activating lock the title row first, then work through its documents
 * and instalments inside one transaction.
 */
#include "finance/titles/model/DMCPR.h"

#include "finance/titles/model/ConexaoServico.h"
#include "finance/titles/model/DMDoc.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

namespace {

// One list feeds both the select and the table update, so a column added here is read and written
// alike; the names are split on single spaces.
const QStringList &ColunasCpr()
{
    static const QStringList colunas =
        QStringLiteral("cprempparcod cprcod cprtipo cprmodg cprparcod cprdocnum cprdocserie cprprev cprdemi cprdlan cprvt cprvtpg cprobs "
                       "cprfunparcod cprnat cprrcaparcod cprdevparcod cpr_cart_codigo cpr_conta_id cpr_cc_id cpr_notafiscal cprsta")
            .split(u' ');
    return colunas;
}

const QStringList &ColunasCprpg()
{
    static const QStringList colunas = QStringLiteral(
        "cprpgcod cprpgcprempparcod cprpgcprcod cprpgdvenc cprpgdvenco cprpgv cprpgmultav cprpgmultaperc cprpgmoradiav cprpgmoradiaperc "
        "cprpgdescv cprpgdescperc cprpgtccod cprpgobs cprpgdbai cprpgsta cprpgcodo cprpgefetcod cprpgvbai cprpgdpag cprpgfunparcod "
        "cprpgbancod cprpgag cprpgnumdoc cprpgcc cprpgdsit cprpgsit cprpgobssit cprpgcxcod cprpgtdvchcod cprpgreapdvch cprpgnn cprpgdevv "
        "cprpgtccodo cprpgstsequifax cprpg_d_lanc cprpg_d_competencia cprpg_arq_remessa cprpgobsbol cprpgcedparcod cprpgcedbolagced "
        "cprpgcedbolccced cprpgcedboldvag cprpgcedboldvcc").split(u' ');
    return colunas;
}

} // namespace

// ---------------------------------------------------------------- instalments

TDMCprpg::TDMCprpg(QObject *dono)
    : TDataModuleBase(dono,
                      QStringLiteral("select ") + ColunasCprpg().join(u',') +
                          QStringLiteral(" from cprpg where cprpgcod = :0 and cprpgcprcod = :1 and cprpgcprempparcod = :2"),
                      AtualizacaoTabela(QStringLiteral("cprpg"),
                                        {QStringLiteral("cprpgcprempparcod"), QStringLiteral("cprpgcprcod"), QStringLiteral("cprpgcod")},
                                        ColunasCprpg()))
{
    CampoChave = QStringLiteral("cprpgcod");
    CampoDescricao = QStringLiteral("cprpgparc");
    ConfigurarTabela();
}

void TDMCprpg::AbrirParcela(int numero, int titulo, int empresa) { Abrir(QVariantList{numero, titulo, empresa}); }

// The logged user is stamped on each post, replacing whatever the row held.
void TDMCprpg::QBeforePost(TDataSet &ds)
{
    TDataModuleBase::QBeforePost(ds);
    ds.campo(QStringLiteral("cprpgfunparcod")).definirValor(ParceiroUsuarioLogado);
}

// Works on the row the cursor stands on, so the caller positions the dataset first. The instalment
// is kept and only its status changes.
bool TDMCprpg::CancelarParcela()
{
    Editar();
    Q.campo(QStringLiteral("cprpgsta")).definirValor(QStringLiteral("X"));
    return Gravar();
}

// ---------------------------------------------------------------- title

TDMCPR::TDMCPR(QObject *dono)
    : TDataModuleBase(dono, QStringLiteral("select ") + ColunasCpr().join(u',') + QStringLiteral(" from cpr where cprcod = :0 and cprempparcod = :1"),
                      AtualizacaoTabela(QStringLiteral("cpr"), {QStringLiteral("cprempparcod"), QStringLiteral("cprcod")}, ColunasCpr()))
{
    CampoChave = QStringLiteral("cprcod");
    CampoDescricao = QStringLiteral("cprobs");
    ConfigurarTabela();
}

void TDMCPR::AbrirConta(int codigo, int empresa) { Abrir(QVariantList{codigo, empresa}); }

// Reuses the open instalments while the loaded title's code and company equal the remembered pair,
// so rows edited in memory survive repeated calls. A different pair opens them again. Clearing
// m_tituloParcelas forces the same, since an empty list never equals a pair of values.
TDMCprpg *TDMCPR::getCprpg()
{
    const QVariantList titulo{Q.campo(QStringLiteral("cprcod")).valor(), Q.campo(QStringLiteral("cprempparcod")).valor()};
    if (!m_cprpg) m_cprpg = new TDMCprpg(parent() ? parent() : this);
    if (!m_cprpg->Q.ativo() || titulo != m_tituloParcelas) {
        // The parameters follow the order of the titulo list: code first, company second.
        m_cprpg->AbrirComCondicao(QStringLiteral(" cprpgcprcod =:0 and cprpgcprempparcod =:1 order by cprpgcod"), titulo);
        m_tituloParcelas = titulo;
    }
    return m_cprpg;
}

void TDMCPR::QBeforePost(TDataSet &ds)
{
    // Each company numbers its titles from its own sequence: company 3 uses seq_cpr3. The name is
    // set before the base handler is called at the end.
    NomeSequencia = QStringLiteral("seq_cpr") + ds.campo(QStringLiteral("cprempparcod")).texto();
    ds.campo(QStringLiteral("cprfunparcod")).definirValor(ParceiroUsuarioLogado);
    ds.campo(QStringLiteral("cprdevparcod")).definirValor(ds.campo(QStringLiteral("cprparcod")).valor());
    TDataSet &parcelas = getCprpg()->Q;
    // The title's value is derived, not typed: instalments of 100.00, 100.00 and 50.50 store
    // 250.50 in cprvt, and a value set by the caller is overwritten. Without instalments the total
    // is zero. The loop leaves the instalment cursor at the end.
    Decimal total;
    for (parcelas.primeiro(); !parcelas.eof(); parcelas.proximo()) total += parcelas.campo(QStringLiteral("cprpgv")).decimal();
    ds.campo(QStringLiteral("cprvt")).definirValor(QVariant::fromValue(total));
    TDataModuleBase::QBeforePost(ds);
}

// The instalments can only be saved once the title's row has its final code, so they take both key
// columns from it here and are written afterwards. When getCprpg was never called there is nothing
// to save.
void TDMCPR::AposAplicarAtualizacoes()
{
    if (!m_cprpg) return;
    TDataSet &parcelas = m_cprpg->Q;
    for (parcelas.primeiro(); !parcelas.eof(); parcelas.proximo()) {
        parcelas.editar();
        parcelas.campo(QStringLiteral("cprpgcprcod")).definirValor(Q.campo(QStringLiteral("cprcod")).valor());
        parcelas.campo(QStringLiteral("cprpgcprempparcod")).definirValor(Q.campo(QStringLiteral("cprempparcod")).valor());
        parcelas.gravar();
    }
    m_cprpg->Gravar();
}

void TDMCPR::CancelarConta()
{
    const int titulo = Q.campo(QStringLiteral("cprcod")).inteiro();
    const int empresa = Q.campo(QStringLiteral("cprempparcod")).inteiro();
    TConexaoServico conexao;
    // Any exception below leaves this scope unconfirmed, and its destructor then undoes the work
    // if the transaction was started here; a joined one is left to the caller.
    TTransacaoServico transacao(conexao, this);
    // The row lock makes a second cancellation or re-activation of the same title wait until this
    // transaction ends.
    conexao.executar(QStringLiteral("select cprcod from cpr where cprcod = :0 and cprempparcod = :1 for update"), QVariantList{titulo, empresa});
    // documents first: each locks its cash boxes before anything else is locked
    QList<int> documentos;
    {
        // The distinct subquery yields a document once even when it covers several instalments of
        // the title, and the order by fixes the sequence in which documents are processed. The
        // codes are collected first, so this query is closed before any document changes.
        const auto q = conexao.abrir(QStringLiteral("select doccod from doc where doccod in (select distinct cdedoccod from cde"
                                                    " where cdecprpgcprcod = :0 and cdecprpgcprempparcod = :1) and docempparcod = :1 order by doccod"),
                                     QVariantList{titulo, empresa});
        for (q->primeiro(); !q->eof(); q->proximo()) documentos << ValorInteiro(q->valor(0));
    }
    for (int documento : documentos) {
        TDMDoc doc;
        doc.AbrirDocumento(documento, empresa);
        doc.CancelarDocumento();
    }
    try {
        TDMCprpg *parcelas = getCprpg();
        for (parcelas->Q.primeiro(); !parcelas->Q.eof(); parcelas->Q.proximo()) parcelas->CancelarParcela();
        transacao.confirmar();
    } catch (...) {
        m_tituloParcelas.clear();   // the rows in memory are not what the database kept: read them again
        throw;
    }
}

// Brings back documents and instalments in one pass over the title's rows, confirming only after
// the last of them.
void TDMCPR::ReativarConta()
{
    const int titulo = Q.campo(QStringLiteral("cprcod")).inteiro();
    const int empresa = Q.campo(QStringLiteral("cprempparcod")).inteiro();
    TConexaoServico conexao;
    TTransacaoServico transacao(conexao, this);
    conexao.executar(QStringLiteral("select cprcod from cpr where cprcod = :0 and cprempparcod = :1 for update"), QVariantList{titulo, empresa});
    // The left join keeps instalments without a document: their cdedoccod is null, so the case
    // falls to 'A', while a linked one gets 'E'. An instalment linked to two documents appears
    // twice and ends with the same status.
    const auto linhas = conexao.abrir(
        QStringLiteral("select cprpgcprempparcod, cprpgcprcod, cprpgcod, cdedoccod, case when cdedoccod > 0 then 'E' else 'A' end as sta"
                       "  from cpr join cprpg on cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod"
                       "  left join cde on cdecprpgcprempparcod = cprpgcprempparcod and cdecprpgcprcod = cprpgcprcod and cdecprpgcod = cprpgcod"
                       " where cprcod = :0 and cprempparcod = :1 order by cprpgcod, cdedoccod"),
        QVariantList{titulo, empresa});
    for (linhas->primeiro(); !linhas->eof(); linhas->proximo()) {
        const int documento = ValorInteiro(linhas->valor(3));
        if (documento > 0) {
            TDMDoc doc;
            doc.AbrirDocumento(documento, ValorInteiro(linhas->valor(0)));
            doc.ReativarDocumento();
        }
        // A fresh module per row opens the instalment by its full key, in the order number, title,
        // company, which is the reverse of the select's first three columns.
        TDMCprpg parcela;
        parcela.AbrirParcela(ValorInteiro(linhas->valor(2)), ValorInteiro(linhas->valor(1)), ValorInteiro(linhas->valor(0)));
        parcela.Editar();
        parcela.Q.campo(QStringLiteral("cprpgsta")).definirValor(linhas->valor(4));
        parcela.Q.campo(QStringLiteral("cprpgobs")).limpar();
        parcela.Gravar();
    }
    transacao.confirmar();
}
