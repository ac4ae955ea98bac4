#pragma once
// Two product listings of the company's stock rows:
// - "Registro de Inventário - credito": at a stock date, each product's balance (purchases
//   minus sales of entries and outputs of the "C"/"GC" operations up to the date, each
//   quantity rounded to a whole number), valued at the stock row's cost less the ICMS rate of
//   the company's latest purchase ("CO", species "NF") of the product by issue date; products
//   with a balance of 0 or less are left out. Each line's total is rounded to the cent and the
//   grand total adds them; "Listar somente o total" writes the header and the total only.
// - "Listagem do valor de ressarcimento de ICMS": each product's reimbursement value, in code
//   order; without "todos", products without a positive value are left out.
#include "books/listings/ListagemFiscal.h"

#include <QList>

struct TLinhaInventarioCredito {
    int produto = 0;
    QString descricao, unidade;
    Decimal saldo, unitario, total;
};

class TListagemInventarioCredito : public TListagemFiscal {
public:
    QDate data;
    bool somenteTotal = false;

    QString arquivo() const override;
    int regraFimPagina() const override { return 131; }
    QString prefixo() const override { return QStringLiteral(" "); }
    void ler() override;
    void escreverCabecalho(TPaginacaoListagem &p) override;
    void escreverCorpo(TPaginacaoListagem &p) override;

    QList<TLinhaInventarioCredito> linhas;
    Decimal total;
};

struct TLinhaRessarcimento {
    int produto = 0;
    QString descricao;
    Decimal valor;
};

class TListagemRessarcimento : public TListagemFiscal {
public:
    bool todos = false;

    QString arquivo() const override { return QStringLiteral("ValoresDeRessarcimento.txt"); }
    TEmpresaListagem lerEmpresa() const override;
    void ler() override;
    void escreverCabecalho(TPaginacaoListagem &p) override;
    void escreverCorpo(TPaginacaoListagem &p) override;

    QList<TLinhaRessarcimento> linhas;
    QDate data;   // the server date, read by ler()
};
