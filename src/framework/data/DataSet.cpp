/*
 * Keeps the result of a SELECT in memory and lets it be navigated, filtered, edited and written
 * back later as cached updates. m_linhas owns every row, deleted ones included, while m_visiveis
 * holds plain pointers to the rows that can be seen, and m_atual is a position in that second
 * list. An edit works on m_buffer; gravar copies it into the row and marks the row pending, and
 * aplicarAtualizacoes sends the pending rows in order. Reads go through m_contexto when it is set,
 * so filters, calculations and searches can look at a row without moving the cursor.
 */
#include "framework/data/DataSet.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/data/ErroDataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/db/ParametrosSQL.h"
#include "framework/db/TransacaoAtomica.h"

#include <QPointer>
#include <algorithm>

namespace {

QVariantList nulos(int n) { return QVariantList(n); }

bool listasIguais(const QVariantList &a, const QVariantList &b)
{
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!ValoresIguais(a[i], b[i])) return false;
    return true;
}

// Puts a row in context for reading (filter, calculation) and restores the previous one.
template <typename T>
class Restaurar {
public:
    // The old value comes back in the destructor, so a handler that raises cannot leave the
    // dataset looking at the wrong row.
    Restaurar(T &ref, T novo) : m_ref(ref), m_antigo(ref) { m_ref = novo; }
    ~Restaurar() { m_ref = m_antigo; }

private:
    T &m_ref;
    T m_antigo;
};

} // namespace

TDataSet::TDataSet(TBancoDados *banco) : m_banco(banco ? banco : TControleTransacao::ObterDatabase()) {}

TDataSet::TDataSet(const QString &sql, TBancoDados *banco) : TDataSet(banco) { m_sql = sql; }

TDataSet::~TDataSet()
{
    // The loop walks a copy and the member list is already empty, so a source that changes its
    // registration while being detached does not disturb the iteration.
    const auto fontes = m_fontes;
    m_fontes.clear();
    for (TFonteDados *f : fontes) {
        f->desligar();
        f->notificarEstrutura();
    }
}

// ---------------------------------------------------------------- statement, parameters

void TDataSet::definirSQL(const QString &sql)
{
    // The stored parameter values survive the change of statement; abrir cuts off those beyond
    // what the new text uses.
    fechar();
    m_sql = sql;
}

int TDataSet::quantidadeParametros() const
{
    // Counting means parsing the statement, so the result is kept together with the text it was
    // counted from and redone only when that text differs.
    if (m_parametrosContados < 0 || m_sqlContado != m_sql) {
        m_parametrosContados = ConverterParametros(m_sql).quantidadeValores;
        m_sqlContado = m_sql;
    }
    return m_parametrosContados;
}

void TDataSet::definirParametro(int indice, const QVariant &valor)
{
    if (indice < 0) return;
    // A gap is filled with null: setting index 3 on a list of one value leaves indexes 1 and 2
    // null.
    if (indice >= m_parametros.size()) m_parametros.resize(indice + 1);
    m_parametros[indice] = valor;
}

void TDataSet::definirParametros(const QVariant &argumentos)
{
    // A list is written over the values by position, and later positions keep what they had: [9]
    // over [1, 2] gives [9, 2]. A single value goes to the first parameter, or is ignored when the
    // statement has none.
    if (argumentos.metaType().id() == QMetaType::QVariantList) {
        const QVariantList l = argumentos.toList();
        for (qsizetype i = 0; i < l.size(); ++i) definirParametro(int(i), l[i]);
    } else if (quantidadeParametros() > 0) {
        definirParametro(0, argumentos);
    }
}

QVariant TDataSet::parametro(int indice) const { return indice >= 0 && indice < m_parametros.size() ? m_parametros[indice] : QVariant(); }

void TDataSet::zerarParametros()
{
    m_parametros.clear();
    for (int i = 0, n = quantidadeParametros(); i < n; ++i) definirParametro(i, 0);
}

// ---------------------------------------------------------------- fields

TCampo *TDataSet::campo(int indice) const { return indice >= 0 && indice < int(m_ativos.size()) ? m_ativos[size_t(indice)] : nullptr; }

// Sees only the fields activated by the last opening. A field declared but not yet opened is found
// through campoDeclarado.
TCampo *TDataSet::localizarCampo(const QString &nome) const
{
    // field names compare without case (as the platform's): the key is the case-folded name
    return m_porNome.value(nome.toCaseFolded(), nullptr);
}

TCampo *TDataSet::campoDeclarado(const QString &nome) const
{
    if (TCampo *c = localizarCampo(nome)) return c;
    for (const auto &c : m_todos)
        if (c->nome().compare(nome, Qt::CaseInsensitive) == 0) return c.get();
    return nullptr;
}

TCampo &TDataSet::campo(const QString &nome) const
{
    TCampo *c = localizarCampo(nome);
    if (!c) throw ErroDataSet(QStringLiteral("Field '%1' not found").arg(nome));
    return *c;
}

TCampo &TDataSet::definirCampo(const QString &nome)
{
    // The new generation makes the next opening rebuild the active fields instead of taking the
    // shortcut in criarCampos.
    ++m_geracaoCampos;   // the caller may change the field's kind or type
    for (auto &c : m_todos)
        if (c->nome().compare(nome, Qt::CaseInsensitive) == 0) return *c;
    // The kind is provisional: as long as it is not pinned, opening replaces it with the column's
    // kind. Fields are held by pointer, so the reference returned stays valid when the list grows.
    m_todos.push_back(std::unique_ptr<TCampo>(new TCampo(this, nome, TipoCampo::Texto, OrigemCampo::Dados)));
    return *m_todos.back();
}

TCampo &TDataSet::definirCampo(const QString &nome, TipoCampo tipo)
{
    TCampo &c = definirCampo(nome);
    c.m_tipo = tipo;
    // Pinning has a second effect: abrir converts each non-null value read for this field to the
    // declared kind.
    c.m_tipoFixado = true;
    return c;
}

TCampo &TDataSet::adicionarCampoCalculado(const QString &nome, TipoCampo tipo, int tamanho)
{
    // Slots for calculated values are handed out while opening, so a field added afterwards would
    // have none.
    if (ativo()) throw ErroDataSet(QStringLiteral("Cannot perform this operation on an open dataset"));
    TCampo &c = definirCampo(nome, tipo);
    c.m_origem = OrigemCampo::Calculado;
    c.m_tamanho = tamanho;
    return c;
}

// Matches the columns of an opened query with the fields already defined, creates those that are
// missing, and puts the active ones in column order followed by the calculated ones. Settings and
// handlers survive a reopening because the field objects are reused. The position in m_ativos
// equals the column number for data fields, which abrir relies on.
void TDataSet::criarCampos(const TConsulta &q)
{
    const int n = q.quantidadeColunas();
    // opened again with the same columns (and no field defined since): the same fields
    if (m_geracaoAtivos == m_geracaoCampos && m_quantidadeDados == n && int(m_ativos.size()) == n + m_quantidadeCalculados) {
        bool mesmas = true;
        for (int i = 0; i < n && mesmas; ++i) mesmas = m_ativos[size_t(i)]->nome() == q.nomeColuna(i);
        if (mesmas) {
            for (int i = 0; i < n; ++i)
                if (!m_ativos[size_t(i)]->m_tipoFixado) m_ativos[size_t(i)]->m_tipo = q.tipoColuna(i);
            return;
        }
    }
    m_geracaoAtivos = m_geracaoCampos;
    m_ativos.clear();
    m_porNome.clear();
    // the data fields already defined, by name (the last one of a name, as a scan would find)
    QHash<QString, TCampo *> definidos;
    definidos.reserve(qsizetype(m_todos.size()));
    for (auto &c : m_todos) {
        // A field that matches no column keeps -1, which makes its reads null and its writes
        // raise.
        c->m_indice = -1;
        if (c->origem() == OrigemCampo::Dados) definidos.insert(c->nome().toCaseFolded(), c.get());
    }
    const auto ativar = [this](TCampo *c) {
        m_ativos.push_back(c);
        const QString chave = c->nome().toCaseFolded();
        if (!m_porNome.contains(chave)) m_porNome.insert(chave, c);
    };
    m_porNome.reserve(n);
    for (int i = 0; i < n; ++i) {
        // Columns cod, des, cod become cod, des, cod_1; a further cod would become cod_2. The
        // check runs against the fields activated so far, so the order of the columns decides
        // which one keeps the plain name.
        QString nome = q.nomeColuna(i);
        // a repeated column name (a join) gets a suffix, as the platform does
        for (int k = 1; localizarCampo(nome); ++k) nome = q.nomeColuna(i) + QStringLiteral("_%1").arg(k);
        TCampo *c = definidos.value(nome.toCaseFolded(), nullptr);
        if (!c) {
            m_todos.push_back(std::unique_ptr<TCampo>(new TCampo(this, nome, q.tipoColuna(i), OrigemCampo::Dados)));
            c = m_todos.back().get();
            definidos.insert(nome.toCaseFolded(), c);
        }
        if (!c->m_tipoFixado) c->m_tipo = q.tipoColuna(i);
        c->m_indice = i;
        ativar(c);
    }
    m_quantidadeDados = n;
    int k = 0;
    for (auto &c : m_todos)
        if (c->calculado()) {
            c->m_indice = k++;
            ativar(c.get());
        }
    m_quantidadeCalculados = k;
}

// ---------------------------------------------------------------- open, close

void TDataSet::abrir()
{
    // Opening reads the whole result into memory before anyone is notified, so sources and
    // handlers find a complete dataset in browse state. The query object lives only in this call.
    // The after-scroll event is fired only when there is a row to stand on.
    if (ativo()) return;
    disparar(antesAbrir);
    TConsulta q(m_sql, m_banco);
    QVariantList args = m_parametros;
    const int np = quantidadeParametros();
    // Values left from a statement with more parameters are dropped: three stored values and two
    // parameters send the first two.
    if (args.size() > np) args.resize(np);
    q.definirParametros(QVariant(args));
    q.abrir();
    criarCampos(q);
    m_linhas.clear();
    m_visiveis.clear();
    const int linhas = q.quantidadeLinhas();
    m_linhas.reserve(size_t(linhas));
    for (q.primeiro(); !q.eof(); q.proximo()) {
        auto l = std::make_unique<Linha>();
        l->id = m_proximoId++;
        l->valores.reserve(m_quantidadeDados);
        for (int i = 0; i < m_quantidadeDados; ++i) {
            QVariant v = q.valor(i);
            TCampo *c = m_ativos[size_t(i)];
            if (c->m_tipoFixado && v.isValid()) v = c->converter(v);
            l->valores << v;
        }
        // Both lists start equal; originais later supplies the ":OLD_" parameters and tells
        // whether a posted row really differs.
        l->originais = l->valores;
        m_linhas.push_back(std::move(l));
    }
    reconstruirVisiveis();
    m_atual = vazio() ? -1 : 0;
    m_bof = true;
    m_eof = vazio();
    m_modificado = false;
    m_linhaEdicao = nullptr;
    m_estado = EstadoDataSet::Consulta;
    avisarEstrutura();
    avisarEstado();
    avisarDados(nullptr);
    disparar(aposAbrir);
    if (!vazio()) disparar(aposRolar);
}

void TDataSet::fechar()
{
    if (!ativo()) return;
    disparar(antesFechar);
    // Posted rows that were not applied and an edit in progress are discarded here without a
    // question. Field objects and parameters remain for the next opening.
    m_linhas.clear();
    m_visiveis.clear();
    m_buffer.clear();
    m_bufferCalculados.clear();
    m_linhaEdicao = nullptr;
    m_modificado = false;
    m_atual = -1;
    m_eof = m_bof = true;
    m_estado = EstadoDataSet::Inativo;
    avisarEstrutura();
    avisarEstado();
    avisarDados(nullptr);
    disparar(aposFechar);
}

void TDataSet::verificarAtivo() const
{
    if (!ativo()) throw ErroDataSet(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void TDataSet::disparar(const Evento &e)
{
    if (e) e(*this);
}

void TDataSet::definirEstado(EstadoDataSet e)
{
    if (m_estado == e) return;
    m_estado = e;
    avisarEstado();
}

// ---------------------------------------------------------------- rows

TDataSet::Linha *TDataSet::linhaAtual() const
{
    return m_atual >= 0 && m_atual < int(m_visiveis.size()) ? m_visiveis[size_t(m_atual)] : nullptr;
}

TDataSet::Linha *TDataSet::linhaContexto() const { return m_contexto ? m_contexto : linhaAtual(); }

const QVariantList &TDataSet::valoresLeitura(const Linha *l) const
{
    // Only the row being edited is read from the buffer; a read of another row during an edit gets
    // its posted values.
    return (editando() && l == m_linhaEdicao) ? m_buffer : l->valores;
}

bool TDataSet::passaFiltro(Linha *l)
{
    if (!m_filtrado || !m_filtro) return true;
    // The filter handler reads fields as usual, and the context makes them answer for the row
    // under test.
    Restaurar<Linha *> r(m_contexto, l);
    return m_filtro(*this);
}

// Rebuilds the list of seen rows after the filter or the set of rows changed, keeping the cursor
// on the same row if it is still there. Otherwise the old position is clamped: position 7 with
// four rows left becomes 3, and no rows gives -1. The row being edited stays even when the filter
// would reject it, so the edit does not lose its row.
void TDataSet::reconstruirVisiveis()
{
    Linha *atual = linhaAtual();
    const int antes = m_atual;
    m_visiveis.clear();
    for (auto &l : m_linhas)
        if (!l->excluida && (l.get() == m_linhaEdicao || passaFiltro(l.get()))) m_visiveis.push_back(l.get());
    auto it = std::find(m_visiveis.begin(), m_visiveis.end(), atual);
    if (atual && it != m_visiveis.end()) m_atual = int(it - m_visiveis.begin());
    else m_atual = vazio() ? -1 : std::clamp(antes, 0, quantidadeRegistros() - 1);
}

void TDataSet::recalcularCampos()
{
    if (!ativo() || m_quantidadeCalculados == 0) return;
    // Rows are only marked here and calculated when next read. The row being edited keeps its
    // calculated values in a separate buffer, so that one is redone at once.
    for (auto &l : m_linhas) l->calculadosValidos = false;
    if (editando() && m_linhaEdicao && aoCalcularCampos) calcular(m_linhaEdicao, m_bufferCalculados);
    avisarDados(nullptr);
    avisarLinha(m_atual);
}

void TDataSet::garantirCalculados(Linha *l) const
{
    // Calculated values are made on first read and kept until something clears the flag. The size
    // test also catches a row whose list does not match the present number of calculated fields.
    if (l->calculadosValidos && l->calculados.size() == m_quantidadeCalculados) return;
    l->calculadosValidos = true;
    const_cast<TDataSet *>(this)->calcular(l, l->calculados);
}

void TDataSet::calcular(Linha *l, QVariantList &destino)
{
    // Starts from nulls, so a field the handler leaves alone is null and not a leftover of the
    // previous calculation. The three guards direct the handler's reads to row l and its writes to
    // destino.
    destino = nulos(m_quantidadeCalculados);
    if (!aoCalcularCampos || m_quantidadeCalculados == 0) return;
    Restaurar<QVariantList *> d(m_destinoCalculo, &destino);
    Restaurar<Linha *> r(m_contexto, l);
    Restaurar<bool> c(m_calculando, true);
    aoCalcularCampos(*this);
}

QVariant TDataSet::lerCampo(const TCampo &c) const
{
    if (c.m_indice < 0 || c.m_ds != this) return {};
    Linha *l = linhaContexto();
    if (!l) return {};
    // The order matters for calculated fields. During a calculation the list being filled answers,
    // so the handler can use a value it has just written; next comes the edit buffer, and last the
    // row's own cached values.
    if (c.calculado()) {
        if (m_calculando && m_destinoCalculo && l == m_contexto) return m_destinoCalculo->value(c.m_indice);
        if (editando() && l == m_linhaEdicao) return m_bufferCalculados.value(c.m_indice);
        garantirCalculados(l);
        return l->calculados.value(c.m_indice);
    }
    return valoresLeitura(l).value(c.m_indice);
}

QVariant TDataSet::lerCampoAntigo(const TCampo &c) const
{
    if (c.m_indice < 0 || c.calculado()) return lerCampo(c);
    Linha *l = linhaContexto();
    return l ? l->originais.value(c.m_indice) : QVariant();
}

QVariant TDataSet::valorNaPosicao(int posicao, const TCampo &c) const
{
    if (posicao < 0 || posicao >= quantidadeRegistros() || c.m_indice < 0 || c.m_ds != this) return {};
    // Reads a row at any position without moving the cursor, so no scroll event fires and no edit
    // is posted.
    Restaurar<Linha *> r(m_contexto, m_visiveis[size_t(posicao)]);
    return lerCampo(c);
}

// Every write to a field ends here. Calculated fields accept writes from the calculation handler,
// or during an edit, where they do not mark the record as modified. Data fields are written to the
// edit buffer, checked by aoValidar, followed by a recalculation, and then announced.
void TDataSet::escreverCampo(TCampo &c, const QVariant &v)
{
    if (c.m_ds != this || c.m_indice < 0) throw ErroDataSet(QStringLiteral("Field '%1' not found").arg(c.nome()));
    if (c.calculado()) {
        if (m_calculando && m_destinoCalculo) {
            (*m_destinoCalculo)[c.m_indice] = c.converter(v);
            return;
        }
        if (!editando()) throw ErroDataSet(QStringLiteral("Dataset not in edit or insert mode"));
        m_bufferCalculados[c.m_indice] = c.converter(v);
        avisarDados(&c);
        avisarLinha(m_atual);
        return;
    }
    // With a context set, reads may concern another row while the buffer belongs to the edited
    // one, so filter and calculation handlers cannot write data fields.
    if (!editando() || m_calculando || m_contexto) throw ErroDataSet(QStringLiteral("Dataset not in edit or insert mode"));
    if (c.somenteLeitura()) throw ErroDataSet(QStringLiteral("Field '%1' cannot be modified").arg(c.rotulo()), &c);
    const QVariant novo = c.converter(v);
    const QVariant antigo = m_buffer[c.m_indice];
    // The new value goes in before aoValidar because the handler reads it through the field. If
    // the handler raises, the old value returns and the record is not marked as modified by this
    // write.
    m_buffer[c.m_indice] = novo;
    if (c.aoValidar) {
        try {
            c.aoValidar(c);
        } catch (...) {
            m_buffer[c.m_indice] = antigo;
            throw;
        }
    }
    // Old and new value are not compared: writing the same value again also marks the record and
    // runs aoMudar. The calculation comes first, so aoMudar sees calculated fields that are up to
    // date.
    m_modificado = true;
    if (aoCalcularCampos && m_quantidadeCalculados > 0) calcular(m_linhaEdicao, m_bufferCalculados);
    if (c.aoMudar) c.aoMudar(c);
    avisarDados(&c);
    avisarLinha(m_atual);
}

// ---------------------------------------------------------------- navigation

void TDataSet::verificarModoConsulta()
{
    // Leaves edit or insert state before the cursor moves or the filter changes. Controls hand
    // over their typed text first, because that may be what sets m_modificado; then a changed
    // record is posted and an untouched one is cancelled. A post refused by a handler raises from
    // here, so the move does not happen.
    if (!editando()) return;
    pedirAtualizacaoRegistro();
    if (m_modificado) gravar();
    else cancelar();
}

void TDataSet::moverPara(int posicao, bool sempreAvisar)
{
    if (posicao == m_atual && !sempreAvisar) return;
    disparar(antesRolar);
    m_atual = vazio() ? -1 : std::clamp(posicao, 0, quantidadeRegistros() - 1);
    avisarDados(nullptr);
    disparar(aposRolar);
}

void TDataSet::primeiro()
{
    verificarAtivo();
    verificarModoConsulta();
    // Set before the move so that the scroll handlers see them, and again afterwards because a
    // handler that moves the cursor can change them.
    m_bof = true;
    m_eof = vazio();
    moverPara(0, true);
    m_bof = true;
    m_eof = vazio();
}

void TDataSet::ultimo()
{
    verificarAtivo();
    verificarModoConsulta();
    m_eof = true;
    m_bof = vazio();
    moverPara(quantidadeRegistros() - 1, true);
    m_eof = true;
    m_bof = vazio();
}

void TDataSet::proximo()
{
    verificarAtivo();
    verificarModoConsulta();
    // On the last row the cursor stays and only m_eof is raised, without events: with three rows,
    // position 2 gives 3 >= 3. A loop that runs until eof ends that way.
    if (m_atual + 1 >= quantidadeRegistros()) {
        m_eof = true;
        return;
    }
    m_bof = m_eof = false;
    moverPara(m_atual + 1, false);
}

void TDataSet::anterior()
{
    verificarAtivo();
    verificarModoConsulta();
    if (m_atual <= 0) {
        m_bof = true;
        return;
    }
    m_bof = m_eof = false;
    moverPara(m_atual - 1, false);
}

bool TDataSet::irParaPosicao(int posicao)
{
    verificarAtivo();
    if (posicao < 0 || posicao >= quantidadeRegistros()) return false;
    // Asking for the current position succeeds at once, without posting an edit in progress.
    if (posicao == m_atual) return true;
    // The target is remembered as a row because its number may change: with an untouched new row
    // at 2 and a target at 5, the cancel leaves the target at 4.
    Linha *alvo = m_visiveis[size_t(posicao)];
    verificarModoConsulta(); // may remove an untouched new row and shift the positions
    auto it = std::find(m_visiveis.begin(), m_visiveis.end(), alvo);
    if (it == m_visiveis.end()) return false;
    m_bof = m_eof = false;
    moverPara(int(it - m_visiveis.begin()), false);
    return true;
}

qint64 TDataSet::marcador() const
{
    Linha *l = linhaAtual();
    return l ? l->id : 0;
}

bool TDataSet::irParaMarcador(qint64 marcador)
{
    // Searches the visible rows only, so the marker of a deleted or filtered row gives false.
    for (size_t i = 0; i < m_visiveis.size(); ++i)
        if (m_visiveis[i]->id == marcador) return irParaPosicao(int(i));
    return false;
}

// Finds the first visible row in which all the named fields match and moves there; the cursor does
// not move when none does. An unknown field name raises. The options for case and partial match
// affect text fields only, and a partial match compares the beginning of the text.
bool TDataSet::localizar(const QStringList &nomes, const QVariantList &valores, bool semCaixa, bool parcial)
{
    verificarAtivo();
    std::vector<TCampo *> cs;
    for (const QString &n : nomes) cs.push_back(&campo(n));
    auto confere = [&](Linha *l) {
        Restaurar<Linha *> r(m_contexto, l);
        for (size_t i = 0; i < cs.size(); ++i) {
            const QVariant procurado = valores.value(qsizetype(i));
            if (cs[i]->ehTexto() && (semCaixa || parcial)) {
                const QString v = cs[i]->texto(), a = procurado.toString();
                const Qt::CaseSensitivity cx = semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive;
                if (!(parcial ? v.startsWith(a, cx) : v.compare(a, cx) == 0)) return false;
                continue;
            }
            QVariant alvo;
            try {
                alvo = cs[i]->converter(procurado);
            } catch (const ErroDataSet &) {
                // A value that cannot be converted to the field's kind cannot be equal to anything
                // in it, so the search fails quietly instead of raising.
                return false;
            }
            if (!ValoresIguais(cs[i]->valor(), alvo)) return false;
        }
        return true;
    };
    for (size_t p = 0; p < m_visiveis.size(); ++p)
        if (confere(m_visiveis[p])) return irParaPosicao(int(p));
    return false;
}

// ---------------------------------------------------------------- editing

void TDataSet::novaLinha(bool noFim)
{
    // Shared by inserir and acrescentar. The previous edit is settled first; then the row joins
    // both lists, becomes the edited row and enters insert state before aoNovoRegistro runs,
    // because that handler writes fields and writing requires an edit.
    verificarAtivo();
    verificarModoConsulta();
    disparar(antesInserir);
    disparar(antesRolar);
    auto nova = std::make_unique<Linha>();
    nova->id = m_proximoId++;
    nova->valores = nulos(m_quantidadeDados);
    nova->originais = nova->valores;
    nova->estado = EstadoLinha::Inserida;
    Linha *l = nova.get();
    if (noFim || vazio()) {
        m_linhas.push_back(std::move(nova));
        m_visiveis.push_back(l);
        m_atual = quantidadeRegistros() - 1;
    } else {
        // The new row goes in front of the current one in both lists. m_atual is left alone and
        // now points at the new row.
        Linha *antes = linhaAtual();
        auto it = std::find_if(m_linhas.begin(), m_linhas.end(), [antes](const auto &p) { return p.get() == antes; });
        m_linhas.insert(it, std::move(nova));
        m_visiveis.insert(m_visiveis.begin() + m_atual, l);
    }
    m_linhaEdicao = l;
    m_buffer = l->valores;
    m_bufferCalculados = nulos(m_quantidadeCalculados);
    m_modificado = false;
    m_bof = m_eof = false;
    avisarEstrutura();
    definirEstado(EstadoDataSet::Insercao);
    try {
        disparar(aoNovoRegistro);
    } catch (...) {
        // the new row is given up as if it had never been inserted
        m_visiveis.erase(std::find(m_visiveis.begin(), m_visiveis.end(), l));
        m_linhas.erase(std::find_if(m_linhas.begin(), m_linhas.end(), [l](const auto &p) { return p.get() == l; }));
        m_linhaEdicao = nullptr;
        m_buffer.clear();
        if (m_atual >= quantidadeRegistros()) m_atual = quantidadeRegistros() - 1;
        avisarEstrutura();
        definirEstado(EstadoDataSet::Consulta);
        avisarDados(nullptr);
        throw;
    }
    // Defaults written by aoNovoRegistro do not count as a change, so a new row the user never
    // touched is cancelled, not posted, when the cursor leaves it.
    m_modificado = false;
    if (aoCalcularCampos && m_quantidadeCalculados > 0) calcular(l, m_bufferCalculados);
    avisarDados(nullptr);
    disparar(aposInserir);
    disparar(aposRolar);
}

void TDataSet::inserir() { novaLinha(false); }
void TDataSet::acrescentar() { novaLinha(true); }

void TDataSet::editar()
{
    verificarAtivo();
    if (editando()) return;
    // There is no row to edit in an empty dataset, so a new one is started.
    if (vazio()) {
        inserir();
        return;
    }
    disparar(antesEditar);
    Linha *l = linhaAtual();
    // Done before the edit state begins, so the calculated buffer starts from the row's finished
    // values.
    garantirCalculados(l);
    m_linhaEdicao = l;
    m_buffer = l->valores;
    m_bufferCalculados = l->calculados;
    m_modificado = false;
    definirEstado(EstadoDataSet::Edicao);
    disparar(aposEditar);
}

void TDataSet::verificarObrigatorios()
{
    for (TCampo *c : m_ativos) {
        // Read-only fields are skipped, as a user could not fill them. This check runs after
        // antesGravar, so values supplied by that handler, such as a key, count.
        if (c->calculado() || !c->obrigatorio() || c->somenteLeitura()) continue;
        const QVariant v = m_buffer.value(c->m_indice);
        const bool falta = !v.isValid() || v.isNull() || (c->ehTexto() && v.toString().isEmpty());
        if (falta) {
            c->focar();
            throw ErroDataSet(QStringLiteral("Field '%1' must have a value").arg(c->nome()), c);
        }
    }
}

void TDataSet::marcarPendente(Linha *l)
{
    // For example, a new row numbered 4 that is edited and posted again stays 4, while a changed
    // row moves behind whatever was posted in between.
    if (l->estado == EstadoLinha::Inserida && l->ordem) return; // a new row keeps its place
    l->ordem = m_proximaOrdem++;
}

void TDataSet::gravar()
{
    verificarAtivo();
    // Text still in the controls must reach the buffer before the handler and the required-field
    // check look at it.
    pedirAtualizacaoRegistro();
    if (!editando()) return;
    // A handler that raises here stops the post with the buffer intact and the dataset still in
    // edit or insert state.
    disparar(antesGravar);
    if (!editando()) return; // the handler gave the edit up itself
    verificarObrigatorios();
    Linha *l = m_linhaEdicao;
    l->valores = m_buffer;
    l->calculadosValidos = false;
    if (l->estado == EstadoLinha::Inserida) {
        marcarPendente(l);
        // The statement is copied at the time of the post, so changing the update statements later
        // does not alter rows already posted.
        l->sqlGravacao = m_atualizacao.sqlInserir;
    } else if (!listasIguais(l->valores, l->originais)) {
        l->estado = EstadoLinha::Modificada;
        marcarPendente(l);
        l->sqlGravacao = m_atualizacao.sqlModificar;
    } else {
        // back to the values as read: nothing left to write
        l->estado = EstadoLinha::Lida;
        l->ordem = 0;
        l->sqlGravacao.clear();
    }
    // The row's own list now holds the values, so the edit is closed before sources and aposGravar
    // are told. Handlers therefore find browse state.
    m_linhaEdicao = nullptr;
    m_buffer.clear();
    m_bufferCalculados.clear();
    m_modificado = false;
    definirEstado(EstadoDataSet::Consulta);
    avisarLinha(m_atual);
    avisarDados(nullptr);
    disparar(aposGravar);
}

void TDataSet::cancelar()
{
    if (!editando()) return;
    disparar(antesCancelar);
    Linha *l = m_linhaEdicao;
    // Decided by the dataset's state and not by the row's: a new row already posted and then
    // edited again only loses its buffer and stays.
    const bool insercao = m_estado == EstadoDataSet::Insercao;
    m_linhaEdicao = nullptr;
    m_buffer.clear();
    m_bufferCalculados.clear();
    m_modificado = false;
    if (insercao) {
        auto it = std::find(m_visiveis.begin(), m_visiveis.end(), l);
        // m_visiveis only points at the row and m_linhas owns it, so the pointer is removed before
        // the row is destroyed.
        if (it != m_visiveis.end()) m_visiveis.erase(it);
        m_linhas.erase(std::find_if(m_linhas.begin(), m_linhas.end(), [l](const auto &p) { return p.get() == l; }));
        // After an insert in the middle the cursor lands on the row it came from. After an append
        // it goes to the new last row, or to -1 when none is left.
        if (m_atual >= quantidadeRegistros()) m_atual = quantidadeRegistros() - 1;
        m_eof = m_bof = vazio();
        avisarEstrutura();
    } else {
        avisarLinha(m_atual);
    }
    definirEstado(EstadoDataSet::Consulta);
    avisarDados(nullptr);
    disparar(aposCancelar);
}

void TDataSet::excluir()
{
    verificarAtivo();
    if (m_estado == EstadoDataSet::Insercao) {
        // Deleting a record that is still being inserted is a plain cancel, so the delete events
        // do not fire.
        cancelar();
        return;
    }
    if (vazio()) throw ErroDataSet(QStringLiteral("Cannot perform this operation on an empty dataset"));
    // Nothing has changed yet at this point, so a handler can refuse the delete by raising.
    disparar(antesExcluir);
    disparar(antesRolar);
    Linha *l = linhaAtual();
    if (m_estado == EstadoDataSet::Edicao) {
        m_linhaEdicao = nullptr;
        m_buffer.clear();
        m_bufferCalculados.clear();
        m_modificado = false;
    }
    m_visiveis.erase(m_visiveis.begin() + m_atual);
    if (l->estado == EstadoLinha::Inserida) {
        // never written: it simply goes
        m_linhas.erase(std::find_if(m_linhas.begin(), m_linhas.end(), [l](const auto &p) { return p.get() == l; }));
    } else {
        // The row stays in m_linhas, unseen, because its original values are needed for the delete
        // statement and cancelarAtualizacoes may bring it back.
        l->excluida = true;
        l->ordem = m_proximaOrdem++;
        l->sqlGravacao = m_atualizacao.sqlExcluir;
    }
    // The cursor keeps its number and so falls on the next row. Deleting position 4 of five rows
    // moves it to 3, and deleting the only row gives -1.
    if (m_atual >= quantidadeRegistros()) m_atual = quantidadeRegistros() - 1;
    m_eof = m_bof = vazio();
    avisarEstrutura();
    definirEstado(EstadoDataSet::Consulta);
    avisarDados(nullptr);
    disparar(aposExcluir);
    disparar(aposRolar);
}

// ---------------------------------------------------------------- cached updates

bool TDataSet::atualizacoesPendentes() const { return quantidadePendentes() > 0; }

SituacaoRegistro TDataSet::situacaoRegistro() const
{
    const Linha *l = linhaAtual();
    if (!l) return SituacaoRegistro::Lido;
    if (l->excluida) return SituacaoRegistro::Excluido;
    switch (l->estado) {
    case EstadoLinha::Inserida: return SituacaoRegistro::Inserido;
    case EstadoLinha::Modificada: return SituacaoRegistro::Modificado;
    default: return SituacaoRegistro::Lido;
    }
}

int TDataSet::quantidadePendentes() const
{
    int n = 0;
    for (const auto &l : m_linhas) {
        if (l.get() == m_linhaEdicao && m_estado == EstadoDataSet::Insercao) continue; // not posted yet
        if (l->excluida || l->estado != EstadoLinha::Lida) ++n;
    }
    return n;
}

// Writes one pending row: picks the statement, fills its named parameters from the row and demands
// that exactly one database row was affected. The statement copied at the post has priority, and
// the dataset's present one serves when that copy is blank.
void TDataSet::executarAtualizacao(Linha *l)
{
    QString sql = l->sqlGravacao;
    const char *tipo = "alteração";
    if (l->excluida) {
        tipo = "exclusão";
        if (sql.trimmed().isEmpty()) sql = m_atualizacao.sqlExcluir;
    } else if (l->estado == EstadoLinha::Inserida) {
        tipo = "inclusão";
        if (sql.trimmed().isEmpty()) sql = m_atualizacao.sqlInserir;
    } else if (sql.trimmed().isEmpty()) {
        sql = m_atualizacao.sqlModificar;
    }
    if (sql.trimmed().isEmpty())
        throw ErroDataSet(QStringLiteral("Não há instrução de %1 para gravar o registro%2.")
                              .arg(QString::fromUtf8(tipo), nome.isEmpty() ? QString() : QStringLiteral(" de ") + nome));
    const SQLConvertido conv = ConverterParametros(sql);
    QVariantList valores;
    Restaurar<Linha *> r(m_contexto, l);
    for (const QString &p : conv.nomes) {
        // The prefix selects the version of the value: ":OLD_zonacod" takes what was read from the
        // database and ":zonacod" what was posted. This lets a modify statement find the record by
        // its old key while storing a new one.
        const bool antigo = p.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        const QString n = antigo ? p.mid(4) : p;
        TCampo *c = localizarCampo(n);
        if (!c) throw ErroDataSet(QStringLiteral("Field '%1' not found").arg(n));
        if (c->calculado()) valores << lerCampo(*c);
        else valores << (antigo ? l->originais.value(c->m_indice) : l->valores.value(c->m_indice));
    }
    TConsulta q(sql, m_banco);
    q.definirParametros(QVariant(valores));
    q.executar();
    // No affected row means the condition on the old values no longer matches. More than one is
    // refused as well, since each pending row stands for a single record.
    if (q.linhasAfetadas() != 1)
        throw ErroDataSet(QStringLiteral("Falha na gravação: o registro foi alterado ou excluído por outro usuário."));
}

void TDataSet::aplicarAtualizacoes()
{
    if (!ativo()) return;
    // An edit in progress is posted first, so it is part of the batch and its checks may raise
    // before anything is sent.
    if (editando()) gravar();
    std::vector<Linha *> pendentes;
    for (auto &l : m_linhas)
        if (l->excluida || l->estado != EstadoLinha::Lida) pendentes.push_back(l.get());
    if (pendentes.empty()) return;
    // Statements must run in the order of the user's actions, not in row order: deleting a key and
    // then inserting it again works only that way round.
    std::stable_sort(pendentes.begin(), pendentes.end(), [](Linha *a, Linha *b) { return a->ordem < b->ordem; });
    TTransacaoAtomica unidade(m_banco);
    for (Linha *l : pendentes) executarAtualizacao(l);
    unidade.confirmar();
    // Rows are marked as applied only when this unit owned the transaction. Inside a larger one
    // they stay pending, because the outer transaction may still fail.
    if (unidade.propria()) confirmarAtualizacoes();
}

void TDataSet::confirmarAtualizacoes()
{
    for (auto it = m_linhas.begin(); it != m_linhas.end();) {
        Linha *l = it->get();
        if (l->excluida) {
            // Nothing else points at this row: excluir took it out of m_visiveis when it was
            // marked.
            it = m_linhas.erase(it);
            continue;
        }
        // A row still being inserted has not been posted or sent, so it keeps its inserted state.
        if (!(l == m_linhaEdicao && m_estado == EstadoDataSet::Insercao)) {
            l->originais = l->valores;
            l->estado = EstadoLinha::Lida;
            l->ordem = 0;
            l->sqlGravacao.clear();
        }
        ++it;
    }
}

void TDataSet::cancelarAtualizacoes()
{
    if (!ativo()) return;
    cancelar();
    for (auto it = m_linhas.begin(); it != m_linhas.end();) {
        Linha *l = it->get();
        // Rows added since the last apply vanish, while changed and deleted rows return to the
        // values as read, each in its old place.
        if (l->estado == EstadoLinha::Inserida) {
            it = m_linhas.erase(it);
            continue;
        }
        l->valores = l->originais;
        l->estado = EstadoLinha::Lida;
        l->excluida = false;
        l->ordem = 0;
        l->sqlGravacao.clear();
        l->calculadosValidos = false;
        ++it;
    }
    m_atual = std::min(m_atual, int(m_linhas.size()) - 1);
    reconstruirVisiveis();
    m_eof = m_bof = vazio();
    avisarEstrutura();
    avisarDados(nullptr);
}

// ---------------------------------------------------------------- controls, filter

void TDataSet::desabilitarControles()
{
    // Calls may be nested. Only the outermost one records the state, which habilitarControles
    // later compares.
    if (m_desabilitados++ == 0) m_estadoAoDesabilitar = m_estado;
}

void TDataSet::habilitarControles()
{
    if (m_desabilitados == 0) return;
    if (--m_desabilitados > 0) return;
    // State changes made in between were not announced, so one notice is given if the state ended
    // up different. Structure and data are announced regardless.
    if (m_estado != m_estadoAoDesabilitar) avisarEstado();
    avisarEstrutura();
    avisarDados(nullptr);
}

void TDataSet::definirFiltro(Filtro filtro)
{
    m_filtro = std::move(filtro);
    if (ativo() && m_filtrado) {
        // Rebuilding would change positions under an open edit, so the edit is settled first. The
        // cursor then goes to the first row that passes.
        verificarModoConsulta();
        reconstruirVisiveis();
        avisarEstrutura();
        primeiro();
    }
}

void TDataSet::definirFiltrado(bool filtrado)
{
    if (m_filtrado == filtrado) return;
    if (ativo()) verificarModoConsulta();
    m_filtrado = filtrado;
    if (!ativo()) return;
    reconstruirVisiveis();
    avisarEstrutura();
    primeiro();
}

// ---------------------------------------------------------------- notifications

namespace {
template <typename F>
void paraCadaFonte(const std::vector<TFonteDados *> &fontes, F f)
{
    // Works on a copy of guarded pointers, since a notified source may cause others to be added,
    // removed or destroyed. A destroyed source becomes null and is skipped.
    std::vector<QPointer<TFonteDados>> copia(fontes.begin(), fontes.end());
    for (auto &p : copia)
        if (p) f(p.data());
}
} // namespace

void TDataSet::avisarEstado()
{
    if (m_desabilitados) return;
    paraCadaFonte(m_fontes, [](TFonteDados *f) { f->notificarEstado(); });
}

void TDataSet::avisarDados(TCampo *campo)
{
    if (m_desabilitados) return;
    paraCadaFonte(m_fontes, [campo](TFonteDados *f) { f->notificarDados(campo); });
}

void TDataSet::avisarEstrutura()
{
    if (m_desabilitados) return;
    paraCadaFonte(m_fontes, [](TFonteDados *f) { f->notificarEstrutura(); });
}

void TDataSet::avisarLinha(int posicao)
{
    if (m_desabilitados || posicao < 0) return;
    paraCadaFonte(m_fontes, [posicao](TFonteDados *f) { f->notificarLinha(posicao); });
}

void TDataSet::pedirAtualizacaoRegistro()
{
    // While controls are disabled they are not asked for typed text, so a post made then uses only
    // what is already in the buffer.
    if (m_desabilitados) return;
    paraCadaFonte(m_fontes, [](TFonteDados *f) { f->notificarAtualizacao(); });
}
