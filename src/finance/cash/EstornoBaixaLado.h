#pragma once
// The reversal of a settlement by side, one document at a time: instead of posting an
// opposite movement, the document's settlement movement is cancelled ("X") and the document
// returns to its status before the settlement. Each document is its own transaction: the
// cash box and the document are locked, the document must still be settled, and the box
// must be open on the movement's conciliation date. A document settled from "AN" or "CS"
// keeps its anticipation or custody movement: only the document and its history change.
#include <QString>

class TBancoDados;

class TEstornoBaixaLado {
public:
    explicit TEstornoBaixaLado(const QString &lado, TBancoDados *banco = nullptr);

    // Reverses one document of the logged company; raises the refusal (nothing written).
    void Estornar(int documento, int empresa);

    // Header and caption of the side's window, and its refusal when nothing is marked.
    QString Lado() const { return m_lado; }

private:
    QString m_lado;
    TBancoDados *m_banco;
};
