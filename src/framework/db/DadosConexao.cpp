/*
 * Holds one set of connection data for the main database, built on first request from the
 * controller's current connection and kept until discarded, and composes the text that describes
 * the database. A missing connection, database name, host or user raises an exception, while a
 * missing port does not.
 */
#include "framework/db/DadosConexao.h"

#include "framework/db/BancoDados.h"
#include "framework/db/ControleTransacao.h"
#include "framework/core/Excecao.h"
#include "framework/session/Sessao.h"

#include <memory>

namespace {
std::unique_ptr<TDadosConexao> &instancia()
{
    static std::unique_ptr<TDadosConexao> i;
    return i;
}
} // namespace

TDadosConexao::TDadosConexao(TBancoDados *banco)
{
    if (!banco) throw Excecao(QStringLiteral("Não foi encontrado informações da Base de Dados no ODBC."));
    Database = banco->parametro("dbname");
    if (Database.isEmpty()) throw Excecao(QStringLiteral("Não foi encontrado informações da Base de Dados no ODBC."));
    Servername = banco->parametro("host");
    if (Servername.isEmpty()) throw Excecao(QStringLiteral("Não foi encontrado informações do IP do Banco de dados no ODBC."));
    UID = banco->parametro("user");
    if (UID.isEmpty()) throw Excecao(QStringLiteral("Não foi encontrado informações do Usuário do Banco de Dados no ODBC."));
    bool ok = false;
    int p = banco->parametro("port").toInt(&ok);
    // An empty, non-numeric, zero or negative port becomes 5432, PostgreSQL's default.
    Port = ok && p > 0 ? p : 5432;
}

TDadosConexao *ObterDadosConexao()
{
    if (!instancia()) instancia() = std::make_unique<TDadosConexao>(TControleTransacao::ObterDatabase());
    return instancia().get();
}

// Pointers obtained earlier from ObterDadosConexao dangle after this; the next call there builds a
// new object.
void DescartarDadosConexao() { instancia().reset(); }

QString DescricaoBancoDados()
{
    QString nome, servidor, porta;
    if (TBancoDados *b = TControleTransacao::ObterDatabase(); b && b->conectado()) {
        nome = b->parametro("dbname");
        servidor = b->parametro("host");
        porta = b->parametro("port");
    }
    // Assigned even without a connection, so the globals are emptied instead of keeping the
    // previous database's values.
    NomeBanco = nome;
    ServidorBanco = servidor;
    PortaBanco = porta;
    QString r = nome + QStringLiteral(" em ") + servidor;
    if (EhUsuarioZorvane()) r += QStringLiteral(" : ") + porta;
    return r;
}
