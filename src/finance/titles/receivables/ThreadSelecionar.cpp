/*
 * Runs the list's SELECT on a worker thread and keeps either its rows or the error text. Errors
 * are caught inside run() because an exception must not leave a QThread's run().
 */
#include "finance/titles/receivables/ThreadSelecionar.h"

#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/LeituraConexaoPropria.h"

#include <QAtomicInt>

namespace {
// Atomic, so that each selection gets a distinct connection name even when threads start together.
QAtomicInt conexoesSelecionar;
}

TThreadSelecionar::TThreadSelecionar(TFiltroSQL consulta, QString parametrosConexao, QObject *pai)
    : QThread(pai), m_consulta(std::move(consulta)), m_parametros(std::move(parametrosConexao))
{
}

void TThreadSelecionar::run()
{
    try {
        LerEmConexaoPropria(QStringLiteral("zv_creceb_%1").arg(conexoesSelecionar.fetchAndAddOrdered(1)), m_parametros, false,
                            [this](TBancoDados &banco) {
                                TConsulta(QStringLiteral("set transaction read only"), &banco).executar();
                                m_resultado = SelecionarCReceb(&banco, m_consulta);
                            });
    } catch (const Excecao &e) {
        m_erro = e.mensagem();
    } catch (const std::exception &e) {
        m_erro = QString::fromUtf8(e.what());
    }
}
