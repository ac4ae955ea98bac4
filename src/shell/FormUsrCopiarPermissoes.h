#pragma once
// "Copiar Permissões": copies the menu rights of another user (the origin, chosen by code)
// into the user of the maintenance window (the destination), by adding or by replacing,
// through TServicoUsrCopiarPermissoes. A failed copy shows its message and stays open.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TFormUsrCopiarPermissoes : public QDialog {
    Q_OBJECT
public:
    explicit TFormUsrCopiarPermissoes(QWidget *pai = nullptr);

    // Set by the caller before the dialog is shown.
    int funparcodDestino = 0;
    QString loginDestino;
    QString nomeDestino;

    QLabel *LabelDestino = nullptr;
    QLineEdit *EditOrigemCod = nullptr;
    QToolButton *BotaoOrigem = nullptr;
    QLabel *LabelOrigemNome = nullptr;
    QLabel *LabelOrigemLogin = nullptr;
    QPushButton *BotaoAdicionar = nullptr;
    QPushButton *BotaoSubstituir = nullptr;

    // Shows the dialog modally; True after a successful copy.
    static bool Executar(int funparcodDestino, const QString &loginDestino, const QString &nomeDestino, QWidget *pai = nullptr);

    void Copiar(bool adicionar);

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void mostrarOrigem();
};
