/*
 * Supplies the SQL text of the quota screen: the list, the three write statements and the describe
 * and list queries of the seller and product cells. The product queries share one join fragment
 * and one description expression, so a product reads the same in the list, in its cell and in its
 * search. Nothing runs here; callers bind the values in the order given by the marks.
 */
#include "commercial/quotas/CotaVenda.h"

namespace {

// the product with its stock row in the company (":empresa" is written by the callers)
QString produtoNaEmpresa(const QString &empresa)
{
    // The fragment ends in a space so that a "where" can follow directly. Its lateral join takes
    // at most one packaging row, 'P' ahead of other types and then the smallest uvemult, so it
    // cannot multiply the product's row.
    return QStringLiteral("est join pro on procod = estprocod and estempparcod = ") + empresa +
           QStringLiteral(" join seg on segcod = prosegcod join marcas on marcascod = promarcascod "
                          "left join lateral (select ssegdes from uve join sseg on ssegcod = uvessegcod where uveprocod = procod "
                          "order by (uvetipo = 'P') desc, uvemult, uvecod limit 1) sseg on true ");
}

} // namespace

QString ExpressaoDescricaoProdutoCota()
{
    // Without a subsegment "Arroz", "Bom" and '' give "Arroz Bom ", which trim cuts to "Arroz
    // Bom"; without the coalesce the null would blank the whole text. It needs the tables joined
    // by produtoNaEmpresa.
    return QStringLiteral("cast(trim(segdes || ' ' || marcasdes || ' ' || coalesce(ssegdes, '')) as varchar(254))");
}

QString SQLCotasVenda()
{
    // The left joins keep a quota whose seller or product finds no match; it then shows a null
    // name or description.
    return QStringLiteral("select cv_ven_id, cast(vp.pardes as varchar(40)) as vendedor, cv_pro_id, "
                          "cast(d.descricao as varchar(80)) as produto, cv_qtde "
                          "from cota_venda "
                          "left join rca on rcaparcod = cv_ven_id left join par vp on vp.parcod = rca.rcaparcod "
                          "left join lateral (select ") +
           ExpressaoDescricaoProdutoCota() + QStringLiteral(" as descricao from ") + produtoNaEmpresa(QStringLiteral(":0")) +
           QStringLiteral("where estprocod = cv_pro_id) d on true "
                          "where (cast(:1 as integer) = 0 or cv_ven_id = cast(:1 as integer)) "
                          "order by cv_pro_id,cv_ven_id");
}

TAtualizacaoSQL AtualizacaoCotaVenda()
{
    TAtualizacaoSQL a;
    a.sqlInserir = QStringLiteral("insert into cota_venda (cv_ven_id, cv_pro_id, cv_qtde) values (:cv_ven_id, :cv_pro_id, :cv_qtde)");
    // Seller and product form the key and can both be edited: moving a quota from seller 5 to 7
    // searches with the OLD_ value 5 and writes 7.
    a.sqlModificar = QStringLiteral("update cota_venda set cv_ven_id = :cv_ven_id, cv_pro_id = :cv_pro_id, cv_qtde = :cv_qtde "
                                    "where cv_ven_id = :OLD_cv_ven_id and cv_pro_id = :OLD_cv_pro_id");
    a.sqlExcluir = QStringLiteral("delete from cota_venda where cv_ven_id = :OLD_cv_ven_id and cv_pro_id = :OLD_cv_pro_id");
    return a;
}

QString SQLDescreverProdutoCota()
{
    // values bind in the order their marks stand in the text: the code (":0") is read first
    return QStringLiteral("select ") + ExpressaoDescricaoProdutoCota() +
           QStringLiteral(" as descrição from (select cast(:0 as integer) as cod, cast(:1 as integer) as emp) x cross join ") +
           produtoNaEmpresa(QStringLiteral("x.emp")) + QStringLiteral("where procod = x.cod");
}

QString SQLListarProdutoCota()
{
    // The pattern is compared with the composed description, so it can match segment, brand or
    // subsegment; "order by 2" sorts by that same column.
    return QStringLiteral("select estprocod, ") + ExpressaoDescricaoProdutoCota() +
           QStringLiteral(" as descrição, proref from (select cast(:0 as varchar) as padrao, cast(:1 as integer) as emp) x cross join ") +
           produtoNaEmpresa(QStringLiteral("x.emp")) + QStringLiteral("where ") + ExpressaoDescricaoProdutoCota() +
           QStringLiteral(" like x.padrao order by 2");
}

QString SQLDescreverVendedorCota() { return QStringLiteral("select pardes from rca join par on rcaparcod=:0 and rcaparcod=parcod"); }

QString SQLListarVendedorCota()
{
    return QStringLiteral("select rcaparcod as Codigo,pardes as Vendedor from rca join par on pardes like :0 and rcaparcod=parcod order by pardes");
}
