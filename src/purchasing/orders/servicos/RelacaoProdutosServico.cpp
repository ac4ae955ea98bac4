/*
 * Supplies the SELECT of the product listing with its bound company, and the ordered field and
 * title pairs that the form uses for the grid and for printing. Field names in the two must agree.
 */
#include "purchasing/orders/servicos/RelacaoProdutosServico.h"

QString SQLRelacaoProdutosServico(int empresa, QVariantList &argumentos)
{
    // The assignment replaces whatever the list held, so the company is the value of :0 even when
    // the caller reuses the list.
    argumentos = QVariantList{empresa};
    // Brand, packaging, stock row and department are inner joins: a product lacking one is left
    // out. Section, category and subcategory may be missing. The fpe join can repeat a product per
    // supplier link, which distinct collapses.
    return QStringLiteral(
        "select distinct procod,prodes as Descricao,uvedes,uveun,proembmaster, 0.00 as AliqEst, cast('N' as char(1)) as st, "
        " deppcod,deppdes,secpcod,secpdes,catcod,catdes,scatcod,scatdes,proref,proncm "
        "from pro join marcas on marcascod = promarcascod "
        " join uve on uveprocod = procod "
        " join est on estprocod = procod "
        " join depp on deppcod = prodeppcod "
        " left join scat on scatcod = proscatcod "
        " left join cat on catcod = procatcod "
        " left join secp on secpcod = prosecpcod "
        " left join fpe on fpeprocod = procod and fpeempparcod = estempparcod "
        " left join ce on cecod = estcecod "
        "where estempparcod = :0 "
        "order by Descricao");
}

const std::vector<std::pair<QString, QString>> &ColunasRelacaoProdutosServico()
{
    // Built once and kept for the program's life, so the returned reference stays valid. The title
    // "." marks a description standing beside its code.
    static const std::vector<std::pair<QString, QString>> colunas = {
        {QStringLiteral("procod"), QStringLiteral("Código")},       {QStringLiteral("descricao"), QStringLiteral("Descrição")},
        {QStringLiteral("uvedes"), QStringLiteral("Embalagem")},    {QStringLiteral("uveun"), QStringLiteral("UN")},
        {QStringLiteral("proembmaster"), QStringLiteral("Emb. Master")}, {QStringLiteral("aliqest"), QStringLiteral("Aliq. ICMS")},
        {QStringLiteral("st"), QStringLiteral("Sub Trib.")},         {QStringLiteral("deppcod"), QStringLiteral("Departamento")},
        {QStringLiteral("deppdes"), QStringLiteral(".")},            {QStringLiteral("secpcod"), QStringLiteral("Seção")},
        {QStringLiteral("secpdes"), QStringLiteral(".")},            {QStringLiteral("catcod"), QStringLiteral("Categoria")},
        {QStringLiteral("catdes"), QStringLiteral(".")},             {QStringLiteral("scatcod"), QStringLiteral("Sub-Cat.")},
        {QStringLiteral("scatdes"), QStringLiteral(".")},            {QStringLiteral("proref"), QStringLiteral("Ref.")},
        {QStringLiteral("proncm"), QStringLiteral("NCM")}};
    return colunas;
}
