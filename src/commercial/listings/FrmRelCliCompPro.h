#pragma once
// "Vendas Geral" (menu key frmrelclicomppro): what customers bought, by period, product,
// customer and supplier (VendasClientesProdutos.h). "&Imprimir" prints customers with their
// products ("CliXPro") or products with their customers ("ProXCli") as "Tipo" says;
// "Exportar" writes the customers who bought a product, or the products a customer bought, to a
// file on the desktop.
#include "commercial/listings/VendasClientesProdutos.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QToolButton;
class TCriadorLookup;

class TFrmRelCliCompPro;
inline TFrmRelCliCompPro *FrmRelCliCompPro = nullptr;

class TFrmRelCliCompPro : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmRelCliCompPro(QWidget *pai = nullptr);

    QPushButton *ToolButton1 = nullptr, *tbExportar = nullptr, *tbAjuda = nullptr, *tbSair = nullptr;
    QDateEdit *Dti = nullptr, *Dtf = nullptr;
    QCheckBox *CheckQualquerData = nullptr;
    QLineEdit *EditPro = nullptr, *EditProDes = nullptr, *Edit2 = nullptr;
    QLineEdit *EditCli = nullptr, *EditCliDes = nullptr;
    QLineEdit *EditForCod = nullptr, *EditForDes = nullptr;
    QLineEdit *Edit3 = nullptr;
    QToolButton *bbPro = nullptr, *bbCli = nullptr, *bbFor = nullptr;
    QButtonGroup *RadioGroup1 = nullptr;   // 0 "Clientes X Produtos", 1 "Produtos X Clientes"

    // The filter as typed; Excecao (the field named) before anything is read.
    FiltroVendasCliPro Filtro() const;
    // "&Imprimir": false when a filter was refused or nothing was found (the message shown).
    bool ToolButton1Click();
    // "Exportar": the file written, or empty when nothing was (refused, empty, given up).
    QString tbExportarClick();
    // The totals the last "Clientes X Produtos" print handed to the page.
    const TotaisVendasCliPro &ultimosTotais() const { return m_totais; }

    void FormShow(QObject *sender) override;

private:
    // The filter, or false after the refusal shown as a warning.
    bool LerFiltro(FiltroVendasCliPro &filtro) const;
    TCriadorLookup *m_lookupProduto = nullptr;
    TotaisVendasCliPro m_totais;
    TInstanciaJanela<TFrmRelCliCompPro> m_instancia{FrmRelCliCompPro, this};
};
