#pragma once
// The statement of management accounts: the settled ("B") cash movements posted to accounts,
// filtered by account group, account and reconciliation period (both days included; "any
// date" adds the unreconciled), with their count and total. Codes are bound, never pasted;
// the total is summed from the very rows listed, so count, total and grid always agree.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>

class TDataSet;

// "Ordenar": "Grupo", "Conta", "Parceiro", "Valor", "Data".
enum class OrdemDemContas { Grupo, Conta, Parceiro, Valor, Data };

struct FiltroDemContas {
    QVariant grupo;   // gc_id; null: every group
    QVariant conta;   // conta_id; null: every account
    QDate inicio, fim;
    bool qualquerData = false;
    OrdemDemContas ordem = OrdemDemContas::Grupo;
    bool crescente = true;
};

struct ConsultaDemContas {
    QString sql;
    QVariantList parametros;
};

ConsultaDemContas MontarDemonstrativoContas(const FiltroDemContas &filtro);

struct ResumoDemContas {
    int quantidade = 0;
    Decimal total;
};

// Opens the dataset on the statement and answers its count and total.
ResumoDemContas SelecionarDemonstrativoContas(TDataSet &ds, const FiltroDemContas &filtro);
// The status panel: "Numero de Mov: " + count + "          Valor Total: " + total "#,##0.00".
QString TextoResumoDemContas(const ResumoDemContas &resumo);
