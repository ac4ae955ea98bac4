// The invalid-registration listing and the Prosoft parties file over the demo, asked as a new
// user asks them: each window opened from its menu key, "<Arquivo>" for the listing, this
// month's period for the parties file.
#include "estrada/EstradaTeste.h"

#include "books/confrontation/FormVInscr.h"
#include "books/listings/FormProSoft.h"
#include "framework/output/FormImpressoras.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/output/SaidaTexto.h"
#include "shell/DespachoRotinas.h"
#include "support/DesktopTeste.h"
#include "support/LerArquivo.h"
#include "support/RespondedorDialogos.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

class InscricoesProsoftDemonstracaoTest : public EstradaTeste {};

TEST_F(InscricoesProsoftDemonstracaoTest, InscricoesInvalidasNoArquivo)
{
    // Stays in scope for the whole test, which reads from it at the end how many items were
    // opened.
    DesktopTeste desktop(QStringLiteral("file"));
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formvinscr")));
    TFormVInscr *j = JanelaAberta<TFormVInscr>("TFormVInscr");
    ASSERT_NE(j, nullptr);
    // Queued before the click on tbGerar, because the printer chooser appears while that click is
    // being handled. The port label is set directly here, where EscolherArquivoNaImpressora ticks
    // the check box.
    r.responderCom([](QWidget *d) {
        auto *i = qobject_cast<TFormImpressoras *>(d);
        i->LabelPorta->setText(PortaArquivo);
        i->BotaoOK->click();
    });
    j->tbGerar->click();
    // Decoded from CP1252 before the search, so that the names are compared as text and not as raw
    // bytes.
    const QString texto = DecodificarCP1252(LerArquivo(PastaAreaTrabalho() + QStringLiteral("/InscricoesInvalidas.txt")));
    EXPECT_TRUE(texto.contains(QStringLiteral("| JOSE ZETA PRODUTOR RURAL"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("RODOVIA RAPIDA")));   // "ISENTO"
    EXPECT_EQ(desktop.abertas.size(), 1);
    EXPECT_EQ(r.naoEsperados(), 0);
    j->close();
}

TEST_F(InscricoesProsoftDemonstracaoTest, TerceirosDoMes)
{
    DesktopTeste desktop(QStringLiteral("file"));
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formprosoft")));
    TFormProSoft *j = JanelaAberta<TFormProSoft>("TFormProSoft");
    ASSERT_NE(j, nullptr);
    const QDate hoje = DataHoraServidor().date();
    EXPECT_EQ(j->dtpi->date(), hoje);
    // Only the start moves: the window opens on today, so on the 17th the period starts at the
    // 1st. On the 1st this changes nothing.
    j->dtpi->setDate(QDate(hoje.year(), hoje.month(), 1));
    // The answer must be waiting before BtnGerar is clicked; the success message is then read back
    // through ultimoTexto.
    r.responder(QStringLiteral("OK"));
    j->BtnGerar->click();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Arquivo gerado com sucesso em ") + TFormProSoft::ArquivoTerceiros()));
    const QByteArray dados = LerArquivo(TFormProSoft::ArquivoTerceiros());
    const QList<QByteArray> linhas = dados.split('\n');
    // A file ending in a line feed splits into one extra, empty piece: two records give three.
    // More than one piece therefore means at least one terminated record, and the loop stops
    // before the last piece.
    ASSERT_GT(linhas.size(), 1);
    for (qsizetype i = 0; i + 1 < linhas.size(); ++i) {
        EXPECT_EQ(linhas.at(i).size(), 614);   // 613 and the CR
        EXPECT_TRUE(linhas.at(i).startsWith("TRC"));
    }
    EXPECT_EQ(desktop.abertas.size(), 1);
    // Zero here means that no dialog appeared beyond the one answered above.
    EXPECT_EQ(r.naoEsperados(), 0);
    j->close();
}

} // namespace
