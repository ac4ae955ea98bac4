#pragma once
// Price rules the order windows share over the one price source: which price column a plan
// gives a customer, and with how many extension days; how an item's price was obtained.
#include <QString>

struct TContextoItemPedido;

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

// The texts of "Informações sobre o Preço do Produto." for an item: the book and where it came
// from with the book price, the promotion in force or else the plan's column (with a warning
// when the book does not map it), and the final price. Empty texts are groups not shown.
struct JustificativaPreco {
    QString livro;
    QString promocao;
    QString coluna;
    QString informacao;
    QString preco;
};
JustificativaPreco JustificarPrecoItem(const TContextoItemPedido &ctx, int produto, int embalagem);
