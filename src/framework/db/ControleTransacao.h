#pragma once
// The one database transaction, owned by the object that starts it: only that owner
// commits or rolls back, so a save that calls another saver runs as one transaction.
#include <functional>

class TBancoDados;

class TControleTransacao {
public:
    TControleTransacao() = delete;

    static void DefinirDatabase(TBancoDados *banco);
    static TBancoDados *ObterDatabase();

    static void IniciarTransacao(const void *dono);
    static void ConfirmarTransacao(const void *dono);
    static void CancelarTransacao(const void *dono);
    static const void *Dono();

    // Work that may only happen once the owned transaction is durable (rows applied under it
    // marked as applied): run after its commit, dropped when it is rolled back. False (and
    // nothing kept) when no transaction is owned through the controller.
    static bool AoConfirmar(std::function<void()> acao);
    // Work that gives back what a piece of the owned transaction changed in memory (typed rows
    // shown as saved) when the transaction is rolled back; dropped at the commit. False (and
    // nothing kept) when no transaction is owned through the controller.
    static bool AoCancelar(std::function<void()> acao);

    // Runs the work inside the owner's transaction: start, work, commit; on any
    // exception roll back (when owned) and raise it again.
    template <typename F>
    static void Executar(const void *dono, F &&trabalho)
    {
        IniciarTransacao(dono);
        try {
            trabalho();
        } catch (...) {
            CancelarTransacao(dono);
            throw;
        }
        ConfirmarTransacao(dono);
    }
};
