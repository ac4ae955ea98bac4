// "Capturar XML" of the entry against a purchase order: the file checked and critiqued, the
// order's arriving quantities from the file, the invoice confronted with the file (values
// taken, differences reported), the HTML report with the supplier's texts escaped; a
// critique, a foreign or hostile file leaves the entry and the order as they were.
#include "EntradaTeste.h"
#include "NFeFornecedorTeste.h"

#include "finance/titles/model/LancamentoTitulosFinanceiro.h"
#include "framework/business/LancamentoTitulos.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "purchasing/entry/EntradaPedidoCompra.h"
#include "purchasing/entry/GravacaoEntradaPedido.h"
#include "purchasing/entry/ImportacaoXMLPedido.h"

#include <QTemporaryDir>

namespace {

// Amounts enter as decimal text, so a value such as 24.69 reaches Decimal without passing through
// a binary double.
Decimal Dx(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

// Builds one supplier line from readable literals. The ICMS fields are filled for CST "00" alone;
// with another CST they keep the defaults of ItemFornecedorTeste, which is how the exempt case is
// made.
ItemFornecedorTeste ItemPed(const char *cProd, const char *xProd, const char *qCom, const char *vProd, const char *cst = "00")
{
    ItemFornecedorTeste i;
    i.cProd = QString::fromUtf8(cProd);
    i.xProd = QString::fromUtf8(xProd);
    i.qCom = Dx(qCom);
    i.vProd = Dx(vProd);
    i.cst = QString::fromLatin1(cst);
    if (i.cst == QLatin1String("00")) {
        i.vBC = i.vProd;
        i.pICMS = Dx("18");
        // Tax is 18% of the line value, rounded to two places: 600 gives 108.00, 400 gives 72.00,
        // and 24.69 gives 4.4442, so 4.44.
        i.vICMS = (i.vProd * Dx("0.18")).arredondadoPar(2);
    }
    i.cstIPI = QStringLiteral("04");
    return i;
}

// Fixture for importing a supplier's file into an entry opened from one purchase order. A test
// adjusts rows, opens the entry with nova(), builds a signed file with xml() and passes both to
// importar(); the entry then carries the report and the invoice, while avisos and xmlItens keep
// what the short-lived importer produced.
class ImportacaoXMLPedidoTest : public EntradaTeste {
protected:
    // The SQL in SetUp repeats these codes as literals, so changing one here means changing the
    // inserted rows too.
    static constexpr int PedidoPC = 98330, OpGC = 98331;

    void SetUp() override
    {
        // The base fixture runs first because several statements below are updates of existing
        // rows; an update that matches nothing raises no SQL error and would leave the scenario
        // half built.
        EntradaTeste::SetUp();
        ASSERT_TRUE(certificado.isValid());
        // The demonstration certificate goes into the temporary folder whose path xml() later
        // hands to the signing. A failed assertion here keeps the test body from running.
        ASSERT_TRUE(GarantirCertificadoDemonstracao(certificado.path(), QStringLiteral("FORNECEDOR ENTRADA LTDA:11222333000181")));
        // The order asks for 20 boxes for 2000, so 100 each, in two terms of 1000. Packagings
        // 98302 and 98303 are closed for entry while 98336, 12 units a box, is open. The
        // supplier's codes F2 and A1 lead to products 98302 and 98301, CFOP 5102 turns into 1102,
        // and PIS/COFINS CST 01 into 50. The tests depend on these links, and the critique cases
        // break them one at a time.
        for (const char *sql : {
                 "insert into opnf (opnfcod, opnfdes, opnfsta, opnfnat, opnftopnfcod, opnfcpr, opnfcped, opnfcv, opnftrat, opnftipoemissaonf, opnfsit, "
                 "opnf_cc_id, opnf_conta_id, opnfesp, opnf_nao_mov_est) values "
                 "(98331, 'COMPRA GC PEDIDO', 'GC', 'E', 'CO', 'S', 'S', 'S', '', 'T', 'A', 9830, 9830, 'NF', 'N')",
                 "insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvecodbar, uvetipo, uvessegcod) values "
                 "(98336, 98302, 'CAIXA 12', 'CX', 12, '7890000983366', 'S', 12)",
                 "update uve set uvedispentr = 'N' where uvecod in (98302, 98303)",
                 "update pro set proqem = 12, proun = 'UN' where procod = 98302",
                 "insert into pc (pccod, pcempparcod, pcsta, pcforparcod, pcopnfcod, pctipofrete, pcvltotal, pcvt, pcvt_prcontabil, pcea) values "
                 "(98330, 9830, 'AA', 9831, 98331, 'C', 2000, 2000, 2000, 'S')",
                 "insert into pci (pcipccod, pcipcempparcod, pciprocod, pciuvecod, pciuvessegcod, pciuveun, pciuvemult, pciqtde, pciprcompra, "
                 "pcialiqicms, pci_valor_vbcicms, pcigtcst, pcigtcfopcod, pcipis, pcicofins, pcipis_cst, pcicofins_cst) values "
                 "(98330, 9830, 98302, 98336, 12, 'CX', 12, 20, 2000, 18, 2000, '000', 1102, 1.65, 7.6, '50', '50')",
                 "insert into pcpg (pcpgpccod, pcpgpcempparcod, pcpgcod, pcpgvalor, pcpgdvenc, pcpgtccod, pcpgpz, pcpgperc) values "
                 "(98330, 9830, 1, 1000, current_date + 30, 9830, 30, 50), (98330, 9830, 2, 1000, current_date + 60, 9830, 60, 50)",
                 "update fpe set fpecodproforn = 'F2' where fpeforparcod = 9831 and fpeprocod = 98302",
                 "update fpe set fpecodproforn = 'A1' where fpeforparcod = 9831 and fpeprocod = 98301",
                 "insert into cfop_reverso values (9830, 9831, 5102, 1102)",
                 "insert into cst_reverso values (9830, 9831, '01', '50')",
                 "update forn set fortccod = 9830 where forparcod = 9831"})
            ExecutarComando(QString::fromUtf8(sql));
    }

    // Signing comes last, over the finished invoice, so items, number and recipient must be chosen
    // through the arguments and not edited in the returned bytes. The defaults give a file this
    // company accepts: a number not yet posted, its own CNPJ as recipient, no duplicates, and an
    // exit date.
    QByteArray xml(const QList<ItemFornecedorTeste> &itens, int numero = 777, const QString &destino = QStringLiteral("99888777000166"),
                   int duplicatas = 0, int crt = 3, bool comSaida = true) const
    {
        return AssinarNotaFornecedorTeste(NotaFornecedorTeste(itens, numero, destino, duplicatas, crt, comSaida), certificado.path());
    }

    // Opens a new entry on the order. Perguntar is set before Novo so that a question raised while
    // loading already gets its yes. Tests change the order's rows before calling this, so that the
    // entry starts from the changed data.
    std::unique_ptr<TEntradaPedidoCompra> nova()
    {
        auto e = std::make_unique<TEntradaPedidoCompra>(Empresa, 9834);
        e->Perguntar = [](const QString &) { return true; };
        e->Novo(PedidoPC);
        return e;
    }

    // Runs one import on the entry and returns its verdict. The notices are cleared first, so
    // avisos holds those of the latest call only; the report is read from the entry itself.
    bool importar(TEntradaPedidoCompra &e, const QByteArray &arquivo)
    {
        avisos.clear();
        TImportacaoXMLPedido imp(e);
        imp.PastaSchemas = PastaSchemasTeste();
        imp.Avisar = [this](const QString &t) { avisos << t; };
        const bool ok = imp.Importar(arquivo);
        // Copied while the importer still exists, and for a refused file as well. If Importar
        // throws, this line is skipped and xmlItens keeps the rows of the previous call.
        xmlItens = imp.ItensXML();
        return ok;
    }

    // Lives as long as the test object; its destructor removes the folder with the certificate in
    // it.
    QTemporaryDir certificado;
    QStringList avisos;
    QList<TLinhaNF> xmlItens;
};

TEST_F(ImportacaoXMLPedidoTest, ArquivoDoPedidoPreencheQuantidadesCalculaEConfronta)
{
    auto e = nova();
    // two lines of the ordered product: one item, quantities and values summed
    const QByteArray arquivo = xml({ItemPed("F2", "FEIJAO CARIOCA CX", "6", "600"), ItemPed("F2", "FEIJAO CARIOCA CX", "4", "400")}, 777,
                                   QStringLiteral("99888777000166"), 2);
    ASSERT_TRUE(importar(*e, arquivo)) << e->HTMLImportacao.toStdString() << avisos.join(u'\n').toStdString();
    const QString r = e->HTMLImportacao;
    EXPECT_TRUE(r.contains(QStringLiteral("1-NF: 777-10/12/2026")));
    // The first file line is shown converted to stock units: 6 packages of 12 make 72. FD is the
    // unit written in the file, whereas the order says CX.
    EXPECT_TRUE(r.contains(QStringLiteral(" 6 FD * 12 = 72 UN"))) << r.toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral("NÚMERO DE CRÍTICAS ENCONTRADAS: 0")));
    EXPECT_TRUE(r.contains(QStringLiteral("ARQUIVO IMPORTADO COM SUCESSO!.<br>")));
    // the order's arriving quantity from the file
    EXPECT_EQ(e->ItensPedido[0].qtdeEntrada(), Dx("10"));
    // The whole cell is matched, style included, because a bare "10,00" could also occur inside
    // another amount.
    EXPECT_TRUE(r.contains(QStringLiteral("<td style=\"width: 100px;border: 1px solid black;\">10,00</td>")));
    // the work item
    ASSERT_EQ(xmlItens.size(), 1);
    EXPECT_EQ(DecimalLinha(xmlItens[0], "nfiqtde"), Dx("10"));
    // 600 + 400, the sum of both lines, just as the quantity is 6 + 4.
    EXPECT_EQ(DecimalLinha(xmlItens[0], "nfivt"), Dx("1000"));
    EXPECT_EQ(DecimalLinha(xmlItens[0], "nfipis"), Dx("1.65"));   // a rate, not summed over the lines
    EXPECT_EQ(TextoLinha(xmlItens[0], "nfipis_cst"), QStringLiteral("50"));
    // the invoice: from the order, the file's values taken
    ASSERT_EQ(e->Itens.size(), 1);
    // From here on the invoice item is checked, not the work item: it keeps its link to the order
    // but takes the file's unit FD over the order's CX, which is why "Unidade" is reported as a
    // divergence.
    const TLinhaNF &i = e->Itens[0];
    EXPECT_EQ(DecimalLinha(i, "nfivt"), Dx("1000"));
    EXPECT_EQ(InteiroLinha(i, "nfippcod"), PedidoPC);
    EXPECT_EQ(TextoLinha(i, "nfigtcst"), QStringLiteral("000"));
    EXPECT_EQ(TextoLinha(i, "nfipuveun"), QStringLiteral("FD"));
    EXPECT_TRUE(r.contains(QStringLiteral("Divergencia: \"Unidade\"")));
    EXPECT_FALSE(r.contains(QStringLiteral("Divergencia: \"Valor Unitário\"")));   // 100,0000 both
    EXPECT_EQ(InteiroLinha(e->NF, "nfnum"), 777);
    EXPECT_EQ(TextoLinha(e->NF, "nfserie"), QStringLiteral("1"));
    EXPECT_EQ(e->NF.value(QStringLiteral("nfdemi")).toDate(), QDate(2026, 12, 10));
    EXPECT_EQ(e->NF.value(QStringLiteral("nfdsai")).toDate(), QDate(2026, 12, 11));
    EXPECT_EQ(TextoLinha(e->NF, "nfs_ws_retorno_infprot_nprot"), QStringLiteral("135260000000001"));
    // The access key of an NF-e has 44 digits; the length is checked because the key depends on
    // the generated invoice.
    EXPECT_EQ(TextoLinha(e->NF, "nfnfechave").size(), 44);
    EXPECT_EQ(DecimalLinha(e->NF, "nfvc"), Dx("1000"));
    // The ICMS of both lines: 108 + 72.
    EXPECT_EQ(DecimalLinha(e->NF, "nfvicms"), Dx("180"));
    // the order's two terms scaled, then the file's two duplicates numbered after them
    ASSERT_EQ(e->Parcelas.size(), 4);
    // Each term of the order is worth 1000 of its 2000. With an invoice of 1000, half of the
    // order, each one shrinks to 500.
    EXPECT_EQ(e->Parcelas[0].Valor, Dx("500"));
    EXPECT_EQ(e->Parcelas[2].Cod, 3);
    EXPECT_EQ(e->Parcelas[3].Cod, 4);
    EXPECT_EQ(e->Parcelas[2].Cobranca, 9830);
    EXPECT_TRUE(e->GravarHabilitado);
    ASSERT_EQ(e->XMLs.size(), 1);
    // The stored XML must equal the received bytes exactly; re-serialising a signed document can
    // invalidate its signature.
    EXPECT_EQ(e->XMLs[0].Conteudo, arquivo);
}

TEST_F(ImportacaoXMLPedidoTest, ValorUnitarioComparadoAQuatroCasas)
{
    // the order's unit value 1,2345 (24,69 for 20); the file's quantity is the invoice's, so
    // only its value moves the unit value
    ExecutarComando(QStringLiteral("update pci set pciprcompra = 24.69, pci_valor_vbcicms = 24.69 where pcipccod = 98330"));
    // 24.70 / 20 is 1.2350 and 24.69 / 20 is 1.2345. The gap of 0.0005 has to be reported, and the
    // equal value must stay silent.
    const struct {
        const char *vProd;
        bool erro;
    } casos[] = {{"24.70", true}, {"24.69", false}};
    // Incremented before use, so the files carry 801 and 802 and neither case repeats the other's
    // invoice number.
    int numero = 800;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.vProd);
        auto e = nova();
        ASSERT_TRUE(importar(*e, xml({ItemPed("F2", "FEIJAO", "20", c.vProd)}, ++numero))) << e->HTMLImportacao.toStdString();
        const QString r = e->HTMLImportacao;
        EXPECT_EQ(r.contains(QStringLiteral("Divergencia: \"Valor Unitário\"")), c.erro) << r.toStdString();
        // The order's unit value comes first in the report and the file's second.
        if (c.erro) { EXPECT_TRUE(r.contains(QStringLiteral("1,2345<br>1,2350"))); }
        // the file's value taken
        EXPECT_EQ(DecimalLinha(e->Itens[0], "nfivt"), Dx(c.vProd));
    }
}

TEST_F(ImportacaoXMLPedidoTest, CriticasNaoMudamNadaEDizemPorque)
{
    // an entry of this supplier's number 901 already posted
    ExecutarComando(QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta) values (9830, 9831, 901, '1', 98331, 'A')"));
    // Each case departs from an acceptable file in one respect: a number already posted, another
    // company's CNPJ, or a product code with no link to the supplier.
    const struct {
        const char *caso;
        QList<ItemFornecedorTeste> itens;
        int numero;
        QString destino;
        const char *linha;   // in the report; "" when the dialog tells
    } casos[] = {
        {"ja cadastrada", {ItemPed("F2", "FEIJAO", "10", "1000")}, 901, QStringLiteral("99888777000166"), "! NOTA: 901 JÁ CADASTRADA NA BASE DE DADOS."},
        {"outra empresa", {ItemPed("F2", "FEIJAO", "10", "1000")}, 902, QStringLiteral("44555666000172"), ""},
        {"produto sem vinculo", {ItemPed("ZZ9", "SEM VINCULO", "10", "1000")}, 903, QStringLiteral("99888777000166"), "NAO CADASTR"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // A fresh entry for each case, so that the empty items and zero quantities below are the
        // result of this import alone.
        auto e = nova();
        ASSERT_FALSE(importar(*e, xml(c.itens, c.numero, c.destino)));
        EXPECT_TRUE(e->Itens.isEmpty());
        // A default Decimal is zero: the arriving quantity stays as it was even though the file
        // brings 10.
        EXPECT_EQ(e->ItensPedido[0].qtdeEntrada(), Decimal());
        EXPECT_FALSE(e->GravarHabilitado);
        EXPECT_TRUE(e->XMLs.isEmpty());
        if (*c.linha) {
            EXPECT_TRUE(e->HTMLImportacao.contains(QString::fromUtf8(c.linha))) << e->HTMLImportacao.toStdString();
            // A critique is told in one place only: those written in the report raise no notice,
            // while the wrong recipient raises exactly one.
            EXPECT_TRUE(avisos.isEmpty());
        } else {
            ASSERT_EQ(avisos.size(), 1);
            EXPECT_TRUE(avisos[0].startsWith(QStringLiteral("Este XML não está destinada à esta empresa.\r\nDestinatário no XML:EMPRESA ENTRADA")));
        }
        // The report of a refused file must not reach the heading of the insertion step.
        EXPECT_FALSE(e->HTMLImportacao.contains(QStringLiteral("INSERINDO NOTA XML")));
    }
    // two packagings open for entry; no entry CFOP; no entry PIS/COFINS CST
    const struct {
        const char *caso, *sql, *trecho;
    } regras[] = {
        {"embalagens", "update uve set uvedispentr = 'S' where uvecod = 98303", "possui mais de uma embalagem disponível para entrada."},
        {"cfop", "delete from cfop_reverso", "não possui um CFOP de entrada referente ao CFOP:5102"},
        {"cst", "delete from cst_reverso", "não possui um CST PIS/COFINS de entrada referente ao CST PIS/COFINS:01"},
    };
    int numero = 910;
    // A case's SQL is not undone before the next. By the third, two packagings are open and
    // cfop_reverso is empty as well, so the CST text has to appear alongside the earlier
    // critiques. Reordering the cases changes what each one meets.
    for (const auto &c : regras) {
        SCOPED_TRACE(c.caso);
        ExecutarComando(QString::fromUtf8(c.sql));
        auto e = nova();
        ASSERT_FALSE(importar(*e, xml({ItemPed("F2", "FEIJAO", "10", "1000")}, ++numero)));
        EXPECT_TRUE(e->HTMLImportacao.contains(QString::fromUtf8(c.trecho))) << e->HTMLImportacao.toStdString();
        EXPECT_TRUE(e->Itens.isEmpty());
    }
}

TEST_F(ImportacaoXMLPedidoTest, TextosDoFornecedorEscapadosEArquivoHostilRecusado)
{
    auto e = nova();
    // a product outside the order, with markup in its name: reported as text
    ASSERT_TRUE(importar(*e, xml({ItemPed("F2", "FEIJAO <b>CX</b>", "10", "1000"), ItemPed("A1", "<script>alert(1)</script>", "1", "10")}, 950)))
        << e->HTMLImportacao.toStdString();
    const QString r = e->HTMLImportacao;
    // Absence and presence are checked together: raw markup must be missing, yet the escaped text
    // must be there, since a report that simply dropped the name would pass the first check.
    EXPECT_FALSE(r.contains(QStringLiteral("<script>")));
    EXPECT_FALSE(r.contains(QStringLiteral("<b>CX")));
    EXPECT_TRUE(r.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;")));
    // A1 is linked to product 98301, which the order does not contain. That is reported without
    // refusing the file, unlike a code with no link at all.
    EXPECT_TRUE(r.contains(QStringLiteral(" não está presente nesse pedido de compra.")));
    // only the ordered product reaches the invoice
    ASSERT_EQ(e->Itens.size(), 1);
    EXPECT_EQ(InteiroLinha(e->Itens[0], "nfipprocod"), 98302);

    // a file with an entity declaration is refused before any of it is read
    auto h = nova();
    // The entity is used as the root's content, so expanding it would bring its markup into
    // whatever is read from the file.
    const QByteArray hostil = QByteArray("<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e \"<script>\">]><nfeProc>&e;</nfeProc>");
    ASSERT_FALSE(importar(*h, hostil));
    EXPECT_TRUE(h->Itens.isEmpty());
    EXPECT_FALSE(h->HTMLImportacao.contains(QStringLiteral("<script>")));
    // The refusal must still leave an explanation in the report.
    EXPECT_FALSE(h->HTMLImportacao.isEmpty());
}

TEST_F(ImportacaoXMLPedidoTest, ICMSDoArquivoPorSituacao)
{
    // The only CFOP conversion now starts from 5405, so the items below must carry 5405; with 5102
    // they would meet the critique for a missing entry CFOP.
    ExecutarComando(QStringLiteral("update cfop_reverso set cfoprevcfopcod = 5405 where cfoprevforparcod = 9831"));
    const struct {
        const char *cst;
        const char *bc, *isento, *ret;
    } casos[] = {{"00", "1000", "0", "0"}, {"41", "0", "1000", "0"}};
    int numero = 960;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cst);
        auto e = nova();
        ItemFornecedorTeste it = ItemPed("F2", "FEIJAO", "10", "1000", c.cst);
        it.CFOP = QStringLiteral("5405");
        ASSERT_TRUE(importar(*e, xml({it}, ++numero))) << e->HTMLImportacao.toStdString();
        ASSERT_EQ(xmlItens.size(), 1);
        EXPECT_EQ(DecimalLinha(xmlItens[0], "nfivbcicms"), Dx(c.bc));
        EXPECT_EQ(DecimalLinha(xmlItens[0], "nfivisento"), Dx(c.isento));
        EXPECT_EQ(DecimalLinha(e->Itens[0], "nfivisento"), Dx(c.isento));
        // The entry CST is the file's two digits behind a leading 0, giving "000" and "041".
        EXPECT_EQ(TextoLinha(xmlItens[0], "nfigtcst"), QStringLiteral("0") + QString::fromLatin1(c.cst));
        EXPECT_EQ(InteiroLinha(xmlItens[0], "nfigtcfopcod"), 1102);
    }
    // without an exit date the exit is the issue; a "G" operation refuses before any file
    auto e = nova();
    ItemFornecedorTeste semSaida = ItemPed("F2", "FEIJAO", "10", "1000");
    semSaida.CFOP = QStringLiteral("5405");
    ASSERT_TRUE(importar(*e, xml({semSaida}, 970, QStringLiteral("99888777000166"), 0, 3, false)));
    EXPECT_EQ(e->NF.value(QStringLiteral("nfdsai")).toDate(), QDate(2026, 12, 10));
    ExecutarComando(QStringLiteral("update pc set pcopnfcod = 98310 where pccod = 98330"));
    auto g = nova();
    // An exception, not a false return, is expected, and the empty array shows that the operation
    // is judged before the file's content.
    EXPECT_THROW(importar(*g, QByteArray()), Excecao);
}

TEST_F(ImportacaoXMLPedidoTest, RelatorioGravadoComANota)
{
    // Installs the hook for posting titles that saving uses. It is shared beyond this test, so the
    // last line sets it back to null.
    DefinirLancamentoTitulos(LancamentoTitulosFinanceiro());
    ExecutarComando(QStringLiteral("select f_criar_sequencias_empresa(9830)"));
    ExecutarComando(QStringLiteral("update conf set confdirinst = :0 where confempparcod = 9830"), certificado.path());
    auto e = nova();
    ASSERT_TRUE(importar(*e, xml({ItemPed("F2", "FEIJAO <i>", "10", "1000")}, 990)));
    const QDate hoje = DataHoraServidor().date();
    // The file's dates are fixed in December 2026. Issue, exit and due dates are replaced by ones
    // counted from the server's date, so the saving does not depend on the day the test runs.
    e->NF[QStringLiteral("nfdemi")] = hoje;
    e->NF[QStringLiteral("nfdsai")] = hoje;
    for (int i = 0; i < e->Parcelas.size(); ++i) e->Parcelas[i].Vencimento = hoje.addDays(30 * (i + 1));
    // Created after the dates are changed; it works on the same entry that received the import.
    TServicoGravacaoEntradaPedido g(*e);
    g.Gravar();
    const QString guardado = ValorTexto(SelecionarValor(
        QStringLiteral("select nf_html_importacao from nf where nfnum = 990 and nfparcod = 9831 and nfempparcod = 9830")));
    // The report must come back from the database character for character, with the supplier's
    // markup escaped once and not a second time.
    EXPECT_EQ(guardado, e->HTMLImportacao);
    EXPECT_TRUE(guardado.contains(QStringLiteral("FEIJAO &lt;i&gt;")));
    DefinirLancamentoTitulos(nullptr);
}

} // namespace
