#pragma once
// Items of an order typed in the order window: the price row of a product for the order's
// book, customer, plan and charge type, the checks of a typed item in the window's order, the
// write of one line (with its discount request) and its removal, each in one transaction that
// also recomputes the order's totals, and the repricing of every line for a new plan.
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "sales/orders/PoliticaPVI.h"

#include <QString>
#include <functional>
#include <vector>

// What the items of an order depend on, read from the stored order.
struct TContextoItemPedido {
    int empresa = 0;
    int pedido = 0;
    int livro = 0;              // f_retorna_livro(rep, customer, company)
    int rca = 0;
    int cliente = 0;
    int plano = 0;
    int cobranca = 0;
    QString canal;
    QString statusPedido;       // pvsta
    QString statusOperacao;     // opnfsta
    Decimal descontoCabecalho;  // pvvldesc
};
TContextoItemPedido ContextoItemPedido(int pedido, int empresa);
// ST of an item from the server (f_retornar_st): company, book, product, item value, quantity.
Decimal STItemPedido(const TContextoItemPedido &ctx, int produto, const Decimal &valor, const Decimal &quantidade);

// Company settings and the user's right the item checks read.
struct TConfItemPedido {
    bool uveRepetida = false;        // confpvpermiteuverepetida
    bool usaSolicitacao = false;     // confusasolicitautorizdesc
    bool travaLoja1 = false;         // conftravaprodutosemestoque
    bool travaLoja2 = false;         // conftravaprodutosemestoquecont
    bool usaCortes = false;          // conf_usa_cortes
    bool descontoMaximo = false;     // PERMITE_DESCONTO_PV_MAX
};
TConfItemPedido LerConfItemPedido(int empresa);

// The price row of a product and packaging for the order (encontrado false: no price).
struct TProdutoPedido {
    bool encontrado = false;
    int produto = 0;
    int embalagem = 0;
    Decimal tabela;             // the book's table price of the packaging (fprvltab)
    // "Vl.Produto" of a new item, the one price the order windows start from: the sale value
    // the book gives this customer, plan and charge type (fprvlven), a promotion's price while
    // one is in force; the applied discount and the quantity bands work from it
    Decimal preco;
    Decimal percDescTabela;
    Decimal venda;              // proposed "Vl.Venda"
    Decimal percDesc;           // "%Desc"
    Decimal percAum;            // "%Aum"
    int promocao = 0;
    QString mensagem;           // how the price was obtained
    Decimal disponivel;         // "Estoque Loja 1", in packagings
    Decimal estoqueLoja2;       // estqtdecont
    Decimal divisor;
    Decimal multiplicador;
    Decimal custoCompra;
    Decimal custoReal;
    bool tribEstadual = false;
    bool tribFederal = false;
    bool temNcm = false;
    QString ncm;
    QString ufCliente;
    Decimal indiceST;
    Decimal indiceIPI;
    Decimal st;                 // ST of one packaging at the proposed "Vl.Venda" (f_retornar_st, quantity 1)
    QString referencia;
    QString descricao;
    QString marca;
    QString embalagemDescricao;
    QString unidade;
    QString master;
    Decimal metroCubico;
    Decimal pesoBruto;
    bool fracionada = false;        // uvepermitirvendafracionada
    bool contaDebCred = true;       // estcalcdebcred
    Decimal atendidoPedido;         // served quantity of the product in this order
};
TProdutoPedido CarregarProdutoPedido(const TContextoItemPedido &ctx, int produto, int embalagem);

// A check of an item that failed; campo names the panel edit ("quantidade", "desconto",
// "venda", "produto", or "" none).
class ErroItemPedido : public Excecao {
public:
    ErroItemPedido(QString mensagem, QString campo = {}) : Excecao(std::move(mensagem)), m_campo(std::move(campo)) {}
    const QString &campo() const { return m_campo; }

private:
    QString m_campo;
};

// A product chosen for the panel: no price, no ICMS or federal taxation or no NCM refuse it.
void VerificarProdutoPedido(const TProdutoPedido &p);

// How the product code of the panel is read ("Pro.", "Ref.", "C.B.").
enum class BuscaProdutoPedido { Codigo, Referencia, CodigoBarras };
// The mode a caption of the mode button names, and the caption after it ("Pro." -> "Ref." ->
// "C.B." -> "Pro.").
BuscaProdutoPedido ModoBuscaProduto(const QString &legenda);
QString ProximaLegendaBuscaProduto(const QString &legenda);
struct ProdutoLocalizado {
    int produto = 0;          // 0: not found
    int embalagem = 0;        // 0 with several sellable packagings (the search must choose)
    int embalagens = 0;
};
// Finds the product typed, limited to the representative's products when it has a list and,
// with soDoLivro, to the products priced in the order's book (ctx.livro).
ProdutoLocalizado LocalizarProdutoPedido(const TContextoItemPedido &ctx, BuscaProdutoPedido tipo, const QString &texto, bool soDoLivro = false);
// The condition (on the product alias "pr") of a product priced in a book, the book's code
// bound at :N.
QString CondicaoProdutoDoLivro(int parametro);

// Quantity-discount tiers in force for the product and packaging in the order's context.
std::vector<FaixaDescontoQtde> FaixasDescontoQuantidade(const TContextoItemPedido &ctx, int produto, int embalagem);

// The price-origin button: the order needs a representative ("Selecione o RCA."), a customer
// ("Selecione o Cliente.") and a plan ("Selecione o plano de pagamento."), the panel a product
// ("Selecione o Produto.") and a packaging ("Selecione a Embalagem."), checked in this order
// (ErroItemPedido); then the text of how the price was obtained.
QString TextoOrigemPreco(const TContextoItemPedido &ctx, const TProdutoPedido &p);
// The quantity-discount button: one line per tier (" de ", from, " à ", to, " quantidades => ",
// the percentage, "% de desconto "), or "Nenhum desconto por quantidade encontrado para esse
// produto." without tiers.
QString TextoFaixasDescontoQtde(const std::vector<FaixaDescontoQtde> &faixas);

// The item as typed in the panel.
struct TItemDigitado {
    int produto = 0;
    int embalagem = 0;
    int sequencia = 0;           // line chosen from the grid (0: none)
    QString quantidadeTexto;
    Decimal tabela;              // "Vl.Produto"
    Decimal venda;               // "Vl.Venda"
    Decimal percAplicado;        // "%Desc.Apl"
    int faixa = 0;               // "Desc/Qtde"
    QString infAdicional;
    QString pedidoCliente;
};

// "%Desc.Permitido" / "%Aum.Permitido" lines with "Vl.Mín" or "Vl.Máx".
QString TextoLimitesDesconto(const TItemDigitado &item, const TProdutoPedido &p);

// The checks of an item in the window's order. Returns true when the item needs a discount
// authorisation (the user agreed through confirmar); the request is filed by GravarItemPedido.
bool ValidarItemPedido(const TContextoItemPedido &ctx, const TConfItemPedido &conf, const TItemDigitado &item, const TProdutoPedido &p,
                       const std::vector<FaixaDescontoQtde> &faixas, const std::function<bool(const QString &)> &confirmar);

// Writes the line in one transaction (new line: next sequence; the same product and
// packaging already a line and repetition off: that line), with its ST, IPI, debit/credit
// base and discount request, and recomputes the order's totals. Returns the line's sequence.
int GravarItemPedido(const TContextoItemPedido &ctx, const TConfItemPedido &conf, const TItemDigitado &item, const TProdutoPedido &p,
                     bool solicitarAutorizacao);
// The same write inside a transaction the caller holds (no unit of its own), for a caller
// that writes more of the order in the same transaction.
int GravarLinhaItemPedido(const TContextoItemPedido &ctx, const TConfItemPedido &conf, const TItemDigitado &item, const TProdutoPedido &p,
                          bool solicitarAutorizacao);
// Removes a line, its discount requests and recomputes the totals, in one transaction.
void ExcluirItemPedido(const TContextoItemPedido &ctx, int sequencia);
// Line of the product and packaging (0 none); with repetition on, only the given sequence.
int SequenciaItemExistente(const TContextoItemPedido &ctx, const TConfItemPedido &conf, int produto, int embalagem, int sequencia);

// Reprices every line for the order's plan (in one transaction): the new table price, the sale
// value keeping the line's discount percentage (a line stored without table price keeps its
// sale value), ST and IPI again, totals.
void RecalcularPrecosItens(const TContextoItemPedido &ctx);
// The one-day "(DESCONTO ESPECIAL)" promotions of the order's own items follow the plan and
// charge type chosen for the order; other promotions stay as they are. Returns the rows moved.
int AtualizarPromocoesDescontoEspecial(int pedido, int empresa, int plano, int cobranca);

// Gross weight of the order: sum of uvepesobruto x pviqtde.
Decimal PesoPedido(int pedido, int empresa);
