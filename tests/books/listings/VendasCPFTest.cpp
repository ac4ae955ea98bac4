// The consumer-sales report over a small company: the debit of each item, the credit of the
// company's latest entry of the product (2,5 counting as 2 and 3,5 as 4, an entry that rounds to
// 0 giving none), cancelled sales, other companies and purchases from consumers left out, the
// typed CPF bound as a value, the analytic and synthetic pages read back from PDF, an invoice
// continued on the next page under its block again, and the window printing through the preview.
#include "books/listings/FrmRelVenCPF.h"
#include "books/listings/PaginaRelatorioCPF.h"
#include "books/listings/RelatorioVendasCPF.h"
#include "books/listings/VendasCPF.h"
#include "framework/db/AcessoServidor.h"
#include "framework/output/PaginaDesenhada.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Digitacao.h"
#include "support/EscolhaPesquisa.h"
#include "support/JanelaTeste.h"
#include "support/RespondedorDialogos.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// Parses a decimal literal as text, so expected amounts such as "5.4" are exact and never pass
// through a binary double.
Decimal DVendasCPF(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

// The text of a PDF file as pdftotext reads it, in its layout.
QString TextoPDFVendasCPF(const QString &arquivo)
{
    QProcess p;
    // "-layout" keeps the columns of a row on one text line, which the row checks below depend on;
    // the last "-" sends the text to standard output instead of a file.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    // waitForFinished also returns false when the program cannot be started. The marker text then
    // comes back as the page, so a check that expects a text fails and prints the reason.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Each test starts from the same small set of rows, with 501 as the current company. The static
// helpers build the March filter, a fixed header and the PDF round trip, so a test states just
// what it changes.
class VendasCPFTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the inserts below need its database.
        TesteComBanco::SetUp();
        // Rows go in with the referred ones first: places before people, products before entries,
        // invoices before their items. Invoice 5002 was registered on 20 February but issued on 10
        // January, while 5001 was issued and registered on 1 February. The tests expect 5001 as
        // the latest entry of product 10, which pins the choice to nfdtemi, not to nfcadhorario or
        // to the highest code. Invoice 4002 adds up: items 30 + 10 + 10 = 50,00 and tax 5,40 +
        // 1,80 + 1,20 = 8,40.
        for (const char *sql : {
                 "insert into mun (muncod, mundes, munufsigla) values (1, 'SAO PAULO', 'SP') on conflict do nothing",
                 "insert into par (parcod, pardes, parmuncod, parcnpjcpf) values (501, 'DISTRIBUIDORA TESTE', 1, '10203000000142'),"
                 " (502, 'OUTRA EMPRESA', 1, '10203888000113'), (601, 'ANA CONSUMIDORA', 1, '11144477735'),"
                 " (602, 'BRUNO CONSUMIDOR', 1, '52998224725'), (603, 'MERCADO BOM PRECO', 1, '11222333000181'),"
                 " (604, 'JOSE PRODUTOR', 1, '31684927013'), (701, 'FORNECEDOR ATACADO', 1, '33444555000172')",
                 "insert into emp (empparcod) values (501), (502) on conflict do nothing",
                 "insert into cli (cliparcod) values (601), (602), (603)",
                 "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfesp) values "
                 "(5102, 'VENDA', 'S', 'VE', 'GC', 'NF'), (1102, 'COMPRA', 'E', 'CO', 'GC', 'NF'), (1202, 'DEVOLUCAO', 'E', 'DV', 'GC', 'NF') "
                 "on conflict (opnfcod) do update set opnfnat = excluded.opnfnat, opnftopnfcod = excluded.opnftopnfcod,"
                 " opnfsta = excluded.opnfsta, opnfesp = excluded.opnfesp",
                 "insert into seg (segcod, segdes) values (1, 'OLEO') on conflict do nothing",
                 "insert into marcas (marcascod, marcasdes) values (1, 'BOA') on conflict do nothing",
                 "insert into sseg (ssegcod, ssegdes) values (1, 'CX') on conflict do nothing",
                 "insert into pro (procod, prodes, prosegcod, promarcascod, prossegcod) values (10, 'OLEO', 1, 1, 1), (11, 'ARROZ', 1, 1, 1),"
                 " (12, 'FEIJAO', 1, 1, 1), (13, 'SAL', 1, 1, 1), (14, 'MILHO', 1, 1, 1)",
                 // entries: product 10 latest 3,5 (counts 4), older 10; another company's later one; 11 at 2,5 (counts 2);
                 // 12 only cancelled or a return; 13 at 0,5 (counts 0)
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtemi, nfcadhorario) values "
                 "(5001, 501, 701, 5001, '1', 1102, 'FT', '2024-02-01', '2024-02-01'),"
                 "(5002, 501, 701, 5002, '1', 1102, 'FT', '2024-01-10', '2024-02-20'),"
                 "(5003, 502, 701, 5003, '1', 1102, 'FT', '2024-03-10', '2024-03-10'),"
                 "(5004, 501, 701, 5004, '1', 1102, 'FT', '2024-02-05', '2024-02-05'),"
                 "(5005, 501, 701, 5005, '1', 1102, 'EX', '2024-02-06', '2024-02-06'),"
                 "(5006, 501, 601, 5006, '1', 1202, 'FT', '2024-02-07', '2024-02-07'),"
                 "(5007, 501, 701, 5007, '1', 1102, 'FT', '2024-02-08', '2024-02-08')",
                 "insert into nfi (nfinfcod, nfiseq, nfipprocod, nfiqtde, nfivt, nfialiqicms, nfivbcicms) values "
                 "(5001, 1, 10, 3.5, 400.00, 12, 400.00), (5002, 1, 10, 10, 100.00, 7, 100.00), (5003, 1, 10, 1, 999.00, 18, 999.00),"
                 "(5004, 1, 11, 2.5, 55.00, 18, 50.00), (5005, 1, 12, 1, 80.00, 18, 80.00), (5006, 1, 12, 1, 90.00, 18, 90.00),"
                 "(5007, 1, 13, 0.5, 5.00, 12, 5.00)",
                 // sales of March: 4001 with debit and credit equal; 4002 with a credit balance, an item without entry and
                 // one whose entry rounds to 0; a cancelled one, one to a company, one of another company, one of April and
                 // a purchase from a consumer
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtemi, nfcadhorario, nfvl, nfbcicms, nfvlicms,"
                 " nfcarcod) values "
                 "(4001, 501, 601, 4001, '1', 5102, 'FT', '2024-03-01', '2024-03-01 08:00', 200.00, 200.00, 24.00, null),"
                 "(4002, 501, 602, 4002, '1', 5102, 'FT', '2024-03-31', '2024-03-31 23:59', 50.00, 50.00, 8.40, 77),"
                 "(4003, 501, 601, 4003, '1', 5102, 'EX', '2024-03-05', '2024-03-05', 70.00, 70.00, 8.40, null),"
                 "(4004, 501, 603, 4004, '1', 5102, 'FT', '2024-03-05', '2024-03-05', 70.00, 70.00, 8.40, null),"
                 "(4005, 502, 601, 4005, '1', 5102, 'FT', '2024-03-05', '2024-03-05', 70.00, 70.00, 8.40, null),"
                 "(4006, 501, 601, 4006, '1', 5102, 'FT', '2024-04-01', '2024-04-01', 70.00, 70.00, 8.40, null),"
                 "(4007, 501, 604, 4007, '1', 1102, 'FT', '2024-03-05', '2024-03-05', 70.00, 70.00, 8.40, null)",
                 "insert into nfi (nfinfcod, nfiseq, nfipprocod, nfiqtde, nfivt, nfialiqicms, nfivbcicms) values "
                 "(4001, 1, 10, 2, 200.00, 12, 200.00),"
                 "(4002, 1, 11, 3, 30.00, 18, 30.00), (4002, 2, 12, 1, 10.00, 18, 10.00), (4002, 3, 13, 1, 10.00, 12, 10.00),"
                 "(4003, 1, 10, 7, 70.00, 12, 70.00), (4004, 1, 10, 7, 70.00, 12, 70.00), (4005, 1, 10, 7, 70.00, 12, 70.00),"
                 "(4006, 1, 10, 7, 70.00, 12, 70.00), (4007, 1, 14, 7, 70.00, 12, 70.00)"})
            ExecutarComando(QString::fromUtf8(sql));
        // EmpresaAtual is global: the window test relies on it without passing a company, while
        // the reading tests hand it to LerVendasCPF. TearDown puts it back to 0 so that the next
        // test does not inherit 501.
        EmpresaAtual = 501;
    }
    void TearDown() override { EmpresaAtual = 0; }

    // The whole of March 2024, with the CPF and the any-date flag left at their defaults. Tests
    // copy it and change one field.
    static TFiltroVendasCPF marco()
    {
        TFiltroVendasCPF f;
        f.inicio = QDate(2024, 3, 1);
        f.fim = QDate(2024, 3, 31);
        return f;
    }

    // The place and date are fixed text here, so the PDF checks depend neither on today's date nor
    // on the company's address.
    static TCabecalhoVendasCPF cabecalho(bool analitico)
    {
        TCabecalhoVendasCPF c;
        c.localData = QStringLiteral("SAO PAULO, 15 de abril de 2024");
        c.inicio = QDate(2024, 3, 1);
        c.fim = QDate(2024, 3, 31);
        c.analitico = analitico;
        return c;
    }

    // The report drawn to PDF and read back; paginas receives the pages.
    static QString desenhar(const TCabecalhoVendasCPF &c, const QList<TItemVendaCPF> &itens, int *paginas = nullptr,
                            QStringList *textos = nullptr)
    {
        // The folder and the PDF in it are deleted when this function returns, so the file must be
        // read back before that.
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("vendas.pdf"));
        // textos, when given, collects the strings as they were drawn and in drawing order. Tests
        // use it where exact spacing, counts or order matter, which the text read back from the
        // PDF cannot guarantee.
        const int n = DesenharPaginasPDF(arquivo, QPageLayout::Landscape,
                                         [&](TPaginaDesenhada &p) { DesenharRelatorioVendasCPF(p, c, itens); }, textos);
        if (paginas) *paginas = n;
        return TextoPDFVendasCPF(arquivo);
    }
};

// Checks the three calculations by themselves, with no database rows involved: the whole entry
// quantity, the debit and the credit.
TEST_F(VendasCPFTest, DebitoCreditoEArredondamentos)
{
    struct Caso {
        const char *quantidadeEntrada, *inteira;
    };
    // Halves go to the even neighbour: 2,5 gives 2 while 3,5 gives 4, and 0,5 gives 0 while 1,5
    // gives 2. Rounding halves up would break the first and third cases. 2,4999 is below the half
    // and 10 is already whole.
    for (const Caso &c : {Caso{"2.5", "2"}, Caso{"3.5", "4"}, Caso{"0.5", "0"}, Caso{"1.5", "2"}, Caso{"2.4999", "2"}, Caso{"10", "10"}}) {
        SCOPED_TRACE(c.quantidadeEntrada);
        EXPECT_EQ(QuantidadeEntradaVendaCPF(DVendasCPF(c.quantidadeEntrada)), DVendasCPF(c.inteira));
    }
    struct CasoDebito {
        const char *aliquota, *base, *debito;
    };
    // The debit is base × rate ÷ 100, rounded to cents with the same half-to-even rule: 12,5 % of
    // 1 is 0,125 and gives 0,12, while 13,5 % of 1 is 0,135 and gives 0,14.
    for (const CasoDebito &c : {CasoDebito{"12", "200", "24"}, CasoDebito{"18", "30", "5.4"}, CasoDebito{"12.5", "1", "0.12"},
                                CasoDebito{"13.5", "1", "0.14"}, CasoDebito{"0", "99.99", "0"}}) {
        SCOPED_TRACE(c.aliquota);
        EXPECT_EQ(DebitoVendaCPF(DVendasCPF(c.aliquota), DVendasCPF(c.base)), DVendasCPF(c.debito));
    }
    // 3 × 50 ÷ 2 × 18 % = 13,50; 1 × 100 ÷ 3 × 12 % = 4,00 (no cent lost to 33,33...)
    EXPECT_EQ(CreditoVendaCPF(DVendasCPF("3"), DVendasCPF("50"), DVendasCPF("2"), DVendasCPF("18")), DVendasCPF("13.5"));
    EXPECT_EQ(CreditoVendaCPF(DVendasCPF("1"), DVendasCPF("100"), DVendasCPF("3"), DVendasCPF("12")), DVendasCPF("4"));
    // An entry quantity of zero must give a zero credit instead of a division by zero; this is
    // what an entry of 0,5 leads to after rounding.
    EXPECT_EQ(CreditoVendaCPF(DVendasCPF("5"), DVendasCPF("10"), DVendasCPF("0"), DVendasCPF("12")), Decimal());
}

// Checks the items read from the database one by one, in the order the report needs them, each
// with the entry chosen for its product.
TEST_F(VendasCPFTest, ItensDoPeriodoComAUltimaEntradaDaEmpresa)
{
    // The list has one element per invoice item, not per invoice: one from 4001 and three from
    // 4002.
    const QList<TItemVendaCPF> itens = LerVendasCPF(marco(), EmpresaAtual);
    // 4001 (no loading) before 4002 (loading 77); cancelled, company, other company, April and purchase left out
    ASSERT_EQ(itens.size(), 4);
    // The fields of an item that the test compares. An entrada of 0 stands for an item without an
    // entry, and inteira is the entry quantity after rounding.
    struct Esperado {
        int numero, produto;
        const char *debito, *credito;
        int entrada;
        const char *inteira;
        bool semCredito;
    };
    // Product 11's entry has a total of 55 and a tax base of 50, so the credit of 13,50 shows that
    // the base is used; the total would give 3 × 55 ÷ 2 × 18 % = 14,85. Product 10 must take 5001:
    // entry 5003 is later but belongs to company 502.
    const Esperado esperados[] = {
        {4001, 10, "24", "24", 5001, "4", false},     // 2 × 400 ÷ 4 × 12 %
        {4002, 11, "5.4", "13.5", 5004, "2", false},  // 3 × 50 ÷ 2 × 18 %
        {4002, 12, "1.8", "0", 0, "0", false},        // only a cancelled entry and a return
        {4002, 13, "1.2", "0", 5007, "0", true},      // 0,5 rounds to 0
    };
    // The size was asserted above, so at(k) stays inside the list.
    for (int k = 0; k < 4; ++k) {
        const TItemVendaCPF &i = itens.at(k);
        const Esperado &e = esperados[k];
        SCOPED_TRACE(k);
        EXPECT_EQ(i.numero, e.numero);
        EXPECT_EQ(i.produto, e.produto);
        EXPECT_EQ(i.debito, DVendasCPF(e.debito));
        EXPECT_EQ(i.credito, DVendasCPF(e.credito));
        // Having no entry and having one that rounds to 0 are different states, though both give a
        // zero credit. Product 12 has temEntrada and semCredito both false; product 13 has both
        // true. The printed page shows a different message for each.
        EXPECT_EQ(i.temEntrada, e.entrada != 0);
        EXPECT_EQ(i.entradaNumero, e.entrada);
        EXPECT_EQ(i.entradaQuantidadeInteira, DVendasCPF(e.inteira));
        EXPECT_EQ(i.semCredito, e.semCredito);
    }
    // The description is put together from several tables: "BOA" comes from marcas and "CX" from
    // sseg.
    EXPECT_EQ(itens.at(0).descricao, QStringLiteral("OLEO BOA CX"));
    EXPECT_EQ(itens.at(1).carregamento, 77);
    // Items 1 and 3 are the first and last of 4002, while item 0 belongs to 4001; the comparison
    // must hold for items that are not neighbours.
    EXPECT_TRUE(itens.at(1).mesmaNota(itens.at(3)));
    EXPECT_FALSE(itens.at(0).mesmaNota(itens.at(1)));
}

// Runs the same filter with different CPF texts and counts the items that come back.
TEST_F(VendasCPFTest, CPFDigitadoEPeriodoLigados)
{
    struct Caso {
        const char *nome, *cpf;
        bool qualquerData;
        int itens;
    };
    // The quoted text would match every row if it became part of the SQL; as a value it matches
    // nobody. The company's number gives nothing although 4004 is a March sale to it, because
    // sales to companies stay out even when asked for. With any date the first consumer has two
    // items, from 4001 and 4006; the cancelled 4003 and the other company's 4005 still do not
    // count.
    const Caso casos[] = {
        {"uma consumidora", "11144477735", false, 1},
        {"outro consumidor", "52998224725", false, 3},
        {"CPF sem notas", "99999999999", false, 0},
        {"texto com aspas", "1' or '1'='1", false, 0},
        {"CNPJ de empresa", "11222333000181", false, 0},
        {"qualquer data", "11144477735", true, 2},   // April's too
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A new filter for each case, so no CPF or flag carries over from the one before.
        TFiltroVendasCPF f = marco();
        f.cpf = QString::fromLatin1(c.cpf);
        f.qualquerData = c.qualquerData;
        EXPECT_EQ(LerVendasCPF(f, EmpresaAtual).size(), c.itens);
    }
    // the first and the last day of the period count whole
    TFiltroVendasCPF dia = marco();
    // Start and end on the same day still bring the three items of 4002, so both limits belong to
    // the period.
    dia.inicio = dia.fim = QDate(2024, 3, 31);
    EXPECT_EQ(LerVendasCPF(dia, EmpresaAtual).size(), 3);
}

// Checks the analytic page both as drawn strings and as text read back from the PDF.
TEST_F(VendasCPFTest, AnaliticoLidoDoPDF)
{
    int paginas = 0;
    QStringList textos;
    const QString texto = desenhar(cabecalho(true), LerVendasCPF(marco(), EmpresaAtual), &paginas, &textos);
    EXPECT_EQ(paginas, 1);
    // This one is looked up in the drawn strings because of its two spaces, which the PDF text may
    // lay out differently. The entry number is padded to six digits: 5001 becomes 005001.
    EXPECT_TRUE(textos.contains(QStringLiteral("Nota de entrada: 005001  serie: 1")));
    // The amounts follow from the items: 4001 has 24,00 − 24,00 = 0,00 and 4002 has 13,50 − 8,40 =
    // 5,10 of credit. The totals are 24,00 + 8,40 = 32,40 and 24,00 + 13,50 = 37,50, again 5,10
    // apart.
    for (const char *t : {"Relatório Venda para CPF", "SAO PAULO, 15 de abril de 2024", "Pagina: 0001", "Periodo: 01/03/2024 até 31/03/2024",
                          "Nota de entrada: 005001", "Nota de entrada: 005004", "Não existem entradas para esse produto.",
                          "Quantidade da entrada arredondada para 0: sem crédito.", "Apuração: 0,00", "SubTotal de Crédito: 5,10",
                          "Débito: 8,40", "Crédito: 13,50", "Total Débito: 32,40", "Total Crédito: 37,50", "Total de Crédito: 5,10",
                          "OLEO BOA CX", "12%", "18%"}) {
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    }
    // the entry line shows the whole quantity the credit used: 3,5 → 4 and 2,5 → 2
    const QStringList linhas = texto.split(u'\n');
    // Finds the first line that contains the text and squeezes its runs of spaces to one, so a
    // comparison does not depend on column widths. An empty result means no such line.
    const auto linha = [&](const QString &inicio) {
        for (const QString &l : linhas)
            if (l.contains(inicio)) return l.simplified();
        return QString();
    };
    // The unit price divides by the real quantity, not by the rounded one shown beside it: 400 ÷
    // 3,5 = 114,29, where 4 would give 100,00.
    EXPECT_TRUE(linha(QStringLiteral("005001")).contains(QStringLiteral(" 4 114,29 400,00 12% 400,00 24,00"))) << linha(QStringLiteral("005001")).toStdString();
    // Here too 55 ÷ 2,5 = 22,00, where the shown 2 would give 27,50; the tax base of 50,00 differs
    // from the total of 55,00.
    EXPECT_TRUE(linha(QStringLiteral("005004")).contains(QStringLiteral(" 2 22,00 55,00 18% 50,00 13,50"))) << linha(QStringLiteral("005004")).toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("4003")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Debito")));   // the synthetic titles
}

// Checks the synthetic page, one row per invoice, and then the page drawn for an empty list.
TEST_F(VendasCPFTest, SinteticoESemNotas)
{
    const QString sintetico = desenhar(cabecalho(false), LerVendasCPF(marco(), EmpresaAtual));
    const QStringList linhas = sintetico.split(u'\n');
    // Matches the start of the squeezed line, because the invoice number is the first column of
    // its row.
    const auto linha = [&](const QString &inicio) {
        for (const QString &l : linhas)
            if (l.simplified().startsWith(inicio)) return l.simplified();
        return QString();
    };
    EXPECT_EQ(linha(QStringLiteral("Nota Fiscal")).toStdString(),
              "Nota Fiscal Carregamento Valor Total B.Calc.ICMS Valor ICMS Debito Credito Apuração");
    // 4001 has no loading, so that column is blank and vanishes when the spaces are squeezed; the
    // row has seven values where the one of 4002 has eight.
    EXPECT_EQ(linha(QStringLiteral("4001")).toStdString(), "4001 200,00 200,00 24,00 24,00 24,00 0,00");
    // The debit sums all three items, 5,40 + 1,80 + 1,20 = 8,40; the credit of 13,50 comes from
    // product 11 alone.
    EXPECT_EQ(linha(QStringLiteral("4002")).toStdString(), "4002 77 50,00 50,00 8,40 8,40 13,50 5,10");
    EXPECT_TRUE(sintetico.contains(QStringLiteral("Total de Crédito: 5,10")));
    EXPECT_FALSE(sintetico.contains(QStringLiteral("Nota de entrada")));

    // no consumer invoice: the header and a zero apuração
    TCabecalhoVendasCPF vazio = cabecalho(true);
    // The header still carries the March dates, but with this flag the period line must say any
    // date instead.
    vazio.qualquerData = true;
    int paginas = 0;
    const QString nada = desenhar(vazio, {}, &paginas);
    EXPECT_EQ(paginas, 1);
    EXPECT_TRUE(nada.contains(QStringLiteral("Periodo : Qualquer Data"))) << nada.toStdString();
    EXPECT_TRUE(nada.contains(QStringLiteral("Apuração Total: 0,00")));
    EXPECT_TRUE(nada.contains(QStringLiteral("Total Débito: 0,00")));
    EXPECT_FALSE(nada.contains(QStringLiteral("Nota Fiscal")));
}

// Builds the items in memory, so the length of the invoice is free and no database rows are
// needed.
TEST_F(VendasCPFTest, NotaContinuadaRepeteSeuBloco)
{
    // one invoice of 40 items, then another: the first goes on over the pages under its block
    QList<TItemVendaCPF> itens;
    // k from 0 to 39 makes the 40 items of 7001, and k = 40 the single item of 7002.
    for (int k = 0; k < 41; ++k) {
        TItemVendaCPF i;
        i.nota = k < 40 ? 1 : 2;
        i.numero = k < 40 ? 7001 : 7002;
        i.serie = QStringLiteral("1");
        i.produto = 100 + k;
        i.descricao = QStringLiteral("PRODUTO %1").arg(k);
        i.quantidade = Decimal(1);
        i.valorTotal = i.baseICMS = Decimal(10);
        i.aliquota = Decimal(12);
        // Works out the debit from the base and the rate, so it has to come after those are set:
        // 12 % of 10 is 1,20 per item.
        CalcularItemVendaCPF(i);
        itens << i;
    }
    QStringList textos;
    int paginas = 0;
    desenhar(cabecalho(true), itens, &paginas, &textos);
    // With fewer than three pages the checks on continued pages would have little to look at, so
    // the test stops here.
    ASSERT_GT(paginas, 2);
    // the block of 7001 on every page it goes on
    EXPECT_GE(textos.count(QStringLiteral("7001")), paginas - 1);
    EXPECT_EQ(textos.count(QStringLiteral("7002")), 1);
    // 40 × 1,20 = 48,00 for the first invoice and 41 × 1,20 = 49,20 for the report. Each is drawn
    // once, so a continued page must not repeat or split the sums.
    EXPECT_EQ(textos.count(QStringLiteral("Débito: 48,00")), 1);
    EXPECT_EQ(textos.count(QStringLiteral("Total Débito: 49,20")), 1);
    int pagina = 0;
    for (const QString &t : textos)
        if (t.startsWith(QStringLiteral("Pagina: "))) {
            // The number is padded to four digits, and the counter grows with each header found,
            // so a skipped or repeated page number fails.
            EXPECT_EQ(t, QStringLiteral("Pagina: %1").arg(++pagina, 4, 10, QChar(u'0')));
        }
    EXPECT_EQ(pagina, paginas);
    // each page's block comes right after its header
    for (qsizetype k = 0; k < textos.size(); ++k) {
        if (!textos.at(k).startsWith(QStringLiteral("Pagina: ")) || textos.at(k) == QStringLiteral("Pagina: 0001")) continue;
        // A page left with nothing but the grand totals has no invoice block to repeat.
        if (textos.value(k + 2).startsWith(QStringLiteral("Total Débito: "))) continue;
        // After the page number at k comes the period at k + 1 and then the block's first title;
        // the invoice number itself is drawn five strings later, at k + 7. value() gives an empty
        // string past the end, so a short page fails the check instead of stopping the program.
        EXPECT_EQ(textos.value(k + 2), QStringLiteral("Nota Fiscal")) << textos.mid(k, 4).join(u'|').toStdString();   // after the period
        EXPECT_TRUE(textos.value(k + 7) == QStringLiteral("7001") || textos.value(k + 7) == QStringLiteral("7002"));
    }
}

// Works the window through real focus changes and key presses, then prints twice with the output
// diverted to a PDF file.
TEST_F(VendasCPFTest, JanelaProcuraOClienteEImprime)
{
    // The answering object is shared by the tests, so answers left from another one are cleared
    // first.
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    TFrmRelVenCPF j;
    j.show();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Vendas X CNPJ/CPF"));
    EXPECT_EQ(j.DtmI->date(), DataHoraServidor().date());
    EXPECT_EQ(j.DtmF->date(), DataHoraServidor().date());
    EXPECT_FALSE(j.RadioAnalitico->isChecked());
    EXPECT_FALSE(j.RadioSintetico->isChecked());
    // the customer's name beside the typed CPF
    AtivarJanela(&j);
    // The focus starts on another field so that moving to the CPF is a real focus change.
    j.DtmI->setFocus();
    j.EditCPF->setFocus(Qt::TabFocusReason);
    Digitar(j.EditCPF, QStringLiteral("52998224725"));
    // Leaving the CPF field is what fetches the customer's name.
    j.DtmF->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(j.EditCPRDes->text(), QStringLiteral("BRUNO CONSUMIDOR"));
    // letters are not taken; a blank opens the customers' list, whose row gives CPF and name
    j.EditCPF->setFocus(Qt::TabFocusReason);
    j.EditCPF->clear();
    Digitar(j.EditCPF, QStringLiteral("a"));
    EXPECT_EQ(j.EditCPF->text(), QString());
    // The answer is prepared before the blank is typed, because the list opens and closes within
    // that key press.
    r.responderCom(EscolherNaLista(QStringLiteral("ANA"), 1));
    Digitar(j.EditCPF, QStringLiteral(" "));
    EXPECT_EQ(j.EditCPF->text(), QStringLiteral("11144477735"));
    EXPECT_EQ(j.EditCPRDes->text(), QStringLiteral("ANA CONSUMIDORA"));
    // No answer left over means that the list really opened.
    EXPECT_EQ(r.pendentes(), 0);
    EXPECT_EQ(r.naoEsperados(), 0);
    r.limpar();

    j.DtmI->setDate(QDate(2024, 3, 1));
    j.DtmF->setDate(QDate(2024, 3, 31));
    QStringList titulos, textos;
    QList<QPageLayout::Orientation> orientacoes;
    QTemporaryDir pasta;
    // Replaces the preview with a function that draws to a file and keeps the title, orientation
    // and strings. It captures local variables by reference, so it has to be removed before the
    // test ends, which the later call with an empty executor does.
    DefinirExecutorA4([&](const QString &titulo, QPageLayout::Orientation o, const TDesenhoPaginas &desenho) {
        titulos << titulo;
        orientacoes << o;
        DesenharPaginasPDF(pasta.filePath(QStringLiteral("j.pdf")), o, desenho, &textos);
    });
    j.BitBtn2->click();
    EXPECT_TRUE(textos.contains(QStringLiteral("4001")));   // the chosen customer's only
    EXPECT_FALSE(textos.contains(QStringLiteral("4002")));
    EXPECT_FALSE(textos.contains(QStringLiteral("Produto")));   // synthetic when nothing is chosen
    // any text typed into the CPF is a value: nothing listed, no error
    textos.clear();
    // setText puts the text in directly, since letters typed on the keyboard are refused by the
    // field, as shown above.
    j.EditCPF->setText(QStringLiteral("1' or '1'='1"));
    j.RadioAnalitico->setChecked(true);
    j.BitBtn2->click();
    DefinirExecutorA4({});
    // Two titles show that both clicks reached the print, the second one with nothing to list.
    EXPECT_EQ(titulos, QStringList({QStringLiteral("Vendas X CNPJ/CPF"), QStringLiteral("Vendas X CNPJ/CPF")}));
    EXPECT_EQ(orientacoes.value(0), QPageLayout::Landscape);
    EXPECT_FALSE(textos.contains(QStringLiteral("Nota Fiscal")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Apuração Total: 0,00")));
    EXPECT_TRUE(textos.contains(LocalDataRelatorioCPF()));
    EXPECT_TRUE(LocalDataRelatorioCPF().startsWith(QStringLiteral("SAO PAULO, ")));
    EXPECT_EQ(r.naoEsperados(), 0);
    // No dialog text since the last limpar, so neither print raised a message.
    EXPECT_TRUE(r.textos().isEmpty()) << r.textos().join(u'|').toStdString();
}

} // namespace
