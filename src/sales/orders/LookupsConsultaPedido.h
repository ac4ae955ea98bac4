#pragma once
// The code lookups of the order queries' filter edits: describe (kind 1, the code as ":0") and
// list (kind 2, the pattern as ":0") SELECTs. The chosen product travels as ":1", given by
// ParametrosPesquisaConsultaPedido; the representatives' status ('A' or 'I') is the program's.
// Groups, sales areas, localities and promoters are the customer register's own lookups;
// routes and operations are built by TCriadorSQL.
#include <QString>
#include <QVariantList>

enum class TCampoPesquisaConsultaPV {
    Cliente, Carregamento, Rca, RcaAlternativo, Operacao, GrupoCliente, AreaVenda, Rota, Localidade,
    Promotor, Supervisor, Departamento, Categoria, Produto, Embalagem
};

struct TContextoPesquisaConsultaPV {
    bool rcaAtivo = true;   // "Ativo" ticked: active representatives, else inactive ones
    int produto = 0;        // packagings of this product only (0: of every product)
};

QString SQLPesquisaConsultaPedido(TCampoPesquisaConsultaPV campo, int tipo, const TContextoPesquisaConsultaPV &contexto);
QVariantList ParametrosPesquisaConsultaPedido(TCampoPesquisaConsultaPV campo, const TContextoPesquisaConsultaPV &contexto);
