// The demo database has what the commercial windows show a newcomer: movements of two
// representatives, the first representative's allowed products, a restriction, two category
// managers and a verba of the supplier with open payables, with its invoices; the windows are in
// the routine tree.
#include "EstradaTeste.h"

#include "commercial/verba/UtilizacaoVerba.h"

namespace {

class ComercialDemonstracaoTest : public EstradaTeste {};

TEST_F(ComercialDemonstracaoTest, RepresentantesRestricoesEVerba)
{
    EXPECT_EQ(Contar(QStringLiteral("select count(distinct rcamvrcaparcod) from rcamv")), 2);
    EXPECT_GT(Contar(QStringLiteral("select count(*) from rcapro")), 0);
    EXPECT_GE(Contar(QStringLiteral("select count(*) from restrvenda")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from gce")), 2);
    const int contrato = Contar(QStringLiteral("select min(contratoverbacod) from contratoverba"));
    ASSERT_GT(contrato, 0);
    EXPECT_EQ(SaldoDisponivelVerba(contrato), Decimal(1000));
    EXPECT_GT(Contar(QStringLiteral("select count(*) from doc d join contratoverba c on c.contratoverbaforparcod = d.docdevparcod "
                                    "where d.doctipo in ('CPF', 'CPO') and d.docdbai is null and d.docempparcod = 1")),
              0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from menu where menuform in ('formrcamv', 'formrcapro', 'formrestrvenda', 'formgce', "
                                    "'formcontratoverba', 'formutilizacaoverba', 'formrelcontratoverba')")),
              7);
}

} // namespace
