#pragma once
// "Manutenção de Motoristas": parties in the driver role (mot) with their category, driving
// licence and automatic block (changed only by users with the special right to release
// drivers with pending settlements); the search paints inactive drivers in red; the page
// "Relação" lists drivers by situation and category, exports and prints the list.
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/people/FormPapel.h"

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

class TFormMot : public TFormPapel {
    Q_OBJECT
public:
    explicit TFormMot(QWidget *pai = nullptr);
    ~TFormMot() override;

    QTabWidget *PageControl = nullptr;
    QCheckBox *DBCheckBloqAuto = nullptr;

    // page "Relação"
    QComboBox *ComboSituacaoRelacao = nullptr;   // "Todos ", "Ativo", "Inativo"
    QLineEdit *EditCategoriaRelacao = nullptr;
    QToolButton *bbCategoriaRelacao = nullptr;
    QLineEdit *EditCategoriaRelacaoDes = nullptr;
    QPushButton *btSelecionar = nullptr;
    QPushButton *btExportar = nullptr;
    QPushButton *btImprimir = nullptr;
    QTableView *GridRelacao = nullptr;
    QLabel *LabelQtde = nullptr;
    TDataSet QRelacao;
    TFonteDados DsRelacao{&QRelacao};

    void tbBuscarClick() override;
    void Selecionar();
    void Exportar();
    void Imprimir();
    // The document the print shows (for the preview and for checks); nullptr when the list is
    // empty, after the warning.
    QTextDocument *DocumentoImpressao();

protected:
    void HabilitarEdicao(bool editando) override;

private:
    TInstanciaJanela<TFormMot> m_instancia{FormMot, this};
};
