#pragma once
// "Imprimir Listagem de boletos" (key "frmrelbol"): the company's open bank-slip documents not
// yet listed (or already listed), by loading, debtor and due date, every row marked;
// "&Imprimir" draws the page "ListBolDoc" of the marked rows and, only once it was printed
// (paper or PDF), flags them docimpresso = "S" in one transaction (MarcarBoletosListados).
#include "finance/cash/FormSelecaoCobranca.h"
#include "framework/forms/InstanciaJanela.h"

#include <QDate>
#include <memory>

class QTextDocument;
class TParametrosRAV;

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;

struct TFiltrosListagemBoletos {
    int carregamento = 0, devedor = 0;
    bool qualquerData = false;
    QDate de, ate;
    bool impressos = false;
};
// The listing's selection (values: the company, then the filters').
TFiltroSQL SQLListagemBoletos(const TFiltrosListagemBoletos &f, int empresa);
// "ListBolDoc" of the listing window and "ListBol" of the slip print window.
void RegistrarRelatorioListagemBoletos();
// A listing page of the marked rows of ds (columns: due date, document, debtor, charge type, value).
std::unique_ptr<QTextDocument> PaginaListagemBoletos(const TParametrosRAV &p, TDataSet *ds, const QString &marca, const QStringList &colunas);
// The listing's "Data": the company's municipality, ", " and the server's date ("14 de dezembro de 2026").
QString DataListagemBoletos();
// The slip print window's selection while "ListBol" is drawn.
TDataSet *&BoletosEmListagem();

class TFrmRelBol;
inline TFrmRelBol *FrmRelBol = nullptr;

class TFrmRelBol : public TFormSelecaoCobranca {
    Q_OBJECT
public:
    explicit TFrmRelBol(QWidget *pai = nullptr);
    void Selecionar();
    void Imprimir();

    QLineEdit *EditCar, *EditDev, *EditDevDes;
    QDateEdit *Dti, *Dtf;
    QCheckBox *CheckQualquerData;
    QComboBox *ComboImpresso;

private:
    TInstanciaJanela<TFrmRelBol> m_instancia{FrmRelBol, this};
};
