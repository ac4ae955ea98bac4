#pragma once
// "Busca": the basket order search of the basket order window. A filter change re-runs the
// list; Enter or a double click on a row hands its order to the opener and closes with OK;
// typing in the grid narrows the list by the column.
#include "desk/BuscaPVCB.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;
class TBarraStatus;

class TFormPVCBBusca : public QDialog {
    Q_OBJECT
public:
    explicit TFormPVCBBusca(std::function<void(int pedido, int empresa)> carregar, QWidget *pai = nullptr);

    void Selecionar();
    void EscolherPedido();
    bool DescreverFiltro(QLineEdit *codigo);
    bool ListarFiltro(QLineEdit *codigo);
    TBuscaPVCB &busca() { return m_busca; }

    QLineEdit *EditDev, *EditDevDes, *EditDevFan, *EditRca, *EditRcaDes, *EditCarCod, *EditCarMotDes, *EditNota;
    QPushButton *bbDev, *bbRCA, *bbCar;
    QCheckBox *cbAA, *cbAP, *cbMP, *cbFT, *cbMT;
    QTableWidget *DBGridB;
    TBarraStatus *StatusBar1;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void showEvent(QShowEvent *e) override;

private:
    void MostrarLista();
    void EntrarColuna(int coluna);
    std::function<void(int, int)> m_carregar;
    TBuscaPVCB m_busca;
    QString m_digitado;
    int m_coluna = 0;
    int m_rcaFixo = 0;
    bool m_mostrada = false;
};

// "Busca Produto": the priced products for the order; Enter or a double click chooses the row.
class TFormPVCBBuscaPro : public QDialog {
    Q_OBJECT
public:
    // Raises when the list may not open (no plan or charge type).
    explicit TFormPVCBBuscaPro(const TContextoBuscaProCB &contexto, QWidget *pai = nullptr);

    bool Escolhido = false;
    TLinhaBuscaProCB Escolha;
    TBuscaProCB &busca() { return m_busca; }
    QTableWidget *DBGridB;
    TBarraStatus *StatusBar1;
    void Escolher();
    // Flashes the window's taskbar button every 300 ms while the search is open.
    QTimer *Timer1;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void MostrarLista();
    void EntrarColuna(int coluna);
    TBuscaProCB m_busca;
    QString m_digitado;
    int m_coluna = 1;
};
