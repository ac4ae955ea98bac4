#pragma once
// The code lookups of the tax-rule windows: the filter edits (describe, kind 1, with the code
// as ":0"; list, kind 2, with the pattern as ":0") and the tax group of a rule grid's "Cód.GT"
// cell. The product is described among the products stocked by the company bound as ":1".
#include <QString>

class QWidget;

enum class CampoFiltroRegras {
    NCM, Fornecedor, Familia, Departamento, Secao, Categoria, Subcategoria, CatComissao, Aplicacao, Produto, UF, Grupo, Regime
};

QString SQLFiltroRegras(CampoFiltroRegras campo, int tipo);

// The "Cód.GT" cell: describe and list of every tax group.
QString SQLDescricaoGrupoTributacao();
QString SQLListaGrupoTributacao();

// The tax group list for a grid cell; the chosen code and description, or false when the list
// was closed without a choice.
bool EscolherGrupoTributacao(QWidget *pai, int &gtcod, QString &gtdes);
