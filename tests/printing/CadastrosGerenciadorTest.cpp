// The registers of the print manager: the layouts of an operation added and removed from the
// operation's window, and one layout saved in its own register with the file name as typed.
#include "framework/core/Excecao.h"
#include "printing/GerenciadorImpressao.h"
#include "printing/registers/FormCadGerImpr.h"
#include "printing/registers/FormOpGerImpr.h"
#include "printing/registers/LayoutsOperacao.h"
#include "registers/parties/CadastroTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Adds, lists and removes print layouts, first through the functions that work on an operation's
// code, then through the operation's window and the layout's own register. Each test finds its
// operation by key, acts, and compares what the functions or the window return with what the
// database holds. The base class supplies the database and the helpers that open windows, type and
// click; dialog answers are queued before the click that raises the dialog.
class CadastrosGerenciadorTest : public CadastroTeste {
protected:
    // Finds the operation's code by its exact key, so the tests do not depend on the numbers a
    // database happens to have given.
    static int Operacao(const char *sigla)
    {
        return ValorInteiro(SelecionarValor(QStringLiteral("select opgerimprcodigo from operacaogerimpr where opgerimprsigla = :0"),
                                            QString::fromLatin1(sigla)));
    }
};

// One layout that must be refused, with a piece of the message expected for it.
struct TCasoLayoutInvalido {
    const char *caso;
    // False makes the loop use code 999999, taken to belong to no operation, in place of the real
    // one.
    bool operacaoValida;
    // Filled in the order description, type, default flag, file name.
    TNovoLayout layout;
    const char *mensagem;
};

TEST_F(CadastrosGerenciadorTest, LayoutsDaOperacaoIncluidosEExcluidos)
{
    const int operacao = Operacao("MAPA_SEP_PED");
    ASSERT_GT(operacao, 0) << "every key printed today has its operation";
    const int antes = Contar(QStringLiteral("select count(*) from gerimpr"));
    // Each case spoils a single value and keeps the rest valid, so the message can only be about
    // that one. A description of two blanks counts as empty, and 'X' is refused as a type while
    // 'M' and 'J' are accepted.
    const TCasoLayoutInvalido casos[] = {
        {"no operation", false, {QStringLiteral("MAPA"), QStringLiteral("M"), false, QStringLiteral("x")}, "Grave a operação"},
        {"no description", true, {QStringLiteral("  "), QStringLiteral("M"), false, QStringLiteral("x")}, "\"Descrição\""},
        {"no file", true, {QStringLiteral("MAPA"), QStringLiteral("J"), false, QString()}, "\"Arquivo\""},
        {"no type", true, {QStringLiteral("MAPA"), QStringLiteral("X"), false, QStringLiteral("x")}, "\"Tipo\""},
    };
    for (const TCasoLayoutInvalido &c : casos) {
        try {
            // Returning normally is the failure here: the next line is reached only if the layout
            // was accepted.
            IncluirLayoutOperacao(c.operacaoValida ? operacao : 999999, c.layout);
            ADD_FAILURE() << c.caso;
        } catch (const Excecao &e) {
            EXPECT_TRUE(e.mensagem().contains(QString::fromUtf8(c.mensagem))) << c.caso << ": " << e.what();
        }
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from gerimpr")), antes) << "nothing written";

    const int novo = IncluirLayoutOperacao(operacao, {QStringLiteral("MAPA POR PEDIDO"), QStringLiteral("M"), true, QStringLiteral("zb_mapa_sep_ped_lay02")});
    const QList<TLayoutImpressao> layouts = LayoutsDaOperacao(operacao);
    // The operation already had a layout, so with the new one there are at least two; the new one
    // is expected last.
    ASSERT_GE(layouts.size(), 2);
    EXPECT_EQ(layouts.last().codigo, novo);
    EXPECT_EQ(layouts.last().arquivo, QStringLiteral("zb_mapa_sep_ped_lay02")) << "letter case kept";
    EXPECT_EQ(layouts.last().padrao, QStringLiteral("S"));
    // The same layouts must come back whether asked for by the operation's code or by its key.
    EXPECT_EQ(LayoutsImpressao(QStringLiteral("MAPA_SEP_PED")).size(), layouts.size());
    EXPECT_TRUE(LayoutsImpressao(QStringLiteral("mapa_sep_ped")).isEmpty()) << "keys compared exactly";
    ExcluirLayoutOperacao(operacao, novo);
    // The list was taken before the removal, so its size less one is what should remain.
    EXPECT_EQ(LayoutsDaOperacao(operacao).size(), layouts.size() - 1);
    // A second removal of the same code must throw, not pass quietly as if it had deleted
    // something.
    EXPECT_ANY_THROW(ExcluirLayoutOperacao(operacao, novo));
}

TEST_F(CadastrosGerenciadorTest, JanelaDaOperacaoListaIncluiEExcluiLayouts)
{
    // QPointer turns null if the window is destroyed meanwhile, so the delete at the end cannot
    // hit it twice.
    QPointer<TFormOpGerImpr> j = abrir<TFormOpGerImpr>();
    MostrarRegistro(j, Operacao("ROMANEIO"));
    EXPECT_EQ(j->DBEditSigla->text(), QStringLiteral("ROMANEIO"));
    // Must stop the test on failure: item() returns null for a row that does not exist, and the
    // next lines dereference it.
    ASSERT_EQ(j->GridLayouts->rowCount(), 1);
    EXPECT_EQ(j->GridLayouts->item(0, 1)->text(), QStringLiteral("J"));
    EXPECT_EQ(j->GridLayouts->item(0, 2)->text(), QStringLiteral("S"));

    // an incomplete layout is refused; a complete one is listed
    resp.responder(QStringLiteral("OK"));
    // Clicked with the fields still empty; the description is the first one complained about.
    j->bbIncluirLayout->click();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Campo \"Descrição\" deve ser preenchido!"))) << resp.ultimoTexto().toStdString();
    j->EditDescricao->setText(QStringLiteral("ROMANEIO MATRICIAL"));
    j->ComboTipo->setCurrentIndex(1);
    j->EditArquivo->setText(QStringLiteral("romaneio"));
    j->bbIncluirLayout->click();
    ASSERT_EQ(j->GridLayouts->rowCount(), 2);
    EXPECT_EQ(j->GridLayouts->item(1, 0)->text(), QStringLiteral("ROMANEIO MATRICIAL"));
    EXPECT_EQ(j->GridLayouts->item(1, 1)->text(), QStringLiteral("M"));
    // The default flag was not touched, so the new layout is listed as 'N' and the first one keeps
    // its 'S'.
    EXPECT_EQ(j->GridLayouts->item(1, 2)->text(), QStringLiteral("N"));
    // The input is emptied after a successful addition, ready for the next layout.
    EXPECT_TRUE(j->EditDescricao->text().isEmpty());

    // removed after the question; the operation with layouts is not deleted
    j->GridLayouts->setCurrentCell(1, 0);
    resp.responder(QStringLiteral("Sim"));
    j->bbExcluirLayout->click();
    EXPECT_EQ(j->GridLayouts->rowCount(), 1);
    // Asked of the database as well as the grid: the removal takes effect at once, without saving
    // the operation.
    EXPECT_EQ(LayoutsImpressao(QStringLiteral("ROMANEIO")).size(), 1);
    delete j;
}

TEST_F(CadastrosGerenciadorTest, LayoutGravadoComOArquivoComoDigitado)
{
    QPointer<TFormCadGerImpr> j = abrir<TFormCadGerImpr>();
    Clicar(j, "tbNovo");
    // Typed in lower case on purpose: the description is stored in upper case, while the file name
    // below must stay as typed.
    Digitar(j->controle(QStringLiteral("DBEditRelatorio")), QStringLiteral("mapa programado"));
    Digitar(j->controle(QStringLiteral("DBEditOperacao")), QString::number(Operacao("MAPA_SEP_PED")));
    Digitar(j->controle(QStringLiteral("DBEditArquivo")), QStringLiteral("zb_mapa_sep_ped_lay04"));
    auto *tipo = qobject_cast<QComboBox *>(j->controle(QStringLiteral("DBComboTipo")));
    tipo->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt sends only for a choice made by the user,
    // so the test emits it by hand.
    emit tipo->activated(1);
    Clicar(j, "tbGravar");
    const int codigo = j->QueryCadastro.campo(QStringLiteral("gerimprcodigo")).inteiro();
    ASSERT_GT(codigo, 0);
    // Reads the stored row itself, not the window's fields; the values come in the order of the
    // select.
    const QVariantList linha = SelecionarValor(QStringLiteral("select gerimprrelatorio, gerimprarquivo, gerimprtipo, gerimprpadrao from gerimpr"
                                                              " where gerimprcodigo = :0"),
                                               codigo)
                                   .toList();
    EXPECT_EQ(linha.value(0).toString(), QStringLiteral("MAPA PROGRAMADO"));
    EXPECT_EQ(linha.value(1).toString(), QStringLiteral("zb_mapa_sep_ped_lay04"));
    EXPECT_EQ(linha.value(2).toString(), QStringLiteral("M"));
    EXPECT_EQ(linha.value(3).toString(), QStringLiteral("N"));
    delete j;
}

} // namespace
