#pragma once
// The purchase suggestion of an order's supplier for the logged company: one statement the
// database evaluates (sales of the last three months and of the current one, stock, quantity
// on order, ideal stock, suggested quantity and excess, in stock units and in the supplier's
// packages). Every typed value is bound; a multiplier of 0 counts as 1.
#include "framework/db/FiltroSQL.h"

#include <QList>
#include <QString>

struct TFiltroSugestaoCompra {
    int empresa = 0;
    int fornecedor = 0;
    enum TipoFornecedor { Principal, Alternativo, PrincipalAlternativo } tipoFornecedor = PrincipalAlternativo;
    int departamento = 0, secao = 0, categoria = 0, subcategoria = 0;
    int produto = 0;
    enum Ordem { Codigo, Descricao, GiroDia, SemOrdem } ordem = GiroDia;
    bool decrescente = true;
    enum Condicao { Todos, ComSugestao, ComExcesso } condicao = Todos;
    QString busca;               // in the code, the description or the packaging description
    QString minimoDe, minimoAte; // "Estoque Mínimo" range, empty for none
    QString sugestaoDe, sugestaoAte; // "Sugestão de compra" range (hidden in the window), empty for none
    QList<int> produtosNoPedido; // "presente" = "S"
};

TFiltroSQL SqlSugestaoCompra(const TFiltroSugestaoCompra &f);
