#pragma once
// Recording a supervisor's decision on a stored order (approval window): served quantities
// computed from the stock under row locks, the status and its history, the representatives'
// commission frozen on the items and the reservation, all in one transaction. On a refusal
// or a failure nothing is written and the caller keeps the order as typed.
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The decision control "Situação": "Aprovado", "Pendente", "Rejeitado".
enum class DecisaoAprovacao { Aprovado = 0, Pendente = 1, Rejeitado = 2 };

// A check refused the save (the message is shown as a warning).
class ErroAprovacaoPedido : public Excecao {
public:
    using Excecao::Excecao;
};

struct ItemAprovacao {
    int produto = 0;
    int linha = 0;            // pviseq
    QString descricao;
    Decimal pedida;           // packagings
    Decimal atendida;
};

struct ResultadoAprovacao {
    QString status;              // pvsta after the save
    int itensAtendidos = 0;      // pvqtdetitensate
    Decimal valorTotal;          // pvvltotal
    Decimal valorAtendido;       // pvvltotalate
    QStringList mensagens;       // information to show, in order
    QString cortes;              // the cut report (MemoCortes); empty: "Pedido gravado com sucesso."
    std::vector<ItemAprovacao> itens;
};

// The decision the control shows for a stored status: 2 'RJ', 0 a reserving one, else 1.
DecisaoAprovacao DecisaoPorStatus(const QString &status);

// Records the decision on the order. confirmar answers the questions (the plan that is not
// the customer's); a missing one answers yes.
ResultadoAprovacao GravarAprovacaoPedido(int empresa, int pedido, DecisaoAprovacao decisao, int usuario,
                                         const std::function<bool(const QString &)> &confirmar = {});

// The representatives' commission of each item of the order, frozen as approved: the main
// and the alternate representative's category for the product's commission category, and
// the charge type's; zeros where nothing is configured. The cash-and-carry save calls it
// inside its transaction; the approval writes the same columns with the served quantities.
void CongelarComissaoPedido(int empresa, int pedido, int rca, int rcaAlternativo, int cobranca);

// The cut report of an approval: the refusal lines, one row per item served short, the served value.
QString TextoCortesAprovacao(const ResultadoAprovacao &r);
