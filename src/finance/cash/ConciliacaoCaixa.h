#pragma once
// Reconciling cash movements marked in the statement: checking them as verified (date and
// user) or undoing it, and matching them against one bank-statement line (cxmvofx), whose
// posting day becomes their conciliation date. Each action is one transaction over the
// marked movements; the movements pass as structs, never as joined texts.
//
// A statement line is locked while it is matched and takes at most its amount over every run:
// what is left is its amount minus the live movements already matched with it. Moving a
// movement's conciliation date is refused when the box is closed for the old or the new day.
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QList>
#include <QString>

class TBancoDados;

struct TMovimentoMarcado {
    int empresa = 0;
    int codigo = 0;
    int caixa = 0;
    Decimal valor;
    QString natureza;     // "CREDITO" or "DEBITO"
    QDate conciliacao;
    QString parceiro;
    bool conciliado = false;
};

class TConciliacaoCaixa {
public:
    explicit TConciliacaoCaixa(TBancoDados *banco = nullptr) : m_banco(banco) {}

    // Verifies the movements (desfazer: takes the verification back, which needs the right
    // PERMITE_DESCONCILIAR_CXMV). Refuses a selection mixing verified and unverified ones.
    // Returns how many movements changed.
    int Conciliar(const QList<TMovimentoMarcado> &movimentos, bool desfazer);
    // Matches the movements with the statement line; returns the message for the user.
    QString ConciliarComOfx(int linha, const QList<TMovimentoMarcado> &movimentos);

    // Whether the marked movements go to the statement-line reconciliation: all of one box,
    // a bank box ("BANCO") that works with statements (cxusaofx "S").
    bool PorLinhaOfx(const QList<TMovimentoMarcado> &movimentos) const;

    // The statement lines of the box and kind ("C"/"D") posted from two days before to two
    // days after the reference day, "saldo total" lines left out, summed per company, box, day
    // and kind, with what the live movements matched with them hold and what is left.
    static TFiltroSQL SQLResumoOfx(int caixa, const QString &tipo, const QDate &referencia);
    // The single lines of the box, kind and day, each with what is left of it.
    static TFiltroSQL SQLLinhasOfx(int caixa, const QString &tipo, const QDate &dia);

private:
    TBancoDados *m_banco;
};
