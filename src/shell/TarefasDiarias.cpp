/*
 * Claims a job's run for the server's date by inserting a row, and does the job's work only where
 * that insert went in. Both jobs reserve, work and confirm inside one transaction on the same
 * connection, so the reservation stands or falls with the work it guards.
 */
#include "shell/TarefasDiarias.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/core/Decimal.h"
#include "framework/db/TransacaoAtomica.h"
#include "shell/MensagensInternas.h"

bool ReservarTarefaDiaria(const QString &tarefa, int empresa, int usuario, TBancoDados *banco)
{
    // a row of another workstation's open transaction makes this insert wait for its end
    TConsulta q(QStringLiteral("insert into tarefadiaria (tdtarefa, tdempparcod, tddata, tdusuparcod)"
                               " values (:0, :1, current_date, :2) on conflict do nothing"),
                banco);
    q.definirParametros(QVariantList{tarefa, empresa, usuario});
    q.executar();
    // On a conflict the insert touches no row, so 0 means the day was already taken and 1 means
    // this call got it.
    return q.linhasAfetadas() == 1;
}

bool BloquearClientesSemVenda(int empresa, int usuario, TBancoDados *banco)
{
    TTransacaoAtomica t(banco);
    if (!ReservarTarefaDiaria(TarefaBloqueioClientes, empresa, usuario, banco)) return false;
    TConsulta dias(QStringLiteral("select confbloqclisemvenda from conf where confempparcod = :0"), banco);
    dias.definirParametros(empresa);
    dias.abrir();
    const int d = dias.vazia() ? 0 : dias.valorOuVazio(0).toInt();
    // With a setting of 90, a last purchase 91 days back is blocked and one 90 days back is not; a
    // null cliducomp counts as today, 0 days. With a setting of 0 no customer is touched, yet the
    // day is still confirmed as used.
    if (d > 0) {
        TConsulta u(QStringLiteral("update cli set clibloq = 'S'"
                                   " where abs(coalesce(cliducomp, current_date) - current_date) > :0"),
                    banco);
        u.definirParametros(d);
        u.executar();
    }
    t.confirmar();
    return true;
}

QString TextoContasAPagar(int quantidade, const QString &totalBR)
{
    return QStringLiteral("Existem %1 títulos vencendo hoje no total de R$ %2.").arg(quantidade).arg(totalBR);
}

bool AvisarContasAPagar(int empresa, int destinatario, TBancoDados *banco)
{
    TConsulta contas(QStringLiteral("select count(doccod) as qtde_doc, round(sum(docv), 2) as total from doc"
                                    " where docsta = 'LA' and doctipo in ('CPF', 'CPO') and docempparcod = :0"
                                    " and cast(docdvenc as date) = current_date"),
                     banco);
    contas.definirParametros(empresa);
    contas.abrir();
    const int quantidade = contas.valorOuVazio(0).toInt();
    // Leaves before the reservation, so payables launched later today can still be announced by a
    // later start.
    if (quantidade == 0) return false;
    const QString texto = TextoContasAPagar(quantidade, ValorDecimal(contas.valorOuVazio(1)).paraTextoBR(2, false));

    TTransacaoAtomica t(banco);
    if (!ReservarTarefaDiaria(TarefaAvisoContasAPagar, empresa, destinatario, banco)) return false;
    TNovaMensagem m;
    m.assunto = QStringLiteral("Boletos em Aberto");
    m.linhas = QStringList{texto};
    m.destinatarios = {destinatario};
    GravarMensagemInterna(RemetenteAvisoSistema, m, banco);
    t.confirmar();
    return true;
}
