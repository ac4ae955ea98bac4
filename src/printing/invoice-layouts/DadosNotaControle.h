#pragma once
// What the control copies of the text invoice family (layouts 2, 3, 4, 5 and 7) read of one
// invoice: the row, its items (groupings first, then by description) with the product
// groupings summed, the order of the first item with its seller, the operation, the party
// with its delivery address and locality, the stock-keeping responsible and the instalments.
// One run keeps the groupings, the company's setting and the last party it read.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QHash>
#include <QPair>
#include <QList>
#include <QString>
#include <QVariantList>
#include <map>

struct TItemNotaControle {
    int procod = 0;
    QString prodes, un, proref, cfop, legenda;
    Decimal qtde, vt;
    int agrupamento = 0;
    int pedido = 0;
};

struct TGrupoNotaControle {
    QString ref, descricao, embalagem, legenda, cfop, un;
    Decimal qtde, valor;
};

struct TParcelaNotaControle {
    QString titulo, parcela, documento;
    QDate vencimento;
    Decimal valor;
};

struct TNotaControle {
    int nfnum = 0, parceiro = 0, empresa = 0, carregamento = 0, pedido = 0;
    QString serie, obs;
    QDate emissao;
    Decimal peso, valor, volumes, desconto;
    QList<TItemNotaControle> itens;
    std::map<int, TGrupoNotaControle> grupos;   // by grouping id, ascending
    QString vendedor, vendedorFantasia, operacao, operacaoDescricao, apelido;
    QString pardes, cnpj, ie, fantasia, rua, bairro, cep, fone, municipio, uf, localidade, localidadeDescricao;
    QString responsavelAbastecimento;   // "CLIENTE ", "ENTREGADOR " or the employee; empty without the setting
    QList<TParcelaNotaControle> parcelas;
};

struct TGrupoCadastroControle {
    QString ref, descricao, embalagem, un;
};

// What one run reads once: the registers its invoices share (groupings, orders, operations,
// parties and localities) are read at their first invoice only.
struct TExecucaoNotaControle {
    QHash<int, TGrupoCadastroControle> grupos;
    bool abastecimento = false;
    QHash<QPair<int, int>, QVariantList> vendedores;   // (order, company) -> representative and name
    QHash<QPair<int, int>, QString> apelidos;          // (order, company) -> the order's nickname
    QHash<qint64, QVariantList> operacoes;             // operation code (null: the lowest key) -> code and name
    QHash<int, QVariantList> partes;                   // party -> its name, documents and address
    QHash<int, QVariantList> localidades;              // locality -> code and name
    TExecucaoNotaControle();
};

TNotaControle CarregarNotaControle(int nfcod, TExecucaoNotaControle &execucao);

// The unit value of a line: the value over the quantity, 0 for a zero quantity.
Decimal UnitarioNotaControle(const Decimal &valor, const Decimal &quantidade);
