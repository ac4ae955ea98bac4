#pragma once
// "Administração de Prospects": lists the prospects (customers of sales area 1 the company
// never did business with) by several criteria, shows the performed visits of the current one,
// and removes the checked ones after a question: a valid CPF/CNPJ is only made inactive, any
// other loses its visits and customer register.
#include "commercial/portfolio/AdministracaoProspect.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/admin/FormAdmLista.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;

class TFormAdmProspect;
inline TFormAdmProspect *FormAdmProspect = nullptr;

class TFormAdmProspect : public TFormAdmLista {
    Q_OBJECT
public:
    explicit TFormAdmProspect(QWidget *pai = nullptr);
    ~TFormAdmProspect() override;

    QWidget *TabClientes = nullptr;

    // ---- "Filtro"
    QLineEdit *EditLocCod = nullptr, *EditLocCodDes = nullptr, *EditRCACod = nullptr, *EditRCACodDes = nullptr, *EditRCAExtCod = nullptr,
              *EditRCAExtCodDes = nullptr, *EditMunCod = nullptr, *EditMunCodDes = nullptr, *EditFUF = nullptr, *EditRACod = nullptr,
              *EditRACodDes = nullptr, *EditCGCod = nullptr, *EditCGCodDes = nullptr, *EditCliCod = nullptr, *EditCliCodDes = nullptr,
              *EditQtdeAnimais = nullptr, *EditQtdeAnimais2 = nullptr, *EditNumRegistros = nullptr, *EditBusca = nullptr;
    QRadioButton *RadioEndCadastro = nullptr, *RadioEndEntrega = nullptr, *RadioCresc = nullptr, *RadioDecre = nullptr;
    QDateEdit *Dti = nullptr, *Dtf = nullptr;
    QCheckBox *CheckQualquerData = nullptr;
    QComboBox *ComboFlagQtde = nullptr, *ComboCNPJCPF = nullptr, *ComboOrdem = nullptr, *ComboCampo = nullptr;
    QLabel *LabelE = nullptr;

    // ---- "Clientes"
    TDataSet QueryCli, QVisitas;
    TFonteDados DSCli, DSVisitas;
    QPlainTextEdit *MemoVisitas = nullptr;
    QToolButton *NavPrimeiro = nullptr, *NavAnterior = nullptr, *NavProximo = nullptr, *NavUltimo = nullptr;
    QToolButton *ToolButton1 = nullptr;   // "Excluir"

    TFiltroProspect Filtro() const;
    QList<TProspectMarcado> Marcados() const;

    void tbSelecionarClick();
    void ToolButton1Click();
    void DBGrid1TitleClick(int coluna);
    void ComboFlagQtdeChange();

private:
    void montarFiltro(QWidget *p);
    void montarLista(QWidget *p);
    void QueryCliAfterScroll();
    void QVisitasAfterScroll();
    bool m_percorrendo = false;   // a whole-list loop: visits are not reloaded
    TInstanciaJanela<TFormAdmProspect> m_instancia{FormAdmProspect, this};
};
