#pragma once
// One side of a fiscal confrontation: the month's invoices reduced to entries, one per
// invoice (or freight bill) and key, with the lists that accumulate them.
#include "framework/core/Decimal.h"

#include <QHash>
#include <QString>
#include <functional>
#include <new>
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
    };

private:
    // An open-addressed table of 8-byte cells (the key's hash above, the entry's position + 1
    // below, 0 for a free cell), the keys themselves read from m_chaves: one block of memory
    // that doubles as it fills, so a month of entries allocates a few times and stays compact.
    // A key's first cell follows its invoice number (casa): a month's entries are accumulated
    // and looked up in the order of their numbers, so the cells visited run along the table
    // instead of jumping over it (hashed all over, each visit of a month of 50 000 entries was
    // a miss of the processor's cache, and the larger table missed more often).
    struct TTabela {
        std::vector<quint64> celulas;    // a power of two long, at most half full
        size_t ocupados = 0;
    };
    static size_t casa(int numero, size_t largura, size_t desvio);
    static size_t casaChave(int numero, quint32 h);
    static size_t casaNumero(int numero);
    // The cell holding the key (igual tells an entry of that key), or the free cell for it.
    template <class Igual>
    static size_t procurar(const TTabela &t, size_t casa, quint32 h, Igual igual);
    // Doubles the table when it would be over half full; casaDe(cell) tells an occupied cell's
    // first cell.
    template <class Casa>
    static void crescer(TTabela &t, Casa casaDe);

    int niveis() const { return static_cast<int>(m_campos.size()); }
    TChave chave(const TLancamentoConfronto &l, unsigned campos, int serie) const;
    static TChave mascarar(const TChave &completa, unsigned campos);
    static quint32 espalhar(const TChave &k);
    int serieConhecida(const QString &serie) const { return m_series.value(serie, -1); }
    int registrarSerie(const QString &serie);

    TTipoConfronto m_tipo;
    std::function<void(int)> m_aviso;
    std::vector<unsigned> m_campos;                                   // per level: a mask of fields
    QHash<QString, int> m_series;
    // The entries in blocks of 64, each constructed in place as it comes, never moved. A block
    // per two entries (a deque's) made the allocator the larger part of a month of 100 000
    // entries; whole blocks written at once (zeroed, then assigned) cost a page fault per page
    // of fresh memory on every run.
    class TBlocos {
    public:
        TBlocos() = default;
        TBlocos(const TBlocos &) = delete;
        TBlocos &operator=(const TBlocos &) = delete;
        ~TBlocos()
        {
            for (size_t i = 0; i < m_tamanho; ++i) (*this)[i].~TLancamentoConfronto();
            for (void *b : m_blocos) ::operator delete(b);
        }
        size_t size() const { return m_tamanho; }
        bool empty() const { return m_tamanho == 0; }
        TLancamentoConfronto &operator[](size_t i) { return static_cast<TLancamentoConfronto *>(m_blocos[i / kPorBloco])[i % kPorBloco]; }
        const TLancamentoConfronto &operator[](size_t i) const
        {
            return static_cast<const TLancamentoConfronto *>(m_blocos[i / kPorBloco])[i % kPorBloco];
        }
        void push_back(const TLancamentoConfronto &l)
        {
            if (m_tamanho % kPorBloco == 0) m_blocos.push_back(::operator new(sizeof(TLancamentoConfronto) * kPorBloco));
            new (&static_cast<TLancamentoConfronto *>(m_blocos.back())[m_tamanho % kPorBloco]) TLancamentoConfronto(l);
            ++m_tamanho;
        }

    private:
        static constexpr size_t kPorBloco = 64;
        std::vector<void *> m_blocos;
        size_t m_tamanho = 0;
    };
    TBlocos m_itens;                                                  // oldest first
    std::vector<TChave> m_chaves;                                     // each entry's whole key, as m_itens
    // One level (the exact key alone): the exact key -> its entry. Several levels: each has the
    // number among its fields, so every lookup, the exact key's too, walks the entries of the
    // number, newest first (one number, a few entries), and m_exata stays empty: a table less
    // to fill and to visit for every entry.
    TTabela m_exata;
    TTabela m_numeros;                                                // number -> its newest entry (the number as the hash)
    std::vector<quint32> m_anterior;                                  // per entry: the next older of its number, + 1
};
