#pragma once
// The program's database object ("dbqim"): one Qt SQL connection to PostgreSQL, reached
// through a libpq service name, whose libpq handle our query layer drives directly.
#include "framework/db/ComandosPreparados.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

struct pg_conn;
typedef struct pg_conn PGconn;

class TBancoDados {
public:
    explicit TBancoDados(QString nomeConexao = QStringLiteral("dbqim"));
    ~TBancoDados();
    TBancoDados(const TBancoDados &) = delete;
    TBancoDados &operator=(const TBancoDados &) = delete;

    // The libpq service ("zorvane" or "zorvane_ext"): host, port, database and user come
    // from the service file, the password from .pgpass.
    void definirServico(const QString &servico);
    const QString &servico() const { return m_servico; }
    // Extra libpq keywords ("host=... dbname=..."), used instead of a service when set.
    void definirParametrosConexao(const QString &parametros);

    void conectar();                   // throws ErroBanco with the driver's text
    void desconectar();
    bool conectado() const;
    const QString &nomeConexao() const { return m_nome; }
    QSqlDatabase qt() const { return QSqlDatabase::database(m_nome, false); }

    // The live libpq handle; reconnects once when the link was lost.
    // Throws ErroConexaoPerdida when the server cannot be reached.
    PGconn *pg();
    // Whether a transaction block is open on the connection, whoever opened it.
    bool emTransacao();
    void iniciarTransacao();
    void confirmarTransacao();
    void cancelarTransacao();

    // Values as libpq reports them for this connection (host, port, dbname, user).
    QString parametro(const char *nome);
    // The connection keywords of the live link (host, port, dbname, user, sslmode ...), as
    // "key='value'" pairs, without the password and without the keys named: another login
    // reaches the same database with them.
    QString parametrosAtuais(const QStringList &sem = {});

    // This link's identity while it lives: a random number the connection holds as a
    // session advisory lock (ChaveSessoes, n), taken at connect and again after a reconnect.
    // Session rows and edit markers store it; f_sessao_viva(n) on the server tells whether
    // its holder is still connected, so what a crashed workstation held is free again.
    int sessao();
    static constexpr int ChaveSessoes = 746003;
    // A connection that is not a run of the program (the SQL console's, whose login may take
    // no advisory lock) holds no such number: sessao() is 0. Set before connecting.
    void dispensarSessao() { m_comSessao = false; }

    // A request sent ahead on the link and not answered yet (a cursor's next batch, computed by
    // the server while its reader writes the current one). One at a time: the first statement
    // that wants the link (pg()), or the sender itself, takes the answer through the receiver
    // first, which gets the raw handle. A lost or closed link forgets it unanswered.
    void definirPendente(std::function<void(PGconn *)> receber);
    void receberPendente();

    // The statements prepared on this link (TConsulta runs through it); emptied on reconnect.
    TComandosPreparados &preparados() { return m_preparados; }

private:
    void executarSimples(const char *sql);
    void reservarSessao(PGconn *c);
    TComandosPreparados m_preparados;
    std::function<void(PGconn *)> m_pendente;
    PGconn *m_pg = nullptr;   // the open link's handle, read from the driver once per connect
    int m_sessao = 0;
    bool m_comSessao = true;
    QString m_nome;
    QString m_servico = QStringLiteral("zorvane");
    QString m_parametros;
};
