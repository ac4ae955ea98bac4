// The analysis tabs of the proposal window over a small fixture of invoices in January 2031, in
// company 1: sales of 10.00 (ALFA), 20.00 (BETA) and 30.00 (GAMA), a return of 4.00 and an
// excluded sale of 7.00 for ALFA, a bonus of 3.00 for BETA and an exchange of 2.00 for GAMA.
// "Vendas Acumuladas": the shares of every dimension add up to 100, the total line reads 100
// (0 over an empty period), "Maior Participação" orders by share, returns and cancellations are
// what they are; a bad company text is refused before any SQL. The history lists ALFA's
// invoices, a return with its value, and the items of the invoice moved to.
#include "PropostaTeste.h"

#include "production/baskets/HistoricoComprasCliente.h"
#include "production/baskets/VendasAcumuladas.h"
#include "production/baskets/window/AbaHistoricoCompras.h"
#include "production/baskets/window/AbaVendasAcumuladas.h"
#include "production/baskets/window/FormCestaProp.h"
#include "support/JanelaTeste.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// Expected figures are written as text, so that 16.67 is compared as that exact decimal and not as
// the nearest binary double.
Decimal DecVendas(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

// The invoices go in before each test under fixed codes (97301 to 97303, 973001 to 973007), so
// those codes must be free again whenever SetUp runs. The expected values in all the tests are
// worked out from these seven invoices: a row changed here changes the totals, the shares and the
// grid positions below.
class VendasPropostaTest : public PropostaTeste {
protected:
    void SetUp() override
    {
        // The base comes first: it loads the demo data and sets the login and company 1 before the
        // fixture's own rows are added.
        PropostaTeste::SetUp();
        // The statements run in this order because the later rows refer to the earlier ones:
        // customers and operations, then invoices, then items. nfivl is the value of the whole
        // line, not of a unit: 973003 sells 3 units for 30.00 in all, and 973001 adds up to 6.00 +
        // 4.00 = 10.00. Item 973007 has quantity 0 on purpose, for the unit value check of the
        // history.
        for (const char *sql : {
                 "insert into par (parcod, pardes, parfan, parsit) values (97301, 'ALFA COMERCIO LTDA', 'ALFA', 'A'), "
                 "(97302, 'BETA COMERCIO LTDA', 'BETA', 'A'), (97303, 'GAMA COMERCIO LTDA', 'GAMA', 'A')",
                 "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod) values (97311, 'VENDA ANALISE', 'A', 'VE'), "
                 "(97312, 'DEVOLUCAO ANALISE', 'A', 'DC'), (97313, 'BONIFICACAO ANALISE', 'A', 'BO'), (97314, 'TROCA ANALISE', 'A', 'TR')",
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi) values "
                 "(973001, 1, 97301, 973001, '9', 'IM', 97311, '2031-01-05'), (973002, 1, 97302, 973002, '9', 'IM', 97311, '2031-01-06'), "
                 "(973003, 1, 97303, 973003, '9', 'IM', 97311, '2031-01-07'), (973004, 1, 97301, 973004, '9', 'IM', 97312, '2031-01-20'), "
                 "(973005, 1, 97301, 973005, '9', 'EX', 97311, '2031-01-08'), (973006, 1, 97302, 973006, '9', 'IM', 97313, '2031-01-09'), "
                 "(973007, 1, 97303, 973007, '9', 'IM', 97314, '2031-01-10')",
                 "insert into nfi (nfinfcod, nfiprocod, nfiseq, nfiqtde, nfivl) values "
                 "(973001, 90101, 1, 1, 6.00), (973001, 90103, 2, 2, 4.00), (973002, 90101, 1, 1, 20.00), (973003, 90105, 1, 3, 30.00), "
                 "(973004, 90101, 1, 1, 4.00), (973005, 90101, 1, 1, 7.00), (973006, 90103, 1, 1, 3.00), (973007, 90105, 1, 0, 2.00)"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    // apresentacao is a position in the list of ApresentacoesVendasProposta, so a reordering of
    // that list changes what the default 5 groups by.
    static TFiltroVendasAcumuladas Janeiro(int apresentacao = 5 /* "Cliente" */)
    {
        TFiltroVendasAcumuladas f;
        f.empresa = QStringLiteral("1");
        f.de = QDate(2031, 1, 1);
        f.ate = QDate(2031, 1, 31);
        f.apresentacao = apresentacao;
        return f;
    }
    // Only the detail lines ("D") are added up; with the total line ("T") included the sum would
    // be 200 instead of 100.
    static Decimal SomaDetalhes(const QList<TLinhaVendaAcumulada> &l)
    {
        Decimal s;
        for (const TLinhaVendaAcumulada &x : l)
            if (x.tipo == QLatin1String("D")) s += x.part;
        return s;
    }
};

TEST_F(VendasPropostaTest, VendasAcumuladasPorClienteComDevolucoesCancelamentosEOrdem)
{
    const QList<TLinhaVendaAcumulada> l = ConsultarVendasAcumuladas(Janeiro());
    ASSERT_EQ(l.size(), 4);
    // The share is taken over the gross sales: ALFA 10 / 60 = 16.67, although its return leaves
    // only 6 of the 56 net. The net column is sales less returns (10 - 4 = 6, 60 - 4 = 56). The
    // excluded 7.00 shows up only as cancelled, and the bonus and the exchange stay out of the
    // sales.
    const struct {
        const char *des, *part, *fat, *dc, *apurada, *bo, *tr, *canc;
    } esperado[] = {{"ALFA", "16.67", "10", "4", "6", "0", "0", "7"},
                    {"BETA", "33.33", "20", "0", "20", "3", "0", "0"},
                    {"GAMA", "50", "30", "0", "30", "0", "2", "0"},
                    {"Total", "100", "60", "4", "56", "3", "2", "7"}};
    for (int i = 0; i < 4; ++i) {
        const TLinhaVendaAcumulada &x = l[i];
        const auto &e = esperado[i];
        EXPECT_EQ(x.tipo, i < 3 ? QStringLiteral("D") : QStringLiteral("T"));
        EXPECT_EQ(x.aprdes, QString::fromLatin1(e.des));
        EXPECT_EQ(x.part, DecVendas(e.part)) << e.des;
        EXPECT_EQ(x.part_classif, DecVendas(e.part)) << e.des;
        EXPECT_EQ(x.vl_fat, DecVendas(e.fat)) << e.des;
        EXPECT_EQ(x.vl_dc, DecVendas(e.dc)) << e.des;
        EXPECT_EQ(x.vl_ven_apurada, DecVendas(e.apurada)) << e.des;
        EXPECT_EQ(x.vl_bo, DecVendas(e.bo)) << e.des;
        EXPECT_EQ(x.vl_tr, DecVendas(e.tr)) << e.des;
        EXPECT_EQ(x.vl_canc, DecVendas(e.canc)) << e.des;
    }
    EXPECT_EQ(l[0].aprcod, QStringLiteral("97301"));
    EXPECT_EQ(l[0].aprtitulo, QStringLiteral("Cliente"));

    TFiltroVendasAcumuladas f = Janeiro();
    f.maiorParticipacao = true;
    QStringList ordem;
    // Shares fall from 50 to 33.33 to 16.67, yet the total line stays last although its 100 is the
    // largest share.
    for (const TLinhaVendaAcumulada &x : ConsultarVendasAcumuladas(f)) ordem << x.aprdes;
    EXPECT_EQ(ordem, (QStringList{QStringLiteral("GAMA"), QStringLiteral("BETA"), QStringLiteral("ALFA"), QStringLiteral("Total")}));
}

TEST_F(VendasPropostaTest, CadaApresentacaoSomaCemEPeriodoVazioZero)
{
    const QStringList apresentacoes = ApresentacoesVendasProposta();
    ASSERT_EQ(apresentacoes.size(), 12);
    // Each position of the title list is passed as the filter's number, and the title check at the
    // end of the loop catches the two getting out of step.
    for (int a = 0; a < apresentacoes.size(); ++a) {
        const QList<TLinhaVendaAcumulada> l = ConsultarVendasAcumuladas(Janeiro(a));
        // This has to stop the test on an empty list, because first() and back() below need at
        // least one line.
        ASSERT_FALSE(l.isEmpty()) << a;
        // Shares are rounded to two places, so a dimension may miss 100 by a cent: three equal
        // parts of 33.33 give 99.99.
        EXPECT_LE((SomaDetalhes(l) - Decimal(100)).abs(), DecVendas("0.01")) << apresentacoes[a].toStdString();
        EXPECT_EQ(l.back().tipo, QStringLiteral("T"));
        EXPECT_EQ(l.back().part, Decimal(100)) << apresentacoes[a].toStdString();
        // The sales must be 60 in every dimension; as 973001 has two items, a grouping that
        // counted the invoice once per item would show here.
        EXPECT_EQ(l.back().vl_fat, Decimal(60)) << apresentacoes[a].toStdString();
        EXPECT_EQ(l.first().aprtitulo, apresentacoes[a]);
    }
    // a period without sales and another company: the total line alone, at 0
    TFiltroVendasAcumuladas vazio = Janeiro();
    vazio.de = QDate(2031, 3, 1);
    vazio.ate = QDate(2031, 3, 31);
    TFiltroVendasAcumuladas outraEmpresa = Janeiro();
    outraEmpresa.empresa = QStringLiteral("2701");
    TFiltroVendasAcumuladas invertido = Janeiro();
    // A period that ends before it starts is not refused: it behaves as an empty one, and the zero
    // sales must not lead to a division by zero in the share.
    std::swap(invertido.de, invertido.ate);
    for (const TFiltroVendasAcumuladas &f : {vazio, outraEmpresa, invertido}) {
        const QList<TLinhaVendaAcumulada> l = ConsultarVendasAcumuladas(f);
        ASSERT_EQ(l.size(), 1);
        EXPECT_EQ(l[0].tipo, QStringLiteral("T"));
        EXPECT_TRUE(l[0].part.ehZero());
        EXPECT_TRUE(l[0].vl_fat.ehZero());
    }
    // no company: the same lines as company 1 (the fixture has no other)
    TFiltroVendasAcumuladas todas = Janeiro();
    todas.empresa.clear();
    EXPECT_EQ(ConsultarVendasAcumuladas(todas).back().vl_fat, Decimal(60));
}

TEST_F(VendasPropostaTest, EmpresaInvalidaRecusadaAntesDoSQL)
{
    // Letters after digits, a decimal comma, a sign, zero and a blank between digits are all
    // refused, by both SQL builders. Only the builders are called here, so the exception comes
    // while the statement is being put together.
    for (const char *texto : {"12a", "1,5", "-1", "0", "1 2"}) {
        TFiltroVendasAcumuladas f = Janeiro();
        f.empresa = QString::fromLatin1(texto);
        EXPECT_THROW(SQLVendasAcumuladas(f), Excecao) << texto;
        TFiltroHistoricoCompras h;
        h.empresa = f.empresa;
        h.de = f.de;
        h.ate = f.ate;
        EXPECT_THROW(SQLHistoricoCompras(h), Excecao) << texto;
    }
    // Outer blanks are ignored. An empty text gives 0, which stands for every company, whereas a
    // typed "0" is refused above.
    EXPECT_EQ(EmpresaFiltroVendas(QStringLiteral(" 1 ")), 1);
    EXPECT_EQ(EmpresaFiltroVendas(QString()), 0);
}

TEST_F(VendasPropostaTest, HistoricoDoClienteComItens)
{
    TFiltroHistoricoCompras f;
    f.de = QDate(2031, 1, 1);
    f.ate = QDate(2031, 1, 31);
    f.cliente = 97301;
    const QList<TNotaHistoricoCompras> n = ConsultarHistoricoCompras(f);
    ASSERT_EQ(n.size(), 3);
    // newest first: the return (valued), the excluded sale, the sale
    EXPECT_EQ(n[0].fat_nf_num, 973004);
    EXPECT_EQ(n[0].fat_opnf_tipo, QStringLiteral("DC"));
    EXPECT_EQ(n[0].fat_vl, Decimal(4));
    EXPECT_EQ(n[1].fat_nf_sta, QStringLiteral("EX"));
    EXPECT_EQ(n[2].fat_nf_num, 973001);
    EXPECT_EQ(n[2].fat_vl, Decimal(10));
    const QList<TItemHistoricoCompras> itens = ItensNotaHistoricoCompras(n[2].fat_nf_cod);
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(itens[1].procod, 90103);
    // The unit value is the line's value over its quantity: 4.00 / 2 = 2.00.
    EXPECT_EQ(itens[1].v_un, Decimal(2));
    EXPECT_EQ(itens[1].nfivt, Decimal(4));
    // a quantity 0 has no unit value (and no division error)
    const QList<TItemHistoricoCompras> troca = ItensNotaHistoricoCompras(973007);
    ASSERT_EQ(troca.size(), 1);
    EXPECT_FALSE(troca[0].temValorUnitario);
    // without a customer: every customer's invoices
    f.cliente = 0;
    // All seven count, the excluded one included, since the history does not filter by status.
    EXPECT_EQ(ConsultarHistoricoCompras(f).size(), 7);
}

// The tabs on the window, as the user fills and clicks them.
TEST_F(VendasPropostaTest, AbasDaJanela)
{
    TFormCestaProp j;
    AtivarJanela(&j);
    TAbaVendasAcumuladas *v = j.AbaVendas;
    EXPECT_EQ(v->EditEmpresa->text(), QStringLiteral("1"));
    EXPECT_FALSE(v->EditEmpresaDes->text().isEmpty());
    EXPECT_EQ(v->EditDe->date().day(), 1);
    // The day after the end date must be the first of a month, which checks for a month's last day
    // whatever the current month is.
    EXPECT_EQ(v->EditAte->date().addDays(1).day(), 1);
    EXPECT_EQ(v->ComboApresentacao->currentText(), QStringLiteral("Data"));
    EXPECT_TRUE(v->RbAlfabetica->isChecked());
    v->EditDe->setDate(QDate(2031, 1, 1));
    v->EditAte->setDate(QDate(2031, 1, 31));
    v->ComboApresentacao->setCurrentIndex(5);
    v->RbParticipacao->setChecked(true);
    v->bbSelecionar->click();
    ASSERT_EQ(v->GridVenAcum->rowCount(), 4);
    EXPECT_EQ(v->GridVenAcum->item(0, 1)->text(), QStringLiteral("GAMA"));
    EXPECT_EQ(v->GridVenAcum->item(3, 1)->text(), QStringLiteral("Total"));
    // The grids show text with a decimal comma; on the total line column 2 is the share and column
    // 8 the returns.
    EXPECT_EQ(v->GridVenAcum->item(3, 2)->text(), QStringLiteral("100,00"));
    EXPECT_EQ(v->GridVenAcum->item(3, 8)->text(), QStringLiteral("4,00"));

    // the history of the proposal's customer
    TAbaHistoricoCompras *h = j.AbaHistorico;
    EXPECT_TRUE(h->EditEmpresa->text().isEmpty());
    // The tab asks this callback for the customer, so replacing it selects ALFA without filling in
    // the proposal.
    h->clienteProposta = [] { return 97301; };
    h->EditDe->setDate(QDate(2031, 1, 1));
    h->EditAte->setDate(QDate(2031, 1, 31));
    h->bbSelHist->click();
    ASSERT_EQ(h->GridNF->rowCount(), 3);
    EXPECT_EQ(h->GridNF->item(0, 5)->text(), QStringLiteral("4,00"));
    // The first invoice's items are already shown after the search: the return has one.
    EXPECT_EQ(h->GridNFI->rowCount(), 1);
    // Moving the current cell is enough to reload the items; row 2 is the oldest invoice, 973001,
    // with two of them.
    h->GridNF->setCurrentCell(2, 0);
    ASSERT_EQ(h->GridNFI->rowCount(), 2);
    EXPECT_EQ(h->GridNFI->item(1, 4)->text(), QStringLiteral("2,00"));
}

} // namespace
