#include "framework/db/ConsultasSQL.h"
#include "framework/business/HistoricoNF.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"

namespace {
class HistoricoNFTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        EmpresaAtual = 10;
        ParceiroUsuarioLogado = 77;
    }
    int contar(const QString &condicao)
    {
        return ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from nfs where nfsnfempparcod = 10 and ") + condicao));
    }
};
const QDateTime T1(QDate(2024, 5, 2), QTime(8, 0));
const QDateTime T2(QDate(2024, 5, 2), QTime(9, 30));
} // namespace

TEST_F(HistoricoNFTest, FechaOAbertoEAbreONovo)
{
    RegistrarHistoricoNF(1500, QStringLiteral("1"), 300, QStringLiteral("IM"), QStringLiteral("impressa"), T1);
    RegistrarHistoricoNF(1501, QStringLiteral("1"), 300, QStringLiteral("IM"), QString(), T1); // another invoice
    RegistrarHistoricoNF(1500, QStringLiteral("1"), 300, QStringLiteral("CA"), QStringLiteral("cancelada"), T2);

    EXPECT_EQ(contar(QStringLiteral("nfsnfnum = 1500")), 2);
    EXPECT_EQ(contar(QStringLiteral("nfsnfnum = 1500 and nfsdhf is null")), 1);
    EXPECT_EQ(contar(QStringLiteral("nfsnfnum = 1501 and nfsdhf is null")), 1);
    const QVariantList fechado = SelecionarValor(QStringLiteral(
        "select nfsnfsta, nfsdhi, nfsdhf, nfsobs, nfsparcod from nfs where nfsnfnum = 1500 and nfsdhf is not null")).toList();
    EXPECT_EQ(fechado.value(0).toString(), QStringLiteral("IM"));
    EXPECT_EQ(fechado.value(1).toDateTime(), T1);
    EXPECT_EQ(fechado.value(2).toDateTime(), T2);
    EXPECT_EQ(fechado.value(4).toInt(), 77);
    const QVariantList aberto = SelecionarValor(QStringLiteral(
        "select nfsnfsta, nfsdhi, nfsobs from nfs where nfsnfnum = 1500 and nfsdhf is null")).toList();
    EXPECT_EQ(aberto.value(0).toString(), QStringLiteral("CA"));
    EXPECT_EQ(aberto.value(1).toDateTime(), T2);
    EXPECT_EQ(aberto.value(2).toString(), QStringLiteral("cancelada"));
}

TEST_F(HistoricoNFTest, FalhaNaInclusaoNaoFechaOAberto)
{
    RegistrarHistoricoNF(1600, QStringLiteral("2"), 300, QStringLiteral("IM"), QString(), T1);
    ExecutarComando(QStringLiteral("create function falha_nfs() returns trigger language plpgsql as "
                                   "$$ begin raise exception 'falha simulada'; end $$"));
    ExecutarComando(QStringLiteral("create trigger t_falha before insert on nfs for each row execute function falha_nfs()"));
    EXPECT_ANY_THROW(RegistrarHistoricoNF(1600, QStringLiteral("2"), 300, QStringLiteral("CA"), QString(), T2));
    ExecutarComando(QStringLiteral("drop trigger t_falha on nfs"));
    // the invoice still has its open row
    EXPECT_EQ(contar(QStringLiteral("nfsnfnum = 1600 and nfsdhf is null and nfsnfsta = 'IM'")), 1);
}
