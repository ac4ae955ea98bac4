/*
 * Checks who may empty a user's access history, by direct call and through the label of the user
 * window. Rows are counted per user after each step, so a deletion that reaches too far shows at
 * once.
 */
#include "BaseUsuarios.h"

#include "shell/HistoricoUsuario.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>

namespace {

class HistoricoUsuarioTest : public BaseUsuarios {
protected:
    void SetUp() override
    {
        BaseUsuarios::SetUp();
        // User 22 is a bystander whose row must survive every deletion.
        ExecutarComando(QStringLiteral("insert into hist_acesso values (22, 'tstcli', localtimestamp), (26, 'tstped', localtimestamp),"
                                       " (23, 'tstcli', localtimestamp)"));
    }
    static int linhas(int funcionario)
    {
        return contar(QStringLiteral("select count(*) from hist_acesso where ha_usuparcod = :0"), funcionario);
    }
};

TEST_F(HistoricoUsuarioTest, EsvaziarOHistoricoDoUsuarioEditado)
{
    // bruno may empty his own history, not another user's
    logar(QStringLiteral("bruno"), 23);
    // The refusal is an exception, and the count after it shows that nothing was deleted first.
    EXPECT_THROW(EsvaziarHistoricoUsuario(26), Excecao);
    EXPECT_EQ(linhas(26), 1);
    EsvaziarHistoricoUsuario(23);
    EXPECT_EQ(linhas(23), 0);

    // the window's label asks first and empties the edited user's history only
    logar(QStringLiteral("zorvane"), 21);
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formusr")));
    TFormUsr *f = FormUsr;
    f->AbrirUsuario(usuid(QStringLiteral("edu")));
    // Answering no comes first, while the row still exists, so the same label can be tried again
    // with yes.
    RespondedorDialogos::instancia().responder(QStringLiteral("Não"));
    QTest::mouseClick(f->LabelLimparHistorico, Qt::LeftButton);
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Tem certeza que deseja esvaziar seu histórico de acesso?"));
    EXPECT_EQ(linhas(26), 1);
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    QTest::mouseClick(f->LabelLimparHistorico, Qt::LeftButton);
    EXPECT_EQ(linhas(26), 0);
    // The history of a user who is neither logged in nor edited stays as it was.
    EXPECT_EQ(linhas(22), 1);
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

} // namespace
