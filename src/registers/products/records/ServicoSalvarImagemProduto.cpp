/*
 * Puts a product's picture into the shared image folder. The constructor checks the base folder
 * and the code and makes sure the folder exists; the name methods then build the target path from
 * the stored code and the source's extension, recomputing it at each call. Salvar uses that path,
 * checks the source and hands its bytes to GravarArquivoGerado. Problems are raised as Excecao
 * with a message ready for the user.
 */
#include "registers/products/records/ServicoSalvarImagemProduto.h"

#include "framework/core/Excecao.h"
#include "framework/output/ArquivoGerado.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>

namespace {
const QString kAspas = QStringLiteral("\"");
}

// The source path is only trimmed and stored here; a missing or unreadable source is reported by
// Salvar.
TServicoSalvarImagemProduto::TServicoSalvarImagemProduto(const QString &pastaBase, const QString &codigoArquivo, const QString &origem)
    : m_pastaBase(pastaBase.trimmed()), m_codigo(codigoArquivo.trimmed()), m_origem(origem.trimmed())
{
    if (m_pastaBase.isEmpty()) throw Excecao(QStringLiteral("Informe o Diretório Base"));
    if (!QFileInfo(m_pastaBase).isDir())
        throw Excecao(QStringLiteral("O Diretório Base: ") + kAspas + m_pastaBase + kAspas + QStringLiteral(" não existe ou não está acessível."));
    if (m_codigo.isEmpty()) throw Excecao(QStringLiteral("Informe o Código do produto"));
    // the file name is made of digits only, so it never leaves the image folder
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    if (!digitos.match(m_codigo).hasMatch()) throw Excecao(QStringLiteral("Código do produto inválido: ") + m_codigo);
    m_pastaImagens = QDir(m_pastaBase).filePath(QStringLiteral("zorvane/imagem"));
    // Two calls, because mkdir creates a single level and needs the parent to exist. Their results
    // are ignored, since mkdir also returns false for a folder already there; the isDir test below
    // decides.
    QDir().mkdir(QDir(m_pastaBase).filePath(QStringLiteral("zorvane")));
    QDir().mkdir(m_pastaImagens);
    if (!QFileInfo(m_pastaImagens).isDir())
        throw Excecao(QStringLiteral("O Diretório de Imagens: ") + kAspas + m_pastaImagens + kAspas +
                      QStringLiteral(" não existe ou não está acessível e não pode ser criado."));
}

QString TServicoSalvarImagemProduto::NomeArquivoOrigem() const { return QFileInfo(m_origem).fileName(); }

QString TServicoSalvarImagemProduto::ExtensaoArquivo() const
{
    // suffix() is the part after the last dot, with its case kept: "foto.v2.JPG" gives ".JPG".
    const QString sufixo = QFileInfo(m_origem).suffix();
    return sufixo.isEmpty() ? QString() : QStringLiteral(".") + sufixo;
}

QString TServicoSalvarImagemProduto::NomeArquivoDestino() const { return m_codigo + ExtensaoArquivo(); }

QString TServicoSalvarImagemProduto::CaminhoDestino() const { return QDir(m_pastaImagens).filePath(NomeArquivoDestino()); }

QString TServicoSalvarImagemProduto::CodigoArquivo(int procod, int uvecod)
{
    // Product 12 with packaging 3 gives "1200003". The width is a minimum, so a longer uvecod is
    // not cut.
    return QString::number(procod) + QStringLiteral("%1").arg(uvecod, 5, 10, QLatin1Char('0'));
}

void TServicoSalvarImagemProduto::Salvar() const
{
    // This compares path texts before the source is opened or its extension checked.
    if (QFileInfo(m_origem).absoluteFilePath() == QFileInfo(CaminhoDestino()).absoluteFilePath()) return;
    const QString extensao = ExtensaoArquivo().toLower();
    if (extensao != QLatin1String(".jpg") && extensao != QLatin1String(".jpeg"))
        throw Excecao(QStringLiteral("O arquivo ") + kAspas + m_origem + kAspas + QStringLiteral(" não é uma imagem JPEG."));
    QFile origem(m_origem);
    if (!origem.open(QIODevice::ReadOnly))
        throw Excecao(QStringLiteral("O arquivo de imagem ") + kAspas + m_origem + kAspas + QStringLiteral(" não existe ou não está acessivel"));
    // The bytes decoded below are the same ones written at the end, so a source changing on disk
    // meanwhile cannot slip in unchecked content.
    const QByteArray dados = origem.readAll();
    {
        QBuffer buffer;
        buffer.setData(dados);
        buffer.open(QIODevice::ReadOnly);
        QImageReader leitor(&buffer, "jpeg");
        if (leitor.read().isNull())
            throw Excecao(QStringLiteral("O arquivo ") + kAspas + m_origem + kAspas + QStringLiteral(" não é uma imagem JPEG."));
    }
    // the shared image folder: a link at the picture's name is replaced, never written through
    QString erro;
    if (!GravarArquivoGerado(CaminhoDestino(), dados, &erro))
        throw Excecao(QStringLiteral("Não foi possível copiar a imagem para ") + kAspas + CaminhoDestino() + kAspas + QStringLiteral(": ") + erro);
}
