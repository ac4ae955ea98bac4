// The count entry window offscreen: a count typed and saved, a count below the committed
// stock refused, the give-up and the closing freeing only the user's own hold.
#include "InventarioTeste.h"

#include "stock/counts/AberturaInventario.h"
#include "stock/counts/ContagemInventario.h"
#include "stock/counts/FrmContagemEst.h"
#include "stock/counts/ImpressaoContagem.h"

#include "framework/output/ImpressaoRAV.h"
#include "support/EscolhaPesquisa.h"

#include <QApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QTextDocument>

#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

namespace {

class FrmContagemEstTest : public InventarioTeste {
protected:
    static QString marcas()
    {
        return ValorTexto(SelecionarValor(QStringLiteral(
            "select inv_funparcod_contando_1 || '/' || inv_funparcod_contando_2 from inventario where inv_sta = 'AB'")));
    }
    static int linhaDe(TFrmContagemEst *j, int produto)
    {
        for (int r = 0; r < j->Itens->rowCount(); ++r)
            if (j->Itens->item(r, 0)->text() == QString::number(produto)) return r;
        return -1;
    }
};

TEST_F(FrmContagemEstTest, ContagemDigitadaEGravada)
{
    const int n = AbrirInventario(Empresa, Funcionario, false, {}, this);
    QPointer<TFrmContagemEst> j = abrir<TFrmContagemEst>();
    EXPECT_FALSE(j->tbGravar->isEnabled());
    j->tbNova->click();
    ASSERT_TRUE(j->Digitando()) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(marcas(), QStringLiteral("7210/0"));
    EXPECT_EQ(j->Itens->rowCount(), 3);
    EXPECT_EQ(j->Itens->item(0, 1)->text(), QStringLiteral("ARROZ"));   // by description
    // below the committed stock of FEIJAO (5 reserved): refused, nothing stored
    resp.responder(QStringLiteral("OK"));
    j->Itens->item(linhaDe(j, 72002), 5)->setText(QStringLiteral("4"));
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Soma: 5"))) << resp.ultimoTexto().toStdString();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Contagem: 4"))) << resp.ultimoTexto().toStdString();
    j->Itens->item(linhaDe(j, 72002), 5)->setText(QStringLiteral("5"));
    j->Itens->item(linhaDe(j, 72001), 5)->setText(QStringLiteral("12,5"));
    resp.responder(QStringLiteral("Sim"));
    j->tbGravar->click();
    EXPECT_FALSE(j->Digitando());
    EXPECT_EQ(marcas(), QStringLiteral("0/0"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral(
                  "select string_agg(i_proid || '=' || coalesce(i_qtde1::text, '-') || '/' || coalesce(i_dif_estoque::text, '-'), ',' "
                  "order by i_proid) from itens_inventario where i_inv_id = :0"), n)),
              QStringLiteral("72001=12.5000/2.5000,72002=5.0000/-15.0000,72003=-/-"));
    EXPECT_EQ(resp.naoEsperados(), 0);
}

TEST_F(FrmContagemEstTest, ContagemDeOutroEFechamentoGuardamAMarca)
{
    AbrirInventario(Empresa, Funcionario, false, {}, this);
    auto outra = BancoTeste::novaConexao(QStringLiteral("estacao_outro"));
    ExecutarComando(QStringLiteral("update inventario set inv_funparcod_contando_1 = 7211, inv_sessao_contando_1 = :0"), outra->sessao());
    QPointer<TFrmContagemEst> j = abrir<TFrmContagemEst>();
    resp.responder(QStringLiteral("OK"));
    j->tbNova->click();
    EXPECT_FALSE(j->Digitando());
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("A contagem 1 já está sendo realizada pelo usuário: 7211 - CONTADOR DOIS")));
    // count 2 is free; Esc gives it up
    j->RadioContagem2->click();
    j->tbNova->click();
    ASSERT_TRUE(j->Digitando());
    EXPECT_EQ(marcas(), QStringLiteral("7211/7210"));
    resp.responder(QStringLiteral("Sim"));
    EXPECT_TRUE(j->Desistir());
    EXPECT_EQ(marcas(), QStringLiteral("7211/0"));
    // closing while typing: "Não" goes on without saving; the other's hold stays
    j->tbNova->click();
    resp.responder(QStringLiteral("Não"));
    j->close();
    EXPECT_EQ(marcas(), QStringLiteral("7211/0"));
    EXPECT_EQ(resp.naoEsperados(), 0);
}

TEST_F(FrmContagemEstTest, SemInventarioSoParaImpressao)
{
    QPointer<TFrmContagemEst> j = abrir<TFrmContagemEst>();
    resp.responder(QStringLiteral("Sim"));
    j->tbNova->click();
    EXPECT_FALSE(j->Digitando());
    EXPECT_EQ(j->Itens->rowCount(), 4);   // every in-line product, without count
    EXPECT_FALSE(j->tbGravar->isEnabled());
}

// The print without a loaded list reads the open inventory's products; the supplier chosen
// through its list heads the sheet; the stock column only on "ContagemEst".
TEST_F(FrmContagemEstTest, ImpressaoCaptionCoresEBuscaPorTitulo)
{
    RegistrarRelatoriosContagem();
    AbrirInventario(Empresa, Funcionario, false, {}, this);
    QPointer<TFrmContagemEst> j = abrir<TFrmContagemEst>();
    EXPECT_TRUE(j->windowTitle().endsWith(QStringLiteral(" - [ZORVANE]"))) << j->windowTitle().toStdString();
    // the supplier from its list: code and name
    ExecutarComando(QStringLiteral("insert into forn (forparcod) values (7290) on conflict do nothing"));
    resp.responderCom(EscolherNaLista(QStringLiteral("FORNECEDOR CONT")));
    j->findChild<QToolButton *>(QStringLiteral("bbForn"))->click();
    EXPECT_EQ(j->EditForn->text(), QStringLiteral("7290"));
    EXPECT_EQ(j->EditFornDes->text(), QStringLiteral("FORNECEDOR CONTAGEM"));
    QStringList impressos;
    DefinirExecutorRAV([&](QTextDocument &d, const QString &, QPageLayout::Orientation) { impressos << d.toPlainText(); });
    struct Caso {
        bool estoque;
        bool comColunaEstoque;
    };
    for (const Caso &c : {Caso{false, false}, Caso{true, true}}) {
        j->CheckImprimeEstoque->setChecked(c.estoque);
        j->tbImprimir->click();
    }
    DefinirExecutorRAV(nullptr);
    ASSERT_EQ(impressos.size(), 2) << resp.ultimoTexto().toStdString();
    for (const QString &t : impressos) {
        EXPECT_TRUE(t.contains(QStringLiteral("Fornecedor: 7290 - FORNECEDOR CONTAGEM"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("FEIJAO")) && t.contains(QStringLiteral("VACINA")));
        EXPECT_FALSE(t.contains(QStringLiteral("SEM FORNECEDOR")));   // not in the inventory
    }
    EXPECT_FALSE(impressos[0].contains(QStringLiteral("Estoque")));
    EXPECT_TRUE(impressos[1].contains(QStringLiteral("Estoque")));
    EXPECT_EQ(j->Itens->rowCount(), 0);   // the print's list is not the window's

    // browse: "Qtde" in the button colour; typing: the window colour
    j->EditForn->clear();
    j->tbNova->click();
    ASSERT_TRUE(j->Digitando());
    EXPECT_EQ(j->CorQtde(0), j->palette().color(QPalette::Base));
    EXPECT_FALSE(j->tbImprimir->isEnabled());
    // the title click searches the column; a miss is said
    const auto buscar = [](const QString &texto) {
        return [texto](QWidget *d) {
            auto *e = qobject_cast<QInputDialog *>(d);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->labelText(), QStringLiteral("Informe (o/a) Descrição."));
            e->setTextValue(texto);
            e->accept();
        };
    };
    resp.responderCom(buscar(QStringLiteral("vac")));
    j->GridProdutos->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(j->Itens->item(j->GridProdutos->currentIndex().row(), 1)->text(), QStringLiteral("VACINA"));
    resp.responderCom(buscar(QStringLiteral("XYZ")));
    resp.responder(QStringLiteral("OK"));
    j->GridProdutos->horizontalHeader()->sectionClicked(1);
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Produto não encontrado.")));
    resp.responder(QStringLiteral("Sim"));
    EXPECT_TRUE(j->Desistir());
    EXPECT_EQ(j->CorQtde(0), QColor());   // list closed
    EXPECT_EQ(resp.naoEsperados(), 0);
}

// Enter in the grid goes down the "Qtde" column, the only editable one.
TEST_F(FrmContagemEstTest, EnterDesceNaColunaQtde)
{
    AbrirInventario(Empresa, Funcionario, false, {}, this);
    QPointer<TFrmContagemEst> j = abrir<TFrmContagemEst>();
    j->tbNova->click();
    ASSERT_TRUE(j->Digitando());
    // typed in the cell's editor: Enter stores it and moves down once
    j->GridProdutos->setCurrentIndex(j->Itens->index(0, 5));
    j->GridProdutos->edit(j->GridProdutos->currentIndex());
    QWidget *editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("25"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();   // the editor's data is committed on the way back to the loop
    EXPECT_EQ(j->Itens->item(0, 5)->text(), QStringLiteral("25"));
    EXPECT_EQ(j->GridProdutos->currentIndex().row(), 1);
    // on the grid itself, Enter goes down the column
    j->GridProdutos->setFocus();
    QTest::keyClick(j->GridProdutos, Qt::Key_Return);
    EXPECT_EQ(j->GridProdutos->currentIndex().row(), 2);
    EXPECT_EQ(j->GridProdutos->currentIndex().column(), 5);
    resp.responder(QStringLiteral("Sim"));
    j->Desistir();
}

} // namespace
