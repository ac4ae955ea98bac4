// The copy of a product's picture: into <base>/zorvane/imagem under the product file code,
// refused with the system's messages when the base folder is missing, the file is no JPEG or
// the copy fails, and never touching the old picture then.
#include "framework/core/Excecao.h"
#include "registers/products/records/ServicoSalvarImagemProduto.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

QString mensagemImagem(const std::function<void()> &f)
{
    try {
        f();
    } catch (const Excecao &e) {
        return e.mensagem();
    }
    return {};
}

TEST(ServicoSalvarImagemProdutoTest, CopiaParaAPastaDeImagensESoComJPEG)
{
    QTemporaryDir dir;
    const QString jpeg = dir.filePath(QStringLiteral("foto.JPEG"));
    QImage imagem(8, 8, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    ASSERT_TRUE(imagem.save(jpeg, "JPEG"));
    const QString base = dir.filePath(QStringLiteral("inst"));
    QDir().mkdir(base);

    EXPECT_EQ(TServicoSalvarImagemProduto::CodigoArquivo(1234, 7), QStringLiteral("123400007"));
    TServicoSalvarImagemProduto s(base, QStringLiteral("123400007"), jpeg);
    s.Salvar();
    EXPECT_EQ(s.CaminhoDestino(), QDir(base).filePath(QStringLiteral("zorvane/imagem/123400007.JPEG")));
    EXPECT_TRUE(QFile::exists(s.CaminhoDestino()));
    // saving again from the copy itself copies nothing
    TServicoSalvarImagemProduto deNovo(base, QStringLiteral("123400007"), s.CaminhoDestino());
    EXPECT_EQ(mensagemImagem([&] { deNovo.Salvar(); }), QString());

    // refusals, in the order checked
    const struct {
        QString base, codigo;
        QString mensagem;
    } casos[] = {
        {QString(), QStringLiteral("1"), QStringLiteral("Informe o Diretório Base")},
        {dir.filePath(QStringLiteral("nao")), QStringLiteral("1"),
         QStringLiteral("O Diretório Base: \"%1\" não existe ou não está acessível.").arg(dir.filePath(QStringLiteral("nao")))},
        {base, QString(), QStringLiteral("Informe o Código do produto")},
        {base, QStringLiteral("../../x"), QStringLiteral("Código do produto inválido: ../../x")},
    };
    for (const auto &c : casos)
        EXPECT_EQ(mensagemImagem([&] { TServicoSalvarImagemProduto(c.base, c.codigo, jpeg); }), c.mensagem) << c.codigo.toStdString();

    // a file that is no JPEG keeps the old picture as it was
    const QString antes = [&] {
        QFile f(s.CaminhoDestino());
        f.open(QIODevice::ReadOnly);
        return QString::fromLatin1(f.readAll().toHex());
    }();
    const QString falso = dir.filePath(QStringLiteral("falso.jpeg"));
    {
        QFile f(falso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("isto nao e uma imagem");
    }
    TServicoSalvarImagemProduto ruim(base, QStringLiteral("123400007"), falso);
    EXPECT_TRUE(mensagemImagem([&] { ruim.Salvar(); }).endsWith(QStringLiteral("não é uma imagem JPEG.")));
    QFile f(dir.filePath(QStringLiteral("inst/zorvane/imagem/123400007.JPEG")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(f.readAll().toHex()), antes);
    // a folder that cannot be written: the copy fails and says so
    QFile::setPermissions(s.PastaImagens(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    TServicoSalvarImagemProduto semEscrita(base, QStringLiteral("999900001"), jpeg);
    const QString m = mensagemImagem([&] { semEscrita.Salvar(); });
    QFile::setPermissions(s.PastaImagens(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (getuid() != 0) { EXPECT_TRUE(m.startsWith(QStringLiteral("Não foi possível copiar a imagem"))) << m.toStdString(); }
    EXPECT_FALSE(QFile::exists(semEscrita.CaminhoDestino()) && getuid() != 0);
}

} // namespace
