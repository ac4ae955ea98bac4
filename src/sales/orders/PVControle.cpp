/*
 * Keeps an in-memory copy of an order's lines and derives the discount total and the balance check
 * from it. CarregarItens fills the copy from pvi; after that AtualizarItem and RemoverItem change
 * only the copy and pass the recomputed total to IPedido. Nothing here writes to the database.
 */
#include "sales/orders/PVControle.h"

#include "framework/db/ConsultasSQL.h"

#include <algorithm>

void TPVControle::CarregarItens(int pedido, int empresa)
{
    m_itens.clear();
    if (pedido <= 0) return;
    auto q = AbrirConsulta(QStringLiteral("select pviprocod, pviuvecod, pvivltab, pvivlven, pviqtdeatecar from pvi where pvipvcod = :0 and pvipvempparcod = :1"),
                           {pedido, empresa});
    for (q->primeiro(); !q->eof(); q->proximo())
        m_itens.push_back({q->inteiro(QStringLiteral("pviprocod")), q->inteiro(QStringLiteral("pviuvecod")), q->decimal(QStringLiteral("pvivltab")),
                           q->decimal(QStringLiteral("pvivlven")), q->decimal(QStringLiteral("pviqtdeatecar"))});
}

Decimal TPVControle::TotalDesconto() const
{
    Decimal total;
    for (const TPVIBean &i : m_itens) total += i.ValorDesconto();
    return total;
}

// The pointer goes into m_itens, so it must not be kept across a load, an update or a removal.
const TPVIBean *TPVControle::LocalizarItem(int produto, int embalagem) const
{
    const auto it = std::find_if(m_itens.begin(), m_itens.end(), [&](const TPVIBean &i) { return i.produto == produto && i.embalagem == embalagem; });
    return it == m_itens.end() ? nullptr : &*it;
}

void TPVControle::ExcluirItem(int produto, int embalagem)
{
    const auto it = std::find_if(m_itens.begin(), m_itens.end(), [&](const TPVIBean &i) { return i.produto == produto && i.embalagem == embalagem; });
    if (it != m_itens.end()) m_itens.erase(it);
}

void TPVControle::AtualizarItem(int produto, int embalagem, const Decimal &precoTabela, const Decimal &precoVenda, const Decimal &quantidade)
{
    ExcluirItem(produto, embalagem);
    m_itens.push_back({produto, embalagem, precoTabela, precoVenda, quantidade});
    if (m_pedido) m_pedido->AtualizarValorDesconto(TotalDesconto());
}

void TPVControle::RemoverItem(int produto, int embalagem)
{
    ExcluirItem(produto, embalagem);
    if (m_pedido) m_pedido->AtualizarValorDesconto(TotalDesconto());
}

bool TPVControle::DescontoDentroDoSaldo(const Decimal &saldo, const Decimal &percentual) const
{
    Decimal tabela;
    for (const TPVIBean &i : m_itens) tabela += i.precoTabela * i.quantidade;
    // both shown in cents and read back, as the window compares them
    const Decimal desconto = (tabela * percentual / Decimal(100)).arredondado(2);
    return saldo.arredondado(2) - desconto >= Decimal(0);
}

bool DescontoPedidoDentroDoSaldo(int pedido, int empresa, const Decimal &saldo, const Decimal &percentual)
{
    // No window is needed: only AtualizarItem and RemoverItem use it, and both test it for null.
    TPVControle controle(nullptr);
    controle.CarregarItens(pedido, empresa);
    return controle.DescontoDentroDoSaldo(saldo, percentual);
}
