/*
 * Drives the state register window with simulated clicks and keystrokes, then checks both its
 * widgets and the row left in table uf. Answers to dialogs are queued through resp before the
 * action that opens them, in the order they will be asked. The second test is one continuous story
 * on state XA, so its steps depend on the ones before them.
 */
#include "registers/parties/CadastroTeste.h"

#include "registers/parties/geography/FormUF.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

class FormUFTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        // Country 639 must exist before the second test types it, because the window is expected
        // to find its name and accept the state.
        ExecutarComando(QStringLiteral("insert into pais (paiscod, paisdes) values (639, 'ARGENTINA')"));
    }
    // In PostgreSQL xmin is the id of the transaction that wrote the current row version. Any
    // later update changes it, even one that writes equal values, so two equal readings mean the
    // row was not rewritten.
    static QString versao(const char *uf)
    {
        return ValorTexto(SelecionarValor(QStringLiteral("select xmin::text from uf where ufsigla = :0"), QString::fromLatin1(uf)));
    }
    // concat_ws skips nulls, so a null column leaves no empty slot between the bars:
    // "CORDOBA|71|639|Sem ICMS" has four parts for five columns.
    static QString linha(const char *uf)
    {
        return ValorTexto(SelecionarValor(QStringLiteral("select concat_ws('|', ufdes, ufcodibge, ufpaiscod, ufie, ufmen) from uf where ufsigla = :0"),
                                          QString::fromLatin1(uf)));
    }
};

TEST_F(FormUFTest, EstadosBrasileirosVemComOBanco)
{
    QPointer<TFormUF> j = abrir<TFormUF>();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from uf where ufpaiscod = 1058")), 27);
    // The message is written straight to the table before the record is shown, so the text in
    // MemoMensagem can only come from the database.
    ExecutarComando(QStringLiteral("update uf set ufmen = 'SUBSTITUICAO TRIBUTARIA' where ufsigla = 'SP'"));
    MostrarRegistro(j, QStringLiteral("SP"));
    EXPECT_EQ(j->DBEditDes->text(), QStringLiteral("SAO PAULO"));
    EXPECT_EQ(j->EditPaisDes->text(), QStringLiteral("BRASIL"));
    EXPECT_EQ(j->EditTUFRegDes->text(), QStringLiteral("SUDESTE"));
    EXPECT_EQ(j->MemoMensagem->toPlainText(), QStringLiteral("SUBSTITUICAO TRIBUTARIA"));
    EXPECT_TRUE(j->MemoMensagem->isReadOnly()) << "the message is edited only while altering";
    EXPECT_FALSE(j->bbPais->isEnabled());

    // a state used by a municipality cannot be deleted
    ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (1, 'SANTOS', 'SP')"));
    // Two answers are needed: the first confirms the deletion, the second closes the refusal.
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbExcluir");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Exclusão Rejeitada. UF está sendo utilizada em Municípios!")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from uf where ufsigla = 'SP'")), 1);
    delete j;
}

TEST_F(FormUFTest, NovoEstadoDeOutroPaisEMensagem)
{
    QPointer<TFormUF> j = abrir<TFormUF>();
    Clicar(j, "tbNovo");
    EXPECT_EQ(j->focusWidget(), j->DBEditIBGE);
    EXPECT_TRUE(j->bbPais->isEnabled() && !j->MemoMensagem->isReadOnly());
    // The letter is dropped on typing: "7x1" ends up stored as 71.
    QTest::keyClicks(j->DBEditIBGE, QStringLiteral("7x1"));
    j->DBEditSigla->setFocus();
    // Here the digit is dropped and the letters are capitalised, so "x1a" gives the sign XA used
    // from here on.
    QTest::keyClicks(j->DBEditSigla, QStringLiteral("x1a"));
    j->DBEditDes->setFocus();
    Digitar(j->DBEditDes, QStringLiteral("córdoba"));
    j->DBEditPais->setFocus();
    QTest::keyClicks(j->DBEditPais, QStringLiteral("1058"));
    resp.responderTecla(Qt::Key_Escape);   // Brazil is not in the list: the list opens and is given up
    j->MemoMensagem->setFocus();
    QTest::keyClicks(j->MemoMensagem, QStringLiteral("Sem ICMS"));

    // a state of Brazil is refused
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Estados referentes ao Brasil já cadastrados.")));
    // After the refusal the window stays in insertion with the focus on the country, so the same
    // record can be corrected.
    EXPECT_EQ(j->focusWidget(), j->DBEditPais);
    EXPECT_EQ(j->estadoAtual, tetInsercao);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from uf where ufsigla = 'XA'")), 0);

    // of another country it saves, with its message in the same transaction
    Reativar(j);
    // Without the selection, 639 would be added to the 1058 already typed instead of replacing it.
    j->DBEditPais->selectAll();
    QTest::keyClicks(j->DBEditPais, QStringLiteral("639"));
    j->DBEditIE->setFocus();
    EXPECT_EQ(j->EditPaisDes->text(), QStringLiteral("ARGENTINA"));
    Clicar(j, "tbGravar");
    EXPECT_EQ(linha("XA"), QStringLiteral("CORDOBA|71|639|Sem ICMS"));
    EXPECT_EQ(j->MemoMensagem->toPlainText(), QStringLiteral("Sem ICMS"));
    EXPECT_FALSE(j->dataSet()->atualizacoesPendentes());

    // saving without touching anything writes nothing
    const QString v1 = versao("XA");
    Clicar(j, "tbAlterar");
    Clicar(j, "tbGravar");
    EXPECT_EQ(versao("XA"), v1);

    // only the message changed: one update of the message, the rest as it was
    Clicar(j, "tbAlterar");
    j->MemoMensagem->setFocus();
    j->MemoMensagem->selectAll();
    QTest::keyClicks(j->MemoMensagem, QStringLiteral("Isento"));
    Clicar(j, "tbGravar");
    EXPECT_EQ(linha("XA"), QStringLiteral("CORDOBA|71|639|Isento"));
    // v1 is still a valid baseline here, since the save without changes left it equal.
    EXPECT_NE(versao("XA"), v1);
    EXPECT_EQ(j->MemoMensagem->toPlainText(), QStringLiteral("Isento"));
    EXPECT_TRUE(j->MemoMensagem->isReadOnly());

    // the same sign again is refused in the system's words
    Clicar(j, "tbNovo");
    j->DBEditSigla->setFocus();
    QTest::keyClicks(j->DBEditSigla, QStringLiteral("XA"));
    j->DBEditDes->setFocus();
    QTest::keyClicks(j->DBEditDes, QStringLiteral("OUTRO"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Já existe um estado cadastrado com essa sigla.")));
    // Escape during an insertion asks for confirmation, so the answer is queued before the key is
    // sent.
    resp.responder(QStringLiteral("Sim"));
    QTest::keyClick(j->DBEditDes, Qt::Key_Escape);
    EXPECT_EQ(j->estadoAtual, tetConsulta);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from uf where ufdes = 'OUTRO'")), 0);
    delete j;
}

} // namespace
