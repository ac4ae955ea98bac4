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

// The rows of every file imported before removed, and their dead rows cleared.
inline void RemoverSintegraImportados(int64_t = 0)
{
    for (const int numero : SintegraImportados())
        for (const char *t : {"sint60m", "sint60i"})
            ExecutarComando(QStringLiteral("delete from %1 where %1_arqid = :0").arg(QString::fromLatin1(t)), numero);
    SintegraImportados().clear();
    ExecutarComando(QStringLiteral("vacuum sint60m, sint60i"));
}

} // namespace zvbench
