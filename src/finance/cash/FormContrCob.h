#pragma once
// "Consultar Nota Fiscal" (key "formcontrcob"): the company's invoices of entries or exits by
// their filters; "&Gravar" writes the typed collection-contract code into the marked ones
// (GravarContratoCobranca; an empty code: "Insira o código do contrato.").
#include "finance/cash/FormSelecaoCobranca.h"
#include "framework/forms/InstanciaJanela.h"

#include <QDate>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;

struct TFiltrosContratoCobranca {
    QString natureza = QStringLiteral("E");
    bool especieNF = true;
    int numero = 0, parceiro = 0, carregamento = 0, operacao = 0;
    QString serie;
    bool excluidas = false;
    bool qualquerData = false;
    int tipoData = 0;        // 0 launch, 1 emission, 2 exit
    QDate de, ate;
    int faixaValor = 0;      // 0 ">=", 1 "<", 2 between
    QString valor1, valor2;
    int contrato = 0;        // 0 all, 1 with, 2 without
    int ordem = 0;           // launch, emission, exit, party, loading
    bool crescente = true;
};
// The invoices (values: the company, the nature, then the filters').
TFiltroSQL SQLContratoCobranca(const TFiltrosContratoCobranca &f, int empresa);

class TFormContrCob;
inline TFormContrCob *FormContrCob = nullptr;

class TFormContrCob : public TFormSelecaoCobranca {
    Q_OBJECT
public:
    explicit TFormContrCob(QWidget *pai = nullptr);
    void Selecionar();
    void Gravar();

    QComboBox *RGNatureza, *cbSituacaoContrato, *ComboData, *cbMostrar, *cbFaixaValor, *cbOrdem;
    QLineEdit *EditNum, *EditSerie, *EditParCod, *EditParDes, *EditEspecie, *EditOpnfCod, *EditOpnfDes, *EditCar, *EditValor1, *EditValor2, *EditContrato;
    QDateEdit *Dti, *Dtf;
    QCheckBox *CheckQData, *CBCrescente;

private:
    void AtualizarTotais();
    TInstanciaJanela<TFormContrCob> m_instancia{FormContrCob, this};
};
