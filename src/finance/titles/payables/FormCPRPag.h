#pragma once
// "Contas a Pagar": the register of payable titles. The title on screen is kept as a
// TTituloPagar while it is typed; checks and save are TGravacaoTituloPagar's, the actions on a
// saved title (change, removal, settlement) AcoesTituloPagar's, the summary page is
// TFrameFormCPRPagResumo and the search TFormCPagBusca.
#include "finance/titles/payables/TituloPagar.h"
#include "framework/forms/FormBase.h"

#include <QHash>
#include "framework/forms/InstanciaJanela.h"

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TFrameFormCPRPagResumo;

class TFormCPRPag;
inline TFormCPRPag *FormCPRPag = nullptr;

class TFormCPRPag : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCPRPag(QWidget *pai = nullptr);
    // F1 and "A&juda": the payables register's help topic
    int topicoAjudaJanela() const override { return 9; }

    QLabel *PanelCodigo;
    QPushButton *tbNovo, *tbAlterar, *tbGravar, *tbExcluir, *tbBaixar, *ToolButton3, *tbImprimir, *tbAprovacaoContasAPagar, *tbSair;
    QTabWidget *PageControl1;
    QLineEdit *DBEditEmpCod, *EditEmpDes, *EditParCod, *EditParDes, *EditParFan, *EditContaCod, *EditContaDes, *EditCCCod, *EditCCDes, *DBEdit7,
        *DBEdit8, *EditQtdePar, *DBEdit10, *DBEdit4, *DBEdit9, *DBEdit5, *DBMemoOBS;
    QLineEdit *EditContaCodContab;   // hidden: the accounting code of the account shown
    // list buttons; bbPar reads "Codigo" or "CNPJ/CPF", bbConta and bbCC "Sist." or "Cont." (the arrows toggle)
    QToolButton *bbEmp, *bbPar, *bbSetaPar, *bbConta, *bbSetaConta, *bbCC, *bbSetaCC, *bbTC, *bbRatCC;
    QDateEdit *DBEdit6;
    QGroupBox *DBRGCprSta;
    QRadioButton *rbPendente, *rbAprovado;
    QCheckBox *cbProvisionado;
    // instalment panel and grid
    QLineEdit *EditParcela, *Edit2, *EditTCCod, *EditTCDes;
    QDateEdit *MEditVenc, *MkEditComp;
    QPushButton *bbIncluirParcela;
    QTableWidget *DBGridCP;
    // apportionment panel and grid
    QLineEdit *EditRatCCCod, *EditRatCCDes, *EditRatVl, *MemoRcObs;
    QPushButton *bbIncluirRateio;
    QTableWidget *DBGrid1;
    QLabel *LblRateio, *LblValor;
    TFrameFormCPRPagResumo *FrameFormCPRPagResumo1;

    const TAutorizacaoContaPagar &Autorizacao() const { return m_autorizacao; }
    const TTituloPagar &Titulo() const { return m_titulo; }
    bool Editando() const { return m_editando; }

    void Novo();
    void Alterar();
    bool Gravar();
    void Excluir();
    void Baixar();
    void Buscar();
    void AbrirAprovacao();
    void Imprimir();
    // Shows the saved title (company, code).
    void Carregar(int empresa, int codigo);
    // The instalment of the panel (checks, question of a past due date); false when refused.
    bool IncluirParcela();
    bool IncluirRateio();
    // The split of EditQtdePar through the split dialog.
    void GerarParcelas();
    // The header typed, with the instalments and apportionment kept.
    TTituloPagar TituloDigitado() const;
    // Leaving the instalment number: an existing one asks what to do with it.
    void SairParcela();
    // Leaving the apportionment's cost centre with a code that has a row asks what to do with it.
    void SairRateio();
    // Both panels emptied, the dates on today.
    void LimparPaineis();
    // Leaving the partner, account or cost-centre edit: a text typed in the other kind of the
    // button becomes the system code, which is then described (an unknown one lists).
    void SairCodigo(QLineEdit *edit);

protected:
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    // Closing while a title is typed: "Deseja salvar alterações antes de sair?" (Sim saves, Não
    // drops it, Cancelar stays).
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void DefinirEdicao(bool editando, bool inserindo);
    void MostrarTitulo();
    void MostrarParcelas();
    void MostrarRateio();
    // Every apportionment row's share (rc_perc) = its value x 100 / the title value; only when
    // shares are in use (some row has one) unless sempre. True when they were recomputed.
    bool SeguirPercentuaisRateio(bool sempre);
    void DescreverParceiro();
    void DescreverConta();
    void DescreverCentroCusto();
    void SelecionarSituacao(const QString &situacao);
    QString SituacaoEscolhida() const;
    // The right the title on screen needs: to insert a new one, to alter a saved one.
    TDireito DireitoEdicao() const { return m_inserindo ? TDireito::Incluir : TDireito::Alterar; }

    TAutorizacaoContaPagar m_autorizacao;
    TTituloPagar m_titulo;
    QString m_situacaoCarregada = QStringLiteral("A");
    QString m_parcelaAoEntrar, m_rateioAoEntrar;
    QHash<QLineEdit *, QString> m_codigoDescrito;
    bool m_editando = false, m_inserindo = false;
    TInstanciaJanela<TFormCPRPag> m_instancia{FormCPRPag, this};
};
