// The representatives' movements, the sales restrictions and the category managers through
// their windows: a new movement's defaults and its refusals, a failed history write that
// leaves nothing; the restriction entry line adding, updating and deleting rows before the
// whole list is saved; a second manager for a managed category refused.
#include "registers/parties/CadastroSimplesTeste.h"

#include "commercial/representatives/FormRCAMv.h"
#include "commercial/representatives/FormRCAPro.h"
#include "commercial/restrictions/FormGCE.h"
#include "commercial/restrictions/FormRestrVenda.h"
#include "framework/crud/PainelCadastro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace {

// Works the windows through key strokes and button clicks, then counts rows in the database to see
// what a save really left there. SetUp seeds a company, representatives, managers, a category and
// a product under fixed codes and makes the seeded company current; TearDown puts the former
// company back. A dialog's answer is queued in resp before the action that opens the dialog, and
// resp.ultimoTexto() afterwards gives the message shown. A lookup field fills its descriptions
// once focus leaves it, so the tests move focus before reading them.
class JanelasRestricoesTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        // The order follows the references: par before emp, rca and fun, then depp, secp and cat.
        // Master rows tolerate being there already, while movements, restrictions and managers are
        // deleted so that the counts in the tests start from zero. The product's units are deleted
        // and inserted again, which leaves it with 982211 alone, multiplier 20.
        for (const char *c :
             {"insert into par (parcod, pardes) values (98201, 'EMPRESA JANELAS'), (98203, 'RCA JANELAS'), (98204, 'GERENTE UM'), "
              "(98205, 'GERENTE DOIS') on conflict do nothing",
              "insert into emp (empparcod) values (98201) on conflict do nothing",
              "insert into rca (rcaparcod) values (98203) on conflict do nothing",
              "insert into fun (funparcod) values (98204), (98205) on conflict do nothing",
              "insert into depp (deppcod, deppdes) values (982, 'DEP JANELAS') on conflict do nothing",
              "insert into secp (secpcod, secpdeppcod, secpdes) values (982, 982, 'SEC JANELAS') on conflict do nothing",
              "insert into cat (catcod, catsecpcod, catdes) values (982, 982, 'CAT JANELAS') on conflict do nothing",
              "insert into pro (procod, prodes, proref) values (98221, 'OLEO JANELAS', 'OJ1') on conflict do nothing",
              "delete from uve where uveprocod = 98221",
              "insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult) values (982211, 98221, 'CAIXA', 'CX', 20)",
              "delete from restrvenda where restrvendaempparcod = 98201",
              "delete from gce where gceempparcod = 98201",
              "delete from rcamv where rcamvrcaparcod = 98203"})
            ExecutarComando(QString::fromLatin1(c));
        // EmpresaAtual outlives the fixture, so its value is kept before it is replaced. Windows
        // opened after this point work for company 98201, and the tests expect that code in the
        // saved rows.
        m_empresa = EmpresaAtual;
        EmpresaAtual = 98201;
    }
    void TearDown() override
    {
        EmpresaAtual = m_empresa;
        CadastroTeste::TearDown();
    }
    // Selecting all first makes the typed text replace what the field held, as when the value goes
    // from "0" to "10,5". The ASSERT returns from this helper only: after a missing field the test
    // is marked as failed but its next lines still run.
    static void DigitarCampo(QWidget *janela, const char *nome, const QString &texto)
    {
        auto *e = janela->findChild<QLineEdit *>(QString::fromLatin1(nome));
        ASSERT_NE(e, nullptr) << nome;
        e->setFocus();
        e->selectAll();
        Digitar(e, texto);
    }
    // On the last field of the restriction entry line this key submits the line, so it stands for
    // the user's "add".
    static void Enter(QWidget *controle)
    {
        QTest::keyClick(controle, Qt::Key_Return);
    }
    int m_empresa = 0;
};

// One window goes through three saves: a zero value refused by a check, a history write refused by
// the database, and a good one. What was typed must survive both refusals, since later steps
// retype only the field they change.
TEST_F(JanelasRestricoesTest, MovimentoDeRCA)
{
    QPointer<TFormRCAMv> j = abrir<TFormRCAMv>();
    EXPECT_TRUE(j->windowTitle().startsWith(QStringLiteral("Manutenção de Movimentações de RCA"))) << j->windowTitle().toStdString();
    Clicar(j, "tbNovo");
    EXPECT_EQ(j->focusWidget(), j->controle(QStringLiteral("DBEditEmp"))) << "a new entry starts at the company";
    // The nature, the active mark and the launch date are never typed in this test. The last query
    // looks for 'D' and 'A' in the saved row, so these defaults must travel from the new entry to
    // the table.
    EXPECT_EQ(j->QueryCadastro.campo(QStringLiteral("rcamvnatureza")).texto(), QStringLiteral("D"));
    EXPECT_TRUE(j->findChild<QCheckBox *>(QStringLiteral("DBCheckAtiva"))->isChecked());
    EXPECT_EQ(j->QueryCadastro.campo(QStringLiteral("rcamvdtlanc")).valor().toDate(), QDate::currentDate());
    DigitarCampo(j, "DBEditEmp", QStringLiteral("98201"));
    DigitarCampo(j, "DBEditRca", QStringLiteral("98203"));
    DigitarCampo(j, "DBEditValor", QStringLiteral("0"));
    // Focus leaves the value field before the save, so that no typed text is still pending in an
    // editor.
    j->controle(QStringLiteral("DBEditEmp"))->setFocus();
    EXPECT_EQ(j->findChild<QLineEdit *>(QStringLiteral("EditRcaDes"))->text(), QStringLiteral("RCA JANELAS"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().contains(kMensagemValorMovimentoRCA)) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from rcamv where rcamvrcaparcod = 98203")), 0);

    // a failure in the history write: neither the row nor the text stays
    ExecutarComando(QStringLiteral("create or replace function f_teste_falha_historico() returns trigger language plpgsql as $$ "
                                   "begin raise exception 'historico recusado'; end $$"));
    // The trigger fires on an update of the history column and not on an insert, and only for the
    // text 'FALHA'. The row is therefore already inserted when the failure comes, which is the
    // case wanted here: a refusal at the insert would prove nothing about undoing it.
    ExecutarComando(QStringLiteral("create trigger teste_falha_historico before update of rcamvhistorico on rcamv for each row "
                                   "when (new.rcamvhistorico = 'FALHA') execute function f_teste_falha_historico()"));
    DigitarCampo(j, "DBEditValor", QStringLiteral("10,5"));
    auto *memo = j->memo(QStringLiteral("MemoHistorico"));
    ASSERT_NE(memo, nullptr);
    memo->setFocus();
    Digitar(memo, QStringLiteral("FALHA"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    // Zero rows means the insert was undone together with the failed history update.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from rcamv where rcamvrcaparcod = 98203")), 0);
    // Only the trigger is dropped. The function stays behind, and "create or replace" lets a later
    // run define it again.
    ExecutarComando(QStringLiteral("drop trigger teste_falha_historico on rcamv"));

    // Company, representative and value are not typed again: the window still holds them after the
    // failure, and the query below finds them in the row.
    memo->setFocus();
    memo->selectAll();
    Digitar(memo, QStringLiteral("PREMIO DE CAMPANHA"));
    Clicar(j, "tbGravar");
    // currval answers only in a session that has already drawn from the sequence, so this query
    // must share the connection used by the save. The number drawn by the failed attempt is not
    // given back, but currval follows the latest one. The typed "10,5" is stored as 10.50.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from rcamv where rcamvrcaparcod = 98203 and rcamvempparcod = 98201 and rcamvvalor = 10.50 "
                                    "and rcamvnatureza = 'D' and trim(rcamvsta) = 'A' and rcamvhistorico = 'PREMIO DE CAMPANHA' "
                                    "and rcamvcod = currval('rcamv_rcamvcod_seq') and rcamvcadhorario is not null")),
              1);
    j->close();
}

// Changes gather in the grid and reach the table only with tbGravar. The list goes through a full
// cycle: one row added, the same row changed, saved, then deleted and the empty list saved.
TEST_F(JanelasRestricoesTest, LinhaDeEntradaEGravacaoDaLista)
{
    QPointer<TFormRestrVenda> j = abrir<TFormRestrVenda>();
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Restrição de Produtos"));
    EXPECT_FALSE(j->EditProcod->isEnabled()) << "consulting";
    EXPECT_FALSE(j->tbGravar->isEnabled());
    Clicar(j, "tbAlterar");
    ASSERT_TRUE(j->EditProcod->isEnabled());
    EXPECT_FALSE(j->tbSair->isEnabled());

    resp.responder(QStringLiteral("OK"));
    j->EditDias->setFocus();
    // With the whole line empty the code is the first thing asked for, and focus goes back to it.
    // Only the last line of the message is compared, so any heading above it does not matter.
    Enter(j->EditDias);
    EXPECT_EQ(resp.ultimoTexto().section(u'\n', -1), QStringLiteral("Informe o código."));
    EXPECT_EQ(j->focusWidget(), j->EditProcod);
    // Qt gives a widget keyboard focus only while its window is active, so the window is brought
    // back after a dialog before anything else is typed.
    Reativar(j);

    Digitar(j->EditProcod, QStringLiteral("98221"));
    // Leaving the code field looks up the product, its unit and the multiplier; 20 in the table
    // appears as "20,00".
    j->EditQtde->setFocus();
    EXPECT_EQ(j->EditProDes->text(), QStringLiteral("OLEO JANELAS"));
    EXPECT_EQ(j->EditUVEDes->text(), QStringLiteral("CAIXA"));
    EXPECT_EQ(j->EditMult->text(), QStringLiteral("20,00"));
    j->EditDias->setFocus();
    // The days are filled in before the quantity to reach the second check. The 30 is not typed
    // again after the refusal, yet it is in the row saved later, so a refused line keeps its
    // contents.
    Digitar(j->EditDias, QStringLiteral("30"));
    resp.responder(QStringLiteral("OK"));
    Enter(j->EditDias);
    EXPECT_EQ(resp.ultimoTexto().section(u'\n', -1), QStringLiteral("Informe a Quantidade."));
    Reativar(j);
    j->EditQtde->setFocus();
    Digitar(j->EditQtde, QStringLiteral("12"));
    j->EditDias->setFocus();
    Enter(j->EditDias);
    ASSERT_EQ(j->Grade->rowCount(), 1);
    EXPECT_EQ(j->Grade->item(0, 1)->text(), QStringLiteral("OJ1"));
    EXPECT_TRUE(j->EditProcod->text().isEmpty()) << "the entry line is cleared";

    // the same product again: the row is offered for change and updated, not doubled
    resp.responder(QStringLiteral("Alterar"));
    j->EditProcod->setFocus();
    // The answer "Alterar" is already queued, because the question comes when focus leaves the
    // code of a product that is in the grid. The row then returns to the entry line, as the 30
    // days show.
    Digitar(j->EditProcod, QStringLiteral("98221"));
    j->EditQtde->setFocus();
    Reativar(j);
    EXPECT_EQ(j->EditDias->text(), QStringLiteral("30"));
    // Without the selection the 8 could join the quantity brought back from the row instead of
    // replacing the earlier 12.
    j->EditQtde->selectAll();
    Digitar(j->EditQtde, QStringLiteral("8"));
    j->EditDias->setFocus();
    Enter(j->EditDias);
    ASSERT_EQ(j->Grade->rowCount(), 1);
    EXPECT_EQ(j->Grade->item(0, 4)->text(), QStringLiteral("8"));

    resp.responder(QStringLiteral("Sim"));
    Clicar(j, "tbGravar");
    Reativar(j);
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Tem certeza que deseja aplicar as alterações?")));
    // The row carries the current company and the unit found by the lookup, neither of which was
    // typed, with the changed quantity 8 and not the first 12.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from restrvenda where restrvendaempparcod = 98201 and restrvendaprocod = 98221 "
                                    "and restrvendauvecod = 982211 and restrvendaqtde = 8 and restrvendadias = 30")),
              1);
    EXPECT_FALSE(j->tbGravar->isEnabled()) << "back to consulting";

    // the row deleted from the grid and the empty list saved: no restriction left
    Clicar(j, "tbAlterar");
    // Answers are used in the order they are queued: "Excluir" for the offer on the repeated
    // product, then "Sim" for the confirmation.
    resp.responder(QStringLiteral("Excluir"));
    resp.responder(QStringLiteral("Sim"));
    j->EditProcod->setFocus();
    Digitar(j->EditProcod, QStringLiteral("98221"));
    j->EditQtde->setFocus();
    Reativar(j);
    EXPECT_EQ(j->Grade->rowCount(), 0);
    resp.responder(QStringLiteral("Sim"));
    Clicar(j, "tbGravar");
    // Saving an empty list must clear the company's rows. A save that only wrote the rows present
    // in the grid would leave the old restriction in place.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from restrvenda where restrvendaempparcod = 98201")), 0);
    j->close();
}

// Category 982 already belongs to manager 98204 in this company, and the window tries to give it
// to 98205.
TEST_F(JanelasRestricoesTest, UmGerentePorCategoria)
{
    ExecutarComando(QStringLiteral("insert into gce (gceempparcod, gcefunparcod, gcecatcod, gceddvcat) values (98201, 98204, 982, 30)"));
    QPointer<TFormGCE> j = abrir<TFormGCE>();
    EXPECT_FALSE(BotaoBarraVisivel(j, QStringLiteral("tbExcluir")));
    Clicar(j, "tbNovo");
    EXPECT_EQ(j->QueryCadastro.campo(QStringLiteral("gceempparcod")).inteiro(), 98201);
    DigitarCampo(j, "DBEditFun", QStringLiteral("98205"));
    DigitarCampo(j, "DBEditCat", QStringLiteral("982"));
    // Leaving the category field fills its own description and that of the department, which is
    // reached from cat through secp to depp.
    j->controle(QStringLiteral("DBEditFun"))->setFocus();
    EXPECT_EQ(j->findChild<QLineEdit *>(QStringLiteral("EditCatDes"))->text(), QStringLiteral("CAT JANELAS"));
    EXPECT_EQ(j->findChild<QLineEdit *>(QStringLiteral("EditDepPDes"))->text(), QStringLiteral("DEP JANELAS"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().contains(kMensagemCategoriaComGerente)) << resp.ultimoTexto().toStdString();
    // The single row left is the one inserted at the start for 98204.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from gce where gceempparcod = 98201")), 1);

    // the same manager elsewhere saved; an employee who manages cannot be deleted (employee register)
    ExecutarComando(QStringLiteral("delete from gce where gceempparcod = 98201"));
    // The refused entry is still in the window and is saved unchanged once the other manager's row
    // is gone, so the clash was the only obstacle.
    Clicar(j, "tbGravar");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from gce where gceempparcod = 98201 and gcefunparcod = 98205 and gcecatcod = 982")), 1);
    j->close();
}

} // namespace

namespace {

// Marks one product for two representatives at once and then unmarks it. The grid has one row per
// product here, not one per representative, so a single mark stands for both lists.
TEST_F(JanelasRestricoesTest, ProdutosDeDoisRepresentantesPelaJanela)
{
    // These rows add to those of SetUp, which recreates the unit without a uvetipo on each run;
    // the update must therefore follow it. Old links of both representatives are deleted so that
    // the counts of 2 and 0 are exact.
    for (const char *c : {"insert into par (parcod, pardes) values (98206, 'RCA DOIS JANELAS'), (98207, 'FORNECEDOR JANELAS') on conflict do nothing",
                          "insert into rca (rcaparcod) values (98206) on conflict do nothing",
                          "insert into forn (forparcod) values (98207) on conflict do nothing",
                          "update uve set uvetipo = 'P' where uvecod = 982211",
                          "insert into est (estempparcod, estprocod) values (98201, 98221) on conflict do nothing",
                          "insert into fpe (fpeprocod, fpeempparcod, fpetipo, fpeforparcod) values (98221, 98201, 'P', 98207) on conflict do nothing",
                          "delete from rcapro where rcaprorcaparcod in (98203, 98206)"})
        ExecutarComando(QString::fromLatin1(c));
    QPointer<TFormRCAPro> j = abrir<TFormRCAPro>();
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbSelecionar");
    EXPECT_EQ(resp.ultimoTexto().section(u'\n', -1), QStringLiteral("Informe o Rca."));
    Reativar(j);
    EXPECT_FALSE(j->tbAlterar->isEnabled()) << "nothing listed yet";

    // two representatives chosen in the list: "VÁRIOS" and their codes
    j->EditRcaCod->setText(QStringLiteral("VÁRIOS"));
    j->EditRcaDes->setText(QStringLiteral("98203,98206"));
    Clicar(j, "tbSelecionar");
    ASSERT_EQ(j->Grade->rowCount(), 1);
    EXPECT_EQ(j->Grade->item(0, 1)->text(), QStringLiteral("98221"));
    EXPECT_TRUE(j->Grade->item(0, 0)->text().isEmpty());
    EXPECT_TRUE(j->Grade->horizontalHeaderItem(0)->text().isEmpty()) << "the check column has no title";
    j->AlternarMarca(0);
    EXPECT_TRUE(j->Grade->item(0, 0)->text().isEmpty()) << "consulting: the marks stay";

    Clicar(j, "tbAlterar");
    // The representatives are locked during the edit, since the marks on screen belong to the ones
    // listed.
    EXPECT_TRUE(j->EditRcaCod->isReadOnly());
    // The signal is emitted by hand, which spares the test from working out where the cell is on
    // screen.
    emit j->Grade->cellDoubleClicked(0, 0);
    EXPECT_EQ(j->Grade->item(0, 0)->text(), QStringLiteral("X"));
    resp.responder(QStringLiteral("Sim"));
    Clicar(j, "tbGravar");
    Reativar(j);
    // One marked product times two representatives gives two rows.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from rcapro where rcaproprocod = 98221 and rcaprorcaparcod in (98203, 98206)")), 2);
    EXPECT_FALSE(j->tbGravar->isEnabled());

    // selecting again shows the saved mark; unchecking it takes it off both lists
    Clicar(j, "tbSelecionar");
    EXPECT_EQ(j->Grade->item(0, 0)->text(), QStringLiteral("X"));
    Clicar(j, "tbAlterar");
    // The same double click that set the X takes it away, and the save must then delete the rows
    // of both representatives.
    emit j->Grade->cellDoubleClicked(0, 0);
    resp.responder(QStringLiteral("Sim"));
    Clicar(j, "tbGravar");
    Reativar(j);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from rcapro where rcaprorcaparcod in (98203, 98206)")), 0);
    j->close();
}

} // namespace
