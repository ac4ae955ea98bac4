#pragma once
// The producer invoice: an entry invoice the company numbers itself from the series of a
// purchase-type entry operation. The item and instalment checks, the header totals, the
// posting (number drawn, invoice, items, stock movements with the blocked and last-entry
// columns, instalments, payable title with one open document per instalment, status history:
// one transaction) and the cancellation (once, stock and documents reversed).
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

// A refusal with the input to focus ("produto", "qtde", "mult", "total", "bcicms", "cfop",
// "cst", "parcela", "cobranca", "vencimento", "valor", "operacao", "fornecedor", "itens", "saida").
class ErroNotaProdutor : public Excecao {
public:
    ErroNotaProdutor(QString mensagem, QString campo = {}) : Excecao(std::move(mensagem)), Campo(std::move(campo)) {}
    QString Campo;
};

struct TItemNotaProdutor {
    int produto = 0;
    int embalagem = 0;        // packaging sub-segment (nfipuvessegcod)
    QString descricao;
    QString unidade;
    Decimal mult;             // whole
    Decimal qtde;             // whole
    Decimal total, desconto, aliqICMS, bcICMS, isento, outros, bcST, vlST, outrasDesp, ipi;
    int cfop = 0;
    QString cst;
    Decimal custoReal;        // per base unit (nficre), worked out at posting
};

struct TParcelaNotaProdutor {
    int numero = 0;
    int cobranca = 0;
    Decimal valor;
    QDate vencimento;
};

struct TNotaProdutor {
    int empresa = 0, fornecedor = 0, operacao = 0;
    int numero = 0;
    QString serie;
    QString status = QStringLiteral("NA");
    QDate emissao, saida;
    QDateTime lancamento;
    QString tipoFrete = QStringLiteral("C");
    Decimal frete, seguro, desconto, isento, outros;
    // worked out from the items (CalcularTotais)
    Decimal produtos, bcICMS, vlICMS, bcST, vlST, outrasDesp, ipi, total;
    QString observacao;
    QList<TItemNotaProdutor> itens;
    QList<TParcelaNotaProdutor> parcelas;
};

class TServicoNotaProdutor {
public:
    static constexpr const char *Titulo = "ENTRADA DE NOTA FISCAL DE PRODUTOR [v24.06.03.01]";

    // Questions (the tax-base one, the past due date); none answers No.
    std::function<bool(const QString &)> confirmar;

    // The item's texts rewritten as the window shows them ("#0", "#0.00"); raises the first
    // refusal; a question answered No raises Abortar with the field to focus in its text.
    void ValidarItem(TItemNotaProdutor &item) const;
    // Validated, then put on the invoice replacing the same product and packaging.
    void GravarItem(TNotaProdutor &nota, TItemNotaProdutor item) const;
    void ValidarParcela(const TParcelaNotaProdutor &p, const QDate &hoje) const;
    // Validated, replacing the instalment of the typed number or appended; then 1..n by due date.
    void GravarParcela(TNotaProdutor &nota, const TParcelaNotaProdutor &p, const QDate &hoje) const;
    // The instalment of the number taken off; the rest 1..n by due date again.
    static void ExcluirParcela(TNotaProdutor &nota, int numero);
    static void RenumerarParcelas(TNotaProdutor &nota);
    static void CalcularTotais(TNotaProdutor &nota);
    // The save checks, in order.
    void Conferir(const TNotaProdutor &nota) const;
    // Posts the new invoice; its number and series written into it.
    void Postar(TNotaProdutor &nota);
    // Cancels the invoice: refused once cancelled, or while a document of its title is
    // settled. An invoice already updated by goods entry only for the functions 1 and 16.
    void Cancelar(int empresa, int fornecedor, int numero, const QString &serie);
    // Whether the logged user's function may cancel an updated invoice.
    static bool PodeCancelarAtualizada();
    // Reads a saved invoice with its items and instalments (an empty one when absent).
    static TNotaProdutor Ler(int empresa, int fornecedor, int numero, const QString &serie);
};
