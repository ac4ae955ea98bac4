/*
 * Describes six dot-matrix invoice forms as data. Each builder fills a TLayoutNotaTexto with
 * printer bytes, file options, queries and lists of rows, and many of the columns in those rows
 * are functions that take the invoice and return its text. One builder covers codes 32, 33 and 34,
 * another 35 and 36, and a third 38. The lookup builds all six on its first call, keeps them until
 * the program ends and hands out pointers to them. The print entries pass just their code, the
 * invoices and the printer name to the shared text engine.
 */
#include "printing/invoice-layouts/NotaFiscalLayouts31a40.h"

#include "printing/invoice-layouts/NotaFiscalLayouts19a21.h"
#include "printing/invoice-layouts/PlanoNotaTexto.h"

#include "framework/documents/CPFCNPJ.h"
#include "framework/output/LayoutTexto.h"

namespace {

using namespace PlanoNota;

// A column of one blank. Layout 38 opens many of its rows with it and layout 33 parts item columns
// with it, so it counts as one in any sum of a row's widths.
TSegmentoNota umBranco() { return SegTexto(QStringLiteral(" ")); }

// The bank-slip instalments only (charge kind 'BO'), in title and instalment order.
const QString kParcelasBoleto = QStringLiteral(
    "select cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cast(case when tctdoc = 'CH' then 'CH/DH' else coalesce(tctdoc, '') end as varchar(5)) as fpgto, "
    "coalesce(tcdes, '') as tcdes "
    "from cpr join cprpg on cprtipo = 'CRC' and cprdocnum = :0 and cprdocserie = :1 and cprparcod = :2 and cprempparcod = :3 "
    "and cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod and cprpgsta <> 'D' "
    "join tc on tccod = cprpgtccod and tctdoc = 'BO' order by cprpgcprcod, cprpgcod");

// A bank slip's designation: the invoice number, its ordinal among the slips and their count.
QString designacao(const TNotaTexto &n)
{
    // Reads the current instalment's ordinal, so it belongs in the instalment group and not in a
    // header or footer row. For invoice 12345, the second of three slips gives "12345 2/3".
    return numNota("#0000", n.nfInteiro("nfnum")) + QStringLiteral(" ") + QString::number(n.parcelaNumero) + QStringLiteral("/") +
           QString::number(n.parcelasListadas);
}
// Returns a function instead of a text because the layout is built once, while the instalment
// whose date is wanted changes from call to call.
TValorNota vencimento() { return [](const TNotaTexto &n) { return dataNota(n.parcelaData("cprpgdvenc")); }; }
TValorNota valorParcela(const char *formato)
{
    // The lambda keeps the bare pointer, not a copy of the format. The layouts live until the
    // program ends, so pass a string literal here and never the buffer of a temporary.
    return [formato](const TNotaTexto &n) { return numNota(formato, n.parcelaDecimal("cprpgv")); };
}
// The label is read as Latin-1, one character per byte. An accented letter typed in a UTF-8 source
// would come out as two characters and shift the text after it; the labels in use are plain ASCII.
QString carga(const TNotaTexto &n, const char *rotulo) { return QString::fromLatin1(rotulo) + numNota("#0000", n.nfInteiro("nfpvcarcod")); }
// The stub's customer: "CNPJ: " + the document as stored + "  " + trade name + " - " + code.
QString canhotoCnpj(const TNotaTexto &n)
{
    // The document goes out exactly as stored, with no punctuation added. Layouts 35 and 36 format
    // it first, so their stub does not share this function.
    return QStringLiteral("CNPJ: ") + n.clienteTexto("parcnpjcpf") + QStringLiteral("  ") + clienteComCodigo(n, "parfan");
}

// ---- layout 38 ---------------------------------------------------------------------------

TLayoutNotaTexto layout38()
{
    // This builder sets neither an instalment query nor an instalment block; both stay at the
    // defaults of TLayoutNotaTexto.
    TLayoutNotaTexto l;
    l.codigo = 38;
    // The third byte is zero, so the length has to be given or the array would end there; 17 must
    // change with the bytes. The literal is cut before "0" and "CX" because both 0 and C are
    // hexadecimal digits and would otherwise be swallowed by the \x1b escape before them.
    l.preparo = QByteArray("\x1bx\x00\x1bP\x1b\x0f\x1b" "0\x1bO\x1b" "CX\x1bJ\x0e", 17);
    l.arquivo = QStringLiteral("Pedido.txt");
    l.marcaNoArquivo = true;
    l.avancoNotaNoArquivo = false;
    l.avancoQuebraNoArquivo = true;
    l.editorAntesMensagem = true;
    l.margem = 1;
    l.folgaQuebra = 1;
    l.linhaMarca = 51;
    // The item mark and the notes mark have their own widths, 119 and 105. The other two builders
    // set just the item mark.
    l.marcaItens = marcaContinua(119);
    l.marcaNotas = marcaContinua(105);
    l.linhaItens = 22;
    l.linhaNotas = 22;
    l.observacao = TObservacaoNota::SoDevolucao;
    l.mensagensFiscais = TMensagensFiscaisNota::ContribuinteOuFornecedor;
    l.larguraNotas = 134;
    l.consultaItens = ConsultaItensNotaTexto();
    // The customer and address rows end at the same column, which keeps the two dates under each
    // other: 1 + 56 + 30 + 10 = 97 and 1 + 46 + 17 + 23 + 10 = 97. Widening one column means
    // narrowing another in the same row.
    l.cabecalho = {
        linha(1, {SegBrancos(90), SegDir(6, nfNum("nfnum", "000000"))}),
        linha(4, {SegBrancos(60), marcaNatureza(13)}),
        linha(11, {umBranco(), SegEsq(28, nfCol("opnfdes")), SegCen(4, [](const TNotaTexto &n) { return n.cfop; })}),
        linha(14, {umBranco(), SegEsq(56, [](const TNotaTexto &n) { return clienteComCodigo(n, "pardes"); }), SegCen(30, cnpjCliente()),
                   SegDir(10, dataNf("nfdemi"))}),
        linha(16, {umBranco(), SegEsq(46, clienteCol("cliruaent")), SegCen(17, clienteCol("clibaient")), SegCen(23, clienteCol("clicepent")),
                   SegDir(10, dataNf("nfdsai"))}),
        linha(18, {umBranco(), SegEsq(29, clienteCol("mundes")), SegCen(25, clienteCol("clifoneent")), SegCen(3, clienteCol("munufsigla")),
                   SegCen(20, clienteCol("parierg"))}),
    };
    // The widths add up to 100 columns: 9 + 47 + 5 + 5 + 3 + 6 + 10 + 11 + 4. There is no blank
    // between columns, so a value that fills its width touches its neighbour.
    l.item = {linha(0, {SegEsq(9, itemCol("nfipprocod")), SegEsq(47, itemCol("prodes")), SegCen(5, itemCol("nfigtcfopcod")), SegCen(5, itemCol("nfigtcst")),
                        SegEsq(3, itemCol("nfipuveun")), SegDir(6, itemNum("nfiqtde", "#000")), SegDir(10, itemNum("vun", "#,##0.00")),
                        SegDir(11, itemNum("nfivt", "#,##0.00")), SegDir(4, itemNum("nfialiqicms", "#00"))})};
    const TLinhaNota canhoto = linha(82, {SegBrancos(29), SegEsq(57, [](const TNotaTexto &n) { return clienteComCodigo(n, "parfan"); }),
                                          SegEsq(6, nfNum("nfnum", "000000"))});
    // Takes the row by value and returns the changed copy, so the row passed in stays as it was.
    // The parameter hides the layout of the same name inside the lambda.
    const auto comBranco = [](TLinhaNota l) {
        l.segmentos.prepend(SegTexto(QStringLiteral(" ")));
        return l;
    };
    // Built in steps because a fixed text has to stand between the IPI and the invoice total, and
    // totais is given field names only. With the leading blank the row takes 1 + 13 + 14 + 14 + 15
    // + 16 + 25 = 98 columns, the same as the tax row above it: 1 + 18 + 18 + 20 + 18 + 23.
    TLinhaNota segundo = totais(56, {{13, "nfvf"}, {14, "nfvs"}, {14, "nfvodesp"}, {15, "nfvipi"}});
    // This amount is formatted while the layout is being built, from a default Decimal, so every
    // invoice shows the same text here.
    segundo.segmentos.append(SegDir(16, literalNota(numNota("#,##0.00", Decimal()))));
    segundo.segmentos.append(SegDir(25, nfNum("nfvc", "#,##0.00")));
    // Makes an unnumbered footer row: it carries 0 instead of a form line and takes its place from
    // its order in the list. Without a second argument the condition is an empty function; the
    // return row passes temDevolucao.
    const auto extra = [](TValorNota valor, std::function<bool(const TNotaTexto &)> quando = {}) {
        return linha(0, {SegTexto(QStringLiteral(" ")), SegEsq(70, std::move(valor))}, std::move(quando));
    };
    l.rodape = {
        comBranco(totais(54, {{18, "nfbcicms"}, {18, "nfvicms"}, {20, "nfbcicmssub"}, {18, "nfvicmssub"}, {23, "nfvp"}})),
        comBranco(segundo),
        linha(59, {umBranco(), SegEsq(54, transportadoraCol("pardes")), SegDir(2, freteSeg()), SegBrancos(11), SegBrancos(9), SegEsq(18, cnpjTransportadora())}),
        linha(61, {umBranco(), SegEsq(55, [](const TNotaTexto &n) { return n.transportadoraTexto("parrua") + QStringLiteral(", ") + n.transportadoraTexto("parbai"); }),
                   SegCen(15, transportadoraCol("mundes")), SegCen(5, transportadoraCol("munufsigla")), SegCen(18, transportadoraCol("parierg"))}),
        linha(63, {umBranco(), SegEsq(15, quantidadeTotal("#,##0.00")), SegCen(20, literalNota(QStringLiteral("Diversas"))),
                   SegCen(17, literalNota(QStringLiteral("Diversas"))), SegBrancos(15), SegCen(15, nfNum("nfpesob", "#,##0.00")),
                   SegCen(15, nfNum("nfpesol", "#,##0.00"))}),
        linha(65, {umBranco(), SegEsq(70, folha)}),
        extra([](const TNotaTexto &n) { return carga(n, "Carregamento: "); }),
        extra([](const TNotaTexto &n) { return QStringLiteral("Ped.Talvik: ") + numNota("#0000", n.pedidoUltimoItem); }),
        extra([](const TNotaTexto &n) { return QStringLiteral("Vendedor: ") + n.pedido.nome + QStringLiteral(" - Cel.: ") + n.pedido.celular; }),
        extra(devolucao, temDevolucao),
        canhoto,
    };
    // The continuing footer puts asterisks on the same five lines where the other footer has
    // amounts, carrier and volumes, so a line moved there has to be moved here too. The sheet row
    // and the stub are the same in both.
    for (int numero : {54, 56, 59, 61, 63}) l.rodapeContinua.append(linha(numero, {umBranco(), SegTexto(estrelas(79))}));
    l.rodapeContinua.append(linha(65, {umBranco(), SegEsq(70, folha)}));
    l.rodapeContinua.append(linha(0, {umBranco(), SegTexto(estrelas(70))}));
    l.rodapeContinua.append(canhoto);
    return l;
}

// ---- layouts 32 and 34 (the 96-line form) and 33 -----------------------------------------

TLayoutNotaTexto layoutBoletos(int codigo)
{
    // Any code other than 33 or 34 is laid out as 32, because 32 has no flag of its own. The
    // lookup passes these three codes and no other.
    const bool l33 = codigo == 33, l34 = codigo == 34;
    TLayoutNotaTexto l;
    l.codigo = codigo;
    // The lengths, 13 and 12, count the zero byte in third place and must follow any change in the
    // text. The literals are cut where the next character is a hexadecimal digit (3, 0 or C) so
    // that it does not join the escape.
    l.preparo = l33 ? QByteArray("\x1bx\x00\x1bM\x1b" "3\x0f\x1b\x12\x1b" "CV", 13) : QByteArray("\x1bx\x00\x1bP\x1b\x0f\x1b" "0\x1b" "C`", 12);
    l.arquivo = QStringLiteral("Nota.txt");
    l.marcaNoArquivo = false;
    l.avancoNotaNoArquivo = false;
    l.avancoQuebraNoArquivo = false;
    l.editorAntesMensagem = true;
    l.margem = l33 ? 1 : 0;
    // ESC J feeds the paper by a fraction of a line. 33 and 34 start the header with such a feed,
    // each of its own size, while 32 leaves the field at its default.
    if (l33) l.inicioCabecalho = QByteArray("\x1bJ\x4d", 3);
    if (l34) l.inicioCabecalho = QByteArray("\x1bJ\x05", 3);
    l.inicioCabecalhoNoArquivo = true;
    l.folgaQuebra = 1;
    l.linhaMarca = l33 ? 55 : 62;
    l.marcaItens = marcaContinua(l33 ? 81 : 119);
    l.linhaItens = l.linhaNotas = l33 ? 25 : l34 ? 29 : 28;
    l.observacao = TObservacaoNota::SoDevolucao;
    l.mensagensFiscais = TMensagensFiscaisNota::TodasOuFornecedor;
    l.larguraNotas = l33 ? 98 : 136;
    l.linhaEmBrancoAntesNotas = true;
    l.consultaItens = ConsultaItensNotaTexto();
    // The query takes number, series, partner and partner company, in that order, as :0 to :3. Its
    // inner join on tc drops titles of other charge kinds, and the test on cprpgsta also drops
    // rows where that column is null. Its order fixes the ordinals that designacao prints.
    l.consultaParcelas = kParcelasBoleto;
    // The footer's "Contato: " row reads clicontato. Both builders that print this row set this
    // hook, and layout 38, which has no such row, does not; keep the two together.
    l.preparar = [](TNotaTexto &n) { lerContato(n); };
    // widths: 32 and 34 on the wide form, 33 on the narrow one
    const auto w = [l33](int largo, int estreito) { return l33 ? estreito : largo; };
    const int topo = l33 ? 1 : l34 ? 1 : 2;
    l.cabecalho = {
        linha(topo, {SegBrancos(w(85, 60)), marcaNatureza(w(19, 14)), SegDir(w(32, 23), nfNum("nfnum", "000000"))}),
        linha(l33 ? 7 : 8, {SegEsq(w(39, 28), nfCol("opnfdes")), SegCen(w(9, 7), [](const TNotaTexto &n) { return n.cfop; })}),
        linha(l33 ? 11 : 12, {SegEsq(w(82, 59), [](const TNotaTexto &n) { return clienteComCodigo(n, "pardes"); }), SegCen(w(34, 23), cnpjCliente()),
                              SegDir(w(20, 14), dataNf("nfdemi"))}),
        linha(l33 ? 13 : 15, {SegEsq(w(67, 48), clienteCol("cliruaent")), SegCen(w(32, 23), clienteCol("clibaient")), SegCen(w(16, 11), clienteCol("clicepent")),
                              SegDir(w(20, 14), dataNf("nfdsai"))}),
    };
    TLinhaNota cidade = linha(l33 ? 15 : l34 ? 17 : 18, {SegEsq(w(49, 36), clienteCol("mundes")), SegCen(w(27, 18), clienteCol("clifoneent")),
                                                          SegCen(w(6, 5), clienteCol("munufsigla")), SegCen(w(33, 23), clienteCol("parierg"))});
    // The narrow form has no time column. On the wide one it brings the row from 49 + 27 + 6 + 33
    // = 115 to 135 columns, in line with the address row.
    if (!l33) cidade.segmentos.append(SegDir(20, [](const TNotaTexto &n) { return n.hora; }));
    l.cabecalho.append(cidade);
    // At three slips a row, 33 holds 3 x 3 = 9 and 34 holds 4 x 3 = 12. The million rows of 32
    // amount to no limit in practice.
    l.parcelas.linha = l33 ? 19 : l34 ? 22 : 21;
    l.parcelas.porLinha = 3;
    l.parcelas.maxLinhas = l33 ? 3 : l34 ? 4 : 1000000;
    l.parcelas.prefixo = QString(l33 ? 4 : 2, QLatin1Char(' '));
    if (l34) l.parcelas.prefixoSeguinte = QString(4, QLatin1Char(' '));
    l.parcelas.escreveVazia = codigo == 32;   // 32 writes the line it holds, a line of two blanks without slips
    // On the narrow form a slip takes 9 + 10 + 12 = 31 columns, so three of them after the
    // four-blank prefix reach 97, just inside the 98 of the notes.
    l.parcelas.grupo = {SegDir(w(13, 9), designacao), SegDir(w(16, 10), vencimento()), SegDir(w(16, 12), valorParcela("#,##0.00"))};
    // The narrow row saves room by printing two characters of the CST, starting from the second: a
    // stored "060" comes out as "60". Its widths and single blanks add up to 97 columns; the wide
    // row shows the code whole.
    if (l33)
        l.item = {linha(0, {SegEsq(6, itemCol("nfipprocod")), SegEsq(54, itemCol("prodes")), umBranco(), SegDir(4, itemCol("nfigtcfopcod")), umBranco(),
                            // the CST without its origin digit
                            SegDir(2, [](const TNotaTexto &n) { return n.itemTexto("nfigtcst").mid(1, 2); }), SegDir(3, itemCol("nfipuveun")),
                            SegDir(6, itemNum("nfiqtde", "#000")), SegDir(7, itemNum("vun", "#,##0.00")), SegDir(10, itemNum("nfivt", "#,##0.00")),
                            SegDir(3, itemNum("nfialiqicms", "#00"))})};
    else
        l.item = {linha(0, {SegEsq(7, itemCol("nfipprocod")), SegEsq(80, itemCol("prodes")), SegDir(5, itemCol("nfigtcfopcod")), SegDir(4, itemCol("nfigtcst")),
                            SegDir(3, itemCol("nfipuveun")), SegDir(10, itemNum("nfiqtde", "#000")), SegDir(10, itemNum("vun", "#,##0.00")),
                            SegDir(14, itemNum("nfivt", "#,##0.00")), SegDir(4, itemNum("nfialiqicms", "#00"))})};
    const TLinhaNota canhoto = linha(l33 ? 81 : 91, {SegBrancos(w(28, 19)), SegEsq(w(89, 60), canhotoCnpj), SegDir(w(19, 17), nfNum("nfnum", "000000"))});
    const int largura = w(70, 50);
    const auto extra = [largura](TValorNota valor, std::function<bool(const TNotaTexto &)> quando = {}) {
        return linha(0, {SegEsq(largura, std::move(valor))}, std::move(quando));
    };
    // The line numbers are named because both footers use them: the amounts and the asterisks that
    // replace them must fall on the same lines. Within each form they have to keep rising, for 33
    // as 58, 60, 64, 66, 68 and 71.
    const int t1 = l33 ? 58 : 65, t2 = l33 ? 60 : 68, c1 = l33 ? 64 : 72, c2 = l33 ? 66 : 75, vol = l33 ? 68 : 77, pag = l33 ? 71 : 80;
    l.rodape = {
        totais(t1, {{w(24, 18), "nfbcicms"}, {w(27, 18), "nfvicms"}, {w(26, 19), "nfbcicmssub"}, {w(26, 18), "nfvicmssub"}, {w(32, 23), "nfvp"}}),
        totais(t2, {{w(24, 18), "nfvf"}, {w(27, 18), "nfvs"}, {w(26, 19), "nfvodesp"}, {w(26, 18), "nfvipi"}, {w(32, 23), "nfvc"}}),
        linha(c1, {SegEsq(w(65, 47), transportadoraCol("pardes")), SegDir(w(14, 10), freteSeg()), SegBrancos(w(17, 12)), SegBrancos(w(5, 4)),
                   SegCen(w(34, 23), cnpjTransportadora())}),
        linha(c2, {SegEsq(w(65, 47), [](const TNotaTexto &n) { return n.transportadoraTexto("parrua") + QStringLiteral(" ") + n.transportadoraTexto("parbai"); }),
                   SegCen(w(32, 22), transportadoraCol("mundes")), SegCen(w(6, 4), transportadoraCol("munufsigla")), SegCen(w(34, 23), transportadoraCol("parierg"))}),
        linha(vol, {SegCen(w(14, 11), quantidadeTotal("#,##0.00")), SegCen(w(26, 18), literalNota(QStringLiteral("Diversas"))),
                    SegCen(w(20, 18), literalNota(QStringLiteral("Diversas"))), SegBrancos(w(28, 20)), SegCen(w(21, 14), nfNum("nfpesob", "#,##0.00")),
                    SegCen(w(22, 17), nfNum("nfpesol", "#,##0.00"))}),
        linha(pag, {SegEsq(largura, folha)}),
        extra([](const TNotaTexto &n) { return carga(n, "Car.: "); }),
        extra([](const TNotaTexto &n) { return QStringLiteral("Fantasia: ") + n.clienteTexto("parfan"); }),
        extra([](const TNotaTexto &n) { return QStringLiteral("Ped.Cli.: ") + n.pedido.pedidoCliente; }),
        extra([](const TNotaTexto &n) { return QStringLiteral("Contato: ") + n.valor("clicontato"); }),
        extra(devolucao, temDevolucao),
        canhoto,
    };
    // No amounts, carrier or volumes appear in the continuing footer; their five lines are
    // starred, 134 or 98 columns wide. Six starred rows then take the place of the load, trade
    // name, order, contact and return rows.
    for (int numero : {t1, t2, c1, c2, vol}) l.rodapeContinua.append(linhaAsteriscos(numero, w(134, 98)));
    l.rodapeContinua.append(linha(pag, {SegEsq(53, folha)}));
    for (int i = 0; i < 6; ++i) l.rodapeContinua.append(linhaAsteriscos(0, largura));
    l.rodapeContinua.append(canhoto);
    return l;
}

// ---- layout 35 (and 36) ------------------------------------------------------------------

TLayoutNotaTexto layout35(int codigo)
{
    // The code goes into the codigo field and nowhere else, so 35 and 36 share every row and
    // width. A change here alters both forms.
    TLayoutNotaTexto l;
    l.codigo = codigo;
    l.preparo = QByteArray("\x1bx\x00\x1bP\x1b\x0f\x1b" "0\x1b" "CX", 12);
    l.arquivo = QStringLiteral("Nota.txt");
    l.marcaNoArquivo = false;
    l.avancoNotaNoArquivo = false;
    l.avancoQuebraNoArquivo = false;
    l.editorAntesMensagem = true;
    l.margem = 1;
    l.inicioCabecalho = QByteArray("\x1bJ\x05", 3);
    l.inicioCabecalhoNoArquivo = true;
    l.folgaQuebra = 1;
    l.linhaMarca = 54;
    l.marcaItens = marcaContinua(119);
    l.linhaItens = l.linhaNotas = 27;
    l.observacao = TObservacaoNota::SoDevolucao;
    l.mensagensFiscais = TMensagensFiscaisNota::TodasOuFornecedor;
    l.larguraNotas = 135;
    l.linhaEmBrancoAntesNotas = true;
    l.consultaItens = ConsultaItensNotaTexto();
    l.transportadoraDaNota = true;
    l.preparar = [](TNotaTexto &n) { lerContato(n); };
    // Most rows close at column 135, the notes width: 86 + 14 + 35, 77 + 37 + 21 and 72 + 24 + 18
    // + 21.
    l.cabecalho = {
        linha(2, {SegBrancos(86), marcaNatureza(14), SegDir(35, nfNum("nfnum", "000000"))}),
        linha(9, {SegEsq(45, nfCol("opnfdes")), SegCen(10, [](const TNotaTexto &n) { return n.cfop; })}),
        linha(13, {SegEsq(77, [](const TNotaTexto &n) { return clienteComCodigo(n, "pardes"); }), SegCen(37, cnpjCliente()), SegDir(21, dataNf("nfdemi"))}),
        linha(16, {SegEsq(72, clienteCol("cliruaent")), SegCen(24, clienteCol("clibaient")), SegCen(18, clienteCol("clicepent")), SegDir(21, dataNf("nfdsai"))}),
        linha(19, {SegEsq(51, clienteCol("mundes")), SegCen(20, clienteCol("clifoneent")), SegCen(6, clienteCol("munufsigla")), SegCen(37, clienteCol("parierg"))}),
        // the caption over the items' CFOP column
        linha(25, {SegDir(78, literalNota(QStringLiteral("CFOP")))}),
    };
    // Two rows of three give room for six instalments. No instalment query is set here, so the
    // bank-slip filter of 32 to 34 does not apply.
    l.parcelas.linha = 22;
    l.parcelas.porLinha = 3;
    l.parcelas.maxLinhas = 2;
    // An instalment takes 3 + 10 + 6 + 11 + 12 = 42 columns, 126 for a full row. It is named by
    // title and instalment, so instalment 1 of title 4321 reads "4321-1", not by the ordinal and
    // count of designacao.
    l.parcelas.grupo = {SegTexto(QStringLiteral(" | ")),
                        SegEsq(10, [](const TNotaTexto &n) { return numNota("#0000", n.parcelaDecimal("cprpgcprcod")) + QStringLiteral("-") + n.parcelaTexto("cprpgcod"); }),
                        SegEsq(6, [](const TNotaTexto &n) { return n.parcelaTexto("fpgto"); }), SegDir(11, vencimento()), SegDir(12, valorParcela("#,##0.00"))};
    l.item = {linha(0, {SegEsq(13, itemNum("nfipprocod", "#0000")), SegEsq(61, itemCol("prodes")), SegDir(4, itemCol("nfigtcfopcod")), SegCen(7, itemCol("nfigtcst")),
                        SegCen(6, itemCol("nfipuveun")), SegDir(10, itemNum("nfiqtde", "#000")), SegDir(15, itemNum("vun", "#,##0.00")),
                        SegDir(16, itemNum("nfivt", "#,##0.00")), SegDir(4, itemNum("nfialiqicms", "#00"))})};
    const TLinhaNota canhoto = linha(83, {SegBrancos(20),
                                          SegEsq(92, [](const TNotaTexto &n) {
                                              // Here the document is formatted before printing,
                                              // unlike canhotoCnpj, which shows it as stored.
                                              return FormatarCPFCNPJ(n.clienteTexto("parcnpjcpf")) + QStringLiteral(" - ") + clienteComCodigo(n, "parfan");
                                          }),
                                          SegDir(22, nfNum("nfnum", "000000"))});
    l.rodape = {
        totais(57, {{23, "nfbcicms"}, {27, "nfvicms"}, {29, "nfbcicmssub"}, {27, "nfvicmssub"}, {29, "nfvp"}}),
        totais(60, {{23, "nfvf"}, {27, "nfvs"}, {29, "nfvodesp"}, {27, "nfvipi"}, {29, "nfvc"}}),
        linha(64, {SegEsq(60, transportadoraCol("pardes")), SegDir(16, freteSeg()), SegBrancos(18), SegBrancos(5), SegCen(36, cnpjTransportadora())}),
        linha(67, {SegEsq(68, [](const TNotaTexto &n) { return n.transportadoraTexto("parrua") + QStringLiteral(" ") + n.transportadoraTexto("parbai"); }),
                   SegCen(26, transportadoraCol("mundes")), SegCen(6, transportadoraCol("munufsigla")), SegCen(35, transportadoraCol("parierg"))}),
        linha(70, {SegCen(14, quantidadeTotal("#,##0.00")), SegCen(33, literalNota(QStringLiteral("Diversas"))), SegCen(21, literalNota(QStringLiteral("Diversas"))),
                   SegBrancos(19), SegCen(25, nfNum("nfpesob", "#,##0.00")), SegCen(23, nfNum("nfpesol", "#,##0.00"))}),
        linha(73, {SegEsq(17, folha), SegEsq(17, [](const TNotaTexto &n) { return carga(n, "Car: "); }),
                   SegEsq(17, [](const TNotaTexto &n) { return QStringLiteral("RCA: ") + numNota("#0000", n.pedido.representante); }),
                   SegEsq(17, [](const TNotaTexto &n) { return QStringLiteral("MOT: ") + numNota("#0000", n.nfInteiro("nfmotcod")); })}),
        linha(0, {SegEsq(20, [](const TNotaTexto &n) { return QStringLiteral("Ped.Talvik: ") + QString::number(n.pedidoUltimoItem); }),
                  SegEsq(50, [](const TNotaTexto &n) { return QStringLiteral("Fantasia: ") + n.clienteTexto("parfan"); })}),
        linha(0, {SegEsq(20, [](const TNotaTexto &n) { return QStringLiteral("Ped.Cli.: ") + n.pedido.pedidoCliente; }),
                  SegEsq(50, [](const TNotaTexto &n) { return QStringLiteral("Contato: ") + n.valor("clicontato"); })}),
        linha(0, {SegEsq(70, devolucao)}, temDevolucao),
        canhoto,
    };
    // The starred lines repeat the numbers of the amount, carrier and volume rows. The three
    // unnumbered ones answer to the order, contact and return rows, the last of which is
    // conditional in the other footer.
    for (int numero : {57, 60, 64, 67, 70}) l.rodapeContinua.append(linhaAsteriscos(numero, 134));
    l.rodapeContinua.append(linha(73, {SegEsq(53, folha)}));
    for (int i = 0; i < 3; ++i) l.rodapeContinua.append(linhaAsteriscos(0, 70));
    l.rodapeContinua.append(canhoto);
    return l;
}

} // namespace

// The function's statics are built once, on the first call, all six whatever code is asked for.
// The pointers stay valid until the program ends and are not the caller's to delete. The first
// call must come after this file's own globals are set up, since the bank-slip query is one of
// them. Codes between them without a form, such as 37, give null.
const TLayoutNotaTexto *LayoutNotaFiscalTexto31a40(int codigo)
{
    static const TLayoutNotaTexto l32 = layoutBoletos(32);
    static const TLayoutNotaTexto l33 = layoutBoletos(33);
    static const TLayoutNotaTexto l34 = layoutBoletos(34);
    static const TLayoutNotaTexto l35 = layout35(35);
    static const TLayoutNotaTexto l36 = layout35(36);
    static const TLayoutNotaTexto l38 = layout38();
    switch (codigo) {
    case 32: return &l32;
    case 33: return &l33;
    case 34: return &l34;
    case 35: return &l35;
    case 36: return &l36;
    case 38: return &l38;
    default: return nullptr;
    }
}

// Each entry repeats its own number as the code it passes on, which is all that ties it to a form;
// a new entry needs a matching case in the lookup above.
bool ImprimirNotaFiscalLayout32(const QList<int> &notas, const QString &impressora) { return ImprimirNotaFiscalLayoutTexto(32, notas, impressora); }
bool ImprimirNotaFiscalLayout33(const QList<int> &notas, const QString &impressora) { return ImprimirNotaFiscalLayoutTexto(33, notas, impressora); }
bool ImprimirNotaFiscalLayout34(const QList<int> &notas, const QString &impressora) { return ImprimirNotaFiscalLayoutTexto(34, notas, impressora); }
bool ImprimirNotaFiscalLayout35(const QList<int> &notas, const QString &impressora) { return ImprimirNotaFiscalLayoutTexto(35, notas, impressora); }
bool ImprimirNotaFiscalLayout36(const QList<int> &notas, const QString &impressora) { return ImprimirNotaFiscalLayoutTexto(36, notas, impressora); }
bool ImprimirNotaFiscalLayout38(const QList<int> &notas, const QString &impressora) { return ImprimirNotaFiscalLayoutTexto(38, notas, impressora); }
