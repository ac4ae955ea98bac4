// The production road over the demo as a new user walks it: the cake's composition shown with
// its totals and its change refused while an order is open, an order of 2 compositions typed
// and saved, and an entry of that order with its lot, the bad quantity refused in the grid.
#include "ProducaoTeste.h"

#include "framework/crud/BarraCadastro.h"
#include "framework/data/FormatoCampo.h"
#include "production/composition/ComposicaoProduto.h"
#include "production/composition/window/FormCompPro.h"
#include "production/entry/window/FormNFEP.h"
#include "production/orders/window/FormOP.h"
#include "support/Usuario.h"
#include "support/DireitosTeste.h"
#include "support/JanelaTeste.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

class FormProducaoTest : public ProducaoTeste {
protected:
    void SetUp() override
    {
        ProducaoTeste::SetUp();
        for (const char *chave : {"formcomppro", "formop", "formnfep"}) DarDireitos(QStringLiteral("demo"), QString::fromLatin1(chave), true, true, true);
    }
    void TearDown() override
    {
        EXPECT_EQ(resp.naoEsperados(), 0) << resp.textos().join(QStringLiteral(" / ")).toStdString();
        ProducaoTeste::TearDown();
    }
    static void clicar(QWidget *j, const char *botao) { BotaoBarra(j, QString::fromLatin1(botao))->click(); }
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
};

TEST_F(FormProducaoTest, ComposicaoOrdemEEntrada)
{
    {
        TFormCompPro j;
        j.definirChaveMenu(QStringLiteral("formcomppro"));
        AtivarJanela(&j);
        j.EditPro->setText(QString::number(Bolo));
        j.AbrirProduto();
        j.HabilitarEdicao(2);
        EXPECT_EQ(j.LabelItens->text(), QStringLiteral("Itens: 3"));
        EXPECT_EQ(j.LabelCustoMP->text(), QStringLiteral("R$ 2,56"));
        EXPECT_EQ(j.LabelPeso->text(), QStringLiteral("Peso: 0,710"));
        EXPECT_EQ(j.LabelCustoTotal->text(), QStringLiteral("Custo total da produção: 7,06"));
        EXPECT_EQ(j.GridMP->rowCount(), 3);
        resp.responder(QStringLiteral("OK"));
        clicar(&j, "tbAlterar");
        EXPECT_TRUE(resp.ultimoTexto().contains(kComposicaoComOrdemAberta));
        EXPECT_EQ(j.modo(), 2);
    }
    int ordem = 0;
    {
        TFormOP j;
        j.definirChaveMenu(QStringLiteral("formop"));
        AtivarJanela(&j);
        clicar(&j, "tbNovo");
        ASSERT_TRUE(j.edicao().editando);
        j.Editcodpro->setText(QString::number(Bolo));
        j.BuscarProdutoDigitado();
        EXPECT_EQ(j.EditDes->text(), QStringLiteral("BOLO CASEIRO DE FUBA 500G"));
        EXPECT_EQ(j.EditQtdeAcab->text(), QStringLiteral("12"));
        EXPECT_EQ(j.GridProMP->rowCount(), 3);
        // a quantity that is not a number
        j.EditQtde->setText(QStringLiteral("0"));
        resp.responder(QStringLiteral("OK"));
        j.IncluirItem();
        EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("A quantidade deve ser maior que zero!")));
        j.EditQtde->setText(QStringLiteral("2"));
        j.IncluirItem();
        ASSERT_EQ(j.edicao().ordem.itens.size(), 1);
        j.MemoObs->setPlainText(QStringLiteral("TESTE DE ESTRADA"));
        clicar(&j, "tbGravar");
        ordem = j.edicao().ordem.opcod;
        ASSERT_GT(ordem, 0);
        EXPECT_FALSE(j.edicao().editando);
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select opobs from op where opcod = :0"), ordem)), QStringLiteral("TESTE DE ESTRADA"));
    }
    {
        TFormNFEP j;
        j.definirChaveMenu(QStringLiteral("formnfep"));
        AtivarJanela(&j);
        j.CarregarOrdem(ordem);
        j.HabilitarEntrada(false);
        ASSERT_EQ(j.GridItens->rowCount(), 1);
        EXPECT_FALSE(j.GroupLotes->isHidden());
        resp.responder(QStringLiteral("OK"));
        j.EditarCelula(0, 8, QStringLiteral("abc"));
        EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("A quantidade deve ser maior que zero!")));
        j.EditarCelula(0, 8, QStringLiteral("2"));
        EXPECT_EQ(j.GridItens->item(0, 8)->text(), QStringLiteral("2,00"));
        // the lot typed as the user types it: its code, Enter (past the list buttons and the
        // read-only name, never into them), the quantity, Enter
        Usuario u(&j);
        ASSERT_TRUE(u.focar(QStringLiteral("EditLote")));
        u.digitar(QString::number(Lote(1)));
        u.enter();
        EXPECT_EQ(Usuario::foco(), j.EditQtdeLote) << Usuario::nomeFoco().toStdString();
        EXPECT_FALSE(j.EditLoteDes->text().isEmpty()) << "the lot is described";
        u.digitar(QStringLiteral("2"));
        u.enter();
        EXPECT_EQ(j.GridLotes->rowCount(), 1);
        // the unit's accounting cost the grid shows (a composition gives 12 cakes)
        const QString custoMostrado = j.GridItens->item(0, 4)->text();
        EXPECT_EQ(custoMostrado, QStringLiteral("0,59"));
        resp.responder(QStringLiteral("Sim"));
        resp.responder(QStringLiteral("OK"));
        clicar(&j, "tbGravar");
        EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Entrada de produção gravada com sucesso!"))) << resp.ultimoTexto().toStdString();
        // the cake's stock cost is the unit's, not the composition's 7,06
        EXPECT_EQ(FormatarNumero(QStringLiteral("#,##0.00"), Estoque(Bolo, "estcustoreal")), custoMostrado);
        EXPECT_LT(Estoque(Bolo, "estcustocompra"), Decimal(1));
        EXPECT_EQ(Numero(QStringLiteral("select opiqtdeate from opi where opiopcod = :0"), ordem), Decimal(2));
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select opsta from op where opcod = :0"), ordem)), QStringLiteral("PD"));
        EXPECT_FALSE(j.emEntrada());
    }
}

} // namespace
