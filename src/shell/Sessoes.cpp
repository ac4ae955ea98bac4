#include "shell/Sessoes.h"

#include "framework/ConsultasSQL.h"
#include "framework/Sessao.h"

void RemoverSessaoAtual()
{
    ExecutarComando(QStringLiteral("delete from usuonline where usuonlineusuparcod = :0 and usuonlineempparcod = :1 "),
                    {ParceiroUsuarioLogado, EmpresaAtual});
}
