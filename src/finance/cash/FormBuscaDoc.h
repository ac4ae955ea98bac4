#pragma once
// "Busca de Documentos": the modal search with which the payment with received cheques fills
// one of its lists. It stays open after a search, so the filters can be refined; "&Sair" or
// Esc closes it. The side's charge type is open for payables and any cheque type for cheques.
#include "finance/cash/BuscaDocumentos.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

class TFormBuscaDoc : public QDialog {
    Q_OBJECT
public:
    using Busca = std::function<void(const TFiltrosBuscaDocumentos &)>;
    // tipoParceiro: "FORNECEDOR" for the payables list, "CLIENTE" for the cheques'.
    TFormBuscaDoc(const QString &tipoParceiro, Busca buscar, QWidget *pai = nullptr);

    TFiltrosBuscaDocumentos Filtros() const;
    // "Selecionar": false when refused (the refusal shown).
    bool Selecionar();

    QComboBox *CBDataAb, *ComboBoxSit;
    QDateEdit *DTP1Ab, *DTP2Ab;
    QCheckBox *CBQData;
    QLineEdit *EditParCodAb, *EditParDesAb, *EditParDesAbFan, *EditDocAb, *EditNFAb, *EditNNAb, *EditValorAb, *EditTCCod, *EditTcDes;
    QPushButton *tbSelecionar, *tbSair;

private:
    bool m_pagar;
    Busca m_buscar;
};
