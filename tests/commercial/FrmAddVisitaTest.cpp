// The next visit's dialog as the support desk asks it: the proposal shown and what the
// operator confirmed read back; closed without confirming (Esc, the close button), nothing.
#include "commercial/visits/FrmAddVisita.h"
#include "desk/VisitasApoio.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

TEST(FrmAddVisitaTest, PropostaMostradaEValoresDevolvidos)
{
    BancoTeste::principal();
    InstalarPerguntaProximaVisita();
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
    resp.limpar();
    TProximaVisita proposta;
    proposta.data = QDateTime(QDate(2030, 5, 6), QTime(10, 0));
    proposta.obs = QStringLiteral("LIGAR");
    QDateTime vista;
    QString notasVistas;
    int tipoInicial = 0;
    resp.responderCom([&](QWidget *w) {
        auto *d = qobject_cast<TFrmAddVisita *>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("AGENDAMENTO DA PRÓXIMA VISITA"));
        vista = d->DataProVisita->dateTime();
        notasVistas = d->memoaddobs->toPlainText();
        tipoInicial = d->ComboTipo->currentIndex();
        d->DataProVisita->setDateTime(QDateTime(QDate(2030, 5, 8), QTime(9, 0)));
        d->ComboTipo->setCurrentIndex(2);
        d->memoaddobs->setPlainText(QStringLiteral("POS VENDA"));
        d->bbOkClick();
    });
    const std::optional<TProximaVisita> r = PerguntarProximaVisita(proposta);
    EXPECT_EQ(vista, proposta.data);
    EXPECT_EQ(notasVistas, QStringLiteral("LIGAR"));
    EXPECT_EQ(tipoInicial, -1);   // no type chosen at first
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->data, QDateTime(QDate(2030, 5, 8), QTime(9, 0)));
    EXPECT_EQ(r->tipo, QStringLiteral("P"));
    EXPECT_EQ(r->obs, QStringLiteral("POS VENDA"));

    // closed without "OK": a cancel, whatever the fields hold
    resp.responderCom([](QWidget *w) {
        auto *d = qobject_cast<TFrmAddVisita *>(w);
        d->ComboTipo->setCurrentIndex(0);
        d->close();
    });
    EXPECT_FALSE(PerguntarProximaVisita(proposta).has_value());
    EXPECT_EQ(resp.naoEsperados(), 0);
    DefinirPerguntaProximaVisita({});
}

} // namespace
