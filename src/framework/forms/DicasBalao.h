#pragma once
// Balloon tooltips: a title with an icon over a text, shown when the mouse rests on a control.
// A control's hint (its tool tip) "Title|line|line" becomes a balloon titled "Title" showing
// the lines; a hint without "|" is titled "Informação".
#include <QColor>
#include <QObject>
#include <QString>

class QWidget;

enum IconeDica { idNenhum = 0, idInformacao = 1, idAdvertencia = 2, idErro = 3 };

class TDicaBalao : public QObject {
    Q_OBJECT
public:
    TDicaBalao(QWidget *controle, int icone, const QString &titulo, const QString &texto);
    void definir(int icone, const QString &titulo, const QString &texto);
    int icone() const { return m_icone; }
    const QString &titulo() const { return m_titulo; }
    const QString &texto() const { return m_texto; }
    // The tooltip's rich text (title in bold, then the text, each line on its own).
    QString html() const;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    int m_icone = idNenhum;
    QString m_titulo;
    QString m_texto;
};

// Installs (or replaces) the balloon of a control; the icon is taken modulo 4. The balloon is
// white with black text, so the colour is not used.
TDicaBalao *MostrarDicaBalao(QWidget *controle, int icone, const QString &titulo, const QColor &cor, const QString &texto);
// The balloon of a control, or nullptr.
TDicaBalao *DicaBalao(const QWidget *controle);
// Title and text of a hint.
void SepararDica(const QString &dica, QString &titulo, QString &texto);
// Every control of the window with a hint gets its balloon instead of its own tool tip.
void ConfigurarDicasBalao(QWidget *form);
