/*
 * Works out the tax texts of one import item directly on the panel's map, so a step reads back as
 * numbers what an earlier step wrote as text. Two queries supply the inputs: the newest matching
 * entry, with its bases turned into percentages of its value, and the PIS/COFINS rule of the
 * product. SugerirTributacaoItemImp writes rates and bases from both and then calls
 * RecalcularImpostoItemImp, which derives the amount that depends on the column it is given. A
 * rate therefore has to be in the map before its base is recomputed, and nfivl before either.
 */
#include "purchasing/orders/importacao/TributacaoItemImportacao.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/text/TextoParaValor.h"

namespace {

const Decimal kCemTII(100);

// QMap::value returns an empty string for a column the panel does not hold and does not insert it,
// so reading never adds keys to the map.
Decimal numTII(const TPainelItemImp &p, const char *coluna) { return TextoParaValor(p.value(QString::fromLatin1(coluna))); }
void porTII(TPainelItemImp &p, const char *coluna, const QString &texto) { p.insert(QString::fromLatin1(coluna), texto); }
QString fmt0TII(const Decimal &d) { return d.paraTextoBR(2, false); }   // "#0.00"
QString fmtTII(const Decimal &d) { return d.paraTextoBR(2, true); }     // "#,##0.00"
Decimal r2TII(const Decimal &d) { return d.arredondadoPar(2); }
// the share of the value v given by a percentage
Decimal parteTII(const Decimal &perc, const Decimal &v) { return perc * v / kCemTII; }

} // namespace

std::optional<TUltimaEntradaImp> LerUltimaEntradaImp(const QString &statusOperacao, const QString &tipoOperacao, int produto, int embalagem,
                                                     int fornecedor, int empresa)
{
    // Bases come back as percentages so that they can be scaled to another value: an item of 200
    // with an ICMS base of 150 gives perc_bc 75. The case guards avoid a division by zero and give
    // 0 when nfivl is not positive. Of several entries with the same emission date, the highest
    // nfcod wins.
    auto q = AbrirConsulta(
        QStringLiteral("select nficfopcod, nficstcod, nficsosncod, nficstipicod, nficstpiscofinscod, nfialiqicms, nfialiqcredsn, nfialiqipi, "
                       "nfialiqpis, nfialiqcofins, "
                       "case when nfivl > 0 then nfibcicms * 100 / nfivl else 0 end as perc_bc, "
                       "case when nfivl > 0 then nfivlisento * 100 / nfivl else 0 end as perc_isento, "
                       "case when nfivl > 0 then nfivloutrasdesp * 100 / nfivl else 0 end as perc_outrasdesp, "
                       "case when nfivl > 0 then nfibcpis * 100 / nfivl else 0 end as perc_bc_pis, "
                       "case when nfivl > 0 then nfibccofins * 100 / nfivl else 0 end as perc_bc_cofins "
                       "from nfi join nf on nfcod = nfinfcod join opnf on opnfcod = nfopnfcod "
                       "where opnfsta = :0 and opnftopnfcod = :1 and nfiprocod = :2 and nfiuvecod = :3 and nfparcod = :4 and nfempparcod = :5 "
                       "and opnfnat = 'E' and opnfcv = 'S' and nfsta <> 'EX' "
                       "order by nfdtemi desc, nfcod desc limit 1"),
        {statusOperacao, tipoOperacao, produto, embalagem, fornecedor, empresa});
    // No earlier entry is a normal outcome: SugerirTributacaoItemImp then skips its first block
    // and works from the PIS/COFINS rule alone.
    if (q->vazia()) return std::nullopt;
    TUltimaEntradaImp u;
    u.CFOP = q->inteiro(QStringLiteral("nficfopcod"));
    u.CST = q->texto(QStringLiteral("nficstcod")).trimmed();
    u.CSOSN = q->texto(QStringLiteral("nficsosncod")).trimmed();
    u.CSTIPI = q->texto(QStringLiteral("nficstipicod")).trimmed();
    u.CSTPisCofins = q->texto(QStringLiteral("nficstpiscofinscod")).trimmed();
    u.AliqICMS = q->decimal(QStringLiteral("nfialiqicms"));
    u.AliqCredSN = q->decimal(QStringLiteral("nfialiqcredsn"));
    u.AliqIPI = q->decimal(QStringLiteral("nfialiqipi"));
    u.AliqPis = q->decimal(QStringLiteral("nfialiqpis"));
    u.AliqCofins = q->decimal(QStringLiteral("nfialiqcofins"));
    u.PercBC = q->decimal(QStringLiteral("perc_bc"));
    u.PercIsento = q->decimal(QStringLiteral("perc_isento"));
    u.PercOutrasDesp = q->decimal(QStringLiteral("perc_outrasdesp"));
    u.PercBCPis = q->decimal(QStringLiteral("perc_bc_pis"));
    u.PercBCCofins = q->decimal(QStringLiteral("perc_bc_cofins"));
    return u;
}

TPisCofinsImp LerPisCofinsImp(int operacao, int empresa, int produto)
{
    // The operation's own CST and rates come out of the same joined row as the product's. Without
    // an est row for the product in this company, or a cstpiscofins row for the company's regime,
    // nothing is returned even when opnfpiscofins is 'S'.
    auto q = AbrirConsulta(QStringLiteral("select case when opnfpiscofins = 'S' then opnfpis_cst else cstpiscofins_cstcompra end as piscst, "
                                          "case when opnfpiscofins = 'S' then opnfpis else cstpiscofins_aliq_pis end as pisaliq, "
                                          "case when opnfpiscofins = 'S' then opnfcofins else cstpiscofins_aliq_cofins end as cofinsaliq "
                                          "from cstpiscofins join opnf on opnfcod = :0 "
                                          "join emp on empparcod = :1 and empregtribcod = cstpiscofins_regtribcod "
                                          "join est on estprocod = :2 and estempparcod = empparcod and estcstpiscofinscod = cstpiscofins_cod "
                                          "limit 1"),
                           {operacao, empresa, produto});
    TPisCofinsImp r;
    // The default result has an empty CST, which the suggestion tests before it touches PIS and
    // COFINS.
    if (q->vazia()) return r;
    r.CST = q->texto(QStringLiteral("piscst")).trimmed();
    r.AliqPis = q->decimal(QStringLiteral("pisaliq"));
    r.AliqCofins = q->decimal(QStringLiteral("cofinsaliq"));
    return r;
}

void RecalcularImpostoItemImp(TPainelItemImp &p, const QString &coluna, bool importado)
{
    const Decimal v = numTII(p, "nfivl");
    // Rate times base over 100, rounded to two places: a base of 150 at 18 gives 27,00.
    const auto valor = [&p](const char *base, const char *aliquota) { return r2TII(parteTII(numTII(p, aliquota), numTII(p, base))); };
    if (coluna == QLatin1String("nfibcipi")) porTII(p, "nfivlipi", fmt0TII(valor("nfibcipi", "nfialiqipi")));
    // The credit has no base column of its own: the rate applies to the whole item value.
    if (coluna == QLatin1String("nfialiqcredsn")) porTII(p, "nfivlcredicmssn", fmtTII(r2TII(parteTII(numTII(p, "nfialiqcredsn"), v))));
    if (importado) return;
    if (coluna == QLatin1String("nfialiqicms") || coluna == QLatin1String("nfibcicms")) {
        porTII(p, "nfivlicms", fmt0TII(valor("nfibcicms", "nfialiqicms")));
        // The part of the value outside the ICMS base goes to nfivloutros: value 200 with base 150
        // gives 50,00. A base above the value would make it negative, so it stops at zero.
        const Decimal outros = v - numTII(p, "nfibcicms");
        porTII(p, "nfivloutros", fmt0TII(outros.negativo() ? Decimal() : outros));
    } else if (coluna == QLatin1String("nfialiqpis") || coluna == QLatin1String("nfibcpis")) {
        porTII(p, "nfivlpis", fmt0TII(valor("nfibcpis", "nfialiqpis")));
        // The import duty base follows the PIS base here, but nfiimpvlii is not touched by this
        // branch. Its amount needs a further call with nfiimpbcii, which the suggestion makes as
        // its last step.
        porTII(p, "nfiimpbcii", p.value(QStringLiteral("nfibcpis")));
    } else if (coluna == QLatin1String("nfialiqcofins") || coluna == QLatin1String("nfibccofins")) {
        porTII(p, "nfivlcofins", fmt0TII(valor("nfibccofins", "nfialiqcofins")));
    } else if (coluna == QLatin1String("nfiimpaliqii") || coluna == QLatin1String("nfiimpbcii")) {
        porTII(p, "nfiimpvlii", fmt0TII(valor("nfiimpbcii", "nfiimpaliqii")));
    }
}

void SugerirTributacaoItemImp(TPainelItemImp &p, const std::optional<TUltimaEntradaImp> &ultima, const TPisCofinsImp &pisCofins)
{
    const Decimal v = numTII(p, "nfivl");
    const auto recalcular = [&p](const char *coluna) { RecalcularImpostoItemImp(p, QString::fromLatin1(coluna), false); };
    // With a blank item value there is nothing to scale the percentages to, so the last entry is
    // left unused.
    if (ultima && !p.value(QStringLiteral("nfivl")).trimmed().isEmpty()) {
        const TUltimaEntradaImp &u = *ultima;
        porTII(p, "nficfopcod", u.CFOP > 0 ? QString::number(u.CFOP) : QString());
        porTII(p, "nficstcod", u.CST);
        porTII(p, "nfialiqicms", fmtTII(u.AliqICMS));
        // The old proportion is applied to the new value: 75 percent of 400 gives a base of
        // 300,00. The call that follows then fills nfivlicms and sets nfivloutros to 100,00.
        porTII(p, "nfibcicms", fmt0TII(r2TII(parteTII(u.PercBC, v))));
        recalcular("nfibcicms");
        porTII(p, "nficsosncod", u.CSOSN);
        porTII(p, "nfialiqcredsn", fmt0TII(u.AliqCredSN));
        recalcular("nfialiqcredsn");
        porTII(p, "nficstipicod", u.CSTIPI);
        // Just the IPI code and rate are suggested. Its amount is computed when
        // RecalcularImpostoItemImp receives nfibcipi.
        porTII(p, "nfialiqipi", fmt0TII(u.AliqIPI));
        porTII(p, "nficstpiscofinscod", u.CSTPisCofins);
        porTII(p, "nfialiqpis", fmt0TII(u.AliqPis));
        porTII(p, "nfialiqcofins", fmt0TII(u.AliqCofins));
        // The PIS and COFINS bases start as the full item value; the percentages of the last entry
        // serve below, when a base is still zero.
        porTII(p, "nfibcpis", fmtTII(r2TII(v)));
        recalcular("nfibcpis");
        porTII(p, "nfibccofins", fmtTII(r2TII(v)));
        recalcular("nfibccofins");
        porTII(p, "nfivlisento", fmt0TII(r2TII(parteTII(u.PercIsento, v))));
        porTII(p, "nfivloutrasdesp", fmt0TII(parteTII(u.PercOutrasDesp, v)));
    }
    if (!pisCofins.CST.isEmpty()) {
        // Without a last entry both percentages are zero, so an empty base becomes 0,00 and the
        // amounts with it.
        const Decimal percPis = ultima ? ultima->PercBCPis : Decimal(), percCofins = ultima ? ultima->PercBCCofins : Decimal();
        porTII(p, "nficstpiscofinscod", pisCofins.CST);
        porTII(p, "nfialiqpis", fmt0TII(pisCofins.AliqPis));
        // A base already in the panel is kept and only the rate changes, so the amount must be
        // recomputed against the new rate in either case.
        if (numTII(p, "nfibcpis").ehZero()) porTII(p, "nfibcpis", fmt0TII(r2TII(parteTII(percPis, v))));
        recalcular("nfibcpis");
        porTII(p, "nfialiqcofins", fmt0TII(pisCofins.AliqCofins));
        if (numTII(p, "nfibccofins").ehZero()) porTII(p, "nfibccofins", fmt0TII(r2TII(parteTII(percCofins, v))));
        recalcular("nfibccofins");
    }
    // Recomputing nfibcpis already copies this base; the line covers a panel where neither block
    // above ran.
    if (numTII(p, "nfiimpbcii").ehZero()) porTII(p, "nfiimpbcii", p.value(QStringLiteral("nfibcpis")));
    recalcular("nfiimpbcii");
}
