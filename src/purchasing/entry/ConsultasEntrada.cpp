/*
 * Builds the SQL behind the code boxes of an entry and pairs each text with the values to bind.
 * ObterSQLConsultaEntrada picks the statement by box and kind, and the context supplies the
 * partner, company and operation data that narrow it. The caller puts the code or pattern in ":0"
 * and then binds Parametros in order from ":1", so the numbering in the text and the order of the
 * list must change together. The text is only built here, not run; OrigemCFOPEntrada is the one
 * function that queries the database, to find the letter used to filter CFOP codes.
 */
#include "purchasing/entry/ConsultasEntrada.h"

#include "framework/db/ConsultasSQL.h"
#include "purchasing/entry/ProdutoEntrada.h"

namespace {

// The same expression serves as the shown column and as the left side of the "like", so a search
// matches what the user reads, for instance "Compra - G". A null in either part makes the whole
// text null, and such a row is not found by the list.
const QString kDescricaoOperacaoEntrada = QStringLiteral("cast(opnfdes || ' ' || '-' || ' ' || cast(opnfsta as varchar(2)) as varchar(254))");

} // namespace

// The fragment begins with "and" and ends with a space: it must follow an existing condition, and
// an "order by" can be joined straight after it.
QString FiltroTiposOperacaoEntrada()
{
    return QStringLiteral("and (opnftopnfcod in ('AI','CO','BO','DC','AJ','CI','MP','SR','DO','AT','BE','TR','AR','PA','EF','IN','DV','TF','RM')) ");
}

// Compares the partner's state with the company's. The company is looked up with the same
// statement, since its code is a parcod as well. A partner in SP and a company in MG give "I",
// both in MG give "E". A partner with no state found gives "F" before the company is even queried.
QString OrigemCFOPEntrada(int parceiro, int empresa)
{
    const QString sql = QStringLiteral("select munufsigla from mun join par on parcod = :0 and parmuncod = muncod");
    const QString uf = SelecionarValor(sql, parceiro).toString().trimmed();
    if (uf.isEmpty() || uf == QLatin1String("EX")) return QStringLiteral("F");
    return uf == SelecionarValor(sql, empresa).toString().trimmed() ? QStringLiteral("E") : QStringLiteral("I");
}

// Kind 1 gives the describe statement and any other value the list. List statements select the
// code as their first column. Where a statement takes no values beyond ":0", the list of
// parameters is empty.
TSQLConsultaEntrada ObterSQLConsultaEntrada(TCampoConsultaEntrada campo, int tipo, const TContextoConsultaEntrada &c)
{
    const bool descrever = tipo == 1;
    switch (campo) {
    // Only active operations of nature "E" are accepted, in both kinds, so typing a code cannot
    // bring in an operation that the list would hide.
    case TCampoConsultaEntrada::Operacao:
        if (descrever)
            return {QStringLiteral("select ") + kDescricaoOperacaoEntrada
                        + QStringLiteral(" as Descrição from opnf where opnfcod = :0 and opnfsit = 'A' and opnfnat = 'E' ") + FiltroTiposOperacaoEntrada(),
                    {}};
        return {QStringLiteral("select opnfcod, ") + kDescricaoOperacaoEntrada + QStringLiteral(" as Descrição from opnf where ") + kDescricaoOperacaoEntrada
                    + QStringLiteral(" like :0 and opnfsit = 'A' and opnfnat = 'E' ") + FiltroTiposOperacaoEntrada() + QStringLiteral("order by Descrição"),
                {}};
    case TCampoConsultaEntrada::Pedido: {
        const QString colunas = QStringLiteral("select pccod as Codigo, pccadusuparcod as Funcionario, pcsta as status, pcvltotal as total, "
                                               "cast(to_char(pcdtprog, 'dd/mm/yyyy') as varchar(20)) as dt_prog from pc join opnf on opnfcod = pcopnfcod ");
        // Offers the orders in status "AA" that belong to the same partner and company and whose
        // operation has the same opnfsta as the invoice's. The fragment starts with "and" because
        // the "where" with the code or pattern is placed between it and the columns.
        const QString condicoes = QStringLiteral("and pcsta = 'AA' and pcforparcod = :1 and opnfsta = :2 and pcempparcod = :3 ");
        // This order answers to ":1", ":2" and ":3" in the conditions above.
        const QVariantList valores{c.Parceiro, c.StatusOperacao, c.Empresa};
        if (descrever) return {colunas + QStringLiteral("where pccod = :0 ") + condicoes, valores};
        // The code is cast to text because "like" works on text: the pattern "12%" finds orders
        // 12, 120 and 1205.
        return {colunas + QStringLiteral("where cast(pccod as varchar(254)) like :0 ") + condicoes + QStringLiteral("order by pccod"), valores};
    }
    case TCampoConsultaEntrada::Parceiro:
        // The label shown on the box decides which table is searched: suppliers for "Fornecedor",
        // all of par for "Parceiro", and customers for any other label. The texts must match
        // exactly, so a changed label would silently lead to customers.
        if (c.RotuloParceiro == QLatin1String("Fornecedor")) {
            if (descrever) return {QStringLiteral("select pardes from forn join par on forparcod = :0 and forparcod = parcod"), {}};
            return {QStringLiteral("select forparcod as Código, pardes as Descrição, parcnpjcpf as CNPJ, parfan as Fantasia from forn "
                                   "join par on cast(pardes as varchar(254)) like :0 and forparcod = parcod order by pardes"),
                    {}};
        }
        if (c.RotuloParceiro == QLatin1String("Parceiro")) {
            if (descrever) return {QStringLiteral("select pardes from par where parcod = :0"), {}};
            return {QStringLiteral("select parcod as Código, pardes as Descrição, parcnpjcpf as CNPJ, parfan as Fantasia from par "
                                   "where cast(pardes as varchar(254)) like :0 order by pardes"),
                    {}};
        }
        if (descrever) return {QStringLiteral("select pardes from cli join par on cliparcod = :0 and cliparcod = parcod"), {}};
        return {QStringLiteral("select cliparcod as Código, pardes as Descrição, parcnpjcpf as CPF_CNPJ, parfan as Fantasia from cli "
                               "join par on cast(pardes as varchar(254)) like :0 and cliparcod = parcod order by pardes"),
                {}};
    // The types "SE", "CT" and "ST" are not among those of FiltroTiposOperacaoEntrada, so an
    // expense operation cannot be chosen as the invoice's operation, nor the other way round. "CT"
    // is the type that ConferirPostagem looks for when the freight type is "F".
    case TCampoConsultaEntrada::OperacaoDespesa:
        if (descrever)
            return {QStringLiteral("select ") + kDescricaoOperacaoEntrada
                        + QStringLiteral(" as Descrição from opnf where opnfcod = :0 and opnfsit <> 'I' and opnftopnfcod in ('SE','CT','ST')"),
                    {}};
        return {QStringLiteral("select opnfcod, ") + kDescricaoOperacaoEntrada + QStringLiteral(" as Descrição from opnf where ") + kDescricaoOperacaoEntrada
                    + QStringLiteral(" like :0 and opnfsit <> 'I' and opnftopnfcod in ('SE','CT','ST') order by Descrição"),
                {}};
    // Unlike the describe of the partner box, this one also returns parfan as a second column.
    case TCampoConsultaEntrada::FornecedorDespesa:
        if (descrever) return {QStringLiteral("select pardes, parfan from forn join par on forparcod = :0 and forparcod = parcod"), {}};
        return {QStringLiteral("select forparcod, pardes as Descrição, parcnpjcpf as CNPJ, parfan as Fantasia from forn "
                               "join par on cast(pardes as varchar(254)) like :0 and forparcod = parcod order by pardes"),
                {}};
    case TCampoConsultaEntrada::Cobranca:
        if (descrever) return {QStringLiteral("select tcdes from tc where tccod = :0"), {}};
        return {QStringLiteral("select tccod, tcdes from tc where cast(tcdes as varchar(254)) like :0 order by tcdes"), {}};
    case TCampoConsultaEntrada::Produto: {
        // There is no describe statement for a product; callers can tell by vazia().
        if (descrever) return {};
        // Three cases follow from the operation type. "DC", "PA", "EF" and "RM" offer packagings
        // released for sale; "TR" and "SR" offer them all; the remaining types offer packagings
        // released for entry, limited to products linked to the supplier. For example, "CO" goes
        // by supplier, while "DC" ignores the supplier.
        const bool venda = c.TipoOperacao == QLatin1String("DC") || c.TipoOperacao == QLatin1String("PA") || c.TipoOperacao == QLatin1String("EF")
                           || c.TipoOperacao == QLatin1String("RM");
        const bool semFiltro = c.TipoOperacao == QLatin1String("TR") || c.TipoOperacao == QLatin1String("SR");
        const bool porFornecedor = !semFiltro && !venda;
        // the description (product and packaging, kept in the packaging's row as
        // cast(prodes || ' ' || uvedes as varchar(254))) is a column of its own so that the
        // dialog's search on it, which compares and sorts by the column's expression, has an index
        QString sql = QStringLiteral("select procod as Código, uvecod as Embalagem, uvedescompleta as Descrição, "
                                     "proref as ref, uveun as UN, uvemult as Mult, proncm as NCM");
        // This column comes from fpe, which is joined under the same condition; selecting it in
        // the other cases would make the statement fail.
        if (porFornecedor) sql += QStringLiteral(", fpecodproforn as Cod_Fornecedor");
        sql += QStringLiteral(", uvecodbar as Cod_Barras from pro "
                              "join uve on uveprocod = procod ");
        // These conditions belong to the "on" of the uve join, so they must be added before the
        // next join begins.
        if (venda) sql += QStringLiteral("and uvedispven = 'S' ");
        else if (porFornecedor) sql += QStringLiteral("and uvedispentr = 'S' ");
        sql += QStringLiteral("join est on estprocod = procod ");
        // Ties the supplier link to the company of the stock row, which ":1" fixes below.
        // Otherwise a product linked in several companies would appear once for each.
        if (porFornecedor) sql += QStringLiteral("join fpe on fpeprocod = procod and fpeempparcod = estempparcod ");
        // The pattern is compared with the product's description alone, without the packaging and
        // without regard to case. The joins are inner ones, so a product needs a stock row in the
        // company and a brand to be listed.
        sql += QStringLiteral("join marcas on marcascod = promarcascod "
                              "where upper(cast(cast(prodes as varchar(100)) as varchar(254))) like upper(:0) and estempparcod = :1 ");
        QVariantList valores{c.Empresa};
        if (porFornecedor) {
            // The condition and its value are added together: ":2" exists in the text exactly when
            // the list has a second value.
            sql += QStringLiteral("and fpeforparcod = :2 ");
            valores << c.Parceiro;
        }
        sql += QStringLiteral("order by Descrição");
        return {sql, valores};
    }
    case TCampoConsultaEntrada::CST:
        if (descrever) return {QStringLiteral("select cstcod from cst where cstcod = :0"), {}};
        return {QStringLiteral("select cstcod as CST, csttributacao as DESCRICAO, cstorigem as ORIGEM from cst "
                               "where cast(cstorigem as varchar(254)) like :0 order by csttributacao"),
                {}};
    case TCampoConsultaEntrada::CSTPisCofins: {
        // The path from code to regime to company limits the codes to those of the tax regime of
        // the company bound to ":1".
        const QString joins = QStringLiteral("from cstpiscofins join regtrib on regtribcod = cstpiscofins_regtribcod "
                                             "join emp on empregtribcod = regtribcod ");
        if (descrever)
            return {QStringLiteral("select cstpiscofins_descricao ") + joins
                        + QStringLiteral("where cstpiscofins_cod = :0 and empparcod = :1 and cstpiscofins_nat in ('E','A')"),
                    {c.Empresa}};
        return {QStringLiteral("select cstpiscofins_cod as CST, cstpiscofins_descricao as Descrição ") + joins
                    + QStringLiteral("where cstpiscofins_descricao like :0 and empparcod = :1 and cstpiscofins_nat in ('E','A') order by cstpiscofins_descricao"),
                {c.Empresa}};
    }
    case TCampoConsultaEntrada::CSTIPI:
        // The cast makes the comparison numeric, so "05" counts as 5. It also requires cst_ipicod
        // to hold numbers, since a code with letters would fail the cast.
        if (descrever) return {QStringLiteral("select cst_ipides as DESCRICAO from cst_ipi where cst_ipicod = :0 and cast(cst_ipicod as integer) < 50"), {}};
        return {QStringLiteral("select cst_ipicod as CST, cst_ipides as DESCRICAO from cst_ipi where cst_ipides like :0 "
                               "and cast(cst_ipicod as integer) < 50 order by cst_ipides"),
                {}};
    case TCampoConsultaEntrada::CSOSN:
        if (descrever) return {QStringLiteral("select cast(csosndes as varchar(254)) as Descricao from csosn where csosncod = :0"), {}};
        return {QStringLiteral("select csosncod as csosn, cast(csosndes as varchar(254)) as Descricao from csosn where csosndes like :0 "
                               "order by csosncod, csosndes"),
                {}};
    case TCampoConsultaEntrada::CFOP:
        // Both kinds keep to nature "E" and to the origin letter in the context, as
        // OrigemCFOPEntrada produces it, so a code for another state is refused when the partner
        // is in the company's own.
        if (descrever) return {QStringLiteral("select cfopcod as Código from cfop where cfopcod = :0 and cfopnat = 'E' and cfoporig = :1"), {c.OrigemCFOP}};
        return {QStringLiteral("select cfopcod as Código, cast(cfopdes as varchar(200)) as Descrição from cfop "
                               "where cast(cfopcod as varchar(254)) like :0 and cfopnat = 'E' and cfoporig = :1 order by cfopcod"),
                {c.OrigemCFOP}};
    // Searches the opposite direction, nature "S": the invoices issued by the company to this
    // partner, from which a return can be made. A number may exist in more than one series, so the
    // series is returned along with it.
    case TCampoConsultaEntrada::NotaDevolucao: {
        const QVariantList valores{c.Parceiro, c.Empresa};
        if (descrever)
            return {QStringLiteral("select nfserie, nfparcod, pardes from opnf join nf on opnfnat = 'S' and opnfcod = nfopnfcod and nfnum = :0 "
                                   "and nfparcod = :1 and nfempparcod = :2 join par on nfparcod = parcod"),
                    valores};
        return {QStringLiteral("select nfnum, nfserie, nfparcod, pardes from opnf join nf on opnfnat = 'S' and opnfcod = nfopnfcod "
                               "and cast(nfnum as varchar(254)) like :0 and nfparcod = :1 and nfempparcod = :2 join par on nfparcod = parcod order by nfnum"),
                valores};
    }
    case TCampoConsultaEntrada::MotivoDevolucao:
        if (descrever) return {QStringLiteral("select tdvnf_descricao, tdvnf_penalidade from tdvnf where tdvnf_id = :0"), {}};
        return {QStringLiteral("select tdvnf_id, tdvnf_descricao, tdvnf_penalidade from tdvnf where cast(tdvnf_descricao as varchar(254)) like :0 "
                               "order by tdvnf_descricao"),
                {}};
    case TCampoConsultaEntrada::RCA:
        if (descrever) return {QStringLiteral("select pardes from par join rca on rcaparcod = :0 and parsit <> 'I' and rcaparcod = parcod"), {}};
        return {QStringLiteral("select rcaparcod, pardes as Descrição from par join rca on cast(pardes as varchar(254)) like :0 and parsit <> 'I' "
                               "and rcaparcod = parcod order by pardes"),
                {}};
    case TCampoConsultaEntrada::Conta:
        if (descrever)
            return {QStringLiteral("select conta_descricao from conta join grupo_conta on conta_gc_id = gc_id where conta_id = :0 and conta_status <> 'I'"),
                    {}};
        return {QStringLiteral("select conta_id as ID, conta_descricao as Descricao, conta_codigo as Codigo, gc_descricao as Grupo from conta "
                               "join grupo_conta on conta_gc_id = gc_id where conta_descricao like :0 and conta_status <> 'I' order by conta_descricao"),
                {}};
    case TCampoConsultaEntrada::CentroCusto:
        // Cost centres of other levels than the one in the context are refused in both kinds, as
        // are inactive ones.
        if (descrever)
            return {QStringLiteral("select cc_descricao from centro_custo where cc_id = :0 and cc_ativo = 'S' and cc_nivel = :1"), {c.NivelCentroCusto}};
        return {QStringLiteral("select cc_id as Codigo, cc_descricao as Descricao from centro_custo where cc_descricao like :0 and cc_ativo = 'S' "
                               "and cc_nivel = :1 order by cc_descricao"),
                {c.NivelCentroCusto}};
    }
    // Reached only by a value outside the cases above, which gets an empty statement like the
    // product's describe.
    return {};
}
