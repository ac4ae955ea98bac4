/*
 * Builds the SELECT for a header field and, separately, the order's values that go with it;
 * nothing is executed here. SQLLookupPedido and ParametrosLookupPedido switch over the same fields
 * and must change together, because the values are matched to :1 and :2 by position. In many cases
 * one shared condition ends both the describe and the list text, so a typed code is accepted under
 * the same rule that filled the list.
 */
#include "sales/orders/LookupsPedido.h"

#include "framework/search/EventoSQLLookup.h"

QString FiltroStatusOperacaoPedido(const QString &statusOperacao, bool temItens)
{
    return statusOperacao == QLatin1String("C") && temItens ? QStringLiteral(" ('C','GC') ") : QStringLiteral(" ('G','GC','C') ");
}

namespace {

// Values travel by position in the order they appear in the text: the code or the pattern
// (":0") comes first, in the first join or the first condition, the order's values after it.
QString sqlOperacaoPedido(int tipo, const TContextoLookupPedido &c)
{
    // Opens with "and" because it continues the join condition before starting the where. The
    // coalesce keeps operations with a null opnftopnfcod, which "not in" would otherwise drop.
    // With :2 = 'N' the CPF test passes every operation; with 'S' only those with eol_vende_cpf
    // 'S' remain.
    const QString resto = QStringLiteral("and eolempparcod = :1 where opnfsit = 'A' and opnfnat = 'S' "
                                         "and coalesce(opnftopnfcod, '') not in ('DF','TF','CT','SE','ST') and opnfsta in ")
                          + FiltroStatusOperacaoPedido(c.statusOperacao, c.temItens) + QStringLiteral("and (:2 = 'N' or eol_vende_cpf = 'S') ");
    if (tipo == slDescricao)
        return QStringLiteral("select opnfdes || ' - ' || coalesce(opnfsta, '') from opnf join eol on eolopnfcod = opnfcod and opnfcod = :0 ") + resto;
    return QStringLiteral("select opnfcod as \"Código\", opnfdes as \"Operação\", opnfsta as \"Status\" from opnf join eol on eolopnfcod = opnfcod "
                          "and opnfdes like :0 ")
           + resto + QStringLiteral("order by opnfdes");
}

} // namespace

QString SQLLookupPedido(TCampoLookupPedido campo, int tipo, const TContextoLookupPedido &c)
{
    // Kinds are not checked further: whatever is not slDescricao receives the list text, unlike
    // the order queries' lookups, which give an empty text for an unknown kind.
    const bool descrever = tipo == slDescricao;
    switch (campo) {
    case TCampoLookupPedido::Empresa:
        return descrever ? QStringLiteral("select pardes from emp join par on parcod = empparcod where empparcod = :0")
                         : QStringLiteral("select parcod as \"Código\", pardes as \"Empresa\" from emp join par on parcod = empparcod "
                                          "where pardes like :0 order by pardes");
    // The left join keeps the representatives when no customer row matches, and :1 = 0 then lets
    // them all through with a blank Tipo. For a customer whose main rep is 7 and alternative 9,
    // the list shows 7 as PRINCIPAL and 9 as ALTERNATIVO, while describing code 12 finds nothing.
    case TCampoLookupPedido::Rca: {
        // without a customer every active rep; with one, its main rep and its alternative reps
        const QString resto = QStringLiteral(
            "left join cli on cliparcod = :1 "
            "where (:1 = 0 or rcaparcod = cli.clircaparcod or exists (select 1 from clirca where clircacliparcod = :1 and clircarcaparcod = rcaparcod)) ");
        if (descrever) return QStringLiteral("select pardes from rca join par on parcod = rcaparcod and parsit = 'A' and rcaparcod = :0 ") + resto;
        return QStringLiteral("select rcaparcod as \"Código\", pardes as \"Vendedor\", "
                              "case when cli.cliparcod is null then '' when rcaparcod = cli.clircaparcod then 'PRINCIPAL' else 'ALTERNATIVO' end as \"Tipo\" "
                              "from rca join par on parcod = rcaparcod and parsit = 'A' and pardes like :0 ")
               + resto + QStringLiteral("order by pardes");
    }
    // The Rca rule seen from the other side: with rep 9, a customer whose main rep is 7 still
    // appears if clirca links the two. The description returns two columns, name and fantasy name,
    // so its reader must expect both.
    case TCampoLookupPedido::Cliente: {
        // with a rep only the customers it serves, as main or alternative rep
        const QString resto = QStringLiteral(
            "where (:1 = 0 or clircaparcod = :1 or exists (select 1 from clirca where clircacliparcod = cliparcod and clircarcaparcod = :1)) ");
        if (descrever) return QStringLiteral("select c.pardes, c.parfan from cli join par c on c.parcod = cliparcod and c.parsit = 'A' and cliparcod = :0 ") + resto;
        return QStringLiteral("select cliparcod as \"Código\", c.pardes as \"Nome\", c.parfan as \"Fantasia\", c.parcnpjcpf as \"CNPJ/CPF\", "
                              "mundes as \"Cidade\", c.parbai as \"Bairro\", c.parrua as \"Rua\", c.parfone as \"Telefone\", clibloq "
                              "from cli join par c on c.parcod = cliparcod and c.parsit = 'A' and c.pardes like :0 left join mun on muncod = c.parmuncod ")
               + resto + QStringLiteral("order by c.pardes");
    }
    // nullif turns empty parts into nulls, which concat_ws skips: street "A", no district and city
    // "B" read "A - B" instead of "A -  - B".
    case TCampoLookupPedido::Endereco: {
        // Ties the address to the order's customer, so a code belonging to another customer
        // describes nothing.
        const QString resto = QStringLiteral("and cliendcliparcod = :1 and cliendtipo = 'E' ");
        if (descrever)
            return QStringLiteral("select concat_ws(' - ', nullif(cliendrua, ''), nullif(cliendbai, ''), nullif(mundes, ''), nullif(munufsigla, '')) "
                                  "from cliend left join mun on muncod = cliendmuncod where cliendcod = :0 ")
                   + resto;
        return QStringLiteral("select cliendcod as \"Código\", cliendrua as \"Rua\", cliendbai as \"Bairro\", cliendinstituicao as \"Instituição\", "
                              "locdes as \"Localidade\", mundes as \"Cidade\", munufsigla as \"UF\", cliendcep as \"CEP\", cliendfone as \"Telefone\" "
                              "from cliend left join mun on muncod = cliendmuncod left join loc on loccod = cliendloccod where cliendrua like :0 ")
               + resto + QStringLiteral("order by cliendcod");
    }
    // Both ends of the band count: with a band of 0 to 45, a term of 45 passes and 46 does not.
    // Empty limits read as 0, so a type without limits fits only a term of 0. The limit 1 keeps
    // the description to one row even if clitc holds the type twice for the customer.
    case TCampoLookupPedido::Cobranca: {
        // the customer's charge types offered for sales whose term band holds the plan's term
        const QString resto = QStringLiteral("and clitccliparcod = :1 and tccom = 'S' and :2 between coalesce(tcpzmediomin, 0) and coalesce(tcpzmediomax, 0) ");
        if (descrever) return QStringLiteral("select tcdes from clitc join tc on tccod = clitctccod where tccod = :0 ") + resto + QStringLiteral("limit 1");
        return QStringLiteral("select tccod as \"Código\", tcdes as \"Cobrança\" from clitc join tc on tccod = clitctccod where tcdes like :0 ") + resto
               + QStringLiteral("order by clitcseq");
    }
    // The customer's own plans skip the availability, type and term tests. With clipz 30, a plan
    // of 28 can pass on its term, but one of 45 needs a cliplpg row. A missing clipz counts as 0.
    // The outer parentheses keep the "or" from escaping the code or pattern condition before it.
    case TCampoLookupPedido::Plano: {
        // plans offered whose average term is within the customer's maximum, and the customer's own
        const QString resto = QStringLiteral(
            "and ((plpgdisp = 'S' and coalesce(plpgtipo, '') <> 'E' and plpgpzmedio <= coalesce((select clipz from cli where cliparcod = :1), 0)) "
            "or plpgcod in (select cliplpgplpgcod from cliplpg where cliplpgcliparcod = :1)) ");
        if (descrever) return QStringLiteral("select plpgdes, plpgpzmedio from plpg where plpgcod = :0 ") + resto;
        return QStringLiteral("select plpgcod as \"Código\", plpgdes as \"Plano\", plpgpzmedio as \"Prazo Médio\" from plpg where plpgdes like :0 ") + resto
               + QStringLiteral("order by plpgdes");
    }
    case TCampoLookupPedido::Operacao: return sqlOperacaoPedido(tipo, c);
    // The pattern is compared with the series, not the number; the newest codes come first. Only
    // the customer's notes with status 'FT' are found, in both kinds.
    case TCampoLookupPedido::NotaReferencia: {
        const QString resto = QStringLiteral("and nfparcod = :1 and nfsta = 'FT' ");
        if (descrever) return QStringLiteral("select nfnum || ' - ' || nfserie from nf where nfcod = :0 ") + resto;
        return QStringLiteral("select nfcod as \"Código\", nfnum as \"Número\", nfserie as \"Série\" from nf where nfserie like :0 ") + resto
               + QStringLiteral("order by nfcod desc");
    }
    // No status test here, so inactive representatives are found too, unlike in the Rca field.
    case TCampoLookupPedido::Avalista:
        return descrever ? QStringLiteral("select pardes from par join rca on rcaparcod = :0 and rcaparcod = parcod")
                         : QStringLiteral("select rcaparcod as \"Código\", pardes as \"Descrição\", parcnpjcpf as \"CNPJCPF\", parfan as \"Fantasia\" "
                                          "from par join rca on pardes like :0 and rcaparcod = parcod order by pardes");
    // The description is the code itself, returned only when the state exists.
    case TCampoLookupPedido::UF:
        return descrever ? QStringLiteral("select ufsigla from uf where ufsigla = :0")
                         : QStringLiteral("select ufsigla as \"UF\" from uf where ufsigla like :0 order by ufsigla");
    }
    return {};
}
// The values for :1 onwards, in that order; :0 is the caller's code or pattern. A placeholder
// repeated in the text still takes a single value here.
QVariantList ParametrosLookupPedido(TCampoLookupPedido campo, const TContextoLookupPedido &c)
{
    switch (campo) {
    case TCampoLookupPedido::Empresa:
    case TCampoLookupPedido::Avalista:
    case TCampoLookupPedido::UF: return {};
    // Customer and representative narrow each other: the Rca lookup receives the customer and the
    // Cliente lookup the rep, with 0 lifting the restriction.
    case TCampoLookupPedido::Rca: return {c.cliente};
    case TCampoLookupPedido::Cliente: return {c.rca};
    case TCampoLookupPedido::Endereco:
    case TCampoLookupPedido::Plano:
    case TCampoLookupPedido::NotaReferencia: return {c.cliente};
    case TCampoLookupPedido::Cobranca: return {c.cliente, c.prazoMedio};
    // Sent as the letters that the SQL compares with, not as a boolean.
    case TCampoLookupPedido::Operacao: return {c.empresa, c.clienteCPF ? QStringLiteral("S") : QStringLiteral("N")};
    }
    return {};
}
