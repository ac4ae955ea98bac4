// The CFOP check of the Dravel fiscal file and its groups.
#include "books/dravel/GruposCFOPDravel.h"
#include "books/dravel/VerificacaoCFOPDravel.h"
#include "framework/db/ConsultasSQL.h"
#include "support/BancoTeste.h"

namespace {

// Company 801 has two invoices inside March 2024 (4001, and 4002 one minute before the month ends)
// and one at the first instant of April. Company 802 has one in March. The two left out carry 5405
// items, so a wrong period or company filter would add that code's line to the question.
class VerificacaoCFOPDravelTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        for (const char *sql : {
                 "insert into cfop (cfopcod, cfopdes) values (5102, 'VENDA'), (5403, 'VENDA COM ST'), (6403, 'VENDA ST INTERESTADUAL'), "
                 "(5401, 'VENDA DE PRODUCAO DO ESTABELECIMENTO EM OPERACAO CO'), (5402, 'VENDA DE PRODUCAO DO ESTABELECIMENTO EM OPERACAO C'), "
                 "(3206, 'IMPORTACAO')",
                 "insert into nf (nfcod, nfempparcod, nfsta, nfespecie, nfcadhorario) values "
                 "(4001, 801, 'IM', 'NF', '2024-03-05 10:00'), (4002, 801, 'EX', 'CF', '2024-03-31 23:59'), "
                 "(4003, 801, 'IM', 'NF', '2024-04-01 00:00'), (4004, 802, 'IM', 'NF', '2024-03-05 10:00')",
                 "insert into nfi (nfinfcod, nfinfempparcod, nficfopcod, nfiitem) values "
                 "(4001, 801, 5102, 1), (4001, 801, 5403, 2), (4001, 801, 6403, 3), (4001, 801, 3206, 4), "
                 // a cancelled invoice of another species still counts; 5999 has no register row
                 "(4002, 801, 5401, 1), (4002, 801, 5402, 2), (4002, 801, 5999, 3), "
                 // outside the period or of another company: not asked
                 "(4003, 801, 5405, 1), (4004, 802, 5405, 1)"})
            ExecutarComando(QString::fromUtf8(sql));
    }
};

TEST_F(VerificacaoCFOPDravelTest, PerguntaSoPelosForaDaLista)
{
    QString pergunta;
    int perguntas = 0;
    // Builds the callback that stands for the user. The inner lambda takes sim by value because it
    // is a parameter of the outer call and is gone once that returns; the counter and the text
    // outlive both and are shared by reference.
    auto resposta = [&](bool sim) {
        return [&, sim](const QString &m) {
            ++perguntas;
            pergunta = m;
            return sim;
        };
    };
    // The callback's answer becomes the result: No gives false here, Yes gives true below.
    EXPECT_FALSE(VerificarCFOPsAtoCotepe(BancoTeste::principal(), QDate(2024, 3, 1), QDate(2024, 3, 31), 801, resposta(false)));
    const QString traco = QString(103, u'-');
    // A description longer than 50 characters is cut and gets three dots. The one of 5401 has 51
    // and loses its last letter; the one of 5402 has exactly 50 and stays whole. 5999 is not named
    // at all.
    EXPECT_EQ(pergunta, QStringLiteral("CFOPs não cadastrados para ATO_COTEPE:\r\n") + traco
                            + QStringLiteral("\r\n5401 :: VENDA DE PRODUCAO DO ESTABELECIMENTO EM OPERACAO C...\r\n"
                                             "5402 :: VENDA DE PRODUCAO DO ESTABELECIMENTO EM OPERACAO C\r\n")
                            + traco + QStringLiteral("\r\nDeseja gerar mesmo assim?"));
    EXPECT_TRUE(VerificarCFOPsAtoCotepe(BancoTeste::principal(), QDate(2024, 3, 1), QDate(2024, 3, 31), 801, resposta(true)));
    // only listed CFOPs (5403, 6403 and the doubled 3206 included): no question
    perguntas = 0;
    // Ending one day earlier drops invoice 4002, the owner of the unlisted codes. The callback
    // would answer No, so true can come only from not asking.
    EXPECT_TRUE(VerificarCFOPsAtoCotepe(BancoTeste::principal(), QDate(2024, 3, 1), QDate(2024, 3, 30), 801, resposta(false)));
    EXPECT_EQ(perguntas, 0);
}

TEST(GruposCFOPDravel, TamanhosEOrdem)
{
    using namespace GruposCFOPDravel;
    EXPECT_EQ(CFOPsEntradasInternas().size(), 114);
    EXPECT_EQ(CFOPsEntradasInterestaduais().size(), 106);
    EXPECT_EQ(CFOPsImportacao().size(), 32);
    EXPECT_EQ(CFOPsSaidasInternas().size(), 117);
    EXPECT_EQ(CFOPsSaidasInterestaduais().size(), 97);
    EXPECT_EQ(CFOPsSubstituicao(), (QList<int>{6403, 5403}));
    EXPECT_FALSE(CFOPsSaidas().contains(5403));
    EXPECT_FALSE(CFOPsSaidas().contains(6403));
    // The full list is a plain concatenation with repeats kept: 114 + 106 + 32 + 2 + 117 + 97 =
    // 468 entries. The substitution pair sits right after the entry and import groups, so 6403 is
    // first met at index 252.
    const QList<int> todos = ListaCFOPsAtoCotepe();
    EXPECT_EQ(todos.size(), 114 + 106 + 32 + 2 + 117 + 97);
    EXPECT_EQ(todos.indexOf(6403), 114 + 106 + 32);
}

} // namespace
