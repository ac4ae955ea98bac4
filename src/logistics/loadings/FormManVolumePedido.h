#pragma once
// "Manutenção de Volumes": one order of the company, its number of volumes and its gross and net
// weights (the computed ones shown when none are recorded), saved with "&Gravar".
#include "framework/forms/FormBase.h"
#include "logistics/loadings/VolumesPedido.h"

class QLabel;
class QLineEdit;
class QTableWidget;

class TFormManVolumePedido : public TFormBase {
    Q_OBJECT
public:
    explicit TFormManVolumePedido(QWidget *pai = nullptr);

    bool AbrirPedido(int pvcod);
    // the search dialog of the company's orders
    void tbBuscarClick();
    // the order typed in the code box (Enter)
    void AbrirDigitado();
    void tbAlterarClick();
    void tbgravarClick();
    bool editando() const { return m_editando; }

    QLineEdit *EditPedido = nullptr, *EditVolumes = nullptr, *EditPesoLiq = nullptr, *EditPesoBruto = nullptr;
    QLabel *LabelCliente = nullptr, *LabelEmissao = nullptr, *LabelValor = nullptr;
    QTableWidget *GradeItens = nullptr;

private:
    void atualizarBotoes();
    TVolumesPedido m_pedido;
    bool m_editando = false;
};
