#pragma once
// Runs a long task inside the process-log window (FormProcesso), which the user cannot close
// until the task ends. The task writes through FormProcesso->Registrar (or RegistrarProcesso).
#include <QPointer>
#include <QWidget>
#include <functional>

using TarefaProcessamento = std::function<void()>;

class TProcessamento {
public:
    // Raises "O evento de processamento não foi informado" when there is no task.
    TProcessamento(TarefaProcessamento tarefa, QWidget *dono);
    // Shows the log window and runs the task; the window stays open afterwards. When the task
    // raises, the window is closed and the error passed on.
    void Executar();

private:
    TarefaProcessamento m_tarefa;
    QPointer<QWidget> m_dono;
};
