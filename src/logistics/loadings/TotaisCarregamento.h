#pragma once
// The totals of a loading: its orders (those with a loaded value), their loaded value, the
// gross weight and the volume of what is loaded of their items, and the deliveries (orders
// whose fiscal operation is a sale, "VE"). One SELECT reads them; the windows that put
// orders in or take them out keep the totals on screen with AtualizarTotais.
#include "framework/core/Decimal.h"

#include <QString>

struct TTotaisCarregamento {
    int Qtde = 0;
    Decimal Valor;
    Decimal Peso;
    Decimal Volume;   // read as a whole number (halves to the even one)
    int Entregas = 0;
};

// The SELECT of the totals (":0" loading, ":1" company): qtde, valor, peso, volume, entregas.
extern const QString SQLTotaisCarregamento;

TTotaisCarregamento LerTotaisCarregamento(int carcod, int empresa);

// One order added ("i") to the totals, or taken off them (any other operation).
void AtualizarTotais(TTotaisCarregamento &totais, const QString &operacao, int entregas, const Decimal &volume, const Decimal &peso,
                     const Decimal &valor);

// A value rounded to a whole number, halves to the even neighbour (2,5 → 2; 3,5 → 4).
Decimal ArredondarMetadePar(const Decimal &valor);
