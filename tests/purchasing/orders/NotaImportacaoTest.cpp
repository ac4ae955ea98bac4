// The import declaration reader: both layouts of the broker's free text against a table
// worked out by hand, the marker rules, and the files that must be refused with a message.
#include "NotaImportacaoTeste.h"

#include "framework/core/Excecao.h"
#include "purchasing/orders/importacao/NotaImportacao.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

Decimal DNI(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

struct EsperadoNI {
    int adicao, produto;
    const char *pis, *cofins, *ii, *ipi, *icms, *siscomex, *custo;
};

void conferirNI(const TNotaFiscal &n, const EsperadoNI &e)
{
    SCOPED_TRACE(QStringLiteral("adição %1 produto %2").arg(e.adicao).arg(e.produto).toStdString());
    const TProduto &p = n.Adicoes.at(e.adicao).Produtos.at(e.produto);
    EXPECT_EQ(p.PisCofins.ValorPis, DNI(e.pis));
    EXPECT_EQ(p.PisCofins.ValorCofins, DNI(e.cofins));
    EXPECT_EQ(p.ImpostoImportacao.Valor, DNI(e.ii));
    EXPECT_EQ(p.IPI.Valor, DNI(e.ipi));
    EXPECT_EQ(p.ICMS.Valor, DNI(e.icms));
    EXPECT_EQ(p.ValorSiscomex, DNI(e.siscomex));
    EXPECT_EQ(p.CustoUnitario, DNI(e.custo));
    EXPECT_EQ(p.OutrasDespesas, p.PisCofins.ValorPis + p.PisCofins.ValorCofins + p.ValorSiscomex);
}

// Shares: "001" 1/4, 1/4, 1/2 of 4 400,00; "002" 780/1144 and 364/1144 of 1 300,00.
// PIS 2,10 %, COFINS 9,65 %, II 14 % / 16 %, IPI 10 % / 5 % over base + II; unit cost
// (base + II) / quantity to 8 decimals; Siscomex 154,23 and 50,00 by the same shares
// (77,115 -> 77,12: half to even).
const EsperadoNI kLayoutANI[] = {
    {0, 0, "23.10", "106.15", "154.00", "125.40", "315.00", "38.56", "125.40000000"},
    {0, 1, "23.10", "106.15", "154.00", "125.40", "315.00", "38.56", "250.80000000"},
    {0, 2, "46.20", "212.30", "308.00", "250.80", "630.00", "77.12", "627.00000000"},
    {1, 0, "18.61", "85.53", "141.82", "51.41", "204.55", "34.09", "342.72666667"},
    {1, 1, "8.69", "39.92", "66.18", "23.99", "95.45", "15.91", "68.54571429"},
};

TEST(NotaImportacaoTest, LayoutAReparteImpostosECustoPorProduto)
{
    TNotaFiscal n;
    n.Carregar(di::LayoutA());
    ASSERT_EQ(n.Adicoes.size(), 2);
    EXPECT_EQ(n.Adicoes[0].Produtos.size(), 3);
    EXPECT_EQ(n.Adicoes[1].Produtos.size(), 2);
    EXPECT_EQ(n.DataRegistro, QDate(2026, 12, 1));
    EXPECT_EQ(n.Adicoes[0].NumeroDI, QStringLiteral("2612345678"));
    // Brazilian figures of the free text: thousands point, decimal comma
    EXPECT_EQ(n.PesoLiquido, DNI("1234.56"));
    EXPECT_EQ(n.PesoBruto, DNI("1300"));
    EXPECT_EQ(n.ValorPisCofins, DNI("123.45"));
    EXPECT_EQ(n.ValorIPI, DNI("567.89"));
    EXPECT_EQ(n.ValorICMS, DNI("1560"));
    EXPECT_EQ(n.ValorMercadoria, DNI("5144"));
    for (const EsperadoNI &e : kLayoutANI) conferirNI(n, e);
    // "001" has the broker's ICMS base: spread by the share of the whole declaration
    EXPECT_EQ(n.Adicoes[0].Produtos[0].ICMS.Base, DNI("1360.81"));   // 7000 x 1000/5144
    EXPECT_EQ(n.Adicoes[0].Produtos[2].ICMS.Base, DNI("2721.62"));   // 7000 x 2000/5144
    // "002" has none: cost + IPI + other expenses + ICMS, unrounded
    EXPECT_EQ(n.Adicoes[1].Produtos[0].ICMS.Base, DNI("1028.18000001") + DNI("51.41") + DNI("138.23") + DNI("204.55"));
    EXPECT_EQ(n.BaseICMS, DNI("7000"));
    EXPECT_EQ(n.ValorProdutos, DNI("1254") + DNI("1254") + DNI("2508") + DNI("1028.18000001") + DNI("479.82000003"));
}

TEST(NotaImportacaoTest, LayoutBLeAdicaoPorNumeroInteiroESemICMS)
{
    TNotaFiscal n;
    n.Carregar(di::LayoutB());
    ASSERT_EQ(n.Adicoes.size(), 2);
    // block "1" is addition "001" in this layout; ICMS is not in its statement
    for (const EsperadoNI &e : kLayoutANI) {
        EsperadoNI b = e;
        b.icms = "0";
        conferirNI(n, b);
    }
    EXPECT_EQ(n.Adicoes[0].DespesasAduaneiras, DNI("4400"));
    EXPECT_EQ(n.Adicoes[1].TaxaSiscomex, DNI("50"));
    EXPECT_EQ(n.BaseICMS, Decimal());
    const TProduto &p = n.Adicoes[0].Produtos[0];
    EXPECT_EQ(p.ICMS.Base, p.CustoUnitario * p.Quantidade + p.IPI.Valor + p.OutrasDespesas);
}

TEST(NotaImportacaoTest, NumeroDaAdicaoComoTextoNoLayoutAComoInteiroNoB)
{
    struct Caso {
        QByteArray arquivo;
        bool calculada;
    };
    const Caso casos[] = {
        {di::Arquivo(di::Adicao1() + di::Adicao2(), di::TextoLayoutA(QStringLiteral("1"))), false},
        {di::Arquivo(di::Adicao1() + di::Adicao2(), di::TextoLayoutA(QStringLiteral("001"))), true},
        {di::Arquivo(di::Adicao1() + di::Adicao2(), di::TextoLayoutB(QStringLiteral("1"))), true},
        {di::Arquivo(di::Adicao1() + di::Adicao2(), di::TextoLayoutB(QStringLiteral("001"))), true},
    };
    for (const Caso &c : casos) {
        TNotaFiscal n;
        n.Carregar(c.arquivo);
        EXPECT_EQ(!n.Adicoes[0].Produtos[0].CustoUnitario.ehZero(), c.calculada);
        // the other addition is read either way
        EXPECT_FALSE(n.Adicoes[1].Produtos[0].CustoUnitario.ehZero());
    }
}

TEST(NotaImportacaoTest, SemTextoComplementarCarregaSemCustosECadaCargaEhNova)
{
    TNotaFiscal n;
    n.Carregar(di::Arquivo(di::Adicao1() + di::Adicao2(), QString()));
    ASSERT_EQ(n.Adicoes.size(), 2);
    EXPECT_TRUE(n.Adicoes[1].Produtos[1].CustoUnitario.ehZero());
    EXPECT_TRUE(n.ValorProdutos.ehZero());
    // a second load replaces the first (it never appends)
    n.Carregar(di::LayoutA());
    EXPECT_EQ(n.Adicoes.size(), 2);
    EXPECT_EQ(n.ValorMercadoria, DNI("5144"));
    // a failed load leaves an empty model
    EXPECT_THROW(n.Carregar(QByteArray("<ListaDeclaracoes>")), Excecao);
    EXPECT_TRUE(n.Adicoes.isEmpty());
}

TEST(NotaImportacaoTest, ArquivosRuinsSaoRecusadosComMensagem)
{
    QString semDI = di::Adicao(QStringLiteral("001"), QStringLiteral("100000"), QStringLiteral("500000"), QStringLiteral("440000"),
                               QStringLiteral("01400"), QStringLiteral("01000"), {QStringLiteral("X;000100000;0100000000")}, QString());
    const QByteArray valido = di::LayoutA();
    struct Caso {
        const char *nome;
        QByteArray arquivo;
        QString mensagem;
    };
    const Caso casos[] = {
        {"sem ListaDeclaracoes", QByteArray("<?xml version=\"1.0\"?><Outra><declaracaoImportacao/></Outra>"),
         QStringLiteral("Nó: \"ListaDeclaracoes\" não encontrado")},
        {"vazio", QByteArray(), QStringLiteral("(linha 1, coluna 0)")},
        {"sem numeroDI", di::Arquivo(semDI, di::TextoLayoutA()), QStringLiteral("Nó: numeroDI não encontrado no nó: adicao")},
        {"sem declaracao", QByteArray("<ListaDeclaracoes><outra/></ListaDeclaracoes>"),
         QStringLiteral("Nó: declaracaoImportacao não encontrado no nó: ListaDeclaracoes")},
        {"sem dataRegistro", di::Arquivo(di::Adicao2(), QString(), QString()),
         QStringLiteral("Nó: dataRegistro não encontrado no nó: declaracaoImportacao")},
        {"quantidade zero", di::Arquivo(di::Adicao1(QStringLiteral("001"), QStringLiteral("000000000")), di::TextoLayoutA()),
         QStringLiteral("A mercadoria 1 - PARAFUSO INOX M6 da adição 001 está com a quantidade zerada")},
        // a negative value is refused naming its field and its addition (never as a zero quantity)
        {"quantidade negativa", di::Arquivo(di::Adicao1(QStringLiteral("001"), QStringLiteral("-001000000")), di::TextoLayoutA()),
         QStringLiteral("Valor negativo no nó: quantidade da mercadoria 1 - PARAFUSO INOX M6 da adição 001: a declaração de importação não pode ser usada.")},
        {"valor unitario negativo",
         di::Arquivo(di::Adicao(QStringLiteral("003"), QStringLiteral("100000"), QStringLiteral("500000"), QStringLiteral("440000"), QStringLiteral("01400"),
                                QStringLiteral("01000"), {QStringLiteral("CHAVE;000100000;0400000000"), QStringLiteral("PINO;000100000;-0100000000")}),
                     di::TextoLayoutA()),
         QStringLiteral("Valor negativo no nó: valorUnitario da mercadoria 2 - PINO da adição 003")},
        {"base negativa",
         di::Arquivo(di::Adicao1() + di::Adicao(QStringLiteral("002"), QStringLiteral("50000"), QStringLiteral("260000"), QStringLiteral("-130000"),
                                                QStringLiteral("01600"), QStringLiteral("00500"), {QStringLiteral("BROCA 8MM;000300000;0500000000")}),
                     QString()),
         QStringLiteral("Valor negativo no nó: pisCofinsBaseCalculoValor da adição 002")},
        {"valor na moeda negativo",
         di::Arquivo(di::Adicao(QStringLiteral("004"), QStringLiteral("-100000"), QStringLiteral("500000"), QStringLiteral("440000"), QStringLiteral("01400"),
                                QStringLiteral("01000"), {QStringLiteral("CHAVE;000100000;0400000000")}),
                     QString()),
         QStringLiteral("Valor negativo no nó: condicaoVendaValorMoeda da adição 004")},
        // a zero value of the sale would cost every good 0,00: refused by name too
        {"valor na moeda zero",
         di::Arquivo(di::Adicao(QStringLiteral("005"), QStringLiteral("000000"), QStringLiteral("500000"), QStringLiteral("440000"), QStringLiteral("01400"),
                                QStringLiteral("01000"), {QStringLiteral("CHAVE;000100000;0400000000")}),
                     QString()),
         QStringLiteral("Valor zero no nó: condicaoVendaValorMoeda da adição 005: a declaração de importação não pode ser usada.")},
        {"valor em reais zero",
         di::Arquivo(di::Adicao(QStringLiteral("006"), QStringLiteral("100000"), QStringLiteral("0"), QStringLiteral("440000"), QStringLiteral("01400"),
                                QStringLiteral("01000"), {QStringLiteral("CHAVE;000100000;0400000000")}),
                     QString()),
         QStringLiteral("Valor zero no nó: condicaoVendaValorReais da adição 006: a declaração de importação não pode ser usada.")},
        {"bloco sem fim", di::Arquivo(di::Adicao1() + di::Adicao2(), di::TextoLayoutB(QStringLiteral("1"), false)),
         QStringLiteral("O bloco da adição \"ADIÇÃO: 2 NCM 82075011\"")},
        {"truncado", valido.left(valido.size() / 2), QStringLiteral("(linha ")},
        {"mal formado", QByteArray("<ListaDeclaracoes><declaracaoImportacao></ListaDeclaracoes>"), QStringLiteral("coluna ")},
        {"doctype", QByteArray("<?xml version=\"1.0\"?><!DOCTYPE ListaDeclaracoes [<!ENTITY x \"yyyyyyyy\">]><ListaDeclaracoes>&x;</ListaDeclaracoes>"),
         QStringLiteral("não pode conter DOCTYPE nem entidades")},
        {"numero invalido", di::Arquivo(di::Adicao(QStringLiteral("001"), QStringLiteral("1x0"), QStringLiteral("5"), QStringLiteral("4"),
                                                    QStringLiteral("1"), QStringLiteral("1"), {QStringLiteral("X;000100000;1")}),
                                        QString()),
         QStringLiteral("Valor inválido no nó: condicaoVendaValorMoeda do nó: adicao")},
        {"valor enorme", di::Arquivo(di::Adicao(QStringLiteral("001"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("4"),
                                                 QStringLiteral("1"), QStringLiteral("1"), {QStringLiteral("X;999999999999999999999;1")}),
                                     QString()),
         QStringLiteral("Valor inválido no nó: quantidade do nó: mercadoria")},
        {"data invalida", di::Arquivo(di::Adicao2(), QString(), QStringLiteral("20261341")), QStringLiteral("Data de registro inválida")},
        {"adicao nao numerica", di::Arquivo(di::Adicao1(QStringLiteral("A1")), QString()), QStringLiteral("Número de adição inválido")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TNotaFiscal n;
        try {
            n.Carregar(c.arquivo);
            ADD_FAILURE() << "carregou";
        } catch (const Excecao &e) {
            EXPECT_TRUE(e.mensagem().contains(c.mensagem)) << e.mensagem().toStdString();
        }
        EXPECT_TRUE(n.Adicoes.isEmpty());
    }
}

TEST(NotaImportacaoTest, ArquivoEmDiscoCodificacaoDeclaradaELimiteDeTamanho)
{
    QTemporaryDir pasta;
    // Windows-1252 as the broker's programs write it: the accented markers still match
    QFile f(pasta.filePath(QStringLiteral("di1252.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray x = di::LayoutA();
    x.replace("encoding=\"UTF-8\"", "encoding=\"windows-1252\"");
    const QString texto = QString::fromUtf8(x);
    QByteArray latin;
    for (QChar c : texto) latin.append(char(c.unicode() < 256 ? c.unicode() : '?'));
    f.write(latin);
    f.close();
    TNotaFiscal n;
    n.CarregarArquivo(f.fileName());
    EXPECT_EQ(n.ValorIPI, DNI("567.89"));
    EXPECT_EQ(n.ValorPisCofins, DNI("123.45"));
    // a file above the limit is not read at all
    QFile grande(pasta.filePath(QStringLiteral("grande.xml")));
    ASSERT_TRUE(grande.open(QIODevice::WriteOnly));
    ASSERT_TRUE(grande.resize(TNotaFiscal::TamanhoMaximo + 1));
    grande.close();
    try {
        n.CarregarArquivo(grande.fileName());
        ADD_FAILURE() << "carregou";
    } catch (const Excecao &e) {
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("O arquivo: \"grande.xml\" excede o tamanho máximo"))) << e.mensagem().toStdString();
    }
}

TEST(NotaImportacaoTest, MarcasIgnoramCaixaSoDeAaZ)
{
    // IMPORTAÇÃO entirely in capitals is not the marker "IMPORTAçãO": the total reads 0
    QString t = di::TextoLayoutA();
    t.replace(QStringLiteral("PIS IMPORTAçãO"), QStringLiteral("PIS IMPORTAÇÃO"));
    t.replace(QStringLiteral("PESO LIQUIDO:"), QStringLiteral("peso liquido:"));
    TNotaFiscal n;
    n.Carregar(di::Arquivo(di::Adicao1() + di::Adicao2(), t));
    EXPECT_EQ(n.ValorPisCofins, Decimal());
    EXPECT_EQ(n.PesoLiquido, DNI("1234.56"));
    // a broker name differing in case only is layout A: block "1" does not match "001"
    TNotaFiscal b;
    QString tb = di::TextoLayoutB();
    tb.replace(QStringLiteral("VORNAST ASSESSORIA"), QStringLiteral("Vornast ASSESSORIA"));
    b.Carregar(di::Arquivo(di::Adicao1() + di::Adicao2(), tb));
    EXPECT_TRUE(b.Adicoes[0].Produtos[0].CustoUnitario.ehZero());
}

} // namespace
