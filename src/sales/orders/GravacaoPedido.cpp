#include "sales/orders/GravacaoPedido.h"

#include "sales/orders/ClientePedido.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/db/TransacaoAtomica.h"
#include "sales/orders/RegrasDescontoPV.h"
#include "sales/orders/RegrasPrazoCredito.h"
#include "sales/orders/ServicoAutorizacaoDesconto.h"
#include "sales/orders/StatusPedido.h"

#include <algorithm>
#include <map>

namespace {

// advisory lock classes of the save (f_tratar_reserva uses 17104)
constexpr int kTravaSaldoRCA = 17191;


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
                       "(select count(*) from pvi where pvipvcod = p.pvcod) as itens "
                       "from pv p left join opnf o on o.opnfcod = :3 left join conf cf on cf.confempparcod = p.pvempparcod "
                       "where p.pvcod = :4 and p.pvempparcod = :5"),
        {c.plano, c.cobranca, c.cliente, c.operacao, c.pedido, c.empresa});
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
    return d;
}

// Serves every line from the stock the other orders leave (the stock rows are locked by the
// caller); returns whether a sales restriction cut any line. A line is never served more than
// it ordered.
bool AtenderItensPedido(const TCabecalhoPedido &c, const DadosGravacao &d)
{
    const bool contabil = d.statusOperacao == QLatin1String("C");
    const bool trava = contabil ? d.trava2 : d.trava1;
    struct Linha {
        int seq, produto, embalagem;
        Decimal pedida, mult;
        bool restrita;       // the sales restriction cuts it by excedente
        Decimal excedente;
    };
    std::vector<Linha> linhas;
    {
        auto q = AbrirConsulta(QStringLiteral("select i.pviseq, i.pviprocod, i.pviuvecod, i.pviqtde, "
                                              "coalesce(nullif(i.pviuvemult, 0), nullif(u.uvemult, 0), 1) as mult, r.pviseq is not null as restrita, "
                                              "coalesce(r.excedente, 0) as excedente "
                                              "from pvi i left join uve u on u.uvecod = i.pviuvecod "
                                              "left join f_restricao_venda_pedido(:0, :1, :2) r on r.pviseq = i.pviseq "
                                              "where i.pvipvcod = :3 and i.pvipvempparcod = :4 order by i.pviprocod, i.pviseq"),
                               {c.empresa, c.pedido, c.cliente, c.pedido, c.empresa});
        for (q->primeiro(); !q->eof(); q->proximo())
            linhas.push_back({q->inteiro(QStringLiteral("pviseq")), q->inteiro(QStringLiteral("pviprocod")), q->inteiro(QStringLiteral("pviuvecod")),
                              q->decimal(QStringLiteral("pviqtde")), q->decimal(QStringLiteral("mult")),
                              q->logico(QStringLiteral("restrita")), q->decimal(QStringLiteral("excedente"))});
    }
    bool cortados = false;
    // base units each product of the order still has free, read for all of them at once
    std::map<int, Decimal> livres;
    {
        auto q = AbrirConsulta(
            QStringLiteral("select e.estprocod, case when :0 then coalesce(e.estqtdecont, 0) "
                           "else e.estqtde - coalesce(e.estqtdebloq, 0) - coalesce(e.estqtdepend, 0) - coalesce(e.estqtdediverg, 0) "
                           "  - coalesce(s.servida, 0) end as livre "
                           "from est e left join (select i.pviprocod, sum(i.pviqtdeate * coalesce(nullif(i.pviuvemult, 0), 1)) as servida from pvi i "
                           "     join pv p on p.pvcod = i.pvipvcod left join opnf o on o.opnfcod = p.pvopnfcod "
                           "     where i.pvipvempparcod = :1 and p.pvcod <> :2 and p.pvsta in ('AA', 'AB', 'MP', 'MT', 'FN') "
                           "       and coalesce(o.opnfsta, '') <> 'C' "
                           "       and i.pviprocod in (select pviprocod from pvi where pvipvcod = :3 and pvipvempparcod = :4) "
                           "     group by i.pviprocod) s on s.pviprocod = e.estprocod "
                           "where e.estempparcod = :5 and e.estprocod in (select pviprocod from pvi where pvipvcod = :6 and pvipvempparcod = :7)"),
            {contabil, c.empresa, c.pedido, c.pedido, c.empresa, c.empresa, c.pedido, c.empresa});
        for (q->primeiro(); !q->eof(); q->proximo()) livres[q->inteiro(QStringLiteral("estprocod"))] = q->decimal(QStringLiteral("livre"));
    }
    int produtoAtual = 0;
    Decimal estoque;   // base units still free for this order's product
    QStringList sequencias, atendidas;
    for (const Linha &l : linhas) {
        if (l.produto != produtoAtual) {
            produtoAtual = l.produto;
            const auto livre = livres.find(l.produto);
            estoque = livre == livres.end() ? Decimal() : livre->second;
        }
        Decimal disponivel = (estoque / l.mult).arredondado(0);
        if (disponivel * l.mult > estoque) disponivel -= Decimal(1);   // whole packagings only
        Decimal atendida;
        if (disponivel >= l.pedida) atendida = l.pedida;
        else if (disponivel > Decimal(0)) atendida = disponivel;
        else atendida = trava ? Decimal() : l.pedida;
        estoque -= atendida * l.mult;
        // sales restriction: what the customer ordered of it lately above the limit is cut
        if (l.restrita) {
            atendida = std::max(Decimal(), atendida - l.excedente);
            cortados = true;
        }
        sequencias << QString::number(l.seq);
        atendidas << atendida.paraTexto();
    }
    // every line's served quantity in one statement
    if (!linhas.empty())
        ExecutarComando(QStringLiteral("update pvi set pviqtdeate = v.q, pviqtdeatecar = v.q "
                                       "from unnest(cast(:0 as integer[]), cast(:1 as numeric[])) as v(seq, q) "
                                       "where pvipvcod = :2 and pvipvempparcod = :3 and pviseq = v.seq"),
                        {ArrayTextosSQL(sequencias), ArrayTextosSQL(atendidas), c.pedido, c.empresa});
    return cortados;
}

// The order's discount within limits (table less sale over the lines that count for
// debit/credit) must fit the representative's balance, which already counts this order.
void VerificarSaldoFlexivelPedido(const TCabecalhoPedido &c)
{
    if (!ExisteRegistro(QStringLiteral("select 1 from rca join cli on cliparcod = :0 where rcaparcod = :1 "
                                       "and coalesce(rcausadebcred, 'N') = 'S' and coalesce(clicalcdebcred, 'N') = 'S'"),
                        {c.cliente, c.rca}))
        return;
    const Decimal desconto = ValorDecimal(SelecionarValor(
        QStringLiteral("select coalesce(sum(i.pviqtde * (coalesce(i.pvivltab, 0) - i.pvivlven)), 0) from pvi i "
                       "left join est e on e.estprocod = i.pviprocod and e.estempparcod = i.pvipvempparcod "
                       "where i.pvipvcod = :0 and coalesce(e.estcalcdebcred, 'S') = 'S' "
                       "and not (coalesce(i.pvidescqtdecod, 0) > 0 or coalesce(i.pvipromcod, 0) > 0)"),
        c.pedido));
    if (desconto <= Decimal(0)) return;
    const Decimal saldo = ValorDecimal(
        SelecionarValor(QStringLiteral("select dc_saldo from f_calc_debcred(null, :0, null, null, null) where dc_rca_cod = :1"), {c.rca, c.rca}));
    if (saldo < Decimal(0)) throw ErroGravacaoPedido(QStringLiteral("Saldo flexível RCA insuficiente!"), QStringLiteral("desconto"));
}

} // namespace

Decimal ValorTotalPedido(int pedido, const Decimal &frete, const Decimal &seguro)
{
    return ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(sum(round(pviqtdeate * pvivlven, 2) + coalesce(pvivlst, 0) + coalesce(pvivlipi, 0)), 0) "
                                                       "from pvi where pvipvcod = :0"),
                                        pedido))
        + frete + seguro;
}

ResultadoGravacaoPedido GravarPedido(TCabecalhoPedido c, const TCabecalhoPedido &anterior, const QString &statusInicio,
                                     const std::vector<ParcelaNegociada> &parcelas, int usuario,
                                     const std::function<bool(const QString &)> &confirmar)
{
    ResultadoGravacaoPedido r;
    // every check and question before the transaction
    const Decimal total = ValorTotalPedido(c.pedido, c.frete, c.seguro);
    try {
        ValidarParcelasNegociadas(c.plano, parcelas, total);
    } catch (const ErroPlanoNegociado &e) {
        throw ErroGravacaoPedido(e.mensagem(), QStringLiteral("plano negociado"));
    }
    ValidarCabecalhoPedido(c, statusInicio);
    const DadosGravacao d = LerDadosGravacao(c);
    if (d.itens <= 0) throw ErroGravacaoPedido(QStringLiteral("Um Pedido deve ter ao menos um Item lançado."));
    const Decimal pedido = ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(sum(round(pviqtde * pvivlven, 2)), 0) from pvi where pvipvcod = :0"), c.pedido));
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

    TTransacaoAtomica transacao;
    ExecutarComando(QStringLiteral("select 1 from pv where pvcod = :0 for update"), c.pedido);
    // one save at a time spends a representative's balance
    ExecutarComando(QStringLiteral("select pg_advisory_xact_lock(:0, :1)"), {kTravaSaldoRCA, c.rca});
    // the stock rows of the order's products, always in product order (no deadlock between saves)
    ExecutarComando(QStringLiteral("select 1 from est where estempparcod = :0 and estprocod in (select pviprocod from pvi where pvipvcod = :1) "
                                   "order by estprocod for update"),
                    {c.empresa, c.pedido});
    r.cortados = AtenderItensPedido(c, d);
    if (solicitarMinimo) TServicoAutorizacaoDesconto().SolicitarAutorizacaoPedido(c.pedido, Decimal(), Decimal(), d.minimoCliente, total);
    GravarParcelasNegociadas(c.pedido, parcelas);
    r.bloqueado = GravarCabecalhoPedido(c, anterior, statusInicio, usuario);
    if (d.regraDesconto > 0) MarcarRegraDescontoUtilizada(d.regraDesconto);
    ExecutarComando(QStringLiteral("select f_ratear_frete_pedido(:0)"), c.pedido);
    VerificarSaldoFlexivelPedido(c);
    if (d.canal == QLatin1String("BL") && c.status == QLatin1String("AA") && d.carregamento <= 0) {
        r.carregamento = ValorInteiro(SelecionarValor(
            QStringLiteral("insert into car (carempparcod, carcod, carsta, cartf, carobs) values (:0, nextval('car_carcod_seq'), 'MT', 'F', "
                           "'Carregamento Balcão') returning carcod"),
            c.empresa));
        ExecutarComando(QStringLiteral("update pv set pvcarcod = :0 where pvcod = :1"), {r.carregamento, c.pedido});
    }
    transacao.confirmar();
    if (r.cortados)
        r.mensagens << QStringLiteral("Alguns itens foram cortados pela regra de Restrição de Venda.\r\nVerifique a guia Itens para mais informações.");
    if (r.bloqueado) r.mensagens << QStringLiteral("Pedido bloqueado pois existem descontos especiais ainda não autorizados.");
    return r;
}
