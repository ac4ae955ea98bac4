/*
 * Builds the SELECT behind both reconciliation lists, derives fee, net and percentage from one
 * another, and posts the chosen documents. One query builder serves both lists, switched by a
 * flag, so their columns stay the same. The fee arithmetic is shared with the posting, which takes
 * the document's amount from the locked row instead of from the caller. Posting makes its general
 * checks first, then handles the documents one after the other inside a single transaction: cash
 * box, document row, fee, update, cash movements, history.
 */
#include "finance/titles/documents/ConciliacaoCartao.h"

#include "finance/titles/ExcecaoCaixaFechado.h"
#include "finance/titles/documents/CondicoesDocumentos.h"
#include "finance/titles/model/DMDoc.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

namespace {

std::pair<QString, QVariantList> ConsultaConcCartao(const TFiltroConcCartao &f, bool conciliados)
{
    QVariantList v;
    // Stores the value and returns the placeholder of the index it just took. The condition
    // helpers called below follow the same numbering on the same list: an open list of a company
    // with a period gets :0 for the company and :1 and :2 for the dates.
    const auto p = [&v](const QVariant &x) {
        v << x;
        return QStringLiteral(":%1").arg(v.size() - 1);
    };
    // A reconciled document shows the percentage stored on it, an open one the current percentage
    // of its charge type. The net is the value minus the rounded fee, so the two add up to the
    // value: 200.00 at 2.5 gives 5.00 and 195.00.
    const QString taxa = conciliados ? QStringLiteral("coalesce(doctaxacartao, 0)") : QStringLiteral("coalesce(tctaxacartao, 0)");
    QString sql = QStringLiteral("select docempparcod, doccod, docsta, doctipo, cast(docdemi as date) as docdemi, cast(docdvenc as date) as docdvenc,"
                                 " case when doctipo in ('CRC','CRO') and coalesce(docparc, '') <> '' then doc_notafiscal || '-' || docparc"
                                 " else doc_notafiscal end as doc_notafiscal, docdevparcod, pardes, docv, ") +
                  taxa + QStringLiteral(" as doctaxacartao, round(docv * ") + taxa + QStringLiteral(" / 100, 2) as vltaxa, docv - round(docv * ") + taxa +
                  QStringLiteral(" / 100, 2) as vlliq, cast(docdbai as date) as docdbai, cast(docdpag as date) as docdpag, docnum, docbancod, doctccod, tcdes"
                                 " from doc join tc on doctccod = tccod join par on docdevparcod = parcod"
                                 " left join cli on cliparcod = parcod left join cliente_grupo on cli_cg_codigo = cg_codigo"
                                 " where doctipo in ('CRC','CRO')");
    // what is left to reconcile is the current company's; what was reconciled, every company's
    if (!conciliados) sql += QStringLiteral(" and docempparcod = ") + p(f.empresa);
    if (conciliados)
        sql += QStringLiteral(" and docsta = 'BA' and tctdoc in ('POSC','POSD','POST','TEFC','TEFD')");
    else
        sql += QStringLiteral(" and docdbai is null and docsta not in ('EX','RN','BA','DD')") +
               (f.factory ? QStringLiteral(" and tctipo in ('FACTORY')") : QStringLiteral(" and tctdoc in ('POSC','POSD','POST','TEFC','TEFD')"));
    if (!f.qualquerData) {
        // The positions are the codes of tipoData. The name goes into the SQL as text, so the
        // index is clamped to this list.
        static const char *const colunas[] = {"docdemi", "docdvenc", "docdpag"};
        AcrescentarPeriodoDocumentos(sql, v, QString::fromLatin1(colunas[qBound(0, f.tipoData, 2)]), f.de, f.ate);
    }
    AcrescentarCondicoesDocumentos(sql, v, f.notaFiscal, f.documento, f.cliente, f.grupo, f.cobranca);
    if (conciliados && f.caixaBaixa > 0) sql += QStringLiteral(" and docdonocxcod = ") + p(f.caixaBaixa);
    if (conciliados && f.funcionarioBaixa > 0) sql += QStringLiteral(" and docdonousuparcod = ") + p(f.funcionarioBaixa);
    // Same order as the entries of the window's order combos. The trailing doccod keeps rows with
    // equal keys in a steady order between two runs.
    static const char *const ordens[] = {"docdvenc", "docdemi", "doc_notafiscal", "docnum", "pardes"};
    sql += QStringLiteral(" order by ") + QString::fromUtf8(ordens[qBound(0, f.ordem, 4)]) + QStringLiteral(", doccod");
    return {sql, v};
}

} // namespace

std::pair<QString, QVariantList> ConsultaDocumentosConciliar(const TFiltroConcCartao &f) { return ConsultaConcCartao(f, false); }
std::pair<QString, QVariantList> ConsultaDocumentosConciliados(const TFiltroConcCartao &f) { return ConsultaConcCartao(f, true); }

// Starts with fee and net empty and lets the percentage branch fill them: 99.90 at 2.5 gives
// 2.4975, rounded to a fee of 2.50 and a net of 97.40.
TTaxaCartao TaxaCartaoProposta(const Decimal &valor, const Decimal &percentual)
{
    TTaxaCartao t{valor, percentual, {}, {}};
    RecalcularTaxaCartao(TColunaTaxaCartao::Percentual, t);
    return t;
}

void RecalcularTaxaCartao(TColunaTaxaCartao coluna, TTaxaCartao &t)
{
    // A zero value gives a zero percentage instead of a division by zero. Four places keep small
    // fees apart: 10.00 on 300.00 becomes 3.3333, which leads back to 10.00.
    const auto percentualDaTaxa = [&t] { return t.valor.ehZero() ? Decimal() : (t.taxa * Decimal(100) / t.valor).arredondado(4); };
    switch (coluna) {
    case TColunaTaxaCartao::Percentual:
        t.taxa = (t.valor * t.percentual / Decimal(100)).arredondado(2);
        t.liquido = t.valor - t.taxa;
        break;
    case TColunaTaxaCartao::Taxa:
        t.percentual = percentualDaTaxa();
        t.liquido = t.valor - t.taxa;
        break;
    // The net fixes the fee by subtraction and the percentage follows, so the fee has to be set
    // first: 194.00 out of 200.00 gives 6.00 and then 3 percent.
    case TColunaTaxaCartao::Liquido:
        t.taxa = t.valor - t.liquido;
        t.percentual = percentualDaTaxa();
        break;
    }
}

TConciliacaoCartao::TConciliacaoCartao(TBancoDados *banco) : m_conexao(banco) {}

// Takes the first configuration row by code. Conciliar accepts 0 here as long as no document needs
// a separate fee debit.
int TConciliacaoCartao::ContaTaxaCartao() const
{
    return ValorInteiro(m_conexao.valor(QStringLiteral("select coalesce(confcontataxacartao, 0) from confconta order by confcontacod limit 1")));
}

void TConciliacaoCartao::Conciliar(const QList<TDocumentoConciliacao> &documentos, int caixa)
{
    if (caixa <= 0) throw Excecao(QStringLiteral("Informe o Caixa."));
    if (documentos.isEmpty()) throw Excecao(QStringLiteral("Selecione ao menos um Título."));
    const int tipoBR = ValorInteiro(m_conexao.valor(QStringLiteral("select tcxmvcod from tcxmv where tcxmvsigla = 'BR'")));
    if (tipoBR <= 0) throw Excecao(QStringLiteral("Tipo de movimento de caixa \"BR\" não cadastrado."));
    const int contaTaxa = ContaTaxaCartao();

    TTransacaoServico transacao(m_conexao, this);
    for (const auto &d : documentos) {
        if (!d.pagamento.isValid()) throw Excecao(QStringLiteral("Informe a data de pagamento do documento %1.").arg(d.codigo));
        // locks the box (as every cash writer) and refuses a closed day
        VerificarCaixaFechado(caixa, QDateTime(d.pagamento, QTime()), m_conexao.banco());
        // The row stays locked until the transaction ends, so the status tested below cannot
        // change before the update. The company is part of the key, since the list can hold a code
        // together with its company.
        const auto q = m_conexao.abrir(QStringLiteral("select docsta, docdbai, docv, docnum, doctccod, doc_conta_id from doc"
                                                      " where doccod = :0 and docempparcod = :1 for update"),
                                       QVariantList{d.codigo, d.empresa});
        if (q->vazia()) throw Excecao(QStringLiteral("Documento %1 não encontrado.").arg(d.codigo));
        const QString status = q->texto(QStringLiteral("docsta")).trimmed();
        if (!q->nulo(QStringLiteral("docdbai")) || status == QLatin1String("BA") || status == QLatin1String("EX") ||
            status == QLatin1String("RN") || status == QLatin1String("DD"))
            throw Excecao(QStringLiteral("O Documento: ") + q->texto(QStringLiteral("docnum")) +
                          QStringLiteral(" não está mais em aberto; já foi conciliado ou baixado em outra estação."));
        const Decimal valor = q->decimal(QStringLiteral("docv"));
        // The fee in money is the input here and the percentage is derived again from it, so the
        // cents the user saw are the ones posted. A fee of 10.01 on 100000.00 is 0.0100 percent,
        // and calculating from that percentage would post 10.00.
        const TTaxaCartao taxa = [&] {
            TTaxaCartao t{valor, d.percentual, d.taxa, valor - d.taxa};
            RecalcularTaxaCartao(TColunaTaxaCartao::Taxa, t);
            return t;
        }();
        // Chooses how the fee reaches the cash box. For 100.00 with a fee of 2.50, "S" posts one
        // credit of 97.50; otherwise a credit of 100.00 and a debit of 2.50 are posted. The
        // balance is the same, but just the second form needs the fee account.
        const bool liquido = ValorTexto(m_conexao.valor(QStringLiteral("select tclancvlliquido from tc where tccod = :0"),
                                                        q->inteiro(QStringLiteral("doctccod"))))
                                 .trimmed() == QLatin1String("S");
        const bool comTaxa = taxa.taxa > Decimal(0);
        if (comTaxa && !liquido && contaTaxa <= 0)
            throw Excecao(QStringLiteral("Informe a conta de taxa de cartão (Conta Taxa Cartão) na configuração de contas: "
                                         "a taxa do documento %1 não tem conta onde ser lançada.").arg(q->texto(QStringLiteral("docnum"))));
        // The movement carries the payment day with the server's time of day, while status,
        // settlement and history share the server's full date and time.
        const QDateTime t = m_conexao.dataHoraServidor();
        const QDateTime lancamento(d.pagamento, t.time());
        m_conexao.executar(QStringLiteral("update doc set docsta = 'BA', docdsta = :0, docdonodt = :1, docdbai = :2, docfunparcod = :3,"
                                          " docdonousuparcod = :4, docdonocxcod = :5, docdpag = :6, doctaxacartao = :7"
                                          " where doccod = :8 and docempparcod = :9"),
                           QVariantList{t, t, t, ParceiroUsuarioLogado, ParceiroUsuarioLogado, caixa, QDateTime(d.pagamento, QTime()),
                                        QVariant::fromValue(taxa.percentual), d.codigo, d.empresa});
        TDMDoc dm(nullptr, m_conexao.banco());
        dm.AbrirDocumento(d.codigo, d.empresa);
        int ultimo = dm.LancarMovimentoCaixa(caixa, d.empresa, tipoBR, q->valor(QStringLiteral("doc_conta_id")), lancamento, d.pagamento,
                                             comTaxa && liquido ? taxa.liquido : valor, QStringLiteral("C"),
                                             QStringLiteral("Movimento referente a Conciliação de Cartão."), QStringLiteral("B"));
        // With no fee this step is skipped and the credit above stands for the full value.
        if (comTaxa && !liquido)
            ultimo = dm.LancarMovimentoCaixa(caixa, d.empresa, tipoBR, contaTaxa, lancamento, d.pagamento, taxa.taxa, QStringLiteral("D"),
                                             QStringLiteral("Movimento referente a Conciliação de Títulos."), QStringLiteral("B"));
        // Links the document to the last movement posted: the fee debit when there is one,
        // otherwise the credit.
        m_conexao.executar(QStringLiteral("update doc set doccxmvcod = :0 where doccod = :1 and docempparcod = :2"), QVariantList{ultimo, d.codigo, d.empresa});
        m_conexao.executar(QStringLiteral("insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod) values (:0, :1, 'BA', :2, :3)"),
                           QVariantList{d.empresa, d.codigo, t, ParceiroUsuarioLogado});
    }
    // Reached once the whole list has passed. A refusal on the third of five documents leaves the
    // loop before this line, so the first two are not kept either.
    transacao.confirmar();
}
