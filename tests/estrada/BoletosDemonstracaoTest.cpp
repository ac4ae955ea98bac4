// The demo loading of slips prints on the desktop, one file per bank with a layout: Banco do
// Brasil with its configured instructions, Bradesco; Itaú, without a layout, is said.
#include "EstradaTeste.h"

#include "framework/output/ImpressaoTexto.h"
#include "printing/invoice-layouts/ImpressoesNotaBalcao.h"
#include "support/DesktopTeste.h"
#include "support/LerArquivo.h"
#include "support/RespondedorDialogos.h"

#include <QFile>

namespace {

class BoletosDemonstracaoTest : public EstradaTeste {};

TEST_F(BoletosDemonstracaoTest, CarregamentoDeBoletosDosTresBancos)
{
    const int carregamento = Contar(QStringLiteral("select carcod from car where carobs = 'ROTA SUL - BOLETOS PARA IMPRIMIR' and carempparcod = 1"));
    ASSERT_GT(carregamento, 0);
    DesktopTeste desktop(QStringLiteral("file"));
    for (int banco : {1, 237}) QFile::remove(PastaAreaTrabalho() + QStringLiteral("/Boleto_%1.txt").arg(banco));
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    r.responder(QStringLiteral("OK"));   // Itaú has no layout
    QStringList prompts;
    EXPECT_EQ(ImprimirBoletosCarregamento(1, carregamento, QString(), [&](const QString &m) { prompts << m; }, 0, {}), 3);
    EXPECT_EQ(prompts.size(), 2);
    const QByteArray bb = LerArquivo(PastaAreaTrabalho() + QStringLiteral("/Boleto_1.txt"));
    EXPECT_TRUE(bb.contains("PROTESTAR COM 05 (CINCO) DIAS APOS VENCIMENTO.")) << bb.toStdString();
    EXPECT_TRUE(bb.contains("420,00"));
    EXPECT_EQ(LerArquivo(PastaAreaTrabalho() + QStringLiteral("/Boleto_237.txt")).count('\f'), 2);
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("341")));
    r.limpar();
}

} // namespace
