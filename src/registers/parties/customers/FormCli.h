#pragma once
// "Cadastro de Clientes": the customer's party and customer rows on their pages. The window
// binds controls and forwards actions; the rules live in TDMCli. Each page is built by its
// own routine (FormCliPagina*.cpp); the lookup SELECTs are in LookupsCliente.
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/customers/DMCli.h"
#include "registers/parties/party/FormCRUDParceiro.h"
#include "registers/parties/customers/LookupsCliente.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TCriadorLookup;

class TPaginaConsultaCliente;
class TFormCli;
inline TFormCli *FormCli = nullptr;

class TFormCli : public TFormCRUDParceiro<TDMCli> {
    Q_OBJECT
public:
    explicit TFormCli(QWidget *pai = nullptr);

    static constexpr int TopicoAjuda = 38;   // the registers' topic

    QTabWidget *PageControl = nullptr;
    // commercial address and identity
    QLineEdit *DBEditParDes = nullptr, *DBEditParFan = nullptr, *DBEditParIERG = nullptr, *DBEditParCEP = nullptr,
              *DBEditParRua = nullptr, *DBEditParNro = nullptr, *DBEditParBai = nullptr, *DBEditParMunCod = nullptr,
              *EditMunDes = nullptr, *EditMunUF = nullptr, *DBEditParPaisCod = nullptr, *EditPaisDes = nullptr,
              *DBEditParDDDFone = nullptr, *DBEditParFone = nullptr, *DBEditParEmail = nullptr, *DBEditParWWW = nullptr,
              *DBEditParRG = nullptr, *DBEditCliRACod = nullptr, *EditRADes = nullptr, *DBEditCliParCodM = nullptr,
              *EditMatrizDes = nullptr, *DBEditCliCodCliImpor = nullptr, *DBEditCliCabecasGado = nullptr,
              *DBEditCliRespAbasFun = nullptr, *EditRespAbasDes = nullptr;
    QComboBox *ComboContribuinte = nullptr, *ComboStatus = nullptr, *ComboSituacao = nullptr, *ComboRespAbas = nullptr;
    QPushButton *bbConsultarCNPJ = nullptr;
    QWidget *PanelMatrizAnimais = nullptr, *PanelMatriz = nullptr, *PanelAnimais = nullptr;
    QGroupBox *GroupAbastecimento = nullptr;
    QLabel *LabelCodCliImpor = nullptr, *LabelRespAbasFun = nullptr;
    QToolButton *bbRespAbas = nullptr;
    // delivery and billing
    QLineEdit *DBEditCliRuaEnt = nullptr, *DBEditCliBaiEnt = nullptr, *DBEditCliMunEnt = nullptr, *EditMunEntDes = nullptr,
              *EditMunEntUF = nullptr, *DBEditCliCEPEnt = nullptr, *DBEditCliIEEnt = nullptr, *DBEditCliRuaCob = nullptr,
              *DBEditCliBaiCob = nullptr, *DBEditCliMunCob = nullptr, *EditMunCobDes = nullptr, *EditMunCobUF = nullptr,
              *DBEditCliCEPCob = nullptr, *DBEditCliContCob = nullptr;
    QComboBox *ComboRepetir = nullptr;
    // portfolio
    QLineEdit *DBEditCliLocCod = nullptr, *EditLocDes = nullptr, *DBEditCliAreaVenda = nullptr, *EditAreaVendaDes = nullptr,
              *DBEditCliProm = nullptr, *EditPromDes = nullptr, *DBEditCliGrupo = nullptr, *EditGrupoDes = nullptr,
              *DBEditCliRCA = nullptr, *EditRCADes = nullptr, *DBEditCliLpCod = nullptr, *EditLpDes = nullptr, *EditLpUF = nullptr;
    QComboBox *ComboVisita = nullptr;
    QCheckBox *CheckTodos = nullptr;
    // management
    QLineEdit *DBEditCliLim = nullptr, *EditLimDisponivel = nullptr, *DBEditCliPlano = nullptr, *EditPlanoDes = nullptr,
              *DBEditCliPz = nullptr, *DBEditCliBenef = nullptr, *EditBenefDes = nullptr, *DBEditCliCart = nullptr,
              *EditCartDes = nullptr, *DBEditCliOpNF = nullptr, *EditOpNFDes = nullptr;
    QCheckBox *CheckBloqueado = nullptr;
    QPlainTextEdit *MemoBloqObs = nullptr, *MemoObs = nullptr;
    TCriadorLookup *LookupOperacaoNF = nullptr, *LookupRespAbas = nullptr;

    // Controls of the managerial data: changed only with the special privilege.
    QList<QWidget *> ControlesGerenciais;
    // List buttons enabled while inserting or changing; those below also need the privilege.
    QList<QToolButton *> BotoesLista;
    TPaginaConsultaCliente *PaginaConsulta = nullptr;   // "Consulta"
    QList<QToolButton *> BotoesListaGerenciais;
    // The "+" buttons: each opens the register of its code by menu key.
    QList<QToolButton *> BotoesIncluir;
    // Shown only (set by the save or by other routines).
    QList<QWidget *> ControlesSomenteLeitura;

    void tbExcluirClick() override;
    void tbBuscarClick() override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;
    // Once the data module exists: the child registers' pages and groups (FormCliFilhos.cpp).
    void FormCreate(QObject *sender) override;
    void FormShow(QObject *sender) override;

    // The postal-code lookup of one address (leaving its CEP edit).
    void ConsultarCEPEndereco(TEnderecoCliente qual);
    // "Consultar": the company registry's data for the customer being edited.
    void ConsultarCNPJReceita();
    // The customer duplicate warning; the focus goes back to the state registration.
    void VerificarClienteDuplicado();
    // The head-office panel shows for a branch; the animals panel by the company setting.
    void AtualizarPaineisMatriz();

signals:
    void consultaCEPConcluida(bool aplicada);

private:
    // One code row: the code edit (bound to the party or the customer field), its list button,
    // its description edits and, with a menu key, its "+" button.
    struct TLinhaCodigo {
        QLineEdit *codigo = nullptr;
        QToolButton *lista = nullptr;
        QToolButton *incluir = nullptr;
        QList<QLineEdit *> descricoes;
        TCriadorLookup *lookup = nullptr;
        QWidget *linha = nullptr;
    };
    TLinhaCodigo criarLinhaCodigo(QWidget *dono, const QString &nome, const QString &campo, bool doParceiro, const TSQLLookupCliente &sql,
                                  const QStringList &descricoes, const QString &chaveIncluir = QString());
    QLineEdit *criarEditCliente(QWidget *dono, const QString &nome, const QString &campo, int maximo = 0);
    QLineEdit *criarEditParceiro(QWidget *dono, const QString &nome, const QString &campo, int maximo = 0);

    void montarPaginaCliente(QWidget *pagina);
    void montarPaginaEnderecos(QWidget *pagina);
    void montarPaginaCarteira(QWidget *pagina);
    void montarPaginaGerencial(QWidget *pagina);
    void montarPaineisFilhos();
    void ligarAvisoDuplicado();
    void aoMudarEstado(TEstadoTela estado);
    void aoMudarRegistro();
    void atualizarResponsavelAbastecimento();
    void atualizarLimiteDisponivel();
    void descreverMunicipio(TEnderecoCliente qual);
    QList<QWidget *> m_paginasCliente;   // the pages built here (the child panels keep their own exits)
    bool m_usaAnimais = false;
    QString m_ultimoAvisoDuplicado;
    TInstanciaJanela<TFormCli> m_instancia{FormCli, this};
};
