#pragma once
// Another workstation on its own connection and thread: it opens a transaction, writes its
// statements and holds them until the program under test waits on a lock (the unique index),
// then commits. So two saves of the same code meet in the database as two users' would.
#include "support/BancoTeste.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <future>
#include <libpq-fe.h>
#include <thread>

class OutraEstacao {
public:
    explicit OutraEstacao(QStringList comandos) : m_comandos(std::move(comandos))
    {
        const QByteArray parametros = BancoTeste::parametrosConexao(BancoTeste::nomeBanco()).toUtf8();
        std::promise<bool> pronta;
        m_pronta = pronta.get_future();
        m_thread = std::thread([this, parametros, pronta = std::move(pronta)]() mutable {
            PGconn *c = PQconnectdb(parametros.constData());
            bool ok = PQstatus(c) == CONNECTION_OK && executar(c, "begin");
            for (const QString &sql : m_comandos) ok = ok && executar(c, sql.toUtf8().constData());
            pronta.set_value(ok);
            // commits once another session waits on a lock (or after a while, not to hang a test)
            const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            PGconn *observador = PQconnectdb(parametros.constData());
            while (std::chrono::steady_clock::now() < limite) {
                PGresult *r = PQexec(observador, "select count(*) from pg_stat_activity where datname = current_database() and wait_event_type = 'Lock'");
                const bool esperando = PQresultStatus(r) == PGRES_TUPLES_OK && QByteArray(PQgetvalue(r, 0, 0)).toInt() > 0;
                PQclear(r);
                if (esperando) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            PQfinish(observador);
            m_confirmou = ok && executar(c, "commit");
            PQfinish(c);
        });
    }
    ~OutraEstacao() { terminar(); }

    // Its statements are written (uncommitted).
    bool pronta() { return m_pronta.get(); }
    // Waits for its commit; true when it committed.
    bool terminar()
    {
        if (m_thread.joinable()) m_thread.join();
        return m_confirmou;
    }

private:
    static bool executar(PGconn *c, const char *sql)
    {
        PGresult *r = PQexec(c, sql);
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
        PQclear(r);
        return ok;
    }

    QStringList m_comandos;
    std::future<bool> m_pronta;
    std::thread m_thread;
    bool m_confirmou = false;
};
