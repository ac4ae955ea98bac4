/*
 * Keeps fiscal entries in a list with one hash index per lookup level. The confrontation type
 * decides which fields make up the key at each level, and the constructor turns these into bit
 * masks. acumular merges entries with an equal exact key and indexes new ones at every level;
 * localizar searches the levels from strictest to loosest.
 */
#include "fiscal/books/confrontation/LancamentoConfronto.h"

bool FamiliaRTF(TTipoConfronto tipo)
{
    return tipo == TTipoConfronto::SaidasRTFItens || tipo == TTipoConfronto::SaidasRTFCabecalho;
}

namespace {

// The values serve as bit positions in the masks, so they must stay distinct and small.
enum Campo { Numero, Serie, Parceiro, Empresa, Cfop, Aliquota };

// The key fields of each lookup level, level 0 being the exact key.
std::vector<std::vector<Campo>> NiveisChave(TTipoConfronto tipo)
{
    const std::vector<Campo> basica{Numero, Serie, Parceiro, Empresa, Cfop};
    std::vector<Campo> comAliquota = basica;
    comAliquota.push_back(Aliquota);
    switch (tipo) {
    case TTipoConfronto::EntradasPRN:
    case TTipoConfronto::EntradasRTF:
        return {basica};
    case TTipoConfronto::SaidasPRN:
        return {comAliquota};
    case TTipoConfronto::SaidasRTFItens:
        // Each level drops fields from the one before, down to the number alone.
        return {comAliquota, basica, {Numero, Serie, Parceiro, Empresa}, {Numero, Serie, Parceiro}, {Numero, Serie}, {Numero}};
    case TTipoConfronto::SaidasRTFCabecalho:
        return {basica, {Numero, Serie, Parceiro, Empresa}, {Numero, Serie, Parceiro}, {Numero, Serie}, {Numero}};
    }
    return {basica};
}

} // namespace

TListaLancamentos::TListaLancamentos(TTipoConfronto tipo) : m_tipo(tipo)
{
    for (const auto &nivel : NiveisChave(tipo)) {
        unsigned mascara = 0;
        // Numero to Cfop set bits 0 to 4, giving 31; with Aliquota the mask is 63, and Numero
        // alone gives 1.
        for (Campo c : nivel) mascara |= 1u << c;
        m_campos.push_back(mascara);
    }
    m_indices.resize(m_campos.size());
}

int TListaLancamentos::registrarSerie(const QString &serie)
{
    const auto it = m_series.constFind(serie);
    if (it != m_series.cend()) return it.value();
    // Series are numbered from 1 in order of first appearance, so keys compare an int instead of a
    // text.
    const int n = int(m_series.size()) + 1;
    m_series.insert(serie, n);
    return n;
}

TListaLancamentos::TChave TListaLancamentos::chave(const TLancamentoConfronto &l, int nivel, int serie) const
{
    const unsigned m = m_campos[static_cast<size_t>(nivel)];
    // Fields outside the level's mask keep their default, so entries that differ only in those get
    // the same key.
    TChave k;
    if (m & (1u << Numero)) k.numero = l.numero;
    if (m & (1u << Serie)) k.serie = serie;
    if (m & (1u << Parceiro)) k.parceiro = l.parceiro;
    if (m & (1u << Empresa)) k.empresa = l.empresa;
    if (m & (1u << Cfop)) k.cfop = l.cfop;
    if (m & (1u << Aliquota)) k.aliquota = static_cast<qint64>(l.aliquota.mantissa());
    return k;
}

void TListaLancamentos::acumular(const TLancamentoConfronto &l)
{
    if (m_aviso) m_aviso(l.numero);
    const int serie = registrarSerie(l.serie);
    // Only the exact key merges. Two entries of 100 and 50 with equal keys become one of 150,
    // which keeps the other fields of the first.
    const auto achado = m_indices[0].constFind(chave(l, 0, serie));
    if (achado != m_indices[0].cend()) {
        TLancamentoConfronto &e = m_itens[achado.value()];
        e.valorContabil += l.valorContabil;
        e.baseIcms += l.baseIcms;
        e.icms += l.icms;
        e.isento += l.isento;
        e.outros += l.outros;
        return;
    }
    m_itens.push_back(l);
    const auto pos = static_cast<quint32>(m_itens.size() - 1);
    // The indexes hold positions in m_itens. At looser levels a later entry replaces an earlier
    // one with the same key, while the exact level cannot collide here.
    for (int n = 0; n < niveis(); ++n) m_indices[static_cast<size_t>(n)][chave(l, n, serie)] = pos; // the newest is the front-most
}

const TLancamentoConfronto *TListaLancamentos::localizar(const TLancamentoConfronto &c, bool gradual) const
{
    // Without gradual only the exact key counts. Types with a single level behave the same either
    // way.
    const int ate = gradual ? niveis() : 1;
    const int serie = serieConhecida(c.serie);
    for (int n = 0; n < ate; ++n) {
        const auto &indice = m_indices[static_cast<size_t>(n)];
        const auto achado = indice.constFind(chave(c, n, serie));
        // The first hit wins. For SaidasRTFItens, an entry that differs only in its rate misses at
        // level 0 and is found at level 1.
        if (achado != indice.cend()) return &m_itens[achado.value()];
    }
    return nullptr;
}
