/*
 * Drives the zone, municipality, country and client group windows as a user would, and checks the
 * outcome both on the screen and in the database. A test opens a window with abrir, presses
 * toolbar buttons by name and types into the fields, then reads the tables through Contar. Dialogs
 * are answered through resp: the answer has to be queued before the action that raises the dialog,
 * and several answers are used in the order they were queued. The message texts stay in resp, so a
 * test can check what was asked and how often. The windows move between consulting, inserting and
 * altering, and the enabled buttons are checked against that state.
 */
#include "registers/parties/CadastroTeste.h"
#include "support/EscolhaPesquisa.h"

#include "framework/crud/BarraStatus.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/input/TextoControle.h"
#include "registers/parties/geography/DMMun.h"
#include "registers/parties/simple/FormCliente_Grupo.h"
#include "registers/parties/geography/FormMun.h"
#include "registers/parties/geography/FormPais.h"
#include "registers/parties/geography/FormZona.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Adds nothing to CadastroTeste; it gives the tests below their own suite name while they share
// its helpers.
class CadastrosSimplesTest : public CadastroTeste {};

// Follows one window through a refused save, a valid save and a copy. The steps build on each
// other: the refused save must leave the window inserting, because the valid text is then typed
// without pressing tbNovo again.
TEST_F(CadastrosSimplesTest, InclusaoObrigatorioESequencia)
{
    QPointer<TFormZona> j = abrir<TFormZona>();
    EXPECT_EQ(TextoPainel(j, 1), QStringLiteral("Consultando"));
    EXPECT_EQ(BotoesHabilitados(j), QStringLiteral("Novo Buscar Sair")) << "a new register shows no record";

    Clicar(j, "tbNovo");
    EXPECT_EQ(TextoPainel(j, 1), QStringLiteral("Incluindo"));
    // While a record is being edited only Gravar stays enabled, so leaving without saving goes
    // through Esc or the window's close, not through Sair.
    EXPECT_EQ(BotoesHabilitados(j), QStringLiteral("Gravar"));

    // a required field left empty: focused, the system's message, nothing saved
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("É obrigatório o preenchimento do campo \"Descrição\"")));
    EXPECT_EQ(j->focusWidget(), j->DBEdit3);
    EXPECT_EQ(j->estadoAtual, tetInsercao);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from zona")), 0);

    // a valid insert: one row keyed from the sequence, typed in capitals without accents
    Digitar(j->DBEdit3, QStringLiteral("região sul"));
    Clicar(j, "tbGravar");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from zona")), 1);
    // currval is defined only after the sequence has been advanced in the same database session,
    // so this has to come after the save and relies on Contar sharing the session that saved.
    // Contar serves here to read a single number, not a count.
    const int chave = Contar(QStringLiteral("select currval('seq_zona')"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from zona where zonacod = :0 and zonades = 'REGIAO SUL'"), chave), 1);
    // The key drawn during the save must also reach the record in memory and the code panel, not
    // just the table.
    EXPECT_EQ(j->dataSet()->campo(QStringLiteral("zonacod")).inteiro(), chave);
    EXPECT_EQ(TextoControle(j->Painel->PanelCodigo), QStringLiteral(" Código => %1").arg(chave));
    EXPECT_EQ(TextoPainel(j, 1), QStringLiteral("Consultando"));
    EXPECT_EQ(BotoesHabilitados(j), QStringLiteral("Novo Alterar Excluir Buscar Imprimir Sair"));
    EXPECT_FALSE(j->dataSet()->atualizacoesPendentes());

    // the copy is a new zone with its own key
    Clicar(j, "tbCopiar");
    EXPECT_EQ(j->estadoAtual, tetInsercao);
    EXPECT_EQ(j->DBEdit3->text(), QStringLiteral("REGIAO SUL - COPIA"));
    // Saved without touching the field: the " - COPIA" suffix alone makes a complete record. The
    // key is then only required to be greater than the first, not exactly one more.
    Clicar(j, "tbGravar");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from zona")), 2);
    EXPECT_GT(j->dataSet()->campo(QStringLiteral("zonacod")).inteiro(), chave);
    delete j;
}

// The name is unique per state, not overall. CAMPINAS is saved for SP, refused for SP a second
// time, and then accepted for MG within that same unfinished insert, which ends with two rows of
// that name.
TEST_F(CadastrosSimplesTest, MunicipioRepetidoNoEstado)
{
    QPointer<TFormMun> j = abrir<TFormMun>();
    EXPECT_FALSE(j->bbUF->isEnabled()) << "the list button only while inserting or altering";
    // Types one whole municipality and presses Gravar, leaving the outcome to the caller. A caller
    // that expects a refusal must queue the answer first, since the message appears inside this
    // call. The focus is moved by hand because keyClicks sends keys to the given widget without
    // leaving the previous one.
    auto incluir = [&](const QString &nome, const QString &uf) {
        Clicar(j, "tbNovo");
        EXPECT_TRUE(j->bbUF->isEnabled());
        EXPECT_EQ(j->focusWidget(), j->DBEdit1);
        QTest::keyClicks(j->DBEdit1, nome);
        j->DBEdit12->setFocus();
        QTest::keyClicks(j->DBEdit12, uf);
        j->DBEdit13->setFocus();   // leaving the state describes it
        QTest::keyClicks(j->DBEdit13, QStringLiteral("3509502"));
        Clicar(j, "tbGravar");
    };
    incluir(QStringLiteral("campinas"), QStringLiteral("sp"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from mun where mundes = 'CAMPINAS' and munufsigla = 'SP' and muncodibge = 3509502")), 1);
    EXPECT_EQ(j->EditUFDes->text(), QStringLiteral("SAO PAULO"));
    EXPECT_FALSE(j->bbUF->isEnabled());

    // the same description in the same state: the duplicate message, no key taken, nothing saved
    const int antes = Contar(QStringLiteral("select last_value from seq_mun"));
    resp.responder(QStringLiteral("OK"));
    incluir(QStringLiteral("CAMPINAS"), QStringLiteral("SP"));
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Já existe um município cadastrado com essa descrição.")));
    EXPECT_EQ(j->estadoAtual, tetInsercao);
    EXPECT_EQ(Contar(QStringLiteral("select last_value from seq_mun")), antes);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from mun")), 1);

    // another state takes the same name; a state that does not exist is refused
    QTest::keyClicks(j->DBEdit12, QStringLiteral("XX"));
    // Selecting everything first makes the typed letters replace the field's content instead of
    // being added to it.
    j->DBEdit12->selectAll();
    QTest::keyClicks(j->DBEdit12, QStringLiteral("ZZ"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Código \"UF\" inexistente!")));
    EXPECT_EQ(j->focusWidget(), j->DBEdit12);
    j->DBEdit12->selectAll();
    QTest::keyClicks(j->DBEdit12, QStringLiteral("MG"));
    // No tbNovo comes before this save: the insert refused for SP and then for ZZ is still open,
    // and correcting the state is enough to complete it.
    Clicar(j, "tbGravar");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from mun where mundes = 'CAMPINAS'")), 2);

    // a change of an existing municipality is not checked against the others
    Clicar(j, "tbAlterar");
    j->DBEdit13->setFocus();
    j->DBEdit13->selectAll();
    QTest::keyClicks(j->DBEdit13, QStringLiteral("3100000"));
    Clicar(j, "tbGravar");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from mun where mundes = 'CAMPINAS' and munufsigla = 'MG' and muncodibge = 3100000")), 1);
    delete j;
}

// Choosing from the list must fill both the state and its description. The focus is not moved
// between the choice and the checks, so the description cannot depend on leaving the field as it
// does when the state is typed.
TEST_F(CadastrosSimplesTest, EstadoEscolhidoNaLista)
{
    QPointer<TFormMun> j = abrir<TFormMun>();
    Clicar(j, "tbNovo");
    QTest::keyClicks(j->DBEdit1, QStringLiteral("BELEM"));
    // The choice is queued as an action to run on the list, and it has to be in place before the
    // click that opens it.
    resp.responderCom(EscolherNaLista(QStringLiteral("PA"), 0));
    j->bbUF->click();
    EXPECT_EQ(j->DBEdit12->text(), QStringLiteral("PA"));
    EXPECT_EQ(j->EditUFDes->text(), QStringLiteral("PARA"));
    Clicar(j, "tbGravar");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from mun where mundes = 'BELEM' and munufsigla = 'PA'")), 1);
    delete j;
}

// A record that others refer to survives tbExcluir, with a message naming the first use found. The
// table of cases covers refusals given after the confirmation; the country used by a partner is
// tested apart because it is refused before any question.
TEST_F(CadastrosSimplesTest, ExclusaoDeRegistroEmUsoERecusada)
{
    // Municipality 10 is used by both a partner and a locality, 11 by a locality only. That pair
    // shows the order of the checks: 10 must report Parceiros alone, 11 must get as far as
    // Localidades.
    ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (10, 'SANTOS', 'SP'), (11, 'BAURU', 'SP')"));
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parmuncod) values (500, 'CLIENTE', 10)"));
    ExecutarComando(QStringLiteral("insert into loc (loccod, locmuncod) values (1, 10), (2, 11)"));
    ExecutarComando(QStringLiteral("insert into cliente_grupo (cg_codigo, cg_descricao) values (5, 'VAREJO')"));
    ExecutarComando(QStringLiteral("insert into cli (cliparcod, cli_cg_codigo) values (500, 5)"));
    ExecutarComando(QStringLiteral("insert into zona (zonacod, zonades) values (7, 'CAPITAL')"));
    ExecutarComando(QStringLiteral("insert into forn (forparcod, fornzonacod) values (500, 7)"));
    ExecutarComando(QStringLiteral("insert into pais (paiscod, paisdes) values (639, 'ARGENTINA')"));
    ExecutarComando(QStringLiteral("insert into uf (ufsigla, ufdes, ufpaiscod) values ('XB', 'BUENOS AIRES', 639)"));

    // One refused deletion: how to open the window, which record to show, the end of the question,
    // the end of the refusal, and a query that must still count one row.
    struct Caso {
        const char *nome;
        // Returning the common base lets one loop drive windows of different types; each lambda
        // picks the concrete one.
        std::function<TFormCRUDDataSet *()> abrir;
        QVariant chave;
        const char *pergunta;
        const char *recusa;
        const char *restante;
    };
    const Caso casos[] = {
        {"município de um parceiro e de uma localidade: só a primeira recusa", [&] { return abrir<TFormMun>(); }, 10,
         "tem certeza que deseja excluir o Município\n\"SANTOS\"?", "Exclusão Rejeitada. Município está sendo utilizado em Parceiros!",
         "select count(*) from mun where muncod = 10"},
        {"município de uma localidade", [&] { return abrir<TFormMun>(); }, 11, "tem certeza que deseja excluir o Município\n\"BAURU\"?",
         "Exclusão Rejeitada. Município está sendo utilizado em Localidades!", "select count(*) from mun where muncod = 11"},
        {"grupo de um cliente", [&] { return abrir<TFormCliente_Grupo>(); }, 5,
         "tem certeza que deseja excluir o Grupo de Cliente \n\"VAREJO\"?",
         "Exclusão Rejeitada. Grupo de Cliente está sendo utilizado em Cliente!", "select count(*) from cliente_grupo where cg_codigo = 5"},
        {"zona de um fornecedor", [&] { return abrir<TFormZona>(); }, 7, "tem certeza que deseja excluir  a Zona\n\"CAPITAL\"?",
         "Exclusão Rejeitada. Zona está sendo utilizado em pelo menos um fornecedor!", "select count(*) from zona where zonacod = 7"},
        {"país de um estado", [&] { return abrir<TFormPais>(); }, 639, "tem certeza que deseja excluir o País\n\"ARGENTINA\"?",
         "Exclusão Rejeitada. País está sendo utilizado em UF!", "select count(*) from pais where paiscod = 639"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The texts add up across dialogs, so without clearing them the count of two below would
        // fail from the second case on.
        resp.limpar();
        QPointer<TFormCRUDDataSet> j = c.abrir();
        MostrarRegistro(j, c.chave);
        // "Sim" answers the question and "OK" closes the refusal, which also fixes the order: the
        // use of the record is reported only after the user confirms.
        resp.responder(QStringLiteral("Sim"));
        resp.responder(QStringLiteral("OK"));
        Clicar(j, "tbExcluir");
        // Stops the test here when the count differs, because the next lines index both texts.
        ASSERT_EQ(resp.textos().size(), 2);
        // Only the end of the message is compared, so whatever precedes it is not checked. The
        // expected texts hold accents and are read as UTF-8; the queries are plain ASCII.
        EXPECT_TRUE(resp.textos()[0].endsWith(QString::fromUtf8(c.pergunta))) << resp.textos()[0].toStdString();
        EXPECT_TRUE(resp.textos()[1].endsWith(QString::fromUtf8(c.recusa))) << resp.textos()[1].toStdString();
        EXPECT_EQ(Contar(QString::fromLatin1(c.restante)), 1) << "nothing deleted";
        EXPECT_FALSE(j->dataSet()->vazio()) << "the record stays on the screen";
        EXPECT_FALSE(j->dataSet()->atualizacoesPendentes());
        delete j;
    }

    // a country of a partner: the warning alone, no question
    resp.limpar();
    // Done after the loop because the country case there needs 639 to be used by a state only. Now
    // both a state and a partner use it, and the partner's warning must win.
    ExecutarComando(QStringLiteral("update par set parpaiscod = 639 where parcod = 500"));
    QPointer<TFormPais> p = abrir<TFormPais>();
    MostrarRegistro(p, 639);
    resp.responder(QStringLiteral("OK"));
    Clicar(p, "tbExcluir");
    ASSERT_EQ(resp.textos().size(), 1);
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Não é possivel excluir um País que esta sendo usado em um PARCEIRO.")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pais where paiscod = 639")), 1);

    // a country nobody uses goes
    ExecutarComando(QStringLiteral("insert into pais (paiscod, paisdes) values (5860, 'PARAGUAI')"));
    MostrarRegistro(p, 5860);
    // A single answer is enough: with no use found, no second message follows the question. The
    // deletion then leaves the window without a record, with the same buttons as a newly opened
    // one.
    resp.responder(QStringLiteral("Sim"));
    Clicar(p, "tbExcluir");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pais where paiscod = 5860")), 0);
    EXPECT_TRUE(p->dataSet()->vazio());
    EXPECT_EQ(BotoesHabilitados(p), QStringLiteral("Novo Buscar Sair"));
    delete p;
}

// Rights are looked up by user and by a lower-case window key such as 'formzona'. The buttons
// shown are the ones the state allows, less those the user has no right to.
TEST_F(CadastrosSimplesTest, DireitosDoUsuarioPelaChaveDoMenu)
{
    // Set before the window is opened, since the rights are already expected in place right after
    // abrir.
    UsuarioLogado = QStringLiteral("TESTE1");
    ExecutarComando(QStringLiteral("insert into priv (privusulogin, privmenuform, priva, privi, prive) values"
                                   " ('TESTE1', 'formzona', 'S', 'N', 'N'), ('TESTE1', 'formmun', 'S', 'S', 'S')"));
    ExecutarComando(QStringLiteral("insert into zona (zonacod, zonades) values (3, 'LITORAL')"));
    QPointer<TFormZona> j = abrir<TFormZona>();
    EXPECT_TRUE(j->PodeAlterar);
    EXPECT_FALSE(j->PodeIncluir);
    EXPECT_FALSE(j->PodeExcluir);
    EXPECT_EQ(BotoesHabilitados(j), QStringLiteral("Buscar Sair")) << "no record: nothing to alter";
    MostrarRegistro(j, 3);
    // With all rights a shown record enables Novo, Alterar, Excluir, Buscar, Imprimir and Sair;
    // without the rights to insert and delete, Novo and Excluir drop out.
    EXPECT_EQ(BotoesHabilitados(j), QStringLiteral("Alterar Buscar Imprimir Sair"));
    Clicar(j, "tbAlterar");
    EXPECT_EQ(TextoPainel(j, 1), QStringLiteral("Alterando"));
    EXPECT_EQ(BotoesHabilitados(j), QStringLiteral("Gravar"));
    // Typed without selecting the field first, so it is added to the end: LITORAL becomes LITORAL
    // NORTE.
    QTest::keyClicks(j->DBEdit3, QStringLiteral(" NORTE"));
    Clicar(j, "tbGravar");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from zona where zonades = 'LITORAL NORTE'")), 1);
    EXPECT_EQ(BotoesHabilitados(j), QStringLiteral("Alterar Buscar Imprimir Sair"));
    delete j;

    // another window of the same user reads its own key's rights
    QPointer<TFormMun> m = abrir<TFormMun>();
    EXPECT_TRUE(m->PodeIncluir && m->PodeAlterar && m->PodeExcluir);
    delete m;
    // This user has no row in priv, which must count as no rights at all rather than as
    // unrestricted; searching and leaving remain possible.
    UsuarioLogado = QStringLiteral("OUTRO");
    QPointer<TFormZona> semDireito = abrir<TFormZona>();
    EXPECT_EQ(BotoesHabilitados(semDireito), QStringLiteral("Buscar Sair"));
    delete semDireito;
}

// Esc and closing ask different questions: Esc offers to give up the operation, closing offers to
// save, with Cancelar as a third way out. One unfinished insert is carried through No, Cancel and
// Yes in turn, so each refusal to leave must keep the typed text.
TEST_F(CadastrosSimplesTest, EscDesisteEFecharPerguntaSeSalva)
{
    // Esc while consulting closes at once
    QPointer<TFormCliente_Grupo> j = abrir<TFormCliente_Grupo>();
    QTest::keyClick(j->DBEdit1, Qt::Key_Escape);
    // Closing hides the window without destroying it, which is why it can still be queried here
    // and is deleted by hand.
    EXPECT_FALSE(j->isVisible());
    EXPECT_TRUE(resp.textos().isEmpty());
    delete j;

    j = abrir<TFormCliente_Grupo>();
    Clicar(j, "tbNovo");
    QTest::keyClicks(j->DBEdit1, QStringLiteral("Atacado"));
    // while inserting it asks; No keeps the insert
    resp.responder(QStringLiteral("Não"));
    QTest::keyClick(j->DBEdit1, Qt::Key_Escape);
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Deseja realmente desistir da operação?")));
    EXPECT_EQ(j->estadoAtual, tetInsercao);
    EXPECT_TRUE(j->isVisible());

    // closing: Cancel keeps the window open, inserting, still listed as open
    resp.responder(QStringLiteral("Cancelar"));
    j->close();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Deseja salvar alterações antes de sair?")));
    EXPECT_TRUE(j->isVisible());
    EXPECT_EQ(j->estadoAtual, tetInsercao);
    EXPECT_EQ(TextoPainel(j, 1), QStringLiteral("Incluindo"));
    EXPECT_TRUE(LocalizarFormAberto(j)->aberto);

    // Yes saves and closes; the text typed in lower case is kept as typed
    resp.responder(QStringLiteral("Sim"));
    j->close();
    EXPECT_FALSE(j->isVisible());
    // The entry for the window remains after closing and only its flag changes, so it can still be
    // looked up as long as j exists.
    EXPECT_FALSE(LocalizarFormAberto(j)->aberto);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cliente_grupo where cg_descricao = 'Atacado'")), 1);
    delete j;

    // Yes whose save is refused keeps the window open with what was typed; No discards
    j = abrir<TFormCliente_Grupo>();
    Clicar(j, "tbNovo");
    // DBEdit1 is left empty, so the save started by "Sim" is refused and "OK" closes its message.
    // Unlike the description, this field turns what is typed into capitals.
    QTest::keyClicks(j->DBEdit2, QStringLiteral("sg"));
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    j->close();
    EXPECT_TRUE(j->isVisible());
    EXPECT_EQ(j->DBEdit2->text(), QStringLiteral("SG"));
    resp.responder(QStringLiteral("Não"));
    j->close();
    EXPECT_FALSE(j->isVisible());
    // The one row is Atacado from the earlier save; neither the refused save nor the discarded
    // insert added another.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cliente_grupo")), 1);
    delete j;
}

// The continent's description is not typed but derived from its code, and must be right after a
// search, after a change of record and while inserting.
TEST_F(CadastrosSimplesTest, BuscaEDescricaoDoContinente)
{
    ExecutarComando(QStringLiteral("insert into pais (paiscod, paisdes, paiscontcod) values (639, 'ARGENTINA', 1), (6076, 'PORTUGAL', 4),"
                                   " (2496, 'ESTADOS UNIDOS', null)"));
    QPointer<TFormPais> j = abrir<TFormPais>();
    resp.responderCom(EscolherNaLista(QStringLiteral("PORT")));
    Clicar(j, "tbBuscar");
    Reativar(j);
    EXPECT_EQ(j->dataSet()->campo(QStringLiteral("paiscod")).inteiro(), 6076);
    EXPECT_EQ(j->EditContDes->text(), QStringLiteral("EUROPA"));
    EXPECT_EQ(j->focusWidget(), j->DBEdit1);
    MostrarRegistro(j, 639);
    EXPECT_EQ(j->EditContDes->text(), QStringLiteral("AMERICA DO SUL"));
    // This country has no continent and is shown right after one that has, so a description left
    // over from the previous record would be noticed.
    MostrarRegistro(j, 2496);
    EXPECT_EQ(j->EditContDes->text(), QString()) << "follows every change of record";

    // a new country: the list button works only while editing; the description follows
    EXPECT_FALSE(j->bbCont->isEnabled());
    Clicar(j, "tbNovo");
    EXPECT_TRUE(j->bbCont->isEnabled());
    Digitar(j->DBEdit1, QStringLiteral("japão"));
    j->DBEditCont->setFocus();
    QTest::keyClicks(j->DBEditCont, QStringLiteral("6"));
    // Moving the focus away from the continent's code is what brings up its description.
    j->DBEdit3->setFocus();
    EXPECT_EQ(j->EditContDes->text(), QStringLiteral("ASIA"));
    Clicar(j, "tbGravar");
    // The key is drawn at 10000 or above, clear of the codes of the countries inserted above, such
    // as 6076.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pais where paisdes = 'JAPAO' and paiscontcod = 6 and paiscod >= 10000")), 1);
    delete j;
}

} // namespace
