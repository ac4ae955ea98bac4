// The inventory of the Sintegra file: the snapshot of the chosen date in the window's tab and
// its footer, adjustments kept in memory, records 74 with the item's total, a date without a
// snapshot computed from the movements, and the inventory's products in records 75.
#include "SintegraTeste.h"

#include "books/sintegra/FormSintegra.h"
#include "books/sintegra/InventarioSintegra.h"
#include "books/sintegra/ModeloInventarioSintegra.h"
#include "framework/forms/FormsAbertos.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

class InventarioSintegraTest : public SintegraTeste {
protected:
    void SetUp() override
    {
        SintegraTeste::SetUp();
        // 31/12/2023 of company 501: 10 units of 10 at 5,00; 3 of 11 at 12,50; 0.04 of 20;
        // 2 of 30 (bought before the month, in no invoice of the file); company 502's own
        for (const char *sql : {
                 "insert into pro (procod, prodes, proncm) values (30, 'OLEO DE SOJA 900ML', '15079011') on conflict do nothing",
                 "insert into estfech (estfechcod, estfechcadhorario, estfechacao, estfechempparcod, estfechdt) values "
                 "(8001, '2023-12-31', 'INSERT DIARIO', 501, '2023-12-31'), (8002, '2023-12-31', 'INSERT DIARIO', 502, '2023-12-31')",
                 "insert into estfechi (estfechiestfechcod, estfechiprocod, estfechiqtde, estfechicustocompra) values "
                 "(8001, 10, 10, 5), (8001, 11, 3, 12.5), (8001, 20, 0.04, 1), (8001, 30, 2, 7.333), (8001, 21, 0, 9), "
                 "(8002, 10, 99, 1), (8002, 99, 5, 1)"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    TParametrosSintegra comInventario(const TInventarioSintegra *inv, const QDate &data = QDate(2023, 12, 31)) const
    {
        TParametrosSintegra p = marco();
        p.enviarInventario = true;
        p.dataInventario = data;
        p.inventario = inv;
        return p;
    }
    static int quantas(const QList<QByteArray> &ls, const char *tipo, const QByteArray &produto, int inicio)
    {
        int n = 0;
        for (const QByteArray &l : doTipo(ls, tipo))
            if (campo(l, inicio, 14).trimmed() == produto) ++n;
        return n;
    }
};

TEST_F(InventarioSintegraTest, InstantaneoDaDataERegistro74)
{
    const TInventarioSintegra inv = CarregarInventarioSintegra(Empresa, QDate(2023, 12, 31));
    EXPECT_EQ(inv.snapshot, 8001);
    ASSERT_EQ(inv.quantidadeProdutos(), 4);   // the stored quantity above 0, 0.04 included
    EXPECT_EQ(inv.valorTotal().paraTextoBR(2), QStringLiteral("102,16"));   // 50 + 37,50 + 0,0 x 1 + 2 x 7,33
    EXPECT_EQ(inv.itens[2].qtde.paraTexto(), QStringLiteral("0"));          // 0.04 shown as 0.0
    EXPECT_EQ(inv.itens[0].uveun, QStringLiteral("FD"));
    EXPECT_EQ(inv.itens[3].vlUnit.paraTexto(), QStringLiteral("7.33"));

    GerarArquivoSintegra(comInventario(&inv));
    const QList<QByteArray> ls = linhas(arquivoMarco());
    const QList<QByteArray> r74 = doTipo(ls, "74");
    ASSERT_EQ(r74.size(), 3);   // 0.0 of product 20 left out
    struct Caso {
        int linha;
        const char *produto, *qtde, *valor;
    };
    for (const Caso &c : {Caso{0, "10", "0000000010000", "0000000005000"}, Caso{1, "11", "0000000003000", "0000000003750"},
                          Caso{2, "30", "0000000002000", "0000000001466"}}) {
        SCOPED_TRACE(c.produto);
        EXPECT_EQ(campo(r74[c.linha], 3, 8), "20231231");
        EXPECT_EQ(campo(r74[c.linha], 11, 14).trimmed(), c.produto);
        EXPECT_EQ(campo(r74[c.linha], 25, 13), c.qtde);
        EXPECT_EQ(campo(r74[c.linha], 38, 13), c.valor);   // quantity x unit value, in cents
        EXPECT_EQ(campo(r74[c.linha], 51, 31), "1" "00000000000000" "              " "SP");
    }
    // records 74 between 70 and 75; every code of 54 and 74 once in 75, another company's never
    EXPECT_EQ(par90(ls.last(), "74"), "7400000003");
    for (const char *produto : {"10", "11", "20", "21", "30"}) EXPECT_EQ(quantas(ls, "75", produto, 19), 1) << produto;
    EXPECT_EQ(quantas(ls, "75", "99", 19), 0);
    EXPECT_EQ(std::count_if(ls.begin(), ls.end(), [](const QByteArray &l) { return l.contains("OLEO DE SOJA 900ML"); }), 1);
}

TEST_F(InventarioSintegraTest, SemInstantaneoCalculadoPelosMovimentos)
{
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estcustocompra) values (501, 10, 8, 4.5), (501, 11, 0, 1) "
                                   "on conflict (estempparcod, estprocod) do update set estqtde = excluded.estqtde, estcustocompra = excluded.estcustocompra"));
    // 8 now; 6 sold on 05/01/2023 and 4 entered on 20/12/2022: 14 on 31/12/2022
    ExecutarComando(QStringLiteral("insert into estmv (estmvprocod, estmvempparcod, estmvnatcod, estmvqtde, estmvuvemult, estmvesp, estmvcadhorario) values "
                                   "(10, 501, 'S', 6, 1, 'GC', '2023-01-05 10:00'), (10, 501, 'E', 4, 1, 'GC', '2022-12-20 10:00')"));
    const TInventarioSintegra inv = CarregarInventarioSintegra(Empresa, QDate(2022, 12, 31));
    EXPECT_EQ(inv.snapshot, 0);
    ASSERT_EQ(inv.quantidadeProdutos(), 1);   // product 11 had none
    EXPECT_EQ(inv.itens[0].qtde.paraTexto(), QStringLiteral("14"));
    EXPECT_EQ(inv.itens[0].vlUnit.paraTexto(), QStringLiteral("4.5"));
    // nothing was written
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from estfech where estfechdt = '2022-12-31'"))), 0);
}

TEST_F(InventarioSintegraTest, EmpresaSemEstoqueNaoTemRegistro74)
{
    const TInventarioSintegra inv = CarregarInventarioSintegra(Empresa, QDate(2021, 6, 30));
    EXPECT_EQ(inv.quantidadeProdutos(), 0);
    EXPECT_EQ(inv.valorTotal().paraTextoBR(2), QStringLiteral("0,00"));
    GerarArquivoSintegra(comInventario(&inv, QDate(2021, 6, 30)));
    EXPECT_TRUE(doTipo(linhas(arquivoMarco()), "74").isEmpty());
    // and without the window's rows, the generation reads the date's inventory itself
    GerarArquivoSintegra(comInventario(nullptr));
    EXPECT_EQ(doTipo(linhas(arquivoMarco()), "74").size(), 3);
}

TEST_F(InventarioSintegraTest, AbaDoInventarioNaJanela)
{
    auto *j = new TFormSintegra;
    RegistrarFormAberto(j);
    j->show();
    j->EditLocal->setText(m_pasta.path());
    j->EditEspecie->setText(QStringLiteral("NF"));
    j->EditAno->setText(QStringLiteral("2024"));
    j->ComboMes->setCurrentIndex(2);
    j->cbEnviarInv->setChecked(true);
    j->DtInventario->setDate(QDate(2023, 12, 31));
    j->tbNovo->click();
    EXPECT_TRUE(j->prontoParaGerar());
    EXPECT_EQ(j->PageControl->tabText(1), QStringLiteral("Inventário (Registro 74)"));
    ASSERT_EQ(j->QInvPro->rowCount(), 4);
    EXPECT_EQ(j->lbQtde->text(), QStringLiteral("4"));
    EXPECT_EQ(j->lbValotTotal->text(), QStringLiteral("102,16"));
    // only reference, packaging, unit value and quantity can change
    EXPECT_FALSE(j->QInvPro->flags(j->QInvPro->index(0, TModeloInventarioSintegra::Codigo)) & Qt::ItemIsEditable);
    EXPECT_FALSE(j->QInvPro->flags(j->QInvPro->index(0, TModeloInventarioSintegra::ValorTotal)) & Qt::ItemIsEditable);
    EXPECT_TRUE(j->QInvPro->flags(j->QInvPro->index(0, TModeloInventarioSintegra::Qtde)) & Qt::ItemIsEditable);
    EXPECT_FALSE(j->QInvPro->insertRows(0, 1));
    EXPECT_FALSE(j->QInvPro->removeRows(0, 1));
    EXPECT_FALSE(j->QInvPro->setData(j->QInvPro->index(0, TModeloInventarioSintegra::Qtde), QStringLiteral("dez")));
    // product 10 from 10 to 0: the total loses its 50,00, the count stays
    EXPECT_TRUE(j->QInvPro->setData(j->QInvPro->index(0, TModeloInventarioSintegra::Qtde), QStringLiteral("0")));
    EXPECT_EQ(j->lbValotTotal->text(), QStringLiteral("52,16"));
    EXPECT_EQ(j->lbQtde->text(), QStringLiteral("4"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    j->tbGerar->click();
    const QList<QByteArray> r74 = doTipo(linhas(arquivoMarco()), "74");
    ASSERT_EQ(r74.size(), 2);
    EXPECT_EQ(campo(r74[0], 11, 14).trimmed(), "11");
    // the database was not changed
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select estfechiqtde::text from estfechi where estfechiestfechcod = 8001 and estfechiprocod = 10"))),
              QStringLiteral("10.0000"));
    // "&Novo" again drops the adjustments
    j->tbNovo->click();
    EXPECT_EQ(j->lbValotTotal->text(), QStringLiteral("102,16"));
    j->close();
}

} // namespace
