#pragma once
// "Imprimir Duplicatas" (key "formimprdp"): the company's receivable instalments ("Não
// Efetivados") or the documents that settled them ("Efetivados", one row per document), every
// row marked; layouts 0 to 3 print as text (ImprimirDuplicatas, "Duplicata.txt" for the file)
// and store the layout in conf.conflayduplicata; layout 4 draws the page "Duplicata" of the
// marked rows and stores nothing.
#include "finance/cash/FormSelecaoCobranca.h"
#include "framework/forms/InstanciaJanela.h"

#include <QDate>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;

struct TFiltrosDuplicatas {
    bool efetivados = true;
    bool apenasDuplicata = true;
    int numero = 0, cliente = 0, carregamento = 0, operacao = 0;
    QString serie;
    bool qualquerData = false;
    int tipoData = 0;     // 0 launch, 1 emission, 2 exit
    QDate de, ate;
    int ordem = 0;        // "Dt.Lanc.", "Dt.Venc.", "Parceiro", "Valor", "Número Dupl."
    bool crescente = false;
};
// The selection (values: the company, then the filters').
TFiltroSQL SQLDuplicatas(const TFiltrosDuplicatas &f, int empresa);
// The page "Duplicata" draws the marked rows of this dataset while it is set.
void RegistrarRelatorioDuplicata();

class TFormImprDP;
inline TFormImprDP *FormImprDP = nullptr;

class TFormImprDP : public TFormSelecaoCobranca {
    Q_OBJECT
public:
    explicit TFormImprDP(QWidget *pai = nullptr);
    // F1 and "A&juda" open the help of the duplicatas
    int topicoAjudaJanela() const override { return 86; }
    void Selecionar();
    void Imprimir();

    QLineEdit *EditCar, *Editnfnum, *EditSerie, *Editpar, *EditparDes, *EditOpnfCod, *EditOPNFDes;
    QCheckBox *ChkCob, *CheckQData, *CBCresc;
    QComboBox *ComboLay, *ComboData, *cbEf, *CBOrd;
    QDateEdit *Dti, *Dtf;

private:
    TInstanciaJanela<TFormImprDP> m_instancia{FormImprDP, this};
};
