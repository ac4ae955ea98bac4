#pragma once
// The telesales order of the support desk as the operator types it, kept in memory until the
// call is saved: its lines, the totals of the totals panel, the order discount spread over
// the lines, the repricing for a new plan and the checks of a line before it is added.
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"

#include <QDate>
#include <QString>
#include <vector>

struct TLinhaApoio {
    int produto = 0;
    int embalagem = 0;          // uve.uvecod (pviuvessegcod / pviuvecod)
    QString unidade;            // pviuveun
    QString embalagemDescricao; // pviuvedes
    QString descricao;          // ProDes
    Decimal multiplicador = Decimal(1);
    Decimal quantidade;         // pviqtde
    Decimal quantidadeBonus;    // pvi_qtde_bon
    Decimal tabela;             // "Valor Tab." (pvivltab)
    Decimal venda;              // "Valor Un. Ate" (pvivlven / pvivvate)
    int promocao = 0;           // pvipopcod
    Decimal atendida;           // pviqtdeate
    Decimal peso;               // gross weight of one packaging
    Decimal divisor = Decimal(1);

    Decimal valorTotal() const { return quantidade * venda; }
    Decimal valorTotalAtendido() const { return atendida * venda; }
    // "Vl. Unit.": sale value per unit, two decimals (0 without multiplier)
    Decimal valorUnitario() const;
    Decimal descontoValor() const { return (tabela - venda).arredondado(2); }
    Decimal descontoPercentual() const;
};

struct TPedidoApoio {
    int empresa = 0;
    int pedido = 0;             // 0: not saved yet
    QString statusGravado;      // pvsta as stored ("" for a new order)
    int cliente = 0;
    int rca = 0;
    int rcaAlternativo = 0;
    int operacao = 213;
    int cobranca = 0;
    int plano = 0;
    int avaliador = 0;          // pvavalparcod
    QDate programado;
    QString pedidoCliente;
    QString codigoRemoto;
    Decimal desconto;           // pvdesc
    Decimal frete;
    Decimal seguro;
    Decimal indice;
    QString obs, obsPedido, obsMapa, dadosCobranca;
    std::vector<TLinhaApoio> linhas;
};

struct TotaisApoio {
    Decimal tabela;       // "Valor de Tabela"
    Decimal pedido;       // pvvt
    Decimal desconto;     // pvdesc
    Decimal percentual;   // "%Desconto" (over pvvt; 0 when pvvt is 0)
};
TotaisApoio CalcularTotaisApoio(const std::vector<TLinhaApoio> &linhas);

// A refusal of a line or of the order discount; campo names the edit to focus.
class ErroLinhaApoio : public Excecao {
public:
    ErroLinhaApoio(QString mensagem, QString campo = {}) : Excecao(std::move(mensagem)), m_campo(std::move(campo)) {}
    const QString &campo() const { return m_campo; }

private:
    QString m_campo;
};

// "%Desconto" typed: refused at 100 or more; otherwise pvdesc = rate x table value / 100 and the
// discount is spread. Returns the new totals.
TotaisApoio AplicarPercentualDescontoApoio(std::vector<TLinhaApoio> &linhas, const Decimal &percentual);
// "(-)Desconto" typed: refused when it is not below the table value; rate = D / table x 100.
TotaisApoio AplicarValorDescontoApoio(std::vector<TLinhaApoio> &linhas, const Decimal &desconto);
// Spreads discount D at rate R over the lines: every sale value = table less R %, rounded to
// cents; when the lines do not add up to table - D, the first line takes the difference.
void DistribuirDescontoApoio(std::vector<TLinhaApoio> &linhas, const Decimal &desconto, const Decimal &percentual);
// New table prices for a new plan (one per line, in order); every line keeps its discount rate.
TotaisApoio RecalcularPlanoApoio(std::vector<TLinhaApoio> &linhas, const std::vector<Decimal> &precos);

// Index of the line of that product and packaging, -1 when none.
int IndiceLinhaApoio(const std::vector<TLinhaApoio> &linhas, int produto, int embalagem);
// Adds the line or replaces the line of the same product and packaging.
void GuardarLinhaApoio(std::vector<TLinhaApoio> &linhas, const TLinhaApoio &linha);

// What the line checks read beside the typed row.
struct TLimitesDescontoApoio {
    Decimal usuario;       // usu.usu_desconto of the operator
    Decimal produto;       // "% desc." of the product in the book
    Decimal rcaPedido;     // cr.crdesc of the order's representative
    Decimal rcaLogado;     // cr.crdesc of the operator as representative
};
TLimitesDescontoApoio LerLimitesDescontoApoio(int usuario, int rcaPedido, const Decimal &percProduto);
bool DescontoPermitidoApoio(const Decimal &desconto, const TLimitesDescontoApoio &l);

// The checks of the item row before the line is added, in the window's order: product,
// packaging, unit value, value or discount, quantity, discount allowance, the representative's
// commission for the product's category, the product's tax groups.
struct TLinhaDigitadaApoio {
    int produto = 0;
    int embalagem = 0;
    Decimal valorUnitario;
    QString vendaTexto;
    QString descontoTexto;
    QString quantidadeTexto;
};
void ValidarLinhaApoio(int empresa, int rca, const TLinhaDigitadaApoio &d, const TLimitesDescontoApoio &limites);
