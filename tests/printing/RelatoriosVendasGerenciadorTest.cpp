// The sales report windows through the print manager's report rows down to the viewer's
// arguments: a typed "&" stays inside its value (one argument, no pair added), and the
// representative held to his own sales reaches the viewer with his own code.
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/session/Sessao.h"
#include "printing/GerenciadorImpressao.h"
#include "reports/JasperViewerTestes.h"
#include "reports/VisualizadorRelatorios.h"
#include "reports/windows/FormRelDesc.h"
#include "reports/windows/FormRelVenAcum.h"
#include "support/BancoTeste.h"
#include "support/JanelaTeste.h"

#include <QApplication>
#include <QLineEdit>

namespace {

class RelatoriosVendasGerenciadorTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (9138, 'REPRESENTANTE GERENCIADOR') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into rca (rcaparcod) values (9138) on conflict do nothing"));
        RegistrarVisualizadorRelatorios();
        // the print manager's report row of the operation, printed on screen
        DefinirAberturaGerenciadorImpressao([](const QString &chave, const QString &texto) {
            TLayoutImpressao layout;
            layout.tipo = QStringLiteral("J");
            layout.sigla = chave;
            layout.arquivo = QStringLiteral("zb_") + chave.toLower();
            return ImprimirLayoutImpressao(layout, texto, 0);
        });
    }
    void TearDown() override
    {
        DefinirAberturaGerenciadorImpressao(AberturaGerenciadorImpressao{});
        DefinirExecutorJasperViewer({});
        ParceiroUsuarioLogado = 0;
        UsuarioLogado.clear();
        RespondedorDialogos::instancia().limpar();
    }
};

TEST_F(RelatoriosVendasGerenciadorTest, ValorDigitadoNaoAcrescentaParEORepresentanteChegaAoVisualizador)
{
    JavaTeste java;
    ParceiroUsuarioLogado = 9138;
    UsuarioLogado = QStringLiteral("REP9138");
    {
        TFormRelDesc f;
        f.findChild<QLineEdit *>(QStringLiteral("P_NF"))->setText(QStringLiteral("1&P_EMP=9"));
        f.bbImprimirClick();
        ASSERT_TRUE(java.esperarChamadas(1));
        const QStringList a = java.chamadas().back();
        EXPECT_EQ(a.value(3), java.pasta() + QStringLiteral("/relatorios/zb_relatorio_desconto"));
        EXPECT_TRUE(a.contains(QStringLiteral("P_NF=1&P_EMP=9")));
        EXPECT_FALSE(a.contains(QStringLiteral("P_EMP=9")));
        EXPECT_EQ(a.filter(QStringLiteral("P_EMP=")).size(), 2);   // its own, empty, and the one inside P_NF
        EXPECT_TRUE(a.contains(QStringLiteral("P_EMP=0")));
        EXPECT_EQ(a.back(), QStringLiteral("P_USU=9138"));
    }
    {
        TFormRelVenAcum f;
        ASSERT_EQ(f.CodigoRestrito(), 9138);
        f.findChild<QLineEdit *>(QStringLiteral("P_RCA"))->setText(QStringLiteral("1"));
        f.bbImprimirClick();
        ASSERT_TRUE(java.esperarChamadas(2));
        const QStringList a = java.chamadas().back();
        EXPECT_EQ(a.value(3), java.pasta() + QStringLiteral("/relatorios/zb_venda_acumulada"));
        EXPECT_TRUE(a.contains(QStringLiteral("P_RCA=9138")));
        EXPECT_EQ(a.filter(QStringLiteral("P_RCA=")).size(), 1);
    }
}

} // namespace

namespace {

// A text without "&" (the price book's pairs separated by blanks) reaches the viewer pair by
// pair, each value as it stands.
TEST_F(RelatoriosVendasGerenciadorTest, ParesSeparadosPorBrancos)
{
    JavaTeste java;
    ParceiroUsuarioLogado = 9138;
    ASSERT_TRUE(AbrirGerenciadorImpressao(QStringLiteral("LIVRO_PRECO"), QStringLiteral("P_LP=3 P_FORN=0 P_COND= and procod = 5 P_GRUPO=1")));
    ASSERT_TRUE(java.esperarChamadas(1));
    const QStringList a = java.chamadas().back();
    EXPECT_TRUE(a.contains(QStringLiteral("P_LP=3"))) << a.join(u'|').toStdString();
    EXPECT_TRUE(a.contains(QStringLiteral("P_COND= and procod = 5"))) << a.join(u'|').toStdString();
    EXPECT_TRUE(a.contains(QStringLiteral("P_GRUPO=1")));
}

} // namespace
