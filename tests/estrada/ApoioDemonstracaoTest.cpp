// The support desk on the demo: its operators and orders, and a newcomer's call with the
// demo's first customer, representative and product from quote to approved, which the order
// approval then takes under the current column set.
#include "estrada/EstradaTeste.h"

#include "framework/output/ImpressaoTexto.h"
#include "logistics/loadings/GravacaoCarregamento.h"
#include "logistics/maps/MapaSeparacao.h"
#include "desk/AgendaApoio.h"
#include "desk/ClienteApoio.h"
#include "desk/FormApoio.h"
#include "desk/ExtratoApoio.h"
#include "desk/GravacaoApoio.h"
#include "framework/data/DataSet.h"
#include "sales/invoicing/ServicoFaturamento.h"
#include "support/DesktopTeste.h"
#include "support/DireitosTeste.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <QFile>
#include "desk/PerfilApoio.h"
#include "sales/orders/AprovacaoPedido.h"
#include "sales/orders/ItemPedido.h"

namespace {

// Drives the support desk's own routines against the demo database and checks the result by SQL. A
// call is described in a TAtendimentoApoio, whose profile, order status and operator decide the
// stage, and GravarAtendimentoApoio saves it, asking its questions through the callbacks of
// TPerguntasApoio. One test follows a single order from quote to invoice, each step working on the
// code the previous one returned. The others check the demo's records, the agenda's filter fields
// and the customer side, and rely on fixed demo codes such as operators 2650 and 2652.
class ApoioDemonstracaoTest : public EstradaTeste {};

TEST_F(ApoioDemonstracaoTest, OperadoresEPedidosDaDemonstracao)
{
    // Login and the profile expected for the partner linked to it; the profile is looked up by
    // partner code, so a login without a partner stops the test first.
    const struct {
        const char *login;
        const char *perfil;
    } operadores[] = {{"orcamento", "OR"}, {"credito", "AC"}, {"aprovador", "AP"}};
    for (const auto &o : operadores) {
        const int parceiro = Contar(QStringLiteral("select usufunparcod from usu where trim(usulogin) = :0"), QString::fromLatin1(o.login));
        ASSERT_GT(parceiro, 0) << o.login;
        EXPECT_EQ(PerfilAtendente(parceiro), QString::fromLatin1(o.perfil)) << o.login;
    }
    // Aggregated by order code, so the sequence of the statuses counts as well as the set: the
    // lowest code must be the "NC" one and the highest the "AA" one.
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(trim(pvsta), ',' order by pvcod) from pv where pvca = 'CC'")), QStringLiteral("NC,AP,CA,AA"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvs join pv on pvcod = pvspvcod where pvca = 'CC' and pvsdhf is null")), 4);
    EXPECT_GT(Contar(QStringLiteral("select count(*) from crit_agendamento")), 0);
    // Strictly later than tomorrow: a visit scheduled for tomorrow itself would not be counted.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas where visitas_data_realizacao is null and visitas_cod_vendedor = 2650 "
                                    "and visitas_data_agendamento > current_date + 1")),
              1);
    // the approved order's reservation is the company's own figure
    const int produto = Contar(QStringLiteral("select pviprocod from pvi join pv on pvcod = pvipvcod where pvca = 'CC' and pvsta = 'AA'"));
    ASSERT_GT(produto, 0);
    // Read before f_tratar_reserva runs for the company; the function must find nothing to
    // correct, so the figure afterwards has to be identical.
    const Decimal antes = Estoque(produto).reservada;
    ExecutarComando(QStringLiteral("select f_tratar_reserva(:0)"), Empresa);
    EXPECT_EQ(Estoque(produto).reservada, antes);
}

// The agenda's filters as representative 150 types them: the sales area and the customer group
// of its customers, each code described beside it (the representative bound after the code).
TEST_F(ApoioDemonstracaoTest, AgendaDescreveAreaEGrupoDoRepresentante)
{
    // The logged-in partner is a global. It is set before the form exists and put back only after
    // the form is deleted, so the form never lives under another user.
    const int antes = ParceiroUsuarioLogado;
    ParceiroUsuarioLogado = 150;
    auto *j = new TFrmApoio;
    DarTodosDireitos(*j, QStringLiteral("frmapoio"));
    j->show();
    QApplication::setActiveWindow(j);
    // Without an active window QApplication::focusWidget() is null, and the key events below would
    // have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(j));
    const struct {
        QLineEdit *codigo, *descricao;
        const char *digitado, *descrito;
    } casos[] = {{j->EditFAVCod, j->EditFAVDes, "3", "INTERIOR"}, {j->EditFCGCod, j->EditFCGDes, "2", "ATACADO"}};
    // A field on a hidden page cannot take the focus, so the walk up its parents brings every
    // enclosing page to the front. A QTabWidget keeps its pages in an inner stacked widget, hence
    // the tab widget is looked for two levels above the page.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.descrito);
        // the agenda's page shown, as the user picks it
        for (QWidget *w = c.codigo->parentWidget(); w; w = w->parentWidget())
            if (auto *abas = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr)) abas->setCurrentWidget(w);
        c.codigo->setFocus();
        // The keys go to whatever holds the focus, as with a real user, and not straight to the
        // code field.
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.digitado));
        // Tab leaves the code field, and the description must already be filled when the next line
        // reads it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(c.descricao->text(), QString::fromLatin1(c.descrito));
    }
    j->close();
    delete j;
    ParceiroUsuarioLogado = antes;
}

// Saves the order twice through the same call structure, first as the quote operator ("NC") and
// then as the approver ("AA"), then passes it through order approval, separation map, loading and
// invoicing.
TEST_F(ApoioDemonstracaoTest, ChamadaDoRecemChegadoDoOrcamentoAoAprovado)
{
    const int cliente = PrimeiroCliente(), rca = PrimeiroRepresentante(), produto = PrimeiroProduto();
    const int embalagem = PrimeiraEmbalagem(produto);
    // The customer's first billing type by clitcseq, so the order uses one that is registered for
    // that customer.
    const int cobranca = Contar(QStringLiteral("select clitctccod from clitc where clitccliparcod = :0 order by clitcseq limit 1"), cliente);
    const int plano = PrimeiroPlano();
    TContextoItemPedido ctx;
    ctx.empresa = Empresa;
    // Falls back to 0 when the function returns null for the customer.
    ctx.livro = Contar(QStringLiteral("select coalesce(f_livro_do_cliente(:0), 0)"), cliente);
    ctx.rca = rca;
    ctx.cliente = cliente;
    ctx.plano = plano;
    ctx.cobranca = cobranca;
    ctx.canal = CanalAtendente();
    const TProdutoPedido p = CarregarProdutoPedido(ctx, produto, embalagem);
    ASSERT_TRUE(p.encontrado);
    TLinhaApoio l;
    l.produto = produto;
    l.embalagem = embalagem;
    l.multiplicador = p.multiplicador;
    // One package. Stock is reserved in units, so with a multiplier of 12 the reservation checked
    // further down would rise by 12, not by 1.
    l.quantidade = Decimal(1);
    l.tabela = p.venda;
    // Sold at the table price, so the line carries no discount.
    l.venda = p.venda;
    TAtendimentoApoio a;
    a.perfil = QStringLiteral("OR");
    a.canal = CanalAtendente();
    a.tipoAtendimento = QStringLiteral("P");
    a.statusVisita = StatusVisitaApoio::Realizada;
    a.statusPedido = QStringLiteral("NC");
    a.operador = 2650;
    a.pedido.empresa = Empresa;
    a.pedido.cliente = cliente;
    a.pedido.rca = rca;
    a.pedido.cobranca = cobranca;
    a.pedido.plano = plano;
    a.pedido.programado = QDate::currentDate();
    a.pedido.linhas = {l};
    // Answers yes to every confirmation and accepts the next visit as proposed, so no question
    // interrupts the save.
    TPerguntasApoio sim;
    sim.confirmar = [](const QString &) { return true; };
    sim.proximaVisita = [](const TProximaVisita &v) { return v; };
    const ResultadoAtendimentoApoio r = GravarAtendimentoApoio(a, sim);
    ASSERT_GT(r.pedido, 0);
    EXPECT_EQ(r.status, QStringLiteral("NC"));

    // the approver takes it to "AA": served, reserved, commissioned
    a.novo = false;
    a.perfil = QStringLiteral("AP");
    a.statusPedido = QStringLiteral("AA");
    a.operador = 2652;
    // Replaces the order typed above with the saved one, read back for operator 2652; this is how
    // the second save refers to the same order.
    a.pedido = IniciarAlteracaoApoio(Empresa, r.pedido, 2652);
    // Taken after the quote was saved and just before the approval, so the difference measured is
    // the approval's alone.
    const Decimal reservaAntes = Estoque(produto).reservada;
    const ResultadoAtendimentoApoio aa = GravarAtendimentoApoio(a, sim);
    EXPECT_EQ(aa.status, QStringLiteral("AA"));
    EXPECT_EQ(Estoque(produto).reservada, reservaAntes + p.multiplicador);

    // read back under the current columns, and approved by the order approval
    const TContextoItemPedido lido = ContextoItemPedido(r.pedido, Empresa);
    EXPECT_EQ(lido.rca, rca);
    EXPECT_EQ(lido.plano, plano);
    EXPECT_EQ(lido.cliente, cliente);
    EXPECT_EQ(Numero(QStringLiteral("select pvivlven from pvi where pvipvcod = :0"), r.pedido), p.venda);
    // With a single line of one package the total is the price itself, rounded to cents, while the
    // item's price above is compared unrounded.
    EXPECT_EQ(Numero(QStringLiteral("select pvvltotal from pv where pvcod = :0"), r.pedido), (p.venda).arredondado(2));
    // The order is already "AA" here. Approving it again must leave the status as it is and must
    // not reserve a second time: the reservation stays one multiplier above the earlier figure,
    // not two.
    const ResultadoAprovacao ap = GravarAprovacaoPedido(Empresa, r.pedido, DecisaoAprovacao::Aprovado, 2652, [](const QString &) { return true; });
    (void)ap;
    EXPECT_EQ(Texto(QStringLiteral("select pvsta from pv where pvcod = :0"), r.pedido), QStringLiteral("AA"));
    EXPECT_EQ(Estoque(produto).reservada, reservaAntes + p.multiplicador);

    // the separation map, the loading and the invoicing take it as any approved order
    DesktopTeste desktop(QStringLiteral("file"));
    // Clears any map left by an earlier run, so the text read below can only come from this print.
    QFile::remove(ArquivoMapa());
    EXPECT_EQ(ImprimirMapaSeparacaoLayout0(Empresa, 0, QStringLiteral("(%1)").arg(r.pedido), PortaArquivo, false), TResultadoMapaTexto::Impresso);
    // The spaces on both sides keep a code from matching inside a longer number, as 90001 would
    // within 190001.
    EXPECT_TRUE(LerMapa().contains(QStringLiteral(" %1 ").arg(produto)));
    TDadosCarregamento d;
    d.empresa = Empresa;
    d.usuario = UsuarioDemo;
    // The vehicle with the largest capacity, the lowest code breaking a tie.
    d.veiculo = Contar(QStringLiteral("select veicod from vei order by vei_capacidade desc, veicod limit 1"));
    d.motorista = Contar(QStringLiteral("select min(motparcod) from mot"));
    d.pedidos = {r.pedido};
    const TResultadoCarregamento c = TGravacaoCarregamento().gravar(d);
    ASSERT_GT(c.carcod, 0);
    EXPECT_EQ(Texto(QStringLiteral("select pvsta from pv where pvcod = :0"), r.pedido), QStringLiteral("MT"));
    EscolherArquivoNaImpressora();
    ImprimirMapaSeparacao(QString::number(c.carcod), QString());
    TServicoFaturamento f;
    f.programaNFe = QStringLiteral("nfe40-estrada-inexistente");
    f.perguntar = [](const QString &) { return true; };
    TDadosFaturamento df;
    df.emissao = QDate::currentDate();
    df.saida = df.emissao;
    df.horaSaida = QTime(10, 0);
    df.tipoCobrancaBoleto = BoletoDoFaturamento();
    const TResultadoFaturamento nf = f.FaturarCarregamento(c.carcod, df);
    ASSERT_TRUE(nf.confirmado) << nf.erro.toStdString() << '\n' << nf.log.join(u'\n').toStdString();
    // Must hold before first() is called on the list below.
    ASSERT_EQ(nf.notas.size(), 1) << nf.log.join(u'\n').toStdString();
    EXPECT_EQ(Numero(QStringLiteral("select nfvlpro from nf where nfcod = :0"), nf.notas.first()), p.venda.arredondado(2));
    // The end of the road: this order has gone through "NC", "AA", "MT" and "FT", and each change
    // was checked after the step that made it.
    EXPECT_EQ(Texto(QStringLiteral("select pvsta from pv where pvcod = :0"), r.pedido), QStringLiteral("FT"));
}

// The desk's customer side on the demo: the prospect on both agenda lists of the quote
// operator, the customer whose titles are overdue, and a customer a newcomer registers in a
// call and finds again with its statement.
TEST_F(ApoioDemonstracaoTest, ProspectTitulosEmAtrasoEClienteNovoNaChamada)
{
    // Runs a query the desk has built, binding its parameters by position in the order the builder
    // listed them, and returns the "cliente" column of every row.
    const auto clientes = [](const TConsultaApoio &c) {
        TDataSet ds(c.sql);
        for (int i = 0; i < c.parametros.size(); ++i) ds.definirParametro(i, c.parametros[i]);
        ds.abrir();
        QList<int> r;
        for (int i = 0; i < ds.quantidadeRegistros(); ++i) r << ds.valorNaPosicao(i, ds.campo(QStringLiteral("cliente"))).toInt();
        return r;
    };
    TFiltroAgendaApoio agenda;
    agenda.inicio = agenda.fim = QDate::currentDate();
    agenda.operador = 2650;
    // The agenda may list other customers for the day, so only the presence of 2720 is asked; the
    // prospect list further down must hold that customer and nobody else.
    EXPECT_TRUE(clientes(MontarAgendaApoio(agenda)).contains(2720));
    TFiltroProspectApoio prospects;
    prospects.vendedor = 2650;
    prospects.data = DataProspectApoio::Agendamento;
    prospects.inicio = prospects.fim = QDate::currentDate();
    EXPECT_EQ(clientes(MontarProspectApoio(prospects)), QList<int>{2720});

    // A customer with an "AN" title more than ten days past due.
    const int devedor = Contar(QStringLiteral("select docdevparcod from doc where docsta = 'AN' and docdvenc < current_date - 10 and docv = 350"));
    ASSERT_GT(devedor, 0);
    TExtratoApoio extrato;
    extrato.Abrir(devedor, Empresa);
    EXPECT_TRUE(extrato.PendenciaFinanceira());
    EXPECT_GE(extrato.QueryExt.quantidadeRegistros(), 3);

    // Opened with code 0 and then put into insertion, so the fields set below belong to a new
    // customer.
    TDMApoioCli dm(nullptr);
    dm.Abrir(0);
    dm.Incluir();
    dm.QueryPar.campo(QStringLiteral("pardes")).definirValor(QStringLiteral("PADARIA DO RECEM CHEGADO"));
    dm.QueryPar.campo(QStringLiteral("parfone")).definirValor(QStringLiteral("1155556666"));
    // Borrows the city of the company's own record, a code already in use in the demo.
    dm.QueryPar.campo(QStringLiteral("parmuncod")).definirValor(Contar(QStringLiteral("select parmuncod from par where parcod = :0"), Empresa));
    TAtendimentoApoio a;
    a.perfil = QStringLiteral("OR");
    a.canal = CanalAtendente();
    a.tipoAtendimento = QStringLiteral("P");
    a.statusVisita = StatusVisitaApoio::Realizada;
    a.statusPedido = QStringLiteral("NC");
    a.operador = 2650;
    a.pedido.empresa = Empresa;
    // The order names no customer, since this one does not exist yet: the callback saves it and
    // returns its new code. It holds `dm` by reference, so `dm` must outlive the save.
    a.postarCliente = [&dm] {
        dm.Gravar();
        return dm.Codigo();
    };
    TPerguntasApoio sim;
    sim.confirmar = [](const QString &) { return true; };
    sim.proximaVisita = [](const TProximaVisita &v) { return v; };
    GravarAtendimentoApoio(a, sim);
    // Read after the call is saved, because the callback run during it is what stores the
    // customer.
    const int novo = dm.Codigo();
    ASSERT_GT(novo, 0);
    // The test never sets a sales area, so area 1 has to come from the registration itself.
    EXPECT_EQ(Contar(QStringLiteral("select cli_av_codigo from cli where cliparcod = :0"), novo), 1);
    // The same statement object that showed the debtor is opened again; the pending flag must turn
    // false, which shows nothing is carried over from the previous customer.
    extrato.Abrir(novo, Empresa);
    EXPECT_FALSE(extrato.PendenciaFinanceira());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas where visitas_cliparcod = :0 and visitas_cod_vendedor_realizou = 2650"), novo), 1);
}

} // namespace
