#pragma once
// The SELECTs of the receivables register's search and summary, each one statement with the
// names joined in. Every typed value is bound (the search text as a LIKE pattern with its
// wildcards escaped); the company is a filter of its own, the logged one by default.
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QList>
#include <QString>

struct TFiltroBuscaTitulo {
    bool receber = true;            // the payable side lists CPF/CPO/CPV titles
    int situacao = 0;               // 0 every title, 1 "A" (approved), 2 "P" (pending)
    int conta = 0;                  // cpr_conta_id
    int empresa = 0;                // 0: every company
    int parceiro = 0, usuario = 0;
    QString nota, numeroDocumento, nossoNumero;
    bool comValor = false;
    Decimal valor;
    QList<int> cobrancas;
    bool qualquerData = true;
    int tipoData = 0;               // 0 "Lançamento", 1 "Vencimento", 2 "Emissão"
    QDate de, ate;
    QString colunaBusca = QStringLiteral("cprcod");   // a column of the list
    QString textoBusca;                                // typed in the grid
    QString colunaOrdem;            // "" the list's own order; else a column of the list
    bool descendente = false;
    int limite = 200;
};

// The instalment rows of receivable titles (one per live instalment); the search column and
// text are matched as upper-case text. A column not in the list raises Excecao.
TFiltroSQL SQLBuscaTituloReceber(const TFiltroBuscaTitulo &f);

// Groupings of the summary: 0 "Tipo de Cobrança", 1 "Dia a Dia", 2 "Mês a Mês", 3 "Ano a Ano".
struct TFiltroResumoTitulos {
    bool receber = true;            // the payable side reads CPF/CPO/CPV documents
    int empresa = 0;
    QDate de, ate;
    int parceiro = 0, cobranca = 0;
    int agrupamento = 0;
};
// The grid: the key columns, valor_aberto (docv of open documents by due date) and
// valor_recebido (docv + docjurosb - docdescb of settled ones by settlement date).
TFiltroSQL SQLResumoTitulos(const TFiltroResumoTitulos &f);
// The chart: docsta ("ABERTOS" / "QUITADOS") and total.
TFiltroSQL SQLResumoGrafico(const TFiltroResumoTitulos &f);
