#pragma once
// The price columns a book offers (lpclp), as the book window edits them with the book:
// every column of the register in day-count order, offered or not, with the book's
// percentage over its price, discount, financial percentage and extension in days.
#include "framework/core/Decimal.h"

#include <QString>
#include <vector>

struct TColunaLivro {
    int coluna = 0;
    QString descricao;
    int dias = 0;
    bool oferecida = false;
    Decimal percentual;   // lpclpperc: over the book price
    Decimal desconto;     // lpclpdesc
    Decimal financeiro;   // lpclppercfin
    int prorrogacao = 0;  // lpclpprorrog
};

// Every column, offered ones with the book's values (book 0: none offered).
std::vector<TColunaLivro> LerColunasLivro(int livro);
// Writes the offered columns of the book and removes the others, in the caller's transaction.
void GravarColunasLivro(int livro, const std::vector<TColunaLivro> &colunas);
