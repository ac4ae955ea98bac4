// "Faturar Carregamento" of both loading windows: the invoicing window is raised or made
// while an order window is open, where the menu entry of the same key still refuses.
#include "logistics/NotasCarregamentoTeste.h"

#include "framework/crud/BarraCadastro.h"
#include "logistics/loadings/FormCar.h"
#include "logistics/loadings/FormCarNf.h"
#include "sales/invoicing/FormFat.h"
#include "shell/DespachoRotinas.h"
#include "shell/GuardasMenuClassico.h"
#include "shell/RegistroRotinas.h"

#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

class FaturarCarregamentoJanelasTest : public NotasCarregamentoTeste {
protected:
    void SetUp() override
    {
        NotasCarregamentoTeste::SetUp();
        UsuarioLogado = QStringLiteral("zorvane");
        // the key as the classic menu leaves it: its window and its guard
        RegistrarRotina<TFormFat>(QStringLiteral("formfat"));
        DefinirCondicaoAbertura(QStringLiteral("formfat"), [] { return LiberadoFaturamento(); });
        // an order window open, kept as the dispatcher keeps its single instance
        m_pedido = AbrirFormulario(QStringLiteral("TFormPV"), []() -> QWidget * { return new QWidget; });
    }
    void TearDown() override
    {
        RemoverCondicaoAbertura(QStringLiteral("formfat"));
        delete InstanciaFormulario(QStringLiteral("TFormFat"));
        delete m_pedido.data();
        UsuarioLogado.clear();
        NotasCarregamentoTeste::TearDown();
    }
    static QWidget *Faturamento() { return InstanciaFormulario(QStringLiteral("TFormFat")); }

    QPointer<QWidget> m_pedido;
};

TEST_F(FaturarCarregamentoJanelasTest, BotoesAbremOFaturamentoComPedidoAberto)
{
    auto &r = RespondedorDialogos::instancia();
    // the menu's road keeps its guard
    r.responder(QStringLiteral("OK"));
    EXPECT_TRUE(AbrirRotinaPorChave(QStringLiteral("formfat")));
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Esta tela não pode ser aberta enquanto houver alguma tela de pedido aberta.")))
        << r.ultimoTexto().toStdString();
    EXPECT_EQ(Faturamento(), nullptr);

    struct Caso {
        const char *janela;
        std::function<std::unique_ptr<TFormBase>()> criar;
    } casos[] = {
        {"TFormCar", [] { return std::make_unique<TFormCar>(); }},
        {"TFormCarNf", [] { return std::make_unique<TFormCarNf>(); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.janela);
        r.limpar();
        delete Faturamento();
        std::unique_ptr<TFormBase> janela = c.criar();
        AbrirComTodosOsDireitos(*janela);
        UsuarioLogado = QStringLiteral("zorvane");
        janela->show();
        QToolButton *botao = BotaoBarra(janela.get(), QStringLiteral("tbFaturarCarregamento"));
        ASSERT_NE(botao, nullptr);
        ASSERT_TRUE(botao->isEnabled());
        QTest::mouseClick(botao, Qt::LeftButton);
        ASSERT_NE(Faturamento(), nullptr) << "made";
        EXPECT_TRUE(Faturamento()->isVisible());
        EXPECT_EQ(QString::fromLatin1(Faturamento()->metaObject()->className()), QStringLiteral("TFormFat"));
        // open already and minimised: restored, the same window
        QWidget *aberta = Faturamento();
        aberta->showMinimized();
        QTest::mouseClick(botao, Qt::LeftButton);
        EXPECT_EQ(Faturamento(), aberta);
        EXPECT_FALSE(aberta->isMinimized());
        EXPECT_TRUE(aberta->isVisible());
        EXPECT_TRUE(r.textos().isEmpty()) << r.textos().join(u'|').toStdString();
    }
}

} // namespace
