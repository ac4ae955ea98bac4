/*
 * Looks up two texts of the current company's par row, with a new query at each call and no
 * caching.
 */
#include "framework/session/NomeEmpresa.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

QString NomeEmpresa()
{
    return ValorTexto(SelecionarValor(QStringLiteral("Select pardes from par where parcod = :0"), EmpresaAtual));
}

QString NomeFantasiaEmpresa()
{
    return ValorTexto(SelecionarValor(QStringLiteral("Select parfan from par where parcod = :0"), EmpresaAtual));
}
