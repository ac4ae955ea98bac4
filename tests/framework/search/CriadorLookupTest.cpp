/*
 * Drives a code edit, its description edit and its list button the way a user would, and checks
 * what TCriadorLookup writes into them. The lookup asks a provider callback for SQL, by kind:
 * slDescricao to describe a typed code, slLista to fill the list dialog. Dialogs open and close
 * inside the call that triggers them, so a test queues its answer in RespondedorDialogos before it
 * leaves the edit or clicks the button. Expected names are read from t_pesq itself. One test works
 * without a lookup and checks the validation of a bound code field at save time.
 */
#include "framework/data/Campo.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/CriadorSQL.h"
#include "framework/data/DataSet.h"
#include "framework/data/ErroDataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/search/FormL.h"
#include "framework/search/FormLAvanc.h"
#include "framework/search/FormPesquisa.h"
#include "framework/search/GlobaisPesquisa.h"
#include "framework/search/BuscarCodigoDigitado.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/input/VinculoCampo.h"
#include "support/TabelaPesquisa.h"

#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// A window with one code lookup over t_pesq.
struct JanelaLookup : JanelaCodigo {
    // Counts how often the lookup asks for the describe SELECT; the tests use it to prove that an
    // exit ran no description.
    int descricoesPedidas = 0;
    TCriadorLookup *lookup = nullptr;

    // Pass false when the test must connect its own handlers before the lookup exists, or wants
    // another provider; lookup stays null until criarLookup or the test sets it.
    explicit JanelaLookup(bool criar = true)
    {
        if (criar) criarLookup();
    }
    void criarLookup()
    {
        // The provider leaves sql untouched for another sender or another kind. The lambda
        // captures this, so the window must outlive the lookup's calls.
        lookup = TCriadorLookup::Create(codigo, {descricao}, botao, [this](QWidget *sender, int tipo, QString &sql) {
            if (sender != codigo) return;
            if (tipo == slDescricao) {
                ++descricoesPedidas;
                sql = QStringLiteral("select nome from t_pesq where cod = :0");
            } else if (tipo == slLista) {
                sql = QStringLiteral("select cod, nome from t_pesq where nome like :0 order by nome");
            }
        });
    }
};

// Reads the expected description from the table, so the tests do not depend on how the rows were
// named.
QString Nome(int cod) { return SelecionarValor(QStringLiteral("select nome from t_pesq where cod = :0"), cod).toString(); }

class CriadorLookupTest : public TesteComPesquisa {};

TEST_F(CriadorLookupTest, DescreveAoSairLimpaAoMudarENaoConsultaSemMudanca)
{
    JanelaLookup j;
    AtivarJanela(&j.janela);
    j.entrar();
    // The letter is refused while typing: three keys are sent and two characters remain.
    QTest::keyClicks(j.codigo, QStringLiteral("12a"));
    EXPECT_EQ(j.codigo->text(), QStringLiteral("12")) << "digits only";
    j.sair();
    EXPECT_EQ(j.descricao->text(), Nome(12));
    EXPECT_EQ(j.descricoesPedidas, 1);

    // tabbing through without a change asks nothing
    j.entrar();
    j.sair();
    EXPECT_EQ(j.descricoesPedidas, 1);
    EXPECT_EQ(j.descricao->text(), Nome(12));

    // a change empties the description at once; leaving describes the new code
    j.entrar();
    QTest::keyClick(j.codigo, Qt::Key_End);
    // The cursor goes to the end first so that Backspace takes the last digit: 12 becomes 1, and
    // the 5 typed next makes 15.
    QTest::keyClick(j.codigo, Qt::Key_Backspace);
    EXPECT_EQ(j.descricao->text(), QString());
    QTest::keyClicks(j.codigo, QStringLiteral("5"));
    j.sair();
    EXPECT_EQ(j.descricao->text(), Nome(15));

    // leading zeros count as a change (007 is looked up again)
    j.codigo->setText(QStringLiteral("007"));
    // The code was set by the program before the edit was entered, and leaving still describes it,
    // so a change is not measured from the moment of entering.
    j.entrar();
    j.sair();
    EXPECT_EQ(j.descricao->text(), Nome(7));
    EXPECT_TRUE(PodeMemorizar);

    // an emptied code empties the description, without a query
    const int pedidas = j.descricoesPedidas;
    // The count is compared with its value just before this step, because the earlier steps have
    // already raised it.
    j.entrar();
    j.codigo->clear();
    j.sair();
    EXPECT_EQ(j.descricao->text(), QString());
    EXPECT_EQ(j.descricoesPedidas, pedidas);
}

TEST_F(CriadorLookupTest, CodigoInexistenteAbreALista)
{
    JanelaLookup j;
    AtivarJanela(&j.janela);
    j.entrar();
    QTest::keyClicks(j.codigo, QStringLiteral("5000"));
    // Queued before the exit because the list opens and is answered inside sair(). The code 5000
    // has no row, so the describe step finds nothing and the list takes over.
    RespondedorDialogos::instancia().responderCom(EscolherNaLista(QStringLiteral("o'brien")));
    j.sair();
    EXPECT_EQ(j.codigo->text(), QStringLiteral("991"));
    EXPECT_EQ(j.descricao->text(), QStringLiteral("O'BRIEN COMERCIO"));
    EXPECT_FALSE(PesquisaAberta);

    // the list closed without a choice leaves the typed code
    j.entrar();
    j.codigo->setText(QStringLiteral("6000"));
    RespondedorDialogos::instancia().responderTecla(Qt::Key_Escape);
    j.sair();
    EXPECT_EQ(j.codigo->text(), QStringLiteral("6000"));
    // The unknown code stays for the user to correct, but its description must be empty so that it
    // does not show the name of 991.
    EXPECT_EQ(j.descricao->text(), QString());
}

TEST_F(CriadorLookupTest, BotaoEEspacoAbremALista)
{
    JanelaLookup j;
    AtivarJanela(&j.janela);
    RespondedorDialogos::instancia().responderCom([](QWidget *d) {
        auto *f = qobject_cast<TFormL *>(d);
        ASSERT_TRUE(f);
        // The table has more rows than this; the 50 comes from the limit added to the provider's
        // SELECT, which has none of its own.
        EXPECT_EQ(f->QueryLoc->quantidadeRegistros(), 50) << "the list is limited";
        EXPECT_TRUE(f->QueryLoc->sql().endsWith(QStringLiteral(" limit 50;")));
        f->reject();
    });
    j.botao->click();
    RespondedorDialogos::instancia().responderCom(EscolherNaLista(QStringLiteral("zulmira")));
    j.entrar();
    // Space in the code edit is a shortcut for the button. The key must be swallowed, or the blank
    // would end up in the code.
    QTest::keyClick(j.codigo, Qt::Key_Space);
    EXPECT_EQ(j.codigo->text(), QStringLiteral("1000")) << "the blank is not typed";
    EXPECT_EQ(j.descricao->text(), QStringLiteral("ZULMIRA"));
    EXPECT_EQ(j.janela.focusWidget(), j.proximo) << "the focus moved on after the choice, past the list button";

    // an empty list says so and empties code and description
    JanelaLookup vazia(false);
    // This provider answers only slLista, with a condition no row meets, so the list query
    // succeeds but returns nothing.
    vazia.lookup = TCriadorLookup::Create(vazia.codigo, {vazia.descricao}, vazia.botao, [](QWidget *, int tipo, QString &sql) {
        if (tipo == slLista) sql = QStringLiteral("select cod, nome from t_pesq where nome like :0 and cod < 0 order by nome");
    });
    vazia.codigo->setText(QStringLiteral("3"));
    // Both edits are filled first, otherwise the check that an empty list clears them would pass
    // without anything being done.
    vazia.descricao->setText(QStringLiteral("X"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    vazia.botao->click();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Listagem vazia!")));
    EXPECT_EQ(vazia.codigo->text(), QString());
    EXPECT_EQ(vazia.descricao->text(), QString());
}

TEST_F(CriadorLookupTest, VariosCodigos)
{
    JanelaLookup j(false);
    j.lookup = TCriadorLookup::Create(j.codigo, {j.descricao}, j.botao, [](QWidget *, int tipo, QString &sql) {
        if (tipo == slDescricao) sql = QStringLiteral("select nome from t_pesq where cod = :0");
        if (tipo == slLista) sql = QStringLiteral("select cod, nome from t_pesq where nome like :0 and cod in (12, 15) order by cod");
    })->Instancia();
    // With this flag the button opens TFormLAvanc, where several rows can be marked, instead of
    // the single-choice TFormL.
    j.lookup->MultiplaSelecao = true;
    AtivarJanela(&j.janela);
    EXPECT_EQ(j.lookup->CodigosSelecionadosSQL(), QString()) << "nothing chosen";
    RespondedorDialogos::instancia().responderCom([](QWidget *d) {
        auto *f = qobject_cast<TFormLAvanc *>(d);
        ASSERT_TRUE(f);
        // Emitting the header signal for column 0, the check column, stands in for a click on its
        // title and marks 12 and 15 together.
        emit f->DBGridB->horizontalHeader()->sectionClicked(0);   // both rows
        QTest::keyClick(f->DBGridB, Qt::Key_Return);
    });
    j.botao->click();
    EXPECT_EQ(j.codigo->text(), QStringLiteral("VÁRIOS"));
    // With several codes the description edit carries the comma-separated codes instead of a name.
    // They are sorted before comparing, so the order in which the dialog returns them does not
    // matter.
    QStringList lista = j.descricao->text().split(u',');
    lista.sort();
    EXPECT_EQ(lista, (QStringList{"12", "15"}));
    QStringList quotados = j.lookup->CodigosSelecionadosSQL().split(u',');
    quotados.sort();
    // The codes come back one by one in quotes, as '12','15', ready for an IN list; the text
    // VÁRIOS shown in the code edit must not get into it.
    EXPECT_EQ(quotados, (QStringList{"'12'", "'15'"}));
    // leaving the edit keeps the choice
    j.entrar();
    // VÁRIOS is not a code with a row. Looking it up on exit would describe nothing and lose the
    // selection.
    j.sair();
    EXPECT_EQ(j.codigo->text(), QStringLiteral("VÁRIOS"));
    // a single code is quoted as well; a quote inside is doubled
    j.codigo->setText(QStringLiteral("7"));
    EXPECT_EQ(j.lookup->CodigosSelecionadosSQL(), QStringLiteral("'7'"));
    // Switched off so that a code with letters and a quote can be tested: A'B must come back as
    // 'A''B', which SQL reads as one string holding one quote.
    j.lookup->SomenteNumeros = false;
    j.codigo->setText(QStringLiteral("A'B"));
    EXPECT_EQ(j.lookup->CodigosSelecionadosSQL(), QStringLiteral("'A''B'"));

    // BuscarCodigoDigitadoVarios: "12A" keeps 12 and describes it
    j.codigo->setText(QStringLiteral("12A"));
    EXPECT_TRUE(BuscarCodigoDigitadoVarios(nullptr, j.codigo, {j.descricao}, QStringLiteral("select nome from t_pesq where cod = :0"),
                                           QStringLiteral("select cod, nome from t_pesq where nome like :0 order by cod"), j.botao));
    // The trailing letter is dropped from the edit as well, not just from the search, so code and
    // description agree afterwards.
    EXPECT_EQ(j.codigo->text(), QStringLiteral("12"));
    EXPECT_EQ(j.descricao->text(), Nome(12));
}

TEST_F(CriadorLookupTest, BuscaDiretaSemDescrever)
{
    JanelaLookup j(false);
    j.lookup = TCriadorLookup::Create(j.codigo, {j.descricao}, j.botao, [](QWidget *, int tipo, QString &sql) {
        // The SELECT renames the code column and ends in a semicolon, so the search has to add its
        // condition for the typed code despite the alias and before the terminator.
        if (tipo == slLista) sql = QStringLiteral("select cod as Codigo, nome from t_pesq where nome like :0 order by nome;");
    });
    // Leaving the edit now searches the list SELECT for the typed code; the provider has no
    // describe SELECT to fall back on.
    j.lookup->DescreverCodigo = false;
    AtivarJanela(&j.janela);
    // one match: taken without the dialog
    j.entrar();
    QTest::keyClicks(j.codigo, QStringLiteral("123"));
    j.sair();
    EXPECT_EQ(j.codigo->text(), QStringLiteral("123"));
    EXPECT_EQ(j.descricao->text(), Nome(123));
    // no match: everything is listed
    int linhas = 0;
    // The responder records the row count and then cancels, so the count seen after sair() belongs
    // to the list shown for 99999.
    RespondedorDialogos::instancia().responderCom([&linhas](QWidget *d) {
        auto *f = qobject_cast<TFormL *>(d);
        linhas = f->QueryLoc->quantidadeRegistros();
        f->reject();
    });
    j.entrar();
    j.codigo->setText(QStringLiteral("99999"));
    j.sair();
    // The unknown code is dropped as a condition: the list shows the usual first 50 rows, not an
    // empty grid.
    EXPECT_EQ(linhas, 50);
    EXPECT_EQ(j.janela.focusWidget(), j.codigo) << "cancelled: the code edit keeps the focus";
}

TEST_F(CriadorLookupTest, SaidaPropriaDaJanelaFicaNoLugar)
{
    JanelaLookup j(false);
    int saidas = 0;
    // Connected before criarLookup on purpose. The order matters: with a handler already on
    // editingFinished the lookup leaves the exit to it, while in the other tests it describes on
    // its own.
    QObject::connect(j.codigo, &QLineEdit::editingFinished, [&saidas] { ++saidas; });
    j.criarLookup();
    AtivarJanela(&j.janela);
    j.entrar();
    QTest::keyClicks(j.codigo, QStringLiteral("12"));
    j.sair();
    EXPECT_EQ(j.descricoesPedidas, 0) << "the window's own exit handler decides";
    EXPECT_EQ(saidas, 1);
    // Nothing has been described yet, so the code still counts as changed; the explicit Pesquisar
    // on the code edit then does the description that the exit left out.
    EXPECT_TRUE(j.lookup->CodigoAlterado());
    EXPECT_TRUE(j.lookup->Pesquisar(j.codigo));
    EXPECT_EQ(j.descricao->text(), Nome(12));
}

// A window that handles the button itself, its handler calling Pesquisar(button), as the
// code edit's exit runs it: a typed or chosen code that exists is described, no list opens;
// only a code that does not exist lists; the button itself lists.
TEST_F(CriadorLookupTest, CliqueProprioNaSaidaDescreveOCodigo)
{
    JanelaLookup j(false);
    int escolhas = 0;
    // The handler reads j.lookup only when the click arrives, so it may be connected while the
    // pointer is still null. It has to come before criarLookup for the lookup to find the window's
    // own click handler.
    QObject::connect(j.botao, &QPushButton::clicked, [&j, &escolhas] {
        if (j.lookup->Pesquisar(j.botao)) ++escolhas;
    });
    j.criarLookup();
    AtivarJanela(&j.janela);
    int listas = 0;
    auto &resp = RespondedorDialogos::instancia();
    // Clears old answers, then queues three that cancel. At most one list is expected, and the
    // spare answers let an unwanted second list be counted.
    const auto contarListas = [&resp, &listas] {
        resp.limpar();
        for (int i = 0; i < 3; ++i)
            resp.responderCom([&listas](QWidget *d) {
                // Only search dialogs are counted; a message box would be closed as well but
                // leaves the count alone.
                if (qobject_cast<TFormPesquisa *>(d)) ++listas;
                if (auto *dlg = qobject_cast<QDialog *>(d)) dlg->reject();
            });
    };
    struct Caso {
        const char *digitado;
        int listas;
        QString descricao;
    };
    // 12 and 15 exist and open no list. 5000 has no row, opens one list, and since that is
    // cancelled its description stays empty.
    const Caso casos[] = {{"12", 0, Nome(12)}, {"15", 0, Nome(15)}, {"5000", 1, QString()}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitado);
        contarListas();
        listas = 0;
        j.entrar();
        j.codigo->clear();
        QTest::keyClicks(j.codigo, QString::fromLatin1(c.digitado));
        j.sair();
        EXPECT_EQ(listas, c.listas);
        EXPECT_EQ(j.descricao->text(), c.descricao);
        // The marker that the search runs because the code edit is being left must be reset by the
        // time the exit is over, or the next real button click would describe instead of listing.
        EXPECT_FALSE(j.lookup->SaindoPeloCodigo());
    }
    // a code chosen in the list, then Tab through it: no list again
    resp.limpar();
    // The answers left over from the loop had to be dropped first, as one of them would have
    // cancelled this list before zulmira could be chosen.
    resp.responderCom(EscolherNaLista(QStringLiteral("zulmira")));
    j.botao->click();
    EXPECT_EQ(j.codigo->text(), QStringLiteral("1000"));
    // The cancelled list for 5000 made Pesquisar return false and adds nothing: 1 + 1 + 0 + 1 = 3.
    EXPECT_EQ(escolhas, 3) << "12 and 15 described, zulmira chosen";
    contarListas();
    listas = 0;
    j.entrar();
    j.sair();
    EXPECT_EQ(listas, 0);
    EXPECT_EQ(j.descricao->text(), QStringLiteral("ZULMIRA"));
    resp.limpar();
}

// A code edit the window made three digits long takes a four-digit code chosen in its list
// whole (and the same code typed again).
TEST_F(CriadorLookupTest, CodigoDaListaNaoECortado)
{
    JanelaLookup j(false);
    // A QLineEdit cuts text at its maximum length, so with 3 the chosen code 1000 would become
    // 100, which is another row. The limit is set before the lookup is created, as a window would
    // do.
    j.codigo->setMaxLength(3);
    j.criarLookup();
    AtivarJanela(&j.janela);
    RespondedorDialogos::instancia().responderCom(EscolherNaLista(QStringLiteral("zulmira")));
    j.botao->click();
    EXPECT_EQ(j.codigo->text(), QStringLiteral("1000"));
    j.entrar();
    j.codigo->clear();
    QTest::keyClicks(j.codigo, QStringLiteral("1000"));
    j.sair();
    EXPECT_EQ(j.codigo->text(), QStringLiteral("1000"));
    EXPECT_EQ(j.descricao->text(), QStringLiteral("ZULMIRA"));
}

TEST_F(CriadorLookupTest, DependentesEsvaziadosAoMudarOuSoNaEscolha)
{
    struct Caso {
        const char *nome;
        bool soNaEscolha;
        bool digitadoEsvazia;
    };
    // Typing a code tells the two modes apart; choosing a row empties the dependent edit in both.
    const Caso casos[] = {
        {"emptied by any change of the code", false, true},
        {"emptied only by a row chosen in the list", true, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        JanelaLookup j;
        auto *dependente = new QLineEdit(&j.janela);
        j.janela.layout()->addWidget(dependente);
        j.lookup->DefinirEditsDependentes({dependente}, c.soNaEscolha);
        AtivarJanela(&j.janela);
        int escolhas = 0;
        // The signal stands for a row taken from the list, so neither a typed code nor a cancelled
        // list may raise the count.
        QObject::connect(j.lookup, &TCriadorLookup::EscolhidoNaLista, [&escolhas] { ++escolhas; });

        // a code typed
        dependente->setText(QStringLiteral("LIVRO"));
        j.entrar();
        QTest::keyClicks(j.codigo, QStringLiteral("12"));
        j.sair();
        EXPECT_EQ(j.descricao->text(), Nome(12));
        EXPECT_EQ(dependente->text().isEmpty(), c.digitadoEsvazia);

        // a list given up keeps it
        dependente->setText(QStringLiteral("LIVRO"));
        RespondedorDialogos::instancia().responderTecla(Qt::Key_Escape);
        j.botao->click();
        EXPECT_EQ(dependente->text(), QStringLiteral("LIVRO"));
        EXPECT_EQ(escolhas, 0);

        // a row chosen in the list empties it
        RespondedorDialogos::instancia().responderCom(EscolherNaLista(QStringLiteral("zulmira")));
        j.botao->click();
        EXPECT_EQ(j.codigo->text(), QStringLiteral("1000"));
        EXPECT_EQ(escolhas, 1);
        EXPECT_EQ(dependente->text(), QString());
        // Answers are shared between the cases through the single instance, so leftovers must not
        // reach the next window.
        RespondedorDialogos::instancia().limpar();
    }
}

TEST_F(CriadorLookupTest, ErroNaBuscaEsvaziaOCodigo)
{
    JanelaLookup j(false);
    // The describe SELECT names a table that does not exist, so the query itself fails, unlike a
    // code that merely has no row. The error must not leave sair(), and the code that could not be
    // checked is cleared.
    TCriadorLookup::Create(j.codigo, {j.descricao}, j.botao, [](QWidget *, int tipo, QString &sql) {
        if (tipo == slDescricao) sql = QStringLiteral("select nome from tabela_que_nao_existe where cod = :0");
    });
    AtivarJanela(&j.janela);
    j.entrar();
    QTest::keyClicks(j.codigo, QStringLiteral("12"));
    j.sair();
    EXPECT_EQ(j.codigo->text(), QString());
    EXPECT_FALSE(PesquisaAberta);
}

TEST_F(CriadorLookupTest, ValidarCodigoExistenteNaGravacao)
{
    // A SELECT without a table gives one row to edit, which is enough to hold the code field.
    TDataSet ds(QStringLiteral("select 0 as cod_cliente"));
    ds.abrir();
    ds.campo(QStringLiteral("cod_cliente")).definirRotulo(QStringLiteral("Cliente"));
    TFonteDados fonte(&ds);
    QLineEdit edit;
    // The edit is bound to the field, so the values set on the field below are what the validation
    // judges; nothing is typed.
    VincularCampo(&edit, &fonte, QStringLiteral("cod_cliente"));
    const TCriadorSQL criador(QStringLiteral("t_pesq"), QStringLiteral("cod"), QStringLiteral("nome"));
    ds.editar();
    ds.campo(QStringLiteral("cod_cliente")).definirValor(12);
    // Code 12 exists in t_pesq, so the check passes; 5000 has no row and must throw.
    EXPECT_TRUE(ValidarCodigoExistente(&edit, criador.Provedor()));
    ds.campo(QStringLiteral("cod_cliente")).definirValor(5000);
    try {
        ValidarCodigoExistente(&edit, criador.Provedor());
        ADD_FAILURE() << "an inexistent code must stop the save";
    } catch (const ErroDataSet &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Código \"Cliente\" inexistente!"));
        // The exception carries the field itself as well as its label in the message, so the
        // caller can tell which control is wrong.
        EXPECT_EQ(e.campo(), &ds.campo(QStringLiteral("cod_cliente")));
    }
    // a plain edit, a provider without a describe SELECT or an empty edit pass
    QLineEdit simples;
    simples.setText(QStringLiteral("5000"));
    EXPECT_TRUE(ValidarCodigoExistente(&simples, criador.Provedor()));
    // The field still holds 5000, which failed above. It passes here because this provider leaves
    // the SQL empty and there is nothing to check against.
    EXPECT_TRUE(ValidarCodigoExistente(&edit, [](QWidget *, int, QString &) {}));
}

} // namespace
