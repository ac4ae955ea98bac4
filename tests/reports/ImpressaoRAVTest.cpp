// Reports drawn in code: found by the old report file's name, handed the company header and
// the caller's pairs, and shown through the installed preview; what cannot run says why.
#include "framework/core/Excecao.h"
#include "framework/output/FormEscolheImpr.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/session/Sessao.h"
#include "framework/db/AcessoServidor.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QTemporaryDir>
#include <QTest>

#include <QApplication>
#include <QListWidget>
#include <QTextDocument>
#include <QTimer>

namespace {

// Runs a small report registered under the name RelTeste through the same entry points that
// callers use. ImprimirRAV finds the report by name, gathers the company header and the caller's
// pairs, lets the registered function build a document and hands it to the installed executor.
// That function stores the parameters it got in the fixture, so tests can inspect both ends of the
// path. The executor and the current company are global and are cleared after each test. The
// printer choice dialog is tested apart, with timers acting inside its modal loop.
class ImpressaoRAVTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan, parcnpjcpf, parrua, parnro, parbai, parcep)"
                                       " values (9110, 'DISTRIBUIDORA RAV', 'RAV', '11.222.333/0001-81', 'RUA A', '10', 'CENTRO', '01000-000')"
                                       " on conflict do nothing"));
        // The header values are read for this company, so it must be set before a test asks for
        // parameters or prints.
        EmpresaAtual = 9110;
        // The function captures the fixture, and each SetUp registers it again so that it points
        // at the live test object.
        RegistrarRelatorioRAV(QStringLiteral("RelTeste"), {QStringLiteral("Relatório de Teste"), QPageLayout::Landscape,
                                                           [this](const TParametrosRAV &p) -> std::unique_ptr<QTextDocument> {
                                                               recebidos = p;
                                                               // A null document is how a report says it has
                                                               // nothing to print; the VAZIO pair lets a test
                                                               // choose that path.
                                                               if (p.Valor(QStringLiteral("VAZIO")) == QStringLiteral("S")) return nullptr;
                                                               // The document's whole text is the company name,
                                                               // which lets the preview test recognise it.
                                                               return std::make_unique<QTextDocument>(p.Valor(QStringLiteral("EMPRESA")));
                                                           }});
    }
    void TearDown() override
    {
        DefinirExecutorRAV({});
        EmpresaAtual = 0;
    }
    // A copy of the last parameters handed to the report function, kept so they can be read after
    // ImprimirRAV returns.
    TParametrosRAV recebidos;
};

TEST(NomeRelatorioRAVTest, PastaEExtensaoNaoContam)
{
    // Either slash style, letter case and outer blanks are dropped, but only the final .rav is an
    // extension: "Rel.Pedido.rav" keeps its inner dot and gives "rel.pedido".
    const struct {
        const char *arquivo, *nome;
    } casos[] = {{"RelPro.rav", "relpro"},
                 {"C:\\Sistema\\Relatorios\\RelPro.RAV", "relpro"},
                 {"/opt/zorvane/rel/RelPro.rav", "relpro"},
                 {" RelPedido ", "relpedido"},
                 {"Rel.Pedido.rav", "rel.pedido"}};
    for (const auto &c : casos) EXPECT_EQ(NomeRelatorioRAV(QString::fromLatin1(c.arquivo)), QString::fromLatin1(c.nome)) << c.arquivo;
}

TEST_F(ImpressaoRAVTest, CabecalhoDaEmpresaEParesDoChamador)
{
    // Names and values are parallel lists matched by position, so PVCOD gets 15. The names are
    // deliberately in mixed case, since lookup ignores case.
    const TParametrosRAV p = ParametrosRAV(QStringLiteral("c:\\rel\\RELTESTE.rav"), {QStringLiteral("PVCOD"), QStringLiteral("fantasia")},
                                           {QStringLiteral("15"), QStringLiteral("OUTRO NOME")});
    EXPECT_EQ(p.Valor(QStringLiteral("empresa")), QStringLiteral("DISTRIBUIDORA RAV"));
    EXPECT_EQ(p.Valor(QStringLiteral("CNPJ")), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(p.Valor(QStringLiteral("ENDERECO")), QStringLiteral("RUA A 10"));
    EXPECT_EQ(p.Valor(QStringLiteral("PVCOD")), QStringLiteral("15"));
    // the caller's pair replaces the header's value of the same name
    EXPECT_EQ(p.Valor(QStringLiteral("FANTASIA")), QStringLiteral("OUTRO NOME"));
    EXPECT_FALSE(p.Contem(QStringLiteral("INEXISTENTE")));
}

TEST_F(ImpressaoRAVTest, PreviaRecebeODocumentoDesenhado)
{
    // no preview installed: a message, nothing drawn
    EXPECT_THROW(ImprimirRAV(QStringLiteral("RelTeste.rav"), {}, {}), Excecao);

    QString titulo, texto;
    QPageLayout::Orientation orientacao = QPageLayout::Portrait;
    int vezes = 0;
    // Copies what it needs during the call, as the document is only lent by reference.
    DefinirExecutorRAV([&](QTextDocument &d, const QString &t, QPageLayout::Orientation o) {
        ++vezes;
        texto = d.toPlainText();
        titulo = t;
        orientacao = o;
    });
    ImprimirRAV(QStringLiteral("RelTeste.rav"), {}, {});
    EXPECT_EQ(vezes, 1);
    EXPECT_EQ(texto, QStringLiteral("DISTRIBUIDORA RAV"));
    EXPECT_EQ(titulo, QStringLiteral("Relatório de Teste"));
    // Title and orientation come from the registration and not from the caller; the variable
    // starts as portrait so that landscape proves it was passed on.
    EXPECT_EQ(orientacao, QPageLayout::Landscape);

    // nothing to print: the preview is not opened
    ImprimirRAV(QStringLiteral("RelTeste.rav"), {QStringLiteral("VAZIO")}, {QStringLiteral("S")});
    EXPECT_EQ(vezes, 1);
}

TEST_F(ImpressaoRAVTest, ChamadasInvalidasExplicamOMotivo)
{
    // Both calls must fail before anything is shown, so reaching the preview is itself a failure.
    DefinirExecutorRAV([](QTextDocument &, const QString &, QPageLayout::Orientation) { ADD_FAILURE() << "preview opened"; });
    try {
        ImprimirRAV(QStringLiteral("NaoExiste.rav"), {}, {});
        // Reached only when no exception was thrown; without this line a silent success would pass
        // the test.
        ADD_FAILURE() << "unknown report ran";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("O relatório \"NaoExiste.rav\" não foi encontrado."));
    }
    try {
        // Two names against one value: the lists cannot be paired, and the message reports both
        // counts.
        ImprimirRAV(QStringLiteral("RelTeste.rav"), {QStringLiteral("A"), QStringLiteral("B")}, {QStringLiteral("1")});
        ADD_FAILURE() << "mismatched pairs ran";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("O relatório \"RelTeste.rav\" recebeu 2 parâmetros e 1 valores."));
    }
}

TEST(FormEscolheImprTest, PrimeiroItemMatricialSegundoJato)
{
    for (int linha : {0, 1}) {
        QString tipo = QStringLiteral("ANTES");
        // The dialog blocks its caller, so the action is queued first and runs inside the dialog's
        // own event loop. The row is captured by value.
        QTimer::singleShot(0, [linha] {
            auto *f = qobject_cast<TFormEscolheImpr *>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            f->ListaTipos->setCurrentRow(linha);
            f->accept();
        });
        EXPECT_TRUE(EscolherTipoImpressora(tipo));
        EXPECT_EQ(tipo, linha == 0 ? QStringLiteral("MATRICIAL") : QStringLiteral("JATO"));
    }
    // cancelled: the caller's text is left as it was
    QString tipo = QStringLiteral("JATO");
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    // A false result goes with an untouched argument, so callers may keep their earlier choice.
    EXPECT_FALSE(EscolherTipoImpressora(tipo));
    EXPECT_EQ(tipo, QStringLiteral("JATO"));
}

} // namespace

namespace {

TEST(FormEscolheImprTest, EnterOuEscNaoEscrevemNada)
{
    for (int tecla : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Escape)}) {
        QString tipo = QStringLiteral("MATRICIAL");
        QTimer::singleShot(0, [tecla] {
            auto *f = qobject_cast<TFormEscolheImpr *>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            // Selects the row that differs from the caller's text; if a key did confirm, the text
            // would turn into JATO and the check would catch it.
            f->ListaTipos->setCurrentRow(1);
            // The key goes to the focused child, as a real key press would, and to the dialog
            // itself when no child has focus.
            QWidget *foco = f->focusWidget() ? f->focusWidget() : f;
            QTest::keyClick(foco, Qt::Key(tecla));
        });
        // Enter does not accept this dialog: like Esc, it gives false.
        EXPECT_FALSE(EscolherTipoImpressora(tipo)) << tecla;
        EXPECT_EQ(tipo, QStringLiteral("MATRICIAL")) << tecla;
    }
}

TEST_F(ImpressaoRAVTest, SeisParametrosDoCabecalhoELogoQueFalta)
{
    ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (3550308, 'SAO PAULO', 'SP') on conflict do nothing"));
    // The tax number is stored as bare digits here, so the punctuated EmpCNPJ expected below shows
    // that the header formats it.
    ExecutarComando(QStringLiteral("update par set parmuncod = 3550308, parfone = '1133334444', parierg = '123456789', parcnpjcpf = '11222333000181'"
                                   " where parcod = 9110"));
    ExecutarComando(QStringLiteral("insert into emp (empparcod) values (9110) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into conf (confempparcod) values (9110) on conflict do nothing"));
    QTemporaryDir pasta;
    // Only a path so far: the temporary folder exists but the picture does not, which triggers the
    // warning.
    const QString logo = pasta.filePath(QStringLiteral("logo.png"));
    ExecutarComando(QStringLiteral("update conf set conf_arq_logo = :0 where confempparcod = 9110"), logo);

    int documentos = 0;
    DefinirExecutorRAV([&](QTextDocument &, const QString &, QPageLayout::Orientation) { ++documentos; });
    RespondedorDialogos::instancia().limpar();
    // The warning about the picture is a dialog, so its answer is queued before printing.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    ImprimirRAV(QStringLiteral("RelTeste.rav"), {}, {});
    EXPECT_EQ(documentos, 1) << "printed without the logo";
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("O arquivo: ") + logo + QStringLiteral(" não foi encontrado.")))
        << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    EXPECT_TRUE(recebidos.Logo.isNull());
    const QString hoje = DataPorExtensoRAV(QStringLiteral("SAO PAULO"), DataHoraServidor(), false);
    // Only the start is compared, because the time after "às" depends on the moment of printing.
    EXPECT_TRUE(recebidos.Valor(QStringLiteral("Data")).startsWith(hoje + QStringLiteral(" às "))) << recebidos.Valor(QStringLiteral("Data")).toStdString();
    EXPECT_EQ(recebidos.Valor(QStringLiteral("EmpDes")), QStringLiteral("DISTRIBUIDORA RAV"));
    // This form joins street, district and city with state but leaves out the number, while
    // ENDERECO gives "RUA A 10".
    EXPECT_EQ(recebidos.Valor(QStringLiteral("EmpEndereco")), QStringLiteral("RUA A - CENTRO - SAO PAULO/SP"));
    EXPECT_EQ(recebidos.Valor(QStringLiteral("EmpFone")), QStringLiteral("1133334444"));
    EXPECT_EQ(recebidos.Valor(QStringLiteral("EmpCNPJ")), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(recebidos.Valor(QStringLiteral("EmpIE")), QStringLiteral("123456789"));
    EXPECT_EQ(recebidos.Pares().size(), 13) << "the landed seven and the six";

    // a logo that is there is loaded, no warning
    QImage imagem(4, 4, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    // Written to the path already stored in the configuration, so the next print finds it without
    // another update.
    ASSERT_TRUE(imagem.save(logo));
    RespondedorDialogos::instancia().limpar();
    ImprimirRAV(QStringLiteral("RelTeste.rav"), {QStringLiteral("P_X")}, {QStringLiteral("1")});
    EXPECT_TRUE(RespondedorDialogos::instancia().textos().isEmpty());
    EXPECT_EQ(recebidos.Logo.size(), QSize(4, 4));
    // The 13 header pairs plus P_X, which matches no header name and so adds one instead of
    // replacing.
    EXPECT_EQ(recebidos.Pares().size(), 14);
    // The last argument switches the time on; day and time parts are padded, so 5 March at
    // 14:07:09 gives "05" and "07:09".
    EXPECT_EQ(DataPorExtensoRAV(QStringLiteral("Cidade"), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), true),
              QStringLiteral("Cidade, 05 de março de 2024 às 14:07:09"));
}

} // namespace
