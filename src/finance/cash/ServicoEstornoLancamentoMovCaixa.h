#pragma once
// The reversal of a cash movement: never deleted, its status becomes "X" with a history row
// "X" holding the reason's note. One side of a transfer ("TR", the pair's code in
// cxmvdoccod) takes the other side with it: both or neither. Each movement's box is locked
// (the closing and every cash writer take the same lock), then the movement itself; a box
// closed on or after the movement's conciliation day refuses it, and so does a movement
// already reversed, so two users reversing one movement at once never both succeed.
#include <QString>

class TBancoDados;

class TServicoEstornoLancamentoMovCaixa {
public:
    explicit TServicoEstornoLancamentoMovCaixa(TBancoDados *banco = nullptr) : m_banco(banco) {}

    // Reverses the movement of the company (and its transfer pair) in one transaction (a
    // caller's running one is joined); raises the refusal after rolling back. Returns the
    // number of movements reversed.
    int Estornar(int empresa, int movimento, const QString &observacao, int motivo);
    // One movement, inside the caller's transaction.
    void EstornarMovimento(int empresa, int movimento, const QString &observacao, int motivo);

    // The exclusion dialog's rule on what the user typed: a reason, and a note of at least
    // 15 characters. Raises "Informe o motivo da exclusão." or
    // "Informe a observação da exclusão com no mínimo 15 caracteres.".
    static void ValidarMotivo(int motivo, const QString &observacao);

private:
    TBancoDados *m_banco;
};
