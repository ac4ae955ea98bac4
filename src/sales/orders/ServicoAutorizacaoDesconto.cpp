/*
 * Keeps the discount requests of orders in descpv, from the asking to the supervisor's decision,
 * and carries the outcome to pv. A request is inserted with descpvparecerusuparcod 0, which means
 * undecided; RegistrarParecer then fills in the supervisor and 'A' or 'N', and the queries read
 * these two columns to tell the states apart. A request for the whole order has product and
 * sequence 0, while one for an item carries both. After a decision the order's block flag and its
 * text are rebuilt from all its requests.
 */
#include "sales/orders/ServicoAutorizacaoDesconto.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"
#include "framework/session/Sessao.h"

#include <set>

namespace {

// Open = pending or denied.
const QString kAbertas = QStringLiteral("(coalesce(descpvparecerusuparcod, 0) = 0 or descpvparecer = 'N')");

// Builds a PostgreSQL array literal, such as {3,7}, so that a list of any length travels as one
// bound value cast to integer[].
QString ListaInteirosSQL(const QList<int> &codigos)
{
    QStringList partes;
    for (int c : codigos) partes << QString::number(c);
    return QStringLiteral("{") + partes.join(QLatin1Char(',')) + QStringLiteral("}");
}

} // namespace

// Only 1 means item; any other number is stored as a request for the order.
QString TipoSolicitacaoDescontoParaTexto(int tipo)
{
    return tipo == 1 ? QStringLiteral("I") : QStringLiteral("P");
}

// The earlier order-wide request goes first, decided or not, so an old approval or denial does not
// stand for the new figures. Item requests are left alone.
int TServicoAutorizacaoDesconto::SolicitarAutorizacaoPedido(int pedido, const Decimal &descontoPermitido, const Decimal &descontoSolicitado,
                                                            const Decimal &valorReferencia, const Decimal &valorSolicitado) const
{
    ExecutarComando(QStringLiteral("delete from descpv where descpvpvcod = :0 and descpvtipo = 'P'"), pedido);
    return InserirSolicitacao(pedido, 0, 0, 0, descontoPermitido, descontoSolicitado, valorReferencia, valorSolicitado);
}

// Replaces only the request of this same line; another line of the product, under its own
// sequence, keeps its request.
int TServicoAutorizacaoDesconto::SolicitarAutorizacaoItem(int pedido, int produto, int sequencia, const Decimal &descontoPermitido,
                                                          const Decimal &descontoSolicitado) const
{
    ExecutarComando(QStringLiteral("delete from descpv where descpvpvcod = :0 and descpvtipo = 'I' and descpvpviprocod = :1 and descpvpviseq = :2"),
                    {pedido, produto, sequencia});
    return InserirSolicitacao(pedido, produto, sequencia, 1, descontoPermitido, descontoSolicitado, Decimal(), Decimal());
}

int TServicoAutorizacaoDesconto::InserirSolicitacao(int pedido, int produto, int sequencia, int tipo, const Decimal &descontoPermitido,
                                                    const Decimal &descontoSolicitado, const Decimal &valorReferencia,
                                                    const Decimal &valorSolicitado) const
{
    // The last test that holds wins. An item request passes a reference value of 0 and so keeps
    // the text by product; an order request with a reference value above 0 gets the text by order.
    QString acao = QStringLiteral("REQUISICAO DE AUTORIZACAO DE PEDIDO");
    if (produto > 0) acao = QStringLiteral("REQUISICAO DE AUTORIZACAO DE PEDIDO POR PRODUTO");
    if (valorReferencia > Decimal(0)) acao = QStringLiteral("REQUISICAO DE AUTORIZACAO DE PEDIDO POR PEDIDO");
    // The number is drawn before the insert so that it can be returned without reading the row
    // back.
    const int codigo = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('descpv_descpvcod_seq')")));
    try {
        ExecutarComando(QStringLiteral("insert into descpv (descpvcod, descpvcadusuparcod, descpvcadhorario, descpvacao, descpvtipo, descpvpvcod, "
                                       "descpvpviprocod, descpvpviseq, descpvdesctab, descpvdescsolicitado, descpvvlmin, descpvvlminsolicitado, "
                                       "descpvparecerusuparcod) values (:0, :1, now(), :2, :3, :4, :5, :6, cast(:7 as numeric), cast(:8 as numeric), "
                                       "cast(:9 as numeric), cast(:10 as numeric), 0)"),
                        {codigo, ParceiroUsuarioLogado, acao, TipoSolicitacaoDescontoParaTexto(tipo), pedido, produto, sequencia,
                         QVariant::fromValue(descontoPermitido.arredondado(2)), QVariant::fromValue(descontoSolicitado),
                         QVariant::fromValue(valorReferencia), QVariant::fromValue(valorSolicitado)});
    } catch (const ErroBanco &e) {
        throw Excecao(e.mensagem());
    }
    return codigo;
}

void TServicoAutorizacaoDesconto::ConcederAutorizacao(int pedido, int supervisor) const
{
    ExecutarComando(QStringLiteral("update descpv set descpvacao = 'CONCESSAO', descpvparecerusuparcod = :0, descpvparecerhorario = now() "
                                   "where descpvpvcod = :1"),
                    {supervisor, pedido});
}

void TServicoAutorizacaoDesconto::ExcluirSolicitacao(int codigo) const
{
    ExecutarComando(QStringLiteral("delete from descpv where descpvcod = :0"), codigo);
}

// Takes the requests of the product on every line of the order. Product 0 would match the
// order-wide request.
void TServicoAutorizacaoDesconto::ExcluirSolicitacoesItem(int pedido, int produto) const
{
    ExecutarComando(QStringLiteral("delete from descpv where descpvpvcod = :0 and descpvpviprocod = :1"), {pedido, produto});
}

void TServicoAutorizacaoDesconto::ExcluirSolicitacoesPedido(int pedido) const
{
    ExecutarComando(QStringLiteral("delete from descpv where descpvpvcod = :0"), pedido);
}

// Looks only at order-wide requests, pending or denied; of several, the one with the highest code
// is taken.
int TServicoAutorizacaoDesconto::SolicitacaoPedidoEmAberto(int pedido) const
{
    return ValorInteiro(SelecionarValor(QStringLiteral("select descpvcod from descpv where descpvpvcod = :0 and descpvpviprocod = 0 "
                                                       "and descpvpviseq = 0 and ") + kAbertas + QStringLiteral(" order by descpvcod desc limit 1"),
                                        pedido));
}

bool TServicoAutorizacaoDesconto::ExisteSolicitacaoItemEmAberto(int pedido) const
{
    return ExisteRegistro(QStringLiteral("select descpvcod from descpv where descpvpvcod = :0 and descpvpviprocod > 0 and descpvpviseq > 0 and ")
                              + kAbertas + QStringLiteral(" limit 1"),
                          pedido);
}

// Returns SQL text, with colunaPedido placed in it unquoted, so it must be a column name of the
// caller's query and never typed input.
QString TServicoAutorizacaoDesconto::CondicaoSolicitacaoEmAberto(const QString &colunaPedido)
{
    // the rule lives on the server, where the counter save reads it too
    return QStringLiteral("f_solicitacao_desconto_aberta(") + colunaPedido + QStringLiteral(")");
}

// Gives 2 while a request is pending, 1 when none is pending but one was denied, and 0 otherwise.
// One denied and one pending therefore give 2.
int TServicoAutorizacaoDesconto::SituacaoAutorizacao(int pedido) const
{
    // An item request counts only while its product is still on the order, so removing the product
    // lifts its effect; an order-wide one needs at least one item. The first column holds the
    // denied, the second the pending.
    const QVariantList r = SelecionarValor(QStringLiteral(
        "select count(*) filter (where coalesce(descpvparecerusuparcod, 0) > 0 and descpvparecer = 'N'), "
        "       count(*) filter (where coalesce(descpvparecerusuparcod, 0) = 0) "
        "  from descpv d where d.descpvpvcod = :0 "
        "   and exists (select 1 from pvi i where i.pvipvcod = d.descpvpvcod "
        "               and (d.descpvtipo <> 'I' or i.pviprocod = coalesce(d.descpvpviprocod, 0)))"), pedido).toList();
    if (ValorInteiro(r.value(1)) > 0) return 2;
    if (ValorInteiro(r.value(0)) > 0) return 1;
    return 0;
}

// Decides all the given requests or none: each refusal throws before confirmar. The checks that
// need no database come first, before any lock is taken.
void RegistrarParecer(const QList<int> &codigos, bool negar, const QString &observacao, int supervisor)
{
    if (codigos.isEmpty()) throw ErroParecerDesconto(QStringLiteral("Selecione pelo menos um Item"));
    // Only a denial needs a note, and one made of spaces counts as empty.
    if (negar && observacao.trimmed().isEmpty()) throw ErroParecerDesconto(QStringLiteral("Informe uma observação do parecer"));
    const QString lista = ListaInteirosSQL(codigos);
    TTransacaoAtomica transacao;
    // the orders first, then the requests, always in code order: two supervisors queue
    ExecutarComando(QStringLiteral("select pvcod from pv where pvcod in (select descpvpvcod from descpv where descpvcod = any(cast(:0 as integer[]))) "
                                   "order by pvcod for update"),
                    lista);
    // Several requests may belong to one order; the set keeps each order once, so it is
    // recalculated a single time below.
    std::set<int> pedidos;
    {
        auto q = AbrirConsulta(QStringLiteral("select descpvcod, descpvpvcod, coalesce(descpvparecerusuparcod, 0) as decidiu from descpv "
                                              "where descpvcod = any(cast(:0 as integer[])) order by descpvcod for update"),
                               lista);
        // Fewer rows than codes means that a request was deleted meanwhile. A code given twice is
        // refused too, as {5,5} finds one row for two codes.
        if (q->quantidadeLinhas() != codigos.size())
            throw ErroParecerDesconto(QStringLiteral("A requisição de desconto não existe mais."));
        for (q->primeiro(); !q->eof(); q->proximo()) {
            // Tested with the rows locked, so of two supervisors deciding the same request the
            // second finds it decided and is refused.
            if (q->inteiro(QStringLiteral("decidiu")) > 0)
                throw ErroParecerDesconto(QStringLiteral("A requisição de desconto ") + QString::number(q->inteiro(QStringLiteral("descpvcod")))
                                          + QStringLiteral(" já foi decidida por outro usuário."));
            pedidos.insert(q->inteiro(QStringLiteral("descpvpvcod")));
        }
    }
    ExecutarComando(QStringLiteral("update descpv set descpvparecer = :0, descpvparecerusuparcod = :1, descpvparecerhorario = now(), "
                                   "descpvparecerobs = :2 where descpvcod = any(cast(:3 as integer[]))"),
                    {negar ? QStringLiteral("N") : QStringLiteral("A"), supervisor, observacao, lista});
    // The counts cover all requests of the order, not just those decided now: with one granted and
    // another still pending the order stays blocked with 'S'. The text joins the notes in code
    // order, each behind its product's description, and is cleared when nothing blocks any more.
    // Status 'AA' on channel 'BL' becomes 'MP'; other combinations keep theirs.
    for (int pedido : pedidos) {
        // Has to follow the update of descpv, whose new values it counts.
        ExecutarComando(QStringLiteral(
            "with r as (select count(*) filter (where coalesce(descpvparecerusuparcod, 0) > 0 and descpvparecer = 'N') as negados, "
            "                  count(*) filter (where coalesce(descpvparecerusuparcod, 0) = 0) as pendentes, "
            "                  string_agg(cast(case when coalesce(descpvparecerobs, '') <> '' then coalesce(pro.prodes, '') else '' end as varchar(254)) "
            "                             || ' - ' || cast(coalesce(descpvparecerobs, '') as varchar(254)), ' ' order by descpvcod) as texto "
            "             from descpv left join pro on pro.procod = descpvpviprocod where descpvpvcod = :0) "
            "update pv set pvbloq = case when r.negados + r.pendentes > 0 then 'S' else 'N' end, "
            "              pvbloqobs = case when r.negados + r.pendentes > 0 then r.texto else '' end, "
            "              pvsta = case when pvsta = 'AA' and pvcanal = 'BL' then 'MP' else pvsta end "
            "  from r where pvcod = :0"),
                        pedido);
        ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), pedido);
    }
    transacao.confirmar();
}
