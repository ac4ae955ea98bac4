#pragma once
// "Controle do Transporte de Notas Fiscais": sale invoices listed by number, series, customer,
// driver, loading, value and date; "&aplicar" gives the marked ones the new driver
// (AlterarMotoristaNotas, one transaction).
#include "framework/forms/FormBase.h"
#include "logistics/loadings/ControleTransporteNF.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TFormCtrlTranspNF : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCtrlTranspNF(QWidget *pai = nullptr);

    void bbSelQuiClick();
    void BitBtn2Click();
    void AlternarMarca(int linha);
    void MarcarTodos();
    const QList<TNotaTransporte> &notas() const { return m_notas; }

    QLineEdit *EditNumero = nullptr, *EditSerie = nullptr, *EditCliente = nullptr, *EditMotorista = nullptr, *EditCarregamento = nullptr;
    QLineEdit *EditValor1 = nullptr, *EditValor2 = nullptr, *EditNovoMotorista = nullptr;
    QLabel *LabelCliente = nullptr, *LabelMotorista = nullptr, *LabelNovoMotorista = nullptr, *LabelE = nullptr;
    QComboBox *ComboValor = nullptr, *ComboData = nullptr, *ComboOrdem = nullptr;
    QCheckBox *cbQualquerData = nullptr, *cbCrescente = nullptr;
    QDateEdit *DataDe = nullptr, *DataAte = nullptr;
    QTableWidget *GradeNotas = nullptr;
    QLabel *PainelQtde = nullptr, *PainelSelecionadas = nullptr;
    QPushButton *bbSelQui = nullptr, *BitBtn2 = nullptr;

private:
    void contarMarcadas();
    QList<TNotaTransporte> m_notas;
};
