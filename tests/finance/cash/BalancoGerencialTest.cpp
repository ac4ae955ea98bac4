// The management balance: the boxes of the logged company with their open period (a box
// never closed counts today), the documents due today, the overdue ones and their ageing;
// every tab's queries run.
#include "LivroCaixaTeste.h"

#include "finance/cash/DMBG.h"
#include "finance/cash/FormBalanco_Gerencial.h"
#include "finance/cash/PinturaExtrato.h"

#include <QTabWidget>
#include <QTableView>

namespace livro_caixa_teste {

namespace {

// A company of its own keeps the figures apart from the base fixture's data. The SQL texts below
// repeat the number 7699 and must change with it.
constexpr int EmpresaBG = 7699;

class BalancoGerencialTest : public BaseLivroCaixa {
protected:
    // Changes the logged company after the base setup and clears its documents, since the tests
    // compare exact counts and sums.
    void SetUp() override
    {
        BaseLivroCaixa::SetUp();
        EmpresaAtual = EmpresaBG;
        ExecutarComando(QStringLiteral("delete from doc where docempparcod = 7699"));
    }
    // EmpresaAtual outlives the test object; without this, later tests would run as company 7699.
    void TearDown() override { EmpresaAtual = Empresa; }
    // Asks the database for the date, so that it matches the current_date used in the inserts even
    // if the two clocks differ.
    static QDate Hoje() { return SelecionarValor(QStringLiteral("select current_date")).toDate(); }
    // diasVencimento counts from today: negative is overdue, zero is due today, positive is still
    // to come.
    static void Documento(int codigo, const char *tipo, const char *valor, int diasVencimento, const char *status = "LA", int empresa = EmpresaBG)
    {
        ExecutarComando(QStringLiteral("insert into doc (doccod, docempparcod, doctipo, docsta, docv, docnum, doctccod, docdevparcod, docdvenc, docdlan)"
                                       " values (:0, :1, :2, :3, :4, :5, 4201, 4210, current_date + cast(:6 as integer), current_date - 40)"),
                        {codigo, empresa, QString::fromLatin1(tipo), QString::fromLatin1(status), V(D(valor)), codigo, diasVencimento});
    }
    // (box, balance) of the boxes listed.
    static QList<std::pair<int, Decimal>> Caixas(TDMBG &dm)
    {
        // Reopens the query on each call, so it can be used again after a new closing. Other boxes
        // in the database are skipped, and a box without a row is simply absent from the result.
        // Order matters to the callers, who compare whole lists.
        QList<std::pair<int, Decimal>> r;
        dm.AbrirCaixas();
        for (dm.QueryCaixa.primeiro(); !dm.QueryCaixa.eof(); dm.QueryCaixa.proximo())
            if (const int cx = dm.QueryCaixa.campo(QStringLiteral("cxcod")).inteiro(); cx == CaixaA || cx == CaixaB)
                r << std::pair{cx, dm.QueryCaixa.campo(QStringLiteral("saldo")).decimal()};
        return r;
    }
};

TEST_F(BalancoGerencialTest, CaixasDaEmpresaComPeriodoAberto)
{
    const QDate hoje = Hoje();
    // box A never closed: yesterday and today count
    Mov(CaixaA, "C", "100", hoje, 0, 0, EmpresaBG);
    // With no closing there is no opening balance to add: 100 - 30 = 70.
    Mov(CaixaA, "D", "30", hoje.addDays(-1), 0, 0, EmpresaBG);
    // box B closed the day before yesterday at 500: only what came after counts
    Mov(CaixaB, "C", "999", hoje.addDays(-3), 0, 0, EmpresaBG);
    // Opening balance 500 plus today's 20.50 gives 520.50. The 999 lies before the closing and the
    // 7 belongs to another company, so neither enters.
    ExecutarComando(QStringLiteral("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfdlanc, cxfsaldo) values (7699, 7602, current_date - 2, localtimestamp, 500)"));
    Mov(CaixaB, "C", "20.50", hoje, 0, 0, EmpresaBG);
    // another company's movement is not this company's balance
    Mov(CaixaB, "C", "7", hoje, 0, 0, Empresa);
    TDMBG dm;
    EXPECT_EQ(Caixas(dm), (QList<std::pair<int, Decimal>>{{CaixaA, D("70")}, {CaixaB, D("520.50")}}));
    dm.QueryCaixa.localizar(QStringLiteral("cxcod"), CaixaB);
    EXPECT_EQ(dm.QueryCaixa.campo(QStringLiteral("mxf_dfech")).valor().toDate(), hoje.addDays(-2));
    // The statement follows the same open period, so it shows one movement and not the 999.
    dm.AbrirExtrato(CaixaB);
    ASSERT_EQ(dm.QueryExtrato.quantidadeRegistros(), 1);
    EXPECT_EQ(dm.QueryExtrato.campo(QStringLiteral("cxmvv")).decimal(), D("20.50"));
    // a box with nothing in its open period has no row
    ExecutarComando(QStringLiteral("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfdlanc, cxfsaldo) values (7699, 7601, current_date, localtimestamp, 70)"));
    // Box A drops out although its closing recorded 70: closed today, it has no later movement.
    EXPECT_EQ(Caixas(dm), (QList<std::pair<int, Decimal>>{{CaixaB, D("520.50")}}));
}

TEST_F(BalancoGerencialTest, DocumentosDoDiaEInadimplencia)
{
    Documento(769901, "CRC", "100", 0);
    Documento(769902, "CRC", "50", 0);
    Documento(769903, "CRC", "40", 0, "BA");          // settled
    Documento(769904, "CRC", "30", 0, "LA", Empresa);  // another company
    Documento(769905, "CRC", "10", -10);
    Documento(769906, "CRO", "20", -45);
    Documento(769907, "CRC", "5", -90);
    Documento(769908, "CRC", "8", 15);                 // not due yet
    TDMBG dm;
    dm.AbrirDocumentos(QStringLiteral("CRC"));
    // One summary row for the type: 100 + 50 = 150, with a share of 100 because nothing else is in
    // the sum. The detail query holds the two documents behind it.
    ASSERT_EQ(dm.QueryCR.quantidadeRegistros(), 1);
    EXPECT_EQ(dm.QueryCR.campo(QStringLiteral("valor")).decimal(), D("150"));
    EXPECT_EQ(dm.QueryCR.campo(QStringLiteral("part")).decimal(), D("100"));
    EXPECT_EQ(dm.QueryCR_Det.quantidadeRegistros(), 2);
    dm.AbrirInadimplencia();
    // The overdue ones are 769905, 769906 and 769907, so type CRO counts along with CRC.
    EXPECT_EQ(dm.QueryInad_Det.quantidadeRegistros(), 3);
    dm.QueryInad_Det.primeiro();
    // The longest delay comes first.
    EXPECT_EQ(dm.QueryInad_Det.campo(QStringLiteral("atraso")).inteiro(), 90);
    // Expected from the documents above: 100 + 50 + 10 + 8 = 168 up to 30 days, 20 for the one 45
    // days late and 5 for the one 90 days late. The settled 40 and the other company's 30 are in
    // no range.
    QMap<QString, Decimal> faixas;
    for (dm.QueryInad_Grafico.primeiro(); !dm.QueryInad_Grafico.eof(); dm.QueryInad_Grafico.proximo())
        faixas.insert(dm.QueryInad_Grafico.campo(QStringLiteral("atraso")).texto().trimmed(), dm.QueryInad_Grafico.campo(QStringLiteral("valor")).decimal());
    // "30 Dias" takes what is not due yet and what is due today as well
    EXPECT_EQ(faixas.value(QStringLiteral("30 Dias")), D("168"));
    EXPECT_EQ(faixas.value(QStringLiteral("60 Dias")), D("20"));
    EXPECT_EQ(faixas.value(QStringLiteral("Mais de 60 Dias")), D("5"));
}

TEST_F(BalancoGerencialTest, JanelaRodaTodasAsAbas)
{
    Mov(CaixaA, "C", "12", Hoje(), 0, 0, EmpresaBG);
    auto *w = new TFormBalanco_Gerencial;
    EXPECT_EQ(w->PageControl1->currentIndex(), 7);
    // Loads each tab in turn, so a query that fails to run is reported with the index of its tab.
    for (int aba = 0; aba < w->PageControl1->count(); ++aba) EXPECT_NO_THROW(w->AtualizarAba(aba)) << aba;
    // Tab 1 is loaded again for its figures: the single movement of 12 gives the total and the one
    // point of the chart.
    w->AtualizarAba(1);
    EXPECT_EQ(w->TotalAba(1), QStringLiteral("Total: 12,00"));
    EXPECT_EQ(w->PontosGraficoAba(1), 1);
    // a negative balance is written in red
    auto *caixas = qobject_cast<TPintorPorLinha *>(w->findChild<QTableView *>(QStringLiteral("DBGrid1"))->itemDelegate());
    // The cast gives null when the grid has some other delegate, in which case its rows would not
    // get their colours.
    ASSERT_NE(caixas, nullptr);
    EXPECT_NE(w->findChild<QTableView *>(QStringLiteral("DBGrid8"))->itemDelegate(), nullptr);
    delete w;

    // the colours, as a table
    const struct {
        // The edge is at one cent: -0.01 is red, while -0.004, zero when rounded to two decimals,
        // stays black.
        const char *valor;
        QColor cor;
    } valores[] = {{"-10", CorNegativoBalanco}, {"-0.01", CorNegativoBalanco}, {"-0.004", QColor(Qt::black)}, {"0", QColor(Qt::black)}, {"5", QColor(Qt::black)}};
    for (const auto &v : valores) EXPECT_EQ(CorValorBalanco(QVariant::fromValue(D(v.valor))), v.cor) << v.valor;
    const struct {
        // Values on both sides of each limit, 30 and 31, 60 and 61, the same limits as the ageing
        // ranges.
        int dias;
        QColor cor;
    } atrasos[] = {{1, CorNegativoBalanco}, {30, CorNegativoBalanco}, {31, CorAtraso60Balanco}, {60, CorAtraso60Balanco}, {61, CorAtrasoMaiorBalanco}};
    for (const auto &a : atrasos) EXPECT_EQ(CorAtrasoBalanco(a.dias), a.cor) << a.dias;
}

} // namespace

} // namespace livro_caixa_teste
