#include "framework/business/EdicaoUsuario.h"

#include "framework/db/ConsultasSQL.h"

namespace {
bool ehCliente(const QString &tipo) { return tipo.compare(QLatin1String("cliente"), Qt::CaseInsensitive) == 0; }
} // namespace

bool MarcarEdicaoUsuario(bool marcar, const QString &tipo, int codigo, int usuario)
{
    const bool cliente = ehCliente(tipo);
    if (!marcar) {
        ExecutarComando(cliente ? QStringLiteral("update cli set cliusuparcodalterando =0 where cliparcod =:0")
                                : QStringLiteral("update pv set pvusuparcodalterando =0 where pvcod =:0"),
                        codigo);
        return true;
    }
    // one statement checks and takes the marker, so two users cannot both take it
    ExecutarComando(cliente ? QStringLiteral("update cli set cliusuparcodalterando =:0 where cliparcod =:1 "
                                             "and coalesce(cliusuparcodalterando,0) in (0,:0)")
                            : QStringLiteral("update pv set pvusuparcodalterando =:0 where pvcod =:1 "
                                             "and coalesce(pvusuparcodalterando,0) in (0,:0)"),
                    {usuario, codigo});
    return UsuarioEditando(tipo, codigo) == usuario;
}

int UsuarioEditando(const QString &tipo, int codigo)
{
    return ValorInteiro(SelecionarValor(
        ehCliente(tipo)
            ? QStringLiteral("select cliusuparcodalterando from cli where cliparcod = :0 and cliusuparcodalterando>0 ")
            : QStringLiteral("select pvusuparcodalterando from pv where pvcod = :0 and pvusuparcodalterando>0 "),
        codigo));
}
