// A new order typed in the approval window, without the window: stored at once under the
// supervisor's marker, recorded as new with the decision, refused whole, or discarded; and
// the product search mode kept for the user.
#include "sales/orders/LegendaBuscaProdutoPedido.h"
#include "sales/orders/NovoPedidoAprovacao.h"
#include "PedidoTeste.h"

namespace {

// Company 19800: customer 19801 (CNPJ, sales area 19804, group 19805), rep 19802 whose
// supervisor is 19803, supervisor at the window 19808 and another one 19809; sale operation
// 19800 ('G', type 'VE'), charge type 19810, cash plan 19830; product 19820 with 10 in stock.
constexpr int kEmpresa = 19800;
constexpr int kCliente = 19801;
constexpr int kUsuario = 19808;
constexpr int kOutroUsuario = 19809;

class NovoPedidoAprovacaoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        PrepararEmpresaPedido(kEmpresa);
        PrepararClientePedido(kCliente, QStringLiteral("12345678000199"));
        ExecutarTodos({
            QStringLiteral("insert into par (parcod, pardes, parsit) values (19802, 'RCA 19802', 'A'), (19803, 'SUPERVISOR DO RCA', 'A'), "
                           "(19808, 'SUPERVISORA', 'A'), (19809, 'OUTRA SUPERVISORA', 'A') on conflict do nothing"),
            QStringLiteral("insert into rca (rcaparcod, rcasupparcod) values (19802, 19803) on conflict do nothing"),
            QStringLiteral("update cli set cli_av_codigo = 19804, cli_cg_codigo = 19805, clilim = 100000 where cliparcod = 19801"),
            QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta, opnfsit, opnfnat, opnftopnfcod) values (19800, 'VENDA', 'G', 'A', 'S', 'VE') "
                           "on conflict do nothing"),
            QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tccom) values (19810, 'DINHEIRO', 'DH', 'S') on conflict do nothing"),
            QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgpzmedio, plpgnumparc, plpgdisp, plpgtipo) values (19830, 'A VISTA', 0, 1, 'S', 'P') "
                           "on conflict do nothing"),
            QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estqtderes) values (19800, 19820, 10, 0) "
                           "on conflict (estempparcod, estprocod) do update set estqtde = 10"),
        });
    }
    // a new order with its header codes and, when qtde > 0, one line of product 19820
    static int novo(int qtde = 2, int usuario = kUsuario)
    {
        const int p = CriarNovoPedidoAprovacao(kEmpresa, usuario);
        ExecutarComando(QStringLiteral("update pv set pvcliparcod = 19801, pvrcaparcod = 19802, pvopnfcod = 19800, pvtccod = 19810 where pvcod = :0"), p);
        if (qtde > 0) {
            ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviuvemult, pvivlven) "
                                           "values (:0, 19800, 19820, 1, 1, :1, 0, 1, 10)"),
                            {p, qtde});
            ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), p);
        }
        return p;
    }
    static QString linha(int pedido)
    {
        return ValorTexto(SelecionarValor(QStringLiteral("select pvsta || '|' || pvsit || '|' || coalesce(pv_av_codigo, 0) || '|' || coalesce(pv_cg_codigo, 0) "
                                                         "|| '|' || coalesce(pvsupparcod, 0) || '|' || coalesce(pvusuparcodalterando, 0) from pv where pvcod = :0"),
                                          pedido));
    }
    static QString historico(int pedido)
    {
        return ValorTexto(SelecionarValor(QStringLiteral("select string_agg(pvspvsta || ':' || coalesce(pvsobs, ''), ',' order by pvsdhi) from pvs "
                                                         "where pvspvcod = :0"),
                                          pedido));
    }
    static Decimal reserva() { return ReservaProduto(kEmpresa, 19820); }
};

TEST_F(NovoPedidoAprovacaoTest, GuardadoAoCriarEGravadoComADecisao)
{
    const Decimal antes = reserva();
    const int p = CriarNovoPedidoAprovacao(kEmpresa, kUsuario);
    ASSERT_GT(p, 0);
    // stored at once, typed as a quotation under the supervisor's marker
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta || '|' || pvsit || '|' || pvca || '|' || pvcanal || '|' || pvempparcod || '|' "
                                                        "|| pvcadusuparcod || '|' || pvusuparcodalterando || '|' || pvfrete || '|' || pv_seguro || '|' "
                                                        "|| pvacompanhamento || '|' || (pvdlanc is not null) || '|' || (pvdprog = current_date) "
                                                        "from pv where pvcod = :0"),
                                         p)),
              QStringLiteral("AP|DIGITANDO|TA|TA|19800|19808|19808|0.00|0.00|N|true|true"));
    EXPECT_TRUE(NovoPedidoEmDigitacao(kEmpresa, p, kUsuario));
    EXPECT_FALSE(NovoPedidoEmDigitacao(kEmpresa, p, kOutroUsuario));
    EXPECT_NE(CriarNovoPedidoAprovacao(kEmpresa, kUsuario), p) << "each new order has its own code";

    // approved: served, reserved, the history of a new order, area, group and supervisor
    ExecutarComando(QStringLiteral("update pv set pvcliparcod = 19801, pvrcaparcod = 19802, pvopnfcod = 19800, pvtccod = 19810 where pvcod = :0"), p);
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviuvemult, pvivlven) "
                                   "values (:0, 19800, 19820, 1, 1, 3, 0, 1, 10)"),
                    p);
    ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), p);
    const ResultadoAprovacao r = GravarNovoPedidoAprovacao(kEmpresa, p, DecisaoAprovacao::Aprovado, kUsuario);
    EXPECT_EQ(r.status, QStringLiteral("AA"));
    EXPECT_TRUE(r.cortes.isEmpty());
    EXPECT_EQ(linha(p), QStringLiteral("AA|APROVADO|19804|19805|19803|0"));
    EXPECT_EQ(historico(p), QStringLiteral("AA:Pedido Aceito e Aprovado"));
    EXPECT_EQ(reserva(), antes + Decimal(3));
    EXPECT_FALSE(NovoPedidoEmDigitacao(kEmpresa, p, kUsuario));
    // once recorded it is no longer a new order: neither recorded again as one nor discarded
    EXPECT_THROW(GravarNovoPedidoAprovacao(kEmpresa, p, DecisaoAprovacao::Aprovado, kUsuario), ErroAprovacaoPedido);
    DescartarNovoPedidoAprovacao(kEmpresa, p, kUsuario);
    EXPECT_EQ(linha(p), QStringLiteral("AA|APROVADO|19804|19805|19803|0"));

    // pending: a quotation, nothing reserved
    const int pendente = novo(4);
    EXPECT_EQ(GravarNovoPedidoAprovacao(kEmpresa, pendente, DecisaoAprovacao::Pendente, kUsuario).status, QStringLiteral("AP"));
    EXPECT_EQ(linha(pendente), QStringLiteral("AP|BLOQUEADO|19804|19805|19803|0"));
    EXPECT_EQ(historico(pendente), QStringLiteral("AP:Pedido Aceito Pendente"));
    EXPECT_EQ(reserva(), antes + Decimal(3));

    // nothing in stock: refused
    ExecutarComando(QStringLiteral("update est set estqtde = 3 where estempparcod = 19800 and estprocod = 19820"));
    const int recusado = novo(2);
    const ResultadoAprovacao sem = GravarNovoPedidoAprovacao(kEmpresa, recusado, DecisaoAprovacao::Aprovado, kUsuario);
    EXPECT_EQ(sem.status, QStringLiteral("RE"));
    EXPECT_EQ(sem.mensagens, QStringList{QStringLiteral("Nenhum item foi atendido. Pedido recusado.")});
    EXPECT_EQ(historico(recusado), QStringLiteral("RE:Pedido Recusado"));
    EXPECT_EQ(reserva(), antes + Decimal(3));
}

TEST_F(NovoPedidoAprovacaoTest, RecusasNaoGravamNada)
{
    ExecutarComando(QStringLiteral("update est set estqtde = 100 where estempparcod = 19800 and estprocod = 19820"));
    // another live order of the customer holds the remote code R-1; an excluded one holds R-2
    const int remoto = CriarPedidoComItens(kEmpresa, kCliente, QStringLiteral("AA"), {{19821, 1}});
    ExecutarComando(QStringLiteral("update pv set pvcodrem = 'R-1' where pvcod = :0"), remoto);
    const int excluido = CriarPedidoComItens(kEmpresa, kCliente, QStringLiteral("EX"), {{19821, 1}});
    ExecutarComando(QStringLiteral("update pv set pvcodrem = 'R-2' where pvcod = :0"), excluido);
    const struct {
        const char *caso;
        const char *ajuste;   // applied to the new order (:0)
        int qtde;
        int usuario;          // who records it
        QString mensagem;
    } casos[] = {
        {"sem cliente", "update pv set pvcliparcod = null where pvcod = :0", 2, kUsuario,
         QStringLiteral("É obrigatório o preenchimento do campo \"Cliente\"")},
        {"sem cobranca", "update pv set pvtccod = null where pvcod = :0", 2, kUsuario,
         QStringLiteral("É obrigatório o preenchimento do campo \"Cobrança\"")},
        {"sem operacao", "update pv set pvopnfcod = null where pvcod = :0", 2, kUsuario,
         QStringLiteral("É obrigatório o preenchimento do campo \"Operação\"")},
        {"codigo remoto repetido", "update pv set pvcodrem = 'R-1' where pvcod = :0", 2, kUsuario, QStringLiteral("Código Remoto já cadastrado.")},
        {"sem itens", "select :0", 0, kUsuario, QStringLiteral("Um Pedido deve ter ao menos um Item lançado.")},
        {"de outra supervisora", "select :0", 2, kOutroUsuario, QStringLiteral("Este pedido não mais está disponível para alteração.")},
        {"alterado noutra janela", "update pv set pvsit = 'APROVADO' where pvcod = :0", 2, kUsuario,
         QStringLiteral("Este pedido não mais está disponível para alteração.")},
    };
    const Decimal antes = reserva();
    for (const auto &c : casos) {
        const int p = novo(c.qtde);
        ExecutarComando(QString::fromLatin1(c.ajuste), p);
        const QString estado = linha(p);
        try {
            GravarNovoPedidoAprovacao(kEmpresa, p, DecisaoAprovacao::Aprovado, c.usuario);
            ADD_FAILURE() << c.caso << ": recorded";
        } catch (const ErroAprovacaoPedido &e) {
            EXPECT_EQ(e.mensagem(), c.mensagem) << c.caso;
        }
        EXPECT_EQ(linha(p), estado) << c.caso;
        EXPECT_EQ(historico(p), QString()) << c.caso;
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0 and pviqtdeate > 0"), p), 0) << c.caso;
        EXPECT_EQ(reserva(), antes) << c.caso;
    }
    // the remote code of an excluded order is free again
    const int livre = novo(2);
    ExecutarComando(QStringLiteral("update pv set pvcodrem = 'R-2' where pvcod = :0"), livre);
    EXPECT_EQ(GravarNovoPedidoAprovacao(kEmpresa, livre, DecisaoAprovacao::Aprovado, kUsuario).status, QStringLiteral("AA"));
    // the plan that is not the customer's, answered No, gives up as a whole
    ExecutarComando(QStringLiteral("update conf set conf_emi_msg_pp_dife = 'S' where confempparcod = 19800"));
    const int pergunta = novo(2);
    ExecutarComando(QStringLiteral("update pv set pvplpgcod = 19830 where pvcod = :0"), pergunta);
    const QString estado = linha(pergunta);
    EXPECT_THROW(GravarNovoPedidoAprovacao(kEmpresa, pergunta, DecisaoAprovacao::Aprovado, kUsuario, [](const QString &) { return false; }), Abortar);
    EXPECT_EQ(linha(pergunta), estado);
    ExecutarComando(QStringLiteral("update conf set conf_emi_msg_pp_dife = 'N' where confempparcod = 19800"));
}

TEST_F(NovoPedidoAprovacaoTest, DesistenciaApagaSoONovoDaSupervisora)
{
    const int p = novo(2);
    // another supervisor cannot discard nor empty it
    DescartarNovoPedidoAprovacao(kEmpresa, p, kOutroUsuario);
    LimparClienteNovoPedidoAprovacao(kEmpresa, p, kOutroUsuario);
    EXPECT_EQ(Contar(QStringLiteral("select coalesce(pvcliparcod, 0) from pv where pvcod = :0"), p), kCliente);
    // "+" found the register open: the customer is emptied, the rest kept
    LimparClienteNovoPedidoAprovacao(kEmpresa, p, kUsuario);
    EXPECT_EQ(Contar(QStringLiteral("select coalesce(pvcliparcod, 0) from pv where pvcod = :0"), p), 0);
    EXPECT_EQ(Contar(QStringLiteral("select pvopnfcod from pv where pvcod = :0"), p), 19800);
    // given up: the order and its items go
    DescartarNovoPedidoAprovacao(kEmpresa, p, kUsuario);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pv where pvcod = :0"), p), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0"), p), 0);
    // an order of the order window is no new order of the approval
    const int outro = CriarPedidoComItens(kEmpresa, kCliente, QStringLiteral("AP"), {{19821, 1}});
    DescartarNovoPedidoAprovacao(kEmpresa, outro, kUsuario);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pv where pvcod = :0"), outro), 1);
}

TEST_F(NovoPedidoAprovacaoTest, ModoDeBuscaDoUsuario)
{
    const QString antes = LerLegendaBuscaProdutoPedido();
    const struct {
        const char *gravada;
        const char *lida;
    } casos[] = {{"Ref.", "Ref."}, {"C.B.", "C.B."}, {"Pro.", "Pro."}, {"", "Pro."}, {"qualquer", "Pro."}};
    for (const auto &c : casos) {
        GravarLegendaBuscaProdutoPedido(QString::fromLatin1(c.gravada));
        EXPECT_EQ(LerLegendaBuscaProdutoPedido(), QString::fromLatin1(c.lida)) << c.gravada;
    }
    GravarLegendaBuscaProdutoPedido(antes);
}

} // namespace
