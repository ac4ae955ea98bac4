#pragma once
// "Condições de Pagamento" of the import entry: the instalment typed (number, charge type,
// value, due date) goes into the invoice's instalments on Enter in the due date, under the
// operation's and the purchase order's terms; a number already there is offered to alter or
// exclude when it is left; the grid shows the instalments with their total and the difference
// to the invoice's value.
#include "purchasing/orders/importacao/DMImportacao.h"

#include <QGroupBox>
#include <functional>

class QEvent;
class QLabel;
class QLineEdit;
class QTableWidget;

class TPainelParcelasNFImp : public QGroupBox {
    Q_OBJECT
public:
    // lerCabecalho brings the window's header into dm before the checks
    TPainelParcelasNFImp(TDMImportacao &dm, std::function<void()> lerCabecalho, QWidget *pai);
    // Builds the panel; pedido is the header's purchase order edit (focused when a term needs it).
    void Montar(QLineEdit *pedido);
    void Mostrar();
    // Enter in "Vencimento": checks and writes the instalment.
    void Incluir();
    // Leaving "Parcela": a number already typed asks "Alterar" / "Excluir".
    void SairNumero();
    // The panel's part of the window's key and focus events; true when the event was used.
    bool TratarEvento(QObject *objeto, QEvent *evento);

    QLineEdit *Edit1 = nullptr, *EditTCCod = nullptr, *EditTCDes = nullptr, *Edit2 = nullptr, *MkVenc = nullptr;
    QTableWidget *GridParcelas = nullptr;
    QLabel *LabelTotalParcelas = nullptr, *LabelDiferenca = nullptr;

private:
    TDMImportacao &DM;
    std::function<void()> m_lerCabecalho;
    QLineEdit *m_pedido = nullptr;
    QString m_parcelaAoEntrar;
};
