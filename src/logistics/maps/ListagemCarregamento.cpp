/*
 * Reads the customers and invoice items of one loading and builds the statement that looks
 * loadings up. The customer code in the first list is the key the item reader takes, along with
 * the same loading and company. Each reader runs its own query and returns a plain list, so
 * nothing is kept between calls. The lookup builder touches no database and just returns text.
 */
#include "logistics/maps/ListagemCarregamento.h"

#include "framework/db/ConsultasSQL.h"

QList<TClienteListagemCar> ClientesListagemCarregamento(int carregamento, int empresa)
{
    // A customer with several invoices in the loading matches once per invoice, and distinct folds
    // those rows into one.
    auto c = AbrirConsulta(QStringLiteral("select distinct cliparcod, pardes from nf join cli on nfpvcarcod = :0 and nfempparcod = :1"
                                          " and nfparcod = cliparcod join par on parcod = nfparcod order by cliparcod"),
                           {carregamento, empresa});
    QList<TClienteListagemCar> r;
    for (; !c->eof(); c->proximo()) r << TClienteListagemCar{c->inteiro(QStringLiteral("cliparcod")), c->texto(QStringLiteral("pardes"))};
    return r;
}

QList<TItemListagemCar> ItensListagemCarregamento(int carregamento, int cliente, int empresa)
{
    // An invoice is identified by number, series, customer and company together, so the join
    // compares all four; with fewer, items of another invoice with the same number would slip in.
    // Segment, brand and sub-segment are left joined, and a missing one becomes an empty text,
    // because a null would blank the whole concatenated description.
    auto c = AbrirConsulta(QStringLiteral("select nfinfnum, nfinfserie, coalesce(nfippcod, 0) as nfippcod, coalesce(proref, '') as proref, nfipprocod,"
                                          " cast(coalesce(segdes, '') || ' ' || coalesce(marcasdes, '') || ' ' || coalesce(ssegdes, '') as varchar(254))"
                                          " as descricao, coalesce(nfipuveun, '') as nfipuveun, nfiqtde"
                                          " from nf join nfi on nfpvcarcod = :0 and nfparcod = :1 and nfempparcod = :2"
                                          " and nfnum = nfinfnum and nfserie = nfinfserie and nfparcod = nfinfparcod and nfempparcod = nfinfempparcod"
                                          " join pro on nfipprocod = procod"
                                          " left join seg on prosegcod = segcod left join marcas on promarcascod = marcascod"
                                          " left join sseg on ssegcod = nfipuvessegcod"
                                          " order by nfinfnum, nfinfserie, nfipprocod"),
                           {carregamento, cliente, empresa});
    QList<TItemListagemCar> r;
    for (; !c->eof(); c->proximo()) {
        TItemListagemCar i;
        i.nfinfnum = c->inteiro(QStringLiteral("nfinfnum"));
        i.nfinfserie = c->texto(QStringLiteral("nfinfserie"));
        i.nfippcod = c->inteiro(QStringLiteral("nfippcod"));
        i.proref = c->texto(QStringLiteral("proref"));
        i.nfipprocod = c->inteiro(QStringLiteral("nfipprocod"));
        i.descricao = c->texto(QStringLiteral("descricao"));
        i.nfipuveun = c->texto(QStringLiteral("nfipuveun"));
        i.nfiqtde = c->decimal(QStringLiteral("nfiqtde"));
        r << i;
    }
    return r;
}

QString SQLPesquisaListagemCarregamento(int tipo, int empresa)
{
    // one row per loading (the company is the session's number, never typed text)
    const QString mapeado = QStringLiteral(" and exists (select 1 from cars where carscarsta = 'MP' and carscarempparcod = carempparcod"
                                           " and carscarcod = carcod) and carsta not in ('EX','EF') and carempparcod = %1")
                                .arg(empresa);
    // A typed code is compared as a number and finds at most that code, while the list casts the
    // code to text so that a pattern such as 12% finds 12, 120 and 1203.
    if (tipo == 1) return QStringLiteral("select carcod,carempparcod,carsta from car where carcod = :0") + mapeado;
    return QStringLiteral("select carcod,carempparcod,carsta from car where (cast(carcod as varchar(254)) like :0)") + mapeado +
           QStringLiteral(" order by carcod desc");
}
