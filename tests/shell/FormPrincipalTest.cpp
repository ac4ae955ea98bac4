/*
 * Tests the main window from its creation to its closing: the session values it loads, the timers
 * that watch the session and the mail, the menu and news panels, and the order in which windows
 * close. Timer handlers are called directly instead of waiting 30 seconds for a tick, and other
 * workstations are played by extra database connections. A session is a row in usuonline; the
 * logged user here is 22, and when that row disappears the program must end, which the
 * encerramentos counter records. The functions that plug modules into the window are global, so a
 * test that sets them puts empty ones back at its end.
 */
#include "BasePrincipal.h"

#include "framework/core/Aplicacao.h"
#include "framework/db/DadosConexao.h"
#include "framework/core/Excecao.h"
#include "framework/forms/FormsAbertos.h"
#include "framework/session/ParametrosSessao.h"
#include "framework/calendar/ParcelamentoPlano.h"
#include "shell/FormMensagem.h"
#include "shell/FormPrincipal.h"
#include "shell/Inicializacao.h"
#include "shell/MensagensInternas.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>

namespace {

class FormPrincipalTest : public BasePrincipal {
protected:
    // Counts the sessions of user 22 in any company, so 0 means that the logout left none behind.
    int sessoesAna() { return contar(QStringLiteral("select count(*) from usuonline where usuonlineusuparcod = 22")); }
};

// Creates a plain window that joins the list of open forms and leaves it when destroyed. The
// caller must not delete it, since closing does.
QWidget *abrirJanela(const char *nome)
{
    auto *w = new QWidget;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setObjectName(QString::fromLatin1(nome));
    w->show();
    RegistrarFormAberto(w);
    // Runs while the object is already being destroyed, so the pointer may serve to find the list
    // entry but not to call the widget.
    QObject::connect(w, &QObject::destroyed, [w] { RegistrarFormFechado(w); });
    return w;
}

// One attempt to close the main window closes one open window, the last registered first. With two
// windows open it takes three attempts: FormB, FormA, then the main window itself, and just that
// last one ends the session.
TEST_F(FormPrincipalTest, FechaUmaJanelaPorTentativaDepoisEncerra)
{
    // A session of another user, to show at the end that the logout removes just the rows of user
    // 22.
    ExecutarComando(QStringLiteral("insert into usuonline (usuonlineempparcod, usuonlineusuparcod) values (1, 23)"));
    TFormPrincipal principal;
    principal.show();
    QPointer<QWidget> a = abrirJanela("FormA");
    QPointer<QWidget> b = abrirJanela("FormB");

    EXPECT_FALSE(principal.close());
    // A window deleted on close goes through the event queue, so the guarded pointers become null
    // after the events have run.
    QApplication::processEvents();
    EXPECT_TRUE(b.isNull()) << "the window registered last closes first";
    EXPECT_FALSE(a.isNull());
    EXPECT_EQ(sessoesAna(), 1);

    EXPECT_FALSE(principal.close());
    QApplication::processEvents();
    EXPECT_TRUE(a.isNull());
    EXPECT_EQ(sessoesAna(), 1);

    EXPECT_TRUE(principal.close());
    EXPECT_EQ(sessoesAna(), 0);
    EXPECT_EQ(FormsAbertos, nullptr);
    EXPECT_FALSE(principal.TimerLogin->isActive());
    // other users' sessions stay
    EXPECT_EQ(contar(QStringLiteral("select count(*) from usuonline")), 1);
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

// Checks the texts shown for errors that escape an event handler: a lost connection gets its own
// advice before the original message, other errors get their class name after it.
TEST_F(FormPrincipalTest, ConexaoPerdidaEhDitaESemQueda)
{
    TFormPrincipal principal;
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    // an exception leaving an event handler reaches the main window's display
    QTimer::singleShot(0, qApp, [] { throw ErroConexaoPerdida(QStringLiteral("No response from the backend")); });
    // The class shown to the user is EDatabaseError, not the C++ name of the exception.
    QTimer::singleShot(0, qApp, [] { throw ErroBanco(QStringLiteral("Field 'clides' must have a value")); });
    QApplication::processEvents();
    // A second round, so that both timers get their turn even if the first round ends after one
    // exception.
    QApplication::processEvents();
    const QStringList t = RespondedorDialogos::instancia().textos();
    ASSERT_EQ(t.size(), 2);
    // the memo shows the line breaks as plain "\n"
    EXPECT_TRUE(QString(t[0]).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                    .endsWith(QStringLiteral("A Conexão com o servidor foi perdida.\nFeche o programa e tente novamente.\n"
                                             "No response from the backend")))
        << t[0].toStdString();
    // other errors: the message and the error's class
    EXPECT_TRUE(QString(t[1]).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                    .endsWith(QStringLiteral("Field 'clides' must have a value\nEDatabaseError")))
        << t[1].toStdString();
}

// One company with the values the window is expected to load from its settings row.
struct CasoParametros {
    int empresa;
    const char *flag;   // every flag of the company's conf row
    int nivel;
};

// Creating the window must load the session values of the current company. The two companies have
// opposite flags and different levels, so values carried over from the first turn would fail in
// the second.
TEST_F(FormPrincipalTest, CriacaoLeParametrosDaSessaoELegendas)
{
    ExecutarComando(QStringLiteral("update conf set conf_faturar_end_cad = 'S', conf_parcdiasemana = 'S', conf_parcferiado = 'S',"
                                   " confefetivarauto = 'S', conffatdsaid = 'S', conf_nivel_maximo_cc = 3 where confempparcod = 1"));
    ExecutarComando(QStringLiteral("update conf set conf_nivel_maximo_cc = 2 where confempparcod = 2"));
    // The user also gets a session in company 2, under this connection's session id, because the
    // loop opens the window for that company too.
    ExecutarComando(QStringLiteral("insert into usuonline (usuonlineempparcod, usuonlineusuparcod, usuonlineip, usuonlinesessao) "
                                   "values (2, 22, '10.0.0.1', :0)"),
                    BancoTeste::principal()->sessao());
    CarregarConfiguracaoEmpresa(1);   // as the login reads it
    for (const CasoParametros &c : {CasoParametros{1, "S", 3}, CasoParametros{2, "N", 2}}) {
        SCOPED_TRACE(c.empresa);
        // "S" is expected to load as true and "N" as false, for the five flags alike.
        const bool esperado = QLatin1String(c.flag) == QLatin1String("S");
        EmpresaAtual = c.empresa;
        // stale values of an earlier session
        FaturarEnderecoCadastro = ParcelaDiaSemana = ParcelaFeriado = EfetivarAutomatico = FaturarDataSaida = !esperado;
        EfetivacaoAutomaticaPermitida = false;
        // A level neither company has, so the check below passes just if creating the window sets
        // it.
        NivelMaximoCentroCusto = -1;
        // Lives for one turn of the loop. Its destruction must clear the global FormPrincipal,
        // which is checked after the loop.
        TFormPrincipal principal;
        EXPECT_EQ(FaturarEnderecoCadastro, esperado);
        EXPECT_EQ(ParcelaDiaSemana, esperado);
        EXPECT_EQ(ParcelaFeriado, esperado);
        EXPECT_EQ(EfetivarAutomatico, esperado);
        EXPECT_EQ(FaturarDataSaida, esperado);
        EXPECT_TRUE(EfetivacaoAutomaticaPermitida);
        EXPECT_EQ(NivelMaximoCentroCusto, c.nivel);
        EXPECT_EQ(principal.LabelEmp->text(), QStringLiteral("Empresa: ") + (c.empresa == 1 ? QStringLiteral("UM") : QStringLiteral("DOIS")));
        EXPECT_EQ(principal.LabelDB->text(), DescricaoBancoDados());
        EXPECT_FALSE(principal.LabelDB->text().isEmpty());
        EXPECT_EQ(principal.LabelRelease->text(), ReleaseTexto);
        EXPECT_EQ(FormPrincipal, &principal);
        EXPECT_TRUE(principal.TimerCorreio->isActive());
        EXPECT_TRUE(principal.TimerLogin->isActive());
        EXPECT_EQ(principal.TimerLogin->interval(), 30000);
        EXPECT_EQ(principal.TimerCorreio->interval(), 30000);
    }
    EXPECT_EQ(FormPrincipal, nullptr);
    EXPECT_TRUE(RespondedorDialogos::instancia().textos().isEmpty());
}

// A tick with the session row in place does nothing. Once the row is gone, the next tick tells the
// user, stops both timers and ends the program once.
TEST_F(FormPrincipalTest, SessaoRemovidaPorOutraConexaoEncerraOPrograma)
{
    TFormPrincipal principal;
    principal.TimerLoginTimer();
    EXPECT_EQ(encerramentos, 0);
    EXPECT_TRUE(principal.TimerLogin->isActive());
    EXPECT_TRUE(RespondedorDialogos::instancia().textos().isEmpty());

    // another workstation takes the session over
    auto outra = BancoTeste::novaConexao(QStringLiteral("estacao_b"));
    // Runs on the second connection, so the main window can learn of it just by looking at the
    // table.
    TConsulta(QStringLiteral("delete from usuonline where usuonlineusuparcod = 22"), outra.get()).executar();
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    principal.TimerLoginTimer();
    EXPECT_EQ(encerramentos, 1);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("O usuário foi desconectado do banco de dados!")));
    EXPECT_FALSE(principal.TimerLogin->isActive());
    EXPECT_FALSE(principal.TimerCorreio->isActive());

    // a late tick of either timer neither asks again nor ends twice
    principal.TimerLoginTimer();
    // An event already queued can still arrive after a timer was stopped, so the handlers
    // themselves must ignore it.
    principal.TimerCorreioTimer();
    EXPECT_EQ(encerramentos, 1);
    EXPECT_EQ(RespondedorDialogos::instancia().textos().size(), 1);
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

// A message box runs its own event loop, so timers could fire again while it waits and open one
// message over another. Each handler must stop its timer before showing a message and ignore calls
// made meanwhile.
TEST_F(FormPrincipalTest, TemporizadoresNaoSeEmpilhamComAMensagemAberta)
{
    TFormPrincipal principal;
    auto &r = RespondedorDialogos::instancia();

    // session: the message waits for the user while the timer would tick again
    ExecutarComando(QStringLiteral("delete from usuonline where usuonlineusuparcod = 22"));
    bool loginAtivo = true;
    // This function runs while the message is open. It notes whether the timer is stopped, calls
    // the handlers as a late tick would, and then answers.
    r.responderCom([&](QWidget *d) {
        loginAtivo = principal.TimerLogin->isActive();
        principal.TimerLoginTimer();
        principal.AtualizarInformacoesGerais();
        clicar(d, QStringLiteral("OK"));
    });
    principal.TimerLoginTimer();
    EXPECT_FALSE(loginAtivo);
    EXPECT_EQ(r.textos().size(), 1);
    EXPECT_EQ(encerramentos, 1);

    // mail: a failing step shows its error once and the timer runs again afterwards
    r.limpar();
    // Renaming the table makes the mail query fail without touching its data.
    ExecutarComando(QStringLiteral("alter table mens_para rename to mens_para_fora"));
    bool correioAtivo = true;
    r.responderCom([&](QWidget *d) {
        correioAtivo = principal.TimerCorreio->isActive();
        principal.TimerCorreioTimer();
        clicar(d, QStringLiteral("OK"));
    });
    // The lost session above stopped both timers, so the mail timer is started again; otherwise
    // correioAtivo would be false for the wrong reason.
    principal.TimerCorreio->start();
    principal.TimerCorreioTimer();
    // The table gets its name back before the checks, so that a failed ASSERT cannot leave it
    // renamed for the next tests.
    ExecutarComando(QStringLiteral("alter table mens_para_fora rename to mens_para"));
    EXPECT_FALSE(correioAtivo);
    ASSERT_EQ(r.textos().size(), 1);
    EXPECT_TRUE(r.textos()[0].contains(QStringLiteral("mens_para"), Qt::CaseInsensitive));
    EXPECT_EQ(r.naoEsperados(), 0);
}

// An error in the mail check is shown once and must not end the checking: the timers are running
// again after the message.
TEST_F(FormPrincipalTest, CorreioRetomaDepoisDeUmErro)
{
    TFormPrincipal principal;
    ExecutarComando(QStringLiteral("alter table mens_para rename to mens_para_fora"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    principal.TimerCorreioTimer();
    ExecutarComando(QStringLiteral("alter table mens_para_fora rename to mens_para"));
    EXPECT_TRUE(principal.TimerCorreio->isActive());
    EXPECT_TRUE(principal.TimerLogin->isActive());
    EXPECT_EQ(RespondedorDialogos::instancia().textos().size(), 1);
}

// Follows the mail label and its two pictures from no messages to one, two, and back to one. The
// wording changes between singular and plural, and the label is bold while there is something
// unread.
TEST_F(FormPrincipalTest, MensagemDeOutroUsuarioEhAnunciada)
{
    TFormPrincipal principal;
    principal.show();
    EXPECT_EQ(principal.LabelMensagens->text(), QStringLiteral("Não há mensagens novas pra você."));
    EXPECT_FALSE(principal.LabelMensagens->font().bold());
    EXPECT_TRUE(principal.ImageCartaDesabilitada->isVisible());
    EXPECT_FALSE(principal.ImageCartaHabilitada->isVisible());

    // bruno writes from his own workstation
    auto estacao = BancoTeste::novaConexao(QStringLiteral("estacao_bruno"));
    TNovaMensagem m;
    m.assunto = QStringLiteral("Reunião");
    m.linhas = QStringList{QStringLiteral("Amanhã às 9h")};
    m.destinatarios = {22};
    // The id is kept so that this message can be marked as read further down.
    const int primeira = EnviarMensagemInterna(23, m, estacao.get());
    principal.TimerCorreioTimer();   // the next tick of the mail timer
    EXPECT_EQ(principal.LabelMensagens->text(), QStringLiteral("Há 1 nova mensagem pra você."));
    EXPECT_TRUE(principal.LabelMensagens->font().bold());
    EXPECT_TRUE(principal.ImageCartaHabilitada->isVisible());
    EXPECT_FALSE(principal.ImageCartaDesabilitada->isVisible());

    EnviarMensagemInterna(23, m, estacao.get());
    m.destinatarios = {23};   // to someone else: not ana's
    EnviarMensagemInterna(23, m, estacao.get());
    // Three messages were sent by now, but the last is addressed to user 23, so the label must say
    // 2.
    principal.TimerCorreioTimer();
    EXPECT_EQ(principal.LabelMensagens->text(), QStringLiteral("Há 2 novas mensagens pra você."));

    MarcarMensagemLida(primeira, 22);
    // Refreshes the label without waiting for a tick: of the two messages one is now read, which
    // leaves 1.
    principal.AtualizarInformacoesGerais();
    EXPECT_EQ(principal.LabelMensagens->text(), QStringLiteral("Há 1 nova mensagem pra você."));
    EXPECT_TRUE(RespondedorDialogos::instancia().textos().isEmpty());
}

// The tree menu and the classic menu bar exclude each other. Value 1 gives the tree; 0 and 2 both
// give the menu bar.
TEST_F(FormPrincipalTest, MenuEmArvoreOuClassico)
{
    struct Caso {
        int confmenu;
        bool arvore;
    };
    for (const Caso &c : {Caso{1, true}, Caso{0, false}, Caso{2, false}}) {
        SCOPED_TRACE(c.confmenu);
        ExecutarComando(QStringLiteral("update conf set confmenu = :0 where confempparcod = 1"), c.confmenu);
        // The settings must be read again before the window is created, or it would still follow
        // the value of the previous turn.
        CarregarConfiguracaoEmpresa(1);
        TFormPrincipal principal;
        principal.show();
        EXPECT_EQ(principal.PanelMenu->isVisible(), c.arvore);
        EXPECT_EQ(principal.menuBar()->isVisible(), !c.arvore);
        EXPECT_EQ(principal.windowTitle(), QStringLiteral("Zorvane - Sistema Integrado de Gestão  -  [ANA]"));
    }
}

// Tests the window with modules plugged in and then without them. With none it shows a placeholder
// for the menu, hides the news, and answers a routine request with a message.
TEST_F(FormPrincipalTest, ModulosPreenchemMenuENovidades)
{
    // The returned widget takes the place of the placeholder, so PanelMenu must hold FrameMenu and
    // no PlaceholderMenu.
    DefinirCriadorPainelMenu([](TFormPrincipal *) {
        auto *arvore = new QLabel(QStringLiteral("árvore"));
        arvore->setObjectName(QStringLiteral("FrameMenu"));
        return arvore;
    });
    // The loader itself shows the group, so with no loader the group stays hidden.
    DefinirCarregadorNovidades([](QGroupBox *grupo, QScrollArea *caixa) {
        caixa->setWidget(new QLabel(QStringLiteral("PanelNews_7")));
        grupo->show();
    });
    QStringList abertas;
    // Keeps a reference to the local list, so the function has to be cleared before the test
    // returns.
    DefinirAberturaRotinaPrincipal([&abertas](const QString &chave) { abertas << chave; });
    {
        TFormPrincipal principal;
        principal.show();
        EXPECT_NE(principal.PanelMenu->findChild<QWidget *>(QStringLiteral("FrameMenu")), nullptr);
        EXPECT_EQ(principal.PanelMenu->findChild<QWidget *>(QStringLiteral("PlaceholderMenu")), nullptr);
        EXPECT_TRUE(principal.GroupBoxNovidade->isVisible());
        principal.AbrirRotina(QStringLiteral("formfat"));
        EXPECT_EQ(abertas, QStringList{QStringLiteral("formfat")});
    }
    // Cleared after the first window is gone; the second window is then created with nothing
    // plugged in.
    DefinirCriadorPainelMenu({});
    DefinirCarregadorNovidades({});
    DefinirAberturaRotinaPrincipal({});
    TFormPrincipal principal;
    principal.show();
    EXPECT_NE(principal.PanelMenu->findChild<QWidget *>(QStringLiteral("PlaceholderMenu")), nullptr);
    EXPECT_FALSE(principal.GroupBoxNovidade->isVisible());
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    principal.AbrirRotina(QStringLiteral("formfat"));
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("A rotina \"formfat\" não está disponível.")));
}

// Creating the window removes holidays from two years back and adds four movable ones for each of
// three years: the last, the current and the next.
TEST_F(FormPrincipalTest, FeriadosMoveisDoAnoAoCriar)
{
    // The year comes from the database, not from this computer, whose clock may differ around New
    // Year.
    const int ano = ValorInteiro(SelecionarValor(QStringLiteral("select extract(year from current_date)::int")));
    ExecutarComando(QStringLiteral("insert into feriados (fer_desc, fer_dia, fer_mes, fer_ano) values ('VELHO', '1', '5', :0)"),
                    QString::number(ano - 2));
    TFormPrincipal principal;
    EXPECT_EQ(contar(QStringLiteral("select count(*) from feriados where fer_ano = :0"), QString::number(ano - 2)), 0);
    for (int a : {ano - 1, ano, ano + 1})
        EXPECT_EQ(contar(QStringLiteral("select count(*) from feriados where fer_fixo = 'N' and fer_ano = :0"), QString::number(a)), 4) << a;
}

} // namespace

// The inbox link must go through the same opening function as the menu, with the key formmensagem,
// and must not create the window itself.
TEST_F(FormPrincipalTest, CaixaDeEntradaAbrePeloDespachoDaChave)
{
    QStringList abertas;
    DefinirAberturaRotinaPrincipal([&abertas](const QString &chave) { abertas << chave; });
    {
        TFormPrincipal principal;
        principal.show();
        auto *link = principal.findChild<QLabel *>(QStringLiteral("LabelCaixaEntrada"));
        ASSERT_NE(link, nullptr);
        // Emitting the signal stands for a click on the link and does not depend on where its text
        // is drawn.
        emit link->linkActivated(QStringLiteral("formmensagem"));
        EXPECT_EQ(abertas, QStringList{QStringLiteral("formmensagem")}) << "the rights check of the dispatcher is not skipped";
        EXPECT_EQ(qApp->findChild<QWidget *>(QStringLiteral("FormMensagem")), nullptr);
        // findChild sees just the children of the application object; a window without a parent is
        // found among the top-level widgets.
        for (QWidget *w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<TFormMensagem *>(w), nullptr) << "opened directly";
    }
    DefinirAberturaRotinaPrincipal({});
}
