// The demo's portfolio as a new user finds it: the whole portfolio exported to Carteira.txt
// with the first customer in it, the direct mail of every customer on the company's label
// sheet (the next free label kept), the invoiced-orders listing, and the demo seller "joao"
// asking for his customers without sales.
#include "EstradaTeste.h"

#include "commercial/listings/FrmRelMetaFat.h"
#include "commercial/mailing/FrmExportCart.h"
#include "commercial/mailing/FrmMalaDireta.h"
#include "framework/data/DataSet.h"
#include "framework/db/AcessoServidor.h"
#include "framework/output/PaginaDesenhada.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/output/SaidaTexto.h"
#include "reports/windows/FormRelClienteSemVenda.h"
#include "shell/DespachoRotinas.h"
#include "support/LerArquivo.h"
#include "support/RespondedorDialogos.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// Walks four windows in one test, each opened by its routine key, fetched by its class and closed
// before the next. Printing is caught through two replaceable hooks: the A4 executor draws the
// pages into a temporary PDF and the report viewer only reads the parameters, so the checks rest
// on page counts, drawn texts and parameter values. Dialog answers are queued in the shared
// responder before the click that opens the dialog.
class CarteiraDemonstracaoTest : public EstradaTeste {
protected:
    // The installed lambdas capture locals of the test body by reference, and those are gone once
    // the body ends, also after a failed ASSERT. Empty functions replace them before the base
    // class tears down.
    void TearDown() override
    {
        DefinirExecutorA4({});
        DefinirExibidorRelatorio({});
        EstradaTeste::TearDown();
    }
};

TEST_F(CarteiraDemonstracaoTest, CarteiraMalaDiretaMetaEClientesSemVenda)
{
    auto &resp = RespondedorDialogos::instancia();
    const int cliente = PrimeiroCliente();

    // the whole portfolio to the desktop
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("frmexportcart")));
    auto *exportacao = JanelaDaClasse<TFrmExportCart>();
    ASSERT_TRUE(exportacao);
    const QString arquivo = PastaAreaTrabalho() + QStringLiteral("/Carteira.txt");
    // A file left by an earlier run would satisfy the checks below even if nothing were exported.
    QFile::remove(arquivo);
    resp.responderCom([](QWidget *d) {
        for (auto *r : d->findChildren<QRadioButton *>())
            if (r->text().contains(QStringLiteral("texto"))) r->setChecked(true);
        for (auto *b : d->findChildren<QPushButton *>())
            if (b->text() == QLatin1String("Ok")) b->click();
    });
    resp.responder(QStringLiteral("OK"));
    exportacao->tbExportarClick();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Arquivo Carteira.txt gerado no Desktop")));
    const QString carteira = DecodificarCP1252(LerArquivo(arquivo));
    EXPECT_TRUE(carteira.startsWith(QStringLiteral("codigo;nome;telefone;celular;cidade;uf;cabecas_gado;area_venda;descricao;"
                                                   "dt_ultima_compra;valor_ultima_compra;dtultimavisita;\r\n")));
    // The line break before and the semicolon after pin the code to a whole first field: customer
    // 12 is not found in a line of 112 or 120.
    EXPECT_TRUE(carteira.contains(QStringLiteral("\r\n%1;").arg(cliente))) << cliente;
    exportacao->close();

    // the direct mail of every customer on the company's sheet
    resp.limpar();
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("frmmaladireta")));
    auto *mala = JanelaDaClasse<TFrmMalaDireta>();
    ASSERT_TRUE(mala);
    EXPECT_EQ(mala->EditLayEtiqDes->text(), QStringLiteral("MALA DIRETA 3 LINHAS X 2 COLUNAS"));
    mala->ToolButton1Click();
    const int clientes = mala->QMala().quantidadeRegistros();
    ASSERT_GT(clientes, 0);
    QTemporaryDir pasta;
    int paginas = 0;
    DefinirExecutorA4([&](const QString &, QPageLayout::Orientation, const TDesenhoPaginas &desenhar) {
        paginas = DesenharPaginasPDF(pasta.filePath(QStringLiteral("mala.pdf")), QPageLayout::Portrait, desenhar);
    });
    mala->tbImprimirClick();
    // Six labels fill a sheet, so the division rounds up: 13 customers give (13 + 5) / 6 = 3
    // pages.
    EXPECT_EQ(paginas, (clientes + 5) / 6);
    // The next free label, counted from a sheet started at row 1, column 1. With 13 customers one
    // label is used on the last sheet: row (13 % 6) / 2 + 1 = 1, column 13 % 2 + 1 = 2. With 12
    // the sheet is full and both return to 1.
    EXPECT_EQ(mala->EditLinha->text(), QString::number((clientes % 6) / 2 + 1));
    EXPECT_EQ(mala->EditColuna->text(), QString::number(clientes % 2 + 1));
    EXPECT_EQ(resp.naoEsperados(), 0);
    mala->close();

    // the invoiced orders of every period
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("relmeta")));
    auto *meta = JanelaDaClasse<TFrmRelMetaFat>();
    ASSERT_TRUE(meta);
    meta->CheckQDV->setChecked(true);
    meta->CheckQDF->setChecked(true);
    QStringList textos;
    // Takes the place of the mail's executor and also collects the drawn texts, which are searched
    // after the click.
    DefinirExecutorA4([&](const QString &, QPageLayout::Orientation, const TDesenhoPaginas &desenhar) {
        DesenharPaginasPDF(pasta.filePath(QStringLiteral("meta.pdf")), QPageLayout::Portrait, desenhar, &textos);
    });
    meta->ToolButton1Click();
    EXPECT_TRUE(textos.contains(QStringLiteral("META DE FATURAMENTO")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Total:")));
    meta->close();

    // the demo seller asks for his customers without sales: his own code goes
    UsuarioLogado = QStringLiteral("joao");
    // The login is simulated by setting the user and his partner code directly; both have to be in
    // place before the window opens.
    ParceiroUsuarioLogado = Contar(QStringLiteral("select usufunparcod from usu where trim(usulogin) = 'joao'"));
    ASSERT_GT(ParceiroUsuarioLogado, 0);
    QString rca;
    DefinirExibidorRelatorio([&](const TRelatorioJasper &r, int) {
        // If the parameter is not passed, rca stays empty and the comparison below fails, because
        // the partner code is known to be above zero.
        for (const auto &[n, v] : r.Parametros())
            if (n == QLatin1String("P_RCA")) rca = v;
    });
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formrelclientesemvenda")));
    auto *semVenda = JanelaDaClasse<TFormRelClienteSemVenda>();
    ASSERT_TRUE(semVenda);
    semVenda->bbImprimirClick();
    EXPECT_EQ(rca, QString::number(ParceiroUsuarioLogado));
    semVenda->close();
}

} // namespace
