#pragma once
// The flat buttons of the login window: only the caption, centred on one line in white
// bold Arial over the window's picture; drawn one pixel right and down while pressed; a
// disabled button draws nothing.
#include <QAbstractButton>

class TBotaoLogin : public QAbstractButton {
    Q_OBJECT
public:
    explicit TBotaoLogin(const QString &legenda, QWidget *pai = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *evento) override;
};
