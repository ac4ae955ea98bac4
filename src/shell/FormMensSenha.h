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
    // consulta: a statement whose first column is a stored password (usu.ususenha).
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
// consulta: a program-written statement whose first column is the stored password
// (usu.ususenha) of each user who may confirm; the typed password is checked against them on
// the workstation. Empty checks the logged user's own password.
int ConfirmarSenhaUsuario(const QString &mensagem, const QString &consulta = QString());
