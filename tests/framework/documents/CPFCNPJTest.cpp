#include "framework/documents/CPFCNPJ.h"
#include "framework/documents/CPFCNPJEdit.h"
#include "support/RespondedorDialogos.h"

#include <QLineEdit>

namespace {

TEST(CPFCNPJTest, ValidarPorTipo)
{
    struct Caso {
        const char *texto;
        char tipo;
        bool valido;
    };
    const Caso casos[] = {
        {"111.444.777-35", 'F', true},
        {"11144477735", 'F', true},
        {" 111 444 777 35 ", 'F', true},
        {"111.444.777-35", 'A', true},
        {"529.982.247-25", 'F', true},
        {"10000000108", 'F', true},     // second digit 0 (remainder 0 or 1)
        {"10000000280", 'F', true},
        {"111.444.777-36", 'F', false}, // last digit changed
        {"111.444.777-45", 'F', false}, // first check digit changed
        {"111.444.777-3", 'F', false},  // 10 digits
        {"111444777350", 'F', false},   // 12 digits
        {"1114447773A", 'F', false},    // a letter where a digit is read
        {"", 'F', false},
        {"11144477735", 'J', false},
        {"11.222.333/0001-81", 'J', true},
        {"11222333000181", 'A', true},
        {"12.345.678/0000-04", 'J', true},
        {"12345678000608", 'J', true},
        {"11.222.333/0001-80", 'J', false},
        {"11.222.333/0001-91", 'J', false},
        {"1122233300018", 'J', false},
        {"11222333000181", 'F', false},
        {"12ABC34501DE35", 'J', true}, // alphanumeric: letters weigh their ASCII code minus 48
        {"12.abc.345/01de-35", 'J', true},
        {"12ABC34501DE35", 'A', true},
        {"12ABC34501DE36", 'J', false},
        {"ABCDEFGHIJKLMN", 'J', false},
        {"12ABC34501DE3", 'J', false}, // 13 characters with letters
        {"12ABC34501DE355", 'J', false},
        {"11144477735", 'X', false},   // unknown kind
        {"11222333000181", 'X', false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ValidarCPFCNPJ(QString::fromUtf8(c.texto), QChar(c.tipo)), c.valido) << c.texto << " " << c.tipo;
}

TEST(CPFCNPJTest, Formatar)
{
    EXPECT_EQ(FormatarCPFCNPJ(QStringLiteral("11144477735")), QStringLiteral("111.444.777-35"));
    EXPECT_EQ(FormatarCPFCNPJ(QStringLiteral("  11144477735 ")), QStringLiteral("111.444.777-35"));
    EXPECT_EQ(FormatarCPFCNPJ(QStringLiteral("11222333000181")), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(FormatarCPFCNPJ(QStringLiteral("12ABC34501DE35")), QStringLiteral("12.ABC.345/01DE-35"));
    // formatting twice gives the same text
    EXPECT_EQ(FormatarCPFCNPJ(QStringLiteral("111.444.777-35")), QStringLiteral("111.444.777-35"));
    EXPECT_EQ(FormatarCPFCNPJ(QStringLiteral("11.222.333/0001-81")), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(FormatarCPFCNPJ(QString()), QString());
    EXPECT_EQ(FormatarCPFCNPJ(QStringLiteral("123456")), QStringLiteral("12.345.6"));
    // from the digits and letters only: inner blanks go, letters in capitals
    EXPECT_EQ(FormatarCPFCNPJ(QStringLiteral("529 982 247 25")), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(FormatarCPFCNPJ(QStringLiteral(" 11 222 333 0001 81")), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(FormatarCPFCNPJ(QStringLiteral("12abc34501de35")), QStringLiteral("12.ABC.345/01DE-35"));
    EXPECT_EQ(FormatarCPFCNPJ(QStringLiteral("12.ABC.345/01DE-35")), QStringLiteral("12.ABC.345/01DE-35"));
    EXPECT_EQ(FormatarCPFCNPJ(QStringLiteral("*")), QStringLiteral("*"));
}

TEST(CPFCNPJTest, Mascara)
{
    EXPECT_EQ(MascaraCPFCNPJ(QStringLiteral("*")), QString());
    EXPECT_EQ(MascaraCPFCNPJ(QStringLiteral("11144477735")), QStringLiteral("000.000.000-00;0;_"));
    EXPECT_EQ(MascaraCPFCNPJ(QStringLiteral("123")), QStringLiteral("000.000.000-00;0;_"));
    EXPECT_EQ(MascaraCPFCNPJ(QStringLiteral("11222333000181")), QStringLiteral("00.000.000/0000-00;0;_"));
    EXPECT_EQ(MascaraCPFCNPJ(QStringLiteral("12ABC34501DE35")), QStringLiteral("AA.AAA.AAA/AAAA-00;0;_"));
    EXPECT_EQ(MascaraCPFCNPJ(QStringLiteral("1ABC")), QStringLiteral("000.000.000-00;0;_"));
}

TEST(CPFCNPJTest, EditPontuaOuAvisaEEsvazia)
{
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    QLineEdit edit;
    edit.setText(QStringLiteral("11144477735"));
    EXPECT_TRUE(ValidarCPFCNPJEdit(&edit, u'A'));
    EXPECT_EQ(edit.text(), QStringLiteral("111.444.777-35"));

    edit.setText(QStringLiteral("11222333000181"));
    EXPECT_TRUE(ValidarCPFCNPJEdit(&edit, u'J'));
    EXPECT_EQ(edit.text(), QStringLiteral("11.222.333/0001-81"));

    edit.setText(QStringLiteral("12abc34501de35"));
    EXPECT_TRUE(ValidarCPFCNPJEdit(&edit, u'J'));
    EXPECT_EQ(edit.text(), QStringLiteral("12.ABC.345/01DE-35")); // in capitals, punctuated
    EXPECT_TRUE(r.textos().isEmpty());

    // a wrong alphanumeric CNPJ and a CPF with a look-alike digit are refused like any other
    r.responder(QStringLiteral("OK"));
    edit.setText(QStringLiteral("12ABC34501DE36"));
    EXPECT_FALSE(ValidarCPFCNPJEdit(&edit, u'A'));
    EXPECT_TRUE(r.ultimoTexto().endsWith(QString::fromUtf8("Informe CNPJ válido.")));
    EXPECT_TRUE(edit.text().isEmpty());
    r.responder(QStringLiteral("OK"));
    edit.setText(QString::fromUtf8("52998224725５"));
    EXPECT_FALSE(ValidarCPFCNPJEdit(&edit, u'F'));
    EXPECT_TRUE(r.ultimoTexto().endsWith(QString::fromUtf8("Informe CPF válido.")));

    r.responder(QStringLiteral("OK"));
    edit.setText(QStringLiteral("111.444.777-36"));
    EXPECT_FALSE(ValidarCPFCNPJEdit(&edit, u'F'));
    EXPECT_TRUE(r.ultimoTexto().endsWith(QString::fromUtf8("Informe CPF válido.")));
    EXPECT_TRUE(edit.text().isEmpty());

    r.responder(QStringLiteral("OK"));
    edit.setText(QStringLiteral("11.222.333/0001-80"));
    EXPECT_FALSE(ValidarCPFCNPJEdit(&edit, u'A'));
    EXPECT_TRUE(r.ultimoTexto().endsWith(QString::fromUtf8("Informe CNPJ válido.")));
    EXPECT_TRUE(edit.text().isEmpty());
    EXPECT_EQ(r.naoEsperados(), 0);
}

TEST(CPFCNPJTest, MascaraNoEdit)
{
    QLineEdit vazio;
    AjustarMascaraCPFCNPJ(&vazio); // empty: left alone
    EXPECT_TRUE(vazio.inputMask().isEmpty());

    struct Caso {
        const char *conteudo, *mascara, *mostrado;
    };
    const Caso casos[] = {
        {"11144477735", "999.999.999-99;_", "111.444.777-35"},
        {"11222333000181", "99.999.999/9999-99;_", "11.222.333/0001-81"},
        {"12abc34501de35", ">NN.NNN.NNN/NNNN-99;_", "12.ABC.345/01DE-35"},
        {"*", "", "*"},
    };
    for (const Caso &c : casos) {
        QLineEdit edit;
        edit.setText(QString::fromLatin1(c.conteudo));
        AjustarMascaraCPFCNPJ(&edit);
        EXPECT_EQ(edit.inputMask(), QString::fromLatin1(c.mascara)) << c.conteudo;
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.mostrado)) << c.conteudo;
    }
}

} // namespace
