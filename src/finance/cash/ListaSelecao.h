#pragma once
// The selection list of the marking windows of the cash side: one SELECT (the window's fixed
// text, the company bound as its first value, the typed filters as TFiltroSQL conditions), a
// one-character mark column ("X" marked), a rule saying whether a row may be marked, Decimal
// totals over the marked rows, and the run of an action over the marked rows only, after
// which the list is selected again (marks and typed values are gone, whatever happened).
// It holds no window: the window binds its grid to Q and calls these.
#include "framework/core/Decimal.h"
#include "framework/data/DataSet.h"
#include "framework/db/FiltroSQL.h"

#include <QStringList>
#include <functional>

// The field's value when the user changed it from what was read, else an invalid QVariant:
// what a service writes back is only what was typed, never a stale copy of the row.
QVariant ValorEditado(const TCampo &campo);

class TListaSelecao {
public:
    explicit TListaSelecao(TBancoDados *banco = nullptr);

    TDataSet Q;
    QString CampoMarca = QStringLiteral("check");
    // Empty when the current row may be marked, else the refusal shown to the user.
    std::function<QString(TDataSet &)> PodeMarcar;
    // Runs inside the row's edit when it is marked (true) or unmarked (false), before its post.
    std::function<void(TDataSet &, bool)> AoMarcar;
    // Told while MarcarTodos walks the rows: the percentage reached (each row adds
    // round(100 / rows)), then -1 when the walk ends.
    std::function<void(int)> AoProgredir;

    // The list: sql (up to and including its where clause), the conditions appended, the
    // order clause last. The values are the SELECT's own (valoresBase) then the conditions'.
    void Selecionar(const QString &sql, const QVariantList &valoresBase, const TFiltroSQL &condicoes, const QString &ordem);
    // The same SELECT again.
    void Reselecionar();

    bool Marcado() const;   // the current row
    // Flips the current row's mark; the refusal text (nothing changed) or empty.
    QString MarcarDesmarcar();
    // Marks every row that may be marked (the others lose their mark), or clears every row.
    void MarcarTodos(bool marcar);

    int Quantidade() const;
    Decimal Total(const QString &campo) const;

    // The action sees only the marked rows (refuses with semMarcados when there are none);
    // afterwards the list is whole again and selected anew, also when the action raised.
    void ComMarcados(const QString &semMarcados, const std::function<void(TDataSet &)> &acao);

private:
    void Marcar(bool marcar);
    QString m_sql;
    QVariantList m_valores;
};

// The paid value of a settlement row after the user left a column (the rule shared by the
// settlement, payment and custody windows): leaving a discount, interest or fine gives
// valor_pag = docv - docdescb + docjurosb + docmultab; leaving valor_pag splits the difference
// from docv into a discount (only when docprovisionado is "N") or an interest, the fine kept.
// Fields the row lacks count as 0. The row must be in edit.
void RecalcularValorPago(TDataSet &ds, const QString &colunaDeixada);
// Makes the open list recompute its paid value whenever one of docdescb, docjurosb or
// valor_pag is changed (call after the list opened: its fields are new on every opening).
void RecalcularValorPagoAoMudar(TDataSet &ds);
