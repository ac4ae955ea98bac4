#pragma once
// The SELECTs of the gatehouse window. A loading is offered while either of its gatehouse
// columns is empty and it has an order line with a loaded quantity and an existing packaging;
// ":1" is the current company in all of them.
#include <QString>

// ":0" the loading code: number, creation time, value, vehicle code and description, driver
// code and name, status, orders, weight, volume and the newest gatehouse event (twelve columns).
extern const QString SQLDescricaoCarregamentoPortaria;
// ":0" the code as text pattern: code, number, creation time, status, vehicle, driver.
extern const QString SQLListaCarregamentosPortaria;
// ":0" the occurrence code: description, vehicle code and description, driver code and name,
// service code, description and standard value, company code and name, event and its exit.
extern const QString SQLDescricaoOcorrenciaPortaria;
// ":0" the code as text pattern: the same columns after the code, with their titles.
extern const QString SQLListaOcorrenciasPortaria;
