#pragma once
// The product of an entry item typed by code, reference or barcode, among the packagings
// offered for entry of the company's stocked products; for most operation types only the
// products the supplier delivers (`fpe` of the company and supplier). Then the packaging's
// unit and the supplier's multiplier, or, for a customer return, the packaging's own
// multiplier and the price of the customer's price book.
#include "framework/business/ProdutoEmbalagem.h"
#include "framework/core/Decimal.h"

#include <QString>
#include <QVariantList>

// ProdutoEntradaLivre and LocalizarProdutoEntrada: framework/business/ProdutoEmbalagem.h

// The list of one product's entry packagings: ":0" the description pattern, then the values
// of ParametrosEmbalagensEntrada.
QString SQLEmbalagensEntrada(const QString &tipoOperacao);
QVariantList ParametrosEmbalagensEntrada(int produto, int empresa, int fornecedor, const QString &tipoOperacao);

// The description of a product and packaging chosen in a list ("" when none).
QString DescricaoProdutoEntrada(int produto, int embalagem);

struct TEmbalagemEntrada {
    bool Encontrada = false;
    QString Descricao, UN;
    Decimal Multiplicador;     // the supplier's (0 without a link); the packaging's for "DC"
    // customer returns: the price book and the packaging's value (multiplier x price); a book
    // without a price leaves Valor empty and names the book for the notice
    bool Precificado = false;
    Decimal Valor;
    int Livro = 0;
    QString LivroDes;
};
TEmbalagemEntrada LerEmbalagemEntrada(int produto, int embalagem, int empresa, int parceiro, const QString &tipoOperacao);
// "Esse produto não está precificado para o livro desse cliente.\r\nLivro: " + book
QString AvisoSemPrecoEntrada(const TEmbalagemEntrada &e);
