#pragma once
// What customers bought, from the items of sale invoices of every company ("Vendas Geral"):
// customers with the products they bought ("CliXPro") or products with the customers who
// bought them ("ProXCli"), their exports, and the customers chosen by their cattle heads with
// their last sale invoice ("CliQtdeAnimais"). A sale is an invoice whose operation is of type
// "VE"; a cancelled invoice ("EX") counts in no row and no total of "Vendas Geral". Quantities
// are the item's quantity less its bonus quantity, amounts the item's value. Every typed code
// and number is checked before a statement is built, and bound.
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QTextDocument;
class TParametrosRAV;

struct FiltroVendasCliPro {
    bool qualquerData = false;
    QDate inicio, fim;                 // invoice issue date, both days included
    std::optional<int> produto;        // "Produto"
    std::optional<int> embalagem;      // the product's packaging segment (exports only)
    std::optional<int> cliente;        // "Cliente"
    std::optional<int> fornecedor;     // "Fornecedor": products linked to the supplier
    std::optional<Decimal> qtdeAcima;  // "Qtde Acima de :" (exports only): item quantity above it
};

// A number typed in a filter ("1,5", "100"): nothing when blank; anything else than digits with
// at most one decimal comma or point is refused (Excecao) as "<nome> \"<texto>\" não é um
// valor válido".
std::optional<Decimal> ValorDigitadoVendasCliPro(const QString &texto, const QString &nome);

// The filter from what the user typed, every code and number checked (Excecao, naming the
// field) before anything reaches the database; a period whose first day comes after the last
// is refused unless "Qualquer Data".
FiltroVendasCliPro FiltroVendasCliProDigitado(bool qualquerData, const QDate &inicio, const QDate &fim, const QString &produto,
                                              const QString &embalagem, const QString &cliente, const QString &fornecedor,
                                              const QString &qtdeAcima);

// The product edit's lookup: products of the company sellable and on price book 1 with their
// packaging segment and description; ":0" the code (describe) or the pattern (list), then the
// company twice and the supplier twice (0: any).
QString SQLProdutoVendasCliPro(bool lista);

struct ClienteVendasCliPro {
    int codigo = 0;
    QString nome, telefone, cidade, uf, vendedor;
    QDate dtultcompra;
    std::optional<int> cabecas_gado, area_venda;
    Decimal qtde, valor;
};

struct ProdutoVendasCliPro {
    int cod = 0;
    QString produto, fornecedor;
    Decimal qtde, valor;
};

struct TotaisVendasCliPro {
    Decimal qtde, valor;
};

// One row per customer with a sale under the filter (codigo, nome, telefone, cidade, uf,
// dtultcompra, cabecas_gado, area_venda, vendedor, qtde, valor), by name.
TFiltroSQL SQLClientesVendasCliPro(const FiltroVendasCliPro &f);
// One row per product and packaging sold under the filter (cod, produto, qtde, valor and the
// name of the product's principal supplier in the invoicing company), by description.
TFiltroSQL SQLProdutosVendasCliPro(const FiltroVendasCliPro &f);
QList<ClienteVendasCliPro> LerClientesVendasCliPro(const FiltroVendasCliPro &f);
QList<ProdutoVendasCliPro> LerProdutosVendasCliPro(const FiltroVendasCliPro &f);
// "QtdeFinal" and "ValorFinal": the sums of the listed customers' rows.
TotaisVendasCliPro TotalizarVendasCliPro(const QList<ClienteVendasCliPro> &clientes);
// The customers under one product of "Produtos X Clientes": that product bought in the period,
// whatever the other filters.
FiltroVendasCliPro FiltroClientesDoProduto(const FiltroVendasCliPro &f, int produto);

// The exports: without a customer, one row per customer, product and packaging (cliente,
// numanimais, dtultcompra, fone, fax, municipio, uf, produto, embalagem, qtdetotal, valortotal,
// vendedor); with a customer, the customer's products (cod, produto, qtde, valor).
TFiltroSQL SQLExportacaoVendasCliPro(const FiltroVendasCliPro &f);
// The exported file's name without folder and extension, after the customer when one is given,
// after the product's description otherwise (names read from the registers).
QString NomeExportacaoVendasCliPro(const FiltroVendasCliPro &f);

// The filter as report parameters, and back.
void ParametrosVendasCliPro(const FiltroVendasCliPro &f, QStringList &nomes, QStringList &valores);
FiltroVendasCliPro FiltroVendasCliProDosParametros(const TParametrosRAV &p);

// The pages of "CliXPro" and "ProXCli"; nullptr (after "Nestas condições não há o que ser
// impresso.") when the filter selects nothing.
std::unique_ptr<QTextDocument> DocumentoCliXPro(const TParametrosRAV &p);
std::unique_ptr<QTextDocument> DocumentoProXCli(const TParametrosRAV &p);

// ---- customers by cattle heads

struct FiltroCliQtdeAnimais {
    std::optional<int> cliente;
    std::optional<Decimal> animais;   // no condition when blank
    int comparacao = 0;               // 0 "Superior a :", 1 "Inferior a   :", 2 "Igual a :"
};

const QStringList &ComparacoesCliQtdeAnimais();
FiltroCliQtdeAnimais FiltroCliQtdeAnimaisDigitado(const QString &cliente, const QString &animais, int comparacao);

// One row per customer with a sale invoice: address and contacts, its last sale invoice (the
// highest number; nfcod, nfnum, nfserie, nfparcod, nfempparcod, nfdemi) and vc, the summed value
// of all its sale invoices.
TFiltroSQL SQLCliQtdeAnimais(const FiltroCliQtdeAnimais &f);
// The items of an invoice (":0" its code) with the product's description as prodes.
QString SQLItensCliQtdeAnimais();

void ParametrosCliQtdeAnimais(const FiltroCliQtdeAnimais &f, QStringList &nomes, QStringList &valores);
FiltroCliQtdeAnimais FiltroCliQtdeAnimaisDosParametros(const TParametrosRAV &p);
std::unique_ptr<QTextDocument> DocumentoCliQtdeAnimais(const TParametrosRAV &p);

// Registers the three pages under their report names.
void RegistrarRelatoriosVendasCliPro();
