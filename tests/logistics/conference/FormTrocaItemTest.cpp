// The item swap window: a substitute entered for an order item within the stock figure, a
// quantity above it refused, the line changed through "Registro já existente", and the save
// writing the new item and its reservation.
#include "logistics/CarregamentoTeste.h"

#include "logistics/conference/FormTrocaItem.h"
#include "support/JanelaTeste.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

// Drives the item swap window against a loading with a single order item, then checks both what
// the window shows and what reaches the tables. SetUp writes the products, packagings, stock and
// order that the figures below are worked out from. Dialog answers are queued on the shared
// RespondedorDialogos before the key press that raises the dialog, and TearDown checks that the
// queue balanced. One test between the two window tests needs no window or data and calls the
// stock figure function directly with a table of cases.
class FormTrocaItemTest : public CarregamentoTeste {
protected:
    void SetUp() override
    {
        CarregamentoTeste::SetUp();
        // The responder is one shared instance, so answers and counts from an earlier test must be
        // cleared or TearDown would judge this test by them.
        RespondedorDialogos::instancia().limpar();
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes) values (35750, 'ARROZ TROCADO'), (35760, 'ARROZ SUBSTITUTO') "
                                       "on conflict do nothing"));
        // The two packagings differ in multiple on purpose: 35761 holds 12 base units, so the
        // stock figure and the reservation must both convert between packagings and units.
        ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvecod, uvessegcod, uvemult, uveun) values (35750, 35751, 35751, 1, 'UN'), "
                                       "(35760, 35761, 35761, 12, 'FD') on conflict do nothing"));
        // Stock is kept in base units: 120 units of 35760 with nothing reserved make 10 packagings
        // of 12, the ceiling the first test runs into.
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estqtderes) values (:0, 35750, 100, 0), "
                                       "(:1, 35760, 120, 0) on conflict do nothing"),
                        QVariantList{Empresa1, Empresa1});
        carregamento = InserirCarregamento(Empresa1, QStringLiteral("MP"));
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcarcod, pvsta) values (35751, :0, :1, 'MP')"),
                        QVariantList{Empresa1, carregamento});
        // One item of 10 units at 3.5; the price matters because the saved substitute is expected
        // to carry the same one.
        ExecutarComando(QStringLiteral(
                            "insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviuvemult, pviqtde, pviqtdeate, pviqtdeatecar, pvivlven, pvivvate) "
                            "values (35751, :0, 1, 35750, 35751, 1, 10, 10, 10, 3.5, 3.5)"),
                        Empresa1);
    }
    void TearDown() override
    {
        // A dialog nobody announced and an answer nobody consumed both fail the test, so a message
        // that stops appearing is noticed as well as a new one.
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
        CarregamentoTeste::TearDown();
    }
    // setText replaces the whole content, so consecutive calls do not join their digits, but it
    // does not count as user editing; the Return key is what makes the window react to the value.
    static void digitar(QLineEdit *e, const QString &texto)
    {
        e->setText(texto);
        QTest::keyClick(e, Qt::Key_Return);
    }
    int carregamento = 0;
};

TEST_F(FormTrocaItemTest, SubstitutoDentroDoEstoqueEGravado)
{
    TFormTrocaItem janela;
    AbrirComTodosOsDireitos(janela);
    auto &r = RespondedorDialogos::instancia();
    // With no loading opened yet there is nothing to change, so the button starts disabled.
    EXPECT_FALSE(janela.tbAlterar->isEnabled());
    ASSERT_TRUE(janela.AbrirCarregamento(carregamento));
    ASSERT_EQ(janela.GradeProdutos->rowCount(), 1);
    ASSERT_EQ(janela.GradeItens->rowCount(), 1);
    // Called directly rather than through a mouse click, so from here on the test relies on
    // editando() to show that the window entered editing.
    janela.tbAlterarClick();
    ASSERT_TRUE(janela.editando());
    EXPECT_FALSE(janela.tbBuscar->isEnabled());

    digitar(janela.EditProCod, QStringLiteral("35760"));
    EXPECT_EQ(janela.EditSsegcod->text(), QStringLiteral("35761"));
    EXPECT_EQ(janela.EditEstoque->text(), QStringLiteral("10"));   // 120 / 12
    // 11 packagings would need 132 units against the 120 in stock, one packaging above the figure
    // of 10, so the entry is refused with a message.
    r.responder(QStringLiteral("OK"));
    digitar(janela.EditQtde, QStringLiteral("11"));
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Essa quantidade é maior que a quantidade disponivel."));
    // "2,5" is no whole number: refused rather than written as 2 and reserved as 2,5
    r.responder(QStringLiteral("OK"));
    digitar(janela.EditQtde, QStringLiteral("2,5"));
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("A quantidade deve ser um número inteiro!"));
    // A valid quantity after two refusals: it is accepted without a dialog, and the refused values
    // must have left no line behind, hence exactly one row.
    digitar(janela.EditQtde, QStringLiteral("3"));
    ASSERT_EQ(janela.GradeSubstitutos->rowCount(), 1);
    EXPECT_EQ(janela.GradeSubstitutos->item(0, 2)->text(), QStringLiteral("3"));

    // the same substitute again: "Alterar" brings the line; the figure gives back what it holds
    r.responder(QStringLiteral("Alterar"));
    digitar(janela.EditProCod, QStringLiteral("35760"));
    EXPECT_EQ(janela.EditQtde->text(), QStringLiteral("3"));
    // The line already holds 3, yet the figure reads 10 and not 7; otherwise raising a line's own
    // quantity would be limited by what it took itself.
    EXPECT_EQ(janela.EditEstoque->text(), QStringLiteral("10"));
    // Confirming 4 replaces the 3 on the same line, so the list still has one entry rather than
    // two for one product.
    digitar(janela.EditQtde, QStringLiteral("4"));
    ASSERT_EQ(janela.Linhas().size(), 1u);

    ASSERT_TRUE(janela.tbGravarClick());
    EXPECT_FALSE(janela.editando());
    EXPECT_TRUE(janela.Linhas().empty());
    // Each item reads product:quantity/price/replaced product, in item order. The original keeps
    // its 10 and has no replaced product, shown as 0 by the coalesce; the new one has 4 at the
    // same 3.50 and points back to 35750.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral(
                  "select string_agg(pviprocod || ':' || pviqtde::int || '/' || pvivlven::numeric(9,2) || '/' || coalesce(pviprocodst, 0), ' ' "
                  "order by pviseq) from pvi where pvipvcod = 35751"))),
              QStringLiteral("35750:10/3.50/0 35760:4/3.50/35750"));
    // The reservation is in base units: 4 packagings of 12 give 48.
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select estqtderes::int from est where estprocod = 35760"))), 48);
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from pvs where pvspvcod = 35751 and pvsobs = 'TROCADO'"))), 1);
}

TEST(EstoqueFiguraTroca, OutrasLinhasDoMesmoProdutoDescontam)
{
    // The line being edited is order 1, product 10, packaging 11 with multiple 12; the cases vary
    // the other lines around it.
    const TLinhaTroca atual{1, 10, 11, QStringLiteral("FD"), Decimal(12), Decimal(), 5, 6};
    struct Caso {
        const char *nome;
        std::vector<TLinhaTroca> linhas;
        int multiplo;
        int esperado;
    };
    // The figure of 10 packagings stands for 120 units. Another order holding 2 of 12 leaves 96
    // units, so 8. Thirteen loose units of the same product leave 107, which is 8 whole packagings
    // and a rest that is dropped. A multiple of zero returns the figure as it came, with no
    // division.
    const Caso casos[] = {
        {"sem linhas", {}, 12, 10},
        {"outra ordem do mesmo produto leva 2", {{2, 10, 11, QStringLiteral("FD"), Decimal(12), Decimal(2), 5, 6}}, 12, 8},
        {"a propria linha devolve o que tem", {{1, 10, 11, QStringLiteral("FD"), Decimal(12), Decimal(3), 5, 6}}, 12, 10},
        {"outro produto nao conta", {{2, 20, 21, QStringLiteral("UN"), Decimal(1), Decimal(7), 5, 6}}, 12, 10},
        {"em unidades base de outra embalagem", {{2, 10, 12, QStringLiteral("UN"), Decimal(1), Decimal(13), 5, 6}}, 12, 8},
        {"multiplo zero", {{2, 10, 11, QStringLiteral("FD"), Decimal(12), Decimal(2), 5, 6}}, 0, 10},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(EstoqueFiguraTroca(Decimal(10), Decimal(c.multiplo), c.linhas, atual), Decimal(c.esperado)) << c.nome;
}

// Leaving the product code with Tab looks it up; a double click on a substitute line brings
// it back into the panel; Esc while editing asks and, answered "Não", keeps the lines.
TEST_F(FormTrocaItemTest, CodigoLidoAoSairELinhaDeVolta)
{
    TFormTrocaItem janela;
    AbrirComTodosOsDireitos(janela);
    janela.show();
    janela.activateWindow();
    // Focus changes are delivered to an active window; without this wait the Tab below might not
    // make the field lose focus and the lookup would not run.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    auto &r = RespondedorDialogos::instancia();
    ASSERT_TRUE(janela.AbrirCarregamento(carregamento));
    janela.tbAlterarClick();
    janela.EditProCod->setFocus();
    ASSERT_TRUE(janela.EditProCod->hasFocus());
    // Typed key by key this time, without Return, so that leaving the field is the sole trigger
    // for the lookup.
    QTest::keyClicks(janela.EditProCod, QStringLiteral("35760"));
    QTest::keyClick(janela.EditProCod, Qt::Key_Tab);
    EXPECT_EQ(janela.EditSsegcod->text(), QStringLiteral("35761"));
    EXPECT_EQ(janela.EditProDes->text().isEmpty(), false);
    EXPECT_EQ(janela.EditEstoque->text(), QStringLiteral("10"));
    digitar(janela.EditQtde, QStringLiteral("3"));
    ASSERT_EQ(janela.GradeSubstitutos->rowCount(), 1);
    // Row 0 is loaded by calling the method itself, and the panel must show the code and quantity
    // entered above.
    janela.CarregarSubstituto(0);
    EXPECT_EQ(janela.EditProCod->text(), QStringLiteral("35760"));
    EXPECT_EQ(janela.EditQtde->text(), QStringLiteral("3"));
    r.responder(QStringLiteral("Não"));
    QTest::keyClick(&janela, Qt::Key_Escape);
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Deseja realmente desistir da operação?"));
    EXPECT_TRUE(janela.editando());
    EXPECT_EQ(janela.GradeSubstitutos->rowCount(), 1);
    // Answering "Sim" ends the editing state without clearing the grid, so a maintainer must not
    // take the row count as a sign that editing is still on.
    r.responder(QStringLiteral("Sim"));
    QTest::keyClick(&janela, Qt::Key_Escape);
    EXPECT_FALSE(janela.editando());
    EXPECT_EQ(janela.GradeSubstitutos->rowCount(), 1) << "the lines entered stay";
    janela.close();
}

} // namespace
