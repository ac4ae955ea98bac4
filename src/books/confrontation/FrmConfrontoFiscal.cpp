/*
 * Runs the comparison from a small window and keeps the window consistent while it works. A click
 * on either run button ends in Executar, which checks the layout and the path, locks the window,
 * calls ExecutarConfronto on the same thread and unlocks it again. The callbacks it passes write
 * to the status bar and let Qt process events, so clicks and close requests can arrive in the
 * middle of a run; m_processando is the shared flag that turns them away. The path and layout are
 * loaded last in the constructor and saved after a run that did not throw.
 */
#include "books/confrontation/FrmConfrontoFiscal.h"

#include "books/confrontation/ExecucaoConfronto.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraStatus.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/SelecaoArquivo.h"
#include "framework/session/RegistroWindows.h"
#include "framework/session/Sessao.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The object name goes through fromLatin1, so nome must stay plain Latin-1. The button belongs to
// pai; barra only positions it.
QToolButton *BotaoConfronto(const char *nome, const QString &texto, const QString &dica, QWidget *pai, QHBoxLayout *barra)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolTip(dica);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra->addWidget(b);
    return b;
}

} // namespace

TFrmConfrontoFiscal::TFrmConfrontoFiscal(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FrmConfrontoFiscal"));
    setWindowTitle(QStringLiteral("Confronto Fiscal"));
    // Closing destroys the object, which is why FormClose must refuse a close while a run still
    // uses this window.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(526, 246);
    auto *layout = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(QStringLiteral("CONFRONTO FISCAL"), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setStyleSheet(QStringLiteral("background: grey; color: white; font: bold 12pt Arial;"));
    layout->addWidget(titulo);
    auto *barra = new QHBoxLayout;
    tbEntradas = BotaoConfronto("tbEntradas", QStringLiteral("Entradas"), QString(), corpo(), barra);
    tbSaidas = BotaoConfronto("tbSaidas", QStringLiteral("Saidas"), QString(), corpo(), barra);
    tbAjuda = BotaoConfronto("tbAjuda", QStringLiteral("A&juda"), QStringLiteral("Conteúdo de Ajudas"), corpo(), barra);
    tbSair = BotaoConfronto("tbSair", QStringLiteral("&Sair"), QStringLiteral("Retorna"), corpo(), barra);
    barra->addStretch();
    layout->addLayout(barra);
    // the runs read and write no table: a critique file on the desktop only
    declararSemGravacao(tbEntradas);
    declararSemGravacao(tbSaidas);

    auto *f = new QFormLayout;
    ComboLay = new QComboBox(corpo());
    ComboLay->setObjectName(QStringLiteral("ComboLay"));
    // The position of each item matters: the index is passed to TipoConfronto, tested in
    // SbArqClick and stored by GravarPreferencias. Reordering the items would change the meaning
    // of choices already saved.
    ComboLay->addItems({QStringLiteral("Escritório TULMO PRN"), QStringLiteral("Escritório TULMO RTF por cabeçalho"),
                        QStringLiteral("Escritório TULMO RTF por itens")});
    // The third layout is the starting choice; LerPreferencias replaces it when a valid index was
    // saved.
    ComboLay->setCurrentIndex(2);
    f->addRow(QStringLiteral("Layout"), ComboLay);
    auto *linhaArq = new QHBoxLayout;
    EditArq = new QLineEdit(corpo());
    EditArq->setObjectName(QStringLiteral("EditArq"));
    // Nothing can be typed here, so the path comes from the file selection or from the saved
    // preferences.
    EditArq->setReadOnly(true);
    EditArq->setStyleSheet(QStringLiteral("background: #ffffe1;"));
    SbArq = new QToolButton(corpo());
    SbArq->setObjectName(QStringLiteral("SbArq"));
    SbArq->setText(QStringLiteral("..."));
    linhaArq->addWidget(EditArq, 1);
    linhaArq->addWidget(SbArq);
    f->addRow(QStringLiteral("Arquivo"), linhaArq);
    layout->addLayout(f);
    layout->addStretch();
    StatusBar1->definirLarguraPainel(0, 140);
    StatusBar1->definirLarguraPainel(1, 190);
    StatusBar1->definirLarguraPainel(2, 50);

    connect(tbEntradas, &QToolButton::clicked, this, [this] { tbEntradasClick(); });
    connect(tbSaidas, &QToolButton::clicked, this, [this] { tbSaidasClick(); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    connect(SbArq, &QToolButton::clicked, this, [this] { SbArqClick(); });
    // Must follow the creation of ComboLay and EditArq, since it writes to both.
    LerPreferencias();
}

TFrmConfrontoFiscal::~TFrmConfrontoFiscal() = default;

// The file filter follows the layout selected at the moment of the click: index 0 looks for *.PRN,
// the other two for *.TXT.
void TFrmConfrontoFiscal::SbArqClick()
{
    const QString padrao = ComboLay->currentIndex() == 0 ? QStringLiteral("*.PRN") : QStringLiteral("*.TXT");
    SelecionarArquivoEdit(EditArq, QStringLiteral("Arquivos de movimento|") + padrao, QStringLiteral("Escolha o Arquivo"));
}

// The progress callbacks capture this and process events, so a close accepted during a run would
// pull the window from under them.
void TFrmConfrontoFiscal::FormClose(QObject *sender, TAcaoFechar &acao)
{
    if (m_processando) {
        acao = TAcaoFechar::caNone;   // a run is under way: the close is ignored
        return;
    }
    TFormBase::FormClose(sender, acao);
}

void TFrmConfrontoFiscal::IniciarProcessamento()
{
    m_processando = true;
    for (QToolButton *b : {tbEntradas, tbSaidas, tbSair}) b->setEnabled(false);
    DefinirTextoPainel(this, 0, QStringLiteral("Aguarde..."));
    // The run that follows occupies this thread; without this call the disabled buttons and the
    // waiting text might not be painted before it starts.
    QCoreApplication::processEvents();
}

void TFrmConfrontoFiscal::FinalizarProcessamento()
{
    for (QToolButton *b : {tbEntradas, tbSaidas, tbSair}) b->setEnabled(true);
    // Clears the three panels a run uses: 0 for the waiting text, 1 for the phase, 2 for the
    // number.
    for (int i = 0; i < 3; ++i) DefinirTextoPainel(this, i, QString());
    m_processando = false;
    QCoreApplication::processEvents();
}

void TFrmConfrontoFiscal::Executar(bool entradas)
{
    // A second run could otherwise start inside the first, through the events processed by the
    // callbacks.
    if (m_processando) return;
    TTipoConfronto tipo;
    // A combination that TipoConfronto does not accept ends here without a message, before
    // anything is locked.
    if (!TipoConfronto(entradas, ComboLay->currentIndex(), tipo)) return;
    if (EditArq->text().trimmed().isEmpty()) {
        MostrarMensagem(MensagemArquivoConfrontoVazio(), tmAdvertencia);
        return;
    }
    IniciarProcessamento();
    try {
        const auto aviso = [this](int numero) {
            // A zero blanks the panel instead of showing "0".
            DefinirTextoPainel(this, 2, numero ? QString::number(numero) : QString());
            QCoreApplication::processEvents();
        };
        const auto fase = [this](const QString &texto) {
            DefinirTextoPainel(this, 1, texto);
            QCoreApplication::processEvents();
        };
        const auto advertencia = [](const QString &texto) { MostrarMensagem(texto, tmAdvertencia); };
        ExecutarConfronto(tipo, EditArq->text(), EmpresaAtual, aviso, fase, advertencia);
        // Reached only when ExecutarConfronto returns normally, so a failed run leaves the earlier
        // preferences as they were.
        GravarPreferencias();
    } catch (const std::exception &e) {
        FinalizarProcessamento();   // the window is given back whatever happened
        MostrarExcecao(this, e);
        return;
    }
    FinalizarProcessamento();
}

void TFrmConfrontoFiscal::LerPreferencias()
{
    TRegistroWindows r;
    const QString arq = r.LerTexto(QStringLiteral("ArqConfronto"));
    if (!arq.isEmpty()) EditArq->setText(arq);
    // The value is read as text first to tell a layout never saved from a saved index 0.
    if (!r.LerTexto(QStringLiteral("LayConfronto")).isEmpty()) {
        const int i = r.LerInteiro(QStringLiteral("LayConfronto"));
        // An index outside the list, such as 3 with three layouts, is ignored and the default
        // stays.
        if (i >= 0 && i < ComboLay->count()) ComboLay->setCurrentIndex(i);
    }
}

void TFrmConfrontoFiscal::GravarPreferencias()
{
    TRegistroWindows r;
    r.GravarTexto(QStringLiteral("ArqConfronto"), EditArq->text());
    r.GravarInteiro(QStringLiteral("LayConfronto"), ComboLay->currentIndex());
}
