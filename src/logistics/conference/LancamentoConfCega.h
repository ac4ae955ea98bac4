#pragma once
// The blind conference entry without its window: a conference row, the barcode read by the
// checker (a keyboard-wedge scanner types it into the product field), each counted item
// stored at once in its own short transaction, and the save that completes every product
// of the loading or order not counted with a zero item.
#include "framework/core/Decimal.h"
#include <QString>
#include <optional>

struct TConfCegaAtual {
    int Codigo = 0;          // cccod
    int Empresa = 0;         // ccempparcod
    bool PorCarregamento = false;
    bool AcumulaQuantidade = false;
    int Carregamento = 0;    // cccarcod (by loading)
    int Pedido = 0;          // ccpvcod (by order)
};

// A new conference row of the company, stored at once with status "AA" and both codes 0,
// stamped with the kind and mode; its code.
int CriarConferenciaCega(int empresa, bool porCarregamento, bool acumula);

// "É necessário escolher um carregamento." / "É necessário escolher um Pedido." when the
// conference has no loading or order yet; empty otherwise.
QString ValidarEscolhaConferencia(const TConfCegaAtual &conf);

// A packaging read by its barcode among the products of the conference's loading or order.
struct TProdutoConferencia {
    int Produto = 0;
    int Embalagem = 0;
    QString Descricao;
    QString EmbalagemDes;
    QString CodBarras;
    int Embalagens = 0;   // packagings of that product in the conference sharing the barcode
};
// The first product with a packaging for sale whose barcode is the text read (leading zeros
// kept), with available stock in the company and in the conference; nothing when none.
std::optional<TProdutoConferencia> BuscarProdutoConferencia(const TConfCegaAtual &conf, const QString &codBarras);

// What the description field shows when the barcode is not in the loading or order.
inline QString MensagemProdutoAusenteConferencia() { return QStringLiteral("Produto não presente nesse romaneio."); }

// What the orders of the conference serve of a product and packaging.
Decimal QuantidadeRequisitada(const TConfCegaAtual &conf, int produto, int embalagem);

// Checks and stores one count: accumulated mode adds to the item, typed mode replaces it.
// Empty when stored; else the message, nothing stored.
QString AdicionarItemConferencia(const TConfCegaAtual &conf, int produto, int embalagem, const Decimal &quantidade);

// Stores the loading or order code and completes the items with zeros, in one transaction.
// Empty when saved; else the message, nothing written.
QString GravarConferenciaCega(const TConfCegaAtual &conf);

// Deletes one counted item at once (its own short transaction).
void ExcluirItemConferencia(const TConfCegaAtual &conf, int produto, int embalagem);

// The conference goes "EX" (it stays in the table; every search, analysis and release ignores it).
void ExcluirConferenciaCega(int empresa, int cccod);
