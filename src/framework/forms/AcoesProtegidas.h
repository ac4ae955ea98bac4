#pragma once
// The write actions of a window (buttons and actions) and the right each needs. An action
// whose right the window does not grant stays disabled whatever the window's own state logic
// does later: enabling it again disables it at once, so neither a click, nor a shortcut bound
// to it, nor a state change can reach it. The handlers still refuse on their own
// (TFormBase::exigirDireito) for the keys that call them directly.
#include "framework/session/DireitosMenu.h"

#include <QList>
#include <QObject>
#include <QPointer>

class TFormBase;

class TAcoesProtegidas : public QObject {
    Q_OBJECT
public:
    explicit TAcoesProtegidas(TFormBase *janela);

    struct Acao {
        QPointer<QObject> objeto;   // a QAbstractButton (or any widget) or a QAction
        TDireito direito;
    };

    void proteger(QObject *acao, TDireito direito);
    // A button or action the window declares as writing nothing (a search, a print preview
    // that only reads), so the whole-program walk does not take it for an unguarded write.
    void declararSemGravacao(QObject *acao);
    bool protegida(const QObject *acao) const;
    bool semGravacao(const QObject *acao) const;
    QList<Acao> acoes() const;
    // Disables every action whose right the window does not grant (after the rights change).
    void aplicar();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    bool permitida(const QObject *acao) const;
    void aplicarEm(QObject *acao);
    TFormBase *m_janela;
    QList<Acao> m_acoes;
    QList<QPointer<QObject>> m_semGravacao;
};
