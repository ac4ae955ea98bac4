// Block E: the ICMS entries by document (E020, E025), the period (E300), the consolidation by
// CFOP (E310), the adjustments (E340), the obligations (E350) and the apuração (E360).
#include "books/lfpd/ApuracaoLFPD.h"
#include "books/lfpd/ContextoLFPD.h"
#include "books/lfpd/DocumentosLFPD.h"
#include "books/lfpd/ListasCFOPLFPD.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"

#include <map>

namespace {

const QString kBlocoE = QStringLiteral("E");
QString ValorE(const Decimal &d) { return ValorLFPD(d, 2); }

// Reads the invoices one at a time into the same d and writes an E020 with the document's totals,
// followed by its E025 rows. The totals are summed from the items through member pointers, so both
// records draw on the same item amounts.
void DocumentosE(TContextoLFPD &ctx)
{
    ctx.memo(QStringLiteral("REGISTRO E020: LANCAMENTO - NOTA FISCAL (CODIGO 01) E NOTA FISCAL DE PRODUTOR (CODIGO 04)"));
    ctx.memo(QStringLiteral("REGISTRO E025: VALORES PARCIAIS DO LANCAMENTO"));
    TLeitorDocumentosLFPD leitor(ctx, false);
    TDocumentoLFPD d;
    const QString zero = ValorE(Decimal(0));
    while (leitor.proximo(d)) {
        ctx.gravar(kBlocoE, {QStringLiteral("E020"), d.tipoOp, QStringLiteral("0"), d.parceiro, QStringLiteral("01"), QStringLiteral("00"),
                       d.serie, d.numero, DataLFPD(d.emissao), QString(), DataLFPD(d.entradaSaida.date()), ValorE(d.somaVcont()),
                       ValorE(d.soma(&TItemLFPD::vbcicms)), ValorE(d.soma(&TItemLFPD::vicms)), ValorE(d.soma(&TItemLFPD::vicmsst)), zero,
                       QStringLiteral("00"), ValorE(d.soma(&TItemLFPD::visento)), zero, ValorE(d.soma(&TItemLFPD::vt)),
                       ValorE(d.soma(&TItemLFPD::vipi)), zero, zero, QString()});
        // one E025 per CFOP and ICMS rate, in that order
        std::map<std::pair<int, Decimal>, TDocumentoLFPD> grupos;
        // A TDocumentoLFPD serves as the group so that soma and somaVcont work on it unchanged; it
        // gets items only, and its header fields must not be read. Items of CFOP 5102 at 12, 18
        // and 12 percent give two E025 rows, the first summing two items.
        for (const TItemLFPD &i : d.itens) grupos[{i.cfop, i.aliqicms}].itens << i;
        for (const auto &[chave, g] : grupos)
            ctx.gravar(kBlocoE, {QStringLiteral("E025"), QString::number(chave.first), ValorE(g.somaVcont()), ValorE(g.soma(&TItemLFPD::vbcicms)),
                           ValorE(chave.second), ValorE(g.soma(&TItemLFPD::vicms)), ValorE(g.soma(&TItemLFPD::vicmsst)), QString(),
                           ValorE(g.soma(&TItemLFPD::visento)), QString(), ValorE(g.soma(&TItemLFPD::vt)), ValorE(g.soma(&TItemLFPD::vipi)), QString(),
                           QString()});
    }
}

// Writes one E310 per CFOP of the book's list that has sums in the selection; a listed CFOP
// without items gets no row.
void ConsolidacaoPorCFOPE(TContextoLFPD &ctx)
{
    ctx.memo(QStringLiteral("REGISTRO E310: CONSOLIDAÇÃO DOS VALORES DO ICMS POR CFOP"));
    const QString zero = ValorE(Decimal(0));
    // v follows the order of the expressions asked for: v[0] is the accounting value, v[2] the
    // ICMS credit and v[4] exempt plus others. Reordering the list changes the fields. In v[2] an
    // entry item marked 'N' in nfiaprovcredicms counts as zero.
    for (const auto &[cfop, v] : ctx.somasPorCFOP({kVcontItemLFPD, kBcIcmsItemLFPD, kCreditoIcmsItemLFPD, kIcmsStItemLFPD, kIsentoOutrosItemLFPD},
                                                  ctx.listaLivro()))
        ctx.gravar(kBlocoE, {QStringLiteral("E310"), QString::number(cfop), ValorE(v[0]), ValorE(v[1]), ValorE(v[2]), ValorE(v[3]), zero,
                       ValorE(v[4]), zero});
}

// Writes the adjustments above zero; the code appears twice, as the second field and again as the
// last.
void AjustesE(TContextoLFPD &ctx)
{
    ctx.memo(QStringLiteral("REGISTRO E340: AJUSTES DA APURAÇÃO DO ICMS"));
    for (const TAjusteLFPD &a : AjustesLFPD(ctx, true))
        if (a.valor > Decimal(0))
            ctx.gravar(kBlocoE, {QStringLiteral("E340"), a.codigo, ValorE(a.valor), QString(), QString(), QStringLiteral("0"),
                           a.descricao.leftJustified(100, u' ', true), a.codigo});
}

// Writes the ICMS ST due under two fixed obligations, 002 for CFOP 5403 and 999 for 6403, both
// with the same due date. The normal book writes at most one row for each, the TARE book splits
// them by state.
void ObrigacoesE(TContextoLFPD &ctx)
{
    ctx.memo(QStringLiteral("REGISTRO E350: OBRIGAÇÕES DO ICMS A RECOLHER"));
    const QString descricao =
        QStringLiteral("ICMS da substituição tributária pelas saídas para o Estado").leftJustified(100, u' ', true);
    const QString vencimento = DataLFPD(VencimentoObrigacoesLFPD(ctx.p.fim));
    struct TObrigacao {
        QString codigo;
        int cfop;
        QString receita;
    };
    for (const TObrigacao &o : {TObrigacao{QStringLiteral("002"), 5403, QStringLiteral("1350")},
                                TObrigacao{QStringLiteral("999"), 6403, QStringLiteral("100048")}}) {
        const QList<int> lista{o.cfop};
        if (!ctx.p.tare) {
            // somaItens accepts only the expressions that somasPorCFOP knows and throws on
            // another, so the shared constant is passed here.
            const Decimal valor = ctx.somaItens(kIcmsStItemLFPD, lista);
            if (valor > Decimal(0))
                ctx.gravar(kBlocoE, {QStringLiteral("E350"), o.codigo, ValorE(valor), vencimento, o.receita, QString(), QString(),
                               QStringLiteral("0"), descricao, QStringLiteral("000")});
            continue;
        }
        // under TARE one row per state of the invoice's party: a customer's delivery
        // municipality, else the party's own; an invoice whose party has none is left out
        QVariantList v;
        // The case tests whether the customer row exists, not whether its municipality is filled:
        // a null climuncodent matches no mun row and does not fall back to parmuncod. Amounts are
        // rounded per item before they are summed.
        const QString sql = QStringLiteral("select coalesce(sum(round(coalesce(nfi.nfivlicmsst, 0), 2)), 0), uf.munufsigla")
                            + TContextoLFPD::origem()
                            + QStringLiteral("join par on par.parcod = nf.nfparcod left join cli on cli.cliparcod = par.parcod "
                                             "join mun uf on uf.muncod = case when cli.cliparcod is not null then cli.climuncodent "
                                             "else par.parmuncod end ")
                            + ctx.condicoes(v, &lista) + QStringLiteral("group by uf.munufsigla order by uf.munufsigla");
        auto q = ctx.abrir(sql, v);
        for (q->primeiro(); !q->eof(); q->proximo()) {
            const Decimal valor = ValorDecimal(q->valor(0));
            // A state whose items carry no ST still comes back as a group with zero, and gets no
            // record.
            if (!(valor > Decimal(0))) continue;
            // The state is written for 999 alone; rows of 002 leave the field empty.
            const QString uf = o.codigo == QLatin1String("999") ? ValorTexto(q->valor(1)) : QString();
            ctx.gravar(kBlocoE, {QStringLiteral("E350"), o.codigo, ValorE(valor), vencimento, o.receita, uf, QString(), QStringLiteral("0"),
                           descricao, QStringLiteral("000")});
        }
    }
}

// Collects the sums, lets ValoresE360 derive the balance and writes everything as one record.
// Choosing the CFOP lists by regime happens here; ValoresE360 then decides which sums count.
void ApuracaoE(TContextoLFPD &ctx)
{
    using namespace ListasCFOPLFPD;
    ctx.memo(QStringLiteral("REGISTRO E360: APURAÇÃO DO ICMS"));
    const bool tare = ctx.p.tare;
    // the outputs count whatever the invoice's kind (no K); the entries and the TARE debit
    // under the standard selection
    auto somar = [&](const QString &expressao, const QList<int> &lista, int opcoes, const QString &extra = QString()) {
        // The finished text must match one of the expressions known to somasPorCFOP character for
        // character, otherwise it throws. With icms below, it becomes
        // "round(coalesce(nfi.nfivlicms, 0), 2)", the same text as kIcmsItemLFPD; even a changed
        // space would break the match.
        return ctx.somaItens(QStringLiteral("round(") + expressao + QStringLiteral(", 2)"), lista, opcoes, extra);
    };
    const QString icms = QStringLiteral("coalesce(nfi.nfivlicms, 0)");
    const QString st = QStringLiteral("coalesce(nfi.nfivlicmsst, 0)");
    TSomasApuracaoLFPD s;
    s.saida = somar(icms, tare ? TareSaidas() : Saida(), SemEspecie);
    s.entrada = somar(icms, tare ? TareEntradas() : Entrada(), SelecaoPadrao);
    s.saidaSTInterna = somar(st, tare ? QList<int>{5403} : SaidaInterna(), SemEspecie);
    s.saidaSTInterestadual = somar(st, tare ? QList<int>{6403} : SaidaInterestadual(), SemEspecie);
    // The extra condition must end in a space because more SQL is appended right after it. It is
    // also part of the key under which sums are kept, so this total gets a read of its own.
    if (tare)
        s.tare = somar(QStringLiteral("coalesce(nfi.nfivl, 0) * coalesce(nfi.nfialiqtare, 0) / 100"), TareDebito(), SelecaoPadrao,
                       QStringLiteral("and exists (select 1 from est where est.estprocod = nfi.nfiprocod "
                                      "and est.estempparcod = nf.nfempparcod) "));
    // These two come from the context and not from the invoices.
    s.outrosCreditos = ctx.outrosCreditos;
    s.saldoCredor = ctx.saldoCredor;
    QStringList f{QStringLiteral("E360")};
    // The values are appended in field order, 01 to 21, so their position in the list is their
    // position in the record.
    for (const Decimal &d : ValoresE360(s, tare)) f << ValorE(d);
    ctx.gravar(kBlocoE, f);
}

} // namespace

// E001 opens the block, and E300 with the period stands between the document records and the
// totals that follow. The block is closed after the last of them.
void EscreverBlocoE(TContextoLFPD &ctx)
{
    ctx.memo(QStringLiteral("REGISTRO E001: ABERTURA DO BLOCO E"));
    ctx.gravar(kBlocoE, {QStringLiteral("E001"), QStringLiteral("0")});
    DocumentosE(ctx);
    ctx.memo(QStringLiteral("REGISTRO E300: PERIODO DA APURACAO DO ICMS"));
    ctx.gravar(kBlocoE, {QStringLiteral("E300"), DataLFPD(ctx.p.inicio), DataLFPD(ctx.p.fim)});
    ConsolidacaoPorCFOPE(ctx);
    AjustesE(ctx);
    ObrigacoesE(ctx);
    ApuracaoE(ctx);
    ctx.memo(QStringLiteral("REGISTRO E990: ENCERRAMENTO DO BLOCO E"));
    ctx.esc.encerrarBloco(kBlocoE);
}

// Writes two blocks of fixed content without a query: the inventory total is a constant zero dated
// at the period's end. Both openings carry "1" where E001 carries "0".
void EscreverBlocosHe8(TContextoLFPD &ctx)
{
    const QString h = QStringLiteral("H");
    ctx.memo(QStringLiteral("REGISTRO H001: ABERTURA DO BLOCO H"));
    ctx.gravar(h, {QStringLiteral("H001"), QStringLiteral("1")});
    ctx.memo(QStringLiteral("REGISTRO H020: TOTAIS DO INVENTÁRIO"));
    ctx.gravar(h, {QStringLiteral("H020"), DataLFPD(ctx.p.fim), ValorE(Decimal(0))});
    ctx.memo(QStringLiteral("REGISTRO H990: ENCERRAMENTO DO BLOCO H"));
    ctx.esc.encerrarBloco(h);
    const QString oito = QStringLiteral("8");
    ctx.memo(QStringLiteral("REGISTRO 8001: ABERTURA DO BLOCO 8 - REGISTROS DO DISTRITO FEDERAL"));
    ctx.gravar(oito, {QStringLiteral("8001"), QStringLiteral("1"), QStringLiteral("DF")});
    ctx.memo(QStringLiteral("REGISTRO 8990: ENCERRAMENTO DO BLOCO 8"));
    ctx.esc.encerrarBloco(oito);
}
