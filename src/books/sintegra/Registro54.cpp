// Record 54: every item of each invoice, numbered from 1 per invoice in the items' key order.
#include "books/sintegra/CamposSintegra.h"
#include "books/sintegra/EscritoresSintegra.h"
#include "books/sintegra/LeiautesSintegra.h"
#include "books/sintegra/NotasSintegra.h"

#include <QSet>

namespace {

// The item number lives in a local counter, so each call starts again at 1 and the caller must
// pass all the items of an invoice together, already in order.
void EscreverNota54(TContextoSintegra &ctx, const TNotaSintegra &nota, const std::vector<TItemNotaSintegra> &itens, bool especial)
{
    // An invoice without items writes no line and leaves the counter alone.
    if (itens.empty()) return;
    const QString doc = DocumentoSintegra(nota.documento, nota.parceiro, QStringLiteral("54"));
    const QString modelo = ModeloSintegra(nota.modelo, ctx.p.modeloNF);
    // the configured CNPJ's outputs: value rounded to cents, no discount
    const bool arredondar = especial && !nota.entrada;
    const TLeiauteFixo &l = LeiauteSintegra54();
    int item = 0;
    for (const TItemNotaSintegra &i : itens) {
        // Only the item value is rounded here; freight and insurance are added afterwards as they
        // come. With vl 10.126 and freight 1.50 a rounded item gives 10.13 + 1.50 = 11.63.
        const Decimal valor = (arredondar ? i.vl.arredondado(2) : i.vl) + i.vlfrete + i.vlseguro;
        const Decimal desconto = arredondar ? Decimal(0) : i.vldesc;
        ctx.escreverLinha(l, MontarLinhaFixa(l, {"54", doc, modelo, nota.serie, NumeroNotaSintegra(nota.numero), i.cfop, i.cst, ++item,
                                                 QString::number(i.produto), QuantidadeFixa3(i.qtde), ValorFixo2(valor),
                                                 ValorFixo2(desconto), ValorFixo2(i.bcicms), ValorFixo2(i.bcicmsst), ValorFixo2(i.vlipi),
                                                 ValorFixo2(i.aliquota)}));
        // Record 90 totals this counter, so it must move once per line written.
        ++ctx.contadores.r54;
    }
}

} // namespace

void EscreverRegistros54(TContextoSintegra &ctx)
{
    // EscreverRegistro10 stores cnpjEmpresa in the context; this comparison needs it filled.
    const bool especial = MesmoDocumentoSintegra(ctx.p.cnpjEspecial54, ctx.cnpjEmpresa);
    for (const bool entradas : DirecoesSintegra(ctx.p)) {
        // each product's first item, for record 75
        std::vector<TProdutoItemSintegra> &produtos = entradas ? ctx.produtos54Entradas : ctx.produtos54Saidas;
        // Emptied per direction so that a second run does not add to the old list. A product sold
        // and bought stands in both lists, and record 75 drops the repeat.
        produtos.clear();
        QSet<int> vistos;
        PercorrerNotasSintegra(ctx, TRegistroNotaSintegra::R54, entradas, [&](const TNotaSintegra &n, const std::vector<TItemNotaSintegra> &itens) {
            for (const TItemNotaSintegra &i : itens)
                if (!vistos.contains(i.produto)) {
                    // Later items of the same product are ignored, so record 75 takes the
                    // packaging and ICMS-ST base of the first one.
                    vistos.insert(i.produto);
                    produtos.push_back({i.produto, i.uvecod, i.bcicmsst});
                }
            EscreverNota54(ctx, n, itens, especial);
        });
    }
}
