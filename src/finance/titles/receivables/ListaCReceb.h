#pragma once
// The daily list of receivable documents: the filters the window gathers, the SELECT they
// become (every typed value bound, never pasted into the text) and its rows with their count
// and total. The SELECT runs on whatever connection it is given: the list's worker opens its
// own (ThreadSelecionar.h).
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class TBancoDados;

// The situations of the "Situação" combo, in its order.
enum class TSituacaoCReceb : int { EmAberto = 0, Vencidos, AVencer, Antecipados, Recebidos, Todos };

struct TFiltroCReceb {
    int empresa = 0;
    TSituacaoCReceb situacao = TSituacaoCReceb::EmAberto;
    bool qualquerData = false;
    int tipoData = 0;                  // 0 due date (docdvenc), 1 launch date (docdlan)
    QDate de, ate;
    QString notaFiscal, documento, nossoNumero, arqRemessa, obs, obsBoleto;
    std::optional<Decimal> valorMin, valorMax;
    std::optional<int> diasMin, diasMax;
    int cobranca = 0, conta = 0, parceiro = 0, carteira = 0, vendedor = 0;
    int rota = 0, municipio = 0, grupo = 0, localidade = 0;
    int tipoParceiro = 0;              // 0 every party, 1 suppliers, 2 customers
    QString tctdoc;                    // "" every kind of charge
    QString busca;                     // the quick search: the start of any listed field
};

struct TLinhaCReceb {
    bool marcado = false;
    int empresa = 0, codigo = 0, cobranca = 0, parceiro = 0;
    QString tipo, status, numero, tctdoc, razao;
    QDate vencimento, pagamento;
    Decimal valor;
};

struct TResultadoCReceb {
    QList<TLinhaCReceb> linhas;
    Decimal total;
    int quantidade() const { return int(linhas.size()); }
};

// The SELECT of the list for the filters, with its values in order of appearance.
TFiltroSQL MontarConsultaCReceb(const TFiltroCReceb &filtro);
// Runs it on the connection and reads the rows, their count and the sum of docv.
TResultadoCReceb SelecionarCReceb(TBancoDados *banco, const TFiltroSQL &consulta);
// "Qt.Títulos: N              Total: 1.234,56".
QString TextoSumarioCReceb(int quantidade, const Decimal &total);
// Which actions a finished selection leaves available for the situation.
bool PermiteRenegociarCReceb(TSituacaoCReceb situacao);
bool PermiteBaixarCReceb(TSituacaoCReceb situacao);
