#pragma once
// The data of the draft invoices of one print read for all of them at once: one statement per
// kind (items, instalments, orders, localities, supply responsible), each keyed back to its
// invoice, instead of one statement per invoice and kind.
#include "framework/db/Consulta.h"
#include "printing/RascunhoNFTexto.h"

#include <QHash>
#include <QList>
#include <QString>

// What a draft prints of an order (pv): its seller and notes for the invoice, its guarantor,
// its own notes and nickname.
struct TPedidoRascunho {
    int vendedor = 0;
    QString nomeVendedor;
    QString observacaoNota;   // pvobsnf, untrimmed
    bool temAvalista = false;  // a guarantor with a party row
    int avalista = 0;
    QString nomeAvalista, documentoAvalista;
    QString observacao;       // pvobs, untrimmed
    QString apelido;
};

// A text column of a draft's read, its blanks trimmed.
QString TextoRascunho(const TConsulta &q, const char *coluna);

// The items of the invoices, each invoice's in the order they print (description, product,
// then the order they were written).
QHash<int, QList<TItemRascunho>> ItensRascunhoNF(const QList<int> &notas);

// The key of an invoice's document among the company's receivables: number, series, party.
QString ChaveDocumentoRascunho(int numero, const QString &serie, int parte);

// The receivable instalments (not "D") of the invoices of the company, by the key above, each
// document's in title and instalment order.
QHash<QString, QList<TParcelaRascunho>> ParcelasRascunhoNF(int empresa, const QList<TNotaRascunho> &notas);

// The orders of the company by code; an order with no row is absent.
QHash<int, TPedidoRascunho> PedidosRascunhoNF(int empresa, const QList<int> &pedidos);

// The localities' descriptions by code (trimmed); a code with no row is absent.
QHash<int, QString> LocalidadesRascunhoNF(const QList<int> &localidades);

// The supply responsible's text of each customer ("CLIENTE ", "ENTREGADOR " or the
// employee's code and name); a party with no customer row is absent (it reads as the
// customer himself).
QHash<int, QString> AbastecimentoRascunhoNF(const QList<int> &partes);
