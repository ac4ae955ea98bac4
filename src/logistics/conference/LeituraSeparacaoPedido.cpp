/*
 * Reads one order of a company for the separation confirmation and divergence windows as plain
 * structs, one query per header, item list and batch list. Values travel from the query columns
 * into the structs, with text trimmed on the way. The view argument picks which pv columns fill
 * the header and the search, and whether unserved items appear. The readers share no state and can
 * run in any order, but the item and batch reads do not check the order's status; only the header
 * read does. The search function only builds SQL text, which its caller binds and runs.
 */
#include "logistics/conference/LeituraSeparacaoPedido.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/documents/CPFCNPJ.h"

// The four placeholders take column names from fixed literals, while the order and company are
// bound as :0 and :1 in list order. The customer, operation and representative come through left
// joins, so an order missing one of them is still returned, with 0 or an empty text in its place.
TCabecalhoSeparacao LerCabecalhoSeparacao(int empresa, int pedido, TVisaoSeparacao visao)
{
    // Anything other than Divergencia falls to the confirmation columns, so a third view would
    // silently read those.
    const bool div = visao == TVisaoSeparacao::Divergencia;
    // the value columns are one of two fixed pairs
    const auto q = AbrirConsulta(
        QStringLiteral("select pvcod, pvsta, coalesce(pvcliparcod, 0) as cli, coalesce(c.pardes, '') as clides, coalesce(c.parcnpjcpf, '') as doc,"
                       " coalesce(%1, '') as canal, coalesce(%2, 0) as valor, coalesce(%3, 0) as valorcar, coalesce(pvopnfcod, 0) as opnf,"
                       " coalesce(opnfdes, '') as opnfdes, coalesce(%4, 0) as rca, coalesce(r.pardes, '') as rcades"
                       " from pv left join par c on c.parcod = pvcliparcod left join opnf on opnfcod = pvopnfcod"
                       " left join par r on r.parcod = %4"
                       " where pvcod = :0 and pvempparcod = :1 and pvsta in ('MP', 'MT')")
            .arg(div ? QStringLiteral("pvcanal") : QStringLiteral("pvca"), div ? QStringLiteral("pvvltotal") : QStringLiteral("pvvtate"),
                 div ? QStringLiteral("pvvltotalatecar") : QStringLiteral("pvvtatecar"),
                 div ? QStringLiteral("pvrcaparcod") : QStringLiteral("pvparcod")),
        QVariantList{pedido, empresa});
    TCabecalhoSeparacao c;
    // An order that does not exist, belongs to another company or has another status ends here,
    // and pvcod 0 is how the caller recognises it.
    if (q->vazia()) return c;
    c.pvcod = q->inteiro(QStringLiteral("pvcod"));
    c.status = q->texto(QStringLiteral("pvsta")).trimmed();
    c.cliente = q->inteiro(QStringLiteral("cli"));
    c.clienteNome = q->texto(QStringLiteral("clides")).trimmed();
    c.documento = FormatarCPFCNPJ(q->texto(QStringLiteral("doc")).trimmed());
    c.canal = q->texto(QStringLiteral("canal")).trimmed();
    c.valor = q->decimal(QStringLiteral("valor"));
    c.valorCar = q->decimal(QStringLiteral("valorcar"));
    c.operacao = q->inteiro(QStringLiteral("opnf"));
    c.operacaoNome = q->texto(QStringLiteral("opnfdes")).trimmed();
    c.rca = q->inteiro(QStringLiteral("rca"));
    c.rcaNome = q->texto(QStringLiteral("rcades")).trimmed();
    return c;
}

// The package description is the first that exists of the item's own text, the sseg text and the
// uve text. A blank item text is turned into null by nullif, because coalesce would otherwise stop
// at it.
std::vector<TItemSeparacaoPedido> LerItensSeparacao(int empresa, int pedido, TVisaoSeparacao visao)
{
    // A null pviqtdeate fails this test too, so the confirmation drops such an item while the
    // divergence lists it with 0. The filter has to be joined in before the order by.
    const QString filtro = visao == TVisaoSeparacao::Confirmacao ? QStringLiteral(" and pviqtdeate > 0") : QString();
    const auto q = AbrirConsulta(
        QStringLiteral("select pviprocod, pviuvecod, coalesce(proref, '') as proref, coalesce(prodes, '') as prodes,"
                       " coalesce(nullif(trim(pviuvedes), ''), (select ssegdes from sseg where ssegcod = pviuvessegcod),"
                       "          (select uvedes from uve where uveprocod = pviprocod and uvecod = pviuvecod), '') as embalagem,"
                       " coalesce(pviuveun, '') as un, coalesce(pviuvemult, 0) as mult, coalesce(pviqtdeate, 0) as ate,"
                       " coalesce(pviqtdeatecar, 0) as atecar"
                       " from pvi left join pro on procod = pviprocod where pvipvcod = :0 and pvipvempparcod = :1") +
            filtro + QStringLiteral(" order by pviseq, pviprocod, pviuvecod"),
        QVariantList{pedido, empresa});
    std::vector<TItemSeparacaoPedido> r;
    // The braces fill TItemSeparacaoPedido by position, so the values must stay in the order in
    // which its fields are declared.
    for (q->primeiro(); !q->eof(); q->proximo())
        r.push_back({q->inteiro(QStringLiteral("pviprocod")), q->inteiro(QStringLiteral("pviuvecod")), q->texto(QStringLiteral("proref")).trimmed(),
                     q->texto(QStringLiteral("prodes")).trimmed(), q->texto(QStringLiteral("embalagem")).trimmed(),
                     q->texto(QStringLiteral("un")).trimmed(), q->decimal(QStringLiteral("mult")), q->decimal(QStringLiteral("ate")),
                     q->decimal(QStringLiteral("atecar"))});
    return r;
}

// Batches come sorted by product, package and batch code, so those of one item are adjacent. A
// batch without a lote row is kept with an empty description.
std::vector<TLoteSeparacaoPedido> LerLotesSeparacao(int empresa, int pedido)
{
    const auto q = AbrirConsulta(QStringLiteral("select pviloteprocod, pviloteuvecod, pvilotelotecod, coalesce(lotedes, '') as lotedes,"
                                                " pviloteqtde, pviloteqtdeatecar from pvilote left join lote on lotecod = pvilotelotecod"
                                                " where pvilotepvipvcod = :0 and pvilotepvempparcod = :1"
                                                " order by pviloteprocod, pviloteuvecod, pvilotelotecod"),
                                 QVariantList{pedido, empresa});
    std::vector<TLoteSeparacaoPedido> r;
    for (q->primeiro(); !q->eof(); q->proximo())
        r.push_back({q->inteiro(QStringLiteral("pviloteprocod")), q->inteiro(QStringLiteral("pviloteuvecod")),
                     q->inteiro(QStringLiteral("pvilotelotecod")), q->texto(QStringLiteral("lotedes")).trimmed(),
                     q->decimal(QStringLiteral("pviloteqtde")), q->decimal(QStringLiteral("pviloteqtdeatecar"))});
    return r;
}

// Accepts only 'MP', so an 'MT' order can be read by its code but is not found here. The inner
// join also leaves out orders whose customer has no par row.
QString SQLPesquisaSeparacao(TVisaoSeparacao visao)
{
    const bool div = visao == TVisaoSeparacao::Divergencia;
    return QStringLiteral("select pvcod, pvempparcod as \"Empresa\", pvcliparcod as \"CódCli\", pardes as \"Descrição\", parfan as \"Fantasia\","
                          " %1, %2 from pv join par on parcod = pvcliparcod"
                          " where pardes like :0 and pvempparcod = :1 and pvsta = 'MP' order by pardes desc")
        .arg(div ? QStringLiteral("pvcanal") : QStringLiteral("pvca"), div ? QStringLiteral("pvvltotalate") : QStringLiteral("pvvtate"));
}
