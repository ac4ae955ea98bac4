/*
 * Supplies the customer analysis with SQL text and ready figures, without writing anything. The
 * statement functions leave :0 for the caller to bind, whereas ConsultaHistoricoCliente returns
 * its text together with the values, because the number of parameters depends on the filters
 * given. FigurasAnaliseCliente runs its own query and hands back a filled structure. No state is
 * kept between calls.
 */
#include "sales/orders/AnaliseCliente.h"

#include "framework/db/ConsultasSQL.h"

// The optional piece "'AN', " carries its own comma, so the status list stays valid with or
// without it. A title due three days ago shows a delay of 3; one not yet due shows 0 instead of a
// negative number.
QString SQLExtratoAnaliseCliente(bool comEmAnalise)
{
    // the titles under analysis ('AN') only where asked
    return QStringLiteral("select to_char(d.docdvenc, 'DD/MM/YYYY') as \"D.Venc\", to_char(d.docdlan::date, 'DD/MM/YYYY') as \"D.Lan\", "
                          "coalesce(c.cartdes, '') as \"Carteira\", d.docsta as \"Sta\", coalesce(tc.tctdoc, '') as \"COB\", d.docv as \"Valor\", "
                          "greatest(current_date - d.docdvenc::date, 0) as \"Atraso\", "
                          "f_calc_juros_total(d.docempparcod, d.docdvenc, d.docv, 'J') as \"Juros\", "
                          "f_calc_juros_total(d.docempparcod, d.docdvenc, d.docv, 'M') as \"Vl+Juros\", "
                          "d.docbancod as \"Banco\", d.docag as \"Ag\", d.doccc as \"C.Corr\" "
                          "from doc d left join tc on tc.tccod = d.doctccod left join carteiras c on c.cartcod = d.doc_cart_codigo "
                          "where d.docdevparcod = :0 and d.docsta in (")
           + QLatin1String(comEmAnalise ? "'AN', " : "") + QStringLiteral("'LA', 'DD', 'DR', 'RE', 'EP', 'PT') order by d.docdvenc, d.doccod");
}

// Descending order in PostgreSQL puts nulls first, hence "nulls last" for invoices without an
// issue date. The invoice code settles the order within one date.
QString SQLNotasAnaliseCliente()
{
    return QStringLiteral("select n.nfempparcod, n.nfparcod, p.pardes, to_char(n.nfdtemi, 'DD/MM/YYYY'), n.nfnum, n.nfserie, n.nfvl, n.nfsta, "
                          "n.nfopnfcod, o.opnfdes, o.opnftopnfcod, n.nfcod from nf n left join par p on p.parcod = n.nfparcod "
                          "left join opnf o on o.opnfcod = n.nfopnfcod where n.nfparcod = :0 order by n.nfdtemi desc nulls last, n.nfcod desc");
}

// The unit value is derived from the line: 10.00 over a quantity of 3 gives 3.3333. A zero or null
// quantity gives 0 and avoids a division by zero.
QString SQLItensNotaAnaliseCliente()
{
    return QStringLiteral("select i.nfiprocod, p.prodes, i.nfiuveun, i.nfiqtde, "
                          "case when i.nfiqtde <> 0 then round(i.nfivl / i.nfiqtde, 4) else 0 end, i.nfivl "
                          "from nfi i left join pro p on p.procod = i.nfiprocod where i.nfinfcod = :0 order by i.nfiprocod");
}

FigurasCliente FigurasAnaliseCliente(int cliente)
{
    FigurasCliente f;
    auto q = AbrirConsulta(QStringLiteral(
                               "select p.parcod, p.pardes, c.clidpcomp, c.cliducomp, coalesce(c.clibloq, 'N') as bloq, coalesce(c.clibloqobs, '') as obs, "
                               "coalesce((select max(n.nfvl) from nf n join opnf o on o.opnfcod = n.nfopnfcod "
                               "          where n.nfparcod = p.parcod and o.opnftopnfcod = 'VE' and n.nfsta <> 'EX'), 0) as maior, "
                               "coalesce((select max(d.docdpag::date - d.docdvenco) from doc d "
                               "          where d.docdevparcod = p.parcod and d.docsta <> 'EX' and d.docdpag is not null and d.docdvenco is not null), 0) as atraso, "
                               "coalesce((select sum(d.docv) from doc d where d.docdevparcod = p.parcod and d.docsta <> 'EX' and d.docdpag is null "
                               "          and d.docdvenc::date <= current_date), 0) as vencido "
                               "from par p join cli c on c.cliparcod = p.parcod where p.parcod = :0"),
                           cliente);
    // A party without a cli row also ends here, because the join is an inner one; the caller gets
    // the defaults, with codigo 0.
    if (q->vazia()) return f;
    f.codigo = q->inteiro(QStringLiteral("parcod"));
    f.nome = q->texto(QStringLiteral("pardes"));
    f.primeiraCompra = q->data(QStringLiteral("clidpcomp"));
    f.ultimaCompra = q->data(QStringLiteral("cliducomp"));
    f.maiorCompra = q->decimal(QStringLiteral("maior"));
    // If the titles were paid 4 and 2 days early, the maximum is -2, which is no delay and becomes
    // 0.
    f.maiorAtraso = std::max(0, q->inteiro(QStringLiteral("atraso")));
    f.vencido = q->decimal(QStringLiteral("vencido"));
    f.bloqueado = q->texto(QStringLiteral("bloq")) == QLatin1String("S");
    f.observacaoBloqueio = q->texto(QStringLiteral("obs"));
    return f;
}

TFiltroSQL ConsultaHistoricoCliente(int cliente, const FiltroHistoricoCliente &f)
{
    TFiltroSQL r;
    r.sql = QStringLiteral("select n.nfcod, n.nfnum, n.nfserie, n.nfvl, n.nfsta, o.opnfdes, rp.pardes, n.nfdtemi, tc.tcdes, plpg.plpgdes "
                           "from nf n left join opnf o on o.opnfcod = n.nfopnfcod left join par rp on rp.parcod = n.nfrcaparcod "
                           "left join tc on tc.tccod = n.nftccod left join plpg on plpg.plpgcod = n.nfplpgcod "
                           "left join pv on pv.pvcod = n.nfpvcod where n.nfparcod = :0");
    r.valores << cliente;
    // values bind in the order they appear: each condition takes the next parameter
    const auto condicao = [&r](const QString &texto, const QVariant &valor) {
        // The number is taken from the list's size before the value is appended, so these two
        // steps must keep their order.
        r.sql += QStringLiteral(" and ") + texto.arg(r.valores.size());
        r.valores << valor;
    };
    // With only order 55 and product 9 given, the order binds as :1 and the product as :2, and
    // valores holds the customer, 55 and 9.
    if (f.nota > 0) condicao(QStringLiteral("n.nfnum = :%1"), f.nota);
    if (f.pedido > 0) condicao(QStringLiteral("n.nfpvcod = :%1"), f.pedido);
    if (!f.pedidoCliente.trimmed().isEmpty()) condicao(QStringLiteral("pv.pvpedcli = :%1"), f.pedidoCliente.trimmed());
    // With exists, an invoice that has the product on two lines still appears once; a join to nfi
    // would repeat it.
    if (f.produto > 0) condicao(QStringLiteral("exists (select 1 from nfi i where i.nfinfcod = n.nfcod and i.nfiprocod = :%1)"), f.produto);
    r.sql += QStringLiteral(" order by n.nfdtemi desc nulls last, n.nfcod desc");
    return r;
}
