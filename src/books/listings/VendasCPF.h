#pragma once
// The items of the logged company's sales to consumers (parties whose CPF/CNPJ has at most 11
// characters) with, per product, the company's latest purchase entry: one joined statement, in
// the report's order (loading, number, series, party). Each item carries its ICMS debit and the
// credit of the entry, computed in Decimal with the report's rounding: halves to the even digit,
// the entry quantity to a whole number.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

struct TFiltroVendasCPF {
    QString cpf;                 // one consumer's CPF; empty: every consumer
    bool qualquerData = false;   // no period
    QDate inicio, fim;           // the launch days, both included
};

struct TItemVendaCPF {
    // the invoice
    qlonglong nota = 0;          // nfcod: tells invoices apart
    int numero = 0;
    QString serie;
    int empresa = 0, parceiro = 0;
    int carregamento = 0;        // 0: none
    Decimal valorNota, baseNota, icmsNota;
    // the item sold
    int produto = 0;
    QString descricao;
    Decimal quantidade, valorTotal, aliquota, baseICMS;
    // the product's latest entry
    bool temEntrada = false;
    int entradaNumero = 0;
    QString entradaSerie;
    Decimal entradaQuantidade;             // as entered
    Decimal entradaQuantidadeInteira;      // rounded to a whole number, halves to even
    Decimal entradaValorTotal, entradaAliquota, entradaBaseICMS;
    // the apuração
    Decimal debito, credito;
    bool semCredito = false;     // an entry whose quantity rounds to 0 gives no credit

    bool mesmaNota(const TItemVendaCPF &o) const { return nota == o.nota; }
};

// The statement and its values in the order of their marks.
QString SQLVendasCPF(const TFiltroVendasCPF &filtro);
QVariantList ParametrosVendasCPF(const TFiltroVendasCPF &filtro, int empresa);
QList<TItemVendaCPF> LerVendasCPF(const TFiltroVendasCPF &filtro, int empresa);

// rate ÷ 100 × base, to cents (halves to even).
Decimal DebitoVendaCPF(const Decimal &aliquota, const Decimal &base);
// The entry quantity to a whole number, halves to even (2,5 → 2; 3,5 → 4).
Decimal QuantidadeEntradaVendaCPF(const Decimal &quantidade);
// sold quantity × (entry base ÷ whole entry quantity) × entry rate ÷ 100, to cents (halves to
// even); 0 when the whole entry quantity is 0.
Decimal CreditoVendaCPF(const Decimal &quantidadeVendida, const Decimal &baseEntrada, const Decimal &quantidadeEntradaInteira,
                        const Decimal &aliquotaEntrada);
// Fills the entry's whole quantity, the debit, the credit and semCredito of a read item.
void CalcularItemVendaCPF(TItemVendaCPF &item);
