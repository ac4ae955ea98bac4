/*
 * Describes invoice forms 22, 23, 27, 28, 29 and 30 as data for the invoice text engine and looks
 * them up by code. Each builder sets the form's measures, then its header, item row, full footer
 * and continued footer, taking what several forms share from the helpers at the top. Where a form
 * needs more than the engine reads, its preparar function queries it once per invoice and stores
 * it as text in the invoice's valores; the segments and line conditions read it back by key. The
 * key written and the key read must therefore match. Printing goes through the run shared by the
 * other invoice forms.
 */
#include "printing/invoice-layouts/NotaFiscalLayouts22a30.h"

#include "printing/invoice-layouts/NotaFiscalLayouts19a21.h"
#include "printing/invoice-layouts/PlanoNotaTexto.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/output/LayoutTexto.h"
#include "framework/text/Acentos.h"
#include "framework/text/ArredondamentoValores.h"

namespace {

using namespace PlanoNota;

// Control bytes placed inside a line with controle(); they add no column to the widths. These
// constants are read when the descriptions are first built, so the lookup must not be called while
// another unit's globals are still being initialised, or they could still be empty.
const QByteArray kSO("\x0e", 1);
const QByteArray kDC4("\x14", 1);

// The route of the customer's locality ("0000" when it has none).
void lerRota(TNotaTexto &n)
{
    // The locality comes as text, and toInt turns a blank into 0, a code that is looked up like
    // any other; with no row found the route is 0.
    const int rota = ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(locrotacod, 0) from loc where loccod = :0"),
                                                  n.clienteTexto("cliloccod").toInt()));
    // Stored already formatted, because valores holds text; the headers of 23 and 29 print it with
    // valorLayout("rota").
    n.valores.insert(QStringLiteral("rota"), numNota("#0000", rota));
}

// The first instalment's charge type description and value; marks whether the invoice has any.
void lerPrimeiraParcela(TNotaTexto &n)
{
    // (a missing row reads as empty values: the first column tells)
    const QVariantList v = SelecionarValor(QStringLiteral("select 1, coalesce(tcdes, ''), coalesce(cprpgv, 0) from cpr join cprpg on cprtipo = 'CRC' "
                                                          "and cprdocnum = :0 and cprdocserie = :1 and cprparcod = :2 and cprempparcod = :3 "
                                                          "and cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod and cprpgsta <> 'D' "
                                                          "join tc on tccod = cprpgtccod order by cprpgcprcod, cprpgcod limit 1"),
                                           chaveNota(n))
                               .toList();
    // The literal 1 in the first column is the only sure sign that a row came back, since
    // description and value are coalesced and may be empty or zero on a real instalment. It is
    // kept as "S" or as an empty text.
    n.valores.insert(QStringLiteral("temParcela"), ValorInteiro(v.value(0)) == 1 ? QStringLiteral("S") : QString());
    n.valores.insert(QStringLiteral("tcdes"), ValorTexto(v.value(1)));
    // The value is stored as the decimal's plain text, not formatted for print, so that layout 29
    // can turn it back into a Decimal and compute the discount.
    n.valores.insert(QStringLiteral("cprpgv"), ValorDecimal(v.value(2)).paraTexto());
}
// Meaningful only after lerPrimeiraParcela has run for the same invoice; it serves both as a line
// condition and inside the lambdas.
bool temParcela(const TNotaTexto &n) { return !n.valor("temParcela").isEmpty(); }

// Reads the order number from the item row that is current when the line is printed, so the header
// shows the order of whichever item the query stands on.
QString pedidoDoItem(const TNotaTexto &n) { return numNota("#0000", n.itemDecimal("nfippcod")); }
QString representante(const TNotaTexto &n) { return numNota("#0000", n.pedido.representante); }

// What 23, 28 and 29 share: printed to "Nota.txt" with no form feeds in the file, the editor
// before the message; the notes are the observation on returns, the items' tax messages (the
// supplier's on returns), the company's message, an empty line in front.
void formularioLongo(TLayoutNotaTexto &l, int largura)
{
    // These settings overwrite what the description held before, so a form that needs something
    // different must set it after this call.
    l.arquivo = QStringLiteral("Nota.txt");
    l.avancoNotaNoArquivo = false;
    l.avancoQuebraNoArquivo = false;
    // Makes the print run write and open the file through AbrirSaidaTexto and not hand the path
    // back for later.
    l.editorAntesMensagem = true;
    l.observacao = TObservacaoNota::SoDevolucao;
    l.mensagensFiscais = TMensagensFiscaisNota::TodasOuFornecedor;
    l.removerAcentosNotas = false;
    l.larguraNotas = largura;
    l.linhaEmBrancoAntesNotas = true;
}

// 23 and 29: the long form with the mark on line 53, the usual items and one instalment.
TLayoutNotaTexto formulario23e29(int codigo, const QByteArray &preparo, QList<int> linhasSO, int folga, int linhaItens, int linhaNotas, int larguraNotas)
{
    // Gathers what the two forms have in common and takes the rest as parameters. The caller still
    // has to add preparar, the header, the item row and both footers.
    TLayoutNotaTexto l;
    l.codigo = codigo;
    l.preparo = preparo;
    // These are the lines that carry the invoice number: 2 and 82 in form 23, 1 and 83 in form 29,
    // once in the header and once in the stub. Moving the number to another line means changing
    // this list as well.
    l.linhasSO = std::move(linhasSO);
    l.folgaQuebra = folga;
    l.linhaMarca = 53;
    l.marcaItens = marcaContinua(119);
    l.marcaNotas = marcaContinua(105);
    l.linhaItens = linhaItens;
    l.linhaNotas = linhaNotas;
    formularioLongo(l, larguraNotas);
    l.consultaItens = ConsultaItensNotaTexto();
    // The forms have room in their header for the first instalment only and define no instalment
    // grid. The registration uses this 1 as the limit named in the warning.
    l.parcelasCabem = 1;
    return l;
}

// What 23 and 29 read first: the contact, the order's plan, the route and the first instalment.
void lerPedidoEParcela(TNotaTexto &n)
{
    // The two readers of contact and plan are also used alone by form 28; the route and the first
    // instalment belong to 23 and 29. Form 29 continues from the results of this call, so it has
    // to come first in its preparar.
    lerContato(n);
    lerPlanoDoPedido(n);
    lerRota(n);
    lerPrimeiraParcela(n);
}

// The stub of 23, 28 and 29: the customer's trade name and the invoice number.
QList<TLinhaNota> canhotoLongo(int linhaFantasia, int linhaNumero, int larguraNumero)
{
    // The number's width depends on the form: 23 and 29, which list its line in linhasSO, pass 67,
    // while 28 passes 132. Callers keep the result and append it to both footers, so continued
    // sheets have a complete stub.
    return {linha(linhaFantasia, {SegBrancos(29), SegEsq(80, [](const TNotaTexto &n) { return clienteComCodigo(n, "parfan"); })}),
            linha(linhaNumero, {SegDir(larguraNumero, nfNum("nfnum", "000000"))})};
}

// The lines under the footer of 23, 28 and 29 naming the loading, the trade name, the
// customer's order and the contact, each made by linhaExtra.
QList<TLinhaNota> linhasDoPedido(const std::function<TLinhaNota(TValorNota)> &linhaExtra)
{
    // The texts are fixed here and the placing is left to the caller: 28 puts them at the left
    // edge in 56 columns, 23 after 60 blanks in 53, and 29 after 58 blanks in 60. The contact is
    // read from valores, so lerContato must have run.
    return {linhaExtra([](const TNotaTexto &n) { return QStringLiteral("Car.: ") + numNota("#0000", n.nfInteiro("nfpvcarcod")); }),
            linhaExtra([](const TNotaTexto &n) { return QStringLiteral("Fantasia: ") + n.clienteTexto("parfan"); }),
            linhaExtra([](const TNotaTexto &n) { return QStringLiteral("Ped.Cli.: ") + n.pedido.pedidoCliente; }),
            linhaExtra([](const TNotaTexto &n) { return QStringLiteral("Contato: ") + n.valor("clicontato"); })};
}

// A value after a margin of blanks (23 and 29 print their page and extra lines so).
TLinhaNota linhaAoLado(int numero, int margem, int largura, TValorNota valor, std::function<bool(const TNotaTexto &)> quando = {})
{
    // The value starts in column margem + 1 and the line takes margem + largura columns. Without
    // quando the line has no condition.
    return linha(numero, {SegBrancos(margem), SegEsq(largura, std::move(valor))}, std::move(quando));
}

// The footer of a continued 22, 23, 28, 29 or 30: asterisks over the totals, the page (after the
// margin, when there is one), lines of stars in place of the extra lines, then the stub.
void rodapeContinuaEstrelas(TLayoutNotaTexto &l, std::initializer_list<int> linhasTotais, int larguraTotais, int linhaFolha, int margem, int larguraFolha,
                            int linhasEstrelas, int larguraEstrelas, const QList<TLinhaNota> &canhoto)
{
    for (int numero : linhasTotais) l.rodapeContinua.append(linhaAsteriscos(numero, larguraTotais));
    l.rodapeContinua.append(margem > 0 ? linhaAoLado(linhaFolha, margem, larguraFolha, folha) : linha(linhaFolha, {SegEsq(larguraFolha, folha)}));
    // A count of 0, as in form 22, adds no row. The rows have number 0, like the extra lines they
    // replace, and with a margin they start in the same column as the page number.
    for (int i = 0; i < linhasEstrelas; ++i)
        l.rodapeContinua.append(margem > 0 ? linha(0, {SegBrancos(margem), SegTexto(estrelas(larguraEstrelas))}) : linhaAsteriscos(0, larguraEstrelas));
    l.rodapeContinua += canhoto;
}

// ---- layout 28 ---------------------------------------------------------------------------

// The items described by the product's segment and the sub-segment of the item's unit; every
// item prints, whatever register row is missing (the brand is not printed and not read).
const QString kItensLayout28 = QStringLiteral(
    "select nfipprocod, coalesce(proref, '') as proref, "
    "cast(coalesce(segdes, '') || ' ' || coalesce(ssegdes, '') as varchar(254)) as prodes, "
    "coalesce(nfigtcst, '') as nfigtcst, coalesce(nfipuveun, '') as nfipuveun, coalesce(nfiqtde, 0) as nfiqtde, "
    "case when coalesce(nfiqtde, 0) = 0 then 0 else coalesce(nfivt, 0) / nfiqtde end as vun, coalesce(nfivt, 0) as nfivt, "
    "coalesce(nfialiqicms, 0) as nfialiqicms, coalesce(nfippcod, 0) as nfippcod, coalesce(nfigtcfopcod, 0) as nfigtcfopcod, "
    "coalesce(gtlegenda, '') as gtlegenda "
    "from nfi left join pro on procod = nfipprocod left join seg on segcod = prosegcod "
    "left join sseg on ssegcod = nfipuvessegcod left join gt on nfigtcod = gtcod "
    "where nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3 order by 3, nfiseq, nfipprocod");

TLayoutNotaTexto layout28()
{
    TLayoutNotaTexto l;
    l.codigo = 28;
    // Fifteen bytes with a NUL in third place, so the length is required. The breaks before "0"
    // and "CD" stop the hex escape from taking those characters as further digits.
    l.preparo = QByteArray("\x1bx\x00\x1bP\x1b\x0f\x1b" "0\x1b" "CD\x1bJ\x0b", 15);
    l.folgaQuebra = 1;
    l.linhaMarca = 31;
    l.marcaItens = marcaContinua(105);
    l.linhaItens = 22;
    l.linhaNotas = 22;
    formularioLongo(l, 136);
    // The built description is given the name prodes, so the item row reads it like any other
    // form's. The left joins keep an item whose product, segment or group row is missing. A
    // quantity of 0 gives a unit value of 0 and avoids a division error in the database; "order by
    // 3" sorts by the built description.
    l.consultaItens = kItensLayout28;
    l.preparar = [](TNotaTexto &n) {
        lerContato(n);
        lerPlanoDoPedido(n);
        // the company's SIF text when an item's product is marked for federal inspection
        const int sif = ValorInteiro(SelecionarValor(QStringLiteral("select count(nfipprocod) from nfi join est on estsif = 'S' and nfipprocod = estprocod "
                                                                    "and nfinfempparcod = estempparcod where nfinfnum = :0 and nfinfserie = :1 "
                                                                    "and nfinfparcod = :2 and nfinfempparcod = :3"),
                                                     chaveNota(n)));
        // The company's text is queried only when the count is above 0. Otherwise an empty text is
        // stored, and the footer line that prints it has a condition on exactly that, so it leaves
        // no blank line behind.
        n.valores.insert(QStringLiteral("sif"), sif > 0 ? ValorTexto(SelecionarValor(QStringLiteral("select coalesce(confsif, '') from conf where confempparcod = :0"),
                                                                                    n.nfInteiro("nfempparcod")))
                                                        : QString());
    };
    l.cabecalho = {
        linha(4, {SegBrancos(80), marcaNatureza(14), SegDir(38, nfNum("nfnum", "000000"))}),
        linha(11, {SegEsq(41, nfCol("opnfdes")), SegCen(9, [](const TNotaTexto &n) { return n.cfop; }),
                   SegCen(29, [](const TNotaTexto &n) { return n.substituto; })}),
        linha(14, {SegEsq(79, [](const TNotaTexto &n) { return clienteComCodigo(n, "pardes"); }), SegCen(32, cnpjCliente()), SegDir(24, dataNf("nfdemi"))}),
        linha(16, {SegEsq(61, clienteCol("cliruaent")), SegCen(32, clienteCol("clibaient")), SegCen(18, clienteCol("clicepent")),
                   SegDir(24, dataNf("nfdsai"))}),
        linha(18, {SegEsq(42, clienteCol("mundes")), SegCen(32, clienteCol("clifoneent")), SegCen(5, clienteCol("munufsigla")),
                   SegCen(32, clienteCol("parierg"))}),
    };
    // 12+62+8+7+8+14+19+6 = 136 columns, the width given to the notes, so items and notes share
    // the same right edge.
    l.item = {linha(0, {SegEsq(12, itemCol("nfipprocod")), SegEsq(62, itemCol("prodes")), SegCen(8, itemCol("nfigtcst")), SegCen(7, itemCol("nfipuveun")),
                        SegDir(8, itemNum("nfiqtde", "#0.000")), SegDir(14, itemNum("vun", "#,##0.00")), SegDir(19, itemNum("nfivt", "#,##0.00")),
                        SegDir(6, itemNum("nfialiqicms", "#0.00"))})};
    const QList<TLinhaNota> fim = canhotoLongo(61, 62, 132);
    // Both rows of totals use the widths 24, 25, 26, 26 and 34, 135 columns in all, which keeps
    // their amounts in line.
    l.rodape = {
        totais(34, {{24, "nfbcicms"}, {25, "nfvicms"}, {26, "nfbcicmssub"}, {26, "nfvicmssub"}, {34, "nfvp"}}),
        totais(36, {{24, "nfvf"}, {25, "nfvs"}, {26, "nfvodesp"}, {26, "nfvipi"}, {34, "nfvc"}}),
        linha(40, {SegEsq(60, transportadoraCol("pardes")), SegDir(14, freteSeg()), SegBrancos(16), SegBrancos(6), SegCen(40, cnpjTransportadora())}),
        linha(42, {SegEsq(60, [](const TNotaTexto &n) { return n.transportadoraTexto("parrua") + QStringLiteral(" ") + n.transportadoraTexto("parbai"); }),
                   SegCen(30, transportadoraCol("mundes")), SegCen(6, transportadoraCol("munufsigla")), SegCen(40, transportadoraCol("parierg"))}),
        linha(44, {SegCen(12, quantidadeTotal("#,##0.00")), SegCen(22, literalNota(QStringLiteral("Diversas"))), SegCen(26, literalNota(QStringLiteral("Diversas"))),
                   SegBrancos(22), SegCen(31, nfNum("nfpesob", "#,##0.00")), SegCen(23, nfNum("nfpesol", "#,##0.00"))}),
        linha(47, {SegEsq(56, folha)}),
    };
    l.rodape += linhasDoPedido([](TValorNota valor) { return linha(0, {SegEsq(56, std::move(valor))}); });
    // Up to eight extra lines follow the page: four from linhasDoPedido and these four, of which
    // the last two depend on their conditions. The continued footer has eight rows of stars for
    // them.
    l.rodape += QList<TLinhaNota>{
        linha(0, {SegEsq(56, [](const TNotaTexto &n) { return QStringLiteral("F.Pgto: ") + n.valor("ppdes"); })}),
        linha(0, {SegEsq(56, [](const TNotaTexto &n) { return QStringLiteral("Cob: ") + n.valor("tctdoc"); })}),
        linha(0, {SegEsq(56, valorLayout("sif"))}, [](const TNotaTexto &n) { return !n.valor("sif").isEmpty(); }),
        linha(0, {SegEsq(56, devolucao)}, temDevolucao),
    };
    l.rodape += fim;
    // The five numbers are the lines of the full footer that hold totals, carrier and volumes;
    // keep the two lists alike when a line moves.
    rodapeContinuaEstrelas(l, {34, 36, 40, 42, 44}, 132, 47, 0, 53, 8, 56, fim);
    return l;
}

// ---- layout 30 ---------------------------------------------------------------------------

TLayoutNotaTexto layout30()
{
    // The only form of this unit that prints two instalments side by side and has its file opened
    // after the closing message. Its lines are built for about 99 columns, against more than 130
    // in the others.
    TLayoutNotaTexto l;
    l.codigo = 30;
    // Eleven bytes, the third of them NUL; a string without its length would be cut there.
    l.preparo = QByteArray("\x1bx\x00\x1bM\x1b\x12\x1b" "0\x1bO", 11);
    l.arquivo = QStringLiteral("Notas.txt");
    l.avancoNotaNoArquivo = true;
    l.avancoQuebraNoArquivo = true;
    // Being false, it lets the print run write "Notas.txt" itself and hand the path back to the
    // registered callback, which opens it after the message.
    l.editorAntesMensagem = false;
    l.margem = 18;
    l.inicioCabecalho = QByteArray("\x1bJ\x0c", 3);
    l.inicioCabecalhoNoArquivo = true;
    l.folgaQuebra = 1;
    l.linhaMarca = 53;
    l.marcaItens = marcaContinua(84);
    l.marcaNotas = marcaContinua(73);
    l.linhaItens = 26;
    l.linhaNotas = 26;
    l.separadorAposItens = true;
    l.observacao = TObservacaoNota::Sempre;
    l.mensagensFiscais = TMensagensFiscaisNota::Nenhuma;
    l.removerAcentosNotas = true;
    l.larguraNotas = 99;
    l.consultaItens = ConsultaItensNotaTexto();
    // the list of the invoice's CFOPs when it has more than one
    l.preparar = [](TNotaTexto &n) {
        // The text "Diversos" in cfop is the sign that the items have more than one CFOP. For any
        // other value nothing is stored, and the header already shows the single code.
        if (n.cfop != QLatin1String("Diversos")) return;
        const auto q = AbrirConsulta(QStringLiteral("select distinct nfigtcfopcod from nfi where nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 "
                                                    "and nfinfempparcod = :3 order by 1"),
                                     chaveNota(n));
        QStringList cfops;
        // Distinct codes in ascending order, joined by a slash: 5101 and 5102 give "CFOP:
        // 5101/5102". The footer gives this text 25 columns, which four codes of four digits fill
        // exactly: 6 + 16 + 3.
        for (q->primeiro(); !q->eof(); q->proximo()) cfops << QString::number(ValorInteiro(q->valor(0)));
        n.valores.insert(QStringLiteral("cfops"), QStringLiteral("CFOP: ") + cfops.join(u'/'));
    };
    // Makes a reader for one customer column that passes the text through limpo. The lambda keeps
    // only the pointer, so the column name must be a string literal or something else that lives
    // as long as the description.
    const auto limpoCol = [](const char *coluna) { return [coluna](const TNotaTexto &n) { return limpo(n.clienteTexto(coluna)); }; };
    l.cabecalho = {
        linha(2, {controle(kSO), SegDir(50, nfNum("nfnum", "000000")), controle(kSO)}),
        linha(4, {controle(kSO), SegBrancos(32), marcaNatureza(6), controle(kDC4)}),
        linha(10, {SegEsq(35, nfCol("opnfdes")), SegCen(7, [](const TNotaTexto &n) { return n.cfop; }),
                   SegCen(20, [](const TNotaTexto &n) { return n.substituto; })}),
        linha(13, {SegEsq(62, [](const TNotaTexto &n) { return limpo(clienteComCodigo(n, "pardes")); }), SegCen(23, cnpjCliente()),
                   SegDir(14, dataNf("nfdemi"))}),
        linha(15, {SegEsq(56, limpoCol("cliruaent")), SegCen(20, limpoCol("clibaient")), SegDir(9, clienteCol("clicepent")), SegBrancos(14)}),
        linha(17, {SegEsq(35, limpoCol("mundes")), SegCen(22, clienteCol("clifoneent")), SegCen(5, clienteCol("munufsigla")),
                   SegCen(23, clienteCol("parierg")), SegBrancos(14)}),
    };
    // Two instalments on each of two lines, so four fit; the registration multiplies the same two
    // numbers for its warning. One group is 15 + 17 + 17 + 1 = 50 columns, the last a blank that
    // parts it from its neighbour.
    l.parcelas.linha = 20;
    l.parcelas.porLinha = 2;
    l.parcelas.maxLinhas = 2;
    l.parcelas.grupo = {SegDir(15, [](const TNotaTexto &n) { return numNota("#000", n.parcelaDecimal("cprpgcod")); }),
                        SegDir(17, [](const TNotaTexto &n) { return dataNota(n.parcelaData("cprpgdvenc")); }),
                        SegDir(17, [](const TNotaTexto &n) { return numNota("#,##0.00 ", n.parcelaDecimal("cprpgv")); }), SegTexto(QStringLiteral(" "))};
    // The product code is read as a number and padded with zeros to eight digits, so 123 prints as
    // 00000123. It fills a field of nine and is followed by one blank.
    l.item = {linha(0, {SegDir(9, itemNum("nfipprocod", "#00000000")), SegTexto(QStringLiteral(" ")), SegEsq(53, itemCol("prodes")),
                        SegDir(3, itemCol("nfigtcst")), SegDir(4, itemCol("nfipuveun")), SegDir(8, itemNum("nfiqtde", "#000")),
                        SegDir(9, itemNum("vun", "#,##0.00")), SegDir(9, itemNum("nfivt", "#,##0.00")), SegDir(4, itemNum("nfialiqicms", "#00"))})};
    // The stub is a single line here, with SO and DC4 set around the number alone so that the
    // customer's name keeps the normal type.
    const QList<TLinhaNota> fim = {
        linha(81, {SegBrancos(14), SegEsq(70, [](const TNotaTexto &n) { return clienteComCodigo(n, "pardes"); }), controle(kSO),
                   SegDir(8, nfNum("nfnum", "000000")), controle(kDC4)}),
    };
    const auto carga = [](const TNotaTexto &n) { return n.nfInteiro("nfpvcarcod") > 0; };
    l.rodape = {
        totais(56, {{19, "nfbcicms"}, {20, "nfvicms"}, {20, "nfbcicmssub"}, {18, "nfvicmssub"}, {21, "nfvp"}}),
        totais(58, {{19, "nfvf"}, {20, "nfvs"}, {20, "nfvodesp"}, {18, "nfvipi"}, {21, "nfvc"}}),
        linha(61, {SegEsq(51, [](const TNotaTexto &n) { return limpo(n.transportadoraTexto("pardes")); }), SegDir(10, freteSeg()), SegBrancos(13),
                   SegBrancos(4), SegCen(21, cnpjTransportadora())}),
        linha(63, {SegEsq(51, [](const TNotaTexto &n) { return limpo(n.transportadoraTexto("parrua") + QStringLiteral(", ") + n.transportadoraTexto("parbai")); }),
                   SegCen(23, [](const TNotaTexto &n) { return limpo(n.transportadoraTexto("mundes")); }), SegCen(4, transportadoraCol("munufsigla")),
                   SegCen(21, transportadoraCol("parierg"))}),
        linha(65, {SegEsq(16, quantidadeTotal("#,##0")), SegCen(18, literalNota(QStringLiteral("Diversas"))), SegCen(12, literalNota(QStringLiteral("Diversas"))),
                   SegBrancos(19), SegCen(17, nfNum("nfpesob", "#,##0.00")), SegCen(17, nfNum("nfpesol", "#,##0.00"))}),
        // within a loading the page numbers are separated by " / "
        linha(68, {SegTexto(QStringLiteral(" ")),
                   SegEsq(18, [carga](const TNotaTexto &n) { return folhaCom(n, carga(n) ? QStringLiteral(" / ") : QStringLiteral("/")); }),
                   SegEsq(25, [carga](const TNotaTexto &n) {
                       // The label stays when there is no loading and only the number is missing,
                       // so the line keeps its look.
                       return QStringLiteral("No Carga: ") + (carga(n) ? numNota("#0000", n.nfInteiro("nfpvcarcod")) : QString());
                   })}),
        linha(0, {SegEsq(18, [](const TNotaTexto &n) { return QStringLiteral(" Pedido: ") + numNota("#0000", n.pedidoUltimoItem); }),
                  SegEsq(25, valorLayout("cfops"))}),
        linha(0, {{0, 'n', false, [](const TNotaTexto &n) { return QStringLiteral(" Data Ped: ") + n.pedido.data; }}}),
        linha(0, {SegEsq(39, [](const TNotaTexto &n) { return limpo(QStringLiteral(" Fantasia: ") + n.clienteTexto("parfan")); })}),
        linha(0, {SegEsq(39, [](const TNotaTexto &n) { return limpo(QStringLiteral(" Vendedor: ") + n.pedido.nome); })}),
        linha(0, {{0, 'n', false, [](const TNotaTexto &n) { return QStringLiteral(" Cel.: ") + n.pedido.celular; }}}),
        linha(0, {{0, 'n', false, [](const TNotaTexto &n) { return QStringLiteral(" Ped.Cli: ") + n.pedido.pedidoCliente; }}}),
        linha(0, {{0, 'n', false, [](const TNotaTexto &n) { return QStringLiteral(" ") + devolucao(n); }}}, temDevolucao),
    };
    l.rodape += fim;
    rodapeContinuaEstrelas(l, {56, 58, 61, 63, 65}, 99, 68, 0, 25, 7, 39, fim);
    return l;
}

// ---- layout 23 ---------------------------------------------------------------------------

TLayoutNotaTexto layout23()
{
    // Seventeen bytes with a NUL inside, hence the length. The 2 and 82 that follow are the lines
    // where the header and the stub print the invoice number.
    TLayoutNotaTexto l = formulario23e29(23, QByteArray("\x1bx\x00\x1bP\x1b\x0f\x1b" "0\x1b" "9\x1b" "CX\x1bJ\x09", 17), {2, 82}, 2, 32, 32, 136);
    l.preparar = [](TNotaTexto &n) {
        lerPedidoEParcela(n);
        n.valores.insert(QStringLiteral("fone"), ValorTexto(SelecionarValor(QStringLiteral("select coalesce(parfone, '') from par where parcod = :0"),
                                                                            n.nfInteiro("nfempparcod"))));
    };
    const TSegmentoNota branco{1, 'n', false, [](const TNotaTexto &) { return QStringLiteral(" "); }};
    l.cabecalho = {
        linha(2, {SegDir(67, nfNum("nfnum", "000000"))}),
        linha(4, {SegBrancos(89), marcaNatureza(11)}),
        linha(10, {SegBrancos(38), SegEsq(49, [](const TNotaTexto &n) { return QStringLiteral("Tel. ") + n.valor("fone"); }, false)}),
        linha(13, {branco, SegEsq(71, nfCol("opnfdes")), SegCen(18, [](const TNotaTexto &n) { return n.cfop; })}),
        linha(17, {branco, SegEsq(65, clienteCol("pardes")), SegCen(23, clienteCol("cliparcod")), SegCen(34, cnpjCliente()), SegDir(13, dataNf("nfdemi"))}),
        linha(20, {branco, SegEsq(65, clienteCol("cliruaent")), SegCen(33, clienteCol("clibaient")), SegCen(24, clienteCol("clicepent")),
                   SegDir(13, dataNf("nfdsai"))}),
        linha(23, {branco, SegEsq(44, clienteCol("mundes")), SegCen(33, clienteCol("clifoneent")), SegCen(12, clienteCol("munufsigla")),
                   SegCen(33, clienteCol("parierg")), SegDir(13, [](const TNotaTexto &n) { return n.hora; })}),
        // the order line: the order of the item opening the form, the route, the representative,
        // the plan and, when the invoice has instalments, the first one's charge type and due date
        linha(27, {SegCen(22, pedidoDoItem), branco, SegCen(22, valorLayout("rota")), branco, SegCen(22, representante), branco,
                   SegCen(22, valorLayout("ppdes")),
                   {0, 'n', false, [](const TNotaTexto &n) {
                        // The order line reaches column 91 without an instalment (four fields of
                        // 22 and three blanks). With one, this segment adds 1 + 22 + 1 + 13 = 37
                        // more. It aligns both parts itself because a single segment has to print
                        // either both or nothing.
                        if (!temParcela(n)) return QString();
                        return QStringLiteral(" ") + AlinharTexto(n.valor("tcdes"), 22, QStringLiteral("c"), true) + QStringLiteral(" ") +
                               AlinharTexto(dataNota(n.parcelaData("cprpgdvenc")), 13, QStringLiteral("d"), true);
                    }}}),
    };
    // The two fields of 11 blanks between the unit value and the total keep columns of the form
    // that this layout leaves empty; removing them would pull the total to the left.
    l.item = {linha(0, {branco, SegEsq(10, itemCol("proref")), SegEsq(42, itemCol("prodes")), SegBrancos(3), SegCen(5, itemCol("nfigtcst")),
                        SegCen(5, itemCol("nfipuveun")), SegDir(8, itemNum("nfiqtde", "#000")), SegDir(11, itemNum("vun", "#,##0.00")), SegBrancos(11),
                        SegBrancos(11), SegDir(16, itemNum("nfivt", "#,##0.00")), SegDir(4, itemNum("nfialiqicms", "#00"))})};
    // The number's line, 82, must stay equal to the second entry of linhasSO given at the top of
    // this function.
    const QList<TLinhaNota> fim = canhotoLongo(80, 82, 67);
    // Four amounts per row instead of the five of 22 and 28: the ICMS substitution base and value
    // are not printed, and the IPI moves up to the first row. Both rows use 31, 33, 42 and 29
    // columns.
    l.rodape = {
        totais(57, {{31, "nfbcicms"}, {33, "nfvicms"}, {42, "nfvipi"}, {29, "nfvp"}}),
        totais(60, {{31, "nfvf"}, {33, "nfvs"}, {42, "nfvodesp"}, {29, "nfvc"}}),
        linha(64, {SegEsq(64, transportadoraCol("pardes")), SegDir(12, freteSeg()), SegBrancos(25), SegBrancos(8), SegCen(28, cnpjTransportadora())}),
        linha(66, {SegEsq(64, [](const TNotaTexto &n) { return n.transportadoraTexto("parrua") + QStringLiteral(" ") + n.transportadoraTexto("parbai"); }),
                   SegCen(39, transportadoraCol("mundes")), SegCen(5, transportadoraCol("munufsigla")), SegCen(39, transportadoraCol("parierg"))}),
        linha(68, {SegCen(18, quantidadeTotal("#,##0.00")), SegCen(21, literalNota(QStringLiteral("Diversas"))), SegCen(25, literalNota(QStringLiteral("Diversas"))),
                   SegBrancos(22), SegCen(29, nfNum("nfpesob", "#,##0.00")), SegCen(11, nfNum("nfpesol", "#,##0.00"))}),
        linhaAoLado(71, 60, 53, folha),
    };
    // The wrapper gives the shared lines the place of the page number, after 60 blanks and 53
    // columns wide, so they form one block under it.
    l.rodape += linhasDoPedido([](TValorNota valor) { return linhaAoLado(0, 60, 53, std::move(valor)); });
    l.rodape.append(linhaAoLado(0, 60, 53, devolucao, temDevolucao));
    l.rodape += fim;
    // The same margin of 60 and width of 53 put the page and its three rows of stars where the
    // full footer has its block.
    rodapeContinuaEstrelas(l, {57, 60, 64, 66, 68}, 134, 71, 60, 53, 3, 53, fim);
    return l;
}

// ---- layout 29 ---------------------------------------------------------------------------

TLayoutNotaTexto layout29()
{
    TLayoutNotaTexto l = formulario23e29(29, QByteArray("\x1bx\x00\x1bP\x1b\x0f\x1b" "0\x1b" "9\x1b" "CX", 14), {1, 83}, 1, 35, 34, 135);
    l.preparar = [](TNotaTexto &n) {
        // Must run first: the discount below depends on the instalment mark and value that it
        // stores.
        lerPedidoEParcela(n);
        const int parceiro = n.nfInteiro("nfparcod");
        // the discount for paying the first instalment on time: the customer's rate of its
        // value, never below 0 (a party that is not a customer has none)
        const Decimal taxa = ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(cli_perc_desc_pontual_bol, 0) from cli where cliparcod = :0"), parceiro));
        Decimal desconto;
        if (temParcela(n)) desconto = taxa / Decimal(100) * Decimal::deTexto(n.valor("cprpgv"));
        // A negative rate would turn the discount into a surcharge on paper, so it is brought back
        // to zero.
        if (desconto.negativo()) desconto = Decimal();
        n.valores.insert(QStringLiteral("desconto"), QStringLiteral("R$ ") + numNota("#,##0.00", desconto));
        // Supplies the plate and its state, which the carrier line of the footer reads from
        // valores.
        lerVeiculo(n);
        // who answers for the customer's supply
        const int responsavel = ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(clirespabas, 0) from cli where cliparcod = :0"), parceiro));
        QString texto;
        if (responsavel == 0) texto = QStringLiteral("CLIENTE");
        else if (responsavel == 1) texto = QStringLiteral("ENTREGADOR");
        else {
            // Any value other than 0 and 1 means a named person: the code is printed with the name
            // after it. The left join still returns the code when that party has no row, and the
            // name is then empty.
            const QVariantList f = SelecionarValor(QStringLiteral("select clirespabasfunparcod, coalesce(pardes, '') from cli "
                                                                  "left join par on parcod = clirespabasfunparcod where cliparcod = :0"),
                                                   parceiro)
                                       .toList();
            texto = QString::number(ValorInteiro(f.value(0))) + QStringLiteral(" - ") + ValorTexto(f.value(1));
        }
        n.valores.insert(QStringLiteral("responsavel"), QStringLiteral("Resp. Abast.: ") + texto);
    };
    l.cabecalho = {
        linha(1, {SegDir(67, nfNum("nfnum", "000000"))}),
        linha(4, {SegBrancos(88), marcaNatureza(13)}),
        linha(14, {SegEsq(68, nfCol("opnfdes")), SegCen(19, [](const TNotaTexto &n) { return n.cfop; })}),
        linha(18, {SegEsq(63, clienteCol("pardes")), SegCen(23, clienteCol("cliparcod")), SegCen(34, cnpjCliente()), SegDir(16, dataNf("nfdemi"))}),
        linha(20, {SegEsq(63, clienteCol("cliruaent")), SegCen(32, clienteCol("clibaient")), SegCen(25, clienteCol("clicepent")), SegDir(16, dataNf("nfdsai"))}),
        linha(23, {SegEsq(42, clienteCol("mundes")), SegCen(33, clienteCol("clifoneent")), SegCen(11, clienteCol("munufsigla")),
                   SegCen(34, clienteCol("parierg")), SegDir(16, [](const TNotaTexto &n) { return n.hora; })}),
        // the first instalment with the punctual-payment discount
        linha(26, {SegDir(111, valorLayout("desconto")), SegBrancos(14), SegDir(12, [](const TNotaTexto &n) { return dataNota(n.parcelaData("cprpgdvenc")); })},
              temParcela),
        linha(27, {SegCen(21, [](const TNotaTexto &n) { return QString::number(n.nfInteiro("nfnum")); }),
                   SegCen(28, [](const TNotaTexto &n) { return numNota("#,##0.00", n.parcelaDecimal("cprpgv")); }),
                   SegCen(20, [](const TNotaTexto &n) { return numNota("#0000", n.parcelaDecimal("cprpgcprcod")); }),
                   SegDir(17, [](const TNotaTexto &n) { return dataNota(n.parcelaData("cprpgdvenc")); })},
              temParcela),
        linha(30, {SegCen(21, pedidoDoItem), SegCen(28, valorLayout("rota")), SegCen(30, representante), SegCen(29, valorLayout("ppdes")),
                   SegCen(28, valorLayout("tcdes"))},
              temParcela),
        linha(30, {SegCen(21, pedidoDoItem), SegCen(29, valorLayout("rota")), SegTexto(QStringLiteral(" ")), SegCen(30, representante)},
              [](const TNotaTexto &n) { return !temParcela(n); }),
    };
    // the IPI of an item: its value and its whole percentage of the item total (blank without
    // IPI, and the percentage blank on a zero total)
    const auto ipiPercentual = [](const TNotaTexto &n) {
        // The test for a zero total comes before the division and has to stay there. The
        // percentage is cut, not rounded: an IPI of 7,50 on 80,00 is 9,375 and prints as 09%.
        const Decimal ipi = n.itemDecimal("nfivipi"), total = n.itemDecimal("nfivt");
        if (!(ipi > Decimal()) || total.ehZero()) return QString();
        return numNota("#00", Decimal(static_cast<long long>(ParteInteira(ipi * Decimal(100) / total)))) + QStringLiteral("%");
    };
    const auto ipiValor = [](const TNotaTexto &n) {
        // Zero prints as blank, so items without IPI leave this column as empty as the percentage
        // beside it.
        const Decimal ipi = n.itemDecimal("nfivipi");
        return ipi > Decimal() ? numNota("#,##0.00", ipi) : QString();
    };
    // The unit value is computed from total and quantity at print time, not read from the query:
    // 100,00 for 8 units prints 12,50. The total's field of 33 columns also bridges the unused
    // space before it.
    l.item = {linha(0, {SegEsq(10, itemCol("proref")), SegEsq(45, itemCol("prodes")), SegBrancos(4), SegCen(6, itemCol("nfigtcst")),
                        SegCen(4, itemCol("nfipuveun")), SegDir(8, itemNum("nfiqtde", "#0000")),
                        SegDir(12, [](const TNotaTexto &n) { return numNota("#,##0.00", divisao(n.itemDecimal("nfivt"), n.itemDecimal("nfiqtde"))); }),
                        SegDir(33, itemNum("nfivt", "#,##0.00")),
                        SegDir(5, [](const TNotaTexto &n) { return numNota("#00", n.itemDecimal("nfialiqicms")) + QStringLiteral("%"); }),
                        SegDir(4, ipiPercentual), SegDir(6, ipiValor)})};
    const QList<TLinhaNota> fim = canhotoLongo(81, 83, 67);
    // Starts with three ordinary amounts and is completed by hand, because the control byte must
    // stand directly before the invoice total and totais accepts only pairs of width and column.
    TLinhaNota total = totais(60, {{30, "nfvf"}, {35, "nfvs"}, {41, "nfvodesp"}});
    total.segmentos.append(controle(kSO));
    total.segmentos.append(SegDir(14, nfNum("nfvc", "#,##0.00")));
    // The variable total is copied into the list here, so anything still to be added to that line
    // must be appended before this statement.
    l.rodape = {
        totais(57, {{30, "nfbcicms"}, {35, "nfvicms"}, {41, "nfvipi"}, {30, "nfvp"}}),
        total,
        linha(64, {SegEsq(61, transportadoraCol("pardes")), SegDir(14, freteSeg()), SegCen(26, valorLayout("placa")), SegCen(5, valorLayout("ufplaca")),
                   SegCen(30, cnpjTransportadora())}),
        linha(67, {SegEsq(61, [](const TNotaTexto &n) { return n.transportadoraTexto("parrua") + QStringLiteral(" ") + n.transportadoraTexto("parbai"); }),
                   SegCen(40, transportadoraCol("mundes")), SegCen(5, transportadoraCol("munufsigla")), SegCen(30, transportadoraCol("parierg"))}),
        linha(69, {SegCen(12, quantidadeTotal("#,##0.00")), SegCen(22, literalNota(QStringLiteral("Diversas"))), SegCen(27, literalNota(QStringLiteral("Diversas"))),
                   SegBrancos(22), SegCen(30, nfNum("nfpesob", "#,##0.00")), SegCen(22, nfNum("nfpesol", "#,##0.00"))}),
        linhaAoLado(72, 58, 60, folha),
    };
    // After the four shared lines come the return line, when it applies, and the one naming who
    // answers for the supply, all in the block of 60 columns that starts after 58 blanks.
    l.rodape += linhasDoPedido([](TValorNota valor) { return linhaAoLado(0, 58, 60, std::move(valor)); });
    l.rodape.append(linhaAoLado(0, 58, 60, devolucao, temDevolucao));
    l.rodape.append(linhaAoLado(0, 58, 60, valorLayout("responsavel")));
    l.rodape += fim;
    rodapeContinuaEstrelas(l, {58, 60, 64, 67, 70}, 134, 72, 58, 60, 5, 60, fim);
    return l;
}

// ---- layouts 22 and 27 -------------------------------------------------------------------

const QByteArray kPreparo22e27("\x1bx\x00\x1bP\x1b\x0f\x1b" "0\x1bO\x1b" "CX", 14);

// Sets only what 22 and 27 have in common; the first lines for items and notes, the line of the
// mark and the file settings differ and are left to each form.
void notas22e27(TLayoutNotaTexto &l)
{
    l.observacao = TObservacaoNota::SoDevolucao;
    l.mensagensFiscais = TMensagensFiscaisNota::ContribuinteOuFornecedor;
    l.removerAcentosNotas = false;
    l.larguraNotas = 134;
    l.folgaQuebra = 2;
    l.marcaItens = marcaContinua(119);
    l.marcaNotas = marcaContinua(105);
    l.consultaItens = ConsultaItensNotaTexto();
}

// Customer name and trade name have lines of their own in this header, 13 and 16. The footer shows
// less of the carrier than the other forms: its CNPJ and street fields are blanks that only hold
// the columns.
TLayoutNotaTexto layout22()
{
    TLayoutNotaTexto l;
    l.codigo = 22;
    l.preparo = kPreparo22e27;
    l.arquivo.clear();   // printer only: "<Arquivo>" is refused before anything
    // Passed on by the registration to the dispatcher's options, as in layout 20.
    l.marcaNoArquivo = true;
    l.avancoNotaNoArquivo = true;
    l.avancoQuebraNoArquivo = true;
    notas22e27(l);
    l.linhaMarca = 54;
    l.linhaItens = 29;
    l.linhaNotas = 28;
    l.cabecalho = {
        linha(2, {SegDir(135, nfNum("nfnum", "000000"))}),
        linha(4, {SegBrancos(87), marcaNatureza(13)}),
        linha(9, {SegEsq(47, nfCol("opnfdes")), SegCen(8, [](const TNotaTexto &n) { return n.cfop; }),
                  SegCen(28, [](const TNotaTexto &n) { return n.substituto; })}),
        linha(13, {SegEsq(136, [](const TNotaTexto &n) { return clienteComCodigo(n, "pardes"); })}),
        linha(16, {SegEsq(85, clienteCol("parfan")), SegCen(20, cnpjCliente()), SegDir(26, dataNf("nfdemi"))}),
        linha(18, {SegEsq(66, clienteCol("cliruaent")), SegCen(30, clienteCol("clibaient")), SegCen(20, clienteCol("clicepent")), SegDir(15, dataNf("nfdsai"))}),
        linha(21, {SegEsq(50, clienteCol("mundes")), SegCen(25, clienteCol("clifoneent")), SegCen(12, clienteCol("munufsigla")),
                   SegCen(26, clienteCol("parierg")), SegDir(16, [](const TNotaTexto &n) { return n.hora; })}),
    };
    // Four instalments on each of two lines make eight, the limit that the registration names in
    // its warning.
    l.parcelas.linha = 23;
    l.parcelas.porLinha = 4;
    l.parcelas.maxLinhas = 2;
    l.parcelas.prefixo = QString(5, QLatin1Char(' '));
    l.parcelas.separador = QStringLiteral(" ");
    // The first part has width 0 and takes the length of its text, number, due date, payment form
    // and currency sign; only the amount has a fixed 13 columns. A longer payment form therefore
    // pushes the next instalments of the line to the right.
    l.parcelas.grupo = {{0, 'n', false,
                         [](const TNotaTexto &n) {
                             return n.parcelaTexto("cprpgcod") + QStringLiteral(" - ") + dataNota(n.parcelaData("cprpgdvenc")) + QStringLiteral(" ") +
                                    n.parcelaTexto("fpgto") + QStringLiteral("  R$ ");
                         }},
                        SegEsq(13, [](const TNotaTexto &n) { return numNota("#,##0.00 ", n.parcelaDecimal("cprpgv")); })};
    l.item = {linha(0, {SegEsq(14, itemCol("nfipprocod")), SegEsq(52, itemCol("prodes")), SegDir(5, itemCol("nfigtcfopcod")), SegBrancos(7),
                        SegCen(5, itemCol("nfigtcst")), SegCen(6, itemCol("nfipuveun")), SegDir(11, itemNum("nfiqtde", "#000")),
                        SegDir(13, itemNum("vun", "#,##0.00")), SegDir(14, itemNum("nfivt", "#,##0.00")), SegDir(6, itemNum("nfialiqicms", "#00"))})};
    const TLinhaNota canhoto = linha(83, {SegBrancos(29), SegEsq(90, [](const TNotaTexto &n) { return clienteComCodigo(n, "parfan"); }),
                                          SegEsq(10, nfNum("nfnum", "000000"))});
    // The page number and the four kinds of extra line follow the volumes. The seller line is 22
    // columns wide, 6 of them for its label, so 16 are left for the name and whatever fits after
    // it.
    l.rodape = {
        totais(58, {{24, "nfbcicms"}, {28, "nfvicms"}, {28, "nfbcicmssub"}, {28, "nfvicmssub"}, {28, "nfvp"}}),
        totais(61, {{24, "nfvf"}, {28, "nfvs"}, {28, "nfvodesp"}, {28, "nfvipi"}, {28, "nfvc"}}),
        linha(65, {SegEsq(79, transportadoraCol("pardes")), SegDir(3, freteSeg()), SegBrancos(18), SegBrancos(6), SegBrancos(30)}),
        linha(67, {SegBrancos(72), SegCen(28, transportadoraCol("mundes")), SegCen(6, transportadoraCol("munufsigla")), SegBrancos(30)}),
        linha(70, {SegEsq(13, quantidadeTotal("#,##0.00")), SegCen(36, literalNota(QStringLiteral("Diversas"))), SegCen(19, literalNota(QStringLiteral("Diversas"))),
                   SegBrancos(22), SegCen(24, nfNum("nfpesob", "#,##0.00")), SegCen(22, nfNum("nfpesol", "#,##0.00"))}),
        linha(73, {SegEsq(129, folha)}),
        linha(0, {SegEsq(18, [](const TNotaTexto &n) { return QStringLiteral("Car.: ") + numNota("#0000", n.nfInteiro("nfpvcarcod")); })}),
        linha(0, {SegEsq(18, [](const TNotaTexto &n) { return QStringLiteral("Ped.Zorvane: ") + numNota("#0000", n.pedidoUltimoItem); })}),
        linha(0, {SegEsq(22, [](const TNotaTexto &n) { return QStringLiteral("Ven.: ") + n.pedido.nome + QStringLiteral(" - Cel.: ") + n.pedido.celular; })}),
        linha(0, {SegEsq(25, devolucao)}, temDevolucao),
        canhoto,
    };
    rodapeContinuaEstrelas(l, {57, 60, 64, 67, 69}, 134, 73, 0, 25, 0, 0, {canhoto});
    return l;
}

// Used directly as the condition of the header lines in form 27; its negation, outra, selects
// their other version.
bool operacaoSemSaida(const TNotaTexto &n) { return n.nfInteiro("nfopnfcod") == 214; }

// Close to the wide form of layouts 20 and 21, with a margin of 3 columns, but with its own line
// numbers, its own file and an extra note taken from the order.
TLayoutNotaTexto layout27()
{
    TLayoutNotaTexto l;
    l.codigo = 27;
    l.preparo = kPreparo22e27;
    l.arquivo = QStringLiteral("Pedido.txt");
    l.marcaNoArquivo = true;
    l.avancoNotaNoArquivo = false;
    l.avancoQuebraNoArquivo = true;
    l.editorAntesMensagem = true;
    l.margem = 3;
    l.inicioCabecalho = QByteArray("\x1bJ\x01", 3);
    l.inicioCabecalhoNoArquivo = true;
    // The shared settings touch none of the fields set above or below this call, so its place
    // among them does not matter.
    notas22e27(l);
    l.linhaMarca = 51;
    l.linhaItens = 26;
    l.linhaNotas = 31;
    // the observation of one of the orders of the invoice's items, after the company's message
    l.notasFinais = [](const TNotaTexto &n) {
        // Takes the first item, by nfiseq, whose order exists in the invoice's company, so orders
        // of later items are not consulted. The parameters here go party, number, series, company,
        // unlike the order chaveNota gives, which is why the list is written out. With no order
        // the list holds one empty text.
        return QStringList{ValorTexto(SelecionarValor(QStringLiteral("select coalesce(pvobs, '') from pv join nfi on pvcod = nfippcod and pvempparcod = nfinfempparcod "
                                                                     "and nfinfparcod = :0 and nfinfnum = :1 and nfinfserie = :2 and nfinfempparcod = :3 "
                                                                     "order by nfiseq limit 1"),
                                                      QVariantList{n.nfInteiro("nfparcod"), n.nfInteiro("nfnum"), n.nfTexto("nfserie"), n.nfInteiro("nfempparcod")}))};
    };
    // operation 214 prints neither the exit date nor the exit time
    const auto outra = [](const TNotaTexto &n) { return !operacaoSemSaida(n); };
    l.cabecalho = {
        linha(1, {SegBrancos(86), marcaNatureza(13), SegDir(33, nfNum("nfnum", "000000"))}),
        linha(7, {SegEsq(37, nfCol("opnfdes")), SegCen(6, [](const TNotaTexto &n) { return n.cfop; }),
                  SegCen(30, [](const TNotaTexto &n) { return n.substituto; })}),
        linha(11, {SegEsq(85, [](const TNotaTexto &n) { return clienteComCodigo(n, "pardes"); }), SegCen(30, cnpjCliente()), SegDir(18, dataNf("nfdemi"))}),
        linha(14, {SegEsq(62, clienteCol("cliruaent")), SegCen(30, clienteCol("clibaient")), SegCen(20, clienteCol("clicepent"))}, operacaoSemSaida),
        linha(14, {SegEsq(62, clienteCol("cliruaent")), SegCen(30, clienteCol("clibaient")), SegCen(30, clienteCol("clicepent")), SegDir(11, dataNf("nfdsai"))},
              outra),
        linha(17, {SegEsq(50, clienteCol("mundes")), SegCen(25, clienteCol("clifoneent")), SegCen(12, clienteCol("munufsigla")), SegCen(26, clienteCol("parierg"))},
              operacaoSemSaida),
        linha(17, {SegEsq(50, clienteCol("mundes")), SegCen(25, clienteCol("clifoneent")), SegCen(12, clienteCol("munufsigla")), SegCen(34, clienteCol("parierg")),
                   SegDir(11, [](const TNotaTexto &n) { return n.hora; })},
              outra),
    };
    // Three instalments on each of two lines, six in all. After the 15 blanks each takes 9 + 14 +
    // 13 = 36 columns, so a full line ends at 15 + 108 = 123.
    l.parcelas.linha = 21;
    l.parcelas.porLinha = 3;
    l.parcelas.maxLinhas = 2;
    l.parcelas.prefixo = QString(15, QLatin1Char(' '));
    l.parcelas.grupo = {SegEsq(9, [](const TNotaTexto &n) { return n.parcelaTexto("cprpgcod"); }),
                        SegCen(14, [](const TNotaTexto &n) { return dataNota(n.parcelaData("cprpgdvenc")) + QStringLiteral("-") + n.parcelaTexto("fpgto"); }),
                        SegCen(13, [](const TNotaTexto &n) { return numNota("#,##0.00 ", n.parcelaDecimal("cprpgv")); })};
    l.item = {linha(0, {SegEsq(8, itemCol("nfipprocod")), SegEsq(61, itemCol("prodes")), SegCen(5, itemCol("nfigtcfopcod")), SegCen(7, itemCol("nfigtcst")),
                        SegEsq(4, itemCol("nfipuveun")), SegDir(7, itemNum("nfiqtde", "#000")), SegDir(19, itemNum("vun", "#,##0.00")),
                        SegDir(16, itemNum("nfivt", "#,##0.00")), SegDir(5, itemNum("nfialiqicms", "#00"))})};
    const TLinhaNota canhoto = linha(82, {SegBrancos(24), SegEsq(90, [](const TNotaTexto &n) { return clienteComCodigo(n, "parfan"); }),
                                          SegEsq(10, nfNum("nfnum", "000000"))});
    // Built in two steps because its fourth amount is no column of the invoice: totais can only
    // read columns, so the fixed value and the one after it are appended.
    TLinhaNota seguro = totais(58, {{23, "nfbcicms"}, {23, "nfvicms"}, {33, "nfvf"}});
    // The zero is formatted once, when the description is built, and the same text prints on each
    // invoice.
    seguro.segmentos.append(SegDir(23, literalNota(numNota("#,##0.00", Decimal()))));
    seguro.segmentos.append(SegDir(25, nfNum("nfvp", "#,##0.00")));
    l.rodape = {
        linha(51, {SegEsq(25, folha)}),
        seguro,
        totais(61, {{23, "nfbcicmssub"}, {23, "nfvicmssub"}, {23, "nfvodesp"}, {28, "nfvipi"}, {25, "nfvc"}}),
        linha(65, {SegEsq(65, transportadoraCol("pardes")), SegDir(16, freteSeg()), SegBrancos(5), SegBrancos(14), SegBrancos(4), SegCen(21, cnpjTransportadora())}),
        linha(67, {SegEsq(58, [](const TNotaTexto &n) { return n.transportadoraTexto("parrua") + QStringLiteral(", ") + n.transportadoraTexto("parbai"); }),
                   SegCen(35, transportadoraCol("mundes")), SegCen(12, transportadoraCol("munufsigla")), SegCen(10, transportadoraCol("parierg"))}),
        linha(70, {SegEsq(23, quantidadeTotal("#,##0.00")), SegCen(19, literalNota(QStringLiteral("Diversas"))), SegCen(24, literalNota(QStringLiteral("Diversas"))),
                   SegBrancos(29), SegCen(20, nfNum("nfpesob", "#,##0.00")), SegCen(18, nfNum("nfpesol", "#,##0.00"))}),
        linha(73, {SegEsq(18, [](const TNotaTexto &n) { return QStringLiteral("Carregamento: ") + numNota("#0000", n.nfInteiro("nfpvcarcod")); })}),
        linha(0, {SegEsq(18, [](const TNotaTexto &n) { return QStringLiteral("Ped.Talvik: ") + numNota("#0000", n.pedidoUltimoItem); })}),
        // cut to 18 as the form always printed it: the cell phone never shows
        linha(0, {SegEsq(18, [](const TNotaTexto &n) { return QStringLiteral("Vendedor: ") + n.pedido.nome + QStringLiteral(" - Cel.: ") + n.pedido.celular; })}),
        linha(0, {SegEsq(25, devolucao)}, temDevolucao),
        canhoto,
    };
    l.rodapeContinua = {linha(54, {SegEsq(25, folha)})};
    for (int numero : {58, 61, 65, 67}) l.rodapeContinua.append(linhaAsteriscos(numero, 134));
    l.rodapeContinua.append(linhaAsteriscos(70, 61));
    l.rodapeContinua.append(canhoto);
    return l;
}

} // namespace

// Answers a pointer and not an exception, because LayoutNotaFiscalTexto asks several lookups in
// turn and needs null to go on to the next. The pointers refer to statics and stay valid until the
// program ends; nobody may delete them.
const TLayoutNotaTexto *LayoutNotaFiscalTexto22a30(int codigo)
{
    // The six forms are built together on the first call, even when the code asked for belongs to
    // another unit. Their lambdas run only at print time, so each invoice is queried then.
    static const TLayoutNotaTexto l22 = layout22();
    static const TLayoutNotaTexto l23 = layout23();
    static const TLayoutNotaTexto l27 = layout27();
    static const TLayoutNotaTexto l28 = layout28();
    static const TLayoutNotaTexto l29 = layout29();
    static const TLayoutNotaTexto l30 = layout30();
    switch (codigo) {
    case 22: return &l22;
    case 23: return &l23;
    case 27: return &l27;
    case 28: return &l28;
    case 29: return &l29;
    case 30: return &l30;
    default: return nullptr;
    }
}

// These entries pass neither a list for invoices with too many instalments nor a place for the
// file path. Form 22 has no file name, so the file destination raises here.
bool ImprimirNotaFiscalLayout22(const QList<int> &notas, const QString &impressora) { return ImprimirNotaFiscalLayoutTexto(22, notas, impressora); }
bool ImprimirNotaFiscalLayout23(const QList<int> &notas, const QString &impressora) { return ImprimirNotaFiscalLayoutTexto(23, notas, impressora); }
bool ImprimirNotaFiscalLayout27(const QList<int> &notas, const QString &impressora) { return ImprimirNotaFiscalLayoutTexto(27, notas, impressora); }
bool ImprimirNotaFiscalLayout28(const QList<int> &notas, const QString &impressora) { return ImprimirNotaFiscalLayoutTexto(28, notas, impressora); }
bool ImprimirNotaFiscalLayout29(const QList<int> &notas, const QString &impressora) { return ImprimirNotaFiscalLayoutTexto(29, notas, impressora); }
// Without a place for the path, form 30 does not defer the opening of its file: the job goes
// through AbrirSaidaTexto like that of the other forms.
bool ImprimirNotaFiscalLayout30(const QList<int> &notas, const QString &impressora) { return ImprimirNotaFiscalLayoutTexto(30, notas, impressora); }
