// "Vendas Geral" and "Clientes X Qtde Animais" over a small year of 2031 computed by hand: two
// customers, three products (one without segment), two companies, a supplier linked to a
// product in both companies, a product with two suppliers, a cancelled sale and a return that
// count nowhere; the pages, the exports and their names, and the refusals before any statement.
#include "commercial/listings/FrmRelCliCompPro.h"
#include "commercial/listings/FrmRelCliQtdeAnimais.h"
#include "commercial/listings/VendasClientesProdutos.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/JanelaTeste.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>

namespace {

// Codes chosen by hand for the customers, products, suppliers and companies of this fixture. The
// same numbers come back in other tables on purpose-free terms: 98461 is also an operation, a
// segment, a packaging and an invoice number, so read each one by its column.
constexpr int AlfaVCP = 98491, BetaVCP = 98492, ArrozVCP = 98461, FeijaoVCP = 98462, SalVCP = 98463, FornAVCP = 98471, FornBVCP = 98472, Emp1VCP = 98480,
              Emp2VCP = 98481;

// Decimal is built from text, so an expected value such as 205.50 never passes through a binary
// floating-point number.
Decimal DecimalVCP(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

// Fixture shared by the tests of the listings. The sales rows are written once per process, while
// the captured reports start empty in each test because GoogleTest builds a new fixture object for
// every one. A test that adds or changes sales of 2031 would therefore shift the expected sums of
// the tests that run after it.
class VendasClientesProdutosTest : public TesteComDialogos {
protected:
    // The base set-up and the main connection come first because criar() writes through that
    // connection.
    void SetUp() override
    {
        TesteComDialogos::SetUp();
        BancoTeste::principal();
        // A function-local static runs its initializer on the first call only, so the fixed codes
        // are inserted once and not again before each test.
        static const bool criado = [] {
            criar();
            return true;
        }();
        (void)criado;
        // Runs before every test of the fixture, so registering the same reports again has to be
        // accepted.
        RegistrarRelatoriosVendasCliPro();
        // The window test expects the title to end with " - [DEMO]", this name in capitals.
        UsuarioLogado = QStringLiteral("demo");
        m_empresa = EmpresaAtual;
        // Reports end here as plain text instead of reaching a printer. Title and text are
        // appended together, so titulos.at(i) and textos.at(i) belong to the same report; the
        // orientation is ignored.
        DefinirExecutorRAV([this](QTextDocument &d, const QString &titulo, QPageLayout::Orientation) {
            titulos << titulo;
            textos << d.toPlainText();
        });
    }
    void TearDown() override
    {
        // The executor holds a pointer to this fixture object, so it is removed before the object
        // is destroyed.
        DefinirExecutorRAV(nullptr);
        EmpresaAtual = m_empresa;
        UsuarioLogado.clear();
        TesteComDialogos::TearDown();
    }

    // Writes the master rows first and then five invoices, of which three count as sales. The
    // customers have 150 and 50 head of cattle, one on each side of the limit of 100 used in the
    // cattle tests.
    static void criar()
    {
        // Runs in the order written, master data before the product-supplier links that name it.
        // The salt has neither a segment nor a supplier link, which makes it the case for blank
        // names and missing suppliers.
        for (const char *c : {
                 "insert into par (parcod, pardes) values (98480, 'EMPRESA VENDAS UM'), (98481, 'EMPRESA VENDAS DOIS'), "
                 "(98471, 'FORNECEDOR A'), (98472, 'FORNECEDOR B'), (98491, 'CLIENTE ALFA'), (98492, 'CLIENTE BETA')",
                 "insert into cli (cliparcod, cli_cabecas_gado) values (98491, 150), (98492, 50)",
                 "insert into opnf (opnfcod, opnfdes, opnftopnfcod) values (98461, 'VENDA TESTE', 'VE'), (98462, 'DEVOLUCAO TESTE', 'DC')",
                 "insert into seg (segcod, segdes) values (98461, 'ARROZ TESTE'), (98462, 'FEIJAO TESTE')",
                 "insert into sseg (ssegcod, ssegdes) values (98461, 'PCT 5KG'), (98462, 'FARDO')",
                 "insert into pro (procod, prodes, prosegcod) values (98461, 'ARROZ VCP', 98461), (98462, 'FEIJAO VCP', 98462), (98463, 'SAL VCP TESTE', null)",
                 // the supplier A of the rice in both companies; the beans of B (principal) and of A
                 "insert into fpe (fpeforparcod, fpeempparcod, fpeprocod, fpetipo) values (98471, 98480, 98461, 'P'), (98471, 98481, 98461, 'P'), "
                 "(98472, 98480, 98462, 'P'), (98471, 98480, 98462, 'A')",
             })
            ExecutarComando(QString::fromLatin1(c));
        // Ten of rice with two as bonus leave 8 sold for 80.00; with 5 of beans the invoice adds
        // 13 units and 130.00 to ALFA.
        nota(Emp1VCP, AlfaVCP, 98461, "2031-03-10", "AB", 98461, "130.00", {{ArrozVCP, 98461, "10", "2", "80.00"}, {FeijaoVCP, 98462, "5", "0", "50.00"}});
        // Sold by the second company: 4 of rice for 40.00. The sales lists add both companies,
        // which brings ALFA to 17 units and 170.00.
        nota(Emp2VCP, AlfaVCP, 98462, "2031-04-05", "AB", 98461, "40.00", {{ArrozVCP, 98461, "4", "0", "40.00"}});
        // The salt goes in with packaging 0, stored as null. BETA gets 3 + 1 = 4 units and 30.00 +
        // 5.50 = 35.50.
        nota(Emp1VCP, BetaVCP, 98463, "2031-03-20", "AB", 98461, "35.50", {{ArrozVCP, 98461, "3", "0", "30.00"}, {SalVCP, 0, "1", "0", "5.50"}});
        // Cancelled by status "EX". The amounts are large so that counting it by mistake would be
        // obvious: BETA would jump from 4 units to 104.
        nota(Emp1VCP, BetaVCP, 98464, "2031-03-25", "EX", 98461, "1000.00", {{ArrozVCP, 98461, "100", "0", "1000.00"}});
        // A return, known by operation 98462 of type "DC" and not by its status, which is "AB" as
        // in the real sales.
        nota(Emp1VCP, AlfaVCP, 98465, "2031-03-28", "AB", 98462, "10.00", {{ArrozVCP, 98461, "1", "0", "10.00"}});
    }
    // One invoice item. Packaging 0 stands for none, and the amounts stay as text until the
    // database casts them to numeric.
    struct ItemNota {
        int produto, embalagem;
        const char *qtde, *bonus, *valor;
    };
    // Inserts one invoice with its items. The total is stored as given and is not compared with
    // the items, so the caller keeps the two consistent.
    static void nota(int empresa, int cliente, int numero, const char *data, const char *sta, int operacao, const char *total,
                     const QList<ItemNota> &itens)
    {
        // The database generates nfcod; "returning" hands it back so the items can point to their
        // invoice.
        const int nf = ValorInteiro(SelecionarValor(
            QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi, nfvl) "
                           "values (:0, :1, :2, '1', :3, :4, cast(:5 as date), cast(:6 as numeric)) returning nfcod"),
            {empresa, cliente, numero, QString::fromLatin1(sta), operacao, QString::fromLatin1(data), QString::fromLatin1(total)}));
        // Raised before use, so the first item of each invoice gets sequence 1.
        int seq = 0;
        // Each item is a statement of its own. A null QVariant replaces packaging 0, so no
        // packaging with code 0 has to exist.
        for (const ItemNota &i : itens)
            ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiseq, nfiprocod, nfipuvessegcod, nfiqtde, nfi_qtde_bon, nfivl) "
                                           "values (:0, :1, :2, :3, cast(:4 as numeric), cast(:5 as numeric), cast(:6 as numeric))"),
                            {nf, ++seq, i.produto, i.embalagem ? QVariant(i.embalagem) : QVariant(), QString::fromLatin1(i.qtde),
                             QString::fromLatin1(i.bonus), QString::fromLatin1(i.valor)});
    }

    // Period that covers every sale of the fixture; the other filter fields keep their defaults
    // and each test sets what it needs.
    static FiltroVendasCliPro ano()
    {
        FiltroVendasCliPro f;
        f.inicio = QDate(2031, 1, 1);
        f.fim = QDate(2031, 12, 31);
        return f;
    }
    // Turns each row into "name quantity value", for example "CLIENTE BETA 4 35.50". The list
    // order is kept, so a comparison checks the sorting as well as the sums.
    static QStringList resumoClientes(const QList<ClienteVendasCliPro> &l)
    {
        QStringList r;
        for (const auto &c : l) r << QStringLiteral("%1 %2 %3").arg(c.nome, c.qtde.paraTexto(), c.valor.paraTexto(2));
        return r;
    }
    // Same idea with the supplier at the end. A product without one leaves a trailing space, which
    // the expected text for the salt must keep.
    static QStringList resumoProdutos(const QList<ProdutoVendasCliPro> &l)
    {
        QStringList r;
        for (const auto &p : l) r << QStringLiteral("%1 %2 %3 %4").arg(p.produto, p.qtde.paraTexto(), p.valor.paraTexto(2), p.fornecedor);
        return r;
    }
    // Runs an export statement and joins the cells of each row with bars. A null cell becomes an
    // empty string, so columns without a value show up as bars side by side.
    static QStringList linhas(const TFiltroSQL &s)
    {
        auto q = AbrirConsulta(s.sql, QVariant(s.valores));
        QStringList r;
        for (q->primeiro(); !q->eof(); q->proximo()) {
            QStringList c;
            for (int k = 0; k < q->quantidadeColunas(); ++k) {
                const QVariant v = q->valor(k);
                // Decimals are tested by type and written with two places, so a quantity of 12
                // reads "12.00" here but "12" in resumoClientes.
                c << (v.metaType() == QMetaType::fromType<Decimal>() ? v.value<Decimal>().paraTexto(2) : v.toString());
            }
            r << c.join(u'|');
        }
        return r;
    }

    // One entry for each report sent to the executor; their size tells whether a click printed
    // anything.
    QStringList titulos, textos;
    int m_empresa = 0;
};

TEST_F(VendasClientesProdutosTest, ClientesEProdutosDasVendas)
{
    FiltroVendasCliPro f = ano();
    // the cancelled sale and the return count nowhere; the bonus is not sold
    const QList<ClienteVendasCliPro> clientes = LerClientesVendasCliPro(f);
    // ALFA: 8 + 4 of rice and 5 of beans make 17, worth 80 + 40 + 50 = 170.00.
    EXPECT_EQ(resumoClientes(clientes), (QStringList{QStringLiteral("CLIENTE ALFA 17 170.00"), QStringLiteral("CLIENTE BETA 4 35.50")}));
    // Totals come from the rows already read: 17 + 4 = 21 units and 170.00 + 35.50 = 205.50.
    const TotaisVendasCliPro t = TotalizarVendasCliPro(clientes);
    EXPECT_EQ(t.qtde, DecimalVCP("21"));
    EXPECT_EQ(t.valor, DecimalVCP("205.50"));
    EXPECT_EQ(clientes.at(0).cabecas_gado, 150);

    // An absent expectation means that list is not checked in the case, whereas an empty
    // QStringList demands that no row comes back.
    struct Caso {
        const char *nome;
        FiltroVendasCliPro f;
        std::optional<QStringList> clientes, produtos;
    };
    std::vector<Caso> casos;
    // Rice adds up to 8 + 4 + 3 = 15 across customers and companies. Names join segment and
    // packaging, and the salt, having no segment, falls back to its own description. The beans
    // show supplier B, linked with "P", rather than A, linked with "A".
    casos.push_back({"sem filtro", f, std::nullopt,
                     QStringList{QStringLiteral("ARROZ TESTE PCT 5KG 15 150.00 FORNECEDOR A"), QStringLiteral("FEIJAO TESTE FARDO 5 50.00 FORNECEDOR B"),
                      QStringLiteral("SAL VCP TESTE 1 5.50 ")}});
    {
        // the supplier linked in two companies counts each item once
        FiltroVendasCliPro g = f;
        // Rice is linked to A in two companies, so a plain join would double ALFA's 12. The beans
        // count for A too although that link is of type "A", hence 17; BETA loses the salt, which
        // has no supplier.
        g.fornecedor = FornAVCP;
        casos.push_back({"fornecedor A", g, QStringList{QStringLiteral("CLIENTE ALFA 17 170.00"), QStringLiteral("CLIENTE BETA 3 30.00")}, std::nullopt});
        // Only the beans belong to B, so BETA, who never bought them, disappears from the list.
        g.fornecedor = FornBVCP;
        casos.push_back({"fornecedor B", g, QStringList{QStringLiteral("CLIENTE ALFA 5 50.00")},
                         QStringList{QStringLiteral("FEIJAO TESTE FARDO 5 50.00 FORNECEDOR B")}});
        // Back to the plain year, otherwise the supplier would still narrow the next case.
        g = f;
        g.cliente = BetaVCP;
        casos.push_back({"o cliente estreita os produtos", g, QStringList{QStringLiteral("CLIENTE BETA 4 35.50")},
                         QStringList{QStringLiteral("ARROZ TESTE PCT 5KG 3 30.00 FORNECEDOR A"), QStringLiteral("SAL VCP TESTE 1 5.50 ")}});
        g = f;
        // Without packaging in the filter, all the rice counts: 12 for ALFA and 3 for BETA.
        g.produto = ArrozVCP;
        casos.push_back({"produto", g, QStringList{QStringLiteral("CLIENTE ALFA 12 120.00"), QStringLiteral("CLIENTE BETA 3 30.00")}, std::nullopt});
        g = f;
        // Start and end on the same day still find BETA's invoice of March 20, so both ends belong
        // to the period.
        g.inicio = QDate(2031, 3, 20);
        g.fim = QDate(2031, 3, 20);
        casos.push_back({"um dia", g, QStringList{QStringLiteral("CLIENTE BETA 4 35.50")}, std::nullopt});
        // Start is now one day after the end. Both lists must come back empty, with no error
        // raised.
        g.inicio = QDate(2031, 3, 21);
        casos.push_back({"primeiro dia depois do último", g, QStringList(), QStringList()});
    }
    for (const Caso &c : casos) {
        if (c.clientes) { EXPECT_EQ(resumoClientes(LerClientesVendasCliPro(c.f)), *c.clientes) << c.nome; }
        if (c.produtos) { EXPECT_EQ(resumoProdutos(LerProdutosVendasCliPro(c.f)), *c.produtos) << c.nome; }
    }
    // under a product of "Produtos X Clientes": every customer who bought it in the period
    FiltroVendasCliPro g = f;
    // The filter names BETA, yet ALFA is expected as well: FiltroClientesDoProduto lets go of the
    // customer and fixes the product, while the supplier A still fits the rice.
    g.cliente = BetaVCP;
    g.fornecedor = FornAVCP;
    EXPECT_EQ(resumoClientes(LerClientesVendasCliPro(FiltroClientesDoProduto(g, ArrozVCP))),
              (QStringList{QStringLiteral("CLIENTE ALFA 12 120.00"), QStringLiteral("CLIENTE BETA 3 30.00")}));
}

TEST_F(VendasClientesProdutosTest, ExportacoesESeusNomes)
{
    FiltroVendasCliPro f = ano();
    f.produto = ArrozVCP;
    f.embalagem = 98461;
    // The dates are written with hyphens because this text becomes a file name, where a slash
    // would separate folders.
    EXPECT_EQ(NomeExportacaoVendasCliPro(f), QStringLiteral("Clientes que compraram ARROZ TESTE PCT 5KG no periodo 01-01-2031 e 31-12-2031"));
    // Name, head of cattle, five columns empty for these customers, segment, packaging, quantity
    // and value, then a last empty column.
    EXPECT_EQ(linhas(SQLExportacaoVendasCliPro(f)),
              (QStringList{QStringLiteral("CLIENTE ALFA|150||||||ARROZ TESTE|PCT 5KG|12.00|120.00|"),
                           QStringLiteral("CLIENTE BETA|50||||||ARROZ TESTE|PCT 5KG|3.00|30.00|")}));
    // The limit applies before the sum per customer. ALFA's purchase of 8 passes and the one of 4
    // does not, leaving 8.00 and 80.00, although 12 in total would pass; BETA's 3 drops out.
    f.qtdeAcima = DecimalVCP("5");
    EXPECT_EQ(linhas(SQLExportacaoVendasCliPro(f)), (QStringList{QStringLiteral("CLIENTE ALFA|150||||||ARROZ TESTE|PCT 5KG|8.00|80.00|")}));
    FiltroVendasCliPro g;
    // With no product chosen, its place in the name stays empty and two spaces remain.
    g.qualquerData = true;
    EXPECT_EQ(NomeExportacaoVendasCliPro(g), QStringLiteral("Clientes que compraram  em qualquer data"));
    // with a customer: its products, named after it (the product typed does not narrow them)
    g = ano();
    // A customer in the filter turns the export around: it lists products, one per row, with the
    // code first.
    g.cliente = AlfaVCP;
    g.produto = SalVCP;
    // ALFA bought rice and beans, and supplier B leaves just the beans.
    g.fornecedor = FornBVCP;
    EXPECT_EQ(NomeExportacaoVendasCliPro(g),
              QStringLiteral("Produtos  do fornecedor FORNECEDOR B que CLIENTE ALFA comprou no periodo 01-01-2031 e 31-12-2031"));
    EXPECT_EQ(linhas(SQLExportacaoVendasCliPro(g)), (QStringList{QStringLiteral("98462|FEIJAO TESTE FARDO|5.00|50.00")}));
}

TEST_F(VendasClientesProdutosTest, EntradaInvalidaRecusadaAntesDoSQL)
{
    // One typed value is bad in each case; campo is the label with which the error message must
    // begin.
    struct Caso {
        const char *produto, *cliente, *fornecedor, *qtde, *campo;
    };
    // Letters, a fraction where a code belongs, and a number with two commas are all refused.
    for (const Caso &c : {Caso{"12a", "", "", "", "Produto"}, Caso{"", "1,5", "", "", "Cliente"}, Caso{"", "", "x", "", "Fornecedor"},
                          Caso{"", "", "", "1,5,0", "Qtde Acima de :"}, Caso{"", "", "", "abc", "Qtde Acima de :"}}) {
        // Caught by hand because EXPECT_THROW would not let the text of the message be checked.
        try {
            // The first argument asks for any date, so the two null dates play no part and the
            // typed field alone can be at fault.
            FiltroVendasCliProDigitado(true, QDate(), QDate(), QString::fromLatin1(c.produto), QString(), QString::fromLatin1(c.cliente),
                                       QString::fromLatin1(c.fornecedor), QString::fromLatin1(c.qtde));
            // Reached only when the bad value was accepted.
            ADD_FAILURE() << c.campo;
        } catch (const Excecao &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QString::fromUtf8(c.campo))) << e.what();
        }
    }
    // Spaces around the customer code are ignored and the comma is the decimal mark, so " 12 "
    // gives 12 and "2,5" gives 2.5.
    const FiltroVendasCliPro f = FiltroVendasCliProDigitado(true, QDate(), QDate(), QString(), QStringLiteral("7"), QStringLiteral(" 12 "),
                                                            QString(), QStringLiteral("2,5"));
    EXPECT_FALSE(f.produto);
    EXPECT_FALSE(f.embalagem);   // a packaging without a product filters nothing
    EXPECT_EQ(f.cliente, 12);
    EXPECT_EQ(f.qtdeAcima, DecimalVCP("2.5"));
    // "Superior a :" with no number adds no condition
    const FiltroCliQtdeAnimais a = FiltroCliQtdeAnimaisDigitado(QString(), QStringLiteral("  "), 0);
    EXPECT_FALSE(a.animais);
    EXPECT_FALSE(SQLCliQtdeAnimais(a).sql.contains(QStringLiteral("cli_cabecas_gado >")));
    EXPECT_THROW(FiltroCliQtdeAnimaisDigitado(QStringLiteral("12a"), QString(), 0), Excecao);
    // The comparisons run from 0 to 2 in these tests; 3 is refused instead of being taken as one
    // of them.
    EXPECT_THROW(FiltroCliQtdeAnimaisDigitado(QString(), QString(), 3), Excecao);
}

TEST_F(VendasClientesProdutosTest, ConsultasDasPesquisas)
{
    // the lookups run with the values they are given, the code or pattern first
    ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvecod, uvedes, uveun, uvemult, uveestempparcod, uvessegcod, uvecom) "
                                   "values (98461, nextval('uve_uvecod_seq'), 'PCT', 'PC', 1, 98480, 98461, 'S') on conflict do nothing"));
    // The rice needs a packaging, a stock row and a price row for the lookup below. Conflicts are
    // ignored, so rows left from an earlier run do no harm.
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estdispven) values (98480, 98461, 'S') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into tabelas_preco (tp_lp_codigo, tp_pro_codigo, tp_disp) values (1, 98461, 'S') on conflict do nothing"));
    // Supplier 0 means no supplier filter; A does supply the rice, so either value must find the
    // same single product.
    for (int fornecedor : {0, FornAVCP}) {
        // The company and the supplier are each bound twice, in the order of the placeholders.
        // With false the first value is a code, with true it is a LIKE pattern.
        auto d = AbrirConsulta(SQLProdutoVendasCliPro(false), {ArrozVCP, Emp1VCP, Emp1VCP, fornecedor, fornecedor});
        ASSERT_EQ(d->quantidadeLinhas(), 1) << fornecedor;
        EXPECT_EQ(d->texto(QStringLiteral("Descrição")), QStringLiteral("ARROZ TESTE PCT 5KG"));
        auto l = AbrirConsulta(SQLProdutoVendasCliPro(true), {QStringLiteral("ARROZ TESTE%"), Emp1VCP, Emp1VCP, fornecedor, fornecedor});
        EXPECT_EQ(l->quantidadeLinhas(), 1) << fornecedor;
    }
    // B has no link to the rice, so even the exact code finds nothing.
    EXPECT_TRUE(AbrirConsulta(SQLProdutoVendasCliPro(false), {ArrozVCP, Emp1VCP, Emp1VCP, FornBVCP, FornBVCP})->vazia());
}

TEST_F(VendasClientesProdutosTest, ClientesPorCabecasDeGado)
{
    // Goes from typed text through the filter to the statement, then gives "name last-invoice
    // value" for each customer.
    const auto clientes = [](const char *cliente, const char *animais, int comparacao) {
        const TFiltroSQL s = SQLCliQtdeAnimais(FiltroCliQtdeAnimaisDigitado(QString::fromLatin1(cliente), QString::fromLatin1(animais), comparacao));
        auto q = AbrirConsulta(s.sql, QVariant(s.valores));
        QStringList r;
        for (q->primeiro(); !q->eof(); q->proximo())
            r << QStringLiteral("%1 %2 %3").arg(q->texto(QStringLiteral("pardes")), QString::number(q->inteiro(QStringLiteral("nfnum"))),
                                                 q->decimal(QStringLiteral("vc")).paraTexto(2));
        return r;
    };
    // the last sale invoice is the highest number, the cancelled one too, and its value counts
    EXPECT_EQ(clientes("98492", "", 0), QStringList{QStringLiteral("CLIENTE BETA 98464 1035.50")});
    // Comparison 2 accepts 150 against 150. ALFA's return, number 98465, is not taken as the last
    // sale and its 10.00 stays out of 130 + 40 = 170.00.
    EXPECT_EQ(clientes("98491", "150", 2), QStringList{QStringLiteral("CLIENTE ALFA 98462 170.00")});
    EXPECT_EQ(clientes("98491", "100", 0), QStringList{QStringLiteral("CLIENTE ALFA 98462 170.00")});
    // Comparison 0 is strict: 150 is not above 150.
    EXPECT_EQ(clientes("98491", "150", 0), QStringList());
    // Comparison 1 looks below the limit, and BETA has 50. The value is 35.50 + 1000.00, the
    // cancelled invoice included.
    EXPECT_EQ(clientes("98492", "100", 1), QStringList{QStringLiteral("CLIENTE BETA 98464 1035.50")});

    auto *j = new TFrmRelCliQtdeAnimais;
    AtivarJanela(j);
    j->EditCli->setText(QString::number(BetaVCP));
    // The click returns how many customers were printed.
    EXPECT_EQ(j->ToolButton1Click(), 1);
    // ASSERT stops the test here, since at(0) on an empty list would be invalid.
    ASSERT_EQ(textos.size(), 1);
    EXPECT_EQ(titulos.at(0), QStringLiteral("Relatório Clientes X Produto."));
    EXPECT_TRUE(textos.at(0).contains(QStringLiteral("CLIENTE BETA")));
    EXPECT_TRUE(textos.at(0).contains(QStringLiteral("ARROZ TESTE")));   // the last invoice's item
    EXPECT_TRUE(textos.at(0).contains(QStringLiteral("Quantidade de clientes: 1")));
    // "Above 100" leaves out BETA with 50, so the window has nothing to print.
    j->ComboFlagV->setCurrentIndex(0);
    j->EditQtdeAnimais->setText(QStringLiteral("100"));
    // Answers are queued before the click, because the message opens while the click is still
    // running.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_EQ(j->ToolButton1Click(), 0);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Nestas condições não há o que ser impresso."))) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    EXPECT_EQ(textos.size(), 1);
    j->close();
}

TEST_F(VendasClientesProdutosTest, JanelaImprimeEExporta)
{
    auto &resp = RespondedorDialogos::instancia();
    auto *j = new TFrmRelCliCompPro;
    AtivarJanela(j);
    EXPECT_TRUE(j->windowTitle().endsWith(QStringLiteral(" - [DEMO]")));
    j->Dti->setDate(QDate(2031, 1, 1));
    j->Dtf->setDate(QDate(2031, 12, 31));

    // a code typed with a letter is refused before anything is read
    j->EditCli->setText(QStringLiteral("12a"));
    // The refusal is shown in a message box, which needs this queued answer to close.
    resp.responder(QStringLiteral("OK"));
    EXPECT_FALSE(j->ToolButton1Click());
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Cliente \"12a\" não é um código válido"))) << resp.ultimoTexto().toStdString();
    EXPECT_TRUE(textos.isEmpty());

    // the totals the page prints are the sums of its customers' rows
    j->EditCli->clear();
    // Supplier A keeps ALFA's 17 and BETA's 3 of rice: 20 units for 170.00 + 30.00 = 200.00. The
    // salt has no supplier and must be missing from the page.
    j->EditForCod->setText(QString::number(FornAVCP));
    ASSERT_TRUE(j->ToolButton1Click());
    EXPECT_EQ(j->ultimosTotais().qtde, DecimalVCP("20"));
    EXPECT_EQ(j->ultimosTotais().valor, DecimalVCP("200.00"));
    ASSERT_EQ(textos.size(), 1);
    EXPECT_EQ(titulos.at(0), QStringLiteral("Vendas Geral - Clientes X Produtos"));
    EXPECT_TRUE(textos.at(0).contains(QStringLiteral("Total Qtde: 20")));
    EXPECT_TRUE(textos.at(0).contains(QStringLiteral("Total Valor: 200,00")));
    EXPECT_TRUE(textos.at(0).contains(QStringLiteral("FEIJAO TESTE FARDO")));
    EXPECT_FALSE(textos.at(0).contains(QStringLiteral("SAL VCP TESTE")));

    // Button 1 swaps the grouping to products with their customers beneath.
    j->RadioGroup1->button(1)->setChecked(true);
    ASSERT_TRUE(j->ToolButton1Click());
    ASSERT_EQ(textos.size(), 2);
    EXPECT_EQ(titulos.at(1), QStringLiteral("Vendas Geral - Produtos X Clientes"));
    EXPECT_TRUE(textos.at(1).contains(QStringLiteral("CLIENTE BETA")));

    // the export with a customer: named after it, written on the desktop
    j->EditForCod->clear();
    j->EditCli->setText(QString::number(AlfaVCP));
    const QString nome = QStringLiteral("Produtos  que CLIENTE ALFA comprou no periodo 01-01-2031 e 31-12-2031");
    // A file left by an earlier run would make the exists() check below pass without any export.
    QFile::remove(PastaAreaTrabalho() + u'/' + nome + QStringLiteral(".xlsx"));
    // Two dialogs follow each other during the export, and the answers are used in the order
    // queued.
    resp.responder(QStringLiteral("Ok"));
    resp.responder(QStringLiteral("OK"));
    const QString arquivo = j->tbExportarClick();
    EXPECT_EQ(arquivo, PastaAreaTrabalho() + u'/' + nome + QStringLiteral(".xlsx"));
    EXPECT_TRUE(QFile::exists(arquivo));
    // the dialog shows the message's two lines
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Exportação concluída."))) << resp.ultimoTexto().toStdString();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral(" Arquivo: ") + nome + QStringLiteral(" gerado no Desktop"))) << resp.ultimoTexto().toStdString();

    // nothing sold in the period: nothing printed, nothing exported
    j->Dti->setDate(QDate(2032, 1, 1));
    // No sale is dated 2032, so both actions reach their "nothing to do" message.
    j->Dtf->setDate(QDate(2032, 1, 31));
    resp.responder(QStringLiteral("OK"));
    EXPECT_FALSE(j->ToolButton1Click());
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Nestas condições não há o que ser impresso."))) << resp.ultimoTexto().toStdString();
    resp.responder(QStringLiteral("OK"));
    // An empty path tells the caller that no file was written.
    EXPECT_TRUE(j->tbExportarClick().isEmpty());
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Não há o que ser Exportado!"))) << resp.ultimoTexto().toStdString();
    // Still the two reports printed earlier.
    EXPECT_EQ(textos.size(), 2);
    j->close();
}

} // namespace
