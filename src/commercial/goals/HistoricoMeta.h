#pragma once
// The sales history and suggested goal of the item selected in the wholesale goal window: one
// statement over the invoiced-sales view sd.vw_fat, from a fixed text with every input bound.
//   the comparison period is the goal's period one month back (a day past the month's end
//   becomes its last day); the quarter window is three months back from the start to the end;
//   peers are matched against the representative the history is about (the item for types 0
//   and 3, the group member for types 1 and 2).
#include "commercial/goals/MetaAtacado.h"

#include <QDate>

struct TParametrosHistoricoMeta {
    TipoMetaAtacado tipo = tmaEmpresaRCA;
    int rca = 0;            // R
    int distribuicao = 0;   // D
    int categoria = 0;      // C
    int empresa = 0;        // E
    QDate inicio, fim;      // I, F
};

// The inputs of the selected item: R, D and C from the type, the member and the item.
TParametrosHistoricoMeta ParametrosHistoricoMeta(TipoMetaAtacado tipo, int membro, int item, int empresa, const QDate &inicio,
                                                 const QDate &fim);
// The comparison period: each date one month back, clamped to the month's last day.
QDate UmMesAntes(const QDate &data);

QString SQLHistoricoMeta();
QVariantList ValoresHistoricoMeta(const TParametrosHistoricoMeta &p);

struct TColunaHistoricoMeta {
    QString campo, titulo;
    bool valor;   // shown as "#,##0.00"
};
// The columns the panel shows, in order.
const QList<TColunaHistoricoMeta> &ColunasHistoricoMeta();
