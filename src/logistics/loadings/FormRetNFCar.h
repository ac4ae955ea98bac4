#pragma once
// "EXCLUSÃO DE NOTA FISCAL DE CARREGAMENTO": an invoiced loading of the company and its
// invoices with an open instalment; "&Retirar" takes the marked ones out (RetirarNotasCarregamento)
// and the loading is excluded when its last invoice leaves.
#include "framework/forms/FormBase.h"
#include "logistics/loadings/JanelaRetirada.h"
#include "logistics/loadings/RetiradaNotasCarregamento.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QTableWidget;
class QToolButton;

class TFormRetNFCar : public TFormBase {
    Q_OBJECT
public:
    explicit TFormRetNFCar(QWidget *pai = nullptr);
    int topicoAjudaJanela() const override { return 38; }

    // the search dialog of the loadings that can lose orders or invoices here
    void tbBuscarClick();
    // the code typed in the loading box (Enter)
    void AbrirDigitado();
    void tbRetirarClick();
    bool AbrirCarregamento(int carcod);
    void AlternarMarca(int linha);
    void MarcarTodos();
    QList<int> NotasMarcadas() const;

    QLineEdit *EditCarregamento = nullptr;
    QLabel *LabelCodigo = nullptr, *LabelStatus = nullptr, *LabelTransportadora = nullptr, *LabelMotorista = nullptr, *LabelVeiculo = nullptr;
    QTableWidget *GradeNotas = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QToolButton *tbRetirar = nullptr;

private:
    TPainelRetirada m_painel;
    void abrirNotas();
    int m_carcod = 0;
    QList<TNotaRetirada> m_notas;
};
