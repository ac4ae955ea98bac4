// The cashier wizard: the operation written only while the order is at the cash desk, one
// invoice whichever station acts first, the hand-off to the point of sale only from the cash
// desk, the NF-e progress log, and the wizard window's roads.
#include "counter/AssistenteCaixaBalcao.h"
#include "counter/FormCaixaBalcaoRecebDetTEF.h"
#include "counter/FormCaixaBalcaoRecebTEF.h"
#include "counter/FormCaixaBalcaoTEF.h"
#include "sales/orders/PedidoTeste.h"

#include "framework/business/HistoricoNF.h"
#include "framework/db/Consulta.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"
#include "support/EscolhaPesquisa.h"
#include "support/ServidorLinhasStub.h"
#include "support/CertificadoTeste.h"
#include "edocs/ServidorSefazStub.h"
#include "edocs/nfe/ConfiguracaoNFe.h"
#include "framework/db/AcessoServidor.h"

#include "counter/LeitorCMC7.h"
#include "support/DireitosTeste.h"
#include "support/RelogioDeslocado.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QTextBrowser>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <atomic>
#include <thread>

namespace {

// Company 14800 with a series for the wizard's operations 211, 213 and 214 (kind "G", titles),
// customer 14801, seller 14802, cashier 14809, boleto 14810, plan 14820 (30 days), product
// 14900 (packaging 149001) with 100 in stock.
class AssistenteCaixaBalcaoTest : public TesteComBanco {
protected:
    // The base set-up runs first, then the company and customer rows, because the updates and
    // linked inserts that follow rely on them. Nearly every insert gives way to a row already
    // there ("on conflict do nothing", or "not exists" for el), so the set-up can be repeated over
    // an existing database. The other side of that rule is that changing a value in one of these
    // inserts has no effect where the row already exists.
    void SetUp() override
    {
        TesteComBanco::SetUp();
        PrepararEmpresaPedido(14800);
        PrepararClientePedido(14801, QStringLiteral("12345678000199"));
        // The cashier is the logged-in user during the whole test. AssistenteNFeTest reads this
        // same variable when it ties the cashier to a cash box.
        ParceiroUsuarioLogado = 14809;
        ExecutarTodos({
            QStringLiteral("update par set parfan = 'MERCADINHO' where parcod = 14801"),
            QStringLiteral("insert into par (parcod, pardes, parfan) values (14809, 'CAIXA TEF', 'CAIXA'), (14802, 'RCA TEF', 'ZE') on conflict do nothing"),
            QStringLiteral("insert into rca (rcaparcod) values (14802) on conflict do nothing"),
            QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnfcpr, opnf_nao_mov_est, opnftopnfcod, opnfsit) "
                           "values (211, 'NOTA IMPRESSA', 'S', 'G', 'G', 'S', 'N', 'VE', 'A'), (213, 'NFE BALCAO', 'S', 'G', 'NF', 'S', 'N', 'VE', 'A'), "
                           "(214, 'CUPOM PDV', 'S', 'G', 'CF', 'S', 'N', 'VE', 'A') on conflict do nothing"),
            QStringLiteral("insert into lay (laycod, laydes) values (14830, 'NFE TEF') on conflict do nothing"),
            QStringLiteral("insert into el (elempparcod, ellaycod, elseq, elserie) select 14800, 14830, 100, '1' "
                           "where not exists (select 1 from el where elempparcod = 14800 and ellaycod = 14830)"),
            QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (14800, 211, 14830), (14800, 213, 14830), (14800, 214, 14830) "
                           "on conflict do nothing"),
            QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgdisp, plpgpzmedio) values (14820, '30', '30', 1, 'S', 30) "
                           "on conflict do nothing"),
            QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tccom, tctipo) values (14810, 'BOLETO', 'BO', 'S', 'BOLETO') on conflict do nothing"),
            QStringLiteral("insert into gt (gtcod, gtdes, gtaliqicms, gtcfopcod, gtcfopncontricms) values (14800, 'SEM ICMS', 0, 5102, 5102) on conflict do nothing"),
            QStringLiteral("insert into pro (procod, prodes, proncm) values (14900, 'ARROZ TEF', '10063021') on conflict do nothing"),
            QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uvemult, uvetipo, uveun) values (149001, 14900, 'UNIDADE', 1, 'P', 'UN') on conflict do nothing"),
            QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estusacontrolelote, estgtcode, estgtcodi) values "
                           "(14800, 14900, 100, 'N', 14800, 14800) on conflict do nothing"),
        });
        EmpresaAtual = 14800;
        // Print requests are caught here as "key|parameters", so the tests can compare what would
        // have been printed. The function holds a pointer to this fixture, which is why TearDown
        // has to replace it before the fixture is destroyed.
        DefinirAberturaGerenciadorImpressao([this](const QString &chave, const QString &parametros) { impressos << chave + QLatin1Char('|') + parametros; });
        // The dialog responder is one instance shared by all the tests. Answers or texts left by
        // an earlier test would otherwise be used up or counted here.
        RespondedorDialogos::instancia().limpar();
    }
    // Puts an empty function in place of the one that writes into impressos. Without this, a later
    // print request would call into a fixture that no longer exists.
    void TearDown() override { DefinirAberturaGerenciadorImpressao({}); }

    // An order at the cash desk of 2 units at 10,00.
    static int pedidoCaixa()
    {
        // The code comes from the order sequence, so each call gives a new order and a test may
        // create several without a clash. The same number serves as order code and order number.
        const int p = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('pv_pvcod_seq')")));
        // The status "MP" with operation 211 is the starting point that situacao() later reports
        // as "MP/211". The tests of declined or merely displayed changes expect to find exactly
        // that value again.
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvrcaparcod, pvopnfcod, pvplpgcod, pvtccod, pvsta, "
                                       "pvsit, pvbloq, pvcanal, pvcadhorario) values (:0, :1, 14800, 14801, 14802, 211, 14820, 14810, 'MP', 'APROVADO', 'N', "
                                       "'BL', localtimestamp)"),
                        {p, p});
        // The item's amounts have to agree with each other: 2 units at 10 give the 20 in
        // pvivltotal. The "20,00" expected in the receipt tests comes from these figures.
        ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviqtdeatecar, "
                                       "pviuvemult, pvivltab, pvivlven, pvivltotal) values (:0, 14800, 14900, 149001, 1, 2, 2, 2, 1, 10, 10, 20)"),
                        p);
        // The totals are asked for only once the item is stored, since a call made before the
        // insert would find no item to add up.
        ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), p);
        return p;
    }
    // Takes the order from the real queue, so a test starts from the same structure the wizard
    // gets in use, and an order that does not qualify for the queue shows up here. ADD_FAILURE
    // marks the test as failed without stopping it, because the fatal assertions of GoogleTest
    // need a function returning void. The caller then goes on with an empty TPedidoCaixa.
    static TPedidoCaixa linha(int pedido)
    {
        for (const TPedidoCaixa &p : FilaCaixaBalcao(14800, false))
            if (p.pedido == pedido) return p;
        ADD_FAILURE() << "not queued " << pedido;
        return {};
    }
    // the order's row in the queue window, -1 when not listed
    static int linhaJanela(const TFormCaixaBalcaoTEF &fila, int pedido)
    {
        // The index found is valid for both fila.fila() and the rows of DBGridB, which the tests
        // use side by side. Callers check that it is not negative before indexing with it, as -1
        // converted to size_t would point far outside the vector.
        for (int i = 0; i < int(fila.fila().size()); ++i)
            if (fila.fila()[size_t(i)].pedido == pedido) return i;
        return -1;
    }
    // Joins status and operation in one text, such as "MP/211" at the cash desk or "EP/214" after
    // the hand-off, so one comparison shows that both changed together or that neither did.
    static QString situacao(int pedido)
    {
        return ValorTexto(SelecionarValor(QStringLiteral("select pvsta || '/' || pvopnfcod from pv where pvcod = :0"), pedido));
    }

    // One entry for each print request, in the order made, such as "RASCUNHO_NF|P_NFCOD=15" for a
    // draft of invoice 15. Comparing the whole list also shows that nothing else was printed.
    QStringList impressos;
};

// Forces two stations to invoice one order at the same time. The thread runs the invoicing
// function and keeps its transaction open; the wizard then tries the same order and has to wait;
// the thread commits, and the wizard ends with an error instead of a second invoice. The second
// half checks what an already invoiced order refuses and what an order still at the cash desk
// accepts.
TEST_F(AssistenteCaixaBalcaoTest, DoisCaixasUmaNotaECupomSoDoCaixa)
{
    const int pedido = pedidoCaixa();
    const TPedidoCaixa p = linha(pedido);
    ASSERT_TRUE(DefinirOperacaoAssistente(pedido, 14800, kOperacaoNotaImpressa));
    // the counter cashier invoices the order on another station while the wizard tries it
    std::atomic<int> pid{0};
    // Both threads touch these flags, hence the atomics. The main thread waits on pronto and reads
    // faturou only after the join.
    std::atomic<bool> faturou{false}, pronto{false};
    std::thread outro([&] {
        // The rival needs a database session of its own. On the shared connection both attempts
        // would belong to one transaction and could never block each other.
        auto b = BancoTeste::novaConexao(QStringLiteral("caixa_tef_b"));
        b->iniciarTransacao();
        TConsulta fat(QStringLiteral("select * from f_realizar_faturamento(14809, 14800, :0, 0, localtimestamp, localtimestamp, 0, 0, 0)"), b.get());
        fat.definirParametro(0, pedido);
        fat.abrir();
        faturou = fat.valor(0).toInt() > 0;
        // Raised after the invoicing has run but before the commit. The wizard therefore starts
        // while the rival's changes are still uncommitted, which is the moment the test is about.
        pronto = true;
        // Holds the commit back until the wizard's session is waiting. Committing earlier would
        // let the wizard meet an order already finished, and the overlap would not be tested.
        BancoTeste::aguardarBloqueio(pid);
        b->confirmarTransacao();
    });
    while (!pronto) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The backend number of the main session, which the thread needs to recognise whose wait it is
    // looking for. It is stored just before the wizard's attempt; until then the thread sees 0.
    pid = Contar(QStringLiteral("select pg_backend_pid()"));
    QString erro;
    // The expected error is caught here so that control reaches the join below. Destroying a
    // std::thread that is still joinable ends the whole program.
    try {
        FaturarPedidoAssistente(p, kOperacaoNotaImpressa);
    } catch (const ErroCaixaBalcao &e) {
        erro = e.mensagem();
    }
    // The count of invoices has to come after this join, because only then is the rival's commit
    // certain to have happened.
    outro.join();
    EXPECT_TRUE(faturou);
    // Only the beginning of the message is compared, up to the dash after the order number. The
    // reason that follows is left open.
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Erro no Faturamento do Pedido: %1 - ").arg(pedido))) << erro.toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfpvcod = :0"), pedido), 1);

    // invoiced meanwhile: never handed to the point of sale, nor given another operation
    const QString antes = situacao(pedido);
    // Both refusals have to come back as false and leave status and operation as they were. The
    // comparison is with the state read just before, so it holds whatever status the rival's
    // invoicing gave the order.
    EXPECT_FALSE(EntregarPedidoPDV(pedido, 14800));
    EXPECT_FALSE(DefinirOperacaoAssistente(pedido, 14800, kOperacaoNFe));
    EXPECT_EQ(situacao(pedido), antes);

    // from the cash desk: 214 and "EP", once
    const int outroPedido = pedidoCaixa();
    EXPECT_TRUE(EntregarPedidoPDV(outroPedido, 14800));
    EXPECT_EQ(situacao(outroPedido), QStringLiteral("EP/214"));
    // The first hand-off moved the order from "MP" to "EP", so it is no longer at the cash desk
    // and a repeated call finds nothing to hand over.
    EXPECT_FALSE(EntregarPedidoPDV(outroPedido, 14800));
}

// With the workstation's clock two hours off, the wizard's invoice carries the server's issue
// and exit time.
TEST_F(AssistenteCaixaBalcaoTest, NotaComAHoraDoServidor)
{
    const int pedido = pedidoCaixa();
    ASSERT_TRUE(DefinirOperacaoAssistente(pedido, 14800, kOperacaoNotaImpressa));
    // The shift lasts as long as this object, so everything below runs with the false clock,
    // including the invoicing.
    RelogioDeslocado relogio(-2);
    const QDateTime servidor = DataHoraServidor();
    // Proves that the test can tell the two clocks apart: the shift of two hours is 7200 seconds,
    // and at least 3600 of them must show. If the shift had no effect, the checks below would pass
    // without showing which clock was used.
    ASSERT_GT(std::abs(QDateTime::currentDateTime().secsTo(servidor)), 3600) << "the client clock is not off";
    const ResultadoFaturamentoCaixa r = FaturarPedidoAssistente(linha(pedido), kOperacaoNotaImpressa);
    ASSERT_GT(r.notaFiscal, 0);
    // Exit date and exit time are stored in separate columns and added in SQL, so they can be
    // compared as one moment. Several columns selected together come back as a list, read by
    // position below.
    const QVariantList nota = SelecionarValor(QStringLiteral("select nfcadhorario, nfdtsai + nfhrsai, nfdtemi from nf where nfcod = :0"), r.notaFiscal).toList();
    // Only the first two values are moments; the third is a plain date and is compared on its own.
    // The 120 seconds leave room for a slow run and stay far below the 7200 of the shifted clock.
    for (const QVariant &v : nota.mid(0, 2)) EXPECT_LT(std::abs(servidor.secsTo(v.toDateTime())), 120) << v.toDateTime().toString(Qt::ISODate).toStdString();
    EXPECT_EQ(nota.value(2).toDate(), servidor.date());
}

TEST_F(AssistenteCaixaBalcaoTest, ProgressoDaNFeSemPerguntasEComCores)
{
    QStringList mostrados;
    // Stands in for the real dialog. The 1 it returns differs from the 6 and the 0 expected below,
    // so those answers cannot have come from a dialog that was shown.
    TProgressoNFeAssistente prog([&](const QString &t, int) {
        mostrados << t;
        return 1;
    });
    // The generation question gets its answer, 6, and the count of generated notes gets 0, both
    // without the callback being called. The expired certificate further down does reach it, so a
    // real problem is still put before the cashier.
    EXPECT_EQ(prog.MostrarDialogo(QStringLiteral("Gerar NF-e?"), 16, 6), 6);
    EXPECT_EQ(prog.MostrarDialogo(QStringLiteral("1 NF-e gerada"), 8, 7), 0);
    EXPECT_TRUE(mostrados.isEmpty());
    prog.MostrarDialogo(QStringLiteral("Certificado vencido"), 4, 2);
    EXPECT_EQ(mostrados, QStringList{QStringLiteral("Certificado vencido")});

    struct Caso { const char *resultado; const char *cor; };
    for (const Caso c : {Caso{"confirmada", "green"}, Caso{"denegada", "#FF9933"}, Caso{"rejeitada", "red"}}) {
        // Each block has to stand alone, since the check below wants the coloured font tag at the
        // very start of the HTML.
        prog.Limpar();
        // The reason text carries angle brackets on purpose. It has to come out as "&lt;ok&gt;",
        // otherwise text received from the tax authority would be read as markup in the log.
        prog.AdicionarRetornoEnvio(QStringLiteral("15-1"), QStringLiteral("3526"), 100, QStringLiteral("Autorizado <ok>"), QString::fromLatin1(c.resultado));
        const QString html = prog.html();
        EXPECT_TRUE(html.startsWith(QStringLiteral("<font color = '%1'><br>").arg(QLatin1String(c.cor)))) << html.toStdString();
        EXPECT_TRUE(html.contains(QStringLiteral("      Numero : 15-1<br>")));
        EXPECT_TRUE(html.contains(QStringLiteral("      Motivo : Autorizado &lt;ok&gt;<br>")));
        EXPECT_TRUE(html.contains(QStringLiteral("      Status : %1<br>").arg(QLatin1String(c.resultado))));
    }
    prog.Limpar();
    // The answer to a query is written by another method with wider labels: "Motivo   :" here
    // against "Motivo :" in the block of a sending. The two must not be mixed up in comparisons,
    // though a denial has the same colour in both.
    prog.AdicionarRetornoConsulta(QStringLiteral("15-1"), QStringLiteral("3526"), QString(), QString(), QString(), QStringLiteral("Uso denegado"),
                                  QStringLiteral("denegada"));
    EXPECT_TRUE(prog.html().contains(QStringLiteral("<font color = '#FF9933'>")));
    EXPECT_TRUE(prog.html().contains(QStringLiteral("      Motivo   : Uso denegado<br>")));
}

// Runs the hand-off twice, with a point of sale that answers and with none listening. The order
// changes status and the window closes as accepted in both cases; only the final message and the
// received text differ.
TEST_F(AssistenteCaixaBalcaoTest, CupomFiscalEntregaAoPDVEFecha)
{
    struct Caso {
        const char *nome;
        bool servidor;
        // The text the last dialog must contain. Null means that the exchange cannot succeed, and
        // the test then checks that the confirmation is absent.
        const char *mensagem;
        int tipo;
    };
    const Caso casos[] = {
        {"PDV confirma", true, "Favor efetivar pedido no PDV.", 8},
        {"PDV fora do ar", false, nullptr, 4},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        RespondedorDialogos &r = RespondedorDialogos::instancia();
        r.limpar();
        // A new order for each case, because the case before has already moved its own away from
        // the cash desk.
        const int pedido = pedidoCaixa();
        ServidorLinhasStub pdv;
        // The stub is told to wait for one line and then send two. Both replies, the closing "fim"
        // included, are expected in MemoRetTCP.
        pdv.esperar(1).enviar(QStringLiteral("pedido recebido")).enviar(QStringLiteral("fim"));
        TFormCaixaBalcaoRecebTEF w(linha(pedido));
        // The window shows the trade names: parfan was set to "MERCADINHO" and "ZE", while the
        // seller's full name is "RCA TEF".
        EXPECT_EQ(w.EditCliDes->text(), QStringLiteral("MERCADINHO"));
        EXPECT_EQ(w.EditRcaDes->text(), QStringLiteral("ZE"));
        w.EditHost->setText(QStringLiteral("127.0.0.1"));
        w.EditPorta->setText(QString::number(c.servidor ? pdv.porta() : ServidorLinhasStub::portaSemServico()));
        // The answers are queued before the click, since bbECFClick returns only after its dialogs
        // are closed. The first answers the confirmation, the second dismisses the message about
        // the exchange.
        r.responder(QStringLiteral("Sim"));
        r.responder(QStringLiteral("OK"));
        w.bbECFClick();
        EXPECT_EQ(situacao(pedido), QStringLiteral("EP/214"));   // the order is handed over whatever the exchange did
        // A fatal check, because first() and last() below need entries to look at. It also rules
        // out a third dialog.
        ASSERT_EQ(r.textos().size(), 2);
        EXPECT_TRUE(r.textos().first().contains(QStringLiteral("Tem certeza que deseja imprimir Cupom Fiscal?")));
        if (c.mensagem) {
            EXPECT_TRUE(r.textos().last().contains(QString::fromUtf8(c.mensagem)));
        } else {
            EXPECT_FALSE(r.textos().last().contains(QStringLiteral("Favor efetivar pedido no PDV.")));
        }
        // Accepted even when nobody answered at the port: by then the order has been handed over,
        // so the wizard has no step left for it.
        EXPECT_EQ(w.result(), int(QDialog::Accepted));
        if (c.servidor) {
            EXPECT_EQ(w.MemoRetTCP->toPlainText(), QStringLiteral("pedido recebido\nfim"));
        }
    }
    // host and port typed are remembered for the user
    const TConfiguracaoPDV lida = LerConfiguracaoPDV();
    EXPECT_EQ(lida.host, QStringLiteral("127.0.0.1"));
    // The settings are stored for the user and would outlast the test, so an empty configuration
    // is written over them.
    GravarConfiguracaoPDV({});
}

// Follows a printed invoice from the queue to the settled payment. Declining must leave no trace;
// accepting invoices the order, prints the draft and moves on to the receipt; paying in cash then
// leads to the last page. Each stage works on the data left by the one before, so the order of the
// blocks matters.
TEST_F(AssistenteCaixaBalcaoTest, NotaImpressaFaturaImprimeRascunhoEMostraOTotal)
{
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    const int pedido = pedidoCaixa();
    // declined: the operation stays 211, the order at the cash desk
    {
        TFormCaixaBalcaoRecebTEF w(linha(pedido));
        r.responder(QStringLiteral("Não"));
        // The operation and the page are both checked after the refusal: a wizard that wrote the
        // operation or moved on before asking would be caught here.
        w.bbNFClick();
        EXPECT_EQ(situacao(pedido), QStringLiteral("MP/211"));
        EXPECT_EQ(w.PageControl1->currentIndex(), 0);
    }
    TFormCaixaBalcaoTEF fila;
    DarTodosDireitos(fila, QStringLiteral("formcaixabalcaotef"));
    fila.SelecionarPedidosPendentes();
    const int linhaFila = linhaJanela(fila, pedido);
    ASSERT_GE(linhaFila, 0);
    EXPECT_EQ(fila.DBGridB->item(linhaFila, 0)->text(), QStringLiteral("MERCADINHO"));

    // The wizard is opened with the row of the queue window itself, the same data a cashier's
    // choice there would pass on.
    TFormCaixaBalcaoRecebTEF w(fila.fila()[size_t(linhaFila)]);
    r.responder(QStringLiteral("Sim"));
    // the cashier has no cash box of his own: arriving at the receipt opens the cash boxes' list
    // (none yet in the company: the list says so)
    bool listaCaixas = false;
    // This answer is a function that gets the open dialog. It records that the list appeared and
    // closes it without a choice, so no cash box is selected and the test types one in later.
    r.responderCom([&](QWidget *d) {
        listaCaixas = true;
        d->close();
    });
    // This one call runs the whole sequence: the confirmation, the invoicing, the draft and the
    // arrival at the receipt, where the list of cash boxes opens. Both answers therefore have to
    // be waiting already.
    w.bbNFClick();
    EXPECT_TRUE(listaCaixas);
    const int nota = Contar(QStringLiteral("select nfcod from nf where nfpvcod = :0"), pedido);
    ASSERT_GT(nota, 0);
    EXPECT_EQ(w.EditNFCod->text().toInt(), nota);
    // Comparing the full list also proves that the declined attempt above printed nothing, since
    // the list was never emptied in between.
    EXPECT_EQ(impressos, QStringList{QStringLiteral("RASCUNHO_NF|P_NFCOD=%1").arg(nota)});
    // Page 2 is the receipt. The tests also meet page 0, where the wizard starts, page 1,
    // "Progresso", and page 3, "Parcelas Efetivadas". A printed invoice ends up directly on the
    // receipt, not on the progress page.
    EXPECT_EQ(w.PageControl1->currentIndex(), 2);
    // the sum of the invoice's receivable titles
    EXPECT_EQ(w.EditTotal->text(), ValorDecimal(SelecionarValor(QStringLiteral("select sum(cprvt) from cpr where cprnfcod = :0"), nota)).paraTextoBR(2));
    // The fixed amount backs up the comparison with the database. If the titles themselves had
    // been created with a wrong value, the sum and the field would still agree, but not with 2 x
    // 10,00.
    EXPECT_EQ(w.EditTotal->text(), QStringLiteral("20,00"));
    EXPECT_EQ(w.EditDocV->text(), QStringLiteral("20,00"));   // the first instalment proposed
    EXPECT_EQ(w.DBGridCprpg->rowCount(), 1);
    EXPECT_FALSE(w.bbVoltar->isVisibleTo(&w));
    EXPECT_EQ(r.naoEsperados(), 0);

    // paid in cash: settled, "Parcelas Efetivadas" with its document
    ExecutarTodos({QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tccom, tctipo, tcbaidoc, tclancx) values "
                                  "(14811, 'DINHEIRO', 'DH', 'S', 'DINHEIRO', 'S', 'S') on conflict do nothing"),
                   QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes, cxtipo) values (14800, 14800, 'CAIXA TEF', 'CAIXA') on conflict do nothing"),
                   QStringLiteral("insert into car (carempparcod, carcod, carnum, carsta) select 14800, 14881, 1, 'MT' "
                                  "where not exists (select 1 from car where carcod = 14881)")});
    // The titles get their account only now, after the window has already read them. The window
    // keeps what it loaded, which is why CarregarRecebimento is called again before paying.
    ExecutarComando(QStringLiteral("update cpr set cpr_conta_id = 1, cpr_cc_id = 1 where cprnfcod = :0"), nota);
    ExecutarComando(QStringLiteral("update pv set pvcarcod = 14881 where pvcod = :0"), pedido);
    // The cash box is given by its code, because the list opened on arrival was closed without
    // choosing one.
    w.EditCxCod->setText(QStringLiteral("14800"));
    w.CarregarRecebimento();   // the titles read again with their account
    w.EditTCCod->setText(QStringLiteral("14811"));
    w.LancarPagamento();
    // A refusal to post the payment would appear as a dialog nobody expected, so its text is
    // printed to explain the failure.
    EXPECT_EQ(r.naoEsperados(), 0) << r.ultimoTexto().toStdString();
    EXPECT_EQ(w.PageControl1->currentIndex(), 3);
    EXPECT_EQ(w.DBGridDocEF->rowCount(), 1);
    // One title of 20,00 paid in full: 20,00 settled and 20,00 - 20,00 = 0,00 left.
    EXPECT_EQ(w.EditEfTotalPago->text(), QStringLiteral("20,00"));
    EXPECT_EQ(w.EditEfResta->text(), QStringLiteral("0,00"));
}

// Checks how the magnetic line of a cheque is cut into bank, branch, number and account, first
// through the function and then through the dialog that uses it.
TEST_F(AssistenteCaixaBalcaoTest, ChequeLidoDaLinhaCMC7)
{
    TDocumentoRecebimento d;
    // In the first group, 23700015, bank is 237 and branch 0001, with the last digit left out. In
    // the second, 0180001235, the number is 000123, after the leading 018 and before the final 5.
    // In the third, 700001234568, the account digits 00123456 lose their leading zeros and the
    // last one is set apart: 12345-6.
    EXPECT_TRUE(PreencherChequeCMC7(QStringLiteral("<23700015<0180001235>700001234568:"), d));
    EXPECT_EQ(d.banco, 237);
    EXPECT_EQ(d.agencia, QStringLiteral("0001"));
    EXPECT_EQ(d.conta, QStringLiteral("12345-6"));
    EXPECT_EQ(d.numero, QStringLiteral("000123"));
    TDocumentoRecebimento vazio;
    // A single letter where a digit belongs makes the whole line fail. The document must then be
    // left untouched: bank 0 and empty texts, not the parts that could still be read.
    EXPECT_FALSE(PreencherChequeCMC7(QStringLiteral("<2370X015<0180001235>700001234568:"), vazio));
    EXPECT_EQ(vazio.banco, 0);
    EXPECT_TRUE(vazio.agencia.isEmpty() && vazio.conta.isEmpty() && vazio.numero.isEmpty());

    TFormCaixaBalcaoRecebDetTEF dialogo;
    dialogo.EditCMC7->setText(QStringLiteral("<00112345<0180004565>709876543218:"));
    // The handler is called directly, because the dialog is never shown and the field has no focus
    // to lose.
    dialogo.EditCMC7Exit();
    // The field keeps the bank's three digits, "001", although the document holds the bank as a
    // number. In the third group, 709876543218, the account is taken from 87654321, without the
    // leading 709 and the final 8, which gives 8765432-1.
    EXPECT_EQ(dialogo.EditBanCod->text(), QStringLiteral("001"));
    EXPECT_EQ(dialogo.EditAg->text(), QStringLiteral("1234"));
    EXPECT_EQ(dialogo.EditCC->text(), QStringLiteral("8765432-1"));
    EXPECT_EQ(dialogo.EditNum->text(), QStringLiteral("000456"));
}

// The simulated cheque reader: a line appended to its file is a cheque passed through it. Lines
// already there when it starts are skipped; a line still being written waits for its end; the
// dialog's wait fills the fields from a good line and nothing from an unreadable one.
TEST_F(AssistenteCaixaBalcaoTest, LeitorCMC7AlimentadoPorArquivo)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("cmc7.txt"));
    // Opens and closes the file on every call, so the bytes are on disk before the reader looks. A
    // failed assertion inside a lambda leaves only the lambda, not the test.
    const auto acrescentar = [&](const QByteArray &b) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(b);
    };
    acrescentar("<34100012<0180015065>100000012345:\n");
    // Created after the first line was written, since the reader's starting point is the end of
    // what the file holds at that moment.
    TLeitorCMC7Arquivo leitor(arquivo);
    EXPECT_TRUE(leitor.ProximaLinha().isEmpty());   // passed before the reader started
    acrescentar("<23700015<0180001235>7000012");
    EXPECT_TRUE(leitor.ProximaLinha().isEmpty());   // not ended yet
    // One write completes the half line and adds a whole second one. The reader has to join
    // "7000012" and "34568:", drop the carriage return, and hand out one line for each call,
    // keeping the second for the next.
    acrescentar("34568:\r\n<00112345<0180004565>709876543218:\n");
    EXPECT_EQ(leitor.ProximaLinha(), QStringLiteral("<23700015<0180001235>700001234568:"));
    EXPECT_EQ(leitor.ProximaLinha(), QStringLiteral("<00112345<0180004565>709876543218:"));
    EXPECT_TRUE(leitor.ProximaLinha().isEmpty());
    // a line that never ends is dropped, not kept growing
    acrescentar(QByteArray(TLeitorCMC7Arquivo::TamanhoMaximoLinha + 10, '9'));
    EXPECT_TRUE(leitor.ProximaLinha().isEmpty());
    // The leading line break ends the run of nines. The next line returned has to be the good
    // cheque, with neither the nines nor a remainder of them in front.
    acrescentar("\n<34100012<0180015065>100000012345:\n");
    EXPECT_EQ(leitor.ProximaLinha(), QStringLiteral("<34100012<0180015065>100000012345:"));
    // emptied: starts over
    QFile::remove(arquivo);
    // The new file is shorter than what the reader has already gone through. Continuing from the
    // old position would miss this line, so the reader has to notice the change and read from the
    // start.
    acrescentar("<00112345<0180004565>709876543218:\n");
    EXPECT_EQ(leitor.ProximaLinha(), QStringLiteral("<00112345<0180004565>709876543218:"));

    // the dialog: no reader, no button; with it, a good line fills, an unreadable one does not
    DefinirLeitorCMC7(nullptr);
    {
        // The window decides about its button from the reader registered at that time, so each
        // dialog is created after DefinirLeitorCMC7 and lives in a block of its own.
        TFormCaixaBalcaoRecebDetTEF semLeitor;
        EXPECT_TRUE(semLeitor.bbLerCMC7->isHidden());
        EXPECT_FALSE(semLeitor.LerCMC7Leitor());
    }
    // Ownership of the reader passes to the program with the unique_ptr. It starts on a file that
    // already has a line in it, which it skips, so only the cheques appended below can reach the
    // dialog.
    DefinirLeitorCMC7(std::make_unique<TLeitorCMC7Arquivo>(arquivo));
    {
        TFormCaixaBalcaoRecebDetTEF dialogo;
        EXPECT_FALSE(dialogo.bbLerCMC7->isHidden());
        // The limit is in milliseconds, and the call returns at once with the wait still running,
        // as the next check shows. The waiting goes on in the event loop, so the test has to
        // process events for the cheque to be noticed.
        dialogo.AguardarLeitor(5000);
        EXPECT_TRUE(dialogo.AguardandoLeitor());
        acrescentar("<23700015<0180001235>700001234568:\n");
        QElapsedTimer t;
        // The test's own limit of 5 seconds bounds both waiting loops, so a wait that never ended
        // would appear as a failed check and not as a test that hangs.
        t.start();
        while (dialogo.AguardandoLeitor() && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_FALSE(dialogo.AguardandoLeitor());
        EXPECT_EQ(dialogo.EditBanCod->text(), QStringLiteral("237"));
        EXPECT_EQ(dialogo.EditAg->text(), QStringLiteral("0001"));
        EXPECT_EQ(dialogo.EditCC->text(), QStringLiteral("12345-6"));
        EXPECT_EQ(dialogo.EditNum->text(), QStringLiteral("000123"));
        acrescentar("<2370X015<0180001235>700001234568:\n");
        // True here means that a line was read, not that it was understood. The raw text is shown
        // in EditCMC7, while the fields keep the values of the cheque before it.
        EXPECT_TRUE(dialogo.LerCMC7Leitor());
        EXPECT_EQ(dialogo.EditCMC7->text(), QStringLiteral("<2370X015<0180001235>700001234568:"));
        EXPECT_EQ(dialogo.EditNum->text(), QStringLiteral("000123"));   // nothing filled from it
        // the limit passes with no cheque: the wait ends
        dialogo.AguardarLeitor(400);
        t.restart();
        while (dialogo.AguardandoLeitor() && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_FALSE(dialogo.AguardandoLeitor());
        EXPECT_TRUE(dialogo.bbLerCMC7->isEnabled());
    }
    // The reader is shared by the whole program and points to a file in the temporary folder. It
    // is removed before that folder goes and before another test could find it.
    DefinirLeitorCMC7(nullptr);
}

// The queue shows the plan's and the operation's names, the customer's locality, city and
// state, and lists an order without items too.
TEST_F(AssistenteCaixaBalcaoTest, FilaMostraNomesELocalEPedidoSemItens)
{
    const int pedido = pedidoCaixa();
    // An order with a header and no items. A queue that reached orders through an inner join on
    // the items would lose it, hence the separate check that it is listed.
    const int semItens = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('pv_pvcod_seq')")));
    // Qt's arg() replaces every "%1" in the text, so the one number fills both the order code and
    // the order number.
    ExecutarTodos({QStringLiteral("insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvrcaparcod, pvopnfcod, pvplpgcod, pvtccod, pvsta, pvsit, "
                                  "pvbloq, pvcanal, pvcadhorario) values (%1, %1, 14800, 14801, 14802, 211, 14820, 14810, 'MP', 'APROVADO', 'N', 'BL', "
                                  "localtimestamp)").arg(semItens),
                   QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (14890, 'CAMPINAS', 'SP') on conflict do nothing"),
                   QStringLiteral("insert into loc (loccod, locdes) values (14891, 'CENTRO') on conflict do nothing"),
                   QStringLiteral("update cli set climuncodent = 14890, cliloccod = 14891 where cliparcod = 14801")});
    TFormCaixaBalcaoTEF fila;
    fila.SelecionarPedidosPendentes();
    // The items-free order only has to appear; the cells are checked on the other one.
    ASSERT_GE(linhaJanela(fila, semItens), 0);
    const int l = linhaJanela(fila, pedido);
    ASSERT_GE(l, 0);
    QStringList cabecalhos;
    for (int c = 0; c < fila.DBGridB->columnCount(); ++c) cabecalhos << fila.DBGridB->horizontalHeaderItem(c)->text();
    // This order of headings gives the column numbers used below: 6 is the plan, 9 and 10 are the
    // operation's code and name, 13 to 15 are the locality, city and state.
    EXPECT_EQ(cabecalhos, (QStringList{"Cliente", "Dt.Lan", "Pedido", "Total", "Vl.Atendido", "Cob", "Pl.Pg", "Carreg", "Sta", "Cód.Op", "Operação",
                                       "Fantasia", "Vendedor", "Localidade", "Cidade", "UF"}));
    const auto celula = [&](int c) { return fila.DBGridB->item(l, c)->text(); };
    // The expected name is read from the table because the set-up leaves an existing plan as it
    // was, so the stored name is the only sure reference.
    EXPECT_EQ(celula(6), ValorTexto(SelecionarValor(QStringLiteral("select plpgdes from plpg where plpgcod = 14820"))));
    EXPECT_EQ(celula(9), QStringLiteral("211"));
    EXPECT_EQ(celula(10), QStringLiteral("NOTA IMPRESSA"));
    EXPECT_EQ(celula(13), QStringLiteral("CENTRO"));
    EXPECT_EQ(celula(14), QStringLiteral("CAMPINAS"));
    EXPECT_EQ(celula(15), QStringLiteral("SP"));
}

// The queue's "Cód.Op" cell: a qualifying operation changes the row shown (its kind and
// colour), never the order; an operation outside the company's list, or for CPF sales only
// to a CPF-less list, puts the row's operation back. Only that cell is editable.
TEST_F(AssistenteCaixaBalcaoTest, OperacaoDigitadaNaFilaSoMudaALinha)
{
    const int pedido = pedidoCaixa();
    // The operation exists but has no eol row for company 14800, and that link is what puts an
    // operation on the company's list.
    ExecutarTodos({QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnfsit) values (14870, 'FORA DA EMPRESA', 'S', 'G', 'NF', 'A') "
                                  "on conflict do nothing")});
    TFormCaixaBalcaoTEF fila;
    DarTodosDireitos(fila, QStringLiteral("formcaixabalcaotef"));
    fila.SelecionarPedidosPendentes();
    const int l = linhaJanela(fila, pedido);
    ASSERT_GE(l, 0);
    EXPECT_FALSE(fila.DBGridB->item(l, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(fila.DBGridB->item(l, TFormCaixaBalcaoTEF::ColunaOperacao)->flags() & Qt::ItemIsEditable);
    struct Caso {
        const char *digitado;
        bool aceito;
        const char *codigo, *nome;
    };
    // The cases depend on their order. The first moves the row from 211 to 213, so the two
    // refusals after it have to bring back 213, the row's current operation, and not the order's
    // stored 211.
    for (const Caso c : {Caso{"213", true, "213", "NFE BALCAO"}, Caso{"14870", false, "213", "NFE BALCAO"}, Caso{"abc", false, "213", "NFE BALCAO"},
                         Caso{"214", true, "214", "CUPOM PDV"}}) {
        // Changing the item's text sets off the same handling as typing in the cell. Code, cell
        // text and name are then compared, so a refusal has to restore what is shown as well as
        // the data behind it.
        fila.DBGridB->item(l, TFormCaixaBalcaoTEF::ColunaOperacao)->setText(QString::fromLatin1(c.digitado));
        EXPECT_EQ(fila.fila()[size_t(l)].operacao, QString::fromLatin1(c.codigo).toInt()) << c.digitado;
        EXPECT_EQ(fila.DBGridB->item(l, TFormCaixaBalcaoTEF::ColunaOperacao)->text(), QString::fromLatin1(c.codigo)) << c.digitado;
        EXPECT_EQ(fila.DBGridB->item(l, 10)->text(), QString::fromLatin1(c.nome)) << c.digitado;
        // The same value is passed straight to the method because setText gives no result. This
        // shows whether it was accepted, which the row alone would not tell for a refused code.
        EXPECT_EQ(fila.AlterarOperacaoLinha(l, QString::fromLatin1(c.digitado)), c.aceito) << c.digitado;
    }
    // The colour belongs to 214, the last operation accepted by the loop.
    EXPECT_EQ(fila.DBGridB->item(l, 0)->foreground().color(), QColor(Qt::blue));
    EXPECT_EQ(situacao(pedido), QStringLiteral("MP/211"));   // nothing stored
    // a customer with a CPF: only operations sold to CPF
    ExecutarComando(QStringLiteral("update par set parcnpjcpf = '123.456.789-09' where parcod = 14801"));
    // Operation 213 was accepted a moment ago for the customer with a CNPJ. The window is not
    // reloaded between the updates and these calls, so both the refusal and the later acceptance
    // rest on data read at the time of the call.
    EXPECT_FALSE(fila.AlterarOperacaoLinha(l, QStringLiteral("213")));
    ExecutarComando(QStringLiteral("update eol set eol_vende_cpf = 'S' where eolempparcod = 14800 and eolopnfcod = 213"));
    EXPECT_TRUE(fila.AlterarOperacaoLinha(l, QStringLiteral("213")));

    // a code the list does not hold opens the list, whose choice changes the row; a blank in
    // the cell opens it too
    auto &r = RespondedorDialogos::instancia();
    // Clears whatever the refused codes above left in the responder, so that the count of pending
    // answers below speaks only of this list.
    r.limpar();
    r.responderCom(EscolherNaLista(QStringLiteral("213"), 0));
    fila.DBGridB->item(l, TFormCaixaBalcaoTEF::ColunaOperacao)->setText(QStringLiteral("14870"));
    // No answer left means the list did open and took the choice.
    EXPECT_EQ(r.pendentes(), 0);
    EXPECT_EQ(fila.fila()[size_t(l)].operacao, 213);
    // The key press is sent to the table, which applies it to its current cell, so the operation
    // cell has to be made current first.
    fila.DBGridB->setCurrentCell(l, TFormCaixaBalcaoTEF::ColunaOperacao);
    bool listou = false;
    r.responderCom([&](QWidget *w) {
        listou = true;
        w->close();
    });
    QTest::keyClick(fila.DBGridB, Qt::Key_Space);
    EXPECT_TRUE(listou);
    // Closing the list without choosing keeps the row's operation.
    EXPECT_EQ(fila.fila()[size_t(l)].operacao, 213);
    r.limpar();
}

// "2-&NFe" against the SEFAZ stub, the wizard reading its settings as the program does: the
// company's conf row (folders, certificate serial, state), the INI beside the program (its
// WebService/URL at the stub) and this workstation's certificate folder and password.
class AssistenteNFeTest : public AssistenteCaixaBalcaoTest {
protected:
    // Goes into both the generated certificate and the company's conf row. The two have to match
    // for the program to find the certificate that signs the note.
    static inline const QString SerieCertificado = QStringLiteral("5A6B7C8D");

    // Adds to the base fixture what a real sending needs: a certificate, a program folder, folders
    // for the files, and complete tax data for issuer, customer and product. The base set-up has
    // to come first, because most of the statements here are updates, and an update of a row that
    // is not there changes nothing and reports no error.
    void SetUp() override
    {
        AssistenteCaixaBalcaoTest::SetUp();
        ASSERT_TRUE(pasta.isValid());
        // A new random password for each run, used to create the certificate and then stored in
        // the workstation's settings, so the program has to get it from there.
        const QString senha = QStringLiteral("Pfx-%1").arg(QRandomGenerator::system()->generate64(), 0, 16);
        ASSERT_TRUE(QFile::exists(GerarCertificadoA1Teste(caminho("cert"), senha, SerieCertificado,
                                                          QStringLiteral("EMPRESA NFE TEF LTDA:11222333000181"))));
        // These are the settings of the user who runs the tests, not a file in the temporary
        // folder. TearDown therefore removes the whole "nfe" group.
        QSettings estacao(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Zorvane"), QStringLiteral("Zorvane"));
        estacao.setValue(QStringLiteral("nfe/pastaCertificados"), caminho("cert"));
        estacao.setValue(QStringLiteral("nfe/senhaCertificado"), senha);
        // the program's folder holds the INI and the schemas installed with it
        for (const char *p : {"programa", "xml", "inst", "pdf"}) QDir().mkpath(caminho(p));
        // A link is enough for the schemas: the program finds them in its own folder while the
        // files stay where the build put them. The same files are given to the stub, so sender and
        // receiver check against the same rules.
        ASSERT_TRUE(QFile::link(pastaSchemas(), caminho("programa/Schemas")));
        DefinirPastaPrograma(caminho("programa"));
        // the DANFE goes to the default printer: a print server nobody answers keeps a real
        // printer of the machine out of the test (the log says none was found)
        cupsAntes = qgetenv("CUPS_SERVER");
        // The old value was saved just before, so TearDown can put it back. The path is inside the
        // temporary folder, where no socket is ever created.
        qputenv("CUPS_SERVER", caminho("sem-impressora.sock").toLocal8Bit());
        ExecutarTodos({
            QStringLiteral("insert into mun (muncod, mundes, munufsigla, muncodibge) values (14890, 'SÃO PAULO', 'SP', 3550308) on conflict do nothing"),
            QStringLiteral("update par set pardes = 'EMPRESA NFE TEF LTDA', parfan = 'NFE TEF', parcnpjcpf = '11.222.333/0001-81', "
                           "parierg = '110.042.490.114', parrua = 'RUA DAS FLORES', parbai = 'CENTRO', parcep = '01001-000', parmuncod = 14890, "
                           "pardddfone = '11', parfone = '3333-4444' where parcod = 14800"),
            QStringLiteral("update emp set emp_crt = 3 where empparcod = 14800"),
            QStringLiteral("update par set pardes = 'MERCADINHO DO BAIRRO LTDA', parcnpjcpf = '60.701.190/0001-04', parrua = 'RUA DO COMÉRCIO', "
                           "parbai = 'BELA VISTA', parcep = '01310-100', parmuncod = 14890 where parcod = 14801"),
            QStringLiteral("update cli set cli_ie_ent = '110.042.490.114', climuncodent = 14890 where cliparcod = 14801"),
            QStringLiteral("update est set estcstpiscofinscod = '07' where estempparcod = 14800 and estprocod = 14900"),
            QStringLiteral("update gt set gtcst = '040', gtcstncontricms = '040' where gtcod = 14800"),
            // an operation of NF-e: not "G", kind "NF"
            QStringLiteral("update opnf set opnfsta = 'GC' where opnfcod = 213"),
        });
        // The three folders are the ones the tests look into afterwards: "inst" for the processed
        // note and "pdf" for the DANFE. They have to be the absolute paths below pasta that
        // caminho() builds.
        ExecutarComando(QStringLiteral("update conf set conf_usa_nfe = 'S', conf_dir_arq_xml = :0, confdirinst = :1, conf_dir_arq_pdf = :2, "
                                       "conf_cert_num_serie = :3, conf_nfe_uf = 'SP', conf_nfe_ordem_default = 0, conf_danfe_lay = 0, "
                                       "conf_nfe_cof_ref_prod = 0, conf_grava_xml_bd = 'S' where confempparcod = 14800"),
                        {caminho("xml"), caminho("inst"), caminho("pdf"), SerieCertificado});
    }
    // Undoes first what this class added and calls the base last. Settings, program folder and
    // environment belong to the process or the user, so nothing else would reset them for the next
    // test.
    void TearDown() override
    {
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Zorvane"), QStringLiteral("Zorvane")).remove(QStringLiteral("nfe"));
        DefinirPastaPrograma(QString());
        // qgetenv gives an empty value for a variable that was not set, so empty leads to removing
        // it and anything else is put back.
        if (cupsAntes.isEmpty()) qunsetenv("CUPS_SERVER");
        else qputenv("CUPS_SERVER", cupsAntes);
        // Has to be undone by hand: the base set-up inserts operation 213 with "on conflict do
        // nothing" and would leave the "GC" of an existing row, which the printed-invoice tests do
        // not expect.
        ExecutarComando(QStringLiteral("update opnf set opnfsta = 'G' where opnfcod = 213"));
        AssistenteCaixaBalcaoTest::TearDown();
    }
    QString caminho(const char *relativo) const { return pasta.filePath(QString::fromLatin1(relativo)); }
    // Found relative to the test program's own folder, so the result does not depend on the
    // directory the tests are started from.
    static QString pastaSchemas() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bin/Schemas")); }

    // The INI of the program pointed at the stub; the stub answers the batch with cStat for the
    // note it received.
    static void apontarPara(ServidorSefazStub &stub, int cStat, const QString &protocolo)
    {
        // Writes to the INI of the program folder chosen in SetUp, so the call has to come after
        // it. Each case calls this again, because a new stub has a new address.
        QSettings ini(ArquivoININFe(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("WebService/Ambiente"), QStringLiteral("1"));
        ini.setValue(QStringLiteral("WebService/URL"), stub.base());
        ini.setValue(QStringLiteral("WebService/TimeOut"), QStringLiteral("5000"));
        // Writes the values out at once, so the program's own reading of the INI finds the new
        // address.
        ini.sync();
        // The wrapper gives each reply the content type of SOAP 1.2. The reply functions take
        // their own copy of it, since this variable is gone when they run.
        const auto soap = [](const QByteArray &corpo) { return RespostaStub::texto(corpo, "application/soap+xml"); };
        stub.definir(QStringLiteral("NFeStatusServico4"), [soap](const QByteArray &) { return soap(ServidorSefazStub::Status(107)); });
        // The batch is answered with a receipt only, not with a result. The program has to come
        // back for the result, which the next reply gives.
        stub.definir(QStringLiteral("NFeAutorizacao4"),
                     [soap](const QByteArray &) { return soap(ServidorSefazStub::Recibo(QStringLiteral("351000000014901"))); });
        // The reply is built when the request arrives, because the key is known only once the note
        // has been received. The stub is held by reference for that and has to outlive the
        // requests. The batch is reported as processed, 104, in both cases; the cStat inside the
        // protocol decides the fate of the note.
        stub.definir(QStringLiteral("NFeRetAutorizacao4"), [soap, &stub, cStat, protocolo](const QByteArray &) {
            return soap(ServidorSefazStub::Lote(QStringLiteral("retConsReciNFe"), 104,
                                                {ServidorSefazStub::Protocolo(stub.chavesRecebidas.value(0), cStat, protocolo)}));
        });
    }
    // A null column and an empty one both come back as empty text, so comparing with QString() is
    // enough to show that nothing was recorded.
    static QString colunaNFe(const char *coluna, int nota)
    {
        // the column is one of this file's fixed names
        return ValorTexto(SelecionarValor(QStringLiteral("select coalesce(%1, '') from nfe where nfenfcod = :0").arg(QLatin1String(coluna)), nota)).trimmed();
    }
    // Searches the subfolders too, so the tests do not depend on how the program arranges its
    // files below the folder.
    QStringList arquivos(const char *sub, const QString &filtro) const
    {
        QStringList r;
        QDirIterator it(caminho(sub), {filtro}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) r << it.next();
        return r;
    }

    // The folder and all that was written in it disappear with the fixture, so each test starts
    // without files of another.
    QTemporaryDir pasta;
    QByteArray cupsAntes;
};

// 100: the note authorised, its protocol stored, the order invoiced and the receipt shown;
// 302: the denial recorded in its colour, nothing of an authorisation written, the wizard
// waiting on "Progresso" with its panel. Neither the generation question nor the count of
// generated notes is ever shown.
TEST_F(AssistenteNFeTest, NFeAutorizadaSegueAoRecebimentoEDenegadaFicaNoProgresso)
{
    struct Caso {
        const char *nome;
        int cStat;
        const char *protocolo;
        const char *cor;
        const char *resultado;
    };
    // the cashier has his cash box: the receipt does not ask for one
    ExecutarComando(QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes, cxtipo) values (14800, 14800, 'CAIXA TEF', 'CAIXA') on conflict do nothing"));
    // Inserts the cashier's row or corrects an existing one, so he has cash box 14800 either way.
    // Otherwise the receipt would open the list of cash boxes, and the checks on the number of
    // dialogs would fail.
    ExecutarComando(QStringLiteral("insert into fun (funparcod, funcxcod) values (:0, 14800) on conflict (funparcod) do update set funcxcod = 14800"),
                    ParceiroUsuarioLogado);
    for (const Caso c : {Caso{"autorizada", 100, "135260000014901", "green", "confirmada"},
                         Caso{"denegada", 302, "135260000014902", "#FF9933", "denegada"}}) {
        SCOPED_TRACE(c.nome);
        const bool autorizada = c.cStat == 100;
        RespondedorDialogos &r = RespondedorDialogos::instancia();
        r.limpar();
        // A new stub for each case starts with no keys and no counted requests. The reply built in
        // apontarPara takes the first key received, which has to be the one of this case's note.
        ServidorSefazStub stub(pastaSchemas());
        apontarPara(stub, c.cStat, QString::fromLatin1(c.protocolo));
        const int pedido = pedidoCaixa();
        TFormCaixaBalcaoRecebTEF w(linha(pedido));
        r.responder(QStringLiteral("Sim"));   // "Tem certeza que deseja imprimir Nota Fiscal Eletrônica?"
        r.responder(QStringLiteral("Sim"));   // "Tem certeza que deseja realizar o faturamento?"
        // Runs the complete road before returning: the operation is written, the order invoiced,
        // the note generated, signed and sent, the result fetched, and the page chosen from that
        // result.
        w.bbNFEClick();

        // the cashier saw the two questions only
        EXPECT_EQ(r.textos().size(), 2) << r.textos().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(r.naoEsperados(), 0);
        EXPECT_TRUE(w.progresso().dialogos().isEmpty()) << w.progresso().dialogos().join(QLatin1Char('\n')).toStdString();
        // one invoice of operation 213, the order invoiced
        const int nota = Contar(QStringLiteral("select nfcod from nf where nfpvcod = :0"), pedido);
        ASSERT_GT(nota, 0);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfpvcod = :0"), pedido), 1);
        EXPECT_EQ(w.EditNFCod->text().toInt(), nota);
        // Expected for the denied note too. The invoicing comes before the sending, so a denial by
        // the tax authority does not take it back.
        EXPECT_EQ(situacao(pedido), QStringLiteral("FT/213"));
        // the note the stub received was signed and valid, and its key is the one recorded
        EXPECT_TRUE(stub.errosPedido.isEmpty()) << stub.errosPedido.join(QLatin1Char('\n')).toStdString();
        // Exactly one key: the note was sent once. The check is fatal because first() below needs
        // that entry.
        ASSERT_EQ(stub.chavesRecebidas.size(), 1);
        const QString chave = stub.chavesRecebidas.first();
        // The stored form has the prefix "NFe" before the 44 digits, so the column holds 47
        // characters, while the stub and the file of the DANFE use the digits alone.
        EXPECT_EQ(colunaNFe("nfechave", nota), QStringLiteral("NFe") + chave);
        // the result block in its colour
        const QString html = w.progresso().html();
        EXPECT_TRUE(html.contains(QStringLiteral("<font color = '%1'>").arg(QLatin1String(c.cor)))) << html.toStdString();
        EXPECT_TRUE(html.contains(QStringLiteral("      Status : %1<br>").arg(QLatin1String(c.resultado)))) << html.toStdString();
        EXPECT_TRUE(w.wbBobina->toPlainText().contains(QString::fromLatin1(c.resultado)));
        // an authorised note leaves marked printed with one history row (a second station
        // marking it again adds none); a denied one is never marked
        const auto linhasImpressa = [nota] {
            // The history has no invoice code of its own in this join; a note is matched by
            // company, partner, number and series together.
            return Contar(QStringLiteral("select count(*) from nfs join nf on nfsnfempparcod = nfempparcod and nfsnfparcod = nfparcod "
                                         "and nfsnfnum = nfnum and nfsnfserie = nfserie where nfcod = :0 and nfsnfsta = 'IM'"),
                          nota);
        };
        const QString situacaoNota = ValorTexto(SelecionarValor(QStringLiteral("select coalesce(nfsta, '') from nf where nfcod = :0"), nota));
        if (autorizada) {
            EXPECT_EQ(situacaoNota, QStringLiteral("IM"));
            EXPECT_EQ(linhasImpressa(), 1);
            // Marks the same note a second time, as another station might. The empty result and
            // the count still at 1 show that repeating it does no harm to the history.
            EXPECT_TRUE(MarcarNotasImpressas({nota}, QString(), [](const QList<int> &) { return true; }).isEmpty());
            EXPECT_EQ(linhasImpressa(), 1);
        } else {
            EXPECT_NE(situacaoNota, QStringLiteral("IM"));
            EXPECT_EQ(linhasImpressa(), 0);
        }

        if (autorizada) {
            EXPECT_EQ(colunaNFe("nfe_infprot_nprot", nota), QString::fromLatin1(c.protocolo));
            EXPECT_EQ(colunaNFe("nfe_infprot_cstat", nota), QStringLiteral("100"));
            EXPECT_EQ(colunaNFe("nfe_infprot_msg", nota), QStringLiteral("Autorizado o uso da NF-e"));
            EXPECT_EQ(colunaNFe("nfe_infdeneg_nprot", nota), QString());
            // The file name repeats the stored key with its prefix. Exactly one such file may
            // exist, wherever below "inst" it was put.
            EXPECT_EQ(arquivos("inst", QStringLiteral("NFe") + chave + QStringLiteral("-procNFe.xml")).size(), 1);
            EXPECT_TRUE(QFile::exists(QDir(caminho("pdf")).filePath(chave + QStringLiteral("-nfe.pdf"))));
            // "Recebimento" with the invoice's titles
            EXPECT_EQ(w.PageControl1->currentIndex(), 2);
            EXPECT_FALSE(w.PanelEnviarNota->isVisibleTo(&w));
            EXPECT_FALSE(w.bbVoltar->isVisibleTo(&w));
            EXPECT_EQ(w.EditTotal->text(), QStringLiteral("20,00"));
        } else {
            // A denial has a protocol as well, but it belongs in the columns for denials. The
            // empty authorisation columns checked next keep such a note from passing for an
            // authorised one.
            EXPECT_EQ(colunaNFe("nfe_infdeneg_nprot", nota), QString::fromLatin1(c.protocolo));
            EXPECT_EQ(colunaNFe("nfe_infdeneg_msg", nota), QStringLiteral("Uso Denegado: Irregularidade fiscal do destinatario"));
            EXPECT_EQ(colunaNFe("nfe_infprot_nprot", nota), QString());
            EXPECT_EQ(colunaNFe("nfe_infprot_cstat", nota), QString());
            // Both cases share the temporary folder, and the file of the authorised note is still
            // there, so the list is narrowed to this note's key before it is expected to be empty.
            EXPECT_TRUE(arquivos("inst", QStringLiteral("*-procNFe.xml")).filter(chave).isEmpty());
            EXPECT_FALSE(QFile::exists(QDir(caminho("pdf")).filePath(chave + QStringLiteral("-nfe.pdf"))));
            // still on "Progresso", the panel offering to send again, ask or skip
            EXPECT_EQ(w.PageControl1->currentIndex(), 1);
            for (QPushButton *b : {w.bbEnviarNFe, w.bbConsultar, w.bbNFEProximo}) EXPECT_TRUE(b->isVisibleTo(&w)) << b->text().toStdString();
            // nothing settled
            EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg join cpr on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod "
                                            "where cprnfcod = :0 and cprpgsta = 'E'"),
                             nota),
                      0);
            // "Consultar": the authority still denies it, under the same key; the panel stays
            stub.definir(QStringLiteral("NFeConsultaProtocolo4"), [&stub, c](const QByteArray &pedidoConsulta) {
                // answers about the key asked
                const QString k = QRegularExpression(QStringLiteral("<chNFe>(\\d{44})</chNFe>")).match(QString::fromUtf8(pedidoConsulta)).captured(1);
                // The denial is given twice, as the result of the query and inside the protocol,
                // under the same number as in the first answer.
                return RespostaStub::texto(ServidorSefazStub::Consulta(k, 302, ServidorSefazStub::Protocolo(k, 302, QString::fromLatin1(c.protocolo))),
                                           "application/soap+xml");
            });
            w.bbConsultar->click();
            EXPECT_EQ(stub.servicosPedidos.count(QStringLiteral("NFeConsultaProtocolo4")), 1);
            EXPECT_EQ(colunaNFe("nfechave", nota), QStringLiteral("NFe") + chave);
            // The wide label "Status   :" occurs only in the block of a query, so this cannot be
            // satisfied by the "Status :" left from the sending.
            EXPECT_TRUE(w.progresso().html().contains(QStringLiteral("      Status   : denegada<br>"))) << w.progresso().html().toStdString();
            EXPECT_EQ(colunaNFe("nfe_infprot_nprot", nota), QString());
            EXPECT_EQ(w.PageControl1->currentIndex(), 1);
            EXPECT_TRUE(w.PanelEnviarNota->isVisibleTo(&w));
            // "Próximo ->" skips the step: "Recebimento" offers the way back
            r.responder(QStringLiteral("Sim"));
            // The answer was queued just before, because the click asks for confirmation and
            // returns only after the reply.
            w.bbNFEProximo->click();
            EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Tem certeza que deseja pular essa etapa?")));
            EXPECT_EQ(w.PageControl1->currentIndex(), 2);
            // The way back is offered here since the note was skipped without being authorised.
            // After an authorised note the same button stays hidden.
            EXPECT_TRUE(w.bbVoltar->isVisibleTo(&w));
            EXPECT_EQ(r.naoEsperados(), 0);
            EXPECT_TRUE(w.progresso().dialogos().isEmpty()) << w.progresso().dialogos().join(QLatin1Char('\n')).toStdString();
        }
    }
}

} // namespace

