// Blocks E, H and 8 of the Dravel fiscal file: the period, the ICMS values per CFOP, the
// adjustments and obligations, the ICMS settlement, a zero inventory and the Federal District
// block. Block 9 is the writer's.
#include "fiscal/books/dravel/ContextoDravel.h"

#include "fiscal/books/dravel/GruposCFOPDravel.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"

namespace {

using namespace CamposDravel;

// Rounds each item to cents before the sum, so two items of 10.004 add up to 20.00, not 20.01. The
// coalesce keeps one null column from turning the whole sum of columns null. The column name is
// spliced into the SQL as it is, so pass only names fixed in the code.
QString R(const QString &coluna) { return QStringLiteral("round(coalesce(nfi.") + coluna + QStringLiteral(", 0), 2)"); }
// Items belong to an invoice by code and company together; joining on the code alone would mix
// companies. An invoice without items drops out of the queries that use this join.
const QString kItens = QStringLiteral("join nfi on nfi.nfinfcod = nf.nfcod and nfi.nfinfempparcod = nf.nfempparcod ");

// Writes one line per CFOP found in the period, in CFOP order. The first sum is the item value
// less its discount, plus tax substitution, IPI, other expenses, freight and insurance: 100.00 -
// 10.00 + 5.00 + 3.00 gives 98.00 when the rest is zero.
void RegistroE310(TContextoDravel &ctx)
{
    ctx.memo(QStringLiteral("REGISTRO E310: CONSOLIDAÇÃO DOS VALORES DO ICMS POR CFOP"));
    TSqlDravel s;
    s.t(QStringLiteral("select nfi.nficfopcod, sum(") + R(QStringLiteral("nfivl")) + u'-' + R(QStringLiteral("nfivldesc")) + u'+'
        + R(QStringLiteral("nfivlicmsst")) + u'+' + R(QStringLiteral("nfivlipi")) + u'+' + R(QStringLiteral("nfivloutrasdesp")) + u'+'
        + R(QStringLiteral("nfivlfrete")) + u'+' + R(QStringLiteral("nfivlseguro")) + QStringLiteral("), sum(") + R(QStringLiteral("nfibcicms"))
        + QStringLiteral("), sum(") + R(QStringLiteral("nfivlicms")) + QStringLiteral("), sum(") + R(QStringLiteral("nfivlicmsst"))
        + QStringLiteral("), sum(") + R(QStringLiteral("nfivlisento")) + u'+' + R(QStringLiteral("nfivloutros")) + QStringLiteral(")")
        + TContextoDravel::origemNotas() + kItens + QStringLiteral("join par on par.parcod = nf.nfparcod where"));
    // The text before this call ends in "where" and the filter ends in a space, so the clauses
    // join up without further separators.
    ctx.filtroNotas(s, false);
    s.t(QStringLiteral("group by nfi.nficfopcod order by nfi.nficfopcod"));
    auto q = ctx.abrir(s);
    const QString zero = ValorLFPD(Decimal(0));
    for (q->primeiro(); !q->eof(); q->proximo())
        ctx.gravar(QStringLiteral("E"), {QStringLiteral("E310"), T(*q, 0), V(*q, 1), V(*q, 2), V(*q, 3), V(*q, 4), zero, V(*q, 5), zero});
}

// One query joins two halves: code 002 for the internal substitution CFOPs and 999 for the
// interstate ones. Both group by the party's state, but only the second puts the state in the
// column that is written, so 002 can give several lines with an empty state.
void RegistroE350(TContextoDravel &ctx)
{
    ctx.memo(QStringLiteral("REGISTRO E350: OBRIGAÇÕES DO ICMS A RECOLHER"));
    // due on the 21st of the month after the period
    const QDate fim = ctx.p.fim.addMonths(1);
    // Only the year and month of the shifted date count. A period ending on 31 January moves to
    // the last day of February and falls due on 21 February; one ending in December falls due in
    // January of the next year.
    const QDate vencimento(fim.year(), fim.month(), 21);
    TSqlDravel s;
    // A party with a customer row takes the state of the customer's town, even when that is empty;
    // the party's own town serves only parties without a customer row.
    const QString uf = QStringLiteral("coalesce(case when cli.cliparcod is not null then mc.munufsigla else mp.munufsigla end, '')");
    const QString origem = TContextoDravel::origemNotas() + kItens
                           + QStringLiteral("left join cli on cli.cliparcod = nf.nfparcod left join mun mc on mc.muncod = cli.climuncodent "
                                            "left join par on par.parcod = nf.nfparcod left join mun mp on mp.muncod = par.parmuncod where");
    s.t(QStringLiteral("select '002' as codigo, sum(") + R(QStringLiteral("nfivlicmsst")) + QStringLiteral(") as valor, ''::text as uf, '1350' as receita, ")
        + uf + QStringLiteral(" as ufparte") + origem);
    ctx.filtroNotas(s, false);
    s.t(QStringLiteral("and nfi.nficfopcod ")).grupo(GruposCFOPDravel::CFOPSubstituicaoInterna());
    s.t(QStringLiteral(" group by ") + uf + QStringLiteral(" union all select '999', sum(") + R(QStringLiteral("nfivlicmsst")) + QStringLiteral("), ")
        + uf + QStringLiteral(", '100048', ") + uf + origem);
    // Each half needs its own filter call, since each call adds its own parameters, in the order
    // in which they appear in the text.
    ctx.filtroNotas(s, false);
    s.t(QStringLiteral("and nfi.nficfopcod ")).grupo(GruposCFOPDravel::CFOPSubstituicaoInterestadual());
    // The numbers are column positions: code, then the state used for grouping. The fifth column
    // exists for this order alone and is not written.
    s.t(QStringLiteral(" group by ") + uf + QStringLiteral(" order by 1, 5"));
    auto q = ctx.abrir(s);
    for (q->primeiro(); !q->eof(); q->proximo()) {
        const Decimal valor = ValorDecimal(q->valor(1));
        if (!(valor > Decimal(0))) continue;
        ctx.gravar(QStringLiteral("E"), {QStringLiteral("E350"), T(*q, 0), ValorLFPD(valor), DataLFPD(vencimento), T(*q, 3), T(*q, 2), QString(),
                                         QStringLiteral("0"), QStringLiteral("ICMS da substituição tributária pelas saídas para o Estado"),
                                         QStringLiteral("000")});
    }
}

// Reads four totals in one statement and works out the balance from them and the two typed
// amounts. With S = 100, E = 40, O = 10 and P = 5, f05 is 140, f09 is 150 and f11 is 155, so f12
// is 15 and f13 is 0.
void RegistroE360(TContextoDravel &ctx)
{
    ctx.memo(QStringLiteral("REGISTRO E360: APURAÇÃO DO ICMS"));
    using namespace GruposCFOPDravel;
    struct TSoma {
        const char *coluna;
        QList<int> grupo;
        bool soNF;
    };
    // The order here fixes the column numbers read below as S, E, Te and Ti; a new sum in the
    // middle would shift them.
    const QList<TSoma> somas = {{"nfivlicms", CFOPsSaidas(), false}, {"nfivlicms", CFOPsEntradas(), true},
                                {"nfivlicmsst", CFOPSubstituicaoInterna(), false}, {"nfivlicmsst", CFOPSubstituicaoInterestadual(), false}};
    TSqlDravel s;
    s.t(QStringLiteral("select "));
    for (int i = 0; i < somas.size(); ++i) {
        if (i) s.t(QStringLiteral(", "));
        // The filter is written out instead of calling filtroNotas, which keeps to species NF.
        // Here only the entries' sum has that limit, so the other three also count invoices of
        // other species. A change to the common filter has to be repeated here.
        s.t(QStringLiteral("(select coalesce(sum(") + R(QString::fromLatin1(somas[i].coluna)) + QStringLiteral("), 0)") + TContextoDravel::origemNotas()
            + kItens + QStringLiteral("where opnf.opnfsta in ('GC', 'C') and coalesce(opnf.opnftopnfcod, '') <> 'AJ' "));
        if (somas[i].soNF) s.t(QStringLiteral("and nf.nfespecie = 'NF' "));
        if (ctx.p.natureza == 1) s.t(QStringLiteral("and opnf.opnfnat = 'E' "));
        else if (ctx.p.natureza == 2) s.t(QStringLiteral("and opnf.opnfnat = 'S' "));
        s.t(QStringLiteral("and opnf.opnftopnfcod = any(cast(")).p(ArrayTextosSQL(ctx.tipos)).t(QStringLiteral(" as text[])) and coalesce(nf.nfsta, '') <> 'EX' and"));
        ctx.empresaPeriodo(s, QStringLiteral("nf.nfempparcod"), QStringLiteral("nf.nfcadhorario"));
        s.t(QStringLiteral("and nfi.nficfopcod ")).grupo(somas[i].grupo).t(QStringLiteral(")"));
    }
    auto q = ctx.abrir(s);
    // The outer select has no from clause, so there is one row whatever the period holds, and a
    // sum without items comes as 0.
    const Decimal S = ValorDecimal(q->valor(0)), E = ValorDecimal(q->valor(1)), Te = ValorDecimal(q->valor(2)), Ti = ValorDecimal(q->valor(3));
    const Decimal O = LerValorDigitadoLFPD(ctx.p.outrosCreditos), P = LerValorDigitadoLFPD(ctx.p.saldoCredor);
    const Decimal zero(0);
    // The f names give the field's place in the record, counting the record's name as field 1. S
    // and E stand on both sides, so the balance comes from O and P alone.
    const Decimal f05 = S + zero + E;
    const Decimal f09 = E + O + S;
    const Decimal f11 = f09 + P;
    // At most one of f12 and f13 is above zero; both are zero when f05 equals f11.
    const Decimal f12 = f05 > f11 ? zero : f11 - f05;
    const Decimal f13 = f11 > f05 ? zero : f05 - f11;
    const Decimal f15 = f13 - zero;
    QStringList campos = {QStringLiteral("E360")};
    // Position is all that tells these fields apart, so a value without a source still goes out as
    // zero to hold its place.
    for (const Decimal &d : {S, zero, E, f05, E, O, S, f09, P, f11, f12, f13, zero, f15, zero, Te, zero, zero, zero, zero, Ti})
        campos << ValorLFPD(d);
    ctx.gravar(QStringLiteral("E"), campos);
}

} // namespace

// Writes the blocks in file order, each closed before the next opens. The records within a block
// also follow the order of these calls, so moving a call moves its lines in the file.
void EscreverBlocosEa8Dravel(TContextoDravel &ctx)
{
    const QString E = QStringLiteral("E");
    ctx.memo(QStringLiteral("REGISTRO E001: ABERTURA DO BLOCO E"));
    ctx.gravar(E, {QStringLiteral("E001"), QStringLiteral("0")});
    ctx.memo(QStringLiteral("REGISTRO E300: PERIODO DA APURACAO DO ICMS"));
    ctx.gravar(E, {QStringLiteral("E300"), DataLFPD(ctx.p.inicio), DataLFPD(ctx.p.fim)});
    RegistroE310(ctx);
    ctx.memo(QStringLiteral("REGISTRO E340: AJUSTES DA APURAÇÃO DO ICMS"));
    // Adjustments of zero or less are left out. The description is padded or cut to exactly 100
    // characters.
    for (const TAjusteDravel &a : AjustesDravel(ctx, true))
        if (a.valor > Decimal(0))
            ctx.gravar(E, {QStringLiteral("E340"), a.codigo, ValorLFPD(a.valor), QString(), QString(), QStringLiteral("0"),
                           a.descricao.leftJustified(100, u' ', true), a.codigo});
    RegistroE350(ctx);
    RegistroE360(ctx);
    ctx.memo(QStringLiteral("REGISTRO E990: ENCERRAMENTO DO BLOCO E"));
    ctx.encerrarBloco(E);

    const QString H = QStringLiteral("H");
    ctx.memo(QStringLiteral("REGISTRO H001: ABERTURA DO BLOCO H"));
    ctx.gravar(H, {QStringLiteral("H001"), QStringLiteral("1")});
    ctx.memo(QStringLiteral("REGISTRO H020: TOTAIS DO INVENTÁRIO"));
    ctx.gravar(H, {QStringLiteral("H020"), DataLFPD(ctx.p.fim), ValorLFPD(Decimal(0))});
    ctx.memo(QStringLiteral("REGISTRO H990: ENCERRAMENTO DO BLOCO H"));
    ctx.encerrarBloco(H);

    const QString oito = QStringLiteral("8");
    ctx.memo(QStringLiteral("REGISTRO 8001: ABERTURA DO BLOCO 8 - REGISTROS DO DISTRITO FEDERAL"));
    ctx.gravar(oito, {QStringLiteral("8001"), QStringLiteral("1"), QStringLiteral("DF")});
    ctx.memo(QStringLiteral("REGISTRO 8990: ENCERRAMENTO DO BLOCO 8"));
    ctx.encerrarBloco(oito);
}
