#pragma once
// The main window: menu, release and database labels; closing it closes the other open
// windows one per attempt, then ends the session.
#include <QMainWindow>

class QLabel;

class TFormPrincipal : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormPrincipal(QWidget *pai = nullptr);
    // The main window's exception display: a lost connection is named as such.
    static void TratarExcecaoAplicacao(const std::exception &e);

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    QLabel *m_release = nullptr;
    QLabel *m_banco = nullptr;
};

inline TFormPrincipal *FormPrincipal = nullptr;
