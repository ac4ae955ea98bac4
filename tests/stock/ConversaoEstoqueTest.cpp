// A stock conversion without its window: the sources' exits, the final product's entry of the
// converted total, the production order "PD" with its raw materials, the costs copied, the
// refusals (nothing typed, more than is available) that write nothing.
#include "TransferenciaTeste.h"

#include "framework/core/Excecao.h"
#include "framework/forms/FormAguarde.h"
#include "production/orders/OrdemProducao.h"
#include "stock/conversion/ConversaoEstoque.h"
#include "stock/conversion/FormProConvert.h"

#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Extends the transfer fixture with a final product made from two of its products. A conversion
// reads the final product with LerProdutoFinalConversao and its sources with LerOrigensConversao,
// takes the quantities typed into that list, and has ConverterEstoque write the order, the
// movements and the balances. The last test goes the same way through the window.
class ConversaoEstoqueTest : public TransferenciaTeste {
protected:
    // Starts with stock 0 and no costs, so whatever it has after a conversion was put there by it.
    static constexpr int Outlet = 92004;
    void SetUp() override
    {
        // Has to run first: the statements below update the stock row of 92002 and tie 92001 and
        // 92002 to the new product.
        TransferenciaTeste::SetUp();
        RegistrarRotinasProducao();
        // The proconvert rows give the yield of each source: one unit of 92001 becomes 10 of the
        // final product and one of 92002 becomes 5. Orders are cleared from the raw materials up
        // to the header.
        for (const char *sql : {"delete from opimp", "delete from opi", "delete from op", "delete from proconvert",
                                "insert into pro (procod, prodes, proncm) values (92004, 'ARROZ OUTLET', '10063021')",
                                "insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvetipo) values (92041, 92004, 'UNIDADE', 'UN', 1, 'P')",
                                "insert into est (estempparcod, estprocod, estqtde, estqtdecont) values (9201, 92004, 0, 0)",
                                "update est set estcustocompra = 1.5, estcustoreal = 1.8, estvlnfultentr = 40 where estempparcod = 9201 and estprocod = 92002",
                                "insert into proconvert (proconvertprocod, proconvertmpprocod, proconvertmult) values (92004, 92001, 10), (92004, 92002, 5)"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    // A snapshot of the number of orders, the number of movements and the company's balances,
    // taken before and after a refusal. Costs, reserved quantities and accounting stock are not in
    // it.
    static QString Gravado()
    {
        return ValorTexto(SelecionarValor(QStringLiteral(
            "select concat_ws('/', (select count(*) from op), (select count(*) from estmv), "
            "(select string_agg(estprocod || '=' || estqtde::int, ',' order by estprocod) from est where estempparcod = 9201))")));
    }
};

TEST_F(ConversaoEstoqueTest, DuasOrigensViramUmProdutoFinal)
{
    const TProdutoFinalConversao final = LerProdutoFinalConversao(Origem, Outlet);
    ASSERT_TRUE(final.encontrado);
    // 92001 exists as a product but has no proconvert rows of its own; being a source does not
    // make it a final product.
    EXPECT_FALSE(LerProdutoFinalConversao(Origem, 92001).encontrado);   // no sources: not a final product
    QList<TOrigemConversao> o = LerOrigensConversao(Origem, Outlet);
    ASSERT_EQ(o.size(), 2);
    // The sources are addressed by position, 92001 first and 92002 second. The total is 2 × 10 + 3
    // × 5 = 35.
    o[0].qtde = Decimal(2);
    o[1].qtde = Decimal(3);
    const TConversaoFeita f = ConverterEstoque(Origem, final, o, this);
    EXPECT_EQ(f.total, Decimal(35));
    EXPECT_TRUE(f.resumo.startsWith(QStringLiteral("92004 ARROZ OUTLET UNIDADE Recebeu: 35\n"))) << f.resumo.toStdString();
    EXPECT_TRUE(f.resumo.contains(QStringLiteral("92002 FEIJAO UNIDADE Perdeu: 3")));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select concat_ws(';', opsta, opempparcod, opcadusuparcod, opacao) from op where opcod = :0"), f.ordem)),
              QStringLiteral("PD;9201;9210;TELA DE ORDEM DE PRODUÇÃO - INSERÇÃO DE ORDEM"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select concat_ws(';', opiprocod, opiqtde::int, opiqtdeate::int) from opi where opiopcod = :0"), f.ordem)),
              QStringLiteral("92004;35;35"));
    // Raw materials are recorded in the sources' own units, 2 and 3, not in the 20 and 15 they
    // yield.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(opimpprocod || '=' || opimpqtde::int, ',' order by opimpprocod) from opimp "
                                                        "where opimpopiopcod = :0"), f.ordem)),
              QStringLiteral("92001=2,92002=3"));
    // Ordered by code, so it also fixes the sequence: both exits come before the entry. The last
    // column compares the document code with the order and prints "t" when they match.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral(
                  "select string_agg(concat_ws(';', estmvprocod, estmvnatcod, estmvqtde::int, estmvesp, estmvhistorico, estmvdoccod = :0), '|' order by estmvcod) "
                  "from estmv"), f.ordem)),
              QStringLiteral("92001;S;2;GC;LANCAMENTO CONVERSÃO DE ESTOQUE  - Saida de Item de Conversão;t|"
                             "92002;S;3;GC;LANCAMENTO CONVERSÃO DE ESTOQUE  - Saida de Item de Conversão;t|"
                             "92004;E;35;GC;LANCAMENTO CONVERSÃO DE ESTOQUE  - Entrada de Item convertido;t"));
    // The costs and the last entry value are the ones SetUp gave to 92002.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select concat_ws(';', estqtde::int, estcustocompra::numeric(6,2), estcustoreal::numeric(6,2), "
                                                        "estvlnfultentr::int) from est where estempparcod = 9201 and estprocod = 92004"))),
              QStringLiteral("35;1.50;1.80;40"));
}

TEST_F(ConversaoEstoqueTest, RecusasNaoGravamNada)
{
    const TProdutoFinalConversao final = LerProdutoFinalConversao(Origem, Outlet);
    // preparo is SQL run before the case, or empty. The limits come from a stock of 50 for each
    // source: 51 is over it outright, and with 47 reserved only 3 of the 50 are free, so 5 is
    // refused.
    const struct {
        const char *nome;
        int qtde0, qtde1;
        const char *preparo;
        QString mensagem;
    } casos[] = {
        {"nada digitado", 0, 0, "", kMensagemConversaoSemQtde},
        {"acima do estoque", 51, 0, "", QStringLiteral("A quantidade informada do produto 92001 - ARROZ é maior que a disponível: 50.")},
        {"acima do livre", 0, 5, "update est set estqtderes = 47 where estempparcod = 9201 and estprocod = 92002",
         QStringLiteral("A quantidade informada do produto 92002 - FEIJAO é maior que a disponível: 3.")},
    };
    // What a case prepares is not undone for the next one, so the case that reserves stock is the
    // last.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.preparo) ExecutarComando(QString::fromLatin1(c.preparo));
        // Taken after the preparation, so that a difference can only come from the conversion.
        const QString antes = Gravado();
        // Read anew for each case, so no quantity from the case before is carried over.
        QList<TOrigemConversao> o = LerOrigensConversao(Origem, Outlet);
        o[0].qtde = Decimal(c.qtde0);
        o[1].qtde = Decimal(c.qtde1);
        try {
            ConverterEstoque(Origem, final, o, this);
            // Records the failure without throwing, so the comparison of the snapshots below still
            // runs.
            ADD_FAILURE() << "converted";
        } catch (const Excecao &e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), c.mensagem);
        }
        EXPECT_EQ(Gravado(), antes);
    }
}

// The window: the final product chosen, quantities typed in the grid, the question, the log;
// Esc while typing gives up with the quantities back to 0.
TEST_F(ConversaoEstoqueTest, JanelaConverteOsDigitados)
{
    UsuarioLogado = QStringLiteral("zorvane");
    // QPointer turns null if the window is destroyed, instead of dangling.
    QPointer<TFormProConvert> j = abrir<TFormProConvert>();
    // Saving is possible only after a final product has been chosen.
    EXPECT_FALSE(j->tbGravar->isEnabled());
    ASSERT_TRUE(j->AbrirProdutoFinal(Outlet));
    EXPECT_TRUE(j->Editando());
    EXPECT_EQ(j->EditProDes->text(), QStringLiteral("ARROZ OUTLET"));
    ASSERT_EQ(j->DBGridProConvert->rowCount(), 2);
    // Column 6 takes the typed quantity; column 7 shows what it yields, 3 × 5 = 15 for the second
    // row further down.
    j->DBGridProConvert->item(0, 6)->setText(QStringLiteral("9"));
    // The answer is queued before the key press, because the question comes up while the key is
    // being handled.
    resp.responder(QStringLiteral("Sim"));
    QTest::keyClick(j, Qt::Key_Escape);
    EXPECT_FALSE(j->Editando());
    EXPECT_EQ(j->DBGridProConvert->item(0, 6)->text(), QStringLiteral("0"));
    ASSERT_TRUE(j->AbrirProdutoFinal(Outlet));
    j->DBGridProConvert->item(0, 6)->setText(QStringLiteral("2"));
    j->DBGridProConvert->item(1, 6)->setText(QStringLiteral("3"));
    EXPECT_EQ(j->DBGridProConvert->item(1, 7)->text(), QStringLiteral("15"));
    // Answers are used in order: "Sim" for the question whether to convert, "OK" for the success
    // message, which is then the last text.
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    j->tbGravar->click();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Conversão executada com sucesso."))) << resp.ultimoTexto().toStdString();
    // The waiting window must be gone, with its global pointer back to null, once the conversion
    // ends.
    EXPECT_EQ(FormAguarde, nullptr);
    EXPECT_TRUE(j->Log->toPlainText().contains(QStringLiteral("Recebeu: 35")));
    EXPECT_FALSE(j->Editando());
    // Exactly one order: the typing abandoned with Esc created none.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from op where opsta = 'PD'")), 1);
    j->close();
}

} // namespace
