#pragma once
// The save and deletion of a water, energy or gas bill, and the checks of its items: each
// save or deletion is one transaction (the bill "FT", its items, its observation and its
// payable title with one instalment and, unless the company approves payables first, its
// document). A refusal is raised with the system's message, nothing written.
#include "purchasing/orders/consumo/DMServ.h"

#include "framework/core/Excecao.h"

// A refusal: the message and the input to focus ("servico", "valor", "cfop", "cst",
// "fornecedor", "operacao", "cobranca", "numero", "serie", "modelo", "tipoligacao",
// "grupotensao", "vencimento", "itens").
class ErroNotaServEntrada : public Excecao {
public:
    ErroNotaServEntrada(QString mensagem, QString campo = {}) : Excecao(std::move(mensagem)), Campo(std::move(campo)) {}
    QString Campo;
};

class TServicoNotaServEntrada {
public:
    explicit TServicoNotaServEntrada(int empresa);

    // "Informe o Serviço." ... ; raises the first refusal.
    void ValidarItem(const TItemServEntrada &item) const;
    // Validates and puts the item on the bill, replacing the same service's item.
    void GravarItem(TNotaServEntrada &nota, const TItemServEntrada &item) const;
    // Every check of the save, in order; raises the first refusal.
    void Conferir(const TNotaServEntrada &nota) const;
    // Checks and saves the new bill; its code (also written into nota, now "FT").
    int Gravar(TNotaServEntrada &nota);
    // Deletes the saved bill: "EX", its instalment "X", its document "EX".
    void Excluir(const TNotaServEntrada &nota);

private:
    int m_empresa;
};
