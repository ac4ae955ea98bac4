#pragma once
// "Impressão de Etiqueta": the labels of a proposal sent to production. The layouts of every
// company are listed (the one printed last preselected), "Qtde" gives the copies and the edit
// beside it the key (the proposal code); "&Imprimir" sends them through the label engine.
// Esc with layouts listed asks before closing the list; the next Esc closes the dialog.
#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class TFormCestaPropEtiq : public QDialog {
    Q_OBJECT
public:
    explicit TFormCestaPropEtiq(const QString &chave, QWidget *pai = nullptr);

    QTableWidget *GridLayouts = nullptr;
    QLineEdit *EditQtde = nullptr;
    QLineEdit *EditChave = nullptr;
    QPushButton *bbImpr = nullptr;
    QPlainTextEdit *MemoLog = nullptr;   // the engine's progress lines (hidden)
    int intervaloMs = 1000;              // pause between the labels sent

    void bbImprClick();
    // The layout of the current row (0: none).
    int layoutAtual() const;
    bool listaAberta() const { return m_listaAberta; }

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void abrirLayouts();
    bool m_listaAberta = false;
};
