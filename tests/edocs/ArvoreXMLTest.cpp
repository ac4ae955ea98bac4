// The element tree of the XML reader: the nesting limit while reading, and a tree far deeper
// than any stack would bear searched, written back and freed.
#include "edocs/xml/ArvoreXML.h"

#include <gtest/gtest.h>

namespace {

QByteArray aninhado(int niveis)
{
    return "<raiz>" + QByteArray("<a>").repeated(niveis - 2) + "<fundo>x</fundo>" + QByteArray("</a>").repeated(niveis - 2) + "</raiz>";
}

TEST(ArvoreXMLTest, ProfundidadeLimitadaNaLeitura)
{
    struct Caso {
        int niveis;
        bool aceito;
    } casos[] = {{ProfundidadeMaximaXML, true}, {ProfundidadeMaximaXML + 1, false}, {20000, false}, {1000000, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.niveis);
        QString erro;
        const auto arvore = LerArvoreXML(aninhado(c.niveis), &erro);
        EXPECT_EQ(arvore != nullptr, c.aceito);
        if (c.aceito) {
            ASSERT_NE(arvore->procurar(QStringLiteral("fundo")), nullptr);
            EXPECT_EQ(arvore->procurar(QStringLiteral("fundo"))->texto, QStringLiteral("x"));
            EXPECT_TRUE(erro.isEmpty());
        } else {
            EXPECT_EQ(erro, QStringLiteral("o XML tem mais de %1 níveis de elementos aninhados").arg(ProfundidadeMaximaXML));
        }
    }
}

// 200 000 levels: a walk or a destructor that recursed once per level would need tens of
// megabytes of stack.
TEST(ArvoreXMLTest, ArvoreProfundaPercorridaELiberadaSemRecursao)
{
    constexpr int Niveis = 200000;
    auto raiz = std::make_shared<TNoXML>();
    raiz->nome = QStringLiteral("raiz");
    TNoXML *ultimo = raiz.get();
    for (int i = 0; i < Niveis; ++i) {
        auto no = std::make_shared<TNoXML>();
        no->nome = i == Niveis - 1 ? QStringLiteral("fundo") : QStringLiteral("a");
        ultimo->filhos << no;
        ultimo = no.get();
    }
    ultimo->texto = QStringLiteral("x");
    EXPECT_EQ(raiz->procurar(QStringLiteral("fundo")), ultimo);
    EXPECT_EQ(raiz->procurar(QStringLiteral("nenhum")), nullptr);
    QList<const TNoXML *> todos;
    raiz->todos(QStringLiteral("fundo"), todos);
    EXPECT_EQ(todos, QList<const TNoXML *>{ultimo});
    EXPECT_EQ(EscreverNoXML(*raiz), "<raiz>" + QByteArray("<a>").repeated(Niveis - 1) + "<fundo>x</fundo>" + QByteArray("</a>").repeated(Niveis - 1) +
                                        "</raiz>");
    // a subtree still held elsewhere outlives the tree
    const std::shared_ptr<TNoXML> meio = raiz->filhos.first()->filhos.first();
    raiz.reset();
    EXPECT_EQ(meio->procurar(QStringLiteral("fundo")), ultimo);
}

// Document order and the elements inside a match left out, as the readers of answers expect.
TEST(ArvoreXMLTest, BuscaEmOrdemDoDocumento)
{
    QString erro;
    const auto arvore = LerArvoreXML("<r xmlns=\"urn:x\"><p><q><v>1</v></q></p><v>2<v>3</v></v><v>4</v></r>", &erro);
    ASSERT_NE(arvore, nullptr) << erro.toStdString();
    QList<const TNoXML *> vs;
    arvore->todos(QStringLiteral("v"), vs);
    QStringList textos;
    for (const TNoXML *v : vs) textos << v->texto;
    EXPECT_EQ(textos, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")}));
    EXPECT_EQ(arvore->procurar(QStringLiteral("v"))->texto, QStringLiteral("1"));
    EXPECT_EQ(EscreverNoXML(*arvore->filho(QStringLiteral("p"))), QByteArray("<p xmlns=\"urn:x\"><q><v>1</v></q></p>"));
}

} // namespace
