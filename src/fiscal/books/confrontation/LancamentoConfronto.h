#pragma once
// One side of a fiscal confrontation: the month's invoices reduced to entries, one per
// invoice (or freight bill) and key, with the lists that accumulate them.
#include "framework/core/Decimal.h"

#include <QString>
#include <deque>
#include <functional>
#include <unordered_map>
#include <vector>

// The five run kinds: the window's button and the office's layout.
enum class TTipoConfronto { EntradasPRN, EntradasRTF, SaidasPRN, SaidasRTFItens, SaidasRTFCabecalho };

// PRN family: amounts compared to the cent; RTF family: compared as formatted text.
bool FamiliaRTF(TTipoConfronto tipo);

struct TLancamentoConfronto {
    int numero = 0;
    int empresa = 0;
    int parceiro = 0;
    int cfop = 0;
    QString serie;
    QString cnpj;
    int dia = 0;          // outputs RTF runs only
    QString uf;           // outputs RTF runs only
    QString status;       // "EX" for a cancelled invoice (outputs RTF runs)
    Decimal valorContabil;
    Decimal baseIcms;
    Decimal aliquota;
    Decimal icms;
    Decimal isento;
    Decimal outros;
};

// A list that runs from the newest entry to the oldest. Accumulating adds the amounts to the
// entry of the same exact key, or puts a new entry at the front. Lookups give the first match
// from the front; every key level is indexed, so a lookup is not a scan.
class TListaLancamentos {
public:
    explicit TListaLancamentos(TTipoConfronto tipo);

    void acumular(const TLancamentoConfronto &lancamento);
    // Told each entry's number as it is accumulated (the outputs RTF runs show it in the
    // window's status bar).
    void definirAviso(std::function<void(int numero)> aviso) { m_aviso = std::move(aviso); }
    // The exact key only, or stepwise (ever fewer key fields, down to the number alone) in
    // the outputs RTF runs.
    const TLancamentoConfronto *localizar(const TLancamentoConfronto &chave, bool gradual) const;

    int tamanho() const { return static_cast<int>(m_itens.size()); }
    // i = 0 is the front (the newest entry).
    const TLancamentoConfronto &at(int i) const { return m_itens[m_itens.size() - 1 - static_cast<size_t>(i)]; }
    TTipoConfronto tipo() const { return m_tipo; }

    // The key fields of one lookup level; the fields outside the level stay empty.
    struct TChave {
        int numero = 0, parceiro = 0, empresa = 0, cfop = 0;
        __int128 aliquota = 0;
        QString serie;
        bool operator==(const TChave &o) const = default;
    };
    struct THashChave {
        size_t operator()(const TChave &c) const;
    };

private:
    int niveis() const { return static_cast<int>(m_indices.size()); }
    TChave chave(const TLancamentoConfronto &l, int nivel) const;

    TTipoConfronto m_tipo;
    std::function<void(int)> m_aviso;
    std::vector<unsigned> m_campos;                                   // per level: a mask of fields
    std::deque<TLancamentoConfronto> m_itens;                         // oldest first
    std::vector<std::unordered_map<TChave, size_t, THashChave>> m_indices;   // per level: key -> newest
};
