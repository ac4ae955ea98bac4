// The dates of the windows where a click off the day lost what was typed: the CT-e's invoice
// picker (880, "Adicionar Notas") and the commission recalculation (2924). Each date clicked on
// its day, its month, its year and past its text, then 01122026: 01/12/2026; 01121220 (a year
// the edit cannot hold) is refused with a warning and the date stays as it was.
#include "ProgramaTeste.h"

#include "commercial/commissions/FormReCalcCom.h"
#include "edocs/cte/FormCTeIncluirNF.h"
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

TEST_F(DatasDigitadasJanelasTest, CliqueEmCadaSecaoEDigitos)
{
    struct Janela {
        const char *nome;
        std::function<QWidget *()> abrir;
        std::function<QList<QDateEdit *>(QWidget *)> datas;
    };
    const Janela janelas[] = {
        {"880, Adicionar Notas",
         []() -> QWidget * {
             // the picker is opened by the CT-e window: the system's way of typing is in place
             EXPECT_TRUE(AbrirRotinaPorChave(QStringLiteral("formcte")));
             auto *p = new TFormCTeIncluirNF(QStringLiteral("C"), {}, 0);
             p->setAttribute(Qt::WA_DeleteOnClose);
             p->show();
             return p;
         },
         [](QWidget *w) {
             auto *p = static_cast<TFormCTeIncluirNF *>(w);
             return QList<QDateEdit *>{p->DataIni, p->DataFim};
         }},
        {"2924, Recalcular Comissão",
         []() -> QWidget * {
             EXPECT_TRUE(AbrirRotinaPorChave(QStringLiteral("formrecalccom")));
             return JanelaAberta<TFormReCalcCom>();
         },
         [](QWidget *w) {
             auto *j = static_cast<TFormReCalcCom *>(w);
             return QList<QDateEdit *>{j->Dtinicio, j->Dtfim};
         }},
    };
    const struct {
        const char *secao;
        int caractere;   // -1: in the edit, past the text
    } secoes[] = {{"dia", 0}, {"mês", 3}, {"ano", 8}, {"além do texto", -1}};
    auto &resp = RespondedorDialogos::instancia();
    for (const Janela &j : janelas) {
        SCOPED_TRACE(j.nome);
        QPointer<QWidget> w = j.abrir();
        ASSERT_TRUE(w);
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        for (QDateEdit *d : j.datas(w)) {
            ASSERT_TRUE(d && d->isVisible() && d->isEnabled());
            d->setDate(QDate(2026, 9, 14));
            QLineEdit *texto = d->findChild<QLineEdit *>();
            for (const auto &s : secoes) {
                SCOPED_TRACE(s.secao);
                const auto clicar = [&] {
                    if (s.caractere >= 0) ClicarCaractereData(d, s.caractere);
                    else CliqueComoUsuario(texto, QPoint(texto->width() - 4, texto->height() / 2));
                };
                resp.limpar();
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
                ASSERT_EQ(resp.textos().size(), 1);
                EXPECT_TRUE(resp.textos().first().contains(QStringLiteral("Data inválida: 01/12/1220"))) << resp.textos().first().toStdString();
                // offscreen, no window is activated again when a message closes
                QApplication::setActiveWindow(w);
                d->setDate(QDate(2026, 9, 14));
            }
        }
        EXPECT_EQ(resp.naoEsperados(), 0);
        resp.limpar();
        if (w) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
