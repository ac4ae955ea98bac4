#pragma once
// Renegotiation of open documents of one party, for either side: the marked old documents
// become "RN" and the new documents are written linked to every instalment the old ones were
// linked to. The checks (totals, the user's limits, the customer's term) run without writing;
// the save runs in one transaction in which the old documents are locked and read again, so
// two workstations never renegotiate the same document twice.
#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Decimal.h"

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
    QString nossoNumero, arquivoRemessa, obsBoleto;   // docnn, doc_arq_remessa, docobsbol
};

// The filter of the list of open documents ("Filtro" of the window): the date kind and the two
// dates unless any date is taken, and each typed value. Texts are found literally, anywhere.
struct TFiltroRenegociacao {
    int tipoData = 0;              // 0 "Dt. Lançamento", 1 "Dt. Vencimento"
    bool qualquerData = true;
    QDate de, ate;
    int parceiro = 0, cobranca = 0;
    QString documento, notaFiscal, nossoNumero, obs, obsBoleto;
    bool comValor = false;
    Decimal valor;
    QString valorTexto;            // the value as typed: the vales list the values containing it
    int ordem = 0;                 // "D.Vencimento", "Parceiro", "Valor", "N.Fiscal", "Doc/Cheque"
    bool crescente = true;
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

// What a new document copies from an old one (the current marked document of the list): due
// date (its issue date when the due date is on or before 01/01/1900, with aviso set to the
// warning), charge type, number, bank data, account, cost centre, portfolio, invoice,
// competence, issue date, and our number and remittance file unless the company clears them
// (conf_esv_docnn "S"). Amounts are the caller's (PropostaDocumentoNovo).
TDocumentoNovoRen CopiaDocumentoAntigo(const TConexaoServico &conexao, int empresa, int documento, QString *aviso = nullptr);
// Whether the company's new documents of a renegotiation get an empty our number (conf_esv_docnn "S").
bool LimparNossoNumeroRenegociacao(const TConexaoServico &conexao, int empresa);
// The docparc of a payable new document from the marked old documents' docparc: the one text
// of a single document, else a blank, the text and a comma for each, the last comma dropped.
QString ParcelaRenegociacaoPagar(const QStringList &parcelas);
// The question on marked documents already sent to the bank in a remittance file ("" none).
QString PerguntaRemessaRenegociacao(const TConexaoServico &conexao, int empresa, const QList<int> &antigos);

// The refusal of the totals against the user's limits (percentages), "" when they pass.
QString VerificarTotaisRenegociacao(const TTotaisRenegociacao &t, const Decimal &limiteJuros, const Decimal &limiteDesconto);

// The account of the money a vale renegotiation receives (0 when none is configured).
int ContaRetornoVale(const TConexaoServico &conexao);

// A date typed in a date cell of the new documents: "ddmmyyyy" (digits only) reads as
// dd/mm/yyyy, "d/m/yy" is completed; an empty text or a date that does not exist gives an
// invalid date.
QDate LerDataDocumentoRen(const QString &texto);

// The refusal of a due date beyond the customer's maximum term (issue + clipz days), "" when
// it passes; a customer without clipz counts 0 days.
QString VerificarPrazoMaximoCliente(const QDate &emissao, const QDate &vencimento, int prazo);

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
    // The same narrowed by the filter, in its order; valores gets the values (the company first).
    QString SQLDocumentosAbertos(const TFiltroRenegociacao &filtro, QVariantList &valores) const;

private:
    // "É necessário configurar uma conta 'RETORNO DE VALE'" when a new document posts to cash without it.
    void VerificarContaRetornoVale(const QList<TDocumentoNovoRen> &novos) const;
    TLadoRenegociacao m_lado;
    TConexaoServico m_conexao;
};
