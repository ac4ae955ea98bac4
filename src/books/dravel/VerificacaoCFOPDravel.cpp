/*
 * Looks up the period's CFOPs missing from the ATO COTEPE list and leaves the decision to go on to
 * the caller's callback.
 */
#include "books/dravel/VerificacaoCFOPDravel.h"

#include "books/CFOPsForaDaLista.h"
#include "books/dravel/GruposCFOPDravel.h"

bool VerificarCFOPsAtoCotepe(TBancoDados *banco, const QDate &inicio, const QDate &fim, int empresa,
                             const std::function<bool(const QString &pergunta)> &confirmar)
{
    const auto cfops = CFOPsForaDaLista(banco, empresa, inicio, fim, GruposCFOPDravel::ListaCFOPsAtoCotepe());
    // The lookup has already run here, so its errors surface even without a callback.
    if (cfops.isEmpty() || !confirmar) return true;
    return confirmar(MensagemCFOPsForaDaLista(QStringLiteral("CFOPs não cadastrados para ATO_COTEPE:"), cfops));
}
