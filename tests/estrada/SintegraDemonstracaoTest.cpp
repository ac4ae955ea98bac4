// The Sintegra file of the demo's previous month, asked as a new user asks it: the window
// opened from its menu key, a folder chosen, "Novo", "Gerar".
#include "estrada/EstradaTeste.h"

#include "books/sintegra/FormSintegra.h"
#include "books/sintegra/GeracaoSintegra.h"
#include "books/sintegra/VerificadorSintegra.h"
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

// Generates the state tax file for the month before the server's date through the real window,
// then reads the fixed-width text back line by line. The file name comes from the same period
// functions in each case, and the layout checker runs on it before the records are counted or
// compared with the invoices in the database. The first and last cases share one helper for the
// generation, while the inventory case sets its extra fields and drives the window itself. Each
// case deletes the window and ends by requiring that no unexpected dialog appeared.
class SintegraDemonstracaoTest : public EstradaTeste {
protected:
    // Going to day 1 before stepping back gives the first day of the month and lets the year roll
    // over: 15 January 2025 becomes 1 January 2025, then 1 December 2024.
    static QDate MesAnterior() { return QDate(DataHoraServidor().date().year(), DataHoraServidor().date().month(), 1).addMonths(-1); }
    // The window open on the demo's settings, the folder given, "Novo" then "Gerar": the
    // previous month's file, checked against the layout.
    static QString GerarMesAnterior(TFormSintegra *j, const QString &pasta)
    {
        RespondedorDialogos &r = RespondedorDialogos::instancia();
        j->EditLocal->setText(pasta);
        QTest::mouseClick(j->tbNovo, Qt::LeftButton);
        // The answer is queued before the click, because the success message is raised and closed
        // while the click is still being handled; its text is read straight afterwards.
        r.responder(QStringLiteral("OK"));
        QTest::mouseClick(j->tbGerar, Qt::LeftButton);
        EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Arquivo gerado com sucesso em "))) << r.ultimoTexto().toStdString();
        QDateTime inicio, fim;
        // The period function counts months from zero, like the month combo box, so March is
        // passed as 2.
        PeriodoMesSintegra(MesAnterior().year(), MesAnterior().month() - 1, inicio, fim);
        const QString arquivo = ArquivoSintegra(pasta, inicio, fim);
        const QStringList erros = VerificarArquivoSintegraEmDisco(arquivo);
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u';').toStdString();
        return arquivo;
    }
};

TEST_F(SintegraDemonstracaoTest, MesAnteriorDaDemonstracao)
{
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    QTemporaryDir pasta;
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formsintegra")));
    QPointer<TFormSintegra> j = FormSintegra;
    ASSERT_FALSE(j.isNull());
    // the demo keeps the previous month and species "NF" in the company's settings
    const QDate mes = MesAnterior();
    EXPECT_EQ(j->ComboMes->currentIndex(), mes.month() - 1);
    EXPECT_EQ(j->EditAno->text(), QString::number(mes.year()));
    EXPECT_EQ(j->EditEspecie->text(), QStringLiteral("NF"));
    QFile f(GerarMesAnterior(j, pasta.path()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    int r53 = 0, cancelados = 0, interestaduais = 0;
    // Splitting at the line feed leaves an empty piece after the last record. The prefix test
    // comes first in each condition, so the byte at index 125 is read only from a record 50.
    // Indexes here count from zero: 125 is position 126 of the layout, the cancellation mark, and
    // 38 is position 39, where the state begins.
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
    // The server's date is read once, so the month and the inventory year agree. In January 2025
    // the month is December 2024 and the inventory date is 31 December 2024.
    const QDate hoje = DataHoraServidor().date();
    const QDate mes = QDate(hoje.year(), hoje.month(), 1).addMonths(-1);
    j->EditLocal->setText(pasta.path());
    j->cbEnviarInv->setChecked(true);
    j->DtInventario->setDate(QDate(hoje.year() - 1, 12, 31));
    j->tbNovo->click();
    // The totals must already be on the tab after Novo, before any file is generated; the quantity
    // shown here is compared with the file further down.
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
    // The comparison is between texts, so the label has to show the plain count, with no thousands
    // separator.
    EXPECT_EQ(QString::number(r74), j->lbQtde->text());
    // Record 75 describes products, those of the inventory and those of the invoice items alike,
    // so there may be more of them than inventory records but not fewer.
    EXPECT_GE(r75, r74);
    delete j.data();
    EXPECT_EQ(r.naoEsperados(), 0);
}

// The demo's sales to customers in the month: each record 50 carries its invoice's CFOP (6xxx
// to another state), rate, base and ICMS; each record 54 its item's CFOP, CST, base and rate;
// the carrier of record 70 has its registration or "ISENTO".
TEST_F(SintegraDemonstracaoTest, VendasDoMesComOsImpostosDasNotas)
{
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    QTemporaryDir pasta;
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formsintegra")));
    QPointer<TFormSintegra> j = FormSintegra;
    ASSERT_FALSE(j.isNull());
    QFile f(GerarMesAnterior(j, pasta.path()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Positions are counted from 1, as the layout gives them: field 52 with width 4 takes the
    // bytes at indexes 51 to 54.
    const auto campo = [](const QByteArray &l, int inicioCampo, int largura) { return QString::fromLatin1(l.mid(inicioCampo - 1, largura)); };
    // Amounts are written in the file without a decimal separator, so the database value is turned
    // into whole cents. Rounding matters because 0.29 times 100 is slightly under 29 in floating
    // point and would be cut to 28.
    const auto centavos = [](const QVariant &v) { return QStringLiteral("%1").arg(qRound64(ValorDecimal(v).paraDouble() * 100)); };
    // the customers' sales of the demo (numbers 10010 to 10052, series 1)
    const auto ehVenda = [](int numero) { return numero >= 10010 && numero <= 10052 && numero % 10 <= 2; };
    int r50 = 0, r54 = 0, r70 = 0;
    for (QByteArray l : f.readAll().split('\n')) {
        // The split is made at the line feed only, so a carriage return would otherwise stay on
        // the end of the record.
        if (l.endsWith('\r')) l.chop(1);
        if (l.startsWith("70")) {
            ++r70;
            EXPECT_NE(campo(l, 17, 14).trimmed(), QString()) << l.toStdString();
        }
        if (l.startsWith("50") && ehVenda(campo(l, 46, 6).toInt()) && campo(l, 43, 3).trimmed() == QLatin1String("1")) {
            ++r50;
            SCOPED_TRACE(l.toStdString());
            // The items are added up into one row per invoice, since record 50 carries totals. The
            // minimum CFOP and the maximum rate stand for the whole invoice only if its items do
            // not differ.
            const QVariantList n = SelecionarValor(QStringLiteral(
                                                       "select min(i.nficfopcod), sum(i.nfibcicms), sum(i.nfivlicms), max(i.nfialiqicms), "
                                                       "count(distinct i.nficfopcod), coalesce(min(m.munufsigla), '') from nf join nfi i on i.nfinfcod = nfcod "
                                                       "join par p on p.parcod = nfparcod left join mun m on m.muncod = p.parmuncod "
                                                       "where nfempparcod = 1 and nfserie = '1' and nfnum = :0 and nfopnfcod = 5102"),
                                                   campo(l, 46, 6).toInt())
                                       .toList();
            // A single CFOP is required before the totals are compared, because an invoice with
            // several is split over several records 50. A number that finds no invoice of this
            // operation gives 0 and stops here as well.
            ASSERT_EQ(ValorInteiro(n.value(4)), 1);
            EXPECT_EQ(campo(l, 52, 4), QString::number(ValorInteiro(n.value(0))));
            EXPECT_NE(campo(l, 52, 4), QStringLiteral("0000"));
            if (ValorTexto(n.value(5)) != QLatin1String("SP")) {
                EXPECT_TRUE(campo(l, 52, 4).startsWith(u'6'));
            }
            // Both sides are compared as numbers, so the zeros that pad the field on the left do
            // not count.
            EXPECT_EQ(campo(l, 70, 13).toLongLong(), centavos(n.value(1)).toLongLong());
            EXPECT_GT(campo(l, 70, 13).toLongLong(), 0);
            EXPECT_EQ(campo(l, 83, 13).toLongLong(), centavos(n.value(2)).toLongLong());
            // The rate has two implied decimals: 18 per cent is written as 1800.
            EXPECT_EQ(campo(l, 122, 4).toInt(), qRound(ValorDecimal(n.value(3)).paraDouble() * 100));
        }
        // (items 991 to 999 carry the invoice's freight, insurance and other expenses)
        if (l.startsWith("54") && ehVenda(campo(l, 22, 6).toInt()) && campo(l, 19, 3).trimmed() == QLatin1String("1") && campo(l, 35, 3).toInt() < 991) {
            ++r54;
            SCOPED_TRACE(l.toStdString());
            // The expected row is found by invoice number and by the product code the record
            // itself carries, so the order of the items in the file does not matter.
            const QVariantList i = SelecionarValor(QStringLiteral(
                                                       "select i.nficfopcod, i.nficstcod, i.nfibcicms, i.nfialiqicms from nf join nfi i on i.nfinfcod = nfcod "
                                                       "where nfempparcod = 1 and nfserie = '1' and nfnum = :0 and nfopnfcod = 5102 and i.nfiprocod = :1"),
                                                   QVariantList{campo(l, 22, 6).toInt(), campo(l, 38, 14).trimmed().toInt()})
                                       .toList();
            ASSERT_FALSE(i.isEmpty());
            EXPECT_EQ(campo(l, 28, 4), QString::number(ValorInteiro(i.value(0))));
            // The CST is compared as text because its leading zeros are part of the code.
            EXPECT_EQ(campo(l, 32, 3), ValorTexto(i.value(1)));
            // The base is 12 digits wide here, against 13 in record 50.
            EXPECT_EQ(campo(l, 87, 12).toLongLong(), centavos(i.value(2)).toLongLong());
            EXPECT_GT(campo(l, 87, 12).toLongLong(), 0);
            EXPECT_EQ(campo(l, 123, 4).toInt(), qRound(ValorDecimal(i.value(3)).paraDouble() * 100));
        }
    }
    // Without a matching sale the comparisons in the loop would not run at all and the test would
    // pass on nothing.
    EXPECT_GT(r50, 0) << "a sale of the demo's customers in the month";
    // Each of these sales has two items, so three invoices need six records 54. The expense lines
    // numbered from 991 were left out above and do not disturb the count.
    EXPECT_EQ(r54, 2 * r50);
    EXPECT_GT(r70, 0);
    delete j.data();
    EXPECT_EQ(r.naoEsperados(), 0);
}

} // namespace
