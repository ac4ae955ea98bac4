#pragma once
// The peak resident memory of one run at a size, each size in a process of its own: the
// benchmark program starts itself again with "--memoria N" (TamanhoMemoria reads it), the
// child runs once at that size and prints its peak in kB (MedirMemoria), the parent reads it
// (PicoEmProcesso). A target then compares the peaks of two sizes.
#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>

namespace zvbench {

inline long PicoMemoriaKB()
{
    struct rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// The size asked of this process by "--memoria N"; 0 when it was not started so.
inline int TamanhoMemoria(int argc, char **argv)
{
    return argc == 3 && std::strcmp(argv[1], "--memoria") == 0 ? std::atoi(argv[2]) : 0;
}

// In the child: one run at the size, then its peak on the standard output.
template <class Execucao>
int MedirMemoria(int tamanho, Execucao executar)
{
    executar(tamanho);
    std::printf("%ld\n", PicoMemoriaKB());
    return 0;
}

// In the parent: the peak of one run at the size in a process of its own; -1 when it failed.
inline double PicoEmProcesso(int tamanho)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memoria"), QString::number(tamanho)});
    if (!p.waitForFinished(-1) || p.exitCode() != 0) return -1;
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed().toDouble();
}

} // namespace zvbench
