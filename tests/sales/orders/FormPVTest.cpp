// The order window offscreen: the order left in typing, "&Novo" and the customer choice.
#include "sales/orders/FormAutorizDescEspecial.h"
#include "sales/orders/FormDescPV.h"
#include "sales/orders/FormExt.h"
#include "sales/orders/FormPV.h"
#include "sales/orders/FormPVBusca.h"
#include "sales/orders/FormPVBuscaPro.h"
#include "sales/orders/GradeItensPedido.h"
#include "sales/orders/LegendaBuscaProdutoPedido.h"
#include "framework/data/DataSet.h"
#include "framework/search/FormPesquisa.h"
#include "sales/orders/PainelItemPedido.h"
#include "sales/orders/ServicoAutorizacaoDesconto.h"
#include "PedidoTeste.h"
#include "support/JanelaTeste.h"

#include "framework/crud/BarraCadastro.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/AberturaJanelasBalcao.h"
#include "framework/forms/PaginaRolavel.h"
#include "framework/output/RelatorioJasper.h"
#include "sales/orders/RotinasPedidos.h"
#include "shell/RegistroRotinas.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QLabel>
#include <QDateEdit>
#include <QDialog>
#include <QInputDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <optional>

namespace {

// Drives the order window, and the customer analysis, supervisor approval, discount rule and order
// search windows around it, against a real database, then compares what the widgets show with what
// the rows hold. A test seeds its own company, customers and products by number, sets the logged
// user in global variables and calls the window's handlers or sends it keys. Dialogs are modal, so
// the answer to each one is queued in the shared responder before the call that opens it, in the
// order the dialogs come up. Teardown fails a test that met a dialog it had not announced or left
// an answer unused, so tests drain or clear the queue before they end. Openers, the report viewer,
// the logged user and the stored search kind outlive a window, so the tests that replace them put
// them back.
class FormPVTest : public TesteComBanco {
protected:
    // The base class prepares the database first; the rights object is built last, when there is a
    // connection and an empty responder for it to work with.
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // The responder is a single instance shared by the whole test program, so answers and
        // texts left by the previous test are dropped here, before this one queues its own.
        RespondedorDialogos::instancia().limpar();
        // the order windows are made as the menu makes them, under the telesales key, for a
        // login that may insert, alter and delete there
        m_direitos.emplace(QStringLiteral("formpvtl"), QStringLiteral("vendedorpv"));
    }
    void TearDown() override
    {
        // The rights end here explicitly, before the two checks, and not later when the fixture
        // object is destroyed.
        m_direitos.reset();
        // The two counts catch opposite mistakes: a dialog that came up with no answer queued, and
        // an answer queued for a dialog that did not come up.
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
    }

private:
    // Optional because the rights must start inside SetUp, after the database is ready, and end
    // inside TearDown; a plain member would start with the fixture's constructor.
    std::optional<DireitosDaChave> m_direitos;
};

// Covers an order left in typing by the same user: the window offers it back, a refusal marks it
// 'EX', and only then does "&Novo" make a fresh one. Closing the window with the new order still
// in typing gives that one up as well.
TEST_F(FormPVTest, PedidoEmDigitacaoNaoViraEXENovoGrava)
{
    PrepararEmpresaPedido(5690);
    PrepararClientePedido(5691);
    ParceiroUsuarioLogado = 5699;
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (5699, 'VENDEDOR') on conflict do nothing"));
    // The number comes from the sequence, not from a constant, so that the order "&Novo" makes
    // later is sure to have a higher one, which is what the comparison with deixado relies on.
    const int deixado = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('pv_pvcod_seq')")));
    // The row matches the window about to open in company, channel 'TL' and registering user 5699,
    // and its 'DIGITANDO' marks it as unfinished.
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvsit, pvcanal, pvcadusuparcod, pvcliparcod) "
                                   "values (:0, 5690, 'AA', 'DIGITANDO', 'TL', 5699, 5691)"),
                    deixado);
    // Queued before the window exists, because the question already comes up while the window is
    // being set up and shown, not on a later click.
    RespondedorDialogos::instancia().responder(QStringLiteral("Não"));
    UsuarioLogado = QStringLiteral("zorvane");   // every right: "&Novo" is enabled
    TFormPV janela;
    janela.DefinirModo(QStringLiteral("TL"), false);
    janela.show();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("esta em digitação, deseja recuperar?")));
    // The refusal is written at once: the old order goes from 'AA' to 'EX' and the window is left
    // holding no order, which PedidoAtual reports as 0.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), deixado)), QStringLiteral("EX"));
    EXPECT_EQ(janela.PedidoAtual(), 0);

    // A real click on the button, not a call of its handler, so it also needs "&Novo" to be
    // enabled for the logged user.
    janela.tbNovo->click();
    ASSERT_GT(janela.PedidoAtual(), deixado);
    // Three columns are joined into one text to check them in a single query: 'DIGITANDO', 'AA'
    // and 'TL' read as DIGITANDOAATL. A null in one of them would make the whole text null and
    // fail the comparison.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsit || pvsta || pvcanal from pv where pvcod = :0"), janela.PedidoAtual())),
              QStringLiteral("DIGITANDOAATL"));
    // While an order is in typing its row carries the user who has it open; here that is 5699, the
    // logged user.
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select pvusuparcodalterando from pv where pvcod = :0"), janela.PedidoAtual())), 5699);
    // closing while typing: not saved, the new order is given up
    const int novo = janela.PedidoAtual();
    RespondedorDialogos::instancia().responder(QStringLiteral("Não"));
    janela.close();
    // The number is copied into novo before closing because the window may no longer hold it
    // afterwards. The coalesce turns a released lock into 0, so 'EX' plus 0 gives EX0; without it
    // the null would blank the whole text.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta || coalesce(pvusuparcodalterando, 0) from pv where pvcod = :0"), novo)),
              QStringLiteral("EX0"));
    // The logged user is a global, so it is emptied for the tests that follow.
    UsuarioLogado.clear();
}

// Three customers are refused for three different reasons on the same new order, and after each
// refusal both the screen and the stored row must still be without a customer. The last part
// changes the status to show that the overdue check depends on it.
TEST_F(FormPVTest, EscolhaDoCliente)
{
    PrepararEmpresaPedido(5692);
    for (int c : {5693, 5694, 5695}) PrepararClientePedido(c);
    ParceiroUsuarioLogado = 5698;
    // Customer 5693 is blocked by hand with the note 'X'. Customer 5694 is blocked automatically
    // and has an open title 5 days past due, beyond the 3 days set for the company. Customer 5695
    // gets nothing special, so it passes those checks and stops at the missing charge type.
    ExecutarTodos({QStringLiteral("update conf set confdiasatraso = 3 where confempparcod = 5692"),
                   QStringLiteral("update cli set clibloq = 'S', clibloqobs = 'X' where cliparcod = 5693"),
                   QStringLiteral("update cli set clibloqauto = 'S' where cliparcod = 5694"),
                   QStringLiteral("insert into doc (docempparcod, doctipo, docsta, docv, docdvenc, docdevparcod) values (5692, 'CRO', 'LA', 50, current_date - 5, 5694)")});
    TFormPV janela;
    janela.DefinirModo(QStringLiteral("TL"), false);
    janela.tbNovoClick();
    // The flag analise tells whether the refusal is followed by a second dialog, the customer
    // analysis, which needs an answer of its own.
    const struct {
        int cliente;
        const char *mensagem;
        bool analise;
    } casos[] = {
        {5693, "Cliente Bloqueado.\r\nX", false},
        {5694, "Recepção de Pedido bloqueada automaticamente devido parcela em atraso. Verifique a movimentação do cliente.", true},
        {5695, "Esse cliente não possui Cobrança configurada", false},
    };
    for (const auto &c : casos) {
        // Clearing in each round makes textos() start again at zero, so value(0) below is the
        // message of this customer and not of the one before.
        RespondedorDialogos::instancia().limpar();
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        // Starts at -1 so that a dialog of another type, or none at all, cannot pass for an
        // analysis window with the expected single row.
        int linhasAnalise = -1;
        // Answers are used in the order they are queued: "OK" closes the message, then this
        // handler meets the analysis window, counts its titles and accepts it. The handler accepts
        // whatever dialog it gets, since one left open would keep the modal call from returning.
        if (c.analise)
            RespondedorDialogos::instancia().responderCom([&](QWidget *d) {
                auto *ext = qobject_cast<TFormExt *>(d);
                if (ext) linhasAnalise = ext->Grade->rowCount();
                static_cast<QDialog *>(d)->accept();
            });
        EXPECT_FALSE(janela.EscolherCliente(c.cliente)) << c.cliente;
        // the dialog shows the lines without the carriage return
        const auto semQuebras = [](QString t) { return t.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')); };
        EXPECT_TRUE(semQuebras(RespondedorDialogos::instancia().textos().value(0)).contains(semQuebras(QString::fromUtf8(c.mensagem))))
            << c.cliente << RespondedorDialogos::instancia().textos().value(0).toStdString();
        // One row is expected, the single open title seeded for customer 5694.
        if (c.analise) { EXPECT_EQ(linhasAnalise, 1); }
        EXPECT_TRUE(janela.DBEditCliCod->text().isEmpty()) << c.cliente;
        // A refused customer must not reach the database either. The column stays null and is read
        // as 0.
        EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(pvcliparcod, 0) from pv where pvcod = :0"), janela.PedidoAtual())), 0);
    }
    // the same overdue customer on a quotation passes the overdue check (and stops at the charge type)
    RespondedorDialogos::instancia().limpar();
    // From here the order is in status 'AP'. Customer 5694 is still overdue, but the only message
    // is the one about the charge type.
    EXPECT_TRUE(janela.EscolherStatus(QStringLiteral("AP")));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_FALSE(janela.EscolherCliente(5694));
    // Exactly one text proves that neither the overdue message nor the analysis window came up
    // before the refusal.
    EXPECT_EQ(RespondedorDialogos::instancia().textos().size(), 1);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Esse cliente não possui Cobrança configurada")));
}

// Two windows in turn. The supervisor's window lists a request made for a whole order and denies
// it only with an opinion; the rules window refuses a zero percentage and refuses to alter a rule
// that has been used.
TEST_F(FormPVTest, SupervisorERegrasDeDesconto)
{
    PrepararEmpresaPedido(5696);
    ParceiroUsuarioLogado = 5697;
    const int pedido = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('pv_pvcod_seq')")));
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvsit, pvcanal) values (:0, 5696, 'MT', 'APROVADO', 'TL')"), pedido);
    // The request is made through the service, without the order window. Its returned number is
    // what the grid shows in column 0 and what the denial takes.
    const int req = TServicoAutorizacaoDesconto().SolicitarAutorizacaoPedido(pedido, Decimal(1), Decimal(4), Decimal(), Decimal());
    TFormAutorizDescEspecial sup;
    // The rights are granted to a window that is already built, under the key of that window,
    // before its actions are used.
    DarTodosDireitos(sup, QStringLiteral("formautorizdescespecial"));
    bool achou = false;
    // The request is looked for by number instead of being expected on a fixed row, since the list
    // may hold requests of other orders too.
    for (int i = 0; i < sup.GradePedidos->rowCount(); ++i)
        if (sup.GradePedidos->item(i, 0)->text().toInt() == req) achou = true;
    EXPECT_TRUE(achou);
    // the order tab names the rep
    EXPECT_EQ(sup.GradePedidos->columnCount(), 9);
    EXPECT_EQ(sup.GradePedidos->horizontalHeaderItem(8)->text(), QStringLiteral("RCA"));
    // the first row (the newest request) is detailed below the list
    EXPECT_EQ(sup.DetalhePedido().value(0)->text(), sup.GradePedidos->item(0, 1)->text());
    // This "OK" is for the message about the missing opinion; the second call, with an opinion,
    // opens no dialog and so has no answer queued.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_FALSE(sup.NegarRequisicoes({req}, QString()));
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Informe uma observação do parecer")));
    EXPECT_TRUE(sup.NegarRequisicoes({req}, QStringLiteral("alto")));
    // The denial blocks the order and leaves its status alone: 'S', then the opinion after a dash,
    // then the unchanged 'MT' read together as "S - altoMT".
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvbloq || pvbloqobs || pvsta from pv where pvcod = :0"), pedido)), QStringLiteral("S - altoMT"));

    TFormDescPV regras;

    DarTodosDireitos(regras, QStringLiteral("formdescpv"));
    regras.tbNovoClick();
    // Zero is refused by the save itself, with a message, and the window stays in inclusion, so
    // the same record can be corrected to "2,5" and saved without pressing "&Novo" again.
    regras.DBEditPerc->setText(QStringLiteral("0"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_FALSE(regras.tbGravarClick());
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("O Percentual de Desconto deve ser maior que Zero.")));
    regras.DBEditPerc->setText(QStringLiteral("2,5"));
    ASSERT_TRUE(regras.tbGravarClick());
    const int codigo = regras.LabelCodigo->text().toInt();
    // The rule is marked 'U' straight in the table, which spares the test from building an order
    // that uses it.
    ExecutarComando(QStringLiteral("update descontopv set descpvsta = 'U' where descpvcod = :0"), codigo);
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    // The handler takes the number of the rule to alter. It has to read the stored status again,
    // because the change to 'U' was made behind the window.
    EXPECT_FALSE(regras.tbAlterarClick(codigo));
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Alteração Rejeitada. Este Desconto já foi utilizado em pedido de venda!")));
}

// Company 5700: customer 5701 served by rep 5702 (its main rep), customer 5703 without a
// main rep, a boleto charge type and a 30-day plan for both, an operation that sells to CPF.
void PrepararCabecalhoJanela()
{
    // The company and the two customers come first: the updates further down would touch no row if
    // the customers did not exist yet.
    PrepararEmpresaPedido(5700);
    PrepararClientePedido(5701);
    PrepararClientePedido(5703);
    // Registers shared by number are inserted with "on conflict do nothing", so rows already
    // present do not stop the test. The updates then tie the customers to them: 5701 gets rep,
    // plan, charge type and operation, while 5703 is left without rep and operation on purpose.
    // The high limit keeps credit from being the reason for a refusal.
    ExecutarTodos({
        QStringLiteral("insert into par (parcod, pardes, parsit) values (5702, 'RCA', 'A'), (5704, 'OUTRO RCA', 'A'), (5705, 'SUP', 'A'), "
                       "(5709, 'USUARIO', 'A') on conflict do nothing"),
        QStringLiteral("update par set parsit = 'A' where parcod in (5701, 5703)"),
        QStringLiteral("insert into rca (rcaparcod, rcasupparcod) values (5702, 5705), (5704, null) on conflict do nothing"),
        QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tccom, tcpzmediomin, tcpzmediomax) values (5710, 'BOLETO', 'BO', 'S', 1, 60) "
                       "on conflict do nothing"),
        QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgpzmedio, plpgnumparc, plpgdisp, plpgtipo) values (5720, 'PLANO 30', 30, 1, 'S', 'P') "
                       "on conflict do nothing"),
        QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta, opnfsit, opnfnat, opnftopnfcod) values (5730, 'VENDA', 'GC', 'A', 'S', 'VE') "
                       "on conflict do nothing"),
        QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eol_vende_cpf) values (5700, 5730, 'S')"),
        QStringLiteral("update cli set clircaparcod = 5702, cli_plano_pagamento = 5720, cliopnfcod = 5730, clipz = 30 where cliparcod = 5701"),
        QStringLiteral("update cli set cli_plano_pagamento = 5720, clipz = 30 where cliparcod = 5703"),
        QStringLiteral("insert into clitc (clitccliparcod, clitctccod, clitcseq) values (5701, 5710, 1), (5703, 5710, 1)"),
        QStringLiteral("update cli set clilim = 100000 where cliparcod in (5701, 5703)"),
        // the company's price book of the customers' state
        QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (5700, 'RIBEIRAO PRETO', 'SP') on conflict do nothing"),
        QStringLiteral("insert into lp (lpcod, lpdes, lpuf, lpempparcod, lppercdesc, lpsta) values (5700, 'LIVRO SP', 'SP', 5700, 0, 'A') "
                       "on conflict do nothing"),
        QStringLiteral("update cli set clilpcod = 5700, climuncodent = 5700 where cliparcod in (5701, 5703)"),
    });
    // User 5709 is the one later found in pvusuparcodalterando while an order is being altered.
    ParceiroUsuarioLogado = 5709;
}

// Follows one order through its whole life in the window: header chosen, customer changed, saved,
// altered and given up, then a save that is refused because the stored order changed in the
// meantime.
TEST_F(FormPVTest, CabecalhoEscolhidoGravaAlteraEDesiste)
{
    PrepararCabecalhoJanela();
    TFormPV janela;
    janela.DefinirModo(QStringLiteral("TL"), false);
    janela.tbNovoClick();
    ASSERT_GT(janela.PedidoAtual(), 0);
    // the customer typed: its main rep, plan, charge type and operation come with it
    janela.DBEditCliCod->setText(QStringLiteral("5701"));
    // setText does not emit editingFinished in Qt, so the signal is emitted by hand to run what
    // leaving the field would run.
    emit janela.DBEditCliCod->editingFinished();
    EXPECT_EQ(janela.DBEditRcaCod->text(), QStringLiteral("5702"));
    EXPECT_EQ(janela.DBEditTCCod->text(), QStringLiteral("5710"));
    EXPECT_EQ(janela.DBEditPPCod->text(), QStringLiteral("5720"));
    EXPECT_EQ(janela.DBEditOpnfCod->text(), QStringLiteral("5730"));
    EXPECT_EQ(janela.EditCliDes->text(), QStringLiteral("CLIENTE 5701"));
    // kept in the stored row while typed, so the order can be offered back
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvcliparcod || '|' || pvrcaparcod || '|' || pvsit from pv where pvcod = :0"),
                                         janela.PedidoAtual())),
              QStringLiteral("5701|5702|DIGITANDO"));
    // a customer without a main rep clears the rep in channel TL
    EXPECT_TRUE(janela.EscolherCliente(5703));
    EXPECT_TRUE(janela.DBEditRcaCod->text().isEmpty());
    // Going back to 5701 brings its rep back. The save below needs it, and the supervisor checked
    // afterwards comes from that rep.
    EXPECT_TRUE(janela.EscolherCliente(5701));
    janela.MemoObsPed->setPlainText(QStringLiteral("ENTREGAR CEDO"));
    // an order is saved with at least one line
    ExecutarTodos({QStringLiteral("insert into pro (procod, prodes) values (5750, 'ARROZ') on conflict do nothing"),
                   QStringLiteral("insert into est (estempparcod, estprocod, estqtde) values (5700, 5750, 10) on conflict do nothing"),
                   QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviuvemult, pvivltab, "
                                  "pvivlven) values (%1, 5700, 5750, 1, 1, 1, 1, 1, 10, 10)")
                       .arg(janela.PedidoAtual())});
    // The save asks for confirmation; "Sim" answers it.
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    ASSERT_TRUE(janela.tbGravarClick());
    const int pedido = janela.PedidoAtual();
    EXPECT_EQ(janela.estadoAtual, tetConsulta);
    // The supervisor 5705 was not typed anywhere: it is the one registered for rep 5702. The 0
    // shows that the save released the lock of the user who was typing.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsit || '|' || pvsta || '|' || pvsupparcod || '|' || coalesce(pvusuparcodalterando, 0) "
                                                         "|| '|' || pvobsped from pv where pvcod = :0"),
                                         pedido)),
              QStringLiteral("APROVADO|AA|5705|0|ENTREGAR CEDO"));

    // "&Alterar" puts it in typing again; giving up brings it back unchanged
    janela.tbAlterarClick();
    EXPECT_EQ(janela.estadoAtual, tetAlteracao);
    // Altering locks the stored row at once, with 'DIGITANDO' and user 5709, before anything has
    // been changed on the screen.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsit || pvusuparcodalterando from pv where pvcod = :0"), pedido)),
              QStringLiteral("DIGITANDO5709"));
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    janela.Desistir();
    EXPECT_EQ(janela.estadoAtual, tetConsulta);
    // Giving up an alteration differs from giving up a new order: the row returns to 'APROVADO'
    // and 'AA' with the lock released, and is not marked 'EX'.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsit || pvsta || coalesce(pvusuparcodalterando, 0) from pv where pvcod = :0"), pedido)),
              QStringLiteral("APROVADOAA0"));

    // a refused save keeps the window editing and shows the field's message
    janela.tbAlterarClick();
    janela.DBEditOpnfCod->clear();
    // The status is changed behind the window's back, as another user could do while this one is
    // editing. The save has to look at the stored status and not at what it read when the
    // alteration began.
    ExecutarComando(QStringLiteral("update pv set pvsta = 'FT' where pvcod = :0"), pedido);
    // Two answers, in this order: "Sim" to the confirmation of the save, then "OK" to the message
    // that refuses it.
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_FALSE(janela.tbGravarClick());
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Este pedido não está mais disponível para alteração.")));
    EXPECT_EQ(janela.estadoAtual, tetAlteracao);
    // The status is put back so that the final Desistir finds the order as it was when the
    // alteration began.
    ExecutarComando(QStringLiteral("update pv set pvsta = 'AA' where pvcod = :0"), pedido);
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    janela.Desistir();
}

// Checks what the window shows after a save: footer totals, the colour of an item served short,
// and the statement and purchase history tabs.
TEST_F(FormPVTest, ExtratoERodapeDoPedido)
{
    PrepararCabecalhoJanela();
    // Two open titles on both sides of today: 50 due 5 days ago and 70 due in 5 days. Only the
    // first may be red in the statement.
    ExecutarTodos({QStringLiteral("insert into doc (docempparcod, doctipo, docsta, docv, docdvenc, docdevparcod) values "
                                  "(5700, 'CRO', 'LA', 50, current_date - 5, 5701), (5700, 'CRO', 'LA', 70, current_date + 5, 5701)")});
    TFormPV janela;
    janela.DefinirModo(QStringLiteral("TL"), false);
    janela.tbNovoClick();
    ASSERT_TRUE(janela.EscolherCliente(5701));
    // The line orders 4 and is served 3, the stock available, at a price of 10. The two quantities
    // differ so that the red mark and the total can be told apart.
    ExecutarTodos({QStringLiteral("insert into pro (procod, prodes) values (5751, 'FEIJAO') on conflict do nothing"),
                   QStringLiteral("insert into est (estempparcod, estprocod, estqtde) values (5700, 5751, 3) on conflict do nothing"),
                   QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviuvemult, pvivltab, "
                                  "pvivlven) values (%1, 5700, 5751, 1, 1, 4, 3, 1, 10, 10)")
                       .arg(janela.PedidoAtual())});
    // The line was inserted by SQL, so the window did not recompute the order; this function
    // brings the stored totals up to date before the save.
    ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), janela.PedidoAtual());
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    ASSERT_TRUE(janela.tbGravarClick());
    // the footer and the item served below the ordered quantity, in red
    EXPECT_EQ(janela.LabelVlTabela->text(), QStringLiteral("40,00"));
    EXPECT_EQ(janela.LabelVlTotal->text(), QStringLiteral("40,00"));
    ASSERT_EQ(janela.DBGrid2->rowCount(), 1);
    EXPECT_EQ(janela.DBGrid2->item(0, 2)->foreground().color(), QColor(Qt::red));
    // the statement tab lists the open titles, the overdue one in red
    janela.PageControl1->setCurrentIndex(IndicePagina(janela.PageControl1, janela.TabExtrato));
    ASSERT_EQ(janela.DBGridRota->rowCount(), 2);
    int vermelhas = 0;
    // The red rows are counted instead of checked by position, so the order in which the two
    // titles are listed does not matter here.
    for (int i = 0; i < 2; ++i) vermelhas += janela.DBGridRota->item(i, 0)->foreground().color() == QColor(Qt::red) ? 1 : 0;
    EXPECT_EQ(vermelhas, 1);
    EXPECT_EQ(janela.DBGridRota->columnCount(), 12);   // the customer analysis's columns
    // the purchase history, newest invoice first, with the items of the invoice it is on
    ExecutarTodos({QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfvl) values (57401, 5700, 5701, 11, '1', 'FT', 30), "
                                  "(57402, 5700, 5701, 12, '1', 'FT', 20)"),
                   QStringLiteral("insert into nfi (nfinfcod, nfiprocod, nfiqtde, nfivltab, nfivlunit) values (57402, 5751, 2, 10, 8)")});
    // The invoices were inserted with the window already open; they are found because the history
    // is read when its tab is opened.
    janela.PageControl1->setCurrentIndex(IndicePagina(janela.PageControl1, janela.TabHistorico));
    ASSERT_EQ(janela.GradeHistorico->rowCount(), 2);
    // The second invoice seeded, number 12, comes first. It is also the current one, and that is
    // why its single item is already listed below without a row being selected.
    EXPECT_EQ(janela.GradeHistorico->item(0, 1)->text(), QStringLiteral("12"));
    ASSERT_EQ(janela.GradeHistoricoItens->rowCount(), 1);
    // 20,00 is the quantity 2 at the table price 10; at the unit price 8 it would be 16,00.
    EXPECT_EQ(janela.GradeHistoricoItens->item(0, 7)->text(), QStringLiteral("20,00"));
    EXPECT_EQ(janela.GradeHistorico->item(0, 3)->text(), QStringLiteral("20,00"));
}

// The buttons for loading and invoicing follow the user's rights to the windows they open: with a
// right to 'formfatped' alone, one button shows and the two loading ones do not.
TEST_F(FormPVTest, BotoesDeCarregamentoEFaturamentoPelosDireitos)
{
    PrepararCabecalhoJanela();
    ExecutarTodos({QStringLiteral("insert into usu (usulogin, ususenha, usufunparcod) values ('vendedora', md5('x'), 5709) on conflict do nothing"),
                   QStringLiteral("insert into priv (privusulogin, privmenuform) values ('vendedora', 'formfatped')")});
    // Set before the window is made, since the window decides which buttons to show from the
    // logged user's rights. The inner block destroys the window before the name is cleared again.
    UsuarioLogado = QStringLiteral("vendedora");
    {
        TFormPV janela;
        janela.DefinirModo(QStringLiteral("TL"), false);
        janela.show();
        EXPECT_FALSE(BotaoBarraVisivel(&janela, QStringLiteral("tbMontarCarregamentoRota")));
        EXPECT_FALSE(BotaoBarraVisivel(&janela, QStringLiteral("tbMontarCarregamentoPedido")));
        // The single grant seeded above is enough for this button.
        EXPECT_TRUE(BotaoBarraVisivel(&janela, QStringLiteral("tbFaturarPedido")));
        // the invoicing window is not installed here: the user is told, nothing opens
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        // The right makes the button visible, but the window behind it is not registered in this
        // program, so a click ends in one message. The count of texts also shows that nothing else
        // came up.
        janela.tbFaturarPedido->click();
        EXPECT_EQ(RespondedorDialogos::instancia().textos().size(), 1);
        janela.close();
    }
    UsuarioLogado.clear();
    // the start page's link opens the window without a channel
    RegistrarRotinasPedidos();
    // Registration makes the routine findable by its key, which is what the start page's link
    // depends on; a null here would mean that the key is not known.
    EXPECT_NE(LocalizarRotinaRegistrada(QStringLiteral("formpv")), nullptr);
}

// The counter windows are reached through replaceable openers. The test replaces them with lambdas
// that record what they were given, and also runs the case in which no opener is set.
TEST_F(FormPVTest, JanelasDoBalcaoPorAbridores)
{
    PrepararCabecalhoJanela();
    // This company setting is what makes the customer choice call the group analysis; the cases
    // below depend on it.
    ExecutarComando(QStringLiteral("update conf set confbloqgrupocliente = 'S' where confempparcod = 5700"));
    // An empty opener stands for a window that is not installed, whatever an earlier test may have
    // set.
    DefinirAberturaAnaliseGrupoCliente({});
    TFormPV janela;
    janela.DefinirModo(QStringLiteral("OP"), false);
    janela.show();
    janela.tbNovoClick();
    // not installed: a clear message and the customer refused
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_FALSE(janela.EscolherCliente(5701));
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("não está disponível nesta instalação")));
    // A pending matter alone leaves the decision to the user, so the same analysis gives true
    // after "Sim" and false after "Não". A block decides by itself: the customer is refused and no
    // question is asked.
    const struct {
        bool pendencias;
        bool bloqueado;
        const char *resposta;   // to "Deseja continuar com a venda para esse cliente?" (nullptr: not asked)
        bool aceito;
    } casos[] = {{false, false, nullptr, true}, {true, false, "Sim", true}, {true, false, "Não", false}, {true, true, nullptr, false}};
    for (const auto &c : casos) {
        // Set back to 0 in each round, so finding 5701 afterwards proves that the opener was
        // called in this round and not only in an earlier one.
        int analisado = 0;
        DefinirAberturaAnaliseGrupoCliente([&](int cliente, QWidget *) {
            analisado = cliente;
            return TAnaliseGrupoCliente{c.pendencias, c.bloqueado};
        });
        // Clearing first makes the number of texts count the dialogs of this round alone: 1 when
        // the question is expected, 0 when it is not.
        RespondedorDialogos::instancia().limpar();
        if (c.resposta) RespondedorDialogos::instancia().responder(QString::fromUtf8(c.resposta));
        EXPECT_EQ(janela.EscolherCliente(5701), c.aceito) << c.pendencias << c.bloqueado;
        EXPECT_EQ(analisado, 5701);
        EXPECT_EQ(RespondedorDialogos::instancia().textos().size(), c.resposta ? 1 : 0);
    }
    // The last lambda holds references to variables of the loop body, which no longer exist.
    // Removing it here keeps a later customer choice from calling it.
    DefinirAberturaAnaliseGrupoCliente({});

    // F11: no item gives the warning; an item shows its picture through the opener
    RespondedorDialogos::instancia().limpar();
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    // The key goes to the widget with the focus, as it would from a keyboard, and to the window
    // itself when nothing has the focus, which can happen offscreen.
    QTest::keyClick(janela.focusWidget() ? janela.focusWidget() : &janela, Qt::Key_F11);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Selecione um produto na busca de produto ou no grid de Itens do Pedido")));
    // The line is inserted behind the window, so the items grid does not show it until something
    // makes the grid load again; the basket button below does that.
    ExecutarTodos({QStringLiteral("insert into pro (procod, prodes) values (5750, 'PRODUTO') on conflict do nothing"),
                   QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviuvemult, pvivlven) "
                                  "values (%1, 5700, 5750, 1, 1, 1, 1, 1, 10)")
                       .arg(janela.PedidoAtual())});
    // Starts at 0 and is filled by the opener, so 5750 at the end proves both that F11 reached the
    // opener and that it passed the product of the current row.
    int exibido = 0;
    DefinirAberturaImagemProduto([&](int produto, QWidget *) { exibido = produto; });
    // The opener returns true only for this company and this order, so the result also checks the
    // arguments. True tells the window that the basket added something.
    DefinirAberturaIncluirCesta([&](int empresa, int pedido, QWidget *) { return empresa == 5700 && pedido == janela.PedidoAtual(); });
    janela.findChild<QPushButton *>(QStringLiteral("sbCesta"))->click();   // the basket reloads the items
    ASSERT_EQ(janela.DBGrid2->rowCount(), 1);
    // F11 takes the product from the current row of the grid, so a row must be current before the
    // key is sent.
    janela.DBGrid2->setCurrentCell(0, 0);
    QTest::keyClick(janela.focusWidget() ? janela.focusWidget() : &janela, Qt::Key_F11);
    EXPECT_EQ(exibido, 5750);
    // Both lambdas refer to locals of this test and must not stay registered after it ends.
    DefinirAberturaImagemProduto({});
    DefinirAberturaIncluirCesta({});
    // Texts and answers of the steps above are dropped so that "Sim" is the next answer when
    // Desistir asks for confirmation.
    RespondedorDialogos::instancia().limpar();
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    janela.Desistir();
}

// The item tab of the supervisor's window: one row per order above, the requested lines of the
// current order below, and decisions taken on the lines that are marked.
TEST_F(FormPVTest, SupervisorDecideItensMarcados)
{
    PrepararEmpresaPedido(5770);
    ParceiroUsuarioLogado = 5771;
    const int pedido = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('pv_pvcod_seq')")));
    // Both lines have a table price of 10 and are sold at 8 and 9, that is 20 % and 10 % off, the
    // same percentages requested below. One arg() call fills each %1 in the text.
    ExecutarTodos({QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvsit, pvcanal) values (%1, 5770, 'AA', 'APROVADO', 'TL')").arg(pedido),
                   QStringLiteral("insert into pro (procod, prodes) values (5772, 'A'), (5773, 'B') on conflict do nothing"),
                   QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviuvemult, pvivltab, pvivlven) "
                                  "values (%1, 5770, 5772, 1, 1, 1, 1, 1, 10, 8), (%1, 5770, 5773, 1, 2, 1, 1, 1, 10, 9)")
                       .arg(pedido)});
    const TServicoAutorizacaoDesconto servico;
    // The last two values are the discount allowed and the discount asked. For the first line, 5
    // against 20 is what gives the 300,00 % of difference checked in the grid.
    const int r1 = servico.SolicitarAutorizacaoItem(pedido, 5772, 1, Decimal(5), Decimal(20));
    const int r2 = servico.SolicitarAutorizacaoItem(pedido, 5773, 2, Decimal(5), Decimal(10));
    TFormAutorizDescEspecial sup;
    DarTodosDireitos(sup, QStringLiteral("formautorizdescespecial"));
    ASSERT_EQ(sup.GradeItens->rowCount(), 1);   // one order, two requested lines
    EXPECT_EQ(sup.GradeItens->item(0, 0)->text(), QString::number(pedido));
    ASSERT_EQ(sup.GradeItensReq->rowCount(), 2);
    EXPECT_EQ(sup.GradeItensReq->item(0, 3)->text(), QStringLiteral("A"));
    EXPECT_EQ(sup.GradeItensReq->item(0, 10)->text(), QStringLiteral("20,00"));    // % Desconto
    EXPECT_EQ(sup.GradeItensReq->item(0, 11)->text(), QStringLiteral("300,00"));   // % Diferença: (20 - 5) / 5
    // a click on the mark column's title marks all, a second one clears them
    sup.MarcarTodosItens();
    // The codes come back in the order of the rows, first r1 and then r2; the list comparison
    // would fail on another order.
    EXPECT_EQ(sup.CodigosItensMarcados(), (QList<int>{r1, r2}));
    sup.MarcarTodosItens();
    EXPECT_TRUE(sup.CodigosItensMarcados().isEmpty());
    // nothing marked
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_FALSE(sup.tbItemAprovarClick());
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Selecione pelo menos um Item")));
    // both marked and denied with one opinion
    for (int i = 0; i < 2; ++i) sup.GradeItensReq->item(i, 0)->setCheckState(Qt::Checked);
    EXPECT_EQ(sup.CodigosItensMarcados().size(), 2);
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    // The opinion is asked in an input dialog. The handler types into it and accepts it; the
    // ASSERT inside leaves only the lambda, not the test.
    RespondedorDialogos::instancia().responderCom([](QWidget *d) {
        auto *entrada = qobject_cast<QInputDialog *>(d);
        ASSERT_NE(entrada, nullptr);
        entrada->setTextValue(QStringLiteral("ACIMA DA POLITICA"));
        entrada->accept();
    });
    ASSERT_TRUE(sup.tbItemNegarClick());
    // One opinion answers both requests: each of the two rows must hold 'N'.
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from descpv where descpvcod in (:0, :1) and descpvparecer = 'N'"), {r1, r2})), 2);
    // Denying a line blocks the order it belongs to, although the order was seeded without a
    // block.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvbloq from pv where pvcod = :0"), pedido)), QStringLiteral("S"));
    EXPECT_EQ(sup.GradeItens->rowCount(), 0);   // decided: off the list
    EXPECT_EQ(sup.GradeItensReq->rowCount(), 0);
}

// Checks what the supervisor's window asks of the report, without producing it: the viewer is
// replaced by a lambda that keeps the report object and the format.
TEST_F(FormPVTest, RelatorioDoSupervisor)
{
    PrepararEmpresaPedido(5760);
    ParceiroUsuarioLogado = 5761;
    // The braces matter: with QString() in their place the line would declare a function instead
    // of an object. The empty report is only there to be overwritten by the viewer.
    TRelatorioJasper pedido(QString{});
    // No format has the value -1, so it shows whether the viewer was called at all.
    int formato = -1;
    DefinirExibidorRelatorio([&](const TRelatorioJasper &r, int f) {
        pedido = r;
        formato = f;
    });
    TFormAutorizDescEspecial sup;
    DarTodosDireitos(sup, QStringLiteral("formautorizdescespecial"));
    sup.DateDe->setDate(QDate(2026, 3, 1));
    sup.DateAte->setDate(QDate(2026, 3, 31));
    sup.EditRCA->setText(QStringLiteral("12"));
    sup.ComboFormato->setCurrentIndex(1);
    ASSERT_TRUE(sup.bbImprimirClick());
    EXPECT_EQ(pedido.Relatorio(), QStringLiteral("zb_relacao_desconto_especial"));
    EXPECT_EQ(formato, 1);
    // The parameters are joined as name=value pairs in the order the window added them, so one
    // comparison covers names, values and order. Dates are written year first, and filters left
    // blank go out as 0 instead of being omitted.
    QStringList pares;
    for (const auto &[nome, valor] : pedido.Parametros()) pares << nome + u'=' + valor;
    EXPECT_EQ(pares.join(u'&'), QStringLiteral("P_USU=5761&P_DTDE=2026-03-01&P_DTATE=2026-03-31&P_EMP=0&P_SUP=0&P_RCA=12&P_GRUPOCLI=0&P_AV=0&P_LOC=0"));
    // The viewer's lambda refers to pedido and formato, which end with this test, so it is
    // removed.
    DefinirExibidorRelatorio({});
}

// A blocked customer keeps the order's status; "Mapear" prints, then moves the order to 'MP'.
TEST_F(FormPVTest, StatusDeClienteBloqueadoEMapear)
{
    PrepararCabecalhoJanela();
    // The order starts in 'AP', the status that "Mapear" refuses and that the blocked customer
    // must not be able to leave.
    const int pedido = CriarPedidoComItens(5700, 5701, QStringLiteral("AP"), {{5751, 1}});
    ExecutarComando(QStringLiteral("update pv set pvrcaparcod = 5702, pvplpgcod = 5720, pvtccod = 5710, pvopnfcod = 5730 where pvcod = :0"), pedido);
    QStringList impressos;
    // Instead of printing, each request is noted as its key and parameters joined by a bar, which
    // makes the number of prints and their contents easy to compare.
    DefinirAberturaGerenciadorImpressao([&](const QString &chave, const QString &parametros) { impressos << chave + QLatin1Char('|') + parametros; });
    {
        TFormPV janela;
        janela.DefinirModo(QStringLiteral("TL"), false);
        janela.show();
        janela.AbrirPedido(pedido);
        // a quotation is not mapped
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        // The handler stops at the status, before printing. The list of prints is checked to be
        // still empty further down, just before the successful run.
        EXPECT_FALSE(janela.tbMapearClick());
        EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(
            QStringLiteral("Pedido com status PENDENTE, por favor mudar o status para APROVADO primeiro.")));
        janela.tbAlterarClick();
        ASSERT_EQ(janela.estadoAtual, tetAlteracao);
        // The block is set after the alteration has begun, so the refusal can only come from
        // reading the customer again when the status is chosen.
        ExecutarComando(QStringLiteral("update cli set clibloq = 'S', clibloqobs = 'SEM PAGAR' where cliparcod = 5701"));
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        EXPECT_FALSE(janela.EscolherStatus(QStringLiteral("AA")));
        EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Cliente Bloqueado.")));
        EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("SEM PAGAR")));
        // With the block lifted, the same choice on the same window is accepted, which shows that
        // the refusal left nothing behind.
        ExecutarComando(QStringLiteral("update cli set clibloq = 'N' where cliparcod = 5701"));
        EXPECT_TRUE(janela.EscolherStatus(QStringLiteral("AA")));
        RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
        // The first order is given up so that the window is back in consultation before another
        // order is opened in it.
        janela.Desistir();
        ASSERT_EQ(janela.estadoAtual, tetConsulta);
        // A second order, already in 'AA', takes the successful path; the first one returned to
        // its stored status when it was given up.
        const int aprovado = CriarPedidoComItens(5700, 5701, QStringLiteral("AA"), {{5751, 1}});
        janela.AbrirPedido(aprovado);
        EXPECT_TRUE(impressos.isEmpty());
        EXPECT_TRUE(janela.tbMapearClick());
        // Exactly one print, with the key 'MAPA_SEP_PED' and the number of this order. The status
        // 'MP' checked next is written by the same call.
        EXPECT_EQ(impressos, QStringList{QStringLiteral("MAPA_SEP_PED|P_PVCOD=%1").arg(aprovado)});
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), aprovado)), QStringLiteral("MP"));
        janela.close();
    }
    // Removed because the lambda refers to the local list of prints.
    DefinirAberturaGerenciadorImpressao({});
}

// Company 7000 with its prices (PedidoTeste.h), customer 7001 chosen in the window: main rep
// 7002, plan 7020, charge types 7010 and 7011, operation 7030; product 7102 at 20,00 in the
// book; customer 7003 of the same state on book 7001, where product 7100 costs 30,00.
void PrepararJanelaComPrecos()
{
    // Company 7000, customer 7001 and the base prices have to exist before the updates and the
    // price rows below.
    PrepararPrecosPedido7000();
    PrepararClientePedido(7003);
    // Product 7102 costs 20 in both books while 7100 goes from 12,50 to 30, so a change of
    // customer shows in the price of 7100 alone. Book 7001 is inserted before customer 7003 is
    // tied to it. Both products get a stock of 50, so quantity does not get in the way of the
    // price checks.
    ExecutarTodos({
        QStringLiteral("update cli set clircaparcod = 7002, cli_plano_pagamento = 7020, cliopnfcod = 7030, cliobsnf = 'OBS DO CLIENTE' "
                       "where cliparcod in (7001, 7003)"),
        QStringLiteral("insert into clitc (clitccliparcod, clitctccod, clitcseq) values (7001, 7010, 1), (7001, 7011, 2), (7003, 7010, 1)"),
        QStringLiteral("insert into lp (lpcod, lpdes, lpuf, lpempparcod, lppercdesc, lpsta) values (7001, 'LIVRO SP 2', 'SP', 7000, 0, 'A') "
                       "on conflict do nothing"),
        QStringLiteral("update cli set clilpcod = 7001, climuncodent = 7000, clilim = 100000 where cliparcod = 7003"),
        QStringLiteral("insert into pro (procod, prodes, proncm, proref) values (7102, 'PRODUTO Q', '34022000', 'REF-Q') on conflict do nothing"),
        QStringLiteral("insert into uve (uvecod, uveprocod, uvemult, uvepercdifpreco, uvedispven, uvedes, uveun) values "
                       "(71021, 7102, 1, 0, 'S', 'CAIXA', 'CX') on conflict do nothing"),
        QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estaliqipi, estcstpiscofinscod) values (7000, 7102, 50, 0, 1) "
                       "on conflict do nothing"),
        QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual, precopercdesc, precopercaum) values "
                       "(7000, 7102, 20, 10, 3), (7001, 7100, 30, 10, 3), (7001, 7102, 20, 10, 3) on conflict do nothing"),
        QStringLiteral("update est set estqtde = 50 where estempparcod = 7000 and estprocod = 7100"),
    });
    // User 7009 is also the one to whom a later test gives, and takes away, the special right
    // about repricing.
    ParceiroUsuarioLogado = 7009;
}

// Types a product in the item panel and posts it with Enter in "%Desc.Apl".
bool IncluirPeloPainel(TFormPV &janela, const QString &produto)
{
    // The window is made active first, since the item panel works with the keyboard focus.
    AtivarJanela(&janela);
    janela.PainelItem->EditProCod->setText(produto);
    // Runs what leaving the product field runs: it looks the product up and prices it. IncluirItem
    // below depends on the product it leaves in the panel.
    if (!janela.PainelItem->EditProCodExit()) {
        // ADD_FAILURE marks the test as failed and goes on, so the function can still return
        // false; the ASSERT macros need a function that returns nothing. The last dialog's text is
        // added because it usually holds the reason for the refusal.
        ADD_FAILURE() << "produto " << produto.toStdString() << ": " << RespondedorDialogos::instancia().ultimoTexto().toStdString();
        return false;
    }
    // Drops the texts of the first step, so that a failure below shows the message of the
    // inclusion. It also drops queued answers, so a caller must queue its own after this function
    // and not before.
    RespondedorDialogos::instancia().limpar();
    if (!janela.PainelItem->IncluirItem()) {
        ADD_FAILURE() << "item " << produto.toStdString() << ": " << RespondedorDialogos::instancia().ultimoTexto().toStdString();
        return false;
    }
    return true;
}

void AplicarDescontoRodape(TFormPV &janela, const QString &percentual)
{
    // Writing the text does not run the discount; the signal emitted next does, as leaving the
    // field would.
    janela.EditTotalPercDesc->setText(percentual);
    emit janela.EditTotalPercDesc->editingFinished();
}

// What was typed in the header survives the redraws of an item posted and a footer discount,
// and is stored at save; the observations hold 254 characters.
TEST_F(FormPVTest, CabecalhoDigitadoSobreviveAosItensEAoDesconto)
{
    PrepararJanelaComPrecos();
    TFormPV janela;
    janela.DefinirModo(QStringLiteral("TL"), false);
    janela.show();
    janela.tbNovoClick();
    ASSERT_TRUE(janela.EscolherCliente(7001));
    // the customer's invoice note shows at once
    EXPECT_EQ(janela.MemoObsNF->toPlainText(), QStringLiteral("OBS DO CLIENTE"));
    // Three days ahead, so that a redraw that put today's date back would be noticed.
    const QDate programado = QDate::currentDate().addDays(3);
    janela.DBEditPedCli->setText(QStringLiteral("PC-7788"));
    janela.DBEditDtProg->setDate(programado);
    // The button's id in the group is the value stored: 2 here is read back as '2' in pvtipofrete
    // after the save.
    janela.GrupoFrete->button(2)->setChecked(true);
    janela.MemoObsNF->setPlainText(QStringLiteral("NOTA COM PESO"));
    // 300 letters go in and 254 must remain. The short text set after that check is the one
    // followed through the rest of the test.
    janela.MemoObsPed->setPlainText(QString(300, QLatin1Char('P')));
    janela.MemoObsMapa->setPlainText(QStringLiteral("SEPARAR PRIMEIRO"));
    EXPECT_EQ(janela.MemoObsPed->toPlainText().size(), 254);
    janela.MemoObsPed->setPlainText(QStringLiteral("LIGAR ANTES"));

    // The same six header fields are checked after each step that redraws the window; passo names
    // the step in the failure message.
    const auto conferirTela = [&](const char *passo) {
        EXPECT_EQ(janela.DBEditPedCli->text(), QStringLiteral("PC-7788")) << passo;
        EXPECT_EQ(janela.DBEditDtProg->date(), programado) << passo;
        EXPECT_TRUE(janela.GrupoFrete->button(2)->isChecked()) << passo;
        EXPECT_EQ(janela.MemoObsNF->toPlainText(), QStringLiteral("NOTA COM PESO")) << passo;
        EXPECT_EQ(janela.MemoObsPed->toPlainText(), QStringLiteral("LIGAR ANTES")) << passo;
        EXPECT_EQ(janela.MemoObsMapa->toPlainText(), QStringLiteral("SEPARAR PRIMEIRO")) << passo;
    };
    // Posting an item writes a line and redraws the window while the header has not been saved,
    // and that redraw could overwrite typed text with the stored values.
    ASSERT_TRUE(IncluirPeloPainel(janela, QStringLiteral("7100")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0"), janela.PedidoAtual()), 1);
    conferirTela("item");
    AplicarDescontoRodape(janela, QStringLiteral("5"));
    // 5 % of the single line at 12,50 is 0,625, stored rounded to 0,63.
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvvldesc from pv where pvcod = :0"), janela.PedidoAtual())), Decimal::deTexto(u"0.63"));
    conferirTela("desconto");

    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    ASSERT_TRUE(janela.tbGravarClick()) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    // The row is read in one query after the save. pvdlanc is reduced to whether it is filled,
    // since its value depends on when the test runs.
    auto q = AbrirConsulta(QStringLiteral("select pvpedcli, pvdtprog, pvtipofrete, pvobsnf, pvobsped, pvobsmapa, pvdlanc is not null as lancado "
                                          "from pv where pvcod = :0"),
                           janela.PedidoAtual());
    EXPECT_EQ(q->texto(QStringLiteral("pvpedcli")), QStringLiteral("PC-7788"));
    EXPECT_EQ(q->data(QStringLiteral("pvdtprog")), programado);
    EXPECT_EQ(q->texto(QStringLiteral("pvtipofrete")), QStringLiteral("2"));
    EXPECT_EQ(q->texto(QStringLiteral("pvobsnf")), QStringLiteral("NOTA COM PESO"));
    EXPECT_EQ(q->texto(QStringLiteral("pvobsped")), QStringLiteral("LIGAR ANTES"));
    EXPECT_EQ(q->texto(QStringLiteral("pvobsmapa")), QStringLiteral("SEPARAR PRIMEIRO"));
    EXPECT_TRUE(q->logico(QStringLiteral("lancado")));
    conferirTela("gravado");
}

// An alteration prices under the header as typed: a plan or customer chosen reprices the lines
// already there, and an item and a footer discount entered afterwards use the new header.
TEST_F(FormPVTest, AlteracaoPrecificaSobOCabecalhoDigitado)
{
    // Each case makes and saves an order of its own, with one line sold at 10, then changes plan
    // or customer in an alteration and follows three prices: the old line, a new item and the
    // lines after a footer discount.
    PrepararJanelaComPrecos();
    // The old line is sold at 10 under 12,50, that is 20 % off, and repricing keeps that
    // percentage. With the plan, 12,50 plus 20 % is 15,00, less 20 % is 12,00, and the new item
    // goes from 20,00 to 24,00. With the customer, 30,00 less 20 % is 24,00, and the new item
    // stays at 20,00.
    const struct {
        const char *troca;          // "plano" or "cliente"
        bool direitoDeManter;       // NAO_RECALCULAR_PRECO_TROCA_PLANO
        const char *resposta;       // to the repricing question (nullptr: not asked)
        const char *vendaLinha1;    // the line sold at 10 under 12,50
        const char *tabelaNovo;     // table price of product 7102 added afterwards
    } casos[] = {
        {"plano", false, nullptr, "12.00", "24.00"},   // the column plan: 20 % over the book
        {"plano", true, "Não", "10.00", "24.00"},
        {"plano", true, "Sim", "12.00", "24.00"},
        {"cliente", false, nullptr, "24.00", "20.00"},  // book 7001: 30,00, 20 % kept
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.troca) + (c.direitoDeManter ? " com direito" : ""));
        // The right given in one round would still be there in the next, so it is removed before
        // each case and granted again only where the case asks for it.
        ExecutarComando(QStringLiteral("delete from privesp where privespusucod = 7009"));
        if (c.direitoDeManter)
            ExecutarComando(QStringLiteral("insert into privesp (privespusucod, privespacao) values (7009, 'NAO_RECALCULAR_PRECO_TROCA_PLANO')"));
        TFormPV janela;
        janela.DefinirModo(QStringLiteral("TL"), false);
        janela.show();
        janela.tbNovoClick();
        ASSERT_TRUE(janela.EscolherCliente(7001));
        const int pedido = janela.PedidoAtual();
        // Inserted by SQL so that the line starts with exactly these prices, whatever the panel
        // would have proposed.
        ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviuvemult, "
                                       "pvivltab, pvivlven, pvivltotal) values (:0, 7000, 7100, 71001, 1, 1, 1, 1, 12.50, 10, 10)"),
                        pedido);
        ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), pedido);
        RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
        ASSERT_TRUE(janela.tbGravarClick()) << RespondedorDialogos::instancia().ultimoTexto().toStdString();

        janela.tbAlterarClick();
        ASSERT_EQ(janela.estadoAtual, tetAlteracao);
        // The question appears only for a user who holds the right to keep the prices; the others
        // have the lines repriced without being asked, and then no answer may be queued.
        if (c.resposta) RespondedorDialogos::instancia().responder(QString::fromUtf8(c.resposta));
        if (QLatin1String(c.troca) == QLatin1String("plano")) {
            janela.DBEditPPCod->setText(QStringLiteral("7021"));
            ASSERT_TRUE(janela.EscolherPlano(7021));
        } else {
            ASSERT_TRUE(janela.EscolherCliente(7003));
        }
        if (c.resposta) {
            EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(
                QStringLiteral("Deseja recalcular os preços dos itens de acordo com o plano de pagamento selecionado?")));
        }
        // "Não" leaves the old line at 10,00, but the new item added below is still priced under
        // the new plan.
        EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvivlven from pvi where pvipvcod = :0 and pviseq = 1"), pedido)),
                  Decimal::deTexto(QString::fromLatin1(c.vendaLinha1)));
        // the stored header is still the old one until the save
        EXPECT_EQ(Contar(QStringLiteral("select pvplpgcod from pv where pvcod = :0"), pedido), 7020);
        // The table price of the new item shows which header priced it: 24,00 for the new plan,
        // 20,00 for the new customer's book.
        ASSERT_TRUE(IncluirPeloPainel(janela, QStringLiteral("7102")));
        EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvivltab from pvi where pvipvcod = :0 and pviprocod = 7102"), pedido)),
                  Decimal::deTexto(QString::fromLatin1(c.tabelaNovo)));
        // a footer discount over both lines, under the same header
        AplicarDescontoRodape(janela, QStringLiteral("1"));
        EXPECT_GT(ValorDecimal(SelecionarValor(QStringLiteral("select pvvldesc from pv where pvcod = :0"), pedido)), Decimal());
        // The discount redraws and recomputes the lines. The table price is checked again because
        // falling back to the stored header at this point would change it.
        EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvivltab from pvi where pvipvcod = :0 and pviprocod = 7102"), pedido)),
                  Decimal::deTexto(QString::fromLatin1(c.tabelaNovo)));
        // Each round gives its alteration up, so no order stays in typing to be offered to the
        // window of the next round.
        RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
        janela.Desistir();
    }
}

// The price book of the customer chosen: none, one of another state, a good one.
TEST_F(FormPVTest, LivroDePrecoDoClienteEscolhido)
{
    PrepararJanelaComPrecos();
    // A municipality and a book of another state, used by the second case: the customer is in SP
    // and book 7005 belongs to PR.
    ExecutarTodos({QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (7005, 'CURITIBA', 'PR') on conflict do nothing"),
                   QStringLiteral("insert into lp (lpcod, lpdes, lpuf, lpempparcod, lppercdesc, lpsta) values (7005, 'LIVRO PR', 'PR', 7000, 0, 'A') "
                                  "on conflict do nothing")});
    const struct {
        const char *livro;   // cli.clilpcod
        const char *mensagem;  // "" chosen
    } casos[] = {
        {"null", "Nenhum livro de preço definido para esse cliente e para essa empresa."},
        {"7005", "UF Venda difere da UF Livro de Preço.\r\nUF Venda: SP\r\nUF Livro: PR\r\nInformar Livro de Preço correto no cadastro de cliente em dados gerenciais."},
        {"7000", ""},
    };
    TFormPV janela;
    janela.DefinirModo(QStringLiteral("TL"), false);
    janela.tbNovoClick();
    // The three cases run on the same order, the valid book last, so a refusal must also leave the
    // window able to accept the customer afterwards.
    for (const auto &c : casos) {
        // The book is put into the SQL text rather than bound, because the first case needs the
        // keyword null and not a value.
        ExecutarComando(QStringLiteral("update cli set clilpcod = %1 where cliparcod = 7001").arg(QLatin1String(c.livro)));
        RespondedorDialogos::instancia().limpar();
        // An empty message means that the customer is accepted; the first character is enough to
        // tell.
        const bool esperaRecusa = *c.mensagem != 0;
        if (esperaRecusa) RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        EXPECT_EQ(janela.EscolherCliente(7001), !esperaRecusa) << c.livro;
        if (esperaRecusa) {
            // The carriage returns are taken out of both sides, since the dialog's text may not
            // keep them; the line feeds still have to match.
            EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().remove(QLatin1Char('\r')).endsWith(QString::fromUtf8(c.mensagem).remove(QLatin1Char('\r'))))
                << RespondedorDialogos::instancia().ultimoTexto().toStdString();
            EXPECT_TRUE(janela.DBEditCliCod->text().isEmpty());
        } else {
            EXPECT_EQ(janela.DBEditCliCod->text(), QStringLiteral("7001"));
            // The book's name on the screen confirms which book was taken: 'LIVRO SP' is number
            // 7000.
            EXPECT_EQ(janela.LabelTabelaPreco->text(), QStringLiteral("LIVRO SP"));
        }
    }
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    janela.Desistir();
}

// The discount rules register: a saved rule is found again with "&Buscar", a used rule
// refuses "&Alterar", an unknown customer code is refused and nothing is written.
TEST_F(FormPVTest, RegrasDeDescontoBuscaAlteraERecusa)
{
    PrepararEmpresaPedido(5696);
    ParceiroUsuarioLogado = 5697;
    PrepararClientePedido(5698);
    ExecutarComando(QStringLiteral("insert into plpg (plpgcod, plpgdes) values (5699, 'PLANO REGRA') on conflict do nothing"));
    auto &r = RespondedorDialogos::instancia();
    TFormDescPV regras;
    DarTodosDireitos(regras, QStringLiteral("formdescpv"));
    regras.show();
    // The window opens in consultation, where the edits are read-only and the search buttons
    // disabled; "&Novo" and "&Alterar" are what release them.
    EXPECT_EQ(regras.estado(), TFormDescPV::Estado::Consulta);
    EXPECT_TRUE(regras.DBEditCli->isReadOnly());
    EXPECT_FALSE(regras.bbCli->isEnabled());

    // an unknown customer: refused on its field, nothing written
    regras.tbNovoClick();
    EXPECT_TRUE(regras.bbCli->isEnabled());
    // The number of rules before the attempt is kept and compared afterwards, because the table
    // may already hold rules from elsewhere.
    const int antes = Contar(QStringLiteral("select count(*) from descontopv"));
    // Typed key by key so that the field's own filter takes part: the letter is dropped and the
    // comma kept, which turns 3a,5 into 3,5. Setting the text from code would not go through a
    // validator.
    QTest::keyClicks(regras.DBEditPerc, QStringLiteral("3a,5"));
    EXPECT_EQ(regras.DBEditPerc->text(), QStringLiteral("3,5"));
    regras.DBEditCli->setText(QStringLiteral("56989"));
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(regras.tbGravarClick());
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Código \"Cliente\" inexistente!"))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from descontopv")), antes);
    // After the refusal the window is still in inclusion, with the other fields as typed, so only
    // the customer's code has to be corrected.
    EXPECT_EQ(regras.estado(), TFormDescPV::Estado::Inclusao);

    regras.DBEditCli->setText(QStringLiteral("5698"));
    regras.DBEditPlpg->setText(QStringLiteral("5699"));
    // Only the plan's edit signals that it is finished, yet the customer's name is expected as
    // well, so this one signal has to bring the descriptions of both codes up to date.
    emit regras.DBEditPlpg->editingFinished();
    EXPECT_EQ(regras.EditCliDes->text(), QStringLiteral("CLIENTE 5698"));
    EXPECT_EQ(regras.EditPlPgDes->text(), QStringLiteral("PLANO REGRA"));
    ASSERT_TRUE(regras.tbGravarClick()) << r.ultimoTexto().toStdString();
    const int codigo = regras.RegraAtual();
    ASSERT_GT(codigo, 0);
    EXPECT_EQ(regras.estado(), TFormDescPV::Estado::Consulta);

    // found again through the list
    regras.tbNovoClick();
    // "&Novo" followed by a cancel clears what the save left on the screen, so the values checked
    // after the search really come from the rule that was found.
    regras.tbCancelarClick();
    // Runs inside the search dialog once it opens. It walks the records, puts the dataset on the
    // rule just saved and presses Return on the grid, which chooses the current row.
    r.responderCom([codigo](QWidget *d) {
        auto *f = qobject_cast<TFormPesquisa *>(d);
        // The dialog is closed before FAIL, because FAIL returns from the lambda at once and a
        // dialog left open would block the click that is waiting for it.
        if (!f) {
            qobject_cast<QDialog *>(d)->reject();
            FAIL() << "not the list";
        }
        TDataSet &q = *f->QueryLoc;
        for (int linha = 0; linha < q.quantidadeRegistros(); ++linha)
            if (q.valorNaPosicao(linha, q.campo(QStringLiteral("Código"))).toInt() == codigo) q.irParaPosicao(linha);
        QTest::keyClick(f->DBGridB, Qt::Key_Return);
        // If Return did not close the list it is closed here, so the test fails on the checks
        // below instead of waiting forever.
        if (f->isVisible()) f->reject();
    });
    ASSERT_TRUE(regras.tbBuscarClick());
    EXPECT_EQ(regras.RegraAtual(), codigo);
    EXPECT_EQ(regras.DBEditCli->text(), QStringLiteral("5698"));
    // Typed as 3,5 and shown as 3,50 when loaded: the field is formatted with two decimals.
    EXPECT_EQ(regras.DBEditPerc->text(), QStringLiteral("3,50"));
    EXPECT_EQ(regras.LabelSituacao->text(), QStringLiteral("Disponível"));

    // altered while available; refused once used
    ASSERT_TRUE(regras.tbAlterarClick());
    regras.DBEditPerc->setText(QStringLiteral("4"));
    ASSERT_TRUE(regras.tbGravarClick());
    // The cast to int lets the percentage be read as a whole number, so 4 here is the percentage
    // and not a number of rows.
    EXPECT_EQ(Contar(QStringLiteral("select descpvperc::int from descontopv where descpvcod = :0"), codigo), 4);
    // From here the same rule that could be altered a moment ago has to be refused, and the window
    // must stay in consultation.
    ExecutarComando(QStringLiteral("update descontopv set descpvsta = 'U' where descpvcod = :0"), codigo);
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(regras.tbAlterarClick());
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Alteração Rejeitada. Este Desconto já foi utilizado em pedido de venda!")));
    EXPECT_EQ(regras.estado(), TFormDescPV::Estado::Consulta);
}

// The order's own one-day "(DESCONTO ESPECIAL)" promotions follow the plan and the charge type
// chosen; a longer one, another kind and another order's stay.
TEST_F(FormPVTest, PromocoesDoPedidoSeguemPlanoECobranca)
{
    PrepararJanelaComPrecos();
    // Only 70901 meets each condition: the special text, a single day and a line of this order.
    // Each of the others misses one: 70902 lasts three more days, 70903 has another text, and
    // 70904 is used by another order.
    ExecutarComando(QStringLiteral("insert into promocao (promcod, promdes, promdtini, promdtfim, promplpgcod, promtccod) values "
                                   "(70901, '(DESCONTO ESPECIAL)', current_date, current_date, 7020, 7010), "
                                   "(70902, '(DESCONTO ESPECIAL)', current_date, current_date + 3, 7020, 7010), "
                                   "(70903, 'QUEIMA', current_date, current_date, 7020, 7010), "
                                   "(70904, '(DESCONTO ESPECIAL)', current_date, current_date, 7020, 7010)"));
    TFormPV janela;
    janela.DefinirModo(QStringLiteral("TL"), false);
    janela.tbNovoClick();
    ASSERT_TRUE(janela.EscolherCliente(7001));
    // The other order belongs to the same company and customer, so what protects its promotion is
    // the order it is tied to and nothing else.
    const int outro = CriarPedidoComItens(7000, 7001, QStringLiteral("AA"), {{7101, 1}});
    ExecutarComando(QStringLiteral("update pvi set pvipromcod = 70904 where pvipvcod = :0"), outro);
    int seq = 0;
    // One line per promotion on the order being typed. The lines are what ties a promotion to the
    // order, so they must exist before the plan and the charge type are chosen.
    for (int promocao : {70901, 70902, 70903})
        ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviuvemult, "
                                       "pvivltab, pvivlven, pvipromcod) values (:0, 7000, 7100, 71001, :1, 1, 1, 1, 12.50, 12.50, :2)"),
                        {janela.PedidoAtual(), ++seq, promocao});
    // Gives the four promotions as code:plan/charge in the order of their codes, so one comparison
    // shows both what changed and what stayed.
    const auto promocoes = [] {
        return ValorTexto(SelecionarValor(QStringLiteral("select string_agg(promcod || ':' || promplpgcod || '/' || promtccod, ',' order by promcod) "
                                                         "from promocao where promcod between 70901 and 70904")));
    };
    ASSERT_TRUE(janela.EscolherPlano(7021));
    // Plan 7021 reaches 70901 only, and its charge type is still 7010.
    EXPECT_EQ(promocoes(), QStringLiteral("70901:7021/7010,70902:7020/7010,70903:7020/7010,70904:7020/7010"));
    ASSERT_TRUE(janela.EscolherCobranca(7011));
    // The charge type follows on top of the earlier change: 70901 ends as 7021/7011, so the second
    // choice must not undo the first.
    EXPECT_EQ(promocoes(), QStringLiteral("70901:7021/7011,70902:7020/7010,70903:7020/7010,70904:7020/7010"));
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    janela.Desistir();
}

// The seller's debit/credit and the customer's statement are not shown for the consumer
// customer of the company; the product search kind is the user's and the Down arrow on the
// product code cycles it.
TEST_F(FormPVTest, AbasDoConsumidorEModoDeBusca)
{
    PrepararJanelaComPrecos();
    PrepararClientePedido(7004);
    // Customer 7004 is a complete customer like the others; what makes it the consumer is only the
    // company's setting in the last update.
    ExecutarTodos({QStringLiteral("update cli set clircaparcod = 7002, cli_plano_pagamento = 7020, cliopnfcod = 7030, clilpcod = 7000, "
                                  "climuncodent = 7000, clilim = 1000 where cliparcod = 7004"),
                   QStringLiteral("insert into clitc (clitccliparcod, clitctccod, clitcseq) values (7004, 7010, 1)"),
                   QStringLiteral("update conf set conf_cli_pvvarejo = 7004 where confempparcod = 7000")});
    // The search kind is a stored preference of the user, so the value found is kept and written
    // back at the end of the test.
    const QString antes = LerLegendaBuscaProdutoPedido();
    GravarLegendaBuscaProdutoPedido(QStringLiteral("Ref."));
    {
        TFormPV janela;
        janela.DefinirModo(QStringLiteral("TL"), false);
        janela.show();
        EXPECT_EQ(janela.PainelItem->bbPro->text(), QStringLiteral("Ref."));
        janela.tbNovoClick();   // the company's consumer customer comes as the default
        EXPECT_EQ(janela.DBEditCliCod->text(), QStringLiteral("7004"));
        // Asks the tab control by page, since a hidden tab keeps its place and its index can still
        // be looked up.
        const auto visivel = [&](QWidget *aba) { return janela.PageControl1->isTabVisible(IndicePagina(janela.PageControl1, aba)); };
        EXPECT_FALSE(visivel(janela.TabDebCred));
        EXPECT_FALSE(visivel(janela.TabExtrato));
        // Switching to an ordinary customer must bring both tabs back, so their visibility has to
        // be worked out again at each customer choice.
        ASSERT_TRUE(janela.EscolherCliente(7001));
        EXPECT_TRUE(visivel(janela.TabDebCred));
        EXPECT_TRUE(visivel(janela.TabExtrato));
        ASSERT_TRUE(janela.EscolherCliente(7004));
        // A change of status redraws the window; the statement must stay hidden for the consumer
        // after it.
        EXPECT_TRUE(janela.EscolherStatus(QStringLiteral("AP")));
        EXPECT_FALSE(visivel(janela.TabExtrato));

        // The key only reaches the product field if its page is current, the window is active and
        // the field has the focus, so these three are arranged first.
        janela.PageControl1->setCurrentIndex(IndicePagina(janela.PageControl1, janela.TabItens));
        AtivarJanela(&janela);
        janela.PainelItem->EditProCod->setFocus();
        // One press moves the kind one step on, from "Ref." to "C.B.", and the button's caption
        // follows.
        QTest::keyClick(janela.PainelItem->EditProCod, Qt::Key_Down);
        EXPECT_EQ(janela.PainelItem->bbPro->text(), QStringLiteral("C.B."));
        RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
        janela.Desistir();
    }
    // Read after the window has been destroyed, so it shows that the kind chosen with the arrow
    // was stored and not only kept by the window.
    EXPECT_EQ(LerLegendaBuscaProdutoPedido(), QStringLiteral("C.B."));
    GravarLegendaBuscaProdutoPedido(antes);
}

// Chooses the row of the code in the next search dialog (none: the dialog is given up).
void EscolherNaPesquisa(int codigo, QList<int> *listados = nullptr)
{
    // The handler runs later, when the dialog opens. It keeps the code by value but only a pointer
    // to the list, so the caller's list must still exist at that moment.
    RespondedorDialogos::instancia().responderCom([codigo, listados](QWidget *d) {
        auto *f = qobject_cast<TFormPesquisa *>(d);
        // A dialog of another type is closed first and reported afterwards, because FAIL leaves
        // the lambda and the dialog would otherwise stay open.
        if (!f) {
            qobject_cast<QDialog *>(d)->reject();
            FAIL() << "not the list";
        }
        TDataSet &q = *f->QueryLoc;
        // The loop goes on after the code is found, since the caller may want the codes of the
        // whole list to check what is not offered.
        for (int linha = 0; linha < q.quantidadeRegistros(); ++linha) {
            const int c = q.valorNaPosicao(linha, q.campo(QStringLiteral("Código"))).toInt();
            if (listados) *listados << c;
            if (c == codigo) q.irParaPosicao(linha);
        }
        QTest::keyClick(f->DBGridB, Qt::Key_Return);
        if (f->isVisible()) f->reject();
    });
}

// "Importar Proposta": three items give three priced lines and the notes; a proposal of a live
// order is not offered, one of excluded orders only is; a failure gives the new order up.
TEST_F(FormPVTest, ImportarPropostaPrecificaOuDesisteDoPedido)
{
    PrepararJanelaComPrecos();
    // Proposal 77001 has three items with product 7100 twice. 77002 has 7100, which has a price,
    // followed by 7101, which has none, so its import fails after an item that could be priced.
    // 77003 and 77004 have one item each and differ only in the orders tied to them below.
    ExecutarTodos({
        QStringLiteral("update conf set confpvobsprop = 'PEDIDO DE PROPOSTA' where confempparcod = 7000"),
        QStringLiteral("insert into pi (picod, piempparcod, pinum, picliparcod, picadhorario, pivl, piobs, pista) values "
                       "(77001, 7000, 1, 7001, now(), 100, 'ENTREGA NA OBRA', 'AA'), (77002, 7000, 2, 7001, now(), 10, '', 'AA'), "
                       "(77003, 7000, 3, 7001, now(), 10, '', 'AA'), (77004, 7000, 4, 7001, now(), 10, '', 'AA')"),
        QStringLiteral("insert into pii (piipicod, piiprocod, piiqtde) values (77001, 7100, 2), (77001, 7102, 3), (77001, 7100, 1), "
                       "(77002, 7100, 1), (77002, 7101, 1), (77003, 7100, 1), (77004, 7100, 1)"),
    });
    // Proposal 77001 brings product 7100 on two lines, hence the company's setting that allows
    // repetition.
    ExecutarComando(QStringLiteral("update conf set confpvpermiteuverepetida = 'S' where confempparcod = 7000"));
    // 77003 is a live order's; 77004 only an excluded order's
    const int vivo = CriarPedidoComItens(7000, 7001, QStringLiteral("AA"), {{7100, 1}});
    const int excluido = CriarPedidoComItens(7000, 7001, QStringLiteral("EX"), {{7100, 1}});
    // Tying the proposals to orders is what decides whether they are offered: 77003 goes to an
    // order in 'AA' and 77004 to one in 'EX'.
    ExecutarComando(QStringLiteral("update pv set pvpropcod = 77003 where pvcod = :0"), vivo);
    ExecutarComando(QStringLiteral("update pv set pvpropcod = 77004 where pvcod = :0"), excluido);

    TFormPV janela;
    janela.DefinirModo(QStringLiteral("TL"), false);
    janela.show();
    janela.tbNovoClick();
    ASSERT_TRUE(janela.EscolherCliente(7001));
    QList<int> listados;
    // The choice is queued before the button is pressed, because the call does not return until
    // the search has been answered.
    EscolherNaPesquisa(77001, &listados);
    ASSERT_TRUE(janela.tbImportPropClick()) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    EXPECT_TRUE(listados.contains(77001));
    EXPECT_TRUE(listados.contains(77004));
    EXPECT_FALSE(listados.contains(77003));
    const int pedido = janela.PedidoAtual();
    // The lines are read in their sequence: product, quantity and table price. The repeated
    // product stays as two lines, 2 and 1, in the proposal's order, and is not merged into one of
    // 3.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(pviprocod || ':' || pviqtde::int || ':' || round(pvivltab, 2), ',' order by pviseq) "
                                                         "from pvi where pvipvcod = :0"),
                                         pedido))
                  .toStdString(),
              "7100:2:12.50,7102:3:20.00,7100:1:12.50");
    // The two notes have different sources: the invoice note comes from the proposal itself, the
    // order note from the company's setting.
    EXPECT_EQ(janela.MemoObsNF->toPlainText(), QStringLiteral("ENTREGA NA OBRA"));
    EXPECT_EQ(janela.MemoObsPed->toPlainText(), QStringLiteral("PEDIDO DE PROPOSTA"));
    // The order keeps the number of the proposal it came from, and this link is what takes the
    // proposal off the list while the order is live.
    EXPECT_EQ(Contar(QStringLiteral("select pvpropcod from pv where pvcod = :0"), pedido), 77001);
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    janela.Desistir();

    // an item without a price: the whole new order is given up
    janela.tbNovoClick();
    ASSERT_TRUE(janela.EscolherCliente(7001));
    // The number is kept because after the failure the window no longer holds the order, and its
    // row still has to be checked.
    const int novo = janela.PedidoAtual();
    EscolherNaPesquisa(77002);
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_FALSE(janela.tbImportPropClick());
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Produto sem valor de venda.")))
        << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    // A failed import does not leave the user in a half-filled order: the window is back in
    // consultation and the new order is marked 'EX'.
    EXPECT_EQ(janela.estadoAtual, tetConsulta);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), novo)), QStringLiteral("EX"));
    // The first item could be priced before the second failed, so the absence of lines shows that
    // nothing of a partial import stays behind.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0"), novo), 0);
    // The link to the proposal is empty as well, so this failed order does not hold proposal
    // 77002.
    EXPECT_EQ(Contar(QStringLiteral("select coalesce(pvpropcod, 0) from pv where pvcod = :0"), novo), 0);
}

// The supervisor approves marked lines of two orders at once: each order is recomputed (its
// block lifted once nothing of it waits, its totals again); an order with a line still
// waiting stays blocked.
TEST_F(FormPVTest, SupervisorAprovaItensDeDoisPedidos)
{
    PrepararEmpresaPedido(5780);
    ParceiroUsuarioLogado = 5781;
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes) values (5782, 'A'), (5783, 'B') on conflict do nothing"));
    QList<int> pedidos;
    for (int i = 0; i < 2; ++i) {
        const int pedido = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('pv_pvcod_seq')")));
        // Both orders are alike and start blocked: 2 at 8 and 1 at 9 make 16 and 9, so the
        // recomputed total must be 25. The total itself is not inserted.
        ExecutarTodos({QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvsit, pvcanal, pvbloq) values (%1, 5780, 'AA', 'APROVADO', 'TL', 'S')")
                           .arg(pedido),
                       QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviuvemult, pvivltab, "
                                      "pvivlven, pvivltotal) values (%1, 5780, 5782, 1, 1, 2, 2, 1, 10, 8, 16), (%1, 5780, 5783, 1, 2, 1, 1, 1, 10, 9, 9)")
                           .arg(pedido)});
        pedidos << pedido;
    }
    // Order 0 gets one request and order 1 gets two, of which only the first is approved later;
    // this is the difference that decides the blocks at the end.
    const TServicoAutorizacaoDesconto servico;
    const int a1 = servico.SolicitarAutorizacaoItem(pedidos[0], 5782, 1, Decimal(5), Decimal(20));
    const int b1 = servico.SolicitarAutorizacaoItem(pedidos[1], 5782, 1, Decimal(5), Decimal(20));
    servico.SolicitarAutorizacaoItem(pedidos[1], 5783, 2, Decimal(5), Decimal(10));   // left waiting
    TFormAutorizDescEspecial sup;
    DarTodosDireitos(sup, QStringLiteral("formautorizdescespecial"));
    // marks made on the lines of each order stay while moving between the orders
    ASSERT_EQ(sup.GradeItens->rowCount(), 2);
    // Making an order current loads its requests into the lower grid, so the marks have to be made
    // one order at a time.
    for (int p = 0; p < sup.GradeItens->rowCount(); ++p) {
        sup.GradeItens->setCurrentCell(p, 0);
        for (int i = 0; i < sup.GradeItensReq->rowCount(); ++i) {
            const int codigo = sup.GradeItensReq->item(i, 0)->text().toInt();
            // The third request is skipped by its code, since both orders show their lines in the
            // same grid.
            if (codigo == a1 || codigo == b1) sup.GradeItensReq->item(i, 0)->setCheckState(Qt::Checked);
        }
    }
    // Returning to the first order loads the lower grid again. Both marks must still count, so
    // they are kept by the window and not only in the cells that are visible.
    sup.GradeItens->setCurrentCell(0, 0);
    ASSERT_EQ(sup.CodigosItensMarcados().size(), 2);
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    ASSERT_TRUE(sup.tbItemAprovarClick());
    // The opinions of the two requests are joined: 'AA' means that each of them holds 'A'.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(descpvparecer, '' order by descpvcod) from descpv where descpvcod in (:0, :1)"),
                                         {a1, b1})),
              QStringLiteral("AA"));
    const struct {
        int pedido;
        const char *bloqueio;
    } casos[] = {{pedidos[0], "N"}, {pedidos[1], "S"}};
    // The first order has no request left and loses its block; the second still has one waiting
    // and keeps it. The total is recomputed for both, whatever happens to the block.
    for (const auto &c : casos) {
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvbloq from pv where pvcod = :0"), c.pedido)), QString::fromLatin1(c.bloqueio));
        EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvvltotal from pv where pvcod = :0"), c.pedido)), Decimal(25)) << c.pedido;
    }
    // What remains is the second order with its one undecided line.
    EXPECT_EQ(sup.GradeItens->rowCount(), 1);
    EXPECT_EQ(sup.GradeItensReq->rowCount(), 1);
}

// The order search: the customer filter shows its name, the rows take their status colour
// and a title click sorts on that column (a second click reverses).
TEST_F(FormPVTest, BuscaDePedidosDescricoesCoresEOrdem)
{
    PrepararEmpresaPedido(5790);
    PrepararClientePedido(5791);
    const int aprovado = CriarPedidoComItens(5790, 5791, QStringLiteral("AA"), {{5792, 1}});
    const int pendente = CriarPedidoComItens(5790, 5791, QStringLiteral("AP"), {{5792, 1}});
    // The search filters on channel and registration time, so both orders are given values that
    // bring them into the result.
    ExecutarComando(QStringLiteral("update pv set pvcanal = 'TL', pvcadhorario = now() where pvcod in (:0, :1)"), {aprovado, pendente});
    TFormPVBusca busca;
    busca.CheckQData->setChecked(true);
    busca.EditDev->setText(QStringLiteral("5791"));
    emit busca.EditDev->editingFinished();
    // The description edit is fetched by its object name. It is filled by the signal emitted
    // above, since setting the code alone would not look up the name.
    EXPECT_EQ(busca.findChild<QLineEdit *>(QStringLiteral("EditDevDes"))->text(), QStringLiteral("CLIENTE 5791"));
    ASSERT_EQ(busca.Selecionar(), 2);
    // Keyed by order number, so the colours can be checked without knowing on which row each order
    // was listed.
    QMap<int, QColor> cores;
    // The grid writes the number with dots between thousands, so they are removed before the
    // conversion; with them toInt would fail and return 0.
    for (int l = 0; l < busca.DBGridB->rowCount(); ++l)
        cores[busca.DBGridB->item(l, 0)->text().remove(QLatin1Char('.')).toInt()] = busca.DBGridB->item(l, 4)->foreground().color();
    EXPECT_EQ(cores.value(aprovado), QColor(0x00, 0x80, 0xC0));
    EXPECT_EQ(cores.value(pendente), QColor(0x80, 0x00, 0x00));
    // Reads the first row again at each call, because the rows change places after each sort.
    const auto primeiro = [&] { return busca.DBGridB->item(0, 0)->text().remove(QLatin1Char('.')).toInt(); };
    // The header's signal is emitted directly, as a click on the first title would do. The first
    // time gives ascending order, the second reverses it.
    emit busca.DBGridB->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(primeiro(), std::min(aprovado, pendente));
    emit busca.DBGridB->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(primeiro(), std::max(aprovado, pendente));

    // the customer's list reads its titles as written, accents and all
    QStringList titulos;
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    // Reads the column titles while the list is open and then rejects it. If another dialog comes
    // up the titles stay empty, and the comparison below fails.
    r.responderCom([&titulos](QWidget *d) {
        if (auto *f = qobject_cast<TFormPesquisa *>(d))
            for (int c = 0; c < f->DBGridB->model()->columnCount(); ++c) titulos << f->DBGridB->model()->headerData(c, Qt::Horizontal).toString();
        static_cast<QDialog *>(d)->reject();
    });
    busca.findChild<QPushButton *>(QStringLiteral("bbDev"))->click();
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Código"), QStringLiteral("Descrição")}));
    r.limpar();
}

// The product field of the order: refused before the header is complete; a product code takes
// digits only; a space opens the product search.
TEST_F(FormPVTest, ProdutoExigeCabecalhoSoDigitosEEspacoAbreBusca)
{
    // The header is complete only after a customer is chosen, so the same field is tried once
    // before and once after that choice.
    PrepararJanelaComPrecos();
    const QString antes = LerLegendaBuscaProdutoPedido();
    // The digits-only rule belongs to the search by product code, so that kind is stored before
    // the window is made and reads it.
    GravarLegendaBuscaProdutoPedido(QStringLiteral("Pro."));
    TFormPV janela;
    janela.DefinirModo(QStringLiteral("TL"), false);
    janela.show();
    janela.tbNovoClick();
    auto &r = RespondedorDialogos::instancia();
    // Queued for the refusal: the new order has no customer yet and therefore no rep, the first
    // thing reported as missing.
    r.responder(QStringLiteral("OK"));
    janela.PainelItem->EditProCod->setText(QStringLiteral("7100"));
    EXPECT_FALSE(janela.PainelItem->EditProCodExit());
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Informe o Vendedor (RCA)."))) << r.ultimoTexto().toStdString();
    // The refused code is cleared from the field, and no line reaches the order.
    EXPECT_TRUE(janela.PainelItem->EditProCod->text().isEmpty());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0"), janela.PedidoAtual()), 0);

    ASSERT_TRUE(janela.EscolherCliente(7001));
    janela.PageControl1->setCurrentIndex(IndicePagina(janela.PageControl1, janela.TabItens));
    AtivarJanela(&janela);
    janela.PainelItem->EditProCod->setFocus();
    // Key by key, so the field can drop the letters: 71a0x0 leaves 7100. The space sent further
    // down is not typed into the code either but taken as a command.
    QTest::keyClicks(janela.PainelItem->EditProCod, QStringLiteral("71a0x0"));
    EXPECT_EQ(janela.PainelItem->EditProCod->text(), QStringLiteral("7100"));
    bool abriu = false;
    // Notes whether the dialog is the product search, then leaves it with Escape, and rejects it
    // if it is still open so that the key press above it can return.
    r.responderCom([&abriu](QWidget *d) {
        abriu = qobject_cast<TFormPVBuscaPro *>(d) != nullptr;
        QTest::keyClick(d, Qt::Key_Escape);
        if (d->isVisible()) qobject_cast<QDialog *>(d)->reject();
    });
    QTest::keyClick(janela.PainelItem->EditProCod, Qt::Key_Space);
    EXPECT_TRUE(abriu);
    r.limpar();
    r.responder(QStringLiteral("Sim"));
    janela.Desistir();
    // Puts back the search kind that was stored before the test.
    GravarLegendaBuscaProdutoPedido(antes);
}

// "Análise do Cliente": the titles with their delay (0 when not yet due), the purchase figures
// and block in the header, the invoices newest first with the lines of the current one.
TEST_F(FormPVTest, AnaliseDoClienteExtratoFigurasEHistorico)
{
    PrepararEmpresaPedido(5795);
    PrepararClientePedido(5796);
    // The paid title of 30 is the source of the longest delay: due 20 days ago and paid 8 days
    // ago, it was 12 days late. Of the two open ones, only the 50 is overdue. Just the newer
    // invoice gets an item line, so that moving between invoices shows.
    ExecutarTodos({
        QStringLiteral("update cli set clibloq = 'S', clibloqobs = 'CHEQUE DEVOLVIDO' where cliparcod = 5796"),
        QStringLiteral("insert into doc (docempparcod, doctipo, docsta, docv, docdvenc, docdevparcod) values "
                       "(5795, 'CRO', 'LA', 50, current_date - 5, 5796), (5795, 'CRO', 'LA', 70, current_date + 5, 5796), "
                       "(5795, 'CRO', 'BA', 30, current_date - 20, 5796)"),
        QStringLiteral("update doc set docdvenco = current_date - 20, docdpag = current_date - 8 where docdevparcod = 5796 and docsta = 'BA'"),
        QStringLiteral("insert into opnf (opnfcod, opnfdes, opnftopnfcod) values (5797, 'VENDA', 'VE') on conflict do nothing"),
        QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfvl, nfopnfcod, nfdtemi) values "
                       "(57951, 5795, 5796, 21, '1', 'FT', 300, 5797, current_date - 10), (57952, 5795, 5796, 22, '1', 'FT', 120, 5797, current_date - 1)"),
        QStringLiteral("insert into nfi (nfinfcod, nfiprocod, nfiqtde, nfivl) values (57952, 5798, 4, 120)"),
    });
    // The window takes the customer first and then the company, and loads its data on
    // construction, with no need to be shown.
    TFormExt ext(5796, 5795);
    // Two rows for three titles: the paid one counts in the figures but is not listed as open.
    ASSERT_EQ(ext.Grade->rowCount(), 2);
    // The title due in 5 days must show 0 and not a negative delay.
    const struct {
        int linha;
        const char *atraso;
    } casos[] = {{0, "5"}, {1, "0"}};
    for (const auto &c : casos) EXPECT_EQ(ext.Grade->item(c.linha, 6)->text(), QString::fromLatin1(c.atraso)) << c.linha;
    EXPECT_EQ(ext.Grade->columnCount(), 12);
    // The largest purchase is the older invoice of 300, so it is not simply the value of the
    // latest one.
    EXPECT_EQ(ext.LabelMaiorCompra->text(), QStringLiteral("300,00"));
    // 12 comes from the paid title; the open one is only 5 days late.
    EXPECT_EQ(ext.LabelMaiorAtraso->text(), QStringLiteral("12"));
    EXPECT_EQ(ext.LabelVencido->text(), QStringLiteral("50,00"));
    EXPECT_EQ(ext.LabelBloqueio->text(), QStringLiteral("S - CHEQUE DEVOLVIDO"));
    // Invoice 22 was issued yesterday and 21 ten days ago, so 22 is on the first row, and its line
    // is already listed below.
    ASSERT_EQ(ext.GradeNotas->rowCount(), 2);
    EXPECT_EQ(ext.GradeNotas->item(0, 4)->text(), QStringLiteral("22"));
    ASSERT_EQ(ext.GradeItensNota->rowCount(), 1);
    EXPECT_EQ(ext.GradeItensNota->item(0, 5)->text(), QStringLiteral("120,00"));
    // The other invoice has no lines. Moving to it must empty the lower grid and not leave the
    // items of the previous one.
    ext.GradeNotas->setCurrentCell(1, 0);
    EXPECT_EQ(ext.GradeItensNota->rowCount(), 0);
}

// The purchase history of the order window: each invoice once, with charge type and plan; the
// invoice, order, customer's order and product filters narrow it.
TEST_F(FormPVTest, HistoricoDeComprasFiltros)
{
    PrepararCabecalhoJanela();
    // The order is needed because the filter by customer's order number can only reach the invoice
    // through the order it came from.
    const int origem = CriarPedidoComItens(5700, 5701, QStringLiteral("FT"), {{5751, 1}});
    ExecutarComando(QStringLiteral("update pv set pvpedcli = 'PC-99' where pvcod = :0"), origem);
    // Invoice 31 is tied to the order and has two products; 32 has no order and shares product
    // 5752 with it. Each filter can therefore tell the two apart, or keep both.
    ExecutarTodos({QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfvl, nfdtemi, nftccod, nfplpgcod, nfpvcod) values "
                                  "(57411, 5700, 5701, 31, '1', 'FT', 30, current_date - 2, 5710, 5720, %1), "
                                  "(57412, 5700, 5701, 32, '1', 'FT', 20, current_date - 1, 5710, 5720, null)")
                       .arg(origem),
                   QStringLiteral("insert into nfi (nfinfcod, nfiprocod, nfiqtde, nfivltab, nfivlunit) values "
                                  "(57411, 5751, 2, 10, 8), (57411, 5752, 1, 10, 10), (57412, 5752, 1, 10, 10)")});
    TFormPV janela;
    janela.DefinirModo(QStringLiteral("TL"), false);
    janela.tbNovoClick();
    ASSERT_TRUE(janela.EscolherCliente(5701));
    // The four filters are followed by the invoice numbers expected, newest first. The text %1
    // stands for the order's number, which is known only when the test runs.
    const struct {
        const char *nota, *pedido, *pedidoCliente, *produto;
        const char *notas;   // the numbers listed
    } casos[] = {
        {"", "", "", "", "32,31"},
        {"31", "", "", "", "31"},
        {"", "", "", "5752", "32,31"},   // an invoice with several lines is listed once
        {"", "", "", "5751", "31"},
        {"", "", "PC-99", "", "31"},
        {"", "%1", "", "", "31"},
        {"99", "", "", "", ""},
    };
    for (const auto &c : casos) {
        janela.EditHCNFnum->setText(QString::fromLatin1(c.nota));
        // Only one case has a place marker; for the others arg() returns the text unchanged, so an
        // empty filter stays empty.
        janela.EditHCPVCod->setText(QString::fromLatin1(c.pedido).arg(origem));
        janela.EditHCPedCli->setText(QString::fromLatin1(c.pedidoCliente));
        janela.EditHCProCod->setText(QString::fromLatin1(c.produto));
        // The history is read when its tab becomes current, and setting the index that is already
        // current does nothing. Leaving for the first tab and coming back forces a new read with
        // the filters just set.
        janela.PageControl1->setCurrentIndex(0);
        janela.PageControl1->setCurrentIndex(IndicePagina(janela.PageControl1, janela.TabHistorico));
        QStringList notas;
        for (int l = 0; l < janela.GradeHistorico->rowCount(); ++l) notas << janela.GradeHistorico->item(l, 1)->text();
        EXPECT_EQ(notas.join(QLatin1Char(',')), QString::fromLatin1(c.notas)) << c.nota << c.pedido << c.pedidoCliente << c.produto;
    }
    janela.EditHCNFnum->setText(QStringLiteral("31"));
    janela.PageControl1->setCurrentIndex(0);
    janela.PageControl1->setCurrentIndex(IndicePagina(janela.PageControl1, janela.TabHistorico));
    ASSERT_EQ(janela.GradeHistorico->rowCount(), 1);
    // The charge type and the plan are shown by name, taken through the codes 5710 and 5720 stored
    // in the invoice.
    EXPECT_EQ(janela.GradeHistorico->item(0, 8)->text(), QStringLiteral("BOLETO"));
    EXPECT_EQ(janela.GradeHistorico->item(0, 9)->text(), QStringLiteral("PLANO 30"));
    // Filtering down to one invoice still lists its two lines.
    EXPECT_EQ(janela.GradeHistoricoItens->rowCount(), 2);
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    janela.Desistir();
}

// Saving with an unknown code typed in the focused code edit is refused before anything is
// written.
TEST_F(FormPVTest, GravarRecusaCodigoInexistenteNoCampoComFoco)
{
    // The code is typed and the save called with the focus still in the field, so the check that
    // normally runs on leaving it has not happened yet. The save has to make that check itself.
    PrepararJanelaComPrecos();
    TFormPV janela;
    janela.DefinirModo(QStringLiteral("TL"), false);
    janela.show();
    AtivarJanela(&janela);
    janela.tbNovoClick();
    ASSERT_TRUE(janela.EscolherCliente(7001));
    janela.PageControl1->setCurrentIndex(0);
    AtivarJanela(&janela);
    // A disabled edit cannot take the focus, and the rest of the test would then check nothing;
    // hence the assertion before going on.
    ASSERT_TRUE(janela.DBEditTCCod->isEnabled() && !janela.DBEditTCCod->isReadOnly());
    janela.DBEditTCCod->setFocus();
    // Pending focus events are handled before the text is set, so that they cannot interfere with
    // the typed code.
    QApplication::processEvents();
    janela.DBEditTCCod->setText(QStringLiteral("70299"));
    ASSERT_TRUE(janela.DBEditTCCod->hasFocus());
    auto &r = RespondedorDialogos::instancia();
    r.responder(QStringLiteral("OK"));
    // leaving the edit afterwards opens its list, as an unknown code does
    r.responderCom([](QWidget *d) { qobject_cast<QDialog *>(d)->reject(); });
    EXPECT_FALSE(janela.tbGravarClick());
    // The first text is checked and not the last one, because the list that may open after the
    // message is a dialog too.
    EXPECT_TRUE(r.textos().value(0).endsWith(QStringLiteral("Código \"Cobrança\" inexistente!"))) << r.textos().value(0).toStdString();
    // Lets a list opened by the lost focus come up while its answer is still queued. Only after
    // that are the leftovers cleared, as the list may not have come up.
    QApplication::processEvents();
    r.limpar();
    // Still 'DIGITANDO': the refusal came before the save changed the stored order.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsit from pv where pvcod = :0"), janela.PedidoAtual())), QStringLiteral("DIGITANDO"));
    r.responder(QStringLiteral("Sim"));
    janela.Desistir();
}

} // namespace

namespace {

// The items grid: its twenty columns, the quantity, sale value and total in the company's
// price decimals, the served quantity as the company counts quantities; "&Gravar" refuses an
// unknown code in the focused delivery-address or reference-invoice edit too.
TEST_F(FormPVTest, GradeDeItensCasasDoPrecoECodigosDeEnderecoENota)
{
    PrepararJanelaComPrecos();
    // Three decimals for prices and whole numbers for quantities: neither matches the other's
    // format, so a column that used the wrong setting would show in its text.
    ExecutarComando(QStringLiteral("update conf set confnumcasadecpreco = 3, conf_usa_qtde_frac = 'N' where confempparcod = 7000"));
    // The format has as many zeros after the point as the decimals asked for, and with 0 it still
    // keeps one.
    EXPECT_EQ(FormatoCasasPreco(0), QStringLiteral("#,##0.0"));
    EXPECT_EQ(FormatoCasasPreco(4), QStringLiteral("#,##0.0000"));
    EXPECT_EQ(CasasDecimaisPreco(7000), 3);
    // A company that does not exist gives the default of two decimals.
    EXPECT_EQ(CasasDecimaisPreco(-1), 2);
    TFormPV janela;
    janela.DefinirModo(QStringLiteral("TL"), false);
    janela.show();
    janela.tbNovoClick();
    ASSERT_TRUE(janela.EscolherCliente(7001));
    // the price-origin button tells how the panel's price was obtained; without tiers the
    // quantity-discount button stays disabled
    AtivarJanela(&janela);
    janela.PainelItem->EditProCod->setText(QStringLiteral("7100"));
    ASSERT_TRUE(janela.PainelItem->EditProCodExit());
    EXPECT_FALSE(janela.PainelItem->bbDescQtde->isEnabled());
    RespondedorDialogos::instancia().limpar();
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    janela.PainelItem->bbOrigemPreco->click();
    EXPECT_FALSE(janela.PainelItem->ProdutoAtual().mensagem.isEmpty());
    // Only the first line of the explanation is compared, since the dialog may break the lines in
    // another way than the stored text.
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(janela.PainelItem->ProdutoAtual().mensagem.section(QStringLiteral("\r\n"), 0, 0)))
        << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    // The explanation's text is dropped so that a failure in the next line shows the message of
    // the inclusion.
    RespondedorDialogos::instancia().limpar();
    ASSERT_TRUE(janela.PainelItem->IncluirItem()) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    ASSERT_EQ(janela.DBGrid2->columnCount(), 20);
    ASSERT_EQ(janela.DBGrid2->rowCount(), 1);
    // The company's three decimals show in "Qtde", "Vl.Venda" and "Vl.Total", as 1,000 and 12,500.
    // "Vl. Tabela" and "%Desc" stay with two, "Vl. ST" has four, and the served quantity is the
    // plain 1 of a company that does not sell fractions.
    const struct {
        int coluna;
        const char *titulo;
        const char *texto;
    } celulas[] = {{cgiCodigo, "Código", "7100"},       {cgiProduto, "Produto", "PRODUTO P"}, {cgiQtde, "Qtde", "1,000"},
                   {cgiQtdeAtend, "Qtde.Atend", "1"},    {cgiVlVenda, "Vl.Venda", "12,500"},   {cgiVlTotal, "Vl.Total", "12,500"},
                   {cgiVlTabela, "Vl. Tabela", "12,50"}, {cgiPercDesc, "%Desc", "0,00"},        {cgiVlST, "Vl. ST", "0,0000"}};
    for (const auto &c : celulas) {
        EXPECT_EQ(janela.DBGrid2->horizontalHeaderItem(c.coluna)->text(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(janela.DBGrid2->item(0, c.coluna)->text(), QString::fromUtf8(c.texto)) << c.titulo;
    }
    // The grid can tell the sequence of the line behind a row, here 1 for the only one; it is the
    // line's key within the order.
    EXPECT_EQ(SequenciaLinhaGradeItens(janela.DBGrid2, 0), 1);

    // the focused code edit of the delivery address and of the reference invoice
    auto &r = RespondedorDialogos::instancia();
    const struct {
        QLineEdit *edit;
        const char *mensagem;
    } codigos[] = {{janela.DBEditCliEndCod, "Código \"Endereço de Entrega\" inexistente!"},
                   {janela.DBEditNfRefCod, "Código \"Nota fiscal de referência\" inexistente!"}};
    // Both edits go through the same steps. The page, the activation and the focus are set again
    // in each round, because the dialogs of the previous one took the focus away.
    for (const auto &c : codigos) {
        janela.PageControl1->setCurrentIndex(0);
        AtivarJanela(&janela);
        // The edit is released by hand, as the state of the order may keep it disabled or
        // read-only, and it could then not take the focus or be typed into.
        c.edit->setEnabled(true);
        c.edit->setReadOnly(false);
        c.edit->setFocus();
        QApplication::processEvents();
        c.edit->setText(QStringLiteral("70299"));
        ASSERT_TRUE(c.edit->hasFocus()) << c.mensagem;
        r.limpar();
        r.responder(QStringLiteral("OK"));
        // Answers the list that leaving an unknown code opens, after the message.
        r.responderCom([](QWidget *d) { qobject_cast<QDialog *>(d)->reject(); });
        EXPECT_FALSE(janela.tbGravarClick()) << c.mensagem;
        EXPECT_TRUE(r.textos().value(0).endsWith(QString::fromUtf8(c.mensagem))) << r.textos().value(0).toStdString();
        QApplication::processEvents();
        // The bad code is removed; otherwise the next round would have two of them, and the
        // message might be about this one.
        c.edit->clear();
    }
    r.limpar();
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsit from pv where pvcod = :0"), janela.PedidoAtual())), QStringLiteral("DIGITANDO"));
    r.responder(QStringLiteral("Sim"));
    janela.Desistir();
}

} // namespace

namespace {

// Under a promotion (4 % off 12,50) "Vl.Produto" and "Vl.Venda" of a new item start from its
// price, 12,00, and the quantity tier (1 to 5 at 10 %) works from it: 10,80; the item keeps
// both and the promotion.
TEST_F(FormPVTest, PromocaoDaOPrecoDoProdutoEAFaixaPartiDele)
{
    PrepararJanelaComPrecos();
    // Value type 'P' makes the 4 of the promotion a percentage: 12,50 less 4 % is 12,00. The tier
    // covers quantities 1 to 5 at 10 % and runs from yesterday to tomorrow, so the one unit of a
    // new item falls within it today.
    ExecutarTodos({QStringLiteral("insert into promocao (promcod, promdes, promempparcod, promtipovalor) values (7080, 'SEMANA', 7000, 'P')"),
                   QStringLiteral("insert into promocaoi (promipromcod, promiprocod, promivalor) values (7080, 7100, 4)"),
                   QStringLiteral("insert into descqtde (dqcod, dqprocod, dquvecod, dqsta, dqdtini, dqdtfim) values "
                                  "(7081, 7100, 71001, 'A', current_date - 1, current_date + 1)"),
                   QStringLiteral("insert into descqtdei (dqidqcod, dqiqtde, dqiqtate, dqitaxa, dqivl) values (7081, 1, 5, 10, 0)")});
    TFormPV janela;
    janela.DefinirModo(QStringLiteral("TL"), false);
    janela.show();
    janela.tbNovoClick();
    ASSERT_TRUE(janela.EscolherCliente(7001));
    AtivarJanela(&janela);
    janela.PainelItem->EditProCod->setText(QStringLiteral("7100"));
    ASSERT_TRUE(janela.PainelItem->EditProCodExit()) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    // The price before the tier is already the promotional one. A tier taken on 12,50 would give
    // 11,25, so the 10,80 below shows the order of the two steps.
    EXPECT_EQ(janela.PainelItem->EditVlProduto->text(), QStringLiteral("12,00"));
    EXPECT_EQ(janela.PainelItem->EditPercDescAplicado->text(), QStringLiteral("10,00"));
    EXPECT_EQ(janela.PainelItem->EditVlVenda->text(), QStringLiteral("10,80"));
    EXPECT_EQ(janela.PainelItem->EditPromocao->text(), QStringLiteral("7080"));
    RespondedorDialogos::instancia().limpar();
    ASSERT_TRUE(janela.PainelItem->IncluirItem()) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    auto q = AbrirConsulta(QStringLiteral("select pvivltab, pvivlven, pvipromcod from pvi where pvipvcod = :0"), janela.PedidoAtual());
    // Asserted, not just expected, because the fields read next need a row to read from.
    ASSERT_FALSE(q->vazia());
    // The line's table price is stored as 12,00, the price under the promotion, and not as the
    // 12,50 of the book; the 10 % between it and 10,80 is the tier alone.
    EXPECT_EQ(q->decimal(QStringLiteral("pvivltab")), Decimal::deTexto(u"12.00"));
    EXPECT_EQ(q->decimal(QStringLiteral("pvivlven")), Decimal::deTexto(u"10.80"));
    EXPECT_EQ(q->inteiro(QStringLiteral("pvipromcod")), 7080);
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    janela.Desistir();
    RespondedorDialogos::instancia().limpar();
}

} // namespace
