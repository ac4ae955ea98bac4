// Checkers: a party with a conferente row saved together, with check digits on the code when
// the company uses them; the trade name follows the name; a delete removes only the checker;
// the list by situation and category, and its print of an empty list.
#include "registers/parties/PapeisTeste.h"

#include "framework/documents/DigitosVerificadores.h"
#include "framework/data/DataSet.h"
#include "logistics/fleet/FormConferente.h"
#include "logistics/fleet/RelacaoConferentes.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>

namespace {

// Registers and deletes a checker through the window, then lists checkers through the query and
// through the window's second page. A checker is a row in par plus one in conferente, so the tests
// look at both tables to see what a save, a refused save or a delete touched. The list is built by
// ConsultaRelacaoConferentes from a situation and a category. The first test runs the query's
// window counterpart for saving, the second compares the codes the query returns and then the
// count and document that the page shows.
class ConferenteTest : public PapeisTeste {
protected:
    void SetUp() override
    {
        PapeisTeste::SetUp();
        // The new party is expected to get country 1058 without anyone typing it, so that country
        // must exist.
        ExecutarComando(QStringLiteral("insert into pais (paiscod, paisdes) values (1058, 'BRASIL') on conflict do nothing"));
    }
};

TEST_F(ConferenteTest, NovoConferenteComDigitosNoCodigo)
{
    ExecutarComando(QStringLiteral("update conf set conf_usa_dv_qim_par = 'S' where confempparcod = 700"));
    // After setval the next value drawn is 35801, which makes the final code predictable.
    ExecutarComando(QStringLiteral("select setval('seq_par', 35800)"));
    QPointer<TFormConferente> j = abrir<TFormConferente>();
    Clicar(j, "tbNovo");
    Preencher(j->DBEditParCNPJCPF, QStringLiteral("27010000174"), j->DBEditParDes);
    Preencher(j->DBEditParDes, QStringLiteral("CARLOS CONFERENTE"), j->DBEditParRua);
    Preencher(j->DBEditParMunCod, QStringLiteral("3550308"), j->DBEditParCEP);
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    // The category belongs to the conferente row, yet its absence also stops the party row: the
    // two are saved together or not at all.
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("É obrigatório o preenchimento do campo \"Categoria\""))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where pardes = 'CARLOS CONFERENTE'")), 0) << "nothing of the party either";
    Preencher(j->DBEditCategoria, QStringLiteral("8701"), j->DBEditParDes);
    Clicar(j, "tbGravar");
    ASSERT_EQ(j->estadoAtual, tetConsulta) << resp.ultimoTexto().toStdString();
    const int codigo = j->DM->Codigo();
    EXPECT_EQ(codigo, AcrescentarDigitosVerificadores(35801)) << "the sequence value followed by two mod-11 digits";
    // The join finds a row only if both tables were written. Neither the trade name nor the
    // country was typed, so these conditions also check the values filled in by the window.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par join conferente on conferenteparcod = parcod where parcod = :0 "
                                    "and parfan = pardes and pardes = 'CARLOS CONFERENTE' and parpaiscod = 1058 and conferentecrcod = 8701"),
                     codigo),
              1);

    // delete: only the conferente row goes
    resp.responder(QStringLiteral("Sim"));
    // The party row outlives the checker: conferente goes to 0 rows and par stays at 1.
    Clicar(j, "tbExcluir");
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("o Conferente"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from conferente where conferenteparcod = :0"), codigo), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where parcod = :0"), codigo), 1);
    delete j;
}

TEST_F(ConferenteTest, RelacaoPorSituacaoECategoria)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parsit) values (35811, 'ANA', 'A'), (35812, 'BIA', 'I'), (35813, 'CAIO', 'A')"));
    // ANA and BIA share category 8701 and differ in situation, while CAIO is active in category 3.
    // Each filter therefore picks a different set.
    ExecutarComando(QStringLiteral("insert into conferente (conferenteparcod, conferentecrcod) values (35811, 8701), (35812, 8701), (35813, 3)"));
    // Runs the query and returns the codes in the order they come. Category 0 means no category
    // filter.
    auto codigos = [](TSituacaoConferentes s, int categoria) {
        const TConsultaRelacao c = ConsultaRelacaoConferentes({s, categoria});
        TDataSet q(c.sql);
        // Without filters the query may carry no arguments, and then there is nothing to bind.
        if (!c.argumentos.isEmpty()) q.definirParametros(c.argumentos);
        q.abrir();
        QList<int> r;
        for (q.primeiro(); !q.eof(); q.proximo()) r << q.campo(QStringLiteral("parcod")).inteiro();
        return r;
    };
    EXPECT_EQ(codigos(TSituacaoConferentes::Todos, 0), (QList<int>{35811, 35812, 35813}));
    // CAIO is active too, but his category 3 keeps him out.
    EXPECT_EQ(codigos(TSituacaoConferentes::Ativo, 8701), QList<int>{35811});
    EXPECT_EQ(codigos(TSituacaoConferentes::Inativo, 0), QList<int>{35812});

    QPointer<TFormConferente> j = abrir<TFormConferente>();
    j->PageControl->setCurrentIndex(1);
    // Index 2 is the inactive situation: with no category typed, the count is 1 and the document
    // names BIA.
    j->ComboSituacaoRelacao->setCurrentIndex(2);
    j->btSelecionar->click();
    EXPECT_EQ(j->LabelQtde->text(), QStringLiteral("Qtde Total: 1"));
    // The caller owns the returned document, so the unique_ptr frees it.
    std::unique_ptr<QTextDocument> documento(j->DocumentoImpressao());
    ASSERT_TRUE(documento);
    EXPECT_TRUE(documento->toPlainText().contains(QStringLiteral("BIA")));

    // an empty list has nothing to print
    j->EditCategoriaRelacao->setText(QStringLiteral("3"));
    j->btSelecionar->click();
    EXPECT_EQ(j->LabelQtde->text(), QStringLiteral("Qtde Total: 0"));
    resp.responder(QStringLiteral("OK"));
    j->btImprimir->click();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Nao há o que ser Impresso"))) << resp.ultimoTexto().toStdString();
    delete j;
}

} // namespace
