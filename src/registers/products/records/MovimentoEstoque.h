#pragma once
// One stock movement of a product in a company, as every module posts it: the sixteen values
// of f_insert_estmv, bound, inside the caller's transaction when one is open. The server locks
// the stock row, keeps the stock before the movement and moves quantity x multiplier base
// units by nature ("E"/"S") and class ("G" estqtde, "C" estqtdecont, "GC" both); bad input
// (nature, class, a quantity not above 0) is raised with nothing written.
#include "framework/core/Decimal.h"

#include <QList>
#include <QString>

struct TMovimentoEstoque {
    int empresa = 0;
    int produto = 0;
    int embalagem = 0;              // uvecod
    QString descricaoEmbalagem;     // uvedes
    QString unidade;                // uveun
    Decimal multiplicador = 1;      // base units per packaging (0 counts as 1)
    QString natureza;               // "E" entry, "S" exit
    QString especie;                // "G", "C" or "GC"
    Decimal quantidade;             // in packagings, above 0
    QString origem;                 // the calling window's title text
    QString historico;
    int documento = 0;              // 0 for none
    int funcionario = 0;            // employee code of the user
    int parceiro = 0;               // party of the document, 0 for none
    int operacao = 0;               // fiscal operation, 0 for none
    QString tipo;                   // movement kind, empty for none
};

// Posts the movement (f_insert_estmv); answers the stock of the class after it.
Decimal LancarMovimentoEstoque(const TMovimentoEstoque &m);

// Posts the movements in one statement, in the list's order (each as LancarMovimentoEstoque
// posts one: a movement finds the stock the ones before it left), after locking all their
// stock rows in ascending (company, product) order.
void LancarMovimentosEstoque(const QList<TMovimentoEstoque> &movimentos);
