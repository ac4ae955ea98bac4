// Basket production orders, their entry and the swap of a component, headless over a small
// fixture: a basket B of A x 2 and C x 1 in a company of its own. The reservations follow every
// save, alteration, row removal, exclusion, entry, cancellation and swap; an order is entered
// once only, also when two stations try at the same time.
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"
#include "production/baskets/BuscaOrdemCesta.h"
#include "production/baskets/EntradaCesta.h"
#include "production/baskets/OrdemCesta.h"
#include "production/baskets/TrocaCesta.h"
#include "PropostaTeste.h"
#include "support/BancoTeste.h"

#include <atomic>
#include <functional>
#include <ostream>
#include <thread>

namespace {

// Codes of the company and its products lie in one high range, so stock rows written under this
// company are told apart by estempparcod and the sums below stay exact.
constexpr int kEmpresaOC = 97500;
constexpr int kOCA = 97501, kOCB = 97502, kOCC = 97503, kOCB2 = 97504, kOCX = 97505, kOCY = 97506, kOCZ = 97507;

// Sets up products, units, stock and compositions for a company of its own, then offers short
// helpers that save an order, read its reservations or turn a refusal into text. The tests work on
// the services directly, and after each step they read the database again instead of relying on
// objects in memory.
class OrdemCestaTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since everything after the two session values below
        // runs SQL.
        TesteComBanco::SetUp();
        // The services take the company from this session value, not from a parameter: an order
        // saved under it can't be opened once the value changes, as the end of the first test
        // shows.
        EmpresaAtual = kEmpresaOC;
        ParceiroUsuarioLogado = 97590;
        // Stock and cost are text and are cast to numeric by the server, so 7.5 arrives as an
        // exact decimal. A, C, X, Y and Z start with 100 each, the two baskets with none. X, Y and
        // Z belong to no composition and serve the swap test.
        const struct {
            int procod;
            const char *prodes;
            const char *uvedes;
            const char *estoque;
            const char *custo;
        } produtos[] = {{kOCA, "ARROZ A", "PCT", "100", "3"},   {kOCB, "CESTA B", "CESTA", "0", "0"},  {kOCC, "CAFE C", "PCT", "100", "7.5"},
                        {kOCB2, "CESTA B2", "CESTA", "0", "0"}, {kOCX, "OLEO X", "UN", "100", "1"},   {kOCY, "OLEO Y", "UN", "100", "1"},
                        {kOCZ, "OLEO Z", "UN", "100", "1"}};
        for (const auto &p : produtos) {
            ExecutarComando(QStringLiteral("insert into pro (procod, prodes) values (:0, :1) on conflict do nothing"),
                            {p.procod, QString::fromLatin1(p.prodes)});
            // The unit takes the product's own code as its key, one unit per product. Its
            // description shows up in messages, as in "CESTA B - CESTA".
            ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uvetipo, uveun, uvemult, uvedispven) "
                                           "values (:0, :1, :2, 'P', 'UN', 1, 'S') on conflict do nothing"),
                            {p.procod, p.procod, QString::fromLatin1(p.uvedes)});
            ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estqtderes, estcustoreal) "
                                           "values (:0, :1, cast(:2 as numeric), 0, cast(:3 as numeric)) on conflict do nothing"),
                            {kEmpresaOC, p.procod, QString::fromLatin1(p.estoque), QString::fromLatin1(p.custo)});
        }
        // One basket B takes 2 of A and 1 of C; one basket B2 takes 1 of A. Both share A, so the
        // tests can tell what each basket reserves of the same component.
        ExecutarComando(QStringLiteral("insert into cbi (cbicbprocod, cbiitemprocod, cbiqtde) values (:0, :1, 2), (:2, :3, 1), (:4, :5, 1) "
                                       "on conflict do nothing"),
                        {kOCB, kOCA, kOCB, kOCC, kOCB2, kOCA});
    }
    // The two session values are globals that outlive the fixture object, so they are put back to
    // zero for whatever test runs next.
    void TearDown() override
    {
        EmpresaAtual = 0;
        ParceiroUsuarioLogado = 0;
    }

    // A column name can't be a bound parameter, so it is spliced into the SQL text. Pass column
    // literals here, as the callers do; company and product stay bound.
    static Decimal Campo(const char *campo, int produto)
    {
        return ValorDecimal(SelecionarValor(QStringLiteral("select %1 from est where estempparcod = :0 and estprocod = :1").arg(QString::fromLatin1(campo)),
                                            {kEmpresaOC, produto}));
    }
    static Decimal Reservado(int produto) { return Campo("estqtderes", produto); }
    static Decimal Estoque(int produto) { return Campo("estqtde", produto); }
    static CestaOrdem Linha(int cesta, int qtde)
    {
        CestaOrdem c;
        c.procod = cesta;
        c.opiqtde = Decimal(qtde);
        return c;
    }
    // Saves through the service, so the components and reservations are written as well. The code
    // is read from the object after Gravar, which fills it in for a new order.
    static int NovaOrdem(int qtde = 10)
    {
        OrdemCesta o;
        o.cestas << Linha(kOCB, qtde);
        OrdemCestaServico::Gravar(o);
        return o.opcod;
    }
    // Opens the order for entry and gives each of its baskets the same produced quantity. Nothing
    // is written until the list goes to Efetivar.
    static QList<CestaEntrada> Produzidas(int opcod, int qtde)
    {
        QList<CestaEntrada> r = EntradaCestaServico::Abrir(opcod).cestas;
        for (CestaEntrada &c : r) c.opiqtdeate = Decimal(qtde);
        return r;
    }
    // Turns a refusal into a value that can be compared: the message if the action throws Excecao,
    // an empty string if it goes through. An exception of another type isn't caught and fails the
    // test.
    static QString Mensagem(const std::function<void()> &acao)
    {
        try {
            acao();
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return {};
    }
    // An entry of basket B writes 3 rows here: an exit for A, an exit for C and the entry of the
    // basket. A count of 0 therefore proves that a refused entry left no movement behind.
    static int Movimentos(int opcod) { return Contar(QStringLiteral("select count(*) from estmv where estmvdoccod = :0 and estmvempparcod = :1"), QVariantList{opcod, kEmpresaOC}); }
};

// Follows one order through its whole life and checks the reservation after each save. The
// reservation must be replaced on alteration, not added to, or the second save would leave 20 + 24
// of A instead of 24.
TEST_F(OrdemCestaTest, NovaAlteradaLinhaRemovidaEExcluidaMovemAReserva)
{
    const int op = NovaOrdem(10);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from opimp where opimpopiopcod = :0"), op), 2);
    EXPECT_EQ(OrdemCestaServico::Status(op), QStringLiteral("AA"));
    // 10 baskets x 2 of A = 20, and 10 x 1 of C = 10.
    EXPECT_EQ(Reservado(kOCA), Decimal(20));
    EXPECT_EQ(Reservado(kOCC), Decimal(10));

    // altered to 12 and a second basket row added, then that row removed
    OrdemCesta o = OrdemCestaServico::Abrir(op);
    ASSERT_EQ(o.cestas.size(), 1);
    o.cestas[0].opiqtde = Decimal(12);
    o.cestas << Linha(kOCB2, 5);
    o.opobs = QStringLiteral("SEPARAR NA DOCA 2");
    OrdemCestaServico::Gravar(o);
    // B now needs 12 x 2 = 24 of A and B2 needs 5 x 1 = 5, both on the same product. C is in B
    // alone, so it follows the 12.
    EXPECT_EQ(Reservado(kOCA), Decimal(24 + 5));
    EXPECT_EQ(Reservado(kOCC), Decimal(12));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select opobs from op where opcod = :0"), op)), QStringLiteral("SEPARAR NA DOCA 2"));
    o = OrdemCestaServico::Abrir(op);
    ASSERT_EQ(o.cestas.size(), 2);
    // The snapshot keeps the saved needs per basket and component. A pair that isn't in the order,
    // such as C in B2, answers zero rather than failing.
    const ComponentesGravados g = OrdemCestaServico::GuardarItensGravados(op);
    EXPECT_EQ(g.QuantidadeCesta(kOCB), Decimal(12));
    EXPECT_EQ(g.Reserva(kOCB, kOCA), Decimal(24));
    EXPECT_EQ(g.Reserva(kOCB2, kOCC), Decimal(0));
    // A row is removed by saving the order without it: Gravar deletes the saved basket missing
    // from the list and releases its 5 of A.
    o.cestas.removeIf([](const CestaOrdem &c) { return c.procod == kOCB2; });
    OrdemCestaServico::Gravar(o);
    EXPECT_EQ(Reservado(kOCA), Decimal(24));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from opi where opiopcod = :0"), op), 1);

    // excluded: everything released; the rows stay
    OrdemCestaServico::Excluir(op);
    EXPECT_EQ(OrdemCestaServico::Status(op), QStringLiteral("EX"));
    EXPECT_EQ(Reservado(kOCA), Decimal(0));
    EXPECT_EQ(Reservado(kOCC), Decimal(0));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from opimp where opimpopiopcod = :0"), op), 2);

    // excluded and produced orders are refused, and nothing changes
    EXPECT_EQ(Mensagem([&] { OrdemCestaServico::Excluir(op); }), kOrdemJaExcluida);
    // An excluded order is refused with the same message as a produced one. The object still holds
    // the basket list from before the exclusion, so the refusal has to come from the status in the
    // database.
    EXPECT_EQ(Mensagem([&] { OrdemCestaServico::Gravar(o); }), kOrdemProduzidaNaoAltera);
    const int produzida = NovaOrdem(3);
    // The status is set by hand to test the refusal alone, without an entry moving stock. The 4
    // typed below must not replace the saved 3.
    ExecutarComando(QStringLiteral("update op set opsta = 'PD' where opcod = :0"), produzida);
    EXPECT_EQ(Mensagem([&] { OrdemCestaServico::Excluir(produzida); }), kOrdemProduzidaNaoExclui);
    OrdemCesta p = OrdemCestaServico::Abrir(produzida);
    p.cestas[0].opiqtde = Decimal(4);
    EXPECT_EQ(Mensagem([&] { OrdemCestaServico::Gravar(p); }), kOrdemProduzidaNaoAltera);
    EXPECT_EQ(Contar(QStringLiteral("select cast(opiqtde as integer) from opi where opiopcod = :0"), produzida), 3);
    // an order of another company is not shown nor excluded
    EmpresaAtual = kEmpresaOC + 1;
    // An order of another company opens as an empty one, with code 0, and raises no error.
    // Excluding it does raise one.
    EXPECT_EQ(OrdemCestaServico::Abrir(produzida).opcod, 0);
    EXPECT_FALSE(Mensagem([&] { OrdemCestaServico::Excluir(produzida); }).isEmpty());
}

TEST_F(OrdemCestaTest, ChecagensDaLinhaDeEntrada)
{
    // With 15 of A in stock, 7 baskets (14) fit and 10 baskets (20) don't. C still has 100, so A
    // is the component named in the message.
    ExecutarComando(QStringLiteral("update est set estqtde = 15 where estempparcod = :0 and estprocod = :1"), {kEmpresaOC, kOCA});
    const QList<ComposicaoCesta> comp = OrdemCestaServico::Composicao(kOCB);
    ASSERT_EQ(comp.size(), 2);
    NecessidadesCesta n;
    const struct {
        const char *qtde;
        const char *mensagem;   // nullptr: accepted
    } casos[] = {
        {"10", "Não existe Ítens de Cesta-Básica sufucientes para produzir essa quantidade de Cesta-Básica\r\nÍtem da Cesta: ARROZ A\r\n"
               "Qtde Disp: 15\r\nQtde Final:20"},
        {"0", "A quantidade deve ser maior que zero!"},
        {"", "A quantidade deve ser maior que zero!"},
        {"2,5", "A quantidade deve ser maior que zero!"},
        {"abc", "A quantidade deve ser maior que zero!"},
        {"7", nullptr},
    };
    for (const auto &c : casos) {
        // The expected messages have accents and are read as UTF-8; the quantities are plain
        // ASCII. A null message stands for an accepted quantity and is compared with the empty
        // string that Mensagem gives when nothing is thrown.
        const QString m = Mensagem([&] { OrdemCestaServico::ValidarCesta(kOCB, QString::fromLatin1(c.qtde), comp, n); });
        EXPECT_EQ(m, c.mensagem ? QString::fromUtf8(c.mensagem) : QString()) << c.qtde;
    }
    EXPECT_EQ(Mensagem([&] { OrdemCestaServico::ValidarCesta(0, QStringLiteral("1"), comp, n); }), QStringLiteral("Informe o produto."));
    Decimal q;
    // Baskets are counted whole. The fraction is refused while the text is read, which is why the
    // user sees the same message for 2,5 as for zero, blank or letters.
    EXPECT_FALSE(OrdemCestaServico::LerQuantidade(QStringLiteral("2,5"), q));

    // the needs of the order being typed: a second registration replaces, the basket typed
    // keeps its own need available, another basket's need is taken off
    n.Registrar(kOCB, kOCA, Decimal(5), Decimal(2));
    // The need is baskets x quantity per basket: first 5 x 2 = 10, then 7 x 2 = 14. If the second
    // call added to the first, the total would be 24.
    n.Registrar(kOCB, kOCA, Decimal(7), Decimal(2));
    EXPECT_EQ(n.NecessidadeTotal(kOCA), Decimal(14));
    // For B itself the 14 it already holds isn't deducted, because the typed row will replace it:
    // 15 stay available. For B2 that need belongs to another basket, so 15 - 14 = 1.
    EXPECT_EQ(OrdemCestaServico::Disponivel(comp[0], kOCB, n), Decimal(15));
    EXPECT_EQ(OrdemCestaServico::Disponivel(comp[0], kOCB2, n), Decimal(1));
    n.Zerar(kOCB);
    EXPECT_EQ(n.NecessidadeTotal(kOCA), Decimal(0));

    OrdemCesta vazia;
    // The refusal comes without leaving an order header behind, hence the count of zero for the
    // company.
    EXPECT_EQ(Mensagem([&] { OrdemCestaServico::Gravar(vazia); }), QStringLiteral("Uma Ordem de Produção deve ter ao menos um Item lançado."));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from op where opempparcod = :0"), kEmpresaOC), 0);
}

// Takes an order through refused entries, an entry below the planned quantity, a cancellation and
// a new entry, comparing stock, reservations and movements at each point.
TEST_F(OrdemCestaTest, EntradaECancelamento)
{
    const int op = NovaOrdem(10);
    // refused entries write nothing
    const struct {
        int produzidas;
        const char *mensagem;
    } recusas[] = {{11, "A quantidade produzida não pode ser maior que a quantidade que se planejava produzir"},
                   {0, "Não foi informada nenhuma quantidade produzida para o produto: CESTA B - CESTA!"}};
    for (const auto &r : recusas) {
        EXPECT_EQ(Mensagem([&] { EntradaCestaServico::Efetivar(op, Produzidas(op, r.produzidas)); }), QString::fromUtf8(r.mensagem));
        EXPECT_EQ(OrdemCestaServico::Status(op), QStringLiteral("AA"));
        EXPECT_EQ(Movimentos(op), 0);
    }
    // Only 8 of the 10 planned baskets are produced, yet the components leave by the planned
    // quantity: A goes from 100 to 80 (10 x 2) and C from 100 to 90. The basket comes in by the 8
    // produced, and no reservation remains.
    EntradaCestaServico::Efetivar(op, Produzidas(op, 8));
    EXPECT_EQ(OrdemCestaServico::Status(op), QStringLiteral("PD"));
    EXPECT_EQ(Estoque(kOCA), Decimal(80));
    EXPECT_EQ(Estoque(kOCC), Decimal(90));
    EXPECT_EQ(Estoque(kOCB), Decimal(8));
    EXPECT_EQ(Reservado(kOCA), Decimal(0));
    EXPECT_EQ(Reservado(kOCC), Decimal(0));
    EXPECT_EQ(Campo("estcustoreal", kOCB), Decimal::deTexto(QStringLiteral("13.5")));   // 3 x 2 + 7,5 x 1
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvdoccod = :0 and estmvnatcod = 'S' and estmvtipo = 'ENTRADA PRODUCAO' "
                                    "and estmvhistorico = 'ENTRADA DE PRODUÇÃO DE CESTA BÁSICA - Saida de Item de Cesta Basica' "
                                    "and estmvrotina = 'ENTRADA DE PRODUÇÃO DE CESTA BÁSICA [V15.5.18.1]'"),
                     op),
              2);
    EXPECT_EQ(Contar(QStringLiteral("select cast(sum(estmvqtde) as integer) from estmv where estmvdoccod = :0 and estmvnatcod = 'E' "
                                    "and estmvhistorico = 'ENTRADA DE PRODUÇÃO DE CESTA BÁSICA - Entrada da Cesta Basica'"),
                     op),
              8);
    // a second entry of the produced order is refused
    EXPECT_EQ(Mensagem([&] { EntradaCestaServico::Efetivar(op, Produzidas(op, 8)); }), kOrdemProduzidaNaoAltera);
    EXPECT_EQ(Movimentos(op), 3);

    // listed for cancellation only while no sales order was made from it
    const auto listada = [&] {
        // Runs the query again at each call, so the same check can be made before and after the
        // sales order exists.
        return ExisteRegistro(EntradaCestaServico::SQLBuscarProduzidas(), {QString::number(op), kEmpresaOC});
    };
    EXPECT_TRUE(listada());
    // the basket's stock no longer covers the produced: refused
    ExecutarComando(QStringLiteral("update est set estqtde = 5 where estempparcod = :0 and estprocod = :1"), {kEmpresaOC, kOCB});
    // 8 baskets must leave stock to undo the entry and only 5 are there. CriticaEstoqueCestas
    // returns the text without throwing; Cancelar raises the same text.
    EXPECT_EQ(EntradaCestaServico::CriticaEstoqueCestas(op),
              QStringLiteral("A Cesta não pode ser excluída pois não há quantidade em estoque para o produto: CESTA B"));
    EXPECT_EQ(Mensagem([&] { EntradaCestaServico::Cancelar(op); }),
              QStringLiteral("A Cesta não pode ser excluída pois não há quantidade em estoque para o produto: CESTA B"));
    ExecutarComando(QStringLiteral("update est set estqtde = 8 where estempparcod = :0 and estprocod = :1"), {kEmpresaOC, kOCB});
    EXPECT_TRUE(EntradaCestaServico::CriticaEstoqueCestas(op).isEmpty());

    // Cancelling reverses the whole entry: the 8 baskets leave, the 20 of A and 10 of C return and
    // are reserved again, and the produced quantity goes back to zero. The original movements
    // aren't relied on here; three more are written with their own type.
    EntradaCestaServico::Cancelar(op);
    EXPECT_EQ(OrdemCestaServico::Status(op), QStringLiteral("AA"));
    EXPECT_EQ(Estoque(kOCB), Decimal(0));
    EXPECT_EQ(Estoque(kOCA), Decimal(100));
    EXPECT_EQ(Estoque(kOCC), Decimal(100));
    EXPECT_EQ(Reservado(kOCA), Decimal(20));
    EXPECT_EQ(Reservado(kOCC), Decimal(10));
    EXPECT_EQ(Contar(QStringLiteral("select cast(opiqtdeate as integer) from opi where opiopcod = :0"), op), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvdoccod = :0 and estmvtipo = 'CANCELAMENTO' and "
                                    "estmvhistorico in ('CANCELAMENTO DE ENTRADA DE PRODUCAO DE CESTA BASICA - Saida da Cesta Basica', "
                                    "'CANCELAMENTO DE ENTRADA DE PRODUÇÃO DE CESTA BÁSICA - Entrada de Item de Cesta Basica')"),
                     op),
              3);
    // the reopened order enters cleanly again; a sales order made from it stops the cancellation
    EntradaCestaServico::Efetivar(op, Produzidas(op, 10));
    EXPECT_EQ(Estoque(kOCB), Decimal(10));
    // The sales order points to the production order through pvcbopcod. That link takes the order
    // off the list and also makes Cancelar refuse, so the rule holds even when the list is
    // bypassed.
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvcbopcod) values (97599, :0, 'AA', :1)"), {kEmpresaOC, op});
    EXPECT_FALSE(listada());
    EXPECT_FALSE(Mensagem([&] { EntradaCestaServico::Cancelar(op); }).isEmpty());
    EXPECT_EQ(OrdemCestaServico::Status(op), QStringLiteral("PD"));
}

// Two stations enter one open order: the second waits for the first's lock and is refused
// once it commits, writing nothing; an entry and an exclusion of one order: one wins.
TEST_F(OrdemCestaTest, DuasEstacoesNaMesmaOrdem)
{
    const struct {
        const char *caso;
        bool segundaExclui;
        const char *recusa;
    } casos[] = {{"duas entradas", false, "Esta Ordem de Produção já não está mais diponivel para alteração."},
                 {"entrada e exclusao", true, "Esta Ordem de Produção não pode mais ser excluída pois já foi produzida."}};
    for (const auto &c : casos) {
        // The order is saved on the main connection before the transaction opens below. Both other
        // connections must be able to see it, which in PostgreSQL needs it committed.
        const int op = NovaOrdem(5);
        const QList<CestaEntrada> produzidas = Produzidas(op, 5);
        TBancoDados *principal = TControleTransacao::ObterDatabase();
        auto a = BancoTeste::novaConexao(QStringLiteral("entrada_a"));
        TControleTransacao::DefinirDatabase(a.get());
        // The transaction is opened here, outside the service, so that the locks taken by Efetivar
        // last until confirmarTransacao. If they ended with the service call, the second station
        // would have nothing to wait for.
        a->iniciarTransacao();
        EntradaCestaServico::Efetivar(op, produzidas);
        // Written by the second thread and read by this one while both run, hence atomic. recusaB
        // needs no such care, since it is read after the join.
        std::atomic<int> pidB{0};
        QString recusaB;
        std::thread b([&] {
            auto conexao = BancoTeste::novaConexao(QStringLiteral("entrada_b"));
            TControleTransacao::DefinirDatabase(conexao.get());
            // The server process number identifies this connection, so the main thread can tell
            // when it is the one held by a lock.
            TConsulta pid(QStringLiteral("select pg_backend_pid()"), conexao.get());
            pid.abrir();
            pidB = pid.valor(0).toInt();
            // The refusal is caught inside the thread, because an exception leaving a thread
            // function ends the whole process.
            recusaB = Mensagem([&] {
                if (c.segundaExclui) OrdemCestaServico::Excluir(op);
                else EntradaCestaServico::Efetivar(op, produzidas);
            });
            // Lets go of the connection before it is destroyed at the end of the thread function.
            TControleTransacao::DefinirDatabase(nullptr);
        });
        // The result is kept and checked after the join. The commit must follow even if no wait
        // was seen, or the second thread could stay blocked and the join never return.
        const bool esperou = BancoTeste::aguardarBloqueio(pidB);
        a->confirmarTransacao();
        b.join();
        // The main connection returns before the checks, which then read committed data, and
        // before the first station's connection is destroyed at the end of the loop turn.
        TControleTransacao::DefinirDatabase(principal);
        EXPECT_TRUE(esperou) << c.caso;
        EXPECT_EQ(recusaB, QString::fromUtf8(c.recusa)) << c.caso;
        EXPECT_EQ(OrdemCestaServico::Status(op), QStringLiteral("PD")) << c.caso;
        EXPECT_EQ(Movimentos(op), 3) << c.caso;
        EXPECT_EQ(Reservado(kOCA), Decimal(0)) << c.caso;
        // Done in SQL because Excluir refuses a produced order.
        ExecutarComando(QStringLiteral("update op set opsta = 'EX' where opcod = :0"), op);
    }
}

// Swaps component X for Y and C in an existing order. The replacements must add up to the value X
// had, the save must be all or nothing, and Z, which isn't swapped, must keep its reservation.
TEST_F(OrdemCestaTest, TrocaDeComponente)
{
    // an order of 30 baskets whose basket row holds X (2 at 5,00) and Z (1 at 3,00)
    ExecutarComando(QStringLiteral("insert into op (opcod, opempparcod, opsta) values (97580, :0, 'AA')"), kEmpresaOC);
    ExecutarComando(QStringLiteral("insert into opi (opiopcod, opiprocod, opiqtde) values (97580, :0, 30)"), kOCB);
    ExecutarComando(QStringLiteral("insert into opimp (opimpopiopcod, opimpopiprocod, opimpprocod, opimpqtde, opimpvl, opimpvlven) "
                                   "values (97580, :0, :1, 2, 5, 5), (97580, :2, :3, 1, 3, 3)"),
                    {kOCB, kOCX, kOCB, kOCZ});
    // The rows above were inserted without the service, so the reservation is calculated
    // explicitly: 30 baskets x 2 of X = 60.
    ExecutarComando(QStringLiteral("select f_tratar_reserva(:0)"), kEmpresaOC);
    EXPECT_EQ(Reservado(kOCX), Decimal(60));

    // the replacement list: checked in Decimal at two places
    ListaTroca l;
    // Each row lacks one thing: the product, the quantity or the value. None of them may enter the
    // list, which is why Validar next finds a total of zero.
    const struct {
        int codigo;
        const char *qtde, *valor;
        const char *mensagem;
    } linhas[] = {{0, "1", "6", "Informe o produto"},
                  {kOCY, "0", "6", "Informe a Qtde que compoe o produto"},
                  {kOCY, "1", "0", "Informe o Valor que compoe o produto"}};
    for (const auto &x : linhas) {
        ItemTroca i;
        i.codigo = x.codigo;
        i.qtde = Decimal::deTexto(QString::fromLatin1(x.qtde));
        i.valorven = Decimal::deTexto(QString::fromLatin1(x.valor));
        EXPECT_EQ(Mensagem([&] { l.Incluir(i); }), QString::fromLatin1(x.mensagem));
    }
    // The value to match is that of X in one basket: 2 x 5,00 = 10,00.
    const Decimal original = Decimal(10);
    EXPECT_EQ(Mensagem([&] { l.Validar(original); }), kTrocaTotalZero);
    const auto incluir = [&](int codigo, const char *valor, const char *tab) {
        ItemTroca i;
        i.codigo = codigo;
        i.qtde = Decimal(1);
        i.valorven = Decimal::deTexto(QString::fromLatin1(valor));
        i.valortab = Decimal::deTexto(QString::fromLatin1(tab));
        l.Incluir(i);
    };
    incluir(kOCY, "6", "0");
    incluir(kOCC, "3.99", "5");
    EXPECT_EQ(Mensagem([&] { l.Validar(original); }), kTrocaTotalDiferente);   // 9,99
    // The same product code replaces its row instead of adding one, so the total becomes 6 + 4 =
    // 10 and the list still has two rows.
    incluir(kOCC, "4", "5");                                                       // replaces the row
    EXPECT_EQ(l.Itens().size(), 2);
    EXPECT_TRUE(Mensagem([&] { l.Validar(original); }).isEmpty());
    // From a table price of 5 to a sale price of 4 is 1 / 5 = 20%. Without a table price there is
    // nothing to divide by, and the discount is zero.
    EXPECT_EQ(TrocaCestaServico::PercentualDesconto(Decimal(5), Decimal(4)), Decimal(20));
    EXPECT_EQ(TrocaCestaServico::PercentualDesconto(Decimal(0), Decimal(6)), Decimal(0));

    OrdemTroca o = TrocaCestaServico::Abrir(97580);
    ASSERT_EQ(o.componentes.size(), 2);
    // Gravar receives nothing but the order, so the list has to be applied to it first.
    TrocaCestaServico::AplicarTroca(o, kOCB, kOCX, l);

    // a failure in the save leaves components and reservations as they were
    ExecutarComando(QStringLiteral("create function falha_troca() returns trigger language plpgsql as "
                                   "$$ begin raise exception 'falha forçada'; end $$"));
    // The trigger fails the insert of C and so stops the save partway. The code is put into the
    // text because a trigger condition can't take bound parameters.
    ExecutarComando(QStringLiteral("create trigger falha_troca before insert on opimp for each row when (new.opimpprocod = %1) "
                                   "execute function falha_troca()")
                        .arg(kOCC));
    EXPECT_TRUE(Mensagem([&] { TrocaCestaServico::Gravar(o); }).contains(QStringLiteral("falha forçada")));
    EXPECT_EQ(Reservado(kOCX), Decimal(60));
    EXPECT_EQ(Reservado(kOCY), Decimal(0));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from opimp where opimpopiopcod = 97580 and opimpprocod = :0"), kOCX), 1);
    ExecutarComando(QStringLiteral("drop trigger falha_troca on opimp"));

    // The same object is saved again after the failure, so a failed save must leave it usable.
    TrocaCestaServico::Gravar(o);
    EXPECT_EQ(Reservado(kOCX), Decimal(0));
    EXPECT_EQ(Reservado(kOCY), Decimal(30));
    EXPECT_EQ(Reservado(kOCC), Decimal(30));
    EXPECT_EQ(Reservado(kOCZ), Decimal(30));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from opimp where opimpopiopcod = 97580 and opimpprocod = :0"), kOCX), 0);
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select opimppercdesc from opimp where opimpopiopcod = 97580 and opimpprocod = :0"), kOCC)),
              Decimal(20));
    // the basket's sale value is kept
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select sum(opimpvlven * opimpqtde) from opimp where opimpopiopcod = 97580"))), Decimal(13));
    // a produced order is not swapped
    ExecutarComando(QStringLiteral("update op set opsta = 'PD' where opcod = 97580"));
    EXPECT_EQ(Mensagem([&] { TrocaCestaServico::Gravar(o); }), kOrdemProduzidaNaoAltera);
}

TEST_F(OrdemCestaTest, ListaDeOrdensAbertasDaEmpresa)
{
    const int op = NovaOrdem(2);
    ExecutarComando(QStringLiteral("insert into cbprop (cbpropcod, cbpropdes, cbpropcadusuparcod, cbpropcbprocod, cbpropcadhorario) "
                                   "values (97570, 'CESTA DO TESTE', 97591, :0, now())"),
                    kOCB);
    ExecutarComando(QStringLiteral("update op set opcbpropcod = 97570 where opcod = :0"), op);
    // This order shares the proposal and the open status with the first, so the company alone
    // keeps it off the list.
    ExecutarComando(QStringLiteral("insert into op (opcod, opempparcod, opsta, opcbpropcod) values (97581, :0, 'AA', 97570)"), kEmpresaOC + 1);
    // Runs the SQL with the values built beside it, which must stay together, and returns the
    // order codes found.
    const auto listar = [](const FiltrosBuscaOrdemCesta &f) {
        const TFiltroSQL s = SQLBuscaOrdemCesta(f, kEmpresaOC);
        QList<int> r;
        auto q = AbrirConsulta(s.sql, QVariant(s.valores));
        for (; !q->eof(); q->proximo()) r << q->inteiro(QStringLiteral("opcod"));
        return r;
    };
    FiltrosBuscaOrdemCesta f;
    f.funcionario = 97591;
    EXPECT_EQ(listar(f), QList<int>{op});   // the other company's order is not offered
    f.funcionario = 97592;
    EXPECT_TRUE(listar(f).isEmpty());
    // Employee 97592 is still set, but with this switch off it no longer filters, so the order
    // appears again.
    f.minhasPropostas = false;
    f.coluna = 3;
    f.padrao = QStringLiteral("%DO%TESTE%");
    EXPECT_EQ(listar(f), QList<int>{op});
    f.padrao = QStringLiteral("%OUTRA%");
    EXPECT_TRUE(listar(f).isEmpty());
    f.pesquisaDescricao = true;
    f.padrao = QStringLiteral("%TESTE%");
    f.cesta = kOCB;
    EXPECT_EQ(listar(f), QList<int>{op});
    f.cesta = kOCB2;
    EXPECT_TRUE(listar(f).isEmpty());
    // The filter returns the character to accept, or a null one to drop the key. In 'N' a comma
    // becomes a point and letters are dropped; in 'T' letters become capitals and the accented one
    // is dropped.
    EXPECT_EQ(FiltrarTeclaBuscaOrdemCesta(u',', 'N'), QChar(u'.'));
    EXPECT_EQ(FiltrarTeclaBuscaOrdemCesta(u'a', 'T'), QChar(u'A'));
    EXPECT_TRUE(FiltrarTeclaBuscaOrdemCesta(u'é', 'T').isNull());
    EXPECT_TRUE(FiltrarTeclaBuscaOrdemCesta(u'a', 'N').isNull());
}

} // namespace
