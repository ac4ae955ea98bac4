#pragma once
// The products a representative may sell (rcapro): the selection of the company's products in
// line with the list marks of one representative or of several at once, and the save of the
// rows the user toggled, for every chosen representative, in one transaction. A representative
// without rows sells every product (the order windows read it so).
#include "framework/db/FiltroSQL.h"

#include <QList>
#include <QString>

// "VÁRIOS" in the representative edit: several representatives, their codes in a comma list.
inline const QString kVariosRepresentantes = QStringLiteral("VÁRIOS");

struct FiltroProdutosRCA {
    QList<int> representantes;   // one, or several ("VÁRIOS")
    int empresa = 0;
    QString fornecedor, departamento, secao, categoria, subcategoria, familia, marca;   // empty: no filter
};

// The list's SELECT: estprocod, chk ("X" on the list), prodes, proref, uvecod, uvedes,
// modificado ("N"); products of the company's stock not out of line, their purchase
// packaging, the filters given, ordered by description. Codes are bound.
TFiltroSQL MontarSelecaoProdutosRCA(const FiltroProdutosRCA &filtro);

// The codes of a comma list ("12,15"); refuses (Excecao) anything but codes.
QList<int> LerListaRepresentantes(const QString &texto);

struct AlteracaoProdutoRCA {
    int produto = 0;
    bool marcado = false;   // "X"
};

// For every representative: each toggled product's row is deleted, and inserted again when
// marked, with the user and the server time; untouched products stay as they are. One
// transaction: all representatives or none.
void GravarProdutosRCA(const QList<int> &representantes, const QList<AlteracaoProdutoRCA> &alteradas, int usuario);
