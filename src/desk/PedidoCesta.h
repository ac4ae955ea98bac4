#pragma once
// The basic-food-basket order without its window: the header, its single item line (pvicb)
// with the checks of the line, the totals and the order discount spread over the line, and the
// save: in one transaction the header, the line, the order items rewritten from the line (a
// basket exploded into its components, or into the raw materials of the production order it
// was imported from), the customer's automatic-block flag, the edit marker, the changed
// observations, the totals and the reservation of the order's products.
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

// A refusal of the line or of the save, naming the field to focus ("" for none).
class ErroPedidoCesta : public Excecao {
public:
    ErroPedidoCesta(QString mensagem, QString campo = {}) : Excecao(std::move(mensagem)), m_campo(std::move(campo)) {}
    const QString &campo() const { return m_campo; }

private:
    QString m_campo;
};

// The company's settings the window reads at creation.
struct TConfigCesta {
    bool usaCortes = false;          // conf_usa_cortes: no stock check on the line
    bool alteraPlano = false;        // conf_altera_pp: the plan may be typed while editing
    bool usaQtdeFrac = false;        // conf_usa_qtde_frac: fractional quantities allowed
};
TConfigCesta LerConfigCesta(int empresa);

// The order's item line (one pvicb row).
struct TLinhaCesta {
    int produto = 0;
    int embalagem = 0;
    QString embalagemDes, unidade, sigla;
    Decimal multiplicador{1};
    Decimal quantidade, quantidadeAte, quantidadeAteCar;
    Decimal valorTabela, valorVenda, total;
    Decimal custoCompra, custoReal;
    Decimal pesoBruto;               // of one packaging (uvepesobruto)
    bool cesta() const { return sigla == QLatin1String("CB"); }
    // vldesc and percdesc of the grid: table less sale value, and that as a percentage of
    // the table value (0 without a table value).
    Decimal valorDesconto() const { return valorTabela - valorVenda; }
    Decimal percentualDesconto() const;
    // vlunit: the sale value of one unit of the packaging.
    Decimal valorUnitario() const;
};

struct TPedidoCesta {
    int codigo = 0;                  // 0 until saved
    int empresa = 0;
    QString status = QStringLiteral("AA");
    QString canal = QStringLiteral("BR");
    int rca = 0, cliente = 0, plano = 0, cobranca = 0;
    int operacao = 213;
    int producao = 0;                // pvcbopcod: the production order imported
    int carregamento = 0;
    QDate programado;
    QString pedidoCliente;
    QString tipoFrete = QStringLiteral("C");
    QString bloqueado = QStringLiteral("N");
    Decimal total, totalAtendido, desconto, frete, seguro, indice;
    Decimal percentualDesconto;      // "%Desc" of the order
    Decimal subTotal;                // "Sub.Total": the lines at their sale values before the discount
    QDateTime cadastro;
    QString obsPedido, obsMapa, obsNF;
    QString obsPedidoLida, obsMapaLida, obsNFLida;   // as loaded or last saved
    QString resposta;                // pvfvresposta
    std::vector<TLinhaCesta> linhas; // at most one
};

// A new order: status "AA", channel "BR", operation 213, today's programmed date, freight
// type "C", not blocked, the representative given.
TPedidoCesta NovoPedidoCesta(int empresa, int rca, const QDate &hoje);
// One balance of the representative in the company (f_calc_debcred by kind): "DCP" that of
// his open orders, "PDC" the expected one, "FCC" the accumulated flexible balance.
Decimal SaldoDebitoCreditoCesta(int empresa, int rca, const QString &tipo);

// The order of that code and company with its line; raises when it does not exist.
TPedidoCesta CarregarPedidoCesta(int pedido, int empresa);

// The line as typed in the entry.
struct TEntradaLinhaCesta {
    int produto = 0;
    int embalagem = 0;
    QString embalagemDes, unidade, sigla;
    QString valorProduto, percentualAplicado, valorVenda, estoque, quantidade, percentualDesconto, percentualAumento;
    Decimal multiplicador{1};
    Decimal custoCompra, custoReal;
    Decimal pesoBruto;
};

// The checks of the line in their order; the first failure raises with its field
// ("EditProCod", "EditUVECod", "EditVlProduto", "EditVlVenda", "EditPercDescAplicado",
// "EditQtde", "EditEstoque"). operacaoStatus is the status of the order's operation.
void ValidarLinhaCesta(const TPedidoCesta &pedido, const TEntradaLinhaCesta &entrada, const TConfigCesta &config, const QString &operacaoStatus);
// Checks the entry and puts it into the order (the same product and packaging replace the
// line), then recomputes the totals.
void AdicionarLinhaCesta(TPedidoCesta &pedido, const TEntradaLinhaCesta &entrada, const TConfigCesta &config, const QString &operacaoStatus);
void RemoverLinhaCesta(TPedidoCesta &pedido);

// Totals over the line: total and served at the sale value; a non-zero total sets the
// discount to 0 and "%Desc" to 0.
void RecalcularTotaisCesta(TPedidoCesta &pedido);
// "%Desc" typed: raises "Só é possível conceder um desconto menor que 100%" at 100 or more;
// otherwise the discount is that share of the sub-total, spread over the line.
void AplicarPercentualDescontoCesta(TPedidoCesta &pedido, const Decimal &percentual);
// "(R$)Desc" typed: raises "Não há nenhum valor a ser descontado" without a line and "Só é
// possível conceder um desconto menor que o valor do pedido" when not below the sub-total.
void AplicarValorDescontoCesta(TPedidoCesta &pedido, const Decimal &valor);
// The sale value restarts from the table value less the percentage; the first line takes the
// cents the rounding leaves.
void RatearDescontoPedido(TPedidoCesta &pedido, const Decimal &percentual);

// "Gravar": the checks of the save (the order still alterable, a charge type, the line, the
// customer's credit on the order's total, the company's maximum discount), then one
// transaction. An order imported from a production order locks it there and is refused when
// another order (not excluded) already holds it or, for a new order, when it is no longer "PD". usuario is the logged user's party, funcionario his employee code. On success
// the order has its code and its observations count as saved; on failure nothing is written
// and the order keeps what it had.
void GravarPedidoCesta(TPedidoCesta &pedido, int usuario, int funcionario);

// The components an order's line explodes into, as the composition tab shows them.
struct TComponenteCesta {
    int produto = 0;
    QString descricao;
    int embalagem = 0;
    QString embalagemDes, unidade;
    Decimal multiplicador{1};
    Decimal fator;                   // cbiqtde or opimpqtde
    Decimal valorTabela, valorVenda, percentualDesconto;
    Decimal custoCompra, custoReal;
};
std::vector<TComponenteCesta> ComponentesCesta(const TPedidoCesta &pedido, int produto);
