/*
 * Checks that VerificarCaixaFechado refuses an entry dated up to the box's last closing in the
 * current company, and that it demands a box code. SetUp selects company 810 and closes box 3 for
 * 810 and 811 on different days; the tests vary the date, company or box and inspect the
 * exception.
 */
#include "finance/titles/ExcecaoCaixaFechado.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"

namespace {
class ExcecaoCaixaFechadoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        EmpresaAtual = 810;
        ExecutarComando(QStringLiteral("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech) values "
                                       "(810, 3, '2024-07-31 19:10'), (811, 3, '2024-08-20 19:00')"));
    }
};
} // namespace

TEST_F(ExcecaoCaixaFechadoTest, RecusaAteOUltimoFechamento)
{
    const QDateTime fechamento(QDate(2024, 7, 31), QTime(19, 10));
    // 23:59 is later than the 19:10 closing yet on the same day, and is still refused: the
    // comparison goes by day, not by time.
    for (const QDateTime &data : {QDateTime(QDate(2024, 7, 31), QTime(23, 59)), QDateTime(QDate(2024, 7, 1), QTime(8, 0))}) {
        try {
            VerificarCaixaFechado(3, data);
            ADD_FAILURE() << "aceitou " << data.toString().toStdString();
        } catch (const TExcecaoCaixaFechado &e) {
            EXPECT_EQ(e.DataUltimoFechamento, fechamento);
            EXPECT_EQ(e.DataLancamento, data);
            EXPECT_EQ(e.mensagem(), QStringLiteral("Data de Lançamento não permitida. Caixa fechado.\r\nUltimo Fechamento:31/07/2024"
                                                   "\r\nData Lançamento  :") + data.toString(QStringLiteral("dd/MM/yyyy")));
        }
    }
    // the day after, and a box this company never closed (another company's closing does not count)
    EXPECT_NO_THROW(VerificarCaixaFechado(3, QDateTime(QDate(2024, 8, 1), QTime(0, 0))));
    // Company 812 has no closing row. In both calls 1 August lies before the closing of 811 on 20
    // August, so a lookup that ignored the company would refuse it.
    EmpresaAtual = 812;
    EXPECT_NO_THROW(VerificarCaixaFechado(3, QDateTime(QDate(2024, 8, 1), QTime(0, 0))));
}

TEST_F(ExcecaoCaixaFechadoTest, CaixaObrigatorio)
{
    // Zero and negative codes must give the plain message. The closed-box type is caught first so
    // that it fails the test instead of reaching the general handler.
    for (int caixa : {0, -1}) {
        try {
            VerificarCaixaFechado(caixa, QDateTime(QDate(2030, 1, 1), QTime(0, 0)));
            ADD_FAILURE();
        } catch (const TExcecaoCaixaFechado &) {
            ADD_FAILURE() << "caixa " << caixa;
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), QStringLiteral("Informe o Caixa."));
        }
    }
}
