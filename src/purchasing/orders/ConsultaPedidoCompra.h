#pragma once
// The statement of the purchase order query: orders of the companies the user may access
// (the logged one and those of usuemp), by code, supplier, representative, operation,
// product, launch period, value and status, sorted descending. Every typed value is bound.
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QStringList>
#include <optional>

struct TFiltroConsultaPC {
    int pedido = 0, fornecedor = 0, representante = 0, operacao = 0, produto = 0;
    bool qualquerData = false;
    QDate de, ate;
    enum TipoValor { MaiorOuIgual, Inferior, Entre } tipoValor = MaiorOuIgual;
    std::optional<Decimal> valor1, valor2;
    QStringList status{QStringLiteral("AA"), QStringLiteral("FT"), QStringLiteral("EX")};
    enum Ordem { Pedido, Emissao, Programacao, ValorTotal } ordem = Pedido;
    int empresa = 0;       // the logged company
    int funcionario = 0;   // the user's employee party (usuemp)
};

// Raises "Selecione pelo menos um status." when no status is ticked (no statement is built).
TFiltroSQL SqlConsultaPedidoCompra(const TFiltroConsultaPC &f);
