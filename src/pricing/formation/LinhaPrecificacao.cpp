/*
 * Turns rows of the price list query into TLinhaPrecificacao and works on them in memory; nothing
 * here writes to the database. A row is filled by one shared reader, lerLinha, whether a single
 * row or the rest of a query is wanted. Its figures are then computed apart from it, real cost
 * first and prices from that cost, so they must be computed again after an edit. Two states of a
 * row are compared at the stored precision, and stock values are copied between rows that share a
 * stock row. The last functions map a TColunaPreco to its SQL column, its label and its field, and
 * these mappings must stay in step.
 */
#include "pricing/formation/LinhaPrecificacao.h"

#include "framework/core/Excecao.h"
#include "framework/core/PaginasGrandes.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"

#include <QHash>
#include <vector>
#include "pricing/PoliticaCusto.h"
#include "pricing/PoliticaPreco.h"

// Works in two stages: the cost policy turns the last entry's values and credits into the real
// cost, and the price policy starts from that cost. The row is not changed. When indeterminado
// comes back true, the ideal price figures are not to be used, while the cost, the federal
// percentage and both margins are still filled.
TCalculoLinha CalcularLinhaPrecificacao(const TLinhaPrecificacao &l)
{
    TCalculoLinha r;
    TPoliticaCusto custo(0, 0);
    custo.ValorItem = l.estvlnfultentr;
    custo.ValorFrete = l.estvlfreteultentr;
    custo.ValorIPI = l.estvlipiultentr;
    custo.ValorST = l.estvlstultentr;
    custo.ValorOutrasDespesas = l.estvloutrosultentr;
    custo.ValorOutrasDespesasFornecedor = l.estvloutrosdespfornultentr;
    custo.ValorDesconto = l.estvldescultentr;
    custo.DefinirCreditoICMS(l.estvlcredicmsultentr);
    // The effective ICMS credit is not read from a column but derived from the invoice value:
    // 200.00 with a benefit percentage of 7 gives 200 * 7 / 100 = 14.0000, rounded to 4 places.
    custo.DefinirCreditoICMSEfetivo((l.estvlnfultentr * l.gtperccredicmsbenef / Decimal(100)).arredondadoPar(4));
    custo.DefinirCreditoPISCOFINS(l.estvlcredpiscofinsultentr);
    custo.DefinirCreditoIPI(l.estvlcredipiultentr);
    // Only an exact "S" turns a credit on; an empty text or a lower-case "s" counts as no. The
    // ICMS and IPI flags belong to the product's stock row, the PIS/COFINS one to the company.
    custo.DefinirAproveitaCreditoICMS(l.estaprovcredicms == QLatin1String("S"));
    custo.DefinirAproveitaCreditoPISCOFINS(l.empaprovcredpiscofins == QLatin1String("S"));
    custo.DefinirAproveitaCreditoIPI(l.estaprovcredipi == QLatin1String("S"));
    r.custoContabil = custo.CustoReal();

    TPoliticaPreco p;
    p.CustoContabil = r.custoContabil;
    // Fills both prices as well as taxes and expenses, so it has to run before the margins are
    // asked for. It leaves cost, IPI and ideal margin alone, which is why those are set around it.
    PreencherModeloPreco(p, l);
    p.Impostos.AliqIPI = l.estaliqipi;
    p.MargemIdeal = l.precomargideal;
    r.percfederal = p.Impostos.PercentualFederal();
    // The margins are taken outside the try, so a row without a possible ideal price still shows
    // them.
    r.margfuturo = p.MargemFutura();
    r.margatual = p.MargemAtual();
    try {
        // PrecoIdeal comes first: if it throws, the three figures of this block all keep their
        // default values.
        r.vlvendaideal = p.PrecoIdeal();
        r.pmz = p.ValorPMZ();
        r.precofinalcomibs = p.PrecoFinalIdeal();
    } catch (const EPrecoIndeterminado &) {
        r.indeterminado = true;
    }
    return r;
}

namespace {

// a whole number as ValorInteiro reads it from the column's value
int inteiroDaColuna(const TConsulta &q, int coluna)
{
    return q.tipoColuna(coluna) == TipoCampo::Inteiro ? q.inteiro(coluna) : ValorInteiro(q.valor(coluna));
}

// Fills a row from the query's current row; coluna(name) gives each column's place, asked
// always in the same order. vazia: the empty date and time (a null change time).
template <class Coluna>
void lerLinha(TLinhaPrecificacao &l, const TConsulta &q, const Coluna &coluna, const QDateTime &vazia)
{
    // Each of these readers calls coluna exactly once. The bulk read counts those calls to know
    // which column comes next, so no read in this function may be skipped by a condition or made
    // twice on some rows only.
    const auto i = [&](const char *c) { return inteiroDaColuna(q, coluna(c)); };
    const auto t = [&](const char *c) { return q.texto(coluna(c)); };
    const auto d = [&](const char *c) { return q.decimal(coluna(c)); };
    l.lpcod = i("lpcod");
    l.lpdes = t("lpdes");
    l.lpuf = t("lpuf");
    l.lplpcod = i("lplpcod");
    l.lppercfrete = d("lppercfrete");
    l.lpempparcod = i("lpempparcod");
    l.procod = i("procod");
    l.proref = t("proref");
    l.prodes = t("prodes");
    l.proncm = t("proncm");
    l.uvecodbar = t("uvecodbar");
    l.uvedes = t("uvedes");
    l.uveun = t("uveun");
    l.famcod = i("famcod");
    l.famdes = t("famdes");
    // The price table's own product code tells whether a price row exists: 0 or less means the
    // pair has none yet.
    l.temPreco = i("precoprocod") > 0;
    l.temTrib = t("tem_trib") == QLatin1String("S");
    l.chk = t("chk");
    l.precoperccom = d("precoperccom");
    l.precoperccomercial = d("precoperccomercial");
    l.precopercoutrasdespvenda = d("precopercoutrasdespvenda");
    l.precomargideal = d("precomargideal");
    l.precovlvendafuturo = d("precovlvendafuturo");
    l.precovlvendaatual = d("precovlvendaatual");
    l.precodesc = d("precodesc");
    l.precoaum = d("precoaum");
    l.precopercncontr = d("precopercncontr");
    l.precopercdespfixa = d("precopercdespfixa");
    l.precomarkupideal = d("precomarkupideal");
    // Copied from the field, not read again, so it must stay after the current price is read;
    // placed earlier it would keep the default value.
    l.precoantvlvenda = l.precovlvendaatual;
    l.estqtde = d("estqtde");
    // The place is kept in a variable because it is needed twice. Calling coluna again for the
    // second use would advance the bulk read by one and shift the columns after it.
    const int alteracao = coluna("precoalthorario");
    l.precoalthorario = q.nulo(alteracao) ? vazia : q.dataHora(alteracao);
    l.gtaliqefet = d("gtaliqefet");
    l.gtaliqefetorig = d("gtaliqefetorig");
    l.aliqpis = d("cstpiscofins_aliq_pis");
    l.aliqcofins = d("cstpiscofins_aliq_cofins");
    l.estaliqipi = d("estaliqipi");
    l.gtibsaliqmun = d("gtibsaliqmun");
    l.gtibspercredmun = d("gtibspercredmun");
    l.gtibsaliquf = d("gtibsaliquf");
    l.gtibspercreduf = d("gtibspercreduf");
    l.gtcbsaliq = d("gtcbsaliq");
    l.gtcbspercred = d("gtcbspercred");
    l.emppercdespfixa = d("emppercdespfixa");
    l.emppercirpj = d("emppercirpj");
    l.empperccsll = d("empperccsll");
    l.empaprovcredpiscofins = t("empaprovcredpiscofins");
    l.gtperccredicmsbenef = d("gtperccredicmsbenef");
    l.estaprovcredicms = t("estaprovcredicms");
    l.estaprovcredipi = t("estaprovcredipi");
    l.estdtultentr = q.data(coluna("estdtultentr"));
    l.estnfultentr = t("estnfultentr");
    l.estserieultentr = t("estserieultentr");
    l.estforparcodultentr = i("estforparcodultentr");
    l.estvlnfultentr = d("estvlnfultentr");
    l.estvldescultentr = d("estvldescultentr");
    l.estvlfreteultentr = d("estvlfreteultentr");
    l.estvlipiultentr = d("estvlipiultentr");
    l.estvlstultentr = d("estvlstultentr");
    l.estvloutrosultentr = d("estvloutrosultentr");
    l.estvloutrosdespfornultentr = d("estvloutrosdespfornultentr");
    l.estcustocompra = d("estcustocompra");
    l.estcustoreal = d("estcustoreal");
    l.estvlcredicmsultentr = d("estvlcredicmsultentr");
    l.estperccredicmsultentr = d("estperccredicmsultentr");
    l.estvlcredpiscofinsultentr = d("estvlcredpiscofinsultentr");
    l.estperccredpiscofinsultentr = d("estperccredpiscofinsultentr");
    l.estvlcredipiultentr = d("estvlcredipiultentr");
    l.estperccredipiultentr = d("estperccredipiultentr");
    l.estvlsiscomexultentr = d("estvlsiscomexultentr");
    l.estvlmarmercultentr = d("estvlmarmercultentr");
    l.estvliiultentr = d("estvliiultentr");
    l.estvlcredpisultentr = d("estvlcredpisultentr");
    l.estvlcredcofinsultentr = d("estvlcredcofinsultentr");
    l.estvlicmsultentr = d("estvlicmsultentr");
    l.vlcredicmsefet = d("vlcredicmsefet");
    l.perccredicmsefet = d("perccredicmsefet");
    l.chkGravaPercFrete = t("chkgravapercfrete");
    l.chkGravaPercIPI = t("chkgravapercipi");
    l.chkGravaPercST = t("chkgravapercst");
    l.chkGravaPercOutrasDesp = t("chkgravapercoutrasdesp");
    l.chkGravaPercOutrasDespForn = t("chkgravapercoutrasdespforn");
    l.atualizado = QStringLiteral("S");
}

} // namespace

// Looks up each column by name, which suits one row; for a whole list LerLinhasPrecificacao avoids
// repeating that work. The query stays on its current row.
TLinhaPrecificacao LerLinhaPrecificacao(const TConsulta &q)
{
    TLinhaPrecificacao l;
    lerLinha(l, q, [&q](const char *nome) { return q.colunaObrigatoria(QLatin1String(nome)); }, QDateTime(DataVazia(), QTime(0, 0)));
    return l;
}

// Moves the query forward to its end. Rows already in linhas stay, but references and pointers to
// them may become invalid as the vector grows. With no rows left nothing is added, and a missing
// column goes unnoticed because names are checked only while the first row is read.
void LerLinhasPrecificacao(TConsulta &q, std::vector<TLinhaPrecificacao> &linhas)
{
    QHash<QString, int> colunas;
    // Names are kept in lower case to match whatever case the query returns. If two columns share
    // a name, the later one wins.
    for (int i = 0; i < q.quantidadeColunas(); ++i) colunas.insert(q.nomeColuna(i).toLower(), i);
    // A row asks for its columns always in the same order: the first row finds each by its
    // name, the others take them by their place in that order (no name work per row).
    std::vector<int> ordem;
    // Index into ordem of the next column to hand out; used from the second row on.
    size_t proxima = 0;
    bool primeira = true;
    const auto coluna = [&](const char *nome) {
        if (!primeira) return ordem[proxima++];
        const QString n = QString::fromLatin1(nome).toLower();
        const int i = colunas.value(n, -1);
        // Stops at the first missing name, since a skipped entry would leave ordem out of step
        // with the reads.
        if (i < 0) throw Excecao(QStringLiteral("Coluna ausente na consulta de preços: ") + n);
        ordem.push_back(i);
        return i;
    };
    const QDateTime vazia = QDateTime(DataVazia(), QTime(0, 0));
    // Room for the rows held plus those still to read: 10 held and 500 to come reserve 510. The
    // max keeps a negative difference from becoming a huge size_t.
    linhas.reserve(linhas.size() + size_t(std::max(0, q.quantidadeLinhas() - q.linha())));
    // Covers only the spare room after the existing rows. It has to follow the reserve, which may
    // move the vector to another block.
    PreferirPaginasGrandes(linhas.data() + linhas.size(), (linhas.capacity() - linhas.size()) * sizeof(TLinhaPrecificacao));
    for (; !q.eof(); q.proximo()) {
        // Back to the first column for each row; without this the third row would read past the
        // end of ordem.
        proxima = 0;
        // each row built where it stays
        lerLinha(linhas.emplace_back(), q, coluna, vazia);
        // Set only once the first row is complete, when ordem holds the place of every column
        // lerLinha asks for.
        primeira = false;
    }
}

namespace {
// the stored precision of preco and est (4 places)
bool mesmoValorGravado(const Decimal &a, const Decimal &b) { return a.arredondadoPar(4) == b.arredondadoPar(4); }
} // namespace

// Example: 10.00001 and 10.00004 both round to 10.0000 and count as equal, while 10.0000 and
// 10.0001 differ.
bool DiferemNaGravacao(const TLinhaPrecificacao &a, const TLinhaPrecificacao &b)
{
    // Spaces around the offered mark are ignored, so "X " equals "X"; the ICMS flag is compared
    // exactly.
    if (a.chk.trimmed() != b.chk.trimmed() || a.estaprovcredicms != b.estaprovcredicms) return true;
    // A numeric value added to the save must be listed here too, or a change to it alone will not
    // be seen as a difference.
    const Decimal TLinhaPrecificacao::*campos[] = {
        &TLinhaPrecificacao::precomargideal, &TLinhaPrecificacao::precovlvendafuturo, &TLinhaPrecificacao::precodesc,
        &TLinhaPrecificacao::precovlvendaatual, &TLinhaPrecificacao::precoaum, &TLinhaPrecificacao::precoperccom,
        &TLinhaPrecificacao::precoperccomercial, &TLinhaPrecificacao::precopercoutrasdespvenda,
        &TLinhaPrecificacao::precopercncontr, &TLinhaPrecificacao::estvlnfultentr, &TLinhaPrecificacao::estvlfreteultentr,
        &TLinhaPrecificacao::estvlipiultentr, &TLinhaPrecificacao::estvlstultentr, &TLinhaPrecificacao::estvloutrosultentr,
        &TLinhaPrecificacao::estvloutrosdespfornultentr, &TLinhaPrecificacao::estvldescultentr,
        &TLinhaPrecificacao::estcustocompra, &TLinhaPrecificacao::estvlcredicmsultentr,
        &TLinhaPrecificacao::estperccredicmsultentr, &TLinhaPrecificacao::estvlcredpiscofinsultentr,
        &TLinhaPrecificacao::estperccredpiscofinsultentr, &TLinhaPrecificacao::estvlcredipiultentr,
        &TLinhaPrecificacao::estperccredipiultentr, &TLinhaPrecificacao::precopercdespfixa, &TLinhaPrecificacao::estcustoreal,
        &TLinhaPrecificacao::precomarkupideal};
    for (auto c : campos)
        if (!mesmoValorGravado(a.*c, b.*c)) return true;
    return false;
}

// The book is left out on purpose of the key: product 50 in books 1 and 2 of company 3 is one
// stock row, but in a book of company 4 it is another.
bool MesmoEstoque(const TLinhaPrecificacao &a, const TLinhaPrecificacao &b)
{
    return a.procod == b.procod && a.lpempparcod == b.lpempparcod;
}

// Does not check that the rows match; the caller does that with MesmoEstoque. The target keeps its
// price values, its tax rates, the entry's date, invoice and supplier, and its atualizado mark.
// Its computed figures become outdated, and its real cost may differ from the source's because the
// ICMS benefit percentage stays its own.
void CopiarValoresEstoque(const TLinhaPrecificacao &de, TLinhaPrecificacao &para)
{
    para.estaprovcredicms = de.estaprovcredicms;
    para.estaprovcredipi = de.estaprovcredipi;
    para.estvlnfultentr = de.estvlnfultentr;
    para.estvldescultentr = de.estvldescultentr;
    para.estvlfreteultentr = de.estvlfreteultentr;
    para.estvlipiultentr = de.estvlipiultentr;
    para.estvlstultentr = de.estvlstultentr;
    para.estvloutrosultentr = de.estvloutrosultentr;
    para.estvloutrosdespfornultentr = de.estvloutrosdespfornultentr;
    para.estcustocompra = de.estcustocompra;
    para.estcustoreal = de.estcustoreal;
    para.estvlcredicmsultentr = de.estvlcredicmsultentr;
    para.estperccredicmsultentr = de.estperccredicmsultentr;
    para.estvlcredpiscofinsultentr = de.estvlcredpiscofinsultentr;
    para.estperccredpiscofinsultentr = de.estperccredpiscofinsultentr;
    para.estvlcredipiultentr = de.estvlcredipiultentr;
    para.estperccredipiultentr = de.estperccredipiultentr;
    // The supplier rule kinds go along with the amounts, although DiferemNaGravacao does not
    // compare them.
    para.chkGravaPercFrete = de.chkGravaPercFrete;
    para.chkGravaPercIPI = de.chkGravaPercIPI;
    para.chkGravaPercST = de.chkGravaPercST;
    para.chkGravaPercOutrasDesp = de.chkGravaPercOutrasDesp;
    para.chkGravaPercOutrasDespForn = de.chkGravaPercOutrasDespForn;
}

QString ColunaPrecoSQL(TColunaPreco c)
{
    switch (c) {
    case TColunaPreco::Comissao: return QStringLiteral("precoperccom");
    case TColunaPreco::MargemIdeal: return QStringLiteral("precomargideal");
    case TColunaPreco::PrecoFuturo: return QStringLiteral("precovlvendafuturo");
    case TColunaPreco::PrecoAtual: return QStringLiteral("precovlvendaatual");
    // The table's names for discount and increase differ from the row's fields and from the names
    // lerLinha reads, precodesc and precoaum, so one cannot stand in for the other.
    case TColunaPreco::Desconto: return QStringLiteral("precopercdesc");
    case TColunaPreco::Aumento: return QStringLiteral("precopercaum");
    case TColunaPreco::NaoContribuinte: return QStringLiteral("precopercncontr");
    }
    // Reached only by a value outside the enumeration; the empty text is no usable column name.
    return {};
}

QString RotuloColunaPreco(TColunaPreco c)
{
    switch (c) {
    case TColunaPreco::Comissao: return QStringLiteral("% Comissão");
    case TColunaPreco::MargemIdeal: return QStringLiteral("% Marg. Ideal");
    case TColunaPreco::PrecoFuturo: return QStringLiteral("Preço Futuro");
    case TColunaPreco::PrecoAtual: return QStringLiteral("Preço Atual");
    case TColunaPreco::Desconto: return QStringLiteral("% Desc");
    case TColunaPreco::Aumento: return QStringLiteral("% Aum");
    case TColunaPreco::NaoContribuinte: return QStringLiteral("% Não Contr.");
    }
    return {};
}

// True for the two amounts in money; the other five columns hold percentages.
bool ColunaEhPreco(TColunaPreco c) { return c == TColunaPreco::PrecoFuturo || c == TColunaPreco::PrecoAtual; }

// Gives the field itself, so assigning to the result changes the row. The reference lasts only as
// long as the row stays in place, and atualizado is not touched: marking the change is up to the
// caller.
Decimal &ValorColuna(TLinhaPrecificacao &l, TColunaPreco c)
{
    switch (c) {
    case TColunaPreco::Comissao: return l.precoperccom;
    case TColunaPreco::MargemIdeal: return l.precomargideal;
    case TColunaPreco::PrecoFuturo: return l.precovlvendafuturo;
    case TColunaPreco::PrecoAtual: return l.precovlvendaatual;
    case TColunaPreco::Desconto: return l.precodesc;
    case TColunaPreco::Aumento: return l.precoaum;
    // Leaves the switch for the shared return below, so that every path yields a reference. A new
    // column without its own case would also end there and write the non-contributor percentage.
    case TColunaPreco::NaoContribuinte: break;
    }
    return l.precopercncontr;
}
