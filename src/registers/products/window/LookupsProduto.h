#pragma once
// The code lookups the product windows share (the full register and the retail one): for each
// code a product names, the SELECT that describes a typed code, the SELECT of its list and the
// register its "+" button opens; and the row of controls a code is typed in (edit, list
// button, "+" and read-only description).
#include <QString>

class QLineEdit;
class QToolButton;
class QWidget;

struct DefinicaoLookupProduto {
    QString sqlDescricao;        // ":0" the code; empty: the window binds the lookup itself
    QString sqlLista;            // "like :0" the description, the code column first
    QString chaveMais;           // the register "+" opens; empty: no "+"
    bool comEmpresa = false;     // the current company is bound after the code (":1")
};

namespace LookupsProduto {
const DefinicaoLookupProduto &Marca();
const DefinicaoLookupProduto &Familia();
const DefinicaoLookupProduto &Aplicacao();
const DefinicaoLookupProduto &Comissao();
const DefinicaoLookupProduto &Agrupamento();
const DefinicaoLookupProduto &Unidade();
const DefinicaoLookupProduto &Fornecedor();
const DefinicaoLookupProduto &NCM();
const DefinicaoLookupProduto &CEST();
const DefinicaoLookupProduto &Genero();
const DefinicaoLookupProduto &CstPisCofins();   // of the current company's tax regime
const DefinicaoLookupProduto &CstIpi();
// The four classification levels: only their "+"; their lookups are tied together by
// TCriadorLookUpDepartamentalizacao.
const DefinicaoLookupProduto &Departamento();
const DefinicaoLookupProduto &Secao();
const DefinicaoLookupProduto &Categoria();
const DefinicaoLookupProduto &SubCategoria();
} // namespace LookupsProduto

struct ControlesCodigoProduto {
    QLineEdit *codigo = nullptr;
    QToolButton *lista = nullptr;
    QLineEdit *descricao = nullptr;
    QToolButton *mais = nullptr;     // null when the code opens no register
};

// The list button (`nomeBotao`), the description (`nomeDescricao`) and, when the definition
// names a register, the "+" button (`nomeBotao` + "Mais") of a code edit, all children of
// `pai`; the lookup is bound when the definition has its SELECTs. "+" opens the register by
// its menu key (with `itemMenuMais` as the menu item, when given), or says why it cannot.
ControlesCodigoProduto CriarControlesCodigoProduto(QWidget *pai, QLineEdit *codigo, const QString &nomeBotao, const QString &nomeDescricao,
                                                   const DefinicaoLookupProduto &definicao, const QString &itemMenuMais = {});

// Describes every code edit with a lookup below `raiz` (after the codes were shown): each
// lookup's descriptions are emptied, then filled from its describe SELECT when the code is
// not empty.
void MostrarDescricoesLookups(QWidget *raiz);
