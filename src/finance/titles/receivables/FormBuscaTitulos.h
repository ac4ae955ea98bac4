#pragma once
// The search dialog of the title registers ("Busca"). The filters choose the rows (the logged
// company by default, the last seven days by entry date), then typing in a grid column
// searches inside the result by that column (SQLBuscaTituloReceber); choosing a row gives its
// title and company to the register. The receivable and payable sides differ in their columns
// and in the payable-only filters (situation and account), hidden on the receivable side.
#include <QDialog>
#include <QHash>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
struct TFiltroBuscaTitulo;
struct TColunaBuscaTitulos;

class TFormBuscaTitulos : public QDialog {
    Q_OBJECT
public:
    TFormBuscaTitulos(bool receber, QWidget *pai);

    QLineEdit *EditDev, *EditDevDes, *EditDevFan, *EditUsu, *EditUsuDes, *EditNota, *EditNumDoc, *EditNN, *EditVl, *EditEmp, *EditEmpDes,
        *EditEmpFan, *EditCob, *EditCobDes, *EditContaC, *EditContaCDes;
    QToolButton *bbDev, *bbUsu, *bbEmp, *bbCob, *bbContaC;
    QDateEdit *DTPVenc1, *DTPVenc2;
    QCheckBox *CheckQData;
    QComboBox *cbTDT, *rgTipo;
    QPushButton *bbSelecionar;
    QTableWidget *DBGridB;
    QLabel *StatusBusca, *StatusTexto;

    // The filter of the controls, with the search column and text.
    TFiltroBuscaTitulo Filtro() const;
    void Selecionar();
    // One key typed in the grid (the incremental search); Enter chooses, Esc closes.
    void Digitar(QChar tecla);
    void Escolher();
    // A click on a column title: the list searched and ordered by that column, descending when
    // the same column is clicked again.
    void OrdenarPorColuna(int coluna);
    QString ColunaOrdem() const { return m_ordem; }
    bool OrdemDescendente() const { return m_descendente; }

    QString TextoBusca() const { return m_texto; }
    QString ColunaBusca() const { return m_coluna; }
    int TituloEscolhido() const { return m_titulo; }
    int EmpresaEscolhida() const { return m_empresa; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void EntrarColuna(int coluna);
    bool m_receber;
    const TColunaBuscaTitulos *m_colunas;
    int m_quantidadeColunas;
    QString m_texto, m_coluna = QStringLiteral("cprcod");
    bool m_colunaTexto = false;
    int m_titulo = 0, m_empresa = 0;
    QString m_ordem;   // "" the list's own order
    bool m_descendente = false;
    QHash<QLineEdit *, QString> m_codigosSelecionados;   // the code of each edit at the last selection
};
