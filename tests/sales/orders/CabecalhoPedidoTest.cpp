// The order header without the window: the lookups of its codes, the header checks and save,
// alteration and give-up, the block details and the footer.
#include "sales/orders/AlteracaoPedido.h"
#include "sales/orders/CabecalhoPedido.h"
#include "sales/orders/LookupsPedido.h"
#include "sales/orders/RelatorioPV.h"
#include "sales/orders/RodapePedido.h"
#include "sales/orders/ServicoAutorizacaoDesconto.h"
#include "sales/orders/ServicoPedido.h"
#include "PedidoTeste.h"

#include "framework/business/EdicaoUsuario.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/search/EventoSQLLookup.h"
#include "support/JanelaTeste.h"

#include <QTextDocument>

namespace {

// Runs the order functions against rows in a database and checks what they return or throw as well
// as what is left stored in pv, est and descpv. SetUp lays down codes in the 58xx range that the
// expected values depend on. From there pedidoNovo creates an order in a chosen status, and
// cabecalhoValido turns it into a header that passes validation, which a test then spoils or
// saves. Where one rule has many variants, a local table of cases drives a single loop, so the
// rounds share the database and must undo or overwrite what the round before them left.
class CabecalhoPedidoTest : public TesteComBanco {
protected:
    // Company 5800 with a customer (5801, main rep 5802, alternative rep 5803), a boleto
    // charge type for terms 1..60 and a cash one, a 30-day plan and a cash plan, an operation
    // linked to the company that sells to CPF and one that does not.
    void SetUp() override
    {
        // The base set-up comes first, then company and customer, because the statements below
        // update or refer to rows 5800 and 5801.
        TesteComBanco::SetUp();
        PrepararEmpresaPedido(5800);
        PrepararClientePedido(5801);
        // Matches the user code the tests pass as the one who creates, alters and saves orders.
        ParceiroUsuarioLogado = 5809;
        // The statements run in list order, parents before the rows that refer to them. An insert
        // with "on conflict do nothing" keeps a row that already exists with whatever values it
        // has, so the updates force the ones the tests rely on: supervisor 5805 for rep 5802,
        // which a saved order must show in pvsupparcod, and a 30-day limit in clipz, which lets
        // plan 5820 (30 days) through and stops plan 5822 (90 days).
        ExecutarTodos({
            QStringLiteral("insert into par (parcod, pardes, parsit) values (5802, 'RCA PRINCIPAL', 'A'), (5803, 'RCA ALTERNATIVO', 'A'), "
                           "(5804, 'RCA OUTRO', 'A'), (5805, 'SUPERVISOR', 'A'), (5809, 'USUARIO', 'A') on conflict do nothing"),
            QStringLiteral("update par set parsit = 'A' where parcod = 5801"),
            QStringLiteral("insert into rca (rcaparcod, rcasupparcod) values (5802, 5805), (5803, null), (5804, null) on conflict do nothing"),
            QStringLiteral("update rca set rcasupparcod = 5805 where rcaparcod = 5802"),
            QStringLiteral("update cli set clircaparcod = 5802, clipz = 30 where cliparcod = 5801"),
            QStringLiteral("insert into clirca (clircacliparcod, clircarcaparcod) values (5801, 5803)"),
            QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tccom, tcpzmediomin, tcpzmediomax) values (5810, 'BOLETO', 'BO', 'S', 1, 60), "
                           "(5811, 'DINHEIRO', 'DH', 'S', 0, 0) on conflict do nothing"),
            QStringLiteral("insert into clitc (clitccliparcod, clitctccod, clitcseq) values (5801, 5810, 1), (5801, 5811, 2)"),
            QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgpzmedio, plpgnumparc, plpgdisp, plpgtipo) values "
                           "(5820, 'PLANO 30', 30, 1, 'S', 'P'), (5821, 'A VISTA', 0, 1, 'S', 'P'), (5822, 'PLANO 90', 90, 3, 'S', 'P') "
                           "on conflict do nothing"),
            QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta, opnfsit, opnfnat, opnftopnfcod) values "
                           "(5830, 'VENDA CPF', 'GC', 'A', 'S', 'VE'), (5831, 'VENDA CNPJ', 'GC', 'A', 'S', 'VE'), (5832, 'VENDA FISCAL', 'C', 'A', 'S', 'VE') "
                           "on conflict do nothing"),
            QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eol_vende_cpf) values (5800, 5830, 'S'), (5800, 5831, 'N'), (5800, 5832, 'S')"),
        });
    }

    // Writes the status straight into the row after creation, so a test can start from a status
    // such as FT or EX without passing through the rules that lead there. It leaves pvsit alone; a
    // test that depends on pvsit sets it itself.
    int pedidoNovo(const QString &status = QStringLiteral("AA"))
    {
        const int p = NovoPedido(5800, QStringLiteral("TL"), 5809);
        ExecutarComando(QStringLiteral("update pv set pvsta = :0 where pvcod = :1"), {status, p});
        return p;
    }

    // Loads the stored order and replaces five codes in memory only; nothing reaches the database
    // until the header is saved. The codes agree with each other: plan 5820 averages 30 days,
    // which lies inside the 1 to 60 range of charge type 5810. The status stays as loaded.
    TCabecalhoPedido cabecalhoValido(int pedido)
    {
        TCabecalhoPedido c = CarregarCabecalhoPedido(pedido, 5800);
        c.cliente = 5801;
        c.rca = 5802;
        c.operacao = 5830;
        c.plano = 5820;
        c.cobranca = 5810;
        return c;
    }

    // Asks the same question through both forms of the lookup, by code and by list, and is true
    // only when both find the code. A filter added to one form but not the other therefore breaks
    // the cases that expect a hit.
    bool encontra(TCampoLookupPedido campo, const TContextoLookupPedido &ctx, int codigo)
    {
        // Parameters are positional: the searched code fills the first placeholder and the
        // context's own parameters follow, in the order ParametrosLookupPedido gives them.
        QVariantList args{codigo};
        args += ParametrosLookupPedido(campo, ctx);
        return ExisteRegistro(SQLLookupPedido(campo, slDescricao, ctx), QVariant(args)) && listaTem(campo, ctx, codigo);
    }
    // Opens the list form with "%" as the search text, which matches any description, so only the
    // context's filters decide which rows come back. The code is read from column 0, so the list
    // query must keep it as its first column.
    bool listaTem(TCampoLookupPedido campo, const TContextoLookupPedido &ctx, int codigo)
    {
        QVariantList args{QStringLiteral("%")};
        args += ParametrosLookupPedido(campo, ctx);
        auto q = AbrirConsulta(SQLLookupPedido(campo, slLista, ctx), QVariant(args));
        for (q->primeiro(); !q->eof(); q->proximo())
            if (q->valor(0).toInt() == codigo) return true;
        return false;
    }
};

TEST_F(CabecalhoPedidoTest, LookupsDoCabecalho)
{
    // Customer 5806 belongs to rep 5804 and has plan 5822 granted in cliplpg. It serves as the
    // customer rep 5803 must not see, and as the one who gets a 90-day plan through the grant.
    ExecutarTodos({QStringLiteral("insert into par (parcod, pardes, parsit) values (5806, 'CLIENTE DO OUTRO', 'A') on conflict do nothing"),
                   QStringLiteral("insert into cli (cliparcod, clircaparcod) values (5806, 5804) on conflict do nothing"),
                   QStringLiteral("insert into cliplpg (cliplpgcliparcod, cliplpgplpgcod) values (5806, 5822)")});
    // Leaves clienteCPF at its default, which the operation cases below count as a CPF customer:
    // 5830 is found and 5831, linked with eol_vende_cpf 'N', is not.
    TContextoLookupPedido semCliente;
    semCliente.empresa = 5800;
    TContextoLookupPedido comCliente = semCliente;
    comCliente.cliente = 5801;
    // Turning the CPF flag off is what makes operation 5831 available in this context.
    comCliente.clienteCPF = false;
    // An average term of 30 fits the 1 to 60 range of charge type 5810 and misses the 0 to 0 range
    // of 5811.
    TContextoLookupPedido prazo30 = comCliente;
    prazo30.prazoMedio = 30;
    // Rep 5803 is tied to customer 5801 only through clirca, since the main rep there is 5802, so
    // a hit shows that the alternative link counts too.
    TContextoLookupPedido comRCA = semCliente;
    comRCA.rca = 5803;
    TContextoLookupPedido outro = semCliente;
    outro.cliente = 5806;
    // With items already on the order and a current operation of status C, the choice narrows to C
    // and GC. Operation 5832 has status C and must remain available.
    TContextoLookupPedido fiscalComItens = comCliente;
    fiscalComItens.statusOperacao = QStringLiteral("C");
    fiscalComItens.temItens = true;
    const struct {
        const char *caso;
        TCampoLookupPedido campo;
        TContextoLookupPedido ctx;
        int codigo;
        bool achado;
    } casos[] = {
        {"rca sem cliente: qualquer ativo", TCampoLookupPedido::Rca, semCliente, 5804, true},
        {"rca principal do cliente", TCampoLookupPedido::Rca, comCliente, 5802, true},
        {"rca alternativo do cliente", TCampoLookupPedido::Rca, comCliente, 5803, true},
        {"rca que nao atende o cliente", TCampoLookupPedido::Rca, comCliente, 5804, false},
        {"cliente do rca alternativo", TCampoLookupPedido::Cliente, comRCA, 5801, true},
        {"cliente de outro rca", TCampoLookupPedido::Cliente, comRCA, 5806, false},
        {"cobranca cuja faixa contem o prazo", TCampoLookupPedido::Cobranca, prazo30, 5810, true},
        {"cobranca a vista fora da faixa", TCampoLookupPedido::Cobranca, prazo30, 5811, false},
        {"plano dentro do prazo do cliente", TCampoLookupPedido::Plano, comCliente, 5820, true},
        {"plano acima do prazo do cliente", TCampoLookupPedido::Plano, comCliente, 5822, false},
        {"plano concedido ao cliente", TCampoLookupPedido::Plano, outro, 5822, true},
        {"operacao que vende a CPF para CPF", TCampoLookupPedido::Operacao, semCliente, 5830, true},
        {"operacao sem venda a CPF para CPF", TCampoLookupPedido::Operacao, semCliente, 5831, false},
        {"operacao sem venda a CPF para CNPJ", TCampoLookupPedido::Operacao, comCliente, 5831, true},
        {"itens sob operacao fiscal: so C e GC", TCampoLookupPedido::Operacao, fiscalComItens, 5832, true},
        {"empresa", TCampoLookupPedido::Empresa, semCliente, 5800, true},
    };
    // Streaming the case text names the failing row, since the loop reports the same source line
    // for all of them.
    for (const auto &c : casos) EXPECT_EQ(encontra(c.campo, c.ctx, c.codigo), c.achado) << c.caso;
    // The result is compared as literal SQL text, including the spaces, quotes and order of the
    // codes. Only status C together with items drops G from the list; C without items, or GC with
    // items, keeps G, GC and C.
    EXPECT_EQ(FiltroStatusOperacaoPedido(QStringLiteral("C"), true), QStringLiteral(" ('C','GC') "));
    EXPECT_EQ(FiltroStatusOperacaoPedido(QStringLiteral("C"), false), QStringLiteral(" ('G','GC','C') "));
    EXPECT_EQ(FiltroStatusOperacaoPedido(QStringLiteral("GC"), true), QStringLiteral(" ('G','GC','C') "));
}

// Each case starts from a valid header and makes at most one change to it or to the stored status,
// so the message and field that come back can be traced to that single cause.
TEST_F(CabecalhoPedidoTest, ValidacaoDoCabecalho)
{
    const int pedido = pedidoNovo();
    const struct {
        const char *caso;
        // Spoils the header in memory. It does nothing in the cases where the stored status alone
        // must cause the refusal.
        std::function<void(TCabecalhoPedido &)> mudar;
        const char *armazenado;   // stored status (nullptr: leave)
        const char *mensagem;
        // Field named by the exception; empty when the refusal concerns the order as a whole. For
        // the boleto case it is "cobranca", although the value changed is the plan.
        const char *campo;
    } casos[] = {
        {"sem vendedor", [](TCabecalhoPedido &c) { c.rca = 0; }, nullptr, "Informe o Vendedor (RCA).", "rca"},
        {"sem cliente", [](TCabecalhoPedido &c) { c.cliente = 0; }, nullptr, "Informe o Cliente.", "cliente"},
        {"sem operacao", [](TCabecalhoPedido &c) { c.operacao = 0; }, nullptr, "Informe a Operação da Nota Fiscal.", "operacao"},
        {"sem plano", [](TCabecalhoPedido &c) { c.plano = 0; }, nullptr, "Informe o Plano de Pagamento.", "plano"},
        {"sem cobranca", [](TCabecalhoPedido &c) { c.cobranca = 0; }, nullptr, "Informe a Cobrança.", "cobranca"},
        {"boleto em plano a vista", [](TCabecalhoPedido &c) { c.plano = 5821; }, nullptr, "Cobrança inválida para esse plano de pagamento", "cobranca"},
        {"status faturado escolhido", [](TCabecalhoPedido &c) { c.status = QStringLiteral("FT"); }, nullptr,
         "Este pedido não pode ter seu Status mudado para \"Faturado\".", ""},
        {"pedido ja excluido", [](TCabecalhoPedido &) {}, "EX", "Este pedido não está mais disponível para alteração.", ""},
        {"pedido separado sem direito", [](TCabecalhoPedido &) {}, "MP", "Este pedido não está mais disponível para alteração.", ""},
    };
    for (const auto &c : casos) {
        // The order is shared by all rounds, so its status is rewritten each time. A null entry
        // means AA, which keeps a case from inheriting the EX or MP of an earlier one.
        ExecutarComando(QStringLiteral("update pv set pvsta = :0 where pvcod = :1"), {QString::fromLatin1(c.armazenado ? c.armazenado : "AA"), pedido});
        TCabecalhoPedido cab = cabecalhoValido(pedido);
        // Set after loading, so the header and the second argument of the validation both say AA.
        // In the EX and MP cases the stored row then disagrees with them, and the refusal has to
        // come from there.
        cab.status = QStringLiteral("AA");
        c.mudar(cab);
        try {
            ValidarCabecalhoPedido(cab, QStringLiteral("AA"));
            // Reached only when the validation accepts the header, which fails the case.
            ADD_FAILURE() << c.caso;
        } catch (const ErroCabecalhoPedido &e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(c.mensagem)) << c.caso;
            EXPECT_EQ(e.campo(), QString::fromLatin1(c.campo)) << c.caso;
        }
    }
}

// Saves the header under three statuses and checks the order row and the stock reserve after each,
// then covers a save with an open discount request and a refused save.
TEST_F(CabecalhoPedidoTest, GravacaoDoCabecalho)
{
    // The reserve starts at 0, so the quantity read later comes from the orders of this test.
    ExecutarTodos({QStringLiteral("insert into pro (procod, prodes) values (5850, 'PRODUTO') on conflict do nothing"),
                   QStringLiteral("insert into est (estempparcod, estprocod, estqtderes) values (5800, 5850, 0)")});
    const struct {
        const char *status;
        const char *situacao;
        // Expected estqtderes after the save. The item holds 2 units with a multiplier of 3, so a
        // reserving status gives 2 x 3 = 6, and AP gives 0.
        int reservado;
    } casos[] = {{"AP", "BLOQUEADO", 0}, {"AA", "APROVADO", 6}, {"AB", "APROVADO", 6}};
    for (const auto &c : casos) {
        const int pedido = pedidoNovo(QStringLiteral("AP"));
        ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviuvemult, pvivlven) "
                                       "values (:0, 5800, 5850, 1, 1, 2, 2, 3, 10)"),
                        pedido);
        // Marks the order as being edited by 5809. The 0 expected in pvusuparcodalterando further
        // down shows that saving clears the marker.
        ASSERT_TRUE(MarcarEdicaoUsuario(true, QStringLiteral("pedido"), pedido, 5809));
        // Puts a note in the row that differs from the one both header copies will carry. If the
        // save wrote the note regardless, GUARDADA would be replaced and the comparison below
        // would fail.
        ExecutarComando(QStringLiteral("update pv set pvobsped = 'GUARDADA' where pvcod = :0"), pedido);
        TCabecalhoPedido anterior = CarregarCabecalhoPedido(pedido, 5800);
        anterior.obsPedido = QStringLiteral("CARREGADA");
        TCabecalhoPedido cab = cabecalhoValido(pedido);
        cab.status = QString::fromLatin1(c.status);
        cab.obsPedido = QStringLiteral("CARREGADA");   // unchanged since loaded: not written
        cab.obsNF = QStringLiteral("NOTA");
        // Freight adds to the item: 2 x 10 + 5 gives the 25.00 expected in pvvltotal.
        cab.frete = Decimal(5);
        // The return value tells whether the order ended up blocked: false here, where pvbloq is
        // N, and true further down, where an open request leaves it at S.
        EXPECT_FALSE(GravarCabecalhoPedido(cab, anterior, QStringLiteral("AP"), 5809)) << c.status;
        // Joins the columns into one string so a single comparison covers them. The coalesce is
        // needed because joining with a null would turn the whole string null once the marker is
        // cleared.
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsit || '|' || pvsta || '|' || pvbloq || '|' || pvsupparcod || '|' || "
                                                             "coalesce(pvusuparcodalterando, 0) || '|' || pvobsped || '|' || pvobsnf || '|' || pvvltotal "
                                                             "from pv where pvcod = :0"),
                                             pedido)),
                  QStringLiteral("%1|%2|N|5805|0|GUARDADA|NOTA|25.00").arg(QString::fromLatin1(c.situacao), QString::fromLatin1(c.status)));
        EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select estqtderes from est where estempparcod = 5800 and estprocod = 5850"))),
                  c.reservado)
            << c.status;
        // Takes this order out and reworks the reserve before the next round. AA and AB each
        // expect 6, which would not hold if an earlier order still counted towards the same stock
        // row.
        ExecutarComando(QStringLiteral("update pv set pvsta = 'EX' where pvcod = :0"), pedido);
        ExecutarComando(QStringLiteral("select f_tratar_reserva(5800)"));
    }
    // an open discount request blocks the order on save
    const int pedido = pedidoNovo();
    // The same header is then passed as both current and previous, so the block cannot come from a
    // changed field.
    TServicoAutorizacaoDesconto().SolicitarAutorizacaoPedido(pedido, Decimal(1), Decimal(5), Decimal(), Decimal());
    TCabecalhoPedido cab = cabecalhoValido(pedido);
    EXPECT_TRUE(GravarCabecalhoPedido(cab, cab, QStringLiteral("AA"), 5809));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvbloq from pv where pvcod = :0"), pedido)), QStringLiteral("S"));
    // a refused header writes nothing
    cab.cliente = 0;
    // The status changes along with the missing customer, so a partial write would show. The row
    // must still read AA and 5801, as the previous save left it.
    cab.status = QStringLiteral("AP");
    EXPECT_THROW(GravarCabecalhoPedido(cab, cab, QStringLiteral("AA"), 5809), ErroCabecalhoPedido);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta || pvcliparcod from pv where pvcod = :0"), pedido)), QStringLiteral("AA5801"));
}

// Covers who may reopen an order and in which status, then the two ways of giving up: an altered
// order goes back to APROVADO, a new one becomes EX.
TEST_F(CabecalhoPedidoTest, AlteracaoEDesistencia)
{
    // This name appears in the message that refuses an order held by another user.
    ExecutarTodos({QStringLiteral("insert into par (parcod, pardes) values (5808, 'OUTRO USUARIO') on conflict do nothing")});
    const struct {
        const char *status;
        const char *mensagem;   // "" alters
    } casos[] = {
        {"MP", "Pedido já foi Separado. Solicite ao supervisor a alteração do pedido."},
        {"SP", "Pedido já foi Separado. Solicite ao supervisor a alteração do pedido."},
        {"MT", "Pedido já foi Carregado. Solicite ao supervisor a exclusão do pedido."},
        {"FT", "Pedido já foi Faturado."},
        {"EX", "Este pedido não está mais disponível para alteração."},
        {"AA", ""},
    };
    for (const auto &c : casos) {
        const int pedido = pedidoNovo(QString::fromLatin1(c.status));
        // A known pvsit makes both outcomes visible: it turns to DIGITANDO when the alteration
        // starts and stays APROVADO when it is refused.
        ExecutarComando(QStringLiteral("update pv set pvsit = 'APROVADO' where pvcod = :0"), pedido);
        try {
            IniciarAlteracaoPedido(pedido, 5809);
            // Reached only when nothing was thrown, so a case that expects a message fails here.
            EXPECT_STREQ(c.mensagem, "") << c.status;
            EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsit || pvusuparcodalterando from pv where pvcod = :0"), pedido)),
                      QStringLiteral("DIGITANDO5809"));
        } catch (const ErroAlteracaoPedido &e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(c.mensagem)) << c.status;
            EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsit from pv where pvcod = :0"), pedido)), QStringLiteral("APROVADO"));
        }
    }
    // another user's live marker refuses; the user's own marker does not
    const int pedido = pedidoNovo();
    // The marker belongs to 5808, so 5809 is refused below while 5808 may go on. That accepted
    // call also puts the order in alteration for the give-up steps that follow.
    ASSERT_TRUE(MarcarEdicaoUsuario(true, QStringLiteral("pedido"), pedido, 5808));
    try {
        IniciarAlteracaoPedido(pedido, 5809);
        ADD_FAILURE();
    } catch (const ErroAlteracaoPedido &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Este pedido não pode ser alterado pois já está sendo pelo usuário :OUTRO USUARIO!"));
    }
    IniciarAlteracaoPedido(pedido, 5808);

    // giving up an altered order: the charge type must fit the plan, then back to APROVADO
    ExecutarComando(QStringLiteral("update pv set pvplpgcod = 5821, pvtccod = 5810 where pvcod = :0"), pedido);
    // Plan 5821 averages 0 days, outside the 1 to 60 range of charge type 5810, so giving up is
    // refused. The same call passes once the plan is 5820. The third argument is false for an
    // altered order and true for a new one.
    EXPECT_THROW(DesistirPedido(5800, pedido, false, 5808), ErroAlteracaoPedido);
    ExecutarComando(QStringLiteral("update pv set pvplpgcod = 5820 where pvcod = :0"), pedido);
    DesistirPedido(5800, pedido, false, 5808);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsit || pvsta || coalesce(pvusuparcodalterando, 0) from pv where pvcod = :0"), pedido)),
              QStringLiteral("APROVADOAA0"));
    // giving up a new order excludes it with its requests
    const int novo = pedidoNovo();
    // Gives the new order a row in descpv, so that its absence after the give-up proves the
    // removal.
    TServicoAutorizacaoDesconto().SolicitarAutorizacaoPedido(novo, Decimal(1), Decimal(5), Decimal(), Decimal());
    DesistirPedido(5800, novo, true, 5809);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), novo)), QStringLiteral("EX"));
    EXPECT_FALSE(ExisteRegistro(QStringLiteral("select 1 from descpv where descpvpvcod = :0"), novo));
}

// Follows one discount request from open to authorized through the text shown for the block, then
// checks the footer figures of the same order.
TEST_F(CabecalhoPedidoTest, DetalhesDoBloqueioERodape)
{
    const int pedido = pedidoNovo();
    EXPECT_EQ(DetalhesBloqueioPedido(pedido), QString());   // no items
    // The figures are chosen so the footer can be worked out by hand: 4 units at 25 from the table
    // and 20 sold, 3 of ST, 1 of IPI, 2 of insurance, no freight, and one instalment of 50.
    ExecutarTodos({QStringLiteral("insert into pro (procod, prodes) values (5851, 'PRODUTO') on conflict do nothing"),
                   QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviuvemult, pvivltab, pvivlven, "
                                  "pvivlst, pvivlipi) values (%1, 5800, 5851, 1, 1, 4, 4, 1, 25, 20, 3, 1)")
                       .arg(pedido),
                   QStringLiteral("update pv set pvbloq = 'S', pvvldesc = 20, pvvlseguro = 2, pvvlfrete = 0 where pvcod = %1").arg(pedido),
                   QStringLiteral("insert into pvplpg (pvplpgpvcod, pvplpgparc, pvplpgtccod, pvplpgdtvenc, pvplpgv) values (%1, 1, 5810, current_date, 50)")
                       .arg(pedido)});
    ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), pedido);
    const int req = TServicoAutorizacaoDesconto().SolicitarAutorizacaoPedido(pedido, Decimal(1), Decimal(5), Decimal(), Decimal());
    // The text depends on the state of the request, so the order of these steps matters: waiting
    // while it has no opinion, then the reason given, then the authorization.
    EXPECT_EQ(DetalhesBloqueioPedido(pedido), QStringLiteral("Aguardando autorização"));
    RegistrarParecer({req}, true, QStringLiteral("CARO"), 5805);
    // The leading separator is part of the expected text.
    EXPECT_EQ(DetalhesBloqueioPedido(pedido), QStringLiteral(" - CARO"));
    ExecutarComando(QStringLiteral("update descpv set descpvparecer = 'A' where descpvcod = :0"), req);
    EXPECT_EQ(DetalhesBloqueioPedido(pedido), QStringLiteral("Pedido autorizado com sucesso"));
    // pvbloq was set to S by hand above, so N shows that the block was lifted along the way.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvbloq from pv where pvcod = :0"), pedido)), QStringLiteral("N"));

    const TRodapePedido r = CalcularRodapePedido(pedido, 5800);
    // 4 x 25 at table price; the subtotal below is 4 x 20 at the price sold.
    EXPECT_EQ(r.tabela, Decimal(100));
    EXPECT_EQ(r.itens, 1);
    EXPECT_EQ(r.subTotal, Decimal(80));
    EXPECT_EQ(r.total, Decimal(86));          // 80 ordered + 2 insurance + 3 ST + 1 IPI
    // Going from 100 at table price to 80 sold is a discount of 20 percent.
    EXPECT_EQ(r.percDesconto, Decimal(20));
    EXPECT_EQ(r.lancado, Decimal(50));
    // Total less what is already in instalments: 86 - 50.
    EXPECT_EQ(r.diferenca, Decimal(36));
    EXPECT_EQ(CalcularRodapePedido(0, 5800).percDesconto, Decimal());   // nothing to divide by
}

// Prints an order through the report name with its Windows path, then asks for an order that does
// not exist using the bare file name.
TEST_F(CabecalhoPedidoTest, ImpressaoDoPedidoPeloNomeAntigo)
{
    // Must come before the report is requested, because the PV report is reached by name.
    RegistrarRelatorioPV();
    const int pedido = pedidoNovo();
    // No plan is set on the order here, so the PLANO 30 expected in the text comes from the
    // FormaPag parameter.
    ExecutarTodos({QStringLiteral("update pv set pvcliparcod = 5801, pvrcaparcod = 5802, pvtccod = 5810, pvopnfcod = 5830 where pvcod = %1").arg(pedido),
                   QStringLiteral("insert into pro (procod, prodes) values (5852, 'ARROZ TIPO 1') on conflict do nothing"),
                   QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviuveun, pviseq, pviqtde, pviqtdeate, pviuvemult, "
                                  "pvivlven) values (%1, 5800, 5852, 1, 'FD', 1, 3, 3, 1, 12.5)")
                       .arg(pedido)});
    ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), pedido);
    // Names and values are two parallel lists paired by position, with the values passed as text.
    auto doc = GerarRelatorioRAV(QStringLiteral("C:\\Zorvane\\RAV\\PV.RAV"), {QStringLiteral("PVCOD"), QStringLiteral("FormaPag")},
                                 {QString::number(pedido), QStringLiteral("PLANO 30")});
    // Stops the test on a null document, which the next line would dereference.
    ASSERT_NE(doc, nullptr);
    const QString texto = doc->toPlainText();
    // Amounts are printed with a decimal comma and two places: 12.5 becomes 12,50, and 3 x 12.5
    // becomes 37,50.
    for (const char *esperado : {"EMPRESA 5800", "CLIENTE 5801", "RCA PRINCIPAL", "BOLETO", "VENDA CPF", "PLANO 30", "ARROZ TIPO 1", "12,50", "37,50"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado;
    // an order that does not exist prints nothing and says so
    RespondedorDialogos::instancia().limpar();
    // The reply has to be in place before the call, since the message opens while the report is
    // being generated. Clearing first keeps replies and texts from earlier dialogs out of the
    // check.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_EQ(GerarRelatorioRAV(QStringLiteral("PV.RAV"), {QStringLiteral("PVCOD")}, {QStringLiteral("0")}), nullptr);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Nestas condições não há o que ser impresso.")));
}

} // namespace
