#pragma once
// The ancestor of the system's windows: its own taskbar entry, a status bar of three panels,
// balloon tooltips from its controls' hints, Esc closes, F1 opens the help, typed letters
// become capitals without accents, Enter moves on, and closing frees the window and marks it
// closed in the open-window list.
//
// The handlers are virtual: a descendant overrides them and calls the inherited one, or
// replaces it and does the same work through the shared routines.
#include <QWidget>
#include <exception>

class QVBoxLayout;
class TBarraStatus;

// What happens to a window when it closes.
enum class TAcaoFechar { caNone, caHide, caFree, caMinimize };

class TFormBase : public QWidget {
    Q_OBJECT
public:
    explicit TFormBase(QWidget *pai = nullptr);

    static constexpr int TopicoAjuda = 54;
    // The topic F1 opens: 54 unless the window has a topic of its own (registers).
    virtual int topicoAjudaJanela() const { return TopicoAjuda; }

    // The window's own controls go here, above the status bar.
    QWidget *corpo() const { return m_corpo; }
    TBarraStatus *StatusBar1 = nullptr;   // panels of 300, 100 and 50 pixels

    // Key preview: the window's key handlers see every key of its controls first.
    void definirKeyPreview(bool ativo);
    bool keyPreview() const { return m_keyPreview; }

    // Shows an exception's message as a warning; a quiet abort shows nothing.
    // Can be installed as the application's exception display.
    static void MostrarExcecao(QObject *sender, const std::exception &e);

    virtual void FormCreate(QObject *sender);      // first show: balloon tooltips
    virtual void FormPaint(QObject *sender);
    virtual void FormClose(QObject *sender, TAcaoFechar &acao);   // the window is freed
    virtual void FormKeyPress(QObject *sender, QChar &tecla);     // TratarTeclaEnterForm
    // Esc closes the window, F1 opens help topic 54; a handled key comes back as 0.
    virtual void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift);
    virtual void FormDestroy(QObject *sender);     // when a closed window is freed
    virtual void FormShow(QObject *sender);

protected:
    bool event(QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    bool processarTecla(QObject *alvo, QKeyEvent *evento);
    QWidget *m_corpo = nullptr;
    bool m_criado = false;
    bool m_destruido = false;
    bool m_keyPreview = false;
    bool m_reenviando = false;
};
