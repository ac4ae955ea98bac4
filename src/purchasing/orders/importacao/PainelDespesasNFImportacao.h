#pragma once
// The "Despesas" page of the import entry: the expense notes typed with the invoice
// (operation, supplier, number, series, dates, ICMS, value, charge type, observation) go into
// the invoice's expense notes on Enter in the due date; a note already there is offered to
// alter or exclude; a note already entered in the system is refused; leaving the panel
// clears it.
#include "purchasing/orders/importacao/DMImportacao.h"

#include <QList>
#include <QWidget>
#include <functional>

class QEvent;
class QLabel;
class QLineEdit;
class QTableWidget;

class TPainelDespesasNFImp : public QWidget {
    Q_OBJECT
public:
    // lerCabecalho brings the window's header into dm before the checks
    TPainelDespesasNFImp(TDMImportacao &dm, std::function<void()> lerCabecalho, QWidget *pai = nullptr);
    // Builds the page (once it is in its tab).
    void Montar();
    void Mostrar();
    // Enter in "Vencimento": checks and writes the expense note.
    void Incluir();
    // A control of the window took the focus: leaving the panel clears it.
    void FocoEm(QWidget *controle);
    // The panel's part of the window's key events; true when the event was used.
    bool TratarEvento(QObject *objeto, QEvent *evento);

    QLineEdit *EditOPNFCod2 = nullptr, *EditOpNFDes2 = nullptr, *EditForCod2 = nullptr, *EditForDes2 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr,
              *MKDEmi = nullptr, *MKDSaid = nullptr, *MKVencDesp = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr,
              *EditTCODCod = nullptr, *EditTCODDes = nullptr, *EditNFODObs = nullptr;
    QTableWidget *GridDespesas = nullptr;
    QLabel *LabelTotalDespesas = nullptr;

private:
    // number, series and supplier left: a note already entered is refused, one of the invoice
    // asks "Alterar" / "Excluir"
    void sairDespesa();
    void limparPainelDespesa();

    TDMImportacao &DM;
    std::function<void()> m_lerCabecalho;
    QList<QWidget *> m_painelDespesa;   // the panel's controls: leaving them clears them
    bool m_focoPainelDespesa = false;
};
