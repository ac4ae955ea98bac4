/*
 * Describes a pre-printed invoice form as data and supplies the functions that fetch or choose its
 * values. layout25 fills a TLayoutNotaTexto with line numbers, column widths and callbacks, and
 * LayoutNotaFiscalTexto25 hands it out. The callback preparar25 stores looked-up texts in
 * n.valores under fixed keys; the header, the footer and antesDasNotas read them back by those
 * keys, so it has to run before them. Whether the operation is "AC" decides the address, the
 * company's message and, in part, the registration.
 */
#include "printing/invoice-layouts/NotaFiscalLayout25.h"

#include "printing/invoice-layouts/NotaFiscalLayouts19a21.h"
#include "printing/invoice-layouts/PlanoNotaTexto.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/output/LayoutTexto.h"
#include "framework/session/Sessao.h"

namespace {

using namespace PlanoNota;

bool acerto(const TNotaTexto &n) { return n.nfTexto("opnftopnfcod").trimmed() == QLatin1String("AC"); }

// the registered address, the producer registration, the first document's charge kind, the
// discount of the invoice's sums and the registration the header prints
} // namespace

// Starts from the state registration and lets later findings replace it. With parierg 111 and
// producer registration 222, an invoice that is not "AC" gets 222, an "AC" one whose order says S
// gets 111, and an "AC" one whose order says anything else gets 222. A blank producer registration
// leaves 111 without reading the order.
void LerEnderecoEInscricaoProdutor(TNotaTexto &n)
{
    const QVariantList p = SelecionarValor(QStringLiteral("select coalesce(parrua, ''), coalesce(parbai, ''), coalesce(parcep, ''), coalesce(parfone, ''), "
                                                          "coalesce(mundes, ''), coalesce(munufsigla, ''), coalesce(par_inscr_produtor, ''), coalesce(parierg, '') "
                                                          "from par left join mun on muncod = parmuncod where parcod = :0"),
                                           n.nfInteiro("nfparcod"))
                               .toList();
    // The names follow the order of the select's eight columns, so a column moved there has to
    // move here too. QList::value gives an invalid QVariant past the end, so the eight keys are
    // inserted even when the party is not found.
    const char *nomes[] = {"parrua", "parbai", "parcep", "parfone", "parmun", "paruf", "produtor", "parierg"};
    for (int i = 0; i < 8; ++i) n.valores.insert(QString::fromLatin1(nomes[i]), ValorTexto(p.value(i)));
    QString ie = n.valor("parierg");
    if (!n.valor("produtor").trimmed().isEmpty()) {
        ie = n.valor("produtor");
        if (acerto(n)) {
            // Without items the order number stays 0 and the lookup still runs. Otherwise the item
            // cursor shared through n is moved to its first row.
            int pedido = 0;
            if (n.itens && !n.itens->vazia()) {
                n.itens->primeiro();
                pedido = n.itens->inteiro(QStringLiteral("nfippcod"));
            }
            const QString segue = ValorTexto(SelecionarValor(QStringLiteral("select pv_acompanhamento_inscrestadual from pv where pvcod = :0 and pvempparcod = :1"),
                                                             QVariantList{pedido, n.nfInteiro("nfempparcod")}));
            if (segue.trimmed() == QLatin1String("S")) ie = n.valor("parierg");
        }
    }
    n.valores.insert(QStringLiteral("ie"), ie);
}

namespace {

void preparar25(TNotaTexto &n)
{
    lerPlanoDoPedido(n);
    LerEnderecoEInscricaoProdutor(n);
    // Both queries below bind this list by position: number, series, party, company.
    const QVariantList chave = chaveNota(n);
    // Takes the kind of the document due first, with doccod settling equal dates, and skips
    // documents in status EX or RN. CH becomes CH/DH, which just fills varchar(5); longer codes
    // are cut. The joins are inner, so an invoice without such a document yields no row.
    n.valores.insert(QStringLiteral("fpgto"),
                     ValorTexto(SelecionarValor(QStringLiteral("select cast(case when tctdoc = 'CH' then 'CH/DH' else coalesce(tctdoc, '') end as varchar(5)) "
                                                               "from cpr join cde on cprtipo = 'CRC' and cprdocnum = :0 and cprdocserie = :1 "
                                                               "and cprparcod = :2 and cprempparcod = :3 and cdecprpgcprempparcod = cprempparcod "
                                                               "and cdecprpgcprcod = cprcod join doc on cdedoccod = doccod and docsta not in ('EX', 'RN') "
                                                               "join tc on tccod = doctccod order by docdvenc, doccod limit 1"),
                                                chave)));
    // Value at nfi_val_vendido less the sum of nfivt: 10 units at 5.00 with an nfivt of 45.00
    // leave 5.00. The coalesce calls turn an invoice without items into 0. The result is stored as
    // text, and antesDasNotas parses it back.
    n.valores.insert(QStringLiteral("desconto"),
                     ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(sum(nfiqtde * nfi_val_vendido), 0) - coalesce(sum(nfivt), 0) from nfi "
                                                                 "where nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3"),
                                                  chave))
                         .paraTexto());
}

// a line of one blank; the discount and another blank when there is one; an empty line
QStringList antesDasNotas(const TNotaTexto &n)
{
    QStringList l{QStringLiteral(" ")};
    // A difference of zero or below prints no discount, leaving two lines instead of four.
    const Decimal desconto = Decimal::deTexto(n.valor("desconto"));
    if (desconto > Decimal())
        l << AlinharTexto(QStringLiteral(" Desconto : "), 93, QStringLiteral("d"), true) +
                 AlinharTexto(numNota("##,##0.00", desconto), 19, QStringLiteral("d"), true)
          << QStringLiteral(" ");
    l << QString();
    return l;
}

// the invoice's notes and (except on "AC") the company's message, each ending its line
QString notas25(const TNotaTexto &n)
{
    const QString quebra = QStringLiteral("\r\n");
    QString t = n.nfTexto("nfobs") + quebra;
    // An "AC" invoice skips the query as well as the message.
    if (!acerto(n)) t += ValorTexto(SelecionarValor(QStringLiteral("select confmensnf from conf where confempparcod = :0"), EmpresaAtual)) + quebra;
    return t;
}

// Builds a callback that picks the address when the line is produced: registrado is a key stored
// by LerEnderecoEInscricaoProdutor, entrega a name for clienteTexto. The lambda keeps the bare
// pointers, so both strings must live as long as the layout, as literals do.
TValorNota endereco(const char *registrado, const char *entrega)
{
    return [registrado, entrega](const TNotaTexto &n) { return acerto(n) ? n.clienteTexto(entrega) : n.valor(registrado); };
}
TSegmentoNota texto(std::function<QString(const TNotaTexto &)> f) { return {0, 'n', false, std::move(f)}; }
TSegmentoNota semCorte(int largura, std::function<QString(const TNotaTexto &)> f) { return SegEsq(largura, std::move(f), false); }

TLayoutNotaTexto layout25()
{
    TLayoutNotaTexto l;
    l.codigo = 25;
    // The length of 17 is given because the third byte is zero. The literals are split before 0, 9
    // and C, which would otherwise be taken into the hex escape. ESC C takes the page length in
    // lines as one byte, here D, which is 68.
    l.preparo = QByteArray("\x1bx\x00\x1bP\x1b\x0f\x1b" "0\x1b" "9\x1b" "CD\x1bJ\x06", 17);
    l.arquivo = QStringLiteral("Nota.txt");
    l.marcaNoArquivo = false;
    l.avancoNotaNoArquivo = false;
    l.avancoQuebraNoArquivo = false;
    l.editorAntesMensagem = true;
    l.margem = 8;
    l.folgaQuebra = 1;
    l.linhaMarca = 55;
    // The mark is 120 + 10 + 11 = 141 characters wide, like the first asterisk lines of
    // rodapeContinua.
    l.marcaItens = l.marcaNotas = estrelas(120) + QStringLiteral(" Continua ") + estrelas(11);
    l.linhaItens = 22;
    l.linhaNotas = 29;
    l.larguraNotas = 130;
    l.notasProprias = notas25;
    l.notasPropriasVazias = false;
    l.linhasAntesNotas = antesDasNotas;
    l.parcelasCabem = -1;
    l.consultaItens = ConsultaItensNotaTexto();
    l.preparar = preparar25;
    l.cabecalho = {
        linha(4, {SegDir(131, nfNum("nfnum", "000000"), false)}),
        linha(5, {SegBrancos(86), marcaNatureza(7)}),
        linha(11, {SegEsq(48, nfCol("opnfdes")), SegCen(4, [](const TNotaTexto &n) { return n.cfop; })}),
        linha(14, {SegEsq(89, [](const TNotaTexto &n) { return clienteComCodigo(n, "pardes"); }), SegCen(32, cnpjCliente()), SegDir(10, dataNf("nfdemi"))}),
        linha(16, {SegEsq(70, endereco("parrua", "cliruaent")), SegCen(34, endereco("parbai", "clibaient")), SegCen(11, endereco("parcep", "clicepent"))}),
        linha(18, {SegEsq(64, endereco("parmun", "mundes")), SegCen(20, endereco("parfone", "clifoneent")), SegCen(3, endereco("paruf", "munufsigla")),
                   SegCen(17, valorLayout("ie"))}),
    };
    // The columns up to nfivt come to 8 + 56 + 4 + 6 + 4 + 11 + 10 + 22 = 121, the same width as
    // the first totals line (16 + 23 + 29 + 33 + 20).
    l.item = {linha(0, {SegEsq(8, itemNum("nfipprocod", "#000000")), SegEsq(56, itemCol("prodes")), SegCen(4, itemCol("nfigtcfopcod")),
                        SegCen(6, itemCol("nfigtcst")), SegCen(4, itemCol("nfipuveun")), SegDir(11, itemNum("nfiqtde", "#,##0.0000")),
                        SegDir(10, itemNum("vun", "#,##0.00")), SegDir(22, itemNum("nfivt", "#,##0.00")), SegDir(15, itemNum("nfialiqicms", "#00")),
                        SegBrancos(5), SegBrancos(8)})};
    // Defined once because both footers end with it, so the two stubs cannot drift apart.
    const TLinhaNota canhoto = linha(65, {SegBrancos(23), SegBrancos(66), SegCen(75, nfNum("nfnum", "000000"))});
    // The carrier's address line has a condition because its comma is fixed text and would be
    // printed alone without a carrier. The return line depends on temDevolucao for the same
    // reason: its label and dash are there whatever the data.
    l.rodape = {
        totais(42, {{16, "nfbcicms"}, {23, "nfvicms"}, {29, "nfbcicmssub"}, {33, "nfvicmssub"}, {20, "nfvp"}}),
        totais(44, {{16, "nfvf"}, {23, "nfvs"}, {29, "nfvodesp"}, {33, "nfvipi"}, {20, "nfvc"}}),
        linha(47, {SegEsq(45, transportadoraCol("pardes")), SegDir(34, freteSeg()), SegBrancos(3), SegBrancos(15), SegCen(32, cnpjTransportadora())}),
        linha(49,
              {SegEsq(45, [](const TNotaTexto &n) { return n.transportadoraTexto("parrua") + QStringLiteral(", ") + n.transportadoraTexto("parbai"); }),
               SegCen(57, transportadoraCol("mundes")), SegCen(5, transportadoraCol("munufsigla")), SegCen(16, transportadoraCol("parierg"))},
              [](const TNotaTexto &n) { return n.transportadora && !n.transportadora->eof(); }),
        linha(53, {SegEsq(15, folha), SegEsq(30, [](const TNotaTexto &n) { return QStringLiteral("No Carga: ") + numNota("#0000", n.nfInteiro("nfpvcarcod")); }),
                   SegTexto(QStringLiteral(" Legenda Cl.Fisc"))}),
        linha(0, {semCorte(70, [](const TNotaTexto &n) { return QStringLiteral("Cond.Pag.: ") + n.valor("ppdes"); })}),
        linha(0, {semCorte(70, [](const TNotaTexto &n) { return QStringLiteral("T.Cob.: ") + n.valor("fpgto"); })}),
        linha(0, {SegEsq(15, [](const TNotaTexto &n) { return QStringLiteral("Vendedor: ") + numNota("#0000", n.pedido.representante); }),
                  SegEsq(39, [](const TNotaTexto &n) { return QStringLiteral(" ") + n.pedido.nome; })}),
        linha(0, {SegEsq(54, [](const TNotaTexto &n) { return QStringLiteral("FANTASIA: ") + n.clienteTexto("parfan"); })}),
        linha(0, {SegEsq(54, [](const TNotaTexto &n) { return QStringLiteral("Horario de Entrega: ") + n.clienteTexto("clihoraent"); })}),
        linha(0, {SegEsq(54, [](const TNotaTexto &n) { return QStringLiteral("Recebe Sabado - ") + n.clienteTexto("sabado"); })}),
        linha(0, {SegEsq(20, [](const TNotaTexto &n) { return QStringLiteral("Pedido: ") + numNota("#0000", n.pedidoUltimoItem); }),
                  SegEsq(34, [](const TNotaTexto &n) { return QStringLiteral("Pedido do Cliente: ") + n.pedido.pedidoCliente; })}),
        linha(0, {texto([](const TNotaTexto &n) {
                   return QStringLiteral("Dev. ref. Nota Fiscal: ") + numNota("#000000", n.nfInteiro("nfdevnum")) + QStringLiteral("-") + n.nfTexto("nfdevserie");
               })},
              temDevolucao),
        canhoto,
    };
    for (int numero : {58, 60, 63, 65, 67}) l.rodapeContinua.append(linhaAsteriscos(numero, 141));
    l.rodapeContinua.append(linha(60, {SegEsq(24, folha)}));
    for (int i = 0; i < 7; ++i) l.rodapeContinua.append(linhaAsteriscos(0, 70));
    l.rodapeContinua.append(canhoto);
    return l;
}

} // namespace

// The layout is built on the first call, whatever the code, and kept until the program ends;
// callers get a pointer they do not own.
const TLayoutNotaTexto *LayoutNotaFiscalTexto25(int codigo)
{
    static const TLayoutNotaTexto l25 = layout25();
    return codigo == 25 ? &l25 : nullptr;
}

bool ImprimirNotaFiscalLayout25(const QList<int> &notas, const QString &impressora) { return ImprimirNotaFiscalLayoutTexto(25, notas, impressora); }
