#pragma once
// "Outros Endereços": further delivery and billing addresses of the customer, edited with
// the grid edit panel (sequence as key, Enter in the investor adds or changes the row).
#include <QWidget>

class QComboBox;
class QLineEdit;
class QTableView;
class QToolButton;
class TDMCli;
class TPainelGRID;

class TPainelOutrosEnderecosCli : public QWidget {
    Q_OBJECT
public:
    TPainelOutrosEnderecosCli(TDMCli *dm, QWidget *pai);

    QLineEdit *EditCliEndSeq = nullptr, *EditCliEndRua = nullptr, *EditCliEndNro = nullptr, *EditCliEndBai = nullptr,
              *EditCliEndInstituicao = nullptr, *EditCliEndLocCod = nullptr, *EditCliEndLocDes = nullptr, *EditCliEndMunCod = nullptr,
              *EditCliEndMunDes = nullptr, *EditCliEndUF = nullptr, *EditCliEndCEP = nullptr, *EditCliEndFone = nullptr,
              *EditCliEndInvestidor = nullptr;
    QComboBox *ComboCliEndTipo = nullptr;
    QToolButton *bbCliEndLoc = nullptr, *bbCliEndMun = nullptr;
    QTableView *GridCliEnd = nullptr;
    TPainelGRID *Painel = nullptr;

    void AtualizarEstado();
    // Leaving the CEP with the street still empty: the address of the CEP, in the background.
    void BuscarEnderecoCEP();

signals:
    void buscaCEPConcluida(bool aplicada);

private:
    TDMCli *DM;
    QList<QWidget *> m_entradas;
};
