#pragma once
// The consultation of vehicles ("Consulta"): every vehicle with its driver and fleet category,
// narrowed by the filters that are filled. Typed values are bound, never pasted.
#include "framework/db/FiltroSQL.h"

#include <QString>

struct TFiltroVeiculos {
    int motorista = 0;   // 0: any
    int categoria = 0;
    QString uf{};        // "": any
    QString placa{};     // part of the plate as stored
    int empresa = 0;
};

// The SELECT without filters ("where 1 = 1 "), to which the filter's text is appended.
extern const QString SQLConsultaVeiculos;
TFiltroSQL FiltroConsultaVeiculos(const TFiltroVeiculos &filtro);
