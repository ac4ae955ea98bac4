#pragma once
// The connection a finance service runs its statements on: the program's database (the
// transaction controller's) unless another workstation's connection is given. Statements
// are parametrised as everywhere (":0", ":1" ...; a QVariantList gives one value each).
#include "framework/db/Consulta.h"
#include "framework/db/FiltroSQL.h"

#include <QVariant>
#include <memory>

class TBancoDados;

class TConexaoServico {
public:
    explicit TConexaoServico(TBancoDados *banco = nullptr);

    TBancoDados *banco() const { return m_banco; }
    // Whether this is the transaction controller's database (its transactions go through
    // TControleTransacao).
    bool doControlador() const;

    // First row's first column, or the typed empty value when there is no row.
    QVariant valor(const QString &sql, const QVariant &argumentos = QVariant()) const;
    std::unique_ptr<TConsulta> abrir(const QString &sql, const QVariant &argumentos = QVariant()) const;
    // Rows touched.
    int executar(const QString &sql, const QVariant &argumentos = QVariant()) const;
    // The server's date and time on this connection.
    QDateTime dataHoraServidor() const;

private:
    TBancoDados *m_banco;
};

// A transaction on the service's connection. On the controller's database it goes through
// TControleTransacao with the service as owner (a caller's running transaction is joined,
// never committed or rolled back here); on another connection a transaction already open
// there is joined, otherwise one is begun and ended here. Not confirmed = rolled back.
class TTransacaoServico {
public:
    TTransacaoServico(const TConexaoServico &conexao, const void *dono);
    ~TTransacaoServico();
    TTransacaoServico(const TTransacaoServico &) = delete;
    TTransacaoServico &operator=(const TTransacaoServico &) = delete;

    void confirmar();
    // True when this transaction is the service's own: its commit made the work durable.
    bool propria() const { return m_propria; }

private:
    const TConexaoServico &m_conexao;
    const void *m_dono;
    bool m_propria = false;
    bool m_aberta = true;
};
