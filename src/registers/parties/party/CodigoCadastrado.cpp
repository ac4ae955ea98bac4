#include "registers/parties/party/CodigoCadastrado.h"

#include "framework/data/Campo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/data/ExcecaoDataSet.h"

namespace {
bool semCodigo(const TCampo &campo)
{
    if (campo.nulo()) return true;
    const QString texto = campo.texto().trimmed();
    return texto.isEmpty() || texto == QLatin1String("0");
}

void recusar(TCampo &campo)
{
    throw TExcecaoDataSet(QStringLiteral("Código \"") + campo.rotulo() + QStringLiteral("\" inexistente!"), &campo, true);
}
} // namespace

void ExigirCodigoCadastrado(TCampo &campo, const QString &sql)
{
    if (semCodigo(campo)) return;
    if (!ExisteRegistro(sql, campo.valor())) recusar(campo);
}

void ExigirCodigoCadastrado(TCampo &campo, const QString &sql, const QVariant &segundo)
{
    if (semCodigo(campo)) return;
    if (!ExisteRegistro(sql, QVariantList{campo.valor(), segundo})) recusar(campo);
}
