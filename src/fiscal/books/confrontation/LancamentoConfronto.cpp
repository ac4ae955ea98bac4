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

QString TextoCampo(const TLancamentoConfronto &l, Campo c)
{
    switch (c) {
    case Numero: return QString::number(l.numero);
    case Serie: return l.serie;
    case Parceiro: return QString::number(l.parceiro);
    case Empresa: return QString::number(l.empresa);
    case Cfop: return QString::number(l.cfop);
    case Aliquota: {
        // exact equality: the full fixed-point value
        const __int128 m = l.aliquota.mantissa();
        const unsigned long long alto = static_cast<unsigned long long>(static_cast<unsigned __int128>(m) >> 64);
        const unsigned long long baixo = static_cast<unsigned long long>(m);
        return QString::number(alto, 16) + QLatin1Char(':') + QString::number(baixo, 16);
    }
    }
    return {};
}

} // namespace

TListaLancamentos::TListaLancamentos(TTipoConfronto tipo) : m_tipo(tipo), m_indices(NiveisChave(tipo).size()) {}

int TListaLancamentos::niveis() const { return static_cast<int>(m_indices.size()); }

QString TListaLancamentos::chave(const TLancamentoConfronto &l, int nivel) const
{
    static thread_local TTipoConfronto tipoCache = TTipoConfronto::EntradasPRN;
    static thread_local std::vector<std::vector<Campo>> niveisCache = NiveisChave(tipoCache);
    if (tipoCache != m_tipo) {
        tipoCache = m_tipo;
        niveisCache = NiveisChave(m_tipo);
    }
    QString k;
    for (Campo c : niveisCache[static_cast<size_t>(nivel)]) {
        k += TextoCampo(l, c);
        k += QChar(0x1f);
    }
    return k;
}

void TListaLancamentos::acumular(const TLancamentoConfronto &l)
{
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
