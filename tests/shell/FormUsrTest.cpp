/*
 * Drives the user maintenance window through its own fields, tree, grids and buttons, and judges
 * each save by what the database holds as well as by what the screen shows. The fixture opens the
 * window by its routine key and gives helpers to type a new user, toggle a menu right and find a
 * grid row. Dialogs are answered by the shared RespondedorDialogos, so a reply must be queued
 * before the click that raises the dialog. After a save, direitos() reads the stored rights back
 * for comparison.
 */
#include "BaseUsuarios.h"

#include "framework/crud/BotoesCadastro.h"
#include "shell/ExclusaoUsuario.h"
#include "shell/FormUsrCopiarPermissoes.h"
#include "shell/GravacaoUsuario.h"
#include "shell/ServicoUsrCopiarPermissoes.h"
#include "support/Digitacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

class FormUsrTest : public BaseUsuarios {
protected:
    TFormUsr *abrir()
    {
        // A non-fatal check is needed here because googletest's ASSERT macros only compile in
        // functions that return void. After a failed open the pointer is still returned, so a test
        // that must stop has to check it itself.
        EXPECT_TRUE(AbrirRotinaPorChave(QStringLiteral("formusr")));
        return FormUsr;
    }
    // Returns the first row whose cell equals the text exactly, or -1 when there is none. The
    // cells searched must hold an item, since item() gives null for a cell that was never filled.
    static int linhaGrade(QTableWidget *g, int coluna, const QString &texto)
    {
        for (int i = 0; i < g->rowCount(); ++i)
            if (g->item(i, coluna)->text() == texto) return i;
        return -1;
    }
    // The tick is plain text in column 0, "X" when the row is granted, so it is compared as a
    // string and not as a check state.
    static QString marca(QTableWidget *g, int linha) { return g->item(linha, 0)->text(); }
    // Selects the key's node and presses Space on the tree.
    static void marcar(TFormUsr *f, const QString &chave)
    {
        // This toggles and does not set: a second call with the same key takes the mark off again.
        // A failed ASSERT_NE leaves only this helper, and the calling test goes on.
        QTreeWidgetItem *no = f->NoDaChave(chave);
        ASSERT_NE(no, nullptr) << chave.toStdString();
        f->TreePermissoes->setCurrentItem(no);
        QTest::keyClick(f->TreePermissoes, Qt::Key_Space);
    }
    // Fills in the login, employee code and passwords but ticks no company. Each test does that
    // itself, because a save without a company is refused.
    static void digitarNovoUsuario(TFormUsr *f)
    {
        Digitar(f->EditLogin, QStringLiteral("Carlos"));
        f->EditFunCod->setText(QStringLiteral("24"));
        // setText() does not raise editingFinished, so the signal is emitted by hand to make the
        // window react as if the user had left the field.
        emit f->EditFunCod->editingFinished();
        f->EditSenha->setText(QStringLiteral("abc123"));
        f->EditConfirmacao->setText(QStringLiteral("abc123"));
    }
};

TEST_F(FormUsrTest, NovoUsuarioPelaJanela)
{
    TFormUsr *f = abrir();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Manutenção de Usuários"));
    EXPECT_EQ(f->PageControl->tabText(0), QStringLiteral("Telas / Rotinas"));
    EXPECT_EQ(f->PageControl->tabText(1), QStringLiteral("Permissões Especiais"));
    EXPECT_EQ(f->PageControl->tabText(2), QStringLiteral("Empresas"));
    // Zero means that no user is loaded, which is also why there is nothing to duplicate yet.
    EXPECT_EQ(f->usuid(), 0);
    EXPECT_TRUE(BotaoHabilitado(f, QStringLiteral("tbNovo")));
    EXPECT_FALSE(BotaoHabilitado(f, QStringLiteral("tbDuplicar")));

    ASSERT_TRUE(ClicarBotao(f, QStringLiteral("tbNovo")));
    EXPECT_EQ(f->estadoAtual, tetInsercao);
    EXPECT_TRUE(f->EditSenha->text().isEmpty());
    EXPECT_TRUE(f->EditConfirmacao->text().isEmpty());
    digitarNovoUsuario(f);
    EXPECT_EQ(f->EditLogin->text(), QStringLiteral("carlos")) << "the login is typed in lower case";
    EXPECT_EQ(f->LabelFunDes->text(), QStringLiteral("CARLOS"));
    EXPECT_EQ(f->LabelFuncDes->text(), QStringLiteral("ANALISTA"));
    EXPECT_EQ(f->LabelSeceDes->text(), QStringLiteral("SUPORTE"));

    // tstfun marked with the list blank, then given "Incluir"; tstped marked then unmarked
    marcar(f, QStringLiteral("tstfun"));
    EXPECT_TRUE(f->NoMarcado(f->NoDaChave(QStringLiteral("tstfun"))));
    EXPECT_TRUE(f->NoMarcado(f->NoDaChave(QStringLiteral("tstfun"))->parent())) << "its group is marked";
    EXPECT_FALSE(f->GroupPermissoes->isHidden());
    // The list belongs to the node that is current, so this tick has to come before tstped is
    // marked and becomes the current node.
    f->ListaPermissoes->item(1)->setCheckState(Qt::Checked);
    marcar(f, QStringLiteral("tstped"));
    marcar(f, QStringLiteral("tstped"));
    // The group's mark follows its children: tstped was the only one marked there, so toggling it
    // off clears the parent as well.
    EXPECT_FALSE(f->NoMarcado(f->NoDaChave(QStringLiteral("tstped"))->parent()));

    const int acao = linhaGrade(f->GridAcoes, 1, QStringLiteral("PERMITIR_CANCELAR_NF"));
    ASSERT_GE(acao, 0);
    f->AlternarAcao(acao);
    EXPECT_EQ(marca(f->GridAcoes, acao), QStringLiteral("X"));
    const int empresa = linhaGrade(f->GridEmpresas, 1, QStringLiteral("12"));
    f->AlternarEmpresa(empresa);
    f->CheckSalaDiretor->setChecked(true);
    f->ComboPerfil->setCurrentText(QStringLiteral("DIRETOR"));

    ASSERT_TRUE(ClicarBotao(f, QStringLiteral("tbGravar")));
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0) << RespondedorDialogos::instancia().textos().join(u'\n').toStdString();
    EXPECT_EQ(f->estadoAtual, tetConsulta);
    const int id = usuid(QStringLiteral("carlos"));
    ASSERT_GT(id, 0);
    EXPECT_EQ(f->usuid(), id);
    DireitosUsuario esperado;
    // Item 1 of the list was ticked, hence the second flag alone is true. The whole map is
    // compared, so a row left over from tstped, toggled twice, would make the test fail.
    esperado.menus = {{QStringLiteral("tstfun"), DireitoMenu{false, true, false}}};
    esperado.acoes = {QStringLiteral("PERMITIR_CANCELAR_NF")};
    esperado.empresas = {12};
    EXPECT_EQ(direitos(QStringLiteral("carlos"), 24), esperado);
    // One value checks two columns: "S" from the ticked check box, followed by the profile with
    // its padding trimmed, gives "SDIRETOR".
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select usu_usa_sala_diretor || trim(usu_perfil) from usu where usuid = :0"), id)),
              QStringLiteral("SDIRETOR"));
    EXPECT_TRUE(f->EditSenha->text().isEmpty()) << "the stored password is never shown";
    EXPECT_TRUE(BotaoHabilitado(f, QStringLiteral("tbDuplicar")));
    EXPECT_TRUE(BotaoHabilitado(f, QStringLiteral("tbCopiar")));
    // The saved user is not the one logged in, so the menu on screen is still right. The last test
    // covers the opposite case.
    EXPECT_FALSE(f->reconstruirMenu());
}

TEST_F(FormUsrTest, GravacaoQueFalhaMostraAMensagemENaoPerdeODigitado)
{
    TFormUsr *f = abrir();
    ClicarBotao(f, QStringLiteral("tbNovo"));
    digitarNovoUsuario(f);
    marcar(f, QStringLiteral("tstcli"));
    f->AlternarAcao(0);
    // Taken before the first attempt, so that any row written by a refused save shows up as a
    // difference.
    const QString antes = todasAsLinhas();

    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    ClicarBotao(f, QStringLiteral("tbGravar"));
    EXPECT_EQ(ultimaMensagem(), MensagemSelecioneEmpresa);
    // Page 2 is "Empresas": the refusal also brings forward the page where the missing choice is
    // made.
    EXPECT_EQ(f->PageControl->currentIndex(), 2);
    EXPECT_EQ(f->estadoAtual, tetInsercao);
    EXPECT_EQ(todasAsLinhas(), antes);

    // a password that does not match, after the company is ticked
    f->AlternarEmpresa(0);
    f->EditConfirmacao->setText(QStringLiteral("abc12"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    ClicarBotao(f, QStringLiteral("tbGravar"));
    EXPECT_EQ(ultimaMensagem(), MensagemSenhaNaoConfere);
    EXPECT_EQ(todasAsLinhas(), antes);

    // everything typed and marked is still there: fixing the confirmation saves it all
    EXPECT_EQ(f->EditLogin->text(), QStringLiteral("carlos"));
    EXPECT_TRUE(f->NoMarcado(f->NoDaChave(QStringLiteral("tstcli"))));
    EXPECT_EQ(marca(f->GridAcoes, 0), QStringLiteral("X"));
    f->EditConfirmacao->setText(QStringLiteral("abc123"));
    ClicarBotao(f, QStringLiteral("tbGravar"));
    EXPECT_EQ(f->estadoAtual, tetConsulta);
    const DireitosUsuario d = direitos(QStringLiteral("carlos"), 24);
    EXPECT_TRUE(d.menus.contains(QStringLiteral("tstcli")));
    EXPECT_EQ(d.acoes.size(), 1);
    EXPECT_EQ(d.empresas.size(), 1);
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

TEST_F(FormUsrTest, AlterarCancelarDuplicarEExcluir)
{
    TFormUsr *f = abrir();
    // The window is opened by user id, so the login is looked up first; usuid() gives 0 for a
    // login that does not exist.
    f->AbrirUsuario(usuid(QStringLiteral("edu")));
    EXPECT_EQ(f->EditLogin->text(), QStringLiteral("edu"));
    EXPECT_TRUE(f->NoMarcado(f->NoDaChave(QStringLiteral("tstped"))));

    // an edit given up rebuilds the tree from the database
    ClicarBotao(f, QStringLiteral("tbAlterar"));
    EXPECT_TRUE(f->EditLogin->isReadOnly()) << "a saved login never changes";
    marcar(f, QStringLiteral("tstped"));
    // edu already holds tstped, so the toggle takes the mark off. Its return after Esc proves that
    // the edit was dropped.
    EXPECT_FALSE(f->NoMarcado(f->NoDaChave(QStringLiteral("tstped"))));
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_EQ(f->estadoAtual, tetConsulta);
    EXPECT_TRUE(f->NoMarcado(f->NoDaChave(QStringLiteral("tstped"))));

    // a duplicate starts with edu's menu rights and actions, not his companies
    ClicarBotao(f, QStringLiteral("tbDuplicar"));
    EXPECT_EQ(f->estadoAtual, tetInsercao);
    EXPECT_TRUE(f->EditLogin->text().isEmpty());
    EXPECT_TRUE(f->NoMarcado(f->NoDaChave(QStringLiteral("tstped"))));
    Digitar(f->EditLogin, QStringLiteral("edu2"));
    f->EditFunCod->setText(QStringLiteral("24"));
    // The companies are not copied, so one has to be ticked here or the save would be refused.
    f->AlternarEmpresa(linhaGrade(f->GridEmpresas, 1, QStringLiteral("11")));
    ClicarBotao(f, QStringLiteral("tbGravar"));
    EXPECT_EQ(f->estadoAtual, tetConsulta);
    const DireitosUsuario modelo = direitos(QStringLiteral("edu"), 26);
    const DireitosUsuario copia = direitos(QStringLiteral("edu2"), 24);
    EXPECT_EQ(copia.menus, modelo.menus);
    EXPECT_EQ(copia.acoes, modelo.acoes);
    EXPECT_EQ(copia.empresas, QSet<int>{11});

    // deleting asks with the login, then leaves nothing of the user
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    ClicarBotao(f, QStringLiteral("tbExcluir"));
    // Carriage returns are removed so that the expected text can be written with plain line feeds.
    EXPECT_EQ(ultimaMensagem().remove(u'\r'), QStringLiteral("tem certeza que deseja excluir o Usuário\n\"edu2\"?"));
    EXPECT_EQ(usuid(QStringLiteral("edu2")), 0);
    EXPECT_EQ(f->usuid(), 0);
    // priv is keyed by login and not by id, so rows left behind would pass to a later user given
    // the same login.
    EXPECT_EQ(contar(QStringLiteral("select count(*) from priv where privusulogin = 'edu2'")), 0);
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

TEST_F(FormUsrTest, CopiarPermissoesPeloDialogo)
{
    TFormUsr *f = abrir();
    f->AbrirUsuario(usuid(QStringLiteral("bruno")));
    const int edu = usuid(QStringLiteral("edu"));
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    // The click on tbCopiar does not return while the dialog is open, so the dialog is worked from
    // this function, which receives it as a widget.
    r.responderCom([edu](QWidget *d) {
        auto *c = qobject_cast<TFormUsrCopiarPermissoes *>(d);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->windowTitle(), QStringLiteral("Copiar Permissões"));
        c->EditOrigemCod->setText(QString::number(edu));
        emit c->EditOrigemCod->editingFinished();
        EXPECT_EQ(c->LabelOrigemLogin->text(), QStringLiteral("edu"));
        c->BotaoSubstituir->click();
    });
    // These two replies serve the question and the message raised by BotaoSubstituir inside the
    // function above, so they too must be queued before tbCopiar is clicked.
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    ClicarBotao(f, QStringLiteral("tbCopiar"));
    // Texts are kept in the order the dialogs appeared: 0 is the copy dialog itself and 1 is the
    // question.
    EXPECT_EQ(semUsuario(r.textos().value(1)),
              QStringLiteral("Tem certeza que deseja substituir as permissões do usuário usuário BRUNO pelas permissões do usuário EDU?"));
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Permissões copiadas com sucesso"));
    EXPECT_EQ(LerPermissoesMenuLogin(QStringLiteral("bruno"), false), LerPermissoesMenuLogin(QStringLiteral("edu"), false));
    EXPECT_TRUE(f->NoMarcado(f->NoDaChave(QStringLiteral("tstped")))) << "the window shows the user again";

    // a failing copy shows its message and the dialog stays open until Esc
    r.limpar();
    r.responderCom([](QWidget *d) {
        auto *c = qobject_cast<TFormUsrCopiarPermissoes *>(d);
        ASSERT_NE(c, nullptr);
        // No source user has been typed this time, which is what makes the copy fail.
        c->BotaoAdicionar->click();
        EXPECT_TRUE(c->isVisible());
        // Does what Esc does in a QDialog. Without it the dialog would stay open and the click on
        // tbCopiar would not return.
        c->reject();
    });
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    ClicarBotao(f, QStringLiteral("tbCopiar"));
    EXPECT_EQ(ultimaMensagem(), MensagemInformeOrigem);
    EXPECT_EQ(r.naoEsperados(), 0);
}

TEST_F(FormUsrTest, SalvarOProprioUsuarioReconstroiOMenuAoFechar)
{
    // The case needs the logged user and the edited user to be the same person.
    logar(QStringLiteral("ana"), 22);
    TFormUsr *f = abrir();
    f->AbrirUsuario(usuid(QStringLiteral("ana")));
    ClicarBotao(f, QStringLiteral("tbAlterar"));
    EXPECT_EQ(f->estadoAtual, tetAlteracao);
    marcar(f, QStringLiteral("tstmun"));   // she gives up her own right
    ClicarBotao(f, QStringLiteral("tbGravar"));
    EXPECT_EQ(f->estadoAtual, tetConsulta);
    EXPECT_TRUE(f->reconstruirMenu());
    // The access check must see the saved change at once, without a new login.
    EXPECT_FALSE(PossuiAcessoRotina(QStringLiteral("tstmun")));

    // she cannot delete herself
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    ClicarBotao(f, QStringLiteral("tbExcluir"));
    EXPECT_EQ(ultimaMensagem(), MensagemUsuarioLogado);
    EXPECT_GT(usuid(QStringLiteral("ana")), 0);
}

} // namespace
