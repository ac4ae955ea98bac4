#include "printing/invoice-layouts/NotaFiscalLayoutsLargos.h"

#include "printing/invoice-layouts/NotaFiscalLayouts19a21.h"
#include "printing/invoice-layouts/PlanoNotaTexto.h"

#include "framework/documents/CPFCNPJ.h"
#include "framework/output/LayoutTexto.h"

namespace {

using namespace PlanoNota;

TSegmentoNota branco(int n = 1) { return SegBrancos(n); }
QString numero(const char *formato, int v) { return numNota(formato, v); }

// The common preparation of the wide forms.
void prepararLargo(TNotaTexto &n)
{
    lerContato(n);
    lerPlanoDoPedido(n);
    lerVeiculo(n);
}

// The wide forms' notes: the blank line, the tax messages, the company's message and the
// invoice's observation last, wrapped at 146 with an empty line in front.
void notasLargas(TLayoutNotaTexto &l)
{
    l.observacao = TObservacaoNota::Ultima;
    l.mensagensFiscais = TMensagensFiscaisNota::TodasOuFornecedor;
    l.larguraNotas = 146;
    l.linhaEmBrancoAntesNotas = true;
    l.folgaQuebra = 1;
    l.arquivo = QStringLiteral("Nota.txt");
    l.marcaNoArquivo = false;
    l.avancoNotaNoArquivo = false;
    l.avancoQuebraNoArquivo = false;
    l.editorAntesMensagem = true;
    l.transportadoraDaNota = true;
    l.preparar = prepararLargo;
}

// One row of at most four instalments of any kind, each right-aligned and cut to 30 (a long
// entry loses its leading " |" and title digits, as the forms always printed it).
void parcelasLargas(TLayoutNotaTexto &l, int linhaParcelas, const QString &prefixo, bool escreveVazia)
{
    l.parcelas.linha = linhaParcelas;
    l.parcelas.porLinha = 4;
    l.parcelas.maxLinhas = 1;
    l.parcelas.prefixo = prefixo;
    l.parcelas.escreveVazia = escreveVazia;
    l.parcelas.grupo = {SegDir(30, [](const TNotaTexto &n) {
        return QStringLiteral(" |") + numNota("#0000", n.parcelaDecimal("cprpgcprcod")) + QStringLiteral("-") + n.parcelaTexto("cprpgcod") +
               QStringLiteral(" ") + n.parcelaTexto("fpgto") + QStringLiteral(" ") + dataNota(n.parcelaData("cprpgdvenc")) + QStringLiteral(" ") +
               numNota("#,##0.00", n.parcelaDecimal("cprpgv"));
    })};
}

QString canhotoLargo(const TNotaTexto &n) { return FormatarCPFCNPJ(n.clienteTexto("parcnpjcpf")) + QStringLiteral(" - ") + clienteComCodigo(n, "parfan"); }
QString folhaSemEspaco(const TNotaTexto &n) { return QStringLiteral("FOLHA:") + numNota("00", n.pagina) + QStringLiteral("/") + numNota("00", n.totalPaginas); }
QString representante(const TNotaTexto &n, const char *formato) { return numero(formato, n.pedido.representante); }
QString motorista(const TNotaTexto &n, const char *formato) { return numero(formato, n.nfInteiro("nfmotcod")); }
QString ruaBairro(const TNotaTexto &n) { return n.transportadoraTexto("parrua") + QStringLiteral(" ") + n.transportadoraTexto("parbai"); }
TValorNota diversas() { return literalNota(QStringLiteral("Diversas")); }

// ---- layout 37 ---------------------------------------------------------------------------

TLayoutNotaTexto layout37()
{
    TLayoutNotaTexto l;
    l.codigo = 37;
    notasLargas(l);
    l.preparo = QByteArray("\x1bx\x00\x1b!\x01\x1b\x0f\x1b" "0\x1b" "CX", 13);
    l.margem = 6;
    l.linhaMarca = 63;
    l.marcaItens = estrelas(136) + QStringLiteral(" Continua");
    l.linhaItens = l.linhaNotas = 31;
    l.consultaItens = ConsultaItensNotaTexto();
    l.cabecalho = {
        linha(5, {SegBrancos(77), marcaNatureza(17)}),
        linha(7, {SegBrancos(99), SegTexto(QStringLiteral("D   F"))}),
        linha(12, {SegEsq(44, nfCol("opnfdes")), branco(), SegCen(50, valorLayout("ppdes")), branco(), SegCen(14, [](const TNotaTexto &n) { return n.cfop; })}),
        linha(16, {SegEsq(146, [](const TNotaTexto &n) { return clienteComCodigo(n, "pardes"); })}),
        linha(18, {SegEsq(146, [](const TNotaTexto &n) { return n.clienteTexto("cliruaent") + QStringLiteral(", ") + n.clienteTexto("clibaient"); })}),
        linha(21, {SegEsq(35, clienteCol("mundes")), branco(), SegCen(26, clienteCol("clifoneent")), branco(), SegCen(9, clienteCol("munufsigla")), branco(),
                   SegCen(21, clienteCol("clibaient")), branco(2), SegCen(29, clienteCol("clicepent")), branco(2), SegDir(21, dataNf("nfdemi"))}),
        linha(23, {SegCen(49, clienteCol("parierg")), branco(), SegCen(50, cnpjCliente())}),
    };
    parcelasLargas(l, 26, QString(), false);
    l.item = {linha(0, {SegEsq(7, itemNum("nfipprocod", "#0000")), branco(2), SegEsq(74, itemCol("prodes")), branco(), SegDir(6, itemCol("nfigtcfopcod")),
                        branco(), SegDir(5, itemCol("nfigtcst")), branco(), SegCen(6, itemCol("nfipuveun")), branco(), SegDir(6, itemNum("nfiqtde", "#000")),
                        branco(2), SegDir(9, itemNum("vun", "#,##0.00")), branco(2), SegDir(13, itemNum("nfivt", "#,##0.00")), branco(2),
                        SegDir(5, itemNum("nfialiqicms", "#00"))})};
    const auto totaisLargos = [](int numeroLinha, const char *a, const char *b, const char *c, const char *d, const char *e) {
        return linha(numeroLinha, {SegDir(28, nfNum(a, "#,##0.00")), branco(), SegDir(20, nfNum(b, "#,##0.00")), branco(), SegDir(38, nfNum(c, "#,##0.00")),
                                   branco(), SegDir(28, nfNum(d, "#,##0.00")), branco(), SegDir(30, nfNum(e, "#,##0.00"))});
    };
    const QList<TLinhaNota> fim = {
        linha(86, {SegEsq(32, literalNota({})), {0, 'n', false, [](const TNotaTexto &n) { return QString::number(n.nfInteiro("nfnum")); }}}),
        linha(87, {SegEsq(32, literalNota({})), SegEsq(86, canhotoLargo)}),
    };
    // the page line: eight parts joined by blanks (the returned invoice in place of the last two)
    const auto partes = [](const TNotaTexto &n) {
        return QStringList{folhaSemEspaco(n), QStringLiteral("Fant:") + n.clienteTexto("parfan"), QStringLiteral("Car:") + numero("#0000", n.nfInteiro("nfpvcarcod")),
                           QStringLiteral("RCA:") + representante(n, "#0000"), QStringLiteral("MOT:") + motorista(n, "#0000"),
                           QStringLiteral("Ped.:") + QString::number(n.pedidoUltimoItem)};
    };
    l.rodape = {
        totaisLargos(66, "nfbcicms", "nfvicms", "nfbcicmssub", "nfvicmssub", "nfvp"),
        totaisLargos(68, "nfvf", "nfvs", "nfvodesp", "nfvipi", "nfvc"),
        linha(72, {SegEsq(52, transportadoraCol("pardes")), branco(), SegDir(15, freteSeg()), SegBrancos(18), SegDir(22, valorLayout("placa")), branco(),
                   SegDir(11, valorLayout("ufplaca")), branco(), SegCen(28, cnpjTransportadora())}),
        linha(74, {SegEsq(52, ruaBairro), branco(), SegCen(55, transportadoraCol("mundes")), branco(), SegCen(11, transportadoraCol("munufsigla")), branco(),
                   SegCen(28, transportadoraCol("parierg"))}),
        linha(76, {SegCen(15, quantidadeTotal("#,##0.00")), branco(), SegCen(17, diversas()), branco(), SegCen(17, diversas()), branco(), SegBrancos(37), branco(),
                   SegCen(29, nfNum("nfpesob", "#,##0.00")), branco(), SegCen(28, nfNum("nfpesol", "#,##0.00"))}),
        linha(79, {SegEsq(149, [partes](const TNotaTexto &n) {
                  return (partes(n) << QStringLiteral("Ped.Cli.:") + n.pedido.pedidoCliente << QStringLiteral("Contato: ") + n.valor("clicontato")).join(u' ');
              })},
              [](const TNotaTexto &n) { return !temDevolucao(n); }),
        linha(79, {SegEsq(146, [partes](const TNotaTexto &n) { return (partes(n) << devolucao(n)).join(u' '); })}, temDevolucao),
    };
    l.rodape += fim;
    for (int numeroLinha : {66, 68, 72, 74, 76}) l.rodapeContinua.append(linhaAsteriscos(numeroLinha, 146));
    l.rodapeContinua.append(linha(79, {SegEsq(55, folha)}));
    l.rodapeContinua += fim;
    return l;
}

// ---- layout 31 ---------------------------------------------------------------------------

// Layout 31's items: the item total as stored (not the sold value times the quantity).
const QString kItensLayout31 = QStringLiteral(
    "select nfipprocod, coalesce(prodes, '') as prodes, coalesce(nfigtcst, '') as nfigtcst, coalesce(nfipuveun, '') as nfipuveun, "
    "coalesce(nfiqtde, 0) as nfiqtde, case when coalesce(nfiqtde, 0) = 0 then 0 else coalesce(nfivt, 0) / nfiqtde end as vun, "
    "coalesce(nfivt, 0) as nfivt, coalesce(nfialiqicms, 0) as nfialiqicms, coalesce(proref, '') as proref, "
    "coalesce(nfippcod, 0) as nfippcod, coalesce(nfigtcfopcod, 0) as nfigtcfopcod, coalesce(gtlegenda, '') as gtlegenda "
    "from nfi left join pro on procod = nfipprocod left join gt on nfigtcod = gtcod "
    "where nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3 order by prodes, nfiseq, nfipprocod");

TLayoutNotaTexto layout31()
{
    TLayoutNotaTexto l;
    l.codigo = 31;
    notasLargas(l);
    l.preparo = QByteArray("\x1bx\x00\x1b!\x01\x1b\x0f\x1b" "0\x1b" "CZ", 13);
    l.margem = 0;
    l.marcaItens.clear();   // the continuation footer carries the mark
    l.linhaItens = 30;
    l.linhaNotas = 31;
    l.consultaItens = kItensLayout31;
    const auto recuo = [](const TLinhaNota &base) {
        TLinhaNota r = base;
        r.segmentos.prepend(SegBrancos(15));
        return r;
    };
    l.cabecalho = {
        linha(7, {SegBrancos(92),
                  {20, 'n', false, [](const TNotaTexto &n) {
                       return AlinharTexto(QStringLiteral("XX"), 20, n.nfTexto("opnfnat") == QLatin1String("S") ? QStringLiteral("e") : QStringLiteral("d"), false);
                   }},
                  SegDir(33, nfNum("nfnum", "000000"))}),
        recuo(linha(17, {SegEsq(33, nfCol("opnfdes")), SegEsq(6, [](const TNotaTexto &n) { return n.cfop; })})),
        recuo(linha(20, {SegEsq(80, [](const TNotaTexto &n) { return clienteComCodigo(n, "pardes"); }), SegEsq(18, cnpjCliente()), SegDir(25, dataNf("nfdemi"))})),
        recuo(linha(23, {SegEsq(63, clienteCol("cliruaent")), SegEsq(30, clienteCol("clibaient")), SegEsq(12, clienteCol("clicepent")), SegDir(18, dataNf("nfdsai"))})),
        recuo(linha(25, {SegEsq(50, clienteCol("mundes")), SegEsq(20, clienteCol("clifoneent")), SegEsq(8, clienteCol("munufsigla")), SegEsq(25, clienteCol("parierg"))})),
    };
    parcelasLargas(l, 26, QString(35 + 4, QLatin1Char(' ')), true);
    l.item = {linha(0, {SegBrancos(16), SegEsq(9, itemNum("nfipprocod", "#000000")), SegEsq(50, itemCol("prodes")), SegDir(5, itemCol("nfigtcfopcod")),
                        SegDir(6, itemCol("nfigtcst")), SegCen(9, itemCol("nfipuveun")), SegDir(6, itemNum("nfiqtde", "#000")),
                        SegDir(14, itemNum("vun", "#,##0.00")), SegDir(20, itemNum("nfivt", "#,##0.00")), SegDir(5, itemNum("nfialiqicms", "#00"))})};
    // the page field, the loading line and the stub end every page
    const QList<TLinhaNota> fim = {
        linha(77, {SegBrancos(16), SegEsq(90, [](const TNotaTexto &n) { return folhaSemEspaco(n) + QStringLiteral("  Fantasia:") + n.clienteTexto("parfan"); })}),
        linha(0, {SegBrancos(16), SegEsq(90, [](const TNotaTexto &n) {
                      return QStringLiteral("Carregamento: ") + numero("#000000", n.nfInteiro("nfpvcarcod")) + QStringLiteral("  RCA: ") +
                             representante(n, "#000000") + QStringLiteral("  Motorista: ") + motorista(n, "#000000") + QStringLiteral("  Pedido: ") +
                             numero("#000000", n.pedidoUltimoItem);
                  })}),
        linha(89, {SegEsq(35, literalNota({})), SegEsq(85, canhotoLargo), SegDir(18, nfNum("nfnum", "000000"))}),
        linha(91, {SegEsq(1, literalNota({}))}),
    };
    const auto totais31 = [](int numeroLinha, const char *a, const char *b, const char *c, const char *d, const char *e) {
        return linha(numeroLinha, {SegDir(37, nfNum(a, "#,##0.00")), SegDir(25, nfNum(b, "#,##0.00")), SegDir(25, nfNum(c, "#,##0.00")),
                                   SegDir(25, nfNum(d, "#,##0.00")), SegDir(25, nfNum(e, "#,##0.00"))});
    };
    l.rodape = {
        totais31(58, "nfbcicms", "nfvicms", "nfbcicmssub", "nfvicmssub", "nfvp"),
        totais31(60, "nfvf", "nfvs", "nfvodesp", "nfvipi", "nfvc"),
        linha(64, {SegBrancos(16), SegEsq(72, transportadoraCol("pardes")), SegDir(4, freteSeg()), SegDir(10, valorLayout("placa")),
                   SegCen(4, valorLayout("ufplaca")), SegDir(30, cnpjTransportadora())}),
        linha(67, {SegBrancos(16), SegEsq(61, ruaBairro), SegEsq(33, transportadoraCol("mundes")), SegCen(4, transportadoraCol("munufsigla")),
                   SegDir(18, transportadoraCol("parierg"))}),
        linha(69, {SegBrancos(16), SegCen(11, quantidadeTotal("#,##0.00")), SegCen(23, diversas()), SegCen(18, diversas()),
                   SegDir(45, nfNum("nfpesob", "#,##0.00")), SegDir(25, nfNum("nfpesol", "#,##0.00"))}),
    };
    l.rodape += fim;
    l.rodapeContinua = {linha(58, {SegBrancos(16), SegTexto(estrelas(110) + QStringLiteral(" Continua"))})};
    for (int numeroLinha : {60, 64, 67, 69}) l.rodapeContinua.append(linha(numeroLinha, {SegBrancos(16), SegTexto(estrelas(120))}));
    l.rodapeContinua += fim;
    return l;
}

// ---- layout 40 ---------------------------------------------------------------------------

bool saida(const TNotaTexto &n) { return n.nfTexto("opnfnat") == QLatin1String("S"); }
// one letter of a state code centred in its 5-column box
TSegmentoNota letraUf(TValorNota uf, int posicao)
{
    return SegCen(5, [uf, posicao](const TNotaTexto &n) { return uf(n).mid(posicao, 1); });
}

TLayoutNotaTexto layout40()
{
    TLayoutNotaTexto l;
    l.codigo = 40;
    notasLargas(l);
    l.preparo = QByteArray("\x1bx\x00\x1b!\x01\x1b\x0f\x1b" "0\x1b" "CZ", 13);
    l.margem = 0;
    l.linhaMarca = 63;
    l.marcaItens = estrelas(136) + QStringLiteral(" Continua");
    l.linhaItens = l.linhaNotas = 31;
    l.consultaItens = ConsultaItensNotaTexto();
    l.cabecalho = {
        // the exit mark beside the number; an entry's mark alone on line 9
        linha(7, {SegBrancos(93), {3, 'n', false, [](const TNotaTexto &n) { return saida(n) ? QStringLiteral("  X") : QStringLiteral("   "); }},
                  SegDir(53, nfNum("nfnum", "000000"))}),
        linha(9, {SegBrancos(93), SegDir(3, literalNota(QStringLiteral("X")))}, [](const TNotaTexto &n) { return !saida(n); }),
        linha(14, {SegEsq(28, nfCol("opnfdes")), branco(), SegCen(11, [](const TNotaTexto &n) { return n.cfop; })}),
        linha(17, {SegBrancos(18), SegEsq(100, [](const TNotaTexto &n) { return clienteComCodigo(n, "pardes"); }), branco(2), SegCen(30, dataNf("nfdemi"))}),
        linha(19, {SegBrancos(9), SegEsq(109, clienteCol("cliruaent"))}),
        linha(21, {SegBrancos(8), SegEsq(26, clienteCol("mundes")), branco(), SegCen(30, clienteCol("clifoneent")), branco(), SegCen(40, clienteCol("clibaient")),
                   branco(2), SegCen(11, clienteCol("munufsigla"))}),
        linha(22, {SegCen(45, cnpjCliente()), branco(), SegCen(45, clienteCol("parierg")), branco(), SegCen(26, clienteCol("clicepent"))}),
    };
    parcelasLargas(l, 25, QString(4, QLatin1Char(' ')), true);
    l.item = {linha(0, {SegEsq(7, itemNum("nfipprocod", "#0000")), branco(2), SegDir(6, itemNum("nfiqtde", "#000")), branco(3), SegCen(8, itemCol("nfipuveun")),
                        branco(), SegEsq(63, itemCol("prodes")), branco(), SegDir(6, itemCol("nfigtcfopcod")), branco(), SegDir(7, itemCol("nfigtcst")), branco(),
                        SegDir(14, itemNum("vun", "#,##0.00")), branco(2), SegDir(17, itemNum("nfivt", "#,##0.00")), branco(2),
                        SegDir(5, itemNum("nfialiqicms", "#00"))})};
    const QList<TLinhaNota> fim = {
        linha(85, {{0, 'n', false, [](const TNotaTexto &n) { return QString::number(n.nfInteiro("nfnum")); }}}),
        linha(89, {SegEsq(35, literalNota({})), SegEsq(85, canhotoLargo)}),
    };
    const auto totais40 = [](int numeroLinha, const char *a, const char *b, const char *c, const char *d, const char *e) {
        return linha(numeroLinha, {SegDir(23, nfNum(a, "#,##0.00")), branco(), SegDir(22, nfNum(b, "#,##0.00")), branco(), SegDir(37, nfNum(c, "#,##0.00")),
                                   branco(), SegDir(29, nfNum(d, "#,##0.00")), branco(), SegDir(33, nfNum(e, "#,##0.00"))});
    };
    const TValorNota ufPlaca = valorLayout("ufplaca"), ufTransportadora = transportadoraCol("munufsigla");
    l.rodape = {
        totais40(66, "nfbcicms", "nfvicms", "nfbcicmssub", "nfvicmssub", "nfvp"),
        totais40(68, "nfvf", "nfvs", "nfvodesp", "nfvipi", "nfvc"),
        linha(72, {SegEsq(54, transportadoraCol("pardes")), branco(), SegDir(4, freteSeg()), SegBrancos(17), SegDir(21, valorLayout("placa")), branco(),
                   SegBrancos(5), branco(), letraUf(ufPlaca, 0), letraUf(ufPlaca, 1), branco(), SegCen(36, cnpjTransportadora())}),
        linha(74, {SegEsq(54, ruaBairro), branco(), SegCen(42, transportadoraCol("mundes")), branco(), SegBrancos(5), branco(), letraUf(ufTransportadora, 0),
                   letraUf(ufTransportadora, 1), branco(), SegCen(36, transportadoraCol("parierg"))}),
        linha(76, {SegCen(11, quantidadeTotal("#,##0.00")), branco(), SegCen(23, diversas()), branco(), SegCen(18, diversas()), branco(), SegBrancos(20), branco(),
                   SegCen(39, nfNum("nfpesob", "#,##0.00")), branco(), SegCen(36, nfNum("nfpesol", "#,##0.00"))}),
        linha(79, {SegEsq(89, [](const TNotaTexto &n) { return folhaSemEspaco(n) + QStringLiteral(" Fant:") + n.clienteTexto("parfan"); })}),
        linha(0, {SegEsq(89, [](const TNotaTexto &n) {
                      return QStringLiteral("Car:") + numero("#0000", n.nfInteiro("nfpvcarcod")) + QStringLiteral(" RCA:") + representante(n, "#0000") +
                             QStringLiteral(" MOT:") + motorista(n, "#0000") + QStringLiteral(" Ped.:") + QString::number(n.pedidoUltimoItem);
                  })}),
        linha(0, {SegEsq(89, [](const TNotaTexto &n) {
                      return temDevolucao(n) ? devolucao(n)
                                             : QStringLiteral("Ped.Cli.:") + n.pedido.pedidoCliente + QStringLiteral(" Contato: ") + n.valor("clicontato");
                  })}),
    };
    l.rodape += fim;
    for (int numeroLinha : {66, 68, 72, 74, 76}) l.rodapeContinua.append(linhaAsteriscos(numeroLinha, 150));
    l.rodapeContinua.append(linha(79, {SegEsq(89, folha)}));
    l.rodapeContinua += fim;
    return l;
}

} // namespace

const TLayoutNotaTexto *LayoutNotaFiscalTextoLargo(int codigo)
{
    static const TLayoutNotaTexto l31 = layout31();
    static const TLayoutNotaTexto l37 = layout37();
    static const TLayoutNotaTexto l40 = layout40();
    switch (codigo) {
    case 31: return &l31;
    case 37: return &l37;
    case 40: return &l40;
    default: return nullptr;
    }
}

bool ImprimirNotaFiscalLayout31(const QList<int> &notas, const QString &impressora) { return ImprimirNotaFiscalLayoutTexto(31, notas, impressora); }
bool ImprimirNotaFiscalLayout37(const QList<int> &notas, const QString &impressora) { return ImprimirNotaFiscalLayoutTexto(37, notas, impressora); }
bool ImprimirNotaFiscalLayout40(const QList<int> &notas, const QString &impressora) { return ImprimirNotaFiscalLayoutTexto(40, notas, impressora); }
