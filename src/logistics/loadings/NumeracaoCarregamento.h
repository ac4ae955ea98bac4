#pragma once
// Code and number of a new loading. The code comes from the sequence car_carcod_seq and runs
// over all companies; the number runs per company (f_proximo_carnum: the company's highest
// number plus 1 under a lock held until the saving transaction ends). Both are taken inside
// the transaction that inserts the loading.
#include <QString>

int ProximoCodigoCarregamento();
// Must run inside the transaction that inserts the loading (the lock ends with it).
int ProximoNumeroCarregamento(int empresa);
// The code as the loading windows show it: ten digits ("0000000042").
QString CodigoCarregamentoTexto(int carcod);
