#pragma once
// "Cadastro de Clientes": the customer's party and customer rows on their pages. The window
// binds controls and forwards actions; the rules live in TDMCli.
#include "framework/InstanciaJanela.h"
#include "registers/parties/DMCli.h"
#include "registers/parties/FormCRUDParceiro.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

class TPaginaConsultaCliente;
class TFormCli;
inline TFormCli *FormCli = nullptr;

class TFormCli : public TFormCRUDParceiro<TDMCli> {
    Q_OBJECT
public:
    explicit TFormCli(QWidget *pai = nullptr);

    static constexpr int TopicoAjuda = 12;

    QTabWidget *PageControl = nullptr;
    // commercial address and identity
    QLineEdit *DBEditParDes = nullptr, *DBEditParFan = nullptr, *DBEditParIERG = nullptr, *DBEditParCEP = nullptr,
              *DBEditParRua = nullptr, *DBEditParNro = nullptr, *DBEditParBai = nullptr, *DBEditParMunCod = nullptr,
              *EditMunDes = nullptr, *EditMunUF = nullptr, *DBEditParPaisCod = nullptr, *EditPaisDes = nullptr,
              *DBEditParDDDFone = nullptr, *DBEditParFone = nullptr, *DBEditParEmail = nullptr, *DBEditCliRACod = nullptr,
              *EditRADes = nullptr, *DBEditCliParCodM = nullptr, *EditMatrizDes = nullptr;
    QComboBox *ComboContribuinte = nullptr, *ComboStatus = nullptr, *ComboSituacao = nullptr;
    QPushButton *bbConsultarCNPJ = nullptr;
    // delivery and billing
    QLineEdit *DBEditCliRuaEnt = nullptr, *DBEditCliBaiEnt = nullptr, *DBEditCliMunEnt = nullptr, *EditMunEntDes = nullptr,
              *DBEditCliCEPEnt = nullptr, *DBEditCliIEEnt = nullptr, *DBEditCliRuaCob = nullptr, *DBEditCliBaiCob = nullptr,
              *DBEditCliMunCob = nullptr, *EditMunCobDes = nullptr, *DBEditCliCEPCob = nullptr, *DBEditCliContCob = nullptr;
    QComboBox *ComboRepetir = nullptr;
    // portfolio and management
    QLineEdit *DBEditCliLocCod = nullptr, *EditLocDes = nullptr, *DBEditCliLim = nullptr, *DBEditCliPlano = nullptr,
              *EditPlanoDes = nullptr, *DBEditCliPz = nullptr;
    QComboBox *ComboVisita = nullptr;
    QCheckBox *CheckBloqueado = nullptr, *CheckTodos = nullptr;
    QPlainTextEdit *MemoBloqObs = nullptr, *MemoObs = nullptr;
    QList<QWidget *> ControlesGerenciais;
    QList<QToolButton *> BotoesLista;
    TPaginaConsultaCliente *PaginaConsulta = nullptr;   // "Consulta"

    void tbExcluirClick() override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;
    // Once the data module exists: the child registers' pages and groups (FormCliFilhos.cpp).
    void FormCreate(QObject *sender) override;

    // The postal-code lookup of one address (leaving its CEP edit).
    void ConsultarCEPEndereco(TEnderecoCliente qual);
    // "Consultar": the company registry's data for the customer being edited.
    void ConsultarCNPJReceita();

signals:
    void consultaCEPConcluida(bool aplicada);

private:
    void montarPaginaCliente(QWidget *pagina);
    void montarPaginaEnderecos(QWidget *pagina);
    void montarPaginaCarteira(QWidget *pagina);
    void montarPaginaGerencial(QWidget *pagina);
    void montarPaineisFilhos();
    void aoMudarEstado(TEstadoTela estado);
    void aoMudarRegistro();
    void descreverMunicipio(TEnderecoCliente qual);
    TInstanciaJanela<TFormCli> m_instancia{FormCli, this};
};
