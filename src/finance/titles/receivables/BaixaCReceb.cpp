/*
 * Builds the row query of the settlement window, parses the code list bound to it, asks the
 * database for the interest of a payment date, and does the arithmetic that ties discount,
 * interest and paid value together. The codes and the query serve the loading of the rows; the
 * interest and the arithmetic serve the later edits. No state is kept here: the amounts travel in
 * a TValoresBaixa that is changed in place.
 */
#include "finance/titles/receivables/BaixaCReceb.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Excecao.h"

QString SQLDocumentosBaixaCReceb(bool sugerirJuros)
{
    const QString juros = sugerirJuros ? QStringLiteral("f_calc_juros_total(docempparcod, cast(docdvenc as timestamp), docv, 'J')")
                                       : QStringLiteral("cast(0 as numeric(14,4))");
    // The interest expression is spliced in twice, as docjurosb and inside valor_pag, so a row
    // starts consistent: docv 100, discount 10 and interest 5 give 95. The CASE of dias_atraso
    // reads the stored docdpag, not the now() shown under the same alias.
    return QStringLiteral("select docempparcod, docdevparcod, par.pardes, doccod, cast('' as varchar(1)) as \"check\", doctipo, docsta, docdvenc, docv,"
                          " docnum, doctccod, docbancod, coalesce(docdescb, 0) as docdescb, ") +
           juros + QStringLiteral(" as docjurosb, doc_notafiscal, cast(docv - coalesce(docdescb, 0) + ") + juros +
           QStringLiteral(" as numeric(14,2)) as valor_pag, docnn, docsit, docdsit, docdesc, docjuros, now() as docdpag, docdbai, docag, doccc,"
                          " cast(docobs as varchar(254)) as docobs, cast(docdlan as date) as docdlan, docdsta, docfunparcod, doc_conta_id,"
                          " tctdoc as cob, tcdes as cobranca, bandes as banco, conta_descricao as conta,"
                          " case when docdpag is null then greatest(current_date - cast(docdvenc as date), 0)"
                          " else cast(docdpag as date) - cast(docdvenc as date) end as dias_atraso,"
                          " docobsbol, cast(rca.pardes as varchar(254)) as vend, docdemi, doc_cc_id"
                          " from doc join tc on doctccod = tccod left join conta on doc_conta_id = conta_id"
                          " left join ban on docbancod = bancod left join par on docdevparcod = par.parcod"
                          " left join par rca on rca.parcod = docrcaparcod"
                          " where docempparcod = :0 and doccod = any(cast(:1 as integer[]))"
                          " order by docdvenc, docnum");
}

QList<int> CodigosDocumentosBaixa(const QString &lista)
{
    QList<int> codigos;
    for (const QString &parte : lista.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int c = parte.trimmed().toInt(&ok);
        // One bad piece refuses the whole list. "5,,7" gives 5 and 7 because empty pieces were
        // skipped, while "5,x", "0" or a number too big for an int ends here.
        if (!ok || c <= 0) throw Excecao(QStringLiteral("Código de documento inválido: ") + parte.trimmed());
        codigos << c;
    }
    return codigos;
}

Decimal JurosBaixaCReceb(int empresa, const QDate &vencimento, const Decimal &valor, const QDate &pagamento, TBancoDados *banco)
{
    const QVariant v = TConexaoServico(banco).valor(
        QStringLiteral("select f_calc_juros_total(:0, cast(cast(:1 as date) as timestamp), cast(:2 as numeric), 'J', cast(cast(:3 as date) as timestamp))"),
        QVariantList{empresa, vencimento, QVariant::fromValue(valor), pagamento});
    return v.isNull() ? Decimal() : v.value<Decimal>();
}

void RecalcularValoresBaixa(const QString &coluna, TValoresBaixa &v)
{
    if (coluna == QLatin1String("docdescb") || coluna == QLatin1String("docjurosb")) {
        v.pago = v.valor - v.desconto + v.juros;
    } else if (coluna == QLatin1String("valor_pag")) {
        // With a value of 100, 90 paid gives discount 10 and interest zero, and 120 paid gives
        // interest 20 and discount zero. An equal value leaves both as they were.
        if (v.valor > v.pago) {
            v.desconto = v.valor - v.pago;
            v.juros = Decimal();
        } else if (v.valor < v.pago) {
            v.juros = v.pago - v.valor;
            v.desconto = Decimal();
        }
    }
}
