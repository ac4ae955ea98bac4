// The total of consumer sales over a small company: the four amounts and the three shares
// against hand-computed values, both days of the period counted, cancelled invoices, other
// operations, other companies and unapproved orders left out on both sides of every share (so a
// share stays within 100 %), a zero base as "0,00 %", the order lines independent of the
// period, and the window printing its page through the preview.
#include "books/listings/FormRelTotalVenCPF.h"
#include "books/listings/RelatorioTotalVendasCPF.h"
#include "books/listings/TotalVendasCPF.h"
#include "framework/db/AcessoServidor.h"
#include "framework/output/PaginaDesenhada.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QDateEdit>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Checks the total of consumer sales as figures, as a printed page and through the window.
// LerTotalVendasCPF reads the totals for a company and period, and DesenharRelatorioTotalVendasCPF
// puts them on a page; the desenhar helper joins the two and returns the drawn texts in order, so
// a test can pick a line by its index. SetUp seeds two companies and sets the global EmpresaAtual
// to 501, which the readings need, and TearDown resets it to 0. The window test takes over the A4
// executor to capture the page.
Decimal DT(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

class TotalVendasCPFTest : public TesteComBanco {
protected:
    // A row wrongly let in changes the sums. In March company 501 keeps invoices 4101 and 4102,
    // 100 + 300 = 400, and orders 9101 and 9102, 60 + 140 = 200. Party 601 has an 11-digit number
    // and 603 a 14-digit one, and only 601 counts for CPF. The period must take in the whole of
    // its last day, up to 23:59, while 4106 falls one minute before its start. Order 9104, of 999,
    // drops out by status FT.
    void SetUp() override
    {
        TesteComBanco::SetUp();
        for (const char *sql : {
                 "insert into mun (muncod, mundes, munufsigla) values (1, 'SAO PAULO', 'SP') on conflict do nothing",
                 "insert into par (parcod, pardes, parmuncod, parcnpjcpf) values (501, 'DISTRIBUIDORA TESTE', 1, '10203000000142'),"
                 " (502, 'OUTRA EMPRESA', 1, '10203888000113'), (601, 'ANA CONSUMIDORA', 1, '11144477735'),"
                 " (603, 'MERCADO BOM PRECO', 1, '11222333000181')",
                 "insert into emp (empparcod) values (501), (502) on conflict do nothing",
                 "insert into cli (cliparcod) values (601), (603)",
                 "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfesp) values "
                 "(5102, 'VENDA', 'S', 'VE', 'GC', 'NF'), (5910, 'BONIFICACAO', 'S', 'BO', 'GC', 'NF') "
                 "on conflict (opnfcod) do update set opnfnat = excluded.opnfnat, opnftopnfcod = excluded.opnftopnfcod,"
                 " opnfsta = excluded.opnfsta, opnfesp = excluded.opnfesp",
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfcadhorario, nfvl) values "
                 "(4101, 501, 601, 4101, '1', 5102, 'FT', '2024-03-01 00:00', 100.00),"   // first day
                 "(4102, 501, 603, 4102, '1', 5102, 'FT', '2024-03-31 23:59', 300.00),"   // last day, a company
                 "(4103, 501, 601, 4103, '1', 5102, 'EX', '2024-03-10', 50.00),"          // cancelled
                 "(4104, 501, 601, 4104, '1', 5910, 'FT', '2024-03-10', 40.00),"          // another operation
                 "(4105, 501, 601, 4105, '1', 5102, 'FT', '2024-04-01', 70.00),"
                 "(4106, 501, 603, 4106, '1', 5102, 'FT', '2024-02-29 23:59', 80.00),"
                 "(4107, 502, 601, 4107, '1', 5102, 'FT', '2024-03-10', 90.00)",
                 "insert into pv (pvcod, pvempparcod, pvcliparcod, pvopnfcod, pvsta, pvvtate) values "
                 "(9101, 501, 601, 5102, 'AA', 60.00), (9102, 501, 603, 5102, 'MT', 140.00),"
                 "(9103, 501, 601, 5910, 'AA', 25.00),"   // counted for consumers only by an operation filter of its own
                 "(9104, 501, 601, 5102, 'FT', 999.00), (9105, 502, 601, 5102, 'AA', 33.00)"})
            ExecutarComando(QString::fromUtf8(sql));
        EmpresaAtual = 501;
    }
    void TearDown() override { EmpresaAtual = 0; }

    // Draws into a temporary folder that vanishes on return, so only the texts and the optional
    // page count remain. The place and date line is a fixed text, which lets a test compare the
    // whole page on whatever day it runs.
    static QStringList desenhar(const QDate &inicio, const QDate &fim, int *paginas = nullptr)
    {
        QTemporaryDir pasta;
        QStringList textos;
        const TTotalVendasCPF t = LerTotalVendasCPF(EmpresaAtual, inicio, fim);
        const int n = DesenharPaginasPDF(
            pasta.filePath(QStringLiteral("total.pdf")), QPageLayout::Landscape,
            [&](TPaginaDesenhada &p) { DesenharRelatorioTotalVendasCPF(p, QStringLiteral("SAO PAULO, 15 de abril de 2024"), inicio, fim, t); },
            &textos);
        if (paginas) *paginas = n;
        return textos;
    }
};

TEST_F(TotalVendasCPFTest, QuatroTotaisETresParticipacoes)
{
    const TTotalVendasCPF t = LerTotalVendasCPF(EmpresaAtual, QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(t.notas, DT("400"));
    EXPECT_EQ(t.notasCPF, DT("100"));
    EXPECT_EQ(t.pedidos, DT("200"));
    EXPECT_EQ(t.pedidosCPF, DT("60"));
    int paginas = 0;
    const QStringList textos = desenhar(QDate(2024, 3, 1), QDate(2024, 3, 31), &paginas);
    EXPECT_EQ(paginas, 1);
    // The shares are 100 / 400 = 25 % and 60 / 200 = 30 %. The forecast adds invoices and orders,
    // 400 + 200 = 600 and 100 + 60 = 160, and 160 / 600 rounds to 26,67 %. The next test picks
    // texts by their index in this list: 5 is the invoice total, 8 its CPF share, 10 the order
    // total, 13 the order share and 18 the forecast share. A text added to the page shifts them.
    const QStringList esperados{
        QStringLiteral("Relatório Total de Vendas para CPF"), QStringLiteral("SAO PAULO, 15 de abril de 2024"), QStringLiteral("Pagina: 0001"),
        QStringLiteral("Periodo: 01/03/2024 até 31/03/2024"),
        QStringLiteral("Total de Notas Fiscais Faturadas: "), QStringLiteral("400,00"),
        QStringLiteral("Total de Notas Fiscais Faturadas para CPF: "), QStringLiteral("100,00"), QStringLiteral("25,00 %"),
        QStringLiteral("Total de Pedidos Aprovados até o momento: "), QStringLiteral("200,00"),
        QStringLiteral("Total de Pedidos Aprovados até o momento para CPF: "), QStringLiteral("60,00"), QStringLiteral("30,00 %"),
        QStringLiteral("Previsão de Faturamento até o momento : "), QStringLiteral("600,00"),
        QStringLiteral("Previsão de Faturamento até o momento para CPF: "), QStringLiteral("160,00"), QStringLiteral("26,67 %")};
    EXPECT_EQ(textos, esperados);
}

TEST_F(TotalVendasCPFTest, BasesZeroEPeriodo)
{
    struct Caso {
        const char *nome;
        QDate inicio, fim;
        const char *notas, *notasCPF, *percentual;
    };
    // In the first case the only invoice is the 300 to party 603, so the share is zero over a real
    // base; in the last the base itself is zero. Both must print the same text.
    const Caso casos[] = {
        {"só o último dia, a uma empresa", QDate(2024, 3, 31), QDate(2024, 3, 31), "300,00", "0,00", "0,00 %"},
        {"só o primeiro dia, a uma consumidora", QDate(2024, 3, 1), QDate(2024, 3, 1), "100,00", "100,00", "100,00 %"},
        {"período sem notas", QDate(2023, 1, 1), QDate(2023, 1, 31), "0,00", "0,00", "0,00 %"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QStringList t = desenhar(c.inicio, c.fim);
        // value gives an empty string past the end of the list, so a page with missing lines fails
        // the comparison instead of stopping the program.
        EXPECT_EQ(t.value(5), QString::fromUtf8(c.notas));
        EXPECT_EQ(t.value(7), QString::fromUtf8(c.notasCPF));
        EXPECT_EQ(t.value(8), QString::fromUtf8(c.percentual));
        // the order lines do not change with the period
        EXPECT_EQ(t.value(10), QStringLiteral("200,00"));
        EXPECT_EQ(t.value(13), QStringLiteral("30,00 %"));
    }
    // no approved order: the share of a zero total, without an error
    ExecutarComando(QStringLiteral("delete from pv"));
    const QStringList t = desenhar(QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(t.value(10), QStringLiteral("0,00"));
    EXPECT_EQ(t.value(12), QStringLiteral("0,00"));
    EXPECT_EQ(t.value(13), QStringLiteral("0,00 %"));
    // With the orders at zero the forecast consists of the invoices alone, 100 / 400, so its share
    // equals theirs.
    EXPECT_EQ(t.value(18), QStringLiteral("25,00 %"));
    // A zero total returns zero here, where a plain division would have no result.
    EXPECT_EQ(PercentualVendasCPF(DT("5"), Decimal()), Decimal());
}

TEST_F(TotalVendasCPFTest, JanelaImprime)
{
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    TFormRelTotalVenCPF j;
    j.show();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Reltório Total de Vendas para CPF"));
    // The expected day is read from the database server as well, because the local clock could
    // already be on another date.
    EXPECT_EQ(j.DtmI->date(), DataHoraServidor().date());
    EXPECT_EQ(j.DtmF->date(), DataHoraServidor().date());
    j.DtmI->setDate(QDate(2024, 3, 1));
    j.DtmF->setDate(QDate(2024, 3, 31));
    QStringList titulos, textos;
    QTemporaryDir pasta;
    // Stands in for the preview: it runs the drawing that the window hands over into a PDF, so the
    // texts of the window's own page can be read.
    DefinirExecutorA4([&](const QString &titulo, QPageLayout::Orientation o, const TDesenhoPaginas &desenho) {
        titulos << titulo;
        EXPECT_EQ(o, QPageLayout::Landscape);
        DesenharPaginasPDF(pasta.filePath(QStringLiteral("j.pdf")), o, desenho, &textos);
    });
    j.BtnImprimir->click();
    // The lambda refers to locals of this test, so it has to be removed before they go out of
    // scope.
    DefinirExecutorA4({});
    EXPECT_EQ(titulos.size(), 1);
    // The forecast share of the first test again, this time with the period taken from the two
    // date fields.
    EXPECT_TRUE(textos.contains(QStringLiteral("26,67 %")));
    // Index 1 is the place and date line. Only the place, the municipality of company 501, is
    // compared.
    EXPECT_TRUE(textos.value(1).startsWith(QStringLiteral("SAO PAULO, ")));
    EXPECT_EQ(r.naoEsperados(), 0);
}

} // namespace
