#pragma once
// "Autorização de Recebimento de Mercadorias" (formautrec): finds one entry invoice by number,
// series and supplier and prints its receiving sheet on a chosen dot-matrix printer.
#include "framework/forms/FormBase.h"
#include "purchasing/entry/AutorizacaoRecebimento.h"

class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

class TFormAutRec;
inline TFormAutRec *FormAutRec = nullptr;

class TFormAutRec : public TFormBase {
    Q_OBJECT
public:
    explicit TFormAutRec(QWidget *pai = nullptr);
    ~TFormAutRec() override;

    QLineEdit *EditNum, *EditSerie, *EditForn, *EditForDes;
    QPushButton *bbForn;
    QToolButton *tbSelecionar, *tbImprimir, *tbSair;
    QTableWidget *GridNF, *GridNFI;

    bool Selecionar();
    // The printer dialog, then the copies; false when cancelled or nothing selected.
    bool Imprimir();
    int topicoAjudaJanela() const override { return 56; }

private:
    void fecharConsultas();
    QList<TNotaAutRec> m_notas;
};
