#include "framework/calendar/FeriadosCalendario.h"

void TFeriadosCalendario::Carregar(std::vector<TRegistroFeriado> feriados)
{
    m_todos = std::move(feriados);
    m_filtrados.clear();
}

bool TFeriadosCalendario::valeNoMes(const TRegistroFeriado &f, int mes, int ano)
{
    return f.fer_mes.toInt() == mes && (f.fer_ano_inteiro() == 0 || f.fer_ano_inteiro() == ano);
}

void TFeriadosCalendario::FiltrarMes(int mes, int ano)
{
    m_filtrados.clear();
    for (const TRegistroFeriado &f : m_todos)
        if (valeNoMes(f, mes, ano)) m_filtrados.push_back(f);
}

QStringList TFeriadosCalendario::LinhasMemo() const
{
    QStringList linhas;
    for (const TRegistroFeriado &f : m_filtrados) linhas << f.fer_dia + QStringLiteral(" - ") + f.fer_desc;
    return linhas;
}

const TRegistroFeriado *TFeriadosCalendario::FeriadoDaData(const QDate &data) const
{
    for (const TRegistroFeriado &f : m_todos)
        if (valeNoMes(f, data.month(), data.year()) && f.fer_dia == QString::number(data.day())) return &f;
    return nullptr;
}

TRegistroFeriado TFeriadosCalendario::RegistroParaData(const QDate &data, bool &existente) const
{
    if (const TRegistroFeriado *f = FeriadoDaData(data)) {
        existente = true;
        return *f;
    }
    existente = false;
    TRegistroFeriado novo = TDMFeriado::NovoFeriado();
    novo.fer_dia = QString::number(data.day());
    novo.fer_mes = QString::number(data.month());
    return novo;
}
