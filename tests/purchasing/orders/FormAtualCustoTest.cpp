// The cost update window: refusals before the password, a wrong password that calls nothing,
// and the right one that shows the server's answer and "Custo Atualizado.".
#include "purchasing/orders/FormAtualCusto.h"

#include "framework/session/Sessao.h"
#include "shell/FormMensSenha.h"
#include "support/BancoTeste.h"
#include "support/DireitosTeste.h"
#include "support/RespondedorDialogos.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Seeds a company with one product at a real cost of 3 and a login whose password is hashed in the
// database, then drives the cost window through its refusals, a wrong password and one success.
// The window is modal at several points, so every answer is queued in RespondedorDialogos before
// the call that opens the dialog. The session globals and the rights given in SetUp decide which
// company, user and window right apply. The table of updates is counted after each password to
// tell whether the server function ran.
class FormAtualCustoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        RespondedorDialogos::instancia().limpar();
        // The statements run in order: stock rows go before the product they refer to, and company
        // and partner rows are kept between runs, hence "on conflict do nothing" on those only.
        for (const char *sql : {
                 "delete from atualizacao_custo where acempparcod = 9300", "delete from est where estempparcod = 9300",
                 "delete from pro where procod = 93001", "delete from usu where usulogin = 'custos93'",
                 "insert into par (parcod, pardes) values (9300, 'EMPRESA JANELA CUSTO'), (9320, 'CUSTOS JANELA') on conflict do nothing",
                 "insert into emp (empparcod) values (9300) on conflict do nothing",
                 "insert into pro (procod, prodes) values (93001, 'PRODUTO JANELA')",
                 "insert into est (estempparcod, estprocod, estcustoreal) values (9300, 93001, 3)",
                 "insert into usu (usulogin, ususenha, usufunparcod) values ('custos93', crypt('certa', gen_salt('bf', 4)), 9320)"})
            ExecutarComando(QString::fromUtf8(sql));
        EmpresaAtual = 9300;
        ParceiroUsuarioLogado = 9320;
        UsuarioLogado = QStringLiteral("custos93");
        DarDireitos(UsuarioLogado, QStringLiteral("formatualcusto"), false, true, false);
    }
    // Fails the test if a dialog appeared with no answer queued, or if a queued answer was never
    // used, so a message that stops appearing is noticed too.
    void TearDown() override
    {
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
        EmpresaAtual = 0;
        ParceiroUsuarioLogado = 0;
    }
    // Queues the password answer and returns at once; the lambda runs later, when the dialog
    // opens. The text is captured by value because the caller's string is gone by then.
    static void senha(const QString &texto)
    {
        RespondedorDialogos::instancia().responderCom([texto](QWidget *d) {
            auto *f = qobject_cast<TFormMensSenha *>(d);
            ASSERT_NE(f, nullptr);
            f->EditSenha->setText(texto);
            f->BotaoOK->click();
        });
    }
    static int Atualizacoes() { return Contar(QStringLiteral("select count(*) from atualizacao_custo where acempparcod = 9300")); }
};

TEST_F(FormAtualCustoTest, RecusasSenhaERetorno)
{
    auto *f = new TFormAtualCusto;
    f->definirChaveMenu(QStringLiteral("formatualcusto"));
    f->show();
    auto &r = RespondedorDialogos::instancia();
    EXPECT_EQ(f->DataInicial->date(), f->DataFinal->date());

    // nothing typed, then a cost of 0,00: refused before the password
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(f->AtualizarCusto());
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Informe o produto que será atualizado."))) << r.ultimoTexto().toStdString();
    f->EditProCod->setText(QStringLiteral("93001"));
    // Called directly in place of the focus leaving the field; it fills the description from the
    // code just typed.
    f->SairProduto();
    EXPECT_EQ(f->EditProDes->text(), QStringLiteral("PRODUTO JANELA"));
    f->EditValor->setText(QStringLiteral("0,00"));
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(f->AtualizarCusto());
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Informe um custo válido."))) << r.ultimoTexto().toStdString();

    // a wrong password calls nothing
    f->EditValor->setText(QStringLiteral("4,5"));
    senha(QStringLiteral("errada"));
    // Second in the queue: the password dialog takes the first answer and this one closes the
    // message after it.
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(f->AtualizarCusto());
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Senha Incorreta!")));
    EXPECT_EQ(Atualizacoes(), 0);

    // the right one: the answer in "Retorno"
    senha(QStringLiteral("certa"));
    r.responder(QStringLiteral("OK"));
    EXPECT_TRUE(f->AtualizarCusto());
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Custo Atualizado."))) << r.ultimoTexto().toStdString();
    // The old value is the seeded 3 and the new one the typed "4,5", so a decimal comma on screen
    // comes back as 4.5000. The fixture adds no entry items, hence 0.
    EXPECT_EQ(f->MemoRetorno->toPlainText(),
              QStringLiteral("Custo real do produto 93001 alterado de 3.0000 para 4.5000. Itens de entrada atualizados no período: 0."));
    EXPECT_EQ(Atualizacoes(), 1);
    f->close();
}

} // namespace
