#pragma once
// The process-log window: a long task writes time-stamped, coloured lines into it while it
// runs. While the task runs the window has no border icons and refuses to close, except by
// Esc after the user confirms giving up; afterwards it stays open so the log can be read.
#include <QWidget>

class QPushButton;
class QTextEdit;

// Colours of Registrar.
enum TipoRegistro : int { trNormal = 0, trErro = 1, trAlerta = 2, trSucesso = 3 };

class TFormProcesso : public QWidget {
    Q_OBJECT
public:
    explicit TFormProcesso(QWidget *pai = nullptr);
    ~TFormProcesso() override;

    // Appends " [hh:mm:ss]" in black and " " + text in the kind's colour (0 black, 1 red,
    // 2 maroon, 3 green, another black), then a line break; the line shows at once.
    void Registrar(const QString &texto, int tipo = trNormal);

    // While a task runs: no border icons, "&Fechar" disabled, no close but Esc.
    void definirExecutando(bool executando);
    bool executando() const { return m_executando; }
    // The user confirmed giving up (Esc) while the task ran.
    bool desistiu() const { return m_desistiu; }

    QTextEdit *RichEdit1 = nullptr;
    QPushButton *bbFechar = nullptr;

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    bool m_executando = false;
    bool m_desistiu = false;
    bool m_fecharConfirmado = false;
};

inline TFormProcesso *FormProcesso = nullptr;

// Writes into the log window on screen; nothing when there is none.
void RegistrarProcesso(const QString &texto, int tipo = trNormal);
