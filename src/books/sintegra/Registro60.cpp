// Record 60: the fiscal printers' records imported for the period (60M, then the 60A, 60D and
// 60I of the same import, serial and day), the company's printers only.
#include "books/sintegra/CamposSintegra.h"
#include "books/sintegra/ContextoSintegra.h"
#include "books/sintegra/EscritoresSintegra.h"
#include "books/sintegra/LeiautesSintegra.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"

namespace {

// The rate as the layout's four digits (17.00 -> "1700").
QString AliquotaSintegra(const Decimal &aliquota)
{
    // Rounding comes before the integer part is taken, so a fraction of a hundredth is not simply
    // cut off: 7.5 becomes 750 and is written "0750".
    const long long centesimos = (aliquota * Decimal(100)).arredondado(0).parteInteira();
    // The padding below sets a minimum width and never cuts, so a rate of 100.00 (10000) would
    // come out with five digits. Rates that round to a value outside 0.00 to 99.99 stop the
    // writing with an error instead.
    if (centesimos < 0 || centesimos > 9999)
        throw ErroLeiauteFixo(QStringLiteral("A alíquota %1 do registro 60 não cabe em quatro dígitos.").arg(aliquota.paraTexto()));
    return QStringLiteral("%1").arg(centesimos, 4, 10, QLatin1Char('0'));
}

// The tax code written: the code the report had when it was kept, else the rate.
QString SituacaoTributaria60(const QVariant &codigo, const Decimal &aliquota)
{
    // The trim only tests for a blank code. The text itself is kept with its leading spaces, then
    // filled or cut to exactly four characters: "F" becomes "F" and three spaces.
    const QString c = ValorTexto(codigo);
    if (!c.trimmed().isEmpty()) return c.leftJustified(4, u' ', true);
    return AliquotaSintegra(aliquota);
}

// Only a capital "S", with or without spaces around it, counts as marked.
bool Marcado(const QVariant &v) { return ValorTexto(v).trimmed() == QLatin1String("S"); }

// Pads to two digits, so 1 becomes "01"; a longer number is not cut.
QString Tipo(const QVariant &v) { return QStringLiteral("%1").arg(ValorInteiro(v), 2, 10, QLatin1Char('0')); }

// Shared by the 60A, 60D and 60I queries, whose SQL must therefore use :0 for the import, :1 for
// the serial and :2 for the day. The query comes back already open, and the caller walks it from
// the first row.
TConsulta Filhos(TContextoSintegra &ctx, const QString &sql, const QVariant &arqid, const QVariant &serie, const QDate &dia)
{
    TConsulta q(sql, ctx.banco);
    q.definirParametros(QVariantList{arqid, serie, dia});
    q.abrir();
    return q;
}

} // namespace

void EscreverRegistros60(TContextoSintegra &ctx)
{
    // The printers' records count as outputs, so a file of entries alone has none, nor has one
    // limited to certain operations. EscreverRegistros75 tests the same two settings before it
    // adds the printers' products; keep both in step.
    if (ctx.p.direcao == TDirecaoSintegra::Entradas || ctx.p.natureza != TNaturezaSintegra::Totalidade) return;
    // The printer is tested with "exists" and not joined, so a serial registered twice for the
    // company does not repeat its 60M. Both sides are right-trimmed because the serials may carry
    // different padding. The period includes both end days, and the id closes the sort so that
    // ties keep a fixed order.
    TConsulta m(QStringLiteral("select m.sint60m_arqid, m.sint60m_tip, coalesce(m.sint60m_subtip, ''), m.sint60m_dtemi, coalesce(m.sint60m_numserie, ''), "
                               "coalesce(m.sint60m_numordem, 0), coalesce(m.sint60m_modelodocfiscal, ''), coalesce(m.sint60m_contadoridia, 0), "
                               "coalesce(m.sint60m_contadorfdia, 0), coalesce(m.sint60m_contadorz, 0), coalesce(m.sint60m_contadorreinicio, 0), "
                               "coalesce(m.sint60m_valorvendabruta, 0), coalesce(m.sint60m_totalgeral, 0) from sint60m m "
                               "where m.sint60m_dtemi between :0 and :1 and exists (select 1 from ecf where ecf.ecfempparcod = :2 "
                               "and rtrim(ecf.ecfserie) = rtrim(m.sint60m_numserie)) "
                               "order by m.sint60m_numserie, m.sint60m_dtemi, m.sint60m_numordem, m.sint60m_contadorz, m.sint60m_id"),
                ctx.banco);
    m.definirParametros(QVariantList{ctx.p.inicio.date(), ctx.p.fim.date(), ctx.p.empresa});
    m.abrir();
    const TLeiauteFixo &lm = LeiauteSintegra60M(), &la = LeiauteSintegra60A(), &ld = LeiauteSintegra60D(), &li = LeiauteSintegra60I();
    // Each 60M is written together with its 60A, 60D and 60I lines before the next 60M is read,
    // which gives the file its nesting. The child queries are opened anew for every pass.
    for (m.primeiro(); !m.eof(); m.proximo()) {
        // The serial goes to the child queries as the database returned it, since they compare it
        // with a plain "=" and no trimming; numserie below is the text for the lines.
        const QVariant arqid = m.valor(0), serie = m.valor(4);
        const QDate dia = m.valor(3).toDate();
        const QString numserie = ValorTexto(serie);
        // The values are matched to the layout by position, and the valor(n) indexes follow the
        // select list. A column added in the middle of the query shifts every index after it.
        ctx.escreverLinha(lm, MontarLinhaFixa(lm, {Tipo(m.valor(1)), ValorTexto(m.valor(2)), DataFixa(dia), numserie, ValorInteiro(m.valor(5)),
                                                   ValorTexto(m.valor(6)), ValorInteiro(m.valor(7)), ValorInteiro(m.valor(8)),
                                                   ValorInteiro(m.valor(9)), ValorInteiro(m.valor(10)), ValorFixo2(ValorDecimal(m.valor(11))),
                                                   ValorFixo2(ValorDecimal(m.valor(12))), BrancosFixos()}));
        // All four subtypes share this counter, because record 90 gives type 60 a single total.
        ++ctx.contadores.r60;

        TConsulta a = Filhos(ctx, QStringLiteral("select sint60a_tip, coalesce(sint60a_subtip, ''), coalesce(sint60a_staliq, 0), "
                                                 "coalesce(sint60a_totalparcial, 0), sint60a_excluido, sint60a_isento, sint60a_staliqcod from sint60a "
                                                 "where sint60a_arqid = :0 and sint60a_numserie = :1 and sint60a_dtemi = :2 "
                                                 "order by sint60a_numserie, sint60a_dtemi, sint60a_staliq, sint60a_id"),
                             arqid, serie, dia);
        // The order of the tests decides the code: cancelled wins over a kept code, a kept code
        // over the exempt mark, and the rate is the last resort. A row with rate 17 is "CANC" if
        // cancelled, and "1700" if it has neither a kept code nor a mark.
        for (a.primeiro(); !a.eof(); a.proximo()) {
            QString st;
            if (Marcado(a.valor(4))) st = QStringLiteral("CANC");
            else if (!ValorTexto(a.valor(6)).trimmed().isEmpty()) st = SituacaoTributaria60(a.valor(6), Decimal());
            else if (Marcado(a.valor(5))) st = QStringLiteral("I   ");
            else st = AliquotaSintegra(ValorDecimal(a.valor(2)));
            ctx.escreverLinha(la, MontarLinhaFixa(la, {Tipo(a.valor(0)), ValorTexto(a.valor(1)), DataFixa(dia), numserie, st,
                                                       ValorFixo2(ValorDecimal(a.valor(3))), BrancosFixos()}));
            ++ctx.contadores.r60;
        }

        TConsulta d = Filhos(ctx, QStringLiteral("select sint60d_tip, coalesce(sint60d_subtip, ''), coalesce(sint60d_codpro, ''), coalesce(sint60d_qtde, 0), "
                                                 "coalesce(sint60d_valor, 0), coalesce(sint60d_bcicms, 0), coalesce(sint60d_staliq, 0), "
                                                 "coalesce(sint60d_vicms, 0), sint60d_staliqcod from sint60d "
                                                 "where sint60d_arqid = :0 and sint60d_numserie = :1 and sint60d_dtemi = :2 "
                                                 "order by sint60d_numserie, sint60d_dtemi, sint60d_staliq, sint60d_id"),
                             arqid, serie, dia);
        // No cancelled or exempt mark is read for 60D: its tax code is the kept one or else the
        // rate.
        for (d.primeiro(); !d.eof(); d.proximo()) {
            const QString produto = ValorTexto(d.valor(2));
            ctx.escreverLinha(ld, MontarLinhaFixa(ld, {Tipo(d.valor(0)), ValorTexto(d.valor(1)), DataFixa(dia), numserie, produto,
                                                       QuantidadeFixa3(ValorDecimal(d.valor(3))), ValorFixo2(ValorDecimal(d.valor(4))),
                                                       ValorFixo2(ValorDecimal(d.valor(5))), SituacaoTributaria60(d.valor(8), ValorDecimal(d.valor(6))),
                                                       ValorFixo2(ValorDecimal(d.valor(7))), BrancosFixos()}));
            ++ctx.contadores.r60;
            // Kept for EscreverRegistros75, which looks these codes up among trimmed ones; without
            // the trim a padded code would count as another product. The line above still carries
            // the code as read. Record 60 must therefore be written before record 75.
            ctx.produtos60 << produto.trimmed();
        }

        TConsulta i = Filhos(ctx, QStringLiteral("select sint60i_tip, coalesce(sint60i_subtip, ''), coalesce(sint60i_modelodocfiscal, ''), "
                                                 "coalesce(sint60i_numordem, 0), coalesce(sint60i_numitem, 0), coalesce(sint60i_codpro, ''), "
                                                 "coalesce(sint60i_qtde, 0), coalesce(sint60i_valor, 0), coalesce(sint60i_bcicms, 0), "
                                                 "coalesce(sint60i_staliq, 0), coalesce(sint60i_vicms, 0), sint60i_excluido, sint60i_staliqcod from sint60i "
                                                 "where sint60i_arqid = :0 and sint60i_numserie = :1 and sint60i_dtemi = :2 "
                                                 "order by sint60i_numserie, sint60i_dtemi, sint60i_staliq, sint60i_id"),
                             arqid, serie, dia);
        for (i.primeiro(); !i.eof(); i.proximo()) {
            const QString produto = ValorTexto(i.valor(5));
            // Cancellation replaces even a kept code, as in 60A. The query reads no exempt mark,
            // so an exempt item shows as such only through its kept code.
            const QString st = Marcado(i.valor(11)) ? QStringLiteral("CANC") : SituacaoTributaria60(i.valor(12), ValorDecimal(i.valor(9)));
            ctx.escreverLinha(li, MontarLinhaFixa(li, {Tipo(i.valor(0)), ValorTexto(i.valor(1)), DataFixa(dia), numserie, ValorTexto(i.valor(2)),
                                                       ValorInteiro(i.valor(3)), ValorInteiro(i.valor(4)), produto,
                                                       QuantidadeFixa3(ValorDecimal(i.valor(6))), ValorFixo2(ValorDecimal(i.valor(7))),
                                                       ValorFixo2(ValorDecimal(i.valor(8))), st, ValorFixo2(ValorDecimal(i.valor(10))),
                                                       BrancosFixos()}));
            ++ctx.contadores.r60;
            // Cancelled items are added too, since their lines also name the product and record 75
            // has to describe it.
            ctx.produtos60 << produto.trimmed();
        }
    }
}
