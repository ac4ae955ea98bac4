#pragma once
// The two dialogs of the service invoice window: "Busca" lists the company's service
// invoices by status ("Aberto" alone when it opens) and party, and chooses one; "Incluir
// Notas" lists the authorised merchandise invoices of the party that no service invoice
// references yet and returns the ones checked ("X"). The statements are the bound ones of
// ConsultasNotaServico.h; a typed code with letters is refused before any SQL.
#include <QDialog>
#include <QList>
#include <memory>
#include <QColor>
#include "framework/search/PadraoPesquisa.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TBarraStatus;
class TDataSet;
class TFonteDados;

class TFormPVServBusca : public QDialog {
    Q_OBJECT
public:
    explicit TFormPVServBusca(QWidget *pai = nullptr);
    ~TFormPVServBusca() override;

    QCheckBox *cbAberto, *cbFaturado, *cbEntrada;
    QLineEdit *EditCliente = nullptr;
    QPushButton *bbCliente = nullptr;              // the customers' list
    QLineEdit *EditClienteDes = nullptr;           // name and trade name of the customer typed
    // The customers' list (its button or a space in the party edit); the one chosen filters.
    void ListarClientes();
    QTableView *Grid = nullptr;
    TDataSet &Query() { return *m_ds; }
    int Escolhido() const { return m_escolhido; }

    // Rebuilds and opens the list; false (with the warning) when a filter is refused.
    bool Selecionar();
    // The current row is the choice; the dialog closes (also on an empty list).
    void Escolher();
    // The row's colour: green with the NF-e authorised, grey billed, black open, green else.
    QColor CorLinha(int linha) const;

    // "Busca por <COLUNA>:" and the text typed so far.
    TBarraStatus *StatusBar1 = nullptr;
    // A grid column entered: the status bar names it, the typed text starts empty, and typing
    // is a text or a number search by the column's kind.
    void ColunaEntrou(int coluna);
    // A key typed in the grid: the typed text grows (Backspace shrinks it) and the list is
    // searched by it on the current column, which the list is first sorted by; Enter chooses,
    // Esc closes.
    void Digitar(QChar tecla);
    // A column title clicked: the list searched and sorted by that column.
    void OrdenarPorColuna(int coluna);
    QString TextoDigitado() const;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    std::unique_ptr<TDataSet> m_ds;
    int m_escolhido = 0;
    int m_colunaBuscada = -1;   // the column the list was last rewritten for
    int m_colunaAtual = -1;     // the column the status bar names
    ModoDigitacao m_modo = ModoDigitacao::Texto;
};

class TFormPVServIncluirNF : public QDialog {
    Q_OBJECT
public:
    TFormPVServIncluirNF(int cliente, QList<int> jaListadas, QWidget *pai = nullptr);
    ~TFormPVServIncluirNF() override;

    QLabel *LabelCliente = nullptr;
    QComboBox *ComboData = nullptr;
    QDateEdit *Dti, *Dtf;
    QCheckBox *CheckQData = nullptr;
    QLineEdit *EditNumIni, *EditNumFim, *EditCarregamento;
    QPushButton *bbSelecionar, *bbIncluir, *bbCancelar;
    QPushButton *bbCarregamento = nullptr;   // the list of the loadings with invoices
    QTableView *Grid = nullptr;
    TDataSet &Query() { return *m_ds; }

    bool Selecionar();
    // Flips the check of the current row.
    void Marcar();
    // A click on the check column's title: its mark flips between "X" and blank and goes to
    // every row.
    void MarcarTodas();
    // The invoices checked (nfcod), after "&Incluir".
    QList<int> Marcadas() const;
    bool Confirmado() const { return m_confirmado; }
    // The row's colour: the invoices already referenced in green.
    QColor CorLinha(int linha) const;

protected:
    // Esc asks "Deseja realmente desistir da operação?" before leaving cancelled.
    void keyPressEvent(QKeyEvent *e) override;
    // a space in the grid marks or unmarks the row, as a double click does
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    bool m_marcaTitulo = false;
    int m_cliente;
    QList<int> m_listadas;
    std::unique_ptr<TDataSet> m_ds;
    bool m_confirmado = false;
};
