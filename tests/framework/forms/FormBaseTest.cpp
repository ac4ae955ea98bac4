/*
 * Drives a small window derived from TFormBase through creation, showing, keys, hints, painting
 * and closing, and checks what the base class does at each step. The window's overrides count
 * calls or refuse a close, and each still passes the call on to the base. Dialogs are answered
 * through the RespondedorDialogos singleton, so a test queues its answer before the action that
 * opens one. The register of open windows outlives a single test, so the fixture resets it on both
 * sides.
 */
#include "framework/forms/Ajuda.h"
#include "framework/crud/BarraStatus.h"
#include "framework/forms/DicasBalao.h"
#include "framework/core/Excecao.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/FormsAbertos.h"
#include "support/RespondedorDialogos.h"
#include "support/DesktopTeste.h"
#include "support/JanelaTeste.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A window as the system's windows are: a few controls, handlers that count their calls.
class FormCli : public TFormBase {
public:
    // The three hints cover the cases the balloon test reads: parts split by "|", plain text, and
    // none at all for the memo. The order in which the controls are created is also the order in
    // which Enter walks through them.
    FormCli()
    {
        setObjectName(QStringLiteral("FormCli"));
        auto *l = new QVBoxLayout(corpo());
        edCodigo = new QLineEdit(corpo());
        edNome = new QLineEdit(corpo());
        memo = new QPlainTextEdit(corpo());
        edCodigo->setToolTip(QStringLiteral("Cliente|Código do cliente|Tecle espaço para buscar"));
        edNome->setToolTip(QStringLiteral("Nome completo"));
        for (QWidget *w : {static_cast<QWidget *>(edCodigo), static_cast<QWidget *>(edNome), static_cast<QWidget *>(memo)})
            l->addWidget(w);
    }
    void FormCreate(QObject *s) override
    {
        ++criacoes;
        TFormBase::FormCreate(s);
    }
    void FormShow(QObject *s) override
    {
        ++exibicoes;
        TFormBase::FormShow(s);
    }
    void FormDestroy(QObject *s) override
    {
        // Counts through a pointer so that a test can aim it at its own variable and still read
        // the total after the window is deleted.
        ++*destruicoes;
        TFormBase::FormDestroy(s);
    }
    void FormClose(QObject *s, TAcaoFechar &acao) override
    {
        // The base runs first so that caNone set below replaces whatever action it chose. The
        // abort leaves as an exception from inside the close.
        TFormBase::FormClose(s, acao);
        if (recusar) acao = TAcaoFechar::caNone;
        if (abortar) throw Abortar();
    }
    QLineEdit *edCodigo, *edNome;
    QPlainTextEdit *memo;
    int criacoes = 0, exibicoes = 0;
    // Aimed at the window's own counter by default, so FormDestroy has somewhere to write in tests
    // that do not count.
    int *destruicoes = &semContagem;
    int semContagem = 0;
    bool recusar = false, abortar = false;
};

// Types a text as key presses (accented letters included).
void PressionarTeclas(QWidget *w, const QString &texto)
{
    for (QChar c : texto) {
        // For 'b' the key is 0x42 and the text "b"; 'ã' upper-cases to U+00C3, above 0x7f, so its
        // key is 0 and the letter travels in the text alone.
        QKeyEvent ev(QEvent::KeyPress, c.toUpper().unicode() < 0x7f ? c.toUpper().unicode() : 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &ev);
    }
}

// Deferred deletes wait for an event loop, which a test body does not return to; asking for that
// event type by name delivers them at once, for every object.
void LiberarFechadas() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class FormBaseTest : public TesteComDialogos {
protected:
    void SetUp() override
    {
        TesteComDialogos::SetUp();
        // Tests register windows, one of them on the stack, so entries must not carry over into
        // the next test.
        LiberarListaForms();
    }
    void TearDown() override
    {
        TesteComDialogos::TearDown();
        LiberarListaForms();
    }
};

TEST_F(FormBaseTest, BarraDeStatusComTresPaineis)
{
    FormCli f;
    auto *barra = f.findChild<TBarraStatus *>(QStringLiteral("StatusBar1"));
    ASSERT_EQ(barra, f.StatusBar1);
    ASSERT_EQ(barra->quantidadePaineis(), 3);
    EXPECT_EQ(barra->larguraPainel(0), 300);
    EXPECT_EQ(barra->larguraPainel(1), 100);
    EXPECT_EQ(barra->larguraPainel(2), 50);
    barra->definirTextoPainel(1, QStringLiteral("Consultando"));
    EXPECT_EQ(barra->textoPainel(1), QStringLiteral("Consultando"));
    barra->definirTextoPainel(7, QStringLiteral("x"));   // no such panel: nothing happens
    EXPECT_EQ(barra->textoPainel(7), QString());
    EXPECT_TRUE(f.windowFlags() & Qt::Window);           // its own taskbar entry
}

TEST_F(FormBaseTest, EscFechaNaHoraELibera)
{
    int destruicoes = 0;
    // Allocated on the heap because closing deletes the window; the QPointer turns null when that
    // happens, which is how the release is observed.
    QPointer<FormCli> f = new FormCli;
    f->destruicoes = &destruicoes;
    RegistrarFormAberto(f);
    AtivarJanela(f);
    f->edCodigo->setFocus();
    QTest::keyClick(f->edCodigo, Qt::Key_Escape);   // the edit does not take Esc: it reaches the window
    EXPECT_FALSE(f->isVisible());
    // Must come before LiberarFechadas: the window is closed but not yet deleted, and its entry
    // stays in the register marked as not open.
    EXPECT_FALSE(LocalizarFormAberto(f)->aberto);
    EXPECT_TRUE(RespondedorDialogos::instancia().textos().isEmpty());   // no question
    LiberarFechadas();
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(destruicoes, 1);
    EXPECT_TRUE(FecharFormAberto());
}

TEST_F(FormBaseTest, F1AbreOTopico54)
{
    auto &r = RespondedorDialogos::instancia();
    FormCli f;
    AtivarJanela(&f);
    // Precondition: with a page present for this topic, F1 would take the other path and show no
    // message.
    ASSERT_FALSE(QFile::exists(ArquivoTopicoAjuda(TFormBase::TopicoAjuda)));
    // Queued before the key, because the message is opened and answered while keyClick is still
    // running.
    r.responder(QStringLiteral("OK"));
    QTest::keyClick(&f, Qt::Key_F1);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Ajuda não disponível para o tópico 54."))) << r.ultimoTexto().toStdString();
    EXPECT_TRUE(f.isVisible());

    // a topic with its page opens the page on the desktop
    const int topico = 9000 + int(QCoreApplication::applicationPid() % 1000);
    // The topic number comes from the process id (12345 gives 9345), so runs side by side seldom
    // share a page. The folder is made first because QFile does not create missing ones.
    QDir().mkpath(QFileInfo(ArquivoTopicoAjuda(topico)).path());
    QFile pagina(ArquivoTopicoAjuda(topico));
    ASSERT_TRUE(pagina.open(QIODevice::WriteOnly));
    pagina.write("<html><body>Ajuda</body></html>");
    pagina.close();
    // Catches "file" addresses, so the page is recorded in abertas and the real desktop is not
    // involved.
    DesktopTeste desktop(QStringLiteral("file"));
    AbrirTopicoAjuda(topico);
    pagina.remove();
    ASSERT_EQ(desktop.abertas.size(), 1);
    EXPECT_EQ(desktop.abertas[0], QUrl::fromLocalFile(ArquivoTopicoAjuda(topico)));
}

// A window repainting brings an open helper dialog back in front of it.
TEST_F(FormBaseTest, PinturaTrazODialogoAuxiliarParaAFrente)
{
    FormCli f;
    AtivarJanela(&f);
    QWidget pesquisa(nullptr, Qt::Window);
    pesquisa.setObjectName(QStringLiteral("FormL"));
    pesquisa.resize(200, 100);
    pesquisa.show();
    // Puts the main window in front again, so that only the repaint can account for the helper
    // becoming active.
    AtivarJanela(&f);
    ASSERT_TRUE(f.isActiveWindow());
    f.repaint();
    // Activation arrives from the window system later than the repaint, hence a wait and not a
    // plain check.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&pesquisa));
    pesquisa.hide();
}

TEST_F(FormBaseTest, EnterAvancaMenosNoMemo)
{
    FormCli f;
    AtivarJanela(&f);
    f.edCodigo->setFocus();
    QTest::keyClick(f.edCodigo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.edNome);
    QTest::keyClick(f.edNome, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.memo);
    QTest::keyClicks(f.memo, QStringLiteral("A"));
    QTest::keyClick(f.memo, Qt::Key_Return);
    QTest::keyClicks(f.memo, QStringLiteral("B"));
    EXPECT_EQ(QApplication::focusWidget(), f.memo);   // a line break, not the next control
    EXPECT_EQ(f.memo->toPlainText(), QStringLiteral("A\nB"));
}

TEST_F(FormBaseTest, ComKeyPreviewAsTeclasSaoNormalizadas)
{
    FormCli f;
    f.definirKeyPreview(true);
    AtivarJanela(&f);
    f.edNome->setFocus();
    // Six characters go in and four come out: case and accents are folded, the apostrophe is
    // dropped, and a single A is left of "ãä".
    PressionarTeclas(f.edNome, QStringLiteral("ãä'bç1"));
    EXPECT_EQ(f.edNome->text(), QStringLiteral("ABC1"));
    // the memo takes letters normalised too, and keeps its Enter
    f.memo->setFocus();
    PressionarTeclas(f.memo, QStringLiteral("é"));
    QTest::keyClick(f.memo, Qt::Key_Return);
    EXPECT_EQ(f.memo->toPlainText(), QStringLiteral("E\n"));
    // Esc seen on its way in closes the window
    QTest::keyClick(f.memo, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    f.setAttribute(Qt::WA_DeleteOnClose, false);   // it lives on the stack here
}

TEST_F(FormBaseTest, FechamentoRecusadoSegueAberto)
{
    auto &r = RespondedorDialogos::instancia();
    FormCli f;
    RegistrarFormAberto(&f);
    AtivarJanela(&f);
    f.recusar = true;
    // The refusal shows in three places that must agree: close() returns false, the window stays
    // visible and its entry stays open.
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(LocalizarFormAberto(&f)->aberto);
    f.recusar = false;
    f.abortar = true;   // a close handler that aborts keeps the window, silently
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(LocalizarFormAberto(&f)->aberto);
    // Checked after both failed closes, so it covers the refusal as well as the abort.
    EXPECT_TRUE(r.textos().isEmpty());
    f.abortar = false;
    EXPECT_TRUE(f.close());
    EXPECT_FALSE(LocalizarFormAberto(&f)->aberto);
    f.setAttribute(Qt::WA_DeleteOnClose, false);
}

TEST_F(FormBaseTest, CriacaoUmaVezExibicaoACadaVez)
{
    FormCli f;
    f.show();
    f.hide();
    // A second show of the same window raises the show count to 2 while the creation count stays
    // at 1.
    f.show();
    EXPECT_EQ(f.criacoes, 1);
    EXPECT_EQ(f.exibicoes, 2);
    // the hints became balloons when the window was created
    TDicaBalao *d = DicaBalao(f.edCodigo);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->titulo(), QStringLiteral("Cliente"));
    // The first part of the hint became the title; the remaining parts are joined by line breaks.
    // A hint without "|" is all text and gets the title "Informação".
    EXPECT_EQ(d->texto(), QStringLiteral("Código do cliente\nTecle espaço para buscar"));
    EXPECT_EQ(d->icone(), idInformacao);
    ASSERT_NE(DicaBalao(f.edNome), nullptr);
    EXPECT_EQ(DicaBalao(f.edNome)->titulo(), QStringLiteral("Informação"));
    EXPECT_EQ(DicaBalao(f.edNome)->texto(), QStringLiteral("Nome completo"));
    EXPECT_EQ(DicaBalao(f.memo), nullptr);
    EXPECT_EQ(f.edCodigo->findChildren<TDicaBalao *>().size(), 1);   // once, however often configured
}

TEST_F(FormBaseTest, MostrarExcecaoComoAdvertencia)
{
    auto &r = RespondedorDialogos::instancia();
    r.responder(QStringLiteral("OK"));
    TFormBase::MostrarExcecao(nullptr, Excecao(QStringLiteral("Cliente bloqueado.")));
    // value(0) yields an empty string if no dialog came up, so the test fails here without
    // indexing an empty list.
    EXPECT_EQ(r.titulos().value(0), QStringLiteral("Mensagem de Advertência"));
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Cliente bloqueado.")));
    TFormBase::MostrarExcecao(nullptr, Abortar());   // a quiet abort shows nothing
    EXPECT_EQ(r.textos().size(), 1);
}

} // namespace
