#pragma once
// Price rules the order windows share over the one price source: which price column a plan
// gives a customer, and with how many extension days; how an item's price was obtained.
#include "framework/core/Decimal.h"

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

// The display format of item quantities: "#,##0.00" when the company sells fractions
// (conf_usa_qtde_frac 'S'), else "#,##0".
QString FormatoQuantidadeGrade(int empresa);
// A quantity as an edit shows it: with the company's format, a negative one as zero.
QString TextoQuantidadeEdit(int empresa, const Decimal &quantidade);

// True unless the limit applies and the discount is above it.
bool DescontoPermitido(bool aplica, const Decimal &desconto, const Decimal &limite);
// A requested discount within the limits: under the customer's special plan for the plan, the
// special plan's limit; otherwise the largest of the product's allowed discount in the book
// (preco.precopercdesc) and the two further limits, raised to the customer's limit when it
// counts and is larger.
bool DescontoDentroLimite(int cliente, int plano, int livro, int produto, const Decimal &desconto, const Decimal &limitePlanoEspecial,
                          const Decimal &limite1, const Decimal &limite2, const Decimal &limiteCliente, bool usaLimiteCliente);

// The available quantity of a product's packaging in the company under an operation of the
// status and type given (f_qtdedisp).
Decimal QuantidadeDisponivelProduto(const QString &statusOperacao, const QString &tipoOperacao, int produto, int embalagem, int empresa);

// After a price column is saved: every company must redo its prices.
void MarcarPrecisaRefazer();
