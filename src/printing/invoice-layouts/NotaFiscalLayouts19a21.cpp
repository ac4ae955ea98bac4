/*
 * Builds the descriptions of invoice forms 19, 20 and 21, and prints and registers the dot-matrix
 * invoice forms of the sibling units as well. A description is data: lines made of fixed-width
 * segments, whose lambdas read the invoice, item or instalment from a TNotaTexto at print time. A
 * run looks up the description, refuses an unusable destination, builds the job in memory and only
 * then sends it to the queue or the file. Registration gives each code a small shared state,
 * filled by the print call and emptied by the callbacks that run later. Descriptions are built
 * once and live until the program ends.
 */
#include "printing/invoice-layouts/NotaFiscalLayouts19a21.h"

#include "printing/invoice-layouts/NotaFiscalLayout13.h"
#include "printing/invoice-layouts/NotaFiscalLayout18.h"
#include "printing/invoice-layouts/NotaFiscalLayout25.h"
#include "printing/invoice-layouts/NotaFiscalLayout26.h"
#include "printing/invoice-layouts/NotaFiscalLayouts15e16.h"
#include "printing/invoice-layouts/NotaFiscalLayouts22a30.h"
#include "printing/invoice-layouts/NotaFiscalLayouts31a40.h"
#include "printing/invoice-layouts/NotaFiscalLayoutsLargos.h"
#include "printing/invoice-layouts/NotasFiscaisTexto.h"
#include "printing/invoice-layouts/PlanoNotaTexto.h"

#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/output/LayoutTexto.h"
#include "framework/output/SaidaTexto.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/ArquivoGerado.h"

#include <QDesktopServices>
#include <QUrl>

#include <memory>

namespace {

using namespace PlanoNota;

// ---- layout 19 ---------------------------------------------------------------------------

TLayoutNotaTexto layout19()
{
    TLayoutNotaTexto l;
    l.codigo = 19;
    // The third byte is NUL, so the length must be given: a plain C string would end after two
    // bytes. The literal is split before "0" because a hex escape takes every hex digit that
    // follows, and \x1b0 would be read as one character. Recount the 14 bytes after any change.
    l.preparo = QByteArray("\x1bx\x00\x1bP\x1b\x0f\x1b" "0\x1bO\x1b+X", 14);
    // A file name here is what opens the file route; ImprimirNotaFiscalLayoutTexto refuses the
    // file destination when it is empty.
    l.arquivo = QStringLiteral("Notas.txt");
    l.avancoNotaNoArquivo = true;
    l.avancoQuebraNoArquivo = true;
    l.margem = 22;
    l.inicioCabecalho = QByteArray("\x1bJ\x01", 3);
    l.inicioCabecalhoNoArquivo = true;
    l.folgaQuebra = 2;
    l.linhaMarca = 54;
    // The mark is 100 + 10 + 6 = 116 columns long, counting the blanks on both sides of the word.
    l.marcaItens = RepetirCaractere(QLatin1Char('*'), 100) + QStringLiteral(" Continua ") + RepetirCaractere(QLatin1Char('*'), 6);
    l.linhaItens = 25;
    l.linhaNotas = 25;
    l.separadorAposItens = true;
    l.observacao = TObservacaoNota::Sempre;
    l.mensagensFiscais = TMensagensFiscaisNota::Nenhuma;
    l.removerAcentosNotas = true;
    l.larguraNotas = 115;
    l.consultaItens = ConsultaItensNotaTexto();
    l.cabecalho = {
        {2, {SegBrancos(67), marcaNatureza(13), SegDir(33, nfNum("nfnum", "000000"))}, {}, false},
        {0, {}, {}, true},   // the uncounted line
        {6, {SegEsq(29, [](const TNotaTexto &n) { return n.nfTexto("opnfdes"); }), SegCen(6, [](const TNotaTexto &n) { return n.cfop; }),
             SegCen(30, [](const TNotaTexto &n) { return n.substituto; })}, {}, false},
        {9, {SegEsq(76, [](const TNotaTexto &n) { return clienteComCodigo(n, "pardes"); }),
             SegCen(20, [](const TNotaTexto &n) { return FormatarCPFCNPJ(n.clienteTexto("parcnpjcpf")); }),
             SegDir(16, [](const TNotaTexto &n) { return dataNota(n.nfData("nfdemi")); })}, {}, false},
        {11, {SegEsq(56, [](const TNotaTexto &n) { return n.clienteTexto("cliruaent"); }), SegCen(20, [](const TNotaTexto &n) { return n.clienteTexto("clibaient"); }),
              SegCen(20, [](const TNotaTexto &n) { return n.clienteTexto("clicepent"); }), SegDir(16, [](const TNotaTexto &n) { return dataNota(n.nfData("nfdsai")); })},
         {}, false},
        {13, {SegEsq(49, [](const TNotaTexto &n) { return n.clienteTexto("mundes"); }), SegCen(18, [](const TNotaTexto &n) { return n.clienteTexto("clifoneent"); }),
              SegCen(6, [](const TNotaTexto &n) { return n.clienteTexto("munufsigla"); }), SegCen(21, [](const TNotaTexto &n) { return n.clienteTexto("parierg"); }),
              SegDir(16, [](const TNotaTexto &n) { return n.hora; })},
         {}, false},
        {20, {SegEsq(110, [](const TNotaTexto &n) { return n.clienteTexto("parfan"); })}, {}, false},
    };
    l.parcelas.linha = 16;
    // One instalment takes 9 + 11 + 18 = 38 columns. The number format ends in a blank, which
    // belongs to the text being centred.
    l.parcelas.grupo = {SegEsq(9, [](const TNotaTexto &n) { return n.parcelaTexto("cprpgcod"); }),
                        SegCen(11, [](const TNotaTexto &n) { return dataNota(n.parcelaData("cprpgdvenc")); }),
                        SegCen(18, [](const TNotaTexto &n) { return numNota("#,##0.00 ", n.parcelaDecimal("cprpgv")); })};
    // The discount percentage is worked out here from two columns of the item row: a discount of
    // 5,00 on a total of 200,00 is 5 * 100 / 200 and prints as 2,5. It goes through divisao
    // because the item total can be zero.
    l.item = {{0,
               {SegEsq(8, [](const TNotaTexto &n) { return n.itemTexto("nfipprocod"); }), SegEsq(50, [](const TNotaTexto &n) { return n.itemTexto("prodes"); }),
                SegCen(4, [](const TNotaTexto &n) { return n.itemTexto("nfigtcfopcod"); }), SegCen(5, [](const TNotaTexto &n) { return n.itemTexto("nfigtcst"); }),
                SegCen(4, [](const TNotaTexto &n) { return n.itemTexto("nfipuveun"); }), SegDir(6, itemNum("nfiqtde", "#000")),
                SegDir(8, itemNum("vun", "#,##0.00")), SegDir(11, itemNum("nfivt", "#,##0.00")),
                // the discount on a zero total is 0,0
                SegDir(5, [](const TNotaTexto &n) { return numNota("#,##0.0", divisao(n.itemDecimal("nfivdesc") * Decimal(100), n.itemDecimal("nfivt"))); }),
                SegDir(10, itemNum("nfivdesc", "#,##0.00")), SegDir(3, itemNum("nfialiqicms", "#00"))},
               {}, false}};
    const auto totais = [](const char *a, const char *b, const char *c, const char *d, const char *e, int linha) {
        return TLinhaNota{linha,
                          {SegDir(23, nfNum(a, "#,##0.00")), SegDir(23, nfNum(b, "#,##0.00")), SegDir(23, nfNum(c, "#,##0.00")),
                           SegDir(23, nfNum(d, "#,##0.00")), SegDir(21, nfNum(e, "#,##0.00"))},
                          {}, false};
    };
    const TLinhaNota canhoto{81,
                             {SegBrancos(32), SegEsq(61, [](const TNotaTexto &n) { return clienteComCodigo(n, "pardes"); }), SegEsq(10, nfNum("nfnum", "000000"))},
                             {}, false};
    l.rodape = {
        totais("nfbcicms", "nfvicms", "nfbcicmssub", "nfvicmssub", "nfvp", 57),
        totais("nfvf", "nfvs", "nfvodesp", "nfvipi", "nfvc", 59),
        {62, {SegEsq(58, [](const TNotaTexto &n) { return n.transportadoraTexto("pardes"); }), SegDir(16, [](const TNotaTexto &n) { return n.fretePagador; }),
              SegBrancos(23), SegCen(18, [](const TNotaTexto &n) { return FormatarCPFCNPJ(n.transportadoraTexto("parcnpjcpf")); })},
         {}, false},
        {64, {SegEsq(58, [](const TNotaTexto &n) { return n.transportadoraTexto("parrua") + QStringLiteral(", ") + n.transportadoraTexto("parbai"); }),
              SegCen(35, [](const TNotaTexto &n) { return n.transportadoraTexto("mundes"); }),
              SegCen(4, [](const TNotaTexto &n) { return n.transportadoraTexto("munufsigla"); }),
              SegCen(18, [](const TNotaTexto &n) { return n.transportadoraTexto("parierg"); })},
         {}, false},
        {66, {SegEsq(19, [](const TNotaTexto &n) { return numNota("#,##0", n.quantidadeTotal); }), SegCen(19, literalNota(QStringLiteral("Diversas"))),
              SegCen(20, literalNota(QStringLiteral("Diversas"))), SegBrancos(21), SegCen(18, nfNum("nfpesob", "#,##0.00")), SegCen(18, nfNum("nfpesol", "#,##0.00"))},
         {}, false},
        {68, {SegEsq(25, folha), SegEsq(25, [](const TNotaTexto &n) {
                  // The label prints even without a loading; only the number is left out when the
                  // code is 0 or less.
                  return QStringLiteral("No Carga: ") + (n.nfInteiro("nfpvcarcod") > 0 ? numNota("#0000", n.nfInteiro("nfpvcarcod")) : QString());
              })},
         {}, false},
        {0, {SegCen(5, literalNota({})), SegCen(20, [](const TNotaTexto &n) { return numNota("#0000", n.pedidoUltimoItem); })}, {}, false},
        {0, {SegCen(10, literalNota({})), SegCen(15, [](const TNotaTexto &n) { return n.pedido.data; })}, {}, false},
        {0, {SegCen(6, literalNota({})), SegCen(20, [](const TNotaTexto &n) { return numNota("#0000", n.clienteTexto("cliparcod").toInt()); })},
         {}, false},
        {0, {SegEsq(7, literalNota({})), SegEsq(18, [](const TNotaTexto &n) { return n.pedido.nome; })}, {}, false},
        {0, {SegEsq(6, literalNota({})), SegEsq(19, [](const TNotaTexto &n) { return QStringLiteral("Cel.: ") + n.pedido.celular; })}, {}, false},
        {0, {SegEsq(25, [](const TNotaTexto &n) { return QStringLiteral("Ped.Cli: ") + n.pedido.pedidoCliente; })}, {}, false},
        {0, {SegEsq(25, devolucao)}, temDevolucao, false},
        canhoto,
    };
    l.rodapeContinua = {
        {57, {SegTexto(RepetirCaractere(QLatin1Char('*'), 114))}, {}, false},
        {59, {SegTexto(RepetirCaractere(QLatin1Char('*'), 114))}, {}, false},
        {62, {SegTexto(RepetirCaractere(QLatin1Char('*'), 114))}, {}, false},
        {64, {SegTexto(RepetirCaractere(QLatin1Char('*'), 114))}, {}, false},
        {66, {SegTexto(RepetirCaractere(QLatin1Char('*'), 114))}, {}, false},
        {68, {SegEsq(25, folha)}, {}, false},
    };
    // The blanks repeat the label widths of the order, date, customer, seller and phone lines of
    // the full footer, so the ten asterisks begin where each value would. The segment has width 0,
    // which leaves its text at its own length.
    for (int brancos : {5, 10, 6, 7, 6}) l.rodapeContinua.append({0, {SegBrancos(brancos), {0, 'n', false, asteriscos(10)}}, {}, false});
    l.rodapeContinua.append(canhoto);
    return l;
}

// ---- layouts 20 and 21 -------------------------------------------------------------------

bool operacao214(const TNotaTexto &n) { return n.nfInteiro("nfopnfcod") == 214; }

// The wide form that layouts 20 and 21 start from. It leaves the file name and the file flags to
// them, and the code it receives also decides how the exit date and time behave. The item row adds
// up to 8+61+7+9+4+10+14+16+5 = 134, the width of the notes and of the long asterisk rows.
TLayoutNotaTexto layoutLargo(int codigo)
{
    TLayoutNotaTexto l;
    l.codigo = codigo;
    // Again 14 bytes with a NUL inside, so the explicit length is needed. Here the literal is also
    // split before "CX", because C is a hex digit and would be swallowed by the escape.
    l.preparo = QByteArray("\x1bx\x00\x1bP\x1b\x0f\x1b" "0\x1bO\x1b" "CX", 14);
    l.margem = 3;
    l.inicioCabecalho = QByteArray("\x1bJ\x01", 3);
    l.folgaQuebra = 2;
    l.linhaMarca = 73;
    // The item mark is 119 + 10 + 6 = 135 columns long and the notes mark 105 + 10 + 6 = 121.
    l.marcaItens = RepetirCaractere(QLatin1Char('*'), 119) + QStringLiteral(" Continua ") + RepetirCaractere(QLatin1Char('*'), 6);
    l.marcaNotas = RepetirCaractere(QLatin1Char('*'), 105) + QStringLiteral(" Continua ") + RepetirCaractere(QLatin1Char('*'), 6);
    l.linhaItens = 33;
    l.linhaNotas = 33;
    l.observacao = TObservacaoNota::SoDevolucao;
    l.mensagensFiscais = TMensagensFiscaisNota::ContribuinteOuFornecedor;
    l.larguraNotas = 134;
    l.consultaItens = ConsultaItensNotaTexto();
    // layout 20 leaves the exit date and time out for operation 214; layout 21 always prints them
    const bool omite214 = codigo == 20;
    // True only for code 20 together with operation 214; code 21 gets false for any operation. The
    // flag is captured by value because the segments holding this lambda outlive the function by
    // far.
    const auto semSaida = [omite214](const TNotaTexto &n) { return omite214 && operacao214(n); };
    l.cabecalho = {
        {7, {SegBrancos(85), marcaNatureza(13), SegDir(33, nfNum("nfnum", "000000"))}, {}, false},
        {13, {SegEsq(47, [](const TNotaTexto &n) { return n.nfTexto("opnfdes"); }), SegCen(6, [](const TNotaTexto &n) { return n.cfop; }),
              SegCen(30, [](const TNotaTexto &n) { return n.substituto; })},
         {}, false},
        {17, {SegEsq(85, [](const TNotaTexto &n) { return clienteComCodigo(n, "pardes"); }),
              SegCen(20, [](const TNotaTexto &n) { return FormatarCPFCNPJ(n.clienteTexto("parcnpjcpf")); }),
              SegDir(23, [](const TNotaTexto &n) { return dataNota(n.nfData("nfdemi")); })},
         {}, false},
        {20, {SegEsq(62, [](const TNotaTexto &n) { return n.clienteTexto("cliruaent"); }), SegCen(30, [](const TNotaTexto &n) { return n.clienteTexto("clibaient"); }),
              SegCen(20, [](const TNotaTexto &n) { return n.clienteTexto("clicepent"); }),
              {16, 'n', false, [semSaida](const TNotaTexto &n) {
                   return semSaida(n) ? QString() : AlinharTexto(dataNota(n.nfData("nfdsai")), 16, QStringLiteral("d"), true);
               }}},
         {}, false},
        {23, {SegEsq(50, [](const TNotaTexto &n) { return n.clienteTexto("mundes"); }), SegCen(25, [](const TNotaTexto &n) { return n.clienteTexto("clifoneent"); }),
              SegCen(12, [](const TNotaTexto &n) { return n.clienteTexto("munufsigla"); }), SegCen(26, [](const TNotaTexto &n) { return n.clienteTexto("parierg"); }),
              {16, 'n', false, [semSaida](const TNotaTexto &n) { return semSaida(n) ? QString() : AlinharTexto(n.hora, 16, QStringLiteral("d"), true); }}},
         {}, false},
    };
    l.parcelas.linha = 26;
    // Instalments start after 15 blanks. Each one takes 9 + 14 + 18 = 41 columns, the middle part
    // joining the due date and the form of payment with a hyphen.
    l.parcelas.prefixo = QString(15, QLatin1Char(' '));
    l.parcelas.grupo = {SegEsq(9, [](const TNotaTexto &n) { return n.parcelaTexto("cprpgcod"); }),
                        SegCen(14, [](const TNotaTexto &n) { return dataNota(n.parcelaData("cprpgdvenc")) + QStringLiteral("-") + n.parcelaTexto("fpgto"); }),
                        SegCen(18, [](const TNotaTexto &n) { return numNota("#,##0.00 ", n.parcelaDecimal("cprpgv")); })};
    // The basket lines of layout 21 repeat these widths, so a change here has to be made in
    // resumoCesta and componenteCesta too.
    l.item = {{0,
               {SegEsq(8, [](const TNotaTexto &n) { return n.itemTexto("nfipprocod"); }), SegEsq(61, [](const TNotaTexto &n) { return n.itemTexto("prodes"); }),
                SegCen(7, [](const TNotaTexto &n) { return n.itemTexto("nfigtcfopcod"); }), SegCen(9, [](const TNotaTexto &n) { return n.itemTexto("nfigtcst"); }),
                SegEsq(4, [](const TNotaTexto &n) { return n.itemTexto("nfipuveun"); }), SegDir(10, itemNum("nfiqtde", "#000")),
                SegDir(14, itemNum("vun", "#,##0.00")), SegDir(16, itemNum("nfivt", "#,##0.00")), SegDir(5, itemNum("nfialiqicms", "#00"))},
               {}, false}};
    // As in layout 19, but with a last column of 25 instead of 21, which makes 4 * 23 + 25 = 117
    // columns.
    const auto totais = [](const char *a, const char *b, const char *c, const char *d, const char *e, int linha) {
        return TLinhaNota{linha,
                          {SegDir(23, nfNum(a, "#,##0.00")), SegDir(23, nfNum(b, "#,##0.00")), SegDir(23, nfNum(c, "#,##0.00")),
                           SegDir(23, nfNum(d, "#,##0.00")), SegDir(25, nfNum(e, "#,##0.00"))},
                          {}, false};
    };
    // This stub names the customer by parfan, where the header uses pardes, and closes both the
    // full and the continued footer.
    const TLinhaNota canhoto{84,
                             {SegBrancos(24), SegEsq(90, [](const TNotaTexto &n) { return clienteComCodigo(n, "parfan"); }), SegEsq(10, nfNum("nfnum", "000000"))},
                             {}, false};
    l.rodape = {
        {56, {SegEsq(25, folha)}, {}, false},
        totais("nfbcicms", "nfvicms", "nfbcicmssub", "nfvicmssub", "nfvp", 60),
        totais("nfvf", "nfvs", "nfvodesp", "nfvipi", "nfvc", 63),
        {67, {SegEsq(58, [](const TNotaTexto &n) { return n.transportadoraTexto("pardes"); }), SegDir(16, [](const TNotaTexto &n) { return n.fretePagador; }),
              SegBrancos(23), SegCen(18, [](const TNotaTexto &n) { return FormatarCPFCNPJ(n.transportadoraTexto("parcnpjcpf")); })},
         {}, false},
        {69, {SegEsq(58, [](const TNotaTexto &n) { return n.transportadoraTexto("parrua") + QStringLiteral(", ") + n.transportadoraTexto("parbai"); }),
              SegCen(35, [](const TNotaTexto &n) { return n.transportadoraTexto("mundes"); }),
              SegCen(4, [](const TNotaTexto &n) { return n.transportadoraTexto("munufsigla"); }),
              SegCen(18, [](const TNotaTexto &n) { return n.transportadoraTexto("parierg"); })},
         {}, false},
        {72, {SegEsq(23, [](const TNotaTexto &n) { return numNota("#,##0.00", n.quantidadeTotal); }), SegCen(19, literalNota(QStringLiteral("Diversas"))),
              SegCen(24, literalNota(QStringLiteral("Diversas"))), SegBrancos(24), SegCen(20, nfNum("nfpesob", "#,##0.00")), SegCen(18, nfNum("nfpesol", "#,##0.00"))},
         {}, false},
        {75, {SegEsq(18, [](const TNotaTexto &n) { return QStringLiteral("Carregamento: ") + numNota("#0000", n.nfInteiro("nfpvcarcod")); })}, {}, false},
        {0, {SegEsq(18, [](const TNotaTexto &n) { return QStringLiteral("Ped.Zorvane: ") + numNota("#0000", n.pedidoUltimoItem); })}, {}, false},
        {0, {SegEsq(18, [](const TNotaTexto &n) { return QStringLiteral("Vendedor: ") + n.pedido.nome + QStringLiteral(" - Cel.: ") + n.pedido.celular; })},
         {}, false},
        {0, {SegEsq(25, devolucao)}, temDevolucao, false},
        canhoto,
    };
    l.rodapeContinua = {{56, {SegEsq(25, folha)}, {}, false}};
    for (int linha : {60, 63, 67, 69}) l.rodapeContinua.append({linha, {SegTexto(RepetirCaractere(QLatin1Char('*'), 134))}, {}, false});
    l.rodapeContinua.append({72, {SegTexto(RepetirCaractere(QLatin1Char('*'), 61))}, {}, false});
    l.rodapeContinua.append(canhoto);
    return l;
}

// Takes the wide form and shuts the file route: with an empty file name the print run raises for
// the file destination before reading any invoice.
TLayoutNotaTexto layout20()
{
    TLayoutNotaTexto l = layoutLargo(20);
    // no file route: the invoices are marked whenever they print
    l.arquivo.clear();
    // Registration copies this flag into the dispatcher's options, so it has an effect although
    // the form has no file.
    l.marcaNoArquivo = true;
    l.avancoNotaNoArquivo = true;
    return l;
}

// The wide form plus the basket. The preparar function reads the basket into the invoice, corpo
// then decides the order of the body lines from it, and resumoCesta and componenteCesta draw the
// two kinds of line that only a basket brings.
TLayoutNotaTexto layout21()
{
    TLayoutNotaTexto l = layoutLargo(21);
    l.arquivo = QStringLiteral("Nota.txt");
    l.avancoNotaNoArquivo = false;
    l.avancoQuebraNoArquivo = false;
    l.inicioCabecalhoNoArquivo = false;
    // With this set, the print run does not hand the path back for opening later, even when the
    // caller asks for it; the file goes through AbrirSaidaTexto instead.
    l.editorAntesMensagem = true;
    // the invoice's basket, its register and total; the state pair of the customer's state
    l.preparar = [](TNotaTexto &n) {
        // Number, series, party and company, in the order of :0 to :3 in both queries on the
        // invoice's items.
        const QVariantList chave{n.nfInteiro("nfnum"), n.nfTexto("nfserie"), n.nfInteiro("nfparcod"), n.nfInteiro("nfempparcod")};
        // One basket stands for the invoice: the query takes a single id among the items that have
        // one. No such item leaves the id at 0, which is what corpo and the early return below
        // test.
        n.cesta = ValorInteiro(SelecionarValor(QStringLiteral("select nfi_cesta_id from nfi where nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 "
                                                              "and nfinfempparcod = :3 and nfi_cesta_id > 0 limit 1"),
                                               chave));
        // Cleared before the early return, so that an invoice without a basket cannot show the
        // description or the total of an earlier one.
        n.cestaDescricao.clear();
        n.cestaCst.clear();
        n.cestaCfop.clear();
        n.cestaAliquota = Decimal();
        n.cestaTotal = Decimal();
        if (n.cesta <= 0) return;
        // The columns are read by position: 1 description, 2 CST, 3 and 4 the rate and CFOP for
        // the same state, 5 and 6 the pair for another state. QList::value answers an empty value
        // outside the list, so a missing basket row gives blanks and zeros, not an access out of
        // range. Keep the column order and the indexes below in step.
        const QVariantList c = SelecionarValor(QStringLiteral("select cesta_id, cesta_descricao, coalesce(cesta_cst, ''), coalesce(cesta_aliq_icmse, 0), "
                                                              "coalesce(cesta_cfope, 0), coalesce(cesta_aliq_icmsi, 0), coalesce(cesta_cfopi, 0) "
                                                              "from cesta where cesta_id = :0"),
                                               n.cesta)
                                   .toList();
        const QString ufEmpresa = ValorTexto(SelecionarValor(QStringLiteral("select munufsigla from par join mun on parmuncod = muncod where parcod = :0"),
                                                             n.nfInteiro("nfempparcod")));
        // Compares the issuing company's state with the customer's, trimmed because either may
        // come padded. Equal states choose columns 3 and 4, different ones 5 and 6. Two blank
        // states count as equal.
        n.cestaMesmoEstado = ufEmpresa.trimmed() == n.clienteTexto("munufsigla").trimmed();
        n.cestaDescricao = ValorTexto(c.value(1));
        n.cestaCst = ValorTexto(c.value(2));
        n.cestaAliquota = ValorDecimal(n.cestaMesmoEstado ? c.value(3) : c.value(5));
        n.cestaCfop = QString::number(ValorInteiro(n.cestaMesmoEstado ? c.value(4) : c.value(6)));
        // Adds the value of the invoice's items that carry a basket id; the summary line prints
        // this sum and divides it by the number of baskets.
        n.cestaTotal = ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(sum(nfivt), 0) from nfi where nfinfnum = :0 and nfinfserie = :1 "
                                                                   "and nfinfparcod = :2 and nfinfempparcod = :3 and nfi_cesta_id > 0"),
                                                    chave));
    };
    // with a basket: its summary and components first, then the other items; without one every
    // item prints as a normal item (the basket items of the order included)
    l.corpo = [](TNotaTexto &n) {
        // Returns the plan of the body as entries that hold a row index, not the row's data. With
        // basket 7 and rows whose cesta is 0, 7, 7, 0 the result is the summary, components 1 and
        // 2, then items 0 and 3.
        QList<TLinhaCorpoNota> corpo;
        TConsulta *q = n.itens;
        const int total = q->quantidadeLinhas();
        QList<int> cestaItens, outros;
        for (int i = 0; i < total; ++i) {
            // The row must be made current before its cesta column is read. When the invoice has
            // no basket the first test fails for each row, so all of them go to outros, whatever
            // their own column says.
            q->irPara(i);
            (n.cesta > 0 && q->inteiro(QStringLiteral("cesta")) > 0 ? cestaItens : outros) << i;
        }
        // The loop leaves the query on its last row; this puts it back on the first for whoever
        // reads it next.
        q->primeiro();
        if (n.cesta > 0) {
            // The summary stands for no single row, hence the index -1.
            corpo.append({TLinhaCorpoNota::ResumoCesta, -1, {}, {}});
            for (int i : std::as_const(cestaItens)) corpo.append({TLinhaCorpoNota::ComponenteCesta, i, {}, {}});
        }
        for (int i : std::as_const(outros)) corpo.append({TLinhaCorpoNota::Item, i, {}, {}});
        return corpo;
    };
    // Uses the nine widths of the normal item row, so code, description, CFOP, CST and amounts
    // fall under the same headings. The unit value is the basket total over the count: 500,00 for
    // 20 baskets prints 25,00.
    l.resumoCesta = {{0,
                      {SegEsq(8, [](const TNotaTexto &n) { return numNota("#0000", n.cesta); }), SegEsq(61, [](const TNotaTexto &n) { return n.cestaDescricao; }),
                       SegCen(7, [](const TNotaTexto &n) { return n.cestaCfop; }), SegCen(9, [](const TNotaTexto &n) { return n.cestaCst; }),
                       SegEsq(4, literalNota(QStringLiteral("UN"))), SegDir(10, nfNum("nf_qtde_cestas", "#000")),
                       // a basket count of 0 gives the unit 0,00
                       SegDir(14, [](const TNotaTexto &n) { return numNota("#,##0.00", divisao(n.cestaTotal, n.nfDecimal("nf_qtde_cestas"))); }),
                       SegDir(16, [](const TNotaTexto &n) { return numNota("#,##0.00", n.cestaTotal); }),
                       SegDir(5, [](const TNotaTexto &n) { return numNota("#00", n.cestaAliquota); })},
                      {}, false}};
    // Components fill only the first two columns of the item row, code and description; no
    // quantity or value of their own is printed.
    l.componenteCesta = {{0,
                          {SegEsq(8, [](const TNotaTexto &n) { return n.itemTexto("nfipprocod"); }),
                           SegEsq(61, [](const TNotaTexto &n) { return n.itemTexto("prodes"); })},
                          {}, false}};
    return l;
}

} // namespace

// The three descriptions are built together on the first call, whatever code is asked for, and C++
// makes that initialisation happen once even with several threads. The reference returned stays
// valid for the rest of the program.
const TLayoutNotaTexto &LayoutNotaFiscalTexto(int codigo)
{
    static const TLayoutNotaTexto l19 = layout19();
    static const TLayoutNotaTexto l20 = layout20();
    static const TLayoutNotaTexto l21 = layout21();
    switch (codigo) {
    case 19: return l19;
    case 20: return l20;
    case 21: return l21;
    default:
        // Each of these lookups answers null for a code it does not have, and the first that
        // answers wins. A code found nowhere ends in the exception, so callers never have to test
        // the result.
        if (const TLayoutNotaTexto *l = LayoutNotaFiscalTexto22a30(codigo)) return *l;
        if (const TLayoutNotaTexto *l = LayoutNotaFiscalTexto31a40(codigo)) return *l;
        if (const TLayoutNotaTexto *l = LayoutNotaFiscalTextoLargo(codigo)) return *l;
        if (const TLayoutNotaTexto *l = LayoutNotaFiscalTexto15e16(codigo)) return *l;
        if (const TLayoutNotaTexto *l = LayoutNotaFiscalTexto13(codigo)) return *l;
        if (const TLayoutNotaTexto *l = LayoutNotaFiscalTexto25(codigo)) return *l;
        if (const TLayoutNotaTexto *l = LayoutNotaFiscalTexto26(codigo)) return *l;
        if (const TLayoutNotaTexto *l = LayoutNotaFiscalTexto18(codigo)) return *l;
        throw Excecao(QStringLiteral("O layout %1 não é um formulário de nota fiscal deste módulo.").arg(codigo));
    }
}

// Success is the only normal return; each refusal or write failure leaves as an exception. The
// destination checks come before the invoices are read, and the lists of the caller are touched
// only after the output has been handled.
bool ImprimirNotaFiscalLayoutTexto(int codigo, const QList<int> &notas, const QString &impressora, QStringList *omitidas, QString *abrirDepois)
{
    const TLayoutNotaTexto &layout = LayoutNotaFiscalTexto(codigo);
    // Trimmed first, so a printer name made of blanks counts as no printer.
    const QString destino = impressora.trimmed();
    if (destino.isEmpty())
        throw Excecao(QStringLiteral("O layout %1 não tem impressora configurada. Informe a impressora do layout e imprima novamente.").arg(codigo));
    if (destino == PortaArquivo && layout.arquivo.isEmpty())
        throw Excecao(QStringLiteral("O layout %1 não imprime em arquivo. Escolha uma impressora e imprima novamente.").arg(codigo));
    VerificarItensPorFormulario(layout, notas);
    // the whole job built first, then handed over at once (queue or file)
    TSaidaMemoria memoria(destino != PortaArquivo);
    // Everything that can fail while reading invoices fails here, with the output still in memory,
    // so a broken job sends nothing to the printer and leaves an existing file as it was. The time
    // printed is the server's, taken once for the whole job.
    const TResultadoNotasTexto r = EscreverNotasFiscaisTexto(layout, notas, DataHoraServidor().time(), memoria);
    // Three conditions are needed: the file destination, a caller ready to open the file later,
    // and a layout that wants it opened after the message. Layout 19 with abrirDepois takes this
    // path; layout 21 does not, nor does a call without the pointer.
    if (destino == PortaArquivo && abrirDepois && !layout.editorAntesMensagem) {
        // written whole now, opened after the closing message
        const QString arquivo = PastaAreaTrabalho() + QLatin1Char('/') + layout.arquivo;
        // A short write counts as a failure just like an error on open or commit. The path is
        // handed back only after the commit, so the caller never opens a file that was not
        // completed.
        TArquivoGerado f(arquivo);
        if (!f.open(QIODevice::WriteOnly) || f.write(memoria.dados()) != memoria.dados().size() || !f.commit())
            throw Excecao(f.errorString());
        *abrirDepois = arquivo;
    } else {
        auto saida = AbrirSaidaTexto(destino, layout.arquivo);
        saida->escrever(memoria.dados());
        saida->fechar();
    }
    // Appends to the caller's list without clearing it; the registered print function empties it
    // before each run.
    if (omitidas) *omitidas << r.parcelasOmitidas;
    return true;
}

// Called this way there is nobody to receive the skipped instalments or the file path, so no
// warning data comes back and the file goes through AbrirSaidaTexto.
bool ImprimirNotaFiscalLayout19(const QList<int> &notas, const QString &impressora) { return ImprimirNotaFiscalLayoutTexto(19, notas, impressora); }
bool ImprimirNotaFiscalLayout20(const QList<int> &notas, const QString &impressora) { return ImprimirNotaFiscalLayoutTexto(20, notas, impressora); }
bool ImprimirNotaFiscalLayout21(const QList<int> &notas, const QString &impressora) { return ImprimirNotaFiscalLayoutTexto(21, notas, impressora); }

void AbrirArquivoNotaTexto(const QString &arquivo)
{
    // An empty path is the usual case: the job went to a printer, or its layout does not open the
    // file after the message.
    if (arquivo.isEmpty()) return;
    // The path has to become a file URL before the desktop will take it. If nothing opens it, the
    // file is still on disk, and the message says where.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo))) MostrarMensagem(QStringLiteral("Arquivo gravado em: %1").arg(arquivo), tmInformacao);
}

void RegistrarNotaFiscalLayouts19a21()
{
    // What a print run leaves for the callbacks that come after it: the invoices whose instalments
    // did not fit, and the file still to be opened.
    struct TEstadoRegistro {
        QStringList omitidas;
        QString abrir;
    };
    // Each code here must be known to LayoutNotaFiscalTexto; an unknown one raises and the codes
    // after it stay unregistered.
    for (int codigo : {13, 15, 16, 18, 25, 26, 43, 19, 20, 21, 22, 23, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 40}) {
        // The capacity computed next is parcelasCabem unless that is negative, in which case it is
        // lines times instalments per line: 4 * 2 = 8 for layout 22, 2 * 2 = 4 for layout 30.
        const TLayoutNotaTexto &layout = LayoutNotaFiscalTexto(codigo);
        // the instalments the form holds, named in the closing warning when an invoice has more
        const int cabem = layout.parcelasCabem >= 0 ? layout.parcelasCabem : layout.parcelas.porLinha * layout.parcelas.maxLinhas;
        // (a form listing the bank slips only, without a limit of lines, holds them all)
        const bool soBoletos = !layout.consultaParcelas.isEmpty() && layout.consultaContagemParcelas.isEmpty();
        // A maximum of 1000 lines or more is treated as no limit and passed on as -1, so the
        // warning is not given a meaningless product.
        const int cabemBoletos = layout.parcelas.maxLinhas >= 1000 ? -1 : cabem;
        // One state per code, held by the three lambdas below through shared pointers. It outlives
        // this loop, and forms do not see each other's results.
        auto estado = std::make_shared<TEstadoRegistro>();
        TOpcoesNotaFiscalTexto opcoes;
        opcoes.marcaNoArquivo = layout.marcaNoArquivo;
        opcoes.mensagem = &MensagemNotasFiscaisImpressas;
        // Copies the list and clears it before answering, so the same invoices are not named again
        // later. An empty string means there is nothing to warn about.
        opcoes.aviso = [estado, cabem, soBoletos, cabemBoletos] {
            const QStringList notas = estado->omitidas;
            estado->omitidas.clear();
            if (notas.isEmpty()) return QString();
            return soBoletos ? MensagemBoletosOmitidos(notas, cabemBoletos) : MensagemParcelasOmitidas(notas, cabem);
        };
        opcoes.depoisMensagem = [estado] {
            // Taken out and cleared before opening, so a second call finds no path and does
            // nothing.
            const QString arquivo = estado->abrir;
            estado->abrir.clear();
            AbrirArquivoNotaTexto(arquivo);
        };
        RegistrarNotaFiscalTexto(
            codigo,
            [estado](int layout, const QList<int> &notas, const QString &impressora) {
                // A run that raised may have left its callbacks uncalled; clearing here keeps its
                // leftovers out of this run's warning and file.
                estado->omitidas.clear();
                estado->abrir.clear();
                // The layout of this call is the lambda's own integer parameter, which hides the
                // description of the same name in the loop. The two pointers stay valid because
                // the lambda itself holds the state.
                return ImprimirNotaFiscalLayoutTexto(layout, notas, impressora, &estado->omitidas, &estado->abrir);
            },
            opcoes);
    }
}
