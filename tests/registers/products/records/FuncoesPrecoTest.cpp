// Server functions of prices and credit: the customer's book, the price of each packaging,
// the substitution tax, the tax group, the available credit and the rep's balance.
#include "support/BancoTeste.h"

#include "framework/db/ConsultasSQL.h"

namespace {

// Company 9591 in SP (regime 1); books 9591 (SP), 9592 (RJ, 10 % book discount), 9593 of
// another company, 9594 inactive. Products: 95911 SABAO EM PO (NCM 34022000: group 9591
// with ST), 95912 SABONETE (NCM rule 9591, its own rule 9592 without ST), 95913 SABAO PASTA
// (its own rule 9593: ST pauta 200 per unit), 95914 without price.
void CriarCenarioPrecos()
{
    // The scenario is inserted once per process, however many tests ask for it. Several of the
    // inserts have no conflict clause, so running them again would not simply be skipped.
    static bool criado = false;
    if (criado) return;
    criado = true;
    // The statements run in the order listed, with the rows that others refer to first. Three
    // promotions name product 95912: 9591 is in force for any charge type, 9592 is valid only
    // today and only for charge type 9597, and 9593 ended yesterday with a 50 % discount that
    // would show at once if it were applied.
    for (const char *sql : {
             "insert into mun (muncod, mundes, munufsigla) values (9591, 'SAO PAULO', 'SP'), (9592, 'RIO', 'RJ') on conflict do nothing",
             "insert into regtrib (regtribcod) values (1) on conflict do nothing",
             "insert into par (parcod, pardes, parmuncod) values (9591, 'EMPRESA SP', 9591), (9599, 'OUTRA EMPRESA', 9591), "
             "(9590, 'RCA AVALISTA', 9591), (9595, 'CLIENTE LIVRO EMPRESA', 9591), (9596, 'CLIENTE LIVRO PROPRIO', 9591), "
             "(9597, 'CLIENTE LOCALIDADE', 9591), (9598, 'CLIENTE SEM LIVRO', 9591), (9594, 'CLIENTE LIVRO ALHEIO', 9591) on conflict do nothing",
             "insert into emp (empparcod, empregtribcod) values (9591, 1), (9599, 1) on conflict do nothing",
             "insert into lp (lpcod, lpdes, lpuf, lpempparcod, lppercdesc, lpsta) values (9591, 'LIVRO SP', 'SP', 9591, 0, 'A'), "
             "(9592, 'LIVRO RJ', 'RJ', 9591, 10, 'A'), (9593, 'LIVRO OUTRA', 'SP', 9599, 0, 'A'), (9594, 'LIVRO INATIVO', 'SP', 9591, 0, 'I')",
             "insert into loc (loccod, loclpcod) values (9591, 9591) on conflict do nothing",
             "insert into cli (cliparcod, clilpcod, cliloccod) values (9595, null, null), (9596, 9591, null), (9597, null, 9591), "
             "(9598, null, null), (9594, 9593, null) on conflict do nothing",
             "insert into clilp (clilpcliparcod, clilpempparcod, clilplpcod) values (9595, 9591, 9592), (9598, 9591, 9594)",
             "insert into pro (procod, prodes, proncm) values (95911, 'SABAO EM PO', '34022000'), (95912, 'SABONETE', '34011190'), "
             "(95913, 'SABAO PASTA', '34022000'), (95914, 'SABAO SEM PRECO', '34022000')",
             "insert into uve (uvecod, uveprocod, uvemult, uvepercdifpreco, uvedispven) values (959111, 95911, 1, 0, 'S'), "
             "(959112, 95911, 12, -5, 'S'), (959121, 95912, 1, 0, 'S'), (959122, 95912, 6, 0, 'N'), (959131, 95913, 1, 0, 'S'), "
             "(959141, 95914, 1, 0, 'S')",
             "insert into est (estempparcod, estprocod, estaliqipi, estvlpautast) values (9591, 95911, 10, null), (9591, 95912, 0, null), "
             "(9591, 95913, 0, 200), (9591, 95914, 0, null)",
             "insert into preco (precolpcod, precoprocod, precovlvendaatual, precopercdesc, precopercaum) values "
             "(9591, 95911, 12.50, 5, 3), (9591, 95912, 4.00, 2, 0), (9591, 95913, 100, 0, 0), (9592, 95911, 12.50, 5, 3)",
             "insert into clp (clpcod, clpdes) values (95, 'PRAZO 60'), (96, 'PRAZO 90') on conflict do nothing",
             "insert into lpclp (lpclplpcod, lpclpclpcod, lpclpperc) values (9591, 95, 20)",
             "insert into pp (ppcod, ppdes, ppclpcod) values (9591, '60 DIAS', 95), (9592, '90 DIAS', 96), (9593, 'A VISTA', null)",
             "insert into clipp (clippcliparcod, clippppcod, clippclpcod) values (9595, 9593, 95)",
             "insert into promocao (promcod, promdes, promsta, promdtini, promdtfim, promtipo, promtipovalor, promempparcod) values "
             "(9591, 'SABONETE 10%', 'A', current_date - 1, current_date + 1, 'P', 'P', 9591), "
             "(9593, 'SABONETE VENCIDA', 'A', current_date - 10, current_date - 1, 'P', 'P', 9591)",
             "insert into promocao (promcod, promdes, promsta, promdtini, promdtfim, promtipo, promtipovalor, promempparcod, promtccod) values "
             "(9592, 'SABONETE NO BOLETO', 'A', current_date, current_date, 'P', 'F', 9591, 9597)",
             "insert into promocaoi (promipromcod, promiprocod, promivalor) values (9591, 95912, 10), (9592, 95912, 3), (9593, 95912, 50)",
             "insert into gt (gtcod, gtdes, gtaliqicms, gtstiva, gtstaliqicms) values (9591, 'ST 40%', 12, 40, 18), "
             "(9592, 'SEM ST', 18, 0, 0)",
             "insert into trib (tribregtribcod, tribuforig, tribufdest, tribncm, tribgtcod) values (1, 'SP', 'SP', '34022000', 9591), "
             "(1, 'SP', 'SP', '34011190', 9591)",
             "insert into gt (gtcod, gtdes, gtaliqicms, gtstaliqicms, gtpautaret) values (9593, 'PAUTA ST', 12, 18, 200)",
             "insert into tribpro (tribproregtribcod, tribprouforig, tribproufdest, tribproprocod, tribprogtcod) values (1, 'SP', 'SP', 95912, 9592), "
             "(1, 'SP', 'SP', 95913, 9593)"})
        ExecutarComando(QString::fromUtf8(sql));
}

// Every test here reads the one shared scenario, so changing a price, a tax group or a promotion
// there moves the expected figures of several tables below.
class FuncoesPrecoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The base class is set up before the scenario, whose inserts already go through the
        // database.
        TesteComBanco::SetUp();
        CriarCenarioPrecos();
    }
    // Numbers are compared as text, which keeps decimals exact and lets a test check the number of
    // decimal places too.
    static QString texto(const QString &sql, const QVariantList &args = {}) { return ValorTexto(SelecionarValor(sql, args)); }
};

TEST_F(FuncoesPrecoTest, LivroDoClientePorEmpresaClienteELocalidade)
{
    // The six customers walk down the search order. 9595 has a book only for the company, 9596 one
    // on its own record, and 9597 reaches 9591 through its locality. 9598 and 9594 do have a book
    // recorded, but an unusable one, and the answer is then 0, as it is for an unknown customer.
    const struct {
        int cliente;
        int esperado;
    } casos[] = {{9595, 9592},   // its book for the company wins over the rest
                 {9596, 9591},   // its own book
                 {9597, 9591},   // its locality's
                 {9598, 0},      // an inactive book does not count
                 {9594, 0},      // a book of another company does not count
                 {95999, 0}};    // no such customer
    for (const auto &c : casos)
        EXPECT_EQ(Contar(QStringLiteral("select f_livro_do_cliente(:0, 9591)"), c.cliente), c.esperado) << c.cliente;
    // The form without a company still looks at the books kept per company: 9595 has no other and
    // gets 9592, while 9598 still gets 0 because its book is inactive.
    EXPECT_EQ(Contar(QStringLiteral("select f_livro_do_cliente(9596)")), 9591);
    EXPECT_EQ(Contar(QStringLiteral("select f_livro_do_cliente(9595)")), 9592);
    EXPECT_EQ(Contar(QStringLiteral("select f_livro_do_cliente(9598)")), 0);
}

TEST_F(FuncoesPrecoTest, PrecoPorLivroColunaPromocaoETipoDeCobranca)
{
    // Worked figures: the pack of 12 costs 12.50 x 12 x 0.95 = 142.50, column 95 gives 12.50 x
    // 1.20 = 15.00, and book 9592 keeps 12.50 as the table price but sells at 12.50 x 0.90 =
    // 11.25. The tax index is 1.4 x 0.18 - 0.12 = 0.132, and it is 0 for book 9592 because no rule
    // goes from SP to RJ. Plan 9593 has no column, so customer 9595's own entry for that plan
    // supplies column 95.
    const struct {
        const char *caso;
        int livro, cliente, plano, tc, produto, embalagem;
        const char *vltab, *vlven, *percdesctab, *percdesc, *percaum;
        int promocao;
        const char *indicest, *indiceipi;
    } casos[] = {
        {"preço do livro", 9591, 9598, 0, 0, 95911, 959111, "12.50", "12.50", "0", "5", "3", 0, "0.132", "0.1"},
        {"embalagem de 12 com -5%", 9591, 9598, 0, 0, 95911, 959112, "142.50", "142.50", "0", "5", "3", 0, "0.132", "0.1"},
        {"coluna do plano +20%", 9591, 9598, 9591, 0, 95911, 959111, "15.00", "15.00", "0", "5", "3", 0, "0.132", "0.1"},
        {"coluna especial do cliente", 9591, 9595, 9593, 0, 95911, 959111, "15.00", "15.00", "0", "5", "3", 0, "0.132", "0.1"},
        {"coluna fora do livro", 9591, 9598, 9592, 0, 95911, 959111, "12.50", "12.50", "0", "5", "3", 0, "0.132", "0.1"},
        {"desconto do livro", 9592, 9598, 0, 0, 95911, 959111, "12.50", "11.25", "10", "5", "3", 0, "0", "0.1"},
        {"promoção de 10%", 9591, 9598, 0, 0, 95912, 959121, "4.00", "3.60", "0", "0", "0", 9591, "0", "0"},
        {"promoção do tipo de cobrança", 9591, 9598, 0, 9597, 95912, 959121, "4.00", "3.00", "0", "0", "0", 9592, "0", "0"},
    };
    // The two prices are cast without trimming, so "12.50" also checks the two decimals, while the
    // percentages and indexes lose their trailing zeros, and 5.00 compares equal to "5".
    const QString sql = QStringLiteral(
        "select fprvltab::text, fprvlven::text, trim_scale(fprpercdesctab)::text, trim_scale(fprpercdesc)::text, "
        "trim_scale(fprpercaumtab)::text, fprpromcod, trim_scale(fprindicest)::text, trim_scale(fprindiceipi)::text "
        "from f_preco(:0, 0, :1, :2, :3, :4, null) where fprprocod = :5 and fprembcod = :6");
    for (const auto &c : casos) {
        // The arguments fill :0 to :6 by position. The product goes in twice, as text for the
        // function's filter and as a number for the outer condition, which together with the
        // packaging leaves one row.
        auto q = AbrirConsulta(sql, QVariantList{c.livro, c.cliente, c.plano, c.tc, QString::number(c.produto), c.produto, c.embalagem});
        // With no row there is no value to read, so this stops the whole test, not just the
        // current case.
        ASSERT_FALSE(q->eof()) << c.caso;
        EXPECT_EQ(q->valor(0).toString(), QString::fromLatin1(c.vltab)) << c.caso;
        EXPECT_EQ(q->valor(1).toString(), QString::fromLatin1(c.vlven)) << c.caso;
        EXPECT_EQ(q->valor(2).toString(), QString::fromLatin1(c.percdesctab)) << c.caso;
        // In the promotion cases the discount allowed is 0 although the price row of 95912 has 2,
        // so a promotional price leaves no further discount.
        EXPECT_EQ(q->valor(3).toString(), QString::fromLatin1(c.percdesc)) << c.caso;
        EXPECT_EQ(q->valor(4).toString(), QString::fromLatin1(c.percaum)) << c.caso;
        // When both promotions are in force, the one tied to the charge type wins: 9592 sets a
        // fixed 3.00, where 9591 would give 4.00 less 10 %, or 3.60. The table price stays at 4.00
        // in both cases.
        EXPECT_EQ(q->valor(5).toInt(), c.promocao) << c.caso;
        EXPECT_EQ(q->valor(6).toString(), QString::fromLatin1(c.indicest)) << c.caso;
        EXPECT_EQ(q->valor(7).toString(), QString::fromLatin1(c.indiceipi)) << c.caso;
    }
    // the message tells the book, the column and the promotion
    EXPECT_TRUE(texto(QStringLiteral("select fprmens from f_preco(9591, 0, 9598, 9591, 0, '95911', null) where fprembcod = 959111"))
                    .contains(QStringLiteral("Coluna 95 - PRAZO 60")));
    // A plan whose column is missing from the book does not fail: the price stays at the book's
    // 12.50 and only this message tells the user.
    EXPECT_TRUE(texto(QStringLiteral("select fprmens from f_preco(9591, 0, 9598, 9592, 0, '95911', null) where fprembcod = 959111"))
                    .contains(QStringLiteral("A coluna 96 utilizada pelo plano não foi encontrada no livro: 9591")));
    // No packaging condition is needed, because 959122 is not for sale and 959121 is the only row
    // of this product.
    EXPECT_TRUE(texto(QStringLiteral("select fprmens from f_preco(9591, 0, 9598, 0, 0, '95912', null)"))
                    .contains(QStringLiteral("Promoção 9591 - SABONETE 10%")));
}

TEST_F(FuncoesPrecoTest, PrecoFiltraPorCodigoDescricaoELimite)
{
    // A numeric filter matches the product code, and text with % matches the description in either
    // letter case. The limit counts packagings, not products: a limit of 2 with an empty filter
    // returns both packagings of 95911 and never reaches 95912. SABAO% also matches 95914 by name,
    // which stays out for lack of a price.
    const struct {
        const char *filtro;
        const char *limite;
        const char *esperado;
    } casos[] = {
        {"95912", "null", "95912/959121"},                       // the packaging not for sale is left out
        {"95914", "null", ""},                                   // no price in the book: no row
        {"SABAO%", "null", "95911/959111 95911/959112 95913/959131"},
        {"sabao%", "1", "95911/959111"},
        {"", "2", "95911/959111 95911/959112"},
    };
    for (const auto &c : casos) {
        // The limit is placed in the SQL text because it may be the word null, while the filter is
        // bound as a parameter. Aggregating no rows yields null, which coalesce turns into the
        // empty string the cases expect.
        const QString sql = QStringLiteral("select coalesce(string_agg(fprprocod || '/' || fprembcod, ' ' order by fprprocod, fprembcod), '') "
                                           "from f_preco(9591, 0, 9598, 0, 0, :0, %1)")
                                .arg(QString::fromLatin1(c.limite));
        EXPECT_EQ(texto(sql, {QString::fromLatin1(c.filtro)}), QString::fromLatin1(c.esperado)) << c.filtro;
    }
    // An unknown book gives an empty result, not an error, even with neither filter nor limit.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from f_preco(95999, 0, 9598, 0, 0, null, null)")), 0);
}

TEST_F(FuncoesPrecoTest, SubstituicaoTributariaEGrupoDoProduto)
{
    // The book decides the destination state: 9591 means SP to SP, and 9592 means SP to RJ, for
    // which there is no rule and so no tax. For the fixed base, 2 x 200 x 0.18 = 72, less the 12 %
    // on the value of 100, gives 60. The quantity therefore matters only in that case, and the
    // sale value still sets the deduction.
    const struct {
        const char *caso;
        int livro, produto;
        const char *valor, *qtde, *st;
    } casos[] = {
        {"regra do NCM com ST", 9591, 95911, "100", "1", "13.2"},  // 100 x 1,4 x 18% - 100 x 12%
        {"regra do produto vence a do NCM", 9591, 95912, "100", "1", "0"},
        {"sem regra para o destino", 9592, 95911, "100", "1", "0"},
        {"pauta por quantidade", 9591, 95913, "100", "2", "60"},  // 2 x 200 x 18% - 12
        {"valor zero", 9591, 95911, "0", "0", "0"},
    };
    // Value and quantity go into the SQL as literals, while book and product are bound as :0 and
    // :1.
    for (const auto &c : casos)
        EXPECT_EQ(texto(QStringLiteral("select trim_scale(frrstvlst)::text from f_retornar_st(9591, :0, :1, %1, %2)")
                            .arg(QString::fromLatin1(c.valor), QString::fromLatin1(c.qtde)),
                        {c.livro, c.produto}),
                  QString::fromLatin1(c.st))
            << c.caso;
    // The product's own rule gives 9592 although its NCM alone would lead to 9591.
    EXPECT_EQ(Contar(QStringLiteral("select f_gt_produto(9591, 95912, 'SP')")), 9592);
    // The state is accepted in lower case as well.
    EXPECT_EQ(Contar(QStringLiteral("select f_gt_produto(9591, 95911, 'sp')")), 9591);
    // A destination without a rule returns null; coalesce makes it -1, so a missing group cannot
    // be mistaken for a group code.
    EXPECT_EQ(Contar(QStringLiteral("select coalesce(f_gt_produto(9591, 95911, 'RJ'), -1)")), -1);
}

TEST_F(FuncoesPrecoTest, LimiteDoRepresentanteAvalistaESaldoEmTodasAsEmpresas)
{
    // Representative 9590 has a limit of 1000 and three orders as guarantor. In company 9591 the
    // open order of 300 leaves 700, and the one of 500 with status 'FT' takes up nothing. The two
    // orders with lines were sold below the table price, which gives the balances checked further
    // down.
    for (const char *sql : {
             "insert into rca (rcaparcod, rcalim, rcadclimite) values (9590, 1000, 0) on conflict do nothing",
             "insert into pv (pvcod, pvempparcod, pvsta, pvvltotal, pvavalparcod, pvrcaparcod, pvcadhorario) values "
             "(95901, 9591, 'AA', 300, 9590, 9590, now()), (95902, 9591, 'FT', 500, 9590, 9590, now()), "
             "(95903, 9599, 'AA', 200, 9590, 9590, now())",
             "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pvivltab, pvivlven) values "
             "(95901, 9591, 95911, 959111, 10, 12.50, 12.00), (95903, 9599, 95911, 959111, 4, 10, 9)"})
        ExecutarComando(QString::fromUtf8(sql));
    // the guarantor's limit less its open orders of the company
    EXPECT_EQ(texto(QStringLiteral("select trim_scale(f_calc_clilimdisp(9591, rcaparcod))::text from rca where rcaparcod = 9590")),
              QStringLiteral("700"));
    // The same limit is measured separately for each company: here only the order of 200 counts,
    // so 1000 - 200 = 800.
    EXPECT_EQ(texto(QStringLiteral("select trim_scale(f_calc_clilimdisp(9599, 9590))::text")), QStringLiteral("800"));
    // a party that is neither customer nor representative has no limit
    EXPECT_EQ(texto(QStringLiteral("select trim_scale(f_calc_clilimdisp(9591, 9591))::text")), QStringLiteral("0"));

    // null company: the orders of every company count
    EXPECT_EQ(texto(QStringLiteral("select trim_scale(dc_pv_vldebcred)::text from f_calc_debcred(9591, 9590, null, null, null)")),
              QStringLiteral("-5"));
    // Order 95901 gives 10 x (12.00 - 12.50) = -5 and order 95903, of company 9599, gives 4 x (9 -
    // 10) = -4, so -9 appears only if both companies are added. The single argument fills both
    // uses of :0.
    EXPECT_EQ(texto(QStringLiteral("select trim_scale(dc_saldo)::text from f_calc_debcred(null, :0, null, null, null) where dc_rca_cod = :0"),
                    {9590}),
              QStringLiteral("-9"));
}

} // namespace
