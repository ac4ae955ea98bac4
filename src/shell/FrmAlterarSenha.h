#pragma once
// "Alterar Senha": the logged user changes his password. One instance at a time.
#include <QWidget>

class QLineEdit;
class QPushButton;

class TFrmAlterarSenha : public QWidget {
    Q_OBJECT
public:
    explicit TFrmAlterarSenha(QWidget *pai = nullptr);
    ~TFrmAlterarSenha() override;

    QLineEdit *EditSenhaAtual = nullptr;
    QLineEdit *EditNovaSenha = nullptr;
    QLineEdit *EditConfirmarSenha = nullptr;
    QPushButton *BotaoAlterarSenha = nullptr;
    QPushButton *BotaoSair = nullptr;

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void alterarSenha();
};

// The open window, empty when none.
inline TFrmAlterarSenha *FrmAlterarSenha = nullptr;
// Opens the window, or brings the open one forward.
TFrmAlterarSenha *AbrirFrmAlterarSenha();
