#pragma once
// "Administração de Carregamentos": issued invoices listed by many filters, marked, and given in
// one apply a carrier, a driver, a vehicle, a loading (or a new one) or no loading
// (AplicarAdmCarreg). The totals of the marked rows are shown under the grid.
#include "framework/forms/FormBase.h"
#include "logistics/loadings/AdmCarregamento.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TFormAdmCarreg : public TFormBase {
    Q_OBJECT
public:
    explicit TFormAdmCarreg(QWidget *pai = nullptr);
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    int topicoAjudaJanela() const override { return 92; }

    void tbBuscarClick();
    void bbAplicarClick();
    void AjustarCamposAplicar();
    void AlternarMarca(int linha);
    void MarcarTodos();
    void MostrarTotais();
    const QList<TNotaAdmCarreg> &notas() const { return m_notas; }

    // filters
    QLineEdit *EditVeiculo = nullptr, *EditTransportadora = nullptr, *EditMotorista = nullptr, *EditNota = nullptr, *EditRCA = nullptr;
    QLineEdit *EditPedido = nullptr, *EditOperacao = nullptr, *EditCliente = nullptr, *EditCarregamento = nullptr;
    QDateEdit *DataDe = nullptr, *DataAte = nullptr, *DataCarregamento = nullptr;
    QCheckBox *cbQualquerData = nullptr, *cbQualquerDataCar = nullptr, *cbSemCar = nullptr, *cbDecrescente = nullptr;
    QComboBox *ComboData = nullptr, *ComboOrdem = nullptr, *ComboNatureza = nullptr;
    // apply
    QLineEdit *EditAplTransportadora = nullptr, *EditAplMotorista = nullptr, *EditAplVeiculo = nullptr, *EditAplCarregamento = nullptr;
    QCheckBox *cbApagaCar = nullptr, *cbNovoCarregamento = nullptr;
    QPushButton *bbAplicar = nullptr;
    QTableWidget *GradeNotas = nullptr;
    QLabel *LabelQtde = nullptr, *LabelValor = nullptr, *LabelPeso = nullptr, *LabelVolume = nullptr;

private:
    QList<TNotaAdmCarreg> m_notas;
    QList<bool> m_marcadas;
};
