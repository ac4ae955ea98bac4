#include "framework/forms/FormsAbertos.h"

#include <QCloseEvent>
#include <QFrame>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string_view>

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

// A window that leaves the screen by any road (a close handler of its own that never marks it
// closed, a hide, a delete) no longer holds the main window: one close of the main window
// then ends it. A window shown again counts as open again.
TEST_F(FormsAbertosTest, JanelaQueSaiDaTelaPorQualquerCaminhoFicaFechada)
{
    struct Caso {
        const char *caminho;
        std::function<void(std::unique_ptr<Janela> &)> sair;
    };
    const Caso casos[] = {
        {"its own close", [](std::unique_ptr<Janela> &j) { j->close(); }},
        {"hidden", [](std::unique_ptr<Janela> &j) { j->hide(); }},
        {"deleted", [](std::unique_ptr<Janela> &j) { j.reset(); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caminho);
        LiberarListaForms();
        auto j = std::make_unique<Janela>(QStringLiteral("FormPVAprov"));
        RegistrarFormAberto(j.get());
        j->show();
        c.sair(j);
        EXPECT_TRUE(FecharFormAberto());
        if (j) EXPECT_EQ(j->pedidos, c.caminho == std::string_view("its own close") ? 1 : 0);
    }
    // shown again, it is open again; another window of the same name that goes keeps it open
    auto antiga = std::make_unique<Janela>(QStringLiteral("FormA"));
    RegistrarFormAberto(antiga.get());
    auto a = std::make_unique<Janela>(QStringLiteral("FormA"));
    RegistrarFormAberto(a.get());
    a->show();
    a->hide();
    a->show();
    antiga.reset();
    EXPECT_FALSE(FecharFormAberto());
    EXPECT_EQ(a->pedidos, 1);
    EXPECT_TRUE(FecharFormAberto());
}
