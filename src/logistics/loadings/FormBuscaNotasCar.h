#pragma once
// "Busca de Documentos": sale invoices of the company whatever their loading, by date, customer,
// number, value and loading; the marked ones go to the invoice-loading window with "&Incluir".
#include "logistics/loadings/CarregamentoNotas.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QTableWidget;

class TFormBuscaNotasCar : public QDialog {
    Q_OBJECT
public:
    explicit TFormBuscaNotasCar(QWidget *pai = nullptr);

    void tbSelecionarClick();
    void bbSelAbClick();   // "&Incluir"
    void AlternarMarca(int linha);
    QList<TNotaCarregamento> NotasMarcadas() const;

    QComboBox *ComboData = nullptr;
    QDateEdit *DataDe = nullptr, *DataAte = nullptr;
    QCheckBox *cbQualquerData = nullptr;
    QLineEdit *EditCliente = nullptr, *EditNumero = nullptr, *EditValor = nullptr, *EditCarregamento = nullptr;
    QTableWidget *GradeBusca = nullptr;

private:
    bool m_buscou = false;
    QList<TNotaCarregamento> m_notas;
};
