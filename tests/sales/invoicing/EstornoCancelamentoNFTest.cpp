/*
 * Checks that cancelling an invoice gives back what it took and that reversing the cancellation
 * takes it again, both through the business classes and through their windows. Each test invoices
 * an order with Faturar, cancels it, and usually reverses it with TEstornoCancelamentoNF. The
 * outcome is read back from the database, often through Estado, which condenses the invoice and
 * what depends on it into one comparable string. Where a window is driven, the answers to its
 * dialogs must be queued before the click or key press, in the order the dialogs will appear.
 */
#include "CancelamentoNotaTeste.h"

#include "framework/core/Excecao.h"
#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "sales/invoicing/FormCancNF.h"
#include "sales/invoicing/FormEstCancNF.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

class EstornoCancelamentoNFTest : public BaseCancelamento {
protected:
    // Cancels through the manager rather than the window, so no dialog answers are needed. It
    // returns the invoice code, ready for a reversal.
    int FaturarECancelar(int pedido)
    {
        const int nf = Faturar(pedido);
        TGerenteCancelamentoNotaFiscal g(nf, QStringLiteral("X"));
        g.Cancelar();
        return nf;
    }
    // Builds a new reversal on each call and returns its error text; an empty string means the
    // reversal went through. Only Excecao is caught, so any other exception fails the test.
    static QString erroEstorno(int nf)
    {
        try {
            TEstornoCancelamentoNF(nf).Estornar();
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return QString();
    }
    static QString textos() { return RespondedorDialogos::instancia().textos().join(QStringLiteral("\n---\n")); }
};

// What Estado gives for a cancelled invoice. The first part is the invoice status, and the fifth
// holds the balances of rice and beans, back at 1000 and 500. The figures of the last part add up
// to the same 1000 (900 + 15 + 85).
const QString CanceladaEstorno = QStringLiteral("EX|EX|X,X,X|EX|1000.00,500.00|900.00,15.00,85.00");

// A cancellation or reversal window with the invoice on screen: its header shown; Esc asks
// before giving the invoice up, the answer "Não" keeps it and "Sim" empties the header.
template <class Janela>
void ConferirEscNaJanelaDaNota(int nf, const char *resposta, bool fica)
{
    auto *w = new Janela;
    w->show();
    w->CarregarNota(nf);
    // The expected header comes from the database, and the indexes 0 to 3 below follow the column
    // order of this select.
    const QVariantList n =
        SelecionarValor(QStringLiteral("select nfnum, nfserie, nfparcod, nfdtemi from nf where nfcod = :0"), nf).toList();
    // A failed ASSERT leaves only this helper, so the calling test goes on with its next window.
    ASSERT_EQ(w->EditNum->text(), ValorTexto(n.value(0)));
    EXPECT_EQ(w->EditSerie->text(), ValorTexto(n.value(1)));
    EXPECT_EQ(w->EditPar->text(), ValorTexto(n.value(2)));
    EXPECT_EQ(w->EditDtEmi->text(), n.value(3).toDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_FALSE(w->EditVl->text().isEmpty());
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    r.responder(QString::fromLatin1(resposta));
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja realmente desistir da operação?"))) << r.ultimoTexto().toStdString();
    // An emptied field compares equal to QString(), because Qt treats null and empty strings as
    // equal here.
    EXPECT_EQ(w->EditNum->text(), fica ? ValorTexto(n.value(0)) : QString()) << resposta;
    EXPECT_EQ(w->EditVl->text().isEmpty(), !fica) << resposta;
    // Esc gives up the invoice, not the window, so the window stays open after either answer.
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(r.naoEsperados(), 0);
    w->close();
}

TEST_F(EstornoCancelamentoNFTest, EstornoDevolveOStatusAnteriorOPedidoOEstoqueEOsTitulos)
{
    const int nf = FaturarECancelar(92001);
    ASSERT_EQ(Estado(nf).toStdString(), CanceladaEstorno.toStdString());
    TEstornoCancelamentoNF estorno(nf);
    // An empty text from PodeEstornar means the reversal is allowed; otherwise it holds the reason
    // for the refusal.
    EXPECT_EQ(estorno.PodeEstornar(), QString());
    estorno.Estornar();
    // The stock is taken again: rice 1000 - 20 = 980 and beans 500 - 3 = 497. In the last part the
    // same 20 leave as 5 from the first figure (900 to 895) and 15 from the second (15 to 0).
    EXPECT_EQ(Estado(nf).toStdString(), "FT|AA|E,A,A|LA|980.00,497.00|895.00,0.00,85.00");
    // The reversal adds a row to the status history and keeps the "EX" one. The query has no
    // filter by invoice, so it relies on this being the only invoice with history.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(nfsnfsta, ',' order by nfscod) from nfs"))), QStringLiteral("FT,EX,FT"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvhistorico = 'ESTORNO DE CANCELAMENTO DE NOTA FISCAL' "
                                    "and estmvnatcod = 'S' and estmvdoccod = :0"), nf),
              2);
    // brought back once: a second reversal finds nothing cancelled
    EXPECT_EQ(erroEstorno(nf), QStringLiteral("Erro ao estornar Nota. \r\nA nota fiscal não está cancelada."));
    EXPECT_EQ(Estado(nf).toStdString(), "FT|AA|E,A,A|LA|980.00,497.00|895.00,0.00,85.00");
}

TEST_F(EstornoCancelamentoNFTest, RecusasNaoMudamNada)
{
    // A null message marks a case whose text can't be a constant: the second depends on a
    // generated invoice code, and the fourth comes from the exception thrown by the title hook. In
    // the first case 1000 - 981 leaves 19 available against the 20 needed.
    const struct {
        const char *caso;
        std::function<void(int nf)> preparar;
        const char *mensagem;
    } casos[] = {
        {"estoque insuficiente",
         [](int) { ExecutarComando(QStringLiteral("update est set estqtderes = 981 where estprocod = 9001 and estempparcod = 900")); },
         "O produto: ARROZ não possui quantidade em estoque para estornar esse cancelamento.\r\nQtde Disp: 19,00\r\nQtde Item: 20,00\r\n"},
        {"pedido faturado em outra nota da empresa",
         [](int nf) {
             // Copies the order number of the cancelled invoice into a new invoice of the same
             // company. Inserted right after it, this one is expected to get the code nf + 1,
             // which the message check below relies on.
             ExecutarComando(QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfpvcod) "
                                            "select 900, 901, 777, '1', 'FT', 9001, nfpvcod from nf where nfcod = :0"), nf);
         },
         nullptr},
        {"NF-e cancelada na receita",
         [](int nf) {
             ExecutarComando(QStringLiteral("update nfe set nfe_infprot_nprot = '1', nfe_infcanc_nprot = '2' where nfenfcod = :0"), nf);
         },
         "Essa nota foi cancelada ou inutilizada na receita e não pode ser estornada."},
        {"título recusado (caixa fechado)",
         [](int) {
             // Replaces the hook that reactivates the titles with one that throws, so the failure
             // happens inside Estornar, after its checks.
             DefinirReativacaoTituloNota([](int, int) { throw Excecao(QStringLiteral("O caixa 1 está fechado para a data.")); });
         },
         nullptr},
    };
    int pedido = 92100;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const int nf = FaturarECancelar(++pedido);
        c.preparar(nf);
        // Taken after the preparation, so what the preparation itself changed isn't counted as an
        // effect of the refused reversal.
        const QString antes = Estado(nf);
        QString esperado = c.mensagem ? QString::fromUtf8(c.mensagem) : QString();
        // The order number is incremented before each case, so 92102 is the second one, where
        // another invoice holds the order.
        if (pedido == 92102) esperado = QStringLiteral("O pedido: 92102 já está faturado na nota: ") + QString::number(nf + 1);
        // Only refusals known beforehand are asked of PodeEstornar. The closed cash case reaches
        // this point with an empty text, and its message is expected from Estornar alone.
        if (!esperado.isEmpty()) EXPECT_EQ(TEstornoCancelamentoNF(nf).PodeEstornar(), esperado);
        else esperado = QStringLiteral("O caixa 1 está fechado para a data.");
        EXPECT_EQ(erroEstorno(nf), QStringLiteral("Erro ao estornar Nota. \r\n") + esperado);
        // In the closed cash case this also shows that anything Estornar did before the hook threw
        // was undone.
        EXPECT_EQ(Estado(nf).toStdString(), antes.toStdString());
        // The reserved quantity and the title hook outlive the iteration, so both are reset before
        // the next order is invoiced.
        ExecutarComando(QStringLiteral("update est set estqtderes = 0"));
        LigarReativacao();
    }
}

TEST_F(EstornoCancelamentoNFTest, EstoqueIgualAoNecessarioPassaEOutraEmpresaNaoBloqueia)
{
    const int nf = FaturarECancelar(92201);
    // The exact limit: 1000 - 980 leaves 20 for the 20 needed, and that must pass, while a reserve
    // of 981 is refused in the test above.
    ExecutarComando(QStringLiteral("update est set estqtderes = 980 where estprocod = 9001 and estempparcod = 900"));
    PrepararEmpresa(Empresa2);
    // The same order invoiced under company 910 instead of 900. Inside one company this would
    // block the reversal.
    ExecutarComando(QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfpvcod) values (910, 901, 5, '1', 'FT', 9001, 92201)"));
    EXPECT_EQ(TEstornoCancelamentoNF(nf).PodeEstornar(), QString());
    EXPECT_EQ(erroEstorno(nf), QString());
}

TEST_F(EstornoCancelamentoNFTest, JanelaDeCancelamentoPedeMotivoCancelaEDisponibilizaOPedido)
{
    // a management-only operation: the plain manager, no NF-e protocol asked
    ExecutarComando(QStringLiteral("update opnf set opnfsta = 'G' where opnfcod = 9001"));
    const int nf = Faturar(92301);
    auto *w = new TFormCancNF;
    w->show();
    w->CarregarNota(nf);
    EXPECT_FALSE(w->Idle());
    EXPECT_TRUE(w->tbCancelar->isEnabled());
    EXPECT_FALSE(w->tbNovo->isEnabled());
    auto &r = RespondedorDialogos::instancia();
    // Two answers for the attempt without a reason: "Sim" to the confirmation and "OK" to the
    // message that asks for it. The invoice must still be "FT" afterwards.
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    QTest::mouseClick(w->tbCancelar, Qt::LeftButton);
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Informe o motivo do cancelamento."))) << textos().toStdString();
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod = :0"), nf)), QStringLiteral("FT"));

    w->MemoObs->setPlainText(QStringLiteral("CLIENTE DESISTIU"));
    r.limpar();
    // One answer for each dialog, in order: the confirmation, the offer to free the order for new
    // invoicing, the number of the new order, and the success message. The texts at positions 1 to
    // 3 are checked below in that same order.
    for (const char *b : {"Sim", "Sim", "OK", "OK"}) r.responder(QString::fromLatin1(b));
    QTest::mouseClick(w->tbCancelar, Qt::LeftButton);
    // Contar is used here to read a single number, the code of the order created from 92301, not
    // to count rows.
    const int novo = Contar(QStringLiteral("select pvcod from pv where pvrefpvcod = 92301"));
    ASSERT_GT(novo, 0) << textos().toStdString();
    const QStringList t = r.textos();
    ASSERT_EQ(t.size(), 4) << textos().toStdString();
    EXPECT_TRUE(t.at(1).contains(QStringLiteral("Deseja disponibilizar esse pedido para novo faturamento?")));
    EXPECT_TRUE(t.at(2).contains(QStringLiteral(" - Novo pedido: ") + QString::number(novo)));
    EXPECT_TRUE(t.at(3).contains(QStringLiteral("Nota Fiscal Cancelada com sucesso")));
    // The same string as CanceladaEstorno: cancelling through the window must leave the same state
    // as cancelling through the manager.
    EXPECT_EQ(Estado(nf).toStdString(), "EX|EX|X,X,X|EX|1000.00,500.00|900.00,15.00,85.00");
    // The history row keeps the window's title followed by the typed reason. The subquery expects
    // a single "EX" row, which holds because only one invoice has been cancelled so far.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfsobs from nfs where nfsnfsta = 'EX'"))),
              TFormCancNF::TituloPainel + QStringLiteral(" - CLIENTE DESISTIU"));
    EXPECT_TRUE(w->Idle());
    EXPECT_TRUE(w->tbImprimir->isEnabled()) << "the voucher can be printed at once";
    EXPECT_EQ(r.naoEsperados(), 0);
    w->close();

    // and the reversal window brings it back
    auto *e = new TFormEstCancNF;
    e->show();
    e->CarregarNota(nf);
    EXPECT_TRUE(e->tbEst->isEnabled());
    r.limpar();
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    QTest::mouseClick(e->tbEst, Qt::LeftButton);
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Nota Fiscal Estornada."))) << textos().toStdString();
    // With the invoice reversed, the button must be off so that a second click can't start the
    // reversal again.
    EXPECT_FALSE(e->tbEst->isEnabled());
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod = :0"), nf)), QStringLiteral("FT"));
    e->close();
}

TEST_F(EstornoCancelamentoNFTest, JanelasMostramANotaEEscPerguntaAntesDeDesistir)
{
    const int faturada = Faturar(92501);
    const int cancelada = FaturarECancelar(92502);
    // Both answers can share the two invoices because giving up only clears the screen; each call
    // opens a new window.
    for (const auto &[resposta, fica] : {std::pair<const char *, bool>{"Não", true}, {"Sim", false}}) {
        SCOPED_TRACE(resposta);
        ConferirEscNaJanelaDaNota<TFormCancNF>(faturada, resposta, fica);
        ConferirEscNaJanelaDaNota<TFormEstCancNF>(cancelada, resposta, fica);
    }
}

// The cancellation gives back the stock the invoice took, by the operation's status (the
// stock, the fiscal stock or both), and its reversal takes it again.
TEST_F(EstornoCancelamentoNFTest, CancelamentoEEstornoDevolvemEstoqueEEstoqueFiscal)
{
    struct Caso {
        const char *status;
        int estoque, fiscal;   // change of the beans (3 units) after invoicing
    };
    const Caso casos[] = {{"G", -3, 0}, {"C", 0, -3}, {"GC", -3, -3}};
    // Gives the fiscal balance of the beans a known start, set once before the loop.
    ExecutarComando(QStringLiteral("update est set estqtdecont = 500 where estempparcod = 900 and estprocod = 9002"));
    const auto saldo = [] {
        // Both balances come back as one text, such as "497 500", and are split at the space into
        // stock and fiscal stock.
        const QStringList v = ValorTexto(SelecionarValor(QStringLiteral(
            "select estqtde::integer || ' ' || estqtdecont::integer from est where estempparcod = 900 and estprocod = 9002"))).split(u' ');
        return std::pair<int, int>{v.value(0).toInt(), v.value(1).toInt()};
    };
    int pedido = 92100;
    for (const Caso &c : casos) {
        ExecutarComando(QStringLiteral("update opnf set opnfsta = :0 where opnfcod = 9001"), QString::fromLatin1(c.status));
        // Read again for each case because every case ends reversed, with its 3 units still taken.
        // From 500 and 500 the balances go to 497 and 500 after "G", 497 and 497 after "C", and
        // 494 and 494 after "GC".
        const auto antes = saldo();
        const int nf = Faturar(++pedido);
        ASSERT_GT(nf, 0) << c.status;
        const auto faturado = saldo();
        EXPECT_EQ(faturado.first - antes.first, c.estoque) << c.status;
        EXPECT_EQ(faturado.second - antes.second, c.fiscal) << c.status;
        TGerenteCancelamentoNotaFiscal(nf, QStringLiteral("X")).Cancelar();
        // Compared as a pair, so giving units back to a balance the invoice never touched fails as
        // well.
        EXPECT_EQ(saldo(), antes) << c.status << " after the cancellation";
        EXPECT_EQ(erroEstorno(nf), QString()) << c.status;
        EXPECT_EQ(saldo(), faturado) << c.status << " after the reversal";
    }
}

// The cancellation window shows the batches of the item under the cursor only, and no batch
// group for an item without batches.
TEST_F(EstornoCancelamentoNFTest, LotesDoItemAtualSoEOcultosSemLotes)
{
    const int nf = Faturar(92401);
    auto *w = new TFormCancNF;
    w->show();
    w->CarregarNota(nf);
    struct Caso {
        int produto;
        bool comLotes;
    };
    // Goes back to 9001 after the item without batches, to show that the hidden group appears
    // again.
    for (const Caso &c : {Caso{9001, true}, Caso{9002, false}, Caso{9001, true}}) {
        // Moving the item cursor is the only trigger: the batch query and the group must follow it
        // without any other call. ASSERT is used because the checks below would otherwise look at
        // the wrong item.
        ASSERT_TRUE(w->QueryNFI().localizar(QStringLiteral("nfiprocod"), c.produto)) << c.produto;
        EXPECT_EQ(w->GrupoLotes->isVisible(), c.comLotes) << c.produto;
        for (w->QueryNFILote().primeiro(); !w->QueryNFILote().eof(); w->QueryNFILote().proximo())
            EXPECT_EQ(w->QueryNFILote().campo(QStringLiteral("nfiloteprocod")).inteiro(), c.produto);
    }
    w->close();
}

} // namespace
