/*
 * Describes a second invoice form to the text engine, one that prints the sold price of the items
 * and shows the difference to the invoiced value as a discount. Per invoice, preparar18 stores the
 * discount, payment kind and delivery address in TNotaTexto::valores, while corpo18 walks the
 * items and adds the legend letters and RENASEM registrations. The item plan, the notes hooks and
 * the footer then read these by key, so both functions must have run before anything that depends
 * on them is written. The receivable's documents go through the engine's instalment grid, and
 * three statements over them have to keep the same filters.
 */
#include "printing/invoice-layouts/NotaFiscalLayout18.h"

#include "printing/invoice-layouts/NotaFiscalLayout25.h"
#include "printing/invoice-layouts/NotaFiscalLayouts19a21.h"
#include "printing/invoice-layouts/PlanoNotaTexto.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/LayoutTexto.h"
#include "framework/session/Sessao.h"

namespace {

using namespace PlanoNota;

// The printed description is made of the segment and sub-segment names, not of the product's own.
// Price and line value come from nfi_val_vendido: 10 units sold at 5.00 print 50.00 even when
// nfivt holds 45.00, and antes18 shows the other 5.00 as discount. Apart from gt the joins are
// inner, so an item needs its product, segment, sub-segment and stock rows to be listed.
const QString kItensLayout18 = QStringLiteral(
    "select nfipprocod, cast(coalesce(segdes, '') || ' ' || coalesce(ssegdes, '') as varchar(254)) as prodes, coalesce(nfigtcst, '') as nfigtcst, "
    "coalesce(nfipuveun, '') as nfipuveun, coalesce(nfiqtde, 0) as nfiqtde, coalesce(nfi_val_vendido, 0) as vun, "
    "coalesce(nfi_val_vendido, 0) * coalesce(nfiqtde, 0) as nfivt, coalesce(nfialiqicms, 0) as nfialiqicms, coalesce(proref, '') as proref, "
    "coalesce(nfippcod, 0) as nfippcod, coalesce(nfigtcfopcod, 0) as nfigtcfopcod, coalesce(gtlegenda, '') as gtlegenda, "
    "coalesce(estclfiscal, '') as estclfiscal, coalesce(est_renasem, '') as est_renasem "
    "from nfi join pro on nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3 and nfipprocod = procod "
    "join seg on segcod = prosegcod join sseg on ssegcod = nfipuvessegcod join est on estprocod = nfipprocod and estempparcod = nfinfempparcod "
    "left join gt on nfigtcod = gtcod order by prodes, nfiseq, nfipprocod");

// the receivable's documents, by due date
const QString kDocumentosLayout18 = QStringLiteral(
    "select doccod, docdvenc, docv, cast(case when tctdoc = 'CH' then 'CH/DH' else coalesce(tctdoc, '') end as varchar(5)) as fpgto "
    "from cpr join cde on cprtipo = 'CRC' and cprdocnum = :0 and cprdocserie = :1 and cprparcod = :2 and cprempparcod = :3 "
    "and cdecprpgcprempparcod = cprempparcod and cdecprpgcprcod = cprcod join doc on cdedoccod = doccod and docsta not in ('EX', 'RN') "
    "join tc on tccod = doctccod order by docdvenc, doccod");
// Repeats the joins and filters of the statement above so that the count equals the rows it lists;
// a status excluded in one has to be excluded in the other.
const QString kContarDocumentosLayout18 = QStringLiteral(
    "select count(*) from cpr join cde on cprtipo = 'CRC' and cprdocnum = :0 and cprdocserie = :1 and cprparcod = :2 and cprempparcod = :3 "
    "and cdecprpgcprempparcod = cprempparcod and cdecprpgcprcod = cprcod join doc on cdedoccod = doccod and docsta not in ('EX', 'RN') "
    "join tc on tccod = doctccod");

// Picks a single document by its position, :4 counting from 0. The order by must stay that of
// kDocumentosLayout18, or the position would point at a different document.
const QString kFormaPagtoLayout18 = QStringLiteral(
    "select cast(case when tctdoc = 'CH' then 'CH/DH' else coalesce(tctdoc, '') end as varchar(5)) "
    "from cpr join cde on cprtipo = 'CRC' and cprdocnum = :0 and cprdocserie = :1 and cprparcod = :2 and cprempparcod = :3 "
    "and cdecprpgcprempparcod = cprempparcod and cdecprpgcprcod = cprcod join doc on cdedoccod = doccod and docsta not in ('EX', 'RN') "
    "join tc on tccod = doctccod order by docdvenc, doccod limit 1 offset :4");

// Trimmed because a fixed-width column would bring trailing blanks that make the comparison fail.
bool tipo18(const TNotaTexto &n, const char *tipo) { return n.nfTexto("opnftopnfcod").trimmed() == QLatin1String(tipo); }

// a number in general form: no trailing zeros, no grouping
QString geral(const Decimal &v)
{
    // Whole numbers leave here, so 1500 gives "1500"; the loop below would strip the decimals of
    // such a value and leave a bare separator at its end.
    if (v == Decimal(static_cast<long long>(v.parteInteira()))) return QString::number(v.parteInteira());
    // 12.5 is first written with four decimals and then loses its trailing zeros, giving "12,5".
    QString t = v.paraTextoBR(4, false);
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    return t;
}

// The legend letters (A, B, ... by first use), the RENASEM registrations (newest first) and the body.
QList<TLinhaCorpoNota> corpo18(TNotaTexto &n)
{
    // Besides building the body this fills the keys "clf:<code>" (the letter of a classification),
    // "legenda<k>" (its footer text) and "renasem".
    QList<TLinhaCorpoNota> corpo;
    QStringList renasem;
    QChar letra = QLatin1Char('A');
    int entradas = 0;
    TConsulta &itens = *n.itens;
    int i = 0;
    for (itens.primeiro(); !itens.eof(); itens.proximo(), ++i) {
        const QString clf = itens.texto(QStringLiteral("estclfiscal"));
        const QString chave = QStringLiteral("clf:") + clf;
        // A classification gets its letter at first sight only: items of classes X, Y, X print A,
        // B, A, and the footer entries are "A - X" and "B - Y". An empty classification takes a
        // letter like any other.
        if (!n.valores.contains(chave)) {
            n.valores.insert(chave, QString(letra));
            n.valores.insert(QStringLiteral("legenda%1").arg(entradas++), QString(letra) + QStringLiteral(" - ") + clf);
            letra = QChar(letra.unicode() + 1);
        }
        const QString r = itens.texto(QStringLiteral("est_renasem")).trimmed();
        // Blank registrations are skipped and repeated ones kept once; prepending puts the one
        // found last at the top.
        if (!r.isEmpty() && !renasem.contains(r)) renasem.prepend(r);
        corpo.append({TLinhaCorpoNota::Item, i, {}, {}});
    }
    // Puts the shared cursor back on the first row after the walk.
    itens.primeiro();
    // The map holds plain texts, so the list is joined with line feeds; depois18 splits it at the
    // same character.
    n.valores.insert(QStringLiteral("renasem"), renasem.join(QLatin1Char('\n')));
    return corpo;
}

void preparar18(TNotaTexto &n)
{
    LerEnderecoEInscricaoProdutor(n);
    const QVariantList chave = chaveNota(n);
    // Sold value less invoiced value, summed over the invoice's items and kept as text that
    // antes18 turns back into a Decimal.
    n.valores.insert(QStringLiteral("desconto"),
                     ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(sum(nfiqtde * nfi_val_vendido), 0) - coalesce(sum(nfivt), 0) from nfi "
                                                                 "where nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3"),
                                                  chave))
                         .paraTexto());
    // the charge kind of the document at which the lines stop: the last one listed, the 13th of more
    const int documentos = ValorInteiro(SelecionarValor(kContarDocumentosLayout18, chave));
    QVariantList q = chave;
    // Turns the count into an offset between 0 and 12: 5 documents give 4, the fifth; 20 give 12,
    // the thirteenth, the first one beyond the twelve places of the grid. With no documents the
    // offset is 0 and the statement finds no row.
    q << std::min(std::max(documentos - 1, 0), 12);
    n.valores.insert(QStringLiteral("fpgto"), ValorTexto(SelecionarValor(kFormaPagtoLayout18, q)));
    // the delivery address lines (none on "DC" and "DF": one blank)
    QStringList entrega{QStringLiteral(" ")};
    if (!tipo18(n, "DC") && !tipo18(n, "DF")) {
        const QString t = n.clienteTexto("cliruaent") + QStringLiteral(", ") + n.clienteTexto("clibaient") + QStringLiteral(" ") + n.clienteTexto("mundes") +
                          QStringLiteral("-") + n.clienteTexto("munufsigla") + QStringLiteral(" ") + n.clienteTexto("clicepent") + QStringLiteral(" Fone: ") +
                          n.clienteTexto("clifoneent");
        // 69 characters fill the line exactly: with the 72 blanks the header puts before the
        // address they reach column 141.
        entrega = QuebrarTexto(t, 69, false, false);
    }
    n.valores.insert(QStringLiteral("entrega1"), entrega.value(0));
    if (entrega.size() > 1) n.valores.insert(QStringLiteral("entrega2"), entrega.value(1));
}

QStringList antes18(const TNotaTexto &n)
{
    QStringList l{QStringLiteral(" ")};
    const Decimal desconto = Decimal::deTexto(n.valor("desconto"));
    // A zero or negative difference prints no discount line; the opening blank and the closing
    // empty line are there in either case.
    if (desconto > Decimal())
        l << AlinharTexto(QStringLiteral(" Desconto : "), 93, QStringLiteral("d"), true) +
                 AlinharTexto(numNota("##,##0.00", desconto), 19, QStringLiteral("d"), true)
          << QStringLiteral(" ");
    l << QString();
    return l;
}

QStringList depois18(const TNotaTexto &n)
{
    const QString r = n.valor("renasem");
    // Splitting an empty text would still give one entry and print a RENASEM label with nothing
    // after it.
    if (r.isEmpty()) return {};
    QStringList l{QStringLiteral(" ")};
    for (const QString &reg : r.split(QLatin1Char('\n'))) l << AlinharTexto(QStringLiteral("RENASEM : ") + reg, 130, QStringLiteral("e"), true);
    return l;
}

QString notas18(const TNotaTexto &n)
{
    const QString quebra = QStringLiteral("\r\n");
    QString t = n.nfTexto("nfobs") + quebra;
    // Decided by the type of the invoice's own operation, so every operation of type "AC" goes
    // without the company's message.
    if (!tipo18(n, "AC")) t += ValorTexto(SelecionarValor(QStringLiteral("select confmensnf from conf where confempparcod = :0"), EmpresaAtual)) + quebra;
    return t;
}

// On "AC" the address comes from the delivery columns of the customer row, otherwise from the
// values stored by name. The function keeps the two pointers as they are, so the arguments must be
// string literals or live as long as the layout.
TValorNota endereco18(const char *registrado, const char *entrega)
{
    return [registrado, entrega](const TNotaTexto &n) { return tipo18(n, "AC") ? n.clienteTexto(entrega) : n.valor(registrado); };
}
// An unused entry yields an empty text, not 16 blanks, so its line simply ends after the left
// part.
TSegmentoNota legenda(int k) { return {0, 'n', false, [k](const TNotaTexto &n) {
                                          const QString e = n.valores.value(QStringLiteral("legenda%1").arg(k));
                                          return e.isEmpty() ? QString() : AlinharTexto(e, 16, QStringLiteral("e"), true);
                                      }}; }
TSegmentoNota texto18(std::function<QString(const TNotaTexto &)> f) { return {0, 'n', false, std::move(f)}; }

TLayoutNotaTexto layout18()
{
    TLayoutNotaTexto l;
    l.codigo = 18;
    // The length is given because of the zero byte inside, and the literal is broken where the
    // next character is a hex digit ("0", "9", "C") that would otherwise extend the escape.
    l.preparo = QByteArray("\x1bx\x00\x1bP\x1b\x0f\x1b" "0\x1b" "9\x1b" "CX", 14);
    l.arquivo = QStringLiteral("Nota.txt");
    l.marcaNoArquivo = false;
    l.avancoNotaNoArquivo = false;
    l.avancoQuebraNoArquivo = false;
    l.editorAntesMensagem = true;
    l.margem = 0;
    l.inicioCabecalho = QByteArray("\x1bJ\x0b", 3);
    l.inicioCabecalhoNoArquivo = true;
    // One line less than the items per form: a form of 30 breaks at a threshold of 29.
    l.folgaQuebra = 1;
    l.linhaMarca = 55;
    // 120 asterisks, the 10 characters of the word with its blanks and 11 more make 141, the full
    // width of the form.
    l.marcaItens = l.marcaNotas = estrelas(120) + QStringLiteral(" Continua ") + estrelas(11);
    l.linhaItens = l.linhaNotas = 29;
    l.larguraNotas = 130;
    l.notasProprias = notas18;
    // An invoice without its own notes would otherwise begin them with an empty line.
    l.notasPropriasVazias = false;
    l.linhasAntesNotas = antes18;
    l.linhasAposNotas = depois18;
    l.consultaItens = kItensLayout18;
    l.consultaParcelas = kDocumentosLayout18;
    l.consultaContagemParcelas = kContarDocumentosLayout18;
    l.corpo = corpo18;
    l.preparar = preparar18;
    l.parcelas.linha = 20;
    l.parcelas.porLinha = 4;
    l.parcelas.maxLinhas = 3;
    // A group is 30 characters wide (5, 11 and 14), so a full line takes 120.
    l.parcelas.grupo = {SegEsq(5, [](const TNotaTexto &n) { return QStringLiteral("  ") + QString::number(n.parcelaNumero); }),
                        SegEsq(11, [](const TNotaTexto &n) { return dataNota(n.parcelaData("docdvenc")); }),
                        SegEsq(14, [](const TNotaTexto &n) { return numNota("#,##0.00 ", n.parcelaDecimal("docv")); })};
    const TLinhaNota numeroLargo = linha(0, {controle("\x0e"), SegDir(69, nfNum("nfnum", "000000"), false), controle("\x14")});
    TLinhaNota cab2 = numeroLargo;
    cab2.linha = 2;
    l.cabecalho = {
        cab2,
        linha(5, {texto18([](const TNotaTexto &n) { return QString(n.nfTexto("opnfnat") == QLatin1String("E") ? 111 : 99, QLatin1Char(' ')) + QStringLiteral("X"); })}),
        linha(10, {SegEsq(44, nfCol("opnfdes")), SegCen(18, [](const TNotaTexto &n) { return n.cfop; }), SegCen(37, [](const TNotaTexto &n) { return n.substituto; })}),
        linha(13, {SegEsq(94, [](const TNotaTexto &n) { return clienteComCodigo(n, "pardes"); }), SegCen(30, cnpjCliente()), SegDir(17, dataNf("nfdemi"))}),
        linha(15, {SegEsq(78, endereco18("parrua", "cliruaent")), SegCen(31, endereco18("parbai", "clibaient")), SegCen(15, endereco18("parcep", "clicepent"))}),
        linha(17, {SegEsq(55, endereco18("parmun", "mundes")), SegCen(27, endereco18("parfone", "clifoneent")), SegCen(9, endereco18("paruf", "munufsigla")),
                   SegCen(33, valorLayout("ie"))}),
        linha(24, {SegBrancos(72), texto18([](const TNotaTexto &n) { return n.valor("entrega1"); })}),
        linha(25, {SegBrancos(72), texto18([](const TNotaTexto &n) { return n.valor("entrega2"); })},
              [](const TNotaTexto &n) { return n.valores.contains(QStringLiteral("entrega2")); }),
    };
    // The widths add up to 141. The classification column looks up the letter with the "clf:" key
    // of corpo18, so both must build that key from the same column.
    l.item = {linha(0, {SegEsq(13, itemNum("nfipprocod", "#000000")), SegEsq(46, itemCol("prodes")),
                        SegCen(4, [](const TNotaTexto &n) { return n.valores.value(QStringLiteral("clf:") + n.itemTexto("estclfiscal")); }),
                        SegCen(4, itemCol("nfigtcst")), SegCen(4, itemCol("nfipuveun")), SegDir(14, itemNum("nfiqtde", "#,##0.0000")),
                        SegDir(17, itemNum("vun", "#,##0.00")), SegDir(20, itemNum("nfivt", "#,##0.00")), SegDir(6, itemNum("nfialiqicms", "#00")),
                        SegBrancos(13)})};
    TLinhaNota canhoto = numeroLargo;
    canhoto.linha = 83;
    l.rodape = {
        totais(58, {{29, "nfbcicms"}, {31, "nfvicms"}, {30, "nfbcicmssub"}, {27, "nfvicmssub"}, {24, "nfvp"}}),
        totais(60, {{29, "nfvf"}, {31, "nfvs"}, {30, "nfvodesp"}, {27, "nfvipi"}, {24, "nfvc"}}),
        linha(63, {SegEsq(70, transportadoraCol("pardes")), SegDir(16, freteSeg()), SegBrancos(19), SegBrancos(10), SegCen(26, cnpjTransportadora())}),
        linha(65,
              {SegEsq(71, [](const TNotaTexto &n) { return n.transportadoraTexto("parrua") + QStringLiteral(", ") + n.transportadoraTexto("parbai"); }),
               SegCen(34, transportadoraCol("mundes")), SegCen(10, transportadoraCol("munufsigla")), SegCen(26, transportadoraCol("parierg"))},
              [](const TNotaTexto &n) { return n.transportadora && !n.transportadora->eof(); }),
        linha(67, {SegBrancos(25), SegCen(26, literalNota(QStringLiteral("VOLUMES"))), SegBrancos(52),
                   SegCen(26, [](const TNotaTexto &n) { return geral(n.nfDecimal("nfpesob")) + QStringLiteral(" kg"); }),
                   SegCen(12, [](const TNotaTexto &n) { return geral(n.nfDecimal("nfpesol")) + QStringLiteral(" kg"); })}),
        linha(70, {SegEsq(15, folha), SegEsq(39, [](const TNotaTexto &n) { return QStringLiteral("No Carga: ") + numNota("#0000", n.nfInteiro("nfpvcarcod")); }),
                   SegTexto(QStringLiteral(" Legenda Cl.Fisc"))}),
        linha(0, {SegEsq(15, [](const TNotaTexto &n) { return QStringLiteral("Vendedor: ") + numNota("#0000", n.pedido.representante); }),
                  SegEsq(39, [](const TNotaTexto &n) { return QStringLiteral(" ") + n.pedido.nome; }), legenda(0)}),
        linha(0, {SegEsq(54, [](const TNotaTexto &n) { return QStringLiteral("FANTASIA: ") + n.clienteTexto("parfan"); }), legenda(1)}),
        linha(0, {SegEsq(20, [](const TNotaTexto &n) { return QStringLiteral("Cliente: ") + numNota("#0000", n.nfInteiro("nfparcod")); }),
                  SegEsq(34, [](const TNotaTexto &n) { return QStringLiteral("Forma de Pagto: ") + n.valor("fpgto"); }), legenda(2)}),
        linha(0, {SegEsq(54, [](const TNotaTexto &n) { return QStringLiteral("Horario de Entrega: ") + n.clienteTexto("clihoraent"); }), legenda(3)}),
        linha(0, {SegEsq(54, [](const TNotaTexto &n) { return QStringLiteral("Recebe Sabado - ") + n.clienteTexto("sabado"); }), legenda(4)}),
        linha(0, {SegEsq(20, [](const TNotaTexto &n) { return QStringLiteral("Pedido: ") + numNota("#0000", n.pedidoUltimoItem); }),
                  SegEsq(34, [](const TNotaTexto &n) { return QStringLiteral("Pedido do Cliente: ") + n.pedido.pedidoCliente; }), legenda(5)}),
        linha(0, {texto18([](const TNotaTexto &n) {
                   // This is the last line placed by following on, so when its condition fails
                   // nothing else moves: the stub after it has a fixed number.
                   return QStringLiteral("Dev. ref. Nota Fiscal: ") + numNota("#000000", n.nfInteiro("nfdevnum")) + QStringLiteral("-") + n.nfTexto("nfdevserie");
               })},
              temDevolucao),
        canhoto,
    };
    // The same line numbers as the totals and carrier lines of the full footer, blanked out with
    // asterisks on a sheet that is not the last.
    for (int numero : {58, 60, 63, 65, 67}) l.rodapeContinua.append(linhaAsteriscos(numero, 141));
    l.rodapeContinua.append(linha(70, {SegEsq(25, folha)}));
    // Seven lines, 71 to 77, cover the place of the seller, customer and order details.
    for (int i = 0; i < 7; ++i) l.rodapeContinua.append(linhaAsteriscos(0, 70));
    l.rodapeContinua.append(canhoto);
    return l;
}

} // namespace

const TLayoutNotaTexto *LayoutNotaFiscalTexto18(int codigo)
{
    // Initialised once, on the first call, and shared by all later ones; callers get a pointer to
    // it and do not own it.
    static const TLayoutNotaTexto l18 = layout18();
    return codigo == 18 ? &l18 : nullptr;
}

bool ImprimirNotaFiscalLayout18(const QList<int> &notas, const QString &impressora) { return ImprimirNotaFiscalLayoutTexto(18, notas, impressora); }
