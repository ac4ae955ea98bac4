#pragma once
// Taking orders out of a loading. The exclusion with a reason excludes the whole loading
// ("EX", the reason, its note and the author) and releases every order in it to the status
// its company's setting gives; the removal takes ticked orders out of an assembled loading and
// excludes the loading when its last order leaves. Each runs in one transaction, with the
// loading's row locked and its status tested under the lock, so an invoicing or another
// exclusion racing it either waits for it or is refused by it.
#include "finance/titles/model/ConexaoServico.h"
#include "framework/session/Sessao.h"

#include <QList>
#include <QString>

class TServicoCarregamento {
public:
    TServicoCarregamento(int carcod, int empresa, TBancoDados *banco = nullptr);

    // Raises "Exclusão Cancelada! ..." when the loading may not be excluded now (a read
    // outside any lock: the window asks before showing the exclusion dialog).
    void ValidarExclusao() const;
    // Excludes the loading with the reason (tme kind "C") and the note, releasing its orders.
    void Excluir(int motivo, const QString &observacao = QString(), int usuario = ParceiroUsuarioLogado) const;

private:
    QString statusRecusado() const;   // empty when the loading may be excluded
    void LiberarPedidos() const;
    int m_carcod;
    int m_empresa;
    TConexaoServico m_conexao;
};

inline const QString kMensagemExclusaoCancelada =
    QStringLiteral("Exclusão Cancelada! Este carregamento não mais está disponível para exclusão.");

struct TResultadoRetirada {
    QList<int> retirados;          // the orders taken out ("FT" ones stay)
    bool carregamentoExcluido = false;   // no order left: the loading is now "EX"
};

// Takes the orders out of the assembled ("MT") loading: only orders of the user's companies
// (usuemp, and the current company) and not invoiced. Raises when the loading is no longer
// assembled or belongs to a company the user does not work for.
TResultadoRetirada RetirarPedidosCarregamento(int carcod, const QList<int> &pedidos, int empresaAtual = EmpresaAtual,
                                              int usuario = ParceiroUsuarioLogado, TBancoDados *banco = nullptr);
