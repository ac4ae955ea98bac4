#pragma once
// "Ajuste de Custos" (formajustecusto): products chosen by many filters, new real and purchase
// costs typed in a grid, and the changed ones written to their stock rows in one transaction
// (AplicarAjusteCusto), refused whole when another user changed a cost meanwhile.
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"
#include "purchasing/orders/AjusteCusto.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

class TFormAjusteCusto;
inline TFormAjusteCusto *FormAjusteCusto = nullptr;

class TFormAjusteCusto : public TFormBase {
    Q_OBJECT
public:
    explicit TFormAjusteCusto(QWidget *pai = nullptr);

    QToolButton *tbSelecionar, *tbAjuda, *tbSair;
    QTabWidget *PageControl;
    QLineEdit *EditLimite, *EditForCod, *EditForDes, *EditDeppCod, *EditSecpCod, *EditCatCod, *EditScatCod, *EditNCM, *EditGtCod,
        *EditGtDes, *EditCstPisCofins, *EditNCMDes, *EditCstPisCofinsDes, *EditCeCod, *EditAppCod, *EditFamCod, *EditEmpCod, *EditEmpDes, *EditTrecho;
    QPushButton *BtnFor, *BtnGt, *BtnEmp, *BtnNCM, *BtnCstPisCofins;
    QComboBox *ComboPossuiNCM, *ComboCampo;
    QTableWidget *GridProdutos;
    QPushButton *bbAplicar;
    QList<TLinhaAjusteCusto> Linhas;

    // "Selecionar": false when the user kept unapplied edits.
    bool Selecionar();
    // A typed cost of a row (column 7 real, 8 purchase): kept and the row's changed flag set.
    void DigitarCusto(int linha, int coluna, const QString &texto);
    // "&Aplicar": true when applied.
    bool Aplicar();
    bool PossuiAlteracoes() const;

protected:
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

private:
    TFiltroAjusteCusto filtro() const;
    bool m_preenchendo = false;
    TInstanciaJanela<TFormAjusteCusto> m_instancia{FormAjusteCusto, this};
};
