/*
 * Reads a SELECT a batch at a time through a named server-side cursor. abrir declares it and loads
 * the first batch into m_lote, proximo walks that batch and fetches another when it runs out, and
 * fechar closes the cursor. Without a connection of its own, the object passes itself to the
 * controller as the transaction's owner, so fechar also commits and abandonar rolls back.
 */
#include "framework/db/CursorConsulta.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"

#include <atomic>

namespace {

// The text is also placed inside "select exists (...)", where a semicolon would be a syntax error:
// "select 1 ; " becomes "select 1".
QString semPontoEVirgulaFinal(QString sql)
{
    while (!sql.isEmpty() && (sql.back().isSpace() || sql.back() == u';')) sql.chop(1);
    return sql;
}

} // namespace

TCursorConsulta::TCursorConsulta(QString sql, QVariant argumentos, int tamanhoLote)
    : m_sql(semPontoEVirgulaFinal(std::move(sql))), m_argumentos(std::move(argumentos)),
      m_tamanhoLote(tamanhoLote > 0 ? tamanhoLote : 1000)
{
    // the cursor's name is made here, from a counter: never from outside
    static std::atomic<int> contador = 0;
    m_nome = QStringLiteral("zv_cursor_%1").arg(++contador);
}

TCursorConsulta::TCursorConsulta(QString sql, QVariant argumentos, int tamanhoLote, TBancoDados *banco)
    : m_sql(semPontoEVirgulaFinal(std::move(sql))), m_argumentos(std::move(argumentos)),
      m_tamanhoLote(tamanhoLote > 0 ? tamanhoLote : 1000), m_banco(banco), m_lote(banco)
{
    static std::atomic<int> contadorConexao = 0;
    m_nome = QStringLiteral("zv_cursor_c%1").arg(++contadorConexao);
}

TCursorConsulta::~TCursorConsulta() { abandonar(); }

void TCursorConsulta::abrir()
{
    fechar();
    if (!m_banco) TControleTransacao::IniciarTransacao(this);
    // Set before the declare, because abandonar returns at once on a closed cursor and a failed
    // declare would leave the started transaction open.
    m_aberto = true;
    try {
        TConsulta declarar(QStringLiteral("declare %1 no scroll cursor for ").arg(m_nome) + m_sql, m_banco);
        declarar.definirParametros(m_argumentos);
        declarar.executar();
        m_lote.definirSQL(QStringLiteral("fetch forward %1 from %2").arg(m_tamanhoLote).arg(m_nome));
        buscarLote();
    } catch (...) {
        abandonar();
        throw;
    }
    // abrir already stands on the first row, so the first proximo must not advance.
    m_inicio = true;
    m_fim = false;
}

void TCursorConsulta::buscarLote()
{
    m_lote.executar();
    m_lote.primeiro();
}

bool TCursorConsulta::proximo()
{
    if (!m_aberto || m_fim) return false;
    if (m_inicio) m_inicio = false;
    else m_lote.proximo();
    if (m_lote.eof()) {
        // a short batch was the last one
        if (m_lote.quantidadeLinhas() == m_tamanhoLote) buscarLote();
        if (m_lote.eof()) {
            m_fim = true;
            return false;
        }
    }
    return true;
}

void TCursorConsulta::fechar()
{
    if (!m_aberto) return;
    try {
        TConsulta(QStringLiteral("close %1").arg(m_nome), m_banco).executar();
    } catch (...) {
        abandonar();
        throw;
    }
    m_aberto = false;
    if (!m_banco) TControleTransacao::ConfirmarTransacao(this);
}

void TCursorConsulta::abandonar() noexcept
{
    if (!m_aberto) return;
    m_aberto = false;
    try {
        if (!m_banco && TControleTransacao::Dono() == this) TControleTransacao::CancelarTransacao(this);
        else TConsulta(QStringLiteral("close %1").arg(m_nome), m_banco).executar();   // inside someone else's transaction
    } catch (...) {
        // the transaction is already gone
    }
}

bool TCursorConsulta::vazia()
{
    TConsulta q(QStringLiteral("select exists (") + m_sql + QStringLiteral(")"), m_banco);
    q.definirParametros(m_argumentos);
    q.abrir();
    return !q.valor(0).toBool();
}
