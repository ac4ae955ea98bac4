// The employee and driver lists: their SELECTs built from the filters (codes bound, never
// pasted), run against the database, and the date line of the printed driver list.
#include "framework/db/ConsultasSQL.h"
#include "framework/data/DataSet.h"
#include "registers/parties/people/RelacaoFuncionarios.h"
#include "registers/parties/people/RelacaoMotoristas.h"
#include "support/BancoTeste.h"

namespace {

// Runs a built statement and returns one column as trimmed text, in the order the database gives
// the rows, so a caller can check both content and ordering by comparing lists.
QStringList Coluna(const TConsultaRelacao &c, const QString &campo)
{
    TDataSet q(c.sql);
    // Parameters are set before opening because the statement runs with them; a statement built
    // without filters has no placeholders, so the step is skipped.
    if (!c.argumentos.isEmpty()) q.definirParametros(c.argumentos);
    q.abrir();
    QStringList r;
    for (q.primeiro(); !q.eof(); q.proximo()) r << q.campo(campo).texto().trimmed();
    return r;
}

TEST(RelacaoFuncionariosTest, FiltrosViramCondicoesComParametros)
{
    // An empty filter leaves just the fixed conditions. The neutral "1 = 1" lets every further
    // condition be appended with a leading " and ", whichever filters are set.
    const TConsultaRelacao todos = ConsultaRelacaoFuncionarios({});
    EXPECT_TRUE(todos.sql.contains(QStringLiteral("where 1 = 1 and funparcod <> 100")));
    EXPECT_TRUE(todos.sql.endsWith(QStringLiteral("order by pardes")));
    EXPECT_TRUE(todos.argumentos.isEmpty());

    TFiltroFuncionarios f;
    f.situacao = TSituacaoFuncionarios::Inativos;
    f.departamento = 7;
    f.funcionario = 2703;
    f.ordem = TOrdemFuncionarios::DataAdmissao;
    const TConsultaRelacao c = ConsultaRelacaoFuncionarios(f);
    EXPECT_TRUE(c.sql.contains(QStringLiteral(" and parsit = 'I' ")));
    // Placeholders are numbered in the order the conditions bind their values: department 7 takes
    // :0 and employee 2703 takes :1, so the argument list must be {7, 2703}. The situation is a
    // fixed literal and uses no number.
    EXPECT_TRUE(c.sql.contains(QStringLiteral(" and funsecedepecod = :0")));
    EXPECT_TRUE(c.sql.contains(QStringLiteral(" and funparcod = :1")));
    EXPECT_TRUE(c.sql.endsWith(QStringLiteral("order by DATE(funadmissao) desc")));
    EXPECT_EQ(c.argumentos, (QVariantList{7, 2703}));
}

TEST(RelacaoMotoristasTest, TextoDaData)
{
    // The blank after the city is dropped before the comma, and day 5 is padded to "05".
    EXPECT_EQ(TextoDataRelacao(QStringLiteral("CAMPINAS "), QDate(2024, 3, 5)), QStringLiteral("CAMPINAS, 05 de março de 2024"));
    EXPECT_EQ(TextoDataRelacao(QStringLiteral("BRASILIA"), QDate(2025, 12, 31)), QStringLiteral("BRASILIA, 31 de dezembro de 2025"));
}

class RelacoesPapeisTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // Departments and categories go in before the employees and drivers that name them. With
        // "on conflict do nothing" a row already present stays as it is instead of failing the
        // setup.
        ExecutarComando(QStringLiteral("insert into depe (depecod, depedes) values (8801, 'DEP A'), (8802, 'DEP B') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into cr (crcod, crdes) values (8803, 'CATEGORIA TRES'), (8804, 'OUTRA') on conflict do nothing"));
        ExecutarComando(QStringLiteral(
            "insert into par (parcod, pardes, parsit) values (100, 'SISTEMA', 'A'), (88001, 'ZZREL CARLA', 'A'), (88002, 'ZZREL ANA', 'I'), "
            "(88003, 'ZZREL BRUNO', 'A'), (88011, 'ZZMOT A', 'A'), (88012, 'ZZMOT B', 'I'), (88013, 'ZZMOT C', 'A'), (88014, 'ZZMOT D', 'A') "
            "on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into fun (funparcod, funsecedepecod, funadmissao) values (100, 8801, date '2000-01-01'), "
                                       "(88001, 8801, date '2020-01-01'), (88002, 8801, date '2022-01-01'), (88003, 8802, null) "
                                       "on conflict do nothing"));
        // ANA (88002) gets no login, and BRUNO's login sorts before CARLA's although CARLA has the
        // lower code. Ordering by login thus differs from ordering by name or by code.
        ExecutarComando(QStringLiteral("insert into usu (usulogin, usufunparcod) values ('zzrel_b', 88001), ('zzrel_a', 88003) "
                                       "on conflict do nothing"));
        // 88011 and 88012 share category 8803 but differ in situation, while 88013 and 88014 are
        // active outside it, so the situation and category filters can be told apart.
        ExecutarComando(QStringLiteral("insert into mot (motparcod, motcrcod) values (88011, 8803), (88012, 8803), (88013, 8804), (88014, null) "
                                       "on conflict do nothing"));
    }
};

TEST_F(RelacoesPapeisTest, ListaDeFuncionarios)
{
    // Keeps the fixture's own names and ignores whatever else the database holds. SISTEMA is let
    // through on purpose: if code 100 were ever listed, the comparisons would fail.
    auto nomes = [](TFiltroFuncionarios f) {
        QStringList r;
        for (const QString &n : Coluna(ConsultaRelacaoFuncionarios(f), QStringLiteral("pardes")))
            if (n.startsWith(QLatin1String("ZZREL")) || n == QLatin1String("SISTEMA")) r << n;
        return r;
    };
    TFiltroFuncionarios f;
    EXPECT_EQ(nomes(f), (QStringList{QStringLiteral("ZZREL ANA"), QStringLiteral("ZZREL BRUNO"), QStringLiteral("ZZREL CARLA")}))
        << "the employee of code 100 is never listed; one without a department is";
    f.ordem = TOrdemFuncionarios::Login;
    // By name the first two would be ANA and BRUNO. By login they are BRUNO (zzrel_a) and CARLA
    // (zzrel_b), with ANA, who has none, after them.
    EXPECT_EQ(nomes(f).mid(0, 2), (QStringList{QStringLiteral("ZZREL BRUNO"), QStringLiteral("ZZREL CARLA")}));
    f.ordem = TOrdemFuncionarios::DataAdmissao;
    f.departamento = 8801;
    // Latest admission first: ANA in 2022, then CARLA in 2020. BRUNO is in department 8802 and
    // drops out.
    EXPECT_EQ(nomes(f), (QStringList{QStringLiteral("ZZREL ANA"), QStringLiteral("ZZREL CARLA")}));
    f.situacao = TSituacaoFuncionarios::Inativos;
    // Department 0 means no department condition.
    f.departamento = 0;
    EXPECT_EQ(nomes(f), QStringList{QStringLiteral("ZZREL ANA")});
    TFiltroFuncionarios inativos;
    inativos.situacao = TSituacaoFuncionarios::Inativos;
    for (const QString &s : Coluna(ConsultaRelacaoFuncionarios(inativos), QStringLiteral("situacao"))) EXPECT_EQ(s, QStringLiteral("Inativo"));
    TFiltroFuncionarios um;
    um.funcionario = 88003;
    EXPECT_EQ(nomes(um), QStringList{QStringLiteral("ZZREL BRUNO")});
}

TEST_F(RelacoesPapeisTest, ListaDeMotoristas)
{
    // The prefix 880 picks out the fixture's drivers. Category 0 means no category condition.
    auto codigos = [](TSituacaoMotoristas s, int categoria) {
        QStringList r;
        for (const QString &c : Coluna(ConsultaRelacaoMotoristas({s, categoria}), QStringLiteral("motparcod")))
            if (c.startsWith(QLatin1String("880"))) r << c;
        return r;
    };
    EXPECT_EQ(codigos(TSituacaoMotoristas::Ativo, 8803), QStringList{QStringLiteral("88011")});
    EXPECT_EQ(codigos(TSituacaoMotoristas::Todos, 8803), (QStringList{QStringLiteral("88011"), QStringLiteral("88012")}));
    EXPECT_EQ(codigos(TSituacaoMotoristas::Inativo, 0), QStringList{QStringLiteral("88012")});
    // 88014 has a null category, so looking up the category description must not remove drivers
    // that lack one.
    EXPECT_EQ(codigos(TSituacaoMotoristas::Todos, 0),
              (QStringList{QStringLiteral("88011"), QStringLiteral("88012"), QStringLiteral("88013"), QStringLiteral("88014")}))
        << "ordered by code; a driver without a category is listed too";
}

} // namespace
