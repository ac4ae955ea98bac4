// The base of the report windows that show the server's result inside themselves, against a
// stub report server on 127.0.0.1: the HTML result on "Resultado", back to "Filtros" and
// "&Gerar" again, the progress ("0%" while the total is unknown), the address box for the
// built-in user only, a server that fails or does not answer.
#include "framework/crud/BarraStatus.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/session/Sessao.h"
#include "reports/FormBaseRelJasper.h"
#include "reports/VisualizadorRelatorios.h"
#include "reports/VisualizadorResultado.h"
#include "support/BancoTeste.h"
#include "support/Espera.h"
#include "support/RespondedorDialogos.h"
#include "support/ServidorHttpStub.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBrowser>

namespace base_rel_jasper_teste {

// A report window of the test: one filter, its request on "&Gerar".
class TFormRelTeste : public TFormBaseRelJasper {
public:
    TFormRelTeste()
    {
        Filtro = new QLineEdit(Panel2);
        Filtro->setText(QStringLiteral("7"));
    }
    // The base handler runs first, then the request goes to Exibir. It is built at the click, so a
    // filter changed between two clicks reaches the server.
    void tbGerarClick() override
    {
        TFormBaseRelJasper::tbGerarClick();
        Exibir(Requisicao());
    }
    // Kept apart from the click so that Alvo can work out the same address the window will ask
    // for.
    TRelatorioJasper Requisicao() const
    {
        TRelatorioJasper r(QStringLiteral("zb_teste_base"));
        r.AdicionarParametro(QStringLiteral("P_FILTRO"), Filtro->text());
        return r;
    }
    QLineEdit *Filtro;
};

class FormBaseRelJasperTest : public TesteComBanco {
protected:
    // Points the company's report server settings at the stub. The inserts tolerate rows left by
    // an earlier test, but the update runs each time, because the stub belongs to the fixture and
    // its port can change from one test to the next.
    void SetUp() override
    {
        TesteComBanco::SetUp();
        RespondedorDialogos::instancia().limpar();
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (9100, 'EMPRESA RELATORIOS') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into emp (empparcod) values (9100) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into conf (confempparcod) values (9100) on conflict do nothing"));
        ExecutarComando(QStringLiteral("update conf set conf_jasper_ip = '127.0.0.1', conf_jasper_porta = :0, conf_jasper_caminho = 'relatorio' "
                                       "where confempparcod = 9100"),
                        int(servidor.porta()));
        // The same company as in the conf row above and in Alvo; with another one the window would
        // not find the stub.
        EmpresaAtual = 9100;
        // The tests change the login, so the one in force is kept for TearDown.
        m_usuario = UsuarioLogado;
    }
    void TearDown() override
    {
        UsuarioLogado = m_usuario;
        EmpresaAtual = 0;
    }
    // The target the window asks for in the format.
    static QString Alvo(const TFormRelTeste &w, int formato)
    {
        // Host and port are left out because the stub's answers are registered by path and query,
        // fully encoded as they travel in the request.
        const QUrl url = URLRelatorio(w.Requisicao(), formato, ServidorRelatorios(9100));
        return url.path(QUrl::FullyEncoded) + QLatin1Char('?') + url.query(QUrl::FullyEncoded);
    }
    // Polls up to 200 times at 25 ms, about 5 seconds, and returns false if the window is still
    // generating by then.
    static bool Aguardar(const TFormRelTeste &w)
    {
        for (int i = 0; i < 200 && w.Gerando(); ++i) {
            Espera e;
            e.aguardar(25);
        }
        return !w.Gerando();
    }
    ServidorHttpStub servidor;
    QString m_usuario;
};

TEST_F(FormBaseRelJasperTest, ResultadoHTMLNaSegundaPaginaEGerarDeNovo)
{
    // Set before the window is built, as the address box is expected to show for this login.
    UsuarioLogado = QStringLiteral("zorvane");
    auto *w = new TFormRelTeste;
    w->show();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Base Relatório"));
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
    EXPECT_EQ(w->PageControl1->tabText(0), QStringLiteral("Filtros"));
    EXPECT_EQ(w->FormatoSelecionado(), 1) << "PDF preselected";
    EXPECT_FALSE(w->gbEndereco->isHidden());
    w->rbHTML->setChecked(true);
    EXPECT_EQ(w->FormatoSelecionado(), 3);
    // Registered before the click and for this exact address, P_FILTRO=7 included.
    servidor.definir(Alvo(*w, 3), RespostaStub::texto("<html><body><p>Relatorio de teste</p></body></html>", "text/html"));
    w->tbGerar->click();
    // Checked right after the click, before the test waits for the answer: the page has already
    // changed and the progress is showing.
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet2);
    EXPECT_TRUE(w->Gerando());
    EXPECT_TRUE(w->PanelInfo->isVisibleTo(w));
    EXPECT_EQ(w->lbPerc->text(), QStringLiteral("0%"));
    ASSERT_TRUE(Aguardar(*w));
    EXPECT_TRUE(w->WebBrowser1->Navegador->toPlainText().contains(QStringLiteral("Relatorio de teste")));
    EXPECT_FALSE(w->PanelInfo->isVisibleTo(w));
    EXPECT_EQ(TextoPainel(w, 0), QStringLiteral("Concluído"));
    EXPECT_TRUE(w->EditEndereco->text().contains(QStringLiteral("relatorio=zb_teste_base")));
    // back to the filters, another value, "&Gerar" again
    w->PageControl1->setCurrentWidget(w->TabSheet1);
    w->Filtro->setText(QStringLiteral("8"));
    // The filter is part of the address, so the value 8 needs an answer of its own.
    servidor.definir(Alvo(*w, 3), RespostaStub::texto("<html><body><p>Segundo</p></body></html>", "text/html"));
    w->tbGerar->click();
    ASSERT_TRUE(Aguardar(*w));
    EXPECT_TRUE(w->WebBrowser1->Navegador->toPlainText().contains(QStringLiteral("Segundo")));
    // One request per click: the second result was fetched again, not reused.
    EXPECT_EQ(servidor.pedidos().size(), 2);
    w->close();
}

TEST_F(FormBaseRelJasperTest, ProgressoEnderecoSoParaOUsuarioEmbutido)
{
    UsuarioLogado = QStringLiteral("maria");
    TFormRelTeste w;
    EXPECT_TRUE(w.gbEndereco->isHidden());
    // A total of 0 must not be divided by, and -1 is how Qt reports an unknown size; both stay at
    // 0%. With a known total the share is a whole number, so 1 of 3 gives 33%.
    const struct {
        qint64 recebido, total;
        const char *texto;
    } casos[] = {{0, 0, "0%"}, {50, 0, "0%"}, {10, -1, "0%"}, {1, 3, "33%"}, {3, 3, "100%"}};
    for (const auto &c : casos) {
        w.ProgressoDownload(c.recebido, c.total);
        EXPECT_EQ(w.lbPerc->text(), QString::fromLatin1(c.texto)) << c.recebido << "/" << c.total;
    }
    // The comparison is case-sensitive: the same name in capitals does not show the box.
    UsuarioLogado = QStringLiteral("ZORVANE");
    TFormRelTeste outro;
    EXPECT_TRUE(outro.gbEndereco->isHidden()) << "exactly the built-in login";
}

// The same window goes through a silent server, an error 500 and a dropped connection in turn, so
// each failure must leave it ready for the next click.
TEST_F(FormBaseRelJasperTest, ServidorQueFalhaOuNaoRespondeVoltaAosFiltros)
{
    UsuarioLogado = QStringLiteral("zorvane");
    TFormRelTeste w;
    w.show();
    const struct {
        RespostaStub resposta;
        const char *trecho;
    } casos[] = {{RespostaStub::silencio(), "Tempo esgotado"}, {RespostaStub::json("erro", 500), "código 500"}, {RespostaStub::queda(), "Falha"}};
    // Ends the silent case quickly, well within the 5 seconds Aguardar allows.
    w.tempoLimiteMs = 300;
    for (const auto &c : casos) {
        // Format 1, the PDF that is preselected, since no other is chosen here.
        servidor.definir(Alvo(w, 1), c.resposta);
        // Queued before the click because the error dialog opens while Aguardar is waiting.
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        w.tbGerar->click();
        ASSERT_TRUE(Aguardar(w)) << c.trecho;
        EXPECT_EQ(w.PageControl1->currentWidget(), w.TabSheet1) << c.trecho;
        EXPECT_EQ(w.Filtro->text(), QStringLiteral("7")) << "the filters stay";
        EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QString::fromUtf8(c.trecho)))
            << RespondedorDialogos::instancia().ultimoTexto().toStdString();
        EXPECT_TRUE(w.tbGerar->isEnabled());
    }
}

} // namespace base_rel_jasper_teste
