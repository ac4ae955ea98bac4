#pragma once
// "CONTAS A RECEBER": the daily list of receivable documents. The user picks a period and a
// situation, narrows by the advanced filter or the quick search, marks documents and settles
// them (TFormBaixaCReceb). Each selection runs on a TThreadSelecionar with its own connection;
// the window keeps handling events meanwhile and a request made during a selection runs once
// that one ends. Menu key formcreceb.
#include "finance/titles/receivables/ListaCReceb.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;
class TFrameEditBusca;
class TFramePainelMeses;
class TPainelResizer;
class TThreadSelecionar;
class TModeloCReceb;

class TFormCReceb;
inline TFormCReceb *FormCReceb = nullptr;

class TFormCReceb : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCReceb(QWidget *pai = nullptr);
    ~TFormCReceb() override;

    QComboBox *cbStatus, *CBData, *ComboBoxParceiro, *ComboBoxTc;
    QDateEdit *DTP1Ab, *DTP2Ab;
    QCheckBox *CBQData;
    TFramePainelMeses *FramePainelMeses1;
    QGroupBox *GroupBoxBusca;
    QLineEdit *EditNF, *EditDoc, *EditNN, *EditArqRemessa, *EditObs, *EditObsBoleto, *EditVlMin, *EditVlMax, *EditDiasMin, *EditDiasMax,
        *EditTC, *EditConta, *EditParCod, *editCart, *EditRca, *EditRota, *EditMun, *EditGrupo, *EditLoc;
    // the code filters' descriptions and list buttons
    QLineEdit *EditTCDes, *EditContaDes, *EditParDes, *EditCartDes, *EditRcaDes, *EditRotaDes, *EditMunDes, *EditGrupoDes, *EditLocDes;
    QToolButton *bbTC, *bbConta, *bbPar, *bbCart, *bbRca, *bbRota, *bbMun, *bbGrupo, *bbLoc;
    TFrameEditBusca *FrameEditBusca1;
    QTableView *DBGridDocAb;
    QLabel *PanelSumarioAb;
    QPushButton *bbNovo, *bbSelecionar, *bbRenegociar, *bbBaixar;

    // The filters as typed now.
    TFiltroCReceb Filtro() const;
    // Starts a selection, or queues one when a selection runs.
    void Selecionar();
    bool Selecionando() const { return m_thread != nullptr; }
    const TResultadoCReceb &Resultado() const;
    // Flips the mark of a row; marks or unmarks every row.
    void MarcarLinha(int linha);
    void MarcarTodos();
    // The codes of the marked documents, joined with ",".
    QString DocumentosMarcados() const;

    void bbNovoClick();
    void bbRenegociarClick();
    void bbBaixarClick();
    void AlternarBuscaAvancada();

signals:
    // A selection ended (the list, the summary and the buttons are up to date).
    void selecaoConcluida();

protected:
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

private:
    void HabilitarControles(bool habilitar);
    void AoTerminarSelecao();
    void AoEscolherMes(const QDate &inicio, const QDate &fim);

    TModeloCReceb *m_modelo = nullptr;
    TThreadSelecionar *m_thread = nullptr;
    TPainelResizer *m_resizer = nullptr;
    TSituacaoCReceb m_situacaoSelecionada = TSituacaoCReceb::EmAberto;
    bool m_pendente = false;
    bool m_aberta = false;      // a selection has produced the list
    bool m_tiposCarregados = false;
    TInstanciaJanela<TFormCReceb> m_instancia{FormCReceb, this};
};
