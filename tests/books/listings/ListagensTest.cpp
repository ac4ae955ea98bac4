// The five fixed-width listings over a small company of March 2024: by CFOP and REA against
// their golden files, each listing's totals against its lines to the cent, the invoices and
// items each one leaves out, the inventory balance and purchase rate, the reimbursement
// filter and the cut description, and the window's period check.
#include "books/listings/FormListagemFiscal.h"
#include "books/listings/ListagemCFOP.h"
#include "books/listings/ListagemInventario.h"
#include "books/listings/ListagemItemREA.h"
#include "framework/db/AcessoServidor.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/output/SaidaTexto.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/DesktopTeste.h"
#include "support/Gabarito.h"
#include "support/LerArquivo.h"
#include "support/RespondedorDialogos.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Both ends belong to the period: purchases booked on 1 March must appear, and the sale of 2 April
// must not.
const QDate kInicio(2024, 3, 1), kFim(2024, 3, 31);

// Each test runs a listing over the same rows and checks both the text written and the rows and
// totals left in the listing object. The expected sums are worked out from the invoices inserted
// in SetUp, so a changed value there moves several tests at once.
class ListagensTest : public TesteComBanco {
protected:
    // Most invoices exist to be kept or left out by one rule: 3003 is cancelled, 3004 is an
    // adjustment, 3005 a purchase return, 3006 a sales return, 3007 goes to a client without
    // municipality, 3010 belongs to company 502 and 3011 falls in April. Invoice 3002 carries an
    // item with CFOP 5201 under operation 5102.
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // The order matters where rows refer to others: parties before companies and clients,
        // operations before invoices, invoices and products before items. Codes that may already
        // be in the database are passed over on conflict, but the operations are updated, since
        // the filters under test depend on their nature, type and species.
        for (const char *sql : {
                 "insert into mun (muncod, mundes, munufsigla) values (1, 'SAO PAULO', 'SP') on conflict do nothing",
                 "insert into par (parcod, pardes, parcnpjcpf, parierg, parmuncod) values "
                 "(501, 'DISTRIBUIDORA TESTE LTDA', '11222333000181', '110042490114', 1), "
                 "(601, 'MERCADO BOM PRECO', '22333444000105', '', 1), "
                 "(602, 'CLIENTE SEM MUNICIPIO', '33444555000106', '', null), "
                 "(701, 'FORNECEDOR ATACADO', '44555666000107', '', 1), "
                 "(502, 'OUTRA EMPRESA', '99888777000166', '', 1)",
                 "insert into emp (empparcod) values (501), (502) on conflict do nothing",
                 "insert into cli (cliparcod, climuncodent) values (601, 1), (602, null)",
                 "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfesp) values "
                 "(5102, 'VENDA', 'S', 'VE', 'GC', 'NF'), (1202, 'DEVOLUCAO DE VENDA', 'E', 'DC', 'GC', 'NF'), "
                 "(1102, 'COMPRA', 'E', 'CO', 'GC', 'NF'), (5927, 'AJUSTE', 'S', 'AJ', 'GC', 'NF'), "
                 "(5202, 'DEVOLUCAO DE COMPRA', 'S', 'DF', 'GC', 'NF'), (5405, 'VENDA CUPOM', 'S', 'VE', 'GC', 'CF') "
                 "on conflict (opnfcod) do update set opnfnat = excluded.opnfnat, opnftopnfcod = excluded.opnftopnfcod, "
                 "opnfsta = excluded.opnfsta, opnfesp = excluded.opnfesp",
                 "insert into seg (segcod, segdes) values (1, 'OLEO'), (2, 'ARROZ PARBOILIZADO TIPO 1'), (3, 'FEIJAO') on conflict do nothing",
                 "insert into marcas (marcascod, marcasdes) values (1, 'BOA') on conflict do nothing",
                 "insert into sseg (ssegcod, ssegdes) values (1, 'CX'), (2, 'FARDO COM UM NOME BEM COMPRIDO PARA PASSAR DO LIMITE')"
                 " on conflict do nothing",
                 "insert into pro (procod, prodes, prosegcod, promarcascod, prossegcod, prounem) values "
                 "(10, 'OLEO', 1, 1, 1, 'CX'), (11, 'ARROZ', 2, 1, 2, 'FD'), (12, 'FEIJAO', 3, 1, 1, 'PC')",
                 "insert into est (estempparcod, estprocod, estcre, estvressarc) values "
                 "(501, 10, 10.00, 1.50), (501, 11, 20.00, null), (501, 12, 5.00, 0)",
                 // March: sales, a cancelled sale, an adjustment, a purchase return (DF), a return, purchases
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdemi, nfdlan, nfcadhorario, nfvc) values "
                 "(3001, 501, 601, 1, '1', 5102, 'FT', '2024-03-02', '2024-03-02', '2024-03-02', 0), "
                 "(3002, 501, 601, 2, '1', 5102, 'FT', '2024-03-05', '2024-03-05', '2024-03-05', 0), "
                 "(3003, 501, 601, 3, '1', 5102, 'EX', '2024-03-06', '2024-03-06', '2024-03-06', 0), "
                 "(3004, 501, 601, 4, '1', 5927, 'FT', '2024-03-07', '2024-03-07', '2024-03-07', 0), "
                 "(3005, 501, 601, 5, '1', 5202, 'FT', '2024-03-08', '2024-03-08', '2024-03-08', 0), "
                 "(3006, 501, 601, 6, '2', 1202, 'FT', '2024-03-10', '2024-03-10', '2024-03-10', 0), "
                 "(3007, 501, 602, 7, '1', 5102, 'FT', '2024-03-11', '2024-03-11', '2024-03-11', 0), "
                 "(3008, 501, 701, 8, '1', 1102, 'FT', '2024-02-10', '2024-03-01', '2024-03-01', 0), "
                 "(3009, 501, 701, 9, '1', 1102, 'FT', '2024-02-20', '2024-03-01', '2024-03-01', 0), "
                 "(3010, 502, 701, 10, '1', 1102, 'FT', '2024-03-01', '2024-03-01', '2024-03-01', 0), "
                 "(3011, 501, 601, 11, '1', 5102, 'FT', '2024-04-02', '2024-04-02', '2024-04-02', 0)",
                 "insert into nfi (nfinfcod, nfiseq, nfipprocod, nfiqtde, nfipuvemult, nfivt, nfigtcfopcod, nfialiqicms, nfivbcicms, "
                 "nfivisento, nfivoutros, nfivipi, nfi_frete, nfiitem, nfialiqtare) values "
                 "(3001, 1, 10, 0.4, 1, 1005.00, 5102, 12, 1005.00, 0, 0, 0, 0, 1, 1), "
                 "(3001, 2, 11, 1, 1, 333.33, 5102, 18, 333.33, 0, 10.00, 5.00, 2.50, 2, 1.5), "
                 "(3002, 1, 11, 1, 1, 333.33, 5102, 18, 333.33, 0, 0, 0, 0, 2, 1.5), "
                 "(3002, 2, 12, 1, 1, 50.00, 5201, 0, 0, 50.00, 0, 0, 0, 3, 1), "
                 "(3003, 1, 10, 9, 1, 999.00, 5102, 12, 999.00, 0, 0, 0, 0, 1, 1), "
                 "(3004, 1, 10, 1, 1, 77.00, 5102, 12, 77.00, 0, 0, 0, 0, 1, 1), "
                 "(3005, 1, 10, 1, 1, 66.00, 5102, 12, 66.00, 0, 0, 0, 0, 1, 1), "
                 "(3006, 1, 10, 1, 1, 100.50, 5102, 12, 100.50, 0, 0, 0, 0, 1, 1), "
                 "(3007, 1, 10, 1, 1, 55.00, 5102, 12, 55.00, 0, 0, 0, 0, 1, 1), "
                 "(3008, 1, 10, 10.6, 1, 106.00, 1102, 18, 106.00, 0, 0, 0, 0, null, 0), "
                 "(3009, 1, 10, 0, 1, 0.00, 1102, 7, 0, 0, 0, 0, 0, null, 0), "
                 "(3008, 2, 12, 3, 1, 15.00, 1102, 12, 15.00, 0, 0, 0, 0, null, 0), "
                 "(3010, 1, 10, 1, 1, 10.00, 1102, 4, 10.00, 0, 0, 0, 0, null, 0), "
                 "(3011, 1, 12, 3, 1, 15.00, 5102, 12, 15.00, 0, 0, 0, 0, 1, 1)"})
            ExecutarComando(QString::fromUtf8(sql));
        // The listings are given no company by the tests, so this is what separates invoice 3010
        // of company 502 from the rest.
        EmpresaAtual = 501;
    }
    // Puts the company back to none, so that 501 does not reach the tests that run next.
    void TearDown() override { EmpresaAtual = 0; }

    // Runs the listing in memory and returns its text lines. The run also fills the listing's own
    // rows and totals, so some tests call this for that effect and ignore the result.
    static QStringList linhas(TListagemFiscal &l)
    {
        // False asks for file output, without the printer's set-up codes and form feeds, which
        // would spoil the width checks.
        TSaidaMemoria saida(false);
        ExecutarListagem(l, saida);
        QStringList r = DecodificarCP1252(saida.dados()).split(QStringLiteral("\r\n"));
        // The output ends in CR LF, so the split leaves an empty last piece that is not a line.
        r.removeLast();
        return r;
    }
};

// Takes the route of a real file run, through the desktop folder, so the name, the bytes and the
// opening of the file are checked together with the rows.
TEST_F(ListagensTest, SaidasPorCFOPIgualAoGabarito)
{
    DesktopTeste desktop(QStringLiteral("file"));
    TListagemCFOP l;
    l.inicio = kInicio;
    l.fim = kFim;
    l.especie = QStringLiteral("NF");
    l.natureza = u'S';
    ExecutarListagem(l, PortaArquivo);
    // The name carries both dates of the period as day-month-year.
    const QString arquivo = PastaAreaTrabalho() + QStringLiteral("/LFListaCFOP01-03-2024ate31-03-2024.txt");
    const QByteArray conteudo = LerArquivo(arquivo);
    CompararComGabarito(conteudo, CaminhoGabarito(__FILE__, QStringLiteral("LFListaCFOP-saidas-03-2024.txt")));
    // 5102 at 12 % before 18 %; 5201 of its own; cancelled and adjustment invoices left out
    ASSERT_EQ(l.linhas.size(), 3);
    // Rows go by the CFOP of the item and then by rate. That is why 5201 has a row although its
    // invoice, 3002, has operation 5102.
    EXPECT_EQ(l.linhas.at(0).cfop, 5102);
    EXPECT_EQ(l.linhas.at(0).aliquota, Decimal(12));
    EXPECT_EQ(l.linhas.at(1).aliquota, Decimal(18));
    EXPECT_EQ(l.linhas.at(2).cfop, 5201);
    // the TOTAL line is the sum of the lines
    Decimal contabil, icms, outras;
    for (const TLinhaCFOP &x : l.linhas) {
        contabil += x.contabil;
        icms += x.icms;
        outras += x.outras;
    }
    EXPECT_EQ(l.total.contabil, contabil);
    EXPECT_EQ(l.total.icms, icms);
    EXPECT_EQ(l.total.outras, outras);
    // Each line has the same width of 122, so a value that overflows its column shows up here.
    // Skipping empty parts drops the piece after the last CR LF.
    for (const QString &s : DecodificarCP1252(conteudo).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        EXPECT_EQ(s.size(), 122) << s.toStdString();
    EXPECT_TRUE(conteudo.contains("| Folha : 000001"));
    // The finished file is handed to the desktop exactly once.
    ASSERT_EQ(desktop.abertas.size(), 1);
}

// Purchases 3008 and 3009 were issued in February and booked on 1 March, so entries must go by the
// booking and not by the issue date.
TEST_F(ListagensTest, EntradasPorCFOPEEspecieSemNotas)
{
    TListagemCFOP l;
    l.inicio = kInicio;
    l.fim = kFim;
    l.especie = QStringLiteral("NF");
    l.natureza = u'E';
    // Four rows come out: 1102 at 7, 12 and 18 % and 5102 at 12 %. The total is 0.00 + 15.00 +
    // 106.00 + 100.50 = 221.50; the 10.00 of company 502 stays out.
    linhas(l);
    // the return of 10/03 and the two purchases booked on 01/03 (CFOP 5102 of the return kept as stored)
    ASSERT_EQ(l.linhas.size(), 4);
    EXPECT_EQ(l.total.contabil, Decimal::deTexto(QStringLiteral("221.50")));
    // a species without invoices: the header and a total line of zeros
    l.especie = QStringLiteral("XX");
    // The same object runs a second time, so the four rows of the first run must be cleared before
    // the new ones are read.
    const QStringList ls = linhas(l);
    EXPECT_TRUE(l.linhas.isEmpty());
    EXPECT_TRUE(ls.at(ls.size() - 2).startsWith(QStringLiteral("|      TOTAL :       |              0,00 |")));
}

// The tax here uses the item's own rate (nfialiqtare), not its ICMS rate: item 1 has 1 against an
// ICMS of 12.
TEST_F(ListagensTest, REAIgualAoGabarito)
{
    DesktopTeste desktop(QStringLiteral("file"));
    TListagemREA l;
    l.inicio = kInicio;
    l.fim = kFim;
    ExecutarListagem(l, PortaArquivo);
    const QByteArray conteudo = LerArquivo(PastaAreaTrabalho() + QStringLiteral("/LF_REA_01-03-2024ate31-03-2024.txt"));
    CompararComGabarito(conteudo, CaminhoGabarito(__FILE__, QStringLiteral("LF_REA-03-2024.txt")));
    // the sale of 1005 at 1 % gives 1.005,00 and 10,05 under the debit
    const QString texto = DecodificarCP1252(conteudo);
    EXPECT_TRUE(texto.contains(QStringLiteral("|       03/2024        |       5102        |       1       |                   1.005,00   |"
                                              "                      10,05   |")));
    EXPECT_LT(texto.indexOf(QStringLiteral("D E B I T O")), texto.indexOf(QStringLiteral("C R E D I T O")));
    // The only credit is sales return 3006: 100.50 at 1 % is 1.005, a tie that goes to the even
    // cent, 1.00. Rounding half up would give 1.01.
    ASSERT_EQ(l.credito.size(), 1);
    EXPECT_EQ(l.credito.at(0).base, Decimal::deTexto(QStringLiteral("100.50")));
    EXPECT_EQ(l.credito.at(0).imposto, Decimal::deTexto(QStringLiteral("1.00")));   // 1,005 half to even
    EXPECT_EQ(l.baseLiquida(), l.baseDebito - l.baseCredito);
    EXPECT_EQ(l.impostoLiquido(), l.impostoDebito - l.impostoCredito);
    // no DF, no AJ, no 5201, no party without municipality, no cancelled invoice
    Decimal base;
    // 1005.00 + 333.33 + 333.33 = 1671.66. The 10.00, 5.00 and 2.50 of other charges, IPI and
    // freight on invoice 3001 do not enter the base.
    for (const TLinhaItemPortaria &x : l.debito) base += x.base;
    EXPECT_EQ(base, Decimal::deTexto(QStringLiteral("1671.66")));
    EXPECT_EQ(l.baseDebito, base);
}

TEST_F(ListagensTest, REASemDevolucoesEItemPortaria)
{
    // 3006 is the only return in the period, so cancelling it empties the credit side. The listing
    // must still print the credit total, as zeros, and the net base must equal the debit.
    ExecutarComando(QStringLiteral("update nf set nfsta = 'EX' where nfcod = 3006"));
    TListagemREA rea;
    rea.inicio = kInicio;
    rea.fim = kFim;
    const QStringList ls = linhas(rea);
    EXPECT_TRUE(rea.credito.isEmpty());
    EXPECT_TRUE(ls.contains(QStringLiteral("|") + QString(48, u' ') + QStringLiteral("Credito : |") + QString(23, u' ') +
                            QStringLiteral("0,00   |") + QString(23, u' ') + QStringLiteral("0,00   |")));
    EXPECT_EQ(rea.baseLiquida(), rea.baseDebito);

    TListagemItemPortaria item;
    item.inicio = kInicio;
    item.fim = kFim;
    item.especie = QStringLiteral("NF");
    const QStringList li = linhas(item);
    EXPECT_EQ(item.arquivo(), QStringLiteral("LFListaItem01-03-2024ate31-03-2024.txt"));
    // the two 18 % items of item 2 on invoices 1 and 2 make one row; DF is an output here
    ASSERT_EQ(item.linhas.size(), 2);
    EXPECT_EQ(item.linhas.at(0).item, QStringLiteral("1"));
    EXPECT_EQ(item.linhas.at(0).base, Decimal::deTexto(QStringLiteral("1071.00")));
    EXPECT_EQ(item.linhas.at(1).base, Decimal::deTexto(QStringLiteral("666.66")));
    EXPECT_EQ(item.linhas.at(1).imposto, Decimal::deTexto(QStringLiteral("10.00")));
    EXPECT_EQ(item.totalBase, item.linhas.at(0).base + item.linhas.at(1).base);
    EXPECT_EQ(item.totalImposto, item.linhas.at(0).imposto + item.linhas.at(1).imposto);
    for (const QString &s : li) EXPECT_EQ(s.size(), 122) << s.toStdString();
}

// Bought and sold quantities are each rounded to whole units before the subtraction. For oil 12 -
// 2 gives 10, while rounding the difference, 11.6 - 2.4 = 9.2, would give 9.
TEST_F(ListagensTest, InventarioParaCredito)
{
    TListagemInventarioCredito l;
    l.data = QDate(2024, 3, 31);
    const QStringList ls = linhas(l);
    // oil: bought 10,6 + 1 (a return) = 11,6 -> 12, sold 0,4 + 1 + 1 = 2,4 -> 2; rice: sold, never
    // bought (no line); beans: bought 3, sold 1
    ASSERT_EQ(l.linhas.size(), 2);
    // Beans have the higher product code, 12, yet come first, so the rows do not follow the code.
    const TLinhaInventarioCredito &feijao = l.linhas.at(0), &oleo = l.linhas.at(1);
    EXPECT_EQ(oleo.produto, 10);
    EXPECT_EQ(oleo.saldo, Decimal(10));
    // 3 bought less 1 sold. The 3 sold on 2 April lie after the inventory date and must not count.
    EXPECT_EQ(feijao.saldo, Decimal(2));
    // the company's latest purchase by issue date (7 %), not the other company's
    EXPECT_EQ(oleo.unitario, Decimal::deTexto(QStringLiteral("9.3")));
    EXPECT_EQ(oleo.total, Decimal::deTexto(QStringLiteral("93.00")));
    // The cost of 5.00 less the 12 % of its purchase. The two rows add up to 93.00 + 8.80 =
    // 101.80.
    EXPECT_EQ(feijao.unitario, Decimal::deTexto(QStringLiteral("4.4")));
    EXPECT_EQ(l.total, oleo.total + feijao.total);
    for (const QString &s : ls) EXPECT_EQ(s.size(), 132) << s.toStdString();
    EXPECT_TRUE(ls.at(ls.size() - 2).contains(QStringLiteral("TOTAL GERAL ........................")));
    // only the total: the same total, no product line
    TListagemInventarioCredito t;
    t.data = l.data;
    // Leaves out the product rows but not their computation, so the total must match the full run.
    t.somenteTotal = true;
    const QStringList lt = linhas(t);
    EXPECT_EQ(t.total, l.total);
    EXPECT_EQ(lt.size(), 13);
    // a product never bought with a purchase of species NF is valued at its full cost
    ExecutarComando(QStringLiteral("update opnf set opnfesp = 'NE' where opnfcod = 1102"));
    TListagemInventarioCredito c;
    c.data = l.data;
    linhas(c);
    ASSERT_EQ(c.linhas.size(), 2);
    EXPECT_EQ(c.linhas.at(1).unitario, Decimal(10));
}

TEST_F(ListagensTest, SaldoDezVirgulaSeisMenosZeroVirgulaQuatro)
{
    // Leaves oil with only 10.6 bought and 0.4 sold. Rounded apart they give 11 - 0 = 11, while
    // the difference, 10.2, would round to 10.
    ExecutarComando(QStringLiteral("update nf set nfsta = 'EX' where nfcod in (3005, 3006, 3007)"));
    TListagemInventarioCredito l;
    l.data = QDate(2024, 3, 31);
    linhas(l);
    ASSERT_EQ(l.linhas.size(), 2);
    EXPECT_EQ(l.linhas.at(1).saldo, Decimal(11));
}

// Without the flag only a product with a reimbursement value above zero is listed, which is oil
// with 1.50. Rice has null and beans have zero.
TEST_F(ListagensTest, Ressarcimento)
{
    TListagemRessarcimento l;
    QStringList ls = linhas(l);
    ASSERT_EQ(l.linhas.size(), 1);
    EXPECT_EQ(l.linhas.at(0).produto, 10);
    // Now all three products appear, and the null of rice prints as 0,00 just like the zero of
    // beans.
    l.todos = true;
    ls = linhas(l);
    ASSERT_EQ(l.linhas.size(), 3);
    for (const QString &s : ls) EXPECT_EQ(s.size(), 135) << s.toStdString();
    // The description joins the segment, brand and subsegment names rather than the product's own.
    // FEIJAO BOA CX has 13 characters, and 56 blanks fill the column of 69.
    EXPECT_TRUE(ls.contains(QStringLiteral("|000012    |FEIJAO BOA CX") + QString(56, u' ') + QStringLiteral("|") + QString(17, u' ') +
                            QStringLiteral("0,00 |") + QString(29, u' ') + u'|'));
    // the long description is cut at 69
    EXPECT_TRUE(ls.contains(QStringLiteral("|000011    |") + QStringLiteral("ARROZ PARBOILIZADO TIPO 1 BOA FARDO COM UM NOME BEM COMPRIDO PARA PASSAR DO LIMITE").left(69) +
                            QStringLiteral("|") + QString(17, u' ') + QStringLiteral("0,00 |") + QString(29, u' ') + u'|'));
}

// The first definition is the CFOP listing, as the file names below show.
TEST_F(ListagensTest, JanelaConfereOPeriodo)
{
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    TFormListagemFiscal j(DefinicoesListagensFiscais().at(0));
    j.show();
    j.Dti->setDate(QDate(2024, 3, 31));
    j.Dtf->setDate(QDate(2024, 3, 1));
    j.RadioArquivo->setChecked(true);
    // The answer is queued before the click, because the message opens while the click is still
    // being handled.
    r.responder(QStringLiteral("OK"));
    j.BtnGerar->click();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("A data de início está posterior a data de fim do período.")));
    // Focus should go back to the start date. No focus at all is accepted too, as a window that is
    // not active has no focus widget.
    EXPECT_EQ(QApplication::focusWidget() == j.Dti || j.Dti->isAncestorOf(QApplication::focusWidget()) || j.Dti->hasFocus() ||
                  QApplication::focusWidget() == nullptr,
              true);
    EXPECT_FALSE(QFile::exists(PastaAreaTrabalho() + QStringLiteral("/LFListaCFOP31-03-2024ate01-03-2024.txt")));
    // a series with a quote in the species is compared as typed: no SQL error, no rows
    DesktopTeste desktop(QStringLiteral("file"));
    j.Dti->setDate(kInicio);
    j.Dtf->setDate(kFim);
    j.EditEspecie->setText(QStringLiteral("N'F"));
    j.BtnGerar->click();
    EXPECT_TRUE(QFile::exists(PastaAreaTrabalho() + QStringLiteral("/LFListaCFOP01-03-2024ate31-03-2024.txt")));
    // No dialog came up beyond the one answered above, so the run with the quote raised no error
    // message.
    EXPECT_EQ(r.naoEsperados(), 0);
}

} // namespace
