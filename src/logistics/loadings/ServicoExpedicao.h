#pragma once
// The dispatch of a loading: a loading of the company that was invoiced ("FT" row) and mapped
// ("MP" row) and not yet dispatched (no "AT" row) becomes "AT", the rows of its current status
// closed and one "Carregamento Expedido." row written. One transaction: the loading row is
// locked and the "AT" row tested again under the lock, so two stations dispatching the same
// loading at once get one "AT" row and the later one is refused.
#include "finance/titles/model/ConexaoServico.h"
#include "framework/session/Sessao.h"

#include <QString>

inline const QString kMensagemCarregamentoJaExpedido = QStringLiteral("Este carregamento já foi Expedido.");
inline const QString kTextoCarregamentoExpedido = QStringLiteral("Carregamento Expedido.");

// The search of the dispatch window over the company's loadings ("like :0" the code as text),
// newest first: mapped and invoiced, not excluded, not dispatched.
QString SQLBuscaExpedicao(int empresa = EmpresaAtual);

class TServicoExpedicao {
public:
    TServicoExpedicao(int carcod, int empresa, TBancoDados *banco = nullptr);

    // Whether the loading has an "AT" row (a read outside any lock).
    bool Expedido() const;
    // Dispatches the loading; raises kMensagemCarregamentoJaExpedido when it already was, or
    // the refusal when it is no longer a mapped and invoiced loading of the company.
    void Expedir(int usuario = ParceiroUsuarioLogado) const;

private:
    int m_carcod;
    int m_empresa;
    TConexaoServico m_conexao;
};
