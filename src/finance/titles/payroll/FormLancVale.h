#pragma once
// "Lançamento de Vales": advances to employees, representatives and drivers entered, changed
// and deleted (TLancamentoVale), and the open and settled advances listed with their totals.
#include "finance/titles/payroll/LancamentoVale.h"
#include "finance/titles/payroll/ListasVale.h"
#include "framework/data/DataSet.h"
#include "framework/forms/FormBase.h"

#include <QColor>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class QTabWidget;
class QToolButton;
class TFonteDados;
class TPainelFiltroVale;

// The colour of an open advance's row by its status: "AN" blue, "DR" red, "AC" green; an
// invalid colour draws the row normally.
QColor CorValeAberto(const QString &status);

class TFormLancVale : public TFormBase {
    Q_OBJECT
public:
    explicit TFormLancVale(QWidget *pai = nullptr);
    ~TFormLancVale() override;

    QTabWidget *PageControl1;
    QToolButton *tbNovo, *tbAlterar, *tbGravar, *tbExcluir, *tbBuscar, *tbImprimir, *tbSair;
    QComboBox *RGGrupo;
    QLineEdit *EditParceiro, *EditConta, *EditValor, *EditObs, *EditTC, *EditVenc, *EditCx, *EditCC, *EditConc;
    QLabel *LabelCodigo, *LabelParceiroCad;
    // list buttons and descriptions of the code fields
    QToolButton *bbParceiro, *bbConta, *bbTC, *bbCx, *bbCC;
    QLineEdit *EditParceiroDes, *EditContaDes, *EditTCDes, *EditCxDes, *EditCCDes;
    // open list
    TPainelFiltroVale *FiltroAb;
    QCheckBox *CheckQDataAb;
    QTableView *DBGridDocAb;
    QLabel *LabelResumoAb;
    std::unique_ptr<TDataSet> QueryValeAb;
    // settled list
    TPainelFiltroVale *FiltroQui;
    QTableView *DBGridDocQ;
    QLabel *LabelResumoQui;
    std::unique_ptr<TDataSet> QueryValeQui;

    void Novo();
    void Alterar();
    // False when refused or answered No.
    bool Gravar();
    void Excluir();
    bool Abrir(int codigo);
    // "Buscar": the user picks an advance of the company by its code; false when none chosen.
    bool Buscar();
    void SelecionarAbertos();
    void SelecionarQuitados();
    // "Imprimir" of a list tab: the list as it was selected.
    void ImprimirLista(bool quitados);
    // "Imprimir" of the toolbar: the advance on screen.
    void ImprimirVale();
    // Opens the advance of the list row's document on the "Cadastro" tab; false when none.
    bool AbrirDoDocumento(TDataSet *lista);
    int Codigo() const { return m_vale.codigo; }

protected:
    // Esc while editing asks before dropping the typing; otherwise it closes the window.
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

private:
    TVale LerTela() const;
    void VincularLookups();
    void DescreverCodigos();
    void MostrarVale();
    void AtualizarEstado();

    TVale m_vale;
    bool m_editando = false;
    void MostrarLista(std::unique_ptr<TDataSet> lista, bool quitados);

    TFonteDados *m_fonteAb = nullptr;
    TFonteDados *m_fonteQui = nullptr;
    // the filters the lists were selected with (their prints read the same rows)
    TFiltroVales m_filtroAb, m_filtroQui;
};
