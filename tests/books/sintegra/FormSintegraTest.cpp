// The Sintegra window offscreen: settings read on opening, its two states and their keys, the
// unfinished month and the missing folder refused, a generation and its error message.
#include "SintegraTeste.h"

#include "books/sintegra/FormSintegra.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/FormsAbertos.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace {

// Drives the Sintegra window as a user would, with real clicks and keys, over the base fixture's
// data. A test first writes the company's settings, then calls abrir(), which shows the window and
// waits until it is active so that focus and keys reach it. The window moves between idle and
// ready: tbNovo makes it ready, and a generation, whether it succeeds or fails with an error,
// brings it back to idle. Answers to dialogs are queued in resp before the action that opens them,
// and ultima() gives the message shown.
class FormSintegraTest : public SintegraTeste {
protected:
    TFormSintegra *abrir()
    {
        auto *j = new TFormSintegra;
        RegistrarFormAberto(j);
        j->show();
        QApplication::setActiveWindow(j);
        EXPECT_TRUE(QTest::qWaitForWindowActive(j));
        return j;
    }
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
    // The last message without its first line (the logged login).
    QString ultima() const
    {
        const QString t = resp.ultimoTexto();
        const int i = t.indexOf(u'\n');
        return i < 0 ? t : t.mid(i + 1);
    }
    // The key is sent to an edit field and not to the window, so it also proves that Esc works
    // while the user is typing.
    void esc(TFormSintegra *j)
    {
        j->EditEspecie->setFocus();
        QTest::keyClick(j->EditEspecie, Qt::Key_Escape);
    }
};

TEST_F(FormSintegraTest, LeConfiguracaoEAlternaEstados)
{
    // The month is stored as an index from zero, so 2 must appear as March. The folder is passed
    // as a bound value for :0.
    ExecutarComando(QStringLiteral("update conf set confanosintegra = 2024, confmessintegra = 2, confconvsintegra = 2, confdirsintegra = :0, "
                                   "confespsintegra = 'NF', conffinsintegra = 1, confmodnfsintegra = '01', confmodnfdevsintegra = '02', "
                                   "confnatsintegra = 0, confdtisintegra = '2024-02-01', confdtfsintegra = '2024-02-29' where confempparcod = 501"),
                    m_pasta.path());
    // QPointer turns null when the window is destroyed, which is how the end of this test can see
    // that closing also deleted it.
    QPointer<TFormSintegra> j = abrir();
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Sintegra"));
    EXPECT_EQ(j->EditAno->text(), QStringLiteral("2024"));
    EXPECT_EQ(j->ComboMes->currentText(), QStringLiteral("Março"));
    EXPECT_EQ(j->ComboConvenio->currentIndex(), 2);
    EXPECT_EQ(j->ComboFinalidade->currentIndex(), 1);
    EXPECT_EQ(j->ComboNatureza->currentIndex(), 0);
    EXPECT_EQ(j->ComboNat->currentText(), QStringLiteral("Entrada / Saída"));
    EXPECT_EQ(j->EditLocal->text(), m_pasta.path());
    EXPECT_EQ(j->EditCodModeloNFDev->text(), QStringLiteral("02"));
    // The inventory date is the last day of the year before the chosen one: 2024 gives 31/12/2023.
    EXPECT_EQ(j->DtInventario->date(), QDate(2023, 12, 31));
    EXPECT_FALSE(j->periodoLivre());
    EXPECT_FALSE(j->Dtini->isVisible());
    EXPECT_TRUE(j->ComboMes->isVisible());
    EXPECT_TRUE(j->EditLocal->isReadOnly());
    EXPECT_EQ(j->bbLocal->toolTip(), QStringLiteral("Procurar Diretório"));
    EXPECT_EQ(j->tbGerar->toolTip(), QStringLiteral("Gera Arquivos Sintegra"));
    // idle
    EXPECT_FALSE(j->tbGerar->isEnabled());
    EXPECT_TRUE(j->tbNovo->isEnabled());
    EXPECT_TRUE(j->ComboFinalidade->isEnabled());
    EXPECT_EQ(j->EditLocal->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xE1));
    // ready
    j->tbNovo->click();
    EXPECT_TRUE(j->tbGerar->isEnabled());
    // While ready, what was set up in idle is locked, so it cannot change between tbNovo and the
    // generation; the exit button is locked too, which leaves Esc as the way back.
    for (QWidget *w : std::initializer_list<QWidget *>{j->tbNovo, j->tbSair, j->Dtini, j->Dtfim, j->cbEnviarInv, j->DtInventario,
                                                      j->ComboFinalidade, j->bbLocal})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_NE(j->EditLocal->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xE1));
    // Esc asks; No stays ready, Yes goes back to idle
    resp.responder(QStringLiteral("Não"));
    esc(j);
    EXPECT_TRUE(j->prontoParaGerar());
    EXPECT_TRUE(ultima().contains(QStringLiteral("Deseja realmente desistir da operação?")));
    resp.responder(QStringLiteral("Sim"));
    esc(j);
    EXPECT_FALSE(j->prontoParaGerar());
    EXPECT_FALSE(j->tbGerar->isEnabled());
    // Esc in idle closes the window
    esc(j);
    // A deferred deletion waits for an event loop, and none is running here, so it is forced
    // before checking that the window and its global pointer are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(j.isNull());
    EXPECT_EQ(FormSintegra, nullptr);
}

// With the partial setting at 'S', two date fields take the place of month and year. The dates
// cover the whole of March 2024, and the result is compared with the same golden file as the
// monthly generation, so both ways must give identical content.
TEST_F(FormSintegraTest, PeriodoLivreMostraDatas)
{
    ExecutarComando(QStringLiteral("update conf set confsintegraparcial = 'S', confdtisintegra = '2024-03-01', confdtfsintegra = '2024-03-31', "
                                   "confdirsintegra = :0 where confempparcod = 501"),
                    m_pasta.path());
    QPointer<TFormSintegra> j = abrir();
    EXPECT_TRUE(j->periodoLivre());
    EXPECT_TRUE(j->Dtini->isVisible());
    EXPECT_FALSE(j->ComboMes->isVisible());
    EXPECT_FALSE(j->EditAno->isVisible());
    EXPECT_EQ(j->DtInventario->date(), QDate(2023, 12, 31));
    // The settings written above leave out species and agreement, so they are filled in by hand
    // before tbNovo.
    j->EditEspecie->setText(QStringLiteral("NF"));
    j->ComboConvenio->setCurrentIndex(2);
    j->tbNovo->click();
    resp.responder(QStringLiteral("OK"));
    j->tbGerar->click();
    EXPECT_TRUE(ultima().startsWith(QStringLiteral("Arquivo gerado com sucesso em "))) << ultima().toStdString();
    CompararComGabarito(ler(arquivoMarco()), CaminhoGabarito(__FILE__, QStringLiteral("Sintegra01-03-2024ate31-03-2024.txt")));
    delete j.data();
}

TEST_F(FormSintegraTest, GeraOMesERecusaEntradaRuim)
{
    ExecutarComando(QStringLiteral("update conf set confdirsintegra = '' where confempparcod = 501"));
    QPointer<TFormSintegra> j = abrir();
    j->EditEspecie->setText(QStringLiteral("NF"));
    j->ComboConvenio->setCurrentIndex(2);
    j->ComboNatureza->setCurrentIndex(2);
    // the month that is running is not finished
    const QDate hoje = QDate::currentDate();
    j->EditAno->setText(QString::number(hoje.year()));
    j->ComboMes->setCurrentIndex(hoje.month() - 1);
    j->tbNovo->click();
    resp.responder(QStringLiteral("OK"));
    j->tbGerar->click();
    EXPECT_EQ(ultima(), QStringLiteral("O arquivo somente pode ser gerado para um mês finalizado."));
    // A refused input leaves the window ready, so the next attempts click tbGerar again without
    // tbNovo.
    EXPECT_TRUE(j->prontoParaGerar());
    // March 2024 without a folder
    j->EditAno->setText(QStringLiteral("2024"));
    j->ComboMes->setCurrentIndex(2);
    resp.responder(QStringLiteral("OK"));
    j->tbGerar->click();
    EXPECT_EQ(ultima(), QStringLiteral("Local Inexistente."));
    j->EditLocal->setText(m_pasta.path() + QStringLiteral("/sumiu"));
    resp.responder(QStringLiteral("OK"));
    j->tbGerar->click();
    EXPECT_EQ(ultima(), QStringLiteral("Local Inexistente."));
    EXPECT_FALSE(QFile::exists(arquivoMarco()));
    // a model that is no number: the error's own text after the message, settings unchanged
    j->EditLocal->setText(m_pasta.path());
    j->EditCodModeloNF->setText(QStringLiteral("AB"));
    resp.responder(QStringLiteral("OK"));
    j->tbGerar->click();
    EXPECT_TRUE(ultima().startsWith(QStringLiteral("Ocorreu erro na geração do arquivo.\n"))) << ultima().toStdString();
    EXPECT_TRUE(ultima().contains(QStringLiteral("\"AB\"")));
    // Unlike the refusals above, an error during the generation returns to idle, which is why
    // tbNovo is clicked again before the last attempt.
    EXPECT_FALSE(j->prontoParaGerar());
    EXPECT_EQ(FormAguarde, nullptr);   // the wait box is gone
    EXPECT_FALSE(QFile::exists(arquivoMarco()));
    // The folder typed in the window is still not in the settings: they are stored after a
    // successful generation, not after a failed one.
    EXPECT_EQ(texto("select confdirsintegra from conf where confempparcod = 501"), QString());
    // the month written, the settings kept
    j->EditCodModeloNF->setText(QStringLiteral("01"));
    j->tbNovo->click();
    resp.responder(QStringLiteral("OK"));
    j->tbGerar->click();
    EXPECT_EQ(ultima(), QStringLiteral("Arquivo gerado com sucesso em ") + QDir::toNativeSeparators(m_pasta.path()));
    CompararComGabarito(ler(arquivoMarco()), CaminhoGabarito(__FILE__, QStringLiteral("Sintegra01-03-2024ate31-03-2024.txt")));
    // March is stored as index 2, the same form the first test reads back as "Março".
    EXPECT_EQ(texto("select confdirsintegra || '|' || confmessintegra || '|' || confanosintegra from conf where confempparcod = 501"),
              m_pasta.path() + QStringLiteral("|2|2024"));
    EXPECT_FALSE(j->tbGerar->isEnabled());
    EXPECT_EQ(FormAguarde, nullptr);
    delete j.data();
}

} // namespace
