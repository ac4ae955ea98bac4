#pragma once
// The ancestor of the system's windows: its own taskbar entry, a status bar of three panels,
// balloon tooltips from its controls' hints, Esc closes, F1 opens the help, typed letters
// become capitals without accents, Enter moves on, and closing frees the window and marks it
// closed in the open-window list.
//
// The handlers are virtual: a descendant overrides them and calls the inherited one, or
// replaces it and does the same work through the shared routines.
#include "framework/session/DireitosMenu.h"

#include <QPointer>
#include <QWidget>
#include <exception>
#include <functional>
#include <optional>

class QScrollArea;
class QVBoxLayout;
class TAcoesProtegidas;
class TBarraStatus;

// What happens to a window when it closes.
enum class TAcaoFechar { caNone, caHide, caFree, caMinimize };

// The record a window without a register dataset is typing (an order, a document held in
// memory), declared with TFormBase::declararEdicaoRegistro so the window leaves it as the
// register windows do: Esc while editing asks "Deseja realmente desistir da operação?" (Sim
// runs desistir), and closing asks "Deseja salvar alterações antes de sair?" (Sim runs gravar
// and closes only when it answers true, Não closes leaving the stored rows as they were,
// Cancelar stays).
struct TEdicaoRegistro {
    std::function<bool()> editando;   // a new or changed record is on screen
    std::function<bool()> gravar;     // saves it; false when nothing was written
    std::function<void()> desistir;   // gives it up (shows the stored record again)
};

class TFormBase : public QWidget {
    Q_OBJECT
public:
    explicit TFormBase(QWidget *pai = nullptr);
    // A window destroyed while shown (a local window of a test, a window freed by its opener)
    // is hidden by QWidget's destructor after the derived class is gone: its controls' signals
    // (a code edit's editingFinished on losing the focus) must not reach the derived slots.
    ~TFormBase() override;

    static constexpr int TopicoAjuda = 54;
    // The topic F1 opens: 54 unless the window has a topic of its own (registers).
    virtual int topicoAjudaJanela() const { return TopicoAjuda; }

    // The window's own controls go here, above the status bar.
    QWidget *corpo() const { return m_corpo; }
    TBarraStatus *StatusBar1 = nullptr;   // panels of 300, 100 and 50 pixels

    // Key preview: the window's key handlers see every key of its controls first, except
    // Enter on a control that owns it (DeclararEnterProprio), which the control sees first.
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

    // ---- the menu key and its rights
    // Every window knows the menu key it was opened under: the dispatcher's key while it is
    // made (ChaveMenuEmAbertura), a key of its own given here, or else its opener's (the
    // window it was opened from). Its rights are read from the server for the logged user
    // once, at the first use, and read again when the key changes.
    void definirChaveMenu(const QString &chave);
    QString chaveMenuJanela() const;
    TFormBase *janelaAbridora() const { return m_abridora.data(); }
    // Restriction letters applied over the key's rights ("a" alter, "e" delete, "i" insert).
    void restringirDireitos(const QString &restricao);
    const TDireitosMenu &direitosMenu() const;
    void relerDireitos();
    // Whether the window lets the action run. The key's right by default; a window whose
    // actions follow another rule says so here, in one place.
    virtual bool permiteAcao(TDireito direito) const;
    // For the handlers: false, after the refusal in the system's words, when the window does
    // not let the action run.
    bool exigirDireito(TDireito direito);
    // A write action: disabled for good without its right (see TAcoesProtegidas). The
    // toolbar buttons named tbNovo, tbAlterar, tbExcluir and tbGravar are protected on the
    // window's first show without being declared.
    void protegerAcao(QObject *acao, TDireito direito);
    void declararSemGravacao(QObject *acao);
    TAcoesProtegidas *acoesProtegidas() const { return m_acoes; }

    // ---- leaving a record being typed (see TEdicaoRegistro)
    void declararEdicaoRegistro(TEdicaoRegistro edicao) { m_edicao = std::move(edicao); }
    bool temEdicaoRegistro() const { return bool(m_edicao.editando); }
    bool emEdicaoRegistro() const { return m_edicao.editando && m_edicao.editando(); }

    // ---- the screen
    // Every window fits the available screen area (CaberNaTela) once it is placed and again
    // whenever its layout grows; a body whose least size is larger than the screen goes into
    // a scroll area (rolagemCorpo) instead of pushing the window out.
    void caberNaTela();
    QScrollArea *rolagemCorpo() const { return m_rolagem; }

protected:
    bool event(QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    bool processarTecla(QObject *alvo, QKeyEvent *evento);
    void protegerBotoesPadrao();
    bool podeFecharEdicao();
    TEdicaoRegistro m_edicao;
    QScrollArea *m_rolagem = nullptr;
    bool m_cabendo = false;
    QString m_chaveMenu;
    QString m_restricao;
    QPointer<TFormBase> m_abridora;
    mutable std::optional<TDireitosMenu> m_direitos;
    TAcoesProtegidas *m_acoes = nullptr;
    QWidget *m_corpo = nullptr;
    bool m_criado = false;
    bool m_destruido = false;
    bool m_keyPreview = false;
    bool m_reenviando = false;
    const QKeyEvent *m_enterDoControle = nullptr;   // an Enter previewed and let through to its control
};
