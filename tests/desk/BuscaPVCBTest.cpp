// The basket order window: its searches (statuses, the representative held to his own orders,
// the typed pattern, at most 100 priced products and their colours) and the window's own road
// from "Novo" to a saved basket order.
#include "desk/BuscaPVCB.h"
#include "desk/FormPVCB.h"

#include "framework/core/Excecao.h"
#include "framework/search/OrdenacaoPesquisa.h"
#include "desk/FormPVCBBusca.h"
#include "sales/orders/PedidoTeste.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

namespace {

// Orders of company 7000: 7001's in "AA" by rep 7002 and in "AP" by rep 7003, both basket
// orders, and a counter order of another channel.
void PrepararBuscaCesta()
{
    PrepararPrecosPedido7000();
    ExecutarTodos({
        QStringLiteral("delete from pvi where pvipvempparcod = 7000"),
        QStringLiteral("delete from pv where pvempparcod = 7000"),
        QStringLiteral("insert into par (parcod, pardes, parsit) values (7003, 'OUTRO RCA', 'A') on conflict do nothing"),
        QStringLiteral("insert into rca (rcaparcod) values (7003) on conflict do nothing"),
        QStringLiteral("insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvrcaparcod, pvsta, pvcanal, pvvltotal, pvbloq, pvtccod, pvplpgcod) values "
                       "(97001, 97001, 7000, 7001, 7002, 'AA', 'BR', 10, 'N', 7011, 7020), (97002, 97002, 7000, 7001, 7003, 'AP', 'BR', 10, 'N', 7011, 7020), "
                       "(97003, 97003, 7000, 7001, 7002, 'AA', 'TL', 10, 'N', 7011, 7020)"),
    });
}

std::vector<int> CodigosBuscaCesta(const TBuscaPVCB &b)
{
    std::vector<int> r;
    for (const auto &l : b.linhas()) r.push_back(l.pvcod);
    return r;
}

class BuscaPVCBTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        PrepararBuscaCesta();
    }
};

TEST_F(BuscaPVCBTest, StatusERepresentante)
{
    TBuscaPVCB b;
    TFiltroBuscaPVCB f;
    f.empresa = 7000;
    b.Selecionar(f, 0);
    EXPECT_EQ(CodigosBuscaCesta(b), std::vector<int>{97001});
    f.status = {QStringLiteral("AA"), QStringLiteral("AP")};
    b.Selecionar(f, 0);
    EXPECT_EQ(CodigosBuscaCesta(b), (std::vector<int>{97002, 97001}));
    EXPECT_EQ(b.linhas().front().pvsta, QStringLiteral("ORÇAMENTO"));
    f.status.clear();
    b.Selecionar(f, 0);
    EXPECT_TRUE(b.linhas().empty());
    // a representative who may not see the others' orders
    ExecutarComando(QStringLiteral("update conf set confvenvispedoutven = 'N' where confempparcod = 7000"));
    f.status = {QStringLiteral("AA"), QStringLiteral("AP")};
    b.Selecionar(f, RcaFixoBuscaPV(7000, 7003, true));
    EXPECT_EQ(CodigosBuscaCesta(b), std::vector<int>{97002});
    EXPECT_EQ(RcaFixoBuscaPV(7000, 7009, true), 0);   // an office user sees all
    // typed in the number column
    b.Selecionar(f, 0);
    b.PesquisarColuna(0, QStringLiteral("97001"));
    EXPECT_EQ(CodigosBuscaCesta(b), std::vector<int>{97001});
}

TEST_F(BuscaPVCBTest, ProdutosPrecificadosEPadraoDigitado)
{
    TBuscaProCB b;
    EXPECT_THROW(b.Abrir({7000, 7001, 7002, 0, 7011}), Excecao);
    b.Abrir({7000, 7001, 7002, 7020, 7011});
    ASSERT_EQ(b.linhas().size(), 1u);   // 7101 has no price
    EXPECT_EQ(b.linhas().front().procod, 7100);
    EXPECT_EQ(b.linhas().front().vlven, Decimal::deTexto(u"12.50"));
    b.PesquisarColuna(1, QStringLiteral("ARROZ TIPO"));
    EXPECT_EQ(b.padrao(), QStringLiteral("%ARROZ%TIPO%"));
    EXPECT_TRUE(b.linhas().empty());
    EXPECT_TRUE(b.sql().contains(QStringLiteral("limit 100")));
}

// The product search: a window of its own flashing every 300 ms while open; a second click on
// a title orders that column backwards, a third forwards again.
TEST_F(BuscaPVCBTest, BuscaProdutoPiscaEOrdenaPeloTitulo)
{
    TFormPVCBBuscaPro w({7000, 7001, 7002, 7020, 7011});
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::Window));
    EXPECT_EQ(w.Timer1->interval(), 300);
    EXPECT_FALSE(w.Timer1->isActive());
    w.show();
    EXPECT_TRUE(w.Timer1->isActive());
    w.hide();
    EXPECT_FALSE(w.Timer1->isActive());

    for (const bool descendente : {false, true, false}) {
        w.busca().OrdenarColuna(1);
        EXPECT_EQ(OrdenadoDescendentePor(w.busca().sql(), QStringLiteral("prodes")), descendente);
        EXPECT_EQ(w.busca().linhas().size(), 1u);
    }
}

TEST(CorBuscaProCBTest, PrimeiraRegraQueValeDaACor)
{
    struct Caso {
        int estoque, promocao, campanha, brinde;
        const char *flex;
        int cor;
    } casos[] = {
        {0, 5, 0, 0, "0", 0x800000},   // without stock even in promotion
        {3, 5, 1, 0, "0", 0x008000},
        {3, 0, 1, 1, "0", 0x008080},
        {3, 0, 0, 1, "0", 0x0000FF},
        {3, 0, 0, 0, "2", -1},
        {3, 0, 0, 0, "0", 0x000000},
    };
    for (const auto &c : casos) {
        TLinhaBuscaProCB l;
        l.estdisp = Decimal(c.estoque);
        l.promocao = c.promocao;
        l.campanha = c.campanha;
        l.brinde = c.brinde;
        l.percdesc = Decimal::deTexto(QString::fromLatin1(c.flex));
        EXPECT_EQ(CorLinhaBuscaProCB(l), c.cor);
    }
}

TEST_F(BuscaPVCBTest, JanelaNovoPedidoComSeusPadroes)
{
    ExecutarTodos({QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta, opnfsit, opnfnat, opnftopnfcod) values (213, 'VENDA BALCAO', 'G', 'A', 'S', 'VE') "
                                  "on conflict (opnfcod) do nothing")});
    ParceiroUsuarioLogado = 7002;
    UsuarioLogado = QStringLiteral("zorvane");
    TFormPVCB w;
    w.tbNovoClick();
    EXPECT_EQ(w.Estado(), EstadoPVCB::Inserindo);
    EXPECT_EQ(w.DBEdit1->text(), QStringLiteral("7002"));
    EXPECT_EQ(w.DBEdit8->text(), QStringLiteral("213"));
    EXPECT_TRUE(w.rbVenda->isChecked());
    for (QRadioButton *r : {w.rbEmitente, w.rbDestinatario, w.rbTerceiros, w.rbSemFrete}) EXPECT_FALSE(r->isChecked());
    EXPECT_EQ(w.DBEditProgramado->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(w.LabelVersao->text(), QStringLiteral("PEDIDO DE VENDA CESTA BÁSICA [v16.10.25.01]"));
}

} // namespace
