#pragma once
// A query read through a server-side cursor on a connection of its own, in a worker thread,
// inside the snapshot of the caller's transaction (exported with pg_export_snapshot, taken up
// with SET TRANSACTION SNAPSHOT, as pg_dump's parallel workers do): the server computes it while
// the caller reads something else on its own connection. The worker fetches the batches ahead,
// a few at most, and hands each over whole; the caller reads them row by row as the server's
// text (TCursorServidor). An error of the worker is raised by the read that reaches it.
//
// The caller's transaction must be REPEATABLE READ (or SERIALIZABLE) and stay open until this
// cursor is closed or destroyed (the export's snapshot lives as long as it).
#include "framework/db/CursorServidor.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <thread>

class TBancoDados;

class TCursorParalelo {
public:
    // sql: one SELECT with ":0", ":1"... parameters; preparacao: statements run in the worker's
    // transaction before the cursor is declared ("set local work_mem = ...").
    TCursorParalelo(QString sql, QVariant argumentos, int tamanhoLote, TBancoDados *banco, QStringList preparacao = {});
    ~TCursorParalelo();
    TCursorParalelo(const TCursorParalelo &) = delete;
    TCursorParalelo &operator=(const TCursorParalelo &) = delete;

    // Exports the caller's snapshot and starts the worker; returns at once.
    void abrir();
    // The next row (false at the end); waits for its batch.
    bool proximo();
    // Whether proximo() will answer without waiting for the worker (a row or the end at hand).
    bool proximoSemEspera();
    // Stops the worker (it ends its transaction and its connection) and waits for it.
    void fechar() noexcept;

    bool nulo(int campo) const { return m_lote.nulo(campo); }
    QByteArrayView texto(int campo) const { return m_lote.texto(campo); }
    int inteiro(int campo) const { return m_lote.inteiro(campo); }

    struct Estado;

private:
    QString m_sql;
    QVariant m_argumentos;
    int m_tamanhoLote;
    TBancoDados *m_banco;
    QStringList m_preparacao;
    std::shared_ptr<Estado> m_estado;
    std::thread m_worker;
    TLoteServidor m_lote;
    bool m_comLote = false;
    bool m_fim = false;
};
