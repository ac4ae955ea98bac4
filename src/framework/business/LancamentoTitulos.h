#pragma once
// How a module before finance (invoicing, the CT-e) posts and cancels the receivable or
// payable title of a document it issued: finance implements it and the program wires it at
// start-up (DefinirLancamentoTitulos). Both run inside the caller's transaction when one is
// open (TControleTransacao) and raise with finance's own message on a refusal.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

struct TParcelaLancamento {
    int numero = 0;          // 1, 2, 3 ...
    int tipoCobranca = 0;    // tc
    Decimal valor;
    QDate vencimento;
};

struct TTituloLancamento {
    int empresa = 0;
    QString tipo = QStringLiteral("CRC");   // CRC receivable, CPF payable
    QString modg = QStringLiteral("FT");
    int parceiro = 0;
    int devedor = 0;
    int docnum = 0;
    QString docserie;
    QString notaFiscal;
    int nfcod = 0, servcod = 0, ctecod = 0;   // the origin document (one of them)
    QDateTime lancamento;                     // cprdemi, cprdlan, competence, instalments' posting
    Decimal valor;
    int conta = 0, centroCusto = 0;           // management account and cost centre (0: none)
    QList<TParcelaLancamento> parcelas;
    QDate emissao;                            // cprdemi and the documents' docdemi (invalid: lancamento)
    QString observacao;                       // cprobs
    // One open document ("LA") per instalment, with its history row and link, the instalments
    // then "E"; otherwise the instalments stay open without documents.
    bool documentoPorParcela = false;
    QString observacaoDocumento;              // docobs
    // cprsta: "P" a title awaiting approval, its instalments "P" and no documents; "A" open;
    // empty: as the title register sets it
    QString situacao;
    // the instalments labelled "n / total" (cprpgparc), the documents' docparc the same
    bool parcelaDoTotal = false;
    // An extended payment (days the invoice arrived late): each instalment n becomes the pair
    // k "D", due as agreed, and k+1 "E", due that many days later with the agreed date as its
    // original due date and k as its origin; only the "E" one gets a document.
    int diasProrrogacao = 0;
};

class ILancamentoTitulos {
public:
    virtual ~ILancamentoTitulos() = default;
    // The new title's code; every instalment open.
    virtual int LancarTitulo(const TTituloLancamento &titulo) = 0;
    // Every instalment cancelled and every document of the title cancelled.
    virtual void CancelarTitulo(int titulo, int empresa) = 0;
};

void DefinirLancamentoTitulos(ILancamentoTitulos *lancamento);
// Raises "O lançamento de títulos não está disponível." when nothing was wired.
ILancamentoTitulos &LancamentoTitulos();
