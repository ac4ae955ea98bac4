/*
 * Takes and releases the lock that keeps two users from altering one customer, and words the
 * refusal. The lock lives in the customer's cli row, as user plus session, so a caller pairs each
 * successful TravarEdicaoCliente with a LiberarEdicaoCliente for the same user.
 */
#include "registers/parties/customers/EdicaoCliente.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ControleTransacao.h"

int TravarEdicaoCliente(int cliente, int usuario, TBancoDados *banco)
{
    // one statement checks and takes the lock: a racing user waits for the row and then
    // finds it taken. A lock whose holder is no longer connected (a crashed workstation) is free.
    TBancoDados *conexao = banco ? banco : TControleTransacao::ObterDatabase();
    TConsulta tomar(QStringLiteral("update cli set cliusuparcodalterando = :0, clisessaoalterando = :1 where cliparcod = :2 "
                                   "and (coalesce(cliusuparcodalterando, 0) = 0 or not f_sessao_viva(clisessaoalterando))"),
                    banco);
    tomar.definirParametros(QVariantList{usuario, conexao->sessao(), cliente});
    tomar.executar();
    // One affected row means the lock was free or stale and is now ours.
    if (tomar.linhasAfetadas() == 1) return 0;
    TConsulta dono(QStringLiteral("select coalesce(max(cliusuparcodalterando), -1) from cli where cliparcod = :0"), banco);
    dono.definirParametros(cliente);
    dono.abrir();
    const int codigo = dono.vazia() ? -1 : dono.valor(0).toInt();
    // A 0 here means the holder let go between the two statements. Returned as it is, it would
    // read as "lock taken", so it becomes -1.
    return codigo == 0 ? -1 : codigo;
}

// Matching on the user leaves another holder's lock untouched and returns false.
bool LiberarEdicaoCliente(int cliente, int usuario)
{
    return ExecutarComando(QStringLiteral("update cli set cliusuparcodalterando = 0, clisessaoalterando = 0 "
                                          "where cliparcod = :0 and cliusuparcodalterando = :1"),
                           {cliente, usuario}) == 1;
}

QString NomeParceiro(int parcod)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), parcod)).trimmed();
}

QString MensagemClienteEmEdicao(int usuario)
{
    return QStringLiteral("Este cliente não pode ser alterado pois já está sendo pelo usuário :") + NomeParceiro(usuario) + QStringLiteral("!");
}
