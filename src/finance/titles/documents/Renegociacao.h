#pragma once
// Renegotiation of open documents of one party, for either side: the marked old documents
// become "RN" and the new documents are written linked to every instalment the old ones were
// linked to. The checks (totals, the user's limits, the customer's term) run without writing;
// the save runs in one transaction in which the old documents are locked and read again, so
// two workstations never renegotiate the same document twice.
#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

// Vale: the receivable advances ("CRV" of a charge type of kind "VL") of employees, drivers and
// representatives, received or replaced; money received enters the box on the "RETORNO DE VALE"
// account, the movement naming the new document.
enum class TLadoRenegociacao { Receber, Pagar, Vale };

// "RECEBER" (receivables and vales) or "PAGAR".
QString TextoLadoRenegociacao(TLadoRenegociacao lado);

struct TDocumentoAntigoRen {
    int codigo = 0;
    Decimal valor, desconto, juros;   // docv, docdesc, docjuros
};

struct TDocumentoNovoRen {
    QDate vencimento, emissao, competencia;
    int cobranca = 0, conta = 0, centroCusto = 0, carteira = 0, banco = 0;
    Decimal valor, desconto, juros;
    Decimal lancamentoCredito, baixaCredito;   // receivable side only
    QString numero, agencia, contaCorrente, parcela, obs, notaFiscal;
};

struct TTotaisRenegociacao {
    Decimal liquidoAntigo, brutoAntigo, liquidoNovo, brutoNovo;
};

// The four totals. On the payable side credit amounts are never posted, so they do not count.
TTotaisRenegociacao TotaisRenegociacao(TLadoRenegociacao lado, const QList<TDocumentoAntigoRen> &antigos,
                                       const QList<TDocumentoNovoRen> &novos);

// The amounts a new document proposes: what the marked old documents still lack after the new
// documents typed so far (value, discount, interest; never below 0).
TDocumentoNovoRen PropostaDocumentoNovo(TLadoRenegociacao lado, const QList<TDocumentoAntigoRen> &antigos,
                                        const QList<TDocumentoNovoRen> &novos);

// The refusal of the totals against the user's limits (percentages), "" when they pass.
QString VerificarTotaisRenegociacao(const TTotaisRenegociacao &t, const Decimal &limiteJuros, const Decimal &limiteDesconto);

// The account of the money a vale renegotiation receives (0 when none is configured).
int ContaRetornoVale(const TConexaoServico &conexao);

// The refusal of a due date beyond the customer's maximum term (issue + clipz days), "" when
// it passes; a customer without clipz counts 0 days.
QString VerificarPrazoMaximoCliente(const QDate &emissao, const QDate &vencimento, int prazo);

// The filters of the open documents' list: date range on launch (0) or due date (1) unless any
// date; party; charge type; value and note containing the text typed; the order ("D.Vencimento",
// "Parceiro", "Valor", "N.Fiscal", "Doc/Cheque"), ascending or not.
struct TFiltrosRenegociacao {
    bool qualquerData = true;
    int tipoData = 0;
    QDate de, ate;
    int parceiro = 0, cobranca = 0;
    QString valor, obs;
    int ordem = 0;
    bool crescente = true;
};

class TRenegociacao {
public:
    explicit TRenegociacao(TLadoRenegociacao lado, TBancoDados *banco = nullptr);

    // Every check before the save; raises Excecao with the refusal. Reads the marked old
    // documents' amounts from the database (what the window shows may be stale).
    void Validar(const QList<int> &antigos, const QList<TDocumentoNovoRen> &novos) const;
    // The save. caixa: the cash box of the movements of documents that settle and post.
    // Returns the codes of the new documents.
    QList<int> Gravar(const QList<int> &antigos, QList<TDocumentoNovoRen> novos, int caixa);

    // The old documents as the save counts them (not locked).
    QList<TDocumentoAntigoRen> LerAntigos(const QList<int> &codigos, bool travar) const;

    // The SELECT of the open documents of the side: one statement with the names joined in.
    // Values: the company, then the party twice (0: every party).
    QString SQLDocumentosAbertos() const;
    // The same list with the filters, every value bound.
    TFiltroSQL SQLDocumentosAbertos(const TFiltrosRenegociacao &f) const;

private:
    // "É necessário configurar uma conta 'RETORNO DE VALE'" when a new document posts to cash without it.
    void VerificarContaRetornoVale(const QList<TDocumentoNovoRen> &novos) const;
    TLadoRenegociacao m_lado;
    TConexaoServico m_conexao;
};
