#pragma once
// What a fiscal printer keeps of each document it printed (coupon, X reading, Z reduction,
// memory reading), as its memory tape (MFD) holds it, and the fiscal files written from it:
// CAT-52 (one day), SPED block C (C400 to C490) and the Sintegra records 60M, 60A, 60D, 60I,
// 60R and 75, in their official layouts.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QJsonObject>
#include <QStringList>
#include <QTime>
#include <map>
#include <vector>

struct TItemDocumentoECF {
    int sequencia = 0;
    QString codigo, descricao, unidade;
    QString totalizador;          // "T1800" (taxed at 18,00 %), "F", "I" or "N"
    Decimal quantidade, valorUnitario, desconto;
    bool cancelado = false;
    Decimal total() const { return (quantidade * valorUnitario).arredondado(2) - desconto; }
};

struct TPagamentoDocumentoECF {
    QString forma;
    Decimal valor;
};

struct TDocumentoECF {
    QString tipo;                 // "CF" coupon, "LX" X reading, "RZ" Z reduction, "LMF" memory reading
    int coo = 0;                  // document counter
    int ccf = 0;                  // coupon counter (coupons only)
    QDate data;                   // printed on
    QDate movimento;              // the fiscal day it belongs to
    QTime hora;
    QString cpfCnpj;
    std::vector<TItemDocumentoECF> itens;
    std::vector<TPagamentoDocumentoECF> pagamentos;
    Decimal desconto, acrescimo;  // of the subtotal
    QString textoSubtotal;        // the text printed with the subtotal ("" when none)
    bool cancelado = false;
    // Z reduction
    int crz = 0, cro = 0, cooInicial = 0;
    Decimal grandeTotal, vendaBruta;

    Decimal subtotal() const;     // items not cancelled
    Decimal total() const;        // subtotal - discount + increase
    QJsonObject paraJson() const;
    static TDocumentoECF deJson(const QJsonObject &o);
};

// The day's partial totals of the coupons (not cancelled): totalizer -> value, the discount
// spread over the items' totalizers in proportion; "Can-T" the cancelled coupons.
std::map<QString, Decimal> TotalizadoresDia(const std::vector<TDocumentoECF> &cupons);

struct TIdentificacaoECF {
    QString serie;                // 15 characters
    QString marca = QStringLiteral("BEMATECH");
    QString modelo = QStringLiteral("MP-4000 TH FI");
    QString tipo = QStringLiteral("ECF-IF");
};

// CAT-52 of one day: E01 (the printer), E12 (the day's Z), E13 (its partial totals), E14
// (each coupon), E15 (each item), E21 (each payment); fixed-width records.
QStringList RegistrosCAT52(const TIdentificacaoECF &ecf, const QDate &dia, const std::vector<TDocumentoECF> &documentos);
// SPED block C records of the period (pipe-delimited, decimal comma), every item under cfop.
QStringList RegistrosSpedC(const TIdentificacaoECF &ecf, const QDate &inicio, const QDate &fim, const QString &cfop,
                           const std::vector<TDocumentoECF> &documentos);
// Sintegra records of the month, 126 characters each; mascara bits: 1 60M, 2 60A, 4 60D,
// 8 60I, 16 60R, 32 75.
QStringList RegistrosSintegra(const TIdentificacaoECF &ecf, int mes, int ano, int mascara, const std::vector<TDocumentoECF> &documentos);
