// The counter order without its window: the order stored at "&Novo", the order left in typing
// and its give-up, the customer checks, the items priced, checked and written one by one.
#include "counter/PVBalcao.h"
#include "sales/orders/PedidoTeste.h"

#include "framework/db/Consulta.h"
#include "framework/forms/AberturaJanelas.h"
#include "counter/BotoesPVBalcao.h"
#include "counter/CabecalhoBalcao.h"
#include "counter/CodigoProdutoBalcao.h"
#include "counter/ConsultasPVBalcao.h"
#include "counter/FormPVBalcao.h"
#include "counter/DescricoesCabecalhoBalcao.h"
#include "sales/orders/FormExt.h"
#include "counter/FormPVBalcaoBusca.h"
#include "counter/FormPVImgPro.h"
#include "counter/FormInfoGrupoCliente.h"
#include "counter/FormAddCesta.h"
#include "counter/CestaPedido.h"
#include "counter/GradeItensPVBalcao.h"
#include "counter/GrupoClienteBalcao.h"
#include "counter/TotaisPVBalcao.h"
#include "counter/ObservacoesPVBalcao.h"
#include "framework/search/FormPesquisa.h"
#include "framework/forms/AberturaJanelasBalcao.h"
#include "support/RespondedorDialogos.h"
#include "support/EscolhaPesquisa.h"
#include "sales/orders/ServicoAutorizacaoDesconto.h"
#include "support/DireitosTeste.h"
#include "support/Usuario.h"
#include "framework/input/TextoControle.h"

#include <QApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QColor>
#include <QDialog>
#include <QMap>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

// Exercises the counter order against a test database, partly through the free functions that
// price, check and write it and partly through the window that calls them. SetUp lays down the
// master rows; a test then opens an order, fills its header, prices a product, writes items and
// reads the tables back to compare them with the screen. Dialog replies go into one shared
// RespondedorDialogos before the action that raises the dialog, in the order they will appear. The
// logged clerk, the login and the opening hooks are process globals, so tests that change a login
// or hook put it back. D parses dotted literals into exact Decimals.
Decimal D(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

// Company 7400 in SP with book 7400; customer 7401 (CNPJ, book 7400, delivery in SP), rep 7402,
// clerk 7409; boleto 7410 and cash 7411; plan 7420; operation 7430 'G' linked to the company
// (sold to CPF too) and 7431 'G' not sold to CPF; product 7500 "PRODUTO B" in packaging 75001
// at 12,50 (10 % allowed discount, 3 % increase), 8 in stock; product 7501 without federal tax; product
// 7502 without ICMS rule for its NCM.
class PVBalcaoTest : public TesteComBanco {
protected:
    // Inserts tolerate rows that already exist, which also means they do not correct them; the
    // values a test depends on for the company, its settings, the customer and the operations' CPF
    // flag are therefore set by separate updates that take effect each time. Tests change these
    // rows freely, so a new shared default belongs here as an update rather than only inside an
    // insert.
    void SetUp() override
    {
        TesteComBanco::SetUp();
        PrepararEmpresaPedido(7400);
        PrepararClientePedido(7401, QStringLiteral("12345678000199"));
        // This is a process global, not a row. The window is never handed a clerk, yet the orders
        // it opens are later looked up by pvcadusuparcod = 7409 and the edit marker is expected to
        // hold 7409, so it has to be set before a test opens a window.
        ParceiroUsuarioLogado = 7409;
        // The list runs from top to bottom and parents come before the rows that name them: the
        // town before the company and customer that point at it, the partner before his seller
        // row, the product before its packaging, stock and price, the tax group before the rule
        // that uses it. A new row has to go below everything it refers to.
        ExecutarTodos({
            QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (7400, 'SAO PAULO', 'SP'), (7401, 'CURITIBA', 'PR') on conflict do nothing"),
            QStringLiteral("insert into regtrib (regtribcod) values (1) on conflict do nothing"),
            QStringLiteral("update par set parmuncod = 7400 where parcod = 7400"),
            QStringLiteral("update emp set empregtribcod = 1 where empparcod = 7400"),
            // the clerk is no seller: the company lets the seller be chosen on each order
            QStringLiteral("update conf set conf_pv_altera_rca = 'S' where confempparcod = 7400"),
            QStringLiteral("insert into par (parcod, pardes, parsit) values (7402, 'RCA', 'A'), (7409, 'BALCONISTA', 'A') on conflict do nothing"),
            QStringLiteral("insert into rca (rcaparcod) values (7402) on conflict do nothing"),
            QStringLiteral("insert into lp (lpcod, lpdes, lpuf, lpempparcod, lppercdesc, lpsta) values (7400, 'LIVRO SP', 'SP', 7400, 0, 'A') "
                           "on conflict do nothing"),
            QStringLiteral("update cli set clilpcod = 7400, climuncodent = 7400, clilim = 100000 where cliparcod = 7401"),
            // the customer's first charge type is a bank slip: the one typed stays
            QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tccom, tcpzmediomin, tcpzmediomax, tctipo) values "
                           "(7410, 'BOLETO', 'BO', 'S', 0, 60, 'BOLETO'), (7411, 'DINHEIRO', 'DH', 'S', 0, 0, 'DINHEIRO') on conflict do nothing"),
            QStringLiteral("insert into clitc (clitccliparcod, clitctccod, clitcseq) values (7401, 7410, 1) on conflict do nothing"),
            QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgpzmedio, plpgnumparc, plpgdisp, plpgtipo) values "
                           "(7420, 'A VISTA', 0, 1, 'S', 'P') on conflict do nothing"),
            QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta, opnfsit, opnfnat, opnftopnfcod) values "
                           "(7430, 'VENDA CPF', 'G', 'A', 'S', 'VE'), (7431, 'VENDA CNPJ', 'G', 'A', 'S', 'VE') on conflict do nothing"),
            QStringLiteral("insert into eol (eolempparcod, eolopnfcod) values (7400, 7430), (7400, 7431) on conflict do nothing"),
            QStringLiteral("update eol set eol_vende_cpf = case when eolopnfcod = 7430 then 'S' else 'N' end where eolempparcod = 7400"),
            QStringLiteral("insert into pro (procod, prodes, proncm, proref) values (7500, 'PRODUTO B', '34022000', 'REF-B'), "
                           "(7501, 'SEM FEDERAL', '34022000', 'REF-N'), (7502, 'SEM ICMS', '99999999', 'REF-I') on conflict do nothing"),
            QStringLiteral("insert into uve (uvecod, uveprocod, uvemult, uvepercdifpreco, uvedispven, uvedes, uveun, uvecodbar, uvepesobruto) values "
                           "(75001, 7500, 1, 0, 'S', 'CAIXA', 'CX', '7890000075001', 2.5), (75011, 7501, 1, 0, 'S', 'CAIXA', 'CX', null, 0), "
                           "(75021, 7502, 1, 0, 'S', 'CAIXA', 'CX', null, 0) on conflict do nothing"),
            QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estaliqipi, estcstpiscofinscod) values "
                           "(7400, 7500, 8, 0, 1), (7400, 7501, 8, 0, null), (7400, 7502, 8, 0, 1) on conflict do nothing"),
            QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual, precopercdesc, precopercaum) values "
                           "(7400, 7500, 12.50, 10, 3), (7400, 7501, 5, 0, 0), (7400, 7502, 5, 0, 0) on conflict do nothing"),
            QStringLiteral("insert into gt (gtcod, gtdes, gtaliqicms, gtstiva, gtstaliqicms) values (7400, 'SEM ST', 18, 0, 0) on conflict do nothing"),
            QStringLiteral("insert into trib (tribregtribcod, tribuforig, tribufdest, tribncm, tribgtcod) values (1, 'SP', 'SP', '34022000', 7400) "
                           "on conflict do nothing"),
        });
    }

    // A new counter order with its header filled.
    int pedidoBalcao()
    {
        // The five header codes go straight into pv, so none of the customer or charge type checks
        // of the window run. The order keeps the typing state NovoPedidoBalcao gave it, with a
        // customer already set, which also makes it one that the recovery lookup can offer; tests
        // that must avoid this set pvsit to APROVADO afterwards.
        const int p = NovoPedidoBalcao(7400, 7409);
        ExecutarComando(QStringLiteral("update pv set pvcliparcod = 7401, pvrcaparcod = 7402, pvopnfcod = 7430, pvplpgcod = 7420, pvtccod = 7410 "
                                       "where pvcod = :0"),
                        p);
        return p;
    }

    // Builds the item that ValidarItem and GravarItem take from a price row, with the sale value
    // derived from the table price: 12,50 at 10 % gives 11,25. A negative percentage is an
    // increase, so -5 ends above the table price. The quantity stays text because the check itself
    // has to judge inputs such as "2,5" and "0". Changing a field afterwards, as the zero price
    // cases do, recalculates nothing.
    static ItemBalcao item(const LinhaPrecoItem &p, const QString &qtde, const Decimal &percentual)
    {
        ItemBalcao i;
        i.produto = p.produto;
        i.embalagem = p.embalagem;
        i.quantidade = qtde;
        i.precoProduto = p.tabela;
        i.percAplicado = percentual;
        i.venda = VendaComDesconto(p.tabela, percentual);
        return i;
    }

    // "&Novo", the header and the product 7500 in the item editor of the window.
    static void digitarCabecalhoEProduto(TFormPVBalcao &janela)
    {
        // The click comes first because it creates the order and fills in the company's defaults,
        // which the codes set next must overwrite. setText on a QLineEdit emits neither textEdited
        // nor editingFinished, so handlers tied to those signals do not run here; the explicit
        // CarregarCliente call is what checks the customer.
        janela.tbNovoClick();
        janela.EditRca->setText(QStringLiteral("7402"));
        janela.EditCliente->setText(QStringLiteral("7401"));
        janela.EditOperacao->setText(QStringLiteral("7430"));
        janela.EditPlano->setText(QStringLiteral("7420"));
        janela.EditCobranca->setText(QStringLiteral("7410"));
        // An ASSERT in this void helper leaves only the helper, not the test that called it. That
        // is why callers follow the call with HasFatalFailure() and return; without that line a
        // test would go on with a refused customer or an unpriced product and fail later for an
        // unrelated reason.
        ASSERT_TRUE(janela.CarregarCliente());
        janela.EditProCod->setText(QStringLiteral("7500"));
        janela.EditEmbalagem->setText(QStringLiteral("75001"));
        ASSERT_TRUE(janela.CarregarPrecoProduto());
    }

    // A field on a tab page that is not shown does not take the keyboard focus until its page is
    // visible. The header codes live on this page, so a test that needs the cursor in one of them
    // switches here before calling setFocus.
    static void PageControlPedido(TFormPVBalcao &janela) { janela.PageControl->setCurrentIndex(TFormPVBalcao::kPaginaPedido); }

    // The column name is pasted into the SQL because a bound parameter cannot take the place of an
    // identifier; the callers pass column literals from this file. The order code stays a bound
    // value. Going through ValorDecimal lets money be compared exactly, with no rounding
    // tolerance.
    static Decimal valorPedido(const char *coluna, int pedido)
    {
        return ValorDecimal(SelecionarValor(QStringLiteral("select %1 from pv where pvcod = :0").arg(QLatin1String(coluna)), pedido));
    }
};

// Answers No to whatever question ValidarItem puts to the clerk, so a discount beyond the limit
// has to end as a refusal and not as a request. The opposite answer is given by a local lambda in
// RecusasNaoGravamNada.
const auto kNaoPergunta = [](const QString &) { return false; };

// One order is followed from creation to give-up without a window, and the blocks depend on their
// order: the lookup is tried before and after the customer is set, the failure is forced while an
// item and a request exist, and the successful give-up comes after both because an excluded order
// is no longer found.
TEST_F(PVBalcaoTest, NovoGravaNaHoraERecuperacaoOuDesistenciaInteira)
{
    const int pedido = NovoPedidoBalcao(7400, 7409);
    // The row is read back from pv, so the test proves that creation stores the order at once. A
    // new counter order is in typing, has status AA and channel BL, and its pvnumped repeats its
    // own pvcod.
    auto q = AbrirConsulta(QStringLiteral("select pvsit, pvsta, pvcanal, pvnumped from pv where pvcod = :0"), pedido);
    ASSERT_FALSE(q->vazia());
    EXPECT_EQ(q->texto(QStringLiteral("pvsit")), QStringLiteral("DIGITANDO"));
    EXPECT_EQ(q->texto(QStringLiteral("pvsta")), QStringLiteral("AA"));
    EXPECT_EQ(q->texto(QStringLiteral("pvcanal")), QStringLiteral("BL"));
    EXPECT_EQ(q->inteiro(QStringLiteral("pvnumped")), pedido);

    // no customer yet: nothing to recover; once the customer is in, the next opening offers it
    EXPECT_EQ(PedidoBalcaoEmDigitacao(7400, 7409).pedido, 0);
    // The customer is written directly to isolate the one condition that changes between the two
    // lookups: same company, same clerk, same typing state, and only now does the order come back.
    ExecutarComando(QStringLiteral("update pv set pvcliparcod = 7401 where pvcod = :0"), pedido);
    const PedidoEmDigitacao achado = PedidoBalcaoEmDigitacao(7400, 7409);
    ASSERT_EQ(achado.pedido, pedido);
    // The question is one text with \r\n between its lines. The count is asserted before first()
    // and last() are read, since both need a list that is not empty; the three middle lines are
    // only counted.
    const QStringList linhas = PerguntaRecuperarPedido(achado).split(QStringLiteral("\r\n"));
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_EQ(linhas.first(), QStringLiteral("Pedido %1").arg(pedido));
    EXPECT_EQ(linhas.last(), QStringLiteral("esta em digitação, deseja recuperar?"));
    // another clerk's, and the order window's own, are not the counter's
    EXPECT_EQ(PedidoBalcaoEmDigitacao(7400, 7408).pedido, 0);
    EXPECT_NE(BuscarPedidoEmDigitacao(7400, 7409).pedido, pedido);

    // a failure inside the give-up leaves the order, its request and its status as they were
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviuvemult, pvivlven) "
                                   "values (:0, 7400, 7500, 75001, 1, 1, 1, 1, 10)"),
                    pedido);
    // The order now has an item and a discount request, so the give-up has something to remove
    // besides changing the status. If the removal and the status change were not in one
    // transaction, the request could be gone after the failure and the count of 1 below would not
    // hold.
    TServicoAutorizacaoDesconto().SolicitarAutorizacaoItem(pedido, 7500, 1, Decimal(5), Decimal(20));
    // The trigger raises only when the new pvsta is 'EX'. Other updates of pv still pass, so the
    // exception strikes at the very step that excludes the order and not at an earlier write of
    // the same give-up.
    ExecutarTodos({QStringLiteral("create function t_pvbalcao_falha() returns trigger language plpgsql as $$ begin "
                                  "if new.pvsta = 'EX' then raise exception 'falha forcada'; end if; return new; end $$"),
                   QStringLiteral("create trigger t_pvbalcao_falha before update on pv for each row execute function t_pvbalcao_falha()")});
    EXPECT_ANY_THROW(DesistirPedidoBalcao(7400, pedido, true, 7409));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from descpv where descpvpvcod = :0"), pedido), 1);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido)), QStringLiteral("AA"));
    // The trigger must go before the next call, which excludes the order for real and would
    // otherwise meet the same exception. Dropping it is enough to disarm it; the function left
    // behind does nothing without a trigger.
    ExecutarComando(QStringLiteral("drop trigger t_pvbalcao_falha on pv"));

    // "Não": excluded, no request left, not offered again
    DesistirPedidoBalcao(7400, pedido, true, 7409);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido)), QStringLiteral("EX"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from descpv where descpvpvcod = :0"), pedido), 0);
    EXPECT_EQ(PedidoBalcaoEmDigitacao(7400, 7409).pedido, 0);

    // an existing order given up keeps its status
    const int existente = pedidoBalcao();
    // The third argument separates an order born in this session from one that existed before.
    // With true the give-up above ended in EX; with false the same call leaves AA. Passing the
    // wrong one would exclude a customer's stored order.
    DesistirPedidoBalcao(7400, existente, false, 7409);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), existente)), QStringLiteral("AA"));
}

// An order left in typing taken up with "Sim": the window goes on with it and the clerk's edit
// marker is on it.
TEST_F(PVBalcaoTest, RecuperacaoTomaAMarcaDeEdicao)
{
    const int pedido = NovoPedidoBalcao(7400, 7409);
    // The marker is written as 0 on purpose. When 7409 is read later it can only have been set by
    // the window as it took the order up, not left over from the creation of the order.
    ExecutarComando(QStringLiteral("update pv set pvcliparcod = 7401, pvusuparcodalterando = 0 where pvcod = :0"), pedido);
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    TFormPVBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
    // The reply has to be queued before the call, because VerificarPedidoDigitacao opens its
    // question and does not return until it is answered. The same order, replies first and action
    // second, holds for the dialogs in the rest of the tests.
    r.responder(QStringLiteral("Sim"));
    janela.VerificarPedidoDigitacao();
    EXPECT_EQ(janela.contexto().pedido, pedido);
    EXPECT_EQ(Contar(QStringLiteral("select coalesce(pvusuparcodalterando, 0) from pv where pvcod = :0"), pedido), 7409);
    EXPECT_EQ(janela.EditCliente->text(), QStringLiteral("7401"));
    // Desistir(false) gives the order up without asking: no reply is queued for it, and
    // naoEsperados() is still expected to be 0 right after. Tests end with it so that no order
    // remains in typing to be offered to the next window.
    janela.Desistir(false);
    EXPECT_EQ(r.naoEsperados(), 0);
    r.limpar();
}

// The company was already prepared by SetUp; preparing it again with "S" switches the setting that
// decides the birth status. The change must come before NovoPedidoBalcao, since the status is read
// from the stored row as it was created: AP here, AA in the first test.
TEST_F(PVBalcaoTest, NovoComOrcamentoNasceAP)
{
    PrepararEmpresaPedido(7400, QStringLiteral("S"));
    const int pedido = NovoPedidoBalcao(7400, 7409);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido)), QStringLiteral("AP"));
}

// The customer's columns change a step at a time, and VerificarClienteBalcao has two ways to
// object: it returns normally with pendencia.sinalizado when there is something to tell, or throws
// ErroPVBalcao carrying the field "cliente" when the customer is refused. Callers must handle
// both.
TEST_F(PVBalcaoTest, ChecagensDoCliente)
{
    // The title fell due 10 days ago and the company tolerates 5, so it counts as overdue from the
    // start. Even so the first check does not flag it, because the customer has no automatic block
    // until clibloqauto is set further down.
    ExecutarTodos({QStringLiteral("update conf set confdiasatraso = 5 where confempparcod = 7400"),
                   QStringLiteral("insert into doc (docempparcod, docdevparcod, doctipo, docsta, docdvenc, doctccod) "
                                  "values (7400, 7401, 'CRC', 'LA', current_date - 10, 7410)")});
    EXPECT_FALSE(VerificarClienteBalcao(7401, 7400, QStringLiteral("AA"), 7410).pendencia.sinalizado);   // no automatic block yet

    ExecutarComando(QStringLiteral("update cli set clibloqauto = 'S' where cliparcod = 7401"));
    struct Caso {
        const char *status;
        int cobranca;
        bool sinalizado;
    };
    // The same overdue title is judged three times. An order of status AA paid by the bank slip
    // 7410 is flagged; the same order paid in cash (7411) is not, and neither is a quote (AP),
    // even with the bank slip. Status and charge type both have to match for the block to apply.
    for (const Caso &c : {Caso{"AA", 7410, true}, Caso{"AA", 7411, false}, Caso{"AP", 7410, false}}) {
        const ClienteBalcao r = VerificarClienteBalcao(7401, 7400, QString::fromLatin1(c.status), c.cobranca);
        EXPECT_EQ(r.pendencia.sinalizado, c.sinalizado) << c.status << " " << c.cobranca;
        if (c.sinalizado) { EXPECT_TRUE(r.pendencia.motivo.startsWith(QStringLiteral("Recepção de Pedido bloqueada automaticamente"))); }
    }
    // the order's book from its representative and customer
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select f_retorna_livro(7402, 7401)"))), 7400);
    // A customer that does not exist reads as book 0, the value that stands for no book, so
    // callers can test for below 1 instead of treating the unknown customer as a separate case.
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select f_retorna_livro(7402, 7499)"))), 0);
    // From here on the checks run with status AP. The overdue title is still there and would be
    // flagged on an AA order; as a quote it is ignored, so each refusal below comes from the one
    // column just changed.
    const ClienteBalcao aceito = VerificarClienteBalcao(7401, 7400, QStringLiteral("AP"), 7410);
    EXPECT_EQ(aceito.livro, 7400);
    EXPECT_FALSE(aceito.somenteCPF);

    // ADD_FAILURE sits right after the call, so it is reached only when the customer is accepted
    // although a refusal was expected. Messages are matched by their beginning because what
    // follows may carry more data, while the field must be exactly "cliente", the name that tells
    // the caller which field was refused.
    const auto refusa = [](const QString &inicio) {
        try {
            VerificarClienteBalcao(7401, 7400, QStringLiteral("AP"), 7410);
            ADD_FAILURE() << "aceito: " << inicio.toStdString();
        } catch (const ErroPVBalcao &e) {
            EXPECT_TRUE(e.mensagem().startsWith(inicio)) << e.mensagem().toStdString();
            EXPECT_EQ(e.campo(), QStringLiteral("cliente"));
        }
    };
    // Delivery moves to a town in PR while the customer's book 7400 is for SP. The message names
    // both states, which is how the test knows that the two were read from the delivery town and
    // the book and not swapped.
    ExecutarComando(QStringLiteral("update cli set climuncodent = 7401 where cliparcod = 7401"));
    refusa(QStringLiteral("UF Venda difere da UF Livro de Preço.\r\nUF Venda: PR\r\nUF Livro: SP\r\n"));
    // The town goes back to SP in the same statement that blocks the customer. If it stayed in PR,
    // the test could meet the state refusal first and would not show whether the manual block is
    // checked.
    ExecutarComando(QStringLiteral("update cli set climuncodent = 7400, clibloq = 'S', clibloqobs = 'SEM PAGAMENTO' where cliparcod = 7401"));
    refusa(QStringLiteral("Cliente Bloqueado.\r\nSEM PAGAMENTO"));
    // The block is lifted and the customer loses his own book. The book is also taken from the
    // company, because a book tied to the company could still serve a customer without one.
    ExecutarTodos({QStringLiteral("update cli set clibloq = 'N', clilpcod = null where cliparcod = 7401"),
                   QStringLiteral("update lp set lpempparcod = 0 where lpcod = 7400")});
    // The refusal is expected only if the database function finds no book for the customer. Other
    // book rows in the database may still supply one, and then accepting the customer would be
    // right, so the condition keeps the test independent of what else is stored.
    if (ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(f_livro_do_cliente(7401, 7400), 0)"))) < 1)
        refusa(QStringLiteral("Cliente sem livro de preço vinculado."));

    // a CPF customer sees only the operations sold to CPF
    EXPECT_EQ(OperacoesPedidoBalcao(7400, false, false), (std::vector<int>{7430, 7431}));
    // The second argument limits the list to operations flagged for sale to CPF. Operation 7431
    // carries 'N' in eol_vende_cpf and drops out, while the unrestricted call above returns both
    // in ascending order of code.
    EXPECT_EQ(OperacoesPedidoBalcao(7400, true, false), (std::vector<int>{7430}));
    PrepararClientePedido(7401, QStringLiteral("123.456.789-01"));
    // Both links to the book were cut above. They have to be restored before the last check, or
    // the customer would be refused for lack of a book and somenteCPF, the value under test, could
    // not be read.
    ExecutarTodos({QStringLiteral("update cli set clilpcod = 7400 where cliparcod = 7401"),
                   QStringLiteral("update lp set lpempparcod = 7400 where lpcod = 7400")});
    EXPECT_TRUE(VerificarClienteBalcao(7401, 7400, QStringLiteral("AP"), 7410).somenteCPF);
}

// F8 and F9 are the customer's: hidden for the company's default consumer and without a
// customer.
TEST_F(PVBalcaoTest, AbasDoClienteSomemParaOConsumidorPadrao)
{
    TFormPVBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
    struct Caso {
        const char *cliente;
        int consumidor;
        bool visiveis;
    };
    // The three cases cover the rule in full: no customer hides the tabs, customer 7401 shows them
    // when the company has no default consumer, and the same customer hides them again once he is
    // that default. The setting is updated between cases while the window stays open, so it has to
    // be read again each time.
    for (const Caso &c : {Caso{"", 0, false}, Caso{"7401", 0, true}, Caso{"7401", 7401, false}}) {
        ExecutarComando(QStringLiteral("update conf set conf_cli_pvvarejo = :0 where confempparcod = 7400"), c.consumidor);
        janela.EditCliente->setText(QString::fromLatin1(c.cliente));
        // setText alone does not announce that the field was left. The signal is emitted by hand
        // to run the handler that decides again which tabs are visible for the code now in the
        // box.
        emit janela.EditCliente->editingFinished();
        EXPECT_EQ(janela.PageControl->isTabVisible(TFormPVBalcao::kPaginaConsultas + 1), c.visiveis) << c.cliente << " " << c.consumidor;
        EXPECT_EQ(janela.PageControl->isTabVisible(TFormPVBalcao::kPaginaConsultas + 2), c.visiveis) << c.cliente << " " << c.consumidor;
        // The key is tested besides the visibility, since a shortcut could still jump to a hidden
        // page. The comparison works both ways: the F8 page must be current when it is visible and
        // must not be when it is hidden.
        QTest::keyClick(&janela, Qt::Key_F8);
        EXPECT_EQ(janela.PageControl->currentIndex() == TFormPVBalcao::kPaginaConsultas + 1, c.visiveis);
        // Back to the first tab, so that the next case starts from a known page. Without this a
        // case that expects F8 to do nothing could find its page still current from the case
        // before.
        QTest::keyClick(&janela, Qt::Key_F5);
    }
}

// The charge type a customer brings: a first charge type that is a bank slip keeps the one
// typed; another gets his first charge type within his plan's term; none refuses him.
TEST_F(PVBalcaoTest, CobrancaPadraoDoCliente)
{
    // This plan has an average term of 30 days, between the maximum of cash (0) and that of the
    // bank slip (60). It therefore separates the two charge types, which the plan at sight, with
    // term 0, does not.
    ExecutarTodos({QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgpzmedio, plpgnumparc, plpgdisp, plpgtipo) values "
                                  "(7421, '30 DIAS', 30, 1, 'S', 'P') on conflict do nothing")});
    struct Caso {
        const char *nome;
        QStringList preparar;
        int digitada, esperada;
        bool recusa;
    };
    // The preparations add up from case to case on the same customer. First the bank slip leads
    // and the typed 7411 stays. Then cash takes sequence 1 and fits the plan of 0 days. Next the
    // plan becomes 30 days: cash ends at 0, so the slip with its 60 is taken. Last the slip's
    // maximum drops to 10 and 30 days fits neither. Reordering the cases changes their results.
    const Caso casos[] = {
        {"boleto primeiro", {}, 7411, 7411, false},
        {"dinheiro primeiro, no prazo do plano",
         {QStringLiteral("update clitc set clitcseq = 2 where clitccliparcod = 7401 and clitctccod = 7410"),
          QStringLiteral("insert into clitc (clitccliparcod, clitctccod, clitcseq) values (7401, 7411, 1) on conflict do nothing"),
          QStringLiteral("update cli set cli_plano_pagamento = 7420 where cliparcod = 7401")},
         7410, 7411, false},
        {"plano a prazo: o boleto", {QStringLiteral("update cli set cli_plano_pagamento = 7421 where cliparcod = 7401")}, 7411, 7410, false},
        {"nenhuma no prazo", {QStringLiteral("update tc set tcpzmediomax = 10 where tccod = 7410")}, 7411, 0, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ExecutarTodos(c.preparar);
        // A customer without a usable charge type is reported by an exception, not by a return of
        // 0. The 0 in the last case is therefore not a promised result; if the call returned
        // anything there, the EXPECT_FALSE after it would fail the case.
        try {
            EXPECT_EQ(CobrancaPadraoClienteBalcao(7401, c.digitada), c.esperada);
            EXPECT_FALSE(c.recusa);
        } catch (const ErroClientePedido &e) {
            EXPECT_TRUE(c.recusa);
            EXPECT_EQ(e.mensagem(), QStringLiteral("Esse cliente não possui Cobrança configurada"));
        }
    }
}

// The header lists narrow by the order typed: a CNPJ customer sees every operation of the
// company, a CPF one only those sold to CPF.
TEST_F(PVBalcaoTest, ListaDeOperacoesPeloDocumentoDoCliente)
{
    TFormPVBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
    janela.tbNovoClick();
    janela.EditRca->setText(QStringLiteral("7402"));
    janela.EditCliente->setText(QStringLiteral("7401"));
    // Presses the operations button and reads the first column of the list while it is open, then
    // closes it. The function has to be queued before the click because the click does not return
    // until the dialog is closed. The flag listou tells a list that opened empty from one that
    // never opened.
    const auto operacoes = [&] {
        bool listou = false;
        QStringList linhas;
        RespondedorDialogos::instancia().responderCom([&](QWidget *d) {
            listou = true;
            // A dialog of another type, such as a message about the header, is closed without
            // being read. The test then fails on the missing codes instead of waiting for an
            // answer that nobody gives.
            if (auto *f = qobject_cast<TFormPesquisa *>(d))
                for (int l = 0; l < f->DBGridB->model()->rowCount(); ++l) linhas << f->DBGridB->model()->index(l, 0).data().toString();
            d->close();
        });
        janela.bbOPNF->click();
        EXPECT_TRUE(listou);
        return linhas;
    };
    QStringList l = operacoes();
    EXPECT_TRUE(l.contains(QStringLiteral("7430")) && l.contains(QStringLiteral("7431"))) << l.join(u',').toStdString();
    // The document changes in the table while the code in the window stays the same. The second
    // list must already leave 7431 out, so the customer's document has to be read when the list is
    // opened and not remembered from the first time.
    PrepararClientePedido(7401, QStringLiteral("123.456.789-01"));
    l = operacoes();
    EXPECT_TRUE(l.contains(QStringLiteral("7430"))) << l.join(u',').toStdString();
    EXPECT_FALSE(l.contains(QStringLiteral("7431"))) << l.join(u',').toStdString();
    janela.Desistir(false);
    RespondedorDialogos::instancia().limpar();
}

// The header codes typed or chosen: a seller with debit/credit and no date is told so; a new
// plan empties the charge type; a boleto tells its minimum; a charge type without its
// commission is refused; under the automatic reception block a customer who takes orders so
// is asked, and No shows the reason and the customer analysis and empties the charge type.
TEST_F(PVBalcaoTest, EscolhasDoCabecalhoVendedorPlanoECobranca)
{
    // The rows prepare several rules at once: the seller uses debit/credit but has no date, the
    // customer has a slip cost of 2,50, and commission table 7440 holds a row for charge type 7411
    // alone. Type 7410 is thus the one that lacks a commission once the seller is paid by charge
    // type.
    ExecutarTodos({QStringLiteral("update rca set rcausadebcred = 'S', rca_d_debcred = null where rcaparcod = 7402"),
                   QStringLiteral("update cli set clidespbol = 2.5 where cliparcod = 7401"),
                   QStringLiteral("update conf set confdiasatraso = 5 where confempparcod = 7400"),
                   QStringLiteral("insert into cr (crcod) values (7440) on conflict do nothing"),
                   QStringLiteral("insert into crtc (crtccrcod, crtctccod, crtcempparcod, crtcperccom) values (7440, 7411, 7400, 1) on conflict do nothing")});
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    EmpresaAtual = 7400;
    TFormPVBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
    digitarCabecalhoEProduto(janela);
    if (HasFatalFailure()) return;
    // Imitates a code typed by the clerk. setText resets the line edit's modified flag, so the
    // flag is raised again before editingFinished is emitted; a handler that looks at it would
    // otherwise take the code as set by the program and skip the rules for a typed choice.
    const auto escolher = [](QLineEdit *e, const char *codigo) {
        e->setText(QString::fromLatin1(codigo));
        e->setModified(true);
        emit e->editingFinished();
    };
    r.responder(QStringLiteral("OK"));
    escolher(janela.EditRca, "7402");
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Este RCA está configurado para usar Débito e Crédito, mas a Data de Débito e Crédito não foi definida.")))
        << r.ultimoTexto().toStdString();
    // The plan entered is the same 7420 that was already there, and the charge type is still
    // emptied together with its description. It is the act of choosing a plan that clears it, so
    // the charge type has to be entered after the plan.
    escolher(janela.EditPlano, "7420");
    EXPECT_TRUE(janela.EditCobranca->text().isEmpty());
    EXPECT_TRUE(janela.EditTCDes->text().isEmpty());
    // the boleto's minimum: 2,50 a boleto x 1 instalment
    r.responder(QStringLiteral("OK"));
    escolher(janela.EditCobranca, "7410");
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Valor mínimo para boleto: 02,50"))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(janela.EditCobranca->text(), QStringLiteral("7410"));
    EXPECT_EQ(janela.EditTCDes->text(), QStringLiteral("BOLETO"));
    // a seller paid by charge type: a charge type without its commission is refused
    ExecutarComando(QStringLiteral("update rca set rca_tipo_comissao = 'C', rcacrcod = 7440, rcausadebcred = 'N' where rcaparcod = 7402"));
    // Two messages follow from a single choice: the slip's minimum value first and the refusal for
    // lack of commission after it. Both need an OK, and ultimoTexto() then holds the refusal
    // because it came last.
    r.responder(QStringLiteral("OK"));
    r.responder(QStringLiteral("OK"));
    escolher(janela.EditCobranca, "7410");
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Este tipo de cobrança não pode ser vendido enquanto não se configurar a comissão"))) << r.ultimoTexto().toStdString();
    EXPECT_TRUE(janela.EditCobranca->text().isEmpty());
    // Cash passes without a dialog: it is no bank slip, so there is no minimum to tell, and table
    // 7440 has a commission for it. No reply is queued, and a message here would show up in the
    // count of unexpected dialogs at the end.
    escolher(janela.EditCobranca, "7411");
    EXPECT_EQ(janela.EditCobranca->text(), QStringLiteral("7411"));
    // Commission by charge type is switched off again. Otherwise the bank slip would be refused
    // for its commission before the reception block could be reached.
    ExecutarComando(QStringLiteral("update rca set rca_tipo_comissao = null where rcaparcod = 7402"));

    // the automatic reception block, an overdue title
    ExecutarTodos({QStringLiteral("update cli set clibloqauto = 'S', clinegociacao = 'S' where cliparcod = 7401"),
                   QStringLiteral("insert into doc (docempparcod, docdevparcod, doctipo, docsta, docdvenc, doctccod) "
                                  "values (7400, 7401, 'CRC', 'LA', current_date - 10, 7410)")});
    r.responder(QStringLiteral("OK"));   // the boleto's minimum
    // Sim accepts the overdue customer because clinegociacao = 'S' lets him be asked at all. The
    // code stays in the box, in contrast with the Não that follows for the very same choice.
    r.responder(QStringLiteral("Sim"));
    escolher(janela.EditCobranca, "7410");
    EXPECT_TRUE(r.ultimoTexto().endsWith(PerguntaNegociacaoBalcao)) << r.ultimoTexto().toStdString();
    EXPECT_EQ(janela.EditCobranca->text(), QStringLiteral("7410"));
    r.responder(QStringLiteral("OK"));   // the boleto's minimum
    r.responder(QStringLiteral("Não"));
    // The No leads through two more windows: a message with the reason, answered here, and then
    // the customer analysis, handled by the function queued next. With the minimum and the
    // question before them, one choice uses four replies in exactly this order.
    r.responder(QStringLiteral("OK"));
    bool analise = false;
    // The analysis is recognised by its class, TFormExt, and closed at once. The variable analise
    // stays false both when no such window appears and when another kind of window takes its turn.
    r.responderCom([&](QWidget *w) {
        analise = qobject_cast<TFormExt *>(w) != nullptr;
        w->close();
    });
    escolher(janela.EditCobranca, "7410");
    EXPECT_TRUE(analise);
    // All the texts are searched, not just the last, because the analysis opens after the reason
    // and may have become the most recent entry.
    EXPECT_TRUE(r.textos().join(u'|').contains(QStringLiteral("Recepção de Pedido bloqueada automaticamente devido parcela em atraso.")));
    EXPECT_TRUE(janela.EditCobranca->text().isEmpty());
    EXPECT_EQ(r.naoEsperados(), 0);
    janela.Desistir(false);
    r.limpar();
}

TEST_F(PVBalcaoTest, ItemPrecificadoGravadoNaHoraComTotais)
{
    const int pedido = pedidoBalcao();
    // The context is built from the stored order, so the header must already be in pv;
    // pedidoBalcao has seen to that. Its book comes out as 7400, and the assertion stops the test
    // early, since no price below would mean anything under another book.
    const TContextoItemPedido ctx = ContextoItemPedido(pedido, 7400);
    ASSERT_EQ(ctx.livro, 7400);
    const TConfItemPedido conf = LerConfItemPedido(7400);
    const LinhaPrecoItem p = CarregarPrecoProdutoBalcao(ctx, 7500, 75001);
    EXPECT_EQ(p.tabela, D("12.50"));
    ItemBalcao i = item(p, QStringLiteral("2"), Decimal(10));
    EXPECT_EQ(i.venda, D("11.25"));
    // A return of false means that the item may be written with no discount request. 10 % is
    // exactly the product's allowed discount, so the limit itself is still inside. A refusal would
    // throw, and true is kept for a clerk who agreed to ask for authorisation.
    EXPECT_FALSE(ValidarItem(ctx, conf, i, p, {}, kNaoPergunta));
    // GravarItem returns the sequence given to the item. Its last argument says whether a discount
    // request is to be stored with it; here the discount is allowed and none is needed.
    EXPECT_EQ(GravarItem(ctx, conf, i, p, false), 1);
    auto q = AbrirConsulta(QStringLiteral("select pviseq, pvivltab, pvivlven, pvicanal from pvi where pvipvcod = :0"), pedido);
    EXPECT_EQ(q->inteiro(QStringLiteral("pviseq")), 1);
    EXPECT_EQ(q->decimal(QStringLiteral("pvivltab")), D("12.50"));
    EXPECT_EQ(q->decimal(QStringLiteral("pvivlven")), D("11.25"));
    EXPECT_EQ(q->texto(QStringLiteral("pvicanal")), QStringLiteral("BL"));
    // The order's totals are brought up to date by the same call that writes the item: 2 x 11,25 =
    // 22,50 for the total and 2 x (12,50 - 11,25) = 2,50 for the discount.
    EXPECT_EQ(valorPedido("pvvltotal", pedido), D("22.50"));
    EXPECT_EQ(valorPedido("pvvldesc", pedido), D("2.50"));

    // "Alterar": the same product and packaging keep sequence 1
    i = item(p, QStringLiteral("3"), Decimal(0));
    // The pair of product and packaging identifies the line, so writing it again replaces quantity
    // and price instead of adding a second one. With 3 at the full 12,50 the total becomes 37,50
    // and the earlier discount disappears from the order.
    EXPECT_EQ(GravarItem(ctx, conf, i, p, false), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0"), pedido), 1);
    EXPECT_EQ(valorPedido("pvvltotal", pedido), D("37.50"));
    EXPECT_EQ(valorPedido("pvvldesc", pedido), Decimal(0));

    // a failure forced in the apply writes nothing
    ExecutarTodos({QStringLiteral("create function t_pvibalcao_falha() returns trigger language plpgsql as $$ begin "
                                  "raise exception 'falha forcada'; end $$"),
                   QStringLiteral("create trigger t_pvibalcao_falha before update on pv for each row execute function t_pvibalcao_falha()")});
    EXPECT_ANY_THROW(GravarItem(ctx, conf, item(p, QStringLiteral("1"), Decimal(5)), p, false));
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pviqtde from pvi where pvipvcod = :0"), pedido)), Decimal(3));
    ExecutarComando(QStringLiteral("drop trigger t_pvibalcao_falha on pv"));

    // "Excluir" drops the item and its requests
    GravarItem(ctx, conf, item(p, QStringLiteral("1"), Decimal(20)), p, true);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from descpv where descpvpvcod = :0 and descpvtipo = 'I'"), pedido), 1);
    ExcluirItem(ctx, 7500, 75001);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0"), pedido), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from descpv where descpvpvcod = :0"), pedido), 0);
    EXPECT_EQ(valorPedido("pvvltotal", pedido), Decimal(0));
}

TEST_F(PVBalcaoTest, FaixaDeQuantidadeAplicaESai)
{
    // One band with code 77, valid from 10 to 20 pieces at 5 %; its last member is 0, so the rate
    // alone works here. 12,50 less 5 % is 11,875, which the test rounds to 11,88 before comparing.
    std::vector<FaixaDescontoQtde> faixas{{77, Decimal(10), Decimal(20), Decimal(5), Decimal(0)}};
    ItemBalcao i;
    i.precoProduto = D("12.50");
    i.venda = D("12.50");
    // The caller keeps this flag between calls and the function updates it. It goes true when the
    // band sets the sale value and false when the quantity leaves it, at which point the sale
    // value returns to the product's price and the band code to 0. The same item is passed both
    // times for that reason.
    bool aplicada = false;
    i.quantidade = QStringLiteral("10");
    AplicarDescontoQuantidadeBalcao(faixas, i, aplicada);
    EXPECT_EQ(i.venda.arredondado(2), D("11.88"));
    EXPECT_EQ(i.faixa, 77);
    EXPECT_TRUE(aplicada);
    i.quantidade = QStringLiteral("9");
    AplicarDescontoQuantidadeBalcao(faixas, i, aplicada);
    EXPECT_EQ(i.venda, D("12.50"));
    EXPECT_EQ(i.faixa, 0);
    EXPECT_FALSE(aplicada);
}

// The item editor of the window: the band of the typed quantity sets its rate and sale value
// (10 to 20 at 5 %: 10 gives 11,88, written so; 9 goes back to 12,50); a discount above the
// product's passes within the order's discount rule, whose code the order keeps and whose
// use the save records; above the rule it is refused.
TEST_F(PVBalcaoTest, EditorAplicaFaixaERegraDeDesconto)
{
    // The stock is raised to 40 because the quantities tried go up to 21 and SetUp leaves only 8;
    // a stock refusal would hide the band under test. The validity runs from yesterday to tomorrow
    // so that today is well inside it.
    ExecutarTodos({QStringLiteral("insert into descqtde (dqcod, dqprocod, dquvecod, dqsta, dqdtini, dqdtfim) values "
                                  "(7477, 7500, 75001, 'A', current_date - 1, current_date + 1)"),
                   QStringLiteral("insert into descqtdei (dqidqcod, dqiqtde, dqiqtate, dqitaxa, dqivl) values (7477, 10, 20, 5, 0)"),
                   QStringLiteral("update est set estqtde = 40 where estempparcod = 7400 and estprocod = 7500")});
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    TFormPVBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
    digitarCabecalhoEProduto(janela);
    if (HasFatalFailure()) return;
    // The editor reacts to textEdited, which Qt emits for typing but not for setText. It is
    // emitted by hand so that the band is looked up just as if the clerk had typed the quantity.
    const auto quantidade = [&](const char *q) {
        janela.EditQtde->setText(QString::fromLatin1(q));
        emit janela.EditQtde->textEdited(janela.EditQtde->text());
    };
    struct Caso {
        const char *qtde, *venda, *perc;
    };
    // Both ends of the band belong to it: 10 and 20 get 5 %, while 9 and 21 do not. The cases go
    // in, out, in and out again, so each step also shows that a band applied before is withdrawn
    // and does not stay in the boxes.
    for (const Caso c : {Caso{"10", "11,88", "5,00"}, Caso{"9", "12,50", "0,00"}, Caso{"20", "11,88", "5,00"}, Caso{"21", "12,50", "0,00"}}) {
        quantidade(c.qtde);
        EXPECT_EQ(janela.EditVlVenda->text(), QString::fromLatin1(c.venda)) << c.qtde;
        EXPECT_EQ(janela.EditPercDescAplicado->text(), QString::fromLatin1(c.perc)) << c.qtde;
    }
    quantidade("10");
    ASSERT_TRUE(janela.IncluirItem()) << r.ultimoTexto().toStdString();
    // Contar runs any query that yields one integer, here the highest order holding product 7500
    // and not a count. That is the order this window has just written the item into.
    const int pedido = Contar(QStringLiteral("select max(pvipvcod) from pvi where pviprocod = 7500"));
    // The item stores the rounded value shown in the box, 11,88, and not the 11,875 that 5 % of
    // 12,50 gives exactly. The band needs no discount rule, so the order carries no rule code yet.
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvivlven from pvi where pvipvcod = :0"), pedido)), D("11.88"));
    EXPECT_EQ(Contar(QStringLiteral("select coalesce(pvdescpvcod, 0) from pv where pvcod = :0"), pedido), 0);

    // out of the band, 15 % above the product's 10 %: the rule of this customer allows up to 15
    ExecutarTodos({QStringLiteral("insert into descontopv (descpvcod, descpvcliparcod, descpvperc) values (7490, 7401, 15)"),
                   QStringLiteral("insert into descontopv (descpvcod, descpvcliparcod, descpvplpgcod, descpvperc) values (7491, 7402, 7420, 50)")});
    struct CasoRegra {
        const char *perc, *venda;
        bool aceito;
    };
    // 16 % of 12,50 leaves 10,50 and is beyond the rule; 15 % leaves 10,625, written as 10,63, and
    // is exactly its limit. The refused case comes first, while pvdescpvcod is still 0, so that
    // the 0 it expects shows that a refusal does not attach the rule.
    for (const CasoRegra c : {CasoRegra{"16,00", "10,50", false}, CasoRegra{"15,00", "10,63", true}}) {
        janela.EditProCod->setText(QStringLiteral("7500"));
        janela.EditEmbalagem->setText(QStringLiteral("75001"));
        ASSERT_TRUE(janela.CarregarPrecoProduto());
        quantidade("2");
        // The percentage and the sale value are set as a pair. Setting the text of one by program
        // does not emit textEdited, so it cannot be relied on to bring the other into line.
        janela.EditPercDescAplicado->setText(QString::fromLatin1(c.perc));
        janela.EditVlVenda->setText(QString::fromLatin1(c.venda));
        if (!c.aceito) r.responder(QStringLiteral("OK"));
        EXPECT_EQ(janela.IncluirItem(), c.aceito) << c.perc;
        if (!c.aceito) { EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Desconto não permitido."))) << r.ultimoTexto().toStdString(); }
        EXPECT_EQ(Contar(QStringLiteral("select coalesce(pvdescpvcod, 0) from pv where pvcod = :0"), pedido), c.aceito ? 7490 : 0) << c.perc;
    }
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvivlven from pvi where pvipvcod = :0 and pviprocod = 7500"), pedido)), D("10.63"));
    // the save spends the rule
    r.responder(QStringLiteral("Sim"));
    ASSERT_TRUE(janela.tbGravarClick()) << r.ultimoTexto().toStdString();
    // The rule attached to the order becomes 'U' only with the save, not when the item is
    // accepted. The other customer's rule keeps 'D', which shows that the update goes by the
    // rule's code.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select descpvsta from descontopv where descpvcod = 7490"))), QStringLiteral("U"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select descpvsta from descontopv where descpvcod = 7491"))), QStringLiteral("D"));
    r.limpar();
}

// The editor's read-only fields after a product's price: description, packaging, unit, the two
// stores' stock, the allowed discount and increase, promotion, unit and final value; the band
// applied shows its policy; "Desc Qtde" lists the bands (or says there are none); the price's
// origin is told only with seller, customer, plan, product and packaging.
TEST_F(PVBalcaoTest, EditorMostraDadosFaixasEOrigemDoPreco)
{
    // The two stocks get different amounts, 40 and 7, so that boxes showing each other's value
    // would be noticed.
    ExecutarTodos({QStringLiteral("update est set estqtde = 40, estqtdecont = 7 where estempparcod = 7400 and estprocod = 7500")});
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    TFormPVBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
    digitarCabecalhoEProduto(janela);
    if (HasFatalFailure()) return;
    const std::pair<QLineEdit *, const char *> esperados[] = {
        {janela.EditEmbDes, "CAIXA"},        {janela.EditUn, "CX"},          {janela.EditEstoqueGerencial, "40,00"},
        {janela.EditEstoqueContabil, "7,00"}, {janela.EditPercDesc, "10,00"}, {janela.EditPercAum, "3,00"},
        {janela.EditPromocao, "0"},           {janela.EditVlUnit, "12,50"},   {janela.EditPviVlFinal, "12,50"},
    };
    for (const auto &[edit, texto] : esperados) EXPECT_EQ(edit->text(), QString::fromUtf8(texto)) << edit->objectName().toStdString();
    EXPECT_TRUE(janela.EditProDes->text().contains(QStringLiteral("PRODUTO B"))) << janela.EditProDes->text().toStdString();
    EXPECT_TRUE(janela.EditPviVlFinal->isReadOnly());
    // No band exists for the product yet, so the button is off. The test then calls
    // bbDescQtdeClick() directly, because clicking a disabled button would do nothing; the message
    // has to come from the method itself.
    EXPECT_FALSE(janela.bbDescQtde->isEnabled());
    janela.EditQtde->setText(QStringLiteral("3"));
    emit janela.EditQtde->textEdited(janela.EditQtde->text());
    EXPECT_EQ(janela.EditPviVlFinal->text(), QStringLiteral("37,50"));
    r.responder(QStringLiteral("OK"));
    janela.bbDescQtdeClick();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Nenhum desconto por quantidade encontrado para esse produto."))) << r.ultimoTexto().toStdString();

    // The bands are inserted after the product was loaded, and the editor does not know them until
    // the product is priced again. The second load below is what enables the button. Two bands
    // that meet at 20 and 21 also give the list more than one line to show.
    ExecutarTodos({QStringLiteral("insert into descqtde (dqcod, dqprocod, dquvecod, dqsta, dqdtini, dqdtfim) values "
                                  "(7478, 7500, 75001, 'A', current_date - 1, current_date + 1)"),
                   QStringLiteral("insert into descqtdei (dqidqcod, dqiqtde, dqiqtate, dqitaxa, dqivl) values (7478, 10, 20, 5, 0), (7478, 21, 50, 8, 0)")});
    janela.EditQtde->clear();
    ASSERT_TRUE(janela.CarregarPrecoProduto());
    EXPECT_TRUE(janela.bbDescQtde->isEnabled());
    janela.EditQtde->setText(QStringLiteral("10"));
    emit janela.EditQtde->textEdited(janela.EditQtde->text());
    EXPECT_EQ(janela.EditDescQtdeCod->text(), QStringLiteral("7478"));
    // The final value multiplies the rounded unit value: 10 x 11,88 = 118,80. From the unrounded
    // 11,875 it would be 118,75, so the box agrees with the unit value the clerk sees.
    EXPECT_EQ(janela.EditPviVlFinal->text(), QStringLiteral("118,80"));
    r.responder(QStringLiteral("OK"));
    janela.bbDescQtdeClick();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral(" de 10 à 20 quantidades => 5,00% de desconto "))) << r.ultimoTexto().toStdString();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral(" de 21 à 50 quantidades => 8,00% de desconto "))) << r.ultimoTexto().toStdString();
    // One piece below the band removes it again, and the box with the band's code has to be
    // emptied too, or the item would seem to follow a policy that no longer applies.
    janela.EditQtde->setText(QStringLiteral("9"));
    emit janela.EditQtde->textEdited(janela.EditQtde->text());
    EXPECT_TRUE(janela.EditDescQtdeCod->text().isEmpty());

    r.responder(QStringLiteral("OK"));
    EXPECT_TRUE(janela.bbOrigemPrecoClick());
    // The first answer is kept for comparison. Its text depends on how the price was found, so the
    // test asks only that it differ from the request for a packaging that follows.
    const QString origem = r.ultimoTexto();
    janela.EditEmbalagem->clear();
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(janela.bbOrigemPrecoClick());
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Selecione a Embalagem."))) << r.ultimoTexto().toStdString();
    EXPECT_NE(origem, r.ultimoTexto());
    EXPECT_EQ(r.naoEsperados(), 0);
    janela.Desistir(false);
    r.limpar();
}

// A product without a price is refused once: the packaging's exit that the message's focus
// change brings does not load and refuse it again behind the first message.
TEST_F(PVBalcaoTest, ProdutoSemPrecoRecusadoUmaVez)
{
    // Product 7504 is complete except for one thing: it has a packaging, stock and a tax code, but
    // no row in preco. The refusal can therefore only be about the price.
    ExecutarTodos({QStringLiteral("insert into pro (procod, prodes, proncm) values (7504, 'SEM PRECO', '34022000') on conflict do nothing"),
                   QStringLiteral("insert into uve (uvecod, uveprocod, uvemult, uvedispven, uvedes, uveun) values (75041, 7504, 1, 'S', 'CAIXA', 'CX') "
                                  "on conflict do nothing"),
                   QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estcstpiscofinscod) values (7400, 7504, 8, 1) on conflict do nothing")});
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    TFormPVBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
    digitarCabecalhoEProduto(janela);
    if (HasFatalFailure()) return;
    janela.EditProCod->setText(QStringLiteral("7504"));
    janela.EditEmbalagem->setText(QStringLiteral("75041"));
    // The variable starts as true so that the check after the call cannot pass by accident; it
    // becomes false only if the queued function ran and the inner call refused.
    bool segunda = true;
    // The function runs while the first message is still open, inside the outer
    // CarregarPrecoProduto. It calls the loading again and also emits the exit of the packaging,
    // the two ways of coming back in. Both must leave silently, since a second message behind the
    // first would have to be answered as well.
    r.responderCom([&](QWidget *w) {
        segunda = janela.CarregarPrecoProduto();   // the exit of the packaging while the message is up
        emit janela.EditEmbalagem->editingFinished();
        w->close();
    });
    EXPECT_FALSE(janela.CarregarPrecoProduto());
    EXPECT_FALSE(segunda);
    // The size is asserted first because the next line reads front(), which needs an entry. One
    // single text is the point of the test: the outer call told the clerk, the inner one did not.
    ASSERT_EQ(r.textos().size(), 1) << r.textos().join(u'|').toStdString();
    EXPECT_TRUE(r.textos().front().contains(QStringLiteral("Este produto está sem valor para venda."))) << r.textos().front().toStdString();
    // leaving the emptied packaging afterwards says nothing more
    emit janela.EditEmbalagem->editingFinished();
    EXPECT_EQ(r.textos().size(), 1);
    EXPECT_EQ(r.naoEsperados(), 0);
    r.limpar();
}

// "&Novo" takes the company's defaults: the configured seller, consumer, operation, plan and
// charge type; without a configured seller the logged employee when he is one, else the
// warning, unless the seller may be chosen.
TEST_F(PVBalcaoTest, NovoTomaOsPadroesDaEmpresa)
{
    struct Caso {
        const char *nome;
        const char *conf;           // the company's settings
        bool vendedor;              // the clerk 7409 is a seller
        const char *rca, *cliente, *operacao, *plano, *cobranca;
        const char *aviso;
    };
    // Each case sets only the columns it names and the company's row keeps the rest from the cases
    // before. The second case still has conf_pv_altera_rca = 'N' from the first, and the fourth
    // and fifth still have no consumer and no operation from the third. A case moved or added has
    // to name what it depends on.
    const Caso casos[] = {
        {"tudo configurado",
         "conf_rca_pvvarejo = 7402, conf_cli_pvvarejo = 7401, conf_opnf_pvvarejo = 7430, conf_pp_pvvarejo = 7420, conf_tc_pvvarejo = 7410, "
         "conf_pv_altera_rca = 'N'",
         false, "7402", "7401", "7430", "7420", "7410", ""},
        {"sem consumidor: nem plano nem cobrança",
         "conf_rca_pvvarejo = 7402, conf_cli_pvvarejo = 0, conf_opnf_pvvarejo = 7430, conf_pp_pvvarejo = 7420, conf_tc_pvvarejo = 7410",
         false, "7402", "", "7430", "", "", ""},
        {"o balconista vendedor", "conf_rca_pvvarejo = 0, conf_cli_pvvarejo = 0, conf_opnf_pvvarejo = 0, conf_pv_altera_rca = 'N'", true, "7409", "", "", "", "",
         ""},
        {"balconista que não vende", "conf_rca_pvvarejo = 0, conf_pv_altera_rca = 'N'", false, "", "", "", "", "", "O usuário logado não é Vendedor"},
        {"vendedor escolhido a cada pedido", "conf_rca_pvvarejo = 0, conf_pv_altera_rca = 'S'", false, "", "", "", "", "", ""},
    };
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    for (const Caso &c : casos) {
        ExecutarComando(QStringLiteral("update conf set %1 where confempparcod = 7400").arg(QString::fromLatin1(c.conf)));
        // Whether the clerk 7409 is a seller is decided by his row in rca. It is inserted or
        // deleted for each case, so that the row given in the third case does not make him a
        // seller in the fourth.
        ExecutarComando(c.vendedor ? QStringLiteral("insert into rca (rcaparcod) values (7409) on conflict do nothing")
                                   : QStringLiteral("delete from rca where rcaparcod = 7409"));
        r.limpar();
        // An OK is queued only when a warning is expected. In the other cases a message would be
        // unexpected and fail the last check of the loop.
        if (*c.aviso) r.responder(QStringLiteral("OK"));
        TFormPVBalcao janela;
        DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
        janela.tbNovoClick();
        EXPECT_EQ(janela.EditRca->text(), QString::fromLatin1(c.rca)) << c.nome;
        EXPECT_EQ(janela.EditCliente->text(), QString::fromLatin1(c.cliente)) << c.nome;
        EXPECT_EQ(janela.EditOperacao->text(), QString::fromLatin1(c.operacao)) << c.nome;
        EXPECT_EQ(janela.EditPlano->text(), QString::fromLatin1(c.plano)) << c.nome;
        EXPECT_EQ(janela.EditCobranca->text(), QString::fromLatin1(c.cobranca)) << c.nome;
        // An empty aviso demands that no dialog appeared at all, because the texts of all of them
        // are joined before comparing. In the second case the configured plan and charge type are
        // also left out, since there is no customer for them.
        EXPECT_EQ(r.textos().join(u'|').trimmed(), QString::fromUtf8(c.aviso)) << c.nome;
        EXPECT_EQ(r.naoEsperados(), 0) << c.nome;
        janela.Desistir(false);
    }
    r.limpar();
}

// Closing with an order in edit asks the save question: Cancel keeps the window and the
// order held; No gives the edit up and clears the marker; Yes saves.
TEST_F(PVBalcaoTest, FecharComPedidoEmEdicaoPergunta)
{
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    const int pedido = pedidoBalcao();
    // The item is inserted by SQL, so the order looks like one that was stored earlier. The window
    // has something to show and alter without the test going through the editor.
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviqtdeatecar, "
                                   "pviuvemult, pvivltab, pvivlven, pvivltotal) values (:0, 7400, 7500, 75001, 1, 1, 1, 1, 1, 12.5, 12.5, 12.5)"),
                    pedido);
    // APROVADO takes the order out of typing. The first time the window is shown it looks for an
    // order left in typing, and with its customer already set this one could be offered there,
    // which would bring a question that the test does not answer.
    ExecutarComando(QStringLiteral("update pv set pvsit = 'APROVADO', pvdtprog = current_date where pvcod = :0"), pedido);
    const auto marcador = [&] { return Contar(QStringLiteral("select coalesce(pvusuparcodalterando, 0) from pv where pvcod = :0"), pedido); };
    {
        TFormPVBalcao janela;
        DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
        janela.show();
        janela.MostrarPedidoGravado(pedido, 7400);
        ASSERT_TRUE(janela.tbAlterarClick());
        EXPECT_EQ(marcador(), 7409);
        // close() returns false when the close event is not accepted, and this is how Cancel shows
        // here: the window stays visible and the marker still holds 7409, so other clerks go on
        // finding the order taken.
        r.responder(QStringLiteral("Cancelar"));
        EXPECT_FALSE(janela.close());
        EXPECT_TRUE(janela.isVisible());
        EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Deseja salvar alterações antes de sair?"));
        EXPECT_EQ(marcador(), 7409);
        // No lets the window close and puts the marker back to 0. The status stays AA because the
        // order existed before; only a new order is excluded when it is given up.
        r.responder(QStringLiteral("Não"));
        EXPECT_TRUE(janela.close());
        EXPECT_EQ(marcador(), 0);
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido)).trimmed(), QStringLiteral("AA"));
    }
    EXPECT_EQ(r.naoEsperados(), 0);
    r.limpar();
}

// The header's codes: typed on a new order; on an order being altered only where the company
// lets the plan change (conf_altera_pp).
TEST_F(PVBalcaoTest, CabecalhoDoPedidoAlteradoSegueConfAlteraPP)
{
    const int pedido = pedidoBalcao();
    ExecutarComando(QStringLiteral("update pv set pvsit = 'APROVADO' where pvcod = :0"), pedido);
    TFormPVBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
    // the toolbar follows the state: nothing shown, "&Novo" and "&Buscar" only
    EXPECT_TRUE(janela.tbNovo->isEnabled() && janela.tbBuscar->isEnabled());
    EXPECT_FALSE(janela.tbGravar->isEnabled() || janela.tbAlterar->isEnabled() || janela.tbExcluir->isEnabled());
    janela.tbNovoClick();
    EXPECT_TRUE(janela.tbGravar->isEnabled());
    EXPECT_FALSE(janela.tbNovo->isEnabled() || janela.tbAlterar->isEnabled() || janela.tbExcluir->isEnabled());
    EXPECT_FALSE(janela.EditPlano->isReadOnly());
    EXPECT_TRUE(janela.bbPP->isEnabled());
    janela.Desistir(false);
    // One window serves both values: the setting is changed in the table before the order is shown
    // again and altered, so it must be read on that path and not kept from when the window was
    // opened.
    for (const char *conf : {"N", "S"}) {
        SCOPED_TRACE(conf);
        ExecutarComando(QStringLiteral("update conf set conf_altera_pp = :0 where confempparcod = 7400"), QString::fromLatin1(conf));
        janela.MostrarPedidoGravado(pedido, 7400);
        EXPECT_TRUE(janela.tbAlterar->isEnabled() && janela.tbExcluir->isEnabled());
        EXPECT_FALSE(janela.tbGravar->isEnabled());
        ASSERT_TRUE(janela.tbAlterarClick());
        // conf is a char pointer, and comparing it with "S" directly would compare addresses. The
        // byte array view compares the characters.
        const bool editavel = QByteArrayView(conf) == "S";
        // A field is locked by making it read-only while its button is disabled, so the code can
        // still be read and copied. The two loops check that both sides follow the same setting
        // for the plan, charge type, operation and customer.
        for (QLineEdit *e : {janela.EditPlano, janela.EditCobranca, janela.EditOperacao, janela.EditCliente})
            EXPECT_EQ(e->isReadOnly(), !editavel) << e->objectName().toStdString();
        for (QToolButton *b : {janela.bbPP, janela.bbTC, janela.bbOPNF, janela.bbCli}) EXPECT_EQ(b->isEnabled(), editavel) << b->objectName().toStdString();
        janela.Desistir(false);
    }
}

// The order's company beside its name: it moves while the order has no item (a code naming no
// company is refused and the company stays), never once an item is written. An item on
// promotion locks the operation, plan, charge type and company; the generic consumer ("*")
// stays replaceable on an order being altered.
TEST_F(PVBalcaoTest, EmpresaDoCabecalhoEItemEmPromocao)
{
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    PrepararEmpresaPedido(7450);
    EmpresaAtual = 7400;
    // Reads the company stored with the order. The window's box and the row are checked
    // separately, because a change of company has to reach both.
    const auto empresaDo = [](int p) { return Contar(QStringLiteral("select pvempparcod from pv where pvcod = :0"), p); };
    {
        TFormPVBalcao janela;
        DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
        janela.tbNovoClick();
        const int pedido = janela.contexto().pedido;
        EXPECT_EQ(janela.EditEmpresa->text(), QStringLiteral("7400"));
        EXPECT_EQ(janela.EditEmpDes->text(), QStringLiteral("EMPRESA 7400"));
        EXPECT_FALSE(janela.EditEmpresa->isReadOnly());
        EXPECT_TRUE(janela.bbEmp->isEnabled());
        r.responder(QStringLiteral("OK"));
        // 7499 names no company. The box returns to 7400 by itself and the row is untouched, so a
        // wrong code can be corrected without the order ever pointing at a company that does not
        // exist.
        janela.EditEmpresa->setText(QStringLiteral("7499"));
        EXPECT_FALSE(janela.EmpresaEscolhida());
        EXPECT_EQ(janela.EditEmpresa->text(), QStringLiteral("7400"));
        EXPECT_EQ(empresaDo(pedido), 7400);
        // The order has no item yet, so the move is allowed: the context, the stored row and the
        // name beside the box change together. A context left at 7400 would price the first item
        // for the wrong company.
        janela.EditEmpresa->setText(QStringLiteral("7450"));
        EXPECT_TRUE(janela.EmpresaEscolhida());
        EXPECT_EQ(janela.contexto().empresa, 7450);
        EXPECT_EQ(empresaDo(pedido), 7450);
        EXPECT_EQ(janela.EditEmpDes->text(), QStringLiteral("EMPRESA 7450"));
        janela.Desistir(false);
    }
    EXPECT_EQ(r.naoEsperados(), 0);
    r.limpar();

    // an order with an item keeps its company, whatever is typed
    const int pedido = pedidoBalcao();
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviqtdeatecar, "
                                   "pviuvemult, pvivltab, pvivlven, pvivltotal, pvipromcod) values (:0, 7400, 7500, 75001, 1, 1, 1, 1, 1, 12.5, 12.5, 12.5, 0)"),
                    pedido);
    // The refusal is in the function itself and not just in the locked box, so another caller
    // cannot move an order with items either. The pvi rows carry their own company code, which
    // would no longer agree with the order's.
    EXPECT_THROW(TrocarEmpresaPedidoBalcao(pedido, 7400, 7450), ErroPVBalcao);
    EXPECT_EQ(empresaDo(pedido), 7400);
    // A pvipromcod of 0 counts as no promotion. Only the value 3 set in the second case below
    // turns the answer around.
    EXPECT_FALSE(PedidoPossuiItemPromocao(pedido, 7400));
    ExecutarTodos({QStringLiteral("update pv set pvsit = 'APROVADO' where pvcod = %1").arg(pedido),
                   QStringLiteral("update conf set conf_altera_pp = 'S' where confempparcod = 7400")});
    // The four rows separate two causes of a lock. A promotion locks the operation, plan and
    // charge type but leaves the customer open. With conf_altera_pp = 'N' those three are locked
    // as well, and the customer too, unless his document is "*", because an order sold to the
    // generic consumer may still receive its actual customer.
    const struct {
        const char *caso;
        int promocao;
        const char *documento;
        const char *alteraPP;
        bool pagamento, cliente;   // operation/plan/charge type editable; customer editable
    } casos[] = {
        {"sem promoção", 0, "12345678000199", "S", true, true},
        {"item em promoção", 3, "12345678000199", "S", false, true},
        {"consumidor genérico sem alterar o plano", 0, "*", "N", false, true},
        {"cliente com documento sem alterar o plano", 0, "12345678000199", "N", false, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        ExecutarTodos({QStringLiteral("update pvi set pvipromcod = %1 where pvipvcod = %2").arg(c.promocao).arg(pedido),
                       QStringLiteral("update par set parcnpjcpf = '%1' where parcod = 7401").arg(QString::fromLatin1(c.documento)),
                       QStringLiteral("update conf set conf_altera_pp = '%1' where confempparcod = 7400").arg(QString::fromLatin1(c.alteraPP))});
        // A new window for each case, so that a lock set by the case before cannot pass for the
        // result of this one.
        TFormPVBalcao janela;
        DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
        janela.MostrarPedidoGravado(pedido, 7400);
        ASSERT_TRUE(janela.tbAlterarClick());
        for (QLineEdit *e : {janela.EditOperacao, janela.EditPlano, janela.EditCobranca})
            EXPECT_EQ(e->isReadOnly(), !c.pagamento) << e->objectName().toStdString();
        for (QToolButton *b : {janela.bbOPNF, janela.bbPP, janela.bbTC}) EXPECT_EQ(b->isEnabled(), c.pagamento) << b->objectName().toStdString();
        EXPECT_EQ(janela.EditCliente->isReadOnly(), !c.cliente);
        EXPECT_EQ(janela.bbCli->isEnabled(), c.cliente);
        // the order has an item: its company stays
        EXPECT_TRUE(janela.EditEmpresa->isReadOnly());
        EXPECT_FALSE(janela.bbEmp->isEnabled());
        janela.Desistir(false);
    }
    EXPECT_EQ(r.naoEsperados(), 0);
}

// The seller of a new order: typed where the company lets it be chosen; the configured seller,
// or the logged employee who is a seller, stays the order's (its list changes nothing).
TEST_F(PVBalcaoTest, VendedorFixoNaoSeAltera)
{
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    const struct {
        const char *caso;
        int configurado;
        bool editavel;
    } casos[] = {{"escolhido no pedido", 0, true}, {"vendedor configurado", 7402, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // The 0 stands for no configured seller. SetUp lets the seller be chosen on each order, so
        // the first case has an editable field; in the second the configured 7402 wins over that
        // permission.
        ExecutarComando(QStringLiteral("update conf set conf_rca_pvvarejo = :0 where confempparcod = 7400"), c.configurado);
        TFormPVBalcao janela;
        DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
        janela.tbNovoClick();
        EXPECT_EQ(janela.EditRca->isReadOnly(), !c.editavel);
        // The button stays enabled even when the seller is settled, so the refusal has to happen
        // in what the click does. No reply is queued for the click further down: a list that
        // opened would be counted by naoEsperados().
        EXPECT_TRUE(janela.bbRCA->isEnabled());
        if (!c.editavel) {
            EXPECT_EQ(janela.EditRca->text(), QStringLiteral("7402"));
            janela.bbRCA->click();   // nothing to choose: no list opens
            EXPECT_EQ(janela.EditRca->text(), QStringLiteral("7402"));
        }
        janela.Desistir(false);
    }
    EXPECT_EQ(r.naoEsperados(), 0);
}

// A product is entered only under a complete header: without the operation the product is
// given up, the tab "Pedido" shows and the operation gets the focus.
TEST_F(PVBalcaoTest, ProdutoSoComCabecalhoCompleto)
{
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    TFormPVBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
    digitarCabecalhoEProduto(janela);
    if (HasFatalFailure()) return;
    // The header was complete and checked when the first product was loaded, and the operation is
    // emptied only afterwards. The refusal therefore shows that the header is checked at each
    // product and not once per order.
    janela.EditOperacao->clear();
    // The items tab is chosen first so that the return to page 0 is a visible effect of the
    // refusal and not simply the page where the window started.
    janela.PageControl->setCurrentIndex(1);
    janela.EditProCod->setText(QStringLiteral("7500"));
    janela.EditEmbalagem->setText(QStringLiteral("75001"));
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(janela.CarregarPrecoProduto());
    EXPECT_TRUE(r.ultimoTexto().trimmed().endsWith(QStringLiteral("Informe a Operação da Nota Fiscal."))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(janela.PageControl->currentIndex(), 0);
    EXPECT_TRUE(janela.EditProCod->text().isEmpty());
    // The test leaves open whether the price box is emptied or still shows the earlier 12,50. It
    // only rules out a different value, which would mean that the product was priced in spite of
    // the refusal.
    EXPECT_TRUE(janela.EditVlProduto->text().isEmpty() || janela.EditVlProduto->text() == QStringLiteral("12,50"));
    EXPECT_EQ(r.naoEsperados(), 0);
    janela.Desistir(false);
    r.limpar();
}

// Products, quantities and discounts that must be refused, all on one order whose header is valid.
// The last line counts the items of that order and finds none, since checking never writes
// anything.
TEST_F(PVBalcaoTest, RecusasNaoGravamNada)
{
    const int pedido = pedidoBalcao();
    const TContextoItemPedido ctx = ContextoItemPedido(pedido, 7400);
    TConfItemPedido conf = LerConfItemPedido(7400);

    // products refused before any price is used
    struct CasoProduto {
        int produto, embalagem;
        const char *inicio;
    };
    // Product 7501 has a stock row without its federal tax code; product 7502 has an NCM for which
    // no row in trib exists. The second message goes on with the state and the NCM on their own
    // lines, which is the data a person needs to add the rule.
    for (const CasoProduto &c : {CasoProduto{7501, 75011, "Produto sem Tributação Federal."}, CasoProduto{7502, 75021, "Produto sem Tributação ICMS.\r\nEstado :SP\r\nNCM:    99999999"}}) {
        try {
            CarregarPrecoProdutoBalcao(ctx, c.produto, c.embalagem);
            ADD_FAILURE() << c.produto;
        } catch (const ErroPVBalcao &e) {
            EXPECT_TRUE(e.mensagem().startsWith(QString::fromUtf8(c.inicio))) << e.mensagem().toStdString();
        }
    }

    const LinhaPrecoItem p = CarregarPrecoProdutoBalcao(ctx, 7500, 75001);
    ExecutarComando(QStringLiteral("update conf set conftravaprodutosemestoque = 'S' where confempparcod = 7400"));
    // The settings are a copy taken when they are read. The company's row has just changed, so
    // they have to be read again or the stock case below would be judged by the old value.
    conf = LerConfItemPedido(7400);
    struct Caso {
        const char *qtde;
        Decimal perc;
        const char *contem;
    };
    // The limits follow from the price of 12,50: less 10 % is 11,25, plus 3 % is 12,875 and shows
    // as 12,88. The 15 % case appears twice because one message has to contain both the refusal
    // and the minimum. The quantity 9 exceeds the stock of 8 by one.
    const std::vector<Caso> casos{
        {"2,5", Decimal(0), "Não é permitido inserir valores fracionados!"},
        {"2", Decimal(15), "Desconto não permitido."},
        {"2", Decimal(15), "Vl.Mín : 11,25"},
        {"2", Decimal(-5), "Vl.Máx : 12,88"},
        {"9", Decimal(0), "Estoque Loja I insuficiente"},
        {"0", Decimal(0), "A quantidade deve ser maior que zero!"},
    };
    for (const Caso &c : casos) {
        try {
            // The call ought to throw, so the line after it is reached only when the item is
            // accepted. The empty list in the fifth place means that no quantity band takes part,
            // and the last argument says No to any offer of asking for a discount.
            ValidarItem(ctx, conf, item(p, QString::fromLatin1(c.qtde), c.perc), p, {}, kNaoPergunta);
            ADD_FAILURE() << c.contem;
        } catch (const ErroPVBalcao &e) {
            EXPECT_TRUE(e.mensagem().contains(QString::fromUtf8(c.contem))) << c.contem << " / " << e.mensagem().toStdString();
        }
    }
    // a product price of 0 and a sale price of 0
    ItemBalcao semPreco = item(p, QStringLiteral("1"), Decimal(0));
    // The product price is changed after the item was built, and the sale value stays at 12,50.
    // The item is refused for the missing price even though it has a value to sell at.
    semPreco.precoProduto = Decimal(0);
    EXPECT_THROW(ValidarItem(ctx, conf, semPreco, p, {}, kNaoPergunta), ErroPVBalcao);
    ItemBalcao semVenda = item(p, QStringLiteral("1"), Decimal(0));
    // The reverse case: the product has its price but nothing to sell at. A sale value of 0 is not
    // taken as a discount of 100 %; the clerk is asked for a value or a discount.
    semVenda.venda = Decimal(0);
    try {
        ValidarItem(ctx, conf, semVenda, p, {}, kNaoPergunta);
        ADD_FAILURE();
    } catch (const ErroPVBalcao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Informe o valor ou o desconto do produto."));
    }
    // the clerk who agrees to ask for the discount goes on with it
    ExecutarComando(QStringLiteral("update conf set confusasolicitautorizdesc = 'S' where confempparcod = 7400"));
    conf = LerConfItemPedido(7400);
    // The same 15 % that was refused above. With requests allowed by the company and a Yes to the
    // question, ValidarItem returns true instead of throwing, and the caller must pass that on to
    // GravarItem so that the request is stored with the item.
    EXPECT_TRUE(ValidarItem(ctx, conf, item(p, QStringLiteral("2"), Decimal(15)), p, {}, [](const QString &) { return true; }));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0"), pedido), 0);
}

TEST_F(PVBalcaoTest, JanelaNovoClienteEItemGravadoNaHora)
{
    TFormPVBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
    digitarCabecalhoEProduto(janela);
    if (HasFatalFailure()) return;
    EXPECT_EQ(janela.EditVlProduto->text(), QStringLiteral("12,50"));
    // The sale value and its percentage are written to agree with each other, 12,50 less 10 %
    // being 11,25, as the editor would leave them after typing.
    janela.EditVlVenda->setText(QStringLiteral("11,25"));
    janela.EditPercDescAplicado->setText(QStringLiteral("10,00"));
    janela.EditQtde->setText(QStringLiteral("2"));
    ASSERT_TRUE(janela.IncluirItem());
    // The item is in the table as soon as IncluirItem returns, before any save of the order. The
    // join ties it to an order of this clerk in the counter's channel.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi join pv on pvcod = pvipvcod where pvcadusuparcod = 7409 and pvcanal = 'BL'")), 1);
    janela.Desistir(false);
    // Giving up a new order does not delete its row but marks it EX. The test therefore counts the
    // clerk's orders that are not excluded instead of looking for a missing row.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pv where pvcadusuparcod = 7409 and pvsta <> 'EX'")), 0);
}

// A discount beyond the product's, with requests allowed and the clerk's Yes: the item is
// written with its request and the clerk is told it was sent. A refused header percentage
// gets back the text it had when entered.
TEST_F(PVBalcaoTest, SolicitacaoEnviadaEPercentualRecusadoVolta)
{
    ExecutarComando(QStringLiteral("update conf set confusasolicitautorizdesc = 'S' where confempparcod = 7400"));
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    TFormPVBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
    digitarCabecalhoEProduto(janela);
    if (HasFatalFailure()) return;
    janela.EditPercDescAplicado->setText(QStringLiteral("15,00"));
    // 15 % off 12,50 is 10,625 and the box holds it rounded, 10,63. That is below the allowed
    // minimum of 11,25, so the question about asking for authorisation has to come.
    janela.EditVlVenda->setText(QStringLiteral("10,63"));
    janela.EditQtde->setText(QStringLiteral("2"));
    // Sim answers the question whether to ask for the discount, and OK closes the notice after the
    // item was written. If only one were queued, the second dialog would count as unexpected.
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    ASSERT_TRUE(janela.IncluirItem()) << r.ultimoTexto().toStdString();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Foi envidada uma solicitação para autorização de desconto.")) &&
                r.ultimoTexto().endsWith(QStringLiteral("Aguarde aprovação.")))
        << r.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from descpv where descpvpvcod = :0"), janela.contexto().pedido), 1);

    // "%Desc": 100 is refused and the text it had comes back
    janela.EditTotalPercDesc->setText(QStringLiteral("3,00"));
    // The window is not on screen, so the field cannot receive the focus in the usual way; the
    // focus event is sent to it directly. The window remembers the text at that moment, which is
    // why "3,00" must be in the box before the event and "100" only after it.
    QFocusEvent entrada(QEvent::FocusIn);
    QApplication::sendEvent(janela.EditTotalPercDesc, &entrada);
    const QString antes = QStringLiteral("3,00");
    janela.EditTotalPercDesc->setText(QStringLiteral("100"));
    r.responder(QStringLiteral("OK"));
    // A header discount of 100 % would leave nothing to pay and is refused. The box gets back what
    // it held on entry, so the clerk does not see a percentage that the order does not have.
    EXPECT_FALSE(janela.AplicarPercentualCabecalho());
    EXPECT_EQ(janela.EditTotalPercDesc->text(), antes);
    EXPECT_EQ(r.naoEsperados(), 0);
    janela.Desistir(false);
    r.limpar();
}

// "&Gravar" with the cursor in a header code: a code its list does not hold is refused with
// its field's name and nothing is saved; a code it holds lets the save go on.
TEST_F(PVBalcaoTest, GravarRecusaCodigoFocadoInexistente)
{
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    TFormPVBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
    // The window has to be on screen here, because the test depends on which field has the cursor.
    janela.show();
    QCoreApplication::processEvents();   // the recovery check of the first show, with no order left
    digitarCabecalhoEProduto(janela);
    if (HasFatalFailure()) return;
    janela.EditQtde->setText(QStringLiteral("1"));
    ASSERT_TRUE(janela.IncluirItem());
    const int pedido = janela.contexto().pedido;
    struct Caso {
        QLineEdit *edit;
        const char *codigo, *rotulo;
    };
    // Neither code exists in the rows the tests prepare. The third member is the name by which the
    // message calls the field, so the test also proves that the right field is blamed.
    const Caso casos[] = {{janela.EditPlano, "7499", "Plano"}, {janela.EditOperacao, "7439", "Operação da Nota Fiscal"}};
    for (const Caso &c : casos) {
        const QString antes = c.edit->text();
        PageControlPedido(janela);
        // The save looks at the field that has the cursor. Calling tbGravarClick() does not move
        // the focus, so the field has not been left and its own check has not run; without the
        // check in the save, an unknown code would slip through.
        c.edit->setFocus();
        c.edit->setText(QString::fromLatin1(c.codigo));
        // The save question is answered first and the refusal comes after it. The order is still
        // DIGITANDO afterwards, so the Yes has not stored anything before the code was checked.
        r.responder(QStringLiteral("Sim"));
        r.responder(QStringLiteral("OK"));
        EXPECT_FALSE(janela.tbGravarClick()) << c.rotulo;
        EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Código \"") + QString::fromUtf8(c.rotulo) + QStringLiteral("\" inexistente!")))
            << r.ultimoTexto().toStdString();
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsit from pv where pvcod = :0"), pedido)), QStringLiteral("DIGITANDO"));
        // The valid code goes back before the next case. If the plan stayed wrong, the case for
        // the operation could fail on the plan instead.
        c.edit->setText(antes);
    }
    EXPECT_EQ(r.naoEsperados(), 0);
    janela.Desistir(false);
    r.limpar();
}

// Beside the header codes: the seller's and customer's names, the customer's punctuated
// document, trade name, limit and credit, the plan with its average term, the charge type and
// the operation "description - status"; shown again for an order loaded, emptied for a code
// that names nothing.
TEST_F(PVBalcaoTest, DescricoesDoCabecalho)
{
    ExecutarComando(QStringLiteral("update par set parfan = 'FANTASIA 7401' where parcod = 7401"));
    TFormPVBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
    digitarCabecalhoEProduto(janela);
    if (HasFatalFailure()) return;
    // The helper sets the codes by program, which does not tell the fields that they were left.
    // The signal is emitted for each of the five so that the descriptions beside them are filled.
    for (QLineEdit *e : {janela.EditRca, janela.EditCliente, janela.EditOperacao, janela.EditPlano, janela.EditCobranca}) emit e->editingFinished();
    const std::pair<QLineEdit *, const char *> esperados[] = {
        {janela.EditRcaDes, "RCA"},         {janela.EditCNPJCPF, "12.345.678/0001-99"}, {janela.EditFantasia, "FANTASIA 7401"},
        {janela.EditLimite, "100.000,00"},  {janela.EditPPDes, "A VISTA"},             {janela.EditPrazoMedio, "0"},
        {janela.EditTCDes, "BOLETO"},       {janela.EditOPNFDes, "VENDA CPF - G"},
    };
    for (const auto &[edit, texto] : esperados) EXPECT_EQ(edit->text(), QString::fromUtf8(texto)) << edit->objectName().toStdString();
    EXPECT_FALSE(janela.EditCliDes->text().isEmpty());
    EXPECT_FALSE(janela.EditCredito->text().isEmpty());
    EXPECT_TRUE(janela.EditRcaDes->isReadOnly());
    const int pedido = janela.contexto().pedido;
    janela.Desistir(false);
    // Giving up the new order marked it EX, so it is brought back to AA and given a different
    // operation and charge type. The descriptions expected next differ from those already on
    // screen, and texts that were not refreshed would be noticed.
    ExecutarComando(QStringLiteral("update pv set pvsta = 'AA', pvrcaparcod = 7402, pvcliparcod = 7401, pvopnfcod = 7431, pvplpgcod = 7420, "
                                   "pvtccod = 7411 where pvcod = :0"),
                    pedido);
    janela.MostrarPedidoGravado(pedido, 7400);
    EXPECT_EQ(janela.EditRcaDes->text(), QStringLiteral("RCA"));
    EXPECT_EQ(janela.EditOPNFDes->text(), QStringLiteral("VENDA CNPJ - G"));
    EXPECT_EQ(janela.EditTCDes->text(), QStringLiteral("DINHEIRO"));
}

// The customer list of the header: it asks for the seller first, shows the seller's customers
// with the blocked one in red, and the customer chosen goes through the checks of a typed one
// (the header is written with it).
TEST_F(PVBalcaoTest, ListaDeClientesDestacaBloqueadosEEscolhaChecaOCliente)
{
    // A second customer of the same seller who is blocked, beside the open customer 7401. The list
    // has to show both, since a blocked customer is marked and not left out.
    PrepararClientePedido(7403, QStringLiteral("98765432000199"));
    ExecutarTodos({QStringLiteral("update par set parsit = 'A' where parcod in (7401, 7403)"),
                   QStringLiteral("update cli set clircaparcod = 7402 where cliparcod in (7401, 7403)"),
                   QStringLiteral("update cli set clibloq = 'S', clibloqobs = 'SEM PAGAMENTO' where cliparcod = 7403")});
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    TFormPVBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
    janela.tbNovoClick();
    const int pedido = janela.contexto().pedido;
    // The new order has no seller yet, so the button brings a message and not the list. One OK is
    // all it needs, and the customer stays empty.
    r.responder(QStringLiteral("OK"));
    janela.bbCli->click();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Informe o R.C.A..")));
    EXPECT_TRUE(janela.EditCliente->text().isEmpty());

    janela.EditRca->setText(QStringLiteral("7402"));
    janela.EditOperacao->setText(QStringLiteral("7430"));
    janela.EditPlano->setText(QStringLiteral("7420"));
    janela.EditCobranca->setText(QStringLiteral("7410"));
    // The colours are collected by customer code while the list is open, because the list no
    // longer exists when they are compared after the click.
    QMap<int, QColor> cores;
    r.limpar();
    // The function works inside the open list: it reads the colour of each row, moves the data set
    // to customer 7401 and presses Return in the grid, as a person choosing would. Rows are found
    // by their code because the order of the list is not promised. If another dialog comes
    // instead, it is rejected and the test is marked as failed.
    r.responderCom([&cores](QWidget *d) {
        auto *f = qobject_cast<TFormPesquisa *>(d);
        if (!f) {
            qobject_cast<QDialog *>(d)->reject();
            FAIL() << "not the list";
        }
        TDataSet &q = *f->QueryLoc;
        for (int linha = 0; linha < q.quantidadeRegistros(); ++linha)
            cores[q.valorNaPosicao(linha, q.campo(QStringLiteral("Código"))).toInt()] = f->corLinha(linha);
        for (int linha = 0; linha < q.quantidadeRegistros(); ++linha)
            if (q.valorNaPosicao(linha, q.campo(QStringLiteral("Código"))).toInt() == 7401) q.irParaPosicao(linha);
        QTest::keyClick(f->DBGridB, Qt::Key_Return);
        // If Return did not choose the row, the list would stay open and the click that opened it
        // would never come back. Rejecting it lets the test go on and fail on the empty customer
        // instead.
        if (f->isVisible()) f->reject();
    });
    janela.bbCli->click();
    EXPECT_EQ(cores.value(7403), QColor(Qt::red));
    EXPECT_NE(cores.value(7401), QColor(Qt::red));
    EXPECT_TRUE(cores.contains(7401));
    EXPECT_EQ(janela.EditCliente->text(), QStringLiteral("7401")) << r.ultimoTexto().toStdString();
    // The choice is in the order's row and not only on screen, so a chosen customer takes the same
    // road as a typed one: check first, then write the header.
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select pvcliparcod from pv where pvcod = :0"), pedido)), 7401);

    // the blocked customer chosen is refused by the same checks and cleared
    r.limpar();
    r.responderCom([](QWidget *d) {
        auto *f = qobject_cast<TFormPesquisa *>(d);
        if (!f) {
            qobject_cast<QDialog *>(d)->reject();
            FAIL() << "not the list";
        }
        TDataSet &q = *f->QueryLoc;
        for (int linha = 0; linha < q.quantidadeRegistros(); ++linha)
            if (q.valorNaPosicao(linha, q.campo(QStringLiteral("Código"))).toInt() == 7403) q.irParaPosicao(linha);
        QTest::keyClick(f->DBGridB, Qt::Key_Return);
        if (f->isVisible()) f->reject();
    });
    // This OK belongs to the refusal that appears after the list has closed, which is why it is
    // queued behind the function that handles the list.
    r.responder(QStringLiteral("OK"));
    janela.bbCli->click();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Cliente Bloqueado.")));
    EXPECT_TRUE(janela.EditCliente->text().isEmpty());
    // The refused choice empties the box but does not touch the order, which keeps customer 7401
    // from the first choice. The check runs before the header is written.
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select pvcliparcod from pv where pvcod = :0"), pedido)), 7401);
    janela.Desistir(false);
}

// F5 and F6 switch the window's tabs: "Pedido" with the consumer's name, "Itens do Pedido" with
// the product code; "&Novo" starts on "Pedido"; the window fits the screen; the header is
// written again when it changed; the side box names the customer.
TEST_F(PVBalcaoTest, AbasPedidoEItensF5F6)
{
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    TFormPVBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
    janela.show();
    QApplication::processEvents();
    janela.activateWindow();
    // The window must fit a screen of 1366 by 740. The minimum size hint is checked as well,
    // because a layout that needs more room would push the window beyond that size no matter how
    // it was opened.
    EXPECT_LE(janela.width(), 1366);
    EXPECT_LE(janela.height(), 740);
    EXPECT_LE(janela.minimumSizeHint().width(), 1366);
    EXPECT_LE(janela.minimumSizeHint().height(), 740);
    // The count is asserted before the captions are compared, so that a missing tab is reported as
    // such. The captions carry the shortcut keys, and the order of the pages is the order of the
    // keys F5 to F9.
    ASSERT_EQ(janela.PageControl->count(), 5);
    const QStringList abas{QStringLiteral("Pedido (F5)"), QStringLiteral("Itens do Pedido (F6)"), QStringLiteral("Débito/Crédito do Vendedor  (F7)"),
                           QStringLiteral("Extrato Financeiro do Cliente (F8)"), QStringLiteral("Histórico de Compras do Cliente (F9)")};
    for (int i = 0; i < abas.size(); ++i) EXPECT_EQ(janela.PageControl->tabText(i), abas[i]);

    digitarCabecalhoEProduto(janela);
    if (HasFatalFailure()) return;
    EXPECT_EQ(janela.PageControl->currentIndex(), TFormPVBalcao::kPaginaPedido);
    EXPECT_TRUE(janela.LabelClienteLado->text().startsWith(QStringLiteral("7401 - ")));
    QTest::keyClick(&janela, Qt::Key_F6);
    EXPECT_EQ(janela.PageControl->currentIndex(), TFormPVBalcao::kPaginaItens);
    EXPECT_TRUE(janela.EditProCod->isVisible());
    EXPECT_TRUE(janela.GradeItens->isVisible());
    EXPECT_FALSE(janela.EditCliente->isVisible());
    // focusWidget() gives the field that has the focus inside this window, whether or not the
    // window is the active one on the desktop. The result therefore does not depend on the window
    // manager of the machine that runs the test.
    EXPECT_EQ(janela.focusWidget(), janela.EditProCod);
    QTest::keyClick(&janela, Qt::Key_F5);
    EXPECT_EQ(janela.PageControl->currentIndex(), TFormPVBalcao::kPaginaPedido);
    EXPECT_TRUE(janela.EditCliente->isVisible());
    EXPECT_FALSE(janela.EditProCod->isVisible());
    EXPECT_EQ(janela.focusWidget(), janela.EditNomeConsumidor);
    // F7 only for a seller who uses the flexible debit/credit
    QTest::keyClick(&janela, Qt::Key_F7);
    EXPECT_EQ(janela.PageControl->currentIndex(), TFormPVBalcao::kPaginaPedido);
    EXPECT_FALSE(janela.PageControl->isTabVisible(TFormPVBalcao::kPaginaConsultas));
    EXPECT_TRUE(janela.PageControl->isTabVisible(TFormPVBalcao::kPaginaConsultas + 1));
    // The use of debit/credit and its date are set together; a seller with the use but no date
    // brings a warning, as the header test shows. Leaving the seller's field again is what makes
    // the window look at him once more.
    ExecutarComando(QStringLiteral("update rca set rcausadebcred = 'S', rca_d_debcred = current_date where rcaparcod = 7402"));
    emit janela.EditRca->editingFinished();
    QTest::keyClick(&janela, Qt::Key_F7);
    EXPECT_EQ(janela.PageControl->currentIndex(), TFormPVBalcao::kPaginaConsultas);
    // The use is withdrawn while its own tab is the current one. F6 still has to reach the items
    // page, so hiding the current page must not leave the shortcuts stuck.
    ExecutarComando(QStringLiteral("update rca set rcausadebcred = 'N' where rcaparcod = 7402"));
    emit janela.EditRca->editingFinished();
    QTest::keyClick(&janela, Qt::Key_F6);
    EXPECT_EQ(janela.PageControl->currentIndex(), TFormPVBalcao::kPaginaItens);

    // a header changed after the last product is written with the next one
    const int pedido = janela.contexto().pedido;
    // The code is set without any signal, so the window is not told of it. CarregarPrecoProduto
    // has to notice that the header differs from what was last written and store it before
    // pricing, because the price can depend on the header; the row and the context both show 7411
    // afterwards.
    janela.EditCobranca->setText(QStringLiteral("7411"));
    ASSERT_TRUE(janela.CarregarPrecoProduto());
    EXPECT_EQ(valorPedido("pvtccod", pedido), Decimal(7411));
    EXPECT_EQ(janela.contexto().cobranca, 7411);
    EXPECT_EQ(r.naoEsperados(), 0);
    janela.Desistir(false);
}

// Return in "Produto" loads the product and moves on to "%Desc.Apl"; at 1366 x 740 the stock,
// "Vl.Unit" and "Vl.Final" boxes show every digit of a three-digit price and a large stock.
TEST_F(PVBalcaoTest, EnterNoProdutoCarregaEAvancaSemCortarValores)
{
    // Larger figures than in the other tests are used: a price of 113,40 and a stock of 123456,
    // which need wider boxes. The usual 12,50 and 8 would fit almost anywhere and prove nothing.
    ExecutarTodos({QStringLiteral("update preco set precovlvendaatual = 113.40 where precolpcod = 7400 and precoprocod = 7500"),
                   QStringLiteral("update est set estqtde = 123456 where estempparcod = 7400 and estprocod = 7500")});
    TFormPVBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
    janela.resize(1366, 740);
    // From here the keys go through Usuario, to whichever field has the focus, as from a keyboard.
    // This tests the order in which the fields follow one another, which setting texts directly
    // would pass over.
    Usuario u(&janela);
    // the header set up as the clerk left it; the product is typed
    janela.tbNovoClick();
    janela.EditRca->setText(QStringLiteral("7402"));
    janela.EditCliente->setText(QStringLiteral("7401"));
    janela.EditOperacao->setText(QStringLiteral("7430"));
    janela.EditPlano->setText(QStringLiteral("7420"));
    janela.EditCobranca->setText(QStringLiteral("7410"));
    ASSERT_TRUE(janela.CarregarCliente());
    u.tecla(Qt::Key_F6);
    ASSERT_EQ(Usuario::nomeFoco(), QStringLiteral("EditProCod"));
    u.digitar(QStringLiteral("7500"));
    // One Return does three things: it finds the product, fills in packaging and price without a
    // question, and moves the cursor on to the discount. Just one sellable packaging exists for
    // 7500, so nothing has to be chosen.
    u.enter();
    EXPECT_EQ(janela.EditProDes->text(), QStringLiteral("PRODUTO B")) << Usuario::dialogos().toStdString();
    EXPECT_EQ(janela.EditVlProduto->text(), QStringLiteral("113,40"));
    EXPECT_EQ(Usuario::nomeFoco(), QStringLiteral("EditPercDescAplicado"));
    EXPECT_EQ(janela.EditVlUnit->text(), QStringLiteral("113,40"));
    EXPECT_EQ(janela.EditPviVlFinal->text(), QStringLiteral("113,40"));
    // The thousands separators are removed before comparing, so the test does not insist on them;
    // the width check that follows uses the text with whatever separators are shown.
    EXPECT_EQ(janela.EditEstoqueGerencial->text().remove(u'.'), QStringLiteral("123456,00"));
    for (QLineEdit *e : {janela.EditEstoqueGerencial, janela.EditEstoqueContabil, janela.EditVlUnit, janela.EditPviVlFinal, janela.EditPercDesc,
                         janela.EditPercAum})
        EXPECT_TRUE(TextoCabe(e)) << e->objectName().toStdString() << " \"" << e->text().toStdString() << "\" in " << e->width() << " px";
    EXPECT_LE(janela.minimumSizeHint().width(), 1366);
    // the keypad's Enter on the quantity writes the item
    ASSERT_TRUE(u.focar(QStringLiteral("EditQtde")));
    u.tecla(Qt::Key_Enter);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0"), janela.contexto().pedido), 1) << Usuario::dialogos().toStdString();
    janela.Desistir(false);
}

} // namespace

namespace {

// "&Gravar" of the window: the question, the save, the order at the cash desk with its map.
TEST_F(PVBalcaoTest, JanelaGravaEEntregaAoCaixa)
{
    QStringList impressos;
    // The opening of the print manager is replaced by a function that notes the report key and its
    // parameters, so the test can see what would be printed. The function holds a reference to the
    // local list, so it has to be removed before the test ends; the last line does that.
    DefinirAberturaGerenciadorImpressao([&](const QString &chave, const QString &parametros) { impressos << chave + QLatin1Char('|') + parametros; });
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    TFormPVBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
    digitarCabecalhoEProduto(janela);
    if (HasFatalFailure()) return;
    janela.EditQtde->setText(QStringLiteral("2"));
    ASSERT_TRUE(janela.IncluirItem());
    const int pedido = Contar(QStringLiteral("select max(pvcod) from pv where pvcadusuparcod = 7409"));
    janela.MemoObsCX->setPlainText(QStringLiteral("Entregar na doca"));
    janela.MemoObsPed->setPlainText(QStringLiteral("Cliente retira às 15h"));
    // typed in a memo: capitals without accents, the apostrophe refused
    janela.MemoObsMapa->setFocus();
    for (QChar c : QStringLiteral("pé'ção")) {
        // Each character is sent as a key event with its text and key code 0, since letters such
        // as é and ç have no plain key to press. The memo turns them into capitals without accents
        // and drops the apostrophe, so five letters remain of the six characters.
        QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(janela.MemoObsMapa, &tecla);
    }
    EXPECT_EQ(janela.MemoObsMapa->toPlainText(), QStringLiteral("PECAO"));
    // The save asks one question and needs one Sim. The order then has status MP, meaning it has
    // gone on to the cash desk, and the window no longer allows its texts to be changed.
    r.responder(QStringLiteral("Sim"));
    ASSERT_TRUE(janela.tbGravarClick());
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido)), QStringLiteral("MP"));
    // the observations typed reach the order without accents; the tab says the order's has text
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvobscx from pv where pvcod = :0"), pedido)), QStringLiteral("Entregar na doca"));
    // The à loses its accent while the small letters remain. The capitals come from the key
    // handling in the memo, which a text set by program does not go through; the removal of
    // accents is repeated when the order is stored and so applies to both.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvobsped from pv where pvcod = :0"), pedido)), QStringLiteral("Cliente retira as 15h"));
    EXPECT_EQ(janela.PageControlObs->tabText(1), QStringLiteral("Observação do Pedido - NOVA OBSERVAÇÃO"));
    EXPECT_EQ(janela.PageControlObs->tabText(3), QStringLiteral("Observação do Caixa"));
    EXPECT_TRUE(janela.MemoObsPed->isReadOnly());
    // The list is compared as a whole, so the save must ask for the separation map once and print
    // nothing else. The order's own print comes only from its button and becomes the second entry.
    EXPECT_EQ(impressos, QStringList{QStringLiteral("MAPA_SEP_PED|P_PVCOD=%1").arg(pedido)});
    janela.tbImprPedidoClick();
    EXPECT_EQ(impressos.value(1), QStringLiteral("PEDIDO_BALCAO|P_PVCOD=%1").arg(pedido));
    // at the cash desk the clerk may no longer alter it
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(janela.tbAlterarClick());
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Pedido já foi Separado. Solicite ao supervisor a alteração do pedido."));

    // "&Buscar" in another window: the order chosen is shown, outside edit
    TFormPVBalcao outra;
    DarTodosDireitos(outra, QStringLiteral("formpvbalcao"));
    EXPECT_EQ(outra.findChild<QLabel *>(QStringLiteral("PanelTitulo"))->text(), QStringLiteral("PEDIDO DE VENDA BALCÃO [v24.03.04.1]"));
    EXPECT_EQ(outra.tbBuscar->text(), QStringLiteral("&Buscar"));
    // The function works inside the search window: it runs the search, looks for the row whose
    // pvcod is this order, makes it current and chooses it. Going by the code keeps the test
    // independent of other orders the search may return.
    r.responderCom([pedido](QWidget *d) {
        auto *busca = qobject_cast<TFormPVBalcaoBusca *>(d);
        if (!busca) return;
        busca->Selecionar();
        for (int l = 0; l < int(busca->busca().linhas().size()); ++l)
            if (busca->busca().linhas()[size_t(l)].pvcod == pedido) busca->DBGridB->setCurrentCell(l, 1);
        busca->EscolherPedido();
    });
    ASSERT_TRUE(outra.tbBuscarClick());
    // An order that is only shown is not the order in edit, so the context still says 0 although
    // the customer, the items and the totals are on screen. The functions that write go by the
    // context and cannot reach the shown order by mistake.
    EXPECT_EQ(outra.contexto().pedido, 0);
    EXPECT_EQ(outra.EditCliente->text(), QStringLiteral("7401"));
    EXPECT_EQ(outra.GradeItens->rowCount(), 1);
    // The table value is 2 x 12,50 = 25,00, read from the stored items and not carried over, since
    // this window never saw the order being typed.
    EXPECT_EQ(outra.EditVlTabela->text(), QStringLiteral("25,00"));
    EXPECT_EQ(outra.MemoObsCX->toPlainText(), QStringLiteral("Entregar na doca"));
    EXPECT_TRUE(outra.MemoObsCX->isReadOnly());
    EXPECT_FALSE(outra.EditVlTotalAtendido->isEnabled());
    EXPECT_EQ(r.naoEsperados(), 0);
    // An empty function removes the hook. The list it writes to belongs to this test and is gone
    // afterwards, so a later print through the old hook would write to memory that no longer
    // exists.
    DefinirAberturaGerenciadorImpressao({});
}

} // namespace

namespace {

// The code typed by the mode of "bbPro": product code, reference, bar code; only sellable
// packagings with a sellable stock row of the company, within the seller's product list.
TEST_F(PVBalcaoTest, CodigoPorModoEmbalagensVendaveis)
{
    using M = ModoCodigoProduto;
    // Reduces the result to the packaging codes, in the order the search gives them, so that a
    // case can state its expectation as a short list. Company and seller are the same in all
    // cases.
    const auto achados = [](M modo, const char *codigo) {
        std::vector<int> r;
        for (const TEmbalagemLocalizada &e : LocalizarProdutoDigitado(7400, 7402, modo, QString::fromLatin1(codigo))) r.push_back(e.embalagem);
        return r;
    };
    struct Caso {
        M modo;
        const char *codigo;
        std::vector<int> esperadas;
    };
    const auto conferir = [&](std::initializer_list<Caso> casos) {
        for (const Caso &c : casos) EXPECT_EQ(achados(c.modo, c.codigo), c.esperadas) << TextoModoCodigoProduto(c.modo).toStdString() << " " << c.codigo;
    };
    // Each mode looks only in its own column: the reference REF-B finds nothing as a product code,
    // and 7500 finds nothing as a reference. An empty code gives an empty result and not every
    // product, and an unknown code is no error either.
    conferir({{M::Produto, "7500", {75001}}, {M::Referencia, "REF-B", {75001}}, {M::CodigoBarras, "7890000075001", {75001}},
              {M::Produto, "REF-B", {}}, {M::Referencia, "7500", {}}, {M::Produto, "", {}}, {M::Produto, "7599", {}}});
    // a second sellable packaging; one not sellable; a product whose stock row is not for sale
    ExecutarTodos({QStringLiteral("insert into uve (uvecod, uveprocod, uvemult, uvedispven, uvedes, uveun, uvecodbar) values "
                                  "(75002, 7500, 6, 'S', 'FARDO', 'FD', '7890000075002'), (75003, 7500, 12, 'N', 'PALETE', 'PL', null)"),
                   QStringLiteral("update est set estdispven = 'N' where estempparcod = 7400 and estprocod = 7501")});
    // The new packaging 75002 joins the first one, while 75003 stays out because it is not for
    // sale. Product 7501 keeps a sellable packaging but loses its stock row for sale, and that
    // alone makes it impossible to find.
    conferir({{M::Produto, "7500", {75001, 75002}}, {M::CodigoBarras, "7890000075002", {75002}}, {M::Produto, "7501", {}}});
    // the seller's own list leaves out what it does not hold
    ExecutarComando(QStringLiteral("insert into rcapro (rcaprorcaparcod, rcaproprocod) values (7402, 7502)"));
    conferir({{M::Produto, "7500", {}}, {M::Produto, "7502", {75021}}});

    // the mode cycles, and each user finds the last one
    EXPECT_EQ(ProximoModoCodigoProduto(M::Produto), M::Referencia);
    EXPECT_EQ(ProximoModoCodigoProduto(M::Referencia), M::CodigoBarras);
    EXPECT_EQ(ProximoModoCodigoProduto(M::CodigoBarras), M::Produto);
    // The mode is stored outside the window and survives it. The current one is kept here and
    // written back in the last line, so that this test does not change what the next window starts
    // with.
    const M antes = LerModoCodigoProduto();
    // The list and the extra packagings go away before the window is used. With two sellable
    // packagings the reference would not point to one line, and with the seller's list product
    // 7500 would not be found at all.
    ExecutarTodos({QStringLiteral("delete from rcapro"), QStringLiteral("delete from uve where uvecod in (75002, 75003)")});
    {
        TFormPVBalcao janela;
        DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
        // The caption of the button shows the mode and is set to a known start, since the stored
        // mode could be any of the three. One key press then has to lead to the reference.
        janela.bbPro->setText(QStringLiteral("Pro."));
        QTest::keyClick(&janela, Qt::Key_Down);
        EXPECT_EQ(janela.bbPro->text(), QStringLiteral("Ref."));
        digitarCabecalhoEProduto(janela);
        if (HasFatalFailure()) return;
        // a reference of one sellable packaging fills the editor with its price
        janela.EditProCod->setText(QStringLiteral("REF-B"));
        janela.EditEmbalagem->clear();
        // Packaging and price are emptied after the helper has filled them, so the values found
        // below must come from the search by reference and not from the load before it.
        janela.EditVlProduto->clear();
        ASSERT_TRUE(janela.LocalizarProdutoDigitado());
        EXPECT_EQ(janela.EditProCod->text(), QStringLiteral("7500"));
        EXPECT_EQ(janela.EditEmbalagem->text(), QStringLiteral("75001"));
        EXPECT_EQ(janela.EditVlProduto->text(), QStringLiteral("12,50"));
        // typed again once it is an item: the question of an existing item, "Alterar" brings it back
        janela.EditVlVenda->setText(QStringLiteral("12,00"));
        janela.EditPercDescAplicado->setText(QStringLiteral("4,00"));
        janela.EditQtde->setText(QStringLiteral("3"));
        ASSERT_TRUE(janela.IncluirItem());
        // The product is already an item of the order now. The search finds it, the window asks
        // what to do, and "Alterar" brings back the item's own values, 12,00 at 4 % and 3 pieces,
        // instead of the table price of 12,50.
        janela.EditProCod->setText(QStringLiteral("REF-B"));
        RespondedorDialogos::instancia().responder(QStringLiteral("Alterar"));
        ASSERT_TRUE(janela.LocalizarProdutoDigitado());
        EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Registro já existente. O que deseja fazer?")));
        EXPECT_EQ(janela.EditVlVenda->text(), QStringLiteral("12,00"));
        EXPECT_EQ(janela.EditPercDescAplicado->text(), QStringLiteral("4,00"));
        EXPECT_EQ(janela.EditQtde->text(), QStringLiteral("3"));
        janela.Desistir(false);
        janela.close();
    }
    // The mode is read after the window has been closed and destroyed, which shows that it was
    // stored and not merely held by the window.
    EXPECT_EQ(LerModoCodigoProduto(), M::Referencia);
    GravarModoCodigoProduto(antes);
}

} // namespace

namespace {

// F7 to F9: the seller's debit/credit row, the customer's open receivables with delay and
// interest, his figures, and his purchases with their items.
TEST_F(PVBalcaoTest, ConsultasF7F8F9)
{
    // The rows are chosen so that each figure has one source: an open title 10 days overdue, an
    // open one not yet due, and a paid one settled 4 days late; two invoices of 80,00 and 25,00,
    // the larger being the older. A figure taken from the wrong row would give a different number.
    ExecutarTodos({QStringLiteral("update rca set rcausadebcred = 'S', rca_d_debcred = current_date - 30, rcadclimite = 150 where rcaparcod = 7402"),
                   QStringLiteral("update conf set conf_tx_juros = 3 where confempparcod = 7400"),
                   QStringLiteral("update cli set clidpcomp = date '2026-01-05', cliducomp = date '2026-11-30', clibloq = 'S', clibloqobs = 'CHEQUE DEVOLVIDO' "
                                  "where cliparcod = 7401"),
                   QStringLiteral("insert into doc (docempparcod, doccod, docdevparcod, doctipo, docsta, docdlan, docdvenc, docv, doctccod, docbancod, docag, doccc) "
                                  "values (7400, 74001, 7401, 'CRC', 'LA', current_date - 40, current_date - 10, 100.00, 7410, 341, '0001', '12345-6'), "
                                  "(7400, 74002, 7401, 'CRC', 'LA', current_date, current_date + 20, 50.00, 7410, null, null, null), "
                                  "(7400, 74003, 7401, 'CRC', 'BA', current_date - 60, current_date - 30, 70.00, 7410, null, null, null)"),
                   QStringLiteral("update doc set docdpag = docdvenc + interval '4 days' where doccod = 74003"),
                   QStringLiteral("insert into nf (nfcod, nfempparcod, nfnum, nfserie, nfparcod, nfopnfcod, nfvl, nfsta, nfdtemi) values "
                                  "(74011, 7400, 21, '1', 7401, 7430, 80.00, 'FT', current_date - 5), (74012, 7400, 22, '1', 7401, 7430, 25.00, 'FT', current_date)"),
                   QStringLiteral("insert into nfi (nfinfcod, nfiprocod, nfiuveun, nfiqtde, nfivl) values (74011, 7500, 'CX', 4, 50.00), (74011, 7501, 'CX', 6, 30.00)")});
    const TDebitoCreditoVendedor d = DebitoCreditoVendedorBalcao(7400, 7402);
    EXPECT_TRUE(d.usa);
    EXPECT_EQ(d.definicao, QDate::currentDate().addDays(-30));
    EXPECT_EQ(d.limiteEspecial, D("150"));
    // The balance is compared with what the database function itself returns, because it depends
    // on all movements of the seller and not just on the rows inserted here.
    EXPECT_EQ(d.saldo, ValorDecimal(SelecionarValor(QStringLiteral("select dc_saldo from f_calc_debcred(7400, 7402, null, null, null) where dc_rca_cod = 7402"))));
    // Seller 0 means that none has been chosen. The function answers that debit/credit is not used
    // instead of failing, so the window can ask before the header is filled.
    EXPECT_FALSE(DebitoCreditoVendedorBalcao(7400, 0).usa);

    const std::vector<TLinhaExtratoBalcao> extrato = ExtratoFinanceiroClienteBalcao(7401);
    // Three titles were inserted and two come back: the paid one does not belong to the open
    // statement. The overdue title comes first, so the checks by position below rest on that
    // order.
    ASSERT_EQ(extrato.size(), 2u);
    EXPECT_EQ(extrato[0].diasAtraso, 10);
    EXPECT_EQ(extrato[0].juros, D("1.00"));   // 3 % a month over 10 days of 100,00
    EXPECT_EQ(extrato[0].montante, D("101.00"));
    EXPECT_EQ(extrato[0].banco, 341);
    EXPECT_EQ(extrato[1].diasAtraso, 0);
    EXPECT_EQ(extrato[1].montante, D("50.00"));
    const TResumoClienteBalcao r = ResumoFinanceiroClienteBalcao(7401);
    EXPECT_EQ(r.maiorCompra, D("80.00"));
    // The greatest delay is 4 days and comes from the title already paid, although an open one is
    // 10 days late. The open title counts in the total overdue instead, which is its 100,00
    // without interest and without the 50,00 that are not yet due.
    EXPECT_EQ(r.maiorAtraso, 4);
    EXPECT_EQ(r.totalVencido, D("100.00"));
    EXPECT_TRUE(r.bloqueado);
    EXPECT_EQ(r.observacaoBloqueio, QStringLiteral("CHEQUE DEVOLVIDO"));

    const std::vector<TCompraClienteBalcao> compras = HistoricoComprasClienteBalcao(7401);
    ASSERT_EQ(compras.size(), 2u);
    // The most recent purchase comes first: invoice 22 of today before invoice 21 of five days
    // ago. The window test below counts on this when it selects row 1 to see the items of invoice
    // 21.
    EXPECT_EQ(compras[0].numero, 22);
    const std::vector<TItemCompraBalcao> itens = ItensCompraClienteBalcao(74011);
    ASSERT_EQ(itens.size(), 2u);
    // The invoice line stores the value of the whole line, and the unit value is derived from it:
    // 50,00 over 4 pieces is 12,50, and 30,00 over 6 is 5,00.
    EXPECT_EQ(itens[0].unitario, D("12.5"));
    EXPECT_EQ(itens[1].unitario, D("5"));

    // the window: F8 and F9 on the customer typed
    TFormPVBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
    janela.EditCliente->setText(QStringLiteral("7401"));
    // Leaving the customer's field makes the F8 and F9 tabs available; before that the keys would
    // do nothing. The customer is blocked at this point, and his figures can still be consulted.
    emit janela.EditCliente->editingFinished();
    QTest::keyClick(&janela, Qt::Key_F8);
    EXPECT_EQ(janela.PageControl->currentIndex(), TFormPVBalcao::kPaginaConsultas + 1);
    EXPECT_EQ(janela.GradeExtrato->rowCount(), 2);
    QTest::keyClick(&janela, Qt::Key_F9);
    EXPECT_EQ(janela.GradeCompras->rowCount(), 2);
    // Making the second purchase current loads its lines into the lower grid. Invoice 21 is the
    // one with two items, so the count shows that the right invoice was followed.
    janela.GradeCompras->setCurrentCell(1, 0);
    EXPECT_EQ(janela.GradeItensCompra->rowCount(), 2);
    // F7: the seller's date, special limit, the use of debit/credit, the summaries and balance
    janela.MostrarConsulta(0);
    EXPECT_TRUE(janela.GradeDebCred->rowCount() == 3);
    janela.EditRca->setText(QStringLiteral("7402"));
    janela.MostrarConsulta(0);
    EXPECT_EQ(janela.DTPDebCred->date(), QDate::currentDate().addDays(-30));
    EXPECT_EQ(janela.EditLimiteEspecial->text(), QStringLiteral("150,00"));
    EXPECT_TRUE(janela.CheckUsaDebCred->isChecked());
    EXPECT_EQ(janela.EditDebCredPedido->text(), d.pedido[2].paraTextoBR(2));
    EXPECT_EQ(janela.EditSaldoDebCred->text(), d.saldo.paraTextoBR(2));
}

} // namespace

namespace {

// F11: the photo of the editor's product; none chosen, an unknown product, no file name and a
// missing file are warnings and nothing opens.
TEST_F(PVBalcaoTest, FotoDoProdutoF11)
{
    // Returns the message of the exception, or an empty text when the product has a file name. A
    // missing refusal thus shows up as a difference from the expected message and does not end the
    // test.
    const auto recusa = [](int produto) {
        try {
            ArquivoFotoProduto(produto);
            return QString();
        } catch (const Excecao &e) {
            return e.mensagem();
        }
    };
    EXPECT_EQ(recusa(7599), QStringLiteral("Não foi possível encontrar informações sobre o produto código:7599"));
    EXPECT_EQ(recusa(7500), QStringLiteral("O produto 7500 não arquivo de imagem cadastrado"));
    // The path points to a file that does not exist. ArquivoFotoProduto returns it all the same,
    // as it only reads the name; whether the file can be opened is found out later, when the
    // picture is to be shown, and gives the third message.
    ExecutarComando(QStringLiteral("update pro set proarqfoto = '/nao/existe/7500.jpg' where procod = 7500"));
    EXPECT_EQ(ArquivoFotoProduto(7500), QStringLiteral("/nao/existe/7500.jpg"));

    // The window does not open the picture itself but through this hook, so without it F11 could
    // not reach the picture window and its message about the missing file.
    DefinirAberturaImagemProduto([](int produto, QWidget *pai) { TFormPVImgPro::ExibirImagem(produto, pai); });
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    TFormPVBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
    r.responder(QStringLiteral("OK"));
    QTest::keyClick(&janela, Qt::Key_F11);
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Selecione um produto na busca de produto ou no grid de Itens do Pedido"));
    janela.EditProCod->setText(QStringLiteral("7500"));
    r.responder(QStringLiteral("OK"));
    QTest::keyClick(&janela, Qt::Key_F11);
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("O arquivo de imagem \"/nao/existe/7500.jpg\" não existe ou não está acessivel"));
    // No reply is left over, so each F11 raised its one warning. Had the picture window opened
    // instead, the queued OK would not have been used up as planned.
    EXPECT_EQ(r.pendentes(), 0);
    DefinirAberturaImagemProduto({});
}

// Customers 7401 and 7403 in group 7440, 7404 in group 7441; a title of 7403 ten days overdue,
// the company tolerating 5.
TEST_F(PVBalcaoTest, PendenciasDoGrupoDoCliente)
{
    PrepararClientePedido(7403);
    PrepararClientePedido(7404);
    // The rows tell three situations apart: an open title of 7403 that is late beyond the 5 days
    // allowed, a paid one of the same customer that must not count, and one of 7404 that is only 2
    // days late. Customer 7401 himself has no title at all.
    ExecutarTodos({QStringLiteral("insert into cliente_grupo (cg_codigo, cg_descricao) values (7440, 'ATACADO SUL'), (7441, 'OUTRO') on conflict do nothing"),
                   QStringLiteral("update cli set cli_cg_codigo = case cliparcod when 7404 then 7441 else 7440 end where cliparcod in (7401, 7403, 7404)"),
                   QStringLiteral("update conf set confdiasatraso = 5 where confempparcod = 7400"),
                   QStringLiteral("insert into doc (docempparcod, docdevparcod, doctipo, docsta, docdvenc, doctccod, docv) "
                                  "values (7400, 7403, 'CRC', 'LA', current_date - 10, 7410, 100), (7400, 7403, 'CRC', 'BA', current_date - 20, 7410, 50), "
                                  "(7400, 7404, 'CRC', 'LA', current_date - 2, 7410, 70)")});
    EXPECT_FALSE(CarregarPendenciasGrupoCliente(7404, 7400).PossuiPendencias());   // within the tolerance
    // Without a group there is nobody else to ask about, and the result is empty rather than an
    // error. The link is not restored, so customer 7404 serves afterwards as one outside the
    // blocked group.
    ExecutarComando(QStringLiteral("update cli set cli_cg_codigo = null where cliparcod = 7404"));
    EXPECT_FALSE(CarregarPendenciasGrupoCliente(7404, 7400).PossuiPendencias());   // no group
    const TPendenciasGrupoCliente g = CarregarPendenciasGrupoCliente(7401, 7400);
    // The question is asked for 7401 and the title found belongs to 7403: one late member is
    // enough to hold up the whole group. The paid title is older but is not listed.
    ASSERT_EQ(g.titulos.size(), 1u);
    EXPECT_EQ(g.grupo, 7440);
    EXPECT_EQ(g.titulos[0].cliente, 7403);
    EXPECT_EQ(g.titulos[0].titulo.diasAtraso, 10);
    EXPECT_EQ(g.titulos[0].titulo.valor, Decimal(100));
    EXPECT_EQ(g.ObservacaoBloqueio(), QStringLiteral("Cliente bloqueado devido à pendência financeira no grupo: \"7440 - ATACADO SUL\""));

    {   // the block button follows the company's setting
        TFormInfoGrupoCliente janela;
        EXPECT_FALSE(janela.bbBloquear->isEnabled());
    }
    ExecutarComando(QStringLiteral("update conf set confbloqgrupocliente = 'S' where confempparcod = 7400"));
    // The customer check reaches the analysis through this hook and uses its answer to accept or
    // refuse the customer. It is set before the windows are used and removed at the end.
    DefinirAberturaAnaliseGrupoCliente([](int cliente, QWidget *pai) { return TFormInfoGrupoCliente::Analisar(cliente, pai); });
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    // Queues a press of the named button in the next dialog. The button is looked up by its object
    // name and has to exist and be enabled; an ASSERT that fails in here leaves only this
    // function.
    const auto clicar = [&r](const char *botao) {
        r.responderCom([botao](QWidget *d) {
            auto *b = d->findChild<QPushButton *>(QLatin1String(botao));
            ASSERT_NE(b, nullptr);
            EXPECT_TRUE(b->isEnabled());
            b->click();
        });
    };
    struct Caso {
        const char *botao;              // pressed in the analysis
        const char *confirmaBloqueio;   // answer to the block question (nullptr: not asked)
        const char *continua;           // answer to "Deseja continuar ..." (nullptr: not asked)
        bool aceito, bloqueado;
    };
    // The order of the cases matters: the last one blocks the whole group for good, and a customer
    // who is blocked would be refused before the analysis. The three before it must leave both
    // customers free, which the count at the end of the loop checks each time.
    const Caso casos[] = {{"tbSair", nullptr, "Sim", true, false},
                          {"tbSair", nullptr, "Não", false, false},
                          {"bbBloquear", "Não", "Não", false, false},
                          {"bbBloquear", "Sim", nullptr, false, true}};
    for (const Caso &c : casos) {
        r.limpar();
        TFormPVBalcao janela;
        DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
        janela.tbNovoClick();
        janela.EditCobranca->setText(QStringLiteral("7410"));
        janela.EditCliente->setText(QStringLiteral("7401"));
        // The replies are laid out in the order of the dialogs: the notice about the group, the
        // button in the analysis, the block question if that button was used, a confirmation if
        // the block went through, and last the question whether to continue, which is not asked
        // after a block. A step added to the window needs its reply at the same place here.
        r.responder(QStringLiteral("OK"));   // "Esse cliente está em um grupo que possui pendências financeiras"
        clicar(c.botao);
        if (c.confirmaBloqueio) r.responder(QString::fromUtf8(c.confirmaBloqueio));
        if (c.confirmaBloqueio && QByteArray(c.confirmaBloqueio) == "Sim") r.responder(QStringLiteral("OK"));
        if (c.continua) r.responder(QString::fromUtf8(c.continua));
        EXPECT_EQ(janela.CarregarCliente(), c.aceito) << c.botao << c.continua;
        EXPECT_EQ(r.pendentes(), 0) << c.botao;
        EXPECT_EQ(r.naoEsperados(), 0) << c.botao;
        EXPECT_TRUE(r.textos().join(QLatin1Char('|')).contains(QStringLiteral("Esse cliente está em um grupo que possui pendências financeiras")));
        EXPECT_EQ(janela.EditCliente->text().isEmpty(), !c.aceito);
        // Both customers of the group are blocked by a Yes, although only 7403 owes anything. In
        // the other cases none is, not even after the block button was pressed and then declined.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cli where clibloq = 'S' and cliparcod in (7401, 7403)")), c.bloqueado ? 2 : 0);
        janela.Desistir(false);
    }
    // every customer of the group, with or without titles, carries the note; other groups are untouched
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cli where clibloqobs = 'Cliente bloqueado devido à pendência financeira no grupo: "
                                    "\"7440 - ATACADO SUL\"' and cli_cg_codigo = 7440")),
              2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cli where coalesce(clibloq, 'N') = 'S' and cliparcod = 7404")), 0);
    r.limpar();
    DefinirAberturaAnaliseGrupoCliente({});
}

// Basket 7450 takes 3 of product 7500 (sub-segment 7460); basket 7451 takes 1 of it and 2 of
// product 7503, which has no price.
TEST_F(PVBalcaoTest, CestaNoPedido)
{
    // A basket line names a product and a sub-segment, not a packaging. The packaging is found
    // through its sub-segment, so 75001 is first given 7460; without that link the line of the
    // basket would have no packaging to sell.
    ExecutarTodos({QStringLiteral("insert into sseg (ssegcod, ssegdes) values (7460, 'CX12'), (7461, 'UN') on conflict do nothing"),
                   QStringLiteral("update uve set uvessegcod = 7460 where uvecod = 75001"),
                   QStringLiteral("insert into pro (procod, prodes, proncm) values (7503, 'SEM PRECO', '34022000') on conflict do nothing"),
                   QStringLiteral("insert into uve (uvecod, uveprocod, uvemult, uvepercdifpreco, uvedispven, uvedes, uveun, uvessegcod) values "
                                  "(75031, 7503, 1, 0, 'S', 'UNIDADE', 'UN', 7461) on conflict do nothing"),
                   QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estaliqipi, estcstpiscofinscod) values (7400, 7503, 8, 0, 1) "
                                  "on conflict do nothing"),
                   QStringLiteral("insert into cesta (cesta_id, cesta_descricao) values (7450, 'CESTA A'), (7451, 'CESTA B') on conflict do nothing"),
                   QStringLiteral("insert into cesta_item (ci_cesta_id, ci_pro_id, ci_sseg_id, ci_qtde) values (7450, 7500, 7460, 3), "
                                  "(7451, 7500, 7460, 1), (7451, 7503, 7461, 2) on conflict do nothing")});
    const int p = pedidoBalcao();
    const TContextoItemPedido ctx = ContextoItemPedido(p, 7400);
    const TConfItemPedido conf = LerConfItemPedido(7400);
    const LinhaPrecoItem linha = CarregarPrecoProdutoBalcao(ctx, 7500, 75001);
    // An item typed by the clerk comes before the baskets. It has the same product and packaging
    // as the basket's line, so the later counts also prove that the two are kept as separate
    // lines.
    GravarItem(ctx, conf, item(linha, QStringLiteral("1"), Decimal()), linha, false);   // typed by the clerk
    const auto itens = [p] { return Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0"), p); };

    std::vector<TProdutoCesta> a = ProdutosCesta(7450);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_TRUE(a[0].marcado);
    EXPECT_EQ(a[0].quantidade, 3);
    // A copy with the only product unmarked, so that the basket itself is valid and just nothing
    // in it is chosen.
    std::vector<TProdutoCesta> nenhum = a;
    nenhum[0].marcado = false;
    struct Recusa {
        int cesta, quantidade;
        const std::vector<TProdutoCesta> *produtos;
        const char *texto;
    };
    // Each case breaks one condition: no basket, no number of baskets, no product marked. The
    // texts are compared in full, and the count after the loop shows that the clerk's item is
    // still the only one.
    for (const Recusa &r : {Recusa{0, 2, &a, "Escolha uma cesta."}, Recusa{7450, 0, &a, "Informe quantas cestas deseja incluir."},
                            Recusa{7450, 2, &nenhum, "Marque os produtos que compõem a cesta."}}) {
        try {
            IncluirCestaNoPedido(7400, p, r.cesta, r.quantidade, *r.produtos, false);
            ADD_FAILURE() << r.texto;
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(r.texto));
        }
    }
    EXPECT_EQ(itens(), 1);

    // two baskets of 3: one line of 6, priced by the order's price row
    IncluirCestaNoPedido(7400, p, 7450, 2, a, false);
    EXPECT_EQ(CestaLancadaPedido(7400, p), 7450);
    auto q = AbrirConsulta(QStringLiteral("select pviqtde, pvivltab, pvivlven from pvi where pvipvcod = :0 and pvi_cesta_id = 7450"), p);
    ASSERT_FALSE(q->vazia());
    EXPECT_EQ(q->decimal(QStringLiteral("pviqtde")), Decimal(6));
    EXPECT_EQ(q->decimal(QStringLiteral("pvivltab")), D("12.50"));
    EXPECT_EQ(q->decimal(QStringLiteral("pvivlven")), linha.venda.arredondado(2));
    EXPECT_EQ(valorPedido("pv_qtde_cestas", p), Decimal(2));

    // a product without price refuses the whole basket: nothing removed, nothing added
    const std::vector<TProdutoCesta> b = ProdutosCesta(7451);
    try {
        IncluirCestaNoPedido(7400, p, 7451, 1, b, true);
        ADD_FAILURE() << "cesta sem preço aceita";
    } catch (const Excecao &e) {
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("Este produto está sem valor para venda. Escolha outro produto."))) << e.mensagem().toStdString();
    }
    EXPECT_EQ(itens(), 2);
    EXPECT_EQ(CestaLancadaPedido(7400, p), 7450);

    // the dialog: marks, the replace question, only basket items replaced
    TFrmAddCesta janela(7400, p);
    janela.CarregarCesta(7451);
    ASSERT_EQ(janela.DBGrid1->rowCount(), 2);
    // The first call clears the marks of all rows, since a basket opens with every product marked,
    // and the second sets them again. An empty text in the first column means unmarked and "X"
    // means marked.
    janela.AlternarTodos();
    EXPECT_EQ(janela.DBGrid1->item(0, 0)->text(), QString());
    EXPECT_EQ(janela.DBGrid1->item(1, 0)->text(), QString());
    janela.AlternarTodos();
    EXPECT_EQ(janela.DBGrid1->item(1, 0)->text(), QStringLiteral("X"));
    {
        // another column's title searches it: "Busca de Produtos", "Produto não encontrado."
        RespondedorDialogos &busca = RespondedorDialogos::instancia();
        busca.limpar();
        // The click on the title opens a small input dialog, answered here with a text that no
        // product contains. The OK queued after it closes the message that nothing was found. If
        // another dialog comes instead it is closed, and the check of the titles reports it.
        busca.responderCom([](QWidget *d) {
            auto *i = qobject_cast<QInputDialog *>(d);
            if (!i) {
                d->close();
                return;
            }
            i->setTextValue(QStringLiteral("ZZZ"));
            i->accept();
        });
        busca.responder(QStringLiteral("OK"));
        emit janela.DBGrid1->horizontalHeader()->sectionClicked(1);
        EXPECT_TRUE(busca.titulos().contains(QStringLiteral("Busca de Produtos"))) << busca.titulos().join(u'|').toStdString();
        EXPECT_TRUE(busca.ultimoTexto().contains(QStringLiteral("Produto não encontrado."))) << busca.ultimoTexto().toStdString();
        EXPECT_EQ(busca.naoEsperados(), 0);
        busca.limpar();
    }
    janela.AlternarMarca(1);   // the product without price left out
    janela.EditQtde->setText(QStringLiteral("1"));
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    // No refuses the replacement, and the basket already in the order stays whole. The same click
    // is then repeated with Sim, so nothing chosen in the dialog was lost by the first answer.
    r.responder(QStringLiteral("Não"));
    EXPECT_FALSE(janela.SbIncluirClick());
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Uma Cesta já foi lançada deseja substituir?")));
    EXPECT_EQ(CestaLancadaPedido(7400, p), 7450);
    r.responder(QStringLiteral("Sim"));
    EXPECT_TRUE(janela.SbIncluirClick());
    EXPECT_EQ(r.pendentes(), 0);
    // Two lines remain: the clerk's single piece and one piece from basket 7451. The line of 6
    // from the first basket is gone, while an item without a basket code is not touched by a
    // replacement.
    EXPECT_EQ(itens(), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0 and coalesce(pvi_cesta_id, 0) = 0 and pviqtde = 1"), p), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0 and pvi_cesta_id = 7451 and pviprocod = 7500 and pviqtde = 1"), p), 1);
    EXPECT_EQ(valorPedido("pv_qtde_cestas", p), Decimal(1));
    r.limpar();
}

// "Situação" takes only "Orçamento" and "Aprovado" and runs the customer's checks again; in
// "Pro." mode the product code takes digits only.
TEST_F(PVBalcaoTest, SituacaoEFiltroDoCodigo)
{
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    TFormPVBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
    janela.tbNovoClick();
    EXPECT_EQ(janela.StatusEscolhido(), QStringLiteral("AA"));
    EXPECT_TRUE(janela.findChild<QRadioButton *>(QStringLiteral("rbStaAA"))->isChecked());
    // Each of these statuses is reached later in the life of an order and cannot be set by hand.
    // The press is answered with a message and the mark returns to AA; StatusEscolhido() is
    // checked too, so that the mark and the status used by the save do not drift apart.
    for (const char *alem : {"MP", "MT", "FT"}) {
        r.responder(QStringLiteral("OK"));
        janela.findChild<QRadioButton *>(QStringLiteral("rbSta") + QLatin1String(alem))->click();
        EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Só é possivel alterar a situação do pedido em Aprovado e/ou Pendente"))) << alem;
        EXPECT_TRUE(janela.findChild<QRadioButton *>(QStringLiteral("rbStaAA"))->isChecked()) << alem;
        EXPECT_EQ(janela.StatusEscolhido(), QStringLiteral("AA"));
    }
    janela.EditCliente->setText(QStringLiteral("7401"));
    janela.EditCobranca->setText(QStringLiteral("7410"));
    ExecutarComando(QStringLiteral("update cli set clibloq = 'S', clibloqobs = 'SEM PAGAMENTO' where cliparcod = 7401"));
    r.responder(QStringLiteral("OK"));
    // The method returns false because the customer is blocked, but the choice itself stands: the
    // status is AP and its button is marked. A caller must not read the false as a sign that the
    // status went back.
    EXPECT_FALSE(janela.EscolherSituacao(QStringLiteral("AP")));
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Cliente Bloqueado.")));
    EXPECT_EQ(janela.StatusEscolhido(), QStringLiteral("AP"));   // the save's own checks decide
    EXPECT_TRUE(janela.findChild<QRadioButton *>(QStringLiteral("rbStaAP"))->isChecked());

    janela.bbPro->setText(QStringLiteral("Pro."));
    janela.EditProCod->clear();
    // The keys are sent one by one so that the filter of the field sees each of them. The letter
    // is dropped and the digits around it stay, which setting the text in one go would not test.
    QTest::keyClicks(janela.EditProCod, QStringLiteral("75A00"));
    EXPECT_EQ(janela.EditProCod->text(), QStringLiteral("7500"));
    // a blank is no character of the code: it opens the product search (after the header's check)
    r.responderCom([](QWidget *w) { w->close(); });
    QTest::keyClick(janela.EditProCod, Qt::Key_Space);
    EXPECT_EQ(r.pendentes(), 0);
    EXPECT_FALSE(janela.EditProCod->text().contains(u' '));
    // The mode moves on to the reference, where letters are part of the code. The same field then
    // accepts them, so the filter has to follow the mode at the time of the key press.
    janela.bbsetaClick();   // "Ref."
    janela.EditProCod->clear();
    QTest::keyClicks(janela.EditProCod, QStringLiteral("REFB"));
    EXPECT_EQ(janela.EditProCod->text(), QStringLiteral("REFB"));
    EXPECT_EQ(r.pendentes(), 0);
    EXPECT_EQ(r.naoEsperados(), 0);
    janela.Desistir(false);
}

} // namespace

namespace {

// The observations: read without accents, only those that changed are written (a change made
// by someone else to another one survives), each cut to its column, all or nothing.
TEST_F(PVBalcaoTest, ObservacoesDoPedido)
{
    const int p = pedidoBalcao();
    ExecutarComando(QStringLiteral("update pv set pvobsnf = 'Nota ação', pvobsmapa = 'MAPA' where pvcod = :0"), p);
    // What was read is kept as the basis for the later comparison. The texts come without accents
    // already, so a text with an accent in the table does not look like a change made by the
    // clerk.
    const ObservacoesPedidoBalcao lidas = LerObservacoesPedidoBalcao(p, 7400);
    EXPECT_EQ(lidas.notaFiscal, QStringLiteral("Nota acao"));
    EXPECT_EQ(lidas.mapa, QStringLiteral("MAPA"));
    EXPECT_TRUE(lidas.pedido.isEmpty());
    // another user changes the mapping's meanwhile; this clerk changes the invoice's and the cashier's
    ExecutarComando(QStringLiteral("update pv set pvobsmapa = 'MAPA NOVO' where pvcod = :0"), p);
    // The clerk's version starts as a copy of what was read, and only two texts are changed. The
    // map text still equals the one read, so it is not written, and the other user's 'MAPA NOVO'
    // survives. Comparing with the table instead would have put the old text back.
    ObservacoesPedidoBalcao agora = lidas;
    agora.notaFiscal = QStringLiteral("Não dobrar");
    // 300 characters are more than the column takes. The text is cut to 254 instead of failing,
    // and the returned value is the cut one, so the next comparison starts from what is really
    // stored.
    agora.caixa = QString(300, QLatin1Char('x'));
    const ObservacoesPedidoBalcao gravadas = GravarObservacoesPedidoBalcao(p, 7400, agora, lidas);
    EXPECT_EQ(gravadas.notaFiscal, QStringLiteral("Nao dobrar"));
    EXPECT_EQ(gravadas.caixa.size(), 254);
    auto q = AbrirConsulta(QStringLiteral("select pvobsnf, pvobsmapa, pvobscx from pv where pvcod = :0"), p);
    EXPECT_EQ(q->texto(QStringLiteral("pvobsnf")), QStringLiteral("Nao dobrar"));
    EXPECT_EQ(q->texto(QStringLiteral("pvobsmapa")), QStringLiteral("MAPA NOVO"));
    EXPECT_EQ(q->texto(QStringLiteral("pvobscx")).size(), 254);
    // a failure inside writes none of them
    ExecutarTodos({QStringLiteral("create function t_pvbalcao_obs() returns trigger language plpgsql as $$ begin "
                                  "if new.pvobsped is distinct from old.pvobsped then raise exception 'falha forcada'; end if; return new; end $$"),
                   QStringLiteral("create trigger t_pvbalcao_obs before update on pv for each row execute function t_pvbalcao_obs()")});
    ObservacoesPedidoBalcao outra = gravadas;
    outra.notaFiscal = QStringLiteral("OUTRA");
    outra.pedido = QStringLiteral("FALHA");
    EXPECT_THROW(GravarObservacoesPedidoBalcao(p, 7400, outra, gravadas), Excecao);
    ExecutarComando(QStringLiteral("drop trigger t_pvbalcao_obs on pv"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvobsnf from pv where pvcod = :0"), p)), QStringLiteral("Nao dobrar"));
}

} // namespace

namespace {

// Product 7503 "PRODUTO C" of brand "MARCA C" in packaging 75031 "PACOTE" at 3,00, weighing
// 0,3333 gross.
void PrepararProdutoComMarca()
{
    // The weight of 0,3333 has four decimals so that the totals show how far the weight is
    // rounded. The brand is there because product 7500 has none: one row of the grid then fills
    // the column and the other leaves it empty. Product 7503 has nothing in common with the row of
    // the same code in the basket test except its number.
    ExecutarTodos({
        QStringLiteral("insert into marcas (marcascod, marcasdes) values (7503, 'MARCA C') on conflict do nothing"),
        QStringLiteral("insert into pro (procod, prodes, proncm, proref, promarcascod) values (7503, 'PRODUTO C', '34022000', 'REF-C', 7503) "
                       "on conflict do nothing"),
        QStringLiteral("insert into uve (uvecod, uveprocod, uvemult, uvepercdifpreco, uvedispven, uvedes, uveun, uvecodbar, uvepesobruto) values "
                       "(75031, 7503, 1, 0, 'S', 'PACOTE', 'PC', null, 0.3333) on conflict do nothing"),
        QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estaliqipi, estcstpiscofinscod) values (7400, 7503, 100, 0, 1) "
                       "on conflict do nothing"),
        QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual, precopercdesc, precopercaum) values (7400, 7503, 3.00, 0, 0) "
                       "on conflict do nothing"),
    });
}

// The row of the grid that shows the product (-1 when none).
int LinhaDoProduto(const QTableWidget *grade, const QString &produto)
{
    // The first column shows the product code as text, so the comparison is between texts. A cell
    // without an item is skipped, since Qt returns a null pointer for it.
    for (int l = 0; l < grade->rowCount(); ++l)
        if (grade->item(l, 0) && grade->item(l, 0)->text() == produto) return l;
    return -1;
}

// A cell that was never filled counts as an empty text. The list therefore always has one entry
// per column, and a gap shows up at its own position instead of shifting the rest.
QStringList TextosDaLinha(const QTableWidget *grade, int linha)
{
    QStringList t;
    for (int c = 0; c < grade->columnCount(); ++c) t << (grade->item(linha, c) ? grade->item(linha, c)->text() : QString());
    return t;
}

// Items typed in the window: the grid shows every column in its format, and the totals panel
// the table value, the discount, the sub-total, the total and the weight of the packagings.
TEST_F(PVBalcaoTest, GradeETotaisAposItensDigitados)
{
    PrepararProdutoComMarca();
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    TFormPVBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
    const QStringList colunas{QStringLiteral("Código"), QStringLiteral("Produto"),  QStringLiteral("Embalagem"), QStringLiteral("Un"),
                              QStringLiteral("Marca"),  QStringLiteral("Qtde"),     QStringLiteral("Qtde.Atend"), QStringLiteral("%Desc"),
                              QStringLiteral("Vl.Desc"), QStringLiteral("Vl.Tab"),  QStringLiteral("Vl.Venda"),  QStringLiteral("Vl.Total"),
                              QStringLiteral("Vl Déb/Créd")};
    // The number of columns is asserted first because the loop asks each header for its text, and
    // a missing header would be a null pointer.
    ASSERT_EQ(janela.GradeItens->columnCount(), int(colunas.size()));
    for (int c = 0; c < int(colunas.size()); ++c) EXPECT_EQ(janela.GradeItens->horizontalHeaderItem(c)->text(), colunas[c]);
    EXPECT_EQ(janela.LabelLegendaNegada->text(), QStringLiteral("Autorização de Desconto Negada"));
    digitarCabecalhoEProduto(janela);
    if (HasFatalFailure()) return;
    // a new order starts at zero
    EXPECT_EQ(janela.EditVlTabela->text(), QStringLiteral("0,00"));
    EXPECT_EQ(janela.EditSubTotal->text(), QStringLiteral("0,00"));
    EXPECT_EQ(janela.EditPeso->text(), QStringLiteral("0"));
    EXPECT_TRUE(janela.EditSubTotal->isReadOnly());
    EXPECT_EQ(janela.EditSubTotal->focusPolicy(), Qt::NoFocus);
    // the seller does not use the flexible debit/credit: its column is hidden
    EXPECT_TRUE(janela.GradeItens->isColumnHidden(kColunaDebCredBalcao));

    struct Caso {
        const char *produto, *embalagem, *qtde, *venda, *perc;
        QStringList linha;
        const char *tabela, *desconto, *subTotal, *total, *peso, *percCabecalho;
        int linhas;
    };
    // The totals run on from case to case. After the second item: 25,00 + 12,00 = 37,00, weight 5
    // + 4 x 0,3333 = 6,3332, and 2,50 of 37,00 is 6,76 %. The third case replaces the 2 pieces by
    // 3: 37,50 + 12,00 = 49,50, weight 7,5 + 1,3332 = 8,8332, and 0,75 of 49,50 is 1,52 %. Had the
    // row been added instead, all of these would be higher.
    const Caso casos[] = {
        {"7500", "75001", "2", "11,25", "10,00",
         {"7500", "PRODUTO B", "CAIXA", "CX", "", "2", "2", "10,00", "1,25", "12,50", "11,25", "22,50", "2,50"},
         "25,00", "2,50", "22,50", "22,50", "5", "10,00", 1},
        {"7503", "75031", "4", "3,00", "0,00",
         {"7503", "PRODUTO C", "PACOTE", "PC", "MARCA C", "4", "4", "0,00", "0,00", "3,00", "3,00", "12,00", "0,00"},
         "37,00", "2,50", "34,50", "34,50", "6,3332", "6,76", 2},
        // the same product again replaces its row
        {"7500", "75001", "3", "12,25", "2,00",
         {"7500", "PRODUTO B", "CAIXA", "CX", "", "3", "3", "2,00", "0,25", "12,50", "12,25", "36,75", "0,75"},
         "49,50", "0,75", "48,75", "48,75", "8,8332", "1,52", 2},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(QLatin1String(c.produto), QLatin1String(c.qtde)).toStdString());
        janela.EditProCod->setText(QLatin1String(c.produto));
        janela.EditEmbalagem->setText(QLatin1String(c.embalagem));
        ASSERT_TRUE(janela.CarregarPrecoProduto());
        janela.EditVlVenda->setText(QLatin1String(c.venda));
        janela.EditPercDescAplicado->setText(QLatin1String(c.perc));
        janela.EditQtde->setText(QLatin1String(c.qtde));
        ASSERT_TRUE(janela.IncluirItem());
        EXPECT_EQ(janela.GradeItens->rowCount(), c.linhas);
        // The row is looked up by its product code, because a replaced item need not stay at the
        // same position. The assertion after it keeps -1 from being used as a row number.
        const int l = LinhaDoProduto(janela.GradeItens, QLatin1String(c.produto));
        ASSERT_GE(l, 0);
        EXPECT_EQ(TextosDaLinha(janela.GradeItens, l), c.linha);
        EXPECT_EQ(janela.EditVlTabela->text(), QLatin1String(c.tabela));
        EXPECT_EQ(janela.EditVlDesc->text(), QLatin1String(c.desconto));
        EXPECT_EQ(janela.EditSubTotal->text(), QLatin1String(c.subTotal));
        EXPECT_EQ(janela.EditVlTotal->text(), QLatin1String(c.total));
        EXPECT_EQ(janela.EditPeso->text(), QLatin1String(c.peso));
        EXPECT_EQ(janela.EditTotalPercDesc->text(), QLatin1String(c.percCabecalho));
    }
    const int pedido = janela.contexto().pedido;
    // the weight shown is the one the stored order gives
    EXPECT_EQ(TotaisPedidoBalcao(pedido, 7400).peso, D("8.8332"));

    // served below ordered: red; a denied discount request: maroon; a seller that uses the
    // debit/credit sees its column, each value with the icon of its direction; quantities
    // with decimals when the company sells fractions
    ExecutarTodos({QStringLiteral("update pvi set pviqtdeate = 1, pvivlven = 3.30 where pvipvcod = %1 and pviprocod = 7503").arg(pedido),
                   QStringLiteral("insert into descpv (descpvcod, descpvtipo, descpvpvcod, descpvpviprocod, descpvpviseq, descpvparecerusuparcod, "
                                  "descpvparecer) values (nextval('descpv_descpvcod_seq'), 'I', %1, 7500, 1, 7409, 'N')")
                       .arg(pedido),
                   QStringLiteral("update rca set rcausadebcred = 'S', rca_d_debcred = current_date where rcaparcod = 7402"),
                   QStringLiteral("update conf set conf_usa_qtde_frac = 'S' where confempparcod = 7400")});
    // The rows were changed behind the window's back, so it has to be made to read them again.
    // Loading the customer does so, and it also looks at the seller anew, which brings up the
    // debit/credit column.
    ASSERT_TRUE(janela.CarregarCliente());
    const int lb = LinhaDoProduto(janela.GradeItens, QStringLiteral("7500"));
    const int lc = LinhaDoProduto(janela.GradeItens, QStringLiteral("7503"));
    ASSERT_GE(lb, 0);
    ASSERT_GE(lc, 0);
    EXPECT_FALSE(janela.GradeItens->isColumnHidden(kColunaDebCredBalcao));
    EXPECT_EQ(janela.GradeItens->item(lc, 6)->text(), QStringLiteral("1,00"));
    EXPECT_EQ(janela.GradeItens->item(lc, 5)->text(), QStringLiteral("4,00"));
    // The colour shows the state of the line: red because 1 of 4 pieces is served, maroon because
    // the request for 7500 was denied. The colours are compared by their exact values, as the
    // legend below the grid is meant to explain them.
    EXPECT_EQ(janela.GradeItens->item(lc, 0)->foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(janela.GradeItens->item(lb, 0)->foreground().color(), QColor(128, 0, 0));
    // served for loading x (table - sale): 7500 3 x 0,25 = 0,75; 7503 4 x (3,00 - 3,30) = -1,20
    EXPECT_EQ(janela.GradeItens->item(lb, kColunaDebCredBalcao)->text(), QStringLiteral("0,75"));
    EXPECT_EQ(janela.GradeItens->item(lc, kColunaDebCredBalcao)->text(), QStringLiteral("-1,20"));
    const QIcon positivo = janela.GradeItens->item(lb, kColunaDebCredBalcao)->icon();
    const QIcon negativo = janela.GradeItens->item(lc, kColunaDebCredBalcao)->icon();
    EXPECT_FALSE(positivo.isNull());
    EXPECT_FALSE(negativo.isNull());
    // Two icons cannot be compared by their content directly. Their cache keys differ when they
    // were made from different pictures, which is enough to show that a credit and a debit do not
    // look alike.
    EXPECT_NE(positivo.cacheKey(), negativo.cacheKey());
    EXPECT_EQ(r.naoEsperados(), 0);
    janela.Desistir(false);
}

// The weight: each item's quantity x the gross weight of its packaging, rounded to 4 decimals,
// a packaging without weight counting 0.
TEST_F(PVBalcaoTest, PesoDasEmbalagens)
{
    const int pedido = pedidoBalcao();
    const TContextoItemPedido ctx = ContextoItemPedido(pedido, 7400);
    const LinhaPrecoItem p = CarregarPrecoProdutoBalcao(ctx, 7500, 75001);
    GravarItem(ctx, LerConfItemPedido(7400), item(p, QStringLiteral("1"), Decimal(0)), p, false);
    struct Caso {
        const char *quantidade, *pesoBruto, *peso, *texto;
    };
    // 0,5 x 0,3333 is 0,16665 and becomes 0,1667, so the half is rounded up at the fourth decimal.
    // The text drops zeros at the end and uses no separator for thousands: 7,5 and 1500.
    const Caso casos[] = {
        {"3", "2.5", "7.5", "7,5"},
        {"0.5", "0.3333", "0.1667", "0,1667"},
        {"2", "0", "0", "0"},
        {"1200", "1.25", "1500", "1500"},
    };
    for (const Caso &c : casos) {
        // Quantity and weight are written directly into the tables, which allows a quantity of 0,5
        // that the editor would refuse for this company. The weight is calculated when the totals
        // are read, so no item has to be written again.
        ExecutarTodos({QStringLiteral("update uve set uvepesobruto = %1 where uvecod = 75001").arg(QLatin1String(c.pesoBruto)),
                       QStringLiteral("update pvi set pviqtde = %1 where pvipvcod = %2").arg(QLatin1String(c.quantidade)).arg(pedido)});
        const TTotaisPVBalcao t = TotaisPedidoBalcao(pedido, 7400);
        EXPECT_EQ(t.peso, D(c.peso)) << c.quantidade << " x " << c.pesoBruto;
        EXPECT_EQ(TextoPesoBalcao(t.peso), QLatin1String(c.texto));
    }
    // an order without items weighs nothing and is worth nothing
    const TTotaisPVBalcao vazio = TotaisPedidoBalcao(pedidoBalcao(), 7400);
    EXPECT_EQ(vazio.peso, Decimal(0));
    EXPECT_EQ(vazio.tabela, Decimal(0));
    EXPECT_EQ(vazio.subTotal, Decimal(0));
}

// "Tipo de Frete" is stored as it is chosen and shown again with the order; freight and
// insurance typed go into the order's totals, and bad values change nothing.
TEST_F(PVBalcaoTest, TipoDeFreteEFreteGravados)
{
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    TFormPVBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
    const QStringList legendas{QStringLiteral("Emitente"), QStringLiteral("Destinatário"), QStringLiteral("Terceiros"), QStringLiteral("Sem Frete")};
    const QStringList codigos{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("9")};
    EXPECT_EQ(janela.DBRadioGroupFrete->title(), QStringLiteral("Tipo de Frete"));
    // The buttons are found by the code they stand for, which is part of their object name. The
    // codes are not consecutive: after 2 comes 9, so the position of a button must not be taken
    // for its code.
    for (int i = 0; i < int(codigos.size()); ++i)
        EXPECT_EQ(janela.findChild<QRadioButton *>(QStringLiteral("rbFrete") + codigos[i])->text(), legendas[i]);
    digitarCabecalhoEProduto(janela);
    if (HasFatalFailure()) return;
    janela.EditVlVenda->setText(QStringLiteral("12,50"));
    janela.EditPercDescAplicado->setText(QStringLiteral("0,00"));
    janela.EditQtde->setText(QStringLiteral("2"));
    ASSERT_TRUE(janela.IncluirItem());
    const int pedido = janela.contexto().pedido;
    const auto tipoGravado = [pedido] { return ValorTexto(SelecionarValor(QStringLiteral("select pvtipofrete from pv where pvcod = :0"), pedido)); };
    EXPECT_TRUE(janela.findChild<QRadioButton *>(QStringLiteral("rbFrete0"))->isChecked());
    EXPECT_EQ(tipoGravado(), QStringLiteral("0"));
    for (const QString &codigo : {QStringLiteral("9"), QStringLiteral("2"), QStringLiteral("1")}) {
        // The click writes the code to the order at once, with no save in between. The codes are
        // pressed in an order that ends with 1, the value that the second window is expected to
        // find.
        janela.findChild<QRadioButton *>(QStringLiteral("rbFrete") + codigo)->click();
        EXPECT_EQ(tipoGravado(), codigo);
    }
    // a code out of the list changes nothing
    EXPECT_THROW(GravarTipoFretePedidoBalcao(pedido, 7400, QStringLiteral("5")), ErroPVBalcao);
    EXPECT_EQ(tipoGravado(), QStringLiteral("1"));

    struct Caso {
        const char *frete, *seguro, *mensagem;
        const char *freteGravado, *seguroGravado, *total;
    };
    // The refused cases expect the values of the case before them. In the third the freight of 5
    // is valid and only the insurance is negative, yet the freight stays 10: both are checked
    // before either is written. An empty box counts as 0, and 1.234,567 is read with Brazilian
    // separators and rounded to 1234,57.
    const Caso casos[] = {
        {"10,00", "2,50", nullptr, "10", "2.5", "35,00"},
        {"abc", "1", "Informe um valor de frete válido.", "10", "2.5", "35,00"},
        {"5", "-1", "Informe um valor de seguro válido.", "10", "2.5", "35,00"},
        {"99999999999999", "0", "Informe um valor de frete válido.", "10", "2.5", "35,00"},
        {"1.234,567", "", nullptr, "1234.57", "0", "1.259,57"},
        {"", "", nullptr, "0", "0", "25,00"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.frete);
        janela.EditFrete->setText(QLatin1String(c.frete));
        janela.EditSeguro->setText(QLatin1String(c.seguro));
        if (c.mensagem) r.responder(QStringLiteral("OK"));
        EXPECT_EQ(janela.GravarFreteSeguro(), c.mensagem == nullptr);
        if (c.mensagem) {
            EXPECT_EQ(r.ultimoTexto().trimmed(), QString::fromUtf8(c.mensagem));
        }
        EXPECT_EQ(valorPedido("pvvlfrete", pedido), D(c.freteGravado));
        EXPECT_EQ(valorPedido("pvvlseguro", pedido), D(c.seguroGravado));
        // The total is the 25,00 of the items plus the freight. The insurance of 2,50 in the first
        // case is stored in its own column but is not part of this sum: 25,00 + 10,00 = 35,00.
        EXPECT_EQ(valorPedido("pvvltotal", pedido), D("25") + D(c.freteGravado));
        EXPECT_EQ(janela.EditVlTotal->text(), QLatin1String(c.total));
        EXPECT_EQ(janela.EditFrete->text(), TextoValorBalcao(D(c.freteGravado)));
    }

    // the order left in typing comes back with its freight type
    TFormPVBalcao outra;
    DarTodosDireitos(outra, QStringLiteral("formpvbalcao"));
    // The first window still holds the order, which is in typing and has a customer, so a second
    // window of the same clerk offers it. The freight type has to come from the table, because the
    // new window starts with code 0 marked.
    r.responder(QStringLiteral("Sim"));
    outra.VerificarPedidoDigitacao();
    EXPECT_EQ(outra.contexto().pedido, pedido);
    EXPECT_TRUE(outra.findChild<QRadioButton *>(QStringLiteral("rbFrete1"))->isChecked());
    EXPECT_EQ(outra.EditVlTabela->text(), QStringLiteral("25,00"));
    EXPECT_EQ(r.naoEsperados(), 0);
    outra.Desistir(false);
}

// "Índice" is taken only for a management operation ("G"): bad values and an index with any
// other operation change nothing, and a new operation of another status sets it back to 0.
TEST_F(PVBalcaoTest, IndiceSoParaOperacaoGerencial)
{
    // The status of this operation is 'GC', which begins with the letter of the management status
    // but is not equal to it. A test for the first letter alone would wrongly let it take an
    // index.
    ExecutarTodos({QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta, opnfsit, opnfnat, opnftopnfcod) values "
                                  "(7432, 'VENDA FISCAL', 'GC', 'A', 'S', 'VE') on conflict do nothing"),
                   QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eol_vende_cpf) values (7400, 7432, 'S') on conflict do nothing")});
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    TFormPVBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
    digitarCabecalhoEProduto(janela);
    if (HasFatalFailure()) return;
    janela.EditQtde->setText(QStringLiteral("2"));
    ASSERT_TRUE(janela.IncluirItem());
    const int pedido = janela.contexto().pedido;
    EXPECT_EQ(janela.LabelIndice->text(), QStringLiteral("Índice"));
    EXPECT_FALSE(janela.EditIndice->isHidden());
    struct Caso {
        const char *indice, *mensagem, *gravado;
    };
    // Six decimals are kept in the table while the box shows four: 1,123456 is displayed as
    // 1,1235. Emptying the box is a valid way to set the index to 0. After a refusal the box
    // returns to the stored value, which is why every case compares it with gravado.
    const Caso casos[] = {
        {"1,5", nullptr, "1.5"},
        {"abc", "Informe um índice válido.", "1.5"},
        {"-1", "Informe um índice válido.", "1.5"},
        {"9999999999", "Informe um índice válido.", "1.5"},
        {"", nullptr, "0"},
        {"1,123456", nullptr, "1.123456"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.indice);
        janela.EditIndice->setText(QLatin1String(c.indice));
        if (c.mensagem) r.responder(QStringLiteral("OK"));
        EXPECT_EQ(janela.GravarIndice(), c.mensagem == nullptr);
        if (c.mensagem) { EXPECT_EQ(r.ultimoTexto().trimmed(), QString::fromUtf8(c.mensagem)); }
        EXPECT_EQ(valorPedido("pvindice", pedido), D(c.gravado));
        EXPECT_EQ(janela.EditIndice->text(), D(c.gravado).paraTextoBR(4));
    }
    // an operation other than "G": the index goes back to 0 and is neither shown nor taken
    janela.EditOperacao->setText(QStringLiteral("7432"));
    janela.EditOperacao->setModified(true);
    emit janela.EditOperacao->editingFinished();
    EXPECT_EQ(valorPedido("pvindice", pedido), Decimal(0));
    EXPECT_TRUE(janela.EditIndice->isHidden());
    EXPECT_TRUE(janela.LabelIndice->isHidden());
    // The window hides the box, but the function refuses on its own as well, so no other caller
    // can give an index to this kind of operation. The field name in the exception tells the
    // window where to put the cursor.
    try {
        GravarIndicePedidoBalcao(pedido, 7400, QStringLiteral("2"));
        ADD_FAILURE() << "index taken with a fiscal operation";
    } catch (const ErroPVBalcao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Não é permitido aplicar índice para o tipo de operação informado."));
        EXPECT_EQ(e.campo(), QStringLiteral("indice"));
    }
    EXPECT_EQ(valorPedido("pvindice", pedido), Decimal(0));
    // back to the management operation: shown again
    janela.EditOperacao->setText(QStringLiteral("7430"));
    janela.EditOperacao->setModified(true);
    emit janela.EditOperacao->editingFinished();
    EXPECT_FALSE(janela.EditIndice->isHidden());
    EXPECT_EQ(r.naoEsperados(), 0);
    janela.Desistir(false);
}

// "Total.Atendido" typed: the discount that brings the table value plus freight to it is
// spread over the items; bad totals change nothing.
TEST_F(PVBalcaoTest, TotalAtendidoDigitado)
{
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    TFormPVBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
    // Without an order there is nothing to spread a discount over, and the box is off. It is
    // enabled once an item exists and shows the total as its starting point.
    EXPECT_FALSE(janela.EditVlTotalAtendido->isEnabled());
    digitarCabecalhoEProduto(janela);
    if (HasFatalFailure()) return;
    janela.EditVlVenda->setText(QStringLiteral("12,50"));
    janela.EditPercDescAplicado->setText(QStringLiteral("0,00"));
    janela.EditQtde->setText(QStringLiteral("2"));
    ASSERT_TRUE(janela.IncluirItem());
    const int pedido = janela.contexto().pedido;
    EXPECT_TRUE(janela.EditVlTotalAtendido->isEnabled());
    EXPECT_EQ(janela.EditVlTotalAtendido->text(), QStringLiteral("25,00"));
    janela.EditFrete->setText(QStringLiteral("5"));
    ASSERT_TRUE(janela.GravarFreteSeguro());
    EXPECT_EQ(janela.EditVlTotalAtendido->text(), QStringLiteral("30,00"));
    const auto venda = [pedido] { return ValorDecimal(SelecionarValor(QStringLiteral("select pvivlven from pvi where pvipvcod = :0"), pedido)); };
    struct Caso {
        const char *total, *mensagem;
    };
    // table 25,00 + freight 5,00: 27,50 is a discount of 2,50 (10 %)
    const Caso casos[] = {
        {"27,50", nullptr},
        {"abc", "Informe um valor atendido válido."},
        {"-1", "Informe um valor atendido válido."},
        {"30,01", "O valor atendido não pode ser maior que o valor do pedido."},
        {"5,00", "Só é possível conceder um desconto menor que o valor do pedido"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.total);
        janela.EditVlTotalAtendido->setText(QLatin1String(c.total));
        if (c.mensagem) r.responder(QStringLiteral("OK"));
        EXPECT_EQ(janela.AplicarTotalAtendido(), c.mensagem == nullptr);
        if (c.mensagem) { EXPECT_EQ(r.ultimoTexto().trimmed(), QString::fromUtf8(c.mensagem)); }
        // All cases expect the same figures, because the ones after the first are refused and must
        // leave its result as it is. The box is also put back to 27,50, so a rejected figure does
        // not remain on screen.
        EXPECT_EQ(valorPedido("pvvldesc", pedido), D("2.5"));
        EXPECT_EQ(valorPedido("pvvltotalate", pedido), D("27.5"));
        EXPECT_EQ(venda(), D("11.25"));
        EXPECT_EQ(janela.EditVlTotalAtendido->text(), QStringLiteral("27,50"));
        EXPECT_EQ(janela.EditVlDesc->text(), QStringLiteral("2,50"));
    }
    EXPECT_EQ(r.naoEsperados(), 0);
    janela.Desistir(false);
}

// A double click on an item brings it into the editor with the question of an existing item:
// "Alterar" to rewrite it, "Cancelar" leaves it, "Excluir" removes it.
TEST_F(PVBalcaoTest, DuploCliqueNaGradeTrazOItem)
{
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    TFormPVBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
    // Called with no order and later with a row that does not exist, the method returns false
    // without a dialog. A double click beside the items therefore has no effect.
    EXPECT_FALSE(janela.CarregarItemGrade(0));   // no order
    digitarCabecalhoEProduto(janela);
    if (HasFatalFailure()) return;
    janela.EditVlVenda->setText(QStringLiteral("11,25"));
    janela.EditPercDescAplicado->setText(QStringLiteral("10,00"));
    janela.EditQtde->setText(QStringLiteral("2"));
    ASSERT_TRUE(janela.IncluirItem());
    const int pedido = janela.contexto().pedido;
    ASSERT_EQ(janela.GradeItens->rowCount(), 1);
    EXPECT_FALSE(janela.CarregarItemGrade(1));   // no such row

    r.responder(QStringLiteral("Alterar"));
    ASSERT_TRUE(janela.CarregarItemGrade(0));
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Registro já existente. O que deseja fazer?")));
    // The editor gets the values of the item and not those of a new load: the sale value is 11,25
    // with its 10 %, while the product price beside it is the table's 12,50. Writing it again with
    // only the quantity changed then keeps the discount.
    const std::pair<QLineEdit *, const char *> editor[] = {{janela.EditProCod, "7500"},   {janela.EditEmbalagem, "75001"},
                                                           {janela.EditVlProduto, "12,50"}, {janela.EditVlVenda, "11,25"},
                                                           {janela.EditPercDescAplicado, "10,00"}, {janela.EditQtde, "2"}};
    for (const auto &[edit, texto] : editor) EXPECT_EQ(edit->text(), QLatin1String(texto)) << edit->objectName().toStdString();
    janela.EditQtde->setText(QStringLiteral("3"));
    ASSERT_TRUE(janela.IncluirItem());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0 and pviqtde = 3 and pvivlven = 11.25"), pedido), 1);
    EXPECT_EQ(janela.GradeItens->rowCount(), 1);

    struct Caso {
        QStringList respostas;
        int itens;
    };
    // The cases run on the same item, so the one that removes it has to be last. "Excluir" asks
    // once more, and a No there leaves the item as it was.
    const Caso casos[] = {
        {{QStringLiteral("Cancelar")}, 1},
        {{QStringLiteral("Excluir"), QStringLiteral("Não")}, 1},
        {{QStringLiteral("Excluir"), QStringLiteral("Sim")}, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.respostas.join(QLatin1Char(' ')).toStdString());
        for (const QString &resposta : c.respostas) r.responder(resposta);
        // False means that there is nothing in the editor to go on with, whether the clerk
        // cancelled or the item was removed. The product box is empty in all three cases, so a
        // following write cannot pick up the old item.
        EXPECT_FALSE(janela.CarregarItemGrade(0));
        EXPECT_TRUE(janela.EditProCod->text().isEmpty());
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0"), pedido), c.itens);
        EXPECT_EQ(janela.GradeItens->rowCount(), c.itens);
    }
    EXPECT_EQ(valorPedido("pvvltotal", pedido), Decimal(0));
    EXPECT_EQ(r.naoEsperados(), 0);
    janela.Desistir(false);
}

// The toolbar by the order's state: "Autorização [F12]" only for an existing order in edit, the
// prints and the cashier for an order shown outside edit, the map neither for a quote nor for
// a blocked order, nothing for an excluded one.
TEST_F(PVBalcaoTest, BotoesPorEstadoDoPedido)
{
    const int pedido = pedidoBalcao();
    struct Caso {
        bool editando, novo;
        const char *status, *bloqueio;
        bool autorizacao, mapear, imprimir;
    };
    // The first two rows differ only in whether the order is new, and that decides the
    // authorisation. The others are shown outside edit: with status MP the map and the prints are
    // on; a blocked order and a quote lose the map but keep the prints; an excluded order has
    // neither.
    const Caso casos[] = {
        {true, true, "AA", "N", false, false, false},
        {true, false, "AA", "N", true, false, false},
        {false, false, "MP", "N", false, true, true},
        {false, false, "AA", "S", false, false, true},
        {false, false, "AP", "N", false, false, true},
        {false, false, "EX", "N", false, false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.editando).arg(QLatin1String(c.status), QLatin1String(c.bloqueio)).toStdString());
        ExecutarComando(QStringLiteral("update pv set pvsta = :0, pvbloq = :1 where pvcod = :2"), {QLatin1String(c.status), QLatin1String(c.bloqueio), pedido});
        const TBotoesPVBalcao b = BotoesPedidoBalcao(c.editando, c.novo, pedido);
        EXPECT_EQ(b.autorizacao, c.autorizacao);
        EXPECT_EQ(b.mapear, c.mapear);
        EXPECT_EQ(b.imprimir, c.imprimir);
        // The cashier's button follows the same condition as the prints, so it needs no column of
        // its own in the cases. Whether it can be seen at all depends on the user and is checked
        // at the end.
        EXPECT_EQ(b.caixa, c.imprimir);
    }
    EXPECT_FALSE(BotoesPedidoBalcao(false, false, 0).imprimir);   // no order shown
    // "+" only while an order is typed and for users with the customer register; "Detalhes"
    // once there is an order
    {
        // The login is a process global that decides which buttons the user may see. It is saved
        // and put back, since the tests after this one run with the same variable.
        const QString antes = UsuarioLogado;
        UsuarioLogado = QStringLiteral("zorvane");
        TFormPVBalcao janela;
        DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
        EXPECT_EQ(janela.sbCli->text(), QStringLiteral("+"));
        EXPECT_FALSE(janela.sbCli->isEnabled());
        EXPECT_FALSE(janela.bbDetalheBloqueio->isEnabled());
        janela.tbNovoClick();
        EXPECT_TRUE(janela.sbCli->isEnabled());
        EXPECT_TRUE(janela.bbDetalheBloqueio->isEnabled());
        EXPECT_TRUE(janela.EditVlTotalAtendido->isEnabled());
        // The user changes while the window is open, which no handler is told about. The buttons
        // are set again when something is written, so the freight of 0 is stored just to bring
        // that about; the order stays in typing and only the missing right turns the button off.
        UsuarioLogado = QStringLiteral("balconista7409");
        janela.EditFrete->setText(QStringLiteral("0"));
        ASSERT_TRUE(janela.GravarFreteSeguro());
        EXPECT_FALSE(janela.sbCli->isEnabled());
        janela.Desistir(false);
        UsuarioLogado = antes;
    }
    // the cashier's button: the built-in login, or a user with its menu form
    const QString login = UsuarioLogado;
    UsuarioLogado = QStringLiteral("zorvane");
    EXPECT_TRUE(BotoesPedidoBalcao(false, false, pedido).caixaVisivel);
    UsuarioLogado = QStringLiteral("balconista7409");
    EXPECT_FALSE(BotoesPedidoBalcao(false, false, pedido).caixaVisivel);
    UsuarioLogado = login;
}

} // namespace

namespace {

// The window on screen as a clerk has it, with every right, whatever its opening said.
void MostrarJanelaBalcao(TFormPVBalcao &janela)
{
    // The events are processed so that the check for an order left in typing, which comes with the
    // first showing, happens here. The replies and texts it may have caused are cleared
    // afterwards, and the test starts counting from zero. Replies must therefore be queued after
    // this call.
    DarTodosDireitos(janela, QStringLiteral("formpvbalcao"));
    janela.resize(1366, 740);
    janela.show();
    Usuario::processar();
    RespondedorDialogos::instancia().limpar();
}

// An order shown, then "&Novo" and Esc with "Sim": the window empties (no header, no order
// shown), so "&Alterar" and "&Excluir" stay off and neither Alterar nor Gravar can write the
// dropped header over the order shown before; "&Alterar" of an order shown reads its header
// again, whatever the header fields hold.
TEST_F(PVBalcaoTest, DesistirEsvaziaAJanelaEAlterarLeOCabecalho)
{
    const int pedido = pedidoBalcao();
    // The operation is 7431 here and 7430 is typed over it later, so the two cannot be confused.
    // APROVADO makes it a finished order that can be shown and altered and is not offered for
    // recovery.
    ExecutarComando(QStringLiteral("update pv set pvsit = 'APROVADO', pvsta = 'AA', pvopnfcod = 7431 where pvcod = :0"), pedido);
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    {
        TFormPVBalcao janela;
        MostrarJanelaBalcao(janela);
        janela.MostrarPedidoGravado(pedido, 7400);
        Usuario u(&janela);
        ASSERT_TRUE(u.habilitado(QStringLiteral("tbAlterar")));
        ASSERT_TRUE(u.clicar(QStringLiteral("tbNovo")));
        Usuario::processar();
        // The new order has its own code, which is kept before the give-up because the context
        // returns to 0 with it. The code is needed to see that this order, and not the one shown
        // before, was excluded.
        ASSERT_GT(janela.contexto().pedido, 0);
        const int novo = janela.contexto().pedido;
        r.limpar();
        r.responder(QStringLiteral("Sim"));   // "Deseja realmente desistir da operação?"
        u.esc();
        Usuario::processar();
        EXPECT_EQ(janela.contexto().pedido, 0) << Usuario::dialogos().toStdString();
        EXPECT_FALSE(u.habilitado(QStringLiteral("tbAlterar")));
        EXPECT_FALSE(u.habilitado(QStringLiteral("tbExcluir")));
        for (QLineEdit *e : {janela.EditRca, janela.EditCliente, janela.EditOperacao, janela.EditPlano, janela.EditCobranca})
            EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), novo)), QStringLiteral("EX"));
        // neither "&Alterar" nor "&Gravar" reaches the order shown before
        EXPECT_FALSE(janela.tbAlterarClick());
        EXPECT_FALSE(janela.tbGravarClick());
        EXPECT_EQ(Contar(QStringLiteral("select pvcliparcod from pv where pvcod = :0"), pedido), 7401);
        EXPECT_EQ(Contar(QStringLiteral("select pvopnfcod from pv where pvcod = :0"), pedido), 7431);

        // shown again; the header fields typed over; "&Alterar" puts the order's own back
        janela.MostrarPedidoGravado(pedido, 7400);
        // Codes that do not belong to the order are put into the header while it is only shown.
        // "&Alterar" has to read the header from the table again; if it trusted the fields, the
        // next write would give the order another customer and operation.
        janela.EditCliente->setText(QStringLiteral("100"));
        janela.EditOperacao->setText(QStringLiteral("7430"));
        ASSERT_TRUE(u.clicar(QStringLiteral("tbAlterar")));
        Usuario::processar();
        EXPECT_EQ(janela.EditCliente->text(), QStringLiteral("7401"));
        EXPECT_EQ(janela.EditOperacao->text(), QStringLiteral("7431"));
        janela.Desistir(false);
    }
    // The row is read once more after the window is gone, so that something written during the
    // give-up or the closing would also be found.
    EXPECT_EQ(Contar(QStringLiteral("select pvcliparcod from pv where pvcod = :0"), pedido), 7401);
    EXPECT_EQ(Contar(QStringLiteral("select pvopnfcod from pv where pvcod = :0"), pedido), 7431);
    r.limpar();
}

// The discount typed in "%Desc.Apl" (4 and Tab) stays while the quantity stays in its band;
// a quantity moving into another band applies that band, and says so when it replaces what
// the clerk typed. Bands 1-5 at 10 % and 6-10 at 20 % of 12,50. Return in "%Desc.Apl" moves on.
TEST_F(PVBalcaoTest, DescontoDigitadoFicaNaFaixaDaQuantidade)
{
    // The first band begins at 1, so a discount applies as soon as the product is loaded and
    // before a quantity is typed. The stock of 40 keeps the quantity 7 well clear of the stock
    // check.
    ExecutarTodos({QStringLiteral("insert into descqtde (dqcod, dqprocod, dquvecod, dqsta, dqdtini, dqdtfim) values "
                                  "(7478, 7500, 75001, 'A', current_date - 1, current_date + 1)"),
                   QStringLiteral("insert into descqtdei (dqidqcod, dqiqtde, dqiqtate, dqitaxa, dqivl) values (7478, 1, 5, 10, 0), (7478, 6, 10, 20, 0)"),
                   QStringLiteral("update est set estqtde = 40 where estempparcod = 7400 and estprocod = 7500")});
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    struct Caso {
        const char *caso;
        bool digita;            // 4 typed in "%Desc.Apl" and Tab
        const char *quantidade;
        const char *perc, *venda;
        bool avisa;             // the band replaced the discount typed
    };
    // The pairs follow from 12,50: 4 % gives 12,00, 10 % gives 11,25 and 20 % gives 10,00. Only
    // the second case warns, because there the new band overrides something the clerk typed. In
    // the fourth the same change of band replaces a discount that itself came from a band, and
    // nothing needs to be said.
    const Caso casos[] = {
        {"digitado, mesma faixa", true, "4", "4,00", "12,00", false},
        {"digitado, outra faixa", true, "7", "20,00", "10,00", true},
        {"sem digitar, mesma faixa", false, "4", "10,00", "11,25", false},
        {"sem digitar, outra faixa", false, "7", "20,00", "10,00", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        r.limpar();
        TFormPVBalcao janela;
        MostrarJanelaBalcao(janela);
        digitarCabecalhoEProduto(janela);
        if (HasFatalFailure()) return;
        Usuario u(&janela);
        janela.PageControl->setCurrentIndex(TFormPVBalcao::kPaginaItens);
        janela.EditPercDescAplicado->setFocus();
        // The text is selected so that the 4 replaces the 10,00 put there by the band instead of
        // being added to it. The assertion that follows proves the starting point, the band from 1
        // to 5.
        janela.EditPercDescAplicado->selectAll();
        ASSERT_EQ(janela.EditPercDescAplicado->text(), QStringLiteral("10,00"));
        if (c.digita) {
            u.digitar(QStringLiteral("4"));
            // Leaving the field is what turns the typed 4 into 4,00 and makes it count as the
            // clerk's own discount. The Tab has to come before the quantity is touched.
            u.tab();
            EXPECT_EQ(janela.EditPercDescAplicado->text(), QStringLiteral("4,00"));
        }
        ASSERT_TRUE(u.focar(QStringLiteral("EditQtde")));
        // The message comes while the quantity is being typed, so its OK is queued before the
        // digits. In the other cases a message would find no reply, and the count of the texts
        // would not be 0.
        if (c.avisa) r.responder(QStringLiteral("OK"));
        u.apagar();
        u.digitar(QString::fromLatin1(c.quantidade));
        Usuario::processar();
        EXPECT_EQ(janela.EditPercDescAplicado->text(), QString::fromLatin1(c.perc));
        EXPECT_EQ(janela.EditVlVenda->text(), QString::fromLatin1(c.venda));
        // The warning is recognised by a part of its text and must appear exactly once. A change
        // of quantity passes through the empty box and a single digit, and each step could
        // otherwise repeat it.
        EXPECT_EQ(r.textos().filter(QStringLiteral("mudou de faixa")).size(), c.avisa ? 1 : 0) << Usuario::dialogos().toStdString();
        EXPECT_EQ(r.pendentes(), 0);
        if (QLatin1String(c.caso) == QLatin1String("digitado, mesma faixa")) {
            // the item is written with the discount typed
            u.enter();
            const int pedido = janela.contexto().pedido;
            EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvivlven from pvi where pvipvcod = :0"), pedido)), D("12.00"))
                << Usuario::dialogos().toStdString();
        }
        janela.Desistir(false);
    }
    // Return in "%Desc.Apl" moves on, so what is typed next is no more discount
    {
        r.limpar();
        TFormPVBalcao janela;
        MostrarJanelaBalcao(janela);
        digitarCabecalhoEProduto(janela);
        if (HasFatalFailure()) return;
        Usuario u(&janela);
        janela.PageControl->setCurrentIndex(TFormPVBalcao::kPaginaItens);
        janela.EditPercDescAplicado->setFocus();
        // Two presses lead from the discount to the quantity, since another field lies between
        // them. The first check only asks that the cursor has left the discount, so that figures
        // typed next cannot change it.
        u.enter();
        EXPECT_NE(Usuario::nomeFoco(), QStringLiteral("EditPercDescAplicado"));
        u.enter();
        EXPECT_EQ(Usuario::nomeFoco(), QStringLiteral("EditQtde"));
        janela.Desistir(false);
    }
    r.limpar();
}

// Under a promotion (4 % off 12,50) "Vl.Produto" and "Vl.Venda" start from its price, 12,00,
// and the quantity band works from it (10 %: 10,80); the item keeps both and the promotion.
TEST_F(PVBalcaoTest, PromocaoDaOPrecoDoProdutoEAFaixaPartiDele)
{
    // The promotion takes 4 % off the table price, giving 12,00, and the band from 1 to 5 takes 10
    // % off that, giving 10,80. Worked from the table price the band would give 11,25, and both
    // discounts added together would give 10,75, so the expected value fits only this order of
    // steps.
    ExecutarTodos({QStringLiteral("insert into promocao (promcod, promdes, promempparcod, promtipovalor) values (7480, 'SEMANA', 7400, 'P')"),
                   QStringLiteral("insert into promocaoi (promipromcod, promiprocod, promivalor) values (7480, 7500, 4)"),
                   QStringLiteral("insert into descqtde (dqcod, dqprocod, dquvecod, dqsta, dqdtini, dqdtfim) values "
                                  "(7479, 7500, 75001, 'A', current_date - 1, current_date + 1)"),
                   QStringLiteral("insert into descqtdei (dqidqcod, dqiqtde, dqiqtate, dqitaxa, dqivl) values (7479, 1, 5, 10, 0)")});
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    TFormPVBalcao janela;
    MostrarJanelaBalcao(janela);
    digitarCabecalhoEProduto(janela);
    if (HasFatalFailure()) return;
    EXPECT_EQ(janela.EditVlProduto->text(), QStringLiteral("12,00"));
    EXPECT_EQ(janela.EditPercDescAplicado->text(), QStringLiteral("10,00"));
    EXPECT_EQ(janela.EditVlVenda->text(), QStringLiteral("10,80"));
    EXPECT_EQ(janela.EditPromocao->text(), QStringLiteral("7480"));
    // No quantity was typed, yet the band is already applied, so loading the product counts as one
    // piece. The item is written as the editor stands after the load.
    ASSERT_TRUE(janela.IncluirItem()) << r.ultimoTexto().toStdString();
    const int pedido = janela.contexto().pedido;
    auto q = AbrirConsulta(QStringLiteral("select pvivltab, pvivlven, pvipromcod from pvi where pvipvcod = :0"), pedido);
    ASSERT_FALSE(q->vazia());
    // The item's table value is the price under the promotion, 12,00, and not the 12,50 of the
    // book. The discount the order shows is thus only the band's, and the promotion can be traced
    // by its code, which also locks the header when the order is altered later.
    EXPECT_EQ(q->decimal(QStringLiteral("pvivltab")), D("12.00"));
    EXPECT_EQ(q->decimal(QStringLiteral("pvivlven")), D("10.80"));
    EXPECT_EQ(q->inteiro(QStringLiteral("pvipromcod")), 7480);
    janela.Desistir(false);
    r.limpar();
}

} // namespace
