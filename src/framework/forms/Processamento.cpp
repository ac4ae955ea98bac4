/*
 * Runs the task synchronously on the calling thread, between showing the locked log window and
 * unlocking it.
 */
#include "framework/forms/Processamento.h"

#include "framework/core/Excecao.h"
#include "framework/forms/FormProcesso.h"

#include <QCoreApplication>
#include <QPushButton>

TProcessamento::TProcessamento(TarefaProcessamento tarefa, QWidget *dono) : m_tarefa(std::move(tarefa)), m_dono(dono)
{
    if (!m_tarefa) throw Excecao(QStringLiteral("O evento de processamento não foi informado"));
}

void TProcessamento::Executar()
{
    auto *janela = new TFormProcesso(m_dono);
    FormProcesso = janela;
    // The window can be destroyed while the task runs, for instance with its owner; the guard then
    // turns null and the window is not touched again.
    QPointer<TFormProcesso> guarda(janela);
    janela->definirExecutando(true);
    janela->show();
    QCoreApplication::processEvents();
    try {
        m_tarefa();
    } catch (...) {
        if (guarda) delete guarda.data();
        throw;
    }
    if (!guarda) return;
    janela->definirExecutando(false);
    if (janela->desistiu()) delete janela;   // given up while it ran: nothing more to read
}
