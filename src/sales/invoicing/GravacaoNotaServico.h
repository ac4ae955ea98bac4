#pragma once
// The service invoice as the window types it, and its headless save: the checks in the
// window's order, then header, services, observation, the customer's automatic block, the
// stock reservations, the links of the referenced invoices and the negotiated instalments in
// one transaction (joining the caller's). An entry-nature invoice ("E") is saved as "SA" and
// billed right after, in a transaction of its own.
// Also the instalment rules of the negotiation panel: generation, redistribution after a hand
// edit and renumbering after a deletion.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

struct TItemNotaServico {
    int servico = 0;           // proserv
    Decimal quantidade;
    Decimal total;             // line total
    QString observacao;
    int prestador = 0;
    QDate dataPrestacao;
    Decimal area;
    QString cnae, itemLista, tributacaoMunicipal;
};

struct TParcelaNotaServico {
    int numero = 0;
    int tipoCobranca = 0;
    Decimal valor;
    QDate vencimento;
};

struct TNotaServico {
    int servcod = 0;           // 0: a new invoice (the save fills it)
    int empresa = 0;
    int cliente = 0;
    int operacao = 0;
    int plano = 0;
    int tipoCobranca = 0;
    int veiculo = 0;
    int transportadora = 0;
    QString tipoFrete = QStringLiteral("0");
    int numero = 0;            // typed for entry nature
    QString serie;
    QDate emissao, lancamento; // server date when empty
    Decimal areaTrabalhada, horasTrabalhadas;
    int centroCusto = 0;
    int conta = 0;
    QString situacao = QStringLiteral("AA");
    QString observacao;
    QList<TItemNotaServico> itens;
    QList<TParcelaNotaServico> parcelas;
    QList<int> notasReferenciadas;   // nf codes

    Decimal Total() const;           // sum of the line totals
};

// Raises at the first refusal, with the window's texts; nothing is written by a refused save.
void ValidarNotaServico(const TNotaServico &nota);
// Validates and writes; returns the code. An entry-nature invoice is billed afterwards (a
// billing refusal is raised with the invoice saved as "SA").
int GravarNotaServico(TNotaServico &nota);

// n instalments of the total every intervalo days from the first due date (equal parts
// truncated to cents, the rest on the first); none for n of 0 or less.
QList<TParcelaNotaServico> GerarParcelasServico(const Decimal &total, int quantidade, int intervalo, int tipoCobranca,
                                                const QDate &primeiroVencimento);
// After a hand edit of instalment `editada` (its number): when the total is above the sum of
// instalments 1..editada, the rest is spread over the following ones; otherwise nothing.
void RedistribuirParcelasServico(QList<TParcelaNotaServico> &parcelas, int editada, const Decimal &total);
// Deletes instalment `numero`, renumbers 1..n and spreads the total over all of them again.
void ExcluirParcelaServico(QList<TParcelaNotaServico> &parcelas, int numero, const Decimal &total);
