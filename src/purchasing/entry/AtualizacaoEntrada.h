#pragma once
// The update of saved entry invoices ("NA" to "SA"): for every item the last entry on the
// product's stock row, the blocked quantity released and the last purchase (by operation),
// the unit and average costs when asked, the NF-e key of a transfer's outgoing invoice and
// the future prices of the price books. One transaction (the caller's when it owns one);
// the refusals (lots not posted, transfers not sent) come before anything is written.
#include "framework/core/Decimal.h"

#include <QList>
#include <QString>

// The NF-e data of the outgoing invoice a transfer entry mirrors.
struct TNFEInfo {
    QString Chave, Protocolo, Recebimento, Mensagem, Ambiente, VersaoAplicativo, Digest, Status;
};

struct TNota {
    int Codigo = 0;
    int Numero = 0;
    QString Serie;
    int Fornecedor = 0;     // the invoice's party; for a transfer the issuing branch
    int Operacao = 0;
    QString TipoOperacao;   // opnftopnfcod; "TF" a transfer between branches
    TNFEInfo NFe;
};

// The weighted average of a stock at a unit cost and an entry at another, 4 places.
class TPoliticaCustoMedio {
public:
    TPoliticaCustoMedio(const Decimal &quantidadeEstoque, const Decimal &custoAtual) : m_estoque(quantidadeEstoque), m_custo(custoAtual) {}
    // (E x C + N x K) / (E + N), the divisor 1 when E + N is 0
    Decimal CalcularCustoMedio(const Decimal &quantidadeEntrada, const Decimal &custoEntrada) const;

private:
    Decimal m_estoque, m_custo;
};

class TServicoAtualizacaoEntrada {
public:
    // the company whose stock rows the update writes (the logged one by default)
    explicit TServicoAtualizacaoEntrada(int empresa = 0);

    void AdicionarNota(const TNota &nota);
    const QList<TNota> &Notas() const { return m_notas; }
    // A release from the update window processes only invoices still "NA" (each locked first);
    // the save of an entry processes its own invoice.
    bool SomenteNaoAtualizadas = false;
    // after Atualizar: the codes of the invoices passed over because they were no longer "NA"
    mutable QList<int> Ignoradas;
    // A release of entries that wait with blocked stock: the company's blocked quantities are
    // set again (f_tratar_bloqueada) in the update's transaction, under the company's lock taken
    // before any stock row.
    bool TratarBloqueada = false;

    // Raises with the refusal's text, after undoing what it wrote.
    void Atualizar(bool atualizarCustos, bool exigirTransferenciasEnviadas);

    static QString MensagemLotes() { return QStringLiteral("As notas abaixo têm produtos com Lotes a serem lançados."); }
    static QString MensagemTransferencias() { return QStringLiteral("As notas abaixo não tiveram sua saida enviada para Receita Federal. "); }

private:
    void VerificarLotesPendentes() const;
    void CarregarNFeTransferencias();
    void VerificarEnvioTransferencias() const;
    void GravarChaveNFeTransferencias() const;
    void AtualizarNotas(bool atualizarCustos) const;
    void AtualizarPrecosFuturos() const;
    bool transferenciaNFe(const TNota &n) const;

    int m_empresa;
    QList<TNota> m_notas;
};
