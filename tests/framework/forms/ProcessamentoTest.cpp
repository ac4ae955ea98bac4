/*
 * Runs tasks through TProcessamento and checks the log window that the global FormProcesso points
 * to while Executar runs them. A task that ends normally leaves the window open for reading, while
 * one that throws, or whose window was dismissed with a confirmed Esc, leaves the global null once
 * Executar is over. Dialog answers are queued beforehand in RespondedorDialogos. The last test
 * covers the separate wait box behind FormAguarde. Both windows are process-wide globals, so the
 * fixture clears them after each test.
 */
#include "framework/core/Excecao.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/FormProcesso.h"
#include "framework/forms/Processamento.h"
#include "support/RespondedorDialogos.h"
#include "support/JanelaTeste.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class ProcessamentoTest : public TesteComDialogos {
protected:
    void TearDown() override
    {
        // A test that already lost its windows passes through here too: deleting null does
        // nothing, and FecharAguarde accepts having no box.
        TesteComDialogos::TearDown();
        delete FormProcesso;
        FecharAguarde();
    }
};

// Colour of the character at a position of a log line.
QColor CorEm(const QTextBlock &b, int posicao)
{
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        // Fragment positions count from the start of the document, hence the subtraction. The
        // second log line starts at 26, so its text fragment at 37 covers positions 11 onwards. A
        // fragment with no foreground set reads as black.
        if (posicao >= f.position() - b.position() && posicao < f.position() - b.position() + f.length())
            return f.charFormat().foreground().color();
    }
    // An invalid colour equals none of the expected ones, so a position past the text fails the
    // check.
    return {};
}

TEST_F(ProcessamentoTest, LinhasComHoraPretaETextoNaCorDoTipo)
{
    TProcessamento p([] {
        FormProcesso->Registrar(QStringLiteral("Lendo pedidos"), trNormal);
        FormProcesso->Registrar(QStringLiteral("Pedido 12 sem cliente"), trErro);
        RegistrarProcesso(QStringLiteral("Concluído"), trSucesso);
    }, nullptr);
    p.Executar();
    ASSERT_NE(FormProcesso, nullptr);
    EXPECT_TRUE(FormProcesso->isVisible());            // stays open to be read
    EXPECT_TRUE(FormProcesso->bbFechar->isEnabled());
    EXPECT_TRUE(FormProcesso->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(FormProcesso->windowFlags() & Qt::WindowCloseButtonHint);
    QTextDocument *doc = FormProcesso->RichEdit1->document();
    const QColor cores[] = {Qt::black, QColor(0xFF, 0, 0), QColor(0, 0x80, 0)};
    const char *textos[] = {" Lendo pedidos", " Pedido 12 sem cliente", " Concluído"};
    QTextBlock b = doc->begin();
    for (int i = 0; i < 3; ++i, b = b.next()) {
        // The time prefix takes 11 characters: a space, two brackets and the eight of hh:mm:ss.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^ \\[\\d\\d:\\d\\d:\\d\\d\\]$")).match(b.text().left(11)).hasMatch())
            << b.text().toStdString();
        EXPECT_EQ(b.text().mid(11), QString::fromUtf8(textos[i]));
        for (int pos = 0; pos < 11; ++pos) EXPECT_EQ(CorEm(b, pos), QColor(Qt::black)) << i << " " << pos;
        // A block's length includes its separator, so the first line, of length 26, is checked up
        // to position 24.
        for (int pos = 11; pos < b.length() - 1; ++pos) EXPECT_EQ(CorEm(b, pos), cores[i]) << i << " " << pos;
    }
    // another kind is black; maroon for 2
    FormProcesso->Registrar(QStringLiteral("a"), 2);
    FormProcesso->Registrar(QStringLiteral("b"), 9);
    // The loop left b on the block after the third line, which is where the fourth line has to
    // land.
    EXPECT_EQ(CorEm(b, 12), QColor(0x80, 0, 0));
    EXPECT_EQ(CorEm(b, 1), QColor(Qt::black));
    EXPECT_EQ(CorEm(b.next(), 12), QColor(Qt::black));

    QPointer<TFormProcesso> janela = FormProcesso;
    FormProcesso->bbFechar->click();
    // Closing only schedules the deletion, and no event loop runs here to carry it out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(janela.isNull());
    EXPECT_EQ(FormProcesso, nullptr);
}

TEST_F(ProcessamentoTest, DuranteATarefaSoFechaPorEscConfirmado)
{
    auto &r = RespondedorDialogos::instancia();
    // Each flag starts at the value the test rejects, so a step that never ran shows up as a
    // failure.
    bool fechouComMouse = true, visivelAposNao = false, visivelAposSim = true;
    TProcessamento p([&] {
        TFormProcesso *f = FormProcesso;
        EXPECT_FALSE(f->bbFechar->isEnabled());
        EXPECT_FALSE(f->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint));
        fechouComMouse = f->close();
        // The answer must be queued before the key, because the question is answered while the key
        // press is still being handled.
        r.responder(QStringLiteral("Não"));
        QTest::keyClick(f, Qt::Key_Escape);
        visivelAposNao = f->isVisible();
        r.responder(QStringLiteral("Sim"));
        QTest::keyClick(f, Qt::Key_Escape);
        visivelAposSim = f->isVisible();
        EXPECT_TRUE(f->desistiu());
        f->Registrar(QStringLiteral("a tarefa segue escrevendo"));   // hidden, not freed
    }, nullptr);
    p.Executar();
    EXPECT_FALSE(fechouComMouse);
    EXPECT_TRUE(visivelAposNao);
    EXPECT_FALSE(visivelAposSim);
    EXPECT_EQ(FormProcesso, nullptr);   // freed once the task ended
    // One question per Esc; the refused close() asked nothing.
    EXPECT_EQ(r.textos().size(), 2);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja realmente desistir da operação?")));
}

TEST_F(ProcessamentoTest, TarefaQueFalhaFechaAJanela)
{
    QPointer<TFormProcesso> janela;
    TProcessamento p([&] {
        // Taken inside the task, since the window is gone again by the time Executar throws.
        janela = FormProcesso;
        throw ErroBanco(QStringLiteral("deadlock detected"));
    }, nullptr);
    EXPECT_THROW(p.Executar(), ErroBanco);
    EXPECT_TRUE(janela.isNull());
    EXPECT_EQ(FormProcesso, nullptr);

    try {
        // The missing task is rejected on construction, before any Executar.
        TProcessamento semTarefa(nullptr, nullptr);
        ADD_FAILURE() << "a task is required";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("O evento de processamento não foi informado"));
    }
}

TEST_F(ProcessamentoTest, JanelaDeEspera)
{
    EXPECT_EQ(FormAguarde, nullptr);
    FecharAguarde();   // nothing to close
    MostrarAguarde(agImprimindo);
    ASSERT_NE(FormAguarde, nullptr);
    EXPECT_TRUE(FormAguarde->isVisible());
    EXPECT_TRUE(FormAguarde->animando());
    EXPECT_EQ(FormAguarde->windowTitle(), QStringLiteral("Processando"));
    EXPECT_EQ(FormAguarde->Label1->text(), QStringLiteral("Imprimindo Relatório"));
    EXPECT_EQ(FormAguarde->Label2->text(), QStringLiteral("Aguarde..."));
    TFormAguarde *primeira = FormAguarde;
    MostrarAguarde(agImprimindo | agProcessando);   // bit 2 wins; the same box is reused
    EXPECT_EQ(FormAguarde, primeira);
    EXPECT_EQ(FormAguarde->Label1->text(), QStringLiteral("Processando Dados"));
    QPointer<TFormAguarde> guarda = FormAguarde;
    FecharAguarde();
    EXPECT_EQ(FormAguarde, nullptr);
    // Gone without a deferred-delete pass, so FecharAguarde destroys the box before returning.
    EXPECT_TRUE(guarda.isNull());
    EXPECT_TRUE(RespondedorDialogos::instancia().textos().isEmpty());   // never answered as a dialog
}

} // namespace
