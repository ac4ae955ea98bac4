#pragma once
// "Aplicativo de Backup": starts the backup agent of the database server and shows its
// progress lines. The request runs in the background; the window stays responsive.
#include <QWidget>

class QPlainTextEdit;
class QToolButton;
class TClienteBackup;

class TFormBckUp : public QWidget {
    Q_OBJECT
public:
    explicit TFormBckUp(QWidget *pai = nullptr);
    ~TFormBckUp() override;

    void Executar();
    QString log() const;

private:
    TClienteBackup *m_cliente = nullptr;
    QPlainTextEdit *m_log = nullptr;
    QToolButton *m_executar = nullptr;
};

// The single instance, while open.
inline TFormBckUp *FormBckUp = nullptr;
