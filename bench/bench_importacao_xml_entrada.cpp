// The supplier's NF-e read into an entry must grow with the invoice, not faster: the checks,
// the critique and the fill of a 990-item NF-e cost at most 2.2x those of a 495-item one; and
// the entry update window's pending selection over 200 000 entries costs at most 2x the same
// selection over 20 000 (the pending ones stay few, the updated ones pile up). "Capturar XML"
// of the entry against a purchase order (the file checked and criticised, the order's
// quantities taken, "Calcular Nota", the file's own picture and the confrontation of the two
// with its HTML report) costs for 300 items at most 2.2x what it costs for 150. The data are
// generated for company 39840 and supplier 39841 and stay in the database; run it on a
// database of its own (scripts/bench.sh and bench/fumaca.sh create one).
//
//   bench_importacao_xml_entrada [--fumaca] [Google Benchmark arguments]
#include "BancoBench.h"
#include "CargaNotas.h"
#include "fumaca.h"

#include "edocs/nfe/EscritorNFe.h"
#include "edocs/xml/ArmazemCertificados.h"
#include "edocs/xml/AssinadorXML.h"
#include "edocs/xml/CertificadoDemonstracao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/AcessoServidor.h"
#include "framework/session/Sessao.h"
#include "purchasing/entry/DMAtuEntr.h"
#include "purchasing/entry/EntradaPedidoCompra.h"
#include "purchasing/entry/ImportacaoXMLPedido.h"
#include "purchasing/entry/ImportacaoXMLFornecedor.h"
#include "purchasing/entry/LancamentoEntrada.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimeZone>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

constexpr int EmpresaXMLBench = 39840;
constexpr int FornecedorXMLBench = 39841;
constexpr int OperacaoXMLBench = 39842;
constexpr int PrimeiroProdutoXMLBench = 398400000;
std::map<int, double> g_temposSelecaoPendentes;  // entries -> seconds per selection
QTemporaryDir *g_certificadoXML = nullptr;

void PrepararEmpresaXMLBench()
{
    for (const char *sql : {
             "insert into par (parcod, pardes, parcnpjcpf) values (39840, 'EMPRESA BENCH XML', '39840000000190'), "
             "(39841, 'FORNECEDOR BENCH XML', '39841000000108') on conflict do nothing",
             "insert into regtrib (regtribcod, regtribdes) values (39840, 'BENCH XML') on conflict do nothing",
             "insert into emp (empparcod, empregtribcod) values (39840, 39840) on conflict do nothing",
             "insert into conf (confempparcod) values (39840) on conflict do nothing",
             "insert into tc (tccod, tcdes) values (39840, 'BOLETO BENCH') on conflict do nothing",
             "insert into forn (forparcod, fortccod) values (39841, 39840) on conflict do nothing",
             "insert into marcas (marcascod, marcasdes) values (39840, 'MARCA BENCH XML') on conflict do nothing",
             "insert into cstpiscofins (cstpiscofins_regtribcod, cstpiscofins_cod, cstpiscofins_nat, cstpiscofins_aliq_pis, cstpiscofins_aliq_cofins, "
             "cstpiscofins_cstcompra) values (39840, '01', 'S', 1.65, 7.6, '50'), (39840, '50', 'E', 1.65, 7.6, '') on conflict do nothing",
             "insert into opnf (opnfcod, opnfdes, opnfsta, opnfnat, opnftopnfcod, opnfcpr, opnfsit) "
             "values (39842, 'COMPRA BENCH XML', 'GC', 'E', 'CO', 'S', 'A') on conflict do nothing",
             "insert into cfop_reverso values (39840, 39841, 5102, 1102) on conflict do nothing",
             "insert into cst_ipi_reverso values (39840, 39841, '50', '00') on conflict do nothing"})
        ExecutarComando(QString::fromUtf8(sql));
    if (ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from est where estempparcod = 39840"))) < 1000) {
        const QVariantList faixa{PrimeiroProdutoXMLBench + 1, PrimeiroProdutoXMLBench + 1000};
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes, promarcascod, proncm) select g, 'PRODUTO XML ' || g, 39840, '10063021' "
                                       "from generate_series(cast(:0 as integer), cast(:1 as integer)) g on conflict do nothing"),
                        faixa);
        ExecutarComando(QStringLiteral("select setval('uve_uvecod_seq', greatest((select max(uvecod) from uve), (select last_value from uve_uvecod_seq)))"));
        ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvedes, uveun, uvemult, uvedispentr, uvetipo) select g, 'CAIXA 12', 'CX', 12, 'S', 'P' "
                                       "from generate_series(cast(:0 as integer), cast(:1 as integer)) g"),
                        faixa);
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estcstpiscofinscod) select 39840, g, '01' "
                                       "from generate_series(cast(:0 as integer), cast(:1 as integer)) g on conflict do nothing"),
                        faixa);
        ExecutarComando(QStringLiteral("insert into fpe (fpeforparcod, fpeempparcod, fpeprocod, fpemult, fpecodproforn) "
                                       "select 39841, 39840, g, 12, 'X' || (g - 398400000) from generate_series(cast(:0 as integer), cast(:1 as integer)) g "
                                       "on conflict do nothing"),
                        faixa);
        for (const char *tabela : {"pro", "uve", "est", "fpe"}) ExecutarComando(QStringLiteral("vacuum analyze ") + QString::fromLatin1(tabela));
    }
}

// The supplier's signed NF-e of n items (one product each), with its protocol.
QByteArray NotaXMLBench(int itens, int numero)
{
    TNotaNFe n;
    const QTimeZone fuso(-3 * 3600);
    n.ide.cUF = 35;
    n.ide.cNF = QStringLiteral("10203040");
    n.ide.natOp = QStringLiteral("VENDA");
    n.ide.serie = 1;
    n.ide.nNF = numero;
    n.ide.dhEmi = QDateTime(QDate(2026, 12, 10), QTime(8, 0), fuso);
    n.ide.cMunFG = 3550308;
    n.ide.tpAmb = 2;
    n.ide.verProc = QStringLiteral("BENCH");
    n.emitente.CNPJ = QStringLiteral("39841000000108");
    n.emitente.xNome = QStringLiteral("FORNECEDOR BENCH XML");
    n.emitente.ender = {QStringLiteral("RUA A"), QStringLiteral("1"), QString(), QStringLiteral("CENTRO"), 3550308, QStringLiteral("SAO PAULO"),
                        QStringLiteral("SP"), QStringLiteral("01001000"), 1058, QStringLiteral("BRASIL"), {}};
    n.emitente.IE = QStringLiteral("111222333444");
    n.dest.CNPJ = QStringLiteral("39840000000190");
    n.dest.xNome = QStringLiteral("EMPRESA BENCH XML");
    n.dest.ender = n.emitente.ender;
    for (int k = 1; k <= itens; ++k) {
        TItemNFe i;
        i.nItem = k;
        i.cProd = QStringLiteral("X%1").arg(k);
        i.xProd = QStringLiteral("PRODUTO XML %1").arg(PrimeiroProdutoXMLBench + k);
        i.NCM = QStringLiteral("10063021");
        i.CFOP = QStringLiteral("5102");
        i.uCom = i.uTrib = QStringLiteral("CX");
        i.qCom = i.qTrib = Decimal(2);
        i.vUnCom = i.vUnTrib = Decimal(10);
        i.vProd = Decimal(20);
        i.icms.grupo = QStringLiteral("ICMS00");
        for (const auto &[t, v] : {std::pair{"orig", "0"}, {"CST", "00"}, {"modBC", "3"}, {"vBC", "20.00"}, {"pICMS", "18.00"}, {"vICMS", "3.60"}})
            i.icms.add(QString::fromLatin1(t), QString::fromLatin1(v));
        i.ipi.grupo = QStringLiteral("IPITrib");
        for (const auto &[t, v] : {std::pair{"CST", "50"}, {"vBC", "20.00"}, {"pIPI", "5.0000"}, {"vIPI", "1.00"}}) i.ipi.add(QString::fromLatin1(t), QString::fromLatin1(v));
        i.pis.grupo = QStringLiteral("PISAliq");
        for (const auto &[t, v] : {std::pair{"CST", "01"}, {"vBC", "20.00"}, {"pPIS", "1.6500"}, {"vPIS", "0.33"}}) i.pis.add(QString::fromLatin1(t), QString::fromLatin1(v));
        i.cofins.grupo = QStringLiteral("COFINSAliq");
        for (const auto &[t, v] : {std::pair{"CST", "01"}, {"vBC", "20.00"}, {"pCOFINS", "7.6000"}, {"vCOFINS", "1.52"}})
            i.cofins.add(QString::fromLatin1(t), QString::fromLatin1(v));
        n.det << i;
    }
    n.total.vProd = n.total.vBC = Decimal(20 * itens);
    n.total.vICMS = Decimal::deTexto(u"3.6") * Decimal(itens);
    n.total.vIPI = Decimal(itens);
    n.total.vNF = n.total.vProd + n.total.vIPI;
    TPagamentoNFe p;
    p.tPag = QStringLiteral("15");
    p.vPag = n.total.vNF;
    n.pag << p;
    MontarChaveNFe(n);
    const TArmazemCertificados armazem(g_certificadoXML->path(), SenhaPar());
    QByteArray assinado = TAssinadorXML::Assinar(EscreverNFe(n), QStringLiteral("infNFe"), n.Id,
                                                 armazem.Localizar(QString::fromLatin1(SerieCertificadoDemonstracao)), armazem.senha());
    if (assinado.startsWith("<?xml")) assinado = assinado.mid(assinado.indexOf("?>") + 2).trimmed();
    const QString prot = QStringLiteral("<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>BENCH</verAplic><chNFe>%1</chNFe>"
                                        "<dhRecbto>2026-12-10T08:05:00-03:00</dhRecbto><nProt>135260000000001</nProt><digVal>AAAA</digVal>"
                                        "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>")
                             .arg(n.chave());
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">") + assinado +
           prot.toUtf8() + QByteArray("</nfeProc>");
}

// "Capturar XML": the file checked, criticised and filled into a new entry. The two sizes are
// timed in turns of equal length (zvbench::CasoTamanhosEmTurnosIgualados): each run's new entry
// is made before it, untimed.
struct ImportacaoFornecedorPronta {
    TLancamentoEntrada lancamento{EmpresaXMLBench, 0};
    std::optional<TImportacaoXMLFornecedor> importacao;
};

void CasoImportarXMLEntrada()
{
    auto xml = std::make_shared<std::map<int64_t, QByteArray>>();
    auto pronta = std::make_shared<std::map<int64_t, std::unique_ptr<ImportacaoFornecedorPronta>>>();
    zvbench::CasoTamanhosEmTurnosIgualados(
        "ImportarXMLEntrada", zvbench::Tamanhos({495, 990}), [xml](int64_t n) { (*xml)[n] = NotaXMLBench(int(n), 500000 + int(n)); },
        [pronta](int64_t n) {
            pronta->erase(n);   // the run before's entry freed first (fumaca.h)
            auto p = std::make_unique<ImportacaoFornecedorPronta>();
            p->lancamento.Novo();
            p->lancamento.AplicarOperacao(OperacaoXMLBench);
            p->importacao.emplace(p->lancamento);
            (*pronta)[n] = std::move(p);
        },
        [xml, pronta](int64_t n) {
            ImportacaoFornecedorPronta &p = *(*pronta)[n];
            if (!p.importacao->Importar(xml->at(n)) || p.lancamento.QueryNFI.quantidadeRegistros() != n)
                throw std::runtime_error("a importacao nao preencheu os itens");
        })
        // nine turns of each: with three, one fast or slow turn of the smaller file moved the
        // ratio from 1.9 to 2.5 between runs of the same code. A turn of 495 items is two
        // imports, as long as one of 990 (fumaca.h, CasoTamanhosEmTurnosIgualados), and the target
        // takes the turns' own ratios (AlvoRazaoPareada): with one import a turn the shorter
        // dodged the bursts of a busy run that the longer took in (2.44x in a run of every program)
        ->Iterations(zvbench::Fumaca() ? 1 : 9)
        ->Unit(benchmark::kMillisecond);
}

// An approved order of the supplier with one line per product of the file (2 boxes of 12 each,
// as the file brings them), one payment term; its code is 398400 + the number of items.
int PedidoXMLBench(int itens)
{
    const int pedido = 398400 + itens;
    ExecutarComando(QStringLiteral("update opnf set opnfcped = 'S', opnfcv = 'S', opnf_nao_mov_est = 'N', opnfesp = 'NF' where opnfcod = 39842"));
    // the supplier's PIS/COFINS situation as the supplier register maps it for entries
    ExecutarComando(QStringLiteral("insert into cst_reverso values (39840, 39841, '01', '50') on conflict do nothing"));
    ExecutarComando(QStringLiteral("delete from pcpg where pcpgpccod = :0 and pcpgpcempparcod = 39840"), pedido);
    ExecutarComando(QStringLiteral("delete from pci where pcipccod = :0 and pcipcempparcod = 39840"), pedido);
    ExecutarComando(QStringLiteral("delete from pc where pccod = :0 and pcempparcod = 39840"), pedido);
    ExecutarComando(QStringLiteral("insert into pc (pccod, pcempparcod, pcsta, pcforparcod, pcopnfcod, pctipofrete, pcvltotal, pcvt, pcvt_prcontabil, pcea) "
                                   "values (:0, 39840, 'AA', 39841, 39842, 'C', :1, :1, :1, 'S')"),
                    {pedido, 20 * itens});
    ExecutarComando(QStringLiteral("insert into pci (pcipccod, pcipcempparcod, pciprocod, pciuvecod, pciuvessegcod, pciuveun, pciuvemult, pciqtde, pciprcompra, "
                                   "pcialiqicms, pci_valor_vbcicms, pcigtcst, pcigtcfopcod) "
                                   "select :0, 39840, g, (select min(uvecod) from uve where uveprocod = g), 0, 'CX', 12, 2, 20, 18, 20, '000', 1102 "
                                   "from generate_series(cast(:1 as integer), cast(:2 as integer)) g"),
                    {pedido, PrimeiroProdutoXMLBench + 1, PrimeiroProdutoXMLBench + itens});
    ExecutarComando(QStringLiteral("insert into pcpg (pcpgpccod, pcpgpcempparcod, pcpgcod, pcpgvalor, pcpgdvenc, pcpgtccod, pcpgpz, pcpgperc) "
                                   "values (:0, 39840, 1, :1, current_date + 30, 39840, 30, 100)"),
                    {pedido, 20 * itens});
    return pedido;
}

// "Capturar XML" against the order: a new entry from the order (made before each run, untimed),
// then the file imported into it; the two sizes timed in turns.
struct ImportacaoPedidoPronta {
    TEntradaPedidoCompra entrada{EmpresaXMLBench, 0};
    std::optional<TImportacaoXMLPedido> importacao;
};

void CasoImportarXMLPedido()
{
    auto xml = std::make_shared<std::map<int64_t, QByteArray>>();
    auto pedidos = std::make_shared<std::map<int64_t, int>>();
    auto pronta = std::make_shared<std::map<int64_t, std::unique_ptr<ImportacaoPedidoPronta>>>();
    zvbench::CasoTamanhosEmTurnosRestaurados(
        "ImportarXMLPedido", zvbench::Tamanhos({150, 300}),
        [xml, pedidos](int64_t n) {
            (*pedidos)[n] = PedidoXMLBench(int(n));
            (*xml)[n] = NotaXMLBench(int(n), 600000 + int(n));
        },
        [pedidos, pronta](int64_t n) {
            pronta->erase(n);   // the run before's entry freed first (fumaca.h)
            auto p = std::make_unique<ImportacaoPedidoPronta>();
            p->entrada.Perguntar = [](const QString &) { return true; };
            p->entrada.Novo(pedidos->at(n));
            p->importacao.emplace(p->entrada);
            (*pronta)[n] = std::move(p);
        },
        [xml, pronta](int64_t n) {
            ImportacaoPedidoPronta &p = *(*pronta)[n];
            if (!p.importacao->Importar(xml->at(n)) || p.entrada.Itens.size() != n)
                throw std::runtime_error("a importacao contra o pedido nao preencheu os itens (" + std::to_string(p.importacao->Criticas()) + " criticas)");
        })
        // ten turns of each (a turn of 150 items lasts about a tenth of a second): with three,
        // the ratio of the same code went from 1.9 to 2.4 between runs
        ->Iterations(zvbench::Fumaca() ? 1 : 10)
        ->Unit(benchmark::kMillisecond);
}

// The columns of the entries' invoices and items as an entry writes them.
const char *const kColunasNfEntrada = "nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, nfdtemi, nfcadhorario, nfvl";
const char *const kColunasNfiEntrada = "nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod, nfiqtde, "
                                       "nfiuvemult, nfivlunit, nfivl, nficustocompra, nficustoreal";

// n entries of the supplier, all updated but the last 300: set-based with nf's and nfi's row
// triggers off (CargaNotas.h), the columns they fill written by the statements (the invoice's
// code, nfdemi, nfvc, the registration's date and time, the item's product, unit value, total and real
// cost twins, the twins defaulting to 0); the first new invoice is then written again through
// the triggers and must come out the same.
void GerarEntradasBench(int n)
{
    const int existentes = ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from nf where nfempparcod = 39840 and nfnum between 1 and 400000")));
    if (existentes >= n) return;
    ExecutarComando(QStringLiteral("update nf set nfsta = 'SA' where nfempparcod = 39840 and nfnum between 1 and 400000 and nfsta = 'NA'"));
    CarregarNotasSemGatilhos([&] {
        ExecutarComando(QStringLiteral("insert into nf (%1, nfcod, nfdemi, nfvc, nfdlan, nfhlan, %2) "
                                       "select 39840, 39841, g, '1', 39842, case when g > cast(:0 as integer) then 'NA' else 'SA' end, 'T', current_date, "
                                       "localtimestamp, 20, nextval('nf_nfcod_seq'), current_date, 20, cast(localtimestamp as date), cast(localtimestamp as time), %3 "
                                       "from generate_series(cast(:1 as integer), cast(:2 as integer)) g")
                            .arg(QLatin1String(kColunasNfEntrada), QLatin1String(kNfGemeasZero), ZerosGemeas(kNfGemeasZero)),
                        {n - 300, existentes + 1, n});
        const QString zerosItem = ColunasSem(kNfiGemeasZero, {QStringLiteral("nficre")});
        ExecutarComando(QStringLiteral("insert into nfi (%1, nfipprocod, nfivv, nfivt, nficre, %2) "
                                       "select nfcod, 39840, 39841, nfnum, '1', 1, 398400001, (select min(uvecod) from uve where uveprocod = 398400001), "
                                       "1, 12, 20, 20, 20, 20, 398400001, 20, 20, 20, %3 from nf where nfempparcod = 39840 and nfnum between :0 and :1")
                            .arg(QLatin1String(kColunasNfiEntrada), zerosItem, ZerosGemeas(zerosItem)),
                        {existentes + 1, n});
    });
    ConferirNotasSemGatilhos(QStringLiteral("nfempparcod = 39840 and nfnum = :0"), {existentes + 1}, [] {
        ExecutarComando(QStringLiteral("insert into nf (nfcod, %1) select nfcod, %1 from zv_conf_nf").arg(QLatin1String(kColunasNfEntrada)));
        ExecutarComando(QStringLiteral("insert into nfi (%1) select %1 from zv_conf_nfi").arg(QLatin1String(kColunasNfiEntrada)));
    });
    for (const char *tabela : {"nf", "nfi"}) ExecutarComando(QStringLiteral("vacuum analyze ") + QString::fromLatin1(tabela));
}

void SelecionarPendentesBench(benchmark::State &s)
{
    GerarEntradasBench(int(s.range(0)));
    TDMAtuEntr dm(EmpresaXMLBench);
    TFiltroAtuEntr f;
    f.QualquerData = true;
    f.Fornecedor = FornecedorXMLBench;
    double total = 0;
    for (auto _ : s) {
        const auto t0 = std::chrono::steady_clock::now();
        dm.Selecionar(f);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (dm.Notas.size() != 300) s.SkipWithError(("a selecao trouxe " + std::to_string(dm.Notas.size()) + " pendentes, nao 300").c_str());
    }
    if (s.iterations() > 0) g_temposSelecaoPendentes[int(s.range(0))] = total / double(s.iterations());
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        QTemporaryDir certificado;
        g_certificadoXML = &certificado;
        if (!GarantirCertificadoDemonstracao(certificado.path(), QStringLiteral("FORNECEDOR BENCH XML:39841000000108"))) throw std::runtime_error("certificado");
        EmpresaAtual = EmpresaXMLBench;
        PrepararEmpresaXMLBench();
        CasoImportarXMLEntrada();
        CasoImportarXMLPedido();
        for (int64_t n : zvbench::Tamanhos({20000, 200000}))
            zvbench::Caso("SelecionarPendentes", SelecionarPendentesBench)->Arg(n)->Unit(benchmark::kMillisecond);
        status = zvbench::Executar(argc, argv);
        const auto razao = [](const std::map<int, double> &m, int maior, int menor) {
            const auto a = m.find(maior), b = m.find(menor);
            return a != m.end() && b != m.end() && b->second > 0 ? a->second / b->second : -1.0;
        };
        if (!zvbench::AlvoRazaoPareada("XML do fornecedor criticado e preenchido, 990 / 495 itens", zvbench::NomeTurnoTamanho("ImportarXMLEntrada", 990, 990),
                                zvbench::NomeTurnoTamanho("ImportarXMLEntrada", 495, 990), 2.2))
            status = 1;
        if (!zvbench::AlvoRazao("XML contra o pedido criticado e confrontado, 300 / 150 itens", zvbench::NomeTurnoTamanho("ImportarXMLPedido", 300, 300),
                                zvbench::NomeTurnoTamanho("ImportarXMLPedido", 150, 300), 2.2))
            status = 1;
        if (!zvbench::Alvo("entradas pendentes selecionadas, 200 000 / 20 000 entradas", razao(g_temposSelecaoPendentes, 200000, 20000), 2.0)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_importacao_xml_entrada: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
