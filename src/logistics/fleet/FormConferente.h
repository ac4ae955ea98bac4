#pragma once
// "Conferência": the checkers, each a party with a conferente row giving its category. New
// checkers take a party code (with check digits when the company uses them), their trade name
// is always their name, and party and checker are saved in one transaction; a delete removes
// only the conferente row. The tab "Relação" lists checkers by situation and category, prints
// the list and exports it.
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/people/FormPapel.h"
#include "registers/parties/people/PaginaRelacaoPapel.h"

class QTabWidget;

class TFormConferente;
inline TFormConferente *FormConferente = nullptr;

TDefinicaoPapel DefinicaoConferente();
// The checker list of the page "Relação" (printed as "Relação de Conferentes", exported as
// "Relacao_de_conferentes " and the server's date and time).
TDefinicaoPaginaRelacao DefinicaoRelacaoConferentes();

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

    QTabWidget *PageControl = nullptr;
    QLineEdit *DBEditParPaisCod = nullptr;
    QToolButton *bbPais = nullptr;
    QLineEdit *EditPaisDes = nullptr;

    // "Relação"
    TPaginaRelacaoPapel *PaginaRelacao = new TPaginaRelacaoPapel(DefinicaoRelacaoConferentes(), nullptr);
    QComboBox *ComboSituacaoRelacao = PaginaRelacao->ComboSituacaoRelacao;   // "Todos ", "Ativo", "Inativo"
    QLineEdit *EditCategoriaRelacao = PaginaRelacao->EditCategoriaRelacao;
    QPushButton *btSelecionar = PaginaRelacao->btSelecionar;
    QPushButton *btImprimir = PaginaRelacao->btImprimir;
    QPushButton *btExportar = PaginaRelacao->btExportar;
    QLabel *LabelQtde = PaginaRelacao->LabelQtde;
    TDataSet &QRelacao = PaginaRelacao->QRelacao;

    // The document the print shows; nullptr (after the warning) when the list is empty.
    QTextDocument *DocumentoImpressao() { return PaginaRelacao->DocumentoImpressao(); }

protected:
    TDataModuleParceiro *CriarModulo() override;
    void CarregarDescricoes() override;
    void HabilitarEdicao(bool editando) override;

private:
    TInstanciaJanela<TFormConferente> m_instancia{FormConferente, this};
};
