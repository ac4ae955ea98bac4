/*
 * Chooses at construction between a transaction of its own and a savepoint, and ends whichever it
 * opened exactly once. m_aberta guards that single ending: confirmar() and desfazer() both clear
 * it first, so the destructor's rollback does nothing after either.
 */
#include "framework/db/TransacaoAtomica.h"

#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ControleTransacao.h"
#include "framework/core/Excecao.h"

TTransacaoAtomica::TTransacaoAtomica(TBancoDados *banco) : m_banco(banco ? banco : TControleTransacao::ObterDatabase())
{
    if (!m_banco) throw ErroBanco(QStringLiteral("Banco de dados não definido."));
    if (m_banco->emTransacao()) {
        comando("savepoint zv_atomico");
    } else {
        m_banco->iniciarTransacao();
        m_propria = true;
    }
    m_aberta = true;
}

TTransacaoAtomica::~TTransacaoAtomica()
{
    try {
        desfazer();
    } catch (...) {
        // the connection is gone or the server refused: nothing more can be undone here
    }
}

void TTransacaoAtomica::comando(const char *sql)
{
    TConsulta q(QString::fromLatin1(sql), m_banco);
    q.executar();
}

void TTransacaoAtomica::confirmar()
{
    if (!m_aberta) return;
    m_aberta = false;
    if (m_propria) m_banco->confirmarTransacao();
    else comando("release savepoint zv_atomico");
}

void TTransacaoAtomica::desfazer()
{
    if (!m_aberta) return;
    m_aberta = false;
    if (m_propria) {
        // The work inside the unit may already have ended the transaction, leaving nothing to
        // cancel.
        if (m_banco->emTransacao()) m_banco->cancelarTransacao();
    } else {
        comando("rollback to savepoint zv_atomico");
        // Rolling back to a savepoint keeps it defined, so it is released too; a nested unit
        // reuses the name, and the newest savepoint hides the older one until then.
        comando("release savepoint zv_atomico");
    }
}
