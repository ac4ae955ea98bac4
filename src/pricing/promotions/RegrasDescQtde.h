#pragma once
// Rules of the quantity-discount policies (descqtde, its tiers descqtdei): the checks of a
// typed tier, the one-active-policy rule per product, packaging and book, and the in-use
// probe (an order item not excluded that points to the policy). The register window and its
// data module call them; they need no window.
#include "framework/core/Decimal.h"

#include <QString>

class QWidget;

// A tier as typed: empty texts are allowed for rate and value (they count as 0).
struct TIntervaloDigitado {
    QString de, ate, taxa, valor;
};

// Which edit a refused tier focuses.
enum class CampoIntervalo { Nenhum, De, Ate, Taxa };

struct TRecusaIntervalo {
    CampoIntervalo campo = CampoIntervalo::Nenhum;
    QString mensagem;   // empty: accepted
};

// "Informe a Quantidade Inicial do Intervalo.", "Informe a Quantidade Final do Intervalo.",
// "A quantidade final do intervalo deve ser maior ou igual à quantidade inicial.",
// "Informar o '% Desconto' ou 'R$ Valor' para o calculo do desconto.", in this order; a
// quantity that is not a whole number or a rate or value that is not a number raises the
// conversion error.
TRecusaIntervalo ValidarIntervalo(const TIntervaloDigitado &i);

struct TIntervalo {
    int de = 0, ate = 0;
    Decimal taxa, valor;
};
// The tier as stored (empty rate or value: 0). Raises the conversion error.
TIntervalo LerIntervalo(const TIntervaloDigitado &i);

// The active policy (other than `codigo`) for the product, packaging and book; 0 when none.
// An empty book (0) is probed as 0, and a policy without book is never found.
int PoliticaAtivaExistente(int produto, int embalagem, int codigo, int livro);
// "Já existe um Desconto por QTDE cadastrado para esse produto, cód: " + code.
QString TextoPoliticaExistente(int codigo);
// Inside the save's transaction: waits for any other save of an active policy of the same
// product, packaging and book, then probes again (raising the message above).
void TravarEVerificarPoliticaAtiva(int produto, int embalagem, int codigo, int livro);

// The first order not excluded whose item points to the policy (orders of every company).
struct TUsoPolitica {
    int pedido = 0, cliente = 0, produto = 0;
    QString cliente_nome, produto_nome;
};
TUsoPolitica ConsultarPoliticaUtilizada(int politica);
// "Essa Política já está sendo utilizada." + line break + "Pedido : " + order + line break +
// "Produto: " + product + " - " + description; empty when not in use.
QString TextoPoliticaUtilizada(const TUsoPolitica &uso);
