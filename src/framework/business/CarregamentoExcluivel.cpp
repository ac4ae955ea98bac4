/*
 * Reads the company's setting first, which decides the list of blocking statuses, then looks for
 * the loading in one of them.
 */
#include "framework/business/CarregamentoExcluivel.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

bool CarregamentoExcluivel(int carregamento, int empresa)
{
    const bool excluiMapeado =
        ValorTexto(SelecionarValor(QStringLiteral("select confexccarmap from conf where confempparcod=:0"), EmpresaAtual))
            .trimmed()
        == QLatin1String("S");
    const QString bloqueados = excluiMapeado ? QStringLiteral("'FT'") : QStringLiteral("'FT','MP'");
    // A code with no row in car matches nothing, so the answer is true for it as well.
    return !ExisteRegistro(
        QStringLiteral("select carsta from car where carcod=:0 and carempparcod=:1 and carsta in (") + bloqueados + u')',
        {carregamento, empresa});
}
