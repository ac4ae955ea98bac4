/*
 * Supplies the SQL pairs behind the code fields of the sales report windows; nothing is run here.
 * A describe statement turns a typed code, bound as ":0", into one text, and its list statement
 * finds rows whose text matches a like pattern, also bound as ":0". Each function builds its pair
 * afresh through the same small helper and keeps no state, so calls may come in any order. Where a
 * role such as customer, driver or supplier is wanted, an inner join from par to that role's table
 * does the narrowing, and a party without the role gives no row.
 */
#include "reports/windows/LookupsVendas.h"

namespace LookupsVendas {

namespace {
// The order of the arguments matters: the describe statement first, the list statement second.
// Both pass through fromUtf8 because aliases such as "Código" and "Descrição" hold accented
// letters, which a Latin-1 conversion would garble.
TSQLLookup L(const char *descricao, const char *lista) { return {QString::fromUtf8(descricao), QString::fromUtf8(lista)}; }
} // namespace

// The pattern is tested on parfan while the rows are sorted by pardes, so a search by trade name
// comes back in the order of the other name. Keep the two columns apart when changing either
// clause.
TSQLLookup ClienteFantasia()
{
    return L("select parfan as Descrição from cli join par on parcod = cliparcod where parcod =:0 ",
             "select parcod as Código, parfan as Fantasia, pardes as Descrição from cli join par on parcod = cliparcod "
             "where cast(parfan as varchar(254)) like :0 order by pardes");
}

// Takes the same customers as ClienteFantasia, but searches and describes by pardes; parfan is
// only an extra column in the list.
TSQLLookup ClienteComFantasia()
{
    return L("select pardes as Descrição from cli join par on parcod = cliparcod where parcod =:0 ",
             "select parcod as Código, pardes as Descrição, parfan as Fantasia from cli join par on parcod = cliparcod "
             "where cast(pardes as varchar(254)) like :0 order by pardes ");
}

// The code is the party's parcod, reached through supparcod. No parsit test is made, so inactive
// supervisors are described and listed too.
TSQLLookup Supervisor()
{
    return L("select pardes as Descrição from supervisor join par on parcod = supparcod where parcod =:0 ",
             "select parcod as Código, pardes as Descrição from supervisor join par on parcod = supparcod "
             "where cast(pardes as varchar(254)) like :0 order by pardes");
}

TSQLLookup SupervisorAtivo()
{
    return L("select pardes as Descrição from supervisor join par on parcod = sup_parcod where supparcod =:0 and parsit <> 'I'",
             "select supparcod as Codigo,pardes as Descrição from supervisor join par on parcod = supparcod  "
             "where (Cast(pardes as varchar(254)) like :0) and parsit <> 'I' order by Descrição");
}

TSQLLookup SupervisorRCA()
{
    return L("select pardes as Descrição from supervisor join par on parcod = sup_parcod where supparcod =:0 ",
             "select supparcod as Codigo, pardes as Descrição from supervisor join par on parcod = supparcod "
             "where cast(pardes as varchar(254)) like :0 order by Descrição");
}

TSQLLookup Motorista()
{
    return L("select pardes as Descrição from mot join par on parcod = motparcod where parcod =:0 ",
             "select parcod as Código, pardes as Descrição from mot join par on parcod = motparcod "
             "where cast(pardes as varchar(254)) like :0 order by pardes");
}

// The key is text, so ":0" must be bound as a string in the describe statement. The list joins
// name and plate into one text: veides "TRUCK" with plate "ABC1234" shows as "TRUCK Placa:
// ABC1234". The pattern still looks at veides alone, so typing a plate there finds nothing unless
// the name contains it.
TSQLLookup VeiculoPlaca()
{
    return L("select veides as Descrição from vei where veiplaca =:0 ",
             "select veiplaca as Placa, cast(veides||' Placa: '||veiplaca as varchar) as Descrição from vei "
             "where cast(veides as varchar(254)) like :0 order by veides");
}

// Reads forn with no further condition, so every supplier is offered, the same parties as in
// FornecedorLivro but with fewer columns.
TSQLLookup PrestadorServico()
{
    return L("select pardes as Descrição from forn join par on parcod = forparcod where parcod =:0 ",
             "select parcod as Código, pardes as Descrição from forn join par on parcod = forparcod "
             "where cast(pardes as varchar(254)) like :0 order by pardes");
}

TSQLLookup FornecedorLivro()
{
    return L("select pardes as Descrição from par join forn on forparcod = parcod where parcod =:0 ",
             "select parcod as Código, pardes as Descrição, parfan as Fantasia, parcnpjcpf as CNPJ from par join forn on forparcod = parcod "
             "where cast(pardes as varchar(254)) like :0 order by pardes");
}

// A party can have several fpe rows, and the join repeats it for each one; distinct folds them
// back, so a supplier with five fpe rows is listed once. With distinct, the sort has to use a
// selected column, here the alias fornecedor.
TSQLLookup FornecedorProduto()
{
    return L("select distinct pardes as fornecedor from par join fpe on fpeforparcod = parcod where parcod =:0 ",
             "select distinct parcod as Código, pardes as fornecedor from par join fpe on fpeforparcod = parcod "
             "where cast(pardes as varchar(254)) like :0 order by fornecedor");
}

// The filters sit in the on clause; with inner joins this selects the same rows as a where would.
// The list also joins mun for the municipality and state, so a supplier whose parmuncod matches no
// municipality is left out of the list, although its code is still described.
TSQLLookup FornecedorCompleto()
{
    return L("Select pardes from par join forn on parcod = :0 and parcod = forparcod Order By pardes",
             "Select parcod,pardes as Descrição, parfan as Fantasia, parcnpjcpf as CNPJ, parierg as IE, mundes as Município, "
             "munufsigla as UF from par join forn on pardes like :0 and parcod = forparcod join mun on parmuncod=muncod Order By pardes");
}

// Distinct does the same work here as in FornecedorProduto: a party with several prom rows appears
// once.
TSQLLookup Promotor()
{
    return L("select distinct pardes as promotor from par join prom on promparcod = parcod where parcod =:0 ",
             "select distinct parcod as Código, pardes as promotor from par join prom on promparcod = parcod "
             "where cast(pardes as varchar(254)) like :0 order by promotor");
}

// The join to uve gives one row per packaging. A product with three packagings fills three list
// rows that differ in Embalagem, while "limit 1" keeps its description to a single row. A product
// without a uve row is neither described nor listed; ProdutoSimples covers that case.
TSQLLookup Produto()
{
    return L("select prodes as Descrição from pro join uve on procod = uveprocod where procod =:0 limit 1",
             "select procod as Código, prodes as Descrição, uvedes as Embalagem from pro join uve on procod = uveprocod "
             "where cast(prodes as varchar(254)) like :0 order by prodes");
}

// Reads pro alone, so each product takes one list row whatever its packagings.
TSQLLookup ProdutoSimples()
{
    return L("select prodes as Descrição from pro where procod =:0 ",
             "select procod as Código, prodes as Descrição from pro where cast(prodes as varchar(254)) like :0 order by prodes");
}

TSQLLookup ProdutoReferencia()
{
    return L("select prodes as Descrição from pro where procod =:0 ",
             "select procod as Código, prodes as Descrição, proref as Referência from pro "
             "where cast(prodes as varchar(254)) like :0 order by Descrição");
}

// Codes here are proservcod from proserv, a different table from pro, so they can't be exchanged
// with the codes of the other product lookups.
TSQLLookup ProdutoServico()
{
    return L("select proservdes as Descrição from proserv where proservcod =:0 ",
             "select proservcod as Código, proservdes as Descrição from proserv where cast(proservdes as varchar(254)) like :0 order by proservdes");
}

// Description and status are joined into one text, so opnfdes "REPARO" with opnfsta 10 reads
// "REPARO - 10". The list tests the pattern on that joined text, which lets a search match the
// status as well. Both statements repeat the 'SE' and 'A' conditions; if only the list had them, a
// typed code outside them would still get a description.
TSQLLookup OperacaoServico()
{
    return L("select cast(opnfdes||' - '||cast(opnfsta as varchar(2)) as varchar(254)) as Descrição from opnf "
             "where opnfcod =:0 and opnftopnfcod = 'SE' and opnfsit = 'A'",
             "select opnfcod as Código, cast(opnfdes||' - '||cast(opnfsta as varchar(2)) as varchar(254)) as Descrição from opnf "
             "where opnftopnfcod = 'SE' and opnfsit = 'A' and cast(opnfdes||' - '||cast(opnfsta as varchar(2)) as varchar(254)) like :0 "
             "order by Descrição");
}

TSQLLookup CategoriaVendedor()
{
    return L("select crdes from cr where crcod =:0",
             "select crcod as Codigo, crdes as Descrição from cr where cast(crdes as varchar(254)) like :0 order by crdes");
}

TSQLLookup Marca()
{
    return L("select marcasdes from marcas where marcascod=:0",
             "select marcascod as Cód,marcasdes as Marca from marcas where marcasdes like :0 order by marcasdes");
}

// The columns carry no aliases, so the result's column names are famcod and famdes themselves.
// Both statements end in a semicolon, so no further condition can be appended to them.
TSQLLookup Familia()
{
    return L("select famdes from fam where famcod=:0;", "select famcod,famdes from fam where famdes like :0 order by famdes;");
}

// The join to pro drops families without products, and distinct undoes the repetition it causes: a
// family with forty products is one row. Familia lists them all.
TSQLLookup FamiliaComProdutos()
{
    return L("select distinct famdes from fam join pro on famcod = profamcod where famcod =:0",
             "select distinct famcod as Código, famdes as Descrição from fam join pro on famcod = profamcod "
             "where cast(famdes as varchar(254)) like :0 order by famdes");
}

TSQLLookup Aplicacao()
{
    return L("select appdes from app where appcod =:0",
             "select appcod as Código, appdes as Descrição from app where cast(appdes as varchar(254)) like :0 order by appdes");
}

// The table is written with its schema, so finding it doesn't depend on the connection's search
// path.
TSQLLookup PDV()
{
    return L("select pdvcod from pdv.pdv where pdvcod = :0 ",
             "select pdvcod as Código, pdvdes as Descrição from pdv.pdv where cast(pdvdes as varchar(254)) like :0 order by pdvdes");
}

TSQLLookup LivroPreco()
{
    return L("select lpdes from lp where lpcod =:0",
             "select lpcod as Código, lpdes as Descrição from lp where cast(lpdes as varchar(254)) like :0 order by lpdes");
}

TSQLLookup Departamento()
{
    return L("select deppdes from depp where deppcod =:0",
             "select deppcod as Codigo, deppdes as Descrição from depp where cast(deppdes as varchar(254)) like :0 order by deppdes");
}

// Gives the same columns and aliases as Departamento, but tests the pattern on deppdes directly,
// without the cast.
TSQLLookup DepartamentoMapa()
{
    return L("select deppdes from depp where deppcod=:0 order by deppdes",
             "select deppcod as Codigo,deppdes as Descrição from depp where deppdes like :0 order by deppdes");
}

// Both statements demand parsit 'A', so an inactive representative's code gets no description
// either. This is stricter than a "<> 'I'" test: a party with some third status letter would pass
// that one but not this one. A null parsit fails both.
TSQLLookup VendedorAtivo()
{
    return L("select pardes from par join rca on parcod=:0 and parsit='A' and rcaparcod=parcod",
             "select rcaparcod,pardes as Descrição from par join rca on pardes like :0 and parsit='A' and rcaparcod=parcod order by pardes");
}

// Has no parsit test, unlike VendedorAtivo, so reports can still name representatives who are no
// longer active. The list alias is "Descricao" without accents; code that reads the column by name
// must spell it that way.
TSQLLookup VendedorCodigo()
{
    return L("select pardes as Descrição from rca join par on parcod = rcaparcod where parcod =:0 ",
             "select parcod as Codigo, pardes as Descricao from rca join par on parcod = rcaparcod "
             "where cast(pardes as varchar(254)) like :0 order by pardes");
}

TSQLLookup AreaVendaCodigo()
{
    return L("select av_descricao from area_venda where av_codigo=:0",
             "select av_codigo as Codigo,av_descricao as Descrição from area_venda where av_descricao like :0 order by av_descricao");
}

TSQLLookup GrupoClienteCodigo()
{
    return L("select cg_descricao from cliente_grupo where cg_codigo = :0",
             "select cg_codigo as Codigo, cg_descricao as Descrição from cliente_grupo where cg_descricao like :0 order by cg_descricao");
}

TSQLLookup LocalidadeSimples()
{
    return L("select locdes from loc where loccod =:0", "select loccod,locdes from loc where locdes like :0 order by locdes");
}

TSQLLookup RamoAtividade()
{
    return L("select rades from ra where racod =:0", "select racod,rades from ra where rades like :0 order by rades");
}

// The key is the state's letters, so ":0" is bound as text, not as a number.
TSQLLookup UF()
{
    return L("select ufdes from uf where ufsigla =:0", "select ufsigla, ufdes as Descrição from uf where ufdes like :0 order by ufdes");
}

// The state is listed beside the name because municipalities in different states can share a name,
// and the code alone wouldn't tell them apart.
TSQLLookup Municipio()
{
    return L("select mundes from mun where muncod =:0", "select muncod, mundes, munufsigla from mun where mundes like :0 order by mundes");
}

TSQLLookup Rota()
{
    return L("select RotaDes as Descricao from rota where Rotacod =:0",
             "select Rotacod, RotaDes as Descricao from rota where RotaDes like :0 order by Descricao");
}

// Distinct guards the list against a party joined to more than one cli row. The like condition
// belongs to the on clause, which for an inner join filters just as a where does.
TSQLLookup ClienteDesconto()
{
    return L("select pardes as Cliente from par join cli on cliparcod = parcod where parcod =:0",
             "select distinct parcod as Codigo,pardes as cliente from par join cli on cliparcod = parcod and pardes like :0 order by cliente ");
}

} // namespace LookupsVendas
