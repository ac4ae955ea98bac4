// The save of a typed entry: one transaction with header, items, stock movements and stock
// rows, the payable title and its documents, the expense payables, the order invoiced, the
// suggestions, the entry update and the blind receiving; nothing left of a failed save; one
// supplier invoice saved by two stations at once.
#include "EntradaTeste.h"

#include "finance/titles/model/LancamentoTitulosFinanceiro.h"
#include "framework/business/CalculoPreco.h"
#include "framework/business/LancamentoTitulos.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ControleTransacao.h"
#include "pricing/RotinasPreco.h"
#include "purchasing/entry/EntradaCega.h"
#include "purchasing/entry/GravacaoEntrada.h"
#include "purchasing/entry/LancamentoEntrada.h"
#include "purchasing/entry/PedidoEntrada.h"
#include "purchasing/entry/SugestaoPreco.h"
#include "support/OutraEstacaoTeste.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

namespace {

// Expected amounts are written as text and parsed into Decimal, so 0.8333 or 43.33 is exact when
// compared with a database column.
Decimal Dg(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

// Formats a date the way the typed instalments and expense documents receive it, as day/month/year
// text and not as a QDate.
QString Data(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

} // namespace

// The fixture holds one entry window in `l`, the answers to its questions and helpers that type
// and save a standard entry. A test usually calls Digitar and then Gravar. Some replace `l` with a
// new window to play a second entry, so the helpers reach it through the fixture at the time of
// the call.
class GravacaoEntradaTest : public EntradaTeste {
public:
    void SetUp() override
    {
        EntradaTeste::SetUp();
        RegistrarRotinasPreco();
        // The titles service is registered globally, and TearDown takes it out again so that it
        // does not stay behind for tests that do not use it.
        DefinirLancamentoTitulos(LancamentoTitulosFinanceiro());
        // These rows fix the starting point the tests vary from: entries are updated apart from
        // the save, payables need no approval, blind receiving is off, and the operations move and
        // block stock.
        for (const char *sql : {
                 "select f_criar_sequencias_empresa(9830)",
                 // the order operation moves stock, keeps last entries and costs
                 "update opnf set opnf_nao_mov_est = 'N', opnfcv = 'S', opnfbloqest = 'S' where opnfcod in (98310, 98316, 98315, 98314)",
                 "update conf set confusaratualizentrada = 'S', confusaautorizacaocpag = 'N', confusaentradacega = 'N' where confempparcod = 9830",
                 // the order: 10 x 12 of 98301 at 10,00 and 5 of 98302 at 2,00; three instalments of 40, 40, 40
                 "update pci set pciqtde = 10, pcivl = 10 where pcipccod = 98320",
                 "insert into pci (pcipccod, pcipcempparcod, pciprocod, pciuvecod, pciqtde, pcivlun, pcivl, pcivlunipi) values "
                 "(98320, 9830, 98302, 98302, 5, 2, 2, 0)",
                 "insert into est (estempparcod, estprocod, estqtde, estcustocompra, estcustoreal) values (9831, 98301, 0, 0, 0) on conflict do nothing"})
            ExecutarComando(QString::fromUtf8(sql));
        // The window is created after the statements, so whatever it loads while opening comes
        // from the adjusted company, operations and order.
        l = novoLancamento();
    }
    // a station's entry window, with its questions answered by the fixture
    std::unique_ptr<TLancamentoEntrada> novoLancamento()
    {
        auto n = std::make_unique<TLancamentoEntrada>(Empresa, 9834);
        // The callback captures the fixture and not the window, so it keeps working when a test
        // swaps `l`. Each question is recorded, then takes the next answer of `respostas`, or
        // `resposta` once that list is empty.
        n->Perguntar = [this](const QString &t) {
            perguntas << t;
            return respostas.isEmpty() ? resposta : respostas.takeFirst();
        };
        n->Informar = [this](const QString &t) { avisos << t; };
        return n;
    }
    void TearDown() override { DefinirLancamentoTitulos(nullptr); }

    // Writes a header field straight into the entry's dataset by its column name; the variant
    // below does the same with a decimal amount given as text.
    void h(const char *campo, const QVariant &v) { l->QueryNF.campo(QLatin1String(campo)).definirValor(v); }
    void hd(const char *campo, const char *v) { h(campo, QVariant::fromValue(Dg(v))); }
    void Parcela(int n, const char *valor, int dias)
    {
        TParcelaDigitada p{QString::number(n), QStringLiteral("9830"), QStringLiteral("BOLETO"), QString::fromLatin1(valor),
                           Data(QDate::currentDate().addDays(dias))};
        QString caixa;
        // The instalment goes through the window's own validation before it is stored. A failed
        // ASSERT leaves this helper only, so the test goes on without that instalment and shows
        // further failures.
        ASSERT_TRUE(l->ValidarParcela(p, caixa)) << caixa.toStdString();
        l->GravarParcela(p);
    }
    // an entry of the operation: 10 x 12 of 98301 at 120,00 and 5 x 1 of 98302 at 10,00; three
    // instalments (43,33 + 43,33 + 43,34) matching the order's when it has them
    void Digitar(int operacao, int numero = 555)
    {
        DigitarCabecalho(*l, operacao, numero);
        hd("nfvlpro", "130");
        hd("nfvl", "130");
        // Ten packages of 12 make 120 units worth 100,00, or 0,8333 a unit, and the five units of
        // 98302 are worth 2,00 each. The stock and cost checks of the tests are worked out from
        // these figures.
        auto a = ItemEntradaTeste(98301, 98301, "10", "12", "100");
        auto b = ItemEntradaTeste(98302, 98302, "5", "1", "10");
        l->IncluirItemPedido(a);
        l->IncluirItemPedido(b);
        // a freight bill spread over the items
        hd("nfvlpro", "110");
        hd("nfvl", "110");
        // Only an operation that raises payables gets instalments. They are 40 + 40 + 30 = 110,
        // equal to the invoice total set just above, and the tests that need an agreeing order
        // give it the same three values.
        if (l->Operacao.geraContas) {
            Parcela(1, "40", 30);
            Parcela(2, "40", 60);
            Parcela(3, "30", 90);
        }
    }
    // Builds a new saving service for each attempt, so a retry after a failure carries nothing
    // over from the earlier service. The hook makes the order comparison part of the save. The
    // result is the invoice's code, and a refusal comes out as an Excecao.
    int Gravar()
    {
        TServicoGravacaoEntrada s(*l);
        s.ValidarPedido = [this] { return ValidarEntradaPedidoCompra(*l); };
        return s.Gravar();
    }
    // Owned by the fixture and replaced by some tests while they run. The saving service holds a
    // reference to the object, so it must not outlive a swap.
    std::unique_ptr<TLancamentoEntrada> l;
    QStringList perguntas, avisos;
    bool resposta = true;
    QList<bool> respostas;   // answers taken in turn before `resposta`
};

// Follows a purchase that agrees with its order and checks what one save leaves in the invoice,
// stock, order, payables and expense tables. The order is prepared first with matching
// instalments, because a pending difference would raise a question.
TEST_F(GravacaoEntradaTest, CompraComPedidoGravaTudoNumaTransacao)
{
    ExecutarComando(QStringLiteral("insert into pcpg (pcpgpcempparcod, pcpgpccod, pcpgcod, pcpgvl, pcpgtccod, pcpgdtvenc) values "
                                   "(9830, 98320, 1, 40, 9830, current_date + 30), (9830, 98320, 2, 40, 9830, current_date + 60), "
                                   "(9830, 98320, 3, 30, 9830, current_date + 90)"));
    // Stock starts from zero with 125 on order, which is 120 units of 98301 plus 5 of 98302. After
    // the save the same 125 must have moved from on order to blocked.
    ExecutarComando(QStringLiteral("update est set estqtde = 0, estqtdebloq = 0, estqtdecompra = 125 where estempparcod = 9830 and estprocod in (98301, 98302)"));
    Digitar(OpPedido);
    // an other document whose operation raises titles
    l->GravarDespesa({QStringLiteral("98315"), QStringLiteral("9832"), QStringLiteral("88"), QStringLiteral("1"), Data(QDate::currentDate()),
                      Data(QDate::currentDate()), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("7"), Data(QDate::currentDate().addDays(20)),
                      QStringLiteral("9830"), QString()});
    // The 7,00 of the expense document is written directly on the first item. The dataset's
    // before-save hook is taken off for this one write, so its rules do not run on the edit, and
    // is put back for the save being tested.
    l->QueryNFI.primeiro();
    l->QueryNFI.editar();
    l->QueryNFI.campo(QStringLiteral("nfivldespnrat")).definirValor(QVariant::fromValue(Dg("7")));
    const auto antes = l->QueryNFI.antesGravar;
    l->QueryNFI.antesGravar = nullptr;
    l->QueryNFI.gravar();
    l->QueryNFI.antesGravar = antes;

    const int nfcod = Gravar();
    ASSERT_GT(nfcod, 0);
    // The last line of the comparison report is its verdict, so this also shows that the order
    // comparison ran as part of the save.
    EXPECT_EQ(l->MemoValidacao.last(), QStringLiteral("ENTRADA CONFERE COM PEDIDO DE COMPRA!"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod = :0"), nfcod)), QStringLiteral("NA"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfi where nfinfcod = :0"), nfcod), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvempparcod = 9830 and estmvnatcod = 'E'")), 2);
    auto e = AbrirConsulta(QStringLiteral("select estprocod, estqtde, estqtdebloq, estqtdecompra, estqtdeultentr, estvlnfultentr, estnfultentr "
                                          "from est where estempparcod = 9830 and estprocod in (98301, 98302) order by estprocod"));
    // The rows come ordered by product, so the cursor stands on 98301 here, and the step forward
    // below moves it to 98302.
    EXPECT_EQ(e->decimal(QStringLiteral("estqtde")), Dg("120"));
    EXPECT_EQ(e->decimal(QStringLiteral("estqtdebloq")), Dg("120"));
    EXPECT_EQ(e->decimal(QStringLiteral("estqtdeultentr")), Dg("120"));
    EXPECT_EQ(e->decimal(QStringLiteral("estvlnfultentr")), Dg("0.8333"));   // 100 / 120 units
    EXPECT_EQ(e->inteiro(QStringLiteral("estnfultentr")), 555);
    e->proximo();
    EXPECT_EQ(e->decimal(QStringLiteral("estqtdebloq")), Dg("5"));
    // The last entry's value is kept for one unit: 10,00 over 5 units gives 2.
    EXPECT_EQ(e->decimal(QStringLiteral("estvlnfultentr")), Dg("2"));
    EXPECT_EQ(Contar(QStringLiteral("select sum(estqtdebloq) from est where estempparcod = 9830")), 125);
    // the order invoiced and its quantity on order recomputed
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pcsta from pc where pccod = 98320"))), QStringLiteral("FT"));
    EXPECT_EQ(Contar(QStringLiteral("select coalesce(sum(estqtdecompra), 0) from est where estempparcod = 9830 and estprocod in (98301, 98302)")), 0);
    // the payable: "CPF" "NF", three instalments "n / 3", three "LA" documents
    auto t = AbrirConsulta(QStringLiteral("select cprcod, cprmodg, cprsta, cprvt from cpr where cprnfcod = :0 and cprmodg = 'NF'"), nfcod);
    // Stops the test if there is no title, because the instalments and documents below are all
    // found through its code.
    ASSERT_FALSE(t->vazia());
    EXPECT_EQ(t->decimal(QStringLiteral("cprvt")), Dg("110"));
    const int titulo = t->inteiro(QStringLiteral("cprcod"));
    auto p = AbrirConsulta(QStringLiteral("select cprpgparc from cprpg where cprpgcprcod = :0 and cprpgcprempparcod = 9830 order by cprpgcod"), titulo);
    QStringList rotulos;
    for (p->primeiro(); !p->eof(); p->proximo()) rotulos << p->texto(QStringLiteral("cprpgparc")).trimmed();
    EXPECT_EQ(rotulos, (QStringList{QStringLiteral("1 / 3"), QStringLiteral("2 / 3"), QStringLiteral("3 / 3")}));
    // Documents are reached through cde, the table that ties each one to an instalment of the
    // title. The label is matched by its ending because the number before it differs in each
    // document.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc join cde on cdedoccod = doccod "
                                    "where cdecprpgcprcod = :0 and cdecprpgcprempparcod = 9830 and docsta = 'LA' and docparc like '%/ 3'"),
                     titulo),
              3);
    // the other document's expense title: "OD", one instalment "E"
    auto od = AbrirConsulta(QStringLiteral("select cprcod from cpr where cprnfcod = :0 and cprmodg = 'OD' and cprparcod = 9832"), nfcod);
    ASSERT_FALSE(od->vazia());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where cprpgcprcod = :0 and cprpgcprempparcod = 9830 and cprpgsta = 'E'"),
                     od->inteiro(QStringLiteral("cprcod"))),
              1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfod where nfodnfcod = :0"), nfcod), 1);
}

// Runs the same entry under one changed setting at a time and compares status, stock, payable and
// blind receiving. Each case first restores the common settings, so a row of the table can be read
// alone and rows can be added in any order.
TEST_F(GravacaoEntradaTest, ConfiguracoesDaEmpresaEDaOperacao)
{
    struct Caso {
        const char *nome;
        const char *ajuste;       // statements before typing
        const char *status;       // nfsta after the save
        int movimentos;           // stock movements of the invoice's number
        const char *bloqueado;    // 98301's blocked quantity after the save
        const char *pendente;     // 98301's pending stock
        const char *titulo;       // the invoice title's status ("" none)
        int documentos;           // documents of the invoice title
        int recebimentos;         // blind receivings "P"
    };
    // The columns depend on each other. With payables approval on, the title is left in "P" and
    // gets no documents; in the other cases it is "A" with three. Blocked stock is either 120, the
    // full entry of 98301, or 0 when the operation does not block or nothing moves.
    const Caso casos[] = {
        {"atualizada na gravação", "update conf set confusaratualizentrada = 'N' where confempparcod = 9830; "
                                   "update opnf set opnfbloqest = 'N' where opnfcod = 98316",
         "SA", 2, "0", "0", "A", 3, 0},
        {"atualização em separado", "", "NA", 2, "120", "0", "A", 3, 0},
        {"aprovação de contas a pagar", "update conf set confusaautorizacaocpag = 'S' where confempparcod = 9830", "NA", 2, "120", "0", "P", 0, 0},
        {"entrada cega", "update conf set confusaentradacega = 'S' where confempparcod = 9830", "NA", 2, "120", "0", "A", 3, 1},
        {"EF não movimenta", "", "SA", 0, "0", "0", "A", 3, 0},
        {"não movimenta sem marca", "update opnf set opnf_nao_mov_est = null where opnfcod = 98316", "NA", 0, "0", "0", "A", 3, 0},
        {"trata avaria", "update opnf set opnfestpend = 'S' where opnfcod = 98316", "NA", 2, "120", "120", "A", 3, 0},
    };
    int numero = 700;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case saves under its own invoice number, so its stock movements can be counted by
        // that number although the entries of earlier cases stay in the database.
        ++numero;
        // Settings changed by the case before are put back before the new adjustment is applied.
        // Without this the second case would still run with the first one's company and operation.
        for (const char *s : {"update conf set confusaratualizentrada = 'S', confusaautorizacaocpag = 'N', confusaentradacega = 'N' where confempparcod = 9830",
                              "update opnf set opnftopnfcod = 'CO', opnf_nao_mov_est = 'N', opnfestpend = 'N', opnfbloqest = 'S' where opnfcod = 98316"})
            ExecutarComando(QString::fromLatin1(s));
        // An adjustment may hold two statements separated by "; ", and they are run one by one. An
        // empty text would otherwise be sent as a statement.
        if (*c.ajuste)
            for (const QString &s : QString::fromUtf8(c.ajuste).split(QStringLiteral("; "))) ExecutarComando(s);
        // Quantities and cost return to zero so the expected figures are plain totals of this
        // entry and not sums over the cases already run.
        ExecutarComando(QStringLiteral("update est set estqtde = 0, estqtdebloq = 0, estqtdepend = 0, estcustocompra = 0 where estempparcod = 9830"));
        int nfcod = 0;
        // A refused entry is recorded as a failure of its case and the loop goes on, so one broken
        // setting does not hide the results of the others.
        try {
            Digitar(OpCusto, numero);
            // the type of the operation that the item typing does not know
            if (QLatin1String(c.nome).startsWith(QLatin1String("EF"))) {
                // The type is changed after the items are typed, both in the table and in the
                // operation the window already loaded, so the save sees "EF" whichever of the two
                // it reads. The case therefore has no adjustment in the table.
                ExecutarComando(QStringLiteral("update opnf set opnftopnfcod = 'EF' where opnfcod = 98316"));
                l->Operacao.tipoOperacao = QStringLiteral("EF");
            }
            nfcod = Gravar();
        } catch (const Excecao &e) {
            ADD_FAILURE() << c.nome << ": " << e.mensagem().toStdString();
            continue;
        }
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod = :0"), nfcod)), QString::fromLatin1(c.status));
        // Movements of the pending stock are left out of the count, which is why the case with
        // pending stock still expects two. The coalesce matters because a null kind compared with
        // <> would drop the row.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvempparcod = 9830 and estmvdoccod = :0 and coalesce(estmvesp, '') <> 'PEND'"), numero),
                  c.movimentos);
        EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select estqtdebloq from est where estempparcod = 9830 and estprocod = 98301"))),
                  Dg(c.bloqueado));
        EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select estqtdepend from est where estempparcod = 9830 and estprocod = 98301"))),
                  Dg(c.pendente));
        // A missing title and an empty status both read as an empty text here, which is how the
        // table's "" for no title would be met.
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select cprsta from cpr where cprnfcod = :0 and cprmodg = 'NF'"), nfcod)).trimmed(),
                  QString::fromLatin1(c.titulo));
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cde join cpr on cprcod = cdecprpgcprcod and cprempparcod = cdecprpgcprempparcod "
                                        "where cprnfcod = :0 and cprmodg = 'NF'"),
                         nfcod),
                  c.documentos);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from entrcega where entrceganfcod = :0 and entrcegasta = 'P'"), nfcod), c.recebimentos);
        if (c.recebimentos) {
            // The receiving opens with one line for each of the two items and nothing counted yet,
            // since the counting is done later by the person at the dock.
            EXPECT_EQ(Contar(QStringLiteral("select count(*) from entrcegai join entrcega on entrcegacodigo = entrcegaientrcegacodigo "
                                            "where entrceganfcod = :0 and entrcegaiqtdeconfer = 0"),
                             nfcod),
                      2);
        }
        // an entry updated at its save wrote its costs: 100,00 over 120 units
        if (QLatin1String(c.status) == QLatin1String("SA") && c.movimentos) {
            EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select estcustocompra from est where estempparcod = 9830 and estprocod = 98301"))),
                      ValorDecimal(SelecionarValor(QStringLiteral("select round(nficustocompra / 120, 4) from nfi where nfinfcod = :0 and nfiprocod = 98301"),
                                                   nfcod)));
        }
    }
}

// The save is made to fail halfway, on the movement of the second product, and must leave the
// tables as they were and the typed entry still open. Once the cause is removed, the same window
// saves, and every row must exist exactly once.
TEST_F(GravacaoEntradaTest, FalhaNaoDeixaNadaENovaTentativaGravaUmaVez)
{
    ExecutarComando(QStringLiteral("insert into pcpg (pcpgpcempparcod, pcpgpccod, pcpgcod, pcpgvl, pcpgtccod, pcpgdtvenc) values "
                                   "(9830, 98320, 1, 40, 9830, current_date + 30), (9830, 98320, 2, 40, 9830, current_date + 60), "
                                   "(9830, 98320, 3, 30, 9830, current_date + 90)"));
    // Blind receiving and the update at the save are both switched on, so that the rollback has as
    // many tables as possible to undo.
    ExecutarComando(QStringLiteral("update conf set confusaentradacega = 'S', confusaratualizentrada = 'N' where confempparcod = 9830"));
    ExecutarComando(QStringLiteral("insert into lp (lpcod, lpdes, lpuf) values (1, 'TABELA PADRAO', 'SP') on conflict do nothing"));
    // Price suggestions are written only for a product that has a price in book 1, so both
    // products get one. Otherwise an empty nfisugpr after the failure would prove nothing.
    ExecutarComando(QStringLiteral("insert into preco (precoprocod, precolpcod, precovlvendaatual) values (98301, 1, 2), (98302, 1, 4) on conflict do nothing"));
    // the stock function refuses the second product
    ExecutarComando(QStringLiteral("create function t_recusa_segundo() returns trigger language plpgsql as $$ begin "
                                   "if new.estmvprocod = 98302 then raise exception 'estoque recusado no segundo item'; end if; return new; end $$"));
    // Movements are written in product order, so 98301's is already in the transaction when
    // 98302's is refused. The failure therefore has real work to take back.
    ExecutarComando(QStringLiteral("create trigger t_recusa_segundo before insert on estmv for each row execute function t_recusa_segundo()"));
    Digitar(OpPedido);
    try {
        Gravar();
        // Reached only when the save did not throw. A gtest failure is not an Excecao, so the
        // handler below does not swallow it.
        ADD_FAILURE() << "saved";
    } catch (const Excecao &e) {
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("estoque recusado no segundo item"))) << e.mensagem().toStdString();
    }
    // Each text is a table with its optional filter, placed after the count. The last three have
    // no filter, so these tables must be empty altogether.
    for (const char *tabela : {"nf where nfempparcod = 9830", "nfi where nfinfempparcod = 9830", "cpr where cprempparcod = 9830", "doc where docempparcod = 9830",
                               "estmv where estmvempparcod = 9830", "nfisugpr", "entrcega", "nfod"})
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from ") + QLatin1String(tabela)), 0) << tabela;
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pcsta from pc where pccod = 98320"))), QStringLiteral("AA"));
    EXPECT_EQ(Contar(QStringLiteral("select coalesce(sum(estqtdebloq), 0) from est where estempparcod = 9830")), 0);
    // the entry as typed
    EXPECT_TRUE(l->editando());
    EXPECT_EQ(l->QueryNFI.quantidadeRegistros(), 2);
    EXPECT_EQ(l->QueryCPRPg.quantidadeRegistros(), 3);
    EXPECT_EQ(l->QueryNF.campo(QStringLiteral("nfnum")).inteiro(), 555);

    ExecutarComando(QStringLiteral("drop trigger t_recusa_segundo on estmv"));
    const int nfcod = Gravar();
    // The counts are exact, so rows kept from the first attempt or written twice by the second
    // would both show up.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprnfcod = :0 and cprmodg = 'NF'"), nfcod), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg join cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod where cprnfcod = :0"),
                     nfcod),
              3);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvempparcod = 9830")), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from entrcega where entrceganfcod = :0"), nfcod), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfisugpr where nfisugprnfcod = :0"), nfcod), 2);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pcsta from pc where pccod = 98320"))), QStringLiteral("FT"));
}

// Two stations save invoice 800 of the same supplier. The second to arrive must get the ordinary
// message for a repeated invoice and leave no payable behind.
TEST_F(GravacaoEntradaTest, MesmaNotaGravadaPorDuasEstacoes)
{
    Digitar(OpCusto, 800);
    // another station saves the same supplier invoice and holds its transaction open
    TOutraEstacaoTeste outra(QStringLiteral("estacao2"),
                             {"insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta) values (nextval('nf_nfcod_seq'), 9830, 9831, 800, '1', 'NA')"});
    try {
        Gravar();
        ADD_FAILURE() << "saved twice";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Nota Fiscal já cadastrada."));
    }
    // The other station's transaction is ended only after the refused save. The single row counted
    // next is its invoice, so the refusal did not depend on that row being removed.
    outra.concluir();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfnum = 800 and nfparcod = 9831")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprempparcod = 9830")), 0);
    // a deleted invoice no longer holds its key
    ExecutarComando(QStringLiteral("update nf set nfsta = 'EX' where nfnum = 800 and nfparcod = 9831"));
    // The same window saves at last without being typed again, since the refusal left the entry as
    // it was.
    EXPECT_GT(Gravar(), 0);
}

// Calls the suggestion service directly for one item with a new unit cost of 1,2 and varies the
// previous cost and the current price, including the zeros that cannot be divided by and a product
// without a price.
TEST_F(GravacaoEntradaTest, SugestaoDePrecoDoItem)
{
    ExecutarComando(QStringLiteral("insert into lp (lpcod, lpdes, lpuf) values (1, 'TABELA PADRAO', 'SP') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta) values (99500, 9830, 9831, 99500, '1', 'NA')"));
    const struct {
        const char *nome;
        const char *custoAnterior;   // estcustocompra; "" no price row in book 1
        const char *preco;
    } casos[] = {{"preço e custo", "1.5", "2"}, {"preço zero", "1.5", "0"}, {"custo zero", "0", "2"}, {"sem preço", "1.5", ""}};
    int seq = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        ++seq;
        // The row of the earlier case is removed first, so that the case with an empty price
        // really has no row in book 1 and not a price of zero.
        ExecutarComando(QStringLiteral("delete from preco where precoprocod = 98301 and precolpcod = 1"));
        if (*c.preco)
            ExecutarComando(QStringLiteral("insert into preco (precoprocod, precolpcod, precovlvendaatual) values (98301, 1, :0)"),
                            QVariant::fromValue(Dg(c.preco)));
        ExecutarComando(QStringLiteral("update est set estcustocompra = :0 where estempparcod = 9830 and estprocod = 98301"),
                        QVariant::fromValue(Dg(c.custoAnterior)));
        TServicoLancarSugestaoPreco s(99500);
        s.LancarItem(seq, 98301, 98301, Dg("1.2"), 9830);
        // Nothing in this loop deletes from nfisugpr, yet the last case expects no row at all for
        // invoice 99500. A suggestion kept from an earlier case would therefore fail it.
        auto r = AbrirConsulta(QStringLiteral("select * from nfisugpr where nfisugprnfcod = 99500"));
        if (!*c.preco) {
            EXPECT_TRUE(r->vazia());
            continue;
        }
        ASSERT_FALSE(r->vazia());
        const Decimal e = Dg(c.custoAnterior), p = Dg(c.preco);
        const Decimal stp = r->decimal(QStringLiteral("nfisugprstp"));
        EXPECT_EQ(r->decimal(QStringLiteral("nfisugprcustocompraant")), e);
        EXPECT_EQ(r->decimal(QStringLiteral("nfisugprvlvendaatual")), p);
        // With no selling price there is no margin to keep, so the suggestion falls back to the
        // previous cost, 1,5 in this case, and the current margin is zero.
        if (p.ehZero()) {
            EXPECT_EQ(r->decimal(QStringLiteral("nfisugprmargatual")), Decimal());
            EXPECT_EQ(r->decimal(QStringLiteral("nfisugprvlvendasug")), e);
        } else if (e.ehZero()) {
            // Without a previous cost there is no ratio between cost and price, and the suggestion
            // stays at zero instead of dividing by it.
            EXPECT_EQ(r->decimal(QStringLiteral("nfisugprvlvendasug")), Decimal());
        } else {
            EXPECT_EQ(r->decimal(QStringLiteral("nfisugprmargatual")), (Decimal(100) - (e / p * Decimal(100) + stp)).arredondado(4));
            // Previous cost 1,5 over price 2 is 0,75, so the new cost 1,2 gives 1,2 / 0,75 = 1,60.
            // The margin formula above starts from the same 75 % and also takes off the percentage
            // stored in the row.
            EXPECT_EQ(r->decimal(QStringLiteral("nfisugprvlvendasug")), (Dg("1.2") / (e / p)).arredondado(4));   // the margin kept
        }
    }
}

// Separates the differences that are only listed in the report from those that make the entry
// pending and raise a question. It ends with a refused save and with an operation that has no
// order to compare.
TEST_F(GravacaoEntradaTest, ComparacaoComOPedido)
{
    // The third instalment is due one day later than the entry's, 91 days against 90, so every
    // case starts with one listed difference that must not make the entry pending.
    ExecutarComando(QStringLiteral("insert into pcpg (pcpgpcempparcod, pcpgpccod, pcpgcod, pcpgvl, pcpgtccod, pcpgdtvenc) values "
                                   "(9830, 98320, 1, 40, 9830, current_date + 30), (9830, 98320, 2, 40, 9830, current_date + 60), "
                                   "(9830, 98320, 3, 30, 9830, current_date + 91)"));
    struct Caso {
        const char *nome;
        const char *ajuste;
        bool resposta;
        bool resultado;
        const char *linha;   // a line the report holds
        const char *ultima;
    };
    // In the first two cases the answer is No and the comparison still passes, so no question was
    // decisive there. In the second, 9 x 11,1111 is 99,9999, which is 100,00 at two places,
    // leaving only the quantity different. In the third, 10 x 11 is 110,00 against 100,00, and
    // that is pending.
    const Caso casos[] = {
        {"confere, vencimento diferente listado", "", false, true, "* Parcela 3: dt venc de entrada (", "ENTRADA CONFERE COM PEDIDO DE COMPRA!"},
        {"quantidade diferente só listada", "update pci set pciqtde = 9, pcivl = 11.1111 where pcipccod = 98320 and pciprocod = 98301", false, true,
         "* ARROZ ENTRADA: qtde de entrada (10) difere da qtde pedida (9)", "ENTRADA CONFERE COM PEDIDO DE COMPRA!"},
        {"valor diferente pendente, Não", "update pci set pcivl = 11 where pcipccod = 98320 and pciprocod = 98301", false, false,
         "* ARROZ ENTRADA: valor de entrada (100,00) difere do valor pedido (110,00)", "ENTRADA PENDENTE! (1 pendência(s))"},
        {"produto fora do pedido, Sim", "delete from pci where pcipccod = 98320 and pciprocod = 98302", true, true,
         "Produto FEIJAO ENTRADA lançado na NF mas não existente no Pedido.", "ENTRADA PENDENTE! (1 pendência(s))"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // Brings the order back to its agreed form: the price and quantity of 98301 are rewritten,
        // and the line of 98302 is inserted again only if an earlier case deleted it.
        ExecutarComando(QStringLiteral("update pci set pciqtde = 10, pcivl = 10 where pcipccod = 98320 and pciprocod = 98301"));
        ExecutarComando(QStringLiteral("insert into pci (pcipccod, pcipcempparcod, pciprocod, pciuvecod, pciqtde, pcivlun, pcivl, pcivlunipi) "
                                       "select 98320, 9830, 98302, 98302, 5, 2, 2, 0 where not exists (select 1 from pci where pcipccod = 98320 and pciprocod = 98302)"));
        if (*c.ajuste) ExecutarComando(QString::fromLatin1(c.ajuste));
        // Typing may ask questions of its own and these are answered Yes. The answer of the case
        // is set afterwards, so that it applies to the comparison alone.
        resposta = true;
        Digitar(OpPedido);
        resposta = c.resposta;
        bool aba = false;
        EXPECT_EQ(ValidarEntradaPedidoCompra(*l, &aba), c.resultado);
        EXPECT_EQ(l->MemoValidacao.first(), QStringLiteral("--* VALIDAÇÃO DA ENTRADA COM O PEDIDO DE COMPRA"));
        EXPECT_EQ(l->MemoValidacao.last(), QString::fromUtf8(c.ultima));
        bool achou = false;
        // The beginning of the line is compared because some lines go on with variable text, such
        // as the due dates after the opening bracket.
        for (const QString &linha : l->MemoValidacao) achou = achou || linha.startsWith(QString::fromUtf8(c.linha));
        EXPECT_TRUE(achou) << l->MemoValidacao.join(QLatin1Char('\n')).toStdString();
        // The flag must be raised exactly when the report ends as pending, even if the user
        // answered Yes and the comparison returned true.
        EXPECT_EQ(aba, QString::fromUtf8(c.ultima).startsWith(QLatin1String("ENTRADA PENDENTE")));
    }
    // a refused comparison stops the save with nothing written
    ExecutarComando(QStringLiteral("update pci set pcivl = 11 where pcipccod = 98320 and pciprocod = 98301"));
    resposta = true;
    Digitar(OpPedido);
    resposta = false;
    try {
        Gravar();
        ADD_FAILURE();
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Corrija as pendências da nota fiscal."));
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfempparcod = 9830")), 0);
    // an operation without an order: false and an empty report
    resposta = true;
    Digitar(OpCusto);
    // A line is left in the report on purpose, to show that the comparison clears old text even
    // when there is no order to compare.
    l->MemoValidacao << QStringLiteral("antes");
    EXPECT_FALSE(ValidarEntradaPedidoCompra(*l));
    EXPECT_TRUE(l->MemoValidacao.isEmpty());
}

// Creates a blind receiving from an invoice, records a count through the data module, and covers
// an invoice without items and a receiving without an invoice.
TEST_F(GravacaoEntradaTest, RecebimentoCegoDaNota)
{
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta) values (99600, 9830, 9831, 99600, '1', 'NA'), "
                                   "(99601, 9830, 9831, 99601, '1', 'NA')"));
    // Only invoice 99600 gets items, both of the same product in different packagings. Invoice
    // 99601 stays without lines for the header-only case further down.
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfiseq, nfiprocod, nfiuvecod, nfiqtde) values "
                                   "(99600, 9830, 1, 98302, 98302, 4), (99600, 9830, 2, 98302, 98303, 2)"));
    // the same product in two packagings: two items; every line the same time
    const int codigo = TServicoLancarEntradaCega(99600).Lancar();
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select entrcegasta from entrcega where entrcegacodigo = :0"), codigo)).trimmed(), QStringLiteral("P"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select entrcegaacao from entrcega where entrcegacodigo = :0"), codigo)),
              QStringLiteral("INSERÇÃO - CRIAÇÃO DE ENTRADA CEGA"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from entrcegai where entrcegaientrcegacodigo = :0"), codigo), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(distinct entrcegaicadhorario) from entrcegai where entrcegaientrcegacodigo = :0"), codigo), 1);
    // a count changed in one packaging only
    TDMEntrCega dm;
    dm.AbrirEntrada(codigo);
    // Product alone would match two lines, so the packaging is part of the search. It is asserted
    // because the edit that follows acts on the record the search stopped at.
    ASSERT_TRUE(dm.QEntrCegaI.localizar(QStringList{QStringLiteral("entrcegaiprocod"), QStringLiteral("entrcegaiuvecod")}, QVariantList{98302, 98303}));
    dm.QEntrCegaI.editar();
    dm.QEntrCegaI.campo(QStringLiteral("entrcegaiqtdeconfer")).definirValor(2);
    dm.QEntrCegaI.gravar();
    // The line is first stored in the dataset, and the module's own Gravar is called after it. The
    // sum read next comes from the database, and 2 shows that the other packaging is still at
    // zero.
    dm.Gravar();
    EXPECT_EQ(Contar(QStringLiteral("select sum(entrcegaiqtdeconfer) from entrcegai where entrcegaientrcegacodigo = :0"), codigo), 2);
    // an invoice without lines: the header alone; each run a new receiving
    const int vazio = TServicoLancarEntradaCega(99601).Lancar();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from entrcegai where entrcegaientrcegacodigo = :0"), vazio), 0);
    // A second run for the same invoice must answer another code, so existing receivings are not
    // looked up and reused.
    EXPECT_NE(TServicoLancarEntradaCega(99601).Lancar(), vazio);
    // a header without invoice
    TDMEntrCega sem;
    // Opening code 0 gives the module no receiving to load, and the header inserted is left
    // without its invoice, which is refused when that record is stored.
    sem.AbrirEntrada(0);
    sem.QEntrCega.inserir();
    try {
        sem.QEntrCega.gravar();
        ADD_FAILURE();
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Informe a Nota de Entrada"));
    }
}

// A return of 100,00 gives the returned invoice a credit for the part its instalments do not
// cover: 100 - 80 = 20, and 100 - 100 = 0.
TEST_F(GravacaoEntradaTest, DevolucaoCreditaOQueAsParcelasNaoCobrem)
{
    ExecutarComando(QStringLiteral("update opnf set opnfcpr = 'S', opnfnaovalidanfentrada = 'N' where opnfcod = 98312"));
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta) values (99700, 9830, 9833, 99700, '1', 'NA')"));
    const struct {
        const char *parcelas, *credito;
    } casos[] = {{"80", "20"}, {"100", "0"}};
    int numero = 880;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.parcelas);
        // The credit is kept on invoice 99700, which both cases share, so it goes back to zero.
        // Otherwise the 20 of the first case would still be there in the second.
        ExecutarComando(QStringLiteral("update nf set nfvlcreddevol = 0 where nfcod = 99700"));
        l->Novo();
        l->AplicarOperacao(OpDevolucao);
        l->DefinirParceiro(Cliente);
        h("nfnum", ++numero);
        h("nfserie", QStringLiteral("1"));
        // Links the return to the invoice whose credit is read after the save.
        h("nfdevolnfcod", 99700);
        h("nfdtemi", QDate::currentDate());
        h("nfsta", QStringLiteral("NA"));
        hd("nfvl", "100");
        TDataSet &i = l->QueryNFI;
        // The item is written field by field without the dataset's before-save hook, which is put
        // back before the save. The values stay exactly as given: ten units worth 100,00, equal to
        // the header's total.
        const auto antes = i.antesGravar;
        i.antesGravar = nullptr;
        i.acrescentar();
        i.campo(QStringLiteral("nfiprocod")).definirValor(98302);
        i.campo(QStringLiteral("nfiuvecod")).definirValor(98302);
        i.campo(QStringLiteral("nfiqtde")).definirValor(QVariant::fromValue(Dg("10")));
        i.campo(QStringLiteral("nfiuvemult")).definirValor(QVariant::fromValue(Dg("1")));
        i.campo(QStringLiteral("nfivl")).definirValor(QVariant::fromValue(Dg("100")));
        i.gravar();
        i.antesGravar = antes;
        // The instalment is stored directly, without ValidarParcela, because in the first case it
        // is meant to fall short of the invoice's total.
        l->GravarParcela({QStringLiteral("1"), QStringLiteral("9830"), QStringLiteral("BOLETO"), QString::fromLatin1(c.parcelas),
                          QDate::currentDate().addDays(30).toString(QStringLiteral("dd/MM/yyyy"))});
        TServicoGravacaoEntrada s(*l);
        s.Conferir = false;
        const int nfcod = s.Gravar();
        EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select nfvlcreddevol from nf where nfcod = 99700"))), Dg(c.credito));
        // a return runs the entry update even when the company updates entries apart
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod = :0"), nfcod)), QStringLiteral("SA"));
    }
}

// Checks when the supplier's XML reaches the archive folder, the name it gets, and what happens if
// that name is already taken by a symbolic link.
TEST_F(GravacaoEntradaTest, XMLDoFornecedorArquivadoDepoisDaGravacao)
{
    QTemporaryDir pasta;
    // The company's installation folder is pointed at a temporary one, so the test writes its XML
    // tree there and the tree goes away with the object.
    ExecutarComando(QStringLiteral("update conf set confdirinst = :0 where confempparcod = 9830"), pasta.path());
    // without a supplier XML the folder is not touched
    Digitar(OpCusto, 901);
    Gravar();
    EXPECT_FALSE(QDir(pasta.path() + QStringLiteral("/XML_AUTOMATICO")).exists());
    Digitar(OpCusto, 902);
    TServicoGravacaoEntrada s(*l);
    s.XMLs.append({QStringLiteral("NFe35260311222333000181550010000009021000009020"), QDate(2026, 3, 2), QByteArray("<nfeProc/>")});
    s.Gravar();
    // The service empties its list once the files are archived, so saving again with it would not
    // write them a second time.
    EXPECT_TRUE(s.XMLs.isEmpty());
    // named by the 44 digits of the key
    const QString arquivo = PastaXMLEntrada(QDate(2026, 3, 2)) + QStringLiteral("/35260311222333000181550010000009021000009020-nfe.xml");
    // The archive folder is found from the XML's own date, 2 March 2026, and the name is the
    // identifier without its "NFe" prefix.
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    EXPECT_EQ(f.readAll(), QByteArray("<nfeProc/>"));
    // the next key's name made, in the shared folder, a link to a file outside: the link is
    // replaced by the XML, the file it pointed to stays as it was
    QTemporaryDir fora;
    const QString alvo = fora.filePath(QStringLiteral("alvo.txt"));
    {
        QFile a(alvo);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        a.write("ALVO");
    }
    const QString outro = PastaXMLEntrada(QDate(2026, 3, 2)) + QStringLiteral("/35260311222333000181550010000009031000009030-nfe.xml");
    // The link can be created because the XML archived earlier, with the same date, already made
    // the folder. It is asserted, as without the link the checks below would only see an ordinary
    // file.
    ASSERT_TRUE(QFile::link(alvo, outro));
    Digitar(OpCusto, 903);
    TServicoGravacaoEntrada s2(*l);
    s2.XMLs.append({QStringLiteral("NFe35260311222333000181550010000009031000009030"), QDate(2026, 3, 2), QByteArray("<nfeProc>903</nfeProc>")});
    s2.Gravar();
    // The service reports archiving through this text, so it must be empty for the file to count
    // as written without trouble.
    EXPECT_TRUE(s2.AvisoArquivoXML.isEmpty()) << s2.AvisoArquivoXML.toStdString();
    QFile a(alvo);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), QByteArray("ALVO"));
    // The content alone would look the same when read through a link, so the name itself is
    // checked to be a regular file now.
    EXPECT_FALSE(QFileInfo(outro).isSymLink());
    QFile x(outro);
    ASSERT_TRUE(x.open(QIODevice::ReadOnly));
    EXPECT_EQ(x.readAll(), QByteArray("<nfeProc>903</nfeProc>"));
}

// An own-issue entry takes its number from the layout's sequence. The save that fails must give
// the number back, so the next one gets 41 and not 42.
TEST_F(GravacaoEntradaTest, NumeracaoPropriaSemBuracoDepoisDeFalha)
{
    // The layout stands at 40 with series "2", the row in eol ties it to the operation, and type
    // "P" makes the operation issue its own number.
    ExecutarComando(QStringLiteral("insert into el (elempparcod, ellaycod, elseq, elserie) values (9830, 9830, 40, '2')"));
    ExecutarComando(QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (9830, 98316, 9830)"));
    ExecutarComando(QStringLiteral("update opnf set opnftipoemissaonf = 'P' where opnfcod = 98316"));
    ExecutarComando(QStringLiteral("create function t_recusa_item() returns trigger language plpgsql as $$ begin "
                                   "raise exception 'item recusado'; end $$"));
    // The trigger refuses any item, so the save breaks after the invoice header, which the items
    // refer to by its code.
    ExecutarComando(QStringLiteral("create trigger t_recusa_item before insert on nfi for each row execute function t_recusa_item()"));
    // The number is typed as 0 because it is the sequence that has to supply it.
    Digitar(OpCusto, 0);
    EXPECT_THROW(Gravar(), Excecao);
    // Still 40 after the failure, so the step of the sequence belongs to the same transaction as
    // the entry.
    EXPECT_EQ(Contar(QStringLiteral("select elseq from el where elempparcod = 9830 and ellaycod = 9830")), 40);
    ExecutarComando(QStringLiteral("drop trigger t_recusa_item on nfi"));
    const int nfcod = Gravar();
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfnum || '-' || nfserie from nf where nfcod = :0"), nfcod)), QStringLiteral("41-2"));
}

// Two answers that contradict each other are queued, and the result must follow the first one. A
// save that compared twice would use up the second and reverse the decision.
TEST_F(GravacaoEntradaTest, PerguntaDaComparacaoFeitaUmaVez)
{
    // a pending difference (the order's value differs) makes the comparison ask; its answer
    // decides the save, and a second answer never comes
    struct Caso {
        const char *nome;
        QList<bool> respostas;
        bool grava;
    };
    const Caso casos[] = {
        {"Não e depois Sim: nada gravado, pedido aberto", {false, true}, false},
        {"Sim e depois Não: gravada, pedido atendido", {true, false}, true},
    };
    const QString pergunta =
        QStringLiteral("Há pendências na comparação entre o pedido e a nota fiscal. Deseja continuar com a entrada da nota fiscal?");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ExecutarComando(QStringLiteral("update pc set pcsta = 'AA' where pccod = 98320"));
        // The order's price of 11 makes 10 x 11 = 110,00 against the 100,00 typed, which is the
        // pending difference that raises the question.
        ExecutarComando(QStringLiteral("update pci set pcivl = 11 where pcipccod = 98320 and pciprocod = 98301"));
        l = novoLancamento();
        Digitar(OpPedido, 555);
        // Questions asked while typing are forgotten and the answers are put in place only now, so
        // the first of them goes to the comparison made by the save.
        perguntas.clear();
        respostas = c.respostas;
        const int movimentosAntes = Contar(QStringLiteral("select count(*) from estmv where estmvempparcod = 9830"));
        int nfcod = 0;
        try {
            nfcod = Gravar();
            EXPECT_TRUE(c.grava);
        } catch (const Excecao &e) {
            EXPECT_FALSE(c.grava);
            EXPECT_EQ(e.mensagem(), QStringLiteral("Corrija as pendências da nota fiscal."));
        }
        // The whole list is compared, so a repeated question fails here as well as a different
        // one.
        EXPECT_EQ(perguntas, QStringList{pergunta});
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfempparcod = 9830 and nfsta <> 'EX'")), c.grava ? 1 : 0);
        // Movements are compared with the count taken before the save, so an entry saved by
        // another case does not pass for this one.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvempparcod = 9830")) > movimentosAntes, c.grava);
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pcsta from pc where pccod = 98320"))).trimmed(),
                  c.grava ? QStringLiteral("FT") : QStringLiteral("AA"));
        if (!c.grava) continue;
        EXPECT_GT(nfcod, 0);
        // the order received: a second entry against it is refused, whatever is answered
        l = novoLancamento();
        // The second entry has its own number, 556, so the refusal cannot come from a repeated
        // invoice and has to come from the order already received.
        Digitar(OpPedido, 556);
        respostas = {true, true};
        try {
            Gravar();
            ADD_FAILURE() << "the order was received twice";
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), QStringLiteral("O pedido de compra 98320 não está mais em aberto: outra entrada já o atendeu."));
        }
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfempparcod = 9830 and nfsta <> 'EX'")), 1);
        // The quantities typed in the one valid entry are 10 packages and 5 units, so 15 shows
        // that nothing was added by the refused one.
        EXPECT_EQ(Contar(QStringLiteral("select coalesce(sum(nfiqtde), 0) from nfi join nf on nfcod = nfinfcod where nfempparcod = 9830 and nfsta <> 'EX'")),
                  15);
    }
}

TEST_F(GravacaoEntradaTest, PedidoRecebidoPorUmaEntradaSo)
{
    // entry 555 typed against the open order; then, while it is still on screen, the order is
    // closed by another road. The save is refused and writes nothing (the
    // cancelled order first: it leaves nothing behind for the next case).
    struct Caso {
        const char *nome;
        std::function<void()> antes;
        const char *mensagem;
        int notas;   // entries of the supplier left, the other road's included
    };
    // Each case carries the action that closes the order behind the window's back, the message
    // expected and the number of entries left. A cancelled order and an order already received
    // must give different messages.
    const Caso casos[] = {
        {"pedido excluído", [] { ExecutarComando(QStringLiteral("update pc set pcsta = 'EX' where pccod = 98320")); },
         "O pedido de compra 98320 não está mais em aberto.", 0},
        {"outra entrada digitada ao mesmo tempo grava antes",
         [this] {
             // The window with entry 555 is set aside, because Digitar and Gravar work on `l`.
             // Another window saves 556 against the same order, and then the first is put back so
             // that the save under test is that of 555.
             auto primeira = std::move(l);
             l = novoLancamento();
             Digitar(OpPedido, 556);
             ASSERT_GT(Gravar(), 0);
             l = std::move(primeira);
         },
         "O pedido de compra 98320 não está mais em aberto: outra entrada já o atendeu.", 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ExecutarComando(QStringLiteral("update pc set pcsta = 'AA' where pccod = 98320"));
        l = novoLancamento();
        Digitar(OpPedido, 555);
        c.antes();
        // Both counts are taken after the order was closed, so the other entry is already in them
        // and the refused save must leave them unchanged.
        const int notasAntes = Contar(QStringLiteral("select count(*) from nf where nfempparcod = 9830 and nfsta <> 'EX'"));
        const int movimentosAntes = Contar(QStringLiteral("select count(*) from estmv where estmvempparcod = 9830"));
        try {
            Gravar();
            ADD_FAILURE() << "the order was received twice";
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(c.mensagem));
        }
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfempparcod = 9830 and nfsta <> 'EX'")), notasAntes);
        EXPECT_EQ(notasAntes, c.notas);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfempparcod = 9830 and nfnum = 555 and nfsta <> 'EX'")), 0);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvempparcod = 9830")), movimentosAntes);
        // The payables follow the entries: none for the cancelled order and one for the entry that
        // did get in.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprempparcod = 9830 and cprmodg = 'NF'")), c.notas);
        EXPECT_TRUE(l->editando()) << "the entry stays as typed";
    }
}

// Here the order is closed by a transaction that began after the entry was typed, and the save has
// to notice it and write nothing.
TEST_F(GravacaoEntradaTest, DuasEstacoesRecebemOMesmoPedido)
{
    Digitar(OpPedido, 555);
    // another station's entry closes the order and holds its transaction open
    TOutraEstacaoTeste outra(QStringLiteral("estacao2"), {"update pc set pcsta = 'FT' where pccod = 98320"});
    try {
        Gravar();
        ADD_FAILURE() << "the order was received twice";
    } catch (const Excecao &e) {
        // Only the common part of the message is compared, since the other station changes the
        // status without saving an entry of its own.
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("não está mais em aberto"))) << e.mensagem().toStdString();
    }
    outra.concluir();
    for (const char *tabela : {"nf where nfempparcod = 9830", "cpr where cprempparcod = 9830", "estmv where estmvempparcod = 9830"})
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from ") + QLatin1String(tabela)), 0) << tabela;
}

// Refusals found only at the save must keep the entry open and the tables empty. Then the missing
// layout is supplied and the same kind of entry goes through.
TEST_F(GravacaoEntradaTest, RecusasDaGravacaoNaoDeixamNada)
{
    struct Caso {
        const char *nome;
        const char *preparo;
        bool depoisDeDigitar;
        const char *mensagem;
    };
    const Caso casos[] = {
        // an own-issue operation with no print layout: f_seqnf answers no number
        {"emissão própria sem layout", "update opnf set opnftipoemissaonf = 'P' where opnfcod = 98316", false,
         "Layout de impressão não informado na operação."},
        // a full stock count opened after the window was
        {"contagem de estoque aberta", "insert into inventario (inv_empparcod, inv_parcial, inv_sta) values (9830, 'N', 'AB')", true,
         "A gravação não é permitida!\r\nEnquanto estiver aberto o processo de contagem de estoque."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        l = novoLancamento();
        // The operation is changed before typing, so the entry is opened with it as own issue; the
        // stock count is opened after typing, so that it is the save and not the window that meets
        // it.
        if (!c.depoisDeDigitar) ExecutarComando(QString::fromUtf8(c.preparo));
        Digitar(OpCusto, 0);
        if (c.depoisDeDigitar) ExecutarComando(QString::fromUtf8(c.preparo));
        try {
            Gravar();
            ADD_FAILURE() << "saved";
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(c.mensagem));
        }
        for (const char *tabela : {"nf where nfempparcod = 9830", "nfi where nfinfempparcod = 9830", "cpr where cprempparcod = 9830",
                                   "estmv where estmvempparcod = 9830"})
            EXPECT_EQ(Contar(QStringLiteral("select count(*) from ") + QLatin1String(tabela)), 0) << tabela;
        EXPECT_TRUE(l->editando());
        // Both preparations are undone whichever case ran, so the open count cannot refuse the
        // save made after the loop.
        ExecutarComando(QStringLiteral("update opnf set opnftipoemissaonf = 'T' where opnfcod = 98316"));
        ExecutarComando(QStringLiteral("delete from inventario where inv_empparcod = 9830"));
    }
    // with its layout, the own-issue operation numbers the entry and saves it
    ExecutarComando(QStringLiteral("insert into el (elempparcod, ellaycod, elseq, elserie) values (9830, 9830, 40, '2')"));
    ExecutarComando(QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (9830, 98316, 9830)"));
    ExecutarComando(QStringLiteral("update opnf set opnftipoemissaonf = 'P' where opnfcod = 98316"));
    l = novoLancamento();
    Digitar(OpCusto, 0);
    const int nfcod = Gravar();
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfnum || '-' || nfserie from nf where nfcod = :0"), nfcod)), QStringLiteral("41-2"));
}

// A freight document of 11,00 from another supplier is added to an entry of 110,00. It must raise
// its own payable and be spread over the items and their costs.
TEST_F(GravacaoEntradaTest, FreteGeralRateadoGeraSuaContaEOsCustosDoItem)
{
    Digitar(OpCusto, 950);
    l->GravarDespesa({QStringLiteral("98314"), QStringLiteral("9832"), QStringLiteral("77"), QStringLiteral("1"), Data(QDate::currentDate()),
                      Data(QDate::currentDate()), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("11"), Data(QDate::currentDate().addDays(15)),
                      QStringLiteral("9830"), QString()});
    // The total and the instalments are raised by the same 11,00: 110 + 11 = 121, and 51 + 40 + 30
    // = 121. The saved entry is thus consistent in itself.
    hd("nfvl", "121");
    l->QueryCPRPg.primeiro();
    l->QueryCPRPg.editar();
    l->QueryCPRPg.campo(QStringLiteral("cprpgv")).definirValor(QVariant::fromValue(Dg("51")));
    l->QueryCPRPg.gravar();
    // The first instalment was changed directly in the dataset, so the window's running total is
    // brought into line by hand.
    l->TotalParcelas = Dg("121");
    const int nfcod = Gravar();
    // spread by value: 100 and 10 of 110 take 10 and 1
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select nfivloutrasdesp from nfi where nfinfcod = :0 and nfiprocod = 98301"), nfcod)), Dg("10"));
    // the item's unit other expenses (by the company's rule) are the stock row's last entry's
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select estvloutrosultentr from est where estempparcod = 9830 and estprocod = 98301"))),
              ValorDecimal(SelecionarValor(QStringLiteral("select nfivloutrasdespcusto from nfi where nfinfcod = :0 and nfiprocod = 98301"), nfcod)));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprnfcod = :0 and cprmodg = 'OD' and cprvt = 11"), nfcod), 1);
}

// Checks that the supplier's freight rules reach the items, the stock row and the purchase cost,
// and that working the cost out again from the saved row gives the same result.
TEST_F(GravacaoEntradaTest, RegrasDeCustoDoFornecedorNosItens)
{
    // the company takes the freight from the supplier's rules: 0,50 a unit of 98301, 10 % of 98302's unit value
    ExecutarComando(QStringLiteral("update conf set confusafretecustoentr = 'N' where confempparcod = 9830"));
    ExecutarComando(QStringLiteral("update fpe set fpefrete = 0.5, fpefretetipovalor = 'V' where fpeforparcod = 9831 and fpeempparcod = 9830 and fpeprocod = 98301"));
    ExecutarComando(QStringLiteral("update fpe set fpefrete = 10, fpefretetipovalor = 'P' where fpeforparcod = 9831 and fpeempparcod = 9830 and fpeprocod = 98302"));
    ExecutarComando(QStringLiteral("insert into lp (lpcod, lpdes, lpuf) values (1, 'TABELA PADRAO', 'SP') on conflict do nothing"));
    // The price of zero is enough for a suggestion to be written for each product, which the last
    // check counts on.
    ExecutarComando(QStringLiteral("insert into preco (precoprocod, precolpcod, precovlvendaatual) values (98301, 1, 0), (98302, 1, 0) on conflict do nothing"));
    Digitar(OpCusto, 951);
    const int nfcod = Gravar();
    // A column name cannot be passed as a query parameter, so it is joined to the text. It comes
    // only from the literals in this test, while the invoice and product are passed as parameters.
    const auto item = [nfcod](const char *coluna, int produto) {
        return ValorDecimal(SelecionarValor(QStringLiteral("select ") + QLatin1String(coluna) + QStringLiteral(" from nfi where nfinfcod = :0 and nfiprocod = :1"),
                                            {nfcod, produto}));
    };
    // 100,00 over 120 units: 0,50 a unit; 10,00 over 5: 10 % of 2,00
    EXPECT_EQ(item("nfivlfretecusto", 98301), Dg("0.5"));
    EXPECT_EQ(item("nfivlfretecusto", 98302), Dg("0.2"));
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select estvlfreteultentr from est where estempparcod = 9830 and estprocod = 98302"))), Dg("0.2"));
    // each item's purchase cost is the one its stored row gives with the rules read again
    for (const int produto : {98301, 98302}) {
        std::vector<Decimal> custo;
        // The cost is worked out afresh for one product at a time, so exactly one value is
        // expected in the vector. Equality with the saved column ties the two calculations
        // together.
        CalcularCustoItemNFRegistrado(nullptr, nullptr, nfcod, produto, QStringLiteral("C"), false, custo);
        ASSERT_EQ(custo.size(), 1u);
        EXPECT_EQ(item("nficustocompra", produto), custo[0]) << produto;
    }
    // Freight of 0,50 on 120 units adds 60,00 to the item's value, and the bound of 59,99 leaves a
    // cent for rounding. It fails if the freight was added for one unit or one package only.
    EXPECT_GT(item("nficustocompra", 98301), item("nfivl", 98301) + Dg("59.99"));
    // one price suggestion a item, in the items' order
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfisugpr where nfisugprnfcod = :0 and "
                                    "(nfisugprseq, nfisugprprocod) in ((1, 98301), (2, 98302))"), nfcod), 2);
}
