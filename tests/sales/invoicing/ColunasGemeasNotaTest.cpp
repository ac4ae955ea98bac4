/*
 * Checks that columns existing under two names in the invoice tables keep the same content,
 * whichever name is written. Rows are inserted or updated with plain SQL and read back under the
 * other name, so the synchronising itself happens in the database and not in the program. Nothing
 * is cancelled or invoiced here; the base fixture supplies the company, party and product codes.
 * The last test covers a rule on the same table, the invoice number that may not repeat.
 */
#include "FaturamentoTeste.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"

namespace {

class ColunasGemeasNotaTest : public BaseFaturamento {};

// A header, its item and its batch written under the older names, without the invoice
// code, as the client engine writes them; read back under the current names.
TEST_F(ColunasGemeasNotaTest, NotaGravadaComNomesAntigosLidaComOsAtuais)
{
    // Apart from other expenses and discount, both 1.10, the amounts differ, so a value landing in
    // the wrong column would show up in the comparison below.
    ExecutarComando(QStringLiteral(
        "insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfdemi, nfdsai, nfhsai, nffunparcod, nfvc, nfvp, nfvf, nfvs, "
        "nfvodesp, nfvodesc, nfvicms, nfbcicmssub, nfvicmssub, nfvipi, nfvisento, nfvoutros, nftf, nfpesob, nfpesol, nfpvcarcod, "
        "nfpvcarcodorig, nfppcod, nfmotcod, nfdevnum, nfdevserie, nf_tdvnf_id, nfopnfesp) values "
        "(900, 901, 7001, '2', 'FT', '2026-03-04', '2026-03-05', '08:15', 903, 150.25, 140.00, 7.50, 2.75, 1.10, 1.10, 12.34, 20.00, "
        "3.21, 4.56, 5.67, 6.78, 'F', 12.5, 11.5, 95001, 95000, 9001, 27, 6999, '1', 3, 'NF')"));
    // The item names its invoice only by company, party, number and series. The header must
    // therefore exist already for nfinfcod to be found from them.
    ExecutarComando(QStringLiteral(
        "insert into nfi (nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfipprocod, nfipuvessegcod, nfiqtde, nfivv, nfivtab, "
        "nfivt, nfivdesc, nfivodesp, nfi_frete, nfi_seguro, nfivbcicms, nfivbcicmsret, nfivret, nfivipi, nfigtcst, nfigtcfopcod, nfippcod) "
        "values (900, 901, 7001, '2', 9002, null, 20, 7.00, 7.50, 140.00, 1.10, 1.10, 7.50, 2.75, 130.00, 20.00, 3.21, 4.56, '000', 5102, 91001)"));
    // The current product and batch columns are given as null on purpose, so that they have to be
    // filled from nfiltprocod and nfiltid.
    ExecutarComando(QStringLiteral(
        "insert into nfilote (nfiltnfnum, nfiltnfserie, nfiltnfparcod, nfiltnfempparcod, nfiltprocod, nfiltid, nfiltuvemult, nfiltqtde, "
        "nfiloteprocod, nfilotelotecod) values (7001, '2', 901, 900, 9002, 9001, 1, 20, null, null)"));

    // Returns the code that the database gave to the invoice, not a count; everything below
    // depends on it.
    const int nota = Contar(QStringLiteral("select nfcod from nf where nfnum = 7001"));
    ASSERT_GT(nota, 0);
    // The expected texts follow each column's own type: 12.34 reads back as "12.3400" where four
    // decimals are kept, and 08:15 as "08:15:00".
    const struct {
        const char *atual;
        const char *valor;
    } cabecalho[] = {
        {"nfdtemi", "2026-03-04"}, {"nfdtsai", "2026-03-05"}, {"nfhrsai", "08:15:00"}, {"nfcadusuparcod", "903"},
        {"nfvl", "150.25"},        {"nfvlpro", "140.00"},     {"nfvlfrete", "7.50"},   {"nfvlseguro", "2.75"},
        {"nfvloutrasdesp", "1.10"}, {"nfvldesc", "1.10"},     {"nfvlicms", "12.3400"},   {"nfbcicmsst", "20.00"},
        {"nfvlicmsst", "3.21"},    {"nfvlipi", "4.56"},       {"nfvlisento", "5.67"},  {"nfvloutros", "6.78"},
        {"nftipofrete", "F"},      {"nfpesobruto", "12.5000"}, {"nfpesoliq", "11.5000"}, {"nfcarcod", "95001"},
        {"nfcarcodorig", "95000"}, {"nfplpgcod", "9001"},     {"nfmotparcod", "27"},   {"nfdevolnum", "6999"},
        {"nfdevolserie", "1"},     {"nfmotivdevolnfcod", "3"}, {"nfespecie", "NF"},
    };
    for (const auto &c : cabecalho)
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select %1::text from nf where nfcod = :0").arg(QLatin1String(c.atual)), nota)),
                  QString::fromLatin1(c.valor))
            << c.atual;
    // The null in the first row stands for the invoice code, which is known only at run time; the
    // loop puts nota in its place.
    const struct {
        const char *atual;
        const char *valor;
    } item[] = {
        {"nfinfcod", nullptr}, {"nfiprocod", "9002"}, {"nfivlunit", "7.000000"}, {"nfivltabunit", "7.500000"}, {"nfivl", "140.00"},
        {"nfivldesc", "1.10"}, {"nfivloutrasdesp", "1.10"}, {"nfivlfrete", "7.50"}, {"nfivlseguro", "2.75"}, {"nfibcicms", "130.00"},
        {"nfibcicmsst", "20.00"}, {"nfivlicmsst", "3.21"}, {"nfivlipi", "4.56"}, {"nficstcod", "000"}, {"nficfopcod", "5102"},
    };
    for (const auto &c : item)
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select %1::text from nfi where nfinfnum = 7001").arg(QLatin1String(c.atual)))),
                  c.valor ? QString::fromLatin1(c.valor) : QString::number(nota))
            << c.atual;
    // the batch joins the header and the item by the current key
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf join nfi on nfinfcod = nfcod join nfilote on nfilotenfcod = nfcod "
                                    "and nfiloteprocod = nfiprocod where nfcod = :0 and nfilotelotecod = 9001 and nfilotepqtde = 20 "
                                    "and nfiltvalidade is not null"),
                     nota),
              1);

    // the reverse: a current writer's change shows under the older name, and an older
    // writer's change under the current one
    ExecutarComando(QStringLiteral("update nf set nfvl = 160 where nfcod = :0"), nota);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfvc::text from nf where nfcod = :0"), nota)), QStringLiteral("160.00"));
    ExecutarComando(QStringLiteral("update nf set nfdemi = '2026-03-06' where nfcod = :0"), nota);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfdtemi::text from nf where nfcod = :0"), nota)), QStringLiteral("2026-03-06"));
}

// The item's pairs after each kind of write: a numeric pair (nfivl / nfivt), one of two scales
// (nfivlcredicmssn (15,2) / nfivcredicmssn (15,4)) and a text pair (nficstcod / nfigtcst).
TEST_F(ColunasGemeasNotaTest, ParesDoItemSeguemAEscritaDeCadaNome)
{
    // The header gets a fixed code so that the items can name it directly through nfinfcod.
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta) values (880001, 900, 901, 8801, '1', 'IM')"));
    // Each value is turned into an empty text when null, because concat_ws would skip a null and
    // shift the following places. The six places are always the three pairs, current name first.
    const char *ler = "select concat_ws('|', coalesce(nfivl::text, ''), coalesce(nfivt::text, ''), coalesce(nfivlcredicmssn::text, ''), "
                      "coalesce(nfivcredicmssn::text, ''), coalesce(nficstcod, ''), coalesce(nfigtcst, '')) from nfi "
                      "where nfinfcod = 880001 and nfiprocod = 9002";
    // Zero and the empty text count as not filled in: with nfivl 0 and nfivt 7 both end as 7.00.
    // When both hold a value, as with 5 and 7, the current name wins and both end as 5.00. Pairs
    // left out of the insert read back as zero or as empty text, and the credit pair shows one
    // amount in two scales, 2.25 and 2.2500.
    const struct {
        const char *caso;
        const char *colunas;
        const char *valores;
        const char *esperado;
    } insercoes[] = {
        {"only the current names", "nfivl, nfivlcredicmssn, nficstcod", "10, 1.5, '040'", "10.00|10.00|1.50|1.5000|040|040"},
        {"only the older names", "nfivt, nfivcredicmssn, nfigtcst", "7, 2.25, '060'", "7.00|7.00|2.25|2.2500|060|060"},
        {"current empty, older set", "nfivl, nfivt, nfivlcredicmssn, nfivcredicmssn, nficstcod, nfigtcst", "0, 7, 0, 3, '', '020'",
         "7.00|7.00|3.00|3.0000|020|020"},
        {"both set apart: the current wins", "nfivl, nfivt, nficstcod, nfigtcst", "5, 7, '00', '020'", "5.00|5.00|0.00|0.0000|00|00"},
        {"both alike", "nfivl, nfivt, nfivlcredicmssn, nfivcredicmssn", "4, 4, 1.5, 1.5", "4.00|4.00|1.50|1.5000||"},
    };
    for (const auto &c : insercoes) {
        SCOPED_TRACE(c.caso);
        // The query expects a single item, so the row of the previous case must go first.
        ExecutarComando(QStringLiteral("delete from nfi where nfinfcod = 880001"));
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiprocod, nfiqtde, %1) values (880001, 9002, 1, %2)")
                            .arg(QLatin1String(c.colunas), QLatin1String(c.valores)));
        EXPECT_EQ(ValorTexto(SelecionarValor(QLatin1String(ler))), QLatin1String(c.esperado));
    }
    // These cases run in sequence on one row, so their order matters: each expected text includes
    // what the earlier updates left. The credit of 0.50 set in the third case is still there in
    // the last two, which do not touch it.
    const struct {
        const char *caso;
        const char *atribuicoes;
        const char *esperado;
    } alteracoes[] = {
        {"another column", "nfiqtde = 3", "5.00|5.00|1.50|1.5000|040|040"},
        {"the older name", "nfivt = 9, nfivcredicmssn = 2, nfigtcst = '060'", "9.00|9.00|2.00|2.0000|060|060"},
        {"the current name", "nfivl = 3, nfivlcredicmssn = 0.5, nficstcod = '090'", "3.00|3.00|0.50|0.5000|090|090"},
        {"both apart: the current wins", "nfivl = 8, nfivt = 6, nficstcod = '010', nfigtcst = '020'", "8.00|8.00|0.50|0.5000|010|010"},
        {"both alike", "nfivl = 2, nfivt = 2", "2.00|2.00|0.50|0.5000|010|010"},
    };
    // The starting row holds 5, 1.5 and '040', which the first update must leave as they are
    // because it changes only the quantity.
    ExecutarComando(QStringLiteral("delete from nfi where nfinfcod = 880001"));
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiprocod, nfiqtde, nfivl, nfivlcredicmssn, nficstcod) values (880001, 9002, 1, 5, 1.5, '040')"));
    for (const auto &c : alteracoes) {
        SCOPED_TRACE(c.caso);
        // An update also has to find out which name was changed. From 5.00 on both sides, nfivt =
        // 9 brings nfivl to 9.00; with nfivl = 8 and nfivt = 6 together, both end as 8.00.
        ExecutarComando(QStringLiteral("update nfi set ") + QLatin1String(c.atribuicoes) + QStringLiteral(" where nfinfcod = 880001"));
        EXPECT_EQ(ValorTexto(SelecionarValor(QLatin1String(ler))), QLatin1String(c.esperado));
    }
}

TEST_F(ColunasGemeasNotaTest, NumeroRepetidoNaMesmaSerieEParceiroERecusado)
{
    // Two invoices with number 0 are accepted for the same company, party and series, so zero does
    // not take part in the rule against repetition.
    ExecutarComando(QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie) values (900, 901, 55, '1'), (900, 901, 0, '1'), (900, 901, 0, '1')"));
    // The same number, 55, for the same company, party and series is refused by the database, and
    // the error reaches the caller as Excecao.
    EXPECT_THROW(ExecutarComando(QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie) values (900, 901, 55, '1')")), Excecao);
}

} // namespace
