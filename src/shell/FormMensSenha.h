#pragma once
// "Confirmar Ação": the logged user confirms a sensitive action with his password.
#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

class TFormMensSenha : public QDialog {
    Q_OBJECT
public:
    // consulta: the check statement; the typed password is its parameter :0.
    TFormMensSenha(const QString &mensagem, const QString &consulta, QWidget *pai = nullptr);
    ~TFormMensSenha() override;

    // Modal result: 6 confirmed, 7 wrong password or "Cancelar", 2 Esc or closing.
    int resultado() const { return m_resultado; }

    QPlainTextEdit *MemoMensagem = nullptr;
    QLineEdit *EditSenha = nullptr;
    QPushButton *BotaoOK = nullptr;
    QPushButton *BotaoCancelar = nullptr;
    QString Consulta;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void confirmar();
    void encerrar(int resultado);
    int m_resultado = 2;
    QTimer *m_piscar = nullptr;
};

// The confirmation window while it is open.
inline TFormMensSenha *FormMensSenha = nullptr;

// Asks the logged user to confirm an action with his password. Returns 6 when confirmed;
// otherwise 7 or 2, after showing "Senha Incorreta!" (also when the user cancelled).
// consulta: a program-written check statement whose parameter :0 is the typed password;
// empty checks the logged user's own password.
int ConfirmarSenhaUsuario(const QString &mensagem, const QString &consulta = QString());
