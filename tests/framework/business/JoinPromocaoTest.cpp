/*
 * Checks the SQL fragment from MontarJoinPromocao that joins each product to its current
 * promotion, first as text and then by running it. The fixture seeds products and promotions, and
 * promocoes places the fragment in a select on pro and flattens the result into one comparable
 * string. The company is read from EmpresaAtual while the fragment is built, so a test must set it
 * before that call.
 */
#include "framework/db/ConsultasSQL.h"
#include "framework/core/Excecao.h"
#include "framework/business/JoinPromocao.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"

namespace {
class JoinPromocaoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        EmpresaAtual = 700;
        // Product 1 is in promotions 1 and 2, product 2 in promotion 1 alone, and product 3 just
        // in the three that must not apply, so product 3 has to come out without a promotion.
        for (const char *sql : {
                 "insert into pro (procod, prodes) values (1, 'ARROZ'), (2, 'FEIJAO'), (3, 'SAL') on conflict do nothing",
                 // general per-product promotion of the company, and one for customer 40 only
                 "insert into promocao (promcod, promdes, promempparcod, promtipovalor) values (1, 'SEMANA', 700, 'P') on conflict do nothing",
                 "insert into promocao (promcod, promdes, promempparcod, promcliparcod, promtipovalor) values "
                 " (2, 'CLIENTE 40', 700, 40, 'F') on conflict do nothing",
                 // expired, inactive and other-company promotions never apply
                 "insert into promocao (promcod, promdes, promdtini, promdtfim) values (3, 'VENCIDA', current_date - 10, current_date - 1) on conflict do nothing",
                 "insert into promocao (promcod, promdes, promsta) values (4, 'INATIVA', 'I') on conflict do nothing",
                 "insert into promocao (promcod, promdes, promempparcod) values (5, 'OUTRA EMPRESA', 701) on conflict do nothing",
                 "insert into promocaoi (promipromcod, promiprocod, promivalor) values (1, 1, 10), (1, 2, 5), (2, 1, 8.90),"
                 " (3, 3, 1), (4, 3, 1), (5, 3, 1) on conflict do nothing"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    // promotion code, value and kind per product, for a context
    QString promocoes(const QString &juncao)
    {
        // The fragment follows "from pro" directly and therefore has to start with a space. Being
        // a left join, it keeps products that have no promotion.
        auto q = AbrirConsulta(QStringLiteral("select procod, popcod, valor_promo, pop_tipo, popdescricao, popprioridade from pro")
                               + juncao + QStringLiteral(" order by procod"));
        QStringList r;
        // A product without a promotion reads as 0 in the numeric fields, giving "3:0:0:0", and a
        // value of 8.90 is written as 8.9.
        for (q->primeiro(); !q->eof(); q->proximo())
            r << QStringLiteral("%1:%2:%3:%4").arg(q->inteiro(QStringLiteral("procod"))).arg(q->inteiro(QStringLiteral("popcod")))
                     .arg(q->decimal(QStringLiteral("valor_promo")).paraTexto()).arg(q->inteiro(QStringLiteral("pop_tipo")));
        return r.join(u' ');
    }
};
} // namespace

TEST_F(JoinPromocaoTest, TextoDoFragmento)
{
    // The four arguments keep their order inside the function call, and the session company, 700
    // here, is added as the fifth.
    EXPECT_EQ(MontarJoinPromocao(QStringLiteral("TL"), 3, 40, 12),
              QStringLiteral(" left join f_retorna_left_join_promocao('TL',3,40,12,700) as (popprocod integer ,popcod integer,"
                             "popprioridade integer ,valor_promo numeric,popdescricao varchar(254),pop_tipo integer) on procod = popprocod "));
    EXPECT_TRUE(MontarJoinPromocao(QString(), 0, 0, 0).startsWith(QStringLiteral(" left join f_retorna_left_join_promocao('',0,0,0,700)")));
}

TEST_F(JoinPromocaoTest, PromocaoMaisEspecificaVence)
{
    // Customer 41 gets the general promotion 1 on product 1, value 10 and kind 0. For customer 40
    // both promotions fit, and the customer's own wins with 8.9 and kind 1, while product 2 keeps
    // its 5.
    EXPECT_EQ(promocoes(MontarJoinPromocao(QStringLiteral("TL"), 0, 41, 0)), QStringLiteral("1:1:10:0 2:1:5:0 3:0:0:0"));
    EXPECT_EQ(promocoes(MontarJoinPromocao(QStringLiteral("BL"), 2, 40, 5)), QStringLiteral("1:2:8.9:1 2:1:5:0 3:0:0:0"));
    // Promotions 1 and 2 belong to company 700, so under 702 even customer 40 gets nothing.
    EmpresaAtual = 702;
    EXPECT_EQ(promocoes(MontarJoinPromocao(QString(), 0, 40, 0)), QStringLiteral("1:0:0:0 2:0:0:0 3:0:0:0"));
}

TEST_F(JoinPromocaoTest, CanalInvalidoNaoMontaNada)
{
    // The channel ends up inside quotes in the SQL text, so a quote, a blank or an accented letter
    // raises Excecao before a fragment is returned. An empty channel is accepted, as the text test
    // shows.
    for (const char *canal : {"TL'", "T L", "x'); drop table pro; --", "ÇA"})
        EXPECT_THROW(MontarJoinPromocao(QString::fromUtf8(canal), 0, 0, 0), Excecao) << canal;
}
