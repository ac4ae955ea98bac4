/*
 * Holds the whole working state of one window: widget pointers for the filter, two data sets for
 * the result, and a second set of widgets for the values to write. The widgets are reached through
 * raw pointers that start null, so code reading them depends on the tabs having been built.
 * Filtro(), Alteracoes(), Marcados() and RelatorioMarcados() are const readers of that state,
 * while the Click and KeyUp handlers act on it.
 */
#pragma once
// "Administração de Clientes": the commercial manager selects customers by many criteria
// ("Filtro"), sees their purchase figures and sellers ("Clientes"), and writes the same
// commercial settings to every checked customer at once ("Aplicar"): all of them or none.
// The list can be exported and the checked customers printed through the report server.
#include "commercial/portfolio/AdministracaoCarteira.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/admin/FormAdmLista.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QTableView;
class QToolButton;
class TCriadorLookup;
class TFrameValorMinMax;
// RelatorioMarcados() returns this type by value, which a declaration allows with an incomplete
// type; a file that calls the method must include the full definition.
class TRelatorioVisualizador;

class TFormAdmCarteira;
// Being inline, this is one pointer shared by every source file that includes the header. It
// stands before the class because the initialiser of m_instancia names it.
inline TFormAdmCarteira *FormAdmCarteira = nullptr;

class TFormAdmCarteira : public TFormAdmLista {
    Q_OBJECT
public:
    explicit TFormAdmCarteira(QWidget *pai = nullptr);
    ~TFormAdmCarteira() override;

    QWidget *TabClientes = nullptr, *TabAplicar = nullptr;

    // ---- "Filtro"
    QComboBox *ComboSituacao = nullptr;
    // Boxes mostly come in pairs, a code and the same name ending in Des; EditFUF, EditFBusca and
    // EditNumRegistros stand alone. The F sets them apart from the boxes of the other tab, as in
    // EditFLocCod against EditALocCod.
    QLineEdit *EditFLocCod = nullptr, *EditFLocCodDes = nullptr, *EditFRotaCod = nullptr, *EditFRotaCodDes = nullptr,
              *EditFAVCod = nullptr, *EditFAVCodDes = nullptr, *EditFLPCod = nullptr, *EditFLPCodDes = nullptr,
              *EditFSupCod = nullptr, *EditFSupCodDes = nullptr, *EditFRCACod = nullptr, *EditFRCACodDes = nullptr,
              *EditFRCAExtCod = nullptr, *EditFRCAExtCodDes = nullptr, *EditFUF = nullptr, *EditFMunCod = nullptr,
              *EditFMunCodDes = nullptr, *EditFRACod = nullptr, *EditFRACodDes = nullptr, *EditFCGCod = nullptr,
              *EditFCGCodDes = nullptr, *EditFPromCod = nullptr, *EditFPromCodDes = nullptr, *EditFCliCod = nullptr,
              *EditFCliCodDes = nullptr, *EditFClassifFinanc = nullptr, *EditFClassifFinancDes = nullptr, *EditFBusca = nullptr,
              *EditNumRegistros = nullptr;
    QRadioButton *RadioEndCadastro = nullptr, *RadioEndEntrega = nullptr;
    QDateEdit *Dti = nullptr, *Dtf = nullptr;
    QCheckBox *CheckQualquerData = nullptr, *CheckCrescente = nullptr;
    TFrameValorMinMax *FrameAnimais = nullptr, *FrameAcumulado = nullptr;
    QComboBox *ComboCampo = nullptr, *ComboTipoPessoa = nullptr, *ComboSemVenda = nullptr, *ComboOrdem = nullptr;
    TCriadorLookup *LookupVendedores = nullptr;

    // ---- "Clientes"
    TDataSet QueryCli, QueryRCA;
    // Declared after the data sets, so the sources are built after them and destroyed before them.
    // Keep this order if a source is given the address of a data set.
    TFonteDados DSCli, DSRCA;
    QTableView *DBGrid2 = nullptr;

    // ---- "Aplicar"
    QLineEdit *EditALocCod = nullptr, *EditALocCodDes = nullptr, *EditARotaCod = nullptr, *EditARotaCodDes = nullptr,
              *EditAAVCod = nullptr, *EditAAVCodDes = nullptr, *EditARCACod = nullptr, *EditARCACodDes = nullptr,
              *EditACGCod = nullptr, *EditACGCodDes = nullptr, *EditARACod = nullptr, *EditARACodDes = nullptr,
              *EditAPromCod = nullptr, *EditAPromCodDes = nullptr, *EditMinBol = nullptr, *EditMinPed = nullptr,
              *Editclilim = nullptr, *Editcli_perc_bon_troca_pv = nullptr, *EditAClassifFinanc = nullptr,
              *EditAClassifFinancDes = nullptr, *Editcli_perc_fin = nullptr, *EditARCAExtCod = nullptr,
              *EditARCAExtCodDes = nullptr, *EditALPCod = nullptr, *EditALPCodDes = nullptr, *EditATCCod = nullptr,
              *EditATCCodDes = nullptr;
    QToolButton *bbALP = nullptr;
    QButtonGroup *rgDescFin = nullptr;
    QCheckBox *cbAtivo = nullptr, *cbAPromCod = nullptr, *cbARCAExtCod = nullptr, *cbALPCod = nullptr, *cbATCCod = nullptr;
    QProgressBar *Prgss = nullptr;

    TFiltroCarteira Filtro() const;
    TAlteracoesCarteira Alteracoes() const;
    // The checked rows, in list order.
    QList<TClienteCarteira> Marcados() const;
    // The report of the checked customers (P_CLI "0,<code>,<code>...").
    TRelatorioVisualizador RelatorioMarcados() const;

    // These handlers are ordinary methods, not declared as slots, so connect them by member
    // pointer or lambda; a connection by name string would not find them.
    void tbSelecionarClick();
    void tbExportarClick();
    void tbImprimirClick();
    void bbAplicarClick();
    void bbALPClick();
    void EditFUFKeyUp();

private:
    void montarFiltro(QWidget *p);
    void montarLista(QWidget *p);
    void montarAplicar(QWidget *p);
    void QueryCliAfterOpen();
    void QueryCliAfterScroll();
    TCriadorLookup *m_lookupLivro = nullptr;
    // As the last member it is initialised after all the others and destroyed before them, yet it
    // is already in place when the constructor body runs.
    TInstanciaJanela<TFormAdmCarteira> m_instancia{FormAdmCarteira, this};
};
