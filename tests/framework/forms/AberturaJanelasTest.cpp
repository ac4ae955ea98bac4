/*
 * Checks the window openers that modules install as callbacks: a call throws Excecao while none is
 * installed, and afterwards passes its arguments on unchanged.
 */
#include "framework/forms/AberturaJanelas.h"
#include "framework/core/Excecao.h"

#include <gtest/gtest.h>

TEST(AberturaJanelasTest, AberturasInstaladasPelosModulos)
{
    EXPECT_THROW(AbrirGerenciadorImpressao(QStringLiteral("ROMANEIO"), QStringLiteral("P_CARCOD=5")), Excecao);
    EXPECT_THROW(MostrarHistoricoDocumento(12), Excecao);

    QString chave, parametros;
    int documento = 0;
    DefinirAberturaGerenciadorImpressao([&](const QString &c, const QString &p) { chave = c; parametros = p; });
    DefinirAberturaHistoricoDocumento([&](int d) { documento = d; });
    AbrirGerenciadorImpressao(QStringLiteral("ROMANEIO"), QStringLiteral("P_CARCOD=5&P_EMP=1"));
    MostrarHistoricoDocumento(12);
    EXPECT_EQ(chave, QStringLiteral("ROMANEIO"));
    EXPECT_EQ(parametros, QStringLiteral("P_CARCOD=5&P_EMP=1"));
    EXPECT_EQ(documento, 12);

    // the report viewer has no address in this system: nothing opens
    bool aberto = false;
    // The callback also returns null, so the null result alone would not show that it was never
    // called; the aberto flag does.
    DefinirAberturaVisualizadorRelatorio([&](const QString &) -> QWidget * { aberto = true; return nullptr; });
    EXPECT_EQ(AbrirVisualizadorRelatorio(QStringLiteral("vendas"), QStringLiteral("P_EMP=1")), nullptr);
    EXPECT_FALSE(aberto);

    // The callbacks capture local variables by reference, so they must be removed before the test
    // returns or a later call would use dead variables.
    DefinirAberturaGerenciadorImpressao({});
    DefinirAberturaHistoricoDocumento({});
    DefinirAberturaVisualizadorRelatorio({});
}
