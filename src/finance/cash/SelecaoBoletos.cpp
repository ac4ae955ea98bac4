/*
 * Builds two queries over one selection: the slips to print, and the banks and charge types they
 * belong to. Both take their from, joins, conditions and values from CorpoBoletos and put their
 * own columns in front, so the two results cover the same rows. Those added parts hold no
 * placeholder, which keeps the order of the values right. The efetivados flag picks between
 * invoice instalments and documents, and the document columns are renamed so that the reader sees
 * one set of names.
 */
#include "finance/cash/SelecaoBoletos.h"

#include "finance/cash/SelecaoBaixa.h"

namespace {

// from, joins and where of both modes, up to the charge type's kind
TFiltroSQL CorpoBoletos(const TFiltrosBoletos &f, int empresa)
{
    TFiltroSQL r;
    if (!f.efetivados) {
        // An instalment belongs to an invoice when number, series, partner and company agree. The
        // city is an inner join on the client's billing city, so a client without one is left out
        // even though cli itself is left joined.
        r.sql = QStringLiteral(
            " from nf join cpr on cprdocnum = nfnum and cprdocserie = nfserie and cprparcod = nfparcod and cprempparcod = nfempparcod"
            " join cprpg on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod join tc on tccod = cprpgtccod"
            " join par on par.parcod = cprparcod left join par rca on rca.parcod = nfrcaparcod left join cli on cliparcod = cprparcod"
            " join mun on muncod = climuncodcob where nfempparcod = :e and cprpgsta not in ('D','X') and tctdoc = 'BO'");
        // The company goes in first because :e stands in the text above, before the conditions
        // appended below.
        r.valores << empresa;
        if (f.carregamento > 0) AcrescentarCondicao(r, QStringLiteral(" and nfpvcarcod = :car"), f.carregamento);
        if (f.cliente > 0) AcrescentarCondicao(r, QStringLiteral(" and cprparcod = :cli"), f.cliente);
        if (f.cobranca > 0) AcrescentarCondicao(r, QStringLiteral(" and cprpgtccod = :tc"), f.cobranca);
        if (!f.qualquerData) AcrescentarPeriodo(r, f.tipoData == 0 ? QStringLiteral("cprdlan") : QStringLiteral("cprpgdvenc"), f.de, f.ate);
        // The number is compared as an integer. Text that is not a number turns into 0 and the
        // condition remains, so the search does not widen to all invoices.
        if (!f.notaFiscal.trimmed().isEmpty()) AcrescentarCondicao(r, QStringLiteral(" and cprdocnum = :nf"), f.notaFiscal.trimmed().toInt());
        AcrescentarContem(r, QStringLiteral("cast(cprpgv as varchar(254))"), f.valor.trimmed());
        return r;
    }
    // doc_notafiscal holds text, so the invoice number is cast to meet it; the filter on it
    // further down compares text as well.
    r.sql = QStringLiteral(" from nf join doc on cast(nfnum as varchar(254)) = doc_notafiscal and docempparcod = nfempparcod join tc on tccod = doctccod"
                           " join par on par.parcod = docdevparcod left join par rca on rca.parcod = nfrcaparcod left join cli on cliparcod = docdevparcod"
                           " join mun on muncod = climuncodcob where nfempparcod = :e and docsta not in ('EX','RN') and tctdoc = 'BO'");
    r.valores << empresa;
    if (f.cliente > 0) AcrescentarCondicao(r, QStringLiteral(" and docdevparcod = :cli"), f.cliente);
    if (f.carregamento > 0) AcrescentarCondicao(r, QStringLiteral(" and nfpvcarcod = :car"), f.carregamento);
    if (f.cobranca > 0) AcrescentarCondicao(r, QStringLiteral(" and doctccod = :tc"), f.cobranca);
    if (!f.qualquerData) AcrescentarPeriodo(r, f.tipoData == 0 ? QStringLiteral("docdlan") : QStringLiteral("docdvenc"), f.de, f.ate);
    if (!f.notaFiscal.trimmed().isEmpty()) AcrescentarCondicao(r, QStringLiteral(" and doc_notafiscal = :nf"), f.notaFiscal.trimmed());
    AcrescentarContem(r, QStringLiteral("cast(docv as varchar(254))"), f.valor.trimmed());
    return r;
}

} // namespace

TFiltroSQL SQLBoletos(const TFiltrosBoletos &f, int empresa)
{
    TFiltroSQL r = CorpoBoletos(f, empresa);
    // Invoice 1234, series 1, instalment 2 reads "1234-1/2"; a null series counts as empty, since
    // a null would blank the whole text. A document has no instalment row, so its own code stands
    // in cprpgcprcod and cprpgcod is fixed at 1.
    const QString colunas =
        f.efetivados
            ? QStringLiteral("select docdvenc as cprpgdvenc, docdlan as cprdlan, cast(doc_notafiscal as varchar(40)) as documento, docv as cprpgv,"
                             " doccod as cprpgcprcod, 1 as cprpgcod, docnn as cprpgnn, doctccod as tccod")
            : QStringLiteral("select cprpgdvenc, cprdlan, cast(nfnum || '-' || coalesce(nfserie, '') || '/' || cprpgcod as varchar(40)) as documento, cprpgv,"
                             " cprpgcprcod, cprpgcod, cprpgnn, cprpgtccod as tccod");
    // The right side reads the old r.sql before the assignment replaces it. Each row starts with
    // chk = 'X', that is, marked.
    r.sql = colunas +
            QStringLiteral(", par.parcod, par.pardes, par.parcnpjcpf, par.parierg, cliruacob, clibaicob, clicepcob, mundes, munufsigla, tcban, tcdes,"
                           " cast('X' as varchar(1)) as chk, nfpvcarcod, nfrcaparcod, rca.parfan as apelido") +
            r.sql +
            (f.efetivados ? QStringLiteral(" order by par.pardes, doc_notafiscal, docdvenc") : QStringLiteral(" order by par.pardes, cprpgcprcod, cprpgdvenc"));
    return r;
}

TFiltroSQL SQLBancosBoletos(const TFiltrosBoletos &f, int empresa)
{
    TFiltroSQL r = CorpoBoletos(f, empresa);
    // The grouping reduces the slips to one row for each pair of bank and charge type.
    r.sql = QStringLiteral("select tcban, tcdes") + r.sql + QStringLiteral(" group by tcban, tcdes order by tcban, tcdes");
    return r;
}
