// The receivables summary window: every filter at its default reaches the viewer as one
// argument in the row's order, a typed value with shell signs stays one argument, the
// format items, and the viewer's end decides the message.
#include "framework/db/AcessoServidor.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/session/Sessao.h"
#include "reports/JasperViewerTestes.h"
#include "reports/VisualizadorRelatorios.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/search/CriadorLookup.h"
#include "framework/grid/GradeAutoEdicao.h"
#include "reports/windows/FormRelCRecebResumo.h"
#include "support/BancoTeste.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

namespace {

// Drives real report windows by setting their filter controls and pressing print, then reads back
// what the launched program received. JavaTeste replaces the Java program with a script that logs
// its arguments to a file, so the tests poll that file instead of calling into the window. Dialogs
// are answered by RespondedorDialogos, whose answer is queued before the click that leads to the
// dialog. The last test swaps the viewer for a callback that captures a key and a text. The logged
// user, the executors and the queued answers are process-wide, so TearDown resets them after each
// test.
class FormRelCRecebResumoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // The conflict clause lets the row stay from an earlier run without failing the setup.
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (9127, 'USUARIO RELATORIO') on conflict do nothing"));
        // BLZ is the document type that the first test looks up in the P_TCTDOC combo.
        ExecutarComando(QStringLiteral("insert into tc (tccod, tcdes, tctdoc) values (91271, 'BOLETO Z', 'BLZ') on conflict do nothing"));
        // This number is what the report receives as P_USU, so the expected argument list depends
        // on it.
        ParceiroUsuarioLogado = 9127;
        RegistrarVisualizadorRelatorios();
    }
    void TearDown() override
    {
        ParceiroUsuarioLogado = 0;
        DefinirExibidorRelatorio({});
        DefinirExecutorJasperViewer({});
        RespondedorDialogos::instancia().limpar();
    }
    // The date comes from the database server, not from the local clock, in the year-month-day
    // form the viewer's date arguments use.
    static QString hoje() { return DataHoraServidor().date().toString(QStringLiteral("yyyy-MM-dd")); }
};

TEST_F(FormRelCRecebResumoTest, PadroesChegamComoUmArgumentoCadaNaOrdemDaLinha)
{
    // Created before the window and the print, because its constructor redirects the program
    // folder and the Java setting that the launch depends on.
    JavaTeste java;
    TFormRelCRecebResumo f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Relatório de Contas a Receber Resumo"));
    EXPECT_EQ(f.Panel5->text(), QStringLiteral("RELATÓRIO DE CONTAS A RECEBER RESUMO [v26.08.13.1]"));
    EXPECT_EQ(f.bbImprimir->text(), QStringLiteral("&Imprimir"));
    EXPECT_EQ(f.rgFormato->title(), QStringLiteral("Formato"));
    // An assertion that stops the test, since the lines below dereference the buttons with ids 0
    // to 2.
    ASSERT_EQ(f.BotoesFormato->buttons().size(), 3);
    EXPECT_EQ(f.BotoesFormato->button(2)->text(), QStringLiteral("Excel(XLS)"));
    EXPECT_TRUE(f.BotoesFormato->button(0)->isChecked());
    auto *tipos = qobject_cast<QComboBox *>(f.ControleFiltro(f.IndiceFiltro(QStringLiteral("P_TCTDOC"))));
    ASSERT_TRUE(tipos);
    EXPECT_EQ(tipos->itemText(0), QStringLiteral("Todos"));
    EXPECT_GE(tipos->findText(QStringLiteral("BLZ")), 1);

    f.BotoesFormato->button(1)->setChecked(true);
    // The dialog appears only when the viewer process ends, so its answer has to be waiting before
    // the click.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    f.bbImprimir->click();
    ASSERT_TRUE(java.esperarChamadas(1));
    const QString d = hoje();
    // Six fixed arguments come first, then thirty NAME=value filters. Untouched codes travel as 0,
    // unticked date flags as N, ticked boxes as their own code such as CRV, and the type combo as
    // its text. Comparing the whole list also pins the order.
    EXPECT_EQ(java.chamadas().front(),
              (QStringList{"-jar", java.arquivo(), ConexaoRelatorios(), java.pasta() + "/relatorios/zb_creceb_resumo", "PDF", "N",
                           "P_USU=9127", "P_DTQD1=N", "P_DTDE1=" + d, "P_DTATE1=" + d, "P_DTQD2=N", "P_DTDE2=" + d, "P_DTATE2=" + d,
                           "P_EMP=0", "P_CLI=0", "P_GRUPOCLI=0", "P_RCA=0", "P_NF=0", "P_DOCNUM=0", "P_NNUM=0", "P_POSICAO=0",
                           "P_TCTDOC=Todos", "P_CARCOD=0", "P_CARTCLI=0", "P_CRFORN=CRO", "P_CRVALE=CRV", "P_CRCLI=CRC", "P_COB=0",
                           "P_CART=0", "P_SIT=0", "P_STA=0", "P_APR=1", "P_CUSTODIA=0", "P_ANTECIPAR=0", "P_DEPOSITAR=0",
                           "P_ANTECIPACAO=0"}));
    // The script logs its arguments before it exits, so a recorded call does not yet mean that the
    // closing message has been shown.
    ASSERT_TRUE(JavaTeste::esperarMensagens(1));
    EXPECT_TRUE(RespondedorDialogos::instancia().textos().front().endsWith(QStringLiteral("Arquivo gerado com sucesso na sua Área de trabalho.")));
}

// The window opens centred on the screen; the lookups' description edits are read-only in the
// information colour, the code edits keep the entry colour.
TEST_F(FormRelCRecebResumoTest, CentradaNaTelaComDescricoesNaCorDeInformacao)
{
    auto *f = new TFormRelCRecebResumo;
    f->show();
    // Frame geometry is only meaningful once the window system has shown the window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    const QPoint centro = f->screen()->availableGeometry().center();
    // The tolerance absorbs rounding of odd sizes: one pixel off in both directions adds up to 2
    // and passes, two and one adds up to 3 and fails.
    EXPECT_LE((f->frameGeometry().center() - centro).manhattanLength(), 2) << f->frameGeometry().x() << "," << f->frameGeometry().y();
    int descricoes = 0;
    for (const QString &p : {QStringLiteral("P_EMP"), QStringLiteral("P_CLI")}) {
        const int i = f->IndiceFiltro(p);
        auto *des = qobject_cast<QLineEdit *>(f->DescricaoFiltro(i));
        ASSERT_TRUE(des) << p.toStdString();
        EXPECT_TRUE(des->isReadOnly());
        EXPECT_EQ(des->palette().color(QPalette::Base), CorInfoBk) << p.toStdString();
        EXPECT_NE(f->ControleFiltro(i)->palette().color(QPalette::Base), CorInfoBk) << p.toStdString();
        ++descricoes;
    }
    EXPECT_EQ(descricoes, 2);
    f->close();
}

TEST_F(FormRelCRecebResumoTest, ValoresEscolhidosEFormatos)
{
    JavaTeste java;
    TFormRelCRecebResumo f;
    auto controle = [&](const char *p) { return f.ControleFiltro(f.IndiceFiltro(QString::fromLatin1(p))); };
    // A shell would split this text at the ampersand, the bar and the quotes; the check below
    // expects it back whole as a single P_NF argument.
    qobject_cast<QLineEdit *>(controle("P_NF"))->setText(QStringLiteral("1 & del x | \"y\""));
    qobject_cast<QCheckBox *>(controle("P_DTQD1"))->setChecked(true);
    qobject_cast<QDateEdit *>(controle("P_DTDE2"))->setDate(QDate(2024, 3, 5));
    qobject_cast<QCheckBox *>(controle("P_CRVALE"))->setChecked(false);
    // The combos do not share one mapping from index to value: index 5 here is sent as CS, index 8
    // of P_APR as 9, and index 2 of P_SIT as 2.
    qobject_cast<QComboBox *>(controle("P_STA"))->setCurrentIndex(5);
    qobject_cast<QComboBox *>(controle("P_APR"))->setCurrentIndex(8);
    qobject_cast<QComboBox *>(controle("P_SIT"))->setCurrentIndex(2);
    qobject_cast<QCheckBox *>(controle("P_ANTECIPACAO"))->setChecked(true);
    const int empresa = f.IndiceFiltro(QStringLiteral("P_EMP"));
    // With several companies chosen the code edit holds just a caption and the description edit
    // holds the codes, so the argument must be P_EMP=1,3 and not the caption.
    qobject_cast<QLineEdit *>(f.ControleFiltro(empresa))->setText(QStringLiteral("VÁRIOS"));
    qobject_cast<QLineEdit *>(f.DescricaoFiltro(empresa))->setText(QStringLiteral("1,3"));
    EXPECT_TRUE(f.LookupFiltro(empresa)->MultiplaSelecao);
    EXPECT_FALSE(f.LookupFiltro(f.IndiceFiltro(QStringLiteral("P_CLI")))->MultiplaSelecao);
    // "Antecipação" is a radio group
    auto *radio = qobject_cast<QAbstractButton *>(controle("P_ANTECIPAR"));
    ASSERT_TRUE(radio);
    EXPECT_TRUE(radio->isChecked());

    // Pairs a format button id with the argument it produces and with whether the viewer's end
    // opens a dialog; the on-screen format ends silently.
    struct Caso {
        int item;
        const char *formato;
        bool mensagem;
    } casos[] = {{0, "VIS", false}, {2, "XLS", true}};
    for (const Caso &c : casos) {
        f.BotoesFormato->button(c.item)->setChecked(true);
        if (c.mensagem) RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        // The log accumulates over both rounds, so each round waits for one call more than it
        // found: 1 first, then 2.
        const int antes = int(java.chamadas().size());
        f.bbImprimirClick();
        ASSERT_TRUE(java.esperarChamadas(antes + 1)) << c.formato;
        const QStringList a = java.chamadas().back();
        // Position 4 is the format, after -jar, the archive, the connection and the report path.
        EXPECT_EQ(a.value(4), QString::fromLatin1(c.formato));
        EXPECT_TRUE(a.contains(QStringLiteral("P_NF=1 & del x | \"y\""))) << a.join(u'|').toStdString();
        for (const char *esperado : {"P_DTQD1=S", "P_DTDE2=2024-03-05", "P_CRVALE=0", "P_STA=CS", "P_APR=9", "P_SIT=2", "P_ANTECIPACAO=1", "P_EMP=1,3"})
            EXPECT_TRUE(a.contains(QString::fromUtf8(esperado))) << esperado;
        // 6 fixed arguments plus 30 filters; a value split in two would raise the count.
        EXPECT_EQ(a.size(), 36);
        // The result is ignored because for VIS a timeout is the good outcome: half a second
        // passes and the next line confirms that no dialog came.
        JavaTeste::esperarMensagens(1, c.mensagem ? 10000 : 500);
        EXPECT_EQ(RespondedorDialogos::instancia().textos().size(), c.mensagem ? 1 : 0) << c.formato;
        RespondedorDialogos::instancia().limpar();
    }
}

TEST_F(FormRelCRecebResumoTest, VisualizadorQueFalhaNaoAnunciaSucesso)
{
    JavaTeste java;
    // Leaves an error file beside the script, which then prints it to the error stream and exits
    // with 1.
    java.falhar("Relatorio zb_creceb_resumo nao encontrado\n");
    TFormRelCRecebResumo f;
    f.BotoesFormato->button(1)->setChecked(true);
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    f.bbImprimirClick();
    ASSERT_TRUE(JavaTeste::esperarMensagens(1));
    // Gives a second, wrong dialog time to show up before the count is checked.
    QTest::qWait(100);
    const QStringList textos = RespondedorDialogos::instancia().textos();
    ASSERT_EQ(textos.size(), 1);
    EXPECT_TRUE(textos.front().contains(QStringLiteral("Relatorio zb_creceb_resumo nao encontrado"))) << textos.front().toStdString();
    EXPECT_FALSE(textos.front().contains(QStringLiteral("sucesso")));

    // no archive: the message names it and nothing starts
    GravarRegistroUsuario(QStringLiteral("ArquivoVisualizadorRelatorios"), QStringLiteral("falta.jar"));
    RespondedorDialogos::instancia().limpar();
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    f.bbImprimirClick();
    // The dialog text may carry leading lines, so only its last line is compared.
    EXPECT_EQ(RespondedorDialogos::instancia().textos().value(0).section(u'\n', -1),
              QStringLiteral("O visualizador de relatórios não foi encontrado: \"falta.jar\" na pasta do programa."));
    // The destructor of JavaTeste resets the Java setting but not this one, so the archive name is
    // cleared here.
    GravarRegistroUsuario(QStringLiteral("ArquivoVisualizadorRelatorios"), QString());
    // The one call is the failed report above; the attempt with the absent archive added none.
    EXPECT_EQ(java.chamadas().size(), 1);
}

} // namespace

namespace {

// A window of the frame on the print manager's route: the key and the "NAME=value&" text,
// dates as day/month/year, values encoded, empty ones "0"; no viewer is started.
TEST_F(FormRelCRecebResumoTest, RotaDoGerenciadorDeImpressao)
{
    JavaTeste java;
    TDefinicaoJanelaRelatorio d;
    d.titulo = QStringLiteral("Vendas Acumuladas");
    d.versao = QStringLiteral("v1");
    d.operacao = QStringLiteral("VENDA_ACUMULADA");
    TFiltroRelatorio de;
    de.grupo = QStringLiteral("Período");
    de.rotulo = QStringLiteral("De");
    de.tipo = TTipoFiltro::Data;
    de.parametro = QStringLiteral("P_DTDE");
    TFiltroRelatorio obs;
    obs.grupo = QStringLiteral("Observação");
    obs.tipo = TTipoFiltro::Padrao;
    obs.parametro = QStringLiteral("P_OBS");
    TFiltroRelatorio nf;
    nf.grupo = QStringLiteral("Nota Fiscal");
    nf.tipo = TTipoFiltro::Texto;
    nf.parametro = QStringLiteral("P_NF");
    // The position in this list is the index ControleFiltro takes below: 0 the date, 1 the
    // observation, 2 the invoice.
    d.filtros = {de, obs, nf};
    QString chave, texto;
    DefinirAberturaGerenciadorImpressao([&](const QString &c, const QString &t) {
        chave = c;
        texto = t;
    });
    TFormRelatorioParametros f(d);
    qobject_cast<QDateEdit *>(f.ControleFiltro(0))->setDate(QDate(2024, 3, 5));
    qobject_cast<QLineEdit *>(f.ControleFiltro(1))->setText(QStringLiteral("A&P_USU=1"));
    f.bbImprimirClick();
    // The callback holds references to local variables, so it is removed before they go out of
    // scope.
    DefinirAberturaGerenciadorImpressao(AberturaGerenciadorImpressao{});
    EXPECT_EQ(chave, QStringLiteral("VENDA_ACUMULADA"));
    // The observation is wrapped in percent signs and then encoded: % becomes %25, & becomes %26
    // and = becomes %3D, so the typed P_USU stays inside the value. The date keeps its plain
    // slashes.
    EXPECT_EQ(texto, QStringLiteral("P_DTDE=05/03/2024&P_OBS=%25A%26P_USU%3D1%25&P_NF=0&"));
    QTest::qWait(100);
    EXPECT_TRUE(java.chamadas().isEmpty());
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

} // namespace
