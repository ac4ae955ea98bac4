/*
 * Runs a finance service's parametrised statements on one connection, the controller's database
 * unless the caller names another, and throws at construction when neither exists. Parameters are
 * bound before a statement opens or executes. The transaction scope starts or joins a transaction
 * in its constructor and, unless confirmar was reached, undoes its own in the destructor, so an
 * exception between the two leaves nothing half written.
 */
#include "finance/titles/model/ConexaoServico.h"

#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/ControleTransacao.h"

TConexaoServico::TConexaoServico(TBancoDados *banco) : m_banco(banco ? banco : TControleTransacao::ObterDatabase())
{
    if (!m_banco) throw ErroBanco(QStringLiteral("Banco de dados não definido."));
}

bool TConexaoServico::doControlador() const { return m_banco == TControleTransacao::ObterDatabase(); }

std::unique_ptr<TConsulta> TConexaoServico::abrir(const QString &sql, const QVariant &argumentos) const
{
    auto q = std::make_unique<TConsulta>(sql, m_banco);
    q->definirParametros(argumentos);
    q->abrir();
    return q;
}

QVariant TConexaoServico::valor(const QString &sql, const QVariant &argumentos) const
{
    const auto q = abrir(sql, argumentos);
    if (q->quantidadeColunas() == 0) return {};
    // With no row the result is the empty value of column 0's type, so callers can convert it
    // without testing for a row first.
    return q->vazia() ? TConsulta::vazioDoTipo(q->tipoColuna(0)) : q->valorOuVazio(0);
}

int TConexaoServico::executar(const QString &sql, const QVariant &argumentos) const
{
    TConsulta q(sql, m_banco);
    q.definirParametros(argumentos);
    q.executar();
    return q.linhasAfetadas();
}

QDateTime TConexaoServico::dataHoraServidor() const
{
    return valor(QStringLiteral("select localtimestamp")).toDateTime();
}

// Keeps a reference to the connection, not a copy: the TConexaoServico must outlive this object,
// so declare it first in the same scope.
TTransacaoServico::TTransacaoServico(const TConexaoServico &conexao, const void *dono) : m_conexao(conexao), m_dono(dono)
{
    if (m_conexao.doControlador()) {
        TControleTransacao::IniciarTransacao(m_dono);
        // A caller may already hold the controller's transaction; reading the owner back tells
        // whether this one was started here or joined.
        m_propria = TControleTransacao::Dono() == m_dono;
    } else if (!m_conexao.banco()->emTransacao()) {
        m_conexao.banco()->iniciarTransacao();
        m_propria = true;
    }
}

TTransacaoServico::~TTransacaoServico()
{
    if (!m_aberta) return;
    try {
        if (m_conexao.doControlador()) TControleTransacao::CancelarTransacao(m_dono);
        else if (m_propria && m_conexao.banco()->emTransacao()) m_conexao.banco()->cancelarTransacao();
    } catch (...) {
        // the link is gone: the server has ended the transaction itself
    }
}

void TTransacaoServico::confirmar()
{
    if (!m_aberta) return;
    m_aberta = false;
    if (m_conexao.doControlador()) TControleTransacao::ConfirmarTransacao(m_dono);
    else if (m_propria) m_conexao.banco()->confirmarTransacao();
}
