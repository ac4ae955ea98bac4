#pragma once
// "Notas sem Contas" of the counter cashier's settlement tab: the company's outgoing invoices
// whose operation creates no titles (and is not an adjustment), a marking list only; nothing
// is recorded for them. Also the question on closing the cashier while the loading filter
// still has open instalments.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QString>
#include <vector>

struct TFiltroNotasCaixa {
    int carregamento = 0;   // "Carregamento"
    int vendedor = 0;       // "Vendedor"
    int cliente = 0;        // "Cliente"
    int numero = 0;         // "Nota"
};

struct TNotaSemContas {
    int codigo = 0;
    bool marcada = false;
    Decimal valor;          // nfvl
    int numero = 0;
    QString serie;
    int cliente = 0;
    QString clienteNome;
    int empresa = 0;
    QString tipoOperacao;   // opnftopnfcod
    int vendedor = 0;
    QDate emissao;
    int carregamento = 0;
};

// The list: each filter above 0 adds its equality (no date range); ordered by company,
// number, series and customer.
std::vector<TNotaSemContas> NotasSemContasCaixa(int empresa, const TFiltroNotasCaixa &f);

// Count and value of the marked invoices.
int QuantidadeNotasMarcadas(const std::vector<TNotaSemContas> &notas);
Decimal TotalNotasMarcadas(const std::vector<TNotaSemContas> &notas);

// Whether receivable titles ("CRC", "CRO") whose invoice (number, series, party) belongs to
// the loading still have an open instalment.
bool CarregamentoComParcelasAbertas(int carregamento);
