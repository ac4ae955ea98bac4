#pragma once
// "Capturar XML" of the entry against a purchase order. The supplier's NF-e file is checked
// whole by the same checks and reader as the plain entry's import (ConferirNFeFornecedor);
// then it is critiqued against the registers (note already entered, recipient, supplier,
// products linked to the supplier, entry packaging, entry CFOP and PIS/COFINS CST maps). Only
// a file without critiques goes on: the order's "Qtde. Entrada" take the XML quantities,
// "Calcular Nota" copies the order into the invoice, a second picture of the invoice is built
// from the XML alone, and the two are confronted (the order is "Pedido", the file "Nota"):
// every difference is reported and the file's value taken. The report is HTML with every
// text of the file escaped, built whole and stored in the entry (HTMLImportacao) once per
// import. Nothing is written to the database; a failure in the middle leaves the entry and
// the order as they were.
#include "edocs/nfe/LeitorNFeFornecedor.h"
#include "purchasing/entry/EntradaPedidoCompra.h"

#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class TImportacaoXMLPedido {
public:
    explicit TImportacaoXMLPedido(TEntradaPedidoCompra &entrada);

    TAvisoEntrada Avisar;   // the dialog of an XML destined to another company
    // A yes/no question on a finding the user decides (the signing certificate not shown to be
    // the issuer's); without it the finding is a critique.
    std::function<bool(const QString &pergunta)> Confirmar;
    std::function<void(int passos)> IniciarProgresso;
    std::function<void()> AvancarProgresso;
    QString PastaSchemas;   // the layout's schemas (the program's "Schemas" by default)

    // Refuses an entry without operation or of a "G" operation (before the file dialog).
    void ValidarOperacao() const;
    // The whole import. True: imported (the entry filled, the file kept for the archive).
    bool Importar(const QByteArray &xml);

    int Criticas() const { return m_criticas; }
    const TNotaLidaNFe &Nota() const { return m_nota; }
    // the work picture of the invoice as the file describes it
    const TLinhaNF &CabecalhoXML() const { return m_cab; }
    const QList<TLinhaNF> &ItensXML() const { return m_itens; }

private:
    struct TProdutoXML {
        int procod = 0, ssegcod = 0;
        QString descricao, unidade;
        Decimal mult;
    };
    bool criticar(const QByteArray &xml);
    bool conferirNotaJaCadastrada();
    bool conferirDestinatario();
    bool conferirFornecedor();
    bool localizarProduto(const QString &cProd, int fornecedor, TProdutoXML &p) const;
    bool conferirEmbalagens(const TProdutoXML &p);
    int cfopEntrada(const QString &cfop) const;
    QString cstEntrada(const QString &cst) const;
    void preencherQuantidadesAtendidas();
    void inserirNotaXML();
    void preencherItens();
    void preencherICMS(TLinhaNF &i, const TItemLidoNFe &x) const;
    void preencherTotais();
    void inserirParcelas();
    void confrontar();
    void confrontarCampo(TLinhaNF &nota, const TLinhaNF &xml, const char *coluna);

    void linha(const QString &t) { m_linhas << t; }
    void critica() { ++m_criticas; }
    void avancar() const
    {
        if (AvancarProgresso) AvancarProgresso();
    }

    TEntradaPedidoCompra &m_e;
    TNotaLidaNFe m_nota;
    QStringList m_linhas;
    int m_criticas = 0;
    int m_fornecedor = 0;   // the registered supplier of the issuer's CNPJ
    TLinhaNF m_cab;
    QList<TLinhaNF> m_itens;
    // What one import reads of the registers, each read once however many lines name it (the
    // critique, the quantities, the file's picture and the confrontation visit every line);
    // cleared at each import.
    mutable QHash<QPair<QString, int>, std::optional<TProdutoXML>> m_produtos;   // (code, supplier)
    mutable QHash<QPair<int, int>, QString> m_descricoes;                          // (product, packaging)
    mutable QHash<int, int> m_cfops;                                               // the file's CFOP -> the entry's
    mutable QHash<QString, QString> m_csts;                                        // the file's PIS CST -> the entry's
    QHash<int, bool> m_embalagensUnicas;                                           // product -> at most one entry packaging
    QString descricaoProduto(int produto, int embalagem) const;
};
