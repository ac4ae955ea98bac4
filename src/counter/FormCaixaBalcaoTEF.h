#pragma once
// "Caixa Balcão TEF": the queue of counter orders at the cash desk for the cashier wizard; a
// double click opens the wizard for the order.
#include "counter/CaixaBalcao.h"

#include "framework/forms/FormBase.h"

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

class TFormCaixaBalcaoTEF : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCaixaBalcaoTEF(QWidget *pai = nullptr);

    void SelecionarPedidosPendentes();
    // Opens the wizard for the row (nothing for an order code not above 0).
    void AbrirAssistente(int linha);
    const std::vector<TPedidoCaixa> &fila() const { return m_fila; }
    // The "Cód.Op" cell of a row typed: a qualifying operation changes the row shown (kind and
    // colour); any other code puts the row's operation back. Nothing is stored. True when taken.
    bool AlterarOperacaoLinha(int linha, const QString &codigo);
    // the list of the row's operations (a blank in "Cód.Op", or a code it does not hold); the
    // one chosen changes the row. True when one was chosen.
    bool ListarOperacaoLinha(int linha, const QString &filtro = QString());
    static constexpr int ColunaOperacao = 9;

    QLabel *PanelTitulo = nullptr;
    QPushButton *tbSelecionar = nullptr, *tbSair = nullptr;
    QTableWidget *DBGridB = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void mostrarLinha(int linha);
    std::vector<TPedidoCaixa> m_fila;
    bool m_preenchendo = false;
};
