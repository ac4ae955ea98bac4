/*
 * Checks whether a loading may be deleted, given its status and the company's confexccarmap
 * setting. One loading per status is seeded and the setting is rewritten before each question, so
 * the answer must follow the current row.
 */
#include "framework/business/CarregamentoExcluivel.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"

TEST(CarregamentoExcluivelTest, ConformeStatusEConfiguracao)
{
    BancoTeste::principal();
    EmpresaAtual = 950;
    for (const char *sql : {"insert into par (parcod) values (950), (951) on conflict do nothing",
                            "insert into emp (empparcod) values (950), (951) on conflict do nothing",
                            "insert into conf (confempparcod) values (950), (951) on conflict do nothing",
                            "insert into car (carcod, carempparcod, carsta) values (1, 950, 'AA'), (2, 950, 'MP'), "
                            " (3, 950, 'FT'), (4, 951, 'FT') on conflict do nothing"})
        ExecutarComando(QString::fromUtf8(sql));

    struct Caso { const char *exccarmap; int carregamento; bool excluivel; };
    // FT (3) blocks deletion under both settings, while MP (2) blocks it under "N" and not under
    // "S". Code 99 has no row and counts as deletable.
    const Caso casos[] = {
        {"N", 1, true}, {"N", 2, false}, {"N", 3, false}, {"N", 99, true},
        {"S", 1, true}, {"S", 2, true},  {"S", 3, false},
    };
    for (const Caso &c : casos) {
        ExecutarComando(QStringLiteral("update conf set confexccarmap = :0 where confempparcod = 950"), QString::fromUtf8(c.exccarmap));
        EXPECT_EQ(CarregamentoExcluivel(c.carregamento, 950), c.excluivel) << c.exccarmap << " " << c.carregamento;
    }
    // loading 4 belongs to the other company and is invoiced there (codes are unique over all companies)
    EXPECT_FALSE(CarregamentoExcluivel(4, 951));
    // Asked under company 950, loading 4 is not found and gives true, just like code 99.
    EXPECT_TRUE(CarregamentoExcluivel(4, 950));
}
