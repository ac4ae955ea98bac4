// Future sales on the demo: the future sale of the second customer is offered in the sale
// list with what is left of it, its partial delivery in the delivery list; a newcomer delivers
// the rest ("Total") with the demo's delivery operation, and the service ticket of the demo is
// there to be found.
#include "estrada/EstradaTeste.h"

#include "desk/EntregaVendaFutura.h"
#include "desk/FichaAtendimento.h"
#include "sales/invoicing/ListaNotasDevolucao.h"

namespace {

class VendaFuturaDemonstracaoTest : public EstradaTeste {};

QStringList listarVendaFutura(QChar modo)
{
    TFiltroListaNF f;
    f.modo = modo;
    f.empresa = 1;
    f.vendaFutura = true;
    f.emissaoPropria = true;
    if (modo == QLatin1Char('N')) f.juncao = JuncaoNFeListaNF();
    const TConsultaMontada c = MontarListaNF(f);
    auto q = AbrirConsulta(c.sql, c.parametros);
    QStringList r;
    for (q->primeiro(); !q->eof(); q->proximo()) r << q->texto(QStringLiteral("nfnum"));
    return r;
}

TEST_F(VendaFuturaDemonstracaoTest, EntregaDoRestanteDaVendaFutura)
{
    const int venda = Contar(QStringLiteral("select nfcod from nf where nfopnfcod = 2861 and nfnum = 286001"));
    ASSERT_GT(venda, 0);
    EXPECT_TRUE(listarVendaFutura(QLatin1Char('N')).contains(QStringLiteral("286001")));
    EXPECT_EQ(listarVendaFutura(QLatin1Char('L')), QStringList{QStringLiteral("286002")});
    const auto carga = TServicoEntregaVendaFutura::Carregar(venda, true, 2862);
    ASSERT_EQ(carga.itens.size(), 2u);
    for (const auto &i : carga.itens) EXPECT_EQ(i.qtde, Decimal(i.produto == 90660 ? 4 : 15)) << i.produto;
    TDadosEntregaVendaFutura d;
    d.notaVenda = venda;
    d.operacao = 2862;
    d.observacao = carga.observacao;
    d.itens = carga.itens;
    d.lotes = carga.lotes;
    TServicoEntregaVendaFutura s;
    const int entrega = s.Gravar(d);
    ASSERT_GT(entrega, 0);
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(estcliest::numeric(10,2)::text, ',' order by estcliprocod) from estcli "
                                   "where estcliparcod = (select nfparcod from nf where nfcod = :0) and estcliprocod in (90103, 90660)"),
                    venda),
              QStringLiteral("0.00,0.00"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfi where nfinfcod = :0"), entrega), 2);
    for (const auto &r : TServicoEntregaVendaFutura::RestantesItens(venda)) EXPECT_EQ(r.restante, Decimal());
    EXPECT_EQ(listarVendaFutura(QLatin1Char('L')).size(), 2);

    const int ficha = Contar(QStringLiteral("select facod from fa where faprotocolo = '2026001'"));
    ASSERT_GT(ficha, 0);
    const TFichaAtendimento f = TServicoFichaAtendimento::Ler(ficha);
    EXPECT_EQ(f.status, QStringLiteral("AA"));
    EXPECT_EQ(f.itens.size(), 1u);
    EXPECT_EQ(f.total, Decimal(10));
}

} // namespace
