#pragma once
// The flags of a fiscal operation (table opnf), as the order, invoice, transport-document
// and goods-entry routines read them.
#include <QString>

struct RegistroOperacaoFiscal {
    QString status;                  // opnfsta, trimmed
    QString tipoOperacao;            // opnftopnfcod
    QString especie;                 // opnfesp
    QString tratamento;              // opnftrat
    QString natureza;                // opnfnat
    int tipoEmissao = 0;             // opnftipoemissaonf: 0 "P" (own issue), 1 "T" (other party)
    QString tipoEmissaoNF;           // opnftipoemissaonf as stored ("P", "T")
    bool geraContas = false;         // opnfcpr = "S": makes receivables or payables
    bool usaGrupoTributacao = false; // opnfgt = "S"
    bool usaCFOP = false;            // opnfcfop = "S"
    bool flagPedido = false;         // opnfcped = "S"
    bool flagVenda = false;          // opnfcv = "S"
    bool pisCofins = false;          // opnfpiscofins = "S"
    int codigo = 0;                  // the code asked for
    int conta = 0;                   // opnf_conta_id
    int centroCusto = 0;             // opnf_cc_id
    int grupoTributacaoEstadual = 0;      // opnfgtcode
    int grupoTributacaoInterestadual = 0; // opnfgtcodi
    int cfopEstadual = 0;                 // opnfcfopcode
    int cfopInterestadual = 0;            // opnfcfopcodi
    int cfopNaoContribuinteICMS = 0;      // opnfcfopcodincontricms
    QString estoquePendente;         // opnfestpend
    QString naoMovimentaEstoque;     // opnf_nao_mov_est
    QString bloqueioEstoque;         // opnfbloqest
};

// Fills the record from the operation's row; a code without a row leaves empty texts, 0 and false.
void CarregarOperacaoFiscal(int codigo, RegistroOperacaoFiscal &registro);

// The operation of the document being worked on, program-wide: read by the order and
// invoice code. Nature and the three stock flags are not kept here (always empty).
inline RegistroOperacaoFiscal OperacaoFiscalAtual;
void CarregarOperacaoFiscalGlobal(int codigo);
