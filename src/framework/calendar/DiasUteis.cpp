/*
 * Decides whether a date is a business day, moves a date forward to the next one, and lists the
 * working days of a month. The two ProximoDiaUtil overloads rest on EhDiaUtil, whereas
 * DiasUteisMes applies its own weekday rule, because only there does the company's Saturday
 * setting count.
 */
#include "framework/calendar/DiasUteis.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/core/Excecao.h"
#include "framework/calendar/Feriados.h"
#include "framework/text/Formatos.h"
#include "framework/session/Sessao.h"

bool EhDiaUtil(bool verificarFeriados, const QDate &data)
{
    // Qt numbers Monday as 1 and Sunday as 7, so above 5 is the weekend; an invalid date is never
    // a business day.
    if (!data.isValid() || data.dayOfWeek() > 5) return false;
    return !(verificarFeriados && EhFeriado(data));
}

QDate ProximoDiaUtil(bool pularFeriados, const QDate &data)
{
    if (!data.isValid()) throw Excecao(QStringLiteral("Data inválida."));
    // a holiday table covering every weekday must not hang the program
    constexpr int limite = 3660;
    QDate d = data;
    for (int i = 0; i <= limite; ++i, d = d.addDays(1))
        if (EhDiaUtil(pularFeriados, d)) return d;
    throw Excecao(QStringLiteral("Nenhum dia útil encontrado a partir de %1.").arg(data.toString(FormatoData)));
}

QDateTime ProximoDiaUtil(bool pularFeriados, const QDateTime &data)
{
    const QDate d = ProximoDiaUtil(pularFeriados, data.date());
    // Adding the day difference to the original value keeps its time: Saturday 14:30 becomes
    // Monday 14:30 when Monday is free.
    return data.addDays(data.date().daysTo(d));
}

QList<int> DiasUteisMes(int ano, int mes)
{
    const QList<int> feriados = FeriadosMes(ano, mes);   // checks the month
    const bool sabado = ValorTexto(SelecionarValor(QStringLiteral("select conf_trab_sabado from conf where confempparcod = :0"),
                                                   EmpresaAtual)) == QLatin1String("S");
    const QDate inicio(ano, mes, 1);
    QList<int> dias;
    for (int dia = 1; dia <= inicio.daysInMonth(); ++dia) {
        const int semana = QDate(ano, mes, dia).dayOfWeek();
        // Any setting other than "S" leaves Saturdays out.
        if (semana == 7 || (semana == 6 && !sabado) || feriados.contains(dia)) continue;
        dias << dia;
    }
    return dias;
}
