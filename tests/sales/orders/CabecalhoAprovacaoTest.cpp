// The header codes of the approval window without the window: what each choice checks and
// writes, the header check before items, the repricing after a plan change, and the window
// binding a typed customer and a plan chosen on an order with items.
#include "sales/orders/CabecalhoAprovacao.h"
#include "sales/orders/EdicaoAprovacao.h"
#include "sales/orders/ItemPedido.h"
#include "sales/orders/FormPVAprov.h"
#include "sales/orders/LookupsPedido.h"
#include "sales/orders/FormExt.h"
#include "sales/orders/ServicoPedido.h"
#include "sales/orders/ValoresCabecalhoAprovacao.h"
#include "framework/search/EventoSQLLookup.h"
#include "PedidoTeste.h"
#include "sales/orders/RegrasPrecoPedido.h"
#include "support/RespondedorDialogos.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QButtonGroup>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

#include <functional>

namespace {

// Company 18200 (2 days make a title late): customer 18201 (CNPJ, term 30, limit 1000, main rep
// 18202, boleto 18210 first), blocked customer 18203, customers 18204 (automatic block, a title
// 5 days late) and 18205 (automatic block, a late title and a returned cheque), customer 18206
// (CPF, automatic block, no rep, limit 0); rep 18208 paid by charge type with commission for
// the cash type only, guarantor 18207 (limit 500); boleto 18210 and cash 18211; cash plan 18220,
// 20-day plan 18221, 60-day plan 18222; operations 18230 (manifest) and 18231 (sale).
class CabecalhoAprovacaoTest : public TesteComBanco {
protected:
    // The base fixture comes first, then the company and customers, then the statements that
    // adjust them: an update of conf or cli would silently change no row if it ran before the
    // helper that creates it.
    void SetUp() override
    {
        TesteComBanco::SetUp();
        PrepararEmpresaPedido(18200);
        PrepararClientePedido(18201, QStringLiteral("12345678000199"));
        PrepararClientePedido(18203, QStringLiteral("22345678000199"));
        PrepararClientePedido(18204, QStringLiteral("32345678000199"));
        PrepararClientePedido(18205, QStringLiteral("42345678000199"));
        PrepararClientePedido(18206, QStringLiteral("12345678901"));
        // This is a global, so TearDown sets it back to 0. Otherwise the supervisor would stay
        // logged in for the tests that follow in the same process.
        ParceiroUsuarioLogado = 18209;
        // The fixture runs before each test, so the inserts must bear repetition: conflict clauses
        // where a key exists, "not exists" checks for crtc and clitc. The titles in doc are
        // deleted and inserted anew, and their due dates count from current_date, so 5 days late
        // stays 5 days late whenever the tests run.
        ExecutarTodos({
            QStringLiteral("update conf set confdiasatraso = 2, confchlimcredpzmaior = 999, confclipz = 'M' where confempparcod = 18200"),
            QStringLiteral("insert into par (parcod, pardes, parsit) values (18202, 'RCA PRINCIPAL', 'A'), (18207, 'AVALISTA', 'A'), "
                           "(18208, 'RCA COBRANCA', 'A'), (18209, 'SUPERVISORA', 'A') on conflict do nothing"),
            QStringLiteral("insert into cr (crcod) values (18200) on conflict do nothing"),
            QStringLiteral("insert into rca (rcaparcod, rcalim) values (18202, 0), (18207, 500) on conflict do nothing"),
            QStringLiteral("insert into rca (rcaparcod, rcacrcod, rca_tipo_comissao) values (18208, 18200, 'C') on conflict do nothing"),
            QStringLiteral("update cli set clircaparcod = 18202, clipz = 30, clilim = 1000 where cliparcod in (18201, 18203, 18204, 18205)"),
            QStringLiteral("update cli set clibloq = 'S' where cliparcod = 18203"),
            QStringLiteral("update cli set clibloqauto = 'S' where cliparcod in (18204, 18205, 18206)"),
            QStringLiteral("update cli set clipz = 30, clilim = 0 where cliparcod = 18206"),
            QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tccom, tcpzmediomin, tcpzmediomax) values (18210, 'BOLETO', 'BO', 'S', 0, 60), "
                           "(18211, 'DINHEIRO', 'DH', 'S', 0, 0) on conflict do nothing"),
            QStringLiteral("insert into crtc (crtccrcod, crtctccod, crtcempparcod, crtcperccom) select 18200, 18211, 18200, 1 "
                           "where not exists (select 1 from crtc where crtccrcod = 18200)"),
            QStringLiteral("insert into clitc (clitccliparcod, clitctccod, clitcseq) select 18201, 18210, 1 "
                           "where not exists (select 1 from clitc where clitccliparcod = 18201)"),
            QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgpzmedio, plpgnumparc, plpgdisp, plpgtipo) values "
                           "(18220, 'A VISTA', 0, 1, 'S', 'P'), (18221, 'PLANO 20', 20, 2, 'S', 'P'), (18222, 'PLANO 60', 60, 3, 'S', 'P') "
                           "on conflict do nothing"),
            QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta, opnfsit, opnfnat, opnftopnfcod) values "
                           "(18230, 'VENDA MANIFESTO', 'G', 'A', 'S', 'MF'), (18231, 'VENDA', 'G', 'A', 'S', 'VE') on conflict do nothing"),
            QStringLiteral("insert into uf (ufsigla) values ('SP') on conflict do nothing"),
            QStringLiteral("delete from doc where docdevparcod in (18201, 18204, 18205, 18206, 18207)"),
            QStringLiteral("insert into doc (docempparcod, doctipo, docsta, docv, docdvenc, docdevparcod) values "
                           "(18200, 'CRC', 'LA', 50, current_date - 5, 18204), (18200, 'CRC', 'LA', 50, current_date - 5, 18205), "
                           "(18200, 'CRC', 'DD', 50, current_date + 5, 18205), (18200, 'CRC', 'LA', 50, current_date - 1, 18206)"),
        });
        // Drops replies and counts left by an earlier test, which would otherwise make the checks
        // in TearDown fail for the wrong test.
        RespondedorDialogos::instancia().limpar();
    }
    void TearDown() override
    {
        ParceiroUsuarioLogado = 0;
        // A dialog nobody expected fails the test, and its text is printed to help find it.
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0) << RespondedorDialogos::instancia().textos().join(QStringLiteral(" | ")).toStdString();
        // A queued reply that no dialog used fails the test too. Tests must therefore queue
        // exactly one reply for each dialog they provoke.
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
    }

    // An order of the company awaiting approval with the header given.
    static int pedido(const QString &cabecalho = QString())
    {
        // The empty list makes an order without items. The plan tests rely on it, since a plan
        // change asks about repricing when there are items.
        const int p = CriarPedidoComItens(18200, 18201, QStringLiteral("AP"), {});
        // Fills a complete, valid header first. The caller's changes run afterwards and win, so a
        // test names just the column it wants wrong or missing.
        ExecutarComando(QStringLiteral("update pv set pvrcaparcod = 18202, pvplpgcod = 18220, pvopnfcod = 18231, pvtccod = 18210 where pvcod = :0"), p);
        // The text is pasted into the statement as a list of assignments, such as "pvcliparcod =
        // null, pvtccod = 18211". It is meant for literals written in the tests.
        if (!cabecalho.isEmpty()) ExecutarComando(QStringLiteral("update pv set ") + cabecalho + QStringLiteral(" where pvcod = :0"), p);
        return p;
    }
    // Takes a column or a whole SQL expression, such as two columns joined by '|'. Null and empty
    // both come back as "", and since || with a null operand gives null, one missing value empties
    // the whole joined text.
    static QString coluna(int p, const char *nome)
    {
        return ValorTexto(SelecionarValor(QStringLiteral("select coalesce(cast(%1 as varchar), '') from pv where pvcod = :0").arg(QString::fromLatin1(nome)), p));
    }
    // The message a refused choice raises ("" when accepted).
    static QString recusa(const std::function<void()> &escolha)
    {
        // Just ErroCabecalhoPedido is turned into text. An exception of an unrelated type passes
        // through and fails the calling test, so "" really means the choice was accepted.
        try {
            escolha();
        } catch (const ErroCabecalhoPedido &e) {
            return e.mensagem();
        }
        return {};
    }
};

// Covers the refusals first, then what an accepted customer brings along: his charge type, his rep
// and his limit, each of which may differ from what the order held before.
TEST_F(CabecalhoAprovacaoTest, ClienteEscolhido)
{
    const QString atraso = QStringLiteral("Recepção de Pedido bloqueada automaticamente devido parcela em atraso. Verifique a movimentação do cliente.");
    const QString cheque = QStringLiteral("Recepção de Pedido bloqueada automaticamente devido devolução de cheque. Verifique a movimentação do cliente.");
    // Here analisar separates a plain block from an automatic one. The window goes by the same
    // difference: after the message for 18204 it opens the customer analysis, after the one for
    // 18203 it does not.
    const struct {
        const char *caso;
        const char *cabecalho;
        int cliente;
        QString mensagem;
        bool analisar;
    } recusados[] = {
        {"bloqueado com o bloqueio automatico desligado", "", 18203, QStringLiteral("Cliente Bloqueado."), false},
        {"titulo atrasado alem dos dias da empresa", "", 18204, atraso, true},
        {"cheque devolvido vence o atraso", "", 18205, cheque, true},
        {"o avalista responde: os titulos dele", "pvavalparcod = 18204", 18206, atraso, true},
    };
    for (const auto &c : recusados) {
        // Each case gets its own order, which starts with customer 18201. That is why finding
        // 18201 afterwards shows that the refused choice left the order alone.
        const int p = pedido(QString::fromLatin1(c.cabecalho));
        try {
            EscolherClienteAprovacao(p, 18200, c.cliente);
            // Reached when no exception came. Without it, a choice wrongly accepted would skip
            // both checks in the catch block.
            ADD_FAILURE() << c.caso;
        } catch (const ErroClienteAprovacao &e) {
            EXPECT_EQ(e.mensagem(), c.mensagem) << c.caso;
            EXPECT_EQ(e.analisar(), c.analisar) << c.caso;
        }
        EXPECT_EQ(coluna(p, "pvcliparcod"), QStringLiteral("18201")) << c.caso << ": nothing written";
    }
    // a title one day late is within the company's two days; with a guarantor, the customer's
    // own late titles do not count
    EXPECT_EQ(MotivoBloqueioAutomatico(18206, 18200), QString());
    // Customer 18204 was refused above for a title 5 days late. Guarantor 18207 has no titles, as
    // SetUp deletes them, so the same customer is accepted on this order.
    const int avalizado = pedido(QStringLiteral("pvavalparcod = 18207"));
    EXPECT_NO_THROW(EscolherClienteAprovacao(avalizado, 18200, 18204));
    EXPECT_EQ(coluna(avalizado, "pvcliparcod"), QStringLiteral("18204"));

    // accepted: his first charge type and main rep; the guarantor's limit is shown
    const int p = pedido(QStringLiteral("pvcliparcod = null, pvtccod = 18211, pvrcaparcod = 18208"));
    // The order starts with cash and rep 18208, both different from the customer's own, so 18210
    // and 18202 below can come from nowhere but the choice of the customer.
    TResultadoClienteAprovacao r = EscolherClienteAprovacao(p, 18200, 18201);
    EXPECT_TRUE(r.aviso.isEmpty());
    EXPECT_EQ(r.cabecalho.pedido.cliente, 18201);
    EXPECT_EQ(r.cabecalho.pedido.cobranca, 18210);
    EXPECT_EQ(r.cabecalho.pedido.rca, 18202);
    EXPECT_EQ(r.cabecalho.descricoes.rca, QStringLiteral("RCA PRINCIPAL"));
    EXPECT_EQ(r.cabecalho.descricoes.documento, QStringLiteral("12.345.678/0001-99"));
    EXPECT_EQ(r.cabecalho.limite, Decimal(1000));
    EXPECT_FALSE(r.cabecalho.clienteCPF);
    // From here the shown limit is the guarantor's 500, although the customer's own 1000 is
    // unchanged in cli.
    EscolherAvalistaAprovacao(p, 18200, 18207);
    const TCabecalhoAprovacao comAvalista = CarregarCabecalhoAprovacao(p, 18200);
    EXPECT_EQ(comAvalista.avalistaDes, QStringLiteral("AVALISTA"));
    EXPECT_EQ(comAvalista.limite, Decimal(500));
    // Guarantors are looked up among the reps. SetUp gives customer 18201 no rca row, so he is not
    // found.
    EXPECT_EQ(recusa([&] { EscolherAvalistaAprovacao(p, 18200, 18201); }), QStringLiteral("Avalista não encontrado."));

    // a customer without a rep: the rep is emptied and asked for
    r = EscolherClienteAprovacao(p, 18200, 18206);
    EXPECT_EQ(r.aviso, QStringLiteral("Não existe RCA configurado para este cliente. Informe um!"));
    // A missing rep does not refuse the customer: the choice goes through, the message comes back
    // in aviso, and a rep code of 0 stands for none.
    EXPECT_EQ(r.cabecalho.pedido.rca, 0);
    EXPECT_TRUE(r.cabecalho.clienteCPF);
    // none: customer, charge type and plan cleared
    r = EscolherClienteAprovacao(p, 18200, 0);
    // Each cleared column reads as "", so one comparison of the joined text covers all three.
    EXPECT_EQ(coluna(p, "pvcliparcod") + coluna(p, "pvtccod") + coluna(p, "pvplpgcod"), QString());
}

TEST_F(CabecalhoAprovacaoTest, CobrancaPlanoOperacaoEUF)
{
    ExecutarComando(QStringLiteral("update cli set clidespbol = 2.5 where cliparcod = 18201"));
    // Rep 18208 has a commission row for cash (18211) but none for the boleto (18210), which is
    // what makes the boleto fail in the charge type cases below.
    const int p = pedido(QStringLiteral("pvplpgcod = 18221, pvrcaparcod = 18208"));
    EXPECT_EQ(AvisoMinimoBoletoAprovacao(p, 18200, 18210), QStringLiteral("Valor mínimo para boleto: 05,00"));
    EXPECT_EQ(AvisoMinimoBoletoAprovacao(p, 18200, 18211), QString());
    const QString semComissao = QStringLiteral("Este tipo de cobrança não pode ser vendido enquanto não se configurar a comissão para a categoria deste "
                                               "R.C.A. e deste tipo de cobrança!");
    // An order without a customer, used for the charge types and again for the plans. Both refuse
    // before looking at the code chosen.
    const int semCliente = pedido(QStringLiteral("pvcliparcod = null"));
    // A code typed and a code picked from the list follow different paths. The messages differ by
    // the final full stop, and the list path checks the commission even for cash.
    const struct {
        const char *caso;
        int pedido, cobranca;
        bool daLista;
        QString mensagem;
    } cobrancas[] = {
        {"sem cliente, digitada", semCliente, 18211, false, QStringLiteral("Informe o cliente.")},
        {"sem cliente, da lista", semCliente, 18211, true, QStringLiteral("Informe o cliente")},
        {"boleto sem comissao", p, 18210, false, semComissao},
        {"dinheiro digitado com comissao", p, 18211, false, QString()},
        {"da lista: sempre conferida", p, 18211, true, QString()},
    };
    for (const auto &c : cobrancas)
        EXPECT_EQ(recusa([&] { EscolherCobrancaAprovacao(c.pedido, 18200, c.cobranca, c.daLista); }), c.mensagem) << c.caso;
    // The last two cases were accepted, so the order now holds cash. The refused boleto before
    // them was not written.
    EXPECT_EQ(coluna(p, "pvtccod"), QStringLiteral("18211"));
    // Without a category the rep has no commission at all. The same cash code is then refused from
    // the list but accepted when typed.
    ExecutarComando(QStringLiteral("update rca set rcacrcod = null where rcaparcod = 18208"));
    EXPECT_EQ(recusa([&] { EscolherCobrancaAprovacao(p, 18200, 18211, true); }), semComissao);
    EXPECT_EQ(recusa([&] { EscolherCobrancaAprovacao(p, 18200, 18211, false); }), QString());   // typed cash: not checked

    // plans: the customer's term, his credit for a plan with term
    const int cpf = pedido(QStringLiteral("pvcliparcod = 18206"));
    int perguntas = 0;
    // Answers Yes to a question and counts it. The counter is raised before the comparison, so the
    // result is true from the first call on.
    const auto sim = [&perguntas](const QString &) { return ++perguntas > 0; };
    // Customer 18201 has a term of 30 days: the 60-day plan is over it, the 20-day plan within it.
    // Customer 18206 has the same term but a limit of 0, so the 20-day plan fails on credit while
    // the cash plan, which needs none, passes.
    const struct {
        const char *caso;
        int pedido, plano;
        QString mensagem;
    } planos[] = {
        {"sem cliente", semCliente, 18220, QStringLiteral("Informe o cliente.")},
        {"acima do prazo do cliente", p, 18222, QStringLiteral("Prazo maior que o permitido.")},
        {"a prazo sem credito", cpf, 18221, QStringLiteral("Sem crédito disponível para compra.")},
        {"a vista sem credito", cpf, 18220, QString()},
        {"dentro do prazo", p, 18221, QString()},
    };
    for (const auto &c : planos) EXPECT_EQ(recusa([&] { EscolherPlanoAprovacao(c.pedido, 18200, c.plano, sim); }), c.mensagem) << c.caso;
    EXPECT_EQ(perguntas, 0);   // no items: no question
    // The last case is the one accepted for this order, so its plan is the one stored. The refused
    // 18222 left no trace.
    EXPECT_EQ(coluna(p, "pvplpgcod"), QStringLiteral("18221"));
    ExecutarComando(QStringLiteral("insert into clipp (clippcliparcod, clippppcod, clippdesc) values (18201, 18220, 4.5)"));
    // The return value is the discount agreed between this customer and this plan, read from the
    // clipp row inserted just above.
    EXPECT_EQ(EscolherPlanoAprovacao(p, 18200, 18220, sim), Decimal::deTexto(QStringLiteral("4.5")));

    // operations: a manifest sale asks the UF, another empties it
    EXPECT_TRUE(EscolherOperacaoAprovacao(p, 18200, 18230));
    EXPECT_EQ(recusa([&] { EscolherUFAprovacao(p, 18200, QStringLiteral("XY")); }), QStringLiteral("UF não encontrada."));
    // The code is typed in lower case on purpose: it must be found and stored as "SP".
    EscolherUFAprovacao(p, 18200, QStringLiteral("sp"));
    EXPECT_EQ(coluna(p, "pvufmf"), QStringLiteral("SP"));
    EXPECT_TRUE(CarregarCabecalhoAprovacao(p, 18200).vendaManifesto);
    EXPECT_FALSE(EscolherOperacaoAprovacao(p, 18200, 18231));
    // The return to an ordinary sale must also remove the state chosen for the manifest, or the
    // order would keep a value it has no use for.
    EXPECT_EQ(coluna(p, "pvufmf"), QString());

    // the lookups of the guarantor (any rep) and of the state
    EXPECT_TRUE(ExisteRegistro(SQLLookupPedido(TCampoLookupPedido::Avalista, slDescricao, {}), 18207));
    // Customer 18201 is a partner but not a rep, so the guarantor lookup must not offer him. This
    // agrees with the refusal by EscolherAvalistaAprovacao.
    EXPECT_FALSE(ExisteRegistro(SQLLookupPedido(TCampoLookupPedido::Avalista, slDescricao, {}), 18201));
    EXPECT_TRUE(ExisteRegistro(SQLLookupPedido(TCampoLookupPedido::UF, slDescricao, {}), QStringLiteral("SP")));
    // The list form of the lookup takes a pattern, where the description form above takes the
    // exact code.
    EXPECT_TRUE(ExisteRegistro(SQLLookupPedido(TCampoLookupPedido::UF, slLista, {}), QStringLiteral("S%")));
}

TEST_F(CabecalhoAprovacaoTest, ValidacaoAntesDosItens)
{
    // Each row spoils one field of an otherwise complete header. The two plan rows share the field
    // name but not the message, so a missing plan and a plan that is too long can be told apart.
    const struct {
        const char *caso;
        const char *cabecalho;
        QString mensagem;
        const char *campo;
    } casos[] = {
        {"sem rca", "pvrcaparcod = null", QStringLiteral("Informe o R.C.A.."), "rca"},
        {"sem cliente", "pvcliparcod = null", QStringLiteral("Informe o Cliente."), "cliente"},
        {"sem plano", "pvplpgcod = null", QStringLiteral("Informe o Plano de Pagamento."), "plano"},
        {"plano acima do prazo", "pvplpgcod = 18222", QStringLiteral("Prazo maior que o permitido."), "plano"},
        {"sem operacao", "pvopnfcod = null", QStringLiteral("Informe a Operação da Nota Fiscal."), "operacao"},
        {"manifesto sem UF", "pvopnfcod = 18230", QStringLiteral("Na Venda Manifesto deve ser informado a UF."), "uf"},
    };
    for (const auto &c : casos) {
        const int p = pedido(QString::fromLatin1(c.cabecalho));
        try {
            ValidarCabecalhoAprovacao(p, 18200);
            ADD_FAILURE() << c.caso;
        } catch (const ErroCabecalhoPedido &e) {
            EXPECT_EQ(e.mensagem(), c.mensagem) << c.caso;
            EXPECT_EQ(e.campo(), QString::fromLatin1(c.campo)) << c.caso;
        }
    }
    // the remote code of another live order of the customer only warns; the order's own does not count
    const int p = pedido(QStringLiteral("pvcodrem = 'R18200', pvopnfcod = 18230, pvufmf = 'SP'"));
    // The code "R18200" is so far on this order alone, and the manifest operation passes because
    // the state is given.
    EXPECT_EQ(ValidarCabecalhoAprovacao(p, 18200), QString());
    // A second order of the same customer with the same remote code. The check now returns a text
    // instead of throwing, so the header still counts as valid.
    const int outro = pedido(QStringLiteral("pvcodrem = 'R18200'"));
    EXPECT_EQ(ValidarCabecalhoAprovacao(p, 18200), QStringLiteral("Código Remoto já cadastrado."));
    // Status EX takes the other order out of the comparison, and the warning disappears with it.
    ExecutarComando(QStringLiteral("update pv set pvsta = 'EX' where pvcod = :0"), outro);
    EXPECT_EQ(ValidarCabecalhoAprovacao(p, 18200), QString());
}

// The plan chosen on an order with items: Yes reprices keeping each item's discount, No keeps
// every price (company 7000's prices: plan 7021 reads a column 20 % above the book).
TEST_F(CabecalhoAprovacaoTest, TrocaDePlanoRecalculaSoComSim)
{
    // Must run before the update below, which changes a customer that this helper provides.
    PrepararPrecosPedido7000();
    ExecutarComando(QStringLiteral("update cli set clipz = 30, clilim = 1000, clircaparcod = 7002 where cliparcod = 7001"));
    // Makes an order on cash plan 7020 with one line: table price 12.50, sold at 10, a discount of
    // 20 %. It is called twice, so the No and the Yes case each start from untouched prices.
    const auto novo = [] {
        const int p = NovoPedido(7000, QStringLiteral("TL"), 7009);
        ExecutarComando(QStringLiteral("update pv set pvsta = 'AP', pvcliparcod = 7001, pvrcaparcod = 7002, pvopnfcod = 7030, pvplpgcod = 7020, "
                                       "pvtccod = 7010 where pvcod = :0"),
                        p);
        ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviuvemult, pvivltab, pvivlven) "
                                       "values (:0, 7000, 7100, 71001, 1, 2, 2, 1, 12.50, 10)"),
                        p);
        return p;
    };
    // Gives the table and the sold price as one text, rounded to two places, so extra decimals in
    // the columns don't upset the comparison.
    const auto precos = [](int p) {
        return ValorTexto(SelecionarValor(QStringLiteral("select round(pvivltab, 2) || '|' || round(pvivlven, 2) from pvi where pvipvcod = :0"), p));
    };
    const int nao = novo();
    QStringList perguntas;
    // Records the question and answers No. The recorded list must hold exactly one entry, so a
    // question asked twice would fail as well.
    EscolherPlanoAprovacao(nao, 7000, 7021, [&perguntas](const QString &t) {
        perguntas << t;
        return false;
    });
    EXPECT_EQ(perguntas, QStringList{QStringLiteral("Deseja recalcular os preços dos itens de acordo com o plano de pagamento selecionado?")});
    EXPECT_EQ(precos(nao), QStringLiteral("12.50|10.00"));
    // The answer concerns the prices alone: the new plan is stored even after a No.
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select pvplpgcod from pv where pvcod = :0"), nao)), 7021);

    // through the window: the plan typed asks, Yes reprices and the grid shows it
    const int sim = novo();
    // From here the same change goes through the window, where the question is a real dialog
    // instead of a callback.
    TFormPVAprov janela;
    DarTodosDireitos(janela, QStringLiteral("formpvaprov"));
    janela.show();
    janela.AbrirPedido(sim);
    ASSERT_TRUE(janela.tbAlterarClick());
    EXPECT_EQ(janela.EditCliDes->text(), QStringLiteral("CLIENTE 7001"));
    auto &r = RespondedorDialogos::instancia();
    // The reply is queued before the plan is typed, because the dialog opens inside the signal
    // emitted below and the test gets no chance to answer it afterwards.
    r.responder(QStringLiteral("Sim"));
    janela.DBEdit7->setFocus();
    janela.DBEdit7->setText(QStringLiteral("7021"));
    // Setting the text of a QLineEdit from code does not emit editingFinished, so the test emits
    // it to stand for the user leaving the field.
    emit janela.DBEdit7->editingFinished();
    // Plan 7021 raises the table price by 20 %, from 12.50 to 15.00. The line keeps its 20 %
    // discount, so the sold price goes from 10.00 to 12.00.
    EXPECT_EQ(precos(sim), QStringLiteral("15.00|12.00"));
    EXPECT_EQ(janela.DBEdit7->text(), QStringLiteral("7021"));
    EXPECT_EQ(janela.DBGrid2->item(0, 4)->text(), QStringLiteral("12,00"));
    // the quantities as the company counts them: whole packagings, or fractions
    const struct {
        const char *fracionada;
        const char *quantidade;
    } formatos[] = {{"N", "2"}, {"S", "2,00"}};
    // The setting is changed while the window is open. Opening the order again must pick it up,
    // which shows that the window does not hold on to the first value it read.
    for (const auto &f : formatos) {
        ExecutarComando(QStringLiteral("update conf set conf_usa_qtde_frac = :0 where confempparcod = 7000"), QString::fromLatin1(f.fracionada));
        janela.AbrirPedido(sim);
        EXPECT_EQ(janela.DBGrid2->item(0, 2)->text(), QString::fromLatin1(f.quantidade)) << f.fracionada;
        // A negative quantity is shown as zero in both formats, never with a minus sign.
        EXPECT_EQ(TextoQuantidadeEdit(7000, Decimal(-3)), QString::fromLatin1(f.fracionada[0] == 'S' ? "0,00" : "0")) << f.fracionada;
    }
    ExecutarComando(QStringLiteral("update conf set conf_usa_qtde_frac = 'N' where confempparcod = 7000"));
    // a plan over the customer's term is refused and the order keeps its plan
    ExecutarComando(QStringLiteral("update plpg set plpgpzmedio = 45 where plpgcod = 7020"));
    r.responder(QStringLiteral("OK"));
    // Plan 7020 was just given 45 days, over the 30 set for the customer at the start of the test.
    // The queued OK answers the refusal message.
    EXPECT_FALSE(janela.EscolherPlano(7020));
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Prazo maior que o permitido."));
    // Puts the plan back to 0 days, since other tests use company 7000's prices too.
    ExecutarComando(QStringLiteral("update plpg set plpgpzmedio = 0 where plpgcod = 7020"));
    // Ends the alteration while the window still exists, before it is destroyed at the end of the
    // test.
    janela.Cancelar();
}

// The window: the header is read-only outside editing and an alteration keeps the customer and
// the rep; in a new order a customer typed is described, a blocked one is refused and left out.
TEST_F(CabecalhoAprovacaoTest, JanelaClienteDigitado)
{
    // Customer 18206 marks this order. Further down it shows that customers tried on the new order
    // never reach the one altered before.
    const int alterado = pedido(QStringLiteral("pvcliparcod = 18206"));
    TFormPVAprov janela;
    DarTodosDireitos(janela, QStringLiteral("formpvaprov"));
    janela.show();
    janela.AbrirPedido(alterado);
    EXPECT_TRUE(janela.DBEdit4->isReadOnly());
    EXPECT_FALSE(janela.bbCli->isEnabled());
    ASSERT_TRUE(janela.tbAlterarClick());
    // an alteration keeps the customer and the sales rep: their codes and lists stay closed
    EXPECT_TRUE(janela.DBEdit4->isReadOnly());
    EXPECT_TRUE(janela.DBEdit1->isReadOnly());
    EXPECT_FALSE(janela.bbCli->isEnabled());
    EXPECT_FALSE(janela.bbRCA->isEnabled());
    // Of the two customer buttons, the one that would change the code is closed and this one stays
    // usable during an alteration.
    EXPECT_TRUE(janela.sbCli->isEnabled());
    EXPECT_FALSE(janela.DBEdit20->isReadOnly());
    EXPECT_TRUE(janela.DBEditUF->isReadOnly());   // no manifest sale
    // Each click moves the product search on to the next mode. The loop expects the three captions
    // in this order, ending at "Pro.".
    for (const char *modo : {"Ref.", "C.B.", "Pro."}) {
        janela.bbSetaClick();
        EXPECT_EQ(janela.bbPro->text(), QString::fromLatin1(modo));
    }
    janela.Cancelar();
    // a new order takes them
    ASSERT_TRUE(janela.tbNovoClick());
    // The new order already has a code at this point. The choices below are written to its row as
    // they are made, which is why the test can read them back without saving.
    const int p = janela.PedidoAtual();
    ASSERT_GT(p, 0);
    EXPECT_FALSE(janela.DBEdit4->isReadOnly());
    EXPECT_FALSE(janela.DBEdit1->isReadOnly());
    EXPECT_TRUE(janela.bbCli->isEnabled());
    EXPECT_TRUE(janela.bbRCA->isEnabled());
    auto &r = RespondedorDialogos::instancia();
    r.responder(QStringLiteral("OK"));
    // A plain block shows one message and stops there, so a single reply is queued.
    EXPECT_FALSE(janela.EscolherCliente(18203));
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Cliente Bloqueado."));
    // the automatic block: the warning, then the customer analysis
    r.responder(QStringLiteral("OK"));
    // The second reply is a function, because the dialog that follows is a window of its own: it
    // is checked to be a TFormExt and then closed by reject().
    r.responderCom([](QWidget *d) {
        auto *analise = qobject_cast<TFormExt *>(d);
        ASSERT_NE(analise, nullptr);
        analise->reject();
    });
    EXPECT_FALSE(janela.EscolherCliente(18204));
    // The refused code must not stay in the field, where it would look like the order's customer.
    EXPECT_TRUE(janela.DBEdit4->text().isEmpty());
    EXPECT_EQ(coluna(alterado, "pvcliparcod"), QStringLiteral("18206"));
    janela.DBEdit4->setFocus();
    janela.DBEdit4->setText(QStringLiteral("18201"));
    // One typed code fills the name, the document, the rep and the rep's name, and writes the
    // customer to the order. The checks below follow each of these.
    emit janela.DBEdit4->editingFinished();
    EXPECT_EQ(janela.EditCliDes->text(), QStringLiteral("CLIENTE 18201"));
    EXPECT_EQ(janela.DBEdit1->text(), QStringLiteral("18202"));
    EXPECT_EQ(janela.EditRcaDes->text(), QStringLiteral("RCA PRINCIPAL"));
    EXPECT_EQ(janela.EditCNPJCPF->text(), QStringLiteral("12.345.678/0001-99"));
    EXPECT_EQ(coluna(p, "pvcliparcod"), QStringLiteral("18201"));
    // the plan and charge type as their panels write them
    ExecutarComando(QStringLiteral("update pv set pvplpgcod = 18220, pvtccod = 18210 where pvcod = :0"), p);
    // The update went straight to the database, so the order is opened again to bring the plan and
    // the charge type into the window.
    janela.AbrirPedido(p);
    // the manifest operation opens the UF; the header check then wants it
    ASSERT_TRUE(janela.EscolherOperacao(18230));
    // The state field opens with the manifest operation. During the alteration above it stayed
    // closed because that order was an ordinary sale.
    EXPECT_FALSE(janela.DBEditUF->isReadOnly());
    r.responder(QStringLiteral("OK"));
    // The same header fails here and passes two steps later, and the state is the one thing that
    // changed in between.
    EXPECT_FALSE(janela.ValidarCabecalho());
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Na Venda Manifesto deve ser informado a UF."));
    EXPECT_TRUE(janela.EscolherUF(QStringLiteral("SP")));
    EXPECT_TRUE(janela.ValidarCabecalho());
    janela.DBEditPedCli->setText(QStringLiteral("PC-18200"));
    emit janela.DBEditPedCli->editingFinished();
    EXPECT_EQ(coluna(p, "pvpedcli"), QStringLiteral("PC-18200"));
    janela.Cancelar();
}

// The item panel: a product typed while "Aprovado" is the decision tells its loose units, and
// without any stock it is refused where the company locks products without stock.
TEST_F(CabecalhoAprovacaoTest, JanelaProdutoSemCaixaLivre)
{
    PrepararPrecosPedido7000();
    // The product has 5 units in stock and is sold in bundles of 12, so there is less than one
    // bundle. The stock row is reset even when it already exists, with nothing reserved, so the
    // available quantity is 5 whatever an earlier test left.
    ExecutarTodos({QStringLiteral("insert into pro (procod, prodes, proncm, proref) values (18300, 'PRODUTO A GRANEL', '34022000', 'REF-G') on conflict do nothing"),
                   QStringLiteral("insert into uve (uvecod, uveprocod, uvemult, uvepercdifpreco, uvedispven, uvedes, uveun) values "
                                  "(183001, 18300, 12, 0, 'S', 'FARDO', 'FD') on conflict do nothing"),
                   QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estaliqipi, estcstpiscofinscod) values (7000, 18300, 5, 0, 1) "
                                  "on conflict (estempparcod, estprocod) do update set estqtde = 5, estqtderes = 0"),
                   QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual, precopercdesc, precopercaum) values "
                                  "(7000, 18300, 10, 0, 0) on conflict do nothing"),
                   QStringLiteral("update conf set conftravaprodutosemestoque = 'S' where confempparcod = 7000")});
    const int p = NovoPedido(7000, QStringLiteral("TL"), 7009);
    ExecutarComando(QStringLiteral("update pv set pvsta = 'AP', pvcliparcod = 7001, pvrcaparcod = 7002, pvopnfcod = 7030, pvplpgcod = 7020, "
                                   "pvtccod = 7010 where pvcod = :0"),
                    p);
    TFormPVAprov janela;
    DarTodosDireitos(janela, QStringLiteral("formpvaprov"));
    janela.show();
    janela.AbrirPedido(p);
    ASSERT_TRUE(janela.tbAlterarClick());
    // The decision has to be marked before the product is typed, as the stock warning depends on
    // it. The button is found by the number of the enum value, so the group's ids must follow
    // DecisaoAprovacao.
    janela.GrupoSituacao->button(int(DecisaoAprovacao::Aprovado))->setChecked(true);
    auto &r = RespondedorDialogos::instancia();
    janela.EditCodPro->setText(QStringLiteral("18300"));
    r.responder(QStringLiteral("OK"));
    // The message about loose units does not refuse the product: it is told, answered with OK, and
    // the product stays.
    EXPECT_TRUE(janela.EditCodProExit());
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Existe no estoque! 5 unidades deste produto."));
    // The field counts whole bundles: 5 units of 12 make 0, although the message has just named 5
    // units.
    EXPECT_EQ(janela.EditEstoque->text(), QStringLiteral("0"));
    EXPECT_EQ(janela.EditValor->text(), QStringLiteral("120,00"));   // the book price of a unit, 12 to the bundle
    // With the stock gone and the company's lock still on, the same product now takes the other
    // path: the code is refused and its field emptied.
    ExecutarComando(QStringLiteral("update est set estqtde = 0 where estempparcod = 7000 and estprocod = 18300"));
    janela.EditCodPro->setText(QStringLiteral("18300"));
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(janela.EditCodProExit());
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Não existe estoque deste produto."));
    EXPECT_TRUE(janela.EditCodPro->text().isEmpty());
    // Turns the lock off again, as company 7000 is shared with other tests that type products.
    ExecutarComando(QStringLiteral("update conf set conftravaprodutosemestoque = 'N' where confempparcod = 7000"));
    janela.Cancelar();
}

// The stock warning of a product chosen while "Aprovado" is the decision: loose units are
// told, no stock at all warns and refuses only where the company locks products without stock.
TEST_F(CabecalhoAprovacaoTest, AvisoDeEstoqueDoProduto)
{
    // The available quantity is given in packagings, not in units: 0.417 with a multiplier of 12
    // stands for 5 loose units.
    const auto produto = [](const char *disponivel, int multiplicador) {
        TProdutoPedido p;
        p.disponivel = Decimal::deTexto(QString::fromLatin1(disponivel));
        p.multiplicador = Decimal(multiplicador);
        return p;
    };
    TContextoItemPedido comercial;
    comercial.empresa = 18200;
    comercial.statusOperacao = QStringLiteral("G");
    // Copied from the other context, so the operation's status is the one difference and must
    // alone explain why no warning comes.
    TContextoItemPedido fiscal = comercial;
    fiscal.statusOperacao = QStringLiteral("C");
    const QString semEstoque = QStringLiteral("Não existe estoque deste produto.");
    // One full packaging is enough to say nothing, as in the first row. Below that, loose units
    // give a message without a warning mark, and no stock gives a warning. Just the last row, with
    // the lock on, refuses the product.
    const struct {
        const char *caso;
        TContextoItemPedido ctx;
        TProdutoPedido p;
        bool aprovado, trava;
        QString mensagem;
        bool advertencia, recusar;
    } casos[] = {
        {"caixas livres", comercial, produto("2.5", 12), true, true, QString(), false, false},
        {"pendente: nada a dizer", comercial, produto("0", 12), false, true, QString(), false, false},
        {"operacao so fiscal", fiscal, produto("0", 12), true, true, QString(), false, false},
        {"unidades soltas", comercial, produto("0.417", 12), true, true, QStringLiteral("Existe no estoque! 5 unidades deste produto."), false, false},
        {"sem estoque, sem trava", comercial, produto("0", 12), true, false, semEstoque, true, false},
        {"sem estoque, com trava", comercial, produto("-1", 12), true, true, semEstoque, true, true},
    };
    for (const auto &c : casos) {
        // The lock is not a parameter of the function under test but a setting of the company, so
        // it is stored before each call.
        ExecutarComando(QStringLiteral("update conf set conftravaprodutosemestoque = :0 where confempparcod = 18200"),
                        QString::fromLatin1(c.trava ? "S" : "N"));
        const TAvisoEstoqueAprovacao a = AvisoEstoqueAprovacao(c.ctx, c.p, c.aprovado);
        EXPECT_EQ(a.mensagem, c.mensagem) << c.caso;
        EXPECT_EQ(a.advertencia, c.advertencia) << c.caso;
        EXPECT_EQ(a.recusar, c.recusar) << c.caso;
    }
    EXPECT_EQ(EstoqueMostradoAprovacao(produto("-1", 12)), Decimal());
    // Fractions are cut, not rounded: 2.917 packagings of 12 are 35 units, yet 2 are shown. The
    // line above does the same for a negative stock, shown as 0.
    EXPECT_EQ(EstoqueMostradoAprovacao(produto("2.917", 12)), Decimal(2));
}

// The header values that are not codes: each typed value written on both column sets, freight
// and insurance in the totals; a refused one changes nothing.
TEST_F(CabecalhoAprovacaoTest, ValoresDoCabecalho)
{
    const QString invalido = QStringLiteral("Valor inválido para o campo.");
    // The order has no items, so the totals checked further down consist of freight and insurance
    // alone.
    const int p = pedido(QStringLiteral("pvvlfrete = 4, pvvlseguro = 1, pvindice = 0"));
    // The rows build on each other, as they all change the same order. A refused row expects the
    // value left by the last accepted one, for example freight 0.00 from the empty text. Moving a
    // row means revisiting the expected values after it.
    const struct {
        const char *caso;
        ValorCabecalhoAprovacao valor;
        const char *texto;
        QString mensagem;
        const char *gravado;   // the current and the older column, "current|older"
    } casos[] = {
        {"frete com virgula", ValorCabecalhoAprovacao::Frete, "12,50", QString(), "12.50|12.50"},
        {"frete em centavos", ValorCabecalhoAprovacao::Frete, "0,125", QString(), "0.13|0.13"},
        {"frete vazio e zero", ValorCabecalhoAprovacao::Frete, "", QString(), "0.00|0.00"},
        {"seguro com milhar", ValorCabecalhoAprovacao::Seguro, "1.234,56", QString(), "1234.56|1234.56"},
        {"indice com seis casas", ValorCabecalhoAprovacao::Indice, "1,0525", QString(), "1.052500|1.052500"},
        {"frete negativo", ValorCabecalhoAprovacao::Frete, "-3", invalido, "0.00|0.00"},
        {"frete que nao e numero", ValorCabecalhoAprovacao::Frete, "12a", invalido, "0.00|0.00"},
        {"frete alem da coluna", ValorCabecalhoAprovacao::Frete, "10000000000000", invalido, "0.00|0.00"},
        {"seguro negativo", ValorCabecalhoAprovacao::Seguro, "-0,01", invalido, "1234.56|1234.56"},
        {"indice alem da coluna", ValorCabecalhoAprovacao::Indice, "1000000000", invalido, "1.052500|1.052500"},
    };
    const auto gravado = [p](ValorCabecalhoAprovacao v) {
        // Indexed by the enum value, so the expressions must stay in the order freight, insurance,
        // index. The index has a single column, which is read twice to keep the same
        // "current|older" shape.
        const char *pares[] = {"pvvlfrete || '|' || pvfrete", "pvvlseguro || '|' || pv_seguro", "pvindice || '|' || pvindice"};
        return coluna(p, pares[int(v)]);
    };
    for (const auto &c : casos) {
        // The message and the stored value are both checked: a refusal that had already written
        // something would pass the first check and fail the second.
        EXPECT_EQ(recusa([&] { EscolherValorAprovacao(p, 18200, c.valor, QString::fromLatin1(c.texto)); }), c.mensagem) << c.caso;
        EXPECT_EQ(gravado(c.valor), QString::fromLatin1(c.gravado)) << c.caso;
    }
    // freight and insurance enter the totals: the ordered total takes the freight, the served
    // total for loading both
    EscolherValorAprovacao(p, 18200, ValorCabecalhoAprovacao::Frete, QStringLiteral("10"));
    // Without items the ordered total is the freight, 10.00. The total for loading is 10 + 1234.56
    // = 1244.56.
    EXPECT_EQ(coluna(p, "pvvltotal || '|' || pvvt || '|' || pvvltotalatecar"), QStringLiteral("10.00|10.00|1244.56"));
    const TValoresCabecalhoAprovacao v = CarregarCabecalhoAprovacao(p, 18200).valores;
    EXPECT_EQ(v.frete, Decimal(10));
    EXPECT_EQ(v.seguro, Decimal::deTexto(QStringLiteral("1234.56")));
    // Stored with six places as 1.052500, it is compared here as a number, so the trailing zeros
    // don't matter.
    EXPECT_EQ(v.indice, Decimal::deTexto(QStringLiteral("1.0525")));

    // programmed date, remote code and the two boxes
    EscolherProgramadoAprovacao(p, 18200, QDate(2026, 3, 2));
    EXPECT_EQ(coluna(p, "pvdtprog || '|' || pvdprog"), QStringLiteral("2026-03-02|2026-03-02"));
    // An empty date is refused and the earlier one stays, which the next line confirms.
    EXPECT_EQ(recusa([&] { EscolherProgramadoAprovacao(p, 18200, QDate()); }), QStringLiteral("Data inválida, proceda a correção."));
    EXPECT_EQ(coluna(p, "pvdtprog"), QStringLiteral("2026-03-02"));
    // Spaces around the code are removed and the rest is cut to ten characters without a message,
    // so twelve letters keep their first ten. An empty text clears the code.
    const struct {
        const char *digitado, *gravado;
    } remotos[] = {{" R-18200 ", "R-18200"}, {"ABCDEFGHIJKL", "ABCDEFGHIJ"}, {"", ""}};
    for (const auto &r : remotos) {
        EscolherPedidoRemotoAprovacao(p, 18200, QString::fromLatin1(r.digitado));
        EXPECT_EQ(coluna(p, "pvcodrem"), QString::fromLatin1(r.gravado)) << r.digitado;
    }
    EXPECT_EQ(coluna(p, "pvacompanhamento || pv_acompanhamento_inscrestadual"), QStringLiteral("NN"));
    EscolherMarcaAprovacao(p, 18200, MarcaCabecalhoAprovacao::Acompanhamento, true);
    EscolherMarcaAprovacao(p, 18200, MarcaCabecalhoAprovacao::InscricaoAcompanhamento, true);
    EXPECT_EQ(coluna(p, "pvacompanhamento || pv_acompanhamento_inscrestadual"), QStringLiteral("SS"));
    // Clearing one box must leave the other as it was: "SS" becomes "NS".
    EscolherMarcaAprovacao(p, 18200, MarcaCabecalhoAprovacao::Acompanhamento, false);
    EXPECT_EQ(coluna(p, "pvacompanhamento || pv_acompanhamento_inscrestadual"), QStringLiteral("NS"));
    // Reads the values back through the service as well, so the stored S and N are also proved to
    // load as true and false.
    EXPECT_TRUE(CarregarValoresCabecalhoAprovacao(p, 18200).inscricaoAcompanhamento);
    EXPECT_FALSE(CarregarValoresCabecalhoAprovacao(p, 18200).acompanhamento);
}

// Freight, insurance and programmed date of the two column sets stay equal whichever set a
// writer uses.
TEST_F(CabecalhoAprovacaoTest, ColunasAntigasAcompanhamAsAtuais)
{
    // The changes are plain SQL statements that go through none of the approval functions, so the
    // columns must be kept equal beneath them.
    const int p = pedido();
    // The rows add up on one order: the freight of 3 from the first is still expected in the
    // second. The third sets both freight columns in one statement, 9 in the older and 5 in the
    // current, and 5 must win.
    const struct {
        const char *caso, *mudanca, *esperado;
    } casos[] = {
        {"frete pela coluna antiga", "pvfrete = 3", "3.00|3.00|0.00|0.00"},
        {"seguro pela coluna atual", "pvvlseguro = 2", "3.00|3.00|2.00|2.00"},
        {"ambas: a atual vence", "pvfrete = 9, pvvlfrete = 5", "5.00|5.00|2.00|2.00"},
    };
    for (const auto &c : casos) {
        ExecutarComando(QStringLiteral("update pv set %1 where pvcod = :0").arg(QString::fromLatin1(c.mudanca)), p);
        EXPECT_EQ(coluna(p, "pvvlfrete || '|' || pvfrete || '|' || pvvlseguro || '|' || pv_seguro"), QString::fromLatin1(c.esperado)) << c.caso;
    }
    // The date is followed from the older column to the current one, the direction the freight
    // took in the first row.
    ExecutarComando(QStringLiteral("update pv set pvdprog = '2026-04-05' where pvcod = :0"), p);
    EXPECT_EQ(coluna(p, "pvdtprog"), QStringLiteral("2026-04-05"));
    // an order stored with the older columns only
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvfrete, pv_seguro, pvdprog) values (918290, 18200, 7, 1.5, '2026-05-06')"));
    // An insert must fill the current columns too, not just a later update.
    EXPECT_EQ(coluna(918290, "pvvlfrete || '|' || pvvlseguro || '|' || pvdtprog"), QStringLiteral("7.00|1.50|2026-05-06"));
}

// An alteration begins: the programmed date becomes the server's date (given back when the
// alteration is given up, unless another was typed), and a freight or an insurance without
// value becomes 0, as in databases whose older columns still accept none.
TEST_F(CabecalhoAprovacaoTest, InicioDaAlteracao)
{
    // Today is asked of the database, not of the computer running the test, because the two clocks
    // may disagree about the date.
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    const int p = pedido(QStringLiteral("pvdtprog = '2026-01-10', pvvlfrete = 7"));
    // The returned value remembers the date that is about to be replaced. It must be kept until
    // the alteration ends, as DesistirAlteracaoAprovacao needs it to give the date back.
    TInicioAlteracaoAprovacao inicio = IniciarAlteracaoAprovacao(p, 18200);
    EXPECT_EQ(inicio.programadoAntes, QDate(2026, 1, 10));
    // Both date columns take the new date, while a freight that already has a value, here 7, is
    // left alone.
    EXPECT_EQ(coluna(p, "pvdtprog || '|' || pvdprog || '|' || pvvlfrete || '|' || pvfrete"), hoje.toString(Qt::ISODate) + QStringLiteral("|") + hoje.toString(Qt::ISODate) + QStringLiteral("|7.00|7.00"));
    DesistirAlteracaoAprovacao(p, 18200, inicio);
    EXPECT_EQ(coluna(p, "pvdtprog"), QStringLiteral("2026-01-10"));
    // a date typed during the alteration stays
    inicio = IniciarAlteracaoAprovacao(p, 18200);
    EscolherProgramadoAprovacao(p, 18200, QDate(2026, 2, 20));
    DesistirAlteracaoAprovacao(p, 18200, inicio);
    // Putting back 2026-01-10 here would lose what the user typed.
    EXPECT_EQ(coluna(p, "pvdtprog"), QStringLiteral("2026-02-20"));

    // freight and insurance without value
    const QStringList colunas{QStringLiteral("pvvlfrete"), QStringLiteral("pvfrete"), QStringLiteral("pvvlseguro"), QStringLiteral("pv_seguro")};
    // The columns don't accept null as they stand, so the constraint is dropped for the length of
    // this check and restored below.
    for (const QString &c : colunas) ExecutarComando(QStringLiteral("alter table pv alter column %1 drop not null").arg(c));
    ExecutarComando(QStringLiteral("update pv set pvvlfrete = null, pvvlseguro = null where pvcod = :0"), p);
    // An empty result shows that the older columns became null as well, so the function starts
    // with all four columns without value.
    EXPECT_EQ(coluna(p, "pvfrete") + coluna(p, "pv_seguro"), QString());
    IniciarAlteracaoAprovacao(p, 18200);
    // Read before the clean-up below, which also writes zeros and would hide a value that the
    // function had left null.
    const QString depois = coluna(p, "pvvlfrete || '|' || pvfrete || '|' || pvvlseguro || '|' || pv_seguro");
    for (const QString &c : colunas) {
        // The constraint can't be restored while some row still holds a null, so these are filled
        // first.
        ExecutarComando(QStringLiteral("update pv set %1 = 0 where %1 is null").arg(c));
        ExecutarComando(QStringLiteral("alter table pv alter column %1 set not null").arg(c));
    }
    EXPECT_EQ(depois, QStringLiteral("0.00|0.00|0.00|0.00"));
}

// The window: the values are read-only outside editing; "Alterar" shows the server's date; a
// freight typed enters the totals, a refused one is told and the edit shows the order's
// value; the boxes and the remote code are written; Enter in the freight wants the header
// complete; Esc gives the programmed date back.
TEST_F(CabecalhoAprovacaoTest, JanelaValoresDoCabecalho)
{
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    const int p = pedido(QStringLiteral("pvdtprog = '2026-01-10'"));
    TFormPVAprov janela;
    DarTodosDireitos(janela, QStringLiteral("formpvaprov"));
    janela.show();
    janela.AbrirPedido(p);
    auto *data = janela.findChild<QDateEdit *>(QStringLiteral("DBEditDtProg"));
    auto *frete = janela.findChild<QLineEdit *>(QStringLiteral("DBEditFrete"));
    auto *seguro = janela.findChild<QLineEdit *>(QStringLiteral("DBEditSeguro"));
    auto *indice = janela.findChild<QLineEdit *>(QStringLiteral("DBEditIndice"));
    auto *remoto = janela.findChild<QLineEdit *>(QStringLiteral("DBEditPedRemoto"));
    auto *acomp = janela.findChild<QCheckBox *>(QStringLiteral("DBCheckBoxAcomp"));
    auto *ieAcomp = janela.findChild<QCheckBox *>(QStringLiteral("DBCheckBoxIEAcomp"));
    // Stops the test if a control is missing or has another object name, since the lines below use
    // these pointers without further checks.
    ASSERT_TRUE(data && frete && seguro && indice && remoto && acomp && ieAcomp);
    EXPECT_EQ(data->date(), QDate(2026, 1, 10));
    EXPECT_EQ(frete->text(), QStringLiteral("0,00"));
    EXPECT_TRUE(frete->isReadOnly());
    EXPECT_TRUE(data->isReadOnly());
    EXPECT_FALSE(acomp->isEnabled());

    ASSERT_TRUE(janela.tbAlterarClick());
    // The date on screen changes from 2026-01-10 to today as soon as the alteration begins,
    // without the user touching the field.
    EXPECT_EQ(data->date(), hoje);
    EXPECT_FALSE(frete->isReadOnly());
    EXPECT_TRUE(acomp->isEnabled());
    auto &r = RespondedorDialogos::instancia();
    // The rows work on one order and their expected values add up. A refused text is replaced on
    // screen by the stored value, as "-2" by "0,00". The index is shown with two places, "1,10",
    // but stored with six.
    const struct {
        QLineEdit *edit;
        const char *texto;
        bool recusado;
        const char *mostrado, *gravado;
    } casos[] = {
        {frete, "15,5", false, "15,50", "15.50|0.00|0.000000"},
        {seguro, "-2", true, "0,00", "15.50|0.00|0.000000"},
        {seguro, "2,25", false, "2,25", "15.50|2.25|0.000000"},
        {indice, "1,1", false, "1,10", "15.50|2.25|1.100000"},
        {frete, "x", true, "15,50", "15.50|2.25|1.100000"},
    };
    for (const auto &c : casos) {
        c.edit->setFocus();
        c.edit->setText(QString::fromLatin1(c.texto));
        // The reply is queued just for refused texts. Queued for an accepted one, it would remain
        // unused and fail the check in TearDown.
        if (c.recusado) r.responder(QStringLiteral("OK"));
        emit c.edit->editingFinished();
        if (c.recusado) {
            EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Valor inválido para o campo.")) << c.texto;
        }
        EXPECT_EQ(c.edit->text(), QString::fromLatin1(c.mostrado)) << c.texto;
        EXPECT_EQ(coluna(p, "pvvlfrete || '|' || pvvlseguro || '|' || pvindice"), QString::fromLatin1(c.gravado)) << c.texto;
    }
    // The ordered total on the label holds the freight of 15.50 and not the insurance of 2.25.
    EXPECT_TRUE(janela.LabelTotais->text().startsWith(QStringLiteral("Valor Pedido: 15,50"))) << janela.LabelTotais->text().toStdString();

    acomp->click();
    ieAcomp->click();
    // The click alone is enough: the boxes are written at once, with no need to leave a field or
    // save.
    EXPECT_EQ(coluna(p, "pvacompanhamento || pv_acompanhamento_inscrestadual"), QStringLiteral("SS"));
    remoto->setText(QStringLiteral("R77"));
    emit remoto->editingFinished();
    EXPECT_EQ(coluna(p, "pvcodrem"), QStringLiteral("R77"));

    // Enter in the freight: the header check first
    ExecutarComando(QStringLiteral("update pv set pvopnfcod = null where pvcod = :0"), p);
    r.responder(QStringLiteral("OK"));
    // Only returnPressed is emitted, so the message must come from the header check and not from
    // writing the freight. The operation was removed directly in the database, so the check has to
    // see the stored order.
    emit frete->returnPressed();
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Informe a Operação da Nota Fiscal."));

    // Gives up the alteration. No date was typed in between, so the earlier one returns to the
    // database and to the screen, and the fields close again.
    janela.Cancelar();
    EXPECT_EQ(coluna(p, "pvdtprog"), QStringLiteral("2026-01-10"));
    EXPECT_EQ(data->date(), QDate(2026, 1, 10));
    EXPECT_TRUE(frete->isReadOnly());
}

} // namespace
