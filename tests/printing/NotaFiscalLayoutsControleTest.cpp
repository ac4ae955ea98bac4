// The other control copies of the text invoice family: layouts 5, 3, 4 and 7 against their
// goldens, and the blocks that move: the volumes of layout 5, the page breaks of layouts 3 and 7
// with their repeated headers, the two copies of layout 4 and its three note lines, and each
// layout's printer set-up.
#include "framework/output/SaidaTexto.h"
#include "framework/session/Sessao.h"
#include "printing/invoice-layouts/NotaFiscalLayoutsControle.h"
#include "support/BancoTeste.h"
#include "support/Gabarito.h"

#include <QTime>

namespace {

using TEscritor = void (*)(const QList<int> &, const QTime &, TSaidaTexto &);

// Fixture for the control copies. Each test adds its own invoices with Nota, renders them into
// memory through one writer with Escrever, then checks the raw bytes or the split lines. Nothing
// goes to a printer or to disk, so the flag given to Escrever alone separates a printer job from a
// file.
class NotaFiscalLayoutsControleTest : public TesteComBanco {
protected:
    static constexpr int Empresa = 38001;

    void SetUp() override
    {
        TesteComBanco::SetUp();
        EmpresaAtual = Empresa;
        // Rows already there are kept by "on conflict do nothing", so a changed value here does
        // not reach a row that exists. That is why the grouping is set back to 0 by an update of
        // its own: Layout5TudoAgrupado puts two products in group 8, and the other tests count on
        // ungrouped ones. Products run from 38201 to 38240, which limits an invoice to 40 items.
        for (const char *sql :
             {"insert into par (parcod, pardes, parfan, parcnpjcpf, parierg) values (38001, 'EMPRESA CONTROLE', '', '', ''),"
              " (38020, 'MERCADO BOA COMPRA LTDA', 'BOA COMPRA', '12345678000195', '101234567'), (38030, 'VENDEDOR', 'MARIA', '', '')"
              " on conflict do nothing",
              "insert into emp (empparcod) values (38001) on conflict do nothing",
              "insert into conf (confempparcod) values (38001) on conflict do nothing",
              "insert into mun (muncod, mundes, munufsigla) values (38501, 'ANAPOLIS', 'GO') on conflict do nothing",
              "insert into loc (loccod, locdes) values (38601, 'SETOR SUL') on conflict do nothing",
              "insert into cli (cliparcod, climuncodent, cliruaent, clibaient, clicepent, clifoneent, cliloccod)"
              " values (38020, 38501, 'RUA 5, 50', 'JUNDIAI', '75000000', '6233330000', 38601) on conflict do nothing",
              "insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat, opnfsta) values (38100, 'VENDA MERCANTIL', 'VE', 'S', 'GC')"
              " on conflict do nothing",
              "insert into tc (tccod, tcdes, tctdoc) values (38701, 'BOLETO', 'BOL') on conflict do nothing",
              "insert into pro (procod, prodes, proref) select 38200 + g, 'PRODUTO CONTROLE ' || lpad(g::text, 2, '0'), 'R' || g "
              " from generate_series(1, 40) g on conflict do nothing",
              "insert into agrupamento (agr_id, agr_prodes, agr_embalagem, agr_ref, agr_un, agr_cod_barras)"
              " values (8, 'SORTIDO CONTROLE', 'FD 10', 'SC', 'FD', '') on conflict do nothing",
              "insert into est (estempparcod, estprocod) select 38001, 38200 + g from generate_series(1, 40) g on conflict do nothing",
              "update est set est_agrupamento = 0 where estempparcod = 38001",
              "insert into pv (pvcod, pvempparcod, pvsta, pvparcod, pvcliparcod) values (38300, 38001, 'FT', 38030, 38020) on conflict do nothing"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    // The current company is global state; clearing it keeps later tests from running under 38001.
    void TearDown() override { EmpresaAtual = 0; }

    // An invoice of `itens` items (product i: quantity i, value 10 * i), `parcelas` instalments of 25.
    static int Nota(int nfnum, int itens, int parcelas, const QString &obs = QString())
    {
        // The header totals are fixed at 100 and do not follow the items: three items add up to 10
        // + 20 + 30 = 60. The database assigns the code, which the item rows below need.
        const int nfcod = ValorInteiro(SelecionarValor(
            QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi, nfvl, nfvc, nfpesob, nfpvcarcod, nfobs, nfnumvol)"
                           " values (38001, 38020, :0, '1', 'FT', 38100, date '2026-12-01', 100, 100, 12.5, 4321, :1, 3) returning nfcod"),
            QVariantList{nfnum, obs}));
        // The cast gives the bound parameter a definite type, as generate_series has several
        // overloads. A count of 0 inserts no rows.
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfippcod, nfipprocod, nfiqtde, nfivt, nfipuveun, nfiseq, nfigtcfopcod)"
                                       " select :0, 38300, 38200 + g, g, 10 * g, 'UN', g, 5102 from generate_series(1, cast(:1 as integer)) g"),
                        QVariantList{nfcod, itens});
        // The receivable carries the invoice's number and series, not its code. Its own code comes
        // from the number, 601 giving 39401, so each invoice of a test needs a different number.
        const int cpr = 38800 + nfnum;
        ExecutarComando(QStringLiteral("insert into cpr (cprcod, cprempparcod, cprparcod, cprtipo, cprdocnum, cprdocserie) values (:0, 38001, 38020, 'CRC', :1, '1')"),
                        QVariantList{cpr, nfnum});
        // Due dates fall 30 days apart, counted from the issue date: instalment 1 on 31/12/2026,
        // instalment 2 on 30/01/2027.
        ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgsta, cprpgtccod)"
                                       " select 38001, :0, n, date '2026-12-01' + 30 * n, 25, 'A', 38701 from generate_series(1, cast(:1 as integer)) n"),
                        QVariantList{cpr, parcelas});
        return nfcod;
    }
    static QByteArray Escrever(TEscritor escritor, const QList<int> &notas, bool impressora)
    {
        TSaidaMemoria saida(impressora);
        // The time is a constant, 14:05:09, so the output cannot vary with the clock and can be
        // compared with stored goldens.
        escritor(notas, QTime(14, 5, 9), saida);
        return saida.dados();
    }
    static QStringList Linhas(const QByteArray &dados) { return QString::fromLatin1(dados).split(QStringLiteral("\r\n")); }
};

TEST_F(NotaFiscalLayoutsControleTest, ArquivosIguaisAosGabaritos)
{
    const struct {
        TEscritor escritor;
        const char *gabarito;
        int itens;
    } casos[] = {{&EscreverNotasFiscaisLayout5, "nf-layout5.txt", 3}, {&EscreverNotasFiscaisLayout3, "nf-layout3.txt", 3},
                 {&EscreverNotasFiscaisLayout4, "nf-layout4.txt", 3}, {&EscreverNotasFiscaisLayout7, "nf-layout7.txt", 3}};
    // Numbers are handed out in table order, 601 for layout 5 up to 604 for layout 7. Reordering
    // the rows would pair a golden with an invoice of another number.
    int numero = 600;
    for (const auto &c : casos)
        CompararComGabarito(Escrever(c.escritor, {Nota(++numero, c.itens, 2, QStringLiteral("ENTREGAR PELA MANHA"))}, false),
                            CaminhoGabarito(__FILE__, QString::fromLatin1(c.gabarito)));
}

TEST_F(NotaFiscalLayoutsControleTest, PreparoDaImpressora)
{
    const int nf = Nota(610, 1, 1);
    // The explicit lengths are needed because the third byte is NUL, where a plain C string would
    // end. The literals are split before "0", "2" and "C" since a hex escape would take those
    // characters as further digits. The last byte is the operand of ESC C, the form length in
    // lines: ',' is 44, 'X' 88 and '!' 33.
    EXPECT_TRUE(Escrever(&EscreverNotasFiscaisLayout3, {nf}, true).startsWith(QByteArray("\x1bx\x00\x1bP\x1b\x0f\x1b" "0\x1bO\x1b" "C,", 14)));
    EXPECT_TRUE(Escrever(&EscreverNotasFiscaisLayout4, {nf}, true).startsWith(QByteArray("\x1bx\x00\x1bP\x1b\x0f\x1b" "0\x1b" "CX", 12)));
    EXPECT_TRUE(Escrever(&EscreverNotasFiscaisLayout7, {nf}, true).startsWith(QByteArray("\x1bx\x00\x1bM\x1b\x0f\x1b" "2\x1bO\x1b" "C!", 14)));
    // Looks only for ESC x, which opens the set-up; other escape sequences would not fail this
    // check.
    for (TEscritor e : {&EscreverNotasFiscaisLayout5, &EscreverNotasFiscaisLayout3, &EscreverNotasFiscaisLayout4})
        EXPECT_FALSE(Escrever(e, {nf}, false).contains('\x1b' + QByteArray("x")));
}

TEST_F(NotaFiscalLayoutsControleTest, Layout5TudoAgrupado)
{
    // Both products of the invoice join group 8, so no ungrouped item is left to count as a
    // volume. Their quantities, 1 + 2, give the 0003 items expected below.
    ExecutarComando(QStringLiteral("update est set est_agrupamento = 8 where estempparcod = 38001 and estprocod in (38201, 38202)"));
    const QStringList l = Linhas(Escrever(&EscreverNotasFiscaisLayout5, {Nota(620, 2, 1)}, false));
    const auto total = std::find_if(l.begin(), l.end(), [](const QString &s) { return s.contains(QStringLiteral("QTDE DE VOLUMES")); });
    ASSERT_NE(total, l.end());
    EXPECT_TRUE(total->contains(QStringLiteral("QTDE DE VOLUMES: 0000"))) << total->toStdString();
    EXPECT_TRUE(total->contains(QStringLiteral("QTDE DE ITENS: 0003"))) << "the grouped quantity counts as items";
}

TEST_F(NotaFiscalLayoutsControleTest, Layout3QuebraRepeteCabecalho)
{
    // Thirty items are enough for exactly one page break. The final counter of 0030 is the number
    // of item rows; the quantities would add up to 465.
    const int nf = Nota(630, 30, 2);
    const QByteArray arquivo = Escrever(&EscreverNotasFiscaisLayout3, {nf}, false);
    EXPECT_EQ(arquivo.count('\x0c'), 0) << "no form feed in the file";
    EXPECT_EQ(QString::fromLatin1(arquivo).count(QStringLiteral("PEDIDO: 0038300")), 2);
    EXPECT_EQ(QString::fromLatin1(arquivo).count(QStringLiteral("COND. PAGAMENTO")), 2);
    const QByteArray fila = Escrever(&EscreverNotasFiscaisLayout3, {nf}, true);
    EXPECT_EQ(fila.count('\x0c'), 2) << "the page break and the end of the invoice";
    EXPECT_TRUE(QString::fromLatin1(arquivo).contains(QStringLiteral("QTDE DE ITENS: 0030"))) << "the counter runs over the pages";
}

TEST_F(NotaFiscalLayoutsControleTest, Layout7PaginaDe27Linhas)
{
    // Both invoices have four instalments, so the item count alone decides the break. Unlike
    // layout 3, this layout writes its form feeds to the file too: one ends the invoice, and a
    // second appears when the page breaks.
    const QByteArray doze = Escrever(&EscreverNotasFiscaisLayout7, {Nota(640, 12, 4)}, false);
    EXPECT_EQ(doze.count('\x0c'), 1) << "twelve items fit the first page";
    EXPECT_TRUE(doze.endsWith("\x0c\r\n"));
    const QByteArray treze = Escrever(&EscreverNotasFiscaisLayout7, {Nota(641, 13, 4)}, false);
    EXPECT_EQ(treze.count('\x0c'), 2) << "the thirteenth starts a new page, also in the file";
    EXPECT_EQ(QString::fromLatin1(treze).count(QStringLiteral("PEDIDO: 0038300")), 2);
}

TEST_F(NotaFiscalLayoutsControleTest, Layout4DuasCopiasETresLinhasDeNota)
{
    const QStringList l = Linhas(Escrever(&EscreverNotasFiscaisLayout4, {Nota(650, 3, 2, QStringLiteral("UMA LINHA"))}, false));
    // A copy takes 43 lines, indexes 0 to 42 and 43 to 85, so both need at least 86 entries. The
    // assertion also protects l.at(41) from a short list.
    ASSERT_GE(l.size(), 86);
    EXPECT_EQ(l.mid(0, 43), l.mid(43, 43)) << "the second copy starts on line 44";
    EXPECT_EQ(l.at(41).trimmed(), QString(127, QLatin1Char('.')));
    // Five words of 120 characters, each filling a note line. The blanks between them matter:
    // QString::count includes overlapping matches, so a longer run of X would be counted more than
    // once. Words four and five are dropped, leaving 3 in each copy and 6 in all.
    const QString longa = QStringList(5, QString(120, QLatin1Char('X'))).join(QLatin1Char(' '));
    const QByteArray cinco = Escrever(&EscreverNotasFiscaisLayout4, {Nota(651, 3, 2, longa)}, false);
    EXPECT_EQ(QString::fromLatin1(cinco).count(QString(120, QLatin1Char('X'))), 2 * 3) << "three note lines a copy";
}

} // namespace
