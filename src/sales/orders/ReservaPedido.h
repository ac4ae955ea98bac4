#pragma once
// Stock an order holds while it is edited line by line: a snapshot of what it reserved and
// of its items when the edit began, what each line can still be served while items are
// typed, and, inside the save's transaction, the move of est.estqtderes by the differences
// and the log of the lines that disappeared. One entry per item line (pviseq): two lines of
// the same product and packaging each count.
#include "framework/core/Decimal.h"

#include <QString>
#include <vector>

struct EntradaReserva {
    int produto = 0;
    int embalagem = 0;        // pviuvessegcod
    int linha = 0;            // pviseq
    Decimal quantidade;       // base units (reservation, served) or packagings (snapshot)
    Decimal valor;            // unit sale value (snapshot only)
};

class TListaReserva {
public:
    // Stores the line's entry, replacing the one the line had.
    void guardar(const EntradaReserva &entrada);
    void limpar() { m_entradas.clear(); }
    bool vazia() const { return m_entradas.empty(); }
    const std::vector<EntradaReserva> &entradas() const { return m_entradas; }
    // Quantity of the line holding that product and packaging; 0 when absent.
    Decimal quantidadeLinha(int produto, int embalagem, int linha) const;
    // Sum over every line of the product.
    Decimal somaProduto(int produto) const;
    bool contem(int produto, int embalagem, int linha) const;

private:
    std::vector<EntradaReserva> m_entradas;
};

// What the order reserves now: served x multiplier of each line when the order holds stock
// under statusOperacao; empty otherwise.
void GuardarReservaPedido(TListaReserva &reserva, int empresa, int pedido, const QString &statusOperacao);
// The order's lines: ordered quantity and unit value.
void GuardarItensPedido(TListaReserva &itens, int empresa, int pedido);
// Quantity, in packagings, a line may still be served: its own reservation becomes available
// to it again; what the order's other lines of the product take is withdrawn.
Decimal QuantidadeDisponivelItem(const QString &statusOperacao, const QString &statusPedido, const TListaReserva &reserva,
                                 const Decimal &disponivel, const Decimal &multiplicador, int embalagem, int produto, int linha,
                                 const TListaReserva &atendimento);
// Stores min(available, ordered) x multiplier for the line.
void GuardarQuantidadeAtendida(TListaReserva &atendimento, int produto, int embalagem, int linha, const Decimal &disponivel,
                               const Decimal &pedida, const Decimal &multiplicador);
void ZerarQuantidadeLista(TListaReserva &atendimento, int produto, int embalagem, int linha);
// Rebuilds what each line of the order can be served under the operation.
void CalcularAtendimentoPedido(const TListaReserva &reserva, TListaReserva &atendimento, int empresa, int pedido,
                               const QString &tipoOperacao, const QString &statusOperacao);
// After the order was written, inside the same transaction: moves est.estqtderes from what
// the snapshot reserved to what the order reserves now.
void AtualizarReservaPedido(const TListaReserva &reserva, int empresa, int pedido, const QString &statusInicio,
                            const QString &statusOperacaoAgora, const QString &statusOperacaoInicio);
// Logs in pvix the snapshot lines that are no longer among the order's items.
void RegistrarItensRemovidos(const TListaReserva &itens, int empresa, int pedido, int usuario);
