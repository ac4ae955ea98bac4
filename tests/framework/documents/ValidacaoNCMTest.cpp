/*
 * Checks that ValidarNCMPedidos lists the products of the selected orders whose NCM code is not
 * eight digits. The fixture stores five products and three orders, and each test picks orders
 * through an SQL condition and its values. The errors come back as text, or go to a memo when one
 * is given. The check runs only when the company's conf_valida_pv_nfe is 'S' and the order's
 * operation is an accounting one.
 */
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "framework/documents/ValidacaoNCM.h"
#include "support/BancoTeste.h"

#include <QPlainTextEdit>

namespace {
class ValidacaoNCMTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        EmpresaAtual = 900;
        // Product 1 is the only one with a valid code. Product 2 has seven digits, 3 has dots, 4
        // is empty and 5 contains letters. Operation 51 is accounting and 52 is not.
        for (const char *sql : {
                 "insert into par (parcod, pardes) values (900, 'EMPRESA') on conflict do nothing",
                 "insert into emp (empparcod) values (900) on conflict do nothing",
                 "insert into conf (confempparcod, conf_valida_pv_nfe) values (900, 'S') on conflict do nothing",
                 "insert into opnf (opnfcod, opnfsta) values (51, 'GC'), (52, 'G') on conflict do nothing",
                 "insert into pro (procod, prodes, proncm) values (1, 'ARROZ', '10063021'), (2, 'FEIJAO', '0713331'),"
                 " (3, 'ACUCAR', '1701.99.00'), (4, 'SAL', ''), (5, 'OLEO', '1507ab00') on conflict do nothing",
                 "insert into uve (uvecod, uveprocod) values (1, 1), (2, 2), (3, 3), (4, 4), (5, 5) on conflict do nothing",
                 "insert into pv (pvcod, pvempparcod, pvopnfcod) values (10, 900, 51), (11, 900, 51), (12, 900, 52) on conflict do nothing",
                 // order 10: a valid product twice and two invalid ones; 11: a third invalid; 12: a managerial-only operation
                 "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod) values "
                 " (10, 900, 1, 1), (10, 900, 1, 1), (10, 900, 2, 2), (10, 900, 3, 3), (11, 900, 4, 4), (12, 900, 5, 5)"})
            ExecutarComando(QString::fromUtf8(sql));
    }
};
} // namespace

TEST_F(ValidacaoNCMTest, ListaOsProdutosComNCMInvalido)
{
    // The condition is appended to the function's own query, and its placeholders start at :1,
    // where the first value of the list is bound.
    const QString r = ValidarNCMPedidos(QStringLiteral(" and pvcod = :1 "), {10});
    EXPECT_EQ(r, QStringLiteral("\r\nProduto: 2 - FEIJAO\r\nErro código NCM: 0713331"
                                "\r\nProduto: 3 - ACUCAR\r\nErro código NCM: 1701.99.00"));
    // the operation must be accounting ('GC' or 'C'): order 12 is not looked at
    EXPECT_EQ(ValidarNCMPedidos(QStringLiteral(" and pvcod = :1 "), {12}), QString());
    // Order 12 matches the condition too, yet its product 5 stays out because of the operation. An
    // empty code is still reported, with nothing after the label.
    EXPECT_EQ(ValidarNCMPedidos(QStringLiteral(" and pvcod in (:1, :2) "), {11, 12}),
              QStringLiteral("\r\nProduto: 4 - SAL\r\nErro código NCM: "));
}

TEST_F(ValidacaoNCMTest, ComMemo)
{
    QPlainTextEdit memo;
    // With a memo the result is only the word "erro" and the list is written to the memo, without
    // the line break that opens the returned text.
    EXPECT_EQ(ValidarNCMPedidos(QStringLiteral(" and pvcod = :1 "), {10}, &memo), QStringLiteral("erro"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("Produto: 2 - FEIJAO\nErro código NCM: 0713331\n"
                                                 "Produto: 3 - ACUCAR\nErro código NCM: 1701.99.00"));
    QPlainTextEdit vazio;
    // Once both codes have eight digits, the same order gives an empty result and the memo stays
    // untouched.
    ExecutarComando(QStringLiteral("update pro set proncm = '07133310' where procod = 2"));
    ExecutarComando(QStringLiteral("update pro set proncm = '17019900' where procod = 3"));
    EXPECT_EQ(ValidarNCMPedidos(QStringLiteral(" and pvcod = :1 "), {10}, &vazio), QString());
    EXPECT_TRUE(vazio.toPlainText().isEmpty());
}

TEST_F(ValidacaoNCMTest, SoQuandoAEmpresaPede)
{
    // Order 10 still holds products 2 and 3 with bad codes, so the empty result comes from the
    // flag alone.
    ExecutarComando(QStringLiteral("update conf set conf_valida_pv_nfe = 'N' where confempparcod = 900"));
    EXPECT_EQ(ValidarNCMPedidos(QStringLiteral(" and pvcod = :1 "), {10}), QString());
    EXPECT_TRUE(NCMValido(QStringLiteral("10063021")));
    EXPECT_FALSE(NCMValido(QStringLiteral("1006302")));
    EXPECT_FALSE(NCMValido(QStringLiteral("100630211")));
    // This text has eight characters but only seven digits, so a test of the length alone would
    // let it through.
    EXPECT_FALSE(NCMValido(QStringLiteral("1006.302")));
}
