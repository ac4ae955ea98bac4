// The entry against a purchase order: "Calcular Nota", the checks of the save, the posting in
// one transaction (the order served once) and the deletion back to an open order.
#include "EntradaTeste.h"

#include "finance/titles/model/LancamentoTitulosFinanceiro.h"
#include "framework/business/LancamentoTitulos.h"

#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ControleTransacao.h"
#include "purchasing/entry/EntradaPedidoCompra.h"
#include "purchasing/entry/ExclusaoEntradaPedido.h"
#include "purchasing/entry/GravacaoEntradaPedido.h"
#include "support/OutraEstacaoTeste.h"

namespace {

// Takes a decimal point, as in "7.3333"; quantities typed by an operator are passed to the entry
// as text with a comma instead.
Decimal Dp(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

// Each test starts from one open order of 20 boxes of 12 units worth 2 000,00, payable in two
// equal parts at 30 and 60 days. Entering 10 boxes therefore means 120 units, 1 000,00 and two
// instalments of 500,00.
class EntradaPedidoCompraTest : public EntradaTeste {
protected:
    // The two extra operations are created below with classes "GC" and "C"; together with 98310
    // they cover the ways an entry can move the three stock columns.
    static constexpr int PedidoPC = 98330, OpGC = 98331, OpC = 98332;
    QDate hoje;

    void SetUp() override
    {
        EntradaTeste::SetUp();
        // The posting of titles is a hook installed for the whole process, so it is set before any
        // entry is saved and removed again in TearDown.
        DefinirLancamentoTitulos(LancamentoTitulosFinanceiro());
        // The server's date is used because the seeded due dates and several checks rely on
        // current_date, which could differ from this machine's day.
        hoje = DataHoraServidor().date();
        // Stock is set to zero so that the expected figures are absolute, and the cost to 7 so
        // that a change made by an entry can be seen.
        for (const char *sql : {
                 "insert into opnf (opnfcod, opnfdes, opnfsta, opnfnat, opnftopnfcod, opnfcpr, opnfcped, opnfcv, opnftrat, opnftipoemissaonf, opnfsit, "
                 "opnf_cc_id, opnf_conta_id, opnfesp, opnf_nao_mov_est) values "
                 "(98331, 'COMPRA GC PEDIDO', 'GC', 'E', 'CO', 'S', 'S', 'S', '', 'T', 'A', 9830, 9830, 'NF', 'N'), "
                 "(98332, 'COMPRA C PEDIDO', 'C', 'E', 'CO', 'S', 'S', 'N', '', 'T', 'A', 9830, 9830, 'NF', 'N')",
                 "update opnf set opnf_nao_mov_est = 'N' where opnfcod = 98310",
                 "insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvecodbar, uvetipo, uvessegcod) values "
                 "(98336, 98302, 'CAIXA 12', 'CX', 12, '7890000983366', 'S', 12)",
                 "insert into pc (pccod, pcempparcod, pcsta, pcforparcod, pcopnfcod, pctipofrete, pcvltotal, pcvt, pcvt_prcontabil, pcea) values "
                 "(98330, 9830, 'AA', 9831, 98310, 'C', 2000, 2000, 2000, 'S')",
                 "insert into pci (pcipccod, pcipcempparcod, pciprocod, pciuvecod, pciuvessegcod, pciuveun, pciuvemult, pciqtde, pciprcompra, "
                 "pcialiqicms, pci_valor_vbcicms, pcigtcst, pcigtcfopcod) values "
                 "(98330, 9830, 98302, 98336, 12, 'CX', 12, 20, 2000, 18, 2000, '000', 1102)",
                 "insert into pcpg (pcpgpccod, pcpgpcempparcod, pcpgcod, pcpgvalor, pcpgdvenc, pcpgtccod, pcpgpz, pcpgperc) values "
                 "(98330, 9830, 1, 1000, current_date + 30, 9830, 30, 50), (98330, 9830, 2, 1000, current_date + 60, 9830, 60, 50)",
                 "update est set estqtde = 0, estqtdebloq = 0, estqtdecont = 0, estcre = 7 where estprocod = 98302 and estempparcod = 9830"})
            ExecutarComando(QString::fromUtf8(sql));
    }

    void TearDown() override { DefinirLancamentoTitulos(nullptr); }

    // the order picked, 10 of its 20 boxes typed, "Calcular Nota", the header completed
    std::unique_ptr<TEntradaPedidoCompra> Digitar(int operacao = 98310, int numero = 5001, const char *qtde = "10")
    {
        // The operation is written to the order before Novo reads it, which is how each test
        // chooses its class.
        ExecutarComando(QStringLiteral("update pc set pcopnfcod = :0 where pccod = 98330"), operacao);
        auto e = std::make_unique<TEntradaPedidoCompra>(Empresa, 9834);
        // Questions are answered yes by default; tests about a refused question put their own
        // function here before saving.
        e->Perguntar = [](const QString &) { return true; };
        e->Novo(PedidoPC);
        e->DefinirQtdeEntrada(0, Dp(qtde));
        e->CalcularNota();
        e->NF[QStringLiteral("nfnum")] = numero;
        e->NF[QStringLiteral("nfserie")] = QStringLiteral("1");
        e->NF[QStringLiteral("nfdemi")] = hoje;
        e->NF[QStringLiteral("nfdsai")] = hoje;
        e->Modelo = QStringLiteral("01 - Formulário");
        // the instalments as the order's terms say, counted from today
        for (int i = 0; i < e->Parcelas.size(); ++i) e->Parcelas[i].Vencimento = hoje.addDays(30 * (i + 1));
        return e;
    }
    // The column name is joined into the text because a query parameter can stand only for a
    // value. Callers pass literals.
    static Decimal est(const char *coluna)
    {
        return ValorDecimal(SelecionarValor(QStringLiteral("select ") + QLatin1String(coluna) + QStringLiteral(" from est where estprocod = 98302 and estempparcod = 9830")));
    }
};

TEST_F(EntradaPedidoCompraTest, ListaDePedidosDaEmpresaLogada)
{
    auto c = AbrirConsulta(TEntradaPedidoCompra::SQLPedidosAbertos(), {QStringLiteral("%"), Empresa});
    QList<int> pedidos;
    for (c->primeiro(); !c->eof(); c->proximo()) pedidos << c->inteiro(QStringLiteral("pccod"));
    EXPECT_TRUE(pedidos.contains(PedidoPC));
    EXPECT_FALSE(pedidos.contains(98321));   // "FT"
    EXPECT_FALSE(pedidos.contains(98322));   // another company's
    EXPECT_EQ(pedidos.first(), pedidos.at(0));
    // Walking the list backwards in ascending order means the list itself is descending, so the
    // highest order codes come first.
    EXPECT_TRUE(std::is_sorted(pedidos.rbegin(), pedidos.rend()));
}

TEST_F(EntradaPedidoCompraTest, CalcularNotaCopiaAMetadeDoPedido)
{
    auto e = Digitar();
    ASSERT_EQ(e->Itens.size(), 1);
    const TLinhaNF &i = e->Itens.first();
    EXPECT_EQ(DecimalLinha(i, "nfiqtde"), Dp("10"));
    EXPECT_EQ(DecimalLinha(i, "nfivt"), Dp("1000"));            // half of 2 000,00
    EXPECT_EQ(DecimalLinha(i, "nfivbcicms"), Dp("1000"));
    EXPECT_EQ(DecimalLinha(i, "nfialiqicms"), Dp("18"));        // rates kept
    EXPECT_EQ(TextoLinha(i, "nfigtcst"), QStringLiteral("000"));
    EXPECT_EQ(DecimalLinha(e->NF, "nfvc"), Dp("1000"));
    // The tax follows the halved base: 18 % of 1 000,00 is 180,00.
    EXPECT_EQ(DecimalLinha(e->NF, "nfvicms"), Dp("180"));
    // 1 000,00 against an accounting total of 2 000,00 halves the order's instalments
    ASSERT_EQ(e->Parcelas.size(), 2);
    // Each term is scaled by invoice over order: 1 000 x 1 000 / 2 000 = 500.
    EXPECT_EQ(e->Parcelas[0].Valor, Dp("500"));
    EXPECT_EQ(e->Parcelas[1].Valor, Dp("500"));
    EXPECT_TRUE(e->GravarHabilitado);
    // The two flags swap with each calculation, so an invoice cannot be saved with figures older
    // than its quantities.
    EXPECT_FALSE(e->CalcularHabilitado);
    // a changed quantity forces a new calculation
    e->DefinirQtdeEntrada(0, Dp("5"));
    EXPECT_FALSE(e->GravarHabilitado);
    try {
        e->DefinirQtdeEntrada(0, Dp("21"));
        ADD_FAILURE();
    } catch (const ErroCaixaEntrada &x) {
        EXPECT_EQ(x.mensagem(), QStringLiteral("A Qtde de Entrada não pode ser maior do que a Qtde pedida."));
    }
    // The refused 21 exceeds the 20 ordered and must not replace the 5 accepted before it.
    EXPECT_EQ(e->ItensPedido[0].qtdeEntrada(), Dp("5"));
    // an order saved without its accounting total: its terms' values add up to it (never a
    // division by zero), terms kept only in the order's own columns included; saving is enabled
    ExecutarComando(QStringLiteral("update pc set pcvt_prcontabil = 0 where pccod = 98330"));
    // Term 2 is moved to the other pair of columns. The terms add up to 2 000,00 only when both
    // pairs are read; with term 1 alone the divisor would be 1 000,00 and its instalment 1 000,00
    // instead of 500,00.
    ExecutarComando(QStringLiteral("update pcpg set pcpgvl = pcpgvalor, pcpgdtvenc = pcpgdvenc, pcpgvalor = null, pcpgdvenc = null "
                                   "where pcpgpccod = 98330 and pcpgcod = 2"));
    // A new entry is needed because the order and its terms are read when it is picked; the
    // earlier object still holds the old values.
    auto z = std::make_unique<TEntradaPedidoCompra>(Empresa, 9834);
    z->Novo(PedidoPC);
    z->DefinirQtdeEntrada(0, Dp("10"));
    EXPECT_NO_THROW(z->CalcularNota());
    ASSERT_EQ(z->Parcelas.size(), 2);
    EXPECT_EQ(z->Parcelas[0].Valor, Dp("500"));
    EXPECT_EQ(z->Parcelas[1].Valor, Dp("500"));
    EXPECT_EQ(z->Parcelas[1].Vencimento, QDate::currentDate().addDays(60));
    EXPECT_TRUE(z->GravarHabilitado);
    // terms without any value: nothing to scale, the instalments are left to be typed
    ExecutarComando(QStringLiteral("update pcpg set pcpgvl = 0, pcpgvalor = 0 where pcpgpccod = 98330"));
    auto v = std::make_unique<TEntradaPedidoCompra>(Empresa, 9834);
    v->Novo(PedidoPC);
    v->DefinirQtdeEntrada(0, Dp("10"));
    EXPECT_NO_THROW(v->CalcularNota());
    // No instalments and no error: with every term at 0 there is no proportion to apply, yet
    // saving stays enabled.
    EXPECT_TRUE(v->Parcelas.isEmpty());
    EXPECT_TRUE(v->GravarHabilitado);
}

// The same 10 boxes are saved under three classes. 98310 fills stock and blocked stock, "GC" adds
// the accounting stock to these, and "C" touches the accounting stock alone, in each case by 10 x
// 12 = 120 units.
TEST_F(EntradaPedidoCompraTest, GravaPorClasseDeOperacao)
{
    const struct {
        int operacao;
        const char *qtde, *bloq, *cont;
    } casos[] = {{98310, "120", "120", "0"}, {OpGC, "120", "120", "120"}, {OpC, "0", "0", "120"}};
    // Each round gets its own invoice number, so the counts below find only the rows of that
    // round.
    int numero = 6000;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.operacao);
        ExecutarComando(QStringLiteral("update est set estqtde = 0, estqtdebloq = 0, estqtdecont = 0 where estprocod = 98302 and estempparcod = 9830"));
        // The previous round left the order as "FT", and a served order would be refused.
        ExecutarComando(QStringLiteral("update pc set pcsta = 'AA' where pccod = 98330"));
        auto e = Digitar(c.operacao, ++numero);
        if (c.operacao == OpC) e->Parcelas[1].Valor = Dp("500");
        TServicoGravacaoEntradaPedido g(*e);
        g.Gravar();
        EXPECT_EQ(est("estqtde"), Dp(c.qtde));
        EXPECT_EQ(est("estqtdebloq"), Dp(c.bloq));
        EXPECT_EQ(est("estqtdecont"), Dp(c.cont));
        // One movement per item and invoice, whichever stock columns the class changes.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvprocod = 98302 and estmvdoccod = :0"), numero), 1);
        // the rows written under the older names read back under the current ones
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfnum = :0 and nfparcod = 9831 and nfdtemi = current_date and nfvl = 1000"), numero), 1);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfi join nf on nfcod = nfinfcod where nfinfnum = :0 and nfiprocod = 98302 and nfivl = 1000"),
                         numero),
                  1);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfpg where nfpgnfnum = :0"), numero), 2);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfs where nfsnfnum = :0 and nfsdhf is null"), numero), 1);
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pcsta from pc where pccod = 98330"))), QStringLiteral("FT"));
        // Contar only fetches the first value here. The served quantity is 10 after each round
        // although it is not reset between them, so the save sets it and does not add to it.
        EXPECT_EQ(Contar(QStringLiteral("select pciqtdeent from pci where pcipccod = 98330")), 10);
    }
    EXPECT_EQ(est("estqtdeultentr"), Dp("120"));
}

// The suggested price is the price raised by the margin: 10 x 1,25 = 12,5 and 8 x 0,5 = 4. A zero
// price stays 0, and a zero margin keeps all four decimals of 7,3333.
TEST_F(EntradaPedidoCompraTest, PrecoSugeridoDoItemPeloPrecoEMargem)
{
    const struct {
        const char *preco, *margem, *sugerido;
    } casos[] = {{"10", "25", "12.5"}, {"0", "30", "0"}, {"7.3333", "0", "7.3333"}, {"8", "-50", "4"}};
    int numero = 6100;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.preco);
        ExecutarComando(QStringLiteral("update pc set pcsta = 'AA' where pccod = 98330"));
        // Decimal is the project's own type, so it has to be wrapped explicitly to travel in a
        // QVariant.
        ExecutarComando(QStringLiteral("update est set estpp = :0, estmarg = :1 where estprocod = 98302 and estempparcod = 9830"),
                        {QVariant::fromValue(Dp(c.preco)), QVariant::fromValue(Dp(c.margem))});
        auto e = Digitar(98310, ++numero);
        TServicoGravacaoEntradaPedido g(*e);
        g.Gravar();
        EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select nfivvsug from nfi where nfinfnum = :0 and nfinfparcod = 9831"), numero)),
                  Dp(c.sugerido));
        // the same fact under the current name
        EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select nfivlvensug from nfi where nfinfnum = :0 and nfinfparcod = 9831"), numero)),
                  Dp(c.sugerido));
    }
}

TEST_F(EntradaPedidoCompraTest, ChecagensNaoGravamNada)
{
    // Each case spoils a valid entry in one way and gives the answer for any question asked. An
    // empty message means the operator said no, so the save must end in Abortar without a text;
    // the others must raise an error starting with the message.
    const struct {
        const char *nome;
        std::function<void(TEntradaPedidoCompra &)> preparar;
        bool resposta;
        const char *mensagem;   // "" silent
    } casos[] = {
        {"uma parcela para dois prazos", [](TEntradaPedidoCompra &e) { e.Parcelas.removeLast(); }, true, "As condições de pagamento estão incompletas."},
        {"três parcelas para dois prazos, Não", [this](TEntradaPedidoCompra &e) { e.Parcelas << TParcelaNFPg{3, 9830, {}, Dp("1"), hoje.addDays(90)}; },
         false, ""},
        {"saída 4 dias após a emissão, Não", [this](TEntradaPedidoCompra &e) { e.NF[QStringLiteral("nfdemi")] = hoje.addDays(-4); }, false, ""},
        {"saída 11 dias após a emissão, Não", [this](TEntradaPedidoCompra &e) { e.NF[QStringLiteral("nfdemi")] = hoje.addDays(-11); }, false, ""},
        {"sem itens", [](TEntradaPedidoCompra &e) { e.Itens.clear(); }, true, "Informe os itens da nota fiscal."},
        {"ICMS diferente, estrito", [](TEntradaPedidoCompra &e) { e.NF[QStringLiteral("nfvicms")] = QVariant::fromValue(Dp("181")); }, true,
         "Os Valores do ICMS não conferem."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        auto e = Digitar();
        // Capturing c by reference is sound because the entry lives only until the end of this
        // round.
        e->Perguntar = [&c](const QString &) { return c.resposta; };
        c.preparar(*e);
        TServicoGravacaoEntradaPedido g(*e);
        try {
            g.Gravar();
            ADD_FAILURE() << "saved";
        } catch (const Abortar &) {
            EXPECT_STREQ(c.mensagem, "");
        } catch (const Excecao &x) {
            EXPECT_TRUE(x.mensagem().startsWith(QString::fromUtf8(c.mensagem))) << x.mensagem().toStdString();
        }
        // No invoice row and an order still "AA" show that the save stopped before writing, which
        // also lets the next round use the same order and number.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfnum = 5001")), 0);
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pcsta from pc where pccod = 98330"))), QStringLiteral("AA"));
    }
    // exit 3 days after issue: silent
    auto e = Digitar();
    // Counts the questions, because answering yes alone would hide one that should not have been
    // asked.
    int perguntas = 0;
    e->Perguntar = [&perguntas](const QString &) { ++perguntas; return true; };
    e->NF[QStringLiteral("nfdemi")] = hoje.addDays(-3);
    // The due dates move with the issue date: issued 3 days ago, the first term falls at -3 + 30 =
    // 27 days from today. Left where they were, they would no longer agree with the order's terms.
    for (int i = 0; i < e->Parcelas.size(); ++i) e->Parcelas[i].Vencimento = hoje.addDays(-3 + 30 * (i + 1));
    EXPECT_FALSE(e->ConferirGravacao().has_value());
    EXPECT_EQ(perguntas, 0);
    // 2,00 off 500,00 passes with a tolerance of 1 % and fails with 0,3 %
    e->Parcelas[0].Valor = Dp("502");
    // The entry already exists when the tolerance changes, so the check has to read the setting
    // each time it runs.
    ExecutarComando(QStringLiteral("update conf set confmfparcnf = 1 where confempparcod = 9830"));
    EXPECT_FALSE(e->ConferirGravacao().has_value());
    ExecutarComando(QStringLiteral("update conf set confmfparcnf = 0.3 where confempparcod = 9830"));
    const auto r = e->ConferirGravacao();
    // Fatal, because the optional is read on the next line.
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->Mensagem, QStringLiteral("Valor da parcela não confere com o valor estabelecido no pedido."));
}

TEST_F(EntradaPedidoCompraTest, ProrrogacaoGeraParDEeCentavosDoVendor)
{
    auto e = Digitar(98310, 5002);
    // Extends the due dates by 5 days; the payable keeps a trace of both the old and the new date.
    e->NF[QStringLiteral("nfqtdediasp")] = 5;
    TServicoGravacaoEntradaPedido(*e).Gravar();
    auto c = AbrirConsulta(QStringLiteral("select cprpgcod, cprpgsta, cprpgdvenc, cprpgdvenco, coalesce(cprpgcodo, 0) as codo from cprpg join cpr on "
                                          "cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod where cprdocnum = 5002 and cprmodg = 'NF' order by cprpgcod"));
    // Two instalments give four rows: a "D" row with the date first agreed and an "E" row with the
    // extended one for each.
    ASSERT_EQ(c->quantidadeLinhas(), 4);
    c->irPara(0);
    EXPECT_EQ(c->texto(QStringLiteral("cprpgsta")).trimmed(), QStringLiteral("D"));
    EXPECT_EQ(c->data(QStringLiteral("cprpgdvenc")), hoje.addDays(30));
    c->irPara(1);
    EXPECT_EQ(c->texto(QStringLiteral("cprpgsta")).trimmed(), QStringLiteral("E"));
    EXPECT_EQ(c->data(QStringLiteral("cprpgdvenc")), hoje.addDays(35));
    // The extended row falls due at 30 + 5 = 35 days and keeps the original 30-day date in its own
    // column, so the extension can be traced from that row alone.
    EXPECT_EQ(c->data(QStringLiteral("cprpgdvenco")), hoje.addDays(30));
    EXPECT_EQ(c->inteiro(QStringLiteral("codo")), 1);
}

// The split of the payable: rows typed before the posting take the payable's code, the company
// and their own number; loading the invoice brings them back; deleting the entry removes them
// with the payable.
TEST_F(EntradaPedidoCompraTest, RateioDoTituloGravadoComOTituloEExcluidoComEle)
{
    auto e = Digitar(98310, 5003);
    // The shares are 60 % and 40 % of one payable. Its code does not exist yet, so the leading
    // fields are 0 until the posting fills them in.
    e->Rateio << TRateioContaNF{0, 0, 9830, 9830, Dp("60")} << TRateioContaNF{0, 0, 9830, 9831, Dp("40")};
    TServicoGravacaoEntradaPedido(*e).Gravar();
    // Contar serves to read the payable's code; 0 would mean that none was created.
    const int titulo = Contar(QStringLiteral("select cprcod from cpr where cprdocnum = 5003 and cprmodg = 'NF' and cprempparcod = 9830"));
    ASSERT_GT(titulo, 0);
    // The rows are folded into one string to compare account, percentage and value at once: 60 %
    // of 1 000,00 is 600,00 and 40 % is 400,00. The join also requires the payable itself to exist
    // with a value.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(rc_cc_id || '=' || rc_perc::numeric(9,2) || '/' || rc_vl, ',' order by rc_cc_id) "
                                                        "from rateio_conta join cpr on cprcod = rc_cprcod and cprempparcod = rc_cprempparcod "
                                                        "where rc_cprcod = :0 and rc_cprempparcod = 9830 and rc_id > 0 and cprvt > 0"),
                                         titulo))
                  .toStdString(),
              "9830=60.00/600.00,9831=40.00/400.00");
    // A separate object, so what it holds can come only from the database.
    TEntradaPedidoCompra lida(Empresa, 9834);
    ASSERT_TRUE(lida.Carregar(5003, QStringLiteral("1"), Fornecedor));
    ASSERT_EQ(lida.Rateio.size(), 2);
    EXPECT_EQ(lida.Rateio[0].Titulo, titulo);
    EXPECT_GT(lida.Rateio[0].Id, 0);
    TServicoExclusaoEntradaPedido x(5003, QStringLiteral("1"), Fornecedor, Empresa, 9834);
    x.Perguntar = [](const QString &) { return true; };
    ASSERT_TRUE(x.Excluir());
    // Rows left here would point to a payable that is gone.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from rateio_conta where rc_cprcod = :0 and rc_cprempparcod = 9830"), titulo), 0);
}

TEST_F(EntradaPedidoCompraTest, FalhaDesfazTudoEMostraOMotivo)
{
    auto e = Digitar();
    // a duplicate instalment key forced into the posting
    e->Parcelas[1].Cod = 1;
    // With the same date as well, the two instalments differ in nothing that could tell their rows
    // apart.
    e->Parcelas[1].Vencimento = e->Parcelas[0].Vencimento;
    e->Perguntar = [](const QString &) { return true; };
    TServicoGravacaoEntradaPedido g(*e);
    // The checks are skipped so that the error arises in the middle of the posting, after other
    // rows of the invoice have been written.
    g.Conferir = false;
    try {
        g.Gravar();
        ADD_FAILURE();
    } catch (const Excecao &x) {
        // The message names the step that failed, and the next check looks for the table in the
        // reason behind it.
        EXPECT_TRUE(x.mensagem().startsWith(QStringLiteral("A nota fiscal não foi gravada (parcelas):"))) << x.mensagem().toStdString();
        EXPECT_TRUE(x.mensagem().contains(QStringLiteral("nfpg"))) << x.mensagem().toStdString();
    }
    // The invoice, its items, the payable, the stock and the order's status share one transaction,
    // so the failed instalment must undo them all.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfnum = 5001")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfi where nfinfnum = 5001")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprdocnum = 5001")), 0);
    EXPECT_EQ(est("estqtde"), Dp("0"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pcsta from pc where pccod = 98330"))), QStringLiteral("AA"));
    // the entry in memory is kept: saving again writes it once
    e->Parcelas[1].Cod = 2;
    e->Parcelas[1].Vencimento = hoje.addDays(60);
    // The same service object saves again. That works only if the failed attempt left neither the
    // entry nor the service changed.
    g.Gravar();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfnum = 5001")), 1);
}

// The entry was prepared while the order was open, so the status it remembers is no guide. The
// save has to look at the order's row again once the other station lets go of it.
TEST_F(EntradaPedidoCompraTest, DuasEstacoesUmPedido)
{
    auto e = Digitar(98310, 5003);
    // another station posts against the same order and holds its transaction open
    TOutraEstacaoTeste outra(QStringLiteral("estacao2"), {"update pc set pcsta = 'FT' where pccod = 98330"});
    try {
        TServicoGravacaoEntradaPedido(*e).Gravar();
        ADD_FAILURE() << "the order was served twice";
    } catch (const Excecao &x) {
        EXPECT_TRUE(x.mensagem().contains(QStringLiteral("não está mais em aberto"))) << x.mensagem().toStdString();
    }
    outra.concluir();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfnum = 5003")), 0);
    // Losing the race must leave no trace: no invoice and no units in stock.
    EXPECT_EQ(est("estqtde"), Dp("0"));
}

TEST_F(EntradaPedidoCompraTest, LotesNovosEConhecidos)
{
    // Lot control is a setting of the company and is turned on before the entry is created.
    ExecutarComando(QStringLiteral("update conf set conf_usa_controledelote = 'S' where confempparcod = 9830"));
    ExecutarComando(QStringLiteral("insert into lote (ltnumero, ltprocod, ltempparcod, ltqtdeentrada, ltvalidade) values ('VELHO', 98302, 9830, 0, '2030-01-01')"));
    auto e = Digitar();
    // A lot takes whole boxes, so 1,5 is refused with an error, unlike an unknown lot, which is
    // reported by returning false.
    EXPECT_THROW(e->ValidarLoteDigitado(0, QStringLiteral("A1"), QStringLiteral("1,5")), ErroCaixaEntrada);
    // a new lot waits for its data
    EXPECT_FALSE(e->ValidarLoteDigitado(0, QStringLiteral("A1"), QStringLiteral("6")));
    e->GravarLote(0, QStringLiteral("A1"), QStringLiteral("PRIMEIRA"), QDate(2031, 5, 1), QStringLiteral("6"));
    // True means the lot is already registered for the product, so its line can be added without
    // asking for a description or an expiry date.
    ASSERT_TRUE(e->ValidarLoteDigitado(0, QStringLiteral("VELHO"), QStringLiteral("4")));
    e->IncluirLoteItem(0, QStringLiteral("VELHO"), QStringLiteral("4"));
    ASSERT_EQ(e->LinhasLote.size(), 2);
    TServicoGravacaoEntradaPedido(*e).Gravar();
    // Lots are stocked in units: 6 boxes x 12 = 72 for the new lot, and 4 x 12 = 48 for the known
    // one, which started at 0. Together they cover the 10 boxes entered.
    EXPECT_EQ(Contar(QStringLiteral("select ltestoque from lote where ltnumero = 'A1' and ltprocod = 98302")), 72);
    EXPECT_EQ(Contar(QStringLiteral("select ltqtdeentrada from lote where ltnumero = 'A1'")), 72);
    EXPECT_EQ(Contar(QStringLiteral("select ltqtdeentrada from lote where ltnumero = 'VELHO'")), 48);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfilote where nfiltnfnum = 5001")), 2);
    // deleting the last line of a lot registered here removes the lot
    auto f = Digitar(98310, 5009);
    EXPECT_FALSE(f->ValidarLoteDigitado(0, QStringLiteral("B1"), QStringLiteral("10")));
    f->GravarLote(0, QStringLiteral("B1"), QString(), QDate(2031, 1, 1), QStringLiteral("10"));
    // Lotes holds lots registered in this entry, apart from the lines that use them in LinhasLote.
    ASSERT_EQ(f->Lotes.size(), 1);
    f->ExcluirLinhaLote(98302, 12, QStringLiteral("B1"));
    EXPECT_TRUE(f->Lotes.isEmpty());
}

// Two entries of the same product are saved and the later one deleted. Stock, cost and last entry
// must then return to what the first left, not to zero.
TEST_F(EntradaPedidoCompraTest, ExclusaoVoltaOPedidoEmAberto)
{
    ExecutarComando(QStringLiteral("update conf set conf_usa_controledelote = 'S' where confempparcod = 9830"));
    // an earlier entry of the product that changed its cost
    ExecutarComando(QStringLiteral("update pc set pcsta = 'AA' where pccod = 98330"));
    auto a = Digitar(OpGC, 4001);
    a->NF[QStringLiteral("nfdemi")] = hoje.addDays(-2);
    a->NF[QStringLiteral("nfdsai")] = hoje.addDays(-2);
    // The first entry is dated two days back so that it is clearly the earlier of the two, and its
    // due dates shift by the same two days.
    for (int i = 0; i < a->Parcelas.size(); ++i) a->Parcelas[i].Vencimento = hoje.addDays(-2 + 30 * (i + 1));
    TServicoGravacaoEntradaPedido(*a).Gravar();
    ExecutarComando(QStringLiteral("update pc set pcsta = 'AA' where pccod = 98330"));
    // Taken after the first entry, so it is the cost the deletion has to bring back.
    const Decimal custoAnterior = est("estcre");
    auto e = Digitar(OpGC, 4002);
    // At 2 400,00 for the order, the half entered costs 1 200,00 instead of 1 000,00, which makes
    // the second entry change the cost.
    e->ItensPedido[0].Linha[QStringLiteral("pciprcompra")] = QVariant::fromValue(Dp("2400"));
    // Digitar has already calculated with the old price, so the invoice is calculated again. That
    // rebuilds the instalments, and their due dates have to be set once more.
    e->CalcularNota();
    for (int i = 0; i < e->Parcelas.size(); ++i) e->Parcelas[i].Vencimento = hoje.addDays(30 * (i + 1));
    EXPECT_FALSE(e->ValidarLoteDigitado(0, QStringLiteral("L5"), QStringLiteral("5")));
    e->GravarLote(0, QStringLiteral("L5"), QString(), QDate(2031, 1, 1), QStringLiteral("5"));
    EXPECT_FALSE(e->ValidarLoteDigitado(0, QStringLiteral("L6"), QStringLiteral("5")));
    e->GravarLote(0, QStringLiteral("L6"), QString(), QDate(2031, 1, 1), QStringLiteral("5"));
    TServicoGravacaoEntradaPedido(*e).Gravar();
    // Two entries of 120 units each.
    EXPECT_EQ(est("estqtde"), Dp("240"));
    EXPECT_NE(est("estcre"), custoAnterior);

    // own form refused
    ExecutarComando(QStringLiteral("update nf set nf_p_form = 'S' where nfnum = 4002"));
    TServicoExclusaoEntradaPedido x(4002, QStringLiteral("1"), Fornecedor, Empresa, 9834);
    x.Perguntar = [](const QString &) { return true; };
    EXPECT_THROW(x.Excluir(), Excecao);
    ExecutarComando(QStringLiteral("update nf set nf_p_form = 'N' where nfnum = 4002"));
    // The same object succeeds once the flag is back to "N", so the invoice is read again at each
    // attempt.
    EXPECT_TRUE(x.Excluir());
    EXPECT_EQ(est("estqtde"), Dp("120"));
    EXPECT_EQ(est("estqtdebloq"), Dp("120"));
    EXPECT_EQ(est("estqtdecont"), Dp("120"));
    EXPECT_EQ(est("estcre"), custoAnterior);
    // The last entry recorded for the product is again invoice 4001; Contar is used here to fetch
    // its number.
    EXPECT_EQ(Contar(QStringLiteral("select estnfultentr from est where estprocod = 98302 and estempparcod = 9830")), 4001);
    EXPECT_EQ(Contar(QStringLiteral("select ltestoque from lote where ltnumero = 'L5'")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select ltqtdeentrada from lote where ltnumero = 'L5'")), 0);
    // Each text is a table with the column holding the invoice number, completed by the literal
    // below; together they cover the rows an entry writes for its invoice.
    for (const char *t : {"nf where nfnum", "nfi where nfinfnum", "nfpg where nfpgnfnum", "nfs where nfsnfnum", "nfilote where nfiltnfnum", "cpr where cprdocnum"})
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from ") + QLatin1String(t) + QStringLiteral(" = 4002")), 0) << t;
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pcsta from pc where pccod = 98330"))), QStringLiteral("AA"));
    EXPECT_EQ(Contar(QStringLiteral("select pcqtdetitensent from pc where pccod = 98330")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select pciqtdeent from pci where pcipccod = 98330")), 0);
}

TEST_F(EntradaPedidoCompraTest, ExclusaoDeNotaAtualizadaSemEstoqueNaoApagaNada)
{
    auto e = Digitar(98310, 4100);
    TServicoGravacaoEntradaPedido(*e).Gravar();
    ExecutarComando(QStringLiteral("update nf set nfsta = 'SA' where nfnum = 4100"));
    ExecutarComando(QStringLiteral("insert into fun (funparcod, funfunccod) values (9834, 1) on conflict (funparcod) do update set funfunccod = 1"));
    // Of the 120 units that came in, 100 are now reserved, so the 120 of this invoice cannot all
    // be taken out again.
    ExecutarComando(QStringLiteral("update est set estqtderes = 100 where estprocod = 98302 and estempparcod = 9830"));
    TServicoExclusaoEntradaPedido x(4100, QStringLiteral("1"), Fornecedor, Empresa, 9834);
    x.Perguntar = [](const QString &) { return true; };
    try {
        x.Excluir();
        ADD_FAILURE();
    } catch (const Excecao &m) {
        EXPECT_TRUE(m.mensagem().contains(QStringLiteral("não possui quantidade disponível"))) << m.mensagem().toStdString();
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfnum = 4100")), 1);
    // The refusal comes with nothing changed: the invoice is still there and the stock keeps its
    // 10 x 12 units.
    EXPECT_EQ(est("estqtde"), Dp("120"));
}

} // namespace

namespace {

// Leaving "Dados do lote": a new lot never before it is saved or cancelled, a lot being
// edited once; nothing held without a lot in work.
TEST_F(EntradaPedidoCompraTest, SaidaDosDadosDoLote)
{
    const QString aviso = QStringLiteral("É necessário gravar ou cancelar as alterações nesse lote.");
    auto e = Digitar();
    EXPECT_TRUE(e->SairDadosLote(false).isEmpty());
    // Typing an unknown lot is what puts a new one in work, and from here on leaving is blocked.
    ASSERT_FALSE(e->ValidarLoteDigitado(0, QStringLiteral("N1"), QStringLiteral("2")));
    EXPECT_EQ(e->SairDadosLote(false), aviso);
    // Asked twice on purpose: a new lot stays blocked at each attempt, whereas an edited one is
    // let go the first time.
    EXPECT_EQ(e->SairDadosLote(false), aviso);
    e->GravarLote(0, QStringLiteral("N1"), QString(), QDate(2031, 1, 1), QStringLiteral("2"));
    EXPECT_TRUE(e->SairDadosLote(false).isEmpty());
    // a lot being edited can be left once
    EXPECT_TRUE(e->SairDadosLote(true).isEmpty());
    EXPECT_EQ(e->SairDadosLote(true), aviso);
    // Saving the edit, which also renames N1 to N2, ends the work on the lot and clears the block.
    e->EditarLote(98302, QStringLiteral("N1"), QStringLiteral("N2"), QString(), QDate(2031, 1, 1));
    EXPECT_TRUE(e->SairDadosLote(false).isEmpty());
    // a cancelled new lot lets the focus go
    ASSERT_FALSE(e->ValidarLoteDigitado(0, QStringLiteral("N3"), QStringLiteral("2")));
    e->CancelarLote();
    EXPECT_TRUE(e->SairDadosLote(false).isEmpty());
}

// An "AJ" adjustment: series "AJ", today's dates, the items' totals as products and invoice
// total, every tax and expense 0.
TEST_F(EntradaPedidoCompraTest, TotaisDoAjuste)
{
    auto e = Digitar();
    ASSERT_FALSE(e->Itens.isEmpty());
    // These start at a value other than 0, so finding 0 afterwards proves that the adjustment
    // cleared them.
    for (const char *c : {"nfvicms", "nfvf", "nfvipi", "nfvodesc"}) e->NF[QLatin1String(c)] = QVariant::fromValue(Dp("3.5"));
    // An older issue date shows that the adjustment really puts today's date in its place.
    e->NF[QStringLiteral("nfdemi")] = hoje.addDays(-5);
    // Starts at zero, the value of a default Decimal, which the last check below also relies on.
    // With one item of half the order the sum is 1 000,00.
    Decimal soma;
    for (const TLinhaNF &i : e->Itens) soma += DecimalLinha(i, "nfivt");
    e->CalcularTotaisAjuste();
    EXPECT_EQ(e->serie(), QStringLiteral("AJ"));
    EXPECT_EQ(e->NF.value(QStringLiteral("nfdemi")).toDate(), hoje);
    EXPECT_EQ(e->NF.value(QStringLiteral("nfdsai")).toDate(), hoje);
    EXPECT_EQ(DecimalLinha(e->NF, "nfvp"), soma);
    EXPECT_EQ(DecimalLinha(e->NF, "nfvc"), soma);
    for (const char *c : {"nfbcicms", "nfvicms", "nfbcicmssub", "nfvicmssub", "nfvf", "nfvs", "nfvodesp", "nfvipi", "nfvodesc"})
        EXPECT_EQ(DecimalLinha(e->NF, c), Decimal()) << c;
}

} // namespace
