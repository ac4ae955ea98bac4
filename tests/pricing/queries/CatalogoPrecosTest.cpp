// The printed catalogue: the selection of a book's channel prices (only packagings above one
// unit, or the one-unit packaging of a product without them), the prices edited in the
// window, the marks, and the catalogue drawn to PDF with its headers and totals.
#include "pricing/queries/ConsultasPrecoDados.h"
#include "registers/parties/CadastroTeste.h"

#include "framework/output/PaginaDesenhada.h"
#include "pricing/queries/CatalogoPrecos.h"
#include "pricing/queries/FrmSugCad.h"

#include <QComboBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

QString TextoPDFCatalogo(const QString &arquivo)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

class CatalogoPrecosTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        CriarDadosConsultaPreco();
        // the print goes to a PDF file instead of the preview
        DefinirExecutorA4([this](const QString &, QPageLayout::Orientation o, const TDesenhoPaginas &d) {
            ++impressoes;
            paginas = DesenharPaginasPDF(m_dir.filePath(QStringLiteral("catalogo.pdf")), o, d);
        });
    }
    void TearDown() override
    {
        DefinirExecutorA4({});
        EmpresaAtual = 0;
        CadastroTeste::TearDown();
    }
    TFrmSugCad *selecionar()
    {
        auto *j = abrir<TFrmSugCad>();
        j->EditLP.codigo->setText(QString::number(kLivroConsulta));
        j->tbSelecionarClick();
        return j;
    }
    QString pdf() { return m_dir.filePath(QStringLiteral("catalogo.pdf")); }
    int impressoes = 0;
    int paginas = 0;
    QTemporaryDir m_dir;
};

TEST_F(CatalogoPrecosTest, SelecaoPrecosEditadosEMarcas)
{
    QPointer<TFrmSugCad> j = abrir<TFrmSugCad>();
    EXPECT_FALSE(j->tbImprimir->isEnabled());
    EXPECT_FALSE(j->tbExportar->isEnabled());
    EXPECT_EQ(j->RgCanal[2]->text(), QStringLiteral("Força de Vendas (Palm)"));
    resp.responder(QStringLiteral("OK"));
    j->tbSelecionarClick();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Selecione pelo menos o livro de preço."))) << resp.ultimoTexto().toStdString();
    j->EditLP.codigo->setText(QString::number(kLivroConsulta));
    j->tbSelecionarClick();
    EXPECT_TRUE(j->tbImprimir->isEnabled());
    // the packagings of 1, 6 and 12 list 6 and 12; a product with only 1 lists it
    QStringList multiplos;
    for (const TLinhaSugestao &l : j->linhas())
        if (l.produto == 98811) multiplos << QString::number(l.catalogo.multiplicador);
    EXPECT_EQ(multiplos.join(u','), QStringLiteral("6,12"));
    ASSERT_EQ(j->linhas().size(), 5u);
    // by brand, subcategory and product
    EXPECT_EQ(j->linhas()[0].catalogo.marca, QStringLiteral("MARCA ALFA"));
    EXPECT_EQ(j->linhas()[0].catalogo.subcategoria, QStringLiteral("SUB DOIS"));
    const TLinhaSugestao &fardo = j->linhas()[1];
    EXPECT_EQ(fardo.catalogo.multiplicador, 6);
    EXPECT_EQ(fardo.catalogo.precoEmbalagem.paraTexto(), QStringLiteral("145.5"));   // the 0-day column: 150 - 3 %
    EXPECT_EQ(fardo.catalogo.precoUnitario.paraTexto(), QStringLiteral("24.25"));
    // a unit price typed sets the packaging price, and the other way round
    j->DefinirPreco(1, TFrmSugCad::ColPrecoUn, QStringLiteral("3,00"));
    EXPECT_EQ(j->linhas()[1].catalogo.precoEmbalagem.paraTexto(), QStringLiteral("18"));
    EXPECT_EQ(j->DBGrid1->item(1, TFrmSugCad::ColPrecoCx)->text(), QStringLiteral("18,00"));
    j->DefinirPreco(1, TFrmSugCad::ColPrecoCx, QStringLiteral("30"));
    EXPECT_EQ(j->linhas()[1].catalogo.precoUnitario.paraTexto(), QStringLiteral("5"));
    // a double click unmarks; the mark title unmarks every row, then nothing prints or exports
    j->AlternarMarca(0);
    EXPECT_FALSE(j->linhas()[0].marcada);
    EXPECT_EQ(j->LinhasMarcadas().size(), 4u);
    j->DBGrid1TitleClick(TFrmSugCad::ColMarca);
    EXPECT_TRUE(j->LinhasMarcadas().empty());
    EXPECT_EQ(j->DBGrid1->horizontalHeaderItem(0)->text(), QString());
    j->tbImprimirClick();
    EXPECT_EQ(impressoes, 0);
    resp.responder(QStringLiteral("OK"));
    j->tbExportarClick();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Não há o que ser Exportado!"))) << resp.ultimoTexto().toStdString();
    j->DBGrid1TitleClick(TFrmSugCad::ColMarca);
    EXPECT_EQ(j->LinhasMarcadas().size(), 5u);

    // "Balcão" without "Contribuinte": the counter's "_ncontr" prices
    ExecutarComando(QStringLiteral("update tp_bl_ncontr set tp_cl_98802 = 77 where tp_cl_lpcod = 98801 and tp_cl_procod = 98811 and tp_cl_ssegcod = 988116"));
    j->RgCanal[1]->setChecked(true);
    j->cbContribuinte->setChecked(false);
    const TFiltroSugestao f = j->Filtro();
    EXPECT_TRUE(SQLSugestaoCadastro(f).sql.contains(QStringLiteral(" tp_bl_ncontr ")));
    j->tbSelecionarClick();
    EXPECT_EQ(j->linhas()[1].catalogo.precoEmbalagem.paraTexto(), QStringLiteral("77"));
    delete j;
}

TEST_F(CatalogoPrecosTest, CatalogoEmPDFComCabecalhosRepetidosETotais)
{
    // enough rows of one brand and subcategory to pass a page
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes, proref, promarcascod, proscatcod) "
                                   "select 99100 + n, 'MACARRAO ' || lpad(n::text, 3, '0'), 'M' || n, 98802, 98802 from generate_series(1, 70) n"));
    ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uvetipo, uveun, uvemult, uvedivunit, uvedispven, uvecom, uvecodbar) "
                                   "select 9910000 + n, 99100 + n, 'FD 10', 'P', 'FD', 10, 10, 'S', 'S', '78900991' || lpad(n::text, 5, '0') "
                                   "from generate_series(1, 70) n"));
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estdispven) select 9881, 99100 + n, 5, 'S' from generate_series(1, 70) n"));
    ExecutarComando(QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual) select 98801, 99100 + n, 4 from generate_series(1, 70) n"));
    QPointer<TFrmSugCad> j = selecionar();
    ASSERT_EQ(j->linhas().size(), 75u);
    j->ComboBoxTitulo->setCurrentIndex(1);
    j->tbImprimirClick();
    ASSERT_EQ(impressoes, 1);
    ASSERT_GE(paginas, 2);
    const QString texto = TextoPDFCatalogo(pdf());
    const QStringList pags = texto.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(pags.size(), 2) << texto.toStdString();
    EXPECT_TRUE(pags[0].contains(QStringLiteral("Tabela de Preço")));
    EXPECT_TRUE(pags[0].contains(QStringLiteral("Pagina: 0001")));
    EXPECT_TRUE(pags[0].contains(QStringLiteral("Livro de preço:")));
    EXPECT_TRUE(pags[0].contains(QStringLiteral("98801 - LIVRO DAS CONSULTAS")));
    EXPECT_TRUE(pags[0].contains(QStringLiteral("Cód. Barra")));
    // the brand crossing the page break: brand and subcategory again on the next page
    EXPECT_TRUE(pags[1].contains(QStringLiteral("Pagina: 0002")));
    EXPECT_TRUE(pags[1].contains(QStringLiteral("MARCA BETA"))) << pags[1].toStdString();
    EXPECT_TRUE(pags[1].contains(QStringLiteral("SUB DOIS"))) << pags[1].toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("MACARRAO 070")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Totais:")));
    EXPECT_TRUE(texto.contains(QStringLiteral("75 Ítens"))) << texto.right(600).toStdString();
    // the 12 box of the first product, with its barcode and prices
    EXPECT_TRUE(texto.contains(QStringLiteral("7890000988112")));
    EXPECT_TRUE(texto.contains(QStringLiteral("291,00")));   // 300 - 3 %
    delete j;
}

TEST_F(CatalogoPrecosTest, DataPorExtenso)
{
    EXPECT_EQ(DataExtensoCatalogo(QStringLiteral("SAO PAULO"), QDate(2026, 3, 5)), QStringLiteral("SAO PAULO, 05 de marco de 2026"));
}

} // namespace
