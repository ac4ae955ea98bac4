#pragma once
// Connection data of the main database, read back from the libpq connection that the
// service opened (the password stays in .pgpass and is never read here).
#include <QString>

class TBancoDados;

class TDadosConexao {
public:
    explicit TDadosConexao(TBancoDados *banco);
    QString Database;
    QString Servername;
    QString UID;
    QString Password;   // always empty: libpq takes it from .pgpass
    int Port = 5432;
};

// The program-wide instance, created on first use (retried when creation failed).
TDadosConexao *ObterDadosConexao();
void DescartarDadosConexao();

inline QString NomeBanco;
inline QString ServidorBanco;
inline QString PortaBanco;

// "<database> em <server>", with " : <port>" for the built-in login; fills the three texts above.
QString DescricaoBancoDados();
