#pragma once
// One side of a fiscal confrontation: the month's invoices reduced to entries, one per
// invoice (or freight bill) and key, with the lists that accumulate them.
#include "framework/core/Decimal.h"

#include <QHash>
#include <QString>
#include <deque>
#include <functional>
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
    // The series is kept as its number in the list's own table of series (0 outside the
    // level, -1 for a series the list never saw), so a key is plain numbers.
    struct TChave {
        int numero = 0, parceiro = 0, empresa = 0, cfop = 0, serie = 0;
        qint64 aliquota = 0;   // the rate's mantissa: a percentage with a few decimals
        bool operator==(const TChave &o) const = default;
        friend size_t qHash(const TChave &c, size_t semente = 0)
        {
            return qHashMulti(semente, c.numero, c.parceiro, c.empresa, c.cfop, c.serie, c.aliquota);
        }
    };

private:
    int niveis() const { return static_cast<int>(m_indices.size()); }
    TChave chave(const TLancamentoConfronto &l, int nivel, int serie) const;
    int serieConhecida(const QString &serie) const { return m_series.value(serie, -1); }
    int registrarSerie(const QString &serie);

    TTipoConfronto m_tipo;
    std::function<void(int)> m_aviso;
    std::vector<unsigned> m_campos;                                   // per level: a mask of fields
    QHash<QString, int> m_series;
    std::deque<TLancamentoConfronto> m_itens;                         // oldest first
    // per level: key -> newest (Qt's open-addressed table: a month of entries stays close in memory)
    std::vector<QHash<TChave, quint32>> m_indices;
};
