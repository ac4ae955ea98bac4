/*
 * Shows a window that starts a backup through TClienteBackup and prints the lines it reports.
 * Executar disables the start button and hands over the request; the client's signals then clear
 * the log, add lines and pass the result to TerminarExecucao. The global FormBckUp is set on
 * construction.
 */
#include "shell/FormBckUp.h"

#include "shell/ClienteBackup.h"

#include "framework/db/AcessoServidor.h"
#include "framework/session/Sessao.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

TFormBckUp::TFormBckUp(QWidget *pai) : QWidget(pai, Qt::Window)
{
    setObjectName(QStringLiteral("FormBckUp"));
    setWindowTitle(QStringLiteral("Aplicativo de Backup"));
    setAttribute(Qt::WA_DeleteOnClose);
    FormBckUp = this;

    m_barra = CriarBarraExecucao(this, QStringLiteral("Executa Backup do Banco de Dados"), QStringLiteral("Conteúdo de Ajudas"),
                                 QStringLiteral("Retorna"));

    auto *titulo = new QLabel(QStringLiteral("Executar Backup"), this);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);

    m_log = new TLogExecucao(this);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_barra.layout);
    layout->addWidget(titulo);
    layout->addWidget(m_log);
    resize(520, 360);

    m_cliente = new TClienteBackup(this);
    connect(m_cliente, &TClienteBackup::logLimpo, m_log, &TLogExecucao::limpar);
    connect(m_cliente, &TClienteBackup::linhaLog, m_log, &TLogExecucao::adicionar);
    connect(m_cliente, &TClienteBackup::terminou, this, [this](bool ok, const QString &mensagem) {
        m_log->descarregar();   // the whole log before the warning
        TerminarExecucao(m_barra, ok, mensagem);
    });
    connect(m_barra.executar, &QToolButton::clicked, this, &TFormBckUp::Executar);
}

TFormBckUp::~TFormBckUp()
{
    // A newer window may have taken over the global, so it is cleared only while it still names
    // this one.
    if (FormBckUp == this) FormBckUp = nullptr;
}

void TFormBckUp::Executar()
{
    if (m_cliente->emAndamento()) return;
    m_barra.executar->setEnabled(false);
    try {
        m_cliente->Executar(CaminhoArquivoBackup(PastaInstalacaoEmpresa(EmpresaAtual)), HostBackup());
    } catch (const std::exception &) {
        // If the start itself throws, the button is enabled here before the exception goes on, so
        // the user can try again.
        m_barra.executar->setEnabled(true);
        throw;
    }
}

QString TFormBckUp::log() const
{
    m_log->descarregar();
    return m_log->toPlainText();
}
