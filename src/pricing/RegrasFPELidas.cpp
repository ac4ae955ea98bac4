#include "pricing/RegrasFPELidas.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/session/Sessao.h"

namespace {
thread_local TRegrasFPELidas *g_regrasFPEAtuais = nullptr;
bool UsaValorNF(const QVariant &v) { return ValorTexto(v) == QLatin1String("S"); }
} // namespace

TRegrasFPELidas::TRegrasFPELidas(int fornecedor, const QList<int> &produtos) : m_empresa(EmpresaAtual), m_fornecedor(fornecedor)
{
    if (fornecedor <= 0) return;
    for (int p : produtos)
        if (p > 0) m_produtos.insert(p);
    if (m_produtos.isEmpty()) return;
    // the statements TFPECusto runs for one product, for all of them
    const QVariantList conf = SelecionarValor(QStringLiteral(
        "select confusafretecustoentr, confusaipicustoentr, confusastcustoentr, confusaoutrasdespcustoentr, "
        "confusaoutrasdespforncustoentr from conf where confempparcod = :0"), m_empresa).toList();
    for (int i = 0; i < 5; ++i) m_usa[i] = conf.size() > i && UsaValorNF(conf[i]);
    const QList<int> lista(m_produtos.cbegin(), m_produtos.cend());
    auto q = AbrirConsulta(QStringLiteral(
        "select fpeprocod, fpefrete, fpeipi, fpest, fpeoutrasdesp, fpeoutrasdespforn, fpefretetipovalor, "
        "fpeipitipovalor, fpesttipovalor, fpeoutrasdesptipovalor, fpeoutrasdespforntipovalor from fpe "
        "where fpeforparcod = :0 and fpeempparcod = :1 and fpeprocod = any(cast(:2 as integer[]))"),
        {fornecedor, m_empresa, ArrayInteirosSQL(lista)});
    for (; !q->eof(); q->proximo()) {
        std::array<TRegraFPE, 5> &r = m_regras[ValorInteiro(q->valor(0))];
        for (int i = 0; i < 5; ++i) {
            r[size_t(i)].valor = ValorDecimal(q->valor(1 + i));
            r[size_t(i)].tipo = ValorTexto(q->valor(6 + i)).trimmed();
        }
    }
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
        custo.UsaFreteNF = s->m_usa[0];
        custo.UsaIPINF = s->m_usa[1];
        custo.UsaSTNF = s->m_usa[2];
        custo.UsaOutrasDespesasNF = s->m_usa[3];
        custo.UsaOutrasDespesasFornecedorNF = s->m_usa[4];
        const auto r = s->m_regras.constFind(produto);
        if (r == s->m_regras.cend()) return true;
        TRegraFPE *regras[] = {&custo.RegraFrete, &custo.RegraIPI, &custo.RegraST, &custo.RegraOutrasDespesas, &custo.RegraOutrasDespesasFornecedor};
        for (size_t i = 0; i < 5; ++i) *regras[i] = (*r)[i];
        return true;
    }
    return false;
}
