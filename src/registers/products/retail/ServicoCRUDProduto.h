#pragma once
// The services of the retail register and its two companion windows over a TDMProduto: the
// search, new and alter, and the saves. Every save runs its checks, then the product-record
// service (ServicoProduto::Salvar) in one transaction: a refusal or failure writes nothing and
// keeps what was typed.
#include <QString>

class TDMProduto;

// Type letters of packagings and supplier links: ordinal 0 'P' (principal), 1 'A' (alternative).
QString TipoEmbalagemParaTexto(int tipo);               // "" for another ordinal
QString TipoFornecedorParaTexto(int tipo);              // "" for another ordinal
int TextoParaTipoFornecedor(const QString &letra, bool *ok = nullptr);   // 0 and false when unknown
int TipoFornecedorParaInteiro(int tipo);                // -1 for another ordinal
int InteiroParaTipoFornecedor(int inteiro, bool *ok = nullptr);

// The value kinds of a supplier link in the type combos: item 0 "Percentual" ('P'), item 1
// "Valor". Any letter but 'P' reads as "Valor" (older rows hold 'A'); "Valor" is written 'V',
// as every product window writes it.
int TipoValorParaItem(const QString &letra);
QString ItemParaTipoValor(int item);

class TServicoProdutoBase {
public:
    explicit TServicoProdutoBase(TDMProduto &dm) : m_dm(dm) {}
    virtual ~TServicoProdutoBase() = default;

    // The search of the retail register: products with a stock row in the current company;
    // `:0` is the description pattern.
    static QString SQLPesquisa();
    // Loads the product (every packaging and supplier link kept in hand).
    void Abrir(int procod);
    void Alterar();
    void Cancelar();
    // The window's save: its checks, then the product in one transaction.
    virtual void Gravar() = 0;

protected:
    // Saves the product as the module holds it, in one transaction.
    void salvar(bool todasEmpresas);
    TDMProduto &m_dm;
};

class TServicoCRUDProduto : public TServicoProdutoBase {
public:
    using TServicoProdutoBase::TServicoProdutoBase;
    void Novo();
    // A new product filled from the one shown: its supplier links and stock settings, no
    // packagings; the quantities are zero.
    void Duplicar();
    // Principal packaging, a supplier link, the barcode rule, required fields, the product's
    // checks; then product, details, packaging codes, barcodes and the stock rows and
    // principal supplier links of every other company in one transaction.
    void Gravar() override;
    // The deletion rules, then the product and everything hanging off it.
    void Excluir();
};

class TServicoCRUDProdutoUVE : public TServicoProdutoBase {
public:
    using TServicoProdutoBase::TServicoProdutoBase;
    // At least one alternative packaging; the barcode rule; then the packagings written.
    void Gravar() override;
};

class TServicoCRUDProdutoFPE : public TServicoProdutoBase {
public:
    using TServicoProdutoBase::TServicoProdutoBase;
    // At least one alternative link; then the links of the current company written.
    void Gravar() override;
};
