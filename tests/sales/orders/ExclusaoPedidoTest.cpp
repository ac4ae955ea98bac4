// Excluding an order with a reason, alone or inside the caller's transaction, and the
// exclusion dialog that reaches each module's handler by the caller key.
#include "framework/db/BancoDados.h"
#include "framework/db/ControleTransacao.h"
#include "framework/db/TransacaoAtomica.h"
#include "framework/db/Consulta.h"
#include "sales/orders/AlteracaoPedido.h"
#include "sales/orders/ExclusaoPedido.h"
#include "sales/orders/FormExc.h"
#include "sales/orders/RotinasPedidos.h"
#include "sales/orders/ServicoAutorizacaoDesconto.h"
#include "PedidoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QLineEdit>
#include <atomic>
#include <thread>
#include <QPlainTextEdit>

namespace {

// Excludes sales orders against a PostgreSQL database and then reads the rows back to see what
// changed and what did not. The exclusion is reached in three ways: by calling the order routines
// directly, by ExecutarExclusao with a caller key, and through the dialog, which looks up the
// handler registered under its key. The fixture registers the order handlers and empties the queue
// of dialog replies before a test, and checks afterwards that no reply or message is left over.
// The last two tests add a second connection and a thread, so that one session really waits on the
// other's row lock.
constexpr int kEmpresaExc = 8010;
constexpr int kClienteExc = 8011;
// Base code: each test adds its own offset, from 0 to 7. Reserves are checked as absolute amounts,
// so two tests sharing a product could disturb each other's numbers.
constexpr int kProdutoExc = 80100;

class ExclusaoPedidoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the lines after it already send SQL.
        TesteComBanco::SetUp();
        PrepararEmpresaPedido(kEmpresaExc);
        PrepararClientePedido(kClienteExc);
        // Reason 8010 is of kind 'P', the kind that the order lookup filters by; 8011 is of kind
        // 'C' and falls outside that filter. "on conflict do nothing" lets the insert run again
        // for the next test.
        ExecutarComando(QStringLiteral("insert into tme (tmecod, tmedes, tmettme) values (8010, 'DESISTENCIA', 'P'), (8011, 'CARGA', 'C') "
                                       "on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (8019, 'OUTRO USUARIO') on conflict do nothing"));
        RegistrarExclusoesPedidos();
        RespondedorDialogos::instancia().limpar();
    }
    void TearDown() override
    {
        // Both counts must end at zero, so a test queues one reply for each message it provokes,
        // no more and no fewer.
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
    }
    // Packs status, reason and action text into one string, so a single comparison covers all
    // three. The coalesce calls matter because in SQL a null operand makes the whole concatenation
    // null. An invoiced order that was never excluded reads "FT|0|".
    static QString estado(int pedido)
    {
        return ValorTexto(SelecionarValor(QStringLiteral("select pvsta || '|' || coalesce(pvtmecod, 0) || '|' || coalesce(pvacao, '') from pv where pvcod = :0"),
                                          pedido));
    }
};

TEST_F(ExclusaoPedidoTest, ExcluiComMotivoLiberaReservaESolicitacoes)
{
    const int anterior = CriarPedidoComItens(kEmpresaExc, kClienteExc, QStringLiteral("AA"), {{kProdutoExc, 3}});
    const int orcamento = CriarPedidoComItens(kEmpresaExc, kClienteExc, QStringLiteral("AP"), {{kProdutoExc, 1}});
    const int pedido = CriarPedidoComItens(kEmpresaExc, kClienteExc, QStringLiteral("AA"), {{kProdutoExc, 4}});
    // Points the customer's last order at the one about to be excluded, so the exclusion has to
    // find a replacement.
    ExecutarComando(QStringLiteral("update cli set cliultpvcod = :0 where cliparcod = :1"), {pedido, kClienteExc});
    TServicoAutorizacaoDesconto().SolicitarAutorizacaoPedido(pedido, Decimal(2), Decimal(5), Decimal(), Decimal());
    // 3 + 4 = 7: the two 'AA' orders reserve stock, the 'AP' quotation for 1 does not.
    ASSERT_EQ(ReservaProduto(kEmpresaExc, kProdutoExc), Decimal(7));

    ExcluirPedido(kEmpresaExc, pedido, 8010, QStringLiteral("cliente desistiu"), 8018);
    EXPECT_EQ(estado(pedido), QStringLiteral("EX|8010|EXCLUSAO DE PEDIDO - cliente desistiu"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from descpv where descpvpvcod = :0"), pedido), 0);
    // Only the excluded order's 4 units are released: 7 - 4 = 3.
    EXPECT_EQ(ReservaProduto(kEmpresaExc, kProdutoExc), Decimal(3));
    // Contar serves here to read a single number, not to count rows. The last order falls back to
    // the earlier 'AA' order; the quotation is passed over although it was created after that one.
    EXPECT_EQ(Contar(QStringLiteral("select cliultpvcod from cli where cliparcod = :0"), kClienteExc), anterior);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvs where pvspvcod = :0 and pvspvsta = 'EX' and pvsparcod = 8018"), pedido), 1);
    EXPECT_EQ(Contar(QStringLiteral("select pvaltusuparcod from pv where pvcod = :0"), pedido), 8018);

    // the customer's only other live order is a quotation: no last order
    ExcluirPedido(kEmpresaExc, anterior, 8010, QStringLiteral("tambem desistiu"), 8018);
    EXPECT_EQ(Contar(QStringLiteral("select cliultpvcod from cli where cliparcod = :0"), kClienteExc), 0);
    EXPECT_EQ(ReservaProduto(kEmpresaExc, kProdutoExc), Decimal(0));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), orcamento)), QStringLiteral("AP"));
}

TEST_F(ExclusaoPedidoTest, RecusasEFalhasNaoMudamNada)
{
    const int pedido = CriarPedidoComItens(kEmpresaExc, kClienteExc, QStringLiteral("AA"), {{kProdutoExc + 1, 2}});
    const QString antes = estado(pedido);
    // another user holds the edit marker (his program is connected: this run's session)
    ExecutarComando(QStringLiteral("update pv set pvusuparcodalterando = 8019, pvsessaoalterando = :0 where pvcod = :1"),
                    {TControleTransacao::ObterDatabase()->sessao(), pedido});
    try {
        ExcluirPedido(kEmpresaExc, pedido, 8010, QStringLiteral("quinze caracteres"), 8018);
        ADD_FAILURE() << "excluded under another user's marker";
    } catch (const ErroExclusaoPedido &e) {
        // The message names the holder through par.pardes, which is why SetUp inserts partner
        // 8019.
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("OUTRO USUARIO"))) << e.what();
    }
    // the marker's own user passes
    ExecutarComando(QStringLiteral("update pv set pvusuparcodalterando = 8018 where pvcod = :0"), pedido);
    // The marker now belongs to user 8018, so it can't be what causes these two refusals. The
    // first comes from reason 0, the second from a company that is not the order's.
    EXPECT_THROW(ExcluirPedido(kEmpresaExc, pedido, 0, QStringLiteral("sem motivo nenhum"), 8018), ErroExclusaoPedido);
    EXPECT_THROW(ExcluirPedido(kEmpresaExc + 1, pedido, 8010, QStringLiteral("outra empresa aqui"), 8018), ErroExclusaoPedido);

    // a failure after the first statements leaves the order as it was, alone and inside a caller's transaction
    ExecutarComando(QStringLiteral("create function f_teste_falhar_exclusao() returns trigger language plpgsql as $$ begin raise exception 'falha forcada'; end $$"));
    // Makes the history insert into pvs the point of failure. The database error reaches the
    // caller as ErroBanco, not as the ErroExclusaoPedido used for refusals.
    ExecutarComando(QStringLiteral("create trigger falhar_pvs before insert on pvs for each row execute function f_teste_falhar_exclusao()"));
    EXPECT_THROW(ExcluirPedido(kEmpresaExc, pedido, 8010, QStringLiteral("quinze caracteres"), 8018), ErroBanco);
    EXPECT_EQ(estado(pedido), antes);
    EXPECT_EQ(ReservaProduto(kEmpresaExc, kProdutoExc + 1), Decimal(2));
    {
        // PostgreSQL rejects further statements in a transaction after an error until it is rolled
        // back, at least to a savepoint. The query after the failure can therefore work only if
        // the exclusion undid its own part and left the outer transaction alive.
        TTransacaoAtomica fora;
        EXPECT_THROW(ExcluirPedido(kEmpresaExc, pedido, 8010, QStringLiteral("quinze caracteres"), 8018), ErroBanco);
        // the caller's transaction is still usable
        EXPECT_EQ(estado(pedido), antes);
        fora.confirmar();
    }
    // The trigger goes before the function, since PostgreSQL won't drop a function that a trigger
    // still depends on. Both must be gone before the next exclusion, which has to write its
    // history row.
    ExecutarComando(QStringLiteral("drop trigger falhar_pvs on pvs"));
    ExecutarComando(QStringLiteral("drop function f_teste_falhar_exclusao()"));

    // inside the caller's transaction the exclusion is the caller's to keep or undo
    {
        TTransacaoAtomica fora;
        ExcluirPedido(kEmpresaExc, pedido, 8010, QStringLiteral("quinze caracteres"), 8018);
        EXPECT_TRUE(estado(pedido).startsWith(QStringLiteral("EX|")));
        // The exclusion had already succeeded, yet the outer rollback takes back the status and
        // the released reserve together, so the product is at 2 again.
        fora.desfazer();
    }
    EXPECT_EQ(estado(pedido), antes);
    EXPECT_EQ(ReservaProduto(kEmpresaExc, kProdutoExc + 1), Decimal(2));
}

TEST_F(ExclusaoPedidoTest, VerificacoesDoBotaoExcluir)
{
    const int pedido = CriarPedidoComItens(kEmpresaExc, kClienteExc, QStringLiteral("FT"), {{kProdutoExc + 2, 1}});
    const int copia = CriarPedidoComItens(kEmpresaExc, kClienteExc, QStringLiteral("AA"), {{kProdutoExc + 2, 1}});
    // Each row gives the order's status, how the copy refers to it and the refusal expected. An
    // empty message means the check must let the order through.
    const struct {
        const char *status;
        int referenciadoPor;   // 0 none, 1 a live copy, 2 an excluded copy
        const char *mensagem;  // "" accepted
    } casos[] = {
        {"FT", 0, "Pedido já foi Faturado."},
        {"EX", 0, "Este pedido já está excluído."},
        {"SP", 0, ""},   // only a mapped order needs the right
        {"AA", 1, "Este pedido esta referenciado ao pedido: %1\r\nÉ necessário primeiro excluir o pedido referenciado."},
        {"AA", 2, ""},
    };
    for (const auto &c : casos) {
        ExecutarComando(QStringLiteral("update pv set pvsta = :0 where pvcod = :1"), {QString::fromLatin1(c.status), pedido});
        // Both rows are rewritten on each pass, so no case depends on the one before. Value 0
        // gives no reference and a copy in 'AA', 1 a reference from a copy in 'AA', and 2 the same
        // reference from a copy in 'EX'.
        ExecutarComando(QStringLiteral("update pv set pvrefpvcod = :0, pvsta = :1 where pvcod = :2"),
                        {c.referenciadoPor ? pedido : 0, c.referenciadoPor == 2 ? QStringLiteral("EX") : QStringLiteral("AA"), copia});
        QString recusa;
        try {
            VerificarExclusaoPedido(pedido);
        } catch (const ErroExclusaoPedido &e) {
            recusa = e.mensagem();
        }
        // If nothing was thrown, recusa is still empty and matches the "" cases. arg() puts the
        // copy's code in place of %1 and leaves a text without that marker as it is.
        EXPECT_EQ(recusa, QString::fromUtf8(c.mensagem).arg(copia)) << c.status << c.referenciadoPor;
    }
}

TEST_F(ExclusaoPedidoTest, DialogoExigeMotivoEObservacaoEExcluiPeloRegistro)
{
    const int pedido = CriarPedidoComItens(kEmpresaExc, kClienteExc, QStringLiteral("AA"), {{kProdutoExc + 3, 5}});
    auto &r = RespondedorDialogos::instancia();
    TFormExc dialogo;
    dialogo.Chamador = QStringLiteral("FormPV");
    dialogo.Documento = {kEmpresaExc, pedido};
    // Preparar turns the key into lower case, so it must run after Chamador is set.
    dialogo.Preparar();
    EXPECT_EQ(dialogo.Chamador, QStringLiteral("formpv"));

    // Replies are queued before the click, because the message appears while the click is still
    // being handled.
    r.responder(QStringLiteral("OK"));
    // Reason and text are both missing here, and the message shows that the reason is checked
    // first.
    EXPECT_FALSE(dialogo.ToolButton5Click());
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Informe o motivo da exclusão.")));
    dialogo.EditMot->setText(QStringLiteral("8010"));
    dialogo.Memo1->setPlainText(QStringLiteral("catorze letras"));   // 14
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(dialogo.ToolButton5Click());
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Informe a observação da exclusão com no mínimo 15 caracteres.")));
    EXPECT_EQ(estado(pedido).left(2), QStringLiteral("AA"));

    // Esc answered No keeps the input
    r.responder(QStringLiteral("Não"));
    dialogo.tbSairClick();
    EXPECT_EQ(dialogo.result(), int(QDialog::Rejected));
    EXPECT_FALSE(dialogo.Excluido());
    EXPECT_EQ(dialogo.Memo1->toPlainText(), QStringLiteral("catorze letras"));

    // The added "!" takes the text from 14 to 15 characters, exactly the minimum.
    dialogo.Memo1->setPlainText(QStringLiteral("catorze letras!"));   // 15
    r.responder(QStringLiteral("OK"));
    EXPECT_TRUE(dialogo.ToolButton5Click());
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Exclusão efetuada.")));
    EXPECT_TRUE(dialogo.Excluido());
    EXPECT_EQ(estado(pedido), QStringLiteral("EX|8010|EXCLUSAO DE PEDIDO - catorze letras!"));
    EXPECT_EQ(ReservaProduto(kEmpresaExc, kProdutoExc + 3), Decimal(0));
}

TEST_F(ExclusaoPedidoTest, ChaveSemManipuladorRecusaEFalhaDoManipuladorDesfazTudo)
{
    const int pedido = CriarPedidoComItens(kEmpresaExc, kClienteExc, QStringLiteral("AA"), {{kProdutoExc + 4, 1}});
    auto &r = RespondedorDialogos::instancia();
    // The reason and a long enough text are filled in, so only the key can cause the refusal. The
    // order stays in 'AA' for the second half of the test.
    for (const QString &chave : {QString(), QStringLiteral("formdesconhecida")}) {
        TFormExc dialogo;
        dialogo.Chamador = chave;
        dialogo.Documento = {kEmpresaExc, pedido};
        dialogo.Preparar();
        dialogo.EditMot->setText(QStringLiteral("8010"));
        dialogo.Memo1->setPlainText(QStringLiteral("observacao longa o bastante"));
        r.responder(QStringLiteral("OK"));
        EXPECT_FALSE(dialogo.ToolButton5Click());
        EXPECT_FALSE(r.ultimoTexto().contains(QStringLiteral("Exclusão efetuada."))) << chave.toStdString();
        EXPECT_FALSE(dialogo.Excluido());
    }
    // a handler that fails after writing: nothing stays, the dialog stays open
    RegistrarExclusao(QStringLiteral("formteste"), QLatin1Char('P'), [](const DocumentoExclusao &d, int motivo, const QString &obs, int usuario) {
        ExcluirPedido(d.empresa, d.codigo, motivo, obs, usuario);
        throw Excecao(QStringLiteral("servico recusou"));
    });
    TFormExc dialogo;
    dialogo.Chamador = QStringLiteral("formteste");
    dialogo.Documento = {kEmpresaExc, pedido};
    dialogo.Preparar();
    dialogo.EditMot->setText(QStringLiteral("8010"));
    dialogo.Memo1->setPlainText(QStringLiteral("observacao longa o bastante"));
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(dialogo.ToolButton5Click());
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Problema na exclusão!")));
    EXPECT_FALSE(dialogo.Excluido());
    EXPECT_EQ(estado(pedido).left(2), QStringLiteral("AA"));
    EXPECT_EQ(ReservaProduto(kEmpresaExc, kProdutoExc + 4), Decimal(1));
    // The registration outlives the dialog, so the key is removed here to keep it out of later
    // tests.
    RemoverExclusao(QStringLiteral("formteste"));
    EXPECT_EQ(LocalizarExclusao(QStringLiteral("formteste")), nullptr);
    // the reason lookups follow the registered kind
    EXPECT_EQ(SQLDescricaoMotivo(QStringLiteral("FORMPV")), QStringLiteral("select tmedes from tme where tmecod = :0 and tmettme='P'"));
    // A key with no registration has no kind to filter by, and the result is empty SQL instead of
    // a list of all reasons.
    EXPECT_TRUE(SQLListaMotivos(QStringLiteral("formnenhuma")).isEmpty());
}

TEST_F(ExclusaoPedidoTest, PedidoBalcaoLevaOCarregamentoQuandoEraOUltimo)
{
    ExecutarComando(QStringLiteral("insert into car (carcod, carempparcod, carsta) values (80101, :0, 'AA') on conflict do nothing"), kEmpresaExc);
    const int a = CriarPedidoComItens(kEmpresaExc, kClienteExc, QStringLiteral("AA"), {{kProdutoExc + 5, 1}});
    const int b = CriarPedidoComItens(kEmpresaExc, kClienteExc, QStringLiteral("AA"), {{kProdutoExc + 5, 1}});
    ExecutarComando(QStringLiteral("update pv set pvcarcod = 80101 where pvcod in (:0, :1)"), {a, b});
    // Joins the load's status and reason: "AA0" is a live load without a reason, "EX8010" one
    // excluded with reason 8010.
    const auto situacaoCarga = [] { return ValorTexto(SelecionarValor(QStringLiteral("select carsta || coalesce(cartmecod, 0) from car where carcod = 80101"))); };
    // Order b is still live on the load, so the load stays. Excluding b leaves it with no live
    // order, and it is then excluded with the same reason.
    ExecutarExclusao(QStringLiteral("formpvbalcao"), {kEmpresaExc, a}, 8010, QStringLiteral("primeiro da carga"), 8018);
    EXPECT_EQ(situacaoCarga(), QStringLiteral("AA0"));
    ExecutarExclusao(QStringLiteral("formpvbalcao"), {kEmpresaExc, b}, 8010, QStringLiteral("ultimo da carga"), 8018);
    EXPECT_EQ(situacaoCarga(), QStringLiteral("EX8010"));
}

// Two workstations start altering the same order at once: exactly one takes the marker, the
// other is told who holds it.
TEST_F(ExclusaoPedidoTest, DuasAlteracoesAoMesmoTempoUmaSoLeva)
{
    const int pedido = CriarPedidoComItens(kEmpresaExc, kClienteExc, QStringLiteral("AA"), {{kProdutoExc + 6, 1}});
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (8017, 'PRIMEIRO USUARIO') on conflict do nothing"));
    TBancoDados *principal = TControleTransacao::ObterDatabase();
    // This connection stays open to the end of the test, because the marker counts only while the
    // session that set it is connected.
    auto a = BancoTeste::novaConexao(QStringLiteral("alteracao_a"));
    TControleTransacao::DefinirDatabase(a.get());
    // The open transaction keeps the order's row locked after the marker is written, which is what
    // makes B wait.
    a->iniciarTransacao();
    IniciarAlteracaoPedido(pedido, 8017);
    std::atomic<int> pidB{0};
    QString recusaB;
    std::thread outra([&] {
        auto b = BancoTeste::novaConexao(QStringLiteral("alteracao_b"));
        TControleTransacao::DefinirDatabase(b.get());
        TConsulta pid(QStringLiteral("select pg_backend_pid()"), b.get());
        pid.abrir();
        // Published before B tries the order, so the main thread can tell which backend should be
        // blocked. It is atomic because one thread writes it while the other may read it.
        pidB = pid.valor(0).toInt();
        try {
            IniciarAlteracaoPedido(pedido, 8019);
        } catch (const Excecao &e) {
            // The refusal is kept as text and compared after the join. An exception leaving the
            // thread function would end the whole program.
            recusaB = e.mensagem();
        }
        TControleTransacao::DefinirDatabase(nullptr);
    });
    // The commit has to wait until B is seen blocked; otherwise B might start late, find the
    // marker already committed and never meet the lock.
    const bool esperou = BancoTeste::aguardarBloqueio(pidB);
    // Commit comes before join: B waits for A's lock, so joining first would leave both waiting.
    a->confirmarTransacao();
    outra.join();
    TControleTransacao::DefinirDatabase(principal);
    EXPECT_TRUE(esperou);
    EXPECT_EQ(recusaB, QStringLiteral("Este pedido não pode ser alterado pois já está sendo pelo usuário :PRIMEIRO USUARIO!"));
    // while A's program is connected the marker is A's
    EXPECT_EQ(Contar(QStringLiteral("select pvusuparcodalterando from pv where pvcod = :0"), pedido), 8017);
    // nor may another user exclude it
    EXPECT_THROW(ExcluirPedido(kEmpresaExc, pedido, 8010, QStringLiteral("quinze caracteres"), 8019), ErroExclusaoPedido);
}

// A confirms the exclusion of an order that B invoices meanwhile: A waits for B's lock and is
// then refused; the order stays invoiced, with no exclusion in its history.
TEST_F(ExclusaoPedidoTest, PedidoFaturadoEnquantoDialogoAbertoNaoEExcluido)
{
    const int pedido = CriarPedidoComItens(kEmpresaExc, kClienteExc, QStringLiteral("AA"), {{kProdutoExc + 7, 1}});
    VerificarExclusaoPedido(pedido);   // A's dialog opens on an open order
    TBancoDados *principal = TControleTransacao::ObterDatabase();
    auto b = BancoTeste::novaConexao(QStringLiteral("faturamento_b"));
    // The default connection is switched only for the update, so that the row lock belongs to B's
    // transaction, and is switched back before the thread starts.
    TControleTransacao::DefinirDatabase(b.get());
    b->iniciarTransacao();
    ExecutarComando(QStringLiteral("update pv set pvsta = 'FT' where pvcod = :0"), pedido);
    TControleTransacao::DefinirDatabase(principal);
    std::atomic<int> pidA{0};
    QString recusaA;
    std::thread estacaoA([&] {
        auto a = BancoTeste::novaConexao(QStringLiteral("exclusao_a"));
        TControleTransacao::DefinirDatabase(a.get());
        TConsulta pid(QStringLiteral("select pg_backend_pid()"), a.get());
        pid.abrir();
        pidA = pid.valor(0).toInt();
        try {
            ExcluirPedido(kEmpresaExc, pedido, 8010, QStringLiteral("cliente desistiu da compra"), 8018);
        } catch (const Excecao &e) {
            recusaA = e.mensagem();
        }
        TControleTransacao::DefinirDatabase(nullptr);
    });
    // Until B commits, other sessions still read 'AA'. A can be refused only if it checks the
    // status again once it has the lock, not by relying on the earlier check.
    const bool esperou = BancoTeste::aguardarBloqueio(pidA);
    b->confirmarTransacao();
    estacaoA.join();
    TControleTransacao::DefinirDatabase(principal);
    EXPECT_TRUE(esperou);
    EXPECT_EQ(recusaA, QStringLiteral("Pedido já foi Faturado."));
    EXPECT_EQ(estado(pedido), QStringLiteral("FT|0|"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvs where pvspvcod = :0 and pvspvsta = 'EX'"), pedido), 0);

    // an order already excluded is refused under the lock as well, by every path
    ExecutarComando(QStringLiteral("update pv set pvsta = 'EX' where pvcod = :0"), pedido);
    EXPECT_THROW(ExcluirPedido(kEmpresaExc, pedido, 8010, QStringLiteral("quinze caracteres"), 8018), ErroExclusaoPedido);
    // This path accepts an invoiced order but not one already excluded.
    EXPECT_THROW(ExcluirPedidoDaNotaCancelada(kEmpresaExc, pedido, 8010, QStringLiteral("quinze caracteres"), 8018), ErroExclusaoPedido);
    // the cancellation of its invoice excludes an invoiced order
    ExecutarComando(QStringLiteral("update pv set pvsta = 'FT' where pvcod = :0"), pedido);
    // "nota cancelada" has 14 characters and is accepted, so the minimum of 15 asked for by the
    // dialog does not apply to this routine.
    ExcluirPedidoDaNotaCancelada(kEmpresaExc, pedido, 8010, QStringLiteral("nota cancelada"), 8018);
    EXPECT_TRUE(estado(pedido).startsWith(QStringLiteral("EX|8010|")));
}

} // namespace
