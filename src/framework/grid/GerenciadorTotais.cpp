/*
 * Keeps a running total per field as rows are added or taken off, which TCatalogoCampo then reads
 * by field.
 */
#include "framework/grid/GerenciadorTotais.h"

#include "framework/data/Campo.h"

TCampoTotal &TGerenciadorTotais::Adicionar(TCampo *campo, int tipo)
{
    for (auto &i : m_itens)
        if (i->Campo == campo) return *i;
    // Held by pointer, so a reference returned earlier stays valid when the vector grows.
    m_itens.push_back(std::make_unique<TCampoTotal>());
    m_itens.back()->Campo = campo;
    m_itens.back()->Tipo = tipo;
    return *m_itens.back();
}

void TGerenciadorTotais::Aplicar(int sinal)
{
    for (auto &i : m_itens) {
        // A null field adds zero to a sum but still counts: rows 10 and null give sum 10, count 2.
        const Decimal parcela = i->Tipo == ttContagem ? Decimal(1) : (i->Campo && !i->Campo->nulo() ? i->Campo->decimal() : Decimal());
        i->Total = sinal > 0 ? i->Total + parcela : i->Total - parcela;
    }
}

void TGerenciadorTotais::SomarRegistro() { Aplicar(1); }
void TGerenciadorTotais::SubtrairRegistro() { Aplicar(-1); }

void TGerenciadorTotais::Zerar()
{
    for (auto &i : m_itens) i->Total = Decimal();
}

Decimal TCatalogoCampo::Total(const TCampo *campo) const
{
    Decimal t;
    for (const auto &i : m_totais.Itens())
        if (i->Campo == campo) t = t + i->Total;
    return t;
}
