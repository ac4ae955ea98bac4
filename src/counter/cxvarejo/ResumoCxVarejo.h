#pragma once
// The "Resumo" tab of the retail cashier without its window: for a period and the company,
// the open instalments of counter-order invoices, the documents that settled them, the
// settled amounts by charge type and the two totals. Filters are bound, never pasted.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

class TConsulta;
class TConexaoServico;

struct TFiltroResumoVarejo {
    int empresa = 0;
    QDate inicio, fim;
    int rca = 0, caixa = 0, funcionario = 0;   // 0: any
};

// The describe and list SELECTs of a filter code ("rca", "caixa" or "funcionario"): active
// representatives or employees by name, cash boxes by description.
struct TSQLFiltroVarejo {
    QString descricao, lista;
};
TSQLFiltroVarejo SQLPesquisaFiltro(const QString &campo);

// A row of the summary by charge type.
struct TResumoCobrancaVarejo {
    int cobranca = 0;
    QString sigla, descricao, lancaCaixa;
    Decimal soma;
};

std::unique_ptr<TConsulta> AbrirNaoEfetivadas(const TConexaoServico &conexao, const TFiltroResumoVarejo &filtro);
std::unique_ptr<TConsulta> AbrirEfetivadas(const TConexaoServico &conexao, const TFiltroResumoVarejo &filtro);
QList<TResumoCobrancaVarejo> MontarResumoCobranca(const TConexaoServico &conexao, const TFiltroResumoVarejo &filtro);
Decimal TotalEfetivado(const TConexaoServico &conexao, const TFiltroResumoVarejo &filtro);
Decimal TotalNaoEfetivado(const TConexaoServico &conexao, const TFiltroResumoVarejo &filtro);

// The printed summary "EfRes.RAV" draws the lists of the last "&Selecionar" of the tab.
struct TDadosResumoVarejo {
    QStringList cabecalhoNef, cabecalhoEf;
    QList<QStringList> naoEfetivadas, efetivadas;
    QList<TResumoCobrancaVarejo> resumo;
};
void DefinirDadosResumoVarejo(TDadosResumoVarejo dados);
const TDadosResumoVarejo &DadosResumoVarejo();
// Registers "EfRes" with the report registry.
void RegistrarRelatorioResumoVarejo();
