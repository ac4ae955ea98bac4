/*
 * Checks with tables of cases how English error texts become messages for the user, how a release
 * name becomes a number and when a version mismatch stops the program. The functions under test
 * take plain values and return their result, so no database is set up.
 */
#include "shell/DMComp.h"
#include "shell/Inicializacao.h"

#include <gtest/gtest.h>

TEST(DMCompTest, TabelaDeExcecoes)
{
    struct Caso {
        const char *mensagem;
        const char *esperado;
        int tipo;
    };
    // A known phrase may stand anywhere in the text. The second case holds two of them, and the
    // date message wins over the one for the required field. A text with no known phrase is shown
    // in capitals after a fixed start.
    const Caso casos[] = {
        {"Field 'clides' must have a value", "É obrigatório o preenchimento do campo \"CLIDES\".", 4},
        {"'x' is not a valid date; Field 'a' must have a value", "Data inválida, proceda a correção.", 4},
        {"Invalid input value. Use escape key to abandon changes", "Preencha corretamente!", 8},
        {"value out of bounds", "Preencha corretamente!", 8},
        {"Unknown user name or password", "Usuário ou Senha inválida.", 4},
        {"No response from the backend: server closed", "Perda de conexão.", 4},
        {"could not connect to the server: no socket", "Não conseguiu conectar ao servidor.", 4},
        {"this connection has been terminated by the administrator", "Conexão terminada pelo administrador.", 4},
        {"'1,x' is not a valid floating point value", "Valor inválido para o campo.", 4},
        {"'a' is not a valid integer value", "Valor inválido para o campo.", 4},
        {"duplicate key value violates unique constraint", "Ocorreu o seguinte erro:DUPLICATE KEY VALUE VIOLATES UNIQUE CONSTRAINT", 4},
    };
    for (const Caso &c : casos) {
        MensagemExcecao m = TraduzirMensagemExcecao(QString::fromUtf8(c.mensagem));
        EXPECT_EQ(m.texto, QString::fromUtf8(c.esperado)) << c.mensagem;
        EXPECT_EQ(m.tipo, c.tipo) << c.mensagem;
    }
}

TEST(InicializacaoTest, NumeroDaRelease)
{
    // Both numbers are joined as digits, 134 and 14 giving 13414. In the next case nothing follows
    // v14, and the result is 134 alone.
    EXPECT_EQ(NumeroRelease(QStringLiteral("r134.v14.26.10.26")), 13414);
    EXPECT_EQ(NumeroRelease(QStringLiteral("r134.v14")), 134);
    EXPECT_EQ(NumeroRelease(QStringLiteral("r134.14.26")), 0); // no "v": the rest gives "r134"
}

TEST(InicializacaoTest, VerificacaoDaRelease)
{
    struct Caso {
        int banco;
        bool zorvane;
        const char *mensagem;
        bool parar;
    };
    // The application is 13414 throughout. A true zorvane flag keeps the message but clears parar:
    // database 13415 gives the same warning in two cases and stops just one of them.
    const Caso casos[] = {
        {13414, false, nullptr, false},
        {13415, false, "Versão do banco de dados (13415) superior á versão da aplicação (13414). Para continuar atualize o Zorvane.", true},
        {13413, false, "Versão do Zorvane (13414) superior á versão do banco de dados (13413). Para continuar atualize o banco.", true},
        {13415, true, "Versão do banco de dados (13415) superior á versão da aplicação (13414). Para continuar atualize o Zorvane.", false},
        {0, true, "Versão do Zorvane (13414) superior á versão do banco de dados (0). Para continuar atualize o banco.", false},
    };
    for (const Caso &c : casos) {
        ResultadoRelease r = VerificarRelease(c.banco, 13414, c.zorvane);
        EXPECT_EQ(r.parar, c.parar) << c.banco;
        if (c.mensagem) {
            // The size is asserted, not just expected, because the next line reads element 0,
            // which an empty list does not have.
            ASSERT_EQ(r.mensagens.size(), 1);
            EXPECT_EQ(r.mensagens[0], QString::fromUtf8(c.mensagem));
        } else {
            EXPECT_TRUE(r.mensagens.isEmpty());
        }
    }
}
