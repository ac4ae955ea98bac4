#pragma once
// The daily jobs that the main window runs when it is created. Each runs once per company
// and server date, whatever the number of workstations starting: the job's row in
// `tarefadiaria` is written in the same transaction as its work, so a second workstation
// waits for the first and then finds the day taken (or, when the first failed, runs it).
#include <QString>

class TBancoDados;

inline const QString TarefaBloqueioClientes = QStringLiteral("BLOQUEAR_CLIENTES_SEM_VENDA");
inline const QString TarefaAvisoContasAPagar = QStringLiteral("AVISAR_CONTAS_A_PAGAR");
// Sender of the messages the system writes by itself.
inline constexpr int RemetenteAvisoSistema = 100;

// Takes today's run of a job for the company inside the caller's open transaction; True
// when this workstation got it.
bool ReservarTarefaDiaria(const QString &tarefa, int empresa, int usuario, TBancoDados *banco = nullptr);

// Blocks every customer whose last purchase lies more than the company's
// confbloqclisemvenda days from today (customers that never bought stay); nothing when the
// setting is 0. True when this call ran the day's job.
bool BloquearClientesSemVenda(int empresa, int usuario, TBancoDados *banco = nullptr);

// When the company has payables (CPF, CPO) launched and due today, writes the message
// "Boletos em Aberto" with their number and total to the recipient. True when it wrote it;
// a day without such payables writes nothing and leaves the day free.
bool AvisarContasAPagar(int empresa, int destinatario, TBancoDados *banco = nullptr);
// The text of that message.
QString TextoContasAPagar(int quantidade, const QString &totalBR);
