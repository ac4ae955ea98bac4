#include "FaturamentoTeste.h"

#include "framework/db/ConsultasSQL.h"
#include "sales/invoicing/FaturamentoCliente.h"

namespace {

// Counter orders ("FN", served for the counter's loading) invoiced by the client engine, and the
// same orders ("AA") by the server's order invoicing: both roads give the same invoice.
class FaturamentoClienteTest : public BaseFaturamento {
protected:
    static constexpr int Grupo = 9101;

    void SetUp() override
    {
        BaseFaturamento::SetUp();
        ExecutarComando(QStringLiteral("update cli set clicontricms = 'S' where cliparcod = 901"));
        ExecutarComando(QStringLiteral("insert into gt (gtcod, gtdes, gtaliqicms, gtcfopcod, gtcfopncontricms) values (9101, 'GRUPO', 18, 5102, 5102)"));
    }

    // A product of one unit packaging (code * 10 + 1), stock 5000 in the company, taxed by the group.
    static void Produto(int produto, int grupo = Grupo)
    {
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes, proncm) values (:0, 'PRODUTO ' || :1, '10063021')"), {produto, produto});
        ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uvemult, uvetipo, uveun) values (:0, :1, 'UNIDADE', 1, 'P', 'UN')"),
                        {produto * 10 + 1, produto});
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estusacontrolelote, estgtcode, estgtcodi) "
                                       "values (900, :0, 5000, 'N', :1, :2)"),
                        {produto, grupo, grupo});
    }

    struct Linha {
        int produto;
        double qtde;
        QString valor;   // unit price
    };
    // An order of the customer with the lines given, finalised at the counter ("FN") or approved
    // for the server's invoicing ("AA").
    static void Pedido(int pedido, const QList<Linha> &linhas, const QString &status = QStringLiteral("FN"), int cliente = 901)
    {
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcliparcod, pvopnfcod, pvplpgcod, pvtccod, pvsta, pvsit, pvbloq, "
                                       "pvcadhorario) values (:0, 900, :1, 9001, 9001, 9001, :2, 'APROVADO', 'N', localtimestamp)"),
                        {pedido, cliente, status});
        int seq = 0;
        for (const Linha &l : linhas)
            ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviqtdeatecar, "
                                           "pviuvemult, pvivlven, pviseq) values (:0, 900, :1, :2, :3, :4, :5, 1, :6, :7)"),
                            {pedido, l.produto, l.produto * 10 + 1, l.qtde, l.qtde, l.qtde, l.valor, ++seq});
        ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), pedido);
        ExecutarComando(QStringLiteral("update pv set pvvtatecar = (select sum(pviqtdeatecar * pvivlven) from pvi where pvipvcod = :0) "
                                       "where pvcod = :1"),
                        {pedido, pedido});
    }

    bool faturar(const QList<int> &pedidos)
    {
        TContextoFaturamento c;
        c.canal = QStringLiteral("balcao_pvvarejo");
        c.empresa = Empresa;
        cliente = TFaturamentoCliente{};
        return cliente.FaturarPedidos(c, pedidos);
    }
    static void faturarNoServidor(int pedido)
    {
        auto q = AbrirConsulta(QStringLiteral("select * from f_realizar_faturamento(903, 900, :0, 0, localtimestamp, localtimestamp, 0, 0, 0)"), pedido);
        ASSERT_GT(q->inteiro(QStringLiteral("nfcod")), 0) << q->texto(QStringLiteral("mensagem")).toStdString();
    }
    static QString texto(const QString &sql, const QVariant &a = QVariant()) { return ValorTexto(SelecionarValor(sql, a)); }

    TFaturamentoCliente cliente;
};

TEST_F(FaturamentoClienteTest, PedidoDeBalcaoViraNotaComICMSTituloEstoqueEStatus)
{
    for (int p : {9101, 9102, 9103}) Produto(p);
    Pedido(91101, {{9101, 1, QStringLiteral("100.00")}, {9102, 1, QStringLiteral("100.00")}, {9103, 1, QStringLiteral("100.00")}});

    ASSERT_TRUE(faturar({91101})) << cliente.erro().toStdString();
    ASSERT_EQ(cliente.notas().size(), 1);
    const int nota = cliente.notas().first();
    EXPECT_EQ(texto(QStringLiteral("select nfsta || '/' || nfmodelo || '/' || nfnum || '/' || nfserie || '/' || nfvlicms::numeric(15,2) "
                                   "|| '/' || nfvl || '/' || nfvc from nf where nfcod = :0"),
                    nota),
              QStringLiteral("FT/55/101/1/54.00/300.00/300.00"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfi where nfinfcod = :0 and nfibcicms = 100 and nfialiqicms = 18 and nficfopcod = 5102"), nota), 3);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfs join nf on nfsnfnum = nfnum and nfsnfserie = nfserie and nfsnfparcod = nfparcod "
                                    "and nfsnfempparcod = nfempparcod where nfcod = :0 and nfsnfsta = 'FT'"),
                     nota),
              1);
    EXPECT_EQ(texto(QStringLiteral("select string_agg(cprpgv || '@' || (cprpgdvenc - nfdtemi), ',' order by cprpgcod) "
                                   "from nf join cpr on cprnfcod = nfcod and cprvt = nfvc join cprpg on cprpgcprcod = cprcod "
                                   "and cprpgcprempparcod = cprempparcod where nfcod = :0"),
                    nota),
              QStringLiteral("100.00@30,100.00@60,100.00@90"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvnatcod = 'S' and estmvdoccod = :0"), nota), 3);
    EXPECT_EQ(Contar(QStringLiteral("select sum(estqtde)::integer from est where estempparcod = 900 and estprocod in (9101, 9102, 9103)")), 14997);
    EXPECT_EQ(texto(QStringLiteral("select pvsta || ':' || (select pvsobs from pvs where pvspvcod = pvcod and pvsdhf is null) from pv where pvcod = 91101")),
              QStringLiteral("FT:Pedido Faturado pelo sistema."));
}

// One table of tax cases, run on both roads: the same item and header values.
TEST_F(FaturamentoClienteTest, ImpostosDosItensIguaisNosDoisCaminhos)
{
    struct Caso {
        const char *nome;
        const char *grupo;   // the group's columns for the case
        const char *statusOperacao;
        double qtde;
        const char *unitario;
        // nfivl nfivldesc nfibcicms nfivlicms nfivoutros nfivisento nfibcicmsst nfivlicmsst
        const char *esperado;
    };
    const Caso casos[] = {
        {"base reduzida", "gtpercrbcicms = 61.11", "A", 1, "100.00", "100.00 0.00 61.11 10.9998 38.89 0.00 0.00 0.00"},
        {"pauta", "gtpauta = 2.50, gtaliqicms = 12", "A", 10, "7.00", "70.00 0.00 25.00 3.0000 0.00 0.00 0.00 0.00"},
        {"ST com IVA", "gtaliqicms = 12, gtaliqicmsret = 18, gtaliqiva = 40", "C", 1, "100.00",
         "100.00 0.00 100.00 12.0000 0.00 0.00 140.00 13.20"},
        {"ST sem operação contábil", "gtaliqicms = 12, gtaliqicmsret = 18, gtaliqiva = 40", "A", 1, "100.00",
         "100.00 0.00 100.00 12.0000 0.00 0.00 0.00 0.00"},
        {"pauta ST por unidade", "gtaliqicms = 12, gtaliqicmsret = 18, gtpautaret = 15", "C", 10, "10.00",
         "100.00 0.00 100.00 12.0000 0.00 0.00 150.00 15.00"},
        {"ST negativo vira zero", "gtaliqicmsret = 10", "GC", 1, "100.00", "100.00 0.00 100.00 18.0000 0.00 0.00 100.00 0.00"},
        {"isento", "gtisento = 'S'", "A", 1, "100.00", "100.00 0.00 0.00 0.0000 0.00 100.00 0.00 0.00"},
        {"desconto de isenção", "gt_perc_desconto_isencao = 10", "A", 1, "90.00", "99.00 9.00 90.00 16.2000 0.00 0.00 0.00 0.00"},
        {"alíquota zero", "gtaliqicms = 0", "A", 1, "100.00", "100.00 0.00 0.00 0.0000 100.00 0.00 0.00 0.00"},
    };
    Produto(9101);
    int pedido = 91200;
    for (const Caso &c : casos) {
        ExecutarComando(QStringLiteral("update gt set gtaliqicms = 18, gtpercrbcicms = null, gtpauta = null, gtaliqicmsret = null, gtaliqiva = null, "
                                       "gtpautaret = null, gtisento = 'N', gt_perc_desconto_isencao = null where gtcod = 9101"));
        ExecutarComando(QStringLiteral("update gt set %1 where gtcod = 9101").arg(QLatin1String(c.grupo)));
        ExecutarComando(QStringLiteral("update opnf set opnfsta = :0 where opnfcod = 9001"), QString::fromLatin1(c.statusOperacao));
        const int balcao = ++pedido;
        const int servidor = ++pedido;
        Pedido(balcao, {{9101, c.qtde, QString::fromLatin1(c.unitario)}});
        Pedido(servidor, {{9101, c.qtde, QString::fromLatin1(c.unitario)}}, QStringLiteral("AA"));
        ASSERT_TRUE(faturar({balcao})) << c.nome << ": " << cliente.erro().toStdString();
        faturarNoServidor(servidor);
        const QString sql = QStringLiteral(
            "select nfivl || ' ' || nfivldesc || ' ' || nfibcicms || ' ' || nfivlicms || ' ' || nfivoutros || ' ' || nfivisento "
            "|| ' ' || nfibcicmsst || ' ' || nfivlicmsst from nfi join nf on nfcod = nfinfcod where nfpvcod = :0");
        EXPECT_EQ(texto(sql, balcao), QString::fromUtf8(c.esperado)) << c.nome;
        EXPECT_EQ(texto(sql, servidor), QString::fromUtf8(c.esperado)) << c.nome;
        const QString cabecalho = QStringLiteral(
            "select nfvlpro || ' ' || nfvldesc || ' ' || nfbcicms || ' ' || nfvlicms || ' ' || nfvloutros || ' ' || nfvlisento || ' ' "
            "|| nfbcicmsst || ' ' || nfvlicmsst || ' ' || nfvl || ' ' || nfvc || ' ' || nfvicms from nf where nfpvcod = :0");
        EXPECT_EQ(texto(cabecalho, balcao), texto(cabecalho, servidor)) << c.nome;
    }
}

TEST_F(FaturamentoClienteTest, RetencaoDeFreteEParcelasSomamOTotal)
{
    ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (99001, 'ORIGEM', 'SP'), (99002, 'DESTINO', 'MG')"));
    ExecutarComando(QStringLiteral("update par set parmuncod = 99001 where parcod = 900"));
    ExecutarComando(QStringLiteral("update par set parmuncod = 99002 where parcod = 901"));
    ExecutarComando(QStringLiteral("insert into freteret (freteret_uforig, freteret_ufdest, freteret_percbc, freteret_aliq) values ('SP', 'MG', 20, 12)"));
    ExecutarComando(QStringLiteral("update gt set gtaliqicms = 0 where gtcod = 9101"));
    Produto(9101);
    Pedido(91301, {{9101, 10, QStringLiteral("100.00")}});
    Pedido(91302, {{9101, 1, QStringLiteral("100.00")}});
    ASSERT_TRUE(faturar({91301, 91302})) << cliente.erro().toStdString();
    EXPECT_EQ(texto(QStringLiteral("select nfvc || '/' || nf_freteret_valor || '/' || nf_freteret_icms || '/' || (nf_freteret_cod > 0) "
                                   "from nf where nfpvcod = 91301")),
              QStringLiteral("1000.00/200.00/24.00/true"));
    EXPECT_EQ(texto(QStringLiteral("select string_agg(cprpgv::text, ',' order by cprpgcod) from nf join cprpg on cprpgcprcod = "
                                   "(select cprcod from cpr where cprnfcod = nfcod) where nfpvcod = 91302")),
              QStringLiteral("33.34,33.33,33.33"));
}

TEST_F(FaturamentoClienteTest, CupomFiscalSemGrupoECFFalhaSemGravarNada)
{
    Produto(9101);
    ExecutarComando(QStringLiteral("update opnf set opnfesp = 'CF' where opnfcod = 9001"));
    Pedido(91401, {{9101, 1, QStringLiteral("10.00")}});
    EXPECT_FALSE(faturar({91401}));
    EXPECT_TRUE(cliente.erro().startsWith(QStringLiteral("Problema no faturamento! Contate o suporte técnico.\n"))) << cliente.erro().toStdString();
    EXPECT_TRUE(cliente.erro().contains(QStringLiteral("É necessário configurar um grupo de tributação ECF para o produto: 9101")))
        << cliente.erro().toStdString();
    for (const char *tabela : {"nf", "nfi", "nfs", "cpr", "cprpg", "estmv", "nfe"})
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from %1").arg(QLatin1String(tabela))), 0) << tabela;
    EXPECT_EQ(texto(QStringLiteral("select pvsta from pv where pvcod = 91401")), QStringLiteral("FN"));
    EXPECT_EQ(Contar(QStringLiteral("select elseq from el where elempparcod = 900")), 100);

    // with the ECF group the same order is invoiced
    ExecutarComando(QStringLiteral("update est set estgtcodecf = 9101 where estprocod = 9101"));
    EXPECT_TRUE(faturar({91401})) << cliente.erro().toStdString();
}

TEST_F(FaturamentoClienteTest, LotesPorValidadeComSaldoCompartilhadoNaCorrida)
{
    Produto(9101);
    ExecutarComando(QStringLiteral("update est set estusacontrolelote = 'S' where estprocod = 9101"));
    ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uvemult, uvetipo, uveun) values (91012, 9101, 'CAIXA 12', 12, 'S', 'CX')"));
    ExecutarComando(QStringLiteral("insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedtvenc, lotedes) values "
                                   "(9101, 9101, 'L20', current_date, current_date + 10, 'L20'), "
                                   "(9102, 9101, 'L30', current_date, current_date + 20, 'L30')"));
    ExecutarComando(QStringLiteral("insert into estlote (estloteempparcod, estloteprocod, estlotelotecod, estloteqtde) values "
                                   "(900, 9101, 9101, 20), (900, 9101, 9102, 30.5)"));
    Pedido(91501, {{9101, 3, QStringLiteral("24.00")}});
    ExecutarComando(QStringLiteral("update pvi set pviuvecod = 91012, pviuvemult = 12 where pvipvcod = 91501"));
    // a second order of the same product draws from what the first left
    Pedido(91502, {{9101, 14, QStringLiteral("2.00")}}, QStringLiteral("FN"), 902);
    ASSERT_TRUE(faturar({91501, 91502})) << cliente.erro().toStdString();
    EXPECT_EQ(texto(QStringLiteral("select string_agg(nfpvcod || ':' || l.lotepartida || '=' || nfilotepqtde::numeric(10,1) || '/' || nfiltuvemult, "
                                   "',' order by nfpvcod, l.lotedtvenc) from nfilote join nf on nfcod = nfilotenfcod "
                                   "join lote l on l.lotecod = nfilotelotecod")),
              QStringLiteral("91501:L20=20.0/1,91501:L30=16.0/1,91502:L30=14.0/1"));
    // the batch balances keep their fractions
    EXPECT_EQ(texto(QStringLiteral("select string_agg(estloteqtde::numeric(10,1)::text, ',' order by estlotelotecod) from estlote "
                                   "where estloteprocod = 9101")),
              QStringLiteral("0.0,0.5"));
}

TEST_F(FaturamentoClienteTest, PedidoDe991ItensDaDuasNotasEFalhaNoUltimoNaoDeixaNenhuma)
{
    Produto(9101);
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcliparcod, pvopnfcod, pvplpgcod, pvtccod, pvsta, pvsit, pvbloq, "
                                   "pvcadhorario, pvobsnf) values (91601, 900, 901, 9001, 9001, 9001, 'FN', 'APROVADO', 'N', localtimestamp, "
                                   "'OBSERVACAO DO PEDIDO')"));
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviqtdeatecar, "
                                   "pviuvemult, pvivlven, pviseq) select 91601, 900, 9101, 91011, 1, 1, 1, 1, 1.00, s from generate_series(1, 991) s"));
    ExecutarComando(QStringLiteral("update pv set pvvtatecar = 991 where pvcod = 91601"));
    // the last line's product has no tax group: the whole run fails
    Produto(9199, 0);
    ExecutarComando(QStringLiteral("update pvi set pviprocod = 9199, pviuvecod = 91991 where pvipvcod = 91601 and pviseq = 991"));
    EXPECT_FALSE(faturar({91601}));
    EXPECT_TRUE(cliente.erro().contains(QStringLiteral("9199"))) << cliente.erro().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select elseq from el where elempparcod = 900")), 100);

    ExecutarComando(QStringLiteral("update est set estgtcode = 9101, estgtcodi = 9101 where estprocod = 9199"));
    ASSERT_TRUE(faturar({91601})) << cliente.erro().toStdString();
    EXPECT_EQ(texto(QStringLiteral("select string_agg(nfnum || ':' || (select count(*) from nfi where nfinfcod = nfcod) || ':' "
                                   "|| coalesce(nfobs, '-'), ',' order by nfnum) from nf")),
              QStringLiteral("101:990:OBSERVACAO DO PEDIDO,102:1:-"));
}

} // namespace
