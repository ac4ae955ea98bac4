#pragma once
// The workstation's clock set hours away from the database server's for the life of the
// object: the process time zone is moved (TZ), so the machine's local time no longer agrees
// with the server's localtimestamp. The previous zone comes back on destruction.
#include "framework/db/ConsultasSQL.h"

#include <QByteArray>
#include <QDateTime>
#include <cstdlib>
#include <ctime>

class RelogioDeslocado {
public:
    explicit RelogioDeslocado(int horas)
    {
        m_tinha = qEnvironmentVariableIsSet("TZ");
        m_antes = qgetenv("TZ");
        // the server's offset east of UTC in whole hours; POSIX zones count west
        const int servidor = ValorInteiro(SelecionarValor(QStringLiteral("select cast(extract(timezone_hour from now()) as integer)")));
        qputenv("TZ", QByteArray("ZVT") + QByteArray::number(-(servidor + horas)));
        tzset();
    }
    ~RelogioDeslocado()
    {
        if (m_tinha) qputenv("TZ", m_antes);
        else qunsetenv("TZ");
        tzset();
    }
    RelogioDeslocado(const RelogioDeslocado &) = delete;
    RelogioDeslocado &operator=(const RelogioDeslocado &) = delete;

private:
    bool m_tinha = false;
    QByteArray m_antes;
};
