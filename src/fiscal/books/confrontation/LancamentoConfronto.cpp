#include "fiscal/books/confrontation/LancamentoConfronto.h"

bool FamiliaRTF(TTipoConfronto tipo)
{
    return tipo == TTipoConfronto::SaidasRTFItens || tipo == TTipoConfronto::SaidasRTFCabecalho;
}

namespace {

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
        for (Campo c : nivel) mascara |= 1u << c;
        m_campos.push_back(mascara);
    }
    m_indices.resize(m_campos.size());
}

size_t TListaLancamentos::THashChave::operator()(const TChave &c) const
{
    size_t h = qHash(c.serie);
    for (long long v : {static_cast<long long>(c.numero), static_cast<long long>(c.parceiro), static_cast<long long>(c.empresa),
                        static_cast<long long>(c.cfop), static_cast<long long>(c.aliquota),
                        static_cast<long long>(c.aliquota >> 64)})
        h ^= std::hash<long long>{}(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

TListaLancamentos::TChave TListaLancamentos::chave(const TLancamentoConfronto &l, int nivel) const
{
    const unsigned m = m_campos[static_cast<size_t>(nivel)];
    TChave k;
    if (m & (1u << Numero)) k.numero = l.numero;
    if (m & (1u << Serie)) k.serie = l.serie;
    if (m & (1u << Parceiro)) k.parceiro = l.parceiro;
    if (m & (1u << Empresa)) k.empresa = l.empresa;
    if (m & (1u << Cfop)) k.cfop = l.cfop;
    if (m & (1u << Aliquota)) k.aliquota = l.aliquota.mantissa();
    return k;
}

void TListaLancamentos::acumular(const TLancamentoConfronto &l)
{
    if (m_aviso) m_aviso(l.numero);
    const auto achado = m_indices[0].find(chave(l, 0));
    if (achado != m_indices[0].end()) {
        TLancamentoConfronto &e = m_itens[achado->second];
        e.valorContabil += l.valorContabil;
        e.baseIcms += l.baseIcms;
        e.icms += l.icms;
        e.isento += l.isento;
        e.outros += l.outros;
        return;
    }
    m_itens.push_back(l);
    const size_t pos = m_itens.size() - 1;
    for (int n = 0; n < niveis(); ++n) m_indices[static_cast<size_t>(n)][chave(l, n)] = pos; // the newest is the front-most
}

const TLancamentoConfronto *TListaLancamentos::localizar(const TLancamentoConfronto &c, bool gradual) const
{
    const int ate = gradual ? niveis() : 1;
    for (int n = 0; n < ate; ++n) {
        const auto &indice = m_indices[static_cast<size_t>(n)];
        const auto achado = indice.find(chave(c, n));
        if (achado != indice.end()) return &m_itens[achado->second];
    }
    return nullptr;
}
