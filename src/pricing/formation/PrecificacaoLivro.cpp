/*
 * Holds a retail book's rows in memory from loading to saving. CalcularLinhaVarejo works out the
 * figures from the row alone and stores nothing in it, so callers ask again after a change. Edits
 * pass through Alterar, which applies the change, sets the pending mark and copies the stock
 * values to the rows of the same product and company, found through an index of row positions. The
 * edit rules are asked by the methods that call Alterar, not in it. Gravar hands copies of the
 * rows marked "N" to GravarPrecificacao and then marks them "S".
 */
#include "pricing/formation/PrecificacaoLivro.h"

#include "pricing/PoliticaCustoContabil.h"
#include "pricing/PoliticaPrecoVarejo.h"

#include <algorithm>
#include <stdexcept>

namespace {
const Decimal kCemPrecificacaoLivro(100);
}

TCalculoLinhaVarejo CalcularLinhaVarejo(const TLinhaPrecificacao &l)
{
    TCalculoLinhaVarejo r;
    TPoliticaCustoContabil custo;
    custo.Custo = l.estcustocompra;
    custo.CreditoICMS = l.estvlcredicmsultentr;
    // The benefit credit is a percentage of estvlnfultentr: 5 on a value of 200 gives 5 / 100 *
    // 200 = 10.
    custo.CreditoICMSEfetivo = l.gtperccredicmsbenef / kCemPrecificacaoLivro * l.estvlnfultentr;
    custo.CreditoPISCOFINS = l.estvlcredpiscofinsultentr;
    custo.AproveitaCreditoICMS = l.estaprovcredicms == QLatin1String("S");
    custo.AproveitaCreditoPISCOFINS = true;
    custo.AproveitaCreditoIPI = false;
    r.credICMS = custo.CreditoICMSAplicavel();
    r.custoContabil = custo.CustoLiquido();

    TPoliticaPrecoVarejo p;
    p.CustoCompra = l.estcustocompra;
    p.CustoContabil = r.custoContabil;
    PreencherModeloPreco(p, l);
    p.DefinirMarkupIdeal(l.precomarkupideal);
    r.percfederal = p.Impostos.PercentualFederal();
    r.markupatual = p.MarkupAtual();
    // These calculations throw when no price can be determined. The federal rate and the current
    // markup are taken before, so they stay filled for such a row.
    try {
        r.pmz = p.PrecoMargemZero();
        r.vlvendaideal = p.PrecoIdeal();
        r.precofinalcomibs = p.PrecoFinalIdeal();
        r.margfuturo = p.MargemFutura();
        r.margatual = p.MargemAtual();
    } catch (const EPrecoIndeterminado &) {
        r.indeterminado = true;
    } catch (const std::domain_error &) {
        r.indeterminado = true;
    }
    // A throw halfway leaves the earlier results assigned, pmz for example, so all five go back to
    // zero together.
    if (r.indeterminado) r.pmz = r.vlvendaideal = r.precofinalcomibs = r.margfuturo = r.margatual = Decimal();
    return r;
}

QString NomeColunaVarejo(TColunaVarejo c)
{
    switch (c) {
    case TColunaVarejo::Comissao: return QStringLiteral("precoperccom");
    case TColunaVarejo::MargemIdeal: return QStringLiteral("precomargideal");
    case TColunaVarejo::MarkupIdeal: return QStringLiteral("precomarkupideal");
    case TColunaVarejo::PrecoFuturo: return QStringLiteral("precovlvendafuturo");
    case TColunaVarejo::PrecoAtual: return QStringLiteral("precovlvendaatual");
    case TColunaVarejo::Desconto: return QStringLiteral("precodesc");
    case TColunaVarejo::Aumento: return QStringLiteral("precoaum");
    case TColunaVarejo::NaoContribuinte: return QStringLiteral("precopercncontr");
    case TColunaVarejo::DespesaFixa: return QStringLiteral("precopercdespfixa");
    }
    return {};
}

QString RotuloColunaVarejo(TColunaVarejo c)
{
    switch (c) {
    case TColunaVarejo::Comissao: return QStringLiteral("% Comissão");
    case TColunaVarejo::MargemIdeal: return QStringLiteral("% Marg. Ideal");
    case TColunaVarejo::MarkupIdeal: return QStringLiteral("% Markup Ideal");
    case TColunaVarejo::PrecoFuturo: return QStringLiteral("Preço Futuro");
    case TColunaVarejo::PrecoAtual: return QStringLiteral("Preço Atual");
    case TColunaVarejo::Desconto: return QStringLiteral("% Desc");
    case TColunaVarejo::Aumento: return QStringLiteral("% Aum");
    case TColunaVarejo::NaoContribuinte: return QStringLiteral("% Não Contr.");
    case TColunaVarejo::DespesaFixa: return QStringLiteral("% Desp. Fixa");
    }
    return {};
}

// Gives a reference into the row, so an assignment through it changes the row itself.
// NaoContribuinte leaves the switch and uses the final return, because a function returning a
// reference needs a field to refer to on each path.
Decimal &ValorColunaVarejo(TLinhaPrecificacao &l, TColunaVarejo c)
{
    switch (c) {
    case TColunaVarejo::Comissao: return l.precoperccom;
    case TColunaVarejo::MargemIdeal: return l.precomargideal;
    case TColunaVarejo::MarkupIdeal: return l.precomarkupideal;
    case TColunaVarejo::PrecoFuturo: return l.precovlvendafuturo;
    case TColunaVarejo::PrecoAtual: return l.precovlvendaatual;
    case TColunaVarejo::Desconto: return l.precodesc;
    case TColunaVarejo::Aumento: return l.precoaum;
    case TColunaVarejo::DespesaFixa: return l.precopercdespfixa;
    case TColunaVarejo::NaoContribuinte: break;
    }
    return l.precopercncontr;
}

TAparenciaCelula AparenciaCelulaVarejo(const TLinhaPrecificacao &l, const TCalculoLinhaVarejo &c, std::optional<TColunaVarejo> coluna)
{
    TAparenciaCelula a;
    a.fonte = l.temTrib ? QColor(Qt::black) : QColor(Qt::red);
    // An empty column differs from both values and returns here, so the *coluna below has a value
    // to read.
    if (coluna != TColunaVarejo::PrecoFuturo && coluna != TColunaVarejo::PrecoAtual) return a;
    // Set after the tax colour, so a derived book's prices are muted even in a row without a tax
    // group.
    if (l.livroVinculado()) a.fonte = kCorPrecoLivroDerivado;
    const Decimal &preco = *coluna == TColunaVarejo::PrecoFuturo ? l.precovlvendafuturo : l.precovlvendaatual;
    // Compared at four places, as IdealParaFuturo stores it: an ideal of 12.34564 becomes 12.3456,
    // and a price of 12.3456 gets no marker.
    const Decimal ideal = c.vlvendaideal.arredondadoPar(4);
    if (!c.indeterminado && preco != ideal)
        a.marcador = preco > ideal ? TMarcadorPreco::MaiorQueIdeal : TMarcadorPreco::MenorQueIdeal;
    return a;
}

void TPrecificacaoLivro::Carregar(std::vector<TLinhaPrecificacao> linhas)
{
    Linhas = std::move(linhas);
    for (auto &l : Linhas) l.atualizado = QStringLiteral("S");
    Editando = false;
}

bool TPrecificacaoLivro::LinhaEditavel(int i) const
{
    return Editando && i >= 0 && i < int(Linhas.size()) && Linhas[size_t(i)].temTrib;
}

bool TPrecificacaoLivro::CelulaEditavel(int i, TColunaVarejo c) const
{
    if (!LinhaEditavel(i)) return false;
    if (c == TColunaVarejo::MargemIdeal || c == TColunaVarejo::PrecoFuturo) return !Linhas[size_t(i)].livroVinculado();
    return true;
}

// Checks the index but not the edit mode or the cell rules; Digitar and the bulk methods ask those
// first. A row marked "N" isn't set back to "S" here, even if its old value returns.
void TPrecificacaoLivro::Alterar(int i, const std::function<void(TLinhaPrecificacao &)> &mudanca)
{
    if (i < 0 || i >= int(Linhas.size())) return;
    TLinhaPrecificacao &l = Linhas[size_t(i)];
    const TLinhaPrecificacao antes = l;
    mudanca(l);
    // The tick is compared apart from DiferemNaGravacao, so that a change of chk alone also makes
    // the row pending.
    if (DiferemNaGravacao(antes, l) || antes.chk != l.chk) l.atualizado = QStringLiteral("N");
    // one stock row per product and company: the other books' rows carry its values
    for (int k : LinhasDoEstoque(i)) {
        TLinhaPrecificacao &o = Linhas[size_t(k)];
        if (k == i) continue;
        const TLinhaPrecificacao velha = o;
        CopiarValoresEstoque(l, o);
        // A sibling row becomes pending only if the copy changed one of its saved values, so
        // Gravar doesn't write untouched rows.
        if (DiferemNaGravacao(velha, o)) o.atualizado = QStringLiteral("N");
    }
}

void TPrecificacaoLivro::indexarEstoques()
{
    m_linhasPorEstoque.clear();
    for (int k = 0; k < int(Linhas.size()); ++k) {
        const TLinhaPrecificacao &l = Linhas[size_t(k)];
        m_linhasPorEstoque[qMakePair(l.procod, l.lpempparcod)].push_back(k);
    }
    // The buffer's address and size stand for the vector the index was built from; Linhas is
    // public, so a caller can replace it without telling this class.
    m_indiceDe = Linhas.data();
    m_indiceTamanho = Linhas.size();
}

std::vector<int> TPrecificacaoLivro::LinhasDoEstoque(int i)
{
    if (i < 0 || i >= int(Linhas.size())) return {};
    if (m_indiceDe != Linhas.data() || m_indiceTamanho != Linhas.size()) indexarEstoques();
    const TLinhaPrecificacao &l = Linhas[size_t(i)];
    std::vector<int> r = m_linhasPorEstoque.value(qMakePair(l.procod, l.lpempparcod));
    // rows replaced in place since the index was built: built again
    bool valido = std::find(r.begin(), r.end(), i) != r.end();
    // The range test comes before the access, as a stale index may hold positions past the end of
    // a shorter list.
    for (int k : r) valido = valido && k < int(Linhas.size()) && MesmoEstoque(Linhas[size_t(k)], l);
    if (!valido) {
        indexarEstoques();
        r = m_linhasPorEstoque.value(qMakePair(l.procod, l.lpempparcod));
    }
    return r;
}

bool TPrecificacaoLivro::Digitar(int i, TColunaVarejo c, const Decimal &v)
{
    if (!CelulaEditavel(i, c)) return false;
    Alterar(i, [c, &v](TLinhaPrecificacao &l) { ValorColunaVarejo(l, c) = v; });
    return true;
}

void TPrecificacaoLivro::AlternarMarca(int i)
{
    if (!Editando) return;
    Alterar(i, [](TLinhaPrecificacao &l) { l.chk = l.chk == QLatin1String("X") ? QString() : QStringLiteral("X"); });
}

// Asks for edit mode but not for LinhaEditavel, so rows without a tax group are ticked too and no
// row counts as skipped.
int TPrecificacaoLivro::MarcarTodos(bool marcar)
{
    if (!Editando) return 0;
    for (int i = 0; i < int(Linhas.size()); ++i)
        Alterar(i, [marcar](TLinhaPrecificacao &l) { l.chk = marcar ? QStringLiteral("X") : QString(); });
    return 0;
}

int TPrecificacaoLivro::IdealParaFuturo()
{
    int ignoradas = 0;
    for (int i = 0; i < int(Linhas.size()); ++i) {
        // Worked out when the row's turn comes, so that it takes in stock values copied to the row
        // by earlier turns.
        const TCalculoLinhaVarejo c = CalcularLinhaVarejo(Linhas[size_t(i)]);
        if (!CelulaEditavel(i, TColunaVarejo::PrecoFuturo) || c.indeterminado) {
            ++ignoradas;
            continue;
        }
        Alterar(i, [&c](TLinhaPrecificacao &l) { l.precovlvendafuturo = c.vlvendaideal.arredondadoPar(4); });
    }
    return ignoradas;
}

int TPrecificacaoLivro::FuturoParaAtual()
{
    int ignoradas = 0;
    for (int i = 0; i < int(Linhas.size()); ++i) {
        if (!CelulaEditavel(i, TColunaVarejo::PrecoAtual)) {
            ++ignoradas;
            continue;
        }
        // Derived books take part: CelulaEditavel holds back their ideal margin and future price,
        // not the current one.
        Alterar(i, [](TLinhaPrecificacao &l) { l.precovlvendaatual = l.precovlvendafuturo; });
    }
    return ignoradas;
}

int TPrecificacaoLivro::MesmoValor(TColunaVarejo c, const Decimal &v)
{
    int ignoradas = 0;
    for (int i = 0; i < int(Linhas.size()); ++i)
        if (!Digitar(i, c, v)) ++ignoradas;
    return ignoradas;
}

int TPrecificacaoLivro::AjustePercentual(TColunaVarejo c, const Decimal &percentual)
{
    int ignoradas = 0;
    for (int i = 0; i < int(Linhas.size()); ++i) {
        if (!CelulaEditavel(i, c)) {
            ++ignoradas;
            continue;
        }
        Alterar(i, [c, &percentual](TLinhaPrecificacao &l) {
            Decimal &v = ValorColunaVarejo(l, c);
            // A value of 200 with 10 gives 200 * 10 / 100 + 200 = 220, and with -5 it gives 190; a
            // zero stays zero.
            v = (v * percentual / kCemPrecificacaoLivro + v).arredondadoPar(4);
        });
    }
    return ignoradas;
}

std::vector<int> TPrecificacaoLivro::Pendentes() const
{
    std::vector<int> r;
    for (int i = 0; i < int(Linhas.size()); ++i)
        if (Linhas[size_t(i)].atualizado == QLatin1String("N")) r.push_back(i);
    return r;
}

TResultadoGravacao TPrecificacaoLivro::Gravar(const void *dono, int usuario, const TProgressoGravacao &progresso)
{
    const std::vector<int> pendentes = Pendentes();
    std::vector<TLinhaPrecificacao> linhas;
    linhas.reserve(pendentes.size());
    for (int i : pendentes) linhas.push_back(Linhas[size_t(i)]);
    TOpcoesGravacao opcoes;
    opcoes.varejo = true;
    // An exception here leaves the method before the loop below, so the rows keep their "N" and
    // can be saved again.
    const TResultadoGravacao r = GravarPrecificacao(dono, linhas, usuario, progresso, opcoes);
    for (int i : pendentes) {
        TLinhaPrecificacao &l = Linhas[size_t(i)];
        l.atualizado = QStringLiteral("S");
        l.temPreco = true;
        l.precoantvlvenda = l.precovlvendaatual;
    }
    return r;
}
