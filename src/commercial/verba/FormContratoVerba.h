#pragma once
// "Cadastro de Contrato de Verba" (menu key formcontratoverba): the contracts a supplier grants
// the company (tab "Cadastro") and the supplier invoices linked to each (tab "Notas
// Fiscais"), saved together in one transaction; "Imprimir" shows the contract's report.
#include "commercial/verba/DMContratoVerba.h"
#include "commercial/verba/NotasContratoVerba.h"
#include "framework/crud/FormCRUDModulo.h"
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/party/CampoCodigo.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TCriadorLookup;

class TFormContratoVerba;
inline TFormContratoVerba *FormContratoVerba = nullptr;

class TFormContratoVerba : public TFormCRUDModulo<TDMContratoVerba> {
    Q_OBJECT
public:
    explicit TFormContratoVerba(QWidget *pai = nullptr);

    QTabWidget *Paginas = nullptr;   // "Cadastro", "Notas Fiscais"
    TCampoCodigo Fornecedor;         // DBEdit1, bbForn, EditFornDes
    TCampoCodigo Distribuicao;       // DBEdit3, bbDistr, EditDistrDes
    QComboBox *ComboTipo = nullptr, *ComboFinalidade = nullptr;
    QLineEdit *DBEditValor = nullptr, *DBEditRep = nullptr, *DBEditRepCnpj = nullptr;
    QDateEdit *Dti = nullptr, *Dtf = nullptr, *DtPag = nullptr;
    QCheckBox *CheckAtiva = nullptr, *CheckMargem = nullptr;
    QPlainTextEdit *MemoObs = nullptr;
    // the invoice entry panel and the linked invoices
    QLineEdit *EditNFNum = nullptr, *Editnfserie = nullptr, *Editnfparcod = nullptr, *EditParDes = nullptr, *EditNFCod = nullptr;
    QToolButton *bbNF = nullptr;
    QPushButton *bbIncluir = nullptr;
    QTableWidget *GradeNotas = nullptr;   // Número, Série, Parceiro, name
    TCriadorLookup *LookupNF = nullptr;

    const QList<NotaContratoVerba> &notas() const { return m_notas; }
    void IncluirNota();
    void RetirarNota(int linha);
    void SairNota();   // an invoice already linked asks what to do with its row
    void LimparPainelNF();

    void tbGravarClick() override;
    void tbImprimirClick() override;
    void tbBuscarClick() override;

private:
    void mostrarNotas();
    void atualizarControles();
    int fornecedor() const;
    QList<NotaContratoVerba> m_notas;
    TInstanciaJanela<TFormContratoVerba> m_instancia{FormContratoVerba, this};
};
