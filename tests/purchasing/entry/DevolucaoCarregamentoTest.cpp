// The return to the supplier by loading: the map file read and critiqued, the quantities
// spread over the supplier's entries oldest first, one return invoice per entry invoice in one
// transaction, values in proportion, the left-over named, the manual list's checks, and two
// users returning the last units of one entry at once.
#include "EntradaTeste.h"

#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ControleTransacao.h"
#include "purchasing/entry/DevolucaoCarregamento.h"
#include "purchasing/entry/FormDevFornCar.h"
#include "purchasing/entry/FormDevFornCarInserir.h"
#include "sales/invoicing/DevolucaoFornecedor.h"
#include "support/DireitosTeste.h"
#include "support/RespondedorDialogos.h"
#include "support/OutraEstacaoTeste.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QFile>

#include <QTest>

namespace {

// Expected values are written with a decimal point ("12.5"), while the quantities typed by users
// or read from the map use a decimal comma ("12,5") and go through LerQuantidadeBR. Mixing the two
// notations in a test changes what is being compared.
Decimal DcDec(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }
// Reads one value as trimmed text, so that a whole result can be compared with one literal. The
// queries below join several columns or rows into a single string for this purpose.
QString DcTexto(const QString &sql, const QVariant &a = QVariant()) { return ValorTexto(SelecionarValor(sql, a)).trimmed(); }

// Builds a loading map in memory from pairs of supplier's product code and quantity text. The
// texts go into the XML unescaped, so a caller must pass characters that are valid there. An empty
// list gives a well-formed map with just its header, and another root name gives a file that the
// reader has to refuse.
QByteArray DcMapa(const QList<QPair<const char *, const char *>> &produtos, const char *raiz = "MAPA")
{
    // The two dates differ by one day on purpose: the log line expected further down shows
    // 14/12/2026, which proves that DTEMISS is read and not DTSAIDA.
    QByteArray x = QByteArray("<?xml version=\"1.0\"?><") + raiz + "><NUMCAR>77</NUMCAR><DTSAIDA>15/12/2026</DTSAIDA><DTEMISS>14/12/2026</DTEMISS>";
    for (const auto &p : produtos)
        x += QByteArray("<PRODUTO><CODPROD>") + p.first + "</CODPROD><NOMEPROD>FEIJAO DO FORNECEDOR</NOMEPROD><QUANT>" + p.second + "</QUANT></PRODUTO>";
    return x + "</" + raiz + ">";
}

} // namespace

// Fixture on top of the entry data of EntradaTeste. It gives supplier 9831 two entries of product
// 98302: 98401 with 10 units and 98402 with 25, both at 10 each. Most expected figures come from
// these: 35 returnable in total, the 10 of the older entry used up first, then the newer one.
class DevolucaoCarregamentoTest : public EntradaTeste {
public:
    // Return operation that SetUp inserts; its CFOP is 5202. The entries themselves use operation
    // 98316.
    static constexpr int OpRetorno = 98318;
    void SetUp() override
    {
        // Has to run first: several statements below are updates on cstpiscofins, fpe and est, and
        // an update that finds no row changes nothing and raises no error.
        EntradaTeste::SetUp();
        // The statements run in list order, with the nf rows before their nfi rows. Three values
        // come back in the expected results: CFOP 1102 turns into 5202 through cfop_devolucao,
        // PIS/COFINS code 50 turns into 49 through cstpiscofins_cstdevol, and the sequence at 500
        // with series 2 makes the first return number 501/2. Stock of 1000 is far above the
        // entries, so it does not limit the returns.
        for (const char *sql : {
                 "update cstpiscofins set cstpiscofins_cstdevol = '49' where cstpiscofins_regtribcod = 9830 and cstpiscofins_cod = '50'",
                 "update fpe set fpecodproforn = 'A100' where fpeprocod = 98301 and fpeforparcod = 9831",
                 "update fpe set fpecodproforn = 'B200' where fpeprocod = 98302 and fpeforparcod = 9831",
                 "insert into cfop (cfopcod, cfopdes, cfopnat, cfop_devolucao) values (1102, 'COMPRA', 'E', 5202), (5202, 'DEVOLUCAO DE COMPRA', 'S', null) "
                 "on conflict (cfopcod) do update set cfopnat = excluded.cfopnat, cfop_devolucao = excluded.cfop_devolucao",
                 "insert into opnf (opnfcod, opnfdes, opnfsta, opnfnat, opnftopnfcod, opnftipoemissaonf, opnfsit, opnfesp, opnfcfopcode, opnfcfopcodi) values "
                 "(98318, 'DEVOLUCAO AO FORNECEDOR', 'G', 'S', 'DF', 'P', 'A', 'NF', 5202, 6202)",
                 "insert into lay (laycod, laydes) values (9830, 'NFE') on conflict do nothing",
                 "insert into el (elempparcod, ellaycod, elseq, elserie) values (9830, 9830, 500, '2')",
                 "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (9830, 98318, 9830)",
                 "insert into tdvnf (tdvnf_id, tdvnf_descricao) values (9830, 'AVARIA NO CARREGAMENTO') on conflict do nothing",
                 "update est set estqtde = 1000 where estempparcod = 9830",
                 // two entries of the supplier: 10 of 98302 ten days ago, 25 five days ago
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, nfdtemi, nfvl) values "
                 "(98401, 9830, 9831, 1001, '1', 98316, 'SA', 'T', current_date - 10, 100), "
                 "(98402, 9830, 9831, 1002, '1', 98316, 'SA', 'T', current_date - 5, 250)",
                 "insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod, nfiuvedes, nfiuveun, "
                 "nfiuvemult, nfiqtde, nfivlunit, nfivl, nfibcicms, nfialiqicms, nfivlicms, nfialiqpis, nfivlpis, nfialiqcofins, nfivlcofins, nficfopcod, "
                 "nficstcod, nficstpiscofinscod) values "
                 "(98401, 9830, 9831, 1001, '1', 1, 98302, 98302, 'UNIDADE', 'UN', 1, 10, 10, 100, 100, 18, 18, 1.65, 1.65, 7.6, 7.6, 1102, '000', '50'), "
                 "(98402, 9830, 9831, 1002, '1', 1, 98302, 98302, 'UNIDADE', 'UN', 1, 25, 10, 250, 250, 18, 45, 1.65, 4.13, 7.6, 19, 1102, '000', '50')"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    // Gives a service with its header filled in, ready for Calcular and then Gravar. A test that
    // needs a bad header changes the field afterwards, as is done with Operacao. The Avisar
    // callback captures the fixture, so the service must not be kept longer than the test.
    TServicoDevolucaoCarregamento Servico()
    {
        TServicoDevolucaoCarregamento s;
        s.Fornecedor = Fornecedor;
        s.Operacao = OpRetorno;
        s.Motivo = 9830;
        // Becomes the first line of the invoice's nfobs; the reference to the entry invoice is
        // added after it.
        s.Observacao = QStringLiteral("DEVOLVIDO NO CARREGAMENTO 77");
        s.Avisar = [this](const QString &t) { avisos << t; };
        return s;
    }
    // Messages the service sends through Avisar, in order. GoogleTest builds a new fixture object
    // for each test, so the list starts empty.
    QStringList avisos;
};

// The point is accepted as a thousands separator and the comma as the decimal one. So "1.000" is
// one thousand, while "10.5" and "12.50" are refused instead of being read as 105 or 1250. Empty
// text, a second comma and a minus sign are refused too.
TEST_F(DevolucaoCarregamentoTest, QuantidadeSoNaFormaBrasileira)
{
    const struct {
        const char *texto;
        bool valida;
        // Compared just for the accepted texts. For the refused ones the "0" fills the column, and
        // nothing is asserted about what LerQuantidadeBR leaves in its output.
        const char *valor;
    } casos[] = {{"12,5", true, "12.5"}, {"1.000", true, "1000"}, {"1.250,5", true, "1250.5"}, {"30", true, "30"},
                 {"10.5", false, "0"},   {"", false, "0"},       {"1,2,3", false, "0"},     {"-3", false, "0"}, {"12.50", false, "0"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        Decimal v;
        EXPECT_EQ(LerQuantidadeBR(QString::fromLatin1(c.texto), v), c.valida);
        if (c.valida) { EXPECT_EQ(v, DcDec(c.valor)); }
    }
}

TEST_F(DevolucaoCarregamentoTest, ArquivoDoMapaCriticadoERaizConferida)
{
    // B200 comes before A100 here, the reverse of the product codes 98302 and 98301, so the checks
    // on itens[0] and itens[1] also show that the order of the file is kept.
    const TMapaCarregamento m = LerMapaCarregamento(DcMapa({{"B200", "30"}, {"A100", "1.000"}}));
    EXPECT_EQ(m.carregamento, QStringLiteral("77"));
    ASSERT_EQ(m.produtos.size(), 2u);
    const TImportacaoMapa ok = ImportarMapaCarregamento(m, Fornecedor, Empresa);
    EXPECT_EQ(ok.criticas, 0);
    ASSERT_EQ(ok.itens.size(), 2u);
    // The supplier's code B200 was turned into the product code 98302 through fpecodproforn, which
    // SetUp filled in for this supplier.
    EXPECT_EQ(ok.itens[0].produto, 98302);
    EXPECT_EQ(ok.itens[1].qtde, Decimal(1000));
    EXPECT_EQ(ok.log.last(), QStringLiteral("NÚMERO DE CRÍTICAS ENCONTRADAS: 0"));
    EXPECT_TRUE(ok.log.contains(QStringLiteral("1-CARREGAMENTO: 77-14/12/2026")));
    // an unknown code and a quantity "10.5" are critiques: the loading items are not replaced
    const TImportacaoMapa ruim = ImportarMapaCarregamento(LerMapaCarregamento(DcMapa({{"ZZ9", "3"}, {"B200", "10.5"}})), Fornecedor, Empresa);
    // One critique for each bad line. B200 is a known code, so its critique can come from the
    // quantity alone.
    EXPECT_EQ(ruim.criticas, 2);
    EXPECT_TRUE(ruim.itens.empty());
    // The log is joined before the search because contains on a QStringList matches a whole line,
    // and here a fragment of a line is wanted.
    EXPECT_TRUE(ruim.log.join(QLatin1Char('\n')).contains(QStringLiteral("NAO CADASTR |ZZ9")));
    EXPECT_TRUE(ruim.log.join(QLatin1Char('\n')).contains(QStringLiteral("QTDE INVALID|B200")));
    // another root, a DTD, a broken file
    for (const QByteArray &x : {DcMapa({{"B200", "1"}}, "LOADMAP"),
                                QByteArray("<?xml version=\"1.0\"?><!DOCTYPE MAPA [<!ENTITY x \"y\">]><MAPA><NUMCAR>&x;</NUMCAR></MAPA>"),
                                QByteArray("<MAPA><PRODUTO>")}) {
        SCOPED_TRACE(x.toStdString());
        EXPECT_THROW(LerMapaCarregamento(x), Excecao);
    }
    // a map without products empties the loading items
    const TImportacaoMapa vazio = ImportarMapaCarregamento(LerMapaCarregamento(DcMapa({})), Fornecedor, Empresa);
    // An empty item list has two meanings, told apart by criticas: with 2 critiques above the
    // import was refused, with 0 here it succeeded and the list is really empty.
    EXPECT_EQ(vazio.criticas, 0);
    EXPECT_TRUE(vazio.itens.empty());
}

// Follows 30 units from the map to the saved invoices: 10 from entry 98401 and 20 from 98402, then
// a second calculation that has to take the saved returns into account.
TEST_F(DevolucaoCarregamentoTest, TrintaContraDezEVinteECincoDaoDuasNotas)
{
    // Not const, since Calcular writes its results back into the items (qtdeDisponivel, notas,
    // sobra) and can also remove items from the vector.
    std::vector<TItemCarregamento> itens = ImportarMapaCarregamento(LerMapaCarregamento(DcMapa({{"B200", "30"}})), Fornecedor, Empresa).itens;
    auto s = Servico();
    const auto dev = s.Calcular(itens);
    ASSERT_EQ(dev.size(), 2u);
    EXPECT_EQ(dev[0].notaEntrada, 98401);
    EXPECT_EQ(dev[0].qtdeDevol, Decimal(10));
    EXPECT_EQ(dev[1].notaEntrada, 98402);
    EXPECT_EQ(dev[1].qtdeDevol, Decimal(20));
    // The whole returnable quantity, 10 + 25, and not the 30 that were used.
    EXPECT_EQ(itens[0].qtdeDisponivel, Decimal(35));
    EXPECT_EQ(itens[0].notas, 2);
    EXPECT_TRUE(TServicoDevolucaoCarregamento::Sobras(itens).isEmpty());

    const auto notas = s.Gravar(dev);
    ASSERT_EQ(notas.size(), 2u);
    // Joins number, series, returned entry, status and reason of each invoice. The sequence stood
    // at 500, so the returns are 501 and 502 in the series 2 of the el row, and nfdevolnfcod links
    // each one to its own entry.
    EXPECT_EQ(DcTexto(QStringLiteral("select string_agg(nfnum || '/' || nfserie || ':' || nfdevolnfcod || ':' || nfsta || ':' || nfmotivdevolnfcod, ',' "
                                     "order by nfnum) from nf where nfdevolnfcod in (98401, 98402)")),
              QStringLiteral("501/2:98401:FT:9830,502/2:98402:FT:9830"));
    // The item rows carry the codes for the return, 5202 and 49, and not the 1102 and 50 of the
    // entry rows they are copied from.
    EXPECT_EQ(DcTexto(QStringLiteral("select string_agg(cast(nfiqtde as numeric(15,2)) || ':' || nficfopcod || ':' || nficstpiscofinscod, ',' "
                                     "order by nfiqtde) from nfi where nfinfcod in (select nfcod from nf where nfdevolnfcod in (98401, 98402))")),
              QStringLiteral("10.00:5202:49,20.00:5202:49"));
    // One outgoing stock movement for each of the two invoice items.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvnatcod = 'S' and estmvhistorico = 'DEVOLUÇÃO PARA FORNECEDOR POR CARREGAMENTO'")), 2);
    // Each invoice also gets its nfe row, with the key still empty at this point.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfe where nfechave = '' and nfenfcod in (select nfcod from nf where nfdevolnfcod in (98401, 98402))")), 2);
    // Compared by its beginning because the entry's date follows, and that depends on the day the
    // test runs.
    EXPECT_TRUE(DcTexto(QStringLiteral("select nfobs from nf where nfdevolnfcod = 98402"))
                    .startsWith(QStringLiteral("DEVOLVIDO NO CARREGAMENTO 77\r\nRetorno referente à Nota: 1002  Serie:1  De : ")));
    // 20 of the 25 units were returned: 250 x 20 / 25 = 200.00 for the goods and 45 x 20 / 25 =
    // 36.00 for the ICMS.
    EXPECT_EQ(DcTexto(QStringLiteral("select cast(nfvl as numeric(15,2)) || '/' || cast(nfvlicms as numeric(15,2)) from nf where nfdevolnfcod = 98402")),
              QStringLiteral("200.00/36.00"));
    // what is left of the entries afterwards: 5 of the second; 6 asked leaves 1 over
    std::vector<TItemCarregamento> outra = ImportarMapaCarregamento(LerMapaCarregamento(DcMapa({{"B200", "6"}})), Fornecedor, Empresa).itens;
    // The same service object is used again, so the figures must be read anew from the database.
    // Entry 98401 has 10 - 10 = 0 left and drops out of the result, which is why there is a single
    // line.
    const auto resto = s.Calcular(outra);
    ASSERT_EQ(resto.size(), 1u);
    EXPECT_EQ(resto[0].notaEntrada, 98402);
    EXPECT_EQ(resto[0].qtdeDevol, Decimal(5));
    EXPECT_EQ(outra[0].sobra, Decimal(1));
}

// Returns 3 of the 12 units of an entry and expects a quarter of each value. The factor is 3 / 12
// on nfiqtde; the unit multiplier of 6 does not enter into it.
TEST_F(DevolucaoCarregamentoTest, ValoresProporcionaisIcmsPisECofins)
{
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, nfdtemi, nfvl) values "
                                   "(98403, 9830, 9831, 1003, '1', 98316, 'SA', 'T', current_date - 20, 1000)"));
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod, nfiuvedes, "
                                   "nfiuveun, nfiuvemult, nfiqtde, nfivlunit, nfivl, nfibcicms, nfialiqicms, nfivlicms, nfialiqpis, nfivlpis, nfialiqcofins, "
                                   "nfivlcofins, nficfopcod, nficstcod, nficstpiscofinscod) values "
                                   "(98403, 9830, 9831, 1003, '1', 1, 98301, 98301, 'FARDO', 'FD', 6, 12, 83.3333, 1000, 666.67, 18, 120, 1.65, 16.5, 7.6, "
                                   "76, 1102, '000', '50')"));
    // Built by hand instead of through a map. The values after the quantity start empty, since
    // they are results of the calculation.
    std::vector<TItemCarregamento> itens{{98301, QStringLiteral("REF1"), QStringLiteral("A100"), QStringLiteral("ARROZ ENTRADA"), Decimal(3), {}, 0, {}}};
    auto s = Servico();
    const auto dev = s.Calcular(itens);
    ASSERT_EQ(dev.size(), 1u);
    s.Gravar(dev);
    // A quarter of the entry row: ICMS 120 gives 30.00, COFINS 76 gives 19.00, total 1000 gives
    // 250.00 and base 666.67 gives 166.67. PIS is the edge case: 16.5 / 4 is 4.125 and 4.12 is
    // expected, so the half cent is not rounded up.
    EXPECT_EQ(DcTexto(QStringLiteral("select concat_ws('|', cast(nfivlicms as numeric(15,2)), cast(nfivlpis as numeric(15,2)), cast(nfivlcofins as numeric(15,2)), "
                                     "cast(nfivl as numeric(15,2)), cast(nfibcicms as numeric(15,2))) from nfi join nf on nfcod = nfinfcod "
                                     "where nfdevolnfcod = 98403")),
              QStringLiteral("30.00|4.12|19.00|250.00|166.67"));
}

// Covers what cannot be returned: a quantity above the entries is reported and not refused, an
// empty list is refused when saving, and an item whose tax step fails is dropped with a message.
TEST_F(DevolucaoCarregamentoTest, SobraNomeadaEListaVaziaRecusada)
{
    std::vector<TItemCarregamento> itens = ImportarMapaCarregamento(LerMapaCarregamento(DcMapa({{"B200", "50"}})), Fornecedor, Empresa).itens;
    auto s = Servico();
    const auto dev = s.Calcular(itens);
    EXPECT_EQ(itens[0].qtdeDisponivel, Decimal(35));
    // 50 asked less the 35 available.
    EXPECT_EQ(itens[0].sobra, Decimal(15));
    // The name shown is the product's own description, not the FEIJAO DO FORNECEDOR that came in
    // the map.
    EXPECT_EQ(TServicoDevolucaoCarregamento::Sobras(itens), QStringLiteral("Produto: 98302 - FEIJAO ENTRADA Qtde. sem nota: 15"));
    try {
        s.Gravar({});
        // Reached just when Gravar returns normally; without it the test would pass even if an
        // empty list were accepted.
        ADD_FAILURE() << "saved";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Informe os itens da nota fiscal importando o arquivo XML."));
    }
    // no operation: each copy fails at the tax step and its loading item is dropped
    s.Operacao = 0;
    // A copy, because Calcular removes the failed item from the vector it is given.
    std::vector<TItemCarregamento> sem = itens;
    EXPECT_TRUE(s.Calcular(sem).empty());
    EXPECT_TRUE(sem.empty());
    EXPECT_TRUE(avisos.last().startsWith(QStringLiteral("Não foi possível encontrar um CFOP reverso referente ao cfop: 1102")));
}

// The four cases fix the order and the limits of the checks. 6 against a stock of 5 gives the
// stock message although 20 are returnable; 9 passes the stock of 10 and fails on the 8
// returnable; exactly 8 is accepted; zero has a message of its own. An empty text means accepted.
TEST_F(DevolucaoCarregamentoTest, ListaManualConfereEstoqueDepoisDevolvivel)
{
    const struct {
        const char *estoque, *devolvivel, *qtde, *mensagem;
    } casos[] = {
        {"5", "20", "6", "A quantidade informada é maior que a quantidade disponível."},
        {"10", "8", "9", "A quantidade informada é maior que a quantidade disponível para Devolução ."},
        {"10", "8", "8", ""},
        {"10", "8", "0", "A quantidade deve ser maior que zero."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.qtde);
        EXPECT_EQ(ConferirQuantidadeManual(98302, DcDec(c.estoque), DcDec(c.devolvivel), DcDec(c.qtde)), QString::fromUtf8(c.mensagem));
    }
    // The two limits the manual list works with, read from the fixture: 10 + 25 returnable, and
    // the stock of 1000 set in SetUp.
    EXPECT_EQ(QuantidadeDevolvivelProduto(Fornecedor, Empresa, 98302), Decimal(35));
    EXPECT_EQ(EstoqueDisponivelDevolucao(Fornecedor, Empresa, 98302), Decimal(1000));
}

// More entries than the first read takes: one without date (first), one with two rows of the
// product (summed), one already returned beyond its quantity (left out, taking nothing from the
// total), then 67 of 1 unit, all older than the fixture's 10 and 25.
TEST_F(DevolucaoCarregamentoTest, MuitasEntradasNaOrdemComOTotalDeTodas)
{
    // Creates invoices 98500 to 98569 with 1 unit each. 98500 has no date, 98501 gets a second row
    // and so has 2, and 98502 gets a return of 3 against its 1. What remains is 1 + 2 + 67 = 70,
    // and with the fixture's 35 the total is 105.
    for (const char *sql : {
             "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, nfdtemi) "
             "select 98500 + g, 9830, 9831, 2000 + g, '1', 98316, 'SA', 'T', case when g = 0 then null else current_date - 200 + g end "
             "from generate_series(0, 69) g",
             "insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiuvecod, nfiuvemult, nfiqtde, nfivl) "
             "select 98500 + g, 1, 98302, 98302, 1, 1, 10 from generate_series(0, 69) g",
             "insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiuvecod, nfiuvemult, nfiqtde, nfivl) values (98501, 2, 98302, 98302, 1, 1, 10)",
             "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdevolnfcod) "
             "values (98600, 9830, 9831, 3000, '2', 98318, 'FT', 98502)",
             "insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiuvecod, nfiqtde) values (98600, 1, 98302, 98302, 3)"})
        ExecutarComando(QString::fromUtf8(sql));
    const struct {
        const char *ate;
        // Lines expected until the running sum reaches ate. For 69 it is 1 + 2 + 66, ending at
        // 98568; for all entries it is 2 + 67 + the fixture's 2 = 71.
        size_t linhas;
        int primeira, ultima;
    } casos[] = {
        {"3", 2, 98500, 98501},      // 1 + 2 cover it
        {"69", 68, 98500, 98568},    // beyond the first read: 1 + 2 + 66
        {"200", 71, 98500, 98402},   // more than there is: every entry
        {"0", 71, 98500, 98402},     // nothing asked: every entry
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ate);
        // The 0 in the fourth argument means all entries of the product; further down an invoice
        // code in that place restricts the reading to that one entry.
        const auto d = TServicoDevolucaoFornecedor::Devolviveis(Fornecedor, Empresa, 98302, 0, DcDec(c.ate));
        ASSERT_EQ(d.size(), c.linhas);
        EXPECT_EQ(d.front().nfcod, c.primeira);
        EXPECT_EQ(d.back().nfcod, c.ultima);
        // Position 1 is entry 98501, whose two rows of 1 unit and value 10 must come back as a
        // single line of 2 units and value 20.
        EXPECT_EQ(d[1].qtdeDisponivel, Decimal(2));
        EXPECT_EQ(d[1].qtdeNota, Decimal(2));
        EXPECT_EQ(d[1].valor, Decimal(20));
        for (const auto &x : d) {
            EXPECT_NE(x.nfcod, 98502);
            // Every line carries the total of all entries, even when the list stops after two
            // lines. 98502 counts as zero: if its 1 - 3 = -2 were added, the total would be 103.
            EXPECT_EQ(x.totalDisponivel, Decimal(105));
            EXPECT_EQ(x.totalBase, Decimal(105));
        }
        // 98503 follows 98501 directly because 98502 is left out. The guard is needed since the
        // first case returns two lines and has no index 2.
        if (d.size() > 2) { EXPECT_EQ(d[2].nfcod, 98503); }
    }
    EXPECT_EQ(QuantidadeDevolvivelProduto(Fornecedor, Empresa, 98302), Decimal(105));
    // one entry alone
    const auto so = TServicoDevolucaoFornecedor::Devolviveis(Fornecedor, Empresa, 98302, 98402);
    ASSERT_EQ(so.size(), 1u);
    EXPECT_EQ(so[0].qtdeDisponivel, Decimal(25));
    // With one entry chosen the total covers that entry alone, 25 and not 35.
    EXPECT_EQ(so[0].totalDisponivel, Decimal(25));
}

// The saving of several invoices is all or nothing: an error in the second one must also undo the
// first one, its stock movement and the invoice number it took.
TEST_F(DevolucaoCarregamentoTest, FalhaNaSegundaNotaNaoDeixaNada)
{
    // The trigger lets the return of 98401 through and fails on that of 98402, so the error comes
    // when part of the work has already been written.
    ExecutarComando(QStringLiteral("create function f_falha_devcar() returns trigger language plpgsql as $$ begin "
                                   "if new.nfdevolnfcod = 98402 then raise exception 'falha forçada na segunda nota'; end if; return new; end; $$"));
    ExecutarComando(QStringLiteral("create trigger falha_devcar before insert on nf for each row execute function f_falha_devcar()"));
    std::vector<TItemCarregamento> itens = ImportarMapaCarregamento(LerMapaCarregamento(DcMapa({{"B200", "30"}})), Fornecedor, Empresa).itens;
    auto s = Servico();
    const auto dev = s.Calcular(itens);
    // Counted before the failed save, so that the comparison does not depend on movements the
    // fixture may already have.
    const int movimentos = Contar(QStringLiteral("select count(*) from estmv"));
    EXPECT_THROW(s.Gravar(dev), Excecao);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfdevolnfcod in (98401, 98402)")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv")), movimentos);
    // The sequence is back at 500. If the number were taken outside the transaction, the failed
    // attempt would leave a gap in the numbering.
    EXPECT_EQ(Contar(QStringLiteral("select elseq from el where elempparcod = 9830 and ellaycod = 9830")), 500);
    // once the failure is gone, saving again writes once
    ExecutarComando(QStringLiteral("drop trigger falha_devcar on nf"));
    // The same calculated list is saved again: the failed attempt must not have left it unusable
    // or partly marked as done.
    EXPECT_EQ(s.Gravar(dev).size(), 2u);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfdevolnfcod in (98401, 98402)")), 2);
}

// Two users hold the same calculation for the last 10 units of entry 98401, and just one of the
// returns may be written.
TEST_F(DevolucaoCarregamentoTest, DoisUsuariosDevolvemOsUltimosDezDeUmaNota)
{
    std::vector<TItemCarregamento> itens{{98302, QStringLiteral("REF2"), QStringLiteral("B200"), QStringLiteral("FEIJAO ENTRADA"), Decimal(10), {}, 0, {}}};
    auto s = Servico();
    // Calculated while the 10 units are still free. The result is out of date once the other user
    // returns them, so the refusal has to come from a check made again inside Gravar.
    const auto dev = s.Calcular(itens);
    ASSERT_EQ(dev.size(), 1u);
    ASSERT_EQ(dev[0].notaEntrada, 98401);
    // the other user returns the same 10 and holds the entry invoice locked
    TOutraEstacaoTeste outra(QStringLiteral("usuario2"),
                             {"select nfcod from nf where nfcod = 98401 for update",
                              "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdevolnfcod) values "
                              "(98499, 9830, 9831, 9999, '2', 98318, 'FT', 98401)",
                              "insert into nfi (nfinfcod, nfinfempparcod, nfiseq, nfiprocod, nfiuvecod, nfiqtde) values (98499, 9830, 1, 98302, 98302, 10)"});
    try {
        s.Gravar(dev);
        ADD_FAILURE() << "returned twice";
    } catch (const Excecao &e) {
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("A Quantidade a devolver deve ser menor ou igual à Quantidade disponível para devolução!")))
            << e.mensagem().toStdString();
    }
    // Finishes the other user's session before counting. The one return found is then invoice
    // 98499, written by that user.
    outra.concluir();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfdevolnfcod = 98401")), 1);
}

// The same data, driven through the form. Answers to dialogs are queued in RespondedorDialogos
// before the action that opens them, because the dialog is answered while the click or the field's
// handler is still running.
class FormDevFornCarTest : public DevolucaoCarregamentoTest {
public:
    void SetUp() override
    {
        DevolucaoCarregamentoTest::SetUp();
        // The responder is one shared instance, so answers and texts left by an earlier test would
        // otherwise be used here.
        RespondedorDialogos::instancia().limpar();
        UsuarioLogado = QStringLiteral("entrada98");
        ExecutarComando(QStringLiteral("insert into usu (usulogin, ususenha, usufunparcod) values ('entrada98', '', 9834) on conflict do nothing"));
        // The rights are given for the key formdevforncar, the same one the tests pass to
        // definirChaveMenu; the two must stay equal.
        DarDireitos(UsuarioLogado, QStringLiteral("formdevforncar"), true, true, true);
    }
    // Checks both directions after each test: no dialog appeared without a queued answer, and no
    // queued answer was left unused, which would mean that an expected dialog did not appear.
    void TearDown() override
    {
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0) << RespondedorDialogos::instancia().textos().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
    }
    // Imitates the user typing and leaving the field. In Qt setText does not emit editingFinished,
    // so the signal is emitted by hand; the form's handler runs inside this call.
    static void sair(QLineEdit *e, const QString &t)
    {
        e->setText(t);
        Q_EMIT e->editingFinished();
    }
    // Opens the form with a new return started and its header filled. The order matters: tbNovo
    // starts the editing, and the operation has to come before the supplier, because the form
    // refuses a supplier while no operation is given.
    TFormDevFornCar *Abrir()
    {
        auto *f = new TFormDevFornCar;
        f->definirChaveMenu(QStringLiteral("formdevforncar"));
        f->show();
        f->tbNovo->click();
        sair(f->EditOpnfCod, QStringLiteral("98318"));
        sair(f->EditFornCod, QStringLiteral("9831"));
        sair(f->EdittdvnfCod, QStringLiteral("9830"));
        return f;
    }
    // Holds the map file for the import; the folder and its contents are deleted together with the
    // fixture.
    QTemporaryDir pasta;
};

TEST_F(FormDevFornCarTest, MapaImportadoDevolvidoEmDuasNotas)
{
    auto &r = RespondedorDialogos::instancia();
    auto *f = Abrir();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Devolução para Fornecedor por Carregamento"));
    EXPECT_EQ(f->PanelTitulo->text(), QStringLiteral("DEVOLUÇÃO FORNECEDOR CARREGAMENTO [v23.08.23.01]"));
    EXPECT_EQ(f->EditOpNFDes->text(), QStringLiteral("DEVOLUCAO AO FORNECEDOR - G"));
    EXPECT_FALSE(f->tbImprimir->isEnabled());
    const QString arquivo = pasta.filePath(QStringLiteral("mapa.xml"));
    QFile a(arquivo);
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    a.write(DcMapa({{"B200", "50"}}));
    // Closed before the import so that the buffered content is on disk when the form reads the
    // file.
    a.close();
    // Takes the place of the file dialog and hands the path straight to the form.
    f->EscolherArquivo = [arquivo] { return arquivo; };
    r.responder(QStringLiteral("OK"));
    f->bbCapturarXML->click();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Nenhuma crítica encontrada. Arquivo importado com sucesso!")));
    EXPECT_EQ(f->EditCarCod->text(), QStringLiteral("77"));
    ASSERT_EQ(f->GridItensCar->rowCount(), 1);
    // Columns 5 and 6 show the results Calcular wrote into the item: 35 available, spread over 2
    // entry invoices.
    EXPECT_EQ(f->GridItensCar->item(0, 5)->text(), QStringLiteral("35"));
    EXPECT_EQ(f->GridItensCar->item(0, 6)->text(), QStringLiteral("2"));
    EXPECT_EQ(f->GridCab->rowCount(), 2);
    // There are two invoices with one item each but a single row here, so this grid lists the
    // items of one invoice at a time.
    EXPECT_EQ(f->GridNFI->rowCount(), 1);
    EXPECT_TRUE(f->MemoLog->toPlainText().contains(QStringLiteral("NÚMERO DE CRÍTICAS ENCONTRADAS: 0")));
    // the supplier is locked while items are listed
    r.responder(QStringLiteral("OK"));
    // The refused code 9832 is replaced by the earlier 9831, so the items listed and the supplier
    // shown still belong together.
    sair(f->EditFornCod, QStringLiteral("9832"));
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("O fornecedor não pode ser alterado quando se tem item lançado!")));
    EXPECT_EQ(f->EditFornCod->text(), QStringLiteral("9831"));
    // the 15 left over are named before saving; "Não" saves nothing
    r.responder(QStringLiteral("Não"));
    f->tbGravar->click();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Qtde. sem nota: 15"))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfdevolnfcod in (98401, 98402)")), 0);
    // Two answers for one click, used in order: the first confirms going on with 15 units left
    // over, the second closes the success message.
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    f->tbGravar->click();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Nota Cadastrada com sucesso.")));
    EXPECT_EQ(f->NotasGravadas().size(), 2u);
    EXPECT_FALSE(f->tbGravar->isEnabled());
    EXPECT_TRUE(f->tbNovo->isEnabled());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfdevolnfcod in (98401, 98402) and nfmotivdevolnfcod = 9830")), 2);
    f->close();
}

// Each step is tried with something it needs missing, and the message shows which check comes
// first.
TEST_F(FormDevFornCarTest, ImportacaoPedeCabecalhoEEscDesiste)
{
    auto &r = RespondedorDialogos::instancia();
    auto *f = new TFormDevFornCar;
    f->definirChaveMenu(QStringLiteral("formdevforncar"));
    f->show();
    EXPECT_FALSE(f->bbCapturarXML->isEnabled());
    f->tbNovo->click();
    // Set when the file choice is called. It has to stay false, which shows that the header is
    // checked before the user is asked for a file.
    bool escolheu = false;
    f->EscolherArquivo = [&escolheu] {
        escolheu = true;
        return QString();
    };
    r.responder(QStringLiteral("OK"));
    f->bbCapturarXML->click();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Informe a operação.")));
    EXPECT_FALSE(escolheu);
    // the supplier needs the operation first
    r.responder(QStringLiteral("OK"));
    sair(f->EditFornCod, QStringLiteral("9831"));
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Informe a operação desta nota fiscal.")));
    EXPECT_TRUE(f->EditFornCod->text().isEmpty());
    r.responder(QStringLiteral("OK"));
    f->bbInserirManual->click();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Selecione o fornecedor.")));
    // an empty list is not saved
    r.responder(QStringLiteral("OK"));
    // The header is still blank too, yet the message is about the items, so the empty list is
    // reported first.
    f->tbGravar->click();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Informe os itens da nota fiscal importando o arquivo XML.")));
    // Esc while editing gives up after the question
    sair(f->EditOpnfCod, QStringLiteral("98318"));
    r.responder(QStringLiteral("Sim"));
    int tecla = Qt::Key_Escape;
    f->FormKeyDown(f, tecla, Qt::NoModifier);
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Deseja realmente desistir da operação?")));
    // Giving up ends the editing and clears the header, so nothing of the abandoned return remains
    // for the next one.
    EXPECT_FALSE(f->tbGravar->isEnabled());
    EXPECT_TRUE(f->EditOpnfCod->text().isEmpty());
    f->close();
}

// Takes a product from the manual list to the calculated return. The checks of
// ConferirQuantidadeManual are met here through the dialog, with 1000 in stock and 35 returnable.
TEST_F(FormDevFornCarTest, ListaManualConfereQuantidadesEVaiParaOCarregamento)
{
    auto &r = RespondedorDialogos::instancia();
    auto *f = Abrir();
    QStringList vistos;
    // Runs in place of showing the dialog, so the test can work on its fields directly. Returning
    // true stands for accepting the list, after which the form takes over the items.
    f->ExibirInserir = [&](TFormDevFornCarInserir &d) {
        EXPECT_EQ(d.Fornecedor, 9831);
        EXPECT_EQ(d.PanelTitulo->text(), QStringLiteral("INSERIR PRODUTOS MANUALMENTE [v24.10.22.01]"));
        // the supplier's code of the product finds it
        sair(d.EditProCod, QStringLiteral("B200"));
        vistos << d.EditProCod->text() << d.EditProDes->text() << d.EditCodForn->text() << d.EditQtdeDisp->text() << d.EditQtdeDispDevol->text();
        // 36 is below the stock of 1000 but above the 35 returnable, so the second of the two
        // limits is the one that refuses it.
        d.EditQtdeEntr->setText(QStringLiteral("36"));
        r.responder(QStringLiteral("OK"));
        d.IncluiPro();
        vistos << r.ultimoTexto();
        d.EditQtdeEntr->setText(QStringLiteral("12,5"));
        d.IncluiPro();
        // One row: the refused 36 added nothing and the 12,5 was accepted. The cleared product
        // code leaves the dialog ready for the next product.
        EXPECT_EQ(d.QueryProd->rowCount(), 1);
        EXPECT_TRUE(d.EditProCod->text().isEmpty());
        return true;
    };
    f->bbInserirManual->click();
    // Five fields and one message. This also proves that the replacement ran; if the dialog had
    // not been opened, the checks inside it would have been skipped unnoticed.
    ASSERT_EQ(vistos.size(), 6);
    EXPECT_EQ(vistos[0], QStringLiteral("98302"));
    EXPECT_EQ(vistos[1], QStringLiteral("FEIJAO ENTRADA"));
    EXPECT_EQ(vistos[2], QStringLiteral("B200"));
    EXPECT_EQ(vistos[3], QStringLiteral("1000"));
    EXPECT_EQ(vistos[4], QStringLiteral("35,00"));
    EXPECT_TRUE(vistos[5].contains(QStringLiteral("A quantidade informada é maior que a quantidade disponível para Devolução .")));
    ASSERT_EQ(f->ItensCarregamento().size(), 1u);
    EXPECT_EQ(f->ItensCarregamento()[0].qtde, DcDec("12.5"));
    EXPECT_EQ(f->ItensDevolucao().size(), 2u);   // 10 of the first entry, 2,5 of the second
    // closing with the return typed asks to save it; No leaves writing nothing
    r.limpar();
    r.responder(QStringLiteral("Não"));
    f->close();
    // Compared by its ending, as the recorded text may have something before the question.
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja salvar alterações antes de sair?"))) << r.ultimoTexto().toStdString();
}

TEST_F(FormDevFornCarTest, CodigoInexistenteAbreALista)
{
    auto &r = RespondedorDialogos::instancia();
    auto *f = new TFormDevFornCar;
    f->definirChaveMenu(QStringLiteral("formdevforncar"));
    f->show();
    f->tbNovo->click();
    // an operation that is not a return: the list opens; given up, the code is cleared
    r.responderCom([](QWidget *d) { QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection); });
    // 98316 is the operation of the entry invoices, so the code is in use but does not serve for a
    // return.
    sair(f->EditOpnfCod, QStringLiteral("98316"));
    EXPECT_TRUE(f->EditOpnfCod->text().isEmpty());
    EXPECT_TRUE(f->EditOpNFDes->text().isEmpty());
    // a space in a code edit opens its list and is not typed
    const int antes = r.textos().size();
    r.responderCom([](QWidget *d) { QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection); });
    QTest::keyClick(f->EditVeiCod, Qt::Key_Space);
    // Exactly one more dialog was recorded, so the space opened the list once.
    EXPECT_EQ(r.textos().size(), antes + 1);
    EXPECT_TRUE(f->EditVeiCod->text().isEmpty());
    // the code edits take digits (and a comma) only
    for (QLineEdit *e : {f->EditOpnfCod, f->EditFornCod, f->EdittdvnfCod, f->EditTranspCod, f->EditVeiCod}) {
        e->clear();
        e->setFocus();
        // Sent key by key, because setText would not pass through the handling of typed keys. From
        // "9a8-3." the letter, the hyphen and the point are dropped and 983 remains.
        QTest::keyClicks(e, QStringLiteral("9a8-3."));
        EXPECT_EQ(e->text(), QStringLiteral("983")) << e->objectName().toStdString();
        e->clear();
    }
    // A new return is still open, so closing asks whether to save; without this answer TearDown
    // would count an unexpected dialog.
    r.responder(QStringLiteral("Não"));
    f->close();
}
