/*
 * Splits a total into numbered instalments with due dates, and converts between values,
 * percentages and their display text. CalcularParcelas pairs the two lists by position, so both
 * must hold one entry per instalment. The payment plan functions only look up figures by plan
 * code.
 */
#include "finance/titles/model/CalculoParcelas.h"

#include "framework/calendar/PrazosParcelas.h"
#include "framework/db/ConsultasSQL.h"

QList<Decimal> RatearValorParcelas(int quantidade, const Decimal &total) { return DividirValorParcelas(quantidade, total); }

QList<QDateTime> CalcularVencimentosParcelas(int quantidade, bool mensal, int intervalo, const QDateTime &primeiroVencimento)
{
    QList<QDateTime> datas;
    const QDate primeiro = primeiroVencimento.date();
    for (int i = 0; i < quantidade; ++i) {
        if (!mensal) {
            // Counts from the first date, not the previous one, and keeps its time of day; the
            // monthly branch sets midnight.
            datas << primeiroVencimento.addDays(qint64(i) * intervalo);
            continue;
        }
        // Months count from zero so the division carries the year: November plus 2 gives 12, hence
        // January of the next year. The day comes from the first date each time, so 31/01/2024
        // gives 29/02 and then 31/03, not 29/03.
        const int meses = primeiro.month() - 1 + i;
        const int ano = primeiro.year() + meses / 12;
        const int mes = meses % 12 + 1;
        const int dia = qMin(primeiro.day(), QDate(ano, mes, 1).daysInMonth());
        datas << QDateTime(QDate(ano, mes, dia), QTime(0, 0));
    }
    return datas;
}

std::vector<TParcelaInfo> CalcularParcelas(int quantidade, bool mensal, int intervalo, const Decimal &total,
                                           const QDateTime &primeiroVencimento)
{
    std::vector<TParcelaInfo> parcelas;
    if (quantidade <= 0) return parcelas;
    const QList<Decimal> valores = RatearValorParcelas(quantidade, total);
    const QList<QDateTime> datas = CalcularVencimentosParcelas(quantidade, mensal, intervalo, primeiroVencimento);
    for (int i = 0; i < quantidade; ++i) parcelas.push_back({i + 1, valores[i], datas[i]});
    return parcelas;
}

Decimal PercentualDoTotal(const Decimal &valor, const Decimal &total)
{
    if (total <= Decimal(0)) return {};
    // Multiplies before dividing so that rounding happens once, at the end: 1 of 3 gives 33.3333.
    return (valor * Decimal(100) / total).arredondado(4);
}

QString TextoPercentual(const Decimal &percentual)
{
    // Starts from four decimals and drops zeros while more than two remain: "12,5000" becomes
    // "12,50", and "33,3333" stays whole.
    QString texto = percentual.arredondado(4).paraTextoBR(4, false);
    // trailing zeros beyond the second decimal say nothing
    while (texto.endsWith(QLatin1Char('0')) && texto.indexOf(QLatin1Char(',')) >= 0 && texto.size() - texto.indexOf(QLatin1Char(',')) > 3)
        texto.chop(1);
    return texto;
}

int PrazoMedioPlanoPagamento(int plano)
{
    return ValorInteiro(SelecionarValor(QStringLiteral("select plpgpzmedio from plpg where plpgcod=:0"), plano));
}

int NumeroParcelasPlanoPagamento(int plano) { return QuantidadeParcelasPlano(plano); }
