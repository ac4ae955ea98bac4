#pragma once
// The demo CT-e's data as the service loads it to build its XML, with the workstation's INI in
// a folder of its own; a load that fails is the test's failure with the service's message.
#include "edocs/cte/ServicoCTe.h"
#include "framework/core/Excecao.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

inline void CarregarCTeDemonstracao(int cte, TDocumentoCTe &d)
{
    QTemporaryDir pasta;
    TServicoCTe s;
    s.DefinirArquivoIni(pasta.filePath(QStringLiteral("zorvane.ini")));
    s.Configurar();
    try {
        d = s.CarregarCTe(cte);
    } catch (const Excecao &e) {
        FAIL() << e.what();
    }
}
