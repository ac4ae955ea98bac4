// Quantity discounts, promotions, gift campaigns, special plans and the repricing of open
// orders on the demo: what the demo brings, and a newcomer's road — a policy and a promotion
// made for a demo product, an order item priced by the policy's tier, and the demo's approved
// orders repriced, the promoted product at the promotion's price.
#include "estrada/EstradaTeste.h"

#include "framework/core/Excecao.h"
#include "pricing/promotions/AtualizacaoPrecosPedidos.h"
#include "pricing/promotions/DMDescQtde.h"
#include "pricing/promotions/DMPromocao.h"
#include "pricing/promotions/RegrasPromocao.h"
#include "counter/BuscaProBalcao.h"
#include "sales/orders/ItemPedido.h"
#include "sales/orders/PoliticaPVI.h"

namespace {

class PromocoesDemonstracaoTest : public EstradaTeste {
protected:
    static QList<int> PedidosListados()
    {
        TFiltroAtualizacaoPrecos f;
        f.qualquerData = true;
        QVariantList valores;
        const QString sql = SqlPedidosAtualizacaoPrecos(f, Empresa, valores);
        QList<int> r;
        auto q = AbrirConsulta(sql, QVariant(valores));
        for (q->primeiro(); !q->eof(); q->proximo()) r << q->inteiro(QStringLiteral("pvcod"));
        return r;
    }
};

TEST_F(PromocoesDemonstracaoTest, DemonstracaoTrazFaixasPromocoesCampanhaPlanosEPedidos)
{
    for (const char *chave : {"formdescqtde", "formpromocao", "formbrinde", "formclipp", "formatuprecped"})
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from menu where menuform = :0 and menuativo = 'S'"), QString::fromLatin1(chave)), 1) << chave;
    EXPECT_GT(Contar(QStringLiteral("select count(*) from descqtde join descqtdei on dqidqcod = dqcod where dqsta = 'A'")), 1);
    EXPECT_GT(Contar(QStringLiteral("select count(*) from f_promocao_vigente(null, 0, 0, 0, 1, 0) v join promocao on promcod = v.pvpromcod "
                                    "where promtipo = 'P'")),
              0)
        << "a per-product promotion in force";
    const int cliente = Contar(QStringLiteral("select promcliparcod from promocao where promtipo = 'G' and promsta = 'A' limit 1"));
    EXPECT_GT(Contar(QStringLiteral("select count(*) from f_promocao_vigente(null, 0, :0, 0, 1, 0) v join promocao on promcod = v.pvpromcod "
                                    "where promtipo = 'G'"),
                     cliente),
              0)
        << "a general promotion in force for its customer";
    EXPECT_GT(Contar(QStringLiteral("select count(*) from brinde join brindei on brindeibrindecod = brindecod "
                                    "where current_date between brindedtini and brindedtfim")),
              0);
    EXPECT_GT(Contar(QStringLiteral("select count(*) from promob")), 0);
    // the counter's product search marks the campaign's required product
    const int requerido = Contar(QStringLiteral("select min(promoi_procod) from promoi join promo on promo_id = promoi_promo_id "
                                                "where current_date between promo_dini and promo_dfim"));
    TDMPVBalcaoBuscaPro busca;
    busca.contexto = {Empresa, PrimeiroCliente(), PrimeiroRepresentante(), PrimeiroPlano(), PrimeiraCobranca()};
    busca.semEstoque = true;
    busca.RecarregarBusca(Texto(QStringLiteral("select prodes from pro where procod = :0"), requerido));
    bool marcado = false;
    for (const TLinhaBuscaPro &l : busca.linhas()) marcado = marcado || (l.procod == requerido && l.campanha > 0);
    EXPECT_TRUE(marcado) << requerido;
    EXPECT_GT(Contar(QStringLiteral("select count(*) from clipp")), 0);
    EXPECT_GE(PedidosListados().size(), 2) << "approved orders to reprice";
}

TEST_F(PromocoesDemonstracaoTest, RecemChegadoFazPoliticaEPromocaoEVePedidosPrecificados)
{
    // the approved order the repricing lists first, its customer, and a product of it that is
    // not the demo's first product
    const QList<int> pedidos = PedidosListados();
    ASSERT_FALSE(pedidos.isEmpty());
    const int primeiro = PrimeiroProduto();
    int pedido = 0, produto = 0, embalagem = 0;
    for (int p : pedidos) {
        auto q = AbrirConsulta(QStringLiteral("select pviprocod, pviuvecod from pvi where pvipvcod = :0 and pvipvempparcod = :1 and pviprocod <> :2 "
                                              "and pviqtdeate > 0 order by pviseq limit 1"),
                               {p, Empresa, primeiro});
        if (q->vazia()) continue;
        pedido = p;
        produto = q->inteiro(QStringLiteral("pviprocod"));
        embalagem = q->inteiro(QStringLiteral("pviuvecod"));
        break;
    }
    ASSERT_GT(pedido, 0);
    const TContextoItemPedido ctx = ContextoItemPedido(pedido, Empresa);
    ASSERT_GT(ctx.cliente, 0);

    // a quantity-discount policy for the product in the customer's book: 10 % from 5 to 9
    TDMDescQtde dq(nullptr);
    dq.Incluir();
    dq.Q.campo(QStringLiteral("dqdescricao")).definirValor(QStringLiteral("RECEM CHEGADO 5 A 9"));
    dq.Q.campo(QStringLiteral("dqprocod")).definirValor(produto);
    dq.Q.campo(QStringLiteral("dquvecod")).definirValor(embalagem);
    dq.Q.campo(QStringLiteral("dqlpcod")).definirValor(ctx.livro);
    dq.Q.campo(QStringLiteral("dqdtini")).definirValor(QDate::currentDate());
    dq.Q.campo(QStringLiteral("dqdtfim")).definirValor(QDate::currentDate().addDays(30));
    dq.GravarIntervalo({5, 9, Decimal(10), Decimal(0)});
    try {
        dq.Salvar();
    } catch (const Excecao &e) {
        // the demo's own policy of the product in that book: this one then serves every book
        ASSERT_TRUE(e.mensagem().startsWith(QStringLiteral("Já existe um Desconto por QTDE cadastrado para esse produto, cód: ")))
            << e.mensagem().toStdString();
        if (!dq.Q.editando()) dq.Q.editar();
        dq.Q.campo(QStringLiteral("dqlpcod")).definirValor(0);
        dq.Salvar();
    }
    const int politica = dq.Codigo();
    ASSERT_GT(politica, 0);
    // the order window's item: 9,8 units take the tier, 10 % off the table value
    const TProdutoPedido p = CarregarProdutoPedido(ctx, produto, embalagem);
    ASSERT_TRUE(p.encontrado);
    ValoresVendaItem v;
    AplicarDescontoQuantidade(FaixasDescontoQuantidade(ctx, produto, embalagem), Decimal::deTexto(QStringLiteral("9.8")), p.venda, v);
    EXPECT_EQ(v.faixa, politica);
    EXPECT_EQ(v.percAplicado, Decimal(10));

    // a per-product promotion at a fixed price for the order's customer, broadcast on its save
    const int mensagens = Contar(QStringLiteral("select count(*) from mensagem"));
    TDMPromocao pr(nullptr);
    pr.Incluir();
    pr.Q.campo(QStringLiteral("promdes")).definirValor(QStringLiteral("OFERTA DO RECEM CHEGADO"));
    pr.Q.campo(QStringLiteral("promtipovalor")).definirValor(QStringLiteral("F"));
    pr.Q.campo(QStringLiteral("promempparcod")).definirValor(Empresa);
    pr.Q.campo(QStringLiteral("promcliparcod")).definirValor(ctx.cliente);
    pr.Q.campo(QStringLiteral("promdtfim")).definirValor(QDate::currentDate().addDays(7));
    const Decimal oferta = Decimal::deTexto(QStringLiteral("1.23"));
    pr.GravarItem(produto, embalagem, oferta, p.venda, oferta);
    pr.Salvar();
    const int promocao = pr.Codigo();
    ASSERT_GT(promocao, 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from mensagem")), mensagens + 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from mens_para where menspara_mens_cod = (select max(mens_cod) from mensagem)")),
              DestinatariosPromocao(Empresa).size());

    // the repricing of the demo's approved orders: the promoted line at the promotion's price
    QStringList log;
    const TResultadoAtualizacaoPrecos r = AtualizarPrecosPedidos(pedidos, Empresa, UsuarioDemo, [&](const QString &l) { log << l; });
    EXPECT_EQ(r.atualizados + r.pulados.size(), pedidos.size()) << log.join(u'\n').toStdString();
    EXPECT_EQ(Numero(QStringLiteral("select pvivv from pvi where pvipvcod = :0 and pvipvempparcod = :1 and pviprocod = :2"), QVariant(QVariantList{pedido, Empresa, produto})),
              oferta);
    EXPECT_EQ(Contar(QStringLiteral("select pvipromcod from pvi where pvipvcod = :0 and pvipvempparcod = :1 and pviprocod = :2"), QVariant(QVariantList{pedido, Empresa, produto})),
              promocao);
    const QVariantList chave{pedido, Empresa};
    EXPECT_EQ(Numero(QStringLiteral("select pvvtate from pv where pvcod = :0 and pvempparcod = :1"), QVariant(chave)),
              Numero(QStringLiteral("select sum(round(pviqtdeate * pvivv, 2)) + (select pvvlfrete from pv where pvcod = :0 and pvempparcod = :1) "
                                    "from pvi where pvipvcod = :0 and pvipvempparcod = :1"),
                     QVariant(chave)))
        << "the served total at the new prices, with the freight";
    // now in use: frozen
    pr.AbrirComParametros(promocao);
    EXPECT_TRUE(pr.PromocaoUtilizada());
}

} // namespace
