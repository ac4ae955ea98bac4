// The ROI window's send against a slow stub FTP server, as the user works it: while the files
// go, "&Sair", a close request and Esc leave the window open, the folder and the server
// fields cannot change, and "Cancelar" ends the send; Label11 follows the session's steps;
// the window closes once the send is over. Clear-text credentials only where the
// installation's setting allows them.
#include "books/roi/EnvioFTPROI.h"
#include "books/roi/FormROI.h"
#include "framework/db/AcessoServidor.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"
#include "support/ServidorFTPTeste.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <utility>

namespace {

// Every text Label11 takes while the send runs: the window's queued status calls are run
// here as they arrive, the label read before and after each.
class TextosLabelROI : public QObject {
public:
    // The filter sits on the window because that is where the queued status calls are delivered;
    // it sees each one before the window does.
    TextosLabelROI(QObject *janela, QLabel *label) : m_label(label) { janela->installEventFilter(this); }
    QStringList textos()
    {
        // Reads the label once more, so a text set outside a queued call after the last one is
        // still recorded.
        anotar();
        return m_textos;
    }

protected:
    // Several queued calls can be delivered in one round of event processing, where a timer would
    // see just the last text. The filter therefore runs each call itself, between two readings of
    // the label, and returns true so that the window does not run it a second time. Other events
    // pass untouched.
    bool eventFilter(QObject *objeto, QEvent *e) override
    {
        if (e->type() != QEvent::MetaCall) return false;
        anotar();
        objeto->event(e);
        anotar();
        return true;
    }

private:
    void anotar()
    {
        // A text is added only when it differs from the last one, so the list holds changes and
        // not readings. The label pointer turns null when the window is destroyed, and the texts
        // gathered so far stay available.
        if (m_label && (m_textos.isEmpty() || m_textos.last() != m_label->text())) m_textos << m_label->text();
    }
    QPointer<QLabel> m_label;
    QStringList m_textos;
};

// Gives each test its own folder of files, a second folder with the same file names, and a program
// folder of its own, so the INI a test writes does not touch the real one.
class FormROIEnvioTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        ASSERT_TRUE(m_pasta.isValid() && m_outra.isValid() && m_programa.isValid());
        // The program folder is a global setting: it is saved before being changed, and TearDown
        // restores it.
        m_pastaAnterior = PastaPrograma();
        DefinirPastaPrograma(m_programa.path());
        for (const char *nome : {"ROI1.txt", "ROI2.txt"}) {
            // Same names but different contents, so the bytes the server receives tell which
            // folder was read.
            gravar(m_pasta.filePath(QString::fromLatin1(nome)), QByteArray("10 original ") + nome);
            gravar(m_outra.filePath(QString::fromLatin1(nome)), QByteArray("10 outra pasta ") + nome);
        }
        RespondedorDialogos::instancia().limpar();
    }
    void TearDown() override { DefinirPastaPrograma(m_pastaAnterior); }
    static void gravar(const QString &caminho, const QByteArray &dados)
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dados);
    }
    // The installation's INI beside the program, with the TLS setting given (none: no file).
    void exigirTLS(const char *valor)
    {
        // The INI takes its name from the running test program and lies in the folder set by
        // SetUp.
        const QString ini = QDir(m_programa.path()).filePath(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".ini"));
        // The file of an earlier call is removed first; a null value then leaves no INI at all,
        // which is the state that tests the default.
        QFile::remove(ini);
        if (!valor) return;
        // QSettings writes its values at the latest when it is destroyed, so the file is complete
        // once this function returns.
        QSettings s(ini, QSettings::IniFormat);
        s.setValue(QStringLiteral("ROI/ExigirTLS"), QString::fromLatin1(valor));
    }
    // The window open on the folder, the server typed, every file selected by the user.
    TFormROI *abrir(quint16 porta)
    {
        // The window is not owned by the caller: it deletes itself after closing. Tests hold it in
        // a QPointer to see when that happens.
        auto *j = new TFormROI;
        j->show();
        QApplication::setActiveWindow(j);
        // The folder comes before the clicks on the list, since rows 0 and 1 are the files found
        // in it.
        j->EditLocal->setText(m_pasta.path());
        const std::pair<QLineEdit *, QString> campos[] = {{j->EditIP, QStringLiteral("127.0.0.1:%1").arg(porta)},
                                                          {j->EditUsuario, QStringLiteral("fiscal")},
                                                          {j->EditSenha, QStringLiteral("segredo-roi")}};
        // The fields are clicked and typed into as a user would, after clearing whatever they
        // opened with.
        for (const auto &[edit, texto] : campos) {
            edit->clear();
            QTest::mouseClick(edit, Qt::LeftButton);
            QTest::keyClicks(edit, texto);
        }
        // A click on the first row and a Shift-click on the second select both. The clicks go to
        // the viewport, the widget of a list that receives the mouse.
        QTest::mouseClick(j->FileListBox1->viewport(), Qt::LeftButton, Qt::NoModifier,
                          j->FileListBox1->visualItemRect(j->FileListBox1->item(0)).center());
        QTest::mouseClick(j->FileListBox1->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          j->FileListBox1->visualItemRect(j->FileListBox1->item(1)).center());
        return j;
    }

    QTemporaryDir m_pasta, m_outra, m_programa;
    QString m_pastaAnterior;
};

TEST_F(FormROIEnvioTest, JanelaTravadaDuranteOEnvio)
{
    exigirTLS("N");   // the stub speaks no TLS
    ServidorFTPTeste servidor(QStringLiteral("fiscal"), QStringLiteral("segredo-roi"));
    // The server answers slowly so that the 20 ms timer below can catch the window in the middle
    // of the session.
    servidor.definirAtraso(120);
    QPointer<TFormROI> j = abrir(servidor.porta());
    ASSERT_EQ(j->FileListBox1->selectedItems().size(), 2);
    TextosLabelROI textos(j, j->Label11);
    // what the user tries while the files go
    struct Tentativa {
        // travados starts as true and is combined with each widget's state, so one enabled widget
        // is enough to make it false. The others start as false and must be proved.
        bool feita = false, abertaDepoisDeSair = false, abertaDepoisDeFechar = false, abertaDepoisDeEsc = false;
        bool travados = true, cancelarAtivo = false;
        QString pastaDepois, ipDepois;
    } t;
    QTimer vigia;
    vigia.setInterval(20);
    // The send runs inside the click on tbEnviar, which returns when it is over. This timer
    // function is how the test acts meanwhile, from the events processed during the send.
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (t.feita || !j || j->Label11->text() != QStringLiteral("Usuário autenticado.")) return;
        // Set before anything else, because the processEvents calls below can fire the timer again
        // while this function is still running.
        t.feita = true;
        QTest::mouseClick(j->tbSair, Qt::LeftButton);
        QCoreApplication::processEvents();
        t.abertaDepoisDeSair = j && j->isVisible();
        if (j) j->close();
        QCoreApplication::processEvents();
        t.abertaDepoisDeFechar = j && j->isVisible();
        // The key goes to the focused widget, or to the window itself when none has the focus.
        if (j) QTest::keyClick(j->focusWidget() ? j->focusWidget() : j.data(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        t.abertaDepoisDeEsc = j && j->isVisible();
        // If one of the attempts did destroy the window, its widgets must not be touched; the
        // false flags already make the test fail.
        if (!j) return;
        for (QWidget *w : std::initializer_list<QWidget *>{j->tbSair, j->tbEnviar, j->tbGerar, j->bbLocal, j->EditLocal, j->EditIP, j->EditUsuario,
                                                           j->EditSenha, j->FileListBox1})
            t.travados = t.travados && !w->isEnabled();
        t.cancelarAtivo = j->btCancelar->isEnabled();
        // "..." and the edits take no input now
        QTest::mouseClick(j->bbLocal, Qt::LeftButton);
        // Typing into the disabled edits must leave their texts as they were; both are compared
        // after the send.
        QTest::keyClicks(j->EditIP, QStringLiteral("9"));
        QTest::keyClicks(j->EditLocal, QStringLiteral("x"));
        t.pastaDepois = j->EditLocal->text();
        t.ipDepois = j->EditIP->text();
    });
    vigia.start();
    // Returns after both files were sent, so everything below sees the finished state.
    QTest::mouseClick(j->tbEnviar, Qt::LeftButton);
    vigia.stop();

    ASSERT_FALSE(j.isNull()) << "the window outlived the send";
    EXPECT_TRUE(t.feita);
    EXPECT_TRUE(t.abertaDepoisDeSair);
    EXPECT_TRUE(t.abertaDepoisDeFechar);
    EXPECT_TRUE(t.abertaDepoisDeEsc);
    EXPECT_TRUE(t.travados);
    EXPECT_TRUE(t.cancelarAtivo);
    EXPECT_EQ(t.pastaDepois, m_pasta.path());
    EXPECT_EQ(t.ipDepois, QStringLiteral("127.0.0.1:%1").arg(servidor.porta()));
    // both files, from the folder of the send
    EXPECT_EQ(servidor.conexoes(), 2);
    EXPECT_EQ(servidor.arquivos().value(QStringLiteral("ROI1.txt")), QByteArray("10 original ROI1.txt"));
    EXPECT_EQ(servidor.arquivos().value(QStringLiteral("ROI2.txt")), QByteArray("10 original ROI2.txt"));
    // the session's steps, file by file, in order
    const QStringList passos = {QStringLiteral("Resolvendo 127.0.0.1 e conectando..."),
                                QStringLiteral("Conectado a 127.0.0.1."),
                                QStringLiteral("Usuário autenticado."),
                                QStringLiteral("Modo de transferência: fluxo (MODE S)."),
                                QStringLiteral("Enviando %1..."),
                                QStringLiteral("Arquivo %1 recebido pelo servidor."),
                                QStringLiteral("Encerrando a conexão..."),
                                QStringLiteral("Transmissão concluída.")};
    // (between two files the next file's "..." replaces "Transmissão concluída." at once)
    QStringList esperados;
    // Each file gives "..." and eight steps, nine texts. Two files make 18, and taking out the
    // first "Transmissão concluída." leaves 17. The file name is filled in just where a step has a
    // place for it.
    for (const char *nome : {"ROI1.txt", "ROI2.txt"}) {
        esperados << QStringLiteral("...");
        for (const QString &p : passos) esperados << (p.contains(QStringLiteral("%1")) ? p.arg(QString::fromLatin1(nome)) : p);
    }
    // indexOf finds the first occurrence, the one of ROI1.txt; the one of the last file stays.
    esperados.removeAt(esperados.indexOf(QStringLiteral("Transmissão concluída.")));
    EXPECT_EQ(textos.textos().join(u'\n').toStdString(), esperados.join(u'\n').toStdString());
    EXPECT_EQ(j->Label11->text(), QStringLiteral("Transmissão concluída."));
    EXPECT_EQ(j->Label10->text(), QStringLiteral("Concluído."));
    // the window answers again and closes
    EXPECT_TRUE(j->tbSair->isEnabled());
    EXPECT_TRUE(j->bbLocal->isEnabled());
    EXPECT_FALSE(j->btCancelar->isEnabled());
    QTest::mouseClick(j->tbSair, Qt::LeftButton);
    // Closing only schedules the deletion, and no event loop runs here to carry it out, so the
    // pending deletion is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(j.isNull());
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0) << RespondedorDialogos::instancia().textos().join(u'|').toStdString();
}

// Cancels during the first of two files and checks that the second is not tried.
TEST_F(FormROIEnvioTest, CancelarDuranteOEnvioEDepoisFechar)
{
    exigirTLS("N");
    ServidorFTPTeste servidor(QStringLiteral("fiscal"), QStringLiteral("segredo-roi"));
    servidor.definirAtraso(120);
    QPointer<TFormROI> j = abrir(servidor.porta());
    bool clicou = false;
    QTimer vigia;
    vigia.setInterval(20);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        // The flag keeps the cancel to a single click, made once the login of the first file has
        // been accepted.
        if (clicou || !j || j->Label11->text() != QStringLiteral("Usuário autenticado.")) return;
        clicou = true;
        QTest::mouseClick(j->btCancelar, Qt::LeftButton);
    });
    vigia.start();
    auto &r = RespondedorDialogos::instancia();
    // The answer is queued before the send, because the message about the cancel opens while the
    // click on tbEnviar is still running.
    r.responder(QStringLiteral("OK"));
    QTest::mouseClick(j->tbEnviar, Qt::LeftButton);
    vigia.stop();
    ASSERT_FALSE(j.isNull());
    EXPECT_TRUE(clicou);
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Envio cancelado: o arquivo \"ROI1.txt\" não foi enviado."))) << r.ultimoTexto().toStdString();
    // Label10 keeps naming the file that was being sent when the cancel came.
    EXPECT_EQ(j->Label10->text(), QStringLiteral("Enviando arquivo ROI1.txt"));
    EXPECT_TRUE(servidor.arquivos().isEmpty());
    EXPECT_EQ(servidor.conexoes(), 1) << "the second file was not started";
    EXPECT_TRUE(j->tbSair->isEnabled());
    j->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(j.isNull());
    EXPECT_EQ(r.naoEsperados(), 0);
}

// The installation's setting: TLS required unless turned off; required, a server without TLS
// gets neither the user nor the password and the window says why.
TEST_F(FormROIEnvioTest, CredenciaisSoSemTLSQuandoPermitido)
{
    // Without an INI the requirement holds. "N", "0" and "false" turn it off, "S" and "1" keep it.
    // The INI is rewritten for each case, so the setting has to be read anew at each call.
    const struct {
        const char *valor;   // the INI's value (null: no INI)
        bool exige;
    } casos[] = {{nullptr, true}, {"S", true}, {"1", true}, {"N", false}, {"0", false}, {"false", false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.valor ? c.valor : "sem ini");
        exigirTLS(c.valor);
        EXPECT_EQ(ExigirTLSROIInstalacao(), c.exige);
    }
    // Back to no INI, so the send below runs under the default, which requires TLS.
    exigirTLS(nullptr);
    ServidorFTPTeste servidor(QStringLiteral("fiscal"), QStringLiteral("segredo-roi"));
    QPointer<TFormROI> j = abrir(servidor.porta());
    auto &r = RespondedorDialogos::instancia();
    r.responder(QStringLiteral("OK"));
    QTest::mouseClick(j->tbEnviar, Qt::LeftButton);
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("não aceita conexão segura (TLS)"))) << r.ultimoTexto().toStdString();
    EXPECT_TRUE(servidor.arquivos().isEmpty());
    const QStringList comandos = servidor.comandos();
    // Proves that the server was reached; with an empty list of commands the loop below would pass
    // without checking anything.
    EXPECT_FALSE(comandos.isEmpty());
    for (const QString &cmd : comandos) {
        EXPECT_FALSE(cmd.startsWith(QStringLiteral("USER"))) << cmd.toStdString();
        EXPECT_FALSE(cmd.startsWith(QStringLiteral("PASS"))) << cmd.toStdString();
    }
    EXPECT_EQ(j->Label10->text(), QStringLiteral("Enviando arquivo ROI1.txt"));
    j->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(r.naoEsperados(), 0);
}

} // namespace
