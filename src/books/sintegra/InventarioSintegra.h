#pragma once
// The stock inventory of the Sintegra file (records 74): the company's daily snapshot of the
// inventory date, one row per product with a positive quantity, kept in memory where the
// user may adjust quantities and unit values before the file is written (never saved).
#include "framework/core/Decimal.h"

#include <QDate>
#include <QString>
#include <vector>

class TBancoDados;

struct TItemInventarioSintegra {
    int procod = 0;
    QString proref;       // editable, not written
    QString prodes;
    QString uvedes;       // the main packaging's description, editable, not written
    QString uveun;
    Decimal vlUnit;       // estfechicustocompra rounded to 2 places
    Decimal qtde;         // estfechiqtde rounded to 1 place
    QString munufsigla;   // the company's state
    QString parcnpjcpf;   // the company's CNPJ
    // qtde × vlUnit
    Decimal vlItem() const { return qtde * vlUnit; }
};

struct TInventarioSintegra {
    QDate data;
    int snapshot = 0;            // estfechcod read (0: computed from the movements)
    std::vector<TItemInventarioSintegra> itens;
    // the number of products and the sum of the rows' values rounded to cents each
    int quantidadeProdutos() const { return int(itens.size()); }
    Decimal valorTotal() const;
    // the rows record 74 writes: quantity above 0
    std::vector<const TItemInventarioSintegra *> itensRegistro74() const;
};

// The highest snapshot code of the company and day; 0 when none.
int SnapshotInventarioSintegra(int empresa, const QDate &data, TBancoDados *banco = nullptr);
// The inventory of the date: the snapshot's rows, or, when the day has no snapshot, the
// stock of that day computed from the movements as a missed day's snapshot is.
TInventarioSintegra CarregarInventarioSintegra(int empresa, const QDate &data, TBancoDados *banco = nullptr);
