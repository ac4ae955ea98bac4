#pragma once
// Manual cash entries without their window: one movement of a box with its type, account,
// cost centre, optional party, document number, value, conciliation day and note. The
// direction follows from the account ("R"/"E" credit, any other kind debit). A save is one
// transaction under the box's lock: the closing check runs there on the day saved and, when
// an entry moves, on its stored box and day too, and the stored movement is read again
// locked, so a closing, a reconciliation or a reversal committed meanwhile refuses the save.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QString>

class TBancoDados;

struct TLancamentoManual {
    int empresa = 0;
    int codigo = 0;            // 0: a new entry
    int tipoMovimento = 0;     // tcxmvcod
    QString documento;         // cxmvnumdoc
    int caixa = 0;
    Decimal valor;
    int conta = 0;
    int centroCusto = 0;
    int parceiro = 0;          // 0: none; never changed once saved
    QDate conciliacao;
    QString observacao;
};

// A stored entry as the window shows it.
struct TLancamentoGravado : TLancamentoManual {
    QString status, sigla, natureza;
    int documentoVinculado = 0;   // cxmvdoccod (a transfer's other side)
    bool conciliado = false;      // cxmvcheckdt filled
};

class TLancamentoCaixa {
public:
    explicit TLancamentoCaixa(TBancoDados *banco = nullptr) : m_banco(banco) {}

    // The text the account list appends to an account of the kind ("(Receita - Credito)" ...).
    static QString TextoTipoConta(const QString &tipo);

    // The entry of the company; raises when there is none.
    TLancamentoGravado Carregar(int empresa, int codigo) const;
    // Why "&Alterar" refuses the stored entry, in the window's order (transfer, closed day,
    // settlement movement, reconciled, reversed); empty when it may be changed.
    QString RecusaAlteracao(int empresa, int codigo) const;
    // "C" or "D" by the account's kind; raises "Informe a Conta." for no account.
    QString NaturezaConta(int conta) const;
    // Saves the entry (a new one when codigo is 0) with its history row "Lancamento no Caixa"
    // and its note, all in one transaction; returns the movement's code.
    int Gravar(const TLancamentoManual &l);

private:
    TBancoDados *m_banco;
};
