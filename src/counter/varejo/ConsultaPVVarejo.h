#pragma once
// The cash-and-carry order read back: the list of "&Buscar" (every value bound), the order
// loaded whole for showing and "&Alterar", the descriptions beside the header's codes, and
// the user who holds an order in edit.
#include "framework/db/FiltroSQL.h"
#include "counter/varejo/PedidoVarejo.h"

// The search's SELECT: code, company, customer, nickname, representative and value of the
// company's cash-and-carry orders ("BL") in the searchable statuses ("AP", "AA", "EP", and
// "MP" unless the company maps its orders, confmappv "S"); a representative logged in sees
// only his own orders when confvenvispedoutven is "N". The first value is the typed text
// (":0", "%" to list all); the search dialog binds it.
// The counter-channel order search of the cash-and-carry windows: orders of the company in the
// given statuses (a fixed list of literals), the rep's own unless the company lets reps see
// every order; `colunaApelido` adds columns after the customer's name (ending in ", ").
TFiltroSQL SQLBuscaPedidoBalcao(int empresa, int parceiroUsuario, const QString &colunaApelido, const QString &status);
TFiltroSQL SQLBuscaPedidoVarejo(int empresa, int parceiroUsuario);

// The order with its items in their sequence; ErroPVVarejo when the company has no such
// cash-and-carry order.
TPedidoVarejo CarregarPedidoVarejo(int pedido, int empresa);

// The descriptions beside the header's codes; an unknown code gives an empty text.
struct TDescricoesVarejo {
    QString rca, cliente, documento, cobranca, plano, operacao, caixa;
};
TDescricoesVarejo DescricoesVarejo(const TPedidoVarejo &p);

// The list of a header code edit ("rca", "cliente", "cobranca", "plano", "operacao", "caixa";
// "consumidor": the customers whose CPF/CNPJ has at most 11 characters):
// code first, then its description; ":0" the typed pattern and, for "operacao", ":1" the
// company (its operation list). Empty for any other name.
QString SQLListaCodigoVarejo(const QString &campo);

// The list a header code of the order being typed opens: "cobranca" keeps commission charge
// types, a bank slip only with the company's slip record, and, with conf_pvvarejo_tc_disp, only
// the customer's charge types in his order; "plano" the plans available that are columns of the
// customer's price book (f_livro_do_cliente for the company) and whose average term is within the
// customer's term; "operacao" the active outgoing operations of the company's list, released
// for CPF sales while the customer is a consumer by CPF (or none), in the statuses the order may
// still take (FiltroStatusOperacaoPedido); "cliente" with the town and the block flag (PesquisarCodigo paints the
// blocked ones, clibloq "S", in red); any other as
// SQLListaCodigoVarejo. parametros are bound from ":1".
struct TListaCodigoVarejo {
    QString sql;
    QVariantList parametros;
};
TListaCodigoVarejo ListaCodigoVarejo(const QString &campo, const TPedidoVarejo &p, const TConfVarejo &conf);

// A plan typed for the order is available and a column of the customer's price book (its term
// is ValidarPlanoVarejo's).
bool PlanoDoLivroVarejo(const TPedidoVarejo &p, const TConfVarejo &conf, int plano);

// The product list of the item editor ("Pro." and a product code that names nothing): the
// sellable packagings of products with stock for sale in the order's company and a price in the
// customer's book, by description; columns "Código", "Embalagem", "Descrição", "Referência",
// then by conf_lay_col_disp_pvi the stock figures (0: qtde, qtderes, qtdebloq, qtdediverg) or
// the price with the promotion (1: valor), then "estoque" (whole packagings free for sale) and
// "Tem_Promocao" ("S" when a promotion of the order's channel, plan, customer and representative
// holds the product). ":0" the typed pattern; parametros are bound from ":1".
TListaCodigoVarejo ListaProdutosVarejo(const TPedidoVarejo &p, const TConfVarejo &conf);

// The name of the other user editing the order, empty when nobody else holds it.
QString OutroUsuarioEditandoVarejo(int pedido);
// "&Alterar": marks the order for the logged user; ErroPVVarejo with the holder's name when
// another user edits it, or when its status no longer lets it change.
void IniciarAlteracaoVarejo(const TPedidoVarejo &p);
// Clears the order's edit mark (cancel, close, after the save).
void EncerrarAlteracaoVarejo(int pedido);
