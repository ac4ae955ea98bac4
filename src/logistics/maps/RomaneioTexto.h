#pragma once
// The loading summaries of the daily invoicing report as dot-matrix text, in two layouts:
// the simple one (charge-type totals, bank slips and duplicatas counted) and the detailed one
// (a box of charge-type totals and the map notes of the orders). The invoices of each loading
// print in two passes by the class of their fiscal operation ('GC'/'C' first, then 'G'), so a
// loading with both classes gets two blocks, each with its own pages from "0001".
// Everything is read first (loadings bound as an integer array), then written.
#include "framework/core/Decimal.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

class TSaidaTexto;

struct TCobrancaRomaneioTexto {
    QString tcdes;
    Decimal valor;
};

// One loading's block of one pass.
struct TCarregamentoRomaneioTexto {
    int carregamento = 0;
    QDateTime faturamento;          // the loading's earliest "FT" history row
    int motorista = 0;              // simple: the loading's carparcod; detailed: an invoice's driver
    QString motoristaNome;
    int transportadora = 0;         // detailed: an invoice's carrier
    QString transportadoraNome;
    int notas = 0;
    Decimal total;                  // the invoices' nfvc, each invoice once
    int boletas = 0;                // simple: instalments of kind "BO"
    int duplicatas = 0;             // simple: instalments of kind "DP"
    int localidades = 0;
    int entregas = 0;
    QList<TCobrancaRomaneioTexto> cobrancas;
    Decimal pesoBruto;
};

struct TPassoRomaneioTexto {
    QList<TCarregamentoRomaneioTexto> carregamentos;
    // detailed: order code and map note of every order of the pass's invoices
    QList<QPair<int, QString>> observacoes;
};

struct TDadosRomaneioTexto {
    bool detalhado = false;
    QString nomeEmpresa;
    QString usuario;                // login, upper case
    QDateTime emissao;
    TPassoRomaneioTexto passos[2];  // 'GC'/'C', then 'G'

    bool vazio() const { return passos[0].carregamentos.isEmpty() && passos[1].carregamentos.isEmpty(); }
};

inline const QString MensagemRomaneioVazio = QStringLiteral("Não existe nada a ser impresso.");

// Reads both passes for the company's loadings of the list. Reads only; errors raise.
TDadosRomaneioTexto LerDadosRomaneioTexto(bool detalhado, int empresa, const QList<int> &carregamentos);

// Writes the text (set-up codes, double-width codes and form feeds only when the output is a
// printer).
void EscreverRomaneioTexto(const TDadosRomaneioTexto &dados, TSaidaTexto &saida);

// The two routines of the daily invoicing report: the loadings to the port (a CUPS queue, or
// PortaArquivo for "Romaneio.txt" on the desktop, replaced). Nothing to print shows "Não
// existe nada a ser impresso." and writes nothing; an output or database error raises.
void ImprimirRomaneioSimples(const QList<int> &carregamentos, const QString &porta);
void ImprimirRomaneioDetalhado(const QList<int> &carregamentos, const QString &porta);
