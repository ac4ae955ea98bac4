#pragma once
// The check the Dravel fiscal file makes before its file is opened: the CFOPs used in the
// period by the company's invoices and missing from `ListaCFOPsAtoCotepe` are shown as a
// question; the file is generated only when there are none or the user answers yes.
#include <QDate>
#include <QString>
#include <functional>

class TBancoDados;

// True when the file is to be generated. confirmar gets the question's text (none given: it
// is generated). A database error propagates to the caller.
bool VerificarCFOPsAtoCotepe(TBancoDados *banco, const QDate &inicio, const QDate &fim, int empresa,
                             const std::function<bool(const QString &pergunta)> &confirmar);
