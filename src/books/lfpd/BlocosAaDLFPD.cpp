// Blocks A to D: A, B and D carry their opening and closing only; block C one C020 per
// invoice of the selection and, under it, one C300 per item.
#include "books/lfpd/ContextoLFPD.h"

#include "books/lfpd/DocumentosLFPD.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"

namespace {

QString ValorC(const Decimal &d) { return ValorLFPD(d, 2); }

// Gives the IBGE code of the company's municipality, or empty text when the company or its
// municipality has no row, as the join is inner.
QString MunicipioEmpresaLFPD(TContextoLFPD &ctx)
{
    auto q = ctx.abrir(QStringLiteral("select coalesce(mun.muncodibge::text, '') from par join mun on mun.muncod = par.parmuncod "
                                      "where par.parcod = :0"),
                       {ctx.p.empresa});
    return q->vazia() ? QString() : ValorTexto(q->valor(0));
}

// Takes the complete opening record, code included, because the blocks differ there: A and B add
// the municipality, D does not.
void BlocoSemDocumentosLFPD(TContextoLFPD &ctx, const QString &bloco, const QStringList &abertura)
{
    ctx.memo(QStringLiteral("REGISTRO %1001: ABERTURA DO BLOCO %1").arg(bloco));
    ctx.gravar(bloco, abertura);
    ctx.memo(QStringLiteral("REGISTRO %1990: ENCERRAMENTO DO BLOCO %1").arg(bloco));
    ctx.esc.encerrarBloco(bloco);
}

// Builds the record as a list so that a cancelled invoice can be corrected by position afterwards.
// The TARE book differs in three fields: payment is always "1", the ICMS is the invoice's own
// amount instead of the items' sum, and one field is added at the end.
void EscreverC020(TContextoLFPD &ctx, const TDocumentoLFPD &d)
{
    const bool tare = ctx.p.tare;
    const QString zero = QStringLiteral("0");
    QStringList f{QStringLiteral("C020"), d.tipoOp, d.entrada ? QStringLiteral("1") : zero,
                  // the party code as 0150 writes it, so the reference resolves
                  d.parceiro, QStringLiteral("55"), d.cancelada() ? QStringLiteral("02") : QStringLiteral("00"), d.serie, d.numero,
                  DataLFPD(d.emissao), DataLFPD(d.entradaSaida.date()), d.opnf, ValorC(d.somaVcont()),
                  tare ? QStringLiteral("1") : QString::number(d.pagamento), ValorC(d.vdesc), ValorC(d.soma(&TItemLFPD::vt)),
                  d.freteCIF ? zero : QStringLiteral("1"), ValorC(d.vfrete), ValorC(d.vseguro), ValorC(d.vodesp), ValorC(d.soma(&TItemLFPD::vbcicms)),
                  ValorC(tare ? d.vicmsNota : d.soma(&TItemLFPD::vicms)), ValorC(d.soma(&TItemLFPD::vbcicmsst)), ValorC(d.soma(&TItemLFPD::vicmsst)),
                  ValorC(d.soma(&TItemLFPD::vipi)), QString()};
    // The list holds 25 entries up to here, record code included, so this becomes the 26th, which
    // agrees with the "26" and "1" declared in C005.
    if (tare) f << QStringLiteral("1");
    // The positions count from 0 with the record code at f[0]: f[3] is the party, f[11] the
    // accounting value, f[23] the IPI. A field inserted above means renumbering both loops.
    if (d.cancelada()) {
        // a cancelled invoice: kinds and payment 0, no participant, every amount 0,00
        for (int i : {1, 2, 12, 15}) f[i] = zero;
        f[3].clear();
        for (int i : {11, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23}) f[i] = ValorC(Decimal(0));
    }
    ctx.gravar(QStringLiteral("C"), f);
}

// Writes the items of one invoice; a cancelled one has its C020 alone.
void EscreverC300(TContextoLFPD &ctx, const TDocumentoLFPD &d)
{
    if (d.cancelada()) return;
    int n = 0;
    for (const TItemLFPD &i : d.itens) {
        // Skipped before n is raised, so the numbering has no gaps: with the second of three items
        // incomplete, the others get 1 and 2.
        if (ctx.p.tare && !i.completoTare) continue;
        QStringList f{QStringLiteral("C300"), QString::number(++n),
                      // under TARE the item is the composed code of 0200
                      ctx.p.tare ? CodigoTextoLFPD(i.codigoItemTare, 10) : CodigoLFPD(i.procod, 10), ValorLFPD(i.vun, 3),
                      ValorLFPD(i.qtde, 3), i.un, ValorC(i.vt), ValorC(i.vdesc), QStringLiteral("0"), QString(), QString(), QString(), i.cst,
                      QString::number(i.cfop), ValorC(i.vbcicms), ValorC(i.aliqicms), ValorC(i.vicms), ValorC(i.vbcicmsst), ValorC(i.aliqicmsst),
                      ValorC(i.vicmsst), QString(), ValorC(i.vt), ValorC(i.aliqipi), ValorC(i.vipi)};
        // The record has 24 entries before this, so the three TARE fields start at the 25th, as
        // the "25" and "3" of C005 declare.
        if (ctx.p.tare) f << QStringLiteral("1") << i.itemTare << ValorC(i.percRbcIcms);
        ctx.gravar(QStringLiteral("C"), f);
    }
}

// Under TARE the two C005 records come before any document, since they announce the extra fields
// of C020 and C300. Each C020 is directly followed by its own C300 rows, which carry no invoice
// number.
void BlocoCLFPD(TContextoLFPD &ctx)
{
    const QString c = QStringLiteral("C");
    ctx.memo(QStringLiteral("REGISTRO C001: ABERTURA DO BLOCO C"));
    ctx.gravar(c, {QStringLiteral("C001"), QStringLiteral("0")});
    if (ctx.p.tare) {
        ctx.memo(QStringLiteral("REGISTRO C005: BENEFICIO FISCAL - CAMPOS ADICIONAIS"));
        ctx.gravar(c, {QStringLiteral("C005"), QStringLiteral("DF"), QStringLiteral("C020"), QStringLiteral("26"), QStringLiteral("1")});
        ctx.gravar(c, {QStringLiteral("C005"), QStringLiteral("DF"), QStringLiteral("C300"), QStringLiteral("25"), QStringLiteral("3")});
    }
    ctx.memo(QStringLiteral("REGISTRO C020: DOCUMENTO - NOTA FISCAL (CODIGO 01) E NOTA FISCAL DE PRODUTOR (CODIGO 04)"));
    ctx.memo(QStringLiteral("REGISTRO C300: ITENS DO DOCUMENTO"));
    TLeitorDocumentosLFPD leitor(ctx, true);
    TDocumentoLFPD d;
    while (leitor.proximo(d)) {
        EscreverC020(ctx, d);
        EscreverC300(ctx, d);
    }
    ctx.memo(QStringLiteral("REGISTRO C990: ENCERRAMENTO DO BLOCO C"));
    ctx.esc.encerrarBloco(c);
}

} // namespace

// Writes the blocks in the order A to D. The optional aposBloco callback runs once block C is
// closed and before D is opened.
void EscreverBlocosAaD(TContextoLFPD &ctx)
{
    BlocoSemDocumentosLFPD(ctx, QStringLiteral("A"), {QStringLiteral("A001"), QStringLiteral("1"), MunicipioEmpresaLFPD(ctx)});
    BlocoSemDocumentosLFPD(ctx, QStringLiteral("B"), {QStringLiteral("B001"), QStringLiteral("1"), MunicipioEmpresaLFPD(ctx)});
    BlocoCLFPD(ctx);
    if (ctx.p.aposBloco) ctx.p.aposBloco(QStringLiteral("C"));
    BlocoSemDocumentosLFPD(ctx, QStringLiteral("D"), {QStringLiteral("D001"), QStringLiteral("1")});
}
