/*
 * Exercises confirmed deletion, the display of dataset errors and the filling of description edits
 * on rows of t_pesq. The dialogs are answered by RespondedorDialogos, so each answer must be
 * queued before the call that opens the dialog, in the order the dialogs appear. The fixture opens
 * the dataset that the routines reach through the data source.
 */
#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/data/ErroDataSet.h"
#include "framework/core/Excecao.h"
#include "framework/data/FonteDados.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/input/VinculoCampo.h"
#include "support/TabelaPesquisa.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Starts each test with an open dataset of two rows, the count that the deletion checks rely on.
class RotinasCadastroPesquisaTest : public TesteComPesquisa {
protected:
    void SetUp() override
    {
        TesteComPesquisa::SetUp();
        ds.definirSQL(QStringLiteral("select cod, nome from t_pesq where cod in (1, 2) order by cod"));
        ds.abrir();
    }
    TDataSet ds;
    // Declared after ds because it holds its address: members are destroyed in reverse order, so
    // the source goes before the dataset.
    TFonteDados fonte{&ds};
};

TEST_F(RotinasCadastroPesquisaTest, ConfirmarExcluirRegistro)
{
    RespondedorDialogos::instancia().responder(QStringLiteral("Não"));
    EXPECT_FALSE(ConfirmarExcluirRegistro(&fonte, QStringLiteral("MARIA"), QStringLiteral("a Localidade")));
    // section with 1 skips the first line of the message, so its wording is not checked here.
    EXPECT_EQ(RespondedorDialogos::instancia().ultimoTexto().section(u'\n', 1),
              QStringLiteral("tem certeza que deseja excluir a Localidade\n\"MARIA\"?"));
    EXPECT_EQ(ds.quantidadeRegistros(), 2);
    // a delete the dataset refuses is shown as a warning
    ds.antesExcluir = [](TDataSet &) { throw Excecao(QStringLiteral("Localidade em uso.")); };
    // Two dialogs follow one call: the question takes "Sim", then the warning takes "OK". The
    // exception thrown by the hook ends inside the routine, which returns false.
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_FALSE(ConfirmarExcluirRegistro(&fonte, QStringLiteral("MARIA"), QStringLiteral("a Localidade")));
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Localidade em uso.")));
    EXPECT_EQ(ds.quantidadeRegistros(), 2);
    // The hook is removed so that the same call can now go through and bring the count from 2 to
    // 1.
    ds.antesExcluir = nullptr;
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    EXPECT_TRUE(ConfirmarExcluirRegistro(&fonte, QStringLiteral("MARIA"), QStringLiteral("a Localidade")));
    EXPECT_EQ(ds.quantidadeRegistros(), 1);
}

TEST_F(RotinasCadastroPesquisaTest, ErroDoCampoMostraSuaPagina)
{
    QWidget janela;
    // The pages and the edit get a parent inside janela, which frees them when it leaves the
    // scope.
    auto *paginas = new QTabWidget(&janela);
    new QVBoxLayout(&janela);
    janela.layout()->addWidget(paginas);
    paginas->addTab(new QWidget, QStringLiteral("Geral"));
    auto *outra = new QWidget;
    auto *edit = new QLineEdit(outra);
    paginas->addTab(outra, QStringLiteral("Outros"));
    // This binding links the edit to the field, and the error carries only the field; the edit to
    // focus has to be found from there.
    VincularCampo(edit, &fonte, QStringLiteral("nome"));
    TCampo &nome = ds.campo(QStringLiteral("nome"));
    nome.definirTag(1);
    AtivarJanela(&janela);
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    MostrarExcecaoDataSet(ErroDataSet(QStringLiteral("Nome inválido."), &nome), paginas);
    // Page 0 was showing before the call, so index 1 proves that the page was switched.
    EXPECT_EQ(paginas->currentIndex(), 1);
    EXPECT_EQ(janela.focusWidget(), edit);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Nome inválido.")));

    // The dataset goes into edit mode first because the next call sets a field to null.
    ds.editar();
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    // The error names nome, but the field cleared is the one passed as second argument, cod.
    MostrarExcecaoLimparCampo(ErroDataSet(QStringLiteral("Código inválido."), &nome), ds.campo(QStringLiteral("cod")));
    EXPECT_TRUE(ds.campo(QStringLiteral("cod")).nulo());
}

TEST_F(RotinasCadastroPesquisaTest, PreencherDescricao)
{
    QLineEdit a, b;
    a.setText(QStringLiteral("x"));
    // Key 0 counts as empty: the "x" put in a beforehand must be gone.
    PreencherDescricao(QStringLiteral("select nome, fantasia from t_pesq where cod = :0"), 0, {&a, &b});
    EXPECT_EQ(a.text(), QString()) << "an empty key clears without a query";
    // The columns fill the edits in select order, nome into a and fantasia into b.
    PreencherDescricao(QStringLiteral("select nome, fantasia from t_pesq where cod = :0"), 1000, {&a, &b});
    EXPECT_EQ(a.text(), QStringLiteral("ZULMIRA"));
    EXPECT_EQ(b.text(), QStringLiteral("z"));
}

} // namespace
