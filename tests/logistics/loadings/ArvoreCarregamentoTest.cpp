// The order tree of the assembly: nodes and totals from the candidate SELECT, marking by
// branch with refused orders left out, the availability check of "&Novo".
#include "logistics/MontagemTeste.h"

#include "logistics/loadings/ArvoreCarregamento.h"
#include "logistics/loadings/ConsultaArvoreCarregamento.h"

namespace {

TPedidoArvore pedidoArvore(int pvcod, int rota, int localidade, int cliente, int valor, const char *tipo = "VE")
{
    TPedidoArvore p;
    p.pvcod = pvcod;
    p.rota = rota;
    p.localidade = localidade;
    p.cliente = cliente;
    p.valor = Decimal(valor);
    p.peso = Decimal(valor * 10);
    p.volume = Decimal(1);
    p.tipoOperacao = QString::fromLatin1(tipo);
    return p;
}

TEST(ArvoreCarregamentoTest, NosTotaisEMarcacao)
{
    // route 1: locality 10 (customer 100 with two orders, customer 101), locality 11 (customer 100 again)
    // route 2: locality 20 (customer 200, an adjustment)
    TArvoreCarregamento a;
    a.montar({pedidoArvore(1, 1, 10, 100, 10), pedidoArvore(2, 1, 10, 100, 20), pedidoArvore(3, 1, 10, 101, 30),
              pedidoArvore(4, 1, 11, 100, 40), pedidoArvore(5, 2, 20, 200, 50, "AJ")});
    const QList<int> raizes = a.raizes();
    ASSERT_EQ(raizes.size(), 2);
    const auto &rota1 = a.nos()[raizes[0]];
    EXPECT_TRUE(rota1.texto.startsWith(QStringLiteral("ROTA: 00000001  ")));
    EXPECT_EQ(rota1.totais.pedidos, 4);
    EXPECT_EQ(rota1.totais.valor, Decimal(100));
    EXPECT_EQ(rota1.totais.entregas, 3) << "one per customer under each locality";
    ASSERT_EQ(rota1.filhos.size(), 2) << "a customer with two localities shows under both";
    const auto &loc10 = a.nos()[rota1.filhos[0]];
    EXPECT_EQ(loc10.totais.pedidos, 3);
    EXPECT_EQ(loc10.totais.entregas, 2);
    EXPECT_EQ(a.nos()[raizes[1]].totais.entregas, 0) << "no sale, no delivery";
    EXPECT_EQ(a.totaisLivres().pedidos, 5);

    // marking a route marks all below but a refused order
    a.recusar(2);
    a.marcarDesmarcar(raizes[0]);
    EXPECT_EQ(a.pedidosMarcados(), (QList<int>{1, 3, 4}));
    EXPECT_EQ(a.totaisCarregamento().valor, Decimal(80));
    EXPECT_EQ(a.totaisCarregamento().peso, Decimal(800));
    EXPECT_EQ(a.totaisLivres().pedidos, 2);
    // a refused order alone does nothing
    int noPedido2 = -1;
    for (int i = 0; i < a.nos().size(); ++i)
        if (a.nos()[i].nivel == TArvoreCarregamento::Pedido && a.nos()[i].codigo == 2) noPedido2 = i;
    a.marcarDesmarcar(noPedido2);
    EXPECT_EQ(a.nos()[noPedido2].imagem, TArvoreCarregamento::Recusado);
    // unmarking one order of a customer keeps the customer marked while another order is
    const int cliente100 = loc10.filhos[0];
    a.marcarDesmarcar(a.nos()[cliente100].filhos[0]);
    EXPECT_EQ(a.nos()[cliente100].imagem, TArvoreCarregamento::Desmarcado) << "its other order was refused";
    EXPECT_EQ(a.nos()[rota1.filhos[0]].imagem, TArvoreCarregamento::Marcado) << "customer 101 still marked";
    EXPECT_EQ(a.nos()[raizes[0]].imagem, TArvoreCarregamento::Marcado);
    a.marcarDesmarcar(raizes[0]);
    EXPECT_TRUE(a.pedidosMarcados().isEmpty());
    EXPECT_EQ(a.totaisCarregamento().pedidos, 0);
    EXPECT_EQ(a.totaisCarregamento().valor, Decimal(0));
    EXPECT_EQ(a.totaisLivres().pedidos, 5);
}

class ConsultaArvoreTest : public MontagemTeste {};

TEST_F(ConsultaArvoreTest, CandidatosEDisponibilidade)
{
    ExecutarComando(QStringLiteral("insert into rota (rotacod, rotades) values (35301, 'ROTA TESTE') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into loc (loccod, locdes, locrotacod) values (35401, 'LOCAL TESTE', 35301) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into cli (cliparcod, cliloccod) values (35020, 35401) on conflict (cliparcod) do update set cliloccod = 35401"));
    TFiltroMontagem f;
    f.empresaAtual = Empresa1;
    f.usuario = Usuario;
    EXPECT_EQ(VerificarDisponibilidadeMontagem(f).aviso(), QStringLiteral("Não existe pedido disponível para carregamento."));

    Pedido(1);
    Pedido(2, Empresa2);
    Pedido(3);
    Pedido(4);
    Pedido(5);
    Pedido(6, Empresa3);
    ExecutarComando(QStringLiteral("update pv set pvbloq = 'S' where pvcod = 3"));
    ExecutarComando(QStringLiteral("update pv set pvdtprog = current_date + 1 where pvcod = 4"));
    ExecutarComando(QStringLiteral("update pv set pvcanal = 'BL' where pvcod = 5"));
    const TDisponibilidadeMontagem d = VerificarDisponibilidadeMontagem(f);
    EXPECT_EQ(d.bloqueados, QList<int>{3});
    EXPECT_EQ(d.informacaoBloqueados(), QStringLiteral("Existem pedidos bloqueados para essa configuração de busca.\nPedidos:  3"));
    EXPECT_TRUE(d.aviso().isEmpty());

    const QList<TPedidoArvore> pedidos = PedidosArvoreCarregamento(f);
    QList<int> codigos;
    for (const TPedidoArvore &p : pedidos) codigos << p.pvcod;
    EXPECT_EQ(codigos, (QList<int>{1, 2})) << "blocked, tomorrow's, counter and other users' companies' orders are absent";
    ASSERT_FALSE(pedidos.isEmpty());
    EXPECT_EQ(pedidos[0].rota, 35301);
    EXPECT_EQ(pedidos[0].valor, Decimal::deTexto(u"36.5"));
    EXPECT_EQ(pedidos[0].itens, 2);
    f.empresas = {Empresa2};
    EXPECT_EQ(PedidosArvoreCarregamento(f).size(), 1) << "the company filter, bound";

    TArvoreCarregamento a;
    a.montar(pedidos);
    EXPECT_TRUE(a.nos()[1].texto.startsWith(QStringLiteral("LOCALIDADE: 00035401  LOCAL TESTE")));
    EXPECT_TRUE(a.nos()[3].texto.startsWith(QStringLiteral("PEDIDO:0001   EMP:35001  VALOR:    36,50  OPER:35100-VE  DT:")));
}

} // namespace
