#pragma once
// "Produção de Cestas Básicas": basket production orders typed by hand, altered and excluded
// while open (those of the proposal approval too), listed, and their separation and production
// maps asked of the report reader. The order, its checks, its writes and its reservations live
// in OrdemCestaServico; this window binds the controls to it.
#include "framework/forms/FormBase.h"
#include "production/baskets/OrdemCesta.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TCriadorLookup;

class TFormCestaOP : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCestaOP(QWidget *pai = nullptr);
    ~TFormCestaOP() override;

    enum class Estado { Navegando, Inserindo, Editando };

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbImprMapaClick();
    void tbImprProdClick();
    void bbsetaClick();
    // Leaving the product edit with another code: described, or listed; then the duplicate
    // question and the stock of the basket.
    void SairCodigoProduto();
    // A basket product found: the duplicate question, the stock and the composition.
    void ProdutoEscolhido();
    // Enter in "Quantidade": checks and adds or changes the basket row.
    void ConfirmarCesta();
    // Recomputes "Qtde Disp." and "Qtde. Final" for the quantity typed.
    void AtualizarComposicao();
    // Double click on a grid of "Cesta Básica": the row's basket back into the entry line.
    void RetornarCesta(int linha);
    void CancelarEdicao();
    // Shows a saved order of the company (0: none).
    void MostrarOrdem(int opcod);
    // "&Selecionar" of "Relação".
    void Selecionar();

    Estado estado() const { return m_estado; }
    const OrdemCesta &ordem() const { return m_ordem; }
    const NecessidadesCesta &necessidades() const { return m_necessidades; }

    QLabel *PanelCodigo = nullptr;
    QLineEdit *EditDataLanc = nullptr, *EditProposta = nullptr, *EditFuncionario = nullptr, *EditFuncionarioDes = nullptr;
    QTabWidget *PageControl = nullptr, *PageControlItens = nullptr;
    QLineEdit *Editcodpro = nullptr, *EditProDes = nullptr, *EditEstoque = nullptr, *EditReservada = nullptr, *EditBloqueada = nullptr,
              *EditDisponivel = nullptr, *EditQtde = nullptr;
    QToolButton *bbPro = nullptr, *bbseta = nullptr;
    QTableWidget *GridComposicao = nullptr, *GridCestas = nullptr, *GridItens = nullptr;
    QPlainTextEdit *MemoObs = nullptr;
    QCheckBox *CheckQualquerData = nullptr, *CheckCrescente = nullptr;
    QDateEdit *EditDataDe = nullptr, *EditDataAte = nullptr;
    QComboBox *ComboStatus = nullptr, *ComboOrdem = nullptr;
    QLineEdit *EditCodigoRel = nullptr, *EditPropostaRel = nullptr;
    QPushButton *BtnSelecionar = nullptr;
    QTableWidget *GridOrdens = nullptr, *GridCestasRel = nullptr, *GridItensRel = nullptr;

protected:
    void FormShow(QObject *sender) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormKeyPress(QObject *sender, QChar &tecla) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;
    int topicoAjudaJanela() const override { return 0; }

private:
    void criarTela();
    void atualizarEstado();
    void mostrar();
    void mostrarCestas();
    void mostrarItens();
    void limparLinha();
    bool gravar();
    void imprimirMapa(const QString &relatorio, const QString &editando, const QString &semOrdem);
    void mostrarRelacao(int linha);
    void mostrarItensRelacao(int linha);
    OrdemCesta m_ordem;
    Estado m_estado = Estado::Navegando;
    NecessidadesCesta m_necessidades;
    ComponentesGravados m_gravados;
    QList<ComposicaoCesta> m_composicao;
    QString m_codigoAoEntrar;
    QList<int> m_relacao;            // order codes of the "Relação" grid
    OrdemCesta m_ordemRelacao;       // the order of its current row
    TCriadorLookup *m_lookup = nullptr;
};
