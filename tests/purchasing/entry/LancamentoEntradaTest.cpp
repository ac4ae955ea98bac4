// The typed entry without its window: items and their purchase-order checks, PIS/COFINS,
// the apportioned freight, the posting checks in their order (nothing written), the entry
// tax rules (created once, even by two connections at once) and the cost preview.
#include "EntradaTeste.h"

#include "framework/business/CustoProduto.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/documents/ChaveNFe.h"
#include "pricing/PoliticaCusto.h"
#include "purchasing/entry/LancamentoEntrada.h"
#include "purchasing/entry/PisCofinsEntrada.h"
#include "purchasing/entry/ProdutoEntrada.h"
#include "purchasing/entry/TributacaoEntradaItem.h"

#include <QDate>
#include <thread>

namespace {

// Test values arrive in both notations: with a point, as in "100.01", and, through TextoOutros,
// with a decimal comma, as in "9,40".
Decimal D(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

// Gives the part of the item value that the ICMS base leaves uncovered, as typed text with two
// decimals. For a value of 100 and a base of 80 it returns "20,00"; a base above the value gives
// "0" instead of a negative amount.
QString TextoOutros(const char *valor, const char *base)
{
    const Decimal o = D(valor) - D(base);
    return o.negativo() ? QStringLiteral("0") : o.paraTextoBR(2, false);
}

// Builds the item panel as a user would have typed it, so the amounts are text and not Decimal.
// ItemEntradaTeste fills the rest. Without a base, the whole value goes to VlOutros, so a panel
// for 80 gets "80,00" there.
TPainelItemEntrada Painel(int produto, int embalagem, const char *qtde, const char *mult, const char *valor, const char *base = "0",
                          const char *aliq = "0", const char *vlicms = "0")
{
    TPainelItemEntrada p = ItemEntradaTeste(produto, embalagem, qtde, mult, valor);
    p.BCICMS = QString::fromLatin1(base);
    p.AliqICMS = QString::fromLatin1(aliq);
    p.VLICMS = QString::fromLatin1(vlicms);
    // Keeps base plus others equal to the item value. Without it, an item with a partial base
    // would raise the question about the sum of the base, and tests about other rules would stop
    // there.
    p.VlOutros = TextoOutros(valor, base);
    return p;
}

// Fixture that drives TLancamentoEntrada without a window. Dialogs become the lists perguntas and
// avisos, and resposta stands for the user's button. GoogleTest builds a new object for each test,
// so these three start fresh in each one, but not between two entries of the same test.
class LancamentoEntradaTest : public EntradaTeste {
public:
    // The members are public because the case tables hold lambdas that receive the fixture by
    // reference and call its helpers from outside.
    void SetUp() override
    {
        EntradaTeste::SetUp();
        // Registers the factory before the entry is created, so that cost code asking for an
        // IPoliticaCusto gets the TPoliticaCusto of pricing for the given product and supplier.
        DefinirCriadorPoliticaCusto([](int produto, int fornecedor) -> std::unique_ptr<IPoliticaCusto> {
            return std::make_unique<TPoliticaCusto>(produto, fornecedor);
        });
        l = std::make_unique<TLancamentoEntrada>(Empresa, 9834);
        // Reads resposta when the question is asked, not when the callback is set, so a test can
        // switch from No to Yes between two calls on the same entry.
        l->Perguntar = [this](const QString &t) {
            perguntas << t;
            return resposta;
        };
        l->Informar = [this](const QString &t) { avisos << t; };
    }
    // a new entry of the operation and supplier, number 123 series "1"
    void Iniciar(int operacao, int parceiro = Fornecedor)
    {
        // The order is that of the screen: a blank entry, its operation, the party and then the
        // header. A test can call this again to start over on the same object; perguntas, avisos
        // and resposta keep their contents, which is why tests clear the lists themselves.
        l->Novo();
        l->AplicarOperacao(operacao);
        l->DefinirParceiro(parceiro);
        h("nfnum", 123);
        h("nfserie", QStringLiteral("1"));
        h("nftipofrete", QStringLiteral("C"));
        l->Modelo = QStringLiteral("01 - Formulário");
    }
    void h(const char *campo, const QVariant &v) { l->QueryNF.campo(QLatin1String(campo)).definirValor(v); }
    // Goes through Decimal so that an amount such as 100.01 reaches the header exactly. A double
    // would carry a binary rounding error into checks that refuse a difference of one cent.
    void hd(const char *campo, const char *v) { h(campo, QVariant::fromValue(D(v))); }
    // Reads the current row of QueryNFI. Right after an item is posted that is the posted item;
    // with several items, call LocalizarItem first, or the value may belong to another one.
    Decimal item(const char *campo) const { return l->QueryNFI.campo(QLatin1String(campo)).decimal(); }
    // an entry ready to post: one item of 100,00 with ICMS 18 %, one instalment of 100,00
    void Pronta(int operacao = OpCusto)
    {
        Iniciar(operacao);
        // These header amounts must match the item and the instalment below. ConferirPostagem
        // compares them to the cent, so changing one here means changing the others too.
        hd("nfvlpro", "100");
        hd("nfbcicms", "100");
        hd("nfvlicms", "18");
        hd("nfvl", "100");
        auto p = Painel(98301, 98301, "1", "6", "100", "100", "18", "18");
        l->IncluirItemPedido(p);
        // The due date lies 30 days ahead of today, so that ValidarParcela does not ask about a
        // date already past, which the default answer No would turn into a refusal.
        TParcelaDigitada parcela{QStringLiteral("1"), QStringLiteral("9830"), QStringLiteral("BOLETO"), QStringLiteral("100,00"),
                                 QDate::currentDate().addDays(30).toString(QStringLiteral("dd/MM/yyyy"))};
        QString caixa;
        // A failed ASSERT leaves just this helper, not the test that called it: the test would go
        // on without the instalment. The box named in caixa is printed to show which input was
        // refused.
        ASSERT_TRUE(l->ValidarParcela(parcela, caixa)) << caixa.toStdString();
        l->GravarParcela(parcela);
    }
    std::unique_ptr<TLancamentoEntrada> l;
    QStringList perguntas, avisos;
    // The default answer is No, so an unexpected question stops the operation and shows up in the
    // test instead of being accepted unnoticed.
    bool resposta = false;
};

// The order accepts from 9,50 to 11,00 for this item. The cases sit on both sides of each limit:
// 9,40 and 9,60 around the lower one, 10,90 and 11,20 around the upper one. Outside the range the
// user is asked, and the answer decides.
TEST_F(LancamentoEntradaTest, MargensDeFechamentoDoPedido)
{
    const struct {
        const char *valor;
        const char *pergunta;   // "" when the item passes without a question
        const char *aceitavel;
    } casos[] = {
        {"9,60", "", ""},
        {"9,40", "O valor do Item está abaixo da margem de fechamento!", "Valor aceitável: 9,50"},
        {"10,90", "", ""},
        {"11,20", "O valor do Item está acima da margem de fechamento!", "Valor aceitável: 11,00"},
    };
    for (const auto &c : casos) {
        // Each case starts a new entry, because an item accepted by the case before would still be
        // there and spoil the count of 1 and the check for an empty list.
        Iniciar(OpPedido);
        l->DefinirPedido(Pedido);
        // Drops whatever was asked while the entry and the order were being set up, so that the
        // count below covers the item alone.
        perguntas.clear();
        auto p = Painel(98301, 98301, "1", "6", c.valor, c.valor, "0", "0");
        if (!*c.pergunta) {
            EXPECT_NO_THROW(l->IncluirItemPedido(p)) << c.valor;
            EXPECT_TRUE(perguntas.isEmpty()) << c.valor;
            EXPECT_EQ(l->QueryNFI.quantidadeRegistros(), 1);
            continue;
        }
        try {
            l->IncluirItemPedido(p);
            ADD_FAILURE() << "posted " << c.valor;
        } catch (const ErroCaixaEntrada &e) {
            EXPECT_TRUE(e.mensagem().isEmpty());   // declined: nothing more is shown
            // Although the message is empty, the exception still names the box, so that the window
            // can put the focus back on the value.
            EXPECT_EQ(e.caixa(), QStringLiteral("EditValor"));
        }
        // ASSERT and not EXPECT, because the next lines index perguntas[0], which must exist.
        ASSERT_EQ(perguntas.size(), 1) << c.valor;
        EXPECT_TRUE(perguntas[0].startsWith(QString::fromUtf8(c.pergunta))) << perguntas[0].toStdString();
        EXPECT_TRUE(perguntas[0].contains(QString::fromUtf8(c.aceitavel))) << perguntas[0].toStdString();
        EXPECT_TRUE(perguntas[0].endsWith(QStringLiteral("Deseja continuar mesmo assim?")));
        EXPECT_TRUE(l->QueryNFI.vazio());
    }
    // answered Yes, the item goes in
    Iniciar(OpPedido);
    l->DefinirPedido(Pedido);
    // The same 9,40 that was declined above is now confirmed, which shows that the margin is a
    // warning and not a hard limit.
    resposta = true;
    auto p = Painel(98301, 98301, "1", "6", "9,40", "9,40");
    l->IncluirItemPedido(p);
    EXPECT_EQ(l->QueryNFI.quantidadeRegistros(), 1);
}

// Each case takes a panel that would pass and breaks one thing in it. The refusal must carry the
// exact text and the name of the box to focus, since the window relies on both.
TEST_F(LancamentoEntradaTest, ChecagensDoItem)
{
    struct Caso {
        const char *nome;
        int operacao;
        // Changes the panel just before it is posted. An empty function means that the fault lies
        // elsewhere: in "sem pedido" the operation needs an order and DefinirPedido was not
        // called.
        std::function<void(TPainelItemEntrada &)> ajuste;
        const char *mensagem;
        const char *caixa;
    };
    const Caso casos[] = {
        {"sem produto", OpCusto, [](TPainelItemEntrada &p) { p.Produto.clear(); }, "Informe o produto deste item.", "Edit10"},
        {"sem pedido", OpPedido, [](TPainelItemEntrada &) {}, "Informe o pedido deste item.", "DBEditPed"},
        {"quantidade 0", OpCusto, [](TPainelItemEntrada &p) { p.Qtde = QStringLiteral("0"); }, "A quantidade do item deve ser maior que zero!", "EditQtde"},
        {"pendente", OpCusto, [](TPainelItemEntrada &p) { p.QtdePend = QStringLiteral("2"); },
         "A quantidade pendente não pode ser maior do que a quantidade.", "EditQtde"},
        {"sem fpe", OpCusto, [](TPainelItemEntrada &p) { p.Mult = QStringLiteral("0"); }, "O multiplicador do item deve ser maior que zero!", "EditMult"},
        {"valor 0", OpCusto, [](TPainelItemEntrada &p) { p.Valor = QStringLiteral("0"); }, "O valor total do item deve ser maior que zero!", "EditValor"},
        {"ST com CST 000", OpCusto, [](TPainelItemEntrada &p) { p.VLICMSST = QStringLiteral("5"); },
         "Este item possui valor do ICMS de Substituição Tributária, portanto a CST deve estar entre ('010','030','070') ?", "EditCST"},
        {"sem CST", OpCusto, [](TPainelItemEntrada &p) { p.CST.clear(); }, "Informe a CST do ICMS!", "EditCST"},
        {"sem CFOP", OpCusto, [](TPainelItemEntrada &p) { p.CFOP.clear(); }, "Informe o CFOP!", "EditCFOP"},
        {"sem CST de PIS/COFINS", OpCusto, [](TPainelItemEntrada &p) { p.Produto = p.Embalagem = QStringLiteral("98304"); p.Embalagem = QStringLiteral("98305"); },
         "Não foi encontrado um CST de PIS/COFINS configurado para o produto:98304", "Edit10"},
    };
    for (const auto &c : casos) {
        Iniciar(c.operacao);
        // A new panel for each case keeps the change of one case from reaching the next, where it
        // could trigger an earlier check and hide the one under test.
        auto p = Painel(98301, 98301, "1", "6", "100", "100", "18", "18");
        c.ajuste(p);
        try {
            l->IncluirItemPedido(p);
            ADD_FAILURE() << c.nome;
        } catch (const ErroCaixaEntrada &e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(c.mensagem)) << c.nome;
            EXPECT_EQ(e.caixa(), QString::fromUtf8(c.caixa)) << c.nome;
        }
        // A refused item must leave no row behind, not even a partly filled one.
        EXPECT_TRUE(l->QueryNFI.vazio()) << c.nome;
    }
    // ST 5 with CST "010" passes
    Iniciar(OpCusto);
    auto p = Painel(98301, 98301, "1", "6", "100", "100", "18", "18");
    p.VLICMSST = QStringLiteral("5");
    p.CST = QStringLiteral("010");
    l->IncluirItemPedido(p);
    EXPECT_EQ(item("nfivlicmsst"), D("5"));
    // the sum question: base 80 alone for 100; base 80 + isento 10 + discount 10 passes
    Iniciar(OpCusto);
    perguntas.clear();
    auto q = Painel(98302, 98302, "1", "1", "100", "80");
    // Painel had put 20,00 here, which completes the sum. With it cleared, just 80 of the 100 is
    // explained, so the question comes and the default No turns it into an exception.
    q.VlOutros.clear();
    EXPECT_THROW(l->IncluirItemPedido(q), ErroCaixaEntrada);
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_TRUE(perguntas[0].startsWith(QStringLiteral("O somatório da base de cálculo")));
    // Exempt value and discount both count towards the sum: 80 + 10 + 10 = 100. The same panel now
    // passes without a question.
    q.VlIsento = QStringLiteral("10");
    q.Desconto = QStringLiteral("10");
    perguntas.clear();
    l->IncluirItemPedido(q);
    EXPECT_TRUE(perguntas.isEmpty());
}

// A bonus item is limited by what the order still has to deliver as bonus. With no bonus row for
// the product, even a quantity of 1 is too much.
TEST_F(LancamentoEntradaTest, BonificacaoSemQuantidadeNoPedido)
{
    Iniciar(OpBonificacao);
    l->DefinirPedido(Pedido);
    auto p = Painel(98301, 98301, "1", "6", "10", "10");
    try {
        l->IncluirItemBonificacao(p);
        ADD_FAILURE();
    } catch (const ErroCaixaEntrada &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("A quantidade deste item excede o número pedido."));
        EXPECT_EQ(e.caixa(), QStringLiteral("EditQtde"));
    }
    // Ordered 5 and delivered 3 leave 2. Hence 2 packages are accepted below and 3 are refused.
    ExecutarComando(QStringLiteral("insert into pcib (pcibpctbonpccod, pcibpctbonpcempparcod, pcibprocod, pcibqtde, pcibqtdeent) "
                                   "values (98320, 9830, 98301, 5, 3)"));
    auto dois = Painel(98301, 98301, "2", "6", "10", "10");
    l->IncluirItemBonificacao(dois);
    EXPECT_EQ(l->QueryNFI.quantidadeRegistros(), 1);
    auto tres = Painel(98301, 98301, "3", "6", "10", "10");
    EXPECT_THROW(l->IncluirItemBonificacao(tres), ErroCaixaEntrada);
}

// Follows the amounts derived for an item and the running totals while items are added, replaced
// and removed. The steps build on each other, so a change to one item moves the expected totals
// after it.
TEST_F(LancamentoEntradaTest, PisCofinsFreteETotaisDoItem)
{
    Iniciar(OpCusto);
    // The products total of the header is the divisor of the freight share, so it has to be set
    // before the items are posted. It is 1000 here although the items add up to far less.
    hd("nfvlpro", "1000");
    hd("nfvlfrete", "50");
    auto p = Painel(98301, 98301, "2", "6", "100", "100", "12", "12");
    l->IncluirItemPedido(p);
    EXPECT_EQ(l->QueryNFI.campo(QStringLiteral("nficstpiscofinscod")).texto(), QStringLiteral("50"));
    // The ICMS is taken out of the PIS/COFINS base: 100 - 12 = 88. On it, 1,65 % gives 1,452 and
    // 7,6 % gives 6,688, both rounded to two decimals.
    EXPECT_EQ(item("nfibcpis"), D("88"));
    EXPECT_EQ(item("nfivlpis"), D("1.45"));      // 1,452
    EXPECT_EQ(item("nfivlcofins"), D("6.69"));   // 6,688
    EXPECT_EQ(item("nfivlfrete"), D("5"));       // 50 x 100 / 1000
    // The unit value is per package: 100 / 2 = 50. The multiplier of 6 plays no part in it.
    EXPECT_EQ(item("nfivlunit"), D("50"));
    EXPECT_EQ(l->QueryNFI.campo(QStringLiteral("nfiaprovcredpiscofins")).texto(), QStringLiteral("S"));
    EXPECT_EQ(l->QueryNFI.campo(QStringLiteral("nfiaprovcredicms")).texto(), QStringLiteral("S"));
    auto q = Painel(98302, 98302, "1", "1", "200", "200", "12", "24");
    l->IncluirItemPedido(q);
    EXPECT_EQ(item("nfivlfrete"), D("10"));      // 50 x 200 / 1000
    // The totals are sums over the posted items: products 100 + 200, ICMS 12 + 24 and freight 5 +
    // 10.
    EXPECT_EQ(l->Totais.VlProdutos, D("300"));
    EXPECT_EQ(l->Totais.VLICMS, D("36"));
    EXPECT_EQ(l->Totais.Frete, D("15"));
    // posted again with another value: the old values leave the totals first
    auto r = Painel(98302, 98302, "1", "1", "150", "150", "12", "18");
    // Product and packaging identify an item, so this replaces the row of 200 instead of adding a
    // third. Products go from 300 to 300 - 200 + 150 = 250, and ICMS from 36 to 36 - 24 + 18 = 30.
    l->IncluirItemPedido(r);
    EXPECT_EQ(l->QueryNFI.quantidadeRegistros(), 2);
    EXPECT_EQ(l->Totais.VlProdutos, D("250"));
    EXPECT_EQ(l->Totais.VLICMS, D("30"));
    // Removing an item takes its amounts out of the totals: 250 - 100 = 150 for the products and
    // 30 - 12 = 18 for the ICMS.
    l->ExcluirItem(98301, 98301);
    EXPECT_EQ(l->Totais.VlProdutos, D("150"));
    EXPECT_EQ(l->Totais.VLICMS, D("18"));
    // without products in the header no freight reaches the item
    hd("nfvlpro", "0");
    auto s = Painel(98301, 98301, "1", "6", "100", "100", "12", "12");
    l->IncluirItemPedido(s);
    EXPECT_EQ(item("nfivlfrete"), D("0"));

    // the operation's own PIS/COFINS wins over the product's CST
    Iniciar(OpPisCofins);
    auto t = Painel(98301, 98301, "1", "6", "100", "100", "12", "12");
    l->IncluirItemPedido(t);
    // The base is again 88, but the rates now come from the operation: 0,65 % gives 0,572, stored
    // as 0.57, and 3 % gives 2.64. For the same product, the entry above got CST 50.
    EXPECT_EQ(l->QueryNFI.campo(QStringLiteral("nficstpiscofinscod")).texto(), QStringLiteral("70"));
    EXPECT_EQ(item("nfialiqpis"), D("0.65"));
    EXPECT_EQ(item("nfivlpis"), D("0.57"));
    EXPECT_EQ(item("nfivlcofins"), D("2.64"));
}

// The cost check compares the stock's cost per base unit with the item's cost per base unit:
// its value over packages x multiplier (a multiplier of 0 counts as 1).
TEST_F(LancamentoEntradaTest, DiferencaDeCustoPorUnidadeBase)
{
    // In the first two rows the item costs 600 / (5 x 12) = 10,00 a unit. The difference to the
    // stock is 1,542, and it is measured against the cost of the invoice: 1,542 / 10 = 15,42 %. A
    // limit of 20 lets it pass and one of 10 does not.
    const struct {
        const char *qtde, *mult, *valor, *custoAtual, *limite;
        const char *custoNota;   // "" accepted, else refused showing this unit cost
    } casos[] = {
        {"5", "12", "600", "11.542", "20", ""},            // the demo's box of 12: 10,00 a unit against 11,542
        {"5", "12", "600", "11.542", "10", "10,0000"},     // 15,42 % over a limit of 10 %
        {"1", "6", "100", "16.6667", "0", ""},             // the same cost at the 4th decimal
        {"2", "1", "20", "10", "0", ""},                   // units
        {"1", "6", "100", "10", "0", "16,6667"},           // a bale dearer than the stock
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.qtde) + " x " + c.mult + " por " + c.valor);
        // Stock cost and limit are rewritten for each case, before the entry starts, so no case
        // depends on the values left by the one before.
        ExecutarComando(QStringLiteral("update est set estcustocompra = :0 where estempparcod = 9830 and estprocod = 98301"),
                        QVariant::fromValue(D(c.custoAtual)));
        ExecutarComando(QStringLiteral("update conf set confdifcustoentrada = :0 where confempparcod = 9830"), QVariant::fromValue(D(c.limite)));
        Iniciar(OpCusto);
        // The header has to agree with the item, or the comparison of the totals could refuse the
        // entry before the cost is looked at.
        hd("nfvlpro", c.valor);
        hd("nfvl", c.valor);
        auto p = Painel(98301, 98301, c.qtde, c.mult, c.valor, "0", "0", "0");
        l->IncluirItemPedido(p);
        const auto recusa = l->ConferirPostagem();
        // The entry has no instalments, so an accepted cost can still end in a refusal for another
        // reason. That is why the case looks at the start of the message and not at whether there
        // was a refusal.
        const bool recusadaPeloCusto = recusa && recusa->Mensagem.startsWith(QStringLiteral("Entrada não permitida."));
        if (!*c.custoNota) {
            EXPECT_FALSE(recusadaPeloCusto) << recusa->Mensagem.toStdString();
            continue;
        }
        ASSERT_TRUE(recusadaPeloCusto) << (recusa ? recusa->Mensagem.toStdString() : std::string("aceita"));
        // The cost is shown with four decimals, the precision at which it is compared. So 100 / 6
        // appears as 16,6667, and equals a stock cost of 16.6667 even with a limit of 0.
        EXPECT_TRUE(recusa->Mensagem.contains(QStringLiteral("Custo da Nota : ") + QLatin1String(c.custoNota))) << recusa->Mensagem.toStdString();
    }
}

// Runs ConferirPostagem over entries that differ from an acceptable one in a single point. Each
// must be refused for that point, and no check may leave anything in the database.
TEST_F(LancamentoEntradaTest, ConferenciaDaPostagemNaOrdemSemGravarNada)
{
    // An access key has 44 digits: these 43 and a check digit computed from them. The series and
    // the number inside it must agree with the header that Iniciar fills in.
    const QString chaveBase = QStringLiteral("3525019988877700016655001000000123100000001");   // series 001, number 123
    const QString chaveValida = chaveBase + DigitoChaveNFe(chaveBase);
    QString chaveErrada = chaveValida;
    // Position 43 is the last one, the check digit. Adding 1 modulo 10 gives another single digit,
    // with 9 turning into 0, so the key keeps its length and fails on the digit alone.
    chaveErrada[43] = QChar(u'0' + (chaveValida[43].digitValue() + 1) % 10);
    // The same key for number 124. It gets its own correct check digit in the table, so that the
    // refusal comes from the number and not from the digit.
    const QString outraBase = QStringLiteral("3525019988877700016655001000000124100000001");
    const QDate hoje = QDate::currentDate();
    struct Caso {
        const char *nome;
        std::function<void(LancamentoEntradaTest &)> ajuste;
        const char *mensagem;   // "" passes; "?" a silent stop after a question
        const char *pergunta;
    };
    // Builds an adjustment that switches the entry to model 55 and sets its key. The text is
    // captured by value because the adjustment runs later, when the argument is gone.
    const auto chave = [](const QString &c) {
        return [c](LancamentoEntradaTest &t) {
            t.l->Modelo = QStringLiteral("55 - NFe");
            t.l->QueryNFE.campo(QStringLiteral("nfechave")).definirValor(c);
        };
    };
    // The cases lean on boundaries. A gap of 7 days between issue and exit passes, 8 days asks a
    // question and 11 days asks a stronger one. The series in the key is read without leading
    // zeros and compared as text, so 001 in the key matches "1" in the header but not "001".
    const Caso casos[] = {
        {"pronta", [](LancamentoEntradaTest &) {}, "", ""},
        {"produtos um centavo a mais", [](LancamentoEntradaTest &t) { t.hd("nfvlpro", "100.01"); },
         "Campo :Vl Produtos. Valor do cabeçalho difere do somatório dos ítens.\r\nVl. Cab. :100,01\r\nVl. Itens:100,00\r\n", ""},
        {"ICMS diferente", [](LancamentoEntradaTest &t) { t.hd("nfvlicms", "17.99"); },
         "Campo :Vl. ICMS. Valor do cabeçalho difere do somatório dos ítens.\r\nVl. Cab. :17,99\r\nVl. Itens:18,00\r\n", ""},
        {"parcelas 3 x 33,33",
         [](LancamentoEntradaTest &t) {
             // Removes the instalment of 100,00 first. Three of 33,33 make 99,99, one cent short
             // of the invoice, which is enough for a refusal.
             t.l->ExcluirParcela(1);
             for (const char *n : {"1", "2", "3"})
                 t.l->GravarParcela({QString::fromLatin1(n), QStringLiteral("9830"), QString(), QStringLiteral("33,33"),
                                     QDate::currentDate().addDays(30 * QString::fromLatin1(n).toInt()).toString(QStringLiteral("dd/MM/yyyy"))});
         },
         "O valor total das parcelas não confere com o valor total da nota fiscal.", ""},
        {"sem parcelas", [](LancamentoEntradaTest &t) { t.l->ExcluirParcela(1); }, "Informe as condições de pagamento.", ""},
        {"saída antes da emissão", [hoje](LancamentoEntradaTest &t) { t.h("nfdtemi", hoje); t.h("nfdtsai", hoje.addDays(-1)); },
         "Data de emissão não pode ser posterior à data de saída.", ""},
        {"emissão futura", [hoje](LancamentoEntradaTest &t) { t.h("nfdtemi", hoje.addDays(1)); t.h("nfdtsai", hoje.addDays(1)); },
         "Data de emissão não pode ser posterior à data atual.", ""},
        {"7 dias", [hoje](LancamentoEntradaTest &t) { t.h("nfdtemi", hoje.addDays(-7)); t.h("nfdtsai", hoje); }, "", ""},
        {"8 dias", [hoje](LancamentoEntradaTest &t) { t.h("nfdtemi", hoje.addDays(-8)); t.h("nfdtsai", hoje); }, "?",
         "A data de saída pode estar errada. Ela supera em 7(sete) dias a data de emissão. Deseja continuar?"},
        {"11 dias", [hoje](LancamentoEntradaTest &t) { t.h("nfdtemi", hoje.addDays(-11)); t.h("nfdtsai", hoje); }, "?",
         "A data de saída não pode exceder em mais de dez dias a data de emissão! Deseja lançar mesmo assim?"},
        {"modelo 55 sem chave", chave(QString()), "Informe a chave da nota fiscal.", ""},
        {"dígito errado", chave(chaveErrada), "Chave Inválida.", ""},
        {"outro número na chave", chave(outraBase + DigitoChaveNFe(outraBase)),
         "Número de Nota na chave diferente do número de nota informado.\r\nNúmero da Nota na chave  :124\r\nNúmero da Nota informado :123", ""},
        {"série 001 na chave e 1 na nota", chave(chaveValida), "", ""},
        {"série 001 na chave e 001 na nota", [chave, chaveValida](LancamentoEntradaTest &t) { chave(chaveValida)(t); t.h("nfserie", QStringLiteral("001")); },
         "Série da Nota na chave diferente da série informada.\r\nSérie na chave  :1\r\nSérie informada :001", ""},
        {"custo fora do limite", [](LancamentoEntradaTest &) {
             // The item costs 100 / 6 = 16,6667 a unit against 10 in stock. With a limit of 0 %,
             // any difference is too much.
             ExecutarComando(QStringLiteral("update est set estcustocompra = 10 where estempparcod = 9830 and estprocod = 98301"));
         },
         "Entrada não permitida.\r\nDiferença entre o custo atual e custo entrada fora dos limites estabelecidos.\r\nLimite estabelecido: 0,0000%", ""},
        {"sem centro de custo", [](LancamentoEntradaTest &t) { t.l->CentroCusto = 0; }, "Informe o Centro de Custo.", ""},
        {"despesas não rateadas",
         [](LancamentoEntradaTest &t) {
             // A document of 100,01 against the 100 put on the item below: again a single cent of
             // difference must be noticed.
             t.l->GravarDespesa({QStringLiteral("98315"), QStringLiteral("9832"), QStringLiteral("55"), QStringLiteral("1"), QStringLiteral("01/01/2026"),
                                 QStringLiteral("01/01/2026"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("100,01"), QStringLiteral("01/02/2026"),
                                 QStringLiteral("9830"), QString()});
             t.l->QueryNFI.primeiro();
             t.l->QueryNFI.editar();
             t.l->QueryNFI.campo(QStringLiteral("nfivldespnrat")).definirValor(QVariant::fromValue(D("100")));
             // The hook that runs before a save is taken off so that the amount goes into the row
             // without its processing. It has to be put back, because the same entry object serves
             // the code that follows.
             const auto antes = t.l->QueryNFI.antesGravar;
             t.l->QueryNFI.antesGravar = nullptr;
             t.l->QueryNFI.gravar();
             t.l->QueryNFI.antesGravar = antes;
         },
         "Erro no lançamento das despesas não rateadas.\r\nValor Despesas dos Itens:100,00\r\nValor Despesas Lançado  :100,01", ""},
    };
    for (const auto &c : casos) {
        // Undoes the change made by the cost case. With a stock cost of 0 the check refuses
        // nothing, even at a limit of 0 %, so the other cases are not stopped by it.
        ExecutarComando(QStringLiteral("update est set estcustocompra = 0 where estempparcod = 9830"));
        Pronta();
        perguntas.clear();
        // Runs after Pronta, on a complete entry, and after the questions were cleared, so what is
        // recorded from here on belongs to the case.
        c.ajuste(*this);
        // Counted just before the check and compared right after it. Items and instalments must be
        // absent from the tables altogether, as they live in the entry until it is posted.
        const int notas = Contar(QStringLiteral("select count(*) from nf"));
        const auto recusa = l->ConferirPostagem();
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf")), notas) << c.nome;
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfi")) + Contar(QStringLiteral("select count(*) from cprpg where cprpgcprempparcod = 9830")), 0)
            << c.nome;
        if (!*c.mensagem) {
            EXPECT_FALSE(recusa.has_value()) << c.nome << ": " << (recusa ? recusa->Mensagem.toStdString() : std::string());
            continue;
        }
        ASSERT_TRUE(recusa.has_value()) << c.nome;
        // A silent refusal means that the user has already answered No to a question, so there is
        // no message to compare. The last question asked is compared instead.
        if (QLatin1String(c.mensagem) == QLatin1String("?")) {
            EXPECT_TRUE(recusa->Silenciosa) << c.nome;
            ASSERT_FALSE(perguntas.isEmpty()) << c.nome;
            EXPECT_EQ(perguntas.last(), QString::fromUtf8(c.pergunta)) << c.nome;
        } else {
            EXPECT_TRUE(recusa->Mensagem.startsWith(QString::fromUtf8(c.mensagem))) << c.nome << ": " << recusa->Mensagem.toStdString();
        }
    }
    // the 8-day question answered Yes posts
    Pronta();
    // Set after the loop, because the "?" cases above depend on the answer No.
    resposta = true;
    h("nfdtemi", hoje.addDays(-8));
    h("nfdtsai", hoje);
    EXPECT_FALSE(l->ConferirPostagem().has_value());
    EXPECT_EQ(l->QueryNF.campo(QStringLiteral("nfsta")).texto(), QStringLiteral("NA"));
    EXPECT_EQ(l->QueryNF.campo(QStringLiteral("nfespecie")).texto(), QStringLiteral("NF"));
}

// Covers a document whose amount is spread over the items. It can be recorded before any item
// exists, but the validation refuses it as long as there is nothing to spread it over.
TEST_F(LancamentoEntradaTest, DespesasRateadasExigemItens)
{
    Iniciar(OpCusto);
    l->GravarDespesa({QStringLiteral("98314"), QStringLiteral("9832"), QStringLiteral("77"), QStringLiteral("1"), QStringLiteral("01/01/2026"),
                      QStringLiteral("01/01/2026"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("30"), QStringLiteral("01/02/2026"),
                      QStringLiteral("9830"), QString()});
    EXPECT_EQ(l->TotalDespesas, D("30"));
    try {
        l->ValidarDespesasNaoRateadas();
        ADD_FAILURE();
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("É necessário itens para se lançar despesas rateadas!"));
    }
    // with items the general document is spread by value over them
    hd("nfvlpro", "300");
    auto a = Painel(98301, 98301, "1", "6", "100", "100");
    auto b = Painel(98302, 98302, "1", "1", "200", "200");
    l->IncluirItemPedido(a);
    l->IncluirItemPedido(b);
    // Called after both items are in, because each share depends on the products total: 30 x 100 /
    // 300 = 10 and 30 x 200 / 300 = 20.
    l->RatearDespesasItens();
    // Moves to the item before reading it, since item() looks at the current row.
    ASSERT_TRUE(l->LocalizarItem(98301, 98301));
    EXPECT_EQ(item("nfivloutrasdesp"), D("10"));
    ASSERT_TRUE(l->LocalizarItem(98302, 98302));
    EXPECT_EQ(item("nfivloutrasdesp"), D("20"));
    EXPECT_NO_THROW(l->ValidarDespesasNaoRateadas());
}

// The first posting of an item for a company, product, supplier and operation stores its tax data
// as a rule. Later postings are compared with that rule, and where they differ the rule wins. The
// three parts show the creation, the override and an operation that leaves the rules alone.
TEST_F(LancamentoEntradaTest, RegraDeTributacaoDeEntrada)
{
    Iniciar(OpCusto);
    auto p = Painel(98301, 98301, "1", "6", "100", "100", "18", "18");
    l->IncluirItemPedido(p);
    EXPECT_TRUE(l->MemoValidacao.contains(QStringLiteral("** Tributação cadastrada com sucesso **")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tribentr where tribentrempparcod = 9830 and tribentrprocod = 98301 "
                                    "and tribentrforparcod = 9831 and tribentropnfcod = 98316 and tribentraliqicms = 18")),
              1);
    // the rule is there even though the invoice is never saved
    l->Cancelar();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tribentr where tribentrprocod = 98301")), 1);

    // a rule with another rate replaces the item's and recomputes the ICMS on the item value
    ExecutarComando(QStringLiteral("update tribentr set tribentraliqicms = 12, tribentrcfopcod = 1403, tribentrcsticms = '060', tribentraliqicmsenef = 7 "
                                   "where tribentrprocod = 98301"));
    Iniciar(OpCusto);
    auto q = Painel(98301, 98301, "1", "6", "100", "80", "18", "14,40");
    q.VlOutros = QStringLiteral("20");
    // Empties the log so that the lines found below come from this item, and the check that no
    // rule was created is not misled by older text.
    l->MemoValidacao.clear();
    l->IncluirItemPedido(q);
    EXPECT_EQ(item("nfialiqicms"), D("12"));
    // The rule replaces the typed base of 80 by the item value of 100, so the ICMS is 100 x 12 % =
    // 12 and not the typed 14,40. The typed rate of 18 is kept apart in nfialiqicmsentr, and the
    // effective ICMS still uses the typed base of 80.
    EXPECT_EQ(item("nfibcicms"), D("100"));
    EXPECT_EQ(item("nfivlicms"), D("12"));
    EXPECT_EQ(item("nfialiqicmsentr"), D("18"));
    EXPECT_EQ(item("nfialiqicmsefet"), D("7"));
    EXPECT_EQ(item("nfivlicmsefet"), D("5.6"));   // 80 x 7 %
    EXPECT_EQ(l->QueryNFI.campo(QStringLiteral("nficfopcod")).inteiro(), 1403);
    EXPECT_EQ(l->QueryNFI.campo(QStringLiteral("nficstcod")).texto(), QStringLiteral("060"));
    // The total follows the recomputed ICMS of the item, not the amount typed in the panel.
    EXPECT_EQ(l->Totais.VLICMS, D("12"));
    EXPECT_TRUE(l->MemoValidacao.contains(QStringLiteral("*** Produto ARROZ ENTRADA (cod:98301) contem divergências de tributação.")));
    EXPECT_TRUE(l->MemoValidacao.contains(QStringLiteral("** %ICMS 18,00 informada e 12,00 configurada.")));
    EXPECT_TRUE(l->MemoValidacao.contains(QStringLiteral("** CFOP 1102 informado e 1403 configurado.")));
    EXPECT_FALSE(l->MemoValidacao.contains(QStringLiteral("** Tributação cadastrada com sucesso **")));

    // a customer return reads and creates none
    Iniciar(OpDevolucao, Cliente);
    auto r = Painel(98302, 98302, "1", "1", "50", "50", "18", "9");
    l->MemoValidacao.clear();
    l->IncluirItemPedido(r);
    EXPECT_TRUE(l->MemoValidacao.isEmpty());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tribentr where tribentrforparcod = 9833")), 0);
    EXPECT_EQ(item("nfipqtde"), D("1"));
}

// Two threads try to create the same rule at the same moment. One must report that it created the
// rule, and the other must return false without an exception, because one that escapes a thread
// ends the whole program.
TEST_F(LancamentoEntradaTest, DuasConexoesCriamUmaRegra)
{
    auto a = BancoTeste::novaConexao(QStringLiteral("tribentr_a"));
    auto b = BancoTeste::novaConexao(QStringLiteral("tribentr_b"));
    // Whether the two calls really overlap depends on the scheduler, so the race is repeated. Each
    // round deletes the rule first, or there would be nothing left to create.
    for (int rodada = 0; rodada < 5; ++rodada) {
        ExecutarComando(QStringLiteral("delete from tribentr where tribentrempparcod = 9830"));
        // Both threads may count at the same time, hence the atomic.
        std::atomic<int> criadas{0};
        const auto postar = [&](TBancoDados *banco) {
            if (InserirTributacaoEntrada(Empresa, 98301, Fornecedor, OpCusto, D("18"), 1102, QStringLiteral("000"), D("0"), banco)) ++criadas;
        };
        std::thread t1(postar, a.get()), t2(postar, b.get());
        // Both threads must have ended before the counter and the table are read.
        t1.join();
        t2.join();
        EXPECT_EQ(criadas.load(), 1);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from tribentr where tribentrempparcod = 9830")), 1);
    }
}

TEST_F(LancamentoEntradaTest, CustoPrevistoDoItem)
{
    Iniciar(OpCusto);
    auto p = Painel(98301, 98301, "2", "6", "100", "100", "18", "18");
    l->IncluirItemPedido(p);
    const auto custo = l->CustoPrevisto();
    ASSERT_TRUE(custo.has_value());
    // The cost is per package: 100 / 2 = 50. With the multiplier it would be 100 / 12.
    EXPECT_EQ(*custo, D("50"));
    l->QueryNFI.editar();
    // A quantity of 0 leaves nothing to divide by, and the preview answers with no value instead
    // of a cost of 0. The row is still in edit and the change is dropped afterwards.
    l->QueryNFI.campo(QStringLiteral("nfiqtde")).definirValor(QVariant::fromValue(D("0")));
    EXPECT_FALSE(l->CustoPrevisto().has_value());
    l->QueryNFI.cancelar();
}

// Item data such as the tax rules depends on the supplier, so the party is locked once an item is
// in. Before that it may change, at the price of the instalments already typed.
TEST_F(LancamentoEntradaTest, ParceiroNaoMudaComItens)
{
    Iniciar(OpCusto);
    auto p = Painel(98301, 98301, "1", "6", "100", "100", "18", "18");
    l->IncluirItemPedido(p);
    try {
        l->DefinirParceiro(OutroFornecedor);
        ADD_FAILURE();
    } catch (const ErroCaixaEntrada &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("O fornecedor não pode ser alterado quando se tem item lançado!"));
    }
    // The refusal must come before the change: the entry still has its first supplier.
    EXPECT_EQ(l->parceiro(), Fornecedor);
    // before any item the party changes and the instalments go
    Iniciar(OpCusto);
    l->GravarParcela({QStringLiteral("1"), QStringLiteral("9830"), QString(), QStringLiteral("10"), QStringLiteral("01/01/2030")});
    l->DefinirParceiro(OutroFornecedor);
    EXPECT_EQ(l->parceiro(), OutroFornecedor);
    // Rows and running total must go together; a total left over would distort the difference to
    // the invoice shown later.
    EXPECT_TRUE(l->QueryCPRPg.vazio());
    EXPECT_EQ(l->TotalParcelas, D("0"));
}

// Three ways to find a product. A reference can match several packagings, as REF2 does with 2,
// while a barcode points at one, here 98303 and not the first packaging of the product. Text that
// is no number, searched as a code, finds nothing and raises no error.
TEST_F(LancamentoEntradaTest, ProdutoPorCodigoReferenciaECodigoDeBarras)
{
    const struct {
        const char *texto;
        BuscaProduto busca;
        int operacao, produto, embalagens, embalagem;
    } casos[] = {
        {"98301", BuscaProduto::Codigo, OpCusto, 98301, 1, 98301},
        {"REF1", BuscaProduto::Referencia, OpCusto, 98301, 1, 98301},
        {"REF2", BuscaProduto::Referencia, OpCusto, 98302, 2, 98302},
        {"7890000983035", BuscaProduto::CodigoBarras, OpCusto, 98302, 1, 98303},
        {"98303", BuscaProduto::Codigo, OpCusto, 0, 0, 0},        // not delivered by the supplier
        {"98303", BuscaProduto::Codigo, OpDevolucao, 98303, 1, 98304}, // a return takes any product
        {"abc", BuscaProduto::Codigo, OpCusto, 0, 0, 0},
    };
    for (const auto &c : casos) {
        // Loads the operation into the shared OperacaoFiscalAtual, whose type decides the search:
        // for a purchase the supplier must deliver the product, for a return that is not required.
        CarregarOperacaoFiscal(c.operacao, OperacaoFiscalAtual);
        const ProdutoEncontrado r =
            LocalizarProdutoEntrada(QString::fromLatin1(c.texto), c.busca, Empresa, Fornecedor, OperacaoFiscalAtual.tipoOperacao);
        EXPECT_EQ(r.produto, c.produto) << c.texto;
        EXPECT_EQ(r.embalagens, c.embalagens) << c.texto;
        // Without a product there is no packaging worth comparing.
        if (c.produto) { EXPECT_EQ(r.embalagem, c.embalagem) << c.texto; }
    }
    // A multiplier of 0 tells that the packaging is not available to this party. Product 98303 is
    // not delivered by the supplier, so it gets 0 here, in line with the search above.
    EXPECT_EQ(LerEmbalagemEntrada(98301, 98301, Empresa, Fornecedor, QStringLiteral("CO")).Multiplicador, D("6"));
    EXPECT_EQ(LerEmbalagemEntrada(98303, 98304, Empresa, Fornecedor, QStringLiteral("CO")).Multiplicador, D("0"));
    EXPECT_EQ(LerEmbalagemEntrada(98302, 98303, Empresa, Cliente, QStringLiteral("DC")).Multiplicador, D("10"));
}

// Goes through the typed instalments and the other documents. Validation reports a refusal by
// returning false and naming the box in caixa; storing is a separate call that the test makes
// after a successful validation.
TEST_F(LancamentoEntradaTest, ParcelasEDocumentosDigitados)
{
    Iniciar(OpCusto);
    const QDate hoje = QDate::currentDate();
    const auto data = [](const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); };
    QString caixa;
    // typed 2 then 1 with due dates in the wrong order: renumbered by due date
    TParcelaDigitada dois{QStringLiteral("2"), QStringLiteral("9830"), QString(), QStringLiteral("40"), data(hoje.addDays(10))};
    TParcelaDigitada um{QStringLiteral("1"), QStringLiteral("9830"), QString(), QStringLiteral("60"), data(hoje.addDays(40))};
    ASSERT_TRUE(l->ValidarParcela(dois, caixa));
    l->GravarParcela(dois);
    ASSERT_TRUE(l->ValidarParcela(um, caixa));
    l->GravarParcela(um);
    // Number 1 is now the instalment typed as 2, because its date is 10 days ahead against 40 days
    // for the other. Code that keeps an instalment number across GravarParcela may therefore point
    // at another row.
    ASSERT_TRUE(l->QueryCPRPg.localizar(QStringLiteral("cprpgcod"), 1));
    EXPECT_EQ(l->QueryCPRPg.campo(QStringLiteral("cprpgv")).decimal(), D("40"));
    EXPECT_EQ(l->TotalParcelas, D("100"));
    hd("nfvl", "100.01");
    // The difference is the invoice total less the instalments: 100,01 - 100 = 0,01.
    EXPECT_EQ(l->DiferencaParcelas(), D("0.01"));
    // a due date before today asks once until the next new invoice
    TParcelaDigitada vencida{QStringLiteral("3"), QStringLiteral("9830"), QString(), QStringLiteral("5"), data(hoje.addDays(-2))};
    EXPECT_FALSE(l->ValidarParcela(vencida, caixa));
    EXPECT_EQ(caixa, QStringLiteral("MkVenc"));
    // The Yes given here is remembered by the entry. The next call passes without a question even
    // though resposta is back to No.
    resposta = true;
    EXPECT_TRUE(l->ValidarParcela(vencida, caixa));
    resposta = false;
    perguntas.clear();
    EXPECT_TRUE(l->ValidarParcela(vencida, caixa));
    EXPECT_TRUE(perguntas.isEmpty());
    // The value is left blank and counts as zero. It is refused with a notice, not a question, so
    // the user cannot override it.
    TParcelaDigitada zero{QStringLiteral("4"), QStringLiteral("9830"), QString(), QString(), data(hoje)};
    EXPECT_FALSE(l->ValidarParcela(zero, caixa));
    EXPECT_EQ(avisos.last(), QStringLiteral("O valor deve ser maior que zero."));

    // other documents: ICMS equal to the base passes, a cent more is refused; a due date before
    // the exit is stored only after Yes
    const auto documento = [&](const char *vicms, const QDate &venc) {
        return TDespesaDigitada{QStringLiteral("98315"), QStringLiteral("9832"), QStringLiteral("88"), QStringLiteral("1"), data(hoje.addDays(-3)),
                                data(hoje.addDays(-3)), QStringLiteral("100"), QString::fromLatin1(vicms), QStringLiteral("100"), data(venc),
                                QStringLiteral("9830"), QString()};
    };
    auto a = documento("100,01", hoje.addDays(30));
    EXPECT_FALSE(l->ValidarDespesa(a, caixa));
    EXPECT_EQ(avisos.last(), QStringLiteral("O valor da base de cálculo deve ser maior que o valor do ICMS!"));
    auto b = documento("100", hoje.addDays(-5));
    perguntas.clear();
    EXPECT_FALSE(l->ValidarDespesa(b, caixa));
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0], QStringLiteral("A data de vencimento é anterior à data de saída.\r\nDeseja lançar mesmo assim?"));
    resposta = true;
    EXPECT_TRUE(l->ValidarDespesa(b, caixa));
    // ValidarDespesa also completes the document: the note left empty by documento is filled with
    // this default text. The same object must therefore be passed on to GravarDespesa.
    EXPECT_EQ(b.Observacao, QStringLiteral("Lancamento automatico ref despesas entrada mercadoria"));
    l->GravarDespesa(b);
    l->GravarDespesa(b);   // the same supplier, number and series replaces the row
    EXPECT_EQ(l->QueryNFOD.quantidadeRegistros(), 1);
    EXPECT_EQ(l->TotalDespesas, D("100"));
    // The row of the entry being typed does not count as an earlier posting; otherwise a document
    // could not be corrected and stored again.
    EXPECT_FALSE(l->DespesaJaLancada(b));
    // a new invoice asks the due-date question again
    Iniciar(OpCusto);
    EXPECT_FALSE(l->VencimentoAnteriorConfirmado);
}

// Two checks of the header: the outgoing invoice that a return refers to, and the change of
// freight type while expenses are recorded.
TEST_F(LancamentoEntradaTest, NotaDevolvidaETipoDeFrete)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (9835, 'RCA DEVOLUCAO') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into rca (rcaparcod, rcasupparcod) values (9835, 9834) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta, opnfnat, opnftopnfcod) values (98318, 'VENDA', 'GC', 'S', 'VE')"));
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfrcaparcod) "
                                   "values (98390, 9830, 9833, 555, '1', 98318, 'NA', 9835)"));
    Iniciar(OpDevolucao, Cliente);
    h("nfdevolnum", 556);
    h("nfdevolserie", QStringLiteral("1"));
    h("nfmotivdevolnfcod", 1);
    try {
        l->ValidarNotaDevolucao();
        ADD_FAILURE();
    } catch (const Excecao &e) {
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("Não foi possível encontrar a nota de saída informada.\r\nSta.Operação : GC\r\nNúmero  : 556")));
        EXPECT_TRUE(e.mensagem().endsWith(QStringLiteral("Empresa : 9830 - EMP ENTRADA"))) << e.mensagem().toStdString();
    }
    // A failed search clears the number and the reason, so the header does not keep a reference to
    // an invoice that was not found. That is why the number and the series are typed again below.
    EXPECT_TRUE(l->QueryNF.campo(QStringLiteral("nfdevolnum")).nulo());
    EXPECT_TRUE(l->QueryNF.campo(QStringLiteral("nfmotivdevolnfcod")).nulo());
    h("nfdevolnum", 555);
    h("nfdevolserie", QStringLiteral("1"));
    l->ValidarNotaDevolucao();
    // The invoice found supplies its own code and its representative to the return, and the name
    // of the representative goes to the descriptions.
    EXPECT_EQ(l->QueryNF.campo(QStringLiteral("nfdevolnfcod")).inteiro(), 98390);
    EXPECT_EQ(l->QueryNF.campo(QStringLiteral("nfrcaparcod")).inteiro(), 9835);
    EXPECT_EQ(l->Descricoes.RcaDes, QStringLiteral("RCA DEVOLUCAO"));

    // the freight type stays while a freight expense is among the documents and the company checks it
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta, opnfnat, opnftopnfcod, opnftrat) values (98319, 'FRETE', 'G', 'E', 'CF', 'G')"));
    Iniciar(OpCusto);
    // An empty text means that the change is allowed. Of the three calls, the first has no freight
    // expense, the second has one but the company does not check it, and the third meets both
    // conditions.
    EXPECT_TRUE(l->ConferirTipoFrete(QStringLiteral("F"), QStringLiteral("C")).isEmpty());
    l->GravarDespesa({QStringLiteral("98319"), QStringLiteral("9832"), QStringLiteral("9"), QStringLiteral("1"), QStringLiteral("01/01/2026"),
                      QStringLiteral("01/01/2026"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("01/02/2026"),
                      QStringLiteral("9830"), QString()});
    EXPECT_TRUE(l->ConferirTipoFrete(QStringLiteral("F"), QStringLiteral("C")).isEmpty());   // the company does not check
    // Takes effect on the entry already open, without starting a new one: the setting is read when
    // the check runs.
    ExecutarComando(QStringLiteral("update conf set conf_critica_tfrete = 'S' where confempparcod = 9830"));
    EXPECT_EQ(l->ConferirTipoFrete(QStringLiteral("F"), QStringLiteral("C")),
              QStringLiteral("O Tipo de Frete não pode ser alterado quando existe uma despesa do tipo frete em \"Outras Despesas.\""));
}

TEST_F(LancamentoEntradaTest, SugestaoDaUltimaEntrada)
{
    // Two earlier entries of the same product with different tax data. The newer one must be used;
    // its rate of 12 and CFOP 1403 tell it apart from the older one.
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtemi) "
                                   "values (98391, 9830, 9831, 10, '1', 98316, 'SA', current_date - 20), "
                                   "(98392, 9830, 9831, 11, '1', 98316, 'SA', current_date - 10)"));
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiprocod, nfiuvecod, nfivl, nfibcicms, nfialiqicms, nficstcod, nficfopcod, nfivlisento, "
                                   "nfialiqipi) values (98391, 98301, 98301, 100, 100, 7, '000', 1102, 0, 0), "
                                   "(98392, 98301, 98301, 200, 150, 12, '020', 1403, 50, 5)"));
    Iniciar(OpCusto);
    const auto ultima = l->LerUltimaEntrada(98301, 98301);
    ASSERT_TRUE(ultima.has_value());
    auto p = Painel(98301, 98301, "1", "6", "80");
    // Proportions are taken over, not amounts. The old base was 150 of 200, so 75 % of 80 is
    // 60,00, and 12 % of that is 7,20. The exempt part was 50 of 200, so 20,00, and the IPI is 5 %
    // of 80. The panel is changed in place.
    l->SugerirTributosUltimaEntrada(p, ultima);
    EXPECT_EQ(p.CFOP, QStringLiteral("1403"));
    EXPECT_EQ(p.CST, QStringLiteral("020"));
    EXPECT_EQ(p.AliqICMS, QStringLiteral("12,00"));
    EXPECT_EQ(p.BCICMS, QStringLiteral("60,00"));     // 75 % of 80
    EXPECT_EQ(p.VLICMS, QStringLiteral("7,20"));
    EXPECT_EQ(p.VlIsento, QStringLiteral("20,00"));   // 25 %
    EXPECT_EQ(p.VLIPI, QStringLiteral("4,00"));
    EXPECT_FALSE(l->LerUltimaEntrada(98302, 98302).has_value());
    // the invoice's discount spread by value
    hd("nfvl", "900");
    hd("nfvlpro", "1000");
    hd("nfvldesc", "100");
    auto q = Painel(98302, 98302, "1", "1", "250");
    // With no earlier entry there is no tax data to suggest, but the discount of the header is
    // still shared out: 100 x 250 / 1000 = 25,00.
    l->SugerirTributosUltimaEntrada(q, std::nullopt);
    EXPECT_EQ(q.Desconto, QStringLiteral("25,00"));
}

// Reads back an invoice that is already in the tables. Totals are expected to be rebuilt from the
// rows, since the entry did not see them being typed.
TEST_F(LancamentoEntradaTest, NotaGravadaCarregadaComDescricoesETotais)
{
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtemi, nfvl, nf_cc_id, nf_conta_id, "
                                   "nfobs) values (98393, 9830, 9831, 77, '2', 98316, 'NA', current_date, 150, 9830, 9830, 'CONFERIR AVARIAS')"));
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiprocod, nfiuvecod, nfivl, nfibcicms, nfivlicms, nfivldespnrat) values "
                                   "(98393, 98301, 98301, 100, 100, 18, 0), (98393, 98302, 98302, 50, 50, 6, 5)"));
    // The expense is tied to the invoice by number, series, party and company, not by its code, so
    // these four values must match the nf row above.
    ExecutarComando(QStringLiteral("insert into nfod (nfodnfnum, nfodnfserie, nfodnfparcod, nfodnfempparcod, nfodforparcod, nfodnum, nfodserie, "
                                   "nfodopnfcod, nfodvc) values (77, '2', 9831, 9830, 9832, 5, '1', 98315, 5)"));
    ExecutarComando(QStringLiteral("insert into cpr (cprcod, cprempparcod, cprtipo, cprnfcod) values (98394, 9830, 'CPF', 98393)"));
    // The third instalment has status D and is left out: 100 + 50 = 150, which equals the invoice
    // total. With its 70 the difference checked below would not be zero.
    ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgv, cprpgsta, cprpgtccod, cprpgdvenc) values "
                                   "(9830, 98394, 1, 100, 'E', 9830, current_date + 30), (9830, 98394, 2, 50, 'E', 9830, current_date + 60), "
                                   "(9830, 98394, 3, 70, 'D', 9830, current_date + 90)"));
    l->Carregar(98393);
    // A loaded invoice is open for reading; changing it needs a separate step.
    EXPECT_FALSE(l->editando());
    EXPECT_EQ(l->Descricoes.CNPJ, QStringLiteral("11222333000181"));
    EXPECT_EQ(l->Descricoes.Nome, QStringLiteral("FORNECEDOR ENTRADA LTDA"));
    EXPECT_EQ(l->Descricoes.Fantasia, QStringLiteral("FORN ENTRADA"));
    EXPECT_EQ(l->Descricoes.Operacao, QStringLiteral("COMPRA PARA REVENDA - GC"));
    EXPECT_EQ(l->Observacao, QStringLiteral("CONFERIR AVARIAS"));
    EXPECT_EQ(l->Operacao.tipoOperacao, QStringLiteral("CO"));
    EXPECT_EQ(l->QueryNFI.quantidadeRegistros(), 2);
    EXPECT_EQ(l->Totais.VlProdutos, D("150"));
    EXPECT_EQ(l->Totais.VLICMS, D("24"));
    EXPECT_EQ(l->Totais.DespNaoRateadas, D("5"));
    EXPECT_EQ(l->TotalDespesas, D("5"));
    EXPECT_EQ(l->TotalParcelas, D("150"));   // the replaced instalment is not shown
    EXPECT_EQ(l->DiferencaParcelas(), D("0"));
    EXPECT_EQ(l->CentroCusto, 9830);
    EXPECT_TRUE(l->LocalizarItem(98302, 98302));
    EXPECT_EQ(item("nfivl"), D("50"));
}

// In a return the price comes from the price book linked to the customer. It is stored per unit
// and scaled by the packaging: 2,35 x 10 = 23,50 for the box.
TEST_F(LancamentoEntradaTest, PrecoDaDevolucaoPeloLivroDoCliente)
{
    ExecutarComando(QStringLiteral("insert into lp (lpcod, lpdes, lpempparcod, lpsta) values (98330, 'LIVRO ENTRADA', 9830, 'A')"));
    ExecutarComando(QStringLiteral("update cli set clilpcod = 98330 where cliparcod = 9833"));
    ExecutarComando(QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual) values (98330, 98302, 2.35)"));
    const TEmbalagemEntrada caixa = LerEmbalagemEntrada(98302, 98303, Empresa, Cliente, QStringLiteral("DC"));
    ASSERT_TRUE(caixa.Precificado);
    EXPECT_EQ(caixa.Multiplicador, D("10"));
    EXPECT_EQ(caixa.Valor, D("23.50"));
    // No price row exists for this product, so Precificado is false. Check that flag before using
    // Valor; the notice names the customer's book.
    const TEmbalagemEntrada semPreco = LerEmbalagemEntrada(98301, 98301, Empresa, Cliente, QStringLiteral("DC"));
    EXPECT_FALSE(semPreco.Precificado);
    EXPECT_EQ(AvisoSemPrecoEntrada(semPreco),
              QStringLiteral("Esse produto não está precificado para o livro desse cliente.\r\nLivro: 98330 LIVRO ENTRADA"));
    // the return in the purchase packaging: 3 boxes of 10 are 30 units of the purchase packaging of 1
    Iniciar(OpDevolucao, Cliente);
    auto p = Painel(98302, 98303, "3", "10", "70,50", "70,50", "0", "0");
    l->IncluirItemPedido(p);
    // The value is restated in the purchase packaging too: 70,50 / 30 = 2,35 a unit, the same
    // price as in the book.
    EXPECT_EQ(item("nfipqtde"), D("30"));
    EXPECT_EQ(item("nfipvlunit"), D("2.35"));
    EXPECT_EQ(l->QueryNFI.campo(QStringLiteral("nfiuvenf")).texto(), QStringLiteral("V"));
    EXPECT_EQ(l->QueryNFI.campo(QStringLiteral("nfipuvecod")).inteiro(), 98302);
}

// Marking part of a return as pending needs a confirmation each time the item is posted, unlike
// the past due date of an instalment, where one Yes holds for the rest of the entry.
TEST_F(LancamentoEntradaTest, QuantidadePendentePerguntaACadaPostagem)
{
    Iniciar(OpDevolucao, Cliente);
    auto p = Painel(98302, 98302, "2", "1", "20", "20", "0", "0");
    p.QtdePend = QStringLiteral("1");
    perguntas.clear();
    // Abortar and not ErroCaixaEntrada: the user has decided, so there is neither a message nor a
    // box to focus.
    EXPECT_THROW(l->IncluirItemPedido(p), Abortar);   // declined: a silent stop, nothing posted
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0], QStringLiteral("O produto FEIJAO ENTRADA foi marcado como pendente, deseja continuar mesmo assim?"));
    EXPECT_TRUE(l->QueryNFI.vazio());
    // The decline must also leave the item query out of edit mode and the totals untouched, or the
    // next posting would start from a half-filled row.
    EXPECT_FALSE(l->QueryNFI.editando());
    EXPECT_EQ(l->Totais.VlProdutos, D("0"));
    resposta = true;
    l->IncluirItemPedido(p);
    EXPECT_EQ(l->QueryNFI.quantidadeRegistros(), 1);
    EXPECT_EQ(item("nfiqtdedevolpend"), D("1"));
    // posted again, asked again
    perguntas.clear();
    l->IncluirItemPedido(p);
    EXPECT_EQ(perguntas.size(), 1);
    // The second posting replaces the item, so the total stays at 20 and does not become 40.
    EXPECT_EQ(l->Totais.VlProdutos, D("20"));
}

TEST_F(LancamentoEntradaTest, NotaJaCadastradaParaAPostagem)
{
    // the same number, series and supplier entered before stops the posting after the notice;
    // an excluded one, another series or an outgoing invoice does not
    const struct {
        const char *serie, *sta;
        int operacao;
        // The series is compared as text, so "01" and "1" are different invoices. The status and
        // the direction of the operation also decide whether the earlier invoice counts.
        bool recusa;
    } casos[] = {{"1", "NA", OpCusto, true}, {"1", "EX", OpCusto, false}, {"01", "NA", OpCusto, false}, {"1", "NA", 98318, false}};
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta, opnfnat, opnftopnfcod) values (98318, 'VENDA', 'GC', 'S', 'VE')"));
    int codigo = 98380;
    for (const auto &c : casos) {
        // Removes the invoice of the case before, which could otherwise cause the refusal by
        // itself. The codes handed out below start at 98381 and must stay inside this range.
        ExecutarComando(QStringLiteral("delete from nf where nfcod between 98380 and 98389"));
        ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta) values (:0, 9830, 9831, 123, :1, :2, :3)"),
                        {++codigo, QString::fromLatin1(c.serie), c.operacao, QString::fromLatin1(c.sta)});
        Pronta();
        avisos.clear();
        const auto recusa = l->ConferirPostagem();
        EXPECT_EQ(recusa.has_value(), c.recusa) << c.serie << c.sta;
        if (c.recusa) {
            // Silent because the notice has already been shown through Informar; a message in the
            // refusal would tell the user the same thing twice.
            EXPECT_TRUE(recusa->Silenciosa);
            EXPECT_TRUE(avisos.contains(QStringLiteral("Nota Fiscal já cadastrada.")));
        }
    }
}

} // namespace
