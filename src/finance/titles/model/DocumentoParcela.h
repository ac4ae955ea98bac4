#pragma once
// The open document ("LA") of one instalment, written the one way every title register and
// the payables approval write it: the `doc` row, its `docs` history row and the `cde` link to
// the instalment. Runs on the caller's connection, inside the caller's transaction.
#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

struct TDocumentoParcela {
    int empresa = 0, titulo = 0, parcela = 0;
    QString tipo;                     // doctipo: the title's cprtipo
    QDateTime lancamento;             // docdsta, docdlan and the history row's date
    QDate vencimento, vencimentoOriginal, competencia;
    QDateTime emissao;
    Decimal valor, desconto, juros;
    int cobranca = 0, parceiro = 0, carteira = 0, conta = 0, centroCusto = 0, representante = 0;
    QString obs, notaFiscal, numero, parc;
    QVariant provisionado;            // docprovisionado ("S"/"N"); null leaves it unset
};

// The writes of one instalment's document under a code the caller drew: the doc row, its
// history row (by ParceiroUsuarioLogado) and its link; a caller may append writes of its own
// (their values after these, in the order of their marks). Sent as one statement.
struct TComandoDocumentoParcela {
    QStringList escritas;
    QVariantList valores;
    // every write but the last as a step ("with e0 as (...)"), the last as the statement
    QString texto() const;
};
TComandoDocumentoParcela ComandoDocumentoParcela(const TDocumentoParcela &d, int doccod);

// Writes the document, its history row (by ParceiroUsuarioLogado) and its link; the new code.
int GerarDocumentoParcela(const TConexaoServico &conexao, const TDocumentoParcela &d);
