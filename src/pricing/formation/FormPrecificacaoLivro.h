#pragma once
// "Precificação Livro" (menu key formprecificacaolivro): the retail book pricing. The filters
// (one book) select one row per product and book with the last purchase costs, the taxes from
// the company's state to the book's and the product's prices in the book; each row is priced
// by the retail model from its wanted markup. "&Alterar" lets commission, markup, prices and
// discount be typed, changed in bulk (F3/F4 marks, F7 ideal to future, F8 future to current,
// F9 one value, F11 percentage; the read-only cells of derived books and of products without
// tax group are left alone and counted) or priced in the retail item dialog (F2, Ctrl+P);
// "&Gravar" writes the pending rows (prices, stock costs, supplier rules) in one transaction.
// "&Impr.Alteração" and "&Impr.Lista" ask the report viewer for the price-change report.
#include "framework/forms/FormBase.h"
#include "pricing/formation/PaineisPrecificacao.h"
#include "pricing/formation/PrecificacaoLivro.h"

#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TFrameFormPrecoFiltros;
class TRelatorioJasper;

class TFormPrecificacaoLivro : public TFormBase {
    Q_OBJECT
public:
    static constexpr int TopicoAjudaPrecificacaoLivro = 120;

    // pricing grid columns
    enum Coluna {
        cLivro, cLivroDes, cUF, cDtUltEntrada, cValorNF, cFrete, cIPI, cST, cVlOutros, cOutrasDespCompra, cDescEntrada, cCustoCompra,
        cCredICMS, cCredPisCofins, cCustoContabil, cComissao, cPercFrete, cOutrasDespVen, cICMS, cPIS, cCOFINS, cOutrosImpostos, cIRPJ,
        cCSLL, cDespFixa, cPMZ, cMargIdeal, cMarkupIdeal, cPrecoIdeal, cPrecoFuturo, cMargFuturo, cPrecoAtual, cMargAtual, cMarkupAtual,
        cDesc, cAum, cNaoContr, cPrecoFinal, QuantidadeColunas
    };
    // product grid columns
    enum ColunaProduto { pMarca, pReferencia, pCodBarras, pCodigo, pDescricao, pFamilia, pEstoque, QuantidadeColunasProduto };

    explicit TFormPrecificacaoLivro(QWidget *pai = nullptr);
    int topicoAjudaJanela() const override { return TopicoAjudaPrecificacaoLivro; }

    QLabel *PanelTitulo = nullptr, *lbAjuda = nullptr;
    QToolButton *bbSel = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *bbLimpar = nullptr, *tbImprimir = nullptr, *tbAjuda = nullptr,
                *tbSair = nullptr;
    QTabWidget *PageControl1 = nullptr;
    TFrameFormPrecoFiltros *FrameFormPrecoFiltros1 = nullptr;
    QCheckBox *cbPrecodisp = nullptr;
    QTableWidget *DBGrid1 = nullptr, *DBGrid2 = nullptr, *DBGridSim = nullptr;
    QPushButton *bbSim = nullptr, *bbImprimirAlteracaoPreco = nullptr, *bbImprLista = nullptr;
    TPainelSimulacaoPreco *gbSimulacao = nullptr;
    QList<QRadioButton *> rgFormato;
    QWidget *PanelProgress = nullptr;
    QLabel *lbPro = nullptr;
    QProgressBar *ProgressBar1 = nullptr;

    TPrecificacaoLivro Livro;

    void bbSelClick();
    void tbAlterarClick();
    void tbGravarClick();
    void bbImprimirAlteracaoPrecoClick();
    void bbImprListaClick();
    void bbSimClick();

    bool editando() const { return Livro.Editando; }
    int linhaAtual() const;
    void posicionar(int linha, int coluna = -1);
    // a typed cell of the pricing grid, as the grid's editor hands it over
    void digitarCelula(int linha, int coluna, const QString &texto);
    QString formatoPreco(const Decimal &v) const;
    void mostrarLinha(int i);

    // the keys (also reached by the keyboard)
    void marcarTodos(bool marcar);
    void idealParaFuturo();
    void futuroParaAtual();
    void mesmoValor();
    void ajustePercentual();
    void abrirDialogoItem();
    void abrirSimulacao();
    void alternarMarcaLinha();

    void FormShow(QObject *sender) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

protected:
    // releasing Ctrl clears the program-wide Ctrl flag
    void keyReleaseEvent(QKeyEvent *evento) override;

private:
    void definirEdicao(bool editando);
    void mostrarLinhas();
    void aplicarEditabilidade();
    void aoMudarLinha();
    void atualizarSimulacao();
    void emLote(const std::function<int()> &acao);
    void imprimir(bool alteracao);
    void cliqueTituloProduto(int coluna);
    std::optional<TColunaVarejo> colunaEditavel(int coluna) const;

    int m_casasPreco = 2;
    bool m_mostrando = false;
    bool m_processando = false;   // a bulk operation or the save runs: no simulation refresh
};

// The report request of the price-change report from the filter frame, in the order the report
// takes its parameters (empty ones sent as "0"); P_ALT "S" for the changes, "N" for the list.
TRelatorioJasper RelatorioAlteracaoPreco(const TFrameFormPrecoFiltros &filtros, bool alteracao);
