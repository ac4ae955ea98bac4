/*
 * Supplies the SQL text for looking up codes and descriptions in the customer register; nothing is
 * run here. Each lookup function builds its pair of texts once, on the first call, and returns a
 * reference to the same static object from then on. Fragments needed by more than one text are
 * macros, because adjacent string literals are joined at compile time, inside QStringLiteral.
 * DescricoesCliente stands apart: it reads the descriptions of a saved customer in one row, with
 * looser filters than the lookups that accept a new code.
 */
#include "registers/parties/customers/LookupsCliente.h"

namespace LookupsCliente {

namespace {
// Expands to a static declaration and a return, so it has to be the whole body of a function. The
// one comma that counts is the one between the two arguments: literals placed side by side without
// a comma, as in Matriz, form a single text.
#define SQL(descricao, lista)                                                      \
    static const TSQLLookupCliente s{QStringLiteral(descricao), QStringLiteral(lista)}; \
    return s

// the operations of a layout of the company, active and outgoing
#define OPNF_DESCRICAO "Cast(opnfdes||' '||'-'||' '||Cast(opnfsta as varchar(2)) as varchar(254))"
// Ends after the join condition, with a trailing space, so that each query can add its own where.
// The company filter on eolempparcod is not part of the fragment and must be repeated in both
// forms.
#define OPNF_ORIGEM                                         \
    "from opnf join eol on eolopnfcod = opnfcod "           \
    "and opnftopnfcod not in ('DF','TF','CT','SE','ST') "

// active employees, promoters and drivers
#define RESPONSAVEIS                                                                                               \
    "from( select parcod,cast(pardes as varchar(254)) as pardes from fun join par on funparcod=parcod and parsit='A' " \
    "union select parcod,cast(pardes as varchar(254)) as pardes from prom join par on promparcod=parcod and parsit='A' " \
    "union select parcod,cast(pardes as varchar(254)) as pardes from mot join par on motparcod=parcod and parsit='A')as fun "
} // namespace

const TSQLLookupCliente &Municipio()
{
    SQL("select mundes,munufsigla from mun where muncod=:0",
        "select muncod,mundes,munufsigla from mun where mundes like :0 order by mundes");
}

const TSQLLookupCliente &Pais()
{
    SQL("select paisdes as Descricao from pais where paiscod=:0",
        "select paiscod as Codigo,paisdes as Descricao from pais where paisdes like :0 order by paisdes");
}

const TSQLLookupCliente &Matriz()
{
    // Both forms demand clista = 'M', so a code typed by hand meets the same test as one picked
    // from the list; the code of another customer returns no row.
    SQL("select pardes from cli join par on cliparcod =:0 and clista = 'M' and parcod=cliparcod",
        "select cliparcod,pardes as Descrição,parcnpjcpf as CNPJCPF,parfan as Fantasia from cli join par on pardes like :0 "
        "and cliparcod=parcod and clista = 'M' order by pardes");
}

const TSQLLookupCliente &RamoAtividade()
{
    SQL("select rades from ra where racod =:0", "select racod,rades from ra where rades like :0 order by rades");
}

const TSQLLookupCliente &Localidade()
{
    SQL("select locdes from loc where loccod =:0", "select loccod,locdes from loc where locdes like :0 order by locdes");
}

const TSQLLookupCliente &LivroPrecoUnico()
{
    // The describe form returns two columns, name and state, in the same order as they follow the
    // code in the list form.
    SQL("select lpdes,lpuf from lp where lpcod =:0",
        "select lpcod as Codigo,lpdes as Descricao,lpuf as UF from lp where lpdes like :0 order by lpdes");
}

const TSQLLookupCliente &AreaVenda()
{
    SQL("select av_descricao from area_venda where av_codigo=:0",
        "select av_codigo,av_descricao from area_venda where av_descricao like :0 order by av_descricao");
}

const TSQLLookupCliente &Representante()
{
    // The parsit='A' test hides inactive representatives from both forms. DescricoesCliente leaves
    // that test out, so a customer already tied to an inactive one still shows the name.
    SQL("select pardes from rca join par on rcaparcod=parcod and parsit='A' where parcod=:0",
        "select parcod,pardes from rca join par on rcaparcod=parcod and parsit='A' where pardes like :0 order by pardes");
}

const TSQLLookupCliente &Promotor()
{
    // Needs a row in prom and an active party. DescricoesCliente reads the promoter's name
    // straight from par, without either condition.
    SQL("select pardes from prom join par on promparcod=parcod and parsit='A' where parcod=:0",
        "select parcod,pardes from prom join par on promparcod=parcod and parsit='A' where pardes like :0 order by pardes");
}

const TSQLLookupCliente &GrupoCliente()
{
    SQL("select cg_descricao from cliente_grupo where cg_codigo=:0",
        "select cg_codigo,cg_descricao from cliente_grupo where cg_descricao like :0 order by cg_descricao");
}

const TSQLLookupCliente &PlanoPadrao()
{
    // Only plans with plpgdisp='S' can be typed or picked; the description of a plan already saved
    // on a customer is read without this filter.
    SQL("select plpgdes from plpg where plpgcod = :0 and plpgdisp='S' ",
        "select plpgcod,plpgdes from plpg where plpgdes like :0 and plpgdisp='S' order by plpgdes");
}

const TSQLLookupCliente &Beneficio()
{
    SQL("select benefdes from benef where benefcod = :0 ",
        "select benefcod as Codigo,benefdes  as Descricao from benef where benefdes like :0 order by benefdes");
}

const TSQLLookupCliente &Carteira()
{
    // The cast makes the pattern compare against a varchar(254), whatever the declared length of
    // clicartdes.
    SQL("select clicartdes as Descrição from clicart where clicartcod =:0 ",
        "select clicartcod as Código, clicartdes as Descrição from clicart where cast(clicartdes as varchar(254)) like :0 "
        "order by clicartdes");
}

const TSQLLookupCliente &OperacaoNotaFiscal()
{
    // the company is bound after the code: ":0" must come first in the text
    SQL("select " OPNF_DESCRICAO " as Descrição " OPNF_ORIGEM "where opnfcod=:0 and eolempparcod = :1 and opnfsit = 'A' and opnfnat='S' ",
        "select opnfcod," OPNF_DESCRICAO " as Descrição " OPNF_ORIGEM "where " OPNF_DESCRICAO " like :0 and eolempparcod = :1 "
        "and opnfsit = 'A' and opnfnat='S' order by Descrição");
}

const TSQLLookupCliente &ResponsavelAbastecimento()
{
    // The union drops equal rows, so a party who is both employee and driver is listed once. The
    // filter on parcod stands outside the union and therefore covers all three sources.
    SQL("select cast(pardes as varchar(254)) as pardes  " RESPONSAVEIS "where parcod =:0 and parcod <> 272",
        "select parcod,cast(pardes as varchar(254)) as pardes " RESPONSAVEIS "where pardes like :0 and parcod <> 272 order by pardes");
}

const TSQLLookupCliente &TipoCobranca()
{
    SQL("select tcdes from tc where tccod =:0 and tccom = 'S' ;",
        "select tccod,tcdes from tc where tcdes like :0 and tccom = 'S' order by tcdes");
}

const QString &DescricoesCliente()
{
    // Each description is a subselect of its own, so a code that is null or has no match gives a
    // null column and the customer's row still comes back. Readers depend on the position:
    // counting from 0, the head office is column 0, the price book's state column 5 and the
    // commercial municipality column 10. A column put in the middle shifts all that follow it.
    static const QString s = QStringLiteral(
        "Select (select pardes from par where parcod=cliparcodm),(select rades from ra where racod=cliracod),"
        "(select locdes from loc where loccod=cliloccod),(select pardes from par where parcod=clipromparcod),"
        "(select lpdes from lp where lpcod=clilpcod),(select lpuf from lp where lpcod=clilpcod),"
        "(select pardes from rca join par on rcaparcod=parcod where parcod=clircaparcod),"
        "(select cg_descricao from cliente_grupo where cg_codigo=cli_cg_codigo),"
        "(Select plpgdes from plpg where plpgcod=cli_plano_pagamento),(Select benefdes from benef where benefcod = clibenefcod),"
        "(select mundes from mun where muncod = parmuncod),(select munufsigla from mun where muncod=parmuncod),"
        "(select mundes from mun where muncod=climuncodent),(select munufsigla from mun where muncod=climuncodent),"
        "(select mundes from mun where muncod=climuncodcob),(select munufsigla from mun where muncod=climuncodcob), "
        "(select paisdes from pais where paiscod=parpaiscod), (select pardes from par ra where ra.parcod=clirespabasfunparcod), "
        "(select opnfdes from opnf where opnfcod=cliopnfcod), (select av_descricao from area_venda where av_codigo=cli_av_codigo), "
        "(select clicartdes from clicart where clicartcod=cliclicartcod) "
        "From cli join par on cliparcod = parcod and cliparcod = :0");
    return s;
}

#undef SQL
#undef OPNF_DESCRICAO
#undef OPNF_ORIGEM
#undef RESPONSAVEIS

} // namespace LookupsCliente
