#include "framework/db/ControleTransacao.h"

#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/TransacaoAtomica.h"

#include <QDebug>

#include <chrono>
#include <random>
#include <thread>
#include <utility>
#include <vector>

namespace {

struct EstadoControle {
    TBancoDados *banco = nullptr;
    const void *dono = nullptr;
    std::vector<std::function<void()>> aoConfirmar;
    std::vector<std::function<void()>> aoCancelar;
    bool confirmadaComUltimo = false;   // committed with its last statement (ExecutarEConfirmar)
};

// the program's (the main thread's), and a station thread's own when it set one
EstadoControle g_estadoPrograma;
thread_local EstadoControle t_estadoEstacao;
thread_local bool t_estacaoPropria = false;

EstadoControle &EstadoControleAtual() { return t_estacaoPropria ? t_estadoEstacao : g_estadoPrograma; }

} // namespace

void TControleTransacao::DefinirDatabase(TBancoDados *banco)
{
    EstadoControle &e = EstadoControleAtual();
    e.banco = banco;
    e.dono = nullptr;
    e.aoConfirmar.clear();
    e.aoCancelar.clear();
}

void TControleTransacao::DefinirDatabaseDaEstacao(TBancoDados *banco)
{
    t_estadoEstacao = EstadoControle{};
    t_estadoEstacao.banco = banco;
    t_estacaoPropria = banco != nullptr;
}

TBancoDados *TControleTransacao::ObterDatabase() { return EstadoControleAtual().banco; }
const void *TControleTransacao::Dono() { return EstadoControleAtual().dono; }

bool TControleTransacao::AoConfirmar(std::function<void()> acao)
{
    EstadoControle &e = EstadoControleAtual();
    if (!e.banco || e.dono == nullptr || !acao) return false;
    e.aoConfirmar.push_back(std::move(acao));
    return true;
}

bool TControleTransacao::AoCancelar(std::function<void()> acao)
{
    EstadoControle &e = EstadoControleAtual();
    if (!e.banco || e.dono == nullptr || !acao) return false;
    e.aoCancelar.push_back(std::move(acao));
    return true;
}

void TControleTransacao::IniciarTransacao(const void *dono)
{
    EstadoControle &e = EstadoControleAtual();
    if (!e.banco || e.dono != nullptr) return;
    if (e.banco->emTransacao()) return; // a direct transaction is running: its code ends it
    e.banco->iniciarTransacao();
    e.dono = dono;
}

void TControleTransacao::ConfirmarTransacao(const void *dono)
{
    EstadoControle &e = EstadoControleAtual();
    if (!e.banco || e.dono == nullptr || e.dono != dono) return;
    e.dono = nullptr;
    auto acoes = std::move(e.aoConfirmar);
    e.aoConfirmar.clear();
    auto desfazer = std::move(e.aoCancelar);
    e.aoCancelar.clear();
    const bool confirmada = std::exchange(e.confirmadaComUltimo, false);
    try {
        if (!confirmada) e.banco->confirmarTransacao();   // a failed commit raises and the work is dropped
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
    // the transaction is durable from here: an action that fails is logged and the next ones
    // still run, in their order; nothing after the commit turns the save into a failure
    for (auto &acao : acoes) {
        try {
            acao();
        } catch (const Excecao &erro) {
            qWarning().noquote() << QStringLiteral("Ação após a gravação falhou: %1").arg(erro.mensagem());
        } catch (const std::exception &erro) {
            qWarning().noquote() << QStringLiteral("Ação após a gravação falhou: %1").arg(QString::fromUtf8(erro.what()));
        } catch (...) {
            qWarning().noquote() << QStringLiteral("Ação após a gravação falhou.");
        }
    }
}

void TControleTransacao::ExecutarEConfirmar(const void *dono, TConsulta &ultimo)
{
    EstadoControle &e = EstadoControleAtual();
    if (!e.banco || e.dono == nullptr || e.dono != dono || !e.banco->emTransacao()) {
        ultimo.executar();
        return;
    }
    ultimo.executarEConfirmar();
    e.confirmadaComUltimo = true;
}

void TControleTransacao::CancelarTransacao(const void *dono)
{
    EstadoControle &e = EstadoControleAtual();
    if (!e.banco || e.dono == nullptr || e.dono != dono) return;
    e.dono = nullptr;
    e.confirmadaComUltimo = false;
    e.aoConfirmar.clear();
    auto desfazer = std::move(e.aoCancelar);
    e.aoCancelar.clear();
    if (e.banco->emTransacao()) e.banco->cancelarTransacao();
    // latest first; a failure here never hides the rollback's cause
    for (auto it = desfazer.rbegin(); it != desfazer.rend(); ++it) {
        try {
            (*it)();
        } catch (...) {
        }
    }
}

bool TControleTransacao::ErroDeConcorrencia(const ErroBanco &e)
{
    return e.sqlstate() == QLatin1String("40P01") || e.sqlstate() == QLatin1String("40001");
}

void TControleTransacao::ExecutarRepetindo(const void *dono, const std::function<void()> &trabalho, Repeticao modo)
{
    EstadoControle &e = EstadoControleAtual();
    // inside an open transaction: once, as a unit of its own (a savepoint), its owner decides
    if (!e.banco || e.dono != nullptr || e.banco->emTransacao()) {
        TTransacaoAtomica unidade(e.banco);
        trabalho();
        unidade.confirmar();
        return;
    }
    thread_local std::minstd_rand sorteio(unsigned(std::hash<std::thread::id>()(std::this_thread::get_id())));
    for (int tentativa = 1;; ++tentativa) {
        try {
            if (modo == Repeticao::UmComando) trabalho();
            else Executar(dono, trabalho);
            return;
        } catch (const ErroBanco &erro) {
            if (!ErroDeConcorrencia(erro) || dynamic_cast<const ErroConexaoPerdida *>(&erro)) throw;
            // a failed commit leaves no transaction; one a nested runner left open is ended here
            if (e.banco->emTransacao()) e.banco->cancelarTransacao();
            if (tentativa >= kTentativasConcorrencia) throw ErroGravacaoConcorrente();
        }
        // the other session ends meanwhile; a pause of its own keeps two stations from meeting
        // again in step
        std::this_thread::sleep_for(std::chrono::milliseconds(5 * tentativa + int(sorteio() % 20)));
    }
}
