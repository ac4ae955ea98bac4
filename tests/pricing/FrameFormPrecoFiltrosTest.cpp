// The filter frame of the price formation as the user drives its lists: several products,
// companies and books chosen at once ("VÁRIOS", the codes in the description) select exactly
// those rows; choosing a representative or a customer group from its list empties the book
// choice, while giving the list up or typing the code keeps it.
#include "pricing/FormacaoPrecosDados.h"
#include "registers/parties/CadastroTeste.h"

#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/search/FormLAvanc.h"
#include "framework/search/FormPesquisa.h"
#include "framework/session/Sessao.h"
#include "pricing/formation/FormPreco.h"
#include "pricing/formation/FrameFormPrecoFiltros.h"

#include <QLineEdit>
#include <QSet>
#include <QTableView>
#include <QToolButton>

namespace {

// Opens the price formation window and works its filter frame through real clicks and key presses,
// then reads the edits back. Each list button is preceded by a call that hands resp a callback for
// the dialog about to open, so the answer has to be registered before the click. The callbacks
// find their rows by code in the list's own data set, and the tests compare the code and
// description edits with what was chosen. The first test also runs the selection and checks which
// products and books come out of the filters.
class FrameFormPrecoFiltrosTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        CriarDadosFormacaoPrecos();
        // These rows may already be there from an earlier test, so the inserts skip existing keys.
        for (const char *c : {"insert into rca (rcaparcod) values (96610) on conflict do nothing",
                              "insert into cliente_grupo (cg_codigo, cg_descricao) values (96601, 'GRUPO PRECO') on conflict do nothing"})
            ExecutarComando(QString::fromLatin1(c));
        EmpresaAtual = 96601;
    }
    void TearDown() override
    {
        // The current company is shared by the whole program, so it is put back to 0 and a later
        // test does not inherit it.
        EmpresaAtual = 0;
        CadastroTeste::TearDown();
    }
    // the multiple-choice list: the rows whose code is listed are marked, then confirmed
    void marcarNaLista(QSet<int> codigos)
    {
        // The codes are captured by value because the callback runs after this method has
        // returned.
        resp.responderCom([codigos](QWidget *d) {
            auto *f = qobject_cast<TFormLAvanc *>(d);
            if (!f) {
                // The unexpected dialog is closed before FAIL, which returns from the lambda at
                // once and would leave it open.
                qobject_cast<QDialog *>(d)->reject();
                FAIL() << "not the multiple-choice list";
            }
            TDataSet &q = *f->QueryLoc;
            f->selecionarColuna(0);
            // The code sits in field 1 here, while the single-choice list has it in field 0.
            for (int linha = 0; linha < q.quantidadeRegistros(); ++linha)
                if (codigos.contains(q.valorNaPosicao(linha, *q.campo(1)).toInt())) {
                    q.irParaPosicao(linha);
                    QTest::keyClick(f->DBGridB, Qt::Key_Space);
                }
            QTest::keyClick(f->DBGridB, Qt::Key_Return);
            // A list that Return did not close is rejected, so the test goes on to its
            // expectations instead of waiting on an open dialog.
            if (f->isVisible()) f->reject();
        });
    }
    // the single-choice list: the row of the code is chosen, or the list given up (0)
    void escolherNaLista(int codigo)
    {
        resp.responderCom([codigo](QWidget *d) {
            auto *f = qobject_cast<TFormPesquisa *>(d);
            if (!f) {
                qobject_cast<QDialog *>(d)->reject();
                FAIL() << "not the list";
            }
            TDataSet &q = *f->QueryLoc;
            bool achou = false;
            // With codigo 0 the loop never runs, achou stays false and the list is rejected below,
            // which is how a case gives the list up.
            for (int linha = 0; linha < q.quantidadeRegistros() && codigo > 0; ++linha)
                if (q.valorNaPosicao(linha, *q.campo(0)).toInt() == codigo) {
                    q.irParaPosicao(linha);
                    achou = true;
                }
            if (achou) QTest::keyClick(f->DBGridB, Qt::Key_Return);
            if (f->isVisible()) f->reject();
        });
    }
};

TEST_F(FrameFormPrecoFiltrosTest, VariosProdutosEmpresasELivros)
{
    TFormPreco *j = abrir<TFormPreco>();
    TFrameFormPrecoFiltros *f = j->FrameFormPrecoFiltros1;

    marcarNaLista({96601, 96603});
    f->bbPro->click();
    EXPECT_EQ(f->EditProCod->text(), QStringLiteral("VÁRIOS"));
    QStringList produtos = f->EditProDes->text().split(u',');
    // The codes are sorted so that the order in which the frame joins them does not matter.
    produtos.sort();
    EXPECT_EQ(produtos, (QStringList{"96601", "96603"}));
    EXPECT_EQ(f->Filtros().produtos.size(), 2);

    marcarNaLista({96601, 96602});
    f->bbEmp->click();
    EXPECT_EQ(f->EditEmpCod->text(), QStringLiteral("VÁRIOS"));

    marcarNaLista({9661, 9663});
    f->bbLP->click();
    EXPECT_EQ(f->EditLPCod->text(), QStringLiteral("VÁRIOS"));
    QStringList livros = f->EditLPDes->text().split(u',');
    livros.sort();
    EXPECT_EQ(livros, (QStringList{"9661", "9663"}));

    j->bbSel->click();
    // Only 96601 and 96603 were marked, so 96602 must also be out of reach of posicionarProduto
    // below.
    EXPECT_EQ(j->quantidadeProdutos(), 2);
    ASSERT_TRUE(j->posicionarProduto(96601));
    QStringList vistos;
    for (const auto &l : j->linhasProdutoAtual()) vistos << QString::number(l.lpcod);
    EXPECT_EQ(vistos, (QStringList{"9661", "9663"})) << "the two chosen books, each in its own company";
    EXPECT_FALSE(j->posicionarProduto(96602));

    // leaving the code edit showing "VÁRIOS" keeps the choice
    f->EditProCod->setFocus();
    // Moving the focus away makes the code edit handle its exit, which must not treat the word as
    // a typed code.
    f->EditForn->setFocus();
    EXPECT_EQ(f->EditProCod->text(), QStringLiteral("VÁRIOS"));
    EXPECT_EQ(f->Filtros().produtos.size(), 2);

    // one product marked is a plain choice
    marcarNaLista({96602});
    f->bbPro->click();
    EXPECT_EQ(f->EditProCod->text(), QStringLiteral("96602"));
    EXPECT_EQ(f->EditProDes->text(), QStringLiteral("FEIJAO F"));
    delete j;
}

TEST_F(FrameFormPrecoFiltrosTest, RepresentanteOuGrupoEscolhidoLimpaOLivro)
{
    TFormPreco *j = abrir<TFormPreco>();
    TFrameFormPrecoFiltros *f = j->FrameFormPrecoFiltros1;
    // The book is set again before each case, since a case that empties it would leave nothing for
    // the next one to check.
    const auto livroEscolhido = [f] {
        f->EditLPCod->setText(QStringLiteral("9661"));
        f->EditLPDes->setText(QStringLiteral("LIVRO A"));
    };
    struct Caso {
        const char *nome;
        QToolButton *botao;
        QLineEdit *codigo;
        int escolha;
        bool limpa;
    };
    // Each button is tried both ways: the given-up case shows that opening the list alone does not
    // empty the book.
    const Caso casos[] = {
        {"representative given up", f->bbRCA, f->EditRCACod, 0, false},
        {"representative chosen", f->bbRCA, f->EditRCACod, 96610, true},
        {"group given up", f->bbGrupoCli, f->EditGrupoCliCod, 0, false},
        {"group chosen", f->bbGrupoCli, f->EditGrupoCliCod, 96601, true},
    };
    for (const Caso &c : casos) {
        f->EditRCACod->clear();
        f->EditGrupoCliCod->clear();
        livroEscolhido();
        escolherNaLista(c.escolha);
        c.botao->click();
        // Emptiness is compared with limpa, so the same line checks that the book was emptied or
        // that it was kept.
        EXPECT_EQ(f->EditLPCod->text().isEmpty(), c.limpa) << c.nome;
        EXPECT_EQ(f->EditLPDes->text().isEmpty(), c.limpa) << c.nome;
        if (c.escolha > 0) { EXPECT_EQ(c.codigo->text(), QString::number(c.escolha)) << c.nome; }
    }
    // a typed representative keeps the book
    f->EditRCACod->clear();
    livroEscolhido();
    f->EditRCACod->setFocus();
    // The code is typed with key events rather than setText, so the edit sees it as user input,
    // and the focus change that follows ends the entry.
    QTest::keyClicks(f->EditRCACod, QStringLiteral("96610"));
    f->EditForn->setFocus();
    EXPECT_EQ(f->EditLPCod->text(), QStringLiteral("9661"));
    delete j;
}

} // namespace
