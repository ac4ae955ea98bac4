#pragma once
// Each test program works on its own copy of the template database (all migrations and
// server functions applied), cloned on first use and dropped when the program ends.
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"

#include <gtest/gtest.h>
#include <QList>
#include <QString>
#include <atomic>
#include <memory>

class BancoTeste {
public:
    // The program's database object on the clone, handed to TControleTransacao.
    static TBancoDados *principal();
    // Another connection to the same clone (a second workstation).
    static std::unique_ptr<TBancoDados> novaConexao(const QString &nome);
    static QString nomeBanco();
    // libpq keywords for a database of the test cluster.
    static QString parametrosConexao(const QString &banco);
    // Writes a service file naming the clone as "zorvane" and "zorvane_ext" and points
    // PGSERVICEFILE at it, for code that connects through the service.
    static QString criarArquivoServico();
    // Drops the clone (at the end of the program).
    static void apagar();
    // Waits (at most limiteMs) until the backend whose pid another thread stores (0 until
    // known) waits on a lock: a race test then lets the holder commit. True when it did.
    static bool aguardarBloqueio(const std::atomic<int> &pid, int limiteMs = 20000);
};

// Base of the tests that use the database.
class TesteComBanco : public ::testing::Test {
protected:
    void SetUp() override { BancoTeste::principal(); }
};

// The count (or any integer) a SELECT of one value answers.
inline int Contar(const QString &sql, const QVariant &argumentos = QVariant())
{
    return ValorInteiro(SelecionarValor(sql, argumentos));
}

// One integer column of every row a SELECT answers, in its order.
inline QList<int> InteirosDaConsulta(const QString &sql, const QVariant &argumentos, const QString &coluna)
{
    TConsulta q(sql);
    q.definirParametros(argumentos);
    q.abrir();
    QList<int> r;
    for (; !q.eof(); q.proximo()) r << q.inteiro(coluna);
    return r;
}
