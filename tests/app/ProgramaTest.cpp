/*
 * Drives the program as a user would, by menu key, toolbar button, F1 and window close, and checks
 * what becomes visible, from menu coverage and window size to figures computed over the demo
 * database. The tests share process-wide state: the top-level windows, the logged-in user globals,
 * the open-form list and the RespondedorDialogos singleton, which supplies the answers to dialogs.
 * Answers are therefore registered before the step that may raise a dialog, and windows are closed
 * and their deferred deletions flushed before a next case looks for its own. Helpers in the
 * anonymous namespaces gather the menu keys, measure, open, photograph and close windows for the
 * tests.
 */
#include "ProgramaTeste.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "shell/DespachoRotinas.h"
#include "shell/MenuClassico.h"
#include "shell/RegistroRotinas.h"
#include "support/DesktopTeste.h"

#include <QAbstractButton>
#include <QAction>
#include <QTableWidget>
#include <QTableView>
#include <QRadioButton>
#include <QLabel>
#include <QPushButton>
#include <QCheckBox>
#include <QDialog>
#include <QPointer>
#include <QLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QUrlQuery>
#include <string>
#include <string_view>

namespace {

// Keys the classic menu or the menu tables name whose windows belong to subsystems not built
// yet. Remove a key here when its window lands: the walk fails on a key listed here that
// opens already, so the list never hides a built window.
const char *const kChavesAindaNaoConstruidas[] = {
    "formmeta",
};

// Adds nothing to the fixture it inherits; it gives these tests a suite name of their own.
class ProgramaTest : public ProgramaTeste {};

// Merges the keys from three places: the classic menu's fixed keys, the keys its items compute,
// and the menu table. Each goes through NormalizarChaveMenu first, so one key spelled differently
// in two places is tested once.
QStringList ChavesDoMenu()
{
    QSet<QString> chaves;
    for (const ItemMenuClassico *i : ItensRotinaMenuClassico()) {
        chaves << NormalizarChaveMenu(i->chave);
        // The destination is worked out by a call that may throw. Swallowing the exception loses
        // that computed key alone; the item's fixed key is already in the set and the walk goes
        // on.
        if (i->destino) {
            try {
                chaves << NormalizarChaveMenu(i->destino());
            } catch (const std::exception &) {
            }
        }
    }
    TConsulta q(QStringLiteral("select distinct menuform from menu where menuform <> '' order by 1"));
    q.abrir();
    for (; !q.eof(); q.proximo()) chaves << NormalizarChaveMenu(q.valor(0).toString().trimmed());
    // Items or rows whose key normalizes to nothing leave one empty string in the set, which no
    // window could answer to.
    chaves.remove(QString());
    // QSet iterates in no defined order, so the sort keeps the failure messages the same from run
    // to run.
    QStringList r(chaves.begin(), chaves.end());
    r.sort();
    return r;
}

// Checks the list in both directions. With "formmeta" listed, an unregistered window lands in
// neither result; once it is registered the key goes to jaConstruidas and the test fails until the
// entry is removed. An unlisted key without a window goes to faltando.
TEST_F(ProgramaTest, CadaChaveDoMenuTemSuaJanelaOuEstaNaListaDosSubsistemasFuturos)
{
    QSet<QString> futuras;
    for (const char *k : kChavesAindaNaoConstruidas) futuras << QString::fromLatin1(k);
    QStringList faltando, jaConstruidas;
    for (const QString &k : ChavesDoMenu()) {
        if (RotinaDisponivel(k)) {
            if (futuras.contains(k)) jaConstruidas << k;
        } else if (!futuras.contains(k)) {
            faltando << k;
        }
    }
    EXPECT_TRUE(faltando.isEmpty()) << "keys without a registered window: " << faltando.join(u' ').toStdString();
    EXPECT_TRUE(jaConstruidas.isEmpty()) << "keys that open now (take them off the list): " << jaConstruidas.join(u' ').toStdString();
}

TEST_F(ProgramaTest, MotivosDeExclusaoECanalDeAtendimentoAbremPeloMenuClassico)
{
    // Each pair holds the menu item's name and the object name of the window expected to show.
    const std::pair<const char *, const char *> casos[] = {{"cadtmex", "FormTmex"}, {"apoio_canal_atendimento", "FormCanal_Atendimento"}};
    for (const auto &[nome, janela] : casos) {
        SCOPED_TRACE(nome);
        const ItemMenuClassico *item = nullptr;
        for (const ItemMenuClassico *i : ItensRotinaMenuClassico())
            if (i->nome == QLatin1String(nome)) item = i;
        // Stops here when the name is not in the menu, since the lines below dereference the item.
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(SituacaoItemMenu(*item).disponivel);
        ExecutarItemMenuClassico(*item);
        bool aberta = false;
        // Looks through all top-level windows for the object name instead of taking the active
        // one, because the window of the first case is still open during the second.
        for (QWidget *w : QApplication::topLevelWidgets()) aberta = aberta || (w->isVisible() && w->objectName() == QLatin1String(janela));
        EXPECT_TRUE(aberta);
    }
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

// The smallest size the window can take: its layout's minimum, or its own.
QSize TamanhoMinimo(QWidget *w)
{
    // expandedTo takes the larger value of each dimension separately: a hint of 800x600, a layout
    // minimum of 900x500 and an own minimum of 0x700 give 900x700. The last step also lifts the
    // invalid (-1, -1) hint of a widget without layout to at least its own minimum.
    QSize m = w->minimumSizeHint();
    if (w->layout()) m = m.expandedTo(w->layout()->totalMinimumSize());
    return m.expandedTo(w->minimumSize());
}

// Windows still taller than a laptop screen (none now); a page that holds more scrolls
// (framework/forms/PaginaRolavel.h).
const QStringList kJanelasAindaGrandes;

// Builds each registered window straight from its factory, without the menu, and compares the
// smallest size it can shrink to, not the size it opens with.
TEST_F(ProgramaTest, CadaJanelaCabeNumaTelaDe1366Por768)
{
    QSet<QString> aindaGrandes;
    for (const QString &k : kJanelasAindaGrandes) aindaGrandes << k;
    const QSize tela(1366, 740);   // the screen less the taskbar
    QStringList grandes;
    int abertas = 0;
    for (const QString &k : ChavesRotinasRegistradas()) {
        const RotinaRegistrada *r = LocalizarRotinaRegistrada(k);
        if (!r || !r->fabrica) continue;   // handlers open what they open through registered windows
        // Clearing first keeps answers left over from the previous window from being used by this
        // one. The Escapes must be in place before the factory runs, as a constructor or show may
        // already raise a dialog.
        RespondedorDialogos::instancia().limpar();
        for (int i = 0; i < 8; ++i) RespondedorDialogos::instancia().responderTecla(Qt::Key_Escape);
        QWidget *w = r->fabrica();
        if (!w) continue;
        w->show();
        // Lets the posted layout and show events run, so the measure is that of the window as
        // shown.
        QCoreApplication::processEvents();
        ++abertas;
        const QSize m = TamanhoMinimo(w);
        // One dimension over the limit is enough, and the limit itself still fits: 1366x740
        // passes, 1366x741 does not.
        const bool grande = m.width() > tela.width() || m.height() > tela.height();
        EXPECT_TRUE(grande || !aindaGrandes.contains(k)) << k.toStdString() << " fits now: take it off the list";
        if (grande && !aindaGrandes.contains(k))
            grandes << QStringLiteral("%1 (%2, %3x%4)").arg(k, w->objectName()).arg(m.width()).arg(m.height());
        // hide does not send a close event, so no question about leaving is raised; the delete
        // then frees the window before the next one is built.
        w->hide();
        delete w;
    }
    RespondedorDialogos::instancia().limpar();
    // Without this floor the test would pass with nothing measured, for example if no routine were
    // registered.
    EXPECT_GT(abertas, 20);
    EXPECT_TRUE(grandes.isEmpty()) << grandes.join(QStringLiteral("; ")).toStdString();
}

TEST_F(ProgramaTest, F1AbreOManualNoTopicoDaJanela)
{
    // Each pair holds a window key and the manual topic number expected in the address.
    const std::pair<const char *, int> casos[] = {{"formcli", 38}, {"formreg", 59}, {"formmensagem", 50}};
    for (const auto &[chave, topico] : casos) {
        SCOPED_TRACE(chave);
        // Created anew for each case, so the count of exactly one opened address below covers this
        // window's F1 alone.
        DesktopTeste desktop(QStringLiteral("https"));
        ASSERT_TRUE(AbrirRotinaPorChave(QString::fromLatin1(chave)));
        // The active window is preferred; the loop below only fills in the first visible top-level
        // window when there is none.
        QWidget *janela = QApplication::activeWindow();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isWindow() && !janela) janela = w;
        ASSERT_NE(janela, nullptr);
        QApplication::setActiveWindow(janela);
        static_cast<void>(QTest::qWaitForWindowActive(janela));
        // The key goes to the focused field, as from a real keyboard, and to the window itself
        // when nothing has the focus.
        QWidget *alvo = QApplication::focusWidget() ? QApplication::focusWidget() : janela;
        QTest::keyClick(alvo, Qt::Key_F1);
        // On failure the text of the last dialog is printed, which may tell why no address was
        // opened.
        ASSERT_EQ(desktop.abertas.size(), 1) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
        EXPECT_TRUE(desktop.abertas[0].toString().startsWith(QString::fromLatin1(EnderecoPadraoManuais)));
        // Reads the topic as a parsed query item, so its position among other parameters does not
        // matter.
        EXPECT_EQ(QUrlQuery(desktop.abertas[0]).queryItemValue(QStringLiteral("topico")), QString::number(topico));
        janela->close();
        // Windows marked for deferred deletion are destroyed here, before the next case searches
        // the top-level windows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

namespace {

// What a user can see of the program: the windows shown, the dialogs answered, the enabled
// toolbar buttons and the pages chosen.
QString Retrato(QWidget *janela)
{
    // The result is one string meant only for comparison. "FormCli:title|0|1|0|2" reads as one
    // visible window, no dialog answered, a first button enabled and a second disabled, and the
    // third tab page chosen. One changed part is enough to make two portraits differ.
    QStringList r;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible()) r << w->objectName() + u':' + w->windowTitle();
    // Only the window entries are sorted, since topLevelWidgets promises no order; the parts added
    // afterwards follow the child order of the window.
    r.sort();
    r << QString::number(RespondedorDialogos::instancia().textos().size());
    for (QToolButton *b : janela->findChildren<QToolButton *>()) r << QString(b->isEnabled() ? u'1' : u'0');
    for (QTabWidget *t : janela->findChildren<QTabWidget *>()) r << QString::number(t->currentIndex());
    return r.join(u'|');
}

// Answers any dialog as a user leaving would: gives the edit up, does not save, else
// closes the dialog.
void RecusarDialogo(QWidget *d)
{
    // The wording decides which button means leaving: a question about giving up is answered
    // "Sim", other questions "Não", so in both cases the edit is dropped.
    const QString resposta = RespondedorDialogos::textoVisivel(d).contains(QStringLiteral("desistir")) ? QStringLiteral("Sim")
                                                                                                      : QStringLiteral("Não");
    // The mnemonic mark is stripped before comparing, so "&Não" matches "Não". Returning right
    // after the click matters, because the click may end the dialog whose children are being
    // walked.
    for (QAbstractButton *b : d->findChildren<QAbstractButton *>())
        if (b->isVisible() && b->text().remove(u'&') == resposta) {
            b->click();
            return;
        }
    // Reached when no visible button carries the answer, as in a message with a single OK.
    if (auto *dialogo = qobject_cast<QDialog *>(d)) dialogo->reject();
    else d->close();
}

// Closes the visible top-level windows in up to three passes, as a close can be refused or bring
// up another window. Each close gets a fresh set of four refusals, so answers unused by one window
// do not pile up for the next.
void FecharTudo()
{
    auto &resp = RespondedorDialogos::instancia();
    for (int vez = 0; vez < 3; ++vez) {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            resp.limpar();
            for (int i = 0; i < 4; ++i) resp.responderCom(RecusarDialogo);
            w->close();
        }
        // Flushed after the inner loop and not inside it, so this call cannot free windows whose
        // pointers that loop still has to visit.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    resp.limpar();
}

// Returns null both when the key does not open and when no visible window has the given object
// name; callers assert on it. The window is activated so that focus behaves as for a user.
QWidget *AbrirJanela(const char *chave, const char *nome)
{
    if (!AbrirRotinaPorChave(QString::fromLatin1(chave))) return nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String(nome)) {
            QApplication::setActiveWindow(w);
            static_cast<void>(QTest::qWaitForWindowActive(w));
            return w;
        }
    return nullptr;
}

// Works in two rounds: one opening collects the names of the usable buttons, then each button is
// clicked in a freshly opened window, so the effect of one click cannot hide or cause that of
// another.
TEST_F(ProgramaTest, NenhumBotaoDaBarraDeClientesFornecedoresERepresentantesFicaSemEfeito)
{
    const std::pair<const char *, const char *> janelas[] = {{"formcli", "FormCli"}, {"formforn", "FormForn"}, {"formrca", "FormRCA"}};
    for (const auto &[chave, nome] : janelas) {
        SCOPED_TRACE(chave);
        QStringList botoes;
        {
            QWidget *janela = AbrirJanela(chave, nome);
            ASSERT_NE(janela, nullptr);
            QToolBar *barra = janela->findChild<QToolBar *>(QStringLiteral("ToolBar1"));
            ASSERT_NE(barra, nullptr);
            for (QAction *a : barra->actions()) {
                // Separators have a widget that is not a QToolButton, so the cast gives null and
                // they drop out here.
                auto *b = qobject_cast<QToolButton *>(barra->widgetForAction(a));
                // Names are kept instead of pointers, because the window and its buttons go away
                // with FecharTudo.
                if (b && a->isVisible() && b->isEnabled()) botoes << b->objectName();
            }
            FecharTudo();
        }
        EXPECT_FALSE(botoes.isEmpty());
        QStringList mudos;
        for (const QString &botao : botoes) {
            SCOPED_TRACE(botao.toStdString());
            // A click may destroy the window; QPointer turns null then, which is itself counted as
            // an effect.
            QPointer<QWidget> janela = AbrirJanela(chave, nome);
            ASSERT_FALSE(janela.isNull());
            QToolButton *b = janela->findChild<QToolButton *>(botao);
            ASSERT_NE(b, nullptr);
            auto &resp = RespondedorDialogos::instancia();
            resp.limpar();
            for (int i = 0; i < 4; ++i) resp.responderCom(RecusarDialogo);
            // Two catchers stand by during the click, one for web addresses and one for local
            // files, since opening either leaves no trace in the portrait.
            DesktopTeste web(QStringLiteral("https")), arquivos(QStringLiteral("file"));
            const QString antes = Retrato(janela);
            b->click();
            // Runs the event loop for a moment, so effects that arrive through posted events or
            // short timers are seen.
            QTest::qWait(100);
            // isNull comes first so that a destroyed window is never dereferenced by the later
            // conditions. A button passes with a single sign of life: window gone or hidden,
            // portrait changed, dialog shown, or address opened.
            const bool algo = janela.isNull() || !janela->isVisible() || Retrato(janela) != antes || !resp.textos().isEmpty() ||
                              !web.abertas.isEmpty() || !arquivos.abertas.isEmpty();
            if (!algo) mudos << botao;
            FecharTudo();
        }
        EXPECT_TRUE(mudos.isEmpty()) << "buttons that do nothing: " << mudos.join(u' ').toStdString();
    }
}

// The demo logins of the sales reports: the representative "joao" opens the accumulated sales
// on his own code, locked; the supervisor "marcos" chooses freely. The representatives'
// register lists them through "Listar" (the representatives list report window).
TEST_F(ProgramaTest, VendasAcumuladasDosLoginsDeDemonstracaoEListagemDeVendedores)
{
    // restrito tells whether the representative field must come up filled and read-only for that
    // login.
    struct Caso {
        const char *login;
        bool restrito;
    } casos[] = {{"joao", true}, {"marcos", false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.login);
        // The code is read from the database instead of being written in the test, so the demo
        // data can renumber its partners. The trim lets a login stored with padding match.
        const int parceiro = ValorInteiro(SelecionarValor(QStringLiteral("select usufunparcod from usu where trim(usulogin) = :0"),
                                                          QString::fromLatin1(c.login)));
        ASSERT_GT(parceiro, 0);
        // Both globals are set before the window opens, so that it comes up under this login and
        // not the one of the previous case.
        UsuarioLogado = QString::fromLatin1(c.login);
        ParceiroUsuarioLogado = parceiro;
        ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formrelvenacum")));
        QWidget *janela = InstanciaFormulario(QStringLiteral("TFormRelVenAcum"));
        ASSERT_TRUE(janela);
        auto *rca = janela->findChild<QLineEdit *>(QStringLiteral("P_RCA"));
        ASSERT_TRUE(rca);
        EXPECT_EQ(rca->isReadOnly(), c.restrito);
        // For "joao" the field must show exactly the code read above; for "marcos" it must be
        // empty.
        EXPECT_EQ(rca->text(), c.restrito ? QString::number(parceiro) : QString());
        janela->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Drops the login and partner of the last case before the register is opened.
    ParceiroUsuarioLogado = 0;
    UsuarioLogado = QStringLiteral("zorvane");
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formrca")));
    QWidget *cadastro = InstanciaFormulario(QStringLiteral("TFormRCA"));
    ASSERT_TRUE(cadastro);
    auto *listar = cadastro->findChild<QToolButton *>(QStringLiteral("tbListagem"));
    ASSERT_TRUE(listar);
    EXPECT_TRUE(listar->isEnabled());
    listar->click();
    QWidget *lista = InstanciaFormulario(QStringLiteral("TFormRelRCA"));
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->windowTitle(), QStringLiteral("Relação de Vendedor"));
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

// The consolidated lists over the demo: the loadings with their drivers, the production orders
// without the deleted and pending ones.
TEST_F(ProgramaTest, ListasConsolidadasSobreADemonstracao)
{
    const std::pair<const char *, const char *> janelas[] = {{"formrelmapasepconsolidado", "TFormRelMapaSepConsolidado"},
                                                             {"formrelordprodcbconsolidado", "TFormRelOrdProdCBConsolidado"}};
    for (const auto &[chave, classe] : janelas) {
        SCOPED_TRACE(chave);
        ASSERT_TRUE(AbrirRotinaPorChave(QString::fromLatin1(chave)));
        QWidget *janela = InstanciaFormulario(QString::fromLatin1(classe));
        ASSERT_TRUE(janela);
        // The box is ticked before the selection button runs the query, so the list is built with
        // it on.
        janela->findChild<QCheckBox *>(QStringLiteral("P_DTQD"))->setChecked(true);
        janela->findChild<QPushButton *>(QStringLiteral("bbSelecionar"))->click();
        auto *grade = janela->findChild<QTableWidget *>(QStringLiteral("DBGrid1"));
        ASSERT_TRUE(grade);
        // An empty list would make the checks on its content meaningless.
        EXPECT_GT(grade->rowCount(), 0);
        if (QString::fromLatin1(chave) == QLatin1String("formrelmapasepconsolidado")) {
            EXPECT_FALSE(grade->item(0, 3)->text().isEmpty());
        } else {
            // The coalesce keeps orders with a null status in the count; a bare "not in" gives
            // null for them and would leave them out.
            EXPECT_EQ(grade->rowCount(),
                      SelecionarValor(QStringLiteral("select count(*) from op where coalesce(opsta, '') not in ('EX', 'PD')")).toInt());
        }
    }
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

// The demo's import proposal: two items of the second supplier with their costs worked out,
// two expenses, found by the proposal window's search of its company.
TEST_F(ProgramaTest, PropostaDeImportacaoDaDemonstracao)
{
    // Folds five checks into one text: "AA;2;2;2;t" is the status, the items, the items with a
    // cost above zero, the expenses, and whether the supplier is the second by code. concat_ws
    // skips nulls, so a missing value shortens the text and fails the comparison too.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral(
                  "select concat_ws(';', pista, (select count(*) from pii where piipicod = picod), "
                  "(select count(*) from pii where piipicod = picod and piicustoreal > 0), (select count(*) from piod where piodpicod = picod), "
                  "piparcod = (select forparcod from forn order by forparcod offset 1 limit 1)) from pi where pinumproc = 'DEMO-IMP-01'"))),
              QStringLiteral("AA;2;2;2;t"));
}

// The average price over the demo: this month's exits of the head office, rice in bales and in
// packs, the deleted invoice and the branch's left out; the management panel's address.
TEST_F(ProgramaTest, PrecoMedioEPainelSobreADemonstracao)
{
    UsuarioLogado = QStringLiteral("zorvane");
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("frmrelnfi")));
    QWidget *janela = InstanciaFormulario(QStringLiteral("TFrmRelNFI"));
    ASSERT_TRUE(janela);
    // The exits option must be chosen before the button that fills the grid is clicked.
    janela->findChild<QRadioButton *>(QStringLiteral("rbSaida"))->setChecked(true);
    janela->findChild<QToolButton *>(QStringLiteral("ToolButton1"))->click();
    auto *grade = janela->findChild<QTableView *>(QStringLiteral("DBGrid1"));
    ASSERT_TRUE(grade);
    // the rice rows: this month's bales (10 + 4; the deleted invoice and the branch's left out) and packs
    QMap<QString, QStringList> arroz;
    for (int r = 0; r < grade->model()->rowCount(); ++r) {
        const QString descricao = grade->model()->index(r, 1).data().toString();
        // Rows are keyed by the last two words of the description, so one ending in "FARDO 6X5KG"
        // is found under just that. Two rows with the same packing would leave the later one in
        // the map.
        if (grade->model()->index(r, 0).data().toString() == QLatin1String("95001"))
            arroz.insert(descricao.section(u' ', -2), {grade->model()->index(r, 2).data().toString(), grade->model()->index(r, 3).data().toString()});
    }
    // Compared as the grid displays them, with a point for thousands and a comma for decimals, so
    // a change of number format fails here as well as a wrong sum.
    EXPECT_EQ(arroz.value(QStringLiteral("FARDO 6X5KG")), (QStringList{QStringLiteral("14"), QStringLiteral("2.120,00")}));
    EXPECT_EQ(arroz.value(QStringLiteral("PACOTE 5KG")), (QStringList{QStringLiteral("12"), QStringLiteral("330,00")}));
    EXPECT_FALSE(janela->findChild<QLabel *>(QStringLiteral("Panel1"))->text().isEmpty());
    const QString endereco =
        SelecionarValor(QStringLiteral("select f_retornar_url_jasperreader(1, 'zb_posicao_estoque', 'P_EMP=1&P_USU=1')")).toString();
    // The report name becomes the relatorio parameter, and the third argument is appended
    // unchanged after the format.
    EXPECT_EQ(endereco, QStringLiteral("http://127.0.0.1:8080/jasperreader?relatorio=zb_posicao_estoque&formato=VIS&P_EMP=1&P_USU=1"));
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

} // namespace

namespace {
// The window the key opened: the visible top-level one that was not there before.
QWidget *JanelaNovaDaChave(const QString &chave)
{
    // Compares by pointer, so a key that merely brings an already visible window to the front
    // yields null. Dialogs are skipped too, as they are not the window the key stands for.
    QSet<QWidget *> antes;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible()) antes.insert(w);
    if (!AbrirRotinaPorChave(chave)) return nullptr;
    QCoreApplication::processEvents();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !antes.contains(w) && !qobject_cast<QDialog *>(w)) {
            QApplication::setActiveWindow(w);
            return w;
        }
    return nullptr;
}
} // namespace

// Windows whose own close handler ends in the plain window's, the approval and the counter and
// cash-and-carry ones among them, closed by Sair, Esc or the window's X, leave no open flag: the
// main window's first close then ends the program instead of closing a hidden window.
TEST_F(ProgramaTest, JanelaFechadaPorSairEscOuXNaoSeguraAPrincipal)
{
    // Each window is closed in each of the three ways, with a fresh opening every time: 7 keys by
    // 3 ways make 21 cases.
    const char *chaves[] = {"formpvaprov", "frmctrlcontagemest", "formexped", "formpvvarejo", "frmcxvarejo", "formcaixabalcao", "formpvbalcao"};
    const char *caminhos[] = {"Sair", "Esc", "X"};
    auto &resp = RespondedorDialogos::instancia();
    for (const char *chave : chaves)
        for (const char *caminho : caminhos) {
            SCOPED_TRACE(std::string(chave) + " " + caminho);
            // Released before opening, so the entry checked below comes from this case's window.
            LiberarListaForms();
            resp.limpar();
            // These Escapes are for dialogs raised while opening; they are cleared once the window
            // is up, so they cannot answer the questions of the close.
            for (int i = 0; i < 6; ++i) resp.responderTecla(Qt::Key_Escape);
            QPointer<QWidget> w = JanelaNovaDaChave(QString::fromLatin1(chave));
            ASSERT_TRUE(w);
            ASSERT_NE(LocalizarFormAberto(w), nullptr);
            EXPECT_TRUE(LocalizarFormAberto(w)->aberto);
            // questions the close asks ("sair sem gravar?") answered yes
            resp.limpar();
            for (int i = 0; i < 4; ++i) resp.responder(QStringLiteral("Sim"));
            // Comparing with a string_view compares the characters; two plain char pointers would
            // compare addresses.
            if (caminho == std::string_view("Sair")) {
                QAbstractButton *sair = nullptr;
                for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
                    if (b->isVisible() && b->isEnabled() && QString(b->text()).remove(u'&') == QLatin1String("Sair")) sair = b;
                ASSERT_NE(sair, nullptr);
                sair->click();
            } else if (caminho == std::string_view("Esc")) {
                // Sent to the focused field when there is one, so the key travels up to the window
                // as it would for a user.
                QTest::keyClick(w->focusWidget() ? w->focusWidget() : w.data(), Qt::Key_Escape);
            } else {
                w->close();
            }
            QCoreApplication::processEvents();
            // a window whose Esc has a meaning of its own (the retail order's) is closed by its X
            if (w && w->isVisible() && caminho == std::string_view("Esc")) w->close();
            QCoreApplication::processEvents();
            // A window may either destroy itself or only hide when closed; both count as closed.
            ASSERT_TRUE(!w || !w->isVisible()) << "the window stayed open";
            // Here is the point of the test: true means no form is still flagged as open, so the
            // main window's close finds nothing left to close first.
            EXPECT_TRUE(FecharFormAberto()) << "the main window's close would close a window no longer shown";
            // Windows that only hide are freed here. The QPointer is null for those already
            // destroyed, which prevents a second delete.
            if (w) {
                w->hide();
                delete w.data();
            }
            // Destroys windows that asked for deferred deletion, so the next case starts without
            // them.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    resp.limpar();
}
