// Record 50: each invoice totalled by CFOP and ICMS rate.
#include "books/sintegra/CamposSintegra.h"
#include "books/sintegra/EscritoresSintegra.h"
#include "books/sintegra/LeiautesSintegra.h"
#include "books/sintegra/NotasSintegra.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/CursorConsulta.h"

// Writes one line per group, not per invoice: an invoice with CFOP 5102 at 18 and at 12 gives two
// lines. The rows of an invoice must arrive together, because a change of nfcod is what marks the
// next one.
void EscreverRegistros50(TContextoSintegra &ctx)
{
    // the query gives each invoice's groups (CFOP and rate) with their sums, in the file's order
    const TLeiauteFixo &l = LeiauteSintegra50();
    constexpr int c = kPrimeiraColunaItemSintegra;
    for (const bool entradas : DirecoesSintegra(ctx.p)) {
        QVariantList valores;
        const QString sql = SqlNotasSintegra(ctx, TRegistroNotaSintegra::R50, entradas, valores);
        TCursorConsulta cursor(sql, valores, 2000, ctx.banco);
        cursor.abrir();
        // Starts with nfcod 0, so the first row of each direction loads its invoice.
        TNotaSintegra nota;
        bool escrever = false;
        QString doc, ie, modelo;
        while (cursor.proximo()) {
            if (ValorInteiro(cursor.valor(0)) != nota.nfcod) {
                LerNotaSintegra(ctx, cursor, entradas, nota);
                // Decided once per invoice and kept for its remaining groups, as are the three
                // texts below.
                escrever = NotaAtendeNatureza(ctx, nota);
                if (escrever) {
                    doc = DocumentoSintegra(nota.documento, nota.parceiro, QStringLiteral("50"));
                    ie = InscricaoSintegra(nota.inscricao);
                    modelo = ModeloSintegra(nota.modelo, ctx.p.modeloNF);
                }
            }
            if (!escrever) continue;
            // The sums are read by position from c, which is 14: CFOP at 14, rate at 15, total at
            // 16, then base, ICMS, exempt and others up to 20. The rate comes second in the query
            // but goes after the sums in the line, so a change in the query's column order must be
            // repeated here.
            ctx.escreverLinha(l, MontarLinhaFixa(l, {"50", doc, ie, DataFixa(nota.data.date()), nota.ufParticipante, modelo, nota.serie,
                                                     NumeroNotaSintegra(nota.numero), ValorInteiro(cursor.valor(c)), QString(nota.emitente),
                                                     ValorFixo2(ValorDecimal(cursor.valor(c + 2))), ValorFixo2(ValorDecimal(cursor.valor(c + 3))),
                                                     ValorFixo2(ValorDecimal(cursor.valor(c + 4))), ValorFixo2(ValorDecimal(cursor.valor(c + 5))),
                                                     ValorFixo2(ValorDecimal(cursor.valor(c + 6))), ValorFixo2(ValorDecimal(cursor.valor(c + 1))),
                                                     QString(nota.situacao)}));
            ++ctx.contadores.r50;
        }
        cursor.fechar();
    }
}
