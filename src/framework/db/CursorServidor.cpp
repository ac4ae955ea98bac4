#include "framework/db/CursorServidor.h"

#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"

#include <atomic>
#include <cstdlib>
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
        o.m_res = nullptr;
    }
    return *this;
}

TLoteServidor TLoteServidor::Executar(TBancoDados *banco, const QByteArray &sql)
{
    PGconn *c = banco->pg();
    PGresult *r = banco->preparados().executar(c, sql, 0, nullptr, nullptr, nullptr, nullptr);
    const ExecStatusType st = PQresultStatus(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
        QString erro = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
        if (erro.isEmpty()) erro = QString::fromUtf8(PQerrorMessage(c)).trimmed();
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

bool TLoteServidor::nulo(int campo) const { return !m_res || eof() || PQgetisnull(m_res, m_linha, campo); }

QByteArrayView TLoteServidor::texto(int campo) const
{
    if (nulo(campo)) return {};
    return QByteArrayView(PQgetvalue(m_res, m_linha, campo), PQgetlength(m_res, m_linha, campo));
}

int TLoteServidor::inteiro(int campo) const { return nulo(campo) ? 0 : std::atoi(PQgetvalue(m_res, m_linha, campo)); }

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
}

TLoteServidor TCursorServidor::buscarLote() { return TLoteServidor::Executar(m_banco, m_buscar); }

bool TCursorServidor::proximo()
{
    if (!m_aberto || m_fim) return false;
    if (m_inicio) {
        m_inicio = false;
        m_lote = buscarLote();
    } else {
        m_lote.proximo();
    }
    if (m_lote.eof()) {
        // a short batch was the last one
        if (m_lote.quantidadeLinhas() == m_tamanhoLote) m_lote = buscarLote();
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
    m_aberto = false;
    TConsulta(QStringLiteral("close %1").arg(m_nome), m_banco).executar();
}
