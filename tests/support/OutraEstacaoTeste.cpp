/*
 * Plays a second station on a thread with its own connection. The constructor returns when the
 * commands have run and the transaction is still open, so the caller can then run its competing
 * statement and call concluir last, to learn whether it was seen waiting.
 */
#include "support/OutraEstacaoTeste.h"

#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "support/BancoTeste.h"

#include <chrono>

namespace {

TOutraEstacaoTeste::TComandos ComandosSemParametrosEstacao(const QStringList &comandos)
{
    TOutraEstacaoTeste::TComandos r;
    for (const QString &c : comandos) r.append({c, {}});
    return r;
}

} // namespace

TOutraEstacaoTeste::TOutraEstacaoTeste(const QString &conexao, const TComandos &comandos)
{
    // Asked on the caller's side before the thread starts: on the new connection it would give
    // that connection's own pid.
    m_pidEu = ValorInteiro(SelecionarValor(QStringLiteral("select pg_backend_pid()")));
    m_estacao = std::thread([this, conexao, comandos] {
        auto a = BancoTeste::novaConexao(conexao);
        a->iniciarTransacao();
        for (const auto &[sql, parametros] : comandos) {
            TConsulta q(sql, a.get());
            if (!parametros.isEmpty()) q.definirParametros(parametros);
            q.executar();
        }
        // Set before the commit, so the constructor is released while the locks are still held.
        m_reservou = true;
        m_bloqueado = BancoTeste::aguardarBloqueio(m_pidEu);
        a->confirmarTransacao();
    });
    while (!m_reservou) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

TOutraEstacaoTeste::TOutraEstacaoTeste(const QString &conexao, const QStringList &comandos) : TOutraEstacaoTeste(conexao, ComandosSemParametrosEstacao(comandos)) {}

TOutraEstacaoTeste::TOutraEstacaoTeste(const QString &conexao, std::initializer_list<const char *> comandos)
    : TOutraEstacaoTeste(conexao, [comandos] {
          QStringList r;
          for (const char *c : comandos) r << QString::fromUtf8(c);
          return r;
      }())
{
}

// Joins when concluir was not called, since destroying a joinable std::thread ends the program.
TOutraEstacaoTeste::~TOutraEstacaoTeste()
{
    if (m_estacao.joinable()) m_estacao.join();
}

// The join comes first, so m_bloqueado is final when read; a second call skips it and returns the
// same answer.
bool TOutraEstacaoTeste::concluir()
{
    if (m_estacao.joinable()) m_estacao.join();
    return m_bloqueado;
}
