// The adjustment window offscreen: an adjustment typed and saved as the user does it, the
// product found by code, reference and barcode, the packaging chooser, the refusals shown,
// the print request and the listing of the user's companies.
#include "AjusteEstTeste.h"

#include "framework/business/ProdutoEmbalagem.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/output/RelatorioJasper.h"
#include "registers/parties/CadastroSimplesTeste.h"
#include "stock/adjustments/AjusteEstoque.h"
#include "stock/adjustments/FormAjusteEst.h"
#include "support/Digitacao.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

class FormAjusteEstTest : public AjusteEstTeste {
protected:
    // The product typed in the panel's code edit and the edit left.
    static void DigitarProduto(TFormAjusteEst *j, const QString &texto)
    {
        j->EditProCod->setFocus();
        j->EditProCod->selectAll();
        ::Digitar(j->EditProCod, texto);
        j->EditQtde->setFocus();
    }
    static void DigitarItem(TFormAjusteEst *j, const QString &natureza, const QString &qtde)
    {
        j->ComboNatureza->setCurrentText(natureza);
        j->EditQtde->setFocus();
        j->EditQtde->clear();
        ::Digitar(j->EditQtde, qtde);
        QTest::keyClick(j->EditQtde, Qt::Key_Return);
    }
    static void NovoAjuste(TFormAjusteEst *j, const QString &motivo, const char *especie)
    {
        Clicar(j, "tbNovo");
        j->DBEditMotivo->setFocus();
        ::Digitar(j->DBEditMotivo, motivo);
        j->findChild<QRadioButton *>(QStringLiteral("RadioEsp") + QString::fromLatin1(especie))->click();
    }
};

TEST_F(FormAjusteEstTest, AjusteDigitadoEGravadoPelaJanela)
{
    QPointer<TFormAjusteEst> j = abrir<TFormAjusteEst>();
    EXPECT_EQ(j->windowTitle().left(32), QStringLiteral("Manutenção de Ajustes de Estoque"));
    NovoAjuste(j, QStringLiteral("quebra"), "G");
    EXPECT_EQ(j->DM->Q.campo(QStringLiteral("ajusteestcod")).inteiro(), 0);
    // the milk has two saleable packagings: the chooser lists them, the box is taken
    resp.responderCom(EscolherNaLista(QStringLiteral("71012")));
    DigitarProduto(j, QStringLiteral("71001"));
    Reativar(j);
    EXPECT_EQ(j->EditUveDes->text(), QStringLiteral("CAIXA 12"));
    EXPECT_EQ(j->EditUveMult->text(), QStringLiteral("12"));
    EXPECT_EQ(j->EditAtual->text(), QStringLiteral("100"));
    EXPECT_EQ(j->EditUtilizado->text(), QStringLiteral("0"));
    j->ComboNatureza->setCurrentText(QStringLiteral("E"));
    j->EditQtde->setFocus();
    QTest::keyClicks(j->EditQtde, QStringLiteral("5"));
    EXPECT_EQ(j->EditDisponivel->text(), QStringLiteral("100"));
    EXPECT_EQ(j->EditPrevisto->text(), QStringLiteral("160"));
    QTest::keyClick(j->EditQtde, Qt::Key_Return);
    // the coffee by its barcode, one packaging: straight into the panel
    j->bbModoBusca->click();
    j->bbModoBusca->click();
    EXPECT_EQ(j->bbPro->text(), QStringLiteral("C.B."));
    DigitarProduto(j, QStringLiteral("7891000071021"));
    EXPECT_EQ(j->EditProCod->text(), QStringLiteral("71002")) << resp.textos().join(u'|').toStdString();
    EXPECT_EQ(j->EditUtilizado->text(), QStringLiteral("5"));
    DigitarItem(j, QStringLiteral("S"), QStringLiteral("2"));
    EXPECT_EQ(j->EditPrevisto->text(), QString());   // the panel is ready for the next item
    ASSERT_EQ(j->DM->QAjusteEstI.quantidadeRegistros(), 2) << resp.ultimoTexto().toStdString();
    Clicar(j, "tbGravar");
    ASSERT_EQ(j->DM->Q.estado(), EstadoDataSet::Consulta) << resp.ultimoTexto().toStdString();
    const int codigo = j->DM->Q.campo(QStringLiteral("ajusteestcod")).inteiro();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from ajusteest where ajusteestcod = :0 and ajusteestmotivo = 'QUEBRA' and ajusteestesp = 'G'"),
                     codigo),
              1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from ajusteesti where ajusteestiajusteestcod = :0"), codigo), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvhistorico = 'AJUSTE DE ESTOQUE' and estmvdoccod = :0 "
                                    "and estmvrotina = 'AJUSTE DE ESTOQUE [v24.01.17.01]'"),
                     codigo),
              2);
    EXPECT_EQ(Saldos(), QStringLiteral("71001=160/50,71002=18/20"));
    EXPECT_EQ(j->DM->QAjusteEstI.quantidadeRegistros(), 2);
    EXPECT_EQ(BotoesHabilitados(j), QStringLiteral("Novo Buscar Imprimir Sair"));
    EXPECT_FALSE(j->GroupBoxItens->isEnabled());
    delete j;
}

// Code, reference and barcode find the product and its packaging; a barcode counts only its
// own packagings; what is not for sale is not found.
TEST_F(FormAjusteEstTest, ProdutoPorCodigoReferenciaECodigoDeBarras)
{
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes, proref) values (71003, 'FORA DE VENDA', 'FORA-R') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvedispven) values (71031, 71003, 'UN', 'UN', 1, 'S') "
                                   "on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estdispven) values (7100, 71003, 1, 'N') on conflict do nothing"));
    const struct {
        const char *texto;
        BuscaProduto busca;
        int produto, embalagem, embalagens;
    } casos[] = {
        {"71002", BuscaProduto::Codigo, Cafe, CafeUn, 1},
        {"CAFE-R", BuscaProduto::Referencia, Cafe, CafeUn, 1},
        {"7891000071021", BuscaProduto::CodigoBarras, Cafe, CafeUn, 1},
        {"71001", BuscaProduto::Codigo, Leite, LeiteUn, 2},
        {"LEITE-R", BuscaProduto::Referencia, Leite, LeiteUn, 2},
        {"7891000071012", BuscaProduto::CodigoBarras, Leite, LeiteCx, 1},
        {"71003", BuscaProduto::Codigo, 0, 0, 0},
        {"NADA", BuscaProduto::Referencia, 0, 0, 0},
    };
    for (const auto &c : casos) {
        const ProdutoEncontrado p = LocalizarProdutoUve(QString::fromLatin1(c.texto), c.busca, Empresa);
        EXPECT_EQ(p.produto, c.produto) << c.texto;
        EXPECT_EQ(p.embalagem, c.embalagem) << c.texto;
        EXPECT_EQ(p.embalagens, c.embalagens) << c.texto;
    }
    // in the window: the reference mode, and a text found nowhere opens the product list
    QPointer<TFormAjusteEst> j = abrir<TFormAjusteEst>();
    NovoAjuste(j, QStringLiteral("TESTE"), "GC");
    j->bbModoBusca->click();
    EXPECT_EQ(j->bbPro->text(), QStringLiteral("Ref."));
    DigitarProduto(j, QStringLiteral("CAFE-R"));
    EXPECT_EQ(j->EditProCod->text(), QStringLiteral("71002"));
    EXPECT_EQ(j->EditProDes->text(), QStringLiteral("CAFE"));
    resp.responderCom(EscolherNaLista(QStringLiteral("71011")));
    DigitarProduto(j, QStringLiteral("LEITE"));
    Reativar(j);
    EXPECT_EQ(j->EditProCod->text(), QStringLiteral("71001"));
    EXPECT_EQ(j->EditUveDes->text(), QStringLiteral("UNIDADE"));
    j->bbModoBusca->click();
    j->bbModoBusca->click();
    EXPECT_EQ(j->bbPro->text(), QStringLiteral("Pro."));
    resp.responder(QStringLiteral("Sim"));
    QTest::keyClick(j, Qt::Key_Escape);
    delete j;
}

// Refusals in the window: shown in the system's words, nothing written, the rows kept.
TEST_F(FormAjusteEstTest, RecusasMostradasNaJanela)
{
    QPointer<TFormAjusteEst> j = abrir<TFormAjusteEst>();
    NovoAjuste(j, QStringLiteral("SEM ITENS"), "G");
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    Reativar(j);
    EXPECT_TRUE(resp.ultimoTexto().endsWith(kMensagemAjusteSemItens)) << resp.ultimoTexto().toStdString();
    EXPECT_TRUE(j->DM->Q.editando());
    // quantity 0
    DigitarProduto(j, QStringLiteral("71002"));
    resp.responder(QStringLiteral("OK"));
    DigitarItem(j, QStringLiteral("E"), QStringLiteral("0"));
    Reativar(j);
    EXPECT_TRUE(resp.ultimoTexto().endsWith(kMensagemQuantidadeAjuste)) << resp.textos().join(u'|').toStdString() << " qtde=" << j->EditQtde->text().toStdString();
    EXPECT_EQ(j->DM->QAjusteEstI.quantidadeRegistros(), 0);
    // an exit below the committed stock: the message with its figures
    DigitarProduto(j, QStringLiteral("71002"));
    resp.responder(QStringLiteral("OK"));
    DigitarItem(j, QStringLiteral("S"), QStringLiteral("16"));
    Reativar(j);
    EXPECT_TRUE(resp.ultimoTexto().contains(kMensagemDisponibilidadeAjuste)) << resp.ultimoTexto().toStdString();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Qtde. Prevista: 4"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(j->DM->QAjusteEstI.quantidadeRegistros(), 0);
    EXPECT_EQ(Gravados(), 0);
    resp.responder(QStringLiteral("Sim"));
    QTest::keyClick(j, Qt::Key_Escape);
    EXPECT_FALSE(j->DM->Q.editando());
    delete j;
}

// Closing with an adjustment being typed asks to save it; "Sim" saves it whole, movements
// included, as the toolbar's save does.
TEST_F(FormAjusteEstTest, FecharPerguntaESalvaComOsMovimentos)
{
    QPointer<TFormAjusteEst> j = abrir<TFormAjusteEst>();
    NovoAjuste(j, QStringLiteral("SOBRA"), "GC");
    DigitarProduto(j, QStringLiteral("71002"));
    DigitarItem(j, QStringLiteral("E"), QStringLiteral("3"));
    ASSERT_EQ(j->DM->QAjusteEstI.quantidadeRegistros(), 1);
    resp.responder(QStringLiteral("Sim"));
    j->close();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Deseja salvar alterações antes de sair?"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from ajusteest where ajusteestmotivo = 'SOBRA' and ajusteestesp = 'GC'")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvhistorico = 'AJUSTE DE ESTOQUE' and estmvprocod = 71002")), 1);
    EXPECT_EQ(Saldos(), QStringLiteral("71001=100/50,71002=23/23"));
    delete j;
}

// On a laptop screen the window opens with the item grid taking the free height under the
// product panel and every column in view, up to the available stock: no scrolling sideways
// to reach the quantity typed.
TEST_F(FormAjusteEstTest, GradeDeItensOcupaAJanelaNaTelaDeNotebook)
{
    QPointer<TFormAjusteEst> j = abrir<TFormAjusteEst>();
    NovoAjuste(j, QStringLiteral("TELA"), "G");
    DigitarProduto(j, QStringLiteral("71002"));
    DigitarItem(j, QStringLiteral("E"), QStringLiteral("5"));
    ASSERT_EQ(j->DM->QAjusteEstI.quantidadeRegistros(), 1);
    QCoreApplication::processEvents();
    const QRect area = j->screen()->availableGeometry();
    EXPECT_LE(j->frameGeometry().width(), area.width());
    EXPECT_LE(j->frameGeometry().height(), area.height());
    QTableView *grade = j->GridItens;
    // the header's own height, no stretch left over between it and the items' group
    EXPECT_LE(j->GroupBoxItens->geometry().top() - j->Painel->geometry().bottom(), 12);
    EXPECT_GE(grade->viewport()->height(), 8 * grade->verticalHeader()->defaultSectionSize()) << grade->viewport()->height();
    EXPECT_LE(grade->horizontalHeader()->length(), grade->viewport()->width());
    EXPECT_FALSE(grade->horizontalScrollBar()->isVisible());
    const int qtde = 8;   // "Quantidade"
    ASSERT_EQ(grade->model()->headerData(qtde, Qt::Horizontal).toString(), QStringLiteral("Quantidade"));
    const QRect celula = grade->visualRect(grade->model()->index(0, qtde));
    EXPECT_TRUE(grade->viewport()->rect().contains(celula)) << celula.x() << "+" << celula.width();
    EXPECT_EQ(grade->model()->index(0, qtde).data().toString(), QStringLiteral("5,00"));
    resp.responder(QStringLiteral("Não"));
    j->close();
    delete j;
}

// "&Imprimir" asks for the adjustment's report; the listing spans the user's companies; the
// search lists the adjustments of the logged company only.
TEST_F(FormAjusteEstTest, ImpressaoListagemEBusca)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (7101, 'FILIAL') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into ajusteest (ajusteestcod, ajusteestempparcod, ajusteestesp, ajusteestmotivo, ajusteestcadhorario) values "
                                   "(97001, 7100, 'G', 'ACERTO DA CASA', localtimestamp), (97002, 7101, 'G', 'ACERTO DA FILIAL', localtimestamp), "
                                   "(97003, 7199, 'G', 'ACERTO DE OUTRA', localtimestamp)"));
    ExecutarComando(QStringLiteral("insert into emp (empparcod) values (7101) on conflict do nothing"));
    ExecutarComando(QStringLiteral("delete from usuemp where usuempfunparcod = 7110"));
    ExecutarComando(QStringLiteral("insert into usuemp (usuempfunparcod, usuempempparcod) values (7110, 7101)"));
    QString relatorio;
    QList<QPair<QString, QString>> parametros;
    DefinirExibidorRelatorio([&](const TRelatorioJasper &r, int) {
        relatorio = r.Relatorio();
        parametros = r.Parametros();
    });
    FormImprRegistro::Instalar();
    QPointer<TFormAjusteEst> j = abrir<TFormAjusteEst>();
    resp.responderCom(EscolherNaLista(QStringLiteral("ACERTO"), 2));
    Clicar(j, "tbBuscar");
    EXPECT_EQ(j->DM->Q.campo(QStringLiteral("ajusteestcod")).inteiro(), 97001);
    Clicar(j, "tbImprimir");
    EXPECT_EQ(relatorio, QStringLiteral("zb_ajuste_estoque"));
    EXPECT_TRUE(parametros.contains(qMakePair(QStringLiteral("P_AJUSTECOD"), QStringLiteral("97001"))));
    Clicar(j, "tbListagem");
    EXPECT_EQ(FormImprRegistro::Titulo, QStringLiteral("Listagem de Ajuste"));
    EXPECT_EQ(FormImprRegistro::Linhas, 2);
    DefinirExibidorRelatorio({});
    delete j;
}

} // namespace
