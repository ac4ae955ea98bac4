#pragma once
// The status bar "StatusBar1" of the windows: fixed-width text panels, QLabel children
// named "Painel0", "Painel1", ... (the register routines write the screen state into the
// second panel and clear the first).
#include <QList>
#include <QStatusBar>
#include <QString>
#include <initializer_list>

class QLabel;
class QWidget;

class TBarraStatus : public QStatusBar {
    Q_OBJECT
public:
    explicit TBarraStatus(QWidget *pai = nullptr, std::initializer_list<int> larguras = {});

    void adicionarPainel(int largura);
    int quantidadePaineis() const { return int(m_paineis.size()); }
    // Panels are numbered from 0; an index outside the bar reads "" and writes nothing.
    QString textoPainel(int indice) const;
    void definirTextoPainel(int indice, const QString &texto);
    // Writes a panel at its set width, or wider when the text needs it to show whole.
    void definirTextoPainelInteiro(int indice, const QString &texto);
    int larguraPainel(int indice) const;
    void definirLarguraPainel(int indice, int largura);
    QLabel *painel(int indice) const;

private:
    QList<QLabel *> m_paineis;
    QList<int> m_larguras;   // each panel's width as set, before a text widened it
};

// Creates StatusBar1 with one panel per width (the base window's 300, 100 and 50 pixels).
// In a QMainWindow it becomes the status bar; otherwise it is added to the window's layout
// when it has one.
QStatusBar *CriarBarraStatus(QWidget *janela, const QList<int> &larguras = {300, 100, 50});
QStatusBar *BarraStatus(QWidget *janela);               // nullptr when the window has none
QLabel *PainelBarraStatus(QWidget *janela, int painel); // 0-based; nullptr when absent
// Writes a panel; false when the window has no such panel.
bool DefinirTextoPainel(QWidget *janela, int painel, const QString &texto);
// Writes a panel that holds a fixed legend (keys, hints) and widens it to show the text whole.
bool DefinirLegendaPainel(QWidget *janela, int painel, const QString &texto);
QString TextoPainel(QWidget *janela, int painel);
