#pragma once
// The prepared statements of one connection. A statement text run a second time on the link is
// prepared there (libpq's PQprepare) and, from then on, executed by name with its values bound
// (PQexecPrepared): the server parses and plans it once. A text run once goes unnamed, as it
// always did. The cache belongs to one server session: when the link is another (a reconnect, a
// new handle, another backend), it starts empty, so a name is never run on a session that did not
// prepare it, nor with the text of another statement.
#include <QByteArray>
#include <QHash>

struct pg_conn;
typedef struct pg_conn PGconn;
struct pg_result;
typedef struct pg_result PGresult;
typedef unsigned int Oid;

class TComandosPreparados {
public:
    // Runs the statement with its values (the arguments of PQexecParams); answers libpq's result,
    // which the caller clears and checks as it would PQexecParams's.
    PGresult *executar(PGconn *c, const QByteArray &sql, int n, const Oid *tipos, const char *const *valores,
                       const int *tamanhos, const int *formatos);
    // Forgets every prepared statement (the link was closed or reset).
    void limpar();
    int quantidade() const { return int(m_preparados.size()); }

    static constexpr int MaximoPreparados = 256;   // per connection; the least recently used leaves
    static constexpr int MaximoVistos = 4096;      // texts seen once, counted until the second use

private:
    struct Preparado {
        QByteArray nome;
        quint64 uso = 0;
    };
    void conferirSessao(PGconn *c);
    bool abrirEspaco(PGconn *c);
    PGconn *m_conexao = nullptr;
    int m_pid = 0;
    quint64 m_relogio = 0;
    quint64 m_sequencia = 0;
    QHash<QByteArray, Preparado> m_preparados;   // key: text and parameter types
    QHash<QByteArray, int> m_vistos;
};
