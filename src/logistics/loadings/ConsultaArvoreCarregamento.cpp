#include "logistics/loadings/ConsultaArvoreCarregamento.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"

#include <QHash>
#include <QStringList>
#include <utility>

namespace {
// The conditions of a free candidate: the status the order company's setting requires, no
// loading, released for blind conference when the current company confers order by order, the
// user's companies and the four filter lists (each bound twice: empty = no filter). "No
// loading" is written on the column itself, as the index pv_status_empresa is: the server then
// counts the free orders from the column's statistics and starts from that index, where a
// coalesce() left it guessing and, among millions of loaded orders, sometimes reading them all.
const QString kCondicoesCandidatos = QStringLiteral(
    " and pv.pvsta = case cf.confcarregpvsta when 'A' then 'AA' when 'M' then 'MP' when 'F' then 'FT' end"
    " and (pv.pvcarcod is null or pv.pvcarcod = 0) and pv.pvvltotalate > 0 and coalesce(pv.pvsit, '') <> 'DIGITANDO'"
    " and (pv.pvdtprog is null or pv.pvdtprog <= current_date)"
    " and (not exists (select 1 from conf ca where ca.confempparcod = :0 and ca.conf_usa_conf_cega = 'S' and ca.conf_tipo_conf_cega = 0)"
    "  or o.opnfsta = 'C' or pv.pv_conf_cega_liberado = 'S')"
    " and (pv.pvempparcod = :1 or pv.pvempparcod in (select usuempempparcod from usuemp where usuempfunparcod = :2))"
    " and (cardinality(:3::integer[]) = 0 or pv.pvempparcod = any(:4::integer[]))"
    " and (cardinality(:5::integer[]) = 0 or pv.pvrcaparcod = any(:6::integer[]))"
    " and (cardinality(:7::integer[]) = 0 or cl.cli_cg_codigo = any(:8::integer[]))"
    " and (cardinality(:9::integer[]) = 0 or pv.pvopnfcod = any(:10::integer[]))");

QVariantList valoresCandidatos(const TFiltroMontagem &f)
{
    QVariantList v{f.empresaAtual, f.empresaAtual, f.usuario};
    for (const QList<int> *lista : {&f.empresas, &f.vendedores, &f.gruposCliente, &f.operacoes}) {
        v << ArrayInteirosSQL(*lista) << ArrayInteirosSQL(*lista);
    }
    return v;
}

const QString kJuncoesCandidatos = QStringLiteral(
    " join conf cf on cf.confempparcod = pv.pvempparcod"
    " left join opnf o on o.opnfcod = pv.pvopnfcod"
    " left join cli cl on cl.cliparcod = pv.pvcliparcod");
} // namespace

QString TDisponibilidadeMontagem::aviso() const
{
    return disponiveis == 0 ? QStringLiteral("Não existe pedido disponível para carregamento.") : QString();
}

QString TDisponibilidadeMontagem::informacaoBloqueados() const
{
    if (bloqueados.isEmpty()) return {};
    QString t = QStringLiteral("Existem pedidos bloqueados para essa configuração de busca.\nPedidos: ");
    for (int p : bloqueados) t += QLatin1Char(' ') + QString::number(p);
    return t;
}

TDisponibilidadeMontagem VerificarDisponibilidadeMontagem(const TFiltroMontagem &filtro)
{
    const auto q = AbrirConsulta(QStringLiteral("select pv.pvcod, pv.pvbloq from pv") + kJuncoesCandidatos
                                     + QStringLiteral(" where true") + kCondicoesCandidatos + QStringLiteral(" order by pv.pvcod"),
                                 valoresCandidatos(filtro));
    TDisponibilidadeMontagem d;
    for (q->primeiro(); !q->eof(); q->proximo()) {
        if (q->texto(QStringLiteral("pvbloq")).trimmed() == QLatin1String("N")) ++d.disponiveis;
        else d.bloqueados << q->inteiro(QStringLiteral("pvcod"));
    }
    return d;
}

QList<TPedidoArvore> PedidosArvoreCarregamento(const TFiltroMontagem &filtro, int carcod)
{
    // the lines are summed per order (one lateral aggregate each) before the order meets its
    // customer, address, locality and route: those joins run once per order, not per line
    QString sql = QStringLiteral(
        "select pv.pvcod, pv.pvempparcod, pv.pvcliparcod, cast(pv.pvcadhorario as date) as pvdlanc, coalesce(pv.pvcarcod, 0) as carcod,"
        " coalesce(r.rotacod, 0) as rotacod, coalesce(r.rotades, '') as rotades, coalesce(l.loccod, 0) as loccod,"
        " coalesce(l.locdes, '') as locdes, p.pardes, coalesce(p.parfan, '') as parfan, coalesce(o.opnfcod, 0) as opnfcod,"
        " coalesce(o.opnftopnfcod, '') as opnftopnfcod, it.qtdeitens, it.valor,"
        " case when pv.pvpesobruto > 0 then pv.pvpesobruto else it.peso end as peso, it.volume"
        " from pv")
        + kJuncoesCandidatos
        + QStringLiteral(" cross join lateral (select cast(count(*) as integer) as qtdeitens, sum(i.pviqtdeatecar * i.pvivlven) as valor,"
                         " sum(coalesce(u.uvepesobruto, 0) * i.pviqtdeatecar) as peso, sum(coalesce(u.uvevolume, 0) * i.pviqtdeatecar) as volume"
                         " from pvi i left join uve u on u.uveprocod = i.pviprocod and u.uvecod = i.pviuvecod"
                         " where i.pvipvcod = pv.pvcod and i.pviqtdeatecar > 0) it"
                         " join par p on p.parcod = pv.pvcliparcod"
                         " left join cliend e on e.cliendcod = pv.pvcliendcod and coalesce(pv.pvcliendcod, 0) > 0"
                         " left join loc l on l.loccod = case when coalesce(pv.pvcliendcod, 0) > 0 then e.cliendloccod else cl.cliloccod end"
                         " left join rota r on r.rotacod = l.locrotacod"
                         " where it.qtdeitens > 0 and coalesce(pv.pvcanal, '') <> 'BL' and pv.pvsta <> 'EX' and pv.pvbloq = 'N'"
                         " and (pv.pvdtprog is null or pv.pvdtprog <= current_date)");
    QVariantList valores;
    if (carcod > 0) {
        sql += QStringLiteral(" and pv.pvcarcod = :0");
        valores << carcod;
    } else {
        sql += kCondicoesCandidatos;
        valores = valoresCandidatos(filtro);
    }
    sql += QStringLiteral(" order by 6, 8, pv.pvcliparcod, pv.pvcod");
    const auto q = AbrirConsulta(sql, valores);
    // the columns found once, not by name on every row
    const auto coluna = [&q](const char *nome) { return q->indiceColuna(QString::fromLatin1(nome)); };
    const int cPvcod = coluna("pvcod"), cEmpresa = coluna("pvempparcod"), cCliente = coluna("pvcliparcod"), cRota = coluna("rotacod"),
              cLocalidade = coluna("loccod"), cRotades = coluna("rotades"), cLocdes = coluna("locdes"), cPardes = coluna("pardes"),
              cParfan = coluna("parfan"), cOpnf = coluna("opnfcod"), cTipo = coluna("opnftopnfcod"), cData = coluna("pvdlanc"),
              cItens = coluna("qtdeitens"), cValor = coluna("valor"), cPeso = coluna("peso"), cVolume = coluna("volume"),
              cCarcod = coluna("carcod");
    QList<TPedidoArvore> r;
    r.reserve(q->quantidadeLinhas());
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TPedidoArvore p;
        p.pvcod = q->valor(cPvcod).toInt();
        p.empresa = q->valor(cEmpresa).toInt();
        p.cliente = q->valor(cCliente).toInt();
        p.rota = q->valor(cRota).toInt();
        p.localidade = q->valor(cLocalidade).toInt();
        p.rotades = q->valor(cRotades).toString();
        p.locdes = q->valor(cLocdes).toString();
        p.pardes = q->valor(cPardes).toString();
        p.parfan = q->valor(cParfan).toString();
        p.opnfcod = q->valor(cOpnf).toInt();
        p.tipoOperacao = q->valor(cTipo).toString().trimmed();
        const QVariant data = q->valor(cData);
        p.data = data.isValid() ? data.toDate() : DataVazia();
        p.itens = q->valor(cItens).toInt();
        p.valor = ValorDecimal(q->valor(cValor));
        p.peso = ValorDecimal(q->valor(cPeso));
        p.volume = ValorDecimal(q->valor(cVolume));
        p.carcod = q->valor(cCarcod).toInt();
        r << p;
    }
    // The invoice number of each listed order (the highest with nfpvcod = the order), for all of
    // them in one statement over the bound list of codes: a subquery per row left the server
    // scanning the invoices once for every order whenever it judged the table small.
    if (!r.isEmpty()) {
        QList<int> codigos;
        codigos.reserve(r.size());
        for (const TPedidoArvore &p : std::as_const(r)) codigos << p.pvcod;
        const auto n = AbrirConsulta(QStringLiteral("select nfpvcod, max(nfnum) as nfnum from nf where nfpvcod = any(:0::integer[]) group by nfpvcod"),
                                     ArrayInteirosSQL(codigos));
        QHash<int, int> notas;
        for (n->primeiro(); !n->eof(); n->proximo()) notas.insert(n->valor(0).toInt(), n->valor(1).toInt());
        if (!notas.isEmpty())
            for (TPedidoArvore &p : r) p.nfnum = notas.value(p.pvcod, 0);
    }
    return r;
}
