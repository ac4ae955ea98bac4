#pragma once
// "Incluir Cesta": a registered basket added to the order of the window that opened it (the
// order windows reach it through IncluirCestaPedido; the counter installs it at start-up).
// The rules are CestaPedido's; the marks live only here.
#include "counter/CestaPedido.h"

#include <QDialog>
#include <vector>

class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

#include <functional>

// The order the dialog adds to: the basket it holds (0 when none) and the inclusion.
struct TDestinoCesta {
    std::function<int()> cestaLancada;
    std::function<void(int cesta, int quantidade, const std::vector<TProdutoCesta> &produtos, bool substituir)> incluir;
};

class TFrmAddCesta : public QDialog {
    Q_OBJECT
public:
    // a stored order (IncluirCestaNoPedido)
    TFrmAddCesta(int empresa, int pedido, QWidget *pai = nullptr);
    // any other order: an order held in memory by its window
    explicit TFrmAddCesta(TDestinoCesta destino, QWidget *pai = nullptr);
    // Lists the basket's products, all marked.
    void CarregarCesta(int cesta);
    // Double click or blank on a row.
    void AlternarMarca(int linha);
    // Title of the mark column: unmarks all when it reads "X", else marks all.
    void AlternarTodos();
    // "&Incluir no Pedido": the checks, the replace question, the inclusion; closes on success.
    bool SbIncluirClick();
    bool Incluiu() const { return m_incluiu; }

    static bool Abrir(int empresa, int pedido, QWidget *pai);

    QLineEdit *EditCesta = nullptr;
    QLineEdit *EditCestaDes = nullptr;
    QToolButton *bbCesta = nullptr;
    QLineEdit *EditQtde = nullptr;
    QTableWidget *DBGrid1 = nullptr;
    QPushButton *SbIncluir = nullptr;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void MostrarProdutos();
    TDestinoCesta m_destino;
    int m_cesta = 0;
    std::vector<TProdutoCesta> m_produtos;
    bool m_incluiu = false;
};
