#pragma once
// Entry taxation per company, product and supplier (tribentr): how a purchase invoice of the
// supplier is taxed for the product. The rows are the current company's supplier links of
// stocked products, with the stored rule or none; edited in memory, repeated from one row to
// others, and the altered ones written in one transaction. A row whose values were all
// cleared loses its rule: it is never stored empty.
#include "framework/core/Decimal.h"

#include <QList>
#include <QString>

struct RegraTributacaoEntrada {
    int parcod = 0;             // the supplier of the row
    int procod = 0;
    QString prodes;
    int opnfcod = 0;
    QString opnfdes;
    Decimal aliqicms, aliqicmsbenef, aliqicmsst, iva;
    int cfopcod = 0;
    QString cfopdes;
    QString csticms;
    QString csttributacao;
    bool presente = false;      // a rule is (or will be) stored for the row
    bool alterado = false;
    // Nothing of the rule is filled.
    bool vazia() const;
};

struct FiltroTributacaoEntrada {
    enum Situacao { NaoTributado, Tributado, Todos };
    Situacao situacao = Todos;
    int fornecedor = 0, categoriaComissao = 0, aplicacao = 0, departamento = 0, secao = 0, categoria = 0, subcategoria = 0, produto = 0;
};

struct FornecedorTributacaoEntrada {
    int parcod = 0;
    QString pardes, parfan;
};

// The rows of the current company, ordered by product, and the suppliers they name.
QList<RegraTributacaoEntrada> CarregarTributacaoEntrada(const FiltroTributacaoEntrada &filtro);
QList<FornecedorTributacaoEntrada> FornecedoresTributacaoEntrada(const FiltroTributacaoEntrada &filtro);

// Puts the typed values into the row (what posting a grid row does): `alterado` when any
// changed, `presente` when the ICMS rate or the CFOP is positive or the CST is filled.
void DefinirValoresRegraEntrada(RegraTributacaoEntrada &regra, const RegraTributacaoEntrada &valores);

// F7/F8: the ICMS rate, CFOP and CST of row `origem` into the rows of its supplier (or of
// every supplier), all of them or only those without a rule. Returns how many rows changed.
int RepetirValoresEntrada(QList<RegraTributacaoEntrada> &regras, int origem, bool somenteNaoInformados, bool todosFornecedores);

// Writes the altered rows in one transaction (each row's rule replaced; an empty row's rule
// removed); any failure rolls back the whole save and the rows keep their marks.
void GravarTributacaoEntrada(QList<RegraTributacaoEntrada> &regras);
