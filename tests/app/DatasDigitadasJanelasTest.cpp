// The dates of the windows where a click off the day lost what was typed: the CT-e's invoice
// picker (880, "Adicionar Notas") and the commission recalculation (2924). Each date clicked on
// its day, its month, its year and past its text, then 01122026: 01/12/2026; 01121220 (a year
// the edit cannot hold) is refused with a warning and the date stays as it was.
#include "ProgramaTeste.h"

#include "commercial/commissions/FormReCalcCom.h"
#include "edocs/cte/FormCTeIncluirNF.h"
#include "framework/input/ComportamentoEntrada.h"
#include "shell/DespachoRotinas.h"
#include "support/MouseJanela.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

class DatasDigitadasJanelasTest : public ProgramaTeste {};

template <class T> T *JanelaAberta()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *j = qobject_cast<T *>(w); j && j->isVisible()) return j;
    return nullptr;
}

void Digitar(const QString &texto)
{
    for (QChar c : texto) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QTest::qWait(0);
}

// Each date of the window clicked on each section, then typed; the refusal said once.
void VerificarDatas(QWidget *w, const QList<QDateEdit *> &datas)
{
    const struct {
        const char *secao;
        int caractere;   // -1: in the edit, past the text
    } secoes[] = {{"dia", 0}, {"mês", 3}, {"ano", 8}, {"além do texto", -1}};
    auto &resp = RespondedorDialogos::instancia();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    for (QDateEdit *d : datas) {
        ASSERT_TRUE(d && d->isVisible() && d->isEnabled());
        SCOPED_TRACE(d->objectName().toStdString());
        d->setDate(QDate(2026, 9, 14));
        QLineEdit *texto = d->findChild<QLineEdit *>();
        for (const auto &s : secoes) {
            SCOPED_TRACE(s.secao);
            const auto clicar = [&] {
                if (s.caractere >= 0) ClicarCaractereData(d, s.caractere);
                else CliqueComoUsuario(texto, QPoint(texto->width() - 4, texto->height() / 2));
            };
            const int antes = int(resp.textos().size());
            // from another control, as a user comes to the date
            w->setFocus();
            clicar();
            ASSERT_EQ(QApplication::focusWidget(), d);
            Digitar(QStringLiteral("01122026"));
            EXPECT_EQ(d->date(), QDate(2026, 12, 1));
            clicar();
            resp.responder(QStringLiteral("OK"));
            Digitar(QStringLiteral("01121220"));
            EXPECT_EQ(d->date(), QDate(2026, 12, 1));
            ASSERT_EQ(int(resp.textos().size()), antes + 1);
            EXPECT_TRUE(resp.textos().last().contains(QStringLiteral("Data inválida: 01/12/1220"))) << resp.textos().last().toStdString();
            // offscreen, no window is activated again when a message closes
            QApplication::setActiveWindow(w);
            d->setDate(QDate(2026, 9, 14));
        }
    }
}

TEST_F(DatasDigitadasJanelasTest, CliqueEmCadaSecaoEDigitos)
{
    auto &resp = RespondedorDialogos::instancia();
    {
        SCOPED_TRACE("880, Adicionar Notas");
        // the picker is the CT-e window's modal dialog, with the way of typing the program's
        // first window installed
        InstalarComportamentoEntrada();
        resp.limpar();
        bool visto = false;
        resp.responderCom([&visto](QWidget *d) {
            visto = true;
            auto *p = qobject_cast<TFormCTeIncluirNF *>(d);
            ASSERT_TRUE(p);
            VerificarDatas(p, {p->DataIni, p->DataFim});
            p->reject();
        });
        TFormCTeIncluirNF picker(QStringLiteral("C"), {}, 0);
        picker.exec();
        EXPECT_TRUE(visto);
        EXPECT_EQ(resp.naoEsperados(), 0);
    }
    {
        SCOPED_TRACE("2924, Recalcular Comissão");
        resp.limpar();
        ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formrecalccom")));
        QPointer<TFormReCalcCom> j = JanelaAberta<TFormReCalcCom>();
        ASSERT_TRUE(j);
        VerificarDatas(j, {j->Dtinicio, j->Dtfim});
        EXPECT_EQ(resp.naoEsperados(), 0);
        if (j) j->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
