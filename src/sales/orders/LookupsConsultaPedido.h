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

// The sellable packagings (uvecom 'S') a product has in the company (or in every company):
// how many there are, and the first one's code and name.
struct EmbalagensVendaProduto {
    int quantidade = 0;
    int embalagem = 0;
    QString descricao;
};
EmbalagensVendaProduto ContarEmbalagensVendaProduto(int produto, int empresa);
// The list of those packagings: code, Embalagem, Descrição, UN, Mult, Referência,
// Código_Barras; ":0" the pattern, ":1" the product, ":2" the company.
QString SQLListaEmbalagensVendaProduto();
