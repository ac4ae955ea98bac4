// The finance report windows: each opens by its menu key and its print reaches the viewer with
// the row's parameters in order; the particular rules (the "X" documents, the value's point,
// the fixed charge-type lists, the included accounts, the accounting and spreadsheet variants,
// the quoted operation types, the user's companies, the inactive accounts); bad input; one
// window per class and one viewer per print.
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/FormLAvanc.h"
#include "framework/session/Sessao.h"
#include "reports/JasperViewerTestes.h"
#include "reports/VisualizadorRelatorios.h"
#include "reports/windows/DefinicoesRelatoriosFinanceiros.h"
#include "reports/windows/JanelasRelatorios.h"
#include "shell/DespachoRotinas.h"
#include "support/BancoTeste.h"
#include "support/JanelaTeste.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTest>

namespace {

// Fixture shared by the tests below. SetUp makes partner 9127 the logged user and registers the
// report viewer and the report windows; TearDown deletes the windows left over and empties the
// process-wide state, so that one test does not see the user, handlers or queued dialog answers of
// another.
class RelatoriosFinanceirosTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // The "on conflict do nothing" lets the insert pass when partner 9127 already exists,
        // since SetUp runs again for each test.
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (9127, 'USUARIO RELATORIO') on conflict do nothing"));
        // This global is where the windows get the user from: it comes back as P_USU=9127 in the
        // printed arguments, and the rows put in usuemp further down link companies to the same
        // code.
        ParceiroUsuarioLogado = 9127;
        UsuarioLogado = QStringLiteral("zorvane");
        // Both registrations have to come before a test calls AbrirRotinaPorChave, which finds a
        // window by its menu key.
        RegistrarVisualizadorRelatorios();
        RegistrarJanelasRelatorios();
    }
    void TearDown() override
    {
        // topLevelWidgets() returns a list by value, hidden widgets included, so deleting windows
        // inside the loop does not disturb it and windows that were merely closed are found too.
        // Windows a test built on its own stack are gone before TearDown runs, so delete does not
        // reach them.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<TFormRelatorioParametros *>(w)) delete w;
        ParceiroUsuarioLogado = 0;
        UsuarioLogado.clear();
        // Empty handlers replace whatever was installed during the test, so that no later print
        // calls into objects that died with it.
        DefinirExibidorRelatorio({});
        DefinirExecutorJasperViewer({});
        RespondedorDialogos::instancia().limpar();
    }
    // Today according to DataHoraServidor() rather than the local clock, in the ISO form the date
    // parameters carry, such as 2024-01-02.
    static QString hoje() { return DataHoraServidor().date().toString(QStringLiteral("yyyy-MM-dd")); }
    // The window of the class open now (nullptr when none).
    static TFormRelatorioParametros *Aberta(const QString &classe)
    {
        // The report windows share one C++ type, so they are told apart by objectName, which holds
        // the class name. Closed windows are skipped through isVisible(). A second visible window
        // of the same class records a failure but does not stop the test; the last one found is
        // then returned.
        TFormRelatorioParametros *achada = nullptr;
        int n = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<TFormRelatorioParametros *>(w); f && f->objectName() == classe && f->isVisible()) {
                achada = f;
                ++n;
            }
        EXPECT_LE(n, 1) << classe.toStdString();
        return achada;
    }
    // Value of the first pair with this name. A missing parameter gives "<ausente>", which keeps
    // it distinct from one sent empty or as "0".
    static QString Valor(const TParametros &pares, const char *nome)
    {
        for (const auto &[n, v] : pares)
            if (n == QLatin1String(nome)) return v;
        return QStringLiteral("<ausente>");
    }
    // Names in the order they are sent; the tests compare positions in this list, so it must not
    // be sorted or stripped of duplicates.
    static QStringList Nomes(const TParametros &pares)
    {
        QStringList r;
        for (const auto &p : pares) r << p.first;
        return r;
    }
    // Types into an edit and leaves it, as the user does.
    static void Digitar(QLineEdit *e, const QString &texto)
    {
        // setText() neither validates the text nor emits editingFinished, so the signal is emitted
        // by hand to run what the window does when an edit is left, such as turning the value's
        // comma into a point. It needs no focus and no visible window.
        e->setText(texto);
        emit e->editingFinished();
    }
};

// One expected print: the menu key that opens the window, the objectName it must have, the
// report's name under the "relatorios" folder and the "name=value" arguments in sending order.
struct LinhaJanela {
    const char *chave;
    const char *classe;
    const char *relatorio;
    QStringList parametros;   // after P_USU; "$d" is today
};

TEST_F(RelatoriosFinanceirosTest, CadaJanelaAbrePelaChaveEImprimeALinhaDoRelatorio)
{
    const QString d = hoje();
    // The cost-centre and account-group windows share this head and the tail below. They are kept
    // apart because the group window puts P_AGRUP between the two, after P_CXB and before P_CONTA,
    // while the cost-centre window adds P_CCRINI and P_CCRFIM at the very end.
    const QStringList pagarCC = {"P_DTQD1=N", "P_TPDT1=0", "P_DTDE1=$d", "P_DTATE1=$d", "P_DTQD2=N", "P_TPDT2=1", "P_DTDE2=$d", "P_DTATE2=$d",
                                 "P_EMP=0",   "P_PAR=0",   "P_TC=0",      "P_FUNCBAI=0", "P_CXB=0"};
    const QStringList pagarCCFim = {"P_CONTA=0", "P_NF=0", "P_DOCNUM=0", "P_VL=0", "P_OBS=0", "P_CLASSIF=0", "P_CLASSIFORDEM=D",
                                    "P_CC=0", "P_NOTAINI=0", "P_NOTAFIM=0", "P_SITCONTA=0"};
    const LinhaJanela linhas[] = {
        {"formrelcpagaberto", "TFormRelCPagAberto", "zb_conta_pag_aberto",
         {"P_DTQD=N", "P_TPDT=0", "P_DTDE=$d", "P_DTATE=$d", "P_EMP=0", "P_PAR=0", "P_USUFUN=0", "P_SIT=0", "P_CONTA=0", "P_COB=0", "P_NF=X",
          "P_DOCNUM=X", "P_VL=0", "P_OBS=0", "P_AGRUP=0", "P_CLASSIF=0", "P_CLASSIFORDEM=D", "P_SITCONTA=0", "P_CC=0", "P_GRUPOCLI=0",
          "P_TCTDOC=0"}},
        {"formrelcpagquitado", "TFormRelCPagQuitado", "zb_conta_pag_quitada",
         {"P_DTQD1=N", "P_TPDT1=0", "P_DTDE1=$d", "P_DTATE1=$d", "P_DTQD2=N", "P_TPDT2=1", "P_DTDE2=$d", "P_DTATE2=$d", "P_EMP=0", "P_PAR=0",
          "P_TC=0", "P_FUNCBAI=0", "P_CXB=0", "P_AGRUP=0", "P_CONTA=0", "P_NF=0", "P_DOCNUM=0", "P_VL=0", "P_OBS=0", "P_CLASSIF=0",
          "P_CLASSIFORDEM=D", "P_CC=0", "P_NOTAINI=0", "P_NOTAFIM=0", "P_GRUPOCLI=0", "P_GRUPOCONTA=0"}},
        {"formrelcrecebaberto", "TFormRelCRecebAberto", "zb_creceb_aberto",
         {"P_DTQD1=N", "P_DTDE1=$d", "P_DTATE1=$d", "P_DTQD2=N", "P_DTDE2=$d", "P_DTATE2=$d", "P_EMP=0", "P_CLI=0", "P_GRUPOCLI=0", "P_RCA=0",
          "P_NF=0", "P_DOCNUM=0", "P_NNUM=0", "P_POSICAO=0", "P_TCTDOC=Todos", "P_CARCOD=0", "P_CONTAG=0", "P_CARTCLI=0", "P_CRFORN=CRO",
          "P_CRVALE=CRV", "P_CRCLI=CRC", "P_COB=0", "P_CART=0", "P_SIT=0", "P_CUSTODIA=0", "P_DEPOSITAR=0", "P_ANTECIPAR=0",
          "P_ANTECIPARPERIODO=0", "P_CC=0", "P_AVALISTA=0", "P_AGRUP=0", "P_CLASSIF=0", "P_AV=0", "P_LOC=0", "P_VL=0", "P_RENE=N"}},
        {"formrelcrecebquitado", "TFormRelCRecebQuitado", "zb_creceb_quitada",
         {"P_DTQD1=N", "P_TPDT1=1", "P_DTDE1=$d", "P_DTATE1=$d", "P_DTQD2=N", "P_TPDT2=1", "P_DTDE2=$d", "P_DTATE2=$d", "P_EMP=0",
          "P_CRFORN=CRO", "P_CRVALE=CRV", "P_CRCLI=CRC", "P_CLI=0", "P_GRUPOCLI=0", "P_RCA=0", "P_NF=0", "P_DOCNUM=0", "P_NNUM=0",
          "P_TCTDOC=0", "P_CARCOD=0", "P_FUNCBAI=0", "P_CONTA=0", "P_TC=0", "P_CC=0", "P_AGRUP=0", "P_STA=0", "P_CLASSIF=0", "P_VALOR=0",
          "P_CAIXA=0"}},
        {"formreldemonstrativoconta", "TFormRelDemonstrativoConta", "zb_demonstrativo_conta",
         {"P_DTDE=$d", "P_DTATE=$d", "P_EMP=0", "P_GRUPOCONTA=0", "P_CONTA=0", "P_APR=0"}},
        {"formrelcpagresumo", "TFormRelCPagResumo", "zb_cpag_resumo",
         {"P_DTQD=N", "P_TPDT=0", "P_DTDE=$d", "P_DTATE=$d", "P_EMP=0", "P_SIT=0", "P_FORN=0", "P_GCONTA=0", "P_CONTA=0", "P_APR=1"}},
        {"formreldemfluxocaixa", "TFormRelDemFluxoCaixa", "zb_demonstrativo_fluxo_caixa", {"P_DTDE=$d", "P_DTATE=$d", "P_EMP=0", "P_APR=1"}},
        {"formrelcrecebabertocob", "TFormRelCRecebAbertoCob", "zb_creceb_aberto_cob",
         {"P_DTQD1=N", "P_DTDE1=$d", "P_DTATE1=$d", "P_DTQD2=N", "P_DTDE2=$d", "P_DTATE2=$d", "P_EMP=0", "P_CLI=0", "P_GRUPOCLI=0", "P_RCA=0",
          "P_LOC=0", "P_NF=0", "P_DOCNUM=0", "P_NNUM=0", "P_CARTCLI=0", "P_CRFORN=CRO", "P_CRVALE=CRV", "P_CRCLI=CRC", "P_SUP=0",
          "P_TCTDOC=Todos", "P_SIT=0", "P_COB=0", "P_CART=0", "P_STA=0", "P_STACLI=0", "P_AGRUP=0", "P_CLASSIF=0"}},
        {"formrelhisttitulos", "TFormRelHistTitulos", "zb_historico_titulos",
         {"P_DTDE=$d", "P_DTATE=$d", "P_DTQD=N", "P_EMP=0", "P_CLI=0", "P_TC=0", "P_DOC=0", "P_NOSSONUM=0", "P_TITULO=0", "P_PARC=0"}},
        {"formrelrelacaofinanceiroxfaturado", "TFormRelFatXFinanceiro", "zb_consulta_faturado_x_financeiro",
         {"P_DTQD=N", "P_TPDT=0", "P_DTDE=$d", "P_DTATE=$d", "P_EMP=0", "P_FORN=0", "P_GRUPOCLI=0", "P_ORDEM=1", "P_OPNF=0", "P_TOPNFA=S",
          "P_TOPNF='0'", "P_PAR=0", "P_COB=0", "P_PLPG=0", "P_NFSTA=0", "P_NF=0", "P_SERIE=0", "P_ESPECIE=0", "P_CARCOD=0"}},
        {"formrelfrete", "TFormRelFrete", "zb_relacao_frete",
         {"P_DTQD=N", "P_TPDT=0", "P_DTDE=$d", "P_DTATE=$d", "P_EMP=0", "P_FORN=0", "P_COB=0", "P_OPNF=0", "P_TFRETE=0"}},
        {"formrelcpagcentrocusto", "TFormRelCPagCentroCusto", "zb_conta_pag_centro_custo", pagarCC + pagarCCFim + QStringList{"P_CCRINI=0", "P_CCRFIM=0"}},
        {"formrelcpaggrupoconta", "TFormRelCPagGrupoConta", "zb_conta_pag_grupo_conta", pagarCC + QStringList{"P_AGRUP=0"} + pagarCCFim},
    };
    // A window added to the definitions without a row here, or removed from them, stops the test
    // at this point.
    ASSERT_EQ(std::size(linhas), size_t(DefinicoesRelatoriosFinanceiros().size()));
    JavaTeste java;
    // Running total over the loop, because java keeps the calls of earlier windows: the third
    // window waits for three calls, not for one.
    int impressos = 0;
    for (const LinhaJanela &l : linhas) {
        SCOPED_TRACE(l.chave);
        ASSERT_TRUE(AbrirRotinaPorChave(QString::fromLatin1(l.chave)));
        TFormRelatorioParametros *f = Aberta(QString::fromLatin1(l.classe));
        ASSERT_TRUE(f);
        // Proves that the key opened the window built from the definition with that same key, and
        // not just one with the right objectName.
        EXPECT_EQ(f->Definicao().chave, QString::fromLatin1(l.chave));
        EXPECT_EQ(f->bbImprimir->text(), QStringLiteral("&Imprimir"));
        EXPECT_TRUE(f->Panel5->text().endsWith(u']'));
        // Button 1 is the PDF format, which gives the "PDF" argument expected below; button 0 is
        // the viewer and button 2 the spreadsheet.
        f->BotoesFormato->button(1)->setChecked(true);
        // The answer is queued before the click because printing to a file ends in a message that
        // waits for it.
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        f->bbImprimir->click();
        ASSERT_TRUE(java.esperarChamadas(++impressos));
        // Fixed layout of the viewer's command line: the report path is item 3 and the format item
        // 4, which other tests read by position. P_USU follows the fixed items and comes before
        // the window's own parameters.
        QStringList esperado{"-jar", java.arquivo(), ConexaoRelatorios(), java.pasta() + "/relatorios/" + QString::fromLatin1(l.relatorio), "PDF", "N",
                             "P_USU=9127"};
        // Taken by copy because replace() changes the string in place and the table is const:
        // "P_DTDE=$d" becomes, say, "P_DTDE=2024-01-02", while entries without the mark pass
        // unchanged.
        for (QString p : l.parametros) esperado << p.replace(QStringLiteral("$d"), d);
        EXPECT_EQ(java.chamadas().back(), esperado);
        // The message of this print is awaited before the window closes, so that it does not
        // arrive while the next one is being tested; the count is cumulative here as well.
        ASSERT_TRUE(JavaTeste::esperarMensagens(impressos));
        // Closing makes the window invisible, which takes it out of what Aberta() counts.
        f->close();
    }
}

TEST_F(RelatoriosFinanceirosTest, CabecalhosETitulos)
{
    // Pairs a definition with the literal heading it must show. The spacing is part of the
    // comparison, including where no space or two spaces stand before the version bracket.
    struct Caso {
        TDefinicaoJanelaRelatorio d;
        const char *cabecalho;
    } casos[] = {
        {DefinicaoRelCPagAberto(), "RELATÓRIO DE CONTAS A PAGAR EM ABERTO [v26.07.21.1]"},
        {DefinicaoRelCPagQuitado(), "RELATÓRIO DE CONTAS A PAGAR QUITADO [v25.09.01.1]"},
        {DefinicaoRelCRecebAberto(), "RELATÓRIO DE CONTAS A RECEBER EM ABERTO [v25.10.01.1]"},
        {DefinicaoRelCRecebQuitado(), "RELATÓRIO DE CONTAS A RECEBER QUITADAS [v26.07.31.1]"},
        {DefinicaoRelDemonstrativoConta(), "RELATÓRIO DEMONSTRATIVO DE CONTA[v21.04.30.1]"},
        {DefinicaoRelCPagResumo(), "RELATÓRIO DE CONTAS A PAGAR RESUMO [v25.07.30.1]"},
        {DefinicaoRelDemFluxoCaixa(), "RELATÓRIO DEMONSTRATIVO DE FLUXO DE CAIXA [v16.10.31.1]"},
        {DefinicaoRelCRecebAbertoCob(), "RELATÓRIO DE CONTAS A RECEBER EM ABERTO - COBRANÇA  [v26.07.08.1]"},
        {DefinicaoRelHistTitulos(), "RELATÓRIO DE HISTÓRICO DE OCORRÊNCIA DE TÍTULOS [v23.02.20.1]"},
        {DefinicaoRelFatXFinanceiro(), "RELATÓRIO - RELAÇÃO DE FATURADO VS FINANCEIRO [v24.06.28.01]"},
        {DefinicaoRelFrete(), "RELATÓRIO DE FRETE [v25.07.15.1]"},
        {DefinicaoRelCPagCentroCusto(), "RELATÓRIO DE CONTAS A PAGAR POR CENTRO DE CUSTO [v22.07.01.1]"},
        {DefinicaoRelCPagGrupoConta(), "RELATÓRIO DE CONTAS A PAGAR POR GRUPO DE CONTAS [v19.08.19.1]"},
    };
    for (const Caso &c : casos) {
        // The window is built but not shown, so the heading and the title must already be in place
        // when the constructor returns.
        TFormRelatorioParametros f(c.d);
        // fromUtf8 is needed for the accented letters: read as Latin-1, the "Ó" of RELATÓRIO would
        // turn into two characters.
        EXPECT_EQ(f.Panel5->text(), QString::fromUtf8(c.cabecalho));
        EXPECT_EQ(f.windowTitle(), c.d.titulo);
    }
}

// Every lookup of the thirteen windows asks the database what it names: its list answers for
// "%" and its describe for a code, with the user bound where the lookup binds it.
TEST_F(RelatoriosFinanceirosTest, ConsultasDosLookupsValem)
{
    int consultas = 0;
    for (const TDefinicaoJanelaRelatorio &d : DefinicoesRelatoriosFinanceiros()) {
        for (const TFiltroRelatorio &f : d.filtros) {
            SCOPED_TRACE((d.classe + u' ' + f.parametro).toStdString());
            // Bound after the pattern or the code, so in a lookup limited to the user the first
            // value is what was typed and the second is the user's partner code.
            const QVariantList extra = f.doUsuario ? QVariantList{9127} : QVariantList{};
            if (!f.sqlLista.isEmpty()) {
                // The list becomes a subquery, and a semicolon inside the parentheses would be a
                // syntax error, so a final one is cut from this copy. Counting the rows makes the
                // database run the whole query, while the number itself does not matter: a lookup
                // that finds nothing passes as well.
                QString lista = f.sqlLista.trimmed();
                if (lista.endsWith(u';')) lista.chop(1);
                EXPECT_NO_THROW(SelecionarValor(QStringLiteral("select count(*) from (") + lista + QStringLiteral(") x"),
                                                QVariantList{QStringLiteral("%")} + extra));
                ++consultas;
            }
            if (!f.sqlDescricao.isEmpty()) {
                // The code is bound as the kind of value the edit takes, a number where letters
                // are refused and text elsewhere, because a text bound against a numeric column
                // could fail for that reason alone. The code does not have to exist.
                const QVariant codigo = f.somenteNumeros ? QVariant(1) : QVariant(QStringLiteral("CT"));
                EXPECT_NO_THROW(SelecionarValor(f.sqlDescricao, QVariantList{codigo} + extra));
                ++consultas;
            }
            // These queries are run with nothing bound, so one that expected a value would fail
            // here. They are not added to the count below.
            if (!f.sqlValores.isEmpty()) { EXPECT_NO_THROW(SelecionarValor(f.sqlValores)); }
        }
    }
    // Keeps the test from passing without having run much: with no definitions, or with lookups
    // that lost their SQL, the loops would end with no failure at all.
    EXPECT_GT(consultas, 100);
}

// The builder's own forms, headless: "X" + trimmed text, emptiness of a code, quoted code
// lists (quotes inside doubled), a pair sent with one report only.
TEST_F(RelatoriosFinanceirosTest, FormasDosValoresSemJanela)
{
    // Text filter with a prefix: the text is trimmed and then prefixed, so " 12 " gives "X12" and
    // an empty text still gives "X" instead of "0".
    TFiltroRelatorio x;
    x.tipo = TTipoFiltro::Texto;
    x.parametro = QStringLiteral("P_NF");
    x.prefixo = QStringLiteral("X");
    // Sends no code, just whether there is one: "S" when the text is empty and "N" otherwise.
    TFiltroRelatorio vazio;
    vazio.tipo = TTipoFiltro::LookupVazio;
    vazio.parametro = QStringLiteral("P_TOPNFA");
    // Quoted list for use inside SQL. With no code it is '0'; with one code it is '0' followed by
    // that code, as in '0','12'; with the text "VÁRIOS" it is the ticked codes alone, as in
    // 'CT','VE'.
    TFiltroRelatorio codigos;
    codigos.tipo = TTipoFiltro::CodigosSQL;
    codigos.parametro = QStringLiteral("P_TOPNF");
    TFiltroRelatorio so;
    so.tipo = TTipoFiltro::Indice;
    so.parametro = QStringLiteral("P_SIT");
    // For a report outside this list the pair is left out completely, not sent empty, which is why
    // the "r2" cases expect no P_SIT.
    so.somenteRelatorios = {QStringLiteral("r1")};
    // Each case gives one and the same value to the four filters, so its expected list shows how
    // each kind reads the same text and code list.
    struct Caso {
        QString texto, codigosSQL, relatorio;
        QStringList esperado;
    } casos[] = {
        {QString(), QString(), QStringLiteral("r1"), {"P_NF=X", "P_TOPNFA=S", "P_TOPNF='0'", "P_SIT=0"}},
        {QStringLiteral(" 12 "), QStringLiteral("'12'"), QStringLiteral("r2"), {"P_NF=X12", "P_TOPNFA=N", "P_TOPNF='0','12'"}},
        {QStringLiteral("A'B"), QStringLiteral("'A''B'"), QStringLiteral("r1"), {"P_NF=XA'B", "P_TOPNFA=N", "P_TOPNF='0','A''B'", "P_SIT=0"}},
        {QStringLiteral("VÁRIOS"), QStringLiteral("'CT','VE'"), QStringLiteral("r2"), {"P_NF=XVÁRIOS", "P_TOPNFA=N", "P_TOPNF='CT','VE'"}},
    };
    for (const Caso &c : casos) {
        TValorFiltro v;
        v.texto = c.texto;
        v.codigosSQL = c.codigosSQL;
        QStringList pares;
        // Filters and values are parallel lists, the value at one position belonging to the filter
        // at that position, and the pairs must come out in the filters' order.
        for (const auto &[n, valor] : ParametrosFiltros({x, vazio, codigos, so}, {v, v, v, v}, TDestinoParametros::Visualizador, c.relatorio))
            pares << n + u'=' + valor;
        EXPECT_EQ(pares, c.esperado) << c.texto.toStdString();
    }
}

// Open payables: the documents as "X" + text; the value's comma becomes a point when the
// edit is left, sent as a pattern by the payables windows and as text by the receivables ones;
// "Tipo de Cobrança" on "Todos" in its three forms.
TEST_F(RelatoriosFinanceirosTest, DocumentosValorETipoDeCobranca)
{
    TFormRelatorioParametros pagar(DefinicaoRelCPagAberto());
    EXPECT_EQ(Valor(pagar.Parametros(), "P_NF"), QStringLiteral("X"));
    EXPECT_EQ(Valor(pagar.Parametros(), "P_DOCNUM"), QStringLiteral("X"));
    // The outer spaces go, giving X123, while the space inside "CH 9" below stays.
    Digitar(pagar.Controle<QLineEdit>(QStringLiteral("P_NF")), QStringLiteral(" 123 "));
    Digitar(pagar.Controle<QLineEdit>(QStringLiteral("P_DOCNUM")), QStringLiteral("CH 9"));
    EXPECT_EQ(Valor(pagar.Parametros(), "P_NF"), QStringLiteral("X123"));
    EXPECT_EQ(Valor(pagar.Parametros(), "P_DOCNUM"), QStringLiteral("XCH 9"));
    auto *tipo = pagar.Controle<QComboBox>(QStringLiteral("P_TCTDOC"));
    ASSERT_TRUE(tipo);
    EXPECT_EQ(tipo->currentText(), QStringLiteral("Todos"));
    EXPECT_EQ(Valor(pagar.Parametros(), "P_TCTDOC"), QStringLiteral("0"));
    tipo->setCurrentText(QStringLiteral("CHPR"));
    EXPECT_EQ(Valor(pagar.Parametros(), "P_TCTDOC"), QStringLiteral("CHPR"));

    TFormRelatorioParametros aberto(DefinicaoRelCRecebAberto());
    EXPECT_EQ(Valor(aberto.Parametros(), "P_TCTDOC"), QStringLiteral("Todos"));
    TFormRelatorioParametros quitado(DefinicaoRelCRecebQuitado());
    EXPECT_EQ(Valor(quitado.Parametros(), "P_TCTDOC"), QStringLiteral("0"));
    quitado.Controle<QComboBox>(QStringLiteral("P_TCTDOC"))->setCurrentText(QStringLiteral("VL"));
    EXPECT_EQ(Valor(quitado.Parametros(), "P_TCTDOC"), QStringLiteral("16"));

    TFormRelatorioParametros pagos(DefinicaoRelCPagQuitado());
    TFormRelatorioParametros centro(DefinicaoRelCPagCentroCusto());
    TFormRelatorioParametros grupo(DefinicaoRelCPagGrupoConta());
    // Not every payables window changes the comma: open and settled payables send "10,5" as
    // %10.5%, but the cost-centre and account-group windows keep it, so "150,00" goes as %150,00%.
    // The cases with empty text come after the same edits were filled and show that a cleared edit
    // goes back to a plain 0, without percent signs.
    struct Caso {
        TFormRelatorioParametros *f;
        const char *parametro;
        const char *digitado;
        const char *enviado;
    } casos[] = {
        {&pagar, "P_VL", "10,5", "%10.5%"},    {&pagos, "P_VL", "10,5", "%10.5%"},   {&aberto, "P_VL", "10,5", "10.5"},
        {&quitado, "P_VALOR", "10,5", "10.5"}, {&aberto, "P_VL", "", "0"},           {&pagar, "P_VL", "", "0"},
        {&centro, "P_VL", "150,00", "%150,00%"}, {&grupo, "P_VL", "150,00", "%150,00%"},
    };
    for (const Caso &c : casos) {
        auto *e = c.f->Controle<QLineEdit>(QString::fromLatin1(c.parametro));
        ASSERT_TRUE(e) << c.parametro;
        // Done through Digitar and not plain setText, since the change from comma to point happens
        // when the edit is left.
        Digitar(e, QString::fromLatin1(c.digitado));
        EXPECT_EQ(Valor(c.f->Parametros(), c.parametro), QString::fromLatin1(c.enviado)) << c.f->Definicao().classe.toStdString();
    }
}

// Settled receivables: the accounting report with the same parameters; the included accounts;
// two accounts chosen in the list.
TEST_F(RelatoriosFinanceirosTest, RecebidasContabilContasIncluidasEVariasContas)
{
    // Three accounts are inserted but just 4 and 7 are ticked below, so 8 shows that an unticked
    // row stays out of the value.
    ExecutarComando(QStringLiteral("insert into conta (conta_id, conta_descricao) values (4, 'ALUGUEL Z'), (7, 'ENERGIA Z'), "
                                   "(8, 'AGUA Z') on conflict do nothing"));
    TFormRelatorioParametros f(DefinicaoRelCRecebQuitado());
    ASSERT_TRUE(f.cbVariante);
    EXPECT_EQ(f.cbVariante->text(), QStringLiteral("Emitir relatório Contábil"));
    EXPECT_FALSE(f.cbVariante->isChecked());
    // Taken before the variant is ticked. Comparing the whole list afterwards proves that the
    // accounting option changes the report's name and neither a value nor the order.
    const TParametros antes = f.Parametros();
    EXPECT_EQ(f.NomeRelatorio(), QStringLiteral("zb_creceb_quitada"));
    f.cbVariante->setChecked(true);
    EXPECT_EQ(f.NomeRelatorio(), QStringLiteral("zb_creceb_quitada_contabil"));
    EXPECT_EQ(f.Parametros(), antes);
    {
        // Lives in its own block so that the print recorder is gone before the window is used for
        // the rest of the test.
        JavaTeste java;
        f.bbImprimirClick();
        ASSERT_TRUE(java.esperarChamadas(1));
        EXPECT_EQ(java.chamadas().back().value(3), java.pasta() + QStringLiteral("/relatorios/zb_creceb_quitada_contabil"));
    }
    for (const char *p : {"P_CRFORN", "P_CRVALE", "P_CRCLI"}) f.Controle<QCheckBox>(QString::fromLatin1(p))->setChecked(false);
    const TParametros sem = f.Parametros();
    // Positions 9 to 11 come after the eight date parameters and P_EMP. Unticked kinds keep their
    // places and send "0" instead of CRO, CRV and CRC; they are not dropped. The count also shows
    // that Parametros() does not include P_USU, which is added at printing.
    EXPECT_EQ(Nomes(sem).mid(9, 3), (QStringList{"P_CRFORN", "P_CRVALE", "P_CRCLI"}));
    for (const char *p : {"P_CRFORN", "P_CRVALE", "P_CRCLI"}) EXPECT_EQ(Valor(sem, p), QStringLiteral("0")) << p;

    f.show();
    const int i = f.IndiceFiltro(QStringLiteral("P_CONTA"));
    // Queued before the button is clicked, because the list is open during click() and the next
    // line already reads the result. The ASSERT inside the lambda leaves just the lambda, not the
    // test.
    RespondedorDialogos::instancia().responderCom([](QWidget *d) {
        auto *l = qobject_cast<TFormLAvanc *>(d);
        ASSERT_TRUE(l);
        QAbstractItemModel *m = l->DBGridB->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            // Column 1 holds the code in this list. The row is made current first because
            // marcarDesmarcar() takes no row and works on the current one.
            const QString codigo = m->index(r, 1).data().toString();
            if (codigo == QLatin1String("4") || codigo == QLatin1String("7")) {
                l->DBGridB->setCurrentIndex(m->index(r, 0));
                l->marcarDesmarcar();
            }
        }
        // Return confirms the ticked rows and closes the list.
        QTest::keyClick(l->DBGridB, Qt::Key_Return);
    });
    f.BotaoFiltro(i)->click();
    // With more than one row ticked, the edit shows this word instead of a code and the codes
    // themselves travel in the parameter as "4,7".
    EXPECT_EQ(qobject_cast<QLineEdit *>(f.ControleFiltro(i))->text(), QStringLiteral("VÁRIOS"));
    QStringList contas = Valor(f.Parametros(), "P_CONTA").split(u',');
    // Sorted because the order of the codes follows the list's rows, which the test does not fix.
    contas.sort();
    EXPECT_EQ(contas, (QStringList{"4", "7"}));
}

// Payables by account group: the account groups ticked go as their comma list.
TEST_F(RelatoriosFinanceirosTest, GruposDeContaMarcados)
{
    TFormRelatorioParametros f(DefinicaoRelCPagQuitado());
    const int i = f.IndiceFiltro(QStringLiteral("P_GRUPOCONTA"));
    // The state set by hand below exists just for lookups that accept several rows, so that is
    // checked first.
    ASSERT_TRUE(f.LookupFiltro(i)->MultiplaSelecao);
    // Sets by hand what a multiple choice leaves behind: the word in the code edit and the codes
    // in the description edit. When the code edit reads "VÁRIOS", the value is taken from the
    // description, so the two edits have to change together.
    qobject_cast<QLineEdit *>(f.ControleFiltro(i))->setText(QStringLiteral("VÁRIOS"));
    qobject_cast<QLineEdit *>(f.DescricaoFiltro(i))->setText(QStringLiteral("2,5"));
    EXPECT_EQ(Valor(f.Parametros(), "P_GRUPOCONTA"), QStringLiteral("2,5"));
}

// Open receivables for collection: the spreadsheet report takes no "Situação".
TEST_F(RelatoriosFinanceirosTest, CobrancaEmPlanilhaSemSituacao)
{
    JavaTeste java;
    TFormRelatorioParametros f(DefinicaoRelCRecebAbertoCob());
    // One print per format button. The spreadsheet goes first and the others follow on the same
    // window, which shows that P_SIT comes back and the report's name is restored once the format
    // changes.
    struct Caso {
        int item;
        const char *relatorio;
        int formato;
        const char *textoFormato;
        bool situacao;
    } casos[] = {{2, "zb_creceb_aberto_cob_excel", 2, "XLS", false}, {1, "zb_creceb_aberto_cob", 1, "PDF", true},
                 {0, "zb_creceb_aberto_cob", 0, "VIS", true}};
    int n = 0;
    for (const Caso &c : casos) {
        f.BotoesFormato->button(c.item)->setChecked(true);
        EXPECT_EQ(f.NomeRelatorio(), QString::fromLatin1(c.relatorio));
        EXPECT_EQ(f.Formato(), c.formato);
        const QStringList nomes = Nomes(f.Parametros());
        EXPECT_EQ(nomes.contains(QStringLiteral("P_SIT")), c.situacao) << c.relatorio;
        // Checks the place and not just the presence: P_SIT stands between P_TCTDOC and P_COB, and
        // when it is left out P_COB must follow P_TCTDOC directly, with no gap or empty pair.
        if (c.situacao) { EXPECT_EQ(nomes.indexOf(QStringLiteral("P_SIT")), nomes.indexOf(QStringLiteral("P_TCTDOC")) + 1); }
        if (c.situacao) EXPECT_EQ(nomes.indexOf(QStringLiteral("P_COB")), nomes.indexOf(QStringLiteral("P_SIT")) + 1);
        else EXPECT_EQ(nomes.indexOf(QStringLiteral("P_COB")), nomes.indexOf(QStringLiteral("P_TCTDOC")) + 1);
        // Formats 1 and 2 end in a message that needs an answer; the viewer, format 0, shows none,
        // and an answer queued for it would be left for the next dialog.
        if (c.formato) RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        f.bbImprimirClick();
        ASSERT_TRUE(java.esperarChamadas(++n));
        const QStringList a = java.chamadas().back();
        EXPECT_EQ(a.value(3), java.pasta() + QStringLiteral("/relatorios/") + QString::fromLatin1(c.relatorio));
        EXPECT_EQ(a.value(4), QString::fromLatin1(c.textoFormato));
        // Checks the arguments that really went out, since the list read above came from
        // Parametros() and not from the print. QStringList::contains compares whole items.
        EXPECT_EQ(a.contains(QStringLiteral("P_SIT=0")), c.situacao);
        if (c.formato) JavaTeste::esperarMensagens(1);
        // Drops answers and messages of this format so that the next one starts from nothing.
        RespondedorDialogos::instancia().limpar();
    }
    // The window is now back on the viewer format; its three kinds send "0" when unticked, as in
    // settled receivables.
    for (const char *p : {"P_CRFORN", "P_CRVALE", "P_CRCLI"}) f.Controle<QCheckBox>(QString::fromLatin1(p))->setChecked(false);
    for (const char *p : {"P_CRFORN", "P_CRVALE", "P_CRCLI"}) EXPECT_EQ(Valor(f.Parametros(), p), QStringLiteral("0")) << p;
}

// Invoiced against financial: the operation types as quoted codes, letters typed; the
// companies of the logged user only; the loading last.
TEST_F(RelatoriosFinanceirosTest, TiposDeOperacaoEEmpresasDoUsuario)
{
    // Companies 9132 and 9133 each miss a single condition: 9132 is active but not linked to the
    // user, and 9133 is linked but inactive. If one of the two conditions left the query, the
    // matching company would show up.
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parsit) values (9131, 'EMPRESA COM ACESSO Z', 'A'), "
                                   "(9132, 'EMPRESA SEM ACESSO Z', 'A'), (9133, 'EMPRESA INATIVA Z', 'I') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into emp (empparcod) values (9131), (9132), (9133) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into usuemp (usuempfunparcod, usuempempparcod) values (9127, 9131), (9127, 9133) on conflict do nothing"));
    auto *f = new TFormRelatorioParametros(DefinicaoRelFatXFinanceiro());
    AtivarJanela(f);
    // The pointer turns null if the window is destroyed earlier, and deleting null does nothing,
    // so the delete at the end holds in both cases.
    QPointer<TFormRelatorioParametros> guarda(f);
    auto *tipo = f->Controle<QLineEdit>(QStringLiteral("P_TOPNF"));
    ASSERT_TRUE(tipo);
    // Two parameters read one edit: P_TOPNFA tells whether it is empty and P_TOPNF carries the
    // codes, so a change to this edit has to be checked in both.
    EXPECT_EQ(f->ControleFiltro(f->IndiceFiltro(QStringLiteral("P_TOPNFA"))), tipo);
    EXPECT_EQ(Valor(f->Parametros(), "P_TOPNFA"), QStringLiteral("S"));
    EXPECT_EQ(Valor(f->Parametros(), "P_TOPNF"), QStringLiteral("'0'"));
    // letters reach the code edit of the operation type, not those of numeric codes
    tipo->setFocus();
    // Real key presses pass through the edit's validator, which setText() would skip, so this is
    // what proves that letters are accepted.
    QTest::keyClicks(tipo, QStringLiteral("CT"));
    EXPECT_EQ(tipo->text(), QStringLiteral("CT"));
    // Moving the focus away is what looks the code up and fills in the description. The test
    // inserts no operation types, so the test database must already hold CT with the description
    // expected below, and VE for the list.
    f->Controle<QLineEdit>(QStringLiteral("P_COB"))->setFocus();
    auto *descricaoTipo = qobject_cast<QLineEdit *>(f->DescricaoFiltro(f->IndiceFiltro(QStringLiteral("P_TOPNF"))));
    EXPECT_EQ(descricaoTipo->text(), QStringLiteral("CONHECIMENTO DE TRANSPORTE"));
    EXPECT_EQ(Valor(f->Parametros(), "P_TOPNFA"), QStringLiteral("N"));
    EXPECT_EQ(Valor(f->Parametros(), "P_TOPNF"), QStringLiteral("'0','CT'"));
    // two types ticked in the list
    RespondedorDialogos::instancia().responderCom([](QWidget *d) {
        auto *l = qobject_cast<TFormLAvanc *>(d);
        ASSERT_TRUE(l);
        QAbstractItemModel *m = l->DBGridB->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            // Trimmed so that padding around a code does not hide the match.
            const QString codigo = m->index(r, 1).data().toString().trimmed();
            if (codigo == QLatin1String("CT") || codigo == QLatin1String("VE")) {
                l->DBGridB->setCurrentIndex(m->index(r, 0));
                l->marcarDesmarcar();
            }
        }
        QTest::keyClick(l->DBGridB, Qt::Key_Return);
    });
    f->BotaoFiltro(f->IndiceFiltro(QStringLiteral("P_TOPNF")))->click();
    EXPECT_EQ(tipo->text(), QStringLiteral("VÁRIOS"));
    EXPECT_EQ(Valor(f->Parametros(), "P_TOPNFA"), QStringLiteral("N"));
    // Codes ticked in the list go without the leading '0' that a single typed code gets: 'CT','VE'
    // here against '0','CT' above.
    QStringList tipos = Valor(f->Parametros(), "P_TOPNF").split(u',');
    tipos.sort();
    EXPECT_EQ(tipos, (QStringList{"'CT'", "'VE'"}));
    EXPECT_EQ(Nomes(f->Parametros()).constLast(), QStringLiteral("P_CARCOD"));
    // a quote typed in a code stays doubled in the quoted list
    tipo->setText(QStringLiteral("A'"));
    // The typed A' becomes A'' and is then wrapped in quotes, which gives 'A'''. The text set by
    // hand also replaces the earlier multiple choice: CT and VE must not remain in the value.
    EXPECT_EQ(Valor(f->Parametros(), "P_TOPNF"), QStringLiteral("'0','A'''"));
    EXPECT_EQ(f->Controle<QLineEdit>(QStringLiteral("P_COB"))->maxLength(), 3);
    EXPECT_EQ(f->Controle<QLineEdit>(QStringLiteral("P_PLPG"))->maxLength(), 3);

    // companies: the user's active one is described, the others are not found
    const int e = f->IndiceFiltro(QStringLiteral("P_EMP"));
    auto *empresa = qobject_cast<QLineEdit *>(f->ControleFiltro(e));
    auto *descricao = qobject_cast<QLineEdit *>(f->DescricaoFiltro(e));
    // The list dialog took the activation, and without an active window the focus changes below
    // would not behave as they do for a user.
    AtivarJanela(f);
    empresa->setFocus();
    empresa->setText(QStringLiteral("9131"));
    f->Controle<QLineEdit>(QStringLiteral("P_FORN"))->setFocus();
    EXPECT_EQ(descricao->text(), QStringLiteral("EMPRESA COM ACESSO Z"));
    QStringList listadas;
    // Both codes are refused in the same way: leaving the edit finds nothing and opens the list,
    // whose rows are collected before Escape closes it. Escape goes to whichever dialog appears,
    // so the test does not hang if it is not the list.
    for (const char *codigo : {"9132", "9133"}) {
        RespondedorDialogos::instancia().limpar();
        RespondedorDialogos::instancia().responderCom([&listadas](QWidget *d) {
            if (auto *l = qobject_cast<TFormLAvanc *>(d)) {
                QAbstractItemModel *m = l->DBGridB->model();
                for (int r = 0; r < m->rowCount(); ++r) listadas << m->index(r, 1).data().toString();
            }
            QTest::keyClick(d, Qt::Key_Escape);
        });
        AtivarJanela(f);
        empresa->setFocus();
        empresa->setText(QString::fromLatin1(codigo));
        f->Controle<QLineEdit>(QStringLiteral("P_FORN"))->setFocus();
        EXPECT_NE(descricao->text(), QStringLiteral("EMPRESA SEM ACESSO Z")) << codigo;
        EXPECT_NE(descricao->text(), QStringLiteral("EMPRESA INATIVA Z")) << codigo;
    }
    // This check gives the two after it their meaning: it proves that the list opened with rows,
    // whereas an empty collection would satisfy the negative ones by itself.
    EXPECT_TRUE(listadas.contains(QStringLiteral("9131"))) << listadas.join(u',').toStdString();
    EXPECT_FALSE(listadas.contains(QStringLiteral("9132")));
    EXPECT_FALSE(listadas.contains(QStringLiteral("9133")));
    delete guarda.data();
}

// The loading of invoiced against financial: no description; a typed loading that has
// invoices is taken from the list as typed, one without invoices is not offered.
TEST_F(RelatoriosFinanceirosTest, CarregamentoDoFaturadoXFinanceiro)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (9161, 'EMPRESA CARGA Z'), (9162, 'MOTORISTA CARGA Z') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into emp (empparcod) values (9161) on conflict do nothing"));
    // Two loadings of the same company and driver that differ in one thing: the invoice inserted
    // next points to 91611 through nfcarcod, and none points to 91612.
    ExecutarComando(QStringLiteral("insert into car (carcod, carempparcod, carnum, carmotparcod) values (91611, 9161, 5, 9162), (91612, 9161, 6, 9162) "
                                   "on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfvl, nfcarcod) values "
                                   "(91611, 9161, 9162, 1, '1', 'FT', 10, 91611) on conflict do nothing"));
    auto *f = new TFormRelatorioParametros(DefinicaoRelFatXFinanceiro());
    QPointer<TFormRelatorioParametros> guarda(f);
    AtivarJanela(f);
    const int i = f->IndiceFiltro(QStringLiteral("P_CARCOD"));
    // With no description edit, the lookup's result can be seen just in the code edit: the typed
    // code has to remain there after the focus leaves.
    EXPECT_EQ(f->DescricaoFiltro(i), nullptr);
    auto *carga = qobject_cast<QLineEdit *>(f->ControleFiltro(i));
    ASSERT_TRUE(carga);
    carga->setFocus();
    carga->setText(QStringLiteral("91611"));
    f->Controle<QLineEdit>(QStringLiteral("P_NF"))->setFocus();
    EXPECT_EQ(carga->text(), QStringLiteral("91611"));
    EXPECT_EQ(Valor(f->Parametros(), "P_CARCOD"), QStringLiteral("91611"));
    // the list: loadings with invoices only, with their driver
    QStringList linhas;
    RespondedorDialogos::instancia().responderCom([&linhas](QWidget *d) {
        // The table is searched for by type because this list is read without relying on its
        // dialog class; column 0 gives the loading and column 3 the driver. If there were no
        // table, linhas would stay empty and the positive check below would fail.
        if (auto *v = d->findChild<QTableView *>())
            for (int r = 0; r < v->model()->rowCount(); ++r)
                linhas << v->model()->index(r, 0).data().toString() + u'|' + v->model()->index(r, 3).data().toString();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    AtivarJanela(f);
    f->BotaoFiltro(i)->click();
    EXPECT_TRUE(linhas.contains(QStringLiteral("91611|MOTORISTA CARGA Z"))) << linhas.join(u',').toStdString();
    // Joined first, so that 91612 is searched for inside the whole text; contains() on the list
    // would match just a complete "code|driver" item.
    EXPECT_FALSE(linhas.join(u',').contains(QStringLiteral("91612")));
    delete guarda.data();
}

// Freight: only the operations of the freight-bill type and only the carriers of freight
// bills are offered or described.
TEST_F(RelatoriosFinanceirosTest, FreteSoOperacoesEFornecedoresDeConhecimentos)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (9171, 'TRANSPORTADORA Z'), (9172, 'OUTRO FORNECEDOR Z') on conflict do nothing"));
    // Supplier 9171 appears on two freight bills and 9172 on none. The expected count of 1 for
    // 9171 therefore also proves that a carrier is given once and not once per bill.
    ExecutarComando(QStringLiteral("insert into cfrete (cfrete_id, cfrete_empparcod, cfrete_conhecimento, cfrete_fornecedor_cod) values "
                                   "(9171, 1, 10, 9171), (9172, 1, 11, 9171) on conflict do nothing"));
    // The two operations differ in nature and in type: 9173 has type CT and must be found, 9174
    // has type VE and must not.
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod) values (9173, 'FRETE Z', 'E', 'CT'), "
                                   "(9174, 'VENDA Z', 'S', 'VE') on conflict do nothing"));
    const TDefinicaoJanelaRelatorio d = DefinicaoRelFrete();
    // Returns a copy of the filter. An unknown name gives an empty one, whose empty SQL would make
    // the queries below fail.
    auto filtro = [&d](const char *p) {
        for (const TFiltroRelatorio &f : d.filtros)
            if (f.parametro == QLatin1String(p)) return f;
        return TFiltroRelatorio{};
    };
    const TFiltroRelatorio fornecedor = filtro("P_FORN"), operacao = filtro("P_OPNF");
    struct Caso {
        const TFiltroRelatorio *f;
        int codigo;
        int linhas;
    } casos[] = {{&fornecedor, 9171, 1}, {&fornecedor, 9172, 0}, {&operacao, 9173, 1}, {&operacao, 9174, 0}};
    for (const Caso &c : casos)
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from (") + c.f->sqlDescricao + QStringLiteral(") x"), c.codigo), c.linhas)
            << c.f->parametro.toStdString() << " " << c.codigo;
    // The outer condition narrows the result to the two rows of this test, so other carriers in
    // the database do not change the count. The accented column name needs its double quotes.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from (") + fornecedor.sqlLista + QStringLiteral(") x where x.\"código\" in (9171, 9172)"),
                     QStringLiteral("%")),
              1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from (") + operacao.sqlLista + QStringLiteral(") x where opnfcod in (9173, 9174)"),
                     QStringLiteral("%")),
              1);
    // The description is more than the name stored in opnfdes: the query adds a suffix to "FRETE
    // Z".
    EXPECT_EQ(SelecionarValor(operacao.sqlDescricao, 9173).toString(), QStringLiteral("FRETE Z - GC"));
}

// Payables by cost centre and by account group, printed at once; the order of the grouping;
// inactive accounts and cost centres outside levels 2 and 3 are not found.
TEST_F(RelatoriosFinanceirosTest, PagarPorCentroDeCustoEGrupoDeConta)
{
    ExecutarComando(QStringLiteral("insert into conta (conta_id, conta_descricao, conta_status) values (9141, 'CONTA INATIVA Z', 'I'), "
                                   "(9142, 'CONTA ATIVA Z', 'A') on conflict do nothing"));
    // Cost centre 9151 is active but on level 1, and 9153 is on level 3 but inactive, so each is
    // refused for one reason; 9152 meets both conditions.
    ExecutarComando(QStringLiteral("insert into centro_custo (cc_id, cc_descricao, cc_nivel, cc_ativo) values (9151, 'CC NIVEL1 Z', 1, 'S'), "
                                   "(9152, 'CC NIVEL2 Z', 2, 'S'), (9153, 'CC INATIVO Z', 3, 'N') on conflict do nothing"));
    TFormRelatorioParametros centro(DefinicaoRelCPagCentroCusto());
    TFormRelatorioParametros grupo(DefinicaoRelCPagGrupoConta());
    for (TFormRelatorioParametros *f : {&centro, &grupo}) {
        const TParametros p = f->Parametros();
        for (auto [nome, valor] : {std::pair{"P_DTQD1", "N"}, {"P_TPDT1", "0"}, {"P_DTQD2", "N"}, {"P_TPDT2", "1"}, {"P_CLASSIF", "0"},
                                   {"P_CLASSIFORDEM", "D"}, {"P_SITCONTA", "0"}})
            EXPECT_EQ(Valor(p, nome), QString::fromLatin1(valor)) << nome;
        // The two date combos have separate lists: 2 is "Dt.Lançamento" in the first and
        // "Dt.Baixa" in the second, so equal numbers do not mean the same date.
        f->Controle<QComboBox>(QStringLiteral("P_TPDT1"))->setCurrentText(QStringLiteral("Dt.Lançamento"));
        f->Controle<QComboBox>(QStringLiteral("P_TPDT2"))->setCurrentText(QStringLiteral("Dt.Baixa"));
        EXPECT_EQ(Valor(f->Parametros(), "P_TPDT1"), QStringLiteral("2"));
        EXPECT_EQ(Valor(f->Parametros(), "P_TPDT2"), QStringLiteral("2"));
    }
    const QStringList nomes = Nomes(grupo.Parametros());
    // P_AGRUP must sit directly between P_CXB and P_CONTA, and the cost-centre range must be
    // absent from this window although the rest of its parameters are shared.
    EXPECT_EQ(nomes.indexOf(QStringLiteral("P_AGRUP")), nomes.indexOf(QStringLiteral("P_CXB")) + 1);
    EXPECT_EQ(nomes.indexOf(QStringLiteral("P_CONTA")), nomes.indexOf(QStringLiteral("P_AGRUP")) + 1);
    EXPECT_FALSE(nomes.contains(QStringLiteral("P_CCRINI")));
    EXPECT_FALSE(nomes.contains(QStringLiteral("P_CCRFIM")));
    EXPECT_EQ(Nomes(centro.Parametros()).mid(Nomes(centro.Parametros()).size() - 2), (QStringList{"P_CCRINI", "P_CCRFIM"}));

    // describe queries of the account and cost-centre lookups
    struct Caso {
        TFormRelatorioParametros *f;
        const char *parametro;
        int codigo;
        bool encontrado;
    } casos[] = {{&centro, "P_CONTA", 9141, false}, {&centro, "P_CONTA", 9142, true}, {&grupo, "P_CONTA", 9141, false},
                 {&centro, "P_CC", 9151, false},    {&centro, "P_CC", 9152, true},     {&centro, "P_CC", 9153, false}};
    for (const Caso &c : casos) {
        const TFiltroRelatorio &filtro = c.f->Definicao().filtros.at(c.f->IndiceFiltro(QString::fromLatin1(c.parametro)));
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from (") + filtro.sqlDescricao + QStringLiteral(") x"), c.codigo), c.encontrado ? 1 : 0)
            << c.parametro << " " << c.codigo;
        // The list's own :0 is filled in as text with '%', which leaves :0 free for the code in
        // the outer condition. The replacement works on a copy, so the window's definition stays
        // as it was.
        const QString lista = QString(filtro.sqlLista).replace(QStringLiteral(":0"), QStringLiteral("'%'"));
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from (") + lista + QStringLiteral(") x where 1 = 1 and x.\"código\" = :0"), c.codigo),
                  c.encontrado ? 1 : 0)
            << c.parametro << " " << c.codigo;
    }
    // the accounts of the finance windows hide inactive ones as well
    for (const TDefinicaoJanelaRelatorio &d : {DefinicaoRelDemonstrativoConta(), DefinicaoRelCPagResumo()}) {
        // Looks the filter up by name because P_CONTA stands at a different position in each of
        // the two windows.
        const TFiltroRelatorio &conta = d.filtros.at([&] {
            for (int i = 0; i < d.filtros.size(); ++i)
                if (d.filtros.at(i).parametro == QLatin1String("P_CONTA")) return i;
            return -1;
        }());
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from (") + conta.sqlDescricao + QStringLiteral(") x"), 9141), 0);
    }
}

// Bad input: an unknown code opens the list, an empty list says so; numeric code edits take no
// letters; a note with quotes and shell signs arrives as one argument.
TEST_F(RelatoriosFinanceirosTest, EntradasInvalidas)
{
    auto *f = new TFormRelatorioParametros(DefinicaoRelHistTitulos());
    QPointer<TFormRelatorioParametros> guarda(f);
    AtivarJanela(f);
    auto *cobranca = f->Controle<QLineEdit>(QStringLiteral("P_TC"));
    auto *parceiro = f->Controle<QLineEdit>(QStringLiteral("P_CLI"));
    cobranca->setFocus();
    // Typed key by key so that the validator sees each character: of "a1b2" just "12" remains.
    QTest::keyClicks(cobranca, QStringLiteral("a1b2"));
    EXPECT_EQ(cobranca->text(), QStringLiteral("12"));
    // a code that is not there opens the list; nothing matches: "Listagem vazia!"
    ExecutarComando(QStringLiteral("insert into tc (tccod, tcdes) values (91271, 'BOLETO Z') on conflict do nothing"));
    cobranca->setText(QStringLiteral("99999"));
    bool listou = false;
    // Records that a dialog came up and closes it with Escape, without caring which dialog it is.
    // The flag is captured by reference and read after the focus change, when the dialog has
    // already closed.
    RespondedorDialogos::instancia().responderCom([&listou](QWidget *d) {
        listou = true;
        QTest::keyClick(d, Qt::Key_Escape);
    });
    parceiro->setFocus();
    EXPECT_TRUE(listou);
    delete guarda.data();

    // an empty list (freight suppliers with no freight bill)
    ExecutarComando(QStringLiteral("delete from cfrete where cfrete_fornecedor_cod is null"));
    auto *frete = new TFormRelatorioParametros(DefinicaoRelFrete());
    QPointer<TFormRelatorioParametros> guardaFrete(frete);
    AtivarJanela(frete);
    // The check below expects exactly one dialog text, so nothing from the dialog above may
    // remain.
    RespondedorDialogos::instancia().limpar();
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    auto *fornecedor = frete->Controle<QLineEdit>(QStringLiteral("P_FORN"));
    fornecedor->setFocus();
    fornecedor->setText(QStringLiteral("123"));
    frete->Controle<QLineEdit>(QStringLiteral("P_COB"))->setFocus();
    // Exactly one dialog: with nothing to list, the message comes instead of the list and not
    // after it. The size is asserted because front() on an empty list would be undefined.
    ASSERT_EQ(RespondedorDialogos::instancia().textos().size(), 1);
    EXPECT_TRUE(RespondedorDialogos::instancia().textos().front().endsWith(QStringLiteral("Listagem vazia!")));
    // The code that was not found is cleared, so that a print right after the message would not
    // filter by it.
    EXPECT_TRUE(fornecedor->text().isEmpty());
    delete guardaFrete.data();

    JavaTeste java;
    TFormRelatorioParametros pagar(DefinicaoRelCPagCentroCusto());
    // A filled note is sent between percent signs as a pattern. The quote, the ampersand and the
    // spaces must arrive unchanged inside one argument; split or quoted by a shell, the exact item
    // checked below would be missing.
    Digitar(pagar.Controle<QLineEdit>(QStringLiteral("P_OBS")), QStringLiteral("a'b & c"));
    pagar.bbImprimirClick();
    ASSERT_TRUE(java.esperarChamadas(1));
    EXPECT_TRUE(java.chamadas().back().contains(QStringLiteral("P_OBS=%a'b & c%"))) << java.chamadas().back().join(u'|').toStdString();
}

// One window per class; two prints start two viewers, and a filter changed between them
// changes only the second.
TEST_F(RelatoriosFinanceirosTest, UmaJanelaPorClasseEUmVisualizadorPorImpressao)
{
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formrelfrete")));
    TFormRelatorioParametros *primeira = Aberta(QStringLiteral("TFormRelFrete"));
    ASSERT_TRUE(primeira);
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formrelfrete")));
    // Same pointer and not just same class: the second opening must bring back the existing
    // window, along with the filters already set in it.
    EXPECT_EQ(Aberta(QStringLiteral("TFormRelFrete")), primeira);

    // a click on the filters' blank area leaves the dates alone
    TFormRelatorioParametros *hist = nullptr;
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formrelhisttitulos")));
    hist = Aberta(QStringLiteral("TFormRelHistTitulos"));
    ASSERT_TRUE(hist);
    auto *de = hist->Controle<QDateEdit>(QStringLiteral("P_DTDE"));
    // A date far from today, so that a reset to the current date would be noticed.
    de->setDate(QDate(2024, 1, 2));
    // Three pixels inside the bottom right corner of the group box, away from the filter controls.
    QTest::mouseClick(hist->GroupBoxFiltros, Qt::LeftButton, {}, QPoint(hist->GroupBoxFiltros->width() - 3, hist->GroupBoxFiltros->height() - 3));
    EXPECT_EQ(de->date(), QDate(2024, 1, 2));

    JavaTeste java;
    primeira->bbImprimirClick();
    ASSERT_TRUE(java.esperarChamadas(1));
    // This combo sends its index, so the third item goes as P_TFRETE=2.
    primeira->Controle<QComboBox>(QStringLiteral("P_TFRETE"))->setCurrentIndex(2);
    primeira->bbImprimirClick();
    ASSERT_TRUE(java.esperarChamadas(2));
    const QList<QStringList> chamadas = java.chamadas();
    EXPECT_TRUE(chamadas.at(0).contains(QStringLiteral("P_TFRETE=0")));
    EXPECT_TRUE(chamadas.at(1).contains(QStringLiteral("P_TFRETE=2")));
    QStringList a = chamadas.at(0), b = chamadas.at(1);
    // With the changed parameter taken out of both, the two calls must be equal in every other
    // argument and in order, so the second print brought along no other difference.
    a.removeAll(QStringLiteral("P_TFRETE=0"));
    b.removeAll(QStringLiteral("P_TFRETE=2"));
    EXPECT_EQ(a, b);
}

} // namespace
