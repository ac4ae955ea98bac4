/*
 * Holds the editable item set of one goal and the rules its rows must meet. The set lives in two
 * stores: members already read, kept as edited in m_membros, and stored rows, which count only for
 * members not read yet. A goal is opened with iniciar, which empties both stores and sets the
 * reader; conjunto then merges them for a save. Edits made through gravarLinha, repetir and
 * copiarDe pass through normalizar, which picks the rules by m_modelo.
 */
#include "commercial/goals/ItensMeta.h"

#include "framework/core/Excecao.h"

#include <QSet>

namespace {

// Answers null for the letter columns, just as tipo answers null for the amounts. Between them
// they cover the whole enum, and a new column must be added to one of the two, since the writer
// relies on that split.
std::optional<Decimal> *amount(TItemMeta &i, ColunaItemMeta c)
{
    switch (c) {
    case cimVl: return &i.vl;
    case cimQt: return &i.qt;
    case cimPeso: return &i.peso;
    case cimLitro: return &i.litro;
    case cimVlPremio: return &i.vlpremio;
    case cimPosPro: return &i.pospro;
    case cimPosProPremio: return &i.pospropremio;
    case cimPosCli: return &i.poscli;
    case cimPosCliPremio: return &i.posclipremio;
    default: return nullptr;
    }
}

QString *tipo(TItemMeta &i, ColunaItemMeta c)
{
    switch (c) {
    case cimVlTipo: return &i.vltipo;
    case cimPosProTipo: return &i.posprotipo;
    case cimPosCliTipo: return &i.posclitipo;
    default: return nullptr;
    }
}

bool positivo(const std::optional<Decimal> &v) { return v && *v > Decimal(0); }

void limparNaoPositivo(std::optional<Decimal> &v)
{
    if (!positivo(v)) v.reset();
}

} // namespace

QString NomeColunaItemMeta(ColunaItemMeta coluna)
{
    static const char *const nomes[] = {"metaiobjvl", "metaiobjqt", "metaiobjpeso", "metaiobjlitro", "metaiobjvltipo",
                                        "metaiobjvlpremio", "metaiobjposprotipo", "metaiobjpospro", "metaiobjpospropremio",
                                        "metaiobjposclitipo", "metaiobjposcli", "metaiobjposclipremio"};
    // The enum value is the index, so names and enum must keep the same order: cimPosPro is 7 and
    // gives "metaiobjpospro".
    return QString::fromLatin1(nomes[coluna]);
}

bool ColunaItemMetaTipo(ColunaItemMeta coluna) { return coluna == cimVlTipo || coluna == cimPosProTipo || coluna == cimPosCliTipo; }

QVariant LerColunaItemMeta(const TItemMeta &i, ColunaItemMeta coluna)
{
    // The cast only lets the reader share the two pointer helpers; nothing is written through it.
    TItemMeta &m = const_cast<TItemMeta &>(i);
    if (QString *t = tipo(m, coluna)) return *t;
    const std::optional<Decimal> *v = amount(m, coluna);
    // A missing amount becomes a null QVariant, which keeps it apart from a stored zero.
    return v && *v ? QVariant::fromValue(**v) : QVariant();
}

void EscreverColunaItemMeta(TItemMeta &i, ColunaItemMeta coluna, const QString &texto)
{
    if (QString *t = tipo(i, coluna)) {
        *t = texto.trimmed().toUpper();
        return;
    }
    std::optional<Decimal> *v = amount(i, coluna);
    const QString s = texto.trimmed();
    if (s.isEmpty()) {
        v->reset();
        return;
    }
    // Parsed into a local first, so text that is not a number raises with the old amount still in
    // place.
    Decimal d;
    if (!Decimal::tentarLer(s, d)) throw Excecao(QStringLiteral("'") + s + QStringLiteral("' não é um valor válido."));
    *v = d;
}

// Only amounts above zero count: value 100 with quantity 0 passes, value 100 with quantity 5
// raises.
void ValidarMedidasItemMeta(const TItemMeta &i)
{
    int n = 0;
    for (const auto *v : {&i.vl, &i.qt, &i.peso, &i.litro})
        if (positivo(*v)) ++n;
    if (n > 1) throw Excecao(QStringLiteral("É permitido informar apenas uma das quatro colunas.\r\nValor - Qtde - Peso - Litro \r\n"));
}

void NormalizarItemMeta(TItemMeta &i)
{
    for (auto *v : {&i.vl, &i.qt, &i.peso, &i.litro}) limparNaoPositivo(*v);
    i.marcador = MedidaItemMeta(i) ? i.grupo : 0;
}

// The order matters only for a row with several positive measures, where the value wins;
// normalizar validates first, so such a row is refused there.
std::optional<std::pair<ColunaItemMeta, Decimal>> MedidaItemMeta(const TItemMeta &i)
{
    if (positivo(i.vl)) return std::pair{cimVl, *i.vl};
    if (positivo(i.qt)) return std::pair{cimQt, *i.qt};
    if (positivo(i.peso)) return std::pair{cimPeso, *i.peso};
    if (positivo(i.litro)) return std::pair{cimLitro, *i.litro};
    return std::nullopt;
}

bool ItemMetaAtacadoComObjetivo(const TItemMeta &i) { return positivo(i.vl) || positivo(i.pospro) || positivo(i.poscli); }

void NormalizarItemMetaAtacado(TItemMeta &i)
{
    for (auto *v : {&i.vl, &i.pospro, &i.poscli}) limparNaoPositivo(*v);
    i.marcador = ItemMetaAtacadoComObjetivo(i) ? i.grupo : 0;
}

// Not part of normalizar: a row may sit in the set without its letter until a caller runs this
// check. The first missing type raises.
void ValidarTiposItemMetaAtacado(const TItemMeta &i)
{
    if (positivo(i.vl) && i.vltipo.trimmed().isEmpty()) throw Excecao(QStringLiteral("Informe o tipo do valor."));
    if (positivo(i.pospro) && i.posprotipo.trimmed().isEmpty()) throw Excecao(QStringLiteral("Informe o tipo da P.Produto."));
    if (positivo(i.poscli) && i.posclitipo.trimmed().isEmpty()) throw Excecao(QStringLiteral("Informe o tipo da P.Cliente."));
}

void TItensMeta::iniciar(const QList<TItemMeta> &gravados, Leitor leitor)
{
    // Must come before the assignments, because it clears the stored rows and any pending read.
    limpar();
    m_gravados = gravados;
    m_leitor = std::move(leitor);
}

void TItensMeta::iniciar(Gravados gravados, Leitor leitor)
{
    limpar();
    m_gravadosPendentes = std::move(gravados);
    m_leitor = std::move(leitor);
}

QList<TItemMeta> &TItensMeta::gravados() const
{
    // The pending function is dropped only after it has returned, so if it raises, the next call
    // tries again.
    if (m_gravadosPendentes) {
        m_gravados = m_gravadosPendentes();
        m_gravadosPendentes = nullptr;
    }
    return m_gravados;
}

// The reader and the model are kept, so membro can still read after this.
void TItensMeta::limpar()
{
    m_gravadosPendentes = nullptr;
    m_gravados.clear();
    m_membros.clear();
    m_ordem.clear();
}

// A reader that raises leaves the member unread. Don't hold the reference across another member's
// first read: inserting into a QHash may move its values. m_ordem records the reading order, which
// the hash does not keep.
QList<TItemMeta> &TItensMeta::membro(int grupo)
{
    auto it = m_membros.find(grupo);
    if (it == m_membros.end()) {
        QList<TItemMeta> linhas = m_leitor ? m_leitor(grupo) : QList<TItemMeta>{};
        it = m_membros.insert(grupo, linhas);
        m_ordem << grupo;
    }
    return it.value();
}

void TItensMeta::normalizar(TItemMeta &i) const
{
    if (m_modelo == Medidas) {
        ValidarMedidasItemMeta(i);
        NormalizarItemMeta(i);
    } else {
        NormalizarItemMetaAtacado(i);
    }
}

bool TItensMeta::temObjetivo(const TItemMeta &i) const
{
    return m_modelo == Medidas ? MedidaItemMeta(i).has_value() : ItemMetaAtacadoComObjetivo(i);
}

void TItensMeta::gravarLinha(int grupo, int linha, const TItemMeta &novo)
{
    QList<TItemMeta> &linhas = membro(grupo);
    // A row index out of range is ignored without an error.
    if (linha < 0 || linha >= linhas.size()) return;
    TItemMeta i = novo;
    i.grupo = grupo;
    normalizar(i);   // raises before the row changes
    linhas[linha] = i;
}

void TItensMeta::repetir(int grupo, ColunaItemMeta coluna, const QString &texto, bool todos)
{
    QList<TItemMeta> &linhas = membro(grupo);
    // the text is checked once, before any row
    TItemMeta prova;
    EscreverColunaItemMeta(prova, coluna, texto);
    // Works on a copy, so a row refused midway leaves the whole member as it was.
    QList<TItemMeta> novas = linhas;
    for (TItemMeta &i : novas) {
        if (!todos && temObjetivo(i)) continue;
        // Clearing first keeps the one-measure rule: a row with value 100 that gets quantity 5
        // ends with quantity 5 alone instead of being refused.
        if (m_modelo == Medidas)
            for (auto *v : {&i.vl, &i.qt, &i.peso, &i.litro}) v->reset();
        EscreverColunaItemMeta(i, coluna, texto);
        normalizar(i);
    }
    linhas = novas;
}

bool TItensMeta::algumComObjetivo() const
{
    return !conjunto().isEmpty();
}

QList<TItemMeta> TItensMeta::conjunto() const
{
    QList<TItemMeta> r;
    // Stored rows of a member already read are skipped; its edited rows follow below, and taking
    // both would duplicate items or bring back a goal the user cleared.
    for (const TItemMeta &g : gravados())
        if (!m_membros.contains(g.grupo) && temObjetivo(g)) r << g;
    for (int grupo : m_ordem)
        for (const TItemMeta &i : m_membros.value(grupo))
            if (temObjetivo(i)) r << i;
    return r;
}

void TItensMeta::copiarDe(const QList<TItemMeta> &origem)
{
    auto copiar = [](TItemMeta &d, const TItemMeta &o) {
        d.vl = o.vl; d.qt = o.qt; d.peso = o.peso; d.litro = o.litro;
        d.vltipo = o.vltipo; d.vlpremio = o.vlpremio;
        d.posprotipo = o.posprotipo; d.pospro = o.pospro; d.pospropremio = o.pospropremio;
        d.posclitipo = o.posclitipo; d.poscli = o.poscli; d.posclipremio = o.posclipremio;
    };
    for (const TItemMeta &o : origem) {
        // For a member already read, the matching row takes the source's goal columns and keeps
        // its own code and description; a source item with no match is dropped. For the others the
        // whole row joins the stored ones, if it has a goal.
        if (m_membros.contains(o.grupo)) {
            for (TItemMeta &d : m_membros[o.grupo])
                if (d.item == o.item) {
                    copiar(d, o);
                    normalizar(d);
                    break;
                }
        } else {
            TItemMeta d = o;
            normalizar(d);
            if (temObjetivo(d)) gravados() << d;
        }
    }
}
