#pragma once
// "Manutenção de Folhas de Pagamento": the simple (TFormFolhaPagamento) and the complete
// (TFormFolhaPagamentoCompleta) payroll windows. The user picks the year and month code of a
// new payroll, the window lists the employees with the register's or the saved values, the
// computed net salary and the totals of the marked employees; Gravar saves head and lines,
// Gerar turns the saved payroll into payables inside the process log window.
#include "finance/titles/payroll/FolhaPagamento.h"
#include "framework/forms/FormBase.h"

#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class QToolButton;

class TFormFolhaPagamentoBase : public TFormBase {
    Q_OBJECT
public:
    QToolButton *tbNovo, *tbAlterar, *tbGravar, *tbExcluir, *tbBuscar, *tbGerar, *tbImprimir, *tbSair;
    QSpinBox *EditAno;
    QComboBox *ComboMes;
    QDateEdit *DTPVenc;
    QLineEdit *EditDescricao;
    QLineEdit *EditTC = nullptr;     // simple payroll: charge type, its list and description
    QToolButton *bbTC = nullptr;
    QLineEdit *EditTCDes = nullptr;
    QTableWidget *DBGridFolhaI;
    QLabel *LabelTotais;

    // Loads a saved payroll; false when there is none of that code.
    bool AbrirFolha(int codigo);
    // The year and month code chosen among the available months; nothing chosen, nothing done.
    void Novo();
    // A new payroll of the year and month code: its employees, due date and description.
    void NovoMes(int ano, int mesCodigo);
    // A saved payroll found by its description and shown again.
    void Buscar();
    void Alterar();
    // Returns true when saved.
    bool Gravar(bool perguntar = true);
    void Excluir();
    void Gerar(bool perguntar = true);
    // The payroll report of the saved payroll in the report viewer; without one, says
    // "Informe a folha de pagamento.".
    void Imprimir();
    const TCabecalhoFolha &Cabecalho() const { return m_cab; }
    bool Editando() const { return m_editando; }
    QList<TLinhaFolha> Linhas() const;

protected:
    TFormFolhaPagamentoBase(TTipoFolha tipo, QWidget *pai);

    struct TColunaFolha {
        QString titulo;
        std::function<Decimal &(TLinhaFolha &)> valor;   // empty: computed
        std::function<Decimal(const TLinhaFolha &)> calculo;
        bool percentual = false;
    };
    QList<TColunaFolha> m_colunas;
    int m_fixas = 3;   // the mark, (complete: the company,) the employee's code and name
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    virtual void TeclaF2() {}
    void MostrarLinhas();
    // The values and totals shown again from the lines, in the cells as they are.
    void MostrarValores();
    void LerLinhas();
    void AtualizarEstado();
    void AtualizarTotais();
    void MesEscolhido();

    TTipoFolha m_tipo;
    TCabecalhoFolha m_cab;
    QList<TLinhaFolha> m_linhas;
    bool m_editando = false;
    bool m_mostrando = false;
};

class TFormFolhaPagamento : public TFormFolhaPagamentoBase {
    Q_OBJECT
public:
    explicit TFormFolhaPagamento(QWidget *pai = nullptr);
    // Raises the values of the column by the percentage text for every row, marked or not; a
    // text that is no number changes nothing. Only while inserting or editing, and only on a
    // column of typed values.
    void AjustarPercentual(int coluna, const QString &resposta);

protected:
    void TeclaF2() override;
};

class TFormFolhaPagamentoCompleta : public TFormFolhaPagamentoBase {
    Q_OBJECT
public:
    explicit TFormFolhaPagamentoCompleta(QWidget *pai = nullptr);
};
