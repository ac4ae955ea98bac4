// The update of saved entries: the weighted average, the stock assignments by operation, the
// refusals before anything is written, the costs to every company only, and one invoice
// released by two users at once.
#include "EntradaTeste.h"

#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/business/CalculoPreco.h"
#include "pricing/RotinasPreco.h"
#include "purchasing/entry/AtualizacaoEntrada.h"
#include "support/OutraEstacaoTeste.h"

namespace {

Decimal Da(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

} // namespace

// A test sets the operation and the stock row, saves an entry with Nota, releases it with
// Atualizar and reads the result with est. Nota inserts only the invoice and its item, so a test
// that counts the entry as already moved in must include its quantity in estqtde itself.
class AtualizacaoEntradaTest : public EntradaTeste {
public:
    // a saved entry (nfcod) of the operation with one item of 98301: quantity x multiplier,
    // the line's purchase and real cost
    int Nota(int nfcod, int operacao, const char *qtde, const char *mult, const char *custo, const char *status = "NA")
    {
        ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtemi, nfcadhorario) "
                                       "values (:0, 9830, 9831, :1, '1', :2, :3, current_date, localtimestamp)"),
                        {nfcod, nfcod, operacao, QString::fromLatin1(status)});
        // custo is stored for the whole line, as value, purchase cost and real cost alike: "70"
        // with quantity 10 means a unit cost of 7. The invoice number repeats nfcod, so one
        // distinct code is enough to tell invoices apart.
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod, "
                                       "nfiqtde, nfiuvemult, nfivlunit, nfivl, nficustocompra, nficustoreal, nficadhorario) "
                                       "values (:0, 9830, 9831, :1, '1', 1, 98301, 98301, :2, :3, 0, :4, :5, :6, localtimestamp)"),
                        {nfcod, nfcod, QVariant::fromValue(Da(qtde)), QVariant::fromValue(Da(mult)), QVariant::fromValue(Da(custo)),
                         QVariant::fromValue(Da(custo)), QVariant::fromValue(Da(custo))});
        return nfcod;
    }
    // Releases one invoice through a new service. The operation's type is read from the table at
    // this moment, so a test must change opnf before calling it; with somenteNA the service leaves
    // alone an invoice that is no longer waiting for its update.
    void Atualizar(int nfcod, int operacao, bool custos = true, bool somenteNA = false)
    {
        TServicoAtualizacaoEntrada s(Empresa);
        s.SomenteNaoAtualizadas = somenteNA;
        s.AdicionarNota({nfcod, nfcod, QStringLiteral("1"), Fornecedor, operacao,
                         ValorTexto(SelecionarValor(QStringLiteral("select opnftopnfcod from opnf where opnfcod = :0"), operacao)).trimmed(), TNFEInfo()});
        s.Atualizar(custos, true);
    }
    // The column name is joined into the statement, so pass only a literal column of est. Where a
    // test must tell null from zero it counts rows with "is null" instead of using this.
    Decimal est(const char *coluna, int empresa = Empresa)
    {
        return ValorDecimal(SelecionarValor(QStringLiteral("select ") + QLatin1String(coluna) + QStringLiteral(" from est where estprocod = 98301 and estempparcod = :0"),
                                            empresa));
    }
};

TEST_F(AtualizacaoEntradaTest, CustoMedioPonderado)
{
    // The average is (stock x cost + entry x entry cost) / (stock + entry): (10 x 5 + 10 x 7) / 20
    // = 6. When the quantities cancel out the divisor becomes 1, so the result is then the bare
    // numerator and not an average.
    const struct {
        const char *estoque, *custo, *entrada, *custoEntrada, *medio;
    } casos[] = {
        {"10", "5", "10", "7", "6"},          // half and half
        {"0", "5", "0", "7", "0"},            // E + N = 0 divides by 1
        {"3", "2", "-3", "1", "3"},           // E + N = 0: 3 x 2 - 3 x 1
        {"3", "1", "0", "0", "1"},            // an entry of nothing keeps the cost
        {"2", "1", "1", "2", "1.3333"},       // 4 places, half away from zero
    };
    for (const auto &c : casos)
        EXPECT_EQ(TPoliticaCustoMedio(Da(c.estoque), Da(c.custo)).CalcularCustoMedio(Da(c.entrada), Da(c.custoEntrada)), Da(c.medio)) << c.estoque;
}

TEST_F(AtualizacaoEntradaTest, EstoqueECustosPorOperacao)
{
    struct Caso {
        const char *nome;
        const char *operacao;     // statement on operation 98316 before the update
        const char *qtde, *custo;
        bool custos;
        // An empty medio means that the average must still be null after the update, not that it
        // is left unchecked.
        const char *bloqueado, *custoCompra, *medio;
        bool ultimaCompra;
    };
    // Every case starts from 20 in stock, 10 of it blocked, at cost 5. A release takes the entry's
    // 10 off the blocked quantity, leaving 0. For the accounting operation ("C") nothing is
    // unblocked and the last cost stays 5, but the average becomes (20 x 5 + 10 x 7) / 30 =
    // 5.6667. A bonus is unblocked even when its operation blocks stock, though it does not count
    // as a last purchase.
    const Caso casos[] = {
        // stock 10 at 5,0000 plus the entry's 10 at 7,0000 already moved in: average 6,0000
        {"compra liberada", "update opnf set opnfbloqest = 'N' where opnfcod = 98316", "10", "70", true, "0", "7", "6", true},
        {"quantidade zero não escreve custo unitário", "update opnf set opnfbloqest = 'N' where opnfcod = 98316", "0", "0", true, "10", "5", "5", true},
        {"bonificação com estoque bloqueado", "update opnf set opnftopnfcod = 'BO', opnfbloqest = 'S' where opnfcod = 98316", "10", "70", true, "0", "7", "6",
         false},
        {"bloqueado sem bonificação fica bloqueado", "update opnf set opnfbloqest = 'S' where opnfcod = 98316", "10", "70", true, "10", "7", "6", false},
        // the stock quantity was not moved by a "C" entry: 20 at 5 plus 10 at 7
        {"contábil só grava as médias", "update opnf set opnfsta = 'C' where opnfcod = 98316", "10", "70", true, "10", "5", "5.6667", false},
        {"contábil sem custos não grava nada", "update opnf set opnfsta = 'C' where opnfcod = 98316", "10", "70", false, "10", "5", "", false},
    };
    int nfcod = 99000;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // The invoices of earlier cases remain in the table, so each case needs a code of its own.
        ++nfcod;
        // The operation goes back to a common state before the case's own statement changes it;
        // without this the 'BO' or 'S' of one case would carry over into the next.
        ExecutarComando(QStringLiteral("update opnf set opnfsta = 'GC', opnftopnfcod = 'CO', opnfcv = 'S', opnf_nao_mov_est = 'N' where opnfcod = 98316"));
        ExecutarComando(QString::fromLatin1(c.operacao));
        // The average and the last purchase date are cleared, so a value found afterwards can only
        // come from this case's update.
        ExecutarComando(QStringLiteral("update est set estqtde = 20, estqtdebloq = 10, estcustocompra = 5, estcustoreal = 5, estcustocompramedio = null, "
                                       "estdtultcompra = null where estempparcod = 9830 and estprocod = 98301"));
        Nota(nfcod, OpCusto, c.qtde, "1", c.custo);
        Atualizar(nfcod, OpCusto, c.custos);
        // The invoice ends as 'SA' in every case, even where no cost and no stock quantity is
        // written.
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod = :0"), nfcod)), QStringLiteral("SA"));
        EXPECT_EQ(est("estqtdebloq"), Da(c.bloqueado));
        EXPECT_EQ(est("estcustocompra"), Da(c.custoCompra));
        if (*c.medio) EXPECT_EQ(est("estcustocompramedio"), Da(c.medio));
        else EXPECT_EQ(Contar(QStringLiteral("select count(*) from est where estprocod = 98301 and estempparcod = 9830 and estcustocompramedio is null")), 1);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from est where estprocod = 98301 and estempparcod = 9830 and estdtultcompra is not null")) == 1,
                  c.ultimaCompra);
    }
}

TEST_F(AtualizacaoEntradaTest, CustosATodasAsEmpresasSoOsCustos)
{
    ExecutarComando(QStringLiteral("update conf set conf_atualiza_custo_empresas = 'S' where confempparcod = 9830"));
    ExecutarComando(QStringLiteral("update opnf set opnfbloqest = 'N', opnfcv = 'S', opnf_nao_mov_est = 'N' where opnfcod = 98316"));
    // The other company starts with a blocked quantity of 4 and a cost of 1, both different from
    // what the entry would write, so a change to either is visible.
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estqtdebloq, estcustocompra) values (9831, 98301, 0, 4, 1)"));
    ExecutarComando(QStringLiteral("update est set estqtde = 10, estqtdebloq = 10 where estempparcod = 9830 and estprocod = 98301"));
    Atualizar(Nota(99100, OpCusto, "10", "1", "70"), OpCusto);
    EXPECT_EQ(est("estqtdebloq"), Da("0"));
    EXPECT_EQ(est("estqtdebloq", 9831), Da("4"));          // the other company's blocked stock untouched
    EXPECT_EQ(est("estcustocompra", 9831), Da("7"));       // its cost written
    // The last purchase date, like the blocked quantity, belongs to the company of the entry; only
    // the cost is spread.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from est where estprocod = 98301 and estempparcod = 9831 and estdtultcompra is null")), 1);
}

// one product on two invoices released together: each invoice's average starts from the cost
// the one before left, the blocked stock is released by both and the last entry is the second's
TEST_F(AtualizacaoEntradaTest, MesmoProdutoEmDuasNotasDaMesmaLiberacao)
{
    ExecutarComando(QStringLiteral("update opnf set opnfsta = 'GC', opnftopnfcod = 'CO', opnfcv = 'S', opnf_nao_mov_est = 'N', opnfbloqest = 'N' "
                                   "where opnfcod = 98316"));
    // The 25 in stock are 10 from before plus the 10 and 5 of the two invoices, and the blocked 15
    // is exactly those two entries.
    ExecutarComando(QStringLiteral("update est set estqtde = 25, estqtdebloq = 15, estcustocompra = 5, estcustoreal = 5 "
                                   "where estempparcod = 9830 and estprocod = 98301"));
    TServicoAtualizacaoEntrada s(Empresa);
    // A braced list is evaluated from left to right, so 99201 is saved and added first. The order
    // matters: the second invoice must find the cost the first one left and supply the last
    // entry's data.
    for (const int nfcod : {Nota(99201, OpCusto, "10", "1", "70"), Nota(99202, OpCusto, "5", "1", "45")})
        s.AdicionarNota({nfcod, nfcod, QStringLiteral("1"), Fornecedor, OpCusto, QStringLiteral("CO"), TNFEInfo()});
    s.Atualizar(true, true);
    EXPECT_EQ(est("estqtdebloq"), Da("0"));
    EXPECT_EQ(est("estcustocompra"), Da("9"));
    // Had the second invoice started from the original cost of 5, the result would be (20 x 5 + 5
    // x 9) / 25 = 5.8.
    EXPECT_EQ(est("estcustocompramedio"), Da("7.4"));   // (20 x 7 + 5 x 9) / 25: 7 the first invoice's unit cost
    EXPECT_EQ(est("estqtdeultentr"), Da("5"));
    EXPECT_EQ(est("estnfultentr"), Da("99202"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfcod in (99201, 99202) and nfsta = 'SA'")), 2);
}

TEST_F(AtualizacaoEntradaTest, RecusasAntesDeGravar)
{
    ExecutarComando(QStringLiteral("update opnf set opnfbloqest = 'N' where opnfcod = 98316"));
    // With lot control on, the lots of an item have to cover its quantity; the insert into nfilote
    // below gives only 6 of the 10 units, which is what gets the first invoice refused.
    ExecutarComando(QStringLiteral("update est set estqtdebloq = 10, estusacontrolelote = 'S' where estempparcod = 9830 and estprocod = 98301"));
    const int lotes = Nota(99201, OpCusto, "10", "1", "70");
    ExecutarComando(QStringLiteral("insert into lote (lotecod, loteprocod, lotedes, lotepartida, lotedtfab) values (99201, 98301, 'L1', 'L1', current_date) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into nfilote (nfilotenfcod, nfiloteprocod, nfiloteuvecod, nfilotelotecod, nfiloteqtde) values (:0, 98301, 98301, 99201, 6)"),
                    lotes);
    // a transfer whose outgoing invoice was not sent
    ExecutarComando(QStringLiteral("update conf set conf_usa_nfe = 'S' where confempparcod = 9830"));
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta, opnfnat, opnftopnfcod, opnfesp, opnfcv) values (98318, 'TRANSFERENCIA', 'GC', 'E', 'TF', 'NF', 'N')"));
    const int transferencia = Nota(99202, 98318, "1", "1", "1");
    // The transfer's single unit is fully covered by a lot, so the lot check lets it through and
    // the refusal comes from the transfer check.
    ExecutarComando(QStringLiteral("insert into nfilote (nfilotenfcod, nfiloteprocod, nfiloteuvecod, nfilotelotecod, nfiloteqtde) values (:0, 98301, 98301, 99201, 1)"),
                    transferencia);
    const struct {
        int nota, operacao;
        QString inicio;
    } casos[] = {{lotes, OpCusto, TServicoAtualizacaoEntrada::MensagemLotes()}, {transferencia, 98318, TServicoAtualizacaoEntrada::MensagemTransferencias()}};
    for (const auto &c : casos) {
        // The exception is caught by hand because its text matters too: it starts with the reason
        // and ends, after an empty line, with the number of the refused invoice.
        try {
            Atualizar(c.nota, c.operacao);
            ADD_FAILURE() << c.nota;
        } catch (const Excecao &e) {
            EXPECT_TRUE(e.mensagem().startsWith(c.inicio)) << e.mensagem().toStdString();
            EXPECT_TRUE(e.mensagem().endsWith(QStringLiteral("\r\n\r\n") + QString::number(c.nota))) << e.mensagem().toStdString();
        }
        // The invoice keeps 'NA' and, after both refusals, the blocked quantity is still 10: the
        // checks run before the first write.
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod = :0"), c.nota)), QStringLiteral("NA"));
    }
    EXPECT_EQ(est("estqtdebloq"), Da("10"));
}

TEST_F(AtualizacaoEntradaTest, DuasLiberacoesDaMesmaNota)
{
    ExecutarComando(QStringLiteral("update opnf set opnfbloqest = 'N', opnfcv = 'N' where opnfcod = 98316"));
    ExecutarComando(QStringLiteral("update est set estqtdebloq = 10 where estempparcod = 9830 and estprocod = 98301"));
    const int nfcod = Nota(99300, OpCusto, "10", "1", "70");
    // another user releases it and has not committed yet
    TOutraEstacaoTeste outra(QStringLiteral("usuario2"),
                             {"select nfsta from nf where nfcod = 99300 for update",
                              "update est set estqtdebloq = estqtdebloq - 10 where estempparcod = 9830 and estprocod = 98301",
                              "update nf set nfsta = 'SA' where nfcod = 99300"});
    // The last argument restricts the release to invoices not yet updated. Once the other user's
    // 'SA' counts, nothing may be subtracted again: the blocked quantity goes from 10 to 0 once,
    // where two subtractions would give -10.
    Atualizar(nfcod, OpCusto, true, true);
    outra.concluir();
    EXPECT_EQ(est("estqtdebloq"), Da("0"));
}

TEST_F(AtualizacaoEntradaTest, PrecosFuturosDosLivrosDaEmpresa)
{
    // The price calculation has to be registered before it is used, here by the expected value
    // further down, which goes through CalcularPoliticaPrecoRegistrada.
    RegistrarRotinasPreco();
    // Both books hold the product with the same prices, margin and commission, but 983 belongs to
    // company 9830 and 984 to 9999, so only the first may change. The city is inserted before the
    // company's record points to it.
    for (const char *sql : {"update conf set confusaratualizprecofuturo = 'S' where confempparcod = 9830",
                            "insert into mun (muncod, mundes, munufsigla) values (98300, 'CAMPINAS', 'SP') on conflict do nothing",
                            "update par set parmuncod = 98300 where parcod = 9830",
                            "insert into lp (lpcod, lpdes, lpuf, lpempparcod, lppercfrete) values (983, 'TABELA ENTRADA', 'SP', 9830, 2), "
                            "(984, 'OUTRA EMPRESA', 'SP', 9999, 0)",
                            "insert into preco (precoprocod, precolpcod, precovlvendaatual, precovlvendafuturo, precomargideal, precoperccom) values "
                            "(98301, 983, 30, 30, 20, 3), (98301, 984, 30, 30, 20, 3)",
                            "update est set estcustoreal = 15 where estempparcod = 9830 and estprocod = 98301",
                            "update opnf set opnfcv = 'N' where opnfcod = 98316"})
        ExecutarComando(QString::fromLatin1(sql));
    Atualizar(Nota(99400, OpCusto, "1", "1", "15"), OpCusto);
    // The expected price comes from the same registered calculation, fed with the values inserted
    // above: margin 20, commission 3, freight 2 and cost 15. If one of them changes there it must
    // change here. The PIS and COFINS rates are not set by this test and must match those the
    // update finds.
    TEntradaPoliticaPreco e;
    e.CustoContabil = Da("15");
    e.MargemIdeal = Da("20");
    e.PercComissao = Da("3");
    e.PercFrete = Da("2");
    e.AliqPIS = Da("1.65");
    e.AliqCOFINS = Da("7.6");
    e.PrecoFuturo = Da("30");
    e.PrecoAtual = Da("30");
    const Decimal ideal = CalcularPoliticaPrecoRegistrada(e).PrecoIdeal.arredondadoPar(4);
    // The starting price is 30 as well, so an ideal price of 30 would let the next check pass
    // without anything having been written.
    EXPECT_NE(ideal, Da("30"));
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select precovlvendafuturo from preco where precoprocod = 98301 and precolpcod = 983"))), ideal);
    // a book of another company is left as it was
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select precovlvendafuturo from preco where precoprocod = 98301 and precolpcod = 984"))), Da("30"));
}
