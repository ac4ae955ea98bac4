#include "finance/titles/receivables/ThreadSelecionar.h"

#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"

#include <QAtomicInt>

namespace {
QAtomicInt conexoesSelecionar;
}

TThreadSelecionar::TThreadSelecionar(TFiltroSQL consulta, QString parametrosConexao, QObject *pai)
    : QThread(pai), m_consulta(std::move(consulta)), m_parametros(std::move(parametrosConexao))
{
}

void TThreadSelecionar::run()
{
    try {
        TBancoDados banco(QStringLiteral("zv_creceb_%1").arg(conexoesSelecionar.fetchAndAddOrdered(1)));
        banco.definirParametrosConexao(m_parametros);
        banco.conectar();
        try {
            banco.iniciarTransacao();
            TConsulta(QStringLiteral("set transaction read only"), &banco).executar();
            m_resultado = SelecionarCReceb(&banco, m_consulta);
            banco.cancelarTransacao();
        } catch (...) {
            try {
                if (banco.conectado() && banco.emTransacao()) banco.cancelarTransacao();
            } catch (...) {
            }
            banco.desconectar();
            throw;
        }
        banco.desconectar();
    } catch (const Excecao &e) {
        m_erro = e.mensagem();
    } catch (const std::exception &e) {
        m_erro = QString::fromUtf8(e.what());
    }
}
