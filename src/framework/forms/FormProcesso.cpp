/*
 * Shows a running log of a task in a window that resists being closed while the task works.
 * RegistrarProcesso passes lines to the window held in the shared FormProcesso pointer, and
 * definirExecutando switches between the working and resting states. An Esc confirmed by the user
 * leaves a flag that closeEvent consumes to tell a deliberate abandonment from any other close.
 */
#include "framework/forms/FormProcesso.h"

#include "framework/forms/Ajuda.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/TratamentoTeclas.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTime>
#include <QVBoxLayout>

namespace {
// Neither set asks for a close button, so closing goes through bbFechar or Esc; while executing,
// the minimize and maximize buttons go too.
const Qt::WindowFlags BordaEmRepouso = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint;
const Qt::WindowFlags BordaExecutando = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

QColor CorDoTipo(int tipo)
{
    switch (tipo) {
    case trErro: return QColor(0xFF, 0x00, 0x00);
    case trAlerta: return QColor(0x80, 0x00, 0x00);
    case trSucesso: return QColor(0x00, 0x80, 0x00);
    default: return QColor(Qt::black);
    }
}
} // namespace

TFormProcesso::TFormProcesso(QWidget *pai) : QWidget(pai, BordaEmRepouso)
{
    setObjectName(QStringLiteral("FormProcesso"));
    setWindowTitle(QStringLiteral("Processamento"));
    resize(600, 400);
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    bbFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    bbFechar->setObjectName(QStringLiteral("bbFechar"));
    connect(bbFechar, &QPushButton::clicked, this, &QWidget::close);
    auto *rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(bbFechar);
    auto *l = new QVBoxLayout(this);
    l->addWidget(RichEdit1, 1);
    l->addLayout(rodape);
    setAttribute(Qt::WA_DeleteOnClose);
    if (QScreen *tela = screen()) move(tela->availableGeometry().center() - rect().center());
}

TFormProcesso::~TFormProcesso()
{
    // Cleared only if it still points here, so another window registered meanwhile is kept.
    if (FormProcesso == this) FormProcesso = nullptr;
}

void TFormProcesso::Registrar(const QString &texto, int tipo)
{
    // A separate cursor at the end appends there even if the user clicked or selected text
    // elsewhere.
    QTextCursor c(RichEdit1->document());
    c.movePosition(QTextCursor::End);
    QTextCharFormat hora;
    hora.setForeground(QColor(Qt::black));
    hora.setFontWeight(QFont::Normal);
    hora.setFontItalic(false);
    // Gives " [14:05:09] text", the time in black and only the text in the colour of its type.
    c.insertText(QStringLiteral(" [") + QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) + u']', hora);
    QTextCharFormat linha = hora;
    linha.setForeground(CorDoTipo(tipo));
    c.insertText(u' ' + texto, linha);
    c.insertBlock();
    RichEdit1->setTextCursor(c);
    RichEdit1->ensureCursorVisible();
    repaint();
    // Lets the window answer during a long task, which also means that Esc and closeEvent can run
    // inside this call.
    QCoreApplication::processEvents();
}

void TFormProcesso::definirExecutando(bool executando)
{
    m_executando = executando;
    bbFechar->setEnabled(!executando);
    // setWindowFlags hides the widget, so it is shown again only if it was visible before.
    const bool visivel = isVisible();
    setWindowFlags(executando ? BordaExecutando : BordaEmRepouso);
    if (visivel) show();
}

void TFormProcesso::keyPressEvent(QKeyEvent *evento)
{
    switch (evento->key()) {
    case Qt::Key_Escape:
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
            // Must be set before close(), which runs closeEvent at once.
            m_fecharConfirmado = true;
            close();
        }
        break;
    case Qt::Key_Up: FocarProximoControle(this, false); break;
    case Qt::Key_Down: FocarProximoControle(this, true); break;
    case Qt::Key_F1: AbrirTopicoAjuda(0); break;
    // Returns early so that accept() below does not claim a key this window did not handle.
    default: QWidget::keyPressEvent(evento); return;
    }
    evento->accept();
}

void TFormProcesso::closeEvent(QCloseEvent *evento)
{
    const bool confirmado = m_fecharConfirmado;
    // Reset at once, so one confirmation serves a single close.
    m_fecharConfirmado = false;
    if (m_executando) {
        // the task still writes here: the window only hides, and goes when the task ends
        if (!confirmado) {
            evento->ignore();
            return;
        }
        m_desistiu = true;
        setAttribute(Qt::WA_DeleteOnClose, false);
    }
    evento->accept();
}

void RegistrarProcesso(const QString &texto, int tipo)
{
    // With no process window the text is dropped.
    if (FormProcesso) FormProcesso->Registrar(texto, tipo);
}
