#pragma once
// A unit of work that is applied whole or not at all. With no transaction open it starts
// one directly on the database (as older windows do) and commits it; inside a transaction
// that someone else opened it works under a savepoint, so a failure undoes only its own
// statements and leaves the outer transaction usable. Not confirmed = rolled back.
class TBancoDados;

class TTransacaoAtomica {
public:
    explicit TTransacaoAtomica(TBancoDados *banco = nullptr);   // default: the controller's database
    ~TTransacaoAtomica();
    TTransacaoAtomica(const TTransacaoAtomica &) = delete;
    TTransacaoAtomica &operator=(const TTransacaoAtomica &) = delete;

    void confirmar();
    void desfazer();
    // True when this unit started the transaction (and so its commit made the work durable).
    bool propria() const { return m_propria; }

private:
    void comando(const char *sql);
    TBancoDados *m_banco;
    bool m_propria = false;
    bool m_aberta = false;
};
