#pragma once
// "Manutenção de Vendedores / RCAs": the sales representative's party and representative rows
// on the pages "RCA" and "Dados Gerenciais" (with his debit/credit position), and the six
// follow-up pages of what he is responsible for. The window binds controls and forwards
// actions; the rules live in TDMRCACadastro, the follow-up queries in TDMRCA.
#include "framework/search/EventoSQLLookup.h"
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/representatives/DMRCA.h"
#include "registers/parties/representatives/DMRCACadastro.h"
#include "registers/parties/party/FormCRUDParceiro.h"
#include "registers/parties/representatives/RelatorioRCA.h"

#include <QHash>
#include <QPair>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFormLayout;
class QLineEdit;
class QTabWidget;
class QToolButton;
class TPaginaAcompanhamentoRCA;
class TPainelDebitoCreditoRCA;

class TFormRCA;
inline TFormRCA *FormRCA = nullptr;

class TFormRCA : public TFormCRUDParceiro<TDMRCACadastro> {
    Q_OBJECT
public:
    explicit TFormRCA(QWidget *pai = nullptr);
    ~TFormRCA() override;

    static constexpr int TopicoAjuda = 58;

    QTabWidget *PageControl1 = nullptr;
    // above the pages
    QLineEdit *DBEditParDes = nullptr, *DBEditParFan = nullptr;
    // page "RCA"
    QLineEdit *DBEditParIERG = nullptr, *DBEditParRua = nullptr, *DBEditParBai = nullptr, *DBEditParMunCod = nullptr, *EditMunDes = nullptr,
              *EditMunUF = nullptr, *DBEditParCEP = nullptr, *DBEditParDDDFone = nullptr, *DBEditParFone = nullptr,
              *DBEditParDDDFax = nullptr, *DBEditParFax = nullptr, *DBEditParDDDCel = nullptr, *DBEditParCel = nullptr,
              *DBEditParEmail = nullptr, *DBEditParWWW = nullptr, *DBEditParRG = nullptr, *DBEditParRGUF = nullptr,
              *DBEditParRGOrg = nullptr, *DBEditParRGDEmi = nullptr, *DBEditParDCad = nullptr, *DBEditRCAPIS = nullptr,
              *DBEditRCAFili = nullptr, *DBEditRCADNasc = nullptr, *DBEditRCABanCod = nullptr, *EditBanDes = nullptr,
              *DBEditRCAAg = nullptr, *DBEditRCAAgDV = nullptr, *DBEditRCACC = nullptr, *DBEditRCACCDV = nullptr,
              *DBEditRCAPix = nullptr, *DBEditRCACodCont = nullptr, *DBEditRCACodHistCont = nullptr, *DBEditRCASeqCont = nullptr,
              *DBEditRCAObs1 = nullptr, *DBEditRCAObs2 = nullptr, *DBEditRCAObs3 = nullptr;
    QComboBox *ComboSituacao = nullptr;
    QCheckBox *CheckDravel = nullptr;
    // page "Dados Gerenciais"
    QCheckBox *CheckUsaDebCred = nullptr, *CheckUsaBonifTroca = nullptr, *CheckAV = nullptr, *CheckRoterizacao = nullptr;
    QLineEdit *DBEditLimite = nullptr, *DBEditPercBonus = nullptr, *DBEditSupCod = nullptr, *EditSupDes = nullptr, *DBEditMargem = nullptr,
              *DBEditCRCod = nullptr, *EditCRDes = nullptr, *DBEditLPCod = nullptr, *EditLPDes = nullptr, *DBEditEmpCod = nullptr,
              *EditEmpDes = nullptr;
    QDateEdit *DateTimePickerDebCred = nullptr;
    QComboBox *ComboPlataforma = nullptr, *ComboTipoComissao = nullptr;
    TPainelDebitoCreditoRCA *PainelDebCred = nullptr;
    QList<QToolButton *> BotoesLista;   // the six list buttons of the record
    // follow-up
    TDMRCA *DMRCA = nullptr;
    QList<TPaginaAcompanhamentoRCA *> Paginas;

    void tbGravarClick() override;
    void tbExcluirClick() override;
    void tbBuscarClick() override;
    void tbListagemClick() override;
    void FormShow(QObject *sender) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;
    // F1 opens the register's own help topic, as its help button does.
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

    // The window's lookup provider: the describe (1) and list (2) SELECTs of its code controls.
    void SQLPesquisa(QWidget *controle, int tipo, QString &sql) const;
    TEventoSQLLookup Provedor();
    // The debit/credit panel of the current representative.
    void CarregarDebitoCredito();

    // The follow-up pages: select, print, export.
    TPaginaAcompanhamentoRCA *Pagina(TPaginaRCA pagina) const;
    void Selecionar(TPaginaAcompanhamentoRCA *pagina);
    void Imprimir(TPaginaAcompanhamentoRCA *pagina);
    void Exportar(TPaginaAcompanhamentoRCA *pagina);
    // The report of the page's current sub-page, as Imprimir shows it.
    TRelatorioRCA RelatorioPagina(TPaginaAcompanhamentoRCA *pagina);

private:
    // A data-aware edit of a party field (or of a representative field), and a list button of the record.
    QLineEdit *editCampo(QWidget *pagina, const char *nome, const char *campo, int maximo, bool papel);
    QToolButton *botaoLista(const char *nome, const char *dica);
    // A form row with a code of the representative row, its list button and its description.
    struct TLinhaCodigo {
        const char *rotulo, *nome, *campo, *botao, *dica, *descricao;
    };
    void linhaCodigo(QFormLayout *f, QWidget *pagina, const TLinhaCodigo &l, QLineEdit *&codigo, QLineEdit *&descricao,
                     const QString &sqlDescricao, const QString &sqlLista);
    void montarPaginaRCA(QWidget *pagina);
    void montarPaginaGerencial(QWidget *pagina);
    void montarAcompanhamento();
    void vincularLookup(QLineEdit *codigo, QToolButton *botao, const QList<QWidget *> &descricoes, const QString &sqlDescricao,
                        const QString &sqlLista);
    void aoMudarEstado(TEstadoTela estado);
    void aoMudarRegistro();
    void mostrarTotais(TPaginaAcompanhamentoRCA *pagina);
    int codigoRCA() const;

    QHash<QWidget *, QPair<QString, QString>> m_sqlPesquisa;
    TInstanciaJanela<TFormRCA> m_instancia{FormRCA, this};
};
