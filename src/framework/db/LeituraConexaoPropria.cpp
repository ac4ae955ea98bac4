/*
 * Opens, uses and closes a local database object within one call, so the reading must not keep the
 * reference it is given.
 */
#include "framework/db/LeituraConexaoPropria.h"

#include "framework/db/BancoDados.h"

void LerEmConexaoPropria(const QString &nome, const QString &parametros, bool semSessao, const std::function<void(TBancoDados &)> &leitura)
{
    TBancoDados banco(nome);
    if (semSessao) banco.dispensarSessao();
    banco.definirParametrosConexao(parametros);
    banco.conectar();
    try {
        banco.iniciarTransacao();
        leitura(banco);
        banco.cancelarTransacao();
    } catch (...) {
        try {
            // A failure of the rollback is dropped, so the rethrow below still carries the first
            // error.
            if (banco.conectado() && banco.emTransacao()) banco.cancelarTransacao();
        } catch (...) {
        }
        banco.desconectar();
        throw;
    }
    banco.desconectar();
}
