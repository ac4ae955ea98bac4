#pragma once
// The one database transaction, owned by the object that starts it: only that owner
// commits or rolls back, so a save that calls another saver runs as one transaction.
#include "framework/core/Excecao.h"

#include <functional>

class TBancoDados;
class TConsulta;

// What a save says when, tried again, it still met another station's save of the same rows
// (a deadlock or a serialization failure every time): nothing of it was written.
inline const QString kMensagemGravacaoConcorrente = QStringLiteral("Outro usuário está gravando os mesmos produtos; tente de novo.");

class ErroGravacaoConcorrente : public Excecao {
public:
    ErroGravacaoConcorrente() : Excecao(kMensagemGravacaoConcorrente) {}
};

class TControleTransacao {
public:
    TControleTransacao() = delete;

    static void DefinirDatabase(TBancoDados *banco);
    static TBancoDados *ObterDatabase();
    // A station of its own on the calling thread (the tests' and the load benchmark's
    // stations, each thread with its connection): from then on this thread's queries and
    // transactions are that database's, with an owner and pending work of their own; nullptr
    // gives the thread back to the program's database. The program itself never calls it: its
    // controller is the main thread's and its worker threads do not use it.
    static void DefinirDatabaseDaEstacao(TBancoDados *banco);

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

    // The owned transaction's last statement run with its commit in one round trip
    // (TConsulta::executarEConfirmar): a save whose last statement takes a lock every other
    // station waits for holds it for that statement and the commit, not also for a trip back to
    // the station between them. The owner's ConfirmarTransacao then finds it committed and only
    // runs what waits for the commit. A failure raises as the statement's own would (a commit
    // that failed leaves no transaction to roll back). Outside a transaction owned by `dono`
    // (another owner's, a direct one, none) the statement just runs.
    static void ExecutarEConfirmar(const void *dono, TConsulta &ultimo);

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

    // The one runner that tries a save again. For a save whose whole transaction is
    // `trabalho`, pure database work that starts from its input each time (no question asked,
    // no file written, no message sent inside it; what it shows as saved in memory is given
    // back through AoCancelar). When the controller starts the transaction, a deadlock or a
    // serialization failure (SQLSTATE 40P01, 40001) met anywhere in it, its commit included,
    // rolls it back and runs it again from its start, at most kTentativasConcorrencia times in
    // all, after a short random pause; the last failure raises ErroGravacaoConcorrente with
    // nothing written. Inside a transaction that is already open (another owner's, or one
    // started directly) it runs once under a savepoint (TTransacaoAtomica) and passes every
    // error on: only the whole transaction can be run again, by its owner. Every other runner (Executar, TTransacaoAtomica) runs
    // its work once.
    // Repeticao::UmComando: the work is one statement, itself its transaction (autocommit), run
    // again the same way without a begin and a commit around it.
    static constexpr int kTentativasConcorrencia = 5;
    enum class Repeticao { Transacao, UmComando };
    static void ExecutarRepetindo(const void *dono, const std::function<void()> &trabalho, Repeticao modo = Repeticao::Transacao);
    // Whether an error is another session's save met on the same rows (40P01, 40001).
    static bool ErroDeConcorrencia(const ErroBanco &e);
};
