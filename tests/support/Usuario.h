#pragma once
// A user at the keyboard and the mouse of an open window, offscreen.
//
// Everything goes through real events: keys are QTest key events sent to the control that has
// the focus (so the application's and the window's event filters, the shortcuts and the focus
// changes all run, as for a person), clicks are mouse events on the control found by its
// caption or object name, modal dialogs are answered by their captions through
// RespondedorDialogos. Nothing of the window under test is called; what the window shows is
// read back from its controls and grids.
//
//     TFormPV janela;                       // set up as the test needs
//     Usuario u(&janela);                   // shows and activates the window
//     u.clicar("Novo");                     // a button, check box, tab or tool button by caption
//     u.focar("EditProCod");                // a click in the control named (or captioned)
//     u.digitar("90001");
//     u.tecla(Qt::Key_Return);
//     u.responder("Sim");                   // the next dialog: its button "Sim"
//     u.atalho('G');                        // Alt+G
//     EXPECT_EQ(u.celula("DBGrid2", 0, "Qtde"), "2");
//
// A control is found, in this order, by object name, by a button's, check box's or group
// box's caption (without '&'), or by a label's caption (its buddy, or else the nearest input
// to its right or below it). Only visible controls of the window are found. Failures are
// reported to the running test (ADD_FAILURE) and the call returns false / an empty value.
#include "support/RespondedorDialogos.h"

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <Qt>

class QAbstractItemView;
class QModelIndex;

class Usuario {
public:
    // Shows the window (when hidden) and makes it the active one.
    explicit Usuario(QWidget *janela);

    QWidget *janela() const { return m_janela; }
    // The control that has the keyboard now (in the active window, a dialog included).
    static QWidget *foco();
    // The object name of the focused control ("" when none).
    static QString nomeFoco();

    // --- keyboard --------------------------------------------------------------------------
    // Each character a key press and release on the focused control (accents included).
    void digitar(const QString &texto);
    // One key (with modifiers) pressed and released on the focused control.
    void tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier);
    void teclas(Qt::Key tecla, int vezes);
    void enter() { tecla(Qt::Key_Return); }
    void tab(int vezes = 1) { teclas(Qt::Key_Tab, vezes); }
    void esc() { tecla(Qt::Key_Escape); }
    // Alt + letter: the underlined letter of a caption.
    void atalho(QChar letra);
    // The focused edit's text selected (End, Shift+Home) and deleted, as the user clears a
    // field where the system's typing drops Ctrl+A.
    void apagar();
    // A click in the control, its text cleared (apagar) and the text typed. Ends with the
    // focus still there.
    bool preencher(const QString &controle, const QString &texto);

    // --- mouse -----------------------------------------------------------------------------
    // A left click on the control: a button, check box, radio, tool button, a tab of a tab
    // bar (by its text), a menu or toolbar action (its tool button) or any control (focus).
    bool clicar(const QString &controle);
    bool duploClique(const QString &controle);
    // A click in the control (it takes the focus as a click gives it).
    bool focar(const QString &controle);
    // Mouse on a widget, at its middle or at the point given.
    static void clicarEm(QWidget *w, QPoint ponto = QPoint(-1, -1));

    // --- grids (QTableView, QTableWidget, QTreeView ...) -------------------------------------
    // Rows of the grid's model (top level).
    int linhas(const QString &grade);
    // The text shown in a cell; the column by its index or by its header caption.
    QString celula(const QString &grade, int linha, int coluna);
    QString celula(const QString &grade, int linha, const QString &colunaTitulo);
    // The check state shown in a cell (Qt::Unchecked when it has none).
    Qt::CheckState marca(const QString &grade, int linha, int coluna = 0);
    // The first row whose cell of the column shows the text (-1 when none).
    int linhaCom(const QString &grade, int coluna, const QString &texto);
    bool clicarCelula(const QString &grade, int linha, int coluna);
    bool duploCliqueCelula(const QString &grade, int linha, int coluna);
    // A click on the cell's check box (the small square), as a user marks a row.
    bool clicarMarca(const QString &grade, int linha, int coluna = 0);
    // The cell made current by a click, then the space bar.
    bool espacoNaCelula(const QString &grade, int linha, int coluna);
    // The same by a model index (tree rows below the top level).
    bool clicarCelula(QAbstractItemView *grade, const QModelIndex &indice);
    bool clicarMarca(QAbstractItemView *grade, const QModelIndex &indice);
    bool duploClique(QAbstractItemView *grade, const QModelIndex &indice);

    // --- reading back ------------------------------------------------------------------------
    QWidget *controle(const QString &nomeOuLegenda) const;
    QAbstractItemView *grade(const QString &nome) const;
    // The text a control shows: edit, combo box, label, button, check box, spin box, date.
    QString texto(const QString &controle) const;
    bool habilitado(const QString &controle) const;
    bool visivel(const QString &controle) const;
    bool marcado(const QString &controle) const;

    // --- dialogs -----------------------------------------------------------------------------
    // The next dialog answered by the button of that caption ("Sim", "OK", "Cancelar" ...).
    static void responder(const QString &botao) { RespondedorDialogos::instancia().responder(botao); }
    static void responderTecla(int tecla) { RespondedorDialogos::instancia().responderTecla(tecla); }
    // The texts of the dialogs shown so far, joined by '|' (for failure messages).
    static QString dialogos() { return RespondedorDialogos::instancia().textos().join(u'|'); }

    // Lets queued events (deferred focus changes, single-shot timers) run.
    static void processar();

private:
    QWidget *achar(const QString &nomeOuLegenda, bool relatar = true, bool rotulos = true) const;
    QWidget *alvoTeclado() const;
    QPointer<QWidget> m_janela;
};
