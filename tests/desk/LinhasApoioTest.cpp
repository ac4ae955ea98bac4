// The telesales order typed at the desk: totals, the order discount spread over the lines
// (the first line closing the cents), the repricing for a new plan keeping each line's rate,
// and the checks of a line before it is added.
#include "desk/LinhasApoio.h"
#include "desk/PerfilApoio.h"

#include "sales/orders/PedidoTeste.h"
#include "support/TabelaPesquisa.h"

namespace {

Decimal D(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

TLinhaApoio L(int produto, const char *qtde, const char *tabela, const char *venda)
{
    TLinhaApoio l;
    l.produto = produto;
    l.embalagem = produto * 10;
    l.quantidade = D(qtde);
    l.tabela = D(tabela);
    l.venda = D(venda);
    return l;
}

Decimal SomaVendas(const std::vector<TLinhaApoio> &ls)
{
    Decimal s;
    for (const TLinhaApoio &l : ls) s += (l.quantidade * l.venda).arredondado(2);
    return s;
}

TEST(LinhasApoioTest, TotaisDoPainel)
{
    const TotaisApoio t = CalcularTotaisApoio({L(1, "2", "10", "9"), L(2, "1", "5", "5")});
    EXPECT_EQ(t.tabela, D("25"));
    EXPECT_EQ(t.pedido, D("23"));
    EXPECT_EQ(t.desconto, D("2"));
    EXPECT_EQ(t.percentual, D("8.70"));   // over the order value, as the panel shows it
    EXPECT_EQ(CalcularTotaisApoio({}).percentual, Decimal());
}

TEST(LinhasApoioTest, DescontoDistribuidoComDiferencaNaPrimeiraLinha)
{
    const struct {
        const char *nome;
        std::vector<TLinhaApoio> linhas;
        const char *percentual;
        const char *pedido;
    } casos[] = {
        {"sem sobra", {L(1, "2", "10", "10"), L(2, "1", "5", "5")}, "10", "22.50"},
        {"centavos na primeira", {L(1, "1", "3.33", "3.33"), L(2, "3", "3.33", "3.33"), L(3, "3", "3.33", "3.33")}, "7", "21.68"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<TLinhaApoio> ls = c.linhas;
        const TotaisApoio t = AplicarPercentualDescontoApoio(ls, D(c.percentual));
        EXPECT_EQ(SomaVendas(ls), D(c.pedido));
        EXPECT_EQ(t.pedido, D(c.pedido));
        // every line but the first keeps the plain rate
        for (std::size_t i = 1; i < ls.size(); ++i)
            EXPECT_EQ(ls[i].venda, (ls[i].tabela - ls[i].tabela * D(c.percentual) / Decimal(100)).arredondado(2));
    }
}

TEST(LinhasApoioTest, DescontosRecusados)
{
    const struct {
        const char *nome;
        std::vector<TLinhaApoio> linhas;
        bool percentual;
        const char *valor;
        const char *mensagem;
    } casos[] = {
        {"cem por cento", {L(1, "1", "10", "10")}, true, "100", "Só é possível conceder um desconto menor que 100%"},
        {"valor igual à tabela", {L(1, "1", "10", "10")}, false, "10", "Só é possível conceder um desconto menor que o valor do pedido"},
        {"sem itens", {}, false, "1", "Não há nenhum valor a ser descontado"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<TLinhaApoio> ls = c.linhas;
        try {
            if (c.percentual) AplicarPercentualDescontoApoio(ls, D(c.valor));
            else AplicarValorDescontoApoio(ls, D(c.valor));
            ADD_FAILURE() << "aceito";
        } catch (const ErroLinhaApoio &e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(c.mensagem));
        }
        if (!ls.empty()) { EXPECT_EQ(ls.front().venda, D("10")); }
    }
}

TEST(LinhasApoioTest, PlanoNovoMantemATaxaDeCadaLinha)
{
    std::vector<TLinhaApoio> ls = {L(1, "2", "10", "9"), L(2, "1", "20", "20")};
    const TotaisApoio t = RecalcularPlanoApoio(ls, {D("12"), D("24")});
    EXPECT_EQ(ls[0].tabela, D("12"));
    EXPECT_EQ(ls[0].venda, D("10.80"));   // 10 % off, as before
    EXPECT_EQ(ls[1].venda, D("24"));
    EXPECT_EQ(t.tabela, D("48"));
    EXPECT_EQ(t.pedido, D("45.60"));
}

TEST(LinhasApoioTest, DescontoPermitidoPeloUsuarioOuPelosTetos)
{
    const struct {
        const char *usuario, *produto, *rcaPedido, *rcaLogado, *desconto;
        bool permitido;
    } casos[] = {
        {"5", "20", "20", "20", "6", false},   // the user's own allowance rules over larger ceilings
        {"5", "0", "0", "0", "5", true},
        {"0", "3", "8", "2", "8", true},       // the largest of the ceilings
        {"0", "3", "8", "2", "8.01", false},
    };
    for (const auto &c : casos) {
        TLimitesDescontoApoio l;
        l.usuario = D(c.usuario);
        l.produto = D(c.produto);
        l.rcaPedido = D(c.rcaPedido);
        l.rcaLogado = D(c.rcaLogado);
        EXPECT_EQ(DescontoPermitidoApoio(D(c.desconto), l), c.permitido) << c.desconto;
    }
}

TEST(LinhasApoioTest, PerfisStatusEBusca)
{
    EXPECT_EQ(StatusDoPerfil(QStringLiteral("AC")), (QStringList{QStringLiteral("AP - Aceito Pendente"), QStringLiteral("CA - Crédito Analisado")}));
    EXPECT_TRUE(StatusDoPerfil(QString()).isEmpty());
    EXPECT_EQ(FiltroStatusPerfil(QStringLiteral("AC")), QStringLiteral("pvsta in ('AP','CA') "));
    EXPECT_EQ(CodigoStatusApoio(QStringLiteral("AA - Aceito Aprovado")), QStringLiteral("AA"));
    EXPECT_TRUE(EntradaStatusApoio(QStringLiteral("OR"), QStringLiteral("AA")).isEmpty());
    EXPECT_EQ(CanalAtendente(), QStringLiteral("TL"));
    EXPECT_FALSE(CanalVendaValido(QStringLiteral("XX")));
}

class LinhasApoioBancoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        PrepararPrecosPedido7000();
        ExecutarTodos({QStringLiteral("insert into cr (crcod, crdes) values (70, 'TABELA 70') on conflict do nothing"),
                       QStringLiteral("update rca set rcacrcod = 70 where rcaparcod = 7002"),
                       QStringLiteral("delete from crce where crcecrcod = 70"),
                       QStringLiteral("insert into crce (crcecrcod, crcececod, crceempparcod, crceperccom) values (70, 7, 7000, 3.5)"),
                       QStringLiteral("update est set estcecod = 7, estgtcode = 1, estgtcodi = 1 where estempparcod = 7000 and estprocod = 7100"),
                       QStringLiteral("update est set estcecod = 8, estgtcode = 1, estgtcodi = 1 where estempparcod = 7000 and estprocod = 7101")});
    }
};

// The row's checks in the window's order, each with its message.
TEST_F(LinhasApoioBancoTest, ChecagensDaLinha)
{
    const TLimitesDescontoApoio livre{Decimal(), Decimal(100), Decimal(), Decimal()};
    const struct {
        const char *nome;
        TLinhaDigitadaApoio linha;
        const char *preparo;
        const char *mensagem;   // "" accepted
    } casos[] = {
        {"sem produto", {0, 0, D("1"), "1", "", "1"}, "", "Informe o produto."},
        {"sem embalagem", {7100, 0, D("1"), "1", "", "1"}, "", "Informe a embalagem de venda."},
        {"sem valor", {7100, 71001, Decimal(), "1", "", "1"}, "", "Este produto está sem valor para venda. Escolha outro produto."},
        {"sem valor nem desconto", {7100, 71001, D("1"), "", "", "1"}, "", "Informe o valor ou o desconto do produto."},
        {"quantidade zero", {7100, 71001, D("1"), "1", "", "0"}, "", "A quantidade deve ser maior que zero!"},
        {"sem comissão da categoria", {7101, 71011, D("1"), "1", "", "1"}, "",
         "Este produto não pode ser vendido enquanto não se configurar a comissão para a categoria deste R.C.A. e deste produto!"},
        {"sem tributação", {7100, 71001, D("1"), "1", "", "1"}, "update est set estgtcodi = 0 where estempparcod = 7000 and estprocod = 7100",
         "Este produto não pode ser vendido enquanto não se configurar sua TRIBUTAÇÃO!"},
        {"aceita", {7100, 71001, D("1"), "1", "0", "2"}, "", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        ExecutarComando(QStringLiteral("update est set estgtcodi = 1 where estempparcod = 7000 and estprocod = 7100"));
        if (*c.preparo) ExecutarComando(QString::fromLatin1(c.preparo));
        try {
            ValidarLinhaApoio(7000, 7002, c.linha, livre);
            EXPECT_STREQ(c.mensagem, "");
        } catch (const ErroLinhaApoio &e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(c.mensagem));
        }
    }
    // the operator's own allowance, read from usu.usu_desconto
    ExecutarComando(QStringLiteral("insert into usu (usulogin, ususenha, usufunparcod, usu_desconto) values ('apoiodesc', 'x', 7009, 2) "
                                   "on conflict do nothing"));
    const TLimitesDescontoApoio l = LerLimitesDescontoApoio(7009, 7002, D("10"));
    EXPECT_EQ(l.usuario, D("2"));
    try {
        ValidarLinhaApoio(7000, 7002, {7100, 71001, D("1"), "", "3", "1"}, l);
        ADD_FAILURE() << "aceito";
    } catch (const ErroLinhaApoio &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Desconto não permitido."));
    }
}

} // namespace
