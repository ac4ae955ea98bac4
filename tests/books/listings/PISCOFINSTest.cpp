// The PIS/COFINS window over a small company: the per-invoice apuração without and the
// summary's with the credit reduction, exempt invoices, the value range "Entre :" with only its
// second value, typed quotes bound as values, the search of a column, printing before a
// selection, and the detailed report drawn to PDF with every item.
#include "books/listings/FormLFPISCOFINS.h"
#include "framework/crud/BarraStatus.h"
#include "framework/output/PaginaDesenhada.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Builds a five-invoice company in the database and drives the PIS/COFINS window through its own
// controls, reading back its totals, grids and report texts. SetUp inserts the rows and points the
// global EmpresaAtual at company 501, which the selections rely on; TearDown puts it back to 0.
// The tests call marco to ask for the sales of March 2024 and then click BtnSelecionar, since
// notas, resumo and the grids are checked only after a selection. Dialog answers go through the
// shared RespondedorDialogos and printing through a replaceable A4 executor, so the tests run
// without a user.
class PISCOFINSTest : public TesteComBanco {
protected:
    // Under the March sales selection 4001 and 4002 qualify, while the other three each miss it
    // for one reason: 4003 by status EX, 4004 by operation type AJ and 4005 by its April date.
    // Invoice 4001 mixes a taxed item of 100 with an exempt one of 50, and 4002 has a single
    // exempt item, so a mix-up of taxed and exempt shows both inside an invoice and between
    // invoices.
    void SetUp() override
    {
        TesteComBanco::SetUp();
        for (const char *sql : {
                 "insert into mun (muncod, mundes, munufsigla) values (1, 'SAO PAULO', 'SP') on conflict do nothing",
                 "insert into par (parcod, pardes, parmuncod) values (501, 'DISTRIBUIDORA TESTE', 1), (601, 'MERCADO BOM PRECO', 1),"
                 " (602, 'ATACADO CENTRAL', 1)",
                 "insert into emp (empparcod) values (501) on conflict do nothing",
                 "insert into cli (cliparcod) values (601), (602)",
                 "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfesp) values "
                 "(5102, 'VENDA', 'S', 'VE', 'GC', 'NF'), (5927, 'AJUSTE', 'S', 'AJ', 'GC', 'NF') "
                 "on conflict (opnfcod) do update set opnfnat = excluded.opnfnat, opnftopnfcod = excluded.opnftopnfcod, opnfesp = excluded.opnfesp",
                 "insert into seg (segcod, segdes) values (1, 'OLEO') on conflict do nothing",
                 "insert into marcas (marcascod, marcasdes) values (1, 'BOA') on conflict do nothing",
                 "insert into sseg (ssegcod, ssegdes) values (1, 'CX') on conflict do nothing",
                 "insert into pro (procod, prodes, prosegcod, promarcascod) values (10, 'OLEO', 1, 1), (11, 'ARROZ', 1, 1)",
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdemi, nfdlan, nfdsai, nfcadhorario, nfvc) values "
                 "(4001, 501, 601, 1, '1', 5102, 'FT', '2024-03-02', '2024-03-02', '2024-03-02', '2024-03-02', 150.00), "
                 "(4002, 501, 602, 2, '1', 5102, 'FT', '2024-03-05', '2024-03-05', '2024-03-05', '2024-03-05', 800.00), "
                 "(4003, 501, 601, 3, '1', 5102, 'EX', '2024-03-06', '2024-03-06', '2024-03-06', '2024-03-06', 40.00), "
                 "(4004, 501, 601, 4, '1', 5927, 'FT', '2024-03-06', '2024-03-06', '2024-03-06', '2024-03-06', 40.00), "
                 "(4005, 501, 602, 5, '1', 5102, 'FT', '2024-04-01', '2024-04-01', '2024-04-01', '2024-04-01', 30.00)",
                 "insert into nfi (nfinfcod, nfiseq, nfipprocod, nfipuvessegcod, nfiqtde, nfivt, nfipis, nficofins, nfipercredpiscofins) values "
                 "(4001, 1, 10, 1, 1, 100.00, 1.65, 7.60, 40), "
                 "(4001, 2, 11, 1, 1, 50.00, 0, 0, null), "
                 "(4002, 1, 11, 1, 4, 800.00, 0, 0, null), "
                 "(4003, 1, 10, 1, 1, 40.00, 1.65, 7.60, 0), "
                 "(4004, 1, 10, 1, 1, 40.00, 1.65, 7.60, 0), "
                 "(4005, 1, 10, 1, 1, 30.00, 1.65, 7.60, 0)"})
            ExecutarComando(QString::fromUtf8(sql));
        EmpresaAtual = 501;
    }
    void TearDown() override { EmpresaAtual = 0; }

    // The window opens on Entrada, while the seeded invoices are all sales, so a selection without
    // this step would look at the wrong side. The radio also rewrites the window title, which the
    // first test reads before and after.
    static void marco(TFormLFPISCOFINS &j)
    {
        j.RadioSaida->setChecked(true);
        j.Dti->setDate(QDate(2024, 3, 1));
        j.Dtf->setDate(QDate(2024, 3, 31));
    }
};

TEST_F(PISCOFINSTest, ApuracaoPorNotaEResumo)
{
    TFormLFPISCOFINS j;
    j.show();
    EXPECT_TRUE(j.windowTitle().endsWith(QStringLiteral(" - Entrada")));
    marco(j);
    EXPECT_TRUE(j.windowTitle().endsWith(QStringLiteral(" - Saida")));
    j.BtnSelecionar->click();
    ASSERT_EQ(j.notas().size(), 2);   // cancelled, adjustment and April left out
    const TNotaPISCOFINS &a = j.notas().at(0), &b = j.notas().at(1);
    // Adds PIS and COFINS of the only taxed item, 1.65 + 7.60 = 9.25 on a base of 100. The item's
    // 40 % reduction is not applied at this level.
    EXPECT_EQ(a.apuracao, Decimal::deTexto(QStringLiteral("9.25")));
    EXPECT_EQ(a.tributado, Decimal(100));
    EXPECT_EQ(a.isento, Decimal(50));
    // an invoice whose items are all exempt
    EXPECT_EQ(b.tributado, Decimal());
    EXPECT_EQ(b.isento, Decimal(800));
    EXPECT_EQ(b.apuracao, Decimal());
    EXPECT_EQ(j.GradeNF->item(0, 12)->text(), QStringLiteral("9,25"));
    // the summary applies the 40 % reduction
    EXPECT_EQ(j.resumo().apuracao, Decimal::deTexto(QStringLiteral("5.55")));
    // The invoices give 150 + 800 = 950 and their items 100 + 50 + 800 = 950, so the two totals
    // agree. Exempt is 50 + 800, and the reduced figure is 9.25 x 0.60 = 5.55.
    EXPECT_EQ(j.PanelResumo->text(), QStringLiteral("Qtde de Notas: 2   Valor Total das Notas: 950,00   Valor Total dos Produtos: 950,00"
                                                    "   Tributado: 100,00   Isento: 850,00   Apuração: 5,55"));
    EXPECT_EQ(TextoPainel(&j, 2), QStringLiteral("Numero de Notas: 2"));
    // the items of the current invoice
    ASSERT_EQ(j.GradeNFI->rowCount(), 2);
    // The reduction of 40 stored on this item leaves 60. The item grid is already filled for the
    // first invoice, without a row having been clicked.
    EXPECT_EQ(j.GradeNFI->item(0, 13)->text(), QStringLiteral("60,00"));
    // Joins OLEO with the brand BOA and the CX row of sseg, so the lookup rows inserted in SetUp
    // are needed here.
    EXPECT_EQ(j.GradeNFI->item(0, 3)->text(), QStringLiteral("OLEO BOA CX"));
}

// The cases run one after another on the same window, so the filter state carries over and a
// preparar has to clear whatever should no longer count. Reordering them changes the expected
// numbers.
TEST_F(PISCOFINSTest, FiltrosLigados)
{
    TFormLFPISCOFINS j;
    j.show();
    marco(j);
    struct Caso {
        const char *nome;
        std::function<void()> preparar;
        int notas;
    };
    // With 500 as the only upper end, 150 stays and 800 drops out. From 150,00 keeps both, so that
    // bound is inclusive, and below 1.000,00 keeps both only if the dot is read as a thousands
    // separator. The quoted texts match no series or species. Excluídas finds 4003. Any date adds
    // 4005 of April to the two March sales, giving 3, and party 602, with any date still checked,
    // leaves 4002 and 4005.
    const Caso casos[] = {
        {"Entre só com o segundo valor", [&] { j.ComboFlagV->setCurrentIndex(2); j.Edit3->setText(QStringLiteral("500")); }, 1},
        {"Maior ou igual", [&] { j.ComboFlagV->setCurrentIndex(0); j.Edit3->clear(); j.Edit1->setText(QStringLiteral("150,00")); }, 2},
        {"Inferior a", [&] { j.ComboFlagV->setCurrentIndex(1); j.Edit1->setText(QStringLiteral("1.000,00")); }, 2},
        {"Série com aspas", [&] { j.Edit1->clear(); j.EditSerie->setText(QStringLiteral("1' or '1'='1")); }, 0},
        {"Espécie com aspas", [&] { j.EditSerie->clear(); j.Edit2->setText(QStringLiteral("N'F")); }, 0},
        {"Excluídas", [&] { j.Edit2->setText(QStringLiteral("NF")); j.RadioExcluidas->setChecked(true); }, 1},
        {"Qualquer data", [&] { j.RadioNaoExcluidas->setChecked(true); j.CheckQData->setChecked(true); }, 3},
        {"Parceiro", [&] { j.Editpar->setText(QStringLiteral("602")); }, 2},
    };
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        c.preparar();
        j.BtnSelecionar->click();
        EXPECT_EQ(j.notas().size(), c.notas);
    }
    // No dialog may appear in any case: quoted text has to give an empty result instead of an
    // error box, and a range with one end missing must not raise a question.
    EXPECT_EQ(r.naoEsperados(), 0);
    EXPECT_TRUE(r.textos().isEmpty()) << r.textos().join(u'|').toStdString();
}

TEST_F(PISCOFINSTest, ImprimirEBuscar)
{
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    TFormLFPISCOFINS j;
    j.show();
    // Queued before the click, because the warning opens while the click is being handled and
    // needs its answer by then.
    r.responder(QStringLiteral("OK"));
    j.BtnImprimir->click();
    EXPECT_EQ(r.ultimoTexto().contains(QStringLiteral("Não há o que ser impresso!")), true);
    marco(j);
    j.BtnSelecionar->click();
    // a search by the party column
    EXPECT_TRUE(j.buscarNaColuna(3, QStringLiteral("atac")));
    // Lower-case atac finds ATACADO CENTRAL, the party of 4002 in the second row, so the match
    // ignores case and accepts part of a name.
    EXPECT_EQ(j.GradeNF->currentRow(), 1);
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(j.buscarNaColuna(3, QStringLiteral("zzz")));
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("NF não encontrada.")));
    // the detailed report lists every item
    const TParametrosRelatorioPISCOFINS par = j.parametrosRelatorio();
    EXPECT_EQ(par.Periodo, QStringLiteral("01/03/2024 a 31/03/2024"));
    EXPECT_EQ(par.TituloCab, QStringLiteral("Saída"));
    EXPECT_EQ(par.TituloItem, QStringLiteral("Débito"));
    EXPECT_TRUE(par.Data.startsWith(QStringLiteral("SAO PAULO, ")));
    const QList<TItemPISCOFINS> itens = LerItensPISCOFINS(j.filtros(), EmpresaAtual);
    // Two items of 4001 and one of 4002, the same invoices the window shows, since the reader is
    // given the window's own filters.
    ASSERT_EQ(itens.size(), 3);
    QTemporaryDir pasta;
    QStringList textos;
    // The item pointer chooses the layout: a list gives the detailed report, and the null passed
    // further down gives invoices alone.
    const int paginas = DesenharPaginasPDF(pasta.filePath(QStringLiteral("pc.pdf")), QPageLayout::Portrait,
                                           [&](TPaginaDesenhada &p) { DesenharRelatorioPISCOFINS(p, par, j.notas(), &itens); }, &textos);
    EXPECT_EQ(paginas, 1);
    // count compares whole strings, so only a text drawn as exactly 10 is counted. Product 10 is
    // sold once, on 4001, and product 11 on both invoices.
    EXPECT_EQ(textos.count(QStringLiteral("10")), 1);
    EXPECT_EQ(textos.count(QStringLiteral("11")), 2);
    EXPECT_TRUE(textos.contains(QStringLiteral("Tributado: 100,00   Isento: 850,00   Apuração: 5,55")));
    // the summary report: invoices only
    textos.clear();
    // Starts from an emptied list, because the detailed drawing left 11 in it and the check below
    // expects none.
    DesenharPaginasPDF(pasta.filePath(QStringLiteral("pc2.pdf")), QPageLayout::Portrait,
                       [&](TPaginaDesenhada &p) { DesenharRelatorioPISCOFINS(p, par, j.notas(), nullptr); }, &textos);
    EXPECT_FALSE(textos.contains(QStringLiteral("11")));
    // printing through the preview
    QStringList titulos;
    // Takes the place of the preview and records the title alone. The lambda holds titulos by
    // reference, so the executor is emptied right after the click; left installed, a later print
    // would write to a destroyed list.
    DefinirExecutorA4([&](const QString &titulo, QPageLayout::Orientation, const TDesenhoPaginas &) { titulos << titulo; });
    j.RadioAnalitico->setChecked(true);
    j.BtnImprimir->click();
    DefinirExecutorA4({});
    EXPECT_EQ(titulos, QStringList{QStringLiteral("Relatório de PIS/COFINS")});
    EXPECT_EQ(r.naoEsperados(), 0);
}

} // namespace
