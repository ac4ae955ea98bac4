/*
 * Builds the SQL pairs behind the stock filters' pickers. In each pair the first query turns a
 * code, bound to :0, into its description, and the second lists codes and descriptions matching a
 * pattern. The lists add no wildcards of their own, so any % must come in the bound value. The
 * functions hold no state and differ in which rows they admit and how they name the columns.
 */
#include "reports/windows/LookupsEstoque.h"

namespace LookupsEstoque {

namespace {
// The literals contain accented aliases such as Descrição, so they are decoded explicitly as
// UTF-8.
TSQLLookup sql(const char *descricao, const char *lista) { return {QString::fromUtf8(descricao), QString::fromUtf8(lista)}; }
} // namespace

// Inner joins admit a brand only when at least one of its products has an est row with
// estforalinha = 'N'. DISTINCT folds the row per product back into one per brand.
TSQLLookup MarcaEmLinha()
{
    return sql("SELECT DISTINCT marcasdes FROM marcas JOIN pro ON marcascod = promarcascod JOIN est ON estprocod = procod "
               "WHERE estforalinha = 'N' and marcascod=:0",
               "select DISTINCT marcascod,marcasdes from marcas JOIN pro ON marcascod = promarcascod JOIN est ON estprocod = procod "
               "where cast(marcasdes as varchar) like :0 and estforalinha = 'N' order by marcasdes");
}

// The IS NULL test keeps brands with no product, or with a product lacking an est row; without it
// the WHERE would undo the LEFT JOINs. A brand whose rows all hold another value, say 'S', is
// still left out.
TSQLLookup MarcaEmLinhaOuSemEstoque()
{
    return sql("select DISTINCT marcasdes from marcas LEFT JOIN pro ON marcascod = promarcascod LEFT JOIN est ON estprocod = procod "
               "where marcascod = :0 and (estforalinha = 'N' OR estforalinha IS NULL)",
               "select DISTINCT marcascod as Cód,marcasdes as Descrição from marcas LEFT JOIN pro ON marcascod = promarcascod "
               "LEFT JOIN est ON estprocod = procod where marcasdes like :0 and (estforalinha = 'N' OR estforalinha IS NULL) order by marcasdes");
}

TSQLLookup MarcaCodigo()
{
    return sql("select marcasdes as Descrição from marcas where marcascod = :0",
               "select marcascod as Código, marcasdes as Descrição from marcas where marcasdes like :0 order by marcasdes");
}

TSQLLookup FamiliaCodigo()
{
    return sql("select famdes from fam where famcod = :0", "select famcod as Código, famdes as Descrição from fam where famdes like :0 order by famdes");
}

// Unlike FamiliaCodigo, the join drops families that no product uses, in both queries.
TSQLLookup FamiliaDeProdutos()
{
    return sql("select distinct famdes as Descrição from fam join pro on profamcod = famcod where famcod = :0",
               "select distinct famcod as CodFam, famdes as Descrição from fam join pro on profamcod = famcod where famdes like :0 order by famdes");
}

TSQLLookup Aplicacao()
{
    return sql("Select appdes from app where appcod = :0 ", "Select appcod as Codigo,appdes as Descrição from app where appdes like :0 order By appdes");
}

TSQLLookup AplicacaoSemTitulos()
{
    return sql("select appdes from app where appcod = :0", "select appcod, appdes from app where appdes like :0 order by appdes");
}

TSQLLookup ProdutoReferencia()
{
    return sql("select prodes as Descrição from pro where procod = :0 ",
               "select procod as Código,prodes as Descrição,proref as Referência from pro where prodes like :0 order by Descrição");
}

// A product can have several fpe rows, hence limit 1 on the description. The list also needs a
// brand and an uve row, so a product without them is not listed though its code resolves, and one
// with two uve rows appears twice.
TSQLLookup ProdutoDaEmpresa()
{
    // ":0" before ":1": the values bind in the order the parameters appear
    return sql("select prodes as Descrição from pro join fpe on procod = fpeprocod where procod = :0 and fpeempparcod = :1 limit 1",
               "select procod as Código, prodes as Descrição, proref as Referência, uvedes as Embalagem, marcasdes as Marca from pro "
               "join fpe on procod = fpeprocod join marcas on promarcascod=marcascod join uve on procod=uveprocod "
               "where prodes like :0 and fpeempparcod = :1 order by Descrição");
}

// Only a parcod that some fpe row names as fpeforparcod is found, so other par records give no
// description.
TSQLLookup FornecedorPrincipal()
{
    return sql("select distinct pardes as fornecedor from par join fpe on fpeforparcod = parcod where parcod = :0",
               "select distinct fpeforparcod as Codigo, pardes as fornecedor from fpe join par on fpeforparcod = parcod "
               "where pardes like :0 order by fornecedor");
}

TSQLLookup OrdemProducao()
{
    return sql("select opsta as Descrição from op where opcod =:0 ",
               "select opcod as Código, opsta as Descrição from op where cast(opsta as varchar(254)) like :0 order by opsta");
}

// Only the list demands parsit = 'A'; the code query still describes a driver with another status.
TSQLLookup MotoristaAtivo()
{
    return sql("select pardes as Descrição from mot join par on parcod = motparcod where parcod =:0 ",
               "select parcod as Código, pardes as Descrição from mot join par on parcod = motparcod "
               "where cast(pardes as varchar(254)) like :0 and parsit = 'A' order by pardes");
}

TSQLLookup DepartamentoCodigo()
{
    return sql("select deppdes from depp where deppcod = :0",
               "select deppcod as Codigo, deppdes as Descrição from depp where deppdes like :0 order by deppdes");
}

// Same rows as DepartamentoCodigo; only the code column's alias differs, Código against Codigo,
// which matters to whatever shows or reads columns by name.
TSQLLookup DepartamentoCadastro()
{
    return sql("select deppdes from depp where deppcod = :0",
               "select deppcod as Código, deppdes as Descrição from depp where deppdes like :0 order by deppdes");
}

} // namespace LookupsEstoque
