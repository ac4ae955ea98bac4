#pragma once
// "Lançamento de Divergências - Carregamento": what really goes on a loading of the company
// in assembly or separation. Per product the user types the quantity loaded ("Qtde.
// Atendida"), which is apportioned over its order items when "Ratear nos Itens" is ticked,
// or corrects each item and each batch by hand; "&Gravar" checks the products' totals and
// the batches and saves everything in one transaction, taking out of the loading every
// order left with nothing (GravarDivergenciaCarregamento).
#include "framework/forms/FormBase.h"
#include "logistics/conference/ItensDivergencia.h"

#include <map>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;
class TDMCarregamento;

class TFormDivCar : public TFormBase {
    Q_OBJECT
public:
    explicit TFormDivCar(QWidget *pai = nullptr);
    int topicoAjudaJanela() const override { return 93; }
    ~TFormDivCar() override;

    static QString TituloPainel() { return QStringLiteral("LANÇAMENTO DE DIVERGÊNCIAS - CARREGAMENTO [v20.01.28.01]"); }

    // "&Novo": the search dialog over the company's loadings in "MT" or "MP" with orders.
    void tbNovoClick();
    bool AbrirCarregamento(int carcod);
    void tbAlterarClick();
    // Enter in "Qtde. Atendida": the product's loading quantity, apportioned when ticked.
    void EditQtdeAteEnter();
    // Enter in "Localizar Produto".
    void EditLProEnter();
    // True when saved.
    bool tbGravarClick();
    bool editando() const { return m_editando; }

    TDMCarregamento *DM = nullptr;
    QLabel *PanelCodigo = nullptr;
    QLabel *LabelCabecalho = nullptr;
    QLineEdit *EditLPro = nullptr;
    QLineEdit *EditQtdeAte = nullptr;
    QCheckBox *CheckRateio = nullptr;
    QTableWidget *GradeProdutos = nullptr;
    QTableWidget *GradeItens = nullptr;
    QGroupBox *GroupLotes = nullptr;
    QTableWidget *GradeLotes = nullptr;
    QToolButton *tbNovo = nullptr;
    QToolButton *tbAlterar = nullptr;
    QToolButton *tbGravar = nullptr;

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void ajustarEdicao(bool editando);
    void mostrarProdutos();
    void mostrarItens();
    void mostrarLotes();
    void produtoMudou();
    void itemAlterado(QTableWidgetItem *celula);
    void loteAlterado(QTableWidgetItem *celula);
    // the loading quantity set for the product, or the sum of its items
    Decimal totalProduto(const TProdutoDivergencia &p) const;
    TProdutoDivergencia *produtoAtual();
    TLinhaDivergencia *linhaAtual();

    int m_carcod = 0;
    bool m_editando = false;
    bool m_preenchendo = false;
    std::vector<TProdutoDivergencia> m_produtos;
    std::map<std::pair<int, int>, Decimal> m_totais;   // the loading quantity set per product and packaging
};
