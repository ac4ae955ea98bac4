#pragma once
// One product in the product window, without the window: it is read whole (product, stock
// row of the current company, packagings, suppliers, further barcodes, breakdown and
// conversion rows), edited in memory, and written only by Gravar, which runs the window's
// checks and then the product-record service in one transaction. A refused or failed save
// writes nothing and keeps everything as typed.
#include "framework/core/Excecao.h"
#include "registers/products/records/ServicoProduto.h"

#include <functional>

// A refusal of one panel or header field; the window focuses the control of `campo`.
class ExcecaoCampoProduto : public Excecao {
public:
    ExcecaoCampoProduto(QString mensagem, QString campo) : Excecao(std::move(mensagem)), m_campo(std::move(campo)) {}
    const QString &campo() const { return m_campo; }

private:
    QString m_campo;
};

// The real cost of the last entry through the pricing module's cost policy.
struct EstoqueLeitura;
Decimal CustoRealUltimaEntrada(const EstoqueLeitura &e);

// What the product has in the company besides what the window edits (read-only figures).
struct EstoqueLeitura {
    Decimal estqtde, estqtderes, estqtdebloq, estqtdepend, estqtdediverg, estqtdecompra, estcustoreal;
    // the last entry's unit values and credits, and whether the credits are taken
    Decimal vlnf, vlipi, vlfrete, vloutros, vloutrosforn, vldesc, vlst, credicms, credpiscofins;
    bool aproveitaICMS = false, aproveitaPISCOFINS = false;
    Decimal disponivel() const { return estqtde - estqtderes - estqtdebloq - estqtdepend - estqtdediverg; }
};

// The packaging panel's values left empty, which the checks refuse where a value is required.
struct VaziosEmbalagem {
    bool pesoLiquido = false, pesoBruto = false, volume = false;
};

class TEdicaoProduto {
public:
    enum class Estado { Vazio, Consulta, Insercao, Edicao };

    TEdicaoProduto();

    Produto produto;
    EstoqueLeitura estoqueLeitura;
    Estado estado() const { return m_estado; }
    bool editando() const { return m_estado == Estado::Insercao || m_estado == Estado::Edicao; }

    // Company settings read when the window is made.
    bool permiteCodBarrasDuplicado = false;

    void Abrir(int procod);
    void Novo();                 // a new product with the defaults of a new stock row
    void Alterar();
    void Cancelar();
    // A new product filled from another (suppliers and stock row of the company; no packagings).
    void Duplicar(int origem);

    // Packaging panel. The type offered on entering it: "P" for the first, "A" once another
    // packaging (not the one typed, not the one being altered) is principal.
    QString TipoSugeridoEmbalagem(const QString &descricao, const QString &anterior) const;
    int IndiceEmbalagem(const QString &descricao) const;
    void ValidarEmbalagem(const EmbalagemProduto &e, const QString &anterior, const VaziosEmbalagem &vazios = {}) const;
    void GravarEmbalagem(const EmbalagemProduto &e, const QString &anterior, const VaziosEmbalagem &vazios = {});
    // Removes a packaging from the product in memory; one the database holds is refused while
    // an order or invoice item names it.
    void ExcluirEmbalagem(const QString &descricao);

    // Supplier panel.
    QString TipoSugeridoFornecedor(int fornecedor, int anterior) const;
    int IndiceFornecedor(int fornecedor) const;
    void ValidarFornecedor(const FornecedorProduto &f, int anterior) const;
    void GravarFornecedor(const FornecedorProduto &f, int anterior);
    void ExcluirFornecedor(int fornecedor);
    int fornecedorAtual = 0;     // the supplier grid's current row (the reference check reads it)

    // Breakdown and conversion rows (written with the product). A conversion needs a
    // multiplier above zero and another product.
    void GravarDesagregacao(int item, const Decimal &percentual);
    void ExcluirDesagregacao(int item);
    void GravarConversao(int item, int multiplicador);
    void ExcluirConversao(int item);

    // The window's checks, then the service, in one transaction. `antesConfirmar` runs inside
    // it, after the product has its code (the picture copy). Raises on any refusal.
    void Gravar(const std::function<void(Produto &)> &antesConfirmar = {});
    // The deletion rules, then the product and everything hanging off it, in one transaction.
    void Excluir();

    // The product as it was loaded, while it is being altered (the save writes only what
    // differs from it); null otherwise.
    const Produto *carregado() const { return m_estado == Estado::Edicao ? &m_original : nullptr; }

    // Whether the product has stock in the current company.
    bool TemEstoque() const;

private:
    void validarProduto() const;
    void lerEstoque();

    Estado m_estado = Estado::Vazio;
    Produto m_original;
    QString m_referenciaInicial;
    QList<int> m_embalagensRemovidas;
};
