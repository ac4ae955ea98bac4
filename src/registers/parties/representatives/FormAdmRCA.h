#pragma once
// "Administração de RCA": the same settings of many sales representatives at once. The user
// filters the representatives ("Filtro"), ticks the ones to change ("RCAs") and applies the
// chosen settings ("Aplicar"); every ticked representative changes, or none.
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/admin/FormAdmLista.h"
#include "registers/parties/representatives/AdministracaoRCA.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QProgressBar;

class TFormAdmRCA;
inline TFormAdmRCA *FormAdmRCA = nullptr;

class TFormAdmRCA : public TFormAdmLista {
    Q_OBJECT
public:
    explicit TFormAdmRCA(QWidget *pai = nullptr);
    ~TFormAdmRCA() override;

    QWidget *TabRCAs = nullptr, *TabAplicar = nullptr;
    // filter
    QLineEdit *EditSupervisor = nullptr, *EditSupervisorDes = nullptr, *EditVendedor = nullptr, *EditVendedorDes = nullptr,
              *EditUF = nullptr, *EditMunicipio = nullptr, *EditMunicipioDes = nullptr, *EditEmpresa = nullptr,
              *EditEmpresaDes = nullptr, *EditLimite = nullptr;
    QComboBox *ComboUsaDebCred = nullptr, *ComboUsaForcaVendas = nullptr, *ComboUsaRoteirizacao = nullptr, *ComboUsaBonifTroca = nullptr;
    QDateEdit *DataDe = nullptr, *DataAte = nullptr;
    QCheckBox *CheckQualquerData = nullptr;
    // list
    TDataSet QueryRCA;
    TFonteDados DSRCA;
    // apply
    QLineEdit *EditAplSupervisor = nullptr, *EditAplSupervisorDes = nullptr, *EditAplEmpresa = nullptr, *EditAplEmpresaDes = nullptr,
              *EditLimiteEspecial = nullptr;
    QButtonGroup *GrupoForcaVendas = nullptr, *GrupoRoteirizacao = nullptr, *GrupoBonifTroca = nullptr, *GrupoDebCred = nullptr;
    QDateEdit *DataDefinicao = nullptr;
    QProgressBar *ProgressBar1 = nullptr;

    TFiltroAdmRCA Filtro() const;
    TAlteracoesAdmRCA Alteracoes() const;
    // The ticked rows of the list, as listed.
    QList<TRCAMarcado> Marcados() const;
    int ContarMarcados() const { return int(Marcados().size()); }

    void tbSelecionarClick();
    void bbAplicarClick();

private:
    void montarFiltro(QWidget *p);
    void montarLista(QWidget *p);
    void montarAplicar(QWidget *p);
    bool m_selecionado = false;
    TInstanciaJanela<TFormAdmRCA> m_instancia{FormAdmRCA, this};
};
