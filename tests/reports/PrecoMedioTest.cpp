// The average price: one row per product and packaging of the logged company's invoice items,
// quantities never multiplied by another company's packagings; deleted invoices and adjustment
// operations left out; the period (a whole day, or any date); the state bound; a zero base
// quantity; totals equal to the rows' sums even when an invoice lands between the statements;
// the window's product described by code, its print and its export.
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/ImpressaoRAV.h"
#include "framework/session/Sessao.h"
#include "reports/FrmRelNFI.h"
#include "reports/PrecoMedio.h"
#include "reports/windows/JanelasRelatorios.h"
#include "shell/DespachoRotinas.h"
#include "support/BancoTeste.h"
#include "support/JanelaTeste.h"
#include "support/LeitorZip.h"

#include <QApplication>
#include <QPointer>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTest>
#include <QToolButton>

namespace {

// Fixture for the database tests of the average price. SetUp loads a small catalogue for companies
// 9140 and 9141, Marco adds the invoices, and Saidas gives the filter the cases start from. A test
// then changes one condition and compares rows and totals with sums that can be worked out by hand
// from Marco.
class PrecoMedioTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // The order matters: a row comes after the rows whose codes it uses, such as cat after
        // secp and scat after cat. Existing rows are kept by "on conflict do nothing", so the
        // values the tests depend on in cli and pro are set by separate updates. Both customers
        // have 913502 (MG) in parmuncod; climuncodent alone puts 9142 in SP, so the state cases
        // depend on that column. Company 9141 repeats the packagings of 9140, so a join on uve
        // without the company would double the quantities.
        const char *const comandos[] = {
            "insert into mun (muncod, mundes, munufsigla) values (913501, 'CIDADE PRECO', 'SP'), (913502, 'OUTRA PRECO', 'MG') on conflict do nothing",
            "insert into par (parcod, pardes, parmuncod) values (9140, 'EMPRESA PRECO A', 913501), (9141, 'EMPRESA PRECO B', 913501), "
            "(9142, 'CLIENTE PRECO SP', 913502), (9143, 'CLIENTE PRECO MG', 913502) on conflict do nothing",
            "insert into emp (empparcod) values (9140), (9141) on conflict do nothing",
            "insert into cli (cliparcod) values (9142), (9143) on conflict do nothing",
            "update cli set climuncodent = 913501 where cliparcod = 9142",
            "update cli set climuncodent = 913502 where cliparcod = 9143",
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnfnat, opnftopnfcod) values (91351, 'COMPRA', 'GC', 'E', 'CP'), "
            "(91352, 'VENDA', 'GC', 'S', 'VE'), (91353, 'AJUSTE', 'GC', 'S', 'AJ'), (91354, 'VENDA G', 'G', 'S', 'VE') on conflict do nothing",
            "insert into seg (segcod, segdes) values (91351, 'ARROZ') on conflict do nothing",
            "insert into marcas (marcascod, marcasdes) values (91351, 'BOM GRAO') on conflict do nothing",
            "insert into sseg (ssegcod, ssegdes) values (91351, 'CX 12X1KG'), (91352, 'PCT 1KG') on conflict do nothing",
            "insert into depp (deppcod, deppdes) values (91351, 'ALIMENTOS') on conflict do nothing",
            "insert into secp (secpcod, secpdes, secpdeppcod) values (91351, 'MERCEARIA', 91351) on conflict do nothing",
            "insert into cat (catcod, catsecpcod, catdes) values (91351, 91351, 'GRAOS') on conflict do nothing",
            "insert into scat (scatcod, scatdes, scatcatcod) values (91351, 'ARROZ', 91351) on conflict do nothing",
            "insert into pro (procod, prodes, prosegcod, promarcascod) values (91351, 'ARROZ BOM GRAO', 91351, 91351), "
            "(91352, 'ARROZ SEM MULT', 91351, 91351) on conflict do nothing",
            "update pro set proscatcod = 91351 where procod = 91351",
            "insert into uve (uvecod, uveprocod, uveestprocod, uveestempparcod, uvessegcod, uvemult, uvepesob, uvecom) values "
            "(1, 91351, 91351, 9140, 91351, 12, 12.5, 'S'), (2, 91351, 91351, 9140, 91352, 1, 1.05, 'S'), "
            "(3, 91351, 91351, 9141, 91351, 12, 12.5, 'S'), (4, 91351, 91351, 9141, 91352, 1, 1.05, 'S'), "
            "(1, 91352, 91352, 9140, 91352, 1, 1, 'S') on conflict do nothing",
            "insert into est (estprocod, estempparcod) values (91351, 9140), (91352, 9140) on conflict do nothing",
        };
        for (const char *c : comandos) ExecutarComando(QString::fromUtf8(c));
        // These session values are globals shared with the windows under test, which is why
        // TearDown has to put them back.
        EmpresaAtual = 9140;
        ParceiroUsuarioLogado = 0;
        UsuarioLogado = QStringLiteral("zorvane");
    }
    // Undoes what outlives a test in this process: the hook, open report windows, session globals
    // and queued dialog answers.
    void TearDown() override
    {
        // An empty function removes the hook. Doing it here too covers a test that ended before
        // its own reset, which would otherwise insert an invoice during the next test's read.
        DefinirGanchoPrecoMedio({});
        // The windows are gathered first and deleted afterwards, since deleting changes the list
        // of top-level widgets. A QPointer turns null if its window dies along with another one,
        // and deleting null does nothing.
        QList<QPointer<QWidget>> janelas;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<TFrmRelNFI *>(w)) janelas << w;
        for (const QPointer<QWidget> &w : janelas) delete w.data();
        EmpresaAtual = 0;
        UsuarioLogado.clear();
        RespondedorDialogos::instancia().limpar();
    }
    // One invoice of a company, status, operation, party, launch date and time, with its items
    // (product, packaging, quantity, multiplier, total).
    struct Item {
        int produto, embalagem;
        // Numbers travel as text and are cast to numeric by the database, so a value such as 12.5
        // never passes through a binary float.
        const char *qtde, *mult, *total;
    };
    // Writes the invoice header first and then its items, which refer to it by cod. The same cod
    // serves as nfnum, and the single horario text fills the timestamp and, cut to the day, both
    // dates. There is no conflict clause here, so a test should use each code once.
    static void Nota(int cod, int empresa, const char *sta, int operacao, int parte, const char *horario, const QList<Item> &itens)
    {
        ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfcadhorario, nfdemi, nfdsai) "
                                       "values (:0, :1, :2, :3, '1', :4, :5, cast(:6 as timestamp), cast(:7 as date), cast(:8 as date))"),
                        {cod, empresa, parte, cod, QString::fromLatin1(sta), operacao, QString::fromLatin1(horario), QString::fromLatin1(horario),
                         QString::fromLatin1(horario)});
        for (const Item &i : itens)
            ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfipprocod, nfipuvessegcod, nfiqtde, nfipuvemult, nfivt) "
                                           "values (:0, :1, :2, cast(:3 as numeric), cast(:4 as numeric), cast(:5 as numeric))"),
                            {cod, i.produto, i.embalagem, QString::fromLatin1(i.qtde), QString::fromLatin1(i.mult), QString::fromLatin1(i.total)});
    }
    // Invoices around the expected March sales of 402 (240 + 36 + 126). Each of the others differs
    // from a counted sale in one respect and carries a large or distinctive total, so a wrongly
    // included invoice shows up clearly in the sum.
    void Marco()
    {
        // Launched at 18:00, so a one-day filter for 10 March finds its 276 only if the period
        // runs to the end of that day.
        Nota(913501, 9140, "FT", 91352, 9142, "2024-03-10 18:00:00", {{91351, 91351, "2", "12", "240"}, {91351, 91352, "6", "1", "36"}});
        // Same box as the previous invoice but a customer in MG: it merges into the same row, and
        // it is the 126 of the "UF diferente" case.
        Nota(913502, 9140, "FT", 91352, 9143, "2024-03-11 08:00:00", {{91351, 91351, "1", "12", "126"}});
        // Status EX marks the deleted invoice; its 5000 must not appear.
        Nota(913503, 9140, "EX", 91352, 9142, "2024-03-12 08:00:00", {{91351, 91351, "50", "12", "5000"}});
        // Operation 91353 is of type AJ, an adjustment, and is left out even though its nature is
        // S like a sale.
        Nota(913504, 9140, "FT", 91353, 9142, "2024-03-12 08:00:00", {{91351, 91351, "70", "12", "7000"}});
        // Belongs to company 9141, so it counts only when the filter asks for that company.
        Nota(913505, 9141, "FT", 91352, 9142, "2024-03-12 08:00:00", {{91351, 91351, "90", "12", "9000"}});
        // Operation 91351 has nature E, which makes this 3000 the whole result when saida is
        // false.
        Nota(913506, 9140, "FT", 91351, 9142, "2024-03-12 08:00:00", {{91351, 91351, "30", "12", "3000"}});
        // Dated before March: it adds 20 when any date is accepted, giving 422 instead of 402.
        Nota(913507, 9140, "FT", 91352, 9142, "2024-02-28 08:00:00", {{91351, 91352, "4", "1", "20"}});
    }
    // Base filter: outgoing invoices of company 9140 in March 2024. Fields not set here keep their
    // defaults, and the tests change just what they need.
    static TFiltrosPrecoMedio Saidas()
    {
        TFiltrosPrecoMedio f;
        f.empresa = 9140;
        f.saida = true;
        f.de = QDate(2024, 3, 1);
        f.ate = QDate(2024, 3, 31);
        return f;
    }
    // Turns each row into one line of text, so a failed comparison shows every field at once. The
    // texts go into a single arg call, which replaces its markers in one pass and so leaves any
    // percent sign inside a description alone.
    static QStringList Linhas(const TResultadoPrecoMedio &r)
    {
        QStringList l;
        for (const TLinhaPrecoMedio &x : r.linhas)
            l << QStringLiteral("%1/%2 %3 q%4 v%5 m%6 p%7")
                     .arg(x.produto)
                     .arg(x.embalagem)
                     .arg(x.descricao, x.qtde.paraTexto(2), x.valor.paraTexto(2), x.media.paraTexto(2), x.peso.paraTexto(2));
        return l;
    }
};

TEST_F(PrecoMedioTest, SaidasDeMarcoDaEmpresa)
{
    // The invoices must exist before the read, since LerPrecoMedio takes its rows from the
    // database.
    Marco();
    TResultadoPrecoMedio r = LerPrecoMedio(Saidas());
    // CX: 3 boxes (36 units) for 366; PCT: 6 for 36; weights 3 x 12.5 and 6 x 1.05
    EXPECT_EQ(Linhas(r), (QStringList{QStringLiteral("91351/91351 ARROZ BOM GRAO CX 12X1KG q3.00 v366.00 m10.17 p37.50"),
                                      QStringLiteral("91351/91352 ARROZ BOM GRAO PCT 1KG q6.00 v36.00 m6.00 p6.30")}));
    // The total quantity is in base units, 3 x 12 + 6 x 1 = 42, not the 9 packages shown in the
    // rows.
    EXPECT_EQ(r.totais.qtde.paraTexto(2), QStringLiteral("42.00"));
    EXPECT_EQ(r.totais.valor.paraTexto(2), QStringLiteral("402.00"));
    // The overall average is 402 / 42 = 9.571, weighted by quantity; it is not the mean of the row
    // averages 10.17 and 6.00.
    EXPECT_EQ(r.totais.media.paraTexto(2), QStringLiteral("9.57"));
    EXPECT_EQ(r.totais.peso.paraTexto(2), QStringLiteral("43.80"));

    // Each case is one change to the base filter with the expected row count and total value. With
    // operacoes at 3 nothing is found, because operation 91354 has no invoice, while -1 applies no
    // restriction. A state comparison without a state, or a state without a comparison, filters
    // nothing. State text containing quotes is compared as a plain value and matches no row.
    struct Caso {
        const char *nome;
        std::function<void(TFiltrosPrecoMedio &)> ajuste;
        int linhas;
        const char *valor;
    } casos[] = {
        {"entradas", [](TFiltrosPrecoMedio &f) { f.saida = false; }, 1, "3000.00"},
        {"qualquer data", [](TFiltrosPrecoMedio &f) { f.qualquerData = true; }, 2, "422.00"},
        {"um dia inteiro", [](TFiltrosPrecoMedio &f) { f.de = f.ate = QDate(2024, 3, 10); }, 2, "276.00"},
        {"operações G", [](TFiltrosPrecoMedio &f) { f.operacoes = 3; }, 0, "0.00"},
        {"operações GC", [](TFiltrosPrecoMedio &f) { f.operacoes = 4; }, 2, "402.00"},
        {"nenhuma operação escolhida", [](TFiltrosPrecoMedio &f) { f.operacoes = -1; }, 2, "402.00"},
        {"UF igual", [](TFiltrosPrecoMedio &f) { f.comparacaoUF = 1; f.uf = QStringLiteral("SP"); }, 2, "276.00"},
        {"UF diferente", [](TFiltrosPrecoMedio &f) { f.comparacaoUF = 2; f.uf = QStringLiteral("SP"); }, 1, "126.00"},
        {"UF vazia", [](TFiltrosPrecoMedio &f) { f.comparacaoUF = 1; }, 2, "402.00"},
        {"Todas com UF", [](TFiltrosPrecoMedio &f) { f.uf = QStringLiteral("MG"); }, 2, "402.00"},
        {"UF maliciosa", [](TFiltrosPrecoMedio &f) { f.comparacaoUF = 1; f.uf = QStringLiteral("SP' or 'a'='a"); }, 0, "0.00"},
        {"produto e embalagem", [](TFiltrosPrecoMedio &f) { f.produto = 91351; f.embalagem = 91352; }, 1, "36.00"},
        {"segmento", [](TFiltrosPrecoMedio &f) { f.segmento = 91351; }, 2, "402.00"},
        {"departamento", [](TFiltrosPrecoMedio &f) { f.departamento = 91351; }, 2, "402.00"},
        {"outro departamento", [](TFiltrosPrecoMedio &f) { f.departamento = 91352; }, 0, "0.00"},
        {"UF, produto, segmento e subcategoria",
         [](TFiltrosPrecoMedio &f) {
             // Several filters at once, to prove that their parameters stay matched to their
             // conditions: SP keeps invoice 913501, packaging 91351 keeps its box item, and 240
             // remains. The subcategory works because SetUp linked product 91351 to it.
             f.comparacaoUF = 1;
             f.uf = QStringLiteral("SP");
             f.produto = 91351;
             f.embalagem = 91351;
             f.segmento = 91351;
             f.subcategoria = 91351;
         },
         1, "240.00"},
        {"outra empresa", [](TFiltrosPrecoMedio &f) { f.empresa = 9141; }, 1, "9000.00"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh filter for every case, so that no change carries over to the next.
        TFiltrosPrecoMedio f = Saidas();
        c.ajuste(f);
        TResultadoPrecoMedio x;
        ASSERT_NO_THROW(x = LerPrecoMedio(f));
        EXPECT_EQ(x.linhas.size(), c.linhas);
        EXPECT_EQ(x.totais.valor.paraTexto(2), QString::fromLatin1(c.valor));
    }
    // a text typed in "Ordenar por:" or "Operações" is no item
    {
        // The inner block destroys this window before the ordering checks that follow.
        TFrmRelNFI janela;
        janela.ComboEspecie->setEditText(QStringLiteral("XYZ"));
        janela.ComboOrdem->setEditText(QStringLiteral("XYZ"));
        // Typed text that equals an item does count as that item, so the comparison is 1 and not
        // -1.
        janela.ComboUF->setEditText(QStringLiteral("Igual"));
        EXPECT_EQ(janela.Filtros().operacoes, -1);
        EXPECT_EQ(janela.Filtros().ordem, -1);
        EXPECT_EQ(janela.Filtros().comparacaoUF, 1);
        // Choosing an item by index gives Filtros that same index, the number the "operações G"
        // case uses.
        janela.ComboEspecie->setCurrentIndex(3);
        EXPECT_EQ(janela.Filtros().operacoes, 3);
    }
    // order by value, descending
    TFiltrosPrecoMedio f = Saidas();
    // Ascending order puts the packet (36) before the box (366); descending swaps them, so the
    // first row's packaging is enough to tell the direction.
    f.ordem = 3;
    f.crescente = true;
    EXPECT_EQ(LerPrecoMedio(f).linhas.first().embalagem, 91352);
    f.crescente = false;
    EXPECT_EQ(LerPrecoMedio(f).linhas.first().embalagem, 91351);
}

// A zero multiplier: the average is 0, nothing raised.
TEST_F(PrecoMedioTest, QuantidadeBaseZero)
{
    // The multiplier comes from the invoice item: uve has 1 for this product, but the item has 0,
    // so the base quantity is 5 x 0 = 0 while the value is still 50. Using uve would give an
    // average of 10.
    Nota(913511, 9140, "FT", 91352, 9142, "2024-03-05 10:00:00", {{91352, 91352, "5", "0", "50"}});
    TResultadoPrecoMedio r;
    ASSERT_NO_THROW(r = LerPrecoMedio(Saidas()));
    ASSERT_EQ(r.linhas.size(), 1);
    EXPECT_EQ(r.linhas.first().media, Decimal(0));
    // The totals divide by the same zero base, so they need the rule as well as the row.
    EXPECT_EQ(r.totais.media, Decimal(0));
    EXPECT_TRUE(TextoTotaisPrecoMedio(r.totais).contains(QStringLiteral("Média: 0,00")));
}

// The totals line: the base quantity as plain number text, the other three with two decimals.
TEST(PrecoMedioTextoTest, TotaisComAQuantidadeBaseSemCasasForcadas)
{
    // The cases fix the number format: a comma for decimals, a thousands point in the value
    // (1.234,50) but none in the quantity (1234,75), and halves rounded up, as 0.125 gives 0,13
    // and 0.005 gives 0,01. The runs of spaces are part of the expected text.
    struct Caso {
        const char *qtde, *valor, *media, *peso, *linha;
    } casos[] = {
        {"42", "402", "9.571428", "43.8", "Totais             Qtde: 42             Valor: 402,00             Média: 9,57                  Peso: 43,80"},
        {"12.5", "1234.5", "98.76", "0.125",
         "Totais             Qtde: 12,5             Valor: 1.234,50             Média: 98,76                  Peso: 0,13"},
        {"0", "0", "0", "0", "Totais             Qtde: 0             Valor: 0,00             Média: 0,00                  Peso: 0,00"},
        {"1234.75", "10", "0.005", "2", "Totais             Qtde: 1234,75             Valor: 10,00             Média: 0,01                  Peso: 2,00"},
    };
    for (const Caso &c : casos) {
        TTotaisPrecoMedio t;
        // Read from text so the decimals stay exact; a half such as 0.005 held in binary could
        // round either way.
        t.qtde = Decimal::deTexto(QString::fromLatin1(c.qtde));
        t.valor = Decimal::deTexto(QString::fromLatin1(c.valor));
        t.media = Decimal::deTexto(QString::fromLatin1(c.media));
        t.peso = Decimal::deTexto(QString::fromLatin1(c.peso));
        EXPECT_EQ(TextoTotaisPrecoMedio(t), QString::fromUtf8(c.linha)) << c.qtde;
    }
}

// An invoice committed after the rows were read does not reach the totals.
TEST_F(PrecoMedioTest, TotaisIguaisAsLinhas)
{
    Marco();
    // The extra invoice fits every condition of the filter, so totals taken by a second query
    // would show 1402 beside rows that add up to 402.
    DefinirGanchoPrecoMedio([] { Nota(913521, 9140, "FT", 91352, 9142, "2024-03-15 10:00:00", {{91351, 91351, "10", "12", "1000"}}); });
    const TResultadoPrecoMedio r = LerPrecoMedio(Saidas());
    // Cleared before the next read, which would otherwise insert invoice 913521 again.
    DefinirGanchoPrecoMedio({});
    Decimal valor, base, peso;
    for (const TLinhaPrecoMedio &l : r.linhas) {
        valor += l.valor;
        // Adds qtdeBase, since the totals count base units; qtde counts packages and would give 9
        // instead of 42.
        base += l.qtdeBase;
        peso += l.peso;
    }
    EXPECT_EQ(r.totais.valor, valor);
    EXPECT_EQ(r.totais.qtde, base);
    EXPECT_EQ(r.totais.peso, peso);
    EXPECT_EQ(r.totais.valor.paraTexto(2), QStringLiteral("402.00"));
    // A new read does include the invoice, 402 + 1000, which proves that the hook really ran and
    // that the first result was not right by accident.
    EXPECT_EQ(LerPrecoMedio(Saidas()).totais.valor.paraTexto(2), QStringLiteral("1402.00"));
}

// The window: opened by its key; "15"-like codes describe the product by code with its first
// packaging; print with no rows; print of the rows; export name.
TEST_F(PrecoMedioTest, JanelaSelecionaImprimeEExporta)
{
    Marco();
    // The report windows are registered first so that the key used on the next line can be
    // resolved.
    RegistrarJanelasRelatorios();
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("frmrelnfi")));
    // Opening by key returns only success or failure, so the window is looked up among the visible
    // top-level widgets.
    TFrmRelNFI *f = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *j = qobject_cast<TFrmRelNFI *>(w); j && j->isVisible()) f = j;
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Dti->date(), DataHoraServidor().date());
    EXPECT_EQ(f->ComboEspecie->currentText(), QStringLiteral("GC e C"));
    // The window starts on incoming invoices, so the test has to choose outgoing ones before it
    // can expect Marco's sales.
    EXPECT_TRUE(f->rbEntrada->isChecked());
    // nothing selected yet
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    f->tbImprimirClick();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Nestas condições não há o que ser impresso.")));
    // The early exit with no rows must leave the print button usable again.
    EXPECT_TRUE(f->tbImprimir->isEnabled());

    // the product typed by code: described with its packaging
    const QString descrever = f->ObterSQLPesquisa(f->EditPro, 1);
    // The parameters go in order, code and then company. With 9140 the description joins the
    // product's name to the text of packaging 91351.
    const QVariantList d = SelecionarValor(descrever, QVariantList{91351, 9140}).toList();
    EXPECT_EQ(d.value(0).toInt(), 91351);
    EXPECT_EQ(d.value(1).toString(), QStringLiteral("ARROZ BOM GRAO CX 12X1KG"));
    // The search list is wrapped in a count so that the whole statement is executed; the check is
    // that it runs, whatever it finds.
    EXPECT_NO_THROW(SelecionarValor(QStringLiteral("select count(*) from (") + f->ObterSQLPesquisa(f->EditPro, 2) + QStringLiteral(") x"),
                                    QVariantList{QStringLiteral("%"), 9140}));
    // These lookups take one parameter, a code to describe or a pattern to list, without the
    // company that the product needs. Again only their execution is checked.
    for (QLineEdit *e : {f->EditDeppCod, f->EditSecpCod, f->EditCatCod, f->EditSCatCod, f->EditSegCod, f->EditForCod, f->EditForAltCod}) {
        SCOPED_TRACE(e->objectName().toStdString());
        EXPECT_NO_THROW(SelecionarValor(f->ObterSQLPesquisa(e, 1), 1));
        EXPECT_NO_THROW(SelecionarValor(QStringLiteral("select count(*) from (") + f->ObterSQLPesquisa(e, 2) + QStringLiteral(") x"), QStringLiteral("%")));
    }

    f->rbSaida->setChecked(true);
    f->Dti->setDate(QDate(2024, 3, 1));
    f->Dtf->setDate(QDate(2024, 3, 31));
    // This click fills the grid and the totals panel with the filters set above, which match those
    // of Saidas, so the same 366 and 402 are expected, now in screen format.
    f->ToolButton1->click();
    ASSERT_EQ(f->QRelEst->rowCount(), 2);
    EXPECT_EQ(f->QRelEst->item(0, 3)->text(), QStringLiteral("366,00"));
    EXPECT_EQ(f->Panel1->text(), QStringLiteral("Totais             Qtde: 42             Valor: 402,00             Média: 9,57                  Peso: 43,80"));

    // the print's pairs and its document
    QString documento;
    // Replaces the print step by one that keeps the document's plain text. It captures a local
    // variable by reference, so it has to be removed before this test returns.
    DefinirExecutorRAV([&documento](QTextDocument &doc, const QString &, QPageLayout::Orientation) { documento = doc.toPlainText(); });
    f->tbImprimirClick();
    EXPECT_TRUE(documento.contains(QStringLiteral("De: 01/03/2024 até 31/03/2024"))) << documento.toStdString();
    EXPECT_TRUE(documento.contains(QStringLiteral("402,00")));
    // The city comes from the logged company's own record, 9140 in municipality 913501.
    EXPECT_TRUE(documento.contains(QStringLiteral("CIDADE PRECO, ")));
    // No new selection is made, so the period line of the print follows the check box as it stands
    // when printing.
    f->CheckQData->setChecked(true);
    f->tbImprimirClick();
    EXPECT_TRUE(documento.contains(QStringLiteral("De Qualquer Data")));
    EXPECT_TRUE(f->tbImprimir->isEnabled());
    DefinirExecutorRAV({});
    EXPECT_TRUE(TFrmRelNFI::NomeExportacao().contains(QStringLiteral("/PreçoMedio ")));

    // export: the workbook and the text, read back
    auto &resp = RespondedorDialogos::instancia();
    // The first pass accepts the format already marked in the dialog, the workbook; the second
    // marks the other option, the text file.
    for (const bool planilha : {true, false}) {
        SCOPED_TRACE(planilha);
        // Two answers are queued in the order the dialogs appear: this function operates the
        // format choice, and the OK after it closes the message naming the file.
        resp.responderCom([planilha](QWidget *d) {
            const QList<QRadioButton *> opcoes = d->findChildren<QRadioButton *>();
            if (!planilha && opcoes.size() > 1) opcoes.at(1)->setChecked(true);
            for (auto *b : d->findChildren<QPushButton *>())
                if (b->text() == QStringLiteral("Ok")) b->click();
        });
        resp.responder(QStringLiteral("OK"));
        f->ToolButton4->click();
        const QString mensagem = resp.ultimoTexto();
        const int i = mensagem.indexOf(QStringLiteral("Arquivo gerado: "));
        ASSERT_GE(i, 0) << mensagem.toStdString();
        // The label "Arquivo gerado: " has 16 characters, so the path starts right after it.
        const QString arquivo = mensagem.mid(i + 16).trimmed();
        EXPECT_TRUE(QFileInfo(arquivo).fileName().startsWith(QStringLiteral("PreçoMedio "))) << arquivo.toStdString();
        QString conteudo;
        if (planilha) {
            EXPECT_TRUE(arquivo.endsWith(QStringLiteral(".xlsx")));
            // An xlsx file is a zip archive, so the cells are read from the sheet's XML. The value
            // is sought as 366, without the comma format of the screen.
            conteudo = QString::fromUtf8(LerEntradaZip(arquivo, QStringLiteral("xl/worksheets/sheet1.xml")));
            EXPECT_TRUE(conteudo.contains(QStringLiteral("366"))) << conteudo.toStdString();
        } else {
            EXPECT_TRUE(arquivo.endsWith(QStringLiteral(".txt")));
            QFile t(arquivo);
            ASSERT_TRUE(t.open(QIODevice::ReadOnly));
            conteudo = QString::fromUtf8(t.readAll());
            // The header uses the field names, and the packaging appears within the description
            // instead of having a column of its own.
            EXPECT_TRUE(conteudo.contains(QStringLiteral("nfipprocod;prodes;qtde;valor;media;peso"))) << conteudo.toStdString();
            EXPECT_TRUE(conteudo.contains(QStringLiteral("91351;ARROZ BOM GRAO CX 12X1KG;"))) << conteudo.toStdString();
        }
        EXPECT_TRUE(conteudo.contains(QStringLiteral("prodes")));
        QFile::remove(arquivo);
    }
    // Zero here means that no dialog appeared in the whole test beyond those it had prepared an
    // answer for.
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
    // Esc closes the window
    QPointer<TFrmRelNFI> janela(f);
    // Esc is sent to a text field and not to the window itself, so the key must still work while
    // the user is typing.
    f->EditUF->setFocus();
    QTest::keyClick(f->EditUF, Qt::Key_Escape);
    // Runs the event loop briefly so that a delayed close or deletion can finish. The next check
    // accepts either outcome, and the QPointer keeps it from touching a destroyed window.
    QTest::qWait(20);
    EXPECT_TRUE(janela.isNull() || !janela->isVisible());
}

} // namespace
