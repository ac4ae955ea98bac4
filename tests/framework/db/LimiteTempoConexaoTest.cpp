// The workstation's time limit on a connection: a statement still running when the limit is up
// is cancelled, though the server's own time-out is off; one that ends in time, or runs after
// the limit was dropped, is left alone.
#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/LimiteTempoConexao.h"
#include "support/BancoTeste.h"

#include <QElapsedTimer>

namespace {

class LimiteTempoConexaoTest : public TesteComBanco {};

TEST_F(LimiteTempoConexaoTest, CancelaSoOQueAindaRodaNoLimite)
{
    const struct {
        const char *sql;
        int limiteMs;
        bool largarAntes;   // the limit dropped before the statement runs
        bool cancelada;
    } casos[] = {
        {"select pg_sleep(20)", 300, false, true},
        {"select set_config('statement_timeout', '0', false), pg_sleep(20)", 300, false, true},
        {"select pg_sleep(0.05)", 5000, false, false},
        {"select pg_sleep(0.5)", 100, true, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.sql);
        auto b = BancoTeste::novaConexao(QStringLiteral("limitada"));
        TConsulta(QStringLiteral("set statement_timeout = 0"), b.get()).executar();
        auto limite = std::make_unique<TLimiteTempoConexao>(b->pg(), c.limiteMs);
        if (c.largarAntes) limite.reset();
        QElapsedTimer t;
        t.start();
        QString estado;
        try {
            TConsulta(QString::fromLatin1(c.sql), b.get()).abrir();
        } catch (const ErroBanco &e) {
            estado = e.sqlstate();
        }
        EXPECT_EQ(estado, c.cancelada ? QStringLiteral("57014") : QString());
        if (limite) {
            EXPECT_EQ(limite->esgotado(), c.cancelada);
        }
        EXPECT_LT(t.elapsed(), 15000) << "the statement ran to its end";
        // the connection goes on after a cancel
        TConsulta depois(QStringLiteral("select 1"), b.get());
        EXPECT_NO_THROW(depois.abrir());
    }
}

} // namespace
