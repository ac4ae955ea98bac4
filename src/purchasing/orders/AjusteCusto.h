#pragma once
// The apply of the cost adjustment, apart from its window: the typed real and purchase costs
// of the changed rows written into their stock rows in one transaction owned by the caller.
// Every row's stock row is locked and re-read first; when any cost changed since it was
// selected, nothing is written and the products are named.
#include "framework/core/Decimal.h"

#include <QList>
#include <QString>
#include <optional>

struct TLinhaAjusteCusto {
    int produto = 0;
    int empresa = 0;
    Decimal custoReal, custoCompra;                      // as selected
    std::optional<Decimal> novoCustoReal, novoCustoCompra; // empty: not typed
    // "S": a typed cost differs from the selected one
    bool alterado() const;
};

// The rows written (changed ones only); raises Excecao naming the products changed meanwhile.
int AplicarAjusteCusto(const QList<TLinhaAjusteCusto> &linhas, const void *dono);

inline const QString kAjusteCustoAplicado = QStringLiteral("Custo aplicado com sucesso.");

// The selection of the cost adjustment: distinct product rows per stock company, every filter
// bound. An empty company means the companies the user may access (the logged one and those
// of usuemp).
#include "framework/db/FiltroSQL.h"

struct TFiltroAjusteCusto {
    int limite = 1000;
    int fornecedor = 0;
    int departamento = 0, secao = 0, categoria = 0, subcategoria = 0;
    enum PossuiNCM { Indiferente, Sim, Nao } possuiNCM = Indiferente;
    QString ncm;
    int grupoTributacao = 0;
    QString cstPisCofins;
    int categoriaComissao = 0, aplicacao = 0, familia = 0;
    int empresa = 0;               // 0: every company the user may access
    QString trecho;
    enum Campo { DescricaoProduto, Embalagem, NCM, NaturezaReceita } campo = DescricaoProduto;
    int empresaLogada = 0, funcionario = 0;
};
TFiltroSQL SqlAjusteCusto(const TFiltroAjusteCusto &f);
