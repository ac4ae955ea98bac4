// The loading listing: customers listed once however many invoices they have in the loading,
// the items of all of them below, and only mapped loadings of the company accepted.
#include "logistics/maps/EntregaTeste.h"
#include "logistics/maps/FormLCar.h"
#include "logistics/maps/ListagemCarregamento.h"
#include "support/RespondedorDialogos.h"

#include <QLineEdit>
#include <QTableWidget>

namespace {

class ListagemCarregamentoTest : public EntregaTeste {
protected:
    void SetUp() override
    {
        EntregaTeste::SetUp();
        // The dialog responder is one object shared by the tests, so what an earlier one left
        // behind is cleared before TearDown checks its count.
        RespondedorDialogos::instancia().limpar();
        // The listing refuses a loading without an "MP" history row, so the shared loading gets
        // one here for all the tests.
        ExecutarComando(QStringLiteral("insert into cars (carscarcod, carscarempparcod, carscarsta, carsdhi) values (:0, 35001, 'MP', localtimestamp)"),
                        carregamento);
    }
    void TearDown() override
    {
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0) << RespondedorDialogos::instancia().textos().join(u'|').toStdString();
        EntregaTeste::TearDown();
    }
    // Reads one column from top to bottom. Each cell must hold an item, since item() gives null
    // for an empty one.
    static QStringList Coluna(QTableWidget *g, int coluna)
    {
        QStringList r;
        for (int i = 0; i < g->rowCount(); ++i) r << g->item(i, coluna)->text();
        return r;
    }
};

} // namespace

TEST_F(ListagemCarregamentoTest, ClienteDeDuasNotasUmaVezComOsItensDeAmbas)
{
    auto *w = new TFormLCar;
    w->show();
    EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral(" - [MARIA]")));
    w->EditCarCod->setText(QString::number(carregamento));
    // Fills both grids: the items of the first customer appear without a row being chosen.
    w->AbrirClientes();
    // the cancelled invoice 1004 is listed too: the listing does not filter the status
    EXPECT_EQ(Coluna(w->GradeClientes, 0), (QStringList{QString::number(Cliente), QString::number(ClienteBairro)}));
    EXPECT_EQ(Coluna(w->GradeClientes, 1), (QStringList{QStringLiteral("MERCADO BOM PRECO"), QStringLiteral("PADARIA SOL NASCENTE")}));
    // the first customer: invoices 1001 (two items) and 1002 (one)
    EXPECT_EQ(Coluna(w->GradeItens, 0), (QStringList{QStringLiteral("1001"), QStringLiteral("1001"), QStringLiteral("1002")}));
    EXPECT_EQ(Coluna(w->GradeItens, 2), (QStringList{QStringLiteral("35201"), QStringLiteral("35201"), QStringLiteral("35202")}));
    EXPECT_EQ(Coluna(w->GradeItens, 5).first(), QStringLiteral("ARROZ TIO JOAO PCT 1KG"));
    // The last row is the single item of invoice 1002, 3 units of product 353.
    EXPECT_EQ(Coluna(w->GradeItens, 7).last(), QStringLiteral("3,00"));
    // choosing the other customer lists its items
    w->GradeClientes->setCurrentCell(1, 0);
    EXPECT_EQ(Coluna(w->GradeItens, 0), (QStringList{QStringLiteral("1003"), QStringLiteral("1004")}));
    w->close();
}

TEST_F(ListagemCarregamentoTest, SoCarregamentosMapeadosDaEmpresa)
{
    // This loading gets no "MP" row here, while the next one gets its row below and is still
    // refused, being in status "EF".
    const int semMapa = InserirCarregamento(Empresa1);
    const int liquidado = InserirCarregamento(Empresa1, QStringLiteral("EF"));
    ExecutarComando(QStringLiteral("insert into cars (carscarcod, carscarempparcod, carscarsta, carsdhi) values (:0, 35001, 'MP', localtimestamp)"),
                    liquidado);
    for (const auto &[car, aceito] : {std::pair{carregamento, true}, std::pair{semMapa, false}, std::pair{liquidado, false}})
        EXPECT_EQ(ExisteRegistro(SQLPesquisaListagemCarregamento(1, Empresa1), car), aceito) << car;
    // The same loading was accepted above for Empresa1, so the company alone makes the difference.
    EXPECT_FALSE(ExisteRegistro(SQLPesquisaListagemCarregamento(1, Empresa2), carregamento));
    auto c = AbrirConsulta(SQLPesquisaListagemCarregamento(2, Empresa1), QStringLiteral("%"));
    // The pattern % fits any text, so it is the search's own conditions that leave out the other
    // two loadings of this test.
    ASSERT_EQ(c->quantidadeLinhas(), 1);
    EXPECT_EQ(c->inteiro(QStringLiteral("carcod")), carregamento);
}
