/*
 * Wraps a step so that no exception leaves it, then either hands it to the transaction controller
 * to run after the commit or runs it at once. The same wrapper serves both paths, so a failure
 * ends up in the log either way.
 */
#include "framework/db/PassoAposConfirmar.h"

#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/ControleTransacao.h"
#include "framework/db/TransacaoAtomica.h"

#include <QDebug>

namespace {

void ExecutarPassoRegistrandoFalha(const QString &nome, const std::function<void()> &passo)
{
    try {
        TBancoDados *banco = TControleTransacao::ObterDatabase();
        if (banco && banco->emTransacao()) {
            // If passo throws, this unit's destructor rolls back to its savepoint before the catch
            // clauses below log the failure.
            TTransacaoAtomica transacao(banco);
            passo();
            transacao.confirmar();
        } else {
            passo();
        }
    } catch (const Excecao &e) {
        qWarning().noquote() << QStringLiteral("%1 (após a gravação) falhou: %2").arg(nome, e.mensagem());
    } catch (const std::exception &e) {
        qWarning().noquote() << QStringLiteral("%1 (após a gravação) falhou: %2").arg(nome, QString::fromUtf8(e.what()));
    } catch (...) {
        qWarning().noquote() << QStringLiteral("%1 (após a gravação) falhou.").arg(nome);
    }
}

} // namespace

void ExecutarAposConfirmar(const QString &nome, std::function<void()> passo)
{
    if (!passo) return;
    // The lambda holds copies of the name and the step, since it may run after this call has
    // returned.
    if (TControleTransacao::AoConfirmar([nome, passo] { ExecutarPassoRegistrandoFalha(nome, passo); })) return;
    ExecutarPassoRegistrandoFalha(nome, passo);
}
