/*
 * Shows a JPEG in a frame and offers two dialogs around that frame, one to choose a picture and
 * one only to display it. Paths enter through DefinirImagem of either dialog and reach
 * CarregarImagem, which keeps the decoded picture at full size; desenhar then scales it to the
 * label, after loading and again at each resize. The choosing dialog also keeps the path, which
 * caminho() returns, and records in m_ok whether OK closed it.
 */
#include "registers/products/window/ImagemProduto.h"
#include "framework/input/SelecaoArquivo.h"
#include "framework/output/ArquivoGerado.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

QString FiltroImagemJPEG() { return QStringLiteral("JPEG Image File (*.jpg);;JPEG Image File (*.jpeg)"); }

TFrameImgPro::TFrameImgPro(QWidget *pai) : QWidget(pai), m_imagem(new QLabel(this))
{
    setObjectName(QStringLiteral("FrameImgPro"));
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    m_imagem->setObjectName(QStringLiteral("Image1"));
    // The explicit minimum also lets the frame shrink again: without it, the scaled pixmap would
    // set the label's minimum size in the layout.
    m_imagem->setMinimumSize(120, 90);
    m_imagem->setAlignment(Qt::AlignCenter);
    m_imagem->setFrameShape(QFrame::StyledPanel);
    l->addWidget(m_imagem);
}

void TFrameImgPro::CarregarImagem(const QString &caminho)
{
    // The old picture goes before any check, so after an empty path, a missing file or a failed
    // decoding temImagem() returns false and nothing stale stays on screen.
    delete m_pixmap;
    m_pixmap = nullptr;
    m_imagem->clear();
    if (caminho.trimmed().isEmpty()) return;
    if (!QFileInfo::exists(caminho))
        throw Excecao(QStringLiteral("O arquivo de imagem \"") + caminho + QStringLiteral("\" não existe ou não está acessivel"));
    QImageReader leitor(caminho, "jpeg");
    const QImage imagem = leitor.read();
    // A file that exists but cannot be decoded raises nothing; the frame just stays empty.
    if (imagem.isNull()) return;
    m_pixmap = new QPixmap(QPixmap::fromImage(imagem));
    desenhar();
}

bool TFrameImgPro::temImagem() const { return m_pixmap != nullptr; }

void TFrameImgPro::resizeEvent(QResizeEvent *evento)
{
    // The label has to be redrawn here because its pixmap was scaled for the former size.
    QWidget::resizeEvent(evento);
    desenhar();
}

void TFrameImgPro::desenhar()
{
    // Scales from the stored full-size picture, not from what the label shows, so repeated
    // resizing does not add blur. Proportions are not kept: an 800x400 picture fills a 300x300
    // label as 300x300.
    if (m_pixmap) m_imagem->setPixmap(m_pixmap->scaled(m_imagem->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

TFormSelecionarImagem::TFormSelecionarImagem(QWidget *pai) : QDialog(pai), m_frame(new TFrameImgPro(this))
{
    setObjectName(QStringLiteral("FormSelecionarImagem"));
    setWindowTitle(QStringLiteral("Selecionar Imagem"));
    setWindowFlag(Qt::Tool);
    auto *l = new QVBoxLayout(this);
    l->addWidget(m_frame, 1);
    auto *botoes = new QHBoxLayout;
    auto *buscar = new QPushButton(QStringLiteral("&Buscar"), this);
    auto *limpar = new QPushButton(QStringLiteral("&Limpar"), this);
    auto *salvar = new QPushButton(QStringLiteral("&Salvar"), this);
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    auto *cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    for (auto *b : {buscar, limpar, salvar, ok, cancelar}) botoes->addWidget(b);
    buscar->setObjectName(QStringLiteral("btBuscar"));
    limpar->setObjectName(QStringLiteral("btLimpar"));
    salvar->setObjectName(QStringLiteral("btSalvar"));
    ok->setObjectName(QStringLiteral("btOK"));
    cancelar->setObjectName(QStringLiteral("btCancelar"));
    // Both pointers must be set before atualizarBotoes runs at the end of this constructor.
    m_salvar = salvar;
    m_limpar = limpar;
    l->addLayout(botoes);
    connect(buscar, &QPushButton::clicked, this, [this] {
        const QString arquivo = EscolherArquivo(this, QStringLiteral("Selecionar Imagem"), QString(), FiltroImagemJPEG());
        // An empty name means the file choice was cancelled; the current picture then stays.
        if (!arquivo.isEmpty()) ExecutarTratandoExcecao([&] { DefinirImagem(arquivo); });
    });
    connect(limpar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([&] { DefinirImagem(QString()); }); });
    connect(salvar, &QPushButton::clicked, this, [this] {
        const QString destino = EscolherArquivoGravar(this, QStringLiteral("Salvar Imagem"), QFileInfo(m_caminho).fileName(),
                                                             FiltroImagemJPEG());
        if (destino.isEmpty() || QFileInfo::exists(destino)) return;
        QFile origem(m_caminho);
        // Passes on the bytes of the chosen file itself, not the stretched picture on screen.
        if (origem.open(QIODevice::ReadOnly)) GravarArquivoGerado(destino, origem.readAll());
    });
    connect(ok, &QPushButton::clicked, this, [this] {
        // Only this button sets the flag. Cancelling or closing the window leaves confirmado()
        // false, although caminho() may already hold a newly chosen path.
        m_ok = true;
        accept();
    });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    resize(480, 400);
    atualizarBotoes();
}

void TFormSelecionarImagem::DefinirImagem(const QString &caminho)
{
    // Path and buttons are updated before loading. If CarregarImagem raises for a missing file,
    // the path is still held and "Limpar" is enabled to drop it.
    m_caminho = caminho;
    atualizarBotoes();
    m_frame->CarregarImagem(caminho);
}

void TFormSelecionarImagem::atualizarBotoes()
{
    m_salvar->setEnabled(!m_caminho.isEmpty());
    m_limpar->setEnabled(!m_caminho.isEmpty());
}

// Display only: it has no buttons and does not keep the path.
TFormExibirImagem::TFormExibirImagem(QWidget *pai) : QDialog(pai), m_frame(new TFrameImgPro(this))
{
    setObjectName(QStringLiteral("FormExibirImagem"));
    setWindowTitle(QStringLiteral("Exibir Imagem"));
    setWindowFlag(Qt::Tool);
    auto *l = new QVBoxLayout(this);
    l->addWidget(m_frame, 1);
    resize(480, 400);
}

void TFormExibirImagem::DefinirImagem(const QString &caminho) { m_frame->CarregarImagem(caminho); }
