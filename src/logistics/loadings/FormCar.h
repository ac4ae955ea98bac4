#pragma once
// "Montagem de Carregamento": the candidate orders in a tree by route, locality and customer
// (TArvoreCarregamento), marked with the space bar, a double click or a click on the node's
// check box; the vehicle's weight and volume against its capacity; "&Gravar" asks the capacity questions and saves through
// TGravacaoCarregamento (orders taken meanwhile turn refused and nothing is saved). The
// window only binds the headless pieces to its controls.
#include "framework/forms/FormBase.h"
#include "logistics/loadings/ArvoreCarregamento.h"
#include "logistics/loadings/ConsultaArvoreCarregamento.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

class TFormCar : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCar(QWidget *pai = nullptr);
    int topicoAjudaJanela() const override { return 92; }

    // "&Novo" with the filter lists (the filter dialog hands them).
    void tbNovoClick(const TFiltroMontagem &filtro);
    void tbNovoClick();
    // The toolbar's "&Novo": the filter dialog TFormCarNovo first; unless it closes with
    // "&Selecionar", nothing happens. True when the candidates were listed.
    bool NovoComFiltro();
    // "&Buscar": the search dialog of the company's loadings (mapped ones only when the company
    // lets them be excluded).
    void tbBuscarClick();
    // "&Alterar": the loading shown, while it can be excluded, gets more orders: the free
    // candidates listed unmarked; "&Gravar" attaches the marked ones.
    void tbAlterarClick();
    // Esc while inserting or altering: the question, then the loading as it was.
    void Desistir();
    bool editando() const { return m_editando; }
    void tbGravarClick();
    void tbExcluirClick();
    void tbImprimirClick();
    void tbFaturarCarregamentoClick();
    // Shows a saved loading and its orders, all marked.
    void AbrirCarregamento(int carcod);
    void MarcarDesmarcarNo(QTreeWidgetItem *item);
    void AtualizarProgresso();

    const TArvoreCarregamento &Arvore() const { return m_arvore; }
    int Carregamento() const { return m_carcod; }

    QTreeWidget *TreeView1 = nullptr;
    QLineEdit *EditVeiculo = nullptr;
    QLineEdit *EditMotorista = nullptr;
    QLineEdit *EditTransportadora = nullptr;
    QLineEdit *EditConferente = nullptr;
    QLineEdit *EditObs = nullptr;
    QLineEdit *EditCapacidade = nullptr;
    QLineEdit *EditVolume = nullptr;
    QProgressBar *Prgss = nullptr;
    QLabel *LabelTotais = nullptr;
    QLabel *LabelLivres = nullptr;
    QLabel *LabelCarregamento = nullptr;
    QLabel *LabelNumero = nullptr, *LabelData = nullptr, *LabelSta = nullptr;
    QLabel *LabelNo = nullptr;             // the selected node's totals
    QLabel *LabelQtdeClientes = nullptr;   // the customers of the orders listed

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void preencherArvore();
    void atualizarImagens();
    void atualizarTotais();
    void atualizarBotoes();
    bool perguntarCapacidade();
    TArvoreCarregamento m_arvore;
    TFiltroMontagem m_filtro;
    bool m_inserindo = false;
    bool m_editando = false;
    bool m_pintandoMarcas = false;   // the check boxes are being set from the tree
    int m_carcod = 0;
};
