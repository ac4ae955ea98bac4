#pragma once
// The data of "Atualização de Entradas": the entry invoices of the company pending ("NA") or
// updated ("SA"), filtered by supplier and registration date (every value bound), each with
// its lot pendency and its highlight (an item bought dearer than before), the items of one
// invoice with their unit costs, cost variation and price suggestion, and the release of the
// marked invoices through the entry update service.
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

struct TFiltroAtuEntr {
    int Fornecedor = 0;          // 0: every supplier
    bool QualquerData = false;
    QDate De, Ate;               // registration date
    bool Pendentes = true;       // "Pendente" ("NA") or "Atualizado" ("SA")
};

struct TNotaAtuEntr {
    bool Marcada = false;        // the check column ("X"), never written
    int Codigo = 0, Empresa = 0, Numero = 0, Operacao = 0, Parceiro = 0;
    QString Serie, OperacaoDes, TipoOperacao, Fornecedor, Chave, Protocolo, Usuario, Lancamento, Status;
    QDate Emissao;
    Decimal Valor;
    bool PendenciaLote = false;  // a lot-controlled item whose lots do not add up
    int Destaque = 0;            // 1: an item dearer than its previous cost
};

struct TItemAtuEntr {
    int Produto = 0;
    QString Descricao, Referencia, Embalagem, UN, Status;
    Decimal Qtde, Valor, VlUnit, VlFrete, VlFreteConhec, VlIPI, VlST, VlOutrasDesp, VlOutrasDespForn, VlDesc, CustoCompra, CustoReal,
        CredICMS, CredPisCofins, CustoAnterior, STP, MargemAtual, VendaSugerida, VendaAtual, VariacaoCusto, VariacaoPreco;
    // red when dearer than the previous purchase cost (none counts as 0), green when cheaper
    int Comparacao() const { return CustoCompra > CustoAnterior ? 1 : CustoCompra < CustoAnterior ? -1 : 0; }
};

class TDMAtuEntr {
public:
    explicit TDMAtuEntr(int empresa) : m_empresa(empresa) {}

    static TFiltroSQL SQLNotas(int empresa, const TFiltroAtuEntr &filtro);
    // The supplier lookup: suppliers with a pending entry of the company (kind 1 describes ":0",
    // kind 2 lists "like :0"); the company is ":1".
    static QString SQLFornecedor(int tipo);

    QList<TNotaAtuEntr> Notas;
    void Selecionar(const TFiltroAtuEntr &filtro);
    void Fechar() { Notas.clear(); }
    QList<TItemAtuEntr> Itens(int nfcod) const;

    QList<TNotaAtuEntr> Marcadas() const;
    // The marked invoices released, costs updated or not. Raises "Marque as entradas que serão
    // liberadas." without marks and "A nota a ser liberada encontra-se excluída." when any
    // marked one is deleted; the service's refusals pass through. Answers the marked invoices
    // another user released (or deleted) meanwhile: named, never released twice.
    QList<TNotaAtuEntr> Liberar(bool atualizarCustos);

    static QString MensagemNaoLiberadas(const QList<TNotaAtuEntr> &notas);

private:
    int m_empresa;
};
