#include "framework/calendar/Feriados.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/core/Excecao.h"

#include <algorithm>

namespace {

void verificarAno(int ano)
{
    // the computus is Gregorian; feriados keeps the year in four digits
    if (ano < 1583 || ano > 9999) throw Excecao(QStringLiteral("Ano inválido: %1.").arg(ano));
}

void verificarMes(int ano, int mes)
{
    if (ano < 1 || ano > 9999) throw Excecao(QStringLiteral("Ano inválido: %1.").arg(ano));
    if (mes < 1 || mes > 12) throw Excecao(QStringLiteral("Mês inválido: %1.").arg(mes));
}

} // namespace

QDate DomingoPascoa(int ano)
{
    const int a = ano % 19, b = ano / 100, c = ano % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int x = h + l - 7 * m + 114;
    return QDate(ano, x / 31, x % 31 + 1);
}

void GerarFeriadosMoveis(int ano)
{
    verificarAno(ano);
    static const char dono = 0;
    const QString textoAno = QString::number(ano);
    TControleTransacao::Executar(&dono, [&] {
        if (ExisteRegistro(QStringLiteral("select fer_id from feriados where fer_fixo = 'N' and fer_ano = :0 limit 1"), textoAno))
            return;
        const QDate pascoa = DomingoPascoa(ano);
        const struct {
            const char *descricao;
            int dias;
        } festas[] = {{"CARNAVAL", -47}, {"SEXTA-FEIRA SANTA", -2}, {"PASCOA", 0}, {"CORPUS CRISTI", 60}};
        for (const auto &festa : festas) {
            const QDate d = pascoa.addDays(festa.dias);
            // another workstation generating the same year at once: its rows win, ours are skipped
            ExecutarComando(QStringLiteral("insert into feriados (fer_id, fer_desc, fer_fixo, fer_dia, fer_mes, fer_ano) "
                                           "values (nextval('seq_feriados'), :0, 'N', :1, :2, :3) "
                                           "on conflict (fer_ano, fer_desc) where fer_fixo = 'N' do nothing"),
                            {QString::fromLatin1(festa.descricao), QString::number(d.day()), QString::number(d.month()), textoAno});
        }
    });
}

void ExcluirFeriadosAno(int ano)
{
    ExecutarComando(QStringLiteral("delete from feriados where fer_ano = :0"), QString::number(ano));
}

void AtualizarFeriadosMoveis(int anoAtual)
{
    ExcluirFeriadosAno(anoAtual - 2);
    GerarFeriadosMoveis(anoAtual);
    GerarFeriadosMoveis(anoAtual - 1);
    GerarFeriadosMoveis(anoAtual + 1);
}

QList<int> FeriadosMes(int ano, int mes)
{
    verificarMes(ano, mes);
    const QDate inicio(ano, mes, 1);
    const QString textoMes = QString::number(mes), textoAno = QString::number(ano);
    const int segundoDomingo = 15 - inicio.dayOfWeek();
    auto q = AbrirConsulta(QStringLiteral("select cast(fer_dia as integer) as dia from feriados "
                                          "where fer_dia <> '2D' and fer_mes = :0 and (fer_ano is null or fer_ano = :1) "
                                          "union "
                                          "select cast(extract(day from fermv_data) as integer) from feriadosmv "
                                          "where fermv_data >= :2 and fermv_data < :3 "
                                          "union "
                                          "select cast(:4 as integer) from feriados "
                                          "where fer_dia = '2D' and fer_mes = :5 and (fer_ano is null or fer_ano = :6)"),
                           {textoMes, textoAno, QDateTime(inicio, QTime(0, 0)), QDateTime(inicio.addMonths(1), QTime(0, 0)),
                            segundoDomingo, textoMes, textoAno});
    QList<int> dias;
    for (q->primeiro(); !q->eof(); q->proximo()) {
        const int dia = q->inteiro(QStringLiteral("dia"));
        if (dia >= 1 && dia <= inicio.daysInMonth()) dias << dia;   // a 31 in a 30-day month is no day
    }
    std::sort(dias.begin(), dias.end());
    return dias;
}

bool EhFeriado(const QDate &data)
{
    if (!data.isValid()) return false;
    return FeriadosMes(data.year(), data.month()).contains(data.day());
}
