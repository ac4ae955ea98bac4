// Blocks E, H and 8 of the Dravel fiscal file: the period, the ICMS values per CFOP, the
// adjustments and obligations, the ICMS settlement, a zero inventory and the Federal District
// block. Block 9 is the writer's. Every total comes from the items' sums the context reads once.
#include "books/dravel/ContextoDravel.h"

#include "books/dravel/GruposCFOPDravel.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"

#include <QSet>
#include <map>

namespace {

using namespace CamposDravel;

// The sums of one E310 line.
struct TSomasE310Dravel {
    Decimal total, base, icms, st, isentoOutros;
};

void RegistroE310(TContextoDravel &ctx)
{
    ctx.memo(QStringLiteral("REGISTRO E310: CONSOLIDAÇÃO DOS VALORES DO ICMS POR CFOP"));
    // the invoices of species NF whose party has its row, one line a CFOP in code order (items
    // without a CFOP last)
    std::map<std::pair<bool, int>, TSomasE310Dravel> porCfop;
    for (const TResumoItensDravel &r : ctx.resumoItens()) {
        if (!r.especieNF || !r.comParticipante) continue;
        TSomasE310Dravel &s = porCfop[{r.semCfop, r.cfop}];
        s.total += r.total;
        s.base += r.base;
        s.icms += r.icms;
        s.st += r.st;
        s.isentoOutros += r.isentoOutros;
    }
    const QString zero = ValorLFPD(Decimal(0));
    for (const auto &[cfop, s] : porCfop)
        ctx.gravar(QStringLiteral("E"), {QStringLiteral("E310"), cfop.first ? QString() : QString::number(cfop.second), ValorLFPD(s.total),
                                         ValorLFPD(s.base), ValorLFPD(s.icms), ValorLFPD(s.st), zero, ValorLFPD(s.isentoOutros), zero});
}

// The ICMS of substitution of the invoices of species NF with a CFOP of the group, by the
// party's state, in the order of the states.
std::map<QString, Decimal> SubstituicaoPorUFDravel(TContextoDravel &ctx, const QList<int> &grupo)
{
    const QSet<int> cfops(grupo.cbegin(), grupo.cend());
    std::map<QString, Decimal> porUf;
    for (const TResumoItensDravel &r : ctx.resumoItens())
        if (r.especieNF && !r.semCfop && cfops.contains(r.cfop)) porUf[r.uf] += r.st;
    return porUf;
}

void RegistroE350(TContextoDravel &ctx)
{
    ctx.memo(QStringLiteral("REGISTRO E350: OBRIGAÇÕES DO ICMS A RECOLHER"));
    // due on the 21st of the month after the period
    const QDate fim = ctx.p.fim.addMonths(1);
    const QDate vencimento(fim.year(), fim.month(), 21);
    // the internal substitution (code 002, revenue 1350, no state) a line by the party's state,
    // then the interstate one (999, revenue 100048, the party's state)
    struct TObrigacao {
        const char *codigo;
        const char *receita;
        bool comUf;
        QList<int> grupo;
    };
    const QList<TObrigacao> obrigacoes = {{"002", "1350", false, GruposCFOPDravel::CFOPSubstituicaoInterna()},
                                          {"999", "100048", true, GruposCFOPDravel::CFOPSubstituicaoInterestadual()}};
    for (const TObrigacao &o : obrigacoes)
        for (const auto &[uf, valor] : SubstituicaoPorUFDravel(ctx, o.grupo)) {
            if (!(valor > Decimal(0))) continue;
            ctx.gravar(QStringLiteral("E"), {QStringLiteral("E350"), QLatin1String(o.codigo), ValorLFPD(valor), DataLFPD(vencimento),
                                             QLatin1String(o.receita), o.comUf ? uf : QString(), QString(), QStringLiteral("0"),
                                             QStringLiteral("ICMS da substituição tributária pelas saídas para o Estado"), QStringLiteral("000")});
        }
}

void RegistroE360(TContextoDravel &ctx)
{
    ctx.memo(QStringLiteral("REGISTRO E360: APURAÇÃO DO ICMS"));
    using namespace GruposCFOPDravel;
    // every species counts, but the entries only of species NF
    const QList<int> s = CFOPsSaidas(), e = CFOPsEntradas(), ti = CFOPSubstituicaoInterna(), te = CFOPSubstituicaoInterestadual();
    const QSet<int> saidas(s.cbegin(), s.cend()), entradas(e.cbegin(), e.cend()), stInterna(ti.cbegin(), ti.cend()),
        stInterestadual(te.cbegin(), te.cend());
    Decimal S(0), E(0), Te(0), Ti(0);
    for (const TResumoItensDravel &r : ctx.resumoItens()) {
        if (r.semCfop) continue;
        if (saidas.contains(r.cfop)) S += r.icms;
        if (r.especieNF && entradas.contains(r.cfop)) E += r.icms;
        if (stInterna.contains(r.cfop)) Te += r.st;
        if (stInterestadual.contains(r.cfop)) Ti += r.st;
    }
    const Decimal O = LerValorDigitadoLFPD(ctx.p.outrosCreditos), P = LerValorDigitadoLFPD(ctx.p.saldoCredor);
    const Decimal zero(0);
    const Decimal f05 = S + zero + E;
    const Decimal f09 = E + O + S;
    const Decimal f11 = f09 + P;
    const Decimal f12 = f05 > f11 ? zero : f11 - f05;
    const Decimal f13 = f11 > f05 ? zero : f05 - f11;
    const Decimal f15 = f13 - zero;
    QStringList campos = {QStringLiteral("E360")};
    for (const Decimal &d : {S, zero, E, f05, E, O, S, f09, P, f11, f12, f13, zero, f15, zero, Te, zero, zero, zero, zero, Ti})
        campos << ValorLFPD(d);
    ctx.gravar(QStringLiteral("E"), campos);
}

} // namespace

void EscreverBlocosEa8Dravel(TContextoDravel &ctx)
{
    const QString E = QStringLiteral("E");
    ctx.memo(QStringLiteral("REGISTRO E001: ABERTURA DO BLOCO E"));
    ctx.gravar(E, {QStringLiteral("E001"), QStringLiteral("0")});
    ctx.memo(QStringLiteral("REGISTRO E300: PERIODO DA APURACAO DO ICMS"));
    ctx.gravar(E, {QStringLiteral("E300"), DataLFPD(ctx.p.inicio), DataLFPD(ctx.p.fim)});
    RegistroE310(ctx);
    ctx.memo(QStringLiteral("REGISTRO E340: AJUSTES DA APURAÇÃO DO ICMS"));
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
