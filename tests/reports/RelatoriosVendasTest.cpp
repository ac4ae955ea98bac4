// The sales report windows: each opens by its menu key and its print reaches the viewer, or
// the print manager, with the row's parameters in order; the operations' quoted list, the
// vehicle plate, the investor's "_", the representative restricted to his own sales, the
// classification cascades, the service-invoice and price-book texts, the required product of
// the price evolution, the discount audit's empty values and its failures; bad input; the
// privilege changed while a window is open; two prints in a row.
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/CriadorLookup.h"
#include "framework/session/Sessao.h"
#include "reports/JasperViewerTestes.h"
#include "reports/VisualizadorRelatorios.h"
#include "reports/windows/DefinicoesRelatoriosVendas.h"
#include "reports/windows/FormRelDesc.h"
#include "reports/windows/FormRelEvolPrVenda.h"
#include "reports/windows/FormRelLivroPreco.h"
#include "reports/windows/FormRelNFServ.h"
#include "reports/windows/FormRelProdutoSemVenda.h"
#include "reports/windows/FormRelVenAcum.h"
#include "reports/windows/JanelasRelatorios.h"
#include "reports/windows/TextosGerenciadorVendas.h"
#include "registers/products/classification/CriadorLookUpDepartamentalizacao.h"
#include "shell/DespachoRotinas.h"
#include "support/BancoTeste.h"
#include "support/JanelaTeste.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

namespace {

// The fixture gives the tests a known login, party rows and a recording print manager. Session,
// print-manager opener, viewer hooks and dialog answers are process-wide state, so SetUp sets them
// and TearDown puts them back; a test that replaces one of them, as the discount audit does with
// the opener, relies on that reset. Prints to the print manager land in chaves and textos, while
// prints to the viewer are read from a JavaTeste built inside the test that needs it.
class RelatoriosVendasTest : public TesteComBanco {
protected:
    // The base class runs first because the inserts below need its database. "on conflict do
    // nothing" lets the same rows be asked for again before each test.
    void SetUp() override
    {
        TesteComBanco::SetUp();
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (9127, 'USUARIO RELATORIO'), (9128, 'REPRESENTANTE TESTE'), "
                                       "(9129, 'SUPERVISOR TESTE') on conflict do nothing"));
        // Party 9127 stays out of rca: the default login is thus a user who is no representative,
        // while 9128 and 9129 are representatives. The restriction tests on VENDA_ACUMULADA depend
        // on that difference.
        ExecutarComando(QStringLiteral("insert into rca (rcaparcod) values (9128), (9129) on conflict do nothing"));
        // This is the number the viewer receives as P_USU, so the expected "P_USU=9127" further
        // down changes with it.
        ParceiroUsuarioLogado = 9127;
        UsuarioLogado = QStringLiteral("zorvane");
        RegistrarVisualizadorRelatorios();
        RegistrarJanelasRelatorios();
        // The opener only records, so a print can be checked without a real print manager. It
        // captures the fixture itself, which is why TearDown has to replace it before the fixture
        // is destroyed.
        DefinirAberturaGerenciadorImpressao([this](const QString &c, const QString &t) {
            chaves << c;
            textos << t;
        });
    }
    void TearDown() override
    {
        // Windows opened by their menu key are not owned by the test, and a failed ASSERT leaves
        // them open. Deleting them here keeps Aberta from finding a window of the previous test.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<TFormRelatorioParametros *>(w)) delete w;
        ParceiroUsuarioLogado = 0;
        UsuarioLogado.clear();
        DefinirAberturaGerenciadorImpressao(AberturaGerenciadorImpressao{});
        DefinirExibidorRelatorio({});
        DefinirExecutorJasperViewer({});
        // An answer queued but never used would otherwise reply to a dialog of the next test.
        RespondedorDialogos::instancia().limpar();
    }
    // Logs in as a user of this party (not the built-in login).
    static void Entrar(int parceiro)
    {
        // Call this before building the window under test: the sales windows settle the
        // representative's restriction when they are constructed, not when they print. Party 9128
        // gets the login "USUARIO9128".
        ParceiroUsuarioLogado = parceiro;
        UsuarioLogado = QStringLiteral("USUARIO") + QString::number(parceiro);
    }
    // Granting twice leaves one row. Revoking deletes each privesp row of the party, not just this
    // action, so a test that gives the party another privilege has to insert it again afterwards.
    static void Privilegio(int parceiro, bool conceder)
    {
        if (conceder)
            ExecutarComando(QStringLiteral("insert into privesp (privespusucod, privespacao) values (:0, 'VISUALIZAR_VENDA_DE_TERCEIROS') "
                                           "on conflict do nothing"),
                            {parceiro});
        else ExecutarComando(QStringLiteral("delete from privesp where privespusucod = :0"), {parceiro});
    }
    // Finds the visible report window whose object name is the class name; closed or hidden ones
    // are passed over. Returns null when there is none, so callers assert the result before using
    // it. Two visible windows of one class fail the check, and the last one met is returned.
    static TFormRelatorioParametros *Aberta(const QString &classe)
    {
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
    // Gives the value of the first pair with this name. The marker "<ausente>" tells a pair that
    // was not sent from one sent with an empty value, which a plain empty string could not do.
    static QString Valor(const TParametros &pares, const char *nome)
    {
        for (const auto &[n, v] : pares)
            if (n == QLatin1String(nome)) return v;
        return QStringLiteral("<ausente>");
    }
    // Keeps order and duplicates, so it can prove that a pair was left out altogether.
    static QStringList Nomes(const TParametros &pares)
    {
        QStringList r;
        for (const auto &p : pares) r << p.first;
        return r;
    }
    // The pairs of a print-manager text as the print manager reads them: split at "&", each
    // value decoded.
    static QMap<QString, QString> Lidos(const QString &texto)
    {
        QMap<QString, QString> p;
        // Empty parts are skipped, so the "&" that ends the accumulated-sales text adds no
        // nameless pair: "P_A=1&P_B=a%20b&" gives P_A "1" and P_B "a b".
        for (const QString &par : texto.split(u'&', Qt::SkipEmptyParts)) {
            // Only the first "=" separates name from value; later ones stay in the value. Decoding
            // comes after the split, so an encoded "&" or "=" cannot divide a pair. When a name
            // repeats, the map keeps the last value, so a check for duplicates has to look at the
            // raw text.
            const int igual = par.indexOf(u'=');
            p.insert(par.left(igual), QUrl::fromPercentEncoding(par.mid(igual + 1).toUtf8()));
        }
        return p;
    }
    // The two spellings of the database server's date: the viewer gets yyyy-MM-dd, the print
    // manager dd/MM/yyyy. The table of windows writes them as $d and $b.
    static QString hoje() { return DataHoraServidor().date().toString(QStringLiteral("yyyy-MM-dd")); }
    static QString hojeCurto() { return DataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy")); }
    // Parallel lists: entry i of both belongs to the same print, the operation key in one and the
    // parameter text in the other.
    QStringList chaves, textos;
};

// One window of the table below. The loop tells viewer from print manager by the window's own
// definition, not by this row. When mensagem is set, relatorio and esperado are not compared,
// since nothing is printed.
struct LinhaJanelaVenda {
    const char *chave;
    const char *classe;
    const char *relatorio;     // viewer: the report; print manager: the operation key
    QStringList esperado;      // viewer: the pairs after P_USU; print manager: the one text
    const char *mensagem = nullptr;   // a window that refuses to print at once
};

TEST_F(RelatoriosVendasTest, CadaJanelaAbrePelaChaveEImprimeALinhaDoRelatorio)
{
    // Both sales maps send the same fourteen pairs in the same order, so they share one list.
    const QStringList mapa = {"P_TPDT=1",  "P_DTDE=$d", "P_DTATE=$d", "P_EMP=0", "P_CLI=0",  "P_LOC=0",      "P_RCA=0",
                              "P_MOT=0",   "P_PLACA=0", "P_GRUPOCLI=0", "P_STA=3", "P_DEPP=0", "P_TIPOFROTA=0", "P_CLASSIF=0"};
    // Values are those of an untouched window, so a changed default or a reordered filter shows up
    // here. Viewer rows list one pair per element; print-manager rows hold the whole text in the
    // first element, because its separators and ending are part of what is checked.
    const LinhaJanelaVenda linhas[] = {
        {"formrelrelacaovenda", "TFormRelRelacaoVenda", "zb_relacao_venda_financeiro",
         {"P_DTQD=N", "P_DTQD2=N", "P_TPDT=3", "P_DTDE=$d", "P_DTATE=$d", "P_TPDT2=1", "P_DTDE2=$d", "P_DTATE2=$d", "P_EMP=0", "P_CLI=0",
          "P_LOC=0", "P_DEPP=0", "P_PRO=0", "P_RCA=0", "P_MOT=0", "P_PLACA=0", "P_GRUPOCLI=0", "P_STA=0", "P_STANF=0",
          "P_OPNF='VE','BO','TR','DC'", "P_AGRUP=0", "P_CLASSIF=1", "P_VL=0"}},
        {"formrelvenacum", "TFormRelVenAcum", "VENDA_ACUMULADA",
         {"P_DTDE=$b&P_DTATE=$b&P_EMP=0&P_SUP=0&P_CATRCA=0&P_RCA=0&P_FORN=0&P_CLI=0&P_GRUPOCLI=0&P_AV=0&P_LOC=0&P_DEPP=0&P_SECP=0&"
          "P_CAT=0&P_SCAT=0&P_MARCA=0&P_FAM=0&P_PRO=0&P_APP=0&P_APR=1&P_CLASSIF=1&P_PDV=0&P_PROMOTOR=0&"}},
        {"formreldebcred", "TFormRelDebCred", "zb_debito_credito",
         {"P_DTQD=N", "P_DTDE=$d", "P_DTATE=$d", "P_SUP=0", "P_RCA=0", "P_CLASSIF=1"}},
        {"formrelnfserv", "TFormRelNFServ", "REL_NF_SERV",
         {"P_DTQD=N&P_TPDT=0&P_DTDE=$b&P_DTATE=$b&P_EMP=0&P_CLI=0&P_PREST=0&P_PROSERV=0&P_OPNF=0&P_AGRUP=0&P_STA=FT&P_TPFRETE=4&P_ORDEM=0"}},
        {"formrellivropreco", "TFormRelLivroPreco", "LIVRO_PRECO", {}, "Selecione um livro"},
        {"formrelmapavenda", "TFormRelMapaVenda", "zb_mapa_venda", mapa},
        {"formrelevolprvenda", "TFormRelEvolPrVenda", "zb_evolucao_preco_venda", {}, "É necessário informar o produto para emissão do relatório."},
        {"formrelprodutosemvenda", "TFormRelProdutoSemVenda", "zb_produto_sem_venda",
         {"P_DTATE=$d", "P_RCA=0", "P_AV=0", "P_GRUPOCLI=0", "P_LOC=0", "P_DIA=0", "P_EMP=0", "P_FORN=0", "P_DEPP=0", "P_SECP=0", "P_CAT=0",
          "P_SCAT=0", "P_AGRUP=0", "P_EST=1"}},
        {"formreldesc", "TFormRelDesc", "RELATORIO_DESCONTO",
         {"P_TDT=1&P_DTDE=$b&P_DTATE=$b&P_DTQD=N&P_EMP=&P_CLI=&P_GRUPOCLI=&P_NF=&P_CLASSIF=1"}},
        {"formrelcorteproduto", "TFormRelCorteProduto", "zb_corte_produto",
         {"P_DTDE=$d", "P_DTATE=$d", "P_EMP=0", "P_SUP=0", "P_RCA=0", "P_FORN=0", "P_DEPP=0", "P_SECP=0", "P_CAT=0", "P_SCAT=0", "P_MARCA=0",
          "P_FAM=0", "P_ORDEM=1"}},
        {"formrelrca", "TFormRelRCA", "zb_lista_rca", {"P_SUP=0", "P_RCA=0", "P_CATRCA=0", "P_UF=Todas", "P_RCABLOQ=0"}},
        {"formrelmapavendafilial", "TFormRelMapaVendaFilial", "zb_mapa_venda_filial", mapa},
        {"formrellistavendaendereco", "TFormRelListaVendaEndereco", "zb_lista_venda_endereco",
         {"P_TPDT=1", "P_DTDE=$d", "P_DTATE=$d", "P_EMP=0", "P_NFNUM=0", "P_CARREG=0", "P_CLI=0", "P_LOC=0", "P_PRO=0", "P_RCA=0", "P_MOT=0",
          "P_PLACA=0", "P_GRUPOCLI=0", "P_STA=3", "P_OPNF='VE','BO','TR','DC'", "P_INVESTIDOR=0", "P_INSTITUICAO=0", "P_AGRUP=0", "P_CLASSIF=1"}},
        {"formrellistaclientecomodato", "TFormRelListaClienteComodato", "zb_lista_contrato_comodato",
         {"P_DTQD=N", "P_DTDE=$d", "P_DTATE=$d", "P_COMODCOD=0", "P_CLI=0", "P_PROCOMODCOD=0", "P_RCA=0", "P_LOC=0", "P_UF=0", "P_MUN=0",
          "P_ROTA=0", "P_RA=0", "P_GRUPOCLI=0", "P_AV=0", "P_COMODSIT=0", "P_ORDEM=1"}},
        {"relcomissaoliquidez", "TRelComissaoLiquidez", "zb_comissao_vendedor_doc_quitado_resumo", {"P_DTDE=$d", "P_DTATE=$d", "P_EMP=0", "P_RCA=0"}},
    };
    // A window added to the definitions without a row here stops the test at this point instead of
    // going unchecked.
    ASSERT_EQ(std::size(linhas), size_t(DefinicoesRelatoriosVendas().size()));
    JavaTeste java;
    // Running totals, because the recorded calls and messages pile up over the whole loop.
    // Refusals and viewer prints each raise a message, print-manager prints raise none: with ten
    // viewer rows and two refusals the loop ends at impressos 10 and mensagens 12.
    int impressos = 0, mensagens = 0;
    for (const LinhaJanelaVenda &l : linhas) {
        SCOPED_TRACE(l.chave);
        ASSERT_TRUE(AbrirRotinaPorChave(QString::fromLatin1(l.chave)));
        TFormRelatorioParametros *f = Aberta(QString::fromLatin1(l.classe));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Definicao().chave, QString::fromLatin1(l.chave));
        EXPECT_EQ(f->bbImprimir->text(), QStringLiteral("&Imprimir"));
        const bool gerenciador = !f->Definicao().operacao.isEmpty();
        const int gerados = int(textos.size());
        if (l.mensagem) {
            // The answer is queued before the click, since the dialog can open while the click is
            // still being handled and would then find no reply.
            RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
            f->bbImprimir->click();
            ASSERT_TRUE(JavaTeste::esperarMensagens(++mensagens));
            EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QString::fromUtf8(l.mensagem))) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
            EXPECT_EQ(textos.size(), gerados);
            // The viewer is called asynchronously, so an unwanted request might arrive a little
            // late. The short wait gives it time to show before the count is compared.
            QTest::qWait(50);
            EXPECT_EQ(java.chamadas().size(), impressos);
        } else if (gerenciador) {
            f->bbImprimir->click();
            ASSERT_EQ(textos.size(), gerados + 1);
            EXPECT_EQ(chaves.back(), QString::fromLatin1(l.relatorio));
            // The comparison takes the whole text, so a pair too many, a pair in the wrong place
            // or a different ending fails it.
            EXPECT_EQ(textos.back(), QString(l.esperado.value(0)).replace(QStringLiteral("$b"), hojeCurto()));
        } else {
            // Chooses the format explicitly; it is what the viewer receives as "PDF" in argument
            // 4.
            f->BotoesFormato->button(1)->setChecked(true);
            RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
            f->bbImprimir->click();
            // Waits for one call more than before; without it, back() could still be the call of
            // the previous window.
            ASSERT_TRUE(java.esperarChamadas(++impressos));
            // The viewer's argument layout: 0 and 1 the jar, 2 the connection, 3 the report's
            // path, 4 the format, 5 "N", 6 the user, and from 7 on the window's own pairs. Other
            // tests use these positions, value(7) for the first own pair and mid(4) for what
            // follows the report.
            QStringList esperado{"-jar", java.arquivo(), ConexaoRelatorios(), java.pasta() + "/relatorios/" + QString::fromLatin1(l.relatorio), "PDF", "N",
                                 "P_USU=9127"};
            // Each pair is taken as a copy because replace changes the string in place.
            for (QString p : l.esperado) esperado << p.replace(QStringLiteral("$d"), hoje());
            EXPECT_EQ(java.chamadas().back(), esperado);
            // A viewer print also ends in a message. It has to arrive and be answered before the
            // window is closed, or it would be counted for the next row.
            ASSERT_TRUE(JavaTeste::esperarMensagens(++mensagens));
        }
        f->close();
    }
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

TEST_F(RelatoriosVendasTest, CabecalhosTitulosEFormato)
{
    const std::pair<TDefinicaoJanelaRelatorio, const char *> casos[] = {
        {DefinicaoRelRelacaoVenda(), "RELAÇÃO DE VENDAS [v25.09.25.1]"},
        {DefinicaoRelVenAcum(), "RELATÓRIO DE VENDAS ACUMULADAS [v25.07.18.1]"},
        {DefinicaoRelDebCred(), "RELATÓRIO DE DÉBITO/CRÉDITO [v17.06.01.1]"},
        {DefinicaoRelNFServ(), "RELAÇÃO DE NOTA FISCAL DE SERVIÇO [v22.10.19.1]"},
        {DefinicaoRelLivroPreco(), "IMPRESSÃO DE TABELA DE PREÇO [v25.04.29.2]"},
        {DefinicaoRelMapaVenda(), "MAPA DE VENDAS [v17.05.04.1]"},
        {DefinicaoRelEvolPrVenda(), "RELATÓRIO EVOLUÇÃO DE PREÇO DE VENDA [v17.01.13.1]"},
        {DefinicaoRelProdutoSemVenda(), "RELATÓRIO PRODUTO SEM VENDA [v23.02.17.1]"},
        {DefinicaoRelDesc(), "RELATÓRIO DE APURAÇÃO DE DESCONTO [v22.08.11.1]"},
        {DefinicaoRelCorteProduto(), "RELATÓRIO DE CORTE DE PRODUTO [v16.10.18.1]"},
        {DefinicaoRelRCA(), "RELAÇÃO DE VENDEDOR [v17.05.30.1]"},
        {DefinicaoRelMapaVendaFilial(), "MAPA DE VENDAS POR FILIAL [v17.06.07.1]"},
        {DefinicaoRelListaVendaEndereco(), "LISTA DE VENDAS POR ENDEREÇO [v17.12.22.1]"},
        {DefinicaoRelListaClienteComodato(), "RELATÓRIO RELAÇÃO  DE CONTRATOS [v18.10.10.1]"},
        {DefinicaoRelComissaoLiquidez(), "RELATÓRIO COMISSÃO POR LIQUIDEZ [v24.02.20.1]"},
    };
    // The windows are built straight from their definitions and not shown; heading and title are
    // already set by the constructor. The heading carries the bracketed version, the window title
    // is the plain one of the definition.
    for (const auto &[d, cabecalho] : casos) {
        TFormRelatorioParametros f(d);
        EXPECT_EQ(f.Panel5->text(), QString::fromUtf8(cabecalho));
        EXPECT_EQ(f.windowTitle(), d.titulo);
    }
    TFormRelNFServ servico;
    // Shown first on purpose: a child of a hidden window is never visible, so the check below
    // would pass even with the format box in place.
    servico.show();
    EXPECT_FALSE(servico.rgFormato->isVisible());
    // the state of the loan-contract list: letters typed, its description captioned
    TFormRelatorioParametros comodato(DefinicaoRelListaClienteComodato());
    const int uf = comodato.IndiceFiltro(QStringLiteral("P_UF"));
    EXPECT_FALSE(comodato.LookupFiltro(uf)->SomenteNumeros);
    bool rotulo = false;
    // The caption is searched by its text, so the check holds wherever the layout puts the label.
    for (QLabel *l : comodato.GroupBoxFiltros->findChildren<QLabel *>()) rotulo = rotulo || l->text() == QStringLiteral("Descrição UF");
    EXPECT_TRUE(rotulo);
}

// Every lookup of the fifteen windows asks the database what it names.
TEST_F(RelatoriosVendasTest, ConsultasDosLookupsValem)
{
    // Counts the list and description queries actually run, so the end of the test can tell that
    // the loop had something to do.
    int consultas = 0;
    for (const TDefinicaoJanelaRelatorio &d : DefinicoesRelatoriosVendas()) {
        for (const TFiltroRelatorio &f : d.filtros) {
            SCOPED_TRACE((d.classe + u' ' + f.parametro).toStdString());
            // the accumulated sales' classification levels bind the code above them as ":1"
            const bool nivel = f.sqlDescricao.contains(QStringLiteral(":1"));
            // An empty string for the code above means no restriction, so a level can be asked on
            // its own.
            const QVariantList extra = nivel ? QVariantList{QString()} : QVariantList{};
            if (!f.sqlLista.isEmpty()) {
                QString lista = f.sqlLista.trimmed();
                // The list query is placed inside a subselect, where a closing ";" would be a
                // syntax error.
                if (lista.endsWith(u';')) lista.chop(1);
                // Running it under count(*) makes the database parse and check the query whatever
                // columns it returns. "%" is the search pattern that matches every text.
                EXPECT_NO_THROW(SelecionarValor(QStringLiteral("select count(*) from (") + lista + QStringLiteral(") x"),
                                                QVariantList{QStringLiteral("%")} + extra));
                ++consultas;
            }
            if (!f.sqlDescricao.isEmpty()) {
                // The bound code has the kind the lookup accepts, number or letters, so a type
                // mismatch cannot be mistaken for a bad query. Whether the code exists does not
                // matter: only an exception fails the check.
                const QVariant codigo = f.somenteNumeros ? QVariant(1) : QVariant(QStringLiteral("SP"));
                EXPECT_NO_THROW(SelecionarValor(f.sqlDescricao, QVariantList{codigo} + extra));
                ++consultas;
            }
            if (!f.sqlValores.isEmpty()) {
                // Queries that fill a combo box are run too but left out of the count.
                EXPECT_NO_THROW(SelecionarValor(f.sqlValores));
            }
        }
    }
    // Without this floor, empty filter lists or lost queries would let the test pass having
    // checked nothing.
    EXPECT_GT(consultas, 150);
}

// Sales relation: the operations checked go as their quoted codes; a vehicle plate typed with
// letters; the value's comma; the "Visão" picks the report.
TEST_F(RelatoriosVendasTest, RelacaoDeVendasOperacoesPlacaValorEVisao)
{
    TFormRelatorioParametros f(DefinicaoRelRelacaoVenda());
    const int op = f.IndiceFiltro(QStringLiteral("P_OPNF"));
    const QList<QCheckBox *> caixas = f.CaixasFiltro(op);
    ASSERT_EQ(caixas.size(), 4);
    // With nothing ticked the parameter is a bare 0, not an empty quoted list. The codes follow
    // the order of the boxes, so ticking the first and the last gives 'VE','DC'.
    struct Caso {
        QList<bool> marcadas;
        const char *enviado;
    } casos[] = {
        {{true, true, true, true}, "'VE','BO','TR','DC'"}, {{false, false, true, false}, "'TR'"},
        {{false, false, false, false}, "0"},               {{true, false, false, true}, "'VE','DC'"},
    };
    for (const Caso &c : casos) {
        // Each case sets the four boxes, so none depends on the previous one or on the boxes being
        // ticked at the start.
        for (int i = 0; i < 4; ++i) caixas.at(i)->setChecked(c.marcadas.at(i));
        EXPECT_EQ(Valor(f.Parametros(), "P_OPNF"), QString::fromLatin1(c.enviado));
    }
    f.show();
    auto *placa = f.Controle<QLineEdit>(QStringLiteral("P_PLACA"));
    ASSERT_TRUE(placa);
    EXPECT_FALSE(f.LookupFiltro(f.IndiceFiltro(QStringLiteral("P_PLACA")))->SomenteNumeros);
    placa->setFocus();
    // Real key strokes are needed here: setText would bypass the filter that decides which
    // characters the edit takes. The customer edit below shows the contrast, as "A1" leaves only
    // "1" in it.
    QTest::keyClicks(placa, QStringLiteral("ABC1234"));
    EXPECT_EQ(placa->text(), QStringLiteral("ABC1234"));
    EXPECT_EQ(Valor(f.Parametros(), "P_PLACA"), QStringLiteral("ABC1234"));
    auto *cliente = f.Controle<QLineEdit>(QStringLiteral("P_CLI"));
    cliente->setFocus();
    QTest::keyClicks(cliente, QStringLiteral("A1"));
    EXPECT_EQ(cliente->text(), QStringLiteral("1"));
    auto *valor = f.Controle<QLineEdit>(QStringLiteral("P_VL"));
    valor->setText(QStringLiteral("1.234,56"));
    // setText does not emit editingFinished, so it is emitted by hand to run the handling a user
    // would trigger by leaving the field.
    emit valor->editingFinished();
    EXPECT_EQ(Valor(f.Parametros(), "P_VL"), QStringLiteral("1.234.56"));
    ASSERT_TRUE(f.cbEscolha);
    EXPECT_EQ(f.NomeRelatorio(), QStringLiteral("zb_relacao_venda_financeiro"));
    f.cbEscolha->setCurrentIndex(1);
    EXPECT_EQ(f.NomeRelatorio(), QStringLiteral("zb_relacao_venda_carregamento"));
    cliente->clear();
    placa->clear();
    RespondedorDialogos::instancia().limpar();
}

// Sales by address: the operations, the investor and institution with "_" for every blank
// (by the database), the fixed list of reports.
TEST_F(RelatoriosVendasTest, ListaPorEnderecoOperacoesInvestidorETipoDeRelatorio)
{
    TFormRelatorioParametros f(DefinicaoRelListaVendaEndereco());
    const QList<QCheckBox *> caixas = f.CaixasFiltro(f.IndiceFiltro(QStringLiteral("P_OPNF")));
    // Boxes 1 and 3 stand for 'BO' and 'DC'. The four start ticked, so 'VE' and 'TR' remain.
    caixas.at(1)->setChecked(false);
    caixas.at(3)->setChecked(false);
    EXPECT_EQ(Valor(f.Parametros(), "P_OPNF"), QStringLiteral("'VE','TR'"));
    auto *investidor = f.Controle<QComboBox>(QStringLiteral("P_INVESTIDOR"));
    auto *instituicao = f.Controle<QComboBox>(QStringLiteral("P_INSTITUICAO"));
    ASSERT_TRUE(investidor && instituicao);
    EXPECT_TRUE(investidor->isEditable());
    EXPECT_EQ(investidor->currentText(), QString());
    EXPECT_EQ(investidor->itemText(0), QStringLiteral("Todos"));
    const std::pair<const char *, const char *> casos[] = {
        {"Banco do Povo", "Banco_do_Povo"}, {"", "0"}, {"Todos", "Todos"}, {"A  B&C=D", "A__B&C=D"}};
    for (const auto &[digitado, enviado] : casos) {
        investidor->setEditText(QString::fromUtf8(digitado));
        instituicao->setEditText(QString::fromUtf8(digitado));
        EXPECT_EQ(Valor(f.Parametros(), "P_INVESTIDOR"), QString::fromUtf8(enviado));
        EXPECT_EQ(Valor(f.Parametros(), "P_INSTITUICAO"), QString::fromUtf8(enviado));
    }
    ASSERT_TRUE(f.cbEscolha);
    EXPECT_FALSE(f.cbEscolha->isEditable());
    const char *relatorios[] = {"zb_lista_venda_endereco", "zb_lista_venda_endereco_analitico", "zb_lista_venda_endereco_produto"};
    // The report follows the index alone, since this list cannot be edited.
    for (int i = 0; i < 3; ++i) {
        f.cbEscolha->setCurrentIndex(i);
        EXPECT_EQ(f.NomeRelatorio(), QString::fromLatin1(relatorios[i]));
    }
}

// Sales maps: "Situação da NF" and "Tipo de Frota" are editable; a typed text names no item.
// Two departments ticked go as their comma list.
TEST_F(RelatoriosVendasTest, MapasListasEditaveisEDepartamentos)
{
    for (const TDefinicaoJanelaRelatorio &d : {DefinicaoRelMapaVenda(), DefinicaoRelMapaVendaFilial()}) {
        SCOPED_TRACE(d.classe.toStdString());
        TFormRelatorioParametros f(d);
        auto *frota = f.Controle<QComboBox>(QStringLiteral("P_TIPOFROTA"));
        auto *situacao = f.Controle<QComboBox>(QStringLiteral("P_STA"));
        // Each item sends a code, not its caption or index: fleet item 2 gives "T" and situation
        // item 0 gives "1".
        frota->setCurrentIndex(2);
        situacao->setCurrentIndex(0);
        EXPECT_EQ(Valor(f.Parametros(), "P_TIPOFROTA"), QStringLiteral("T"));
        EXPECT_EQ(Valor(f.Parametros(), "P_STA"), QStringLiteral("1"));
        // A text that matches no item is handled differently by the two lists: the fleet's pair
        // disappears from the request, the situation's pair stays with 0. That is why the first is
        // checked by name and the second by value.
        frota->setEditText(QStringLiteral("Outra"));
        situacao->setEditText(QStringLiteral("xyz"));
        EXPECT_FALSE(Nomes(f.Parametros()).contains(QStringLiteral("P_TIPOFROTA")));
        EXPECT_EQ(Valor(f.Parametros(), "P_STA"), QStringLiteral("0"));
        const int dep = f.IndiceFiltro(QStringLiteral("P_DEPP"));
        EXPECT_TRUE(f.LookupFiltro(dep)->MultiplaSelecao);
        // How a multiple selection is held: the edit shows "VÁRIOS" and the codes stand in the
        // description edit as a comma list. Parametros then sends the description, "3,7", not the
        // word.
        qobject_cast<QLineEdit *>(f.ControleFiltro(dep))->setText(QStringLiteral("VÁRIOS"));
        qobject_cast<QLineEdit *>(f.DescricaoFiltro(dep))->setText(QStringLiteral("3,7"));
        EXPECT_EQ(Valor(f.Parametros(), "P_DEPP"), QStringLiteral("3,7"));
    }
}

// Accumulated sales: a representative without the privilege is held to his own code, whatever
// the edit holds; a user who is no representative and the supervisor with the privilege are
// free; every pair ends with "&"; a department change clears the levels below it.
TEST_F(RelatoriosVendasTest, VendasAcumuladasRepresentanteRestritoELivre)
{
    // Login and privilege are settled before the window is built, because the constructor reads
    // them. Revoking first removes a grant that an earlier run may have left.
    Entrar(9128);
    Privilegio(9128, false);
    {
        TFormRelVenAcum f;
        const int i = f.IndiceFiltro(QStringLiteral("P_RCA"));
        auto *rca = qobject_cast<QLineEdit *>(f.ControleFiltro(i));
        EXPECT_EQ(f.CodigoRestrito(), 9128);
        EXPECT_EQ(rca->text(), QStringLiteral("9128"));
        EXPECT_EQ(qobject_cast<QLineEdit *>(f.DescricaoFiltro(i))->text(), QStringLiteral("REPRESENTANTE TESTE"));
        // Read-only edit and disabled button keep the user from changing the code on screen. The
        // loop below writes into the edit from code, which read-only does not prevent, to show
        // that the print takes the restricted code and not the edit's text.
        EXPECT_TRUE(rca->isReadOnly());
        EXPECT_FALSE(f.BotaoFiltro(i)->isEnabled());
        // The cases are another representative, an empty edit, the word of a multiple selection
        // and a text that looks like a second pair.
        for (const char *outro : {"9129", "", "VÁRIOS", "1&P_RCA=5"}) {
            rca->setText(QString::fromUtf8(outro));
            f.bbImprimirClick();
            const QMap<QString, QString> p = Lidos(textos.back());
            EXPECT_EQ(p.value(QStringLiteral("P_RCA")), QStringLiteral("9128")) << outro;
            // Counted on the raw text because Lidos keeps one value per name and would hide a
            // repeated P_RCA. P_CATRCA does not disturb the count, as it does not contain
            // "P_RCA=".
            EXPECT_EQ(textos.back().count(QStringLiteral("P_RCA=")), 1) << outro;
        }
    }
    // Two different ways of being free: 9127 has no rca row and needs no privilege; 9129 is a
    // representative and is freed by the privilege alone.
    struct Livre {
        int parceiro;
        bool privilegio;
    } livres[] = {{9127, false}, {9129, true}};
    for (const Livre &l : livres) {
        SCOPED_TRACE(l.parceiro);
        Entrar(l.parceiro);
        Privilegio(l.parceiro, l.privilegio);
        TFormRelVenAcum f;
        const int i = f.IndiceFiltro(QStringLiteral("P_RCA"));
        auto *rca = qobject_cast<QLineEdit *>(f.ControleFiltro(i));
        EXPECT_EQ(f.CodigoRestrito(), 0);
        EXPECT_TRUE(rca->text().isEmpty());
        EXPECT_FALSE(rca->isReadOnly());
        EXPECT_TRUE(f.BotaoFiltro(i)->isEnabled());
        rca->setText(QStringLiteral("VÁRIOS"));
        qobject_cast<QLineEdit *>(f.DescricaoFiltro(i))->setText(QStringLiteral("9128,9129"));
        f.bbImprimirClick();
        EXPECT_EQ(Lidos(textos.back()).value(QStringLiteral("P_RCA")), QStringLiteral("9128,9129"));
        EXPECT_TRUE(textos.back().endsWith(u'&'));
        // The final "&" is cut before splitting, otherwise an empty piece after it would make 24
        // instead of 23.
        const QStringList pares = textos.back().chopped(1).split(u'&');
        EXPECT_EQ(pares.size(), 23);
        // "VÁRIOS" with no codes behind it leaves P_RCA out of the text; it is neither 0 nor
        // empty. The ending "&" stays all the same.
        qobject_cast<QLineEdit *>(f.DescricaoFiltro(i))->clear();
        f.bbImprimirClick();
        EXPECT_FALSE(Lidos(textos.back()).contains(QStringLiteral("P_RCA")));
        EXPECT_TRUE(textos.back().endsWith(u'&'));
    }
    // The loop leaves 9129 with the grant, so it is taken back here.
    Privilegio(9129, false);
}

TEST_F(RelatoriosVendasTest, VendasAcumuladasCascataDaClassificacao)
{
    ExecutarComando(QStringLiteral("insert into depp (deppcod, deppdes) values (901, 'BEBIDAS T'), (902, 'LIMPEZA T') on conflict do nothing"));
    // Section 911 belongs to department 901 and section 921 to 902. The question cases further
    // down rest on that link.
    ExecutarComando(QStringLiteral("insert into secp (secpcod, secpdes, secpdeppcod) values (911, 'REFRIGERANTES T', 901), "
                                   "(921, 'SABOES T', 902) on conflict do nothing"));
    TFormRelVenAcum f;
    auto edit = [&f](const char *p) { return qobject_cast<QLineEdit *>(f.ControleFiltro(f.IndiceFiltro(QString::fromLatin1(p)))); };
    edit("P_DEPP")->setText(QStringLiteral("901"));
    edit("P_SECP")->setText(QStringLiteral("911"));
    // Codes 5 and 6 need no rows: what matters is whether the edits are emptied, not what they
    // name.
    edit("P_CAT")->setText(QStringLiteral("5"));
    edit("P_SCAT")->setText(QStringLiteral("6"));
    // A change at the top empties the three levels below. Further down, the section empties only
    // category and sub-category.
    edit("P_DEPP")->setText(QStringLiteral("902"));
    for (const char *p : {"P_SECP", "P_CAT", "P_SCAT"}) EXPECT_TRUE(edit(p)->text().isEmpty()) << p;
    edit("P_CAT")->setText(QStringLiteral("5"));
    edit("P_SCAT")->setText(QStringLiteral("6"));
    edit("P_SECP")->setText(QStringLiteral("921"));
    EXPECT_TRUE(edit("P_CAT")->text().isEmpty());
    EXPECT_TRUE(edit("P_SCAT")->text().isEmpty());
    // the section's questions hold the department typed at the moment, bound
    TCriadorLookup *secao = f.LookupFiltro(f.IndiceFiltro(QStringLiteral("P_SECP")));
    // The query text is taken once, before the loop. It serves each case because the department is
    // not written into it but travels in ParametrosAdicionais.
    const QString descreve = SQLDoProvedor(secao->ProvedorSQL, edit("P_SECP"), slDescricao);
    // Section 911 is found under 901 and with no department, but not under 902. A department text
    // with quotes is compared as a plain value and matches no section.
    struct Caso {
        const char *departamento;
        int secao;
        const char *descricao;
    } casos[] = {{"902", 921, "SABOES T"}, {"902", 911, ""}, {"", 911, "REFRIGERANTES T"}, {"901", 911, "REFRIGERANTES T"}, {"1' or '1'='1", 911, ""}};
    for (const Caso &c : casos) {
        edit("P_DEPP")->setText(QString::fromUtf8(c.departamento));
        EXPECT_EQ(secao->ParametrosAdicionais, QVariantList{QString::fromUtf8(c.departamento)});
        // The section code binds as ":0" and the department as ":1", so the code has to come first
        // in the list. No row found reads as an empty string.
        EXPECT_EQ(SelecionarValor(descreve, QVariantList{c.secao} + secao->ParametrosAdicionais).toString(), QString::fromUtf8(c.descricao))
            << c.departamento << " " << c.secao;
    }
}

// Service invoices: "Todos" and "Não se aplica" end the text with their whole pairs, then the
// order; the free texts are encoded.
TEST_F(RelatoriosVendasTest, NotaDeServicoSituacaoFreteEOrdem)
{
    TFormRelNFServ f;
    // The filter's control is the first radio button of its set, and its QButtonGroup reaches the
    // others by id. item is that id.
    auto marcar = [&f](const char *parametro, int item) {
        QWidget *primeiro = f.ControleFiltro(f.IndiceFiltro(QString::fromLatin1(parametro)));
        QList<QAbstractButton *> botoes;
        for (QAbstractButton *b : primeiro->parentWidget()->findChildren<QAbstractButton *>())
            if (auto *g = b->group(); g && g == qobject_cast<QAbstractButton *>(primeiro)->group()) botoes << b;
        qobject_cast<QAbstractButton *>(primeiro)->group()->button(item)->setChecked(true);
    };
    // Item 2 of the situation sends '0' with its quotes and freight item 4 sends a bare 4; the
    // other choices shown send a code or an encoded caption. The blank of "Sem Frete" becomes %20,
    // and the accented letter of "Destinatário" its two UTF-8 bytes, %C3%A1.
    struct Caso {
        int situacao, frete, ordem;
        const char *fim;
    } casos[] = {
        {2, 4, 0, "&P_STA='0'&P_TPFRETE=4&P_ORDEM=0"},
        {0, 3, 2, "&P_STA=FT&P_TPFRETE=Sem%20Frete&P_ORDEM=2"},
        {1, 1, 1, "&P_STA=EX&P_TPFRETE=Destinat%C3%A1rio&P_ORDEM=1"},
    };
    for (const Caso &c : casos) {
        marcar("P_STA", c.situacao);
        marcar("P_TPFRETE", c.frete);
        f.Controle<QComboBox>(QStringLiteral("P_ORDEM"))->setCurrentIndex(c.ordem);
        f.bbImprimirClick();
        EXPECT_EQ(chaves.back(), QStringLiteral("REL_NF_SERV"));
        EXPECT_TRUE(textos.back().endsWith(QString::fromUtf8(c.fim))) << textos.back().toStdString();
        // Unlike the accumulated-sales text, this one must not end with the separator.
        EXPECT_FALSE(textos.back().endsWith(u'&'));
    }
    // Reads the text of the last case, freight item 1, so it depends on the order of the cases
    // above.
    EXPECT_EQ(Lidos(textos.back()).value(QStringLiteral("P_TPFRETE")), QStringLiteral("Destinatário"));
}

// Price book: "Selecione um livro" and nothing printed; books 1 and 3 as blank-separated
// pairs; the opener of the pricing windows; a section kept across a department change; the
// levels' questions restricted by the codes above.
TEST_F(RelatoriosVendasTest, LivroDePrecoLivrosTextoERestricao)
{
    TFormRelLivroPreco f;
    f.show();
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    f.bbImprimirClick();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Selecione um livro"))) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    // The refusal has to come before the print manager is called, not just show a message.
    EXPECT_TRUE(textos.isEmpty());
    f.DefinirLivros({QStringLiteral("1"), QStringLiteral("3")});
    f.bbImprimirClick();
    ASSERT_EQ(textos.size(), 1);
    EXPECT_EQ(chaves.back(), QStringLiteral("LIVRO_PRECO"));
    // A blank between pairs is enough as a separator because blanks inside a value are encoded as
    // %20. The comma between the books stays as it is.
    EXPECT_EQ(textos.back(), QStringLiteral("P_LP=1,3 P_FORN=0 P_DEPP=0 P_SECP=0 P_CAT=0 P_SCAT=0 P_FAM=0 P_MARCA=0 P_APP=0 P_ESTDISP=N "
                                            "P_GRUPO=0 P_CODREF=0 P_PROPROM=0"));
    auto edit = [&f](const char *p) { return qobject_cast<QLineEdit *>(f.ControleFiltro(f.IndiceFiltro(QString::fromLatin1(p)))); };
    // The section is filled before the department on purpose: in the accumulated-sales window this
    // order would empty it, here it must survive.
    edit("P_SECP")->setText(QStringLiteral("5"));
    edit("P_DEPP")->setText(QStringLiteral("2"));
    EXPECT_EQ(edit("P_SECP")->text(), QStringLiteral("5"));
    // Text that is no number goes as 0 for the supplier, so the print is not refused.
    edit("P_FORN")->setText(QStringLiteral("abc"));
    f.Controle<QCheckBox>(QStringLiteral("P_ESTDISP"))->setChecked(true);
    f.bbImprimirClick();
    EXPECT_TRUE(textos.back().startsWith(QStringLiteral("P_LP=1,3 P_FORN=0 P_DEPP=2 P_SECP=5 P_CAT=0"))) << textos.back().toStdString();
    EXPECT_TRUE(textos.back().contains(QStringLiteral(" P_ESTDISP=S ")));
    // the questions of section, category and sub-category, with and without the codes above
    ExecutarComando(QStringLiteral("insert into depp (deppcod, deppdes) values (931, 'MERCEARIA T') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into secp (secpcod, secpdes, secpdeppcod) values (932, 'GRAOS T', 931) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into cat (catcod, catdes, catsecpcod) values (933, 'ARROZ T', 932) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into scat (scatcod, scatdes, scatcatcod) values (934, 'TIPO 1 T', 933) on conflict do nothing"));
    // Each case asks for a level's description with certain codes above it. An empty code does not
    // restrict, so 932 is found under 931 and under no department, but not under 2. One wrong link
    // is enough to find nothing: 934 with category 7 gives an empty text although 931 and 932 are
    // right.
    struct Caso {
        const char *nivel;
        int codigo;
        const char *dep, *sec, *cat;
        const char *descricao;
    } casos[] = {
        {"P_SECP", 932, "931", "", "", "GRAOS T"}, {"P_SECP", 932, "2", "", "", ""},    {"P_SECP", 932, "", "", "", "GRAOS T"},
        {"P_CAT", 933, "931", "932", "", "ARROZ T"}, {"P_CAT", 933, "931", "5", "", ""}, {"P_SCAT", 934, "", "", "933", "TIPO 1 T"},
        {"P_SCAT", 934, "931", "932", "7", ""},
    };
    for (const Caso &c : casos) {
        edit("P_DEPP")->setText(QString::fromLatin1(c.dep));
        edit("P_SECP")->setText(QString::fromLatin1(c.sec));
        edit("P_CAT")->setText(QString::fromLatin1(c.cat));
        TCriadorLookup *l = f.LookupFiltro(f.IndiceFiltro(QString::fromLatin1(c.nivel)));
        // The query is asked for again in each case and only the level's own code is bound, so the
        // codes above can reach it only through the text the provider builds at that moment.
        EXPECT_EQ(SelecionarValor(SQLDoProvedor(l->ProvedorSQL, l->Controle, slDescricao), c.codigo).toString(), QString::fromLatin1(c.descricao))
            << c.nivel << " " << c.dep << "/" << c.sec << "/" << c.cat;
        // The list query must run under the same restrictions too; the number of rows it finds is
        // not checked.
        EXPECT_NO_THROW(SelecionarValor(QStringLiteral("select count(*) from (") + SQLDoProvedor(l->ProvedorSQL, l->Controle, slLista) +
                                            QStringLiteral(") x"),
                                        QStringLiteral("%")));
    }
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

TEST_F(RelatoriosVendasTest, AberturaDoLivroPelasJanelasDePreco)
{
    // Two codes make a multiple selection: the edit shows "VÁRIOS" and the print sends "4,8".
    AbrirImpressaoLivroPreco({QStringLiteral("4"), QStringLiteral("8")});
    auto *f = qobject_cast<TFormRelLivroPreco *>(Aberta(QStringLiteral("TFormRelLivroPreco")));
    ASSERT_TRUE(f);
    const int i = f->IndiceFiltro(QStringLiteral("P_LP"));
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->ControleFiltro(i))->text(), QStringLiteral("VÁRIOS"));
    EXPECT_EQ(Valor(f->Parametros(), "P_LP"), QStringLiteral("4,8"));
    // The row is there before a single book is set, so that the lookup has a name to show for it.
    ExecutarComando(QStringLiteral("insert into lp (lpcod, lpdes) values (941, 'TABELA VAREJO T') on conflict do nothing"));
    // already open: only brought to the front, its filters kept
    AbrirImpressaoLivroPreco({QStringLiteral("941")});
    // Same pointer as before: no second window was made, and the book passed in the second call
    // was not applied.
    EXPECT_EQ(Aberta(QStringLiteral("TFormRelLivroPreco")), f);
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->ControleFiltro(i))->text(), QStringLiteral("VÁRIOS"));
    // With a single code the edit holds the code itself and the description its name, so a later
    // print sends P_LP=941. This also replaces the "VÁRIOS" and the list left from the first
    // opening.
    f->DefinirLivros({QStringLiteral("941")});
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->ControleFiltro(i))->text(), QStringLiteral("941"));
    EXPECT_EQ(qobject_cast<QLineEdit *>(f->DescricaoFiltro(i))->text(), QStringLiteral("TABELA VAREJO T"));
    f->bbImprimirClick();
    EXPECT_TRUE(textos.back().startsWith(QStringLiteral("P_LP=941 P_FORN=0")));
}

// Price evolution: no product, "0" or "abc" gives the message and no request; product 15 in
// 2023 sends P_ANO 2023 and P_PRO 15.
TEST_F(RelatoriosVendasTest, EvolucaoDePrecoExigeOProduto)
{
    JavaTeste java;
    TFormRelEvolPrVenda f;
    auto *produto = f.Controle<QLineEdit>(QStringLiteral("P_PRO"));
    int mensagens = 0;
    // A product counts as given only when it is a number above zero: empty, zero, letters and a
    // negative one get the same message.
    for (const char *texto : {"", "0", "abc", "-3"}) {
        produto->setText(QString::fromLatin1(texto));
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        f.bbImprimirClick();
        // Exactly one message per attempt. It is already there when the call returns, so no
        // waiting is needed.
        ASSERT_EQ(RespondedorDialogos::instancia().textos().size(), ++mensagens);
        EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(MensagemInformeProdutoEvolucao)) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    }
    // One wait covers the four attempts: a request started late by one of them would show up
    // before the check.
    QTest::qWait(50);
    EXPECT_TRUE(java.chamadas().isEmpty());
    produto->setText(QStringLiteral("15"));
    // Only the year is sent: 1 June 2023 gives P_ANO=2023.
    f.Controle<QDateEdit>(QStringLiteral("P_ANO"))->setDate(QDate(2023, 6, 1));
    EXPECT_EQ(f.Controle<QDateEdit>(QStringLiteral("P_ANO"))->displayFormat(), QStringLiteral("yyyy"));
    f.bbImprimirClick();
    ASSERT_TRUE(java.esperarChamadas(1));
    const QStringList a = java.chamadas().back();
    // Position 7 is the first pair after the viewer's own arguments and P_USU, so this also fixes
    // P_ANO as the first filter sent.
    EXPECT_EQ(a.value(7), QStringLiteral("P_ANO=2023"));
    EXPECT_TRUE(a.contains(QStringLiteral("P_PRO=15")));
    EXPECT_TRUE(a.contains(QStringLiteral("P_APR=2")));
}

// Products without sales: "Agrupamento" back on "Clientes" at every show; stock flag inverted.
TEST_F(RelatoriosVendasTest, ProdutoSemVendaAgrupamentoAoMostrarEEstoque)
{
    TFormRelProdutoSemVenda f;
    auto *agrupamento = f.Controle<QComboBox>(QStringLiteral("P_AGRUP"));
    agrupamento->setCurrentIndex(2);
    f.show();
    EXPECT_EQ(agrupamento->currentIndex(), 0);
    agrupamento->setCurrentIndex(1);
    // Hidden and shown again to prove that the reset belongs to each show, not only to the first.
    f.hide();
    f.show();
    EXPECT_EQ(agrupamento->currentIndex(), 0);
    // An unticked box sends 1 and a ticked one 0, the reverse of what a check box usually sends.
    EXPECT_EQ(Valor(f.Parametros(), "P_EST"), QStringLiteral("1"));
    QStringList secoes;
    // Section captions are recognised by their object name, so that the filters' own labels are
    // not counted with them.
    for (QLabel *l : f.GroupBoxFiltros->findChildren<QLabel *>())
        if (l->objectName().startsWith(QStringLiteral("Secao"))) secoes << l->text();
    EXPECT_EQ(secoes.size(), 3);   // sale (the date), customer, sale
    EXPECT_TRUE(secoes.contains(QStringLiteral("Parâmetros para seleção de Cliente")));
    EXPECT_TRUE(secoes.contains(QStringLiteral("Parâmetros para seleção de Venda")));
    f.Controle<QCheckBox>(QStringLiteral("P_EST"))->setChecked(true);
    EXPECT_EQ(Valor(f.Parametros(), "P_EST"), QStringLiteral("0"));
}

// Sales relation: each date group on one row of its own (type, "De", "Até", "Qualquer data"),
// its caption shown once, though both "Qualquer data" boxes are sent first. Products without
// sales: "Agrupamento" on the command row beside "Formato", not among the filters.
TEST_F(RelatoriosVendasTest, GruposDeDataNumaLinhaEAgrupamentoNaLinhaDeComando)
{
    TFormRelatorioParametros f(DefinicaoRelRelacaoVenda());
    f.show();
    AtivarJanela(&f);
    // Controls may sit in different containers, so centres are converted to window coordinates
    // before they are compared. They mean something only after the window is shown and laid out.
    const auto centro = [&f](QWidget *w) { return w->mapTo(&f, w->rect().center()); };
    struct Grupo {
        const char *rotulo;
        QStringList parametros;   // in the order shown, left to right
    } grupos[] = {
        {"Data", {QStringLiteral("P_TPDT"), QStringLiteral("P_DTDE"), QStringLiteral("P_DTATE"), QStringLiteral("P_DTQD")}},
        {"Data 2", {QStringLiteral("P_TPDT2"), QStringLiteral("P_DTDE2"), QStringLiteral("P_DTATE2"), QStringLiteral("P_DTQD2")}},
    };
    QList<int> linhas;
    for (const Grupo &g : grupos) {
        SCOPED_TRACE(g.rotulo);
        QList<QLabel *> rotulos;
        // The text has to match exactly, so "Data" does not also pick up "Data 2". Exactly one
        // visible label proves the caption is not repeated for each control.
        for (QLabel *l : f.GroupBoxFiltros->findChildren<QLabel *>())
            if (l->text() == QString::fromUtf8(g.rotulo) && l->isVisible()) rotulos << l;
        ASSERT_EQ(rotulos.size(), 1);
        const int y = centro(rotulos.front()).y();
        int x = centro(rotulos.front()).x();
        for (const QString &p : g.parametros) {
            QWidget *c = f.ControleFiltro(f.IndiceFiltro(p));
            ASSERT_TRUE(c) << p.toStdString();
            EXPECT_TRUE(c->isVisible()) << p.toStdString();
            // Six pixels of tolerance, because a label, a combo box and a check box differ in
            // height and their centres need not fall on the same pixel.
            EXPECT_NEAR(centro(c).y(), y, 6) << p.toStdString();
            EXPECT_GT(centro(c).x(), x) << p.toStdString();
            // Each control must lie to the right of the one before it, starting from the caption.
            // This is what ties the position on screen to the order of the list.
            x = centro(c).x();
        }
        EXPECT_EQ(qobject_cast<QCheckBox *>(f.ControleFiltro(f.IndiceFiltro(g.parametros.last())))->text(), QStringLiteral("Qualquer data"));
        linhas << y;
    }
    EXPECT_LT(linhas[0], linhas[1]);
    // the send order stays: both boxes first
    QStringList nomes;
    for (const auto &[nome, valor] : f.Parametros()) nomes << nome;
    // Compared with the lists above, this shows that screen order and send order are separate:
    // P_DTQD stands last on its row yet goes first.
    EXPECT_EQ(nomes.mid(0, 8), (QStringList{"P_DTQD", "P_DTQD2", "P_TPDT", "P_DTDE", "P_DTATE", "P_TPDT2", "P_DTDE2", "P_DTATE2"}));
    // a check typed on the row goes to its own parameter
    QTest::mouseClick(qobject_cast<QCheckBox *>(f.ControleFiltro(f.IndiceFiltro(QStringLiteral("P_DTQD2")))), Qt::LeftButton);
    // A ticked box sends S. The other one must remain N, or the two boxes would have been swapped
    // when they were placed on their rows.
    EXPECT_EQ(Valor(f.Parametros(), "P_DTQD2"), QStringLiteral("S"));
    EXPECT_EQ(Valor(f.Parametros(), "P_DTQD"), QStringLiteral("N"));

    TFormRelProdutoSemVenda semVenda;
    semVenda.show();
    AtivarJanela(&semVenda);
    auto *agrupamento = semVenda.Controle<QComboBox>(QStringLiteral("P_AGRUP"));
    ASSERT_TRUE(agrupamento);
    EXPECT_FALSE(semVenda.GroupBoxFiltros->isAncestorOf(agrupamento));
    auto *caixa = qobject_cast<QGroupBox *>(agrupamento->parentWidget());
    ASSERT_TRUE(caixa);
    EXPECT_EQ(caixa->title(), QStringLiteral("Agrupamento"));
    // Directly after the format box in the same layout; the vertical check below confirms that the
    // two really appear side by side.
    EXPECT_EQ(semVenda.LayoutComando->indexOf(caixa), semVenda.LayoutComando->indexOf(semVenda.rgFormato) + 1);
    EXPECT_NEAR(caixa->mapTo(&semVenda, caixa->rect().center()).y(), semVenda.rgFormato->mapTo(&semVenda, semVenda.rgFormato->rect().center()).y(), 10);
    for (QLabel *l : semVenda.GroupBoxFiltros->findChildren<QLabel *>()) EXPECT_NE(l->text(), QStringLiteral("Agrupamento"));
    // chosen by the user on that row, sent as before
    agrupamento->setFocus();
    // Showing the window put the list on item 0, so one press of the down key reaches item 1, and
    // its index is what gets sent.
    QTest::keyClick(agrupamento, Qt::Key_Down);
    EXPECT_EQ(Valor(semVenda.Parametros(), "P_AGRUP"), QStringLiteral("1"));
}

// Products without sales and the product cut: the four classification edits bound by the
// product registers' cascade.
TEST_F(RelatoriosVendasTest, ClassificacaoEmCascataDoCadastroDeProdutos)
{
    TFormRelProdutoSemVenda semVenda;
    TFormRelCorteProduto corte;
    // The braces need a single element type, so both windows are cast to their common base.
    for (TFormRelatorioParametros *f : {static_cast<TFormRelatorioParametros *>(&semVenda), static_cast<TFormRelatorioParametros *>(&corte)}) {
        SCOPED_TRACE(f->objectName().toStdString());
        auto *cascata = f->findChild<TCriadorLookUpDepartamentalizacao *>();
        ASSERT_TRUE(cascata);
        const std::pair<TCriadorLookUpDepartamentalizacao::Nivel, const char *> niveis[] = {
            {TCriadorLookUpDepartamentalizacao::Departamento, "P_DEPP"}, {TCriadorLookUpDepartamentalizacao::Secao, "P_SECP"},
            {TCriadorLookUpDepartamentalizacao::Categoria, "P_CAT"}, {TCriadorLookUpDepartamentalizacao::SubCategoria, "P_SCAT"}};
        for (const auto &[nivel, parametro] : niveis) {
            ASSERT_TRUE(cascata->lookup(nivel));
            // The cascade has to hold the very edits the window reads its parameters from. With
            // other edits, a change of department would empty fields that are never sent.
            EXPECT_EQ(cascata->lookup(nivel)->Controle, f->Controle<QLineEdit>(QString::fromLatin1(parametro))) << parametro;
        }
        f->Controle<QLineEdit>(QStringLiteral("P_SECP"))->setText(QStringLiteral("12"));
        EXPECT_EQ(Valor(f->Parametros(), "P_SECP"), QStringLiteral("12"));
    }
}

// Discount audit: empty values stay empty; a typed "&" or "=" cannot add a pair; a failure of
// the print manager (no layout: its abort) is shown as a warning and the window stays.
TEST_F(RelatoriosVendasTest, ApuracaoDeDescontoTextoEFalhas)
{
    TFormRelDesc f;
    f.show();
    f.bbImprimirClick();
    EXPECT_EQ(chaves.back(), QStringLiteral("RELATORIO_DESCONTO"));
    // Empty filters go as "P_EMP=", with nothing after the sign, where most windows of the table
    // send 0.
    EXPECT_TRUE(textos.back().contains(QStringLiteral("&P_EMP=&P_CLI=")));
    EXPECT_FALSE(textos.back().endsWith(u'&'));
    f.Controle<QLineEdit>(QStringLiteral("P_NF"))->setText(QStringLiteral("1&P_EMP=9"));
    f.bbImprimirClick();
    const QMap<QString, QString> p = Lidos(textos.back());
    EXPECT_EQ(p.value(QStringLiteral("P_NF")), QStringLiteral("1&P_EMP=9"));
    EXPECT_EQ(p.value(QStringLiteral("P_EMP")), QString());
    // Nine pairs, as with nothing typed. If the "&" in the invoice field were not encoded, the
    // split would give ten, and Lidos would read P_EMP as 9.
    EXPECT_EQ(textos.back().split(u'&').size(), 9);
    // Abortar is thrown without a text, so the message shown has to come from the exception
    // itself; the second case brings its own. Both have to reach the user as a dialog.
    for (const std::pair<bool, const char *> &falha : {std::pair{true, "Operation aborted"}, std::pair{false, "Layout indisponível."}}) {
        // Takes the place of the recording opener, so textos no longer grows from here on.
        // TearDown removes it.
        DefinirAberturaGerenciadorImpressao(AberturaGerenciadorImpressao([falha](const QString &, const QString &) -> bool {
            if (falha.first) throw Abortar();
            throw Excecao(QString::fromUtf8(falha.second));
        }));
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        f.bbImprimirClick();
        EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QString::fromUtf8(falha.second))) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
        EXPECT_TRUE(f.isVisible());
    }
}

// An unknown customer code opens the list; with nothing matching it says "Listagem vazia!".
TEST_F(RelatoriosVendasTest, ClienteDesconhecidoAbreALista)
{
    TFormRelDesc f;
    f.show();
    const int i = f.IndiceFiltro(QStringLiteral("P_CLI"));
    auto *cliente = qobject_cast<QLineEdit *>(f.ControleFiltro(i));
    cliente->setText(QStringLiteral("987654"));
    // The outcome depends on what the test database holds, so the expected dialog is decided by a
    // query. The join with par leaves out customers that have no party row.
    const bool vazio = !ExisteRegistro(QStringLiteral("select 1 from cli join par on parcod = cliparcod"));
    // With no customers the message is confirmed with OK. Otherwise the list opens and is closed
    // with Escape, because it would wait for a choice.
    if (vazio) RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    else RespondedorDialogos::instancia().responderTecla(Qt::Key_Escape);
    f.LookupFiltro(i)->Pesquisar(cliente);
    // One dialog in either case: the empty message must not be followed by a list, nor the list by
    // a message.
    ASSERT_EQ(RespondedorDialogos::instancia().textos().size(), 1);
    if (vazio) {
        EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Listagem vazia!"))) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    }
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

// Representatives list: one code per lookup, sent as a whole number; "UF" as its text.
TEST_F(RelatoriosVendasTest, RelacaoDeVendedorCodigosInteirosEUF)
{
    TFormRelatorioParametros f(DefinicaoRelRCA());
    for (const char *p : {"P_SUP", "P_RCA", "P_CATRCA"}) EXPECT_FALSE(f.LookupFiltro(f.IndiceFiltro(QString::fromLatin1(p)))->MultiplaSelecao) << p;
    auto *uf = f.Controle<QComboBox>(QStringLiteral("P_UF"));
    // "Todas" plus the 26 Brazilian states and the Federal District. The first and last entries
    // checked below show the alphabetical order from AC to TO.
    EXPECT_EQ(uf->count(), 28);
    EXPECT_EQ(uf->itemText(1), QStringLiteral("AC"));
    EXPECT_EQ(uf->itemText(27), QStringLiteral("TO"));
    // A code that is not a whole number goes as 0: "VÁRIOS" has no special meaning where only one
    // code is allowed, and "x1" is not read as 1. The state goes just as typed, "mg" in lower case
    // included, and becomes 0 only when empty.
    struct Caso {
        const char *sup, *uf;
        const char *envSup, *envUf;
    } casos[] = {{"", "Todas", "0", "Todas"}, {"12", "SP", "12", "SP"}, {"VÁRIOS", "mg", "0", "mg"}, {"x1", "", "0", "0"}};
    for (const Caso &c : casos) {
        f.Controle<QLineEdit>(QStringLiteral("P_SUP"))->setText(QString::fromUtf8(c.sup));
        uf->setEditText(QString::fromUtf8(c.uf));
        EXPECT_EQ(Valor(f.Parametros(), "P_SUP"), QString::fromUtf8(c.envSup));
        EXPECT_EQ(Valor(f.Parametros(), "P_UF"), QString::fromUtf8(c.envUf));
    }
}

// Commission by liquidity: both buttons send the same parameters, only the report differs.
TEST_F(RelatoriosVendasTest, ComissaoPorLiquidezDoisBotoes)
{
    JavaTeste java;
    TFormRelatorioParametros f(DefinicaoRelComissaoLiquidez());
    ASSERT_TRUE(f.bbImprimirSegundo);
    EXPECT_EQ(f.bbImprimirSegundo->text(), QStringLiteral("&Imprimir Det."));
    // A value other than the default, so the comparison of both requests also shows that the
    // filter reaches each of them.
    f.Controle<QLineEdit>(QStringLiteral("P_RCA"))->setText(QStringLiteral("9128"));
    f.bbImprimir->click();
    // Waiting for the first request before clicking again fixes which of the recorded calls is at
    // 0 and which at 1.
    ASSERT_TRUE(java.esperarChamadas(1));
    f.bbImprimirSegundo->click();
    ASSERT_TRUE(java.esperarChamadas(2));
    const QStringList resumo = java.chamadas().at(0), detalhe = java.chamadas().at(1);
    EXPECT_EQ(resumo.value(3), java.pasta() + QStringLiteral("/relatorios/zb_comissao_vendedor_doc_quitado_resumo"));
    EXPECT_EQ(detalhe.value(3), java.pasta() + QStringLiteral("/relatorios/zb_comissao_vendedor_doc_quitado"));
    // From argument 4 on, that is format, flag, user and filters, the two requests have to be
    // identical.
    EXPECT_EQ(resumo.mid(4), detalhe.mid(4));
    EXPECT_TRUE(resumo.contains(QStringLiteral("P_RCA=9128")));
}

// The privilege changed while the window is open: the open window keeps what it was built
// with, the next one follows the change; two prints in a row are two requests of their own.
TEST_F(RelatoriosVendasTest, PrivilegioMudadoComAJanelaAbertaEImpressoesSeguidas)
{
    Entrar(9129);
    Privilegio(9129, true);
    auto *livre = AbrirFormulario<TFormRelVenAcum>();
    ASSERT_TRUE(livre);
    // Revoked after the window is built. It keeps reading its own CodigoRestrito of 0, so it still
    // sends whatever code is typed.
    Privilegio(9129, false);
    EXPECT_EQ(livre->CodigoRestrito(), 0);
    livre->Controle<QLineEdit>(QStringLiteral("P_RCA"))->setText(QStringLiteral("9128"));
    livre->bbImprimirClick();
    EXPECT_EQ(Lidos(textos.back()).value(QStringLiteral("P_RCA")), QStringLiteral("9128"));
    livre->Controle<QLineEdit>(QStringLiteral("P_RCA"))->setText(QStringLiteral("9127"));
    livre->bbImprimirClick();
    // Two entries, each checked with its own code, prove that the second print neither replaced
    // nor repeated the first.
    ASSERT_EQ(textos.size(), 2);
    EXPECT_EQ(Lidos(textos.at(0)).value(QStringLiteral("P_RCA")), QStringLiteral("9128"));
    EXPECT_EQ(Lidos(textos.at(1)).value(QStringLiteral("P_RCA")), QStringLiteral("9127"));
    livre->close();
    // Lets the events that follow the closing run before the next window is built.
    QTest::qWait(20);
    TFormRelVenAcum restrita;
    EXPECT_EQ(restrita.CodigoRestrito(), 9129);
    // The reverse change: a window built while restricted stays so after the grant and still sends
    // 9129. Only the window built next is free.
    Privilegio(9129, true);
    restrita.bbImprimirClick();
    EXPECT_EQ(Lidos(textos.back()).value(QStringLiteral("P_RCA")), QStringLiteral("9129"));
    TFormRelVenAcum depois;
    EXPECT_EQ(depois.CodigoRestrito(), 0);
    Privilegio(9129, false);
}

// The headless texts: pairs kept in order with their separators, values encoded.
TEST_F(RelatoriosVendasTest, TextosDoGerenciadorSemJanela)
{
    // One value of each kind: plain, one with characters that need encoding, a quoted list and an
    // empty one.
    const TParametros pares = {{"P_A", "1"}, {"P_B", "a b&c=d"}, {"P_C", "'VE','TR'"}, {"P_D", ""}};
    // Blank, "&" and "=" are encoded as %20, %26 and %3D, while quotes and commas stay readable,
    // so lists such as 'VE','TR' arrive as they were built. The three functions differ only in the
    // separator and in whether it also ends the text.
    EXPECT_EQ(TextoParesTerminados(pares), QStringLiteral("P_A=1&P_B=a%20b%26c%3Dd&P_C='VE','TR'&P_D=&"));
    EXPECT_EQ(TextoParesUnidos(pares), QStringLiteral("P_A=1&P_B=a%20b%26c%3Dd&P_C='VE','TR'&P_D="));
    EXPECT_EQ(TextoParesEspacados(pares), QStringLiteral("P_A=1 P_B=a%20b%26c%3Dd P_C='VE','TR' P_D="));
    const QMap<QString, QString> lidos = Lidos(TextoParesUnidos(pares));
    // The empty P_D still counts as a pair: its part "P_D=" is not empty, so the split keeps it.
    EXPECT_EQ(lidos.size(), 4);
    EXPECT_EQ(lidos.value(QStringLiteral("P_B")), QStringLiteral("a b&c=d"));
}

} // namespace
