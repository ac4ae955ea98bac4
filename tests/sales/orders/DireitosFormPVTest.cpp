// The order window under mixed rights of its menu key: each write action is enabled only with
// its own right, and a refused handler writes nothing.
#include "PedidoTeste.h"
#include "support/DireitosTeste.h"
#include "support/JanelaTeste.h"

#include "framework/forms/AcoesProtegidas.h"
#include "framework/session/DireitosMenu.h"
#include "sales/orders/FormConsultaPV.h"
#include "sales/orders/FormPV.h"
#include "sales/orders/RotinasPedidos.h"
#include "shell/RegistroRotinas.h"

#include <QAbstractButton>
#include <QPointer>

namespace {

// One login serves both the session and the rights granted by the tests. If the two differed,
// DarDireitos would set rights for a user who is not the one logged in.
const QString kLogin = QStringLiteral("demo");

class DireitosFormPVTest : public TesteComBanco {
protected:
    // The base fixture runs first, and the routines are registered here because Abrir finds its
    // window through that registry.
    void SetUp() override
    {
        TesteComBanco::SetUp();
        RespondedorDialogos::instancia().limpar();
        RegistrarRotinasPedidos();
        UsuarioLogado = kLogin;
    }
    // These two counts hold for every test in the fixture: a dialog nobody expected, or a prepared
    // answer nobody used, fails the test even when its own checks passed.
    void TearDown() override
    {
        UsuarioLogado.clear();
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
    }
};

// The window as the menu makes it under the key.
TFormPV *Abrir(const QString &chave)
{
    // Gives null for an unknown key, an entry without a factory or a window of another class, so
    // callers assert on the result before using it.
    const RotinaRegistrada *r = LocalizarRotinaRegistrada(chave);
    if (!r || !r->fabrica) return nullptr;
    auto *janela = qobject_cast<TFormPV *>(r->fabrica());
    if (janela) janela->show();
    return janela;
}

int Pedidos() { return ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from pv"))); }

TEST_F(DireitosFormPVTest, CadaAcaoSegueOSeuDireitoEARecusaNaoGrava)
{
    PrepararEmpresaPedido(5790);
    PrepararClientePedido(5791);
    ParceiroUsuarioLogado = 5799;
    // All five cases share this one order, so each must leave it as it found it for the next.
    const int pedido = CriarPedidoComItens(5790, 5791, QStringLiteral("AA"), {});
    struct Caso {
        const char *chave;
        bool incluir, alterar, excluir;
    };
    // No row grants all three rights, so each pass meets at least one refusal. The first row skips
    // the insert block and runs the other two, the fourth is refused only exclusion, and the last
    // is refused everything.
    const Caso casos[] = {
        {"formpvtl", true, false, false},        {"formpvtl", false, true, false}, {"formpvtl", false, false, true},
        {"formpvtlpassivo", true, true, false},  {"formpvadmin", false, false, false},
    };
    for (const Caso &c : casos) {
        const QString chave = QString::fromLatin1(c.chave);
        // Names the failing case in the output, for example "formpvtl i1 a0 e0" for the first row.
        SCOPED_TRACE(QStringLiteral("%1 i%2 a%3 e%4").arg(chave).arg(c.incluir).arg(c.alterar).arg(c.excluir).toStdString());
        // Rights are set before the window is made, so that it opens under them.
        DarDireitos(kLogin, chave, c.incluir, c.alterar, c.excluir);
        QPointer<TFormPV> janela = Abrir(chave);
        ASSERT_FALSE(janela.isNull());
        EXPECT_EQ(janela->chaveMenuJanela(), chave);
        // The initializer order is insert, alter, exclude, the same as in Caso.
        const TDireitosMenu esperado{c.incluir, c.alterar, c.excluir};
        QStringList vistas;
        for (const auto &a : janela->acoesProtegidas()->acoes()) {
            vistas << a.objeto->objectName();
            EXPECT_EQ(SeguraHabilitada(a.objeto), esperado.possui(a.direito)) << a.objeto->objectName().toStdString();
        }
        // The loop above checks only what the window registered and would pass on an empty list.
        // This one fails if a known write action is missing from it.
        for (const char *nome : {"tbNovo", "tbAlterar", "tbGravar", "tbExcluir", "tbMapear", "tbAutorizacao", "sbCesta"})
            EXPECT_TRUE(vistas.contains(QString::fromLatin1(nome))) << nome;

        auto &resp = RespondedorDialogos::instancia();
        // "&Novo" stores an order at once: not without the insert right
        const int antes = Pedidos();
        if (!c.incluir) {
            resp.limpar();
            // The answer is queued before the click, since the refusal message comes up while the
            // handler is still running.
            resp.responder(QStringLiteral("OK"));
            janela->tbNovoClick();
            EXPECT_TRUE(resp.ultimoTexto().contains(MensagemSemDireito(TDireito::Incluir)));
            EXPECT_EQ(Pedidos(), antes);
            // Zero means no order is open: the refused click neither stored one nor showed one.
            EXPECT_EQ(janela->PedidoAtual(), 0);
        }
        // a stored order shown: mapping and exclusion refused without their rights, the order as it was
        janela->AbrirPedido(pedido);
        if (!c.alterar) {
            resp.limpar();
            resp.responder(QStringLiteral("OK"));
            EXPECT_FALSE(janela->tbMapearClick());
            EXPECT_TRUE(resp.ultimoTexto().contains(MensagemSemDireito(TDireito::Alterar)));
            resp.limpar();
            resp.responder(QStringLiteral("OK"));
            janela->tbAlterarClick();
            EXPECT_TRUE(resp.ultimoTexto().contains(MensagemSemDireito(TDireito::Alterar)));
            // A null altering user counts as 0, so the check holds whether the column was never
            // filled or holds zero.
            EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(pvusuparcodalterando, 0) from pv where pvcod = :0"), pedido)), 0);
        }
        if (!c.excluir) {
            resp.limpar();
            resp.responder(QStringLiteral("OK"));
            EXPECT_FALSE(janela->tbExcluirClick());
            EXPECT_TRUE(resp.ultimoTexto().contains(MensagemSemDireito(TDireito::Excluir)));
        }
        // Runs in every case, refused or not: the status must still be the AA the order was
        // created with.
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido)), QStringLiteral("AA"));
        resp.limpar();
        // QPointer turns null if the window has already been destroyed, and deleting null does
        // nothing.
        delete janela.data();
    }
}

// An order left in typing is a new order: a user who may not insert is neither asked to take it
// up nor to give it up, and the order stays as it was.
TEST_F(DireitosFormPVTest, PedidoEmDigitacaoSoParaQuemInclui)
{
    PrepararEmpresaPedido(5780);
    PrepararClientePedido(5781);
    // The same number goes into pvcadusuparcod below, so the unfinished order belongs to the
    // logged user and only the missing right can keep it from being offered.
    ParceiroUsuarioLogado = 5789;
    // Taking the code from the sequence keeps it from clashing with orders numbered later.
    const int deixado = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('pv_pvcod_seq')")));
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvsit, pvcanal, pvcadusuparcod, pvcliparcod) "
                                   "values (:0, 5780, 'AA', 'DIGITANDO', 'TL', 5789, 5781)"),
                    deixado);
    // Only insert is withheld; alter and exclude are granted, so the outcome depends on that right
    // alone.
    DarDireitos(kLogin, QStringLiteral("formpvtl"), false, true, true);
    QPointer<TFormPV> janela = Abrir(QStringLiteral("formpvtl"));
    ASSERT_FALSE(janela.isNull());
    // No answer was queued and no text may have been recorded: opening the window asked nothing.
    EXPECT_TRUE(RespondedorDialogos::instancia().textos().isEmpty());
    EXPECT_EQ(janela->PedidoAtual(), 0);
    // Status and situation are compared in one string, AA followed by DIGITANDO. A null in either
    // would make the whole result null and fail the check.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta || pvsit from pv where pvcod = :0"), deixado)), QStringLiteral("AADIGITANDO"));
    delete janela.data();
}

// "Salvar Como" of the order query makes a new order: only for who may insert.
TEST_F(DireitosFormPVTest, SalvarComoDaConsultaSoQuemInclui)
{
    PrepararEmpresaPedido(5770);
    // The granted pass checks only that the button is enabled; the click is made only in the
    // refused pass.
    for (const bool incluir : {false, true}) {
        SCOPED_TRACE(incluir);
        DarDireitos(kLogin, QStringLiteral("formconpv"), incluir, true, true);
        const RotinaRegistrada *r = LocalizarRotinaRegistrada(QStringLiteral("formconpv"));
        // A fatal assertion leaves the test here, before the factory is called through a null
        // pointer.
        ASSERT_NE(r, nullptr);
        QPointer<TFormConsultaPV> janela = qobject_cast<TFormConsultaPV *>(r->fabrica());
        ASSERT_FALSE(janela.isNull());
        janela->show();
        EXPECT_EQ(SeguraHabilitada(janela->ToolButton3), incluir);
        if (!incluir) {
            const int antes = Pedidos();
            auto &resp = RespondedorDialogos::instancia();
            resp.limpar();
            resp.responder(QStringLiteral("OK"));
            EXPECT_FALSE(janela->ToolButton3Click());
            EXPECT_TRUE(resp.ultimoTexto().contains(MensagemSemDireito(TDireito::Incluir)));
            EXPECT_EQ(Pedidos(), antes);
            resp.limpar();
        }
        delete janela.data();
    }
}

} // namespace
