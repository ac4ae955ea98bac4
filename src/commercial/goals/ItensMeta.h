#pragma once
// The items of one goal as the goal windows edit them: the rows of each group member are read
// when the member is first shown (never the whole members x items product at once) and kept,
// with what the user typed, until the goal is saved; the stored rows of members never shown
// are kept as read when the goal was opened, so a save writes the user's whole set.
#include "framework/core/Decimal.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

struct TItemMeta {
    int grupo = 0;          // group member (grupocod)
    int item = 0;           // item code (itemcod)
    QString descricao;      // itemdes
    int marcador = 0;       // metaigrupocod: 0 while the row has no goal, the member once it has one
    // the four measures of the goals by level and dimension
    std::optional<Decimal> vl, qt, peso, litro;
    // the wholesale goals: three goals, each with its type ("V" value, "P" percentage) and premium
    QString vltipo, posprotipo, posclitipo;
    std::optional<Decimal> vlpremio, pospro, pospropremio, poscli, posclipremio;
};

// Columns of the stored goal row, in the order the wholesale statements bind them.
enum ColunaItemMeta {
    cimVl, cimQt, cimPeso, cimLitro,
    cimVlTipo, cimVlPremio, cimPosProTipo, cimPosPro, cimPosProPremio, cimPosCliTipo, cimPosCli, cimPosCliPremio
};
QString NomeColunaItemMeta(ColunaItemMeta coluna);   // "metaiobjvl" ...
bool ColunaItemMetaTipo(ColunaItemMeta coluna);      // a "V"/"P" column
QVariant LerColunaItemMeta(const TItemMeta &i, ColunaItemMeta coluna);
// Writes a typed text into a column: a type column takes the letter, an amount column a number
// (empty: no amount). Raises the conversion message when the text is not a number.
void EscreverColunaItemMeta(TItemMeta &i, ColunaItemMeta coluna, const QString &texto);

// ---- rules of the goals by level and dimension (one measure per row)
// More than one positive measure: "É permitido informar apenas uma das quatro colunas. ..."
void ValidarMedidasItemMeta(const TItemMeta &i);
// Measures not above zero cleared; the marker set from what is left.
void NormalizarItemMeta(TItemMeta &i);
// The positive measure of a row (column and amount); nullopt when none.
std::optional<std::pair<ColunaItemMeta, Decimal>> MedidaItemMeta(const TItemMeta &i);

// ---- rules of the wholesale goals (value, product and customer positivation)
void NormalizarItemMetaAtacado(TItemMeta &i);
// A positive goal without its type: "Informe o tipo do valor." / "... da P.Produto." / "... da P.Cliente."
void ValidarTiposItemMetaAtacado(const TItemMeta &i);
bool ItemMetaAtacadoComObjetivo(const TItemMeta &i);

class TItensMeta {
public:
    using Leitor = std::function<QList<TItemMeta>(int grupo)>;
    // The stored rows of a goal, read when it was opened and turned into items when first asked
    // for (a save, a copy): a large goal costs no item per stored row at opening.
    using Gravados = std::function<QList<TItemMeta>()>;
    enum Modelo { Medidas, Atacado };

    explicit TItensMeta(Modelo modelo = Medidas) : m_modelo(modelo) {}
    Modelo modelo() const { return m_modelo; }

    // A goal opened: its stored rows (with a goal) kept; no member read yet.
    void iniciar(const QList<TItemMeta> &gravados, Leitor leitor);
    void iniciar(Gravados gravados, Leitor leitor);
    void limpar();
    // The rows of a member, read on first use.
    QList<TItemMeta> &membro(int grupo);
    bool carregado(int grupo) const { return m_membros.contains(grupo); }
    QList<int> membrosCarregados() const { return m_ordem; }

    // A row edited by the user, posted with the window's rules (raises on a refusal, the row
    // then unchanged).
    void gravarLinha(int grupo, int linha, const TItemMeta &novo);
    // F7 (todos) / F8 (only rows without a goal): the amount (or letter) written into one column
    // of every qualifying row of the member. The goals by level and dimension clear the other
    // three measures of each row written.
    void repetir(int grupo, ColunaItemMeta coluna, const QString &texto, bool todos);

    // Whether a row has a goal (one positive measure; a positive value or positivation).
    bool temObjetivo(const TItemMeta &i) const;
    // Whether any row of the set has a goal (the save's " metaigrupocod > 0 " check).
    bool algumComObjetivo() const;
    // The set a save writes: shown members as edited, the others as stored.
    QList<TItemMeta> conjunto() const;
    // The rows of a goal being copied: each source row lands in the copy's set (every member),
    // and in the rows of the members already read.
    void copiarDe(const QList<TItemMeta> &origem);

private:
    void normalizar(TItemMeta &i) const;
    QList<TItemMeta> &gravados() const;   // the stored rows, turned into items on first use
    Modelo m_modelo;
    Leitor m_leitor;
    mutable Gravados m_gravadosPendentes;
    mutable QList<TItemMeta> m_gravados;
    QHash<int, QList<TItemMeta>> m_membros;
    QList<int> m_ordem;
};
