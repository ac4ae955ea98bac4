#pragma once
// What the loading divergences window shows of one loading: per product and packaging of the
// items that serve something, its order items and, per item, its batches; read for the
// current company only.
#include "logistics/conference/DivergenciaCarregamento.h"

#include <QDateTime>
#include <QStringList>

struct TLinhaDivergencia {
    TItemDivergencia Item;        // what is saved: the loaded quantities of the item and its batches
    QString Status;               // pvsta
    QDateTime Data;               // pvcadhorario
    Decimal Pedida;               // pviqtde
    Decimal Atendida;             // pviqtdeate
    QStringList LotesDes;         // lotedes of each batch, in the order of Item.Lotes
    std::vector<Decimal> LotesQtde;   // pviloteqtde of each batch
};

struct TProdutoDivergencia {
    int Produto = 0;
    int Embalagem = 0;
    QString Descricao;
    QString EmbalagemDes;
    QString Endereco;
    Decimal Carregada;            // the sum of the loaded quantities as read
    std::vector<TLinhaDivergencia> Linhas;

    Decimal Atendida() const;
    Decimal SomaCarregada() const;   // as corrected
    std::vector<Decimal> Atendidas() const;
};

// The products of the loading by warehouse address, description and code; each item in
// order code order.
std::vector<TProdutoDivergencia> CarregarDivergenciaCarregamento(int empresa, int carregamento);

// Every item of every product, in product order, as the save takes them.
std::vector<TItemDivergencia> ItensParaGravar(const std::vector<TProdutoDivergencia> &produtos);
