#pragma once
// The composition of a product: how many finished units one composition yields, the raw
// materials one composition uses and the production cost items it carries. The data module
// holds the composition shown (its product header, the finished quantity, the raw materials
// with the company's real cost and the cost items) as plain rows edited in memory; saving
// writes the three tables whole in one transaction, with the price rows a kit or a basket
// receives in every price book that has none for it.
#include "framework/core/Decimal.h"

#include <QList>
#include <QString>

inline const QString kComposicaoComOrdemAberta =
    QStringLiteral("Essa composição não pode ser alterada pois existe estoque da mesma a ser produzido.");

struct TProdutoComposto {
    int procod = 0;
    QString prodes, uvedes, proref, protipo;
};

struct TMateriaPrimaComposicao {
    int prompmpcod = 0;
    QString prodes, uvedes, proref;
    Decimal peso;          // gross weight of the packaging of type "P"
    Decimal custo;         // the material's real cost in the company
    Decimal prompmpqtde;   // quantity used by one composition
    // "Custo Total" of the row: cost x quantity
    Decimal custoTotal() const { return custo * prompmpqtde; }
};

struct TItemCustoComposicao {
    int proicpicpcod = 0;
    QString icpdes;
    Decimal proicpv;
};

struct TTotaisComposicao {
    Decimal custoMateriais;   // Σ cost x quantity, each row rounded to four places
    Decimal peso;             // Σ weight x quantity
    int itens = 0;            // raw-material rows
    Decimal custoProducao;    // materials + cost items, each row rounded to four places
};

class TDMComposicaoPro {
public:
    // Reads the product's header and its composition in the company; false (and everything
    // empty) when the product has no packaging of type "P", brand or stock row there.
    bool AbrirProduto(int procod, int empresa);
    void Fechar();

    TProdutoComposto produto;
    bool temProAcabado = false;   // a proacabado row exists
    Decimal proacabqtde = Decimal(1);
    QList<TMateriaPrimaComposicao> materias;
    QList<TItemCustoComposicao> itensCusto;

    TTotaisComposicao Totais() const;

    // Index of the row of a material / cost item, -1 when not listed.
    int IndiceMateria(int codigo) const;
    int IndiceItemCusto(int codigo) const;
    // The typed line into the list: the row of that code is replaced, or one is appended.
    void IncluirMateriaPrima(const TMateriaPrimaComposicao &m);
    void IncluirItemCusto(const TItemCustoComposicao &i);

    // Checks the finished quantity and writes proacabado, promp and proicp of the product and,
    // for a kit ("KT") or a basket ("CB"), the price rows, all in one transaction.
    void Gravar();

    // Open orders ('AA') of the product in the company.
    static bool ExisteOrdemAberta(int procod, int empresa);
    // The price rows of a kit or basket in every book lacking one (one INSERT ... SELECT in
    // the caller's transaction): Σ material price x quantity, the other columns from the last
    // priced material, zeros (and an empty availability) where no material is priced.
    // Answers the rows written.
    static int GerarPrecosComposto(int procod);

    // Search SQL of the finished product: "&Novo" lists products without a composition,
    // "&Buscar" those with one.
    static QString SQLPesquisaProduto(bool novo, int empresa);
    // Lookups of the raw material (kind 1 describes a code, kind 2 lists): real cost above 0 in
    // the company, a packaging of type "P", a brand, and an application when the composed
    // product is of type "PR".
    static QString SQLMateriaPrima(int tipo, const QString &protipo, int empresa);
    static QString SQLItemCusto(int tipo);
    // Kind 1 of the raw material: the row of a code, empty procod when not offered.
    static TMateriaPrimaComposicao DescreverMateriaPrima(int codigo, const QString &protipo, int empresa);
};
