#pragma once
// The code lookups of the order window's header: describe (kind 1, the code as ":0") and list
// (kind 2, the pattern as ":0") SELECTs of each code edit. What the order already holds
// (company, customer, rep, average term of the plan, whether the customer is a CPF) travels as
// the values ParametrosLookupPedido gives, bound from ":1" on; only fixed lists of statuses
// are written into the text.
#include <QString>
#include <QVariantList>

// Avalista: any representative standing as guarantor; UF: a state (its code is the text itself).
enum class TCampoLookupPedido { Empresa, Rca, Cliente, Endereco, Cobranca, Plano, Operacao, NotaReferencia, Avalista, UF };

struct TContextoLookupPedido {
    int empresa = 0;
    int cliente = 0;
    int rca = 0;
    int prazoMedio = 0;              // average term of the order's plan
    bool clienteCPF = true;          // no customer yet counts as a CPF: operations selling to CPF only
    QString statusOperacao;          // opnfsta of the order's operation
    bool temItens = false;
};

// " ('C','GC') " when the order's operation is fiscal only ('C') and it already has items,
// else " ('G','GC','C') ": the operation statuses the order may take.
QString FiltroStatusOperacaoPedido(const QString &statusOperacao, bool temItens);

QString SQLLookupPedido(TCampoLookupPedido campo, int tipo, const TContextoLookupPedido &contexto);
QVariantList ParametrosLookupPedido(TCampoLookupPedido campo, const TContextoLookupPedido &contexto);
