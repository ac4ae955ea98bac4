// Custom reports: the definition's XML byte for byte and back, the save of report, menu entry
// and XML in one transaction with its checks, the menu key opening the filter window and its
// parameters, the lookups that can only read, and the designer.
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/CriadorLookup.h"
#include "framework/session/Sessao.h"
#include "reports/ExecucaoJasperViewer.h"
#include "reports/JasperViewerTestes.h"
#include "reports/VisualizadorRelatorios.h"
#include "reports/custom/DadosRelatorioJasper.h"
#include "reports/custom/FiltrosJasper.h"
#include "reports/custom/FormCriacaoFiltrosJasper.h"
#include "reports/custom/FormFiltroJasperArquivo.h"
#include "reports/custom/RelatorioPersonalizado.h"
#include "reports/custom/XMLRelatorio.h"
#include "shell/ConsultaSomenteLeitura.h"
#include "shell/DespachoRotinas.h"
#include "support/BancoTeste.h"
#include "support/JanelaTeste.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// The exact bytes GerarXML must give for PreencherExemplo. Lines of the document end in CR LF,
// while the break inside Itens stays a bare LF. ClasseItems and Items are two lists joined by
// index, each closed by its own Count. Properties without a value are written as empty elements,
// such as Altura. The ç of the label is one reference, e7, but the ç inside the SQL is two, c3 and
// a7, which are its UTF-8 bytes.
const char *const kGolden =
    "<?xml version=\"1.0\" encoding=\"Windows-1252\" standalone=\"no\"?>\r\n"
    "<Configuration>\r\n"
    "  <Relatorio>\r\n"
    "    <Nome/>\r\n"
    "    <Arquivo>rel7.xml</Arquivo>\r\n"
    "    <Jasper>zb_situacao</Jasper>\r\n"
    "    <ClasseItems>\r\n"
    "      <Item0>TItemCampoRadio</Item0>\r\n"
    "      <Item1>TItemCampoBusca</Item1>\r\n"
    "      <Count>2</Count>\r\n"
    "    </ClasseItems>\r\n"
    "  </Relatorio>\r\n"
    "  <Items>\r\n"
    "    <Item0>\r\n"
    "      <Nome>P_SIT</Nome>\r\n"
    "      <PosX>10</PosX>\r\n"
    "      <PosY>20</PosY>\r\n"
    "      <Rotulo>Situa&#xe7;&#xe3;o</Rotulo>\r\n"
    "      <Largura>200</Largura>\r\n"
    "      <Itens>Ativo\nInativo</Itens>\r\n"
    "      <Altura/>\r\n"
    "      <QtdeColunas>2</QtdeColunas>\r\n"
    "    </Item0>\r\n"
    "    <Item1>\r\n"
    "      <Nome>P_CLI</Nome>\r\n"
    "      <PosX/>\r\n"
    "      <PosY/>\r\n"
    "      <Rotulo>Cliente &amp; &quot;filial&quot;</Rotulo>\r\n"
    "      <Largura/>\r\n"
    "      <Largura2>150</Largura2>\r\n"
    "      <SQL>select parcod, pardes from par where pardes &lt;&gt; &apos;&#xc3;&#xa7;&apos;</SQL>\r\n"
    "    </Item1>\r\n"
    "    <Count>2</Count>\r\n"
    "  </Items>\r\n"
    "</Configuration>\r\n";

// Builds in memory the definition that kGolden spells out. The radio is added before the lookup,
// which makes them Item0 and Item1. Altura of the radio and PosX, PosY and Largura of the lookup
// are left unset on purpose of the comparison: they must come out as empty elements, not vanish.
// Pass a fresh definition, because the items are appended.
void PreencherExemplo(TDadosRelatorioJasper &d)
{
    d.Arquivo = QStringLiteral("rel7.xml");
    d.Jasper = QStringLiteral("zb_situacao");
    TItemRelatorioJasper *r = d.AdicionarCampoRadio();
    r->AtribuirValor(QStringLiteral("Nome"), QStringLiteral("P_SIT"));
    r->AtribuirValor(QStringLiteral("PosX"), QStringLiteral("10"));
    r->AtribuirValor(QStringLiteral("PosY"), QStringLiteral("20"));
    r->AtribuirValor(QStringLiteral("Rotulo"), QStringLiteral("Situação"));
    r->AtribuirValor(QStringLiteral("Largura"), QStringLiteral("200"));
    r->AtribuirValor(QStringLiteral("Itens"), QStringLiteral("Ativo\nInativo"));
    r->AtribuirValor(QStringLiteral("QtdeColunas"), QStringLiteral("2"));
    TItemRelatorioJasper *b = d.AdicionarCampoBusca();
    b->AtribuirValor(QStringLiteral("Nome"), QStringLiteral("P_CLI"));
    b->AtribuirValor(QStringLiteral("Rotulo"), QStringLiteral("Cliente & \"filial\""));
    b->AtribuirValor(QStringLiteral("Largura2"), QStringLiteral("150"));
    b->AtribuirValor(QStringLiteral("SQL"), QStringLiteral("select parcod, pardes from par where pardes <> 'ç'"));
}

// Compares file name, report name, class list and then each property of each item, by position.
// The size check is an ASSERT because the loop indexes b with positions of a; on a mismatch it
// leaves this helper, while the calling test goes on. The property names come from a's items, and
// the class lists compared before show whether both sides have the same kinds.
void ExpectIguais(const TDadosRelatorioJasper &a, const TDadosRelatorioJasper &b)
{
    EXPECT_EQ(a.Arquivo, b.Arquivo);
    EXPECT_EQ(a.Jasper, b.Jasper);
    EXPECT_EQ(a.ClasseItems, b.ClasseItems);
    ASSERT_EQ(a.Items.size(), b.Items.size());
    for (size_t i = 0; i < a.Items.size(); ++i)
        for (const QString &p : a.Items[i]->Propriedades()) EXPECT_EQ(a.Items[i]->ObterValor(p), b.Items[i]->ObterValor(p)) << p.toStdString();
}

TEST(DadosRelatorioJasperTest, XMLByteAByteEDeVolta)
{
    TDadosRelatorioJasper d;
    PreencherExemplo(d);
    EXPECT_EQ(d.GerarXML(), QByteArray(kGolden));

    // The way back is checked from the fixed text, not from the generated one, so an error made
    // the same way in writing and in reading cannot cancel itself out.
    TDadosRelatorioJasper lido;
    lido.LerXML(kGolden);
    ExpectIguais(d, lido);

    // the database keeps the file's lines each after a CR LF, so the text starts with a line
    // break; exported, it is written with that empty first line and still reads the same
    const QString armazenado = TDMXMLRelatorio::TextoDasLinhas(kGolden);
    // kGolden ends in CR LF but the stored text does not: each line carries its break in front, so
    // the last one has none behind it. A text of lines A and B is kept as CR LF A CR LF B.
    EXPECT_TRUE(armazenado.startsWith(QStringLiteral("\r\n<?xml")));
    EXPECT_FALSE(armazenado.endsWith(QStringLiteral("\r\n")));
    TDadosRelatorioJasper doBanco;
    // Rebuilds what an export of the stored text looks like, with the empty first line and a
    // closing CR LF. toLatin1 loses nothing here, since the generated XML has characters above
    // 0x7F written as references. An XML declaration normally has to be the first thing in a
    // document, so LerXML must cope with the break before it.
    doBanco.LerXML(armazenado.toLatin1() + "\r\n");
    ExpectIguais(d, doBanco);

    // a definition without items: Count 0 in both lists
    TDadosRelatorioJasper vazio;
    const QByteArray x = vazio.GerarXML();
    EXPECT_TRUE(x.contains("    <ClasseItems>\r\n      <Count>0</Count>\r\n    </ClasseItems>\r\n"));
    EXPECT_TRUE(x.contains("  <Items>\r\n    <Count>0</Count>\r\n  </Items>\r\n"));
    // The cast matters where char is signed: a byte such as 0xE7 would compare as a negative
    // number and pass as less than 0x80.
    for (char c : x) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << "only ASCII";
}

TEST(DadosRelatorioJasperTest, RegravarMantemElementosAlheiosETiraItensAlemDaContagem)
{
    TDadosRelatorioJasper d;
    PreencherExemplo(d);
    // The earlier file is taken while both items are still there, and then gets an element the
    // program does not know. GerarXML with this argument writes over an existing document instead
    // of starting from nothing, so both the foreign element and the surplus item are put to the
    // test.
    QByteArray anterior = d.GerarXML();
    anterior.replace("  </Items>\r\n", "  </Items>\r\n  <Outro>fica</Outro>\r\n");
    d.RemoverItem(QStringLiteral("P_SIT"));
    const QByteArray novo = d.GerarXML(anterior);
    EXPECT_TRUE(novo.contains("<Outro>fica</Outro>"));
    // With P_SIT gone the lookup moves from index 1 to index 0. The search covers the whole text,
    // so a leftover Item1 in the class list or in the item list would be caught. A leftover would
    // disagree with the Count of 1 written beside it.
    EXPECT_FALSE(novo.contains("<Item1>")) << novo.toStdString();
    EXPECT_TRUE(novo.contains("<Item0>TItemCampoBusca</Item0>"));
    TDadosRelatorioJasper lido;
    lido.LerXML(novo);
    ASSERT_EQ(lido.Items.size(), 1u);
    EXPECT_EQ(lido.Items[0]->Nome(), QStringLiteral("P_CLI"));

    // a control byte and a stored text starting with a line break come back as they were
    d.Items[0]->AtribuirValor(QStringLiteral("Rotulo"), QStringLiteral("a\x01" "b"));
    d.Items[0]->AtribuirValor(QStringLiteral("SQL"), QStringLiteral("\nselect parcod, pardes from par"));
    const QByteArray comControle = d.GerarXML();
    // Byte 0x01 goes out as a character reference instead of raw. In the label above the literal
    // is cut in two because a hex escape takes as many hex digits as follow it: written in one
    // piece, the b would join the escape and give the single character 0x1B.
    EXPECT_TRUE(comControle.contains("<Rotulo>a&#x01;b</Rotulo>"));
    TDadosRelatorioJasper deVolta;
    deVolta.LerXML(comControle);
    ExpectIguais(d, deVolta);
}

TEST(DadosRelatorioJasperTest, ItensAdicionarProcurarMoverERemover)
{
    TDadosRelatorioJasper d;
    // The definition itself accepts a repeated name. Name lookups then find the first match, which
    // is why the third item gets a label to tell it apart. Refusing duplicates is the task of
    // TDMRelatorio::ValidarNomeFiltro.
    for (const char *n : {"A", "B", "A"}) d.AdicionarCampoValor()->AtribuirValor(QStringLiteral("Nome"), QString::fromLatin1(n));
    d.Items[2]->AtribuirValor(QStringLiteral("Rotulo"), QStringLiteral("segundo A"));
    EXPECT_EQ(d.ProcurarItem(QStringLiteral("A")), d.Items[0].get()) << "the first of the name";
    EXPECT_EQ(d.ProcurarItem(QStringLiteral("Z")), nullptr);
    try {
        // A class name outside the known ones raises an exception when an item is added in code,
        // whereas reading a file with such a class skips the item and reports it, as the end of
        // this test shows.
        d.AdicionarItem(QStringLiteral("TItemOutro"));
        FAIL();
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Classe Não Registrada. TItemOutro"));
    }
    d.SubirItem(QStringLiteral("A"));   // the first does not move up
    EXPECT_EQ(d.Items[0]->Nome(), QStringLiteral("A"));
    // The order goes from A, B, A to B, A, A. The first item with the name is the one that moves,
    // so the third keeps its place.
    d.DescerItem(QStringLiteral("A"));
    EXPECT_EQ(d.Items[0]->Nome(), QStringLiteral("B"));
    // The last item needs a name of its own before it can be addressed: with two items named A,
    // DescerItem would take the one in the middle. The order is now B, A, C.
    d.Items[2]->AtribuirValor(QStringLiteral("Nome"), QStringLiteral("C"));
    d.DescerItem(QStringLiteral("C"));   // the last does not move down
    EXPECT_EQ(d.Items[2]->Nome(), QStringLiteral("C"));
    d.AdicionarCampoData()->AtribuirValor(QStringLiteral("Nome"), QStringLiteral("D"));
    d.RemoverItem(QStringLiteral("B"));
    // Adding D and removing B leaves A, C, D. ClasseItems has to lose the entry at the same index
    // as the removed item, otherwise each later item would be read back as the class of its
    // neighbour.
    EXPECT_EQ(d.ClasseItems, (QStringList{QStringLiteral("TItemCampoValor"), QStringLiteral("TItemCampoValor"), QStringLiteral("TItemCampoData")}));

    // a stored item of an unknown class, or beyond the class list, is left out and named
    QByteArray x = d.GerarXML();
    // Only the class name of D is altered, its properties stay in the file. Reading keeps A and C,
    // and the one message names the filter D, so a user can tell what was left out.
    x.replace("<Item2>TItemCampoData</Item2>", "<Item2>TItemMisterioso</Item2>");
    TDadosRelatorioJasper lido;
    QStringList ignorados;
    lido.LerXML(x, &ignorados);
    EXPECT_EQ(lido.Items.size(), 2u);
    ASSERT_EQ(ignorados.size(), 1);
    EXPECT_TRUE(ignorados[0].contains(QStringLiteral("\"D\""))) << ignorados[0].toStdString();
}

// Fixture for the tests that need the database. It puts a recorder in place of the report display,
// so pressing the generate button leaves an entry in pedidos, formatos and parametros instead of
// starting a viewer. The two tests that need the viewer put the real display back themselves.
class RelatoriosPersonalizadosTest : public TesteComBanco {
protected:
    // The base class goes first because the menu group is read from the database at the end. The
    // logged-in user is process-wide state; its partner number, 4321, is what the tests expect to
    // see as P_USU in the report parameters.
    void SetUp() override
    {
        TesteComBanco::SetUp();
        RespondedorDialogos::instancia().limpar();
        UsuarioLogado = QStringLiteral("zorvane");
        ParceiroUsuarioLogado = 4321;
        RegistrarRelatoriosPersonalizados();
        // The recorder captures this fixture by pointer, so TearDown has to replace it before the
        // object goes away. The three lists are appended together: entry i of each belongs to the
        // same request. Parameters are kept as name=value texts in the order the report holds
        // them.
        DefinirExibidorRelatorio([this](const TRelatorioJasper &r, int formato) {
            pedidos << r.Relatorio();
            formatos << formato;
            QStringList pares;
            for (const auto &[n, v] : r.Parametros()) pares << n + u'=' + v;
            parametros << pares;
        });
        // Takes the lowest-numbered menu row that is its own group, so the saved reports hang
        // under a group that exists in this database and no fixed number is needed.
        grupo = ValorInteiro(SelecionarValor(QStringLiteral("select menucod from menu where menucod = menugrupo order by menucod limit 1")));
    }
    void TearDown() override
    {
        // The windows are collected first and deleted afterwards, through QPointer, since deleting
        // one widget can take others with it. A pointer whose widget is already gone turns null,
        // and deleting null does nothing.
        QList<QPointer<QWidget>> janelas;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<TFormFiltroJasperArquivo *>(w) || qobject_cast<TFormCriacaoFiltrosJasper *>(w)) janelas << w;
        for (const QPointer<QWidget> &w : janelas) delete w.data();
        // Puts the normal display back in place of the recorder, which points into this fixture
        // and would otherwise be called after its end.
        DefinirExibidorRelatorio(ExibirRelatorio);
        UsuarioLogado.clear();
        ParceiroUsuarioLogado = 0;
        // A dialog that no test had an answer ready for counts as a failure here, with the texts
        // shown to identify it. The count has to be read before limpar resets the responder for
        // the next test.
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0) << RespondedorDialogos::instancia().textos().join(u'|').toStdString();
        RespondedorDialogos::instancia().limpar();
    }

    // "VendasUF": a date and a lookup of the parties
    TRegistroRelatorio salvarVendasUF(TDadosRelatorioJasper &d, const QString &sql = QStringLiteral("SELECT parcod, pardes FROM par"))
    {
        // The two filters are appended to whatever d already holds, so a test that adds its own
        // filters first finds them ahead of P_DT and P_CLI in the window and in the parameters.
        TRegistroRelatorio r;
        r.nome = QStringLiteral("VendasUF");
        r.arquivoJasper = QStringLiteral("zb_vendas_uf");
        r.grupo = grupo;
        TItemRelatorioJasper *data = d.AdicionarCampoData();
        data->AtribuirValor(QStringLiteral("Nome"), QStringLiteral("P_DT"));
        data->AtribuirValor(QStringLiteral("Rotulo"), QStringLiteral("Data"));
        data->AtribuirValor(QStringLiteral("PosX"), QStringLiteral("10"));
        data->AtribuirValor(QStringLiteral("PosY"), QStringLiteral("10"));
        TItemRelatorioJasper *cli = d.AdicionarCampoBusca();
        cli->AtribuirValor(QStringLiteral("Nome"), QStringLiteral("P_CLI"));
        cli->AtribuirValor(QStringLiteral("Rotulo"), QStringLiteral("Cliente"));
        cli->AtribuirValor(QStringLiteral("PosX"), QStringLiteral("10"));
        cli->AtribuirValor(QStringLiteral("PosY"), QStringLiteral("60"));
        cli->AtribuirValor(QStringLiteral("Largura"), QStringLiteral("60"));
        cli->AtribuirValor(QStringLiteral("Largura2"), QStringLiteral("200"));
        cli->AtribuirValor(QStringLiteral("SQL"), sql);
        // Salvar works on both arguments: it puts the new number into r, which is why r is
        // returned after the call, and the XML file name into d.Arquivo. A refusal or database
        // error passes through to the test as an exception.
        TDMRelatorio::Salvar(r, d, pasta);
        return r;
    }

    // Working folder handed to each save of the test.
    TPastaTrabalhoRelatorio pasta;
    QStringList pedidos;
    QList<int> formatos;
    QList<QStringList> parametros;
    int grupo = 0;
};

TEST_F(RelatoriosPersonalizadosTest, SalvarGravaRelatorioMenuEXMLNumaTransacao)
{
    TDadosRelatorioJasper d;
    const TRegistroRelatorio r = salvarVendasUF(d);
    ASSERT_GT(r.codigo, 0);
    // The pattern checks that the XML is stored in the form with a line break in front. The
    // backslashes are doubled so that they reach PostgreSQL, where the E prefix turns them into
    // the CR and LF.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from relatorio where relatoriocod = :0 and relatoriodes = 'VendasUF' "
                                     "and relatorioarqjasper = 'zb_vendas_uf' and relatorioxml like E'\\r\\n<?xml%'"),
                     r.codigo),
              1);
    // The menu row is tied to the report twice: by number in menurelatoriocod and by key in
    // menuform. The key is the text a menu click passes on, and it also names the XML file, as the
    // check on Arquivo shows.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from menurel where menurelatoriocod = :0 and menuform = :1 and menudes = 'VendasUF' "
                                     "and coalesce(menugrupo, 0) = :2 and menuativo = 'S' and menu_secreto = 'N' and menuatalho = ''"),
                     QVariantList{r.codigo, r.chave(), grupo}),
              1);
    EXPECT_EQ(d.Arquivo, r.chave() + QStringLiteral(".xml"));

    // read back from the database as the windows do
    QTemporaryDir outra;
    // The export goes to a folder other than the one used for saving, so the comparison rests on
    // what the database returned and not on a file left over from the save.
    const QString arquivo = TDMXMLRelatorio::GravarArquivoXML(r.codigo, outra.path());
    TDadosRelatorioJasper lido;
    lido.CarregarArquivo(arquivo);
    ExpectIguais(d, lido);

    // saved again: one menu row still
    TRegistroRelatorio r2 = r;
    // The copy keeps the number of the first save, and that makes this save an update. The name
    // must change in the existing menu row; the two counts together tell a renamed row from a
    // second one added beside it.
    r2.nome = QStringLiteral("VendasUF2");
    TDMRelatorio::Salvar(r2, d, pasta);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from menurel where menurelatoriocod = :0 and menudes = 'VendasUF2'"), r.codigo), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from menurel where menurelatoriocod = :0"), r.codigo), 1);

    TDMRelatorio::Excluir(r.codigo);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from relatorio where relatoriocod = :0"), r.codigo), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from menurel where menurelatoriocod = :0"), r.codigo), 0);
    // gone: the key opens nothing, the export finds nothing half
    EXPECT_FALSE(AbrirRelatorioPersonalizado(r.chave()));
    EXPECT_THROW(TDMXMLRelatorio::GravarArquivoXML(r.codigo, outra.path()), Excecao);
}

TEST_F(RelatoriosPersonalizadosTest, ChecagensRecusamAntesDeGravar)
{
    struct Caso {
        const char *nome, *arquivo, *filtro, *sql, *mensagem;
    };
    // Each case breaks one rule. A null sql means a plain value filter, otherwise a lookup is
    // built. The refused statements are a second command after a semicolon, an update hidden in a
    // WITH whose outer part is an ordinary SELECT, and a well-formed SELECT on a missing table,
    // which cannot be recognised from its text alone.
    const Caso casos[] = {
        {"", "zb_x", "P_A", nullptr, "É obrigatório o preenchimento do campo \"Nome\""},
        {"Teste", "", "P_A", nullptr, "É obrigatório o preenchimento do campo \"Arquivo Jasper\""},
        {"Teste", "zb_x", "P CLI", nullptr, "O nome do filtro \"P CLI\" é inválido"},
        {"Teste", "zb_x", "P_Ç", nullptr, "é inválido"},
        {"Teste", "zb_x", "P_A", "select parcod, pardes from par; delete from par", "foi recusado"},
        {"Teste", "zb_x", "P_A",
         "with x as (update conf set confmensnf = '' returning confempparcod) select confempparcod, 1 from x", "foi recusado"},
        {"Teste", "zb_x", "P_A", "select parcod, pardes from tabela_que_nao_existe", "foi recusado"},
    };
    const int antes = Contar(QStringLiteral("select count(*) from relatorio"));
    for (const Caso &c : casos) {
        TDadosRelatorioJasper d;
        TItemRelatorioJasper *i = c.sql ? d.AdicionarCampoBusca() : d.AdicionarCampoValor();
        i->AtribuirValor(QStringLiteral("Nome"), QString::fromUtf8(c.filtro));
        if (c.sql) i->AtribuirValor(QStringLiteral("SQL"), QString::fromUtf8(c.sql));
        TRegistroRelatorio r;
        r.nome = QString::fromUtf8(c.nome);
        r.arquivoJasper = QString::fromUtf8(c.arquivo);
        try {
            TDMRelatorio::Salvar(r, d, pasta);
            ADD_FAILURE() << c.mensagem;
        } catch (const Excecao &e) {
            EXPECT_TRUE(e.mensagem().contains(QString::fromUtf8(c.mensagem))) << e.mensagem().toStdString();
        }
        // A refused save must leave the number at 0, since a record with a number stands for a
        // report that exists and the next save would take it for one.
        EXPECT_EQ(r.codigo, 0);
    }
    // a repeated name
    TDadosRelatorioJasper d;
    d.AdicionarCampoValor()->AtribuirValor(QStringLiteral("Nome"), QStringLiteral("P_A"));
    // The same check is open to the caller without a save: it returns the message for a name
    // already in the definition and an empty text for a usable one.
    EXPECT_EQ(TDMRelatorio::ValidarNomeFiltro(d, QStringLiteral("P_A")), QStringLiteral("Já existe um filtro com o nome \"P_A\"."));
    EXPECT_TRUE(TDMRelatorio::ValidarNomeFiltro(d, QStringLiteral("P_B")).isEmpty());
    // Counted once after the whole table of cases, so a row left behind by any of them shows up
    // here.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from relatorio")), antes);
}

TEST_F(RelatoriosPersonalizadosTest, FalhaAoGravarOXMLNaoDeixaLinha)
{
    // The trigger fails on an update that carries XML and lets the insert of the report row
    // through. The error therefore comes in the middle of the save, when there is already
    // something to undo; a failure at the first statement would prove nothing about the
    // transaction.
    ExecutarComando(QStringLiteral("create or replace function zv_teste_falha_xml() returns trigger language plpgsql as $$ "
                                   "begin if new.relatorioxml is not null then raise exception 'falha forçada do XML'; end if; return new; end $$"));
    ExecutarComando(QStringLiteral("create trigger zv_teste_falha_xml before update on relatorio for each row execute function zv_teste_falha_xml()"));
    const int relatorios = Contar(QStringLiteral("select count(*) from relatorio")), menus = Contar(QStringLiteral("select count(*) from menurel"));
    TDadosRelatorioJasper d;
    try {
        salvarVendasUF(d);
        ADD_FAILURE();
    } catch (const ErroBanco &e) {
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("falha forçada do XML")));
    }
    // The trigger goes away before the checks, because any later update of a report with XML would
    // fail while it is there.
    ExecutarComando(QStringLiteral("drop trigger zv_teste_falha_xml on relatorio"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from relatorio")), relatorios);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from menurel")), menus);
    // A successful save sets Arquivo, so a failed one has to take that back as well as the rows.
    // The two filters are still in d, since they were added before the save began.
    EXPECT_TRUE(d.Arquivo.isEmpty()) << "the definition as before the save";
}

TEST_F(RelatoriosPersonalizadosTest, ChaveDoMenuAbreAJanelaEGeraOsParametros)
{
    TDadosRelatorioJasper d;
    TItemRelatorioJasper *combo = d.AdicionarCampoSelecao();
    combo->AtribuirValor(QStringLiteral("Nome"), QStringLiteral("P_ORD"));
    TItemRelatorioJasper *radio = d.AdicionarCampoRadio();
    radio->AtribuirValor(QStringLiteral("Nome"), QStringLiteral("P_SIT"));
    // A height that is not a number, to see that the window falls back to a usable one: the group
    // box is expected 20 high further down.
    radio->AtribuirValor(QStringLiteral("Altura"), QStringLiteral("x"));
    radio->AtribuirValor(QStringLiteral("Largura"), QStringLiteral("120"));
    radio->AtribuirValor(QStringLiteral("Itens"), QStringLiteral("Ativos\nInativos"));
    TItemRelatorioJasper *valor = d.AdicionarCampoValor();
    valor->AtribuirValor(QStringLiteral("Nome"), QStringLiteral("P_QTD"));
    valor->AtribuirValor(QStringLiteral("SomenteNumero"), QStringLiteral("S"));
    valor->AtribuirValor(QStringLiteral("Largura"), QStringLiteral("80"));
    // Adds P_DT and P_CLI behind the three filters above, which fixes the order of the parameters
    // expected later.
    const TRegistroRelatorio r = salvarVendasUF(d);

    ASSERT_TRUE(AbrirRotinaPorChave(r.chave()));
    TFormFiltroJasperArquivo *janela = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<TFormFiltroJasperArquivo *>(w)) janela = f;
    ASSERT_NE(janela, nullptr);
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("VendasUF"));
    EXPECT_EQ(janela->PanelTitulo->text(), QStringLiteral("VendasUF"));
    auto *dt = janela->Panel2->findChild<QDateEdit *>(QStringLiteral("DTPP_DT"));
    ASSERT_NE(dt, nullptr);
    // PosY is where the filter's label goes; the input sits 15 lower. For the date, 10 + 15 gives
    // 25, and for the lookup below, 60 + 15 gives 75.
    EXPECT_EQ(dt->pos(), QPoint(10, 25));
    auto *cod = janela->Panel2->findChild<QLineEdit *>(QStringLiteral("EditCodP_CLI"));
    auto *bb = janela->Panel2->findChild<QPushButton *>(QStringLiteral("bbP_CLI"));
    auto *des = janela->Panel2->findChild<QLineEdit *>(QStringLiteral("EditDesP_CLI"));
    ASSERT_TRUE(cod && bb && des);
    EXPECT_EQ(cod->geometry(), QRect(10, 75, 60, cod->height()));
    // The three parts of a lookup are laid out from PosX and Largura. The code field runs from 10
    // to 70, the button starts 2 further at 72 and is 24 wide, up to 96, and the description
    // follows after a gap of 4 at 100, with Largura2 as its width.
    EXPECT_EQ(bb->geometry(), QRect(72, 75, 24, 21));
    EXPECT_EQ(des->pos(), QPoint(100, 75));
    EXPECT_EQ(des->width(), 200);
    auto *grupoRadio = janela->Panel2->findChild<QGroupBox *>(QStringLiteral("RadioP_SIT"));
    ASSERT_NE(grupoRadio, nullptr);
    EXPECT_EQ(grupoRadio->height(), 20);
    auto *qtd = janela->Panel2->findChild<QLineEdit *>(QStringLiteral("EditP_QTD"));
    ASSERT_NE(qtd, nullptr);
    AtivarJanela(janela);
    qtd->setFocus();
    // With SomenteNumero set to S the field drops the letters while typing and keeps digits and
    // the decimal comma.
    QTest::keyClicks(qtd, QStringLiteral("1a2,5b"));
    EXPECT_EQ(qtd->text(), QStringLiteral("12,5"));
    // Emptied again so that the value sent for an empty number field, 0, can be checked.
    qtd->clear();

    QTest::mouseClick(janela->btGerar, Qt::LeftButton);
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0], QStringLiteral("zb_vendas_uf"));
    // nothing chosen: the PDF on the desktop (the viewer's end and its message: below)
    EXPECT_TRUE(janela->rbPDF->isChecked());
    EXPECT_EQ(formatos[0], int(frPDF));
    // What untouched filters send: the user's partner number first, then one entry per filter in
    // definition order. The combo without lines gives -1, the radio 0, the empty number and the
    // lookup without a code 0, and the date field today's date in ISO form.
    EXPECT_EQ(parametros[0], (QStringList{QStringLiteral("P_USU=4321"), QStringLiteral("P_ORD=-1"), QStringLiteral("P_SIT=0"),
                                          QStringLiteral("P_QTD=0"),
                                          QStringLiteral("P_DT=") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")),
                                          QStringLiteral("P_CLI=0")}));
    // The window stays open after a run, and the second click takes the format chosen by then.
    janela->rbXLS->setChecked(true);
    QTest::mouseClick(janela->btGerar, Qt::LeftButton);
    EXPECT_EQ(formatos.value(1), int(frXLS));

    // every click a new window
    ASSERT_TRUE(AbrirRotinaPorChave(r.chave()));
    // The first window was never closed, so two open ones mean the key created a new window
    // instead of raising the old one.
    int abertas = 0;
    for (QWidget *w : QApplication::topLevelWidgets()) abertas += qobject_cast<TFormFiltroJasperArquivo *>(w) ? 1 : 0;
    EXPECT_EQ(abertas, 2);
}

// The custom-report window opens on "PDF" by both roads: from the designer's "Executar" as
// "Filtro Arquivo", from the menu key named after its report. "&Gerar" at once starts the viewer
// on "PDF", and the desktop message comes only after the viewer ended well.
TEST_F(RelatoriosPersonalizadosTest, JanelaDoRelatorioAbreEmPDFPelosDoisCaminhos)
{
    TDadosRelatorioJasper d;
    TItemRelatorioJasper *data = d.AdicionarCampoData();
    data->AtribuirValor(QStringLiteral("Nome"), QStringLiteral("P_DIA"));
    data->AtribuirValor(QStringLiteral("Rotulo"), QStringLiteral("Dia"));
    TRegistroRelatorio r;
    r.nome = QStringLiteral("VendasDoDia");
    r.arquivoJasper = QStringLiteral("zb_vendas_dia");
    TDMRelatorio::Salvar(r, d, pasta);
    // Undoes the recorder of SetUp: here the request has to reach the viewer, which JavaTeste
    // stands in for.
    DefinirExibidorRelatorio(ExibirRelatorio);
    RegistrarVisualizadorRelatorios();
    const QString hoje = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));

    // Finds the filter window that was not among the top-level widgets before the click. The
    // snapshot must be taken before opening, or the new window would be counted as an old one.
    const auto janelaNova = [](const QList<QWidget *> &antes) -> TFormFiltroJasperArquivo * {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<TFormFiltroJasperArquivo *>(w); f && !antes.contains(w)) return f;
        return nullptr;
    };
    struct Caso {
        const char *caso;
        bool peloMenu;
        bool viewerFalha;
        QString titulo;
    } casos[] = {
        {"designer's Executar", false, false, QStringLiteral("Filtro Arquivo")},
        {"menu key", true, false, QStringLiteral("VendasDoDia")},
        {"menu key, the viewer fails", true, true, QStringLiteral("VendasDoDia")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        JavaTeste java;
        if (c.viewerFalha) java.falhar("relatorio com erro\n");
        const QList<QWidget *> antes = QApplication::topLevelWidgets();
        // Stays null when the window is opened from the menu, and the delete at the end of the
        // round then does nothing.
        QPointer<TFormCriacaoFiltrosJasper> projetista;
        if (c.peloMenu) {
            ASSERT_TRUE(AbrirRotinaPorChave(r.chave()));
        } else {
            projetista = new TFormCriacaoFiltrosJasper;
            projetista->Abrir(r.codigo);
            projetista->show();
            AtivarJanela(projetista);
            QTest::mouseClick(projetista->tbExecutar, Qt::LeftButton);
        }
        QPointer<TFormFiltroJasperArquivo> janela = janelaNova(antes);
        ASSERT_TRUE(janela);
        EXPECT_EQ(janela->windowTitle(), c.titulo);
        EXPECT_EQ(janela->PanelTitulo->text(), c.titulo);
        EXPECT_TRUE(janela->rbPDF->isChecked());
        EXPECT_FALSE(janela->rbVisualizar->isChecked());
        janela->show();
        AtivarJanela(janela);
        // Clears what earlier steps left, so that the single message counted below is the one
        // about this run. The answer has to be in place before the click, because the message
        // appears when the viewer ends.
        RespondedorDialogos::instancia().limpar();
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        QTest::mouseClick(janela->btGerar, Qt::LeftButton);
        // The viewer runs apart from the window, so the call has to be waited for before its
        // arguments can be read.
        ASSERT_TRUE(java.esperarChamadas(1));
        const QStringList argumentos = java.chamadas().front();
        // The first three arguments are skipped. From the fourth on come the full path of the
        // report, the format, a flag and then the parameters as name=value, P_USU ahead of the
        // filters.
        EXPECT_EQ(argumentos.mid(3), (QStringList{java.pasta() + QStringLiteral("/relatorios/zb_vendas_dia"), QStringLiteral("PDF"), QStringLiteral("N"),
                                                  QStringLiteral("P_USU=4321"), QStringLiteral("P_DIA=") + hoje}));
        ASSERT_TRUE(JavaTeste::esperarMensagens(1));
        const QString mensagem = RespondedorDialogos::instancia().textos().front();
        // On failure the viewer's own output has to reach the user, and the success text must not
        // appear with it, nor in a second message: the count of one is checked after both
        // branches.
        if (c.viewerFalha) {
            EXPECT_TRUE(mensagem.contains(QStringLiteral("relatorio com erro"))) << mensagem.toStdString();
            EXPECT_FALSE(mensagem.contains(QStringLiteral("Arquivo gerado com sucesso"))) << mensagem.toStdString();
        } else {
            EXPECT_TRUE(mensagem.endsWith(QStringLiteral("Arquivo gerado com sucesso na sua Área de trabalho."))) << mensagem.toStdString();
        }
        EXPECT_EQ(RespondedorDialogos::instancia().textos().size(), 1);
        RespondedorDialogos::instancia().limpar();
        delete janela.data();
        delete projetista.data();
    }
    // TearDown restores the display but not the executor behind it, so that one is emptied here.
    DefinirExecutorJasperViewer({});
}

// A report's body runs as the read-only login, never the program's: a report that deletes or
// reads the password hashes fails on the database's rights and changes nothing, one that reads
// what that login may read ends well. A report file outside the report folder is refused before
// any viewer starts, and the designer stores no such name.
TEST_F(RelatoriosPersonalizadosTest, CorpoDoRelatorioSoLeEArquivoFicaNaPasta)
{
    const QString psql = QStandardPaths::findExecutable(QStringLiteral("psql"));
    if (psql.isEmpty()) GTEST_SKIP() << "psql is needed by the stand-in viewer";
    // the stand-in viewer runs the report file as SQL on the connection it is handed
    const QByteArray viewer = "#!/bin/sh\n"
                              "saida=$(\"" + psql.toUtf8() + "\" \"$3\" -X -q -v ON_ERROR_STOP=1 -f \"$4\" 2>&1) || { printf '%s\\n' \"$saida\" >&2; exit 1; }\n"
                              "exit 0\n";
    DefinirExibidorRelatorio(ExibirRelatorio);
    RegistrarVisualizadorRelatorios();
    const int usuarios = Contar(QStringLiteral("select count(*) from usu"));
    // Joins the stored hashes in a fixed order into one text, so that a single comparison after
    // the loop shows whether any of them changed.
    const QString senhas = ValorTexto(SelecionarValor(QStringLiteral("select string_agg(ususenha, ',' order by usuid) from usu")));
    struct Caso {
        const char *caso, *corpo;
        bool termina;      // the viewer ends well
        // Used as a regular expression. Where two alternatives are given, either the read-only
        // mode or the missing right may refuse first. The case that turns the mode off accepts the
        // missing right alone: a session may change that setting itself, so the rights have to
        // hold without it.
        const char *erro;  // in its message otherwise (the database's words)
    } casos[] = {
        {"deletes the users", "delete from usu;", false, "read-only transaction|permission denied for table usu"},
        {"reads the password hashes", "select ususenha from usu;", false, "permission denied for table usu"},
        {"turns the read-only mode off", "set default_transaction_read_only = off; update usu set ususenha = '';", false, "permission denied for table usu"},
        {"writes a table of its own", "create table zv_relatorio_escreve (a int);", false, "read-only transaction|permission denied for schema public"},
        {"reads what it may", "select usulogin from usu;", true, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        JavaTeste java;
        CriarProgramaTeste(java.java(), viewer.constData());
        QDir(java.pasta()).mkdir(QStringLiteral("relatorios"));
        QFile corpo(java.pasta() + QStringLiteral("/relatorios/zb_corpo"));
        ASSERT_TRUE(corpo.open(QIODevice::WriteOnly));
        corpo.write(c.corpo);
        // Closed before the run, so the text is on disk when the other process opens it.
        corpo.close();
        TRelatorioVisualizador relatorio(QStringLiteral("zb_corpo"));
        RespondedorDialogos::instancia().limpar();
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        relatorio.Visualizar(frPDF);
        ASSERT_TRUE(JavaTeste::esperarMensagens(1));
        const QString mensagem = RespondedorDialogos::instancia().textos().front();
        if (c.termina) {
            EXPECT_TRUE(mensagem.endsWith(QStringLiteral("Arquivo gerado com sucesso na sua Área de trabalho."))) << mensagem.toStdString();
        } else {
            EXPECT_TRUE(mensagem.contains(QStringLiteral("O visualizador de relatórios terminou com erro"))) << mensagem.toStdString();
            EXPECT_TRUE(mensagem.contains(QRegularExpression(QString::fromLatin1(c.erro)))) << mensagem.toStdString();
        }
        RespondedorDialogos::instancia().limpar();
    }
    // The messages tell what the user saw; these three checks tell what the database kept. The row
    // count catches a deletion, the joined hashes an update, and the catalogue a table that was
    // created after all.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from usu")), usuarios);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(ususenha, ',' order by usuid) from usu"))), senhas);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pg_class where relname = 'zv_relatorio_escreve'")), 0);

    // names that leave the report folder: nothing starts
    JavaTeste java;
    QDir(java.pasta()).mkdir(QStringLiteral("relatorios"));
    QFile fora(java.pasta() + QStringLiteral("/fora"));
    ASSERT_TRUE(fora.open(QIODevice::WriteOnly));
    fora.close();
    // A link whose name lies inside the report folder while its target lies outside. Comparing
    // path texts would let it through; it is refused only if links are resolved first.
    QFile::link(java.pasta() + QStringLiteral("/fora"), java.pasta() + QStringLiteral("/relatorios/atalho"));
    // The other names climb out directly, climb out through a subfolder, give an absolute path or
    // use a backslash. Most of them lead to a file that exists, so a refusal cannot be put down to
    // a missing file.
    for (const QString &nome : {QStringLiteral("../fora"), QStringLiteral("sub/../../fora"), java.pasta() + QStringLiteral("/fora"),
                                QStringLiteral("/etc/passwd"), QStringLiteral("..\\fora"), QStringLiteral("atalho")}) {
        SCOPED_TRACE(nome.toStdString());
        try {
            TRelatorioVisualizador(nome).Visualizar(frPDF);
            ADD_FAILURE() << "started";
        } catch (const Excecao &e) {
            EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("O relatório \"") + nome + QStringLiteral("\" está fora da pasta de relatórios do programa")))
                << e.mensagem().toStdString();
        }
    }
    // Gives a viewer started by mistake time to record its call. Without the wait the empty list
    // could be read too early and prove nothing.
    QTest::qWait(100);
    EXPECT_TRUE(java.chamadas().isEmpty());
    // the designer's save refuses such a name before writing
    for (const char *nome : {"../zb_fora", "/tmp/zb_fora", "a/../../b"}) {
        TDadosRelatorioJasper d;
        TRegistroRelatorio r;
        r.nome = QStringLiteral("Fora");
        r.arquivoJasper = QString::fromLatin1(nome);
        // Counted anew for each name, so a row left behind is reported with the name that caused
        // it.
        const int relatorios = Contar(QStringLiteral("select count(*) from relatorio"));
        try {
            TDMRelatorio::Salvar(r, d, pasta);
            ADD_FAILURE() << nome << ": saved";
        } catch (const Excecao &e) {
            EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("O campo \"Arquivo Jasper\" deve ser o nome de um relatório da pasta"))) << e.mensagem().toStdString();
        }
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from relatorio")), relatorios) << nome;
    }
    DefinirExecutorJasperViewer({});
}

TEST_F(RelatoriosPersonalizadosTest, BuscaDoFiltroSoLeNaConexaoDeConsulta)
{
    TDadosRelatorioJasper d;
    const TRegistroRelatorio r = salvarVendasUF(d);
    // the stored SELECT changed behind the designer's back into one that writes
    TItemRelatorioJasper *cli = d.ProcurarItem(QStringLiteral("P_CLI"));
    // Salvar refuses this very statement, as the table of refused cases shows. Changing the
    // definition in memory and importing its file reaches the stored XML without that check, which
    // leaves the read-only connection as the barrier under test.
    cli->AtribuirValor(QStringLiteral("SQL"),
                       QStringLiteral("with x as (update conf set confmensnf = 'alterado' returning confempparcod) select confempparcod, 1 from x"));
    QTemporaryDir t;
    d.SalvarArquivo(t.filePath(QStringLiteral("def.xml")));
    // The file is written as def.xml, but the import is given the path without the extension.
    TDMXMLRelatorio::ImportarArquivoXML(r.codigo, t.filePath(QStringLiteral("def")));

    // The baseline is a count and not zero, so the test does not depend on what the table already
    // holds.
    const int alterados = Contar(QStringLiteral("select count(*) from conf where confmensnf = 'alterado'"));
    ASSERT_TRUE(AbrirRelatorioPersonalizado(r.chave()));
    TFormFiltroJasperArquivo *janela = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<TFormFiltroJasperArquivo *>(w)) janela = f;
    ASSERT_NE(janela, nullptr);
    const auto &filtros = janela->criador()->filtros();
    ASSERT_EQ(filtros.size(), 2u);
    // Index 1 is the lookup, saved after the date. The cast gives null for another filter type,
    // and the next line stops the test before it is used.
    auto *busca = dynamic_cast<TFCampoBusca *>(filtros[1].get());
    ASSERT_TRUE(busca && busca->lookup);
    // Checked before the search: if the read-only connection had failed to open, the error caught
    // below would say nothing about rights.
    EXPECT_TRUE(janela->criador()->erroConexao().isEmpty()) << janela->criador()->erroConexao().toStdString();
    // the list runs the stored statement as it is: the database refuses the write
    try {
        // Searching from the button opens the list, and this runs the stored statement. Searching
        // from the code field looks up one code, as the next test does.
        busca->lookup->Pesquisar(busca->botao);
        ADD_FAILURE() << "the write ran";
    } catch (const ErroBanco &e) {
        const QString m = e.mensagem();
        // The server answers in its own language, and either the read-only mode or the missing
        // right may be the reason, so four wordings are accepted.
        EXPECT_TRUE(m.contains(QStringLiteral("read-only")) || m.contains(QStringLiteral("somente leitura")) ||
                    m.contains(QStringLiteral("permission")) || m.contains(QStringLiteral("permissão")))
            << m.toStdString();
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from conf where confmensnf = 'alterado'")), alterados);
    // the program's connection is still usable
    EXPECT_GE(Contar(QStringLiteral("select count(*) from relatorio")), 1);
}

TEST_F(RelatoriosPersonalizadosTest, BuscaDoFiltroDescreveEListaPeloCodigo)
{
    TDadosRelatorioJasper d;
    const TRegistroRelatorio r = salvarVendasUF(d);
    const int parcod = 91310;
    const QString pardes = QStringLiteral("CLIENTE DO RELATORIO");
    // Written through the program's connection but read through another one. PostgreSQL shows a
    // session no uncommitted rows of others, so the row has to be committed before the lookup can
    // find it.
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (:0, :1) on conflict do nothing"), {parcod, pardes});
    ASSERT_TRUE(AbrirRelatorioPersonalizado(r.chave()));
    TFormFiltroJasperArquivo *janela = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<TFormFiltroJasperArquivo *>(w)) janela = f;
    ASSERT_NE(janela, nullptr);
    auto *busca = dynamic_cast<TFCampoBusca *>(janela->criador()->filtros()[1].get());
    ASSERT_TRUE(busca && busca->lookup);
    auto leitura = AbrirConexaoSomenteLeitura();
    // Makes sure the read-only connection leads to the same test database; otherwise the missing
    // row would look like a fault of the lookup.
    EXPECT_EQ(ValorTexto(SelecionarValorEm(leitura.get(), QStringLiteral("select current_database()"))), BancoTeste::nomeBanco());
    EXPECT_EQ(ValorInteiro(SelecionarValorEm(leitura.get(), QStringLiteral("select count(*) from par where parcod = :0"), parcod)), 1);
    QString lista;
    // Asks the lookup for its list statement without running it. The number is cast to text
    // because LIKE compares texts, and the list is ordered by the first column of the stored
    // SELECT, the code.
    busca->lookup->ProvedorSQL(busca->codigo, slLista, lista);
    EXPECT_TRUE(lista.contains(QStringLiteral("cast(parcod as varchar(20)) like :0"))) << lista.toStdString();
    EXPECT_TRUE(lista.endsWith(QStringLiteral("order by parcod"))) << lista.toStdString();
    busca->codigo->setText(QString::number(parcod));
    // The typed code is looked up with the stored SELECT: its first column is matched and its
    // second, pardes, goes to the description field.
    EXPECT_TRUE(busca->lookup->Pesquisar(busca->codigo));
    EXPECT_EQ(busca->descricao->text(), pardes);
}

TEST_F(RelatoriosPersonalizadosTest, ProjetistaCriaFiltrosGravaEReabre)
{
    auto *f = new TFormCriacaoFiltrosJasper;
    AtivarJanela(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Manutenção de Filtros de Relatórios"));
    EXPECT_FALSE(f->gbFiltros->isEnabled());
    f->NovoClick();
    EXPECT_TRUE(f->gbFiltros->isEnabled());

    // a new filter without name or type stays open with its warning
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
    // The handler is set before NovoFiltroClick because it works on the dialog while that call is
    // still running. The same goes for the warnings inside it: each answer is queued just before
    // the click that raises the warning. The first two clicks must leave the dialog open, the
    // third has a name and a type and closes it.
    resp.responderCom([&resp](QWidget *d) {
        auto *dlg = qobject_cast<TFormAddFiltroJasper *>(d);
        ASSERT_NE(dlg, nullptr);
        resp.responder(QStringLiteral("OK"));   // "Informe o nome do novo filtro"
        dlg->btOK->click();
        EXPECT_TRUE(dlg->isVisible());
        dlg->EditNome->setText(QStringLiteral("P_DT"));
        resp.responder(QStringLiteral("OK"));   // "Informe o tipo do novo filtro"
        dlg->btOK->click();
        EXPECT_TRUE(dlg->isVisible());
        dlg->rbData->setChecked(true);
        dlg->btOK->click();
    });
    f->NovoFiltroClick();
    EXPECT_TRUE(resp.textos().contains(QStringLiteral("Informe o nome do novo filtro")) ||
                resp.textos().join(u'|').contains(QStringLiteral("Informe o nome do novo filtro")));
    EXPECT_TRUE(resp.textos().join(u'|').contains(QStringLiteral("Informe o tipo do novo filtro")));
    // Three clicks on OK, one filter: the two refused attempts added nothing.
    ASSERT_EQ(f->definicao().Items.size(), 1u);

    // a lookup: its attribute rows, sorted, Nome left out
    TItemRelatorioJasper *busca = f->AdicionarFiltro(QStringLiteral("P_CLI"), 2);
    ASSERT_NE(busca, nullptr);
    QStringList linhas;
    for (int i = 0; i < f->sgAtributos->rowCount(); ++i) linhas << f->sgAtributos->item(i, 0)->text();
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("Largura"), QStringLiteral("Largura2"), QStringLiteral("PosX"), QStringLiteral("PosY"),
                                   QStringLiteral("Rotulo"), QStringLiteral("SQL")}));
    // Row 5 is SQL, the last in sorted order. Column 1 shows the value, with a word standing for
    // an empty one, and column 2 the kind of value.
    EXPECT_EQ(f->sgAtributos->item(5, 1)->text(), QStringLiteral("vazio"));
    EXPECT_EQ(f->sgAtributos->item(5, 2)->text(), QStringLiteral("grande"));
    // Editing the cell is enough to change the filter in the definition; no button has to be
    // pressed in between.
    f->sgAtributos->item(5, 1)->setText(QStringLiteral("SELECT parcod, pardes FROM par"));
    EXPECT_EQ(busca->ObterValor(QStringLiteral("SQL")), QStringLiteral("SELECT parcod, pardes FROM par"));
    // a radio is drawn at 50, 100, 50 wide and 20 high in the preview
    f->AdicionarFiltro(QStringLiteral("P_SIT"), 4);
    auto *radio = f->PainelPrevia->findChild<QGroupBox *>(QStringLiteral("RadioP_SIT"));
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->geometry(), QRect(50, 100, 50, 20));
    // moving the first up changes nothing
    f->vlParametros->setCurrentItem(f->vlParametros->topLevelItem(0));
    f->SubirClick();
    EXPECT_EQ(f->vlParametros->topLevelItem(0)->text(0), QStringLiteral("P_DT"));
    EXPECT_FALSE(f->btSubir->isEnabled());

    // "..." stores the plain name of a file of the program's report folder (a subfolder's
    // name with it); a file outside it is refused in words and the field keeps its name
    QTemporaryDir programa;
    // The program folder is process-wide, so the old one is kept and set again after these steps,
    // before the temporary folder disappears.
    const QString pastaAntes = PastaPrograma();
    DefinirPastaPrograma(programa.path());
    QDir(programa.path()).mkpath(QStringLiteral("relatorios/vendas"));
    const QString jasper = programa.filePath(QStringLiteral("relatorios/zb_vendas_uf.jasper"));
    // Opening for writing creates an empty file. The designer deals with its place and name here,
    // not with its content.
    QFile(jasper).open(QIODevice::WriteOnly);
    const QString naSubpasta = programa.filePath(QStringLiteral("relatorios/vendas/zb_mes.jasper"));
    QFile(naSubpasta).open(QIODevice::WriteOnly);
    const QString fora = programa.filePath(QStringLiteral("zb_outro.jasper"));
    QFile(fora).open(QIODevice::WriteOnly);
    // Replaces the file dialog by a fixed choice. The stored name is the path below the report
    // folder without the extension: relatorios/vendas/zb_mes.jasper becomes vendas/zb_mes.
    f->escolherArquivo = [jasper] { return jasper; };
    f->ArquivoJasperClick();
    EXPECT_EQ(f->EditArquivoJasper->text(), QStringLiteral("zb_vendas_uf"));
    f->escolherArquivo = [fora] { return fora; };
    resp.responder(QStringLiteral("OK"));
    f->ArquivoJasperClick();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("O arquivo escolhido está fora da pasta de relatórios do programa"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(f->EditArquivoJasper->text(), QStringLiteral("zb_vendas_uf"));
    // A path outside the folder that does not exist either; the field must keep its name here too.
    f->escolherArquivo = [] { return QStringLiteral("/caminho/fora/zb_outro.jasper"); };
    resp.responder(QStringLiteral("OK"));
    f->ArquivoJasperClick();
    EXPECT_EQ(f->EditArquivoJasper->text(), QStringLiteral("zb_vendas_uf"));
    f->escolherArquivo = [naSubpasta] { return naSubpasta; };
    f->ArquivoJasperClick();
    EXPECT_EQ(f->EditArquivoJasper->text(), QStringLiteral("vendas/zb_mes"));
    f->escolherArquivo = [jasper] { return jasper; };
    f->ArquivoJasperClick();
    EXPECT_EQ(f->EditArquivoJasper->text(), QStringLiteral("zb_vendas_uf"));
    DefinirPastaPrograma(pastaAntes);

    // saving without a name
    resp.responder(QStringLiteral("OK"));
    // GravarClick tells by its result whether the save went through. After the refusal the form
    // keeps its content, so filling in the name and the menu group is enough for the second
    // attempt.
    EXPECT_FALSE(f->GravarClick());
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("É obrigatório o preenchimento do campo \"Nome\""))) << resp.ultimoTexto().toStdString();
    f->EditNome->setText(QStringLiteral("VendasUF"));
    f->EditMenuPai->setText(QString::number(grupo));
    ASSERT_TRUE(f->GravarClick());
    const int codigo = f->registro().codigo;
    ASSERT_GT(codigo, 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from menurel where menurelatoriocod = :0 and coalesce(menugrupo, 0) = :1"), QVariantList{codigo, grupo}),
              1);

    // reopened as "&Buscar" does: both... all three filters back
    f->NovoClick();
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    int esc = Qt::Key_Escape;
    // Escape on a started record asks before giving it up, which is what the answer queued above
    // is for. Opening the saved report then starts from a form that is not being edited.
    f->FormKeyDown(f, esc, Qt::NoModifier);
    f->Abrir(codigo);
    EXPECT_EQ(f->vlParametros->topLevelItemCount(), 3);
    EXPECT_EQ(f->EditNome->text(), QStringLiteral("VendasUF"));

    // "Executar" opens the saved definition
    f->ExecutarClick();
    bool aberta = false;
    // Looks for a filter window with three filters, P_DT, P_CLI and P_SIT, which shows that it was
    // built from the saved definition and not from an empty one.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *j = qobject_cast<TFormFiltroJasperArquivo *>(w)) aberta = aberta || j->criador()->filtros().size() == 3;
    EXPECT_TRUE(aberta);

    // deleted after the question
    resp.responder(QStringLiteral("Sim"));
    f->ExcluirClick();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("tem certeza que deseja excluir o Relatório")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from relatorio where relatoriocod = :0"), codigo), 0);
}

} // namespace
