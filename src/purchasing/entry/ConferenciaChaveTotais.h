#pragma once
// The checks an entry invoice's header shares between the typed entry and the maintenance of
// an entered one: the NF-e key against the invoice's number and series, and each header
// total against the sum of its items. Each refusal raises ErroCaixaEntrada with the field.
#include "framework/core/Decimal.h"

#include <QString>
#include <vector>

// The key (digits only): "Chave Inválida." (nfechave), the number of the key's digits 26 to
// 34 against numero (nfnum), the series of digits 23 to 25 as a number against serie (nfserie).
void ConferirChaveNumeroSerie(const QString &chave, int numero, const QString &serie);

struct TTotalCabecalhoItens {
    QString campo, rotulo;   // the header column and its display name
    Decimal cabecalho, itens;
};
// The first header total whose "#,##0.00" text differs from its items' sum refuses with
// "Campo :" + name + ". Valor do cabeçalho difere do somatório dos ítens." and both values.
void ConferirTotaisCabecalho(const std::vector<TTotalCabecalhoItens> &totais);
