#include "framework/db/ControleTransacao.h"

#include "framework/db/BancoDados.h"

#include <vector>

namespace {
TBancoDados *g_banco = nullptr;
const void *g_dono = nullptr;
std::vector<std::function<void()>> g_aoConfirmar;
std::vector<std::function<void()>> g_aoCancelar;
}

void TControleTransacao::DefinirDatabase(TBancoDados *banco)
{
    g_banco = banco;
    g_dono = nullptr;
    g_aoConfirmar.clear();
    g_aoCancelar.clear();
}

TBancoDados *TControleTransacao::ObterDatabase() { return g_banco; }
const void *TControleTransacao::Dono() { return g_dono; }

bool TControleTransacao::AoConfirmar(std::function<void()> acao)
{
    if (!g_banco || g_dono == nullptr || !acao) return false;
    g_aoConfirmar.push_back(std::move(acao));
    return true;
}

bool TControleTransacao::AoCancelar(std::function<void()> acao)
{
    if (!g_banco || g_dono == nullptr || !acao) return false;
    g_aoCancelar.push_back(std::move(acao));
    return true;
}

void TControleTransacao::IniciarTransacao(const void *dono)
{
    if (!g_banco || g_dono != nullptr) return;
    if (g_banco->emTransacao()) return; // a direct transaction is running: its code ends it
    g_banco->iniciarTransacao();
    g_dono = dono;
}

void TControleTransacao::ConfirmarTransacao(const void *dono)
{
    if (!g_banco || g_dono == nullptr || g_dono != dono) return;
    g_dono = nullptr;
    auto acoes = std::move(g_aoConfirmar);
    g_aoConfirmar.clear();
    auto desfazer = std::move(g_aoCancelar);
    g_aoCancelar.clear();
    try {
        g_banco->confirmarTransacao();   // a failed commit raises and the work is dropped
    } catch (...) {
        // nothing was kept: what was shown as saved goes back to what was typed
        for (auto it = desfazer.rbegin(); it != desfazer.rend(); ++it) {
            try {
                (*it)();
            } catch (...) {
            }
        }
        throw;
    }
    for (auto &acao : acoes) acao();
}

void TControleTransacao::CancelarTransacao(const void *dono)
{
    if (!g_banco || g_dono == nullptr || g_dono != dono) return;
    g_dono = nullptr;
    g_aoConfirmar.clear();
    auto desfazer = std::move(g_aoCancelar);
    g_aoCancelar.clear();
    if (g_banco->emTransacao()) g_banco->cancelarTransacao();
    // latest first; a failure here never hides the rollback's cause
    for (auto it = desfazer.rbegin(); it != desfazer.rend(); ++it) {
        try {
            (*it)();
        } catch (...) {
        }
    }
}
