/*
 * Turns marked invoices into a receipt in three stages: queries list invoices and their
 * instalments of status A, the proposal functions copy the instalments into documents and starting
 * amounts, and GravarEfetivacaoVarejo writes the result. No state is held between calls, so the
 * caller carries the lists from stage to stage, and the save checks the instalments' status again.
 * The save does not run the two validation functions; the caller runs them first. The charge
 * type's row in tc decides whether a document needs a number, and at the save its status and
 * whether cash moves.
 */
#include "counter/cxvarejo/RecebimentoVarejo.h"

#include "finance/titles/ExcecaoCaixaFechado.h"
#include "finance/titles/model/ConexaoServico.h"
#include "finance/titles/model/MovimentoCaixaDocumento.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/session/Sessao.h"

namespace {

// The charge type's rules a document follows.
struct TCobrancaVarejo {
    bool baixa = false, cancela = false, lancaCaixa = false;
    QString tipoDocumento;
};

// A charge type with no row in tc gives three false flags and an empty document type, so a
// document saved under it gets status LA, no payment date and no cash movement.
TCobrancaVarejo LerCobrancaVarejo(const TConexaoServico &conexao, int cobranca)
{
    const auto c = conexao.abrir(QStringLiteral("select tccod,tcbaidoc,tccancdoc,tclancx,tctdoc from tc where tccod=:0"), cobranca);
    TCobrancaVarejo r;
    if (c->vazia()) return r;
    r.baixa = c->texto(QStringLiteral("tcbaidoc")).trimmed() == QLatin1String("S");
    r.cancela = c->texto(QStringLiteral("tccancdoc")).trimmed() == QLatin1String("S");
    r.lancaCaixa = c->texto(QStringLiteral("tclancx")).trimmed() == QLatin1String("S");
    r.tipoDocumento = c->texto(QStringLiteral("tctdoc")).trimmed();
    return r;
}

QVariant DataOuNuloVarejo(const QDateTime &d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

} // namespace

void TValoresVarejo::recalcular()
{
    diferenca = valor - lancado - desconto;
    troco = pago + desconto - valor;
}

// The joins give a row per open instalment and invoice item: 3 instalments and 4 items of one
// order make 12 rows, which distinct reduces to one. Selecting a column that varies by instalment
// or item would undo that.
QList<TNotaVarejo> NotasCaixaVarejo(const TConexaoServico &conexao, int empresa)
{
    const auto c = conexao.abrir(
        QStringLiteral("select distinct pv_apelido,nfnum,nfserie,nfparcod,nfempparcod,nfvc"
                       " from cpr join cprpg on cprpgsta='A' and cprpgcprcod=cprcod and cprpgcprempparcod=cprempparcod and cprempparcod=:0"
                       " join nf on nfnum=cprdocnum and nfserie=cprdocserie and nfparcod=cprparcod and nfempparcod=cprempparcod"
                       " join nfi on nfinfcod=nfcod"
                       " join pv on nfippcod=pvcod and pvempparcod=nfempparcod and pvca='BL'"
                       " order by nfnum,nfserie"),
        empresa);
    QList<TNotaVarejo> notas;
    for (c->primeiro(); !c->eof(); c->proximo())
        notas << TNotaVarejo{c->texto(QStringLiteral("pv_apelido")), c->inteiro(QStringLiteral("nfnum")), c->texto(QStringLiteral("nfserie")),
                             c->inteiro(QStringLiteral("nfparcod")), c->inteiro(QStringLiteral("nfempparcod")), c->decimal(QStringLiteral("nfvc"))};
    return notas;
}

// Builds one parenthesised group per marked invoice, joined by or. The status test sits in the
// join's on clause, so the or cannot let a settled instalment through.
QList<TParcelaVarejo> ParcelasNotasVarejo(const TConexaoServico &conexao, const QList<TNotaVarejo> &marcadas)
{
    QList<TParcelaVarejo> parcelas;
    // Without a group the text would run from where straight into order by, which is not valid
    // SQL.
    if (marcadas.isEmpty()) return parcelas;
    QVariantList v;
    QString sql = QStringLiteral(
        "select distinct cprdemi,cprtipo,cprdocnum,cprdevparcod,cprrcaparcod,cprpgcprempparcod,cprpgcprcod,cprpgcod,cprpgdvenc,cprpgv,"
        "cpr_conta_id,cpr_cart_codigo,cpr_notafiscal,cprpgtccod,cprpg_d_competencia,cprpg_arq_remessa,cprpgnn"
        " from cpr join cprpg on cprpgsta='A' and cprpgcprcod=cprcod and cprpgcprempparcod=cprempparcod where");
    for (int i = 0; i < marcadas.size(); ++i) {
        const TNotaVarejo &n = marcadas[i];
        if (i > 0) sql += QStringLiteral(" or");
        // one placeholder at a time: the operands of a chained + are not evaluated in order
        sql += QStringLiteral(" ( cprdocnum = ") + ParametroSQL(v, n.numero);
        sql += QStringLiteral(" and cprdocserie = ") + ParametroSQL(v, n.serie);
        sql += QStringLiteral(" and cprparcod = ") + ParametroSQL(v, n.parceiro);
        sql += QStringLiteral(" and cprempparcod = ") + ParametroSQL(v, n.empresa) + QStringLiteral(" )");
    }
    // GravarEfetivacaoVarejo locks instalments in list order, so this sort gives receipts built
    // from such lists the same lock order and keeps them from waiting on each other in a circle.
    sql += QStringLiteral(" order by cprpgcprempparcod,cprpgcprcod,cprpgcod");
    const auto c = conexao.abrir(sql, v);
    for (c->primeiro(); !c->eof(); c->proximo()) {
        TParcelaVarejo p;
        p.empresa = c->inteiro(QStringLiteral("cprpgcprempparcod"));
        p.titulo = c->inteiro(QStringLiteral("cprpgcprcod"));
        p.parcela = c->inteiro(QStringLiteral("cprpgcod"));
        p.vencimento = c->dataHora(QStringLiteral("cprpgdvenc"));
        p.valor = c->decimal(QStringLiteral("cprpgv"));
        p.cobranca = c->inteiro(QStringLiteral("cprpgtccod"));
        p.emissao = c->dataHora(QStringLiteral("cprdemi"));
        p.tipo = c->texto(QStringLiteral("cprtipo")).trimmed();
        p.numeroDocumento = c->nulo(QStringLiteral("cprdocnum")) ? QString() : QString::number(c->inteiro(QStringLiteral("cprdocnum")));
        p.devedor = c->valor(QStringLiteral("cprdevparcod"));
        p.rca = c->valor(QStringLiteral("cprrcaparcod"));
        p.conta = c->valor(QStringLiteral("cpr_conta_id"));
        p.carteira = c->valor(QStringLiteral("cpr_cart_codigo"));
        p.notaFiscal = c->valor(QStringLiteral("cpr_notafiscal"));
        p.arqRemessa = c->valor(QStringLiteral("cprpg_arq_remessa"));
        p.competencia = c->valor(QStringLiteral("cprpg_d_competencia"));
        p.nossoNumero = c->valor(QStringLiteral("cprpgnn"));
        parcelas << p;
    }
    return parcelas;
}

// cobranca stays 0 and vencimento invalid, both of which ValidarDocumentosVarejo refuses until
// they are filled in. LA is provisional: the save sets the status again from the charge type.
TDocumentoVarejo DocumentoPadraoVarejo(const TParcelaVarejo &p)
{
    TDocumentoVarejo d;
    d.empresa = p.empresa;
    d.tipo = p.tipo;
    d.emissao = p.emissao;
    d.devedor = p.devedor;
    d.rca = p.rca;
    d.conta = p.conta;
    d.carteira = p.carteira;
    d.notaFiscal = p.notaFiscal;
    d.arqRemessa = p.arqRemessa;
    d.competencia = p.competencia;
    d.nossoNumero = p.nossoNumero;
    d.numero = p.numeroDocumento;
    d.status = QStringLiteral("LA");
    return d;
}

QList<TDocumentoVarejo> DocumentosPropostosVarejo(const QList<TParcelaVarejo> &parcelas)
{
    QList<TDocumentoVarejo> docs;
    for (const TParcelaVarejo &p : parcelas) {
        TDocumentoVarejo d = DocumentoPadraoVarejo(p);
        d.cobranca = p.cobranca;
        d.valor = p.valor;
        d.vencimento = p.vencimento;
        docs << d;
    }
    return docs;
}

Decimal SomaDocumentosVarejo(const QList<TDocumentoVarejo> &documentos)
{
    Decimal s(0);
    for (const TDocumentoVarejo &d : documentos) s = s + d.valor;
    return s;
}

// Instalments of 60.00 and 40.00 give valor, lancado and pago of 100.00, hence diferenca 0 and
// troco 0. recalcular comes last because it reads the amounts set before it.
TValoresVarejo ValoresPropostosVarejo(const QList<TParcelaVarejo> &parcelas)
{
    TValoresVarejo v;
    v.valor = Decimal(0);
    for (const TParcelaVarejo &p : parcelas) v.valor = v.valor + p.valor;
    v.lancado = v.valor;
    v.pago = v.lancado;
    v.desconto = Decimal(0);
    v.recalcular();
    return v;
}

QStringList ValidarValoresVarejo(const Decimal &diferenca, const Decimal &desconto)
{
    QStringList m;
    if (diferenca > Decimal(0)) m << QStringLiteral("O valor lançado está INFERIOR ao valor da compra .");
    if (diferenca < Decimal(0)) m << QStringLiteral("O valor lançado está SUPERIOR ao valor da compra .");
    if (desconto > Decimal::deTexto(QStringLiteral("0.99"))) m << QStringLiteral("O Desconto não pode ser maior que R$ 0,99");
    return m;
}

QString ValidarDocumentosVarejo(const TConexaoServico &conexao, const QList<TDocumentoVarejo> &documentos)
{
    int lida = -1;
    TCobrancaVarejo cobranca;
    for (const TDocumentoVarejo &d : documentos) {
        // Neighbouring documents with the same charge type share one read of tc. The starting -1
        // cannot hide a real code, since codes of 0 or less are refused below.
        if (d.cobranca != lida) {
            cobranca = LerCobrancaVarejo(conexao, d.cobranca);
            lida = d.cobranca;
        }
        if (!d.vencimento.isValid()) return QStringLiteral("Informe a data de vencimento");
        if (d.cobranca <= 0) return QStringLiteral("Informe o Tipo de Cobrança");
        const QString &t = cobranca.tipoDocumento;
        if ((t == QLatin1String("CH") || t == QLatin1String("DP") || t == QLatin1String("NP")) && d.numero.trimmed().isEmpty())
            return QStringLiteral("Informe o Documento");
        if (ValorInteiro(d.conta) <= 0) return QStringLiteral("Informe a Conta");
    }
    return QString();
}

// Works on its own copy of the documents, so codigo and the final status are found in the returned
// list, not in the caller's. Locks and checks come first, then the documents, then the links that
// need their codes; an exception before confirmar leaves the work uncommitted.
QList<TDocumentoVarejo> GravarEfetivacaoVarejo(const TConexaoServico &conexao, const QList<TParcelaVarejo> &parcelas,
                                               QList<TDocumentoVarejo> documentos, int caixa, const QDateTime &recebimento)
{
    if (documentos.isEmpty() || parcelas.isEmpty()) return documentos;
    TTransacaoServico transacao(conexao, &conexao);
    // the cash box is locked against a closing until the receipt commits
    VerificarCaixaFechado(caixa, recebimento, conexao.banco());
    // the instalments, locked in one order, must still be open: a receipt elsewhere won
    for (const TParcelaVarejo &p : parcelas) {
        // The for update waits for another transaction holding the row and then reads the status
        // it left, so the receipt that lost the race finds E and raises. The lock holds until this
        // transaction ends, which keeps the checked status true during the writes below.
        const QString status = ValorTexto(conexao.valor(QStringLiteral("select cprpgsta from cprpg where cprpgcprempparcod=:0 and cprpgcprcod=:1"
                                                                       " and cprpgcod=:2 for update"),
                                                        QVariantList{p.empresa, p.titulo, p.parcela}))
                                   .trimmed();
        if (status != QLatin1String("A"))
            throw Excecao(QStringLiteral("A parcela %1 do título %2 não está mais em aberto. Selecione as notas novamente.").arg(p.parcela).arg(p.titulo));
    }
    // PostgreSQL's localtimestamp is the transaction's start, so the documents, payments and
    // history rows of one receipt carry the same server time.
    const QDateTime agora = conexao.valor(QStringLiteral("select localtimestamp")).toDateTime();
    const int tipoMovimento = TipoMovimentoSigla(conexao, QStringLiteral("EF"));
    const QVariant contaMovimento =
        conexao.valor(QStringLiteral("select cpr_conta_id from cpr where cprempparcod=:0 and cprcod=:1 limit 1"),
                      QVariantList{parcelas.last().empresa, parcelas.last().titulo});
    for (TDocumentoVarejo &d : documentos) {
        const TCobrancaVarejo cobranca = LerCobrancaVarejo(conexao, d.cobranca);
        // Cancelling wins over settling: with both flags S the status is EX, and the document gets
        // neither payment date nor cash movement.
        d.status = cobranca.cancela ? QStringLiteral("EX") : cobranca.baixa ? QStringLiteral("BA") : QStringLiteral("LA");
        const bool baixado = !cobranca.cancela && cobranca.baixa;
        const QVariant pagamento = baixado ? QVariant(agora) : QVariant();
        // Values are matched by placeholder number, and doccod and four zero amounts take none, so
        // a new column shifts the numbering. The issue date also fills docdlan, the date on which
        // the summary selects settled documents.
        d.codigo = ValorInteiro(conexao.valor(
            QStringLiteral("insert into doc (docempparcod,doccod,doctipo,docsta,docdsta,docfunparcod,docdlan,docdemi,docdvenc,docdvenco,docv,doctccod,"
                           "docnum,docbancod,docag,doccc,docdesc,docjuros,docdescb,docjurosb,docdpag,docdbai,docdevparcod,docrcaparcod,"
                           "doc_d_competencia,doc_cart_codigo,doc_conta_id,doc_notafiscal,doc_arq_remessa,docnn,doc_cx_ef)"
                           " values (:0,nextval('seq_doc'),:1,:2,:3,:4,:5,:6,:7,:8,cast(:9 as numeric),:10,:11,:12,:13,:14,0,0,0,0,:15,:16,:17,:18,"
                           ":19,:20,:21,:22,:23,:24,:25) returning doccod"),
            QVariantList{d.empresa, d.tipo, d.status, agora, ParceiroUsuarioLogado, DataOuNuloVarejo(d.emissao), DataOuNuloVarejo(d.emissao),
                         d.vencimento, d.vencimento.date(), QVariant::fromValue(d.valor), d.cobranca, d.numero, CodigoOuNulo(d.banco), d.agencia,
                         d.contaCorrente, pagamento, pagamento, d.devedor, d.rca, d.competencia, d.carteira, d.conta, d.notaFiscal, d.arqRemessa,
                         d.nossoNumero, caixa}));
        // The document is inserted first because the movement carries its code; the update then
        // stores the movement's code in the document. lancamento takes the receipt's time,
        // conciliacao the server's date.
        if (baixado && cobranca.lancaCaixa) {
            TMovimentoCaixaDocumento m;
            m.empresa = d.empresa;
            m.tipoMovimento = tipoMovimento;
            m.numeroDocumento = d.numero;
            m.tipo = QStringLiteral("C");
            m.caixa = caixa;
            m.valor = d.valor;
            m.conta = contaMovimento;
            m.documento = d.codigo;
            m.conciliacao = agora.date();
            m.obsHistorico = QStringLiteral("Movimento referente a Efetivacao de Titulo.");
            m.lancamento = recebimento;
            const int movimento = InserirMovimentoCaixaDocumento(conexao, m);
            conexao.executar(QStringLiteral("update doc set doccxmvcod =:0  where doccod =:1"), QVariantList{movimento, d.codigo});
        }
        QStringList historico;
        // A document ending as BA gets two history rows, LA then BA; one that stays LA gets a
        // single row. The rows share agora, so their time does not tell the order.
        if (d.status != QLatin1String("LA")) historico << QStringLiteral("LA");
        historico << d.status;
        for (const QString &s : historico)
            conexao.executar(QStringLiteral("insert into docs (docsdocempparcod,docsdoccod,docsdocsta,docsd,docsfunparcod) values (:0,:1,:2,:3,:4)"),
                             QVariantList{EmpresaAtual, d.codigo, s, agora, ParceiroUsuarioLogado});
    }
    // Links form a full cross product: 2 instalments and 3 documents give 6 cde rows, with no
    // share recorded per pair. Sums over cde must therefore drop repeated documents first. Status
    // E then removes the instalment from the two queries above.
    for (const TParcelaVarejo &p : parcelas) {
        for (const TDocumentoVarejo &d : documentos)
            conexao.executar(QStringLiteral("insert into cde (cdecprpgcprempparcod,cdecprpgcprcod,cdecprpgcod,cdedoccod) values (:0,:1,:2,:3)"),
                             QVariantList{p.empresa, p.titulo, p.parcela, d.codigo});
        conexao.executar(QStringLiteral("update cprpg set cprpgsta='E' where cprpgcprempparcod=:0 and cprpgcprcod=:1 and cprpgcod=:2"),
                         QVariantList{p.empresa, p.titulo, p.parcela});
    }
    transacao.confirmar();
    return documentos;
}
