// Every writer of a file the program generates, against a name that is a symbolic link to a
// file outside the folder: the file it points to is never written (the link is replaced by the
// generated file, or the write refused in words), and a writer that adds to a file (a log)
// refuses the link.
#include "edocs/nfe/LogJanelaSefaz.h"
#include "framework/core/Excecao.h"
#include "framework/grid/ColunasGrid.h"
#include "framework/output/ArquivoGerado.h"
#include "framework/output/PaginaDesenhada.h"
#include "printing/RomaneioCarregamento.h"
#include "registers/products/records/ServicoSalvarImagemProduto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>

namespace {

QByteArray lerEscritor(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct TEscritorArquivo {
    const char *nome;
    bool acrescenta;   // adds to the file: the link is refused
    // the name the writer writes in the folder given (its own naming), and the write itself
    std::function<QString(const QString &pasta)> destino;
    std::function<void(const QString &pasta)> escrever;
};

TEST(EscritoresArquivoTest, NenhumEscritorGravaAtravesDeLink)
{
    QTemporaryDir fora, jpeg;
    ASSERT_TRUE(fora.isValid() && jpeg.isValid());
    const QString origemImagem = jpeg.filePath(QStringLiteral("foto.jpg"));
    {
        QImage imagem(8, 8, QImage::Format_RGB32);
        imagem.fill(Qt::red);
        ASSERT_TRUE(imagem.save(origemImagem, "JPEG"));
    }
    const std::vector<TEscritorArquivo> escritores = {
        {"arquivo gerado inteiro", false, [](const QString &p) { return p + QStringLiteral("/gerado.txt"); },
         [](const QString &p) { GravarArquivoGerado(p + QStringLiteral("/gerado.txt"), "novo"); }},
        {"acréscimo a um registro", true, [](const QString &p) { return p + QStringLiteral("/registro.log"); },
         [](const QString &p) {
             QString erro;
             EXPECT_FALSE(AcrescentarArquivoGerado(p + QStringLiteral("/registro.log"), "linha\n", &erro));
             EXPECT_TRUE(erro.contains(QStringLiteral("link simbólico"))) << erro.toStdString();
         }},
        {"registro do serviço da NF-e", true, [](const QString &p) { return p + QStringLiteral("/sefaz.log"); },
         [](const QString &p) { EXPECT_THROW(AcrescentarArquivoLogSefaz(p + QStringLiteral("/sefaz.log"), QStringLiteral("envio")), Excecao); }},
        {"imagem do produto na pasta compartilhada", false,
         [&](const QString &p) { return TServicoSalvarImagemProduto(p, QStringLiteral("0000100001"), origemImagem).CaminhoDestino(); },
         [&](const QString &p) { TServicoSalvarImagemProduto(p, QStringLiteral("0000100001"), origemImagem).Salvar(); }},
        {"colunas da grade do usuário", false, [](const QString &) { return ArquivoColunasGrid(QStringLiteral("escritores_link")); },
         [](const QString &) {
             TColunasGrid g;
             g.NomeArquivo = QStringLiteral("escritores_link");
             SalvarColunasGrid(g);
         }},
        {"PDF desenhado", false, [](const QString &p) { return p + QStringLiteral("/relatorio.pdf"); },
         [](const QString &p) {
             DesenharPaginasPDF(p + QStringLiteral("/relatorio.pdf"), QPageLayout::Portrait, [](TPaginaDesenhada &) {}, nullptr);
         }},
        {"romaneio em PDF", false, [](const QString &p) { return p + QStringLiteral("/romaneio.pdf"); },
         [](const QString &p) { GravarRomaneioPDF(TRomaneio{}, p + QStringLiteral("/romaneio.pdf")); }},
    };
    for (const TEscritorArquivo &e : escritores) {
        SCOPED_TRACE(e.nome);
        QTemporaryDir pasta;
        ASSERT_TRUE(pasta.isValid());
        const QString alvo = fora.filePath(QStringLiteral("alvo.txt"));
        QFile::remove(alvo);
        {
            QFile a(alvo);
            ASSERT_TRUE(a.open(QIODevice::WriteOnly));
            a.write("ALVO");
        }
        const QString nome = e.destino(pasta.path());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(nome).absolutePath()));
        QFile::remove(nome);
        ASSERT_TRUE(QFile::link(alvo, nome)) << nome.toStdString();
        try {
            e.escrever(pasta.path());
        } catch (const Excecao &x) {
            EXPECT_FALSE(x.mensagem().isEmpty());
        }
        EXPECT_EQ(lerEscritor(alvo), QByteArray("ALVO")) << "the file the link points to was written";
        EXPECT_EQ(QFileInfo(alvo).size(), 4);
        if (e.acrescenta) {
            EXPECT_TRUE(QFileInfo(nome).isSymLink()) << "refused, the link left as it was";
        } else {
            EXPECT_FALSE(QFileInfo(nome).isSymLink()) << "the link replaced by the generated file";
            EXPECT_GT(QFileInfo(nome).size(), 0);
        }
        QFile::remove(nome);
    }
    // a log that is a plain file grows, line after line
    QTemporaryDir pasta;
    const QString log = pasta.filePath(QStringLiteral("sefaz.log"));
    AcrescentarArquivoLogSefaz(log, QStringLiteral("um"));
    AcrescentarArquivoLogSefaz(log, QStringLiteral("dois"));
    EXPECT_EQ(lerEscritor(log), QByteArray("um\ndois\n"));
}

} // namespace
