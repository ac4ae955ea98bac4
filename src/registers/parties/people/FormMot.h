#pragma once
// "Manutenção de Motoristas": parties in the driver role (mot) with their category, driving
// licence and automatic block (changed only by users with the special right to release
// drivers with pending settlements); the search paints inactive drivers in red; the page
// "Relação" lists drivers by situation and category, exports and prints the list.
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/people/FormPapel.h"
#include "registers/parties/people/PaginaRelacaoPapel.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class QTextDocument;

class TFormMot;
inline TFormMot *FormMot = nullptr;

TDefinicaoPapel DefinicaoMotorista();
// The driver list of the page "Relação".
TDefinicaoPaginaRelacao DefinicaoRelacaoMotoristas();

class TFormMot : public TFormPapel {
    Q_OBJECT
public:
    explicit TFormMot(QWidget *pai = nullptr);

    QTabWidget *PageControl = nullptr;
    QCheckBox *DBCheckBloqAuto = nullptr;

    // page "Relação"
    TPaginaRelacaoPapel *PaginaRelacao = new TPaginaRelacaoPapel(DefinicaoRelacaoMotoristas(), nullptr);
    QComboBox *ComboSituacaoRelacao = PaginaRelacao->ComboSituacaoRelacao;   // "Todos ", "Ativo", "Inativo"
    QLineEdit *EditCategoriaRelacao = PaginaRelacao->EditCategoriaRelacao;
    QToolButton *bbCategoriaRelacao = PaginaRelacao->bbCategoriaRelacao;
    QLineEdit *EditCategoriaRelacaoDes = PaginaRelacao->EditCategoriaRelacaoDes;
    QPushButton *btSelecionar = PaginaRelacao->btSelecionar;
    QPushButton *btExportar = PaginaRelacao->btExportar;
    QPushButton *btImprimir = PaginaRelacao->btImprimir;
    QTableView *GridRelacao = PaginaRelacao->GridRelacao;
    QLabel *LabelQtde = PaginaRelacao->LabelQtde;
    TDataSet &QRelacao = PaginaRelacao->QRelacao;
    TFonteDados &DsRelacao = PaginaRelacao->DsRelacao;

    void tbBuscarClick() override;
    void Selecionar() { PaginaRelacao->Selecionar(); }
    void Exportar() { PaginaRelacao->Exportar(); }
    void Imprimir() { PaginaRelacao->Imprimir(); }
    // The document the print shows (for the preview and for checks); nullptr when the list is
    // empty, after the warning.
    QTextDocument *DocumentoImpressao() { return PaginaRelacao->DocumentoImpressao(); }

protected:
    void HabilitarEdicao(bool editando) override;

private:
    TInstanciaJanela<TFormMot> m_instancia{FormMot, this};
};
