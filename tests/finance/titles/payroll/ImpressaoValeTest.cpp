/*
 * Checks the printing of a single advance and of the advance lists at two levels. ParametrosVale
 * and ParametrosListaVales fill two parallel lists of names and values, which GerarRelatorioRAV
 * turns into a text document whose plain text is searched. The last test goes through the window
 * instead, with a replacement print function that records titles. The fixture adds the address and
 * tax data that the printed headings need.
 */
#include "FolhaTeste.h"

#include "finance/titles/payroll/FormLancVale.h"
#include "finance/titles/payroll/ImpressaoVale.h"
#include "framework/data/DataSet.h"
#include "framework/output/ImpressaoRAV.h"
#include "support/RespondedorDialogos.h"

#include <QLineEdit>
#include <QTextDocument>
#include <QToolButton>

namespace folha_teste {
namespace {

// Completes the base fixture's company and Ana with municipality, address and tax numbers, and
// offers two helpers to read a report's text and a single parameter.
class ImpressaoValeTest : public BaseVale {
protected:
    void SetUp() override
    {
        // The base has to run first: the updates below change rows by code and would touch nothing
        // if the company and Ana were not there yet.
        BaseVale::SetUp();
        RegistrarRelatoriosVale();
        // Tolerates a municipality that is already there, as this runs before every test.
        ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (4799001, 'VALELANDIA', 'PR') on conflict do nothing"));
        ExecutarComando(QStringLiteral("update par set parmuncod = 4799001, parcnpjcpf = '11222333000181', parierg = '123' where parcod = :0"), Empresa);
        ExecutarComando(QStringLiteral("update par set parcnpjcpf = '12345678909', parrua = 'RUA A', parbai = 'CENTRO', parmuncod = 4799001 where parcod = :0"), Ana);
    }
    // Gives an empty text when no document was produced, which the tests below take as "nothing to
    // draw".
    static QString Texto(const QString &arquivo, const QStringList &nomes, const QStringList &valores)
    {
        auto doc = GerarRelatorioRAV(arquivo, nomes, valores);
        return doc ? doc->toPlainText() : QString();
    }
    // Matches name and value by position. For an unknown name indexOf gives -1 and value() then an
    // empty string, so a missing parameter reads like an empty one.
    static QString Valor(const QStringList &nomes, const QStringList &valores, const QString &nome) { return valores.value(nomes.indexOf(nome)); }
};

TEST_F(ImpressaoValeTest, ValeComDevedorEnderecoELancador)
{
    const int codigo = Lancar(Vale("150"));
    QStringList nomes, valores;
    // No advance has this code, and the function reports that by returning false.
    EXPECT_FALSE(ParametrosVale(codigo + 1000, QString(), nomes, valores));
    ASSERT_TRUE(ParametrosVale(codigo, QStringLiteral("CONTA 4799"), nomes, valores));
    EXPECT_EQ(nomes.size(), valores.size());
    EXPECT_EQ(Valor(nomes, valores, QStringLiteral("Parceiro")), QStringLiteral("Devedor:"));
    // The stored digits 12345678909 are printed with the CPF mask; the company's CNPJ below is
    // masked likewise.
    EXPECT_EQ(Valor(nomes, valores, QStringLiteral("Razao")), QStringLiteral("123.456.789-09 - ANA"));
    EXPECT_EQ(Valor(nomes, valores, QStringLiteral("Municipio")), QStringLiteral("VALELANDIA"));
    EXPECT_EQ(Valor(nomes, valores, QStringLiteral("UF")), QStringLiteral("PR"));
    EXPECT_EQ(Valor(nomes, valores, QStringLiteral("Funcionario")), QStringLiteral("USUARIO FOLHA"));
    EXPECT_EQ(Valor(nomes, valores, QStringLiteral("EMPRESA_LINHA2")), QStringLiteral("CNPJ:11.222.333/0001-81  Inscr.Est.:123"));
    // Only the start is compared, because the rest of the line depends on the date.
    EXPECT_TRUE(Valor(nomes, valores, QStringLiteral("Data")).startsWith(QStringLiteral("VALELANDIA, ")));
    const QString texto = Texto(QStringLiteral("Vale.RAV"), nomes, valores);
    for (const QString &parte : {QStringLiteral("Vale ") + QString::number(codigo), QStringLiteral("150,00"), QStringLiteral("VALE DE TESTE"),
                                 QStringLiteral("CONTA 4799"), QStringLiteral("EMPRESA FOLHA"), QStringLiteral("VALE")})
        EXPECT_TRUE(texto.contains(parte)) << parte.toStdString() << "\n" << texto.toStdString();
}

TEST_F(ImpressaoValeTest, ListasImprimemAsLinhasDoFiltro)
{
    Lancar(Vale("150"));
    TVale outro = Vale("75");
    outro.parceiro = Bruno;
    Lancar(outro);
    TFiltroVales f;
    f.qualquerData = true;
    QStringList nomes, valores;
    // The summary is computed by the caller from the open list and passed in: 150 + 75 = 225,00 in
    // 2 titles.
    ParametrosListaVales(f, ResumirVales(*AbrirValesAbertos(f)), nomes, valores);
    EXPECT_EQ(Valor(nomes, valores, QStringLiteral("Total")), QStringLiteral("225,00"));
    EXPECT_EQ(Valor(nomes, valores, QStringLiteral("QtdeTitulos")), QStringLiteral("2"));
    QString texto = Texto(QStringLiteral("CPRValeAb.RAV"), nomes, valores);
    EXPECT_TRUE(texto.contains(QStringLiteral("ANA")) && texto.contains(QStringLiteral("BRUNO")) &&
                texto.contains(QStringLiteral("Qt.Títulos: 02              Total: 225,00")))
        << texto.toStdString();
    // the filter travels with the print: one person, one row
    f.parceiro = Bruno;
    f.obs = QStringLiteral("' or 1=1 --");
    // The quote and the words after it are compared as plain text. No advance has such a note, so
    // the report is empty; were the text to become part of the SQL, rows would appear.
    ParametrosListaVales(f, {}, nomes, valores);
    EXPECT_TRUE(Texto(QStringLiteral("CPRValeAb.RAV"), nomes, valores).isEmpty());
    f.obs.clear();
    ParametrosListaVales(f, {}, nomes, valores);
    texto = Texto(QStringLiteral("CPRValeAb.RAV"), nomes, valores);
    EXPECT_TRUE(texto.contains(QStringLiteral("BRUNO")) && !texto.contains(QStringLiteral("ANA"))) << texto.toStdString();
    // nothing settled: nothing to draw
    EXPECT_TRUE(Texto(QStringLiteral("CPRValeQui.RAV"), nomes, valores).isEmpty());
}

TEST_F(ImpressaoValeTest, JanelaImprimeOuDizQueNaoHaOQue)
{
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
    resp.limpar();
    QStringList titulos;
    // Takes the place of the printer and keeps only each document's title.
    DefinirExecutorRAV([&](QTextDocument &, const QString &titulo, QPageLayout::Orientation) { titulos << titulo; });
    const int codigo = Lancar(Vale("150"));
    auto *j = new TFormLancVale;
    // lists not selected or empty: nothing printed, and said so
    resp.responder(QStringLiteral("OK"));
    j->ImprimirLista(true);
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Não há o que ser Impresso"))) << resp.ultimoTexto().toStdString();
    // The selection has to come before the print call, which works on the list as selected in the
    // window.
    j->SelecionarAbertos();
    j->ImprimirLista(false);
    ASSERT_TRUE(j->Abrir(codigo));
    EXPECT_TRUE(j->tbImprimir->isEnabled());
    j->tbImprimir->click();
    // Two titles in this order: the refused call at the top must not have added one.
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Vales Abertos"), QStringLiteral("Vale")}));
    EXPECT_EQ(resp.naoEsperados(), 0) << resp.textos().join(u'|').toStdString();
    // The print function refers to the local list titulos, so it must be gone before the test
    // ends.
    DefinirExecutorRAV(nullptr);
    delete j;
}

} // namespace
} // namespace folha_teste
