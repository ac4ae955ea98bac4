// Discount rules of orders: writing, the used-rule refusals, the lookup and the one mark.
#include "sales/orders/RegrasDescontoPV.h"
#include "PedidoTeste.h"
#include "registers/products/OutraEstacao.h"

#include <functional>

namespace {

class RegrasDescontoPVTest : public TesteComBanco {};

// Runs the action and gives back the message of the Excecao it raises, or an empty text when it
// raises none. Other exception types pass through and fail the test.
QString MensagemDe(const std::function<void()> &acao)
{
    try {
        acao();
    } catch (const Excecao &e) {
        return e.mensagem();
    }
    return {};
}

// Follows one rule from refusal to creation, alteration and use; after it is marked as used,
// alteration and deletion are both refused.
TEST_F(RegrasDescontoPVTest, GravacaoERecusas)
{
    PrepararClientePedido(5670);
    RegraDescontoPV regra;
    regra.cliente = 5670;
    // The percentage has not been set yet, so the rule is refused before it gets a code.
    EXPECT_EQ(MensagemDe([&] { GravarRegraDescontoPV(regra, 1); }), QStringLiteral("O Percentual de Desconto deve ser maior que Zero."));
    regra.percentual = Decimal(5);
    // Keeping the returned code in the rule turns the later calls into alterations: the next write
    // returns the same code instead of creating a second rule.
    regra.codigo = GravarRegraDescontoPV(regra, 1);
    // Status 'D' and the action text are joined, so one comparison checks both columns.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select descpvsta || descpvacao from descontopv where descpvcod = :0"), regra.codigo)),
              QStringLiteral("DLANÇAMENTO DE DESCONTO DE PEDIDO DE VENDA"));
    regra.percentual = Decimal(6);
    EXPECT_EQ(GravarRegraDescontoPV(regra, 2), regra.codigo);
    EXPECT_TRUE(MarcarRegraDescontoUtilizada(regra.codigo));
    const QString alteracao = QStringLiteral("Alteração Rejeitada. Este Desconto já foi utilizado em pedido de venda!");
    EXPECT_EQ(MensagemDe([&] { VerificarRegraAlteravel(regra.codigo); }), alteracao);
    regra.percentual = Decimal(9);
    // The write makes the used check by itself as well, so it does not depend on the caller having
    // called VerificarRegraAlteravel first.
    EXPECT_EQ(MensagemDe([&] { GravarRegraDescontoPV(regra, 2); }), alteracao);
    EXPECT_EQ(MensagemDe([&] { ExcluirRegraDescontoPV(regra.codigo); }),
              QStringLiteral("Exclusão Rejeitada. Este Desconto já foi utilizado em pedido de venda!"));
    // Still the 6 of the last accepted write: neither the refused 9 nor the refused deletion
    // touched the row.
    EXPECT_EQ(Contar(QStringLiteral("select descpvperc::int from descontopv where descpvcod = :0"), regra.codigo), 6);
}

// A customer, rep or plan code that names nothing (or an inactive party) is refused on its
// field and nothing is written; 0 leaves the field open.
TEST_F(RegrasDescontoPVTest, CodigosInexistentesRecusados)
{
    PrepararClientePedido(5680);
    // 5681 is an active rep, 5682 an inactive rep and 5683 an inactive customer. 5689 is left out
    // on purpose to be the code that names nothing.
    ExecutarTodos({QStringLiteral("insert into par (parcod, pardes, parsit) values (5681, 'RCA ATIVO', 'A'), (5682, 'RCA INATIVO', 'I'), "
                                  "(5683, 'CLIENTE INATIVO', 'I') on conflict do nothing"),
                   QStringLiteral("insert into rca (rcaparcod) values (5681), (5682) on conflict do nothing"),
                   QStringLiteral("insert into cli (cliparcod) values (5683) on conflict do nothing"),
                   QStringLiteral("insert into plpg (plpgcod, plpgdes) values (5684, 'PLANO 5684') on conflict do nothing")});
    const struct {
        int cliente, rca, plano;
        const char *mensagem;  // "" accepted
        // Column name carried by the error, so that the caller can tell which field was refused.
        const char *campo;
    } casos[] = {
        {5680, 5681, 5684, "", ""},
        {0, 0, 0, "", ""},
        {5689, 5681, 5684, "Código \"Cliente\" inexistente!", "descpvcliparcod"},
        {5683, 0, 0, "Código \"Cliente\" inexistente!", "descpvcliparcod"},
        {5681, 0, 0, "Código \"Cliente\" inexistente!", "descpvcliparcod"},   // a rep is no customer
        {5680, 5680, 0, "Código \"RCA\" inexistente!", "descpvrcaparcod"},
        {0, 5682, 0, "Código \"RCA\" inexistente!", "descpvrcaparcod"},
        {0, 0, 5689, "Código \"Plano\" inexistente!", "descpvplpgcod"},
    };
    for (const auto &c : casos) {
        // Counted anew for each case, since accepted cases add rows: the expected count is one
        // more after an acceptance and unchanged after a refusal.
        const int antes = Contar(QStringLiteral("select count(*) from descontopv"));
        RegraDescontoPV regra;
        regra.cliente = c.cliente;
        regra.rca = c.rca;
        regra.plano = c.plano;
        regra.percentual = Decimal(4);
        QString mensagem, campo;
        try {
            GravarRegraDescontoPV(regra, 1);
        } catch (const ErroRegraDescontoPV &e) {
            // Caught by its own type because campo() is needed here, not just the message.
            mensagem = e.mensagem();
            campo = e.campo();
        }
        EXPECT_EQ(mensagem, QString::fromUtf8(c.mensagem)) << c.cliente << "/" << c.rca << "/" << c.plano;
        EXPECT_EQ(campo, QString::fromLatin1(c.campo));
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from descontopv")), antes + (mensagem.isEmpty() ? 1 : 0));
    }
    // an alteration to an unknown code changes nothing either
    RegraDescontoPV regra;
    regra.cliente = 5680;
    regra.percentual = Decimal(4);
    // The rule is first stored with a valid customer, so the refused alteration has a stored
    // value, 5680, that must survive.
    regra.codigo = GravarRegraDescontoPV(regra, 1);
    regra.cliente = 5689;
    EXPECT_EQ(MensagemDe([&] { GravarRegraDescontoPV(regra, 1); }), QStringLiteral("Código \"Cliente\" inexistente!"));
    EXPECT_EQ(Contar(QStringLiteral("select descpvcliparcod from descontopv where descpvcod = :0"), regra.codigo), 5680);
}

TEST_F(RegrasDescontoPVTest, BuscaSoDisponiveisOMaisEspecificoPrimeiro)
{
    // The lookup searches the whole table, so rules left there could win over the ones below or
    // answer the last call, which expects none.
    ExecutarComando(QStringLiteral("delete from descontopv"));
    // 0 in a column means the rule holds for whichever customer, rep or plan. 56704 fits the first
    // case best but is already used ('U'), so the lookup must fall back to 56703.
    ExecutarComando(QStringLiteral("insert into descontopv (descpvcod, descpvsta, descpvcliparcod, descpvrcaparcod, descpvplpgcod, descpvperc) values "
                                   "(56701, 'D', 0, 0, 0, 1), (56702, 'D', 5671, 0, 0, 2), (56703, 'D', 5671, 5672, 0, 3), (56704, 'U', 5671, 5672, 5673, 4)"));
    const struct {
        // Customer 5671 with another rep no longer fits 56703 and gets 56702; another customer
        // gets only the general 56701, even with the rep and plan of the narrower rules.
        int cliente, rca, plano, regra;
    } casos[] = {{5671, 5672, 5673, 56703}, {5671, 1, 1, 56702}, {1, 5672, 5673, 56701}};
    for (const auto &c : casos) EXPECT_EQ(BuscarRegraDescontoPV(c.cliente, c.rca, c.plano).codigo, c.regra) << c.cliente << "/" << c.rca;
    ExecutarComando(QStringLiteral("delete from descontopv where descpvcod = 56701"));
    // With the general rule deleted nothing fits, and the answer is a rule with code 0 rather than
    // an error.
    EXPECT_EQ(BuscarRegraDescontoPV(1, 1, 1).codigo, 0);
}

TEST_F(RegrasDescontoPVTest, DuasConexoesUsandoUmaRegraSoUmaMarca)
{
    ExecutarComando(QStringLiteral("insert into descontopv (descpvcod, descpvsta, descpvperc) values (56710, 'D', 3)"));
    // The other connection marks the rule first, under the same condition on status 'D' that lets
    // a rule be used only once.
    OutraEstacao outra({QStringLiteral("update descontopv set descpvsta = 'U' where descpvcod = 56710 and descpvsta = 'D'")});
    // Stops the test here if the other connection is not ready; without the competing mark the
    // false expected next would prove nothing.
    ASSERT_TRUE(outra.pronta());
    EXPECT_FALSE(MarcarRegraDescontoUtilizada(56710));   // waits for the other, then finds it used
    EXPECT_TRUE(outra.terminar());
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select descpvsta from descontopv where descpvcod = 56710"))), QStringLiteral("U"));
}

} // namespace
