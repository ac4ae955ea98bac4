#pragma once
// The tab "Vendas Acumuladas" of the basket proposal window: company, dimension, period and
// order chosen, "&Selecionar" lists the invoiced sales broken down by the dimension with the
// total line last.
#include "production/baskets/VendasAcumuladas.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

class TAbaVendasAcumuladas : public QWidget {
    Q_OBJECT
public:
    explicit TAbaVendasAcumuladas(QWidget *pai = nullptr);

    // "&Selecionar": the statement over the filters; a refused filter is shown as a warning.
    void bbSelecionarClick();
    const QList<TLinhaVendaAcumulada> &linhas() const { return m_linhas; }

    QLineEdit *EditEmpresa = nullptr, *EditEmpresaDes = nullptr;
    QToolButton *bbEmpresa = nullptr;
    QComboBox *ComboApresentacao = nullptr;
    QDateEdit *EditDe = nullptr, *EditAte = nullptr;
    QRadioButton *RbAlfabetica = nullptr, *RbParticipacao = nullptr;
    QPushButton *bbSelecionar = nullptr;
    QTableWidget *GridVenAcum = nullptr;

private:
    void mostrar();
    QList<TLinhaVendaAcumulada> m_linhas;
};
