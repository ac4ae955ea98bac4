// The print manager: which layout starts selected, the output formats of report rows, the
// report parameters with the user's party, the refusals of bad parameters before any
// statement, and the drawn page written as a PDF.
#include "framework/core/Aplicacao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/DadosConexao.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/session/RegistroWindows.h"
#include "printing/FormGerImpr.h"
#include "printing/GerenciadorImpressao.h"
#include "printing/GerenciadorTeste.h"
#include "printing/LayoutsTextoGerenciador.h"
#include "printing/RegistroImpressao.h"
#include "reports/JasperViewerTestes.h"
#include "reports/VisualizadorRelatorios.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "shell/ProgramasTeste.h"
#include "support/BancoTeste.h"
#include "support/DesktopTeste.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>

namespace {

class GerenciadorImpressaoTest : public GerenciadorTeste {
protected:
    void SetUp() override
    {
        GerenciadorTeste::SetUp();
        RegistrarRotinasImpressao();
    }
    void TearDown() override
    {
        ParceiroUsuarioLogado = 0;
        DefinirExibidorRelatorio({});
        GerenciadorTeste::TearDown();
    }
};

struct TCasoPadrao {
    const char *caso;
    std::initializer_list<GerenciadorTeste::TLinhaLayout> linhas;
    int atual;
    bool formato;
};

TEST_F(GerenciadorImpressaoTest, LayoutSelecionadoEFormatoSoNaLinhaDeRelatorio)
{
    const TCasoPadrao casos[] = {
        {"J N, M S, M S: the first S", {{"RELATORIO", "zb_extrato", "J", "N"}, {"TEXTO UM", "um", "M", "S"}, {"TEXTO DOIS", "dois", "M", "S"}}, 1, false},
        {"no S: the last row", {{"TEXTO", "um", "M", "N"}, {"RELATORIO", "zb_extrato", "J", "N"}}, 1, true},
        {"J S first", {{"RELATORIO", "zb_extrato", "J", "S"}, {"TEXTO", "um", "M", "N"}}, 0, true},
    };
    for (const TCasoPadrao &c : casos) {
        Layouts(QStringLiteral("EXTRATO_PRODUTO"), c.linhas);
        TFormGerImpr f;
        f.Operacao = QStringLiteral("EXTRATO_PRODUTO");
        f.FormShow();
        EXPECT_EQ(f.GroupBox1->title(), QStringLiteral("Opções de Layout -> \"EXTRATO_PRODUTO\"")) << c.caso;
        EXPECT_EQ(f.DBGrid1->rowCount(), int(c.linhas.size())) << c.caso;
        EXPECT_EQ(f.LayoutAtual(), c.atual) << c.caso;
        EXPECT_EQ(f.rgFormato->isVisibleTo(&f), c.formato) << c.caso;
    }
    // moving between rows shows the formats only on the report row; the chosen item stays
    Layouts(QStringLiteral("EXTRATO_PRODUTO"), {{"RELATORIO", "zb_extrato", "J", "N"}, {"TEXTO", "um", "M", "S"}});
    TFormGerImpr f;
    f.Operacao = QStringLiteral("EXTRATO_PRODUTO");
    f.FormShow();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Gerenciador de Impressão - [v22.08.12.01]"));
    EXPECT_EQ(f.DBGrid1->horizontalHeaderItem(0)->text(), QStringLiteral("Relatório"));
    EXPECT_EQ(f.DBGrid1->horizontalHeaderItem(1)->text(), QStringLiteral("Arquivo"));
    EXPECT_EQ(f.FormatoEscolhido(), 0);
    f.DBGrid1->setCurrentCell(0, 0);
    EXPECT_TRUE(f.rgFormato->isVisibleTo(&f));
    f.BotoesFormato->button(2)->setChecked(true);
    f.DBGrid1->setCurrentCell(1, 0);
    EXPECT_FALSE(f.rgFormato->isVisibleTo(&f));
    f.DBGrid1->setCurrentCell(0, 0);
    EXPECT_EQ(f.FormatoEscolhido(), 2);
    QStringList itens;
    for (QAbstractButton *b : f.BotoesFormato->buttons()) itens << b->text();
    EXPECT_EQ(itens, FormatosSaida());
    EXPECT_EQ(itens.first(), QStringLiteral("Visualização"));
    EXPECT_EQ(itens.last(), QStringLiteral("Impressora"));
}

TEST_F(GerenciadorImpressaoTest, SemLayoutAvisaEscFechaEOChamadorSegue)
{
    TFormGerImpr f;
    f.Operacao = QStringLiteral("CHAVE_SEM_LAYOUT");
    f.FormShow();
    EXPECT_EQ(f.DBGrid1->rowCount(), 0);
    EXPECT_FALSE(f.rgFormato->isVisibleTo(&f));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    f.bbImprClick();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(MensagemSelecioneLayout));
    EXPECT_NE(f.result(), QDialog::Accepted);
    EXPECT_FALSE(f.Impresso());

    // the opener: Esc closes the window and the caller goes on, nothing printed
    RegistrarGerenciadorImpressao();
    RespondedorDialogos::instancia().responderTecla(Qt::Key_Escape);
    EXPECT_FALSE(AbrirGerenciadorImpressao(QStringLiteral("CHAVE_SEM_LAYOUT"), QStringLiteral("P_PVCOD=5")));
    EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
}

TEST_F(GerenciadorImpressaoTest, LinhaDeTextoDeChaveSemLayoutEmbutidoFechaSemImprimir)
{
    Layouts(QStringLiteral("EXTRATO_PRODUTO"), {{"TEXTO", "qualquer", "M", "S"}});
    RegistrarGerenciadorImpressao();
    RespondedorDialogos::instancia().responderCom([](QWidget *d) {
        auto *f = qobject_cast<TFormGerImpr *>(d);
        ASSERT_NE(f, nullptr);
        f->bbImpr->click();
    });
    EXPECT_FALSE(AbrirGerenciadorImpressao(QStringLiteral("EXTRATO_PRODUTO"), QStringLiteral("P_PRO=1")));
    EXPECT_EQ(RespondedorDialogos::instancia().textos().size(), 1) << "no printer chosen, no message";
}

TEST_F(GerenciadorImpressaoTest, ExibeParametrosEViewerRecebeCadaParUmaVez)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (7, 'USUARIO SETE') on conflict do nothing"));
    ParceiroUsuarioLogado = 7;
    EXPECT_EQ(ParametrosRelatorio(QStringLiteral("P_PVCOD=5")), QStringLiteral("P_PVCOD=5 P_USU=7 "));
    EXPECT_EQ(ParametrosRelatorio(QStringLiteral("P_CARCOD=12&P_EMP=1")), QStringLiteral("P_CARCOD=12 P_EMP=1 P_USU=7 "));

    RegistrarVisualizadorRelatorios();
    Layouts(QStringLiteral("PEDIDO_JASPER"), {{"PEDIDO", "zb_pedido", "J", "S"}});
    JavaTeste java;

    // the viewer missing: a message, the window stays
    {
        GravarRegistroUsuario(QStringLiteral("ArquivoVisualizadorRelatorios"), QStringLiteral("nao-ha.jar"));
        TFormGerImpr f;
        f.Operacao = QStringLiteral("PEDIDO_JASPER");
        f.Parametros = QStringLiteral("P_PVCOD=5");
        f.FormShow();
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        f.bbImprClick();
        EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("O visualizador de relatórios não foi encontrado")))
            << RespondedorDialogos::instancia().ultimoTexto().toStdString();
        EXPECT_NE(f.result(), QDialog::Accepted);
        GravarRegistroUsuario(QStringLiteral("ArquivoVisualizadorRelatorios"), QString());
    }

    TFormGerImpr f;
    f.Operacao = QStringLiteral("PEDIDO_JASPER");
    f.Parametros = QStringLiteral("P_PVCOD=5");
    f.FormShow();
    f.cbExibeParametros->setChecked(true);
    RespondedorDialogos::instancia().limpar();
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    f.bbImprClick();
    EXPECT_TRUE(RespondedorDialogos::instancia().textos().value(0).endsWith(QStringLiteral("\nP_PVCOD=5 P_USU=7 ")))
        << RespondedorDialogos::instancia().textos().value(0).toStdString();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(f.Impresso());
    EXPECT_EQ(f.Parametros, QStringLiteral("P_PVCOD=5")) << "the caller's text is kept";
    ASSERT_TRUE(java.esperarChamadas(1));
    EXPECT_EQ(java.chamadas().front(),
              (QStringList{"-jar", java.arquivo(), ConexaoRelatorios(), java.pasta() + "/relatorios/zb_pedido", "VIS", "N", "P_PVCOD=5", "P_USU=7"}));
}

// "Exibe parametros" ticked and "Imprimir" clicked on a report row: the message names the very
// pairs the viewer then receives, in their order, with P_USU once and the logged user's party.
TEST_F(GerenciadorImpressaoTest, ExibeParametrosMostraOsParesQueOViewerRecebe)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (7, 'USUARIO SETE') on conflict do nothing"));
    ParceiroUsuarioLogado = 7;
    RegistrarVisualizadorRelatorios();
    Layouts(QStringLiteral("PEDIDO_VENDA"), {{"PEDIDO", "zb_pedido", "J", "S"}});
    const struct {
        const char *caso;
        const char *parametros;
        QStringList pares;
    } casos[] = {
        {"one pair", "P_PVCOD=5", {"P_PVCOD=5", "P_USU=7"}},
        {"the caller's P_USU gives way", "P_PVCOD=5&P_USU=9&P_EMP=1", {"P_PVCOD=5", "P_EMP=1", "P_USU=7"}},
        {"an empty value", "P_PVCOD=5&P_RCA=", {"P_PVCOD=5", "P_RCA=0", "P_USU=7"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        JavaTeste java;
        TFormGerImpr f;
        f.Operacao = QStringLiteral("PEDIDO_VENDA");
        f.Parametros = QString::fromLatin1(c.parametros);
        // the manager on screen: the user ticks "Exibe parametros" and clicks "Imprimir"; the
        // message that follows is read and answered
        bool marcado = false;
        RespondedorDialogos::instancia().limpar();
        RespondedorDialogos::instancia().responderCom([&marcado](QWidget *d) {
            auto *g = qobject_cast<TFormGerImpr *>(d);
            ASSERT_NE(g, nullptr);
            QTest::mouseClick(g->cbExibeParametros, Qt::LeftButton);
            marcado = g->cbExibeParametros->isChecked();
            QTest::mouseClick(g->bbImpr, Qt::LeftButton);
        });
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        f.exec();
        EXPECT_TRUE(marcado);
        EXPECT_EQ(f.result(), QDialog::Accepted);
        ASSERT_TRUE(java.esperarChamadas(1));
        const QStringList viewer = java.chamadas().front().mid(6);
        ASSERT_EQ(RespondedorDialogos::instancia().textos().size(), 2);
        const QString mensagem = RespondedorDialogos::instancia().textos().at(1).section(u'\n', -1);
        EXPECT_EQ(mensagem.split(u' ', Qt::SkipEmptyParts), viewer) << mensagem.toStdString();
        EXPECT_EQ(viewer, c.pares);
        EXPECT_EQ(viewer.filter(QStringLiteral("P_USU=")).size(), 1);
        EXPECT_EQ(f.Parametros, QString::fromLatin1(c.parametros)) << "the caller's text is kept";
    }
}

TEST(LerParametrosImpressaoTest, ValoresDecodificados)
{
    const QString texto = ParametroURL(QStringLiteral("P_OBS"), QStringLiteral("A & B=C 100%")) + ParametroURL(QStringLiteral("P_DTDE"), QStringLiteral("05/03/2024")) +
                          QStringLiteral("P_PVCOD=1,2");
    const ParametrosImpressao p = LerParametrosImpressao(texto);
    EXPECT_EQ(p.value(QStringLiteral("P_OBS")), QStringLiteral("A & B=C 100%"));
    EXPECT_EQ(p.value(QStringLiteral("P_DTDE")), QStringLiteral("05/03/2024"));
    EXPECT_EQ(p.value(QStringLiteral("P_PVCOD")), QStringLiteral("1,2"));
    EXPECT_EQ(p.size(), 3);
}

TEST_F(GerenciadorImpressaoTest, RelatorioRecebeCadaParDecodificadoComoUmArgumento)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (7, 'USUARIO SETE') on conflict do nothing"));
    ParceiroUsuarioLogado = 7;
    RegistrarVisualizadorRelatorios();
    Layouts(QStringLiteral("PEDIDO_JASPER"), {{"PEDIDO", "zb_pedido", "J", "S"}});
    struct Caso {
        const char *caso;
        QString parametros;
        int item;
        QStringList esperado;
    } casos[] = {
        {"a value with blanks and signs", ParametroURL(QStringLiteral("P_OBS"), QStringLiteral("A & B=C 100%")) + ParametroURL(QStringLiteral("P_PVCOD"), QStringLiteral("5")),
         SaidaPDF, {"PDF", "N", "P_OBS=A & B=C 100%", "P_PVCOD=5", "P_USU=7"}},
        {"the caller's P_USU gives way", QStringLiteral("P_USU=99&P_PVCOD=5"), 1, {"XLS", "N", "P_PVCOD=5", "P_USU=7"}},
        {"text, CSV, Word and the printer", QStringLiteral("P_PVCOD=5&P_EMP="), 7, {"IMPR", "N", "P_PVCOD=5", "P_EMP=0", "P_USU=7"}},
    };
    for (const Caso &c : casos) {
        JavaTeste java;
        TFormGerImpr f;
        f.Operacao = QStringLiteral("PEDIDO_JASPER");
        f.Parametros = c.parametros;
        f.FormShow();
        f.BotoesFormato->button(c.item)->setChecked(true);
        if (c.item == SaidaPDF || c.item == 1) RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        f.bbImprClick();
        ASSERT_TRUE(java.esperarChamadas(1)) << c.caso;
        EXPECT_EQ(java.chamadas().front().mid(4), c.esperado) << c.caso;
        if (c.item == SaidaPDF || c.item == 1) {
            ASSERT_TRUE(JavaTeste::esperarMensagens(1)) << c.caso;
            EXPECT_TRUE(RespondedorDialogos::instancia().textos().front().endsWith(MensagemArquivoGerado)) << c.caso;
            EXPECT_EQ(RespondedorDialogos::instancia().textos().size(), 1) << c.caso << ": announced once";
        }
        RespondedorDialogos::instancia().limpar();
    }
    EXPECT_EQ(FormatoTextoSaida(3), QStringLiteral("TXT"));
    EXPECT_EQ(FormatoTextoSaida(4), QStringLiteral("CSV"));
    EXPECT_EQ(FormatoTextoSaida(6), QStringLiteral("DOCX"));
}

TEST_F(GerenciadorImpressaoTest, PaginaDesenhadaEmPDFNaAreaDeTrabalho)
{
    DesktopTeste desktop(QStringLiteral("file"));
    QString recebido;
    RegistrarRelatorioRAV(QStringLiteral("PaginaGerenciador"), {QStringLiteral("Página do gerenciador"), QPageLayout::Portrait,
                                                                 [&](const TParametrosRAV &p) {
                                                                     recebido = p.Valor(QStringLiteral("P_PVCOD"));
                                                                     auto doc = std::make_unique<QTextDocument>();
                                                                     doc->setPlainText(QStringLiteral("Pedido ") + recebido);
                                                                     return doc;
                                                                 }});
    Layouts(QStringLiteral("PEDIDO_DESENHADO"), {{"PEDIDO", "PaginaGerenciador", "J", "S"}});
    const QString pdf = Desktop("paginagerenciador.pdf");
    QFile::remove(pdf);
    TFormGerImpr f;
    f.Operacao = QStringLiteral("PEDIDO_DESENHADO");
    f.Parametros = QStringLiteral("P_PVCOD=35201");
    f.FormShow();
    f.BotoesFormato->button(SaidaPDF)->setChecked(true);
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    f.bbImprClick();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(MensagemArquivoGerado));
    EXPECT_EQ(recebido, QStringLiteral("35201"));
    EXPECT_TRUE(LerArquivo(pdf).startsWith("%PDF"));
    EXPECT_TRUE(f.Impresso());
    QFile::remove(pdf);
}

// The program's login as the cluster's administrator, to switch the statement log.
std::unique_ptr<TBancoDados> Administrador()
{
    const QString admin = qEnvironmentVariable("ZV_TEST_PGADMIN");
    if (admin.isEmpty()) return nullptr;
    auto b = std::make_unique<TBancoDados>(QStringLiteral("zv_teste_administrador_impressao"));
    QString parametros = BancoTeste::parametrosConexao(BancoTeste::nomeBanco());
    parametros.replace(QRegularExpression(QStringLiteral("user=\\S+")), QString());
    b->definirParametrosConexao(parametros + QStringLiteral(" user=") + admin);
    b->conectar();
    return b;
}

struct TCasoRecusa {
    const char *chave;
    const char *arquivo;
    const char *parametros;
    const char *par;   // named by the message
};

TEST_F(GerenciadorImpressaoTest, ParametrosInvalidosRecusadosAntesDeQualquerComando)
{
    const TCasoRecusa casos[] = {
        {"MAPA_SEP_CAR", "zb_mapa_sep_car", "P_CARCOD=1) or 1=1 --", "P_CARCOD=1) or 1=1 --"},
        {"PEDIDO_VENDA", "lay0002", "P_PVCOD=5;7", "P_PVCOD=5;7"},
        {"MAPA_SEP_PED", "zb_mapa_sep_ped_lay02", "P_XYZ=1", "P_XYZ=1"},
        {"MAPA_SEP_PED", "zb_mapa_sep_ped_lay02", "P_PVCOD=35201,x", "P_PVCOD=35201,x"},
        {"MAPA_SEP_CAR", "zb_mapa_sep_car", "P_CARCOD=7&P_EMP=35002", "P_EMP=35002"},
        {"ROMANEIO", "romaneio", "P_CARCOD=7 or true", "P_CARCOD=7 or true"},
    };
    // every statement of the cluster logged while the cases run, switched back whatever happens
    struct TLogComandos {
        std::unique_ptr<TBancoDados> admin = Administrador();
        QString arquivo = qEnvironmentVariable("ZV_TEST_PGLOG");
        bool ativo() const { return admin && !arquivo.isEmpty(); }
        void definir(bool todos)
        {
            TConsulta(todos ? QStringLiteral("alter system set log_statement = 'all'") : QStringLiteral("alter system reset log_statement"), admin.get())
                .executar();
            TConsulta(QStringLiteral("select pg_reload_conf()"), admin.get()).abrir();
        }
        ~TLogComandos()
        {
            if (ativo()) definir(false);
        }
    } log;
    const qint64 pid = SelecionarValor(QStringLiteral("select pg_backend_pid()")).toLongLong();
    qint64 inicioLog = 0;
    if (log.ativo()) {
        inicioLog = LerArquivo(log.arquivo).size();
        log.definir(true);
        // the log records this program's statements before the cases run
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                SelecionarValor(QStringLiteral("select 'marca_log_gerenciador_impressao'"));
                return LerArquivo(log.arquivo).contains("marca_log_gerenciador_impressao");
            },
            5000));
    }
    for (const TCasoRecusa &c : casos) {
        Layouts(QString::fromLatin1(c.chave), {{"TEXTO", c.arquivo, "M", "S"}});
        TFormGerImpr f;
        f.Operacao = QString::fromLatin1(c.chave);
        f.Parametros = QString::fromLatin1(c.parametros);
        f.FormShow();
        RespondedorDialogos::instancia().limpar();
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        f.bbImprClick();
        const QStringList textos = RespondedorDialogos::instancia().textos();
        ASSERT_EQ(textos.size(), 1) << c.parametros << ": no printer chooser, one message " << textos.join(u'|').toStdString();
        EXPECT_TRUE(textos.first().contains(QLatin1Char('"') + QString::fromLatin1(c.par) + QLatin1Char('"'))) << textos.first().toStdString();
        EXPECT_NE(f.result(), QDialog::Accepted) << c.parametros << ": the window stays";
        EXPECT_FALSE(f.Impresso());
    }
    for (const char *nome : {"Mapa.txt", "MapPedido.txt", "Pedido.txt", "Romaneio.txt"}) EXPECT_FALSE(QFile::exists(Desktop(nome))) << nome;
    if (log.ativo()) {
        // other test programs share the cluster (and bind such texts as parameters on purpose):
        // only this program's session counts, its lines tagged with its backend pid
        const QByteArray marca = QByteArray("[") + QByteArray::number(pid) + "]";
        int linhasDaSessao = 0;
        for (const QByteArray &linha : LerArquivo(log.arquivo).mid(inicioLog).split('\n')) {
            if (!linha.contains(marca)) continue;
            ++linhasDaSessao;
            for (const char *trecho : {"1=1", "5;7", "P_XYZ", "35201,x", "7 or true"}) EXPECT_FALSE(linha.contains(trecho)) << trecho << ": " << linha.toStdString();
        }
        EXPECT_GT(linhasDaSessao, 0) << "the log tags no line with this session's pid";
    }
}

} // namespace
