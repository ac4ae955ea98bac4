#pragma once
// The login window: company, login and password. The same window asks a supervisor to
// authorise one action inside another window; that use never touches the session.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class TBotaoLogin;

class TFormLogin : public QDialog {
    Q_OBJECT
public:
    enum Uso {
        usoLogin,        // the program's login: the chosen company becomes the session's
        usoSupervisor,   // a supervisor authorises an action: the logged company stays
    };
    explicit TFormLogin(Uso uso = usoLogin, QWidget *pai = nullptr);
    ~TFormLogin() override;

    Uso uso() const { return m_uso; }
    // Company code of the selected item; 0 when the list is empty.
    int empresaSelecionada() const;
    // Whether the last key typed in a box tells that Caps Lock is on.
    bool capsLockAtivado() const { return m_capsLock; }

    QLineEdit *EditUsuario = nullptr;
    QLineEdit *EditSenha = nullptr;
    QComboBox *ComboEmp = nullptr;
    TBotaoLogin *BotaoEntrar = nullptr;
    TBotaoLogin *BotaoSair = nullptr;

public slots:
    // Modal result 1 (OK) for "Entrar", 2 (cancel) for "Sair", Esc or closing.
    void done(int resultado) override;
    void reject() override;

protected:
    void showEvent(QShowEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void preencherEmpresas();
    void mostrarAvisoCapsLock();
    Uso m_uso;
    bool m_capsLock = false;
    QLabel *m_caps1 = nullptr;
    QLabel *m_caps2 = nullptr;
};

// The login window while it is open.
inline TFormLogin *FormLogin = nullptr;

// Address of the maker's support chat, opened by the window's "Suporte Online" picture.
inline const QString EnderecoSuporteOnline = QStringLiteral("https://www.zorvane.com.br/suporte");
