/*
 * Saves a support-desk call in one go: the order with its lines, the customer updates and the
 * visit, and loads a stored order back for editing. GravarAtendimentoApoio runs the lock-free
 * checks and the visit dialog first, then opens one transaction that writes header, lines, served
 * quantities, credit checks, history and visits in that order. A refusal at any step is an
 * exception that leaves the transaction body, so later steps do not run. The working copy of the
 * order carries shared state: the customer and order codes obtained during the save are stored in
 * it and read by the following steps. An edit starts with IniciarAlteracaoApoio, which takes the
 * edit mark, and ends with a save or LiberarPedidoApoio, which give it back.
 */
#include "desk/GravacaoApoio.h"

#include "framework/business/EdicaoUsuario.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/db/FiltroSQL.h"
#include "framework/output/LayoutTexto.h"
#include "framework/session/Sessao.h"
#include "desk/HistoricoStatusApoio.h"
#include "desk/PerfilApoio.h"
#include "sales/orders/AprovacaoPedido.h"
#include "sales/orders/GravacaoPedido.h"
#include "sales/orders/RegrasPrazoCredito.h"
#include "sales/orders/RegrasPrecoPedido.h"
#include "sales/orders/ReservaPedido.h"
#include "sales/orders/StatusPedido.h"

namespace {

// Wraps the Decimal itself in the variant, without a detour through double; the statements that
// bind it pair it with a cast to numeric.
QVariant NumeroApoio(const Decimal &d) { return QVariant::fromValue(d); }

// Single exit for refusals. The second argument names the input field the message belongs to and
// stays empty when no single field is at fault; the message itself is empty when the user has just
// declined a question and needs no further text.
[[noreturn]] void Recusar(const QString &mensagem, const QString &campo = {}) { throw ErroAtendimentoApoio(mensagem, campo); }

// What the checks of the post read of the order's customer, plan, operation and company.
struct DadosPostagem {
    // The value "C" makes AtenderLinhas serve the lines in full without consulting the stock;
    // other values go through PedidoReservaEstoque together with the order's status.
    QString statusOperacao;
    QString tipoOperacao;
    bool geraReceber = false;
    QString documento;            // par.parcnpjcpf
    int planoMaximo = 0;          // cli_plano_pagamento
    bool perguntaPlano = false;   // conf_emi_msg_pp_dife
    bool criticaDebCred = false;  // conf_critica_deb_cred
    // Zero means no ceiling: VerificarPostagem tests the discount only when this is positive.
    Decimal descontoMaximo;       // confpercdescpv
    bool usaMinimo = false;       // conf_usavalminped_desk
    Decimal minimoCliente;        // cli_valorminped
    // Percentage measured on the sale value, not on the list value as descontoMaximo is; zero
    // switches the check off.
    Decimal margemRca;            // rcamargempedido
    // The value 1 marks a prospect for the save: an edited order already stored as reserving then
    // moves the customer to area 2, group 2.
    int areaVenda = 0;
    int grupo = 0;
    // Anything but "A" makes the save set the partner to "A" at its end, with or without an order.
    QString situacaoParceiro;     // parsit
};

// Reads everything in one round trip. Operation, company and representative come from scalar
// subqueries with a default, so a missing row there gives an empty text, 'N' or 0 instead of
// losing the customer's row; cli is left-joined for the same reason. The customer must already
// exist in par, which is why the save reads again after registering a new one.
DadosPostagem LerDadosPostagem(const TPedidoApoio &p)
{
    DadosPostagem d;
    auto q = AbrirConsulta(
        QStringLiteral("select coalesce((select trim(opnfsta) from opnf where opnfcod = :0), '') as opsta, "
                       "coalesce((select trim(opnftopnfcod) from opnf where opnfcod = :1), '') as optipo, "
                       "coalesce((select opnfcpr from opnf where opnfcod = :2), 'N') as cpr, "
                       "coalesce(par.parcnpjcpf, '') as doc, coalesce(cli.cli_plano_pagamento, 0) as plmax, "
                       "coalesce(cli.cli_valorminped, 0) as minimo, coalesce(cli.cli_av_codigo, 0) as av, coalesce(cli.cli_cg_codigo, 0) as cg, "
                       "coalesce(par.parsit, '') as parsit, "
                       "coalesce((select conf_emi_msg_pp_dife from conf where confempparcod = :3), 'N') as pergunta, "
                       "coalesce((select conf_critica_deb_cred from conf where confempparcod = :4), 'N') as debcred, "
                       "coalesce((select confpercdescpv from conf where confempparcod = :5), 0) as descmax, "
                       "coalesce((select conf_usavalminped_desk from conf where confempparcod = :6), 'N') as usamin, "
                       "coalesce((select rcamargempedido from rca where rcaparcod = :7), 0) as margem "
                       "from par left join cli on cliparcod = parcod where parcod = :8"),
        {p.operacao, p.operacao, p.operacao, p.empresa, p.empresa, p.empresa, p.empresa, p.rca, p.cliente});
    d.statusOperacao = q->texto(QStringLiteral("opsta"));
    d.tipoOperacao = q->texto(QStringLiteral("optipo"));
    // Flags are true only for exactly "S" after trimming, so a missing configuration row,
    // defaulted to 'N', leaves the related check off.
    d.geraReceber = q->texto(QStringLiteral("cpr")).trimmed() == QLatin1String("S");
    d.documento = q->texto(QStringLiteral("doc")).trimmed();
    d.planoMaximo = q->inteiro(QStringLiteral("plmax"));
    d.minimoCliente = q->decimal(QStringLiteral("minimo"));
    d.areaVenda = q->inteiro(QStringLiteral("av"));
    d.grupo = q->inteiro(QStringLiteral("cg"));
    d.situacaoParceiro = q->texto(QStringLiteral("parsit")).trimmed();
    d.perguntaPlano = q->texto(QStringLiteral("pergunta")).trimmed() == QLatin1String("S");
    d.criticaDebCred = q->texto(QStringLiteral("debcred")).trimmed() == QLatin1String("S");
    d.descontoMaximo = q->decimal(QStringLiteral("descmax"));
    d.usaMinimo = q->texto(QStringLiteral("usamin")).trimmed() == QLatin1String("S");
    d.margemRca = q->decimal(QStringLiteral("margem"));
    return d;
}

// The checks of the call and of the order that need no lock, in the save's order.
void VerificarAtendimento(const TAtendimentoApoio &a)
{
    // Type of call and visit status are demanded only of a new call; for an edited order the visit
    // steps return at once, so both would go unused.
    if (a.novo && a.tipoAtendimento.isEmpty()) Recusar(QStringLiteral("Defina o Tipo de Atendimento."), QStringLiteral("atendimento"));
    if (a.novo && a.statusVisita == StatusVisitaApoio::Nenhum) Recusar(QStringLiteral("Defina o Status da Visita."), QStringLiteral("statusvisita"));
    if (a.perfil.isEmpty())
        Recusar(QStringLiteral("Este usuário não tem perfil de atendimento no Apoio (orçamento, crédito ou aprovação).\r\n"
                               "Peça ao administrador uma das ações especiais do Apoio.\r\nDefina o Status do Pedido."),
                QStringLiteral("situacao"));
    // A filled status is not enough: it must also have an entry for the operator's profile,
    // otherwise it is refused with the same message as a missing one.
    if (a.statusPedido.isEmpty() || EntradaStatusApoio(a.perfil, a.statusPedido).isEmpty())
        Recusar(QStringLiteral("Defina o Status do Pedido."), QStringLiteral("situacao"));
    if (!CanalVendaValido(a.canal)) Recusar(QStringLiteral("Canal de venda do Apoio inválido."));
    const TPedidoApoio &p = a.pedido;
    const bool temItens = !p.linhas.empty();
    // An order makes the call a carried-out visit, so the visit cannot be postponed in the same
    // save.
    if (a.novo && a.statusVisita == StatusVisitaApoio::Reagendar && temItens)
        Recusar(QStringLiteral("A visita deve ser finalizada quando se tem pedido lançado."), QStringLiteral("statusvisita"));
    // A call without lines is valid as a visit only. If customer order number, billing type, plan
    // or evaluator is filled, an order was begun and its lines are missing, so it is refused
    // rather than dropped in silence.
    if (!temItens) {
        if (!p.pedidoCliente.trimmed().isEmpty() || p.cobranca > 0 || p.plano > 0 || p.avaliador > 0)
            Recusar(QStringLiteral("Informe os Itens do Pedido"), QStringLiteral("produto"));
        // A customer code may be missing only when postarCliente is given: that callback delivers
        // the code inside the transaction, where it is tested again.
        if (p.cliente <= 0 && !a.postarCliente) Recusar(QStringLiteral("Escolha um Cliente."), QStringLiteral("cliente"));
        return;
    }
    if (p.cliente <= 0 && !a.postarCliente) Recusar(QStringLiteral("Escolha um Cliente."), QStringLiteral("cliente"));
    if (p.operacao <= 0) Recusar(QStringLiteral("Informe a Operação da Nota Fiscal"), QStringLiteral("operacao"));
    if (p.rca <= 0) Recusar(QStringLiteral("Informe o Vendedor"), QStringLiteral("rca"));
    if (p.cobranca <= 0) Recusar(QStringLiteral("Informe o Tipo de Cobrança"), QStringLiteral("cobranca"));
    if (p.plano <= 0) Recusar(QStringLiteral("Informe o Plano de Pagamento"), QStringLiteral("plano"));
    // Zero stands for no alternative representative, so the comparison runs only when one was
    // chosen.
    if (p.rcaAlternativo > 0 && p.rca == p.rcaAlternativo)
        Recusar(QStringLiteral("O RCA Principal não pode ser igual ao RCA Alternativo ."), QStringLiteral("rcaalternativo"));
    if (!p.programado.isValid()) Recusar(QStringLiteral("É obrigatório o preenchimento do campo \"Data de Programação\""), QStringLiteral("programado"));
}

// The order's checks before the transaction (the post's own, in its order).
void VerificarPostagem(const TAtendimentoApoio &a, const DadosPostagem &d, const TPerguntasApoio &perguntas)
{
    const TPedidoApoio &p = a.pedido;
    if (!OperacaoVendeCPF(d.documento, p.operacao))
        Recusar(QStringLiteral("Essa operação de nota fiscal não permite venda para cliente CPF.\r\nEsse pedido não pode ser gravado nessa situação.\r\n"
                               "Para mais detalhes consulte a rotina de manutenção de operação de vendas de mercadoria."));
    // the boleto's minimum instalment, with the value the order had served before this post
    try {
        // A new order has no row in pv yet, so it counts as served with zero. For an edit the
        // stored value is read here, before the lines are rewritten and served again.
        const Decimal atendidoAntes = p.pedido > 0 ? ValorDecimal(SelecionarValor(QStringLiteral("select pvvtate from pv where pvcod = :0"), p.pedido)) : Decimal();
        ValidarValorMinimoBoleto(d.geraReceber, p.cobranca, p.cliente, atendidoAntes, CalcularTotaisApoio(p.linhas).pedido, p.plano);
    } catch (const ErroAtendimentoApoio &) {
        // Keeps a refusal that already names its own field as it is; the next handler would
        // replace the field by "cobranca" for the general exceptions it translates.
        throw;
    } catch (const Excecao &e) {
        Recusar(e.mensagem(), QStringLiteral("cobranca"));
    }
    // Asks only when the company wants it and the plan differs from the customer's. A caller that
    // supplies no confirmar callback counts as a "no", so an unattended save is refused. The
    // refusal carries an empty message because the user has just given the answer.
    if (d.perguntaPlano && p.plano != d.planoMaximo
        && !(perguntas.confirmar
             && perguntas.confirmar(QStringLiteral("Esse plano de pagamento não é o plano de pagamento máximo deste cliente. Deseja gravar este pedido mesmo assim ?"))))
        Recusar(QString());
    const TotaisApoio t = CalcularTotaisApoio(p.linhas);
    // the order's discount rate against the company's ceiling
    const Decimal taxa = t.tabela > Decimal(0) ? (t.tabela - t.pedido) / t.tabela * Decimal(100) : Decimal();
    // The rate is rounded to two places and only a higher one is refused: list 200 and sale 180
    // give 20 / 200 * 100 = 10.00, which passes a ceiling of 10. The margin check that follows
    // divides by the sale value and does not round: the same order gives 20 / 180 * 100 =
    // 11.11..., so it can pass the ceiling and still exceed a margin of 11. A list total of zero
    // yields rate zero and avoids the division.
    if (d.descontoMaximo > Decimal(0) && taxa.arredondado(2) > d.descontoMaximo)
        Recusar(QStringLiteral("Esse desconto não é permitido devido ao percentual máximo de desconto no pedido configurado na tela de parâmentros."),
                QStringLiteral("percentual"));
    // the representative's margin, list and sale values weighted by the quantities
    if (d.margemRca > Decimal(0) && t.pedido > Decimal(0) && (t.tabela - t.pedido) / t.pedido * Decimal(100) > d.margemRca)
        Recusar(QStringLiteral("Esse desconto não é permitido devido a margem de pedido deste esse R.C.A. ."));
    // Compares the ordered total, not the served one, since nothing has been served at this point;
    // a total equal to the minimum passes.
    if (d.usaMinimo && t.pedido < d.minimoCliente)
        Recusar(QStringLiteral("Esse pedido deve ter o valor total maior ou igual ao valor mínimo para pedido , definido nos Dados Gerenciais desse cliente .\r\n"
                               "Valor Mínimo para Pedido atual:")
                + d.minimoCliente.paraTextoBR(2) + QStringLiteral("."));
}

// A remote code is taken when another order of the same customer and company holds it, orders with
// status 'EX' aside. Excluding the order's own code lets an edit keep its remote code. The save
// asks twice: once early for a quick answer, and again under a lock, where the answer counts.
bool CodigoRemotoUsado(const TPedidoApoio &p)
{
    return ExisteRegistro(QStringLiteral("select 1 from pv where pvcliparcod = :0 and pvcodrem = :1 and pvsta <> 'EX' and pvempparcod = :2 and pvcod <> :3"),
                          {p.cliente, p.codigoRemoto.trimmed(), p.empresa, p.pedido});
}

// The next visit to write after the call, asked before the transaction.
struct VisitaPlanejada {
    // At most one of the two flags is set: PlanejarVisita returns right after handling a
    // rescheduling.
    bool agendar = false;          // insert the next visit
    bool reagendar = false;        // move VisitaEmAtendimento
    // Holds the operator's answer only when one of the flags is true; otherwise it keeps its
    // defaults and must not be written.
    TProximaVisita visita;
};

// Settles what EscreverVisitas will do about the next visit. The dialog may stay open for minutes,
// so it has to run before the transaction takes its locks. The price is that the answer can be
// outdated when it is written, which EscreverVisitas covers by checking the stored visits again.
VisitaPlanejada PlanejarVisita(const TAtendimentoApoio &a, const TPerguntasApoio &perguntas, QStringList &avisos)
{
    VisitaPlanejada v;
    if (!a.novo) return v;
    // a dialog closed without confirming schedules nothing
    const auto perguntar = [&](const TProximaVisita &proposta, bool &confirmada) {
        // The caller's own callback has precedence; without one the standard dialog is shown. An
        // empty result leaves the flag false and the plan's visit untouched.
        const std::optional<TProximaVisita> r = perguntas.proximaVisita ? perguntas.proximaVisita(proposta) : PerguntarProximaVisita(proposta);
        confirmada = r.has_value();
        if (r) v.visita = *r;
    };
    // Rescheduling the visit being attended moves that same row, so there is no search for other
    // open visits here: the customer's open visit is the one being moved.
    if (a.visitaEmAtendimento > 0 && a.statusVisita == StatusVisitaApoio::Reagendar) {
        TProximaVisita proposta;
        // The proposal starts from the database server's time, cut to whole seconds, so that a
        // workstation with a wrong clock does not shift the schedule.
        proposta.data = SelecionarValor(QStringLiteral("select localtimestamp(0)")).toDateTime();
        proposta.obs = a.obsVisita;
        perguntar(proposta, v.reagendar);
        return v;
    }
    // An attempt asks for a follow-up whether or not a scheduled visit is being attended;
    // rescheduling gets here only without such a visit, and then creates one instead of moving it.
    // A realised visit plans nothing.
    const bool agenda = a.statusVisita == StatusVisitaApoio::Tentativa
                        || (a.statusVisita == StatusVisitaApoio::Reagendar && a.visitaEmAtendimento <= 0);
    if (!agenda) return v;
    // the visit this call carries out is realised before the next one is looked for
    if (VisitaAbertaCliente(a.pedido.cliente, a.visitaEmAtendimento) > 0) {
        // Only a warning: the call and its order are still saved, just without a further visit.
        avisos << QStringLiteral("Novo Agendamento não poderá ser lançado porque este cliente já possui visita em aberto.");
        return v;
    }
    TProximaVisita proposta;
    // The suggested date comes from the operator's visit criterion and the customer's sales in
    // this company; the operator can still change it in the dialog.
    proposta.data = DataProximaVisita(CriterioVisitaOperador(a.operador), VendasCliente(a.pedido.cliente, a.pedido.empresa));
    // The note explains the postponement, so it travels to the new visit; for an attempt it stays
    // with the visit recorded now.
    if (a.statusVisita == StatusVisitaApoio::Reagendar) proposta.obs = a.obsVisita;
    perguntar(proposta, v.agendar);
    return v;
}

// The order row: inserted for a new order (code from pv_pvcod_seq), updated otherwise.
void EscreverCabecalho(TPedidoApoio &p, const QString &status, const DadosPostagem &d, int usuario, int canalAtendimento, const QString &tipoVenda,
                       bool areaProspect)
{
    // A prospect being converted gets area and group 2 in the order too, matching the update the
    // save has just made in cli.
    const int area = areaProspect ? 2 : d.areaVenda;
    const int grupo = areaProspect ? 2 : d.grupo;
    // Positional values shared by both statements: entries 0 to 15 must keep the order of
    // parameters :0 to :15 in the insert and in the update. The last one, the user, lands in
    // pvcadusuparcod on insert and in pvaltusuparcod on update. Blank texts and an absent
    // alternative representative go in as null.
    const QVariantList comuns = {p.cliente, p.rca, CodigoOuNulo(p.rcaAlternativo), p.operacao, p.cobranca, p.plano, p.programado,
                                 p.pedidoCliente.trimmed().isEmpty() ? QVariant() : QVariant(p.pedidoCliente.trimmed()),
                                 p.codigoRemoto.trimmed().isEmpty() ? QVariant() : QVariant(p.codigoRemoto.trimmed()),
                                 NumeroApoio(p.desconto), NumeroApoio(p.frete), NumeroApoio(p.seguro), NumeroApoio(p.indice), canalAtendimento, status,
                                 usuario};
    if (p.pedido <= 0) {
        // The code is drawn before the insert because it fills both pvcod and pvnumped, and it is
        // stored in the caller's order so that lines, serving, history and visit can refer to it.
        // A sequence is not rolled back, so a save refused later leaves a gap in the numbers.
        p.pedido = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('pv_pvcod_seq')")));
        QVariantList v = comuns;
        // These follow the sixteen shared values as :16 to :22, ending with the representative's
        // supervisor; an extra value must be appended here and in the column list at the same
        // position.
        v << p.pedido << p.pedido << p.empresa << tipoVenda << area << grupo
          << CodigoOuNulo(ValorInteiro(SelecionarValor(QStringLiteral("select rcasupparcod from rca where rcaparcod = :0"), p.rca)));
        ExecutarComando(QStringLiteral("insert into pv (pvcliparcod, pvparcod, pvrcaaltparcod, pvopnfcod, pvtccod, pvppcod, pvdprog, pvpedcli, pvcodrem, "
                                       "pvdesc, pvfrete, pv_seguro, pvindice, pv_canal_atendimento, pvsta, pvcadusuparcod, "
                                       "pvcod, pvnumped, pvempparcod, pv_tipo_venda, pv_av_codigo, pv_cg_codigo, pvsupparcod, "
                                       "pvca, pvdlanc, pvcadhorario, pvacompanhamento, pvbloq, pvsit, pvclippprorrog) "
                                       "values (:0, :1, :2, :3, :4, :5, :6, :7, :8, cast(:9 as numeric), cast(:10 as numeric), cast(:11 as numeric), "
                                       "cast(:12 as numeric), :13, :14, :15, :16, :17, :18, :19, :20, :21, :22, "
                                       "'CC', localtimestamp(0), localtimestamp(0), 'N', 'N', '', 0)"),
                        v);
        return;
    }
    // Area and group of an existing order are rewritten only if it was already stored as
    // reserving; otherwise the case expressions keep the values it has. The stored status decides
    // here, not the one being saved.
    const bool reservava = StatusReservaEstoque(p.statusGravado);
    ExecutarComando(QStringLiteral("update pv set pvcliparcod = :0, pvparcod = :1, pvrcaaltparcod = :2, pvopnfcod = :3, pvtccod = :4, pvppcod = :5, "
                                   "pvdprog = :6, pvpedcli = :7, pvcodrem = :8, pvdesc = cast(:9 as numeric), pvfrete = cast(:10 as numeric), "
                                   "pv_seguro = cast(:11 as numeric), pvindice = cast(:12 as numeric), pv_canal_atendimento = :13, pvsta = :14, "
                                   "pvaltusuparcod = :15, pvalthorario = localtimestamp(0), pv_tipo_venda = :16, "
                                   "pv_av_codigo = case when cast(:17 as boolean) then :18 else pv_av_codigo end, "
                                   "pv_cg_codigo = case when cast(:19 as boolean) then :20 else pv_cg_codigo end "
                                   "where pvcod = :21 and pvempparcod = :22"),
                    {comuns[0], comuns[1], comuns[2], comuns[3], comuns[4], comuns[5], comuns[6], comuns[7], comuns[8], comuns[9], comuns[10], comuns[11],
                     comuns[12], comuns[13], comuns[14], comuns[15], tipoVenda, reservava, area, reservava, grupo, p.pedido, p.empresa});
}

// The lines: the stored line of the same product and packaging is rewritten, new ones are
// appended; lines no longer typed are emptied (their stock is recomputed with the order's) and
// removed once the reservation was redone.
void EscreverLinhas(const TPedidoApoio &p, int usuario)
{
    // Maps "product/packaging" to the line's sequence, for instance "120/7" to 3. If two stored
    // lines share a key, the later one wins the entry and the earlier one stays at quantity zero,
    // to be deleted after the serving.
    QHash<QString, int> existentes;
    int ultima = 0;
    {
        // Packaging is taken from pviuvecod, falling back on pviuvessegcod when that is null;
        // lines written below carry the same code in both columns.
        auto q = AbrirConsulta(QStringLiteral("select pviseq, pviprocod, coalesce(pviuvecod, pviuvessegcod) as emb from pvi where pvipvcod = :0 order by pviseq"),
                               p.pedido);
        for (; !q->eof(); q->proximo()) {
            existentes.insert(QStringLiteral("%1/%2").arg(q->inteiro(QStringLiteral("pviprocod"))).arg(q->inteiro(QStringLiteral("emb"))),
                              q->inteiro(QStringLiteral("pviseq")));
            ultima = std::max(ultima, q->inteiro(QStringLiteral("pviseq")));
        }
    }
    // Every stored line is emptied first and the typed ones get their quantity back in the loop.
    // What remains at zero is exactly what the save deletes later, and the served quantities start
    // from zero for AtenderLinhas.
    ExecutarComando(QStringLiteral("update pvi set pviqtde = 0, pviqtdeate = 0, pviqtdeatecar = 0 where pvipvcod = :0"), p.pedido);
    struct {
        // Position n of every list describes the same new line. The lists must grow together,
        // because unnest pairs them by position and would fill a shorter one with nulls.
        QList<int> produtos, embalagens, promocoes, sequencias;
        QStringList unidades, descricoes, multiplicadores, quantidades, bonus, tabelas, vendas;
    } novas;   // the lines to append, one array per column
    for (const TLinhaApoio &l : p.linhas) {
        const QString chave = QStringLiteral("%1/%2").arg(l.produto).arg(l.embalagem);
        // Zero can stand for "not stored" because sequences given here start at 1.
        const int seq = existentes.value(chave, 0);
        if (seq > 0) {
            const QVariant mult = NumeroApoio(l.multiplicador), qtde = NumeroApoio(l.quantidade), bon = NumeroApoio(l.quantidadeBonus),
                           tab = NumeroApoio(l.tabela), ven = NumeroApoio(l.venda);
            // The costs are taken from the stock row at the moment of the save. The subquery has
            // only aggregates and so returns one row even for a product without stock in this
            // company; the line is then still updated, with costs of zero. The sale price is bound
            // three times, for the unit price and the two columns that follow it.
            ExecutarComando(QStringLiteral("update pvi set pviprocod = :0, pviuvecod = :1, pviuvessegcod = :2, pviuveun = :3, pviuvedes = :4, "
                                           "pviuvemult = cast(:5 as numeric), pviqtde = cast(:6 as numeric), pvi_qtde_bon = cast(:7 as numeric), "
                                           "pvivltab = cast(:8 as numeric), pvivlven = cast(:9 as numeric), pvivvate = cast(:10 as numeric), "
                                           "pvi_val_vendido = cast(:11 as numeric), pvipromcod = :12, pvialtusuparcod = :13, pvialthorario = localtimestamp(0), "
                                           "pvivcre = e.estcre, pvivcfi = e.estcfi, pvivcme = e.estcme, pvivcmf = e.estcmf, pvivccb = e.estccb "
                                           "from (select coalesce(max(estcre), 0) as estcre, coalesce(max(estcfi), 0) as estcfi, coalesce(max(estcme), 0) as estcme, "
                                           "coalesce(max(estcmf), 0) as estcmf, coalesce(max(estccb), 0) as estccb from est where estprocod = :14 and estempparcod = :15) e "
                                           "where pvipvcod = :16 and pvipvempparcod = :17 and pviseq = :18"),
                            {l.produto, l.embalagem, l.embalagem, l.unidade, l.embalagemDescricao, mult, qtde, bon, tab, ven, ven, ven, l.promocao, usuario,
                             l.produto, p.empresa, p.pedido, p.empresa, seq});
        } else {
            novas.produtos << l.produto;
            novas.embalagens << l.embalagem;
            novas.unidades << l.unidade;
            novas.descricoes << l.embalagemDescricao;
            // Decimals travel as text and become numeric[] in the statement, which keeps their
            // digits.
            novas.multiplicadores << l.multiplicador.paraTexto();
            novas.quantidades << l.quantidade.paraTexto();
            novas.bonus << l.quantidadeBonus.paraTexto();
            novas.tabelas << l.tabela.paraTexto();
            novas.vendas << l.venda.paraTexto();
            novas.promocoes << l.promocao;
            // Increments before use: a new order, with ultima at 0, numbers its lines from 1 in
            // the order they were typed.
            novas.sequencias << ++ultima;
        }
    }
    // With only rewritten lines there is nothing to insert. Otherwise the left join on true in the
    // statement below keeps a line whose product has no stock row, with its costs set to zero.
    if (novas.produtos.isEmpty()) return;
    // the new lines in one statement, each with the cost columns of its product's stock row
    ExecutarComando(QStringLiteral("insert into pvi (pviprocod, pviuvecod, pviuvessegcod, pviuveun, pviuvedes, pviuvemult, pviqtde, pvi_qtde_bon, "
                                   "pvivltab, pvivlven, pvivvate, pvi_val_vendido, pvipromcod, pvicadusuparcod, pvicadhorario, "
                                   "pvipvcod, pvipvempparcod, pviseq, pviqtdeate, pviqtdeatecar, pvicanal, "
                                   "pvivcre, pvivcfi, pvivcme, pvivcmf, pvivccb) "
                                   "select v.produto, v.emb, v.emb, v.un, v.des, v.mult, v.qtde, v.bon, v.tab, v.ven, v.ven, v.ven, v.prom, :0, "
                                   "localtimestamp(0), :1, :2, v.seq, 0, 0, 'TL', "
                                   "coalesce(e.estcre, 0), coalesce(e.estcfi, 0), coalesce(e.estcme, 0), coalesce(e.estcmf, 0), coalesce(e.estccb, 0) "
                                   "from unnest(cast(:3 as integer[]), cast(:4 as integer[]), cast(:5 as text[]), cast(:6 as text[]), cast(:7 as numeric[]), "
                                   "cast(:8 as numeric[]), cast(:9 as numeric[]), cast(:10 as numeric[]), cast(:11 as numeric[]), cast(:12 as integer[]), "
                                   "cast(:13 as integer[])) as v(produto, emb, un, des, mult, qtde, bon, tab, ven, prom, seq) "
                                   "left join lateral (select max(estcre) as estcre, max(estcfi) as estcfi, max(estcme) as estcme, max(estcmf) as estcmf, "
                                   "max(estccb) as estccb from est where estprocod = v.produto and estempparcod = :14) e on true order by v.seq"),
                    {usuario, p.pedido, p.empresa, ArrayInteirosSQL(novas.produtos), ArrayInteirosSQL(novas.embalagens), ArrayTextosSQL(novas.unidades),
                     ArrayTextosSQL(novas.descricoes), ArrayTextosSQL(novas.multiplicadores), ArrayTextosSQL(novas.quantidades),
                     ArrayTextosSQL(novas.bonus), ArrayTextosSQL(novas.tabelas), ArrayTextosSQL(novas.vendas), ArrayInteirosSQL(novas.promocoes),
                     ArrayInteirosSQL(novas.sequencias), p.empresa});
}

// Served quantities of the lines under the operation and the new status; the serving takes the
// company's serving lock (f_atender_itens_pedido) so two calls never serve the same units.
void AtenderLinhas(const TPedidoApoio &p, const QString &statusOperacao, const QString &status)
{
    // Such an operation does not compete for stock: each line is served in full, and neither the
    // serving function nor the shortage log is run.
    if (statusOperacao == QLatin1String("C")) {
        ExecutarComando(QStringLiteral("update pvi set pviqtdeate = pviqtde, pviqtdeatecar = pviqtde where pvipvcod = :0"), p.pedido);
        return;
    }
    // EscreverLinhas has left the served quantities at zero, so returning is enough for an order
    // that does not reserve. When it does reserve, the log query has to add this order's own share
    // back to what f_qtdedisp offers: with 3 boxes of 12 left and 24 units already served to this
    // order, it compares against 3 + 24 / 12 = 5 boxes.
    if (!PedidoReservaEstoque(statusOperacao, status)) return;   // the lines stay at 0
    // a line served above what f_qtdedisp offered before this order's share is logged
    ExecutarComando(QStringLiteral("select f_atender_itens_pedido(:0, :1, :2, false, true)"), {p.empresa, p.pedido, p.cliente});
    // (the order's share of each product summed once, not once per line over all its lines)
    ExecutarComando(QStringLiteral("insert into aux_info_est (aux_info) "
                                   "with parte as (select o.pviprocod, sum(o.pviqtdeate * o.pviuvemult) as servido from pvi o "
                                   "join pv x on x.pvcod = o.pvipvcod where o.pvipvcod = :0 and x.pvsta in ('AA', 'AB', 'MP', 'MT', 'FN') "
                                   "group by o.pviprocod) "
                                   "select 'Erro: qtde disp = ' || d.disp || ' , qtde a ser reservada = ' || i.pviqtdeate from pvi i "
                                   "left join parte s on s.pviprocod = i.pviprocod "
                                   "cross join lateral (select f_qtdedisp(i.pviprocod, i.pviuvecod, i.pvipvempparcod, :1, 'VE') "
                                   "+ coalesce(s.servido, 0) / coalesce(nullif(i.pviuvemult, 0), 1) as disp) d "
                                   "where i.pvipvcod = :2 and i.pviqtdeate > d.disp"),
                    {p.pedido, statusOperacao, p.pedido});
}

// Writes the visit of this call first and the next one afterwards. It needs the order's final
// code, so it runs after the order has been saved, in the same transaction.
void EscreverVisitas(const TAtendimentoApoio &a, const VisitaPlanejada &v, int pedido, ResultadoAtendimentoApoio &r)
{
    if (!a.novo) return;
    const int cliente = a.pedido.cliente;
    const bool tentativa = a.statusVisita == StatusVisitaApoio::Tentativa;
    // Without a scheduled visit, a realised call or an attempt is recorded as a visit scheduled
    // and carried out at the same moment. A rescheduling records nothing here; its new visit comes
    // from the scheduling step at the end.
    if (a.visitaEmAtendimento <= 0) {
        if (a.statusVisita == StatusVisitaApoio::Realizada || tentativa) {
            r.visita = ValorInteiro(SelecionarValor(
                QStringLiteral("insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_data_realizacao, visitas_cod_vendedor, "
                               "visitas_cod_vendedor_realizou, visitas_cod_pedido, visitas_atend, visitas_tipo, visitas_obs, visitas_funparcod, "
                               "visitas_canal_atendimento, visitas_tentativa) "
                               "values (:0, localtimestamp(0), localtimestamp(0), :1, :2, :3, :4, 'N', :5, :6, :7, :8) returning visitas_cod"),
                {cliente, a.operador, a.operador, pedido, a.tipoAtendimento, a.obsVisita, a.operador, CodigoOuNulo(a.canalAtendimento),
                 tentativa ? QStringLiteral("S") : QStringLiteral("N")}));
        }
        // Points the customer at the highest visit code this operator has carried out, or at null
        // if there is none. It is looked up rather than taken from the insert because a
        // rescheduling inserts nothing.
        ExecutarComando(QStringLiteral("update cli set cli_id_ult_visita = (select max(visitas_cod) from visitas where visitas_cliparcod = :0 "
                                       "and visitas_cod_vendedor_realizou = :1) where cliparcod = :2"),
                        {cliente, a.operador, cliente});
    } else {
        // the scheduled visit must still be open: another call may have carried it out meanwhile
        if (!ExisteRegistro(QStringLiteral("select 1 from visitas where visitas_cod = :0 and visitas_data_realizacao is null for update"), a.visitaEmAtendimento))
            Recusar(QStringLiteral("Esta visita já foi realizada por outro atendimento."));
        // The check above holds the visit's row locked until the transaction ends, so no other
        // call can close it in between. Moving changes date, note and type and leaves the visit
        // open; the type is cut to its first character.
        if (v.reagendar) {
            ExecutarComando(QStringLiteral("update visitas set visitas_data_agendamento = :0, visitas_obs = :1, visitas_tipo = :2 where visitas_cod = :3"),
                            {v.visita.data, v.visita.obs, v.visita.tipo.left(1), a.visitaEmAtendimento});
        } else {
            // Setting the realisation date closes the visit and frees the customer for a new open
            // one. The attempt flag is only ever raised: when this call is no attempt, the stored
            // value remains.
            ExecutarComando(QStringLiteral("update visitas set visitas_cod_vendedor_realizou = :0, visitas_data_realizacao = localtimestamp(0), "
                                           "visitas_cod_pedido = :1, visitas_atend = :2, visitas_obs = :3, "
                                           "visitas_tentativa = case when cast(:4 as boolean) then 'S' else visitas_tentativa end, "
                                           "visitas_canal_atendimento = :5 where visitas_cod = :6"),
                            {a.operador, pedido, a.tipoAtendimento, a.obsVisita, tentativa, CodigoOuNulo(a.canalAtendimento), a.visitaEmAtendimento});
        }
        r.visita = a.visitaEmAtendimento;
        ExecutarComando(QStringLiteral("update cli set cli_id_ult_visita = :0 where cliparcod = :1"), {a.visitaEmAtendimento, cliente});
    }
    // Must come after the current visit has been closed: the conflict rule allows one visit per
    // customer without a realisation date, and the visit under attendance would itself block the
    // insert.
    if (v.agendar) {
        // the open visit the dialog did not know of (another workstation may have scheduled one
        // meanwhile: the open-visit index decides): the warning, no second open visit
        const int escritas = ExecutarComando(
            QStringLiteral("insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_cod_vendedor, visitas_obs, visitas_tipo, "
                           "visitas_funparcod, visitas_canal_atendimento) values (:0, :1, :2, :3, :4, :5, :6) "
                           "on conflict (visitas_cliparcod) where visitas_data_realizacao is null do nothing"),
            {cliente, v.visita.data, a.operador, v.visita.obs, v.visita.tipo.left(1), a.operador, CodigoOuNulo(a.canalAtendimento)});
        // No row written means that an open visit already exists. The rest of the call is kept and
        // the operator gets the same warning as PlanejarVisita gives.
        if (escritas == 0)
            r.avisos << QStringLiteral("Novo Agendamento não poderá ser lançado porque este cliente já possui visita em aberto.");
    }
}

} // namespace

// Builds the text on what could not be served, from the stored order. An empty result means
// nothing to report, which the save takes as the signal for its success message. Orders that do
// not exist, or whose status neither reserves nor is 'RE', give an empty text as well.
QString RelatorioCortesApoio(int empresa, int pedido)
{
    auto cab = AbrirConsulta(QStringLiteral("select pvsta, pvvt, pvvtate from pv where pvcod = :0 and pvempparcod = :1"), {pedido, empresa});
    if (cab->vazia()) return {};
    const QString status = cab->texto(QStringLiteral("pvsta")).trimmed();
    if (!StatusReservaEstoque(status) && status != QLatin1String("RE")) return {};
    const Decimal vt = cab->decimal(QStringLiteral("pvvt")), vtate = cab->decimal(QStringLiteral("pvvtate"));
    QStringList linhas;
    // With nothing served the report opens as a refusal. The list is then no longer empty, so the
    // heading for partial cuts is not added in the loop and the affected lines follow directly.
    if (!(vtate > Decimal(0))) linhas << QString() << QStringLiteral("Pedido Recusado.") << QString();
    auto q = AbrirConsulta(QStringLiteral("select pviprocod, coalesce(prodes, '') as prodes, pviqtde, pviqtdeate from pvi left join pro on procod = pviprocod "
                                          "where pvipvcod = :0 and pvipvempparcod = :1 order by pviseq"),
                           {pedido, empresa});
    // Columns of 10, 42, 12 and 12 characters; title and data lines both go through here and
    // therefore stay aligned.
    const auto linha = [](const QString &a, const QString &b, const QString &c, const QString &d) {
        return AlinharTexto(a, 10, QStringLiteral("e"), false) + AlinharTexto(b, 42, QStringLiteral("e"), false) + AlinharTexto(c, 12, QStringLiteral("e"), false)
               + AlinharTexto(d, 12, QStringLiteral("e"), false);
    };
    for (; !q->eof(); q->proximo()) {
        const Decimal pedida = q->decimal(QStringLiteral("pviqtde")), atendida = q->decimal(QStringLiteral("pviqtdeate"));
        // Compares the whole part of the served quantity with the ordered one: ordered 10 and
        // served 10 is skipped, ordered 10 and served 9.5 is listed with 9.
        if (Decimal(atendida.parteInteira()) == pedida) continue;
        // The heading is written with the first cut line, so an order without cuts leaves the list
        // empty.
        if (linhas.isEmpty())
            linhas << QString() << QStringLiteral("Este pedido apresentou o(s) seguinte(s) corte(s) :") << QString()
                   << linha(QStringLiteral("Cod."), QStringLiteral("Descrição"), QStringLiteral("Qtde.Pedida"), QStringLiteral("Qtde.Atend.")) << QString();
        linhas << linha(QString::number(q->inteiro(QStringLiteral("pviprocod"))), q->texto(QStringLiteral("prodes")), pedida.paraTextoBR(0, false),
                        QString::number(atendida.parteInteira()));
    }
    // The served total is added whenever it falls short of the ordered one, which makes the report
    // non-empty even if no line was listed.
    if (vt > vtate)
        linhas << QString()
               << AlinharTexto(QStringLiteral("Valor Atendido : "), 30, QStringLiteral("e"), false) + AlinharTexto(vtate.paraTextoBR(2), 25, QStringLiteral("e"), false);
    return linhas.join(QStringLiteral("\r\n"));
}

// Takes the call by value because it fills in customer and order codes along the way; the caller's
// object stays as it was, and the new codes come back in the result. The edit of an existing order
// is recognised by its code being above zero.
ResultadoAtendimentoApoio GravarAtendimentoApoio(TAtendimentoApoio a, const TPerguntasApoio &perguntas)
{
    ResultadoAtendimentoApoio r;
    VerificarAtendimento(a);
    TPedidoApoio &p = a.pedido;
    const bool temItens = !p.linhas.empty();
    const int usuario = a.operador;
    // a customer registered in this call has its code only once it is posted
    const bool clienteNovo = a.postarCliente && p.cliente <= 0;
    DadosPostagem d;
    // For a known customer the checks run here, before anything is locked or written. A customer
    // registered in this very call has no data to check yet, so the same block is repeated inside
    // the transaction once the code exists.
    if (temItens && !clienteNovo) {
        d = LerDadosPostagem(p);
        VerificarPostagem(a, d, perguntas);
        // Early answer for new orders, without a lock; two simultaneous saves could both get past
        // it, so the check is repeated under the lock.
        if (!p.codigoRemoto.trimmed().isEmpty() && p.pedido <= 0 && CodigoRemotoUsado(p)) Recusar(QStringLiteral("Código Remoto já cadastrado."), QStringLiteral("codrem"));
    } else {
        // A call without lines still needs the partner's situation for the final update; for a new
        // customer these values are replaced after the registration.
        d = LerDadosPostagem(p);
    }
    const VisitaPlanejada visita = PlanejarVisita(a, perguntas, r.avisos);
    // Status the order had when it was loaded. Later steps compare with it to tell an order that
    // starts reserving now from one that already did.
    const QString statusAnterior = p.statusGravado;
    // Kept apart from the request because the serving may turn it into 'RE'; the steps after that
    // must read this variable.
    QString status = a.statusPedido;

    // Only the address is handed over, as the owner of the transaction; the value has no meaning.
    static const int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        if (a.postarCliente) {
            // Runs inside the transaction so that the customer and the order depending on it are
            // written together. The returned code replaces the one in the order, also for a
            // customer who already had one.
            p.cliente = a.postarCliente();
            if (p.cliente <= 0) Recusar(QStringLiteral("Escolha um Cliente."), QStringLiteral("cliente"));
            if (clienteNovo && temItens) {
                // Repeats the reading and the checks that were postponed above, now with a real
                // customer code.
                d = LerDadosPostagem(p);
                VerificarPostagem(a, d, perguntas);
                if (!p.codigoRemoto.trimmed().isEmpty() && p.pedido <= 0 && CodigoRemotoUsado(p))
                    Recusar(QStringLiteral("Código Remoto já cadastrado."), QStringLiteral("codrem"));
            } else if (!temItens) {
                // A visit without an order only needs the fresh data. With lines and a customer
                // known beforehand, the values read before the transaction stay in use.
                d = LerDadosPostagem(p);
            }
        }
        if (temItens) {
            // saves and approvals of the company's orders queue here, before any stock row is held
            ExecutarComando(QStringLiteral("select pg_advisory_xact_lock(17104, :0)"), p.empresa);
            TListaReserva itensAntes;
            // Locks the order's row and reads its status again: since it was loaded, someone may
            // have approved or invoiced it, and an order no longer editable must not be rewritten.
            if (p.pedido > 0) {
                const QString armazenado = ValorTexto(SelecionarValor(
                    QStringLiteral("select pvsta from pv where pvcod = :0 and pvempparcod = :1 for update"), {p.pedido, p.empresa})).trimmed();
                if (!StatusEditavelApoio(armazenado)) Recusar(QStringLiteral("Este pedido não mais está disponível para alteração."));
                // The lines must be copied before EscreverLinhas touches them;
                // RegistrarItensRemovidos compares this copy with the result at the end.
                GuardarItensPedido(itensAntes, p.empresa, p.pedido);
            }
            // The lock is keyed by customer and remote code, such as "35/A10", and lasts until the
            // transaction ends. A second save with the same code waits and then finds the first
            // one's order. Two different codes with the same hash merely wait for each other.
            if (!p.codigoRemoto.trimmed().isEmpty()) {
                ExecutarComando(QStringLiteral("select pg_advisory_xact_lock(17198, hashtext(:0))"),
                                QStringLiteral("%1/%2").arg(p.cliente).arg(p.codigoRemoto.trimmed()));
                if (CodigoRemotoUsado(p)) Recusar(QStringLiteral("Código Remoto já cadastrado."), QStringLiteral("codrem"));
            }
            // an edited order stored as reserving: a prospect becomes a customer of area 2, group 2
            const bool prospect = StatusReservaEstoque(statusAnterior) && d.areaVenda == 1;
            // Uses the stored status, as EscreverCabecalho does, so that customer and order change
            // to area 2 and group 2 together.
            if (prospect)
                ExecutarComando(QStringLiteral("update cli set cli_av_codigo = 2, cli_cg_codigo = 2 where cliparcod = :0"), p.cliente);
            // Stays "P" unless the customer already has an invoice of this company from a 'VE'
            // operation, not 'EX', issued before the order was launched; then it becomes "A". An
            // order not yet inserted has no launch date, so the current time is the limit. This
            // has to be known before the header is written.
            QString tipoVenda = QStringLiteral("P");
            if (ExisteRegistro(QStringLiteral("select nfnum from nf join opnf on opnftopnfcod = 'VE' and opnfcod = nfopnfcod and nfsta <> 'EX' "
                                              "and nfparcod = :0 and nfdemi < coalesce((select pvdlanc from pv where pvcod = :1), localtimestamp) "
                                              "and nfempparcod = :2 limit 1"),
                               {p.cliente, p.pedido, p.empresa}))
                tipoVenda = QStringLiteral("A");
            // The header goes first because it assigns the code of a new order, which the lines
            // and all later statements use.
            EscreverCabecalho(p, status, d, usuario, a.canalAtendimento, tipoVenda, prospect);
            EscreverLinhas(p, usuario);
            ExecutarComando(QStringLiteral("select 1 from f_travar_gravacao_pedido(:0, :1, :2, :3, :4, :5, :6)"),
                            {p.empresa, p.pedido, p.empresa, p.cliente, p.operacao, p.plano, p.cobranca});
            AtenderLinhas(p, d.statusOperacao, status);
            // Evaluated with the requested status, before a possible change to 'RE'.
            const bool reserva = PedidoReservaEstoque(d.statusOperacao, status);
            const int servidas = ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from pvi where pvipvcod = :0 and pviqtdeate > 0"), p.pedido));
            // Only an order that starts to reserve now can be refused for lack of stock. One that
            // was reserving before keeps its status, even if this edit leaves nothing served.
            if (reserva && !StatusReservaEstoque(statusAnterior)) {
                if (servidas == 0) {
                    status = QStringLiteral("RE");
                    // The row already holds the requested status from the header, so both it and
                    // the local variable have to change. From here on, the credit checks are
                    // skipped and the history records 'RE'.
                    ExecutarComando(QStringLiteral("update pv set pvsta = 'RE' where pvcod = :0"), p.pedido);
                    ExecutarComando(QStringLiteral("update pvi set pviqtdeate = 0, pviqtdeatecar = 0 where pvipvcod = :0"), p.pedido);
                }
            }
            ExecutarComando(QStringLiteral("select f_fechar_gravacao_pedido(:0, :1, :2, :3, false)"), {p.empresa, p.pedido, p.cliente, p.rca});
            // Emptied lines go only after the closing function has run, because it still needs
            // them to recompute the stock of products taken out of the order. Totals are refreshed
            // only if a line was really deleted.
            if (ExecutarComando(QStringLiteral("delete from pvi where pvipvcod = :0 and pviqtde = 0"), p.pedido) > 0)
                ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), p.pedido);
            GravarColunasPrecoPedido(p.empresa, p.pedido);
            // Asked again instead of reusing reserva, since an order just turned into 'RE' must
            // not be held to limits it does not use.
            if (PedidoReservaEstoque(d.statusOperacao, status)) {
                // A row with two columns comes back as a list in select order, so index 0 is the
                // served value pvvtate. It is read only now because the serving and the totals
                // above determine it.
                const QVariantList tot = SelecionarValor(QStringLiteral("select pvvtate, pvvt from pv where pvcod = :0"), p.pedido).toList();
                const Decimal atendido = ValorDecimal(tot.value(0));
                // A plan with an average term of zero needs no credit. The limit is compared with
                // what was served, not with what was ordered, so a cut order can fit where the
                // full one would not.
                if (PrazoMedioPlano(p.plano) > 0 && atendido > CreditoDisponivel(p.cliente, 0))
                    Recusar(QStringLiteral("Valor ultrapassa o limite de crédito disponível."), QStringLiteral("atendido"));
                // The customer's minimum applies per instalment: 50 over a plan of 3 instalments
                // asks for 150, so 149.99 served is refused. The where clause yields a row only
                // for billing types with document 'BO'.
                const Decimal minimoBoleto = ValorDecimal(SelecionarValor(
                    QStringLiteral("select coalesce((select clidespbol from cli where cliparcod = :0), 0) * coalesce((select plpgnumparc from plpg where plpgcod = :1), 1) "
                                   "where coalesce((select tctdoc from tc where tccod = :2), '') = 'BO'"),
                    {p.cliente, p.plano, p.cobranca}));
                if (minimoBoleto > Decimal(0) && atendido < minimoBoleto)
                    Recusar(QStringLiteral("O valor atendido neste pedido é insuficiente para pagamento boleto."), QStringLiteral("cobranca"));
                // Sums how far the lines were sold below or above the list: 20 units at 9 with
                // list 10 give -20, 10 units at 6 with list 5 give +10, together -10. A line
                // without a list price counts as sold at list, thus zero.
                const Decimal abaixo = ValorDecimal(SelecionarValor(
                    QStringLiteral("select coalesce(sum((pvivlven - coalesce(nullif(pvivltab, 0), pvivlven)) * pviqtde), 0) from pvi where pvipvcod = :0"), p.pedido));
                if (abaixo < Decimal(0) && d.criticaDebCred) {
                    // the rep's balance held from here to the commit: two such saves take turns
                    TravarSaldoFlexivel(p.rca);
                    // Must be read after the lock, or two orders of the same representative could
                    // both spend the same balance.
                    const Decimal saldo = ValorDecimal(SelecionarValor(
                        QStringLiteral("select coalesce(sum(dc_saldo), 0) from f_calc_debcred(null, :0, null, null, null) where dc_rca_cod = :1"), {p.rca, p.rca}));
                    // The negative difference has to be covered by the balance: -10 with a balance
                    // of 15 leaves 5 and passes, with a balance of 8 it leaves -2 and is refused.
                    if (abaixo + saldo < Decimal(0)) Recusar(QStringLiteral("Valor ultrapassa o limite de débito/crédito disponível do vendedor."));
                }
                // Run only when the order starts to reserve and something was served; later edits
                // of an order already reserving do not repeat it. The error is translated so that
                // callers deal with one kind of refusal.
                if (!StatusReservaEstoque(statusAnterior) && servidas > 0) {
                    try {
                        ValidarFaturamentoCPF(d.statusOperacao, p.cliente, p.empresa, atendido);
                    } catch (const ErroFaturamentoCPF &e) {
                        Recusar(e.mensagem());
                    }
                }
            }
            // the situation the invoicing and the loadings read: approved while the order reserves
            ExecutarComando(QStringLiteral("update pv set pvsit = :0 where pvcod = :1"),
                            {StatusReservaEstoque(status) ? QStringLiteral("APROVADO") : QString(), p.pedido});
            // A new order gets its first entry, and an edit gets one only if the status changed.
            // It compares the final status, so a refusal for lack of stock is recorded as 'RE'.
            if (statusAnterior.isEmpty() || statusAnterior != status)
                GravarHistoricoStatusApoio({p.empresa, p.pedido, usuario, p.cobranca, p.plano}, status);
            // Comes after lines and prices are final, since the commission is fixed on the order
            // as it now stands.
            if (StatusReservaEstoque(status)) CongelarComissaoPedido(p.empresa, p.pedido, p.rca, p.rcaAlternativo, p.cobranca);
            // A new order leaves the copy empty, so there is nothing to compare.
            if (!itensAntes.vazia()) RegistrarItensRemovidos(itensAntes, p.empresa, p.pedido, usuario);
            // The header statements leave these texts out; writing them here covers new and edited
            // orders alike.
            ExecutarComando(QStringLiteral("update pv set pvobs = :0, pvobspv = :1, pvobsmap = :2, pvdadoscob = :3 where pvcod = :4"),
                            {p.obs, p.obsPedido, p.obsMapa, p.dadosCobranca, p.pedido});
            // Gives back the mark taken by IniciarAlteracaoApoio. A refused save has left the body
            // before this point, so the order stays marked for the user who is still correcting
            // it.
            MarcarEdicaoUsuario(false, QStringLiteral("pedido"), p.pedido, usuario);
        }
        // From here on the updates apply to every call, including those without an order.
        if (d.situacaoParceiro != QLatin1String("A")) ExecutarComando(QStringLiteral("update par set parsit = 'A' where parcod = :0"), p.cliente);
        // Negative means no answer was given; zero is an answer and is stored.
        if (a.satisfacao >= 0) ExecutarComando(QStringLiteral("update cli set cli_satisfacao = :0 where cliparcod = :1"), {a.satisfacao, p.cliente});
        // Here zero means not informed, unlike the satisfaction above. The column holds text,
        // hence the cast of the number.
        if (a.beneficio > 0)
            ExecutarComando(QStringLiteral("update cli set clibeneficio = cast(:0 as varchar) where cliparcod = :1"), {a.beneficio, p.cliente});
        EscreverVisitas(a, visita, p.pedido, r);
    });
    // Filled after the transaction has returned, so codes and status are reported only for a call
    // that was saved.
    r.pedido = p.pedido;
    // Returns the status really stored, which may be 'RE' instead of the one requested; a call
    // without lines reports none.
    r.status = temItens ? status : QString();
    if (temItens) {
        r.cortes = RelatorioCortesApoio(p.empresa, p.pedido);
        // The success message appears only when the report found no cut; otherwise the report's
        // text takes its place.
        if (r.cortes.isEmpty()) r.mensagem = QStringLiteral("Pedido Gravado com Sucesso");
    }
    return r;
}

// Rebuilds the order in the form the save expects. An order that is missing, belongs to another
// company or has status 'EX' comes back with its defaults: company and code are filled only once
// the row was found.
TPedidoApoio CarregarPedidoApoio(int empresa, int pedido)
{
    TPedidoApoio p;
    auto q = AbrirConsulta(QStringLiteral("select * from pv where pvcod = :0 and pvempparcod = :1 and pvsta <> 'EX'"), {pedido, empresa});
    if (q->vazia()) return p;
    p.empresa = empresa;
    p.pedido = pedido;
    // Becomes statusAnterior in the save. It must reflect the stored row, because the reservation,
    // history and prospect decisions compare against it.
    p.statusGravado = q->texto(QStringLiteral("pvsta")).trimmed();
    p.cliente = q->inteiro(QStringLiteral("pvcliparcod"));
    p.rca = q->inteiro(QStringLiteral("pvparcod"));
    p.rcaAlternativo = q->inteiro(QStringLiteral("pvrcaaltparcod"));
    p.operacao = q->inteiro(QStringLiteral("pvopnfcod"));
    p.cobranca = q->inteiro(QStringLiteral("pvtccod"));
    p.plano = q->inteiro(QStringLiteral("pvppcod"));
    p.avaliador = q->inteiro(QStringLiteral("pvavalparcod"));
    p.programado = q->data(QStringLiteral("pvdprog"));
    p.pedidoCliente = q->texto(QStringLiteral("pvpedcli"));
    p.codigoRemoto = q->texto(QStringLiteral("pvcodrem")).trimmed();
    p.desconto = q->decimal(QStringLiteral("pvdesc"));
    p.frete = q->decimal(QStringLiteral("pvfrete"));
    p.seguro = q->decimal(QStringLiteral("pv_seguro"));
    p.indice = q->decimal(QStringLiteral("pvindice"));
    p.obs = q->texto(QStringLiteral("pvobs"));
    p.obsPedido = q->texto(QStringLiteral("pvobspv"));
    p.obsMapa = q->texto(QStringLiteral("pvobsmap"));
    p.dadosCobranca = q->texto(QStringLiteral("pvdadoscob"));
    // The description joins segment and packaging names. In SQL a null on either side makes the
    // whole join null, and then the product's own name is used, or an empty text. Left joins keep
    // lines whose product or packaging no longer exists.
    auto i = AbrirConsulta(QStringLiteral("select i.*, coalesce(cast(s.segdes || ' ' || u.uvedes as varchar(254)), pr.prodes, '') as descricao, "
                                          "coalesce(u.uvepesobruto, 0) as peso, coalesce(u.uvedivunit, 1) as divisor from pvi i "
                                          "left join pro pr on pr.procod = i.pviprocod left join seg s on s.segcod = pr.prosegcod "
                                          "left join uve u on u.uvecod = coalesce(i.pviuvecod, i.pviuvessegcod) "
                                          "where i.pvipvcod = :0 and i.pvipvempparcod = :1 order by i.pviseq"),
                           {pedido, empresa});
    for (; !i->eof(); i->proximo()) {
        TLinhaApoio l;
        l.produto = i->inteiro(QStringLiteral("pviprocod"));
        l.embalagem = i->inteiro(QStringLiteral("pviuvecod"));
        l.unidade = i->texto(QStringLiteral("pviuveun"));
        l.embalagemDescricao = i->texto(QStringLiteral("pviuvedes"));
        l.descricao = i->texto(QStringLiteral("descricao"));
        l.multiplicador = i->decimal(QStringLiteral("pviuvemult"));
        l.quantidade = i->decimal(QStringLiteral("pviqtde"));
        l.quantidadeBonus = i->decimal(QStringLiteral("pvi_qtde_bon"));
        l.tabela = i->decimal(QStringLiteral("pvivltab"));
        l.venda = i->decimal(QStringLiteral("pvivlven"));
        l.promocao = i->inteiro(QStringLiteral("pvipromcod"));
        // Serves as information on the last save: EscreverLinhas does not write it back, and
        // AtenderLinhas works the quantity out again.
        l.atendida = i->decimal(QStringLiteral("pviqtdeate"));
        l.peso = i->decimal(QStringLiteral("peso"));
        l.divisor = i->decimal(QStringLiteral("divisor"));
        p.linhas.push_back(l);
    }
    return p;
}

// Takes the edit mark before reading, so that what is loaded cannot be changed by another desk
// user who respects the mark. The mark lasts until a successful save or LiberarPedidoApoio.
TPedidoApoio IniciarAlteracaoApoio(int empresa, int pedido, int usuario)
{
    if (!MarcarEdicaoUsuario(true, QStringLiteral("pedido"), pedido, usuario)) {
        // Looked up only to name the other user in the message; nothing has been loaded at this
        // point.
        const int outro = UsuarioEditando(QStringLiteral("pedido"), pedido);
        throw ErroAtendimentoApoio(QStringLiteral("Este pedido não pode ser alterado pois já está sendo pelo usuário :")
                                   + ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), outro)) + QStringLiteral("!"));
    }
    return CarregarPedidoApoio(empresa, pedido);
}

// For an edit abandoned without saving. An order without a code was never marked, so it is ignored
// and callers need not tell the two cases apart.
void LiberarPedidoApoio(int pedido)
{
    if (pedido > 0) MarcarEdicaoUsuario(false, QStringLiteral("pedido"), pedido, 0);
}
