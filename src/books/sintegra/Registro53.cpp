// Record 53: each invoice's tax substitution (ICMS-ST) totalled by CFOP.
#include "books/sintegra/CamposSintegra.h"
#include "books/sintegra/EscritoresSintegra.h"
#include "books/sintegra/LeiautesSintegra.h"
#include "books/sintegra/NotasSintegra.h"

#include <algorithm>
#include <deque>

namespace {

// Running sums of one invoice's items that share a CFOP.
struct TGrupo53 {
    int cfop = 0;
    Decimal base, valor, despesas;
};

// Groups the items in memory, then writes one line per CFOP; the invoice has already passed the
// nature filter in PercorrerNotasSintegra.
void EscreverNota53(TContextoSintegra &ctx, const TNotaSintegra &nota, const std::vector<TItemNotaSintegra> &itens)
{
    std::deque<TGrupo53> grupos;
    for (const TItemNotaSintegra &i : itens) {
        if (!(i.vlicmsst > Decimal(0))) continue;
        auto g = std::find_if(grupos.begin(), grupos.end(), [&](const TGrupo53 &x) { return x.cfop == i.cfop; });
        if (g == grupos.end()) {
            // A new CFOP goes to the head, so items with 5401, 5403, 5401 are written as 5403,
            // then 5401. Inserting invalidates the deque's iterators, which is why g is taken
            // again.
            grupos.push_front(TGrupo53{i.cfop, {}, {}, {}});
            g = grupos.begin();
        }
        g->base += i.bcicmsst;
        g->valor += i.vlicmsst;
        // vldesprat counts for outputs only, as in record 50: freight 3, insurance 1 and vldesprat
        // 2 add 6 on an output and 4 on an entry.
        g->despesas += i.vlfrete + i.vlseguro + (nota.entrada ? Decimal(0) : i.vldesprat);
    }
    if (grupos.empty()) return;
    const QString doc = DocumentoSintegra(nota.documento, nota.parceiro, QStringLiteral("53"));
    const QString ie = InscricaoSintegra(nota.inscricao);
    const QString modelo = ModeloSintegra(nota.modelo, ctx.p.modeloNF);
    const TLeiauteFixo &l = LeiauteSintegra53();
    for (const TGrupo53 &g : grupos) {
        ctx.escreverLinha(l, MontarLinhaFixa(l, {"53", doc, ie, DataFixa(nota.data.date()), nota.ufParticipante, modelo, nota.serie,
                                                 NumeroNotaSintegra(nota.numero), g.cfop, QString(nota.emitente), ValorFixo2(g.base),
                                                 ValorFixo2(g.valor), ValorFixo2(g.despesas), QString(nota.situacao), BrancosFixos(),
                                                 BrancosFixos()}));
        // Counts lines, so an invoice with two CFOPs adds two.
        ++ctx.contadores.r53;
    }
}

} // namespace

// Each direction is read to its end before the next, entries ahead of outputs when both are asked
// for.
void EscreverRegistros53(TContextoSintegra &ctx)
{
    for (const bool entradas : DirecoesSintegra(ctx.p))
        PercorrerNotasSintegra(ctx, TRegistroNotaSintegra::R53, entradas,
                               [&](const TNotaSintegra &n, const std::vector<TItemNotaSintegra> &i) { EscreverNota53(ctx, n, i); });
}
