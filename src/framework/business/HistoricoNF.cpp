#include "framework/business/HistoricoNF.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"

void RegistrarHistoricoNF(int numero, const QString &serie, int parceiro, const QString &status,
                          const QString &observacao, const QDateTime &horario)
{
    static const char dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        ExecutarComando(QStringLiteral("update nfs set nfsdhf =:0 where nfsnfempparcod =:1 and nfsnfparcod =:2 "
                                       "and nfsnfnum = :3 and nfsnfserie =:4 and nfsdhf is null "),
                        {horario, EmpresaAtual, parceiro, numero, serie});
        ExecutarComando(QStringLiteral("Insert into nfs (nfsnfempparcod,nfsnfparcod,nfsnfnum,nfsnfserie,nfsnfsta,"
                                       "nfsdhi,nfsobs,nfsparcod) values (:0,:1,:2,:3,:4,:5,:6,:7)"),
                        {EmpresaAtual, parceiro, numero, serie, status, horario, observacao, ParceiroUsuarioLogado});
    });
}
