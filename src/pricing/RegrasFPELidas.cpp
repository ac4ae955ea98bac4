/*
 * Reads use flags and supplier rules for a list of products once and serves them from a chain of
 * live scopes kept per thread. The constructor puts itself at the head, the destructor takes it
 * off, and Aplicar walks from the newest scope to the oldest. Scopes have to end in reverse order
 * of creation, on the thread that made them.
 */
#include "pricing/RegrasFPELidas.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/session/Sessao.h"

namespace {
thread_local TRegrasFPELidas *g_regrasFPEAtuais = nullptr;
} // namespace

TRegrasFPELidas::TRegrasFPELidas(int fornecedor, const QList<int> &produtos) : m_empresa(EmpresaAtual), m_fornecedor(fornecedor)
{
    if (fornecedor <= 0) return;
    for (int p : produtos)
        if (p > 0) m_produtos.insert(p);
    if (m_produtos.isEmpty()) return;
    // the statements TFPECusto runs for one product, for all of them
    m_usos = TFPECusto::LerUsos(m_empresa);
    const QList<int> lista(m_produtos.cbegin(), m_produtos.cend());
    auto q = AbrirConsulta(QStringLiteral("select fpeprocod, ") + TFPECusto::ColunasRegras +
                               QStringLiteral(" from fpe where fpeforparcod = :0 and fpeempparcod = :1 and fpeprocod = any(cast(:2 as integer[]))"),
                           {fornecedor, m_empresa, ArrayInteirosSQL(lista)});
    for (; !q->eof(); q->proximo()) {
        QVariantList valores;
        for (int i = 1; i <= 10; ++i) valores << q->valor(i);
        m_regras.insert(ValorInteiro(q->valor(0)), TFPECusto::LerRegras(valores));
    }
    // Linked last: if a read above throws, the destructor does not run, and a pointer set earlier
    // would be left dangling.
    m_anterior = g_regrasFPEAtuais;
    g_regrasFPEAtuais = this;
}

TRegrasFPELidas::~TRegrasFPELidas()
{
    if (g_regrasFPEAtuais == this) g_regrasFPEAtuais = m_anterior;
}

bool TRegrasFPELidas::Aplicar(TFPECusto &custo, int produto, int fornecedor)
{
    for (const TRegrasFPELidas *s = g_regrasFPEAtuais; s; s = s->m_anterior) {
        if (s->m_empresa != EmpresaAtual || s->m_fornecedor != fornecedor || !s->m_produtos.contains(produto)) continue;
        custo.usar(s->m_usos);
        const auto r = s->m_regras.constFind(produto);
        // A product without a row still counts as answered: it gets the flags and true.
        if (r != s->m_regras.cend()) custo.aplicar(*r);
        return true;
    }
    return false;
}
