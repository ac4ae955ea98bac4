#include "sales/orders/GravacaoPedido.h"

#include "sales/orders/ClientePedido.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"
#include "registers/products/records/ReservaEstoque.h"
#include "sales/orders/RegrasDescontoPV.h"
#include "sales/orders/RegrasPrazoCredito.h"
#include "sales/orders/ServicoAutorizacaoDesconto.h"
#include "sales/orders/StatusPedido.h"


namespace {

// Served value of an order's lines with their ST and IPI ("Vl. Total " less freight and insurance).
const char *const kSomaAtendidaSQL = "coalesce(sum(round(pviqtdeate * pvivlven, 2) + coalesce(pvivlst, 0) + coalesce(pvivlipi, 0)), 0)";

struct DadosGravacao {
    QString statusOperacao;
    QString tipoOperacao;
    bool geraReceber = false;
    int prazoMedio = 0;
    QString documentoCobranca;
    bool trava1 = false;
    bool trava2 = false;
    bool usaSolicitacao = false;
    bool usaValorMinimo = false;
    bool usaBloqueioSeparacao = false;
    Decimal minimoCliente;
    int regraDesconto = 0;
    int carregamento = 0;
    QString canal;
    int itens = 0;
    Decimal pedido;         // ordered value of the lines
    Decimal atendido;       // served value with ST and IPI
    bool planoNegociado = false;
    QDate hoje;             // the server's
};

DadosGravacao LerDadosGravacao(const TCabecalhoPedido &c)
{
    DadosGravacao d;
    auto q = AbrirConsulta(
        QStringLiteral("select coalesce(o.opnfsta, '') as opsta, coalesce(o.opnftopnfcod, '') as tipo, coalesce(o.opnfcpr, 'N') as cpr, "
                       "coalesce((select plpgpzmedio from plpg where plpgcod = :0), 0) as pz, "
                       "coalesce((select tctdoc from tc where tccod = :1), '') as doc, "
                       "coalesce(cf.conftravaprodutosemestoque, 'N') as t1, coalesce(cf.conftravaprodutosemestoquecont, 'N') as t2, "
                       "coalesce(cf.confusasolicitautorizdesc, 'N') as sol, coalesce(cf.conf_usavalminped_desk, 'N') as vmin, "
                       "coalesce(cf.conf_usa_bloq_pv, 'N') as bloq, "
                       "coalesce((select cli_valorminped from cli where cliparcod = :2), 0) as minimo, "
                       "coalesce(p.pvdescpvcod, 0) as regra, coalesce(p.pvcarcod, 0) as car, coalesce(p.pvcanal, '') as canal, "
                       "coalesce((select plpgnegociado from plpg where plpgcod = :3), 'N') as negociado, current_date as hoje, "
                       "t.itens, t.pedido, t.atendido "
                       "from pv p left join opnf o on o.opnfcod = :4 left join conf cf on cf.confempparcod = p.pvempparcod "
                       "cross join lateral (select count(*) as itens, coalesce(sum(round(pviqtde * pvivlven, 2)), 0) as pedido, ")
            + QLatin1String(kSomaAtendidaSQL)
            + QStringLiteral(" as atendido from pvi where pvipvcod = p.pvcod) t "
                             "where p.pvcod = :5 and p.pvempparcod = :6"),
        {c.plano, c.cobranca, c.cliente, c.plano, c.operacao, c.pedido, c.empresa});
    auto sim = [&](const char *col) { return q->texto(QString::fromLatin1(col)).trimmed() == QLatin1String("S"); };
    d.statusOperacao = q->texto(QStringLiteral("opsta")).trimmed();
    d.tipoOperacao = q->texto(QStringLiteral("tipo")).trimmed();
    d.geraReceber = sim("cpr");
    d.prazoMedio = q->inteiro(QStringLiteral("pz"));
    d.documentoCobranca = q->texto(QStringLiteral("doc")).trimmed();
    d.trava1 = sim("t1");
    d.trava2 = sim("t2");
    d.usaSolicitacao = sim("sol");
    d.usaValorMinimo = sim("vmin");
    d.usaBloqueioSeparacao = sim("bloq");
    d.minimoCliente = q->decimal(QStringLiteral("minimo"));
    d.regraDesconto = q->inteiro(QStringLiteral("regra"));
    d.carregamento = q->inteiro(QStringLiteral("car"));
    d.canal = q->texto(QStringLiteral("canal")).trimmed();
    d.itens = q->inteiro(QStringLiteral("itens"));
    d.pedido = q->decimal(QStringLiteral("pedido"));
    d.atendido = q->decimal(QStringLiteral("atendido"));
    d.planoNegociado = sim("negociado");
    d.hoje = q->vazia() ? QDate() : q->data(QStringLiteral("hoje"));
    return d;
}

// How the lines are served from the stock the other orders leave (f_atender_itens_pedido,
// run with the header's closing; the confirmation at the end takes the serving lock).
TAtendimentoCabecalho AtendimentoItensPedido(const DadosGravacao &d)
{
    TAtendimentoCabecalho a;
    a.contabil = d.statusOperacao == QLatin1String("C");
    a.trava = a.contabil ? d.trava2 : d.trava1;
    return a;
}

// The order's discount within limits (desconto, from the header's save, which already counts
// this order) must fit the representative's balance, read under his balance's lock; an order
// without such a discount neither moves the balance nor takes the lock.
void VerificarSaldoFlexivelPedido(int rca, const Decimal &desconto)
{
    if (desconto <= Decimal(0)) return;
    TravarSaldoFlexivel(rca);
    const Decimal saldo = ValorDecimal(
        SelecionarValor(QStringLiteral("select dc_saldo from f_calc_debcred(null, :0, null, null, null) where dc_rca_cod = :1"), {rca, rca}));
    if (saldo < Decimal(0)) throw ErroGravacaoPedido(QStringLiteral("Saldo flexível RCA insuficiente!"), QStringLiteral("desconto"));
}

} // namespace

void TravarSaldoFlexivel(int rca)
{
    if (rca <= 0) return;
    try {
        ExecutarComando(QStringLiteral("select f_travar_saldo_flexivel(:0)"), rca);
    } catch (const ErroBanco &e) {
        // lock_not_available: the bounded wait ran out
        if (e.sqlstate() != QLatin1String("55P03")) throw;
        throw ErroGravacaoPedido(kMensagemSaldoFlexivelOcupado);
    }
}

Decimal ValorTotalPedido(int pedido, const Decimal &frete, const Decimal &seguro)
{
    return ValorDecimal(SelecionarValor(QStringLiteral("select ") + QLatin1String(kSomaAtendidaSQL) + QStringLiteral(" from pvi where pvipvcod = :0"), pedido))
        + frete + seguro;
}

ResultadoGravacaoPedido GravarPedido(TCabecalhoPedido c, const TCabecalhoPedido &anterior, const QString &statusInicio,
                                     const std::vector<ParcelaNegociada> &parcelas, int usuario,
                                     const std::function<bool(const QString &)> &confirmar)
{
    Q_UNUSED(usuario);   // the save clears the edit marker whoever holds it
    ResultadoGravacaoPedido r;
    // every question before the transaction, and the checks that need no lock; what the
    // checks read comes in one statement
    const DadosGravacao d = LerDadosGravacao(c);
    const Decimal total = d.atendido + c.frete + c.seguro;
    try {
        ValidarParcelasNegociadas(d.planoNegociado, d.hoje, parcelas, total);
    } catch (const ErroPlanoNegociado &e) {
        throw ErroGravacaoPedido(e.mensagem(), QStringLiteral("plano negociado"));
    }
    ValidarCamposCabecalhoPedido(c);
    if (d.itens <= 0) throw ErroGravacaoPedido(QStringLiteral("Um Pedido deve ter ao menos um Item lançado."));
    const Decimal &pedido = d.pedido;
    if (pedido <= Decimal(0) || total <= Decimal(0)) throw ErroGravacaoPedido(QStringLiteral("O valor do pedido deve ser maior que zero."));
    bool solicitarMinimo = false;
    // a status moved to approved passes the status radio's customer checks again
    if (c.status == QLatin1String("AA") && statusInicio != QLatin1String("AA") && c.cliente > 0) {
        try {
            VerificarClienteBloqueado(c.cliente);
        } catch (const Excecao &e) {
            throw ErroGravacaoPedido(e.mensagem(), QStringLiteral("cliente"));
        }
        const PendenciaCliente p = VerificarPendenciasAprovacao(c.cliente, c.empresa);
        if (p.sinalizado && !p.aceitaNegociacao) throw ErroGravacaoPedido(p.motivo, QStringLiteral("cliente"));
    }
    if (c.status != QLatin1String("AP")) {
        if (c.plano > 0) ValidarValorMinimoBoleto(d.geraReceber, c.cobranca, c.cliente, total, total, c.plano);
        if (PedidoReservaEstoque(d.statusOperacao, c.status) && d.prazoMedio > 0 && d.documentoCobranca != QLatin1String("DH")) {
            const Decimal credito = CreditoDisponivel(c.cliente, 0);
            if (pedido > credito)
                throw ErroGravacaoPedido(QStringLiteral("Valor ultrapassa o limite de crédito disponível do cliente ou o cliente não possui nenhum limite disponível.\r\nValor:  ")
                                             + pedido.paraTextoBR(2) + QStringLiteral("\r\nLimite: ") + credito.paraTextoBR(2) + QStringLiteral("\r\n"),
                                         QStringLiteral("total"));
        }
        const bool venda = d.tipoOperacao == QLatin1String("VE") || d.tipoOperacao == QLatin1String("VV") || d.tipoOperacao == QLatin1String("VI");
        if (venda && d.usaValorMinimo && total < d.minimoCliente) {
            const QString recusa = QStringLiteral("Esse pedido deve ter o valor total maior ou igual ao valor mínimo para pedido, definido nos Dados Gerenciais desse cliente .\r\n"
                                                  "Valor Mínimo para Pedido atual:")
                + d.minimoCliente.paraTextoBR(2) + QStringLiteral(".");
            if (!d.usaSolicitacao
                || !confirmar(QStringLiteral("Valor do pedido menor que o valor minimo.\r\nValor do pedido: ") + total.paraTextoBR(2)
                              + QStringLiteral("\r\nValor Minimo: ") + d.minimoCliente.paraTextoBR(2)
                              + QStringLiteral("\r\nDeseja requisitar autorização de desconto para esse pedido?")))
                throw ErroGravacaoPedido(recusa);
            solicitarMinimo = true;
        }
    }
    if (c.indice > Decimal(0) && d.statusOperacao == QLatin1String("G"))
        throw ErroGravacaoPedido(QStringLiteral("Não é permitido aplicar índice para o tipo de operação informado."), QStringLiteral("indice"));
    if (d.usaBloqueioSeparacao && c.status != QLatin1String("AP") && confirmar(QStringLiteral("Deseja gravar pedido de venda bloqueado para separação?")))
        c.status = QStringLiteral("AB");

    // one transaction, run again whole when it meets another station's save of the same rows
    // (TControleTransacao::ExecutarRepetindo): every try starts from the same header
    const ResultadoGravacaoPedido inicio = r;
    TControleTransacao::ExecutarRepetindo(&r, [&] {
        r = inicio;
        // the order's row, then the header's checks once, against the locked row. The rep's
        // balance (only for an order that moves it) and the company's serving lock are taken
        // last, so other saves wait only for those statements and this one's commit
        VerificarCabecalhoPedido(c, statusInicio,
                                 *AbrirConsulta(QStringLiteral("select * from f_travar_gravacao_pedido(:0, :1, :2, :3, :4, :5, :6)"),
                                                {c.empresa, c.pedido, EmpresaAtual, c.cliente, c.operacao, c.plano, c.cobranca}));
        if (solicitarMinimo) TServicoAutorizacaoDesconto().SolicitarAutorizacaoPedido(c.pedido, Decimal(), Decimal(), d.minimoCliente, total);
        GravarParcelasNegociadas(c.pedido, parcelas);
        Decimal desconto;
        TAtendimentoCabecalho atendimento = AtendimentoItensPedido(d);
        r.bloqueado = EscreverCabecalhoPedido(c, anterior, &desconto, &atendimento);
        // before the serving lock, as the counter's save marks it
        if (d.regraDesconto > 0) MarcarRegraDescontoUtilizada(d.regraDesconto);
        if (d.canal == QLatin1String("BL") && c.status == QLatin1String("AA") && d.carregamento <= 0) {
            r.carregamento = ValorInteiro(SelecionarValor(
                QStringLiteral("insert into car (carempparcod, carcod, carsta, cartf, carobs) values (:0, nextval('car_carcod_seq'), 'MT', 'F', "
                               "'Carregamento Balcão') returning carcod"),
                c.empresa));
            ExecutarComando(QStringLiteral("update pv set pvcarcod = :0 where pvcod = :1"), {r.carregamento, c.pedido});
        }
        // the rep's balance, held only when the order moves it, from here to the commit
        VerificarSaldoFlexivelPedido(c.rca, desconto);
        // the last statement, sent with the commit: the serving lock and the serving confirmed
        // under it
        r.cortados = ConfirmarAtendimentoPedido(c, atendimento, &r);
    });
    // the reserved stock of the order's products, and of the company's other marked ones, after
    // the commit (a failure there is logged, the save stands)
    RecalcularReservaEmpresaAposGravar(c.empresa);
    if (r.cortados)
        r.mensagens << QStringLiteral("Alguns itens foram cortados pela regra de Restrição de Venda.\r\nVerifique a guia Itens para mais informações.");
    if (r.bloqueado) r.mensagens << QStringLiteral("Pedido bloqueado pois existem descontos especiais ainda não autorizados.");
    return r;
}
