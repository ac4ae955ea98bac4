#include "FaturamentoTeste.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"

namespace {

class FuncoesEstoqueTest : public BaseFaturamento {
protected:
    QString linha(const QString &sql) { return ValorTexto(SelecionarValor(sql)); }
};

// Every nature and class, in the long and the short call: "G" moves estqtde, "C" estqtdecont,
// "GC" (and a null class) both, by quantity x multiplier; one movement row keeps the stock
// before it, the class and the caller's kind.
TEST_F(FuncoesEstoqueTest, NaturezaEEspecieMovemOSaldoCerto)
{
    const struct {
        const char *natureza;
        const char *especie; // null: no class
        bool longa;
        int estqtde, estqtdecont, antes;
        const char *esp;
    } casos[] = {
        {"E", "G", true, 524, 100, 500, "G"},   {"S", "G", true, 476, 100, 500, "G"},
        {"E", "C", true, 500, 124, 100, "C"},   {"S", "C", true, 500, 76, 100, "C"},
        {"E", "GC", true, 524, 124, 500, "GC"}, {"S", "GC", true, 476, 76, 500, "GC"},
        {"E", "G", false, 524, 100, 500, "G"},  {"S", "G", false, 476, 100, 500, "G"},
        {"E", "C", false, 500, 124, 100, "C"},  {"S", "C", false, 500, 76, 100, "C"},
        {"E", "GC", false, 524, 124, 500, "GC"}, {"S", "GC", false, 476, 76, 500, "GC"},
        {"S", nullptr, true, 476, 76, 500, "GC"}, {"E", nullptr, false, 524, 124, 500, "GC"},
    };
    for (const auto &c : casos) {
        const QString rotulo = QStringLiteral("%1/%2/%3").arg(QLatin1String(c.natureza), QLatin1String(c.especie ? c.especie : "null"),
                                                             c.longa ? QStringLiteral("16") : QStringLiteral("13"));
        ExecutarComando(QStringLiteral("delete from estmv"));
        ExecutarComando(QStringLiteral("update est set estqtde = 500, estqtdecont = 100 where estempparcod = 900 and estprocod = 9002"));
        const QVariant especie = c.especie ? QVariant(QString::fromLatin1(c.especie)) : QVariant(QMetaType(QMetaType::QString));
        const QString sql = c.longa
            ? QStringLiteral("select f_insert_estmv(900, 9002, 9021, 'CX', 'CX', 12, :0, :1, 2, 'ORIGEM', 'HIST', 7, 903, 901, 9001, 'NF')")
            : QStringLiteral("select f_insert_estmv(900, 9002, 9021, 'CX', 'CX', 12, :0, :1, 2, 'ORIGEM', 'HIST', 7, 903)");
        ExecutarComando(sql, QVariantList{QString::fromLatin1(c.natureza), especie});
        EXPECT_EQ(linha(QStringLiteral("select estqtde::int || ';' || estqtdecont::int from est where estempparcod = 900 and estprocod = 9002")),
                  QStringLiteral("%1;%2").arg(c.estqtde).arg(c.estqtdecont))
            << rotulo.toStdString();
        EXPECT_EQ(linha(QStringLiteral("select string_agg(concat_ws(';', estmvnatcod, estmvqtde::int, estmvuvemult::int, estmvestqtde::int, "
                                       "estmvesp, coalesce(estmvtipo, '-'), coalesce(estmvparcod, 0), coalesce(estmvopnfcod, 0), estmvdoccod, "
                                       "estmvcadusuparcod, estmvrotina, estmvhistorico), '|') from estmv")),
                  QStringLiteral("%1;2;12;%2;%3;%4;%5;ORIGEM;HIST")
                      .arg(QLatin1String(c.natureza))
                      .arg(c.antes)
                      .arg(QLatin1String(c.esp))
                      .arg(c.longa ? QStringLiteral("NF;901;9001") : QStringLiteral("-;0;0"))
                      .arg(QStringLiteral("7;903")))
            << rotulo.toStdString();
    }
}

// Pending, reprocessing and batch stock move their own balance; a missing stock row is
// created; multiplier 0 counts as 1; batches under "C" move nothing.
TEST_F(FuncoesEstoqueTest, PendenteReprocessoELote)
{
    const struct {
        const char *sql;
        const char *saldo;
        int esperado;
    } casos[] = {
        {"select f_insert_estpendmv(900, 9002, 9021, 'UN', 'UN', 10, 'E', 'G', 3, 'T', 'H', 1, 903)",
         "select estqtdepend from est where estempparcod = 900 and estprocod = 9002", 30},
        {"select f_insert_estpendmv(900, 9002, 9021, 'UN', 'UN', 10, 'S', 'GC', 1, 'T', 'H', 1, 903)",
         "select estqtdepend from est where estempparcod = 900 and estprocod = 9002", 20},
        {"select f_insert_estpendmv(900, 9002, 9021, 'UN', 'UN', 10, 'S', 'C', 1, 'T', 'H', 1, 903)",
         "select estqtdepend from est where estempparcod = 900 and estprocod = 9002", 20},
        {"select f_insert_estreprocessomv(900, 9002, 9021, 'UN', 'UN', 0, 'E', 'G', 4, 'T', 'H', 1, 903)",
         "select estqtdereprocesso from est where estempparcod = 900 and estprocod = 9002", 4},
        {"select f_insert_estmv(901, 9002, 9021, 'UN', 'UN', 1, 'E', 'G', 6, 'T', 'H', 1, 903)",
         "select estqtde from est where estempparcod = 901 and estprocod = 9002", 6},
        {"select f_insert_estlotemv(900, 9001, 9012, 'FD', 'FD', 10, 9001, 'S', 'G', 5, 'T', 'H', 1, 903)",
         "select estloteqtde from estlote where estloteempparcod = 900 and estlotelotecod = 9001", 850},
        {"select f_insert_estlotemv(900, 9001, 9012, 'FD', 'FD', 10, 9001, 'S', 'C', 5, 'T', 'H', 1, 903)",
         "select estloteqtde from estlote where estloteempparcod = 900 and estlotelotecod = 9001", 850},
        {"select f_insert_estlotependmv(900, 9001, 9012, 'FD', 'FD', 10, 9001, 'E', 'GC', 1, 'T', 'H', 1, 903)",
         "select estloteqtdepend from estlote where estloteempparcod = 900 and estlotelotecod = 9001", 10},
        {"select f_insert_estlotemv(901, 9001, 9011, 'UN', 'UN', 1, 9002, 'E', 'G', 7, 'T', 'H', 1, 903)",
         "select estloteqtde from estlote where estloteempparcod = 901 and estlotelotecod = 9002", 7},
    };
    for (const auto &c : casos) {
        ExecutarComando(QString::fromLatin1(c.sql));
        EXPECT_EQ(Contar(QString::fromLatin1(c.saldo)), c.esperado) << c.sql;
    }
    // pending rows keep the stock before them; "C" wrote none
    EXPECT_EQ(linha(QStringLiteral("select string_agg(estmvesp || '=' || estmvestqtde::int, ',' order by estmvcod) from estmv")),
              QStringLiteral("PEND=0,PEND=30,REPR=0,G=0"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estlotemv")), 3);
}

// The balances keep four decimal places: a movement with more (quantity x a fractional
// multiplier) is rounded into the balance, and the next movement's row keeps the balance as
// stored, not as the earlier movement left it before rounding. Each call returns the balance
// after it unrounded. A stock row created by the movement starts from zero.
TEST_F(FuncoesEstoqueTest, SaldoAnteriorComoGravado)
{
    ExecutarComando(QStringLiteral("delete from estmv"));
    ExecutarComando(QStringLiteral("update est set estqtde = 500, estqtdecont = 100 where estempparcod = 900 and estprocod = 9002"));
    QStringList retornos;
    for (const char *sql : {"select f_insert_estmv(900, 9002, 9021, 'UN', 'UN', 0.3333, 'E', 'G', 1.5, 'T', 'H', 1, 903)::text",
                            "select f_insert_estmv(900, 9002, 9021, 'UN', 'UN', 0.3333, 'E', 'G', 1.5, 'T', 'H', 1, 903)::text",
                            "select f_insert_estmv(900, 9002, 9021, 'UN', 'UN', 0.25, 'S', 'G', 2, 'T', 'H', 1, 903)::text",
                            "select f_insert_estmv(900, 9002, 9021, 'UN', 'UN', 0.3333, 'S', 'C', 0.33333, 'T', 'H', 1, 903)::text",
                            "select f_insert_estmv(900, 9002, 9021, 'UN', 'UN', 1, 'E', 'C', 1, 'T', 'H', 1, 903)::text",
                            "select f_insert_estmv(901, 9002, 9021, 'UN', 'UN', 12, 'S', 'GC', 0.5, 'T', 'H', 1, 903)::text"})
        retornos << linha(QString::fromLatin1(sql));
    EXPECT_EQ(retornos.join(QLatin1Char(',')), QStringLiteral("500.49995,500.99995,500.5000,99.888901111,100.8889,-6.0000"));
    EXPECT_EQ(linha(QStringLiteral("select string_agg(estmvestqtde::text, ',' order by estmvcod) from estmv")),
              QStringLiteral("500.0000,500.5000,501.0000,100.0000,99.8889,0.0000"));
    EXPECT_EQ(linha(QStringLiteral("select string_agg(concat_ws(':', estempparcod, estqtde, estqtdecont), ',' order by estempparcod) "
                                   "from est where estprocod = 9002 and estempparcod in (900, 901)")),
              QStringLiteral("900:500.5000:100.8889,901:-6.0000:-6.0000"));
}

// Bad input is refused and writes nothing.
TEST_F(FuncoesEstoqueTest, EntradaInvalidaERecusada)
{
    const char *casos[] = {
        "select f_insert_estmv(900, 9002, 9021, 'UN', 'UN', 1, 'X', 'G', 1, 'T', 'H', 1, 903)",
        "select f_insert_estmv(900, 9002, 9021, 'UN', 'UN', 1, 'E', 'Z', 1, 'T', 'H', 1, 903, 901, 9001, 'NF')",
        "select f_insert_estmv(900, 9002, 9021, 'UN', 'UN', 1, 'E', 'G', 0, 'T', 'H', 1, 903)",
        "select f_insert_estmv(900, 9002, 9021, 'UN', 'UN', 1, 'S', 'GC', -3, 'T', 'H', 1, 903)",
        "select f_insert_estmv(900, 9099, 9021, 'UN', 'UN', 1, 'S', 'GC', null, 'T', 'H', 1, 903)",
        "select f_insert_estpendmv(900, 9002, 9021, 'UN', 'UN', 1, 'E', 'A', 1, 'T', 'H', 1, 903)",
        "select f_insert_estreprocessomv(900, 9002, 9021, 'UN', 'UN', 1, 'E', 'G', 0, 'T', 'H', 1, 903)",
        "select f_insert_estlotemv(900, 9001, 9011, 'UN', 'UN', 1, 9999, 'E', 'G', 1, 'T', 'H', 1, 903)",
        "select f_insert_estlotemv(900, 9001, 9011, 'UN', 'UN', 1, 9001, 'X', 'G', 1, 'T', 'H', 1, 903)",
        "select f_insert_estlotemv(900, 9001, 9011, 'UN', 'UN', 1, 9001, 'S', 'Z', 1, 'T', 'H', 1, 903)",
        "select f_insert_estlotependmv(900, 9001, 9011, 'UN', 'UN', 1, 9001, 'E', 'G', 0, 'T', 'H', 1, 903)",
    };
    const QString foto = QStringLiteral("select (select string_agg(concat_ws(':', estempparcod, estprocod, estqtde, estqtdecont, estqtdepend, "
                                        "estqtdereprocesso), ',' order by estempparcod, estprocod) from est) || '/' || "
                                        "(select string_agg(concat_ws(':', estlotelotecod, estloteqtde, estloteqtdepend), ',' "
                                        "order by estlotelotecod) from estlote) || '/' || (select count(*) from estmv) || '/' || "
                                        "(select count(*) from estlotemv)");
    const QString antes = linha(foto);
    for (const char *sql : casos) {
        EXPECT_THROW(ExecutarComando(QString::fromLatin1(sql)), Excecao) << sql;
        EXPECT_EQ(linha(foto), antes) << sql;
    }
}

// Batches serve earliest validity first, never expired ones, never the pending quantity, and
// a shortfall shows; the available stock leaves expired batches out.
TEST_F(FuncoesEstoqueTest, ApontarLoteEDisponivel)
{
    ExecutarComando(QStringLiteral("update estlote set estloteqtdepend = 5 where estlotelotecod = 9002"));
    const struct {
        int qtde;
        const char *esperado;
    } casos[] = {
        {25, "CEDO=10,TARDE=15"},
        {8, "CEDO=8,TARDE=0"},
        {2000, "CEDO=10,TARDE=900"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral(
                      "select string_agg(faplotepartida || '=' || faploteqtdeate::numeric(10,0), ',' order by faplotedtvenc) "
                      "from f_apontar_lote(900, 9001, :0)"), c.qtde)),
                  QString::fromLatin1(c.esperado))
            << c.qtde;
    // 1000 in stock, 85 of them in the expired batch
    EXPECT_EQ(Contar(QStringLiteral("select f_qtdedisp(9001, 9011, 900, 'GC', 'VE')")), 915);
    EXPECT_EQ(Contar(QStringLiteral("select f_qtdedisp(9001, 9012, 900, 'GC', 'VE')")), 91);
    ExecutarComando(QStringLiteral("update est set estusacontrolelote = 'N' where estempparcod = 900 and estprocod = 9001"));
    EXPECT_EQ(Contar(QStringLiteral("select f_qtdedisp(9001, 9011, 900, 'GC', 'VE')")), 1000);
}

// Blocked stock is what the company's entry invoices awaiting the entry update hold under an
// operation that blocks stock: another status, an operation that does not block, an exit and
// another company do not count; an expired batch does not either.
TEST_F(FuncoesEstoqueTest, BloqueadaSaoAsEntradasAguardandoAtualizacao)
{
    for (const QString &sql : {QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfbloqest) values "
                                  "(9101, 'COMPRA BLOQ', 'E', 'GC', 'S'), (9102, 'COMPRA', 'E', 'GC', 'N'), (9103, 'SAIDA BLOQ', 'S', 'GC', 'S')"),
                   QStringLiteral("insert into nf (nfcod, nfempparcod, nfopnfcod, nfsta, nfnum, nfserie, nfparcod) values "
                                  "(99101, 900, 9101, 'NA', 1, '1', 901), (99102, 900, 9101, 'SA', 2, '1', 901), "
                                  "(99103, 900, 9102, 'NA', 3, '1', 901), (99104, 900, 9103, 'NA', 4, '1', 901), "
                                  "(99105, 901, 9101, 'NA', 5, '1', 901), (99106, 900, 9101, 'NA', 6, '1', 901)"),
                   QStringLiteral("insert into nfi (nfinfcod, nfiprocod, nfiqtde, nfiuvemult) values "
                                  "(99101, 9002, 3, 12), (99106, 9002, 2, 0), (99106, 9001, 1, 10), (99102, 9002, 100, 1), "
                                  "(99103, 9002, 100, 1), (99104, 9002, 100, 1), (99105, 9002, 100, 1)"),
                   QStringLiteral("update est set estqtdebloq = 77 where estempparcod = 900")})
        ExecutarComando(sql);
    ExecutarComando(QStringLiteral("select f_tratar_bloqueada(900)"));
    EXPECT_EQ(linha(QStringLiteral("select string_agg(estprocod || '=' || estqtdebloq::int, ',' order by estprocod) from est where estempparcod = 900")),
              QStringLiteral("9001=10,9002=38"));
    // the same figures as the definition, read apart
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(*) from est e where e.estempparcod = 900 and e.estqtdebloq <> coalesce((select sum(i.nfiqtde * "
                  "coalesce(nullif(i.nfiuvemult, 0), 1)) from nf n join opnf o on o.opnfcod = n.nfopnfcod join nfi i on i.nfinfcod = n.nfcod "
                  "where n.nfempparcod = e.estempparcod and n.nfsta = 'NA' and o.opnfnat = 'E' and o.opnfbloqest = 'S' "
                  "and i.nfiprocod = e.estprocod), 0)")),
              0);
    ExecutarComando(QStringLiteral("update nf set nfsta = 'SA' where nfcod in (99101, 99106)"));
    ExecutarComando(QStringLiteral("select f_tratar_bloqueada(900)"));
    EXPECT_EQ(Contar(QStringLiteral("select sum(estqtdebloq) from est where estempparcod = 900")), 0);
}

} // namespace

namespace {

// The invoice's movements (f_fat_estoque): two lines of one product and a line of another, in
// every class and with a multiplier of more than four decimal places (item by item then): each
// stock row moves by its lines' sum, one movement a line in product and line order, each with
// the balance before it (the second line's is the first's after it).
TEST_F(FuncoesEstoqueTest, MovimentosDaNotaPorLinhaComOSaldoAnterior)
{
    const struct {
        const char *especie;
        const char *mult;   // the second line's multiplier
        const char *estoque;   // estqtde;estqtdecont of 9001 and 9002 after
        const char *movimentos;   // product;quantity;balance before;class, in insertion order
    } casos[] = {
        {"GC", "6", "990;90|492;92", "9001;1;1000;GC|9002;2;500;GC|9002;1;498;GC"},
        {"G", "6", "990;100|492;100", "9001;1;1000;G|9002;2;500;G|9002;1;498;G"},
        {"C", "6", "1000;90|500;92", "9001;1;100;C|9002;2;100;C|9002;1;98;C"},
        {"GC", "6.00001", "990;90|492;92", "9001;1;1000;GC|9002;2;500;GC|9002;1;498;GC"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.especie + std::string("/") + c.mult);
        ExecutarComando(QStringLiteral("delete from estmv"));
        ExecutarComando(QStringLiteral("update est set estqtde = case estprocod when 9001 then 1000 else 500 end, estqtdecont = 100 "
                                       "where estempparcod = 900 and estprocod in (9001, 9002)"));
        ExecutarComando(QStringLiteral("update opnf set opnfsta = :0 where opnfcod = 9001"), QString::fromLatin1(c.especie));
        ExecutarComando(QStringLiteral("delete from nfi where nfinfcod = 90990"));
        ExecutarComando(QStringLiteral("delete from nf where nfcod = 90990"));
        ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfopnfcod, nfnum, nfserie, nfpvcod, nfcadusuparcod) "
                                       "values (90990, 900, 9001, 77, '1', 5, 903)"));
        // the second line's quantity of base units is 6 either way (the multiplier rounded by the balance)
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfiseq, nfiprocod, nfiuvecod, nfiqtde, nfiuvemult) values "
                                       "(90990, 900, 1, 9002, 9021, 2, 1), (90990, 900, 2, 9002, 9021, 1, cast(:0 as numeric)), "
                                       "(90990, 900, 3, 9001, 9011, 1, 10)"),
                         QString::fromLatin1(c.mult));
        ExecutarComando(QStringLiteral("select f_fat_estoque(90990)"));
        EXPECT_EQ(linha(QStringLiteral("select string_agg(round(estqtde)::int || ';' || round(estqtdecont)::int, '|' order by estprocod) "
                                       "from est where estempparcod = 900 and estprocod in (9001, 9002)")),
                  QString::fromLatin1(c.estoque));
        EXPECT_EQ(linha(QStringLiteral("select string_agg(concat_ws(';', estmvprocod, estmvqtde::int, round(estmvestqtde)::int, estmvesp), '|' "
                                       "order by estmvcod) from estmv where estmvdoccod = 90990 and estmvrotina = 'FATURAMENTO' "
                                       "and estmvhistorico = 'NF 77/1 - PEDIDO 5'")),
                  QString::fromLatin1(c.movimentos));
    }
}

} // namespace
