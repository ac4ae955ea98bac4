#pragma once
// The cost update of one product over a period (f_atualizar_custo), apart from its window:
// the checks of what was typed, the bound call and the text of its answer.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QString>

struct TAtualizacaoCusto {
    int produto = 0;
    Decimal custo;
    QDate inicio, fim;   // passed as they are, even when the start is after the end
};

enum class TCampoAtualizacaoCusto { Nenhum, Produto, Custo };

// The first refusal of what was typed ("Informe o produto que será atualizado.", "Informe um
// custo válido."), with the field to focus; Nenhum and an empty text when it may go on.
struct TRecusaAtualizacaoCusto {
    TCampoAtualizacaoCusto campo = TCampoAtualizacaoCusto::Nenhum;
    QString mensagem;
};
TRecusaAtualizacaoCusto ConferirAtualizacaoCusto(const TAtualizacaoCusto &a);

struct TRetornoAtualizacaoCusto {
    int codigo = 0;
    QString mens;
    // "Retorno": the message, or "Erro - Sem mensagem de retorno" when codigo is not above 0.
    QString texto() const;
};

// The call for the logged employee and company (its own statement, outside any transaction).
TRetornoAtualizacaoCusto ExecutarAtualizacaoCusto(const TAtualizacaoCusto &a);

inline const QString kPerguntaAtualizacaoCusto =
    QStringLiteral("Deseja realmente atualizar o custo do produto selecionado no período estipulado?");
