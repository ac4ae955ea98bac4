// The map reprints and the collection map: the gatehouse refusal, what the searches offer,
// one print per opening of the map reprint, the closing question, and the collection map's
// formula turned into a list of loadings for the dispatcher.
#include "framework/output/PaginaDesenhada.h"
#include "logistics/loadings/CarregamentoCompartilhado.h"
#include "logistics/maps/FormImprMapaColeta.h"
#include "logistics/maps/FormImprMapaNF.h"
#include "logistics/maps/FormReImprMapa.h"
#include "logistics/maps/MapaSeparacao.h"
#include "logistics/maps/MapaTeste.h"
#include "logistics/maps/ReimpressaoMapa.h"
#include "support/RespondedorDialogos.h"

#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

namespace {

// Fixture that swaps the A4 print executor for one that counts the maps and writes them to a PDF
// in a temporary folder, so a test can tell a print from a refusal by mapasDesenhados. Dialogs are
// answered by the shared RespondedorDialogos: a test queues the answer first, then calls the
// action that asks. TearDown takes the executor away, closes the shared loading and fails the test
// if a dialog came up that was not expected.
class ReimpressaoMapaTest : public MapaTeste {
protected:
    void SetUp() override
    {
        MapaTeste::SetUp();
        // The responder is one shared instance, so answers and texts left by an earlier test are
        // dropped before this one queues its own.
        RespondedorDialogos::instancia().limpar();
        DefinirExecutorA4([this](const QString &, QPageLayout::Orientation o, const TDesenhoPaginas &desenhar) {
            ++mapasDesenhados;
            QStringList t;
            // Every map goes to the same file name, so a later one replaces the earlier PDF; the
            // texts are gathered in t and outlive it.
            DesenharPaginasPDF(pasta.filePath(QStringLiteral("mapa.pdf")), o, desenhar, &t);
            textosMapa << t;
        });
    }
    void TearDown() override
    {
        // The executor captured this, so it has to go before the fixture is destroyed.
        DefinirExecutorA4({});
        // DMVenCarregamento() is shared by windows and tests; a loading left open here would still
        // be open for the next test.
        DMVenCarregamento().Fechar();
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0) << RespondedorDialogos::instancia().textos().join(u'|').toStdString();
        MapaTeste::TearDown();
    }
    // Writes a history row in cars and leaves the loading's own status alone, which lets a test
    // set status and history apart from each other.
    static void Historico(int car, const char *status, int empresa = Empresa1)
    {
        ExecutarComando(QStringLiteral("insert into cars (carscarcod, carscarempparcod, carscarsta, carsdhi) values (:0, :1, :2, localtimestamp)"),
                        QVariantList{car, empresa, QString::fromLatin1(status)});
    }
    static QList<int> Oferecidos(const QString &sql)
    {
        // The search text is bound as '%', the SQL wildcard, so the codes returned depend on the
        // query's own conditions.
        auto c = AbrirConsulta(sql, QStringLiteral("%"));
        QList<int> r;
        for (; !c->eof(); c->proximo()) r << c->inteiro(QStringLiteral("carcod"));
        return r;
    }
    QTemporaryDir pasta;
    int mapasDesenhados = 0;
    QStringList textosMapa;
};

} // namespace

TEST_F(ReimpressaoMapaTest, CarregamentoQuePassouNaPortariaEhRecusadoNasDuasJanelas)
{
    // Layout 6 prints through the A4 executor, so a count of zero at the end really shows that no
    // map was drawn.
    Configurar(QStringLiteral("confmapcarlay = 6"));
    Historico(carregamento, "FT");
    Historico(carregamento, "MP");
    Historico(carregamento, "AT");
    auto *nf = new TFormImprMapaNF;
    auto *re = new TFormReImprMapa;
    // The casts give both pointers the same base type, which the braced list needs, and one body
    // then checks both windows.
    for (TFormReImprimirCarregamento *w : {static_cast<TFormReImprimirCarregamento *>(nf), static_cast<TFormReImprimirCarregamento *>(re)}) {
        w->show();
        w->Carregamento().Abrir(carregamento, Empresa1);
        // The button stays enabled for a loading past the gatehouse: the refusal comes at the
        // click, not when the loading opens.
        EXPECT_TRUE(w->tbReimprimir->isEnabled());
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        EXPECT_FALSE(w->tbReimprimirClick());
        EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Este carregamento já foi Expedido.")));
        // The loading is closed before the window, since closing the map reprint with one open
        // asks a question, and no answer is queued for it here.
        w->Carregamento().Fechar();
        w->close();
    }
    EXPECT_EQ(mapasDesenhados, 0);
    // Zero even though the test itself put an 'MP' row in cars, so LinhasMP does not count that
    // row.
    EXPECT_EQ(LinhasMP(carregamento), 0) << "nothing marked";
    EXPECT_EQ(StatusPedido(35201), QStringLiteral("MT"));
}

TEST_F(ReimpressaoMapaTest, BuscasOferecemFaturadosOuMapeadosNaoExpedidos)
{
    const int faturado = carregamento;
    Historico(faturado, "FT");
    const int mapeado = InserirCarregamento(Empresa1, QStringLiteral("MP"));
    Historico(mapeado, "MP");
    // Its status is already 'AT' but its history has no 'AT' row yet; the two collection map
    // searches below depend on that difference.
    const int expedido = InserirCarregamento(Empresa1, QStringLiteral("AT"));
    Historico(expedido, "FT");
    Historico(expedido, "MP");
    // A deleted loading keeps its 'FT' history row, which shows that the history alone does not
    // get a loading offered.
    const int excluido = InserirCarregamento(Empresa1, QStringLiteral("EX"));
    Historico(excluido, "FT");
    const int outraEmpresa = InserirCarregamento(Empresa2, QStringLiteral("FT"));
    Historico(outraEmpresa, "FT", Empresa2);
    // Three loadings of Empresa1 have an 'FT' row; the one with status 'AT' and the one with 'EX'
    // are left out.
    EXPECT_EQ(Oferecidos(SQLBuscaReimpressaoMapa(TReimpressaoMapa::NotasFiscais, Empresa1)), QList<int>{faturado});
    EXPECT_EQ(Oferecidos(SQLBuscaReimpressaoMapa(TReimpressaoMapa::Mapeados, Empresa1)), QList<int>{mapeado});
    // the collection map hides by the gatehouse setting, not by the status
    Configurar(QStringLiteral("confportaria = 'N'"));
    // The lists are compared in order: the loading created later comes first. The one with just an
    // 'MP' row is not offered.
    EXPECT_EQ(Oferecidos(SQLBuscaMapaColeta(Empresa1)), (QList<int>{expedido, faturado}));
    // The status does not change between the two searches; what differs is this history row and
    // the setting.
    Historico(expedido, "AT");
    Configurar(QStringLiteral("confportaria = 'S'"));
    EXPECT_EQ(Oferecidos(SQLBuscaMapaColeta(Empresa1)), QList<int>{faturado});
}

TEST_F(ReimpressaoMapaTest, ReimpressaoUmaVezPorAberturaEPerguntaAoFechar)
{
    Configurar(QStringLiteral("confmapcarlay = 6"));
    Historico(carregamento, "MP");
    // QPointer turns null when the window is destroyed, so the test can later tell a refused close
    // from a finished one.
    QPointer<TFormReImprMapa> w = new TFormReImprMapa;
    w->show();
    EXPECT_FALSE(w->tbReimprimir->isEnabled());
    // Opened through the shared module and not through the window, which must notice the change
    // and enable its button.
    DMVenCarregamento().Abrir(carregamento, Empresa1);
    EXPECT_TRUE(w->tbReimprimir->isEnabled());
    EXPECT_TRUE(w->PanelCodigo->text().contains(QString::number(carregamento)));
    EXPECT_TRUE(w->tbReimprimirClick());
    EXPECT_EQ(mapasDesenhados, 1);
    // The single row is the one Historico wrote above.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cars where carscarcod = :0 and carscarsta = 'MP'"), carregamento), 1)
        << "a reprint adds no history row";
    EXPECT_EQ(StatusPedido(35203), QStringLiteral("MP")) << "the loading's orders go back to separation";
    // A successful print closes the loading, so the user has to search again before anything else.
    EXPECT_FALSE(DMVenCarregamento().MostraCarregamento());
    EXPECT_TRUE(w->tbBuscar->isEnabled());
    EXPECT_TRUE(w->tbSair->isEnabled());
    // finding the loading again does not enable a second print in this opening
    DMVenCarregamento().Abrir(carregamento, Empresa1);
    EXPECT_FALSE(w->tbReimprimir->isEnabled());

    // closing with a loading asks; cancel keeps the window, no closes without printing
    RespondedorDialogos::instancia().responder(QStringLiteral("Cancelar"));
    w->close();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(
        QStringLiteral("Deseja imprimir o mapa de separação deste carregamento antes de sair?")));
    // ASSERT, because the next line goes through the pointer.
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    RespondedorDialogos::instancia().responder(QStringLiteral("Não"));
    w->close();
    EXPECT_EQ(mapasDesenhados, 1);
    // Leaving with "Não" also closes the shared loading, so the next window starts without one.
    EXPECT_FALSE(DMVenCarregamento().MostraCarregamento());

    // a new opening prints again
    auto *outra = new TFormReImprMapa;
    outra->show();
    DMVenCarregamento().Abrir(carregamento, Empresa1);
    // The same loading can be printed here, so the one-print limit belongs to the window and not
    // to the loading.
    EXPECT_TRUE(outra->tbReimprimir->isEnabled());
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    outra->close();
    EXPECT_EQ(mapasDesenhados, 2) << "yes prints before closing";
}

TEST_F(ReimpressaoMapaTest, MapaColetaDaFormulaAoDespachante)
{
    const int segundo = InserirCarregamento(Empresa1);
    Pedido(35210, QStringLiteral("MT"), QString(), {{352, 352, 5, 55}}, segundo);
    // Created after segundo, so the first range below runs across both companies and must still
    // leave this loading out.
    const int outraEmpresa = InserirCarregamento(Empresa2);
    auto *w = new TFormImprMapaColeta;
    w->show();
    auto &r = RespondedorDialogos::instancia();
    struct Caso {
        QString formula, mensagem;
    };
    // Blanks alone count as an empty formula, while text that cannot be parsed gets the syntax
    // message.
    for (const Caso &c : {Caso{QString(), QStringLiteral("Informe pelo menos um carregamento.")},
                          Caso{QStringLiteral("   "), QStringLiteral("Informe pelo menos um carregamento.")},
                          Caso{QStringLiteral("12--x"), QStringLiteral("Sintaxe da fórmula incorreta.")}}) {
        w->EditCar->setText(c.formula);
        r.responder(QStringLiteral("OK"));
        EXPECT_FALSE(w->tbImprimirClick()) << c.formula.toStdString();
        EXPECT_TRUE(r.ultimoTexto().endsWith(c.mensagem)) << r.ultimoTexto().toStdString();
        EXPECT_TRUE(w->tbSair->isEnabled());
    }

    // ranges become the company's loadings in them; single codes stay as typed
    EXPECT_EQ(CarregamentosMapaColeta(Empresa1, {QStringLiteral("%1-%2").arg(carregamento).arg(outraEmpresa)}),
              (QList<int>{carregamento, segundo}));
    // With "?" as the lower end, segundo itself is left out and the list ends at carregamento.
    // Just the last item is compared, so smaller codes may precede it.
    EXPECT_EQ(CarregamentosMapaColeta(Empresa1, {QStringLiteral("?-%1").arg(segundo)}).last(), carregamento);
    // An open upper end works the same way: carregamento is excluded and segundo remains. A range
    // with two codes includes both ends.
    EXPECT_EQ(CarregamentosMapaColeta(Empresa1, {QStringLiteral("%1-?").arg(carregamento)}), QList<int>{segundo});
    // Typed order is kept and the repeated 99999 appears once.
    EXPECT_EQ(CarregamentosMapaColeta(Empresa1, {QStringLiteral("99999"), QString::number(segundo), QStringLiteral("99999")}),
              (QList<int>{99999, segundo}));

    // a text layout prints one loading: two are refused whole, nothing marked
    Configurar(QStringLiteral("confmapcarlay = 0"));
    w->EditCar->setText(QStringLiteral("%1; %2").arg(carregamento).arg(segundo));
    r.responder(QStringLiteral("OK"));
    // True although nothing was printed: the result says the formula was accepted, and the failure
    // is told by the dialog.
    EXPECT_TRUE(w->tbImprimirClick());
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Problema no mapeamento! Contate o suporte técnico."))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(LinhasMP(carregamento) + LinhasMP(segundo), 0);

    // a drawn layout: one map of both loadings, both marked
    Configurar(QStringLiteral("confmapcarlay = 6"));
    // The formula is still in EditCar, so the second click asks for the same two loadings under
    // the new layout.
    EXPECT_TRUE(w->tbImprimirClick());
    EXPECT_EQ(mapasDesenhados, 1);
    EXPECT_EQ(LinhasMP(carregamento), 1);
    EXPECT_EQ(LinhasMP(segundo), 1);
    // Order 35210 belongs to segundo, so the orders of the second loading are mapped too.
    EXPECT_EQ(StatusPedido(35210), QStringLiteral("MP"));
    EXPECT_TRUE(w->tbImprimir->isEnabled());
    w->close();
}
