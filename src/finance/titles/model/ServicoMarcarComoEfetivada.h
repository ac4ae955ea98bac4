#pragma once
// Stamps an invoice, service invoice or CT-e settled (who and when) once none of the
// instalments of its titles is left open ("A"). Runs inside its caller's transaction.
#include "finance/titles/model/ConexaoServico.h"
#include "finance/titles/model/OrigemEfetivacao.h"

#include <QDateTime>
#include <QList>
#include <QPair>

class TServicoMarcarComoEfetivada {
public:
    explicit TServicoMarcarComoEfetivada(TBancoDados *banco = nullptr) : m_conexao(banco) {}

    // The origin document of the title (0 or less: none, nothing done) is stamped when no
    // instalment of any of its titles is "A". An unknown origin raises
    // "Não foi possível encontrar o tipo de efetivação".
    void MarcarSeQuitado(TOrigemEfetivacao origem, int titulo, int empresa, const QDateTime &data);
    // The same for many titles (company, title) in one statement: each origin document of
    // them with no instalment "A" left is stamped once.
    void MarcarQuitados(TOrigemEfetivacao origem, const QList<QPair<int, int>> &titulos, const QDateTime &data);
    // Stamps the origin document with the logged employee and the date, unconditionally.
    void Marcar(TOrigemEfetivacao origem, int documento, const QDateTime &data);

private:
    TConexaoServico m_conexao;
};
