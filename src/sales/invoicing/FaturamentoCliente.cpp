#include "sales/invoicing/FaturamentoCliente.h"

#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "registers/products/records/ReservaEstoque.h"
#include "sales/invoicing/ChecagemFaturamento.h"
#include "sales/invoicing/EfetivacaoAutomaticaNota.h"

#include <QRegularExpression>

namespace {

// The orders of the run, each once: by customer (route, locality sequence, customer code;
// customers without a locality or route last); of one customer, the orders with a product on
// two lines after the others, and the order whose first product comes later first.
const QString SqlPedidosCliente = QStringLiteral(
    "select pv.pvcod from pv "
    "join cli on cli.cliparcod = pv.pvcliparcod "
    "left join loc on loc.loccod = cli.cliloccod "
    "left join rota on rota.rotacod = loc.locrotacod "
    "where pv.pvcod = any(cast(:0 as integer[])) and pv.pvempparcod = :1 "
    "and pv.pvsta in ('AA','MP','FN') and pv.pvvtatecar > 0 "
    "order by rota.rotacod nulls last, loc.locseq nulls last, pv.pvcliparcod, "
    "exists (select 1 from pvi r where r.pvipvcod = pv.pvcod and r.pvipvempparcod = pv.pvempparcod and r.pviqtdeatecar > 0 "
    "        group by r.pviprocod having count(*) > 1), "
    "(select min(f.pviprocod) from pvi f where f.pvipvcod = pv.pvcod and f.pvipvempparcod = pv.pvempparcod "
    "        and f.pviqtdeatecar > 0) desc, pv.pvcod");

// The lines of an order to invoice: served for the loading, with their packaging and the
// product's stock row in the company; in product order.
const QString SqlItensPedidoCliente = QStringLiteral(
    "select i.pviseq from pvi i "
    "join uve u on u.uvecod = i.pviuvecod "
    "join est e on e.estprocod = i.pviprocod and e.estempparcod = i.pvipvempparcod "
    "where i.pvipvcod = :0 and i.pvipvempparcod = :1 and i.pviqtdeatecar > 0 "
    "order by i.pviprocod, i.pviseq");

// The invoice's observation: the messages of its tax groups, then the order's observation
// (the first invoice of the order only).
const QString SqlObservacaoNota = QStringLiteral(
    "update nf set nfobs = nullif(concat_ws(E'\\r\\n', "
    "  (select string_agg(distinct g.gtmensagem, E'\\r\\n') from nfi join gt g on g.gtcod = nfi.nfigtcod "
    "    where nfi.nfinfcod = nf.nfcod and coalesce(g.gtmensagem, '') <> ''), "
    "  case when :0 then nullif(nf.nfobs, '') end), '') "
    "where nf.nfcod = :1");

} // namespace

int TFaturamentoCliente::abrirNota(const TContextoFaturamento &c, int pedido, int funcionario, const QList<int> &itens)
{
    const int opnf = ValorInteiro(SelecionarValor(QStringLiteral("select pvopnfcod from pv where pvcod = :0 and pvempparcod = :1"),
                                                  {pedido, c.empresa}));
    // the series row stays locked to the end of the run: a rollback gives the number back
    const QString numeroSerie = ValorTexto(SelecionarValor(QStringLiteral("select f_elseqserie(:0, :1)"), {c.empresa, opnf}));
    static const QRegularExpression formato(QStringLiteral("^([0-9]+);(.*)$"));
    const auto m = formato.match(numeroSerie);
    if (!m.hasMatch())
        throw Excecao(QStringLiteral("A operação fiscal %1 não tem série de nota fiscal na empresa %2.").arg(opnf).arg(c.empresa));
    const QDateTime agora = DataHoraServidor();
    const int nota = ValorInteiro(SelecionarValor(
        QStringLiteral("select f_fat_cabecalho(:0, :1, :2, :3, :4, :5, 0, 0, 0, :6, :7)"),
        {funcionario, c.empresa, pedido, c.tipoCobrancaBoleto, agora, agora, m.captured(1).toInt(), m.captured(2)}));
    ExecutarComando(QStringLiteral("select f_fat_itens(:0, cast(:1 as integer[]), true)"), {nota, ListaInteirosSQL(itens)});
    return nota;
}

void TFaturamentoCliente::faturarPedido(const TContextoFaturamento &c, int pedido, int funcionario)
{
    // the order row locked for the run: a second run of the same order waits and then finds it invoiced
    ExecutarComando(QStringLiteral("select 1 from pv where pvcod = :0 and pvempparcod = :1 for update"), {pedido, c.empresa});
    QList<int> linhas;
    auto q = AbrirConsulta(SqlItensPedidoCliente, {pedido, c.empresa});
    for (q->primeiro(); !q->eof(); q->proximo()) linhas << q->inteiro(QStringLiteral("pviseq"));
    int ultima = 0;
    for (qsizetype inicio = 0; inicio < linhas.size(); inicio += MaximoItensNota) {
        const int nota = abrirNota(c, pedido, funcionario, linhas.mid(inicio, MaximoItensNota));
        ExecutarComando(SqlObservacaoNota, {inicio == 0, nota});
        for (const char *passo : {"f_fat_lotes", "f_fat_historico", "f_fat_titulo", "f_fat_estoque"})
            ExecutarComando(QStringLiteral("select %1(:0)").arg(QLatin1String(passo)), nota);
        EfetivarTituloNotaAutomaticamente(nota, c.efetivacaoAutomaticaPermitida);
        ExecutarComando(QStringLiteral("update cli set clidpcomp = now() where cliparcod = (select nfparcod from nf where nfcod = :0) "
                                       "and clidpcomp is null and exists (select 1 from nf join opnf on opnfcod = nfopnfcod "
                                       "where nfcod = :1 and opnftopnfcod in ('VE','VV'))"),
                        {nota, nota});
        ExecutarComando(QStringLiteral("update cli set cliducomp = now(), cliultnfnum = nf.nfnum, cliultnfserie = nf.nfserie "
                                       "from nf join opnf on opnfcod = nfopnfcod where nf.nfcod = :0 and cliparcod = nf.nfparcod "
                                       "and opnftopnfcod in ('VE','VV')"),
                        nota);
        m_notas << nota;
        ultima = nota;
    }
    if (ultima == 0) return;
    ExecutarComando(QStringLiteral("select f_fat_pedido(:0)"), ultima);
    ExecutarComando(QStringLiteral("select f_fat_remessa(:0)"), ultima);
    ExecutarComando(QStringLiteral("update pvs set pvsobs = 'Pedido Faturado pelo sistema.' "
                                   "where pvspvcod = :0 and pvspvempparcod = :1 and pvspvsta = 'FT' and pvsdhf is null"),
                    {pedido, c.empresa});
}

void TFaturamentoCliente::liberarReservas(const TContextoFaturamento &c, const QList<int> &pedidos)
{
    // what was served but is not invoiced (a line left out of the loading, or the part of a line
    // beyond its loading quantity) leaves the reservation as a divergence; accounting-only
    // operations "C" reserve nothing and record none. The reservation of what is invoiced goes
    // when the orders become "FT" (recomputed at the end of the run).
    MarcarReservaGravadaNaTransacao();
    ExecutarComando(QStringLiteral(
                        "update est set estqtderes = est.estqtderes - r.qtde, estqtdediverg = est.estqtdediverg + r.qtde "
                        "from (select i.pviprocod, sum((coalesce(i.pviqtdeate, 0) - coalesce(i.pviqtdeatecar, 0)) "
                        "                              * coalesce(nullif(i.pviuvemult, 0), 1)) as qtde "
                        "      from pvi i join pv on pv.pvcod = i.pvipvcod and pv.pvempparcod = i.pvipvempparcod "
                        "      join opnf o on o.opnfcod = pv.pvopnfcod "
                        "      where pv.pvcod = any(cast(:0 as integer[])) and pv.pvempparcod = :1 "
                        "        and pv.pvsta in ('AA','MP','FN') and pv.pvvtatecar > 0 "
                        "        and coalesce(i.pviqtdeate, 0) > coalesce(i.pviqtdeatecar, 0) and trim(coalesce(o.opnfsta, '')) <> 'C' "
                        "      group by i.pviprocod) r "
                        "where est.estprocod = r.pviprocod and est.estempparcod = :2"),
                    {ListaInteirosSQL(pedidos), c.empresa, c.empresa});
}

bool TFaturamentoCliente::FaturarPedidos(const TContextoFaturamento &contexto, const QList<int> &pedidos)
{
    m_erro.clear();
    m_notas.clear();
    try {
        if (contexto.canal.trimmed().isEmpty()) throw Excecao(QStringLiteral("Canal de faturamento não informado."));
        const int funcionario = FuncionarioUsuarioLogado();
        TControleTransacao::Executar(this, [&] {
            // the company's automatic packaging conversion, undone with the run when it fails
            if (ValorTexto(SelecionarValor(QStringLiteral("select conf_conversao_de_emb_auto from conf where confempparcod = :0"),
                                           contexto.empresa)) == QLatin1String("S"))
                ExecutarComando(QStringLiteral("select f_converter_embalagens_pedidos(:0, cast(:1 as integer[]))"),
                                {contexto.empresa, ListaInteirosSQL(pedidos)});
            QList<int> ordem;
            auto q = AbrirConsulta(SqlPedidosCliente, {ListaInteirosSQL(pedidos), contexto.empresa});
            for (q->primeiro(); !q->eof(); q->proximo()) ordem << q->inteiro(QStringLiteral("pvcod"));
            // the orders' rows, their invoice series and their products' stock rows, each in key
            // order, before any is written: the run then reaches only rows it holds
            ExecutarComando(QStringLiteral("select f_travar_estoque_pedidos(cast(:0 as integer[]), true)"), ListaInteirosSQL(ordem));
            // the unserved lines are released before the orders become "FT"
            liberarReservas(contexto, ordem);
            for (int pedido : ordem) faturarPedido(contexto, pedido, funcionario);
            // the invoiced orders reserve no more: their products' reservation inside the run, the
            // company's other marked products after its commit
            if (!ordem.isEmpty()) {
                ExecutarComando(QStringLiteral("select f_tratar_reserva(:0, null, null, array(select distinct pviprocod from pvi "
                                               "where pvipvcod = any(cast(:1 as integer[])) and pvipvempparcod = :2))"),
                                {contexto.empresa, ListaInteirosSQL(ordem), contexto.empresa});
                RecalcularReservaEmpresaAposGravar(contexto.empresa);
            }
        });
        return true;
    } catch (const Excecao &e) {
        m_notas.clear();
        m_erro = QStringLiteral("Problema no faturamento! Contate o suporte técnico.\n") + e.mensagem();
        return false;
    }
}
