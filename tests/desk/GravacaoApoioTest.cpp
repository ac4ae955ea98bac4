// The service call of the support desk saved headless: the visit, the telesales order through
// quote, pending, credit analysed and approved with its history, served stock, commissions and
// reservation, the refusals that leave nothing written and the next visit.
#include "desk/GravacaoApoio.h"
#include "desk/HistoricoStatusApoio.h"
#include "desk/PerfilApoio.h"

#include "framework/business/EdicaoUsuario.h"
#include "framework/calendar/DiasUteis.h"
#include "framework/db/ControleTransacao.h"
#include "framework/db/Consulta.h"

#include <atomic>
#include <thread>
#include "sales/orders/PedidoTeste.h"
#include "support/TabelaPesquisa.h"

namespace {

// The company 7000 of the order fixtures with the desk's operation 213, the representative's
// commission table 70 for category 7 of both products, tax groups on the stock rows and an
// inactive customer; product 7100 has 8 units, product 7101 5 units.
void PrepararApoio()
{
    // The updates that follow change stock, representative and customer rows in place, and an
    // update that matches nothing is silent, so the base fixtures must run first.
    PrepararPrecosPedido7000();
    // Conflict clauses let the inserts run again for every test. The whole of visitas is emptied
    // so that tests can count visits without a filter, and crit_agendamento is emptied so that no
    // scheduling deadline applies unless a test inserts one. Customer 7001 starts as 'I' so that a
    // later 'A' proves that a save reactivated it.
    ExecutarTodos({
        QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta, opnfsit, opnfnat, opnftopnfcod) values (213, 'VENDA TELEMARKETING', 'G', 'A', 'S', 'VE') "
                       "on conflict (opnfcod) do update set opnfsta = 'G', opnftopnfcod = 'VE'"),
        QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eol_vende_cpf) values (7000, 213, 'S') "
                       "on conflict (eolempparcod, eolopnfcod) do update set eol_vende_cpf = 'S'"),
        QStringLiteral("insert into cr (crcod, crdes) values (70, 'TABELA 70') on conflict do nothing"),
        QStringLiteral("update rca set rcacrcod = 70, rcamargempedido = 0 where rcaparcod = 7002"),
        QStringLiteral("insert into crce (crcecrcod, crcececod, crceempparcod, crceperccom, crcepercdesc) values (70, 7, 7000, 3.5, 1) "
                       "on conflict do nothing"),
        QStringLiteral("update est set estcecod = 7, estgtcode = 1, estgtcodi = 1, estqtde = 8, estqtderes = 0 where estempparcod = 7000 and estprocod = 7100"),
        QStringLiteral("update est set estcecod = 7, estgtcode = 1, estgtcodi = 1, estqtde = 5, estqtderes = 0 where estempparcod = 7000 and estprocod = 7101"),
        QStringLiteral("update par set parsit = 'I' where parcod = 7001"),
        QStringLiteral("update cli set cli_plano_pagamento = 7020 where cliparcod = 7001"),
        QStringLiteral("delete from visitas"),
        QStringLiteral("delete from pvs where pvspvempparcod = 7000"),
        QStringLiteral("delete from pvi where pvipvempparcod = 7000"),
        QStringLiteral("delete from pv where pvempparcod = 7000"),
        QStringLiteral("delete from crit_agendamento"),
    });
    // These globals stand for the logged-in user. 7009 is also the operator in Chamada and the
    // user given to IniciarAlteracaoApoio, so the tests edit orders as the same person who saved
    // them.
    ParceiroUsuarioLogado = 7009;
    UsuarioLogado = QStringLiteral("operador");
}

// Prices come as text with a decimal point, so 12.50 reaches Decimal without passing through a
// binary floating-point value. The table price and the sale price are separate arguments, though
// the calls here give both the same value.
TLinhaApoio Linha(int produto, int embalagem, int quantidade, const char *tabela, const char *venda)
{
    TLinhaApoio l;
    l.produto = produto;
    l.embalagem = embalagem;
    l.unidade = QStringLiteral("CX");
    l.quantidade = Decimal(quantidade);
    l.tabela = Decimal::deTexto(QString::fromLatin1(tabela));
    l.venda = Decimal::deTexto(QString::fromLatin1(venda));
    return l;
}

// A new call of the profile with two lines (8 of product 7100 at 12,50 and 2 of 7101 at 10,00).
TAtendimentoApoio Chamada(const QString &perfil, const QString &status, std::vector<TLinhaApoio> linhas = {})
{
    TAtendimentoApoio a;
    // The profile limits which order status may be saved: "OR" with "AA" is refused in
    // RecusasNaoGravamNada, while "AP" with "AA" goes through.
    a.perfil = perfil;
    a.canal = CanalAtendente();
    a.tipoAtendimento = QStringLiteral("A");
    a.statusVisita = StatusVisitaApoio::Realizada;
    a.statusPedido = status;
    a.obsVisita = QStringLiteral("LIGOU PARA PEDIR");
    a.operador = 7009;
    a.pedido.empresa = 7000;
    a.pedido.cliente = 7001;
    a.pedido.rca = 7002;
    a.pedido.operacao = 213;
    // A call meant to have no order must zero both cobranca and plano as well as clear the lines.
    // With the lines cleared and these left filled, the save is refused with "Informe os Itens do
    // Pedido".
    a.pedido.cobranca = 7011;
    a.pedido.plano = 7020;
    a.pedido.programado = QDate::currentDate();
    // An empty list selects the two default lines, worth 8 x 12.50 + 2 x 10 = 120, and does not
    // mean a call without items. For that, clear pedido.linhas on the returned object.
    a.pedido.linhas = linhas.empty() ? std::vector<TLinhaApoio>{Linha(7100, 71001, 8, "12.50", "12.50"), Linha(7101, 71011, 2, "10", "10")} : linhas;
    return a;
}

// Stands in for the dialogs so that a save can run unattended: each confirmation gets the same
// answer, and the proposed next visit is accepted unchanged. Tests that need another answer
// replace proximaVisita on the returned object.
TPerguntasApoio Respostas(bool sim = true)
{
    TPerguntasApoio p;
    // The answer is captured by value because the callback is called after this function has
    // returned.
    p.confirmar = [sim](const QString &) { return sim; };
    p.proximaVisita = [](const TProximaVisita &v) { return v; };
    return p;
}

// Trimmed so that padding stored in the column does not break the comparison with a two-letter
// status.
QString StatusPedido(int pedido) { return ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido)).trimmed(); }

// "status:texto:aberta" of the order's history rows, in the order written.
QStringList Historico(int pedido)
{
    QStringList r;
    // Steps written in one save can share the same pvsdhi, so ties are settled by the position of
    // the status in the normal sequence NC, AP, CA, AA. A status outside that array gets a null
    // position and sorts last among its ties. A row is open while pvsdhf is null.
    auto q = AbrirConsulta(QStringLiteral("select pvspvsta, pvsobs, pvsdhf is null as aberta from pvs where pvspvcod = :0 order by pvsdhi, array_position(array['NC','AP','CA','AA'], trim(pvspvsta)::text)"), pedido);
    for (; !q->eof(); q->proximo())
        r << q->texto(QStringLiteral("pvspvsta")).trimmed() + QLatin1Char(':') + q->texto(QStringLiteral("pvsobs"))
                 + (q->logico(QStringLiteral("aberta")) ? QStringLiteral(":aberta") : QStringLiteral(":fechada"));
    return r;
}

class GravacaoApoioTest : public TesteComBanco {
protected:
    // The base class goes first because PrepararApoio already runs SQL against the test database.
    void SetUp() override
    {
        TesteComBanco::SetUp();
        PrepararApoio();
    }
};

// A quote is stored in full, with its lines, history and visit, but serves nothing and reserves no
// stock.
TEST_F(GravacaoApoioTest, OrcamentoDoPerfilORGravaPedidoVisitaEClienteSemReserva)
{
    const ResultadoAtendimentoApoio r = GravarAtendimentoApoio(Chamada(QStringLiteral("OR"), QStringLiteral("NC")), Respostas());
    ASSERT_GT(r.pedido, 0);
    EXPECT_EQ(r.mensagem, QStringLiteral("Pedido Gravado com Sucesso"));
    EXPECT_TRUE(r.cortes.isEmpty());
    // Several columns come back as one list, so the indexes below follow the order of the select;
    // a column added in the middle shifts the later checks.
    const QVariantList pv = SelecionarValor(QStringLiteral("select pvsta, pvca, pvcanal, pvopnfcod, pvvt, pvvtate, pvplpgcod, pvrcaparcod, pvvltotal from pv where pvcod = :0"),
                                            r.pedido).toList();
    EXPECT_EQ(pv.value(0).toString().trimmed(), QStringLiteral("NC"));
    EXPECT_EQ(pv.value(1).toString(), QStringLiteral("CC"));
    EXPECT_EQ(pv.value(2).toString(), QStringLiteral("CC"));
    EXPECT_EQ(ValorInteiro(pv.value(3)), 213);
    EXPECT_EQ(ValorDecimal(pv.value(4)), Decimal::deTexto(u"120"));
    // The ordered total is 120 while the served total stays 0, because a quote takes nothing from
    // stock.
    EXPECT_EQ(ValorDecimal(pv.value(5)), Decimal(0));
    EXPECT_EQ(ValorInteiro(pv.value(6)), 7020);   // the current column set reads the desk's plan and rep
    EXPECT_EQ(ValorInteiro(pv.value(7)), 7002);
    EXPECT_EQ(ValorDecimal(pv.value(8)), Decimal::deTexto(u"120"));
    EXPECT_EQ(Historico(r.pedido), QStringList{QStringLiteral("NC:Pedido Não Confirmado. (Orcamento):aberta")});
    // A null pviqtdeate would also escape this filter, and so would missing lines; the next count
    // shows that both lines were written.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0 and pviqtdeate <> 0"), r.pedido), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0"), r.pedido), 2);
    EXPECT_EQ(ReservaProduto(7000, 7100), Decimal(0));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas where visitas_cliparcod = 7001 and visitas_cod_pedido = :0 "
                                    "and visitas_data_realizacao is not null and visitas_atend = 'A' and visitas_tentativa = 'N'"),
                     r.pedido),
              1);
    // The customer row points at its latest visit, so the save must update it with the code of the
    // visit it has just written.
    EXPECT_EQ(Contar(QStringLiteral("select cli_id_ult_visita from cli where cliparcod = 7001")), r.visita);
    // The fixture left this customer as 'I', so 'A' can only come from the save.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select parsit from par where parcod = 7001"))).trimmed(), QStringLiteral("A"));
}

TEST_F(GravacaoApoioTest, ChamadaSemPedidoGravaSoAVisita)
{
    // The empty list makes Chamada fill in its default lines, so this first call does save an
    // order. The deletes below clear it away before the call without items is made.
    const ResultadoAtendimentoApoio r = GravarAtendimentoApoio(Chamada(QStringLiteral("OR"), QStringLiteral("NC"), {}), Respostas());
    (void)r;
    TAtendimentoApoio a = Chamada(QStringLiteral("OR"), QStringLiteral("NC"));
    // Lines, billing type and plan are emptied together; leaving either of the last two filled
    // would turn this into a refused order instead of a plain visit.
    a.pedido.linhas.clear();
    a.pedido.cobranca = 0;
    a.pedido.plano = 0;
    ExecutarComando(QStringLiteral("delete from visitas"));
    ExecutarComando(QStringLiteral("delete from pvi where pvipvempparcod = 7000"));
    ExecutarComando(QStringLiteral("delete from pv where pvempparcod = 7000"));
    const ResultadoAtendimentoApoio s = GravarAtendimentoApoio(a, Respostas());
    EXPECT_EQ(s.pedido, 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pv where pvempparcod = 7000")), 0);
    // A visit without an order stores 0 in visitas_cod_pedido, not null, so queries must look for
    // 0.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas where visitas_cliparcod = 7001 and visitas_cod_pedido = 0")), 1);
}

// Covers an approval made in one save, from the cut line to the reservation, and then the way back
// to credit analysed, which must undo the reservation.
TEST_F(GravacaoApoioTest, AprovadoDoPerfilAPAtendeReservaComissionaEHistoriaOsPassos)
{
    // 10 of product 7100 asked, 8 in stock: the line is cut
    const ResultadoAtendimentoApoio r = GravarAtendimentoApoio(
        Chamada(QStringLiteral("AP"), QStringLiteral("AA"), {Linha(7100, 71001, 10, "12.50", "12.50"), Linha(7101, 71011, 2, "10", "10")}), Respostas());
    ASSERT_GT(r.pedido, 0);
    EXPECT_EQ(StatusPedido(r.pedido), QStringLiteral("AA"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsit from pv where pvcod = :0"), r.pedido)), QStringLiteral("APROVADO"));
    // A new order saved straight as "AA" gets the intermediate steps written for it, and the three
    // rows stay open. Closing the previous row happens when a stored order is edited, as the
    // second half of this test shows.
    EXPECT_EQ(Historico(r.pedido), (QStringList{QStringLiteral("AP:Pedido Pendente:aberta"), QStringLiteral("CA:Crédito Analisado:aberta"),
                                                QStringLiteral("AA:Aceito Aprovado:aberta")}));
    EXPECT_EQ(Contar(QStringLiteral("select pviqtdeate from pvi where pvipvcod = :0 and pviprocod = 7100"), r.pedido), 8);
    EXPECT_EQ(Contar(QStringLiteral("select pviqtdeate from pvi where pvipvcod = :0 and pviprocod = 7101"), r.pedido), 2);
    EXPECT_TRUE(r.cortes.contains(QStringLiteral("Este pedido apresentou o(s) seguinte(s) corte(s) :")));
    EXPECT_TRUE(r.cortes.contains(QStringLiteral("7100")));
    EXPECT_TRUE(r.cortes.contains(QStringLiteral("Valor Atendido : ")));
    // The served value counts what stock allowed: 8 x 12.50 + 2 x 10 = 120, against 10 x 12.50 + 2
    // x 10 = 145 ordered.
    EXPECT_TRUE(r.cortes.contains(QStringLiteral("120,00")));
    // When there are cuts to report, the usual success message is left empty and the text in
    // cortes takes its place.
    EXPECT_TRUE(r.mensagem.isEmpty());
    // the reservation is f_tratar_reserva's own figure
    const Decimal reservado = ReservaProduto(7000, 7100);
    EXPECT_EQ(reservado, Decimal(8));
    // Running the database function again must not move the figure; a difference would mean that
    // the save and f_tratar_reserva calculate the reservation differently.
    ExecutarComando(QStringLiteral("select f_tratar_reserva(7000)"));
    EXPECT_EQ(ReservaProduto(7000, 7100), reservado);
    EXPECT_EQ(ReservaProduto(7000, 7101), Decimal(2));
    // The representative's table 70 and the product category 7 lead to the 3.5 percent commission,
    // which is copied to both lines of the order.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0 and pvicrcecrcod = 70 and pvicrceperccom = 3.5 and pvicecod = 7"), r.pedido), 2);

    // back to credit analysed: "AA" closed, "CA" opened, the stock given back
    TAtendimentoApoio volta = Chamada(QStringLiteral("AP"), QStringLiteral("CA"));
    volta.novo = false;
    // An edit starts by loading the stored order, which replaces the default lines put in by
    // Chamada. What is saved again is therefore the order as it stands, with 10 units asked of
    // product 7100.
    volta.pedido = IniciarAlteracaoApoio(7000, r.pedido, 7009);
    const ResultadoAtendimentoApoio v = GravarAtendimentoApoio(volta, Respostas());
    EXPECT_EQ(StatusPedido(r.pedido), QStringLiteral("CA"));
    // Leaving "AA" must also clear the "APROVADO" mark in pvsit, otherwise the order would look
    // approved while its status says otherwise.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsit from pv where pvcod = :0"), r.pedido)), QString());
    const QStringList h = Historico(r.pedido);
    EXPECT_EQ(h.value(2), QStringLiteral("AA:Aceito Aprovado:fechada"));
    // The text has no accent here, while the row written with the new order reads "Crédito
    // Analisado". The two paths use different texts, so a comparison must match the path that
    // wrote the row.
    EXPECT_EQ(h.value(3), QStringLiteral("CA:Credito Analisado:aberta"));
    EXPECT_EQ(ReservaProduto(7000, 7100), Decimal(0));
    EXPECT_EQ(v.mensagem, QStringLiteral("Pedido Gravado com Sucesso"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas where visitas_cod_pedido = :0"), r.pedido), 1);   // an edit writes no visit
}

// A prospect (sales area 1) becomes a customer of area 2, group 2 when an order stored as
// approved is saved again; a new order never moves it.
TEST_F(GravacaoApoioTest, ProspectViraClienteAoAlterarPedidoAprovado)
{
    // Area 1 and group 1 make the customer a prospect before the first order is saved.
    ExecutarComando(QStringLiteral("update cli set cli_av_codigo = 1, cli_cg_codigo = 1 where cliparcod = 7001"));
    const ResultadoAtendimentoApoio r = GravarAtendimentoApoio(Chamada(QStringLiteral("AP"), QStringLiteral("AA")), Respostas());
    // The first save stores the approved order but leaves both the customer and the order in area
    // 1; the change waits for the stored order to be saved again.
    EXPECT_EQ(Contar(QStringLiteral("select cli_av_codigo from cli where cliparcod = 7001")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select pv_av_codigo from pv where pvcod = :0"), r.pedido), 1);
    TAtendimentoApoio a = Chamada(QStringLiteral("AP"), QStringLiteral("AA"));
    a.novo = false;
    a.pedido = IniciarAlteracaoApoio(7000, r.pedido, 7009);
    GravarAtendimentoApoio(a, Respostas());
    // Area and group are packed into one number, so area 2 and group 2 give 2 x 10 + 2 = 22. The
    // order row must carry the same pair as the customer.
    EXPECT_EQ(Contar(QStringLiteral("select cli_av_codigo * 10 + cli_cg_codigo from cli where cliparcod = 7001")), 22);
    EXPECT_EQ(Contar(QStringLiteral("select pv_av_codigo * 10 + pv_cg_codigo from pv where pvcod = :0"), r.pedido), 22);
}

// With no stock for any line the order is still stored, but as "RE" instead of the "AA" that was
// asked for, with no reservation and no history rows.
TEST_F(GravacaoApoioTest, PedidoSemNadaParaAtenderFicaRecusado)
{
    ExecutarComando(QStringLiteral("update est set estqtde = 0 where estempparcod = 7000"));
    const ResultadoAtendimentoApoio r = GravarAtendimentoApoio(Chamada(QStringLiteral("AP"), QStringLiteral("AA")), Respostas());
    EXPECT_EQ(StatusPedido(r.pedido), QStringLiteral("RE"));
    // The returned status reports what was stored, not what was requested, so a caller has to read
    // it after saving.
    EXPECT_EQ(r.status, QStringLiteral("RE"));
    EXPECT_TRUE(r.cortes.contains(QStringLiteral("Pedido Recusado.")));
    EXPECT_EQ(ReservaProduto(7000, 7100), Decimal(0));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvs where pvspvcod = :0"), r.pedido), 0);
}

// Takes one order through the stages in separate saves, each by the profile that may set that
// status, to show that every edit closes the open history row and opens the next.
TEST_F(GravacaoApoioTest, PassosDoOrcamentoAoAprovadoPelosTresPerfis)
{
    const int pedido = GravarAtendimentoApoio(Chamada(QStringLiteral("OR"), QStringLiteral("NC")), Respostas()).pedido;
    const struct {
        const char *perfil;
        const char *status;
    } passos[] = {{"OR", "AP"}, {"AC", "CA"}, {"AP", "AA"}};
    for (const auto &p : passos) {
        TAtendimentoApoio a = Chamada(QString::fromLatin1(p.perfil), QString::fromLatin1(p.status));
        a.novo = false;
        // The order is loaded again at each step because the previous save changed what is stored.
        a.pedido = IniciarAlteracaoApoio(7000, pedido, 7009);
        GravarAtendimentoApoio(a, Respostas());
        EXPECT_EQ(StatusPedido(pedido), QString::fromLatin1(p.status));
    }
    EXPECT_EQ(Historico(pedido), (QStringList{QStringLiteral("NC:Pedido Não Confirmado. (Orcamento):fechada"), QStringLiteral("AP:Pedido Pendente:fechada"),
                                              QStringLiteral("CA:Credito Analisado:fechada"), QStringLiteral("AA:Aceito Aprovado:aberta")}));
    // Stock is reserved once the order reaches "AA"; 8 units of product 7100 were asked and 8 are
    // available, so nothing is cut.
    EXPECT_EQ(ReservaProduto(7000, 7100), Decimal(8));
}

// Each refusal stops the call with its message and writes nothing: no order, no visit, the
// customer untouched.
TEST_F(GravacaoApoioTest, RecusasNaoGravamNada)
{
    // Plan 7022 has an average term of 30 days and is used by the credit limit case below.
    ExecutarComando(QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgpzmedio, plpgnumparc, plpgdisp, plpgtipo) values "
                                   "(7022, '30 DIAS', 30, 1, 'S', 'P') on conflict do nothing"));
    // One order with remote code R1 is saved first, so that the duplicate code case has something
    // to collide with.
    GravarAtendimentoApoio([] {
        TAtendimentoApoio a = Chamada(QStringLiteral("OR"), QStringLiteral("NC"));
        a.pedido.codigoRemoto = QStringLiteral("R1");
        return a;
    }(), Respostas());
    // The save above reactivated the customer. Setting it back to 'I' lets the loop notice a
    // refused call that still touches the customer.
    ExecutarComando(QStringLiteral("update par set parsit = 'I' where parcod = 7001"));
    // The counts are taken after the setup order, so they start at 1 and the loop checks that they
    // do not change.
    const int pedidos = Contar(QStringLiteral("select count(*) from pv where pvempparcod = 7000"));
    const int visitas = Contar(QStringLiteral("select count(*) from visitas"));
    // Each case takes the valid default call and spoils it through preparar, which may also change
    // database rows. The message is the first line of the expected refusal.
    const struct {
        const char *nome;
        std::function<void(TAtendimentoApoio &)> preparar;
        QString mensagem;
    } casos[] = {
        {"reagendar com itens", [](TAtendimentoApoio &a) { a.statusVisita = StatusVisitaApoio::Reagendar; },
         QStringLiteral("A visita deve ser finalizada quando se tem pedido lançado.")},
        {"sem itens com cobrança", [](TAtendimentoApoio &a) { a.pedido.linhas.clear(); }, QStringLiteral("Informe os Itens do Pedido")},
        {"sem tipo de atendimento", [](TAtendimentoApoio &a) { a.tipoAtendimento.clear(); }, QStringLiteral("Defina o Tipo de Atendimento.")},
        {"sem status da visita", [](TAtendimentoApoio &a) { a.statusVisita = StatusVisitaApoio::Nenhum; }, QStringLiteral("Defina o Status da Visita.")},
        {"status fora do perfil", [](TAtendimentoApoio &a) { a.statusPedido = QStringLiteral("AA"); }, QStringLiteral("Defina o Status do Pedido.")},
        {"rca igual ao alternativo", [](TAtendimentoApoio &a) { a.pedido.rcaAlternativo = a.pedido.rca; },
         QStringLiteral("O RCA Principal não pode ser igual ao RCA Alternativo .")},
        {"limite de crédito",
         [](TAtendimentoApoio &a) {
             // The limit is checked here on an approval with a term plan; the order is worth 120
             // against a limit of 1.
             a.perfil = QStringLiteral("AP");
             a.statusPedido = QStringLiteral("AA");
             a.pedido.plano = 7022;
             ExecutarComando(QStringLiteral("update cli set clilim = 1 where cliparcod = 7001"));
         },
         QStringLiteral("Valor ultrapassa o limite de crédito disponível.")},
        {"código remoto", [](TAtendimentoApoio &a) { a.pedido.codigoRemoto = QStringLiteral("R1"); }, QStringLiteral("Código Remoto já cadastrado.")},
        {"parcela abaixo do mínimo do boleto",
         [](TAtendimentoApoio &a) {
             // With a minimum of 1000 for a boleto, no instalment of a 120 order can reach it. The
             // loop later resets cli_valorminbol but not opnfcpr, so a case placed after this one
             // runs with opnfcpr at 'S'.
             a.pedido.cobranca = 7010;
             ExecutarComando(QStringLiteral("update opnf set opnfcpr = 'S' where opnfcod = 213"));
             ExecutarComando(QStringLiteral("update cli set cli_valorminbol = 1000 where cliparcod = 7001"));
         },
         QStringLiteral("As parcelas deste pedido estão abaixo do valor mínimo para boleto!")},
        {"plano máximo recusado",
         [](TAtendimentoApoio &a) {
             // This case depends on the negative answer given by Respostas(false). The user's own
             // "no" stops the save, so the expected message is empty.
             a.pedido.plano = 7021;
             ExecutarComando(QStringLiteral("update conf set conf_emi_msg_pp_dife = 'S' where confempparcod = 7000"));
         },
         QString()},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        TAtendimentoApoio a = Chamada(QStringLiteral("OR"), QStringLiteral("NC"));
        c.preparar(a);
        try {
            // Confirmations are answered with "no" in every case, so a rule that asks instead of
            // refusing also ends without saving.
            GravarAtendimentoApoio(a, Respostas(false));
            ADD_FAILURE() << "gravou";
        } catch (const ErroAtendimentoApoio &e) {
            // A message may continue after a line break, and just its first line is compared.
            EXPECT_EQ(e.mensagem().section(QStringLiteral("\r\n"), 0, 0), c.mensagem);
        }
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from pv where pvempparcod = 7000")), pedidos);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas")), visitas);
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select parsit from par where parcod = 7001"))).trimmed(), QStringLiteral("I"));
        EXPECT_EQ(ReservaProduto(7000, 7100), Decimal(0));
        // Puts back what a case may have changed. A credit limit left at 1, for example, could
        // make a later case fail with the wrong message.
        ExecutarComando(QStringLiteral("update cli set clilim = 100000 where cliparcod = 7001"));
        ExecutarComando(QStringLiteral("update conf set conf_emi_msg_pp_dife = 'N' where confempparcod = 7000"));
        ExecutarComando(QStringLiteral("update cli set cli_valorminbol = 0 where cliparcod = 7001"));
    }
}

TEST_F(GravacaoApoioTest, FalhaNoHistoricoDesfazAChamadaInteira)
{
    // The trigger makes every insert into the history fail, which forces an error in the middle of
    // a save that also writes the order, its lines and the visit.
    ExecutarComando(QStringLiteral("create or replace function f_teste_falha_pvs() returns trigger language plpgsql as $$ "
                                   "begin raise exception 'falha forçada no histórico'; end $$"));
    ExecutarComando(QStringLiteral("create trigger teste_falha_pvs before insert on pvs for each row execute function f_teste_falha_pvs()"));
    // The database error must reach the caller and not be turned into a normal result; the counts
    // below then show that nothing from the call survived.
    EXPECT_THROW(GravarAtendimentoApoio(Chamada(QStringLiteral("AP"), QStringLiteral("AA")), Respostas()), ErroBanco);
    // The trigger goes away at once because any later save that writes history would fail while it
    // exists.
    ExecutarComando(QStringLiteral("drop trigger teste_falha_pvs on pvs"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pv where pvempparcod = 7000")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvempparcod = 7000")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas")), 0);
    EXPECT_EQ(ReservaProduto(7000, 7100), Decimal(0));
}

// Covers two guards: an order held by another user cannot be opened for editing, and an order
// whose status changed after it was opened cannot be saved.
TEST_F(GravacaoApoioTest, PedidoPresoOuQueSaiuDoApoioNaoSeAltera)
{
    const int pedido = GravarAtendimentoApoio(Chamada(QStringLiteral("OR"), QStringLiteral("NC")), Respostas()).pedido;
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (7008, 'OUTRO OPERADOR') on conflict do nothing"));
    auto outra = BancoTeste::novaConexao(QStringLiteral("apoio_outro"));
    ASSERT_TRUE(outra);
    // another workstation holds the order
    {
        // MarcarEdicaoUsuario takes no connection, so the current database is switched for the
        // call to make the mark belong to another session. It is switched back before the
        // assertion, because a failed ASSERT returns from the test and would leave the current
        // database pointing at a destroyed connection.
        TBancoDados *principal = TControleTransacao::ObterDatabase();
        TControleTransacao::DefinirDatabase(outra.get());
        const bool marcou = MarcarEdicaoUsuario(true, QStringLiteral("pedido"), pedido, 7008);
        TControleTransacao::DefinirDatabase(principal);
        ASSERT_TRUE(marcou);
    }
    try {
        IniciarAlteracaoApoio(7000, pedido, 7009);
        ADD_FAILURE() << "alterou";
    } catch (const ErroAtendimentoApoio &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Este pedido não pode ser alterado pois já está sendo pelo usuário :OUTRO OPERADOR!"));
    }
    // Releasing the order removes the other user's hold, without which the next
    // IniciarAlteracaoApoio would be refused again.
    LiberarPedidoApoio(pedido);
    TAtendimentoApoio a = Chamada(QStringLiteral("OR"), QStringLiteral("AP"));
    a.novo = false;
    a.pedido = IniciarAlteracaoApoio(7000, pedido, 7009);
    // The status changes after the order was loaded and before it is saved, so the save has to
    // check the stored row and not rely on the loaded copy.
    ExecutarComando(QStringLiteral("update pv set pvsta = 'MT' where pvcod = :0"), pedido);
    try {
        GravarAtendimentoApoio(a, Respostas());
        ADD_FAILURE() << "gravou";
    } catch (const ErroAtendimentoApoio &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Este pedido não mais está disponível para alteração."));
    }
    // The refused save must leave "MT" in place and not overwrite it with the "AP" it carried.
    EXPECT_EQ(StatusPedido(pedido), QStringLiteral("MT"));
}

// An attempt is recorded as a finished visit and leads to a new open one, but a customer may have
// one open visit at a time.
TEST_F(GravacaoApoioTest, TentativaAgendaAProximaVisitaNoProximoDiaUtil)
{
    TAtendimentoApoio a = Chamada(QStringLiteral("OR"), QStringLiteral("NC"));
    a.pedido.linhas.clear();
    a.pedido.cobranca = 0;
    a.pedido.plano = 0;
    a.statusVisita = StatusVisitaApoio::Tentativa;
    QDateTime proposta;
    TPerguntasApoio p = Respostas();
    // Keeps the proposed date for checking and returns an edited copy, so the test sees both what
    // the save suggested and that the user's changes are what gets stored.
    p.proximaVisita = [&](const TProximaVisita &v) {
        proposta = v.data;
        TProximaVisita r = v;
        r.obs = QStringLiteral("LIGAR DE NOVO");
        r.tipo = QStringLiteral("R");
        return r;
    };
    // The time comes from the database clock, cut to whole seconds. With no scheduling criterion
    // stored the deadline is 1 day, so the proposal is tomorrow moved to a business day; only the
    // date is compared.
    const QDateTime agora = SelecionarValor(QStringLiteral("select localtimestamp(0)")).toDateTime();
    GravarAtendimentoApoio(a, p);
    EXPECT_EQ(proposta.date(), ProximoDiaUtil(true, agora.addDays(1)).date());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas where visitas_tentativa = 'S' and visitas_data_realizacao is not null")), 1);
    // The open visit belongs to operator 7009 who made the call, not to the order's representative
    // 7002.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas where visitas_data_realizacao is null and visitas_tipo = 'R' "
                                    "and visitas_obs = 'LIGAR DE NOVO' and visitas_cod_vendedor = 7009")),
              1);

    // a second attempt finds the open visit: the warning, the rest saved, nothing scheduled
    bool perguntou = false;
    p.proximaVisita = [&](const TProximaVisita &v) {
        perguntou = true;
        return v;
    };
    const ResultadoAtendimentoApoio r = GravarAtendimentoApoio(a, p);
    // The open visit is found before the question is asked, so the operator does not fill in a
    // dialog whose answer would be dropped.
    EXPECT_FALSE(perguntou);
    EXPECT_EQ(r.avisos, QStringList{QStringLiteral("Novo Agendamento não poderá ser lançado porque este cliente já possui visita em aberto.")});
    // The second attempt is still recorded; the open visit blocks the new schedule, not the call.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas where visitas_tentativa = 'S'")), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas where visitas_data_realizacao is null")), 1);
}

TEST_F(GravacaoApoioTest, PrazoDoCriterioDeAgendamento)
{
    ExecutarComando(QStringLiteral("update rca set rca_cva_id = 3 where rcaparcod = 7002"));
    // Two value bands for criterion 3: up to 1000 gives 7 days, and from 1000.01 to 99999 gives
    // 15. So 0 falls in the first band and 5000 in the second, while criterion 4 has no rows and
    // falls back to 1 day.
    ExecutarComando(QStringLiteral("insert into crit_agendamento (cra_cva_id, cra_valor1, cra_valor2, cra_prazo) values (3, 0, 1000, 7), (3, 1000.01, 99999, 15)"));
    EXPECT_EQ(PrazoProximaVisita(3, Decimal(0)), 7);
    EXPECT_EQ(PrazoProximaVisita(3, Decimal(5000)), 15);
    EXPECT_EQ(PrazoProximaVisita(4, Decimal(0)), 1);
    EXPECT_EQ(CriterioVisitaOperador(7002), 3);
}

// The next visit's dialog closed without confirming schedules nothing; another workstation
// scheduling the customer while the dialog is open leaves one open visit and the warning.
TEST_F(GravacaoApoioTest, ProximaVisitaCanceladaOuAgendadaPorOutraEstacao)
{
    TAtendimentoApoio a = Chamada(QStringLiteral("OR"), QStringLiteral("NC"));
    a.pedido.linhas.clear();
    a.pedido.cobranca = 0;
    a.pedido.plano = 0;
    a.statusVisita = StatusVisitaApoio::Tentativa;
    TPerguntasApoio p = Respostas();
    // An empty optional stands for the dialog closed without confirming; the attempt is kept and
    // no warning is given.
    p.proximaVisita = [](const TProximaVisita &) -> std::optional<TProximaVisita> { return std::nullopt; };
    ResultadoAtendimentoApoio r = GravarAtendimentoApoio(a, p);
    EXPECT_TRUE(r.avisos.isEmpty());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas where visitas_data_realizacao is null")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas where visitas_tentativa = 'S'")), 1);

    // The callback runs while the save is waiting for the user, so the insert on a separate
    // connection lands after the first check for an open visit. The save must check again once the
    // answer arrives, or the customer would end up with two open visits.
    p.proximaVisita = [](const TProximaVisita &v) -> std::optional<TProximaVisita> {
        auto b = BancoTeste::novaConexao(QStringLiteral("estacao_visita"));
        TConsulta outra(QStringLiteral("insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_cod_vendedor, visitas_obs) "
                                       "values (7001, now(), 7002, 'DA OUTRA ESTACAO')"),
                        b.get());
        outra.executar();
        return v;
    };
    r = GravarAtendimentoApoio(a, p);
    EXPECT_EQ(r.avisos, QStringList{QStringLiteral("Novo Agendamento não poderá ser lançado porque este cliente já possui visita em aberto.")});
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas where visitas_data_realizacao is null")), 1);
    // The visit that remains is the other workstation's, so the answer given in this dialog was
    // discarded and did not replace it.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas where visitas_data_realizacao is null and visitas_obs = 'DA OUTRA ESTACAO'")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas where visitas_tentativa = 'S'")), 2);
}

// Here the open visit is the one being attended. The attempt completes it, so it no longer counts
// as open and does not block the next one.
TEST_F(GravacaoApoioTest, TentativaDeUmaVisitaAgendadaARealizaEAgendaAProxima)
{
    const int agendada = ValorInteiro(SelecionarValor(QStringLiteral(
        "insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_cod_vendedor) values (7001, now(), 7009) returning visitas_cod")));
    TAtendimentoApoio a = Chamada(QStringLiteral("OR"), QStringLiteral("NC"));
    // The default lines are kept, so an attempt can carry an order too, and the visit is linked to
    // it below.
    a.statusVisita = StatusVisitaApoio::Tentativa;
    a.visitaEmAtendimento = agendada;
    const ResultadoAtendimentoApoio r = GravarAtendimentoApoio(a, Respostas());
    EXPECT_TRUE(r.avisos.isEmpty());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas where visitas_cod = :0 and visitas_tentativa = 'S' and visitas_cod_pedido = :1 "
                                    "and visitas_data_realizacao is not null"),
                     QVariantList{agendada, r.pedido}),
              1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas where visitas_data_realizacao is null")), 1);
    // Two rows in total: the scheduled visit, now completed, and the new open one. A third would
    // mean that the attempt had written its own visit instead of using the scheduled one.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas")), 2);
}

// Rescheduling changes the date and type of the existing row, so the count stays at 1.
TEST_F(GravacaoApoioTest, ReagendarUmaVisitaAgendadaMoveASemNovaVisita)
{
    const int agendada = ValorInteiro(SelecionarValor(QStringLiteral(
        "insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_cod_vendedor) values (7001, now(), 7009) returning visitas_cod")));
    TAtendimentoApoio a = Chamada(QStringLiteral("OR"), QStringLiteral("NC"));
    a.pedido.linhas.clear();
    a.pedido.cobranca = 0;
    a.pedido.plano = 0;
    a.statusVisita = StatusVisitaApoio::Reagendar;
    a.visitaEmAtendimento = agendada;
    TPerguntasApoio p = Respostas();
    // A fixed date far from the now() stored by the insert makes the move visible.
    const QDateTime nova(QDate(2031, 3, 4), QTime(9, 0));
    p.proximaVisita = [&](const TProximaVisita &v) {
        TProximaVisita r = v;
        r.data = nova;
        r.tipo = QStringLiteral("P");
        return r;
    };
    GravarAtendimentoApoio(a, p);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas")), 1);
    EXPECT_EQ(SelecionarValor(QStringLiteral("select visitas_data_agendamento from visitas where visitas_cod = :0"), agendada).toDateTime(), nova);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select visitas_tipo from visitas where visitas_cod = :0"), agendada)), QStringLiteral("P"));
    EXPECT_EQ(Contar(QStringLiteral("select cli_id_ult_visita from cli where cliparcod = 7001")), agendada);
}

} // namespace

namespace {

// Two workstations save a call at once: A saves inside a transaction it has not committed
// yet (its locks held); B, on its own connection in its own thread, saves meanwhile and waits
// for A; A commits and B finishes. This thread leaves the database alone while B runs.
struct CorridaApoio {
    // When B is refused, b keeps its default values and erroB holds the message; an empty erroB
    // means that B saved.
    ResultadoAtendimentoApoio a, b;
    QString erroB;
    // True when B was seen waiting on a lock. Without it a test could pass just because the two
    // calls ran one after the other.
    bool esperou = false;
};

// Runs call A and call B so that they overlap at a known point, and returns both outcomes with the
// current database put back as it was.
CorridaApoio Correr(const TAtendimentoApoio &chamadaA, const TAtendimentoApoio &chamadaB)
{
    CorridaApoio c;
    TBancoDados *principal = TControleTransacao::ObterDatabase();
    auto a = BancoTeste::novaConexao(QStringLiteral("apoio_a"));
    TControleTransacao::DefinirDatabase(a.get());
    // The transaction is opened outside the save, so the save's work stays uncommitted and its
    // locks stay held until confirmarTransacao below.
    a->iniciarTransacao();
    c.a = GravarAtendimentoApoio(chamadaA, Respostas());
    // Atomic because B's thread writes it while this thread uses it; 0 means that B has not yet
    // connected.
    std::atomic<int> pidB{0};
    std::thread outra([&] {
        auto b = BancoTeste::novaConexao(QStringLiteral("apoio_b"));
        TControleTransacao::DefinirDatabase(b.get());
        // The backend process id identifies B's session, so that the wait below watches the right
        // one. It must be read before the save, which may block.
        TConsulta pid(QStringLiteral("select pg_backend_pid()"), b.get());
        pid.abrir();
        pidB = pid.valor(0).toInt();
        // An exception that left the thread function would end the whole program, so the refusal
        // is turned into text for the test to check.
        try {
            c.b = GravarAtendimentoApoio(chamadaB, Respostas());
        } catch (const Excecao &e) {
            c.erroB = e.mensagem();
        }
        // The connection is destroyed when this function ends, so the current database must stop
        // pointing at it first.
        TControleTransacao::DefinirDatabase(nullptr);
    });
    // A commits after B has been seen blocked, or after the wait has given up. Committing earlier
    // could let B start after A had finished and leave no race to test.
    c.esperou = BancoTeste::aguardarBloqueio(pidB);
    a->confirmarTransacao();
    // Joining first makes it safe to read what B wrote into c, and it must follow the commit,
    // since B may be waiting for it.
    outra.join();
    // Done before returning because connection a is destroyed on the way out.
    TControleTransacao::DefinirDatabase(principal);
    return c;
}

TEST_F(GravacaoApoioTest, DuasChamadasPelasUltimasDezUnidadesNaoPassamDoEstoque)
{
    // Stock equals the 10 units of a single call, so whichever call is served first leaves nothing
    // for the other.
    ExecutarComando(QStringLiteral("update est set estqtde = 10 where estempparcod = 7000 and estprocod = 7100"));
    const TAtendimentoApoio chamada = Chamada(QStringLiteral("AP"), QStringLiteral("AA"), {Linha(7100, 71001, 10, "12.50", "12.50")});
    const CorridaApoio c = Correr(chamada, chamada);
    EXPECT_TRUE(c.esperou) << "B never met A's locks";
    EXPECT_TRUE(c.erroB.isEmpty()) << c.erroB.toStdString();
    EXPECT_LE(Contar(QStringLiteral("select coalesce(sum(pviqtdeate), 0)::int from pvi where pvipvempparcod = 7000 and pviprocod = 7100")), 10);
    EXPECT_EQ(c.a.status, QStringLiteral("AA"));
    // B calculates its stock after A's commit: 10 in stock less 10 reserved leaves 0, so its order
    // is refused in full. With a figure read before the wait, both calls could be served and 20
    // units promised.
    EXPECT_EQ(c.b.status, QStringLiteral("RE"));
    EXPECT_EQ(ReservaProduto(7000, 7100), Decimal(10));
}

// B cannot see A's uncommitted order, so the duplicate check has to wait for A and look again;
// otherwise both would store REM9.
TEST_F(GravacaoApoioTest, UmCodigoRemotoEmDuasChamadasDaUmPedido)
{
    TAtendimentoApoio chamada = Chamada(QStringLiteral("OR"), QStringLiteral("NC"));
    chamada.pedido.codigoRemoto = QStringLiteral("REM9");
    const CorridaApoio c = Correr(chamada, chamada);
    EXPECT_TRUE(c.esperou) << "B never met A's locks";
    EXPECT_EQ(c.erroB, QStringLiteral("Código Remoto já cadastrado."));
    // Orders with status "EX" are left out of the count, so the check is for one live order with
    // the code.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pv where pvcodrem = 'REM9' and pvsta <> 'EX'")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas")), 1);   // the refused call wrote no visit
}

} // namespace
