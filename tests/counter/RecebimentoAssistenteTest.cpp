// The receipt page of the cashier wizard: the proposal of what is left, the settlement once the
// documents cover the instalment, a refusal that removes the last document and writes nothing,
// and the card documents that cannot be removed.
#include "counter/AssistenteCaixaBalcao.h"
#include "counter/RecebimentoAssistente.h"
#include "support/RespondedorDialogos.h"
#include "support/EscolhaPesquisa.h"
#include "counter/FormCaixaBalcaoRecebTEF.h"
#include "sales/orders/PedidoTeste.h"

#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"

#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace {

// Company 14850 with the series of operation 211, customer 14851, seller 14852, cashier 14859,
// cash box 14850, charge types 14860 boleto, 14861 cash (settles and posts), 14862 credit card
// ("CCR"), plan 14870 (one instalment), product 14950 at 10,00, loading 14880.
class RecebimentoAssistenteTest : public TesteComBanco {
protected:
    // Each test starts from the same set of rows. The inserts skip rows that already exist, so the
    // set-up can run again against a database that still holds them.
    void SetUp() override
    {
        TesteComBanco::SetUp();
        PrepararEmpresaPedido(14850);
        PrepararClientePedido(14851, QStringLiteral("12345678000199"));
        // The logged user is a global, as is the current company set at the end of this method.
        // Code under test that reads them sees cashier 14859 and company 14850.
        ParceiroUsuarioLogado = 14859;
        // The tables el and car are guarded by "where not exists" instead of "on conflict": the
        // row is looked up by the columns the tests depend on, and is inserted when none is found.
        ExecutarTodos({
            QStringLiteral("insert into par (parcod, pardes, parfan) values (14859, 'CAIXA REC', 'CAIXA'), (14852, 'RCA REC', 'RCA') on conflict do nothing"),
            QStringLiteral("insert into rca (rcaparcod) values (14852) on conflict do nothing"),
            QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnfcpr, opnf_nao_mov_est, opnftopnfcod, opnfsit) "
                           "values (211, 'NOTA IMPRESSA', 'S', 'G', 'G', 'S', 'N', 'VE', 'A') on conflict do nothing"),
            QStringLiteral("insert into lay (laycod, laydes) values (14880, 'NF REC') on conflict do nothing"),
            QStringLiteral("insert into el (elempparcod, ellaycod, elseq, elserie) select 14850, 14880, 100, '1' "
                           "where not exists (select 1 from el where elempparcod = 14850 and ellaycod = 14880)"),
            QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (14850, 211, 14880) on conflict do nothing"),
            QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgdisp, plpgpzmedio) values (14870, '30', '30', 1, 'S', 30) "
                           "on conflict do nothing"),
            QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tccom, tctipo, tcbaidoc, tclancx) values (14860, 'BOLETO', 'BO', 'S', 'BOLETO', 'N', 'N'), "
                           "(14861, 'DINHEIRO', 'DH', 'S', 'DINHEIRO', 'S', 'S'), (14862, 'CARTAO CREDITO', 'CCR', 'S', 'CARTAO_CREDITO', 'S', 'N') "
                           "on conflict do nothing"),
            QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes, cxtipo) values (14850, 14850, 'CAIXA TEF', 'CAIXA') on conflict do nothing"),
            QStringLiteral("insert into car (carempparcod, carcod, carnum, carsta) select 14850, 14880, 1, 'MT' "
                           "where not exists (select 1 from car where carcod = 14880)"),
            QStringLiteral("insert into gt (gtcod, gtdes, gtaliqicms, gtcfopcod, gtcfopncontricms) values (14850, 'SEM ICMS', 0, 5102, 5102) on conflict do nothing"),
            QStringLiteral("insert into pro (procod, prodes, proncm) values (14950, 'ARROZ REC', '10063021') on conflict do nothing"),
            QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uvemult, uvetipo, uveun) values (149501, 14950, 'UNIDADE', 1, 'P', 'UN') on conflict do nothing"),
            QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estusacontrolelote, estgtcode, estgtcodi) values "
                           "(14850, 14950, 1000, 'N', 14850, 14850) on conflict do nothing"),
        });
        EmpresaAtual = 14850;
    }

    // An order of 15 units at 10,00 invoiced by the wizard: one instalment of 150,00.
    static int notaFaturada(int plano = 14870)
    {
        // The code comes from the order sequence, so two calls never share an order and the counts
        // by invoice in the tests stay separate.
        const int p = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('pv_pvcod_seq')")));
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvrcaparcod, pvopnfcod, pvplpgcod, pvtccod, pvsta, "
                                       "pvsit, pvbloq, pvcanal, pvcadhorario, pvcarcod) values (:0, :1, 14850, 14851, 14852, 211, 14870, 14860, 'MP', "
                                       "'APROVADO', 'N', 'BL', localtimestamp, 14880)"),
                        {p, p});
        // The insert above writes plan 14870 as a literal; this update puts the caller's plan in
        // its place before the totals and the invoice are made. Plan 14871, for example, turns the
        // 150,00 into three instalments.
        ExecutarComando(QStringLiteral("update pv set pvplpgcod = :0 where pvcod = :1"), {plano, p});
        // 15 units at 10 give the line total of 150, which is written here as a literal: a change
        // to the quantity or the price must change it too, along with the amounts the tests
        // expect.
        ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviqtdeatecar, "
                                       "pviuvemult, pvivltab, pvivlven, pvivltotal) values (:0, 14850, 14950, 149501, 1, 15, 15, 15, 1, 10, 10, 150)"),
                        p);
        // The item was inserted by plain SQL, so the order's totals are asked for explicitly,
        // before the order is looked up in the queue and invoiced.
        ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), p);
        TPedidoCaixa linha;
        // The order is taken from the cashier's own queue instead of being filled in by hand, so
        // the helper also depends on the order being listed there. If no row matches, linha keeps
        // its default values, and the callers that assert a positive invoice code stop at that
        // point.
        for (const TPedidoCaixa &l : FilaCaixaBalcao(14850, false))
            if (l.pedido == p) linha = l;
        const ResultadoFaturamentoCaixa r = FaturarPedidoAssistente(linha, kOperacaoNotaImpressa);
        // The titles get an account and a cost code after the invoice, because the receipt refuses
        // a title without account. The test of refused documents clears cpr_conta_id again to
        // provoke just that.
        ExecutarComando(QStringLiteral("update cpr set cpr_conta_id = 1, cpr_cc_id = 1 where cprnfcod = :0"), r.notaFiscal);
        return r.notaFiscal;
    }

    // Builds what the cashier would type: a charge type and an amount, due today. The amount is
    // text with a dot as decimal separator, so no binary floating point value comes into the
    // comparison; the remaining fields keep their defaults.
    static TDocumentoRecebimento documento(int cobranca, const char *valor)
    {
        TDocumentoRecebimento d;
        d.vencimento = QDate::currentDate();
        d.cobranca = cobranca;
        d.valor = Decimal::deTexto(QString::fromLatin1(valor));
        return d;
    }
    // Counts the invoice's instalments in state 'E', the sign used here that a receipt was really
    // written. The join needs both title code and company, since an instalment refers to its title
    // by the pair.
    static int parcelasEfetivadas(int nota)
    {
        return Contar(QStringLiteral("select count(*) from cprpg join cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod "
                                     "where cprnfcod = :0 and cprpgsta = 'E'"),
                      nota);
    }
};

// A receipt in two parts: 100 leaves the instalment open and proposes the missing 50, and that 50
// completes the 150 and settles it.
TEST_F(RecebimentoAssistenteTest, RestoPropostoESegundoDocumentoEfetiva)
{
    const int nota = notaFaturada();
    ASSERT_GT(nota, 0);
    TRecebimentoAssistente r;
    r.CarregarRecebimento(nota, 14850);
    ASSERT_TRUE(r.Aberto());
    EXPECT_EQ(r.Total(), Decimal(150));
    EXPECT_EQ(r.Resta(), Decimal(150));
    EXPECT_EQ(r.Proposta.valor, Decimal(150));
    // Kept to show further down that the proposal for the rest changes its amount but not its due
    // date.
    const QDate vencimento = r.Proposta.vencimento;

    // False means that the documents do not cover the instalment yet: 150 - 100 leaves 50, which
    // becomes the next proposal. The document is held in memory, and no instalment changes state.
    EXPECT_FALSE(r.ConfirmarPagamento(14850, documento(14861, "100")));
    EXPECT_EQ(r.Proposta.valor, Decimal(50));
    EXPECT_EQ(r.Proposta.vencimento, vencimento);
    EXPECT_EQ(parcelasEfetivadas(nota), 0);

    // 100 + 50 reaches 150, so this same call settles and returns true; there is no separate step
    // to save.
    EXPECT_TRUE(r.ConfirmarPagamento(14850, documento(14861, "50")));
    EXPECT_EQ(parcelasEfetivadas(nota), 1);
    // One instalment paid by two documents gives two link rows in cde, one for each pair of
    // instalment and document.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cde join cpr on cprcod = cdecprpgcprcod and cprempparcod = cdecprpgcprempparcod "
                                    "where cprnfcod = :0"),
                     nota),
              2);
    // After settling, the receipt is no longer open but still answers for its totals, so the page
    // can show the amount paid and the change.
    EXPECT_FALSE(r.Aberto());
    EXPECT_EQ(r.TotalPago(), Decimal(150));
    EXPECT_EQ(r.Troco(), Decimal(0));
}

// A refused document must leave neither a row in the database nor an entry in the list, so that
// the cashier can type another one at once.
TEST_F(RecebimentoAssistenteTest, DocumentosAlemDaParcelaRecusadosSemGravarNada)
{
    const int nota = notaFaturada();
    TRecebimentoAssistente r;
    r.CarregarRecebimento(nota, 14850);
    // The count is taken before the attempt and compared afterwards, so documents the company may
    // already have do not disturb the check.
    const int docs = Contar(QStringLiteral("select count(*) from doc where docempparcod = 14850"));
    // 200 against an instalment of 150 goes over by 50. The call throws, and the proposal below
    // returns to the full 150 since nothing remains in the list.
    EXPECT_ANY_THROW(r.ConfirmarPagamento(14850, documento(14861, "200")));
    EXPECT_EQ(r.Desdobramento.QuantidadeDocumentos(), 0);   // the last document removed
    EXPECT_EQ(r.Proposta.valor, Decimal(150));
    EXPECT_EQ(parcelasEfetivadas(nota), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where docempparcod = 14850")), docs);

    // a document the list refuses (a title without account) is not kept either
    ExecutarComando(QStringLiteral("update cpr set cpr_conta_id = null where cprnfcod = :0"), nota);
    // Loaded again so that the receipt works from the title as it is now, without its account.
    r.CarregarRecebimento(nota, 14850);
    // 100 is below the 150 due, so the amount cannot be the cause of this refusal; the missing
    // account is.
    EXPECT_ANY_THROW(r.ConfirmarPagamento(14850, documento(14861, "100")));
    EXPECT_EQ(r.Desdobramento.QuantidadeDocumentos(), 0);
    EXPECT_EQ(r.TotalDocumentos(), Decimal(0));
}

// The wizard's receipt page: the mark column's title marks all and then none, a double click
// marks a row, "Valor Total:" follows; a typed document is removed after the question, a card
// one is refused; the documents that cover the two marked instalments settle only those two.
TEST_F(RecebimentoAssistenteTest, JanelaMarcaParcelasERemoveDocumento)
{
    ExecutarComando(QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgdisp, plpgpzmedio) "
                                   "values (14871, '30/60/90', '30;60;90', 3, 'S', 60) on conflict do nothing"));
    // The plan has three instalments, so the 150,00 is split into three of 50,00. The totals
    // expected below are multiples of that.
    const int nota = notaFaturada(14871);
    ASSERT_GT(nota, 0);
    TPedidoCaixa linha;
    // Contar serves here as a reader of a single integer: the query returns the order's code, not
    // a number of rows.
    linha.pedido = Contar(QStringLiteral("select nfpvcod from nf where nfcod = :0"), nota);
    linha.empresa = 14850;
    auto &resp = RespondedorDialogos::instancia();
    // The dialog responder is one shared instance, so answers and texts left by an earlier test
    // are dropped before this one queues its own.
    resp.limpar();
    TFormCaixaBalcaoRecebTEF w(linha);
    // The invoice and the cash box are typed into the fields before the load, as
    // CarregarRecebimento takes no arguments.
    w.EditNFCod->setText(QString::number(nota));
    w.EditCxCod->setText(QStringLiteral("14850"));
    w.CarregarRecebimento();
    ASSERT_EQ(w.DBGridCprpg->rowCount(), 3);
    EXPECT_EQ(w.lbValorTotalCprpg->text(), QStringLiteral("Valor Total: 50,00"));   // the first proposed
    // The first instalment is already marked at this point. The first call still marks all of
    // them, 3 x 50,00 = 150,00, instead of inverting the marks, which would give 100,00; the
    // second call then clears them.
    w.MarcarTodasParcelas();
    EXPECT_EQ(w.lbValorTotalCprpg->text(), QStringLiteral("Valor Total: 150,00"));
    w.MarcarTodasParcelas();
    EXPECT_EQ(w.lbValorTotalCprpg->text(), QStringLiteral("Valor Total: 0,00"));
    // another column's title searches it ("Busca de Parcelas")
    resp.responderCom([](QWidget *d) {
        // The answer is prepared before the click because the search dialog is expected to open
        // inside it. If some other window appears, it is closed, so the test fails on its
        // expectations instead of hanging.
        auto *i = qobject_cast<QInputDialog *>(d);
        if (!i) {
            d->close();
            return;
        }
        i->setTextValue(QStringLiteral("ZZZ"));
        i->accept();
    });
    // A second answer, for the message that follows the search: no instalment matches "ZZZ", so a
    // notice has to be dismissed too.
    resp.responder(QStringLiteral("OK"));
    emit w.DBGridCprpg->horizontalHeader()->sectionClicked(3);
    EXPECT_TRUE(resp.titulos().contains(QStringLiteral("Busca de Parcelas"))) << resp.titulos().join(u'|').toStdString();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Parcela não encontrada."))) << resp.ultimoTexto().toStdString();
    // the cash box and the charge type from their lists
    ExecutarComando(QStringLiteral("update cx set cxdes = 'CAIXA ASSISTENTE' where cxcod = 14850"));
    resp.responderCom(EscolherNaLista(QStringLiteral("CAIXA ASSISTENTE"), 1));
    // The field is emptied first, so the code found afterwards can only have come from the choice
    // in the list.
    w.EditCxCod->clear();
    EXPECT_TRUE(w.bbCxClick());
    EXPECT_EQ(w.EditCxCod->text(), QStringLiteral("14850"));
    EXPECT_EQ(w.EditCxDes->text(), QStringLiteral("CAIXA ASSISTENTE"));
    // The description is read back instead of written as a literal: the set-up leaves an existing
    // charge type as it is, so its text may differ from the one in the insert.
    const QString cobranca = ValorTexto(SelecionarValor(QStringLiteral("select tcdes from tc where tccod = 14861")));
    resp.responderCom(EscolherNaLista(cobranca, 1));
    EXPECT_TRUE(w.bbTCClick());
    EXPECT_EQ(w.EditTCCod->text(), QStringLiteral("14861"));
    EXPECT_EQ(w.EditTCDes->text(), cobranca);
    // All marks were cleared above, so these two calls mark exactly two instalments: 50,00 + 50,00
    // = 100,00, which is also proposed as the next document's amount.
    w.MarcarParcela(0);
    w.MarcarParcela(1);
    EXPECT_EQ(w.lbValorTotalCprpg->text(), QStringLiteral("Valor Total: 100,00"));
    EXPECT_EQ(w.EditDocV->text(), QStringLiteral("100,00"));
    // Types a charge type and an amount as the page shows them, with a decimal comma, then
    // launches the payment. The parameter cobranca hides the description of the same name declared
    // above.
    const auto lancar = [&](const char *cobranca, const char *valor) {
        w.EditTCCod->setText(QString::fromLatin1(cobranca));
        w.EditDocV->setText(QString::fromLatin1(valor));
        w.LancarPagamento();
    };
    // 30,00 of the 100,00 marked does not cover it, so the document stays in the grid, where it
    // can still be removed.
    lancar("14861", "30,00");
    ASSERT_EQ(w.DBGridDoc->rowCount(), 1);
    EXPECT_EQ(w.lbValorTotalDoc->text(), QStringLiteral("Valor Total: 30,00"));
    resp.responder(QStringLiteral("Sim"));
    EXPECT_TRUE(w.ExcluirDocumento(0));
    EXPECT_EQ(resp.ultimoTexto().trimmed(), QStringLiteral("Tem certeza que deseja excluir esse documento?"));
    EXPECT_EQ(w.DBGridDoc->rowCount(), 0);
    // With the document gone, the proposal returns from 70,00 to the full 100,00.
    EXPECT_EQ(w.EditDocV->text(), QStringLiteral("100,00"));
    lancar("14862", "30,00");
    resp.responder(QStringLiteral("OK"));
    // A refusal shows a message instead of the question, hence the "OK" queued for it. The row
    // stays and still counts towards the amount due.
    EXPECT_FALSE(w.ExcluirDocumento(0));
    EXPECT_EQ(resp.ultimoTexto().trimmed(), QStringLiteral("Não é possível excluir um documento pago com TEF."));
    EXPECT_EQ(w.DBGridDoc->rowCount(), 1);
    // The card's 30,00 plus 70,00 make the 100,00 of the two marked instalments and settle them.
    // The third was not marked and must remain in state 'A', which the next count checks.
    lancar("14861", "70,00");
    EXPECT_EQ(parcelasEfetivadas(nota), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg join cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod "
                                    "where cprnfcod = :0 and cprpgsta = 'A'"),
                     nota),
              1);
    // Shows that no dialog appeared beyond those the test had prepared answers for.
    EXPECT_EQ(resp.naoEsperados(), 0);
    resp.limpar();
}

// Works on the receipt without its window: a card document resists removal, and an incomplete
// entry is refused with its own message before it joins the list.
TEST_F(RecebimentoAssistenteTest, CartaoNaoSaiEEntradaIncompletaRecusada)
{
    const int nota = notaFaturada();
    TRecebimentoAssistente r;
    r.CarregarRecebimento(nota, 14850);
    // 50 of 150 leaves the receipt open, so the card document is still in the list when its
    // removal is tried.
    EXPECT_FALSE(r.ConfirmarPagamento(14850, documento(14862, "50")));
    // Written as try and catch instead of EXPECT_ANY_THROW because the text matters; ADD_FAILURE
    // covers the case where nothing is thrown.
    try {
        r.ExcluirDocumento(0);
        ADD_FAILURE() << "card document removed";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Não é possível excluir um documento pago com TEF."));
    }
    EXPECT_EQ(r.Desdobramento.QuantidadeDocumentos(), 1);
    // The type code is recognised even with a blank after it, while the cheque's code is not taken
    // for a card.
    EXPECT_TRUE(EhDocumentoCartao(QStringLiteral("CDB ")));
    EXPECT_FALSE(EhDocumentoCartao(QStringLiteral("CH")));

    struct Caso { int caixa; TDocumentoRecebimento d; const char *mensagem; };
    // A default QDate is null, which stands for a due date left blank.
    TDocumentoRecebimento semData = documento(14861, "10");
    semData.vencimento = QDate();
    // Each row has one thing wrong and the rest filled in, so the message can be tied to that one
    // field. A case with two faults would also depend on the order in which the checks run.
    const Caso casos[] = {
        {0, documento(14861, "10"), "Informe o Caixa."},
        {14850, documento(0, "10"), "Informe o Tipo de Cobrança."},
        {14850, semData, "Informe a Data de Vencimento da Cobrança."},
        {14850, documento(14861, "0"), "O valor da parcela deve ser maior que zero."},
    };
    for (const Caso &c : casos) {
        try {
            r.ConfirmarPagamento(c.caixa, c.d);
            ADD_FAILURE() << c.mensagem;
        } catch (const Excecao &e) {
            // The expected texts are accented UTF-8 literals, so they are converted with fromUtf8;
            // fromLatin1 would turn each accented letter into two characters and the comparison
            // would fail.
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(c.mensagem));
        }
    }
    EXPECT_EQ(r.Desdobramento.QuantidadeDocumentos(), 1);   // nothing added
}

} // namespace
