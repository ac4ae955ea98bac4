#include "framework/forms/FormsAbertos.h"

#include <QCloseEvent>
#include <QFrame>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A window that may refuse to close and counts the close requests.
class Janela : public QWidget {
public:
    explicit Janela(const QString &nome) { setObjectName(nome); }
    bool recusar = false;
    int pedidos = 0;

protected:
    void closeEvent(QCloseEvent *e) override
    {
        ++pedidos;
        if (recusar) e->ignore();
        else e->accept();
    }
};

int Nos()
{
    int n = 0;
    for (TipoForm *t = FormsAbertos; t; t = t->proximo) ++n;
    return n;
}

class FormsAbertosTest : public ::testing::Test {
protected:
    void SetUp() override { LiberarListaForms(); }
    void TearDown() override { LiberarListaForms(); }
};

TEST_F(FormsAbertosTest, ListaVaziaNaoFechaNada)
{
    EXPECT_TRUE(FecharFormAberto());
    EXPECT_EQ(FormsAbertos, nullptr);
    Janela j(QStringLiteral("FormCli"));
    EXPECT_EQ(LocalizarFormAberto(&j), nullptr);
    EXPECT_EQ(RegistrarFormFechado(&j), nullptr);
    EXPECT_EQ(j.pedidos, 0);
}

TEST_F(FormsAbertosTest, MesmoNomeCompartilhaONo)
{
    Janela a(QStringLiteral("FormCli")), b(QStringLiteral("FormCli"));
    RegistrarFormAberto(&a);
    RegistrarFormAberto(&b);
    ASSERT_EQ(Nos(), 1);
    EXPECT_EQ(FormsAbertos->form, &b);   // the second took the node over
    EXPECT_EQ(RegistrarFormFechado(&a), FormsAbertos);
    EXPECT_FALSE(FormsAbertos->aberto);  // closing either clears it for both
    EXPECT_TRUE(FecharFormAberto());
}

TEST_F(FormsAbertosTest, ReabrirReusaONoESeuLugar)
{
    auto cli = std::make_unique<Janela>(QStringLiteral("FormCli"));
    Janela pro(QStringLiteral("FormPro"));
    RegistrarFormAberto(cli.get());
    RegistrarFormAberto(&pro);
    TipoForm *noCli = LocalizarFormAberto(cli.get());
    RegistrarFormFechado(cli.get());
    cli.reset();   // freed on close: a fresh instance opens next time

    Janela nova(QStringLiteral("FormCli"));
    EXPECT_EQ(LocalizarFormAberto(&nova), noCli);
    RegistrarFormAberto(&nova);
    EXPECT_EQ(Nos(), 2);
    EXPECT_EQ(FormsAbertos->nome, QStringLiteral("FormPro"));   // same place: behind FormPro
    EXPECT_EQ(FormsAbertos->proximo, noCli);
    EXPECT_EQ(noCli->form, &nova);
    EXPECT_TRUE(noCli->aberto);
}

TEST_F(FormsAbertosTest, FechaUmPorVezDoUltimoAoPrimeiro)
{
    Janela a(QStringLiteral("FormA")), b(QStringLiteral("FormB"));
    RegistrarFormAberto(&a);
    RegistrarFormAberto(&b);
    EXPECT_FALSE(FecharFormAberto());
    EXPECT_EQ(b.pedidos, 1);
    EXPECT_EQ(a.pedidos, 0);
    EXPECT_FALSE(FecharFormAberto());
    EXPECT_EQ(a.pedidos, 1);
    EXPECT_TRUE(FecharFormAberto());
}

TEST_F(FormsAbertosTest, JanelaQueRecusaSegueAberta)
{
    Janela a(QStringLiteral("FormA"));
    a.recusar = true;
    RegistrarFormAberto(&a);
    EXPECT_FALSE(FecharFormAberto());
    EXPECT_FALSE(FecharFormAberto());
    EXPECT_EQ(a.pedidos, 2);
    a.recusar = false;
    EXPECT_FALSE(FecharFormAberto());
    EXPECT_TRUE(FecharFormAberto());
}

TEST_F(FormsAbertosTest, JanelaNaoRegistradaOuDestruidaNaoSeguraOPrincipal)
{
    Janela solta(QStringLiteral("FormSolta"));
    EXPECT_TRUE(FecharFormAberto());
    EXPECT_EQ(solta.pedidos, 0);

    auto destruida = std::make_unique<Janela>(QStringLiteral("FormD"));
    RegistrarFormAberto(destruida.get());
    destruida.reset();   // gone without its close handler
    EXPECT_TRUE(FecharFormAberto());
}

TEST_F(FormsAbertosTest, SemNomeUsaAClasse)
{
    QWidget a, b;
    QFrame c;
    EXPECT_EQ(NomeFormLista(&a), QStringLiteral("QWidget"));
    RegistrarFormAberto(&a);
    RegistrarFormAberto(&c);
    EXPECT_EQ(Nos(), 2);
    EXPECT_EQ(LocalizarFormAberto(&b), LocalizarFormAberto(&a));
}

} // namespace
