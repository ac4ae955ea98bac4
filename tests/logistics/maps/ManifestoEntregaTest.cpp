// The drawn delivery manifest: the window's formula handling, the page texts in PDF, the
// grouping and totals over pages and loadings, and the loadings its search offers.
#include "framework/output/PaginaDesenhada.h"
#include "logistics/maps/EntregaTeste.h"
#include "logistics/maps/FormRelFechCarga.h"
#include "logistics/maps/ManifestoEntrega.h"
#include "support/RespondedorDialogos.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

class ManifestoEntregaTest : public EntregaTeste {
protected:
    void SetUp() override
    {
        EntregaTeste::SetUp();
        RespondedorDialogos::instancia().limpar();
        // every run of the window draws into a PDF and keeps its texts
        DefinirExecutorA4([this](const QString &, QPageLayout::Orientation orientacao, const TDesenhoPaginas &desenhar) {
            ++execucoes;
            orientacaoUsada = orientacao;
            textos.clear();
            paginas = DesenharPaginasPDF(pasta.filePath(QStringLiteral("manifesto.pdf")), orientacao, desenhar, &textos);
        });
    }
    void TearDown() override
    {
        DefinirExecutorA4({});
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0) << RespondedorDialogos::instancia().textos().join(u'|').toStdString();
        EntregaTeste::TearDown();
    }
    QStringList Manifesto(const QString &formula)
    {
        QStringList itens{formula};
        const TDadosManifesto d = LerDadosManifesto(Empresa1, itens);
        QStringList t;
        DesenharPaginasPDF(pasta.filePath(QStringLiteral("direto.pdf")), QPageLayout::Landscape,
                           [&d](TPaginaDesenhada &p) { DesenharManifesto(d, p); }, &t);
        return t;
    }

    QTemporaryDir pasta;
    int execucoes = 0;
    int paginas = 0;
    QPageLayout::Orientation orientacaoUsada = QPageLayout::Portrait;
    QStringList textos;
};

} // namespace

TEST_F(ManifestoEntregaTest, JanelaNormalizaAFormulaERecusaOVazio)
{
    auto *w = new TFormRelFechCarga;
    w->show();
    struct Caso {
        const char *digitado, *reescrito, *mensagem;
    };
    const Caso casos[] = {
        {"", "", "Informe a fórmula corretamente."},
        {"12--x", "12-x", "Sintaxe da fórmula incorreta."},
        // a valid formula of loadings without invoices of the company
        {" ?-4 ;; 6; 12-20 ", "?-4;6;12-20", "Não existe nada a ser impresso."},
    };
    EmpresaAtual = Empresa2;
    for (const Caso &c : casos) {
        w->EditCar->setText(QString::fromUtf8(c.digitado));
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        EXPECT_FALSE(w->tbImprimirClick()) << c.digitado;
        EXPECT_EQ(w->EditCar->text(), QString::fromUtf8(c.reescrito));
        EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QString::fromUtf8(c.mensagem)))
            << RespondedorDialogos::instancia().ultimoTexto().toStdString();
        EXPECT_TRUE(w->tbSair->isEnabled()) << "Sair comes back after a refused formula";
        EXPECT_TRUE(w->corpo()->isEnabled());
    }
    EXPECT_EQ(execucoes, 0);
    EmpresaAtual = Empresa1;
    w->EditCar->setText(QStringLiteral(" %1 ").arg(carregamento));
    EXPECT_TRUE(w->tbImprimirClick());
    EXPECT_EQ(execucoes, 1);
    EXPECT_EQ(orientacaoUsada, QPageLayout::Landscape);
    EXPECT_EQ(paginas, 1);
    EXPECT_TRUE(QFileInfo(pasta.filePath(QStringLiteral("manifesto.pdf"))).size() > 0);
    EXPECT_TRUE(w->tbSair->isEnabled());
    w->close();
}

TEST_F(ManifestoEntregaTest, PaginaComCabecalhoLocalidadesParcelasETotais)
{
    const QStringList t = Manifesto(QString::number(carregamento));
    // header: title, loading with 7 digits and its date (the earliest "MT" row), the driver
    const QStringList cabecalho{QStringLiteral("Romaneio de entrega"), QStringLiteral("Carregamento: %1").arg(carregamento, 7, 10, QLatin1Char('0')),
                                QStringLiteral("Data:   10/12/2026"), QStringLiteral("Motorista: JOAO MOTORISTA"), QStringLiteral("Veículo:")};
    EXPECT_EQ(t.mid(0, 5), cabecalho);
    // the first locality: its header, the column titles, invoice 1001 with its first
    // instalment, plan and representative, its second instalment alone, invoice 1002
    const QStringList centro{QStringLiteral("35070 - CENTRO"), QStringLiteral("CLIENTE"), QStringLiteral("NF"), QStringLiteral("COB."),
                             QStringLiteral("Dt. Venc."), QStringLiteral("Valor"), QStringLiteral("Plano pagto."), QStringLiteral("R.C.A."),
                             QStringLiteral("35020"), QStringLiteral("MERCADO BOM PRECO"), QStringLiteral("6532221111"), QStringLiteral("1001"),
                             QStringLiteral("BO"), QStringLiteral("10/01/2027"), QStringLiteral("75,00"), QStringLiteral("30/60 DIAS"),
                             QStringLiteral("35021"), QStringLiteral("ZE"), QStringLiteral("65999990000"),
                             QStringLiteral("BO"), QStringLiteral("10/02/2027"), QStringLiteral("75,00"),
                             QStringLiteral("35020"), QStringLiteral("MERCADO BOM PRECO"), QStringLiteral("6532221111"), QStringLiteral("1002"),
                             QStringLiteral("DP"), QStringLiteral("15/01/2027"), QStringLiteral("80,50"), QString(),
                             QStringLiteral("35021"), QStringLiteral("ZE"), QStringLiteral("65999990000"),
                             QStringLiteral("Total da Localidade :"), QStringLiteral("2 nota(s)"), QStringLiteral("230,50")};
    EXPECT_EQ(t.mid(5, centro.size()), centro);
    // the second locality, its instalments by due date; the loading's totals are instalment sums
    const QStringList resto = t.mid(5 + centro.size());
    const QStringList fim{QStringLiteral("CH"), QStringLiteral("05/01/2027"), QStringLiteral("634,56")};
    EXPECT_EQ(resto.first(), QStringLiteral("35071 - BAIRRO NOVO"));
    EXPECT_EQ(resto.mid(12, 3), fim);
    EXPECT_EQ(resto.mid(resto.size() - 6),
              (QStringList{QStringLiteral("Total da Localidade :"), QStringLiteral("1 nota(s)"), QStringLiteral("1.234,56"),
                           QStringLiteral("Total do Carregamento"), QStringLiteral("3"), QStringLiteral("1.465,06")}));
    EXPECT_FALSE(t.contains(QStringLiteral("999,00"))) << "the cancelled invoice is not drawn";
}

TEST_F(ManifestoEntregaTest, PaginasELoadingsJuntosMantemGruposETotais)
{
    // a second loading of 40 invoices of one instalment of 10,00 each in CENTRO: it runs over
    // several pages; each page begins with its header, and the groups close in order
    const int outro = InserirCarregamento(Empresa1, QStringLiteral("FT"));
    for (int i = 0; i < 40; ++i)
        Nota(2000 + i, Cliente, 35100, QStringLiteral("10.00"), i, 35202, {{353, 353, 1}}, {{35702, QStringLiteral("10.00"), QDate(2027, 1, 1)}},
             QStringLiteral("A"), outro);
    const QStringList t = Manifesto(QStringLiteral("%1-%2").arg(carregamento).arg(outro));
    EXPECT_GE(t.count(QStringLiteral("Romaneio de entrega")), 2);
    // no new page for the second loading: it begins with a locality header after the first's totals
    const qsizetype fimPrimeiro = t.indexOf(QStringLiteral("Total do Carregamento"));
    ASSERT_GT(fimPrimeiro, 0);
    EXPECT_EQ(t.mid(fimPrimeiro, 3), (QStringList{QStringLiteral("Total do Carregamento"), QStringLiteral("3"), QStringLiteral("1.465,06")}));
    EXPECT_EQ(t.value(fimPrimeiro + 3), QStringLiteral("35070 - CENTRO"));
    EXPECT_EQ(t.count(QStringLiteral("Total do Carregamento")), 2);
    const qsizetype fimSegundo = t.lastIndexOf(QStringLiteral("Total do Carregamento"));
    EXPECT_EQ(t.mid(fimSegundo - 3, 6), (QStringList{QStringLiteral("Total da Localidade :"), QStringLiteral("40 nota(s)"), QStringLiteral("400,00"),
                                                     QStringLiteral("Total do Carregamento"), QStringLiteral("40"), QStringLiteral("400,00")}));
    // every page after the first starts with the header of the loading of the row that began it
    for (qsizetype i = 1; i < t.size(); ++i) {
        if (t[i] == QStringLiteral("Romaneio de entrega")) {
            EXPECT_EQ(t.value(i + 1), QStringLiteral("Carregamento: %1").arg(outro, 7, 10, QLatin1Char('0')));
        }
    }
}

TEST_F(ManifestoEntregaTest, BuscaOfereceSoFaturadosNaoExpedidos)
{
    const int faturado = carregamento;
    const int expedido = InserirCarregamento(Empresa1, QStringLiteral("AT"));
    const int liquidado = InserirCarregamento(Empresa1, QStringLiteral("FT"));
    const int semFaturamento = InserirCarregamento(Empresa1, QStringLiteral("MP"));
    const int outraEmpresa = InserirCarregamento(Empresa2, QStringLiteral("FT"));
    for (int c : {expedido, liquidado, outraEmpresa})
        ExecutarComando(QStringLiteral("insert into cars (carscarcod, carscarempparcod, carscarsta, carsdhi) select carcod, carempparcod, 'FT',"
                                       " localtimestamp from car where carcod = :0"),
                        c);
    ExecutarComando(QStringLiteral("insert into cars (carscarcod, carscarempparcod, carscarsta, carsdhi) values (:0, 35001, 'AT', localtimestamp)"), expedido);
    ExecutarComando(QStringLiteral("insert into cars (carscarcod, carscarempparcod, carscarsta, carsdhi) values (:0, 35001, 'EF', localtimestamp)"), liquidado);
    auto oferecidos = [] {
        auto c = AbrirConsulta(SQLBuscaManifesto(), {QStringLiteral("%"), Empresa1});
        QList<int> r;
        for (; !c->eof(); c->proximo()) r << c->inteiro(QStringLiteral("carcod"));
        return r;
    };
    // without the gatehouse the settled one ("EF" row) hides; with it the dispatched one
    Configurar(QStringLiteral("confportaria = 'N'"));
    EXPECT_EQ(oferecidos(), (QList<int>{expedido, faturado}));
    Configurar(QStringLiteral("confportaria = 'S'"));
    EXPECT_EQ(oferecidos(), (QList<int>{liquidado, faturado}));
    EXPECT_FALSE(oferecidos().contains(semFaturamento));
}
