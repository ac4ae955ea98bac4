#pragma once
// Price rules the order windows share over the one price source: which price column a plan
// gives a customer, and with how many extension days.

struct ColunaProrrogacao {
    int coluna = 0;      // 0: no column
    int prorrogacao = 0; // extension days
};

// The customer's own column for the plan (clipp), else the plan's (pp.ppclpcod); 0 none.
int ColunaPrecoPlano(int cliente, int plano);

// Column: the customer's own for the plan, else the book's mapping of the plan's column,
// else the plan's; days: the customer's, else the book's for that column, else 0.
ColunaProrrogacao ColunaProrrogacaoPlano(int cliente, int plano, int livro);

// The approval's price columns of the order: pvclpcod the plan's column; with a column from
// ColunaProrrogacaoPlano (customer, plan, customer's book in the company) pvclpcodate is that
// column and pvclippprorrog its days, else pvclpcodate is pvclpcod.
void GravarColunasPrecoPedido(int empresa, int pedido);
