#pragma once
// The list of the proposal search: the last 50 proposals (of every company) by creation time,
// with their item count, status text, customer (the registered customer's trade name or
// name, else the name of the customer not registered) and creator. Its filters are bound
// values: the logged user's employee ("Minhas propostas"), pending only ("Pendente"), the
// reference basket and the customer when their codes are above 0. The search pattern is
// always the first value (":0"), searched on the code as the list opens; the search dialog
// rewrites that condition for the column the user types on.
#include "framework/db/FiltroSQL.h"

#include <QString>

struct TFiltrosBuscaPropostaCesta {
    bool minhas = true;      // "Minhas propostas": only the proposals created by the employee
    int funcionario = 0;     // the logged user's employee
    bool pendentes = true;   // "Pendente": status "P" only
    int cesta = 0;           // reference basket; 0: any
    int cliente = 0;         // registered customer; 0: any
};

// The list SELECT with the pattern bound first.
TFiltroSQL SQLBuscaPropostaCesta(const TFiltrosBuscaPropostaCesta &f, const QString &padrao);

// The describe and list questions of the filters "Cesta Básica" and "Cliente".
QString SQLDescricaoCestaBusca();
QString SQLListaCestaBusca();
QString SQLDescricaoClienteBusca();
QString SQLListaClienteBusca();

inline const QString kStatusAprovadaBusca = QStringLiteral("Aprovada");
