#pragma once
// Saving and deleting a product with its packagings, stock rows, suppliers and further
// barcodes: the one path every product window takes. Each call runs inside the caller's
// transaction when it owns one (TControleTransacao), else in its own; any failure raises
// Excecao and leaves nothing written.
#include "framework/core/Decimal.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct EmbalagemProduto {
    int uvecod = 0;                 // 0: new, takes its key from uve_uvecod_seq
    QString uvedes;
    QString uveun;
    QString uvetipo = QStringLiteral("P");
    Decimal uvemult = 1;
    Decimal uvedivunit = 1;
    QString uvecodbar;
    Decimal uvepesoliq;
    Decimal uvepesobruto;
    Decimal uvevolume;
    QString uvedispven = QStringLiteral("S");
    QString uvedispfv = QStringLiteral("S");
    QString uvedispentr = QStringLiteral("S");
    QString uvedispetiq = QStringLiteral("N");
    QString uvepermitirvendafracionada = QStringLiteral("N");
    Decimal uvelitro;
    Decimal uvealtura;
    Decimal uvelargura;
    Decimal uveprofundidade;
    Decimal uvepercdifpreco;
};

// The freight, IPI, ST and expense values of a supplier link, each with its kind: 'P' a
// percentage, any other letter an amount (written 'V').
struct ValoresFornecedor {
    std::optional<Decimal> fpefrete, fpeipi, fpest, fpeoutrasdesp, fpeoutrasdespforn;   // empty: stored null
    QString fpefretetipovalor = QStringLiteral("P"), fpeipitipovalor = QStringLiteral("P"), fpesttipovalor = QStringLiteral("P"),
            fpeoutrasdesptipovalor = QStringLiteral("P"), fpeoutrasdespforntipovalor = QStringLiteral("P");
};

struct FornecedorProduto {
    int fpeforparcod = 0;
    QString fpetipo = QStringLiteral("P");
    QString fpecodproforn;
    Decimal fpemult = 1;
    int fpeqtmaster = 1;
    QString fpeprodes;
    std::optional<ValoresFornecedor> valores;   // nullopt: the link keeps the values it has
};

// The product's row in the current company.
struct EstoqueProduto {
    int estappcod = 0;
    int estcecod = 0;
    QString estdispven = QStringLiteral("S");
    QString estdispfv = QStringLiteral("S");
    QString estforalinha = QStringLiteral("N");
    QString estgenero;
    QString estcstpiscofinscod;
    QString estendresumido;
    Decimal estqtdemin;
    Decimal estqtdepontoped;
    QString estusacontrolelote = QStringLiteral("N");
    QString estcalcdebcred = QStringLiteral("S");
    int est_agrupamento = 0;
    QString estcstipicod;
    QString estnatreceita;
    QString estrenasem;
    QString estclassiffiscal;
    // the warehouse address beyond the short one, the fixed tax bases ("pautas"), the IPI rate
    // and the credits taken; an empty ICMS credit flag keeps what the company's tax regime gave
    int estenddeposito = 0, estendrua = 0, estendpredio = 0, estendapto = 0, estendnivel = 0;
    Decimal estvlpautapis, estvlpautacofins, estvlpautaicms, estvlpautast, estvlpautaicmsncontrib, estaliqipi, estvlpautaipi;
    QString estaprovcredicms;
    QString estaprovcredipi = QStringLiteral("N");
    // the effective ICMS credit of the last entry (benefit), which the full window may correct
    Decimal estperccredicmsefetultentr, estvlcredicmsefetultentr;
};

// A breakdown item (procorte) and a stock conversion (proconvert) of the product.
struct ItemDesagregacao {
    int procorteitemprocod = 0;
    Decimal procortepercdesag;
};
struct ItemConversao {
    int proconvertmpprocod = 0;
    int proconvertmult = 1;
};

// Columns of the full product window. A caller that leaves `completo` off (the retail
// register) keeps what these columns hold.
struct DadosCompletosProduto {
    int prosecpcod = 0;
    int procatcod = 0;
    int proscatcod = 0;
    int profamcod = 0;
    QString proespecificacao;
    QString proncmex;
    int proqtdiavenc = 0;
    QString probalanca = QStringLiteral("N");
    QString prouvenf = QStringLiteral("V");
    QString proarqfoto;
    QString procest;
};

struct Produto {
    int procod = 0;                 // for a new product: 0 takes a new code, another is a typed code
    bool novo = true;
    QString prodes;
    QString prodesreduzida;
    QString proref;
    QString proncm;
    int prodeppcod = 0;
    int promarcascod = 0;
    QString protipo = QStringLiteral("PR");
    QList<EmbalagemProduto> embalagens;
    QList<FornecedorProduto> fornecedores;
    EstoqueProduto estoque;
    QStringList codigosBarras;      // further barcodes (cb)
    std::optional<DadosCompletosProduto> completo;
    // nullopt: the rows as they are
    std::optional<QList<ItemDesagregacao>> desagregacao;
    std::optional<QList<ItemConversao>> conversao;
    // The principal supplier links are also created in every other company that has no link
    // for the product yet (the retail register).
    bool fornecedoresTodasEmpresas = false;
};

namespace ServicoProduto {

// Codes from 1 to the last value of seq_pro used by no product and no stock row, highest first.
QList<int> CodigosLivres(int limite = 200);

// Saves the product for the current company (EmpresaAtual) and the logged user; fills
// procod and the new packagings' uvecod. Missing stock rows of the other companies are
// created; with automatic barcodes the product's empty barcodes are filled in the save and
// the other products' after it commits. Given the product as it was loaded (`carregado`),
// an existing product gets only the columns, packagings, supplier links and barcodes the user
// changed or took out: what another station wrote meanwhile elsewhere in the product stays.
// Stock quantities, costs and last entries are never written.
void Salvar(Produto &produto, const Produto *carregado = nullptr);

// The refusals the window runs in its order before saving (the save repeats them under its
// locks): a reference another product holds, when the company checks references and refuses
// duplicates ("A Referência: ..."); a new product's typed code already in use ("Este Código de
// produto já está sendo utilizado: ...").
void VerificarReferencia(const Produto &produto);
void VerificarCodigoNovo(const Produto &produto);
// The product other than `procod` whose reduced description, trimmed, is `reduzida` (already
// trimmed, not empty); 0 when none. Read through the partial unique index of those descriptions.
int ProdutoComDescricaoReduzida(const QString &reduzida, int procod);

// Deletes the product and everything hanging off it, after the usage checks.
void Excluir(int procod);

// Raises the refusal when an order or invoice item names the packaging.
void VerificarExclusaoEmbalagem(int procod, int uvecod);

// Deletes one packaging of a product after its usage checks.
void ExcluirEmbalagem(int procod, int uvecod);

// Fills the empty barcodes of every product (skipping rows another session holds) and the
// missing reduced descriptions; returns the packagings filled. Short, in its own statements.
int PreencherPendentes(int limite = 0);   // 0: all of them
// Fills the missing reduced descriptions (the first 17 characters of the description) of
// every product, skipping rows another session holds; returns the products filled.
int PreencherDescricoesReduzidas(int limite = 0);   // 0: all of them
// How many other products' pending barcodes a save fills after its commit.
inline constexpr int LotePendentesPorGravacao = 20;

} // namespace ServicoProduto
