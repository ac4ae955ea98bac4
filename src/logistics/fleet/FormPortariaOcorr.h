#pragma once
// "Manutenção de Ocorrências de Portaria": the service trips the gatehouse lets out and back
// in (TDMPortariaOcorr). The save writes the row, then the action word and the observation,
// in one transaction; an occurrence with a gatehouse event is neither altered nor deleted;
// "Impr.Ocorr." asks the report server for the occurrence's report.
#include "framework/crud/FormCRUDModulo.h"
#include "framework/forms/InstanciaJanela.h"
#include "logistics/fleet/DMPortariaOcorr.h"

class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class TCriadorLookup;

class TFormPortariaOcorr;
inline TFormPortariaOcorr *FormPortariaOcorr = nullptr;

class TFormPortariaOcorr : public TFormCRUDModulo<TDMPortariaOcorr> {
    Q_OBJECT
public:
    explicit TFormPortariaOcorr(QWidget *pai = nullptr);

    QLineEdit *DBEditDes = nullptr;
    QLineEdit *DBEditVeiCod = nullptr;
    QToolButton *bbVei = nullptr;
    QLineEdit *EditVeiDes = nullptr;
    QLineEdit *DBEditMotCod = nullptr;
    QToolButton *bbMot = nullptr;
    QLineEdit *EditMotDes = nullptr;
    QLineEdit *DBEditEmpCod = nullptr;
    QToolButton *bbEmp = nullptr;
    QLineEdit *EditEmpDes = nullptr;
    QLineEdit *DBEditServCod = nullptr;
    QToolButton *bbServ = nullptr;
    QLineEdit *EditServDes = nullptr;
    QLineEdit *DBEditServVl = nullptr;
    QPlainTextEdit *MemoObs = nullptr;
    QToolButton *tbImprimirOcorr = nullptr;

    void tbGravarClick() override;
    void tbExcluirClick() override;
    // A service chosen from its list: its code, and its standard value as this trip's value.
    void SelecionarServico(int servportcod);
    void tbImprimirOcorrClick();

private:
    void carregarDescricoes();
    void habilitarListas(bool editando);
    TCriadorLookup *m_lookupServico = nullptr;
    TInstanciaJanela<TFormPortariaOcorr> m_instancia{FormPortariaOcorr, this};
};
