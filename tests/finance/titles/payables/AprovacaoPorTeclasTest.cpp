// The payables approval as the approver works it, by clicks and keys: a click or a space on the
// mark column ticks the row (a double click ticks it once), and "Selecionar" and "Sair" answer to
// different Alt letters.
#include "ContasPagarTeste.h"

#include "finance/titles/payables/FormCpagAprov.h"
#include "framework/session/DireitosMenu.h"
#include "support/JanelaTeste.h"
#include "support/RespondedorDialogos.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace documento_teste::contas_pagar {
namespace {

// Sends simulated clicks and keys to the approval window and checks the marks, the total and the
// focus that result. SetUp runs the base first because the rights are granted to the login the
// base sets. The mark test saves a pending title so that "Selecionar" has rows to list, while the
// Tab test needs none. TearDown closes the windows before the authorisation flag and the login are
// reset.
class AprovacaoPorTeclasTest : public BaseContasPagar {
protected:
    void SetUp() override
    {
        BaseContasPagar::SetUp();
        UsarAutorizacao(true);
        Conceder("PERMITIR_AUTORIZAR_CONTAS_A_PAGAR_PENDENTE");
        // An existing row is overwritten, since one left with fewer rights would leave the login
        // short of them.
        for (const char *chave : {"formcprpag", "formcpagaprov"})
            ExecutarComando(QStringLiteral("insert into priv (privusulogin, priva, privi, prive, privmenuform) values (:0, 'S', 'S', 'S', :1)"
                                           " on conflict (privusulogin, privmenuform) do update set priva = 'S', privi = 'S', prive = 'S'"),
                            {UsuarioLogado, QString::fromLatin1(chave)});
        RespondedorDialogos::instancia().limpar();
    }
    void TearDown() override
    {
        // The tests create their windows with new and leave them open, so they are closed here,
        // even when an ASSERT ended the test early.
        for (QWidget *w : QApplication::topLevelWidgets()) w->close();
        // Deletions asked for with deleteLater wait for an event loop; this carries them out
        // before the login is cleared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UsarAutorizacao(false);
        BaseContasPagar::TearDown();
    }
    // A pending title of two instalments.
    int TituloPendenteAprovacao(int documento)
    {
        auto t = Titulo(documento);
        t.situacao = QStringLiteral("P");
        return Salvar(t, {true, true, true});
    }
    static QPoint CentroCelulaAprovacao(QTableWidget *g, int linha, int coluna)
    {
        // visualRect answers in viewport coordinates, so the point only suits events sent to
        // g->viewport().
        return g->visualRect(g->model()->index(linha, coluna)).center();
    }
    // The letter after "&" in a caption.
    static QChar AtalhoAprovacao(const QPushButton *b)
    {
        const int i = b->text().indexOf(u'&');
        // "&Sair" gives S; an "&" that is missing or last gives a null QChar.
        return i >= 0 && i + 1 < b->text().size() ? b->text().at(i + 1).toUpper() : QChar();
    }
};

TEST_F(AprovacaoPorTeclasTest, CliqueEEspacoNaColunaDeMarcaMarcam)
{
    TituloPendenteAprovacao(8621);
    TAberturaPorChave chave(QStringLiteral("formcpagaprov"));
    auto *janela = new TFormCpagAprov;
    AtivarJanela(janela);
    QTest::mouseClick(janela->tbSelecionar, Qt::LeftButton);
    QTableWidget *g = janela->DBGrid1;
    ASSERT_EQ(g->rowCount(), 2);
    // The steps share one window and each count is the running total, so their order matters: 1,
    // 1, 2, 1, 2. A double click that toggled twice would end at 1.
    const struct {
        const char *caso;
        std::function<void()> acao;
        int marcadas;
    } casos[] = {
        {"clique na marca da primeira", [&] { QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, CentroCelulaAprovacao(g, 0, TFormCpagAprov::ColCheck)); }, 1},
        {"clique em outra coluna nao marca",
         [&] { QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, CentroCelulaAprovacao(g, 1, TFormCpagAprov::ColParceiro)); }, 1},
        {"espaco na marca da segunda",
         [&] {
             // A click on the mark itself would tick the row, so another cell is clicked and Left
             // moves onto the mark.
             QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, CentroCelulaAprovacao(g, 1, TFormCpagAprov::ColCompet));
             QTest::keyClick(g, Qt::Key_Left);
             ASSERT_EQ(g->currentColumn(), int(TFormCpagAprov::ColCheck));
             QTest::keyClick(g, Qt::Key_Space);
         },
         2},
        {"espaco de novo desmarca", [&] { QTest::keyClick(g, Qt::Key_Space); }, 1},
        {"duplo clique marca uma vez", [&] { QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, CentroCelulaAprovacao(g, 1, TFormCpagAprov::ColCheck)); }, 2},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        c.acao();
        EXPECT_EQ(janela->Marcadas(), c.marcadas);
    }
    // Both instalments, 50.00 each, are marked after the last step.
    EXPECT_EQ(janela->TotalMarcado(), D("100.00"));
    EXPECT_EQ(g->item(0, TFormCpagAprov::ColCheck)->text(), QStringLiteral("X"));
    // three buttons, three letters
    const QChar letras[] = {AtalhoAprovacao(janela->tbGravar), AtalhoAprovacao(janela->tbSelecionar), AtalhoAprovacao(janela->tbSair)};
    EXPECT_EQ(letras[2], QChar(u'S'));
    EXPECT_NE(letras[0], letras[1]);
    EXPECT_NE(letras[1], letras[2]);
    EXPECT_NE(letras[0], letras[2]);
    EXPECT_EQ(janela->tbSelecionar->text().remove(u'&'), QStringLiteral("Selecionar"));
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

} // namespace
// Tab walks the filter left to right: the date kind, both dates, "Qualquer Data", then the
// charge type; never back to the date kind.
TEST_F(AprovacaoPorTeclasTest, TabPercorreOFiltroDaEsquerdaParaADireita)
{
    TAberturaPorChave chave(QStringLiteral("formcpagaprov"));
    auto *janela = new TFormCpagAprov;
    // QApplication::focusWidget() is null while no window of the application is active.
    AtivarJanela(janela);
    const auto tab = [](QWidget *de) {
        de->setFocus();
        // Tab inside a date edit moves from section to section, so the last one is made current
        // and a single Tab leaves the field.
        if (auto *d = qobject_cast<QDateEdit *>(de)) d->setCurrentSectionIndex(d->sectionCount() - 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget();
    };
    EXPECT_EQ(tab(janela->ComboData), janela->DTPVenc1);
    EXPECT_EQ(tab(janela->DTPVenc1), janela->DTPVenc2);
    EXPECT_EQ(tab(janela->DTPVenc2), janela->CheckQData);
    EXPECT_EQ(tab(janela->CheckQData), janela->EditTCCod);
}

} // namespace documento_teste::contas_pagar
