#include "framework/Aplicacao.h"
#include "framework/ConsultasSQL.h"
#include "framework/Excecao.h"
#include "framework/FormsAbertos.h"
#include "framework/Sessao.h"
#include "shell/FormPrincipal.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace {

class FormPrincipalTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        RespondedorDialogos::instancia().limpar();
        EmpresaAtual = 1;
        ParceiroUsuarioLogado = 3;
        ExecutarComando(QStringLiteral("insert into usuonline (usuonlineempparcod, usuonlineusuparcod) values (1, 3), (1, 4)"));
    }
    int sessoes() { return ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from usuonline where usuonlineusuparcod = 3"))); }
};

QWidget *abrirJanela(const char *nome)
{
    auto *w = new QWidget;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setObjectName(QString::fromLatin1(nome));
    w->show();
    RegistrarFormAberto(w);
    QObject::connect(w, &QObject::destroyed, [w] { RegistrarFormFechado(w); });
    return w;
}

TEST_F(FormPrincipalTest, FechaUmaJanelaPorTentativaDepoisEncerra)
{
    TFormPrincipal principal;
    principal.show();
    QPointer<QWidget> a = abrirJanela("FormA");
    QPointer<QWidget> b = abrirJanela("FormB");

    EXPECT_FALSE(principal.close());
    QApplication::processEvents();
    EXPECT_TRUE(b.isNull()) << "the window registered last closes first";
    EXPECT_FALSE(a.isNull());
    EXPECT_EQ(sessoes(), 1);

    EXPECT_FALSE(principal.close());
    QApplication::processEvents();
    EXPECT_TRUE(a.isNull());
    EXPECT_EQ(sessoes(), 1);

    EXPECT_TRUE(principal.close());
    EXPECT_EQ(sessoes(), 0);
    EXPECT_EQ(FormsAbertos, nullptr);
    // other users' sessions stay
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from usuonline"))), 1);
}

TEST_F(FormPrincipalTest, ConexaoPerdidaEhDitaESemQueda)
{
    TFormPrincipal principal;
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    // an exception leaving an event handler reaches the main window's display
    QTimer::singleShot(0, qApp, [] { throw ErroConexaoPerdida(QStringLiteral("No response from the backend")); });
    QTimer::singleShot(0, qApp, [] { throw ErroBanco(QStringLiteral("Field 'clides' must have a value")); });
    QApplication::processEvents();
    QApplication::processEvents();
    const QStringList t = RespondedorDialogos::instancia().textos();
    ASSERT_EQ(t.size(), 2);
    EXPECT_TRUE(t[0].endsWith(QStringLiteral("A Conexão com o servidor foi perdida.")));
    EXPECT_TRUE(t[1].endsWith(QStringLiteral("É obrigatório o preenchimento do campo \"CLIDES\".")));
}

} // namespace
