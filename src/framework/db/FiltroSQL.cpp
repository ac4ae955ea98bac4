#include "framework/db/FiltroSQL.h"

#include "framework/core/Excecao.h"

#include <QRegularExpression>

void ExigirColunaFiltro(const QString &coluna)
{
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    if (!identificador.match(coluna).hasMatch()) throw Excecao(QStringLiteral("Coluna inválida no filtro de seleção: \"%1\".").arg(coluna));
}
