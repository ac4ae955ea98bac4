#pragma once
// The rows of a retail book pricing and what the window does to them without a screen: the
// figures of each row (accounting cost after the credits used, zero-margin and ideal price from
// the wanted markup, margins, markup of the current price, final price with IBS/CBS; retail
// price model), the row rules (derived books keep their ideal margin and future price; rows
// without a tax group are read-only), the change marks, the bulk keys (mark all, ideal to
// future, future to current, one value, percentage adjustment), which leave the read-only
// cells alone and count them, and the save of the pending rows in one transaction.
#include "pricing/formation/AparenciaCelulaPreco.h"
#include "pricing/formation/GravacaoPrecificacao.h"
#include "pricing/formation/LinhaPrecificacao.h"

#include <QHash>
#include <functional>
#include <optional>
#include <vector>

struct TCalculoLinhaVarejo {
    Decimal credICMS;        // the benefit credit when above 0, else the entry's ICMS credit
    Decimal custoContabil;   // purchase cost less the credits used
    Decimal percfederal;     // PIS + COFINS
    Decimal pmz, vlvendaideal, margfuturo, margatual, markupatual, precofinalcomibs;
    // the loads (with the margin the markup gives) reach 100 %: no ideal price, PMZ, final
    // price nor margins to show
    bool indeterminado = false;
};

TCalculoLinhaVarejo CalcularLinhaVarejo(const TLinhaPrecificacao &l);

// The cells the grid, the bulk keys (F9, F11) and the item dialog write.
enum class TColunaVarejo { Comissao, MargemIdeal, MarkupIdeal, PrecoFuturo, PrecoAtual, Desconto, Aumento, NaoContribuinte, DespesaFixa };
QString NomeColunaVarejo(TColunaVarejo c);    // the row's field name ("precoperccom" ...)
QString RotuloColunaVarejo(TColunaVarejo c);  // the column's label ("% Comissão" ...)
Decimal &ValorColunaVarejo(TLinhaPrecificacao &l, TColunaVarejo c);

// The muted colour of a derived book's prices (the system's inactive caption colour).
inline const QColor kCorPrecoLivroDerivado(0xBF, 0xCD, 0xDB);

// How a cell of a row is drawn: black text for a row with a tax group, red without; the
// future and current price of a derived book in the muted colour; a future or current price
// that differs from the ideal price (at 4 places) marked above or below it. coluna: the cell's
// column when it is one of the row's values (none for the others).
TAparenciaCelula AparenciaCelulaVarejo(const TLinhaPrecificacao &l, const TCalculoLinhaVarejo &c, std::optional<TColunaVarejo> coluna);

class TPrecificacaoLivro {
public:
    std::vector<TLinhaPrecificacao> Linhas;
    bool Editando = false;

    // a new selection: its rows, all saved ("S")
    void Carregar(std::vector<TLinhaPrecificacao> linhas);
    bool Vazio() const { return Linhas.empty(); }

    // row rules: nothing in browse mode; in edit mode a row without a tax group is read-only
    // and a derived book's ideal margin and future price too
    bool LinhaEditavel(int i) const;
    bool CelulaEditavel(int i, TColunaVarejo c) const;

    // A change of a row by the user (typed cell, toggled mark, item dialog): the row's stock
    // values go to the rows of the same product and company, and every row whose saved values
    // changed is marked "N" (it stays so until saved).
    void Alterar(int i, const std::function<void(TLinhaPrecificacao &)> &mudanca);
    // the typed value of a cell; false (nothing changed) when the cell is read-only
    bool Digitar(int i, TColunaVarejo c, const Decimal &v);
    void AlternarMarca(int i);
    // the rows that share row i's stock row (its product in its book's company), i among them
    std::vector<int> LinhasDoEstoque(int i);

    // The bulk keys, over every row; each answers how many rows it left alone because the
    // row rules make the cell read-only.
    int MarcarTodos(bool marcar);
    int IdealParaFuturo();
    int FuturoParaAtual();
    int MesmoValor(TColunaVarejo c, const Decimal &v);
    int AjustePercentual(TColunaVarejo c, const Decimal &percentual);

    std::vector<int> Pendentes() const;
    // Writes the pending rows (one transaction owned by dono); afterwards they are saved ("S")
    // and their current price is the one a later change replaces. On failure nothing is
    // written and the rows stay pending.
    TResultadoGravacao Gravar(const void *dono, int usuario, const TProgressoGravacao &progresso = {});

private:
    // the rows of each stock row, built on the first change after the rows were replaced (a
    // bulk key over a large book then costs one pass, not one pass per row)
    QHash<QPair<int, int>, std::vector<int>> m_linhasPorEstoque;
    const TLinhaPrecificacao *m_indiceDe = nullptr;
    size_t m_indiceTamanho = 0;
    void indexarEstoques();
};
