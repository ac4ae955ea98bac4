// The order queries: filters bound as values, each order once, totals, and the orders
// grouped by route and locality with each order's served total counted once.
#include "sales/orders/ConsultaPedido.h"
#include "PedidoTeste.h"

namespace {

constexpr int kEmpresaCons = 8050;
constexpr int kClienteCons = 8051;
constexpr int kOutroClienteCons = 8052;

class ConsultaPedidoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        PrepararEmpresaPedido(kEmpresaCons);
        PrepararClientePedido(kClienteCons);
        PrepararClientePedido(kOutroClienteCons, QStringLiteral("12345678000199"));
    }
    static QList<int> pedidos(const FiltroConsultaPedido &f)
    {
        const TFiltroSQL sql = SQLConsultaPedido(f);
        auto q = AbrirConsulta(sql.sql, QVariant(sql.valores));
        QList<int> r;
        for (q->primeiro(); !q->eof(); q->proximo()) r << q->inteiro(QStringLiteral("pvcod"));
        std::sort(r.begin(), r.end());
        return r;
    }
    FiltroConsultaPedido filtro(const QStringList &status = {QStringLiteral("AA")}) const
    {
        FiltroConsultaPedido f;
        f.empresa = kEmpresaCons;
        f.status = status;
        return f;
    }
};

TEST_F(ConsultaPedidoTest, StatusEProdutoListamCadaPedidoUmaVez)
{
    // two lines of the product in one order
    const int a = CriarPedidoComItens(kEmpresaCons, kClienteCons, QStringLiteral("AA"), {{80500, 2}, {80500, 3}, {80501, 1}});
    const int b = CriarPedidoComItens(kEmpresaCons, kOutroClienteCons, QStringLiteral("AA"), {{80500, 1}});
    const int semProduto = CriarPedidoComItens(kEmpresaCons, kClienteCons, QStringLiteral("AA"), {{80501, 4}});
    const int orcamento = CriarPedidoComItens(kEmpresaCons, kClienteCons, QStringLiteral("AP"), {{80500, 1}});
    for (int p : {a, b, semProduto, orcamento}) ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), p);
    FiltroConsultaPedido f = filtro();
    f.produto = 80500;
    EXPECT_EQ(pedidos(f), (QList<int>{a, b}));
    const TotaisConsultaPedido t = CalcularTotaisConsultaPedido(f);
    EXPECT_EQ(t.pedidos, 2);
    EXPECT_EQ(TextoTotaisConsultaPedido(t), QStringLiteral("Numero de Pedidos: 2    Valor Total: 70,00   Valor Total Atendido: 70,00"));

    // nothing ticked lists nothing; typed text is a value, never SQL
    EXPECT_TRUE(pedidos(filtro({})).isEmpty());
    const struct {
        const char *apelido;
        const char *documento;
        int tipoPessoa;
        int esperados;
    } casos[] = {{"", "", 0, 3}, {"x' or '1'='1", "", 0, 0}, {"", "123.456.789-01", 0, 2}, {"", "1' or 1=1 --", 0, 0}, {"", "", 2, 1}, {"", "", 1, 2}};
    for (const auto &c : casos) {
        FiltroConsultaPedido g = filtro();
        g.apelido = QString::fromUtf8(c.apelido);
        g.cnpjCpf = QString::fromUtf8(c.documento);
        g.tipoPessoa = c.tipoPessoa;
        EXPECT_EQ(pedidos(g).size(), c.esperados) << c.apelido << c.documento << c.tipoPessoa;
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pv where pvcod = :0"), a), 1);

    // "Entre :" with only the second value takes the first as 0
    FiltroConsultaPedido v = filtro();
    v.flagValor = 2;
    v.valor2 = Decimal(15);
    EXPECT_EQ(pedidos(v), (QList<int>{b}));

    // the grouped lines add the two lines of the product
    const TFiltroSQL grupo = SQLAgrupadoProdutoConsultaPedido(f);
    auto q = AbrirConsulta(grupo.sql, QVariant(grupo.valores));
    ASSERT_EQ(q->quantidadeLinhas(), 1);
    EXPECT_EQ(q->decimal(QStringLiteral("qtde")), Decimal(6));
    EXPECT_EQ(q->inteiro(QStringLiteral("qtde_pedidos")), 2);
}

TEST_F(ConsultaPedidoTest, RotasContamCadaPedidoUmaVez)
{
    ExecutarTodos({QStringLiteral("insert into rota (rotacod, rotades) values (8050, 'ROTA NORTE'), (8051, 'ROTA SUL') on conflict do nothing"),
                   QStringLiteral("insert into loc (loccod, locdes, locrotacod) values (8050, 'CENTRO', 8050), (8051, 'PORTO', 8051) on conflict do nothing"),
                   QStringLiteral("update cli set cliloccod = 8050 where cliparcod = 8051"),
                   QStringLiteral("update cli set cliloccod = 8051 where cliparcod = 8052")});
    // three lines each: the served total counts once per order
    const int a = CriarPedidoComItens(kEmpresaCons, kClienteCons, QStringLiteral("AA"), {{80510, 1}, {80511, 1}, {80512, 1}});
    const int b = CriarPedidoComItens(kEmpresaCons, kClienteCons, QStringLiteral("AA"), {{80510, 2}, {80511, 2}, {80512, 2}});
    const int c = CriarPedidoComItens(kEmpresaCons, kOutroClienteCons, QStringLiteral("AA"), {{80513, 1}});
    for (int p : {a, b, c}) ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), p);
    FiltroConsultaPedido f = filtro();
    f.produto = 80513;   // narrows the order list only
    const TFiltroSQL rotas = SQLConsultaRotas(f);
    auto q = AbrirConsulta(rotas.sql, QVariant(rotas.valores));
    ASSERT_EQ(q->quantidadeLinhas(), 2);
    EXPECT_EQ(q->texto(QStringLiteral("rotades")), QStringLiteral("ROTA NORTE"));
    EXPECT_EQ(q->decimal(QStringLiteral("valor")), Decimal(90));
    EXPECT_EQ(q->inteiro(QStringLiteral("qtde_pedidos")), 2);
    EXPECT_EQ(q->inteiro(QStringLiteral("qtde_clientes")), 1);
    EXPECT_EQ(q->inteiro(QStringLiteral("qtde_itens")), 6);
    const TFiltroSQL locais = SQLConsultaLocalidades(f, 8051);
    q = AbrirConsulta(locais.sql, QVariant(locais.valores));
    ASSERT_EQ(q->quantidadeLinhas(), 1);
    EXPECT_EQ(q->texto(QStringLiteral("locdes")), QStringLiteral("PORTO"));
    const TFiltroSQL pedidosNorte = SQLConsultaPedidosLocalidade(f, 8050);
    EXPECT_EQ(AbrirConsulta(pedidosNorte.sql, QVariant(pedidosNorte.valores))->quantidadeLinhas(), 0);
    const TFiltroSQL pedidosSul = SQLConsultaPedidosLocalidade(f, 8051);
    EXPECT_EQ(AbrirConsulta(pedidosSul.sql, QVariant(pedidosSul.valores))->quantidadeLinhas(), 1);
}

} // namespace
