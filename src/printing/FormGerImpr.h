#pragma once
// "Gerenciador de Impressão": the layouts configured for an operation key, the default one
// selected (the first marked "S", else the last); "&Imprimir" (or Enter in the list) prints
// with the selected layout and closes, a report row in the "Formato de Saída" chosen (shown
// only for report rows). Without any layout "&Imprimir" only warns; Esc closes. An error of a
// layout is shown and the window stays, so another layout may be tried.
#include "printing/GerenciadorImpressao.h"

#include <QDialog>
#include <QList>
#include <QString>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QTableWidget;

class TFormGerImpr : public QDialog {
    Q_OBJECT
public:
    explicit TFormGerImpr(QWidget *pai = nullptr);

    QString Operacao;
    QString Parametros;

    QGroupBox *GroupBox1;
    QTableWidget *DBGrid1;
    QGroupBox *rgFormato;
    QButtonGroup *BotoesFormato;
    QCheckBox *cbNaoPerguntar;
    QCheckBox *cbExibeParametros;
    QPushButton *bbImpr;

    // Loads the layouts of Operacao and selects the default (on show; tests call it).
    void FormShow();
    void bbImprClick();
    // The selected row; -1 when there is none.
    int LayoutAtual() const;
    const QList<TLayoutImpressao> &Layouts() const { return m_layouts; }
    int FormatoEscolhido() const;
    // Whether the print that closed the window printed something.
    bool Impresso() const { return m_impresso; }

protected:
    void showEvent(QShowEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void QueryLayAfterScroll();

    QList<TLayoutImpressao> m_layouts;
    bool m_carregado = false;
    bool m_impresso = false;
};

// Shows the manager modal for the key and its parameters; true when something printed.
bool AbrirFormGerImpr(const QString &operacao, const QString &parametros);

// Installs the window as the program's print manager (start-up, after the routines).
void RegistrarGerenciadorImpressao();
