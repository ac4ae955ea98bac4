#pragma once
// "Salvar Arquivo CAT-52": the folder and the period; "Gerar Arquivos" downloads the printer's
// memory once and copies one CAT-52 file per day into the folder (framework/devices/DownloadCAT52.h).
#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPushButton;
class IImpressoraFiscal;

class TFormCat52 : public QDialog {
    Q_OBJECT
public:
    explicit TFormCat52(IImpressoraFiscal &impressora, QWidget *pai = nullptr);

    QLineEdit *EditArquivos = nullptr;
    QDateEdit *dtpDataIni = nullptr, *dtpDataFim = nullptr;
    QPushButton *bbRCA = nullptr, *bbCancel = nullptr, *BitBtn7 = nullptr;

    void GerarArquivos();

private:
    IImpressoraFiscal &m_impressora;
};
