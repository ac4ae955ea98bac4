#pragma once
// "Busca": the counter order search of the counter order window. Enter or a double click on
// a row hands its order to the opener and closes with OK.
#include "counter/BuscaPVBalcao.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TBarraStatus;

class TFormPVBalcaoBusca : public QDialog {
    Q_OBJECT
public:
    // carregar receives the order and company chosen.
    explicit TFormPVBalcaoBusca(std::function<void(int pedido, int empresa)> carregar, QWidget *pai = nullptr);

    void Selecionar();
    void EscolherPedido();
    TBuscaPVBalcao &busca() { return m_busca; }

    QLineEdit *EditDev = nullptr, *EditDevDes = nullptr, *EditDevFan = nullptr, *EditCarCod = nullptr, *EditCarMotDes = nullptr, *EditRca = nullptr,
              *EditRcaDes = nullptr, *EditNota = nullptr;
    QPushButton *bbDev = nullptr, *bbCar = nullptr, *bbRCA = nullptr, *bbSelecionar = nullptr;

    // A filter code left: its names, or its list when it names nothing (an empty code empties
    // them). A list button or a blank in the code: the list. True when a code was found or
    // chosen.
    bool DescreverFiltro(QLineEdit *codigo);
    bool ListarFiltro(QLineEdit *codigo);
    QCheckBox *cbAP = nullptr, *cbAA = nullptr, *cbMP = nullptr, *cbMT = nullptr, *cbFT = nullptr;
    QCheckBox *CBG = nullptr, *CBGC = nullptr, *CBC = nullptr, *cbBloq = nullptr;
    QDateEdit *DTPVenc1 = nullptr, *DTPVenc2 = nullptr;
    QTableWidget *DBGridB = nullptr;
    TBarraStatus *StatusBar1 = nullptr;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void showEvent(QShowEvent *e) override;

private:
    void MostrarLista();
    void EntrarColuna(int coluna);
    std::function<void(int, int)> m_carregar;
    TBuscaPVBalcao m_busca;
    QString m_digitado;
    int m_rcaFixo = 0;
    int m_coluna = 1;
    bool m_mostrada = false;
};
