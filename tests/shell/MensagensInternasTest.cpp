/*
 * Checks the internal messages first through the free functions and their queries, then through
 * the message window and its recipient dialog. Both routes end in the same tables, mensagem with a
 * row per message and mens_para with a row per recipient, so row counts there confirm what a call
 * or click did. Dialogs are answered by a shared responder: an answer has to be queued before the
 * click that opens the dialog. The window defers some of its work, so a test runs processEvents
 * before it looks at read marks or at a closed window.
 */
#include "BasePrincipal.h"

#include "framework/data/DataSet.h"
#include "framework/core/Excecao.h"
#include "shell/FormMensagem.h"
#include "shell/FormMensagemPara.h"
#include "shell/FormPrincipal.h"
#include "shell/MensagensInternas.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace {

// Besides ana and bruno: supervisor 31 "Sueli", representatives 41 "Rui" and 42 "Rita"
// (inactive), user carla (party 24).
class MensagensInternasTest : public BasePrincipal {
protected:
    // The party rows go in before the user, supervisor and rca rows that point at them by code.
    // Which of those three tables holds a code decides the type a candidate is listed under: 24
    // becomes USU, 31 SUP, 41 RCA.
    void SetUp() override
    {
        BasePrincipal::SetUp();
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan, parsit) values (24, 'CARLA DIAS', 'Carla', 'A'),"
                                       " (31, 'SUELI SUPERVISORA', 'Sueli', 'A'), (41, 'RUI VENDEDOR', 'Rui', 'A'), (42, 'RITA VENDEDORA', '', 'I')"));
        ExecutarComando(QStringLiteral("insert into usu (usulogin, ususenha, usufunparcod) values ('carla', '', 24)"));
        ExecutarComando(QStringLiteral("insert into supervisor (supparcod) values (31)"));
        ExecutarComando(QStringLiteral("insert into rca (rcaparcod) values (41), (42)"));
    }
    // The defaults make a complete message, so a test passes only what it varies. One line of text
    // is enough; the list need not fill every line the window offers.
    static TNovaMensagem mensagem(const QList<int> &para, const QString &assunto = QStringLiteral("Assunto"),
                                  const QStringList &linhas = {QStringLiteral("texto")})
    {
        TNovaMensagem m;
        m.assunto = assunto;
        m.linhas = linhas;
        m.destinatarios = para;
        return m;
    }
    // Reads one column of the received list in the query's own order, so comparing the result also
    // checks the order and the absence of deleted messages. The column name goes through Latin-1
    // and should stay plain ASCII.
    static QStringList colunaRecebidas(int parceiro, const char *coluna)
    {
        QStringList r;
        auto q = AbrirConsulta(SqlMensagensRecebidas(), parceiro);
        for (q->primeiro(); !q->eof(); q->proximo()) r << q->texto(QString::fromLatin1(coluna));
        return r;
    }
};

// One incomplete message and the first thing missing from it; nome is used only to label a
// failure.
struct CasoFalta {
    const char *nome;
    QList<int> para;
    const char *assunto;
    QStringList linhas;
    FaltaMensagem falta;
};

// Checking and sending must agree: whatever ConferirNovaMensagem reports, EnviarMensagemInterna
// refuses with the matching text. Blank means blank after trimming, and a code of 0 does not count
// as a recipient.
TEST_F(MensagensInternasTest, MensagemIncompletaNaoEhGravada)
{
    const CasoFalta casos[] = {
        {"sem destinatário", {}, "Assunto", {QStringLiteral("a")}, FaltaMensagem::Destinatario},
        {"destinatário inválido", {0}, "Assunto", {QStringLiteral("a")}, FaltaMensagem::Destinatario},
        {"assunto em branco", {23}, "   ", {QStringLiteral("a")}, FaltaMensagem::Assunto},
        {"linhas em branco", {23}, "Assunto", {QStringLiteral(" "), QString(), QStringLiteral("\t")}, FaltaMensagem::Texto},
        {"só a terceira linha", {23}, "Assunto", {QString(), QString(), QStringLiteral("terceira")}, FaltaMensagem::Nenhuma},
    };
    for (const CasoFalta &c : casos) {
        const TNovaMensagem m = mensagem(c.para, QString::fromLatin1(c.assunto), c.linhas);
        EXPECT_EQ(ConferirNovaMensagem(m), c.falta) << c.nome;
        // The complete case is only checked, never sent; sending it would break the count of zero
        // rows below.
        if (c.falta == FaltaMensagem::Nenhuma) continue;
        try {
            EnviarMensagemInterna(22, m);
            // Reached only when the send did not throw.
            ADD_FAILURE() << c.nome;
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), TextoFaltaMensagem(c.falta)) << c.nome;
        }
    }
    // The four refused sends must leave nothing behind, not even a message without recipients.
    EXPECT_EQ(contar(QStringLiteral("select count(*) from mensagem")), 0);
    EXPECT_EQ(TextoFaltaMensagem(FaltaMensagem::Destinatario), QStringLiteral("Informe o destinário!"));
    EXPECT_EQ(TextoFaltaMensagem(FaltaMensagem::Assunto), QStringLiteral("Informe o assunto!"));
    EXPECT_EQ(TextoFaltaMensagem(FaltaMensagem::Texto), QStringLiteral("Informe o texto da mensagem!"));
}

// Follows one message through sending, reading and deletion, with a second recipient as the
// control whose state must not move.
TEST_F(MensagensInternasTest, EnvioLeituraEExclusaoPorDestinatario)
{
    // bruno twice: one row for him
    const int cod = EnviarMensagemInterna(22, mensagem({23, 24, 23}, QStringLiteral("Inventário"), {QString(), QString(), QStringLiteral("Sexta às 8h")}));
    EXPECT_EQ(contar(QStringLiteral("select count(*) from mens_para where menspara_mens_cod = :0"), cod), 2);
    EXPECT_EQ(ContarMensagensNovas(23), 1);
    EXPECT_EQ(ContarMensagensNovas(24), 1);
    EXPECT_EQ(ContarMensagensNovas(22), 0);

    // The sender appears under the display name, while despara joins lower-case names with "; ".
    EXPECT_EQ(colunaRecebidas(23, "de"), QStringList{QStringLiteral("Ana")});
    EXPECT_EQ(colunaRecebidas(23, "despara"), QStringList{QStringLiteral("bruno; carla")});
    // The text lines are joined by single spaces and empty lines keep theirs. The text is in the
    // third line, so two spaces come before it, and the two after it fit two more empty lines.
    EXPECT_EQ(colunaRecebidas(23, "mens_texto"), QStringList{QStringLiteral("  Sexta às 8h  ")});

    MarcarMensagemLida(cod, 23);
    // The code alone picks a single row here, because this is the only message bruno has received.
    const QDateTime lida = SelecionarValor(QStringLiteral("select menspara_dtreceb from mens_para where menspara_para = 23")).toDateTime();
    MarcarMensagemLida(cod, 23);   // a second display keeps the first read time
    EXPECT_EQ(SelecionarValor(QStringLiteral("select menspara_dtreceb from mens_para where menspara_para = 23")).toDateTime(), lida);
    EXPECT_EQ(ContarMensagensNovas(23), 0);
    EXPECT_EQ(ContarMensagensNovas(24), 1);

    // Deletion by a recipient hides the message from that recipient alone; the mens_para row
    // survives, which is why the sender's list below still has two rows.
    ExcluirMensagemRecebida(cod, 23);
    EXPECT_TRUE(colunaRecebidas(23, "mens_assunto").isEmpty());
    EXPECT_EQ(colunaRecebidas(24, "mens_assunto"), QStringList{QStringLiteral("Inventário")});
    auto enviadas = AbrirConsulta(SqlMensagensEnviadas(), 22);
    EXPECT_EQ(enviadas->quantidadeLinhas(), 2) << "the sender still lists it, one row per recipient";
    EXPECT_EQ(contar(QStringLiteral("select count(*) from mensagem")), 1);
}

// The limit counts recipient rows, not messages: 12 messages to 2 people make 24 rows, of which 20
// are returned.
TEST_F(MensagensInternasTest, EnviadasMostramAsUltimas20)
{
    for (int i = 1; i <= 12; ++i) EnviarMensagemInterna(22, mensagem({23, 24}, QStringLiteral("M%1").arg(i)));
    auto enviadas = AbrirConsulta(SqlMensagensEnviadas(), 22);
    EXPECT_EQ(enviadas->quantidadeLinhas(), 20);
    enviadas->primeiro();
    // Newest first, and within a message Bruno comes before Carla.
    EXPECT_EQ(enviadas->texto(QStringLiteral("mens_assunto")), QStringLiteral("M12"));
    EXPECT_EQ(enviadas->texto(QStringLiteral("para")), QStringLiteral("Bruno"));
}

// The three type switches and the candidates expected for them, written as type and name.
struct CasoTipos {
    bool sup, rca, usu;
    QStringList nomes;
};

// With every switch off there is no filter, so all types are listed. Rows are ordered by type and
// then name. Rita is missing even when representatives are asked for, because party 42 is
// inactive.
TEST_F(MensagensInternasTest, CandidatosPorTipo)
{
    const CasoTipos casos[] = {
        {false, false, false, {QStringLiteral("RCA Rui"), QStringLiteral("SUP Sueli"), QStringLiteral("USU Ana"), QStringLiteral("USU Bruno"), QStringLiteral("USU Carla")}},
        {false, true, false, {QStringLiteral("RCA Rui")}},
        {true, false, true, {QStringLiteral("SUP Sueli"), QStringLiteral("USU Ana"), QStringLiteral("USU Bruno"), QStringLiteral("USU Carla")}},
    };
    for (const CasoTipos &c : casos) {
        auto q = AbrirConsulta(SqlDestinatarios(), ParametrosDestinatarios(c.sup, c.rca, c.usu));
        QStringList nomes;
        for (q->primeiro(); !q->eof(); q->proximo()) nomes << q->texto(QStringLiteral("tipo")) + QStringLiteral(" ") + q->texto(QStringLiteral("parfan"));
        EXPECT_EQ(nomes, c.nomes);
    }
}

// Walks the whole path of a message in the window: each refusal in turn, the choice of recipients,
// a declined confirmation and the final send.
TEST_F(MensagensInternasTest, JanelaEscolheDestinatariosEEnvia)
{
    auto &r = RespondedorDialogos::instancia();
    TFormPrincipal principal;
    // The window is destroyed after it closes, so a QPointer is held, which turns null instead of
    // dangling.
    QPointer<TFormMensagem> janela = AbrirFormMensagem();
    // Page 2 is where a message is written; page 1, used at the end, lists the sent ones.
    janela->PageControl1->setCurrentIndex(2);

    // nothing chosen yet
    r.responder(QStringLiteral("OK"));
    janela->BotaoEnviar->click();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Informe o destinário!")));

    // the representatives, all marked by the title of the mark column, then Rui unmarked and
    // marked again by double clicks
    r.responderCom([](QWidget *d) {
        // This runs while the dialog is open, inside the click on BotaoPara below. A failed ASSERT
        // here leaves only the lambda, not the test.
        auto *f = qobject_cast<TFormMensagemPara *>(d);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Destinatários"));
        // Items 1 and 2 select representatives and users, so the list holds Rui, Ana, Bruno and
        // Carla but not Sueli.
        f->CheckListBox1->item(1)->setCheckState(Qt::Checked);
        f->CheckListBox1->item(2)->setCheckState(Qt::Checked);
        f->BotaoSelecionar->click();
        f->MarcarTodos();
        EXPECT_EQ(f->marcaTitulo(), QStringLiteral("X"));
        // MarcarAtual works on the current record, so the cursor must be on Ana first. All rows
        // are already marked, and marking her again takes the mark off.
        ASSERT_TRUE(f->QueryDestinatarios().localizar(QStringLiteral("destcod"), 22));
        f->MarcarAtual();   // not ana herself
        f->BotaoIncluir->click();
    });
    janela->BotaoPara->click();
    // Names and codes are kept in the same order: Rui 41, Bruno 23, Carla 24.
    EXPECT_EQ(janela->MemoPara->toPlainText(), QStringLiteral("Rui;Bruno;Carla"));
    EXPECT_EQ(janela->destinatarios(), (QList<int>{41, 23, 24}));

    // subject missing: told, and the subject gets the focus
    r.responder(QStringLiteral("OK"));
    // The checks go in a fixed order, recipient, subject, text, so each step fills in one item and
    // meets the next refusal.
    janela->BotaoEnviar->click();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Informe o assunto!")));
    janela->EditAssunto->setText(QStringLiteral("Feriado"));
    r.responder(QStringLiteral("OK"));
    janela->BotaoEnviar->click();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Informe o texto da mensagem!")));
    // EditTexto counts from 0 and the columns from 1, so index 3 is stored in mens_texto4.
    janela->EditTexto[3]->setText(QStringLiteral("Não haverá expediente"));
    r.responder(QStringLiteral("Não"));
    janela->BotaoEnviar->click();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja realmente Enviar esta mensagem?")));
    // Declining writes nothing and keeps the form filled, so the next click can send the same
    // message.
    EXPECT_EQ(contar(QStringLiteral("select count(*) from mensagem")), 0);

    r.responder(QStringLiteral("Sim"));
    janela->BotaoEnviar->click();
    // Unused lines are stored as empty strings, not null; a null mens_texto1 would not match this
    // condition.
    EXPECT_EQ(contar(QStringLiteral("select count(*) from mensagem where mens_de = 22 and mens_assunto = 'Feriado'"
                                    " and mens_texto4 = 'Não haverá expediente' and mens_texto1 = ''")), 1);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from mens_para where menspara_para in (41, 23, 24)")), 3);
    // A successful send empties the form, including the list of codes behind the names.
    EXPECT_TRUE(janela->MemoPara->toPlainText().isEmpty());
    EXPECT_TRUE(janela->EditAssunto->text().isEmpty());
    EXPECT_TRUE(janela->EditTexto[3]->text().isEmpty());
    EXPECT_TRUE(janela->destinatarios().isEmpty());

    // the sent page lists it
    janela->PageControl1->setCurrentIndex(1);
    EXPECT_EQ(janela->QueryEnviadas().quantidadeRegistros(), 3);
    EXPECT_EQ(r.naoEsperados(), 0);
    janela->close();
    QApplication::processEvents();
}

// Including before any selection has been run is an error that must leave the dialog open and the
// recipients empty.
TEST_F(MensagensInternasTest, IncluirSemSelecionarNaoTomaNinguem)
{
    auto &r = RespondedorDialogos::instancia();
    TFormPrincipal principal;   // its exception display shows the error
    QPointer<TFormMensagem> janela = AbrirFormMensagem();
    r.responderCom([&r](QWidget *d) {
        auto *f = qobject_cast<TFormMensagemPara *>(d);
        ASSERT_NE(f, nullptr);
        // Queued inside the handler because the error appears on top of the recipient dialog,
        // during the next click.
        r.responder(QStringLiteral("OK"));   // the closed list's error
        f->BotaoIncluir->click();
        EXPECT_TRUE(f->isVisible());
        // The error did not close the dialog, so it has to be closed here for the outer click to
        // return.
        f->reject();
    });
    janela->BotaoPara->click();
    EXPECT_TRUE(janela->destinatarios().isEmpty());
    // The recipient dialog and the error over it.
    EXPECT_EQ(r.textos().size(), 2);
    EXPECT_EQ(r.naoEsperados(), 0);
    janela->close();
    QApplication::processEvents();
}

// Displaying a message is what marks it read, so opening the window and moving the cursor are
// enough to change the count of new messages.
TEST_F(MensagensInternasTest, RecebidaFicaLidaAoSerExibidaEPodeSerExcluida)
{
    auto &r = RespondedorDialogos::instancia();
    const int antiga = EnviarMensagemInterna(23, mensagem({22}, QStringLiteral("Antiga")));
    // Moved back a day so that the order is certain: both messages are sent within moments, and
    // "Nova" must come first.
    ExecutarComando(QStringLiteral("update mensagem set mens_dtlan = mens_dtlan - interval '1 day' where mens_cod = :0"), antiga);
    EnviarMensagemInterna(24, mensagem({22, 23}, QStringLiteral("Nova"), {QStringLiteral("um"), QStringLiteral("dois")}));
    TFormPrincipal principal;
    EXPECT_EQ(principal.LabelMensagens->text(), QStringLiteral("Há 2 novas mensagens pra você."));

    QPointer<TFormMensagem> janela = AbrirFormMensagem();
    TDataSet &q = janela->QueryRecebidas();
    ASSERT_EQ(q.quantidadeRegistros(), 2);
    EXPECT_EQ(q.campo(QStringLiteral("mens_assunto")).texto(), QStringLiteral("Nova"));
    EXPECT_TRUE(janela->MemoRecebida->toPlainText().contains(QStringLiteral("um dois")));
    QApplication::processEvents();   // the shown message is marked read once the move is over
    // Opening showed only the first record, so one of the two is still new.
    EXPECT_EQ(ContarMensagensNovas(22), 1);
    EXPECT_EQ(q.campo(QStringLiteral("mens_assunto")).texto(), QStringLiteral("Nova")) << "the current message stays current";
    EXPECT_FALSE(q.campo(QStringLiteral("menspara_dtreceb")).nulo());
    EXPECT_EQ(ContarMensagensNovas(23), 1) << "another recipient's mark is his own";

    // Moving to the next record shows "Antiga", which is then marked in the same deferred way.
    q.proximo();
    QApplication::processEvents();
    EXPECT_EQ(ContarMensagensNovas(22), 0);
    EXPECT_EQ(q.campo(QStringLiteral("mens_assunto")).texto(), QStringLiteral("Antiga"));

    r.responder(QStringLiteral("Não"));
    janela->BotaoExcluir->click();
    EXPECT_EQ(q.quantidadeRegistros(), 2);
    r.responder(QStringLiteral("Sim"));
    // Acts on the current record, "Antiga". The list loses it, but its row stays in mens_para with
    // menspara_dtexc filled in.
    janela->BotaoExcluir->click();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja realmente excluir esta mensagem?")));
    EXPECT_EQ(q.quantidadeRegistros(), 1);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from mens_para where menspara_mens_cod = :0 and menspara_dtexc is not null"), antiga), 1);

    // a new message arrives; closing the window refreshes the indicator at once
    EnviarMensagemInterna(23, mensagem({22}, QStringLiteral("Outra")));
    janela->close();
    QApplication::processEvents();
    EXPECT_TRUE(janela.isNull());
    // The global pointer is cleared with the window.
    EXPECT_EQ(FormMensagem, nullptr);
    // "Nova" and "Antiga" have been read, so only "Outra" counts, and the text changes to the
    // singular.
    EXPECT_EQ(principal.LabelMensagens->text(), QStringLiteral("Há 1 nova mensagem pra você."));
    EXPECT_EQ(r.naoEsperados(), 0);
}

} // namespace
