/*
 * Exercises the return of goods to a supplier against a real database, first through the service
 * (load, check, save) and then through the window that drives it. The fixture writes a purchase
 * invoice and its registers; tests load what can still be returned from it, set quantities and
 * instalments, save, and read the resulting rows back with SQL. Expected figures follow from that
 * one invoice, so a change to its amounts shifts many of the literals below. The window tests also
 * share a singleton that answers dialogs: answers must be queued before the action that opens the
 * dialog, and cleared between steps.
 */
#include "FaturamentoTeste.h"

#include "finance/titles/model/LancamentoTitulosFinanceiro.h"
#include "framework/business/LancamentoTitulos.h"
#include "framework/business/OperacaoFiscal.h"
#include "sales/invoicing/DevolucaoFornecedor.h"
#include "sales/invoicing/FormNFDev.h"
#include "support/EscolhaPesquisa.h"
#include "support/RespondedorDialogos.h"

#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>

namespace {

// The SQL in SetUp and NotaEntrada writes these codes out as literals, so a constant changed here
// must be changed there too.
constexpr int FornecedorDevForn = 905;
constexpr int OpCompraDevForn = 9050;
constexpr int OpDevolucaoForn = 9051;      // "GC", own issue, account and cost centre
constexpr int OpSemContaDevForn = 9052;       // "GC", own issue, neither account nor cost centre
constexpr int MotivoDevForn = 1;

// Builds expected values from text so that amounts such as 55.18 are compared exactly, with no
// binary floating point in between.
Decimal DecDevForn(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

// Gives each test a fresh supplier invoice in entrada, plus helpers to turn it into return data
// and to photograph the tables a save touches.
class DevolucaoFornecedorTest : public BaseFaturamento {
protected:
    void SetUp() override
    {
        // The rows below refer to company 900, its products and its layouts, which are not
        // inserted here, so the base set-up has to run first.
        BaseFaturamento::SetUp();
        // The statements run in list order: a row comes before those that refer to it, and the
        // updates of opnf come after its insert. CFOP 1102 is upserted because it may already
        // exist and its return, 5202, is what the load needs. Fiscal stock is made equal to
        // physical stock so that neither limit trips by accident, and the two company settings
        // start as 'S'; tests that need 'N' switch them afterwards.
        for (const QString &sql : {
                 QStringLiteral("insert into par (parcod, pardes) values (905, 'FORNECEDOR GRAOS')"),
                 QStringLiteral("insert into forn (forparcod) values (905)"),
                 QStringLiteral("insert into conta (conta_id, conta_descricao) values (9050, 'DEVOLUCOES') on conflict do nothing"),
                 QStringLiteral("insert into centro_custo (cc_id, cc_descricao) values (9050, 'COMPRAS') on conflict do nothing"),
                 QStringLiteral("insert into cfop (cfopcod, cfopdes, cfopnat, cfop_devolucao) values (1102, 'COMPRA', 'E', 5202), "
                                "(5202, 'DEVOLUCAO DE COMPRA', 'S', null) on conflict (cfopcod) do update set cfopnat = excluded.cfopnat, "
                                "cfop_devolucao = excluded.cfop_devolucao"),
                 QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnftopnfcod, opnftipoemissaonf, opnfcpr) values "
                                "(9050, 'COMPRA', 'E', 'GC', 'NF', 'CO', 'T', 'S'), "
                                "(9051, 'DEVOLUCAO DE COMPRA', 'S', 'GC', 'NF', 'DF', 'P', 'S'), "
                                "(9052, 'DEVOLUCAO SEM CONTA', 'S', 'GC', 'NF', 'DF', 'P', 'S')"),
                 QStringLiteral("update opnf set opnfpis_cst = '49' where opnfcod in (9051, 9052)"),
                 QStringLiteral("update opnf set opnf_conta_id = 9050, opnf_cc_id = 9050 where opnfcod = 9051"),
                 QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (900, 9051, 9001), (900, 9052, 9001)"),
                 QStringLiteral("insert into tdvnf (tdvnf_id, tdvnf_descricao) values (1, 'MERCADORIA FORA DO PEDIDO') on conflict do nothing"),
                 QStringLiteral("update est set estqtdecont = estqtde where estempparcod = 900"),
                 QStringLiteral("update emp set empdestacaripistdevolforn = 'S' where empparcod = 900"),
                 QStringLiteral("update conf set conf_perm_cpr_nfdev = 'S' where confempparcod = 900")})
            ExecutarComando(sql);
        // Saves with instalments are expected to leave real cpr and doc rows, so the finance
        // implementation is put in place before a test body runs.
        DefinirLancamentoTitulos(LancamentoTitulosFinanceiro());
        // Comes last because the invoice refers to the supplier, operation and CFOP inserted
        // above.
        entrada = NotaEntrada();
    }

    // The supplier's invoice: 10 units of beans for 100.00 with its taxes and expenses, and 4
    // bales of rice from two batches.
    static int NotaEntrada()
    {
        // The insert returns the generated nfcod, which is the key used for loading and for
        // nfdevolnfcod; 4711 is just the printed number that shows up in texts.
        const int nf = ValorInteiro(SelecionarValor(QStringLiteral(
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, nfdtemi, nfdtsai, nfvl) "
            "values (nextval('nf_nfcod_seq'), 900, 905, 4711, '1', 9050, 'FT', 'T', current_date - 3, current_date - 3, 330.00) returning nfcod")));
        // Beans carry the full set of taxes, freight 10.00, discount 4.00 and IPI 5.00, so a
        // partial return has something to prorate. Rice has ICMS alone and is sold in bales of 10
        // (4 x 55 = 220.00), which exercises the conversion between bales and stock units.
        ExecutarComando(QStringLiteral(
                            "insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod, nfiuvedes, "
                            "nfiuveun, nfiuvemult, nfiqtde, nfivlunit, nfivl, nfibcicms, nfialiqicms, nfivlicms, nfivlpis, nfialiqpis, nfivlcofins, "
                            "nfialiqcofins, nfivlfrete, nfivldesc, nfivlipi, nfialiqipi, nficfopcod, nficstcod, nficstpiscofinscod) values "
                            "(:0, 900, 905, 4711, '1', 1, 9002, 9021, 'UNIDADE', 'UN', 1, 10, 10, 100.00, 100.00, 18, 18.00, 1.65, 1.65, 7.60, 7.60, "
                            "10.00, 4.00, 5.00, 5, 1102, '000', '50'), "
                            "(:0, 900, 905, 4711, '1', 2, 9001, 9012, 'FARDO 10', 'FD', 10, 4, 55, 220.00, 220.00, 18, 39.60, 0, 0, 0, 0, 0, 0, 0, 0, "
                            "1102, '000', '50')"),
                        nf);
        // The batch quantities, 3 and 1, add up to the 4 bales of the item; the batch checks
        // depend on that match.
        ExecutarComando(QStringLiteral("insert into nfilote (nfilotenfcod, nfilotenfempparcod, nfilotenfparcod, nfilotenfnum, nfilotenfserie, "
                                       "nfiloteprocod, nfiloteuvecod, nfilotelotecod, nfiloteqtde) values "
                                       "(:0, 900, 905, 4711, '1', 9001, 9012, 9001, 3), (:0, 900, 905, 4711, '1', 9001, 9012, 9002, 1)"),
                        nf);
        return nf;
    }

    // Builds the data of a save the way a user would: load the invoice, then fill in quantities by
    // product. Products not listed keep the loaded quantity, which is zero, so Dados({}) returns
    // nothing. The load happens at call time, so changes a test makes to stock or invoice must
    // come before this call.
    TDadosDevolucaoFornecedor Dados(const std::vector<std::pair<int, const char *>> &quantidades, int operacao = OpDevolucaoForn)
    {
        TDadosDevolucaoFornecedor d;
        d.fornecedor = FornecedorDevForn;
        d.operacao = operacao;
        d.motivo = MotivoDevForn;
        d.notaEntrada = entrada;
        d.itens = TServicoDevolucaoFornecedor::Carregar(entrada, operacao, Empresa).itens;
        // Matching is by product code, so two rows of the same product would both receive the
        // quantity.
        for (auto &i : d.itens)
            for (const auto &[produto, qtde] : quantidades)
                if (i.produto == produto) i.qtde = DecDevForn(qtde);
        return d;
    }

    // What a save leaves behind, as one text: returns of the invoice, the series, stock, stock
    // movements, batches and titles.
    QString Rastro() const
    {
        // Aggregates are ordered and quantities cast to two decimals so that unchanged tables give
        // the same text twice. Including elseq is what reveals a refused save that used up an
        // invoice number. concat_ws skips nulls, so an empty aggregate disappears from the text
        // together with its separator.
        return ValorTexto(SelecionarValor(
            QStringLiteral("select concat_ws('|', (select count(*) from nf where nfdevolnfcod = :0), (select elseq from el where elempparcod = 900), "
                           "(select string_agg(estqtde::numeric(15,2) || '/' || estqtdepend::numeric(15,2), ',' order by estprocod) from est "
                           "   where estempparcod = 900), (select count(*) from estmv), "
                           "(select string_agg(estloteqtde::numeric(15,2)::text, ',' order by estlotelotecod) from estlote where estloteempparcod = 900), "
                           "(select count(*) from cpr), (select count(*) from doc))"),
            entrada));
    }

    static QString Texto(const QString &sql, const QVariant &a = QVariant()) { return ValorTexto(SelecionarValor(sql, a)); }

    int entrada = 0;
};

// Checks where the loaded fields come from: the CFOP is the one registered as the return of 1102,
// and the PIS/COFINS code is the operation's 49, not the 50 of the purchase. The CST is kept from
// the invoice.
TEST_F(DevolucaoFornecedorTest, CarregaRestantesComDadosFiscaisDeDevolucao)
{
    const auto carga = TServicoDevolucaoFornecedor::Carregar(entrada, OpDevolucaoForn, Empresa);
    ASSERT_EQ(carga.itens.size(), 2u);
    const auto &feijao = carga.itens.at(0);
    EXPECT_EQ(feijao.produto, Feijao);
    EXPECT_EQ(feijao.qtdeDisponivel, DecDevForn("10"));
    EXPECT_EQ(feijao.estoqueDisponivel, DecDevForn("500"));
    EXPECT_EQ(feijao.cfop, 5202);
    EXPECT_EQ(feijao.cst, QStringLiteral("000"));
    EXPECT_EQ(feijao.cstPisCofins, QStringLiteral("49"));
    EXPECT_EQ(carga.itens.at(1).estoqueDisponivel, DecDevForn("100"));   // 1000 units in bales of 10
    ASSERT_EQ(carga.lotes.size(), 2u);
    EXPECT_EQ(carga.lotes.at(0).qtdeDisponivel, DecDevForn("3"));
    // half of the beans: value, and the total with freight and IPI, halve
    auto item = feijao;
    item.qtde = DecDevForn("5");
    EXPECT_EQ(item.PrecoDevolucao(), DecDevForn("50"));
    // 50.00 of goods + 5.00 of freight + 2.50 of IPI. The discount is not taken off here, while
    // the saved invoice does take it off.
    EXPECT_EQ(item.TotalDevolucao(), DecDevForn("57.5"));
    // a CFOP without its return: the register's message, nothing loaded
    ExecutarComando(QStringLiteral("update cfop set cfop_devolucao = null where cfopcod = 1102"));
    // Beans are refused although the operation and supplier are unchanged, because the load looks
    // the return CFOP up again on each call.
    EXPECT_TRUE(MensagemRecusa([&] { TServicoDevolucaoFornecedor::Carregar(entrada, OpDevolucaoForn, Empresa); })
                    .startsWith(QStringLiteral("O produto: FEIJAO não possui um cfop reverso compatível com o CFOP: 1102 para esse fornecedor")));
}

// Returns 5 of 10 units, so amounts are multiplied by 5/10 while rates such as 18% and 5% stay
// whole, then follows the effect on stock and on what remains to return.
TEST_F(DevolucaoFornecedorTest, MetadeDoItemMetadeDosValoresTaxasMantidas)
{
    TServicoDevolucaoFornecedor s;
    const int nf = s.Gravar(Dados({{Feijao, "5"}}));
    // Total: 50.00 + 5.00 freight + 2.50 IPI - 2.00 discount = 55.50; ICMS is 18% of 50.00 = 9.00.
    // The last field expects one nfe row for the new invoice.
    EXPECT_EQ(Texto(QStringLiteral("select concat_ws('|', nfsta, nfnum, nfserie, nftipoemissao, "
                                   "nfdevolnum, nfvlpro, nfbcicms, nfvlicms::numeric(15,2), nfvlfrete, nfvldesc, nfvlipi, nfvl, "
                                   "(select count(*) from nfe where nfenfcod = nf.nfcod)) from nf where nfcod = :0"),
                    nf)
                  .toStdString(),
              std::string("FT|101|1|P|4711|50.00|50.00|9.00|5.00|2.00|2.50|55.50|1"));
    // Half of the PIS of 1.65 is 0.825 and is expected as 0.82, so a change of rounding rule shows
    // up here first.
    EXPECT_EQ(Texto(QStringLiteral("select concat_ws('|', nfiseq, nfiqtde::numeric(10,2), nfivl, nfibcicms, nfialiqicms::numeric(5,2), nfivlicms::numeric(15,2), "
                                   "nfivlpis, nfivlcofins, nfivlfrete, nfivldesc, nfivlipi, nfialiqipi::numeric(5,2), nficfopcod, nficstpiscofinscod) "
                                   "from nfi where nfinfcod = :0"),
                    nf)
                  .toStdString(),
              std::string("1|5.00|50.00|50.00|18.00|9.00|0.82|3.80|5.00|2.00|2.50|5.00|5202|49"));
    EXPECT_EQ(Texto(QStringLiteral("select nfdevolnfcod from nf where nfcod = :0"), nf).toInt(), entrada);
    // 500 units before, less the 5 returned.
    EXPECT_EQ(Texto(QStringLiteral("select estqtde::numeric(10,2)::text from est where estempparcod = 900 and estprocod = 9002")),
              QStringLiteral("495.00"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvnatcod = 'S' and estmvprocod = 9002")), 1);
    // what is left of the item is 5; a cancelled return gives its units back
    EXPECT_EQ(TServicoDevolucaoFornecedor::Carregar(entrada, OpDevolucaoForn, Empresa).itens.at(0).qtdeDisponivel, DecDevForn("5"));
    // Just the status is changed, with no stock movement: the remaining quantity is worked out
    // from returns whose status still counts, and 'EX' takes this one out.
    ExecutarComando(QStringLiteral("update nf set nfsta = 'EX' where nfcod = :0"), nf);
    EXPECT_EQ(TServicoDevolucaoFornecedor::Carregar(entrada, OpDevolucaoForn, Empresa).itens.at(0).qtdeDisponivel, DecDevForn("10"));
}

// With the highlight setting off, IPI and ICMS ST are still prorated and stored on the invoice,
// and are also written out at the end of its notes.
TEST_F(DevolucaoFornecedorTest, SemDestaqueDeIPIESTOsValoresFicamProporcionaisENaObservacao)
{
    ExecutarComando(QStringLiteral("update emp set empdestacaripistdevolforn = 'N' where empparcod = 900"));
    // Must precede Dados, which reads the item's taxes from the database. Half of 120.00 and 3.60
    // gives the 60.00 and 1.80 expected below.
    ExecutarComando(QStringLiteral("update nfi set nfibcicmsst = 120.00, nfivlicmsst = 3.60 where nfinfcod = :0 and nfiprocod = 9002"), entrada);
    TServicoDevolucaoFornecedor s;
    auto d = Dados({{Feijao, "5"}});
    d.observacao = QStringLiteral("Nota de Devolução referente à Nota: 4711");
    const int nf = s.Gravar(d);
    // The ST value joins the total: 55.50 as in the plain half return + 1.80 = 57.30.
    EXPECT_EQ(Texto(QStringLiteral("select concat_ws('|', nfvlipi, nfbcicmsst, nfvlicmsst, nfvl) from nf where nfcod = :0"), nf).toStdString(),
              std::string("2.50|60.00|1.80|57.30"));
    // The totals follow the user's own text on new CR LF lines, with decimal commas and a space
    // after each value; the comparison is exact, so those spaces matter.
    EXPECT_EQ(Texto(QStringLiteral("select nfobs from nf where nfcod = :0"), nf),
              QStringLiteral("Nota de Devolução referente à Nota: 4711\r\nTotal IPI:2,50 \r\nBase Calc ICMS ST:60,00 \r\nValor ICMS ST:1,80 "));
}

// Drives the quantity check directly. It returns the message to show, empty when accepted, and on
// refusal also resets the quantity in the item it was given.
TEST_F(DevolucaoFornecedorTest, ChecagensDeQuantidadeZeramOItem)
{
    RegistroOperacaoFiscal op;
    CarregarOperacaoFiscal(OpDevolucaoForn, op);
    // Stock 3 and fiscal stock 8 are both below the 10 units still returnable, so each limit can
    // be hit by itself: 5 exceeds the stock under "GC", and 9 exceeds the fiscal quantity under
    // "C". Under "C", 8 passes even with 3 in stock, so that status is not held to physical stock.
    ExecutarComando(QStringLiteral("update est set estqtde = 3, estqtdecont = 8 where estempparcod = 900 and estprocod = 9002"));
    const auto carga = TServicoDevolucaoFornecedor::Carregar(entrada, OpDevolucaoForn, Empresa);
    const struct {
        const char *caso;
        const char *status;
        const char *qtde;
        const char *pendente;
        QString esperado;
    } casos[] = {
        {"acima do estoque", "GC", "5", "0",
         QStringLiteral("A Quantidade a devolver deve ser menor ou igual à Quantidade disponível em Estoque!\r\nQtde. Devol.:5,00\r\nQtde.       :3,00")},
        {"acima do contábil", "C", "9", "0",
         QStringLiteral("A Quantidade a devolver deve ser menor ou igual à Quantidade Contábil disponível.\r\nQtde. Devol.:9,00\r\nQtde. Cont. :8,00")},
        {"gerencial não olha o contábil", "G", "2", "0", QString()},
        {"no limite do contábil", "C", "8", "0", QString()},
        {"pendente acima do devolvido", "C", "1", "2",
         QStringLiteral("A Quantidade Pendente a devolver deve ser menor ou igual à Quantidade Pendente disponível para devolução!")},
    };
    for (const auto &c : casos) {
        op.status = QString::fromLatin1(c.status);
        // A copy per case is needed because a refusal zeroes the quantity and would leak into the
        // next case.
        auto item = carga.itens.at(0);
        item.qtde = DecDevForn(c.qtde);
        item.qtdePendente = DecDevForn(c.pendente);
        EXPECT_EQ(TServicoDevolucaoFornecedor::VerificarItem(op, item).toStdString(), c.esperado.toStdString()) << c.caso;
        // An accepted quantity must come back as typed; a refused one must be zero, so a caller
        // that ignores the message cannot go on to save it.
        EXPECT_EQ(item.qtde, c.esperado.isEmpty() ? DecDevForn(c.qtde) : Decimal()) << c.caso;
    }
    op.status = QStringLiteral("C");
    auto item = carga.itens.at(0);
    item.qtdeDisponivel = DecDevForn("4");
    // The excess of 0.0001 would vanish at two decimals, so this pins the comparison to the
    // unrounded quantity. Fiscal stock is 8, which leaves the remaining quantity of 4 as the limit
    // being hit.
    item.qtde = DecDevForn("4.0001");
    EXPECT_EQ(TServicoDevolucaoFornecedor::VerificarItem(op, item),
              QStringLiteral("A Quantidade a devolver deve ser menor ou igual à Quantidade disponível para devolução!"));
}

// Each case spoils one thing in otherwise valid data, so the message tells which rule refused it,
// and the snapshot taken before the loop must still match after each refusal.
TEST_F(DevolucaoFornecedorTest, RecusasNaoGravamNadaNemGastamNumero)
{
    const QString antes = Rastro();
    const struct {
        const char *caso;
        std::function<TDadosDevolucaoFornecedor()> dados;
        QString esperado;
    } casos[] = {
        {"nada devolvido", [&] { return Dados({}); }, QStringLiteral("Pelo menos um produto precisa ter a quantidade devolvida maior que zero.")},
        {"sem motivo", [&] {
             auto d = Dados({{Feijao, "1"}});
             d.motivo = 0;
             return d;
         },
         QStringLiteral("Informe o Motivo da Devolução.")},
        {"mais que o restante", [&] { return Dados({{Feijao, "10.5"}}); },
         QStringLiteral("A Quantidade a devolver deve ser menor ou igual à Quantidade disponível para devolução!")},
        {"lotes abaixo do item", [&] {
             // Two bales on the item but 1.5 on its batches. This message prints the quantities
             // with a decimal point and no padding, unlike the amounts in the other messages.
             auto d = Dados({{Arroz, "2"}});
             d.lotes = TServicoDevolucaoFornecedor::Carregar(entrada, OpDevolucaoForn, Empresa).lotes;
             d.lotes.at(0).qtde = DecDevForn("1.5");
             return d;
         },
         QStringLiteral(" A quantitdade devolvida do produto está inferior às somas das quantidades devolvidas nos lotes. \r\n Produto : 9001\r\n"
                        " Quantidade devolvida calculada nos lotes  : 1.5\r\n Quantidade devolvida no item : 2")},
        {"parcelas sem conta na operação", [&] {
             // 55.50 is the correct total for 5 beans, so the instalments themselves are in order
             // and the missing account of the operation is what refuses the save.
             auto d = Dados({{Feijao, "5"}}, OpSemContaDevForn);
             d.parcelas = TServicoDevolucaoFornecedor::DividirParcelas(2, DecDevForn("55.50"), QDate::currentDate().addDays(30), 30, Carteira);
             return d;
         },
         QStringLiteral("É necessário configurar uma conta de crédito para a operação de nota fiscal: 9052")},
        {"parcelas que não somam a nota", [&] {
             // One cent short of the 55.50 total: the sum has to match exactly, with no tolerance.
             auto d = Dados({{Feijao, "5"}});
             d.parcelas = TServicoDevolucaoFornecedor::DividirParcelas(2, DecDevForn("55.49"), QDate::currentDate().addDays(30), 30, Carteira);
             return d;
         },
         QStringLiteral("O valor total das parcelas (55,49) não confere com o valor da nota fiscal (55,50).")},
    };
    for (const auto &c : casos) {
        TServicoDevolucaoFornecedor s;
        // The data is built inside the guarded call, so a refusal raised while loading would also
        // be reported against this case rather than abort the loop.
        EXPECT_EQ(MensagemRecusa([&] { s.Gravar(c.dados()); }).toStdString(), c.esperado.toStdString()) << c.caso;
        EXPECT_EQ(Rastro().toStdString(), antes.toStdString()) << c.caso;
    }
}

// Follows a save with instalments into finance: one payable header for the invoice, one instalment
// row and one linked document per part, and a status row for each document.
TEST_F(DevolucaoFornecedorTest, ParcelasGeramTituloCROComUmDocumentoPorParcela)
{
    TServicoDevolucaoFornecedor s;
    auto d = Dados({{Feijao, "5"}, {Arroz, "2"}});
    d.lotes = TServicoDevolucaoFornecedor::Carregar(entrada, OpDevolucaoForn, Empresa).lotes;
    // One bale from each batch matches the 2 bales on the item; batches that add up to less would
    // be refused.
    d.lotes.at(0).qtde = DecDevForn("1");
    d.lotes.at(1).qtde = DecDevForn("1");
    // 55.50 of beans and 110.00 of rice, in three instalments split as the system splits them
    d.parcelas = TServicoDevolucaoFornecedor::DividirParcelas(3, DecDevForn("165.50"), QDate(2027, 1, 10), 30, Carteira);
    ASSERT_EQ(d.parcelas.size(), 3u);
    // 165.50 / 3 is cut to 55.16; three of those make 165.48, and the 2 cents left over go to the
    // first instalment, giving 55.18.
    EXPECT_EQ(d.parcelas.at(0).valor, DecDevForn("55.18"));
    const int nf = s.Gravar(d);
    EXPECT_EQ(Texto(QStringLiteral("select concat_ws('|', cprtipo, cprvt, cprparcod, cprdevparcod, cprdocnum, cpr_conta_id, cpr_cc_id, cprobs) "
                                   "from cpr where cprnfcod = :0"),
                    nf)
                  .toStdString(),
              std::string("CRO|165.50|905|905|101|9050|9050|Referente a devolução de Mercadoria"));
    // The document is reached through cde, which links it to an instalment by title, company and
    // instalment number. Document numbers are the invoice number plus the instalment, as in 101-1,
    // and due dates step by 30 days: 10 January, 9 February, 11 March.
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(concat_ws(':', cprpgcod, cprpgsta, cprpgv, d.doctipo, d.docsta, d.docv, d.doc_notafiscal, "
                                   "d.docdvenc::date, d.docobs), ',' order by cprpgcod) "
                                   "from cpr join cprpg on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod "
                                   "join cde on cdecprpgcprcod = cprcod and cdecprpgcprempparcod = cprempparcod and cdecprpgcod = cprpgcod "
                                   "join doc d on d.doccod = cdedoccod where cprnfcod = :0"),
                    nf)
                  .toStdString(),
              std::string("1:E:55.18:CRO:LA:55.18:101-1:2027-01-10:Lancamento automatico ref Devolução para Fornecedor.,"
                          "2:E:55.16:CRO:LA:55.16:101-2:2027-02-09:Lancamento automatico ref Devolução para Fornecedor.,"
                          "3:E:55.16:CRO:LA:55.16:101-3:2027-03-11:Lancamento automatico ref Devolução para Fornecedor."));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from docs join cde on cdedoccod = docsdoccod join cpr on cprcod = cdecprpgcprcod "
                                    "where cprnfcod = :0 and docsdocsta = 'LA'"),
                     nf),
              3);
    // batches go out of their own stock
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(estloteqtde::numeric(10,2)::text, ',' order by estlotelotecod) from estlote "
                                   "where estloteempparcod = 900"))
                  .toStdString(),
              std::string("890.00,5.00,85.00"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfilote where nfilotenfcod = :0"), nf), 2);
}

// Same stock check as in the service, seen through the grid: typing a quantity runs the check at
// once, and the cell shows the zero that the refusal leaves behind.
TEST_F(DevolucaoFornecedorTest, JanelaZeraQuantidadeAcimaDoEstoqueEGravaADevolucao)
{
    // SetUp leaves this setting on; this window test runs with it off and enters no instalments.
    ExecutarComando(QStringLiteral("update conf set conf_perm_cpr_nfdev = 'N' where confempparcod = 900"));
    ExecutarComando(QStringLiteral("update est set estqtde = 4 where estempparcod = 900 and estprocod = 9002"));
    // The responder is one instance shared by the tests, so answers and texts left by an earlier
    // one have to be dropped first.
    RespondedorDialogos::instancia().limpar();
    auto *j = new TFormNFDev;
    j->show();
    j->EditForn->setText(QStringLiteral("905"));
    j->EditOp->setText(QStringLiteral("9051"));
    j->EditMotivo->setText(QStringLiteral("1"));
    j->CarregarNotaDevolvida(entrada);
    ASSERT_EQ(j->GridItens->rowCount(), 2);
    EXPECT_TRUE(j->MemoObs->toPlainText().startsWith(QStringLiteral("Nota de Devolução referente à Nota: 4711  Serie:1  De: ")));
    // 5 of the beans with 4 in stock: the warning and back to 0
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    // Column 7 holds the quantity to return. Setting its text triggers the check before setText
    // returns, which is why the answer is queued first and the dialog text can be read right
    // after.
    j->GridItens->item(0, 7)->setText(QStringLiteral("5"));
    // The service writes its message with CR LF, while the dialog text is compared with plain LF;
    // endsWith leaves room for whatever the dialog puts before it.
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(
        QStringLiteral("A Quantidade a devolver deve ser menor ou igual à Quantidade disponível em Estoque!\nQtde. Devol.:5,00\nQtde.       :4,00")))
        << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    EXPECT_EQ(j->GridItens->item(0, 7)->text(), QStringLiteral("0"));
    j->GridItens->item(0, 7)->setText(QStringLiteral("2"));
    // 2 of 10 units: 20.00 + 2.00 freight + 1.00 IPI = 23,00, without the discount.
    EXPECT_EQ(j->LabelTotal->text(), QStringLiteral("Total: 23,00"));
    ASSERT_TRUE(j->Gravar()) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    EXPECT_EQ(j->EditNfnum->text(), QStringLiteral("101"));
    // The saved total takes off the prorated discount of 0.80, hence 22.20 against the 23,00 on
    // the label. The boolean comparison comes out as t in the joined text.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select concat_ws('|', nfvl, nfdevolnfcod = :0, nfparcod) from nf where nfcod = :1"),
                                         QVariantList{entrada, j->NotaGerada()}))
                  .toStdString(),
              std::string("22.20|t|905"));
    j->close();
}

// Once items are loaded the supplier and the operation stay; an operation needs its supplier
// first; the reason shows its penalty; the exit date neither before the issue nor after today.
TEST_F(DevolucaoFornecedorTest, JanelaRecusaTrocasComItensEDatasDeSaida)
{
    // Reason 1 was already inserted by SetUp, so this takes the conflict path: the penalty changes
    // and the description stays as it was.
    ExecutarComando(QStringLiteral("insert into tdvnf (tdvnf_id, tdvnf_descricao, tdvnf_penalidade) values (1, 'AVARIA', 2.5) "
                                   "on conflict (tdvnf_id) do update set tdvnf_penalidade = 2.5"));
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    auto *j = new TFormNFDev;
    j->show();
    j->Novo();
    EXPECT_EQ(j->EditSaida->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    // the operation before the supplier
    r.responder(QStringLiteral("OK"));
    j->EditOp->setText(QStringLiteral("9051"));
    // Setting text from code does not emit editingFinished, so the leave handlers are called by
    // hand, in the order in which a user would leave the fields.
    j->SairOperacao();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Selecione o fornecedor da nota fiscal."))) << r.ultimoTexto().toStdString();
    // The refused operation is cleared, so the user has to enter it again once the supplier is
    // there.
    EXPECT_TRUE(j->EditOp->text().isEmpty());
    j->EditForn->setText(QStringLiteral("905"));
    j->SairFornecedor();
    j->EditOp->setText(QStringLiteral("9051"));
    j->SairOperacao();
    EXPECT_FALSE(j->LabelOpDes->text().isEmpty());
    j->EditMotivo->setText(QStringLiteral("1"));
    emit j->EditMotivo->editingFinished();
    EXPECT_EQ(j->LabelPenalidade->text(), QStringLiteral("2,50"));
    j->CarregarNotaDevolvida(entrada);
    ASSERT_GT(j->GridItens->rowCount(), 0);
    struct Caso {
        QLineEdit *edit;
        const char *digitado, *mantido, *mensagem;
    };
    // Each row holds a field, a code typed over it, the code that must come back and the warning
    // expected.
    const Caso casos[] = {
        {j->EditForn, "1", "905", "O fornecedor não pode ser alterado quando se tem item lançado!"},
        {j->EditOp, "9001", "9051", "A operação da nota não pode ser alterada quando se tem item lançado!"},
    };
    for (const Caso &c : casos) {
        r.limpar();
        r.responder(QStringLiteral("OK"));
        c.edit->setText(QString::fromLatin1(c.digitado));
        if (c.edit == j->EditForn) j->SairFornecedor();
        else j->SairOperacao();
        EXPECT_TRUE(r.ultimoTexto().endsWith(QString::fromUtf8(c.mensagem))) << r.ultimoTexto().toStdString();
        EXPECT_EQ(c.edit->text(), QString::fromLatin1(c.mantido));
    }
    const struct {
        int dias;
        const char *mensagem;
    } datas[] = {{-1, "A data de saída não pode ser anterior à data de emissão."}, {1, "A data de saída não pode ser posterior à data atual."}, {0, ""}};
    for (const auto &d : datas) {
        r.limpar();
        // An empty message marks the accepted date. No answer is queued for it, and the else
        // branch requires that no dialog appeared.
        if (*d.mensagem) r.responder(QStringLiteral("OK"));
        // The return is issued today, so today is both the earliest and the latest exit date: one
        // day either way is refused, with a different message on each side.
        j->EditSaida->setText(QDate::currentDate().addDays(d.dias).toString(QStringLiteral("dd/MM/yyyy")));
        j->SairDataSaida();
        if (*d.mensagem) EXPECT_TRUE(r.ultimoTexto().endsWith(QString::fromUtf8(d.mensagem))) << d.dias << r.ultimoTexto().toStdString();
        else EXPECT_TRUE(r.textos().isEmpty()) << r.textos().join(u'|').toStdString();
    }
    // a return being entered: closing asks to save it; No leaves it unsaved
    r.limpar();
    r.responder(QStringLiteral("Não"));
    EXPECT_TRUE(j->close());
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja salvar alterações antes de sair?"))) << r.ultimoTexto().toStdString();
    // The answer No must not leave a return behind, even though an invoice was loaded and the
    // header filled in.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfdevolnfcod = :0"), entrada), 0);
}

} // namespace

namespace {

// The list buttons fill supplier, operation, reason and charge type; "&Buscar" finds the saved
// return by its number and shows it read only, the lists off.
TEST_F(DevolucaoFornecedorTest, JanelaListasEBuscaDaDevolucaoGravada)
{
    ExecutarComando(QStringLiteral("update conf set conf_perm_cpr_nfdev = 'N' where confempparcod = 900"));
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    auto *j = new TFormNFDev;
    j->show();
    EXPECT_FALSE(j->bbForn->isEnabled());   // nothing entered yet
    j->Novo();
    EXPECT_FALSE(j->EditParc->isEnabled());   // no operation yet: no instalments
    struct Caso {
        QToolButton *botao;
        const char *busca;
        QLineEdit *codigo;
        const char *esperado;
    };
    const Caso casos[] = {{j->bbForn, "FORNECEDOR G", j->EditForn, "905"},
                          {j->bbOpNF, "DEVOLUCAO DE", j->EditOp, "9051"},
                          {j->bbTDVNF, "MERCADORIA", j->EditMotivo, "1"},
                          {j->bbTC, "CARTEIRA", j->EditTCCod, "9001"}};
    for (const Caso &c : casos) {
        r.limpar();
        // The click opens the list and comes back after it is closed, so the choice has to be
        // waiting beforehand.
        r.responderCom(EscolherNaLista(QString::fromLatin1(c.busca), 1));
        c.botao->click();
        EXPECT_EQ(c.codigo->text(), QString::fromLatin1(c.esperado)) << c.busca;
    }
    EXPECT_TRUE(j->EditParc->isEnabled());   // the operation makes titles
    EXPECT_EQ(j->LabelFornDes->text(), QStringLiteral("FORNECEDOR GRAOS"));
    EXPECT_FALSE(j->LabelOpDes->text().isEmpty());
    EXPECT_EQ(j->LabelMotivoDes->text(), QStringLiteral("MERCADORIA FORA DO PEDIDO"));
    EXPECT_EQ(j->EditTCDes->text(), QStringLiteral("CARTEIRA"));
    j->EditTCCod->clear();
    j->CarregarNotaDevolvida(entrada);
    ASSERT_EQ(j->GridItens->rowCount(), 2);
    // with items the supplier list keeps the supplier
    r.limpar();
    r.responder(QStringLiteral("OK"));
    // A second supplier must exist for the list to offer something other than 905; otherwise
    // keeping 905 would prove nothing.
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (906, 'FORNECEDOR OUTRO')"));
    ExecutarComando(QStringLiteral("insert into forn (forparcod) values (906)"));
    r.responderCom(EscolherNaLista(QStringLiteral("FORNECEDOR O"), 1));
    r.responder(QStringLiteral("OK"));
    j->bbForn->click();
    EXPECT_EQ(j->EditForn->text(), QStringLiteral("905"));
    // a title of the item grid searches its column
    r.limpar();
    r.responderCom([](QWidget *d) {
        auto *caixa = qobject_cast<QInputDialog *>(d);
        // ASSERT_TRUE inside a lambda leaves just the lambda, so on a wrong dialog type the test
        // itself carries on and the dialog is not accepted here.
        ASSERT_TRUE(caixa);
        caixa->setTextValue(QStringLiteral("arr"));
        caixa->accept();
    });
    // Starts on the beans in row 0, so ending on product 9001 shows that the search moved the
    // current row.
    j->GridItens->setCurrentCell(0, 0);
    emit j->GridItens->horizontalHeader()->sectionClicked(3);   // "Produto"
    EXPECT_EQ(j->GridItens->item(j->GridItens->currentRow(), 0)->text(), QStringLiteral("9001"));
    r.limpar();
    j->GridItens->item(0, 7)->setText(QStringLiteral("2"));
    ASSERT_TRUE(j->Gravar()) << r.ultimoTexto().toStdString();
    // Read before the window closes, since the second window needs the number to search for.
    const QString numero = j->EditNfnum->text();
    j->close();

    // A new window holds nothing from the first, so what it shows after the search has come from
    // the saved return.
    auto *outra = new TFormNFDev;
    outra->show();
    r.limpar();
    r.responderCom(EscolherNaLista(numero, 1));
    outra->tbBuscar->click();
    EXPECT_EQ(outra->NotaGerada(), ValorInteiro(SelecionarValor(QStringLiteral("select max(nfcod) from nf where nfdevolnfcod = :0"), entrada)));
    EXPECT_EQ(outra->EditForn->text(), QStringLiteral("905"));
    EXPECT_EQ(outra->EditNfnum->text(), numero);
    EXPECT_EQ(outra->EditNFDevolNum->text(), QStringLiteral("4711"));
    EXPECT_EQ(outra->LabelMotivoDes->text(), QStringLiteral("MERCADORIA FORA DO PEDIDO"));
    // The purchase had two items, but rice was left at zero and so is not part of the saved
    // return.
    EXPECT_EQ(outra->GridItens->rowCount(), 1);
    EXPECT_EQ(outra->GridItens->item(0, 7)->text(), QStringLiteral("2"));
    EXPECT_TRUE(outra->MemoObs->isReadOnly());
    for (QToolButton *b : {outra->bbForn, outra->bbOpNF, outra->bbTDVNF, outra->bbTC}) EXPECT_FALSE(b->isEnabled());
    outra->close();
}

} // namespace

namespace {

// An invoice whose items cannot be returned (no return CFOP) leaves nothing loaded: neither the
// invoice chosen before nor its items.
TEST_F(DevolucaoFornecedorTest, JanelaCargaRecusadaNaoDeixaNadaCarregado)
{
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    auto *j = new TFormNFDev;
    j->show();
    j->Novo();
    j->EditForn->setText(QStringLiteral("905"));
    j->SairFornecedor();
    j->EditOp->setText(QStringLiteral("9051"));
    j->SairOperacao();
    j->CarregarNotaDevolvida(entrada);
    ASSERT_EQ(j->GridItens->rowCount(), 2);
    // Removes the return CFOP between the two loads, so the same invoice that was accepted is now
    // refused.
    ExecutarComando(QStringLiteral("update cfop set cfop_devolucao = null where cfopcod = 1102"));
    r.responder(QStringLiteral("OK"));
    j->CarregarNotaDevolvida(entrada);
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("não possui um cfop reverso compatível"))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(j->GridItens->rowCount(), 0);
    EXPECT_TRUE(j->EditNFDevolNum->text().isEmpty());
    r.limpar();
    // Supplier and operation are still filled in, so an answer is ready in case closing asks
    // whether to save.
    r.responder(QStringLiteral("Não"));
    j->close();
}

} // namespace

namespace {

// Instalments typed in the panel: listed with the charge type's description, renumbered by due
// date; a number typed again changes that instalment instead of adding one.
TEST_F(DevolucaoFornecedorTest, JanelaParcelasDigitadas)
{
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    auto *j = new TFormNFDev;
    j->show();
    j->Novo();
    j->EditForn->setText(QStringLiteral("905"));
    j->SairFornecedor();
    j->EditOp->setText(QStringLiteral("9051"));
    j->SairOperacao();
    ASSERT_TRUE(j->EditParc->isEnabled());
    // Fills the panel like a user and posts it. The charge type is typed again on each call, so a
    // call does not rely on what the previous one left in the field.
    const auto lancar = [j](const char *parcela, const char *valor, int dias) {
        j->EditParc->setText(QString::fromLatin1(parcela));
        j->EditTCCod->setText(QStringLiteral("9001"));
        j->Edit17->setText(QString::fromLatin1(valor));
        j->MkVenc->setText(QDate::currentDate().addDays(dias).toString(QStringLiteral("dd/MM/yyyy")));
        j->LancarParcela();
    };
    lancar("1", "50,00", 60);
    lancar("2", "30,00", 30);
    ASSERT_EQ(j->GridParcelas->rowCount(), 2);
    // by due date: the one of 30 days first
    EXPECT_EQ(j->GridParcelas->item(0, 2)->text(), QStringLiteral("CARTEIRA"));
    EXPECT_EQ(j->GridParcelas->item(0, 3)->text(), QStringLiteral("30,00"));
    // Renumbering is what makes this land on row 0. After the second entry the 30-day instalment
    // of 30,00 has become number 1 and the 60-day one of 50,00 number 2, so typing 1 again changes
    // 30,00 to 35,00. Had the typed numbers been kept, the 50,00 would have changed instead.
    lancar("1", "35,00", 30);   // instalment 1 again: changed, not added
    ASSERT_EQ(j->GridParcelas->rowCount(), 2);
    EXPECT_EQ(j->GridParcelas->item(0, 3)->text(), QStringLiteral("35,00"));
    // Posting and changing instalments must raise no dialog. This is checked before the answer for
    // closing is queued.
    EXPECT_EQ(r.textos().size(), 0) << r.textos().join(u'|').toStdString();
    r.responder(QStringLiteral("Não"));
    j->close();
}

} // namespace
