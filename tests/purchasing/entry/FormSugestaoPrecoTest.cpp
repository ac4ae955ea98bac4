// "Sugestão de Preço": the filters' refusals, the list of a period with its items in a price
// book, the marks and the 137-column sheet (its text against the golden "sugestao.txt",
// and the window's file on the desktop).
#include "EntradaTeste.h"

#include "framework/db/AcessoServidor.h"
#include "framework/output/FormEscolheImpr.h"
#include "framework/output/FormImpressoras.h"
#include "framework/output/PaginaDesenhada.h"
#include "framework/output/SaidaTexto.h"
#include "purchasing/entry/FormSugestaoPreco.h"
#include "purchasing/entry/RelatorioSugestaoPreco.h"
#include "support/Gabarito.h"
#include "support/JanelaTeste.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Builds expected values from decimal text, so a figure such as 15.7895 is compared exactly and
// never passes through a binary floating-point number.
Decimal Ds(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

} // namespace

// The fixture adds one priced product and one invoice to the purchasing data of EntradaTeste.
// Tests that open the window share the dialog responder singleton, so they queue each answer
// before the click that raises the dialog.
class FormSugestaoPrecoTest : public EntradaTeste {
public:
    void SetUp() override
    {
        EntradaTeste::SetUp();
        // The responder is a singleton that outlives a test, so answers or texts left by an
        // earlier one are dropped before anything is queued.
        RespondedorDialogos::instancia().limpar();
        UsuarioLogado = QStringLiteral("compras");
        // The rows are read together: product 98301 costs 15 on the invoice and 2 in stock, sells
        // at 30 in book 983, and carries 2 % freight, 3 % commission and a 20 % margin. The
        // invoice is dated by the database's current_date, which places it in the period the
        // window opens with.
        for (const char *sql : {
                 "insert into mun (muncod, mundes, munufsigla) values (98300, 'CAMPINAS', 'SP') on conflict do nothing",
                 "update par set parmuncod = 98300 where parcod = 9830",
                 "insert into lp (lpcod, lpdes, lpuf, lpempparcod, lppercfrete) values (983, 'TABELA ENTRADA', 'SP', 9830, 2)",
                 "insert into preco (precoprocod, precolpcod, precovlvendaatual, precovlvendafuturo, precomargideal, precoperccom) values "
                 "(98301, 983, 30, 30, 20, 3)",
                 "update est set estcustoreal = 2 where estempparcod = 9830 and estprocod = 98301",
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtemi, nfcadhorario, nfvl) values "
                 "(98390, 9830, 9831, 4321, '1', 98316, 'NA', current_date, localtimestamp, 150)",
                 "insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod, nfiuvedes, nfiqtde, "
                 "nfiuvemult, nfivl, nficustoreal) values (98390, 9830, 9831, 4321, '1', 1, 98301, 98301, 'FARDO 6X5KG', 5, 6, 150, 15)"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    // Both counters must end at zero: a dialog nobody expected fails the test, and so does an
    // answer that was queued and not used. The dialog texts are printed so that the odd one can be
    // recognised.
    void TearDown() override
    {
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0) << RespondedorDialogos::instancia().textos().join(u'|').toStdString();
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0) << RespondedorDialogos::instancia().textos().join(u'|').toStdString();
    }
};

TEST_F(FormSugestaoPrecoTest, CalculoDoItem)
{
    // The item is filled by hand, so the arithmetic is checked without the database. Freight 2 and
    // commission 3 make the 5 % taken off in the first formula, and the ideal margin of 20 brings
    // it to 25 %.
    TItemSugestao i;
    i.custoItem = Ds("15");
    i.custoEstoque = Ds("12");
    i.percFrete = Ds("2");
    i.percComissao = Ds("3");
    i.margemIdeal = Ds("20");
    i.precoAtual = Ds("30");
    CalcularItemSugestao(i, QStringLiteral("10"));
    EXPECT_EQ(i.pmz, Ds("15.7895"));            // 15 / (1 - 5 / 100)
    EXPECT_EQ(i.vlVendaIdeal, Ds("20"));        // 15 / (1 - 25 / 100)
    EXPECT_EQ(i.margemAtual, Ds("45"));         // 100 - (50 + 5)
    // No future price was given to the item, so its future margin has to come out as zero instead
    // of failing on a division by zero.
    EXPECT_EQ(i.margemFutura, Ds("0"));
    EXPECT_TRUE(i.destacar);                     // 3 / 15 = 20 % >= 10 %
    // The same difference of 3 is 20 % of the item's cost 15 but 25 % of the stock cost 12. A
    // limit of 25 that leaves the item unmarked therefore pins the item's cost as the divisor.
    CalcularItemSugestao(i, QStringLiteral("25"));
    EXPECT_FALSE(i.destacar);
    CalcularItemSugestao(i, QString());          // empty: every difference marks
    EXPECT_TRUE(i.destacar);
    // 15.001 rounds to 15.00, the same as the item's cost, so even the empty limit, which marks
    // every difference, finds none here.
    i.custoEstoque = Ds("15.001");               // equal at 2 places
    CalcularItemSugestao(i, QString());
    EXPECT_FALSE(i.destacar);
}

TEST_F(FormSugestaoPrecoTest, TextoDaFolhaIgualAoGabarito)
{
    TNotaSugestao n = CarregarNotaSugestao(98390, 983, 9830, QStringLiteral("10"));
    ASSERT_EQ(n.itens.size(), 1);
    // The fixture stamps the invoice with the database's clock, so the time is overwritten with a
    // fixed one. Otherwise the sheet would differ from the golden text on every run.
    n.lancamento = QDateTime(QDate(2026, 3, 2), QTime(9, 30));
    TCabecalhoSugestao c{QStringLiteral("EMPRESA ENTRADA"), QStringLiteral("TABELA ENTRADA"), QStringLiteral("compras"), QDate(2026, 3, 1),
                         QDate(2026, 3, 31), QDateTime(QDate(2026, 3, 31), QTime(10, 11, 12))};
    // With false the output stands for a file and the bytes go to the golden comparison; the
    // second output below is created with true to get what a printer receives.
    TSaidaMemoria arquivo(false);
    ImprimirSugestaoTexto(arquivo, c, {n});
    CompararComGabarito(arquivo.dados(), CaminhoGabarito(__FILE__, QStringLiteral("sugestao.txt")));
    // The bytes are read as Latin-1, where one byte is one character, so the size of a line is its
    // number of printed columns even with accented text.
    for (const QByteArray &linha : arquivo.dados().split('\n'))
        EXPECT_LE(QString::fromLatin1(linha).trimmed().size(), 137) << linha.toStdString();
    // to a printer: the set-up codes first and a form feed after the invoice
    TSaidaMemoria impressora(true);
    ImprimirSugestaoTexto(impressora, c, {n});
    // The length 5 is given because the codes contain a zero byte. Without it QByteArray would
    // stop at that byte and only the first two would be compared.
    EXPECT_TRUE(impressora.dados().startsWith(QByteArray("\x1Bx\x00\x1BP", 5)));
    EXPECT_TRUE(impressora.dados().endsWith("\x0C"));
}

// Walks the window through its refusals in the order the filters are checked, then through a
// successful listing and a print to file. Each step starts from the state the one before it left.
TEST_F(FormSugestaoPrecoTest, JanelaFiltrosMarcasEArquivo)
{
    auto *f = new TFormSugestao_Preco;
    AtivarJanela(f);
    auto &r = RespondedorDialogos::instancia();
    // Today is taken from the server, the same clock that dated the invoice, so the default period
    // is not compared with a workstation's date.
    const QDate hoje = DataHoraServidor().date();
    EXPECT_EQ(f->Dinicio->date(), hoje);
    // period reversed, then no price book
    f->Dinicio->setDate(hoje.addDays(1));
    // The click does not return until its message is closed, so the answer has to be waiting
    // before the button is pressed.
    r.responder(QStringLiteral("OK"));
    f->tbSelecionar->click();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("A data de início deve ser igual ou anterior a data final."))) << r.ultimoTexto().toStdString();
    f->Dinicio->setDate(hoje);
    r.responder(QStringLiteral("OK"));
    f->tbSelecionar->click();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Informe o livro para cálculo da sugestão de preço."))) << r.ultimoTexto().toStdString();
    // With the period valid again, the price book is the last filter missing. No answer is queued
    // here, so a message at this click would be counted as unexpected.
    f->EditLPCod->setText(QStringLiteral("983"));
    f->tbSelecionar->click();
    ASSERT_EQ(f->DBGridNF->model()->rowCount(), 1);
    EXPECT_EQ(f->DBGridNFI->model()->rowCount(), 1);
    EXPECT_TRUE(f->tbImprimir->isEnabled());
    // nothing marked
    r.responder(QStringLiteral("OK"));
    f->tbImprimir->click();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Marque as notas que serão impressas."))) << r.ultimoTexto().toStdString();
    // marked, dot-matrix, to the file
    f->MarcarNota(0, true);
    // A file left on the desktop by an earlier run would let the checks below pass without
    // anything being written, so it is removed first.
    QFile::remove(PastaAreaTrabalho() + QStringLiteral("/sugestao.txt"));
    // Printing raises three dialogs, and the answers are queued in the order they appear: the kind
    // of printer, the printer with its file option, and the final notice. Changing that order
    // makes a qobject_cast give null and the assertion in that callback fail.
    r.responderCom([](QWidget *d) {
        auto *e = qobject_cast<TFormEscolheImpr *>(d);
        ASSERT_NE(e, nullptr);
        // Row 0 is the dot-matrix choice, which the check of TipoImpressora at the end confirms.
        e->ListaTipos->setCurrentRow(0);
        e->accept();
    });
    r.responderCom([](QWidget *d) {
        auto *i = qobject_cast<TFormImpressoras *>(d);
        ASSERT_NE(i, nullptr);
        i->CheckArq->setChecked(true);
        i->BotaoOK->click();
    });
    r.responder(QStringLiteral("OK"));   // the file written, where
    f->tbImprimir->click();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("sugestao.txt"))) << r.ultimoTexto().toStdString();
    QFile arquivo(PastaAreaTrabalho() + QStringLiteral("/sugestao.txt"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray texto = arquivo.readAll();
    EXPECT_TRUE(texto.contains("Total da Nota : 150,00"));
    EXPECT_TRUE(texto.contains("4321-1"));
    EXPECT_EQ(f->TipoImpressora, QStringLiteral("MATRICIAL"));
    f->close();
}

// The invoice grid as a selection grid: a double click or the space bar in the check column
// toggles one invoice, a click on that column's title marks every invoice and a second one
// unmarks them, a plain click in a cell marks nothing.
TEST_F(FormSugestaoPrecoTest, MarcasDaGradeDeNotas)
{
    // The added invoices are numbered 98391 - 94000 = 4391 and 4392. With the fixture's own that
    // makes three rows, enough to tell marking one invoice from marking them all.
    for (int n : {98391, 98392}) {
        ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtemi, nfcadhorario, nfvl) "
                                       "values (:0, 9830, 9831, :0 - 94000, '1', 98316, 'NA', current_date, localtimestamp, 150)"),
                        {n});
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod, "
                                       "nfiuvedes, nfiqtde, nfiuvemult, nfivl, nficustoreal) values (:0, 9830, 9831, :0 - 94000, '1', 1, 98301, 98301, "
                                       "'FARDO 6X5KG', 5, 6, 150, 15)"),
                        {n});
    }
    auto *f = new TFormSugestao_Preco;
    AtivarJanela(f);
    auto &r = RespondedorDialogos::instancia();
    f->EditLPCod->setText(QStringLiteral("983"));
    f->tbSelecionar->click();
    QTableView *g = f->DBGridNF;
    ASSERT_EQ(g->model()->rowCount(), 3);
    // Mouse events are sent to the viewport, and visualRect answers in the viewport's coordinates,
    // so the centre of a cell can be used as it is.
    const auto celula = [g](int linha, int coluna) { return g->visualRect(g->model()->index(linha, coluna)).center(); };
    // Gives the middle of the first column's title. The position comes from the header's viewport,
    // so it still holds if the grid is scrolled sideways.
    const auto titulo = [g] {
        QHeaderView *h = g->horizontalHeader();
        return QPoint(h->sectionViewportPosition(0) + h->sectionSize(0) / 2, h->height() / 2);
    };
    const auto marcadas = [f] { return f->NotasMarcadas().size(); };

    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, celula(0, 0));
    EXPECT_EQ(marcadas(), 0) << "a plain click marks nothing";
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, celula(0, 0));
    EXPECT_EQ(marcadas(), 1);
    // The click marks nothing but makes row 1 the current cell, which is the one the space bar
    // then acts on. The key goes to the grid itself, not to its viewport.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, celula(1, 0));
    QTest::keyClick(g, Qt::Key_Space);
    EXPECT_EQ(marcadas(), 2);
    QTest::keyClick(g, Qt::Key_Space);
    EXPECT_EQ(marcadas(), 1) << "the space bar toggles";
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, celula(2, 2));
    EXPECT_EQ(marcadas(), 1) << "a double click outside the check column marks nothing";
    // One invoice is still marked at this point, so reaching three shows that the title marks
    // every row. Inverting the marks would have given two.
    QTest::mouseClick(g->horizontalHeader()->viewport(), Qt::LeftButton, Qt::NoModifier, titulo());
    EXPECT_EQ(marcadas(), 3);
    QTest::mouseClick(g->horizontalHeader()->viewport(), Qt::LeftButton, Qt::NoModifier, titulo());
    EXPECT_EQ(marcadas(), 0);
    r.responder(QStringLiteral("OK"));
    f->tbImprimir->click();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Marque as notas que serão impressas."))) << r.ultimoTexto().toStdString();
    f->close();
}

TEST_F(FormSugestaoPrecoTest, PaginaDesenhadaEmPaisagem)
{
    TNotaSugestao n = CarregarNotaSugestao(98390, 983, 9830, QStringLiteral("10"));
    // enough items for a second page: the header and the invoice section repeat
    for (int k = 0; k < 80; ++k) n.itens.append(n.itens.first());
    TCabecalhoSugestao c{QStringLiteral("EMPRESA ENTRADA"), QStringLiteral("TABELA ENTRADA"), QStringLiteral("compras"), QDate(2026, 3, 1),
                         QDate(2026, 3, 31), QDateTime(QDate(2026, 3, 31), QTime(10, 11, 12))};
    QTemporaryDir pasta;
    QStringList textos;
    // 11.69 by 8.27 inches is an A4 sheet lying on its side. The texts drawn are also collected in
    // a list, so they can be counted without reading the PDF back.
    const int paginas = DesenharPaginasPDFPolegadas(pasta.filePath(QStringLiteral("sugestao.pdf")), 11.69, 8.27,
                                                    [&](TPaginaDesenhada &p) { DesenharSugestao(p, c, {n, n}); }, &textos);
    EXPECT_GE(paginas, 4);   // each invoice on its own pages, two each
    EXPECT_GE(textos.count(QStringLiteral("N.Fiscal")), 4);
    // The total is drawn once for each of the two invoices, at its end, and not on every page,
    // unlike the column titles counted above.
    EXPECT_EQ(textos.count(QStringLiteral("Total da Nota : 150,00")), 2);
    EXPECT_TRUE(textos.contains(QStringLiteral("22,81 ______")));
}
