// Record 50: each invoice totalled by CFOP and ICMS rate.
#include "fiscal/books/sintegra/CamposSintegra.h"
#include "fiscal/books/sintegra/EscritoresSintegra.h"
#include "fiscal/books/sintegra/LeiautesSintegra.h"
#include "fiscal/books/sintegra/NotasSintegra.h"

#include <algorithm>
#include <deque>

namespace {

// The group is created with positional values further down, so the order of these fields matters.
struct TGrupo50 {
    int cfop = 0;
    Decimal aliquota;
    Decimal total, base, icms, isento, outras;
};

void EscreverNota50(TContextoSintegra &ctx, const TNotaSintegra &nota, const std::vector<TItemNotaSintegra> &itens)
{
    // a group is found by CFOP and rate together; a new group goes to the head of the list
    std::deque<TGrupo50> grupos;
    for (const TItemNotaSintegra &i : itens) {
        // Items at 18, 12 and 18 percent under one CFOP give two groups. The one at 12 was added
        // last and is written first.
        auto g = std::find_if(grupos.begin(), grupos.end(), [&](const TGrupo50 &x) { return x.cfop == i.cfop && x.aliquota == i.aliquota; });
        if (g == grupos.end()) {
            grupos.push_front(TGrupo50{i.cfop, i.aliquota, {}, {}, {}, {}, {}});
            // Adding to a deque invalidates its iterators, so g is taken again from the head.
            g = grupos.begin();
        }
        // For an output with value 100, IPI 5, freight 10, vldesprat 2 and discount 3, this is 17:
        // the total grows by 114 and outras by 17. In an entry vldesprat is left out, giving 15
        // and 112.
        const Decimal acessorias = i.vlipi + i.vlicmsst + i.vlfrete + i.vlseguro + (nota.entrada ? Decimal(0) : i.vldesprat);
        g->total += i.vl + acessorias - i.vldesc;
        // Outputs round each item's base before adding: two of 10.004 make 20.00. Entries add the
        // unrounded 20.008.
        g->base += nota.entrada ? i.bcicms : i.bcicms.arredondado(2);
        g->icms += i.vlicms;
        g->isento += i.vlisento;
        g->outras += i.vloutros + acessorias;
    }
    if (grupos.empty()) return;
    const QString doc = DocumentoSintegra(nota.documento, nota.parceiro, QStringLiteral("50"));
    const QString ie = InscricaoSintegra(nota.inscricao);
    const QString modelo = ModeloSintegra(nota.modelo, ctx.p.modeloNF);
    const TLeiauteFixo &l = LeiauteSintegra50();
    for (const TGrupo50 &g : grupos) {
        // The values are matched to the layout by position, so their order must follow the fields
        // of LeiauteSintegra50. The invoice's own data is repeated in each group's line.
        ctx.escreverLinha(l, MontarLinhaFixa(l, {"50", doc, ie, DataFixa(nota.data.date()), nota.ufParticipante, modelo, nota.serie,
                                                 NumeroNotaSintegra(nota.numero), g.cfop, QString(nota.emitente), ValorFixo2(g.total),
                                                 ValorFixo2(g.base), ValorFixo2(g.icms), ValorFixo2(g.isento), ValorFixo2(g.outras),
                                                 ValorFixo2(g.aliquota), QString(nota.situacao)}));
        ++ctx.contadores.r50;
    }
}

} // namespace

// Each direction is a separate query, written out completely before the next one starts.
void EscreverRegistros50(TContextoSintegra &ctx)
{
    for (const bool entradas : DirecoesSintegra(ctx.p))
        PercorrerNotasSintegra(ctx, TRegistroNotaSintegra::R50, entradas,
                               [&](const TNotaSintegra &n, const std::vector<TItemNotaSintegra> &i) { EscreverNota50(ctx, n, i); });
}
