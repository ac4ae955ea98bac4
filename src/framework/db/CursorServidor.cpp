/*
 * Reads a query through a server-side cursor and keeps each batch as the raw libpq result, which
 * TLoteServidor owns and frees. TCursorServidor declares the cursor in the caller's transaction
 * and steps through one batch at a time. When batches are asked for ahead, a FETCH is sent without
 * waiting and its answer is registered as pending on the connection; whichever statement next
 * needs the connection receives it into a shared Pedido, where proximoLote finds the rows or the
 * error.
 */
#include "framework/db/CursorServidor.h"

#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"

#include <atomic>
#include <cstdlib>
#include <exception>
#include <libpq-fe.h>

TLoteServidor::~TLoteServidor()
{
    if (m_res) PQclear(m_res);
}

TLoteServidor &TLoteServidor::operator=(TLoteServidor &&o) noexcept
{
    if (this != &o) {
        if (m_res) PQclear(m_res);
        m_res = o.m_res;
        m_linha = o.m_linha;
        // Leaves one owner for the result; otherwise both destructors would clear it.
        o.m_res = nullptr;
    }
    return *this;
}

TLoteServidor TLoteServidor::Executar(TBancoDados *banco, const QByteArray &sql)
{
    PGconn *c = banco->pg();
    return Aceitar(c, banco->preparados().executar(c, sql, 0, nullptr, nullptr, nullptr, nullptr), sql);
}

// Takes ownership of the result on both paths: kept in the batch on success, cleared before the
// raise on failure. A null result has libpq's fatal status, so it fails too, with the message
// taken from the connection.
TLoteServidor TLoteServidor::Aceitar(PGconn *c, PGresult *r, const QByteArray &sql)
{
    const ExecStatusType st = PQresultStatus(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
        QString erro = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
        if (erro.isEmpty()) erro = QString::fromUtf8(PQerrorMessage(c)).trimmed();
        // Copied before PQclear, because the field's text lives inside the result.
        const QString estado = r ? QString::fromUtf8(PQresultErrorField(r, PG_DIAG_SQLSTATE)) : QString();
        PQclear(r);
        if (PQstatus(c) == CONNECTION_BAD) throw ErroConexaoPerdida(QStringLiteral("No response from the backend: ") + erro, estado, QString::fromUtf8(sql));
        throw ErroBanco(erro, estado, QString::fromUtf8(sql));
    }
    TLoteServidor l;
    l.m_res = r;
    return l;
}

int TLoteServidor::quantidadeLinhas() const { return m_res ? PQntuples(m_res) : 0; }

// No result or a position past the last row reads as null, which keeps texto and inteiro from
// asking libpq for a row that isn't there.
bool TLoteServidor::nulo(int campo) const { return !m_res || eof() || PQgetisnull(m_res, m_linha, campo); }

QByteArrayView TLoteServidor::texto(int campo) const
{
    if (nulo(campo)) return {};
    // A view into the result, not a copy: it is valid only until this batch is replaced or
    // destroyed.
    return QByteArrayView(PQgetvalue(m_res, m_linha, campo), PQgetlength(m_res, m_linha, campo));
}

int TLoteServidor::inteiro(int campo) const { return nulo(campo) ? 0 : std::atoi(PQgetvalue(m_res, m_linha, campo)); }

// Shared between the cursor and the pending handler, so the handler still has somewhere to write
// after the cursor has dropped its request.
struct TCursorServidor::Pedido {
    PGconn *conexao = nullptr;
    bool respondido = false;
    TLoteServidor lote;
    std::exception_ptr erro;
};

TCursorServidor::TCursorServidor(QString sql, QVariant argumentos, int tamanhoLote, TBancoDados *banco)
    : m_sql(std::move(sql)), m_argumentos(std::move(argumentos)), m_tamanhoLote(tamanhoLote > 0 ? tamanhoLote : 1000), m_banco(banco)
{
    // the cursor's name is made here, from a counter: never from outside
    static std::atomic<int> contador = 0;
    m_nome = QStringLiteral("zv_cursor_s%1").arg(++contador);
    m_buscar = QStringLiteral("fetch forward %1 from %2").arg(m_tamanhoLote).arg(m_nome).toUtf8();
}

TCursorServidor::~TCursorServidor()
{
    try {
        fechar();
    } catch (...) {
        // the transaction is already gone
    }
}

void TCursorServidor::abrir()
{
    fechar();
    TConsulta declarar(QStringLiteral("declare %1 no scroll cursor for ").arg(m_nome) + m_sql, m_banco);
    declarar.definirParametros(m_argumentos);
    declarar.executar();
    m_aberto = true;
    m_lote = TLoteServidor();
    m_inicio = true;
    m_fim = false;
    // the first batch is on its way while the caller does something else
    if (m_adiantar) enviarPedido();
}

TLoteServidor TCursorServidor::buscarLote() { return TLoteServidor::Executar(m_banco, m_buscar); }

void TCursorServidor::pedirProximo()
{
    // a short batch was the last one
    if (m_adiantar && m_lote.quantidadeLinhas() == m_tamanhoLote) enviarPedido();
}

void TCursorServidor::enviarPedido()
{
    PGconn *c = m_banco->pg();
    // not sent: the batch is fetched when it is wanted
    if (!PQsendQuery(c, m_buscar.constData())) return;
    auto pedido = std::make_shared<Pedido>();
    pedido->conexao = c;
    m_pedido = pedido;
    // The handler holds its own copies of the request and the SQL and never touches the cursor.
    m_banco->definirPendente([pedido, sql = m_buscar](PGconn *conexao) {
        pedido->respondido = true;
        PGresult *r = PQgetResult(conexao);
        // the statement's answer ends with no result
        while (PGresult *mais = PQgetResult(conexao)) PQclear(mais);
        try {
            pedido->lote = TLoteServidor::Aceitar(conexao, r, sql);
        } catch (...) {
            // Kept rather than raised, as another statement may be the one receiving this answer;
            // proximoLote raises it to the cursor's reader.
            pedido->erro = std::current_exception();
        }
    });
}

bool TCursorServidor::loteChegou()
{
    if (!m_pedido || m_pedido->respondido) return true;
    PGconn *c = m_pedido->conexao;
    // what the server sent so far, read without waiting; a broken link answers at once
    return !PQconsumeInput(c) || !PQisBusy(c);
}

bool TCursorServidor::proximoSemEspera()
{
    if (!m_aberto || m_fim) return true;
    // In a full batch of 1000, index 998 has two rows remaining and answers at once; index 999 has
    // one, so the answer depends on the request. A short batch needs no further fetch.
    if (!m_inicio && (m_lote.restantes() > 1 || m_lote.quantidadeLinhas() < m_tamanhoLote)) return true;
    return m_pedido && loteChegou();
}

TLoteServidor TCursorServidor::proximoLote()
{
    if (!m_pedido) return buscarLote();
    // Moving the pointer out clears m_pedido, so a failure below leaves no stale request behind.
    const std::shared_ptr<Pedido> pedido = std::move(m_pedido);
    m_banco->receberPendente();
    if (!pedido->respondido) throw ErroConexaoPerdida(QStringLiteral("No response from the backend"));
    if (pedido->erro) std::rethrow_exception(pedido->erro);
    return std::move(pedido->lote);
}

bool TCursorServidor::proximo()
{
    if (!m_aberto || m_fim) return false;
    if (m_inicio) {
        m_inicio = false;
        m_lote = proximoLote();
        // Asked for only once the new batch is in m_lote, whose size tells whether another can
        // follow.
        pedirProximo();
    } else {
        m_lote.proximo();
    }
    if (m_lote.eof()) {
        // a short batch was the last one
        if (m_lote.quantidadeLinhas() == m_tamanhoLote) {
            m_lote = proximoLote();
            pedirProximo();
        }
        if (m_lote.eof()) {
            m_fim = true;
            return false;
        }
    }
    return true;
}

void TCursorServidor::fechar()
{
    if (!m_aberto) return;
    // Cleared first, so that if closing raises, the destructor does not try it again.
    m_aberto = false;
    // a batch asked for ahead is taken and dropped before the cursor goes
    if (m_pedido) {
        m_pedido.reset();
        m_banco->receberPendente();
    }
    TConsulta(QStringLiteral("close %1").arg(m_nome), m_banco).executar();
}
