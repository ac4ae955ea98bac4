#pragma once
// "Conferência": the checkers, each a party with a conferente row giving its category. New
// checkers take a party code (with check digits when the company uses them), their trade name
// is always their name, and party and checker are saved in one transaction; a delete removes
// only the conferente row. The tab "Relação" lists checkers by situation and category, prints
// the list and exports it.
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/people/FormPapel.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class QTextDocument;

class TFormConferente;
inline TFormConferente *FormConferente = nullptr;

TDefinicaoPapel DefinicaoConferente();

// The checker's party and conferente rows: the category is required, the country defaults to
// Brazil and must exist.
class TDMConferente : public TDMPapel {
public:
    explicit TDMConferente(QObject *dono);

protected:
    void NovoParceiro(TDataSet &par) override;
    void ValidarParceiro(TDataSet &par, bool inclusao) override;
};

class TFormConferente : public TFormPapel {
    Q_OBJECT
public:
    explicit TFormConferente(QWidget *pai = nullptr);
    ~TFormConferente() override;

    QTabWidget *PageControl = nullptr;
    QLineEdit *DBEditParPaisCod = nullptr;
    QToolButton *bbPais = nullptr;
    QLineEdit *EditPaisDes = nullptr;

    // "Relação"
    QComboBox *ComboSituacaoRelacao = nullptr;   // "Todos ", "Ativo", "Inativo"
    QLineEdit *EditCategoriaRelacao = nullptr;
    QToolButton *bbCategoriaRelacao = nullptr;
    QLineEdit *EditCategoriaRelacaoDes = nullptr;
    QPushButton *btSelecionar = nullptr;
    QPushButton *btImprimir = nullptr;
    QPushButton *btExportar = nullptr;
    QTableView *GridRelacao = nullptr;
    QLabel *LabelQtde = nullptr;
    TDataSet QRelacao;
    TFonteDados DsRelacao{&QRelacao};

    void Selecionar();
    void Imprimir();
    void Exportar();
    // The document the print shows; nullptr (after the warning) when the list is empty.
    QTextDocument *DocumentoImpressao();

protected:
    TDataModuleParceiro *CriarModulo() override;
    void CarregarDescricoes() override;
    void HabilitarEdicao(bool editando) override;

private:
    TInstanciaJanela<TFormConferente> m_instancia{FormConferente, this};
};
