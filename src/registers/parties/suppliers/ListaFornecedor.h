#pragma once
// One list that hangs on the current supplier (representatives, product tax groups, reverse
// mappings): a dataset with cached updates, reopened for each supplier (and, for the lists
// kept per company, for the logged company), written only by the supplier's save.
#include "framework/data/AtualizacaoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"

#include <QString>

class TListaFornecedor {
public:
    // sql: ":0" the supplier, or ":0" the company and ":1" the supplier when porEmpresa.
    TListaFornecedor(const QString &nome, const QString &sql, const TAtualizacaoSQL &atualizacao, const QString &campoFornecedor,
                     bool porEmpresa);
    TListaFornecedor(const TListaFornecedor &) = delete;
    TListaFornecedor &operator=(const TListaFornecedor &) = delete;

    TDataSet Q;
    TFonteDados Ds;
    const QString CampoFornecedor;
    const bool PorEmpresa;

    // Reopens the list for the supplier (0: empty), dropping whatever was pending.
    void Abrir(int fornecedor);
    int Fornecedor() const { return m_fornecedor; }
    // A row still being typed is posted into the cache.
    void GravarPendente();
    bool Pendente() const { return Q.ativo() && (Q.editando() || Q.atualizacoesPendentes()); }
    // Inside the supplier's save transaction: every row takes the supplier's code (a new
    // supplier's rows were typed before it had one), then the pending rows are written.
    // They count as saved only when the save commits.
    void Aplicar(int fornecedor);

private:
    int m_fornecedor = 0;
};
