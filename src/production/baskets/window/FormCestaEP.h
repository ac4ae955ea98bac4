#pragma once
// "Entrada de Produção" of basket production orders: an open order picked in its list enters
// stock with the quantities produced typed in "Qtde Atendida" (components out, baskets in,
// costs, status, reservation: EntradaCestaServico); a produced order found by "&Buscar" can have
// its entry cancelled.
#include "framework/forms/FormBase.h"
#include "production/baskets/EntradaCesta.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class QTableWidgetItem;

class TFormCestaEP : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCestaEP(QWidget *pai = nullptr);

    void tbNovoClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    // Shows an order of the company (0: none) in browse mode, or in entry mode.
    void MostrarOrdem(int opcod, bool entrada);
    // The produced-quantity check of the current basket row; false after its message.
    bool ValidarLinha(int linha);
    void HabilitarEdicao(bool entrada);

    bool emEntrada() const { return m_entrada; }
    const OrdemEntrada &ordem() const { return m_ordem; }

    QLabel *PanelCodigo = nullptr;
    QLineEdit *EditDataLanc = nullptr, *EditFuncionario = nullptr, *EditFuncionarioDes = nullptr, *EditProposta = nullptr,
              *EditStatus = nullptr;
    QTableWidget *DBGrid3 = nullptr;
    QPlainTextEdit *MemoObs = nullptr;

protected:
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;
    int topicoAjudaJanela() const override { return 0; }

private:
    void criarTela();
    void mostrar();
    void lerQuantidades();
    OrdemEntrada m_ordem;
    bool m_entrada = false;
    bool m_preenchendo = false;
};
