// The stock, product, purchase, production and logistics report windows: each opens by its
// menu key and its print reaches the viewer, or the print manager, with the row's parameters
// in order; the stock position's text and variants, the purchase suggestion's empty codes, the
// in-line brands, the loading and production-order grids (bound selection, marks, the filter
// removed on every way out), the loading statuses, the CT-e situation, stock turnover's
// company, the purchases' chain and the product register list's book and restricted levels.
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/CriadorLookup.h"
#include "framework/session/RegistroWindows.h"
#include "framework/session/Sessao.h"
#include "reports/JasperViewerTestes.h"
#include "reports/VisualizadorRelatorios.h"
#include "reports/windows/DefinicoesRelatoriosEstoque.h"
#include "reports/windows/FormRelCadastroProduto.h"
#include "reports/windows/FormRelPosicaoEstoque.h"
#include "reports/windows/FormRelSelecaoConsolidada.h"
#include "reports/windows/FormRelSugestaoCompra.h"
#include "reports/windows/JanelasRelatorios.h"
#include "shell/DespachoRotinas.h"
#include "support/BancoTeste.h"
#include "support/JanelaTeste.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

namespace {

// Only the print manager is replaced by a hook here. Reports for the viewer run through the real
// command line, which JavaTeste records in the tests that need it.
class RelatoriosEstoqueTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (9127, 'USUARIO RELATORIO') on conflict do nothing"));
        ParceiroUsuarioLogado = 9127;
        UsuarioLogado = QStringLiteral("zorvane");
        EmpresaAtual = 1;
        RegistrarVisualizadorRelatorios();
        RegistrarJanelasRelatorios();
        // Key and text are added as a pair, so the last entry of both lists belongs to the same
        // print. The hook holds this fixture's address and is cleared in TearDown.
        DefinirAberturaGerenciadorImpressao([this](const QString &c, const QString &t) {
            chaves << c;
            textos << t;
        });
    }
    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<TFormRelatorioParametros *>(w)) delete w;
        ParceiroUsuarioLogado = 0;
        UsuarioLogado.clear();
        EmpresaAtual = 0;
        DefinirAberturaGerenciadorImpressao(AberturaGerenciadorImpressao{});
        // The viewer and its executor are global hooks too. They are emptied even by tests that
        // set neither, so nothing carries over to the next one.
        DefinirExibidorRelatorio({});
        DefinirExecutorJasperViewer({});
        RespondedorDialogos::instancia().limpar();
    }
    // Matches the object name against the class name and skips hidden windows, so one that was
    // closed and awaits deletion is not returned.
    static TFormRelatorioParametros *Aberta(const QString &classe)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<TFormRelatorioParametros *>(w); f && f->objectName() == classe && f->isVisible()) return f;
        return nullptr;
    }
    // First pair with this name. The marker for a missing name matters because the purchase
    // suggestion sends empty values, which are not the same as no pair.
    static QString Valor(const TParametros &pares, const char *nome)
    {
        for (const auto &[n, v] : pares)
            if (n == QLatin1String(nome)) return v;
        return QStringLiteral("<ausente>");
    }
    // Keeps order and repetitions, so tests can ask which name comes last or how often one
    // appears.
    static QStringList Nomes(const TParametros &pares)
    {
        QStringList r;
        for (const auto &p : pares) r << p.first;
        return r;
    }
    // The rows use "$d" for this form and "$b" for the one below: ISO dates for the viewer, day
    // first for the print manager's text.
    static QString hoje() { return DataHoraServidor().date().toString(QStringLiteral("yyyy-MM-dd")); }
    static QString hojeCurto() { return DataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy")); }
    QStringList chaves, textos;
};

// One print and its outcome. With a message the window is expected to refuse; otherwise the
// window's operation key and the button decide between print manager and viewer.
struct LinhaJanelaEstoque {
    const char *chave;
    const char *classe;
    const char *relatorio;     // viewer: the report; print manager: the operation key
    QStringList esperado;      // viewer: the pairs after P_USU; print manager: the one text
    // When set, the click has to end in this text and nothing may be printed.
    const char *mensagem = nullptr;
    const char *botao = nullptr;   // a variant button instead of "&Imprimir"
};

TEST_F(RelatoriosEstoqueTest, CadaJanelaAbrePelaChaveEImprimeALinhaDoRelatorio)
{
    // The four classification levels come together and in this order in many reports, so the rows
    // share them.
    const QStringList classificacao = {"P_DEPP=0", "P_SECP=0", "P_CAT=0", "P_SCAT=0"};
    // The variants' pairs differ from the print manager's text of the same window: P_FORN appears
    // once, not twice, and there is no P_UVE. The grouping is put in by each row, since it depends
    // on the variant.
    const QStringList variante = QStringList{"P_DTDE=$d", "P_EMP=0", "P_FORN=0"} + classificacao +
                                 QStringList{"P_MARCA=0", "P_FAM=0", "P_APP=0", "P_PRO=0"};
    const QStringList fimVariante = {"P_ORDEM=1", "P_TIPOFORN=1", "P_FORADELINHA=0", "P_SITEST=0"};
    // The losses, raw material and production entry reports take exactly the same filters.
    const QStringList producao = QStringList{"P_DTDE=$d", "P_DTATE=$d", "P_EMP=0", "P_FORN=0"} + classificacao +
                                 QStringList{"P_MARCA=0", "P_FAM=0", "P_CLASSIF=0"};
    // Taken from the server like the dates, since the purchase suggestion opens on the current
    // year.
    const QString ano = QString::number(DataHoraServidor().date().year());
    const LinhaJanelaEstoque linhas[] = {
        {"formrelposicaoestoque", "TFormRelPosicaoEstoque", "POSICAO_ESTOQUE",
         {"P_FORN=0&P_DTDE=$b&P_EMP=0&P_DEPP=0&P_SECP=0&P_CAT=0&P_SCAT=0&P_MARCA=0&P_FAM=0&P_PRO=0&P_APP=0&P_FORN=0&P_UVE=0&P_AGRUP=0&"
          "P_ORDEM=1&P_TIPOFORN=1&P_FORADELINHA=0&P_SITEST=0"}},
        {"formrelposicaoestoque", "TFormRelPosicaoEstoque", "zb_posicao_estoque_lote", variante + QStringList{"P_AGRUP=0"} + fimVariante, nullptr,
         "bbLote"},
        {"formrelposicaoestoque", "TFormRelPosicaoEstoque", "zb_posicao_estoque_cont", variante + QStringList{"P_AGRUP=1"} + fimVariante, nullptr,
         "bbContabil"},
        {"formrelposicaoestoque", "TFormRelPosicaoEstoque", "zb_posicao_estoque_broker", variante + QStringList{"P_AGRUP=0"} + fimVariante, nullptr,
         "bbBroker"},
        {"formrelvalorestoque", "TFormRelValorEstoque", "zb_valor_estoque",
         QStringList{"P_DTDE=$d", "P_DTATE=$d", "P_EMP=0", "P_FORN=0"} + classificacao + QStringList{"P_MARCA=0", "P_FAM=0", "P_APP=0", "P_AGRUP=1", "P_ORDEM=4"}},
        {"formrelcontrolearmaz", "TFormRelControleArmaz", "zb_controle_armazenagem",
         QStringList{"P_EMP=0", "P_QTDIAS=0", "P_NF=0", "P_FORN=0"} + classificacao + QStringList{"P_MARCA=0", "P_FAM=0", "P_APP=0", "P_AGRUP=0"}},
        {"formrelproconvert", "TFormRelProConvert", "zb_conversao_estoque", {"P_DTDE=$d", "P_DTATE=$d", "P_QDT=N", "P_EMP=0", "P_OPCOD=0"}},
        {"formrelmovproduto", "TFormRelMovProduto", "zb_mov_produto", {"P_DTDE=$d", "P_DTATE=$d", "P_EMP=0", "P_MOVPROCOD=0"}},
        {"formrelsugestaocompra", "TFormRelSugestaoCompra", "SUGESTAO_COMPRA",
         {"P_FORN=&P_EMP=&P_DEPP=&P_SECP=&P_CAT=&P_SCAT=&P_MARCA=&P_FAM=&P_PRO=&P_APP=&P_CONDICAO=1&P_EMBALAGEM=1&P_ANO=" + ano}},
        {"formrelgiroestoque", "TFormRelGiroEstoque", "zb_giro_estoque",
         QStringList{"P_EMP=1", "P_FORN=0"} + classificacao + QStringList{"P_MARCA=0", "P_FAM=0", "P_PRO=0", "P_APP=0", "P_CONDICAO=0", "P_ORDEM=0"}},
        {"formrelsaldoprodarmaz", "TFormRelSaldoProdArmaz", "zb_saldo_prod_armaz",
         QStringList{"P_TPDT=1", "P_DTDE=$d", "P_DTATE=$d", "P_EMP=0", "P_FORN=0"} + classificacao +
             QStringList{"P_MARCA=0", "P_FAM=0", "P_APP=0", "P_AGRUP=0", "P_ORDEM=1", "P_SALDOPOSITIVO=S", "P_DTQD=N"}},
        {"formrelrelacaoperdas", "TFormRelRelacaoPerdas", "zb_relacao_perdas", producao},
        {"formrelconsumomateriaprima", "TFormRelConsumoMateriaPrima", "zb_consumo_materia_prima", producao},
        {"formrelentradaproducao", "TFormRelEntradaProducao", "zb_entrada_producao", producao},
        {"formrelcompacum", "TFormRelCompAcum", "zb_compra_acumulada",
         QStringList{"P_DTDE=$d", "P_DTATE=$d", "P_EMP=0", "P_FORN=0"} + classificacao +
             QStringList{"P_MARCA=0", "P_FAM=0", "P_PRO=0", "P_APP=0", "P_APR=-1", "P_CLASSIF=0"}},
        {"formrelcadastroproduto", "TFormRelCadastroProduto", "RELACAO_PRODUTO", {}, "Busque um livro"},
        {"formrelposicaocarreg", "TFormRelPosicaoCarreg", "zb_posicao_carregamento",
         {"P_DTDE=$d", "P_DTATE=$d", "P_EMP=0", "P_MOT=0", "P_SIT_MT=1", "P_SIT_MP=1", "P_SIT_PEND=1", "P_SIT_EFET=1", "P_SIT_EX=1", "P_CLASSIF=0"}},
        {"formrelmapasepconsolidado", "TFormRelMapaSepConsolidado", "zb_mapa_sep_consolidado", {}, "Selecione ao menos um Carregamento."},
        {"formrelordprodcbconsolidado", "TFormRelOrdProdCBConsolidado", "zb_ord_prod_cb_consolidado", {}, "Selecione ao menos uma Ordem de Produção."},
        {"formrelcomissaoviag", "TFormRelComissaoViag", "zb_comissao_motorista", {"P_DTDE=$d", "P_DTATE=$d", "P_EMP=0", "P_MOT=0", "P_CLASSIF=1"}},
        {"formrelctesaida", "TFormRelCTeSaida", "zb_cte_saida", {"P_DTQD=N", "P_TPDT=1", "P_DTDE=$d", "P_DTATE=$d", "P_EMP=0", "P_CLI=0", "P_ORDEM=1"}},
    };
    // The stock position has four rows, its main print and three variant buttons, but a single
    // definition. That gives the 3 on top: 21 rows for 18 windows.
    ASSERT_EQ(std::size(linhas), size_t(DefinicoesRelatoriosEstoque().size()) + 3);
    // Records the arguments of each viewer run. Those runs end outside the click, so the test has
    // to wait for them instead of reading the list straight away.
    JavaTeste java;
    // Running totals over the whole loop. The waits below ask for the total reached so far, so
    // both have to grow by one for each expected run or message and at no other time.
    int impressos = 0, mensagens = 0;
    for (const LinhaJanelaEstoque &l : linhas) {
        SCOPED_TRACE(std::string(l.chave) + " " + (l.botao ? l.botao : ""));
        ASSERT_TRUE(AbrirRotinaPorChave(QString::fromLatin1(l.chave)));
        TFormRelatorioParametros *f = Aberta(QString::fromLatin1(l.classe));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Definicao().chave, QString::fromLatin1(l.chave));
        // Variant buttons are looked up by object name; a misspelt name gives null and stops at
        // the assertion below.
        QPushButton *botao = l.botao ? f->findChild<QPushButton *>(QString::fromLatin1(l.botao)) : f->bbImprimir;
        ASSERT_TRUE(botao);
        // The stock position has an operation key, yet its variant buttons go to the viewer. That
        // is why the button has a say here and the key alone does not decide.
        const bool gerenciador = !f->Definicao().operacao.isEmpty() && !l.botao;
        const int gerados = int(textos.size());
        if (l.mensagem) {
            // Queued first, as the message may open while the click is still being handled.
            RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
            botao->click();
            ASSERT_TRUE(JavaTeste::esperarMensagens(++mensagens));
            EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QString::fromUtf8(l.mensagem)))
                << RespondedorDialogos::instancia().ultimoTexto().toStdString();
            EXPECT_EQ(textos.size(), gerados);
            // A run started by mistake would be recorded a little later, so the test waits before
            // comparing the count.
            QTest::qWait(50);
            EXPECT_EQ(java.chamadas().size(), impressos);
        } else if (gerenciador) {
            botao->click();
            ASSERT_EQ(textos.size(), gerados + 1);
            EXPECT_EQ(chaves.back(), QString::fromLatin1(l.relatorio));
            EXPECT_EQ(textos.back(), QString(l.esperado.value(0)).replace(QStringLiteral("$b"), hojeCurto()));
        } else {
            // Button 1 is the PDF format and appears as the "PDF" argument below. Left alone, the
            // viewer would be asked to show the report, as "VIS" in the loading test further down
            // shows.
            f->BotoesFormato->button(1)->setChecked(true);
            // A successful print to a file also ends in a message, so an answer has to be ready
            // here too.
            RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
            botao->click();
            ASSERT_TRUE(java.esperarChamadas(++impressos));
            // The whole command line, in order: the jar, the connection, the report's path, the
            // format, "N" and then the pairs, starting with the user. A pair out of place fails
            // just like a missing one.
            QStringList esperado{"-jar", java.arquivo(), ConexaoRelatorios(), java.pasta() + "/relatorios/" + QString::fromLatin1(l.relatorio), "PDF", "N",
                                 "P_USU=9127"};
            for (QString p : l.esperado) esperado << p.replace(QStringLiteral("$d"), hoje());
            EXPECT_EQ(java.chamadas().back(), esperado);
            // Waits for the closing message before going on. Otherwise it could open during the
            // next row and use up the answer meant for that one.
            ASSERT_TRUE(JavaTeste::esperarMensagens(++mensagens));
        }
        f->close();
        // Deletions that were posted are carried out now. The stock position opens four times in a
        // row, and an earlier copy must not still be there when the next is looked up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A dialog without a prepared answer would be counted here, so this shows that no window asked
    // or warned beyond what the rows say.
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

TEST_F(RelatoriosEstoqueTest, CabecalhosETitulos)
{
    // The whole header is compared, version text included, so changing a version in a definition
    // means changing it here as well.
    const std::pair<TDefinicaoJanelaRelatorio, const char *> casos[] = {
        {DefinicaoRelValorEstoque(), "RELATÓRIO VALOR DE ESTOQUE [v26.08.04.1]"},
        {DefinicaoRelControleArmaz(), "RELATÓRIO CONTROLE DE ARMAZENAGEM [v17.03.27.1]"},
        {DefinicaoRelProConvert(), "RELATÓRIO DE CONVERSÃO DE ESTOQUE [v21.06.15.1]"},
        {DefinicaoRelMovProduto(), "RELATÓRIO MOVIMENTAÇÃO DE PRODUTO [v16.11.07.1]"},
        {DefinicaoRelGiroEstoque(), "RELATÓRIO GIRO DE ESTOQUE [v25.10.10.1]"},
        {DefinicaoRelSaldoProdArmaz(), "RELATÓRIO SALDO ARMAZENAGEM [v17.03.27.1]"},
        {DefinicaoRelRelacaoPerdas(), "RELAÇÃO DE PERDAS - PRODUÇÃO [v17.04.26.1]"},
        {DefinicaoRelConsumoMateriaPrima(), "RELATÓRIO CONSUMO MATÉRIA PRIMA [v17.04.26.1]"},
        {DefinicaoRelEntradaProducao(), "RELATÓRIO ENTRADA DE PRODUÇÃO [v17.04.25.1]"},
        {DefinicaoRelCompAcum(), "RELATÓRIO DE COMPRAS ACUMULADAS [v19.06.06.1]"},
        {DefinicaoRelCadastroProduto(), "RELAÇÃO DE CADASTRO DE PRODUTO [v23.08.09.1]"},
        {DefinicaoRelPosicaoCarreg(), "RELATÓRIO POSIÇÃO DE CARREGAMENTO [v16.11.29.1]"},
        {DefinicaoRelMapaSepConsolidado(), "RELATÓRIO MAPA DE SEPARAÇÃO CONSOLIDADO [v17.05.09.1]"},
        {DefinicaoRelOrdProdCBConsolidado(), "RELATÓRIO ORDEM DE PRODUÇÃO - CONSOLIDADO [v17.01.18.1]"},
        {DefinicaoRelComissaoViag(), "RELATÓRIO COMISSÃO POR VIAGEM [v17.04.11.1]"},
        {DefinicaoRelCTeSaida(), "RELATÓRIO LISTAGEM DE CTE DE SAÍDA [v16.6.30.1]"},
    };
    for (const auto &[d, cabecalho] : casos) {
        TFormRelatorioParametros f(d);
        EXPECT_EQ(f.Panel5->text(), QString::fromUtf8(cabecalho));
        // The expected title comes from the definition itself, so this checks that the window uses
        // it and not what it says.
        EXPECT_EQ(f.windowTitle(), d.titulo);
    }
}

// Every lookup of the eighteen windows asks the database what it names.
TEST_F(RelatoriosEstoqueTest, ConsultasDosLookupsValem)
{
    int consultas = 0;
    for (const TDefinicaoJanelaRelatorio &d : DefinicoesRelatoriosEstoque()) {
        for (const TFiltroRelatorio &f : d.filtros) {
            SCOPED_TRACE((d.classe + u' ' + f.parametro).toStdString());
            QVariantList extra;
            // Some descriptions take a second parameter. Filters tied to a company get a number,
            // the rest an empty text, so the value fits the type the query expects.
            if (f.sqlDescricao.contains(QStringLiteral(":1"))) extra = {f.daEmpresa ? QVariant(7) : QVariant(QString())};
            if (!f.sqlLista.isEmpty()) {
                QString lista = f.sqlLista.trimmed();
                // The list becomes a subquery on the next lines, where the semicolon would end the
                // statement too early.
                if (lista.endsWith(u';')) lista.chop(1);
                // Caught by hand so the failure carries the database's own message;
                // EXPECT_NO_THROW below is enough for the short description queries.
                try {
                    // "%" is the search text and the extra value, if there is one, comes second,
                    // so the list and the description of a filter share the same numbering.
                    SelecionarValor(QStringLiteral("select count(*) from (") + lista + QStringLiteral(") x"), QVariantList{QStringLiteral("%")} + extra);
                } catch (const std::exception &e) {
                    ADD_FAILURE() << e.what();
                }
                ++consultas;
            }
            if (!f.sqlDescricao.isEmpty()) {
                EXPECT_NO_THROW(SelecionarValor(f.sqlDescricao, QVariantList{1} + extra));
                ++consultas;
            }
        }
    }
    // Guards against an empty pass: with few or no definitions the loops would have nothing to
    // fail on.
    EXPECT_GT(consultas, 140);
}

// Stock position on 5 March 2024 with nothing typed; the variants' groupings; the in-line brands.
TEST_F(RelatoriosEstoqueTest, PosicaoDeEstoqueTextoVariantesEMarcasEmLinha)
{
    TFormRelPosicaoEstoque f;
    // A fixed date makes the expected text below complete, with no placeholder to fill in.
    f.Controle<QDateEdit>(QStringLiteral("P_DTDE"))->setDate(QDate(2024, 3, 5));
    f.bbImprimirClick();
    ASSERT_EQ(textos.size(), 1);
    EXPECT_EQ(textos.back(), QStringLiteral("P_FORN=0&P_DTDE=05/03/2024&P_EMP=0&P_DEPP=0&P_SECP=0&P_CAT=0&P_SCAT=0&P_MARCA=0&P_FAM=0&P_PRO=0&"
                                            "P_APP=0&P_FORN=0&P_UVE=0&P_AGRUP=0&P_ORDEM=1&P_TIPOFORN=1&P_FORADELINHA=0&P_SITEST=0"));
    // One field feeds both P_FORN pairs, the one at the start and the one after P_APP; the two
    // checks after the print look at each of them.
    f.Controle<QLineEdit>(QStringLiteral("P_FORN"))->setText(QStringLiteral("77"));
    // In this box the position is the value sent: item 6 gives P_AGRUP=6, as the untouched box
    // gives 0.
    f.Controle<QComboBox>(QStringLiteral("P_AGRUP"))->setCurrentIndex(6);
    f.bbImprimirClick();
    EXPECT_TRUE(textos.back().startsWith(QStringLiteral("P_FORN=77&")));
    EXPECT_TRUE(textos.back().contains(QStringLiteral("&P_FORN=77&P_UVE=0&P_AGRUP=6&")));
    // The same filters and typed values as the print above, but built for the viewer. The variants
    // start from this list.
    const TParametros pares = ParametrosFiltros(f.Definicao().filtros, f.ValoresFiltros(), TDestinoParametros::Visualizador);
    // The accounting variant sends the grouping plus one, so 6 becomes 7 here and 0 becomes 1 in
    // the table of windows. The batch and broker variants leave it as it is.
    struct Caso {
        TVariantePosicaoEstoque v;
        const char *agrupamento;
    } casos[] = {{TVariantePosicaoEstoque::Lote, "6"}, {TVariantePosicaoEstoque::Contabil, "7"}, {TVariantePosicaoEstoque::Broker, "6"}};
    for (const Caso &c : casos) {
        const TParametros v = ParametrosVariantePosicaoEstoque(pares, c.v);
        EXPECT_EQ(Valor(v, "P_AGRUP"), QString::fromLatin1(c.agrupamento));
        EXPECT_EQ(Valor(v, "P_FORN"), QStringLiteral("77"));
        EXPECT_FALSE(Nomes(v).contains(QStringLiteral("P_UVE")));
        // The supplier is sent twice in the print manager's text but has to be there once for the
        // variants, still with the typed 77.
        EXPECT_EQ(Nomes(v).count(QStringLiteral("P_FORN")), 1);
    }
    // Three brands for three situations: 951 has a product in line, 952 has only one marked out of
    // line, and 953 has no product at all.
    ExecutarComando(QStringLiteral("insert into marcas (marcascod, marcasdes) values (951, 'MARCA EM LINHA T'), (952, 'MARCA FORA T'), "
                                   "(953, 'MARCA SEM PRODUTO T') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes, promarcascod) values (9511, 'PRODUTO LINHA T', 951), "
                                   "(9521, 'PRODUTO FORA T', 952) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estforalinha) values (1, 9511, 'N'), (1, 9521, 'S') on conflict do nothing"));
    const TFiltroRelatorio marca = f.Definicao().filtros.at(f.IndiceFiltro(QStringLiteral("P_MARCA")));
    // The pattern takes in all three test brands, so a brand left out of the result was dropped by
    // the query and not by the search text.
    auto q = AbrirConsulta(marca.sqlLista, QStringLiteral("MARCA%T"));
    QStringList marcas;
    for (q->primeiro(); !q->eof(); q->proximo()) marcas << q->valor(1).toString();
    EXPECT_EQ(marcas, QStringList{QStringLiteral("MARCA EM LINHA T")});
    // The description follows the same rule as the list: typing 952 by hand finds nothing,
    // although the brand exists.
    EXPECT_EQ(SelecionarValor(marca.sqlDescricao, 952).toString(), QString());
    EXPECT_EQ(SelecionarValor(marca.sqlDescricao, 951).toString(), QStringLiteral("MARCA EM LINHA T"));
}

// The purchase suggestion: codes as typed, several companies as their list, the year chosen.
TEST_F(RelatoriosEstoqueTest, SugestaoDeCompraCodigosComoDigitados)
{
    TFormRelSugestaoCompra f;
    const int emp = f.IndiceFiltro(QStringLiteral("P_EMP"));
    EXPECT_TRUE(f.LookupFiltro(emp)->MultiplaSelecao);
    // The product lookup carries one more value for its query, 1, the same number SetUp gives the
    // logged company.
    EXPECT_EQ(f.LookupFiltro(f.IndiceFiltro(QStringLiteral("P_PRO")))->ParametrosAdicionais, QVariantList{1});
    // Several companies are held as a fixed word in the code field and the real list in the
    // description. The text below has P_EMP=1,2, so the description is what is sent.
    qobject_cast<QLineEdit *>(f.ControleFiltro(emp))->setText(QStringLiteral("VÁRIOS"));
    qobject_cast<QLineEdit *>(f.DescricaoFiltro(emp))->setText(QStringLiteral("1,2"));
    f.Controle<QLineEdit>(QStringLiteral("P_FORN"))->setText(QStringLiteral("35"));
    f.Controle<QSpinBox>(QStringLiteral("P_ANO"))->setValue(2019);
    // The third item sends 3 and the untouched box sends 1, so here the value is the position plus
    // one, unlike the stock position's grouping.
    f.Controle<QComboBox>(QStringLiteral("P_CONDICAO"))->setCurrentIndex(2);
    f.bbImprimirClick();
    EXPECT_EQ(chaves.back(), QStringLiteral("SUGESTAO_COMPRA"));
    // Codes left blank go as empty values with their names kept, where most windows in this file
    // send 0. The report has to tell the two apart, so the blanks must not be filled in.
    EXPECT_EQ(textos.back(), QStringLiteral("P_FORN=35&P_EMP=1,2&P_DEPP=&P_SECP=&P_CAT=&P_SCAT=&P_MARCA=&P_FAM=&P_PRO=&P_APP=&P_CONDICAO=3&"
                                            "P_EMBALAGEM=1&P_ANO=2019"));
}

// Loading status boxes and the CT-e situation: pairs only when they say something.
TEST_F(RelatoriosEstoqueTest, StatusDoCarregamentoESituacaoDoCTe)
{
    TFormRelatorioParametros posicao(DefinicaoRelPosicaoCarreg());
    const char *status[] = {"P_SIT_MT", "P_SIT_MP", "P_SIT_PEND", "P_SIT_EFET", "P_SIT_EX"};
    // Leaves just P_SIT_PEND checked, whatever the boxes were at the start; as opened, all five
    // are on.
    for (const char *s : status) posicao.Controle<QCheckBox>(QString::fromLatin1(s))->setChecked(qstrcmp(s, "P_SIT_PEND") == 0);
    const TParametros p = posicao.Parametros();
    EXPECT_EQ(Valor(p, "P_SIT_PEND"), QStringLiteral("1"));
    // An unchecked box sends no pair at all, not a zero. A check on the value alone would not show
    // the difference, so the names are searched.
    for (const char *s : status) {
        if (qstrcmp(s, "P_SIT_PEND") != 0) {
            EXPECT_FALSE(Nomes(p).contains(QString::fromLatin1(s))) << s;
        }
    }
    // Dropping pairs from the middle must not disturb what follows: the classification is still
    // the last one.
    EXPECT_EQ(Nomes(p).last(), QStringLiteral("P_CLASSIF"));

    TFormRelatorioParametros cte(DefinicaoRelCTeSaida());
    auto *situacao = cte.Controle<QComboBox>(QStringLiteral("P_STA"));
    // The situation is sent as a word and not as a position. Item 0 stands for no restriction and
    // leaves the pair out, so it is paired with null.
    const std::pair<int, const char *> casos[] = {{0, nullptr}, {2, "CANCELADO"}, {1, "AUTORIZADO"}, {4, "DENEGADO"}};
    for (const auto &[item, enviado] : casos) {
        situacao->setCurrentIndex(item);
        if (enviado) {
            EXPECT_EQ(Valor(cte.Parametros(), "P_STA"), QString::fromLatin1(enviado));
        } else {
            EXPECT_FALSE(Nomes(cte.Parametros()).contains(QStringLiteral("P_STA")));
        }
    }
}

// Accumulated purchases: a department change empties the levels below, the levels restricted by
// the code above them; the production reports take several companies.
TEST_F(RelatoriosEstoqueTest, ComprasAcumuladasCadeiaEEmpresasDaProducao)
{
    // Two departments and one section that belongs to the first of them, which lets the same
    // section be both found and not found below.
    ExecutarComando(QStringLiteral("insert into depp (deppcod, deppdes) values (961, 'BAZAR T'), (962, 'PADARIA T') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into secp (secpcod, secpdes, secpdeppcod) values (963, 'UTILIDADES T', 961) on conflict do nothing"));
    AbrirRotinaPorChave(QStringLiteral("formrelcompacum"));
    TFormRelatorioParametros *f = Aberta(QStringLiteral("TFormRelCompAcum"));
    ASSERT_TRUE(f);
    auto edit = [f](const char *p) { return f->Controle<QLineEdit>(QString::fromLatin1(p)); };
    // Filled from the top down. In the other order, setting the department would empty the fields
    // under it again.
    edit("P_DEPP")->setText(QStringLiteral("961"));
    edit("P_SECP")->setText(QStringLiteral("963"));
    edit("P_CAT")->setText(QStringLiteral("1"));
    edit("P_SCAT")->setText(QStringLiteral("2"));
    edit("P_DEPP")->setText(QStringLiteral("962"));
    // The levels under the department are cleared however far down they are, so a category of the
    // old department cannot be sent with the new one.
    for (const char *p : {"P_SECP", "P_CAT", "P_SCAT"}) EXPECT_TRUE(edit(p)->text().isEmpty()) << p;
    TCriadorLookup *secao = f->LookupFiltro(f->IndiceFiltro(QStringLiteral("P_SECP")));
    // The query text is taken once, while the department is 962, and used again after it changes.
    // The restriction must therefore reach the query through the additional parameters, which are
    // read anew each time.
    const QString descreve = SQLDoProvedor(secao->ProvedorSQL, edit("P_SECP"), slDescricao);
    // Section 963 exists but belongs to 961, so under 962 its description comes back empty.
    EXPECT_EQ(SelecionarValor(descreve, QVariantList{963} + secao->ParametrosAdicionais).toString(), QString());
    edit("P_DEPP")->setText(QStringLiteral("961"));
    // The same text and the same code find the section now; the only thing that changed is the
    // department among the additional parameters.
    EXPECT_EQ(SelecionarValor(descreve, QVariantList{963} + secao->ParametrosAdicionais).toString(), QStringLiteral("UTILIDADES T"));
    auto *apresentacao = f->Controle<QComboBox>(QStringLiteral("P_APR"));
    // -1 goes out while no presentation has been chosen; from there on the position is the value,
    // so item 4 sends "4".
    EXPECT_EQ(Valor(f->Parametros(), "P_APR"), QStringLiteral("-1"));
    apresentacao->setCurrentIndex(4);
    EXPECT_EQ(Valor(f->Parametros(), "P_APR"), QStringLiteral("4"));

    for (const TDefinicaoJanelaRelatorio &d : {DefinicaoRelRelacaoPerdas(), DefinicaoRelConsumoMateriaPrima(), DefinicaoRelEntradaProducao()}) {
        TFormRelatorioParametros p(d);
        const int i = p.IndiceFiltro(QStringLiteral("P_EMP"));
        EXPECT_TRUE(p.LookupFiltro(i)->MultiplaSelecao);
        // Field and description are set the way a multiple choice leaves them. Only the
        // description holds codes, and it is what has to be sent.
        qobject_cast<QLineEdit *>(p.ControleFiltro(i))->setText(QStringLiteral("VÁRIOS"));
        qobject_cast<QLineEdit *>(p.DescricaoFiltro(i))->setText(QStringLiteral("1,3"));
        EXPECT_EQ(Valor(p.Parametros(), "P_EMP"), QStringLiteral("1,3"));
    }
}

// The product register list: the book required; with only the book, an empty customer and "0"
// for the other codes; a section of another department is not found, the list holds only the
// chosen department's sections.
TEST_F(RelatoriosEstoqueTest, CadastroDeProdutoLivroTextoENiveisRestritos)
{
    TFormRelCadastroProduto f;
    f.show();
    // An empty field, zero and a text that is no number all count as no book chosen and end in the
    // same message.
    for (const char *livro : {"", "0", "abc"}) {
        f.Controle<QLineEdit>(QStringLiteral("P_LP"))->setText(QString::fromLatin1(livro));
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        f.bbImprimirClick();
        EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Busque um livro")));
    }
    // Three refused prints, and the print manager was not called once.
    EXPECT_TRUE(textos.isEmpty());
    f.Controle<QLineEdit>(QStringLiteral("P_LP"))->setText(QStringLiteral("5"));
    f.bbImprimirClick();
    ASSERT_EQ(textos.size(), 1);
    EXPECT_EQ(chaves.back(), QStringLiteral("RELACAO_PRODUTO"));
    // Only the customer stays empty when nothing is typed; the other codes go as 0.
    EXPECT_EQ(textos.back(), QStringLiteral("P_CLI=&P_LP=5&P_FORN=0&P_DEPP=0&P_SECP=0&P_CAT=0&P_SCAT=0&P_FAM=0&P_MARCA=0&P_APP=0&P_ESTDISP=N&"
                                            "P_GRUPO=0&P_IMAGEM=0&P_CODREF=C&P_VL=N"));
    // Each department gets a section of its own, so a lookup that ignores the department would
    // return too much and not merely the wrong row.
    ExecutarComando(QStringLiteral("insert into depp (deppcod, deppdes) values (971, 'HORTIFRUTI T'), (972, 'ACOUGUE T') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into secp (secpcod, secpdes, secpdeppcod) values (973, 'FRUTAS T', 971), (974, 'BOVINOS T', 972) "
                                   "on conflict do nothing"));
    // Set before the queries are built below, because here the provider's text already holds the
    // restriction and no additional parameter is passed.
    f.Controle<QLineEdit>(QStringLiteral("P_DEPP"))->setText(QStringLiteral("971"));
    TCriadorLookup *secao = f.LookupFiltro(f.IndiceFiltro(QStringLiteral("P_SECP")));
    // A section of department 972 typed by hand is treated as unknown, although the row exists.
    // The next line shows the same query finding one of department 971.
    EXPECT_EQ(SelecionarValor(SQLDoProvedor(secao->ProvedorSQL, secao->Controle, slDescricao), 974).toString(), QString());
    EXPECT_EQ(SelecionarValor(SQLDoProvedor(secao->ProvedorSQL, secao->Controle, slDescricao), 973).toString(), QStringLiteral("FRUTAS T"));
    // The pattern fits both test sections, so the missing one was removed by the department and
    // not by the search.
    auto q = AbrirConsulta(SQLDoProvedor(secao->ProvedorSQL, secao->Controle, slLista), QStringLiteral("%T"));
    QStringList secoes;
    for (q->primeiro(); !q->eof(); q->proximo()) secoes << q->valor(1).toString();
    EXPECT_EQ(secoes, QStringList{QStringLiteral("FRUTAS T")});
    // The first item sends "C", as in the text above, and the second sends "R".
    f.Controle<QComboBox>(QStringLiteral("P_CODREF"))->setCurrentIndex(1);
    f.Controle<QLineEdit>(QStringLiteral("P_CLI"))->setText(QStringLiteral("12"));
    f.bbImprimirClick();
    EXPECT_TRUE(textos.back().startsWith(QStringLiteral("P_CLI=12&P_LP=5&P_FORN=0&P_DEPP=971&")));
    EXPECT_TRUE(textos.back().contains(QStringLiteral("&P_CODREF=R&")));
}

// Stock turnover opens on the logged company; letters cannot be typed in a code; an unknown code
// opens the list ("Listagem vazia!" when nothing matches).
TEST_F(RelatoriosEstoqueTest, GiroDaEmpresaLogadaEEdicaoDeCodigos)
{
    // Changed before the window opens, since the company field is filled in at that moment. The
    // value differs from SetUp's 1 so that a fixed default would be noticed.
    EmpresaAtual = 7;
    AbrirRotinaPorChave(QStringLiteral("formrelgiroestoque"));
    TFormRelatorioParametros *f = Aberta(QStringLiteral("TFormRelGiroEstoque"));
    ASSERT_TRUE(f);
    const int i = f->IndiceFiltro(QStringLiteral("P_EMP"));
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->ControleFiltro(i))->text(), QStringLiteral("7"));
    // The code is there without a description, and it is still sent as it stands on the next line.
    EXPECT_TRUE(qobject_cast<QLineEdit *>(f->DescricaoFiltro(i))->text().isEmpty());
    EXPECT_EQ(Valor(f->Parametros(), "P_EMP"), QStringLiteral("7"));
    auto *familia = f->Controle<QLineEdit>(QStringLiteral("P_FAM"));
    familia->setFocus();
    // Real key presses, because setText does not go through the handling of typed keys. The
    // letters are dropped and the 9 between them stays.
    QTest::keyClicks(familia, QStringLiteral("x9y"));
    EXPECT_EQ(familia->text(), QStringLiteral("9"));
    familia->setText(QStringLiteral("98765"));
    // What happens depends on the test database. With no family at all a message has to be
    // confirmed; with some, the list opens and is left with Esc. The answer is therefore chosen
    // before the search starts.
    const bool vazio = !ExisteRegistro(QStringLiteral("select 1 from fam"));
    if (vazio) RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    else RespondedorDialogos::instancia().responderTecla(Qt::Key_Escape);
    // Returns only after its dialog is closed, so the prepared answer is what lets the test go on.
    f->LookupFiltro(f->IndiceFiltro(QStringLiteral("P_FAM")))->Pesquisar(familia);
    // One dialog in both cases; a message followed by a list would make two.
    ASSERT_EQ(RespondedorDialogos::instancia().textos().size(), 1);
    if (vazio) {
        EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Listagem vazia!")));
    }
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

// Adds rows for the two windows that choose records in a grid before printing. They all hang on
// company 9150, so filtering by it shuts out whatever else the tables hold.
class SelecaoConsolidadaTest : public RelatoriosEstoqueTest {
protected:
    void SetUp() override
    {
        RelatoriosEstoqueTest::SetUp();
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (9150, 'EMPRESA GRADE T'), (9151, 'MOTORISTA UM T'), "
                                       "(9152, 'MOTORISTA DOIS T') on conflict do nothing"));
        // Inserted as 18, 15, 21, so an ascending result cannot be just the order of insertion. 21
        // is dated December 2023 to fall outside the March period, and 15 has a different driver
        // from the other two.
        ExecutarComando(QStringLiteral("insert into car (carcod, carempparcod, carmotparcod, carcadhorario) values "
                                       "(18, 9150, 9151, timestamp '2024-03-05 10:00'), (15, 9150, 9152, timestamp '2024-03-01 08:00'), "
                                       "(21, 9150, 9151, timestamp '2023-12-20 09:00') on conflict do nothing"));
        // Four orders that differ in status; 9164 is also two days later than the rest, for the
        // check on the period.
        ExecutarComando(QStringLiteral("insert into op (opcod, opsta, opcadhorario, opempparcod) values "
                                       "(9161, 'AA', timestamp '2024-03-02 10:00', 9150), (9162, 'EX', timestamp '2024-03-02 10:00', 9150), "
                                       "(9163, 'PD', timestamp '2024-03-02 10:00', 9150), (9164, 'SP', timestamp '2024-03-04 10:00', 9150) "
                                       "on conflict do nothing"));
    }
    // Sets the filters and runs the selection as the button does. A date not passed is invalid and
    // leaves its field alone, which suits the calls that take any date.
    static void Filtrar(TFormRelSelecaoConsolidada &f, const QString &empresa, bool qualquer, QDate de = {}, QDate ate = {})
    {
        f.Controle<QLineEdit>(QStringLiteral("P_EMP"))->setText(empresa);
        f.Controle<QCheckBox>(QStringLiteral("P_DTQD"))->setChecked(qualquer);
        if (de.isValid()) f.Controle<QDateEdit>(QStringLiteral("P_DTDE"))->setDate(de);
        if (ate.isValid()) f.Controle<QDateEdit>(QStringLiteral("P_DTATE"))->setDate(ate);
        f.bbSelecionarClick();
    }
    // The codes in the order of the grid's rows, so comparing the result also checks the sorting.
    static QList<int> Codigos(const TFormRelSelecaoConsolidada &f)
    {
        QList<int> c;
        for (const TLinhaSelecao &l : f.Linhas()) c << l.codigo;
        return c;
    }
};

// Loadings: chosen by company and period (bound), or every one with its driver; two marked go
// as 0,15,18; none marked says so and prints nothing; a double click toggles the mark.
TEST_F(SelecaoConsolidadaTest, CarregamentosMarcadosVaoEmOrdem)
{
    JavaTeste java;
    TFormRelMapaSepConsolidado f;
    f.show();
    // Nothing is listed until a selection is made.
    EXPECT_EQ(f.Grade->rowCount(), 0);
    // Row 0 does not exist yet. Marking it, directly or by a double click, has to be ignored
    // instead of reading outside the rows.
    f.AlternarMarca(0);
    emit f.Grade->cellDoubleClicked(0, 0);
    EXPECT_TRUE(f.Linhas().isEmpty());
    // March 2024 leaves out 21, which is from December 2023.
    Filtrar(f, QStringLiteral("9150"), false, QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(Codigos(f), (QList<int>{15, 18}));
    // With any date accepted, the period still standing in the fields from the call above no
    // longer counts and 21 comes in.
    Filtrar(f, QStringLiteral("9150"), true);
    EXPECT_EQ(Codigos(f), (QList<int>{15, 18, 21}));
    EXPECT_EQ(f.Linhas().at(0).motorista, QStringLiteral("MOTORISTA DOIS T"));
    // Row 2 is loading 21, whose driver is 9151. The grid's cell has to show the same name as the
    // row data behind it.
    EXPECT_EQ(f.Grade->item(2, 3)->text(), QStringLiteral("MOTORISTA UM T"));
    // An empty company means no restriction, so rows from outside this test may appear. The number
    // is compared with a count made by the database instead of with a fixed one.
    Filtrar(f, QString(), true);
    EXPECT_GE(f.Linhas().size(), 3);
    EXPECT_EQ(int(f.Linhas().size()), SelecionarValor(QStringLiteral("select count(*) from car join par on carmotparcod = parcod")).toInt());
    // Back to the three known rows, since the row numbers used for marking below depend on them.
    Filtrar(f, QStringLiteral("9150"), true);
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    f.bbImprimirClick();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Selecione ao menos um Carregamento.")));
    // The rows are filtered for the print, and that has to be undone when it ends early for lack
    // of marks as well.
    EXPECT_FALSE(f.Filtrada());
    QTest::qWait(50);
    EXPECT_TRUE(java.chamadas().isEmpty());
    // Marked in the order 18, 15, and 21 on and off again. What is sent follows the order of the
    // grid and not that of the marking.
    emit f.Grade->cellDoubleClicked(1, 1);   // 18
    f.AlternarMarca(0);                      // 15
    f.AlternarMarca(2);                      // 21, then off again
    emit f.Grade->cellDoubleClicked(2, 0);
    EXPECT_EQ(f.Grade->item(0, 0)->text(), QStringLiteral("X"));
    EXPECT_EQ(f.Grade->item(2, 0)->text(), QString());
    f.bbImprimirClick();
    // The viewer runs after the click returns, so its arguments have to be waited for.
    ASSERT_TRUE(java.esperarChamadas(1));
    // The first three arguments, "-jar", the jar and the connection, are skipped. "VIS" is the
    // format when no other was chosen. The list starts with a 0 ahead of the marked codes, giving
    // 0,15,18.
    EXPECT_EQ(java.chamadas().back().mid(3),
              (QStringList{java.pasta() + "/relatorios/zb_mapa_sep_consolidado", "VIS", "N", "P_USU=9127", "P_CARCODS=0,15,18"}));
    EXPECT_FALSE(f.Filtrada());
    // The marks survive the print, so the same choice can be printed again.
    EXPECT_EQ(CodigosMarcados(f.Linhas()), QStringLiteral("0,15,18"));
}

// Bad company text: a message and no query; the viewer failing: the grid shows every row with
// its marks and the failure is told; a new selection clears the marks.
TEST_F(SelecaoConsolidadaTest, EmpresaInvalidaEFalhaDoVisualizador)
{
    TFormRelMapaSepConsolidado f;
    f.show();
    Filtrar(f, QStringLiteral("9150"), true);
    ASSERT_EQ(f.Linhas().size(), 3);
    // Each text contains something besides a number. The window refuses it before querying, so the
    // three rows of the last good selection are still there.
    for (const char *empresa : {"1 or 1=1", "9150'", "abc"}) {
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        Filtrar(f, QString::fromLatin1(empresa), true);
        EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(MensagemEmpresaSelecaoInvalida)) << empresa;
        EXPECT_EQ(f.Linhas().size(), 3) << empresa;
    }
    // The same conversion called directly: text that is no plain number throws, blanks around a
    // number are dropped, and an empty text gives 0, which stands for no company.
    EXPECT_THROW(EmpresaSelecao(QStringLiteral("1 or 1=1")), std::exception);
    EXPECT_EQ(EmpresaSelecao(QStringLiteral(" 12 ")), 12);
    EXPECT_EQ(EmpresaSelecao(QString()), 0);
    // The loop left "abc" in the field; a valid code has to be back before printing and before the
    // selection further down.
    f.Controle<QLineEdit>(QStringLiteral("P_EMP"))->setText(QStringLiteral("9150"));
    f.AlternarMarca(1);
    JavaTeste java;
    // Written after JavaTeste is built, so this file name is the one in force when the print looks
    // for the viewer. It names a jar that does not exist.
    GravarRegistroUsuario(QStringLiteral("ArquivoVisualizadorRelatorios"), QStringLiteral("nao-ha.jar"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    f.bbImprimirClick();
    // Put back right after the click and before the checks, so a failed check cannot leave the
    // wrong name in the setting.
    GravarRegistroUsuario(QStringLiteral("ArquivoVisualizadorRelatorios"), QString());
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("O visualizador de relatórios não foi encontrado")))
        << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    // The filter is removed on the way out through a failure too. If it stayed, the grid would
    // show only the marked row.
    EXPECT_FALSE(f.Filtrada());
    EXPECT_TRUE(f.Linhas().at(1).marcada);
    EXPECT_EQ(f.Grade->item(1, 0)->text(), QStringLiteral("X"));
    // The same filter again, with the same three rows, but they are new rows and come without
    // marks.
    f.bbSelecionarClick();
    EXPECT_EQ(CodigosMarcados(f.Linhas()), QString());
    EXPECT_EQ(f.Grade->item(1, 0)->text(), QString());
}

// Production orders: never "EX" nor "PD"; none marked says so; marked ones with the company.
TEST_F(SelecaoConsolidadaTest, OrdensDeProducaoSemExcluidasNemPendentes)
{
    JavaTeste java;
    TFormRelOrdProdCBConsolidado f;
    f.show();
    Filtrar(f, QStringLiteral("9150"), true);
    // 9162 and 9163 are of the same company and in any period, so only their statuses, EX and PD,
    // can have kept them out.
    EXPECT_EQ(Codigos(f), (QList<int>{9161, 9164}));
    // 9164 is from 4 March and falls outside a period ending on the 3rd.
    Filtrar(f, QStringLiteral("9150"), false, QDate(2024, 3, 1), QDate(2024, 3, 3));
    EXPECT_EQ(Codigos(f), (QList<int>{9161}));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    f.bbImprimirClick();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Selecione ao menos uma Ordem de Produção.")));
    // Row 0 is 9161, the only one left by the narrower period.
    f.AlternarMarca(0);
    f.bbImprimirClick();
    ASSERT_TRUE(java.esperarChamadas(1));
    const QStringList a = java.chamadas().back();
    // Compared from the end, since only the last two pairs matter here: the marked orders after a
    // leading 0, then the company they were filtered by. The loading report above sends no
    // company.
    EXPECT_EQ(a.mid(a.size() - 2), (QStringList{"P_OPCOD=0,9161", "P_EMP=9150"}));
}

} // namespace
