#pragma once
// The most memory the test process has held so far (VmHWM of /proc/self/status), in bytes;
// 0 where the system does not tell it.
#include <QByteArray>
#include <QFile>

inline qint64 PicoMemoriaProcesso()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:")) return l.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}
