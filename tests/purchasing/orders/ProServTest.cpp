// The service register's data module: value above zero, a description no other service
// holds (blanks around it aside), who saved it, and no delete while a service invoice names it.
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "purchasing/orders/servicos/DmProServ.h"
#include "support/BancoTeste.h"

namespace {

// Needs no set-up of its own; the test inserts the one service it compares with.
class ProServTest : public TesteComBanco {};

TEST_F(ProServTest, ValorDescricaoRepetidaEServicoEmUso)
{
    ParceiroUsuarioLogado = 2753;
    ExecutarComando(QStringLiteral("insert into proserv (proservcod, proservdes, proservvl) values (27530, 'MANUTENCAO DE BALANCA', 10) "
                                   "on conflict do nothing"));
    TDmProServ dm(nullptr);
    // Every case uses the description already taken. The first two still get the value message, so
    // the value is checked before the description; 5 passes that check and reaches the second one.
    const std::pair<const char *, const char *> casos[] = {
        {"0", "O valor do serviço deve ser maior que zero."},
        {"-1", "O valor do serviço deve ser maior que zero."},
        {"5", "A Descrição: 'MANUTENCAO DE BALANCA' já está sendo utilizada."},
    };
    for (const auto &[valor, mensagem] : casos) {
        SCOPED_TRACE(valor);
        // Opening code 0 and then calling Incluir starts a new record.
        dm.Abrir(0);
        dm.Incluir();
        dm.Q.campo(QStringLiteral("proservdes")).definirValor(QStringLiteral(" MANUTENCAO DE BALANCA "));
        dm.Q.campo(QStringLiteral("proservvl")).definirValor(QString::fromLatin1(valor).toInt());
        try {
            dm.Gravar();
            ADD_FAILURE();
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(mensagem));
        }
        // The refused record is still being edited. Cancelling drops it so that the next case can
        // open and insert again.
        dm.Q.cancelar();
    }
    // Trimming in the query would also catch a copy stored with its blanks.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from proserv where trim(proservdes) = 'MANUTENCAO DE BALANCA'")), 1);
    dm.Abrir(0);
    dm.Incluir();
    dm.Q.campo(QStringLiteral("proservdes")).definirValor(QStringLiteral("CALIBRACAO"));
    dm.Q.campo(QStringLiteral("proservvl")).definirValor(25);
    ASSERT_TRUE(dm.Gravar());
    // Contar returns the first value of the query as an integer, so it serves here to fetch a code
    // and, below, the user who saved.
    const int codigo = Contar(QStringLiteral("select proservcod from proserv where proservdes = 'CALIBRACAO'"));
    EXPECT_GT(codigo, 0);
    EXPECT_EQ(Contar(QStringLiteral("select proservcadusuparcod from proserv where proservcod = :0"), codigo), 2753);
    // in use on a service invoice item
    dm.Abrir(27530);
    // RecusaExclusao reports its reason as text and does not throw; an empty string means the
    // deletion may go on.
    EXPECT_EQ(dm.RecusaExclusao(), QString());
    // What ties the item to the service is serviproservcod. The same data module then sees it
    // without being reopened, so the check must query the tables at each call.
    ExecutarComando(QStringLiteral("insert into servi (serviservempparcod, serviservcod, serviproservcod) values (1, 27530, 27530)"));
    EXPECT_EQ(dm.RecusaExclusao(), QStringLiteral("Exclusão Rejeitada. Serviço está sendo utilizado Nota Fiscal de Serviço!"));
}

} // namespace
