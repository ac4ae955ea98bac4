#pragma once
// The cash-and-carry order without its window: the company's settings, the defaults of
// "&Novo", the header, the items (priced when added, as the counter order prices them), the
// header discount spread over the items and the totals. The order lives here until
// "&Gravar" (GravacaoPVVarejo.h) writes it whole.
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"

#include <QDate>
#include <QString>
#include <vector>

class IImpressoraFiscal;
struct TContextoItemPedido;
struct TProdutoPedido;

// A refusal of the cash-and-carry order; campo names the field to focus ("rca", "cliente",
// "quantidade", "desconto", "venda", "programado", "apelido", "cpf", "cesta", "produto" or "");
// informacao: told as an information, not a warning.
class ErroPVVarejo : public Excecao {
public:
    ErroPVVarejo(QString mensagem, QString campo = {}, bool informacao = false)
        : Excecao(std::move(mensagem)), m_campo(std::move(campo)), m_informacao(informacao) {}
    const QString &campo() const { return m_campo; }
    bool informacao() const { return m_informacao; }

private:
    QString m_campo;
    bool m_informacao = false;
};

// The status bar's weight: "PESO TOTAL: " and the weight as a plain number ("PESO TOTAL: 12,5").
QString TextoPesoTotalVarejo(const Decimal &peso);

// The item editor's discount and sale price following each other in 4 decimals: while typed
// "#,##0.0000", when the edit is left "#0.0000". Empty when the list price is not above 0.
QString DescontoDaVendaVarejo(const QString &valor, const QString &venda, bool saindo);
QString VendaDoDescontoVarejo(const QString &valor, const QString &desconto, bool saindo);

// A fractional quantity where the company sells whole units only.
inline const QString MensagemQuantidadeInteiraVarejo =
    QStringLiteral("O sistema está configurado para utilizar somente quantidades inteiras.\r\nNão é permitido inserir valores fracionados!\r\n"
                   "Se você deseja trabalhar com quantidades fracionadas vá em: \r\nParâmetros -> Parâmetros, na aba Pedidos de venda e marque a "
                   "opção \"usar quantidade fracionada.\" ");

// The company's settings the window reads once.
struct TConfVarejo {
    int empresa = 0;
    bool gaveta = false;              // conf_ecf_usa_gaveta: drawer checked and opened
    bool travaEstoque = false;        // conftravaprodutosemestoque
    bool efetivaNoLocal = false;      // conf_efetiva_pvvarejo: settlement tab
    bool qtdeFracionada = false;      // conf_usa_qtde_frac
    bool orcamentoPadrao = false;     // confsubpvap: new orders as quotations
    bool alteraRCA = false;           // conf_pv_altera_rca
    bool apelidoObrigatorio = false;  // conf_apel_obrig_pvvarejo
    bool criticaDebCred = false;      // conf_critica_deb_cred
    bool rascunhoAutomatico = false;  // confimprascauto
    bool mapaAutomatico = false;      // confimpmapauto
    bool boletoAutomatico = false;    // confimpbolauto
    int clientePadrao = 0;            // conf_cli_pvvarejo
    int rcaPadrao = 0;                // conf_rca_pvvarejo
    int operacaoPadrao = 0;           // conf_opnf_pvvarejo
    int cobrancaPadrao = 0;           // conf_tc_pvvarejo
    int planoPadrao = 0;              // conf_pp_pvvarejo
    int caixaPadrao = 0;              // conf_cx_pvvarejo
    bool cestaBasica = false;         // conf_cestabasica: the basket entry shown
    bool permiteAlterarCaixa = false; // conf_pv_permite_alterar_caixa
    int cobrancasCliente = 0;         // conf_pvvarejo_tc_disp: not 0, the customer's charge types only
    bool sugereDesconto = false;      // conf_sug_desc_pvi: the customer's discount proposed on each product
    int layoutListaProdutos = 0;      // conf_lay_col_disp_pvi: 0 the stock figures, 1 the price in the product list
};
TConfVarejo LerConfVarejo(int empresa);

struct TItemVarejo {
    int produto = 0;
    int embalagem = 0;           // uvecod
    QString descricao;
    QString unidade;
    Decimal multiplicador = Decimal(1);
    Decimal quantidade;
    Decimal atendida;            // set by the save
    Decimal tabela;              // pvivv, the list price
    Decimal venda;               // pvivvate, the sale price
    Decimal pesoBruto;           // per packaging
    int promocao = 0;
    int cesta = 0;
    Decimal divisor = Decimal(1);   // the packaging's price divisor (uvedivunit)
    // pvivunit: the sale price over the price divisor when it is above 0
    Decimal unitario() const { return divisor > Decimal() ? venda / divisor : venda; }
    // pvivt: the list price times the quantity
    Decimal totalTabela() const { return (tabela * quantidade).arredondado(2); }
};

struct TPedidoVarejo {
    int pedido = 0;              // 0 until the first save
    int empresa = 0;
    bool orcamento = false;      // "Orçamento(Pendente)"; otherwise "Pedido(Aprovado)"
    QString statusAntes;         // the stored status when the edit began; empty for a new order
    Decimal atendidoAntes;       // the stored attended total when the edit began
    int rca = 0;
    int rcaAlternativo = 0;
    int cliente = 0;
    int avalista = 0;            // pvavalparcod: the guarantor who answers for the order
    QString documentoCliente;    // the customer's CPF/CNPJ digits
    int cobranca = 0;
    int plano = 0;
    int operacao = 0;
    int caixa = 0;               // settlement tab
    int livro = 0;               // the customer's price book
    QDate programado;
    QString apelido;
    QString cpfCnpjECF;
    QString ufManifesto;
    QString observacao;
    Decimal frete, seguro, indice;
    Decimal desconto;            // pvdesc: subtotal - total
    int cestaLancada = 0;        // the basket the basket dialog added
    std::vector<TItemVarejo> itens;

    Decimal subtotal() const;    // quantity x list price
    Decimal total() const;       // quantity x sale price
    Decimal atendido() const;    // attended quantity x sale price
    Decimal pesoBruto() const;
    // sum over the items of (sale - list): below 0 when sold under the list
    Decimal DiferencaPrecoItens() const;
};

// "&Novo": refused while the drawer is open (drawer check on); otherwise the defaults: the
// company's customer, representative (else the logged employee as one), operation (211 when
// none), charge type (the first cash "DH" commission type when none), plan (the price book's
// plan of fewest days, else any of fewest days) and cash box (the employee's, else the
// company's).
TPedidoVarejo NovoPedidoVarejo(const TConfVarejo &conf, IImpressoraFiscal &impressora);
// The customer's document and price book.
void CarregarClienteVarejo(TPedidoVarejo &p);

// Adds (or replaces) the item of that product and packaging: priced from the customer's book
// by the counter's price routine, checked (basket, fractions, quantity, a price, the sale
// value's discount against the limit of the logged user, stock lock, the representative's
// category commission, the tax groups).
// venda: the sale price typed (empty: the one the discount typed gives, else the proposed
// one). The checks run in the item editor's order, the first failure only: product,
// packaging, list price, sale price or discount, discount limit, quantity above 0, whole
// quantities, the quantity as the item keeps it (4 decimals) above 0 ("Informe o estoque
// deste produto!"), stock lock, commission, tax groups, basket.
void AdicionarItemVarejo(TPedidoVarejo &p, const TConfVarejo &conf, int produto, int embalagem, const QString &quantidade, int cesta = 0,
                         const QString &venda = QString(), const QString &desconto = QString());
// The pricing context of the order's items (book, representative, customer, plan, charge
// type, channel "BL", the order's and the operation's status); no stored order.
TContextoItemPedido ContextoItemVarejo(const TPedidoVarejo &p);
// Adds the item of the price row's product and packaging, or replaces the one already there.
void GuardarItemVarejo(TPedidoVarejo &p, const TProdutoPedido &preco, const Decimal &quantidade, const Decimal &tabela, const Decimal &venda, int cesta);
void ExcluirItemVarejo(TPedidoVarejo &p, int produto, int embalagem);

// The item checks the cash-and-carry and the fiscal-printer orders share.
// The discount (a percentage of the list price) is above the largest of: the price table's
// discount of the product, the category discounts of the order's representative and of the
// logged employee, the customer's discount for the plan and his order discount. Equal passes.
bool DescontoAcimaLimiteVarejo(const TPedidoVarejo &p, const TProdutoPedido &produto, const Decimal &desconto, int funcionario);
// The order's representative's category has a commission for the product's category.
bool ComissaoCategoriaConfiguradaVarejo(const TPedidoVarejo &p, int produto);
// The product has its state and federal tax groups in the order's company.
bool TributacaoConfiguradaVarejo(const TPedidoVarejo &p, int produto);
inline const QString MensagemSemComissaoCategoriaVarejo =
    QStringLiteral("Este produto não pode ser vendido enquanto não se configurar a comissão para a categoria deste R.C.A. e deste produto!");
inline const QString MensagemSemTributacaoVarejo = QStringLiteral("Este produto não pode ser vendido enquanto não se configurar sua TRIBUTAÇÃO!");

// The discount proposed on a product loaded where the company suggests it (conf_sug_desc_pvi):
// the customer's own order discount (cli_pv_desc) when he takes it (cli_usa_juros_desc "S"), 0
// for any other customer or without one.
Decimal DescontoSugeridoVarejo(const TPedidoVarejo &p);
// The sale price that discount gives on the list price, to 4 places.
Decimal VendaComDescontoSugeridoVarejo(const Decimal &tabela, const Decimal &desconto);

// "R$ Desc." and "% Desc": every sale price becomes list - list x percentage / 100 and the
// first item takes the cents the rounding missed. Refused at or above the subtotal / 100 %.
void AplicarDescontoValorVarejo(TPedidoVarejo &p, const Decimal &valor);
void AplicarDescontoPercentualVarejo(TPedidoVarejo &p, const Decimal &percentual);

// A payment plan chosen in the header: a customer first ("Informe o cliente.", on "cliente"),
// the plan's term within the system's and the customer's maximum ("Prazo maior que o
// permitido.") and, for a term sale, credit left ("Sem crédito disponível para compra."),
// both on "plano". A refusal leaves the order's plan as it was.
void ValidarPlanoVarejo(const TPedidoVarejo &p, int plano);

// A charge type chosen in the header: for a bank slip the minimum per slip (the customer's
// slip cost x the plan's instalments) as "Valor mínimo para boleto: 02,50", empty otherwise or
// at 0.
QString AvisoCobrancaVarejo(const TPedidoVarejo &p, int cobranca);
// The charge type's commission for the representative's category: "Este tipo de cobrança não
// pode ser vendido enquanto não se configurar a comissão para a categoria deste R.C.A. e deste
// tipo de cobrança!" (on "cobranca") when it is not set.
void ValidarCobrancaVarejo(const TPedidoVarejo &p, int cobranca);
// The operation chosen: a manifest sale ("MF") keeps the order's state of the manifest and
// answers true; any other type empties it.
bool VerificarOperacaoUFVarejo(TPedidoVarejo &p);

// The header's required fields, first failure only (ErroPVVarejo on its field): "Informe o
// R.C.A..", "Informe o Cliente.", "Informe o Tipo de Cobrança.", "Informe a Data de
// Programação.", "Informe o Plano de Pagamento.", the plan's term ("Prazo maior que o
// permitido.", on "plano"), "Informe a Operação da Nota Fiscal." and, with comUF, a manifest
// sale without its state ("Informe a UF.", on "operacao").
void ValidarCabecalhoVarejo(const TPedidoVarejo &p, bool comUF);

// The settlement's cash box may be changed: always for an employee without a cash box of his
// own, otherwise only with conf_pv_permite_alterar_caixa.
bool CaixaAlteravelVarejo(const TConfVarejo &conf);

// "Vl. Un.": the sale price typed over the packaging's price divisor when it is above 0, else
// the sale price, as "#0.0000"-like text ("0,0000" for an unreadable price).
QString ValorUnitarioVarejo(const QString &venda, const Decimal &divisor);
// The segment, brand and packaging descriptions of the product's packaging, joined by blanks.
QString DescricaoProdutoVarejo(int produto, int embalagem);

// The customer changed to one of another price book: every item priced again from the new book
// (list and proposed sale price), its quantity and basket kept; an item the book does not price
// keeps its prices.
inline const QString PerguntaOutroLivroVarejo =
    QStringLiteral("Esse cliente utiliza um outro livro de preço, os preços podem ser diferenciados.\r\nDeseja recalcular os preços dos itens?");
void RecalcularPrecosItensVarejo(TPedidoVarejo &p);
