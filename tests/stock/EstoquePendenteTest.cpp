// Damaged, divergent and pending quantities without their windows: "Avarias" posts the
// difference as a pending movement, the divergent quantity is written only where it is still
// as read, the release posts every row in one transaction and refuses more than is pending.
#include "TransferenciaTeste.h"

#include "framework/core/Excecao.h"
#include "stock/counts/AberturaInventario.h"
#include "stock/pending/EstoquePendente.h"

namespace {

class EstoquePendenteTest : public TransferenciaTeste {
protected:
    static QString Pendentes()
    {
        return ValorTexto(SelecionarValor(QStringLiteral("select string_agg(estprocod || '=' || estqtdepend::int, ',' order by estprocod) "
                                                         "from est where estempparcod = 9201")));
    }
    static QString Movimentos()
    {
        return ValorTexto(SelecionarValor(QStringLiteral(
            "select string_agg(concat_ws(';', estmvprocod, estmvnatcod, estmvqtde::int, estmvesp, estmvrotina, estmvhistorico), '|' order by estmvcod) "
            "from estmv")));
    }
};

TEST_F(EstoquePendenteTest, AvariasLancaADiferencaComoMovimentoPendente)
{
    AlterarQuantidadePendente(Origem, 92002, QStringLiteral("5"), this);
    EXPECT_EQ(Pendentes(), QStringLiteral("92001=0,92002=5,92003=0"));
    AlterarQuantidadePendente(Origem, 92002, QStringLiteral("2"), this);
    AlterarQuantidadePendente(Origem, 92002, QStringLiteral("2"), this);   // unchanged: nothing posted
    EXPECT_EQ(Movimentos(), QStringLiteral("92002;E;5;PEND;Avarias;LANCAMENTO DE AVARIAS|92002;S;3;PEND;Avarias;LANCAMENTO DE AVARIAS"));
    const TQuantidadesAvaria a = LerQuantidadesAvaria(Origem, 92002);
    ExecutarComando(QStringLiteral("update est set estqtderes = 4, estqtdediverg = 1 where estempparcod = 9201 and estprocod = 92002"));
    const TQuantidadesAvaria b = LerQuantidadesAvaria(Origem, 92002);
    EXPECT_EQ(a.disponivel, Decimal(48));
    EXPECT_EQ(b.disponivel, Decimal(43));   // 50 - 4 reserved - 2 pending - 1 divergent
    for (const char *invalido : {"", "-1", "2,5", "x"}) {
        SCOPED_TRACE(invalido);
        try {
            AlterarQuantidadePendente(Origem, 92002, QString::fromLatin1(invalido), this);
            ADD_FAILURE() << "accepted";
        } catch (const Excecao &e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), kMensagemQtdePendenteInvalida);
        }
    }
    EXPECT_EQ(Pendentes(), QStringLiteral("92001=0,92002=2,92003=0"));
}

// The divergent quantity is written only where it is still what was read; above 0 it keeps a
// full inventory from opening.
TEST_F(EstoquePendenteTest, DivergenteSoOndeAindaComoLido)
{
    const QList<TDivergente> l = ListarDivergentes(Origem);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].descricao, QStringLiteral("ARROZ"));
    GravarDivergente(Origem, 92002, Decimal(0), Decimal(1));
    EXPECT_FALSE(VerificarAberturaInventario(Origem, false).isEmpty());
    try {
        GravarDivergente(Origem, 92002, Decimal(0), Decimal(7));   // another station changed it meanwhile
        ADD_FAILURE() << "overwritten";
    } catch (const Excecao &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), kMensagemDivergenteAlterada);
    }
    EXPECT_EQ(Contar(QStringLiteral("select estqtdediverg from est where estempparcod = 9201 and estprocod = 92002")), 1);
    GravarDivergente(Origem, 92002, Decimal(1), Decimal(0));
    EXPECT_EQ(Contar(QStringLiteral("select coalesce(sum(estqtdediverg), 0) from est where estempparcod = 9201")), 0);
}

// Releasing 3 of 5: one "S" movement of 3; more than pending refuses the whole release.
TEST_F(EstoquePendenteTest, LiberacaoNumaTransacao)
{
    ExecutarComando(QStringLiteral("update est set estqtdepend = 5 where estempparcod = 9201 and estprocod in (92001, 92002)"));
    QList<TPendente> l = ListarPendentes(Origem, {});
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].produto, 92001);
    EXPECT_EQ(l[0].embalagem, 92011);
    EXPECT_TRUE(ListarPendentes(Origem, TFiltroPendente{9999}).isEmpty());
    l[0].qtde = Decimal(6);
    EXPECT_EQ(VerificarQtdePendente(l[0]),
              QStringLiteral("As quantidades não pode ser maior que que as quatidades pendentes do produto.\nPendente: 5\nContagem: 6"));
    l[1].qtde = Decimal(3);
    try {
        LiberarPendentes(Origem, l, this);
        ADD_FAILURE() << "released";
    } catch (const Excecao &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("As quantidades não pode ser maior")));
    }
    EXPECT_EQ(Pendentes(), QStringLiteral("92001=5,92002=5,92003=0"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv")), 0);
    l[0].qtde = Decimal(0);
    EXPECT_EQ(LiberarPendentes(Origem, l, this), 1);
    EXPECT_EQ(Pendentes(), QStringLiteral("92001=5,92002=2,92003=0"));
    EXPECT_EQ(Movimentos(), QStringLiteral("92002;S;3;PEND;MANUTENÇÃO DE ESTOQUE PENDENTE [V21.08.12.01];LANCAMENTO DE MANUTENÇÃO DE ESTOQUE PENDENTE"));
}

} // namespace
