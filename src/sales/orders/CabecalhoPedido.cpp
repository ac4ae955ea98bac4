/*
 * Reads an order's header row into a plain struct, turns its codes into display texts, checks the
 * header and writes it back. Nothing is kept between calls: the struct travels by reference and
 * the pv row is the only shared state. A standalone save goes through GravarCabecalhoPedido, which
 * checks the codes, locks the row, checks against the database, writes and commits. A save that
 * owns its transaction calls the checks and EscreverCabecalhoPedido itself, in that same order,
 * and ends with ConfirmarAtendimentoPedido when it also had the lines served. Refusals leave as
 * ErroCabecalhoPedido exceptions, so control never reaches the write after a failed check.
 */
#include "sales/orders/CabecalhoPedido.h"

#include "framework/db/ControleTransacao.h"

#include "framework/business/OperacaoFiscal.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/documents/RotinasNFe.h"
#include "framework/session/Sessao.h"
#include "sales/orders/ItemPedido.h"
#include "sales/orders/ServicoAutorizacaoDesconto.h"
#include "sales/orders/StatusPedido.h"
#include "shell/ModeloPrivAcaoUsuario.h"

namespace {

// A code of 0 or less is bound as a typed integer null, and 15 as 15. CarregarCabecalhoPedido
// coalesces these columns back to 0, so "not chosen" is 0 in memory and null in the row.
QVariant codigoOuNulo(int codigo) { return codigo > 0 ? QVariant(codigo) : QVariant(QMetaType(QMetaType::Int)); }

} // namespace

TCabecalhoPedido CarregarCabecalhoPedido(int pedido, int empresa)
{
    TCabecalhoPedido c;
    auto q = AbrirConsulta(QStringLiteral("select pvcod, pvempparcod, pvcanal, pvsta, pvsit, coalesce(pvcliparcod, 0) as cli, "
                                          "coalesce(pvrcaparcod, 0) as rca, coalesce(pvopnfcod, 0) as opnf, coalesce(pvplpgcod, 0) as plpg, "
                                          "coalesce(pvtccod, 0) as tc, coalesce(pvcliendcod, 0) as cliend, coalesce(pvrefnfcod, 0) as nfref, "
                                          "coalesce(pvpropcod, 0) as prop, pvpedcli, pvtipofrete, pvdtprog, pvcadhorario, pvvlfrete, pvvlseguro, "
                                          "pvvldesc, pvindice, pvvltotal, pvbloq, pvobsped, pvobsmapa, pvobsnf "
                                          "from pv where pvcod = :0 and pvempparcod = :1"),
                           {pedido, empresa});
    // The company is part of the key, so an order number belonging to another company also ends
    // here with the default header. Callers have to test pedido before using the rest.
    if (q->vazia()) return c;
    c.pedido = q->inteiro(QStringLiteral("pvcod"));
    c.empresa = q->inteiro(QStringLiteral("pvempparcod"));
    c.canal = q->texto(QStringLiteral("pvcanal"));
    c.status = q->texto(QStringLiteral("pvsta"));
    c.situacao = q->texto(QStringLiteral("pvsit"));
    c.cliente = q->inteiro(QStringLiteral("cli"));
    c.rca = q->inteiro(QStringLiteral("rca"));
    c.operacao = q->inteiro(QStringLiteral("opnf"));
    c.plano = q->inteiro(QStringLiteral("plpg"));
    c.cobranca = q->inteiro(QStringLiteral("tc"));
    c.endereco = q->inteiro(QStringLiteral("cliend"));
    c.notaReferencia = q->inteiro(QStringLiteral("nfref"));
    c.proposta = q->inteiro(QStringLiteral("prop"));
    c.pedidoCliente = q->texto(QStringLiteral("pvpedcli"));
    // Replaces the struct's default "0"; an empty text read here becomes "0" again when the header
    // is written.
    c.tipoFrete = q->texto(QStringLiteral("pvtipofrete"));
    c.programado = q->data(QStringLiteral("pvdtprog"));
    c.cadastro = q->dataHora(QStringLiteral("pvcadhorario"));
    c.frete = q->decimal(QStringLiteral("pvvlfrete"));
    c.seguro = q->decimal(QStringLiteral("pvvlseguro"));
    c.desconto = q->decimal(QStringLiteral("pvvldesc"));
    c.indice = q->decimal(QStringLiteral("pvindice"));
    c.total = q->decimal(QStringLiteral("pvvltotal"));
    c.bloqueado = q->texto(QStringLiteral("pvbloq")) == QLatin1String("S");
    c.obsPedido = q->texto(QStringLiteral("pvobsped"));
    c.obsMapa = q->texto(QStringLiteral("pvobsmapa"));
    c.obsNF = q->texto(QStringLiteral("pvobsnf"));
    return c;
}

// Works from the codes in the struct, not from the stored order, so it also describes choices not
// yet saved. The one-row "um" source with left joins yields a row even when customer and plan are
// 0, which is why the fields are read without an empty test. Blank address parts are skipped with
// their separator: street "Rua A", no district, city "Recife" and state "PE" give "Rua A - Recife
// - PE".
TDescricoesPedido DescreverCodigosPedido(const TCabecalhoPedido &c)
{
    TDescricoesPedido d;
    // values by position, in the order they appear
    auto q = AbrirConsulta(
        QStringLiteral("select (select pardes from par where parcod = :0) as empresa, (select pardes from par where parcod = :1) as rca, "
                       "(select tcdes from tc where tccod = :2) as tcdes, "
                       "(select opnfdes || ' - ' || coalesce(opnfsta, '') from opnf where opnfcod = :3) as operacao, "
                       "(select concat_ws(' - ', nullif(cliendrua, ''), nullif(cliendbai, ''), nullif(mundes, ''), nullif(munufsigla, '')) "
                       "   from cliend left join mun on muncod = cliendmuncod where cliendcod = :4) as endereco, "
                       "(select nfnum || ' - ' || nfserie from nf where nfcod = :5) as nfref, "
                       "c.pardes as cliente, c.parfan, c.parcnpjcpf, cli.clilim, cli.clibaient, locdes, plpgdes, plpgpzmedio "
                       "from (select 1) um left join par c on c.parcod = :6 left join cli on cli.cliparcod = c.parcod "
                       "left join loc on loccod = cli.cliloccod left join plpg on plpgcod = :7"),
        {c.empresa, c.rca, c.cobranca, c.operacao, c.endereco, c.notaReferencia, c.cliente, c.plano});
    d.empresa = q->texto(QStringLiteral("empresa"));
    d.rca = q->texto(QStringLiteral("rca"));
    d.cliente = q->texto(QStringLiteral("cliente"));
    d.fantasia = q->texto(QStringLiteral("parfan"));
    // A blank document stays empty instead of being passed to the formatter.
    d.documento = q->texto(QStringLiteral("parcnpjcpf")).trimmed().isEmpty() ? QString() : FormatarCPFCNPJ(q->texto(QStringLiteral("parcnpjcpf")));
    d.limite = q->decimal(QStringLiteral("clilim"));
    d.cobranca = q->texto(QStringLiteral("tcdes"));
    d.plano = q->texto(QStringLiteral("plpgdes"));
    d.prazoMedio = q->inteiro(QStringLiteral("plpgpzmedio"));
    d.operacao = q->texto(QStringLiteral("operacao"));
    d.bairro = q->texto(QStringLiteral("clibaient"));
    d.localidade = q->texto(QStringLiteral("locdes"));
    d.endereco = q->texto(QStringLiteral("endereco"));
    d.notaReferencia = q->texto(QStringLiteral("nfref"));
    return d;
}

TDescricoesPedido DescreverPedido(int pedido, int empresa)
{
    const TCabecalhoPedido c = CarregarCabecalhoPedido(pedido, empresa);
    // A missing order returns empty descriptions before either of the following queries runs.
    if (c.pedido <= 0) return {};
    TDescricoesPedido d = DescreverCodigosPedido(c);
    // The order number alone is enough here, since the load above has already matched it with the
    // company.
    auto q = AbrirConsulta(QStringLiteral("select pvfvresposta, pvbloqobs from pv where pvcod = :0"), pedido);
    d.mensagemGravacao = q->texto(QStringLiteral("pvfvresposta"));
    d.bloqueioObs = q->texto(QStringLiteral("pvbloqobs"));
    return d;
}

void ValidarCamposCabecalhoPedido(const TCabecalhoPedido &c)
{
    // The first missing code throws, so the user gets one message at a time and this order decides
    // which. With rca 7, cliente 0 and plano 0 the message is "Informe o Cliente." with campo
    // "cliente"; the plan is reported only on the next try.
    if (c.rca <= 0) throw ErroCabecalhoPedido(QStringLiteral("Informe o Vendedor (RCA)."), QStringLiteral("rca"));
    if (c.cliente <= 0) throw ErroCabecalhoPedido(QStringLiteral("Informe o Cliente."), QStringLiteral("cliente"));
    if (c.operacao <= 0) throw ErroCabecalhoPedido(QStringLiteral("Informe a Operação da Nota Fiscal."), QStringLiteral("operacao"));
    if (c.plano <= 0) throw ErroCabecalhoPedido(QStringLiteral("Informe o Plano de Pagamento."), QStringLiteral("plano"));
    if (c.cobranca <= 0) throw ErroCabecalhoPedido(QStringLiteral("Informe a Cobrança."), QStringLiteral("cobranca"));
}

void VerificarEnderecoNFePedido(const TConsulta &dados)
{
    // The operation's status and kind and the company's NF-e setting decide together; when no NF-e
    // is issued, a customer without address or document passes.
    if (OperacaoEmiteNFe(dados.texto(QStringLiteral("op_status")), dados.texto(QStringLiteral("op_especie")),
                         dados.texto(QStringLiteral("emp_usa_nfe")))) {
        if (dados.texto(QStringLiteral("cli_rua")).isEmpty())
            throw ErroCabecalhoPedido(QStringLiteral("Cliente não possui Endereço de Entrega."), QStringLiteral("cliente"));
        if (dados.texto(QStringLiteral("cli_bairro")).isEmpty())
            throw ErroCabecalhoPedido(QStringLiteral("Cliente não possui Bairro de Entrega."), QStringLiteral("cliente"));
        const QString documento = dados.texto(QStringLiteral("cli_documento"));
        if (documento.isEmpty() || documento == QLatin1String("*"))
            throw ErroCabecalhoPedido(QStringLiteral("Cliente não possui um CNPJ/CPF válido para NF-e."), QStringLiteral("cliente"));
    }
}

void VerificarCabecalhoPedido(const TCabecalhoPedido &c, const QString &statusInicio, const TConsulta &dados)
{
    VerificarEnderecoNFePedido(dados);
    if (!dados.logico(QStringLiteral("cobranca_valida")))
        throw ErroCabecalhoPedido(QStringLiteral("Cobrança inválida para esse plano de pagamento"), QStringLiteral("cobranca"));
    // Refuses only the change into "FT" during this edit. An order that already began as "FT"
    // passes this test and is left to the stored status test below.
    if (statusInicio != QLatin1String("FT") && c.status == QLatin1String("FT"))
        throw ErroCabecalhoPedido(QStringLiteral("Este pedido não pode ter seu Status mudado para \"Faturado\"."));
    // Compares the status in the row just read, not statusInicio, so an order that moved to "EX"
    // or "FT" elsewhere since the edit began is still refused. The user's privilege is consulted
    // only for "MP".
    const QString armazenado = dados.texto(QStringLiteral("status_armazenado"));
    if (armazenado == QLatin1String("EX") || armazenado == QLatin1String("FT")
        || (armazenado == QLatin1String("MP") && !ModeloPrivAcaoUsuario::AlterarPedidoMapeado()))
        throw ErroCabecalhoPedido(QStringLiteral("Este pedido não está mais disponível para alteração."));
}

void ValidarCabecalhoPedido(const TCabecalhoPedido &c, const QString &statusInicio)
{
    // Runs before the query so that an incomplete header is refused without a database call, and
    // the function below receives only positive codes for these five.
    ValidarCamposCabecalhoPedido(c);
    auto q = AbrirConsulta(QStringLiteral("select * from f_validacao_cabecalho_pedido(:0, :1, :2, :3, :4, :5)"),
                           {EmpresaAtual, c.pedido, c.cliente, c.operacao, c.plano, c.cobranca});
    VerificarCabecalhoPedido(c, statusInicio, *q);
}

void GuardarCodigosPedidoDigitando(const TCabecalhoPedido &c)
{
    // The situation in the where clause is the guard: once the order has left 'DIGITANDO' the
    // update matches no row and changes nothing, without raising an error.
    ExecutarComando(QStringLiteral("update pv set pvcliparcod = :0, pvrcaparcod = :1, pvopnfcod = :2, pvplpgcod = :3, pvtccod = :4 "
                                   "where pvcod = :5 and pvempparcod = :6 and pvsit = 'DIGITANDO'"),
                    {codigoOuNulo(c.cliente), codigoOuNulo(c.rca), codigoOuNulo(c.operacao), codigoOuNulo(c.plano), codigoOuNulo(c.cobranca),
                     c.pedido, c.empresa});
}

// Opens no transaction: the update and the closing call must commit together, which is the
// caller's task. The five main codes are bound without codigoOuNulo, so they must have passed
// ValidarCamposCabecalhoPedido; a 0 would be written as 0, not as null.
bool EscreverCabecalhoPedido(const TCabecalhoPedido &c, const TCabecalhoPedido &anterior, Decimal *descontoFlexivel, const TAtendimentoCabecalho *atender)
{
    // one statement writes the header, the rep's supervisor, the observations that changed,
    // the block by the open discount requests and clears the edit marker
    QVariantList valores{c.cliente, c.rca, c.operacao, c.plano, c.cobranca, codigoOuNulo(c.endereco), codigoOuNulo(c.notaReferencia),
                         c.pedidoCliente, c.tipoFrete.isEmpty() ? QStringLiteral("0") : c.tipoFrete,
                         c.programado.isValid() ? QVariant(c.programado) : QVariant(QMetaType(QMetaType::QDate)), c.frete.paraTexto(),
                         c.seguro.paraTexto(), c.status, SituacaoPedidoParaTexto(SituacaoPedidoPorStatus(c.status)), c.rca, UsuarioLogado};
    // Placeholders :0 to :15 follow the list above, with the rep bound twice (:1 and :14). The
    // first alteration's user and time are kept: both case expressions see pvaltusuparcod as it
    // was before the update, so once it is above 0 neither changes. The situation is derived from
    // the status; c.situacao is not used.
    QString sql = QStringLiteral("update pv set pvcliparcod = :0, pvrcaparcod = :1, pvopnfcod = :2, pvplpgcod = :3, pvtccod = :4, pvcliendcod = :5, "
                                 "pvrefnfcod = :6, pvpedcli = :7, pvtipofrete = :8, pvdtprog = :9, pvvlfrete = :10, pvvlseguro = :11, pvsta = :12, "
                                 "pvsit = :13, pvsupparcod = (select rcasupparcod from rca where rcaparcod = :14), pvusuparcodalterando = 0, "
                                 "pvdlanc = coalesce(pvdlanc, localtimestamp), "
                                 "pvaltusuparcod = case when coalesce(pvaltusuparcod, 0) > 0 then pvaltusuparcod "
                                 "  else coalesce((select usufunparcod from usu where usulogin = :15), 0) end, "
                                 "pvalthorario = case when coalesce(pvaltusuparcod, 0) > 0 then pvalthorario else now() end, "
                                 "pvbloq = case when ")
        + TServicoAutorizacaoDesconto::CondicaoSolicitacaoEmAberto(QStringLiteral("pv.pvcod")) + QStringLiteral(" then 'S' else 'N' end");
    // The entries refer to the callers' strings without copying them. Column names are fixed
    // literals because they are joined into the SQL text, while the observations themselves are
    // bound as values.
    const struct {
        const QString &agora;
        const QString &antes;
        const char *coluna;
    } observacoes[] = {
        {c.obsPedido, anterior.obsPedido, "pvobsped"},
        {c.obsMapa, anterior.obsMapa, "pvobsmapa"},
        {c.obsNF, anterior.obsNF, "pvobsnf"},
    };
    for (const auto &o : observacoes) {
        // Leaving an unchanged observation out of the statement keeps whatever the row holds now,
        // even if it was altered after anterior was loaded.
        if (o.agora == o.antes) continue;
        // The list's size before the append is the next free placeholder. Two changed observations
        // after the 16 fixed values become :16 and :17, and the where clause then takes :18 and
        // :19. The number must be taken before the value is added.
        sql += QStringLiteral(", ") + QLatin1String(o.coluna) + QStringLiteral(" = :") + QString::number(valores.size());
        // The comparison above uses the full text, but at most 254 characters are stored.
        valores << o.agora.left(254);
    }
    sql += QStringLiteral(" where pvcod = :%1 and pvempparcod = :%2 returning pvbloq").arg(valores.size()).arg(valores.size() + 1);
    valores << c.pedido << c.empresa;
    // The returning clause gives pvbloq as this update set it, from the open discount requests.
    // The value is taken before the closing call, so nothing that call does is reflected in the
    // result.
    const bool bloqueado = AbrirConsulta(sql, valores)->texto(QStringLiteral("pvbloq")) == QLatin1String("S");
    // totals from the one routine every writer calls (freight and insurance may have changed),
    // the customer's automatic block and the order's reservation; for the whole order also the
    // freight shared and the discount the rep's balance must cover
    Decimal desconto;
    // Both functions share one parameter list: :5 and :6 go only to the serving, :3 and :4 only to
    // the closing. The cut flag it selects is not read here; the caller gets the final one from
    // ConfirmarAtendimentoPedido.
    if (atender) {
        // the serving first (a materialized step runs before the row that reads it), then the
        // closing over the served lines, in one round trip; without the serving lock, which
        // the save takes at its end (ConfirmarAtendimentoPedido)
        const auto q = AbrirConsulta(QStringLiteral("with a as materialized (select f_atender_itens_pedido(:0, :1, :2, :5, :6, false) as cortados) "
                                                    "select a.cortados, f_fechar_gravacao_pedido(:0, :1, :2, :3, :4, false) as desconto from a"),
                                     {c.empresa, c.pedido, c.cliente, c.rca, descontoFlexivel != nullptr, atender->contabil, atender->trava});
        desconto = q->decimal(QStringLiteral("desconto"));
    } else {
        // The last argument is true exactly when the caller passed descontoFlexivel, so giving
        // that pointer changes what the closing does and not merely what is returned.
        desconto = ValorDecimal(SelecionarValor(QStringLiteral("select f_fechar_gravacao_pedido(:0, :1, :2, :3, :4)"),
                                                {c.empresa, c.pedido, c.cliente, c.rca, descontoFlexivel != nullptr}));
    }
    if (descontoFlexivel) *descontoFlexivel = desconto;
    return bloqueado;
}

bool ConfirmarAtendimentoPedido(const TCabecalhoPedido &c, const TAtendimentoCabecalho &a, const void *dono)
{
    // The query is prepared but not run here, so that ExecutarEConfirmar can send it together with
    // the commit.
    TConsulta q(QStringLiteral("select f_confirmar_atendimento_pedido(:0, :1, :2, :3, :4, true) as cortados"));
    q.definirParametros(QVariantList{c.empresa, c.pedido, c.cliente, a.contabil, a.trava});
    // After this call the transaction of dono is over: any further write belongs to a new one and
    // cannot be undone with the save.
    TControleTransacao::ExecutarEConfirmar(dono, q);
    return q.logico(QStringLiteral("cortados"));
}

bool GravarCabecalhoPedido(const TCabecalhoPedido &c, const TCabecalhoPedido &anterior, const QString &statusInicio, int usuario)
{
    Q_UNUSED(usuario);   // the save clears the edit marker whoever holds it
    // A header with a missing code is refused before a transaction is opened or the row locked.
    ValidarCamposCabecalhoPedido(c);
    TTransacaoAtomica transacao;
    // the row is held while it is checked and written: a supervisor's decision waits for this save
    ExecutarComando(QStringLiteral("select 1 from pv where pvcod = :0 for update"), c.pedido);
    // Must come after the row lock: the stored status it reads then cannot change before the
    // write. A refusal throws past confirmar, so nothing is committed.
    ValidarCabecalhoPedido(c, statusInicio);
    // Called without descontoFlexivel and atender, so a header-only save neither shares the
    // freight over the items nor serves the lines.
    const bool bloqueado = EscreverCabecalhoPedido(c, anterior);
    transacao.confirmar();
    return bloqueado;
}

TContextoItemPedido ContextoItemCabecalho(const TCabecalhoPedido &c)
{
    // Starts from the stored order's context and then replaces what the header can change, so
    // fields not set below keep their stored values.
    TContextoItemPedido ctx = ContextoItemPedido(c.pedido, c.empresa);
    if (ctx.pedido <= 0) return ctx;
    ctx.cliente = c.cliente;
    ctx.rca = c.rca;
    ctx.plano = c.plano;
    ctx.cobranca = c.cobranca;
    // A header without a status keeps the stored one instead of blanking it.
    if (!c.status.isEmpty()) ctx.statusPedido = c.status;
    // The book depends on rep, customer and company, so the stored order's book may not fit the
    // codes just replaced. One select brings it with the operation's status; with no book the
    // result is 0, and with no matching operation the status is empty.
    const QVariantList r = SelecionarValor(QStringLiteral("select coalesce(f_retorna_livro(cast(:0 as integer), cast(:1 as integer), cast(:2 as integer)), 0), "
                                                          "coalesce((select trim(opnfsta) from opnf where opnfcod = :3), '')"),
                                           {c.rca, c.cliente, c.empresa, c.operacao})
                               .toList();
    ctx.livro = ValorInteiro(r.value(0));
    ctx.statusOperacao = ValorTexto(r.value(1));
    return ctx;
}
