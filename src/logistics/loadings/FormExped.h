#pragma once
// "Expedição de Carregamentos": finds a mapped and invoiced loading of the company that was not
// dispatched yet and dispatches it ("AT", TServicoExpedicao). It works on the shared loading
// dataset (DMVenCarregamento): what it shows follows that dataset, also when another window
// moves it; "&Expedir" is enabled exactly while the dataset shows a loading.
#include "framework/forms/FormBase.h"

class QLabel;
class QLineEdit;
class QToolButton;

class TFormExped;
inline TFormExped *FormExped = nullptr;

class TFormExped : public TFormBase {
    Q_OBJECT
public:
    explicit TFormExped(QWidget *pai = nullptr);
    ~TFormExped() override;

    QToolButton *tbExpedir = nullptr;
    QToolButton *tbBuscar = nullptr;
    QLabel *PanelCodigo = nullptr;
    QLineEdit *DBEditData = nullptr;
    QLineEdit *DBEditQtde = nullptr;
    QLineEdit *DBEditValor = nullptr;
    QLineEdit *DBEditPeso = nullptr;
    QLineEdit *DBEditStatus = nullptr;
    QLineEdit *DBEditVolume = nullptr;

    void tbBuscarClick();
    // Dispatches the loading shown; true when it was dispatched.
    bool tbExpedirClick();

protected:
    void showEvent(QShowEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void acompanharCarregamento();
};
