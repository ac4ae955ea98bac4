// Localities: one position per route (checked by the register and held by the database),
// the four code lookups, the copy and the delete of a locality in use.
#include "registers/parties/CadastroSimplesTeste.h"

#include "framework/crud/BotoesCadastro.h"
#include "framework/db/Consulta.h"
#include "framework/core/Excecao.h"
#include "framework/input/TextoControle.h"
#include "registers/parties/geography/FormLoc.h"

#include <QLineEdit>
#include <QToolButton>

namespace {

// The city, the "prac" and the price book all use code 7201, and routes 5 and 6 give two places
// where the same position can be tried. Localities are created by each test, with positions that
// do not meet those of the others.
class FormLocTest : public CadastroTeste {
protected:
    // Every insert skips a row that already exists, so this can run before each test on the same
    // database.
    void SetUp() override
    {
        CadastroTeste::SetUp();
        ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (7201, 'LOCALOPOLIS', 'SP') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into prac (praccod, pracdes) values (7201, 'PRACA DO TESTE') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into rota (rotacod, rotades) values (5, 'ROTA CINCO'), (6, 'ROTA SEIS') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into lp (lpcod, lpdes) values (7201, 'LIVRO DO TESTE') on conflict do nothing"));
    }

    // A new locality typed code by code (leaving each code describes it).
    void digitarLocalidade(TFormLoc *j, const QString &descricao, const QString &rota, const QString &sequencia)
    {
        // Fills in a new locality but does not save it, so the caller can prepare the answer to an
        // expected message before pressing "tbGravar".
        Clicar(j, "tbNovo");
        EXPECT_EQ(j->focusWidget(), j->DBEditDes);
        Digitar(j->DBEditDes, descricao);
        // Route and position come from the caller because the tests are about that pair; the other
        // codes are fixed.
        const std::pair<QLineEdit *, QString> campos[] = {{j->Cidade.codigo, QStringLiteral("7201")}, {j->Prac.codigo, QStringLiteral("7201")},
                                                          {j->Rota.codigo, rota}, {j->LP.codigo, QStringLiteral("7201")}, {j->DBEditSeq, sequencia}};
        for (const auto &[edit, texto] : campos) {
            // Taking the focus to the next field leaves the one before, and that is when its code
            // is looked up and described.
            edit->setFocus();
            Digitar(edit, texto);
        }
        // Leaves the position field, the last of the loop, in the same way.
        j->DBEditDist->setFocus();
        Digitar(j->DBEditDist, QStringLiteral("12"));
    }
};

// Two localities go through the whole rule: the first stays on route 5 at position 3, and the
// second is refused there, saved on route 6, moved, edited and copied.
TEST_F(FormLocTest, SequenciaUnicaNaRota)
{
    QPointer<TFormLoc> j = abrir<TFormLoc>();
    digitarLocalidade(j, QStringLiteral("vila rota cinco"), QStringLiteral("5"), QStringLiteral("3"));
    EXPECT_EQ(j->Cidade.descricoes[0]->text(), QStringLiteral("LOCALOPOLIS"));
    EXPECT_EQ(j->Cidade.descricoes[1]->text(), QStringLiteral("SP"));
    EXPECT_EQ(j->Rota.descricoes[0]->text(), QStringLiteral("ROTA CINCO"));
    Clicar(j, "tbGravar");
    // The code is given by the save, so it is read from the data set afterwards and not assumed.
    const int primeira = j->dataSet()->campo(QStringLiteral("loccod")).inteiro();
    // The description was typed in small letters and is stored in capitals. Each code is checked
    // in its own column, which would show two lookups being swapped.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from loc where loccod = :0 and locdes = 'VILA ROTA CINCO' and locmuncod = 7201 "
                                    "and locpraccod = 7201 and locrotacod = 5 and loclpcod = 7201 and locseq = 3 and locdist = 12"),
                     primeira),
              1);

    // the same position on the same route: refused, nothing saved, the position to correct
    digitarLocalidade(j, QStringLiteral("outra vila"), QStringLiteral("5"), QStringLiteral("3"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Sequência já existente."))) << resp.ultimoTexto().toStdString();
    // The refused locality is still a new one on the screen, with its typed values, so only the
    // position or the route has to change.
    EXPECT_EQ(j->estadoAtual, tetInsercao);
    EXPECT_EQ(j->focusWidget(), j->DBEditSeq);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from loc where locdes = 'OUTRA VILA'")), 0);

    // on another route the position is free
    j->Rota.codigo->setFocus();
    // Selecting first makes the typing replace the old code; otherwise the 6 would be added to the
    // 5.
    j->Rota.codigo->selectAll();
    Digitar(j->Rota.codigo, QStringLiteral("6"));
    // Leaves the route field so that its new code is taken before saving.
    j->DBEditSeq->setFocus();
    Clicar(j, "tbGravar");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from loc where locdes = 'OUTRA VILA' and locrotacod = 6 and locseq = 3")), 1);
    const int segunda = j->dataSet()->campo(QStringLiteral("loccod")).inteiro();
    EXPECT_GT(segunda, primeira);

    // moving it to route 5 with its position would take the first one's place
    Clicar(j, "tbAlterar");
    // The second locality is at route 6, position 3. Changing only the route gives route 5,
    // position 3, which belongs to the first.
    j->Rota.codigo->setFocus();
    j->Rota.codigo->selectAll();
    Digitar(j->Rota.codigo, QStringLiteral("5"));
    j->DBEditDes->setFocus();
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Sequência já existente.")));
    // Contar returns the value of the query's first column, here the stored route: it is still 6
    // because nothing was written.
    EXPECT_EQ(Contar(QStringLiteral("select locrotacod from loc where loccod = :0"), segunda), 6);

    // an edit that keeps route and position is no clash with itself
    j->Rota.codigo->setFocus();
    j->Rota.codigo->selectAll();
    Digitar(j->Rota.codigo, QStringLiteral("6"));
    j->DBEditDes->setFocus();
    // Back on route 6 at position 3, the only row with that pair is the one being edited. The
    // check has to leave it out, or no locality could be saved again.
    j->DBEditDes->selectAll();
    Digitar(j->DBEditDes, QStringLiteral("OUTRA VILA NOVA"));
    Clicar(j, "tbGravar");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from loc where loccod = :0 and locdes = 'OUTRA VILA NOVA'"), segunda), 1);

    // a copy saved unchanged clashes on the route; with its own position it is a new locality
    Clicar(j, "tbCopiar");
    EXPECT_EQ(j->estadoAtual, tetInsercao);
    EXPECT_EQ(j->DBEditDes->text(), QStringLiteral("OUTRA VILA NOVA - COPIA"));
    EXPECT_EQ(j->Rota.descricoes[0]->text(), QStringLiteral("ROTA SEIS")) << "the descriptions stay";
    // The copy brings route 6 and position 3 along, and the original still holds them.
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Sequência já existente.")));
    j->DBEditSeq->selectAll();
    // Position 4 is free on route 6, and changing it is enough for the same copy to be saved.
    Digitar(j->DBEditSeq, QStringLiteral("4"));
    Clicar(j, "tbGravar");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from loc where locdes = 'OUTRA VILA NOVA - COPIA' and locrotacod = 6 and locseq = 4")), 1);
    delete j;
}

// The register's own check runs before the insert, so another station can take the position in
// between. The constraint in the database then decides, and its error must reach the user as the
// same message.
TEST_F(FormLocTest, PosicaoTomadaEntreAVerificacaoEAGravacao)
{
    // the database holds one position per route whatever the program checked
    auto outra = BancoTeste::novaConexao(QStringLiteral("outra_estacao"));
    ExecutarComando(QStringLiteral("insert into loc (loccod, locdes, locrotacod, locseq) values (7210, 'PRIMEIRA', 5, 40)"));
    // Sent through a second connection and without the register, so only the database can refuse
    // it.
    TConsulta repetida(QStringLiteral("insert into loc (loccod, locdes, locrotacod, locseq) values (7211, 'SEGUNDA', 5, 40)"), outra.get());
    EXPECT_THROW(repetida.executar(), ErroBanco);

    // another workstation takes the position right after the check: the save says so, and the
    // locality stays in hand to take another position
    ExecutarComando(QStringLiteral(
        "create or replace function t_loc_concorrente() returns trigger language plpgsql as $$ begin "
        "if new.locdes = 'CONCORRIDA' and not exists (select 1 from loc where locrotacod = 5 and locseq = 41) then "
        "insert into loc (loccod, locdes, locrotacod, locseq) values (7212, 'DA OUTRA ESTACAO', 5, 41); end if; return new; end $$"));
    // Firing before the insert puts the rival row in after the register has checked and before its
    // own row is written. The rival has another description, so its own insert does not set the
    // trigger off again.
    ExecutarComando(QStringLiteral("create trigger t_loc_concorrente before insert on loc for each row execute function t_loc_concorrente()"));
    QPointer<TFormLoc> j = abrir<TFormLoc>();
    digitarLocalidade(j, QStringLiteral("concorrida"), QStringLiteral("5"), QStringLiteral("41"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Sequência já existente."))) << resp.ultimoTexto().toStdString();
    EXPECT_TRUE(j->dataSet()->editando());
    // The rival row was inserted by the trigger in the same transaction as the save, so undoing
    // the save removes it too and position 41 is empty again.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from loc where locrotacod = 5 and locseq = 41")), 0) << "all of it rolled back";
    j->DBEditSeq->setFocus();
    j->DBEditSeq->selectAll();
    Digitar(j->DBEditSeq, QStringLiteral("42"));
    Clicar(j, "tbGravar");
    // The trigger fires again on this save and puts its row at 41, but the locality now goes to 42
    // and the two do not meet.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from loc where locdes = 'CONCORRIDA' and locseq = 42")), 1);
    // After the earlier failure the data set must not keep a change waiting to be written.
    EXPECT_FALSE(j->dataSet()->atualizacoesPendentes());
    // The trigger would act on later inserts into loc. The function may stay, since it is created
    // with "or replace".
    ExecutarComando(QStringLiteral("drop trigger t_loc_concorrente on loc"));
    delete j;
}

// Opens a stored locality to see its codes described without typing, changes one through the
// search list, and finds the record again by its description.
TEST_F(FormLocTest, CodigosEscolhidosNaListaEDescricoesDoRegistro)
{
    ExecutarComando(QStringLiteral("insert into prac (praccod, pracdes) values (7202, 'PRACA ESCOLHIDA') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into loc (loccod, locdes, locmuncod, locpraccod, locrotacod, loclpcod, locseq) "
                                   "values (7220, 'JA GRAVADA', 7201, 7201, 6, 7201, 20)"));
    QPointer<TFormLoc> j = abrir<TFormLoc>();
    // With no record being edited, the search buttons are off, so a code cannot be changed by
    // accident.
    for (const TCampoCodigo *c : {&j->Cidade, &j->Prac, &j->Rota, &j->LP}) EXPECT_FALSE(c->botao->isEnabled());
    MostrarRegistro(j, 7220);
    EXPECT_EQ(j->Prac.descricoes[0]->text(), QStringLiteral("PRACA DO TESTE"));
    EXPECT_EQ(j->Cidade.descricoes[0]->text(), QStringLiteral("LOCALOPOLIS"));
    EXPECT_EQ(j->Cidade.descricoes[1]->text(), QStringLiteral("SP"));
    EXPECT_EQ(j->LP.descricoes[0]->text(), QStringLiteral("LIVRO DO TESTE"));
    EXPECT_EQ(j->Rota.descricoes[0]->text(), QStringLiteral("ROTA SEIS"));
    EXPECT_TRUE(BotaoHabilitado(j, QStringLiteral("tbCopiar")));

    Clicar(j, "tbAlterar");
    // Copying is offered while a record is only being viewed and goes off during the edit, when
    // the search buttons come on.
    EXPECT_FALSE(BotaoHabilitado(j, QStringLiteral("tbCopiar")));
    for (const TCampoCodigo *c : {&j->Cidade, &j->Prac, &j->Rota, &j->LP}) EXPECT_TRUE(c->botao->isEnabled());
    // The choice is prepared first because the click opens the search window and needs it
    // answered.
    resp.responderCom(EscolherNaPesquisa(QStringLiteral("PRACA ESC")));
    j->Prac.botao->click();
    // The chosen code must reach the field of the data set as well as the screen, since the field
    // is what gets saved.
    EXPECT_EQ(j->dataSet()->campo(QStringLiteral("locpraccod")).inteiro(), 7202);
    EXPECT_EQ(j->Prac.descricoes[0]->text(), QStringLiteral("PRACA ESCOLHIDA"));
    Clicar(j, "tbGravar");
    EXPECT_EQ(Contar(QStringLiteral("select locpraccod from loc where loccod = 7220")), 7202);

    // the search finds it by its description
    MostrarRegistro(j, 0);
    // The record was taken off the screen first, so code 7220 can only come back through the
    // search. Part of the description in small letters is enough to find it.
    ResponderBusca(resp, QStringLiteral("ja grav"));
    Clicar(j, "tbBuscar");
    EXPECT_EQ(j->dataSet()->campo(QStringLiteral("loccod")).inteiro(), 7220);
    delete j;
}

TEST_F(FormLocTest, LocalidadeDeClienteNaoEExcluida)
{
    // Two localities alike except for the customer row below, which points to 7230, so the
    // different results come from that reference.
    ExecutarComando(QStringLiteral("insert into loc (loccod, locdes, locrotacod, locseq) values (7230, 'COM CLIENTE', 6, 30), (7231, 'SEM CLIENTE', 6, 31)"));
    // The party comes before the customer, which uses its code.
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (7230, 'CLIENTE DA LOCALIDADE') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into cli (cliparcod, cliloccod) values (7230, 7230) on conflict do nothing"));
    QPointer<TFormLoc> j = abrir<TFormLoc>();
    MostrarRegistro(j, 7230);
    ExcluirRecusado(resp, j, QStringLiteral("a Localidade"), QStringLiteral("Exclusão Rejeitada. Localidade está sendo usada em Clientes!"));
    // The refusal must leave the row in the table as well as show the message.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from loc where loccod = 7230")), 1);

    MostrarRegistro(j, 7231);
    // Confirms the question asked before deleting; with no customer on 7231 the delete goes
    // through.
    resp.responder(QStringLiteral("Sim"));
    Clicar(j, "tbExcluir");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from loc where loccod = 7231")), 0);
    delete j;
}

} // namespace
