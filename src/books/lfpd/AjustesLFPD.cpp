// The adjustment codes of records 0450 and E340: per code, an amount summed over the items of
// the standard selection under the code's CFOP list, each item rounded to cents.
#include "books/lfpd/ContextoLFPD.h"

#include "books/lfpd/ListasCFOPLFPD.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"


namespace {

// Bound as references, so no text is copied during static initialisation, when strings defined in
// another file may not be built yet.
const QString &kIcms = kIcmsItemLFPD;
const QString &kIcmsSt = kIcmsStItemLFPD;
const QString &kTare = kTareItemLFPD;
// Keeps only the items whose product has an est row for the invoice's own company; used for code
// 102 when apuracao is true.
const QString kComEstoque =
    QStringLiteral("and exists (select 1 from est where est.estprocod = nfi.nfiprocod and est.estempparcod = nf.nfempparcod) ");

// The sums of the expressions (fixed texts of this file) over the items under the list.
QList<Decimal> SomarAjusteLFPD(TContextoLFPD &ctx, const QStringList &expressoes, const QList<int> &lista, const QString &extra = QString())
{
    QList<Decimal> r;
    // One somaItens call per expression, with the sums in the order of the expressions; code 599
    // below relies on that order.
    for (const QString &e : expressoes) r << ctx.somaItens(e, lista, SelecaoPadrao, extra);
    return r;
}

Decimal SomarAjusteLFPD(TContextoLFPD &ctx, const QString &expressao, const QList<int> &lista, const QString &extra = QString())
{
    // The explicit QStringList selects the list overload; a bare string would call this function
    // again without end.
    return SomarAjusteLFPD(ctx, QStringList{expressao}, lista, extra).value(0);
}

// The two records spell the text differently, "saídas" when apuracao is true and "saidas" when it
// is false, so the variants must not be merged.
QString DebitoAjusteLFPD(bool apuracao, bool interna)
{
    if (apuracao) return interna ? QStringLiteral("Debito: saídas internas") : QStringLiteral("Debito: saídas interestaduais");
    return interna ? QStringLiteral("Debito: saidas internas") : QStringLiteral("Debito: saidas interestaduais");
}

const QString kDebitoSTInterno = QStringLiteral("Debito: saidas internas com ICMS da substituicao tributaria");
const QString kDebitoSTInterestadual = QStringLiteral("Debito: saidas interestaduais com ICMS da substituicao tributaria");
const QString kCreditoInterno = QStringLiteral("Credito: entradas internas");
const QString kCreditoInterestadual = QStringLiteral("Credito: entradas interestaduais");
const QString kTareDebito = QStringLiteral("Outro debito: pagamento de debito proprio - TARE");
const QString kEstornoEntradas = QStringLiteral("Outros estornos de creditos - Estorno das Entradas");
const QString kEstornoSaidas = QStringLiteral("Outros estornos de debitos - Estorno das Saidas");
const QString kOutrosCreditos = QStringLiteral("Outros créditos");

} // namespace

// True in apuracao asks for the E340 amounts, false for those of 0450. The entries come in
// ascending code order and are not filtered, so a code whose sum is zero is returned too.
QList<TAjusteLFPD> AjustesLFPD(TContextoLFPD &ctx, bool apuracao)
{
    using namespace ListasCFOPLFPD;
    QList<TAjusteLFPD> r;
    // Without tare there are no codes 102, 299 and 599: the result has six entries, or seven with
    // 499.
    if (!ctx.p.tare) {
        r << TAjusteLFPD{QStringLiteral("000"), SomarAjusteLFPD(ctx, kIcms, SaidaInterna()), DebitoAjusteLFPD(apuracao, true)}
          << TAjusteLFPD{QStringLiteral("001"), SomarAjusteLFPD(ctx, kIcms, SaidaInterestadual()), DebitoAjusteLFPD(apuracao, false)}
          << TAjusteLFPD{QStringLiteral("002"), SomarAjusteLFPD(ctx, kIcmsSt, {5403}), kDebitoSTInterno}
          << TAjusteLFPD{QStringLiteral("003"), SomarAjusteLFPD(ctx, kIcmsSt, {6403}), kDebitoSTInterestadual}
          << TAjusteLFPD{QStringLiteral("300"), SomarAjusteLFPD(ctx, kIcms, EntradaInterna()), kCreditoInterno}
          << TAjusteLFPD{QStringLiteral("301"), SomarAjusteLFPD(ctx, kIcms, EntradaInterestadual()), kCreditoInterestadual};
        // This amount is not summed here but taken from the context, so it must be set there
        // before the call.
        if (apuracao) r << TAjusteLFPD{QStringLiteral("499"), ctx.outrosCreditos, kOutrosCreditos};
        return r;
    }
    // The ICMS codes use CFOP lists of their own under tare, while 002 and 003 keep the single
    // CFOPs 5403 and 6403. Codes 001 and 102 also depend on the record: E340 has its own list for
    // each, and for 102 the stock condition too.
    r << TAjusteLFPD{QStringLiteral("000"), SomarAjusteLFPD(ctx, kIcms, TareSaidaInterna()), DebitoAjusteLFPD(apuracao, true)}
      << TAjusteLFPD{QStringLiteral("001"), SomarAjusteLFPD(ctx, kIcms, apuracao ? TareSaidaInterestadualE340() : TareSaidaInterestadual()),
                     DebitoAjusteLFPD(apuracao, false)}
      << TAjusteLFPD{QStringLiteral("002"), SomarAjusteLFPD(ctx, kIcmsSt, {5403}), kDebitoSTInterno}
      << TAjusteLFPD{QStringLiteral("003"), SomarAjusteLFPD(ctx, kIcmsSt, {6403}), kDebitoSTInterestadual}
      << TAjusteLFPD{QStringLiteral("102"),
                     apuracao ? SomarAjusteLFPD(ctx, kTare, TareDebito(), kComEstoque) : SomarAjusteLFPD(ctx, kTare, TareDebito0450()), kTareDebito}
      << TAjusteLFPD{QStringLiteral("299"), SomarAjusteLFPD(ctx, kIcms, TareEntradas()), kEstornoEntradas}
      << TAjusteLFPD{QStringLiteral("300"), SomarAjusteLFPD(ctx, kIcms, TareEntradaInterna()), kCreditoInterno}
      << TAjusteLFPD{QStringLiteral("301"), SomarAjusteLFPD(ctx, kIcms, TareEntradaInterestadual()), kCreditoInterestadual};
    if (apuracao) {
        // Here 599 is the ICMS alone; the other branch adds a share of the ST, so the two records
        // can differ for the same period.
        r << TAjusteLFPD{QStringLiteral("499"), ctx.outrosCreditos, kOutrosCreditos}
          << TAjusteLFPD{QStringLiteral("599"), SomarAjusteLFPD(ctx, kIcms, TareSaidas()), kEstornoSaidas};
    } else {
        // the outputs' ICMS, plus a hundredth of their ST ICMS when they carry any
        const QList<Decimal> s = SomarAjusteLFPD(ctx, {kIcms, kIcmsSt}, TareSaidas());
        // With an ICMS sum of 1000 and an ST sum of 250, st is 2.5 and code 599 comes to 1002.5. A
        // zero or negative ST sum adds nothing.
        const Decimal st = s.value(1) > Decimal(0) ? s.value(1) / Decimal(100) : Decimal(0);
        r << TAjusteLFPD{QStringLiteral("599"), s.value(0) + st, kEstornoSaidas};
    }
    return r;
}
