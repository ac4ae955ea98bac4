// Quantity-discount policies: the checks of a typed tier, the save of a policy with its
// tiers, the one-active-policy rule per product, packaging and book (not applied to an
// inactive policy), the in-use refusal, the duplicate, and the window's tier panel.
#include "registers/parties/CadastroTeste.h"

#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "pricing/promotions/DMDescQtde.h"
#include "pricing/promotions/FormDescQtde.h"
#include "sales/orders/PoliticaPVI.h"

#include <QLineEdit>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// One typed tier as four texts, with the field the refusal should point to and its message. Nenhum
// with an empty message stands for an accepted tier.
struct CasoIntervalo {
    const char *de, *ate, *taxa, *valor;
    CampoIntervalo campo;
    const char *mensagem;
};

TEST(RegrasDescQtde, ValidacaoDoIntervalo)
{
    // Both ends belong to the tier, so 10 to 10 is valid and covers one quantity. Rate and value
    // exclude each other, yet both may be blank. "3,5" is typed with a decimal comma.
    const CasoIntervalo casos[] = {
        {"10", "10", "", "", CampoIntervalo::Nenhum, ""},
        {"1", "9", "5", "", CampoIntervalo::Nenhum, ""},
        {"1", "9", "", "3,5", CampoIntervalo::Nenhum, ""},
        {"", "9", "5", "", CampoIntervalo::De, "Informe a Quantidade Inicial do Intervalo."},
        {"1", "", "5", "", CampoIntervalo::Ate, "Informe a Quantidade Final do Intervalo."},
        {"10", "9", "", "", CampoIntervalo::De, "A quantidade final do intervalo deve ser maior ou igual à quantidade inicial."},
        {"1", "9", "5", "3", CampoIntervalo::Taxa, "Informar o '% Desconto' ou 'R$ Valor' para o calculo do desconto."},
    };
    for (const CasoIntervalo &c : casos) {
        // The messages hold accented letters in UTF-8 source text, so fromUtf8 is needed;
        // fromLatin1 would turn each of them into two characters and the comparison would fail.
        const TRecusaIntervalo r = ValidarIntervalo({QString::fromUtf8(c.de), QString::fromUtf8(c.ate), QString::fromUtf8(c.taxa),
                                                     QString::fromUtf8(c.valor)});
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.mensagem)) << c.de << "-" << c.ate;
        EXPECT_EQ(r.campo, c.campo) << c.de << "-" << c.ate;
    }
    // Blank rate and value are read as zero, not refused, which allows a tier without any
    // discount.
    const TIntervalo vazio = LerIntervalo({QStringLiteral("10"), QStringLiteral("10"), QString(), QString()});
    EXPECT_EQ(vazio.taxa, Decimal(0));
    EXPECT_EQ(vazio.valor, Decimal(0));
    // A fractional quantity raises an exception instead of coming back as a TRecusaIntervalo, so a
    // caller has to be ready for both ways of being refused.
    EXPECT_THROW(ValidarIntervalo({QStringLiteral("1,5"), QStringLiteral("9"), QString(), QString()}), Excecao);
}

TEST(RegrasDescQtde, QuantidadeCortadaAoInteiro)
{
    // Tiers 1 to 9 and 10 to 10 leave a gap for fractions. 9.8 is cut to 9 and falls in the first,
    // 10.5 is cut to 10 and falls in the second; 0.5 becomes 0 and 11 lies past the end, so
    // neither has a tier. Uncut, 9.8 would match nothing.
    const std::vector<FaixaDescontoQtde> faixas{{1, Decimal(1), Decimal(9), Decimal(5), Decimal(0)}, {1, Decimal(10), Decimal(10), Decimal(7), Decimal(0)}};
    struct {
        const char *qtde;
        int ate;   // 0: no tier
    } casos[] = {{"9.8", 9}, {"9", 9}, {"10", 10}, {"10.5", 10}, {"0.5", 0}, {"11", 0}};
    for (const auto &c : casos) {
        const FaixaDescontoQtde *f = FaixaDaQuantidade(faixas, Decimal::deTexto(QString::fromLatin1(c.qtde)));
        // The result is null when no tier fits, so it is tested before use. 0 can stand for that
        // case because no tier here ends at 0.
        EXPECT_EQ(f ? int(f->ate.parteInteira()) : 0, c.ate) << c.qtde;
    }
}

// Each test starts with no policy for product 26701, since a leftover active one would trigger the
// uniqueness refusal. The tests also use different books, so their policies do not depend on one
// another.
class DescQtdeTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        ParceiroUsuarioLogado = 1;
        // The tiers are deleted before the policies because the subselect finds them through
        // descqtde; with the policies gone first, it would find none.
        for (const char *c : {"insert into pro (procod, prodes) values (26701, 'ARROZ 26701') on conflict do nothing",
                              "insert into uve (uvecod, uveprocod, uvedes, uvemult, uvedispven) values (267011, 26701, 'FD 10', 1, 'S') "
                              "on conflict do nothing",
                              "insert into par (parcod, pardes) values (26790, 'CLIENTE 26790') on conflict do nothing",
                              "delete from descqtdei where dqidqcod in (select dqcod from descqtde where dqprocod = 26701)",
                              "delete from descqtde where dqprocod = 26701"})
            ExecutarComando(QString::fromLatin1(c));
    }
    // a new policy of the product with one tier, saved
    int nova(TDMDescQtde &dm, int livro, const QString &sta = QStringLiteral("A"))
    {
        // The policy is valid for today alone and gets two tiers, 1 to 9 at 5 and 10 to 10 without
        // discount, hence the counts of 2 below. If Salvar refuses, the exception passes to the
        // caller, no code is returned and dm still holds the unsaved policy.
        dm.Incluir();
        dm.Q.campo(QStringLiteral("dqdescricao")).definirValor(QStringLiteral("POLITICA"));
        dm.Q.campo(QStringLiteral("dqprocod")).definirValor(26701);
        dm.Q.campo(QStringLiteral("dquvecod")).definirValor(267011);
        dm.Q.campo(QStringLiteral("dqlpcod")).definirValor(livro);
        dm.Q.campo(QStringLiteral("dqsta")).definirValor(sta);
        dm.Q.campo(QStringLiteral("dqdtini")).definirValor(QDate::currentDate());
        dm.Q.campo(QStringLiteral("dqdtfim")).definirValor(QDate::currentDate());
        dm.GravarIntervalo({1, 9, Decimal(5), Decimal(0)});
        dm.GravarIntervalo({10, 10, Decimal(0), Decimal(0)});
        dm.Salvar();
        return dm.Codigo();
    }
};

TEST_F(DescQtdeTest, GravacaoUnicidadeEUso)
{
    TDMDescQtde dm(nullptr);
    const int a = nova(dm, 3);
    ASSERT_GT(a, 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from descqtdei where dqidqcod = :0"), a), 2);
    // nova sets neither dqfv nor dqtipo, so 'S' and 'A' must come from the defaults of a new
    // policy, just as the user and the time are filled in without the caller.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from descqtde where dqcod = :0 and dqcadusuparcod = 1 and dqcadhorario is not null "
                                    "and dqfv = 'S' and dqtipo = 'A'"),
                     a),
              1);

    // "Alterar" of one range replaces that tier only; a removed tier leaves the others
    dm.Editar();
    // A tier is found by its two ends: writing 1 to 9 again changes its rate from 5 to 7 and adds
    // no row. With 10 to 10 removed, one row remains.
    dm.GravarIntervalo({1, 9, Decimal(7), Decimal(0)});
    dm.ExcluirIntervalo(10, 10);
    dm.Salvar();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from descqtdei where dqidqcod = :0 and dqiqtde = 1 and dqitaxa = 7"), a), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from descqtdei where dqidqcod = :0"), a), 1);

    // a second active policy of product, packaging and book is refused; another book or none saves
    TDMDescQtde outro(nullptr);
    try {
        nova(outro, 3);
        ADD_FAILURE() << "saved a second active policy";
    } catch (const Excecao &e) {
        // The message ends with the code of the policy already there, so the check has to find
        // which one it is, not just that one exists.
        EXPECT_EQ(e.mensagem(), QStringLiteral("Já existe um Desconto por QTDE cadastrado para esse produto, cód: ") + QString::number(a));
    }
    // The refused policy is still held by outro, so it is given up in two steps: first the edit,
    // then the updates that were waiting to be written.
    outro.Q.cancelar();
    outro.Q.cancelarAtualizacoes();
    TDMDescQtde inativa(nullptr);
    EXPECT_GT(nova(inativa, 3, QStringLiteral("I")), 0) << "an inactive policy is not probed";
    // Both policies are active, with the same product and packaging, and book 0 stands for no
    // book. Since both save, the uniqueness rule applies only where a book is given.
    TDMDescQtde semLivro1(nullptr), semLivro2(nullptr);
    EXPECT_GT(nova(semLivro1, 0), 0);
    EXPECT_GT(nova(semLivro2, 0), 0);

    // no tier
    TDMDescQtde vazia(nullptr);
    // nova is not used because it adds tiers. Book 4 has no policy for this product, so the
    // refusal can come only from the missing tiers.
    vazia.Incluir();
    vazia.Q.campo(QStringLiteral("dqprocod")).definirValor(26701);
    vazia.Q.campo(QStringLiteral("dquvecod")).definirValor(267011);
    vazia.Q.campo(QStringLiteral("dqlpcod")).definirValor(4);
    try {
        vazia.Salvar();
        ADD_FAILURE() << "saved without tiers";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Informe pelo menos um intervalo com sua respectiva taxa."));
    }
    vazia.Q.cancelar();

    // used by an order not excluded: the message names order and product; an excluded order does not count
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcliparcod, pvsta) values (267001, 26790, 26790, 'EX'), "
                                   "(267002, 26790, 26790, 'AA') on conflict do nothing"));
    // Order 267001 has status 'EX' and 267002 has 'AA', and each gets a line naming policy a.
    // After the first line the policy still counts as unused; the second makes the difference.
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pvidescqtdecod) "
                                   "values (267001, 26790, 26701, 267011, 1, 1, :0)"),
                    a);
    // Order number 0 is the answer for a policy that no counting order uses.
    EXPECT_EQ(dm.ConsultarPoliticaUtilizada().pedido, 0);
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pvidescqtdecod) "
                                   "values (267002, 26790, 26701, 267011, 1, 1, :0)"),
                    a);
    EXPECT_EQ(TextoPoliticaUtilizada(dm.ConsultarPoliticaUtilizada()),
              QStringLiteral("Essa Política já está sendo utilizada.\r\nPedido : 267002\r\nProduto: 26701 - ARROZ 26701"));
    // changed after it came into use: the save probes again under the row lock and writes nothing
    dm.Editar();
    // Opening the policy for editing and changing a field are not refused; the refusal comes at
    // the save. The check that follows reads the table, because dm still holds the changed text.
    dm.Q.campo(QStringLiteral("dqdescricao")).definirValor(QStringLiteral("MUDOU"));
    EXPECT_THROW(dm.Salvar(), Excecao);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from descqtde where dqcod = :0 and dqdescricao = 'MUDOU'"), a), 0);
    dm.Q.cancelarAtualizacoes();
    // The lines carry the code of their order, so they are removed before the orders.
    ExecutarComando(QStringLiteral("delete from pvi where pvipvcod in (267001, 267002)"));
    ExecutarComando(QStringLiteral("delete from pv where pvcod in (267001, 267002)"));
}

TEST_F(DescQtdeTest, DuplicarLevaIntervalosEAlternarStatus)
{
    TDMDescQtde dm(nullptr);
    const int a = nova(dm, 5);
    dm.AbrirComParametros(a);
    // The copy is a new record still in editing, with both tiers already in memory; nothing is
    // stored until Salvar.
    dm.Duplicar({});
    EXPECT_EQ(dm.Q.campo(QStringLiteral("dqdescricao")).texto(), QStringLiteral("POLITICA - COPIA"));
    EXPECT_EQ(dm.QIDescQtde.quantidadeRegistros(), 2);
    // The copy takes over product, packaging, book 5 and the active status while its source is
    // still active, so the first save clashes with the source.
    EXPECT_THROW(dm.Salvar(), Excecao) << "the active source keeps its product, packaging and book";
    // Changing a field needs the record in editing, and this line makes sure of it whichever state
    // the refused save left behind.
    if (!dm.Q.editando()) dm.Q.editar();
    dm.Q.campo(QStringLiteral("dqlpcod")).definirValor(6);
    dm.Salvar();
    const int copia = dm.Codigo();
    EXPECT_NE(copia, a);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from descqtdei where dqidqcod = :0"), copia), 2);

    // dm holds the copy after the save, so the source is opened again first. AlternarStatus
    // returns the new status, here 'A' turned to 'I', and stores it at once together with the user
    // who changed it.
    dm.AbrirComParametros(a);
    EXPECT_EQ(dm.AlternarStatus(), QStringLiteral("I"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from descqtde where dqcod = :0 and dqsta = 'I' and dqaltusuparcod = 1"), a), 1);
}

// Two workstations save an active policy for one product, packaging and book at once: the
// second waits for the first's lock, probes again and is refused.
TEST_F(DescQtdeTest, CorridaDeDuasPoliticasAtivas)
{
    // Both variables are written by one thread and read by the other, hence atomic. The process id
    // stays 0 until the main thread has found out its own.
    std::atomic<int> pidPrincipal{0};
    std::atomic<bool> segurando{false};
    std::thread outra([&] {
        // The other workstation needs a connection of its own: a lock taken on the main connection
        // would not block the save made there.
        auto b = BancoTeste::novaConexao(QStringLiteral("estacao_dq"));
        b->iniciarTransacao();
        // The lock belongs to the transaction and is released at its end. Its key joins product,
        // packaging and book as 26701/267011/7 and must match the key the save locks, or the save
        // would not wait here.
        TConsulta trava(QStringLiteral("select pg_advisory_xact_lock(hashtext('descqtde'), hashtext('26701/267011/7'))"), b.get());
        trava.abrir();
        TConsulta grava(QStringLiteral("insert into descqtde (dqcod, dqdescricao, dqprocod, dquvecod, dqsta, dqlpcod) "
                                       "values (nextval('descqtde_dqcod_seq'), 'OUTRA ESTACAO', 26701, 267011, 'A', 7)"),
                        b.get());
        grava.executar();
        // Set only once the lock is held and the row written, so the main thread cannot start its
        // save too early.
        segurando = true;
        // The commit waits until the main connection is really blocked. Committed earlier, the row
        // would be visible to the first check and the second one, made after the wait, would go
        // untested.
        BancoTeste::aguardarBloqueio(pidPrincipal);
        b->confirmarTransacao();
    });
    while (!segurando) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Contar asks on the main connection, so this is the backend that the other thread will see
    // blocked.
    pidPrincipal = Contar(QStringLiteral("select pg_backend_pid()"));
    TDMDescQtde dm(nullptr);
    QString erro;
    try {
        // The save stops at the lock until the other thread commits, then checks again and finds
        // that thread's policy for book 7.
        nova(dm, 7);
    } catch (const Excecao &e) {
        erro = e.mensagem();
    }
    // The exception was caught above so that the thread is joined in either case; destroying a
    // std::thread that is still joinable ends the program.
    outra.join();
    // The code at the end comes from a sequence used in the other thread, so just the beginning of
    // the message is compared.
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Já existe um Desconto por QTDE cadastrado para esse produto, cód: "))) << erro.toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from descqtde where dqprocod = 26701 and dqlpcod = 7 and dqsta = 'A'")), 1);
}

// Activating an inactive policy while another active one holds its product, packaging and
// book: the uniqueness message, and the policy left in editing in the window, which gives it
// up with Esc; the stored status unchanged.
TEST_F(DescQtdeTest, JanelaAtivarRecusadoFicaEmEdicao)
{
    TDMDescQtde ativa(nullptr), inativa(nullptr);
    // Both policies share product, packaging and book 8. That is allowed while b is inactive, and
    // activating b is what brings the clash.
    const int a = nova(ativa, 8);
    const int b = nova(inativa, 8, QStringLiteral("I"));
    QPointer<TFormDescQtde> j = abrir<TFormDescQtde>();
    // The policy is opened through the data module, and the button follows the record: for status
    // 'I' it offers "Ativar".
    j->DM->AbrirComParametros(b);
    EXPECT_EQ(j->tbAtivarDesativar->text(), QStringLiteral("Ativar"));
    ASSERT_TRUE(j->tbAtivarDesativar->isEnabled());
    resp.responder(QStringLiteral("OK"));
    j->tbAtivarDesativarClick();
    EXPECT_EQ(resp.ultimoTexto().section(QLatin1Char('\n'), -1),
              QStringLiteral("Já existe um Desconto por QTDE cadastrado para esse produto, cód: ") + QString::number(a));
    EXPECT_TRUE(j->dataSet()->editando());
    EXPECT_EQ(j->estadoAtual, tetAlteracao) << "the window follows the policy left in editing";
    // While the policy is in editing, the status button is closed; the edit has to be saved or
    // cancelled first.
    EXPECT_FALSE(j->tbAtivarDesativar->isEnabled());
    j->dataSet()->cancelar();
    // The new status existed only in the record being edited, so after the cancel the table still
    // says 'I'.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from descqtde where dqcod = :0 and dqsta = 'I'"), b), 1);
    j->close();
}

TEST_F(DescQtdeTest, JanelaPainelDeIntervalos)
{
    QPointer<TFormDescQtde> j = abrir<TFormDescQtde>();
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Política de Desconto por Quantidade"));
    j->tbNovoClick();
    ASSERT_TRUE(j->dataSet()->editando());
    // 10 to 9 is out of order and is refused. The refusal keeps the typed fields, so correcting
    // the end to 20 and adding a rate is enough for the next attempt.
    j->EditQtDE->setText(QStringLiteral("10"));
    j->EditQtAte->setText(QStringLiteral("9"));
    resp.responder(QStringLiteral("OK"));
    EXPECT_FALSE(j->IncluirIntervalo());
    j->EditQtAte->setText(QStringLiteral("20"));
    j->EditTaxa->setText(QStringLiteral("5"));
    EXPECT_TRUE(j->IncluirIntervalo());
    EXPECT_TRUE(j->EditQtDE->text().isEmpty());
    EXPECT_EQ(j->DM->QIDescQtde.quantidadeRegistros(), 1);
    // the same range again: "Alterar" loads the tier
    j->EditQtDE->setText(QStringLiteral("10"));
    j->EditQtAte->setText(QStringLiteral("20"));
    // The existing range leads to a question, and the answer must be ready before
    // VerificarIntervaloExistente asks it.
    resp.responder(QStringLiteral("Alterar"));
    j->VerificarIntervaloExistente();
    // Just the first character is compared, so the number of decimals in the displayed rate does
    // not matter.
    EXPECT_EQ(j->EditTaxa->text().left(1), QStringLiteral("5"));
    j->dataSet()->cancelar();
    j->close();
}

} // namespace
