/*
 * Builds the dialog's log and buttons and turns the CT-e buttons into runs of the CT-e service.
 * Sending, querying, printing, generating and cancelling go through executar, which disables the
 * buttons, empties the log and loads the service with this one CT-e before the operation starts.
 * What the service reports comes back through Servico.AoNotificar as log lines. The service takes
 * its settings at construction and again after the settings dialog closes. Sending also appends
 * its log to the day's file.
 */
#include "edocs/cte/FormCTeSefaz.h"

#include "edocs/cte/FormCTeConfig.h"
#include "edocs/nfe/LogJanelaSefaz.h"
#include "framework/core/Excecao.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextEdit>
#include <QTime>
#include <QUrl>
#include <QVBoxLayout>

TFormCTeSefaz::TFormCTeSefaz(int codigoCTe, QWidget *pai) : QDialog(pai), CodigoCTe(codigoCTe)
{
    setWindowTitle(QStringLiteral("CT- e [4.00]"));
    setModal(true);
    resize(760, 520);
    auto *layout = new QVBoxLayout(this);
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setReadOnly(true);
    layout->addWidget(RichEdit1, 1);
    auto *botoes = new QHBoxLayout;
    auto botao = [&](const QString &texto) {
        auto *b = new QPushButton(texto, this);
        // In a QDialog a push button is auto-default unless told otherwise, so Enter could press
        // one of them, such as sending or cancelling.
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    bbFechar = botao(QStringLiteral("&Fechar"));
    bbEnviar = botao(QStringLiteral("&Enviar"));
    bbConfig = botao(QStringLiteral("&Config."));
    bbImprimir = botao(QStringLiteral("&Imprimir"));
    bbGerarXml = botao(QStringLiteral("&Gerar XML"));
    bbConsultar = botao(QStringLiteral("&Consultar"));
    bbCancelar = botao(QStringLiteral("&Cancelar"));
    layout->addLayout(botoes);
    connect(bbFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(bbEnviar, &QPushButton::clicked, this, &TFormCTeSefaz::bbEnviarClick);
    connect(bbConfig, &QPushButton::clicked, this, &TFormCTeSefaz::bbConfigClick);
    connect(bbImprimir, &QPushButton::clicked, this, &TFormCTeSefaz::bbImprimirClick);
    connect(bbGerarXml, &QPushButton::clicked, this, &TFormCTeSefaz::bbGerarXmlClick);
    connect(bbConsultar, &QPushButton::clicked, this, &TFormCTeSefaz::bbConsultarClick);
    connect(bbCancelar, &QPushButton::clicked, this, &TFormCTeSefaz::bbCancelarClick);
    // ok, not the text, tells giving up from confirming: an empty justification that was confirmed
    // still returns true.
    PedirJustificativa = [this](QString &texto) {
        bool ok = false;
        texto = QInputDialog::getText(this, QStringLiteral("Justificativa"), QStringLiteral("Informe a Justificativa para cancelamento"),
                                      QLineEdit::Normal, QString(), &ok);
        return ok;
    };
    // each DACTE opened in the desktop's viewer; one that cannot be opened is an error line
    AbrirArquivos = [this](const QStringList &arquivos) {
        for (const QString &a : arquivos)
            if (!QDesktopServices::openUrl(QUrl::fromLocalFile(a)))
                AdicionarLinha(QStringLiteral("Não foi possível abrir o DACTE ") + QDir::toNativeSeparators(a) +
                                   QStringLiteral(": nenhum programa abre arquivos PDF nesta estação."),
                               1);
    };
    // Hooked up before Configurar, so that a message reported while the settings load already
    // reaches the log.
    Servico.AoNotificar = [this](const QString &t, int k) { AdicionarLinha(t, k); };
    RichEdit1->clear();
    Servico.Configurar();
    HabilitarBotoes(false);
}

// The argument means busy, not enabled: true disables the buttons and false enables them again.
void TFormCTeSefaz::HabilitarBotoes(bool ocupado)
{
    for (QPushButton *b : {bbFechar, bbEnviar, bbConfig, bbImprimir, bbGerarXml, bbConsultar, bbCancelar}) b->setEnabled(!ocupado);
}

void TFormCTeSefaz::AdicionarLinha(const QString &texto, int tipo) { AdicionarLinhaLogSefaz(RichEdit1, texto, tipo); }

// The service's list is rebuilt on every run, so pressing a button twice does not queue the CT-e
// twice. A std::exception thrown by the operation ends as an error line here, so code after the
// call still runs.
template <typename F>
void TFormCTeSefaz::executar(F &&operacao)
{
    HabilitarBotoes(true);
    RichEdit1->clear();
    Servico.LimparCTes();
    Servico.AdicionarCTe(CodigoCTe);
    try {
        operacao();
    } catch (const std::exception &e) {
        HabilitarBotoes(false);
        AdicionarLinha(QString::fromUtf8(e.what()), 1);
        return;
    }
    HabilitarBotoes(false);
}

// If Enviar throws, Consultar is skipped, as both belong to one operation. The log is written
// either way, failures included, and holds just this run. A failure to write it shows on screen
// only.
void TFormCTeSefaz::bbEnviarClick()
{
    executar([this] {
        Servico.Enviar();
        Servico.Consultar();
    });
    try {
        GravarLog();
    } catch (const Excecao &e) {
        AdicionarLinha(e.mensagem(), 1);
    }
}

void TFormCTeSefaz::bbGerarXmlClick()
{
    executar([this] { Servico.GerarXML(); });
}

void TFormCTeSefaz::bbImprimirClick()
{
    // The files are opened inside the run, so an error while opening them lands in the same log as
    // the printing.
    executar([this] {
        const QStringList arquivos = Servico.Imprimir();
        if (!arquivos.isEmpty() && AbrirArquivos) AbrirArquivos(arquivos);
    });
}

void TFormCTeSefaz::bbConsultarClick()
{
    executar([this] { Servico.Consultar(); });
}

void TFormCTeSefaz::bbCancelarClick()
{
    QString justificativa;
    // Asked before executar, so giving up leaves the previous log on screen.
    if (!PedirJustificativa || !PedirJustificativa(justificativa)) return;
    executar([this, justificativa] { Servico.Cancelar(CodigoCTe, justificativa); });
}

void TFormCTeSefaz::bbConfigClick()
{
    {
        // The inner block destroys the settings dialog before the service reloads; the reload
        // happens however the dialog was closed.
        TFormCTeConfig config(this);
        config.exec();
    }
    RichEdit1->clear();
    Servico.Configurar();
}

// Only builds the path, one name per day, with zero-padded parts so that names sort by day.
QString TFormCTeSefaz::ArquivoLog(const QDate &dia)
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("cte-log/") + dia.toString(QStringLiteral("yyyy_MM_dd")) + QStringLiteral(".log"));
}

// The day is read when writing, so a run that crosses midnight goes to the new day's file. The
// plain text drops the colours.
void TFormCTeSefaz::GravarLog() { AcrescentarArquivoLogSefaz(ArquivoLog(QDate::currentDate()), RichEdit1->toPlainText()); }
