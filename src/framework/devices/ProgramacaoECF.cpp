/*
 * Turns the texts the printer fills in into lists, and searches such lists for what a coupon has
 * to name. Both readers empty their output first and hand back the code of the call that failed,
 * so a list is filled only after the printer answered 1. The two searches never touch the printer.
 */
#include "framework/devices/ProgramacaoECF.h"

#include "framework/devices/ImpressoraFiscal.h"

int LerAliquotasECF(IImpressoraFiscal &impressora, std::vector<TAliquotaECF> &aliquotas)
{
    aliquotas.clear();
    // The text goes in at its full length, filled with blanks, and trimmed() below drops the
    // padding that is left.
    QString texto(TamanhoAliquotasECF, u' ');
    const int codigo = impressora.RetornoAliquotas(texto);
    if (codigo != 1) return codigo;
    QString iss(TamanhoIndicesISSECF, u' ');
    const int codigoIss = impressora.VerificaIndiceAliquotasIss(iss);
    if (codigoIss != 1) return codigoIss;
    const QStringList indicesIss = iss.trimmed().split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QStringList valores = texto.trimmed().split(QLatin1Char(','), Qt::SkipEmptyParts);
    // An entry's index comes from its place, so a zero entry is skipped but still counted:
    // "1800,0000,0500" gives "01" with 18.00 and "03" with 5.00.
    for (int i = 0; i < valores.size(); ++i) {
        bool ok = false;
        const int centesimos = valores[i].trimmed().toInt(&ok);
        if (!ok || centesimos <= 0) continue;   // an empty position of the table
        TAliquotaECF a;
        a.indice = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        // The match is on the whole text, so the padding to two characters is what lets index 5 be
        // found as "05".
        a.tipo = indicesIss.contains(a.indice) ? u'S' : u'T';
        a.aliquota = Decimal(centesimos) / Decimal(100);
        aliquotas.push_back(a);
    }
    return codigo;
}

int LerFormasPagamentoECF(IImpressoraFiscal &impressora, QStringList &formas)
{
    formas.clear();
    QString texto(TamanhoFormasPagamentoECF, u' ');
    const int codigo = impressora.VerificaFormasPagamento(texto);
    if (codigo != 1) return codigo;
    // Stopping at the first blank slot, not skipping it, keeps each list position equal to the
    // slot number.
    for (int p = 0; p + TamanhoFormaPagamentoECF <= texto.size(); p += TamanhoFormaPagamentoECF) {
        const QString f = texto.mid(p, TamanhoFormaPagamentoECF).trimmed();
        if (f.isEmpty()) break;
        formas << f;
    }
    return codigo;
}

QString IndiceAliquotaICMSECF(const std::vector<TAliquotaECF> &aliquotas, const Decimal &aliquota)
{
    // The rate asked for is rounded to the two decimals the table holds; ISS rates of the same
    // value are passed over.
    for (const TAliquotaECF &a : aliquotas)
        if (a.tipo == u'T' && a.aliquota == aliquota.arredondado(2)) return a.indice;
    return QString();
}

int IndiceFormaPagamentoECF(const QStringList &formas, const QString &descricao)
{
    const QString d = descricao.trimmed();
    // Every form starts with the empty text, so without this test a blank description would pick
    // the first one.
    if (d.isEmpty()) return -1;
    for (int i = 0; i < formas.size(); ++i)
        if (formas[i].trimmed().startsWith(d, Qt::CaseInsensitive)) return i;
    return -1;
}
