#pragma once
// "Confirmar Separação de Pedido": an order of the company in separation ("MP") found by its
// customer's name, its header and its items with the quantity separated editable; "&Gravar"
// confirms it (ConfirmarSeparacaoPedido): items and the order ("MT") in one transaction, or
// nothing and the message. "Divergência do Pedido" is the same window over every item of the
// order with its batches: "&Gravar" writes items, batches and the order's loaded value
// (GravarDivergenciaPedido), status unchanged.
#include "framework/forms/FormBase.h"
#include "logistics/conference/LeituraSeparacaoPedido.h"
#include "logistics/conference/SeparacaoPedido.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QToolButton;

class TFormConfirmSepPV : public TFormBase {
    Q_OBJECT
public:
    explicit TFormConfirmSepPV(QWidget *pai = nullptr);
    int topicoAjudaJanela() const override { return 93; }

    // The search dialog over the company's orders in separation, by the customer's name.
    void tbBuscarClick();
    bool AbrirPedido(int pvcod);
    void tbAlterarClick();
    // Saves; true when written.
    bool tbGravarClick();
    // Esc in the edit state: the question, then the order read again.
    void Desistir();
    bool editando() const { return m_editando; }
    // The editable quantity column of the items grid.
    int ColunaSeparada() const;

    QLineEdit *EditPedido = nullptr;
    QLabel *LabelCodigo = nullptr;
    QLabel *LabelCliente = nullptr;
    QLabel *LabelDocumento = nullptr;
    QLabel *LabelCanal = nullptr;
    QLabel *LabelValor = nullptr;
    QLabel *LabelValorCar = nullptr;
    QLabel *LabelOperacao = nullptr;
    QLabel *LabelRCA = nullptr;
    QLabel *LabelStatus = nullptr;
    QTableWidget *GradeItens = nullptr;
    QGroupBox *GrupoLotes = nullptr;
    QTableWidget *GradeLotes = nullptr;   // the divergence only
    QToolButton *tbAlterar = nullptr;
    QToolButton *tbGravar = nullptr;

protected:
    TFormConfirmSepPV(QWidget *pai, const QString &titulo, const QString &cabecalho, TVisaoSeparacao visao);
    virtual QString gravarQuantidades(int pvcod, const std::vector<TQtdeSeparada> &itens, const std::vector<TLoteSeparado> &lotes);
    void keyPressEvent(QKeyEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void ajustarEdicao(bool editando);
    void mostrarLotes(int linha);
    const TVisaoSeparacao m_visao;
    int m_pvcod = 0;
    bool m_editando = false;
    std::vector<TItemSeparacaoPedido> m_itens;
    std::vector<TLoteSeparacaoPedido> m_lotes;
    std::vector<size_t> m_lotesMostrados;   // the rows of m_lotes in GradeLotes
};

class TFormDivPV : public TFormConfirmSepPV {
    Q_OBJECT
public:
    explicit TFormDivPV(QWidget *pai = nullptr);

protected:
    QString gravarQuantidades(int pvcod, const std::vector<TQtdeSeparada> &itens, const std::vector<TLoteSeparado> &lotes) override;
};
