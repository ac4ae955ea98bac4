#pragma once
// "Configurações do Sistema": the settings of the logged company on twenty tabs: the conf
// row, the printers, the defaults of new customers, the collection rule (its steps and a
// test of its e-mail account) and the counter's points of sale. The window never creates
// nor deletes a settings row: only "&Alterar", "&Gravar" and "&Sair" act. Saving writes
// only what changed, in one transaction.
#include "framework/crud/FormCRUDDataSet.h"
#include "framework/forms/InstanciaJanela.h"
#include "shell/CamposConfiguracao.h"
#include "shell/DMConfEdicao.h"

#include <QHash>
#include <memory>

class QComboBox;
class QFormLayout;
class QHBoxLayout;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class TDBGridAutoEdit;
class TMemoCRUD;
class TPainelGRID;

class TFormConf;
inline TFormConf *FormConf = nullptr;

class TFormConf : public TFormCRUDDataSet {
    Q_OBJECT
public:
    explicit TFormConf(QWidget *pai = nullptr);
    ~TFormConf() override;

    static constexpr int TopicoAjudaConf = 20;

    TDMConfEdicao *DM = nullptr;
    QTabWidget *PageControl1 = nullptr;

    // The control of a setting by its column ("<column>_2" for a second control of the same
    // column); the description box of a lookup is "<column>_des", its list button "<column>_bt".
    QWidget *Controle(const QString &nome) const { return m_controles.value(nome); }

    QComboBox *ComboOrdemMapa = nullptr;                   // conf_ordem_map - 1
    QComboBox *ComboHoraIni = nullptr, *ComboMinutoIni = nullptr, *ComboSegundoIni = nullptr;
    QComboBox *ComboHoraFim = nullptr, *ComboMinutoFim = nullptr, *ComboSegundoFim = nullptr;
    QPlainTextEdit *MemoObsNF = nullptr;                   // confmensnf
    QPlainTextEdit *MemoObsRomaneio = nullptr;             // conf_obs_romaneio
    QPlainTextEdit *MemoBloqObs = nullptr;                 // ccpbloqobs
    QTableView *GridImpressora = nullptr;
    QTableView *GridEsi = nullptr;
    // charge types of new customers
    QLineEdit *EditTC = nullptr, *EditTCDes = nullptr, *EditTCSeq = nullptr;
    QToolButton *bbTC = nullptr;
    QTableView *GridTC = nullptr;
    // collection rule
    QPushButton *bbTestar = nullptr;
    QGroupBox *GroupPasso = nullptr;
    QLineEdit *EditDias = nullptr, *EditSMS = nullptr;
    QPlainTextEdit *MemoMensagemRegua = nullptr;
    QTableView *GridRegua = nullptr;
    // points of sale
    QLineEdit *EditPDVDes = nullptr, *EditPDVNum = nullptr, *EditPDVCx = nullptr, *EditPDVCli = nullptr, *EditPDVIp = nullptr,
              *EditPDVDb = nullptr, *EditPDVPorta = nullptr, *EditPDVUsu = nullptr, *EditPDVSenha = nullptr;
    QTableView *GridPDV = nullptr;

    void FormCreate(QObject *sender) override;
    void FormShow(QObject *sender) override;

    // The company's configuration row is neither made nor deleted here: "&Novo" and
    // "&Excluir" only refuse.
    void tbNovoClick();
    void tbExcluirClick();
    void tbAlterarClick();
    void tbGravarClick();
    void bbTestarClick();
    // The settings row was (re)loaded: memos, lists and descriptions.
    void Atualizar();
    // Leaving the days box: a step of those days asks what to do with it.
    void EditDiasExit();
    // Enter in the SMS box: the step into the steps list.
    void GravarPasso();
    // The save (the settings row must be being edited).
    void Gravar();

protected:
    TFonteDados *CriarDataSource() override;
    std::unique_ptr<TControleCRUD> CriarControle() override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void criarAbas();
    QWidget *criarControle(const TCampoConf &campo, QWidget *pai, QHBoxLayout *linha);
    QFormLayout *formulario(const QString &aba, const QString &grupo);
    void criarImpressoras(QWidget *aba);
    void criarClientePadrao(QWidget *aba);
    void criarRegua(QWidget *aba);
    void criarPDV(QWidget *aba);
    void criarExtras();
    void ajustarEdicao(bool editando);
    void mostrarLayoutMapaPedido();
    void limparPasso();
    TFonteDados *fonteDe(FonteCampoConf fonte) const;

    TInstanciaJanela<TFormConf> m_instancia{FormConf, this};
    QHash<QString, QWidget *> m_controles;
    QHash<QString, QWidget *> m_paginas;
    QHash<QString, QFormLayout *> m_formularios;   // "<tab>|<box>"
    QList<QWidget *> m_habilitaveis;      // enabled only while editing
    std::unique_ptr<TMemoCRUD> m_obsNF, m_obsRomaneio, m_bloqObs;
    std::unique_ptr<TDBGridAutoEdit> m_autoImpressora, m_autoEsi;
    TPainelGRID *m_painelTC = nullptr;
    TPainelGRID *m_painelPDV = nullptr;
};
