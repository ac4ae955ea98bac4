#pragma once
// The product listing of the service register's "Relação" page: one row per product and
// packaging of the company's stock rows, with its classification (services are not products
// and never appear). The company is bound, never pasted into the text.
#include <QString>
#include <QVariantList>
#include <utility>
#include <vector>

// The statement; `argumentos` receives the values in the order of their marks.
QString SQLRelacaoProdutosServico(int empresa, QVariantList &argumentos);

// The grid's columns: field, title.
const std::vector<std::pair<QString, QString>> &ColunasRelacaoProdutosServico();
