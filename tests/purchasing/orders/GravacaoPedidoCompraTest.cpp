// The save and exclusion of a purchase order without its window: sums, items, instalments
// adding to value + IPI, the quantity on order, the refusals that write nothing, a second
// buyer's save of a changed order and the exclusion of an order invoiced meanwhile.
#include "purchasing/orders/CopiaPedidoCompra.h"
#include "purchasing/orders/FornecedorPedido.h"
#include "purchasing/orders/GravacaoPedidoCompra.h"

#include "framework/core/Excecao.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"
#include "pricing/RotinasPreco.h"
#include "framework/db/Consulta.h"
#include "support/BancoTeste.h"
#include "ValoresPedidoCompra.h"

namespace {

// Saves, copies and excludes orders through the service functions and reads the result with SQL.
// Company 9001 exists as a control: its row for product 90001 starts with 7 on order, and that 7
// must still be there after work on orders of company 9000.
class GravacaoPedidoCompraTest : public TesteComBanco {
protected:
    static constexpr int Empresa = 9000, Fornecedor = 9010, Comprador = 9020, Arroz = 90001, Feijao = 90002;

    // Rows of an earlier run are deleted from the dependent table upwards: instalments, items,
    // orders, then stock, packagings and products. Operation, charge type and plan may already
    // exist, so the columns the save checks are put back to usable values on conflict. Supplier
    // 9010 has terms that fill an order; 9011 has no freight type, zeros, and a payment condition
    // meant to match no plan.
    void SetUp() override
    {
        TesteComBanco::SetUp();
        RegistrarRotinasPreco();
        for (const char *sql : {
                 "delete from pcpg where pcpgpcempparcod in (9000, 9001)", "delete from pci where pcipcempparcod in (9000, 9001)",
                 "delete from pc where pcempparcod in (9000, 9001)",
                 "delete from est where estprocod in (90001, 90002)", "delete from uve where uveprocod in (90001, 90002)",
                 "delete from pro where procod in (90001, 90002)",
                 "insert into par (parcod, pardes) values (9000, 'EMPRESA COMPRA'), (9001, 'OUTRA EMPRESA'), (9010, 'FORNECEDOR ARROZ'), "
                 "(9020, 'COMPRADOR UM'), (9021, 'COMPRADOR DOIS'), (9011, 'FORNECEDOR SEM PADRAO') on conflict do nothing",
                 "delete from fornrep where fornrep_forparcod in (9010, 9011)", "delete from forn where forparcod in (9010, 9011)",
                 "insert into forn (forparcod, fortforcod, fortf, forpze, fortccod, forcpg) values (9010, 'RE', 'C', 10, 3, '30;60'), "
                 "(9011, 'RE', null, 0, 0, '7;14;21;99')",
                 "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod) values (9000, 'COMPRA GRAVACAO', 'E', 'CO') "
                 "on conflict (opnfcod) do update set opnfnat = 'E', opnftopnfcod = 'CO', opnfsit = 'A'",
                 "insert into tc (tccod, tcdes, tcdispcompra) values (9000, 'BOLETO GRAVACAO', 'S') on conflict (tccod) do update set tcdispcompra = 'S'",
                 "insert into emp (empparcod) values (9000), (9001) on conflict do nothing",
                 "insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgdisp) values (9000, '30/60', '30;60', 'S') "
                 "on conflict (plpgcod) do update set plpgcondicao = '30;60', plpgdisp = 'S'",
                 "insert into pro (procod, prodes, pronaocompra) values (90001, 'ARROZ 5KG', 'N'), (90002, 'FEIJAO 1KG', 'N')",
                 "insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvepesobruto) values "
                 "(90012, 90001, 'FARDO 12', 'FD', 12, 5), (90021, 90002, 'UNIDADE', 'UN', 1, 1)",
                 "insert into est (estempparcod, estprocod, estqtde, estqtdecompra) values "
                 "(9000, 90001, 0, 0), (9000, 90002, 0, 0), (9001, 90001, 0, 7)"})
            ExecutarComando(QString::fromUtf8(sql));
        EmpresaAtual = Empresa;
        ParceiroUsuarioLogado = Comprador;
    }
    // Both values are global to the process; zeroing them keeps this company and buyer from
    // leaking into later tests.
    void TearDown() override
    {
        EmpresaAtual = 0;
        ParceiroUsuarioLogado = 0;
    }

    // embalagem is the price of a whole pack and qtde the number of packs. The multiplier is set
    // before the pack price: 120 for a pack of 12 gives the 10.0000 a unit read back in the first
    // test. A product other than Arroz gets the packaging of Feijao.
    static TItemPedidoGravar Item(int produto, const char *embalagem, const char *qtde)
    {
        TItemPedidoGravar i;
        i.produto = produto;
        i.embalagem = produto == Arroz ? 90012 : 90021;
        i.descricaoEmbalagem = produto == Arroz ? QStringLiteral("FARDO 12") : QStringLiteral("UNIDADE");
        i.unidade = produto == Arroz ? QStringLiteral("FD") : QStringLiteral("UN");
        i.calculo.multiplicador = produto == Arroz ? 12 : 1;
        i.calculo.quantidade = D(qtde);
        i.calculo.DefinirValorEmbalagem(D(embalagem));
        return i;
    }
    // An order the save accepts, without instalments, so that the save draws them up from plan
    // "30;60". Per pack of 120 the rice carries 5 % freight = 6, a discount of 0.5 a unit = 6 (5
    // %) and 10 % IPI = 12; over 3 packs that is 18, 18 and 36. The beans have no extras, so their
    // cost must stay equal to their price.
    static TPedidoCompra Pedido()
    {
        TPedidoCompra p;
        p.fornecedor = Fornecedor;
        p.operacao = 9000;
        p.plano = 9000;
        p.cobranca = 9000;
        p.dataProgramacao = QDate::currentDate().addDays(10);
        TItemPedidoGravar a = Item(Arroz, "120", "3");
        a.calculo.DefinirPercentual(TComponenteCusto::Frete, 5);
        a.calculo.DefinirValorUnitarioComponente(TComponenteCusto::Desconto, D("0.5"));
        a.calculo.DefinirPercentual(TComponenteCusto::IPI, 10);
        p.itens = {a, Item(Feijao, "7.33", "2")};
        return p;
    }
    static QString Texto(const QString &sql, const QVariant &args = QVariant()) { return ValorTexto(SelecionarValor(sql, args)); }
    // Puts the quantities on order into one string, as company:product=quantity, for both products
    // in whatever company has them. One comparison thus shows the change wanted and that the other
    // company was left alone.
    static QString QtdeCompra()
    {
        return Texto(QStringLiteral("select string_agg(estempparcod || ':' || estprocod || '=' || estqtdecompra::numeric(15,2), ' ' "
                                    "order by estempparcod, estprocod) from est where estprocod in (90001, 90002)"));
    }
};

// The expected cost of 11.0000 a unit is 10 + 0.5 freight - 0.5 discount + 1 IPI. The weight of
// 182.00 is 3 packs x 12 units x 5, plus 2 x 1. The quantity on order is kept in units: 3 x 12 =
// 36 and 2 x 1 = 2.
TEST_F(GravacaoPedidoCompraTest, NovoPedidoGravaSomasItensParcelasEQuantidadeEmPedido)
{
    TPedidoCompra p = Pedido();
    // The save returns the new order's code and also updates p itself, whose version goes to 1;
    // the same object can then be changed and saved again.
    const int codigo = GravarPedidoCompra(p, this);
    ASSERT_GT(codigo, 0);
    EXPECT_EQ(p.versao, 1);
    // 3 x 120 + 2 x 7,33 = 374,66; freight 3 x 6; IPI 3 x 12; discount 3 x 6
    EXPECT_EQ(Texto(QStringLiteral("select concat_ws(';', pcsta, pcempparcod, pcforparcod, pccadusuparcod, pcvltotal::numeric(15,2), "
                                   "pcvlfrete::numeric(15,2), pcvlipi::numeric(15,2), pcvldesc::numeric(15,2), pcvlst::numeric(15,2), "
                                   "pcpeso::numeric(15,2), pctipofrete) from pc where pccod = :0"),
                    codigo),
              QStringLiteral("AA;9000;9010;9020;374.66;18.00;36.00;18.00;0.00;182.00;F"));
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(concat_ws(';', pciprocod, pciqtde::int, pcimultentr::int, pcivl::numeric(15,2), "
                                   "pcivlun::numeric(15,4), pcipercdesc::numeric(15,2), pcicustocompra::numeric(15,4)), '|' order by pciprocod) "
                                   "from pci where pcipccod = :0"),
                    codigo),
              QStringLiteral("90001;3;12;120.00;10.0000;5.00;11.0000|90002;2;1;7.33;7.3300;0.00;7.3300"));
    // two instalments of value + IPI (410,66), the remainder on the first
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(pcpgcod || '=' || pcpgvl || '@' || (pcpgdtvenc - current_date), ' ' order by pcpgcod) "
                                   "from pcpg where pcpgpccod = :0"),
                    codigo),
              QStringLiteral("1=205.33@30 2=205.33@60"));
    // Compared in cents, so the sum has to match exactly: 374,66 + 36,00 of IPI = 410,66. Freight
    // and discount do not enter into it.
    EXPECT_EQ(Contar(QStringLiteral("select sum(pcpgvl) * 100 from pcpg where pcpgpccod = :0"), codigo), 41066);
    EXPECT_EQ(QtdeCompra(), QStringLiteral("9000:90001=36.00 9000:90002=2.00 9001:90001=7.00"));

    // a change that drops a product takes its quantity on order away
    p.itens = {Item(Arroz, "120", "1")};
    // Lets the plan draw up new instalments. Any kept from the first save would add up to 410,66
    // and not to the 120,00 the order is now worth.
    p.parcelas.clear();
    GravarPedidoCompra(p, this);
    EXPECT_EQ(p.versao, 2);
    // One pack of 12 in place of three, and 0.00 for the product that left the order: its stock
    // row stays and loses the quantity.
    EXPECT_EQ(QtdeCompra(), QStringLiteral("9000:90001=12.00 9000:90002=0.00 9001:90001=7.00"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pci where pcipccod = :0"), codigo), 1);
}

// Each case spoils one thing in an otherwise good order and expects its exact message. The two
// instalment cases sit right on the limit: a due date of today, and a sum of 410,65 against
// 410,66.
TEST_F(GravacaoPedidoCompraTest, RecusasNaoGravamNada)
{
    const struct {
        const char *caso, *mensagem;
        void (*mudar)(TPedidoCompra &);
    } casos[] = {
        {"sem itens", "Informe os itens de pedido.", [](TPedidoCompra &p) { p.itens.clear(); }},
        {"sem cobranca", "Selecione o Tipo de Cobrança do pedido.", [](TPedidoCompra &p) { p.cobranca = 0; }},
        {"sem fornecedor", "Selecione o Fornecedor do pedido.", [](TPedidoCompra &p) { p.fornecedor = 0; }},
        {"sem operacao", "Selecione a Operação do pedido.", [](TPedidoCompra &p) { p.operacao = 0; }},
        {"sem plano", "Selecione o Plano de Pagamento do pedido.", [](TPedidoCompra &p) { p.plano = 0; }},
        {"entrega antes do lancamento", "A data de programação para entrega não pode ser anterior à data de lançamento do pedido.",
         [](TPedidoCompra &p) { p.dataProgramacao = QDate::currentDate().addDays(-1); }},
        {"bloqueado", "Produto bloqueado para compra.",
         [](TPedidoCompra &) { ExecutarComando(QStringLiteral("update pro set pronaocompra = 'S' where procod = 90002")); }},
        {"parcela hoje", "A data de vencimento da parcela deve ser posterior à data de hoje.",
         [](TPedidoCompra &p) { p.parcelas = {{1, 1, D("410.66"), QDate::currentDate()}}; }},
        {"soma diferente", "Valor do pedido difere do valor das contas a pagar lançadas.\r\nValor do pedido:  410,66\r\nValor das Contas: 410,65",
         [](TPedidoCompra &p) { p.parcelas = {{1, 1, D("410.65"), QDate::currentDate().addDays(1)}}; }},
    };
    for (const auto &c : casos) {
        // Adds the case's name to a failure reported inside the loop, which would otherwise show
        // the same line for every case.
        SCOPED_TRACE(c.caso);
        // Undoes the blocked-product case. The order from Pedido contains product 90002, so a
        // block left in place would refuse the cases that follow for the wrong reason.
        ExecutarComando(QStringLiteral("update pro set pronaocompra = 'N' where procod = 90002"));
        // A PostgreSQL sequence does not go back on rollback, so an unchanged last_value shows
        // that the refusal came before a code was drawn.
        const int antes = Contar(QStringLiteral("select last_value from pc_pccod_seq"));
        TPedidoCompra p = Pedido();
        c.mudar(p);
        try {
            GravarPedidoCompra(p, this);
            // Reached when the save raised nothing; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "gravou";
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(c.mensagem));
        }
        EXPECT_EQ(Contar(QStringLiteral("select last_value from pc_pccod_seq")), antes);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from pc where pcempparcod = 9000")), 0);
        // The quantity on order is part of the same save, so a refusal has to leave it at its
        // starting values too.
        EXPECT_EQ(QtdeCompra(), QStringLiteral("9000:90001=0.00 9000:90002=0.00 9001:90001=7.00"));
    }
    // the same amount at two decimals is accepted; a day after today too
    TPedidoCompra p = Pedido();
    // One instalment given by hand takes the place of the plan's two, and both limits are met
    // exactly.
    p.parcelas = {{1, 1, D("410.66"), QDate::currentDate().addDays(1)}};
    EXPECT_GT(GravarPedidoCompra(p, this), 0);
}

// Codes that reached the service unchecked (a save pressed with the focus still in the code
// edit) are refused under the save as the window's lookups define them: no order, no code drawn.
TEST_F(GravacaoPedidoCompraTest, CodigosDoCabecalhoConferidosNaGravacao)
{
    // Builds codes that exist but do not qualify. 9012 is a supplier of type 'TR', not 'RE', and
    // 9013 is inactive as a partner. Operation 9002 fails on its type alone and 9003 on its status
    // alone, while 9001 is wrong in both nature and type. Plan and charge type 9001 are marked 'N'
    // for use. Representative 9030 is linked to supplier 9010, and 9031 to 9011.
    for (const char *sql : {"delete from fornrep where fornrep_forparcod in (9010, 9011)",
                            "insert into par (parcod, pardes) values (9012, 'TRANSPORTADORA'), (9013, 'FORNECEDOR INATIVO'), "
                            "(9030, 'REPRESENTANTE ARROZ'), (9031, 'REPRESENTANTE OUTRO') on conflict do nothing",
                            "update par set parsit = 'I' where parcod = 9013",
                            "delete from forn where forparcod in (9012, 9013)",
                            "insert into forn (forparcod, fortforcod) values (9012, 'TR'), (9013, 'RE')",
                            "insert into rep (repparcod) values (9030), (9031) on conflict do nothing",
                            "insert into fornrep (fornrep_forparcod, fornrep_repparcod) values (9010, 9030), (9011, 9031)",
                            "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsit) values (9001, 'VENDA', 'S', 'VE', 'A'), "
                            "(9002, 'DEVOLUCAO', 'E', 'DC', 'A'), (9003, 'COMPRA INATIVA', 'E', 'CO', 'I') "
                            "on conflict (opnfcod) do update set opnfnat = excluded.opnfnat, opnftopnfcod = excluded.opnftopnfcod, opnfsit = excluded.opnfsit",
                            "insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgdisp) values (9001, 'FORA DE USO', '30', 'N') "
                            "on conflict (plpgcod) do update set plpgdisp = 'N'",
                            "insert into tc (tccod, tcdes, tcdispcompra) values (9001, 'SO VENDA', 'N') on conflict (tccod) do update set tcdispcompra = 'N'"})
        ExecutarComando(QString::fromUtf8(sql));
    // rotulo is the field name quoted in the message. Absent and unsuitable codes give the same
    // text, so the rows for one field share a label.
    const struct {
        const char *caso, *rotulo;
        void (*mudar)(TPedidoCompra &);
    } casos[] = {
        {"fornecedor inexistente", "Fornecedor", [](TPedidoCompra &p) { p.fornecedor = 9999991; }},
        {"fornecedor de outro tipo", "Fornecedor", [](TPedidoCompra &p) { p.fornecedor = 9012; }},
        {"fornecedor inativo", "Fornecedor", [](TPedidoCompra &p) { p.fornecedor = 9013; }},
        {"operacao inexistente", "Operação", [](TPedidoCompra &p) { p.operacao = 9999991; }},
        {"operacao de saida", "Operação", [](TPedidoCompra &p) { p.operacao = 9001; }},
        {"operacao de devolucao", "Operação", [](TPedidoCompra &p) { p.operacao = 9002; }},
        {"operacao inativa", "Operação", [](TPedidoCompra &p) { p.operacao = 9003; }},
        {"plano inexistente", "Plano", [](TPedidoCompra &p) { p.plano = 9999991; }},
        {"plano indisponivel", "Plano", [](TPedidoCompra &p) { p.plano = 9001; }},
        {"cobranca inexistente", "Cobrança", [](TPedidoCompra &p) { p.cobranca = 9999991; }},
        {"cobranca so de venda", "Cobrança", [](TPedidoCompra &p) { p.cobranca = 9001; }},
        {"representante inexistente", "Representante", [](TPedidoCompra &p) { p.representante = 9999991; }},
        {"representante de outro fornecedor", "Representante", [](TPedidoCompra &p) { p.representante = 9031; }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // Read again for each case, to show that the refusal drew no number from the sequence.
        const int antes = Contar(QStringLiteral("select last_value from pc_pccod_seq"));
        TPedidoCompra p = Pedido();
        c.mudar(p);
        try {
            GravarPedidoCompra(p, this);
            ADD_FAILURE() << "gravou";
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), QStringLiteral("Código \"%1\" inexistente!").arg(QString::fromUtf8(c.rotulo)));
        }
        EXPECT_EQ(Contar(QStringLiteral("select last_value from pc_pccod_seq")), antes);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from pc where pcempparcod = 9000")), 0);
        EXPECT_EQ(QtdeCompra(), QStringLiteral("9000:90001=0.00 9000:90002=0.00 9001:90001=7.00"));
    }
    // the supplier's own representative is taken
    TPedidoCompra p = Pedido();
    // Pedido leaves the representative at its default and the save accepts that, so the link to
    // the supplier is checked once a code is given.
    p.representante = 9030;
    EXPECT_GT(GravarPedidoCompra(p, this), 0);
}

// What goods entry against an order reads of it: each line's value and IPI for its quantity and
// its packaging's sub-segment, the order's accounting value as its terms carry it, the expected
// delivery, and each term's days from the launch, share, value and due date.
TEST_F(GravacaoPedidoCompraTest, GravaOQueAEntradaPeloPedidoLe)
{
    // Done before the save, which copies the packaging's value into the item. The beans' packaging
    // keeps none, which the query below shows as 0.
    ExecutarComando(QStringLiteral("update uve set uvessegcod = 9001 where uvecod = 90012"));
    TPedidoCompra p = Pedido();
    // The lines are worth 360,00 and 14,66, so 374,66 gross; with 36,00 of IPI the order's value
    // is 410,66. Each of the two terms takes half, 205,33 or 50 %, at 30 and 60 days.
    const int codigo = GravarPedidoCompra(p, this);
    // 3 x 120 with 10 % IPI, 2 x 7,33
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(concat_ws(';', pciprocod, pciprcompra::numeric(15,2), pci_custo_vipi::numeric(15,2), "
                                   "coalesce(pciuvessegcod, 0), pcipcsta), '|' order by pciprocod) from pci where pcipccod = :0"),
                    codigo),
              QStringLiteral("90001;360.00;36.00;9001;AA|90002;14.66;0.00;0;AA"));
    EXPECT_EQ(Texto(QStringLiteral("select concat_ws(';', pcvt::numeric(15,2), pcvt_prcontabil::numeric(15,2), pcvt_bruto::numeric(15,2), "
                                   "pcvt_custo_vipi::numeric(15,2), pcdpe = pcdtprog, pcdemi = current_date, pcea, pcqtdetitens::int) "
                                   "from pc where pccod = :0"),
                    codigo),
              QStringLiteral("410.66;410.66;374.66;36.00;t;t;S;2"));
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(concat_ws(';', pcpgcod, pcpgpz, pcpgperc::numeric(15,2), pcpgvalor, pcpgdvenc = pcpgdtvenc), '|' "
                                   "order by pcpgcod) from pcpg where pcpgpccod = :0"),
                    codigo),
              QStringLiteral("1;30;50.00;205.33;t|2;60;50.00;205.33;t"));
}

// The check rests on the version read with the order: a save is refused when the stored order has
// moved on since.
TEST_F(GravacaoPedidoCompraTest, SegundoCompradorNaoSobrescreve)
{
    TPedidoCompra p = Pedido();
    const int codigo = GravarPedidoCompra(p, this);
    // Both copies carry version 1, like two windows opened on the same order.
    TPedidoCompra primeiro = p, segundo = p;
    // The user is switched for the first save and switched back for the second, because the
    // refusal has to name whoever changed the order: 9021, COMPRADOR DOIS.
    ParceiroUsuarioLogado = 9021;
    primeiro.itens = {Item(Arroz, "120", "5")};
    primeiro.parcelas.clear();
    // Raises the stored version to 2, while segundo still holds 1.
    GravarPedidoCompra(primeiro, this);
    ParceiroUsuarioLogado = Comprador;
    segundo.itens = {Item(Feijao, "8", "9")};
    segundo.parcelas.clear();
    try {
        GravarPedidoCompra(segundo, this);
        ADD_FAILURE() << "gravou";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Gravação Cancelada! O pedido %1 foi alterado por COMPRADOR DOIS depois de aberto nesta tela.").arg(codigo));
    }
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(pciprocod || 'x' || pciqtde::int, ' ') from pci where pcipccod = :0"), codigo),
              QStringLiteral("90001x5"));
    // The figures are those of the first buyer's save, 5 x 12 = 60 of rice and no beans; the
    // refused save with 9 of beans added nothing.
    EXPECT_EQ(QtdeCompra(), QStringLiteral("9000:90001=60.00 9000:90002=0.00 9001:90001=7.00"));
    // an order invoiced meanwhile is refused too
    ExecutarComando(QStringLiteral("update pc set pcsta = 'FT' where pccod = :0"), codigo);
    primeiro.parcelas.clear();
    // primeiro holds the version of its own last save, so the version does not stand in the way
    // here; it is the status 'FT' that refuses it.
    EXPECT_THROW(GravarPedidoCompra(primeiro, this), Excecao);
}

// Two equal orders are saved, so excluding one must take away exactly its share: 72 goes to 36 and
// 4 goes to 2.
TEST_F(GravacaoPedidoCompraTest, ExclusaoSoDePedidoEmAberto)
{
    TPedidoCompra p = Pedido();
    const int codigo = GravarPedidoCompra(p, this);
    TPedidoCompra outro = Pedido();
    const int faturado = GravarPedidoCompra(outro, this);
    EXPECT_EQ(QtdeCompra(), QStringLiteral("9000:90001=72.00 9000:90002=4.00 9001:90001=7.00"));
    // Excluding does not delete the row. It sets the status to 'EX' and stores a remark, the user
    // and the time, while the order's quantities leave the quantity on order.
    ExcluirPedidoCompra(codigo, Empresa, this);
    EXPECT_EQ(Texto(QStringLiteral("select concat_ws(';', pcsta, pcobs, pcaltusuparcod, pcalthorario is not null) from pc where pccod = :0"), codigo),
              QStringLiteral("EX;Pedido Excluido na tela de Pedido de compra.;9020;t"));
    EXPECT_EQ(QtdeCompra(), QStringLiteral("9000:90001=36.00 9000:90002=2.00 9001:90001=7.00"));
    // another connection invoices the second order
    auto conexao = BancoTeste::novaConexao(QStringLiteral("entrada"));
    {
        // Run on a separate connection, which can see the order because the save has committed it.
        // Nothing in this process learns of the change, so the exclusion has to read the status
        // from the database.
        TConsulta q(QStringLiteral("update pc set pcsta = 'FT' where pccod = :0"), conexao.get());
        q.definirParametro(0, faturado);
        q.executar();
    }
    // Covers two ways of no longer being open, invoiced ('FT') and already excluded ('EX'); both
    // give the same message.
    for (int c : {faturado, codigo}) {
        try {
            ExcluirPedidoCompra(c, Empresa, this);
            ADD_FAILURE() << "excluiu";
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), QStringLiteral("Exclusão Cancelada! Este pedido não mais está disponível para exclusão."));
        }
    }
    // an order of another company is not this one's to exclude
    EXPECT_THROW(ExcluirPedidoCompra(faturado, 9001, this), Excecao);
    // The refused attempts must not have turned the invoiced order into 'EX'.
    EXPECT_EQ(Texto(QStringLiteral("select pcsta from pc where pccod = :0"), faturado), QStringLiteral("FT"));
}

TEST_F(GravacaoPedidoCompraTest, QuantidadeEmPedidoDaEmpresa)
{
    TPedidoCompra p = Pedido();
    const int codigo = GravarPedidoCompra(p, this);
    // a multiplier of 0 counts as 1; orders not "AA" do not count; the other company untouched
    ExecutarComando(QStringLiteral("update pci set pcimultentr = 0 where pcipccod = :0 and pciprocod = 90001"), codigo);
    // A wrong figure put in on purpose: the function has to compute the quantity anew from the
    // orders and not add to what is stored.
    ExecutarComando(QStringLiteral("update est set estqtdecompra = 99 where estempparcod = 9000"));
    // The result of 2 corresponds to the two products of company 9000 set to 99 above.
    EXPECT_EQ(Contar(QStringLiteral("select f_tratar_estoquecompra(9000)")), 2);
    // Rice has multiplier 0 counted as 1, so 3 x 1 = 3 instead of 36; beans are 2 x 1 = 2.
    EXPECT_EQ(QtdeCompra(), QStringLiteral("9000:90001=3.00 9000:90002=2.00 9001:90001=7.00"));
    ExecutarComando(QStringLiteral("update pc set pcsta = 'FT' where pccod = :0"), codigo);
    ExecutarComando(QStringLiteral("select f_tratar_estoquecompra(9000)"));
    // With its one order at 'FT' nothing is left to add up, and the rows must go to 0.00, not keep
    // their last value.
    EXPECT_EQ(QtdeCompra(), QStringLiteral("9000:90001=0.00 9000:90002=0.00 9001:90001=7.00"));
}

// "C", lead time 10, charge type 3 and "30;60" fill freight, delivery, charge type and plan;
// a supplier with none keeps what the order had, a condition no plan has clears the plan.
TEST_F(GravacaoPedidoCompraTest, DadosDoFornecedor)
{
    // A fixed launch close to the end of a month: 30 March plus 10 days of lead time is 9 April,
    // and the late hour must not push it a day further.
    const QDateTime lancamento(QDate(2026, 3, 30), QTime(17, 45));
    TPedidoCompra p;
    EXPECT_TRUE(AplicarDadosFornecedor(p, Fornecedor, lancamento));
    EXPECT_EQ(p.tipoFrete, QStringLiteral("C"));
    EXPECT_EQ(p.dataProgramacao, QDate(2026, 4, 9));
    EXPECT_EQ(p.cobranca, 3);
    // Several plans may share the condition "30;60"; the one with the lowest code is taken, so the
    // expected code is queried and not written as 9000.
    EXPECT_EQ(p.plano, Contar(QStringLiteral("select min(plpgcod) from plpg where plpgcondicao = '30;60'")));
    TPedidoCompra q;
    // Filled beforehand to tell keeping from clearing. Supplier 9011 has zero for lead time and
    // charge type, so date and charge type stay. Its null freight type empties the field, and
    // "7;14;21;99" sets the plan to 0.
    q.cobranca = 5;
    q.plano = 9000;
    q.dataProgramacao = QDate(2026, 5, 1);
    EXPECT_TRUE(AplicarDadosFornecedor(q, 9011, lancamento));
    EXPECT_EQ(q.tipoFrete, QString());
    EXPECT_EQ(q.dataProgramacao, QDate(2026, 5, 1));
    EXPECT_EQ(q.cobranca, 5);
    EXPECT_EQ(q.plano, 0);
    TPedidoCompra r;
    // For a supplier that does not exist the function returns false and leaves the order as it
    // was, with its default freight type "F".
    EXPECT_FALSE(AplicarDadosFornecedor(r, 999999, lancamento));
    EXPECT_EQ(r.tipoFrete, QStringLiteral("F"));
}

// Copies an order that could itself no longer be changed, to show which values the copy takes over
// and which it gets anew.
TEST_F(GravacaoPedidoCompraTest, SalvarComoCopiaCabecalhoItensEParcelas)
{
    TPedidoCompra p = Pedido();
    const int codigo = GravarPedidoCompra(p, this);
    // An invoiced order registered 40 days ago, so values carried over by mistake would show: the
    // copy must be 'AA', registered today, with due dates 30 and 60 days from today.
    ExecutarComando(QStringLiteral("update pc set pcsta = 'FT', pccadhorario = localtimestamp - interval '40 days' where pccod = :0"), codigo);
    // Takes the invoiced order out of the quantity on order. The 36 and 2 expected at the end can
    // then come from the copy alone.
    ExecutarComando(QStringLiteral("select f_tratar_estoquecompra(9000)"));
    // Another buyer makes the copy, and the copy's pccadusuparcod must be 9021 and not the 9020 of
    // the source.
    ParceiroUsuarioLogado = 9021;
    const int novo = CopiarPedidoCompra(codigo, this);
    EXPECT_GT(novo, codigo);
    EXPECT_EQ(MensagemPedidoCopiado(codigo, novo), QStringLiteral("O pedido %1 foi copiado com sucesso.\r\nPedido Novo:%2").arg(codigo).arg(novo));
    EXPECT_EQ(Texto(QStringLiteral("select concat_ws(';', pcsta, pcempparcod, pcforparcod, pccadusuparcod, pccadhorario::date = current_date, "
                                   "pcvltotal::numeric(15,2), pcvlipi::numeric(15,2), pcversao) from pc where pccod = :0"),
                    novo),
              QStringLiteral("AA;9000;9010;9021;t;374.66;36.00;0"));
    // The same query runs for both orders, without rounding value, IPI percentage and real cost,
    // so the items have to agree to the last decimal stored.
    const QString itens = QStringLiteral("select string_agg(concat_ws(';', pciprocod, pciqtde::int, pcivl, pcipercipi, pcicustoreal), '|' "
                                         "order by pciprocod) from pci where pcipccod = :0");
    EXPECT_EQ(Texto(itens, novo), Texto(itens, codigo));
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(pcpgcod || '=' || pcpgvl || '@' || (pcpgdtvenc - current_date), ' ' order by pcpgcod) "
                                   "from pcpg where pcpgpccod = :0"),
                    novo),
              QStringLiteral("1=205.33@30 2=205.33@60"));
    EXPECT_EQ(QtdeCompra(), QStringLiteral("9000:90001=36.00 9000:90002=2.00 9001:90001=7.00"));
}

// Both functions return the text of the question to put to the user, and an empty string when
// there is nothing to ask.
TEST_F(GravacaoPedidoCompraTest, PerguntasDaGravacao)
{
    const QDate amanha = QDate::currentDate().addDays(1);
    // equal at two decimals asks nothing, even when the third differs
    EXPECT_EQ(PerguntaRecalculoParcelas({{1, 1, D("100.004"), amanha}}, D("100")), QString());
    // 60 + 1234,50 = 1.294,50 against an order of 1.300,00. The comparison is exact, including the
    // line breaks and the two spaces before the order's value.
    EXPECT_EQ(PerguntaRecalculoParcelas({{1, 1, D("60"), amanha}, {2, 1, D("1234.5"), amanha}}, D("1300")),
              QStringLiteral("Valor do pedido difere do valor das contas a pagar lançadas.\r\nValor do pedido:  1.300,00\r\n"
                             "Valor das Contas: 1.294,50\r\nDeseja que o sistema recalcule automaticamente?"));
    // A minimum of 0 means that the supplier has none. Otherwise the question comes for a value
    // below the minimum: 499.99 against 500 asks, 500 against 500 does not.
    const struct {
        const char *minimo, *valor;
        bool pergunta;
    } casos[] = {{"0", "10", false}, {"500", "499.99", true}, {"500", "500", false}};
    for (const auto &c : casos) {
        ExecutarComando(QStringLiteral("update forn set fornvlminpedcompra = :0 where forparcod = 9010"), QVariant::fromValue(D(c.minimo)));
        EXPECT_EQ(!PerguntaValorMinimo(Fornecedor, D(c.valor)).isEmpty(), c.pergunta) << c.minimo << " " << c.valor;
    }
    // Relies on the last case of the loop, which left the supplier's minimum at 500; a new last
    // case with another minimum would change the text expected here.
    EXPECT_EQ(PerguntaValorMinimo(Fornecedor, D("499.99")),
              QStringLiteral("O valor do pedido é menor do que o valor mínimo para pedido para esse fornecedor.\r\nTem certeza que deseja "
                             "continuar?\r\nValor Mínimo:500,00\r\nValor Pedido:499,99"));
}

} // namespace
