#include "framework/forms/FormBase.h"

#include "framework/forms/Ajuda.h"
#include "framework/crud/BarraStatus.h"
#include "framework/crud/EventosForm.h"
#include "framework/forms/DicasBalao.h"
#include "framework/core/Excecao.h"
#include "framework/forms/FormsAbertos.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

TFormBase::TFormBase(QWidget *pai) : QWidget(pai, Qt::Window)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_corpo = new QWidget(this);
    m_corpo->setObjectName(QStringLiteral("corpo"));
    layout->addWidget(m_corpo, 1);
    StatusBar1 = new TBarraStatus(this, {300, 100, 50});
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    layout->addWidget(StatusBar1);
}

void TFormBase::definirKeyPreview(bool ativo)
{
    if (ativo == m_keyPreview) return;
    m_keyPreview = ativo;
    if (ativo) qApp->installEventFilter(this);
    else qApp->removeEventFilter(this);
}

void TFormBase::MostrarExcecao(QObject *, const std::exception &e)
{
    if (dynamic_cast<const Abortar *>(&e)) return;
    const auto *ex = dynamic_cast<const Excecao *>(&e);
    MostrarMensagem(ex ? ex->mensagem() : QString::fromUtf8(e.what()), tmAdvertencia);
}

void TFormBase::FormCreate(QObject *) { ConfigurarDicasBalao(this); }
// an open helper dialog (search, message, wait ...) never stays behind a window that repaints
void TFormBase::FormPaint(QObject *) { TrazerDialogoFrente(nullptr); }
void TFormBase::FormClose(QObject *, TAcaoFechar &acao) { acao = TAcaoFechar::caFree; }
void TFormBase::FormKeyPress(QObject *, QChar &tecla) { TratarTeclaEnterForm(this, tecla); }

void TFormBase::FormKeyDown(QObject *, int &tecla, Qt::KeyboardModifiers)
{
    if (tecla == Qt::Key_Escape) {
        tecla = 0;
        close();
    } else if (tecla == Qt::Key_F1) {
        tecla = 0;
        AbrirTopicoAjuda(topicoAjudaJanela());
    }
}

void TFormBase::FormDestroy(QObject *) {}
void TFormBase::FormShow(QObject *) {}

bool TFormBase::event(QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::Show:
        if (!evento->spontaneous()) {
            if (!m_criado) {
                m_criado = true;
                FormCreate(this);
            }
            FormShow(this);
        }
        break;
    case QEvent::DeferredDelete:
        if (!m_destruido) {
            m_destruido = true;
            FormDestroy(this);
        }
        break;
    default:
        break;
    }
    return QWidget::event(evento);
}

void TFormBase::closeEvent(QCloseEvent *evento)
{
    TAcaoFechar acao = TAcaoFechar::caHide;
    try {
        FormClose(this, acao);
    } catch (const Abortar &) {
        evento->ignore();   // the handler gave up the close quietly
        return;
    } catch (...) {
        evento->ignore();   // a failing handler keeps the window open too
        throw;
    }
    if (acao == TAcaoFechar::caNone) {
        evento->ignore();
        return;
    }
    // marked closed only once the close goes ahead, whatever the descendant's handler did
    RegistrarFormFechado(this);
    if (acao == TAcaoFechar::caMinimize) {
        evento->ignore();
        showMinimized();
        return;
    }
    setAttribute(Qt::WA_DeleteOnClose, acao == TAcaoFechar::caFree);
    evento->accept();
}

bool TFormBase::processarTecla(QObject *alvo, QKeyEvent *evento)
{
    int tecla = evento->key();
    FormKeyDown(alvo, tecla, evento->modifiers());
    if (tecla == 0 && evento->key() != 0) return true;   // handled
    return TRotinaTecla::aplicar(alvo, evento, [this, alvo](QChar &c) { FormKeyPress(alvo, c); }, m_reenviando, this);
}

void TFormBase::keyPressEvent(QKeyEvent *evento)
{
    // with key preview on, every key was seen on its way in
    if (!m_keyPreview && processarTecla(this, evento)) {
        evento->accept();
        return;
    }
    QWidget::keyPressEvent(evento);
}

void TFormBase::paintEvent(QPaintEvent *evento)
{
    QWidget::paintEvent(evento);
    FormPaint(this);
}

bool TFormBase::eventFilter(QObject *objeto, QEvent *evento)
{
    // keys are first delivered to the focused control; a key it does not take travels up to
    // the window and is not seen again on the way
    if (m_keyPreview && evento->type() == QEvent::KeyPress && objeto->isWidgetType()) {
        QWidget *foco = focusWidget();
        if (objeto == (foco ? foco : this) && processarTecla(objeto, static_cast<QKeyEvent *>(evento))) return true;
    }
    return QWidget::eventFilter(objeto, evento);
}
