#pragma once
// The receiving authorisation: for one entry invoice (not cancelled), a dot-matrix sheet with
// the invoice's header and one line per item (code, description, packaging) and a blank rule
// where the receiver writes the quantity delivered; 60 counted lines a page, the page header
// and the invoice block repeated on a new page.
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

class TSaidaTexto;

struct TItemAutRec {
    int produto = 0;
    QString descricao, embalagem;
};

struct TNotaAutRec {
    int numero = 0;
    QString serie;
    QDate lancamento;
    int fornecedor = 0;
    QString nomeFornecedor;
    QList<TItemAutRec> itens;
};

struct TCabecalhoAutRec {
    QString empresa, usuario;
    QDate data;
    QTime hora;
};

// The company's entry invoices of that key, cancelled ones left out (QueryNF), each with its
// items by product code (QueryNFI).
QList<TNotaAutRec> SelecionarNotasAutRec(int empresa, int numero, const QString &serie, int fornecedor);

// One copy: the printer set-up, the pages, a form feed and a line end; the output is not closed.
void ImprimirAutorizacao(TSaidaTexto &saida, const TCabecalhoAutRec &cabecalho, const QList<TNotaAutRec> &notas);
