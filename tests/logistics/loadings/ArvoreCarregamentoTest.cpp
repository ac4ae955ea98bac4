// The order tree of the assembly: nodes and totals from the candidate SELECT, marking by
// branch with refused orders left out, the availability check of "&Novo".
#include "logistics/MontagemTeste.h"

#include "logistics/loadings/ArvoreCarregamento.h"
#include "logistics/loadings/ConsultaArvoreCarregamento.h"

namespace {

// The first tests build TArvoreCarregamento from orders made in memory by this helper and check
// its nodes, totals, marks and texts without a database. The later ones insert orders, invoices
// and settings, read the candidates with PedidosArvoreCarregamento, and in one case build the tree
// from that result. The tree groups orders by route, locality and customer, and a node's children
// are indexes into one list, so the tests walk from raizes() down through filhos.
TPedidoArvore pedidoArvore(int pvcod, int rota, int localidade, int cliente, int valor, const char *tipo = "VE")
{
    TPedidoArvore p;
    p.pvcod = pvcod;
    p.rota = rota;
    p.localidade = localidade;
    p.cliente = cliente;
    p.valor = Decimal(valor);
    // Weight is ten times the value and volume is 1, so a total shows which orders went into it:
    // an order of value 10 weighs 100.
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
    // The values 10 to 50 make the sums telling: route 1 adds up to 10 + 20 + 30 + 40 = 100, and
    // order 5 stays outside it.
    a.montar({pedidoArvore(1, 1, 10, 100, 10), pedidoArvore(2, 1, 10, 100, 20), pedidoArvore(3, 1, 10, 101, 30),
              pedidoArvore(4, 1, 11, 100, 40), pedidoArvore(5, 2, 20, 200, 50, "AJ")});
    // These are positions in nos(), not nodes, and the same goes for filhos.
    const QList<int> raizes = a.raizes();
    ASSERT_EQ(raizes.size(), 2);
    const auto &rota1 = a.nos()[raizes[0]];
    EXPECT_TRUE(rota1.texto.startsWith(QStringLiteral("ROTA: 00000001  ")));
    EXPECT_EQ(rota1.totais.pedidos, 4);
    EXPECT_EQ(rota1.totais.valor, Decimal(100));
    // Locality 10 gives two deliveries, customers 100 and 101, and locality 11 gives one more for
    // customer 100. The two orders of customer 100 in locality 10 count once.
    EXPECT_EQ(rota1.totais.entregas, 3) << "one per customer under each locality";
    ASSERT_EQ(rota1.filhos.size(), 2) << "a customer with two localities shows under both";
    const auto &loc10 = a.nos()[rota1.filhos[0]];
    EXPECT_EQ(loc10.totais.pedidos, 3);
    EXPECT_EQ(loc10.totais.entregas, 2);
    EXPECT_EQ(a.nos()[raizes[1]].totais.entregas, 0) << "no sale, no delivery";
    // Nothing is marked yet, so all five orders are free.
    EXPECT_EQ(a.totaisLivres().pedidos, 5);

    // marking a route marks all below but a refused order
    a.recusar(2);
    a.marcarDesmarcar(raizes[0]);
    EXPECT_EQ(a.pedidosMarcados(), (QList<int>{1, 3, 4}));
    // 10 + 30 + 40 for orders 1, 3 and 4; the 20 of refused order 2 is left out.
    EXPECT_EQ(a.totaisCarregamento().valor, Decimal(80));
    EXPECT_EQ(a.totaisCarregamento().peso, Decimal(800));
    // The free ones are order 5, on the other route, and order 2: a refused order still counts as
    // free.
    EXPECT_EQ(a.totaisLivres().pedidos, 2);
    // a refused order alone does nothing
    int noPedido2 = -1;
    // The level is compared as well as the code because codes repeat between levels: there is a
    // route 2 besides order 2.
    for (int i = 0; i < a.nos().size(); ++i)
        if (a.nos()[i].nivel == TArvoreCarregamento::Pedido && a.nos()[i].codigo == 2) noPedido2 = i;
    a.marcarDesmarcar(noPedido2);
    EXPECT_EQ(a.nos()[noPedido2].imagem, TArvoreCarregamento::Recusado);
    // unmarking one order of a customer keeps the customer marked while another order is
    const int cliente100 = loc10.filhos[0];
    // The first child of customer 100 is order 1. Unmarking it leaves only refused order 2 there,
    // so the customer loses its mark, while order 3 of customer 101 keeps the locality and the
    // route marked.
    a.marcarDesmarcar(a.nos()[cliente100].filhos[0]);
    EXPECT_EQ(a.nos()[cliente100].imagem, TArvoreCarregamento::Desmarcado) << "its other order was refused";
    EXPECT_EQ(a.nos()[rota1.filhos[0]].imagem, TArvoreCarregamento::Marcado) << "customer 101 still marked";
    EXPECT_EQ(a.nos()[raizes[0]].imagem, TArvoreCarregamento::Marcado);
    // The route still shows as marked, so this call unmarks it, and orders 3 and 4 go back to the
    // free totals.
    a.marcarDesmarcar(raizes[0]);
    EXPECT_TRUE(a.pedidosMarcados().isEmpty());
    EXPECT_EQ(a.totaisCarregamento().pedidos, 0);
    EXPECT_EQ(a.totaisCarregamento().valor, Decimal(0));
    EXPECT_EQ(a.totaisLivres().pedidos, 5);
}

// The order node's text: each value "#,##0.00" right-aligned in 9 (longer ones are not cut),
// rounded half away from zero; the date "dd/mm/yyyy" in 12; the invoice variant.
TEST(ArvoreCarregamentoTest, TextoDoPedido)
{
    TPedidoArvore p;
    p.pvcod = 7;
    p.empresa = 35001;
    p.opnfcod = 35100;
    p.tipoOperacao = QStringLiteral("VE");
    p.data = QDate(2026, 3, 5);
    p.itens = 12;
    const QString inicio = QStringLiteral("PEDIDO:0007   EMP:35001  VALOR:");
    const QString meio = QStringLiteral("  OPER:35100-VE  DT:05/03/2026  QT.ITENS:012    PESO:");
    // 36.5 becomes "36,50" with four spaces before it. 1234567.891 takes twelve characters and
    // pushes the rest of the line to the right. -12.345 rounds away from zero to -12,35, and
    // -0.004 rounds to zero and loses its minus sign.
    const struct {
        const char16_t *valor, *texto;
    } casos[] = {
        {u"0", u"     0,00"},          {u"36.5", u"    36,50"},     {u"0.005", u"     0,01"},
        {u"1234.5", u" 1.234,50"},     {u"999999.994", u"999.999,99"}, {u"1234567.891", u"1.234.567,89"},
        {u"-12.345", u"   -12,35"},    {u"-0.004", u"     0,00"},
    };
    for (const auto &c : casos) {
        // One number goes into value, weight and volume, so each case checks the format in all
        // three places.
        p.valor = p.peso = p.volume = Decimal::deTexto(c.valor);
        const QString v = QString::fromUtf16(c.texto);
        EXPECT_EQ(TArvoreCarregamento::TextoNo(TArvoreCarregamento::Pedido, p), inicio + v + meio + v + QStringLiteral("  VOL:") + v)
            << QString::fromUtf16(c.valor).toStdString();
    }
    p.valor = Decimal(5);
    // An invoice number switches the text to the other layout, which has a space after "PEDIDO:"
    // and the NF column between company and value.
    p.nfnum = 123;
    EXPECT_TRUE(TArvoreCarregamento::TextoNo(TArvoreCarregamento::Pedido, p)
                    .startsWith(QStringLiteral("PEDIDO: 0007   EMP:35001  NF:0123   VALOR:     5,00  OPER:")));
}

// Adds nothing to MontagemTeste; it gives the database tests a suite name of their own.
class ConsultaArvoreTest : public MontagemTeste {};

TEST_F(ConsultaArvoreTest, CandidatosEDisponibilidade)
{
    // The route is reached in steps: the customer has a locality and the locality has a route.
    // Customer 35020 may already exist, so its locality is updated in that case.
    ExecutarComando(QStringLiteral("insert into rota (rotacod, rotades) values (35301, 'ROTA TESTE') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into loc (loccod, locdes, locrotacod) values (35401, 'LOCAL TESTE', 35301) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into cli (cliparcod, cliloccod) values (35020, 35401) on conflict (cliparcod) do update set cliloccod = 35401"));
    TFiltroMontagem f;
    f.empresaAtual = Empresa1;
    f.usuario = Usuario;
    // Asked before any order exists, to get the warning for an empty result.
    EXPECT_EQ(VerificarDisponibilidadeMontagem(f).aviso(), QStringLiteral("Não existe pedido disponível para carregamento."));

    Pedido(1);
    Pedido(2, Empresa2);
    Pedido(3);
    Pedido(4);
    Pedido(5);
    Pedido(6, Empresa3);
    // Orders 3, 4 and 5 each break one condition and order 6 belongs to Empresa3, so one that
    // slips into the list shows which condition failed.
    ExecutarComando(QStringLiteral("update pv set pvbloq = 'S' where pvcod = 3"));
    ExecutarComando(QStringLiteral("update pv set pvdtprog = current_date + 1 where pvcod = 4"));
    ExecutarComando(QStringLiteral("update pv set pvcanal = 'BL' where pvcod = 5"));
    const TDisponibilidadeMontagem d = VerificarDisponibilidadeMontagem(f);
    // The blocked order is reported apart from the warning: aviso() stays empty because orders 1
    // and 2 can still be loaded.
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
    // Of the two candidates only order 2 belongs to Empresa2.
    f.empresas = {Empresa2};
    EXPECT_EQ(PedidosArvoreCarregamento(f).size(), 1) << "the company filter, bound";

    TArvoreCarregamento a;
    a.montar(pedidos);
    // In the first branch each parent comes right before its first child: route at 0, locality at
    // 1, customer at 2 and order at 3.
    EXPECT_TRUE(a.nos()[1].texto.startsWith(QStringLiteral("LOCALIDADE: 00035401  LOCAL TESTE")));
    EXPECT_TRUE(a.nos()[3].texto.startsWith(QStringLiteral("PEDIDO:0001   EMP:35001  VALOR:    36,50  OPER:35100-VE  DT:")));
}

// What each order row carries, as the tree shows it: items, value, weight and volume from the
// loaded quantities only (the packaging of the item's own product; the order's gross weight
// when it has one), the invoice number, the locality of the delivery address, the orders of a
// loading, the status each company's setting requires and the blind-conference release.
TEST_F(ConsultaArvoreTest, ValoresPesoVolumeNotaEEntrega)
{
    // The statements run in this order because the later rows use codes from the earlier ones.
    // Packaging 35611 belongs to product 35601 and 35612 to product 35602, which the fourth item
    // of each order crosses on purpose.
    for (const char *sql : {
             "insert into rota (rotacod, rotades) values (35301, 'ROTA A'), (35302, 'ROTA B') on conflict do nothing",
             "insert into loc (loccod, locdes, locrotacod) values (35401, 'LOCAL A', 35301), (35402, 'LOCAL B', 35302) on conflict do nothing",
             "insert into cli (cliparcod, cliloccod) values (35020, 35401) on conflict (cliparcod) do update set cliloccod = 35401",
             "insert into cliend (cliendcod, cliendcliparcod, cliendloccod) values (35501, 35020, 35402)",
             "insert into pro (procod, prodes) values (35601, 'PRODUTO 35601'), (35602, 'PRODUTO 35602') on conflict do nothing",
             "insert into uve (uveprocod, uvecod, uvepesobruto, uvevolume) values (35601, 35611, 1.5, 0.2), (35602, 35612, 2, 0.5)"})
        ExecutarComando(QString::fromLatin1(sql));
    // Every order gets the same four items, so one calculation holds for all. The value is 2 x 10
    // + 3 x 1 + 4 x 0 = 23; the third item, 5 x 100, has no loaded quantity and counts nowhere.
    const auto pedido = [](int pvcod, int empresa, const char *sta) {
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvbloq, pvsit, pvcliparcod, pvopnfcod, pvvltotal,"
                                       " pvvltotalate, pvcadhorario) values (:0, :1, :2, 'N', 'APROVADO', 35020, 35100, 23, 23, localtimestamp)"),
                        QVariantList{pvcod, empresa, QString::fromLatin1(sta)});
        // 2 x 10.00 and 3 x 1.00 loaded, one item not loaded, one whose packaging is another product's
        ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviqtdeatecar, pvivlven)"
                                       " values (:0, :1, 35601, 35611, 2, 2, 2, 10), (:0, :1, 35602, 35612, 3, 3, 3, 1),"
                                       " (:0, :1, 35602, 35612, 5, 5, 0, 100), (:0, :1, 35601, 35612, 4, 4, 4, 0)"),
                        QVariantList{pvcod, empresa});
    };
    pedido(1, Empresa1, "AA");
    pedido(2, Empresa1, "AA");
    pedido(3, Empresa1, "AA");
    pedido(4, Empresa1, "MT");
    pedido(5, Empresa2, "MP");
    pedido(6, Empresa2, "AA");
    const int carregamento = InserirCarregamento(Empresa1);
    // Each statement sets one order apart: order 2 gets its own weight, address and release, order
    // 3 has nothing loaded, order 4 is put in the loading, and order 1 gets two invoices.
    for (const QString &sql : {QStringLiteral("update pv set pvpesobruto = 7.5, pvcliendcod = 35501, pv_conf_cega_liberado = 'S' where pvcod = 2"),
                               QStringLiteral("update pvi set pviqtdeatecar = 0 where pvipvcod = 3"),
                               QStringLiteral("update pv set pvcarcod = %1 where pvcod = 4").arg(carregamento),
                               QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfpvcod) values"
                                              " (35001, 35020, 10, '1', 'FT', 1), (35001, 35020, 12, '1', 'FT', 1)")})
        ExecutarComando(sql);
    // With this setting Empresa2 takes order 5 in status MP and leaves out order 6 in AA, while
    // Empresa1 goes on taking AA.
    Configurar(Empresa2, QStringLiteral("confcarregpvsta = 'M'"));

    TFiltroMontagem f;
    f.empresaAtual = Empresa1;
    f.usuario = Usuario;
    const auto codigos = [](const QList<TPedidoArvore> &pedidos) {
        QList<int> r;
        for (const TPedidoArvore &p : pedidos) r << p.pvcod;
        return r;
    };
    const QList<TPedidoArvore> pedidos = PedidosArvoreCarregamento(f);
    // Orders 1 and 5 share locality 35401 on route 35301; order 2 comes last because its delivery
    // address puts it on route 35302. An ASSERT, since the next line indexes three rows.
    ASSERT_EQ(codigos(pedidos), (QList<int>{1, 5, 2}))
        << "by route and locality; nothing loaded, in a loading or in a status the company does not take stays out";
    const TPedidoArvore &p1 = pedidos[0], &p5 = pedidos[1], &p2 = pedidos[2];
    // The item with the other product's packaging still counts as an item, though it adds no
    // weight or volume.
    EXPECT_EQ(p1.itens, 3);
    EXPECT_EQ(p1.valor, Decimal(23));
    EXPECT_EQ(p1.peso, Decimal(9)) << "2 x 1.5 + 3 x 2; the other product's packaging weighs nothing";
    // 2 x 0.2 + 3 x 0.5 = 1.9.
    EXPECT_EQ(p1.volume, Decimal::deTexto(u"1.9"));
    // Of invoices 10 and 12 the row carries the higher number, and the order still appears once.
    EXPECT_EQ(p1.nfnum, 12);
    EXPECT_EQ(p1.carcod, 0);
    EXPECT_EQ(p1.rota, 35301);
    EXPECT_EQ(p1.localidade, 35401);
    EXPECT_EQ(p1.rotades, QStringLiteral("ROTA A"));
    EXPECT_EQ(p1.pardes, QStringLiteral("CLIENTE"));
    EXPECT_EQ(p1.opnfcod, 35100);
    EXPECT_EQ(p1.tipoOperacao, QStringLiteral("VE"));
    EXPECT_EQ(p5.empresa, Empresa2);
    EXPECT_EQ(p5.nfnum, 0);
    EXPECT_EQ(p2.peso, Decimal::deTexto(u"7.5")) << "the order's own gross weight";
    // The order's gross weight replaces the calculated weight only; the volume still comes from
    // the items.
    EXPECT_EQ(p2.volume, Decimal::deTexto(u"1.9"));
    EXPECT_EQ(p2.localidade, 35402) << "the delivery address's locality";
    EXPECT_EQ(p2.rota, 35302);
    EXPECT_EQ(p2.locdes, QStringLiteral("LOCAL B"));
    EXPECT_TRUE(TArvoreCarregamento::TextoNo(TArvoreCarregamento::Pedido, p1)
                    .startsWith(QStringLiteral("PEDIDO: 0001   EMP:35001  NF:0012   VALOR:    23,00  OPER:35100-VE  DT:")));

    // With a loading's code the query returns the orders in it instead of the candidates, so order
    // 4 appears here and nowhere else.
    const QList<TPedidoArvore> doCarregamento = PedidosArvoreCarregamento(f, carregamento);
    ASSERT_EQ(codigos(doCarregamento), QList<int>{4});
    EXPECT_EQ(doCarregamento[0].carcod, carregamento);
    EXPECT_EQ(doCarregamento[0].peso, Decimal(9));

    // blind conference by order: only released orders (or of a "C" operation) are candidates
    Configurar(Empresa1, QStringLiteral("conf_usa_conf_cega = 'S', conf_tipo_conf_cega = 0"));
    // Order 5 drops out with order 1 although it belongs to Empresa2: the setting was made for
    // Empresa1, the current company of the filter.
    EXPECT_EQ(codigos(PedidosArvoreCarregamento(f)), QList<int>{2});
    // All the orders use operation 35100, so this one change brings back orders 1 and 5, which
    // were not released.
    ExecutarComando(QStringLiteral("update opnf set opnfsta = 'C' where opnfcod = 35100"));
    EXPECT_EQ(codigos(PedidosArvoreCarregamento(f)), (QList<int>{1, 5, 2}));
}

} // namespace
