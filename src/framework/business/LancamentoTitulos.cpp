/*
 * Holds a plain pointer to the finance implementation and never deletes it, so the wired object
 * must outlive its use.
 */
#include "framework/business/LancamentoTitulos.h"

#include "framework/core/Excecao.h"

namespace {
ILancamentoTitulos *g_lancamentoTitulos = nullptr;
}

void DefinirLancamentoTitulos(ILancamentoTitulos *lancamento) { g_lancamentoTitulos = lancamento; }

ILancamentoTitulos &LancamentoTitulos()
{
    if (!g_lancamentoTitulos) throw Excecao(QStringLiteral("O lançamento de títulos não está disponível."));
    return *g_lancamentoTitulos;
}
