#pragma once
// The Sintegra files a benchmark imported (their numbers, GravarArquivoSintegra's answer) and
// their removal before the next import, so each import finds the tables as the first did.
#include "framework/db/ConsultasSQL.h"

#include <QString>
#include <vector>

namespace zvbench {

inline std::vector<int> &SintegraImportados()
{
    static std::vector<int> numeros;   // imported and not yet removed
    return numeros;
}

// The rows of every file imported before removed, and their dead rows cleared. The tables keep
// their emptied pages (no truncation): a truncated table hands its pages' buffers back to the
// server's free list, so an import found as many free buffers as the import before it had
// written, and the larger file after the smaller one evicted (and, in a busy run, wrote) the
// pages the smaller one never had to; kept, the next import refills pages still in memory
// whichever size ran before it.
inline void RemoverSintegraImportados(int64_t = 0)
{
    for (const int numero : SintegraImportados())
        for (const char *t : {"sint60m", "sint60i"})
            ExecutarComando(QStringLiteral("delete from %1 where %1_arqid = :0").arg(QString::fromLatin1(t)), numero);
    SintegraImportados().clear();
    ExecutarComando(QStringLiteral("vacuum (truncate false) sint60m, sint60i"));
}

} // namespace zvbench
