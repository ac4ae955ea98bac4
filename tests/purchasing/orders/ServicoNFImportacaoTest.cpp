// The import entry on the database: an invoice built from the declaration and mapped to the
// company's products is saved whole (number, stock, last entry, payables, expense notes,
// NF-e row, price suggestions) or not at all; the refusals come before any write; the cancel
// of a supplier-issued entry gives everything back.
#include "NotaImportacaoTeste.h"

#include "finance/titles/model/LancamentoTitulosFinanceiro.h"
#include "framework/business/CalculoPreco.h"
#include "framework/business/LancamentoTitulos.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "pricing/CustoItemNF.h"
#include "purchasing/orders/importacao/NotaImportacao.h"
#include "purchasing/orders/importacao/ServicoNFImportacao.h"
#include "support/BancoTeste.h"

namespace {

// These codes are repeated as literals in the SQL of SetUp and must be changed together with it.
constexpr int EmpresaImp = 2800, ExportadorImp = 2801, DespachanteImp = 2802, FuncionarioImp = 2803;
constexpr int OpImportacaoImp = 28010, OpDespesaRateadaImp = 28011, OpDespesaItemImp = 28012, OpSemNumeracaoImp = 28013;

// Builds amounts from text so that values such as 68.54571429 are compared as exact decimals.
Decimal DImp(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

class ServicoNFImportacaoTest : public TesteComBanco {
protected:
    // Prepares an importing company whose data lets a whole save go through. The title hook and
    // the cost function are registered before any service runs, since the tests expect payables
    // and item costs from Gravar.
    void SetUp() override
    {
        TesteComBanco::SetUp();
        EmpresaAtual = EmpresaImp;
        ParceiroUsuarioLogado = FuncionarioImp;
        DefinirLancamentoTitulos(LancamentoTitulosFinanceiro());
        // Only the second of the two calculations is supplied; the first is left empty.
        DefinirCalculosPreco({}, &CalcularCustoItemNF);
        // Several tests lean on details here. Products 28001 to 28005 share their code with their
        // pack of 10. Numbering starts at 100, so the first invoice is 101. Operation 28013 has no
        // eol row and so cannot be numbered. Both import operations block stock on entry. Only
        // 28001 has a price, so just one suggestion is expected.
        for (const char *sql : {
                 "insert into par (parcod, pardes, parfan) values (2800, 'IMPORTADORA TESTE', 'IMPORTADORA'), "
                 "(2801, 'SHANGHAI TOOLS CO', 'SHANGHAI'), (2802, 'DESPACHOS SANTOS LTDA', 'DESPACHOS'), (2803, 'COMPRADOR', '')",
                 "insert into regtrib (regtribcod, regtribdes) values (2800, 'LUCRO REAL')",
                 "insert into emp (empparcod, empregtribcod, empaprovcredpiscofins) values (2800, 2800, 'S')",
                 "insert into conf (confempparcod, confusaautorizacaocpag, conf_critica_tfrete) values (2800, 'N', 'N') "
                 "on conflict (confempparcod) do update set confusaautorizacaocpag = 'N'",
                 "insert into forn (forparcod) values (2801), (2802)",
                 "insert into fun (funparcod, funfunccod) values (2803, 3)",
                 "select f_criar_sequencias_empresa(2800)",
                 "insert into tc (tccod, tcdes) values (2800, 'BOLETO')",
                 "insert into marcas (marcascod, marcasdes) values (2800, 'TOOLS')",
                 "insert into pro (procod, prodes, proref, promarcascod) select g, 'FERRAMENTA ' || g, 'R' || g, 2800 from generate_series(28001, 28005) g",
                 "insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvedispentr, uvetipo) "
                 "select g, g, 'CAIXA 10', 'CX', 10, 'S', 'P' from generate_series(28001, 28005) g",
                 "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtdebloq, estaprovcredicms, estaprovcredipi, estcustocompra) "
                 "select 2800, g, 0, 0, 0, 'S', 'N', 1 from generate_series(28001, 28005) g",
                 "insert into fpe (fpeforparcod, fpeempparcod, fpeprocod, fpemult) select 2801, 2800, g, 10 from generate_series(28001, 28005) g",
                 "insert into opnf (opnfcod, opnfdes, opnfsta, opnfnat, opnftopnfcod, opnfcpr, opnfcped, opnfcv, opnftrat, opnfsit, opnfesp) values "
                 "(28010, 'IMPORTACAO', 'GC', 'E', 'IM', 'S', 'N', 'S', '', 'A', 'NF'), "
                 "(28011, 'DESPESA ADUANEIRA', 'G', 'E', 'SE', 'S', 'N', 'N', 'G', 'A', 'NF'), "
                 "(28012, 'DESPESA POR ITEM', 'G', 'E', 'SE', 'S', 'N', 'N', 'P', 'A', 'NF'), "
                 "(28013, 'IMPORTACAO SEM SERIE', 'GC', 'E', 'IM', 'S', 'N', 'S', '', 'A', 'NF')",
                 "update opnf set opnfbloqest = 'S' where opnfcod in (28010, 28013)",
                 "insert into lay (laycod, laydes) values (2800, 'IMPORTACAO') on conflict do nothing",
                 "insert into el (elempparcod, ellaycod, elseq, elserie) values (2800, 2800, 100, '1')",
                 "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (2800, 28010, 2800)",
                 "insert into lp (lpcod, lpdes, lpuf) values (1, 'TABELA PADRAO', 'SP') on conflict do nothing",
                 "insert into preco (precoprocod, precolpcod, precovlvendaatual) values (28001, 1, 500) on conflict do nothing"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    void TearDown() override { DefinirLancamentoTitulos(nullptr); }

    // The column is pasted into the SQL because identifiers cannot be bound, so callers pass
    // literals. Without a product it reads 28001, the first item of both sample invoices.
    static Decimal est(const char *coluna, int produto = 28001)
    {
        return ValorDecimal(SelecionarValor(QStringLiteral("select ") + QLatin1String(coluna) +
                                                QStringLiteral(" from est where estempparcod = 2800 and estprocod = :0"),
                                            produto));
    }

    // a header of the import operation, issued yesterday, left today
    static void cabecalho(TDMImportacao &dm, int operacao = OpImportacaoImp, const QDate &emissao = QDate::currentDate().addDays(-1))
    {
        // NovoRegistro comes first so that the fields below land in a fresh header.
        dm.NovoRegistro();
        dm.NF.insert(QStringLiteral("nfopnfcod"), operacao);
        dm.NF.insert(QStringLiteral("nfparcod"), ExportadorImp);
        dm.NF.insert(QStringLiteral("nfdtemi"), emissao);
        dm.NF.insert(QStringLiteral("nfdtsai"), QDate::currentDate());
        // The save refuses a zero volume quantity, so even the smallest header needs this.
        dm.NF.insert(QStringLiteral("nfvol"), VDec(Decimal(3)));
        dm.NF.insert(QStringLiteral("nfespecievolume"), QStringLiteral("CAIXA"));
        dm.NF.insert(QStringLiteral("nfnumeracaovolume"), QStringLiteral("1-3"));
        dm.NF.insert(QStringLiteral("nfmodelo"), QStringLiteral("55"));
        // Called last because it has to find the operation code already in the header.
        dm.CarregarOperacao();
    }

    // The declaration of layout B with each item mapped to product 28001 + k in boxes of 10,
    // the header's totals those of the items and two instalments of the invoice's total.
    static void daDeclaracao(TDMImportacao &dm, const QString &arquivo = QStringLiteral("DI2612345678.xml"), int operacao = OpImportacaoImp,
                             const QDate &emissao = QDate::currentDate().addDays(-1))
    {
        cabecalho(dm, operacao, emissao);
        // The file name is what later stops the same declaration from being entered twice, so
        // tests that save two invoices pass different names.
        dm.NF.insert(QStringLiteral("nfarquivoxml"), arquivo);
        TNotaFiscal n;
        n.Carregar(di::LayoutB());
        // Items must exist before the loop below, which addresses them by position.
        dm.GerarItensDeclaracao(n, QDateTime::currentDateTime());
        // Item k gets product 28001 + k, which works for up to five items because SetUp creates
        // five products.
        for (int k = 0; k < dm.Itens.size(); ++k) {
            TLinhaImp fiscal{{QStringLiteral("nficstcod"), QStringLiteral("100")},
                             {QStringLiteral("nficfopcod"), 3102},
                             {QStringLiteral("nficstipicod"), QStringLiteral("00")},
                             {QStringLiteral("nficstpiscofinscod"), QStringLiteral("50")},
                             {QStringLiteral("nfiimpcodexportador"), QStringLiteral("SHTOOLS")},
                             {QStringLiteral("nfiimpufdesembaraco"), QStringLiteral("SP")},
                             {QStringLiteral("nfiimplocaldesembaraco"), QStringLiteral("SANTOS")},
                             {QStringLiteral("nfiimpdtdesembaraco"), QDate::currentDate().addDays(-2)}};
            // Product and pack take the same number because SetUp gives both the same code. The 10
            // is the pack's multiple, so 10 boxes become 100 base units in stock.
            dm.AssociarProduto(k, 28001 + k, 28001 + k, Decimal(10), fiscal);
        }
        // Each pair names a header field and the item field it sums. Gravar compares header and
        // items, as the freight case shows, so the header is derived from the items here.
        for (const char *par : {"nfbcicms:nfibcicms", "nfvlicms:nfivlicms", "nfvlipi:nfivlipi"}) {
            const QStringList p = QString::fromLatin1(par).split(QLatin1Char(':'));
            // The temporary byte array lives until the end of the full expression, so the pointer
            // stays valid during the call.
            dm.NF.insert(p[0], VDec(dm.SomaItens(p[1].toLatin1().constData())));
        }
        // The total must be final before it is split, since the instalments are checked against
        // it.
        dm.RecalcularTotalNota();
        // Only the first half is rounded; the second instalment is the total less that half. A
        // total of 100.01 therefore gives 50.00 and 50.01 in one order or the other, and the sum
        // stays exact.
        const Decimal total = dm.cab("nfvl"), metade = (total / Decimal(2)).arredondadoPar(2);
        // Passing 0 as the first argument adds an instalment, so the two calls give two rows and
        // the second does not replace the first.
        dm.GravarParcela(0, 2800, metade, QDate::currentDate().addDays(30), QDateTime::currentDateTime());
        dm.GravarParcela(0, 2800, total - metade, QDate::currentDate().addDays(60), QDateTime::currentDateTime());
    }

    // Two typed items of 600,00 and 400,00 (products 28001 and 28002) and instalments 600 + 400.
    static void digitada(TDMImportacao &dm)
    {
        cabecalho(dm);
        // The products total is typed in, not summed. It must equal 600 + 400, because the
        // apportioning of expenses divides by it.
        dm.NF.insert(QStringLiteral("nfvlpro"), VDec(Decimal(1000)));
        for (const auto &[produto, valor] : {std::pair{28001, 600}, std::pair{28002, 400}}) {
            TLinhaImp i{{QStringLiteral("nfiprocod"), produto},         {QStringLiteral("nfiuvecod"), produto},
                        {QStringLiteral("nfiuvedes"), QStringLiteral("CAIXA 10")}, {QStringLiteral("nfiuveun"), QStringLiteral("CX")},
                        {QStringLiteral("nfiuvemult"), VDec(Decimal(10))}, {QStringLiteral("nfiqtde"), VDec(Decimal(2))},
                        {QStringLiteral("nfivl"), VDec(Decimal(valor))},   {QStringLiteral("nficstcod"), QStringLiteral("100")},
                        {QStringLiteral("nficfopcod"), 3102},             {QStringLiteral("nfiimpdecimportnum"), QStringLiteral("2612345678")}};
            dm.GravarItem(i, QDateTime::currentDateTime());
        }
        // The items alone make up the invoice, so its total is 1000 and matches the two
        // instalments below. Tests that add freight or change an instalment upset that balance on
        // purpose.
        dm.RecalcularTotalNota();
        dm.GravarParcela(0, 2800, Decimal(600), QDate::currentDate().addDays(30), QDateTime::currentDateTime());
        dm.GravarParcela(0, 2800, Decimal(400), QDate::currentDate().addDays(60), QDateTime::currentDateTime());
    }

    // One expense row, billed by the forwarder and not by the exporter, with its own number and
    // due date. The operation decides its treatment: 28011 is apportioned over the items, while
    // 28012 is checked against the amounts typed in the items. ICMS is left at zero.
    static TLinhaImp despesa(int operacao, int numero, const Decimal &valor)
    {
        return {{QStringLiteral("nfodopnfcod"), operacao},
                {QStringLiteral("nfodforparcod"), DespachanteImp},
                {QStringLiteral("nfodnum"), numero},
                {QStringLiteral("nfodserie"), QStringLiteral("1")},
                {QStringLiteral("nfoddemi"), QDate::currentDate().addDays(-1)},
                {QStringLiteral("nfoddsai"), QDate::currentDate().addDays(-1)},
                {QStringLiteral("nfoddvenc"), QDate::currentDate().addDays(20)},
                {QStringLiteral("nfodvc"), VDec(valor)},
                {QStringLiteral("nfodbcicms"), VDec(Decimal())},
                {QStringLiteral("nfodvicms"), VDec(Decimal())},
                {QStringLiteral("nfodtccod"), 2800},
                {QStringLiteral("nfodobs"), QStringLiteral("Lancamento automatico ref despesas entrada mercadoria")}};
    }

    // The argument is placed straight after "from", so callers can add a where clause to the table
    // name.
    static int contar(const char *tabela) { return Contar(QStringLiteral("select count(*) from ") + QLatin1String(tabela)); }
};

TEST_F(ServicoNFImportacaoTest, GerarItensDaDeclaracaoNumeraSemProduto)
{
    TDMImportacao dm(EmpresaImp, FuncionarioImp);
    cabecalho(dm);
    TNotaFiscal n;
    // Uses layout A, the other tests the invoice from layout B. Here the items are inspected
    // before any product is mapped.
    n.Carregar(di::LayoutA());
    dm.GerarItensDeclaracao(n, QDateTime::currentDateTime());
    ASSERT_EQ(dm.Itens.size(), 5);
    for (int k = 0; k < 5; ++k) {
        const TLinhaImp &i = dm.Itens[k];
        // Sequence numbers start at 1 while the list starts at 0. Product 0 marks an item not yet
        // mapped, and the IPI base is simply the item's value.
        EXPECT_EQ(IntImp(i, QStringLiteral("nfiseq")), k + 1);
        EXPECT_EQ(IntImp(i, QStringLiteral("nfiprocod")), 0);
        EXPECT_EQ(DecImp(i, QStringLiteral("nfibcipi")), DecImp(i, QStringLiteral("nfivl")));
    }
    // The fourth item belongs to the second addition, yet its sequence continues from the items
    // before it and does not restart.
    EXPECT_EQ(IntImp(dm.Itens[3], QStringLiteral("nfiimpnumadicao")), 2);
    // Unit values keep eight decimals; rounding them to cents would lose the match with the item's
    // value once multiplied by the quantity.
    EXPECT_EQ(DecImp(dm.Itens[4], QStringLiteral("nfivlunit")), DImp("68.54571429"));
    EXPECT_EQ(dm.cab("nfpesoliq"), DImp("1234.56"));
    // The header's other expenses must agree with the items from the start.
    EXPECT_EQ(dm.cab("nfvloutrasdesp"), dm.SomaItens("nfivloutrasdesp"));
    EXPECT_EQ(dm.cab("nfvl"), DImp("7000"));   // the ICMS base when there is one
}

TEST_F(ServicoNFImportacaoTest, GravarDaDeclaracaoLancaTudoNumaTransacao)
{
    TDMImportacao dm(EmpresaImp, FuncionarioImp);
    daDeclaracao(dm);
    dm.Despesas << despesa(OpDespesaRateadaImp, 501, DImp("250.00"));
    TServicoNFImportacao s(TServicoNFImportacao::Titulo, dm);
    // Stock is read before the save so that the checks below measure the change, whatever the
    // starting quantity.
    const Decimal bloqueado = est("estqtdebloq"), qtde = est("estqtde");
    // One call must write everything checked below, from the number to the price suggestions.
    s.Gravar(0, 0);
    const int nfcod = dm.nfcod();
    ASSERT_GT(nfcod, 0);
    // Four columns are joined for one comparison: number 101, series 1, status 'NA' and issue type
    // 'P'. The number follows the 100 held by the series.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfnum || '/' || nfserie || nfsta || nftipoemissao from nf where nfcod = :0"), nfcod)),
              QStringLiteral("101/1NAP"));
    // The items carry the invoice number too, so they have to be written with, or updated to, the
    // number assigned during the save.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfi where nfinfcod = :0 and nfinfnum = 101 and nfiimpdecimportnum = '2612345678'"), nfcod), 5);
    // One stock movement for each of the five items.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvempparcod = 2800 and estmvhistorico = 'LANCAMENTO ENTRADA DE MERCADORIA'")), 5);
    // 10 units in boxes of 10: 100 base units, blocked until the entry update
    EXPECT_EQ(est("estqtdebloq"), bloqueado + Decimal(100));
    EXPECT_EQ(est("estqtde"), qtde + Decimal(100));
    // The last-entry quantity is in base units as well, 100 and not 10 boxes, and the entry is
    // known by the invoice number, not by its key.
    EXPECT_EQ(est("estqtdeultentr"), Decimal(100));
    EXPECT_EQ(est("estnfultentr"), Decimal(101));
    EXPECT_EQ(est("estforparcodultentr"), Decimal(ExportadorImp));
    EXPECT_EQ(SelecionarValor(QStringLiteral("select estdtultentr from est where estempparcod = 2800 and estprocod = 28001")).toDate(),
              QDate::currentDate());
    // the last-entry values per base unit
    EXPECT_EQ(est("estvlnfultentr"), (DecImp(dm.Itens[0], QStringLiteral("nfivl")) / Decimal(100)).arredondado(4));
    // the supplier's payable: two open instalments with their documents
    const int cpr = Contar(QStringLiteral("select cprcod from cpr where cprnfcod = :0 and cprtipo = 'CPF' and cprmodg = 'NF'"), nfcod);
    ASSERT_GT(cpr, 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where cprpgcprcod = :0 and cprpgcprempparcod = 2800"), cpr), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc join cde on cdedoccod = doccod where cdecprpgcprcod = :0 and docsta = 'LA'"), cpr), 2);
    // The title is for the invoice total alone; the expense of 250.00 is owed to someone else and
    // has its own title.
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select cprvt from cpr where cprcod = :0 and cprempparcod = 2800"), cpr)), dm.cab("nfvl"));
    // the expense note and its own payable
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfod where nfodnfcod = :0 and nfodnfnum = 101"), nfcod), 1);
    // The expense's title is looked up by the forwarder and the note's own number, 501.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprempparcod = 2800 and cprmodg = 'OD' and cprparcod = 2802 and cprdocnum = 501")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfe where nfenfcod = :0 and nfenfnum = 101"), nfcod), 1);
    // price suggestion of the product with a price in book 1
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfisugpr where nfisugprnfcod = :0 and nfisugprprocod = 28001"), nfcod), 1);
    // The cost function registered in SetUp has to have run during the save for a positive cost to
    // appear.
    EXPECT_GT(Contar(QStringLiteral("select count(*) from nfi where nfinfcod = :0 and nficustoreal > 0"), nfcod), 0);
    // numbered: no more changes
    EXPECT_THROW(s.Alterar(), Excecao);
}

// The amount to share is 10.00 from the header plus 5.01 from the expense, 15.01 in all. By value,
// 600 of 1000 takes 9.006, rounded to 9.01, and 400 of 1000 takes 6.004, rounded to 6.00. The
// shares add up to 15.01 again.
TEST_F(ServicoNFImportacaoTest, RateioDeDespesasPorValor)
{
    TDMImportacao dm(EmpresaImp, FuncionarioImp);
    digitada(dm);
    dm.NF.insert(QStringLiteral("nfvloutrasdesp"), VDec(DImp("10.00")));
    // The second expense uses the operation that is not apportioned, and its value is zero.
    dm.Despesas << despesa(OpDespesaRateadaImp, 601, DImp("5.01")) << despesa(OpDespesaItemImp, 602, DImp("0"));
    dm.RatearDespesas();
    EXPECT_EQ(DecImp(dm.Itens[0], QStringLiteral("nfivloutrasdesp")), DImp("9.01"));
    EXPECT_EQ(DecImp(dm.Itens[1], QStringLiteral("nfivloutrasdesp")), DImp("6.00"));
    // no products total: nothing apportioned
    dm.NF.insert(QStringLiteral("nfvlpro"), VDec(Decimal()));
    // The second run replaces the earlier share of 9.01 with zero. It must not add to the old
    // value, nor divide by the zero total.
    dm.RatearDespesas();
    EXPECT_EQ(DecImp(dm.Itens[0], QStringLiteral("nfivloutrasdesp")), Decimal());
}

TEST_F(ServicoNFImportacaoTest, RecusasAntesDeQualquerGravacao)
{
    // A case names a change to a good invoice and the exact message Gravar must give for it.
    struct Caso {
        const char *nome;
        std::function<void(TDMImportacao &)> mudar;
        QString mensagem;
    };
    // Each change breaks one rule by a small margin where it can. The altered instalment gives 600
    // + 399.99 = 999.99 against 1000, so a single cent is enough for a refusal.
    const Caso casos[] = {
        {"sem parcelas", [](TDMImportacao &dm) { dm.Parcelas.clear(); }, QStringLiteral("Informe as condições de pagamento.")},
        {"parcelas nao conferem",
         [](TDMImportacao &dm) { dm.Parcelas[1].insert(QStringLiteral("cprpgv"), VDec(DImp("399.99"))); },
         QStringLiteral("O valor total das parcelas não confere com o valor total da nota fiscal.")},
        {"frete do cabecalho",
         [](TDMImportacao &dm) {
             // The items sum to 5.99 + 4.00 = 9.99 against 10.00 in the header. The message shows
             // both figures with a decimal comma.
             dm.NF.insert(QStringLiteral("nfvlfrete"), VDec(DImp("10.00")));
             dm.Itens[0].insert(QStringLiteral("nfivlfrete"), VDec(DImp("5.99")));
             dm.Itens[1].insert(QStringLiteral("nfivlfrete"), VDec(DImp("4.00")));
         },
         QStringLiteral("Campo :Frete. Valor do cabeçalho difere do somatório dos ítens.\r\nVl. Cab. :10,00\r\nVl. Itens:9,99")},
        {"despesas nao rateadas",
         [](TDMImportacao &dm) {
             // The items claim 12.50 of expenses that are not apportioned, while the notes entered
             // for them amount to 12.00. The note uses operation 28012 because that is the kind
             // compared with this field.
             dm.Itens[0].insert(QStringLiteral("nfivldespnrat"), VDec(DImp("12.50")));
             dm.Despesas << despesa(OpDespesaItemImp, 701, DImp("12.00"));
         },
         QStringLiteral("Erro no lançamento das despesas não rateadas.\r\nValor Despesas dos Itens:12,50\r\nValor Despesas Lançado  :12,00")},
        {"sem volume", [](TDMImportacao &dm) { dm.NF.insert(QStringLiteral("nfvol"), VDec(Decimal())); }, QStringLiteral("Informe a Qtde do volume")},
        {"saida antes da emissao",
         [](TDMImportacao &dm) { dm.NF.insert(QStringLiteral("nfdtsai"), QDate::currentDate().addDays(-3)); },
         QStringLiteral("Data de emissão não pode ser posterior à data de saída.")},
        {"emissao futura",
         [](TDMImportacao &dm) {
             // Both dates move together. With only the issue date in the future, it would also
             // fall after the departure date, and the other date message could answer instead.
             dm.NF.insert(QStringLiteral("nfdtemi"), QDate::currentDate().addDays(2));
             dm.NF.insert(QStringLiteral("nfdtsai"), QDate::currentDate().addDays(2));
         },
         QStringLiteral("Data de emissão não pode ser posterior à data atual.")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A new data module for every case, so that changes do not pile up.
        TDMImportacao dm(EmpresaImp, FuncionarioImp);
        digitada(dm);
        c.mudar(dm);
        TServicoNFImportacao s(TServicoNFImportacao::Titulo, dm);
        try {
            s.Gravar(0, 0);
            ADD_FAILURE() << "gravou";
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), c.mensagem);
        }
        // Neither an invoice row nor a used number may remain. The series still at 100 shows that
        // the refusal came without taking 101.
        EXPECT_EQ(contar("nf where nfempparcod = 2800"), 0);
        EXPECT_EQ(Contar(QStringLiteral("select elseq from el where elempparcod = 2800")), 100);
    }
}

TEST_F(ServicoNFImportacaoTest, FalhaNaoDeixaNadaNemSugestao)
{
    {
        // an operation without a numbering series
        TDMImportacao dm(EmpresaImp, FuncionarioImp);
        // Operation 28013 has no row in eol, so no layout or series can be found for it. That is
        // discovered when the number is wanted, after the invoice itself has passed.
        daDeclaracao(dm, QStringLiteral("a.xml"), OpSemNumeracaoImp);
        TServicoNFImportacao s(TServicoNFImportacao::Titulo, dm);
        try {
            s.Gravar(0, 0);
            ADD_FAILURE() << "gravou";
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), QStringLiteral("Layout de impressão não informado na operação."));
        }
        // The data module in memory must come back too, not just the tables, so that the user can
        // correct and save again.
        EXPECT_EQ(IntImp(dm.NF, QStringLiteral("nfnum")), 0);   // the invoice as typed
    }
    {
        // the last item's stock movement fails
        ExecutarComando(QStringLiteral("create function t_recusa_28005() returns trigger language plpgsql as $$ begin "
                                       "if new.estmvprocod = 28005 then raise exception 'movimento recusado'; end if; return new; end $$"));
        ExecutarComando(QStringLiteral("create trigger t_recusa_28005 before insert on estmv for each row execute function t_recusa_28005()"));
        TDMImportacao dm(EmpresaImp, FuncionarioImp);
        daDeclaracao(dm);
        TServicoNFImportacao s(TServicoNFImportacao::Titulo, dm);
        EXPECT_THROW(s.Gravar(0, 0), Excecao);
        // Removed so that the retry can succeed. PostgreSQL refuses further commands in an aborted
        // transaction, so this line also needs the failed save to have rolled back its own work.
        ExecutarComando(QStringLiteral("drop trigger t_recusa_28005 on estmv"));
        // nothing stays; the save then goes through once
        for (const char *t : {"nf where nfempparcod = 2800", "nfi where nfinfempparcod = 2800", "cpr where cprempparcod = 2800", "doc where docempparcod = 2800",
                              "estmv where estmvempparcod = 2800", "nfisugpr", "nfe where nfenfempparcod = 2800"})
            EXPECT_EQ(contar(t), 0) << t;
        // The number taken by the failed save is given back, leaving no gap in the series.
        EXPECT_EQ(Contar(QStringLiteral("select elseq from el where elempparcod = 2800")), 100);
        // The same service and data module are used again without retyping, so the failure must
        // have left the invoice fit to be saved.
        s.Gravar(0, 0);
        EXPECT_EQ(contar("nf where nfempparcod = 2800"), 1);
    }
}

TEST_F(ServicoNFImportacaoTest, ArquivoJaUsadoNumaNotaViva)
{
    TDMImportacao dm(EmpresaImp, FuncionarioImp);
    daDeclaracao(dm, QStringLiteral("x.xml"));
    TServicoNFImportacao s(TServicoNFImportacao::Titulo, dm);
    s.Gravar(0, 0);
    try {
        // The static check works from the file name alone, before any invoice is built, and names
        // the invoice that holds the file.
        TServicoNFImportacao::VerificarArquivoXML(QStringLiteral("x.xml"));
        ADD_FAILURE() << "aceitou";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("O arquivo: \"x.xml\" já foi utilizado na nota fiscal número: 101"));
    }
    // a second station that had read the same file earlier is refused at its save
    TDMImportacao outra(EmpresaImp, FuncionarioImp);
    // Building the invoice in memory does not look for the name in use, so a second station can
    // get this far. The save has to repeat the check.
    daDeclaracao(outra, QStringLiteral("x.xml"));
    TServicoNFImportacao s2(TServicoNFImportacao::Titulo, outra);
    EXPECT_THROW(s2.Gravar(0, 0), Excecao);
    EXPECT_EQ(contar("nf where nfempparcod = 2800"), 1);
    // the unique index holds even when the check is passed by
    EXPECT_THROW(ExecutarComando(QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfarquivoxml) "
                                                "values (2800, 2801, 999, '9', 'NA', 28010, 'x.xml')")),
                 Excecao);
}

TEST_F(ServicoNFImportacaoTest, CancelamentoDevolveEstoqueTitulosEUltimaEntrada)
{
    // a first entry five days ago, then the one that is cancelled
    TDMImportacao primeira(EmpresaImp, FuncionarioImp);
    // The older issue date lets the last checks tell which entry the stock row refers to after the
    // cancel.
    daDeclaracao(primeira, QStringLiteral("a.xml"), OpImportacaoImp, QDate::currentDate().addDays(-5));
    TServicoNFImportacao(TServicoNFImportacao::Titulo, primeira).Gravar(0, 0);
    // These figures are taken between the two saves. After the cancel, stock must return to them,
    // with the first entry's 100 units still counted, and not to zero.
    const Decimal bloqueado = est("estqtdebloq"), qtde = est("estqtde"), cont = est("estqtdecont");
    TDMImportacao dm(EmpresaImp, FuncionarioImp);
    daDeclaracao(dm, QStringLiteral("b.xml"));
    dm.Despesas << despesa(OpDespesaRateadaImp, 801, DImp("50.00"));
    TServicoNFImportacao s(TServicoNFImportacao::Titulo, dm);
    s.Gravar(0, 0);
    const int nfcod = dm.nfcod();
    // The second invoice is 102 and has replaced 101 as the last entry.
    EXPECT_EQ(est("estnfultentr"), Decimal(102));
    // own issue: refused in this window
    try {
        // The save gave the invoice issue type 'P', which Excluir refuses.
        s.Excluir();
        ADD_FAILURE() << "cancelou";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Não é possível excluir uma nota impressa em próprio formulário nessa rotina."));
    }
    // The saves here yield type 'P', so the row is turned into a supplier-issued entry by SQL. The
    // data module still holds the old type until it is reopened below.
    ExecutarComando(QStringLiteral("update nf set nftipoemissao = 'T' where nfcod = :0"), nfcod);
    // a settled document stops the cancel
    const int doc = Contar(QStringLiteral("select min(cdedoccod) from cde join cpr on cprcod = cdecprpgcprcod and cprempparcod = cdecprpgcprempparcod "
                                          "where cprnfcod = :0"),
                           nfcod);
    ExecutarComando(QStringLiteral("update doc set docsta = 'BX' where doccod = :0 and docempparcod = 2800"), doc);
    // Reading the invoice again brings in type 'T', so the refusal below comes from the document
    // and not from the issue type.
    dm.Abrir(nfcod);
    try {
        s.Excluir();
        ADD_FAILURE() << "cancelou";
    } catch (const Excecao &e) {
        // The message must name the document and its status so that the user can find it. The
        // whole text is printed if it does not.
        EXPECT_TRUE(e.mensagem().contains(QString::number(doc) + QStringLiteral(" (BX)"))) << e.mensagem().toStdString();
    }
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod = :0"), nfcod)), QStringLiteral("NA"));
    // Puts the document back to 'LA' so that the same invoice can now be cancelled.
    ExecutarComando(QStringLiteral("update doc set docsta = 'LA' where doccod = :0 and docempparcod = 2800"), doc);
    // two stations: the second finds it cancelled
    TDMImportacao outra(EmpresaImp, FuncionarioImp);
    // This second module reads the invoice while it is still alive and keeps that stale copy. Its
    // cancel must therefore check the status in the database, or the stock would be taken out
    // twice.
    outra.Abrir(nfcod);
    s.Excluir();
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod = :0"), nfcod)), QStringLiteral("EX"));
    try {
        TServicoNFImportacao(TServicoNFImportacao::Titulo, outra).Excluir();
        ADD_FAILURE() << "cancelou duas vezes";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Esta Nota Fiscal já foi excluída!"));
    }
    // All three quantities are back at the figures taken before the second save, including the
    // blocked part.
    EXPECT_EQ(est("estqtdebloq"), bloqueado);
    EXPECT_EQ(est("estqtde"), qtde);
    EXPECT_EQ(est("estqtdecont"), cont);
    // The cancel writes one movement of its own for each of the five items.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvempparcod = 2800 and estmvhistorico = 'CANCELAMENTO DE ENTRADA DE MERCADORIA'")),
              5);
    // Titles and documents are removed, not marked, while the invoice row stays with status 'EX'.
    // The expense note's title goes too, found by its number 801.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprnfcod = :0"), nfcod), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprempparcod = 2800 and cprdocnum = 801")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccod = :0 and docempparcod = 2800"), doc), 0);
    // the last entry is the first invoice again
    EXPECT_EQ(est("estnfultentr"), Decimal(101));
    // The first invoice was issued five days ago but has today as departure date, so the date
    // restored here is the issue date.
    EXPECT_EQ(SelecionarValor(QStringLiteral("select estdtultentr from est where estempparcod = 2800 and estprocod = 28001")).toDate(),
              QDate::currentDate().addDays(-5));
    // cancelling the only entry resets it
    ExecutarComando(QStringLiteral("update nf set nftipoemissao = 'T' where nfcod = :0"), primeira.nfcod());
    primeira.Abrir(primeira.nfcod());
    TServicoNFImportacao(TServicoNFImportacao::Titulo, primeira).Excluir();
    // With no earlier entry to fall back on, the quantity becomes zero and the date null.
    EXPECT_EQ(est("estqtdeultentr"), Decimal());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from est where estempparcod = 2800 and estprocod = 28001 and estdtultentr is null")), 1);
}

TEST_F(ServicoNFImportacaoTest, NotaPendenteDoProprioUsuarioApagadaComSeusItens)
{
    // Both rows have number 0 and status 'NA' and differ in the user who created them: 2803 is the
    // one logged in, 9999 someone else.
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nftipoemissao, nfcadusuparcod, "
                                   "nfcadhorario) values (928001, 2800, 2801, 0, '0', 'NA', 28010, 'P', 2803, now()), "
                                   "(928002, 2800, 2801, 0, '0', 'NA', 28010, 'P', 9999, now())"));
    // One item is enough to see that the deletion takes the lines along with the header.
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod) values "
                                   "(928001, 2800, 2801, 0, '0', 1, 28001, 28001)"));
    // Returns the invoice's key, or 0 when this user has none pending, as checked after the
    // deletion.
    EXPECT_EQ(TServicoNFImportacao::NotaPendente(EmpresaImp, FuncionarioImp), 928001);
    TServicoNFImportacao::ExcluirNotaPendente(928001, EmpresaImp);
    EXPECT_EQ(contar("nf where nfcod = 928001"), 0);
    EXPECT_EQ(contar("nfi where nfinfcod = 928001"), 0);
    // another user's pending entry is not this user's
    EXPECT_EQ(TServicoNFImportacao::NotaPendente(EmpresaImp, FuncionarioImp), 0);
    // The other user's entry must survive both the search and the deletion.
    EXPECT_EQ(contar("nf where nfcod = 928002"), 1);
}

TEST_F(ServicoNFImportacaoTest, PerguntasDaDataDeSaida)
{
    // A fixed date, since the answer depends on the distance between the two dates and not on
    // today.
    const QDate e(2026, 11, 1);
    // The limits are tried on both sides: 7 days ask nothing, 8 to 10 days ask the milder
    // question, and 11 days ask the stronger one. An empty string means that no question is
    // needed.
    EXPECT_TRUE(TServicoNFImportacao::PerguntaDataSaida(e, e.addDays(7)).isEmpty());
    EXPECT_EQ(TServicoNFImportacao::PerguntaDataSaida(e, e.addDays(8)),
              QStringLiteral("A data de saída pode estar errada. Ela supera em 7(sete) dias a data de emissão. Deseja continuar?"));
    EXPECT_EQ(TServicoNFImportacao::PerguntaDataSaida(e, e.addDays(10)), TServicoNFImportacao::PerguntaDataSaida(e, e.addDays(8)));
    EXPECT_EQ(TServicoNFImportacao::PerguntaDataSaida(e, e.addDays(11)),
              QStringLiteral("A data de saída não pode exceder em mais de dez dias a data de emissão! Deseja lançar mesmo assim?"));
}

} // namespace
