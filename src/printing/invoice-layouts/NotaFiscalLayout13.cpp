/*
 * Describes one invoice form as data and leaves the printing to the text engine. layout13() fills
 * the description once; for each invoice the hooks named in it read the database and leave ready
 * texts in TNotaTexto::valores. The line plans hold small functions that read those texts back by
 * name, along with the current invoice, customer and item rows. A key must therefore be spelled
 * alike where it is stored and where a plan asks for it, and preparar13 has to run before the
 * header is written.
 */
#include "printing/invoice-layouts/NotaFiscalLayout13.h"

#include "printing/invoice-layouts/NotaFiscalLayouts19a21.h"
#include "printing/invoice-layouts/NotaFiscalLayouts15e16.h"
#include "printing/invoice-layouts/PlanoNotaTexto.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/output/LayoutTexto.h"
#include "framework/session/Sessao.h"

namespace {

using namespace PlanoNota;

// The unit price is the line value over the quantity, with 0 for a zero or null quantity instead
// of a division by zero: 150.00 over 12 gives 12.50. Left joins keep an item whose product or
// stock row is absent. The stock grouping, descending, sorts ahead of the description, and nfiseq
// only decides between equal descriptions.
const QString kItensLayout13 = QStringLiteral(
    "select nfipprocod, coalesce(prodes, '') as prodes, coalesce(nfigtcst, '') as nfigtcst, coalesce(nfipuveun, '') as nfipuveun, "
    "coalesce(nfiqtde, 0) as nfiqtde, case when coalesce(nfiqtde, 0) = 0 then 0 else coalesce(nfivt, 0) / nfiqtde end as vun, "
    "coalesce(nfivt, 0) as nfivt, coalesce(nfialiqicms, 0) as nfialiqicms, coalesce(proref, '') as proref, coalesce(nfippcod, 0) as nfippcod, "
    "coalesce(nfigtcfopcod, 0) as nfigtcfopcod, coalesce(nfipuvessegcod, 0) as nfipuvessegcod "
    "from nfi left join pro on procod = nfipprocod left join est on estempparcod = nfinfempparcod and estprocod = nfipprocod "
    "where nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3 "
    "order by coalesce(est_agrupamento, 0) desc, prodes, nfiseq, nfipprocod");

// A batch with a null segment counts as segment 0, matching the coalesce on nfipuvessegcod in the
// item statement; without that pairing such batches would not be found for their item.
const QString kLotesLayout13 = QStringLiteral(
    "select coalesce(nfiltclassificacao, '') from nfilote where nfiltnfnum = :0 and nfiltnfserie = :1 and nfiltnfparcod = :2 "
    "and nfiltnfempparcod = :3 and nfiltprocod = :4 and coalesce(nfiltuvessegcod, 0) = :5 order by nfiltid, nfilotelotecod");

// Batch lines go to the engine as finished text, so the six blanks that l6 puts before an item are
// added here by hand to keep both aligned.
QString linhaSeis(const QString &t) { return QString(6, QLatin1Char(' ')) + t; }
QString numeroFolha(const TNotaTexto &n)
{
    // Invoice 123 on the first of two pages gives "000123 - 01/02".
    return numNota("000000", n.nfInteiro("nfnum")) + QStringLiteral(" - ") + numNota("00", n.pagina) + QStringLiteral("/") + numNota("00", n.totalPaginas);
}

// Every item on its own line, its batches' classification lines after it.
QList<TLinhaCorpoNota> corpoComLotes(TNotaTexto &n)
{
    QList<TLinhaCorpoNota> corpo;
    // One statement object serves the whole loop; only its parameters change from item to item.
    TConsulta lotes(kLotesLayout13);
    const QVariantList chave = chaveNota(n);
    TConsulta &itens = *n.itens;
    int i = 0;
    // i moves in step with the cursor, because a body line refers to its item by the row's index
    // in the item query.
    for (itens.primeiro(); !itens.eof(); itens.proximo(), ++i) {
        TLinhaCorpoNota l{TLinhaCorpoNota::Item, i, {}, {}};
        lotes.definirParametros(QVariantList{chave.value(0), chave.value(1), chave.value(2), chave.value(3), itens.inteiro(QStringLiteral("nfipprocod")),
                                             itens.inteiro(QStringLiteral("nfipuvessegcod"))});
        lotes.executar();
        // An item without batches leaves seguintes empty. A classification is cut at 105
        // characters, which with the 15 of the label and the 6 blanks makes a line of 126.
        for (lotes.primeiro(); !lotes.eof(); lotes.proximo())
            l.seguintes << linhaSeis(AlinharTexto(QStringLiteral("Classificacao: "), 15, QStringLiteral("e"), true) +
                              AlinharTexto(ValorTexto(lotes.valor(0)), 105, QStringLiteral("e"), true));
        corpo.append(l);
    }
    // The loop ends past the last row, so the shared cursor is put back on the first one for the
    // next reader of n.itens.
    itens.primeiro();
    return corpo;
}

void preparar13(TNotaTexto &n)
{
    lerPlanoDoPedido(n);
    const QVariantList empresa = SelecionarValor(QStringLiteral("select coalesce(parcnpjcpf, ''), coalesce(parierg, '') from par where parcod = :0"),
                                                 EmpresaAtual)
                                     .toList();
    n.valores.insert(QStringLiteral("empcnpj"), ValorTexto(empresa.value(0)));
    n.valores.insert(QStringLiteral("empie"), ValorTexto(empresa.value(1)));
    // the carrier (or else the driver) of a loaded invoice
    const int parte = n.nfInteiro("nftranspcod") >= 1 ? n.nfInteiro("nftranspcod") : n.nfInteiro("nfmotcod");
    // The join starts at car, so the load decides whether there is a result: an invoice whose
    // nfpvcarcod matches no row there gets none of the seven values, even if it names a carrier.
    const QVariantList t = SelecionarValor(QStringLiteral("select coalesce(pardes, ''), coalesce(parcnpjcpf, ''), coalesce(parrua, ''), coalesce(parbai, ''), "
                                                          "coalesce(mundes, ''), coalesce(munufsigla, ''), coalesce(parierg, '') from car "
                                                          "join par on carcod = :0 and carempparcod = :1 and parcod = :2 join mun on parmuncod = muncod"),
                                           QVariantList{n.nfInteiro("nfpvcarcod"), n.nfInteiro("nfempparcod"), parte})
                               .toList();
    // The names follow the column order of the select above; a column added or moved there has to
    // be added or moved here, and the loop bound of 7 changed with it.
    const char *nomes[] = {"trnome", "trcnpj", "trrua", "trbai", "trmun", "truf", "trie"};
    for (int i = 0; i < 7; ++i) n.valores.insert(QString::fromLatin1(nomes[i]), ValorTexto(t.value(i)));
    // the first three instalments and the charge kind of the fourth (else the last)
    const QVariantList chave = chaveNota(n);
    // Four rows are read although the form has room for three: the fourth serves only its charge
    // kind. Instalments with status 'D' are left out.
    const auto q = AbrirConsulta(QStringLiteral("select cprpgcod, cprpgv, cprpgdvenc, coalesce(tctdoc, '') from cpr join cprpg on cprtipo = 'CRC' "
                                                "and cprdocnum = :0 and cprdocserie = :1 and cprparcod = :2 and cprempparcod = :3 "
                                                "and cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod and cprpgsta <> 'D' "
                                                "join tc on tccod = cprpgtccod order by cprpgcprcod, cprpgcod limit 4"),
                                 chave);
    int k = 0;
    QString tipo;
    for (q->primeiro(); !q->eof(); q->proximo(), ++k) {
        // Taken before the break, so the fourth row still sets it: with five instalments the kind
        // is the fourth's, with two it is the second's, with none it stays empty.
        tipo = ValorTexto(q->valor(3));
        if (k >= 3) break;
        const QDate venc = q->nulo(2) ? QDate() : q->data(QStringLiteral("cprpgdvenc"));
        // The pieces of 16, 17 and 15 make 48 characters, the width of the blank text layout13()
        // puts in place of a missing instalment.
        n.valores.insert(QStringLiteral("parc%1").arg(k),
                         AlinharTexto(n.nfTexto("nfnum") + QStringLiteral("-") + ValorTexto(q->valor(0)), 16, QStringLiteral("e"), true) +
                             AlinharTexto(numNota("#,##0.00 ", ValorDecimal(q->valor(1))), 17, QStringLiteral("c"), true) +
                             AlinharTexto(dataNota(venc), 15, QStringLiteral("d"), true));
    }
    n.valores.insert(QStringLiteral("tctdoc"), tipo);
}

// " ", the invoice's notes and (except on the "AC" operation) the company's message, each
// ending its line.
QString notas13(const TNotaTexto &n)
{
    const QString quebra = QStringLiteral("\r\n");
    // The first line holds a single blank, which sets the notes apart from the last item.
    QString t = QStringLiteral(" ") + quebra + n.nfTexto("nfobs") + quebra;
    const QVariant ac = SelecionarValor(QStringLiteral("select opnfcod from opnf where opnftopnfcod = 'AC' order by opnfcod limit 1"));
    // The null test comes first, so that a database without an "AC" operation prints the message
    // on every invoice. Only the "AC" operation with the lowest code is compared.
    if (ac.isNull() || !ac.isValid() || ValorInteiro(ac) != n.nfInteiro("nfopnfcod"))
        t += ValorTexto(SelecionarValor(QStringLiteral("select confmensnf from conf where confempparcod = :0"), EmpresaAtual)) + quebra;
    return t;
}

// Builds a line that starts six blanks after the margin, the left edge shared by most of this
// form. The segment list is taken by value, so the prepend does not touch the caller's.
TLinhaNota l6(int numero, QList<TSegmentoNota> segmentos, std::function<bool(const TNotaTexto &)> quando = {})
{
    segmentos.prepend(SegBrancos(6));
    return linha(numero, std::move(segmentos), std::move(quando));
}

TLayoutNotaTexto layout13()
{
    TLayoutNotaTexto l;
    l.codigo = 13;
    // The explicit length is needed because the third byte is zero and would end the text early.
    // The literal is split before "0" and "CX" because those characters are hex digits and would
    // be drawn into the escape before them.
    l.preparo = QByteArray("\x1bx\x00\x1bP\x1b\x0f\x1b" "0\x1bO\x1b" "CX", 14);
    l.arquivo = QStringLiteral("Nota.txt");
    // A run to the file leaves the invoices unmarked and puts no form feed into the text, neither
    // between invoices nor at a page break.
    l.marcaNoArquivo = false;
    l.avancoNotaNoArquivo = false;
    l.avancoQuebraNoArquivo = false;
    l.editorAntesMensagem = true;
    l.margem = 2;
    l.inicioCabecalho = QByteArray("\x1bJ\x12", 3);
    l.inicioCabecalhoNoArquivo = true;
    l.folgaQuebra = 2;
    // The mark stands on the line just above the footers, which both begin at 57.
    l.linhaMarca = 56;
    l.marcaItens = l.marcaNotas = marcaContinua(119);
    l.linhaItens = l.linhaNotas = 23;
    l.larguraNotas = 129;
    l.notasProprias = notas13;
    // The instalments are printed by header lines and not by the parcelas grid, so the engine
    // cannot work out how many fit; the number has to agree with the three parcela() lines below.
    l.parcelasCabem = 3;
    l.consultaItens = kItensLayout13;
    l.corpo = corpoComLotes;
    l.preparar = preparar13;
    // k is captured by value because the returned function outlives this call. A missing
    // instalment gives 48 blanks, so its line is 120 characters wide either way.
    const auto parcela = [](int k) { return [k](const TNotaTexto &n) { return n.valores.value(QStringLiteral("parc%1").arg(k), QString(48, QLatin1Char(' '))) + QString(72, QLatin1Char(' ')); }; };
    l.cabecalho = {
        linha(2, {SegBrancos(125), {0, 'n', false, numeroFolha}}),
        linha(3, {SegBrancos(97), marcaNatureza(15)}),
        linha(6, {SegBrancos(89), SegCen(31, [](const TNotaTexto &n) { return FormatarCPFCNPJ(n.valor("empcnpj")); })}),
        l6(8, {SegEsq(45, nfCol("opnfdes")), SegCen(12, [](const TNotaTexto &n) { return n.cfop; }), SegEsq(33, [](const TNotaTexto &n) { return n.substituto; }),
               SegCen(10, valorLayout("empie"))}),
        l6(11, {SegEsq(89, [](const TNotaTexto &n) { return clienteComCodigo(n, "pardes"); }), SegEsq(24, cnpjCliente()), SegBrancos(3),
                SegEsq(10, dataNf("nfdemi"))}),
        l6(13, {SegEsq(73, clienteCol("cliruaent")), SegEsq(27, clienteCol("clibaient")), SegEsq(16, clienteCol("clicepent")), SegDir(10, dataNf("nfdsai"))}),
        l6(15, {SegEsq(68, clienteCol("mundes")), SegEsq(16, clienteCol("clifoneent")), SegCen(2, clienteCol("munufsigla")), SegCen(18, clienteCol("parierg")),
                SegEsq(12, literalNota(QStringLiteral(" "))), SegDir(10, [](const TNotaTexto &n) { return n.hora; })}),
        l6(18, {{0, 'n', false, parcela(0)}}),
        l6(19, {{0, 'n', false, parcela(1)}}),
        l6(20, {{0, 'n', false, parcela(2)}}),
    };
    // Line number 0 lets the row follow the body's position. The widths add up to 129, the same as
    // larguraNotas, so items and notes share both edges.
    l.item = {l6(0, {SegEsq(12, itemCol("nfipprocod")), SegEsq(46, itemCol("prodes")), SegCen(5, itemCol("nfigtcfopcod")), SegCen(8, itemCol("nfigtcst")),
                     SegCen(8, itemCol("nfipuveun")), SegDir(7, [](const TNotaTexto &n) { return QuantidadeFormulario(n.itemDecimal("nfiqtde")); }),
                     SegDir(16, itemNum("vun", "#,##0.00")), SegDir(18, itemNum("nfivt", "#,##0.00")), SegDir(9, itemNum("nfialiqicms", "#00"))})};
    // Used by the full and the continuation footer, so the stub of every sheet carries its number.
    const TLinhaNota canhoto = linha(83, {SegBrancos(117), {0, 'n', false, numeroFolha}});
    const auto texto = [](std::function<QString(const TNotaTexto &)> f) { return TSegmentoNota{0, 'n', false, std::move(f)}; };
    // Lines numbered 0 follow the one before, so the load line shifts those below it: with a load
    // "Pagto" falls on 72, without one on 71. The stub has its own number and stays on 83.
    l.rodape = {
        l6(57, {SegDir(22, nfNum("nfbcicms", "#,##0.00")), SegDir(27, nfNum("nfvicms", "#,##0.00")), SegDir(26, nfNum("nfbcicmssub", "#,##0.00")),
                SegDir(26, nfNum("nfvicmssub", "#,##0.00")), SegDir(26, nfNum("nfvp", "#,##0.00"))}),
        l6(59, {SegDir(22, nfNum("nfvf", "#,##0.00")), SegDir(27, nfNum("nfvs", "#,##0.00")), SegDir(26, nfNum("nfvodesp", "#,##0.00")),
                SegDir(26, nfNum("nfvipi", "#,##0.00")), SegDir(26, nfNum("nfvc", "#,##0.00"))}),
        l6(63, {SegEsq(74, valorLayout("trnome")), SegEsq(33, freteSeg()), SegEsq(18, [](const TNotaTexto &n) { return FormatarCPFCNPJ(n.valor("trcnpj")); })}),
        l6(65, {SegEsq(66, [](const TNotaTexto &n) { return n.valor("trrua") + QStringLiteral(", ") + n.valor("trbai"); }), SegEsq(34, valorLayout("trmun")),
                SegEsq(10, valorLayout("truf")), SegEsq(14, valorLayout("trie"))}),
        l6(67, {SegEsq(17, quantidadeTotal("#,##0.00")), SegEsq(50, literalNota(QStringLiteral("Diversas"))), SegEsq(40, literalNota(QStringLiteral("Diversas"))),
                SegEsq(17, nfNum("nfpesob", "#,##0.00")), SegEsq(7, nfNum("nfpesol", "#,##0.00"))}),
        l6(70, {texto([](const TNotaTexto &n) { return QStringLiteral(" ") + folha(n); })}),
        l6(0, {texto([](const TNotaTexto &n) {
               return QStringLiteral("Carregamento: ") + numNota("00000000", n.nfInteiro("nfpvcarcod")) + QStringLiteral(" - Pedido Interno: ") +
                      numNota("00000000", n.pedidoUltimoItem);
           })},
           [](const TNotaTexto &n) { return n.nfInteiro("nfpvcarcod") > 0; }),
        l6(0, {SegEsq(51, [](const TNotaTexto &n) { return QStringLiteral("Pagto: ") + n.valor("ppdes"); })}),
        l6(0, {texto([](const TNotaTexto &n) { return QStringLiteral("Pedido Cliente: ") + n.pedido.remessa; })}),
        l6(0, {texto([](const TNotaTexto &n) { return QStringLiteral("Cliente: ") + n.clienteTexto("parfan"); })}),
        l6(0, {texto([](const TNotaTexto &n) { return QStringLiteral("Vend.: ") + n.pedido.nome + QStringLiteral(" - Cel.: ") + n.pedido.celular; })}),
        l6(0, {texto([](const TNotaTexto &n) { return QStringLiteral("Tipo de Cobr.: ") + n.valor("tctdoc"); })}),
        l6(0, {SegTexto(QStringLiteral("-- DEUS É PODER --"))}),
        canhoto,
    };
    // A sheet that is not the last gets asterisks in the area of the totals and the carrier, so no
    // amount appears before the invoice is complete.
    for (int numero : {57, 60, 62, 65, 67, 69}) l.rodapeContinua.append(l6(numero, {SegTexto(estrelas(134))}));
    l.rodapeContinua.append(l6(71, {texto([](const TNotaTexto &n) { return QStringLiteral(" ") + folha(n); })}));
    for (int i = 0; i < 5; ++i) l.rodapeContinua.append(l6(0, {SegTexto(estrelas(51))}));
    l.rodapeContinua.append(canhoto);
    return l;
}

} // namespace

const TLayoutNotaTexto *LayoutNotaFiscalTexto13(int codigo)
{
    // Built on the first call and kept until the program ends, so the pointer handed out stays
    // valid for a whole run.
    static const TLayoutNotaTexto l13 = layout13();
    return codigo == 13 ? &l13 : nullptr;
}

bool ImprimirNotaFiscalLayout13(const QList<int> &notas, const QString &impressora) { return ImprimirNotaFiscalLayoutTexto(13, notas, impressora); }
