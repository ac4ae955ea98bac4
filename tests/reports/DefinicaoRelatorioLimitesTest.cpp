// A custom report's definition read from an outside file: nested at the limit it is read; past
// it (100 000 and 1 000 000 levels), with a document type declaration, or past its size, it is
// refused in words before a tree is built, and saving over such an earlier file writes the
// definition anew. A deep tree that is read is freed without recursion.
#include "framework/core/Excecao.h"
#include "framework/text/LeituraExterna.h"
#include "reports/custom/DadosRelatorioJasper.h"
#include "support/LerArquivo.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// a definition whose first item's SQL holds a foreign subtree `niveis` deep
QByteArray definicaoAninhada(int niveis)
{
    return "<?xml version=\"1.0\" encoding=\"Windows-1252\" standalone=\"no\"?>\r\n<Configuration><Relatorio><Jasper>vendas</Jasper>"
           "<ClasseItems><Item0>TItemCampoValor</Item0><Count>1</Count></ClasseItems></Relatorio><Items><Item0><Nome>Valor</Nome>"
           "<Extra>" +
           QByteArray("<x>").repeated(niveis) + QByteArray("</x>").repeated(niveis) + "</Extra></Item0><Count>1</Count></Items></Configuration>";
}

QString mensagemDefinicao(const QString &arquivo)
{
    TDadosRelatorioJasper d;
    try {
        d.CarregarArquivo(arquivo);
    } catch (const Excecao &e) {
        return e.mensagem();
    }
    return d.Jasper;
}

TEST(DefinicaoRelatorioLimitesTest, DefinicaoHostilRecusadaEmPalavras)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const auto gravar = [&](const QString &nome, const QByteArray &bytes) {
        QFile f(pasta.filePath(nome));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    };
    const QString grande = pasta.filePath(QStringLiteral("grande.xml"));
    {
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(TamanhoMaximoDefinicaoRelatorio + 1));
    }
    const struct {
        const char *caso;
        QString arquivo;
        QString resultado;   // the Jasper read, or the refusal
    } casos[] = {
        // the root, Items, Item0 and Extra hold the subtree: 4 levels above it
        {"at the limit", gravar(QStringLiteral("limite.xml"), definicaoAninhada(ProfundidadeMaximaXML - 4)), QStringLiteral("vendas")},
        {"one past the limit", gravar(QStringLiteral("alem.xml"), definicaoAninhada(ProfundidadeMaximaXML - 3)),
         QStringLiteral("Definição do relatório inválida (linha 2): ") + MensagemProfundidadeXML() + u'.'},
        {"100 000 levels", gravar(QStringLiteral("cem-mil.xml"), definicaoAninhada(100000)),
         QStringLiteral("Definição do relatório inválida (linha 2): ") + MensagemProfundidadeXML() + u'.'},
        {"1 000 000 levels", gravar(QStringLiteral("um-milhao.xml"), definicaoAninhada(1000000)),
         QStringLiteral("Definição do relatório inválida (linha 2): ") + MensagemProfundidadeXML() + u'.'},
        {"entity bomb", gravar(QStringLiteral("bomba.xml"), "<!DOCTYPE c [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]><Configuration>&b;</Configuration>"),
         QStringLiteral("Definição do relatório inválida (linha 1): ") + MensagemDeclaracaoXML() + u'.'},
        {"past the size", grande, MensagemTamanhoArquivo(grande, TamanhoMaximoDefinicaoRelatorio)},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(mensagemDefinicao(c.arquivo), c.resultado);
    }

    // saving over a hostile earlier file writes the definition anew, readable
    for (const QString &anterior : {casos[2].arquivo, grande}) {
        TDadosRelatorioJasper d;
        d.Jasper = QStringLiteral("novo");
        d.AdicionarCampoData()->AtribuirValor(QStringLiteral("Nome"), QStringLiteral("Data"));
        d.SalvarArquivo(anterior);
        EXPECT_EQ(mensagemDefinicao(anterior), QStringLiteral("novo"));
        EXPECT_LT(QFile(anterior).size(), 4096);
    }
}

} // namespace
