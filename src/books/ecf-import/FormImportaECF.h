#pragma once
// "Importar dados ECF": the company's fiscal printers in a grid with a check column; "&Importar"
// brings the Sintegra records of every ticked printer up to the chosen month into the
// database and shows one result line per printer. Esc closes, F1 opens help topic 38.
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QComboBox;
class QLineEdit;
class QSpinBox;
class QStandardItemModel;
class QTableView;
class QToolButton;
class IImpressoraFiscal;

class TFormImportaECF;
inline TFormImportaECF *FormImportaECF = nullptr;

class TFormImportaECF : public TFormBase {
    Q_OBJECT
public:
    explicit TFormImportaECF(QWidget *pai = nullptr);

    static constexpr int ColunaChk = 0;
    static constexpr int ColunaSerie = 1;

    QToolButton *tbNovo, *tbAjuda, *tbSair;
    QComboBox *ComboMes;
    QLineEdit *EditAno;
    QSpinBox *UpDownAno;
    QTableView *DBGrid1;
    QStandardItemModel *QECF;

    int topicoAjudaJanela() const override { return 38; }
    // "&Importar": every ticked printer, in grid order; the results in one warning.
    void tbNovoClick();
    // The check column: a row, or every row from the title.
    void AlternarLinha(int linha);
    void AlternarTitulo();
    // The serial title's search.
    void BuscarSerie();
    // The printer the import talks to (the station's by default; tests give another).
    void definirImpressora(IImpressoraFiscal *impressora) { m_impressora = impressora; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void AbrirQECF();
    IImpressoraFiscal *m_impressora = nullptr;
    TInstanciaJanela<TFormImportaECF> m_instancia{FormImportaECF, this};
};
