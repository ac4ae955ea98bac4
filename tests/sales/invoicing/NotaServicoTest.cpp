// Service invoices: the save with its instalment rules, the billing and automatic settlement,
// the cancellation in one transaction, and two workstations at once.
#include "FaturamentoTeste.h"

#include "finance/titles/model/LancamentoTitulosFinanceiro.h"
#include "finance/titles/model/ServicoEfetivacao.h"
#include "finance/titles/model/ServicoMarcarComoEfetivada.h"
#include "framework/business/LancamentoTitulos.h"
#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "sales/invoicing/CancelamentoNotaServico.h"
#include "sales/invoicing/ConsultasNotaServico.h"
#include "sales/invoicing/GravacaoNotaServico.h"
#include "sales/invoicing/RotinasFaturamento.h"
#include "sales/invoicing/ServicoPVServ.h"
#include "sales/orders/RegistroExclusao.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace {

constexpr int OpServico = 9101;     // fiscal, issues NF-e
constexpr int OpGerencial = 9102;   // management-only ("G")
constexpr int OpEntrada = 9103;     // entry nature
constexpr int CaixaAutomatico = 7;

// Amounts are written as text because a value such as 50.01 has no exact binary floating-point
// form, and the rules below depend on single cents.
Decimal D(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

// A finance that refuses every title cancellation.
class LancamentoQueFalha : public ILancamentoTitulos {
public:
    int LancarTitulo(const TTituloLancamento &) override { return 0; }
    // Throws Excecao because the cancellation is expected to put this message inside its own:
    // "Erro ao cancelar Nota Fiscal: caixa fechado".
    void CancelarTitulo(int, int) override { throw Excecao(QStringLiteral("caixa fechado")); }
};

// Joins invoicing to the real finance through registered hooks, and gives the tests helpers to
// build, bill and authorise a service invoice. State is read back from the tables and not from the
// objects, so a rollback becomes visible.
class NotaServicoTest : public BaseFaturamento {
protected:
    void SetUp() override
    {
        BaseFaturamento::SetUp();
        // The three operations differ where the rules look: 9101 is an output with status 'A',
        // 9102 an output with 'G', and 9103 an entry. Customer 901 gets a delivery address and a
        // CNPJ; 902 gets neither here and is later refused for lack of an address.
        for (const QString &sql :
             {QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnfcpr, opnftopnfcod) values "
                             "(9101, 'PRESTACAO DE SERVICO', 'S', 'A', 'SE', 'S', 'SE'), (9102, 'SERVICO GERENCIAL', 'S', 'G', 'SE', 'S', 'SE'), "
                             "(9103, 'SERVICO TOMADO', 'E', 'A', 'SE', 'S', 'SE')"),
              QStringLiteral("insert into proserv (proservcod, proservdes, proservvl) values (9101, 'MANUTENCAO', 100), (9102, 'FRETE', 50.01)"),
              QStringLiteral("update cli set cliruaent = 'RUA A', clibaient = 'CENTRO' where cliparcod = 901"),
              QStringLiteral("update par set parcnpjcpf = '11.222.333/0001-81' where parcod = 901"),
              QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes, cxtipo) values (7, 900, 'AUTOMATICO', 'CAIXA')")})
            ExecutarComando(sql);
        DefinirLancamentoTitulos(LancamentoTitulosFinanceiro());
        // The first hook settles on the cash box it is given, using the data source handed in; the
        // second marks one service as settled at a given time. Both name OrigemServico as the
        // origin.
        DefinirEfetivacaoServico(
            [](int caixa, TFonteDados *p) { TServicoEfetivacaoComContas(OrigemServico).EfetivarSemBaixa(caixa, 0, p); },
            [](int servcod, const QDateTime &data) { TServicoMarcarComoEfetivada().Marcar(OrigemServico, servcod, data); });
    }
    void TearDown() override
    {
        // These settings are global and outlive the test. A replaced finance is a local object of
        // the test that registers it, so its pointer must not stay registered, and a changed user
        // name would reach the tests that follow.
        DefinirLancamentoTitulos(LancamentoTitulosFinanceiro());
        UsuarioLogado = QStringLiteral("zorvane");
        BaseFaturamento::TearDown();
    }

    // Two services (100.00 + 50.01) in three instalments.
    static TNotaServico Nota(int operacao = OpServico)
    {
        TNotaServico n;
        n.empresa = Empresa;
        n.cliente = 901;
        n.operacao = operacao;
        n.centroCusto = 1;
        n.conta = 1;
        n.observacao = QStringLiteral("TROCA DE PECAS");
        // The third value is the amount of the whole line and not a unit price: the second item
        // has 2 in the second place, yet the total is 100.00 + 50.01 = 150.01.
        n.itens = {TItemNotaServico{9101, D("1"), D("100.00"), {}, 0, {}, {}, {}, {}, {}},
                   TItemNotaServico{9102, D("2"), D("50.01"), {}, 0, {}, {}, {}, {}, {}}};
        // Built from Total(), so the items have to be in place first. 150.01 in three gives 50.01,
        // 50.00 and 50.00, the first due in 30 days and the others 30 days apart.
        n.parcelas = GerarParcelasServico(n.Total(), 3, 30, Carteira, QDate::currentDate().addDays(30));
        return n;
    }
    static QString Situacao(int servcod)
    {
        // Reads the table on every call, so it shows what was really committed or rolled back. The
        // trim removes any padding of the column.
        return ValorTexto(SelecionarValor(QStringLiteral("select servsta from serv where servcod = :0"), servcod)).trimmed();
    }
    static QString Parcelas(int servcod)
    {
        // Gives status and value of each title instalment in order, such as "A:50.00,A:50.00".
        // Titles join on code and company together. With no rows string_agg gives null, so an
        // unbilled service has no list at all.
        return ValorTexto(SelecionarValor(QStringLiteral("select string_agg(cprpgsta || ':' || cprpgv::text, ',' order by cprpgcod) "
                                                         "from cprpg join cpr on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod "
                                                         "where cprservcod = :0"),
                                          servcod));
    }
    static void Faturar(int servcod)
    {
        // Only the address of this variable is used, as the mark of who owns the transaction. The
        // whole billing runs inside one Executar, so an error halfway leaves the invoice as it
        // was.
        static const char dono = 0;
        TControleTransacao::Executar(&dono, [&] { TServicoPVServFaturar(servcod).Faturar(); });
    }
    static QString Erro(const std::function<void()> &f)
    {
        // An empty result means that nothing was thrown, which some tests use to check success.
        // Exceptions of other types pass through and fail the test.
        try {
            f();
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return QString();
    }
    static void Autorizar(int servcod, const QString &recebimento)
    {
        // Stands in for the answer of the tax authority by writing a protocol number and a receipt
        // time. It only updates, so the invoice must have been billed first; without an nfeserv
        // row nothing would change.
        ExecutarComando(QStringLiteral("update nfeserv set nfeserv_infprot_nprot = '135260000000001', nfeserv_infprot_dhrecbto = :0 "
                                       "where nfeservservcod = :1"),
                        {recebimento, servcod});
    }
    static QString HaHoras(int horas)
    {
        // Counts back from the database clock and writes the offset too, in the form
        // 2026-12-14T08:05:09-03:00.
        return ValorTexto(SelecionarValor(QStringLiteral("select to_char(now() - make_interval(hours => :0), 'YYYY-MM-DD\"T\"HH24:MI:SSTZH:TZM')"), horas));
    }
};

TEST_F(NotaServicoTest, RegrasDasParcelas)
{
    // 150.01 over three leaves one odd cent, which goes to the first: 50.01, 50.00, 50.00. Steps
    // of 30 days from 10 January give 9 February and 11 March 2026.
    auto tres = GerarParcelasServico(D("150.01"), 3, 30, Carteira, QDate(2026, 1, 10));
    ASSERT_EQ(tres.size(), 3);
    EXPECT_EQ(tres[0].valor, D("50.01"));
    EXPECT_EQ(tres[2].valor, D("50.00"));
    EXPECT_EQ(tres[2].vencimento, QDate(2026, 3, 11));
    // Removing the second instalment renumbers the others without a gap and spreads the whole
    // total over the two that remain.
    ExcluirParcelaServico(tres, 2, D("150.01"));
    ASSERT_EQ(tres.size(), 2);
    EXPECT_EQ(tres[0].numero, 1);
    EXPECT_EQ(tres[1].numero, 2);
    EXPECT_EQ(tres[0].valor, D("75.01"));   // the odd cent on the first
    EXPECT_EQ(tres[1].valor, D("75.00"));
    // Zero instalments give an empty list and no error, while a total of zero is refused, as the
    // end of this test shows.
    EXPECT_TRUE(GerarParcelasServico(D("10"), 0, 30, Carteira, QDate(2026, 1, 10)).isEmpty());

    // a hand edit of instalment 2 of 4 spreads the rest over 3 and 4 only
    auto quatro = GerarParcelasServico(D("100"), 4, 30, Carteira, QDate(2026, 1, 10));
    // Index 1 is instalment 2. The first two now hold 25 + 40 = 65, and the remaining 35 is split
    // into 17.50 for each of the last two.
    quatro[1].valor = D("40");
    RedistribuirParcelasServico(quatro, 2, D("100"));
    EXPECT_EQ(quatro[0].valor, D("25"));
    EXPECT_EQ(quatro[2].valor, D("17.50"));
    EXPECT_EQ(quatro[3].valor, D("17.50"));
    // 25 + 80 = 105 is already above 100, so there is nothing left to spread and the later
    // instalments keep their 17.50. Their sum then differs from the total, a difference that
    // GravarNotaServico refuses.
    quatro[1].valor = D("80");
    RedistribuirParcelasServico(quatro, 2, D("100"));
    EXPECT_EQ(quatro[2].valor, D("17.50"));   // 1 and 2 already reach the total

    EXPECT_EQ(Erro([] { GerarParcelasServico(Decimal(), 2, 30, Carteira, QDate(2026, 1, 10)); }),
              QStringLiteral("O valor do pedido deve ser maior que zero, insira primeiramente os itens do pedido para poder lançar as parcelas."));
}

TEST_F(NotaServicoTest, GravacaoRecusadaNaoEscreveNada)
{
    // Each case spoils one thing in a note that could otherwise be saved. mudar may touch the
    // database as well as the note.
    struct Caso {
        const char *nome;
        std::function<void(TNotaServico &)> mudar;
        QString mensagem;
    };
    // The last case changes tables that the others rely on, and nothing puts them back inside the
    // loop, so new cases belong before it.
    const std::vector<Caso> casos = {
        {"sem itens", [](TNotaServico &n) { n.itens.clear(); }, QStringLiteral("Um Pedido deve ter ao menos um Item lançado.")},
        {"sem parcelas", [](TNotaServico &n) { n.parcelas.clear(); },
         QStringLiteral("Um Pedido deve ter ao menos um plano de pagamento lançado.")},
        {"parcelas diferentes do total", [](TNotaServico &n) { n.parcelas[0].valor = n.parcelas[0].valor + D("0.01"); },
         QStringLiteral("A soma das parcelas (150,02) difere do valor total do pedido (150,01).")},
        {"sem centro de custo", [](TNotaServico &n) { n.centroCusto = 0; }, QStringLiteral("Informe o centro de custo.")},
        {"sem conta", [](TNotaServico &n) { n.conta = 0; }, QStringLiteral("Informe a conta.")},
        {"sem cliente", [](TNotaServico &n) { n.cliente = 0; }, QStringLiteral("Informe o Cliente.")},
        {"entrada sem numero", [](TNotaServico &n) { n.operacao = OpEntrada; }, QStringLiteral("Informe o número da Nota Fiscal.")},
        {"cliente sem bairro para a NF-e", [](TNotaServico &n) { n.cliente = 902; },
         QStringLiteral("Cliente não possui Endereço de Entrega.")},
        // last: a sale operation of a company that asks the customer's minimum order value
        {"abaixo do valor mínimo do cliente",
         [](TNotaServico &n) {
             // The three updates make the minimum apply: the operation becomes a sale, the company
             // turns the rule on, and the customer asks for 1500 while the note totals 150.01.
             ExecutarComando(QStringLiteral("update opnf set opnftopnfcod = 'VE' where opnfcod = :0"), n.operacao);
             ExecutarComando(QStringLiteral("update conf set conf_usavalminped_desk = 'S' where confempparcod = 900"));
             ExecutarComando(QStringLiteral("update cli set cli_valorminped = 1500 where cliparcod = 901"));
         },
         QStringLiteral("Esse pedido deve ter o valor total maior ou igual ao valor mínimo para pedido, definido nos Dados Gerenciais desse "
                        "cliente .\r\nValor Mínimo para Pedido atual:1.500,00.")},
    };
    for (const Caso &c : casos) {
        // Each case starts from a fresh valid note, so the message can be put down to its single
        // change.
        TNotaServico n = Nota();
        c.mudar(n);
        EXPECT_EQ(Erro([&] { GravarNotaServico(n); }), c.mensagem) << c.nome;
    }
    // Counted after all the cases, so not one refused save may have left a header, an item or an
    // instalment behind.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from serv")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from servi")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from servplpg")), 0);
}

TEST_F(NotaServicoTest, GravaFaturaEFaturarDeNovoNaoFazNada)
{
    TNotaServico n = Nota();
    // The save also records the new code in n: saving the same object again further down alters
    // this invoice and does not create another.
    const int servcod = GravarNotaServico(n);
    EXPECT_EQ(Situacao(servcod), QStringLiteral("AA"));
    // concat_ws skips nulls, so a missing value shortens the text and fails the comparison. The
    // last field shows that the customer's clibloqauto is 'S' after the save.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select concat_ws('|', servvltotal, servobs, (select count(*) from servi where serviservcod = servcod), "
                                                        "(select sum(servplpgv) from servplpg where servplpgpvcod = servcod), "
                                                        "(select clibloqauto from cli where cliparcod = servcliparcod)) from serv where servcod = :0"),
                                         servcod)),
              QStringLiteral("150.01|TROCA DE PECAS|2|150.01|S"));

    // altering: one service less, the instalments spread again
    n.itens.removeLast();
    // The total is now 100.00, and the old instalments would still add up to 150.01, which the
    // save refuses. They have to be generated again after the item is removed.
    n.parcelas = GerarParcelasServico(n.Total(), 2, 30, Carteira, QDate::currentDate().addDays(30));
    GravarNotaServico(n);
    // Exactly one item row must carry 903 as the user who altered it.
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from servi where serviservcod = :0 and servialtusuparcod = 903"), servcod)), 1);

    Faturar(servcod);
    EXPECT_EQ(Situacao(servcod), QStringLiteral("FT"));
    EXPECT_EQ(Parcelas(servcod), QStringLiteral("A:50.00,A:50.00"));
    // The second billing is not wrapped in Erro, so it has to return without an exception, and the
    // count that follows shows it made no second title.
    Faturar(servcod);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprservcod > 0")), 1);
    // a billed invoice is not altered any more
    EXPECT_EQ(Erro([&] { GravarNotaServico(n); }), QStringLiteral("Somente uma nota de serviço em aberto pode ser alterada."));
}

TEST_F(NotaServicoTest, OperacaoGerencialEfetivaNoCaixaAutomatico)
{
    TNotaServico semCaixa = Nota(OpGerencial);
    const int a = GravarNotaServico(semCaixa);
    // Billing a management operation settles it at once. No cash box is configured yet, so the
    // settlement fails and takes the billing with it.
    EXPECT_EQ(Erro([&] { Faturar(a); }), QStringLiteral("O caixa para efetivação automática não está configurado"));
    EXPECT_EQ(Situacao(a), QStringLiteral("AA"));   // the billing rolled back with it
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprservcod > 0")), 0);

    // The cash box itself was created in SetUp; this only names it for automatic settlement. The
    // same invoice can then be billed, and its instalments go straight to 'E' without stopping at
    // 'A'.
    ExecutarComando(QStringLiteral("update conf set confcxefetautomatica = 7 where confempparcod = 900"));
    Faturar(a);
    EXPECT_EQ(Situacao(a), QStringLiteral("FT"));
    EXPECT_EQ(Parcelas(a), QStringLiteral("E:50.01,E:50.00,E:50.00"));
    EXPECT_GT(ValorInteiro(SelecionarValor(QStringLiteral("select servefetusuparcod from serv where servcod = :0"), a)), 0);

    // with a merchandise invoice linked the settlement only counts it
    QStringList notas;
    TServicoPVServEfetivar e(a);
    // Has to be set before Efetivar, which reports its steps through it. The whole list is
    // compared, so one more reported step would fail the test.
    e.OnNotificar = [&](const QString &t, int) { notas << t; };
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfservcod) values (99001, 900, :0)"), a);
    e.Efetivar();
    EXPECT_EQ(notas, (QStringList{QStringLiteral("Buscando notas desse serviço"), QStringLiteral("Qtde Notas Associadas à esse serviço: 1")}));
}

TEST_F(NotaServicoTest, RecusasDoFaturamentoEDaEfetivacao)
{
    // The constructors themselves check the code, so 0 is refused before any method is called.
    EXPECT_EQ(Erro([] { TServicoPVServFaturar(0); }), QStringLiteral("Informe o código do serviço para faturamento."));
    EXPECT_EQ(Erro([] { TServicoPVServEfetivar(0); }), QStringLiteral("Informe o código do serviço para faturamento."));
    TNotaServico n = Nota();
    const int servcod = GravarNotaServico(n);
    // Written straight to the table because the save would refuse it. The first instalment goes
    // from 50.01 to 51.01 and the sum to 151.01, which shows that billing checks the sum again by
    // itself.
    ExecutarComando(QStringLiteral("update servplpg set servplpgv = servplpgv + 1 where servplpgpvcod = :0 and servplpgparc = 1"), servcod);
    EXPECT_EQ(Erro([&] { Faturar(servcod); }),
              QStringLiteral("Erro no Faturamento da Nota de Serviço %1 - A soma das parcelas (151,01) difere do valor total da nota (150,01).").arg(servcod));
    EXPECT_EQ(Situacao(servcod), QStringLiteral("AA"));
    // never billed: no NF-e record, and the message says so
    EXPECT_EQ(Erro([&] { TServicoPVServEfetivar(servcod).Efetivar(); }),
              QStringLiteral("Esse serviço não pode ser efetivado pois não possui o registro de NF-e."));
    // Takes the extra 1.00 back so that the billing can pass. The settlement then gets past the
    // missing NF-e record and stops at the next check, that it was not sent.
    ExecutarComando(QStringLiteral("update servplpg set servplpgv = servplpgv - 1 where servplpgpvcod = :0 and servplpgparc = 1"), servcod);
    Faturar(servcod);
    // With the cash box configured, its absence cannot be the reason for the refusal that follows.
    ExecutarComando(QStringLiteral("update conf set confcxefetautomatica = 7 where confempparcod = 900"));
    EXPECT_EQ(Erro([&] { TServicoPVServEfetivar(servcod).Efetivar(); }),
              QStringLiteral("Esse serviço não pode ser efetivado pois não foi enviado para receita"));
}

TEST_F(NotaServicoTest, EntradaViraSAEFaturaLogoApos)
{
    TNotaServico n = Nota(OpEntrada);
    // An entry invoice has to bring its own number; without one the save refuses it.
    n.numero = 4711;
    n.serie = QStringLiteral("1");
    // No call to Faturar follows. For an entry operation the save goes on to bill the invoice, so
    // the status is already 'FT', where a 9101 invoice would be at 'AA'.
    const int servcod = GravarNotaServico(n);
    EXPECT_EQ(Situacao(servcod), QStringLiteral("FT"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select cprtipo from cpr where cprservcod = :0"), servcod)).trimmed(), QStringLiteral("CPF"));
}

TEST_F(NotaServicoTest, Cancelamento)
{
    // open: cancelled without checks, links cleared
    TNotaServico aberta = Nota();
    const int a = GravarNotaServico(aberta);
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfservcod) values (99002, 900, :0)"), a);
    CancelarNotaServico(a);
    EXPECT_EQ(Situacao(a), QStringLiteral("EX"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfservcod is not null and nfcod = 99002")), 0);
    EXPECT_EQ(Erro([&] { CancelarNotaServico(a); }), QStringLiteral("Esta nota já está cancelada"));

    // billed: the NF-e must have been sent and be within 24 hours
    TNotaServico faturada = Nota();
    const int f = GravarNotaServico(faturada);
    Faturar(f);
    EXPECT_EQ(Erro([&] { CancelarNotaServico(f); }),
              QStringLiteral("Essa nota não foi enviada para a receita. \r\nPara cancelar essa nota é necessário primeiramente enviá-la para receita."));
    // 25 hours is just past the limit of 24. The message is checked in two pieces, its start and
    // its figures, and the text between them is left open.
    Autorizar(f, HaHoras(25));
    const QString prazo = Erro([&] { CancelarNotaServico(f); });
    EXPECT_TRUE(prazo.startsWith(QStringLiteral("Essa nota não pode ser cancelada pois ultrapassou o limite de tempo"))) << prazo.toStdString();
    EXPECT_TRUE(prazo.contains(QStringLiteral("Diferença:25 hora(s).\r\nLimite   : 24 hora(s)."))) << prazo.toStdString();

    // a failing title cancellation leaves the invoice as it was
    Autorizar(f, HaHoras(23));
    LancamentoQueFalha falha;
    // The global now points at a local object, so the real finance is put back as soon as the
    // refused call returns. The receipt is only 23 hours old, which leaves the title cancellation
    // as the step that fails.
    DefinirLancamentoTitulos(&falha);
    EXPECT_EQ(Erro([&] { CancelarNotaServico(f); }), QStringLiteral("Erro ao cancelar Nota Fiscal: caixa fechado"));
    DefinirLancamentoTitulos(LancamentoTitulosFinanceiro());
    // Still 'FT': the invoice's own change was undone together with the failed title.
    EXPECT_EQ(Situacao(f), QStringLiteral("FT"));

    // The same invoice can be cancelled after the failed attempt, so that attempt left nothing
    // that blocks a new one.
    CancelarNotaServico(f);
    EXPECT_EQ(Situacao(f), QStringLiteral("EX"));
    EXPECT_FALSE(Parcelas(f).contains(QLatin1String("A:")));
}

TEST_F(NotaServicoTest, TitulosEfetivadosPedemODireito)
{
    ExecutarComando(QStringLiteral("update conf set confcxefetautomatica = 7 where confempparcod = 900"));
    TNotaServico n = Nota(OpGerencial);
    const int g = GravarNotaServico(n);
    Faturar(g);   // settled on the automatic cash box
    // Changes the logged-in user, and the refusal below then shows that cancelling settled titles
    // takes a special right.
    UsuarioLogado = QStringLiteral("ana");
    EXPECT_EQ(Erro([&] { CancelarNotaServico(g); }),
              QStringLiteral("Essa nota já possui Títulos que foram efetivados.\r\nNão é possível realizar o cancelamento."));
    // Grants the right to user 903, the same code that is handed to ExecutarExclusao below.
    ExecutarComando(QStringLiteral("insert into privesp (privespusucod, privespacao) values (903, 'PERMITIR_CANCELAR_NF')"));
    // Must come before ExecutarExclusao, which reaches the cancellation by the key "formpvserv".
    RegistrarRotinasFaturamento();
    // through the exclusion dialog's registry, as the window reaches it
    ExecutarExclusao(QStringLiteral("formpvserv"), DocumentoExclusao{Empresa, g}, 1, QStringLiteral("LANCADA EM DUPLICIDADE"), 903);
    EXPECT_EQ(Situacao(g), QStringLiteral("EX"));
}

TEST_F(NotaServicoTest, DataHoraDeEnvio)
{
    // Two layouts are read: day/month/year with a time, taken as local time, and the ISO form with
    // an offset.
    EXPECT_EQ(DataHoraEnvioNFe(QStringLiteral("14/12/2026 08:05:09")), QDateTime(QDate(2026, 12, 14), QTime(8, 5, 9)));
    // 08:05:09 at -03:00 is 11:05:09 in UTC. Comparing in UTC keeps the result independent of the
    // time zone of the machine.
    EXPECT_EQ(DataHoraEnvioNFe(QStringLiteral("2026-12-14T08:05:09-03:00")).toUTC().toString(Qt::ISODate), QStringLiteral("2026-12-14T11:05:09Z"));
    // The first 31 characters are the fixed start of the message; whatever follows them is not
    // compared.
    EXPECT_EQ(Erro([] { DataHoraEnvioNFe(QStringLiteral("14/12/2026'; drop table serv; --")); }).left(31),
              QStringLiteral("Data de envio da NF-e inválida:"));
}

// Station A bills inside an open transaction; B (a thread) runs the same and must wait for A.
TEST_F(NotaServicoTest, DuasEstacoesFaturamUmaVez)
{
    TNotaServico n = Nota();
    const int servcod = GravarNotaServico(n);
    // Both stations call the database function directly. The Faturar helper ends its transaction
    // before it returns, so it could not hold the invoice while the other station tries.
    const QString sql = QStringLiteral("select resultado, mensagem from f_realizar_faturamento_nfs(903, 900, %1, 0, current_date, localtimestamp)").arg(servcod);
    auto a = BancoTeste::novaConexao(QStringLiteral("estacao_a"));
    // This transaction stays open after the call, so the locks it took are still held when B
    // arrives.
    a->iniciarTransacao();
    TConsulta qa(sql, a.get());
    qa.abrir();
    EXPECT_EQ(qa.valor(0).toInt(), servcod);
    std::atomic<int> pidB{0};
    QString b;
    // B publishes its backend pid before the call that blocks, so the main thread knows which
    // session to watch. The pid is atomic because both threads use it at once; b is read only
    // after the join and needs no such care.
    std::thread t([&] {
        auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_b"));
        TConsulta pid(QStringLiteral("select pg_backend_pid()"), conexao.get());
        pid.abrir();
        pidB = pid.valor(0).toInt();
        TConsulta qb(sql, conexao.get());
        qb.abrir();
        b = qb.valor(0).toString() + QLatin1Char('|') + qb.valor(1).toString();
    });
    // A commits only once B is seen waiting. An earlier commit could let B run with nothing to
    // wait for, and the test would no longer cover two stations at once.
    EXPECT_TRUE(BancoTeste::aguardarBloqueio(pidB));
    a->confirmarTransacao();
    t.join();
    // After the wait B finds the invoice billed: the result is 0 with a message, not an error and
    // not a second title.
    EXPECT_EQ(b, QStringLiteral("0|Nota de Serviço já faturada."));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprservcod > 0")), 1);
}

// Cancelling while another station bills: the cancellation waits and then cancels the new title.
TEST_F(NotaServicoTest, CancelarDuranteOFaturamentoNaoDeixaTituloAberto)
{
    ExecutarComando(QStringLiteral("update opnf set opnfsta = 'G' where opnfcod = 9101"));   // no NF-e checks
    TNotaServico n = Nota();
    const int servcod = GravarNotaServico(n);
    // station A (its own thread, its own connection) bills and holds the invoice until this
    // station's cancellation waits on it
    const std::atomic<int> pidEu{ValorInteiro(SelecionarValor(QStringLiteral("select pg_backend_pid()")))};
    std::atomic<bool> faturou{false}, bloqueado{false};
    // The roles are turned round here: the thread bills, and the test's own connection is the one
    // that waits. The thread watches that connection's pid and commits once it is blocked, so the
    // wait ends by itself.
    std::thread t([&] {
        auto a = BancoTeste::novaConexao(QStringLiteral("estacao_a"));
        a->iniciarTransacao();
        TConsulta qa(QStringLiteral("select resultado from f_realizar_faturamento_nfs(903, 900, %1, 0, current_date, localtimestamp)").arg(servcod),
                     a.get());
        qa.abrir();
        faturou = true;
        bloqueado = BancoTeste::aguardarBloqueio(pidEu);
        a->confirmarTransacao();
    });
    while (!faturou) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Runs only after faturou is set. Started earlier, it could reach the invoice while it was
    // still open and without a title, which is not the case under test.
    const QString erro = Erro([&] { CancelarNotaServico(servcod); });
    t.join();
    EXPECT_TRUE(bloqueado);
    EXPECT_EQ(erro, QString());
    EXPECT_EQ(Situacao(servcod), QStringLiteral("EX"));
    // The list must not be empty, because a missing title would also satisfy the check below that
    // none is open.
    EXPECT_FALSE(Parcelas(servcod).isEmpty());
    EXPECT_FALSE(Parcelas(servcod).contains(QLatin1String("A:")));
}

TEST_F(NotaServicoTest, BuscaPorSituacaoEFiltrosSoComNumeros)
{
    ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (9901, 'CIDADE', 'SP') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into loc (loccod, locdes) values (9901, 'CENTRO') on conflict do nothing"));
    ExecutarComando(QStringLiteral("update cli set climuncodent = 9901, cliloccod = 9901 where cliparcod = 901"));
    TNotaServico aberta = Nota(), faturada = Nota();
    const int a = GravarNotaServico(aberta);
    const int f = GravarNotaServico(faturada);
    Faturar(f);
    // Returns a list and not a set because the order counts: f, saved after a, is expected first.
    const auto codigos = [](const TFiltroBuscaServico &filtro) {
        const TConsultaMontada c = MontarBuscaServico(filtro);
        const auto q = AbrirConsulta(c.sql, QVariant(c.parametros));
        QList<int> r;
        for (q->primeiro(); !q->eof(); q->proximo()) r << q->inteiro(QStringLiteral("servcod"));
        return r;
    };
    // With the default situations only the open invoice comes back. Turning faturado on adds the
    // billed ones to it and does not replace it.
    TFiltroBuscaServico filtro;
    filtro.empresa = Empresa;
    EXPECT_EQ(codigos(filtro), QList<int>{a});
    filtro.faturado = true;
    EXPECT_EQ(codigos(filtro), (QList<int>{f, a}));
    filtro.cliente = 902;
    EXPECT_TRUE(codigos(filtro).isEmpty());
    // With every situation turned off the search gives nothing; it does not fall back to listing
    // all invoices.
    filtro = TFiltroBuscaServico{Empresa, false, false, false, 0, QStringLiteral("%")};
    EXPECT_TRUE(codigos(filtro).isEmpty());
    filtro.aberto = true;
    filtro.busca = QStringLiteral("%' or ''='");   // a typed quote is a value, not SQL
    EXPECT_TRUE(codigos(filtro).isEmpty());

    TFiltroNotasReferenciaveis nfs;
    nfs.empresa = Empresa;
    nfs.cliente = 901;
    // "1 2" is refused as well, so blanks are not stripped to make a number out of the text.
    for (const char *ruim : {"12a", "1;drop table nf", "1 2", "'"}) {
        nfs.carregamento = QString::fromLatin1(ruim);
        EXPECT_EQ(Erro([&] { MontarNotasReferenciaveis(nfs); }), QStringLiteral("Informe somente números no carregamento.")) << ruim;
    }
    nfs.carregamento = QStringLiteral("12");
    nfs.qualquerData = false;
    nfs.de = nfs.ate = QDate::currentDate();
    nfs.numeroInicial = 1;
    // Date range, first number and listed codes are all set at once, so the placeholders and the
    // bound values of the combined query must agree for it to run at all. No invoice is expected
    // to match.
    nfs.jaListadas = {5, 6};
    const TConsultaMontada c = MontarNotasReferenciaveis(nfs);
    EXPECT_TRUE(AbrirConsulta(c.sql, QVariant(c.parametros))->vazia());
}

} // namespace
