/*
 * Turns payroll month codes into names, due dates and advance periods, and reads them back from a
 * list row's text.
 */
#include "finance/titles/payroll/MesesFolha.h"

#include "framework/calendar/DiasUteis.h"
#include "framework/text/MesUtil.h"

int MesCalendarioFolha(int mesCodigo)
{
    if (mesCodigo == 13) return 11;
    if (mesCodigo == 14) return 12;
    return mesCodigo;
}

QString NomeMesFolha(int mesCodigo)
{
    if (mesCodigo == 13) return QStringLiteral("13º Novembro");
    if (mesCodigo == 14) return QStringLiteral("13º Dezembro");
    return TMesUtil::NomeMes(mesCodigo);
}

QString DescricaoFolha(int mesCodigo, int ano) { return NomeMesFolha(mesCodigo) + QStringLiteral(" de ") + QString::number(ano); }

// The day advances before it is tested, which leaves the first out. For June 2024, 1 July is a
// Monday, so without holidays the result is Friday, 5 July.
QDate VencimentoFolha(int ano, int mes)
{
    QDate dia = mes >= 12 ? QDate(ano + 1, 1, 1) : QDate(ano, mes + 1, 1);
    for (int contados = 0; contados < 4;) {
        dia = dia.addDays(1);
        if (EhDiaUtil(true, dia)) ++contados;
    }
    return dia;
}

TPeriodoFolha PeriodoAdiantamentosFolha(int ano, int mesCodigo)
{
    const QDate primeiro(ano, MesCalendarioFolha(mesCodigo), 1);
    // Stepping back from the next month's first day handles month lengths: February 2024 ends on
    // the 29th.
    return {QDateTime(primeiro, QTime(0, 0, 0)), QDateTime(primeiro.addMonths(1).addDays(-1), QTime(23, 59, 59))};
}

bool LerMesDisponivel(const QString &cod, int &ano, int &mesCodigo)
{
    bool okAno = false, okMes = false;
    ano = cod.left(4).toInt(&okAno);
    mesCodigo = cod.mid(7, 2).trimmed().toInt(&okMes);
    return okAno && okMes && mesCodigo >= 1 && mesCodigo <= 14;
}
