#include "shell/FormBckUp.h"

#include "framework/Mensagem.h"
#include "shell/ClienteBackup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QToolButton *botao(QWidget *pai, const QString &legenda, const QString &dica)
{
    auto *b = new QToolButton(pai);
    b->setText(legenda);
    b->setToolTip(dica);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}
} // namespace

TFormBckUp::TFormBckUp(QWidget *pai) : QWidget(pai, Qt::Window)
{
    setObjectName(QStringLiteral("FormBckUp"));
    setWindowTitle(QStringLiteral("Aplicativo de Backup"));
    setAttribute(Qt::WA_DeleteOnClose);
    FormBckUp = this;

    m_executar = botao(this, QStringLiteral("&Executar"), QStringLiteral("Executa Backup do Banco de Dados"));
    QToolButton *ajuda = botao(this, QStringLiteral("A&juda"), QStringLiteral("Conteúdo de Ajudas"));
    QToolButton *sair = botao(this, QStringLiteral("&Sair"), QStringLiteral("Retorna"));
    auto *barra = new QHBoxLayout;
    barra->addWidget(m_executar);
    barra->addWidget(ajuda);
    barra->addWidget(sair);
    barra->addStretch();

    auto *titulo = new QLabel(QStringLiteral("Executar Backup"), this);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);

    m_log = new QPlainTextEdit(this);
    m_log->setReadOnly(true);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(barra);
    layout->addWidget(titulo);
    layout->addWidget(m_log);
    resize(520, 360);

    m_cliente = new TClienteBackup(this);
    connect(m_cliente, &TClienteBackup::logLimpo, m_log, &QPlainTextEdit::clear);
    connect(m_cliente, &TClienteBackup::linhaLog, m_log, &QPlainTextEdit::appendPlainText);
    connect(m_cliente, &TClienteBackup::terminou, this, [this](bool ok, const QString &mensagem) {
        m_executar->setEnabled(true);
        if (!ok) MostrarMensagem(mensagem, tmAdvertencia);
    });
    connect(m_executar, &QToolButton::clicked, this, &TFormBckUp::Executar);
    connect(sair, &QToolButton::clicked, this, &QWidget::close);
}

TFormBckUp::~TFormBckUp()
{
    if (FormBckUp == this) FormBckUp = nullptr;
}

void TFormBckUp::Executar()
{
    if (m_cliente->emAndamento()) return;
    m_executar->setEnabled(false);
    try {
        m_cliente->Executar(CaminhoArquivoBackup(PastaInstalacaoEmpresa()), HostBackup());
    } catch (const std::exception &) {
        m_executar->setEnabled(true);
        throw;
    }
}

QString TFormBckUp::log() const { return m_log->toPlainText(); }
