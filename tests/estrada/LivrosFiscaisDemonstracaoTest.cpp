// The fiscal listings and books of the demo's month, asked as a new user asks them: each
// window opened from its menu key, the period of this month, "Arquivo", "&Gerar"; the PIS/COFINS
// report selected for the outputs; the ICMS apuração book handed to the print manager.
#include "estrada/EstradaTeste.h"

#include "books/listings/FormLFPISCOFINS.h"
#include "books/listings/FormListagemFiscal.h"
#include "books/listings/FormLivroFiscalServidor.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/output/SaidaTexto.h"
#include "shell/DespachoRotinas.h"
#include "support/DesktopTeste.h"
#include "support/LerArquivo.h"
#include "support/RespondedorDialogos.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Drives the fiscal windows by their menu keys and checks what each run leaves behind: text files
// in the desktop folder for the listings, the selected notes for PIS/COFINS, and the key and
// parameters passed on for the ICMS book. A window is opened by its key and then looked up by
// class name, so the two must name the same routine. The period runs from the first of the month
// to the server's today, and the expected amounts come from the demo's rows inside it.
class LivrosFiscaisDemonstracaoTest : public EstradaTeste {
protected:
    // The date as the listings write it in file names: the fifth of March gives 05-03- and the
    // year, so a CFOP listing of that day is named LFListaCFOP, the first of March, "ate", the
    // fifth.
    static QString mes(const QDate &d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }
};

TEST_F(LivrosFiscaisDemonstracaoTest, ListagensDoMesNoArquivo)
{
    // Kept to the end of the case, because its list of opened files is counted after the last
    // listing.
    DesktopTeste desktop(QStringLiteral("file"));
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    // One reading of the server's date feeds both the date fields and the expected file names, so
    // they cannot disagree; on the first of the month the period is a single day.
    const QDate hoje = DataHoraServidor().date(), inicio(hoje.year(), hoje.month(), 1);
    struct Caso {
        const char *chave, *classe;
        QString arquivo;
        QStringList contem;
    };
    // Three of the names carry both dates, the inventory's just the closing one, and the last is
    // fixed.
    const Caso casos[] = {
        {"formlflistacfop", "TFormLFListaCFOP", QStringLiteral("LFListaCFOP") + mes(inicio) + QStringLiteral("ate") + mes(hoje) + QStringLiteral(".txt"),
         {QStringLiteral("REGISTRO  DE  SAIDAS  POR  CFOP"), QStringLiteral("5102"), QStringLiteral("TOTAL :")}},
        {"formlfregitem", "TFormLFRegItem", QStringLiteral("LFListaItem") + mes(inicio) + QStringLiteral("ate") + mes(hoje) + QStringLiteral(".txt"),
         {QStringLiteral("ICMS (Tare)"), QStringLiteral("10,05")}},
        {"formlfrea", "TFormLFREA", QStringLiteral("LF_REA_") + mes(inicio) + QStringLiteral("ate") + mes(hoje) + QStringLiteral(".txt"),
         {QStringLiteral("D E B I T O"), QStringLiteral("C R E D I T O"), QStringLiteral("1.005,00"), QStringLiteral("Credito : ")}},
        {"formlfreginvcredito", "TFormLFRegInvCredito", QStringLiteral("LFInventario") + mes(hoje) + QStringLiteral(".txt"),
         {QStringLiteral("OLEO DE SOJA"), QStringLiteral("TOTAL GERAL")}},
        {"formlistavalorressarc", "TFormListaValorRessarc", QStringLiteral("ValoresDeRessarcimento.txt"),
         {QStringLiteral("|095401    |OLEO DE SOJA"), QStringLiteral("1,25 ")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.chave);
        ASSERT_TRUE(AbrirRotinaPorChave(QString::fromLatin1(c.chave)));
        TFormListagemFiscal *j = JanelaAberta<TFormListagemFiscal>(c.classe);
        ASSERT_NE(j, nullptr);
        // The listings share one base class but not all its fields, so the optional ones are
        // tested for null. Dti is set under the test of Dtf: a window that has the second must
        // have the first.
        if (j->Dtf) {
            j->Dti->setDate(inicio);
            j->Dtf->setDate(hoje);
        }
        if (j->EditEspecie) j->EditEspecie->setText(QStringLiteral("NF"));
        if (j->RadioSaida) j->RadioSaida->setChecked(true);
        j->RadioArquivo->setChecked(true);
        j->BtnGerar->click();
        // The listing is in CP1252, so it is decoded before the comparison with Unicode text.
        const QString texto = DecodificarCP1252(LerArquivo(PastaAreaTrabalho() + u'/' + c.arquivo));
        for (const QString &t : c.contem) EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
        j->close();
    }
    EXPECT_EQ(r.naoEsperados(), 0);
    EXPECT_EQ(desktop.abertas.size(), 5);
}

TEST_F(LivrosFiscaisDemonstracaoTest, PISCOFINSEApuracaoDoICMS)
{
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formlfpiscofins")));
    TFormLFPISCOFINS *j = JanelaAberta<TFormLFPISCOFINS>("TFormLFPISCOFINS");
    ASSERT_NE(j, nullptr);
    const QDate hoje = DataHoraServidor().date();
    j->RadioSaida->setChecked(true);
    j->Dti->setDate(QDate(hoje.year(), hoje.month(), 1));
    j->Dtf->setDate(hoje);
    j->BtnSelecionar->click();
    bool achou = false;
    // An absent note leaves the flag false, so one check covers both a missing row and a wrong
    // amount. The amount is read from text to keep its four decimals exact.
    for (const TNotaPISCOFINS &n : j->notas())
        if (n.numero == 93042 && n.serie == QLatin1String("LF")) achou = n.apuracao == Decimal::deTexto(QStringLiteral("92.9625"));
    EXPECT_TRUE(achou);
    EXPECT_TRUE(j->PanelResumo->text().startsWith(QStringLiteral("Qtde de Notas: ")));
    j->close();

    QStringList gerenciador;
    // Notes each call as key, bar, parameters, the form compared below.
    DefinirAberturaGerenciadorImpressao([&](const QString &chave, const QString &parametros) {
        gerenciador << chave + u'|' + parametros;
        return true;
    });
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formlfapicms")));
    TFormLivroFiscalServidor *a = JanelaAberta<TFormLivroFiscalServidor>("TFormLFApICMS");
    ASSERT_NE(a, nullptr);
    // No field is filled first, so the dates are the window's own; the check below therefore stops
    // at P_DTINI= without a value.
    a->BtnGerar->click();
    // Put back right after the click, because the function refers to the local list.
    DefinirAberturaGerenciadorImpressao(AberturaGerenciadorImpressao{});
    ASSERT_EQ(gerenciador.size(), 1);
    EXPECT_TRUE(gerenciador.at(0).startsWith(QStringLiteral("APURACAO_ICMS|P_EMP=1&P_USU="))) << gerenciador.at(0).toStdString();
    EXPECT_TRUE(gerenciador.at(0).contains(QStringLiteral("&P_TPDT=0&P_DTINI=")));
    a->close();
}

} // namespace
