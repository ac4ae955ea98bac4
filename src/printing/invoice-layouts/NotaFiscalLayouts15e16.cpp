/*
 * Builds the descriptions that the text engine uses to print the forms of codes 15, 43 and 16, and
 * hands out a pointer to the one asked for. Each description starts from the settings in comum,
 * then adds its own rows, columns and control bytes. The cells are closures over TNotaTexto, so
 * one static description can serve many invoices. Values put into n.valores by the preparar step
 * are read back by name in the footer cells, so that step has to run before those lines are
 * rendered. The items cursor is shared as well: the functions here that walk it put it back on the
 * first row.
 */
#include "printing/invoice-layouts/NotaFiscalLayouts15e16.h"

#include "printing/invoice-layouts/NotaFiscalLayouts19a21.h"
#include "printing/invoice-layouts/PlanoNotaTexto.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/output/LayoutTexto.h"

#include <map>

namespace {

using namespace PlanoNota;

// The items: the stored total and the sold value apart, the product's grouping; groupings first
// (descending), then by description.
const QString kItensLayouts15e16 = QStringLiteral(
    "select nfipprocod, coalesce(prodes, '') as prodes, coalesce(nfigtcst, '') as nfigtcst, coalesce(nfipuveun, '') as nfipuveun, "
    "coalesce(nfiqtde, 0) as nfiqtde, case when coalesce(nfiqtde, 0) = 0 then 0 else coalesce(nfivt, 0) / nfiqtde end as vun, "
    "coalesce(nfivt, 0) as nfivt, coalesce(nfi_val_vendido, 0) as nfi_val_vendido, coalesce(nfialiqicms, 0) as nfialiqicms, "
    "coalesce(proref, '') as proref, coalesce(nfippcod, 0) as nfippcod, coalesce(nfigtcfopcod, 0) as nfigtcfopcod, "
    "coalesce(gtlegenda, '') as gtlegenda, coalesce(est_agrupamento, 0) as est_agrupamento "
    "from nfi left join pro on procod = nfipprocod left join gt on nfigtcod = gtcod "
    "left join est on estempparcod = nfinfempparcod and estprocod = nfipprocod "
    "where nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3 "
    "order by coalesce(est_agrupamento, 0) desc, prodes, nfiseq, nfipprocod");

// The operation code is trimmed before the comparison, so a blank-padded column still matches.
// This test switches the printed prices and also decides whether prepararComum works out a
// discount, which keeps the two in step.
bool vendaVV(const TNotaTexto &n) { return n.nfTexto("opnftopnfcod").trimmed() == QLatin1String("VV"); }
// Number 1234 of series 1 gives "001234-1"; the zero padding keeps the width steady up to six
// digits.
QString numeroSerie(const TNotaTexto &n) { return numNota("000000", n.nfInteiro("nfnum")) + QStringLiteral("-") + n.nfTexto("nfserie").trimmed(); }

// unit and line value of the current item: the sold value on a "VV" operation
Decimal unitarioItem(const TNotaTexto &n) { return vendaVV(n) ? n.itemDecimal("nfi_val_vendido") : n.itemDecimal("vun"); }
// The sold value is per unit and must be multiplied by the quantity, while nfivt is already the
// total of the line. With a sold value of 10,00, quantity 3 and nfivt 27,00, a "VV" note shows
// 30,00 and any other note 27,00.
Decimal valorItem(const TNotaTexto &n)
{
    return vendaVV(n) ? n.itemDecimal("nfi_val_vendido") * n.itemDecimal("nfiqtde") : n.itemDecimal("nfivt");
}
// Returns a closure rather than a text: the quantity is read from whichever row the items cursor
// is on when the cell is rendered, not when the layout is built.
TValorNota qtdeItem()
{
    return [](const TNotaTexto &n) { return QuantidadeFormulario(n.itemDecimal("nfiqtde")); };
}
// Adapts a formatter of one grouping to the engine's cell type. The null test matters because
// n.agrupamento is a pointer; with no current grouping the cell is empty text instead of a null
// dereference.
TValorNota grupo(std::function<QString(const TAgrupamentoNota &)> f)
{
    return [f = std::move(f)](const TNotaTexto &n) { return n.agrupamento ? f(*n.agrupamento) : QString(); };
}
// The legend is the one corpoAgrupado took from the first item of the grouping; description and
// packaging come from the agrupamento table.
QString descricaoGrupo(const TAgrupamentoNota &g) { return g.descricao + QStringLiteral(" ") + g.embalagem + QStringLiteral(" ") + g.legenda; }

// The body: the ungrouped items in the statement's order, then one line per grouping (ascending
// id) summing its items' quantity and line value.
QList<TLinhaCorpoNota> corpoAgrupado(TNotaTexto &n)
{
    // Two destinations are filled in one pass: ungrouped rows go straight to the body, grouped
    // ones are held in the map until the pass ends. That is why the grouping lines come last
    // although the statement delivers grouped rows first.
    QList<TLinhaCorpoNota> corpo;
    std::map<int, TAgrupamentoNota> grupos;
    TConsulta &itens = *n.itens;
    // Position of the row in the items cursor. It advances in the loop header so that grouped
    // rows, which take the else path, are counted too: with rows 0 and 1 in grouping 7 and row 2
    // ungrouped, the body is item 2 followed by the line of grouping 7.
    int i = 0;
    for (itens.primeiro(); !itens.eof(); itens.proximo(), ++i) {
        const int id = itens.inteiro(QStringLiteral("est_agrupamento"));
        // The statement turns a missing grouping into 0, so anything below 1 means the item prints
        // on its own line.
        if (id < 1) {
            corpo.append({TLinhaCorpoNota::Item, i, {}, {}});
            continue;
        }
        // The grouping's master data is fetched when its id first turns up; later rows of the same
        // id just add to the sums.
        auto it = grupos.find(id);
        if (it == grupos.end()) {
            TAgrupamentoNota g;
            g.id = id;
            const QVariantList r =
                n.selecionarNaExecucao(QStringLiteral("select agr_ref, agr_prodes, agr_embalagem, agr_un from agrupamento where agr_id = :0"), {id}).toList();
            // value() is used instead of indexing because a grouping id without a row in
            // agrupamento gives a shorter or empty list; an index would then run out of range.
            g.ref = ValorTexto(r.value(0));
            g.descricao = ValorTexto(r.value(1));
            g.embalagem = ValorTexto(r.value(2));
            g.un = ValorTexto(r.value(3));
            // Legend, CFOP, CST and rate come from the first item met, which by the statement's
            // order is the first by description. Later items of the grouping do not change them,
            // even if theirs differ.
            g.legenda = n.itemTexto("gtlegenda");
            g.cfop = n.itemTexto("nfigtcfopcod");
            g.cst = n.itemTexto("nfigtcst");
            g.aliquota = n.itemDecimal("nfialiqicms");
            it = grupos.emplace(id, g).first;
        }
        // Items of 3 units worth 30,00 and 1 unit worth 14,00 leave quantity 4 and value 44,00;
        // the layouts print the unit price as the quotient, 11,00. Using valorItem keeps the sum
        // consistent with the "VV" rule of single lines.
        it->second.quantidade += n.itemDecimal("nfiqtde");
        it->second.valor += valorItem(n);
    }
    // Leaves the shared cursor on the first row instead of past the end.
    itens.primeiro();
    // std::map iterates by ascending key, which gives the order of the lines. The index stored in
    // the body is the list size before the append, so it points at the grouping appended right
    // after; the two statements must stay in this order.
    for (const auto &[id, g] : grupos) {
        corpo.append({TLinhaCorpoNota::Agrupamento, int(n.agrupamentos.size()), {}, {}});
        n.agrupamentos.append(g);
    }
    return corpo;
}

// What both forms read for themselves: the "VV" discount, the order of the last item, the
// charge kind of the last instalment the form holds.
void prepararComum(TNotaTexto &n)
{
    // Stays at zero unless the operation is "VV"; the total below is what linhasDesconto prints.
    Decimal desconto;
    if (vendaVV(n)) {
        TConsulta &itens = *n.itens;
        for (itens.primeiro(); !itens.eof(); itens.proximo()) {
            const Decimal vendido = n.itemDecimal("nfi_val_vendido") * n.itemDecimal("nfiqtde");
            // Differences count item by item and never offset each other. Sold 10,00 x 3 against a
            // total of 27,00 adds 3,00; sold 5,00 x 2 against a total of 12,00 adds nothing,
            // rather than taking 2,00 off.
            if (vendido > n.itemDecimal("nfivt")) desconto += vendido - n.itemDecimal("nfivt");
        }
        // The walk above ended past the last row, and cells that read the current item need the
        // cursor back on a row.
        itens.primeiro();
    }
    // Stored even when zero, in the text form that linhasDesconto parses back with
    // Decimal::deTexto. Changing one side of this conversion means changing the other.
    n.valores.insert(QStringLiteral("desconto"), desconto.paraTexto());
    const QVariantList p = n.selecionarNaExecucao(QStringLiteral("select coalesce(pardes, ''), coalesce(cast(pvcodrem as varchar), ''), coalesce(pvpedcli, ''), "
                                                                 "coalesce(parcel, '') from pv join par on pvcod = :0 and pvempparcod = :1 and pvparcod = parcod"),
                                                  {n.pedidoUltimoItem, n.nfInteiro("nfempparcod")})
                               .toList();
    // The indexes follow the column order of the select above. When no order or partner matches
    // the join, value() yields invalid variants instead of reading out of range, and the names are
    // still inserted.
    n.valores.insert(QStringLiteral("repnome"), ValorTexto(p.value(0)));
    n.valores.insert(QStringLiteral("remoto"), ValorTexto(p.value(1)));
    n.valores.insert(QStringLiteral("pedcli"), ValorTexto(p.value(2)));
    n.valores.insert(QStringLiteral("repcel"), ValorTexto(p.value(3)));
    // the row at which the three lines of three instalments stop
    n.valores.insert(QStringLiteral("tctdoc"),
                     ValorTexto(SelecionarValor(QStringLiteral("select coalesce(tctdoc, '') from cpr join cprpg on cprtipo = 'CRC' and cprdocnum = :0 "
                                                               "and cprdocserie = :1 and cprparcod = :2 and cprempparcod = :3 "
                                                               "and cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod and cprpgsta <> 'D' "
                                                               "join tc on tccod = cprpgtccod order by cprpgcprcod, cprpgcod limit 1 "
                                                               "offset least(greatest((select count(*) from cpr join cprpg on cprtipo = 'CRC' "
                                                               "and cprdocnum = :0 and cprdocserie = :1 and cprparcod = :2 and cprempparcod = :3 "
                                                               "and cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod and cprpgsta <> 'D' "
                                                               "join tc on tccod = cprpgtccod) - 1, 0), 8)"),
                                                chaveNota(n))));
}

// The empty line and the unconditional discount after the notes, when there is one.
QStringList linhasDesconto(const TNotaTexto &n)
{
    // Depends on prepararComum having stored the amount. A zero or negative amount returns an
    // empty list, so not even the blank separator line is added; otherwise label and amount take
    // 104 + 23 = 127 columns.
    const Decimal desconto = Decimal::deTexto(n.valor("desconto"));
    if (!(desconto > Decimal())) return {};
    return {QString(), AlinharTexto(QStringLiteral(" Desconto Incondicional : "), 104, QStringLiteral("d"), true) +
                           AlinharTexto(numNota("##,##0.00", desconto), 23, QStringLiteral("d"), true)};
}

TValorNota valor(const char *nome) { return valorLayout(nome); }
TValorNota parcelaNumero()
{
    // The invoice number is not zero-padded here, unlike in numeroSerie: invoice 1234, instalment
    // 2 gives "1234-2".
    return [](const TNotaTexto &n) { return n.nfTexto("nfnum") + QStringLiteral("-") + n.parcelaTexto("cprpgcod"); };
}
// The blank at the end of the mask is deliberate spacing: the cell is right-aligned, so without it
// the amount could touch the due date that follows.
TValorNota parcelaValor() { return [](const TNotaTexto &n) { return numNota("#,##0.00 ", n.parcelaDecimal("cprpgv")); }; }
TValorNota parcelaVencimento() { return [](const TNotaTexto &n) { return dataNota(n.parcelaData("cprpgdvenc")); }; }
TValorNota cfopNota() { return [](const TNotaTexto &n) { return n.cfop; }; }
TValorNota substituto() { return [](const TNotaTexto &n) { return n.substituto; }; }
TValorNota hora() { return [](const TNotaTexto &n) { return n.hora; }; }

// Settings the two forms share. Both layout functions call it before setting their own fields, so
// a later assignment there overrides the one made here.
void comum(TLayoutNotaTexto &l)
{
    l.arquivo = QStringLiteral("Nota.txt");
    l.marcaNoArquivo = false;
    l.avancoNotaNoArquivo = false;
    l.avancoQuebraNoArquivo = false;
    l.editorAntesMensagem = true;
    l.margem = 2;
    l.marcaItens = l.marcaNotas = marcaContinua(105);
    l.observacao = TObservacaoNota::DevolucaoAposBranco;
    l.mensagensFiscais = TMensagensFiscaisNota::ContribuinteOuFornecedor;
    l.larguraNotas = 131;
    // The statement and the body builder belong together: corpoAgrupado reads est_agrupamento,
    // nfi_val_vendido and the legend by name, so a replacement statement has to keep those
    // columns.
    l.consultaItens = kItensLayouts15e16;
    l.corpo = corpoAgrupado;
    l.linhasAposNotas = linhasDesconto;
    l.linhasExtras = [](const TNotaTexto &n) { return n.nfDecimal("nfvodesc") > Decimal() ? 1 : 0; };
    // Three per line on three lines hold nine instalments. The charge kind query in prepararComum
    // relies on this, capping its offset at 8, the ninth row: with 12 instalments it takes the
    // ninth, with 2 the second. A change of either limit must be carried into that query.
    l.parcelas.porLinha = 3;
    l.parcelas.maxLinhas = 3;
}

// ---- layout 15 (and 43) ----------------------------------------------------------------------

TLayoutNotaTexto layout15(int codigo)
{
    TLayoutNotaTexto l;
    comum(l);
    l.codigo = codigo;
    // The explicit length of 12 is needed because the bytes include a zero, at which a length
    // taken from the C string would stop. The literal is split before "0" and "C" because both are
    // hexadecimal digits and would otherwise be absorbed into the preceding \x1b escape.
    l.preparo = QByteArray("\x1bx\x00\x1bP\x1b\x0f\x1b" "0\x1b" "C`", 12);
    l.folgaQuebra = 2;
    // The rows depend on one another: items and notes start at 26, just below the CFOP heading on
    // row 25, and the continuation mark on row 62 stays above the first footer row, 65. Moving one
    // of them means checking the rest.
    l.linhaMarca = 62;
    l.linhaItens = l.linhaNotas = 26;
    // Runs before the lines are rendered, since the carrier block reads the driver from n.valores
    // rather than from a query of its own.
    l.preparar = [](TNotaTexto &n) {
        prepararComum(n);
        lerVeiculo(n);
        const QVariantList m = n.selecionarNaExecucao(QStringLiteral("select coalesce(pardes, ''), coalesce(parcnpjcpf, ''), coalesce(parrua, ''), "
                                                                     "coalesce(parbai, ''), coalesce(mundes, ''), coalesce(munufsigla, ''), coalesce(parierg, '') "
                                                                     "from mot join par on motparcod = :0 and motparcod = parcod join mun on parmuncod = muncod"),
                                                      {n.nfInteiro("nfmotcod")})
                                   .toList();
        // These names must stay in the order of the select's columns, as the loop pairs them by
        // position. The joins are inner ones, so a driver without a municipality gives no row at
        // all; the seven names are then inserted from invalid variants.
        const char *nomes[] = {"motnome", "motcnpj", "motrua", "motbai", "motmun", "motuf", "motie"};
        for (int i = 0; i < 7; ++i) n.valores.insert(QString::fromLatin1(nomes[i]), ValorTexto(m.value(i)));
    };
    // Rows and widths follow the pre-printed form. On rows 12 and 14 the cells before the gap add
    // up to the same 112 columns (77 + 35 and 57 + 33 + 22), which puts the issue date and the
    // exit date one under the other. Widening a cell there calls for narrowing a neighbour.
    l.cabecalho = {
        linha(3, {SegBrancos(120), {0, 'n', false, numeroSerie}}),
        linha(4, {SegBrancos(80), marcaNatureza(15)}),
        linha(9, {SegEsq(37, nfCol("opnfdes")), SegCen(9, cfopNota()), SegEsq(47, substituto())}),
        linha(12, {SegEsq(77, [](const TNotaTexto &n) { return clienteComCodigo(n, "pardes"); }), SegCen(35, cnpjCliente()), SegBrancos(3),
                   SegCen(15, dataNf("nfdemi"))}),
        linha(14, {SegEsq(57, clienteCol("cliruaent")), SegCen(33, clienteCol("clibaient")), SegCen(22, clienteCol("clicepent")), SegBrancos(3),
                   SegCen(15, dataNf("nfdsai"))}),
        linha(16, {SegEsq(50, clienteCol("mundes")), SegEsq(22, clienteCol("clifoneent")), SegCen(5, clienteCol("munufsigla")),
                   SegCen(26, clienteCol("parierg")), SegBrancos(3), SegDir(20, hora())}),
        linha(25, {SegDir(71, literalNota(QStringLiteral("CFOP")))}),
    };
    // Up to three lines from row 18 end at row 20, clear of the heading on row 25. One group is 18
    // + 12 + 12 = 42 columns, so three take 126.
    l.parcelas.linha = 18;
    l.parcelas.grupo = {SegDir(18, parcelaNumero()), SegDir(12, parcelaValor()), SegDir(12, parcelaVencimento())};
    // Row number 0 means no fixed form row, as an item's place depends on how many lines precede
    // it. Unit price and value go through unitarioItem and valorItem so that both follow the "VV"
    // rule together.
    l.item = {linha(0, {SegEsq(9, itemCol("proref")),
                        SegEsq(57, [](const TNotaTexto &n) { return n.itemTexto("prodes") + QStringLiteral(" ") + n.itemTexto("gtlegenda"); }),
                        SegCen(6, itemCol("nfigtcfopcod")), SegCen(4, itemCol("nfigtcst")), SegCen(6, itemCol("nfipuveun")), SegDir(6, qtdeItem()),
                        SegDir(16, [](const TNotaTexto &n) { return numNota("#,##0.00", unitarioItem(n)); }),
                        SegDir(23, [](const TNotaTexto &n) { return numNota("#,##0.00", valorItem(n)); }), SegDir(5, itemNum("nfialiqicms", "#00"))})};
    // Uses the same nine widths as the item line above, 132 columns in all, so summed and single
    // items share their columns. A width changed in one has to be changed in the other.
    l.agrupamento = {linha(0, {SegEsq(9, grupo([](const TAgrupamentoNota &g) { return g.ref; })), SegEsq(57, grupo(descricaoGrupo)),
                               SegCen(6, grupo([](const TAgrupamentoNota &g) { return g.cfop; })),
                               SegCen(4, grupo([](const TAgrupamentoNota &g) { return g.cst; })),
                               SegCen(6, grupo([](const TAgrupamentoNota &g) { return g.un; })),
                               SegDir(6, grupo([](const TAgrupamentoNota &g) { return QuantidadeFormulario(g.quantidade); })),
                               SegDir(16, grupo([](const TAgrupamentoNota &g) { return numNota("#,##0.00", divisao(g.valor, g.quantidade)); })),
                               SegDir(23, grupo([](const TAgrupamentoNota &g) { return numNota("#,##0.00", g.valor); })),
                               SegDir(5, grupo([](const TAgrupamentoNota &g) { return numNota("#00", g.aliquota); }))})};
    // Kept in a variable because it closes both the final and the continuation footer, which puts
    // the invoice number on row 92 of either kind of sheet.
    const TLinhaNota canhoto = linha(92, {SegBrancos(123), {0, 'n', false, numeroSerie}});
    l.rodape = {
        totais(65, {{19, "nfbcicms"}, {20, "nfvicms"}, {29, "nfbcicmssub"}, {24, "nfvicmssub"}, {30, "nfvp"}}),
        totais(69, {{19, "nfvf"}, {20, "nfvs"}, {29, "nfvodesp"}, {24, "nfvipi"}, {30, "nfvc"}}),
        linha(72, {SegEsq(76, valor("motnome")), SegEsq(10, freteSeg()), SegEsq(14, valor("placa")), SegEsq(5, valor("ufplaca")),
                   SegCen(29, [](const TNotaTexto &n) { return FormatarCPFCNPJ(n.valor("motcnpj")); })}),
        linha(74, {SegEsq(62, [](const TNotaTexto &n) { return n.valor("motrua") + QStringLiteral(", ") + n.valor("motbai"); }), SegEsq(34, valor("motmun")),
                   SegCen(7, valor("motuf")), SegCen(31, valor("motie"))}),
        linha(76, {SegBrancos(11), SegCen(26, literalNota(QStringLiteral("Diversas"))), SegCen(17, literalNota(QStringLiteral("Diversas"))), SegBrancos(29),
                   SegCen(28, nfNum("nfpesob", "#,##0.00")), SegCen(19, nfNum("nfpesol", "#,##0.00"))}),
        linha(79, {{0, 'n', false, folha}}),
        linha(0, {{0, 'n', false,
                   [](const TNotaTexto &n) {
                       // Both branches start the customer's order number at column 41: the loading
                       // text is padded to 41, and without a loading 41 blanks take its place.
                       // Loading 123 prints as "Carregamento: 00000123".
                       if (n.nfInteiro("nfpvcarcod") > 0)
                           return AlinharTexto(QStringLiteral("Carregamento: ") + numNota("00000000", n.nfInteiro("nfpvcarcod")), 41, QStringLiteral("e"), true) +
                                  AlinharTexto(n.valor("pedcli"), 10, QStringLiteral("e"), true);
                       return QString(41, QLatin1Char(' ')) + n.valor("pedcli");
                   }}}),
        linha(0, {SegTexto(QStringLiteral("Pedido Interno: ")), {0, 'n', false, [](const TNotaTexto &n) { return numNota("00000000", n.pedidoUltimoItem); }}}),
        linha(0, {SegEsq(41, [](const TNotaTexto &n) { return QStringLiteral("Cliente: ") + n.clienteTexto("parfan"); })}),
        linha(0, {SegEsq(41, [](const TNotaTexto &n) { return QStringLiteral("Tipo de Cobr.: ") + n.valor("tctdoc"); }), SegEsq(10, valor("remoto"))}),
        linha(0, {}),
        linha(0, {SegBrancos(41), {0, 'n', false, valor("repnome")}}),
        linha(0, {SegEsq(41,
                         [](const TNotaTexto &n) {
                             // The cell is rendered even when the invoice returns nothing; its
                             // empty text still fills 41 columns and holds the phone beside it in
                             // place.
                             return n.nfInteiro("nfdevnum") > 0 ? QStringLiteral("Dev. ref. NF: ") + numNota("#000000", n.nfInteiro("nfdevnum")) +
                                                                      QStringLiteral("-") + n.nfTexto("nfdevserie")
                                                                : QString();
                         }),
                  {0, 'n', false, valor("repcel")}}),
        canhoto,
    };
    // On a sheet that continues, asterisks fill the rows where the final footer has totals and
    // carrier, so no amounts appear before the last sheet. The row numbers repeat those of
    // l.rodape and must move with them.
    for (int numero : {65, 69, 72, 74, 76}) l.rodapeContinua.append(linhaAsteriscos(numero, 134));
    l.rodapeContinua.append(linha(79, {SegTexto(QStringLiteral(" ")), {0, 'n', false, folha}}));
    // These lines stand where the final footer prints order and customer data. Their count can
    // differ from that footer's because the stub has its own fixed row.
    for (int i = 0; i < 5; ++i) l.rodapeContinua.append(linhaAsteriscos(0, 58));
    l.rodapeContinua.append(canhoto);
    return l;
}

// ---- layout 16 -------------------------------------------------------------------------------

bool temTransportadora(const TNotaTexto &n) { return n.transportadora && !n.transportadora->eof(); }

// Differs from layout15 in taking the carrier from n.transportadora instead of the driver's
// record, which is why prepararComum alone is enough preparation here, and in having no stub line.
TLayoutNotaTexto layout16()
{
    TLayoutNotaTexto l;
    comum(l);
    l.codigo = 16;
    // The length of 14 again covers an embedded zero byte, and the split before "0" keeps that
    // digit out of the \x1b escape. "O" and "+" are not hexadecimal digits, so they need no split.
    l.preparo = QByteArray("\x1bx\x00\x1bP\x1b\x0f\x1b" "0\x1bO\x1b+d", 14);
    l.inicioCabecalho = QByteArray("\x1bJ\x12", 3);
    l.inicioCabecalhoNoArquivo = false;
    l.folgaQuebra = 1;
    l.linhaMarca = 64;
    l.linhaItens = l.linhaNotas = 28;
    l.preparar = prepararComum;
    // an order note of the invoice's orders after the company's message
    l.notasFinais = [](const TNotaTexto &n) {
        // Several orders may carry different notes; sorting and limiting to one row makes the
        // choice repeatable, and the cast keeps it to 255 characters. The parameters start with
        // the branch, not with the invoice number as in the items statement, so the lists cannot
        // be swapped.
        const QVariant obs = SelecionarValor(QStringLiteral("select distinct(cast(pvobs as varchar(255))) from pv join nfi on pvcod = nfippcod "
                                                            "and nfinfparcod = :0 and nfinfnum = :1 and nfinfserie = :2 and nfinfempparcod = :3 "
                                                            "order by 1 limit 1"),
                                             QVariantList{n.nfInteiro("nfparcod"), n.nfInteiro("nfnum"), n.nfTexto("nfserie"), n.nfInteiro("nfempparcod")});
        // No row and a null note both return an empty list, so no blank line is added for them.
        return obs.isValid() && !obs.isNull() ? QStringList{ValorTexto(obs)} : QStringList{};
    };
    // Customer and document take 77 + 23 columns on row 14 and the joined address takes 100 on row
    // 16, so both dates start after the same three blanks.
    l.cabecalho = {
        linha(2, {}),
        linha(5, {SegBrancos(86), marcaNatureza(15)}),
        linha(11, {SegEsq(47, nfCol("opnfdes")), SegCen(9, cfopNota()), SegEsq(47, substituto())}),
        linha(14, {SegEsq(77, [](const TNotaTexto &n) { return clienteComCodigo(n, "pardes"); }), SegCen(23, cnpjCliente()), SegBrancos(3),
                   SegDir(23, dataNf("nfdemi"))}),
        linha(16, {SegEsq(100,
                          [](const TNotaTexto &n) {
                              return n.clienteTexto("cliruaent") + QStringLiteral(" ") + n.clienteTexto("clibaient") + QStringLiteral(" ") +
                                     n.clienteTexto("clicepent");
                          }),
                   SegBrancos(3), SegDir(23, dataNf("nfdsai"))}),
        linha(18, {SegEsq(54, clienteCol("mundes")), SegEsq(23, clienteCol("clifoneent")), SegCen(5, clienteCol("munufsigla")),
                   SegCen(26, clienteCol("parierg")), SegCen(25, hora())}),
        linha(26, {SegDir(75, literalNota(QStringLiteral("CFOP")))}),
    };
    // Three lines from row 21 reach row 23, above the heading on row 26. A group is 15 + 14 + 14 =
    // 43 columns, so three take 129.
    l.parcelas.linha = 21;
    l.parcelas.grupo = {SegDir(15, parcelaNumero()), SegDir(14, parcelaValor()), SegDir(14, parcelaVencimento())};
    l.item = {linha(0, {SegEsq(9, itemCol("proref")),
                        SegEsq(61, [](const TNotaTexto &n) { return n.itemTexto("prodes") + QStringLiteral(" ") + n.itemTexto("gtlegenda"); }),
                        SegCen(7, itemCol("nfigtcfopcod")), SegCen(5, itemCol("nfigtcst")), SegCen(6, itemCol("nfipuveun")), SegDir(6, qtdeItem()),
                        SegDir(16, [](const TNotaTexto &n) { return numNota("#,##0.00", unitarioItem(n)); }),
                        SegDir(12, [](const TNotaTexto &n) { return numNota("#,##0.00", valorItem(n)); })})};
    // These widths are set apart from those of the item line, so a change to one does not reach
    // the other.
    l.agrupamento = {linha(0, {SegEsq(12, grupo([](const TAgrupamentoNota &g) { return g.ref; })), SegEsq(49, grupo(descricaoGrupo)),
                               SegCen(5, grupo([](const TAgrupamentoNota &g) { return g.cfop; })),
                               SegCen(5, grupo([](const TAgrupamentoNota &g) { return g.cst; })),
                               SegCen(6, grupo([](const TAgrupamentoNota &g) { return g.un; })),
                               SegDir(6, grupo([](const TAgrupamentoNota &g) { return QuantidadeFormulario(g.quantidade); })),
                               SegDir(16, grupo([](const TAgrupamentoNota &g) { return numNota("#,##0.00", divisao(g.valor, g.quantidade)); })),
                               SegDir(20, grupo([](const TAgrupamentoNota &g) { return numNota("#,##0.00", g.valor); })),
                               SegDir(5, grupo([](const TAgrupamentoNota &g) { return numNota("#00", g.aliquota); }))})};
    // The four tax columns are left blank on this form. Their widths repeat those of the totals on
    // row 72, 19 + 20 + 29 + 24 = 92, so that the product total falls in the fifth column, right
    // above the invoice total.
    TLinhaNota icms = linha(70, {SegBrancos(19), SegBrancos(20), SegBrancos(29), SegBrancos(24), SegDir(30, nfNum("nfvp", "#,##0.00"))});
    // The two carrier lines take temTransportadora as their condition. The lines after them have
    // explicit rows, so the volumes stay on row 80 whether or not a carrier is printed.
    l.rodape = {
        icms,
        totais(72, {{19, "nfvf"}, {20, "nfvs"}, {29, "nfvodesp"}, {24, "nfvipi"}, {30, "nfvc"}}),
        linha(75, {SegEsq(73, transportadoraCol("pardes")), SegEsq(10, freteSeg()), SegBrancos(14), SegBrancos(5), SegCen(30, cnpjTransportadora())},
              temTransportadora),
        linha(78, {SegEsq(62, [](const TNotaTexto &n) { return n.transportadoraTexto("parrua") + QStringLiteral(", ") + n.transportadoraTexto("parbai"); }),
                   SegEsq(30, transportadoraCol("mundes")), SegCen(2, transportadoraCol("munufsigla")), SegCen(25, transportadoraCol("parierg"))},
              temTransportadora),
        linha(80, {SegCen(11, [](const TNotaTexto &n) { return numNota("#,##0.00", n.quantidadeTotal) + QStringLiteral(" "); }),
                   SegCen(30, literalNota(QStringLiteral("Diversas"))), SegCen(24, literalNota(QStringLiteral("Diversas"))), SegBrancos(16),
                   SegCen(28, nfNum("nfpesob", "#,##0.00")), SegCen(19, nfNum("nfpesol", "#,##0.00"))}),
        linha(83, {SegEsq(41, folha), SegEsq(22, [](const TNotaTexto &n) { return QStringLiteral("Ped Cliente: ") + n.valor("pedcli"); })}),
        linha(0, {SegEsq(41,
                         [](const TNotaTexto &n) {
                             return n.nfInteiro("nfpvcarcod") > 0 ? QStringLiteral("Carregamento: ") + numNota("00000000", n.nfInteiro("nfpvcarcod")) : QString();
                         }),
                  SegEsq(20,
                         [](const TNotaTexto &n) {
                             // The label alone depends on the loading; the number after it is the
                             // invoice's in both cases.
                             return (n.nfInteiro("nfpvcarcod") > 0 ? QStringLiteral("Controle: ") : QStringLiteral("Num NF: ")) + numeroSerie(n);
                         })}),
        linha(0, {SegEsq(41, [](const TNotaTexto &n) { return QStringLiteral("Pedido Interno: ") + numNota("00000000", n.pedidoUltimoItem); }),
                  SegEsq(22, [](const TNotaTexto &n) { return QStringLiteral("Ped Remoto: ") + n.valor("remoto"); })}),
        linha(0, {SegEsq(41, [](const TNotaTexto &n) { return QStringLiteral("Cliente: ") + n.clienteTexto("parfan"); }), {0, 'n', false, valor("repnome")}}),
        linha(0, {SegEsq(41, [](const TNotaTexto &n) { return QStringLiteral("Tipo de Cobr.: ") + n.valor("tctdoc"); }), {0, 'n', false, valor("repcel")}}),
        linha(0, {SegTexto(QStringLiteral(" "))}),
        linha(0, {}),
    };
    // Covers the same rows as the totals, carrier and volumes of the final footer, with the sheet
    // number again on row 83.
    for (int numero : {70, 72, 75, 78, 80}) l.rodapeContinua.append(linhaAsteriscos(numero, 120));
    l.rodapeContinua.append(linha(83, {SegTexto(QStringLiteral(" ")), {0, 'n', false, folha}}));
    // Five lines plus the empty one below make six, as many as the final footer has after row 83,
    // so both kinds of sheet end at the same height.
    for (int i = 0; i < 5; ++i) l.rodapeContinua.append(linhaAsteriscos(0, 51));
    l.rodapeContinua.append(linha(0, {}));
    return l;
}

} // namespace

// Chooses between two forms by comparing the quantity with its own integer part: 12 gives "012",
// while 2,5 takes the decimal path.
QString QuantidadeFormulario(const Decimal &quantidade)
{
    if (quantidade == Decimal(static_cast<long long>(quantidade.parteInteira()))) return numNota("#000", quantidade);
    // Starts from four decimals and drops the trailing zeros, so "2,5000" becomes "2,5" and
    // "0,1250" becomes "0,125".
    QString t = quantidade.paraTextoBR(4, false);
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    return t;
}

// Returns a pointer to a static object, which the caller must not delete and which stays valid
// until the program ends. An unknown code gives nullptr, so the result has to be tested before
// use.
const TLayoutNotaTexto *LayoutNotaFiscalTexto15e16(int codigo)
{
    // Built on the first call, whatever the code, and reused afterwards. Waiting for that call
    // also means the file's items statement is already constructed when comum copies it, provided
    // no static initialiser elsewhere calls this function. Code 43 has its own object because the
    // description carries its code.
    static const TLayoutNotaTexto l15 = layout15(15);
    static const TLayoutNotaTexto l43 = layout15(43);
    static const TLayoutNotaTexto l16 = layout16();
    switch (codigo) {
    case 15: return &l15;
    case 43: return &l43;
    case 16: return &l16;
    default: return nullptr;
    }
}

// Code 43 has no entry of its own here; its description is obtained through
// LayoutNotaFiscalTexto15e16.
bool ImprimirNotaFiscalLayout15(const QList<int> &notas, const QString &impressora) { return ImprimirNotaFiscalLayoutTexto(15, notas, impressora); }
bool ImprimirNotaFiscalLayout16(const QList<int> &notas, const QString &impressora) { return ImprimirNotaFiscalLayoutTexto(16, notas, impressora); }
