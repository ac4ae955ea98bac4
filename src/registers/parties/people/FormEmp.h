#pragma once
// "Manutenção de Empresas": the companies of the group, each a party with its emp row: the
// company's identity and address, status (head office or branch and its head office), tax
// regime and benefit; the accountant; the SPED and PIS/COFINS indicators; the pricing
// percentages and values. A new company gets its own number series for purchase orders,
// titles and sales orders in the same transaction as its rows.
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/people/DMEmp.h"
#include "registers/parties/party/FormCRUDParceiro.h"

class QComboBox;
class QLineEdit;
class QTabWidget;
class QToolButton;

class TFormEmp;
inline TFormEmp *FormEmp = nullptr;

class TFormEmp : public TFormCRUDParceiro<TDMEmp> {
    Q_OBJECT
public:
    explicit TFormEmp(QWidget *pai = nullptr);

    QTabWidget *PageControl = nullptr;
    QLineEdit *DBEditParDes = nullptr;
    QLineEdit *DBEditParFan = nullptr;
    QLineEdit *DBEditParIERG = nullptr;
    QLineEdit *DBEditParMunCod = nullptr;
    QLineEdit *EditCidade = nullptr;
    QLineEdit *EditUF = nullptr;
    QLineEdit *DBEditParPaisCod = nullptr;
    QLineEdit *EditPais = nullptr;
    QComboBox *DBComboStatus = nullptr;        // empsta: "Matriz" / "Filial"
    QWidget *PanelMatriz = nullptr;            // visible for a branch
    QLineEdit *DBEditMatriz = nullptr;
    QLineEdit *EditMatriz = nullptr;
    QLineEdit *DBEditRegTrib = nullptr;
    QLineEdit *EditRegTrib = nullptr;
    QLineEdit *DBEditBenef = nullptr;
    QLineEdit *EditBenef = nullptr;
    QLineEdit *DBEditContMunCod = nullptr;
    QLineEdit *EditContCidade = nullptr;
    QLineEdit *EditContUF = nullptr;
    QToolButton *bbCidade = nullptr;
    QToolButton *bbPais = nullptr;
    QToolButton *bbMatriz = nullptr;
    QToolButton *bbRegTrib = nullptr;
    QToolButton *bbContCidade = nullptr;
    QToolButton *bbBenef = nullptr;

    // The control of a company column bound on the other pages (object name).
    QWidget *controleEmpresa(const QString &nome) const;

private:
    void CarregarDescricoes();
    void MostrarMatriz();

    TInstanciaJanela<TFormEmp> m_instancia{FormEmp, this};
};
