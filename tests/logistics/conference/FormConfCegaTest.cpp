// The analysis window of a blind conference by loading: counts spread over the items, red
// rows, a loaded quantity above the served one refused, volumes required, and the release
// only after the user's password.
#include "logistics/CarregamentoTeste.h"

#include "logistics/conference/FormConfCega.h"
#include "shell/FormMensSenha.h"
#include "support/ColunasGrade.h"
#include "support/JanelaTeste.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace {

// A loading of two orders with a conference already counted. The counts are per product and unit
// for the whole loading, while the items belong to orders, so rice, present in both orders, is the
// case where a count must be divided.
class FormConfCegaTest : public CarregamentoTeste {
protected:
    void SetUp() override
    {
        CarregamentoTeste::SetUp();
        RespondedorDialogos::instancia().limpar();
        ExecutarComando(QStringLiteral("update conf set conf_tipo_conf_cega = 1, conf_modo_produto = 1 where confempparcod = :0"), Empresa1);
        // The password row belongs to the employee code that the parent fixture sets as the logged
        // user. The column holds the md5 of the password, so the tests type 'certa' and not the
        // stored text.
        ExecutarComando(QStringLiteral("insert into usu (usulogin, ususenha, usufunparcod) values ('conferente35', md5('certa'), :0) "
                                       "on conflict do nothing"),
                        Usuario);
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes) values (35700, 'ARROZ ANALISE'), (35710, 'FEIJAO ANALISE'), "
                                       "(35720, 'SAL ANALISE') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvecod, uvedes, uvecodbar) values (35700, 35701, 'FD', '0357001'), "
                                       "(35710, 35711, 'CX', '357110'), (35720, 35721, 'UN', '357210') on conflict do nothing"));
        carregamento = InserirCarregamento(Empresa1, QStringLiteral("MP"));
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcarcod, pvsta) values (35701, :0, :1, 'MP'), (35702, :2, :3, 'MP')"),
                        QVariantList{Empresa1, carregamento, Empresa1, carregamento});
        // rice 4 + 6 counted 7; beans 3 counted 3; salt 2 not counted
        ExecutarComando(QStringLiteral(
                            "insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviqtdeatecar, pvivlven, pvivltotal) values "
                            "(35701, :0, 1, 35700, 35701, 4, 4, 4, 10, 40), (35702, :1, 1, 35700, 35701, 6, 6, 6, 10, 60), "
                            "(35701, :2, 2, 35710, 35711, 3, 3, 3, 5, 15), (35702, :3, 2, 35720, 35721, 2, 2, 2, 1, 2)"),
                        QVariantList{Empresa1, Empresa1, Empresa1, Empresa1});
        // The header points to the loading and has 0 as order, and it repeats the two settings
        // written to conf above.
        conferencia = ValorInteiro(SelecionarValor(
            QStringLiteral("insert into confcega (ccempparcod, ccfunparcod, cccarcod, ccpvcod, ccsta, ccdata, cc_tipo_conf_cega, cc_modo_produto) "
                           "values (:0, :1, :2, 0, 'AA', localtimestamp, 1, 1) returning cccod"),
            QVariantList{Empresa1, Usuario, carregamento}));
        // Salt gets no row at all, which is a different case from a row with quantity 0.
        ExecutarComando(QStringLiteral("insert into cci (ccicccod, cciccempparcod, cciprocod, cciuvecod, cciqtde) values "
                                       "(:0, :1, 35700, 35701, 7), (:2, :3, 35710, 35711, 3)"),
                        QVariantList{conferencia, Empresa1, conferencia, Empresa1});
    }
    void TearDown() override
    {
        // An unexpected dialog or an answer left in the queue fails the test even when its own
        // checks passed. A test must therefore queue exactly the answers its steps consume.
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
        CarregamentoTeste::TearDown();
    }
    // Queues the answer to the password window, so it must be called before the click that opens
    // it. The cast makes the test fail if another dialog turns up in its place.
    static void senha(const QString &texto)
    {
        RespondedorDialogos::instancia().responderCom([texto](QWidget *d) {
            auto *f = qobject_cast<TFormMensSenha *>(d);
            ASSERT_NE(f, nullptr);
            f->EditSenha->setText(texto);
            f->BotaoOK->click();
        });
    }
    static QStringList coluna(QTableWidget *g, int c)
    {
        // Needs an item in each cell of the column: QTableWidget returns null for a cell never
        // set, and this would dereference it.
        QStringList r;
        for (int l = 0; l < g->rowCount(); ++l) r << g->item(l, c)->text();
        return r;
    }
    QString estado() const { return EstadoLiberacao(carregamento); }
    int carregamento = 0;
    int conferencia = 0;
};

TEST_F(FormConfCegaTest, ContagensRateadasEVermelhas)
{
    TFormConfCega janela;
    AbrirComTodosOsDireitos(janela);
    ASSERT_TRUE(janela.PorCarregamento());
    EXPECT_FALSE(janela.tbLiberar->isEnabled());
    // An unknown number is refused without a message; a dialog here would be caught in TearDown.
    EXPECT_FALSE(janela.AbrirConferencia(99999));
    ASSERT_TRUE(janela.AbrirConferencia(conferencia));
    EXPECT_TRUE(janela.tbLiberar->isEnabled());
    EXPECT_FALSE(janela.tbBuscar->isEnabled());
    // products by description: rice (7 of 10, red), beans (as served), salt (not counted, red)
    ASSERT_EQ(coluna(janela.DBGridProdutos, 1), (QStringList{"35700", "35710", "35720"}));
    EXPECT_EQ(coluna(janela.DBGridProdutos, 0).first(), QStringLiteral("0357001"));
    // Salt shows an empty text rather than "0,00", so not counted can be told from counted as
    // zero.
    EXPECT_EQ(coluna(janela.DBGridProdutos, 5), (QStringList{"7,00", "3,00", ""}));
    EXPECT_TRUE(janela.ProdutoDiferente(0));
    EXPECT_FALSE(janela.ProdutoDiferente(1));
    EXPECT_TRUE(janela.ProdutoDiferente(2));
    // The orders are served 4 and 6 of rice. Exact shares of the 7 counted would be 2.8 and 4.2;
    // the items receive whole quantities, 2 and 5, which still add up to 7.
    EXPECT_EQ(coluna(janela.DBGridItens, 5), (QStringList{"2,00", "5,00"}));
    // Changing the current product refills the item grid, so the rows read next are the salt's.
    janela.DBGridProdutos->setCurrentCell(2, 0);
    EXPECT_EQ(coluna(janela.DBGridItens, 5), (QStringList{"0,00"}));

    // a loaded quantity above the served one is refused and the item keeps its value
    janela.DBGridProdutos->setCurrentCell(0, 0);
    // The answer is queued before the edit because the cell change itself opens the message,
    // before setText returns.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    // 5 is below the 7 counted but above the 4 this order was served; the limit is per item.
    janela.DBGridItens->item(0, 5)->setText(QStringLiteral("5"));
    EXPECT_EQ(RespondedorDialogos::instancia().ultimoTexto().trimmed(),
              QStringLiteral("A qtde. atendida no carregamento não pode ser maior que a qtde. atendida no pedido."));
    EXPECT_EQ(janela.DBGridItens->item(0, 5)->text(), QStringLiteral("2,00"));
    // a hand correction that no longer adds up stops the release
    janela.DBGridItens->item(0, 5)->setText(QStringLiteral("3"));
    // Both volumes are filled so that a missing volume cannot be what stops the release.
    janela.DBGridVolumes->item(0, 1)->setText(QStringLiteral("1"));
    janela.DBGridVolumes->item(1, 1)->setText(QStringLiteral("1"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_FALSE(janela.tbLiberarClick());
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("A quantidade separada não está rateada corretamente.")));
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Qtde informada: 8,00")));
    // The volumes typed in the grid have not reached the orders: a refused release leaves flag,
    // volumes and value as they were.
    EXPECT_EQ(estado(), QStringLiteral("N 35701:N/0/0.00 35702:N/0/0.00"));
}

// At the size the window opens with on a laptop, a conference shown: every column's title
// whole over the selected rows, the items' columns in view, a fourteen-digit barcode whole.
TEST_F(FormConfCegaTest, TitulosDasColunasInteiros)
{
    // The long barcode is stored before the conference is opened, since the grid is filled at that
    // moment.
    ExecutarComando(QStringLiteral("update uve set uvecodbar = '07891340000015' where uvecod = 35701"));
    TFormConfCega janela;
    AbrirComTodosOsDireitos(janela);
    AtivarJanela(&janela);
    ASSERT_TRUE(janela.AbrirConferencia(conferencia));
    // Lets pending layout and resize events run; column widths measured earlier might not be the
    // final ones.
    QCoreApplication::processEvents();
    for (QTableWidget *g : {janela.DBGridProdutos, janela.DBGridItens}) {
        SCOPED_TRACE(g->objectName().toStdString());
        EXPECT_EQ(TitulosCortados(g), QStringList());
        EXPECT_TRUE(ColunasEmVista(g)) << g->horizontalHeader()->length() << " in " << g->viewport()->width();
    }
    const QString barras = janela.DBGridProdutos->item(0, 0)->text();
    ASSERT_EQ(barras, QStringLiteral("07891340000015"));
    // Compares the drawn width of the text plus 8 pixels with the column, so the digits are not
    // shortened on screen.
    EXPECT_LE(janela.DBGridProdutos->fontMetrics().horizontalAdvance(barras) + 8, janela.DBGridProdutos->columnWidth(0));
}

TEST_F(FormConfCegaTest, LiberacaoPedeVolumesESenha)
{
    TFormConfCega janela;
    AbrirComTodosOsDireitos(janela);
    ASSERT_TRUE(janela.AbrirConferencia(conferencia));
    auto &r = RespondedorDialogos::instancia();
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(janela.tbLiberarClick());
    // The first order without volume is named, one per attempt: 35701 now and 35702 once the first
    // is filled.
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Preencha o Volume do Pedido: 35701"));
    janela.DBGridVolumes->item(0, 1)->setText(QStringLiteral("2"));
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(janela.tbLiberarClick());
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Preencha o Volume do Pedido: 35702"));
    janela.DBGridVolumes->item(1, 1)->setText(QStringLiteral("3"));

    // a wrong password: nothing written, "Liberar" still there
    senha(QStringLiteral("errada"));
    // Answers are consumed in the order queued: the password window comes first, then the message
    // about its result.
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(janela.tbLiberarClick());
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Senha Incorreta!")));
    EXPECT_TRUE(janela.tbLiberar->isEnabled());
    // Volumes 2 and 3 are already typed, but they are written only with the release, so the orders
    // still show 0.
    EXPECT_EQ(estado(), QStringLiteral("N 35701:N/0/0.00 35702:N/0/0.00"));

    senha(QStringLiteral("certa"));
    r.responder(QStringLiteral("OK"));
    EXPECT_TRUE(janela.tbLiberarClick());
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Carregamento Liberado com sucesso."));
    // After the release neither button can be used, so the same conference is not released twice
    // from this window.
    EXPECT_FALSE(janela.tbLiberar->isEnabled());
    EXPECT_FALSE(janela.tbBuscar->isEnabled());
    // rice 2 + 5, beans 3, salt 0
    EXPECT_EQ(estado(), QStringLiteral("S 35701:S/2/35.00 35702:S/3/50.00"));
    // The item's total goes from 40 to 2 x 10 = 20.00, and pviacao records the window that changed
    // it.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvivltotal || '|' || pviacao from pvi where pvipvcod = 35701 and pviprocod = 35700"))),
              QStringLiteral("20.00|ATUALIZACAO DE VALOR TOTAL - ") + TFormConfCega::TituloPainel());
}

} // namespace
