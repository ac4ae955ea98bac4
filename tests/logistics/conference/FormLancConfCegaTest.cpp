// The blind conference entry window: a new conference by loading, barcodes read into the
// product field (Enter, as the scanner sends), counts accumulated or typed and refused above
// what the orders serve, the save completing the products not counted, and the exclusion.
#include "logistics/CarregamentoTeste.h"

#include "logistics/conference/DMConfCega.h"
#include "logistics/conference/FormLancConfCega.h"
#include "support/EscolhaPesquisa.h"
#include "support/JanelaTeste.h"
#include "support/MouseJanela.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace {

// Runs the blind conference entry window over one loading with two orders, in both counting modes.
// A test picks the mode with modo, opens the window, starts a conference, chooses the loading and
// then reads barcodes; the counts land in the cci table, where itens reads them back. That order
// matters: the visible fields follow the mode, and a reading is refused until a loading is chosen.
// As dialogs are answered from a shared queue, answers are queued before the action, and TearDown
// checks that none was missing or left over.
class FormLancConfCegaTest : public CarregamentoTeste {
protected:
    void SetUp() override
    {
        CarregamentoTeste::SetUp();
        RespondedorDialogos::instancia().limpar();
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes) values (35800, 'ARROZ LANCADO'), (35810, 'FEIJAO LANCADO'), "
                                       "(35820, 'SAL LANCADO') on conflict do nothing"));
        // The first barcode starts with a zero on purpose: it is found only if the code is handled
        // as text from the field to the query.
        ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvecod, uvedes, uvecodbar) values (35800, 35801, 'FD', '0358001'), "
                                       "(35810, 35811, 'CX', '358110'), (35820, 35821, 'UN', '358210') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod) select :0, p from unnest(array[35800, 35810, 35820]) p "
                                       "on conflict do nothing"),
                        Empresa1);
        carregamento = InserirCarregamento(Empresa1, QStringLiteral("MP"));
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcarcod, pvsta) values (35801, :0, :1, 'MP'), (35802, :2, :3, 'MP')"),
                        QVariantList{Empresa1, carregamento, Empresa1, carregamento});
        // Product 35800 is split over the two orders, 2 + 1, so its limit of 3 is only right when
        // the orders of the loading are summed. The limits of 35810 and 35820 are 6 and 4.
        ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate) values "
                                       "(35801, :0, 35800, 35801, 2, 2), (35802, :1, 35800, 35801, 1, 1), (35801, :2, 35810, 35811, 6, 6), "
                                       "(35802, :3, 35820, 35821, 4, 4)"),
                        QVariantList{Empresa1, Empresa1, Empresa1, Empresa1});
    }
    void TearDown() override
    {
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
        CarregamentoTeste::TearDown();
    }
    // Sets how the company's conferences count: 1 adds one per reading, 0 asks for a typed
    // quantity. The tests call it before creating the window, whose quantity field is shown or
    // hidden accordingly.
    void modo(int acumula) { ExecutarComando(QStringLiteral("update conf set conf_tipo_conf_cega = 1, conf_modo_produto = :0 where confempparcod = :1"), {acumula, Empresa1}); }
    static void ler(TFormLancConfCega &j, const QString &codigo)
    {
        // The text is replaced as a whole and then Return is sent, as a scanner ends its reading;
        // the field needs no focus for this.
        j.Editcodpro->setText(codigo);
        QTest::keyClick(j.Editcodpro, Qt::Key_Return);
    }
    // Gives the stored counts of a conference as product:quantity sorted by product, for example
    // "35800:3 35810:0". A product without a row is absent from the text, which tells "not counted
    // yet" from "completed with zero".
    static QString itens(int cccod)
    {
        return ValorTexto(SelecionarValor(QStringLiteral(
            "select string_agg(cciprocod || ':' || cciqtde::int, ' ' order by cciprocod) from cci where ccicccod = :0"), cccod));
    }
    int carregamento = 0;
};

// A typed loading that is not among the company's loadings open for conference offers the
// list of the company's loadings (the company bound, another company's loading left out).
TEST_F(FormLancConfCegaTest, CarregamentoForaDaListaAbreAListaDaEmpresa)
{
    modo(1);
    // A loading with the right status but of the other company, so that only the company can be
    // the reason for not accepting it.
    const int alheio = InserirCarregamento(Empresa2, QStringLiteral("MP"));
    TFormLancConfCega janela;
    AbrirComTodosOsDireitos(janela);
    janela.tbNovoClick();
    ASSERT_TRUE(janela.editando());
    QStringList listados;
    // The callback runs while the list is open, when its rows can still be read. It first collects
    // the codes shown and then picks the company's loading, which closes the list. It must be
    // registered before the exit handler is called below.
    RespondedorDialogos::instancia().responderCom([&](QWidget *d) {
        auto *f = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(f);
        for (int l = 0; l < f->DBGridB->model()->rowCount(); ++l) listados << f->DBGridB->model()->index(l, 0).data().toString();
        EscolherNaLista(QString::number(carregamento), 0)(d);
    });
    janela.DBEdit1->setText(QString::number(alheio));
    EXPECT_TRUE(janela.DBEditCodigoExit());
    // The whole list is compared, so the other company's loading appearing beside the right one
    // would fail too.
    EXPECT_EQ(listados, QStringList{QString::number(carregamento)});
    // The code chosen in the list replaces the one typed.
    EXPECT_EQ(janela.DBEdit1->text().trimmed(), QString::number(carregamento));
}

TEST_F(FormLancConfCegaTest, AcumuladoLeituraPorLeitura)
{
    modo(1);
    TFormLancConfCega janela;
    AbrirComTodosOsDireitos(janela);
    auto &r = RespondedorDialogos::instancia();
    EXPECT_TRUE(janela.gpCarregamento->isVisibleTo(&janela));
    EXPECT_FALSE(janela.EditQtde->isVisibleTo(&janela));
    janela.tbNovoClick();
    ASSERT_TRUE(janela.editando());
    // The conference already has a code here because starting a new one writes its row at once,
    // with status AA and loading 0; the loading is filled in later.
    const int cccod = janela.DM->Conferencia().Codigo;
    ASSERT_GT(cccod, 0);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select ccsta || cccarcod from confcega where cccod = :0"), cccod)), QStringLiteral("AA0"));

    // a reading before the loading is chosen
    r.responder(QStringLiteral("OK"));
    ler(janela, QStringLiteral("0358001"));
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("É necessário escolher um carregamento."));

    janela.DBEdit1->setText(QString::number(carregamento));
    ASSERT_TRUE(janela.DBEditCodigoExit());
    EXPECT_EQ(janela.EditCarSta->text(), QStringLiteral("MP"));
    // Three readings reach exactly the 2 + 1 the orders serve, and they accumulate in one grid row
    // instead of adding three.
    for (int i = 0; i < 3; ++i) ler(janela, QStringLiteral("0358001"));
    ASSERT_EQ(janela.DBGrid1->rowCount(), 1);
    EXPECT_EQ(janela.DBGrid1->item(0, 4)->text(), QStringLiteral("3,00"));
    EXPECT_TRUE(janela.DBEdit1->isReadOnly()) << "the loading is fixed once something was counted";
    // The fourth reading would make 4 of 3 and is refused with a message; the stored count checked
    // further down is still 3.
    r.responder(QStringLiteral("OK"));
    ler(janela, QStringLiteral("0358001"));
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("A quantidade informada é SUPERIOR à quantidade requisitada!"));
    // the barcode is text: without its leading zero it is not in the loading
    ler(janela, QStringLiteral("358001"));
    // An unknown barcode is reported in the description field and not in a dialog, so no answer is
    // queued for it. The product field is emptied, ready for the next reading.
    EXPECT_EQ(janela.EditProDes->text(), QStringLiteral("Produto não presente nesse romaneio."));
    EXPECT_TRUE(janela.Editcodpro->text().isEmpty());
    EXPECT_EQ(itens(cccod), QStringLiteral("35800:3"));

    ASSERT_TRUE(janela.tbGravarClick());
    EXPECT_FALSE(janela.editando());
    // Saving adds the products of the loading that were never read, with quantity 0, so the
    // conference ends with a row for each of the three.
    EXPECT_EQ(itens(cccod), QStringLiteral("35800:3 35810:0 35820:0"));
    EXPECT_EQ(janela.DBGrid1->rowCount(), 3);
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select cccarcod from confcega where cccod = :0"), cccod)), carregamento);

    // The exclusion raises two dialogs, the confirmation and then the success message.
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    janela.tbExcluirClick();
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Conferência excluída com sucesso!"));
    // Excluding marks the row with status EX and does not delete it, so the code still exists when
    // it is opened again below.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select ccsta from confcega where cccod = :0"), cccod)), QStringLiteral("EX"));
    EXPECT_EQ(janela.DBGrid1->rowCount(), 0);
    EXPECT_FALSE(janela.AbrirConferencia(cccod)) << "an excluded conference is not opened";
}

TEST_F(FormLancConfCegaTest, DigitadoSubstituiAQuantidade)
{
    modo(0);
    TFormLancConfCega janela;
    AbrirComTodosOsDireitos(janela);
    auto &r = RespondedorDialogos::instancia();
    EXPECT_TRUE(janela.EditQtde->isVisibleTo(&janela));
    janela.tbNovoClick();
    const int cccod = janela.DM->Conferencia().Codigo;
    janela.DBEdit1->setText(QString::number(carregamento));
    ASSERT_TRUE(janela.DBEditCodigoExit());
    // In this mode a reading only resolves the product; nothing is stored until a quantity is
    // entered.
    ler(janela, QStringLiteral("358110"));
    EXPECT_EQ(janela.EditProDes->text(), QStringLiteral("FEIJAO LANCADO"));
    // Zero is refused on entry, and the product stays resolved, as the 5 typed next is accepted
    // without another reading.
    janela.EditQtde->setText(QStringLiteral("0"));
    r.responder(QStringLiteral("OK"));
    QTest::keyClick(janela.EditQtde, Qt::Key_Return);
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("A quantidade deve ser maior que zero!"));
    janela.EditQtde->setText(QStringLiteral("5"));
    QTest::keyClick(janela.EditQtde, Qt::Key_Return);
    EXPECT_EQ(itens(cccod), QStringLiteral("35810:5"));

    // the same product again: "Alterar" brings its quantity, the typed one replaces it
    r.responder(QStringLiteral("Alterar"));
    ler(janela, QStringLiteral("358110"));
    EXPECT_EQ(janela.EditQtde->text(), QStringLiteral("5,00"));
    janela.EditQtde->setText(QStringLiteral("2"));
    QTest::keyClick(janela.EditQtde, Qt::Key_Return);
    // The result is 2 and not 5 + 2 = 7, which would also have exceeded the 6 served.
    EXPECT_EQ(itens(cccod), QStringLiteral("35810:2"));
    r.responder(QStringLiteral("OK"));
    janela.EditQtde->setText(QStringLiteral("7"));
    // The product and unit codes are put straight into their fields, skipping the reading and with
    // it the question about the existing count. The only dialog left is the refusal of 7 against
    // 6.
    janela.Editcodpro->setText(QStringLiteral("35810"));
    janela.EditEmb->setText(QStringLiteral("35811"));
    QTest::keyClick(janela.EditQtde, Qt::Key_Return);
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("A quantidade informada é SUPERIOR à quantidade requisitada!"));
    // The refused quantity leaves the earlier 2 in place.
    EXPECT_EQ(itens(cccod), QStringLiteral("35810:2"));
}

// Tabbing out of the product field resolves the product; the focus leaving the entry panel
// clears it.
TEST_F(FormLancConfCegaTest, ProdutoResolvidoAoSairEPainelLimpo)
{
    modo(0);
    TFormLancConfCega janela;
    AbrirComTodosOsDireitos(janela);
    janela.show();
    janela.activateWindow();
    // Focus changes reach the fields only in an active window, and this test depends on the fields
    // gaining and losing focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    // The product field is grey while nothing is being edited and turns white once a conference is
    // started.
    EXPECT_TRUE(janela.Editcodpro->styleSheet().contains(QStringLiteral("#f0f0f0")));
    janela.tbNovoClick();
    EXPECT_TRUE(janela.Editcodpro->styleSheet().contains(QStringLiteral("white")));
    EXPECT_TRUE(janela.EditProDes->styleSheet().contains(QStringLiteral("#ffffe1")));
    janela.DBEdit1->setText(QString::number(carregamento));
    ASSERT_TRUE(janela.DBEditCodigoExit());
    janela.Editcodpro->setFocus();
    ASSERT_TRUE(janela.Editcodpro->hasFocus());
    // Keys are typed one by one and Tab leaves the field, so the product is resolved by the loss
    // of focus and not by Return.
    QTest::keyClicks(janela.Editcodpro, QStringLiteral("358110"));
    QTest::keyClick(janela.Editcodpro, Qt::Key_Tab);
    EXPECT_EQ(janela.EditProDes->text(), QStringLiteral("FEIJAO LANCADO"));
    // The barcode 358110 is replaced in the field by the product's own code.
    EXPECT_EQ(janela.Editcodpro->text(), QStringLiteral("35810"));
    // The grid lies outside the entry panel, so moving there clears the resolved product, while
    // the Tab above stayed within the panel and kept it.
    janela.DBGrid1->setFocus();
    EXPECT_TRUE(janela.Editcodpro->text().isEmpty());
    EXPECT_TRUE(janela.EditProDes->text().isEmpty());
    // The texts of the dialogs are joined into the failure message, so an unexpected one can be
    // identified.
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0) << RespondedorDialogos::instancia().textos().join(u'|').toStdString();
    RespondedorDialogos::instancia().limpar();
}

// Reads as the scanner sends them to the active window: a click into "Produto", the barcode and
// Enter, twice; each reading counts and the focus stays in "Produto" for the next one.
TEST_F(FormLancConfCegaTest, LeiturasComEnterFicamNoProduto)
{
    modo(1);
    TFormLancConfCega janela;
    AbrirComTodosOsDireitos(janela);
    AtivarJanela(&janela);
    janela.tbNovoClick();
    const int cccod = janela.DM->Conferencia().Codigo;
    janela.DBEdit1->setText(QString::number(carregamento));
    ASSERT_TRUE(janela.DBEditCodigoExit());
    CliqueComoUsuario(janela.Editcodpro);
    for (int leitura = 1; leitura <= 2; ++leitura) {
        // The keys go to whichever widget has the focus, not to the product field by name; a
        // reading that moved the focus would stop the test at the next round.
        QWidget *foco = QApplication::focusWidget();
        ASSERT_EQ(foco, janela.Editcodpro) << "reading " << leitura;
        QTest::keyClicks(foco, QStringLiteral("0358001"));
        QTest::keyClick(foco, Qt::Key_Return);
        ASSERT_EQ(janela.DBGrid1->rowCount(), 1);
        // The count follows the round, "1,00" and then "2,00", in the same single row. Two
        // readings stay under the limit of 3, so no dialog interrupts them.
        EXPECT_EQ(janela.DBGrid1->item(0, 4)->text(), QStringLiteral("%1,00").arg(leitura));
    }
    EXPECT_EQ(itens(cccod), QStringLiteral("35800:2"));
}

} // namespace
