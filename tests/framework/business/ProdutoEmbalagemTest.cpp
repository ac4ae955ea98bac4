/*
 * Drives BuscarProdutoEmbalagem through real widgets, the way a window with a product row would.
 * The button's caption selects whether the typed text is a product code, a reference or a barcode.
 * One sellable packaging fills the row silently, several open a dialog to choose from, and no
 * match opens the caller's own search. Dialogs run inside the call, so each test hands its answer
 * to RespondedorDialogos beforehand. The globals EmpresaAtual and PesquisaAberta also steer the
 * result and are set again for each test.
 */
#include "framework/data/DataSet.h"
#include "framework/core/Excecao.h"
#include "framework/search/FormPesquisa.h"
#include "framework/search/GlobaisPesquisa.h"
#include "framework/business/ProdutoEmbalagem.h"
#include "framework/session/Sessao.h"
#include "support/JanelaTeste.h"
#include "support/ProdutosEmbalagens.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The caller's fallback search; its opening words let a test tell this window from the packaging
// dialog.
const QString SqlPesquisa = QStringLiteral("select procod, prodes from pro where prodes like :0 order by prodes");

// The order-approval window's product row: code, packaging, the search button, description.
struct LinhaProduto {
    // janela has to stay the first member: members are built in declaration order and the others
    // take it as parent. It also deletes them, so there is no delete here.
    QWidget janela;
    QLineEdit *codigo = new QLineEdit(&janela);
    QLineEdit *embalagem = new QLineEdit(&janela);
    QPushButton *botao = new QPushButton(QStringLiteral("Pro."), &janela);
    QLineEdit *descricao = new QLineEdit(&janela);
    QLineEdit *outra = new QLineEdit(&janela);
    LinhaProduto()
    {
        auto *l = new QVBoxLayout(&janela);
        // The casts give the braced list a single element type, since the pointers are to
        // different widget classes.
        for (QWidget *w : {static_cast<QWidget *>(codigo), static_cast<QWidget *>(embalagem), static_cast<QWidget *>(botao),
                           static_cast<QWidget *>(descricao), static_cast<QWidget *>(outra)})
            l->addWidget(w);
    }
    // The packaging edit is deliberately left alone. Whatever an earlier call put there counts as
    // typed, so a test that wants a fresh choice must clear it first.
    bool buscar(const QString &busca, const QString &texto)
    {
        botao->setText(busca);
        codigo->setText(texto);
        return BuscarProdutoEmbalagem(codigo, embalagem, botao, SqlPesquisa, {descricao, outra});
    }
};

class ProdutoEmbalagemTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        CriarProdutosEmbalagens();
        // Drops answers and texts left by an earlier test, so that the counts checked in TearDown
        // belong to this one.
        RespondedorDialogos::instancia().limpar();
        EmpresaAtual = 1;
        PesquisaAberta = false;
    }
    void TearDown() override
    {
        // Fails a test when a dialog appeared that nobody had prepared for, or when a prepared
        // answer was never used.
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
        EmpresaAtual = 0;
    }
};

TEST_F(ProdutoEmbalagemTest, UmaEmbalagemVendavelPreencheSemDialogo)
{
    // A barcode settles the packaging by itself: 7890000000201 gives packaging 20 of product 200
    // and 7890000000200 gives packaging 10, although that product has two and would otherwise ask.
    struct Caso {
        const char *busca, *texto, *descricao;
        int embalagem, produto;
    } casos[] = {
        {"Pro.", "100", "ARROZ TIO JOAO PCT 1KG", 10, 100},       // its CX 12 is not sellable
        {"Ref.", "REF-A", "ARROZ TIO JOAO PCT 1KG", 10, 100},
        {"Cód.", "7890000000201", "FEIJAO CAMIL FD 10X1KG", 20, 200},   // the barcode's own packaging
        {"Cód.", "7890000000200", "FEIJAO CAMIL PCT 1KG", 10, 200},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        LinhaProduto l;
        l.embalagem->clear();
        EXPECT_TRUE(l.buscar(QString::fromUtf8(c.busca), QString::fromLatin1(c.texto)));
        EXPECT_EQ(l.codigo->text(), QString::number(c.produto)) << "a reference or barcode becomes the product code";
        EXPECT_EQ(l.embalagem->text(), QString::number(c.embalagem));
        EXPECT_EQ(l.descricao->text(), QString::fromLatin1(c.descricao));
        // An empty text list proves that no dialog was answered on the way.
        EXPECT_TRUE(RespondedorDialogos::instancia().textos().isEmpty());
    }
}

TEST_F(ProdutoEmbalagemTest, VariasEmbalagensAbremODialogoDoProduto)
{
    LinhaProduto l;
    AtivarJanela(&l.janela);
    l.codigo->setFocus();
    QStringList produtos;
    QStringList estoques;
    // The handler runs while buscar is still waiting for the dialog, so it is registered before
    // the call and fills the lists by reference.
    RespondedorDialogos::instancia().responderCom([&](QWidget *d) {
        auto *f = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(f);
        TDataSet &q = *f->QueryLoc;
        for (int i = 0; i < q.quantidadeRegistros(); ++i) {
            produtos << q.valorNaPosicao(i, *q.campo(0)).toString();
            estoques << ValorDecimal(q.valorNaPosicao(i, *q.campo(5))).paraTexto();
        }
        // Moves the dialog to packaging 20 so that Return picks that row and not the one it opened
        // on.
        ASSERT_TRUE(q.localizar(QStringLiteral("embalagem"), 20));
        QTest::keyClick(f->DBGridB, Qt::Key_Return);
        // If Return did not close the dialog it is rejected here, otherwise buscar would never
        // return and the test would hang.
        if (f->isVisible()) f->reject();
    });
    EXPECT_TRUE(l.buscar(QStringLiteral("Ref."), QStringLiteral("REF-B")));
    EXPECT_EQ(produtos, (QStringList{QStringLiteral("200"), QStringLiteral("200")})) << "only that product's packagings";
    // Sorted because the order of the dialog's rows is not under test; as text, "9" comes before
    // "90".
    estoques.sort();
    EXPECT_EQ(estoques, (QStringList{QStringLiteral("9"), QStringLiteral("90")})) << "stock free for sale, per packaging";
    EXPECT_EQ(l.codigo->text(), QStringLiteral("200"));
    EXPECT_EQ(l.embalagem->text(), QStringLiteral("20"));

    // the user gives up: the product stays, the packaging is still to be chosen
    l.embalagem->clear();
    // The packaging was cleared just before, since the 20 from the first search would have counted
    // as typed and no dialog would open. After Escape the result is false and the description
    // names the product without a packaging.
    RespondedorDialogos::instancia().responderTecla(Qt::Key_Escape);
    EXPECT_FALSE(l.buscar(QStringLiteral("Pro."), QStringLiteral("200")));
    EXPECT_EQ(l.codigo->text(), QStringLiteral("200"));
    EXPECT_EQ(l.descricao->text(), QStringLiteral("FEIJAO CAMIL"));
    EXPECT_EQ(l.embalagem->text(), QString());
}

TEST_F(ProdutoEmbalagemTest, NadaEncontradoAbreAPesquisaDoChamador)
{
    struct Caso {
        const char *busca, *texto;
    } casos[] = {
        {"Pro.", "999"},
        {"Pro.", "300"},                   // sold by another company
        {"Pro.", "400"},                   // not open for sale
        {"Ref.", "REF-Z"},
        {"Cód.", "7890000000130"},         // a packaging that is not sellable
        {"Cód.", "1' or '1'='1"},          // typed text is only ever a value
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        LinhaProduto l;
        QString sqlVisto;
        // The SQL is copied while the form is still open, and rejecting the form makes buscar
        // return false.
        RespondedorDialogos::instancia().responderCom([&sqlVisto](QWidget *d) {
            auto *f = qobject_cast<TFormPesquisa *>(d);
            ASSERT_TRUE(f);
            sqlVisto = f->QueryLoc->sql();
            f->reject();
        });
        EXPECT_FALSE(l.buscar(QString::fromUtf8(c.busca), QString::fromLatin1(c.texto)));
        // A dialog starting with the caller's select shows that the fallback search was opened,
        // not the packaging choice.
        EXPECT_TRUE(sqlVisto.startsWith(QStringLiteral("select procod, prodes from pro"))) << sqlVisto.toStdString();
    }
}

TEST_F(ProdutoEmbalagemTest, CasosSemBusca)
{
    // One row serves the whole test, so each step starts from what the previous one left in the
    // edits.
    LinhaProduto l;
    // a packaging already typed: the description of product and packaging
    l.embalagem->setText(QStringLiteral("20"));
    // Product 200 has two packagings and would ask, but the 20 already typed settles the choice.
    EXPECT_TRUE(l.buscar(QStringLiteral("Pro."), QStringLiteral("200")));
    EXPECT_EQ(l.descricao->text(), QStringLiteral("FEIJAO CAMIL FD 10X1KG"));

    // an empty code empties the row and lets the next code be remembered
    l.outra->setText(QStringLiteral("X"));
    // Set to false first so that the true expected below can only come from the call.
    PodeMemorizar = false;
    EXPECT_FALSE(l.buscar(QStringLiteral("Pro."), QString()));
    EXPECT_EQ(l.embalagem->text(), QString());
    EXPECT_EQ(l.descricao->text(), QString());
    EXPECT_EQ(l.outra->text(), QString());
    EXPECT_TRUE(PodeMemorizar);

    // while a lookup dialog is open nothing happens
    PesquisaAberta = true;
    // Product 100 would be found at once, so the false result and the still empty description come
    // from the open-dialog flag alone.
    EXPECT_FALSE(l.buscar(QStringLiteral("Pro."), QStringLiteral("100")));
    EXPECT_EQ(l.descricao->text(), QString());
    PesquisaAberta = false;

    // a code or packaging that is no integer is refused in the system's words, nothing filled
    for (const char *codigo : {"abc", "1.5"}) {
        SCOPED_TRACE(codigo);
        l.embalagem->clear();
        // A plain EXPECT_THROW could not check the message, hence the try block; ADD_FAILURE
        // catches the case where nothing is thrown.
        try {
            l.buscar(QStringLiteral("Pro."), QString::fromLatin1(codigo));
            ADD_FAILURE() << "no error";
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), QStringLiteral("Valor inválido para o campo."));
        }
        // Now the code is valid and the packaging is not, and the error must come before the
        // description is filled.
        l.embalagem->setText(QStringLiteral("x"));
        EXPECT_THROW(l.buscar(QStringLiteral("Pro."), QStringLiteral("100")), Excecao);
        EXPECT_EQ(l.descricao->text(), QString());
    }
    EXPECT_TRUE(RespondedorDialogos::instancia().textos().isEmpty());
}

} // namespace
