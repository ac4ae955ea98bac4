#pragma once
// The layouts of a print operation as its register window keeps them: listed in code order,
// added (the database gives the code) and removed. Bad input is refused with a message and
// nothing is written.
#include "printing/GerenciadorImpressao.h"

#include <QList>
#include <QString>

// LayoutsDaOperacao (GerenciadorImpressao.h) lists them in code order.

struct TNovoLayout {
    QString relatorio;   // "Descrição"
    QString tipo;        // "J" or "M"
    bool padrao = false;
    QString arquivo;
};

// Adds a layout to a saved operation; answers its code.
int IncluirLayoutOperacao(int operacao, const TNovoLayout &layout);
// Removes a layout of the operation.
void ExcluirLayoutOperacao(int operacao, int layout);
