#pragma once
// The program's database object ("dbqim"): one Qt SQL connection to PostgreSQL, reached
// through a libpq service name, whose libpq handle our query layer drives directly.
#include <QSqlDatabase>
#include <QString>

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

private:
    void executarSimples(const char *sql);
    QString m_nome;
    QString m_servico = QStringLiteral("zorvane");
    QString m_parametros;
};
