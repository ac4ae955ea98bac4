#include "books/confrontation/LancamentoConfronto.h"

#include <algorithm>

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
}

int TListaLancamentos::registrarSerie(const QString &serie)
{
    const auto it = m_series.constFind(serie);
    if (it != m_series.cend()) return it.value();
    const int n = int(m_series.size()) + 1;
    m_series.insert(serie, n);
    return n;
}

TListaLancamentos::TChave TListaLancamentos::chave(const TLancamentoConfronto &l, unsigned m, int serie) const
{
    TChave k;
    if (m & (1u << Numero)) k.numero = l.numero;
    if (m & (1u << Serie)) k.serie = serie;
    if (m & (1u << Parceiro)) k.parceiro = l.parceiro;
    if (m & (1u << Empresa)) k.empresa = l.empresa;
    if (m & (1u << Cfop)) k.cfop = l.cfop;
    if (m & (1u << Aliquota)) k.aliquota = static_cast<qint64>(l.aliquota.mantissa());
    return k;
}

TListaLancamentos::TChave TListaLancamentos::mascarar(const TChave &c, unsigned m)
{
    TChave k;
    if (m & (1u << Numero)) k.numero = c.numero;
    if (m & (1u << Serie)) k.serie = c.serie;
    if (m & (1u << Parceiro)) k.parceiro = c.parceiro;
    if (m & (1u << Empresa)) k.empresa = c.empresa;
    if (m & (1u << Cfop)) k.cfop = c.cfop;
    if (m & (1u << Aliquota)) k.aliquota = c.aliquota;
    return k;
}

quint32 TListaLancamentos::espalhar(const TChave &k)
{
    // each field put in after the ones before are spread over the word (a plain xor of two
    // fields would give close numbers and parties one hash), then mixed whole (the 64-bit
    // finaliser of MurmurHash3)
    constexpr quint64 kPasso = 0x9e3779b97f4a7c15ULL;
    quint64 h = quint32(k.numero);
    for (const quint64 v : {quint64(quint32(k.parceiro)), quint64(quint32(k.empresa)), quint64(quint32(k.cfop)), quint64(quint32(k.serie)),
                            quint64(k.aliquota)})
        h = (h * kPasso) ^ v;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return quint32(h);
}

size_t TListaLancamentos::casa(int numero, size_t largura, size_t desvio)
{
    // runs of 16 consecutive numbers take 16 consecutive stretches of `largura` cells, each run
    // placed by a mix of the number's other bits (the 64-bit finaliser of MurmurHash3)
    quint64 run = quint32(numero) >> 4;
    run ^= run >> 33;
    run *= 0xff51afd7ed558ccdULL;
    run ^= run >> 33;
    run *= 0xc4ceb9fe1a85ec53ULL;
    run ^= run >> 33;
    return size_t(((run << 4) | (quint32(numero) & 15u)) * largura + desvio);
}

size_t TListaLancamentos::casaChave(int numero, quint32 h)
{
    // a line of 8 cells a number: the keys of one number start where their hash picks in its
    // line and the next
    return casa(numero, 8, h & 15u);
}

size_t TListaLancamentos::casaNumero(int numero)
{
    // the numbers are the keys: two cells a number, so a line holds four consecutive numbers
    return casa(numero, 2, 0);
}

template <class Igual>
size_t TListaLancamentos::procurar(const TTabela &t, size_t casa, quint32 h, Igual igual)
{
    const size_t mascara = t.celulas.size() - 1;
    for (size_t i = casa & mascara;; i = (i + 1) & mascara) {
        const quint64 c = t.celulas[i];
        if (c == 0 || (quint32(c >> 32) == h && igual(size_t(quint32(c)) - 1))) return i;
    }
}

template <class Casa>
void TListaLancamentos::crescer(TTabela &t, Casa casaDe)
{
    if ((t.ocupados + 1) * 2 <= t.celulas.size()) return;
    std::vector<quint64> velhas(std::max<size_t>(16, t.celulas.size() * 2), 0);
    velhas.swap(t.celulas);
    const size_t mascara = t.celulas.size() - 1;
    for (const quint64 c : velhas) {
        if (c == 0) continue;
        size_t i = casaDe(c) & mascara;
        while (t.celulas[i] != 0) i = (i + 1) & mascara;
        t.celulas[i] = c;
    }
}

void TListaLancamentos::acumular(const TLancamentoConfronto &l)
{
    if (m_aviso) m_aviso(l.numero);
    const int serie = registrarSerie(l.serie);
    const unsigned exata = m_campos[0];
    const TChave k = chave(l, exata, serie);
    const auto somar = [&l](TLancamentoConfronto &e) {
        e.valorContabil += l.valorContabil;
        e.baseIcms += l.baseIcms;
        e.icms += l.icms;
        e.isento += l.isento;
        e.outros += l.outros;
    };
    const auto pos = static_cast<quint32>(m_itens.size());
    if (niveis() == 1) {
        const quint32 h = espalhar(k);
        crescer(m_exata, [this](quint64 c) { return casaChave(m_chaves[size_t(quint32(c)) - 1].numero, quint32(c >> 32)); });
        quint64 &celula = m_exata.celulas[procurar(m_exata, casaChave(l.numero, h), h, [&](size_t e) { return mascarar(m_chaves[e], exata) == k; })];
        if (celula != 0) return somar(m_itens[size_t(quint32(celula)) - 1]);
        celula = (quint64(h) << 32) | (quint64(pos) + 1);
        ++m_exata.ocupados;
    } else {
        // the exact key among the entries of its number; a new entry goes in front of them
        const quint32 hn = quint32(l.numero);
        crescer(m_numeros, [](quint64 c) { return casaNumero(int(quint32(c >> 32))); });
        quint64 &cabeca = m_numeros.celulas[procurar(m_numeros, casaNumero(l.numero), hn, [](size_t) { return true; })];
        for (quint32 e = quint32(cabeca); e != 0; e = m_anterior[e - 1])
            if (mascarar(m_chaves[e - 1], exata) == k) return somar(m_itens[e - 1]);
        if (cabeca == 0) ++m_numeros.ocupados;
        m_anterior.push_back(cabeca == 0 ? 0 : quint32(cabeca));
        cabeca = (quint64(hn) << 32) | (quint64(pos) + 1);
    }
    m_itens.push_back(l);
    m_chaves.push_back(chave(l, ~0u, serie));
}

const TLancamentoConfronto *TListaLancamentos::localizar(const TLancamentoConfronto &c, bool gradual) const
{
    if (m_itens.empty()) return nullptr;
    const int serie = serieConhecida(c.serie);
    const unsigned exata = m_campos[0];
    if (niveis() == 1) {
        const TChave k = chave(c, exata, serie);
        const quint32 h = espalhar(k);
        const quint64 achada = m_exata.celulas[procurar(m_exata, casaChave(c.numero, h), h, [&](size_t e) { return mascarar(m_chaves[e], exata) == k; })];
        return achada != 0 ? &m_itens[size_t(quint32(achada)) - 1] : nullptr;
    }
    // every level has the number among its fields: the entries of the number, newest first,
    // from the exact key down (the other levels only when gradual). The first level any entry
    // matches gives the newest entry matching it (the levels nest, each within the one above;
    // the exact key is an entry's alone)
    const quint32 hn = quint32(c.numero);
    const quint64 cabeca = m_numeros.celulas[procurar(m_numeros, casaNumero(c.numero), hn, [](size_t) { return true; })];
    TChave chaves[8];
    const int ate = gradual ? std::min(niveis(), 8) : 1;
    for (int i = 0; i < ate; ++i) chaves[i] = chave(c, m_campos[size_t(i)], serie);
    int melhor = ate;
    size_t achado = 0;
    for (quint32 e = quint32(cabeca); e != 0 && melhor > 0; e = m_anterior[e - 1]) {
        const TChave &completa = m_chaves[e - 1];
        for (int i = 0; i < melhor; ++i) {
            if (mascarar(completa, m_campos[size_t(i)]) == chaves[i]) {
                melhor = i;
                achado = e - 1;
                break;
            }
        }
    }
    return melhor < ate ? &m_itens[achado] : nullptr;
}
