/*
 * Writes a whole title: the header and its instalments through the title module, then direct SQL
 * for what the module does not write, then one document per instalment. The title is saved first
 * because every later step needs its code. With an extended payment each agreed instalment becomes
 * two rows, and the renumbering must come before the agreed rows are inserted and the documents
 * are made. Cancelling loads the title and leaves the work to the title module.
 */
#include "finance/titles/model/LancamentoTitulosFinanceiro.h"

#include "finance/titles/model/DMCPR.h"
#include "finance/titles/model/DMCprCprpg.h"
#include "finance/titles/model/DocumentoParcela.h"
#include "framework/session/Sessao.h"

namespace {

// The open document of each instalment of a title just written; the instalments then "E".
void GerarDocumentosTitulo(const TTituloLancamento &t, int cprcod, const QList<TParcelaLancamento> &parcelas)
{
    const TConexaoServico conexao;
    // The documents and the change of the instalments to 'E' are confirmed together, so an
    // instalment is not marked without its document.
    TTransacaoServico transacao(conexao, &t);
    for (const TParcelaLancamento &p : parcelas) {
        TDocumentoParcela d;
        d.empresa = t.empresa;
        d.titulo = cprcod;
        d.parcela = p.numero;
        d.tipo = t.tipo;
        d.lancamento = t.lancamento;
        d.vencimento = p.vencimento;
        // In an extended title the due date here is already the later one, so the days are taken
        // off again. Agreed for 10 May with 30 days more, the document is due on 9 June and keeps
        // 10 May as its original date.
        d.vencimentoOriginal = t.diasProrrogacao > 0 ? p.vencimento.addDays(-t.diasProrrogacao) : p.vencimento;
        d.competencia = t.lancamento.date();
        d.emissao = t.emissao.isValid() ? QDateTime(t.emissao, QTime(0, 0)) : t.lancamento;
        d.valor = p.valor;
        d.cobranca = p.tipoCobranca;
        d.parceiro = t.devedor;
        d.carteira = 1;
        d.conta = t.conta;
        d.centroCusto = t.centroCusto;
        d.obs = t.observacaoDocumento;
        d.numero = QString::number(t.docnum);
        d.notaFiscal = t.notaFiscal + QLatin1Char('-') + QString::number(p.numero);
        d.parc = t.parcelaDoTotal ? QString::number(p.numero) + QStringLiteral(" / ") + QString::number(t.parcelas.size())
                                  : QString::number(p.numero);
        GerarDocumentoParcela(conexao, d);
    }
    // The agreed rows stay 'D'. In an extended title each later row points to the number before
    // it, its agreed one: row 4 gets 3.
    conexao.executar(QStringLiteral("update cprpg set cprpgsta = 'E', cprpgcodo = cprpgcod - 1 where cprpgcprcod = :0 and cprpgcprempparcod = :1 "
                                    "and cprpgsta <> 'D'"),
                     QVariantList{cprcod, t.empresa});
    transacao.confirmar();
}

} // namespace

int TLancamentoTitulosFinanceiro::LancarTitulo(const TTituloLancamento &t)
{
    TDMCprCprpg dm;
    const int empresaAntes = EmpresaAtual;
    EmpresaAtual = t.empresa;   // the title module works in the logged company
    // The destructor puts the former company back on every way out, exceptions included. It is
    // declared after dm, so the company is restored before the module is destroyed. The documents
    // at the end are also made under the title's company.
    struct Restaura {
        int e;
        ~Restaura() { EmpresaAtual = e; }
    } restaura{empresaAntes};
    dm.AbrirConta(0);
    dm.QCPR.inserir();
    auto c = [&](const char *nome) -> TCampo & { return dm.QCPR.campo(QString::fromLatin1(nome)); };
    c("cprempparcod").definirValor(t.empresa);
    c("cprtipo").definirValor(t.tipo);
    c("cprmodg").definirValor(t.modg);
    c("cprparcod").definirValor(t.parceiro);
    c("cprdevparcod").definirValor(t.devedor);
    c("cprdocnum").definirValor(t.docnum);
    c("cprdocserie").definirValor(t.docserie);
    c("cpr_notafiscal").definirValor(t.notaFiscal);
    // A code of 0 or less leaves the column untouched instead of storing a zero reference.
    if (t.nfcod > 0) c("cprnfcod").definirValor(t.nfcod);
    if (t.servcod > 0) c("cprservcod").definirValor(t.servcod);
    if (t.ctecod > 0) c("cprctecod").definirValor(t.ctecod);
    c("cprprev").definirValor(QStringLiteral("N"));
    c("cprdemi").definirValor(t.emissao.isValid() ? QVariant(QDateTime(t.emissao, QTime(0, 0))) : QVariant(t.lancamento));
    c("cprdlan").definirValor(t.lancamento);
    c("cpr_d_competencia").definirValor(t.lancamento);
    c("cprvt").definirValor(QVariant::fromValue(t.valor));
    c("cprfunparcod").definirValor(ParceiroUsuarioLogado);
    c("cprrcaparcod").definirValor(0);
    c("cpr_cart_codigo").definirValor(1);
    if (!t.observacao.isEmpty()) c("cprobs").definirValor(t.observacao);
    if (t.conta > 0) c("cpr_conta_id").definirValor(t.conta);
    if (t.centroCusto > 0) c("cpr_cc_id").definirValor(t.centroCusto);
    // With "P" the instalments take the same status as the title and no documents are made, even
    // if they were asked for.
    const bool aguardando = t.situacao == QLatin1String("P");
    // An empty status leaves the field as the title module has it.
    if (!t.situacao.isEmpty()) c("cprsta").definirValor(t.situacao);
    // an extended payment: the pair "D" (as agreed) and "E" (later) per instalment
    QList<TParcelaLancamento> parcelas, documentadas;
    // True marks the agreed row of a pair, not the later one. The list runs parallel to parcelas,
    // so both must be appended together.
    QList<bool> adiadas;
    for (const TParcelaLancamento &p : t.parcelas) {
        // The caller's numbers are replaced here. Two instalments with an extension give 1
        // (agreed), 2 (later), 3 (agreed) and 4 (later), and only 2 and 4 go to documentadas.
        // These are the final numbers, which the table reaches only after the renumbering below.
        if (t.diasProrrogacao > 0) {
            TParcelaLancamento d = p, e = p;
            d.numero = parcelas.size() + 1;
            parcelas << d;
            adiadas << true;
            e.numero = parcelas.size() + 1;
            e.vencimento = p.vencimento.addDays(t.diasProrrogacao);
            parcelas << e;
            adiadas << false;
            documentadas << e;
        } else {
            parcelas << p;
            adiadas << false;
            documentadas << p;
        }
    }
    int gravadas = 0;
    for (int k = 0; k < parcelas.size(); ++k) {
        const TParcelaLancamento &p = parcelas[k];
        if (adiadas[k]) continue;   // written after the title, outside its total
        ++gravadas;
        dm.QCPRPg.inserir();
        auto pc = [&](const char *nome) -> TCampo & { return dm.QCPRPg.campo(QString::fromLatin1(nome)); };
        // The later rows are saved as 1, 2, 3 for now, without the gaps for the agreed ones. A
        // title without extension keeps the caller's numbers.
        pc("cprpgcod").definirValor(t.diasProrrogacao > 0 ? gravadas : p.numero);
        pc("cprpgdvenc").definirValor(p.vencimento);
        // In an extended title the row before a later one is its agreed one, so k - 1 is valid and
        // gives the original due date.
        pc("cprpgdvenco").definirValor(t.diasProrrogacao > 0 ? parcelas[k - 1].vencimento : p.vencimento);
        pc("cprpgv").definirValor(QVariant::fromValue(p.valor));
        pc("cprpgtccod").definirValor(p.tipoCobranca);
        pc("cprpgtccodo").definirValor(p.tipoCobranca);
        pc("cprpgsta").definirValor(aguardando ? t.situacao : QStringLiteral("A"));
        pc("cprpg_d_lanc").definirValor(t.lancamento);
        pc("cprpg_d_competencia").definirValor(t.lancamento);
        dm.QCPRPg.gravar();
    }
    dm.Gravar();
    // The code is read after the save, and all the statements below depend on it.
    const int cprcod = dm.QCPR.campo(QStringLiteral("cprcod")).inteiro();
    // the agreed instalments of an extended payment stay as "D", each before its later one:
    // the later ones take the even numbers, the agreed ones the odd numbers before them
    if (t.diasProrrogacao > 0) {
        const TConexaoServico conexao;
        // Doubling goes through negative numbers so that no row lands on a number still in use: 1
        // and 2 become -2 and -4, then 2 and 4. Going straight from 1 to 2 would meet the row
        // still numbered 2.
        conexao.executar(QStringLiteral("update cprpg set cprpgcod = -2 * cprpgcod where cprpgcprcod = :0 and cprpgcprempparcod = :1"),
                         QVariantList{cprcod, t.empresa});
        conexao.executar(QStringLiteral("update cprpg set cprpgcod = -cprpgcod where cprpgcprcod = :0 and cprpgcprempparcod = :1"),
                         QVariantList{cprcod, t.empresa});
    }
    // Without an extension no row is marked and the loop writes nothing. With one, the odd numbers
    // are free by now.
    for (int k = 0; k < parcelas.size(); ++k) {
        if (!adiadas[k]) continue;
        const TParcelaLancamento &p = parcelas[k];
        const TConexaoServico conexao;
        conexao.executar(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgdvenco, cprpgv, cprpgsta, "
                                        "cprpgtccod, cprpgtccodo, cprpg_d_lanc, cprpg_d_competencia) values (:0, :1, :2, :3, :4, :5, 'D', :6, :7, :8, :9)"),
                         QVariantList{t.empresa, cprcod, p.numero, p.vencimento, p.vencimento, QVariant::fromValue(p.valor), p.tipoCobranca,
                                      p.tipoCobranca, t.lancamento, t.lancamento});
        // Links the later row to its agreed one: after row 3 is inserted, row 4 gets 3. Doing it
        // here covers titles that get no documents too.
        conexao.executar(QStringLiteral("update cprpg set cprpgcodo = :0 where cprpgcprcod = :1 and cprpgcprempparcod = :2 and cprpgcod = :3"),
                         QVariantList{p.numero, cprcod, t.empresa, p.numero + 1});
    }
    // The label is built from cprpgcod, so it must follow the renumbering and the inserts. The
    // total counts the agreed rows as well: two extended instalments give labels from "1 / 4" to
    // "4 / 4".
    if (t.parcelaDoTotal) {
        const TConexaoServico conexao;
        conexao.executar(QStringLiteral("update cprpg set cprpgparc = cprpgcod || ' / ' || :0 where cprpgcprcod = :1 and cprpgcprempparcod = :2"),
                         QVariantList{QString::number(parcelas.size()), cprcod, t.empresa});
    }
    // Runs last because the numbers in documentadas must match the rows in the table, both for the
    // links and for the change to 'E'.
    if (t.documentoPorParcela && !aguardando) GerarDocumentosTitulo(t, cprcod, documentadas);
    return cprcod;
}

void TLancamentoTitulosFinanceiro::CancelarTitulo(int titulo, int empresa)
{
    // CancelarConta takes no arguments and acts on the title loaded just before.
    TDMCPR dm;
    dm.AbrirConta(titulo, empresa);
    dm.CancelarConta();
}

ILancamentoTitulos *LancamentoTitulosFinanceiro()
{
    // One instance is built on the first call and shared by all callers; it lives until the
    // program ends, so a caller must not delete it.
    static TLancamentoTitulosFinanceiro instancia;
    return &instancia;
}
