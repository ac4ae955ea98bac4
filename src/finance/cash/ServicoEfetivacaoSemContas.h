#pragma once
// Effectivation of invoices, service invoices and CT-e that have no receivable title (bonus,
// simple shipment, exchange): each marked document is stamped with the logged employee and
// one server moment, all in one transaction (a caller's running transaction is joined).
#include "finance/titles/model/ConexaoServico.h"
#include "finance/titles/model/ServicoEfetivacao.h"

class TFonteDados;

class TServicoEfetivacaoSemContas : public TServicoEfetivacao {
public:
    explicit TServicoEfetivacaoSemContas(TOrigemEfetivacao origem, TBancoDados *banco = nullptr);

    // Stamps every row of the source's dataset whose "chk" holds "X" (its "codigo" is the
    // document's code in the origin's table). No marked row: nothing, no transaction. Any
    // failure rolls every stamp back and is raised again.
    void Efetivar(TFonteDados *documentos);

private:
    TConexaoServico m_conexao;
};
