#include "sales/orders/CabecalhoPedido.h"

#include "framework/business/EdicaoUsuario.h"
#include "framework/business/OperacaoFiscal.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/documents/RotinasNFe.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "sales/orders/ServicoAutorizacaoDesconto.h"
#include "sales/orders/StatusPedido.h"
#include "shell/ModeloPrivAcaoUsuario.h"

namespace {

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
    if (c.pedido <= 0) return {};
    TDescricoesPedido d = DescreverCodigosPedido(c);
    auto q = AbrirConsulta(QStringLiteral("select pvfvresposta, pvbloqobs from pv where pvcod = :0"), pedido);
    d.mensagemGravacao = q->texto(QStringLiteral("pvfvresposta"));
    d.bloqueioObs = q->texto(QStringLiteral("pvbloqobs"));
    return d;
}

void ValidarCabecalhoPedido(const TCabecalhoPedido &c, const QString &statusInicio)
{
    if (c.rca <= 0) throw ErroCabecalhoPedido(QStringLiteral("Informe o Vendedor (RCA)."), QStringLiteral("rca"));
    if (c.cliente <= 0) throw ErroCabecalhoPedido(QStringLiteral("Informe o Cliente."), QStringLiteral("cliente"));
    if (c.operacao <= 0) throw ErroCabecalhoPedido(QStringLiteral("Informe a Operação da Nota Fiscal."), QStringLiteral("operacao"));
    if (c.plano <= 0) throw ErroCabecalhoPedido(QStringLiteral("Informe o Plano de Pagamento."), QStringLiteral("plano"));
    if (c.cobranca <= 0) throw ErroCabecalhoPedido(QStringLiteral("Informe a Cobrança."), QStringLiteral("cobranca"));
    if (OperacaoEmiteNFe(c.operacao)) {
        auto q = AbrirConsulta(QStringLiteral("select coalesce(trim(cliruaent), '') as rua, coalesce(trim(clibaient), '') as bairro, "
                                              "coalesce(trim(parcnpjcpf), '') as doc from cli join par on parcod = cliparcod where cliparcod = :0"),
                               c.cliente);
        if (q->texto(QStringLiteral("rua")).isEmpty())
            throw ErroCabecalhoPedido(QStringLiteral("Cliente não possui Endereço de Entrega."), QStringLiteral("cliente"));
        if (q->texto(QStringLiteral("bairro")).isEmpty())
            throw ErroCabecalhoPedido(QStringLiteral("Cliente não possui Bairro de Entrega."), QStringLiteral("cliente"));
        if (q->texto(QStringLiteral("doc")).isEmpty() || q->texto(QStringLiteral("doc")) == QLatin1String("*"))
            throw ErroCabecalhoPedido(QStringLiteral("Cliente não possui um CNPJ/CPF válido para NF-e."), QStringLiteral("cliente"));
    }
    if (!ExisteRegistro(QStringLiteral("select 1 from plpg join tc on plpgcod = :0 and tccod = :1 "
                                       "where plpgpzmedio between coalesce(tcpzmediomin, 0) and coalesce(tcpzmediomax, 0)"),
                        {c.plano, c.cobranca}))
        throw ErroCabecalhoPedido(QStringLiteral("Cobrança inválida para esse plano de pagamento"), QStringLiteral("cobranca"));
    if (statusInicio != QLatin1String("FT") && c.status == QLatin1String("FT"))
        throw ErroCabecalhoPedido(QStringLiteral("Este pedido não pode ter seu Status mudado para \"Faturado\"."));
    const QString armazenado = ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), c.pedido));
    if (armazenado == QLatin1String("EX") || armazenado == QLatin1String("FT")
        || (armazenado == QLatin1String("MP") && !ModeloPrivAcaoUsuario::AlterarPedidoMapeado()))
        throw ErroCabecalhoPedido(QStringLiteral("Este pedido não está mais disponível para alteração."));
}

void GuardarCodigosPedidoDigitando(const TCabecalhoPedido &c)
{
    ExecutarComando(QStringLiteral("update pv set pvcliparcod = :0, pvrcaparcod = :1, pvopnfcod = :2, pvplpgcod = :3, pvtccod = :4 "
                                   "where pvcod = :5 and pvempparcod = :6 and pvsit = 'DIGITANDO'"),
                    {codigoOuNulo(c.cliente), codigoOuNulo(c.rca), codigoOuNulo(c.operacao), codigoOuNulo(c.plano), codigoOuNulo(c.cobranca),
                     c.pedido, c.empresa});
}

bool GravarCabecalhoPedido(const TCabecalhoPedido &c, const TCabecalhoPedido &anterior, const QString &statusInicio, int usuario)
{
    ValidarCabecalhoPedido(c, statusInicio);
    TTransacaoAtomica transacao;
    // the row is held while it is written: a supervisor's decision waits for this save
    ExecutarComando(QStringLiteral("select 1 from pv where pvcod = :0 for update"), c.pedido);
    const TServicoAutorizacaoDesconto servico;
    const bool bloqueado = servico.SolicitacaoPedidoEmAberto(c.pedido) > 0 || servico.ExisteSolicitacaoItemEmAberto(c.pedido);
    ExecutarComando(
        QStringLiteral("update pv set pvcliparcod = :0, pvrcaparcod = :1, pvopnfcod = :2, pvplpgcod = :3, pvtccod = :4, pvcliendcod = :5, "
                       "pvrefnfcod = :6, pvpedcli = :7, pvtipofrete = :8, pvdtprog = :9, pvvlfrete = :10, pvvlseguro = :11, pvsta = :12, "
                       "pvsit = :13, pvbloq = :14, "
                       "pvaltusuparcod = case when coalesce(pvaltusuparcod, 0) > 0 then pvaltusuparcod else :15 end, "
                       "pvalthorario = case when coalesce(pvaltusuparcod, 0) > 0 then pvalthorario else now() end "
                       "where pvcod = :16 and pvempparcod = :17"),
        {c.cliente, c.rca, c.operacao, c.plano, c.cobranca, codigoOuNulo(c.endereco), codigoOuNulo(c.notaReferencia), c.pedidoCliente,
         c.tipoFrete.isEmpty() ? QStringLiteral("0") : c.tipoFrete, c.programado.isValid() ? QVariant(c.programado) : QVariant(QMetaType(QMetaType::QDate)),
         c.frete.paraTexto(), c.seguro.paraTexto(), c.status, SituacaoPedidoParaTexto(SituacaoPedidoPorStatus(c.status)),
         bloqueado ? QStringLiteral("S") : QStringLiteral("N"), FuncionarioUsuarioLogado(), c.pedido, c.empresa});
    ExecutarComando(QStringLiteral("update pv set pvsupparcod = (select rcasupparcod from rca where rcaparcod = pvrcaparcod) where pvcod = :0"), c.pedido);
    const struct {
        const QString &agora;
        const QString &antes;
        const char *sql;
    } observacoes[] = {
        {c.obsPedido, anterior.obsPedido, "update pv set pvobsped = :0 where pvcod = :1 and pvempparcod = :2"},
        {c.obsMapa, anterior.obsMapa, "update pv set pvobsmapa = :0 where pvcod = :1 and pvempparcod = :2"},
        {c.obsNF, anterior.obsNF, "update pv set pvobsnf = :0 where pvcod = :1 and pvempparcod = :2"},
    };
    for (const auto &o : observacoes)
        if (o.agora != o.antes) ExecutarComando(QString::fromLatin1(o.sql), {o.agora.left(254), c.pedido, c.empresa});
    // totals from the one routine every writer calls (freight and insurance may have changed)
    ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), c.pedido);
    ExecutarComando(QStringLiteral("update cli set clibloqauto = 'S' where cliparcod = :0"), c.cliente);
    MarcarEdicaoUsuario(false, QStringLiteral("pedido"), c.pedido, usuario);
    ExecutarComando(QStringLiteral("select f_tratar_reserva(:0, :1)"), {c.empresa, c.pedido});
    transacao.confirmar();
    return bloqueado;
}
