// The pre-printed continuous invoice forms of layouts 15 (also code 43) and 16 on the text
// engine: an invoice of 40 items on forms of 30 against goldens derived from the line plans
// (gabaritos/derivar-notas-15e16.py), the product groupings, the "VV" discount, the return's
// notes, the one-form rule, the instalment limit, fractional quantities, the refusals and the
// dispatcher's runs with their printed marks.
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/FiltroSQL.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/output/LayoutTexto.h"
#include "printing/NotaFiscalTextoTeste.h"
#include "printing/invoice-layouts/NotaFiscalLayout13.h"
#include "printing/invoice-layouts/NotaFiscalLayout18.h"
#include "printing/invoice-layouts/NotaFiscalLayouts15e16.h"
#include "printing/invoice-layouts/NotasFiscaisTexto.h"
#include "sales/invoicing/ImpressaoNotasTexto.h"
#include "support/DesktopTeste.h"
#include "support/Gabarito.h"
#include "support/ProgramaLpTeste.h"
#include "support/LerArquivo.h"
#include "support/RespondedorDialogos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The operation on an invoice decides its form: eol ties 39115, 39119 and 39117 to layout 15,
// 39116 to 16 and 39143 to 43, so a test picks a layout by the operation it hands to Nota. The
// layout 26 fixture derives from this class as well, for NotaLonga and the products it uses.
class NotaFiscalLayouts15e16Test : public NotaFiscalTextoTeste {
protected:
    // The base set-up runs first because these rows belong to company 39001 and town 39501, which
    // this list uses without inserting them. Operations and layouts come before the el and eol
    // rows that name them. el is upserted while the others do nothing on conflict, so the queue
    // and 30 items per form hold again even if a row was left with another count.
    void SetUp() override
    {
        NotaFiscalTextoTeste::SetUp();
        // The generated products run from 39211 to 39248: i = 1 gives code 39211, "PRODUTO 01" and
        // reference "P01". The two-digit padding lets a test name an item line by its reference,
        // such as "P26".
        for (const char *sql :
             {"insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat, opnfsta) values (39115, 'VENDA 15', 'VE', 'S', 'GC'),"
              " (39116, 'VENDA 16', 'VE', 'S', 'GC'), (39143, 'VENDA 43', 'VE', 'S', 'GC'), (39119, 'VENDA VV', 'VV', 'S', 'GC'),"
              " (39117, 'DEVOLUCAO', 'DF', 'E', 'GC') on conflict do nothing",
              "insert into lay (laycod, laydes) values (15, 'NF 15'), (16, 'NF 16'), (43, 'NF 43') on conflict do nothing",
              "insert into el (elempparcod, ellaycod, elimp, elqinf) values (39001, 15, 'fila15', 30), (39001, 16, 'fila16', 30), (39001, 43, 'fila43', 30)"
              " on conflict (elempparcod, ellaycod) do update set elimp = excluded.elimp, elqinf = excluded.elqinf",
              "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (39001, 39115, 15), (39001, 39116, 16), (39001, 39143, 43),"
              " (39001, 39119, 15), (39001, 39117, 15) on conflict do nothing",
              "insert into par (parcod, pardes, parfan, parcnpjcpf, parierg, parmuncod, parcel, parrua, parbai, parfone) values"
              " (39070, 'JOSE MOTORISTA', '', '12345678909', '', 39501, '', 'RUA DO MOTORISTA', 'VILA', '') on conflict do nothing",
              "insert into mot (motparcod) values (39070) on conflict do nothing",
              "insert into pro (procod, prodes, proref) select 39210 + i, 'PRODUTO ' || lpad(i::text, 2, '0'), 'P' || lpad(i::text, 2, '0')"
              " from generate_series(1, 38) i on conflict do nothing",
              "insert into agrupamento (agr_id, agr_prodes, agr_embalagem, agr_ref, agr_un, agr_cod_barras) values"
              " (3, 'OLEO DE SOJA', 'CX 20', 'G3', 'CX', ''), (5, 'ACUCAR CRISTAL', 'FD 10', 'G5', 'FD', ''), (7, 'CAFE TORRADO', 'CX 10', 'G7', 'CX', '')"
              " on conflict do nothing"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    // the fixture's invoice with 38 more items of 5,00 ("PRODUTO 01" to "PRODUTO 38"), driver 39070
    static int NotaLonga(int operacao, int nfnum)
    {
        // Nota brings two items, so the 38 added below make 40, more than one form of 30 can take.
        const int nf = Nota(operacao, nfnum);
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfippcod, nfipprocod, nfiqtde, nfivt, nfi_val_vendido, nfipuveun, nfiseq, nfigtcfopcod,"
                                       " nfigtcst, nfialiqicms, nfivipi) select :0, 39300, 39210 + i, 1, 5, 5, 'UN', i + 1, 5102, '000', 18, 0"
                                       " from generate_series(1, 38) i"),
                        nf);
        ExecutarComando(QStringLiteral("update nf set nfmotcod = 39070 where nfcod = :0"), nf);
        // The message is two words of 100 characters, which cannot share a line of notes, so it
        // takes two lines. The update is on the company's row, not the invoice's, so invoices
        // written later in the same test carry this message too.
        ExecutarComando(QStringLiteral("update conf set confmensnf = repeat('A', 100) || ' ' || repeat('B', 100) where confempparcod = 39001"));
        return nf;
    }
    static QStringList LinhasTexto(const QByteArray &dados) { return Linhas(dados); }
    // Puts a product into a grouping through its stock row for company 39001. The upsert changes
    // nothing but the grouping when the product already has such a row, so its other stock data
    // stays.
    static void Agrupar(int procod, int grupo)
    {
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, est_agrupamento) values (39001, :0, :1) "
                                       "on conflict (estempparcod, estprocod) do update set est_agrupamento = excluded.est_agrupamento"),
                        QVariantList{procod, grupo});
    }
};

// ---- the bytes ---------------------------------------------------------------------------

TEST_F(NotaFiscalLayouts15e16Test, QuarentaItensEmDuasFolhasIguaisAoGabarito)
{
    // A case pairs a layout with the operation tied to it and with its own invoice number, so that
    // two invoices of one test do not collide.
    const struct {
        int layout, operacao, numero;
    } casos[] = {{15, 39115, 1501}, {16, 39116, 1601}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.layout);
        const int nf = NotaLonga(c.operacao, c.numero);
        CompararNotaComGabaritos(c.layout, nf);
    }
    // code 43 prints exactly as 15
    const int nf = NotaLonga(39115, 1502);
    // The last argument asks for the queue form, so the comparison takes in the printer set-up and
    // the form feeds as well as the text. The same invoice goes to both calls, which leaves the
    // layout code as the sole difference.
    EXPECT_EQ(Escrever(43, {nf}, true), Escrever(15, {nf}, true));
}

// Sheet 1 of layout 15 holds 28 item lines, the mark at line 62, " FOLHA 01/02", the stub at 92;
// layout 16 holds 29 and marks at 64. The file has no set-up, no FF and no ESC J.
TEST_F(NotaFiscalLayouts15e16Test, FolhasMarcasECanhoto)
{
    const int nf15 = NotaLonga(39115, 1511);
    const QStringList a = LinhasTexto(Escrever(15, {nf15}, false));
    EXPECT_TRUE(a.value(25).startsWith(QStringLiteral("  A5       ARROZ TIPO 1 5KG ")));
    // Item lines start at index 25, so the 28th is at 52. ARROZ and FEIJAO take the first two,
    // which leaves 26 for the generated products and makes P26 the last.
    EXPECT_TRUE(a.value(25 + 27).startsWith(QStringLiteral("  P26 ")));   // the 28th item line is the last of sheet 1
    // The mark is compared as a whole line: 2 columns of margin, 105 asterisks, the 10 characters
    // of " Continua " and 6 more asterisks, 123 in all. A shift of one column fails it.
    EXPECT_EQ(a.value(61), QStringLiteral("  ") + QString(105, u'*') + QStringLiteral(" Continua ") + QString(6, u'*'));
    EXPECT_EQ(a.value(78), QStringLiteral("   FOLHA 01/02"));
    EXPECT_EQ(a.value(91), QStringLiteral("  ") + QString(123, u' ') + QStringLiteral("001511-1"));
    // Without form feeds the sheets follow one another directly. Sheet 1 fills indexes 0 to 91, so
    // 92 is the first line of sheet 2 and the number is on its third line.
    EXPECT_EQ(a.value(92 + 2), QStringLiteral("  ") + QString(120, u' ') + QStringLiteral("001511-1"));   // sheet 2's header
    EXPECT_TRUE(a.contains(QStringLiteral("  FOLHA 02/02")));
    const QByteArray arquivo = Escrever(15, {nf15}, false);
    EXPECT_FALSE(arquivo.contains('\x0c'));
    EXPECT_FALSE(arquivo.contains('\x1b'));
    const QByteArray fila = Escrever(15, {nf15}, true);
    // The length 12 must be given because the third byte is zero; built from the bare literal, the
    // array would end there and the check would cover two bytes.
    EXPECT_TRUE(fila.startsWith(QByteArray("\x1b\x78\x00\x1b\x50\x1b\x0f\x1b\x30\x1b\x43\x60", 12)));
    EXPECT_TRUE(fila.endsWith('\x0c'));
    // One form feed per sheet, the last of them closing the job. The set-up bytes above hold no
    // 0x0c, so they add nothing to the count.
    EXPECT_EQ(fila.count('\x0c'), 2);

    const int nf16 = NotaLonga(39116, 1611);
    const QStringList b = LinhasTexto(Escrever(16, {nf16}, false));
    // Layout 16 starts its items two lines lower, at index 27, and takes one more per sheet: the
    // 29th is at index 55 and is P27, after the two items of the fixture.
    EXPECT_TRUE(b.value(27 + 28).startsWith(QStringLiteral("  P27 ")));   // 29 item lines on sheet 1
    EXPECT_EQ(b.value(63), QStringLiteral("  ") + QString(105, u'*') + QStringLiteral(" Continua ") + QString(6, u'*'));
    const QByteArray fila16 = Escrever(16, {nf16}, true);
    // One ESC J 18 per sheet in the queue form, hence two for this invoice. The file form of the
    // same invoice, checked next, has no escape byte.
    EXPECT_EQ(fila16.count(QByteArray("\x1bJ\x12")), 2);
    EXPECT_FALSE(Escrever(16, {nf16}, false).contains('\x1b'));
}

// Layout 16's carrier block only for a loading with a carrier; its ICMS boxes stay empty.
TEST_F(NotaFiscalLayouts15e16Test, Layout16TransportadoraSoComCarregamento)
{
    const int com = Nota(39116, 1621);
    // The final 0 leaves this invoice without a loading; the operation is the same as for the
    // other one, so the carrier block can differ for no other reason.
    const int sem = Nota(39116, 1622, 2, QString(), 0);
    const QStringList a = LinhasTexto(Escrever(16, {com}, false)), b = LinhasTexto(Escrever(16, {sem}, false));
    EXPECT_TRUE(a.value(74).contains(QStringLiteral("TRANSPORTES RAPIDO LTDA")));
    EXPECT_FALSE(b.join(u'\n').contains(QStringLiteral("TRANSPORTES RAPIDO")));
    // Exact equality is what shows the boxes to be empty: 92 blanks must stand between the margin
    // and the total, which is right-aligned in 30 columns.
    EXPECT_EQ(a.value(69), QStringLiteral("  ") + QString(92, u' ') + AlinharTexto(QStringLiteral("150,00"), 30, QStringLiteral("d"), true));
    EXPECT_TRUE(b.join(u'\n').contains(QStringLiteral("Num NF: 001622-1")));
}

// ---- the body rules ----------------------------------------------------------------------

TEST_F(NotaFiscalLayouts15e16Test, AgrupamentosDepoisDosItensSoltos)
{
    // the long invoice's first four products into groupings 7, 5, 3 (two items): two ungrouped
    // items stay (ARROZ, FEIJAO) with the rest
    const int nf = Nota(39115, 1531);
    // The four rows share the parameter :0, so one bound value gives them all their invoice.
    // Sequence numbers 5 to 8 keep them apart from the items Nota wrote.
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfippcod, nfipprocod, nfiqtde, nfivt, nfi_val_vendido, nfipuveun, nfiseq, nfigtcfopcod,"
                                   " nfigtcst, nfialiqicms, nfivipi) values (:0, 39300, 39211, 2, 10, 5, 'UN', 5, 5102, '000', 18, 0),"
                                   " (:0, 39300, 39212, 4, 40, 10, 'UN', 6, 5102, '000', 18, 0), (:0, 39300, 39213, 1, 7, 7, 'UN', 7, 5102, '000', 18, 0),"
                                   " (:0, 39300, 39214, 3, 9, 3, 'UN', 8, 5102, '000', 12, 0)"),
                    nf);
    // The groupings are given out as 7, 5, 3 in item order, the reverse of the expected print
    // order. This shows that grouped lines are sorted by grouping code and do not follow the
    // items.
    Agrupar(39211, 7);
    Agrupar(39212, 5);
    Agrupar(39213, 3);
    // Grouping 3 gets a second item with another price and rate. Quantities 1 + 3 give 4 and
    // totals 7 + 9 give 16, so the line must show a unit price of 4,00, which neither item has (7
    // and 3). The rate here is 12 against 18 on the first item, so the line's ending tells which
    // item supplied it.
    Agrupar(39214, 3);
    const QStringList l = LinhasTexto(Escrever(15, {nf}, false));
    // linha is the line number on the form, counted from 1; the loop subtracts 1 to index the
    // list.
    const struct {
        int linha;
        const char *inicio;
        const char *qtde, *unit, *total;
    } casos[] = {{26, "A5       ARROZ TIPO 1 5KG", "002", "10,00", "20,00"},
                 {27, "F1       FEIJAO CARIOCA 1KG", "003", "10,00", "30,00"},
                 {28, "G3       OLEO DE SOJA CX 20 ", "004", "4,00", "16,00"},
                 {29, "G5       ACUCAR CRISTAL FD 10 ", "004", "10,00", "40,00"},
                 {30, "G7       CAFE TORRADO CX 10 ", "002", "5,00", "10,00"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.linha);
        const QString t = l.value(c.linha - 1);
        EXPECT_TRUE(t.startsWith(QStringLiteral("  ") + QString::fromLatin1(c.inicio))) << t.toStdString();
        // The sum adds up the margin and the columns before the quantity: it starts at 84 and is 6
        // wide. The unit price follows at 90, 16 wide, and the total at 106, 23 wide. Changing the
        // width of an earlier column in the layout moves all three.
        EXPECT_EQ(t.mid(2 + 9 + 57 + 6 + 4 + 6, 6).trimmed(), QString::fromLatin1(c.qtde));
        EXPECT_EQ(t.mid(2 + 9 + 57 + 6 + 4 + 6 + 6, 16).trimmed(), QString::fromLatin1(c.unit));
        EXPECT_EQ(t.mid(2 + 9 + 57 + 6 + 4 + 6 + 6 + 16, 23).trimmed(), QString::fromLatin1(c.total));
    }
    // the grouping's CFOP/CST/rate come from its first item: G3's rate 18
    EXPECT_TRUE(l.value(27).endsWith(QStringLiteral("   18")));
}

TEST_F(NotaFiscalLayouts15e16Test, VendaVVDevolucaoECfop)
{
    // "VV": sold values on the lines, the discount after the notes
    const int vv = Nota(39119, 1541);
    // ARROZ has 2 units stored at 20,00. Sold at 12 they make 24,00, so the discount is 24 - 20 =
    // 4,00, and the item line must show 12,00 and 24,00 rather than the stored 10,00 and 20,00.
    ExecutarComando(QStringLiteral("update nfi set nfi_val_vendido = 12 where nfinfcod = :0 and nfipprocod = 39201"), vv);
    const QStringList a = LinhasTexto(Escrever(15, {vv}, false));
    EXPECT_TRUE(a.value(25).contains(QStringLiteral("           12,00                  24,00")));
    // indexOf on the list compares whole lines, so the text must match in full: margin 2, label
    // right-aligned in 104, value in 23.
    const int desconto = int(a.indexOf(QStringLiteral("  ") + AlinharTexto(QStringLiteral(" Desconto Incondicional : "), 104, QStringLiteral("d"), true) +
                                       AlinharTexto(QStringLiteral("4,00"), 23, QStringLiteral("d"), true)));
    // A missing line gives -1. The assertion ends the test there, because the two checks that
    // follow read the lines just before this index.
    ASSERT_GT(desconto, 0);
    EXPECT_EQ(a.value(desconto - 1), QStringLiteral("  "));
    EXPECT_EQ(a.value(desconto - 2), QStringLiteral("  OBRIGADO PELA PREFERENCIA"));
    // any other type: no discount line, the stored values
    const int ve = Nota(39115, 1542);
    // The same sold price as on the "VV" invoice, so the operation's type alone accounts for the
    // missing discount line and the stored values.
    ExecutarComando(QStringLiteral("update nfi set nfi_val_vendido = 12 where nfinfcod = :0 and nfipprocod = 39201"), ve);
    const QString b = QString::fromLatin1(Escrever(15, {ve}, false));
    EXPECT_FALSE(b.contains(QStringLiteral("Desconto Incondicional")));
    EXPECT_TRUE(b.contains(QStringLiteral("           10,00                  20,00")));
    // "DF": the invoice's notes first; any other type prints none
    const int df = Nota(39117, 1543, 0, QStringLiteral("NOTA DE DEVOLUCAO REF 99"), 4391, 39060);
    // The return's notes and the company's message run on in one line with a single space between
    // them, so the two are joined before being broken into lines.
    const QString d = QString::fromLatin1(Escrever(15, {df}, false));
    EXPECT_TRUE(d.contains(QStringLiteral("NOTA DE DEVOLUCAO REF 99 OBRIGADO PELA PREFERENCIA")));
    // The notes are stored on this invoice too, but its operation is of type "VE", which leaves
    // them out of the print.
    const int obs = Nota(39115, 1544, 2, QStringLiteral("NAO IMPRIME"));
    EXPECT_FALSE(QString::fromLatin1(Escrever(15, {obs}, false)).contains(QStringLiteral("NAO IMPRIME")));
    // two items of one CFOP: the CFOP; two CFOPs: "Diversos"
    EXPECT_EQ(LinhasTexto(Escrever(15, {ve}, false)).value(8).mid(2 + 37, 9).trimmed(), QStringLiteral("5102"));
    // The first write of this invoice had 5102 on both items. Moving ARROZ alone to 6102 makes two
    // different codes, and the same 9 columns of the header must change to the word.
    ExecutarComando(QStringLiteral("update nfi set nfigtcfopcod = 6102 where nfinfcod = :0 and nfipprocod = 39201"), ve);
    EXPECT_EQ(LinhasTexto(Escrever(15, {ve}, false)).value(8).mid(2 + 37, 9).trimmed(), QStringLiteral("Diversos"));
}

TEST_F(NotaFiscalLayouts15e16Test, UmaFolhaQuandoAsLinhasIgualamOsItensPorFormulario)
{
    // 2 items + one line of notes = 3 lines on forms of 3: one sheet, no mark
    ExecutarComando(QStringLiteral("update el set elqinf = 3 where elempparcod = 39001 and ellaycod = 15"));
    // At this size the form is full to the last line: the rule must treat 3 lines on 3 as fitting,
    // and not as a reason to continue.
    const int nf = Nota(39115, 1551);
    const QString t = QString::fromLatin1(Escrever(15, {nf}, false));
    EXPECT_FALSE(t.contains(QStringLiteral("Continua")));
    EXPECT_TRUE(t.contains(QStringLiteral("FOLHA 01/01")));
    // one line more (a discount of the invoice) is no longer one form: a sheet per item
    ExecutarComando(QStringLiteral("update nf set nfvodesc = 1 where nfcod = :0"), nf);
    // Once the invoice no longer fits, a sheet of layout 15 takes two items fewer than the form's
    // count: 28 of 30 in the long invoice, and here 1 of 3. The two items fill sheets 1 and 2, and
    // what comes after them goes to the third.
    const QString u = QString::fromLatin1(Escrever(15, {nf}, false));
    for (const char *folha : {" FOLHA 01/03", " FOLHA 02/03", "  FOLHA 03/03"}) EXPECT_TRUE(u.contains(QString::fromLatin1(folha))) << folha;
}

// 2 items and ten lines of notes on forms of 4: the notes do not advance the item counter, so
// they all follow on sheet 2; the total printed is the sheets written (not 12 div 3 + 1 = 5).
TEST_F(NotaFiscalLayouts15e16Test, TotalDeFolhasEOQueFoiEscrito)
{
    ExecutarComando(QStringLiteral("update el set elqinf = 4 where elempparcod = 39001 and ellaycod = 15"));
    // Ten words of 100 letters, from A (chr 65) to J (chr 74), separated by spaces. A line of
    // notes takes one such word, so the message needs exactly ten lines.
    ExecutarComando(QStringLiteral("update conf set confmensnf = (select string_agg(repeat(chr(64 + i), 100), ' ') from generate_series(1, 10) i) "
                                   "where confempparcod = 39001"));
    const int nf = Nota(39115, 1552);
    const QString t = QString::fromLatin1(Escrever(15, {nf}, false));
    // The mark stands on every sheet but the last, so one occurrence means two sheets were
    // written, whatever totals the footers print.
    EXPECT_EQ(t.count(QStringLiteral("Continua")), 1);
    EXPECT_TRUE(t.contains(QStringLiteral(" FOLHA 01/02")));
    EXPECT_TRUE(t.contains(QStringLiteral("FOLHA 02/02")));
    // The J word is the tenth line of the notes. Finding it shows that sheet 2 took them to the
    // end, although it carries more lines than the form's count of 4.
    EXPECT_TRUE(t.contains(QString(100, u'J')));
}

TEST_F(NotaFiscalLayouts15e16Test, NoveParcelasTresPorLinhaEQuantidadeFracionada)
{
    const int nf = Nota(39115, 1561, 10);
    TResultadoNotasTexto r;
    const QStringList l = LinhasTexto(Escrever(15, {nf}, false, &r));
    const QString grupo = AlinharTexto(QStringLiteral("1561-1"), 18, QStringLiteral("d"), true);
    EXPECT_TRUE(l.value(17).startsWith(QStringLiteral("  ") + grupo));
    EXPECT_TRUE(l.value(19).contains(QStringLiteral("1561-9")));
    EXPECT_FALSE(QStringList(l.mid(17, 4)).join(u'\n').contains(QStringLiteral("1561-10")));
    EXPECT_EQ(l.value(20), QStringLiteral(" "));   // no fourth line: line 21 is the header's filling
    // The result names the invoice with six digits and its series and gives the total number of
    // instalments, not the number left out.
    EXPECT_EQ(r.parcelasOmitidas, QStringList{QStringLiteral("001561-1 (10 parcelas)")});
    // "Tipo de Cobr.:" of the ninth instalment
    EXPECT_TRUE(QString::fromLatin1(Escrever(15, {nf}, false)).contains(QStringLiteral("Tipo de Cobr.: BO")));

    // Whole quantities are padded with zeros to three digits and longer ones are kept: 3 gives
    // "003", 1234 stays. A fraction gets no padding and a decimal comma: 2.5 gives "2,5".
    const struct {
        const char *qtde, *texto;
    } casos[] = {{"2.5", "2,5"}, {"3", "003"}, {"0.125", "0,125"}, {"1234", "1234"}};
    for (const auto &c : casos) EXPECT_EQ(QuantidadeFormulario(Decimal::deTexto(QString::fromLatin1(c.qtde))), QString::fromLatin1(c.texto)) << c.qtde;
}

// ---- the dispatcher ------------------------------------------------------------------------

// the print program, refusing a job with the message these tests expect
class LpLayouts15 : public TProgramaLpTeste {
public:
    // Exit code 0 stands for an accepted job, which is what most tests here want;
    // RecusasNaoMarcamNemEscrevem passes 2 to have it refused. The message is the one that test
    // expects to find in the exception.
    explicit LpLayouts15(int codigoSaida = 0) : TProgramaLpTeste(codigoSaida, "lp: impressora fila15 recusou o trabalho") {}
};

class DespachanteLayouts15e16Test : public DespachanteNotasTextoTeste<NotaFiscalLayouts15e16Test> {};

// To the queue 15, 43 and 16 print and mark once; to Nota.txt they write the file and mark nothing.
TEST_F(DespachanteLayouts15e16Test, FilaMarcaArquivoNao)
{
    DesktopTeste desktop(QStringLiteral("file"));
    const struct {
        int operacao;
        const char *fila;
    } casos[] = {{39115, "fila15"}, {39143, "fila43"}, {39116, "fila16"}};
    // The counter serves as loading and as invoice number and rises before each use, so the queue
    // print and the file print of a form never share a loading.
    int carregamento = 8500;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.fila);
        LpLayouts15 lp;
        const int naFila = ImprimirNaFila(c.operacao, ++carregamento);
        // The newline makes the queue name end where the argument ends, so a longer name beginning
        // the same way would not pass.
        EXPECT_TRUE(lp.argumentos().contains(QString::fromLatin1(c.fila) + u'\n'));
        EXPECT_TRUE(lp.trabalho().startsWith(QByteArray("\x1b\x78\x00\x1b\x50\x1b\x0f\x1b\x30", 9)));
        EXPECT_TRUE(lp.trabalho().endsWith('\x0c'));
        EXPECT_EQ(Status(naFila), QStringLiteral("IM"));
        EXPECT_EQ(LinhasIM(naFila), 1);

        Carregamento(++carregamento);
        const QString arquivo = PastaAreaTrabalho() + QStringLiteral("/Nota.txt");
        // A Nota.txt left by the previous form would satisfy the existence check, so it is removed
        // before the print.
        QFile::remove(arquivo);
        const int noArquivo = Nota(c.operacao, carregamento, 1, QString(), carregamento);
        auto &r = RespondedorDialogos::instancia();
        // The responder is a single shared instance. Clearing it drops what the previous round
        // left, and the one "OK" answers the closing message of this print.
        r.limpar();
        r.responder(QStringLiteral("OK"));
        // The marker takes the place of the queue name and sends the print to the file. The result
        // is the number of invoices printed, so it is 1 here although nothing gets marked.
        EXPECT_EQ(Imprimir(carregamento, MarcadorArquivoNF), 1);
        EXPECT_TRUE(QFileInfo::exists(arquivo));
        EXPECT_FALSE(LerArquivo(arquivo).contains('\x1b'));
        EXPECT_EQ(Status(noArquivo), QStringLiteral("FT"));
        EXPECT_EQ(LinhasIM(noArquivo), 0);
    }
}

// A reprint with its reason, per form and destination: to the queue each form writes its "IM"
// row carrying the reason; to the file (Nota.txt) it writes the file and marks nothing, as a
// first print there does.
TEST_F(DespachanteLayouts15e16Test, ReimpressaoComMotivoPorDestino)
{
    DesktopTeste desktop(QStringLiteral("file"));
    const struct {
        int operacao;
        const char *fila;
    } formularios[] = {{39115, "fila15"}, {39143, "fila43"}, {39116, "fila16"}};
    int carregamento = 8600;
    for (const auto &f : formularios) {
        for (const bool arquivo : {false, true}) {
            SCOPED_TRACE(std::string(f.fila) + (arquivo ? " to the file" : " to the queue"));
            int nf = 0;
            {
                LpLayouts15 lp;
                nf = ImprimirNaFila(f.operacao, ++carregamento);
            }
            // The counts after the reprint are relative to this one row, so the test stops if the
            // first print did not leave exactly one.
            ASSERT_EQ(LinhasIM(nf), 1);
            LpLayouts15 lp;
            auto &r = RespondedorDialogos::instancia();
            r.limpar();
            r.responder(QStringLiteral("OK"));
            // The reprint calls the print function directly because the reason has to be passed
            // along. The filter on the loading finds the one invoice just printed under that
            // number.
            EXPECT_EQ(ImprimirNotasFiscaisTexto(QString::number(Empresa), TFiltroSQL{QStringLiteral("nfpvcarcod = :0"), {carregamento}}, {}, {}, {},
                                                QStringLiteral("S"), arquivo ? MarcadorArquivoNF : QString(), QStringLiteral("PAPEL RASGOU"),
                                                QStringLiteral("S"), QString(), 1, 0),
                      1);
            EXPECT_EQ(LinhasIM(nf), arquivo ? 1 : 2);
            // nfs refers to the invoice by company, number, series and partner rather than by
            // nfcod, hence the join on four columns. Counting by reason tells the reprint's row
            // from that of the first print.
            EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfs join nf on nfsnfempparcod = nfempparcod and nfsnfnum = nfnum "
                                            "and nfsnfserie = nfserie and nfsnfparcod = nfparcod where nfcod = :0 and nfsobs = 'PAPEL RASGOU'"),
                             nf),
                      arquivo ? 0 : 1);
            // The status is the same for both destinations, since the first print to the queue had
            // already set it.
            EXPECT_EQ(Status(nf), QStringLiteral("IM"));
        }
    }
}

// Refused before anything is marked or written: the spooler refusing the job, items per form 1,
// no layout row for the operation.
TEST_F(DespachanteLayouts15e16Test, RecusasNaoMarcamNemEscrevem)
{
    // The cases run in order and share one el row. The one that deletes it has to come last: the
    // update at the start of a later round would find no row to change.
    const struct {
        int elqinf;
        bool semLayout;
        int saidaLp;
        const char *mensagem;
    } casos[] = {
        {30, false, 2, "lp: impressora fila15 recusou o trabalho"},
        {1, false, 0, "O layout 15 da operação 39115 não tem uma quantidade de itens por formulário válida (1; o mínimo é 2)."},
        {30, true, 0, "O layout 15 da operação 39115 não tem uma quantidade de itens por formulário válida (não informada; o mínimo é 2)."},
    };
    int carregamento = 8600;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem);
        Carregamento(++carregamento);
        // Each round sets the count again, so the 1 of the second case does not carry over into
        // the third.
        ExecutarComando(QStringLiteral("update el set elqinf = :0 where elempparcod = 39001 and ellaycod = 15"), c.elqinf);
        if (c.semLayout) ExecutarComando(QStringLiteral("delete from el where elempparcod = 39001 and ellaycod = 15"));
        const int nf = Nota(39115, carregamento, 1, QString(), carregamento);
        LpLayouts15 lp(c.saidaLp);
        try {
            // without an el row the dispatcher has no queue: the layout is given one
            if (c.semLayout) ImprimirNotaFiscalLayout15({nf}, QStringLiteral("fila15"));
            else Imprimir(carregamento, QString());
            // Reached when the call returns without throwing, which turns a print that was not
            // refused into a failure.
            ADD_FAILURE() << "no refusal";
        } catch (const Excecao &e) {
            EXPECT_TRUE(e.mensagem().contains(QString::fromUtf8(c.mensagem))) << e.mensagem().toStdString();
        }
        // This holds for the refusing spooler too, where the job had already been handed over.
        // Marking the invoice therefore has to wait until lp has accepted the job.
        EXPECT_EQ(Status(nf), QStringLiteral("FT"));
        EXPECT_EQ(LinhasIM(nf), 0);
        if (c.saidaLp == 0) {
            EXPECT_TRUE(lp.trabalho().isEmpty());
        }
    }
}

// Ten instalments on 15: the closing message names the invoice.
TEST_F(DespachanteLayouts15e16Test, AvisoDeParcelasForaDoFormulario)
{
    Carregamento(8701);
    Nota(39115, 8701, 10, QString(), 8701);
    LpLayouts15 lp;
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    r.responder(QStringLiteral("OK"));
    EXPECT_EQ(Imprimir(8701, QString()), 1);
    // Joining all the dialog texts means a second, unexpected message would also break the
    // comparison. Converting to std::string makes a failure print as readable text.
    EXPECT_EQ(r.textos().join(u'|').trimmed().toStdString(),
              QStringLiteral("Foi impressa 1 Nota Fiscal.\nO formulário comporta 9 parcelas; as demais não foram impressas nas notas fiscais: "
                             "008701-1 (10 parcelas).")
                  .toStdString());
}

// Another station first-prints the same invoice on 15 meanwhile: printed once, one "IM" row,
// the second run told there is nothing to print.
TEST_F(DespachanteLayouts15e16Test, DuasEstacoesImprimemUmaVez)
{
    Carregamento(8801);
    const int nf = Nota(39115, 8801, 1, QString(), 8801);
    // The other station is prepared before the run and its completion is checked after it, so its
    // first print of this invoice competes with the one started below.
    TOutraEstacaoTeste outra(QStringLiteral("estacao_l15"), PrimeiraImpressaoNota(nf));
    LpLayouts15 lp;
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    r.responder(QStringLiteral("OK"));
    EXPECT_EQ(Imprimir(8801, QString()), 0);
    EXPECT_TRUE(outra.concluir());
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Não existe nada a ser impresso."));
    EXPECT_TRUE(lp.trabalho().isEmpty());
    // The single row belongs to the other station, as this run sent nothing to lp. A second row
    // would mean that both had counted the invoice as printed.
    EXPECT_EQ(LinhasIM(nf), 1);
}

} // namespace

namespace {

// ---- layout 13 ---------------------------------------------------------------------------

class NotaFiscalLayout13Test : public NotaFiscalTextoTeste {
protected:
    // Forms of 5 keep the invoices short while still needing more than one sheet. The "AC"
    // operation is tied to the same layout, so the two types can be compared on one form.
    void SetUp() override
    {
        NotaFiscalTextoTeste::SetUp();
        for (const char *sql :
             {"insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat, opnfsta) values (39113, 'VENDA 13', 'VE', 'S', 'GC'),"
              " (39114, 'ACERTO', 'AC', 'S', 'GC') on conflict do nothing",
              "insert into lay (laycod, laydes) values (13, 'NF 13') on conflict do nothing",
              "insert into el (elempparcod, ellaycod, elimp, elqinf) values (39001, 13, 'fila13', 5)"
              " on conflict (elempparcod, ellaycod) do update set elimp = excluded.elimp, elqinf = excluded.elqinf",
              "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (39001, 39113, 13), (39001, 39114, 13) on conflict do nothing"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    // the fixture's invoice, its first item (ARROZ) with three batches
    static int NotaComLotes(int operacao, int nfnum, int parcelas = 2)
    {
        const int nf = Nota(operacao, nfnum, parcelas);
        // Three batches of product 39201, with lot codes 39001 to 39003 and classes "TIPO 1" to
        // "TIPO 3". The rows name the invoice twice, by its code and by number, series, partner
        // and company, so both the code and the number are bound.
        ExecutarComando(QStringLiteral("insert into nfilote (nfilotenfcod, nfiloteprocod, nfilotelotecod, nfiltnfnum, nfiltnfserie, nfiltnfparcod,"
                                       " nfiltnfempparcod, nfiltprocod, nfiltuvessegcod, nfiltid, nfiltclassificacao)"
                                       " select :0, 39201, 39000 + i, :1, '1', 39020, 39001, 39201, 39451, i, 'TIPO ' || i from generate_series(1, 3) i"),
                        QVariantList{nf, nfnum});
        return nf;
    }
};

TEST_F(NotaFiscalLayout13Test, LotesEFolhasIguaisAoGabarito)
{
    const int nf = NotaComLotes(39113, 1301);
    CompararNotaComGabaritos(13, nf);
}

TEST_F(NotaFiscalLayout13Test, ParcelasDiversosEAcerto)
{
    // five instalments: three at 18 to 20, the fourth's charge kind; none: three blank lines
    const int cinco = NotaComLotes(39113, 1311, 5);
    const QStringList a = Linhas(Escrever(13, {cinco}, false));
    EXPECT_TRUE(a.value(17).startsWith(QStringLiteral("        1311-1 ")));
    EXPECT_TRUE(a.value(19).startsWith(QStringLiteral("        1311-3 ")));
    // The whole output is searched, so the fourth instalment may not appear on any line, not even
    // where its charge kind is printed.
    EXPECT_FALSE(a.join(u'\n').contains(QStringLiteral("1311-4")));
    TResultadoNotasTexto r;
    // The same invoice is written again just to collect the result; the omitted instalments are
    // reported there and not in the text.
    Escrever(13, {cinco}, false, &r);
    EXPECT_EQ(r.parcelasOmitidas, QStringList{QStringLiteral("001311-1 (5 parcelas)")});
    const int nenhuma = NotaComLotes(39113, 1312, 0);
    const QStringList b = Linhas(Escrever(13, {nenhuma}, false));
    // Missing instalments still take their three lines, padded to the full width of 128 columns (2
    // + 6 + 48 + 72), so what comes below keeps its place on the pre-printed form.
    for (int i : {17, 18, 19}) EXPECT_EQ(b.value(i), QStringLiteral("  ") + QString(6 + 48 + 72, u' ')) << i;
    // two items of one CFOP: the CFOP (not "Diversos")
    EXPECT_EQ(b.value(7).mid(2 + 6 + 45, 12).trimmed(), QStringLiteral("5102"));
    // the "AC" operation: its notes without the company's message
    const int ac = NotaComLotes(39114, 1313);
    EXPECT_FALSE(QString::fromLatin1(Escrever(13, {ac}, false)).contains(QStringLiteral("OBRIGADO")));
    // The counterpart of the check above: a "VE" invoice of the same company does print the
    // message, so its absence under "AC" cannot come from the message being empty.
    EXPECT_TRUE(QString::fromLatin1(Escrever(13, {nenhuma}, false)).contains(QStringLiteral("OBRIGADO")));
}

} // namespace

namespace {

// ---- layout 25 ---------------------------------------------------------------------------

class NotaFiscalLayout25Test : public NotaFiscalTextoTeste {
protected:
    void SetUp() override
    {
        NotaFiscalTextoTeste::SetUp();
        for (const char *sql :
             {"insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat, opnfsta) values (39125, 'VENDA 25', 'VE', 'S', 'GC'),"
              " (39126, 'ACERTO 25', 'AC', 'S', 'GC') on conflict do nothing",
              "insert into lay (laycod, laydes) values (25, 'NF 25') on conflict do nothing",
              "insert into el (elempparcod, ellaycod, elimp, elqinf) values (39001, 25, 'fila25', 30)"
              " on conflict (elempparcod, ellaycod) do update set elimp = excluded.elimp, elqinf = excluded.elqinf",
              "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (39001, 39125, 25), (39001, 39126, 25) on conflict do nothing"})
            ExecutarComando(QString::fromUtf8(sql));
    }
};

TEST_F(NotaFiscalLayout25Test, UmaNotaIgualAoGabarito)
{
    const int nf = Nota(39125, 2501);
    CompararNotaComGabaritos(25, nf);
}

// The registration of the header: the producer's unless "AC" with an order followed by the state
// registration; "AC" prints the delivery address.
TEST_F(NotaFiscalLayout25Test, InscricaoDoProdutorEEnderecoDeEntrega)
{
    // The cases separate the three conditions. An empty producer registration falls back to the
    // state one under either operation. With "PR-555" present, the state registration wins for
    // 39126 with "S" alone; 39125 with "S" and 39126 with "N" both print the producer's.
    const struct {
        const char *produtor;
        int operacao;
        const char *acompanha;
        const char *ie;
    } casos[] = {{"", 39125, "N", "101234567"},       {"", 39126, "S", "101234567"},      {"PR-555", 39125, "S", "PR-555"},
                 {"PR-555", 39126, "S", "101234567"}, {"PR-555", 39126, "N", "PR-555"}};
    int numero = 2510;
    for (const auto &c : casos) {
        SCOPED_TRACE(numero);
        // The street of the record is set to a text unlike the delivery address "RUA 10, 200", so
        // the address check can tell which of the two was printed.
        ExecutarComando(QStringLiteral("update par set par_inscr_produtor = :0, parrua = 'RUA CADASTRO' where parcod = 39020"), QString::fromLatin1(c.produtor));
        ExecutarComando(QStringLiteral("update pv set pv_acompanhamento_inscrestadual = :0 where pvcod = 39300"), QString::fromLatin1(c.acompanha));
        const int nf = Nota(c.operacao, ++numero);
        const QStringList l = Linhas(Escrever(25, {nf}, false));
        EXPECT_EQ(l.value(17).mid(8 + 64 + 20 + 3, 17).trimmed(), QString::fromLatin1(c.ie));
        EXPECT_EQ(l.value(15).mid(8, 70).trimmed(), c.operacao == 39126 ? QStringLiteral("RUA 10, 200") : QStringLiteral("RUA CADASTRO"));
        EXPECT_EQ(QString::fromLatin1(Escrever(25, {nf}, false)).contains(QStringLiteral("OBRIGADO")), c.operacao != 39126);
    }
}

// Values before the discount with four-decimal quantities, the " Desconto : " line followed by a
// blank one.
TEST_F(NotaFiscalLayout25Test, DescontoEQuantidades)
{
    const int nf = Nota(39125, 2521);
    // The stored total of ARROZ stays 20,00, so 2,5 units give a unit value of 8,00. Sold at 12
    // they make 30,00, which is the total the line shows, and the discount is 30 - 20 = 10,00.
    ExecutarComando(QStringLiteral("update nfi set nfi_val_vendido = 12, nfiqtde = 2.5 where nfinfcod = :0 and nfipprocod = 39201"), nf);
    const QStringList l = Linhas(Escrever(25, {nf}, false));
    EXPECT_TRUE(l.value(21).contains(QStringLiteral("     2,5000      8,00                 30,00")));
    EXPECT_EQ(l.value(28), QStringLiteral("         "));
    EXPECT_EQ(l.value(29), QString(8, u' ') + AlinharTexto(QStringLiteral(" Desconto : "), 93, QStringLiteral("d"), true) +
                               AlinharTexto(QStringLiteral("10,00"), 19, QStringLiteral("d"), true));
    EXPECT_EQ(l.value(30), QStringLiteral("         "));
}

} // namespace

namespace {

// ---- layout 26 ---------------------------------------------------------------------------

class NotaFiscalLayout26Test : public NotaFiscalLayouts15e16Test {
protected:
    // Built on the 15 and 16 set-up because NotaLonga needs its driver 39070 and the products
    // 39211 to 39248. Operation 39226 is the one tied to layout 26.
    void SetUp() override
    {
        NotaFiscalLayouts15e16Test::SetUp();
        for (const char *sql : {"insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat, opnfsta) values (39226, 'VENDA 26', 'VE', 'S', 'GC') on conflict do nothing",
                                "insert into lay (laycod, laydes) values (26, 'NF 26') on conflict do nothing",
                                "insert into el (elempparcod, ellaycod, elimp, elqinf) values (39001, 26, 'fila26', 30)"
                                " on conflict (elempparcod, ellaycod) do update set elimp = excluded.elimp, elqinf = excluded.elqinf",
                                "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (39001, 39226, 26) on conflict do nothing"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    static int Nota26(int nfnum)
    {
        const int nf = NotaLonga(39226, nfnum);
        // This layout takes the sold value from nfivv, which NotaLonga leaves unset on the 38
        // items it adds. Setting it to the stored unit value (5 / 1 = 5) makes the sold and stored
        // totals equal, so no discount arises.
        ExecutarComando(QStringLiteral("update nfi set nfivv = nfivt / nfiqtde where nfinfcod = :0"), nf);
        return nf;
    }
};

// 40 items on forms of 30: 28 item lines on sheet 1; ESC 3 27 and ESC 0 in the file too.
TEST_F(NotaFiscalLayout26Test, QuarentaItensIguaisAoGabarito)
{
    const int nf = Nota26(2601);
    CompararNotaComGabaritos(26, nf);
    const QByteArray arquivo = Escrever(26, {nf}, false);
    // The literal is split because a hexadecimal escape takes every hex digit that follows:
    // "\x1b3" in one piece would be read as a single, larger value. The second 0x1b is the number
    // 27 given to ESC 3, not the start of another command. Two sheets send it twice.
    EXPECT_EQ(arquivo.count(QByteArray("\x1b" "3\x1b")), 2);
    EXPECT_EQ(arquivo.count(QByteArray("\x1b" "0")), 2);
    EXPECT_FALSE(arquivo.contains('\x0c'));
}

// Items sold above their unit value: the discount line between an empty line and a blank one.
TEST_F(NotaFiscalLayout26Test, Desconto)
{
    const int nf = Nota(39226, 2611);
    // The sold value is one above the unit value, so the discount equals the number of units: 2 of
    // ARROZ and 3 of FEIJAO make 5,00.
    ExecutarComando(QStringLiteral("update nfi set nfivv = nfivt / nfiqtde + 1 where nfinfcod = :0"), nf);
    const QStringList l = Linhas(Escrever(26, {nf}, false));
    // Layout 26 has no left margin, so the line before the discount is truly empty, while the one
    // after it is a single blank. The two must not be treated as the same.
    EXPECT_EQ(l.value(23), QString());
    EXPECT_EQ(l.value(24), AlinharTexto(QStringLiteral(" Desconto : "), 113, QStringLiteral("d"), true) +
                               AlinharTexto(QStringLiteral("5,00"), 19, QStringLiteral("d"), true));
    EXPECT_EQ(l.value(25), QStringLiteral(" "));
}

} // namespace

namespace {

// ---- layout 18 ---------------------------------------------------------------------------

class NotaFiscalLayout18Test : public NotaFiscalTextoTeste {
protected:
    // Besides the operations and the form, the two fixture products get a fiscal class and a
    // registration in their stock rows. The classes, A1 and B2, are what the legend letters are
    // given out for.
    void SetUp() override
    {
        NotaFiscalTextoTeste::SetUp();
        for (const char *sql :
             {"insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat, opnfsta) values (39118, 'VENDA 18', 'VE', 'S', 'GC'),"
              " (39218, 'DEVOLUCAO 18', 'DF', 'E', 'GC') on conflict do nothing",
              "insert into lay (laycod, laydes) values (18, 'NF 18') on conflict do nothing",
              "insert into el (elempparcod, ellaycod, elimp, elqinf) values (39001, 18, 'fila18', 30)"
              " on conflict (elempparcod, ellaycod) do update set elimp = excluded.elimp, elqinf = excluded.elqinf",
              "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (39001, 39118, 18), (39001, 39218, 18) on conflict do nothing",
              "insert into est (estempparcod, estprocod, estclfiscal, est_renasem) values (39001, 39201, 'A1', 'RS-1'), (39001, 39202, 'B2', 'RS-2')"
              " on conflict (estempparcod, estprocod) do update set estclfiscal = excluded.estclfiscal, est_renasem = excluded.est_renasem"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    // n documents of 25,00 of the invoice's receivable, due 30 days apart
    static void Documentos(int nfnum, int n)
    {
        // The due date adds days to a fixed date: the first document falls on 2026-12-31 and the
        // next 30 days later. The new document's key comes back from the insert and is tied to
        // receivable 390000 plus the invoice number, 391801 for invoice 1801, so the number must
        // be that of the invoice being tested.
        for (int i = 1; i <= n; ++i) {
            const int doc = ValorInteiro(SelecionarValor(QStringLiteral("insert into doc (docempparcod, docsta, docv, docdvenc, doctccod) "
                                                                        "values (39001, 'LA', 25, date '2026-12-01' + 30 * :0, 39701) returning doccod"),
                                                         i));
            ExecutarComando(QStringLiteral("insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod) values (39001, :0, 1, :1)"),
                            QVariantList{390000 + nfnum, doc});
        }
    }
};

TEST_F(NotaFiscalLayout18Test, UmaNotaIgualAoGabarito)
{
    const int nf = Nota(39118, 1801);
    Documentos(1801, 2);
    CompararNotaComGabaritos(18, nf);
}

// More lines than a sheet holds (9 items per sheet, 8 item lines): sheet 1 ends with the
// continuation line, the continuation footer, "FOLHA 01/02" and the stub; sheet 2 repeats the
// header after ESC J 11 and ends with the final footer and the legend (gabaritos/derivar-nota-18-folhas.py).
TEST_F(NotaFiscalLayout18Test, DuasFolhasIguaisAoGabarito)
{
    // With 9 per form a sheet takes 8 item lines. The two fixture items and the seven seeds below
    // make 9, one more than sheet 1 can hold.
    ExecutarComando(QStringLiteral("update el set elqinf = 9 where elempparcod = 39001 and ellaycod = 18"));
    const int nf = Nota(39118, 1802);
    Documentos(1802, 2);
    // Every seed gets a segment of its own, 39411 to 39417, unlike the next test, where the seeds
    // share one segment.
    ExecutarComando(QStringLiteral("insert into seg (segcod, segdes) select 39410 + i, 'SEMENTE ' || i from generate_series(1, 7) i on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes, proref, prosegcod) select 39240 + i, 'SEMENTE ' || i, 'S' || i, 39410 + i "
                                   "from generate_series(1, 7) i on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estclfiscal) select 39001, 39240 + i, 'A1' from generate_series(1, 7) i "
                                   "on conflict (estempparcod, estprocod) do update set estclfiscal = excluded.estclfiscal, est_renasem = null"));
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfippcod, nfipprocod, nfiqtde, nfivt, nfi_val_vendido, nfipuveun, nfiseq, nfigtcfopcod,"
                                   " nfigtcst, nfialiqicms, nfipuvessegcod) select :0, 39300, 39240 + i, 1, 5, 5, 'UN', i + 1, 5102, '000', 18, 39451"
                                   " from generate_series(1, 7) i"),
                    nf);
    // The extra name selects a separate set of goldens, since UmaNotaIgualAoGabarito already
    // compares layout 18 without it.
    CompararNotaComGabaritos(18, nf, QStringLiteral("folhas"));
    ExecutarComando(QStringLiteral("update el set elqinf = 30 where elempparcod = 39001 and ellaycod = 18"));
}

// At most twelve documents (four to a line) and six legend letters; "DF" prints a blank delivery line.
TEST_F(NotaFiscalLayout18Test, DozeDocumentosSeisLetrasEDevolucao)
{
    const int nf = Nota(39118, 1811);
    Documentos(1811, 13);
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes, proref, prosegcod) select 39230 + i, 'SEMENTE ' || i, 'S' || i, 39401 "
                                   "from generate_series(1, 6) i on conflict do nothing"));
    // Six new classes, C1 to C6, join A1 and B2. That makes eight letters, A to H, two more than
    // the legend has room for.
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estclfiscal) select 39001, 39230 + i, 'C' || i from generate_series(1, 6) i "
                                   "on conflict (estempparcod, estprocod) do update set estclfiscal = excluded.estclfiscal"));
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfippcod, nfipprocod, nfiqtde, nfivt, nfi_val_vendido, nfipuveun, nfiseq, nfigtcfopcod,"
                                   " nfigtcst, nfialiqicms, nfipuvessegcod) select :0, 39300, 39230 + i, 1, 5, 5, 'UN', i + 1, 5102, '000', 18, 39451"
                                   " from generate_series(1, 6) i"),
                    nf);
    TResultadoNotasTexto r;
    const QByteArray dados = Escrever(18, {nf}, false, &r);
    const QStringList l = Linhas(dados);
    EXPECT_TRUE(l.value(19).startsWith(QStringLiteral("  1  ")));
    EXPECT_TRUE(l.value(21).contains(QStringLiteral("  12 ")));
    EXPECT_FALSE(dados.contains("  13 "));
    EXPECT_EQ(r.parcelasOmitidas, QStringList{QStringLiteral("001811-1 (13 parcelas)")});
    const QString t = QString::fromLatin1(dados);
    // the seeds share ARROZ's segment description: by first use A1, C1 to C6, then B2
    for (const char *letra : {"A - A1", "B - C1", "C - C2", "D - C3", "E - C4", "F - C5"}) EXPECT_TRUE(t.contains(QString::fromLatin1(letra))) << letra;
    EXPECT_FALSE(t.contains(QStringLiteral("G - C6")));
    // G stands for C6 and H for B2, the two classes beyond the legend's limit. The limit cuts the
    // legend and not the lettering of the items.
    EXPECT_TRUE(t.contains(QStringLiteral(" G  000 ")));   // the items still carry their letters
    EXPECT_TRUE(t.contains(QStringLiteral(" H  000 ")));

    const int df = Nota(39218, 1812);
    // The delivery line is still written, as 73 blanks, so the lines under it do not move up on
    // the form.
    EXPECT_EQ(Linhas(Escrever(18, {df}, false)).value(23), QString(72, u' ') + QStringLiteral(" "));
}

} // namespace
