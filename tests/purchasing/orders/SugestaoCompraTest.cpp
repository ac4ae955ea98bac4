// The purchase suggestion statement on real stock, supplier links and sales invoices: ideal
// stock, suggestion and the rules that bound them, the sales counted, the filters bound as
// values.
#include "purchasing/orders/SugestaoCompra.h"

#include "framework/db/ConsultasSQL.h"
#include "support/BancoTeste.h"

namespace {

// Supplier 9110 of company 9100: purchase every 30 days, lead time 10, margin 5. Every
// product sold 180 units in the last 90 days (turnover 2 a day) and was last entered 10 days
// ago, unless said otherwise.
class SugestaoCompraTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        for (const char *sql : {
                 "delete from nfi where nfinfcod between 991001 and 991009", "delete from nf where nfcod between 991001 and 991009",
                 "delete from fpe where fpeempparcod = 9100", "delete from est where estempparcod = 9100",
                 "delete from pro where procod between 91001 and 91009",
                 "insert into par (parcod, pardes) values (9100, 'EMPRESA SUGESTAO'), (9110, 'FORNECEDOR SUGESTAO') on conflict do nothing",
                 "insert into emp (empparcod) values (9100) on conflict do nothing",
                 "delete from forn where forparcod = 9110",
                 "insert into forn (forparcod, for_freq_compra, forpze, formargsegest) values (9110, 30, 10, 5)",
                 "insert into opnf (opnfcod, opnftopnfcod) values (9101, 'VE'), (9102, 'TR') on conflict (opnfcod) do update set opnftopnfcod = excluded.opnftopnfcod",
                 "insert into pro (procod, prodes) values (91001, 'DISPONIVEL 20'), (91002, 'DISPONIVEL 40'), (91003, 'ENTRADA ANTIGA'), "
                 "(91004, 'PEDIDO MINIMO'), (91005, 'MULTIPLICADOR ZERO'), (91006, 'VENDAS EXCLUIDAS'), (91007, 'ARROZ 50% D''AGUA'), "
                 "(91008, 'ARROZ 500G'), (91009, 'SO ALTERNATIVO')",
                 "insert into est (estempparcod, estprocod, estqtde, estdtultentr, estqtdepedmin) "
                 "select 9100, p, case p when 91002 then 40 else 20 end, "
                 "current_date - case p when 91003 then 150 else 10 end, case p when 91004 then 8 end "
                 "from generate_series(91001, 91009) p",
                 "insert into fpe (fpeempparcod, fpeforparcod, fpeprocod, fpemult, fpetipo) "
                 "select 9100, 9110, p, case p when 91004 then 12 when 91005 then 0 else 1 end, case p when 91009 then 'A' else 'P' end "
                 "from generate_series(91001, 91009) p",
                 "insert into nf (nfcod, nfempparcod, nfopnfcod, nfsta, nfdtemi) values "
                 "(991001, 9100, 9101, 'FT', current_date - 5), (991002, 9100, 9101, 'EX', current_date - 5), "
                 "(991003, 9100, 9102, 'FT', current_date - 5)",
                 "insert into nfi (nfinfcod, nfiprocod, nfiqtde, nfiuvemult) select 991001, p, 180, 1 from generate_series(91001, 91009) p",
                 "insert into nfi (nfinfcod, nfiprocod, nfiqtde, nfiuvemult) values (991002, 91006, 500, 1), (991003, 91006, 500, 1)"})
            ExecutarComando(QString::fromUtf8(sql));
    }

    // "product:ideal/suggestion/suggestion in packages/present" of every row, by code
    static QString Lista(TFiltroSugestaoCompra f)
    {
        f.empresa = 9100;
        f.fornecedor = 9110;
        f.ordem = TFiltroSugestaoCompra::Codigo;
        f.decrescente = false;
        const TFiltroSQL s = SqlSugestaoCompra(f);
        auto q = AbrirConsulta(s.sql, QVariant(s.valores));
        QStringList r;
        for (; !q->eof(); q->proximo())
            r << QStringLiteral("%1:%2/%3/%4/%5")
                     .arg(q->valor(QStringLiteral("est_pro_cod")).toString(), ValorDecimal(q->valor(QStringLiteral("qtideal"))).paraTexto(),
                          ValorDecimal(q->valor(QStringLiteral("qtsug"))).paraTexto(),
                          ValorDecimal(q->valor(QStringLiteral("for_qtsug"))).paraTexto(), q->valor(QStringLiteral("presente")).toString().trimmed());
        return r.join(u' ');
    }
};

TEST_F(SugestaoCompraTest, IdealESugestao)
{
    TFiltroSugestaoCompra f;
    f.tipoFornecedor = TFiltroSugestaoCompra::Principal;
    f.produtosNoPedido = {91002};
    // 91001: target 2 x 30 + minimum 20 = 80, less 20 available: 60; ideal 20 + 5 x 2 = 30
    // 91002: 40 over the reorder point 2 x (10 + 5) = 30: nothing
    // 91003: last entry older than four months: target minimum + margin = 30, 10 to buy
    // 91004: 60 raised to the minimum order 8 x 12 = 96, 8 packages
    // 91005: a multiplier of 0 counts as 1
    // 91006: the excluded invoice and the transfer do not count
    EXPECT_EQ(Lista(f), QStringLiteral("91001:30/60/60/ 91002:30/0/0/S 91003:30/10/10/ 91004:30/96/8/ 91005:30/60/60/ 91006:30/60/60/ "
                                       "91007:30/60/60/ 91008:30/60/60/"));
    f.tipoFornecedor = TFiltroSugestaoCompra::Alternativo;
    EXPECT_EQ(Lista(f), QStringLiteral("91009:30/60/60/"));
    f.tipoFornecedor = TFiltroSugestaoCompra::PrincipalAlternativo;
    f.condicao = TFiltroSugestaoCompra::ComSugestao;
    f.produto = 91004;
    EXPECT_EQ(Lista(f), QStringLiteral("91004:30/96/8/"));
    // the suggestion's range
    f.produto = 0;
    f.sugestaoDe = QStringLiteral("61");
    f.sugestaoAte = QStringLiteral("100");
    EXPECT_EQ(Lista(f), QStringLiteral("91004:30/96/8/"));
}

TEST_F(SugestaoCompraTest, BuscaLiteral)
{
    const struct {
        const char *busca, *lista;
    } casos[] = {
        {"50%", "91007:30/60/60/"},
        {"D'AGUA", "91007:30/60/60/"},
        {"ARROZ", "91007:30/60/60/ 91008:30/60/60/"},
        {"9100%", ""},
        {"91008", "91008:30/60/60/"},
        {"' or 1=1 --", ""},
    };
    for (const auto &c : casos) {
        TFiltroSugestaoCompra f;
        f.busca = QString::fromUtf8(c.busca);
        EXPECT_EQ(Lista(f), QString::fromUtf8(c.lista)) << c.busca;
    }
}

} // namespace

namespace {
// The four months of the sales columns are named in Portuguese, whatever the server's language,
// the current month last and each earlier one back from it; with the search filters' values
// bound after them.
TEST_F(SugestaoCompraTest, MesesEmPortugues)
{
    static const char *const meses[] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    for (const char *busca : {"", "ARROZ"}) {
        TFiltroSugestaoCompra f;
        f.empresa = 9100;
        f.fornecedor = 9110;
        f.busca = QString::fromLatin1(busca);
        f.sugestaoDe = QStringLiteral("0");
        const TFiltroSQL s = SqlSugestaoCompra(f);
        auto q = AbrirConsulta(s.sql, QVariant(s.valores));
        ASSERT_FALSE(q->eof()) << busca;
        const struct {
            const char *coluna;
            int mesesAtras;
        } colunas[] = {{"des_mes_atual", 0}, {"des_mes_ant1", 1}, {"des_mes_ant2", 2}, {"des_mes_ant3", 3}};
        for (const auto &c : colunas)
            EXPECT_EQ(q->texto(QLatin1String(c.coluna)), QString::fromLatin1(meses[hoje.addMonths(-c.mesesAtras).month() - 1])) << c.coluna;
    }
}
} // namespace
