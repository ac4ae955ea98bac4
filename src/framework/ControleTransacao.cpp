/*
 * Keeps one program-wide transaction with one owner. The first caller to start it becomes the
 * owner; a start, commit or rollback by another caller then does nothing, so nested routines can
 * call all three and only the outermost takes effect.
 */
#include "framework/ControleTransacao.h"

#include "framework/BancoDados.h"

namespace {
TBancoDados *g_banco = nullptr;
const void *g_dono = nullptr;
}

void TControleTransacao::DefinirDatabase(TBancoDados *banco)
{
    g_banco = banco;
    g_dono = nullptr;
}

TBancoDados *TControleTransacao::ObterDatabase() { return g_banco; }
const void *TControleTransacao::Dono() { return g_dono; }

void TControleTransacao::IniciarTransacao(const void *dono)
{
    if (!g_banco || g_dono != nullptr) return;
    if (g_banco->emTransacao()) return; // a direct transaction is running: its code ends it
    g_banco->iniciarTransacao();
    // Set only after the start has returned, so a start that throws leaves no owner behind.
    g_dono = dono;
}

void TControleTransacao::ConfirmarTransacao(const void *dono)
{
    if (!g_banco || g_dono == nullptr || g_dono != dono) return;
    g_dono = nullptr;
    g_banco->confirmarTransacao();
}

void TControleTransacao::CancelarTransacao(const void *dono)
{
    if (!g_banco || g_dono == nullptr || g_dono != dono) return;
    g_dono = nullptr;
    if (g_banco->emTransacao()) g_banco->cancelarTransacao();
}
