// The deletion of an entry invoice: what its save wrote undone in one transaction (stock,
// lots, order, payables, documents, other documents, blind receiving, last entry, a return's
// credit), the refusals that change nothing, and two stations deleting one invoice at once.
#include "EntradaTeste.h"

#include "finance/titles/model/LancamentoTitulosFinanceiro.h"
#include "framework/business/LancamentoTitulos.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ControleTransacao.h"
#include "pricing/RotinasPreco.h"
#include "purchasing/entry/ExclusaoEntrada.h"
#include "purchasing/entry/FormNF.h"
#include "purchasing/entry/GravacaoEntrada.h"
#include "purchasing/entry/LancamentoEntrada.h"
#include "purchasing/entry/PedidoEntrada.h"
#include "support/DireitosTeste.h"
#include "support/RespondedorDialogos.h"
#include "support/OutraEstacaoTeste.h"

#include <QLineEdit>
#include <QPushButton>

#include <QDate>

namespace {

// Takes a literal with a decimal point, such as "0.5", so expected amounts are compared as Decimal
// and not as binary floating point.
Decimal ExDec(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

// Reads one value as trimmed text; `a` fills :0, or :0 onwards when it is a list, as Estado passes
// it.
QString ExTexto(const QString &sql, const QVariant &a = QVariant()) { return ValorTexto(SelecionarValor(sql, a)).trimmed(); }
Decimal ExValor(const QString &sql, const QVariant &a = QVariant()) { return ValorDecimal(SelecionarValor(sql, a)); }

// The columns of est that describe a product's last entry, compared as one set. A column missing
// from this list could keep a wrong value after a deletion without a test noticing. estcustoreal
// is not among them and is checked by itself.
const char *const kColunasUltimaEntradaTeste[] = {
    "estdtultentr", "estnfultentr", "estforparcodultentr", "estserieultentr", "estqtdeultentr", "estvlnfultentr", "estvldescultentr",
    "estvlfreteultentr", "estvlipiultentr", "estvlstultentr", "estvloutrosultentr", "estvloutrosdespfornultentr", "estperccredicmsultentr",
    "estvlcredicmsultentr", "estperccredpiscofinsultentr", "estvlcredpiscofinsultentr"};

// Snapshot of those columns for one product of company 9830, as "column=value" texts. The cast to
// text lets dates, codes and amounts go in one list, and the name in front shows which column
// differs when a comparison fails.
QStringList ExUltimaEntrada(int produto)
{
    QStringList r;
    for (const char *c : kColunasUltimaEntradaTeste)
        r << QLatin1String(c) + QLatin1Char('=') +
                 ValorTexto(SelecionarValor(QStringLiteral("select cast(") + QLatin1String(c) + QStringLiteral(" as text) from est where estprocod = :0 "
                                                                                                          "and estempparcod = 9830"),
                                            produto));
    return r;
}

} // namespace

// Fixture for the deletion tests. Gravar puts an invoice in the database through the real save
// service, LancarLote adds a lot to it where a test needs one, and Excluir runs the deletion and
// records its questions. Tests then compare tables before and after, with Estado where nothing may
// have changed.
class ExclusaoEntradaTest : public EntradaTeste {
public:
    void SetUp() override
    {
        // The base rows come first: the updates below change operations, settings and the order
        // item that it inserts, and would match no row before it.
        EntradaTeste::SetUp();
        RegistrarRotinasPreco();
        // The payables service is installed before a test can call Gravar, whose invoices may have
        // instalments to write.
        DefinirLancamentoTitulos(LancamentoTitulosFinanceiro());
        // Sets up what a full reversal needs. Order 98320 gets the quantities that Gravar
        // invoices, 10 x 12 and 5 x 1, so the invoice takes the whole order. Employee 9834 starts
        // with function 2, which may not delete an updated invoice; tests that need to do so
        // change it to 1 or 16.
        for (const char *sql : {
                 "select f_criar_sequencias_empresa(9830)",
                 "update opnf set opnf_nao_mov_est = 'N', opnfcv = 'S', opnfbloqest = 'S' where opnfcod in (98310, 98316, 98315, 98314)",
                 "update conf set confusaratualizentrada = 'S', confusaautorizacaocpag = 'N', confusaentradacega = 'S' where confempparcod = 9830",
                 // the order: 10 x 12 of 98301 and 5 of 98302
                 "update pci set pciqtde = 10, pcivl = 10, pcimultentr = 12 where pcipccod = 98320",
                 "insert into pci (pcipccod, pcipcempparcod, pciprocod, pciuvecod, pciqtde, pcivlun, pcivl, pcivlunipi, pcimultentr) values "
                 "(98320, 9830, 98302, 98302, 5, 2, 2, 0, 1)",
                 "insert into fun (funparcod, funfunccod) values (9834, 2) on conflict (funparcod) do update set funfunccod = 2",
                 "insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedes) values (98390, 98301, 'P1', current_date, 'LOTE 1')",
                 "insert into cfrete (cfrete_id, cfrete_empparcod, cfrete_conhecimento, cfrete_fornecedor_cod) values (98391, 9830, 4455, 9832)"})
            ExecutarComando(QString::fromUtf8(sql));
        // Made after the rows are in place, for the same employee 9834 whose function the tests
        // change.
        l = std::make_unique<TLancamentoEntrada>(Empresa, 9834);
        // Questions asked while typing or saving are answered yes and messages dropped, so no save
        // waits for a user. The deletion has its own Perguntar.
        l->Perguntar = [](const QString &) { return true; };
        l->Informar = [](const QString &) {};
    }
    // The service is set through a free function and is not tied to this object, so it is taken
    // out before the next test.
    void TearDown() override { DefinirLancamentoTitulos(nullptr); }

    // Sets one field of the invoice header by its column name.
    void h(const char *campo, const QVariant &v) { l->QueryNF.campo(QLatin1String(campo)).definirValor(v); }
    void hd(const char *campo, const char *v) { h(campo, QVariant::fromValue(ExDec(v))); }
    // 10 x 12 of 98301 at 100,00 and 5 x 1 of 98302 at 10,00, with instalments of 40, 40 and 30
    // when the operation makes payables, and an other document with its own payable
    int Gravar(int operacao, int numero, const char *valor1 = "100")
    {
        // Starts a new entry in the shared `l`, so a test may call this several times; the caller
        // gives a different number unless the earlier invoice was deleted.
        DigitarCabecalho(*l, operacao, numero);
        // The items' sum: 110 by default, 70 when valor1 is "60".
        const Decimal total = ExDec(valor1) + ExDec("10");
        // While items are added the header is 20 above their sum, 130 against 110, so neither item
        // makes the sum reach it. The real total replaces it below, before instalments are worked
        // out.
        h("nfvlpro", QVariant::fromValue(total + Decimal(20)));
        h("nfvl", QVariant::fromValue(total + Decimal(20)));
        // 10 packagings of 12 are 120 units, the figure that the stock, order and refusal checks
        // rely on.
        auto a = ItemEntradaTeste(98301, 98301, "10", "12", valor1);
        auto b = ItemEntradaTeste(98302, 98302, "5", "1", "10");
        l->IncluirItemPedido(a);
        l->IncluirItemPedido(b);
        h("nfvlpro", QVariant::fromValue(total));
        h("nfvl", QVariant::fromValue(total));
        if (l->Operacao.geraContas) {
            // The rounded third is used twice and the last instalment takes the rest, so the sum
            // is exact. For 110 that is 36.67, 36.67 and 36.66; for 70 it is 23.33, 23.33 and
            // 23.34.
            const Decimal terco = (total / Decimal(3)).arredondado(2);
            for (int n = 1; n <= 3; ++n) {
                const Decimal v = n < 3 ? terco : total - terco - terco;
                TParcelaDigitada p{QString::number(n), QStringLiteral("9830"), QStringLiteral("BOLETO"), v.paraTextoBR(2, false),
                                   QDate::currentDate().addDays(30 * n).toString(QStringLiteral("dd/MM/yyyy"))};
                QString caixa;
                // EXPECT and not ASSERT, because a fatal assertion needs a function that returns
                // void and this one returns the invoice's code.
                EXPECT_TRUE(l->ValidarParcela(p, caixa)) << caixa.toStdString();
                l->GravarParcela(p);
            }
            const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
            // An other document of 7 from supplier 9832 under the partial expense operation. It is
            // due in 20 days, so it has a due date of its own beside the instalments at 30, 60 and
            // 90.
            l->GravarDespesa({QStringLiteral("98315"), QStringLiteral("9832"), QString::number(numero), QStringLiteral("1"), hoje, hoje, QStringLiteral("0"),
                              QStringLiteral("0"), QStringLiteral("7"), QDate::currentDate().addDays(20).toString(QStringLiteral("dd/MM/yyyy")),
                              QStringLiteral("9830"), QString()});
            // The 7 of the expense is put on the first item, so the items carry the amount of the
            // document just added.
            l->QueryNFI.primeiro();
            l->QueryNFI.editar();
            l->QueryNFI.campo(QStringLiteral("nfivldespnrat")).definirValor(QVariant::fromValue(ExDec("7")));
            // The hook that runs before an item is posted is set aside for this one change and put
            // back after it, so the amount is posted without passing through it and later posts
            // still do.
            const auto antes = l->QueryNFI.antesGravar;
            l->QueryNFI.antesGravar = nullptr;
            l->QueryNFI.gravar();
            l->QueryNFI.antesGravar = antes;
        }
        TServicoGravacaoEntrada s(*l);
        // The order check is connected as the entry would have it, so the saved invoice is really
        // matched against order 98320.
        s.ValidarPedido = [this] { return ValidarEntradaPedidoCompra(*l); };
        return s.Gravar();
    }
    // the lot of 98301 entered with the invoice (as the lot entry writes it)
    void LancarLote(int nfcod)
    {
        // Ties lot 98390 to the invoice: 10 packagings of 12, of which 2 are pending return. The
        // row alone would not move the lot's balances, so the two calls below enter the 10 and the
        // 2 in them; without those the deletion would have nothing to take off.
        ExecutarComando(QStringLiteral("insert into nfilote (nfilotenfcod, nfiloteprocod, nfilotelotecod, nfiloteqtde, nfiloteuvecod, nfiloteuvedes, "
                                       "nfiloteuveun, nfiloteuvemult, nfiloteqtdedevolpend) values (:0, 98301, 98390, 10, 98301, 'FARDO', 'FD', 12, 2)"),
                        nfcod);
        SelecionarValor(QStringLiteral("select f_insert_estlotemv(9830, 98301, 98301, 'FARDO', 'FD', 12, 98390, 'E', 'G', 10, 'T', 'H', 1, 9834)"));
        SelecionarValor(QStringLiteral("select f_insert_estlotependmv(9830, 98301, 98301, 'FARDO', 'FD', 12, 98390, 'E', 'G', 2, 'T', 'H', 1, 9834)"));
    }
    bool Excluir(int nfcod)
    {
        // A new service for each call, as a deletion is bound to one invoice. Questions are
        // answered yes and added to perguntas, so a test can check which were asked. A refusal
        // comes out as an exception; false means that the user said no.
        TServicoExclusaoEntrada s(nfcod);
        s.Perguntar = [this](const QString &t) {
            perguntas << t;
            return true;
        };
        return s.Excluir();
    }
    // what a refused deletion must leave as it was
    QString Estado(int nfcod)
    {
        // Joins status, payables, instalments' documents, other documents, blind receivings, stock
        // and lot movements, blocked quantity and order status in one text. The movement counts
        // cover the whole tables, so the text has meaning only against another taken in the same
        // test. concat_ws leaves out nulls, so a row that vanishes shortens the text and still
        // shows as a difference. The invoice's code is bound five times, once for each
        // placeholder.
        return ExTexto(QStringLiteral("select concat_ws('|', (select nfsta from nf where nfcod = :0), (select count(*) from cpr where cprnfcod = :1), "
                                      "(select count(*) from cde join cpr on cprcod = cdecprpgcprcod where cprnfcod = :2), "
                                      "(select count(*) from nfod where nfodnfcod = :3), (select count(*) from entrcega where entrceganfcod = :4), "
                                      "(select count(*) from estmv), (select count(*) from estlotemv), "
                                      "(select estqtdebloq from est where estprocod = 98301 and estempparcod = 9830), "
                                      "(select pcsta from pc where pccod = 98320))"),
                       QVariantList{nfcod, nfcod, nfcod, nfcod, nfcod});
    }
    // Built in SetUp, not with the fixture, because its constructor runs against the company's
    // rows.
    std::unique_ptr<TLancamentoEntrada> l;
    // Grows with each Excluir of a test and is not cleared between calls.
    QStringList perguntas;
};

TEST_F(ExclusaoEntradaTest, NotaNaoAtualizadaDeUmPedidoDesfazTudoNumaTransacao)
{
    // Known balances to start from: with stock at 0, the reversal has to bring it back to exactly
    // 0.
    ExecutarComando(QStringLiteral("update est set estqtde = 0, estqtdebloq = 0, estqtdecompra = 125 where estempparcod = 9830 and estprocod in (98301, 98302)"));
    const int nfcod = Gravar(OpPedido, 555);
    LancarLote(nfcod);
    // The save must have closed the order, or finding it open after the deletion would prove
    // nothing.
    ASSERT_EQ(ExTexto(QStringLiteral("select pcsta from pc where pccod = 98320")), QStringLiteral("FT"));
    // Both balances are read after the save, so the differences below belong to the deletion
    // alone.
    const Decimal bloqAntes = ExValor(QStringLiteral("select estqtdebloq from est where estprocod = 98301 and estempparcod = 9830"));
    const Decimal compraAntes = ExValor(QStringLiteral("select estqtdecompra from est where estprocod = 98301 and estempparcod = 9830"));
    // More than one, because the other document has a payable of its own beside the invoice's.
    ASSERT_GT(Contar(QStringLiteral("select count(*) from cpr where cprnfcod = :0"), nfcod), 1);
    ASSERT_GT(Contar(QStringLiteral("select count(*) from entrcega where entrceganfcod = :0"), nfcod), 0);
    ASSERT_EQ(Contar(QStringLiteral("select count(*) from nfod where nfodnfcod = :0"), nfcod), 1);

    ASSERT_TRUE(Excluir(nfcod));
    // A single question, since this invoice was not yet updated; an updated one gets a second.
    EXPECT_EQ(perguntas, QStringList{QStringLiteral("Tem certeza que deseja excluir esta nota fiscal?")});
    EXPECT_EQ(ExTexto(QStringLiteral("select nfsta from nf where nfcod = :0"), nfcod), QStringLiteral("EX"));
    // one exit movement per item, of its whole quantity
    EXPECT_EQ(ExTexto(QStringLiteral("select string_agg(estmvprocod || ':' || cast(estmvqtde as numeric(15,2)) || ':' || estmvnatcod, ',' order by estmvprocod) "
                                     "from estmv where estmvhistorico = 'CANCELAMENTO DE ENTRADA DE MERCADORIA'")),
              QStringLiteral("98301:10.00:S,98302:5.00:S"));
    // Movements count packagings and balances count units: the exit of 10.00 above takes 120 from
    // the product.
    EXPECT_EQ(ExValor(QStringLiteral("select estqtde from est where estprocod = 98301 and estempparcod = 9830")), Decimal());
    // the order open again: its quantity back on order, the blocked quantity taken off
    EXPECT_EQ(ExTexto(QStringLiteral("select pcsta from pc where pccod = 98320")), QStringLiteral("AA"));
    EXPECT_EQ(ExValor(QStringLiteral("select estqtdecompra from est where estprocod = 98301 and estempparcod = 9830")) - compraAntes, Decimal(120));
    EXPECT_EQ(bloqAntes - ExValor(QStringLiteral("select estqtdebloq from est where estprocod = 98301 and estempparcod = 9830")), Decimal(120));
    // lots written off, the pending quantity too
    EXPECT_EQ(ExTexto(QStringLiteral("select estloteqtde || '/' || estloteqtdepend from estlote where estlotelotecod = 98390")),
              QStringLiteral("0.0000/0.0000"));
    // The single nfilote row gives two write-offs, matching the two entries that LancarLote made.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estlotemv where estlotemvhistorico = 'BAIXANDO LOTE - EXCLUSÃO DE NOTA DE ENTRADA'")), 2);
    // payables, instalments, documents, other documents and blind receiving gone
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprnfcod = :0"), nfcod), 0);
    // Looks for instalments whose payable is gone, which counting payables alone would miss.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where not exists (select 1 from cpr where cprcod = cprpgcprcod)")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where not exists (select 1 from cde where cdedoccod = doccod) and docempparcod = 9830")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from docs where docsdocempparcod = 9830")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfod where nfodnfcod = :0"), nfcod), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from entrcega where entrceganfcod = :0"), nfcod), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from entrcegai")), 0);
    // the invoice's number is free again
    EXPECT_NO_THROW(Gravar(OpPedido, 555));
}

TEST_F(ExclusaoEntradaTest, RecusasNaoMudamNada)
{
    // Starts stock and blocked quantity at 0 so that the quantities in the cases come from the
    // invoices and the preparations.
    ExecutarComando(QStringLiteral("update est set estqtde = 0, estqtdebloq = 0, estqtdecompra = 125 where estempparcod = 9830 and estprocod in (98301, 98302)"));
    // One refusal: SQL run after the save, with %1 replaced by the invoice's code, and the text
    // expected in the error.
    struct Caso {
        const char *nome;
        QStringList preparo;   // %1: the invoice
        QString mensagem;      // the beginning of the refusal
    };
    // The item's 10 x 12 = 120 units against the 100 that the case leaves in stock with nothing
    // blocked.
    const QString estoque = QStringLiteral(" O produto: 98301 - ARROZ ENTRADA não possui quantidade disponível compatível com a quantidade do item na nota "
                                           "fiscal.\r\n Qtde. a ser excluída: 120\r\n Qtde. disponível em estoque: 100\r\n");
    const QString atualizada = QStringLiteral("update nf set nfsta = 'SA' where nfcod = %1");
    const QString funcao = QStringLiteral("update fun set funfunccod = 16 where funparcod = 9834");
    // Gives ample stock so that a case gets past the quantity check to the refusal it is about.
    const QString livre = QStringLiteral("update est set estqtde = estqtde + 1000 where estempparcod = 9830");
    // The order matters, because changes made by one case remain for the next. The case without
    // the right function comes before the first that sets function 16, and the one that replaces a
    // server function is last, as that function then raises an error for whatever calls it.
    const Caso casos[] = {
        {"excluida", {QStringLiteral("update nf set nfsta = 'EX' where nfcod = %1")}, QStringLiteral("Esta Nota Fiscal já foi excluída!")},
        {"atualizada sem funcao", {atualizada}, QStringLiteral("Esta Nota Fiscal já foi atualizada!")},
        {"sem estoque", {atualizada, funcao, QStringLiteral("update est set estqtdebloq = 0, estqtde = 100 where estempparcod = 9830 and estprocod = 98301")},
         estoque},
        {"conhecimento de frete", {atualizada, funcao, livre, QStringLiteral("update nf set nfconhecfretecod = 98391 where nfcod = %1")},
         QStringLiteral("Essa nota já está presente em um Conhecimento de frete. \r\nConhecimento: 4455 - OUTRO FORNECEDOR SA")},
        {"proprio formulario", {QStringLiteral("update nf set nftipoemissao = 'P' where nfcod = %1")},
         QStringLiteral("Não é possível excluir uma nota impressa em próprio formulário nessa rotina.")},
        {"parcela baixada",
         {QStringLiteral("update doc set docsta = 'BA' where doccod = (select min(cdedoccod) from cde join cpr on cprcod = cdecprpgcprcod "
                         "and cprempparcod = cdecprpgcprempparcod where cprnfcod = %1 and cprmodg = 'NF')")},
         QStringLiteral("Não é possível excluir esta nota fiscal: o título ")},
        {"funcao do servidor falha",
         {QStringLiteral("create or replace function f_tratar_bloqueada(p_empresa integer) returns void language plpgsql as "
                         "$$ begin raise exception 'falha forçada da rotina de estoque'; end; $$")},
         QStringLiteral("falha forçada da rotina de estoque")},
    };
    int numero = 700;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A number of its own for each case, 701 onwards, because a refused invoice stays in force
        // and keeps its number.
        const int nfcod = Gravar(OpPedido, ++numero);
        // Done before the snapshot, so this reopening is not taken for an effect of the deletion.
        ExecutarComando(QStringLiteral("update pc set pcsta = 'AA' where pccod = 98320"));   // the next case invoices it again
        for (const QString &p : c.preparo) ExecutarComando(p.arg(nfcod));
        // Taken after the preparations: what must stay the same is the state that the deletion
        // found.
        const QString antes = Estado(nfcod);
        try {
            Excluir(nfcod);
            ADD_FAILURE() << "deleted";
        } catch (const Excecao &e) {
            // Searches anywhere in the message, so a case can leave out parts that vary, such as
            // the title's number.
            EXPECT_TRUE(e.mensagem().contains(c.mensagem)) << e.mensagem().toStdString();
        }
        EXPECT_EQ(Estado(nfcod), antes);
        // The exception must not leave this station owning a transaction, or the next case would
        // run inside it.
        EXPECT_FALSE(TControleTransacao::Dono());
    }
}

TEST_F(ExclusaoEntradaTest, NotaAtualizadaPedeSegundaPerguntaENaoSaiSemResposta)
{
    const int nfcod = Gravar(OpCusto, 601);
    // Status and function are set directly, so the invoice counts as updated and the employee may
    // delete it; the added stock keeps the quantity check from refusing first.
    ExecutarComando(QStringLiteral("update nf set nfsta = 'SA' where nfcod = :0"), nfcod);
    ExecutarComando(QStringLiteral("update fun set funfunccod = 1 where funparcod = 9834"));
    ExecutarComando(QStringLiteral("update est set estqtde = estqtde + 1000 where estempparcod = 9830"));
    // Made here and not through Excluir, because the answers have to differ from question to
    // question.
    TServicoExclusaoEntrada s(nfcod);
    QStringList feitas;
    s.Perguntar = [&feitas](const QString &t) {
        feitas << t;
        // The list already holds the current question: size 1 answers yes to the first, size 2
        // answers no to the second.
        return feitas.size() < 2;
    };
    const QString antes = Estado(nfcod);
    EXPECT_FALSE(s.Excluir());
    // value(1) gives an empty text if there was no second question, so the test fails here without
    // an index error.
    EXPECT_EQ(feitas.value(1), QStringLiteral("Nota já atualizada!\r\nTem certeza que deseja excluir esta nota fiscal?"));
    EXPECT_EQ(Estado(nfcod), antes);
    // With no callback the deletion goes ahead without asking, and the same service can be run
    // again after a "no".
    s.Perguntar = nullptr;
    EXPECT_TRUE(s.Excluir());
    EXPECT_EQ(ExTexto(QStringLiteral("select nfsta from nf where nfcod = :0"), nfcod), QStringLiteral("EX"));
}

TEST_F(ExclusaoEntradaTest, UltimaEntradaVoltaParaAAnteriorOuZera)
{
    // The three entries have 120 units of 98301 at 60, 90 and 150, so their unit values are 0.50,
    // 0.75 and 1.25 and cannot be confused.
    Gravar(OpCusto, 601, "60");
    const QStringList depoisDaPrimeira = ExUltimaEntrada(98301);
    const int segunda = Gravar(OpCusto, 602, "90");
    const QStringList depoisDaSegunda = ExUltimaEntrada(98301);
    const int terceira = Gravar(OpCusto, 603, "150");
    // The third entry must have changed the columns, or their return to older values could not be
    // seen.
    ASSERT_NE(ExUltimaEntrada(98301), depoisDaSegunda);
    // deleting an older entry keeps the latest one's values
    ASSERT_TRUE(Excluir(segunda));
    const QStringList comTerceira = ExUltimaEntrada(98301);
    ASSERT_TRUE(Excluir(terceira));
    // The second invoice is already deleted, so the values have to skip it and come from the
    // first, 0.50 and not 0.75.
    EXPECT_EQ(ExUltimaEntrada(98301), depoisDaPrimeira);
    EXPECT_NE(comTerceira, depoisDaPrimeira);
    EXPECT_EQ(ExValor(QStringLiteral("select estvlnfultentr from est where estprocod = 98301 and estempparcod = 9830")), ExDec("0.5"));   // 60 / 120

    // the only entry left: the last-entry columns reset
    const int primeira = Contar(QStringLiteral("select nfcod from nf where nfnum = 601 and nfsta <> 'EX'"));
    ASSERT_TRUE(Excluir(primeira));
    // The product starts with a real cost of 2 in the fixture, so a cost of 0 shows a reset and
    // not a return to the initial row. Each condition prints as t, which gives six of them.
    EXPECT_EQ(ExTexto(QStringLiteral("select concat_ws('|', estvlnfultentr = 0, estqtdeultentr = 0, estforparcodultentr = 0, estdtultentr is null, "
                                     "estnfultentr is null, estcustoreal = 0) from est where estprocod = 98301 and estempparcod = 9830")),
              QStringLiteral("t|t|t|t|t|t"));
}

TEST_F(ExclusaoEntradaTest, DevolucaoDeClienteDevolveOCreditoAoValorAnterior)
{
    // Inserts the original invoice 98381 with a credit of 55 and a return of 50 that points to it
    // through nfdevolnfcod. The return is 'SA', hence the change to function 1.
    for (const char *sql :
         {"insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfvlcreddevol, nfopnfcod) values (98381, 9830, 9833, 90, '1', 'FT', 55, 98310)",
          "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nftipoemissao, nfopnfcod, nfvl, nfdevolnfcod) values "
          "(98382, 9830, 9833, 91, '1', 'SA', 'T', 98312, 50, 98381)",
          "update fun set funfunccod = 1 where funparcod = 9834"})
        ExecutarComando(QString::fromUtf8(sql));
    ASSERT_TRUE(Excluir(98382));
    // 55 - 50 = 5: the deletion takes back what the return had added.
    EXPECT_EQ(ExValor(QStringLiteral("select nfvlcreddevol from nf where nfcod = 98381")), Decimal(5));
    // a credit already spent refuses the deletion
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nftipoemissao, nfopnfcod, nfvl, nfdevolnfcod) "
                                   "values (98383, 9830, 9833, 92, '1', 'SA', 'T', 98312, 50, 98381)"));
    // The second return also needs 50, but 5 is left, so the credit would go below zero.
    EXPECT_THROW(Excluir(98383), Excecao);
    EXPECT_EQ(ExTexto(QStringLiteral("select nfsta from nf where nfcod = 98383")), QStringLiteral("SA"));
}

TEST_F(ExclusaoEntradaTest, DuasEstacoesExcluemAMesmaNotaUmaVez)
{
    ExecutarComando(QStringLiteral("update est set estqtde = 0, estqtdebloq = 0 where estempparcod = 9830 and estprocod in (98301, 98302)"));
    const int nfcod = Gravar(OpPedido, 556);
    // Counted after the save and before the deletion, so a single extra movement or missing
    // payable shows up.
    const int movimentos = Contar(QStringLiteral("select count(*) from estmv"));
    const int titulos = Contar(QStringLiteral("select count(*) from cpr where cprnfcod = :0"), nfcod);
    // the other station deletes it first and holds its transaction open
    TOutraEstacaoTeste outra(QStringLiteral("estacao2"), QStringList{QStringLiteral("update nf set nfsta = 'EX' where nfcod = ") + QString::number(nfcod)});
    try {
        Excluir(nfcod);
        ADD_FAILURE() << "reversed twice";
    } catch (const Excecao &e) {
        // The whole message is compared: the refusal must be the ordinary one for a deleted
        // invoice, not a database error about the lock.
        EXPECT_EQ(e.mensagem(), QStringLiteral("Esta Nota Fiscal já foi excluída!"));
    }
    // Ends the other transaction before the final counts.
    outra.concluir();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv")), movimentos);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprnfcod = :0"), nfcod), titulos);
}

TEST_F(ExclusaoEntradaTest, ExcluirDaJanelaPerguntaInformaEEsvazia)
{
    // The responder is a single shared object, so answers and texts left by an earlier test are
    // cleared first.
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    UsuarioLogado = QStringLiteral("entrada98");
    ExecutarComando(QStringLiteral("insert into usu (usulogin, ususenha, usufunparcod) values ('entrada98', '', 9834) on conflict do nothing"));
    DarDireitos(UsuarioLogado, QStringLiteral("formnf"), true, true, true);
    // The window's button reaches the deletion through this registered action; the one set here is
    // the version that asks and informs by dialog.
    DefinirAcaoEntrada(QStringLiteral("excluir"), [](int nfcod) { ExcluirNotaEntradaComMensagens(nfcod, TFormNF::TituloPainel); });
    const int nfcod = Gravar(OpCusto, 611);
    auto *f = new TFormNF;
    f->definirChaveMenu(QStringLiteral("formnf"));
    f->show();
    f->CarregarNota(nfcod);
    // Fatal, because the clicks below mean nothing if the window did not load this invoice.
    ASSERT_EQ(f->DBEditNFNum->text(), QStringLiteral("611"));
    // a "No" changes nothing
    r.responder(QStringLiteral("Não"));
    f->tbExcluir->click();
    // Still 'NA' and still on screen: a "no" neither writes nor empties the window.
    EXPECT_EQ(ExTexto(QStringLiteral("select nfsta from nf where nfcod = :0"), nfcod), QStringLiteral("NA"));
    EXPECT_EQ(f->DBEditNFNum->text(), QStringLiteral("611"));
    // Two answers for one click: the question, then the message that the invoice was deleted.
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    f->tbExcluir->click();
    // Index 0 is the question refused before, so index 1 is the one asked by the second click.
    EXPECT_TRUE(r.textos().value(1).endsWith(QStringLiteral("Tem certeza que deseja excluir esta nota fiscal?"))) << r.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Nota Excluída."))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(ExTexto(QStringLiteral("select nfsta from nf where nfcod = :0"), nfcod), QStringLiteral("EX"));
    EXPECT_TRUE(f->DBEditNFNum->text().isEmpty());
    // No dialog without an answer and, below, no answer left over: together they show that the two
    // clicks opened exactly three dialogs.
    EXPECT_EQ(r.naoEsperados(), 0) << r.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(r.pendentes(), 0);
    f->close();
}

TEST_F(ExclusaoEntradaTest, MovimentosConformeAOperacao)
{
    // Type 'EF' with opnf_nao_mov_est 'N': its flag would let stock move, so the absence of
    // movements has to come from the type. Operation 98311, set to 'S' below, is the opposite
    // case, where the flag decides.
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta, opnfnat, opnftopnfcod, opnfcpr, opnfcped, opnfcv, opnftipoemissaonf, "
                                   "opnfsit, opnf_nao_mov_est) values (98319, 'ENTRADA FUTURA', 'G', 'E', 'EF', 'N', 'N', 'N', 'T', 'A', 'N')"));
    // Enough stock in each product for the item's 10 units, so quantity plays no part in the
    // result.
    ExecutarComando(QStringLiteral("update est set estqtde = 1000 where estempparcod = 9830"));
    ExecutarComando(QStringLiteral("update opnf set opnf_nao_mov_est = 'S' where opnfcod = 98311"));
    struct Caso {
        const char *nome;
        int operacao;
        const char *movimentos;   // the exit movements of the deletion: kind:quantity
    };
    // For the first case, an item of 10 with 2 pending must leave by 10 under the operation's own
    // 'GC' and by 2 under 'PEND'. The pending part is in addition to the 10, not taken out of it
    // as 8 and 2.
    const Caso casos[] = {
        {"pendente de 2 ao lado da quantidade inteira", OpCusto, "GC:10.00,PEND:2.00"},
        {"entrada futura nao movimenta", 98319, ""},
        {"operacao que nao movimenta estoque", OpContabil, ""},
    };
    int nfcod = 98600;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ++nfcod;
        // The invoice is inserted directly, not through Gravar, so the same item can be given to
        // each operation. The code also serves as the invoice number, which keeps it unique.
        ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, nfdtemi, nfcadhorario) "
                                       "values (:0, 9830, 9831, :1, '1', :2, 'NA', 'T', current_date, localtimestamp)"),
                        {nfcod, nfcod, c.operacao});
        // One item of 98302 with multiplier 1, so packagings and units are the same figure.
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfiseq, nfiprocod, nfiuvecod, nfiuvedes, nfiuveun, "
                                       "nfiuvemult, nfiqtde, nfiqtdedevolpend, nfivl) values (:0, 9830, 9831, 1, 98302, 98302, 'UNIDADE', 'UN', 1, 10, 2, 100)"),
                        nfcod);
        // A payable is added whatever the operation, to show that payables go even when no stock
        // moves.
        ExecutarComando(QStringLiteral("insert into cpr (cprempparcod, cprtipo, cprmodg, cprnfcod) values (9830, 'CPF', 'NF', :0)"), nfcod);
        ASSERT_TRUE(Excluir(nfcod));
        // string_agg over no rows is null; coalesce turns it into the empty text that the cases
        // without movements expect. Sorting by kind puts GC before PEND.
        EXPECT_EQ(ExTexto(QStringLiteral("select coalesce(string_agg(estmvesp || ':' || cast(estmvqtde as numeric(15,2)), ',' order by estmvesp), '') "
                                         "from estmv where estmvdoccod = :0 and estmvnatcod = 'S'"),
                          nfcod),
                  QString::fromLatin1(c.movimentos));
        // Without movements the deletion must still be complete: status changed and payable
        // removed.
        EXPECT_EQ(ExTexto(QStringLiteral("select nfsta from nf where nfcod = :0"), nfcod), QStringLiteral("EX"));
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprnfcod = :0"), nfcod), 0);
    }
}
