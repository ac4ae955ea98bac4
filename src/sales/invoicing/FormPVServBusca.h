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

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TDataSet;
class TFonteDados;

class TFormPVServBusca : public QDialog {
    Q_OBJECT
public:
    explicit TFormPVServBusca(QWidget *pai = nullptr);
    ~TFormPVServBusca() override;

    QCheckBox *cbAberto, *cbFaturado, *cbEntrada;
    QLineEdit *EditCliente = nullptr;
    QTableView *Grid = nullptr;
    TDataSet &Query() { return *m_ds; }
    int Escolhido() const { return m_escolhido; }

    // Rebuilds and opens the list; false (with the warning) when a filter is refused.
    bool Selecionar();
    // The current row is the choice; the dialog closes (also on an empty list).
    void Escolher();
    // The row's colour: green with the NF-e authorised, grey billed, black open, green else.
    QColor CorLinha(int linha) const;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    std::unique_ptr<TDataSet> m_ds;
    int m_escolhido = 0;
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

private:
    bool m_marcaTitulo = false;
    int m_cliente;
    QList<int> m_listadas;
    std::unique_ptr<TDataSet> m_ds;
    bool m_confirmado = false;
};
