#pragma once
// The tab "Histórico de Compras do Cliente" of the basket proposal window: "&Selecionar" lists
// the invoices of the proposal's customer in the company and period chosen; moving in the
// invoice grid shows the items of the current invoice.
#include "production/baskets/HistoricoComprasCliente.h"

#include <QWidget>
#include <functional>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

class TAbaHistoricoCompras : public QWidget {
    Q_OBJECT
public:
    explicit TAbaHistoricoCompras(QWidget *pai = nullptr);

    // The registered customer of the proposal shown (0: none).
    std::function<int()> clienteProposta;

    // "&Selecionar": the invoices; the items of the first.
    void bbSelHistClick();
    // Invoice row moved to: its items.
    void QueryNFAfterScroll(int linha);
    // A proposal search closes both lists.
    void Fechar();

    const QList<TNotaHistoricoCompras> &notas() const { return m_notas; }
    const QList<TItemHistoricoCompras> &itens() const { return m_itens; }

    QLineEdit *EditEmpresa = nullptr, *EditEmpresaDes = nullptr;
    QToolButton *bbEmpresa = nullptr;
    QDateEdit *EditDe = nullptr, *EditAte = nullptr;
    QPushButton *bbSelHist = nullptr;
    QTableWidget *GridNF = nullptr;
    QTableWidget *GridNFI = nullptr;

private:
    void mostrarItens();
    QList<TNotaHistoricoCompras> m_notas;
    QList<TItemHistoricoCompras> m_itens;
};
