// The Sintegra file of the demo's previous month, asked as a new user asks it: the window
// opened from its menu key, a folder chosen, "Novo", "Gerar".
#include "estrada/EstradaTeste.h"

#include "fiscal/books/sintegra/FormSintegra.h"
#include "fiscal/books/sintegra/GeracaoSintegra.h"
#include "fiscal/books/sintegra/VerificadorSintegra.h"
#include "shell/DespachoRotinas.h"
#include "support/RespondedorDialogos.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

class SintegraDemonstracaoTest : public EstradaTeste {};

TEST_F(SintegraDemonstracaoTest, MesAnteriorDaDemonstracao)
{
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    QTemporaryDir pasta;
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formsintegra")));
    QPointer<TFormSintegra> j = FormSintegra;
    ASSERT_FALSE(j.isNull());
    // the demo keeps the previous month and species "NF" in the company's settings
    const QDate mes = QDate(DataHoraServidor().date().year(), DataHoraServidor().date().month(), 1).addMonths(-1);
    EXPECT_EQ(j->ComboMes->currentIndex(), mes.month() - 1);
    EXPECT_EQ(j->EditAno->text(), QString::number(mes.year()));
    EXPECT_EQ(j->EditEspecie->text(), QStringLiteral("NF"));
    j->EditLocal->setText(pasta.path());
    j->tbNovo->click();
    r.responder(QStringLiteral("OK"));
    j->tbGerar->click();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Arquivo gerado com sucesso em "))) << r.ultimoTexto().toStdString();
    QDateTime inicio, fim;
    PeriodoMesSintegra(mes.year(), mes.month() - 1, inicio, fim);
    const QString arquivo = ArquivoSintegra(pasta.path(), inicio, fim);
    const QStringList erros = VerificarArquivoSintegraEmDisco(arquivo);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u';').toStdString();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    int r53 = 0, cancelados = 0, interestaduais = 0;
    for (QByteArray l : f.readAll().split('\n')) {
        if (l.startsWith("53")) ++r53;
        if (l.startsWith("50") && l.at(125) == 'S') ++cancelados;
        if (l.startsWith("50") && l.mid(38, 2) == "RJ") ++interestaduais;
    }
    EXPECT_EQ(r53, 1);
    EXPECT_EQ(cancelados, 1);
    EXPECT_EQ(interestaduais, 2);
    delete j.data();
    EXPECT_EQ(r.naoEsperados(), 0);
}

// The month again with the inventory of last 31 December sent: the tab shows it, the file
// carries the freight bill from another state and the inventory.
TEST_F(SintegraDemonstracaoTest, MesAnteriorComInventarioEFrete)
{
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    QTemporaryDir pasta;
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formsintegra")));
    QPointer<TFormSintegra> j = FormSintegra;
    ASSERT_FALSE(j.isNull());
    const QDate hoje = DataHoraServidor().date();
    const QDate mes = QDate(hoje.year(), hoje.month(), 1).addMonths(-1);
    j->EditLocal->setText(pasta.path());
    j->cbEnviarInv->setChecked(true);
    j->DtInventario->setDate(QDate(hoje.year() - 1, 12, 31));
    j->tbNovo->click();
    EXPECT_NE(j->lbQtde->text(), QStringLiteral("0"));
    EXPECT_NE(j->lbValotTotal->text(), QStringLiteral("0,00"));
    r.responder(QStringLiteral("OK"));
    j->tbGerar->click();
    QDateTime inicio, fim;
    PeriodoMesSintegra(mes.year(), mes.month() - 1, inicio, fim);
    const QString arquivo = ArquivoSintegra(pasta.path(), inicio, fim);
    const QStringList erros = VerificarArquivoSintegraEmDisco(arquivo);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u';').toStdString();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    int r70 = 0, r74 = 0, r75 = 0;
    for (const QByteArray &l : f.readAll().split('\n')) {
        if (l.startsWith("70")) ++r70;
        if (l.startsWith("74")) ++r74;
        if (l.startsWith("75")) ++r75;
    }
    EXPECT_EQ(r70, 1);
    EXPECT_EQ(QString::number(r74), j->lbQtde->text());
    EXPECT_GE(r75, r74);
    delete j.data();
    EXPECT_EQ(r.naoEsperados(), 0);
}

} // namespace
