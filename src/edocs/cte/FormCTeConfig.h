#pragma once
// "Configurações de CTe": the company's confcte row on two tabs (the XML folder; the
// certificate's serial number, the environment and the state of the web services). With no
// row a new one is inserted for the company; "&Salvar" writes it, "&Cancelar" or Esc writes
// nothing.
#include "edocs/cte/ConfiguracaoCTe.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TFormCTeConfig : public QDialog {
    Q_OBJECT
public:
    explicit TFormCTeConfig(QWidget *pai = nullptr);

    TDMConfCTe DM;
    QTabWidget *PageControl1 = nullptr;
    QLineEdit *DBEditDirArqXML = nullptr, *DBEditCertNumSerie = nullptr;
    QPushButton *bbDirArqXML = nullptr, *bbSalvar = nullptr, *bbCancelar = nullptr;
    QComboBox *cbAmbiente = nullptr, *cbUF = nullptr;

    // Writes the row; a failure is shown as a warning and the window stays open. True when saved.
    bool bbSalvarClick();
};
