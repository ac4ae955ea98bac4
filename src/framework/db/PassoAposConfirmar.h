#pragma once
// A step that follows a committed save and is not part of it (the company's reserved stock
// recomputed after an invoice, say). What the save wrote is durable by then, so the step can
// no longer turn it into a failure: its own failure is logged (qWarning, with its name) and
// swallowed, and whatever it left undone is repaired by the next run of the same step.
// With a transaction owned through the controller still open, the step waits for that
// transaction's commit (and is dropped on its rollback); inside a transaction opened directly
// it runs under a savepoint, so its failure leaves that transaction usable; otherwise it runs
// at once, each statement its own transaction.
#include <QString>
#include <functional>

void ExecutarAposConfirmar(const QString &nome, std::function<void()> passo);
