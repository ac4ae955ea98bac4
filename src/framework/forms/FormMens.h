#pragma once
// The standard message dialog: a read-only text with the logged login on its first line,
// the buttons of the message kind and the kind's picture. Created for one message only.
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

class TFormMens : public QDialog {
    Q_OBJECT
public:
    explicit TFormMens(QWidget *pai = nullptr);

    // Login line (upper-cased) + the text.
    void DefinirTexto(const QString &texto);
    // Buttons, picture, caption and focused button of every kind bit set, in the order of
    // the bits: the last one decides the caption and the focused button.
    void AplicarTipo(int tipo);
    // Visual lines of the text at the memo's width; from 8 on the memo keeps its scroll bar.
    int LinhasTexto() const;

    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *bbSim = nullptr;
    QPushButton *bbNao = nullptr;
    QPushButton *bbCancel = nullptr;
    QPushButton *bbOk = nullptr;
    QLabel *ImgExc = nullptr;
    QLabel *ImgGrav = nullptr;
    QLabel *ImgAdv = nullptr;
    QLabel *ImgInfo = nullptr;
    QLabel *ImgConf = nullptr;
    QLabel *ImgResAEC = nullptr;
    QTimer *Timer1 = nullptr;
    QPushButton *BotaoFoco = nullptr;   // gets the focus when the window is shown

    static constexpr int LinhasComBarra = 8;

public slots:
    void reject() override;   // Esc and the close box: Cancel (2)

protected:
    void showEvent(QShowEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QPushButton *criarBotao(const char *nome, const QString &legenda, int resultado, int x);
    QLabel *criarImagem(const char *nome, int icone);
    // The box tall enough for the text's lines (at most two thirds of the screen).
    void ajustarAltura(int linhas);
};

// The dialog on screen, or nullptr: set while a message is shown.
inline TFormMens *FormMens = nullptr;
