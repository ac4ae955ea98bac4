// The fiscal-printer order's own rules: the customer it refuses or warns about, the item
// checks with their messages (nothing added on a refusal), the search and its sums, and the
// window that binds them.
#include "framework/business/DuvidaPreco.h"
#include "framework/db/AcessoServidor.h"
#include "framework/session/ItemMenuAtual.h"
#include "framework/session/Sessao.h"
#include "counter/ecf/FormECF.h"
#include "counter/CodigoProdutoBalcao.h"
#include "counter/ecf/PedidoECF.h"
#include "sales/orders/PoliticaPVI.h"
#include "shell/RegistroRotinas.h"
#include "support/BancoTeste.h"
#include "support/EscolhaPesquisa.h"
#include "support/JanelaTeste.h"
#include "support/RespondedorDialogos.h"
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QColor>
#include <QMap>
#include "framework/text/TextoParaValor.h"
#include "framework/data/DataSet.h"
#include "framework/search/FormPesquisa.h"
#include "sales/orders/PedidoTeste.h"

#include "framework/output/FormEscolheImpr.h"
#include "framework/forms/Ajuda.h"
#include "counter/FormAddCesta.h"
#include "support/DesktopTeste.h"
#include "framework/crud/BarraStatus.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QFocusEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QPushButton>
#include <QToolButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>
#include <functional>

namespace {

// Expected numbers are written here with a decimal point ("12.50"), while text typed into a window
// or an item entry uses the comma ("12,50") and is read back with LerNumeroDigitado. Mixing the
// two forms in an expectation compares the wrong thing. The result is a Decimal, so the
// comparisons below are exact and do not depend on how a field formats its text.
Decimal NumeroECF(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

// Company 7000 (PedidoTeste.h): product 7100 at 12,50 (the book allows 10 %), 8 in stock;
// rep 7002 of category 701 (no discount of its own), commission set for the product's class
// 5, the product taxed; the logged employee 7009 is no representative.
class PedidoECFTest : public TesteComBanco {
protected:
    // The base class runs first, then the shared price data of company 7000, and only then the
    // changes below. Most of those are updates, which change nothing and report nothing when their
    // row is not there yet, so the order of the three steps matters.
    void SetUp() override
    {
        TesteComBanco::SetUp();
        PrepararPrecosPedido7000();
        // The tests hand this global to AdicionarItemECF as the employee at the till, and a new
        // order in the fiscal-printer window starts with this code as its representative (7009,
        // checked in JanelaCarregaClienteEValidaItem).
        ParceiroUsuarioLogado = 7009;
        // An insert with "on conflict do nothing" leaves an existing row as it is. Category 701
        // therefore gets its discount of 0 from a separate update, so that a value left on the row
        // cannot raise the discount limit the tests count on. The stock row is set in the same
        // spirit: class 5, both tax groups at 1, 8 in stock and nothing reserved.
        ExecutarTodos({QStringLiteral("insert into cr (crcod) values (701) on conflict do nothing"),
                       QStringLiteral("update cr set crdesc = 0 where crcod = 701"),
                       QStringLiteral("update rca set rcacrcod = 701 where rcaparcod = 7002"),
                       QStringLiteral("update est set estcecod = 5, estgtcode = 1, estgtcodi = 1, estqtde = 8, estqtderes = 0 "
                                      "where estempparcod = 7000 and estprocod = 7100"),
                       QStringLiteral("insert into crce (crcecrcod, crcececod, crceempparcod, crceperccom) values (701, 5, 7000, 1) on conflict do nothing"),
                       QStringLiteral("update cli set cli_pv_desc = null where cliparcod = 7001"),
                       QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta, opnfsit, opnfnat, opnftopnfcod) values "
                                      "(7031, 'SO FISCAL', 'C', 'A', 'S', 'VV') on conflict do nothing")});
        // The responder is one shared instance holding queued answers and the texts it has seen.
        // An answer left over from another test would be given to the first dialog of this one, so
        // the queue is emptied here and again in TearDown.
        RespondedorDialogos::instancia().limpar();
    }
    void TearDown() override { RespondedorDialogos::instancia().limpar(); }

    // Builds a complete order in memory for the tests that need no window. The customer is set
    // before CarregarClienteVarejo, which receives nothing but the order and so has to find him
    // there. Charge type, plan and operation are assigned after the load, so they stand at 7011,
    // 7020 and 7030 whatever the load put in them.
    static TPedidoVarejo pedido()
    {
        TPedidoVarejo p;
        p.empresa = 7000;
        p.rca = 7002;
        p.cliente = 7001;
        CarregarClienteVarejo(p);
        p.cobranca = 7011;
        p.plano = 7020;
        p.operacao = 7030;
        p.programado = DataHoraServidor().date();
        return p;
    }
};

// Runs one item entry per case through AdicionarItemECF, with the database changed just before the
// case and put back just after it. A refusal is recognised by the ErroItemECF it throws; its text,
// the field to focus and whether it is an information are compared. The second half reuses one
// order to check replacement, a launched basket and the figures shown for a product.
TEST_F(PedidoECFTest, ItemRecusadoComAMensagemEPedidoIntacto)
{
    // Returns a function that runs the statement later, so the table can hold it and the loop
    // decides when it happens. It keeps just the pointer, which is enough because string literals
    // live as long as the program.
    const auto sql = [](const char *s) { return [s] { ExecutarComando(QString::fromUtf8(s)); }; };
    const std::function<void()> nada = [] {};
    // One row of the table: what to change in the database, the entry to try, and the refusal
    // expected. The pair preparar and desfazer must cancel each other out, because the rows share
    // one database state and the next case starts from what this one leaves.
    struct Caso {
        const char *nome;
        TItemECFDigitado item;
        std::function<void()> preparar, desfazer;
        const char *mensagem;       // "" accepted
        const char *campo;
        bool informacao;
    };
    // The entry that passes with the data of SetUp: product, packaging, no sale value, 10 %
    // discount, quantity 2, no basket. The discount stands exactly at the price book's limit, so
    // it also serves unchanged as the case "desconto igual ao do livro".
    const TItemECFDigitado base{7100, 71001, "", "10", "2", ""};
    // Copies the accepted entry and alters the copy, so that a refusal can be traced to the fields
    // the case names. A new rule is best tested the same way: change one thing and leave the rest
    // acceptable.
    const auto com = [&](std::function<void(TItemECFDigitado &)> f) {
        TItemECFDigitado i = base;
        f(i);
        return i;
    };
    // In "valor de venda abaixo do limite" the entry keeps its 10 % discount, which is allowed,
    // and adds a sale value of 11,00. Against the list price of 12,50 that is 12 % off, so the
    // refusal shows that the sale value is judged and not just the percentage typed. The accepted
    // rows at the end each raise one other source of the limit above the book's 10 %: customer 20,
    // customer's plan 15, employee's category 25.
    const Caso casos[] = {
        {"sem produto", com([](auto &i) { i.produto = 0; }), nada, nada, "Informe o produto.", "produto", false},
        {"sem embalagem", com([](auto &i) { i.embalagem = 0; }), nada, nada, "Informe a embalagem de venda.", "", false},
        {"sem preço", com([](auto &i) { i.produto = 7101, i.embalagem = 71011; }), nada, nada,
         "Este produto está sem valor para venda. Escolha outro produto.", "produto", false},
        {"nem valor nem desconto", com([](auto &i) { i.desconto = ""; }), nada, nada, "Informe o valor ou o desconto do produto.", "venda", false},
        {"desconto acima do livro", com([](auto &i) { i.desconto = "10,01"; }), nada, nada, "Desconto não permitido.", "desconto", false},
        {"valor de venda abaixo do limite", com([](auto &i) { i.venda = "11,00"; }), nada, nada, "Desconto não permitido.", "desconto", false},
        {"quantidade zero", com([](auto &i) { i.quantidade = ""; }), nada, nada, "A quantidade deve ser maior que zero!", "quantidade", true},
        {"além do estoque", com([](auto &i) { i.quantidade = "8,5"; }), nada, nada, "Estoque insuficiente!", "quantidade", true},
        {"sem estoque", base, sql("update est set estqtde = 0 where estempparcod = 7000 and estprocod = 7100"),
         sql("update est set estqtde = 8 where estempparcod = 7000 and estprocod = 7100"), "Este produto precisa ter estoque!", "quantidade", true},
        {"sem comissão", base, sql("update est set estcecod = 6 where estempparcod = 7000 and estprocod = 7100"),
         sql("update est set estcecod = 5 where estempparcod = 7000 and estprocod = 7100"),
         "Este produto não pode ser vendido enquanto não se configurar a comissão para a categoria deste R.C.A. e deste produto!", "produto", true},
        {"sem tributação", base, sql("update est set estgtcodi = 0 where estempparcod = 7000 and estprocod = 7100"),
         sql("update est set estgtcodi = 1 where estempparcod = 7000 and estprocod = 7100"),
         "Este produto não pode ser vendido enquanto não se configurar sua TRIBUTAÇÃO!", "produto", true},
        {"cesta não lançada", com([](auto &i) { i.cesta = "3"; }), nada, nada, "Esta cesta não está lançada!", "cesta", true},
        // accepted: the largest limit, equal passes
        {"desconto igual ao do livro", base, nada, nada, "", "", false},
        {"desconto do cliente", com([](auto &i) { i.desconto = "20"; }), sql("update cli set cli_pv_desc = 20 where cliparcod = 7001"),
         sql("update cli set cli_pv_desc = null where cliparcod = 7001"), "", "", false},
        {"desconto do plano do cliente", com([](auto &i) { i.desconto = "15"; }),
         sql("insert into clipp (clippcliparcod, clippppcod, clippdesc) values (7001, 7020, 15) on conflict do nothing"),
         sql("delete from clipp where clippcliparcod = 7001 and clippppcod = 7020"), "", "", false},
        {"desconto da categoria do funcionário", com([](auto &i) { i.desconto = "25"; }),
         [] {
             // Two rows are needed: the category with 25 % and the logged employee registered as a
             // representative of that category. The undo removes the representative row, because
             // other cases and tests count on 7009 being no representative. The category row may
             // stay, as without that link it gives him no discount.
             ExecutarTodos({QStringLiteral("insert into cr (crcod, crdesc) values (702, 25) on conflict do nothing"),
                            QStringLiteral("insert into rca (rcaparcod, rcacrcod) values (7009, 702) on conflict do nothing")});
         },
         sql("delete from rca where rcaparcod = 7009"), "", "", false},
    };
    // Adding an item is meant to change the order in memory alone. The number of stored orders is
    // taken here and compared after the loop, so a case that wrote one would show up even if its
    // message were right.
    const int pedidosAntes = Contar(QStringLiteral("select count(*) from pv where pvempparcod = 7000"));
    for (const Caso &c : casos) {
        // The database is changed before the order is built, because pedido() loads the customer.
        // A discount given to the customer here is thus in place for both the load and the check
        // of the item.
        c.preparar();
        TPedidoVarejo p = pedido();
        QString mensagem, campo;
        bool informacao = false;
        // Text, field and flag start empty and are filled only in the catch. An empty message
        // after the call is therefore how the test knows that the item was accepted.
        try {
            AdicionarItemECF(p, c.item, ParceiroUsuarioLogado);
        } catch (const ErroItemECF &e) {
            mensagem = e.mensagem();
            campo = e.campo();
            informacao = e.informacao();
        }
        // The undo comes before the checks because the ASSERT further down leaves the whole test
        // when it fails. Placed after it, a failed case would leave its change behind. The order
        // itself is in memory and is not affected by the undo.
        c.desfazer();
        EXPECT_EQ(mensagem, QString::fromUtf8(c.mensagem)) << c.nome;
        // The first character of the expected text decides the branch: an empty literal holds just
        // the terminator and reads as false, meaning "accepted".
        if (*c.mensagem) {
            EXPECT_EQ(campo, QString::fromLatin1(c.campo)) << c.nome;
            EXPECT_EQ(informacao, c.informacao) << c.nome;
            EXPECT_TRUE(p.itens.empty()) << c.nome;
        } else {
            ASSERT_EQ(p.itens.size(), 1u) << c.nome;
            EXPECT_EQ(p.itens[0].tabela, NumeroECF("12.50")) << c.nome;
            // The expected sale price is worked out from the list price and the discount typed,
            // then rounded to 2 decimals. At 10 % it is 12,50 x 90 / 100 = 11,25; at 20 % it is
            // 10,00; at 15 % the product is 10,625 before rounding, which is why the rounding has
            // to be part of the expectation.
            EXPECT_EQ(p.itens[0].venda, (NumeroECF("12.50") * (Decimal(100) - LerNumeroDigitado(c.item.desconto)) / Decimal(100)).arredondado(2))
                << c.nome;
            EXPECT_EQ(p.itens[0].quantidade, Decimal(2)) << c.nome;
        }
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pv where pvempparcod = 7000")), pedidosAntes);

    // a fiscal-only operation still needs the stock; a basket launched passes; the same
    // product again replaces its item
    TPedidoVarejo p = pedido();
    p.operacao = 7031;
    // The basket number "3" was refused in the table because no basket was launched. With 3
    // recorded as the launched one the same number passes, so the check compares the typed number
    // with this field.
    p.cestaLancada = 3;
    // Here the sale value is given and the discount left empty, the opposite of the base entry.
    // One of the two is enough. The quantity 1,5 also shows that this order accepts fractions.
    AdicionarItemECF(p, {7100, 71001, "11,25", "", "1,5", "3"}, ParceiroUsuarioLogado);
    // A discount of "0" counts as given, unlike the empty text refused in the table. The
    // replacement takes everything from the new entry: quantity 3 instead of 1,5 and the full
    // 12,50 instead of 11,25. Nothing is added up with the earlier item.
    AdicionarItemECF(p, {7100, 71001, "", "0", "3", ""}, ParceiroUsuarioLogado);
    ASSERT_EQ(p.itens.size(), 1u);
    EXPECT_EQ(p.itens[0].quantidade, Decimal(3));
    EXPECT_EQ(p.itens[0].venda, NumeroECF("12.50"));
    ExecutarComando(QStringLiteral("update est set estqtde = 0 where estempparcod = 7000 and estprocod = 7100"));
    // The product is already in the order with quantity 3, but its stock is checked again when it
    // is entered again, so even a smaller quantity of 1 is refused once the stock is 0.
    EXPECT_THROW(AdicionarItemECF(p, {7100, 71001, "", "0", "1", ""}, ParceiroUsuarioLogado), ErroItemECF);
    ExecutarComando(QStringLiteral("update est set estqtde = 8 where estempparcod = 7000 and estprocod = 7100"));

    // the entry's figures: the price twice, no discount, the stock; a discount gives the sale value and back
    const TDadosProdutoECF d = CarregarDadosProdutoECF(pedido(), 7100, 71001);
    // These are texts ready for the window, so their form is checked along with their value:
    // prices and discount with two decimals, the stock without any.
    EXPECT_EQ(d.valor, QStringLiteral("12,50"));
    EXPECT_EQ(d.venda, QStringLiteral("12,50"));
    EXPECT_EQ(d.desconto, QStringLiteral("0,00"));
    EXPECT_EQ(d.estoque, QStringLiteral("8"));
    EXPECT_TRUE(d.aviso.isEmpty());
    // The two conversions are inverse: 12,50 less 10 % is 11,25, and (12,50 - 11,25) / 12,50 gives
    // back 10 %. Both take and return text as the fields hold it, with the comma.
    EXPECT_EQ(VendaDoDescontoECF(QStringLiteral("12,50"), QStringLiteral("10")), QStringLiteral("11,25"));
    EXPECT_EQ(DescontoDaVendaECF(QStringLiteral("12,50"), QStringLiteral("11,25")), QStringLiteral("10,00"));
}

// The cash-and-carry order and the fiscal-printer order refuse the same sale values: a sale
// value of 0 or one below the limit, a product without its category commission or its tax
// groups; a discount within the limit passes. A refusal adds nothing.
TEST_F(PedidoECFTest, VarejoEECFRecusamOMesmoItem)
{
    const auto sql = [](const char *s) { return [s] { ExecutarComando(QString::fromUtf8(s)); }; };
    const std::function<void()> nada = [] {};
    struct Caso {
        const char *nome;
        const char *venda;
        std::function<void()> preparar, desfazer;
        const char *mensagem;   // "" accepted
    };
    // A sale value of 0 is a discount of 100 % and 11,00 one of 12 %, both above the limit of 10
    // %. Class 6 has no commission row in SetUp, where class 5 was configured. The tax case clears
    // estgtcode, while the test of the fiscal-printer items clears estgtcodi, so between them both
    // group columns are shown to be required.
    const Caso casos[] = {
        {"valor de venda zero", "0", nada, nada, "Desconto não permitido."},
        {"desconto acima do limite", "11,00", nada, nada, "Desconto não permitido."},
        {"sem comissão da categoria", "12,50", sql("update est set estcecod = 6 where estempparcod = 7000 and estprocod = 7100"),
         sql("update est set estcecod = 5 where estempparcod = 7000 and estprocod = 7100"),
         "Este produto não pode ser vendido enquanto não se configurar a comissão para a categoria deste R.C.A. e deste produto!"},
        {"sem grupo de tributação", "12,50", sql("update est set estgtcode = 0 where estempparcod = 7000 and estprocod = 7100"),
         sql("update est set estgtcode = 1 where estempparcod = 7000 and estprocod = 7100"),
         "Este produto não pode ser vendido enquanto não se configurar sua TRIBUTAÇÃO!"},
        {"desconto no limite", "11,25", nada, nada, ""},
    };
    // The cash-and-carry rules take their settings as a parameter, so the test builds them instead
    // of reading the company's row. Fractions are allowed here to keep the rule about whole
    // quantities out of the comparison.
    TConfVarejo conf;
    conf.empresa = 7000;
    conf.qtdeFracionada = true;
    for (const Caso &c : casos) {
        c.preparar();
        TPedidoVarejo varejo = pedido();
        QString mensagemVarejo;
        // Each kind of order reports a refusal with its own exception type, so each call has its
        // own try and its own message. If the two rules drift apart, the failing expectation tells
        // which side changed.
        try {
            AdicionarItemVarejo(varejo, conf, 7100, 71001, QStringLiteral("2"), 0, QString::fromLatin1(c.venda));
        } catch (const ErroPVVarejo &e) {
            mensagemVarejo = e.mensagem();
        }
        // A second, separate order is built while the change made for the case still holds. The
        // undo has to wait until both calls are done, or the two orders would be judged on
        // different data.
        TPedidoVarejo ecf = pedido();
        QString mensagemECF;
        try {
            AdicionarItemECF(ecf, {7100, 71001, QString::fromLatin1(c.venda), "", "2", ""}, ParceiroUsuarioLogado);
        } catch (const ErroItemECF &e) {
            mensagemECF = e.mensagem();
        }
        c.desfazer();
        EXPECT_EQ(mensagemVarejo, QString::fromUtf8(c.mensagem)) << c.nome;
        EXPECT_EQ(mensagemECF, QString::fromUtf8(c.mensagem)) << c.nome;
        for (const TPedidoVarejo *p : {&varejo, &ecf}) {
            if (*c.mensagem) {
                EXPECT_TRUE(p->itens.empty()) << c.nome;
            } else {
                ASSERT_EQ(p->itens.size(), 1u) << c.nome;
                // The prices can be constants because one case alone is accepted, the sale value
                // of 11,25. Another accepted case with a different value would need its own
                // expected price in the table.
                EXPECT_EQ(p->itens[0].venda, NumeroECF("11.25")) << c.nome;
                EXPECT_EQ(p->itens[0].tabela, NumeroECF("12.50")) << c.nome;
            }
        }
    }
}

// "Incluir Cesta" on both windows: the basket's product enters priced for the customer, the
// basket becomes the launched one, an item typed with its number passes and any other number
// is refused. A basket whose product has no price changes nothing.
TEST_F(PedidoECFTest, CestaLancadaNasJanelasDoVarejoEDoECF)
{
    // The basket lines name a product and the number 710 or 711, not a packaging. The same numbers
    // are written to packagings 71001 and 71011, which ties a basket line to something that can be
    // sold. Basket 70 holds 2 of product 7100; basket 71 holds 1 of product 7101, which has no
    // price.
    ExecutarTodos({QStringLiteral("update conf set conf_cestabasica = 'S' where confempparcod = 7000"),
                   QStringLiteral("update uve set uvessegcod = 710 where uvecod = 71001"),
                   QStringLiteral("update uve set uvessegcod = 711 where uvecod = 71011"),
                   QStringLiteral("insert into cesta (cesta_id, cesta_descricao) values (70, 'CESTA TESTE'), (71, 'CESTA SEM PRECO') on conflict do nothing"),
                   QStringLiteral("insert into cesta_item (ci_cesta_id, ci_pro_id, ci_sseg_id, ci_qtde) values (70, 7100, 710, 2), (71, 7101, 711, 1) "
                                  "on conflict do nothing"),
                   QStringLiteral("update cli set clircaparcod = 7002 where cliparcod = 7001")});
    // The windows get no order from pedido(), so the company they work for comes from this global.
    // It has to be set before a window starts an order.
    EmpresaAtual = 7000;
    auto &resp = RespondedorDialogos::instancia();
    // Queues the handling of the next dialog, which is expected to be the basket window. The code
    // and quantity are captured by value because the handler runs after this function has
    // returned. Any dialog of another kind is reported with its visible text and then closed,
    // since a modal dialog left open would keep the test waiting for ever.
    const auto cesta = [&](int codigo, const char *quantidade) {
        resp.responderCom([codigo, quantidade](QWidget *w) {
            auto *d = qobject_cast<TFrmAddCesta *>(w);
            if (!d) {
                ADD_FAILURE() << RespondedorDialogos::textoVisivel(w).toStdString();
                w->close();
                return;
            }
            d->CarregarCesta(codigo);
            d->EditQtde->setText(QString::fromLatin1(quantidade));
            // When the basket cannot be included the window stays open for the user, so the
            // handler has to close it. Otherwise sbCestaClick would not return.
            if (!d->SbIncluirClick()) d->reject();
        });
    };
    // The same steps run for both windows through the reference to TFormPVvarejo, from which
    // TFormECF derives. A failed ASSERT leaves just this function, not the test, so a failure in
    // the first window does not keep the second from being tried; the trace tells which one it
    // was.
    const auto testar = [&](TFormPVvarejo &j, const char *nome) {
        SCOPED_TRACE(nome);
        ASSERT_TRUE(j.Novo());
        EXPECT_TRUE(j.sbCesta->isEnabled());
        // isHidden() tells the button's own hidden flag. isVisible() would also depend on the
        // window being shown and so could not answer the question asked here.
        EXPECT_FALSE(j.sbCesta->isHidden());
        j.EditRCA->setText(QStringLiteral("7002"));
        j.EditCliente->setText(QStringLiteral("7001"));
        j.EditCobranca->setText(QStringLiteral("7011"));
        j.EditPlano->setText(QStringLiteral("7020"));
        j.EditOperacao->setText(QStringLiteral("7030"));
        // a product without a price: the message, nothing added, no basket launched
        cesta(71, "1");
        // Answers are used in the order they are queued. The basket window takes the handler
        // queued above, and the message about the price takes this OK.
        resp.responder(QStringLiteral("OK"));
        EXPECT_FALSE(j.sbCestaClick());
        EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Este produto está sem valor para venda."))) << resp.ultimoTexto().toStdString();
        EXPECT_TRUE(j.Pedido.itens.empty());
        EXPECT_EQ(j.Pedido.cestaLancada, 0);
        // 3 baskets of 2
        cesta(70, "3");
        ASSERT_TRUE(j.sbCestaClick());
        ASSERT_EQ(j.Pedido.itens.size(), 1u);
        // The quantity is the number of baskets times the quantity in the basket line, 3 x 2 = 6,
        // and the total is 6 x 12,50 = 75,00. The item carries the basket's number, and the order
        // remembers it as launched.
        EXPECT_EQ(j.Pedido.itens[0].quantidade, Decimal(6));
        EXPECT_EQ(j.Pedido.itens[0].tabela, NumeroECF("12.50"));
        EXPECT_EQ(j.Pedido.itens[0].venda, NumeroECF("12.50"));
        EXPECT_EQ(j.Pedido.itens[0].cesta, 70);
        EXPECT_EQ(j.Pedido.cestaLancada, 70);
        EXPECT_EQ(j.Pedido.total(), NumeroECF("75.00"));
        // Types an item of the same product with a basket number and tries to include it. The
        // fields are filled afresh on each call, so the result does not depend on whether the
        // previous attempt emptied the editor.
        const auto item = [&](const char *numeroCesta) {
            j.EditCodPro->setText(QStringLiteral("7100"));
            j.EditEmb->setText(QStringLiteral("71001"));
            j.EditVunvend->setText(QStringLiteral("12,50"));
            j.EditQtde->setText(QStringLiteral("2"));
            j.EditCesta->setText(QString::fromLatin1(numeroCesta));
            return j.IncluirItem();
        };
        resp.responder(QStringLiteral("OK"));
        // Basket 71 exists in the database but its launch failed above, so its number is still
        // refused and the 6 units stay. With 70 the entry passes and replaces the item, leaving 2
        // units and not 8.
        EXPECT_FALSE(item("71"));
        EXPECT_EQ(resp.ultimoTexto().trimmed(), QStringLiteral("Esta cesta não está lançada!"));
        EXPECT_EQ(j.Pedido.itens[0].quantidade, Decimal(6));
        EXPECT_TRUE(item("70"));
        EXPECT_EQ(j.Pedido.itens[0].quantidade, Decimal(2));
        // Counts the dialogs that appeared with no answer queued. A zero here proves that neither
        // an extra question nor an extra message came up along the way.
        EXPECT_EQ(resp.naoEsperados(), 0);
        resp.limpar();
    };
    const QString login = UsuarioLogado;
    UsuarioLogado = QStringLiteral("zorvane");   // every right on the windows
    {
        TFormPVvarejo varejo;
        TFormECF ecf;
        // The login is changed just while the windows are constructed, because that is when they
        // settle the user's rights, as the case with "semexcluir" further down also relies on. It
        // goes back before the steps run, so the orders are typed under the original login.
        UsuarioLogado = login;
        testar(varejo, "varejo");
        testar(ecf, "ECF");
    }
    UsuarioLogado = login;
}

// An item already in the order, on both windows: a double click on its row (or its product
// and packaging typed again) asks "Registro já existente. O que deseja fazer?"; Alterar loads
// it with its stored sale price and Enter replaces it; Cancelar and a refused confirmation
// keep it; Excluir confirmed removes it and the totals follow.
TEST_F(PedidoECFTest, ItemExistenteAlteradoOuExcluidoNasDuasJanelas)
{
    ExecutarTodos({QStringLiteral("update cli set clircaparcod = 7002 where cliparcod = 7001")});
    EmpresaAtual = 7000;
    auto &resp = RespondedorDialogos::instancia();
    // The steps build on one another in a single order: include an item, alter it, keep it twice,
    // then remove it. The values expected at a step are those left by the step before it, so a new
    // step has to leave the order as the next one needs it.
    const auto testar = [&](TFormPVvarejo &j, const char *nome) {
        SCOPED_TRACE(nome);
        ASSERT_TRUE(j.Novo());
        j.EditRCA->setText(QStringLiteral("7002"));
        j.EditCliente->setText(QStringLiteral("7001"));
        j.EditCobranca->setText(QStringLiteral("7011"));
        j.EditPlano->setText(QStringLiteral("7020"));
        j.EditOperacao->setText(QStringLiteral("7030"));
        j.EditCodPro->setText(QStringLiteral("7100"));
        j.EditEmb->setText(QStringLiteral("71001"));
        j.EditVunvend->setText(QStringLiteral("11,50"));
        j.EditQtde->setText(QStringLiteral("2"));
        ASSERT_TRUE(j.IncluirItem()) << resp.ultimoTexto().toStdString();
        ASSERT_EQ(j.GradeItens->rowCount(), 1);
        EXPECT_FALSE(j.CarregarItemGrade(1));   // no such row
        // the grid's columns: the cash-and-carry's "Cod.", "Qtde", "Descrição", "Valor Unitário",
        // "Vl. Bruto", "Vl. Liq", "Valor Total"; the fiscal printer's own
        const bool ecf = qobject_cast<TFormECF *>(&j) != nullptr;
        // The titles are read from the grid and compared as one list, so the order of the columns
        // is fixed too. The column numbers used in this test and in the later ones depend on that
        // order.
        QStringList titulos;
        for (int c = 0; c < j.GradeItens->columnCount(); ++c) titulos << j.GradeItens->horizontalHeaderItem(c)->text();
        const QStringList esperados = ecf ? QStringList{"Código", "Descrição", "Vl. Unit.", "Valor", "Vl. Venda", "Desc.", "Qtde.", "Vl. Total"}
                                          : QStringList{"Cod.", "Qtde", "Descrição", "Valor Unitário", "Vl. Bruto", "Vl. Liq", "Valor Total"};
        EXPECT_EQ(titulos, esperados);
        EXPECT_EQ(j.GradeItens->item(0, 0)->text(), QStringLiteral("7100"));
        // the fiscal printer's "Vl. Total" at the sale price; the cash-and-carry's "Valor Total" is
        // the item's list total (2 x 12,50)
        EXPECT_EQ(j.GradeItens->item(0, ecf ? 7 : 6)->text(), ecf ? QStringLiteral("23,00") : QStringLiteral("25,00"));

        resp.responder(QStringLiteral("Alterar"));
        ASSERT_TRUE(j.CarregarItemGrade(0));
        EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Registro já existente. O que deseja fazer?"))) << resp.ultimoTexto().toStdString();
        EXPECT_EQ(j.EditCodPro->text(), QStringLiteral("7100"));
        EXPECT_EQ(j.EditEmb->text(), QStringLiteral("71001"));
        // The editor gets the price stored in the item, 11,50. Loading the list price of 12,50
        // instead would silently take away the discount once the item was included again.
        EXPECT_EQ(LerNumeroDigitado(j.EditVunvend->text()), NumeroECF("11.50"));
        EXPECT_EQ(LerNumeroDigitado(j.EditQtde->text()), Decimal(2));
        // leaving the code again does not ask again
        emit j.EditCodPro->editingFinished();
        // No answer is queued for leaving the code or for this IncluirItem. If the question about
        // the existing item came up again, it would count as an unexpected dialog and fail the
        // check at the end.
        j.EditQtde->setText(QStringLiteral("3"));
        ASSERT_TRUE(j.IncluirItem()) << resp.ultimoTexto().toStdString();
        ASSERT_EQ(j.Pedido.itens.size(), 1u);
        EXPECT_EQ(j.Pedido.itens[0].quantidade, Decimal(3));
        EXPECT_EQ(j.Pedido.itens[0].venda, NumeroECF("11.50"));
        // 3 x 11,50 = 34,50: the replaced item counts once, at its sale price, and the earlier
        // 23,00 is gone from the total.
        EXPECT_EQ(j.Pedido.total(), NumeroECF("34.50"));

        struct Caso {
            QStringList respostas;
            std::size_t itens;
        };
        // The order of the cases matters. The two that keep the item come first and the confirmed
        // removal last, because once the item is gone the question can no longer appear. "Excluir"
        // asks for a confirmation and so takes two answers; "Cancelar" takes one.
        const Caso casos[] = {
            {{QStringLiteral("Cancelar")}, 1},
            {{QStringLiteral("Excluir"), QStringLiteral("Não")}, 1},
            {{QStringLiteral("Excluir"), QStringLiteral("Sim")}, 0},
        };
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.respostas.join(QLatin1Char(' ')).toStdString());
            for (const QString &r : c.respostas) resp.responder(r);
            // typed again: the same question as the double click
            j.EditCodPro->setText(QStringLiteral("7100"));
            j.EditEmb->setText(QStringLiteral("71001"));
            // setText does not emit editingFinished, so leaving the field has to be announced by
            // hand. Without the signal the window would not notice that the product is already in
            // the order.
            emit j.EditEmb->editingFinished();
            EXPECT_TRUE(j.EditCodPro->text().isEmpty());
            // After each answer the order and the grid are compared with the same number, so a
            // removal made in one of them and forgotten in the other would be seen.
            EXPECT_EQ(j.Pedido.itens.size(), c.itens);
            EXPECT_EQ(std::size_t(j.GradeItens->rowCount()), c.itens);
        }
        EXPECT_EQ(j.Pedido.total(), Decimal());
        EXPECT_EQ(j.EditTotal->text(), QStringLiteral("0,00"));
        EXPECT_EQ(resp.naoEsperados(), 0);
        resp.limpar();
    };
    const QString login = UsuarioLogado;
    UsuarioLogado = QStringLiteral("zorvane");   // every right on the windows
    {
        TFormPVvarejo varejo;
        TFormECF ecf;
        UsuarioLogado = login;
        testar(varejo, "varejo");
        testar(ecf, "ECF");
    }
    UsuarioLogado = login;
}

// The product entered on both windows: description, list price, discount, unit value, stock
// and the book's discount shown; a sale price typed gives its discount and the discount typed
// its sale price; leaving without a representative is refused before any load.
TEST_F(PedidoECFTest, DadosDoProdutoNasDuasJanelas)
{
    ExecutarTodos({QStringLiteral("update cli set clircaparcod = 7002 where cliparcod = 7001")});
    EmpresaAtual = 7000;
    auto &resp = RespondedorDialogos::instancia();
    const auto testar = [&](TFormPVvarejo &j, const char *nome) {
        SCOPED_TRACE(nome);
        ASSERT_TRUE(j.Novo());
        // the header's list buttons: customer, charge type, plan and operation
        ASSERT_EQ(j.BotoesLista.size(), 4);
        // The names are collected in the order the window keeps its buttons. That order is used
        // just below, where index 2 must be the plan's button.
        QStringList nomes;
        for (QToolButton *b : j.BotoesLista) {
            nomes << b->objectName();
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        }
        EXPECT_EQ(nomes, (QStringList{"bbCli", "bbTC", "bbPP", "bbOPNF"}));
        // The customer is emptied first, because the list of plans depends on him. The OK answers
        // the message that appears in place of the list.
        j.EditCliente->clear();
        resp.responder(QStringLiteral("OK"));
        j.BotoesLista[2]->click();   // a plan needs the customer first
        EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Informe o cliente"))) << resp.ultimoTexto().toStdString();
        // A new order may already carry a representative's code, as the fiscal-printer window
        // starts with the logged employee's. It has to be emptied, and the change announced,
        // before the refusal can be provoked.
        j.EditRCA->clear();
        emit j.EditRCA->editingFinished();
        j.EditCodPro->setText(QStringLiteral("7100"));
        j.EditEmb->setText(QStringLiteral("71001"));
        resp.responder(QStringLiteral("OK"));
        emit j.EditEmb->editingFinished();
        EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Informe o R.C.A. deste pedido"))) << resp.ultimoTexto().toStdString();
        // The price field is still empty after the message, which shows that the refusal came
        // before anything was read for the product.
        EXPECT_TRUE(j.EditValor->text().isEmpty());
        j.EditRCA->setText(QStringLiteral("7002"));
        j.EditCliente->setText(QStringLiteral("7001"));
        j.EditCobranca->setText(QStringLiteral("7011"));
        j.EditPlano->setText(QStringLiteral("7020"));
        j.EditOperacao->setText(QStringLiteral("7030"));
        j.EditCodPro->setText(QStringLiteral("7100"));
        j.EditEmb->setText(QStringLiteral("71001"));
        emit j.EditEmb->editingFinished();
        EXPECT_EQ(LerNumeroDigitado(j.EditValor->text()), NumeroECF("12.50"));
        EXPECT_EQ(LerNumeroDigitado(j.EditVunvend->text()), NumeroECF("12.50"));
        EXPECT_EQ(LerNumeroDigitado(j.EditDesconto->text()), Decimal());
        EXPECT_EQ(LerNumeroDigitado(j.EditVUn->text()), NumeroECF("12.50"));
        EXPECT_EQ(LerNumeroDigitado(j.EditEstoque->text()), Decimal(8));
        // Two fields with similar names hold different things. EditDesconto is the discount being
        // given, 0 so far, and EditDesc is the discount the price book allows, 10.
        EXPECT_EQ(LerNumeroDigitado(j.EditDesc->text()), Decimal(10));
        // "% aum." and "Promoção" shown by the fiscal printer only
        const bool ecf = qobject_cast<TFormECF *>(&j) != nullptr;
        // the entry's captions of each window
        const auto rotulo = [&j](const char *nome) {
            // A label that does not exist gives an empty text, so a renamed control fails as a
            // wrong caption that names what was expected, and the test does not stop on a null
            // pointer.
            auto *r = j.findChild<QLabel *>(QString::fromLatin1(nome));
            return r ? r->text() : QString();
        };
        EXPECT_EQ(rotulo("LabelEditVunvend"), ecf ? QStringLiteral("Valor Unitário Venda") : QStringLiteral("Valor Venda"));
        EXPECT_EQ(rotulo("LabelEditQtde"), QStringLiteral("Quantidade"));
        EXPECT_EQ(rotulo("LabelEditEstoque"), ecf ? QStringLiteral("Estoque Dist.") : QStringLiteral("Estoque"));
        EXPECT_EQ(rotulo("LabelEditVUn"), ecf ? QStringLiteral("Valor Unitário") : QStringLiteral("Vl. Un."));
        // The flag of the field itself is read and negated, so the comparison holds for both
        // windows: the two fields must be shown in the fiscal-printer window and hidden in the
        // other.
        EXPECT_EQ(!j.EditPromocao->isHidden(), ecf);
        EXPECT_EQ(!j.Editaum->isHidden(), ecf);
        EXPECT_TRUE(j.EditPromocao->isReadOnly());
        EXPECT_FALSE(j.EditProDes->text().isEmpty());
        EXPECT_TRUE(j.EditProDes->isReadOnly());
        // The two fields keep each other in step. A sale price of 11,25 on 12,50 is 10 % off. A
        // discount of 4 % then gives 12,50 x 0,96 = 12,00, worked out from the list price and not
        // from the 11,25 typed before.
        j.EditVunvend->setText(QStringLiteral("11,25"));
        emit j.EditVunvend->editingFinished();
        EXPECT_EQ(LerNumeroDigitado(j.EditDesconto->text()), Decimal(10));
        j.EditDesconto->setText(QStringLiteral("4"));
        emit j.EditDesconto->editingFinished();
        EXPECT_EQ(LerNumeroDigitado(j.EditVunvend->text()), Decimal(12));
        EXPECT_EQ(resp.naoEsperados(), 0);
        j.Cancelar();
        resp.limpar();
    };
    const QString login = UsuarioLogado;
    UsuarioLogado = QStringLiteral("zorvane");   // every right on the windows
    {
        TFormPVvarejo varejo;
        TFormECF ecf;
        UsuarioLogado = login;
        testar(varejo, "varejo");
        testar(ecf, "ECF");
    }
    UsuarioLogado = login;
}

// The item editor's group "Dados do produto" on both windows: moving inside it keeps the
// product entered, a message opened from it keeps it too, and the focus leaving it for another
// control of the window empties the editor. With a price divisor of 5 the cash-and-carry's
// "Vl. Un.", "Vl. Unidade" and the grid's "Valor Unitário" show the sale price over it, and
// "Valor Total" is the list price times the quantity.
TEST_F(PedidoECFTest, EditorDoItemDeixadoEDivisorNasDuasJanelas)
{
    // The divisor of 5 changes what the windows show per unit and not the sale price itself. It
    // stays in place for both windows and is put back to 1 at the end of the test.
    ExecutarTodos({QStringLiteral("update cli set clircaparcod = 7002 where cliparcod = 7001"),
                   QStringLiteral("update uve set uvedivunit = 5 where uvecod = 71001")});
    EmpresaAtual = 7000;
    auto &resp = RespondedorDialogos::instancia();
    const auto testar = [&](TFormPVvarejo &j, const char *nome) {
        SCOPED_TRACE(nome);
        const bool ecf = qobject_cast<TFormECF *>(&j) != nullptr;
        // This test depends on real focus changes, and a widget of a window that is not active
        // does not receive the focus. The window is therefore shown and activated before anything
        // is focused.
        AtivarJanela(&j);
        ASSERT_TRUE(j.Novo());
        j.EditRCA->setText(QStringLiteral("7002"));
        j.EditCliente->setText(QStringLiteral("7001"));
        j.EditCobranca->setText(QStringLiteral("7011"));
        j.EditPlano->setText(QStringLiteral("7020"));
        j.EditOperacao->setText(QStringLiteral("7030"));
        // The editor is on the second tab. A field on a tab that is not in front is not visible
        // and cannot take the focus.
        j.PageControl1->setCurrentIndex(1);
        // Enters the product by its codes and announces that the packaging was left, which loads
        // the price. A failed ASSERT in here ends this helper and not the steps around it, so
        // later failures may just follow from the first one reported.
        const auto entrar = [&] {
            j.EditCodPro->setText(QStringLiteral("7100"));
            j.EditEmb->setText(QStringLiteral("71001"));
            emit j.EditEmb->editingFinished();
            ASSERT_EQ(LerNumeroDigitado(j.EditValor->text()), NumeroECF("12.50"));
        };
        entrar();
        // Checks the precondition of the whole test: the code field belongs to the group whose
        // leaving empties the editor. If it did not, the steps below would be testing something
        // else.
        ASSERT_TRUE(j.GroupBox3->isAncestorOf(j.EditCodPro));
        EXPECT_EQ(LerNumeroDigitado(j.EditVUn->text()), NumeroECF("2.50"));   // 12,50 / 5
        if (!ecf) { EXPECT_EQ(j.Edit_Vl_Unidade_div->text(), j.EditVUn->text()); }
        EXPECT_EQ(j.Edit_Vl_Unidade_div->isHidden(), ecf);
        j.EditVunvend->setFocus();
        QApplication::processEvents();
        j.EditVunvend->setText(QStringLiteral("11,50"));
        emit j.EditVunvend->editingFinished();
        // The unit value follows the sale price just typed: 11,50 / 5 = 2,30, after 12,50 / 5 =
        // 2,50 for the list price.
        EXPECT_EQ(LerNumeroDigitado(j.EditVUn->text()), NumeroECF("2.30"));
        // inside the group the product stays
        j.EditQtde->setFocus();
        // The events are run before looking, because an emptying that was queued by the focus
        // change would not be visible at once, and the check would pass too early.
        QApplication::processEvents();
        EXPECT_EQ(j.EditCodPro->text(), QStringLiteral("7100"));
        // a refusal's message is another window: the editor keeps what was typed
        j.EditQtde->setText(QStringLiteral("0"));
        resp.responder(QStringLiteral("OK"));
        EXPECT_FALSE(j.IncluirItem());
        QApplication::processEvents();
        // The two windows word the same refusal differently, so either ending is accepted. The
        // check that matters follows: the message took the focus to another window and the entry
        // is still there.
        EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Informe a quantidade deve ser maior que zero!"))
                    || resp.ultimoTexto().endsWith(QStringLiteral("A quantidade deve ser maior que zero!")))
            << resp.ultimoTexto().toStdString();
        EXPECT_EQ(j.EditCodPro->text(), QStringLiteral("7100"));
        EXPECT_EQ(LerNumeroDigitado(j.EditVunvend->text()), NumeroECF("11.50"));
        // leaving the group for the items grid empties the whole editor
        AtivarJanela(&j);
        j.EditQtde->setFocus();
        QApplication::processEvents();
        // The focus must really be inside the group before it is moved out. Otherwise no leaving
        // would take place, and the checks below would blame the emptying for a focus that was
        // never there.
        ASSERT_EQ(QApplication::focusWidget(), j.EditQtde);
        j.GradeItens->setFocus();
        QApplication::processEvents();
        // The list holds the fields that are typed as well as those that are only shown, such as
        // description, stock and allowed discount. A field added to the editor belongs here too,
        // or the data of the previous product could stay beside the next one unnoticed.
        for (QLineEdit *e : {j.EditCodPro, j.EditEmb, j.EditCesta, j.EditVunvend, j.EditQtde, j.EditProDes, j.EditValor, j.EditDesconto, j.EditVUn,
                             j.Edit_Vl_Unidade_div, j.EditEstoque, j.EditDesc, j.Editaum, j.EditPromocao})
            EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();

        // the item written: the grid's unit value over the divisor, the total at the list price
        entrar();
        // The text is set and its end announced, so the discount and the unit value are brought up
        // to date before the item is included.
        j.EditVunvend->setText(QStringLiteral("11,50"));
        emit j.EditVunvend->editingFinished();
        j.EditQtde->setText(QStringLiteral("2"));
        ASSERT_TRUE(j.IncluirItem()) << resp.ultimoTexto().toStdString();
        ASSERT_EQ(j.GradeItens->rowCount(), 1);
        // The item keeps the sale price and the divisor apart, and the grid divides when it shows
        // them. The unit value has 4 decimals, as a division may need them, while the other prices
        // have 2. The total is taken at the list price, so it does not show the discount given.
        if (!ecf) {
            EXPECT_EQ(j.GradeItens->item(0, 3)->text(), QStringLiteral("2,3000"));   // "Valor Unitário": 11,50 / 5
            EXPECT_EQ(j.GradeItens->item(0, 4)->text(), QStringLiteral("12,50"));    // "Vl. Bruto"
            EXPECT_EQ(j.GradeItens->item(0, 5)->text(), QStringLiteral("11,50"));    // "Vl. Liq"
            EXPECT_EQ(j.GradeItens->item(0, 6)->text(), QStringLiteral("25,00"));    // "Valor Total": 2 x 12,50
            EXPECT_EQ(j.Pedido.itens[0].divisor, Decimal(5));
        }
        EXPECT_EQ(resp.naoEsperados(), 0);
        // No queued answer is left over, which proves that the message expected for the zero
        // quantity did appear.
        EXPECT_EQ(resp.pendentes(), 0);
        j.Cancelar();
        resp.limpar();
        j.hide();
    };
    const QString login = UsuarioLogado;
    UsuarioLogado = QStringLiteral("zorvane");   // every right on the windows
    {
        TFormPVvarejo varejo;
        TFormECF ecf;
        UsuarioLogado = login;
        testar(varejo, "varejo");
        testar(ecf, "ECF");
    }
    UsuarioLogado = login;
    // With a divisor of 1 the unit value equals the sale price again, which is what the test of
    // the product's data expects when it finds 12,50 in both fields.
    ExecutarComando(QStringLiteral("update uve set uvedivunit = 1 where uvecod = 71001"));
}

// The product code by its mode on both windows: a reference or a bar code becomes the
// product's code with its one packaging; the arrow cycles the mode; a code that names nothing
// is told and emptied.
TEST_F(PedidoECFTest, CodigoDoProdutoPorModoNasDuasJanelas)
{
    ExecutarTodos({QStringLiteral("update cli set clircaparcod = 7002 where cliparcod = 7001")});
    EmpresaAtual = 7000;
    // The mode is kept outside the windows and changes with each click on the arrow. It is read
    // here and written back at the end, so the test leaves the setting as it found it.
    const ModoCodigoProduto antes = LerModoCodigoProduto();
    auto &resp = RespondedorDialogos::instancia();
    const auto testar = [&](TFormPVvarejo &j, const char *nome) {
        SCOPED_TRACE(nome);
        ASSERT_TRUE(j.Novo());
        resp.limpar();
        j.EditRCA->setText(QStringLiteral("7002"));
        j.EditCliente->setText(QStringLiteral("7001"));
        // Imitates a code typed by hand. The packaging is emptied so that it has to come from the
        // lookup. setText clears the field's modified flag, so the flag is set again to mark the
        // code as typed and not loaded.
        const auto digitar = [&](const char *codigo) {
            j.EditEmb->clear();
            j.EditCodPro->setText(QString::fromLatin1(codigo));
            j.EditCodPro->setModified(true);
            return j.LocalizarProduto();
        };
        struct Caso {
            const char *modo, *codigo;
        };
        // Three ways to name the same product, with one result: code 7100 and packaging 71001. The
        // loop clicks the arrow until the button shows the wanted mode, so the case does not
        // depend on the mode the previous one left, but it needs a caption that the cycle really
        // contains.
        for (const Caso &c : {Caso{"Pro.", "7100"}, Caso{"Ref.", "REF-P"}, Caso{"C.B.", "7890000071001"}}) {
            SCOPED_TRACE(c.modo);
            while (j.bbPro->text() != QLatin1String(c.modo)) j.bbsetaClick();
            EXPECT_TRUE(digitar(c.codigo)) << resp.ultimoTexto().toStdString();
            EXPECT_EQ(j.EditCodPro->text(), QStringLiteral("7100"));
            EXPECT_EQ(j.EditEmb->text(), QStringLiteral("71001"));
        }
        // a code that names nothing opens the product list: given up, the code stays empty;
        // a product chosen fills code and packaging
        resp.responderCom([](QWidget *d) {
            // The dialog is rejected before the assertion, because a failed ASSERT returns from
            // the handler at once. Done the other way round, an unexpected dialog would stay open
            // and block the test.
            auto *f = qobject_cast<TFormPesquisa *>(d);
            if (!f) qobject_cast<QDialog *>(d)->reject();
            ASSERT_TRUE(f) << "not the product list";
            f->reject();
        });
        EXPECT_FALSE(digitar("0000000000"));
        EXPECT_TRUE(j.EditCodPro->text().isEmpty());
        resp.responderCom([](QWidget *d) {
            auto *f = qobject_cast<TFormPesquisa *>(d);
            if (!f) qobject_cast<QDialog *>(d)->reject();
            ASSERT_TRUE(f) << "not the product list";
            // The handler works on the list's own data set: it looks for the row whose code is
            // 7100, moves there and presses Return in the grid, which takes the current row. If
            // that did not close the list, it is rejected so that the call under test can return.
            TDataSet &q = *f->QueryLoc;
            for (int linha = 0; linha < q.quantidadeRegistros(); ++linha)
                if (q.valorNaPosicao(linha, q.campo(QStringLiteral("Código"))).toInt() == 7100) q.irParaPosicao(linha);
            QTest::keyClick(f->DBGridB, Qt::Key_Return);
            if (f->isVisible()) f->reject();
        });
        EXPECT_TRUE(digitar("0000000000"));
        EXPECT_EQ(j.EditCodPro->text(), QStringLiteral("7100"));
        EXPECT_EQ(j.EditEmb->text(), QStringLiteral("71001"));
        // two sellable packagings: their list, with reference, bar code and stock, chooses one
        ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvemult, uvepercdifpreco, uvedispven, uvedes, uveun, uvecodbar) "
                                       "values (71002, 7100, 4, 0, 'S', 'FARDO', 'FD', '7890000071002') on conflict do nothing"));
        while (j.bbPro->text() != QLatin1String("Pro.")) j.bbsetaClick();
        // The handler below stores the list's column names here through a reference. That is valid
        // because it runs while the code is being looked up, before this function ends.
        QStringList colunas;
        resp.responderCom([&colunas](QWidget *d) {
            auto *f = qobject_cast<TFormPesquisa *>(d);
            if (!f) qobject_cast<QDialog *>(d)->reject();
            ASSERT_TRUE(f) << "not the packagings' list";
            TDataSet &q = *f->QueryLoc;
            for (int c = 0; c < q.quantidadeCampos(); ++c) colunas << q.campo(c)->nome();
            for (int linha = 0; linha < q.quantidadeRegistros(); ++linha)
                if (q.valorNaPosicao(linha, q.campo(QStringLiteral("Embalagem"))).toInt() == 71002) q.irParaPosicao(linha);
            QTest::keyClick(f->DBGridB, Qt::Key_Return);
            if (f->isVisible()) f->reject();
        });
        // The same code filled in its packaging without a question while it had just one. With a
        // second sellable packaging the code no longer decides, so the list opens and the row
        // chosen, 71002, is the one that must arrive in the editor.
        EXPECT_TRUE(digitar("7100"));
        // unquoted aliases, as the server folds them (the list's search names them so too)
        EXPECT_EQ(colunas, (QStringList{"código", "embalagem", "descrição", "referência", "código_barras", "estoque"}));
        EXPECT_EQ(j.EditCodPro->text(), QStringLiteral("7100"));
        EXPECT_EQ(j.EditEmb->text(), QStringLiteral("71002"));
        EXPECT_TRUE(j.EditProDes->text().endsWith(QStringLiteral("FARDO"))) << j.EditProDes->text().toStdString();
        // The second packaging is removed before the next window is tried. Left in place, it would
        // make the first cases open a list for which no answer is queued.
        ExecutarComando(QStringLiteral("delete from uve where uvecod = 71002"));
        EXPECT_EQ(resp.naoEsperados(), 0);
        j.Cancelar();
        resp.limpar();
    };
    const QString login = UsuarioLogado;
    UsuarioLogado = QStringLiteral("zorvane");
    {
        TFormPVvarejo varejo;
        TFormECF ecf;
        UsuarioLogado = login;
        testar(varejo, "varejo");
        testar(ecf, "ECF");
    }
    UsuarioLogado = login;
    GravarModoCodigoProduto(antes);
}

// "Pro." opens the product list of both windows, a representative and a customer first; the
// products on promotion are green; the product chosen is loaded with the quantity focused.
// Where the company suggests it, a customer who takes his own discount gets it proposed on the
// list price of the cash-and-carry; another customer, or a product on promotion, gets none. The
// fiscal printer proposes no discount and leaves a promotion's price editable.
TEST_F(PedidoECFTest, ListaDeProdutosEDescontoSugerido)
{
    // Sets up two products for comparison: 7100 as before, and 7102 with its own packaging, stock,
    // price of 10 and a place in promotion 7190. The company is told to suggest discounts and the
    // customer gets 5 % of his own, so whether the suggestion appears depends just on the
    // customer's flag, changed case by case, and on the promotion.
    ExecutarTodos({QStringLiteral("update cli set clircaparcod = 7002 where cliparcod = 7001"),
                   QStringLiteral("insert into pro (procod, prodes, proncm, proref) values (7102, 'PRODUTO PROMO', '34022000', 'REF-Q') on conflict do nothing"),
                   QStringLiteral("insert into uve (uvecod, uveprocod, uvemult, uvepercdifpreco, uvedispven, uvedes, uveun, uvepesobruto) values "
                                  "(71021, 7102, 1, 0, 'S', 'CAIXA', 'CX', 1) on conflict do nothing"),
                   QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estaliqipi, estcstpiscofinscod, estcecod, estgtcode, estgtcodi) "
                                  "values (7000, 7102, 8, 0, 1, 5, 1, 1) on conflict do nothing"),
                   QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual, precopercdesc, precopercaum) values "
                                  "(7000, 7102, 10, 0, 0) on conflict do nothing"),
                   QStringLiteral("insert into promocao (promcod, promdes, promempparcod, promtipovalor) values (7190, 'SEMANA', 7000, 'P') on conflict do nothing"),
                   QStringLiteral("insert into promocaoi (promipromcod, promiprocod, promivalor) values (7190, 7102, 10) on conflict do nothing"),
                   QStringLiteral("update conf set conf_sug_desc_pvi = 'S' where confempparcod = 7000"),
                   QStringLiteral("update cli set cli_usa_juros_desc = 'S', cli_pv_desc = 5 where cliparcod = 7001")});
    EmpresaAtual = 7000;
    const ModoCodigoProduto antes = LerModoCodigoProduto();
    // The steps begin with codes read as product codes, whatever mode the setting held, because
    // bbProClick and the captions depend on it.
    GravarModoCodigoProduto(ModoCodigoProduto::Produto);
    auto &resp = RespondedorDialogos::instancia();
    // the list's colours by product, and the product to choose (0: give the list up)
    QMap<int, QColor> cores;
    // Builds the handler for the product list. The product is captured by value, as the handler
    // outlives this call, and the colours by reference, as the test reads them afterwards.
    const auto escolher = [&](int produto) {
        return [&cores, produto](QWidget *d) {
            auto *f = qobject_cast<TFormPesquisa *>(d);
            if (!f) qobject_cast<QDialog *>(d)->reject();
            ASSERT_TRUE(f) << "not the product list";
            TDataSet &q = *f->QueryLoc;
            // The colours are read in a pass of their own before the choice, because choosing
            // closes the list and the rows are then out of reach.
            for (int linha = 0; linha < q.quantidadeRegistros(); ++linha)
                cores[q.valorNaPosicao(linha, q.campo(QStringLiteral("Código"))).toInt()] = f->corLinha(linha);
            for (int linha = 0; linha < q.quantidadeRegistros(); ++linha)
                if (q.valorNaPosicao(linha, q.campo(QStringLiteral("Código"))).toInt() == produto) q.irParaPosicao(linha);
            if (produto > 0) QTest::keyClick(f->DBGridB, Qt::Key_Return);
            if (f->isVisible()) f->reject();
        };
    };
    const auto testar = [&](TFormPVvarejo &j, const char *nome) {
        SCOPED_TRACE(nome);
        ASSERT_TRUE(j.Novo());
        resp.limpar();
        j.EditRCA->clear();
        j.EditCliente->clear();
        // The representative is asked for before the customer. The first call has neither and gets
        // the first message; the second has the representative and gets the other one. Neither
        // opens the list.
        resp.responder(QStringLiteral("OK"));
        EXPECT_FALSE(j.bbProClick());
        EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Informe o R.C.A. deste pedido"))) << resp.ultimoTexto().toStdString();
        j.EditRCA->setText(QStringLiteral("7002"));
        resp.responder(QStringLiteral("OK"));
        EXPECT_FALSE(j.bbProClick());
        EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Informe o cliente deste pedido"))) << resp.ultimoTexto().toStdString();
        j.EditCliente->setText(QStringLiteral("7001"));
        j.EditPlano->setText(QStringLiteral("7020"));
        // The customer's 5 % on 12,50 gives 12,50 x 0,95 = 11,875. The field shows 4 decimals,
        // "11,8750", so nothing is lost in the display. An empty sale price marks the promotion,
        // where the price is not compared and the fields are checked for being locked.
        const struct {
            const char *caso;
            int produto;
            const char *usaDesconto;
            const char *venda, *desconto, *vendaTexto;
        } casos[] = {
            {"desconto do cliente sugerido", 7100, "S", "11,875", "5", "11,8750"},
            {"cliente sem desconto próprio", 7100, "N", "12,50", "0", "12,5000"},
            {"produto em promoção", 7102, "S", "", "", ""},
        };
        for (const auto &c : casos) {
            SCOPED_TRACE(c.caso);
            // The flag is written before the list is opened, since the suggestion is made when the
            // chosen product is loaded.
            ExecutarComando(QStringLiteral("update cli set cli_usa_juros_desc = :0 where cliparcod = 7001"), QString::fromLatin1(c.usaDesconto));
            j.EditCodPro->clear();
            j.EditEmb->clear();
            cores.clear();
            resp.responderCom(escolher(c.produto));
            ASSERT_TRUE(j.bbProClick()) << resp.ultimoTexto().toStdString();
            EXPECT_EQ(cores.value(7102), QColor(0, 128, 0));
            // That the product is in the list has to be checked separately. For a missing key the
            // map returns a default colour, which is not green either, so the next comparison
            // would pass without the row ever having been seen.
            EXPECT_TRUE(cores.contains(7100));
            EXPECT_NE(cores.value(7100), QColor(0, 128, 0));
            EXPECT_EQ(j.EditCodPro->text().toInt(), c.produto);
            EXPECT_FALSE(j.EditProDes->text().isEmpty());
            const bool ecf = qobject_cast<TFormECF *>(&j) != nullptr;
            if (ecf) {
                // The customer's flag makes no difference in this window: in both cases of product
                // 7100 the sale price is the list price and the discount is 0.
                if (c.produto == 7100) {
                    EXPECT_EQ(LerNumeroDigitado(j.EditVunvend->text()), Decimal::deTexto(u"12.50"));
                    EXPECT_EQ(LerNumeroDigitado(j.EditDesconto->text()), Decimal());
                }
                EXPECT_FALSE(j.EditVunvend->isReadOnly());
                EXPECT_FALSE(j.EditDesconto->isReadOnly());
            } else if (*c.venda) {
                // The table holds numbers as they are shown, with the comma, and deTexto reads the
                // point, so the separator is exchanged first.
                EXPECT_EQ(LerNumeroDigitado(j.EditVunvend->text()), Decimal::deTexto(QString::fromLatin1(c.venda).replace(u',', u'.')));
                EXPECT_EQ(LerNumeroDigitado(j.EditDesconto->text()), Decimal::deTexto(QString::fromLatin1(c.desconto).replace(u',', u'.')));
                // the cash-and-carry's editor in 4 decimals, the discount in 2
                EXPECT_EQ(j.EditValor->text(), QStringLiteral("12,5000"));
                EXPECT_EQ(j.EditVunvend->text(), QString::fromLatin1(c.vendaTexto));
                EXPECT_FALSE(j.EditVunvend->isReadOnly());
            } else {
                // a promotion fixes price and discount
                EXPECT_TRUE(j.EditVunvend->isReadOnly());
                EXPECT_TRUE(j.EditDesconto->isReadOnly());
            }
        }
        // the list given up: nothing loaded, the sale price focused
        j.EditCodPro->clear();
            j.EditEmb->clear();
        resp.responderCom(escolher(0));
        EXPECT_FALSE(j.bbProClick());
        EXPECT_TRUE(j.EditCodPro->text().isEmpty());
        // The number of dialogs is part of the result: two messages and one list for each choice.
        // Anything beyond these would be counted here.
        EXPECT_EQ(resp.naoEsperados(), 0);
        j.Cancelar();
        resp.limpar();
    };
    const QString login = UsuarioLogado;
    UsuarioLogado = QStringLiteral("zorvane");
    {
        TFormPVvarejo varejo;
        TFormECF ecf;
        UsuarioLogado = login;
        testar(varejo, "varejo");
        testar(ecf, "ECF");
    }
    UsuarioLogado = login;
    GravarModoCodigoProduto(antes);
}

// The item editor's keys on both windows: Down arrow in the product code turns its mode, a blank
// opens the product list, Ctrl+Right and Ctrl+Left move between the tabs; typing the sale price
// keeps the discount in step, and typing the discount the sale price.
TEST_F(PedidoECFTest, TeclasDoEditorDeItens)
{
    ExecutarTodos({QStringLiteral("update cli set clircaparcod = 7002 where cliparcod = 7001")});
    EmpresaAtual = 7000;
    const ModoCodigoProduto antes = LerModoCodigoProduto();
    // The arrow key moves from one mode to the next, so the captions expected below are right only
    // when starting from the product mode.
    GravarModoCodigoProduto(ModoCodigoProduto::Produto);
    auto &resp = RespondedorDialogos::instancia();
    const auto testar = [&](TFormPVvarejo &j, const char *nome) {
        SCOPED_TRACE(nome);
        ASSERT_TRUE(j.Novo());
        resp.limpar();
        j.EditRCA->setText(QStringLiteral("7002"));
        j.EditCliente->setText(QStringLiteral("7001"));
        j.PageControl1->setCurrentIndex(1);
        // One step from "Pro." gives "Ref.", and two more come back to "Pro.", so the cycle has
        // three modes. The remaining steps then start again from product codes.
        QTest::keyClick(j.EditCodPro, Qt::Key_Down);
        EXPECT_EQ(j.bbPro->text(), QStringLiteral("Ref."));
        QTest::keyClick(j.EditCodPro, Qt::Key_Down);
        QTest::keyClick(j.EditCodPro, Qt::Key_Down);
        EXPECT_EQ(j.bbPro->text(), QStringLiteral("Pro."));
        bool lista = false;
        // Notes whether the dialog was the product list and rejects it whatever it is. The check
        // is made outside, after the key press has returned, so that a wrong dialog cannot stay
        // open.
        resp.responderCom([&lista](QWidget *d) {
            lista = qobject_cast<TFormPesquisa *>(d) != nullptr;
            qobject_cast<QDialog *>(d)->reject();
        });
        // The blank is a command here and not a character: it opens the list, and the field must
        // still be empty afterwards.
        QTest::keyClick(j.EditCodPro, Qt::Key_Space);
        EXPECT_TRUE(lista);
        EXPECT_TRUE(j.EditCodPro->text().isEmpty());
        // The key goes to the window and not to a field, because changing tabs is the window's own
        // shortcut. The text cursor keys inside a field are not what is tested.
        QTest::keyClick(&j, Qt::Key_Left, Qt::ControlModifier);
        EXPECT_EQ(j.PageControl1->currentIndex(), 0);
        QTest::keyClick(&j, Qt::Key_Right, Qt::ControlModifier);
        EXPECT_EQ(j.PageControl1->currentIndex(), 1);

        j.EditEmb->setText(QStringLiteral("71001"));
        j.EditCodPro->setText(QStringLiteral("7100"));
        // The packaging was filled in first, so leaving the code finds both parts and can load the
        // price without looking for a packaging.
        emit j.EditCodPro->editingFinished();
        ASSERT_EQ(LerNumeroDigitado(j.EditValor->text()), Decimal::deTexto(u"12.50")) << resp.ultimoTexto().toStdString();
        j.EditVunvend->clear();
        // The keys are sent one by one and no editingFinished is emitted, so the discount has to
        // follow the typing itself. The value is compared at the end of the word: 11,25 on 12,50
        // is 10 %.
        QTest::keyClicks(j.EditVunvend, QStringLiteral("11,25"));
        EXPECT_EQ(LerNumeroDigitado(j.EditDesconto->text()), Decimal(10));
        j.EditDesconto->clear();
        QTest::keyClicks(j.EditDesconto, QStringLiteral("4"));
        EXPECT_EQ(LerNumeroDigitado(j.EditVunvend->text()), Decimal(12));
        // each edit takes its own keys: the sale price no sign nor letter, one comma ("." is
        // the comma); the discount a sign; the basket digits
        const struct {
            QLineEdit *edit;
            const char *digitado, *fica;
        } teclas[] = {
            {j.EditVunvend, "-1x2.5,3", "12,53"},
            {j.EditDesconto, "-2a", "-2"},
            {j.EditQtde, "3b,5", "3,5"},
            {j.EditCesta, "1a2", "12"},
            {j.EditCodPro, "7a1", "71"},
        };
        // Each case types a mixed text and tells what is left of it. In "-1x2.5,3" the sign and
        // the letter are dropped, the point becomes the comma, and the second comma is dropped,
        // which leaves "12,53".
        for (const auto &t : teclas) {
            // The signals of the field are blocked so that the window does not react to these
            // half-made values by changing the other fields or looking up a product. The filter on
            // the keys works without those signals, so it is still under test.
            const QSignalBlocker b(t.edit);
            t.edit->clear();
            QTest::keyClicks(t.edit, QString::fromLatin1(t.digitado));
            EXPECT_EQ(t.edit->text(), QString::fromLatin1(t.fica)) << t.edit->objectName().toStdString();
        }
        // a reference takes letters
        j.bbsetaClick();
        {
            const QSignalBlocker b(j.EditCodPro);
            j.EditCodPro->clear();
            // The same field that dropped the letter in "7a1" accepts letters and the hyphen here,
            // because the filter follows the mode and the arrow has just moved it to the
            // reference.
            QTest::keyClicks(j.EditCodPro, QStringLiteral("REF-P"));
            EXPECT_EQ(j.EditCodPro->text(), QStringLiteral("REF-P"));
            j.EditCodPro->clear();
        }
        while (j.bbPro->text() != QLatin1String("Pro.")) j.bbsetaClick();
        EXPECT_EQ(resp.naoEsperados(), 0);
        j.Cancelar();
        resp.limpar();
    };
    const QString login = UsuarioLogado;
    UsuarioLogado = QStringLiteral("zorvane");
    {
        TFormPVvarejo varejo;
        TFormECF ecf;
        UsuarioLogado = login;
        testar(varejo, "varejo");
        testar(ecf, "ECF");
    }
    UsuarioLogado = login;
    GravarModoCodigoProduto(antes);
}

// The price's justification on both windows: representative, customer, plan, product and
// packaging first, each refused in its words; with all of them the dialog gets the book's and
// the price's texts.
struct DuvidaRegistrada : IFormDuvida {
    // The list belongs to the test and not to this object. The window receives the object as its
    // own and may destroy it after use, while the recorded texts have to last until the checks.
    QStringList *textos;
    explicit DuvidaRegistrada(QStringList *t) : textos(t) {}
    void definirLivro(const QString &t) override { *textos << QStringLiteral("livro:") + t; }
    // These three texts are accepted and dropped. The interface demands the methods, but the test
    // looks just at the book, the price and the fact that the dialog was displayed.
    void definirPromocao(const QString &) override {}
    void definirColuna(const QString &) override {}
    void definirInformacao(const QString &) override {}
    void definirPreco(const QString &t) override { *textos << QStringLiteral("preco:") + t; }
    // Returns at once instead of waiting for a user, so the window's call ends without an answer
    // in the responder.
    void exibirModal() override { *textos << QStringLiteral("exibido"); }
};

TEST_F(PedidoECFTest, JustificativaDoPrecoNasDuasJanelas)
{
    ExecutarTodos({QStringLiteral("update cli set clircaparcod = 7002 where cliparcod = 7001")});
    EmpresaAtual = 7000;
    QStringList textos;
    // From here on the windows get the recording object in place of the real dialog. The function
    // refers to a local list, so it must be withdrawn before the test ends; the call with nullptr
    // on the last line does that.
    DefinirCriadorFormDuvida([&](QWidget *) { return std::make_unique<DuvidaRegistrada>(&textos); });
    auto &resp = RespondedorDialogos::instancia();
    const auto testar = [&](TFormPVvarejo &j, const char *nome) {
        SCOPED_TRACE(nome);
        ASSERT_TRUE(j.Novo());
        resp.limpar();
        textos.clear();
        struct Passo {
            QLineEdit *edit;
            const char *codigo, *falta;
        };
        // The rows are in the order in which the window asks for them. In each turn the fields
        // before the row are filled and the row's own is empty, so the message must name exactly
        // this one. A changed order of checks in the window would show as a wrong text.
        const Passo passos[] = {{j.EditRCA, "7002", "Selecione o RCA."},         {j.EditCliente, "7001", "Selecione o Cliente."},
                                {j.EditPlano, "7020", "Selecione o plano de pagamento."}, {j.EditCodPro, "7100", "Selecione o Produto."},
                                {j.EditEmb, "71001", "Selecione a Embalagem."}};
        // The fields are emptied first because a new order may already hold a representative, and
        // the first message would then never appear.
        for (const Passo &p : passos) p.edit->clear();
        for (const Passo &p : passos) {
            resp.responder(QStringLiteral("OK"));
            // The refusal is expected first and the field filled afterwards, so the next turn
            // finds one more field complete. After the last turn the five are there and the same
            // click succeeds.
            EXPECT_FALSE(j.bbJustificarClick());
            EXPECT_TRUE(resp.ultimoTexto().endsWith(QString::fromUtf8(p.falta))) << resp.ultimoTexto().toStdString();
            p.edit->setText(QString::fromLatin1(p.codigo));
        }
        j.EditCobranca->setText(QStringLiteral("7011"));
        j.EditOperacao->setText(QStringLiteral("7030"));
        EXPECT_TRUE(j.bbJustificarClick());
        EXPECT_TRUE(textos.contains(QStringLiteral("exibido"))) << textos.join(u'|').toStdString();
        EXPECT_EQ(resp.naoEsperados(), 0);
        j.Cancelar();
        resp.limpar();
    };
    const QString login = UsuarioLogado;
    UsuarioLogado = QStringLiteral("zorvane");   // every right on the windows
    {
        TFormPVvarejo varejo;
        TFormECF ecf;
        UsuarioLogado = login;
        testar(varejo, "varejo");
        testar(ecf, "ECF");
    }
    UsuarioLogado = login;
    DefinirCriadorFormDuvida(nullptr);
}

// The customer of a cash-and-carry order changed to one of another price book: the question;
// Yes prices the items again from the new book, No keeps them.
TEST_F(PedidoECFTest, OutroLivroDoClienteRecalculaOsItens)
{
    PrepararClientePedido(7066);
    // The second price book belongs to the same company and copies the row of product 7100 with a
    // price of 20 in place of 12,50. The difference is what later tells whether the items were
    // priced again.
    ExecutarTodos({QStringLiteral("insert into lp (lpcod, lpdes, lpuf, lpempparcod, lppercdesc, lpsta) values (7066, 'LIVRO B', 'SP', 7000, 0, 'A') "
                                  "on conflict do nothing"),
                   QStringLiteral("update cli set clilpcod = 7066, climuncodent = 7000, clilim = 100000 where cliparcod = 7066"),
                   QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual, precopercdesc, precopercaum) "
                                  "select 7066, precoprocod, 20, precopercdesc, precopercaum from preco where precolpcod = 7000 and precoprocod = 7100 "
                                  "on conflict do nothing")});
    // Asks the database which book applies to the customer before any window is used. If the data
    // did not lead to 7066, no question would appear, and the failure would look like a fault of
    // the window.
    const int livro = ValorInteiro(SelecionarValor(QStringLiteral("select f_livro_do_cliente(7066, 7000)")));
    ASSERT_EQ(livro, 7066);
    EmpresaAtual = 7000;
    auto &resp = RespondedorDialogos::instancia();
    resp.limpar();
    const QString login = UsuarioLogado;
    UsuarioLogado = QStringLiteral("zorvane");
    TFormPVvarejo j;
    UsuarioLogado = login;
    // One window serves both answers. "Não" comes first, and each turn starts a new order with the
    // first customer, so the second answer does not build on what the first one left.
    for (const char *resposta : {"Não", "Sim"}) {
        SCOPED_TRACE(resposta);
        ASSERT_TRUE(j.Novo());
        j.EditRCA->setText(QStringLiteral("7002"));
        j.EditCliente->setText(QStringLiteral("7001"));
        j.EditCobranca->setText(QStringLiteral("7011"));
        j.EditPlano->setText(QStringLiteral("7020"));
        j.EditOperacao->setText(QStringLiteral("7030"));
        j.EditCodPro->setText(QStringLiteral("7100"));
        j.EditEmb->setText(QStringLiteral("71001"));
        j.EditVunvend->setText(QStringLiteral("12,50"));
        j.EditQtde->setText(QStringLiteral("2"));
        ASSERT_TRUE(j.IncluirItem()) << resp.ultimoTexto().toStdString();
        // The answer is queued after the item has been included, so that no earlier dialog can
        // take it, and just before the change of customer that raises the question.
        resp.responder(QString::fromUtf8(resposta));
        j.EditCliente->setText(QStringLiteral("7066"));
        emit j.EditCliente->editingFinished();
        EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Esse cliente utiliza um outro livro de preço"))) << resp.ultimoTexto().toStdString();
        ASSERT_EQ(j.Pedido.itens.size(), 1u);
        // The comparison through QByteArrayView looks at the characters. Comparing the two
        // pointers would depend on where the literals happen to lie in memory. With "Sim" the list
        // price becomes 20; with "Não" it stays at 12,50.
        EXPECT_EQ(j.Pedido.itens[0].tabela, QByteArrayView(resposta) == "Sim" ? Decimal(20) : NumeroECF("12.50"));
        EXPECT_EQ(j.Pedido.itens[0].quantidade, Decimal(2));
        j.Cancelar();
    }
    EXPECT_EQ(resp.naoEsperados(), 0);
    resp.limpar();
}

// "A&juda" on both windows opens the cash-and-carry's help topic.
TEST_F(PedidoECFTest, AjudaAbreOTopicoDoVarejo)
{
    EmpresaAtual = 7000;
    // The address of the manual is a global setting with a value made up for the test. It is
    // emptied again before the assertions, because a failed ASSERT would otherwise leave it in
    // place for other tests.
    InstalarManualAjuda(QStringLiteral("http://manual.teste/ajuda"));
    // Collects the addresses that the windows ask to open with this scheme. The test then reads
    // the list: one entry for each of the two clicks.
    DesktopTeste desktop(QStringLiteral("http"));
    {
        TFormPVvarejo varejo;
        TFormECF ecf;
        varejo.tbAjuda->click();
        ecf.tbAjuda->click();
    }
    InstalarManualAjuda(QString());
    ASSERT_EQ(desktop.abertas.size(), 2);
    for (const QUrl &u : desktop.abertas) EXPECT_TRUE(u.toString().contains(QStringLiteral("topico=52"))) << u.toString().toStdString();
}

// Each case loads a customer into an order that already has one, together with charge type and
// plan. It then compares three outcomes: a refusal, whether that refusal asks for the customer's
// analysis, and a warning that still lets him in. What is left in the order differs for each
// outcome, and that is checked as well.
TEST_F(PedidoECFTest, ClienteRecusadoOuAvisado)
{
    PrepararClientePedido(7041);   // free, principal representative 7002, charge types 7011 then 7010
    PrepararClientePedido(7042);   // automatic block: overdue instalment and returned cheque
    PrepararClientePedido(7043);   // automatic block on, his guarantor overdue
    PrepararClientePedido(7044);   // principal representative inactive
    // The company tolerates 5 days of delay, and the dates are relative to today so that the cases
    // do not age. The instalment of 7042 is 10 days late and that of the guarantor 7045 is 6 days
    // late, so both count. The one of 7041 is 1 day late and does not, although his automatic
    // block is on.
    ExecutarTodos({QStringLiteral("update conf set confdiasatraso = 5 where confempparcod = 7000"),
                   QStringLiteral("insert into par (parcod, pardes, parsit) values (7045, 'AVALISTA', 'A'), (7046, 'RCA INATIVO', 'I') on conflict do nothing"),
                   QStringLiteral("insert into rca (rcaparcod, rcalim) values (7045, 900), (7046, 0) on conflict do nothing"),
                   QStringLiteral("update cli set clircaparcod = 7002, clilim = 500, clibloqauto = 'S' where cliparcod = 7041"),
                   QStringLiteral("update cli set clircaparcod = 7046 where cliparcod = 7044"),
                   QStringLiteral("update cli set clibloqauto = 'S' where cliparcod in (7042, 7043)"),
                   QStringLiteral("update par set parfan = 'FANTASIA' where parcod = 7041"),
                   QStringLiteral("insert into clitc (clitccliparcod, clitctccod, clitcseq) values (7041, 7011, 1), (7041, 7010, 2) on conflict do nothing"),
                   QStringLiteral("insert into doc (docempparcod, doctipo, docsta, docv, docdvenc, docdevparcod) values "
                                  "(7000, 'CRC', 'LA', 100, current_date - 10, 7042), (7000, 'CRC', 'DD', 50, current_date + 10, 7042), "
                                  "(7000, 'CRC', 'LA', 100, current_date - 6, 7045), (7000, 'CRC', 'LA', 100, current_date - 1, 7041)")});
    // Customer 7042 has both a late instalment and a returned cheque, and the cheque's message
    // wins. Customer 7043 owes nothing himself: with guarantor 7045 he is refused for the
    // guarantor's delay, and without him he is accepted with a warning about the representative.
    const struct {
        const char *nome;
        int cliente;
        int avalista;
        const char *recusa;
        bool analisar;
        const char *aviso;
    } casos[] = {
        {"livre", 7041, 0, "", false, ""},
        {"cheque devolvido vence o atraso", 7042, 0, "Recepção de Pedido bloqueada automaticamente devido devolução de cheque. Verifique a movimentação do cliente.",
         true, ""},
        {"o avalista responde", 7043, 7045, "Recepção de Pedido bloqueada automaticamente devido parcela em atraso. Verifique a movimentação do cliente.", true,
         ""},
        {"sem avalista o cliente está em dia", 7043, 0, "", false, "Não existe RCA configurado para este cliente. Informe um!"},
        {"representante inativo", 7044, 0, "", false, "Não existe RCA configurado para este cliente. Informe um!"},
    };
    for (const auto &c : casos) {
        TPedidoVarejo p = pedido();
        // The guarantor is set before the customer is loaded, because the load decides whose debts
        // are examined.
        p.avalista = c.avalista;
        QString recusa;
        bool analisar = false;
        TClienteECF r;
        try {
            r = CarregarClienteECF(p, c.cliente);
        } catch (const ErroClienteECF &e) {
            recusa = e.mensagem();
            analisar = e.analisar();
        }
        EXPECT_EQ(recusa, QString::fromUtf8(c.recusa)) << c.nome;
        EXPECT_EQ(analisar, c.analisar) << c.nome;
        EXPECT_EQ(r.aviso, QString::fromUtf8(c.aviso)) << c.nome;
        if (*c.recusa) {
            // the order keeps no customer, charge type or plan
            EXPECT_EQ(p.cliente + p.cobranca + p.plano, 0) << c.nome;
            // A refusal empties the customer, the charge type and the plan, and leaves the
            // representative, who was chosen independently of this customer.
            EXPECT_EQ(p.rca, 7002) << c.nome;
        } else {
            EXPECT_EQ(p.cliente, c.cliente) << c.nome;
            // The warning means that the customer has no representative who can be used, whether
            // none is set or the one set is inactive. The code is then 0 and another has to be
            // given. Without a warning it is his principal one, 7002.
            EXPECT_EQ(p.rca, *c.aviso ? 0 : 7002) << c.nome;
        }
    }
    // the accepted customer's figures
    TPedidoVarejo p = pedido();
    const TClienteECF r = CarregarClienteECF(p, 7041);
    // The customer has two charge types, 7011 and 7010. The one with sequence 1 is taken, not the
    // one with the smaller code.
    EXPECT_EQ(p.cobranca, 7011);
    EXPECT_EQ(r.limite, NumeroECF("500"));
    EXPECT_EQ(r.fantasia, QStringLiteral("FANTASIA"));
    EXPECT_EQ(r.documento, QStringLiteral("123.456.789-01"));
    p.avalista = 7045;
    // The automatic block is turned off first, because the guarantor's instalment is 6 days late
    // and would refuse the load before any limit could be seen. The limit then changes from the
    // customer's 500 to the 900 stored for the guarantor.
    ExecutarComando(QStringLiteral("update cli set clibloqauto = 'N' where cliparcod = 7041"));
    EXPECT_EQ(CarregarClienteECF(p, 7041).limite, NumeroECF("900"));   // the guarantor's limit
}

// Creates one order for each of four statuses and looks for them with the search under different
// settings and users. After that it changes the first order's stored values and checks the
// subtotal and the percentage derived from them.
TEST_F(PedidoECFTest, BuscaESomasDoPedidoEncontrado)
{
    PrepararClientePedido(7051);
    ExecutarTodos({QStringLiteral("insert into par (parcod, pardes) values (7052, 'RCA BUSCA') on conflict do nothing"),
                   QStringLiteral("insert into rca (rcaparcod) values (7052) on conflict do nothing")});
    QList<int> pedidos;
    for (const char *status : {"AA", "AP", "MP", "FT"}) {
        const int pv = CriarPedidoComItens(7000, 7051, QString::fromLatin1(status), {{7100, 4}});
        // The orders are given the channel "BL" and a representative of their own, 7052, so that
        // the cases can tell the owner of the orders from another representative and from an
        // employee who is none.
        ExecutarComando(QStringLiteral("update pv set pvcanal = 'BL', pvrcaparcod = 7052 where pvcod = :0"), pv);
        pedidos << pv;
    }
    const auto achados = [&](int usuario) {
        // The search returns a statement with its values, which is run as it stands. The result is
        // reduced to the four orders made here, as the company may have others. Lists are compared
        // in order, so the search also has to return the orders in the sequence they were created.
        const TFiltroSQL f = SQLBuscaPedidoECF(7000, usuario);
        QList<int> l;
        auto q = AbrirConsulta(f.sql, f.valores);
        for (q->primeiro(); !q->eof(); q->proximo())
            if (pedidos.contains(q->inteiro(QStringLiteral("pvcod")))) l << q->inteiro(QStringLiteral("pvcod"));
        return l;
    };
    // The positions follow the statuses: 0 is "AA", 1 is "AP", 2 is "MP" and 3 is "FT". The last
    // one is expected in no case, and the mapped one only when the company allows mapped orders to
    // be altered.
    const struct {
        const char *mapeado, *veOutros;
        int usuario;
        QList<int> esperados;
    } casos[] = {
        {"N", "S", 7052, {pedidos[0], pedidos[1]}},
        {"S", "S", 7052, {pedidos[0], pedidos[1], pedidos[2]}},   // mapped orders may change
        {"N", "N", 7002, {}},                                   // another representative sees none
        {"N", "N", 7009, {pedidos[0], pedidos[1]}},             // an employee who is no representative sees all
    };
    for (const auto &c : casos) {
        // Both settings are written for each case, so a case does not depend on the one before it.
        ExecutarComando(QStringLiteral("update conf set conf_per_alt_pv_map = :0, confvenvispedoutven = :1 where confempparcod = 7000"),
                        {QString::fromLatin1(c.mapeado), QString::fromLatin1(c.veOutros)});
        EXPECT_EQ(achados(c.usuario), c.esperados) << c.mapeado << c.veOutros << c.usuario;
    }
    // 4 served at 12,50 is 50,00; 45,00 served value leaves 10 %
    ExecutarComando(QStringLiteral("update pvi set pvivltab = 12.50 where pvipvcod = :0"), pedidos[0]);
    // The percentage is the part of the subtotal that the stored total does not reach: (50,00 -
    // 45,00) / 50,00 = 10 %.
    ExecutarComando(QStringLiteral("update pv set pvvtate = 45 where pvcod = :0"), pedidos[0]);
    const TSomasBuscaECF s = SomasBuscaECF(pedidos[0], 7000);
    EXPECT_EQ(s.subtotal, QStringLiteral("50,00"));
    EXPECT_EQ(s.percentual, QStringLiteral("10"));
    // With nothing served the subtotal is 0 and there is nothing to divide by. The percentage is
    // then an empty text and not 0.
    ExecutarComando(QStringLiteral("update pvi set pviqtdeate = 0 where pvipvcod = :0"), pedidos[0]);
    EXPECT_EQ(SomasBuscaECF(pedidos[0], 7000).percentual, QString());
}

// The window: a customer refused is cleared with its message (the automatic block opens the
// customer analysis); an item refused leaves the entry; one accepted goes to the grid.
TEST_F(PedidoECFTest, JanelaCarregaClienteEValidaItem)
{
    PrepararClientePedido(7061);
    PrepararClientePedido(7062);
    PrepararClientePedido(7063);
    // Three customers for three outcomes. 7061 is blocked by hand. 7062 has the automatic block
    // and a returned cheque. 7063 is free, with representative 7002, a limit of 300 and charge
    // type 7011, so that each field the window fills has a known source.
    ExecutarTodos({QStringLiteral("update cli set clibloq = 'S' where cliparcod = 7061"),
                   QStringLiteral("update cli set clibloqauto = 'S' where cliparcod = 7062"),
                   QStringLiteral("insert into doc (docempparcod, doctipo, docsta, docv, docdvenc, docdevparcod) values "
                                  "(7000, 'CRC', 'DD', 50, current_date, 7062)"),
                   QStringLiteral("update cli set clircaparcod = 7002, clilim = 300, clilpcod = 7000, climuncodent = 7000 where cliparcod = 7063"),
                   QStringLiteral("insert into clitc (clitccliparcod, clitctccod, clitcseq) values (7063, 7011, 1) on conflict do nothing")});
    EmpresaAtual = 7000;
    auto &resp = RespondedorDialogos::instancia();
    const QString login = UsuarioLogado;
    UsuarioLogado = QStringLiteral("zorvane");   // every right on the window
    TFormECF j;
    UsuarioLogado = login;
    ASSERT_TRUE(j.Novo());
    // A new order proposes the logged employee as representative even though he is not registered
    // as one. The code of the first accepted customer's representative replaces it further down.
    EXPECT_EQ(j.EditRCA->text(), QStringLiteral("7009"));
    EXPECT_TRUE(j.EditCliente->text().isEmpty());
    // The field is filled in and its end announced, because setText alone does not make the window
    // load the customer.
    const auto escolher = [&](int cliente) {
        j.EditCliente->setText(QString::number(cliente));
        emit j.EditCliente->editingFinished();
    };
    resp.responder(QStringLiteral("OK"));
    escolher(7061);
    // Exactly one dialog: the block set by hand gives its message and does not open the customer's
    // analysis, unlike the automatic block that follows.
    ASSERT_EQ(resp.textos().size(), 1);
    EXPECT_EQ(resp.textos().front().trimmed(), QStringLiteral("Cliente Bloqueado."));
    EXPECT_TRUE(j.EditCliente->text().isEmpty());
    EXPECT_EQ(j.Pedido.cliente, 0);

    resp.limpar();
    resp.responder(QStringLiteral("OK"));
    // The second dialog is the analysis window. It has no button with an agreed text to press, so
    // a handler closes it; without that the call would wait.
    resp.responderCom([](QWidget *w) { w->close(); });
    escolher(7062);
    ASSERT_EQ(resp.titulos().size(), 2);
    EXPECT_TRUE(resp.textos().value(0).contains(QStringLiteral("devolução de cheque")));
    EXPECT_EQ(resp.titulos().value(1), QStringLiteral("Análise do Cliente"));
    EXPECT_EQ(resp.naoEsperados(), 0);
    EXPECT_TRUE(j.EditCliente->text().isEmpty());

    resp.limpar();
    // No answer is queued for this customer. He must be accepted without a dialog, and the window
    // takes over his representative, charge type and limit.
    escolher(7063);
    EXPECT_TRUE(resp.textos().isEmpty());
    EXPECT_EQ(j.Pedido.cliente, 7063);
    EXPECT_EQ(j.EditRCA->text(), QStringLiteral("7002"));
    EXPECT_EQ(j.EditCobranca->text(), QStringLiteral("7011"));
    EXPECT_EQ(j.EditLimDes->text(), QStringLiteral("300,00"));
    // a representative chosen from the list empties the customer, his charge type and plan
    j.EditPlano->setText(QStringLiteral("7020"));
    resp.responderCom(EscolherNaLista(QStringLiteral("RCA")));
    // The representative chosen is the one already in the field, 7002, and the customer is emptied
    // all the same. It is the choice from the list that clears him, not a difference between the
    // codes.
    ASSERT_TRUE(j.ListarCodigo(j.EditRCA));
    EXPECT_EQ(j.EditRCA->text(), QStringLiteral("7002"));
    EXPECT_EQ(j.Pedido.cliente + j.Pedido.cobranca + j.Pedido.plano, 0);
    EXPECT_TRUE(j.EditCliente->text().isEmpty() && j.EditCobranca->text().isEmpty() && j.EditPlano->text().isEmpty() && j.EditLimDes->text().isEmpty());
    // The customer has to be chosen again, which also brings back his charge type, before items
    // can be entered.
    escolher(7063);
    j.EditPlano->setText(QStringLiteral("7020"));
    j.EditOperacao->setText(QStringLiteral("7030"));

    // the product shown, a discount above the limit refused, then the item taken
    j.EditCodPro->setText(QStringLiteral("7100"));
    j.EditEmb->setText(QStringLiteral("71001"));
    emit j.EditEmb->editingFinished();
    EXPECT_EQ(j.EditValor->text(), QStringLiteral("12,50"));
    EXPECT_EQ(j.EditEstoque->text(), QStringLiteral("8"));
    // The field accepts 30 % and shows the price it gives, 12,50 x 0,70 = 8,75. The limit of 10 %
    // is judged only when the item is included, so the user sees the figures first and the refusal
    // after.
    j.EditDesconto->setText(QStringLiteral("30"));
    emit j.EditDesconto->editingFinished();
    EXPECT_EQ(j.EditVunvend->text(), QStringLiteral("8,75"));
    j.EditQtde->setText(QStringLiteral("2"));
    resp.responder(QStringLiteral("OK"));
    EXPECT_FALSE(j.IncluirItem());
    EXPECT_EQ(resp.ultimoTexto().trimmed(), QStringLiteral("Desconto não permitido."));
    // A refusal leaves the entry in the editor to be corrected. The next lines change just the
    // price and include it again, with the quantity still there.
    EXPECT_EQ(j.EditCodPro->text(), QStringLiteral("7100"));
    EXPECT_TRUE(j.Pedido.itens.empty());
    j.EditVunvend->setText(QStringLiteral("11,25"));
    emit j.EditVunvend->editingFinished();
    EXPECT_EQ(j.EditDesconto->text(), QStringLiteral("10,00"));
    EXPECT_TRUE(j.IncluirItem());
    EXPECT_EQ(j.GradeItens->rowCount(), 1);
    EXPECT_TRUE(j.EditCodPro->text().isEmpty());
    // the header discount follows the item: 2 x (12,50 - 11,25) of 25,00
    EXPECT_EQ(j.EditSubTotal->text(), QStringLiteral("25,00"));
    // The discount of 2,50 on 25,00 is 10 %. The header shows the percentage derived from the
    // items without decimals, "10", while the editor's own field shows "10,00" for the same
    // figure.
    EXPECT_EQ(j.EditDescPerc->text(), QStringLiteral("10"));
    EXPECT_EQ(j.Pedido.desconto, NumeroECF("2.5"));
    // The state while an order is being inserted: the item entry is open, the customer can be
    // changed, and there is no stored order to delete.
    EXPECT_TRUE(j.EditCodPro->isEnabled() && !j.EditCliente->isReadOnly() && !j.tbExcluir->isEnabled());
    // a header percentage of 100 is refused as information and the previous text comes back
    resp.limpar();
    resp.responder(QStringLiteral("OK"));
    j.EditDescPerc->setText(QStringLiteral("100"));
    emit j.EditDescPerc->editingFinished();
    EXPECT_EQ(resp.ultimoTexto().trimmed(), QStringLiteral("Só é possível conceder um desconto menor que 100%"));
    // The order still has the discount of 2,50 from before the refused 100 %, so the message is
    // not the only effect checked.
    EXPECT_EQ(j.Pedido.desconto, NumeroECF("2.5"));
    resp.limpar();
    // A discount given as a value fills in the percentage, 5,00 / 25,00 = 20 %, and the total
    // follows at 20,00. It replaces the 2,50 that came from the item and is not added to it.
    j.EditDescValor->setText(QStringLiteral("5,00"));
    emit j.EditDescValor->editingFinished();
    EXPECT_TRUE(resp.textos().isEmpty());
    EXPECT_EQ(j.EditDescPerc->text(), QStringLiteral("20,00"));
    EXPECT_EQ(j.Pedido.total(), NumeroECF("20"));
    j.Cancelar();
    // browsing without an order: no item entry, nothing to delete
    EXPECT_FALSE(j.EditCodPro->isEnabled() || j.EditQtde->isEnabled() || j.EditDesconto->isEnabled());
    EXPECT_FALSE(j.tbExcluir->isEnabled());
    EXPECT_TRUE(j.MemoObs->isReadOnly());

    // an order loaded shows its customer's credit; the dot-matrix print asks the logged user
    // to prepare the printer
    const int pv = CriarPedidoComItens(7000, 7063, QStringLiteral("AA"), {{7100, 1}});
    // The order gets the channel, representative and plan it needs to be opened here. The user row
    // ties a login to employee 7009, whose name in capitals is expected in the printer's prompt
    // below.
    ExecutarTodos({QStringLiteral("update pv set pvcanal = 'BL', pvrcaparcod = 7002, pvplpgcod = 7020 where pvcod = %1").arg(pv),
                   QStringLiteral("insert into usu (usulogin, ususenha, usufunparcod) values ('caixa7009', md5('x'), 7009) on conflict do nothing")});
    ASSERT_TRUE(j.CarregarPedido(pv));
    EXPECT_EQ(j.EditLimDes->text(), QStringLiteral("300,00"));
    // A stored order that is only being looked at can be deleted, but its items cannot be entered;
    // that needs the order to be altered first.
    EXPECT_TRUE(j.tbExcluir->isEnabled());
    EXPECT_FALSE(j.EditCodPro->isEnabled());
    {
        // a user without the right to delete on this window: no "&Excluir"
        ExecutarComando(QStringLiteral("insert into priv (privusulogin, privmenuform, priva, privi, prive) values ('semexcluir', 'formecf', 'S', 'S', 'N')"));
        // The login is in force while the window is constructed and is restored before the order
        // is loaded. The missing right to delete must therefore have been settled at construction,
        // while new and alter, both granted, stay enabled.
        UsuarioLogado = QStringLiteral("semexcluir");
        TFormECF k;
        UsuarioLogado = login;
        ASSERT_TRUE(k.CarregarPedido(pv));
        EXPECT_FALSE(k.tbExcluir->isEnabled());
        EXPECT_TRUE(k.tbAlterar->isEnabled() && k.tbNovo->isEnabled());
    }
    // approved: "Qtde." shows the served quantity
    EXPECT_EQ(j.GradeItens->horizontalHeaderItem(6)->text(), QStringLiteral("Qtde."));
    ASSERT_EQ(j.GradeItens->rowCount(), 1);
    // The quantity expected is read from the item's served quantity, without decimals, and not
    // written as a constant. The next test of the grid rule lists the statuses for which this
    // applies.
    EXPECT_EQ(j.GradeItens->item(0, 6)->text(), j.Pedido.itens[0].atendida.paraTextoBR(0));
    EXPECT_EQ(j.GradeItens->item(0, 0)->text(), QStringLiteral("7100"));
    resp.limpar();
    // Two dialogs are expected in this order. The handler takes the first type of printer and
    // confirms, and the cancel then answers the request to prepare the printer, so nothing is
    // printed.
    resp.responderCom([](QWidget *w) {
        auto *d = qobject_cast<TFormEscolheImpr *>(w);
        ASSERT_TRUE(d);
        d->ListaTipos->setCurrentRow(0);
        d->BotaoOK->click();
    });
    resp.responder(QStringLiteral("Cancelar"));
    j.Imprimir();
    ASSERT_EQ(resp.textos().size(), 2);
    EXPECT_TRUE(resp.textos().value(1).contains(QStringLiteral("CAIXA7009, prepare a impressora:"))) << resp.textos().value(1).toStdString();
    // Giving up the printing leaves the button usable, so the user can try again.
    EXPECT_TRUE(j.tbImprimir->isEnabled());
}

// With a customer the representatives offered are his principal and alternative ones, active;
// the name beside a typed code follows the same rule.
TEST_F(PedidoECFTest, RepresentantesDoCliente)
{
    PrepararClientePedido(7071);
    // Four representatives cover the combinations: 7002 is the customer's principal one, 7072 an
    // active alternative, 7074 an inactive alternative, and 7073 is active but has nothing to do
    // with this customer.
    ExecutarTodos({QStringLiteral("insert into par (parcod, pardes, parsit) values (7072, 'RCA ALTERNATIVO', 'A'), (7073, 'RCA ALHEIO', 'A'), "
                                  "(7074, 'RCA ALT INATIVO', 'I') on conflict do nothing"),
                   QStringLiteral("insert into rca (rcaparcod) values (7072), (7073), (7074) on conflict do nothing"),
                   QStringLiteral("update cli set clircaparcod = 7002 where cliparcod = 7071"),
                   QStringLiteral("insert into clirca (clircacliparcod, clircarcaparcod) values (7071, 7072), (7071, 7074) on conflict do nothing")});
    QStringList lista;
    // The first value is the search text, where "%" matches any name, and the second is the
    // customer. The principal representative is expected before the alternative one.
    auto q = AbrirConsulta(SQLListaRCAClienteECF(), {QStringLiteral("%"), 7071});
    for (q->primeiro(); !q->eof(); q->proximo()) lista << QString::number(q->inteiro(QStringLiteral("rcaparcod"))) + QLatin1Char(' ') + q->texto(QStringLiteral("STA"));
    EXPECT_EQ(lista, (QStringList{QStringLiteral("7002 PRINCIPAL"), QStringLiteral("7072 ALTERNATIVO")}));
    // Without a customer, given as 0, any active representative is named, such as 7073. With one,
    // just his own are. The inactive 7074 gets no name in either case, and a code of 0 gives an
    // empty text as well.
    const struct {
        int rca, cliente;
        const char *nome;
    } casos[] = {
        {7002, 7071, "RCA"}, {7072, 7071, "RCA ALTERNATIVO"}, {7073, 7071, ""}, {7074, 7071, ""},
        {7073, 0, "RCA ALHEIO"}, {7074, 0, ""}, {0, 7071, ""},
    };
    for (const auto &c : casos) EXPECT_EQ(DescricaoRCAECF(c.rca, c.cliente), QString::fromUtf8(c.nome)) << c.rca << ' ' << c.cliente;
}

// "+" of the customer opens the register for "Clientes" while an order is typed; a new order
// is left without its customer, an order altered keeps it.
TEST_F(PedidoECFTest, MaisDoClienteAbreOCadastro)
{
    EmpresaAtual = 7000;
    const QString login = UsuarioLogado;
    UsuarioLogado = QStringLiteral("zorvane");
    QStringList aberturas;
    // A QPointer turns null by itself if the widget is deleted elsewhere. The delete near the end
    // is then a delete of null, which does nothing.
    QPointer<QWidget> cadastro;
    // The opening of the register is replaced by a function that notes the current menu item and
    // returns a plain widget. It refers to local variables, so it is removed again before the test
    // ends.
    RegistrarRotina(QStringLiteral("formcli"), [&]() -> QWidget * {
        aberturas << ItemMenuAtual;
        cadastro = new QWidget;
        return cadastro.data();
    });
    TFormECF j;
    EXPECT_FALSE(j.sbCli->isEnabled());
    // The handler is called directly, because a click on a disabled button has no effect in Qt and
    // would prove nothing. This way the handler's own refusal to open anything is tested.
    j.sbCliClick();
    EXPECT_TRUE(aberturas.isEmpty()) << "no order typed: nothing opens";
    ASSERT_TRUE(j.Novo());
    EXPECT_TRUE(j.sbCli->isEnabled());
    j.EditCliente->setText(QStringLiteral("7001"));
    j.EditCliDes->setText(QStringLiteral("CLIENTE"));
    // The customer is put into the fields and into the order by hand, without announcing a change,
    // so no customer is loaded. What matters is that both places are empty after the click.
    j.Pedido.cliente = 7001;
    j.sbCli->click();
    // The register is opened as the menu item for customers, so it runs with that entry's name as
    // the current item and not with the name of the order's window.
    EXPECT_EQ(aberturas, QStringList{QStringLiteral("venclicli")});
    EXPECT_TRUE(cadastro && cadastro->isVisible());
    EXPECT_TRUE(j.EditCliente->text().isEmpty() && j.EditCliDes->text().isEmpty());
    EXPECT_EQ(j.Pedido.cliente, 0);
    delete cadastro.data();
    RemoverRotinaRegistrada(QStringLiteral("formcli"));
    UsuarioLogado = login;
}

// The representative chosen from the list keeps his category discount.
TEST_F(PedidoECFTest, RepresentanteEscolhidoTrazSeuDesconto)
{
    // SetUp sets this category's discount to 0. With 7,5 the value found after the choice can only
    // come from the representative's category, since a new order starts at zero.
    ExecutarTodos({QStringLiteral("update cr set crdesc = 7.5 where crcod = 701")});
    EmpresaAtual = 7000;
    const QString login = UsuarioLogado;
    UsuarioLogado = QStringLiteral("zorvane");
    TFormECF j;
    UsuarioLogado = login;
    ASSERT_TRUE(j.Novo());
    EXPECT_EQ(j.DescontoRCA, Decimal());
    auto &resp = RespondedorDialogos::instancia();
    resp.responderCom(EscolherNaLista(QStringLiteral("RCA")));
    ASSERT_TRUE(j.bbRCAClick());
    EXPECT_EQ(j.EditRCA->text(), QStringLiteral("7002"));
    EXPECT_EQ(j.DescontoRCA, NumeroECF("7.5"));
    EXPECT_EQ(resp.naoEsperados(), 0);
}

// The totals after each item and the controls of each state.
TEST_F(PedidoECFTest, TotaisEControles)
{
    // Builds an item from the three figures the totals use. The other fields keep their defaults,
    // so the cases do not depend on a product in the database.
    const auto item = [](const char *qtde, const char *tabela, const char *venda) {
        TItemVarejo i;
        i.quantidade = NumeroECF(qtde);
        i.tabela = NumeroECF(tabela);
        i.venda = NumeroECF(venda);
        return i;
    };
    // The discount is the difference between list and sale price times the quantity, and the
    // percentage is rounded to 1 decimal without a trailing zero. For 3 at 10 sold at 8,99 it is 3
    // x 1,01 = 3,03 of 30,00, or 10,1 %. An order without items has an empty percentage, while one
    // without a discount shows "0".
    const struct {
        std::vector<TItemVarejo> itens;
        const char *subtotal, *percentual, *desconto;
    } totais[] = {
        {{}, "0,00", "", "0"},
        {{item("2", "12.50", "12.50")}, "25,00", "0", "0"},
        {{item("2", "12.50", "11.25")}, "25,00", "10", "2.5"},
        {{item("1", "3", "2"), item("1", "1000", "1000")}, "1.003,00", "0,1", "1"},        // 0,0997 % rounded
        {{item("3", "10", "8.99")}, "30,00", "10,1", "3.03"},
        {{item("1", "10", "0")}, "10,00", "", "0"},                                       // nothing left: no discount
    };
    for (const auto &c : totais) {
        TPedidoVarejo p;
        p.itens = c.itens;
        // The order starts with a discount that no case expects. A total that forgot to write the
        // field, for example for an order without items, would leave the 99 and be noticed.
        p.desconto = NumeroECF("99");
        const TTotaisECF t = TotalizarItensECF(p);
        EXPECT_EQ(t.subtotal, QString::fromLatin1(c.subtotal)) << c.subtotal << c.percentual;
        EXPECT_EQ(t.percentual, QString::fromLatin1(c.percentual)) << c.subtotal << c.percentual;
        EXPECT_EQ(p.desconto, NumeroECF(c.desconto)) << c.subtotal << c.percentual;
    }

    using E = EstadoPedidoECF;
    // Deleting needs three things together: the order is being browsed, one is shown, and the user
    // has the right. The row for editing shows the difference from inserting: the items and the
    // remark are open, but the customer and the representative of a stored order are fixed.
    const struct {
        E estado;
        bool mostrado, podeExcluir;
        bool entrada, clienteRCA, observacao, excluir;
    } controles[] = {
        {E::Navegando, false, true, false, false, false, false},
        {E::Navegando, true, true, false, false, false, true},
        {E::Navegando, true, false, false, false, false, false},
        {E::Inserindo, false, true, true, true, true, false},
        {E::Editando, true, true, true, false, true, false},
    };
    for (const auto &c : controles) {
        const TControlesECF r = ControlesECF(c.estado, c.mostrado, c.podeExcluir);
        EXPECT_EQ(r.entradaItens, c.entrada) << int(c.estado) << c.mostrado;
        EXPECT_EQ(r.escolheClienteRCA, c.clienteRCA) << int(c.estado) << c.mostrado;
        EXPECT_EQ(r.observacao, c.observacao) << int(c.estado) << c.mostrado;
        EXPECT_EQ(r.excluir, c.excluir) << int(c.estado) << c.mostrado << c.podeExcluir;
        // The item panel is to be emptied exactly in the two states in which items are typed, so
        // the expectation is derived from the state and needs no column in the table.
        EXPECT_EQ(r.limparPainelItens, c.estado != E::Navegando);
    }

    // The served quantity is shown just while browsing, and just for the statuses listed with
    // true. While an order is typed or altered the ordered quantity is shown, even for a status
    // such as "AA".
    const struct {
        E estado;
        const char *status;
        bool atendida;
    } grade[] = {
        {E::Navegando, "AA", true}, {E::Navegando, "MP", true}, {E::Navegando, "MT", true}, {E::Navegando, "FN", true},
        {E::Navegando, "FT", true}, {E::Navegando, "AP", false}, {E::Navegando, "", false},   {E::Editando, "AA", false},
        {E::Inserindo, "", false},
    };
    for (const auto &c : grade) EXPECT_EQ(QuantidadeAtendidaNaGradeECF(c.estado, QString::fromLatin1(c.status)), c.atendida) << int(c.estado) << c.status;

    // the header discount typed: refusals change nothing
    const struct {
        bool porValor, comItens;
        const char *numero, *mensagem, *percentual, *desconto;
    } descontos[] = {
        {true, true, "2.5", "", "10,00", "2.5"},
        {true, true, "25", "Só é possível conceder um desconto menor que o valor do pedido", "", "0"},
        {true, true, "-1", "Só é possível conceder um desconto menor que o valor do pedido", "", "0"},
        {true, false, "1", "Não há nenhum valor a ser descontado", "", "0"},
        {false, true, "10", "", "", "2.5"},
        {false, true, "99.99", "", "", "25"},
        {false, true, "100", "Só é possível conceder um desconto menor que 100%", "", "0"},
        {false, false, "10", "", "", "0"},
    };
    // The order has a subtotal of 25,00 or no items at all. A value of 25 is refused because it
    // must stay below the subtotal, and a negative one is refused with the same words. A
    // percentage is judged as typed: 99,99 % passes, although 24,9975 becomes 25 once rounded.
    // Without items a value is refused, while a percentage is accepted and gives 0.
    for (const auto &c : descontos) {
        TPedidoVarejo p;
        if (c.comItens) p.itens = {item("2", "12.50", "12.50")};
        const TDescontoCabecalhoECF r =
            c.porValor ? DescontoValorCabecalhoECF(p, NumeroECF(c.numero)) : DescontoPercentualCabecalhoECF(p, NumeroECF(c.numero));
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.mensagem)) << c.porValor << c.numero;
        EXPECT_EQ(r.percentual, QString::fromLatin1(c.percentual)) << c.porValor << c.numero;
        EXPECT_EQ(p.desconto, NumeroECF(c.desconto)) << c.porValor << c.numero;
        // Holds after refusals too: the total is the subtotal less the discount kept in the order,
        // so a refused entry leaves no trace in either.
        EXPECT_EQ(p.subtotal() - p.total(), p.desconto) << c.porValor << c.numero;
    }
}

// The cash-and-carry item editor: the packaging is kept hidden; a fractional quantity that
// keeps nothing in the item's 4 decimals is refused as the stock's ("Informe o estoque deste
// produto!", an information, the quantity focused); the status bar's weight and item count
// panels, the weight as a plain number.
TEST_F(PedidoECFTest, VarejoQuantidadeSemValorEPesoNaBarra)
{
    // The gross weight has 4 decimals so that the sum in the status bar shows how it is rounded.
    // Fractions are allowed and the stock lock is on, so that the tiny quantity gets past the rule
    // on whole numbers and reaches the check of the stock.
    ExecutarTodos({QStringLiteral("update cli set clircaparcod = 7002 where cliparcod = 7001"),
                   QStringLiteral("update uve set uvepesobruto = 1.2345 where uvecod = 71001"),
                   QStringLiteral("update conf set conf_usa_qtde_frac = 'S', conftravaprodutosemestoque = 'S' where confempparcod = 7000")});
    EmpresaAtual = 7000;
    auto &resp = RespondedorDialogos::instancia();
    const QString login = UsuarioLogado;
    UsuarioLogado = QStringLiteral("zorvane");
    {
        TFormPVvarejo j;
        UsuarioLogado = login;
        j.show();
        // The window has been shown, so this hidden flag is a decision of the window itself. The
        // tests still fill the field in by code, which works on a hidden field as well.
        EXPECT_TRUE(j.EditEmb->isHidden());
        EXPECT_EQ(j.StatusBar1->quantidadePaineis(), 4);
        EXPECT_EQ(j.StatusBar1->larguraPainel(2), 250);
        // the product is typed only into an order being typed
        EXPECT_FALSE(j.EditCodPro->isEnabled());
        EXPECT_FALSE(j.EditQtde->isEnabled());
        ASSERT_TRUE(j.Novo());
        EXPECT_TRUE(j.EditCodPro->isEnabled());
        EXPECT_TRUE(j.EditQtde->isEnabled());
        EXPECT_TRUE(j.StatusBar1->textoPainel(2).isEmpty());
        // A new order shows a plain "0" in these fields. The form with two decimals appears once
        // the totals have been worked out from the items.
        EXPECT_EQ(j.EditDescPerc->text(), QStringLiteral("0"));
        EXPECT_EQ(j.EditSubTotal->text(), QStringLiteral("0"));
        j.EditRCA->setText(QStringLiteral("7002"));
        j.EditCliente->setText(QStringLiteral("7001"));
        j.EditCobranca->setText(QStringLiteral("7011"));
        j.EditPlano->setText(QStringLiteral("7020"));
        j.EditOperacao->setText(QStringLiteral("7030"));
        // "0,00001" is greater than zero as typed, so it is not refused as a zero quantity, but in
        // 4 decimals it becomes 0,0000. The stock's message is therefore expected for it. The 9 is
        // simply more than the 8 in stock.
        const struct {
            const char *quantidade, *mensagem, *titulo;
        } casos[] = {
            {"0", "Informe a quantidade deve ser maior que zero!", "Mensagem de Informação"},
            {"0,00001", "Informe o estoque deste produto!", "Mensagem de Informação"},
            {"9", "Estoque insuficiente!", "Mensagem de Informação"},
        };
        for (const auto &c : casos) {
            SCOPED_TRACE(c.quantidade);
            // The record is emptied for each case, so the first title read below belongs to this
            // case's message and not to an earlier one.
            resp.limpar();
            resp.responder(QStringLiteral("OK"));
            j.EditCodPro->setText(QStringLiteral("7100"));
            j.EditEmb->setText(QStringLiteral("71001"));
            j.EditVunvend->setText(QStringLiteral("12,50"));
            j.EditQtde->setText(QString::fromLatin1(c.quantidade));
            EXPECT_FALSE(j.IncluirItem());
            EXPECT_TRUE(resp.ultimoTexto().endsWith(QString::fromUtf8(c.mensagem))) << resp.ultimoTexto().toStdString();
            EXPECT_EQ(resp.titulos().value(0), QString::fromUtf8(c.titulo));
            EXPECT_TRUE(j.Pedido.itens.empty());
        }
        resp.limpar();
        j.EditCodPro->setText(QStringLiteral("7100"));
        j.EditEmb->setText(QStringLiteral("71001"));
        j.EditVunvend->setText(QStringLiteral("12,50"));
        j.EditQtde->setText(QStringLiteral("4"));
        ASSERT_TRUE(j.IncluirItem()) << resp.ultimoTexto().toStdString();
        // 4 x 1,2345 = 4,938, shown without trailing zeros. The count in the next panel is of
        // items, not of units, so it stays at 1 for a quantity of 4.
        EXPECT_EQ(j.StatusBar1->textoPainel(2), QStringLiteral("PESO TOTAL: 4,938"));
        EXPECT_EQ(j.StatusBar1->textoPainel(3), QStringLiteral("Qtde de Ítens: 1"));
        EXPECT_EQ(resp.naoEsperados(), 0);
    }
    UsuarioLogado = login;

    // without the window, whole quantities only: the checks in the editor's order, the basket last
    TConfVarejo conf;
    conf.empresa = 7000;
    // The lock on stock is turned on here, because the case with 9 units must be refused for a
    // stock of 8.
    conf.travaEstoque = true;
    // Each row repairs the fault that the row before it was refused for, so the next check comes
    // to light. The first has a price 12 % below the list, no quantity and a basket that was not
    // launched, and only the price is told. The last has nothing wrong and passes.
    const struct {
        const char *quantidade, *venda;
        int cesta;
        const char *mensagem;
    } ordem[] = {
        {"0", "11,00", 5, "Desconto não permitido."},
        {"0", "12,50", 5, "Informe a quantidade deve ser maior que zero!"},
        {"1,5", "12,50", 5, "O sistema está configurado para utilizar somente quantidades inteiras."},
        {"9", "12,50", 5, "Estoque insuficiente!"},
        {"1", "12,50", 5, "Esta cesta não está lançada!"},
        {"1", "12,50", 0, ""},
    };
    for (const auto &c : ordem) {
        TPedidoVarejo p = pedido();
        QString mensagem;
        try {
            AdicionarItemVarejo(p, conf, 7100, 71001, QString::fromLatin1(c.quantidade), c.cesta, QString::fromLatin1(c.venda));
        } catch (const ErroPVVarejo &e) {
            mensagem = e.mensagem();
        }
        // The message is compared by its beginning, so text following it does not matter. For the
        // accepted case it has to be empty, since any text starts with an empty one and the
        // comparison would prove nothing.
        EXPECT_TRUE(*c.mensagem ? mensagem.startsWith(QString::fromUtf8(c.mensagem)) : mensagem.isEmpty())
            << c.quantidade << " " << c.cesta << " " << mensagem.toStdString();
        EXPECT_EQ(p.itens.size(), *c.mensagem ? 0u : 1u) << c.quantidade;
    }
}

// The cash-and-carry's header discount in the window: "% Desc" follows the items; a text left
// unchanged is left alone (the items' own discounts stay); a percentage rewrites every sale
// price from its list price; refusals give the text back; no items, no discount.
TEST_F(PedidoECFTest, VarejoDescontoDoCabecalhoNaJanela)
{
    ExecutarTodos({QStringLiteral("update cli set clircaparcod = 7002 where cliparcod = 7001")});
    EmpresaAtual = 7000;
    auto &resp = RespondedorDialogos::instancia();
    const QString login = UsuarioLogado;
    UsuarioLogado = QStringLiteral("zorvane");
    {
        TFormPVvarejo j;
        UsuarioLogado = login;
        j.show();
        ASSERT_TRUE(j.Novo());
        j.EditRCA->setText(QStringLiteral("7002"));
        j.EditCliente->setText(QStringLiteral("7001"));
        j.EditCobranca->setText(QStringLiteral("7011"));
        j.EditPlano->setText(QStringLiteral("7020"));
        j.EditOperacao->setText(QStringLiteral("7030"));
        j.EditCodPro->setText(QStringLiteral("7100"));
        j.EditEmb->setText(QStringLiteral("71001"));
        // The item enters with a discount of its own, 10 % below the list price of 12,50. The
        // steps below tell from this price whether the header has touched the item.
        j.EditVunvend->setText(QStringLiteral("11,25"));
        j.EditQtde->setText(QStringLiteral("2"));
        ASSERT_TRUE(j.IncluirItem()) << resp.ultimoTexto().toStdString();
        EXPECT_EQ(j.EditDescPerc->text(), QStringLiteral("10,00"));
        EXPECT_EQ(j.EditSubTotal->text(), QStringLiteral("25,00"));
        // Sends the field the event it gets when the user enters it, so whatever it does on entry
        // takes place without the window having to be active. This comes before each change,
        // because an unchanged text and the text to give back can only be known from what was
        // there on entry.
        const auto entrar = [](QWidget *w) {
            QFocusEvent foco(QEvent::FocusIn);
            QApplication::sendEvent(w, &foco);
        };
        // passing through unchanged: the item keeps its own price
        entrar(j.EditDescPerc);
        emit j.EditDescPerc->editingFinished();
        entrar(j.EditDescValor);
        emit j.EditDescValor->editingFinished();
        // Both header fields were entered and left without a change. Had the window applied the
        // rounded percentage again, it would have rewritten the prices of an order whose items
        // have different discounts.
        EXPECT_EQ(j.Pedido.itens.at(0).venda, NumeroECF("11.25"));
        // 4 %: every sale price from its list price
        entrar(j.EditDescPerc);
        // The new price is 12,50 x 0,96 = 12,00, counted from the list price. Counted from the
        // 11,25 of the item it would be 10,80. The discount value follows at 2 x 0,50 = 1,00.
        j.EditDescPerc->setText(QStringLiteral("4"));
        emit j.EditDescPerc->editingFinished();
        EXPECT_EQ(j.Pedido.itens.at(0).venda, NumeroECF("12"));
        EXPECT_EQ(j.EditDescValor->text(), QStringLiteral("1,00"));
        EXPECT_EQ(j.EditDescPerc->text(), QStringLiteral("4"));
        // The limits are strict: 100 % and a value equal to the subtotal of 25,00 are both
        // refused. The field gets back the text it had on entry, and the item's price stays at 12.
        const struct {
            QLineEdit *edit;
            const char *digitado, *mensagem, *fica;
        } recusas[] = {
            {j.EditDescPerc, "100", "Só é possível conceder um desconto menor que 100%", "4"},
            {j.EditDescValor, "25", "Só é possível conceder um desconto menor que o valor do pedido", "1,00"},
        };
        for (const auto &r : recusas) {
            SCOPED_TRACE(r.digitado);
            resp.limpar();
            resp.responder(QStringLiteral("OK"));
            entrar(r.edit);
            r.edit->setText(QString::fromLatin1(r.digitado));
            emit r.edit->editingFinished();
            EXPECT_TRUE(resp.ultimoTexto().endsWith(QString::fromUtf8(r.mensagem))) << resp.ultimoTexto().toStdString();
            EXPECT_EQ(r.edit->text(), QString::fromLatin1(r.fica));
            EXPECT_EQ(j.Pedido.itens.at(0).venda, NumeroECF("12"));
        }
        // the last item removed: totals and percentage at 0
        resp.limpar();
        // Removing the item takes two dialogs, the question about the existing item and then its
        // confirmation, answered in that order.
        resp.responder(QStringLiteral("Excluir"));
        resp.responder(QStringLiteral("Sim"));
        ASSERT_TRUE(j.CarregarItemGrade(0));
        EXPECT_TRUE(j.Pedido.itens.empty());
        EXPECT_EQ(j.EditSubTotal->text(), QStringLiteral("0,00"));
        EXPECT_EQ(j.EditDescPerc->text(), QStringLiteral("0,00"));
        EXPECT_EQ(resp.naoEsperados(), 0);
    }
    UsuarioLogado = login;
}

// A product without stock under the stock lock: on an approved cash-and-carry order it is told
// and the editor emptied; on a quotation it loads without a word.
TEST_F(PedidoECFTest, VarejoSemEstoqueSoNoPedidoAprovado)
{
    ExecutarTodos({QStringLiteral("update cli set clircaparcod = 7002 where cliparcod = 7001"),
                   QStringLiteral("update est set estqtde = 0 where estempparcod = 7000 and estprocod = 7100"),
                   QStringLiteral("update conf set conftravaprodutosemestoque = 'S' where confempparcod = 7000")});
    EmpresaAtual = 7000;
    auto &resp = RespondedorDialogos::instancia();
    const QString login = UsuarioLogado;
    UsuarioLogado = QStringLiteral("zorvane");
    {
        TFormPVvarejo j;
        UsuarioLogado = login;
        j.show();
        // The same product and the same empty stock are tried on both kinds of order in one
        // window, so the chosen option alone makes the difference. The approved order comes first,
        // and each turn begins with a new order and an empty record.
        for (const bool orcamento : {false, true}) {
            SCOPED_TRACE(orcamento);
            ASSERT_TRUE(j.Novo());
            resp.limpar();
            (orcamento ? j.rbOrcamento : j.rbAprovado)->setChecked(true);
            j.EditRCA->setText(QStringLiteral("7002"));
            j.EditCliente->setText(QStringLiteral("7001"));
            j.EditCobranca->setText(QStringLiteral("7011"));
            j.EditPlano->setText(QStringLiteral("7020"));
            j.EditOperacao->setText(QStringLiteral("7030"));
            // An answer is queued for the approved order alone. On the quotation a message would
            // meet an empty queue and be counted as unexpected.
            if (!orcamento) resp.responder(QStringLiteral("OK"));
            j.EditCodPro->setText(QStringLiteral("7100"));
            j.EditEmb->setText(QStringLiteral("71001"));
            emit j.EditEmb->editingFinished();
            if (orcamento) {
                EXPECT_TRUE(resp.textos().isEmpty()) << resp.ultimoTexto().toStdString();
                EXPECT_EQ(LerNumeroDigitado(j.EditValor->text()), NumeroECF("12.50"));
            } else {
                EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Não existe estoque deste produto."))) << resp.ultimoTexto().toStdString();
                // The editor is emptied after the message, so a product that cannot be sold does
                // not stay there waiting for a quantity.
                EXPECT_TRUE(j.EditCodPro->text().isEmpty());
                EXPECT_TRUE(j.EditValor->text().isEmpty());
            }
            EXPECT_EQ(resp.naoEsperados(), 0);
            j.Cancelar();
        }
    }
    UsuarioLogado = login;
}

// The product code typed anew on both windows: a new code forgets the old one's packaging and
// description and is looked up; the code it held when entered, typed again (leading zeros
// too), gets them back.
TEST_F(PedidoECFTest, CodigoRedigitadoEsqueceOuRecuperaAEmbalagem)
{
    ExecutarTodos({QStringLiteral("update cli set clircaparcod = 7002 where cliparcod = 7001")});
    EmpresaAtual = 7000;
    const ModoCodigoProduto antes = LerModoCodigoProduto();
    GravarModoCodigoProduto(ModoCodigoProduto::Produto);
    auto &resp = RespondedorDialogos::instancia();
    const auto testar = [&](TFormPVvarejo &j, const char *nome) {
        SCOPED_TRACE(nome);
        ASSERT_TRUE(j.Novo());
        resp.limpar();
        // The fields are filled in by code to give the state of a product already entered,
        // description included, before anything is typed over it.
        j.EditRCA->setText(QStringLiteral("7002"));
        j.EditCliente->setText(QStringLiteral("7001"));
        j.EditCodPro->setText(QStringLiteral("7100"));
        j.EditEmb->setText(QStringLiteral("71001"));
        j.EditProDes->setText(QStringLiteral("PRODUTO P CAIXA"));
        // Types over the code as a user would. The focus event lets the field take note of the
        // code it holds, the selection makes the first key replace it, and real key presses are
        // used because setText is not seen as typing. The final signal stands for leaving the
        // field.
        const auto digitar = [&](const char *codigo) {
            QFocusEvent foco(QEvent::FocusIn);
            QApplication::sendEvent(j.EditCodPro, &foco);
            j.EditCodPro->selectAll();
            QTest::keyClicks(j.EditCodPro, QString::fromLatin1(codigo));
            emit j.EditCodPro->editingFinished();
        };
        // "07100" is the same number as the 7100 held on entry, so the packaging and the
        // description forgotten while typing have to come back, and the leading zero has to go.
        digitar("07100");
        EXPECT_EQ(j.EditCodPro->text(), QStringLiteral("7100"));
        EXPECT_EQ(j.EditEmb->text(), QStringLiteral("71001"));
        EXPECT_EQ(j.EditProDes->text(), QStringLiteral("PRODUTO P CAIXA"));
        resp.responder(QStringLiteral("OK"));   // the product without a price may say so
        // A different code must not get the old packaging 71001 back. It is looked up instead and
        // arrives with its own one, 71011.
        digitar("7101");
        EXPECT_EQ(j.EditCodPro->text(), QStringLiteral("7101"));
        EXPECT_EQ(j.EditEmb->text(), QStringLiteral("71011"));
        // The OK queued above may not have been needed, so what is left is dropped here. That is
        // also why this test does not check the number of dialogs.
        resp.limpar();
        j.Cancelar();
        resp.limpar();
    };
    const QString login = UsuarioLogado;
    UsuarioLogado = QStringLiteral("zorvane");
    {
        TFormPVvarejo varejo;
        TFormECF ecf;
        UsuarioLogado = login;
        testar(varejo, "varejo");
        testar(ecf, "ECF");
    }
    UsuarioLogado = login;
    GravarModoCodigoProduto(antes);
}

} // namespace
