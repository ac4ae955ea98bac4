// Special-discount requests: filing, the open-request indexes and the supervisor's decision.
#include "sales/orders/DetalheRequisicao.h"
#include "sales/orders/ServicoAutorizacaoDesconto.h"
#include "PedidoTeste.h"
#include "registers/products/OutraEstacao.h"

namespace {

// The tests work on order codes that don't overlap (56801, 56809, 56810 to 56813 and 56820), so a
// request filed by one test cannot be taken for an open request of another. Give a new test codes
// of its own.
class AutorizacaoDescontoTest : public TesteComBanco {
protected:
    // An order with one line of product 5680 (10 x 9,50 served 8) in the given status and channel.
    static int Pedido(int codigo, const char *status, const char *canal)
    {
        PrepararEmpresaPedido(5680);
        // The conflict clause lets one test create several orders: ParecerDoSupervisor calls this
        // four times with the same product.
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes) values (5680, 'ARROZ') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvcanal, pvsit) values (:0, 5680, :1, :2, 'APROVADO')"),
                        {codigo, QString::fromLatin1(status), QString::fromLatin1(canal)});
        // Quantities 10 and 8 at 9.5 give the totals checked later, 95.00 ordered and 76.00
        // served. The table price of 10 is the base of the item request amounts.
        ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pvivlven, pvivltab) "
                                       "values (:0, 5680, 5680, 1, 1, 10, 8, 9.5, 10)"),
                        codigo);
        return codigo;
    }
    static QVariantList Cabecalho(int pedido)
    {
        // Callers read the columns by position, so a new one belongs at the end. The casts to text
        // keep the stored scale, which lets totals be compared as "95.00" without going through a
        // floating-point number.
        return SelecionarValor(QStringLiteral("select pvbloq, pvbloqobs, pvsta, pvvltotal::text, pvvltotalate::text, pvvt::text from pv where pvcod = :0"), pedido)
            .toList();
    }
};

TEST_F(AutorizacaoDescontoTest, SolicitacoesEmAbertoUmaPorPedidoEUmaPorLinha)
{
    const int pedido = Pedido(56801, "AA", "TL");
    TServicoAutorizacaoDesconto s;
    const int p1 = s.SolicitarAutorizacaoPedido(pedido, Decimal(2), Decimal(5), Decimal(), Decimal());
    // Filed while p1 is still undecided: unlike a repeated item request, a repeated whole-order
    // request is accepted, and the lookup below must answer with the later code.
    const int p2 = s.SolicitarAutorizacaoPedido(pedido, Decimal(2), Decimal(6), Decimal(500), Decimal(400));
    const int i1 = s.SolicitarAutorizacaoItem(pedido, 5680, 1, Decimal(3), Decimal(5));
    EXPECT_EQ(s.SolicitacaoPedidoEmAberto(pedido), p2);
    EXPECT_NE(p1, p2);
    EXPECT_TRUE(s.ExisteSolicitacaoItemEmAberto(pedido));
    EXPECT_EQ(s.SituacaoAutorizacao(pedido), 2);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select descpvacao from descpv where descpvcod = :0"), p2)),
              QStringLiteral("REQUISICAO DE AUTORIZACAO DE PEDIDO POR PEDIDO"));
    // a second open request of the same line is refused by the database
    EXPECT_THROW(s.InserirSolicitacao(pedido, 5680, 1, 1, Decimal(3), Decimal(7), Decimal(), Decimal()), Excecao);
    // The grant by user 5689 takes the order from situation 2 to 0, and the lookup then answers 0,
    // meaning no open whole-order request.
    s.ConcederAutorizacao(pedido, 5689);
    EXPECT_EQ(s.SolicitacaoPedidoEmAberto(pedido), 0);
    EXPECT_EQ(s.SituacaoAutorizacao(pedido), 0);
    s.ExcluirSolicitacoesItem(pedido, 5680);
    // Counting by request code shows the row itself is gone, not merely marked as decided.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from descpv where descpvcod = :0"), i1), 0);
}

// A denial needs a reason and blocks the order, adding " - " and the reason to the block note. An
// approval moves a counter order (BL) from AA to MP but leaves a telemarketing order (TL) in AA.
// The refused case must leave the header as it was.
TEST_F(AutorizacaoDescontoTest, ParecerDoSupervisor)
{
    const struct {
        const char *caso;
        int pedido;
        const char *status, *canal;
        bool negar;
        const char *obs;
        const char *erro;          // "" none
        const char *bloq, *bloqobs, *statusDepois;
    } casos[] = {
        {"negar sem observacao", 56810, "AA", "TL", true, "", "Informe uma observação do parecer", "N", "", "AA"},
        {"negar pedido montado", 56811, "MT", "TL", true, "caro", "", "S", " - caro", "MT"},
        {"aprovar pedido de balcao", 56812, "AA", "BL", false, "", "", "N", "", "MP"},
        {"aprovar pedido de telemarketing", 56813, "AA", "TL", false, "", "", "N", "", "AA"},
    };
    for (const auto &c : casos) {
        Pedido(c.pedido, c.status, c.canal);
        // Gives the block columns a known start, so the expected " - caro" is an empty note plus
        // what the denial appended.
        ExecutarComando(QStringLiteral("update pv set pvbloq = 'N', pvbloqobs = '' where pvcod = :0"), c.pedido);
        const int req = TServicoAutorizacaoDesconto().SolicitarAutorizacaoPedido(c.pedido, Decimal(2), Decimal(5), Decimal(), Decimal());
        QString erro;
        try {
            RegistrarParecer({req}, c.negar, QString::fromUtf8(c.obs), 5689);
        } catch (const ErroParecerDesconto &e) {
            // The text stays empty when the decision is accepted. An exception of an unrelated
            // type is not caught here and fails the test.
            erro = e.mensagem();
        }
        EXPECT_EQ(erro, QString::fromUtf8(c.erro)) << c.caso;
        const QVariantList r = Cabecalho(c.pedido);
        EXPECT_EQ(r.value(0).toString(), QString::fromLatin1(c.bloq)) << c.caso;
        EXPECT_EQ(r.value(1).toString(), QString::fromUtf8(c.bloqobs)) << c.caso;
        EXPECT_EQ(r.value(2).toString(), QString::fromLatin1(c.statusDepois)) << c.caso;
        // Pedido() stores no totals, so these figures must have been worked out since: 10 x 9.5 =
        // 95.00 and 8 x 9.5 = 76.00. The refused case is left out, as nothing is expected to be
        // written for it.
        if (erro.isEmpty()) {
            // ordered 95,00, served 76,00, by the one totals routine
            EXPECT_EQ(r.value(3).toString(), QStringLiteral("95.00")) << c.caso;
            EXPECT_EQ(r.value(4).toString(), QStringLiteral("76.00")) << c.caso;
            EXPECT_EQ(r.value(5).toString(), QStringLiteral("95.00")) << c.caso;
            EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select descpvparecer from descpv where descpvcod = :0"), req)),
                      c.negar ? QStringLiteral("N") : QStringLiteral("A"));
        }
    }
}

TEST_F(AutorizacaoDescontoTest, DoisSupervisoresUmDecideOOutroEAvisado)
{
    const int pedido = Pedido(56820, "AA", "TL");
    const int req = TServicoAutorizacaoDesconto().SolicitarAutorizacaoPedido(pedido, Decimal(2), Decimal(5), Decimal(), Decimal());
    // The other session locks the order row and records user 5688's approval. Its coalesce treats
    // a null and a 0 user alike as undecided, so the update matches a freshly filed request.
    OutraEstacao outro({QStringLiteral("select pvcod from pv where pvcod = %1 for update").arg(pedido),
                        QStringLiteral("update descpv set descpvparecer = 'A', descpvparecerusuparcod = 5688, descpvparecerhorario = now() "
                                       "where descpvcod = %1 and coalesce(descpvparecerusuparcod, 0) = 0").arg(req)});
    // The competing decision has to be in place before RegistrarParecer runs. Without this stop,
    // the outcome would depend on timing.
    ASSERT_TRUE(outro.pronta());
    QString erro;
    try {
        RegistrarParecer({req}, true, QStringLiteral("nao"), 5689);
    } catch (const ErroParecerDesconto &e) {
        erro = e.mensagem();
    }
    EXPECT_TRUE(outro.terminar());
    EXPECT_EQ(erro, QStringLiteral("A requisição de desconto %1 já foi decidida por outro usuário.").arg(req));
    // User 5688 still on the request proves that the late denial by 5689 did not overwrite the
    // first decision.
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select descpvparecerusuparcod from descpv where descpvcod = :0"), req)), 5688);
}

TEST_F(AutorizacaoDescontoTest, DetalheDaRequisicaoParaOSupervisor)
{
    // The difference is measured against the permitted discount: 2 to 8 gives (8 - 2) / 2 = 300 %,
    // 10 to 5 gives -50 %, and 3 to 4 is rounded to 33.33. With nothing permitted there is no
    // divisor, and the answer is 100.
    const struct {
        int permitido, solicitado;
        const char *diferenca;
    } percentuais[] = {{0, 5, "100"}, {2, 8, "300"}, {10, 5, "-50"}, {3, 4, "33.33"}};
    for (const auto &c : percentuais)
        EXPECT_EQ(PercentualDiferencaDesconto(Decimal(c.permitido), Decimal(c.solicitado)), Decimal::deTexto(QString::fromLatin1(c.diferenca)))
            << c.permitido << " " << c.solicitado;
    // The last pair shows that a channel without a description gives an empty text, not an error.
    const std::pair<const char *, const char *> canais[] = {{"TL", "TELEMARKETING"}, {"BL", "BALCAO"}, {"FV", "FORÇA DE VENDAS"}, {"OP", ""}};
    for (const auto &[canal, texto] : canais) EXPECT_EQ(DescricaoCanalPedido(QString::fromLatin1(canal)), QString::fromUtf8(texto)) << canal;

    // a whole-order request over the total before the discount (76 served + 4 of discount)
    const int pedido = Pedido(56809, "AA", "BL");
    ExecutarComando(QStringLiteral("update pv set pvvltotal = 76, pvvldesc = 4 where pvcod = :0"), pedido);
    TServicoAutorizacaoDesconto s;
    const TDetalheRequisicao d = DetalheRequisicaoPedido(s.SolicitarAutorizacaoPedido(pedido, Decimal(2), Decimal(5), Decimal(), Decimal()));
    EXPECT_EQ(d.pedido, pedido);
    EXPECT_EQ(d.canal, QStringLiteral("BALCAO"));
    EXPECT_EQ(d.totalSemDesconto, Decimal(80));
    // 2 % of 80 is 1.6 and the requested 5 % is 4, so the difference is (4 - 1.6) / 1.6 = 150 %.
    EXPECT_EQ(d.descontoPermitido, Decimal::deTexto(u"1.6"));
    EXPECT_EQ(d.descontoSolicitado, Decimal(4));
    EXPECT_EQ(d.totalComDesconto, Decimal(76));
    EXPECT_EQ(d.percDiferenca, Decimal(150));
    // item requests: summed over the requested lines' table prices (10 x 3% and 10 x 5%)
    s.SolicitarAutorizacaoItem(pedido, 5680, 1, Decimal(3), Decimal(5));
    const TDetalheRequisicao i = DetalheRequisicoesItens(pedido);
    // The base is the table price of one unit, 10, and not the line's value: multiplied by the 10
    // units ordered, it would be 3 and not 0.3.
    EXPECT_EQ(i.descontoPermitido, Decimal::deTexto(u"0.3"));
    EXPECT_EQ(i.descontoSolicitado, Decimal::deTexto(u"0.5"));
    EXPECT_EQ(i.percDiferenca, Decimal::deTexto(u"66.67"));
}

} // namespace
