/*
 * Runs a save callback in a transaction and undoes it if the record is still in edit afterwards.
 */
#include "finance/titles/registers/GravacaoTransacao.h"

#include "framework/data/DataSet.h"
#include "framework/db/ControleTransacao.h"

#include <exception>

namespace {
class GravacaoDesfeita : public std::exception {};
} // namespace

void GravarEmTransacao(const void *dono, TDataSet &registro, const std::function<void()> &gravar)
{
    if (!registro.editando()) return;
    try {
        TControleTransacao::Executar(dono, [&] {
            gravar();
            // Throwing makes Executar roll back; only this private type is swallowed below, so
            // other exceptions reach the caller.
            if (registro.editando()) throw GravacaoDesfeita();
        });
    } catch (const GravacaoDesfeita &) {
    }
}
