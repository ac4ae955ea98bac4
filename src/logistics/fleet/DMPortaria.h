#pragma once
// The data module over one gatehouse event (portaria): opened by its code, by the loading or
// by the gatehouse occurrence of its trip, and the observation of the exit or the entry,
// written by its own statement after the row.
#include "finance/titles/model/ConexaoServico.h"
#include "framework/data/DataSet.h"

#include <QString>

class TDMPortaria {
public:
    explicit TDMPortaria(TBancoDados *banco = nullptr);

    TDataSet QPortaria;
    // The observation GravarObservacao writes.
    QString Observacao;

    void AbrirPorCodigo(int portcod);
    // The trip's event (the first one; there is at most one); none: an empty dataset.
    void AbrirPorCarregamento(int carcod);
    void AbrirPorOcorrencia(int portocorrcod);

    // 0 when no event is open.
    int Codigo() const;
    bool SaidaRealizada() const;
    bool EntradaRealizada() const;
    // A column of the open event (null when none).
    QVariant Valor(const QString &coluna) const;

    // "portsaidaobs" or "portentradaobs" of the open event takes Observacao.
    void GravarObservacao(const QString &coluna);
    void GravarObservacaoSaida();
    void GravarObservacaoEntrada();

    const TConexaoServico &conexao() const { return m_conexao; }

private:
    TConexaoServico m_conexao;
};
