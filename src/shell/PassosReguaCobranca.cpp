/*
 * Adds or changes one step of the collection rule in a dataset, with the number of days as its
 * key.
 */
#include "shell/PassosReguaCobranca.h"

#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/core/Excecao.h"
#include "framework/text/TratamentoTexto.h"

int DiasPassoRegua(const QString &dias)
{
    const QString digitos = ApenasNumeros(dias);
    bool ok = false;
    const int n = digitos.toInt(&ok);
    // Empty text and a number beyond the int range both fail the conversion and give -1; "10 dias"
    // gives 10.
    return ok ? n : -1;
}

bool LocalizarPassoRegua(TDataSet &passos, int dias)
{
    return dias >= 0 && passos.ativo() && passos.localizar(QStringLiteral("confreguacob_dias"), dias);
}

void GravarPassoRegua(TDataSet &passos, const QString &dias, const QString &mensagem, const QString &sms)
{
    const int n = DiasPassoRegua(dias);
    if (n < 0) throw Excecao(QStringLiteral("Informe a quantidade de dias do passo da régua de cobrança."));
    // An edit left open is dropped before the search, so its values do not end up in this step.
    if (passos.editando()) passos.cancelar();
    if (LocalizarPassoRegua(passos, n)) passos.editar();
    else passos.acrescentar();
    try {
        passos.campo(QStringLiteral("confreguacob_dias")).definirValor(n);
        passos.campo(QStringLiteral("confreguacob_mensagem")).definirValor(mensagem);
        passos.campo(QStringLiteral("confreguacob_sms")).definirValor(sms);
        passos.gravar();
    } catch (...) {
        // Takes the dataset out of the unfinished edit before the caller gets the error.
        passos.cancelar();
        throw;
    }
}
