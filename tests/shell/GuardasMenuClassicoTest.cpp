/*
 * Opens routines of the classic menu and checks three things: whether the window appears, which
 * dialog stops it, and what the globals hold afterwards. A routine is reached either through its
 * menu entry or through the dispatcher by key, and the stock count must hold it back both ways.
 * Rows in inventario, priv and conf decide each outcome, so the tests rewrite those tables between
 * steps. RespondedorDialogos is shared by the whole process: a test gives it the answer before the
 * opening and reads the recorded texts and titles after it.
 */
#include "BaseMenuClassico.h"

#include "framework/crud/GlobaisCadastro.h"
#include "shell/GuardasMenuClassico.h"

#include <QApplication>
#include <QWidget>

namespace {

// The guarded windows are registered and login ana gets the classic menu before each test, so a
// window that stays closed was stopped by the condition the test set up and not by a missing
// right.
class GuardasMenuClassicoTest : public BaseMenuClassico {
protected:
    void SetUp() override
    {
        BaseMenuClassico::SetUp();
        for (const char *chave : {"formnf", "formtransestoque", "formpvtl", "formpvtlpassivo", "formpvadmin", "formfat", "formfatped"})
            registrarJanela(QString::fromLatin1(chave));
        concederMenuClassico(QStringLiteral("ana"));
    }
    // Opens the key by the menu entry or by the dispatcher (menu tree, shortcut, "+" button).
    static void abrir(const QString &chave, bool pelaEntrada)
    {
        // True from the dispatcher means that the key was handled, not that a window opened: the
        // blocked cases pass through here too and still expect true.
        if (!pelaEntrada) {
            EXPECT_TRUE(AbrirRotinaPorChave(chave));
            return;
        }
        // The first entry with this key is run, so of several entries sharing a key only the first
        // in the list is exercised.
        for (const ItemMenuClassico *i : ItensRotinaMenuClassico())
            if (i->chave == chave) return ExecutarItemMenuClassico(*i);
        // Reached when the loop finds no entry; the failure is recorded but the test goes on.
        ADD_FAILURE() << "no entry of " << chave.toStdString();
    }
};

// Compared with endsWith, so text that the dialog puts in front of it does not matter.
const QString MensagemContagem =
    QStringLiteral("Esta tela não pode ser aberta!\nEnquanto estiver aberto o processo de contagem de estoque.");

// Twelve cases run once by menu and once by key, 24 openings in all, each with its own count rows
// and dialog record.
TEST_F(GuardasMenuClassicoTest, ContagemDeEstoqueAbertaSeguraAsJanelas)
{
    struct Caso {
        const char *contagem;   // "" none, "N" full, "S" partial
        const char *situacao;
        // Company that owns the count. The openings take place in company 1, so a count stored
        // with 2 must not block.
        int empresa;
        const char *chave;
        // Whether the window must open; it also decides whether an answer is prepared for a
        // dialog.
        bool abre;
    } casos[] = {
        {"", "AB", 1, "formnf", true},
        {"N", "AB", 1, "formnf", false},
        {"N", "AB", 1, "formtransestoque", false},
        {"N", "AB", 1, "formpvtl", false},
        {"N", "AB", 1, "formpvadmin", false},
        {"N", "AB", 1, "formpvtlpassivo", false},
        {"S", "AB", 1, "formnf", true},              // a partial count blocks only the passive telesales
        {"S", "AB", 1, "formpvtl", true},
        {"S", "AB", 1, "formpvtlpassivo", false},
        {"N", "FE", 1, "formnf", true},              // a count already closed
        {"N", "AB", 2, "formnf", true},              // another company's count
        {"N", "AB", 2, "formpvtlpassivo", true},
    };
    for (bool pelaEntrada : {true, false})
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.chave) + " " + c.contagem + c.situacao + (pelaEntrada ? " menu" : " key"));
            // A count left by the previous round would block this one: the closed-count case for
            // formnf follows rounds with open counts.
            ExecutarComando(QStringLiteral("delete from inventario"));
            if (*c.contagem) abrirContagem(c.empresa, c.contagem, c.situacao);
            fecharJanelas();
            // Drops the texts and titles of earlier rounds, so that value(0) below is the first
            // title of this round.
            RespondedorDialogos::instancia().limpar();
            // The answer is prepared only where a refusal is due. A dialog in a case that should
            // open then has no answer and shows up in naoEsperados.
            if (!c.abre) RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
            abrir(QString::fromLatin1(c.chave), pelaEntrada);
            EXPECT_EQ(aberta(QString::fromLatin1(c.chave)), c.abre);
            if (!c.abre) {
                EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(MensagemContagem));
                // Here the refusal is titled as information; formfatped shows the same message as
                // a warning in the next test.
                EXPECT_EQ(RespondedorDialogos::instancia().titulos().value(0), QStringLiteral("Mensagem de Informação"));
            } else {
                EXPECT_TRUE(RespondedorDialogos::instancia().textos().isEmpty());
            }
            EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        }
}

// Two conditions meet here: an open count stops both invoicing routines, while an open order
// window stops formfat alone.
TEST_F(GuardasMenuClassicoTest, FaturamentoEsperaContagemEJanelasDePedido)
{
    // by order: the count's message is a warning
    abrirContagem(1, "N");
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    abrir(QStringLiteral("formfatped"), true);
    EXPECT_FALSE(aberta(QStringLiteral("formfatped")));
    EXPECT_EQ(RespondedorDialogos::instancia().titulos().value(0), QStringLiteral("Mensagem de Advertência"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    abrir(QStringLiteral("formfat"), true);
    EXPECT_FALSE(aberta(QStringLiteral("formfat")));
    // The record is not cleared between the two refusals, so the second one is read as the last
    // text.
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(MensagemContagem));

    // no count, but an order window open: loadings wait, invoicing by order does not
    ExecutarComando(QStringLiteral("delete from inventario"));
    // Replaces the plain registration from SetUp with one that carries the class name TFormPV,
    // making the window opened next an order window.
    removerJanela(QStringLiteral("formpvtl"));
    registrarJanela(QStringLiteral("formpvtl"), QStringLiteral("TFormPV"));
    abrir(QStringLiteral("formpvtl"), true);
    ASSERT_TRUE(aberta(QStringLiteral("formpvtl")));
    // Forgets the refusals seen so far; the count of texts at the end of the test depends on it.
    RespondedorDialogos::instancia().limpar();
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    abrir(QStringLiteral("formfat"), false);
    EXPECT_FALSE(aberta(QStringLiteral("formfat")));
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(
        QStringLiteral("Esta tela não pode ser aberta enquanto houver alguma tela de pedido aberta.\n"
                       "Feche as telas de pedido e tente novamente.")));
    // No answer is prepared, because formfatped must open without any dialog while the order
    // window is still there.
    abrir(QStringLiteral("formfatped"), true);
    EXPECT_TRUE(aberta(QStringLiteral("formfatped")));

    // the order window closed: invoicing opens
    fecharJanelas();
    abrir(QStringLiteral("formfat"), true);
    EXPECT_TRUE(aberta(QStringLiteral("formfat")));
    // The single text is the refusal of formfat by key; the two later openings added none.
    EXPECT_EQ(RespondedorDialogos::instancia().textos().size(), 1);
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

TEST_F(GuardasMenuClassicoTest, EntradaEscolhidaEJanelaDeVariasEntradas)
{
    // one class opened by two entries tells them apart by the entry chosen
    QStringList modos;
    // The callbacks note ItemMenuAtual when they run for a window, so the entry must already be
    // set by then and not only after the opening.
    registrarJanela(QStringLiteral("formef"), QStringLiteral("TFormEf"), [&modos](QWidget *) { modos << ItemMenuAtual; });
    registrarJanela(QStringLiteral("formefbl"), QStringLiteral("TFormEf"), [&modos](QWidget *) { modos << ItemMenuAtual; });
    abrir(QStringLiteral("formef"), false);
    // Opening by key also sets the current entry, although no entry was clicked.
    EXPECT_EQ(ItemMenuAtual, QStringLiteral("finnrecefCar"));
    fecharJanelas();
    // Closed windows may still await deferred deletion. Running it now keeps the next opening from
    // finding the old TFormEf instead of creating one.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Removes windows that survived the step above. A QPointer to a destroyed widget is null, and
    // deleting null does nothing.
    for (const QPointer<QWidget> &w : janelas) delete w.data();
    abrir(QStringLiteral("formefbl"), true);
    EXPECT_EQ(modos, (QStringList{QStringLiteral("finnrecefCar"), QStringLiteral("finnrecefBalcao")}));

    // the payables settlement chosen while the receivables one is open: brought to the front,
    // it keeps its kind
    QStringList tipos;
    registrarJanela(QStringLiteral("formbairec"), QStringLiteral("TFormBaiRC"), [&tipos](QWidget *) { tipos << QStringLiteral("RECEBER"); });
    registrarJanela(QStringLiteral("formbaipag"), QStringLiteral("TFormBaiRC"), [&tipos](QWidget *) { tipos << QStringLiteral("PAGAR"); });
    abrir(QStringLiteral("formbairec"), true);
    abrir(QStringLiteral("formbaipag"), true);
    EXPECT_EQ(tipos, QStringList{QStringLiteral("RECEBER")});
    // The second choice creates no window, yet the current entry moves on to the payables one.
    EXPECT_EQ(criadas.value(QStringLiteral("formbaipag")), 0);
    EXPECT_EQ(ItemMenuAtual, QStringLiteral("finnbaipg"));

    // the invoice print reads the program-wide rights of its entry
    registrarJanela(QStringLiteral("formimprnf"));
    ExecutarComando(QStringLiteral("update priv set priva = 'N', privi = 'S', prive = 'N' where privusulogin = 'ana' and privmenuform = 'formimprnf'"));
    // The globals start as the exact opposite of the stored rights, so each of the three checks
    // below proves a change: including goes from false to true, altering and excluding from true
    // to false.
    PodeIncluirGlobal = false;
    PodeAlterarGlobal = PodeExcluirGlobal = true;
    abrir(QStringLiteral("formimprnf"), true);
    EXPECT_TRUE(aberta(QStringLiteral("formimprnf")));
    EXPECT_EQ(ItemMenuAtual, QStringLiteral("venfatimprnf"));
    EXPECT_TRUE(PodeIncluirGlobal);
    EXPECT_FALSE(PodeAlterarGlobal);
    EXPECT_FALSE(PodeExcluirGlobal);
}

// One entry leads to two windows, chosen by confmappv: 'S' opens the order divergences, 'N' the
// loading ones.
TEST_F(GuardasMenuClassicoTest, DivergenciasDePedidosOuDeCarregamentos)
{
    registrarJanela(QStringLiteral("formdivpedido"));
    registrarJanela(QStringLiteral("formdivcarregamento"));
    const ItemMenuClassico &divergencias = entrada(QStringLiteral("vencardiv"));
    for (const char *mapa : {"S", "N"}) {
        SCOPED_TRACE(mapa);
        fecharJanelas();
        ExecutarComando(QStringLiteral("update conf set confmappv = :0 where confempparcod = 1"), QString::fromLatin1(mapa));
        ExecutarItemMenuClassico(divergencias);
        const bool pedidos = *mapa == 'S';
        EXPECT_EQ(aberta(QStringLiteral("formdivpedido")), pedidos);
        EXPECT_EQ(aberta(QStringLiteral("formdivcarregamento")), !pedidos);
        EXPECT_EQ(ItemMenuAtual, QStringLiteral("vencardiv"));
    }
    // the loading divergences not built yet: the entry says so
    removerJanela(QStringLiteral("formdivcarregamento"));
    // The loop ended with 'N' stored, so the entry now points at the window whose registration was
    // just removed.
    const SituacaoItemMenuClassico s = SituacaoItemMenu(divergencias);
    EXPECT_FALSE(s.disponivel);
    EXPECT_TRUE(s.motivo.contains(QStringLiteral("formdivcarregamento")));
    // reached by its key from the menu tree it says so too
    conceder(QStringLiteral("ana"), {QStringLiteral("formdivpv")});
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    // True again although only a message appears, and its ending must match the reason given by
    // the entry.
    EXPECT_TRUE(AbrirRotinaPorChave(QStringLiteral("formdivpv")));
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(s.motivo));
}

TEST_F(GuardasMenuClassicoTest, SemDireitoAEntradaDizPorQue)
{
    ExecutarComando(QStringLiteral("delete from priv where privmenuform = 'formnf'"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    ExecutarItemMenuClassico(entrada(QStringLiteral("confnf")));
    EXPECT_FALSE(aberta(QStringLiteral("formnf")));
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Usuário sem permissão de acesso à rotina: formnf")));
    EXPECT_EQ(RespondedorDialogos::instancia().titulos().value(0), QStringLiteral("Mensagem de Advertência"));
    // no guard runs for a routine the user may not open
    abrirContagem(1, "N");
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    ExecutarItemMenuClassico(entrada(QStringLiteral("confnf")));
    // Nothing was cleared in between, so two texts mean one dialog per attempt: the open count
    // added none of its own.
    EXPECT_EQ(RespondedorDialogos::instancia().textos().size(), 2);
    EXPECT_FALSE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("contagem")));
}

} // namespace
