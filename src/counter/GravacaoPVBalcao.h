#pragma once
// "&Gravar" of the counter order without its window: every check first (nothing written on a
// refusal), then one transaction that holds the order and, at its end, the serving lock,
// serves the items from what the saved orders leave, cuts by the sales restriction, writes the
// header with its situation and blocks, shares the freight and opens the order's own loading.
// An approved order ("AA") that is not blocked is handed to the cash desk ("MP", with its
// status history) by the same transaction; the company's reserved stock is recomputed and its
// separation map printed after the commit.
// Also "&Alterar" of a stored counter order.
#include "framework/core/Decimal.h"
#include "counter/ObservacoesPVBalcao.h"
#include "counter/PVBalcao.h"
#include "sales/orders/DescontoCabecalhoPedido.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <vector>

struct TCabecalhoBalcao {
    int pedido = 0;
    int empresa = 0;
    QString status;          // chosen in "Situação" ("AP" or "AA"); empty: the stored one
    QString statusInicial;   // the status when the edit began
    bool inserindo = false;  // stored by "&Novo" and never saved
    int rca = 0;
    int cliente = 0;
    int operacao = 0;
    int plano = 0;
    int cobranca = 0;
    QString nomeConsumidor;  // pvnomecliente
    QString cpfConsumidor;   // pvecfcpf
    Decimal indice;
    QDate programado;        // empty: today
    // the observations typed and as they were read: those that changed are written by the
    // save's own transaction, never without it
    bool gravarObservacoes = false;
    ObservacoesPedidoBalcao observacoes, observacoesLidas;
};

struct ResultadoGravacaoBalcao {
    QString status;                // as stored after the save and the hand-over
    bool bloqueado = false;        // pvbloq "S": open or denied discount requests
    bool cortados = false;         // some item served less than ordered by the stock
    bool restricao = false;        // some item cut by the sales restriction
    int carregamento = 0;          // the loading this save opened (0: none)
    bool entregueCaixa = false;    // moved to "MP"
    bool mapaImpresso = false;
    std::vector<int> linhasCortadas;   // pviseq served below ordered (red rows)
    ObservacoesPedidoBalcao observacoes;   // as the order holds them after the save
    QStringList mensagens;         // information to show, in order
};

// The save. confirmar asks the clerk a yes/no question (credit request, separation block).
// Refusals raise ErroPVBalcao with the field to focus.
ResultadoGravacaoBalcao GravarPedidoBalcao(const TCabecalhoBalcao &c, int usuario, const std::function<bool(const QString &)> &confirmar);

// "&Alterar": the stored status refuses mapped (without ALTERAR_PEDIDO_MAPEADO), cashier and
// invoiced orders; then one statement takes the edit marker, or the holder is named.
void AlterarPedidoBalcao(int pedido, int usuario);
// "&Excluir": the same refusals in the words of the exclusion ("Pedido já foi ... Solicite ao
// supervisor a exclusão do pedido."); the exclusion itself is the dialog's ("formpvbalcao").
void ValidarExclusaoPedidoBalcao(int pedido);

// The header discount is spread by the orders' shared piece (DistribuirDescontoItens).
// "%Desc" left while editing: the window's checks (no items, 100 % or more, items with pending
// requests, the seller's flexible balance, above the items' average flexible percentage with
// or without a request), then the spread. Refusals raise ErroPVBalcao on "desconto"; the
// information shown before a question goes through informar.
void AplicarDescontoCabecalho(int pedido, int empresa, const Decimal &percentual, const std::function<bool(const QString &)> &confirmar,
                              const std::function<void(const QString &)> &informar);
// "(R$)Desc" left while editing: the value as a percentage of the table value, same checks.
void AplicarValorDescontoCabecalho(int pedido, int empresa, const Decimal &valor, const std::function<bool(const QString &)> &confirmar,
                                   const std::function<void(const QString &)> &informar);
