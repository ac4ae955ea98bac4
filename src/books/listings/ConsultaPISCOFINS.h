#pragma once
// The PIS/COFINS selection: the logged company's invoices of one nature ("E" entries, "S"
// outputs; adjustment operations "AJ" left out) with their items' PIS and COFINS, filtered by
// party, number, series, operation, species, loading, cancelled or not, a date kind and a
// value range, every typed value bound. Per invoice: the exempt items' value (PIS+COFINS 0),
// the taxed items' value and the apuração (taxed value × (PIS+COFINS)/100); the summary also
// applies the items' credit reduction.
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QList>
#include <QString>

struct TFiltrosPISCOFINS {
    QChar natureza = u'E';
    QString parceiro, numero, serie, operacao, especie = QStringLiteral("NF"), carregamento;
    bool excluidas = false;       // "Mostrar": 0 "Não Excluídas", 1 "Excluídas"
    bool qualquerData = false;
    int tipoData = 0;             // 0 "Dt. Lançamento", 1 "Dt. Emissão", 2 "Dt. Saída"
    QDate inicio, fim;
    int tipoValor = 0;            // 0 "Maior ou igual a :", 1 "Inferior a   :", 2 "Entre :"
    QString valor1, valor2;
    int ordem = 0;                // 0 lançamento, 1 emissão, 2 saída, 3 parceiro, 4 carregamento
    bool crescente = true;
};

struct TNotaPISCOFINS {
    int empresa = 0, numero = 0, parceiro = 0;
    QString serie, nomeParceiro, status, operacaoTipo;
    int operacao = 0;
    QDate emissao, saida;
    Decimal valorTotal, tributado, isento, apuracao;
};

struct TItemPISCOFINS {
    int numero = 0, parceiro = 0, produto = 0;
    QString serie, descricao, unidade;
    Decimal quantidade, valorTotal, baseICMS, valorVenda, pis, cofins, pisCofins, reducao, basePISCOFINS, apuracao;
};

struct TResumoPISCOFINS {
    int notas = 0;
    Decimal totalNotas, totalProdutos, isento, tributado, apuracao;
};

// The conditions after the join of the items (all beginning with " and "), bound after the
// nature (":0") and the company (":1"), in the order species, number, series, party,
// cancelled or not, date, loading, operation, value. A typed number or value that is not a
// number raises a clear message.
TFiltroSQL FiltroPISCOFINS(const TFiltrosPISCOFINS &f, int empresa);

QList<TNotaPISCOFINS> LerNotasPISCOFINS(const TFiltrosPISCOFINS &f, int empresa);
TResumoPISCOFINS LerResumoPISCOFINS(const TFiltrosPISCOFINS &f, int empresa, int notas);
// The items of one invoice.
QList<TItemPISCOFINS> LerItensNotaPISCOFINS(int numero, const QString &serie, int parceiro, int empresa);
// The items of every selected invoice, in one statement (the detailed report).
QList<TItemPISCOFINS> LerItensPISCOFINS(const TFiltrosPISCOFINS &f, int empresa);

// "Numero de Notas: " ... and the summary line under the grids.
QString TextoResumoPISCOFINS(const TResumoPISCOFINS &r);
