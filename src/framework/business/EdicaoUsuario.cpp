/*
 * Sets, clears and reads the "being edited" marker kept in the customer's or the order's own row.
 * Taking the marker is a conditional update followed by a read through UsuarioEditando, and that
 * read decides the answer. Both functions choose the table with ehCliente, so the same kind text
 * has to be passed to each.
 */
#include "framework/business/EdicaoUsuario.h"

#include "framework/db/BancoDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"

namespace {
bool ehCliente(const QString &tipo) { return tipo.compare(QLatin1String("cliente"), Qt::CaseInsensitive) == 0; }
} // namespace

bool MarcarEdicaoUsuario(bool marcar, const QString &tipo, int codigo, int usuario)
{
    const bool cliente = ehCliente(tipo);
    // Clearing resets the user code and leaves the session column as it was; readers look for a
    // code above 0, so the old session has no effect.
    if (!marcar) {
        ExecutarComando(cliente ? QStringLiteral("update cli set cliusuparcodalterando =0 where cliparcod =:0")
                                : QStringLiteral("update pv set pvusuparcodalterando =0 where pvcod =:0"),
                        codigo);
        return true;
    }
    // one statement checks and takes the marker, so two users cannot both take it; a marker
    // whose holder is no longer connected is free
    const int sessao = TControleTransacao::ObterDatabase()->sessao();
    // The marker can be taken when it is null or 0, when this user already has it, or when its
    // session is gone. A second call by the same user therefore succeeds and stores the current
    // session.
    ExecutarComando(cliente ? QStringLiteral("update cli set cliusuparcodalterando =:0, clisessaoalterando =:1 where cliparcod =:2 "
                                             "and (coalesce(cliusuparcodalterando,0) in (0,:0) or not f_sessao_viva(clisessaoalterando))")
                            : QStringLiteral("update pv set pvusuparcodalterando =:0, pvsessaoalterando =:1 where pvcod =:2 "
                                             "and (coalesce(pvusuparcodalterando,0) in (0,:0) or not f_sessao_viva(pvsessaoalterando))"),
                    {usuario, sessao, codigo});
    // The update reports nothing here, so the holder is read back. If user 7 holds the record in a
    // live session and user 12 asks, the row stays at 7 and 12 gets false.
    return UsuarioEditando(tipo, codigo) == usuario;
}

int UsuarioEditando(const QString &tipo, int codigo)
{
    return ValorInteiro(SelecionarValor(
        ehCliente(tipo)
            ? QStringLiteral("select cliusuparcodalterando from cli where cliparcod = :0 and cliusuparcodalterando>0 "
                             "and f_sessao_viva(clisessaoalterando)")
            : QStringLiteral("select pvusuparcodalterando from pv where pvcod = :0 and pvusuparcodalterando>0 "
                             "and f_sessao_viva(pvsessaoalterando)"),
        codigo));
}
