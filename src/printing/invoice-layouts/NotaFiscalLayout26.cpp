/*
 * Describes a pre-printed invoice form as data for the invoice text engine, with an item query of
 * its own. preparar26 looks up texts of the order and the invoice and stores them in n.valores,
 * from which the header, the footer and antesDasNotas26 read them by key, so it has to run first.
 * It takes the order from the first item, so the row order of the item query decides whose data is
 * printed when items come from several orders. layout26 joins positions, widths and callbacks, and
 * LayoutNotaFiscalTexto26 hands the result out.
 */
#include "printing/invoice-layouts/NotaFiscalLayout26.h"

#include "printing/invoice-layouts/NotaFiscalLayouts15e16.h"
#include "printing/invoice-layouts/NotaFiscalLayouts19a21.h"
#include "printing/invoice-layouts/PlanoNotaTexto.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/LayoutTexto.h"

namespace {

using namespace PlanoNota;

// The left joins keep an item whose pro or gt row is missing, with empty texts in its place.
// totalvv is nfivv times the quantity, worked out here and not stored, so it can differ from nfivt
// by the discount. The aliases are the names that the item line asks for.
const QString kItensLayout26 = QStringLiteral(
    "select nfipprocod, coalesce(prodes, '') as prodes, coalesce(nfigtcst, '') as nfigtcst, coalesce(nfipuveun, '') as nfipuveun, "
    "coalesce(nfiqtde, 0) as nfiqtde, coalesce(nfivv, 0) as nfivv, coalesce(nfivv, 0) * coalesce(nfiqtde, 0) as totalvv, "
    "coalesce(nfialiqicms, 0) as nfialiqicms, coalesce(proref, '') as proref, coalesce(nfippcod, 0) as nfippcod, "
    "coalesce(nfigtcfopcod, 0) as nfigtcfopcod, coalesce(gtlegenda, '') as gtlegenda "
    "from nfi left join pro on procod = nfipprocod left join gt on nfigtcod = gtcod "
    "where nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3 order by prodes, nfiseq, nfipprocod");

void preparar26(TNotaTexto &n)
{
    lerPlanoDoPedido(n);
    // Stays 0 when the invoice has no items. kItensLayout26 sorts by description first, so with
    // several orders this is the order of the item whose description comes first, not of the
    // lowest nfiseq.
    int pedido = 0;
    if (n.itens && !n.itens->vazia()) {
        n.itens->primeiro();
        pedido = n.itens->inteiro(QStringLiteral("nfippcod"));
    }
    // The left join on tc lets an order without a matching tc row still give parfan. When no order
    // is found, the list is empty and both values come from invalid QVariants.
    const QVariantList p = SelecionarValor(QStringLiteral("select coalesce(parfan, ''), coalesce(tcdes, '') from pv join par on pvparcod = parcod "
                                                          "left join tc on tccod = pvtccod where pvcod = :0 and pvempparcod = :1"),
                                           QVariantList{pedido, n.nfInteiro("nfempparcod")})
                               .toList();
    n.valores.insert(QStringLiteral("repfan"), ValorTexto(p.value(0)));
    n.valores.insert(QStringLiteral("tcdes"), ValorTexto(p.value(1)));
    n.valores.insert(QStringLiteral("hsai"), ValorTexto(SelecionarValor(QStringLiteral("select coalesce(to_char(nfhsai, 'HH24:MI:SS'), '') from nf where nfcod = :0"),
                                                                        n.nfInteiro("nfcod"))));
    // Uses nfivv, the price shown on the item lines, so the printed item totals less this discount
    // give the sum of nfivt: 10 units at 12.00 and an nfivt of 114.00 leave 6.00.
    n.valores.insert(QStringLiteral("desconto"),
                     ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(sum(nfiqtde * nfivv), 0) - coalesce(sum(nfivt), 0) from nfi "
                                                                 "where nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3"),
                                                  chaveNota(n)))
                         .paraTexto());
}

// with a discount: an empty line, the discount and a line of one blank; else one blank
QStringList antesDasNotas26(const TNotaTexto &n)
{
    const Decimal desconto = Decimal::deTexto(n.valor("desconto"));
    if (!(desconto > Decimal())) return {QStringLiteral(" ")};
    // The widths 113 + 19 = 132 equal those of an item line (14 + 65 + 5 + 3 + 7 + 19 + 19), whose
    // last column is totalvv.
    return {QString(),
            AlinharTexto(QStringLiteral(" Desconto : "), 113, QStringLiteral("d"), true) + AlinharTexto(numNota("##,##0.00", desconto), 19, QStringLiteral("d"), true),
            QStringLiteral(" ")};
}

TSegmentoNota texto26(std::function<QString(const TNotaTexto &)> f) { return {0, 'n', false, std::move(f)}; }

TLayoutNotaTexto layout26()
{
    TLayoutNotaTexto l;
    l.codigo = 26;
    // The 14 bytes include a zero in third place, hence the explicit length. The last byte, X, is
    // the argument of ESC C and sets a page of 88 lines; it has to change if the form's length
    // does.
    l.preparo = QByteArray("\x1bx\x00\x1bP\x1b\x0f\x1b" "0\x1b" "9\x1b" "CX", 14);
    l.arquivo = QStringLiteral("Nota.txt");
    l.marcaNoArquivo = false;
    l.avancoNotaNoArquivo = false;
    l.avancoQuebraNoArquivo = false;
    l.editorAntesMensagem = true;
    l.margem = 0;
    l.folgaQuebra = 2;
    l.linhaMarca = 54;
    l.marcaItens = l.marcaNotas = marcaContinua(119);
    l.linhaItens = l.linhaNotas = 22;
    l.observacao = TObservacaoNota::SoDevolucao;
    l.mensagensFiscais = TMensagensFiscaisNota::TodasOuFornecedor;
    l.larguraNotas = 136;
    l.linhasAntesNotas = antesDasNotas26;
    // Yields at most one order note even when the items come from several orders: of the notes A
    // and B only A is printed, the first in sort order. Notes are cut to 255 characters, and a
    // null or absent one adds no line. The parameters start with the party here, not with the
    // invoice number as in the other queries.
    l.notasFinais = [](const TNotaTexto &n) {
        const QVariant obs = SelecionarValor(QStringLiteral("select distinct cast(pvobs as varchar(255)) from pv join nfi on pvcod = nfippcod "
                                                            "and nfinfparcod = :0 and nfinfnum = :1 and nfinfserie = :2 and nfinfempparcod = :3 "
                                                            "order by 1 limit 1"),
                                             QVariantList{n.nfInteiro("nfparcod"), n.nfInteiro("nfnum"), n.nfTexto("nfserie"), n.nfInteiro("nfempparcod")});
        return obs.isValid() && !obs.isNull() ? QStringList{ValorTexto(obs)} : QStringList{};
    };
    l.parcelasCabem = -1;
    l.consultaItens = kItensLayout26;
    l.preparar = preparar26;
    l.cabecalho = {
        linha(1, {SegDir(135, nfNum("nfnum", "000000"))}),
        linha(2, {texto26([](const TNotaTexto &n) { return QString(n.nfTexto("opnfnat") == QLatin1String("E") ? 103 : 87, QLatin1Char(' ')) + QStringLiteral("X"); })}),
        // the line spacing for the lines up to 8 (set before line 3, also in the file)
        linha(3, {controle(QByteArray("\x1b" "3\x1b", 3)), SegTexto(QStringLiteral(" "))}),
        linha(8, {SegEsq(39, nfCol("opnfdes")), SegCen(7, [](const TNotaTexto &n) { return n.cfop; }), controle(QByteArray("\x1b" "0", 2))}),
        linha(12, {SegEsq(70, clienteCol("pardes")), SegCen(14, clienteCol("cliparcod")), SegCen(33, cnpjCliente()), SegDir(18, dataNf("nfdemi"))}),
        linha(15, {SegEsq(68, clienteCol("cliruaent")), SegCen(29, clienteCol("clibaient")), SegCen(20, clienteCol("clicepent")), SegDir(18, dataNf("nfdsai"))}),
        linha(18, {SegEsq(50, clienteCol("mundes")), SegCen(28, clienteCol("clifoneent")), SegCen(6, clienteCol("munufsigla")), SegCen(33, clienteCol("parierg")),
                   SegDir(18, valorLayout("hsai"))}),
    };
    l.item = {linha(0, {SegEsq(14, itemCol("proref")), SegEsq(65, itemCol("prodes")), SegEsq(5, itemCol("nfigtcst")), SegEsq(3, itemCol("nfipuveun")),
                        SegDir(7, [](const TNotaTexto &n) { return QuantidadeFormulario(n.itemDecimal("nfiqtde")); }), SegDir(19, itemNum("nfivv", "#,##0.00")),
                        SegDir(19, itemNum("totalvv", "#,##0.00"))})};
    // Shared by the two footers, so the customer and the invoice number also appear on the stub of
    // a page that continues.
    const TLinhaNota canhoto = linha(83, {SegBrancos(29), SegEsq(95, [](const TNotaTexto &n) { return clienteComCodigo(n, "parfan"); }),
                                          SegDir(10, nfNum("nfnum", "000000"))});
    // The amounts use the same total width on both totals lines: 19 + 31 + 29 + 29 + 26 and 25 +
    // 25 + 29 + 29 + 26 are each 134. The return line is bound to temDevolucao because its label
    // would otherwise be printed with no return to name.
    l.rodape = {
        totais(60, {{19, "nfbcicms"}, {31, "nfvicms"}, {29, "nfbcicmssub"}, {29, "nfvicmssub"}, {26, "nfvp"}}),
        totais(63, {{25, "nfvf"}, {25, "nfvs"}, {29, "nfvodesp"}, {29, "nfvipi"}, {26, "nfvc"}}),
        linha(67, {SegEsq(66, transportadoraCol("pardes")), SegDir(15, freteSeg()), SegBrancos(19), SegBrancos(6), SegCen(29, cnpjTransportadora())}),
        linha(69, {SegEsq(66, [](const TNotaTexto &n) { return n.transportadoraTexto("parrua") + QStringLiteral(" ") + n.transportadoraTexto("parbai"); }),
                   SegCen(34, transportadoraCol("mundes")), SegCen(6, transportadoraCol("munufsigla")), SegCen(29, transportadoraCol("parierg"))}),
        linha(71, {SegCen(21, quantidadeTotal("#,##0.00")), SegCen(27, literalNota(QStringLiteral("Diversas"))), SegCen(23, literalNota(QStringLiteral("Diversas"))),
                   SegBrancos(22), SegCen(22, nfNum("nfpesob", "#,##0.00")), SegCen(22, nfNum("nfpesol", "#,##0.00"))}),
        linha(74, {SegBrancos(12), SegEsq(18, folha), SegBrancos(2),
                   SegEsq(18, [](const TNotaTexto &n) { return QStringLiteral("Car.: ") + numNota("#0000", n.nfInteiro("nfpvcarcod")); }), SegBrancos(2),
                   SegEsq(18, [](const TNotaTexto &n) { return QStringLiteral("Ped.Cli.: ") + n.pedido.pedidoCliente; })}),
        linha(0, {SegEsq(35, [](const TNotaTexto &n) { return QStringLiteral("Pg: ") + n.valor("ppdes"); }), SegBrancos(2),
                  SegEsq(35, [](const TNotaTexto &n) { return QStringLiteral("Cob: ") + n.valor("tcdes"); })}),
        linha(0, {SegEsq(35, [](const TNotaTexto &n) { return QStringLiteral("Fantasia: ") + n.clienteTexto("parfan"); }), SegBrancos(1),
                  SegEsq(35, [](const TNotaTexto &n) { return QStringLiteral("Vend: ") + n.valor("repfan"); })}),
        linha(0, {SegEsq(72, [](const TNotaTexto &n) {
                   return QStringLiteral("Dev.NF: ") + numNota("#000000", n.nfInteiro("nfdevnum")) + QStringLiteral("-") + n.nfTexto("nfdevserie");
               })},
              temDevolucao),
        canhoto,
    };
    for (int numero : {60, 63, 67, 69, 71}) l.rodapeContinua.append(linhaAsteriscos(numero, 134));
    l.rodapeContinua.append(linha(74, {SegBrancos(12), SegEsq(60, folha)}));
    for (int i = 0; i < 3; ++i) l.rodapeContinua.append(linhaAsteriscos(0, 72));
    l.rodapeContinua.append(canhoto);
    return l;
}

} // namespace

// The description is built once and shared by later calls, so callers must neither delete it nor
// expect a copy.
const TLayoutNotaTexto *LayoutNotaFiscalTexto26(int codigo)
{
    static const TLayoutNotaTexto l26 = layout26();
    return codigo == 26 ? &l26 : nullptr;
}

bool ImprimirNotaFiscalLayout26(const QList<int> &notas, const QString &impressora) { return ImprimirNotaFiscalLayoutTexto(26, notas, impressora); }
