// The counter order window under mixed rights of its menu key: each write action is enabled
// only with its own right, and a refused handler writes nothing.
#include "sales/orders/PedidoTeste.h"
#include "support/DireitosTeste.h"
#include "support/JanelaTeste.h"

#include "framework/forms/AcoesProtegidas.h"
#include "framework/session/DireitosMenu.h"
#include "counter/FormCaixaBalcao.h"
#include "counter/FormCaixaBalcaoTEF.h"
#include "counter/FormPVBalcao.h"
#include "counter/RotinasBalcao.h"
#include "shell/RegistroRotinas.h"

#include <QPointer>

namespace {

// SetUp signs in this login and DarDireitos grants rights to it, so both must use the same name
// for a window to see the rights its case has just set.
const QString kLogin = QStringLiteral("demo");

// The dialog responder is a single shared instance, so it is emptied before each test and checked
// after it: a dialog nobody expected, or a queued answer nobody used, fails the test.
class DireitosPVBalcaoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        RespondedorDialogos::instancia().limpar();
        // The tests get their windows from the registered factories, so the registration has to
        // come before LocalizarRotinaRegistrada is called.
        RegistrarRotinasBalcao();
        UsuarioLogado = kLogin;
    }
    void TearDown() override
    {
        UsuarioLogado.clear();
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
    }
};

// Headers and items are added together, so one comparison before and after notices a handler that
// inserts or deletes in either table.
int LinhasPedidos() { return ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from pv"))) + ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from pvi"))); }

// Runs the handler, answering its dialog, and tells whether it was refused for the right.
template <class F>
bool Recusado(F &&handler, TDireito direito)
{
    auto &resp = RespondedorDialogos::instancia();
    resp.limpar();
    // The answer is queued before the call because the dialog opens inside handler(), and no code
    // here could answer it once it is up.
    resp.responder(QStringLiteral("OK"));
    handler();
    // The text has to be read before the second limpar empties the responder. A handler that shows
    // no dialog, or a different message, counts as not refused.
    const bool recusado = resp.ultimoTexto().contains(MensagemSemDireito(direito));
    // Drops an OK the handler never used, which would otherwise answer a later dialog or be
    // counted as pending in TearDown.
    resp.limpar();
    return recusado;
}

TEST_F(DireitosPVBalcaoTest, CadaAcaoSegueOSeuDireitoEARecusaNaoGrava)
{
    PrepararEmpresaPedido(7490);
    ParceiroUsuarioLogado = 7499;
    // Each right alone, then insert with change, then none, so an action tied to the wrong right
    // shows up in at least one row.
    const struct {
        bool incluir, alterar, excluir;
    } casos[] = {{true, false, false}, {false, true, false}, {false, false, true}, {true, true, false}, {false, false, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("i%1 a%2 e%3").arg(c.incluir).arg(c.alterar).arg(c.excluir).toStdString());
        // The rights are written before the factory builds the window, and each case builds its
        // own window, so no state carries over from the previous row.
        DarDireitos(kLogin, QStringLiteral("formpvbalcao"), c.incluir, c.alterar, c.excluir);
        const RotinaRegistrada *r = LocalizarRotinaRegistrada(QStringLiteral("formpvbalcao"));
        ASSERT_NE(r, nullptr);
        QPointer<TFormPVBalcao> janela = qobject_cast<TFormPVBalcao *>(r->fabrica());
        ASSERT_FALSE(janela.isNull());
        janela->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(janela->chaveMenuJanela(), QStringLiteral("formpvbalcao"));
        const TDireitosMenu esperado{c.incluir, c.alterar, c.excluir};
        QStringList vistas;
        // Walks the window's own list of protected actions. In the first case (insert only), those
        // tied to Incluir must be enabled and those tied to Alterar or Excluir disabled.
        for (const auto &a : janela->acoesProtegidas()->acoes()) {
            vistas << a.objeto->objectName();
            EXPECT_EQ(SeguraHabilitada(a.objeto), esperado.possui(a.direito)) << a.objeto->objectName().toStdString();
        }
        // The loop above would also pass on an empty list, so these six names must have been seen
        // in it.
        for (const char *nome : {"tbNovo", "tbAlterar", "tbGravar", "tbExcluir", "tbAutorizacao", "sbCesta"})
            EXPECT_TRUE(vistas.contains(QString::fromLatin1(nome))) << nome;

        // each refused handler says so and writes nothing
        const int antes = LinhasPedidos();
        if (!c.incluir) { EXPECT_TRUE(Recusado([&] { janela->tbNovoClick(); }, TDireito::Incluir)); }
        if (!c.alterar) {
            EXPECT_TRUE(Recusado([&] { janela->tbAlterarClick(); }, TDireito::Alterar));
            EXPECT_TRUE(Recusado([&] { janela->tbAutorizacaoClick(); }, TDireito::Alterar));
        }
        if (!c.excluir) { EXPECT_TRUE(Recusado([&] { janela->tbExcluirClick(); }, TDireito::Excluir)); }
        // Saving and the basket serve both new and changed orders, so they are refused only when
        // both rights are missing, as in the third and fifth cases; the message then names
        // Alterar.
        if (!c.incluir && !c.alterar) {
            EXPECT_TRUE(Recusado([&] { janela->tbGravarClick(); }, TDireito::Alterar));
            EXPECT_TRUE(Recusado([&] { janela->sbCestaClick(); }, TDireito::Alterar));
        }
        EXPECT_EQ(LinhasPedidos(), antes);
        delete janela.data();
    }
}

// The cashiers invoice only for who may insert: refused, no wizard opens and nothing is written.
TEST_F(DireitosPVBalcaoTest, CaixasFaturamSoQuemInclui)
{
    PrepararEmpresaPedido(7480);
    ParceiroUsuarioLogado = 7489;
    // Change and delete are granted and only insert is withheld, so the refusal can come from no
    // other right.
    DarDireitos(kLogin, QStringLiteral("formcaixabalcao"), false, true, true);
    DarDireitos(kLogin, QStringLiteral("formcaixabalcaotef"), false, true, true);
    const int antes = LinhasPedidos();
    {
        QPointer<TFormCaixaBalcao> caixa = qobject_cast<TFormCaixaBalcao *>(LocalizarRotinaRegistrada(QStringLiteral("formcaixabalcao"))->fabrica());
        ASSERT_FALSE(caixa.isNull());
        EXPECT_TRUE(Recusado([&] { caixa->FaturarPedidoAtual(); }, TDireito::Incluir));
        delete caixa.data();
    }
    {
        QPointer<TFormCaixaBalcaoTEF> fila = qobject_cast<TFormCaixaBalcaoTEF *>(LocalizarRotinaRegistrada(QStringLiteral("formcaixabalcaotef"))->fabrica());
        ASSERT_FALSE(fila.isNull());
        EXPECT_TRUE(Recusado([&] { fila->AbrirAssistente(0); }, TDireito::Incluir));
        delete fila.data();
    }
    EXPECT_EQ(LinhasPedidos(), antes);
}

} // namespace
